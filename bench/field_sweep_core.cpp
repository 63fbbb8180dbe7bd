#include "field_sweep_core.h"

#include "analysis/total_analys_class.h"
#include "batch/document_case_engine.h"
#include "construction/qel_arch_file.h"
#include "engine/document_run.h"
#include "engine/run_fixture.h"
#include "project/field_catalogue.h"
#include "project/input_ranges.h"
#include "project/project_body_reader.h"
#include "project/project_file_writer.h"
#include "common/services.h"
#include "hotwater/hot_water_class.h"
#include "platform/binary_io.h"
#include "results/fysikal_class.h"
#include "results/resultat_class.h"
#include "shading/sol_last_data.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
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

// The first account of the heat supply (each unit's heat produced, energy used and bought for each use,
// kWh a year) beyond what a building can use; a unit no heater type is chosen for (type 0) buys nothing
// the building is shown, as "unit 1, use 2, account 3: 1.7e+10 Wh/m2"; empty for
// none.
std::string absurdSupply(const ProjectDocument &doc) {
    const heat::Primärenergi &supply = *doc.HeatSupply;
    const double area = doc.model->Qe_Totalyta;
    if (!(area > 0))
        return {};
    for (int u = 1; u <= std::min<int>(supply.NrOfUnits, heat::Primärenergi::kMaxUnits); ++u)
        if (const heat::PrimärEnergiUnits *unit = supply.Unit(u); unit != nullptr && unit->Heater_TypeNr != 0)
            for (int use = 1; use <= 3; ++use)
                for (int account = 1; account <= 3; ++account) {
                    const double perArea = 1000.0 * supply.Energy(0, use, account, u) / area;
                    if (!(std::fabs(perArea) <= kAbsurdEnergy)) {
                        std::ostringstream s;
                        s << "unit " << u << ", use " << use << ", account " << account << ": " << perArea
                          << " Wh/m2";
                        return s.str();
                    }
                }
    return {};
}

// Each quantity's energy of a year for each day part, Wh/m²; 0 where the result set holds none.
using YearEnergy = std::vector<std::array<double, 3>>;
YearEnergy energyOf(ResultStore &store) {
    ResultatClass &r = store.Resultat();
    YearEnergy e(kQuantityCount, {0, 0, 0});
    for (int q = 0; q < kQuantityCount; ++q)
        if (const FysikalClass *c = r.storedQuantity(q))
            for (int i = 0; i <= 2; ++i)
                e[static_cast<std::size_t>(q)][static_cast<std::size_t>(i)] = c->Ene(i);
    return e;
}

// The first quantity whose energy is more than kManyTimes the office's own (or than kManyTimes
// kBaseFloor where the office's is below that), as "quantity 12, day part 0: 3.2e+05, 28 times the
// office's 1.1e+04"; empty for none.
std::string manyTimesBase(ResultStore &store, const YearEnergy &base) {
    const YearEnergy e = energyOf(store);
    for (std::size_t q = 0; q < e.size(); ++q)
        for (std::size_t i = 0; i <= 2; ++i) {
            const double b = std::fabs(base[q][i]);
            if (std::fabs(e[q][i]) > kManyTimes * std::max(b, kBaseFloor)) {
                std::ostringstream s;
                s << "quantity " << q << ", day part " << i << ": " << e[q][i];
                if (b > 0)
                    s << ", " << std::lround(std::fabs(e[q][i]) / b) << " times the office's " << base[q][i];
                else
                    s << ", the office's 0";
                return s.str();
            }
        }
    return {};
}

// A run's message with its texts by number ("<2743>").
std::string numbered(std::int16_t n) {
    return "<" + std::to_string(n) + ">";
}

// The values of a field's case: its range's two edges and a value just outside each, as the field's type
// holds them, and the special values the field takes. The edge of an open range is the first value within
// it.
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
    // The field's special values ("not given", "no upper limit"), which lie outside its edges.
    for (const double special : {r.unset, r.noLimit})
        if (std::isfinite(special))
            values.push_back({held(special), true});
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
    bool relation = false; // named by a broken relation alone: the run must refuse it
};

