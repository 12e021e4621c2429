/*
 * Turns a message code and the arguments in GameState into box text and buttons, and an input on
 * the box into a closing reaction. FF_BuildMessage fills the lines and picks the button set, and
 * PORRAZ_React needs that same set to judge an input. The meaning of msgArg1 and msgArg2 changes
 * with the code, so both must be set before building. The daily competition event travels in
 * msgCode and msgArg1 too, so it has to be read before another message overwrites them.
 */
#include "world/messages.h"

#include "world/brand.h"
#include "world/ff_core.h"
#include "world/missions.h"
#include "world/records.h"

namespace {

// The about box's own lines.
constexpr const char* AboutTitle = "Velmora";
constexpr const char* AboutPublisher = "Ostranel";
constexpr const char* AboutRights1 = "Copyright (C) Ostranel.";
constexpr const char* AboutRights2 = "All rights reserved.";

// Returns a pointer into the catalogue, or null for an index outside it. Index 0 is refused
// because record 0 holds the count, not an item.
const CatalogItem* Item(std::int32_t index) {
    if (index < 1 || index > CatalogLast) return nullptr;
    return &RO[index];
}

std::string ItemName(std::int32_t index) {
    const CatalogItem* item = Item(index);
    return item ? item->name.str() : std::string();
}

// City 0 is accepted here, unlike item 0 in Item.
std::string CityName(std::int32_t city) {
    if (city < 0 || city > CountryLast) return {};
    return zm[city].ime[ShownNameIndex].str();
}

// The name of the city's continent.
std::string ContinentOf(std::int32_t city) {
    if (city < 0 || city > CountryLast) return {};
    PStr<65> text;
    FF_ContinentListText(zm[city].continent, text);
    return text.str();
}

// Type and subtype are both range-checked before they index TypeCatalog; a missing item is caught
// first, so the pointer is not read when null.
std::string SubtypeName(std::int32_t index) {
    const CatalogItem* item = Item(index);
    if (!item || item->TIP < 1 || item->TIP > TypeCount || item->PODTIP < 1 || item->PODTIP > SubtypeCount)
        return {};
    return TypeCatalog[item->TIP].sub[item->PODTIP].name.str();
}

// Goes from the owned record to its catalogue item. A record already cleared has IDX 0, which Item
// refuses, so the name comes out empty; build the message before deleting the record.
std::string OwnedItemName(std::int32_t owned) {
    if (owned < 0 || owned > ListLast) return {};
    return ItemName(MoPR[owned].IDX);
}

std::string Money(std::int32_t value) { return FF_MoneyText(value).str(); }

// The closing advice shared by the two sales refusals; their first three lines differ.
void SalesLines45(MessageLines& l) {
    l[4] = "So, increase your production first (buy a factory)";
    l[5] = "then you can acquire more sales objects.";
}

}  // namespace

// Codes 10 and 20 are the questions and reach YES and NO by falling through both tests: 20 lies in
// the gap between 19 and 21. A new notice code outside the listed ranges would show YES and NO as
// well, so it must be added here.
MessageButtons PORRAZ_ButtonSet(std::int32_t code) {
    if ((code >= 15 && code <= 18) || code == MSG_ABOUT || code == MSG_ENEMY_LEFT_CITY ||
        code == MSG_OUT_OF_BUSINESS || code == MSG_OBJECT_LOST)
        return MessageButtons::Ok;
    if (code == 19 || (code >= 21 && code <= 40) || code == MSG_ENEMY_RETREATED || code == MSG_LAST_TURN)
        return MessageButtons::None;
    return MessageButtons::YesNo;
}

