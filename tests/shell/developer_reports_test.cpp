// The developer lines a shell page raises after its paint.
#include <memory>
#include <string>
#include <vector>

#include <QObject>

#include <gtest/gtest.h>

#include "shell/developer_reports.h"
#include "tests/support/qt_app.h"
#include "tests/support/recording_hosts.h"
#include "world/records.h"
#include "world/uihost.h"

namespace {

// Checks when developer lines reach the message host and which repeats are held back. Each test
// hands lines to a DeveloperReports, lets the event loop run through settle, then compares all
// that the recording host has gathered since the test began. The fixture switches the global
// settings to a developer build and puts the old value back afterwards.
class DeveloperReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApp();
        savedRelease_ = GameSettings.releaseBuild;
        GameSettings.releaseBuild = 0;
        setMessageHost(&host);
    }
    void TearDown() override {
        // The host is a member of the fixture and dies with it, so the global pointer to it is
        // cleared first.
        setMessageHost(nullptr);
        GameSettings.releaseBuild = savedRelease_;
    }
    // Lets every queued call run.
    static void settle() { processUntil([] { return false; }, 30); }

    RecordingMessageHost host;
    QObject page;

private:
    decltype(GameSettings.releaseBuild) savedRelease_{};
};

using Lines = std::vector<std::string>;

TEST_F(DeveloperReportsTest, LinesWaitForTheEventLoopAndComeInOrderEachOnce) {
    DeveloperReports reports(&page);
    reports.reportLater("first");
    reports.reportLater("second");
    reports.reportLater("first");
    EXPECT_TRUE(host.developerLines.empty());  // not from inside the paint
    // The condition in settle never holds, so events run for its whole time limit and an unwanted
    // extra line has time to show up.
    settle();
    EXPECT_EQ(host.developerLines, (Lines{"first", "second"}));

    // The next paint finds them again: still once per showing.
    reports.reportLater("second");
    reports.reportLater("third");
    settle();
    EXPECT_EQ(host.developerLines, (Lines{"first", "second", "third"}));
}

TEST_F(DeveloperReportsTest, ANewShowingRaisesALineAgain) {
    DeveloperReports reports(&page);
    reports.reportLater("line");
    settle();
    // Without this the second "line" would be held back as a repeat.
    reports.forget();
    reports.reportLater("line");
    settle();
    EXPECT_EQ(host.developerLines, (Lines{"line", "line"}));
}

TEST_F(DeveloperReportsTest, AReleaseBuildRaisesNothing) {
    GameSettings.releaseBuild = 1;
    DeveloperReports reports(&page);
    reports.reportLater("line");
    settle();
    EXPECT_TRUE(host.developerLines.empty());
    // Nor did it take note of the line for a later developer showing.
    GameSettings.releaseBuild = 0;
    // Had the release build remembered "line", this call would count as a repeat and the list
    // would stay empty.
    reports.reportLater("line");
    settle();
    EXPECT_EQ(host.developerLines, (Lines{"line"}));
}

TEST_F(DeveloperReportsTest, LinesOfAPageThatWentAreDropped) {
    auto owner = std::make_unique<QObject>();
    auto reports = std::make_unique<DeveloperReports>(owner.get());
    reports->reportLater("line");
    // Both objects go before the event loop has run, so the call is still queued when its page
    // disappears.
    reports.reset();
    owner.reset();
    settle();
    EXPECT_TRUE(host.developerLines.empty());
}

}  // namespace
