// What the player does with one of his own units in the single-unit dialog:
// move a person between the jet and the current city, restore a unit's
// strength for money, sell a company object or a jet, dismiss a person.
// Each routine reads and changes the records, raises its refusals and its
// question through the message host, and returns what came of it; the
// dialog closes, redraws its caller and runs the mission check.
//
// Prices are integers: a repair costs Round((full - current) / full x price
// / 2), a sale brings Round(current / full x price / 2), halves to even,
// computed exactly in integers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The dialog's Tag: caller x 10000 + the unit's owned record.
inline constexpr std::int32_t PickTagCallerStep = 10000;
inline constexpr std::uint16_t PickCallerMap = 1;
inline constexpr std::uint16_t PickCallerMarket = 2;

// Texts of the dialog and of its plain boxes.
inline constexpr const char* PickTextNoFreeSeats = "No free seats";
inline constexpr const char* PickTextNoMoney = " You don`t have enough money.";
inline constexpr const char* PickRepairCaption = "Restore strength";
inline constexpr const char* PickSellObjectCaption = "Sell Object";
inline constexpr const char* PickDismissCaption = "Dismiss Employee";
inline constexpr const char* PickToJetCaption = "Transfer to your jet";
inline constexpr const char* PickObjectTransferCaption = "Transfer";
inline constexpr const char* PickRepairPricePrefix = "Repair price: ";
inline constexpr const char* PickSalePricePrefix = "earn: ";
// The transfer caption of a unit in the jet is cut to this length.
inline constexpr std::size_t PickTransferCaptionLength = 27;

// The Tag decoded, and what the unit's record names.
struct PickUnit {
    std::uint16_t caller = 0;
    std::uint16_t index = 0;  // MoPR record
    std::uint16_t item = 0;   // its catalogue record
    std::uint8_t type = 0;
};
// An index outside 1..239, or a record that holds nothing, gives index 0.
PickUnit PICK_DecodeTag(std::int32_t tag);

// The unit's strength of its kind (FF_StrengthKind of its type): current in
// the owned record, full in the catalogue, and the catalogue price.
struct PickStrength {
    std::int32_t current = 0;
    std::int32_t full = 0;
    std::int32_t price = 0;
};
PickStrength PICK_UnitStrength(int index);

// Repair (sale false) or sale price for a current, full strength and a
// catalogue price. A full strength of 0 measures nothing: the unit counts as
// whole (no repair, half the price).
std::int32_t PICK_PriceFor(std::int32_t current, std::int32_t full, std::int32_t price, bool sale);
// The same for owned record index.
std::int32_t PICK_UnitActionPrice(int index, bool sale);

// What the dialog offers for the unit.
struct PickButtons {
    std::string transferCaption;
    bool transfer = false;
    std::string repairCaption;
    bool repair = false;
    std::string repairLabel;  // empty when there is nothing to repair
    std::string sellCaption;
    std::string saleLabel;
};
PickButtons PICK_SetupPickButtons(int index);

enum class PickResult {
    Done,      // the action took place
    Refused,   // a refusal was shown; nothing changed
    Declined,  // the player did not confirm; nothing changed
    Ignored,   // no such unit or nothing to do
};

// What the screen that asked shows of the change (its panels, the map) is
// brought up to date before the news of a branded continent, so the box
// stands over the new figures.
using PickRedraw = std::function<void()>;

// A person in the jet goes to the current city: refused (26) when the city
// holds none of the player's objects, (24) when it holds six of his people
// or more. Code 18 when the move brands the city's continent.
PickResult PICK_TransferUnitToCity(int index, const PickRedraw& redraw = {});
// A person in the current city boards the jet: "No free seats" when the jet
// has no room.
PickResult PICK_TransferUnitToJet(int index);
// Either way, by where the unit stands. Objects and jets never move.
PickResult PICK_TransferUnit(int index, const PickRedraw& redraw = {});

// Restores the unit's strength of its kind for the repair price: " You
// don`t have enough money." when the price is above the cash. Code 18 when
// the repair brands the city's continent.
PickResult PICK_RepairUnit(int index, const PickRedraw& redraw = {});

// Sells an object or a jet, dismisses a person, after the question (code
// 10, quoting the price paid); only YES goes ahead. Refused with 17 for the
// only object of a city where the player's people stand, 16 for the only
// jet and 15 for a jet whose seats are more than the free ones. An item at
// home in the current city (or everywhere) goes back on its market.
PickResult PICK_SellOrDismissUnit(int index);