std::string caseText(const CataloguedField &f, double v) {
    std::ostringstream s;
    s << f.label << " = " << v;
    return s.str();
}

// The document with the field at v, as the program's reader reads it back; key, where given, the key of
// the file written. The field is set in the copy the writer writes from (it changes what it writes
// from): a copy of a heat-supply unit does not take the run's working tables and the heat-pump test's
// values, which the project's save writes as they stand.
std::unique_ptr<ProjectDocument> readBack(ProjectDocument &doc, const CataloguedField &f, double v,
                                          ImageKey *key = nullptr) {
    const std::unique_ptr<ProjectDocument> copy = CopyOfProject(doc.parts());
    set(*copy, f, v);
    plat::BinaryWriter out;
    const UnattendedServices quiet;
    WriteProjectFile(out, copy->parts(), std::string(), quiet.services);
    const std::string bytes = out.release();
    const WorkingCopy image = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    if (key != nullptr)
        *key = keyOf(*image);
    std::string error;
    return documentOf(image, "sweep.qel", error, nullptr);
}

// The indices of a label, "Lv_Load(2, 1, 1, 2, 7)" → {2, 1, 1, 2, 7}.
std::vector<int> indicesOf(const std::string &label) {
    std::vector<int> found;
    std::size_t at = label.find('(');
    while (at != std::string::npos && at + 1 < label.size()) {
        found.push_back(std::atoi(label.c_str() + at + 1));
        at = label.find_first_of(",)", at + 1);
        if (at != std::string::npos && label[at] == ')')
            break;
    }
    return found;
}

// A field the reader works out again from others (or the hot-water calculation it runs on reading), so
// that a file's value of it is rightly replaced: why, and whether the value read is the one worked out.
// base is the office read back unchanged.
struct DerivedField {
    const char *name; // without indices
    const char *why;
    bool (*rebuilt)(const ProjectDocument &read, const ProjectDocument &base, const CataloguedField &f, double v);
};

bool asBase(const ProjectDocument &read, const ProjectDocument &base, const CataloguedField &f, double) {
    return valueIn(read, f) == valueIn(base, f);
}

template <auto Table>
bool holidayAsWeekday(const ProjectDocument &read, const ProjectDocument &, const CataloguedField &f, double) {
    const std::vector<int> i = indicesOf(f.label);
    const Project &p = *read.model;
    return i.size() == 5 && i[0] == 2 && p.UserWeekdayHolidaySplit == 0 &&
           (p.*Table)(2, i[1], i[2], i[3], i[4]) == (p.*Table)(1, i[1], i[2], i[3], i[4]);
}

bool fanFlow(const ProjectDocument &read, const ProjectDocument &, const CataloguedField &f, double) {
    const std::vector<int> i = indicesOf(f.label);
    return i.size() == 1 && valueIn(read, f) == read.model->Qe_Fantal(i[0]);
}

bool noForcedNightCoolWithWaterCooling(const ProjectDocument &read, const ProjectDocument &,
                                       const CataloguedField &f, double) {
    const std::vector<int> i = indicesOf(f.label);
    return i.size() == 1 && read.model->Qe_Systemval(i[0]) == 3 && valueIn(read, f) == 0;
}

template <std::int16_t HotWater_Class::*Auto>
bool hotWaterAuto(const ProjectDocument &read, const ProjectDocument &base, const CataloguedField &f, double v) {
    return read.objects->HotWaterData.*Auto == 1 && asBase(read, base, f, v);
}

bool windowShadingShare(const ProjectDocument &read, const ProjectDocument &base, const CataloguedField &f,
                        double v) {
    const std::vector<int> i = indicesOf(f.label);
    return i.size() == 2 && i[1] == 4 && asBase(read, base, f, v);
}

bool noTank(const ProjectDocument &read, const ProjectDocument &, const CataloguedField &f, double v) {
    return v < 1e-7 && valueIn(read, f) == 0;
}

