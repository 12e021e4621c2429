// The daily report F_noviDan (form TF_noviDan): shown once at each end of
// the day with Tag = the days that passed. Two columns list the company's
// factories with the units they make and its shops with the units they sell
// and the money they earn, each with its total; then the day's competition
// event, the mission objective and its time. A click anywhere closes it.
// The day's money is credited by the end-of-day sequence just before the
// report shows; painting the report never changes the cash.
#pragma once

#include <cstdint>

#include "platform/form.h"

inline constexpr const char* DailyReportName = "F_noviDan";
inline constexpr const char* DailyReportDollarPicture = "\\SLI\\SCR\\LOV\\GREENdolarM.BMP";

// The line height of the report's rows for the number of company objects
// (brand objects, factories and shops) the player owns.
int ND_RowHeight(int objects);

// What one column of the report shows: its rows (owned-object records, in
// record order) and how many of them fit above the block below the column.
struct ReportColumn {
    int rows[256] = {};
    int count = 0;  // every factory or shop
    int drawn = 0;  // those that fit
    std::int32_t total = 0;  // of all of them, drawn or not
};
// The factories (shops false) or shops of the player for line height s.
ReportColumn ND_Column(bool shops, int s);

class TF_noviDan : public Form {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 515;
    static constexpr int ClientHeight = 380;
    static constexpr int FactoryX = 10;
    static constexpr int ShopX = 260;
    static constexpr int ColumnWidth = 235;
    static constexpr int RowsTop = 40;
    static constexpr int CompetitionY = 265;
    static constexpr int BandY = 314;

    explicit TF_noviDan(GameDisplay* display = nullptr);

    // How often the report was painted (for the tests and the benchmark).
    int paints() const { return paints_; }

    void btCLoseClick();

protected:
    void onPaint(Canvas& canvas) override;
    void onClick() override;

private:
    void FormPaint(Canvas& canvas);
    void paintColumn(Canvas& canvas, bool shops, int s);

    int paints_ = 0;
};

// The report of the run; nullptr when it is not made.
TF_noviDan* F_noviDan();
