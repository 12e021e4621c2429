/*
 * Applies the player's selection to the global game state. The character is placed in MoPR record
 * 0 first, because the loop over the owned records then reads its strengths from there.
 */
#include "world/player_choice.h"

#include <algorithm>

#include "world/names_file.h"
#include "world/owned.h"
#include "world/records.h"

void IGR_FillCharacterList(CharacterList& list) {
    list.fill(0);
    const int count = std::min<int>(CharacterCount, CharacterListEntries - 1);
    for (int i = 1; i <= count; ++i) list[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i);
    list[0] = static_cast<std::uint16_t>(count);
}

void IGR_TakeCharacter(std::uint16_t item) {
    FF_POPUNI_NOVI_MoPR(item, OwnedModeCharacter, 0);
    const OwnedObject& character = MoPR[0];
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        OwnedObject& o = MoPR[i];
        if (o.IDX == 0 || IsObjectType(o.TIP)) continue;
        if (IsJet(o.TIP, o.PODTIP)) continue;
        // Added in 32 bits and clamped, because the sum can pass what a word holds: 65000 plus
        // 1000 is kept as 65535 instead of wrapping to 464.
        const std::int32_t raised = std::int32_t(o.experience) + OwnedStrength(character, o.TIP);
        o.experience = static_cast<std::uint16_t>(std::clamp<std::int32_t>(raised, 0, 0xFFFF));
    }
}

void IGR_SetGameNames(std::string_view ceo, std::string_view company) {
    GameState.ceoName = IGR_CutName(ceo);
    GameState.companyName = IGR_CutName(company);
}
