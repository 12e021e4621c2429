// A small world for the saved-game tests, the fuzz target and its seed
// corpus: 40 cities on seven continents, thirteen regions and a catalogue of
// 30 records of which two are empty. buildWorld() puts every record the
// loader can touch (and the ones around it) into one known state;
// playGame() then gives every field the file holds a value of its own.
#pragma once

#include <string>

#include "world/records.h"

namespace savefixture {

inline constexpr int Cities = 40;
inline constexpr int Continents = 7;
inline constexpr int Regions = 13;
inline constexpr int CatalogItems = 30;
inline constexpr int EmptyCatalogA = 7;
inline constexpr int EmptyCatalogB = 19;
inline constexpr int LiveCatalogItems = CatalogItems - 2;

inline void buildWorld() {
    GameState = GameStateTemplate();
    GameState.day = 0;
    GameState.jetSpeed = 1;
    GameState.currentCountry = 1;  // a game under way stands in a city
    GameState.countryCount = Cities;
    GameState.continentCount = Continents;
    mapClosed = 0;

    for (Country& c : zm) c = Country{};
    for (int c = 1; c <= Cities; ++c) {
        Country& city = zm[c];
        city.ime[1] = "Region " + std::to_string(c);
        city.ime[ShownNameIndex] = "City " + std::to_string(c);
        city.continent = static_cast<std::uint8_t>(1 + (c - 1) % Continents);
        city.areaPoint = {10 * c, 20 * c};
        city.labelPoint = {11 * c, 21 * c};
        city.worldPoint = {12 * c, 22 * c};
        city.neighbours[1] = static_cast<std::uint8_t>(c % Cities + 1);
        city.economy = static_cast<std::uint8_t>(1 + (c - 1) % 5);
        city.reserved2 = 1;
        city.devRating = static_cast<std::uint8_t>(1 + c % 5);
        city.brand = static_cast<std::int8_t>(c % 30);
        city.flag = static_cast<std::uint8_t>(c);
    }

    for (RegionSet& r : RegionSets) r = RegionSet{};
    for (int row = 1; row <= Regions; ++row) {
        RegionSets[row].code = static_cast<std::uint8_t>(PlaceFirstRegion - 1 + row);
        RegionSets[row].cities.set(static_cast<std::size_t>(row));
        RegionSets[row].cities.set(static_cast<std::size_t>(row + 20));
    }

    const CatalogItem blank = BlankItem();
    for (CatalogItem& item : RO) item = blank;
    RO[0].IDX = CatalogItems;
    for (int n = 1; n <= CatalogItems; ++n) {
        if (n == EmptyCatalogA || n == EmptyCatalogB) continue;
        CatalogItem& item = RO[n];
        item.IDX = static_cast<std::uint16_t>(n);
        item.TIP = static_cast<std::uint8_t>(1 + n % 9);
        item.PODTIP = static_cast<std::uint8_t>(1 + n % 3);
        item.name = "Item " + std::to_string(n);
        item.zem = static_cast<std::uint8_t>(1 + n % Cities);
        item.picture = "P" + std::to_string(n);
        for (int k = 1; k <= StrengthKinds; ++k) item.strength[k] = static_cast<std::int16_t>(n * k);
        item.space = 1;
        item.CENA = 1000 * n;
        item.folder = "F" + std::to_string(n % 10);
        item.ZV = static_cast<std::uint8_t>(n % 4);
        item.unique = static_cast<std::uint8_t>(n <= 20 ? UniqueIndividual : UniqueRole);
        item.speed = static_cast<std::uint16_t>(n == 12 ? 850 : 0);
    }

    for (CatalogItem& item : RZ) item = blank;
    for (CatalogItem& item : RZT) item = blank;
    for (CatalogItem& item : MRO) item = blank;
    for (OwnedObject& o : MoPR) o = BlankOwnedObject();
    for (CompetitorGroup& g : CompetitorGroups) g = CompetitorGroup{};
    for (AchievementEntry& e : AchievementLog) e = AchievementEntry{};
    for (auto& row : GRR)
        for (auto& cell : row) cell = 0;
    for (IconRow& r : IconRows) r = IconRow{};
}

// Fills the achievement log with count entries of every kind the game writes.
inline void fillLog(int count) {
    AchievementLog[0].value = static_cast<std::uint16_t>(count);
    for (int n = 1; n <= count && n <= AchievementLast; ++n) {
        AchievementEntry& e = AchievementLog[n];
        const int figure = 1 + n % 5;  // never an empty catalogue record
        const auto city = static_cast<std::uint16_t>(1 + n % Cities);
        // Kind 1: an enemy unit neutralised; 10000/20000/30000 + figure: a won action.
        if (n % 4 == 0)
            e = {1, static_cast<std::uint16_t>(figure)};
        else
            e = {static_cast<std::uint16_t>(10000 * (n % 4) + figure), city};
    }
}

// A game under way: every field the file holds differs from the fresh world.
inline void playGame() {
    GameStateRecord& g = GameState;
    g.combatPhase = 1020;
    g.currentCountry = 7;
    g.mapView = 3;
    g.cash = 1234567;
    g.totalSeats = 8;
    g.freeSeats = 5;
    g.jetSpeed = 850;
    g.reserved1[0] = 11;
    g.reserved1[1] = 12;
    g.reserved1[2] = 65535;
    g.ceoName = "Ana Markovic";
    g.companyName = "Velmora Moda House";  // 18 characters exactly
    g.day = 3;
    g.hour = 10;
    g.minute = 0;
    g.initialCapital = 120000;
    g.daysPassed = 1;
    g.canActInCity = 0;
    g.mapMode = 2;
    g.flightDays = 1;
    g.flightHours = 5;
    g.flightMinutes = 30;
    g.reserved2 = 9;
    g.msgCode = 115;
    g.msgArg1 = -250;
    g.msgArg2 = 70000;
    g.tutorialNextPage = 4;
    g.difficulty = 2;
    g.missionType = 3;
    g.gameResult = ResultLost;
    g.missionTarget = 40;
    g.profitTarget = 150;
    g.deadlines[1] = 30;
    g.deadlines[2] = 40;
    g.deadlines[3] = 50;
    g.debugTransfers = 1;
    g.leaveCityCode = 101;
    g.missionName = "Conquer the Eastern Markets";  // 27 characters
    g.missionIndex = 12;
    // Not in the file.
    g.gameLoaded = 1;
    g.score = 9876;
    g.missionSubtype = 2;
    g.trainingMode = 1;

    // The character, the jet, people with the player and in cities, a factory.
    auto own = [](int n, int idx, int tip, int podtip, int country, int experience) {
        OwnedObject& o = MoPR[n];
        o.reserved = static_cast<std::uint16_t>(n == 3 ? 7 : 0);
        o.IDX = static_cast<std::uint16_t>(idx);
        for (int k = 1; k <= StrengthKinds; ++k) o.strength[k] = static_cast<std::uint16_t>(100 * n + k);
        o.TIP = static_cast<std::uint8_t>(tip);
        o.PODTIP = static_cast<std::uint8_t>(podtip);
        o.country = static_cast<std::uint8_t>(country);
        o.experience = static_cast<std::uint16_t>(experience);
        o.level = static_cast<std::uint8_t>(experience / ExperiencePerLevel);
        o.pricePaid = 1000 * idx + n;
    };
    own(0, 3, TipFashion, 1, 0, 45);
    own(1, 12, TipTransport, PodtipJet, 0, 0);
    MoPR[1].seats = 8;
    own(2, 21, TipBrandPeople, 1, 0, 12);
    own(3, 22, TipBusinessPeople, 2, 9, 60000);
    own(4, 23, TipFashion, 2, Cities, 3);
    own(239, 24, TipSecretary, 1, 1, 1);
    own(6, 25, TipFactory, 1, 9, 0);
    zm[9].objectSlots[1] = 6;
    zm[9].objectSlots[3] = MaxOwnedObjects;
    // Not in the file.
    MoPR[2].captured = 1;
    MoPR[3].continentWide = 1;
    MoPR[245].IDX = 26;

    zm[1].brand = -5;
    zm[2].brand = 100;
    zm[3].reserved4 = 200;
    zm[4].reserved1 = 4000;
    zm[5].reserved3 = 6;
    zm[6].reserved2 = 0;
    zm[Cities].economy = 5;

    MRO[0].IDX = 3;
    MRO[1].IDX = 5;
    MRO[1].CENA = 777;
    MRO[1].cargoValue = 888;
    MRO[1].KOL = 3;
    MRO[2].CENA = 55;  // an empty item keeps its numbers
    MRO[243].IDX = 30;
    MRO[243].KOL = 200;

    CompetitorGroup& a = CompetitorGroups[1];
    a.kind = 4;
    a.leader = 21;
    a.location = 12;
    a.holdsGround = 1;
    a.units[1] = {2, TipFashion, 1, 0, {0, 22, 23, 0}};
    a.units[3] = {1, TipBusinessPeople, 2, 9, {0, 0, 0, 30}};
    a.regional = 1;
    a.unitPlace = 201;  // not in the file
    CompetitorGroups[2] = {2, 24, 155, 0, {}, 0, 0};  // in a region
    CompetitorGroups[3] = {5, 25, 203, 1, {}, 0, 0};  // on a continent
    CompetitorGroups[4] = {2, 26, PlaceNotPlaced, 1, {}, 1, 0};
    CompetitorGroups[20] = {4, 27, PlaceEverywhere, 1, {}, 0, 0};

    RO[3].stt = SttPlayer;
    RO[21].stt = SttPlayerFromReserved;
    RO[22].stt = SttReserved;
    RO[30].stt = SttReserved;
    RO[4].countries[1] = 5;
    RO[4].countries[5] = Cities;
    RO[8].unique = UniqueEmpty;
    RO[5].zem = 33;  // not in the file: the fresh world's place stays

    fillLog(6);

    // Not in the file.
    RZ[0].IDX = 1;
    RZ[1] = RO[2];
    GRR[0][1] = 1;
}

}  // namespace savefixture
