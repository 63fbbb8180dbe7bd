#include "batch/document_case_engine.h"

#include "engine/standard_run_steps.h"
#include "platform/binary_io.h"
#include "project/project_body_reader.h"
#include "project/project_file_host.h"
#include "project/project_file_writer.h"
#include "results/result_store.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <thread>

namespace qel {

namespace {

// A reader's host that asks nothing and reads no climate: a working copy is the program's own image.
class QuietFileHost final : public ProjectFileHost {
public:
    void message(const std::string &, const std::string &) override {}
    void showMessageUnlessQuiet(const std::string &) override {}
    void warning(const std::string &, const std::string &) override {}
    void readClimateFile(qel::ClimateGlobals &, qel::ClimateHost &, std::int32_t) override {}
    void copyNotes(NotesWorkingFiles &, const std::string &, const std::string &) override {}
    void fileNotice(const std::string &, bool) override {}
};

WorkingCopy writeImage(ProjectParts parts) {
    plat::BinaryWriter out;
    const UnattendedServices quiet; // a copy in memory: nobody is asked about its numbers
    WriteProjectFile(out, parts, std::string(), quiet.services);
    const std::string bytes = out.release();
    return std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
}

} // namespace

WorkingCopy imageOf(ProjectParts parts) {
    // The writer changes what it writes from (the format's own values), so it writes from a copy: the
    // project it is given stays as it is.
    std::unique_ptr<ProjectDocument> copy = CopyOfProject(parts);
    return writeImage(copy->parts());
}

std::unique_ptr<ProjectDocument> documentOf(const WorkingCopy &image, const std::string &name,
                                            std::string &error,
                                            const HotWaterClimateTables *hotWaterClimate) {
    if (!image || image->size() < 4) {
        error = "Fel i GetUtgångsData vid läsning av fil (" + name + ")";
        return nullptr;
    }
    try {
        plat::BinaryReader in(std::string(image->begin(), image->end()), name);
        float version = in.readFloat(plat::ReadMode::Strict);
        auto doc = std::make_unique<ProjectDocument>();
        QuietFileHost host;
        ReadContext ctx{.host = host};
        ctx.ProjectPath = name;
        ctx.notesAsStored = true;
        ctx.hotWaterClimate = hotWaterClimate;
        if (LoadProjectBody(in, version, *doc, ctx) != 0) {
            error = "Fel i GetUtgångsData vid läsning av fil (" + name + ")";
            return nullptr;
        }
        doc->model->SavedChangeTime = doc->model->Pv_ChangeTime;
        return doc;
    } catch (const std::exception &e) {
        error = "Fel i GetUtgångsData vid läsning av fil (" + name + "): " + e.what();
        return nullptr;
    }
}

float GetEne(const heat::Primärenergi &supply, int u, int step) {
    const heat::PrimärEnergiUnits *unit = supply.Unit(u);
    if (unit == nullptr)
        return 0;
    const float E = supply.Energy(0, 0, step, u);
    std::string s = unit->sort;
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (s == "wh")
        return E / 1000;
    if (s == "kwh")
        return E;
    if (s == "mwh")
        return E * 1000;
    if (s == "gwh")
        return E * 1000000;
    return E * unit->Energy;
}

CaseEnergyParts energyPartsOf(ProjectDocument &document, ResultStore &results) {
    CaseEnergyParts e;
    const Project &p = *document.model;
    ResultatClass &R = results.Resultat();
    const float area = p.Qe_Totalyta;
    e.floorArea = area;
    const auto kWh = [area](FysikalClass &c) { return c.Ene(0) * area / 1000; };
    e.lightAuxExtraFan = kWh(R.LightPart()) + kWh(R.AuxPart()) + kWh(R.ExtraEl()) + kWh(R.FanPart());
    e.coolingMachines = kWh(R.CoolMachWaterEl()) + kWh(R.CoolMachEl());
    e.solarCells = kWh(R.SolCellPart());
    e.cooling = kWh(R.CoolTotal());
    e.heatPower = R.TotalHeat().Eff(0);
    e.coolingCounted =
        p.Qe_CoolFactor(1) == 1.0f || (p.AirWeekdayHolidaySplit == 1 && p.Qe_CoolFactor(2) == 1.0f);
    const heat::Primärenergi &supply = *document.HeatSupply;
    for (int u = 1; u <= supply.UnitNr; ++u) {
        const heat::PrimärEnergiUnits *unit = supply.Unit(u);
        if (unit == nullptr)
            continue;
        const float ene = GetEne(supply, u, 3);
        if (unit->FuelNr == heat::kElectricityFuel)
            e.unitsElectric += ene;
        else
            e.unitsOther += ene;
        e.unitsAllYear += GetEne(supply, u, 1);
    }
    return e;
}

MeasureTerms measureTermsOf(const MeasureAreas &areas) {
    MeasureTerms t;
    // A solar measure is paid for the roof the analysis has still free when it is asked, and cells for
    // the need the analysis sizes their units on: the units and their cost cover one area.
    const auto now = [areas](const TotalAnalysClass &a) {
        MeasureAreas at = areas;
        at.freeRoof = a.SolarArea;
        if (a.ElBehov > 0)
            at.lastElectricity = a.ElBehov;
        return at;
    };
    t.investment = [now](const TotalAnalysClass &a, int h) {
        TotalAnalysÅtgärdClass m = *a.Åtgärd[static_cast<std::size_t>(h)];
        return TotalKostnad(m, now(a));
    };
    t.runningCostChange = [now](const TotalAnalysClass &a, int h) {
        TotalAnalysÅtgärdClass m = *a.Åtgärd[static_cast<std::size_t>(h)];
        return NormDriftKostnad(m, now(a));
    };
    return t;
}

struct CaseRunStates {
    EngineState engine;
    heat::HeatRun heat;
    // The thread that ran the last case on these states: its caches hold them still.
    std::thread::id lastThread;
};

DocumentCaseEngine::DocumentCaseEngine(DocumentCaseServices services) : s_(std::move(services)) {}

DocumentCaseEngine::~DocumentCaseEngine() = default;

std::unique_ptr<CaseRunStates> DocumentCaseEngine::takeStates() const {
    {
        const std::lock_guard<std::mutex> lock(keptMutex_);
        if (!kept_.empty()) {
            // The states this thread ran last, else those handed back last.
            const std::thread::id self = std::this_thread::get_id();
            auto at =
                std::find_if(kept_.begin(), kept_.end(), [self](const std::unique_ptr<CaseRunStates> &k) {
                    return k->lastThread == self;
                });
            if (at == kept_.end())
                at = std::prev(kept_.end());
            std::unique_ptr<CaseRunStates> taken = std::move(*at);
            kept_.erase(at);
            return taken;
        }
    }
    // Made outside the lock: the first cases of the workers make theirs at once.
    return std::make_unique<CaseRunStates>();
}

std::shared_ptr<ProjectDocument> DocumentCaseEngine::startDocument(const WorkingCopy &image,
                                                                   std::string &error) const {
    {
        const std::lock_guard<std::mutex> lock(startsMutex_);
        for (const KeptStart &k : starts_)
            if (k.image == image)
                return k.document;
    }
    // Read outside the lock, so that the cases of other starts go on; two threads may read the same start
    // at once, and the first one read is kept.
    std::shared_ptr<ProjectDocument> read = documentOf(image, "TotalAnalys", error, s_.hotWaterClimate);
    if (!read)
        return nullptr;
    const std::lock_guard<std::mutex> lock(startsMutex_);
    for (const KeptStart &k : starts_)
        if (k.image == image)
            return k.document;
    if (starts_.size() >= kKeptStarts)
        starts_.erase(starts_.begin());
    starts_.push_back({image, read});
    return read;
}

void DocumentCaseEngine::keepStates(std::unique_ptr<CaseRunStates> states) const {
    // The sun data lived with the case.
    states->heat.in.solar = nullptr;
    states->lastThread = std::this_thread::get_id();
    const std::lock_guard<std::mutex> lock(keptMutex_);
    kept_.push_back(std::move(states));
}

CaseOutcome DocumentCaseEngine::run(const CaseRequest &request,
                                    const std::function<void(RunInputs &)> &adjust,
                                    const std::function<void(ProjectParts)> &prepare,
                                    const std::function<void(ProjectDocument &)> &done) const {
    try {
        return runCase(request, adjust, prepare, done);
    } catch (const std::exception &e) {
        // A fault of one case marks that case, never the others or the program.
        CaseOutcome o;
        o.error = e.what();
        return o;
    }
}

CaseOutcome DocumentCaseEngine::runCase(const CaseRequest &request,
                                        const std::function<void(RunInputs &)> &adjust,
                                        const std::function<void(ProjectParts)> &prepare,
                                        const std::function<void(ProjectDocument &)> &done) const {
    CaseOutcome o;
    const std::shared_ptr<ProjectDocument> start = startDocument(request.start, o.error);
    if (!start)
        return o;
    const std::unique_ptr<ProjectDocument> doc = CopyOfProject(start->parts());
    float solarArea = request.solarArea;
    float elBehov = request.ElBehov;
    for (std::int16_t m : request.measures) {
        if (!s_.optionalApply) {
            o.failedMeasures.push_back(m);
            o.error = "no measures model";
            return o;
        }
        MeasureApplyResult r;
        if (s_.optionalApplyAlone && s_.optionalApplyAlone(m)) {
            const std::lock_guard<std::mutex> lock(alone_);
            r = s_.optionalApply(m, doc->parts(), solarArea, elBehov, request.zoneLast);
        } else {
            r = s_.optionalApply(m, doc->parts(), solarArea, elBehov, request.zoneLast);
        }
        if (r.ApplyOk == 0) {
            o.failedMeasures.push_back(m);
            o.error = r.ApplyErrorText;
            return o;
        }
        if (r.solar) {
            o.solarAreaUsed += r.solarAreaUsed;
            solarArea = r.solarAreaLeft;
            // A need first taken by this measure holds for the case's later measures.
            elBehov = r.ElBehov;
        }
    }
    if (prepare)
        prepare(doc->parts());
    o.building = request.measures.empty() && !prepare ? request.start : writeImage(doc->parts());
    std::optional<RunClimate> climate;
    try {
        climate.emplace(s_.climateOf(*doc));
    } catch (const std::exception &e) {
        o.error = e.what();
        return o;
    }
    UnattendedPrompt prompt;
    ResultStore results(s_.texts, prompt);
    SolarDayShareTableArray dayShares{};
    // Handed back however the case ends: what a run left, the next case's fresh start puts right.
    const auto keep = [this](CaseRunStates *states) { keepStates(std::unique_ptr<CaseRunStates>(states)); };
    const std::unique_ptr<CaseRunStates, decltype(keep)> states(takeStates().release(), keep);
    EngineState &engine = states->engine;
    const RunSunData sun(engine, doc->parts(), *climate, s_.libraries.SolLastArray);
    const RunTargets targets{dayShares, &results, states->heat, &sun, s_.show};
    RunOptions options{s_.clock};
    options.steps = s_.steps != nullptr ? s_.steps : &standardRunSteps();
    options.CalcStartedFrom = "Totalanalys 2";
    options.recomputeSolarGains = true;
    // The last case on these states may have been given the same inputs: no run refines on it, so the
    // first run starts afresh, as on a new state.
    engine.driver.LastRunInputs.clear();
    // Twice: the first run fills the run arrays, the second refines them.
    for (int run = 1; run <= 2; ++run) {
        RunInputs in = runInputsOf(doc->parts(), s_.libraries, *climate, targets);
        if (adjust)
            adjust(in);
        const RunOutcome out = RunCalculation(in, engine, options);
        if (out.status == RunStatus::Failed) {
            o.error = out.failedStep + ": " +
                      failureText(out, [this](std::int16_t n) { return s_.texts.Strings(n); });
            return o;
        }
    }
    o.energy = energyPartsOf(*doc, results);
    o.calculated = true;
    if (done)
        done(*doc);
    return o;
}

} // namespace qel
