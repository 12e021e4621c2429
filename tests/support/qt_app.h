// Qt support for the platform tests, which all run in one program.
//
// testApp() makes the one QApplication of the program on first use (on the
// offscreen platform unless QT_QPA_PLATFORM names another) and returns it.
// Every test that needs Qt calls it first; nothing else may make an
// application object.
//
// The input helpers send real mouse and key events to a top-level window,
// which hands them to the widget under the point or with the focus, as the
// window system's events would be.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <QApplication>
#include <QPoint>

class QWidget;

QApplication& testApp();

// Left click at pos, in the coordinates of the top-level widget top.
void clickAt(QWidget* top, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void mousePressAt(QWidget* top, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void mouseReleaseAt(QWidget* top, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void mouseMoveTo(QWidget* top, QPoint pos);
// A key press and release, delivered to the focus widget of top's window.
void pressKey(QWidget* top, int qtKey);

// Runs the event loop until done() holds or timeoutMs passes; true when done.
bool processUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Where the tests put the pictures they grab: <build>/test-png (made on demand).
std::filesystem::path testPngFolder();
// Saves a grab of widget as <name>.png there; returns the file.
std::filesystem::path savePng(QWidget* widget, const std::string& name);
