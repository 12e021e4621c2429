// F_igrac (form TF_igrac): the player selection. The layout table comes
// first, then activation and the names file, painting, the strip and its
// slide, the buttons and Confirm.
#include "shell/player_select.h"

#include <filesystem>

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QValidator>

#include "map/cards.h"
#include "map/effects_play.h"
#include "map/status_panel.h"
#include "map/tutorial_banner.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "shell/briefing.h"
#include "shell/main_menu.h"
#include "world/effects.h"
#include "world/ff_core.h"
#include "world/gamepath.h"
#include "world/messages.h"
#include "world/names_file.h"
#include "world/records.h"
#include "world/uihost.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the player selection, laid out for 792 x 495 and shown as a
// full page.

struct LabelLayout {
    const char* name;
    const char* caption;
    int x, y;
};
constexpr LabelLayout CeoLabel{"lbIme", "Enter CEO (your) name", 48, 270};
constexpr LabelLayout CompanyLabel{"lbIMEfirme", "Enter fashion company name", 47, 342};
constexpr int LabelPixels = 11;

struct EditLayout {
    const char* name;
    int x, y, width, height;
};
constexpr EditLayout CeoEdit{"edIMEigraca", 45, 284, 169, 24};
constexpr EditLayout CompanyEdit{"edIMEfirme", 45, 356, 169, 24};
constexpr EditLayout PresetCombo{"cnIMEkompanije", 241, 356, 165, 24};
constexpr const char* PresetPrompt = "or select from the list";
constexpr int EditPixels = 13;

struct ButtonLayout {
    const char* name;
    const char* caption;
    // A pixels value of 0 leaves the button with its own default font, as for the minimise button.
    int x, y, width, height, pixels;
};
constexpr ButtonLayout LeftButton{"sbtLEVO", "<<", 286, 196, 81, 19, 16};
constexpr ButtonLayout RightButton{"sbtDesno", ">>", 369, 196, 81, 19, 16};
constexpr ButtonLayout ConfirmButton{"sbtIzabraoIgraca", "Confirm", 552, 540, 137, 20, 13};
constexpr ButtonLayout MinimizeButton{"btMINIMIZE", "_", 774, 2, 25, 18, 0};

struct PictureSpot {
    const char* path;
    int x, y;
    Keying keying;
};
// Painted in this order, each over the ones before. The first is opaque and stands at (0, 0) as
// the background, so it has to stay first.
constexpr PictureSpot Pictures[] = {
    {"\\SLI\\SCR\\FULL\\grad2.JPG", 0, 0, Keying::Opaque},
    {"\\SLI\\SCR\\LABEL\\igrLAM1.BMP", 665, 198, Keying::BottomLeft},
    {"\\SLI\\SCR\\ramIGR2.bmp", 0, 55, Keying::KeyColour},  // white is see-through
    {"\\SLI\\SCR\\LABEL\\igrLAM2.BMP", 0, 397, Keying::Opaque},
    {"\\SLI\\SCR\\LABEL\\RAMigr.BMP", 441, 397, Keying::BottomLeft},
};

struct Step {
    int y;
    const char* number;
    const char* title;
};
constexpr int StepNumberPoints = 14;
constexpr int StepTitlePoints = 12;
constexpr int StepTitleX = 35;

constexpr Colour Grey = makeColour(128, 128, 128);
constexpr Colour Silver = makeColour(192, 192, 192);

// The training hints.
constexpr QRect TrainingTopBox(210, 4, 545, 50);      // (210, 4)-(755, 54)
constexpr QRect TrainingBottomBox(240, 562, 555, 33);  // (240, 562)-(795, 595)
constexpr int TrainingPoints = 12;
constexpr const char* TrainingLine1 = "First choose character you wish to play with.";
constexpr const char* TrainingLine2 = "Each character has unique combat strength points(important in combat";
constexpr const char* TrainingLine3 = "After choosing character, enter name and company, and press CONFIRM";

// The chosen character's card and strengths.
constexpr int HighlightPen = 3;
constexpr int CardX = 521, CardY = 445;
constexpr int StrengthPanelX = 606, StrengthPanelY = 445;
constexpr int CharacterCardSide = 1;  // the company screens' look

constexpr const char* NoPictureNote = "No pic for ";
constexpr const char* NoSlidePictureNote = "NEMAM SLIKU ZA OVOG";

