/*
 * Shows a heat pump's COP table as editable boxes and draws it as curves. The text boxes and grid_
 * hold the same table: controlsToGrid copies typed text into the grid, gridToControls writes the
 * grid back after a pump is chosen, and DrawIt asks the grid for the curves and hands them to the
 * chart. The check boxes go to the grid through useClicked instead, because one click may change
 * the state of others. While loaded_ is false nothing is read back or drawn, so a fill of many
 * boxes ends in one drawing.
 */
#include "heatsupply/forms/heatpump_dialog.h"

#include "common/forms/control_arrays.h"
#include "common/forms/window_slot.h"
#include "heatsupply/forms/heatsupply_windows_state.h"
#include "heatsupply/forms/system_curve_chart.h"
#include "platform/qt/qt_convert.h"
#include "ui_heatpump_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace qel::heat {

using plat::toQString;
using plat::toStdString;

namespace {

// Splits a 0xRRGGBB number into its bytes: 0xFF8000 gives red 255, green 128, blue 0.
QColor colourOf(std::uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

HeatPumpDialog::~HeatPumpDialog() = default;

HeatPumpDialog::HeatPumpDialog(const Services &services, QWidget *parent)
    : plat::Form("HEATPUMP", parent), ui_(std::make_unique<Ui::HEATPUMP>()), services_(services) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    cop_ = ui_->COP;
    power_ = ui_->POwer;
    selectPump_ = ui_->SelectPump;
    chart_ = ui_->mychart;
    setCurve_ = ui_->SetCurve;
    brain_ = {ui_->brain_0, ui_->brain_1, ui_->brain_2, ui_->brain_3,
              ui_->brain_4, ui_->brain_5, ui_->brain_6};
    varm_ = {ui_->varm_0, ui_->varm_1, ui_->varm_2, ui_->varm_3, ui_->varm_4, ui_->varm_5, ui_->varm_6};
    colo_ = {ui_->Colo_0, ui_->Colo_1, ui_->Colo_2, ui_->Colo_3, ui_->Colo_4, ui_->Colo_5, ui_->Colo_6};
    // The order is the cell numbering: VisaSetCurve reaches a cell as 7 * row + column, so Data_40
    // is row 5, column 5. The grid's data array is copied index by index and relies on the same
    // order.
    data_ = {QEL_TEN(ui_->Data_), QEL_TEN(ui_->Data_1), QEL_TEN(ui_->Data_2), QEL_TEN(ui_->Data_3),
             ui_->Data_40,        ui_->Data_41,         ui_->Data_42,         ui_->Data_43,
             ui_->Data_44,        ui_->Data_45,         ui_->Data_46,         ui_->Data_47,
             ui_->Data_48};
    brainUse_ = {ui_->BrainUse_0, ui_->BrainUse_1, ui_->BrainUse_2, ui_->BrainUse_3};
    varmUse_ = {ui_->varmUse_0, ui_->varmUse_1, ui_->varmUse_2, ui_->varmUse_3};
    for (size_t k = 0; k < 7; ++k) {
        QPalette pal = colo_[k]->palette();
        pal.setColor(QPalette::Window, colourOf(HeatPumpDataGrid::kRowColour[k]));
        colo_[k]->setPalette(pal);
    }
    for (int k = 0; k < 4; ++k) {
        connect(brainUse_[static_cast<size_t>(k)], &QCheckBox::clicked, this,
                [this, k](bool on) { useClicked(true, k, on); });
        connect(varmUse_[static_cast<size_t>(k)], &QCheckBox::clicked, this,
                [this, k](bool on) { useClicked(false, k, on); });
    }

    // Runs before the boxes are connected and while loaded_ is still false, so the first fill
    // triggers no handler.
    gridToControls();
    auto redraw = [this] {
        if (!loaded_)
            return; // a fill in progress draws once at its end
        controlsToGrid();
        DrawIt();
    };
    for (QLineEdit *e : brain_)
        connect(e, &QLineEdit::textChanged, this, redraw);
    for (QLineEdit *e : varm_)
        connect(e, &QLineEdit::textChanged, this, redraw);
    for (QLineEdit *e : data_)
        connect(e, &QLineEdit::textChanged, this, redraw);
    connect(cop_, &QLineEdit::textChanged, this, redraw);
    connect(ui_->ShowCurves, &QPushButton::clicked, this, [this] { VisaSetCurve(); });
    connect(ui_->OKSetCurve, &QPushButton::clicked, setCurve_, &QWidget::hide);
    connect(ui_->ok, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->Cancel, &QPushButton::clicked, this, &QWidget::close);

    selectPump_->addItem(toQString(HeatPumpDataGrid::noChoice()));
    for (const std::string &name : HeatPumpDataGrid::pumpNames())
        selectPump_->addItem(toQString(name));
    // No pump is chosen at the start. The handler below listens to activated, which Qt sends for a
    // choice by the user and not for this call.
    selectPump_->setCurrentIndex(-1);
    connect(selectPump_, &QComboBox::activated, this,
            [this](int i) { selectPump(selectPump_->itemText(i)); });
    // Set last, once the controls are filled and connected; before this DrawIt returns without
    // drawing.
    loaded_ = true;
    DrawIt();
}

// Copies the text boxes only. The check boxes are left out because useClicked has already passed
// them to the grid.
void HeatPumpDialog::controlsToGrid() {
    grid_.COP = toStdString(cop_->text());
    grid_.POwer = toStdString(power_->text());
    for (size_t k = 0; k < 7; ++k) {
        grid_.brain[k] = toStdString(brain_[k]->text());
        grid_.varm[k] = toStdString(varm_[k]->text());
    }
    for (size_t i = 0; i < 49; ++i)
        grid_.data[i] = toStdString(data_[i]->text());
}

void HeatPumpDialog::gridToControls() {
    // The earlier value is restored at the end rather than set to true, since the constructor
    // calls this before the dialog is ready.
    const bool was = loaded_;
    loaded_ = false; // one drawing after the whole fill
    cop_->setText(toQString(grid_.COP));
    power_->setText(toQString(grid_.POwer));
    for (size_t k = 0; k < 7; ++k) {
        brain_[k]->setText(toQString(grid_.brain[k]));
        varm_[k]->setText(toQString(grid_.varm[k]));
    }
    for (size_t i = 0; i < 49; ++i)
        data_[i]->setText(toQString(grid_.data[i]));
    for (int k = 0; k < 4; ++k) {
        brainUse_[static_cast<size_t>(k)]->setChecked(grid_.brainUse(k));
        varmUse_[static_cast<size_t>(k)]->setChecked(grid_.varmUse(k));
    }
    loaded_ = was;
}

void HeatPumpDialog::selectPump(const QString &name) {
    controlsToGrid();
    // Read before the grid changes, because afterwards the old state of the first brine and
    // carrier boxes is gone.
    const bool before = grid_.brainUse(0) || grid_.varmUse(0);
    grid_.selectPump(toStdString(name));
    gridToControls();
    // Boxes that changed state lay the grid out and show it again, as a click would.
    if (before)
        VisaSetCurve();
    DrawIt();
}

void HeatPumpDialog::useClicked(bool brine, int k, bool on) {
    if (brine)
        grid_.setBrainUse(k, on);
    else
        grid_.setVarmUse(k, on);
    // The grid may have moved the other boxes too, so all eight are written back. setChecked sends
    // toggled but not clicked, so this does not come back into useClicked.
    const bool was = loaded_;
    loaded_ = false;
    for (int i = 0; i < 4; ++i) {
        brainUse_[static_cast<size_t>(i)]->setChecked(grid_.brainUse(i));
        varmUse_[static_cast<size_t>(i)]->setChecked(grid_.varmUse(i));
    }
    loaded_ = was;
    VisaSetCurve();
    DrawIt();
}

// Hides the columns, rows and cells the grid does not use, then opens the frame. The colour mark
// of a row follows its heat-carrier box, so the frame shows marks for just the rows in use.
void HeatPumpDialog::VisaSetCurve() {
    for (int k = 0; k < 7; ++k) {
        brain_[static_cast<size_t>(k)]->setVisible(grid_.columnInUse(k));
        varm_[static_cast<size_t>(k)]->setVisible(grid_.rowInUse(k));
        colo_[static_cast<size_t>(k)]->setVisible(grid_.rowInUse(k));
        for (int c = 0; c < 7; ++c)
            data_[static_cast<size_t>(7 * k + c)]->setVisible(grid_.cellVisible(k, c));
    }
    setCurve_->show();
}

void HeatPumpDialog::DrawIt() {
    if (!loaded_)
        return;
    const CopChart c = grid_.chart(services_);
    std::vector<SystemCurveChart::Series> series;
    for (const CopCurve &curve : c.curves) {
        // The curve takes its colour from the grid, in the same packed form as the row marks.
        SystemCurveChart::Series s{colourOf(curve.rgb), {}};
        for (const auto &[x, y] : curve.points)
            s.points.emplace_back(x, y);
        series.push_back(std::move(s));
    }
    chart_->setSeries(std::move(series));
    chart_->setTitles("Braintemp [C]", "COP");
    // The x axis is fixed to the grid's own limits, so it does not follow the points drawn.
    chart_->setXRange(std::make_pair(static_cast<double>(c.xMin), static_cast<double>(c.xMax)));
}

// showKept gets a factory, so how the dialog is built stays here while the caller's slot holds the
// pointer to it.
void showHeatPumpData(QPointer<HeatPumpDialog> &shown, const Services &services, QWidget *parent) {
    showKept(shown, [&] { return new HeatPumpDialog(services, parent); });
}

} // namespace qel::heat
