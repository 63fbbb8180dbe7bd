/*
 * Recomputes the loss panel from its texts: efficiencies first, then the loss shares, the
 * placement of the fans, and last the temperature rises. The panel is both input and output, and
 * the share texts are rewritten on the way, so the later steps work on the new shares. Filling in
 * defaults only replaces inputs and then runs the same calculation. Placement comes before the
 * motor heat, which is drawn where the fan was put.
 */
#include "hvac/loss_distribution.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/interpolation.h"
#include "common/number_input.h"
#include "common/services.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

std::string fmt(double x, const char *pattern, const Services &services) {
    return Format(x, pattern, services.numberFormat());
}

using G = LossGroup;

// The two air streams run opposite ways through the drawing, so a supply fan after the exchanger
// and an exhaust fan before it share the same left position, 5160, and the reverse pair shares
// 2520.
void placeFans(LossPanel &p) {
    const bool supplyAfter = p.InFan_position == 1;
    const int fan0 = supplyAfter ? 5160 : 2520;
    p.left[LossItem{G::DiffTemp, 6}] = p.left[LossItem{G::Fan, 0}] = fan0;
    p.visible[LossItem{G::DiffTemp, 6}] = true;
    const int part0 = supplyAfter ? 5280 : 2640;
    p.xEnds[LossItem{G::FanPart, 0}] = {part0, part0};
    // The slanted supply lines run from 720 to 120 twips right of the fan's left edge; the exhaust
    // ones further down run the other way, from 0 to 600.
    p.xEnds[LossItem{G::FanPart, 1}] = p.xEnds[LossItem{G::FanPart, 2}] =
        supplyAfter ? std::array<int, 2>{5880, 5280} : std::array<int, 2>{3240, 2640};
    p.visible[LossItem{G::Oline, 5}] = p.visible[LossItem{G::Oline, 12}] = supplyAfter;
    p.x2[LossItem{G::Oline, 1}] = supplyAfter ? 3360 : 2280;

    const bool exhaustAfter = p.ExhaustFan_position == 1;
    const int fan1 = exhaustAfter ? 2520 : 5160;
    p.left[LossItem{G::DiffTemp, 7}] = p.left[LossItem{G::Fan, 1}] = fan1;
    p.visible[LossItem{G::DiffTemp, 7}] = true;
    const int part3 = exhaustAfter ? 3120 : 5760;
    p.xEnds[LossItem{G::FanPart, 3}] = {part3, part3};
    p.xEnds[LossItem{G::FanPart, 4}] = p.xEnds[LossItem{G::FanPart, 5}] =
        exhaustAfter ? std::array<int, 2>{2520, 3120} : std::array<int, 2>{5160, 5760};
    p.x2[LossItem{G::Oline, 7}] = exhaustAfter ? 5160 : 5880;
    p.x2[LossItem{G::Oline, 10}] = exhaustAfter ? 2280 : 3360;
}

// The motor heat of one fan: arrows and the loss label at the fan, unless the motor is in the duct.
void motorHeat(LossPanel &p, bool inDuct, double motorEfficiency, float loss, int fan, int label, int arrow,
               int reversed, const Services &services) {
    if (inDuct) {
        p.visible[LossItem{G::Fange, arrow}] = false;
        p.visible[LossItem{G::DiffTemp, label}] = false;
        return;
    }
    // Reads the position placeFans has just stored; without that call first, the arrows and label
    // would land at an old place, or at 0 for a missing map entry.
    const int at = p.left[LossItem{G::Fan, fan}];
    p.left[LossItem{G::Fange, arrow}] = p.left[LossItem{G::Fange, reversed}] =
        p.left[LossItem{G::DiffTemp, label}] = at;
    p.visible[LossItem{G::DiffTemp, label}] = true;
    p.DiffTemp[static_cast<std::size_t>(label)] = fmt(loss, "0.00 kW/(m³/s)", services);
    // Exactly one of the two arrows is shown: the reversed one when the efficiency lies outside
    // 0..100 %.
    const bool outOfRange = motorEfficiency < 0 || motorEfficiency > 100;
    p.visible[LossItem{G::Fange, reversed}] = outOfRange;
    p.visible[LossItem{G::Fange, arrow}] = !outOfRange;
}

} // namespace

