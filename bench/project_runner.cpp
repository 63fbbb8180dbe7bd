/*
 * Calculates one project from the command line and writes its results as tab-separated text.
 * runProject checks the argument, starts the program, opens the project, runs it, lists the
 * components and ends with the outcome and the run time. The open project, the engine and the
 * result store belong to the program and are reached through qel functions, not passed between the
 * steps. The listing reads that store rather than the outcome calculate returns, so it has to come
 * after the run. Its rows come from one fixed walk over the result keys, which keeps their order
 * the same for every project.
 */
#include "project_runner.h"

#include "common/helper_services.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "startup/calculation_run.h"

#include <ostream>

namespace qelbench {

namespace {

using qel::ComponentId;
using qel::UnitKey;

// Every quantity of a result set, in the set's order, with the name the listing gives it.
template <typename F> void forEachQuantity(F &&f) {
    auto named = [](ComponentId id) { return std::string(qel::unitName(id)); };
    // This loop relies on the numeric order of ComponentId: an id placed before HeatHX is listed
    // without further change, while one placed after it needs an entry of its own below.
    for (int i = 0; i <= static_cast<int>(ComponentId::HeatHX); ++i) {
        const auto id = static_cast<ComponentId>(i);
        f(UnitKey{id, 0, 0}, named(id));
    }
    // User and Exch alternate within each index pair: User(0,0), Exch(0,0), User(0,1) and so on,
    // 36 rows in all.
    for (std::int16_t i = 0; i <= 5; ++i)
        for (std::int16_t k = 0; k <= 2; ++k)
            for (ComponentId id : {ComponentId::User, ComponentId::Exch})
                f(UnitKey{id, i, k}, named(id) + "(" + std::to_string(i) + "," + std::to_string(k) + ")");
    for (ComponentId id : {ComponentId::HotWater, ComponentId::ExtraEl, ComponentId::ElTotal})
        f(UnitKey{id, 0, 0}, named(id));
    for (std::int16_t k = 0; k <= 2; ++k)
        for (std::int16_t u = 0; u <= 24; ++u)
            f(UnitKey{ComponentId::Transmission, k, u},
              named(ComponentId::Transmission) + "(" + std::to_string(k) + "," + std::to_string(u) + ")");
    for (std::int16_t v = 0; v <= 5; ++v)
        f(UnitKey{ComponentId::Vent, v, 0}, named(ComponentId::Vent) + "(" + std::to_string(v) + ")");
    for (std::int16_t k = 0; k <= 2; ++k)
        f(UnitKey{ComponentId::OfriVent, k, 0}, named(ComponentId::OfriVent) + "(" + std::to_string(k) + ")");
}

const char *statusName(qel::RunStatus s) {
    switch (s) {
    case qel::RunStatus::Completed:
        return "completed";
    case qel::RunStatus::CompletedWithWarnings:
        return "completed with warnings";
    case qel::RunStatus::Failed:
        // Leaves the switch for the return below, so a value outside the enumeration also reads as
        // failed.
        break;
    }
    return "failed";
}

// A message on one line of the listing.
std::string oneLine(std::string text) {
    // A tab or line break inside a message would break the columns of the listing. Each one
    // becomes a single space, so a carriage return with a line feed leaves two.
    for (char &c : text)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    return text;
}

} // namespace

std::string outcomeLine(const qel::RunOutcome &outcome) {
    std::string line = std::string("outcome\t") + statusName(outcome.status);
    // A failed run gives the step and the reason as two further fields; any other run gives one
    // field for each message, or none.
    if (outcome.status == qel::RunStatus::Failed)
        line += "\t" + oneLine(outcome.failedStep) + "\t" + oneLine(qel::outcomeText(outcome));
    else
        for (const qel::Diagnostic &m : outcome.messages)
            line +=
                "\t" + oneLine(qel::renderMessage(m, [](std::int16_t n) { return qel::languageText(n); }));
    return line;
}

// took is written only inside the callback, so the caller should pass in a value that is already
// set, as runProject does with zero.
qel::RunOutcome HeadlessProgram::calculate(std::chrono::nanoseconds &took) {
    qel::EngineState &engine = qel::calculationRun().engine();
    // From the project's inputs, not refined from the run before.
    engine.driver.LastRunInputs.clear();
    qel::RunOutcome outcome;
    qel::withOpenProjectInputs([&](const qel::RunInputs &in) {
        const qel::RunOptions options{.clock = qel::systemClock(),
                                      .steps = &qel::calculationRun().runSteps()};
        // The clock starts once the inputs are at hand, so collecting them is not counted.
        const auto start = std::chrono::steady_clock::now();
        outcome = qel::RunCalculation(in, engine, options);
        took = std::chrono::steady_clock::now() - start;
    });
    return outcome;
}

void HeadlessProgram::listResults(std::ostream &out) {
    // The figures per m² of floor area, as the program keeps and shows them.
    out << "floor area m²\t" << vb::CStr(qel::project().Qe_Totalyta) << '\n';
    out << "component\tyear Wh/m²";
    for (int m = 1; m <= 12; ++m)
        out << "\tmonth " << m << " Wh/m²";
    out << "\tpeak day W/m²\tpeak night W/m²\tpeak W/m²\n";
    // Without a store the listing ends after the floor area and the header.
    qel::ResultStore *store = qel::programResultStore();
    if (!store)
        return;
    forEachQuantity([&](const UnitKey &key, const std::string &name) {
        // The year and its peaks after the balance, as the results window shows them; the months of the
        // whole week, as the month table shows them.
        const qel::FysikalClass *year = store->Resultat().stored(key);
        // A component with nothing stored is written as 0 instead of being left out, so every row
        // has the same 17 fields: the name, the year, twelve months and three peaks.
        out << name << '\t' << vb::CStr(year ? year->Ene(0) : 0.0f);
        for (int m = 1; m <= 12; ++m) {
            // The set of a month may itself be empty, so it is tested before the component is
            // looked up in it.
            const qel::ResultatRef &set = store->ResultatByMonthSlot(1, m);
            const qel::FysikalClass *month = set ? set->stored(key) : nullptr;
            out << '\t' << vb::CStr(month ? month->Ene(0) : 0.0f);
        }
        // The order 1, 2, 0 follows the header: day, night, then the whole day.
        for (int part : {1, 2, 0})
            out << '\t' << vb::CStr(year ? year->Maxeff(part) : 0.0f);
        out << '\n';
    });
}

// Returns 2 for a wrong number of arguments, 1 when the project does not open or the run fails,
// and 0 otherwise.
int runProject(const std::vector<std::string> &args, const std::filesystem::path &dataFolder,
               std::ostream &out, std::ostream &err) {
    if (args.size() != 1) {
        err << "usage: qel-bench PROJECT\n  PROJECT: a project file, or one of the default projects:";
        for (const std::string &name : defaultProjectNames())
            err << ' ' << name;
        err << '\n';
        return 2;
    }
    HeadlessProgram program(dataFolder);
    // Start-up problems are reported but do not stop the run.
    for (const std::string &problem : program.startProblems())
        err << "start-up: " << oneLine(problem) << '\n';
    std::string error;
    if (!program.open(args[0], error)) {
        err << error << '\n';
        return 1;
    }
    std::chrono::nanoseconds took{};
    const qel::RunOutcome outcome = program.calculate(took);
    // The listing is written after a failed run too; the outcome line below it tells the reader
    // which case it was.
    program.listResults(out);
    out << outcomeLine(outcome) << '\n';
    out << "run time ms\t" << vb::CStr(std::chrono::duration<double, std::milli>(took).count()) << '\n';
    return outcome.status == qel::RunStatus::Failed ? 1 : 0;
}

} // namespace qelbench