void PORRAZ_FillMessageLines(std::uint8_t code, MessageLines& l) {
    // The caller's array may hold an earlier message, and the cases below set just the lines they
    // need.
    for (std::string& line : l) line.clear();
    const std::int32_t a1 = GameState.msgArg1;
    const std::int32_t a2 = GameState.msgArg2;

    switch (code) {
    case MSG_CONFIRM_SALE: {
        const CatalogItem* item = Item(a1);
        // An argument that names no item reads as a person, so the text says dismiss, with an
        // empty name.
        const bool object = item && IsObjectType(item->TIP);
        l[2] = std::string("Do you want to ") + (object ? "sell" : "dismiss");
        l[3] = ItemName(a1);
        l[4] = "for  " + Money(a2);
        break;
    }
    case MSG_NO_CARGO_SPACE:
        l[1] = "At this moment you can not sell";
        l[2] = ItemName(a1) + " because";
        l[3] = "there isn`t enough free cargo space";
        l[4] = "in other planes.";
        l[5] = "Try to increase free cargo space.";
        break;
    case MSG_LAST_CARGO_JET:
        l[1] = "At this moment you CAN`T sell";
        l[2] = ItemName(a1) + " because";
        l[3] = "this is your ONLY cargo aircraft.";
        l[4] = "Try to buy additional plane";
        l[5] = "and then sell this one.";
        break;
    case MSG_OBJECT_HAS_EMPLOYEES:
        l[1] = "At this moment you can not sell";
        l[2] = ItemName(a1) + " because";
        l[3] = std::string("you have ") + sEmployeesLower + " in this " + sCity + ".";
        l[4] = "Transfer or dismiss them first, ";
        l[5] = "then sell the object.";
        break;
    case MSG_CONTINENT_BRANDED:
        l[2] = "You`ve successfully branded";
        l[3] = std::string("all ") + sCities + " in " + ContinentOf(a1) + ".";
        if (GameState.missionType == MissionKindBrand && FF_ContinentsBranded(GameState.missionTarget)) {
            l[5] = "Mission goal is reached.";
        } else {
            l[4] = "Profit from all Sales Objects";
            l[5] = "in " + ContinentOf(a1) + " will be doubled.";
        }
        break;
    case MSG_OSCAR_WON:
        // The city is the second argument here and the prize the first, the reverse of messages
        // that carry the city in msgArg1.
        l[2] = "You`ve won Fashion Oscar in " + CityName(a2);
        // The target must be this very city; an Oscar won elsewhere during such a mission gets the
        // cash text.
        if (GameState.missionType == MissionKindOscar && GameState.missionTarget == a2)
            l[4] = "Mission goal is reached.";
        else
            l[5] = "The Oscar is worth " + Money(a1) + " in cash.";
        break;
    case MSG_CONFIRM_RECOVER:
        l[1] = "Do you want to recover";
        l[2] = SubtypeName(a1) + " " + ItemName(a1);
        l[4] = "for " + Money(a2) + "?";
        break;
    case MSG_BRAND_INCREASED:
        l[2] = "Your brand strength in " + CityName(a2);
        l[4] = "is increased for " + std::to_string(a1) + " points.";
        break;
    case MSG_MAX_OBJECTS:
        // The number comes from the same constant that bu_BuyAndDeploy tests, so text and limit
        // stay in step.
        l[3] = "You reach maximum number (" + std::to_string(MaxObjectsPerCity) + ")";
        l[4] = std::string("of ") + sCompany + " " + sObjectLower + "s in this " + sCity;
        break;
    case MSG_MAX_EMPLOYEES:
        l[3] = "You reach maximum number (" + std::to_string(MaxEmployeesPerCity) + ")";
        l[4] = std::string("of ") + sCompany + " " + sEmployeesLower + " in this " + sCity;
        break;
    case MSG_NOT_ENOUGH_MONEY:
        l[3] = "Not enough money";
        break;
    case MSG_NEED_OBJECT_FIRST:
        l[3] = std::string("First you should buy an object in this ") + sCity;
        l[4] = std::string("in order to place ") + sEmployees + " in it.";
        break;
    case MSG_NO_JET_DEPLOY:
        l[3] = std::string("You can`t deploy a jet in ") + sCity;
        break;
    case MSG_SALES_ABOVE_PRODUCTION:
        l[1] = "At this moment you can`t buy sales object, because";
        l[2] = "your total sales strength is higher then your";
        l[3] = "production (you sell more units then you produce)";
        SalesLines45(l);
        break;
    case MSG_SALES_WOULD_EXCEED:
        l[1] = "At this moment you can`t buy sales object, because";
        l[2] = "your total sales strength would be HIGHER then your";
        l[3] = "production (can`t sell more units then you produce)";
        SalesLines45(l);
        break;
    case MSG_OSCAR_ALREADY_WON:
    case MSG_SHOW_ALREADY_DONE:
    case MSG_CAMPAIGN_ALREADY_WON:
        l[3] = code == MSG_OSCAR_ALREADY_WON   ? "You`ve already won Fashion Oscar"
               : code == MSG_SHOW_ALREADY_DONE ? "You`ve already performed Fashion Show"
                                               : "You`ve already won Marketing campaign";
        l[4] = "in " + CityName(a1) + ".";
        break;
    case MSG_ABOUT:
        l[1] = AboutTitle;
        l[2] = AboutPublisher;
        // The three parts are joined without separators, so any space or dot must be in the stored
        // texts.
        l[3] = "Version: " + GameSettings.versionText.str() + GameSettings.versionSuffix.str() +
               std::to_string(GameSettings.buildNumber);
        l[4] = AboutRights1;
        l[5] = AboutRights2;
        break;
    case MSG_ENEMY_RETREATED:
        l[3] = "Enemy retreated.";
        break;
    case MSG_ENEMY_LEFT_CITY:
        l[3] = std::string("Enemy has left the ") + sCity + ".";
        break;
    case MSG_LAST_TURN:
        l[2] = "End of last turn.";
        l[3] = "Fight has finished.";
        break;
    case MSG_OUT_OF_BUSINESS:
        l[1] = "You are out of the business.";
        l[2] = "End of Mission.";
        break;
    case MSG_OBJECT_LOST:
        // Needs both arguments: msgArg2 is an index into MoPR, not a catalogue item, and msgArg1
        // is the city.
        l[1] = "Your " + OwnedItemName(a2) + " in " + CityName(a1) + " is out of the business.";
        break;
    default:
        break;
    }
}

