// FSUBMIT (form TFSUBMIT): the score mail. Layout first, then the settings,
// the message and its hand-off, then the form's handlers.
#include "shell/score_mail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "world/gamepath.h"
#include "world/missions.h"
#include "world/records.h"
#include "world/scores.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------
// Layout of the page (a client of 790 x 500 shown maximised on the display).

constexpr const char* Face = "Arial";
constexpr int FormPixels = 13;

struct EditLayout {
    const char* name;
    int x, y;
};
constexpr int EditWidth = 225, EditHeight = 21;
constexpr EditLayout NameEdit{"edNAME", 8, 40};
constexpr EditLayout MailEdit{"edMAIL", 8, 97};
constexpr EditLayout CommentEdits[3] = {{"ED1", 8, 284}, {"ED2", 8, 309}, {"ED3", 8, 333}};

// Name, caption, position and starting tick of a check box. Both boxes are disabled when made, so
// the tick is shown rather than chosen by the player.
struct CheckLayout {
    const char* name;
    const char* caption;
    int x, y;
    bool ticked;
};
constexpr int CheckWidth = 225, CheckHeight = 21;
constexpr CheckLayout AllTablesCheck{"CB1", "ALL MISSION SCORE TABLES", 8, 144, true};
constexpr CheckLayout OneTableCheck{"CB2", "ONE MISSION SCORE TABLE", 8, 177, false};
constexpr QRect ListRect(240, 186, 225, 21);

using ButtonLayout = ControlRow;
constexpr ButtonLayout SendButton{"btSEND", "SEND (VIA E-MAIL)", 8, 400, 225, 41};
// CLEAR and BACK span y 515 to 540, below the 500 rows given above; they fit because the form
// itself is made 800 by 600.
constexpr ButtonLayout ClearButton{"btCANCEL", "CLEAR", 608, 515, 75, 25};
constexpr ButtonLayout BackButton{"btBACK", "BACK", 696, 515, 75, 25};

// Each label twice: a navy copy one pixel right and down under the yellow one.
struct LabelLayout {
    const char* caption;
    int x, y;
    bool shadow;
};
// With shadow set, an entry becomes two labels: "SCORE SUBMISSION" is navy at (570, 6) and yellow
// at (569, 5). Without it only the yellow one is made.
constexpr LabelLayout Labels[] = {
    {"SCORE SUBMISSION", 569, 5, true},
    {"to the", 646, 25, false},
    {"Enter your nick-name", 8, 24, true},
    {"This name will appear on V.K. web score page", 237, 44, true},
    {"Enter your contact e-mail (optional)", 9, 80, true},
    {"If you want to contact with other players", 238, 102, true},
    {"Submit:", 9, 126, true},
    {"Choose the score table you want to send", 240, 154, true},
    {"Add comment:", 11, 266, true},
    {"Comment regarding the score or the game", 240, 264, true},
    {"V.K. team will check your score and", 8, 444, true},
    {"publish your results on V.K. web pages", 0, 458, true},
};
// The web site: its title and address from the settings.
constexpr int SiteTitleX = 569, SiteTitleY = 45;
constexpr int SiteAddressX = 569, SiteAddressY = 63;

constexpr int HintX = 8, HintY = 564;
constexpr const char* HintText =
    " Problems with sending mail? Check if your e-mail program client has turned on option (Tools/Options/) "
    "Make OE my default single mapi client ";
constexpr int HintPoints = 7;

constexpr const char* BodyOpening = " ALL Score Tables included:";

// Holds the path given to setScoreMailSettingsFile. Empty means no override, which is the state
// until that function is called.
fs::path& settingsOverride() {
    static fs::path file;
    return file;
}

// Makes a new QSettings on each call, so no value is kept here between reads. A missing file or
// key gives an empty string, not an error. In the INI format an unquoted comma splits a value into
// a list, which toString turns into an empty string, so a title containing a comma has to be
// quoted in the file.
std::string setting(const char* key) {
    const QSettings settings(QString::fromStdString(scoreMailSettingsFile().string()), QSettings::IniFormat);
    return settings.value(QString::fromLatin1(key)).toString().trimmed().toStdString();
}