void DrawLossDistribution(LossPanel &p, int changedIndex, const Services &services) {
    const bool typingRest = p.FocusedFlowBox == "Lees6";
    // This function writes the rest share itself whenever it is not being typed, so a change of
    // field 6 without its focus needs no new calculation.
    if (changedIndex == 6 && !typingRest)
        return;
    const double mS = NumValue(p.InFan_EngEff, services), fS = NumValue(p.InFan_FanEff, services);
    const double mE = NumValue(p.ExhaustFan_EngEff, services), fE = NumValue(p.ExhaustFan_FanEff, services);
    const double sfp = NumValue(p.fantal, services);
    // Parses the text at every call, so after the shares are rewritten below it returns the new
    // values as rounded by their format.
    const auto L = [&](int i) { return NumValue(p.Lees[static_cast<std::size_t>(i)], services); };
    const bool exhaustOnly = p.option == 4;

    double ES, EE, loss, FS, FE;
    if (exhaustOnly) {
        ES = loss = 1 - mE * fE / 10000;
        EE = 0;
        FE = p.ExhaustFan_EngHeat == 0 ? 1 - mE * fE / 10000 : 1 - fE / 100;
        FS = 0;
    } else {
        // Efficiencies are in percent, hence the 10000: 90 % motor and 90 % fan give 0.81, and two
        // such fans a mean loss of 0.19.
        ES = mS * fS / 10000;
        EE = mE * fE / 10000;
        loss = 1 - (ES + EE) / 2;
        p.SupplyMotorInDuct = p.InFan_EngHeat == 0;
        // A motor in the duct gives its own loss to the air as well: 0.19 of the power with 90 %
        // and 90 %, against 0.10 from the fan alone.
        FS = p.SupplyMotorInDuct ? 1 - ES : 1 - fS / 100;
        p.ExhaustMotorInDuct = p.ExhaustFan_EngHeat == 0;
        FE = p.ExhaustMotorInDuct ? 1 - EE : 1 - fE / 100;
        // Each fan is taken to draw half the system's SFP: at 2 kW/(m³/s), a 90 % motor loses 0.1.
        p.SupplyMotorLoss = vb::toSingle((1 - mS / 100) * sfp / 2);
        p.ExhaustMotorLoss = vb::toSingle((1 - mE / 100) * sfp / 2);
    }

    if (!typingRest) {
        // The rest is what the shares leave of 100 %: 0, 5, 35, 25, 5 and 0 leave 30.
        p.Lees[6] = exhaustOnly ? fmt(100 * (1 - L(3) / 100), "0.0", services)
                                : fmt(100 * ((1 - (L(0) + L(1) + L(2)) / 100) - (L(3) + L(4) + L(5)) / 100),
                                      "0.0", services);
    } else if (exhaustOnly) {
        p.Lees[3] = fmt(100 - L(6), "0.00", services);
    } else {
        // When the rest is typed, the six shares absorb the difference d in proportion to their
        // size. S and d are fixed before the loop, since the loop overwrites the texts they come
        // from. Shares summing to 70 with a typed rest of 20 give d = 10, so a share of 35 becomes
        // 40. Shares summing to almost nothing have no proportions to keep and get d / 6 each.
        float S = 0;
        for (int i = 0; i <= 5; ++i)
            S = vb::toSingle(S + L(i));
        const float d = vb::toSingle(100 * ((1 - S / 100.0) - L(6) / 100));
        for (int i = 0; i <= 5; ++i) {
            const double li = L(i);
            p.Lees[static_cast<std::size_t>(i)] =
                fmt(std::fabs(S) >= 0.01 ? li + d * li / S : li + d / 6.0, "0.00", services);
        }
    }

    if (exhaustOnly) {
        p.left[LossItem{G::DiffTemp, 7}] = p.left[LossItem{G::Fan, 1}] = 4680;
        p.visible[LossItem{G::DiffTemp, 7}] = true;
        p.xEnds[LossItem{G::FanPart, 3}] = {5280, 5280};
        p.xEnds[LossItem{G::FanPart, 4}] = p.xEnds[LossItem{G::FanPart, 5}] = {4680, 5280};
        p.x2[LossItem{G::Oline, 7}] = 5520;
        p.x2[LossItem{G::Oline, 10}] = 3360;
    } else {
        placeFans(p);
        motorHeat(p, p.SupplyMotorInDuct, mS, p.SupplyMotorLoss, 0, 8, 0, 2, services);
        motorHeat(p, p.ExhaustMotorInDuct, mE, p.ExhaustMotorLoss, 1, 9, 1, 3, services);
        p.visible[LossItem{G::Oline, 13}] = true;
    }

    // The temperature rise per percent of the SFP: kW/(m³/s) is 1000 J/m³, and one percent of that
    // leaves the factor 10. An SFP of 2 gives about 0.0165 °C.
    const double DT = 10 * L(8) / kAirHeatCapacityPerVolume;
    // Duct sections turn only the useful part of the power into heat; at a loss of 0.19, a 35 %
    // share of an SFP of 2 gives about 0.47 °C.
    const double V = (1 - loss) * DT;
    for (int i : {0, 1, 3, 4, 5})
        p.DiffTemp[static_cast<std::size_t>(i)] = fmt(L(i) * V, "0.00°C", services);
    p.SupplyAfterHxRise = vb::toSingle(p.InFan_position == 1 ? (L(2) + 100 * FS) * V : L(2) * V);
    p.DiffTemp[2] = fmt(p.SupplyAfterHxRise, "0.00°C", services);
    // Loss-free fans, as in the option 0 defaults, make 1 - ES zero; their own rises are then set
    // to zero instead of being divided out.
    if (std::fabs(1 - ES) > 0.001) {
        // With two fans, each is weighted by the other's efficiency, so the less efficient one
        // gets the larger part of the loss and equal ones get half each. FS / (1 - ES) is 1 with
        // the motor in the duct and smaller when its heat goes elsewhere.
        p.DiffTemp[6] =
            fmt(100 * DT * loss * SafeDivide(FS, 1 - ES) * SafeDivide(EE, EE + ES), "0.00°C", services);
        p.DiffTemp[7] =
            fmt(100 * DT * loss * SafeDivide(FE, 1 - EE) * SafeDivide(ES, EE + ES), "0.00°C", services);
    } else {
        p.DiffTemp[6] = p.DiffTemp[7] = "0.00°C";
    }
    p.DiffTemp[10] = fmt(NumValue(p.supplyTemp, services) + L(7) * V, "0.00 °C", services);
}

