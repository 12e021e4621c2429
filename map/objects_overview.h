// F_Baza3 (form TF_Baza3): the company objects overview, a full page that
// lists every brand object, factory and shop the company owns, city by city,
// 17 to a page: the city with its flag and base brand, the object's picture,
// type and name, its own strength, the staff of its kind in the city, and
// what it yields (branding, production or the daily profit with the shop's
// two doubling marks). Opened modally by MAP_OpenObjectsOverview; a click
// on its free area closes it. It only reads the records.
#pragma once

#include <cstdint>
#include <vector>

#include "map/tutorial_timer.h"
#include "platform/form.h"

class QPushButton;
class SpeedButton;
class Timer;

inline constexpr const char* ObjectsOverviewFormName = "F_Baza3";
inline constexpr int OverviewRowsPerPage = 17;
inline constexpr int OverviewTimerMs = 800;
inline constexpr std::int32_t OverviewTutorialPage = 40;

// The owned records the overview lists, in its order: cities 1..countryCount,
// within a city its three object slots; a slot holding 0 or a record that is
// no company object is skipped.
std::vector<std::uint8_t> BAZ3_ObjectList();
// The company objects among owned records 1..239.
int BAZ3_ObjectCount();
// The last page (from 0) for n objects.
int BAZ3_LastPage(int n);

class TF_Baza3 : public Form, public TutorialTimerScreen {
    Q_OBJECT

public:
    explicit TF_Baza3(GameDisplay* display = nullptr);

    SpeedButton* SbtBack() const { return SbtBack_; }
    SpeedButton* sbtNext() const { return sbtNext_; }
    QPushButton* btMINIMIZE() const { return btMINIMIZE_; }
    QPushButton* btClose() const { return btClose_; }
    Timer* Timer1() const { return timer_; }

    std::uint8_t overviewPage() const { return overviewPage_; }
    std::uint8_t overviewLastPage() const { return overviewLastPage_; }
    // The owned records of the rows the last paint drew, top to bottom.
    const std::vector<std::uint8_t>& shownRows() const { return shownRows_; }

    void SbtBackClick();
    void sbtNextClick();
    void Timer1Timer();
    void btMINIMIZEClick();
    // Draws the title, the header and the rows of the current page.
    void BAZ3_DrawObjectsOverview(Canvas& canvas);
    // The tutorial's page of the overview shows again at the next opening
    // in the tutorial: the training mission's start calls it.
    void startTutorialTimer() override;
    Timer* tutorialTimer() const override { return timer_; }

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClick() override;

private:
    std::uint8_t overviewPage_ = 0;
    std::uint8_t overviewLastPage_ = 0;
    std::vector<std::uint8_t> shownRows_;
    SpeedButton* SbtBack_ = nullptr;
    SpeedButton* sbtNext_ = nullptr;
    QPushButton* btMINIMIZE_ = nullptr;
    QPushButton* btClose_ = nullptr;
    Timer* timer_ = nullptr;
};