const DerivedField kDerived[] = {
    {"Lv_Load", "the holiday's loads are the weekday's while the users' split is off",
     holidayAsWeekday<&Project::Lv_Load>},
    {"Lv_SamEne", "the holiday's loads are the weekday's while the users' split is off",
     holidayAsWeekday<&Project::Lv_SamEne>},
    {"Lv_SamEff", "the holiday's loads are the weekday's while the users' split is off",
     holidayAsWeekday<&Project::Lv_SamEff>},
    {"Qe_SupplyAirFlow_Max", "worked out of the flow texts", asBase},
    {"Qe_MinFlow", "worked out of the flow texts", asBase},
    {"Qe_HygienFlow", "worked out of the flow texts", asBase},
    {"Qe_Sfp_HygDay", "the fan power's day flow is Qe_Fantal", fanFlow},
    {"Qe_SFP_HygNight", "the fan power's night flow is Qe_Fantal", fanFlow},
    {"Bl_ForcedNightCool", "no forced night cooling with water cooling", noForcedNightCoolWithWaterCooling},
    {"Qe_Window", "the windows' shading share is the drawing's, not the file's", windowShadingShare},
    {"PartWeekendTime", "the hot water's holiday share, worked out while its switch is on",
     hotWaterAuto<&HotWater_Class::PartWeekendTimeAuto>},
    {"PartSummerTime", "the hot water's summer share, worked out while its switch is on",
     hotWaterAuto<&HotWater_Class::PartSummerTimeAuto>},
    {"PartNightTime", "the hot water's night share, worked out while its switch is on",
     hotWaterAuto<&HotWater_Class::PartNightTimeAuto>},
    {"Volume", "a tank below nothing is no tank to the hot water's calculation", noTank},
};

// The rule that explains a value the reader did not keep; nullptr for a value lost.
const DerivedField *derivedRule(const ProjectDocument &read, const ProjectDocument &base, const CataloguedField &f,
                                double v) {
    const std::string name = f.label.substr(0, f.label.find('('));
    for (const DerivedField &d : kDerived)
        if (name == d.name && d.rebuilt(read, base, f, v))
            return &d;
    return nullptr;
}

// A case's run as the program runs a document it read: the model, schedules, hot water, heat supply,
// envelope summary, controlled area, window horizon and solar day shares all from the document, in a run
// context of the case's own. The office gives the libraries, the climate, the texts and the answers.
struct CaseRun {
    RunOutcome outcome;
    std::unique_ptr<DocumentRunContext> context;
    ResultStore &store() { return context->results; }
};
CaseRun runCase(qeltest::DefaultProjectRun &office, ProjectDocument &doc, std::mutex &making) {
    const RunLibraries libraries{*office.heatLibrary, office.solLast};
    RunClimate climate{.tables = *office.climate};
    climate.Latitude = office.latitude;
    CaseRun r;
    {
        // Made one after the other, as the program makes its contexts.
        const std::lock_guard<std::mutex> g(making);
        r.context = std::make_unique<DocumentRunContext>(doc, libraries, climate,
                                                         RunShowOptions{.ViewStoredHeat = 0, .ResDecimals = 1},
                                                         office.texts, office.prompt);
    }
    r.outcome = RunCalculation(r.context->inputs(), r.context->engine, office.options);
    return r;
}

// The office's own year as the program runs its file: the yardstick a case's year is held to.
YearEnergy officeYear(qeltest::DefaultProjectRun &office, ProjectDocument &doc, std::mutex &making) {
    const std::unique_ptr<ProjectDocument> own = CopyOfProject(doc.parts());
    std::string error;
    const std::unique_ptr<ProjectDocument> read =
        documentOf(imageOf(own->parts()), "office.qel", error, nullptr);
    if (read == nullptr)
        throw std::runtime_error("the office does not read back: " + error);
    CaseRun run = runCase(office, *read, making);
    if (run.outcome.status == RunStatus::Failed)
        throw std::runtime_error("the office's own year does not run");
    return energyOf(run.store());
}