std::string text(const QLineEdit* edit) { return edit->text().toStdString(); }

Label* makeLabel(QWidget* parent, int x, int y, const QString& caption, Colour colour) {
    auto* label = new Label(parent, x, y, caption);
    CanvasFont font;
    font.name = Face;
    font.setHeight(FormPixels);
    font.bold = true;
    font.colour = colour;
    label->setLabelFont(font);
    return label;
}

// Takes its parent from the display and not from the page, so it can also run from the launcher's
// callback after the page has been closed.
void errorBox() {
    QMessageBox box(QMessageBox::Critical, gameText(ScoreMailFailureCaption), gameText(ScoreMailFailure),
                    QMessageBox::Ok, GameDisplay::instance());
    GameDisplay::execDialog(box);
}

}  // namespace

// ---------------------------------------------------------------------------
// Settings and the message.

fs::path scoreMailSettingsFile() {
    // The override wins over the user's configuration folder. The path is worked out on each call,
    // so a change of override takes effect at the next read.
    if (!settingsOverride().empty()) return settingsOverride();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return fs::path(folder.toStdString()) / ScoreMailSettingsFolder / ScoreMailSettingsName;
}

// Passing an empty path brings the default location back.
void setScoreMailSettingsFile(const fs::path& file) { settingsOverride() = file; }

std::string scoreMailAddress() { return setting(ScoreMailRecipientKey); }
std::string scoreMailSiteTitle() { return setting(ScoreMailSiteTitleKey); }
std::string scoreMailSiteAddress() { return setting(ScoreMailSiteAddressKey); }

// Checks the shape of an address in one pass, remembering where the '@' stands. A leading '-' is
// refused because command-line programs commonly read such an argument as an option. No dot is
// required in the domain, so "a@b" passes.
bool SUB_IsPlainAddress(const std::string& address) {
    if (address.empty() || address.front() == '-') return false;
    std::size_t at = std::string::npos;
    for (std::size_t i = 0; i < address.size(); ++i) {
        // Without the unsigned type, bytes from 0x80 up would be negative where char is signed and
        // would fail the test against ' '. As written, UTF-8 letters pass while spaces and control
        // characters do not.
        const unsigned char c = static_cast<unsigned char>(address[i]);
        if (c <= ' ' || c == 0x7F) return false;
        // These characters separate, quote or escape parts of mail links, address lists or paths,
        // so one of them anywhere refuses the whole address.
        switch (c) {
            case '?': case '&': case ',': case '%': case ':': case ';': case '<': case '>':
            case '"': case '\'': case '(': case ')': case '/': case '\\':
                return false;
            case '@':
                if (at != std::string::npos) return false;
                at = i;
                break;
            default:
                break;
        }
    }
    // Needs text on both sides of the '@'. For "a@" at is 1 and the size 2, so 2 < 2 fails; "@b"
    // fails because at is 0.
    return at != std::string::npos && at > 0 && at + 1 < address.size();
}

// Joins everything into one line, with the typed text unescaped. An empty field keeps its label:
// nick "Ann" and nothing else gives " ALL Score Tables included:NICK NAME:Ann EMAIL: c1: c2: c3:".
std::string SUB_MailBody(const std::string& nick, const std::string& contact, const std::string& c1,
                         const std::string& c2, const std::string& c3) {
    std::string body = BodyOpening;
    body += "NICK NAME:" + nick + " EMAIL:" + contact;
    body += " c1:" + c1;
    body += " c2:" + c2;
    body += " c3:" + c3;
    return body;
}

