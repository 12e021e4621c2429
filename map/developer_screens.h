// The developer screens, opened only by developer buttons of the world map
// and the market (hidden in a release build), and a notice form the game
// never shows:
//   F_HQ      (TF_HQ)       city statistics and a hidden grid of the
//                           player's units in eleven boxes;
//   F_ALL     (TF_ALL)      the catalogue by type, with pictures;
//   F_DOLAR   (TF_DOLAR)    an empty popup that closes on a click or after
//                           seven seconds;
//   F_NEWS    (TF_NEWS)     the competitor groups' daily moves;
//   F_SPY     (TF_SPY)      subtype prices by star level, then F2_SERVIS;
//   F2_SERVIS (TF2_SERVIS)  catalogue and market lists;
//   F_POR_ost (TF_POR_ost)  an out-of-business notice.
// The modal ones each have a "Close" button, which Escape clicks: our forms
// have no window frame to close them by. What they list is built in
// world/developer_lists.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/form.h"
#include "world/developer_lists.h"

class Label;
class QListWidget;
class QPushButton;
class Timer;

inline constexpr const char* HqScreenName = "F_HQ";
inline constexpr const char* AllItemsScreenName = "F_ALL";
inline constexpr const char* DollarPopupName = "F_DOLAR";
inline constexpr const char* NewsScreenName = "F_NEWS";
inline constexpr const char* SpyScreenName = "F_SPY";
inline constexpr const char* ServiceScreenName = "F2_SERVIS";
inline constexpr const char* NoticeFormName = "F_POR_ost";
inline constexpr const char* DeveloperCloseCaption = "Close";
inline constexpr int DollarTimerMs = 7000;
// A developer screen shown modally, as its button does (nothing when the
// build lacks it).
void DEV_ShowModal(const char* name);

// F_HQ's modes.
inline constexpr std::int32_t HqTagStats = 1;
inline constexpr std::int32_t HqTagPicture = 2;

// ---------------------------------------------------------------------------
class TF_HQ : public Form {
    Q_OBJECT

public:
    explicit TF_HQ(GameDisplay* display = nullptr);

    QPushButton* btClose() const { return btClose_; }
    QPushButton* BTobrisisve() const { return BTobrisisve_; }
    QPushButton* btNOVITENDER() const { return btNOVITENDER_; }
    QListWidget* lbTENDER() const { return lbTENDER_; }
    const HqBoxes& boxes() const { return boxes_; }

    void HQ_DrawWorldStats(Canvas& canvas);
    // A press on a box cell: the developer line, and the cards of its unit.
    void pressCell(int x, int y);

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onMouseDown(Qt::MouseButton button, int x, int y) override;

private:
    HqBoxes boxes_{};
    QPushButton* btClose_ = nullptr;
    QPushButton* BTobrisisve_ = nullptr;
    QPushButton* btNOVITENDER_ = nullptr;
    QListWidget* lbTENDER_ = nullptr;
};

// ---------------------------------------------------------------------------
class TF_ALL : public Form {
    Q_OBJECT

public:
    explicit TF_ALL(GameDisplay* display = nullptr);

    QPushButton* btClose() const { return btClose_; }
    // The type buttons 1..8: btConvert, btFASHION, btAir, btMarketing,
    // btBusiness, btObjmarket, btOBJprod, btSALES.
    QPushButton* typeButton(int type) const;
    QPushButton* Button1() const { return Button1_; }
    std::uint8_t selectedType() const { return type_; }
    std::uint8_t selectedSubtype() const { return subtype_; }
    // The entries the last paint drew.
    const std::vector<SviEntry>& shownEntries() const { return shown_; }

    void chooseType(int type);
    void SVI_DrawCatalogueList(Canvas& canvas);

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;

private:
    std::uint8_t type_ = 5;
    std::uint8_t subtype_ = 2;
    std::vector<SviEntry> shown_;
    std::vector<QPushButton*> typeButtons_;
    QPushButton* Button1_ = nullptr;
    QPushButton* btClose_ = nullptr;
};

// ---------------------------------------------------------------------------
class TF_DOLAR : public Form {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 450;
    static constexpr int ClientHeight = 155;

    explicit TF_DOLAR(GameDisplay* display = nullptr);
    Timer* Timer1() const { return timer_; }
    void Timer1Timer();

protected:
    void onShow() override;
    void onClick() override { close(); }

private:
    Timer* timer_ = nullptr;
};

// ---------------------------------------------------------------------------
class TF_NEWS : public Form {
    Q_OBJECT

public:
    explicit TF_NEWS(GameDisplay* display = nullptr);

    QListWidget* LB1() const { return LB1_; }
    QListWidget* LB2() const { return LB2_; }
    QPushButton* btClose() const { return btClose_; }
    void addNewsLine(const std::string& line);

private:
    QListWidget* LB1_ = nullptr;
    QListWidget* LB2_ = nullptr;
    QPushButton* btClose_ = nullptr;
};

// ---------------------------------------------------------------------------
class TF_SPY : public Form {
    Q_OBJECT

public:
    explicit TF_SPY(GameDisplay* display = nullptr);

    QListWidget* LB1() const { return LB1_; }
    QPushButton* btClose() const { return btClose_; }

    void SPY_FillGroupList();
    // Even rows blue on silver with the flag of the row number, odd rows
    // black on white.
    void LB1DrawItem(int row);

protected:
    void onActivate() override;

private:
    QListWidget* LB1_ = nullptr;
    QPushButton* btClose_ = nullptr;
};

// Called by the market at several points; does nothing.
void SPY_EmptyHook(std::uint8_t code);

// ---------------------------------------------------------------------------
class TF2_SERVIS : public Form {
    Q_OBJECT

public:
    explicit TF2_SERVIS(GameDisplay* display = nullptr);

    QListWidget* lb2() const { return lb2_; }
    QListWidget* lb3() const { return lb3_; }
    QListWidget* LB5() const { return LB5_; }
    QPushButton* btClose() const { return btClose_; }
    // A line of the market's list building.
    void addServiceLine(const std::string& line);

protected:
    void onActivate() override;

private:
    QListWidget* lb2_ = nullptr;
    QListWidget* lb3_ = nullptr;
    QListWidget* LB5_ = nullptr;
    QPushButton* btClose_ = nullptr;
};

// ---------------------------------------------------------------------------
class TF_POR_ost : public Form {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 400;
    static constexpr int ClientHeight = 140;

    explicit TF_POR_ost(GameDisplay* display = nullptr);
    Label* Label2() const { return Label2_; }
    Label* Label3() const { return Label3_; }

protected:
    void onShow() override;
    void onPaint(Canvas& canvas) override;
    void onClick() override { close(); }

private:
    Label* Label2_ = nullptr;
    Label* Label3_ = nullptr;
};
