// F_kupisebi (form TF_kupisebi): the buy confirmation dialog. The caller
// writes the catalogue index of the unit selected in the market grid into
// Tag and shows it modally; Buy adds the unit to the player's units in the
// jet and leaves its owned record in Tag, Cancel or a click on the free area
// leaves 0. It checks and pays nothing: the market's own buttons apply the
// buying rules, and no command of the game opens this dialog.
#pragma once

#include "platform/form.h"

class Label;
class QPushButton;

inline constexpr const char* BuyConfirmFormName = "F_kupisebi";

class TF_kupisebi : public Form {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 292;
    static constexpr int ClientHeight = 237;

    explicit TF_kupisebi(GameDisplay* display = nullptr);

    Label* lb01() const { return lb01_; }
    Label* LB02() const { return LB02_; }
    Label* LB03() const { return LB03_; }
    Label* Label1() const { return Label1_; }
    QPushButton* btKUPI() const { return btKUPI_; }
    QPushButton* btCancel() const { return btCancel_; }

    void btKUPIClick();
    void btCancelClick();
    void KS_DrawBuyUnitInfo(Canvas& canvas);

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClick() override;

private:
    int item_ = 0;
    Label* lb01_ = nullptr;
    Label* LB02_ = nullptr;
    Label* LB03_ = nullptr;
    Label* Label1_ = nullptr;
    QPushButton* btKUPI_ = nullptr;
    QPushButton* btCancel_ = nullptr;
};
