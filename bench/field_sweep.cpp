// The sweep of every field a project file holds for the project, its hot water, its heat-supply units
// (those of the office's list), its controlled area, its envelope summary, its drawing, its measures
// analysis and its two horizons (one entry in each list, one part in each facade type): each set in turn
// to the edges of its own range and just outside them (the range RangeOfField gives it) in the built-in
// office, written by the program's writer and read back by its reader, as a user's file is opened. A case
// is refused when the opening names the field (the run refuses on the same check); a value the reader does
// not keep (a slot this project's file does not hold, or one the reader works out again from others) is
// not kept.
// --run also calculates every case taken without a word and counts the completed runs with a result that
// is not finite or beyond what a building can use (10⁶ Wh/m² a year); --edges-only leaves out the values
// outside the ranges, --outside-only those inside.
//
//     qel-field-sweep [--run] [--limit N] [--threads N] [--from N] [--skip-horizon-tables]
//
// Prints the counts of cases refused on opening, replaced and taken, and each field whose value outside
// its range was taken without a word.
#include "analysis/total_analys_class.h"
#include "batch/document_case_engine.h"
#include "construction/qel_arch_file.h"
#include "engine/run_fixture.h"
#include "project/field_catalogue.h"
#include "project/input_ranges.h"
#include "project/project_body_reader.h"
#include "results/fysikal_class.h"
#include "results/resultat_class.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace qel;

InputSources sourcesOf(const ProjectDocument &doc) {
    return InputSourcesOf(doc);
}

void set(ProjectDocument &doc, const CataloguedField &f, double v) {
    // The document is the sweep's own: what its sources name may be written.
    void *base = const_cast<void *>(OwnerOf(sourcesOf(doc), f.owner, f.element, f.outer));
    if (base == nullptr)
        return;
    auto *at = static_cast<unsigned char *>(base) + f.offset;
    if (f.isDouble) {
        std::memcpy(at, &v, sizeof v);
    } else {
        const float s = static_cast<float>(v);
        std::memcpy(at, &s, sizeof s);
    }
}

double valueIn(const ProjectDocument &doc, const CataloguedField &f) {
    return f.value(sourcesOf(doc));
}

// Every quantity of the run's result set: its energy and powers of each day part.
bool finiteResults(ResultStore &store) {
    ResultatClass &r = store.Resultat();
    for (int q = 0; q < kQuantityCount; ++q)
        if (const FysikalClass *c = r.storedQuantity(q))
            for (int i = 0; i <= 2; ++i)
                if (!std::isfinite(c->Ene(i)) || !std::isfinite(c->Eff(i)) || !std::isfinite(c->Maxeff(i)))
                    return false;
    return true;
}

// Wh/m² a year: a thousand kWh for each m² is no building's use.
constexpr double kAbsurdEnergy = 1e6;

bool absurdResults(ResultStore &store) {
    ResultatClass &r = store.Resultat();
    for (int q = 0; q < kQuantityCount; ++q)
        if (const FysikalClass *c = r.storedQuantity(q))
            for (int i = 0; i <= 2; ++i)
                if (std::fabs(c->Ene(i)) > kAbsurdEnergy)
                    return true;
    return false;
}

struct Counts {
    long cases = 0, named = 0, replaced = 0, taken = 0;
    long outsideTaken = 0; // a value outside the range taken without a word
    long insideNamed = 0;  // a value within the range named all the same (a relation with another field)
};

// The values of a field's case: its range's two edges and a value just outside each, as the field's type
// holds them. The edge of an open range is the first value within it.
struct EdgeValue {
    double value;
    bool inside;
};
std::vector<EdgeValue> edgeValues(const InputRange &r, bool isDouble) {
    const auto held = [&](double v) { return isDouble ? v : static_cast<double>(static_cast<float>(v)); };
    const auto outward = [&](double edge, double direction) {
        const double step = std::max(1e-3, std::fabs(edge) * 1e-3);
        return held(edge + direction * step);
    };
    double low = held(r.low);
    if (!r.contains(low))
        low = isDouble ? std::nextafter(r.low, HUGE_VAL)
                       : static_cast<double>(std::nextafter(static_cast<float>(r.low), HUGE_VALF));
    double high = held(r.high);
    if (!r.contains(high))
        high = isDouble ? std::nextafter(r.high, -HUGE_VAL)
                        : static_cast<double>(std::nextafter(static_cast<float>(r.high), -HUGE_VALF));
    std::vector<EdgeValue> values = {{low, true}, {high, true}};
    for (const double out : {outward(r.low, -1), outward(r.high, 1)})
        if (!r.contains(out) && std::isfinite(out))
            values.push_back({out, false});
    return values;
}

