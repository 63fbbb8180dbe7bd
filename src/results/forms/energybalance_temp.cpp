/*
 * Draws the heat balance between two typed outdoor temperatures as stacked bars and fills a table
 * for a third. The lists and range boxes write their values into the settings and call
 * DrawEnergyBalance, which keeps its residual and ends in Text1_Change; the third temperature
 * calls Text1_Change alone. While loading_ is set these handlers do nothing, so Form_Load can fill
 * the controls from the settings and then draw once. Opened without waiting, the window shares a
 * request object with the code that follows a switch after it is unloaded.
 */
#include "results/forms/energybalance_temp.h"

#include "climate/climate_class.h"
#include "common/format_pattern.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "engine/engine_state.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "ui_energybalance_temp.h"

#include <QTimer>

#include <algorithm>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

// The position in each list is the value kept in settings 0 and 5 and passed to the calculations,
// so a new order would change what a stored number means. Form_Load repeats the lengths as its
// limits 2 and 3.
const char *const kDayParts[3] = {"Hela dygnet", "Dag", "Natt"};
const char *const kUnits[4] = {"Effekt [W/m²]", "Energi [Wh/m²]", "Effekt [kW]", "Energi [kWh]"};

float numValue(const plat::TextBox *box, const Services &services) {
    return static_cast<float>(NumValue(toStdString(box->BoxText()), services));
}

} // namespace

QString balanceRowStyle(BalanceWindow w, int item) {
    if (item < 1 || item > BalanceSeriesCount(w))
        return {};
    const ChartColor c = BalanceSeriesLook(w, item).fillColor;
    // One part colour to two parts white, in whole numbers: 0 becomes 170, 100 becomes 203 and 255
    // stays 255.
    auto light = [](int v) { return (v + 255 * 2) / 3; };
    return QStringLiteral("background-color: rgb(%1, %2, %3);")
        .arg(light(c.red))
        .arg(light(c.green))
        .arg(light(c.blue));
}

void setBalanceChartFontSize(plat::ChartControl &chart, int points) {
    // QFont takes point sizes above 0, and a box without a number reads as 0. The early return
    // leaves the label direction as it was too.
    if (points <= 0)
        return;
    QFont font = chart.legendFont();
    font.setPointSize(points);
    chart.setLegendFont(font);
    chart.setAxesFont(font);
    // Many bars: their labels stand upright so more of them can be read.
    chart.setCategoryLabelsUpright();
}

EnergybalanceTemp::EnergybalanceTemp(BalanceViewContext context, BalanceSwitchRequest request,
                                     QWidget *parent)
    : plat::Form(QStringLiteral("EnergybalanceTemp"), parent), ui_(std::make_unique<Ui::EnergybalanceTemp>()),
      ctx_(std::move(context)), request_(std::move(request)) {
    ui_->setupUi(this);
    adoptControls();
    Ui::EnergybalanceTemp &u = *ui_;
    CHCKO_ = {u.CHCKO_0, u.CHCKO_1, u.CHCKO_2, u.CHCKO_3};
    TempX_ = {u.TempX_0, u.TempX_1, u.TempX_2, u.TempX_3};
    columns_ = balanceTableLabels(u, BalanceWindow::Temp);

    connect(u.Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Adding the first entry to an empty QComboBox selects it. Without this return, filling
        // the list in Form_Load would overwrite a stored day part 2 with 0 before it is read.
        if (loading_)
            return;
        setting(0) = static_cast<float>(index);
        DrawEnergyBalance();
    });
    connect(u.Combo2, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (loading_)
            return;
        setting(5) = static_cast<float>(index);
        DrawEnergyBalance();
    });
    for (plat::OptionButton *option : CHCKO_)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // Of the two buttons a switch toggles, the one turned on draws. The mode affects just
            // the table, which is refilled at the end of the drawing.
            if (on && !loading_)
                DrawEnergyBalance();
        });
    // Every keystroke redraws; the settings keep the numbers as typed.
    connect(u.Frtemp, &QLineEdit::textChanged, this, [this] {
        if (loading_)
            return;
        setting(1) = numValue(Frtemp(), ctx_.services);
        DrawEnergyBalance();
    });
    connect(u.Tltemp, &QLineEdit::textChanged, this, [this] {
        if (loading_)
            return;
        setting(2) = numValue(Tltemp(), ctx_.services);
        DrawEnergyBalance();
    });
    connect(u.Text1, &QLineEdit::textChanged, this, [this] {
        if (!loading_)
            Text1_Change();
    });
    connect(u.All, &QPushButton::clicked, this, [this] {
        const std::optional<BalanceRunView> run = ctx_.run();
        if (!run)
            return;
        const auto texts = TempRangeAutoTexts(run->lowestClass, run->highestClass, ctx_.format);
        // Each text set here draws through its own handler. Going from -5..5 to 10..20, the first
        // step gives 10..5, which shows the range message, and the second gives 10..20, which
        // hides it.
        Frtemp()->setBoxText(toQString(texts.first));
        Tltemp()->setBoxText(toQString(texts.second));
    });
    connect(u.Year, &QPushButton::clicked, this, [this] { switchTo(BalanceButton::Year); });
    connect(u.Month, &QPushButton::clicked, this, [this] { switchTo(BalanceButton::Month); });
    connect(u.Day, &QPushButton::clicked, this, [this] { switchTo(BalanceButton::Day); });
    // The boxes redraw as they are typed and read a text that is no number as 0: they are only marked.
    NumericBoxes &boxes = numericBoxes(*this, ctx_.services);
    boxes.number(u.Frtemp, boxRange("Frtemp", -100, 100, "°C"), u.Label2);
    boxes.number(u.Tltemp, boxRange("Tltemp", -100, 100, "°C"), u.Label3);
    boxes.number(u.Text1, boxRange("Text1", -100, 100, "°C"), u.Label4);
    boxes.number(u.FontSizes, boxRange("FontSizes", 1, 200, "pt"), u.Label1);
    Form_Load();
}

