/*
 * Holds the text and layout of the tutorial pages as a table built at compile time, and finds a
 * page or its tutor item by page number. Three small helpers turn the short entries into full
 * records, filling in the default size, the colour and the counts. Page numbers have gaps, so a
 * page is found by searching for its number and never by using the number as an index. The text
 * pieces are string_views that own nothing, so the words spliced in must be constants that last as
 * long as the program.
 */
#include "world/tutorial_pages.h"

#include <initializer_list>

namespace {

// Short names keep the table readable and tie arrow places to the window's size: W - 5 is 334 and
// H - 10 is 226, and both follow if the size changes.
constexpr int W = TutorialWidth;
constexpr int H = TutorialHeight;
constexpr int Cx = TutorialCentreX;
constexpr int Cy = TutorialCentreY;

// Names the bare true in the calls of S; yellow lines there pass false.
constexpr bool Red = true;

// A yellow line of the default size.
constexpr TutorialLine L(int y, std::string_view a, std::string_view b = {}, std::string_view c = {},
                         std::string_view d = {}, std::string_view e = {}) {
    // Pieces not given stay empty views, which add nothing when text() joins the parts. Spaces
    // between words must be inside the literals, because the join adds none.
    return TutorialLine{y, TutorialLinePoints, false, {a, b, c, d, e}};
}
// A line of its own size and colour.
constexpr TutorialLine S(int y, std::uint8_t points, bool red, std::string_view a, std::string_view b = {},
                         std::string_view c = {}, std::string_view d = {}) {
    // Takes one piece fewer than L; the fifth part is filled with an empty view. A line that needs
    // five pieces has to use L or merge two literals.
    return TutorialLine{y, points, red, {a, b, c, d, {}}};
}

// Builds one page from lists of any length up to the fixed array sizes, 5 arrows and 12 lines. The
// table is evaluated at compile time, so one entry too many is an index past the array and stops
// the build instead of damaging memory. Page 24 already uses all five arrows.
constexpr TutorialPage P(std::uint8_t page, int left, int top, std::initializer_list<TutorialArrow> arrows,
                         std::initializer_list<TutorialLine> lines, bool markers = false) {
    TutorialPage p;
    p.page = page;
    p.left = left;
    p.top = top;
    // The count serves as the next free index and ends as the number of entries used. Entries keep
    // the order written, and those past the count keep their defaults.
    for (const TutorialArrow& a : arrows) p.arrows[p.arrowCount++] = a;
    for (const TutorialLine& l : lines) p.lines[p.lineCount++] = l;
    // Off unless asked for; page 21 alone passes true. Its last text line is at y 152, and the
    // marker rows at 168, 184 and 200 carry on the same step of 16.
    p.markerRows = markers;
    return p;
}

}  // namespace

