// F_pobeda (form TF_pobeda): the outcome and statistics page. The layout
// comes first, then activation, paint and the statistics painter, then the
// close that leads on.
#include "shell/outcome_screen.h"

#include <algorithm>

#include <QPushButton>

#include "map/cards.h"
#include "map/status_panel.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "shell/main_menu.h"
#include "shell/objective_line.h"
#include "shell/score_tables.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/records.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the page (a client of 790 x 495 shown maximised on the display).

constexpr const char* TitleName = "lbPOBEDA";
constexpr int TitleX = 336, TitleY = 6;
constexpr int TitlePixels = 19;
constexpr const char* TitleVictory = "VICTORY";
constexpr const char* TitleDefeat = "DEFEAT";
constexpr const char* TitleStatistics = "STATISTICS";

using ButtonLayout = ControlRow;
constexpr ButtonLayout CloseButton{"btClose", "Close", 683, 3, 75, 25};
constexpr ButtonLayout MinimizeButton{"btMINIMIZE", "_", 767, 2, 25, 18};

constexpr const char* Face = "ARIAL";
constexpr Colour BrightGreen = makeColour(0, 255, 0);

// The mission and time block.
constexpr int BlockPoints = 10;
constexpr int MissionX = 5, MissionY = 5;
constexpr int ObjectiveCaptionY = 39;
constexpr int ObjectiveTextX = 5, ObjectiveTextY = 52;
constexpr int ObjectiveIconX = 240, ObjectiveIconY = 5;
constexpr int TimeX = 5, TimeY = 73;
constexpr int TimeLinesY = 86, TimeLineStep = 12;
constexpr int AsapPoints = 12;

// The capital block.
constexpr const char* GreenDollar = "\\SLI\\SCR\\LOV\\GREENdolarM.BMP";
constexpr const char* RedDollar = "\\SLI\\SCR\\LOV\\REDdolarM.BMP";
constexpr int DollarX = 490;
// One icon for each green amount, 2 pixels below the top of its text row: 98 for the cash at 96,
// 132 for the objects header at 130 and 232 for the units header at 230. Moving a row means moving
// its icon here as well.
constexpr int GreenDollarY[3] = {98, 132, 232};
constexpr int RedDollarY = 27;
constexpr int ValueLabelX = 530;
constexpr int SumRight = 786;
constexpr int CapitalY = 25, CapitalNoteY = 38;
constexpr int CashY = 96;
constexpr int CashLineY = 111, CashLineRight = 780;

// The four sections.
struct SectionLayout {
    int perRow;
    // Tile n of a row, counted from 1, stands at tileBaseX + tilePitch * n, so the first object
    // tile is at 3 + 30 = 33 and not at 3.
    int tileBaseX, tilePitch;
    int rowStep, firstRowY;
    int headerX, headerY;
    int lineRight;
    int limit;  // tiles drawn at most; 0 none
};
// Rows are 41 apart because a tile is 25 high and the city name is written below it. The objects
// and units loops do not test the limit; their 0 only says that there is none.
constexpr SectionLayout ObjectsSection{25, 3, 30, 41, 150, 3, 130, 783, 0};
constexpr SectionLayout UnitsSection{28, 5, 27, 30, 250, 5, 230, 785, 0};
constexpr SectionLayout DestroyedSection{28, 5, 27, 27, 360, 5, 340, 785, 140};
// The limit of 50 is two full rows of 25 tiles, at y 500 and 541.
constexpr SectionLayout WonSection{25, 3, 30, 41, 500, 3, 480, 783, 50};
constexpr int HeaderLineBelow = 15;
constexpr const char* DestroyedHeader = "Enemy units neutralized";
constexpr const char* DestroyedLabel = "(4) Value of destroyed units";
constexpr const char* WonHeader = "Fashion Oscars / Fashion Shows / Marketing Campaigns:";
constexpr const char* UnitsLabel = "(3) Company Units value:";

