// F_Baza3 (form TF_Baza3): the company objects overview. Layout first, then
// the list and paging, the paint, the buttons and the tutorial timer.
#include "map/objects_overview.h"

#include <algorithm>
#include <string>

#include <QPushButton>

#include "map/cards.h"
#include "map/status_panel.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "world/brand.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/owned.h"
#include "world/records.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the overview (a full page of the display).

using ButtonLayout = ControlRow;
constexpr ButtonLayout BackButton{"SbtBack", "Back", 520, 56, 57, 17};
constexpr ButtonLayout NextButton{"sbtNext", "Next", 520, 80, 57, 17};
constexpr ButtonLayout MinimizeButton{"btMINIMIZE", "_", 767, 2, 25, 18};
constexpr ButtonLayout CloseButton{"btClose", "CLOSE", 692, 3, 73, 17};

constexpr const char* BackgroundPicture = "\\SLI\\SCR\\FULL\\skrinCrni.JPG";

constexpr int X0 = 5, Y0 = 30;
// Row r sits at Y0 + 28 * r and the header takes row 0, so the first object is drawn at y 58 and
// the 17th at 506, inside the 600 high page.
constexpr int RowHeight = 28;
constexpr int TitleX = 5, TitleY = 3;
constexpr int SecondHeaderLine = 9;
constexpr int LineLength = 790;
// StaffX is an absolute position, while the yield columns follow X0: moving X0 leaves the staff
// where it is.
constexpr int StaffX = 318, StaffDown = 2;
constexpr int YieldX = X0 + 425;
constexpr int YieldValueEnd = YieldX + 90;
constexpr int FullContinentMarkX = YieldX + 180;
constexpr int BestBrandMarkX = YieldX + 100;
constexpr int MarkDown = 2;

constexpr Colour BrandingColour = makeColour(0, 255, 0);
constexpr Colour ProductionColour = makeColour(0, 128, 255);
constexpr Colour ProfitColour = makeColour(0, 255, 255);
constexpr Colour FullContinentColour = makeColour(0, 183, 0);
constexpr Colour BestBrandColour = makeColour(0, 128, 0);

// The range test comes first, so an empty slot (0) or a number past the table is refused before
// MoPR is read.
bool isShownObject(int b) { return b >= 1 && b <= MaxOwnedObjects && MoPR[b].IDX != 0 && IsObjectType(MoPR[b].TIP); }

std::string typeName(int tip) {
    if (tip < 1 || tip > TypeCount) return {};
    return TypeCatalog[tip].name.str();
}

}  // namespace

// Walks the cities' slots, whereas BAZ3_ObjectCount walks the records. Pages and rows agree as
// long as each company object stands in exactly one slot of a counted city. The record number fits
// the byte because isShownObject accepts nothing above MaxOwnedObjects.
std::vector<std::uint8_t> BAZ3_ObjectList() {
    std::vector<std::uint8_t> list;
    const int cities = std::min<int>(GameState.countryCount, CountryLast);
    for (int c = 1; c <= cities; ++c)
        for (int s = 1; s <= MaxObjectsPerCity; ++s)
            if (const int b = zm[c].objectSlots[s]; isShownObject(b)) list.push_back(static_cast<std::uint8_t>(b));
    return list;
}

int BAZ3_ObjectCount() {
    int n = 0;
    for (int b = 1; b <= MaxOwnedObjects; ++b)
        if (isShownObject(b)) ++n;
    return n;
}

// A full page adds no empty one after it: 17 objects give 16 / 17 = 0, 18 give 17 / 17 = 1.
int BAZ3_LastPage(int n) { return n <= 1 ? 0 : (n - 1) / OverviewRowsPerPage; }

TF_Baza3::TF_Baza3(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(ObjectsOverviewFormName));
    auto speed = [this](const ButtonLayout& b) { return makeBoldSpeedButton(this, b, 8, false); };
    SbtBack_ = speed(BackButton);
    sbtNext_ = speed(NextButton);
    SbtBack_->onClick = [this] { SbtBackClick(); };
    sbtNext_->onClick = [this] { sbtNextClick(); };
    btMINIMIZE_ = makePushButton(this, MinimizeButton);
    connect(btMINIMIZE_, &QPushButton::clicked, this, [this] { btMINIMIZEClick(); });
    btClose_ = makePushButton(this, CloseButton);
    btClose_->hide();
    connect(btClose_, &QPushButton::clicked, this, [this] { close(); });
    timer_ = new Timer(this, OverviewTimerMs, true);
    timer_->onTimer = [this] { Timer1Timer(); };
}

