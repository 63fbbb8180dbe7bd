/*
 * Charts the run's heat balance over the days of a year and fills a table for one chosen day. A
 * new day part or unit stores its index and starts timer_, whose timeout runs DrawEnergyBalance; a
 * change of the table box runs it directly. The drawing leaves its residual in BalanceResidual_,
 * which Text1_Change passes into the table's figures, so the chart comes first. Picks in the chart
 * come back through seriesSelected, which clears the day, and pointSelected, which sets it.
 */
#include "results/forms/energybalance_day.h"

#include "common/forms/numeric_boxes.h"
#include "common/number_input.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/qt_convert.h"
#include "ui_energybalance_day.h"

#include <QMouseEvent>
#include <QResizeEvent>

namespace qel {

using plat::toQString;
using plat::toStdString;

EnergybalanceDay::EnergybalanceDay(BalanceViewContext context, BalanceSwitchRequest request, QWidget *parent)
    : plat::Form(QStringLiteral("EnergybalanceDay"), parent), ui_(std::make_unique<Ui::EnergybalanceDay>()),
      ctx_(std::move(context)), request_(std::move(request)) {
    ui_->setupUi(this);
    adoptControls();
    Ui::EnergybalanceDay &u = *ui_;
    DayPeriod_ = {u.DayPeriod_0, u.DayPeriod_1, u.DayPeriod_2};
    SortOption_ = {u.SortOption_0, u.SortOption_1};
    ChangePeriod_ = {u.ChangePeriod_0, u.ChangePeriod_1, u.ChangePeriod_2};
    columns_ = balanceTableLabels(u, BalanceWindow::Day);

    // One drawing shortly after a change of the settings, however many came together.
    timer_.setSingleShot(true);
    // Starting a running QTimer restarts it, so clicks at 0 and 60 ms give one drawing, at about
    // 160 ms.
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &EnergybalanceDay::DrawEnergyBalance);
    for (int k = 0; k < 3; ++k)
        connect(DayPeriod(k), &QRadioButton::toggled, this, [this, k](bool on) {
            // A switch toggles two buttons; the one going off is ignored so that it cannot
            // overwrite the new index.
            if (!on)
                return;
            DayPeriodIndex_ = k;
            timer_.start();
        });
    for (int k = 0; k < 2; ++k)
        connect(SortOption(k), &QRadioButton::toggled, this, [this, k](bool on) {
            if (!on)
                return;
            SortOptionIndex_ = k;
            timer_.start();
        });
    connect(u.ViewTable, &QCheckBox::stateChanged, this, &EnergybalanceDay::DrawEnergyBalance);
    connect(u.Text1, &QLineEdit::textChanged, this, &EnergybalanceDay::Text1_Change);
    // The day number redraws the table as it is typed and reads a text that is no number as 0: it is
    // only marked, once a day is typed or picked ("-" as the window opens and the empty box a series
    // pick leaves choose no day).
    NumericBoxes &boxes = numericBoxes(*this, ctx_.services);
    boxes.number(u.Text1, boxRange("Text1", 1, 365), u.Label4);
    boxes.setUnused(u.Text1, true);
    // Qt emits textEdited for typing but not for text set by code, so seriesSelected and
    // pointSelected set the mark themselves.
    connect(u.Text1, &QLineEdit::textEdited, this,
            [this] { numericBoxes(*this).setUnused(ui_->Text1, false); });
    boxes.figure(u.SerieShow);
    boxes.number(u.FontSizes, boxRange("FontSizes", 1, 200, "pt"), u.Label1);
    u.SerieShow->installEventFilter(this);
    // The order follows ChangePeriod_0 to ChangePeriod_2; each handler copies its entry because
    // this array ends with the constructor.
    const BalanceButton buttons[3] = {BalanceButton::Year, BalanceButton::Month, BalanceButton::Temp};
    for (int k = 0; k < 3; ++k)
        connect(ChangePeriod(k), &QPushButton::clicked, this, [this, b = buttons[k]] { switchTo(b); });
    u.EnergyBalanceChart->onSeriesSelected = [this](int series) { seriesSelected(series); };
    u.EnergyBalanceChart->onDataPointSelected = [this](int series, int point) {
        pointSelected(series, point);
    };
    // Comes last because the buttons it sets reach DayPeriodIndex_ and SortOptionIndex_ through
    // the handlers connected above.
    Form_Load();
}

EnergybalanceDay::~EnergybalanceDay() = default;

plat::ChartControl *EnergybalanceDay::EnergyBalanceChart() const {
    return ui_->EnergyBalanceChart;
}
plat::CheckBox *EnergybalanceDay::ViewTable() const {
    return ui_->ViewTable;
}
plat::PictureBox *EnergybalanceDay::TableBack() const {
    return ui_->TableBack;
}
plat::Label *EnergybalanceDay::HeadLine() const {
    return ui_->HeadLine;
}
plat::TextBox *EnergybalanceDay::Text1() const {
    return ui_->Text1;
}
plat::TextBox *EnergybalanceDay::SerieShow() const {
    return ui_->SerieShow;
}