// Tiles.
constexpr int Tile = 25;
constexpr int TileNamePoints = 8;
constexpr std::size_t TileNameLength = 3;
constexpr int ObjectFlagDX = 7, ObjectFlagDY = -3, ObjectNameDY = 25;
constexpr int CityFlagDX = 9, CityFlagDY = -4, CityNameDY = 24;
// A picture 54 wide is drawn 27 wide, one of 100 is drawn at a quarter, 25 wide, which just fills
// a tile.
constexpr int ThumbnailHalfBelow = 55;  // narrower pictures are drawn at half size

// The score.
constexpr int ScorePoints = 9;
constexpr int ScoreCentreX = 400, ScoreY = 575;
constexpr const char* HoursNote = "/ hh = Mission completion in hours /";
constexpr int HoursNoteY = 589;
constexpr int HoursNotePoints = 7;

constexpr std::uint16_t KindNeutralised = 1;
// Log kinds above this value are won actions and carry the item in the remainder; kind 1 is a
// neutralised unit. The two tests cannot both hold for one entry.
constexpr std::uint16_t KindWonActions = 10000;

QPushButton* makeButton(QWidget* parent, const ButtonLayout& b) { return makePushButton(parent, b); }

// The width is measured in the canvas font of the moment, so the caller sets the font first. A
// text 60 wide with right = 786 starts at 726.
void rightAligned(Canvas& c, int right, int y, const std::string& text) {
    c.textOut(right - c.textWidth(text), y, text);
}

void yellowLine(Canvas& c, int x1, int y, int x2) {
    c.pen.colour = clYellow;
    c.pen.width = 1;
    c.pen.style = PenStyle::Solid;
    c.moveTo(x1, y);
    c.lineTo(x2, y);
}

// The city number is checked before zm is indexed; 0 or a number above CountryLast gives an empty
// text. A longer name is cut, "London" to "Lon".
std::string firstLetters(std::uint8_t city) {
    if (city == 0 || city > CountryLast) return {};
    std::string name = zm[city].ime[ShownNameIndex].str();
    if (name.size() > TileNameLength) name.resize(TileNameLength);
    return name;
}

std::string money(std::int32_t v) { return FF_MoneyText(v).str(); }

}  // namespace

// ---------------------------------------------------------------------------

TF_pobeda::TF_pobeda(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(OutcomeFormName));

    lbPOBEDA_ = new Label(this, TitleX, TitleY);
    lbPOBEDA_->setObjectName(QString::fromLatin1(TitleName));
    CanvasFont font;
    font.name = "Arial";
    font.setHeight(TitlePixels);
    font.bold = true;
    font.colour = clYellow;
    lbPOBEDA_->setLabelFont(font);
    lbPOBEDA_->setTransparent(true);
    // The title is part of the page: a click on it closes too.
    lbPOBEDA_->onClick = [this] { close(); };

    btClose_ = makeButton(this, CloseButton);
    btMINIMIZE_ = makeButton(this, MinimizeButton);
    connect(btClose_, &QPushButton::clicked, this, [this] { btCloseClick(); });
    connect(btMINIMIZE_, &QPushButton::clicked, this, [this] { btMINIMIZEClick(); });
}

void TF_pobeda::onActivate() { FormActivate(); }
void TF_pobeda::onPaint(Canvas& canvas) { FormPaint(canvas); }
void TF_pobeda::onClose() { FormClose(); }
void TF_pobeda::onClick() { close(); }

void TF_pobeda::btCloseClick() { close(); }
void TF_pobeda::btMINIMIZEClick() { display().minimize(); }

// Tag must be set before the page is activated, as the caption is chosen here and not again at
// paint time. The time block, the score and the closing step read the same Tag.
void TF_pobeda::FormActivate() {
    if (Tag != OutcomeModeEnd)
        lbPOBEDA_->setCaption(TitleStatistics);
    else
        lbPOBEDA_->setCaption(GameState.gameResult == ResultWon ? TitleVictory : TitleDefeat);
}

void TF_pobeda::FormPaint(Canvas& canvas) {
    canvas.drawPicture(0, 0, OutcomeBackground);
    POB_DrawMissionStatistics(canvas);
}

