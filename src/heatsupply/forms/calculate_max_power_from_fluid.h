#pragma once
// The calculation help behind a unit's source power limit: a stream of air or water, its flow and
// temperatures and its defrosting, giving the power it can yield. Every value typed goes into the program's
// one calculator at once; OK hands the kW value to the winter and/or summer box.
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class CalculateMaxPower_fromFluid;
}

namespace qel {
class FluidPowerCalculation;
}

namespace qel::heat {

class CalculateMaxPower_fromFluid : public plat::Form {
    Q_OBJECT
public:
    // Every value typed goes into calculation; floorArea (m²) is the base of the per-m² figure. winter and
    // summer receive the kW text on OK when their box is ticked. services: the numbers shown and typed.
    CalculateMaxPower_fromFluid(FluidPowerCalculation &calculation, const float &floorArea,
                                RequiredFunction<void(const std::string &)> winter,
                                RequiredFunction<void(const std::string &)> summer, const Services &services,
                                QWidget *parent = nullptr);
    ~CalculateMaxPower_fromFluid() override;

    void ok_Click();

private:
    void showResult();

    FluidPowerCalculation &calc_;
    const float &floorArea_;
    std::unique_ptr<Ui::CalculateMaxPower_fromFluid> ui_;
    RequiredFunction<void(const std::string &)> winter_, summer_;
    Services services_;
    bool loading_ = true;
};

} // namespace qel::heat