struct Silent {
    const CataloguedField *field;
    double value;
    bool inside;
};

// The document with the field at v, as the program's reader reads it back.
std::unique_ptr<ProjectDocument> readBack(ProjectDocument &doc, const CataloguedField &f, double v) {
    const double was = valueIn(doc, f);
    set(doc, f, v);
    const WorkingCopy image = imageOf(doc.parts());
    set(doc, f, was);
    std::string error;
    return documentOf(image, "sweep.qel", error, nullptr);
}

} // namespace

int main(int argc, char **argv) {
    bool run = false, skipHorizonTables = false;
    size_t limit = SIZE_MAX, from = 0;
    unsigned threads = 6;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--run") == 0)
            run = true;
        else if (std::strcmp(argv[i], "--skip-horizon-tables") == 0)
            skipHorizonTables = true;
        else if (std::strcmp(argv[i], "--limit") == 0 && i + 1 < argc)
            limit = std::stoul(argv[++i]);
        else if (std::strcmp(argv[i], "--from") == 0 && i + 1 < argc)
            from = std::stoul(argv[++i]);
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            threads = std::max(1u, static_cast<unsigned>(std::stoul(argv[++i])));
    }
    qeltest::DefaultProjectRun office(1);
    ProjectDocument doc;
    *doc.model = *office.project;
    *doc.GS = *office.schedules;
    doc.objects->HotWaterData = *office.hotWater;
    doc.HeatSupply = std::make_unique<heat::Primärenergi>(&office.heatLibrary->StdUnit());
    doc.HeatSupply->CopyOf(*office.heatSupply);
    doc.outside.SolarLoadOn = vb::vbTrue;

    // One entry in each list: a list's fields are swept in it.
    FillProjectLists(doc, 1);
    std::vector<CataloguedField> catalogue = ProjectFieldCatalogue();
    std::vector<CataloguedField> all;
    for (size_t i = from; i < catalogue.size() && all.size() < limit; ++i) {
        CataloguedField f = catalogue[i];
        // The horizons' tables: tens of thousands of shares of one kind, which the run only weighs.
        if (skipHorizonTables && (f.owner == FieldRun::HorizonFactors || f.owner == FieldRun::HorizonSFT ||
                                  f.owner == FieldRun::HorizonSkyView || f.owner == FieldRun::HorizonCounters))
            continue;
        if (FieldRun::nested(f.owner)) {
            f.outer = f.element = 1;
            f.label = EntryLabel(f.label, 1, 1);
        } else if (FieldRun::listed(f.owner)) {
            f.element = 1;
            f.label = EntryLabel(f.label, 1);
        }
        all.push_back(std::move(f));
    }
    const size_t fields = all.size();
    std::atomic<size_t> next{0};
    std::mutex lock;
    Counts total;
    std::vector<Silent> silent;     // every case kept as read and not named
    std::vector<Silent> insideNamed; // a value within its range named all the same
    std::vector<std::string> unread;
    const auto work = [&] {
        std::unique_ptr<ProjectDocument> own = CopyOfProject(doc.parts());
        Counts c;
        std::vector<Silent> mine, mineNamed;
        for (size_t i; (i = next++) < fields;) {
            const CataloguedField &f = all[i];
            const InputRange *range = RangeOfField(f.label);
            if (range == nullptr) {
                const std::lock_guard<std::mutex> g(lock);
                unread.push_back(f.label + " (no range)");
                continue;
            }
            for (const EdgeValue &e : edgeValues(*range, f.isDouble)) {
                const double v = e.value;
                ++c.cases;
                const std::unique_ptr<ProjectDocument> read = readBack(*own, f, v);
                if (read == nullptr) {
                    const std::lock_guard<std::mutex> g(lock);
                    unread.push_back(f.label);
                    continue;
                }
                bool named = false;
                for (const InputValueProblem &p : InputsOutOfRange(sourcesOf(*read)))
                    named = named || p.label == f.label;
                for (const InputValueProblem &p : InputRelationsBroken(*read->model))
                    named = named || p.label == f.label;
                const bool kept = valueIn(*read, f) == static_cast<double>(static_cast<float>(v)) ||
                                  (f.isDouble && valueIn(*read, f) == v);
                if (named) {
                    ++c.named;
                    if (e.inside) {
                        ++c.insideNamed;
                        mineNamed.push_back({&f, v, true});
                    }
                } else if (!kept) {
                    ++c.replaced;
                } else {
                    ++c.taken;
                    mine.push_back({&f, v, e.inside});
                    c.outsideTaken += e.inside ? 0 : 1;
                }
            }
        }
        const std::lock_guard<std::mutex> g(lock);
        total.cases += c.cases;
        total.named += c.named;
        total.replaced += c.replaced;
        total.taken += c.taken;
        total.outsideTaken += c.outsideTaken;
        total.insideNamed += c.insideNamed;
        silent.insert(silent.end(), mine.begin(), mine.end());
        insideNamed.insert(insideNamed.end(), mineNamed.begin(), mineNamed.end());
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (std::thread &t : pool)
        t.join();

    for (const std::string &label : unread)
        std::cout << "not read back: " << label << "\n";
    for (const Silent &s : silent)
        if (!s.inside)
            std::cout << "outside its range, taken without a word: " << s.field->label << " = " << s.value
                      << "\n";
    for (const Silent &s : insideNamed)
        std::cout << "within its range, named: " << s.field->label << " = " << s.value << "\n";
    std::cout << "fields " << fields << ", cases " << total.cases << "\n"
              << "refused on opening by name " << total.named << " (of them within the range "
              << total.insideNamed << ")\n"
              << "not kept by the reader " << total.replaced << ", taken " << total.taken
              << " (of them outside the range " << total.outsideTaken << ")\n";
    if (run) {
        const std::vector<Silent> &cases = silent;
        std::atomic<size_t> nextCase{0};
        std::atomic<long> refusedRun{0}, completed{0}, nonFinite{0}, absurd{0};
        // Each thread's own office and document, made one after the other: making program states is not
        // for several threads at once.
        std::vector<std::unique_ptr<qeltest::DefaultProjectRun>> offices;
        std::vector<std::unique_ptr<ProjectDocument>> documents;
        for (unsigned t = 0; t < threads; ++t) {
            offices.push_back(std::make_unique<qeltest::DefaultProjectRun>(1));
            documents.push_back(CopyOfProject(doc.parts()));
        }
        const auto calculate = [&](unsigned t) {
            ProjectDocument *own = documents[t].get();
            qeltest::DefaultProjectRun &mine = *offices[t];
            for (size_t i; (i = nextCase++) < cases.size();) {
                const Silent &s = cases[i];
                const std::unique_ptr<ProjectDocument> read = readBack(*own, *s.field, s.value);
                *mine.project = *read->model;
                *mine.schedules = *read->GS;
                *mine.hotWater = read->objects->HotWaterData;
                mine.heatSupply->CopyOf(*read->HeatSupply);
                mine.um = read->objects->UmData;
                const RunOutcome out = mine.run();
                if (out.status == RunStatus::Failed) {
                    ++refusedRun;
                    const std::lock_guard<std::mutex> g(lock);
                    std::cout << "refused by the run: " << s.field->label << " = " << s.value << " (step "
                              << out.failedStep << ")\n";
                } else {
                    ++completed;
                    if (!finiteResults(mine.store)) {
                        ++nonFinite;
                        const std::lock_guard<std::mutex> g(lock);
                        std::cout << "not finite: " << s.field->label << " = " << s.value << "\n";
                    } else if (absurdResults(mine.store)) {
                        ++absurd;
                        const std::lock_guard<std::mutex> g(lock);
                        std::cout << "beyond " << kAbsurdEnergy << " Wh/m2: " << s.field->label << " = "
                                  << s.value << "\n";
                    }
                }
            }
        };
        std::vector<std::thread> runners;
        for (unsigned t = 0; t < threads; ++t)
            runners.emplace_back(calculate, t);
        for (std::thread &t : runners)
            t.join();
        std::cout << "runs " << cases.size() << " (every case taken without a word): refused by the run "
                  << refusedRun << ", completed within bounds " << completed - nonFinite - absurd
                  << ", completed with a result not finite " << nonFinite << ", completed beyond "
                  << kAbsurdEnergy << " Wh/m2 a year " << absurd << "\n";
    }
    return 0;
}
