/*
 * Forwards the rules' requests to the real screen: message codes go to the general message box,
 * sound codes to FF_PlayEffect and free texts to plainBox.
 */
#include "map/screen_host.h"

#include <QMessageBox>

#include "map/effects_play.h"
#include "map/message_box.h"
#include "platform/canvas.h"

namespace {

constexpr const char* TextBoxTitle = "Velmora Korrathon";

// exec blocks until the player closes the box; the three text calls differ only in the icon.
void plainBox(QMessageBox::Icon icon, const std::string& text) {
    QMessageBox box(icon, gameText(TextBoxTitle), gameText(text), QMessageBox::Ok, GameDisplay::instance());
    box.exec();
}

}  // namespace

int ScreenHost::showMessage(int code) { return showGeneralMessage(code); }

void ScreenHost::playEffect(int code) { FF_PlayEffect(code); }

void ScreenHost::showTextBox(const std::string& text) { plainBox(QMessageBox::NoIcon, text); }

void ScreenHost::showDeveloperMessage(const std::string& text) { plainBox(QMessageBox::Information, text); }

void ScreenHost::showFileError(const std::string& text) { plainBox(QMessageBox::Warning, text); }
