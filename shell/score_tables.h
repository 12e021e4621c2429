// F_SKOR (form TF_SKOR): the score tables. Tag 101 views them from the main
// menu (the first mission's table first); Tag 1 comes after a victory and
// enters the finished game's score into its mission's table, once, before
// the first paint. The list picks another mission's table to view; "Submit
// Your Score to the Web" opens the score mail. Every close resets the world
// and shows the main menu.
#pragma once

#include <cstdint>
#include <string>

#include "platform/form.h"

class Label;
class QComboBox;
class QPushButton;
class SpeedButton;

inline constexpr const char* ScoreFormName = "F_SKOR";
inline constexpr const char* ScoreBackground = "\\SLI\\SCR\\full\\grad2.JPG";
inline constexpr std::int32_t ScoreTagEnter = 1;
inline constexpr std::int32_t ScoreTagView = 101;

class TF_SKOR : public Form {
    Q_OBJECT

public:
    explicit TF_SKOR(GameDisplay* display = nullptr);

    Label* lbScoreTable() const { return lbScoreTable_; }
    Label* lbImeSCENA() const { return lbImeSCENA_; }
    QComboBox* CBLISTA() const { return CBLISTA_; }
    SpeedButton* sbtSubmit() const { return sbtSubmit_; }
    QPushButton* btClose() const { return btClose_; }
    QPushButton* btMINIMIZE() const { return btMINIMIZE_; }

    void CBLISTAChange(int entry);
    void btCloseClick();
    void btMINIMIZEClick();
    void sbtSubmitClick();

    void SKOR_FillTableList();
    void SKOR_DrawTable(Canvas& canvas);

    // How often the activation ran (once per showing), and how many scores
    // it entered.
    int activations() const { return activations_; }
    int entries() const { return entries_; }

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClose() override;

private:
    void FormActivate();
    void FormPaint(Canvas& canvas);
    void FormClose();
    bool showTable(std::uint8_t slot);
    void reportAfterPaint(const std::string& text);

    Label* lbScoreShadow_ = nullptr;
    Label* lbScoreTable_ = nullptr;
    Label* lbImeSCENA_ = nullptr;
    QComboBox* CBLISTA_ = nullptr;
    SpeedButton* sbtSubmit_ = nullptr;
    QPushButton* btClose_ = nullptr;
    QPushButton* btMINIMIZE_ = nullptr;
    std::string pendingReport_;
    int activations_ = 0;
    int entries_ = 0;
};

// Installs SKOR_ResetAllTables as the developer button's score writer.
void SKOR_InstallDeveloperWriter();

TF_SKOR* F_SKOR();
