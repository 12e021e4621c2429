// The player selection F_igrac (form TF_igrac), opened by Select on the
// mission selection: a sliding strip of the characters' portraits, the
// CEO's and the company's names (typed, or a preset company), and Confirm,
// which takes the character and the names into the game, shows the
// briefing and opens the world map.
#pragma once

#include <cstdint>
#include <string>

#include <QImage>

#include "platform/form.h"
#include "shell/developer_reports.h"
#include "world/player_choice.h"

class Label;
class QComboBox;
class QLineEdit;
class SpeedButton;

inline constexpr const char* PlayerSelectionName = "F_igrac";

// The strip on the form and its cells.
inline constexpr int StripX = 67, StripY = 80, StripW = 600, StripH = 110;
inline constexpr int PortraitCell = 100, PortraitGap = 20, PortraitMargin = 10, PortraitTop = 5;
inline constexpr int VisiblePortraits = 5;
inline constexpr int StripBitmapWidth = StripW + PortraitCell + PortraitGap;   // 720
inline constexpr int StripBitmapHeight = StripH + PortraitCell + PortraitGap;  // 230
inline constexpr int SlideFrameMs = 50;

// The presets of the company name.
inline constexpr int PresetCompanyCount = 17;
extern const char* const PresetCompanyNames[PresetCompanyCount];

// Writes the names file with the default names (the main menu's developer
// button); a failure is reported through the run-time error path.
void IGR_WriteDefaultNames();

class TF_igrac : public Form {
    Q_OBJECT

public:
    explicit TF_igrac(GameDisplay* display = nullptr);

    QLineEdit* edIMEigraca() const { return ceo_; }
    QLineEdit* edIMEfirme() const { return company_; }
    QComboBox* cnIMEkompanije() const { return presets_; }
    SpeedButton* sbtLEVO() const { return left_; }
    SpeedButton* sbtDesno() const { return right_; }
    SpeedButton* sbtIzabraoIgraca() const { return confirm_; }
    SpeedButton* btMINIMIZE() const { return minimize_; }

    int firstVisible() const { return firstVisible_; }
    int selected() const { return selected_; }
    const CharacterList& characters() const { return list_; }
    const QImage& stripBitmap() const { return strip_; }

    void sbtLEVOClick();
    void sbtDesnoClick();
    void cnIMEkompanijeChange(int index);
    void sbtIzabraoIgracaClick();
    void btMINIMIZEClick();

    void IGR_DrawCharacterStrip(Canvas& canvas);
    void IGR_SlideCharacterStrip(int direction);
    void IGR_HighlightCharacter(Canvas& canvas, bool on);
    // Fills both edits from the names file, or leaves both as they are and
    // reports why once.
    void IGR_LoadNames();
    void IGR_SaveNames();

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onMouseDown(Qt::MouseButton button, int x, int y) override;
    void onClose() override;

private:
    void FormActivate();
    void FormPaint(Canvas& canvas);
    void FormMouseDown(int x, int y);
    // The portrait of list entry c centred in the cell at (x, y) of canvas.
    void drawPortrait(Canvas& canvas, int x, int y, int entry, const char* missingNote);

    QLineEdit* ceo_ = nullptr;
    QLineEdit* company_ = nullptr;
    QComboBox* presets_ = nullptr;
    SpeedButton* left_ = nullptr;
    SpeedButton* right_ = nullptr;
    SpeedButton* confirm_ = nullptr;
    SpeedButton* minimize_ = nullptr;
    CharacterList list_{};
    int firstVisible_ = 0;
    int selected_ = 0;
    QImage strip_;
    DeveloperReports reports_{this};
};

TF_igrac* F_igrac();