// The order matters: drawSections fills sums, which drawScore prints, so the score cannot come
// first. The picture cache is emptied at the start, so its pictures serve one paint only, while
// the widths in fullWidth_ stay for the next.
void TF_pobeda::POB_DrawMissionStatistics(Canvas& canvas) {
    paintPictures_.clear();
    canvas.brush.style = BrushStyle::Clear;
    drawMissionBlock(canvas);
    ScoreSums sums;
    drawSections(canvas, sums);
    drawCapitalBlock(canvas, sums);
    drawScore(canvas, sums);
}

void TF_pobeda::drawMissionBlock(Canvas& c) {
    const GameStateRecord& g = GameState;
    SetGameFont(c, Face, BlockPoints, false, clYellow);
    c.textOut(MissionX, MissionY, "Mission:");
    c.textOut(MissionX, ObjectiveCaptionY, "Mission Objective:");

    // The objective line exactly as the briefing draws it.
    SC_DrawObjectiveLine(g.missionIndex, g.missionType, g.missionTarget, g.profitTarget, g.deadlines[2], c,
                         ObjectiveTextX, ObjectiveTextY, ObjectiveIconX, ObjectiveIconY, 0, false);
    c.brush.style = BrushStyle::Clear;
    // The objective line leaves its own bold 11 point font on the canvas; the time texts below
    // need the plain 10 point one again.
    SetGameFont(c, Face, BlockPoints, false, clYellow);

    // Cleared first, so that after a defeat, where no time is drawn, lastTimeLine() gives an empty
    // text and not that of an earlier paint.
    timeLine_.clear();
    if (Tag == OutcomeModeEnd) {
        if (g.gameResult != ResultWon) return;
        const TimeLeftTexts t = FF_ElapsedTimeText(g.day, g.hour);
        // The total repeats the time in hours: day 2, hour 5 gives 2 * 24 + 5 = 53.
        timeLine_ = "Mission achieved in: " + t.dayNumber.str() + " " + t.dayWord.str() + " " + t.hourNumber.str() +
                    " " + t.hourWord.str() + "=" + std::to_string(std::int64_t(g.day) * 24 + g.hour) + " hours";
        c.textOut(TimeX, TimeY, timeLine_);
        return;
    }
    // A first deadline above 0 means a timed mission, with one line for each of deadlines 1 to 3,
    // at y 86, 98 and 110. Otherwise the block says "As soon as possible".
    if (g.deadlines[1] > 0) {
        c.textOut(TimeX, TimeY, "Mission Time Left:");
        // Deadlines count from 1, so the entry at 0 is only a filler that keeps names[i] in step
        // with FF_TimeLeftText(i).
        const char* names[4] = {"", sMajorVictory, sVictory, sDraw};
        for (int i = 1; i <= 3; ++i) {
            const TimeLeftTexts t = FF_TimeLeftText(i);
            const std::string line = t.dayNumber.str() + " " + t.dayWord.str() + " " + t.hourNumber.str() + " " +
                                     t.hourWord.str() + " for " + names[i];
            c.textOut(TimeX, TimeLinesY + TimeLineStep * (i - 1), line);
            // Only the line of the first deadline is kept for lastTimeLine(); the other two are
            // just drawn.
            if (i == 1) timeLine_ = line;
        }
        return;
    }
    c.textOut(TimeX, TimeY, "Mission Time:");
    SetGameFont(c, Face, AsapPoints, false, clYellow);
    c.shadowText(TimeX, TimeLinesY, "As soon as possible", clYellow);
    timeLine_ = "As soon as possible";
}

// Draws the initial capital and the cash, both straight from GameState, and the dollar icons of
// all the amounts. The amounts for objects and units are written by drawSections, next to their
// headers.
void TF_pobeda::drawCapitalBlock(Canvas& c, const ScoreSums& sums) {
    (void)sums;
    const GameStateRecord& g = GameState;
    for (int y : GreenDollarY) c.drawPicture(DollarX, y, GreenDollar);
    c.drawPicture(DollarX, RedDollarY, RedDollar);

    SetGameFont(c, Face, 9, true, clYellow);
    c.shadowText(ValueLabelX, CapitalY, std::string("(ICC) Initial ") + sCompany + " Capital:", clYellow);
    SetGameFont(c, Face, 7, false, clYellow);
    c.textOut(ValueLabelX, CapitalNoteY, std::string("(Cash + ") + sEmployees + " + " + sObject + "s on mission start)");
    // Red is for the one amount that the score line shows with a minus; the cash and the section
    // sums are bright green.
    SetGameFont(c, Face, 9, true, clRed);
    rightAligned(c, SumRight, CapitalY, money(g.initialCapital));

    SetGameFont(c, Face, 10, true, clYellow);
    c.textOut(ValueLabelX, CashY, std::string("(1) ") + sCompany + " Cash:");
    c.font.colour = BrightGreen;
    rightAligned(c, SumRight, CashY, money(g.cash));
    yellowLine(c, ValueLabelX, CashLineY, CashLineRight);
}

