/*
 * Keeps the temperatures, heating, cooling and fan rise of an air-handling unit per class in flat
 * tables. StartSystemTemps clears one day type's temperature cells, RecordSystemTemps then fills
 * them class by class, and CompleteSystemTemps adds the run's climate, supply-air and room
 * temperatures. The heating, cooling and fan tables have no day-type index, so they hold only the
 * day type started last.
 */
#include "engine/system_temps_record.h"

#include "engine/engine_state.h"
#include "platform/vb.h"

namespace qel {

void StartSystemTemps(SystemTempsTables &out, int U) {
    using T = SystemTempsTables;
    // Tested before any write, because the loop below goes through a raw pointer. It reaches k +
    // 8, so day type 2 ends exactly on the last cell and a larger U would run past it.
    if (U < 1 || U > 2)
        throw vb::SubscriptOutOfRange();
    for (T::DayTypeTable *table :
         {&out.HxSupplyInTempByClass, &out.HxSupplyOutTempByClass, &out.SupplyAfterCoilTempByClass,
          &out.HxExhaustInTempByClass, &out.HxExhaustOutTempByClass, &out.ExhaustOutTempByClass}) {
        // A class's ten cells hold its five entries, the two day types side by side; U is checked above.
        static_assert(T::dayTypeCell(1, -2, -99) - T::dayTypeCell(1, -2, -100) == 10);
        static_assert(T::dayTypeCell(2, 2, 100) + 1 == std::tuple_size_v<T::DayTypeTable>);
        float *cells = table->data();
        // Offsets 0 to 8 in twos are entries -2 to 2 of day type U; the cells between belong to
        // the other day type and keep their values.
        for (std::size_t k = T::dayTypeCell(U, -2, -100); k < table->size(); k += 10) {
            cells[k] = 0;
            cells[k + 2] = 0;
            cells[k + 4] = 0;
            cells[k + 6] = 0;
            cells[k + 8] = 0;
        }
    }
    out.HxHeatingByClass.fill(0);
    out.HeatingAfterHxByClass.fill(0);
    out.HxCoolingByClass.fill(0);
    out.CoolingAfterHxByClass.fill(0);
    out.FanHeatRiseByClass.fill(0);
}

void RecordSystemTemps(SystemTempsTables &out, int U, int d, int c, const StageTemps &t,
                       const CoilTables &coils, float fanRise) {
    using T = SystemTempsTables;
    // The temperatures use entry d only, so entries -2 to 0 stay at the 0 that StartSystemTemps
    // gave them.
    const std::size_t k = T::dayTypeCell(U, d, c);
    out.HxSupplyInTempByClass.at(k) = t.T1;
    out.HxSupplyOutTempByClass.at(k) = t.T2;
    out.SupplyAfterCoilTempByClass.at(k) = t.T3;
    out.HxExhaustInTempByClass.at(k) = t.R1;
    out.HxExhaustOutTempByClass.at(k) = t.R2;
    out.ExhaustOutTempByClass.at(k) = t.R3;
    out.HxHeatingByClass.at(T::itemCell(0, d, c)) = coils.RecoveryEfficiency(d, c);
    out.HxHeatingByClass.at(T::itemCell(1, d, c)) = coils.HeatRecovery(-d, c);
    out.HxHeatingByClass.at(T::itemCell(2, d, c)) = coils.HeatRecovery(d, c);
    out.HeatingAfterHxByClass.at(T::dayPartCell(d, c)) = coils.HeatPowerByClass(0, d, c);
    out.HxCoolingByClass.at(T::entryCell(d, c)) = coils.CoolRecovery(d, c);
    out.HxCoolingByClass.at(T::entryCell(-d, c)) = coils.CoolRecovery(-d, c);
    out.CoolingAfterHxByClass.at(T::entryCell(d, c)) = coils.CoolCoilPower(d, c);
    out.FanHeatRiseByClass.at(T::dayPartCell(d, c)) = fanRise;
}

void CompleteSystemTemps(const EngineState &s, SystemTempsTables &out) {
    using T = SystemTempsTables;
    for (int c = -100; c <= 100; ++c) {
        // Three columns per class, lowest class first: column 1 of class 0 lands in cell 1 + 3 *
        // 100 = 301.
        for (int col = 0; col <= 2; ++col)
            out.TempOfClass.at(static_cast<std::size_t>(col + 3 * (c + 100))) = s.climate.TempOfClass[col][c];
        for (int u = 1; u <= 2; ++u)
            for (int entry = -2; entry <= 2; ++entry) {
                out.SupplyAirByTempClass.at(T::dayTypeCell(u, entry, c)) =
                    s.tables.InAirTemp_Room[u][entry][c];
                out.IndoorTempTable.at(T::dayTypeCell(u, entry, c)) =
                    s.roomTemps.ReturnTemp_Room[u][entry][c];
            }
    }
}

} // namespace qel
