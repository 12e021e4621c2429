// The event box F_poruka (form TF_poruka): a small modal box that the map
// and the market open as the in-game menu (Tag 100000) with Save Game, Quit
// Game and Return to Game. The answer comes back in Tag: 100001 save,
// 100002 quit, 100003 return; a click on the free area closes the box and
// leaves the Tag as it was, which the callers take as a return to the game.
//
// The combat screen opens it with Tag 1 as the combat offer: six lines that
// explain the contest (built from CombatRecord, map/rules/event_texts.h) and
// the choice to fight (bt1; Tag stays 1), to decline (bt2; the declined
// outcome is applied once, then the result is shown or the box closes with
// Tag 100) or, when the player must defend, OK (BT3; Tag 1). The mode is
// taken from the Tag when the box is activated, once per showing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "map/combat_offer.h"
#include "map/rules/event_texts.h"
#include "platform/form.h"

class Label;
class QPushButton;
class SpeedButton;

inline constexpr const char* EventBoxPicture = "\\SLI\\SCR\\POR\\porCITY.JPG";

class TF_poruka : public Form, public CombatOfferBox {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 356;
    static constexpr int ClientHeight = 240;
    static constexpr std::int32_t MenuTag = 100000;
    static constexpr std::int32_t OfferTag = 1;
    static constexpr std::int32_t OfferOverTag = 100;

    explicit TF_poruka(GameDisplay* display = nullptr);

    SpeedButton* sbtSave() const { return sbtSave_; }
    SpeedButton* sbtExitMenu() const { return sbtExitMenu_; }
    SpeedButton* sbtReturnToGame() const { return sbtReturnToGame_; }
    // LB1, LB2, LB3, LB4, lb5, LB6 as 1..6.
    Label* line(int k) const { return lines_.at(static_cast<std::size_t>(k - 1)); }
    // The mode of this showing, taken from the Tag at activation.
    bool menuMode() const { return menuMode_; }

    // The combat offer.
    QPushButton* bt1() const { return bt1_; }
    QPushButton* bt2() const { return bt2_; }
    QPushButton* BT3() const { return BT3_; }
    const EventTexts& eventTexts() const { return texts_; }
    std::uint8_t eventStage() const { return eventStage_; }
    std::uint8_t eventResultShown() const { return eventResultShown_; }
    std::uint8_t eventOutcomeApplied() const { return eventOutcomeApplied_; }
    void bt1Click();
    void bt2Click();
    void BT3Click();

    // CombatOfferBox.
    void clearOfferOutcome() override { eventOutcomeApplied_ = 0; }
    void setDeployControlsHandler(std::function<void(bool show)> handler) override {
        deployControls_ = std::move(handler);
    }

    // The Yes/No question before a fight without units to deploy; true for
    // Yes. Qt's own box by default; tests answer it here.
    std::function<bool(const std::string& text)> askFight;

    void sbtSaveClick();
    void sbtExitMenuClick();
    void sbtReturnToGameClick();

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClick() override;

private:
    void FormActivate();
    void POR_CloseMessageOnClick();
    void POR_FillMessageControls();
    void POR_SetMessageTextColour();
    void POR_DrawMessageBackground(Canvas& canvas, std::uint8_t kind);
    void POR_StartEventFight(bool fromPaint = false);
    void POR_ShowEventResult(bool fromPaint = false);
    void showBlock(int block, const char* fourthLine);
    void COMB_ShowDeployControls(bool show);
    std::string cityName() const;

    bool menuMode_ = false;
    EventTexts texts_;
    std::uint8_t eventStage_ = 0;
    std::uint8_t eventResultShown_ = 0;
    std::uint8_t eventDeployAsked_ = 0;
    std::uint8_t eventOutcomeApplied_ = 0;
    std::function<void(bool)> deployControls_;
    QPushButton* bt1_ = nullptr;
    QPushButton* bt2_ = nullptr;
    QPushButton* BT3_ = nullptr;

    std::array<Label*, 6> lines_{};
    SpeedButton* sbtSave_ = nullptr;
    SpeedButton* sbtExitMenu_ = nullptr;
    SpeedButton* sbtReturnToGame_ = nullptr;
};

// The box of the run; nullptr when it is not made.
TF_poruka* F_poruka();