void TF_pobeda::drawSections(Canvas& c, ScoreSums& sums) {
    tiles_ = {};
    // The sums are taken before any tile is drawn and do not depend on the tiles, so a section
    // that stops at its limit still shows its full value. tiles_ counts what was really drawn.
    sums = POB_SumStatistics();

    // Walks a section: place(x, y) for each tile, rows of perRow.
    struct Walk {
        const SectionLayout& s;
        int n = 0;
        int y;
        explicit Walk(const SectionLayout& layout) : s(layout), y(layout.firstRowY) {}
        // Moves to the next place and returns its x; y changes when a row is full. With 25 per
        // row, the 26th object tile finds n = 25, so n restarts, y goes from 150 to 191 and x is
        // 33 again.
        int nextX() {
            if (n + 1 > s.perRow) {
                n = 0;
                y += s.rowStep;
            }
            ++n;
            return s.tileBaseX + s.tilePitch * n;
        }
    };
    auto header = [&](const SectionLayout& s, const std::string& text) {
        SetGameFont(c, Face, 10, true, clYellow);
        c.textOut(s.headerX, s.headerY, text);
        yellowLine(c, s.headerX, s.headerY + HeaderLineBelow, s.lineRight);
    };
    auto valueAndSum = [&](const SectionLayout& s, const std::string& label, std::int32_t sum) {
        SetGameFont(c, Face, 10, true, clYellow);
        c.textOut(ValueLabelX, s.headerY, label);
        c.font.colour = BrightGreen;
        rightAligned(c, SumRight, s.headerY, money(sum));
    };

    // (2) the company's objects, with their city.
    {
        Walk w(ObjectsSection);
        for (int i = 1; i <= MaxOwnedObjects; ++i) {
            const OwnedObject& o = MoPR[i];
            // An IDX of 0 marks an empty slot, which is passed over and does not end the list. The
            // type test here and its opposite in the units section put each used slot in exactly
            // one of the two.
            if (o.IDX == 0 || !IsObjectType(o.TIP)) continue;
            // nextX may move w.y to the next row, so x is taken in a statement of its own before
            // w.y is read.
            const int x = w.nextX();
            POB_DrawUnitThumbnail(c, x, w.y, o.IDX, 0, 0);
            // drawCityMark writes in the current font, so it is set here. Mode 0 of the thumbnail
            // adds no city mark, which leaves this section free to place flag and name with its
            // own offsets.
            SetGameFont(c, Face, TileNamePoints, true, clYellow);
            drawCityMark(c, x + ObjectFlagDX, w.y + ObjectFlagDY, x, w.y + ObjectNameDY, o.country);
            ++tiles_.objects;
        }
        header(ObjectsSection, std::string(sCompany) + " " + sObject + "s");
        valueAndSum(ObjectsSection, std::string("(2) ") + sCompany + " " + sObject + "s value:", sums.objects);
    }
    // (3) the company's people, jets and other units.
    {
        Walk w(UnitsSection);
        for (int i = 1; i <= MaxOwnedObjects; ++i) {
            const OwnedObject& o = MoPR[i];
            if (o.IDX == 0 || IsObjectType(o.TIP)) continue;
            POB_DrawUnitThumbnail(c, w.nextX(), w.y, o.IDX, 0, 0);
            ++tiles_.units;
        }
        header(UnitsSection, std::string(sCompany) + " Units");
        valueAndSum(UnitsSection, UnitsLabel, sums.units);
    }
    // Entry 0 of the log holds the number of entries in its value, and the entries start at 1. The
    // minimum keeps both loops below inside the table even if that number is larger.
    const int count = std::min<int>(AchievementLog[0].value, AchievementLast);
    // (4) enemy units neutralised: every one counts, the first 140 are drawn.
    {
        Walk w(DestroyedSection);
        // The limit is tested against the tiles drawn, not against i, so entries of other kinds do
        // not use up places.
        for (int i = 1; i <= count && tiles_.destroyed < DestroyedSection.limit; ++i) {
            if (AchievementLog[i].kind != KindNeutralised) continue;
            POB_DrawUnitThumbnail(c, w.nextX(), w.y, AchievementLog[i].value, 0, 0);
            ++tiles_.destroyed;
        }
        header(DestroyedSection, DestroyedHeader);
        valueAndSum(DestroyedSection, DestroyedLabel, sums.destroyed);
    }
    // Won actions, framed, with the city of each.
    {
        // This section has no amount beside its header, since the score line has no term for won
        // actions.
        header(WonSection, WonHeader);
        Walk w(WonSection);
        for (int i = 1; i <= count && tiles_.wonActions < WonSection.limit; ++i) {
            const std::uint16_t kind = AchievementLog[i].kind;
            if (kind <= KindWonActions) continue;
            // The item is what is left after the multiple of 10000: kind 10057 gives item 57. A
            // kind of exactly 10000 was passed over above, as it would leave item 0. The city of
            // the action is in the entry's value.
            const std::uint16_t item = kind % KindWonActions;
            const int x = w.nextX();
            c.pen.colour = clYellow;
            c.pen.width = 1;
            c.pen.style = PenStyle::Solid;
            c.brush.style = BrushStyle::Clear;
            c.rectangle(x - 1, w.y - 1, x + Tile + 1, w.y + Tile + 1);
            // The font has to be set before the thumbnail here, because mode 1 writes the city
            // name inside that call.
            SetGameFont(c, Face, TileNamePoints, true, clYellow);
            POB_DrawUnitThumbnail(c, x, w.y, AchievementLog[i].value, 1, item);
            ++tiles_.wonActions;
        }
    }
}

