#include "shell/shell_host.h"

#include <filesystem>

#include <QByteArray>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QStringList>
#include <QTreeView>

#include "platform/canvas.h"
#include "platform/display.h"
#include "shell/briefing.h"
#include "platform/form_registry.h"
#include "shell/outcome_screen.h"

namespace fs = std::filesystem;

namespace {

// The columns of Qt's file list.
constexpr int NameColumn = 0;
constexpr int SizeColumn = 1;
constexpr int TypeColumn = 2;
constexpr int DateColumn = 3;

}  // namespace

bool ShellHost::askLoadFileName(const std::string& initialFolder, std::string& chosenName) {
    QFileDialog dialog(GameDisplay::instance(), gameText(LoadDialogTitle), QString::fromStdString(initialFolder),
                       gameText(LoadDialogFilter));
    dialog.setObjectName(QString::fromLatin1(LoadDialogName));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The same dialog on every desktop, and one the tests can drive.
    dialog.setOption(QFileDialog::DontUseNativeDialog);

    QTreeView* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QHeaderView* header = list ? list->header() : nullptr;
    QListView* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    // Qt keeps the columns and the view of its dialog for every program of
    // the user: what the player chose there is put back before it is kept.
    const QFileDialog::ViewMode sharedMode = dialog.viewMode();
    const QByteArray sharedColumns = header ? header->saveState() : QByteArray();

    // A saved game is known by its name and when it was saved: its size
    // tells the player nothing, and the desktop's file types take ".sav"
    // for another program's data.
    dialog.setViewMode(QFileDialog::Detail);
    if (header) {
        header->setSectionHidden(SizeColumn, true);
        header->setSectionHidden(TypeColumn, true);
        header->setSectionHidden(NameColumn, false);
        header->setSectionHidden(DateColumn, false);
        header->setStretchLastSection(false);
        header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
        header->setSectionResizeMode(DateColumn, QHeaderView::ResizeToContents);
    }
    // The places beside the list are shown whole.
    if (places)
        places->setMinimumWidth(static_cast<QAbstractItemView*>(places)->sizeHintForColumn(0) +
                                2 * places->frameWidth());

    const int result = GameDisplay::execDialog(dialog);
    const QStringList files = dialog.selectedFiles();
    if (header) header->restoreState(sharedColumns);
    dialog.setViewMode(sharedMode);
    if (result != QDialog::Accepted || files.isEmpty()) return false;

    std::error_code ec;
    const fs::path file = fs::weakly_canonical(fs::path(files.first().toStdString()), ec);
    const fs::path folder = fs::weakly_canonical(fs::path(initialFolder), ec);
    const fs::path relative = file.lexically_relative(folder);
    if (relative.empty()) return false;
    chosenName = relative.generic_string();
    return true;
}

void ShellHost::showOutcome(int tag) {
    if (Form* outcome = forms().find(OutcomeFormName)) {
        outcome->Tag = tag;
        outcome->showModal();
    }
}

void ShellHost::showBriefing() { SHELL_ShowBriefing(); }