// k is the place on the strip, counted from 1, and not the list entry. Place 1 stands one margin
// inside the strip, and each further place is one cell and one gap to the right.
int portraitX(int k) { return StripX + PortraitMargin + (PortraitCell + PortraitGap) * (k - 1); }
constexpr int PortraitY = StripY + PortraitTop;

// Typed names take what their field holds: 18 bytes of UTF-8.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Counts bytes and not characters: 18 plain letters fit, but ten letters of two bytes each
    // make 20 and are refused. Invalid makes the edit field reject the keystroke.
    State validate(QString& input, int&) const override {
        return static_cast<std::size_t>(input.toUtf8().size()) <= NameFieldBytes ? Acceptable : Invalid;
    }
};

// Serves the edit fields and the combo box alike. A combo box may also take the button and window
// colours for its parts, so all three pairs are set to yellow on black.
void styleEdit(QWidget* w) {
    w->setFont(makeFontPx("Arial", EditPixels, true));
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::yellow);
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::yellow);
    p.setColor(QPalette::ButtonText, Qt::yellow);
    p.setColor(QPalette::Button, Qt::black);
    w->setPalette(p);
}

// Leaves the brush clear, so that text gets no box behind it. As fill leaves it solid, text that
// follows a fill needs this call again.
void useFont(Canvas& c, int points, bool bold, Colour colour) {
    SetGameFont(c, "ARIAL", points, bold, colour);
    c.brush.style = BrushStyle::Clear;
}

void fill(Canvas& c, const QRect& r, Colour colour) {
    c.brush = {colour, BrushStyle::Solid};
    c.fillRect(r);
}

}  // namespace

// The list needs PresetCompanyCount names. With fewer it would still compile, but the rest would
// be null pointers, which the constructor hands to gameText.
const char* const PresetCompanyNames[PresetCompanyCount] = {
    "Atelier Noctura",  "Silkway House",   "Orvane & Daughters", "Lumen Couture",   "Velvet Meridian",
    "Kestrel Mode",     "Marlowe Threads", "Cobalt Loom",        "Saffra Design",   "North Pier Style",
    "Ivory Bastion",    "Quillon Fashion", "Tessaly Garments",   "Brisa Atelier",   "Hollin & Vey",
    "Amberlane Mode",   "Rook Street Wear",
};

void IGR_WriteDefaultNames() {
    std::string error;
    if (!IGR_WriteNamesFile({DefaultCeoName, DefaultCompanyName}, error)) reportRuntimeError(error);
}

// ---------------------------------------------------------------------------

TF_igrac::TF_igrac(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(PlayerSelectionName));

    for (const LabelLayout& l : {CeoLabel, CompanyLabel}) {
        auto* label = new Label(this, l.x, l.y, gameText(l.caption));
        label->setObjectName(QString::fromLatin1(l.name));
        CanvasFont f;
        f.name = "Arial";
        f.setHeight(LabelPixels);
        f.bold = true;
        f.colour = clYellow;
        label->setLabelFont(f);
    }

    auto makeEdit = [this](const EditLayout& l) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(l.name));
        placeControl(edit, l.x, l.y, l.width, l.height);
        styleEdit(edit);
        // The validator has the edit field as its parent and is deleted with it.
        edit->setValidator(new NameValidator(edit));
        return edit;
    };
    ceo_ = makeEdit(CeoEdit);
    company_ = makeEdit(CompanyEdit);

    presets_ = new QComboBox(this);
    presets_->setObjectName(QString::fromLatin1(PresetCombo.name));
    placeControl(presets_, PresetCombo.x, PresetCombo.y, PresetCombo.width, PresetCombo.height);
    styleEdit(presets_);
    presets_->setEditable(true);
    // Text typed into the combo box is not added to the list, so the list keeps to the presets.
    presets_->setInsertPolicy(QComboBox::NoInsert);
    for (const char* name : PresetCompanyNames) presets_->addItem(gameText(name));
    // Adding the first item to an empty combo box makes it the current one. The choice is taken
    // back here, and the prompt is set after that, because a change of index also changes the edit
    // text.
    presets_->setCurrentIndex(-1);
    presets_->setEditText(gameText(PresetPrompt));
    // activated fires when the user picks an entry, even the same one twice, and not when code
    // changes the index. The set-up above therefore never writes a company name.
    connect(presets_, &QComboBox::activated, this, [this](int index) { cnIMEkompanijeChange(index); });

    auto makeButton = [this](const ButtonLayout& b) {
        auto* button = new SpeedButton(this, b.x, b.y, b.width, b.height, gameText(b.caption));
        button->setObjectName(QString::fromLatin1(b.name));
        if (b.pixels > 0) {
            CanvasFont f;
            f.name = "Arial";
            f.setHeight(b.pixels);
            f.bold = true;
            button->setButtonFont(f);
        }
        return button;
    };
    left_ = makeButton(LeftButton);
    left_->onClick = [this] { sbtLEVOClick(); };
    right_ = makeButton(RightButton);
    right_->onClick = [this] { sbtDesnoClick(); };
    confirm_ = makeButton(ConfirmButton);
    confirm_->onClick = [this] { sbtIzabraoIgracaClick(); };
    minimize_ = makeButton(MinimizeButton);
    minimize_->onClick = [this] { btMINIMIZEClick(); };
}