plat::Label *EnergybalanceDay::LocObj(int d, int row) const {
    return columns_.at(static_cast<std::size_t>(d)).at(static_cast<std::size_t>(row));
}

void EnergybalanceDay::Form_Load() {
    // The day part and the unit the temperature window left; a setting that names no button keeps the
    // window's own.
    const int k = vb::CInt(ctx_.settings[0]);
    if (k >= 0 && k <= 2)
        DayPeriod(k)->setValue(true);
    // The temperature window stores one of four units in settings[5], while this window has two
    // buttons; DayBalanceUnit picks one. What is chosen here is not written back to the settings.
    SortOption(DayBalanceUnit(ctx_.settings[5], SortOptionIndex_))->setValue(true);
    // Needed even after the calls above: a button that was already on emits no toggled and would
    // start no drawing.
    timer_.start();
}

void EnergybalanceDay::DrawEnergyBalance() {
    const std::optional<BalanceRunView> run = ctx_.run();
    if (!run || run->tables == nullptr)
        return;
    const std::vector<float> days = ctx_.dayTemperatures();
    std::optional<TempBalanceChart> drawn =
        DrawEnergyBalanceDay(DayPeriodIndex_, SortOptionIndex_, run->area, *run->tables, days);
    if (!drawn)
        return; // no class for some day: the chart keeps what it shows
    chart_ = std::move(drawn);
    BalanceResidual_ = chart_->residual;
    plat::ChartControl &chart = *EnergyBalanceChart();
    chart.model() = TempBalanceChartModel(*chart_, BalanceWindow::Day);
    chart.model().legendLocation = 2; // nineteen series: beside the bars
    // 365 bars are a pixel or two wide: an edge around each would hide its colour.
    for (int series = 1; series <= chart.model().columnCount(); ++series)
        chart.model().series(series).edgeStyle = PenStyle::Null;
    chart.Refresh();
    // A size that reads as 0 leaves the fonts alone. The font box has no handler here, so a new
    // size shows at the next drawing.
    setBalanceChartFontSize(
        chart, vb::CInt(static_cast<float>(NumValue(toStdString(ui_->FontSizes->BoxText()), ctx_.services))));
    const bool shown = ViewTable()->Value() == 1;
    if (shown)
        Text1_Change();
    TableBack()->setVisible(shown);
    chart.setVisible(true);
}

// Runs on a change of the box even while the table is hidden. The text goes to DayBalanceFigures
// unparsed, and the residual is the last drawing's, 0 before the first.
void EnergybalanceDay::Text1_Change() {
    const std::optional<BalanceRunView> run = ctx_.run();
    if (!run || run->tables == nullptr)
        return;
    const std::vector<float> days = ctx_.dayTemperatures();
    const DayBalanceTable t =
        DayBalanceFigures(toStdString(Text1()->BoxText()), SortOptionIndex_, run->area, BalanceResidual_,
                          *run->tables, days, ctx_.format, ctx_.services);
    HeadLine()->setCaption(toQString(t.headline));
    showBalanceCells(columns_, t.cells);
}

void EnergybalanceDay::seriesSelected(int series) {
    Text1()->setBoxText(QString());
    numericBoxes(*this).setUnused(Text1(), true);
    ViewTable()->setValue(0);
    TableBack()->setVisible(false);
    SerieShow()->setVisible(true);
    // Row 0 of the grid holds the series names in columns 1 to 19. For a number outside that
    // range, or before the first drawing, the box appears with the text it had.
    if (chart_ && series >= 1 && series <= 19) {
        const ChartCell &label = chart_->grid.at(0, series);
        SerieShow()->setBoxText(toQString(
            std::holds_alternative<std::string>(label) ? std::get<std::string>(label) : std::string()));
    }
}

void EnergybalanceDay::pointSelected(int, int point) {
    Text1()->setBoxText(QString::number(point));
    numericBoxes(*this).setUnused(Text1(), false);
    ViewTable()->setValue(1);
    // Called directly because a box already ticked emits no stateChanged, and a day already in the
    // text box no textChanged.
    Text1_Change();
    TableBack()->setVisible(true);
}

void EnergybalanceDay::resizeEvent(QResizeEvent *event) {
    plat::Form::resizeEvent(event);
    QWidget *chart = EnergyBalanceChart();
    // At height 600 with the chart at y 80 it gets 520; at height 50 the result is -30 and the
    // chart keeps its height.
    const int height = this->height() - chart->y();
    chart->resize(width(), height >= 0 ? height : chart->height());
}

bool EnergybalanceDay::eventFilter(QObject *watched, QEvent *event) {
    // A press on the box with the series name dismisses it; the event still goes on to the base
    // class.
    if (watched == ui_->SerieShow && event->type() == QEvent::MouseButtonPress)
        SerieShow()->setVisible(false);
    return plat::Form::eventFilter(watched, event);
}

void EnergybalanceDay::switchTo(BalanceButton button) {
    requestBalanceSwitch(*this, request_, BalanceWindow::Day, button);
}

void showEnergybalanceDay(const BalanceViewContext &context) {
    showBalanceViewModal<EnergybalanceDay>(context);
}

} // namespace qel
