#pragma once
// "Vindtrycksberäkning": wind pressure on each surface of the envelope and the mean pressure inside,
// from the wind, the terrain, the angles and each surface's form factor and area share. A stand-alone
// calculator: nothing is handed back.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include <array>
#include <memory>

namespace Ui {
class WindPressure;
}

namespace qel {

class WindPressure : public plat::Form {
    Q_OBJECT
public:
    explicit WindPressure(QWidget *owner = nullptr);
    ~WindPressure() override;

    void CalculateWindPressure();

private:
    bool calcReady_ = false;
    std::unique_ptr<Ui::WindPressure> ui_;
    std::array<plat::TextBox *, 31> Indata_{};
};

WindPressure &showWindPressure(QWidget *owner = nullptr);

} // namespace qel