MessageContent FF_BuildMessage(std::int32_t code) {
    MessageContent content;
    content.code = code;
    content.showCredits = code == MSG_ABOUT;
    // The text is chosen by the low byte but the buttons by the full code. Code 274 has low byte
    // 18 and gets the text of 18, yet its buttons are YES and NO, not OK.
    PORRAZ_FillMessageLines(static_cast<std::uint8_t>(code & 0xFF), content.lines);
    content.buttons = PORRAZ_ButtonSet(code);
    return content;
}

MessageContent FF_BuildMessage() { return FF_BuildMessage(GameState.msgCode); }

// The default reaction leaves the box open, silent and with tag 0. Each button input is honoured
// only if that button is shown, so a stray YES on an OK box does nothing. The values in braces are
// closes, clickSound and tag, in that order.
MessageReaction PORRAZ_React(MessageButtons shown, MessageInput input) {
    MessageReaction r;
    switch (input) {
    case MessageInput::YesButton:
        if (shown == MessageButtons::YesNo) r = {true, true, MessageTagYes};
        break;
    case MessageInput::NoButton:
        if (shown == MessageButtons::YesNo) r = {true, true, MessageTagNo};
        break;
    case MessageInput::OkButton:
        if (shown == MessageButtons::Ok) r = {true, true, MessageTagNone};
        break;
    case MessageInput::BoxClick:
        // A click on the box closes it only when it has no buttons; a question stays open until it
        // is answered.
        if (shown == MessageButtons::None) r = {true, true, MessageTagNone};
        break;
    case MessageInput::EscapeKey:
    case MessageInput::OtherKey:
        break;
    case MessageInput::CloseRequest:
        // Accepted with every button set and without sound. The tag stays 0, so
        // FF_MessageConfirmed reads a closed question as not confirmed.
        r = {true, false, MessageTagNone};
        break;
    }
    return r;
}

void FF_StoreCompetitionEvent(std::int32_t city, std::int32_t points) {
    if (city > 0) {
        GameState.msgCode = city;
        GameState.msgArg1 = points;
    } else {
        // Both fields are cleared because a leftover message code would otherwise read as a city:
        // 25, left by a refusal for lack of money, would pass as city 25 where that many cities
        // are in use.
        GameState.msgCode = 0;
        GameState.msgArg1 = 0;
    }
}

CompetitionEvent FF_CompetitionEvent() {
    const std::int32_t city = GameState.msgCode;
    // The upper bound is the smaller of the cities in use and the table size, so the returned
    // number can index zm.
    const int last = GameState.countryCount < CountryLast ? GameState.countryCount : CountryLast;
    // The points are dropped along with an invalid city, giving the reader the empty event of city
    // 0 and 0 points.
    if (city < 1 || city > last) return {};
    return {static_cast<std::uint8_t>(city), GameState.msgArg1};
}