// Parts 1 and 2 are the supply and exhaust shares, parts 3 and 4 the supply and exhaust fans
// (motor efficiency, fan efficiency, position, motor place), as FillLossPanelDefaults reads them.
// Items without a value of their own are 0, which for the motor place means in the duct.
float SystemComponentDefault(int option, int part, int item) {
    if (option < 0 || option > 9 || part < 1 || part > 6 || item < 0 || item > 6)
        throw vb::SubscriptOutOfRange();
    if (option == 0) {
        if ((part == 3 || part == 4) && (item == 1 || item == 2))
            return 100;
        if ((part == 3 || part == 4) && item == 3)
            return 1;
        return 0;
    }
    // Together with part 2 these shares sum to 70, leaving 30 for the surroundings; for exhaust
    // air only, a single section takes all 100 and leaves none.
    if (part == 1 && item >= 1 && item <= 3)
        return option == 4 ? 0.0f : std::array<float, 3>{0, 5, 35}[static_cast<std::size_t>(item - 1)];
    if (part == 2 && item >= 1 && item <= 3)
        return option == 4 ? std::array<float, 3>{100, 0, 0}[static_cast<std::size_t>(item - 1)]
                           : std::array<float, 3>{25, 5, 0}[static_cast<std::size_t>(item - 1)];
    if ((part == 3 || part == 4) && (item == 1 || item == 2))
        return 90;
    if ((part == 3 || part == 4) && item == 3)
        return 1;
    return 0;
}

// The SFP texts and the supply temperature are not touched, so they must be set beforehand for the
// redraw to give meaningful rises.
void FillLossPanelDefaults(LossPanel &p, int option, const std::string &sensorCaption,
                           const Services &services) {
    const auto text = [&](int part, int item) {
        return vb::CStr(SystemComponentDefault(option, part, item), services.numberFormat().decimalSign);
    };
    const auto index = [&](int part, int item) {
        return static_cast<std::int16_t>(SystemComponentDefault(option, part, item));
    };
    p.LowLimit = "-99";
    p.InFan_EngEff = text(3, 1);
    p.InFan_FanEff = text(3, 2);
    p.InFan_position = index(3, 3);
    p.InFan_EngHeat = index(3, 4);
    p.ExhaustFan_EngEff = text(4, 1);
    p.ExhaustFan_FanEff = text(4, 2);
    p.ExhaustFan_position = index(4, 3);
    p.ExhaustFan_EngHeat = index(4, 4);
    // Items are 1-based while the fields are 0-based: part 1 fills fields 0 to 2 and part 2 fills
    // 3 to 5.
    for (int i = 0; i < 3; ++i) {
        p.Lees[static_cast<std::size_t>(i)] = text(1, i + 1);
        p.Lees[static_cast<std::size_t>(i) + 3] = text(2, i + 1);
    }
    p.Lees[7] = text(5, 1);
    p.DiffTemp[11] = sensorCaption + p.supplyTemp + "°C";
    p.visible[LossItem{G::DiffTemp, 11}] = true;
    // The focus is on the button: the rest share follows the others.
    p.FocusedFlowBox.clear();
    DrawLossDistribution(p, 0, services);
}

} // namespace qel
