// F_SKOR (form TF_SKOR): the score tables. Layout first, then activation
// with the one entry a victory allows, the list, the paint and the close.
#include "shell/score_tables.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "map/cards.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "shell/main_menu.h"
#include "shell/score_mail.h"
#include "shell/title_label.h"
#include "world/messages.h"
#include "world/missions.h"
#include "world/records.h"
#include "world/scores.h"
#include "world/uihost.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the page (a client of 792 x 495 shown maximised on the display).

constexpr const char* TitleCaption = "Score Table";
constexpr int TitlePixels = 21;
// The black copy first, so that the red one lies over it.
constexpr TitleLabelLayout TitleShadow{"lbScoreTableShadow", 345, 9, clBlack};
// Offset one pixel left and two up from TitleShadow, so the black copy shows as an edge at the
// right and below the red letters.
constexpr TitleLabelLayout TitleMain{"lbScoreTable", 344, 7, clRed};

constexpr QRect MissionNameRect(281, 36, 248, 26);
constexpr int MissionNamePixels = 19;

constexpr QRect ListRect(16, 16, 193, 21);

using ButtonLayout = ControlRow;
constexpr ButtonLayout SubmitButton{"sbtSubmit", "Submit Your Score to the Web", 504, 1, 180, 25};
constexpr ButtonLayout CloseButton{"btClose", "Close", 689, 1, 75, 25};
constexpr ButtonLayout MinimizeButton{"btMINIMIZE", "_", 772, 1, 25, 18};
constexpr const char* HintNoMail = "Not available yet: the score mail is not in this build.";

// The table.
constexpr int BandLeft = 2, BandRight = 798;
// Band i spans y = 66 + 34 * i to 83 + 34 * i: the header's band is 66 to 83, the first score's
// 100 to 117. The gaps between bands show the background picture.
constexpr int BandTop = 66, BandBottom = 83, BandPitch = 34;
// One band more than there are scores, because band 0 lies behind the column headings.
constexpr int BandCount = ScoreRowCount + 1;
constexpr int HeaderY = 66;
constexpr int HeaderPoints = 9;
constexpr int RowPoints = 10;
// Rows count from 1, so the first text line is at 68 + 34 = 102, two pixels below the top of its
// band. Changing BandPitch moves bands and text together; changing BandTop alone parts them.
constexpr int RowTop = 68;
constexpr int RankX = 3;
constexpr int NameX = 22, CompanyX = 160, TimeX = 340, ScoreX = 665;

}  // namespace

// ---------------------------------------------------------------------------

TF_SKOR::TF_SKOR(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(ScoreFormName));

    lbScoreShadow_ = SHELL_MakeTitleLabel(this, TitleShadow, TitleCaption, TitlePixels);
    lbScoreTable_ = SHELL_MakeTitleLabel(this, TitleMain, TitleCaption, TitlePixels);

    lbImeSCENA_ = new Label(this, MissionNameRect);
    lbImeSCENA_->setObjectName(QStringLiteral("lbImeSCENA"));
    // The label keeps its full rectangle, so names of different lengths are centred on the same
    // point.
    lbImeSCENA_->setAutoSize(false);
    lbImeSCENA_->setAlignment(Align::Centre);
    CanvasFont nameFont;
    nameFont.name = "Arial";
    nameFont.setHeight(MissionNamePixels);
    nameFont.bold = true;
    nameFont.underline = true;
    nameFont.colour = clYellow;
    lbImeSCENA_->setLabelFont(nameFont);

    CBLISTA_ = new QComboBox(this);
    CBLISTA_->setObjectName(QStringLiteral("CBLISTA"));
    placeControl(CBLISTA_, ListRect.x(), ListRect.y(), ListRect.width(), ListRect.height());
    // Only the player's own choice picks a table; the entries the program
    // selects itself run nothing.
    connect(CBLISTA_, &QComboBox::activated, this, [this](int entry) { CBLISTAChange(entry); });

    sbtSubmit_ = makeBoldSpeedButton(this, SubmitButton, 8, true, "Arial");
    // Changes only the colour of the font the button already has, so size, weight and face stay as
    // makeBoldSpeedButton set them.
    CanvasFont buttonFont = sbtSubmit_->buttonFont();
    buttonFont.colour = clYellow;  // on the dark page
    sbtSubmit_->setButtonFont(buttonFont);
    sbtSubmit_->onClick = [this] { sbtSubmitClick(); };

    btClose_ = makePushButton(this, CloseButton);
    btMINIMIZE_ = makePushButton(this, MinimizeButton);
    connect(btClose_, &QPushButton::clicked, this, [this] { btCloseClick(); });
    connect(btMINIMIZE_, &QPushButton::clicked, this, [this] { btMINIMIZEClick(); });
}