void TF_igrac::onActivate() { FormActivate(); }

// Once per showing: a minimise and restore, or a box that closes over the
// screen, keep the strip, the selection and what was typed.
void TF_igrac::FormActivate() {
    // List entries count from 1, so selected_ = 0 means that nobody is chosen. firstVisible_ is
    // the number of entries to the left of the strip: at 0 the first portrait is entry 1.
    firstVisible_ = 0;
    selected_ = 0;
    reports_.forget();
    IGR_FillCharacterList(list_);
    // The bitmap for the slide is made anew for each showing, since onClose drops it.
    strip_ = QImage(StripBitmapWidth, StripBitmapHeight, QImage::Format_RGB32);
    strip_.fill(Qt::black);
    IGR_LoadNames();
    invalidate();
}

void TF_igrac::IGR_LoadNames() {
    SavedNames names;
    std::string error;
    // If the names cannot be read, the error is reported and both fields stay as they are; the
    // page can still be used.
    if (!IGR_ReadNamesFile(names, error)) {
        reportRuntimeError(error);
        return;
    }
    // A one-byte name of an older file may take more than its field as UTF-8.
    auto shown = [](const std::string& name) {
        return QString::fromStdString(IGR_CutName(gameText(name).toStdString()));
    };
    ceo_->setText(shown(names.ceo));
    company_->setText(shown(names.company));
}

// Writes the text of the two edit fields. A failure is only reported, so Confirm goes on and the
// game still gets the names.
void TF_igrac::IGR_SaveNames() {
    std::string error;
    if (!IGR_WriteNamesFile({ceo_->text().toStdString(), company_->text().toStdString()}, error))
        reportRuntimeError(error);
}

void TF_igrac::onPaint(Canvas& canvas) { FormPaint(canvas); }

void TF_igrac::FormPaint(Canvas& canvas) {
    for (const PictureSpot& p : Pictures) {
        PictureDraw how;
        how.keying = p.keying;
        how.key = clWhite;
        canvas.drawPicture(p.x, p.y, p.path, how);
    }
    // The strip fills its whole area with grey, so the red frame can only be drawn after it.
    IGR_DrawCharacterStrip(canvas);
    IGR_HighlightCharacter(canvas, true);

    const Step steps[] = {
        {15, "1", " Select Character"},
        {235, "2", nullptr},
        {440, "3", " Confirm Selection"},
    };
    const std::string nameStep = std::string(" Choose Name and ") + sCompany;
    for (const Step& s : steps) {
        canvas.pen = {clBlack, 1, PenStyle::Clear, PenMode::Copy};
        // The black square lies 2 pixels right of and below the silver one drawn next, so only its
        // edge stays visible, as a shadow.
        fill(canvas, rectFromEdges(12, s.y + 2, 32, s.y + 22), clBlack);
        fill(canvas, rectFromEdges(10, s.y, 30, s.y + 20), Silver);
        canvas.pen.style = PenStyle::Solid;
        useFont(canvas, StepNumberPoints, true, clYellow);
        // The number is drawn twice: yellow first, then black one pixel up and to the left, which
        // leaves a yellow edge.
        canvas.textOut(15, s.y - 1, s.number);
        canvas.font.colour = clBlack;
        canvas.textOut(14, s.y - 2, s.number);
        useFont(canvas, StepTitlePoints, true, clYellow);
        canvas.shadowText(StepTitleX, s.y, s.title ? std::string(s.title) : nameStep, clYellow);
    }

    // The hints appear only in training mode. In each box the fill comes first, then the banner,
    // then the text, so that nothing covers the words.
    if (GameState.trainingMode != 0) {
        fill(canvas, TrainingTopBox, Grey);
        TUT_DrawBanner(TrainingTopBox.x(), TrainingTopBox.y(), canvas);
        useFont(canvas, TrainingPoints, false, clYellow);
        canvas.textOut(210, 17, TrainingLine1);
        canvas.textOut(210, 35, TrainingLine2);
        fill(canvas, TrainingBottomBox, Grey);
        TUT_DrawBanner(TrainingBottomBox.x(), TrainingBottomBox.y(), canvas);
        useFont(canvas, TrainingPoints, false, clYellow);
        canvas.textOut(240, 575, TrainingLine3);
    }
}