EnergybalanceTemp::~EnergybalanceTemp() = default;

plat::ChartControl *EnergybalanceTemp::EnergyBalanceChart() const {
    return ui_->EnergyBalanceChart;
}
plat::TextBox *EnergybalanceTemp::Frtemp() const {
    return ui_->Frtemp;
}
plat::TextBox *EnergybalanceTemp::Tltemp() const {
    return ui_->Tltemp;
}
plat::TextBox *EnergybalanceTemp::Text1() const {
    return ui_->Text1;
}
plat::ComboBox *EnergybalanceTemp::Combo1() const {
    return ui_->Combo1;
}
plat::ComboBox *EnergybalanceTemp::Combo2() const {
    return ui_->Combo2;
}
plat::CommandButton *EnergybalanceTemp::All() const {
    return ui_->All;
}
plat::CommandButton *EnergybalanceTemp::Year() const {
    return ui_->Year;
}
plat::CommandButton *EnergybalanceTemp::Month() const {
    return ui_->Month;
}
plat::CommandButton *EnergybalanceTemp::Day() const {
    return ui_->Day;
}
plat::Label *EnergybalanceTemp::Label5() const {
    return ui_->Label5;
}
plat::Label *EnergybalanceTemp::HeadLine() const {
    return ui_->HeadLine;
}
plat::Label *EnergybalanceTemp::RangeMessage() const {
    return ui_->RangeMessage;
}

plat::Label *EnergybalanceTemp::LocObj(int d, int row) const {
    return columns_.at(static_cast<std::size_t>(d)).at(static_cast<std::size_t>(row));
}

void EnergybalanceTemp::Form_Load() {
    Ui::EnergybalanceTemp &u = *ui_;
    // The settings fill the controls as their own events would store them: the boxes' texts as read
    // back, the list indexes as chosen; then one drawing with all of them.
    u.Combo1->Clear();
    for (const char *entry : kDayParts)
        u.Combo1->AddItem(toQString(entry));
    const int dayPart = vb::CInt(setting(0));
    // A day part outside 0 to 2 becomes the whole day; a unit outside 0 to 3 becomes -1, no
    // choice. Either replacement is written back to the settings.
    u.Combo1->setListIndex(dayPart >= 0 && dayPart <= 2 ? dayPart : 0);
    setting(0) = static_cast<float>(u.Combo1->ListIndex());
    u.Combo2->Clear();
    for (const char *entry : kUnits)
        u.Combo2->AddItem(toQString(entry));
    const int unit = vb::CInt(setting(5));
    u.Combo2->setListIndex(unit >= 0 && unit <= 3 ? unit : -1);
    setting(5) = static_cast<float>(u.Combo2->ListIndex());
    Frtemp()->setBoxText(toQString(Format(setting(1), "0.0", ctx_.format)));
    Tltemp()->setBoxText(toQString(Format(setting(2), "0.0", ctx_.format)));
    Text1()->setBoxText(toQString(Format(setting(3), "0.0", ctx_.format)));
    // The one-decimal text is what counts: 12.34 is shown as 12.3 and stored as 12.3. Setting 3 is
    // not read back here because Text1_Change stores it.
    setting(1) = numValue(Frtemp(), ctx_.services);
    setting(2) = numValue(Tltemp(), ctx_.services);

    // The places from the form's design are read before the loop below moves the buttons;
    // BalanceSwitchLayout takes them with the climate settings and returns each button's place and
    // visibility.
    SwitchButtonLayout designed;
    designed.first = {true, static_cast<int>(u.Year->Left()), static_cast<int>(u.Year->Width())};
    designed.second = {true, static_cast<int>(u.Month->Left()), static_cast<int>(u.Month->Width())};
    designed.day = {true, static_cast<int>(u.Day->Left()), static_cast<int>(u.Day->Width())};
    designed.labelVisible = true;
    const SwitchButtonLayout l = BalanceSwitchLayout(BalanceWindow::Temp, ctx_.climateFileFlag,
                                                     ctx_.detailedTemp, static_cast<int>(u.Label5->Left()),
                                                     static_cast<int>(u.Label5->Width()), designed);
    const std::array<std::pair<plat::CommandButton *, const SwitchButtonPlace *>, 3> places = {
        {{u.Year, &l.first}, {u.Month, &l.second}, {u.Day, &l.day}}};
    for (const auto &[button, place] : places) {
        button->setVisible(place->visible);
        button->setLeft(place->left);
        button->setWidth(place->width);
    }
    // Cleared after the last control is filled; from here the handlers act, and the call below
    // makes the one drawing they held back.
    loading_ = false;
    DrawEnergyBalance();
}