void TF_Baza3::onActivate() {
    // The last page is worked out here and not at each paint, so an object won or lost while the
    // page is up changes the rows but not the paging until the next activation. The cap keeps the
    // cast to a byte exact; 239 objects need page 14 at most.
    overviewLastPage_ = static_cast<std::uint8_t>(std::min(BAZ3_LastPage(BAZ3_ObjectCount()), 255));
    const bool paging = overviewLastPage_ != 0;
    SbtBack_->setVisible(paging);
    sbtNext_->setVisible(paging);
    SbtBack_->setEnabled(false);
    sbtNext_->setEnabled(paging);
    overviewPage_ = 0;
    invalidate();
}

void TF_Baza3::sbtNextClick() {
    // Keeps overviewPage_ within 0..overviewLastPage_. With last page 2, Next on page 1 moves to 2
    // and turns itself off.
    if (overviewPage_ >= overviewLastPage_) return;
    ++overviewPage_;
    SbtBack_->setEnabled(true);
    sbtNext_->setEnabled(overviewPage_ != overviewLastPage_);
    invalidate();
}

void TF_Baza3::SbtBackClick() {
    // The page is an unsigned byte: stepping back from 0 would wrap to 255 and show no rows.
    if (overviewPage_ == 0) return;
    --overviewPage_;
    sbtNext_->setEnabled(true);
    SbtBack_->setEnabled(overviewPage_ != 0);
    invalidate();
}

void TF_Baza3::onPaint(Canvas& canvas) {
    canvas.drawPicture(0, 0, BackgroundPicture);
    FF_DrawJetStrip(canvas, 0, 0);
    FF_DrawStatusPanel(canvas);
    BAZ3_DrawObjectsOverview(canvas);
}