std::vector<fs::path> SUB_Attachments() {
    std::vector<fs::path> files;
    // Slots count from 1 up to and including MaxMissions; entry 0 is not looked at. A mission
    // number of 0 marks a slot to pass over.
    for (int slot = 1; slot <= MaxMissions; ++slot) {
        if (MissionTable[slot].number == 0) continue;
        // The mail names them "Sk<n>.obj"; the resolver finds the table
        // however its name is written.
        const std::string path = "\\BIN\\BAZ\\Sk" + std::to_string(MissionTable[slot].scoreTable) + ".obj";
        // The error_code forms keep a file system failure from throwing. A table that does not
        // resolve to a regular file is left out and the others still go. Paths are made absolute
        // so that they do not depend on the working directory of the program that receives them.
        std::error_code ec;
        if (const auto file = gamepath::resolve(path); file && fs::is_regular_file(*file, ec))
            files.push_back(fs::absolute(*file, ec));
    }
    return files;
}

// Failure can show up at two moments: at once, when the program does not start, or later through
// the callback, when it ends without success. Both show the same box. The command must have at
// least one element, as the first is the program and the rest are its arguments.
void SUB_SendMail(const MailMessage& message) {
    const std::vector<std::string> command = composeMailCommand(message);
    const bool started = processLauncher().startWatched(
        command.front(), std::vector<std::string>(command.begin() + 1, command.end()), [](const ProgramEnd& end) {
            if (!end.succeeded) errorBox();
        });
    if (!started) errorBox();
}

// ---------------------------------------------------------------------------

TFSUBMIT::TFSUBMIT(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(ScoreMailFormName));

    for (const LabelLayout& l : Labels) {
        // The shadow has to be made first: Qt stacks later siblings on top, so in the other order
        // the navy copy would cover the yellow text.
        if (l.shadow) makeLabel(this, l.x + 1, l.y + 1, gameText(l.caption), clNavy);
        makeLabel(this, l.x, l.y, gameText(l.caption), clYellow);
    }
    // These four start empty and get their text in FormActivate. Each title or address is a pair,
    // so a caption must be set on both labels or the shadow will show different text.
    siteTitleShadow_ = makeLabel(this, SiteTitleX + 1, SiteTitleY + 1, QString(), clNavy);
    siteTitle_ = makeLabel(this, SiteTitleX, SiteTitleY, QString(), clYellow);
    siteAddressShadow_ = makeLabel(this, SiteAddressX + 1, SiteAddressY + 1, QString(), clNavy);
    siteAddress_ = makeLabel(this, SiteAddressX, SiteAddressY, QString(), clYellow);
    siteTitle_->setObjectName(QStringLiteral("lbSiteTitle"));
    siteAddress_->setObjectName(QStringLiteral("lbSiteAddress"));

    auto* hint = new Label(this, HintX, HintY, gameText(HintText));
    hint->setObjectName(QStringLiteral("lbHint"));
    CanvasFont hintFont;
    hintFont.name = Face;
    hintFont.setSize(HintPoints);
    hintFont.colour = clNavy;
    hint->setLabelFont(hintFont);
    hint->setTransparent(false);
    hint->setColour(clYellow);

    // The form is the parent of each edit, so Qt deletes them with it and the member pointers own
    // nothing.
    auto makeEdit = [this](const EditLayout& e) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(e.name));
        placeControl(edit, e.x, e.y, EditWidth, EditHeight);
        edit->setFont(makeFontPx(Face, FormPixels, true));
        return edit;
    };
    edNAME_ = makeEdit(NameEdit);
    edMAIL_ = makeEdit(MailEdit);
    for (int i = 0; i < 3; ++i) ED_[i] = makeEdit(CommentEdits[i]);

    auto makeCheck = [this](const CheckLayout& c) {
        auto* box = new QCheckBox(gameText(c.caption), this);
        box->setObjectName(QString::fromLatin1(c.name));
        placeControl(box, c.x, c.y, CheckWidth, CheckHeight);
        box->setFont(makeFontPx(Face, FormPixels, true));
        box->setChecked(c.ticked);
        // setChecked still works on a disabled box, which lets SUB_ClearForm restore the ticks.
        // Sending does not read them: SUB_Attachments goes through all mission slots whatever they
        // show.
        box->setEnabled(false);
        return box;
    };
    CB1_ = makeCheck(AllTablesCheck);
    CB2_ = makeCheck(OneTableCheck);

    CBLISTA_ = new QComboBox(this);
    CBLISTA_->setObjectName(QStringLiteral("CBLISTA"));
    placeControl(CBLISTA_, ListRect.x(), ListRect.y(), ListRect.width(), ListRect.height());
    CBLISTA_->setEnabled(false);

    auto makeButton = [this](const ButtonLayout& b) {
        auto* button = makePushButton(this, b);
        button->setFont(makeFontPx(Face, FormPixels, true));
        return button;
    };
    btSEND_ = makeButton(SendButton);
    btCANCEL_ = makeButton(ClearButton);
    btBACK_ = makeButton(BackButton);
    connect(btSEND_, &QPushButton::clicked, this, [this] { btSENDClick(); });
    connect(btCANCEL_, &QPushButton::clicked, this, [this] { btCANCELClick(); });
    connect(btBACK_, &QPushButton::clicked, this, [this] { btBACKClick(); });
}

