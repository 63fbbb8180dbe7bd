#include "field_sweep_core.h"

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
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace qelbench {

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

// The first quantity of the result set whose energy is beyond what a building can use, as "quantity 12,
// day part 0: 3.2e+07"; empty for none.
std::string absurdResults(ResultStore &store) {
    ResultatClass &r = store.Resultat();
    for (int q = 0; q < kQuantityCount; ++q)
        if (const FysikalClass *c = r.storedQuantity(q))
            for (int i = 0; i <= 2; ++i)
                if (std::fabs(c->Ene(i)) > kAbsurdEnergy) {
                    std::ostringstream s;
                    s << "quantity " << q << ", day part " << i << ": " << c->Ene(i);
                    return s.str();
                }
    return {};
}

// A run's message with its texts by number ("<2743>").
std::string numbered(std::int16_t n) {
    return "<" + std::to_string(n) + ">";
}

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

// A file's bytes as two independent 64-bit sums (FNV-1a and a multiply-rotate one): two cases with the same
// key wrote the same file.
struct ImageKey {
    std::uint64_t a = 0, b = 0;
    bool operator==(const ImageKey &) const = default;
};
struct ImageKeyHash {
    std::size_t operator()(const ImageKey &k) const { return static_cast<std::size_t>(k.a ^ (k.b * 31)); }
};
ImageKey keyOf(const std::vector<std::uint8_t> &bytes) {
    std::uint64_t a = 1469598103934665603ULL;
    std::uint64_t b = bytes.size();
    for (const std::uint8_t c : bytes) {
        a = (a ^ c) * 1099511628211ULL;
        b = std::rotl(b + c + 1, 23) * 0x9E3779B97F4A7C15ULL;
    }
    return {a, b};
}

struct Silent {
    const CataloguedField *field;
    double value;
    bool inside;
    ImageKey key;     // of the file the case wrote
    long copies = 1;  // the cases that wrote that file
};

std::string caseText(const CataloguedField &f, double v) {
    std::ostringstream s;
    s << f.label << " = " << v;
    return s.str();
}

// The document with the field at v, as the program's reader reads it back; key, where given, the key of
// the file written.
std::unique_ptr<ProjectDocument> readBack(ProjectDocument &doc, const CataloguedField &f, double v,
                                          ImageKey *key = nullptr) {
    const double was = valueIn(doc, f);
    set(doc, f, v);
    const WorkingCopy image = imageOf(doc.parts());
    set(doc, f, was);
    if (key != nullptr)
        *key = keyOf(*image);
    std::string error;
    return documentOf(image, "sweep.qel", error, nullptr);
}

// A whole number's or text's case: the value as text ("32767", a text of 100000 letters as "x * 100000").
struct WholeCase {
    long long number = 0;
    std::size_t letters = 0;
};

std::vector<WholeCase> wholeCases(TakenKind kind) {
    switch (kind) {
    case TakenKind::Integer:
        return {{-32768}, {-1}, {0}, {1}, {32767}};
    case TakenKind::Long:
        return {{-2147483648LL}, {-1}, {0}, {1}, {2147483647LL}};
    case TakenKind::Text:
        // Each letter two bytes of the file: a text near a tenth of the largest project file.
        return {{0, 0}, {0, 1}, {0, 1000}, {0, 100000}};
    default:
        return {};
    }
}

void setWhole(Project &p, const CataloguedField &f, const WholeCase &c) {
    auto *at = reinterpret_cast<unsigned char *>(&p) + f.offset;
    if (f.kind == TakenKind::Integer) {
        const auto v = static_cast<std::int16_t>(c.number);
        std::memcpy(at, &v, sizeof v);
    } else if (f.kind == TakenKind::Long) {
        const auto v = static_cast<std::int32_t>(c.number);
        std::memcpy(at, &v, sizeof v);
    } else {
        *reinterpret_cast<std::string *>(at) = std::string(c.letters, 'x');
    }
}

bool holdsWhole(const Project &p, const CataloguedField &f, const WholeCase &c) {
    const auto *at = reinterpret_cast<const unsigned char *>(&p) + f.offset;
    if (f.kind == TakenKind::Integer) {
        std::int16_t v;
        std::memcpy(&v, at, sizeof v);
        return v == c.number;
    }
    if (f.kind == TakenKind::Long) {
        std::int32_t v;
        std::memcpy(&v, at, sizeof v);
        return v == c.number;
    }
    return *reinterpret_cast<const std::string *>(at) == std::string(c.letters, 'x');
}

std::string wholeCaseText(const CataloguedField &f, const WholeCase &c) {
    if (f.kind == TakenKind::Text)
        return f.label + " = " + std::to_string(c.letters) + " letters";
    return f.label + " = " + std::to_string(c.number);
}

// The document with the whole number or text at c, as the program's reader reads it back; nullptr with
// why when the program's writer refuses to write it or the reader to read it.
std::unique_ptr<ProjectDocument> readBackWhole(ProjectDocument &doc, const CataloguedField &f, const WholeCase &c,
                                               std::string &why) {
    const Project was = *doc.model;
    setWhole(*doc.model, f, c);
    WorkingCopy image;
    try {
        image = imageOf(doc.parts());
    } catch (const std::exception &e) {
        *doc.model = was;
        why = std::string("not written: ") + e.what();
        return nullptr;
    }
    *doc.model = was;
    std::string error;
    std::unique_ptr<ProjectDocument> read = documentOf(image, "sweep.qel", error, nullptr);
    if (read == nullptr)
        why = "not read: " + error;
    return read;
}

// Each completed run's result within what a building can use: counted and named into the result.
void runWhole(const FieldSweepOptions &options, ProjectDocument &doc, FieldSweepResult &result) {
    std::vector<CataloguedField> all;
    for (const CataloguedField &f : ReadBackProjectWholeAndTextFields())
        if (f.owner == FieldRun::Model &&
            (options.labels.empty() ||
             std::find(options.labels.begin(), options.labels.end(), f.label) != options.labels.end()))
            all.push_back(f);
    FieldSweepCounts &total = result.counts;
    total.fields = static_cast<long>(all.size());
    const unsigned threads = std::max(1u, options.threads);
    std::vector<std::unique_ptr<qeltest::DefaultProjectRun>> offices;
    std::vector<std::unique_ptr<ProjectDocument>> documents;
    for (unsigned t = 0; t < threads; ++t) {
        offices.push_back(std::make_unique<qeltest::DefaultProjectRun>(1));
        documents.push_back(CopyOfProject(doc.parts()));
    }
    std::atomic<size_t> next{0};
    std::mutex lock;
    const auto work = [&](unsigned t) {
        ProjectDocument &own = *documents[t];
        qeltest::DefaultProjectRun &mine = *offices[t];
        FieldSweepCounts c;
        FieldSweepResult named;
        for (size_t i; (i = next++) < all.size();) {
            if (options.progress && i % 50 == 0) {
                const std::lock_guard<std::mutex> g(lock);
                options.progress("whole numbers and texts", i, all.size());
            }
            const CataloguedField &f = all[i];
            for (const WholeCase &w : wholeCases(f.kind)) {
                ++c.cases;
                std::string why;
                const std::unique_ptr<ProjectDocument> read = readBackWhole(own, f, w, why);
                if (read == nullptr) {
                    // Refused by the program's own writer or reader, naming why.
                    ++c.named;
                    named.unread.push_back(wholeCaseText(f, w) + " (" + why + ")");
                    continue;
                }
                bool isNamed = false;
                for (const InputValueProblem &p : InputsOutOfRange(sourcesOf(*read)))
                    isNamed = isNamed || p.label == f.label;
                for (const InputValueProblem &p : InputRelationsBroken(*read->model))
                    isNamed = isNamed || p.label == f.label;
                if (isNamed) {
                    ++c.named;
                    continue;
                }
                if (!holdsWhole(*read->model, f, w)) {
                    ++c.replaced;
                    continue;
                }
                ++c.taken;
                if (!options.run)
                    continue;
                *mine.project = *read->model;
                *mine.schedules = *read->GS;
                *mine.hotWater = read->objects->HotWaterData;
                mine.heatSupply->CopyOf(*read->HeatSupply);
                mine.um = read->objects->UmData;
                const RunOutcome out = mine.run();
                if (out.status == RunStatus::Failed) {
                    ++c.refusedByRun;
                    named.refusedByRun.push_back(wholeCaseText(f, w) + " (step " + out.failedStep + ")");
                } else if (!finiteResults(mine.store)) {
                    ++c.notFinite;
                    named.notFinite.push_back(wholeCaseText(f, w));
                } else if (const std::string what = absurdResults(mine.store); !what.empty()) {
                    ++c.beyond;
                    named.beyond.push_back(wholeCaseText(f, w) + " (" + what + ")");
                } else {
                    ++c.completedWithin;
                }
            }
        }
        const std::lock_guard<std::mutex> g(lock);
        total.cases += c.cases;
        total.named += c.named;
        total.replaced += c.replaced;
        total.taken += c.taken;
        total.refusedByRun += c.refusedByRun;
        total.completedWithin += c.completedWithin;
        total.notFinite += c.notFinite;
        total.beyond += c.beyond;
        for (auto [to, from] : {std::pair{&result.unread, &named.unread},
                                std::pair{&result.refusedByRun, &named.refusedByRun},
                                std::pair{&result.notFinite, &named.notFinite},
                                std::pair{&result.beyond, &named.beyond}})
            to->insert(to->end(), from->begin(), from->end());
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(work, t);
    for (std::thread &t : pool)
        t.join();
}

} // namespace

FieldSweepResult SweepFields(const FieldSweepOptions &options) {
    const unsigned threads = std::max(1u, options.threads);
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
    if (options.wholeAndText) {
        FieldSweepResult result;
        runWhole(options, doc, result);
        return result;
    }
    const std::vector<CataloguedField> catalogue = ProjectFieldCatalogue();
    std::vector<CataloguedField> all;
    for (size_t i = options.from; i < catalogue.size() && all.size() < options.limit; ++i) {
        CataloguedField f = catalogue[i];
        const bool horizonTable = f.owner == FieldRun::HorizonFactors || f.owner == FieldRun::HorizonSFT ||
                                  f.owner == FieldRun::HorizonSkyView || f.owner == FieldRun::HorizonCounters;
        if ((options.skipHorizonTables && horizonTable) || (options.onlyHorizonTables && !horizonTable))
            continue;
        if (FieldRun::nested(f.owner)) {
            f.outer = f.element = 1;
            f.label = EntryLabel(f.label, 1, 1);
        } else if (FieldRun::listed(f.owner)) {
            f.element = 1;
            f.label = EntryLabel(f.label, 1);
        }
        if (!options.labels.empty() &&
            std::find(options.labels.begin(), options.labels.end(), f.label) == options.labels.end())
            continue;
        all.push_back(std::move(f));
    }
    FieldSweepResult result;
    FieldSweepCounts &total = result.counts;
    total.fields = static_cast<long>(all.size());
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::vector<Silent> silent; // every case kept as read and not named
    const auto work = [&] {
        std::unique_ptr<ProjectDocument> own = CopyOfProject(doc.parts());
        FieldSweepCounts c;
        std::vector<Silent> mine;
        std::vector<std::string> mineNamed, mineOutside, mineUnread;
        for (size_t i; (i = next++) < all.size();) {
            if (options.progress && i % 1000 == 0) {
                const std::lock_guard<std::mutex> g(lock);
                options.progress("fields read back", i, all.size());
            }
            const CataloguedField &f = all[i];
            const InputRange *range = RangeOfField(f.label);
            if (range == nullptr) {
                mineUnread.push_back(f.label + " (no range)");
                continue;
            }
            for (const EdgeValue &e : edgeValues(*range, f.isDouble)) {
                const double v = e.value;
                ++c.cases;
                ImageKey key;
                const std::unique_ptr<ProjectDocument> read = readBack(*own, f, v, &key);
                if (read == nullptr) {
                    mineUnread.push_back(f.label);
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
                        mineNamed.push_back(caseText(f, v));
                    }
                } else if (!kept) {
                    ++c.replaced;
                } else {
                    ++c.taken;
                    mine.push_back({&f, v, e.inside, key});
                    if (!e.inside) {
                        ++c.outsideTaken;
                        mineOutside.push_back(caseText(f, v));
                    }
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
        result.insideNamed.insert(result.insideNamed.end(), mineNamed.begin(), mineNamed.end());
        result.outsideTaken.insert(result.outsideTaken.end(), mineOutside.begin(), mineOutside.end());
        result.unread.insert(result.unread.end(), mineUnread.begin(), mineUnread.end());
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (std::thread &t : pool)
        t.join();
    if (!options.run)
        return result;

    // A case that writes the same file as one before it (a value the office holds already, a slot the
    // writer leaves out) runs as that one did: it is counted, not run again. The first of each file runs,
    // in the catalogue's order, whatever the threads' order.
    std::sort(silent.begin(), silent.end(), [](const Silent &x, const Silent &y) {
        return std::tie(x.field, x.value) < std::tie(y.field, y.value);
    });
    std::vector<Silent> toRun;
    {
        std::unordered_map<ImageKey, std::size_t, ImageKeyHash> first;
        for (const Silent &s : silent)
            if (const auto [at, isNew] = first.try_emplace(s.key, toRun.size()); isNew) {
                toRun.push_back(s);
            } else {
                ++toRun[at->second].copies;
                ++total.sameFile;
            }
    }
    silent = std::move(toRun);

    std::atomic<size_t> nextCase{0};
    // Each thread's own office, document and run state, kept from case to case: a case's run starts
    // afresh from the state the last one left. Made one after the other: making program states is not for
    // several threads at once.
    std::vector<std::unique_ptr<qeltest::DefaultProjectRun>> offices;
    std::vector<std::unique_ptr<ProjectDocument>> documents;
    for (unsigned t = 0; t < threads; ++t) {
        offices.push_back(std::make_unique<qeltest::DefaultProjectRun>(1));
        documents.push_back(CopyOfProject(doc.parts()));
    }
    const auto calculate = [&](unsigned t) {
        ProjectDocument *own = documents[t].get();
        qeltest::DefaultProjectRun &mine = *offices[t];
        FieldSweepCounts c;
        std::vector<std::string> refused, beyond, notFinite;
        for (size_t i; (i = nextCase++) < silent.size();) {
            if (options.progress && i % 500 == 0) {
                const std::lock_guard<std::mutex> g(lock);
                options.progress("cases run", i, silent.size());
            }
            const Silent &s = silent[i];
            const std::unique_ptr<ProjectDocument> read = readBack(*own, *s.field, s.value);
            *mine.project = *read->model;
            *mine.schedules = *read->GS;
            *mine.hotWater = read->objects->HotWaterData;
            mine.heatSupply->CopyOf(*read->HeatSupply);
            mine.um = read->objects->UmData;
            const RunOutcome out = mine.run();
            // The cases that wrote the same file share the run's outcome; the first names them.
            const std::string text =
                caseText(*s.field, s.value) +
                (s.copies > 1 ? " and " + std::to_string(s.copies - 1) + " writing its file" : "");
            if (out.status == RunStatus::Failed) {
                c.refusedByRun += s.copies;
                refused.push_back(text + " (step " + out.failedStep + ": " + failureText(out, numbered) + ")");
            } else if (!finiteResults(mine.store)) {
                c.notFinite += s.copies;
                notFinite.push_back(text);
            } else if (const std::string what = absurdResults(mine.store); !what.empty()) {
                c.beyond += s.copies;
                beyond.push_back(text + " (" + what + ")");
            } else {
                c.completedWithin += s.copies;
            }
        }
        const std::lock_guard<std::mutex> g(lock);
        total.refusedByRun += c.refusedByRun;
        total.completedWithin += c.completedWithin;
        total.notFinite += c.notFinite;
        total.beyond += c.beyond;
        result.refusedByRun.insert(result.refusedByRun.end(), refused.begin(), refused.end());
        result.beyond.insert(result.beyond.end(), beyond.begin(), beyond.end());
        result.notFinite.insert(result.notFinite.end(), notFinite.begin(), notFinite.end());
    };
    std::vector<std::thread> runners;
    for (unsigned t = 0; t < threads; ++t)
        runners.emplace_back(calculate, t);
    for (std::thread &t : runners)
        t.join();
    return result;
}

} // namespace qelbench