// The header's extern declaration gives this constant external linkage; without that include it
// would be private here. The number of entries must match TutorialPageCount: one too many does not
// compile, while one too few leaves a default page numbered 0 that a search for 0 would find.
// Lines step by 16, so going from 40 to 72 leaves one line blank. A shifted window must still fit
// the 800 x 600 display: page 30 starts at 230 + 220 = 450 and ends at 450 + 339 = 789.
constexpr std::array<TutorialPage, TutorialPageCount> TutorialPages{{
    P(5, Cx, Cy, {},
      {L(30, "Generally, basic game concept is to:"), S(46, 12, Red, "TRAVEL"),
       S(62, 9, false, "around the world in your jet."), S(78, 12, Red, "BUY SHOPS, AGENCIES, FACTORIES"),
       S(94, 9, false, "and place them worldwide, in order to make profit, and"),
       S(110, 9, false, "build your ", sCompany, " brand."), S(126, 12, Red, "HIRE"),
       S(142, 9, false, "models, businessmen, designers and"),
       S(158, 9, false, "deploy them in a ", sCity, " or in a jet."), S(174, 12, Red, "CAMPAIGN"),
       S(190, 9, false, "run fashion shows, brand and fashion campaigns.")}),
    P(10, Cx, Cy, {},
      {L(40, "MISSION BRIEFING WINDOW"), L(72, "This is your mission briefing screen."), L(104, "Here you can see: "),
       L(120, "- your mission objective"), L(136, "- your ", sEmployees, " and ", sObject, "s")}),
    P(11, 185, 40, {{2, 30, 1, 0}},
      {L(40, "MISSION OBJECTIVE"), L(72, "Your objective in this mission is to brand"),
       L(88, "all cities in North America."), L(120, "Also, you`ll have time limits. In this case"),
       L(136, "you`ll have 6 days to reach mission goal"), L(152, "and achieve major victory.")}),
    P(12, 160, 25, {{W - 10, 65, 3, 0}},
      {L(38, "YOUR EMPLOYEES"), L(70, "At the mission start, you have few ", sEmployees),
       L(102, "You can place them in your ", sObject, "s, or"), L(118, "they can travel with you, in your jet."),
       L(150, "You can later hire more ", sEmployees, ".")}),
    P(13, 155, 227, {{W - 5, 66, 3, 0}},
      {L(40, "YOUR ", sObjectUpper, "S"), L(72, "You have ", sObject, "s in some ", sCities, "."),
       L(104, "Each ", sObject, ", depending of type:"), L(120, " - makes profit for you (sales objects)"),
       L(136, " - produces fashion goods (factories)"), L(152, " - increases your brand strength in ", sCity),
       L(168, "   (brand objects)"), L(200, "You can buy more ", sObject, "s later.")}),
    P(20, Cx, Cy, {},
      {L(40, "This is a main World Map Screen"), L(72, "From this screen you can:"),
       L(104, "- travel from ", sCity, " to ", sCity), L(120, "  (just click desired ", sCity, " area)"),
       L(152, "- see current data for each ", sCity),
       L(184, "- see your ", sObject, "s and ", sEmployees, " worldwide")}),
    P(21, Cx, Cy, {},
      {L(40, "WORLD"), L(72, "World is divided into continents."), L(88, "Each continent is split into areas"),
       L(104, "(much like the territories of a board game)."),
       L(136, "You can buy and place your ", sCompany, " ", sObject, "s"),
       L(152, "and ", sEmployees, " in cities:")},
      true),
    P(22, Cx, Cy, {},
      {L(40, "ENEMY"), L(56, "Competition is your enemy."), L(72, "World is full of competition and their brands."),
       L(88, "Only way to beat the competition is to"), L(104, "improve your brand strength in cities."),
       L(136, "Your brand strenght varies form city to city:"), L(152, "In red areas, your brand is poor, or none"),
       L(168, "(thus enemy is strong)."), L(184, "In green areas, your brand is good, or the best"),
       L(200, "(thus competition is weak).")}),
    P(23, 265, 10, {{W - 5, 15, 3, 0}, {W - 5, 40, 3, 0}, {W - 5, 161, 3, 0}},
      {L(40, "CITY"), L(72, "Currently, you are in Mexico City:"), L(104, "-Mexico has average economy (***)."),
       L(120, "-", sCompany, " brand strength in Mexico is good."),
       L(152, "-Also, you have one sales ", sObject, " here,"),
       L(168, " a butique, which generates daily profit for you.")}),
    P(24, 265, 347, {{W - 5, 130, 3, 0}, {W - 5, 145, 3, 0}, {W - 5, 164, 3, 0}, {W - 5, 196, 3, 0}, {W - 5, 226, 3, 0}},
      {L(30, "You & your ", sCompany, " data:"), L(62, "-Your name, and your personal strength"),
       L(78, " as a ", sCompany, " CEO."), L(94, "-Name of your ", sCompany, "."), L(110, "-Curent Cash."),
       L(126, "-Mission time left."), L(142, "-Production, sales and profit per day"),
       L(158, " from all your objects.")}),
    P(25, 65, 317, {{20, H - 10, 4, 0}, {W - 15, H - 10, 4, 0}},
      {L(30, sCompany, " ", sEmployees, " in business jet"), L(62, "These ", sEmployees, " are in your jet, traveling"),
       L(78, "with you."), L(94, "They can be moved to/from cities (left click)."),
       L(126, "Your business jet type, speed and"), L(142, "seat capacity is also shown here.")}),
    P(27, Cx + 160, 30, {},
      {L(40, "CONTINENT MAP SCREEN"), L(72, "You can also manage your tasks from"), L(88, "continent map screen."),
       L(120, "Here you can find more detail view on"), L(136, sCity, " status and your ", sObject, "s")}),
    P(30, Cx + 220, 60, {},
      {L(40, sCityUpper, " MARKET"), L(72, "This is the place where you can buy ", sObject, "s"),
       L(88, "for your ", sCompany, " and place them in a ", sCity),
       L(120, "Also, you can hire ", sCompany, " ", sEmployees),
       L(136, "and deploy them to a ", sCity, " or to your jet.")}),
    P(31, 14, 285, {{160, 2, 2, 0}},
      {L(40, "MARKET WINDOW"), L(72, "Shows ", sObject, "s/people available for purchase."),
       L(88, "Use `Buy` buttons to deploy items to ", sCity, " or jet."),
       L(120, "You can place maximum 3 ", sObject, "s"), L(136, "and 6 ", sEmployees, " in a ", sCity, "."),
       L(168, "No of ", sEmployees, " in jet depends of its capacity.")}),
    P(40, Cx, Cy, {},
      {L(40, sCompany, " ", sObject, "s"), L(72, "Here you can see your ", sObject, "s and"),
       L(88, sEmployees, " worldwide."), L(120, "Factory produce fashion goods for sale."),
       L(136, "Sales ", sObject, "s generate daily profit."), L(152, "Brand ", sObject, "s raise your brand strengh."),
       L(184, "Note that ", sEmployees, " in ", sCity, " can"), L(200, "improve ", sObject, " performance.")}),
    P(50, Cx, Cy, {},
      {L(40, "COMBAT"), L(56, "Combat takes place here, on combat screen"), L(88, "Generally, combat occurs when:"),
       S(104, 9, false, "-you launch fashion or brand campaigns"),
       S(120, 9, false, "-you arrive in ", sCity, " where you brand strength is low"),
       S(136, 9, false, "-competition in ", sCity, " attacks your ", sObject)}),
    P(51, Cx, Cy, {},
      {L(40, "COMBAT TYPES"), L(72, "There are 3 combat types:"), L(88, "- Fashion Combat"), L(104, "- Brand Combat"),
       L(120, "- Business Combat"), L(152, "Right now, you are launching Fashion Show,"),
       L(168, "so you are engage in fashion combat type.")}),
    P(53, Cx, Cy, {{80, H - 3, 4, 0}, {290, H - 3, 4, 0}},
      {L(40, "DEPLOYMENT"), L(72, "Deploying ", sEmployees, " from deploy zone to"), L(88, "the combat field:"),
       L(104, "-grab (left click and hold) ", sEmployee, " from deploy zone"),
       L(120, " and move to green fields in the combat zone "), L(152, "after that click Finish Deploy button")}),
    P(55, Cx, Cy, {{W - 3, 80, 3, 0}},
      {L(40, "COMBAT VICTORY"), L(72, "Combat consist of max. 10 turns"), L(104, "Your goal:"),
       L(120, "(if you are attacker:)"), L(136, "reach and destroy enemy target (right rectangle)"),
       L(168, "(if you are defender:)"), L(184, "defend yourself for 10 turns")}),
    P(56, Cx, Cy, {},
      {L(40, "COMBAT MOVEMENT"), L(56, "Only Front-line units (units on fields "),
       L(72, "closest to enemy) move and attack enemy."), L(104, "On each turn, front line unit automatically"),
       L(120, "moves 1 field in the direction of enemy."), L(136, "Units behind frontline stay inactive."),
       L(168, "You can rotate or move them to the frontline"), L(184, "before any combat turn."),
       L(200, "You can rotate your units between green fields.")}),
    P(60, Cx, Cy, {},
      {L(40, "END OF TUTORIAL"), L(72, "Now you should be familiar with the"), L(88, "basic game functions."),
       L(120, "For detail help see the main help file"), L(136, "(from the start menu)."),
       L(168, "Good luck. You`ll need it...")}),
}};

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it.
const TutorialPage* TUT_FindPage(int page) {
    // A linear search, so the order of the entries does not matter, though if two shared a number
    // the first would win. The comparison is made in int, so 266 is not mistaken for page 10 as it
    // would be if cut to eight bits.
    for (const TutorialPage& p : TutorialPages)
        if (p.page == page) return &p;
    // Reached for numbers in the gaps, such as 26, as well as for negative ones; callers have to
    // test for it before using the page.
    return nullptr;
}

// Built on the search, so the two cannot disagree: 25 and 27 are pages, 26 is not.
bool TUT_IsPage(int page) { return TUT_FindPage(page) != nullptr; }

// Goes by range and does not ask whether the page exists: 26 gives 94 although the table has no
// such page. Use TUT_IsPage for that question.
std::uint16_t TUT_TutorItem(int page) {
    struct Range {
        // Both ends belong to the range.
        int first, last;
        std::uint16_t item;
    };
    // The ranges do not overlap, so their order does not affect the result. Every page in the
    // table falls inside one of them; a new page numbered 14 to 19, or above 69, would need a
    // range of its own or get 0.
    constexpr Range Ranges[] = {{1, 13, 92}, {20, 24, 93}, {25, 29, 94}, {30, 39, 95},
                                {40, 49, 96}, {50, 59, 97}, {60, 69, 98}};
    // Page 24 passes over the first range, since 24 is above 13, and stops at the second with 93;
    // page 25 goes one further and gives 94.
    for (const Range& r : Ranges)
        if (page >= r.first && page <= r.last) return r.item;
    return 0;
}
