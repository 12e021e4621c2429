// The forms' back buffers are made at their first use: every screen is made
// at start-up, most are shown much later or never, and a full-size buffer
// costs start-up the time to fill two megabytes.
#include <fstream>
#include <memory>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/form.h"
#include "tests/support/qt_app.h"

namespace {

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class FormBuffer : public ::testing::Test {
protected:
    void SetUp() override {
        testApp();
        display = std::make_unique<GameDisplay>();
    }
    void TearDown() override { display.reset(); }
    std::unique_ptr<GameDisplay> display;
};

TEST_F(FormBuffer, FormsNeverUsedTakeNoBufferMemory) {
    constexpr int Pages = 20;  // a full-size buffer each: 800 x 600 x 4 bytes
    std::vector<std::unique_ptr<Form>> forms;
    const long before = residentKilobytes();
    for (int i = 0; i < Pages; ++i) forms.push_back(std::make_unique<Form>(Form::Kind::Page, QSize(800, 600), display.get()));
    const long grown = residentKilobytes() - before;
    EXPECT_LT(grown, Pages * 1875 / 4) << "kB for " << Pages << " unused pages";
    // Used, each has its buffer at the display's size, in the form's colour.
    for (auto& f : forms) {
        ASSERT_EQ(f->backBuffer().size(), QSize(800, 600));
        EXPECT_EQ(f->backBuffer().pixel(799, 599), toQRgb(f->formColour()));
    }
}

TEST_F(FormBuffer, ABufferMadeLateHasTheSizeAndColourSetBeforeIt) {
    Form dialog(Form::Kind::Dialog, QSize(200, 100), display.get());
    dialog.setFormColour(clNavy);
    dialog.setClientSize(300, 150);
    ASSERT_EQ(dialog.backBuffer().size(), QSize(300, 150));
    EXPECT_EQ(dialog.backBuffer().pixel(0, 0), toQRgb(clNavy));
    EXPECT_EQ(dialog.backBuffer().pixel(299, 149), toQRgb(clNavy));
    EXPECT_EQ(dialog.size(), QSize(300, 150));

    // Drawn on before it is first shown: the first paint fills it afresh.
    Form page(Form::Kind::Page, QSize(800, 600), display.get());
    page.canvas().setPixel(5, 5, clRed);
    EXPECT_EQ(page.backBuffer().pixel(5, 5), toQRgb(clRed));
    page.show();
    page.repaintNow();
    EXPECT_EQ(page.backBuffer().pixel(5, 5), toQRgb(page.formColour()));
    page.hide();
}

}  // namespace