void TFSUBMIT::onActivate() { FormActivate(); }
void TFSUBMIT::onPaint(Canvas& canvas) { FormPaint(canvas); }

// Rereads the mission names and the site settings on each activation, so changes appear without
// rebuilding the form. The list is filled before index 0 is selected, as that index is the prompt.
// The edits are not cleared, so text from an earlier visit stays.
void TFSUBMIT::FormActivate() {
    SUB_FillTableList();
    CBLISTA_->setCurrentIndex(0);
    const QString title = gameText(scoreMailSiteTitle());
    const QString address = gameText(scoreMailSiteAddress());
    siteTitle_->setCaption(title);
    siteTitleShadow_->setCaption(title);
    siteAddress_->setCaption(address);
    siteAddressShadow_->setCaption(address);
    edNAME_->setFocus();
}

void TFSUBMIT::FormPaint(Canvas& canvas) { canvas.drawPicture(0, 0, ScoreMailBackground); }

// Clearing first keeps repeated activations from adding the names again. The prompt takes index 0,
// so the first mission name is at index 1.
void TFSUBMIT::SUB_FillTableList() {
    CBLISTA_->clear();
    CBLISTA_->addItem(gameText(ScoreListPrompt));
    for (const std::string& name : SKOR_MissionNames()) CBLISTA_->addItem(gameText(name));
}

// Takes a snapshot of the edits, the settings and the table files as they are at the click. ED_[0]
// to ED_[2] become c1 to c3 in the body.
MailMessage TFSUBMIT::buildMessage() const {
    MailMessage m;
    // Only a plain address is passed on; anything else and the mail program
    // asks for the recipient.
    const std::string to = scoreMailAddress();
    if (SUB_IsPlainAddress(to)) m.to = to;
    m.subject = ScoreMailSubject;
    m.body = SUB_MailBody(text(edNAME_), text(edMAIL_), text(ED_[0]), text(ED_[1]), text(ED_[2]));
    m.attachments = SUB_Attachments();
    return m;
}

void TFSUBMIT::btSENDClick() { SUB_SendMail(buildMessage()); }

// Despite its object name, this button only empties the form; the page stays open, and btBACK is
// the one that closes it.
void TFSUBMIT::btCANCELClick() { SUB_ClearForm(); }

void TFSUBMIT::btBACKClick() { close(); }

// Puts the ticks back to the values the constructor gave them. The mission list and the site
// labels are left alone, since FormActivate fills those.
void TFSUBMIT::SUB_ClearForm() {
    edNAME_->clear();
    edMAIL_->clear();
    for (QLineEdit* e : ED_) e->clear();
    CB1_->setChecked(true);
    CB2_->setChecked(false);
}

TFSUBMIT* FSUBMIT() { return forms().as<TFSUBMIT>(ScoreMailFormName); }