// The record a field belongs to, as the sweep's counts name it.
const char *recordName(FieldRun::Owner o) {
    switch (o) {
    case FieldRun::Model: return "model";
    case FieldRun::HotWater: return "hot water";
    case FieldRun::HeatUnit: return "heat-supply units";
    case FieldRun::ControlledAreas: return "controlled area";
    case FieldRun::Envelope:
    case FieldRun::AreaBridge:
    case FieldRun::LengthBridge:
    case FieldRun::PointBridge: return "envelope summary";
    case FieldRun::Drawing:
    case FieldRun::DrawingBody:
    case FieldRun::DrawingConstruction:
    case FieldRun::DrawingFacade:
    case FieldRun::DrawingLeakage:
    case FieldRun::DrawingFacadePart: return "drawing";
    case FieldRun::Analysis:
    case FieldRun::Measure: return "measures analysis";
    case FieldRun::Horizon:
    case FieldRun::HorizonFactors:
    case FieldRun::HorizonSFT:
    case FieldRun::HorizonCounters:
    case FieldRun::HorizonSkyView:
    case FieldRun::HorizonPart: return "shading";
    }
    return "other";
}

// A whole number's or text's case: the value as text ("32767", a text of 100000 letters as "x * 100000").
struct WholeCase {
    long long number = 0;
    std::size_t letters = 0;
};

