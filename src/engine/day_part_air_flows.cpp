/*
 * Sets, for one outdoor-temperature class, the day and night flows, their ratios to the design
 * flow and the heat-step temperatures, with one switch case per system type. The cases work on
 * references into cls and share three lambdas: heatStep, paramStudy and passive. Order matters
 * inside a case, because heatStep and passive hand on Flow and Pair as they stand at the call.
 * After the switch, a common tail replaces the step temperature of day parts with next to no flow
 * and fills CavTable. An unknown type returns before that tail.
 */
#include "engine/day_part_air_flows.h"

#include "engine/checked_math.h"
#include "engine/clamped_interpolation.h"
#include "platform/vb.h"
#include "project/project_model.h"

namespace qel {

namespace {

constexpr std::int16_t kUnknownSystemText = 1315;
constexpr std::int16_t kUnknownSystemHintText = 1316;

// Int goes toward minus infinity, so negative values move away from zero: 18.2567 becomes 18.256,
// but -1.2345 becomes -1.235.
float downToThousandths(float x) {
    return single(vb::Int(static_cast<double>(x) * 1000) / 1000);
}

} // namespace

// Cells that a type does not write keep what the caller loaded, so cls must be loaded before the
// call. A run-time error thrown on the way leaves cls and run partly written.
AirFlowOutcome DayPartAirFlows(const DayPartAirFlowInputs &in, AirSystemRunValues &run,
                               float &Qe_Verkningsgrad, ClassAirFlows &cls, FlowAirSideOperations &ops,
                               DiagnosticSink &diagnostics) {
    const Project &p = in.p;
    const int U = in.U, c = in.c;
    const std::int16_t type = p.Qe_Systemval(U);
    // Classes are half degrees: c = 7 is 3.5 °C, c = -7 is -3.5 °C.
    const float OutTemp = static_cast<float>(c / 2.0);
    const double Dim = in.Dim;
    const DayPartValues &F = in.FanScheduleFactor;
    const DayPartValues &HygStart = in.HygienFlowAtStart;
    DayPartValues &Flow = cls.Flow, &Ratio = cls.Ratio, &StepTemp = cls.StepTemp, &Pair = cls.OutdoorTempPair;
    const auto Hyg = [&](int d) { return p.Qe_HygienFlow(U, d); };
    // Reads Flow[d] when called, so the day part's flow must be set first. Type 5 is calculated as
    // mode 4.
    const auto heatStep = [&](int d, float airTemp) {
        StepTemp[d] = ops.AirHeatStepForClass(OutTemp, c, d, Flow[d], airTemp, type >= 4 ? 4 : type);
    };
    const auto paramStudy = [&] {
        if (in.ParamStudyActive == 1)
            for (int d = 1; d <= 2; ++d)
                Flow[d] = single(static_cast<double>(Flow[d]) * in.ParamStudyFlowFactor);
    };
    // The copy lets the day type and class of this call replace whatever the caller left in
    // in.passive.
    const auto passive = [&] {
        PassiveSupplyTempInputs passiveIn = in.passive;
        passiveIn.U = U;
        passiveIn.c = c;
        FillPassiveTempTable(passiveIn, Flow, Pair, ops, cls.InAirTemp_Room, cls.OutdoorSupplyFlag);
    };

    switch (type) {
    // No air handling: the zero flows make the tail after the switch set both step temperatures to
    // the lowest allowed indoor temperature.
    case 0:
        for (int d = 1; d <= 2; ++d) {
            Ratio[d] = 0;
            Flow[d] = 0;
            Pair[d] = in.TempOfClass[d];
        }
        break;
    case 1: {
        Flow[1] = single(ops.AirFlowAtOutdoorTemp(1, OutTemp));
        const bool nightCooling = ops.NightCoolingActive(OutTemp);
        if (nightCooling && p.NightCoolLowTempAction == 0)
            Flow[2] = single(ops.SolveDayPartClassTemp(2, c, in.InDoorTempMin[2], Pair[2]) * Dim);
        else
            Flow[2] = single(ops.AirFlowAtOutdoorTemp(2, OutTemp));
        paramStudy();
        // The schedule factor only gates the ratio here and does not scale it; the test on Dim
        // also keeps the division from a zero design flow.
        for (int d = 1; d <= 2; ++d)
            Ratio[d] = F[d] == 0 || Dim == 0 ? 0.0f : single(Flow[d] / Dim);
        cls.Step = 122;
        passive();
        // Recorded before the night flow may be solved again below, so these cells hold the flows
        // of the first pass.
        cls.ClassDayPartFlow[1] = Flow[1];
        cls.ClassDayPartFlow[2] = Flow[2];
        if (Dim <= 0.001)
            StepTemp[1] = in.InDoorTempMin[1];
        else
            heatStep(1, Pair[1]);
        // With a nonzero NightCoolLowTempAction the night flow is rebuilt from its ratio, which
        // gives 0 when the night's schedule factor is 0.
        if (ops.NightCoolingActive(OutTemp)) {
            // Solved again, now that the class's supply temperatures are set.
            if (p.NightCoolLowTempAction != 0)
                Flow[2] = single(Ratio[2] * Dim);
            else
                Flow[2] = single(ops.SolveDayPartClassTemp(2, c, in.InDoorTempMin[2], Pair[2]) * Dim);
        }
        if (Dim <= 0.001)
            StepTemp[2] = in.InDoorTempMin[2];
        else
            heatStep(2, Pair[2]);
        cls.Step = 13;
        break;
    }
    case 2: {
        Ratio[1] = single(ops.CalcAirFlows(cls.InAirTemp_Room[1], Pair[1], c, 1));
        // The hygienic flow is the lower bound of the ratio. The product test keeps a zero design
        // flow or schedule factor out of the divisions; the ratio is then 0.
        if (Dim * F[1] != 0) {
            if (Ratio[1] < Hyg(1) / Dim)
                Ratio[1] = single(Hyg(1) / Dim);
        } else {
            Ratio[1] = 0;
        }
        Ratio[2] = single(ops.CalcAirFlows(cls.InAirTemp_Room[2], Pair[2], c, 2));
        if (Dim * F[2] != 0) {
            const double hygienic = Hyg(2) / (Dim * F[2]);
            if (hygienic > Ratio[2])
                Ratio[2] = single(hygienic);
        } else {
            Ratio[2] = 0;
        }
        // A return temperature above the highest allowed one overrides the calculated ratio with
        // the full design flow.
        if (in.ReturnTempDay > in.InDoorTempMaxDay)
            Ratio[1] = 1;
        // Hours the air side ran at the design flow and at the calculated flow.
        const double calculated = in.CalculatedAirFlow;
        // The ratio gives the flow unless the design flow exceeds the calculated one and was run
        // for less than the day part's 10 hours. Otherwise the flow is the hour-weighted mean: 6 h
        // at 1.0 and 4 h at a design flow of 2.0, factor 1, give (6 + 8) / 10 = 1.4.
        if (Dim <= calculated || in.CavHoursAtDesign[1] >= 10)
            Flow[1] = single(Ratio[1] * Dim);
        else
            Flow[1] =
                single((in.CavHoursAtCalculated[1] * calculated + in.CavHoursAtDesign[1] * Dim) * F[1] / 10);
        // The same choice for the night, whose day part has 14 hours.
        if (in.CavHoursAtDesign[2] < 14 && Dim > calculated)
            Flow[2] =
                single((in.CavHoursAtCalculated[2] * calculated + in.CavHoursAtDesign[2] * Dim) * F[2] / 14);
        else
            Flow[2] = single(Ratio[2] * Dim);
        heatStep(1, in.DayTypeOutdoorTemp[1]);
        heatStep(2, in.DayTypeOutdoorTemp[2]);
        break;
    }
    case 3: {
        // Must come before CalcAirFlows, which takes the room supply temperatures filled here. It
        // gets Pair before the low limit raises it.
        passive();
        const float LowLimit = run.LowLimit(U);
        for (int d = 1; d <= 2; ++d)
            Pair[d] = LowLimit > in.DayTypeOutdoorTemp[d] ? LowLimit : in.DayTypeOutdoorTemp[d];
        Ratio[1] = single(ops.CalcAirFlows(cls.InAirTemp_Room[1], Pair[1], c, 1));
        // Without the night fan the night ratio is only the hygienic share of the design flow;
        // with it, the flow is calculated or forced to full.
        if (p.Qe_NightFan(U) != 0) {
            if (OutTemp >= in.ForcedNightCool_ON && p.Qe_ForcedNightCool_OFF(U) >= Pair[2])
                Ratio[2] = 1; // forced night cooling at full flow
            else
                Ratio[2] = single(ops.CalcAirFlows(cls.InAirTemp_Room[2], Pair[2], c, 2));
        } else {
            Ratio[2] = single(vb::Divide(HygStart[2], Dim));
        }
        // No ratio may fall below the hygienic share: 0.35 of a design flow of 1.4 gives at least
        // 0.25.
        for (int d = 1; d <= 2; ++d)
            if (vb::Divide(HygStart[d], Dim) > Ratio[d])
                Ratio[d] = single(vb::Divide(HygStart[d], Dim));
        if (in.ReturnTempDay > in.InDoorTempMaxDay)
            Ratio[1] = 1;
        // The heat steps need the cooling flows, so they are taken here, before Flow is
        // overwritten below.
        for (int d = 1; d <= 2; ++d) {
            Flow[d] = single(Ratio[d] * Dim);
            heatStep(d, Pair[d]);
        }
        Ratio[1] = Ratio[2] = 1;
        // The flows become the outdoor-temperature controlled hygienic flows; the heat steps stand.
        const float default1 = in.FanScheduleExists ? HygStart[1] : Hyg(1);
        const float default2 = in.FanScheduleExists ? HygStart[2] : Hyg(2);
        for (int d = 1; d <= 2; ++d)
            Flow[d] = single(ops.AirFlowAtOutdoorTempOrDefault(d, OutTemp, default1, default2));
        break;
    }
    case 4:
    case 5: {
        for (int d = 1; d <= 2; ++d) {
            // Only type 4 with this flag varies the flow with the class temperature, between the
            // hygienic flow and Qe_MinFlow, and scales it by the schedule factor. Otherwise the
            // hygienic flow is used unscaled.
            if (type == 4 && p.SpecialFlag(U, 2) == 1)
                Flow[d] =
                    single(InterpolateClampEitherOrder(in.TempOfClass[d], p.SpecialValue(U, 5),
                                                       p.SpecialValue(U, 4), Hyg(d), p.Qe_MinFlow(U, 0)) *
                           F[d]);
            else
                Flow[d] = Hyg(d);
        }
        paramStudy();
        vb::OffsetArray<float, -2, 2> &supply = cls.InAirTemp_Room;
        // The supply air enters at the outdoor temperature, so columns -1 and -2 repeat the day
        // and night values.
        supply[1] = Pair[1];
        supply[2] = Pair[2];
        supply[-1] = supply[1];
        supply[-2] = supply[2];
        cls.InAirTemp_2[1] = cls.InAirTemp_2[2] = supply[1];
        for (int d = 1; d <= 2; ++d) {
            StepTemp[d] = supply[d];
            Ratio[d] = 1;
        }
        heatStep(1, Pair[1]);
        heatStep(2, Pair[2]);
        // No heat recovery, and fixed fan shares: the run's values, the project keeps its own.
        Qe_Verkningsgrad = 0;
        // Type 4 leaves component 4 alone, because PrepareDayPartSupplyAir reads those cells for
        // the fan recovery share. The 100s are percentages, so they count as a factor of 1.
        for (int k = 3; k <= (type == 5 ? 4 : 3); ++k) {
            run.ComponentEnergyByDayType(U, k, 1) = 100;
            run.ComponentEnergyByDayType(U, k, 2) = 100;
            run.ComponentEnergyByDayType(U, k, 3) = 1;
        }
        cls.Step = type == 4 ? 14 : 145;
        break;
    }
    default:
        // Nothing in cls or run has been changed when this is reached.
        diagnostics.report(Diagnostic{Severity::Error,
                                      "Df_MainFlowCalc",
                                      {MessagePiece{kUnknownSystemText, {}}, MessagePiece{0, "\n"},
                                       MessagePiece{kUnknownSystemHintText, {}}}});
        return AirFlowOutcome::UnknownSystemType;
    }

    // Comes after the switch because it must judge the final flows: type 3, for example, replaces
    // its flows after its heat steps.
    for (int d = 1; d <= 2; ++d)
        if (static_cast<double>(Flow[d]) <= 0.01)
            StepTemp[d] = in.InDoorTempMin[d];
    // Types 0 and 2 do not set InAirTemp_Room, so their first cell comes from the value the caller
    // loaded.
    cls.CavTable = {downToThousandths(cls.InAirTemp_Room[1]), downToThousandths(Flow[1]),
                    downToThousandths(Flow[2])};
    return AirFlowOutcome::Done;
}

} // namespace qel
