#include "results/forms/show_detailed_day.h"

#include "common/forms/numeric_boxes.h"
#include "common/number_input.h"
#include "engine/engine_state.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/qt_convert.h"
#include "results/forms/balance_view_common.h"
#include "ui_show_detailed_day.h"

#include <QEvent>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace qel {

ShowDetailedDay::ShowDetailedDay(std::shared_ptr<const DayBalanceSource> run, const NumberFormat &format,
                                 const Services &services, QWidget *parent)
    : plat::Form(QStringLiteral("ShowDetailedDay"), parent), ui_(std::make_unique<Ui::ShowDetailedDay>()),
      run_(std::move(run)), format_(format) {
    setWindowFlags(Qt::Window);
    ui_->setupUi(this);
    adoptControls();
    Ui::ShowDetailedDay &u = *ui_;
    u.TableBack->setBlankWhite(true);
    dayPeriod_ = {u.DayPeriod_0, u.DayPeriod_1, u.DayPeriod_2, u.DayPeriod_3};
    cells_ = balanceTableCells(u);
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(100);
    unloadTimer_ = new QTimer(this);
    unloadTimer_->setSingleShot(true);
    unloadTimer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &ShowDetailedDay::DrawEnergyBalance);
    connect(unloadTimer_, &QTimer::timeout, this, [this] { Unload(); });
    for (plat::OptionButton *option : dayPeriod_)
        connect(option, &QRadioButton::clicked, this, [this] { timer_->start(); });
    connect(u.ViewTable, &QCheckBox::toggled, this, &ShowDetailedDay::DrawEnergyBalance);
    connect(u.Text1, &QLineEdit::textChanged, this, &ShowDetailedDay::recomputeTable);
    // The chosen row redraws the table as it is typed: it is only marked, once a row is typed or picked
    // ("-" as the window opens and the empty box a series pick leaves choose no row). At most a day of
    // the year is a row.
    NumericBoxes &boxes = numericBoxes(*this, services);
    boxes.number(u.Text1, boxRange("Text1", 1, 366), u.WhereInDiagram);
    boxes.setUnused(u.Text1, true);
    connect(u.Text1, &QLineEdit::textEdited, this,
            [this] { numericBoxes(*this).setUnused(ui_->Text1, false); });
    // The sizes the chart's labels take.
    boxes.number(u.FontSizes, boxRange("FontSizes", 1, 72, "pt"), u.FontLabel);
    connect(u.SerieShow, &QPushButton::clicked, this, [this] { ui_->SerieShow->setVisible(false); });
    // A click may redraw the chart, which replaces the chart that reports it: handled after the click.
    u.EnergyBalanceChart->onDataPointSelected = [this](int, int point) {
        QTimer::singleShot(0, this, [this, point] { DataPointSelected(point); });
    };
    u.EnergyBalanceChart->onSeriesSelected = [this](int series) {
        QTimer::singleShot(0, this, [this, series] { SeriesSelected(series); });
    };
    // Form_Load: drawn once the opener has filled the window and shown it.
    timer_->start();
}

ShowDetailedDay::~ShowDetailedDay() = default;

plat::Label *ShowDetailedDay::WhereInDiagram() const {
    return ui_->WhereInDiagram;
}
plat::TextBox *ShowDetailedDay::Text1() const {
    return ui_->Text1;
}
plat::CheckBox *ShowDetailedDay::ViewTable() const {
    return ui_->ViewTable;
}
plat::PictureBox *ShowDetailedDay::TableBack() const {
    return ui_->TableBack;
}
plat::CommandButton *ShowDetailedDay::SerieShow() const {
    return ui_->SerieShow;
}
plat::Label *ShowDetailedDay::HeadLine() const {
    return ui_->HeadLine;
}
plat::TextBox *ShowDetailedDay::FontSizes() const {
    return ui_->FontSizes;
}
plat::ChartControl *ShowDetailedDay::EnergyBalanceChart() const {
    return ui_->EnergyBalanceChart;
}
plat::Label *ShowDetailedDay::cell(int column, int row) const {
    return cells_.at(static_cast<size_t>(column)).at(static_cast<size_t>(row));
}

void ShowDetailedDay::RedimData() {
    table_.ReDim(data_.XStop - data_.XStart + 1, data_.YStop + 1);
}

void ShowDetailedDay::setChartTitle(const std::string &title) {
    ui_->EnergyBalanceChart->model().title = title;
}

