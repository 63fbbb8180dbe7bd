/*
 * Calculates one building from a grid of project files and merges the results by weight. RunCoRun
 * checks the batch, reads and runs the files time zone by time zone, sums the area zones within
 * each, and then weighs the time zones together. In the grid, row 0 holds the settings of the area
 * zones, column 0 those of the time zones, and cell 0,0 the total area. Trouble with a file
 * travels as a Stop exception up to RunCoRun, so the caller receives either a whole result or a
 * failure.
 */
#include "startup/co_run.h"

#include "engine/standard_run_steps.h"
#include "platform/atomic_file.h"
#include "project/number_texts.h"
#include "project/project_model.h"
#include "results/result_table_rows.h"

#include <filesystem>
#include <utility>

namespace qel {

namespace {

const BatchFileEntry &entry(const BatchFileGrid &g, int t, int a) {
    return g(t, a);
}

// The returned function holds a reference to the texts, so they must outlive it.
std::function<std::string(std::int16_t)> textsOf(const UserTexts &texts) {
    return [&texts](std::int16_t n) { return texts.Strings(n); };
}

std::string zoneText(const UserTexts &texts, int t, int a) {
    return texts.Strings(308) + " " + std::to_string(t) + " " + texts.Strings(309) + " " + std::to_string(a) +
           " " + texts.Strings(310);
}

// One pair's document and the run context its runs share.
struct PairRun {
    // Declared before the context, which is built over it, so that it is destroyed after the
    // context.
    std::unique_ptr<ProjectDocument> document;
    std::unique_ptr<DocumentRunContext> context;
};

// Not derived from std::exception, so a handler for that type leaves it alone and the file, step
// and reason arrive unchanged at the handler in RunCoRun.
class Stop {
public:
    explicit Stop(CoRunFailure f) : failure(std::move(f)) {}
    CoRunFailure failure;
};

} // namespace

// Returns the first fault found. The counts are tested first because the loops below index the
// grid with them; the weight functions rely on these checks and do not repeat them.
std::optional<CoRunFailure> CheckCoRunBatch(const CoRunBatch &batch, const CoRunFiles &files,
                                            const UserTexts &texts) {
    const auto fault = [](std::string reason) { return CoRunFailure{{}, "check", std::move(reason)}; };
    if (batch.timeZones < 1 || batch.timeZones > 7)
        return fault("time zones: " + std::to_string(batch.timeZones));
    // The comparison with the truncated count refuses fractions: 2.5 becomes 2 and fails, while 3
    // passes.
    if (!(batch.areaZones >= 1 && batch.areaZones <= 10) ||
        batch.areaZones != static_cast<int>(batch.areaZones))
        return fault("area zones: " + vb::CStr(batch.areaZones));
    const int areas = static_cast<int>(batch.areaZones);
    // Area zones in m² and whole files are shares of the total area; without one nothing can be weighted.
    if (areas > 1 && !(entry(batch.files, 0, 0).TotArea > 0))
        return fault("TotArea " + vb::CStr(entry(batch.files, 0, 0).TotArea));
    // With a single time zone the kind is not tested, because CoRunTimeFactorOf then returns 1
    // without reading it.
    if (batch.timeZones > 1)
        for (int t = 1; t <= batch.timeZones; ++t) {
            const std::int16_t kind = entry(batch.files, t, 0).TimeSort;
            if (kind != 0 && kind != 1)
                return fault(".TimeSort " + std::to_string(kind) + ": " + texts.Strings(308) + " " +
                             std::to_string(t));
        }
    for (int t = 1; t <= batch.timeZones; ++t)
        for (int a = 1; a <= areas; ++a) {
            const std::string &name = entry(batch.files, t, a).Filname;
            // An unnamed file can only be located by its zone pair, so the reason gives the zone
            // numbers; a named but absent file is reported by name.
            if (name.empty())
                return fault(zoneText(texts, t, a));
            if (!files.exists(name))
                return CoRunFailure{name, "check", texts.Strings(1445) + " " + name + " !"};
        }
    return std::nullopt;
}

CoRunAreaWeight CoRunAreaWeightOf(const CoRunBatch &batch, int a, float fileFloorArea) {
    CoRunAreaWeight w;
    if (batch.areaZones == 1) {
        // The one zone is the whole file: its floor area is what the file list and the area total show
        // (an area total of 0 would read as a building without floor).
        w.factor = 1;
        w.zoneArea = fileFloorArea;
        w.floorArea = fileFloorArea;
        w.addedToTotal = fileFloorArea;
        return w;
    }
    // From here on there are several area zones, for which CheckCoRunBatch has made sure that the
    // total used as divisor is above 0.
    const BatchFileEntry &zone = entry(batch.files, 0, a);
    const float total = entry(batch.files, 0, 0).TotArea;
    if (zone.AreaSort != 0) { // m²
        // A zone of 50 m² in a total of 200 m² gets factor 0.25 and adds 50 to the area total.
        w.factor = static_cast<double>(zone.Area) / total;
        w.zoneArea = zone.Area;
        w.floorArea = total;
        w.addedToTotal = zone.Area;
    } else if (zone.Area == 100) { // the whole file
        // This test must come before the per cent branch, which would weigh 100 as factor 1. Here
        // a file of 120 m² in a total of 200 m² gets 0.6.
        w.factor = static_cast<double>(fileFloorArea) / total;
        w.zoneArea = fileFloorArea;
        w.floorArea = fileFloorArea;
        w.addedToTotal = zone.TotArea;
    } else { // a share in per cent
        // With 25 per cent of a 200 m² total, the factor is 0.25 and the zone stands for 50 m².
        w.factor = static_cast<double>(zone.Area) / 100.0;
        w.zoneArea = zone.Area * total / 100.0f;
        w.floorArea = w.zoneArea;
        w.addedToTotal = w.zoneArea;
    }
    return w;
}

double CoRunTimeFactorOf(const CoRunBatch &batch, int t) {
    if (batch.timeZones == 1)
        return 1;
    const BatchFileEntry &zone = entry(batch.files, t, 0);
    // Kind 0 counts in sevenths, so 5 gives about 0.714, and 5 and 2 together make 1; the other
    // kind is per cent, so 50 gives 0.5.
    return zone.TimeSort == 0 ? zone.Time / 7.0 : zone.Time / 100.0;
}

namespace {

// Reads one file of the grid and runs it, keeping the last run's messages as warnings.
PairRun ReadAndRunFile(const std::string &file, int areas, const RunSteps &steps, CoRunServices &s,
                       CoRunResult &result) {
    PairRun pair;
    try {
        pair.document = s.files.read(file);
    } catch (const std::exception &e) {
        throw Stop({file, "read", e.what()});
    }
    // Optional because the climate is made inside the try block but used after it.
    std::optional<RunClimate> climate;
    try {
        climate.emplace(s.files.climateOf(*pair.document));
    } catch (const std::exception &e) {
        throw Stop({file, "climate", e.what()});
    }
    pair.context = std::make_unique<DocumentRunContext>(*pair.document, s.libraries, *climate, s.show,
                                                        s.texts, s.messages);
    // More than one area zone: two runs beforehand, as the pre-run of every zone.
    const int runs = areas > 1 ? 5 : 3;
    for (int r = 1; r <= runs; ++r) {
        RunOptions options{s.clock};
        options.steps = &steps;
        // With five runs, runs 1 and 2 get the first name, 3 and 4 the second, and 5 the third.
        // With three runs the first name is not used: runs 1 and 2 get the second and run 3 the
        // third.
        options.CalcStartedFrom = r <= runs - 3 ? "Result CoCo" : r < runs ? "Result CoCo2" : "Result CoCo3";
        // All runs of a file share this context's engine state, so a later run continues from what
        // the earlier ones left.
        const RunOutcome out = RunCalculation(pair.context->inputs(), pair.context->engine, options);
        // A failed run is reported by its status, not by an exception; it becomes a Stop here so
        // that no further file is run.
        if (out.status == RunStatus::Failed)
            throw Stop({file, "run " + std::to_string(r) + " (" + out.failedStep + ")",
                        failureText(out, textsOf(s.texts))});
        if (r == runs)
            for (const Diagnostic &m : out.messages)
                result.warnings.push_back(file + ": " + renderMessage(m, textsOf(s.texts)));
    }
    return pair;
}

// Weighs the time zones together into the combined result, its whole-building values and the
// supplied energy.
void CombineTimeZones(const CoRunBatch &batch, CoRunServices &s, const std::vector<ResultatRef> &zoneResults,
                      const std::vector<std::array<double, 4>> &zoneBbr,
                      const std::vector<std::unique_ptr<heat::Primärenergi>> &zoneSupply, CoRunResult &result,
                      heat::Primärenergi &overallSupply) {
    ResultatClass &combined = *result.combined;
    std::array<double, 4> bbr{};
    for (int t = 1; t <= batch.timeZones; ++t) {
        s.serveMessages();
        const double g = CoRunTimeFactorOf(batch, t);
        const auto i = static_cast<std::size_t>(t - 1);
        // The combined result is both target and first operand, so every pass builds on the time
        // zones already added.
        combined.AddTime(combined, *zoneResults[i], g);
        for (std::size_t k = 0; k < 4; ++k)
            bbr[k] += g * zoneBbr[i][k];
        overallSupply.AddTime(*zoneSupply[i], g);
    }
    // The sums stay in double until all time zones are in and are rounded to float once.
    for (std::size_t k = 0; k < 4; ++k)
        result.bbr[k] = static_cast<float>(bbr[k]);
}

} // namespace

CoRunOutcome RunCoRun(const CoRunBatch &batch, CoRunServices &s) {
    CoRunOutcome outcome;
    if (std::optional<CoRunFailure> f = CheckCoRunBatch(batch, s.files, s.texts)) {
        outcome.failure = std::move(f);
        return outcome;
    }
    // A log file that cannot be written does not stop the co-run; the write's result is
    // deliberately dropped.
    if (!s.logFolder.empty()) {
        // Made empty at every co-run; nothing is written into it.
        (void)plat::replaceFileAtomically(std::filesystem::path(s.logFolder) / "QEL_Multi.log", "");
    }
    const int areas = static_cast<int>(batch.areaZones);
    auto result = std::make_unique<CoRunResult>(s.texts);
    result->files = batch.files;
    // Slot 0 is kept for the area total, so area zone a sits at index a and one extra slot is
    // needed.
    result->areaOfZone.assign(static_cast<std::size_t>(areas) + 1, 0.0f);
    result->caseText = s.texts.Strings(3236) + ":" + DateStamp(s.clock.localNow(), StampForm::DigitsDashed);
    const RunSteps *steps = s.steps != nullptr ? s.steps : &standardRunSteps();

    heat::Primärenergi overallSupply;
    overallSupply.Zero();
    // Lives outside the try block because the finished result takes over the last file's document
    // after the loops.
    std::unique_ptr<ProjectDocument> lastDocument;
    // The building's production covers its need only where every file's run covered its own.
    bool everyRunCovered = true;
    try {
        std::vector<ResultatRef> zoneResults;
        std::vector<std::array<double, 4>> zoneBbr;
        std::vector<std::array<double, 3>> zoneFlows;
        std::vector<std::unique_ptr<heat::Primärenergi>> zoneSupply;
        float total = 0;
        for (int t = 1; t <= batch.timeZones; ++t) {
            ResultatRef zone = ResultatClass::create(s.texts);
            auto supply = std::make_unique<heat::Primärenergi>();
            supply->Zero();
            std::array<double, 4> bbr{};
            std::array<double, 3> flows{};
            // Restarted for every time zone, since the time zones describe the same building
            // again. After the loops it holds the last time zone's sum, not a sum over all of
            // them.
            total = 0;
            for (int a = 1; a <= areas; ++a) {
                const std::string &file = entry(batch.files, t, a).Filname;
                s.serveMessages();
                PairRun pair = ReadAndRunFile(file, areas, *steps, s, *result);
                const Project &p = *pair.document->model;
                result->files(t, a).FileId = p.Pv_ChangeTime == kNewProjectChangeTime
                                                 ? s.texts.Strings(2470)
                                                 : vb::CStr(p.Pv_ChangeTime);
                // The file list prints each pair's own floor area: time zones may cover an area zone
                // with files of different floor areas.
                result->files(t, a).TotArea = p.Qe_Totalyta;
                const CoRunAreaWeight w = CoRunAreaWeightOf(batch, a, p.Qe_Totalyta);
                total += w.addedToTotal;
                // A negative area leaves the slot as it was; otherwise a later time zone
                // overwrites the value of an earlier one.
                if (w.zoneArea >= 0)
                    result->areaOfZone[static_cast<std::size_t>(a)] = w.zoneArea;
                result->floorArea = w.floorArea;
                ResultatClass &fileResult = pair.context->results.Resultat();
                zone->AddArea(*zone, fileResult, w.factor);
                const auto &frameBbr = pair.context->engine.flow.frame.BbrResult;
                for (int k = 0; k <= 3; ++k)
                    bbr[static_cast<std::size_t>(k)] += w.factor * frameBbr[k];
                // Picks elements 0, 3 and 6 of the frame's values, weighted like the four sums
                // above.
                for (std::size_t k = 0; k < 3; ++k)
                    flows[k] += w.factor * frameBbr[static_cast<int>(3 * k)];
                supply->AddArea(*pair.document->HeatSupply, 1);
                everyRunCovered = everyRunCovered && pair.document->HeatSupply->OkCalc != 0;
                // Set once the file's figures are added, so a failure reported as "combine" names
                // the last file that got this far.
                result->lastFile = file;
                result->lastChangeTime = p.Pv_ChangeTime;
                result->systemType = p.Qe_Systemval(1);
                result->designPowerManual = p.DimEffektManual;
                // Must stay the last use of the pair: the lines above read through its document
                // pointer, which is null after the move. The document of the file before is
                // released here.
                lastDocument = std::move(pair.document);
            }
            zoneResults.push_back(std::move(zone));
            zoneBbr.push_back(bbr);
            zoneFlows.push_back(flows);
            zoneSupply.push_back(std::move(supply));
        }
        result->areaTotal = total;
        result->areaOfZone[0] = total;

        CombineTimeZones(batch, s, zoneResults, zoneBbr, zoneSupply, *result, overallSupply);
        std::array<double, 3> flows{};
        for (int t = 1; t <= batch.timeZones; ++t)
            for (std::size_t k = 0; k < 3; ++k)
                flows[k] += CoRunTimeFactorOf(batch, t) * zoneFlows[static_cast<std::size_t>(t - 1)][k];
        for (std::size_t k = 0; k < 3; ++k)
            result->complianceFlows[k] = static_cast<float>(flows[k]);
    } catch (const Stop &stop) {
        // The partly filled result is dropped with the local pointer, so the caller never sees
        // half a co-run.
        outcome.failure = stop.failure;
        return outcome;
    } catch (const std::exception &e) {
        outcome.failure = CoRunFailure{result->lastFile, "combine", e.what()};
        return outcome;
    }
    result->combined->Rename(s.texts);
    result->heatSupply = std::make_unique<heat::Primärenergi>();
    // The pointer is set, since the check guarantees at least one pair. The copy comes first and
    // the weighted energies go in afterwards, so that they replace the last file's own.
    result->heatSupply->CopyOf(*lastDocument->HeatSupply);
    result->heatSupply->SetEnergy(overallSupply);
    // The copy starts without a run of its own; the flag is the co-run's.
    result->heatSupply->OkCalc = everyRunCovered ? vb::vbTrue : vb::vbFalse;
    // The area total, when there is one, is the floor area of the whole-building values.
    if (result->areaTotal > 0.001f)
        result->floorArea = result->areaTotal;
    // Changes the co-run's own document, not the open project, so that its floor area agrees with
    // the combined values.
    lastDocument->model->Qe_Totalyta = result->floorArea;
    result->lastDocument = std::move(lastDocument);
    outcome.result = std::move(result);
    return outcome;
}

} // namespace qel
