#include "heatsupply/forms/heatpump_dialog.h"

#include "heatsupply/forms/system_curve_chart.h"
#include "platform/qt/qt_convert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace qel::heat {

using plat::toQString;
using plat::toStdString;

namespace {

QLineEdit *box(const QString &name, QWidget *parent, int width = 64) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(width);
    return e;
}

QColor colourOf(std::uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

HeatPumpDialog::HeatPumpDialog(QWidget *parent) : QDialog(parent) {
    setObjectName("HEATPUMP");
    setWindowTitle("VÄRMEPUMP");
    auto *g = new QGridLayout(this);

    auto *norm = new QGroupBox("Normdata", this);
    norm->setObjectName("FrameNorm");
    auto *nl = new QGridLayout(norm);
    cop_ = box("COP", norm);
    power_ = box("POwer", norm);
    auto *heatCarrier = box("Text1_2", norm);
    auto *brine = box("Text1_3", norm);
    heatCarrier->setText("50");
    brine->setText("0");
    const std::array<std::pair<const char *, const char *>, 4> rows{{{"COP", "[-]"},
                                                                     {"Effekt", "[kW]"},
                                                                     {"Värmebärartemperatur", "[°C]"},
                                                                     {"Köldbärartemperatur", "[°C]"}}};
    QLineEdit *const boxes[4] = {cop_, power_, heatCarrier, brine};
    for (int r = 0; r < 4; ++r) {
        nl->addWidget(new QLabel(rows[static_cast<size_t>(r)].first, norm), r, 0);
        nl->addWidget(boxes[r], r, 1);
        nl->addWidget(new QLabel(rows[static_cast<size_t>(r)].second, norm), r, 2);
    }
    g->addWidget(norm, 0, 0);
    auto *show = new QPushButton("visa data för kurvor", this);
    show->setObjectName("ShowCurves");
    g->addWidget(show, 1, 0);
    selectPump_ = new QComboBox(this);
    selectPump_->setObjectName("SelectPump");
    g->addWidget(selectPump_, 2, 0);

    chart_ = new SystemCurveChart(this);
    chart_->setObjectName("mychart");
    chart_->setMinimumSize(520, 226);
    g->addWidget(chart_, 0, 1, 3, 3);
    auto *units = box("NrOfUnits", this, 40);
    units->setText("1");
    g->addWidget(new QLabel("Antal Enheter", this), 3, 1);
    g->addWidget(units, 3, 2);
    g->addWidget(new QLabel("Total effekt är ca 15KW", this), 4, 1);
    auto *ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    auto *cancel = new QPushButton("CANCEL", this);
    cancel->setObjectName("Cancel");
    g->addWidget(ok, 4, 2);
    g->addWidget(cancel, 4, 3);

    // The grid of COP factors
    setCurve_ = new QFrame(this);
    setCurve_->setObjectName("SetCurve");
    setCurve_->setFrameShape(QFrame::Box);
    auto *sg = new QGridLayout(setCurve_);
    sg->addWidget(new QLabel("Köldbärartemperaturer -->", setCurve_), 0, 2, 1, 3);
    sg->addWidget(new QLabel("Värmebärartemperaturer", setCurve_), 2, 0, 1, 2);
    for (int k = 0; k < 7; ++k) {
        brain_[static_cast<size_t>(k)] = box(QString("brain_%1").arg(k), setCurve_);
        sg->addWidget(brain_[static_cast<size_t>(k)], 2, k + 2);
        varm_[static_cast<size_t>(k)] = box(QString("varm_%1").arg(k), setCurve_);
        colo_[static_cast<size_t>(k)] = new QFrame(setCurve_);
        colo_[static_cast<size_t>(k)]->setObjectName(QString("Colo_%1").arg(k));
        colo_[static_cast<size_t>(k)]->setFixedSize(14, 20);
        colo_[static_cast<size_t>(k)]->setAutoFillBackground(true);
        QPalette pal = colo_[static_cast<size_t>(k)]->palette();
        pal.setColor(QPalette::Window, colourOf(HeatPumpDataGrid::kRowColour[static_cast<size_t>(k)]));
        colo_[static_cast<size_t>(k)]->setPalette(pal);
        sg->addWidget(colo_[static_cast<size_t>(k)], k + 3, 0);
        sg->addWidget(varm_[static_cast<size_t>(k)], k + 3, 1);
        for (int c = 0; c < 7; ++c) {
            QLineEdit *cell = box(QString("Data_%1").arg(7 * k + c), setCurve_);
            data_[static_cast<size_t>(7 * k + c)] = cell;
            sg->addWidget(cell, k + 3, c + 2);
        }
    }
    for (int k = 0; k < 4; ++k) {
        brainUse_[static_cast<size_t>(k)] = new QCheckBox("använd", setCurve_);
        brainUse_[static_cast<size_t>(k)]->setObjectName(QString("BrainUse_%1").arg(k));
        sg->addWidget(brainUse_[static_cast<size_t>(k)], 1, k + 5);
        varmUse_[static_cast<size_t>(k)] = new QCheckBox("använd", setCurve_);
        varmUse_[static_cast<size_t>(k)]->setObjectName(QString("varmUse_%1").arg(k));
        sg->addWidget(varmUse_[static_cast<size_t>(k)], k + 6, 9);
        connect(brainUse_[static_cast<size_t>(k)], &QCheckBox::clicked, this,
                [this, k](bool on) { useClicked(true, k, on); });
        connect(varmUse_[static_cast<size_t>(k)], &QCheckBox::clicked, this,
                [this, k](bool on) { useClicked(false, k, on); });
    }
    auto *okGrid = new QPushButton("OK", setCurve_);
    okGrid->setObjectName("OKSetCurve");
    sg->addWidget(okGrid, 10, 8);
    g->addWidget(setCurve_, 5, 0, 1, 4);
    setCurve_->hide();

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
    connect(show, &QPushButton::clicked, this, [this] { VisaSetCurve(); });
    connect(okGrid, &QPushButton::clicked, setCurve_, &QWidget::hide);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);

    selectPump_->addItem(toQString(HeatPumpDataGrid::noChoice()));
    for (const std::string &name : HeatPumpDataGrid::pumpNames())
        selectPump_->addItem(toQString(name));
    selectPump_->setCurrentIndex(-1);
    connect(selectPump_, &QComboBox::activated, this,
            [this](int i) { selectPump(selectPump_->itemText(i)); });
    loaded_ = true;
    DrawIt();
}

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
    const CopChart c = grid_.chart();
    std::vector<SystemCurveChart::Series> series;
    for (const CopCurve &curve : c.curves) {
        SystemCurveChart::Series s{colourOf(curve.rgb), {}};
        for (const auto &[x, y] : curve.points)
            s.points.emplace_back(x, y);
        series.push_back(std::move(s));
    }
    chart_->setSeries(std::move(series));
    chart_->setTitles("Braintemp [C]", "COP");
    chart_->setXRange(std::make_pair(static_cast<double>(c.xMin), static_cast<double>(c.xMax)));
}

void showHeatPumpData(QWidget *parent) {
    static QPointer<HeatPumpDialog> open;
    if (!open) {
        open = new HeatPumpDialog(parent);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->show();
    open->raise();
}

} // namespace qel::heat
