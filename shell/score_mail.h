// FSUBMIT (form TFSUBMIT): the score mail. The player types a nick-name, an
// optional contact address and three comment lines; SEND hands one message
// with every mission's score table attached to the desktop's mail program
// (xdg-email, an argument vector), where the player confirms it. BACK
// returns to the score tables.
//
// The recipient and the web site the page names are settings of the INI
// file ScoreMailSettingsName in the user's configuration folder, all empty
// as the game ships: then the mail program asks for the recipient.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/process.h"

class Label;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

inline constexpr const char* ScoreMailFormName = "FSUBMIT";
inline constexpr const char* ScoreMailBackground = "\\SLI\\SCR\\full\\grad3.JPG";
inline constexpr const char* ScoreMailSubject = "VK Score Submission";
inline constexpr const char* ScoreMailFailure = "Error while trying to send email";
inline constexpr const char* ScoreMailFailureCaption = "Error";

// The settings file: <configuration folder>/velmora-korrathon/score-mail.ini
// with the keys below.
inline constexpr const char* ScoreMailSettingsFolder = "velmora-korrathon";
inline constexpr const char* ScoreMailSettingsName = "score-mail.ini";
inline constexpr const char* ScoreMailRecipientKey = "mail/recipient";
inline constexpr const char* ScoreMailSiteTitleKey = "site/title";
inline constexpr const char* ScoreMailSiteAddressKey = "site/address";

std::filesystem::path scoreMailSettingsFile();
// Tests read the settings from a file of their own; empty returns to the
// user's.
void setScoreMailSettingsFile(const std::filesystem::path& file);

// The recipient setting as it stands in the file.
std::string scoreMailAddress();
std::string scoreMailSiteTitle();
std::string scoreMailSiteAddress();

// A plain address: one "@" with text on both sides, and none of blanks,
// control characters, "?", "&", ",", "%", ":" (a scheme), ";", "<", ">",
// quotes, "(", ")", "/", "\" nor a leading "-". The mail program takes
// anything else as a link (which can attach any file) or an option.
bool SUB_IsPlainAddress(const std::string& address);

// The body: " ALL Score Tables included:NICK NAME:" + nick + " EMAIL:" +
// contact + " c1:" + c1 + " c2:" + c2 + " c3:" + c3, on one line.
std::string SUB_MailBody(const std::string& nick, const std::string& contact, const std::string& c1,
                         const std::string& c2, const std::string& c3);
// The score tables of the used mission slots in slot order that exist.
std::vector<std::filesystem::path> SUB_Attachments();

// Hands the message to the mail program and watches how it ends without
// waiting: when it does not start, or ends with a status other than 0 (no
// mail program, a failure, a missing attachment), the error box.
void SUB_SendMail(const MailMessage& message);

class TFSUBMIT : public Form {
    Q_OBJECT

public:
    explicit TFSUBMIT(GameDisplay* display = nullptr);

    QLineEdit* edNAME() const { return edNAME_; }
    QLineEdit* edMAIL() const { return edMAIL_; }
    QLineEdit* ED1() const { return ED_[0]; }
    QLineEdit* ED2() const { return ED_[1]; }
    QLineEdit* ED3() const { return ED_[2]; }
    QCheckBox* CB1() const { return CB1_; }
    QCheckBox* CB2() const { return CB2_; }
    QComboBox* CBLISTA() const { return CBLISTA_; }
    QPushButton* btSEND() const { return btSEND_; }
    QPushButton* btCANCEL() const { return btCANCEL_; }
    QPushButton* btBACK() const { return btBACK_; }
    Label* siteTitle() const { return siteTitle_; }
    Label* siteAddress() const { return siteAddress_; }

    void btSENDClick();
    void btCANCELClick();
    void btBACKClick();
    void SUB_FillTableList();
    void SUB_ClearForm();

    // The message SEND builds from the form and the settings.
    MailMessage buildMessage() const;

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;

private:
    void FormActivate();
    void FormPaint(Canvas& canvas);

    QLineEdit* edNAME_ = nullptr;
    QLineEdit* edMAIL_ = nullptr;
    QLineEdit* ED_[3] = {};
    QCheckBox* CB1_ = nullptr;
    QCheckBox* CB2_ = nullptr;
    QComboBox* CBLISTA_ = nullptr;
    QPushButton* btSEND_ = nullptr;
    QPushButton* btCANCEL_ = nullptr;
    QPushButton* btBACK_ = nullptr;
    Label* siteTitle_ = nullptr;
    Label* siteAddress_ = nullptr;
    Label* siteTitleShadow_ = nullptr;
    Label* siteAddressShadow_ = nullptr;
};

TFSUBMIT* FSUBMIT();