std::vector<WholeCase> typeCases(TakenKind kind) {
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

// The type's cases, then the ends of the field's list, switch or count and the values just past them that
// the type's cases do not hold.
std::vector<WholeCase> wholeCases(const CataloguedField &f) {
    std::vector<WholeCase> cases = typeCases(f.kind);
    const std::optional<WholeNumberRange> range = WholeRangeOfField(f.label);
    if (!range)
        return cases;
    for (const long long v : {range->low - 1LL, static_cast<long long>(range->low),
                              static_cast<long long>(range->high), range->high + 1LL})
        if (std::none_of(cases.begin(), cases.end(), [&](const WholeCase &c) { return c.number == v; }))
            cases.push_back({v});
    return cases;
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

// A whole number or text the reader or the save rebuilds on purpose, so that a file's value of it is rightly
// replaced: why, and whether the value read is the one rebuilt. base is the office read back unchanged.
struct DerivedWhole {
    const char *name; // without indices
    const char *why;
    bool (*rebuilt)(const Project &read, const Project &base, const CataloguedField &f, const WholeCase &c);
};

bool noChoiceAsFirst(const Project &read, const Project &, const CataloguedField &f, const WholeCase &c) {
    return c.number == 0 && holdsWhole(read, f, {1});
}

bool flowUnitNotStored(const Project &read, const Project &, const CataloguedField &f, const WholeCase &) {
    const std::vector<int> i = indicesOf(f.label);
    return i.size() == 1 && (i[0] == 1 || i[0] == 2) && holdsWhole(read, f, {0});
}

bool asBaseText(const Project &read, const Project &base, const CataloguedField &f, const WholeCase &) {
    const auto text = [&](const Project &p) {
        return *reinterpret_cast<const std::string *>(reinterpret_cast<const unsigned char *>(&p) + f.offset);
    };
    return f.kind == TakenKind::Text && text(read) == text(base);
}

const DerivedWhole kDerivedWhole[] = {
    {"Bl_Wall", "a facade choice of 0, none made, is read as the first one (1)", noChoiceAsFirst},
    {"Bl_Window", "a window choice of 0, none made, is read as the first one (1)", noChoiceAsFirst},
    {"Qe_FlowSort", "the save writes the flow units 1 and 2 as 0, whatever the project held",
     flowUnitNotStored},
    {"SiteIdText", "the save writes the site texts of the climate the project uses", asBaseText},
    {"SiteNameText1", "the save writes the site texts of the climate the project uses", asBaseText},
    {"SiteNameText2", "the save writes the site texts of the climate the project uses", asBaseText},
    {"SiteNameText3", "the save writes the site texts of the climate the project uses", asBaseText},
};

// The rule that explains a whole number or text the reader did not keep; nullptr for a value lost.
const DerivedWhole *derivedWholeRule(const Project &read, const Project &base, const CataloguedField &f,
                                     const WholeCase &c) {
    const std::string name = f.label.substr(0, f.label.find('('));
    for (const DerivedWhole &d : kDerivedWhole)
        if (name == d.name && d.rebuilt(read, base, f, c))
            return &d;
    return nullptr;
}

// Each completed run's result within what a building can use: counted and named into the result.
void runWhole(const FieldSweepOptions &options, ProjectDocument &doc, FieldSweepResult &result) {
    std::vector<CataloguedField> all;
    for (const CataloguedField &f : ReadBackProjectWholeAndTextFields())
        if (f.owner == FieldRun::Model &&
            (options.labels.empty() ||
             std::find(options.labels.begin(), options.labels.end(), f.label) != options.labels.end()) &&
            (options.records.empty() || std::find(options.records.begin(), options.records.end(),
                                                  recordName(f.owner)) != options.records.end()))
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
    std::mutex making; // of run contexts
    const YearEnergy officeEnergy = options.run ? officeYear(*offices[0], doc, making) : YearEnergy{};
    const auto work = [&](unsigned t) {
        ProjectDocument &own = *documents[t];
        qeltest::DefaultProjectRun &mine = *offices[t];
        std::string baseError;
        const std::unique_ptr<ProjectDocument> base =
            documentOf(imageOf(own.parts()), "office.qel", baseError, nullptr);
        if (base == nullptr)
            throw std::runtime_error("the office does not read back: " + baseError);
        FieldSweepCounts c;
        FieldSweepResult named;
        for (size_t i; (i = next++) < all.size();) {
            if (options.progress && i % 50 == 0) {
                const std::lock_guard<std::mutex> g(lock);
                options.progress("whole numbers and texts", i, all.size());
            }
            const CataloguedField &f = all[i];
            for (const WholeCase &w : wholeCases(f)) {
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
                bool relation = false;
                for (const InputValueProblem &p : InputsOutOfRange(sourcesOf(*read)))
                    isNamed = isNamed || p.label == f.label;
                if (!isNamed)
                    for (const InputValueProblem &p : InputRelationsBroken(*read->model))
                        relation = relation || p.label == f.label;
                if (isNamed) {
                    ++c.named;
                    continue;
                }
                if (relation) {
                    // The run refuses what the opening names: it is run to see that it does.
                    ++c.relation;
                    if (!options.run)
                        continue;
                    CaseRun run = runCase(mine, *read, making);
                    if (run.outcome.status == RunStatus::Failed) {
                        ++c.refusedByRun;
                    } else {
                        ++c.relationCompleted;
                        named.relationCompleted.push_back(wholeCaseText(f, w));
                    }
                    continue;
                }
                if (!holdsWhole(*read->model, f, w)) {
                    if (const DerivedWhole *d = derivedWholeRule(*read->model, *base->model, f, w)) {
                        ++c.derived;
                        named.derived.push_back(wholeCaseText(f, w) + " (" + d->why + ")");
                    } else {
                        ++c.replaced;
                        named.notKept.push_back(wholeCaseText(f, w));
                    }
                    continue;
                }
                ++c.taken;
                if (!options.run)
                    continue;
                CaseRun run = runCase(mine, *read, making);
                const RunOutcome &out = run.outcome;
                if (out.status == RunStatus::Failed) {
                    ++c.refusedByRun;
                    named.refusedByRun.push_back(wholeCaseText(f, w) + " (step " + out.failedStep + ")");
                } else if (!finiteResults(run.store())) {
                    ++c.notFinite;
                    named.notFinite.push_back(wholeCaseText(f, w));
                } else if (const std::string what = absurdResults(run.store()) + absurdSupply(*read);
                           !what.empty()) {
                    ++c.beyond;
                    named.beyond.push_back(wholeCaseText(f, w) + " (" + what + ")");
                } else {
                    ++c.completedWithin;
                    if (const std::string what = manyTimesBase(run.store(), officeEnergy); !what.empty()) {
                        ++c.manyTimes;
                        named.manyTimes.push_back(wholeCaseText(f, w) + " (" + what + ")");
                    }
                }
            }
        }
        const std::lock_guard<std::mutex> g(lock);
        // The model's whole numbers and texts are the only ones catalogued: its record's counts.
        for (FieldSweepCounts *to : {&total, &result.byRecord[recordName(FieldRun::Model)]}) {
            to->cases += c.cases;
            to->named += c.named;
            to->replaced += c.replaced;
            to->derived += c.derived;
            to->taken += c.taken;
            to->relation += c.relation;
            to->relationCompleted += c.relationCompleted;
            to->refusedByRun += c.refusedByRun;
            to->completedWithin += c.completedWithin;
            to->notFinite += c.notFinite;
            to->beyond += c.beyond;
            to->manyTimes += c.manyTimes;
        }
        for (auto [to, from] :
             {std::pair{&result.unread, &named.unread}, std::pair{&result.derived, &named.derived},
              std::pair{&result.refusedByRun, &named.refusedByRun},
              std::pair{&result.notFinite, &named.notFinite}, std::pair{&result.beyond, &named.beyond},
              std::pair{&result.notKept, &named.notKept}, std::pair{&result.manyTimes, &named.manyTimes},
              std::pair{&result.relationCompleted, &named.relationCompleted}})
            to->insert(to->end(), from->begin(), from->end());
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(work, t);
    for (std::thread &t : pool)
        t.join();
    if (all.empty())
        result.byRecord.clear();
    else
        result.byRecord[recordName(FieldRun::Model)].fields = total.fields;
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
    SolLastStorageTable storage;
    FillSolLastTable(doc.outside.SolLastDayShare, storage);

    // One entry in each list: a list's fields are swept in it. Every unit of the heat supply after the
    // office's own as a new unit is made (and works with nothing), so that the file holds each unit's
    // fields and the run reads them.
    FillProjectLists(doc, 1);
    heat::Primärenergi &units = *doc.HeatSupply;
    // The office's first unit is an ordinary heater serving every need, so that a case of a unit's field
    // reaches what the run asks of a unit in use; the standard unit of a library without heaters has no
    // heater type.
    if (heat::PrimärEnergiUnits *first = units.Unit(1)) {
        first->Heater_TypeNr = 1;
        first->DoRad = first->DoVent = first->DoWater = 1;
        if (first->Efficiency == 0)
            first->Efficiency = 1;
        if (first->Energy == 0)
            first->Energy = 1; // kWh of electricity
    }
    for (int i = 1; i <= heat::Primärenergi::kMaxUnits; ++i)
        if (units.Unit(i) == nullptr) {
            units.Unit(i, units.NewUnit());
            units.Unit(i)->Efficiency = 1; // a new unit's 0 is outside its range
        }
    units.UnitNr = units.NrOfUnits = heat::Primärenergi::kMaxUnits;
    // Every room type and extra-electricity entry in use, so that the file holds their slots; the ones
    // after the office's own hold no area and no power.
    doc.model->Ll_Max_rumstyper = kLastRoomType;
    doc.model->Qe_Antal_ExtraEl = kLastExtraEl + 1;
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
        if (!options.records.empty() &&
            std::find(options.records.begin(), options.records.end(), recordName(f.owner)) == options.records.end())
            continue;
        all.push_back(std::move(f));
    }
    FieldSweepResult result;
    FieldSweepCounts &total = result.counts;
    total.fields = static_cast<long>(all.size());
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::mutex making; // of run contexts
    std::vector<Silent> silent; // every case kept as read and not named
    const auto work = [&] {
        std::unique_ptr<ProjectDocument> own = CopyOfProject(doc.parts());
        std::string baseError;
        const std::unique_ptr<ProjectDocument> base = documentOf(imageOf(own->parts()), "office.qel", baseError, nullptr);
        if (base == nullptr)
            throw std::runtime_error("the office does not read back: " + baseError);
        std::map<std::string, FieldSweepCounts> mineBy; // by record
        std::vector<Silent> mine;
        std::vector<std::string> mineNamed, mineOutside, mineUnread, mineReplaced, mineDerived;
        for (size_t i; (i = next++) < all.size();) {
            if (options.progress && i % 1000 == 0) {
                const std::lock_guard<std::mutex> g(lock);
                options.progress("fields read back", i, all.size());
            }
            const CataloguedField &f = all[i];
            FieldSweepCounts &c = mineBy[recordName(f.owner)];
            ++c.fields;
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
                bool relation = false;
                for (const InputValueProblem &p : InputsOutOfRange(sourcesOf(*read)))
                    named = named || p.label == f.label;
                if (!named)
                    for (const InputValueProblem &p : InputRelationsBroken(*read->model))
                        relation = relation || p.label == f.label;
                const bool kept = valueIn(*read, f) == static_cast<double>(static_cast<float>(v)) ||
                                  (f.isDouble && valueIn(*read, f) == v);
                if (named) {
                    ++c.named;
                    if (e.inside) {
                        ++c.insideNamed;
                        mineNamed.push_back(caseText(f, v));
                    }
                } else if (relation) {
                    // Named by a relation with another field: run, as the run refuses what opening names.
                    ++c.relation;
                    mine.push_back({&f, v, e.inside, key, 1, true});
                } else if (!kept) {
                    std::ostringstream text;
                    text << caseText(f, v) << " (read " << valueIn(*read, f);
                    if (const DerivedField *d = derivedRule(*read, *base, f, v)) {
                        ++c.derived;
                        text << ": " << d->why << ")";
                        mineDerived.push_back(text.str());
                    } else {
                        ++c.replaced;
                        text << ")";
                        mineReplaced.push_back(text.str());
                    }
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
        for (const auto &[record, c] : mineBy)
            for (FieldSweepCounts *to : {&total, &result.byRecord[record]}) {
                to->cases += c.cases;
                to->named += c.named;
                to->replaced += c.replaced;
                to->derived += c.derived;
                to->taken += c.taken;
                to->outsideTaken += c.outsideTaken;
                to->insideNamed += c.insideNamed;
                to->relation += c.relation;
            }
        for (const auto &[record, c] : mineBy)
            result.byRecord[record].fields += c.fields;
        result.derived.insert(result.derived.end(), mineDerived.begin(), mineDerived.end());
        silent.insert(silent.end(), mine.begin(), mine.end());
        result.insideNamed.insert(result.insideNamed.end(), mineNamed.begin(), mineNamed.end());
        result.outsideTaken.insert(result.outsideTaken.end(), mineOutside.begin(), mineOutside.end());
        result.unread.insert(result.unread.end(), mineUnread.begin(), mineUnread.end());
        result.notKept.insert(result.notKept.end(), mineReplaced.begin(), mineReplaced.end());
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
    std::vector<std::size_t> toRun;                 // the first case of each file
    std::vector<std::size_t> runOf(silent.size()); // each case's entry in toRun
    {
        std::unordered_map<ImageKey, std::size_t, ImageKeyHash> first;
        for (std::size_t i = 0; i < silent.size(); ++i)
            if (const auto [at, isNew] = first.try_emplace(silent[i].key, toRun.size()); isNew) {
                runOf[i] = toRun.size();
                toRun.push_back(i);
            } else {
                runOf[i] = at->second;
                ++silent[toRun[at->second]].copies;
                ++total.sameFile;
            }
    }

    enum class Outcome : std::uint8_t { Refused, NotFinite, Beyond, Within };
    // A file of a relation case that completes is named beside whatever else it is.
    std::vector<std::uint8_t> completedRelation(toRun.size(), 0);
    std::vector<Outcome> outcomes(toRun.size(), Outcome::Within);
    std::atomic<size_t> nextCase{0};
    // Each thread's own office (libraries, climate, texts, answers) and document, kept from case to case;
    // each case runs in a context of its own. Made one after the other: making program states is not for
    // several threads at once.
    std::vector<std::unique_ptr<qeltest::DefaultProjectRun>> offices;
    std::vector<std::unique_ptr<ProjectDocument>> documents;
    for (unsigned t = 0; t < threads; ++t) {
        offices.push_back(std::make_unique<qeltest::DefaultProjectRun>(1));
        documents.push_back(CopyOfProject(doc.parts()));
    }
    const YearEnergy officeEnergy = officeYear(*offices[0], doc, making);
    std::vector<std::uint8_t> manyTimes(toRun.size(), 0); // within bounds, many times the office's year
    const auto calculate = [&](unsigned t) {
        ProjectDocument *own = documents[t].get();
        qeltest::DefaultProjectRun &mine = *offices[t];
        std::vector<std::string> refused, beyond, notFinite, relationCompleted, farFromOffice;
        for (size_t i; (i = nextCase++) < toRun.size();) {
            if (options.progress && i % 500 == 0) {
                const std::lock_guard<std::mutex> g(lock);
                options.progress("cases run", i, toRun.size());
            }
            const Silent &s = silent[toRun[i]];
            const std::unique_ptr<ProjectDocument> read = readBack(*own, *s.field, s.value);
            CaseRun run = runCase(mine, *read, making);
            const RunOutcome &out = run.outcome;
            // The cases that wrote the same file share the run's outcome; the first names them.
            const std::string text =
                caseText(*s.field, s.value) +
                (s.copies > 1 ? " and " + std::to_string(s.copies - 1) + " writing its file" : "");
            if (s.relation && out.status != RunStatus::Failed) {
                completedRelation[i] = 1;
                relationCompleted.push_back(text);
            }
            if (out.status == RunStatus::Failed) {
                outcomes[i] = Outcome::Refused;
                // A relation case is refused as it should be: not listed.
                if (!s.relation)
                    refused.push_back(text + " (step " + out.failedStep + ": " + failureText(out, numbered) +
                                      ")");
            } else if (!finiteResults(run.store())) {
                outcomes[i] = Outcome::NotFinite;
                notFinite.push_back(text);
            } else if (const std::string what = absurdResults(run.store()) + absurdSupply(*read);
                       !what.empty()) {
                outcomes[i] = Outcome::Beyond;
                beyond.push_back(text + " (" + what + ")");
            } else if (const std::string what = manyTimesBase(run.store(), officeEnergy); !what.empty()) {
                manyTimes[i] = 1;
                farFromOffice.push_back(text + " (" + what + ")");
            }
        }
        const std::lock_guard<std::mutex> g(lock);
        result.refusedByRun.insert(result.refusedByRun.end(), refused.begin(), refused.end());
        result.beyond.insert(result.beyond.end(), beyond.begin(), beyond.end());
        result.notFinite.insert(result.notFinite.end(), notFinite.begin(), notFinite.end());
        result.relationCompleted.insert(result.relationCompleted.end(), relationCompleted.begin(),
                                        relationCompleted.end());
        result.manyTimes.insert(result.manyTimes.end(), farFromOffice.begin(), farFromOffice.end());
    };
    std::vector<std::thread> runners;
    for (unsigned t = 0; t < threads; ++t)
        runners.emplace_back(calculate, t);
    for (std::thread &t : runners)
        t.join();
    // Each case by its own record, with the outcome of the run of its file.
    for (std::size_t i = 0; i < silent.size(); ++i) {
        FieldSweepCounts &r = result.byRecord[recordName(silent[i].field->owner)];
        if (toRun[runOf[i]] != i)
            ++r.sameFile;
        for (FieldSweepCounts *c : {&total, &r}) {
            // A relation case is counted as its own: refused as it should be, or completed (and beyond or
            // not finite besides, where it is).
            const Outcome o = outcomes[runOf[i]];
            c->manyTimes += manyTimes[runOf[i]];
            if (silent[i].relation) {
                c->relationCompleted += completedRelation[runOf[i]];
                c->notFinite += o == Outcome::NotFinite ? 1 : 0;
                c->beyond += o == Outcome::Beyond ? 1 : 0;
                continue;
            }
            switch (o) {
            case Outcome::Refused: ++c->refusedByRun; break;
            case Outcome::NotFinite: ++c->notFinite; break;
            case Outcome::Beyond: ++c->beyond; break;
            case Outcome::Within: ++c->completedWithin; break;
            }
        }
    }
    return result;
}

} // namespace qelbench
