#pragma once
// "Vindtrycksberäkning": wind pressure on each surface of the envelope and the mean pressure inside,
// from the wind, the terrain, the angles and each surface's form factor and area share. A stand-alone
// calculator: nothing is handed back.
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QPointer>

#include <array>
#include <memory>

namespace Ui {
class WindPressure;
}

namespace qel {

class WindPressure : public plat::Form {
    Q_OBJECT
public:
    // The boxes are read and written in the services' number format, the messages in their language.
    explicit WindPressure(Services services, QWidget *owner = nullptr);
    ~WindPressure() override;

    void CalculateWindPressure();

private:
    bool calcReady_ = false;
    Services services_;
    std::unique_ptr<Ui::WindPressure> ui_;
    std::array<plat::TextBox *, 31> Indata_{};
};

// Shows the window of that slot, made when the slot holds none: one window for the program run.
WindPressure &showWindPressure(QPointer<WindPressure> &window, Services services, QWidget *owner = nullptr);

} // namespace qel
