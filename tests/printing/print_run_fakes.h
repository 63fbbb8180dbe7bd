/*
 * Turns each page request into a short name that tests can compare. The page methods build a name
 * from their arguments and pass it to one private helper, which either throws or logs the name and
 * writes it on the job's canvas, so a failed page leaves neither entry nor text. Tests fill the
 * public figures, state and failure fields before a run and read the logs after it. A second class
 * logs the progress calls in the same way.
 */
#pragma once
// The program's page printers as a double: every call is logged by name and prints that name as one text
// on the job's page canvas, so the order of pages, their documents and their target can be read back from
// a recording canvas or a printed PDF. A call can be made to fail.
#include "common/canvas.h"
#include "printing/print_pages.h"
#include "printing/print_run.h"
#include "printing/solar_collector_form.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace printtest {

class FakePrintPages : public qel::PrintPages {
public:
    qel::PrintFigures figs;
    // Handed out by reference, so a test sees here what a run left behind; the figures go out as a
    // copy.
    qel::PrintSheetState state;
    std::vector<std::string> log;
    std::vector<qel::DiagramPageCall> diagrams;
    // Matched as a prefix: "internal1" stops internal1 but lets internal2 through. Empty means
    // that nothing fails.
    std::string failOn; // a call whose name starts with this throws
    // Counted down at each throw, so with the default 1 a second request for the same page would
    // print.
    int failures = 1;   // how many times it throws; negative: every time
    int imageSlotForBars = 0;

    qel::PrintFigures figures() override { return figs; }
    qel::PrintSheetState &sheetState() override { return state; }
    std::string text(int n) override { return "t" + std::to_string(n); }

    void pageFrame(qel::PrintJob &job, const std::string &title, const std::string &subtitle) override {
        page(job, "frame:" + title + (subtitle.empty() ? "" : "/" + subtitle));
    }
    // Logged without a canvas text, and failOn does not reach it.
    void autoScaleDiagrams() override { log.push_back("autoscale"); }
    // The call is kept before the page is drawn, so a diagram that throws is still found in
    // diagrams.
    void durationDiagram(qel::PrintJob &job, const qel::DiagramPageCall &call) override {
        diagrams.push_back(call);
        page(job, "diagram" + std::to_string(call.kind) + "-" + std::to_string(call.dayPart));
    }
    void barChartPage(qel::PrintJob &job, bool power, float) override {
        page(job, power ? "powerbars" : "energybars");
        // Reached only after the page was drawn without a throw, and only for a preview that has
        // picture slots.
        if (job.isPreview() && job.devices().previewImages)
            job.devices().previewImages->showImage(imageSlotForBars, {}, 1.6, 4.5, 17.5, 23.2);
    }
    void constructionPage(qel::PrintJob &job) override { page(job, "construction"); }
    void internalUsePage(qel::PrintJob &job, std::int16_t day) override {
        page(job, "internal" + std::to_string(day));
    }
    void systemPage(qel::PrintJob &job, std::int16_t day) override {
        page(job, "system" + std::to_string(day));
    }
    void extraElectricityPage(qel::PrintJob &job, std::int16_t mode) override {
        page(job, "extrael" + std::to_string(mode));
    }
    // The name also holds ResPer_m2 as it stands at this moment: run 2, power sort 1, energy sort
    // 2 and a setting of 1 give "results2p1e2m1".
    void resultsPage(qel::PrintJob &job, int powerSort, int energySort, int run) override {
        page(job, "results" + std::to_string(run) + "p" + std::to_string(powerSort) + "e" +
                      std::to_string(energySort) + "m" + std::to_string(job.popt().ResPer_m2));
    }
    void schedulePage(qel::PrintJob &job) override {
        page(job, "schedules" + std::string("m") + std::to_string(job.popt().ResPer_m2));
    }
    void setpointHeatPage(qel::PrintJob &job) override { page(job, "setpoint"); }
    void heatGenerationPage(qel::PrintJob &job) override { page(job, "heatresults"); }
    // Null for every number, even when figs.NrOfUnits is above 0, so a unit's sheet shows just its
    // frame.
    const qel::heat::PrimärEnergiUnits *productionUnit(int) override { return nullptr; }
    qel::SolarPageInputs solarPageInputs(const qel::heat::PrimärEnergiUnits &) override { return {}; }
    // Ends the document after each page itself, which gives "arch1#arch2#" for two pages; a count
    // of 0 draws nothing.
    void graphicInputPages(qel::PrintJob &job) override {
        for (int p = 1; p <= figs.ArchPageCount; ++p) {
            page(job, "arch" + std::to_string(p));
            qel::EndPrintDocument(job);
        }
    }
    void bridgePages(qel::PrintJob &job) override { page(job, "bridges"); }
    void uValueSummary(qel::PrintJob &job) override { page(job, "uvalues"); }
    void energyDistributionPage(qel::PrintJob &job) override { page(job, "distribution"); }
    void ventilationLossPage(qel::PrintJob &job, std::int16_t day, bool separate) override {
        page(job, "ventilation" + std::to_string(day) + (separate ? "s" : ""));
    }
    void horizonPage(qel::PrintJob &job, qel::HorizonKind kind) override {
        page(job, kind == qel::HorizonKind::Building ? "horizonbuilding" : "horizoncollectors");
    }

    // The page names in the order they were drawn.
    std::vector<std::string> pagesOnly() const {
        std::vector<std::string> out;
        for (const auto &l : log)
            if (l != "autoscale")
                out.push_back(l);
        return out;
    }

private:
    void page(qel::PrintJob &job, const std::string &name) {
        // The empty check comes first because an empty prefix would match every name.
        if (!failOn.empty() && name.rfind(failOn, 0) == 0 && failures != 0) {
            if (failures > 0)
                --failures;
            throw std::runtime_error("failed " + name);
        }
        log.push_back(name);
        qel::Canvas &c = job.pageCanvas();
        c.setCurrentX(2);
        // The log already holds this page, so the first text stands at 3.8; the 30th wraps back to
        // 3.
        c.setCurrentY(3 + 0.8 * static_cast<double>(log.size() % 30)); // one line each
        c.printText(name);
    }
};

// The progress display of the print window as a log.
class FakeRunProgress : public qel::PrintRunProgress {
public:
    std::vector<std::string> log;
    // Stays -1 until runStarted is called, which tells a run that never started from one with 0
    // pages.
    std::int32_t total = -1;
    std::int32_t lastPages = 0;
    void runStarted(std::int32_t t) override {
        total = t;
        log.push_back("started");
    }
    void pagesPrinted(std::int32_t pages) override { lastPages = pages; }
    void sectionDone(int box) override { log.push_back("done" + std::to_string(box)); }
    void diagramDone(int box) override { log.push_back("diagram" + std::to_string(box)); }
    void busy(bool on) override { log.push_back(on ? "busy" : "idle"); }
};

} // namespace printtest
