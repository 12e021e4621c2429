// The city market: the list RZ of what the current city offers (a copy of
// each catalogue record on sale there with its price and quantity), the
// filtered list RZT that the market grid shows, and the two purchases on a
// row of it: hiring a person or a jet into the player's jet, and buying a
// person or a company object for the current city. Every refusal is raised
// through the message host before anything changes.
#pragma once

#include <cstdint>
#include <string>

#include "world/effects.h"
#include "world/messages.h"
#include "world/records.h"

// ---------------------------------------------------------------------------
// Category codes of the market screen: 0 every type, 1..999 one item type,
// above 1000 three types (the hundreds, tens and units digits of code - 1000);
// exactly 1000 selects nothing.
inline constexpr std::uint16_t MarketAll = 0;
inline constexpr std::uint16_t MarketModels = 2;
inline constexpr std::uint16_t MarketJets = 3;
inline constexpr std::uint16_t MarketBrandPeople = 4;
inline constexpr std::uint16_t MarketBusinessPeople = 5;
inline constexpr std::uint16_t MarketTechnology = 9;
inline constexpr std::uint16_t MarketNothing = 1000;
inline constexpr std::uint16_t MarketPeople = 1452;   // brand, business and fashion people
inline constexpr std::uint16_t MarketObjects = 1678;  // brand objects, factories, shops

// The category now shown and the grid row selected last.
extern std::uint16_t marketFilter;
extern std::uint16_t marketRow;

// Texts of the plain boxes of "Hire and take to jet".
inline constexpr const char* MarketTextJetTooSmall = "Not enough seats in new jet.";
inline constexpr const char* MarketTextNoMoney = "Not enough money";
inline constexpr const char* MarketTextNoSeats = "No avaliable seats";
// Every owned record 1..MaxOwnedObjects is taken: nothing more can be owned.
std::string MarketTextNoRecord();

// What a purchase came to.
enum class MarketResult {
    Bought,          // paid for and added
    Ignored,         // nothing to buy on that row: nothing happens, nothing is shown
    JetTooSmall,     // "Not enough seats in new jet."
    NoMoney,         // "Not enough money"
    NoSeats,         // "No avaliable seats"
    NoFreeRecord,    // every owned record is taken
    MaxObjects,      // code 23
    MaxEmployees,    // code 24
    NotEnoughMoney,  // code 25
    NeedObjectFirst, // code 26
    NoJetDeploy,     // code 27
    SalesAbove,      // code 28
    SalesWouldExceed // code 29
};

// ---------------------------------------------------------------------------
// Building the market.

// Whether the city's market may offer the catalogue item: never one the
// computer side holds in reserve, never a unique one the player owns;
// otherwise when its place is everywhere or matches the city.
bool bu_ItemAvailable(std::uint16_t item, std::uint16_t city);

// The market price of an item: the catalogue price, unchanged everywhere.
std::int32_t KS50_KORIGOVANA_CENA(std::uint16_t item, std::int32_t price, std::uint16_t city, std::uint8_t type,
                                  std::uint8_t subtype);

// Quantity base of a generic role by type and subtype (0: never offered).
std::uint8_t MarketQuantityBase(std::uint8_t type, std::uint8_t subtype);
// Percentage change of the quantity by the city's economy level.
std::int32_t MarketEconomyModifier(std::uint8_t economy);
// The quantity for a base, a draw r of -50..50 and an economy modifier m:
// q = base + Round(base * r / 100), then q + Round(q * m / 100), halves to
// even, a negative q becoming 1 after each step.
std::int32_t MarketQuantityFromDraw(std::int32_t base, std::int32_t r, std::int32_t m);
// The quantity a market offers: 1 for a unique item; for a role its base
// varied by a draw seeded from the tick count, the item and the minute, and
// by the city's economy.
std::uint8_t bu_MarketQuantity(std::uint16_t item, std::uint8_t city);

// Rebuilds RZ for the city from the catalogue, in catalogue order, with
// prices and quantities. RZ holds at most 250 records; the rest are left out.
// A record offered at price 0 is named in a developer message.
void bu_BuildCountryMarket(std::uint16_t city);

// Whether the category code selects the item type.
bool MarketCategorySelects(std::uint16_t code, std::uint8_t type);
// Refills RZT with the RZ records of the category that have a quantity above
// 0, in RZ order. Returns the count.
int bu_FillMarketList(std::uint16_t code);
// Whether RZ holds a record of the category with a quantity above 0.
bool bu_CategoryAvailable(std::uint16_t code);

// The texts of grid row r (1..RZT count): type, name, price and quantity.
struct MarketGridRow {
    std::string type;
    std::string name;
    std::string price;
    std::string quantity;
};
MarketGridRow bu_MarketGridRow(int row);

// The row selected in the grid: marketRow := row, and which purchase buttons
// the row allows (none for a row with nothing on it; no hire into the jet
// for a company object).
struct MarketButtons {
    bool deploy = false;
    bool hire = false;
};
MarketButtons bu_SelectMarketRow(int row);

// ---------------------------------------------------------------------------
// Purchases.

// The MoPR index of the first jet of records 1..239, 0 when there is none.
std::uint8_t bu_FindPlayerJet();

// Pays for n units of RZT row `row` and takes them off the market (RZT and
// the first RZ record of the item); with takeSeats the units also take their
// seats in the jet.
void bu_PayPurchase(int row, std::uint8_t n, bool takeSeats);

// "Hire and take to jet" on RZT row `row`: a person or a jet joins the
// player; a new jet replaces the player's jet. A refusal plays the click and
// shows a plain box; a purchase tells the screen to redraw.
MarketResult bu_HireIntoJet(int row);

// Buys n units of RZT row `row` in the current city: a person is stationed
// there, a company object is built there.
MarketResult bu_BuyAndDeploy(int row, std::uint8_t n);

// "Hire/Buy and deploy in city" on RZT row `row`: the click, one unit bought
// and deployed, the screen told to redraw, the message when that purchase
// branded the city's continent, then the mission check (also after a
// refusal). The caller reads GameState.gameResult afterwards. Hiring into
// the jet runs no mission check.
MarketResult bu_DeployIntoCity(int row);
