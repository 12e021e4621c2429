/*
 * Creates the test process's one QApplication on demand and feeds it mouse and key input. Events
 * go to the native window handle and not straight to the target widget, so Qt itself chooses the
 * receiver. They are sent and not queued, so their handlers have run when a helper returns;
 * processUntil serves for work that needs the event loop.
 */
#include "tests/support/qt_app.h"

#include <functional>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Stays null when testApp() found an existing application, which is then not ours to delete.
QApplication* made = nullptr;

// The application goes when the tests are over, inside main(): left to the
// exit handlers it would outlive parts of Qt it still needs.
class QtAppEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        delete made;
        made = nullptr;
    }
};

const bool environmentAdded = (::testing::AddGlobalTestEnvironment(new QtAppEnvironment), true);

}  // namespace

QApplication& testApp() {
    (void)environmentAdded;
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    // Must come before the constructor, which reads the variable to choose its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    made = new QApplication(argc, argv);
    return *made;
}

namespace {

void sendMouse(QWidget* top, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QWidget* window = top->window();
    window->winId();  // makes the native window the events go through
    // Positions are mapped to the enclosing window, so top may also be a child widget.
    const QPoint local = top->mapTo(window, pos);
    const QPointF global = window->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), QPointF(local), global, button, buttons, Qt::NoModifier);
    QGuiApplication::sendEvent(window->windowHandle(), &event);
}

}  // namespace

void mousePressAt(QWidget* top, QPoint pos, Qt::MouseButton button) {
    sendMouse(top, QEvent::MouseButtonPress, pos, button, button);
}

void mouseReleaseAt(QWidget* top, QPoint pos, Qt::MouseButton button) {
    // The last argument is the state after the event: the button is no longer held.
    sendMouse(top, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

void mouseMoveTo(QWidget* top, QPoint pos) { sendMouse(top, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton); }

void clickAt(QWidget* top, QPoint pos, Qt::MouseButton button) {
    mouseMoveTo(top, pos);
    mousePressAt(top, pos, button);
    mouseReleaseAt(top, pos, button);
}

void pressKey(QWidget* top, int qtKey) {
    QWidget* window = top->window();
    window->winId();
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QGuiApplication::sendEvent(window->windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QGuiApplication::sendEvent(window->windowHandle(), &release);
}

// done() is tested before the clock, so a condition that already holds succeeds even with a
// timeout of 0. The time is checked only between rounds, so a slow handler can overrun it.
bool processUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

std::filesystem::path testPngFolder() {
    const std::filesystem::path folder = std::filesystem::path(VK_GAME_ROOT).parent_path() / "test-png";
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path savePng(QWidget* widget, const std::string& name) {
    const std::filesystem::path file = testPngFolder() / (name + ".png");
    widget->grab().save(QString::fromStdString(file.string()));
    return file;
}
