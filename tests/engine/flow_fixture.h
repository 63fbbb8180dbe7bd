#pragma once
// What the air-treatment blocks of the flow calculation work on, for tests: a project, the coil tables,
// the call's day-part values and a booking target whose run totals the tests read.
#include "engine/coil_tables.h"
#include "engine/diagnostics.h"
#include "project/project_model.h"
#include "results/result_fixture.h"

#include <memory>

namespace qeltest {

struct FlowFixture {
    NumberTexts texts;
    std::unique_ptr<qel::Project> project = std::make_unique<qel::Project>();
    std::unique_ptr<qel::CoilTables> tables = std::make_unique<qel::CoilTables>();
    qel::DayPartFlowValues locals;
    std::unique_ptr<qel::ResultatClass> resultat = std::make_unique<qel::ResultatClass>(texts);
    std::unique_ptr<qel::ClassBookings> bookings = std::make_unique<qel::ClassBookings>();
    qel::FlowBooking booking{*resultat, *bookings};
    qel::DiagnosticSink diagnostics;

    float ene(qel::ComponentId id, int d) { return resultat->component(id).Ene(d); }
};

} // namespace qeltest
