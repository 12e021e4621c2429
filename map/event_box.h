// The event box F_poruka (form TF_poruka): a small modal box that the map
// and the market open as the in-game menu (Tag 100000) with Save Game, Quit
// Game and Return to Game. The answer comes back in Tag: 100001 save,
// 100002 quit, 100003 return; a click on the free area closes the box and
// leaves the Tag as it was, which the callers take as a return to the game.
// The combat offer that the combat screen opens it for is not in this build:
// such a box closes at once and the combat goes on.
#pragma once

#include <array>

#include "platform/form.h"

class Label;
class SpeedButton;

inline constexpr const char* EventBoxPicture = "\\SLI\\SCR\\POR\\porCITY.JPG";

class TF_poruka : public Form {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 356;
    static constexpr int ClientHeight = 240;
    static constexpr std::int32_t MenuTag = 100000;

    explicit TF_poruka(GameDisplay* display = nullptr);

    SpeedButton* sbtSave() const { return sbtSave_; }
    SpeedButton* sbtExitMenu() const { return sbtExitMenu_; }
    SpeedButton* sbtReturnToGame() const { return sbtReturnToGame_; }
    // LB1, LB2, LB3, LB4, lb5, LB6 as 1..6.
    Label* line(int k) const { return lines_.at(static_cast<std::size_t>(k - 1)); }
    bool menuMode() const { return Tag >= MenuTag; }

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

    std::array<Label*, 6> lines_{};
    SpeedButton* sbtSave_ = nullptr;
    SpeedButton* sbtExitMenu_ = nullptr;
    SpeedButton* sbtReturnToGame_ = nullptr;
};

// The box of the run; nullptr when it is not made.
TF_poruka* F_poruka();
