// F_PICK (form TF_PICK): the single-unit dialog, opened modally by the world
// map and the market screen for one of the player's people, jets or objects
// whose icon was clicked. It moves a person between the jet and the current
// city, restores strength for money, sells an object or a jet, dismisses a
// person. The rules are world/unit_actions.h; this file lays the dialog out,
// paints it and turns its clicks into those rules, then redraws the caller.
//
// Call protocol: Tag := caller x 10000 + the unit's owned record (caller 1
// the world map, 2 the market), showModal(); the caller runs the mission
// check afterwards.
#pragma once

#include <cstdint>

#include "platform/form.h"
#include "world/unit_actions.h"

class Label;
class QPushButton;

inline constexpr const char* UnitDialogFormName = "F_PICK";

class TF_PICK : public Form {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 360;
    static constexpr int ClientHeight = 238;

    explicit TF_PICK(GameDisplay* display = nullptr);

    QPushButton* BTtransfer() const { return BTtransfer_; }
    QPushButton* btRepair() const { return btRepair_; }
    QPushButton* btProdaj() const { return btProdaj_; }
    Label* lbREPAIR() const { return lbREPAIR_; }
    Label* lbPRODAJ() const { return lbPRODAJ_; }
    Label* lbClickCancel() const { return lbClickCancel_; }

    // The unit of this showing, decoded from Tag.
    std::uint16_t pickCaller() const { return unit_.caller; }
    std::uint16_t pickIndex() const { return unit_.index; }
    std::uint16_t pickItem() const { return unit_.item; }
    std::uint8_t pickType() const { return unit_.type; }

    void BTtransferClick();
    void btRepairClick();
    void btProdajClick();
    // Decodes Tag and sets the captions, labels and enabling.
    void PICK_SetupPickButtons();

protected:
    void onShow() override;
    void onPaint(Canvas& canvas) override;
    void onClick() override;

private:
    void PICK_DrawBackground(Canvas& canvas);
    // The caller's jet strip, status panel and side panel drawn again.
    void PICK_RefreshPickCaller();

    PickUnit unit_;
    QPushButton* BTtransfer_ = nullptr;
    QPushButton* btRepair_ = nullptr;
    QPushButton* btProdaj_ = nullptr;
    Label* lbREPAIR_ = nullptr;
    Label* lbPRODAJ_ = nullptr;
    Label* lbClickCancel_ = nullptr;
};