void TF_pobeda::drawCityMark(Canvas& c, int flagX, int flagY, int nameX, int nameY, std::uint8_t city) {
    if (city == 0 || city > CountryLast) return;
    // Flag numbers count from 1 and 0 means no flag, while the images of flagList count from 0, so
    // flag 1 is image 0. The name is written even if there is no flag.
    if (zm[city].flag > 0) c.draw(flagX, flagY, flagList, zm[city].flag - 1);
    c.brush.style = BrushStyle::Clear;
    c.textOut(nameX, nameY, firstLetters(city));
}

// Loads a picture at the scale that suits a tile. The scale depends on the full width, so the
// first time the picture is loaded in full just to measure it and then again at its scale. Later
// calls take the width from fullWidth_ and load once. Mode 1 is drawn at half size whatever the
// width.
QImage TF_pobeda::thumbnailPicture(const std::string& path, std::uint8_t mode) {
    auto scaleFor = [mode](int width) {
        if (mode == 1 || width < ThumbnailHalfBelow) return pictures::JpegScale::Half;
        return pictures::JpegScale::Quarter;
    };
    QImage picture;
    if (auto known = fullWidth_.find(path); known != fullWidth_.end()) {
        const pictures::JpegScale scale = scaleFor(known->second);
        picture = loadPicture(path, scale, BlankPicture);
        // The stored width is checked against what was loaded. If the picture is missing or has
        // another size than expected, the width is forgotten and the picture cleared, which sends
        // it through the full measuring below.
        if (picture.isNull() || picture.width() != pictures::scaledLength(known->second, scale)) {
            fullWidth_.erase(known);
            picture = QImage();
        }
    }
    if (picture.isNull()) {
        const QImage full = loadPicture(path, pictures::JpegScale::Full, BlankPicture);
        // When the full picture cannot be loaded, no width is stored and a null image goes back;
        // the caller then leaves the tile black.
        if (!full.isNull()) {
            fullWidth_[path] = full.width();
            picture = loadPicture(path, scaleFor(full.width()), BlankPicture);
        }
    }
    return picture;
}

