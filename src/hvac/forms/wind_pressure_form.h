#pragma once
// "Vindtrycksberäkning": wind pressure on each surface of the envelope and the mean pressure inside,
// from the wind, the terrain, the angles and each surface's form factor and area share. A stand-alone
// calculator: nothing is handed back.
#include "platform/qt/form.h"

namespace qel {

class WindPressure : public plat::Form {
    Q_OBJECT
public:
    explicit WindPressure(QWidget *owner = nullptr);

    void CalculateWindPressure();

private:
    bool calcReady_ = false;
};

WindPressure &showWindPressure(QWidget *owner = nullptr);

} // namespace qel
