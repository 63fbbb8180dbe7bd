// The sweep of every field a project file holds for the project and its hot water: each set in turn to
// -1e30, -1, 0 and 1e30 in the built-in office, written by the program's writer and read back by its
// reader, as a user's file is opened. A case is refused when the opening names the field (the run refuses
// on the same check); --run also calculates every case that is not refused.
//
//     qel-field-sweep [--run] [--limit N]
//
// Prints the counts: fields, values, cases, refused on opening, refused by the run, completed, and of
// the cases taken without a word those at ±1e30, with each such field; "before" counts what the table of
// named quantities alone refuses.
#include "batch/document_case_engine.h"
#include "engine/run_fixture.h"
#include "project/field_catalogue.h"
#include "project/input_ranges.h"
#include "results/fysikal_class.h"
#include "results/resultat_class.h"

#include <cmath>
#include <cstring>
#include <iostream>
#include <map>
#include <string>

namespace {

using namespace qel;

void set(ProjectDocument &doc, const CataloguedField &f, double v) {
    void *base = f.owner == CataloguedField::Owner::Model ? static_cast<void *>(doc.model.get())
                                                          : static_cast<void *>(&doc.objects->HotWaterData);
    auto *at = static_cast<unsigned char *>(base) + f.offset;
    if (f.isDouble) {
        std::memcpy(at, &v, sizeof v);
    } else {
        const float s = static_cast<float>(v);
        std::memcpy(at, &s, sizeof s);
    }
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

} // namespace

int main(int argc, char **argv) {
    bool run = false;
    size_t limit = SIZE_MAX;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--run") == 0)
            run = true;
        else if (std::strcmp(argv[i], "--limit") == 0 && i + 1 < argc)
            limit = std::stoul(argv[++i]);
    }
    qeltest::DefaultProjectRun office(1);
    ProjectDocument doc;
    *doc.model = *office.project;
    *doc.GS = *office.schedules;
    doc.objects->HotWaterData = *office.hotWater;
    doc.HeatSupply = std::make_unique<heat::Primärenergi>(&office.heatLibrary->StdUnit());
    doc.HeatSupply->CopyOf(*office.heatSupply);
    doc.outside.SolarLoadOn = vb::vbTrue;

    const std::vector<CataloguedField> &fields = ProjectFieldCatalogue();
    const double values[] = {-1e30, -1, 0, 1e30};
    long cases = 0, refusedOpening = 0, refusedOpeningBefore = 0, refusedRun = 0, completed = 0,
         nonFinite = 0;
    long silentAbsurd = 0, silentAbsurdBefore = 0;
    std::map<std::string, int> silentFields;
    size_t n = 0;
    for (const CataloguedField &f : fields) {
        if (n++ >= limit)
            break;
        const bool underTable = FindInputRange(f.label) != nullptr;
        for (double v : values) {
            ++cases;
            const double was = f.value(*doc.model, &doc.objects->HotWaterData);
            set(doc, f, v);
            const WorkingCopy image = imageOf(doc.parts());
            set(doc, f, was);
            std::string error;
            std::unique_ptr<ProjectDocument> read = documentOf(image, "sweep.qel", error, nullptr);
            if (read == nullptr) {
                std::cout << f.label << " = " << v << ": not read: " << error << "\n";
                continue;
            }
            bool named = false;
            for (const InputValueProblem &p :
                 InputsOutOfRange({*read->model, &read->objects->HotWaterData, read->GS.get()}))
                named = named || p.label == f.label;
            const bool absurd = std::fabs(v) == 1e30;
            if (named) {
                ++refusedOpening;
                if (underTable)
                    ++refusedOpeningBefore;
            }
            if (absurd && !(named && underTable))
                ++silentAbsurdBefore;
            if (named)
                continue;
            if (absurd) {
                ++silentAbsurd;
                ++silentFields[f.label];
            }
            if (!run)
                continue;
            *office.project = *read->model;
            *office.schedules = *read->GS;
            *office.hotWater = read->objects->HotWaterData;
            const RunOutcome out = office.run();
            if (out.status == RunStatus::Failed) {
                ++refusedRun;
            } else {
                ++completed;
                if (!finiteResults(office.store))
                    ++nonFinite;
            }
        }
    }
    for (const auto &[label, count] : silentFields)
        std::cout << "taken without a word at ±1e30: " << label << "\n";
    std::cout << "fields " << std::min(n, fields.size()) << ", values 4, cases " << cases << "\n"
              << "refused on opening " << refusedOpening << " (by the table alone " << refusedOpeningBefore
              << ")\n"
              << "absurd (±1e30) taken without a word " << silentAbsurd << " (by the table alone "
              << silentAbsurdBefore << ")\n";
    if (run)
        std::cout << "refused by the run " << refusedRun << ", completed " << completed
                  << ", completed with a result not finite " << nonFinite << "\n";
    return 0;
}
