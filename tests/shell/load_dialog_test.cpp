// The look of the main menu's open dialog: saved games by name and date, in
// the SAVE folder, and Qt's dialog left as the player's other programs have it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "shell/main_menu.h"
#include "shell/shell_host.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_app.h"

namespace fs = std::filesystem;

namespace {

constexpr int NameColumn = 0;
constexpr int SizeColumn = 1;
constexpr int TypeColumn = 2;
constexpr int DateColumn = 3;

struct DialogLook {
    QFileDialog::ViewMode mode = QFileDialog::List;
    std::vector<int> hidden;  // the hidden columns of the detail list
};

DialogLook lookOf(QFileDialog& dialog) {
    DialogLook look;
    look.mode = dialog.viewMode();
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list) return look;
    for (int c = 0; c < list->header()->count(); ++c)
        if (list->header()->isSectionHidden(c)) look.hidden.push_back(c);
    return look;
}

// Qt's dialog as any program of the player's opens it, with what Qt kept
// of the last one.
DialogLook plainDialogLook() {
    QFileDialog plain;
    plain.setOption(QFileDialog::DontUseNativeDialog);
    return lookOf(plain);
}

class LoadDialogTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        saveFolder = fs::weakly_canonical(gameRoot() / "SAVE");
        savePath = saveFolder / ("a-week-in-lisbon-" + std::to_string(::getpid()) + ".sav");
        // A saved game's size, so that a size column would have a long entry.
        std::ofstream(savePath, std::ios::binary) << std::string(141500, '\0');
        otherPath = saveFolder / ("notes-" + std::to_string(::getpid()) + ".txt");
        std::ofstream(otherPath) << "not a saved game";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove(savePath, ec);
        fs::remove(otherPath, ec);
        ShellTest::TearDown();
    }

    fs::path saveFolder;
    fs::path savePath;
    fs::path otherPath;
};

}  // namespace

TEST_F(LoadDialogTest, ListsSavedGamesByNameAndDateInTheSaveFolder) {
    showMenu();
    const DialogLook before = plainDialogLook();

    bool seen = false;
    watcher.onFileDialog = [&](QFileDialog& dialog) {
        seen = true;
        EXPECT_EQ(dialog.objectName().toStdString(), LoadDialogName);
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(fs::weakly_canonical(dialog.directory().absolutePath().toStdString()), saveFolder);
        EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("Saved games (*.sav)")});
        EXPECT_EQ(dialog.viewMode(), QFileDialog::Detail);

        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        QHeaderView* header = list->header();
        EXPECT_FALSE(header->isSectionHidden(NameColumn));
        EXPECT_FALSE(header->isSectionHidden(DateColumn));
        EXPECT_TRUE(header->isSectionHidden(SizeColumn));
        EXPECT_TRUE(header->isSectionHidden(TypeColumn));

        // The list holds the saved game, not the other file, once it is read.
        const QString saveName = QString::fromStdString(savePath.filename().string());
        const QString otherName = QString::fromStdString(otherPath.filename().string());
        QModelIndex row;
        auto shownNames = [&] {
            QStringList names;
            const QModelIndex top = list->rootIndex();
            for (int r = 0; r < list->model()->rowCount(top); ++r) {
                if (list->isRowHidden(r, top)) continue;
                const QModelIndex i = list->model()->index(r, NameColumn, top);
                names << i.data().toString();
                if (i.data().toString() == saveName) row = i;
            }
            return names;
        };
        ASSERT_TRUE(processUntil([&] { return shownNames().contains(saveName); }));
        EXPECT_FALSE(shownNames().contains(otherName));

        // Neither the name nor the date is cut.
        const QModelIndex date = row.siblingAtColumn(DateColumn);
        EXPECT_FALSE(date.data().toString().isEmpty());
        const QFontMetrics fm(list->font());
        const int dateWidth = fm.horizontalAdvance(date.data().toString());
        // The columns take their widths once the list is laid out.
        EXPECT_TRUE(processUntil([&] { return header->sectionSize(DateColumn) >= dateWidth; }, 2000))
            << header->sectionSize(DateColumn) << " < " << dateWidth;
        EXPECT_GE(header->sectionSize(NameColumn), fm.horizontalAdvance(saveName));
        auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(places, nullptr);
        for (int r = 0; r < places->model()->rowCount(); ++r) {
            const QModelIndex place = places->model()->index(r, 0);
            const int needed = places->visualRect(place).left() + places->sizeHintForIndex(place).width();
            EXPECT_GE(places->viewport()->width(), needed) << place.data().toString().toStdString();
        }
        savePng(&dialog, "load_dialog");
        dialog.reject();
    };
    clickWidget(F_MENI()->sbtLOAD());
    EXPECT_TRUE(seen);

    const DialogLook after = plainDialogLook();
    EXPECT_EQ(after.mode, before.mode);
    EXPECT_EQ(after.hidden, before.hidden);
}
