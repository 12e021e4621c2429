/*
 * Turns the combat in CombatRecord into the wording and buttons of the event box. The names of the
 * city, the object and the group's leader are looked up first, then one branch chosen by the
 * combat code fills in its lines and buttons, and a last pass cuts every text to its limit. Lines
 * that nothing writes stay empty, which is how resultEmpty() tells that declining has nothing to
 * report. CombatRecord and the tables it points into must be filled before the call.
 */
#include "map/rules/event_texts.h"

#include "combat/setup.h"
#include "world/combat_record.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/records.h"

namespace {

// The limit counts bytes and is inclusive: with 60, a text of 60 stays whole and one of 61 loses
// its last.
std::string Cut(std::string text, int limit) {
    if (static_cast<int>(text.size()) > limit) text.resize(static_cast<std::size_t>(limit));
    return text;
}

// A number outside 1..CatalogLast gives an empty name, so the sentence built around it just lacks
// the name.
std::string CatalogName(std::uint16_t item) { return item >= 1 && item <= CatalogLast ? RO[item].name.str() : ""; }


}  // namespace

EventTexts POR_BuildEventTexts() {
    EventTexts t;
    auto& offer = t.lines[OfferBlock];
    auto& fight = t.lines[FightBlock];
    auto& result = t.lines[ResultBlock];
    // Sets the three buttons together, so a branch's call fully replaces the default pair. A null
    // hides its button, which still gets a standard caption.
    auto buttons = [&t](const char* first, const char* second, const char* ok) {
        t.buttons[FirstButton] = {first != nullptr, first ? first : "YES"};
        t.buttons[SecondButton] = {second != nullptr, second ? second : "NO"};
        t.buttons[OkButton] = {ok != nullptr, ok ? ok : "OK"};
    };
    buttons("YES", "NO", nullptr);

    const CombatRecordT& r = CombatRecord;
    offer[0] = r.leftCaption.str();
    offer[1] = r.rightCaption.str();
    const std::string C = r.country <= CountryLast ? zm[r.country].ime[ShownNameIndex].str() : std::string();
    const std::string O =
        r.objectIndex != 0 && r.objectIndex <= MaxOwnedObjects ? CatalogName(MoPR[r.objectIndex].IDX) : std::string();
    const std::string L =
        r.groupIndex >= 1 && r.groupIndex <= MaxGroups ? CatalogName(CompetitorGroups[r.groupIndex].leader) : "";
    // Decides the wording in both group ranges: when true, the enemy is aggressive and the player
    // defends. With no valid group it is false and the defensive text is used.
    const bool groupAttacks =
        r.groupIndex >= 1 && r.groupIndex <= MaxGroups && CompetitorGroups[r.groupIndex].holdsGround != 0;
    const std::string city = sCity;
    const std::string stake = std::to_string(r.stake);

    const std::uint16_t code = r.combatCode;
    if (code == CombatFashionShow) {
        offer[3] = "You`ll launch a Fashion Show in " + C;
        offer[4] = "If you win, your brend strength in " + city;
        offer[5] = "will be increased for " + stake + " points";
        buttons("Run fashion show", "Quit", nullptr);
        fight[2] = "You have 10 turns to win";
    } else if (code == CombatFashionOscar) {
        offer[2] = "You`ll compete for a " + C + " Fashion Oscar";
        // The mission test uses the city the player is in, while the name in the line above comes
        // from the record. With mission type 11 aimed at this city, the cash prize is not
        // mentioned.
        if (GameState.missionType == 11 && GameState.missionTarget == GameState.currentCountry)
            offer[3] = "If you win, you`ll reach mission objective.";
        else
            offer[3] = "If you win, prize will be " + std::string(FF_MoneyText(r.stake).str()) + " in cash";
        buttons("Compete", "Quit", nullptr);
        fight[1] = "You have 10 turns to win";
    } else if (code == CombatMarketingCampaign) {
        offer[1].clear();
        offer[2] = "You`ll fight against your competition.";
        offer[3] = "If you win, your brend strength in " + C;
        offer[4] = "will be increased for " + stake + " points.";
        buttons("Run Campaign", "Quit", nullptr);
        fight[1] = "You have 10 turns for win";
    } else if (code == CombatBrandEntryAttack || code == CombatBusinessEntryAttack) {
        offer[2] = "Competition from " + C;
        offer[3] = "tries to block your entrance in " + C;
        offer[4] = "Will you fight?";
        buttons("Fight", "Run", nullptr);
        fight[1] = "You must defend for 10 tyrns";
        result[2] = "You have to leave the " + city + " immediately.";
    } else if (code >= 101 && code <= 199) {
        offer[1] = L + " and Co. has arrived in " + C;
        // Here an aggressive group leaves no choice: OK is the sole button and no result line is
        // written. In the 201..299 range the player can still run away, so that branch has one.
        if (groupAttacks) {
            offer[2] = "(Enemy is aggressive)";
            offer[3] = "You must defend your " + O;
            buttons(nullptr, nullptr, "OK");
            fight[2] = "You must defend for 10 tyrns";
        } else {
            offer[3] = "(Enemy is defensive)";
            offer[4] = "Do you want your " + std::string(sEmployees) + " from " + C + " " + " to attack?";
            buttons("Attack", "Let them go", nullptr);
            fight[1] = "You have 10 turns for attack";
            result[0] = "Group has left the country.";
        }
    } else if (code >= 201 && code <= 299) {
        offer[0] = L + " and co. are in " + C;
        if (groupAttacks) {
            offer[2] = "(Enemy is aggressive)";
            offer[3] = "Will you fight?";
            buttons("Fight", "Runaway", nullptr);
            fight[1] = "You must defend for 10 turns";
            result[0] = "You have to leave the " + city + " immediately.";
        } else {
            offer[2] = "(Enemy is defensive)";
            offer[3] = "Do you want to attack?";
            buttons("Fight", "Let them go", nullptr);
            fight[1] = "You have 10 turns for win";
            result[0] = "Group has left the " + city + ".";
        }
    } else if (code == CombatAntiMarketing) {
        offer[2] = "Competition in " + C + " runs ";
        offer[3] = "anti-marketing campaign against you.";
        offer[4].clear();
        buttons(nullptr, nullptr, "OK");
        fight[1] = "You must defend for 10 turns";
    } else if (code == CombatFactoryAttack) {
        offer[1].clear();
        offer[2] = "Competition in " + C + " wants to ";
        offer[3] = "decrease production in your " + O;
        offer[4] = "in " + C;
        buttons(nullptr, nullptr, "OK");
        fight[1] = "You must defend for 10 turns";
    } else if (code == CombatShopAttack) {
        offer[3] = "Competition wants to decrease";
        offer[4] = "sales in your " + O;
        buttons(nullptr, nullptr, "OK");
        fight[1] = "You must defend for 10 turns";
    }

    // Cutting comes last because the names put into the lines vary in length.
    for (auto& block : t.lines)
        for (std::string& l : block) l = Cut(l, EventLineLimit);
    for (EventButtonText& b : t.buttons) b.caption = Cut(b.caption, EventCaptionLimit);
    return t;
}