// Draws list entry number entry into a cell at (x, y). The caller keeps entry inside list_. The
// cell is blackened first, so a picture that is missing or cannot be loaded leaves a plain black
// cell.
void TF_igrac::drawPortrait(Canvas& canvas, int x, int y, int entry, const char* missingNote) {
    canvas.pen = {clBlack, 1, PenStyle::Solid, PenMode::Copy};
    fill(canvas, QRect(x, y, PortraitCell, PortraitCell), clBlack);
    const std::uint16_t item = list_[static_cast<std::size_t>(entry)];
    const std::string path = ItemPicturePath(item);
    std::error_code ec;
    const auto file = gamepath::resolve(path);
    // Looks for the file before loading, so that a missing one is reported together with its path.
    // The error code form of is_regular_file is used, which reports a failure through ec instead
    // of throwing.
    if (!file || !std::filesystem::is_regular_file(*file, ec)) {
        reports_.reportLater(missingNote + path);
        return;
    }
    const QImage picture = loadPicture(path);
    if (picture.isNull()) return;
    canvas.draw(x + (PortraitCell - picture.width()) / 2, y + (PortraitCell - picture.height()) / 2, picture);
}

void TF_igrac::IGR_DrawCharacterStrip(Canvas& canvas) {
    fill(canvas, QRect(StripX, StripY, StripW, StripH), Grey);
    for (int k = 1; k <= VisiblePortraits; ++k) {
        const int entry = firstVisible_ + k;
        // The list can end before the strip is full; the places after it stay grey.
        if (entry >= CharacterListEntries) break;
        drawPortrait(canvas, portraitX(k), PortraitY, entry, NoPictureNote);
    }
}

// Draws the frame, the card and the strengths of the chosen character. With on = false the frame
// is painted in the grey of the strip, which wipes it out. The place comes from selected_ -
// firstVisible_, so this must run before either of them changes.
void TF_igrac::IGR_HighlightCharacter(Canvas& canvas, bool on) {
    if (selected_ == 0) return;
    const int x = portraitX(selected_ - firstVisible_);
    const int y = PortraitY;
    canvas.pen = {on ? clRed : Grey, HighlightPen, PenStyle::Solid, PenMode::Copy};
    canvas.brush.style = BrushStyle::Clear;
    canvas.rectangle(x - 3, y - 3, x + 103, y + 103);
    canvas.pen.width = 1;
    const std::uint16_t item = list_[static_cast<std::size_t>(selected_)];
    // The card is drawn into the shared unitCardBitmap and copied to the page only if the call
    // succeeds; otherwise the old contents of that bitmap would appear.
    if (COMB_DrawUnitCard(item, OwnStrength, 0, CharacterCardSide, 0)) canvas.draw(CardX, CardY, unitCardBitmap);
    FF_DrawStrengthPanel(StrengthPanelX, StrengthPanelY, item, canvas, 1);
}

void TF_igrac::onMouseDown(Qt::MouseButton, int x, int y) { FormMouseDown(x, y); }

void TF_igrac::FormMouseDown(int x, int y) {
    if (x < StripX || x > StripX + StripW || y < StripY || y > StripY + StripH) return;
    FF_PlayEffect(ClickEffectCode);
    // The old frame is wiped while selected_ still names the old character.
    if (selected_ != 0) IGR_HighlightCharacter(canvas(), false);
    // The place is the number of whole cell steps from the left, plus 1. The minimum holds a click
    // near the right edge on the last portrait. With firstVisible_ = 2, place 3 selects entry 5.
    const int slot = std::min((x - (StripX - PortraitMargin)) / (PortraitCell + PortraitGap) + 1, VisiblePortraits);
    selected_ = firstVisible_ + slot;
    IGR_HighlightCharacter(canvas(), true);
}

