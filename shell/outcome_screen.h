// F_pobeda (form TF_pobeda): the page that ends a mission (Tag 0: VICTORY or
// DEFEAT) and, during play, the company's statistics (Tag 1). It shows the
// mission, the time, the capital, the company's objects and units, the
// enemy units neutralised, the won actions and the SCORE, which it stores
// in GameState.score on every paint. Closing it after a victory hands the
// score to the score tables; after a defeat it resets the world and shows
// the main menu; the statistics go back to their caller.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include <QImage>

#include "platform/form.h"
#include "world/scores.h"

class Label;
class QPushButton;

inline constexpr const char* OutcomeFormName = "F_pobeda";
inline constexpr const char* OutcomeBackground = "\\SLI\\SCR\\FULL\\grad3.JPG";

// What the last paint put where: the tiles of each section and the sums, for
// the tests and the benchmark.
struct OutcomeTiles {
    int objects = 0;
    int units = 0;
    int destroyed = 0;
    int wonActions = 0;
};

class TF_pobeda : public Form {
    Q_OBJECT

public:
    explicit TF_pobeda(GameDisplay* display = nullptr);

    Label* lbPOBEDA() const { return lbPOBEDA_; }
    QPushButton* btClose() const { return btClose_; }
    QPushButton* btMINIMIZE() const { return btMINIMIZE_; }

    void btCloseClick();
    void btMINIMIZEClick();

    // The statistics painter: draws on the canvas and stores the score.
    void POB_DrawMissionStatistics(Canvas& canvas);
    // One 25 x 25 tile: mode 0 the picture of catalogue item itemOrCity;
    // mode 1 the picture of eventItem, with the flag and name of city
    // itemOrCity.
    void POB_DrawUnitThumbnail(Canvas& canvas, int x, int y, std::uint16_t itemOrCity, std::uint8_t mode,
                               std::uint16_t eventItem);

    const OutcomeTiles& lastTiles() const { return tiles_; }
    const ScoreResult& lastScore() const { return score_; }
    const std::string& lastScoreLine() const { return scoreLine_; }
    const std::string& lastTimeLine() const { return timeLine_; }

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClose() override;
    void onClick() override;

private:
    void FormActivate();
    void FormPaint(Canvas& canvas);
    void FormClose();
    void drawMissionBlock(Canvas& canvas);
    void drawCapitalBlock(Canvas& canvas, const ScoreSums& sums);
    void drawSections(Canvas& canvas, ScoreSums& sums);
    void drawScore(Canvas& canvas, const ScoreSums& sums);
    QImage thumbnailPicture(const std::string& path, std::uint8_t mode);
    void drawCityMark(Canvas& canvas, int flagX, int flagY, int nameX, int nameY, std::uint8_t city);

    Label* lbPOBEDA_ = nullptr;
    QPushButton* btClose_ = nullptr;
    QPushButton* btMINIMIZE_ = nullptr;
    OutcomeTiles tiles_;
    ScoreResult score_;
    std::string scoreLine_;
    std::string timeLine_;
    // The full width of each picture drawn, so that a repaint decodes one
    // scale of it, not two.
    std::unordered_map<std::string, int> fullWidth_;
    // The pictures of the paint under way.
    std::unordered_map<std::string, QImage> paintPictures_;
};

TF_pobeda* F_pobeda();