void ShowDetailedDay::DrawEnergyBalance() {
    std::optional<DayPeriodChoice> choice;
    for (int i = 0; i < 4 && !choice; ++i)
        if (dayPeriod_[static_cast<size_t>(i)]->isChecked())
            choice = static_cast<DayPeriodChoice>(i);
    plat::ChartControl &chart = *ui_->EnergyBalanceChart;
    if (!choice || !BuildDayBalanceChart(data_, *choice, table_, chart.model(), format_))
        return;
    if (ui_->ViewTable->isChecked())
        recomputeTable();
    ui_->TableBack->setVisible(ui_->ViewTable->isChecked());
    // The chart's size is settled before its labels are fitted to it.
    placeChartAndTable();
    chart.Refresh();
    chart.setTitlePointSize(12);
    // The labels take the font size typed, when it is a whole number.
    const std::optional<double> size = WholeNumber(plat::toStdString(ui_->FontSizes->BoxText()));
    if (size && *size >= 1 && *size <= 72 && *size == static_cast<int>(*size)) {
        QFont font = chart.legendFont();
        font.setPointSizeF(*size);
        chart.setLegendFont(font);
        chart.setAxesFont(font);
    }
    // A row's temperature or day is written whole under its bars: upright, or on every k-th row where
    // the rows are too many; a series name is never cut in the legend.
    chart.keepLabelsWhole();
    chart.fitBarLabels();
    chart.setVisible(true);
    drawn_ = true;
    emit chartDrawn();
}

void ShowDetailedDay::placeChartAndTable() {
    plat::ChartControl *chart = ui_->EnergyBalanceChart;
    QWidget *table = ui_->TableBack->asWidget();
    const int top = chart->y();
    if (width() <= 0 || top >= height())
        return;
    constexpr int kGap = 8; // pixels between the chart, the table and the window's edge
    int chartWidth = width();
    if (!table->isHidden()) {
        const int left = std::max(0, width() - table->width() - kGap);
        table->move(left, top);
        table->raise();
        chartWidth = std::max(1, left - kGap);
    }
    chart->setGeometry(0, top, chartWidth, height() - top);
}

void ShowDetailedDay::recomputeTable() {
    if (!run_)
        return;
    const DetailedDayTable t =
        DetailedDayTableFor(data_, *run_, plat::toStdString(ui_->Text1->BoxText()), rowsAreDays_, format_);
    ui_->HeadLine->setCaption(plat::toQString(t.HeadLine));
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 22; ++row)
            if (row != 20)
                cell(column, row)
                    ->setCaption(
                        plat::toQString(t.cells[static_cast<size_t>(column)][static_cast<size_t>(row)]));
}

void ShowDetailedDay::DataPointSelected(int point) {
    ui_->Text1->setBoxText(QString::number(point));
    numericBoxes(*this).setUnused(ui_->Text1, false);
    ui_->ViewTable->setChecked(true);
    recomputeTable();
    if (ui_->TableBack->isHidden()) {
        ui_->TableBack->setVisible(true);
        DrawEnergyBalance(); // the chart makes room for the table
    }
}

void ShowDetailedDay::SeriesSelected(int series) {
    ui_->Text1->setBoxText(QString());
    numericBoxes(*this).setUnused(ui_->Text1, true);
    ui_->ViewTable->setChecked(false);
    ui_->TableBack->setVisible(false);
    std::string caption;
    if (series >= 0 && series <= table_.lastColumn() && table_.lastRow() >= 0)
        if (const auto *text = std::get_if<std::string>(&table_.at(0, series)))
            caption = *text;
    ui_->SerieShow->setText(plat::toQString(caption));
    ui_->SerieShow->setVisible(true);
    ui_->SerieShow->raise();
}

void ShowDetailedDay::resizeEvent(QResizeEvent *event) {
    plat::Form::resizeEvent(event);
    placeChartAndTable();
    // The labels are fitted to the chart's size.
    if (drawn_)
        DrawEnergyBalance();
}

void ShowDetailedDay::changeEvent(QEvent *event) {
    plat::Form::changeEvent(event);
    // Minimising closes the window.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        unloadTimer_->start();
}

namespace {

class RunDayBalance final : public DayBalanceSource {
public:
    explicit RunDayBalance(const EngineState &e) : e_(e) {}
    float tempClassEnergy(int dayPart, int tempClass) const override {
        return e_.dayTables.TempClassEnergy[dayPart][tempClass];
    }
    float tempClassPartEnergy(int dayPart, int component, int tempClass) const override {
        return e_.heatBalance.TempClassPartEnergy(dayPart, component, tempClass);
    }
    float monthClassHours(int dayPart, int tempClass) const override {
        return e_.climate.MonthClassHours[dayPart][tempClass];
    }

private:
    const EngineState &e_;
};

} // namespace

std::shared_ptr<const DayBalanceSource> runDayBalanceSource(const EngineState &run) {
    return std::make_shared<RunDayBalance>(run);
}

void showShowDetailedDay(std::shared_ptr<const DayBalanceSource> run, const NumberFormat &format,
                         const Services &services, const std::function<void(ShowDetailedDay &)> &fill) {
    auto *window = new ShowDetailedDay(std::move(run), format, services);
    if (fill)
        fill(*window);
    plat::showModal(window);
}

} // namespace qel
