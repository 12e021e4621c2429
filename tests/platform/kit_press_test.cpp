// A press on a form that opens a modal form is the modal form's: its
// release, and a stray release after the modal form closed, are no click on
// the form under it. A press and release with no modal form between them
// still is.
#include <memory>

#include <QTimer>

#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/form.h"
#include "tests/support/qt_app.h"

namespace {

class PressPage : public Form {
public:
    using Form::Form;
    Form* opens = nullptr;
    int clicks = 0;
    int downs = 0;

protected:
    void onMouseDown(Qt::MouseButton, int, int) override {
        ++downs;
        if (!opens) return;
        QTimer::singleShot(0, opens, [d = opens] { d->close(); });
        opens->showModal();
    }
    void onClick() override { ++clicks; }
};

class KitPress : public ::testing::Test {
protected:
    void SetUp() override {
        testApp();
        display = std::make_unique<GameDisplay>();
        page = new PressPage(Form::Kind::Page, QSize(), display.get());
        dialog = new Form(Form::Kind::Dialog, QSize(100, 60), display.get());
        dialog->place(600, 500);
        page->show();
        ASSERT_TRUE(processUntil([this] { return page->isActive(); }));
    }
    void TearDown() override { display.reset(); }

    std::unique_ptr<GameDisplay> display;
    PressPage* page = nullptr;
    Form* dialog = nullptr;
};

TEST_F(KitPress, APressThatOpenedAModalFormGivesNoClick) {
    page->opens = dialog;
    const QPoint at(100, 100);
    mousePressAt(display.get(), at);
    EXPECT_EQ(page->downs, 1);
    EXPECT_FALSE(dialog->isShown());
    mouseReleaseAt(display.get(), at);
    EXPECT_EQ(page->clicks, 0);
    // A second release with no press of its own.
    mouseReleaseAt(display.get(), at);
    EXPECT_EQ(page->clicks, 0);
}

TEST_F(KitPress, APlainPressAndReleaseIsStillAClick) {
    clickAt(display.get(), QPoint(100, 100));
    EXPECT_EQ(page->clicks, 1);
    // After a modal form came and went, the next whole click counts again.
    page->opens = dialog;
    clickAt(display.get(), QPoint(100, 100));
    EXPECT_EQ(page->clicks, 1);
    page->opens = nullptr;
    clickAt(display.get(), QPoint(120, 100));
    EXPECT_EQ(page->clicks, 2);
}

}  // namespace
