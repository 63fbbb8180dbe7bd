// The four built-in projects' results, bit for bit: every stored Ene and Maxeff of every component, in
// the run's result and in each day type's monthly results, against default_results_pin.txt beside this
// file. A change meant to leave the calculation as it was (a faster table, a cheaper check) must keep every
// bit; a change that means to alter results rewrites the table and says why.
//
// To rewrite the table from the code as it stands:
//   QEL_WRITE_RESULTS_PIN=1 build-test/bin/test_engine --gtest_filter='DefaultResultsPin.*'
// Each line is "project set unit" and the Ene and Maxeff of index 0..2 as hex floats; a unit whose six
// values are all zero is left out, and a monthly set never created is written "absent".
#include "component_ranges.h"
#include "project_variations.h"
#include "support/source_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

using qel::ComponentId;
using qel::UnitKey;

const std::filesystem::path kTable =
    std::filesystem::path(QEL_SOURCE_DIR) / "tests" / "engine" / "default_results_pin.txt";

std::string hex(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%a", static_cast<double>(v));
    return buf;
}

void addUnit(qel::FysikalClass *f, const std::string &prefix, const std::string &unit,
             std::map<std::string, std::string> &out) {
    if (f == nullptr)
        return;
    std::string values;
    bool any = false;
    for (int i = 0; i <= 2; ++i) {
        any = any || f->Ene(i) != 0 || f->Maxeff(i) != 0 || std::signbit(f->Ene(i)) ||
              std::signbit(f->Maxeff(i));
        values += " " + hex(f->Ene(i)) + " " + hex(f->Maxeff(i));
    }
    if (any)
        out[prefix + " " + unit] = values;
}

void addSet(qel::ResultatClass &r, const std::string &prefix, std::map<std::string, std::string> &out) {
    for (std::size_t n = 0; n < qel::kComponentCount; ++n) {
        const auto id = static_cast<ComponentId>(n);
        const std::string name(qel::unitName(id));
        if (qel::isSingleComponent(id)) {
            addUnit(r.stored(UnitKey{id, 0, 0}), prefix, name, out);
            continue;
        }
        int last1 = 0;
        int last2 = 0;
        qeltest::componentIndexRanges(id, last1, last2);
        for (int i = 0; i <= last1; ++i)
            for (int k = 0; k <= last2; ++k)
                addUnit(r.stored(UnitKey{id, static_cast<std::int16_t>(i), static_cast<std::int16_t>(k)}),
                        prefix, name + "[" + std::to_string(i) + "," + std::to_string(k) + "]", out);
    }
}

// Every line of the table one project's run gives.
std::map<std::string, std::string> resultsOf(qel::DefaultProjectKind kind) {
    qeltest::ProjectRun run(kind);
    const qel::RunOutcome out = run.run();
    EXPECT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);
    std::map<std::string, std::string> lines;
    const std::string project = qeltest::kindName(kind);
    addSet(run.store.Resultat(), project + " run", lines);
    for (int d = 0; d <= 2; ++d)
        for (int m = 0; m <= 12; ++m) {
            const std::string set = project + " month" + std::to_string(d) + "," + std::to_string(m);
            if (const qel::ResultatRef &month = run.store.ResultatByMonthSlot(d, m))
                addSet(*month, set, lines);
            else
                lines[set + " absent"] = "";
        }
    return lines;
}

TEST(DefaultResultsPin, EveryStoredResultOfTheBuiltInProjectsIsExactlyThePinnedOne) {
    std::map<std::string, std::string> now;
    for (qel::DefaultProjectKind kind : qeltest::defaultKinds())
        now.merge(resultsOf(kind));

    if (std::getenv("QEL_WRITE_RESULTS_PIN") != nullptr) {
        std::ofstream file(kTable);
        for (const auto &[key, values] : now)
            file << key << values << "\n";
        ASSERT_TRUE(file.good()) << "could not write " << kTable;
        GTEST_SKIP() << "wrote " << now.size() << " lines to " << kTable;
    }

    std::ifstream file(kTable);
    ASSERT_TRUE(file.good()) << "no " << kTable;
    std::map<std::string, std::string> pinned;
    std::string line;
    while (std::getline(file, line)) {
        // The key is the first three words; the values follow.
        std::size_t at = 0;
        for (int word = 0; word < 3 && at != std::string::npos; ++word)
            at = line.find(' ', at + (word == 0 ? 0 : 1));
        if (at == std::string::npos)
            pinned[line] = "";
        else
            pinned[line.substr(0, at)] = line.substr(at);
    }

    int differences = 0;
    for (const auto &[key, values] : pinned) {
        const auto it = now.find(key);
        const std::string got = it == now.end() ? std::string(" (all zero)") : it->second;
        if (got != values && ++differences <= 20)
            ADD_FAILURE() << key << "\n  pinned:" << values << "\n  now:   " << got;
    }
    for (const auto &[key, values] : now)
        if (!pinned.contains(key) && ++differences <= 20)
            ADD_FAILURE() << key << "\n  pinned: (all zero)\n  now:   " << values;
    EXPECT_EQ(differences, 0) << "values differ from the pinned table";
}

} // namespace
