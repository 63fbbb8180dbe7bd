#include "engine/flow_class_results.h"

#include <stdexcept>

namespace qel {

void ClassEnergiesIntoResult(const ClassEnergyInputs &, const EnvelopePowers &, const InternalGainPowers &,
                             ClassPartEnergyTable &, FlowBooking &) {
    throw std::logic_error("not yet");
}

void DayPartMaxPowers(const MaxPowerInputs &, const EnvelopePowers &, FlowBooking &, float &, float &) {
    throw std::logic_error("not yet");
}

void CoolingPowersAndCosts(const CoolingPowerInputs &, float &, FlowBooking &) {
    throw std::logic_error("not yet");
}

void ClassHeatTables(const ClassHeatTableInputs &, DayPartFlowValues &, FlowClassResultState &,
                     FlowFrameTables &, AverageFlowTable &, MonthTempRecords &, DiagnosticSink &) {
    throw std::logic_error("not yet");
}

void ClassHeatSupply(const ClassHeatSupplyInputs &, heat::Primärenergi &, heat::HeatRun &,
                     DayPartFlowValues &, const ClassPartEnergyTable &, FlowBooking &, FlowCallValues &) {
    throw std::logic_error("not yet");
}

void CloseDayTypeFlowCalc(const DayTypeCloseInputs &, const FlowCallValues &, FlowFrameTables &,
                          FlowClassResultState &, MonthTempRecords &, heat::Primärenergi &, ClassBookings &,
                          ResultContext &, DiagnosticSink &) {
    throw std::logic_error("not yet");
}

} // namespace qel