void TF_pobeda::POB_DrawUnitThumbnail(Canvas& c, int x, int y, std::uint16_t itemOrCity, std::uint8_t mode,
                                      std::uint16_t eventItem) {
    const std::uint16_t item = mode == 1 ? eventItem : itemOrCity;
    const std::string path = ItemPicturePath(item);
    // One look-up per picture and paint: the page draws the same pictures
    // many times over (a chain of shops, one enemy beaten again and again).
    const std::string key = path + (mode == 1 ? "|event" : "|item");
    QImage picture;
    if (auto seen = paintPictures_.find(key); seen != paintPictures_.end()) picture = seen->second;
    if (picture.isNull()) {
        picture = thumbnailPicture(path, mode);
        paintPictures_[key] = picture;
    }

    // The fill needs a solid black brush, but callers write text with a clear one, so the whole
    // brush is put back afterwards.
    const CanvasBrush savedBrush = c.brush;
    c.brush.style = BrushStyle::Solid;
    c.brush.colour = clBlack;
    c.fillRect(x, y, x + Tile, y + Tile);
    c.brush = savedBrush;
    // Centres the picture on the tile. One 27 wide starts at (25 - 27) / 2 = -1, so it stands out
    // by a pixel on both sides; one 21 wide starts 2 pixels in.
    if (!picture.isNull()) c.draw(x + (Tile - picture.width()) / 2, y + (Tile - picture.height()) / 2, picture);
    if (mode != 0) drawCityMark(c, x + CityFlagDX, y + CityFlagDY, x, y + CityNameDY, static_cast<std::uint8_t>(itemOrCity));
}

void TF_pobeda::drawScore(Canvas& c, const ScoreSums& sums) {
    const GameStateRecord& g = GameState;
    const std::int32_t cash = g.cash;
    const std::int32_t capital = g.initialCapital;
    // The profit, divisor and score in the line come from this result, while the single terms come
    // from GameState and sums. The line is therefore built after the score is stored.
    score_ = POB_StoreScore(Tag);
    scoreLine_ = "SCORE =  (1) " + std::to_string(cash) + " + (2) " + std::to_string(sums.objects) + " + (3) " +
                 std::to_string(sums.units) + " + (4) " + std::to_string(sums.destroyed) + " -(ICC) " +
                 std::to_string(capital) + "  = " + std::to_string(score_.profit) + "  /  " + score_.divisorText +
                 "  = " + std::to_string(score_.score);
    SetGameFont(c, Face, ScorePoints, false, clYellow);
    c.brush.style = BrushStyle::Clear;
    const int x = ScoreCentreX - c.textWidth(scoreLine_) / 2;
    c.textOut(x, ScoreY, scoreLine_);
    SetGameFont(c, "small fonts", HoursNotePoints, false, clYellow);
    c.textOut(x, HoursNoteY, HoursNote);
}

// Decides what follows the page. Statistics opened during play return at once and leave the world
// alone. A victory goes on to the score screen if that form exists; a defeat, or a victory without
// that form, resets the game and shows the menu.
void TF_pobeda::FormClose() {
    if (Tag != OutcomeModeEnd) return;
    if (GameState.gameResult == ResultWon) {
        // The score as the page showed it, also when it was never painted;
        // the entry goes to the mission that was played, whatever table
        // the score screen shows meanwhile.
        POB_StoreScore(Tag);
        // The slot and the Tag are both set before showModal, so the score screen finds them when
        // it opens.
        pendingScoreEntrySlot = GameState.missionIndex;
        if (Form* scores = forms().find(ScoreFormName)) {
            scores->Tag = ScoreTagEnter;
            scores->showModal();
            return;
        }
        // No score screen was found, so the waiting entry is withdrawn before the game is reset.
        pendingScoreEntrySlot = 0;
    }
    MENI_ResetGame();
    if (TF_MENI* menu = F_MENI()) {
        menu->hide();
        menu->show();
    }
}

TF_pobeda* F_pobeda() { return forms().as<TF_pobeda>(OutcomeFormName); }