void TF_SKOR::onActivate() { FormActivate(); }
void TF_SKOR::onPaint(Canvas& canvas) { FormPaint(canvas); }
void TF_SKOR::onClose() { FormClose(); }

void TF_SKOR::btCloseClick() { close(); }
void TF_SKOR::btMINIMIZEClick() { display().minimize(); }

void TF_SKOR::sbtSubmitClick() {
    // Without a registered mail form the click does nothing; FormActivate also disables the button
    // in that case.
    if (Form* mail = forms().find(ScoreMailFormName)) mail->showModal();
}

// Runs at each activation, hence the clear first. The prompt takes index 0, so mission names start
// at 1, which CBLISTAChange relies on when it ignores entry 0.
void TF_SKOR::SKOR_FillTableList() {
    CBLISTA_->clear();
    CBLISTA_->addItem(gameText(ScoreListPrompt));
    for (const std::string& name : SKOR_MissionNames()) CBLISTA_->addItem(gameText(name));
}

void TF_SKOR::FormActivate() {
    ++activations_;
    const bool mail = forms().has(ScoreMailFormName);
    sbtSubmit_->setEnabled(mail);
    sbtSubmit_->setHint(mail ? QString() : gameText(HintNoMail));
    sbtSubmit_->setShowHint(!mail);

    SKOR_FillTableList();
    // Both modes show the prompt: the list's first mission is not the table
    // on screen after a victory.
    CBLISTA_->setCurrentIndex(0);
    if (Tag == ScoreTagView) {
        // Viewing starts at slot 1 and returns before the pending entry is read, so it neither
        // spends nor enters a score.
        showTable(1);
        return;
    }
    // One entry per victory: the slot handed over when the outcome closed,
    // spent here. Showing the screen again enters nothing more.
    const std::uint8_t slot = pendingScoreEntrySlot != 0 ? pendingScoreEntrySlot : GameState.missionIndex;
    // Must be read before the next line zeroes the slot. Without a pending entry the current
    // mission's table is still shown, but nothing is entered.
    const bool enter = pendingScoreEntrySlot != 0;
    pendingScoreEntrySlot = 0;
    // showTable stands first in the condition so that it runs even when there is nothing to enter.
    // A table that failed to load gets no new score, and its load error stays the one reported.
    if (!showTable(slot) || !enter) return;
    std::string failure;
    // shownScoreTable was set by showTable just above, so the score goes into the table on screen.
    if (SKOR_InsertScore(shownScoreTable, &failure))
        ++entries_;
    else if (!failure.empty())
        reportAfterPaint(failure);
}

// Returns true only when the slot holds a mission and its table was loaded. Slots count from 1,
// and a mission number of 0 marks an unused one; for these the name and rows are blanked and
// shownScoreTable becomes 0.
bool TF_SKOR::showTable(std::uint8_t slot) {
    if (slot == 0 || slot > MaxMissions || MissionTable[slot].number == 0) {
        shownScoreTable = 0;
        lbImeSCENA_->setCaption(QString());
        ScoreRows.fill(emptyScoreRow);
        return false;
    }
    // The table's number comes from the mission record and need not equal the slot.
    shownScoreTable = MissionTable[slot].scoreTable;
    lbImeSCENA_->setCaption(MissionTable[slot].name.str());
    std::string failure;
    const bool loaded = SKOR_LoadTable(shownScoreTable, &failure);
    if (!loaded) reportAfterPaint(failure);
    invalidate();
    return loaded;
}

