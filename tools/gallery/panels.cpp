/*
 * Makes up a small game in the global state and renders the shared thumbnails, cards, bars,
 * strips, status panel and clock from it into PNG sheets. drawPanelSheets sets the order: output
 * folder and time source first, then the game tables and picture root, then the shared bitmaps,
 * then buildWorld, and the sheets last. buildWorld fills GameState and MoPR and returns the
 * indices that the sheet functions use to pick their subjects. Several drawing calls leave their
 * result in a shared bitmap, which has to be copied to the sheet before the next call. A sheet
 * that cannot be written turns the final result false but does not stop the others.
 */
#include "tools/gallery/panels.h"

#include <cstdio>
#include <functional>
#include <vector>

#include <QImage>
#include <QString>

#include "map/cards.h"
#include "map/status_panel.h"
#include "platform/canvas.h"
#include "platform/display.h"
#include "platform/pictures.h"
#include "platform/shared_bitmaps.h"
#include "world/catalog.h"
#include "world/errors.h"
#include "world/gamepath.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {

// Filled at the start of drawPanelSheets; save() needs it, as the sheet functions are not given a
// folder.
fs::path folder;

// scaled() repeats pixels by default instead of smoothing, so at zoom 3 one pixel becomes a sharp
// 3 x 3 block and a 500 x 160 sheet is written as 1500 x 480.
bool save(const QImage& image, const char* name, int zoom = 1) {
    const fs::path file = folder / name;
    const QImage out = zoom == 1 ? image : image.scaled(image.width() * zoom, image.height() * zoom);
    if (!out.save(QString::fromStdString(file.string()))) {
        std::fprintf(stderr, "gallery: cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("%s\n", file.string().c_str());
    return true;
}

// Leaves its font and a clear brush set on the canvas. Code that fills something after a label
// must set a solid brush again.
void label(Canvas& c, int x, int y, const std::string& text, Colour colour = clBlack) {
    c.font.name = "small fonts";
    c.font.setSize(7);
    c.font.bold = false;
    c.font.colour = colour;
    c.brush.style = BrushStyle::Clear;
    c.textOut(x, y, text);
}

// The first catalogue record of a type (and subtype, unique kind, city
// when given).
std::uint16_t findItem(int tip, int podtip = 0, int unique = -1, int city = -1) {
    // A podtip of 0 accepts any subtype. For unique and city the open value is -1, because 0 is a
    // value one can ask for there. The loop ends at RO[0].IDX or CatalogLast, whichever is lower,
    // and records before CatalogFirstPerson are not looked at.
    for (int i = CatalogFirstPerson; i <= RO[0].IDX && i <= CatalogLast; ++i) {
        const CatalogItem& it = RO[i];
        if (it.TIP != tip || (podtip != 0 && it.PODTIP != podtip)) continue;
        if (unique >= 0 && it.unique != unique) continue;
        if (city >= 0 && it.zem != city) continue;
        return static_cast<std::uint16_t>(i);
    }
    // 0 means nothing matched; buildWorld skips such ids for people and staff.
    return 0;
}

// What buildWorld made. character is a catalogue id, while the others are indices into MoPR, where
// 0 stands for none. The sheets test damaged, veteran, factory, shop and brandObject before
// reading MoPR through them, since index 0 holds the character.
struct World {
    std::uint16_t character = 0;
    std::uint8_t jet = 0, secondJet = 0;
    std::vector<std::uint8_t> passengers;
    std::uint8_t damaged = 0;
    std::uint8_t veteran = 0;
    std::uint8_t factory = 0, shop = 0, brandObject = 0;
};

World buildWorld() {
    World w;
    GameState.currentCountry = 1;
    GameState.ceoName = "Mira Castellane";
    GameState.companyName = "Velmora Couture";
    GameState.cash = 1234567;
    GameState.day = 3;
    GameState.hour = 22;
    GameState.minute = 30;
    // Deadlines are days and, going by the captions in drawClock, end as their day begins. At
    // 22:30 on day 3 the first one is therefore 90 minutes away.
    GameState.deadlines[1] = 4;
    GameState.deadlines[2] = 10;
    GameState.deadlines[3] = 30;

    w.character = 1;
    // The result is not kept: the character's figures go straight into MoPR[0], and drawClock
    // reads its item from there for the strength panel.
    FF_POPUNI_NOVI_MoPR(w.character, OwnedModeCharacter, 0);
    MoPR[0].experience = 45;
    MoPR[0].level = 4;
    // The roomiest jet and a small one beside it.
    std::uint16_t roomy = CatalogFirstJet;
    // The strict comparison keeps the lowest id among jets with equal seats. Should the first jet
    // be the roomiest, both jets are of the same model.
    for (int id = CatalogFirstJet; id <= CatalogLastJet; ++id)
        if (RO[id].seats > RO[roomy].seats) roomy = static_cast<std::uint16_t>(id);
    w.jet = FF_POPUNI_NOVI_MoPR(roomy, OwnedModeUnit, 0);
    w.secondJet = FF_POPUNI_NOVI_MoPR(CatalogFirstJet, OwnedModeUnit, 0);
    // The order counts: the first person actually added becomes the damaged one and the second the
    // veteran. An id that is not found moves the later ones up.
    const std::uint16_t people[] = {findItem(2, 1, 1), findItem(2, 2, 1), findItem(4, 1, 1),
                                    findItem(4, 2, 1), findItem(5, 1, 1), findItem(5, 2, 1),
                                    findItem(1),       findItem(2, 7)};
    for (std::uint16_t id : people) {
        if (id == 0) continue;
        const std::uint8_t k = FF_POPUNI_NOVI_MoPR(id, OwnedModeUnit, 0);
        // An index of 0 is left out, so the changes below cannot hit the character's record.
        if (k != 0) w.passengers.push_back(k);
    }
    if (!w.passengers.empty()) {
        w.damaged = w.passengers[0];
        OwnedObject& o = MoPR[w.damaged];
        // The strength entry is chosen by the object's own TIP. A third is left, rounded down: 40
        // becomes 13. The bar then has a lost part to show.
        o.strength[o.TIP] = static_cast<std::uint16_t>(o.strength[o.TIP] / 3);
        o.experience = 72;
        o.level = 7;
    }
    if (w.passengers.size() > 1) {
        w.veteran = w.passengers[1];
        MoPR[w.veteran].experience = 400;
        MoPR[w.veteran].level = 40;
    }
    // Staff in the current city, and its objects.
    for (std::uint16_t id : {findItem(5, 1, 1), findItem(5, 2, 1), findItem(4, 2, 1), findItem(2, 8)}) {
        // The last argument is 1, the current country, where the passengers above got 0. Three of
        // these four ids also occur among the passengers, so the same catalogue item is owned
        // twice.
        if (id != 0) FF_POPUNI_NOVI_MoPR(id, OwnedModeUnit, 1);
    }
    // Subtype and unique kind are left open; the item only has to belong to city 1, matching the
    // first argument.
    w.factory = ff_FORMIRAJ_BAZU(1, findItem(TipFactory, 0, -1, 1));
    w.shop = ff_FORMIRAJ_BAZU(1, findItem(TipShop, 0, -1, 1));
    w.brandObject = ff_FORMIRAJ_BAZU(1, findItem(TipBrandObject, 0, -1, 1));
    return w;
}

// ---------------------------------------------------------------------------

bool drawThumbnails(const World& w) {
    QImage sheet(500, 160, QImage::Format_RGB32);
    sheet.fill(toQRgb(clSilver));
    Canvas c(sheet);
    struct Row {
        const char* name;
        std::uint16_t item;
        std::uint16_t owned;
    };
    // Where an object is missing, its item falls back to 0 and the column stays empty under its
    // name. Without the tests MoPR[0] would be read and the character drawn instead.
    const Row rows[] = {
        {"character", w.character, 0},
        {"supermodel", findItem(2, 1, 1), 0},
        {"designer", findItem(4, 1, 1), 0},
        {"damaged", w.damaged ? MoPR[w.damaged].IDX : std::uint16_t(0), w.damaged},
        {"jet", MoPR[w.jet].IDX, w.jet},
        {"factory", w.factory ? MoPR[w.factory].IDX : std::uint16_t(0), 0},
        {"shop", w.shop ? MoPR[w.shop].IDX : std::uint16_t(0), 0},
        {"id 0", 0, 0},
    };
    int x = 4;
    for (const Row& r : rows) {
        label(c, x, 2, r.name);
        // With sides of 15, 27 and 52 and a gap of 6, the pictures start at y 14, 35 and 68 and
        // end at 120, clear of the captions at 130.
        int y = 14;
        for (std::uint8_t size = 1; size <= 3; ++size) {
            FF_DrawItemThumbnail(r.item, size, r.owned);
            // thumbnailBitmap is overwritten by the next call, so it is copied out here, inside
            // the loop.
            c.draw(x, y, thumbnailBitmap);
            y += ThumbnailSide[size] + 6;
        }
        x += 60;
    }
    label(c, 4, 130, "sizes 1, 2 and 3 (15, 27, 52 pixels); aqua corner: continent-wide;");
    label(c, 4, 142, "bar: strength (red part lost); id 0 draws nothing");
    return save(c.image(), "thumbnails.png", 3);
}

bool drawUnitCards(const World& w) {
    QImage sheet(560, 260, QImage::Format_RGB32);
    sheet.fill(toQRgb(clGray));
    Canvas c(sheet);
    struct Card {
        const char* name;
        std::uint16_t item;
        CardStrength strength;
        std::uint8_t owned;
        std::uint8_t side;
    };
    const std::uint16_t supermodel = findItem(2, 1, 1);
    const std::uint16_t business = findItem(5, 1, 1);
    // CardStrength::of(0) asks for a strength of zero, which is not the same as OwnStrength, where
    // no figure is given by the caller.
    const Card cards[] = {
        {"character", w.character, OwnStrength, 0, 0},
        {"supermodel", supermodel, OwnStrength, 0, 0},
        {"enemy", supermodel, OwnStrength, 0, 1},
        {"damaged", w.damaged ? MoPR[w.damaged].IDX : std::uint16_t(0), OwnStrength, w.damaged, 0},
        {"strength 0", supermodel, CardStrength::of(0), 0, 1},
        {"level 40", w.veteran ? MoPR[w.veteran].IDX : std::uint16_t(0), OwnStrength, w.veteran, 0},
        {"business", business, OwnStrength, 0, 0},
        {"jet", MoPR[w.jet].IDX, OwnStrength, w.jet, 0},
        {"shop", w.shop ? MoPR[w.shop].IDX : std::uint16_t(0), OwnStrength, 0, 0},
        {"factory", w.factory ? MoPR[w.factory].IDX : std::uint16_t(0), OwnStrength, 0, 1},
        {"brand obj", w.brandObject ? MoPR[w.brandObject].IDX : std::uint16_t(0), OwnStrength, 0, 0},
        {"role", findItem(2, 7), OwnStrength, 0, 0},
        {"level code 3", findItem(4, 2, 1), OwnStrength, 243, 1},
        {"id 0", 0, OwnStrength, 0, 0},
    };
    int x = 4, y = 12;
    for (const Card& card : cards) {
        label(c, x, y - 11, card.name, clWhite);
        COMB_DrawUnitCard(card.item, card.strength, card.owned, card.side, 0);
        c.draw(x, y, unitCardBitmap);
        x += 80;
        // Cards are 74 wide at a pitch of 80. The seventh starts at 484 and ends at 558, inside
        // 560; the next would start at 564 and wraps. The 14 cards thus fill two rows, at y 12 and
        // 137.
        if (x + 74 > sheet.width()) {
            x = 4;
            y += 125;
        }
    }
    return save(c.image(), "unit_cards.png", 2);
}

bool drawBars(const World& w) {
    QImage sheet(200, 150, QImage::Format_RGB32);
    sheet.fill(toQRgb(clWhite));
    Canvas c(sheet);
    const std::uint16_t model = findItem(2, 2, 1);
    const std::uint16_t designer = findItem(4, 1, 1);
    struct Bar {
        const char* name;
        std::uint16_t item, owned;
        int value, max;
    };
    // Value and max both 0 select the automatic figures. "0 of 40" is a different case, because
    // its max is given. The rows also cover a value above the max.
    const Bar bars[] = {
        {"3 of 40, owned", designer, 1, 3, 40},
        {"3 of 40, catalogue", designer, 0, 3, 40},
        {"fashion, owned", model, 1, 3, 40},
        {"0 of 40 (1 pixel)", designer, 1, 0, 40},
        {"50 of 40 (cut)", designer, 1, 50, 40},
        {"auto, damaged", w.damaged ? MoPR[w.damaged].IDX : std::uint16_t(0), w.damaged, 0, 0},
        {"auto, catalogue", designer, 0, 0, 0},
        {"auto, id 0", 0, 0, 0, 0},
    };
    int y = 4;
    for (const Bar& b : bars) {
        label(c, 70, y - 3, b.name);
        FF_ISPIS_LABEL(4, y, b.item, b.owned, 60, 4, b.value, b.max, makeColour(0, 0, 255), c);
        y += 14;
    }
    FF_DrawCornerLines(c, 200, 150);
    return save(c.image(), "bars.png", 3);
}

bool drawItemCards(const World& w) {
    QImage sheet(560, 140, QImage::Format_RGB32);
    sheet.fill(toQRgb(clSilver));
    Canvas c(sheet);
    struct Card {
        const char* name;
        std::uint16_t item, owned;
        CardStrength strength;
        std::uint16_t experience;
        std::uint8_t price, ownedCaption, enemy;
    };
    const std::uint16_t supermodel = findItem(2, 1, 1);
    // A row names either a catalogue item or an owned index and leaves the other at 0, so both
    // ways of calling FF_DrawItemCard are drawn.
    const Card cards[] = {
        {"market", supermodel, 0, OwnStrength, 0, 1, 0, 0},
        {"owned unit", 0, w.damaged, OwnStrength, 0, 1, 1, 0},
        {"enemy, 0", supermodel, 0, CardStrength::of(0), 12, 1, 0, 1},
        {"jet", 0, w.jet, OwnStrength, 0, 1, 1, 0},
        {"shop", 0, w.shop, OwnStrength, 0, 1, 1, 0},
        {"factory", 0, w.factory, OwnStrength, 0, 0, 0, 0},
        {"brand obj", 0, w.brandObject, OwnStrength, 0, 1, 1, 1},
    };
    int x = 4;
    for (const Card& card : cards) {
        label(c, x, 2, card.name);
        FF_DrawItemCard(x, 16, card.item, card.owned, card.strength, card.experience, c, card.price,
                        card.ownedCaption, card.enemy);
        x += 78;
    }
    return save(c.image(), "item_cards.png", 2);
}

// The jet strip, the side panel's staff strip and the travel dialog's strip
// on one 800 x 600 display.
bool drawStrips(int shop) {
    QImage screen(800, 600, QImage::Format_RGB32);
    screen.fill(toQRgb(clSilver));
    Canvas c(screen);
    FF_DrawJetStrip(c, 0, 0);

    // Drawn on an image of its own with the panel's own coordinates, then placed where the panel
    // sits on the screen. The travel strip below is done the same way.
    QImage side(187, 400, QImage::Format_RGB32);
    side.fill(toQRgb(clSilver));
    {
        Canvas s(side);
        FF_DrawJetStrip(s, GameState.currentCountry, 0);
        // The staff strips of the shop, as the side panel's object boxes
        // and the station screen show them.
        label(s, 0, 150, "staff of the shop: text below, beside, no pictures");
        // The two flags choose the layout: true, true puts the text below the pictures, false,
        // true beside them, and true, false leaves the pictures out.
        BAZA_DrawObjectStaff(GameState.currentCountry, shop, 4, 162, s, true, true);
        BAZA_DrawObjectStaff(GameState.currentCountry, shop, 4, 192, s, false, true);
        BAZA_DrawObjectStaff(GameState.currentCountry, shop, 4, 222, s, true, false);
    }
    c.draw(SidePanelScreenX, SidePanelScreenY, side);

    QImage travel(300, 120, QImage::Format_RGB32);
    travel.fill(toQRgb(clWhite));
    {
        Canvas t(travel);
        FF_DrawJetStrip(t, GameState.currentCountry, 1);
    }
    c.draw(150, 150, travel);
    label(c, 150, 138, "travel dialog (layout 1): no click zones");

    // The click zones of the rows, outlined in red, and of the jets in blue.
    c.brush.style = BrushStyle::Clear;
    c.pen.colour = clRed;
    // IconRows is read after the strips are drawn, so the marks show the zones as they stand at
    // that point.
    for (int r = 1; r <= 2; ++r) {
        const IconRow& row = IconRows[r];
        for (int k = 0; k < row.count; ++k) {
            const int left = row.x + row.cellWidth * k;
            // From row.y - 2 to row.y - 1 with the bottom edge left out, this is a line one pixel
            // high just above the row, so the icons stay uncovered. Cell k starts k cell widths
            // from row.x.
            c.rectangle(left, row.y - 2, left + row.cellWidth, row.y - 1);
        }
    }
    c.pen.colour = clBlue;
    for (int x = 0; x < 800; ++x) {
        // Asks the hit test itself at every x instead of working from the row data, so a gap
        // between two jets appears as a break in the blue line.
        if (FF_HitJetIcon(x, JetStripY) != 0) c.setPixel(x, JetStripY - 2, clBlue);
    }
    label(c, 8, 540, "red ticks: click zones of row 1; blue ticks: the jets");
    bool ok = save(c.image(), "strips.png");
    // The lowest 62 rows of the screen, 538 to 599. save() stands before && ok so the enlargement
    // is written even if the full picture failed.
    return save(c.image().copy(0, 538, 800, 62), "strips_jet_zoom.png", 2) && ok;
}

bool drawStatusPanel() {
    QImage screen(800, 600, QImage::Format_RGB32);
    screen.fill(toQRgb(clTeal));
    Canvas c(screen);
    FF_DrawStatusPanel(c);
    // Drawn after the status panel, so it lies on top wherever the two overlap.
    FF_DrawJetStrip(c, 0, 0);
    bool ok = save(c.image(), "status_panel.png");
    return save(c.image().copy(590, 440, 210, 160), "status_panel_zoom.png", 3) && ok;
}

bool drawClock() {
    QImage sheet(720, 300, QImage::Format_RGB32);
    sheet.fill(toQRgb(clSilver));
    Canvas c(sheet);
    // The cases below overwrite the deadlines and the time. The copy is put back before returning,
    // so buildWorld's state survives this sheet.
    const GameStateRecord saved = GameState;
    struct Case {
        const char* name;
        std::uint16_t dl1, dl2, dl3;
        std::uint16_t day;
        std::uint8_t hour, minute;
    };
    // A deadline ends as its day begins. From day 3, 23:00 to the start of day 5 is 25 hours, and
    // from day 4, 23:30 it is 30 minutes. On day 6 the first deadline is past and the one on day 9
    // is next; on day 21 all three are past. Zeros mean no limit.
    const Case cases[] = {
        {"no limit, day 12 hour 7", 0, 0, 0, 12, 7, 0},
        {"25 hours to Major Victory", 5, 9, 20, 3, 23, 0},
        {"30 minutes left", 5, 9, 20, 4, 23, 30},
        {"to Victory", 5, 9, 20, 6, 2, 0},
        {"all passed", 5, 9, 20, 21, 0, 0},
    };
    int y = 12;
    for (const Case& k : cases) {
        GameState.deadlines[1] = k.dl1;
        GameState.deadlines[2] = k.dl2;
        GameState.deadlines[3] = k.dl3;
        GameState.day = k.day;
        GameState.hour = k.hour;
        GameState.minute = k.minute;
        label(c, 4, y - 11, k.name);
        FF_DrawClockWidget(4, y, 1, c);
        // The last argument is 1 here and 0 for the boxes drawn side by side further down.
        FF_DrawDeadlineBoxes(100, y, c, 1);
        y += 56;
    }
    GameState.deadlines[1] = 4;
    GameState.deadlines[2] = 10;
    GameState.deadlines[3] = 30;
    GameState.day = 3;
    // The minute is still 0 from the last case, which makes this exactly 22:00. With the first
    // deadline on day 4, two hours are left here and one hour in the 23:00 drawing.
    GameState.hour = 22;
    label(c, 250, 1, "deadline boxes side by side, 22:00");
    FF_DrawDeadlineBoxes(250, 12, c, 0);
    GameState.hour = 23;
    label(c, 250, 31, "23:00");
    FF_DrawDeadlineBoxes(250, 42, c, 0);
    FF_DrawArrowTriangle(300, 80, 8, 1, c, clRed);
    FF_DrawArrowTriangle(320, 80, 8, 2, c, clNavy);
    FF_DrawProductionWarning(c, 250, 110);
    FF_DrawStrengthPanel(250, 140, MoPR[0].IDX, c, 1);
    GameState = saved;
    return save(c.image(), "clock.png", 2);
}

}  // namespace

bool drawPanelSheets(const fs::path& out, const std::string& gameRoot) {
    folder = out;
    // The time source is a local object known elsewhere by its address, so both returns below
    // reset it first; otherwise a dangling pointer would remain.
    FakeTimeSource fake(4242);
    setTimeSource(&fake);
    // Missing pictures are listed once each, not shown in boxes.
    setRuntimeErrorSink([](const std::string& text) { std::fprintf(stderr, "gallery: %s\n", text.c_str()); });
    DATA_InitStatusWords();
    // The tables have to be filled before buildWorld, whose findItem searches them.
    MAP_InitGameData();
    rootPath = gameRoot;
    // Both caches are emptied after the root changes and before anything is loaded, so no path or
    // picture from an earlier root is used.
    gamepath::clearCache();
    pictures::clearCache();
    try {
        // The sheets draw with these bitmaps, so a failure here ends the function before any sheet
        // is made.
        loadSharedBitmaps();
    } catch (const RuntimeFileError& e) {
        std::fprintf(stderr, "gallery: %s\n", e.what());
        setTimeSource(nullptr);
        return false;
    }
    // Built once and shared by the sheets, which is why drawClock has to restore what it changes.
    const World w = buildWorld();
    bool ok = drawThumbnails(w);
    ok = drawUnitCards(w) && ok;
    ok = drawBars(w) && ok;
    ok = drawItemCards(w) && ok;
    ok = drawStrips(w.shop) && ok;
    ok = drawStatusPanel() && ok;
    ok = drawClock() && ok;
    setRuntimeErrorSink({});
    setTimeSource(nullptr);
    return ok;
}