void TF_Baza3::BAZ3_DrawObjectsOverview(Canvas& c) {
    c.brush.style = BrushStyle::Clear;
    SetGameFont(c, "ARIAL", 11, true, clYellow);
    c.textOut(TitleX, TitleY, std::string(sCompany) + " " + sObject + "s" + " Worldwide");

    SetGameFont(c, "ARIAL", 8, true, clYellow);
    c.textOut(X0, Y0, "Location");
    c.textOut(X0 + 72, Y0, "Brand STR.");
    c.textOut(X0 + 147, Y0, "Type");
    c.textOut(X0 + 215, Y0, "Name");
    c.textOut(X0 + 295, Y0, "Total Stength");
    c.textOut(X0 + 72, Y0 + SecondHeaderLine, std::string("in ") + sCity);
    c.textOut(X0 + 295, Y0 + SecondHeaderLine,
              std::string("(Object + ") + sEmployees + " in " + sCity + ")");

    shownRows_.clear();
    const std::vector<std::uint8_t> list = BAZ3_ObjectList();
    // Page 1 starts at list index 17 and ends at 33. A start past the end of the list draws no
    // rows.
    const std::size_t first = std::size_t(overviewPage_) * OverviewRowsPerPage;
    // No city has this number, as city is an unsigned byte, so the first row of a page draws its
    // city head even when that city began on the page before.
    int previousCity = -1;
    for (std::size_t n = first; n < list.size() && n < first + OverviewRowsPerPage; ++n) {
        const int b = list[n];
        const int r = static_cast<int>(n - first) + 1;
        const int y = Y0 + RowHeight * r;
        shownRows_.push_back(static_cast<std::uint8_t>(b));

        SetGameFont(c, "ARIAL", 8, false, clYellow);
        c.brush.style = BrushStyle::Clear;
        OwnedSummary s;
        FF_OwnedObjectSummary(b, s);
        const auto city = static_cast<std::uint8_t>(s.country);
        std::int32_t staff = 0;
        // The list is not read here; the call needs room for it, and the total in staff goes into
        // the yield below.
        std::uint8_t staffList[ObjectStaffEntries + 1] = {};
        FF_ObjectStaff(city, b, staff, staffList);

        // The city's name, flag and base brand head its first row on the page.
        if (city != previousCity) {
            c.pen = CanvasPen{};
            c.pen.colour = clYellow;
            c.moveTo(X0, y);
            c.lineTo(X0 + LineLength, y);
            // Flags count from 1 and the image list from 0: flag 5 draws image 4, and 0 means no
            // flag.
            if (city <= CountryLast && zm[city].flag > 0) c.draw(X0 - 1, y, flagList, zm[city].flag - 1);
            SetGameFont(c, "ARIAL", 7, false, clYellow);
            c.textOut(X0 + 24, y, city <= CountryLast ? zm[city].ime[ShownNameIndex].str() : std::string());
            SetGameFont(c, "ARIAL", 8, false, clYellow);
            c.textOut(X0 + 91, y, std::to_string(city <= CountryLast ? zm[city].brand : 0) + "%");
            previousCity = city;
        }

        // thumbnailBitmap is shared, so it is drawn at once after the call that fills it; when the
        // call answers false the picture is left out.
        if (FF_DrawItemThumbnail(s.item, 2, static_cast<std::uint16_t>(b))) c.draw(X0 + 112, y, thumbnailBitmap);
        SetGameFont(c, "ARIAL", 7, true, clYellow);
        c.brush.style = BrushStyle::Clear;
        c.textOut(X0 + 140, y, typeName(s.type));
        c.textOut(X0 + 215, y, IsCatalogIndex(s.item) ? RO[s.item].name.str() : std::string());
        SetGameFont(c, "ARIAL", 9, true, clYellow);
        c.textOut(X0 + 295, y, std::to_string(s.strength));

        BAZA_DrawObjectStaff(city, b, StaffX, y + StaffDown, c, false, true);

        std::string label;
        std::string value;
        Colour colour = clYellow;
        // Brand objects and factories yield their own strength plus the staff's: strength 12 and
        // staff 5 show as +17 for branding and 17 for production. Any other type shows its sales
        // as money.
        if (s.type == TipBrandObject) {
            label = "Branding:";
            value = "+" + std::to_string(s.strength + staff);
            colour = BrandingColour;
        } else if (s.type == TipFactory) {
            label = "Production";
            value = std::to_string(s.strength + staff);
            colour = ProductionColour;
        } else {
            std::int32_t sales = 0, points = 0;
            FF_ShopSales(b, sales, points);
            label = "Profit:";
            value = FF_MoneyText(sales).str();
            colour = ProfitColour;
        }
        SetGameFont(c, "ARIAL", 8, true, colour);
        c.brush.style = BrushStyle::Clear;
        c.textOut(YieldX, y, label);
        // Right-aligned at 520: a value 40 wide starts at 480.
        c.textOut(YieldValueEnd - c.textWidth(value), y, value);

        // The two marks are tested separately, so a shop can carry both, one or neither.
        if (s.type == TipShop) {
            SetGameFont(c, "SMALL FONTS", 6, false, clYellow);
            if (FF_ContinentBranded(city, 0)) {
                c.brush = {FullContinentColour, BrushStyle::Solid};
                c.textOut(FullContinentMarkX, y + MarkDown, " x2 full cont ");
            }
            if (FF_BrandStrength(city) >= StrongBrandLevel) {
                c.brush = {BestBrandColour, BrushStyle::Solid};
                c.textOut(BestBrandMarkX, y + MarkDown, " x2 best brand ");
            }
            c.brush.style = BrushStyle::Clear;
        }
    }
}

void TF_Baza3::onClick() { close(); }

void TF_Baza3::btMINIMIZEClick() { display().minimize(); }

void TF_Baza3::startTutorialTimer() { timer_->setEnabled(true); }

void TF_Baza3::Timer1Timer() {
    // The tick handling is shared by the tutorial screens; the form passes itself, its timer and
    // its page number.
    TUT_HostTimerTick(*this, *timer_, OverviewTutorialPage);
}