// Moves one character back; at the start of the list nothing happens, not even the sound. The
// frame is wiped first, because the slide copies the strip from the screen and would carry it
// along. firstVisible_ changes last, as the slide works with the value from before the move.
void TF_igrac::sbtLEVOClick() {
    if (firstVisible_ == 0) return;
    FF_PlayEffect(ClickEffectCode);
    IGR_HighlightCharacter(canvas(), false);
    selected_ = 0;
    IGR_SlideCharacterStrip(1);
    --firstVisible_;
}

void TF_igrac::sbtDesnoClick() {
    // list_[0] holds the number of characters. The last portrait shown is entry firstVisible_ +
    // VisiblePortraits, so there is nothing further to the right once that reaches the count.
    if (firstVisible_ + VisiblePortraits >= list_[0]) return;
    FF_PlayEffect(ClickEffectCode);
    IGR_HighlightCharacter(canvas(), false);
    selected_ = 0;
    IGR_SlideCharacterStrip(2);
    ++firstVisible_;
}

// Builds a picture wider than the strip, made of the present strip and the portrait coming in, and
// then shows it through a window that moves by one cell step. Direction 1 brings the portrait in
// from the left; any other value brings it in from the right.
void TF_igrac::IGR_SlideCharacterStrip(int direction) {
    if (strip_.isNull()) return;
    const bool towardsStart = direction == 1;
    const QRect onScreen(StripX, StripY, StripW, StripH);
    {
        Canvas work(strip_);
        fill(work, QRect(0, 0, 750, StripH), Grey);
        work.copyRect(QRect(towardsStart ? PortraitCell + PortraitGap : 0, 0, StripW, StripH), canvas(), onScreen);
        // The portrait coming in is the one next to the strip. With firstVisible_ = 2 the strip
        // begins at entry 3, so towards the start it is entry 2, which becomes the first one when
        // the caller lowers firstVisible_ to 1.
        const int entry = towardsStart ? firstVisible_ : firstVisible_ + VisiblePortraits + 1;
        const int x = towardsStart ? PortraitMargin : StripW + PortraitMargin;
        if (entry >= 0 && entry < CharacterListEntries && list_[static_cast<std::size_t>(entry)] != 0)
            drawPortrait(work, x, PortraitTop, entry, NoSlidePictureNote);
        // The work canvas is flushed and its scope ends before strip_ is read as a source below.
        work.flush();
    }
    constexpr int Step = PortraitCell + PortraitGap;
    for (int d = 3; d >= 1; --d) {
        // Three frames, at a third, a half and the whole of the step: for a step of 102 the
        // offsets are 34, 51 and 102. Towards the start the window runs back from there, so from
        // is 68, 51 and 0. The last frame shows the strip at its new position.
        const int offset = Step / d;
        const int from = towardsStart ? Step - offset : offset;
        canvas().copyRect(onScreen, strip_, QRect(from, 0, StripW, StripH));
        FF_WaitMs(SlideFrameMs);
    }
}

void TF_igrac::cnIMEkompanijeChange(int index) {
    if (index < 0 || index >= presets_->count()) return;
    // The preset is copied into the edit field, because saving and Confirm read that field and not
    // the combo box.
    company_->setText(presets_->itemText(index));
}

void TF_igrac::sbtIzabraoIgracaClick() {
    // Without a choice, or with a place that holds no character, Confirm does nothing and the page
    // stays open.
    if (selected_ == 0 || list_[static_cast<std::size_t>(selected_)] == 0) return;
    FF_PlayEffect(ClickEffectCode);
    // The character and the names are handed over before the briefing opens. The page closes only
    // when that call has returned, and then the map is shown.
    IGR_TakeCharacter(list_[static_cast<std::size_t>(selected_)]);
    IGR_SaveNames();
    IGR_SetGameNames(ceo_->text().toStdString(), company_->text().toStdString());
    SHELL_ShowBriefing();

    close();
    if (Form* map = forms().find("f_mapa")) {
        mapClosed = 0;
        map->show();
        return;
    }
    // Without the map the game cannot go on: back to the menu with a world
    // made ready for the next game.
    MENI_ResetGame();
    if (TF_MENI* menu = F_MENI()) menu->show();
}

void TF_igrac::btMINIMIZEClick() { display().minimize(); }

// Frees the slide bitmap while the page is closed. IGR_SlideCharacterStrip returns at once on a
// null strip_, and the next activation makes a new one.
void TF_igrac::onClose() { strip_ = QImage(); }

TF_igrac* F_igrac() { return forms().as<TF_igrac>(PlayerSelectionName); }
