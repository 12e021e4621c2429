/*
 * Runs the load dialog and turns the chosen file into a name relative to the given folder; on
 * false, chosenName is left as it was.
 */
#include "shell/shell_host.h"

#include <filesystem>

#include <QFileDialog>
#include <QStringList>

#include "platform/canvas.h"
#include "platform/display.h"

namespace fs = std::filesystem;

bool ShellHost::askLoadFileName(const std::string& initialFolder, std::string& chosenName) {
    QFileDialog dialog(GameDisplay::instance(), gameText(LoadDialogTitle), QString::fromStdString(initialFolder),
                       gameText(LoadDialogFilter));
    dialog.setObjectName(QString::fromLatin1(LoadDialogName));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The same dialog on every desktop, and one the tests can drive.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return false;

    std::error_code ec;
    // Both paths are made canonical first, so that links and dots in either do not spoil the
    // comparison: folder /g/sav and file /g/sav/a/b.sav give a/b.sav.
    const fs::path file = fs::weakly_canonical(fs::path(files.first().toStdString()), ec);
    const fs::path folder = fs::weakly_canonical(fs::path(initialFolder), ec);
    const fs::path relative = file.lexically_relative(folder);
    // Empty when the two paths lie under different roots, such as two drives.
    if (relative.empty()) return false;
    chosenName = relative.generic_string();
    return true;
}