// Button 0 is not tested: Normal is the answer for it and also when none is on.
TempTableMode EnergybalanceTemp::mode() const {
    if (CHCKO(1)->Value())
        return TempTableMode::Sum;
    if (CHCKO(2)->Value())
        return TempTableMode::Diff;
    if (CHCKO(3)->Value())
        return TempTableMode::DiffPercent;
    return TempTableMode::Normal;
}

void EnergybalanceTemp::DrawEnergyBalance() {
    const std::optional<BalanceRunView> run = ctx_.run();
    if (!run || run->tables == nullptr)
        return;
    // An empty choice, -1, counts as the whole day, while the unit below is passed on as it is, -1
    // included.
    const int dayPart = std::max(0, Combo1()->ListIndex());
    std::optional<TempBalanceChart> drawn =
        DrawEnergyBalanceTemp(numValue(Frtemp(), ctx_.services), numValue(Tltemp(), ctx_.services), dayPart,
                              Combo2()->ListIndex(), run->area, *run->tables, ctx_.format);
    if (!drawn) {
        // The chart and the table keep what they show.
        RangeMessage()->setCaption(
            QStringLiteral("Till temperatur är lägre än Från temperatur: diagrammet visas oförändrat."));
        RangeMessage()->setVisible(true);
        return;
    }
    RangeMessage()->setVisible(false);
    chart_ = std::move(drawn);
    // Must precede Text1_Change at the end, whose figures use it. After a refused range the old
    // residual stays, matching the chart still shown.
    BalanceResidual_ = chart_->residual;
    plat::ChartControl &chart = *EnergyBalanceChart();
    chart.model() = TempBalanceChartModel(*chart_);
    chart.model().legendLocation = 4; // nineteen names in a column beside the bars
    chart.Refresh();
    setBalanceChartFontSize(chart, vb::CInt(numValue(ui_->FontSizes, ctx_.services)));
    chart.keepLabelsWhole();
    chart.fitBarLabels();
    Text1_Change();
}

void EnergybalanceTemp::Text1_Change() {
    const std::optional<BalanceRunView> run = ctx_.run();
    // The table's checks need the stored energies too, so a run without a store gets its chart but
    // leaves the table untouched.
    if (!run || run->tables == nullptr || run->store == nullptr)
        return;
    const TempBalanceTable t = TempBalanceFigures(
        numValue(Text1(), ctx_.services), std::max(0, Combo1()->ListIndex()), Combo2()->ListIndex(), mode(),
        run->area, run->dayType, BalanceResidual_, *run->tables, run->store->Resultat(), ctx_.format);
    // Keeps the temperature the calculation returns, not the typed one; Form_Load puts it in the
    // box the next time.
    setting(3) = t.fictiveTemp;
    for (int i = 0; i < 4; ++i)
        TempX(i)->setCaption(toQString(t.readouts[static_cast<std::size_t>(i)]));
    HeadLine()->setCaption(toQString(t.headline));
    showBalanceCells(columns_, t.cells);
}

void EnergybalanceTemp::switchTo(BalanceButton button) {
    requestBalanceSwitch(*this, request_, BalanceWindow::Temp, button);
}

void showEnergybalanceTemp(QPointer<EnergybalanceTemp> &slot, const BalanceViewContext &context, bool modal) {
    if (modal) {
        showBalanceViewModal<EnergybalanceTemp>(context);
        return;
    }
    // Holds the switch the window may ask for. switchAfter copies this pointer and the context,
    // because the window stays open after this function has returned.
    auto request = std::make_shared<std::optional<BalanceSwitch>>();
    auto switchAfter = [context, request] { followBalanceSwitch(context, request); };
    EnergybalanceTemp &w = showKept(slot, [&] { return new EnergybalanceTemp(context, request); });
    // The zero timer lets the unloading handler return before the switch is followed. It has no
    // receiver object, so the end of w does not cancel it.
    QObject::connect(&w, &plat::Form::unloaded, &w, [switchAfter] { QTimer::singleShot(0, switchAfter); });
}

} // namespace qel
