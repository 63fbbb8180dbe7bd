/*
 * Turns typed monthly or yearly temperatures, or a shift of the annual mean, into a new climate
 * table. An edit runs DOO or DOOSimple, which read the boxes, let the ownclimate generators fill
 * work_, workRows_ and weights_, and redraw the diagrams from those and from extremes_. The three
 * confirm handlers set the climate's identity and then meet in commit(), which copies the working
 * tables into ClimateGlobals, starts the recalculation and closes the form. The constructor has to
 * gather the control arrays before it declares the boxes or connects signals, since both work
 * through those arrays. The flag monthInputReady_ keeps the month table quiet while code is
 * filling it.
 */
#include "climate/forms/climate_data2.h"

#include "climate/climate_globals.h"
#include "climate/climate_host.h"
#include "climate/forms/climate_windows_state.h"
#include "common/canvas.h"
#include "common/format_pattern.h"
#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/language.h"
#include "ui_climate_data2.h"

#include <QMenuBar>

#include <algorithm>
#include <array>
#include <cmath>

namespace qel {

using plat::toQString;

namespace {

// In pixels, unlike the twips of the panel layout. The menu bar takes this strip, scaleHeight()
// leaves it out and place() adds it back.
constexpr int kMenuHeight = 24;
// Day and night keep these two colours in both the duration and the distribution diagram.
constexpr RgbColor kDayCurve = rgbColor(255, 0, 0);
constexpr RgbColor kNightCurve = rgbColor(0, 255, 255);
constexpr RgbColor kGridFine = rgbColor(0xE0, 0xE0, 0xE0);
constexpr RgbColor kGridCoarse = rgbColor(0xC0, 0xC0, 0xC0);
constexpr RgbColor kAxis = rgbColor(0, 0, 0);

// The fill buttons' table: day value, night value, half-width, per month.
constexpr std::array<std::array<const char *, 3>, 12> kStandard{{{"-10", "-14", "4"},
                                                                 {"-5", "-8", "4"},
                                                                 {"1", "0", "4"},
                                                                 {"3", "2", "4"},
                                                                 {"5", "-10", "4"},
                                                                 {"12", "10", "4"},
                                                                 {"18", "17", "8"},
                                                                 {"5", "1", "4"},
                                                                 {"2", "0", "4"},
                                                                 {"0", "-1", "4"},
                                                                 {"-2", "-3", "4"},
                                                                 {"-5", "-6", "4"}}};

std::string decimals(double v, const char *pattern, const NumberFormat &format) {
    return Format(v, pattern, format);
}

} // namespace

// Members are initialised in the order of their declaration, so actions_ already holds the moved
// argument when viewer_ reads optionalLibrary from it. The working tables start as copies of the
// climate in use, so they hold a complete climate before anything has been generated.
ClimateData2::ClimateData2(State &state, ClimateGlobals &g, ClimateHost &host, const Language &language,
                           const Services &services, Actions actions)
    : Form("ClimateData2"), state_(state), g_(g), host_(host), language_(language), services_(services),
      actions_(std::move(actions)), viewer_(*this, g, actions_.optionalLibrary, language, services_),
      work_(g.TempLevelHours), workRows_(g.ClimateTempTable) {
    ui_ = std::make_unique<Ui::ClimateData2>();
    ui_->setupUi(this);
    viewer_.adopt(climateViewerControlsOf(*ui_));
    GrTd_ = {ui_->GrTd_0, ui_->GrTd_1, ui_->GrTd_2, ui_->GrTd_3};
    GrTn_ = {ui_->GrTn_0, ui_->GrTn_1, ui_->GrTn_2, ui_->GrTn_3};
    GrTs_ = {ui_->GrTs_0, ui_->GrTs_1, ui_->GrTs_2, ui_->GrTs_3};
    adoptControls();
    // Has to precede declareBoxes() and the connections below, which walk the arrays filled here.
    gatherControls();
    Kurva = ui_->Kurva;
    VarakKurvs = ui_->VarakKurvs;

    auto *bar = new QMenuBar(this);
    bar->setGeometry(0, 0, width(), kMenuHeight);
    bar->addAction(QString::fromUtf8("Info"), this, [this] { MNUInfo_Click(); });
    bar->addAction(QString::fromUtf8("Gradtimmar"), this, [this] { MNUDegreeHour_Click(); });
    bar->addAction(QString::fromUtf8("Skapa Klimat"), this, [this] { MNUCreate_Click(); });
    bar->addAction(QString::fromUtf8("Månadsvärden"), this, [this] { MNUMonth_Click(); });
    bar->addAction(QString::fromUtf8("Enkel beskrivning"), this, [this] { MNUSimmple_Click(); });

    declareBoxes();
    // textChanged also fires when code sets a text, so the copy buttons and the standard table
    // regenerate through this same path. The flag blocks it while MNUMonth_Click fills the 48
    // boxes, which could otherwise start a generation per box from a half-filled table.
    for (const auto &column : columns_)
        plat::onEach(column, &QLineEdit::textChanged, this, [this](int m) {
            if (monthInputReady_)
                DOO(m);
        });
    // A change of choice toggles two buttons, the one switched off and the one switched on; the
    // test lets the latter alone set up the columns.
    plat::onEach(Mode1_, &QRadioButton::toggled, this, [this](int i) {
        if (Mode1_.at(static_cast<size_t>(i))->Value())
            Mode1_Click(i);
    });
    plat::onEach(asDay_, &QPushButton::clicked, this, [this](int i) { asDay_Click(i); });
    plat::onEach(Standard_, &QPushButton::clicked, this, [this](int) { Standard_Click(); });
    plat::onEach(GrOption_, &QRadioButton::clicked, this, [this](int) { DOO(shownMonth_); });
    connect(ui_->MontInputGenerate, &QPushButton::clicked, this, [this] { MontInputGenerate_Click(); });

    // Only what the user types regenerates; what the generation writes back does not.
    plat::onEach(SData_, &QLineEdit::textEdited, this, [this](int i) {
        // Boxes 0 to 3 hold means and variations and select option 0; boxes 4 to 7 hold extremes
        // and select option 1. The hours in 8 and 9 belong to both descriptions and leave the
        // choice as it is. The option has to be set before DOOSimple(), which reads it to decide
        // which boxes are input.
        if (i <= 7)
            ModeOption_.at(static_cast<size_t>(i >= 4 ? 1 : 0))->setValue(true);
        // The year's figures follow only a text the box takes.
        const plat::TextBox *box = SData_.at(static_cast<size_t>(i));
        if (!numericBoxes(*this).takes(box, box->text().toStdString()))
            return;
        DOOSimple();
    });
    plat::onEach(ModeOption_, &QRadioButton::clicked, this, [this](int) { DOOSimple(); });
    plat::onEach(SetYear_, &QPushButton::clicked, this, [this](int i) {
        // Setting the text from code does not emit textEdited, hence the explicit DOOSimple()
        // after it. The two values add up to 3650 + 5110 = 8760 hours, that is 10 and 14 hours a
        // day over 365 days.
        setText(SData_.at(i == 0 ? 8 : 9), i == 0 ? "3650" : "5110");
        DOOSimple();
    });
    connect(ui_->SimpleDataOk, &QPushButton::clicked, this, [this] { SimpleDataOk_Click(); });

    // Read once and captured by value, so both handlers below work from the mean the climate had
    // when the dialog was opened.
    const float average = g_.ProjectClimate->AverageTemperature;
    // Each of the pair follows the other only from a text that box takes; a refused one leaves it as it was.
    connect(ui_->AverageTemp, &QLineEdit::textEdited, this, [this, average](const QString &t) {
        if (numericBoxes(*this).takes(ui_->AverageTemp, t.toStdString()))
            setText(ui_->AverageTempDiff, decimals(NumValue(t.toStdString(), services_) - average, "0.0",
                                                   services_.numberFormat()));
    });
    connect(ui_->AverageTempDiff, &QLineEdit::textEdited, this, [this, average](const QString &t) {
        if (numericBoxes(*this).takes(ui_->AverageTempDiff, t.toStdString()))
            setText(ui_->AverageTemp, decimals(average + NumValue(t.toStdString(), services_), "0.0",
                                               services_.numberFormat()));
    });
    connect(ui_->CreateOK, &QPushButton::clicked, this, [this] { CreateOK_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(ui_->Cancel2, &QPushButton::clicked, this, [this] { Unload(); });
    plat::onEach(Mode_, &QPushButton::clicked, this, [this](int i) { Mode_Click(i); });
    plat::onEach(hlp_, &QPushButton::clicked, this, [this](int) {
        ui_->Info->show();
        ui_->Info->raise();
    });
    // Indoor temperature and limit share one handler; the index is the panel, so an edit
    // recalculates the figures of its own panel.
    for (const auto *input : {&UppT_, &UppTs_})
        plat::onEach(*input, &QLineEdit::textChanged, this, [this](int i) { degreeHours(i); });

    TranslateFormTexts(*this, language_);
    // The second panel counts cooling.
    ui_->Label30_DregreeHourCool->setCaption(toQString(viewer_.text(541)));
    ui_->Label32_DregreeHourCool->setCaption(toQString(viewer_.text(542)));
    setWindowTitle(toQString("Klimatfil " + g_.ProjectClimate->Name));
    // Brings back the monthly values of the last commit. This has to come before MNUMonth_Click()
    // below, which writes input_ into the boxes.
    for (int m = 1; m <= 12; ++m)
        input_(m) = state_.OwnClimateMonthInput(m);
    viewer_.fillLists();
    viewer_.connectLists();
    ui_->OrtNamn->setCaption(toQString(g_.ProjectClimate->Name));
    // A climate made from monthly values reopens in its month table; the other modes, 0, 1 and 20,
    // open in the viewer.
    if (state_.OwnClimateMode >= 10 && state_.OwnClimateMode <= 13)
        MNUMonth_Click();
    else
        Mode_Click(1);
}

// The control arrays, from the form struct.
void ClimateData2::gatherControls() {
    // The month table's columns MonthData, BiPart1, BiPart2 and BiPart3, each by month 1 to 12.
    columns_ = {std::map<int, plat::TextBox *>{{1, ui_->MonthData_1},
                                               {2, ui_->MonthData_2},
                                               {3, ui_->MonthData_3},
                                               {4, ui_->MonthData_4},
                                               {5, ui_->MonthData_5},
                                               {6, ui_->MonthData_6},
                                               {7, ui_->MonthData_7},
                                               {8, ui_->MonthData_8},
                                               {9, ui_->MonthData_9},
                                               {10, ui_->MonthData_10},
                                               {11, ui_->MonthData_11},
                                               {12, ui_->MonthData_12}},
                std::map<int, plat::TextBox *>{{1, ui_->BiPart1_1},
                                               {2, ui_->BiPart1_2},
                                               {3, ui_->BiPart1_3},
                                               {4, ui_->BiPart1_4},
                                               {5, ui_->BiPart1_5},
                                               {6, ui_->BiPart1_6},
                                               {7, ui_->BiPart1_7},
                                               {8, ui_->BiPart1_8},
                                               {9, ui_->BiPart1_9},
                                               {10, ui_->BiPart1_10},
                                               {11, ui_->BiPart1_11},
                                               {12, ui_->BiPart1_12}},
                std::map<int, plat::TextBox *>{{1, ui_->BiPart2_1},
                                               {2, ui_->BiPart2_2},
                                               {3, ui_->BiPart2_3},
                                               {4, ui_->BiPart2_4},
                                               {5, ui_->BiPart2_5},
                                               {6, ui_->BiPart2_6},
                                               {7, ui_->BiPart2_7},
                                               {8, ui_->BiPart2_8},
                                               {9, ui_->BiPart2_9},
                                               {10, ui_->BiPart2_10},
                                               {11, ui_->BiPart2_11},
                                               {12, ui_->BiPart2_12}},
                std::map<int, plat::TextBox *>{{1, ui_->BiPart3_1},
                                               {2, ui_->BiPart3_2},
                                               {3, ui_->BiPart3_3},
                                               {4, ui_->BiPart3_4},
                                               {5, ui_->BiPart3_5},
                                               {6, ui_->BiPart3_6},
                                               {7, ui_->BiPart3_7},
                                               {8, ui_->BiPart3_8},
                                               {9, ui_->BiPart3_9},
                                               {10, ui_->BiPart3_10},
                                               {11, ui_->BiPart3_11},
                                               {12, ui_->BiPart3_12}}};
    // Keyed by month like the columns, because Mode1_Click shows and hides each of these labels
    // together with the box of the same month.
    BiPart2Sort_ = {{1, ui_->BiPart2Sort_1},   {2, ui_->BiPart2Sort_2},   {3, ui_->BiPart2Sort_3},
                    {4, ui_->BiPart2Sort_4},   {5, ui_->BiPart2Sort_5},   {6, ui_->BiPart2Sort_6},
                    {7, ui_->BiPart2Sort_7},   {8, ui_->BiPart2Sort_8},   {9, ui_->BiPart2Sort_9},
                    {10, ui_->BiPart2Sort_10}, {11, ui_->BiPart2Sort_11}, {12, ui_->BiPart2Sort_12}};
    BiPart3Sort_ = {{1, ui_->BiPart3Sort_1},   {2, ui_->BiPart3Sort_2},   {3, ui_->BiPart3Sort_3},
                    {4, ui_->BiPart3Sort_4},   {5, ui_->BiPart3Sort_5},   {6, ui_->BiPart3Sort_6},
                    {7, ui_->BiPart3Sort_7},   {8, ui_->BiPart3Sort_8},   {9, ui_->BiPart3Sort_9},
                    {10, ui_->BiPart3Sort_10}, {11, ui_->BiPart3Sort_11}, {12, ui_->BiPart3Sort_12}};
    // The key is the column number, 0 to 3, the same as the first argument of cell().
    Head1_ = {{0, ui_->Head1_0}, {1, ui_->Head1_1}, {2, ui_->Head1_2}, {3, ui_->Head1_3}};
    Head2_ = {{0, ui_->Head2_0}, {1, ui_->Head2_1}};
    GrOption_ = {ui_->GrOption_0, ui_->GrOption_1};
    Mode_ = {ui_->Mode_0, ui_->Mode_1, ui_->Mode_2, ui_->Mode_3, ui_->Mode_4, ui_->Mode_5};
    Mode1_ = {ui_->Mode1_0, ui_->Mode1_1, ui_->Mode1_2, ui_->Mode1_3};
    ModeOption_ = {ui_->ModeOption_0, ui_->ModeOption_1};
    MonthDataLabel_ = {
        {1, ui_->MonthDataLabel_1},   {2, ui_->MonthDataLabel_2},   {3, ui_->MonthDataLabel_3},
        {4, ui_->MonthDataLabel_4},   {5, ui_->MonthDataLabel_5},   {6, ui_->MonthDataLabel_6},
        {7, ui_->MonthDataLabel_7},   {8, ui_->MonthDataLabel_8},   {9, ui_->MonthDataLabel_9},
        {10, ui_->MonthDataLabel_10}, {11, ui_->MonthDataLabel_11}, {12, ui_->MonthDataLabel_12}};
    // The index carries meaning throughout: 0 and 1 are means, 2 and 3 variations, 4 to 7
    // extremes, 8 and 9 hours. The ranges in declareBoxes(), the option choice in the constructor
    // and the YearBoxes passed to the generator all follow this order.
    SData_ = {ui_->SData_0, ui_->SData_1, ui_->SData_2, ui_->SData_3, ui_->SData_4,
              ui_->SData_5, ui_->SData_6, ui_->SData_7, ui_->SData_8, ui_->SData_9};
    SetYear_ = {ui_->SetYear_0, ui_->SetYear_1};
    Standard_ = {ui_->Standard_0, ui_->Standard_1, ui_->Standard_2};
    UppT_ = {ui_->UppT_0, ui_->UppT_1};
    UppTs_ = {ui_->UppTs_0, ui_->UppTs_1};
    asDay_ = {ui_->asDay_0, ui_->asDay_1, ui_->asDay_2};
    hlp_ = {ui_->hlp_0, ui_->hlp_1, ui_->hlp_2};
}

// Defined here and not in the header, where Ui::ClimateData2 is merely declared: unique_ptr needs
// the complete type to delete it.
ClimateData2::~ClimateData2() = default;

// Temperatures of a climate; a variation is a half-width of them; the extremes of the year reach beyond
// the means; a day part has at most the hours of a year. The new mean's own limits are those of the shift
// (its message), so its boxes only keep out what is no shift at all.
void ClimateData2::declareBoxes() {
    // Runs before the constructor connects the handlers, which ask these boxes whether a text is
    // taken and what its value is.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    const InputRange temperature = boxRange("MonthData", -60, 60, "°C");
    for (const auto &column : columns_)
        for (int m = 1; m <= 12; ++m)
            boxes.number(column.at(m), temperature, MonthDataLabel_.at(m));
    const InputRange mean = boxRange("SData(0)", -60, 60, "°C");
    const InputRange variation = boxRange("SData(2)", 0, 60, "K");
    const InputRange extreme = boxRange("SData(4)", -100, 100, "°C");
    const InputRange hours = boxRange("SData(8)", 0, 8760, "h");
    // Row i describes SData_[i], so the order of the rows must match that array. The label beside
    // the range is the one that belongs to the box.
    const std::pair<const InputRange *, plat::Label *> year[10] = {
        {&mean, ui_->Label40},      {&mean, ui_->Label45},    {&variation, ui_->Label42},
        {&variation, ui_->Label47}, {&extreme, ui_->Label41}, {&extreme, ui_->Label46},
        {&extreme, ui_->Label43},   {&extreme, ui_->Label48}, {&hours, ui_->Label44},
        {&hours, ui_->Label49}};
    for (int i = 0; i <= 9; ++i)
        boxes.number(SData_.at(static_cast<size_t>(i)), *year[i].first, year[i].second);
    boxes.number(ui_->AverageTemp, boxRange("AverageTemp", -100, 100, "°C"), ui_->Label50);
    boxes.number(ui_->AverageTempDiff, boxRange("AverageTempDiff", -100, 100, "K"), ui_->Label51);
    for (int panel = 0; panel <= 1; ++panel) {
        const bool heat = panel == 0;
        boxes.number(UppT_.at(static_cast<size_t>(panel)), boxRange("UppT", -60, 60, "°C"),
                     heat ? ui_->Label30_DregreeHourHeat : ui_->Label30_DregreeHourCool);
        boxes.number(UppTs_.at(static_cast<size_t>(panel)), boxRange("UppTs", -60, 60, "°C"),
                     heat ? ui_->Label32_DregreeHourHeat : ui_->Label32_DregreeHourCool);
    }
}

bool ClimateData2::panelValid(QWidget *panel) {
    return numericBoxes(*this).allValid(panel);
}

// Width of the form in twips, the unit place() expects.
int ClimateData2::scaleWidth() const {
    return static_cast<int>(plat::pixelsToTwips(width()));
}

// The menu bar is subtracted while still in pixels, so the result is the height in twips that is
// left for panels.
int ClimateData2::scaleHeight() const {
    return static_cast<int>(plat::pixelsToTwips(height() - kMenuHeight));
}

// The menu height is added after the conversion because it is in pixels already. A top of 0
// therefore lies directly under the menu bar.
void ClimateData2::place(QWidget *panel, int left, int top, int width, int height) {
    panel->setGeometry(plat::twipsToPixels(left), kMenuHeight + plat::twipsToPixels(top),
                       plat::twipsToPixels(width), plat::twipsToPixels(height));
}

// The view switch of the viewer. The window keeps the title it was given at opening.
void ClimateData2::Mode_Click(int index) {
    const ClimateView view = climateViewOf(index);
    // An index that stands for no view leaves the panels as they are.
    if (view == ClimateView::None)
        return;
    showClimateViewPanels(*ui_, view);
    // The Design view loads the selected place; the other views show the statistics of the climate
    // file.
    if (view == ClimateView::Design)
        viewer_.SelectOrt_Click();
    else
        viewer_.ShowClimateFileStatistics();
}

void ClimateData2::MNUInfo_Click() {
    HideAll();
    auto *info = ui_->Info;
    // Leaves a margin of 100 twips on all four sides, hence the 200 taken from width and height.
    place(info, 100, 100, scaleWidth() - 200, scaleHeight() - 200);
    info->show();
    info->raise();
}

void ClimateData2::MNUDegreeHour_Click() {
    HideAll();
    // Two equal panels with three gaps of 100 twips: above, between and below. For a height of
    // 6300, h is 3000; the second panel then starts at 3200 and ends at 6200, 100 above the
    // bottom.
    const int h = (scaleHeight() - 300) / 2;
    auto *heat = ui_->DregreeHourHeat;
    auto *cool = ui_->DregreeHourCool;
    place(heat, 100, 100, scaleWidth() - 200, h);
    place(cool, 100, h + 200, scaleWidth() - 200, h);
    // The climate in use may have changed since the dialog opened.
    degreeHours(0);
    degreeHours(1);
    for (QWidget *panel : {heat, cool}) {
        panel->show();
        panel->raise();
    }
}

// Panel 0 heats to UppT(0) below UppTs(0); panel 1 cools to UppT(1) above UppTs(1).
void ClimateData2::degreeHours(int panel) {
    NumericBoxes &boxes = numericBoxes(*this);
    const std::optional<double> indoorValue = boxes.value(UppT_.at(static_cast<size_t>(panel)));
    const std::optional<double> limitValue = boxes.value(UppTs_.at(static_cast<size_t>(panel)));
    if (!indoorValue || !limitValue)
        return; // red, and the figures of the last temperatures taken stay
    const float indoor = static_cast<float>(*indoorValue);
    const float limit = static_cast<float>(*limitValue);
    // Counts on the climate in use and not on the working table, so edits that are not committed
    // do not show in these figures. The last argument selects cooling for panel 1.
    const auto d = climstats::degreeHours(g_.TempLevelHours, indoor, limit, panel == 1);
    if (!d)
        return; // a climate without day or night hours keeps the fields
    const NumberFormat f = services_.numberFormat();
    // Panel 0 writes labels 0 and 1, panel 1 writes labels 2 and 3; the first of each pair shows
    // degree hours, the second degree days.
    const int hours = 2 * panel;
    const int days = hours + 1;
    at(GrTd_, hours)->setCaption(toQString(Format(d->day, "0", f)));
    at(GrTn_, hours)->setCaption(toQString(Format(d->night, "0", f)));
    // The sum is rounded by itself and can differ by one from the two figures shown beside it:
    // 10.4 and 10.4 appear as 10 and 10, their sum 20.8 as 21.
    at(GrTs_, hours)->setCaption(toQString(Format(d->day + d->night, "0", f)));
    // Degree hours divided by 24 give degree days, for example 48000 to 2000.
    at(GrTd_, days)->setCaption(toQString(Format(d->day / 24, "0", f)));
    at(GrTn_, days)->setCaption(toQString(Format(d->night / 24, "0", f)));
    at(GrTs_, days)->setCaption(toQString(Format((d->day + d->night) / 24, "0", f)));
}

// Converts the text without asking whether the box takes it. The confirm handlers therefore call
// panelValid() before a result is committed.
double ClimateData2::number(const plat::TextBox *box) const {
    return NumValue(box->text().toStdString(), services_);
}

// Writing through here emits textChanged, when the text differs, but not textEdited. The month
// table listens to the former and regenerates; the yearly boxes and the mean pair listen to the
// latter and stay quiet.
void ClimateData2::setText(plat::TextBox *box, const std::string &text) {
    box->setText(toQString(text));
}

// The index of the chosen option is passed on as ownclimate::Method and also forms the stored
// mode, 10 to 13.
int ClimateData2::method() const {
    for (int i = 0; i <= 3; ++i)
        if (Mode1_.at(static_cast<size_t>(i))->Value())
            return i;
    // With no option chosen, falls back to the same method MNUMonth_Click preselects.
    return 1;
}

// The menu handlers call this first and then show their own panels, so a panel added to the form
// has to be listed here or it stays visible under the next one.
void ClimateData2::HideAll() {
    // The reference panel too: it has no button of its own to close it.
    for (QWidget *panel : std::initializer_list<QWidget *>{ui_->MontInput, ui_->SimpleData, ui_->Create,
                                                           ui_->Kurva, ui_->VarakKurvs, ui_->DregreeHourHeat,
                                                           ui_->DregreeHourCool, ui_->Info})
        panel->hide();
}

void ClimateData2::MNUMonth_Click() {
    // Closed until the table is complete. Otherwise the first changed box would start DOO(), which
    // reads the whole table back into input_ and would overwrite the values not yet shown.
    monthInputReady_ = false;
    HideAll();
    // input_ counts its columns from 1 and cell() from 0. The decimal sign comes from the same
    // services that number() uses to read the text back.
    for (int m = 1; m <= 12; ++m)
        for (int col = 1; col <= 4; ++col)
            setText(cell(col - 1, m), vb::CStr(input_(m)(col), services_.numberFormat().decimalSign));
    const int mode = state_.OwnClimateMode;
    // Mode 12 gives option 2. A climate that was not made from monthly values starts with option
    // 1.
    const int option = mode >= 10 && mode <= 13 ? mode - 10 : 1;
    Mode1_.at(static_cast<size_t>(option))->setValue(true);
    // Called directly because a button that is already chosen emits no toggled signal. When the
    // signal does fire, the second run sets the same captions and visibility again.
    Mode1_Click(option);
    for (plat::PictureBox *panel : {ui_->MontInput, ui_->Kurva, ui_->VarakKurvs})
        panel->show();
    // Empty axes: opening the panel generates nothing, and the curves appear with the first edit.
    Kurva_Axlar(-60, 40);
    monthInputReady_ = true;
}

// Arranges the table for a method. Method 0 uses the day and night columns, method 1 adds one
// variance column for both, and methods 2 and 3 use two columns for day and two for night. It
// changes captions and visibility alone; hidden boxes keep their texts, and DOO() reads them too.
void ClimateData2::Mode1_Click(int index) {
    auto show = [](QWidget *w, bool on) { w->setVisible(on); };
    auto caption = [](plat::Label *label, const char *text) { label->setCaption(QString::fromUtf8(text)); };
    caption(Head2_.at(0), "--------     Medelvarde     --------");
    show(Head2_.at(1), false);
    caption(Head1_.at(0), "Dag");
    caption(Head1_.at(1), "Natt");
    // Buttons 1 and 2 copy into the fourth column, so they stay hidden unless that column is
    // shown.
    for (int i = 1; i <= 2; ++i)
        show(asDay_.at(static_cast<size_t>(i)), false);
    const bool second = index >= 1;
    const bool third = index >= 2;
    show(Head1_.at(2), second);
    show(Head1_.at(3), third);
    if (index == 1)
        caption(Head1_.at(2), "Varians");
    if (third) {
        caption(Head2_.at(0), "--------      Dag      --------");
        caption(Head2_.at(1), "--------     Natt      --------");
        show(Head2_.at(1), true);
        // The first row belongs to method 2, the second to method 3, hence the index - 2 below.
        // Method 3 takes the extremes where method 2 takes mean and variance.
        const char *const heads[2][4] = {{"Medelvärde", "Varians", "Medelvärde", "Varians"},
                                         {"Max", "Min", "Max", "Min"}};
        for (int i = 0; i <= 3; ++i)
            caption(Head1_.at(i), heads[index - 2][i]);
        for (int i = 1; i <= 2; ++i)
            show(asDay_.at(static_cast<size_t>(i)), true);
    }
    for (int m = 1; m <= 12; ++m) {
        show(cell(2, m), second);
        show(BiPart2Sort_.at(m), second);
        show(cell(3, m), third);
        show(BiPart3Sort_.at(m), third);
    }
}

// Button 0 copies day to night in the first two columns. Button 1 copies the third column to the
// fourth, and button 2 copies the day pair, columns 0 and 1, to the night pair, 2 and 3. A box
// whose text changes triggers DOO() for its month; an equal text triggers nothing.
void ClimateData2::asDay_Click(int index) {
    for (int m = 1; m <= 12; ++m) {
        if (index == 0) {
            cell(1, m)->setText(cell(0, m)->text());
        } else if (index == 1) {
            cell(3, m)->setText(cell(2, m)->text());
        } else {
            cell(2, m)->setText(cell(0, m)->text());
            cell(3, m)->setText(cell(1, m)->text());
        }
    }
}

// Fills day, night and half-width for the twelve months and leaves the fourth column alone. The
// boxes that change regenerate one after the other, so the diagrams are up to date when the loop
// ends.
void ClimateData2::Standard_Click() {
    for (int m = 1; m <= 12; ++m)
        for (int col = 0; col <= 2; ++col)
            setText(cell(col, m), kStandard[static_cast<size_t>(m - 1)][static_cast<size_t>(col)]);
}

// Regenerates the whole climate from the month table and shows the given month. Month 0 stands for
// no month: no label is highlighted and the distribution diagram has its axes without curves.
void ClimateData2::DOO(int month) {
    shownMonth_ = month;
    // Takes in the twelve months and not just the edited one, because the generator works on the
    // complete table.
    for (int m = 1; m <= 12; ++m)
        for (int col = 1; col <= 4; ++col)
            input_(m)(col) = static_cast<float>(number(cell(col - 1, m)));
    // Fills the tables and the class weights and returns the extremes. Both diagrams read these
    // members, so drawing has to come after this call.
    extremes_ = ownclimate::generateFromMonths(work_, workRows_, weights_, input_,
                                               static_cast<ownclimate::Method>(method()));
    generated_ = true;
    for (int m = 1; m <= 12; ++m) {
        auto *label = MonthDataLabel_.at(m);
        // Qt paints the background for the shown month's label alone; the others get the colour in
        // their palette but do not fill with it.
        label->setAutoFillBackground(m == month);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, QColor(255, 192, 192));
        label->setPalette(p);
    }
    drawDistribution(month);
    // Clears the canvas as well, so it has to run before drawDuration() adds its curves.
    Kurva_Axlar(-60, 40);
    drawDuration();
}

// The last step of all three ways to make a climate. Name, site number and mode are set by the
// callers beforehand and the tables are copied first, so the calculation started here already
// works on the new climate. The form unloads at the end, and the callers do nothing after this
// call.
void ClimateData2::commit(const std::string &startedFrom) {
    g_.TempLevelHours = work_;
    g_.ClimateTempTable = workRows_;
    actions_.recalculate(startedFrom);
    Unload();
}

void ClimateData2::MontInputGenerate_Click() {
    if (!panelValid(ui_->MontInput))
        return;
    // Generates once more so that the tables match the boxes and the chosen method, even if the
    // method was switched after the last edit or no box was touched at all.
    DOO(0);
    const int i = method();
    // Method 2 is stored as mode 12, shows (3) in the name and gets site number -912. The
    // constructor and MNUMonth_Click read the mode back to reopen the same method.
    state_.OwnClimateMode = 10 + i;
    g_.ProjectClimate->Name = "Eget klimat månadsvärden(" + std::to_string(i + 1) + ")";
    g_.ProjectClimate->SiteNr = -910 - i;
    // DOO() has just read these values from the boxes; keeping them in State lets the next dialog
    // start from them.
    state_.OwnClimateMonthInput = input_;
    commit("Klimatdata 21");
}

void ClimateData2::MNUSimmple_Click() {
    monthInputReady_ = false;
    HideAll();
    for (plat::PictureBox *panel : {ui_->SimpleData, ui_->Kurva})
        panel->show();
    Kurva_Axlar(-60, 40);
    monthInputReady_ = true;
}

// Regenerates from the yearly boxes. One set describes the year, either means and variations or
// the extremes, and the other set is filled in from the result.
void ClimateData2::DOOSimple() {
    ownclimate::YearBoxes b{};
    for (int i = 0; i <= 9; ++i)
        b[static_cast<size_t>(i)] = static_cast<float>(number(SData_.at(static_cast<size_t>(i))));
    // Chooses which set counts as input. The constructor's textEdited handler has already moved
    // the option to the set being typed in.
    const bool maxMin = ui_->ModeOption_1->Value();
    extremes_ = ownclimate::generateFromYear(work_, workRows_, weights_, b, maxMin);
    generated_ = true;
    for (int i = 0; i <= 7; ++i)
        input_(i + 1)(1) = b[static_cast<size_t>(i)];
    // Writes to the set that was not typed, so the text under the user's cursor is not reformatted
    // while typing. No new round starts, as these boxes react to textEdited.
    if (!maxMin) {
        for (int i : {4, 5, 6, 7})
            setText(SData_.at(static_cast<size_t>(i)),
                    decimals(b[static_cast<size_t>(i)], "0.00", services_.numberFormat()));
    } else {
        setText(SData_.at(static_cast<size_t>(0)), decimals(b[0], "0.0", services_.numberFormat()));
        setText(SData_.at(static_cast<size_t>(1)), decimals(b[1], "0.0", services_.numberFormat()));
        setText(SData_.at(static_cast<size_t>(2)), decimals(b[2], "0.00", services_.numberFormat()));
        setText(SData_.at(static_cast<size_t>(3)), decimals(b[3], "0.0", services_.numberFormat()));
    }
    Kurva_Axlar(-60, 40);
    drawDuration();
}

void ClimateData2::SimpleDataOk_Click() {
    if (!generated_)
        return; // nothing generated: the climate in use stays
    // Commits the tables of the last generation without a new one. A refused text did not
    // regenerate, so without this check the stored climate could differ from what the boxes show.
    if (!panelValid(ui_->SimpleData))
        return;
    state_.OwnClimateMode = 20;
    g_.ProjectClimate->Name = "Eget klimat årsvärden";
    g_.ProjectClimate->SiteNr = -920;
    commit("Klimatdata 22");
}

void ClimateData2::MNUCreate_Click() {
    HideAll();
    // Element 0 holds the change of the annual mean that was last applied, so the panel opens on
    // the present shift. With a file mean of 7.5 and a change of 1.5 the boxes show 1.5 and 9.0.
    const float change = g_.ClimateMonthAverage(0);
    setText(ui_->AverageTempDiff, decimals(change, "0.0", services_.numberFormat()));
    setText(ui_->AverageTemp,
            decimals(g_.ProjectClimate->AverageTemperature + change, "0.0", services_.numberFormat()));
    ui_->Create->show();
}

void ClimateData2::CreateOK_Click() {
    if (!panelValid(ui_->Create))
        return;
    const float change = static_cast<float>(number(ui_->AverageTempDiff));
    g_.ClimateMonthAverage(0) = change;
    // The shift writes into local copies, so a refused one leaves both the working tables and the
    // climate in use untouched.
    TempLevelTable hours = g_.TempLevelHours;
    ClimateTempRows rows = g_.ClimateTempTable;
    // Starts from the Copy tables and not from the ones in use. A change of 2 after an earlier
    // change of 1 thus gives 2 in total and not 3.
    const auto r = ownclimate::shiftMean(g_.TempLevelHoursCopy, g_.ClimateTempTableCopy, hours, rows,
                                         g_.ProjectClimate->AverageTemperature, change);
    if (r.outcome == ownclimate::ShiftOutcome::TooHigh || r.outcome == ownclimate::ShiftOutcome::TooLow) {
        host_.message(r.outcome == ownclimate::ShiftOutcome::TooHigh ? "För högt medelvärde!"
                                                                     : "För lågt medelvärde!");
        // A refused mean counts as no change. The panel stays open so that another value can be
        // tried.
        g_.ClimateMonthAverage(0) = 0;
        return;
    }
    work_ = hours;
    workRows_ = rows;
    // A table that was moved gets its own site number and mode 1. The remaining outcome keeps the
    // site number and goes back to mode 0, the climate as read from its file.
    if (r.outcome == ownclimate::ShiftOutcome::Shifted) {
        g_.ProjectClimate->SiteNr = -99;
        state_.OwnClimateMode = 1;
    } else {
        state_.OwnClimateMode = 0;
    }
    commit("Klimatdata 2");
}

// Draws the empty duration diagram: share of the hours in percent along x, temperature along y. It
// wipes what was there, so curves have to be drawn afterwards.
void ClimateData2::Kurva_Axlar(double tMin, double tMax) {
    Canvas &c = Kurva->canvas();
    c.setBackColor(rgbColor(255, 255, 255));
    c.cls();
    // The margins make room for the figures. For -60 to 40 the canvas reaches from 44 at the top
    // to -69 at the bottom, and x runs to 107 because the temperatures are written at 102.
    c.scale(-5, tMax * 1.1, 107, tMin * 1.15);
    c.box(-5, tMax * 1.1, 107, tMin * 1.15, true, rgbColor(255, 255, 255));
    // The coarse lines come second and cover the fine ones where both fall on the same
    // temperature. Counting outward from 0 in two loops keeps 0 on the grid whatever the limits
    // are.
    for (int step : {2, 10}) {
        const RgbColor color = step == 2 ? kGridFine : kGridCoarse;
        for (double y = 0; y <= tMax; y += step)
            c.line(0, y, 100, y, color);
        for (double y = 0; y >= tMin; y -= step)
            c.line(0, y, 100, y, color);
    }
    for (int x = 0; x <= 100; x += 10)
        c.line(x, tMin, x, tMax, kGridCoarse);
    c.line(0, tMin, 0, tMax, kAxis);
    c.line(0, 0, 100, 0, kAxis);
    for (double y = 0; y <= tMax; y += 10)
        c.line(99, y, 101, y, kAxis);
    for (double y = 0; y >= tMin; y -= 10)
        c.line(99, y, 101, y, kAxis);
    // The tick is a share of tMin and crosses the bottom line: for -60 it reaches from -58.8 to
    // -61.2.
    for (int x = 0; x <= 100; x += 10)
        c.line(x, tMin * 0.98, x, tMin * 1.02, kAxis);
    c.setForeColor(kAxis);
    auto label = [&](double x, double y, double v) {
        c.setCurrentX(x);
        c.setCurrentY(y);
        c.printText(Format(v, "0"), false);
    };
    // The figures are raised by a fortieth of the range, 2.5 degrees for -60 to 40, so that the
    // text stands beside its line and not under it.
    for (double y = 0; y <= tMax; y += 20)
        label(102, y + (tMax - tMin) * 5 / 200, y);
    // Starts at -20, since the loop above has already written 0.
    for (double y = -20; y >= tMin; y -= 20)
        label(102, y + (tMax - tMin) * 5 / 200, y);
    for (int x = 0; x <= 100; x += 10)
        label(x - 2, tMin * 1.02, x);
    Kurva->refresh();
}

// Draws for day and for night how large a share of the hours lies at or below each temperature. It
// adds to the axes already on the canvas.
void ClimateData2::drawDuration() {
    Canvas &c = Kurva->canvas();
    const double xMin =
        std::min({static_cast<double>(extremes_.dayMin), static_cast<double>(extremes_.nightMin), -30.0});
    for (int part = 1; part <= 2; ++part) {
        // The classes are half a degree wide, so k from -100 to 100 covers -50 to 50 degrees.
        double sum = 0;
        for (int k = -100; k <= 100; ++k)
            sum += work_(part)(1)(k);
        // A part without hours gets no curve; this also avoids dividing by zero below.
        if (!(sum > 0))
            continue;
        double x = 0;
        double px = 0;
        double py = xMin;
        for (int k = -100; k <= 100; ++k) {
            // x grows by the class's share of the part's hours, so both curves end at 100 however
            // many hours each has. With 4000 hours in total, 200 of them in class -20 move the
            // curve 5 percent to the right at -10 degrees.
            x += 100.0 * work_(part)(1)(k) / sum;
            c.line(px, py, x, k / 2.0, part == 1 ? kDayCurve : kNightCurve);
            px = x;
            py = k / 2.0;
        }
    }
    Kurva->refresh();
}

// Draws how the temperatures of one month spread around their mean, by day and by night. Outside
// months 1 to 12 it draws the axes alone.
void ClimateData2::drawDistribution(int month) {
    Canvas &c = VarakKurvs->canvas();
    // The axis covers at least -30 to 30 and widens when the generated extremes lie outside. The
    // extremes are not kept by month, so the axis stays the same from month to month of one
    // climate.
    const double xMin =
        std::min({static_cast<double>(extremes_.dayMin), static_cast<double>(extremes_.nightMin), -30.0});
    const double xMax =
        std::max({static_cast<double>(extremes_.dayMax), static_cast<double>(extremes_.nightMax), 30.0});
    c.setBackColor(kGridFine);
    c.cls();
    c.scale(xMin - 5, 105, xMax + 5, -5);
    c.box(xMin - 5, 105, xMax + 5, -5, true, kGridFine);
    c.line(xMin, 0, xMax, 0, kGridCoarse);
    // Short ticks at whole degrees, longer ones at every tenth; those outside the axis are
    // skipped.
    for (int t = -50; t <= 50; ++t)
        if (t >= xMin && t <= xMax)
            c.line(t, -1, t, 1, kGridCoarse);
    for (int t = -50; t <= 50; t += 10)
        if (t >= xMin && t <= xMax)
            c.line(t, 2, t, -2, kGridCoarse);
    c.line(0, 0, 0, 100, kGridCoarse);
    for (int v = 0; v <= 100; v += 10)
        c.line(1, v, -1, v, kGridCoarse);
    for (int v = 0; v <= 100; v += 50)
        c.line(2, v, -2, v, kGridCoarse);
    if (month >= 1 && month <= 12) {
        for (int part = 1; part <= 2; ++part) {
            const double lo = part == 1 ? extremes_.dayMin : extremes_.nightMin;
            const double hi = part == 1 ? extremes_.dayMax : extremes_.nightMax;
            // Converts degrees to half-degree classes and adds one class at either end, so the
            // curve can come down to the axis. A minimum of -12.3 gives -24.6, rounded down to
            // -25, less one is -26, or -13 degrees. The limits of -100 and 100 keep k inside the
            // classes.
            const int from = std::max(-100, static_cast<int>(std::floor(2 * lo)) - 1);
            const int to = std::min(100, static_cast<int>(std::ceil(2 * hi)) + 1);
            const auto &w = weights_(month)(part);
            double largest = 0;
            for (int k = from; k <= to; ++k)
                largest = std::max(largest, static_cast<double>(w(k)));
            // Without a weight there is nothing to scale by, and the part is left out.
            if (!(largest > 0))
                continue;
            double px = xMin;
            double py = 0;
            for (int k = from; k <= to; ++k) {
                // Each part is scaled to its own largest weight, so both peaks reach 100. The
                // curves compare position and width, not the number of hours.
                const double y = 100.0 * w(k) / largest;
                c.line(px, py, k / 2.0, y, part == 1 ? kDayCurve : kNightCurve);
                px = k / 2.0;
                py = y;
            }
        }
    }
    VarakKurvs->refresh();
}

// The caller gets a reference and no ownership; the dialog is held through the slot in windows.
// The actions are moved into it, so the callbacks live as long as the form does.
ClimateData2 &showClimateData2(ClimateWindowsState &windows, ClimateGlobals &g, ClimateHost &host,
                               const Language &language, const Services &services,
                               ClimateData2::Actions actions) {
    return plat::showInFrontModal(
        windows.climateData2().load(g, host, language, services, std::move(actions)));
}

} // namespace qel
