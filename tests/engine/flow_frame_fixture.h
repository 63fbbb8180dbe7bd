/*
 * Builds a complete in-memory input for Df_MainFlowCalc, so that a test need only change the
 * values it studies. The constructor fills the project and the engine state for units 1 and 2. A
 * test then adjusts those members and either runs calculate() or hands inputs() to a single step
 * such as the set-up. Calls on one frame share its state, heat supply and results, so a test that
 * needs untouched values takes a new frame.
 */
#pragma once
// A small building for the whole flow calculation: 100 m² of floor, classes -20..10 (-10..5 °C) with 10
// and 14 hours, room 20 °C (lowest allowed 20, highest 24), balance temperature 15 °C, loss factor
// 1 W/(m²·K), design flow 1 l/s m² (hygienic 0.35), heat recovery 60 %, fans of 90 % motor and 80 % fan
// efficiency, and the fake air side. Every table on the heap.
#include "engine/engine_state.h"
#include "engine/flow_calculation.h"
#include "flow_air_side_fake.h"
#include "heatsupply/heat_run.h"
#include "heatsupply/primar_energi.h"
#include "project/project_model.h"
#include "results/result_fixture.h"

#include <cmath>
#include <memory>

namespace qeltest {

struct FlowFrame : ResultFixture {
    std::unique_ptr<qel::Project> project = std::make_unique<qel::Project>();
    std::unique_ptr<qel::EngineState> s = std::make_unique<qel::EngineState>();
    std::unique_ptr<qel::heat::HeatRun> heatRun = std::make_unique<qel::heat::HeatRun>();
    std::unique_ptr<qel::heat::Primärenergi> supply = std::make_unique<qel::heat::Primärenergi>();
    // Records the flows it is asked for, so a test can check which requests were made as well as
    // the results.
    FakeFlowAirSide air;

    // Both units get the same system type. first and last are classes, not degrees, and set only
    // the climate's class range; the tables below are filled well beyond it.
    explicit FlowFrame(std::int16_t type, int first = -20, int last = 10) {
        qel::Project &p = *project;
        p.Qe_Totalyta = 100;
        p.Qe_VOLYM = 300;
        for (int U = 1; U <= 2; ++U) {
            p.Qe_Systemval(U) = type;
            p.Qe_SupplyAirFlow_Dim(U) = 1;
            p.Qe_HygienFlow(U, 1) = p.Qe_HygienFlow(U, 2) = 0.35f;
            p.Qe_Verkningsgrad(U) = 60;
            p.Qe_Fantal(U) = 2;
            p.Qe_CoolFactor(U) = 3;
            p.Qe_SupplyAirTemp_low(U) = 16;
            p.Qe_SupplyAirTemp_high(U) = -99;
            p.SfpFlowData1(U) = -99;
            for (int k = 3; k <= 4; ++k) {
                p.ComponentEnergyByDayType(U, k, 1) = 90;
                p.ComponentEnergyByDayType(U, k, 2) = 80;
            }
            p.ComponentEnergyByDayType(U, 1, 3) = 100;
            p.ComponentEnergyByDayType(U, 2, 1) = 100;
        }
        qel::EngineState &e = *s;
        qel::BeginAirSystemRunValues(p, e.airSystem);
        e.climate.TempClassMin[0] = static_cast<std::int16_t>(first);
        e.climate.TempClassMax[0] = static_cast<std::int16_t>(last);
        // The class hours are the year's: the close scales nothing.
        for (int d = 1; d <= 2; ++d)
            e.climate.YearHoursFactor[d] = e.climate.ClimateYearHoursFactor[d] = 1;
        // The engine state holds its own design flow, recovery and hygienic flow. A test that
        // changes these in the project after construction must change them here too if the two are
        // to agree.
        for (int U = 1; U <= 2; ++U) {
            e.dayTables.design.Qe_SupplyAirFlow_Dim[U] = 1;
            e.dayTables.design.CalculatedAirFlow[U] = 0.5f;
            e.runArrays.Qe_Verkningsgrad(U) = 60;
            for (int d = 1; d <= 2; ++d)
                e.driver.HygienFlowAtStart(U, d) = 0.35f;
        }
        for (int c = -100; c <= 100; ++c)
            for (int d = 1; d <= 2; ++d) {
                // A class is half a degree: class 25 gives 12.5 °C. The cast comes before the
                // division, so odd classes keep their half.
                const float t = static_cast<float>(c) / 2;
                e.climate.TempOfClass.at(d).at(c) = t;
                // A rising ramp: 0 at class -100, 40 at -20, 55 at 10 and 100 at class 100.
                e.climate.Kv_FikPartOfYear.at(d).at(c) = static_cast<float>(c + 100) / 2;
                e.dayTables.TempClassEnergy.at(d).at(c) = d == 1 ? 10.0f : 14.0f;
                e.lossFactor.LossFactorByClass.at(d).at(c) = 1;
                e.baseTemps.IndoorTempByClass.at(d).at(c) = 20;
                // The same hours as in TempClassEnergy above; together the two day parts make 24.
                e.cav.DayPartHours(d, c, 1) = d == 1 ? 10.0f : 14.0f;
                for (int U = 1; U <= 2; ++U) {
                    e.baseTemps.DayTypeOutdoorTemp.at(U).at(d).at(c) = t;
                    e.runArrays.Lv_InDoorTemp_Min(U, c, d) = 20;
                    e.runArrays.Lv_InDoorTemp_Max(U, c, d) = 24;
                    e.runArrays.TempClassModeInt(U, c) = 60;
                    e.roomTemps.ReturnTemp_Room.at(U).at(d).at(c) = 20;
                    // The default range ends at class 10, which is 5 °C, so each of its classes
                    // lies below this balance temperature.
                    e.roomTemps.Lv_BalansTemp.at(U).at(d).at(c) = 15;
                    e.tables.InAirTemp_Room.at(U).at(d).at(c) = 16;
                    e.tables.AirStepTemp.at(U).at(d).at(c) = 20;
                    e.supplyAir.SupplyAirSettledByClass.at(U).at(d).at(c) = 18;
                }
            }
    }

    qel::ResultContext results = ctx();

    qel::FlowCalcInputs inputs(std::int16_t U = 1) {
        return qel::FlowCalcInputs{*project, U, results, nullptr, *heatRun};
    }
    void calculate(std::int16_t U = 1) {
        // The state and the inputs must name the same unit, so both take U.
        s->USERDAY_I = U;
        qel::Df_MainFlowCalc(inputs(U), *s, air, *supply);
    }
    const qel::Diagnostic *error() const { return s->diagnostics.firstError(); }
};

} // namespace qeltest
