// What the tests of the station, escort and developer screens share: the
// market's fixture with those screens on its display, shown and painted as
// the game shows them, and the developer build that lets their buttons show.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "map/developer_screens.h"
#include "map/escort_screen.h"
#include "map/station_screen.h"
#include "platform/form_registry.h"
#include "tests/map/market_support.h"
#include "tests/support/qt_app.h"

namespace devfixture {

using namespace marketfixture;

class DevScreensTest : public MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        GameSettings.releaseBuild = 0;
        escort = add<TF_pratnja>(EscortScreenName);
        station = add<TF_BAZA>(StationScreenName);
        hq = add<TF_HQ>(HqScreenName);
        all = add<TF_ALL>(AllItemsScreenName);
        dollar = add<TF_DOLAR>(DollarPopupName);
        news = add<TF_NEWS>(NewsScreenName);
        spy = add<TF_SPY>(SpyScreenName);
        servis = add<TF2_SERVIS>(ServiceScreenName);
        notice = add<TF_POR_ost>(NoticeFormName);
    }
    void TearDown() override {
        GameSettings.releaseBuild = 1;
        MarketTest::TearDown();
    }

    template <typename T>
    T* add(const char* name) {
        auto* form = new T(display.get());
        forms().add(name, form);
        return form;
    }

    // Shown modelessly as the active form, and painted.
    void showForm(Form* form) {
        form->show();
        ASSERT_TRUE(processUntil([form] { return form->isActive(); })) << form->objectName().toStdString();
        form->invalidate();
        display->processPendingPaints();
    }
    // A click at a point of the display, then the paints it asked for.
    void clickPoint(QPoint at) {
        clickAt(display.get(), at);
        display->processPendingPaints();
    }
    std::string png(const std::string& name) {
        display->processPendingPaints();
        return savePng(display.get(), "devscreens_" + name).string();
    }

    TF_pratnja* escort = nullptr;
    TF_BAZA* station = nullptr;
    TF_HQ* hq = nullptr;
    TF_ALL* all = nullptr;
    TF_DOLAR* dollar = nullptr;
    TF_NEWS* news = nullptr;
    TF_SPY* spy = nullptr;
    TF2_SERVIS* servis = nullptr;
    TF_POR_ost* notice = nullptr;
};

}  // namespace devfixture
