// The general message box F_PORraz, its rule side: for a message code and the
// arguments in GameState, the five lines of text, the buttons, whether the
// credits of the about box show, and what each answer writes to the box's
// Tag. The screen paints what FF_BuildMessage computes, at the moment the
// message is raised (some messages read records that the next step removes).
#pragma once

#include <array>
#include <cstdint>
#include <string>

// ---------------------------------------------------------------------------
// Message codes (GameState.msgCode; msgArg1 and msgArg2 as noted).
inline constexpr int MSG_CONFIRM_SALE = 10;           // arg1 item, arg2 money received; YES/NO
inline constexpr int MSG_NO_CARGO_SPACE = 15;         // arg1 item
inline constexpr int MSG_LAST_CARGO_JET = 16;         // arg1 item
inline constexpr int MSG_OBJECT_HAS_EMPLOYEES = 17;   // arg1 item
inline constexpr int MSG_CONTINENT_BRANDED = 18;      // arg1 a city of the continent
inline constexpr int MSG_OSCAR_WON = 19;              // arg1 prize money, arg2 city
inline constexpr int MSG_CONFIRM_RECOVER = 20;        // arg1 item, arg2 price; YES/NO
inline constexpr int MSG_BRAND_INCREASED = 21;        // arg1 points, arg2 city
inline constexpr int MSG_MAX_OBJECTS = 23;
inline constexpr int MSG_MAX_EMPLOYEES = 24;
inline constexpr int MSG_NOT_ENOUGH_MONEY = 25;
inline constexpr int MSG_NEED_OBJECT_FIRST = 26;
inline constexpr int MSG_NO_JET_DEPLOY = 27;
inline constexpr int MSG_SALES_ABOVE_PRODUCTION = 28;
inline constexpr int MSG_SALES_WOULD_EXCEED = 29;
inline constexpr int MSG_OSCAR_ALREADY_WON = 30;      // arg1 city
inline constexpr int MSG_SHOW_ALREADY_DONE = 31;      // arg1 city
inline constexpr int MSG_CAMPAIGN_ALREADY_WON = 32;   // arg1 city
inline constexpr int MSG_ABOUT = 100;
inline constexpr int MSG_ENEMY_RETREATED = 105;
inline constexpr int MSG_ENEMY_LEFT_CITY = 110;
inline constexpr int MSG_LAST_TURN = 115;
inline constexpr int MSG_OUT_OF_BUSINESS = 201;
inline constexpr int MSG_OBJECT_LOST = 202;           // arg1 city, arg2 MoPR index

// ---------------------------------------------------------------------------
// The vocabulary words from which messages are assembled.
inline constexpr const char* sCompany = "Company";
inline constexpr const char* sEmployees = "Employees";
inline constexpr const char* sEmployeesLower = "employees";
inline constexpr const char* sObject = "Object";
inline constexpr const char* sObjectLower = "object";
inline constexpr const char* sCity = "city";
inline constexpr const char* sCities = "cities";
inline constexpr const char* sObjectUpper = "OBJECT";
inline constexpr const char* sCityUpper = "CITY";
inline constexpr const char* sEmployee = "Employee";

// ---------------------------------------------------------------------------
inline constexpr int MessageLineCount = 5;
// Lines 1..5 (LB1..LB5); element 0 is unused.
using MessageLines = std::array<std::string, MessageLineCount + 1>;

enum class MessageButtons : std::uint8_t {
    YesNo,  // BT1 "YES" and BT2 "NO"
    Ok,     // bt3 "OK"
    None,   // no button: a click on the box or a line closes it
};

inline constexpr const char* MessageYesCaption = "YES";
inline constexpr const char* MessageNoCaption = "NO";
inline constexpr const char* MessageOkCaption = "OK";

// F_PORraz.Tag after the box closed.
inline constexpr std::int32_t MessageTagNone = 0;  // OK, a click on a box without buttons, or closed otherwise
inline constexpr std::int32_t MessageTagYes = 1;
inline constexpr std::int32_t MessageTagNo = 2;

struct MessageContent {
    std::int32_t code = 0;
    MessageLines lines;  // the bottom line LB6 is always empty
    MessageButtons buttons = MessageButtons::YesNo;
    bool showCredits = false;  // Memo1 with the credits: the about box only
};

// The buttons of a code: OK for 15..18, 100, 110, 201, 202; none for 19,
// 21..40, 105, 115; YES and NO for every other code.
MessageButtons PORRAZ_ButtonSet(std::int32_t code);

// Writes the lines of the code (the low byte of msgCode) from GameState's
// arguments and the records; a line the code does not name stays empty,
// every line of an unknown code too. Arguments that name no record (an index
// outside RO, zm or MoPR) read as empty names.
void PORRAZ_FillMessageLines(std::uint8_t code, MessageLines& lines);

// Everything the box shows for the code, built now from GameState.msgArg1,
// msgArg2 and the records.
MessageContent FF_BuildMessage(std::int32_t code);
// The same for GameState.msgCode.
MessageContent FF_BuildMessage();

// ---------------------------------------------------------------------------
// Answers. What the player does to the box while it is shown.
enum class MessageInput : std::uint8_t {
    YesButton,
    NoButton,
    OkButton,
    BoxClick,      // a click on the background or on one of the lines
    EscapeKey,
    OtherKey,
    CloseRequest,  // the window is closed from outside (program end)
};

struct MessageReaction {
    bool closes = false;
    bool clickSound = false;             // FF_PlayEffect(60000) before closing
    std::int32_t tag = MessageTagNone;   // F_PORraz.Tag when it closes
};

// What an input does with the buttons shown. Only a click on a shown YES
// answers yes; keys never answer anything and leave the box open, so a
// question cannot be confirmed by Escape or Enter; a box closed from outside
// answers 0.
MessageReaction PORRAZ_React(MessageButtons shown, MessageInput input);

// Whether the answer of a YES/NO box confirms: only a YES (Tag 1). Use it
// for both questions (sale and recovery); an answer of 0 from a box that
// was closed any other way is not a yes.
constexpr bool FF_MessageConfirmed(std::int32_t tag) { return tag == MessageTagYes; }

// ---------------------------------------------------------------------------
// Fixed look of the box.
inline constexpr const char* MessageBackgroundPicture = "\\SLI\\SCR\\FULL\\NEBO1.JPG";

struct MessageRect {
    int x = 0, y = 0, width = 0, height = 0;
};
// Memo1 of the about box sits below line 5 (which ends at y 129) and above
// the buttons (y 169), so the credits cover neither.
inline constexpr MessageRect AboutCreditsPlace{88, 130, 179, 38};

// The credits of Memo1, one entry a line.
inline constexpr const char* AboutCredits[] = {
    "Pictures, maps and sounds",
    "are drawn by the game's own",
    "art generator.",
    "",
    "Thanks to everyone who",
    "played and tested",
    "Velmora Korrathon.",
};

// ---------------------------------------------------------------------------
// The end of a day carries the day's competition event to the daily report
// in msgCode (the city, 0 none) and msgArg1 (the brand points lost), without
// showing the box.
struct CompetitionEvent {
    std::uint8_t city = 0;     // 0: no event
    std::int32_t points = 0;
};
// A city above 0 and its points, else 0 and 0.
void FF_StoreCompetitionEvent(std::int32_t city, std::int32_t points);
// The stored event; a value of msgCode that is no city in use reads as none.
CompetitionEvent FF_CompetitionEvent();
