#pragma once
// The heat-pump data viewer "HEATPUMP": a heat pump's COP over the brine temperature, one curve per
// heat-carrier temperature, from a built-in pump or typed into a grid. It reads and writes nothing outside
// itself; OK and Cancel close it.
#include "heatsupply/production_cop_chart.h"

#include "platform/qt/form.h"

#include <QPointer>

#include <array>
#include <memory>

namespace Ui {
class HEATPUMP;
}

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;

namespace qel::heat {

class SystemCurveChart;

class HeatPumpDialog : public plat::Form {
public:
    // services: the numbers typed into the grid.
    explicit HeatPumpDialog(const Services &services, QWidget *parent = nullptr);
    ~HeatPumpDialog() override;

    const HeatPumpDataGrid &grid() const { return grid_; }
    SystemCurveChart &chart() const { return *chart_; }
    void selectPump(const QString &name);
    void VisaSetCurve();
    void DrawIt();

private:
    void controlsToGrid();
    void gridToControls();
    void useClicked(bool brine, int k, bool on);

    std::unique_ptr<Ui::HEATPUMP> ui_;
    Services services_;
    HeatPumpDataGrid grid_;
    bool loaded_ = false;
    QLineEdit *cop_ = nullptr, *power_ = nullptr;
    QComboBox *selectPump_ = nullptr;
    SystemCurveChart *chart_ = nullptr;
    QFrame *setCurve_ = nullptr;
    std::array<QLineEdit *, 7> brain_{}, varm_{};
    std::array<QLineEdit *, 49> data_{};
    std::array<QCheckBox *, 4> brainUse_{}, varmUse_{};
    std::array<QFrame *, 7> colo_{};
};

void showHeatPumpData(QPointer<HeatPumpDialog> &shown, const Services &services, QWidget *parent);

} // namespace qel::heat