void TF_SKOR::CBLISTAChange(int entry) {
    if (entry <= 0) return;
    const std::uint8_t slot = SKOR_MissionOfListItem(entry);
    if (slot == 0) return;
    // Viewing changes the current mission of the game state, which is one reason FormClose resets
    // the world.
    GameState.missionIndex = slot;
    showTable(slot);
    // Back to the prompt, so the same mission can be picked again. Setting the index from code
    // does not emit activated, so this does not call the handler again.
    CBLISTA_->setCurrentIndex(0);
}

// Holds one message at a time, a later one replacing it, until the next paint hands it on.
void TF_SKOR::reportAfterPaint(const std::string& text) {
    pendingReport_ = text;
    invalidate();
}

void TF_SKOR::FormPaint(Canvas& canvas) {
    canvas.drawPicture(0, 0, ScoreBackground);
    SKOR_DrawTable(canvas);
    if (!pendingReport_.empty()) {
        // Raised from the event loop once the table is on the screen.
        QTimer::singleShot(0, this, [text = std::move(pendingReport_)] { fileHost().showFileError(text); });
        // A moved-from string has no guaranteed content; clearing it keeps the next paint from
        // reporting again.
        pendingReport_.clear();
    }
}

void TF_SKOR::SKOR_DrawTable(Canvas& c) {
    c.brush.style = BrushStyle::Solid;
    c.brush.colour = clSilver;
    c.pen.colour = clSilver;
    c.pen.style = PenStyle::Solid;
    c.pen.width = 1;
    for (int i = 0; i < BandCount; ++i)
        c.rectangle(BandLeft, BandTop + BandPitch * i, BandRight, BandBottom + BandPitch * i);

    // Only text follows, so the bands' solid brush is switched off first.
    c.brush.style = BrushStyle::Clear;
    SetGameFont(c, "ARIAL", HeaderPoints, true, clRed);
    c.textOut(NameX, HeaderY, "NAME");
    c.textOut(CompanyX, HeaderY, sCompany);
    c.textOut(TimeX, HeaderY, "TIME");
    c.textOut(ScoreX, HeaderY, "SCORE");

    SetGameFont(c, "arial", RowPoints, true, clRed);
    // Ranks are drawn for all rows, including those the next loop leaves blank.
    for (int i = 1; i <= ScoreRowCount; ++i) c.textOut(RankX, RowTop + BandPitch * i, std::to_string(i));

    for (int i = 1; i <= ScoreRowCount; ++i) {
        const ScoreRecord& r = ScoreRows[i - 1];
        // A score of 0 or less marks an empty row.
        if (r.score <= 0) continue;
        const int y = RowTop + BandPitch * i;
        SetGameFont(c, "arial", RowPoints, true, clNavy);
        c.textOut(NameX, y, r.player.str());
        c.textOut(CompanyX, y, r.company.str());
        SetGameFont(c, "arial", RowPoints, false, clNavy);
        c.textOut(TimeX, y, std::to_string(r.days) + " Days  " + std::to_string(r.hours) + " Hours");
        SetGameFont(c, "arial", RowPoints, true, clRed);
        c.textOut(ScoreX, y, std::to_string(r.score));
    }
}

void TF_SKOR::FormClose() {
    // Both ScoreTagEnter (1) and ScoreTagView (101) pass; a form closed with no positive Tag
    // leaves world and menu alone.
    if (Tag <= 0) return;
    // Both modes end on a fresh world: the game just entered, or the world
    // the menu had, which viewing a table (missionIndex) has touched.
    MENI_ResetGame();
    if (TF_MENI* menu = F_MENI()) {
        menu->hide();
        menu->show();
    }
}

// The writer captures nothing, so it works whether or not the form exists.
void SKOR_InstallDeveloperWriter() { MENI_DeveloperFileWriters().resetAllScoreTables = [] { SKOR_ResetAllTables(); }; }

TF_SKOR* F_SKOR() { return forms().as<TF_SKOR>(ScoreFormName); }
