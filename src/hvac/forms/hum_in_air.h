#pragma once
// "Fukthantering": how a cooling coil copes with the humidity of the project climate, with a diagram
// of temperature over moisture content shaded by the climate hours. It changes nothing.
#include "climate/climate_tables.h"
#include "common/services.h"
#include "hvac/humidity_coil.h"
#include "platform/qt/form.h"

#include <QPointer>

#include <memory>

namespace Ui {
class HumInAir;
}

namespace qel {

class HumInAir : public plat::Form {
    Q_OBJECT
public:
    // hours must outlive the window; it is read at every recalculation. The boxes are read and written in
    // the services' number format.
    HumInAir(const HumidityTable &hours, Services services, QWidget *owner = nullptr);
    ~HumInAir() override;

    void RecalcAndDraw();
    // A click in the diagram at diagram units: moisture content x, temperature y.
    void Diagram_MouseDown(double x, double y);
    const HumidityCoilResult &result() const { return result_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void draw(const HumidityCoilInput &in);

    const HumidityTable &hours_;
    Services services_;
    HumidityCoilResult result_;
    bool inRecalc_ = false;
    std::unique_ptr<Ui::HumInAir> ui_;
};

// Shows the window of that slot, made when the slot holds none: one window for the program run.
HumInAir &showHumInAir(QPointer<HumInAir> &window, const HumidityTable &hours, Services services,
                       QWidget *owner = nullptr);

} // namespace qel
