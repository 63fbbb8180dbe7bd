// The energy-distribution window's print button on a calculated default project: the summary and the
// detailed page forms carry the window's values, checked against the result store, at their places.
#include "common/forms/window_slot.h"
#include "engine/run_fixture.h"
#include "results/forms/energy_distribution_window.h"
#include "results/forms/results_windows_state.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/pdf_words.h"
#include "support/source_dir.h"
#include "support/test_env.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace qel;

std::string share(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", v);
    return buf;
}

constexpr double kTwipsPerCm = 1440 / 2.54;

class EnergyDistributionPrint : public ::testing::Test {
protected:
    EnergyDistributionPrint() {
        run.program->prompt = &run.prompt;
        popt().GetAdress().Language().Dir = (fs::path(QEL_SOURCE_DIR) / "data" / "Language").string();
        popt().Language().DefinedLanguage = "English";
        std::string name = "English.cod";
        popt().Language().SetLanguage(name);
        state().run.results = std::make_unique<ResultStore>(run.texts, run.prompt);
        RunInputs in = run.inputs();
        in.Results = state().run.results.get();
        in.Resultat = &state().run.results->Resultat();
        outcome = RunCalculation(in, *run.state, run.options);
    }
    ~EnergyDistributionPrint() override { resultsWindows().energyDistributionForm().unload(); }

    EnergyDistributionForm &opened() {
        showEnergyDistribution(resultsWindows().energyDistributionForm(), programEnergyDistributionContext());
        EnergyDistributionForm *f = resultsWindows().energyDistributionForm().form();
        EXPECT_NE(f, nullptr);
        QApplication::processEvents();
        return *f;
    }
    qeltest::PdfReadBack print(EnergyDistributionForm &w) {
        const size_t told = run.prompt.asked().size();
        const QString pdf = w.Printme_Click();
        EXPECT_FALSE(pdf.isEmpty());
        // The user learns where the page went.
        EXPECT_EQ(run.prompt.asked().size(), told + 1);
        if (run.prompt.asked().size() > told) {
            EXPECT_NE(run.prompt.asked().back().text.find(QFileInfo(pdf).absoluteFilePath().toStdString()),
                      std::string::npos);
        }
        qeltest::PdfReadBack page = qeltest::readPdf(pdf.toStdString());
        qeltest::keepFile(pdf.toStdString(),
                          std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".pdf");
        fs::remove(pdf.toStdString());
        return page;
    }
    // The text stands centred in its label: the label's box on the page is from the form's corner at
    // 1.6 cm, 5 cm, left and top in twips, 855 twips wide. (Two rows may show the same share.)
    static void expectInLabel(const qeltest::PdfReadBack &page, const std::string &text, double left,
                              double top) {
        const double x1 = 1.6 + left / kTwipsPerCm, x2 = x1 + 855 / kTwipsPerCm, y = 5 + top / kTwipsPerCm;
        const qeltest::PdfWord *word = nullptr;
        for (const qeltest::PdfWord &candidate : page.words)
            if (candidate.text == text && (!word || std::fabs(candidate.top - y) < std::fabs(word->top - y)))
                word = &candidate;
        ASSERT_NE(word, nullptr) << text;
        EXPECT_GT(word->left, x1) << text;
        EXPECT_LT(word->right, x2) << text;
        EXPECT_NEAR((word->left + word->right) / 2, (x1 + x2) / 2, 0.05) << text;
        EXPECT_NEAR(word->top, y, 0.1) << text;
    }

    qeltest::DefaultProjectRun run{0};
    RunOutcome outcome;
};

TEST_F(EnergyDistributionPrint, TheSummaryPageCarriesTheWindowsShares) {
    ASSERT_NE(outcome.status, RunStatus::Failed);
    ResultatClass &R = state().run.results->Resultat();
    const double T = R.Transmission(1, 0).Ene(0), L = R.OfriVent(1).Ene(0), V = R.Vent(1).Ene(0);
    const double base = T + L + V;
    EnergyDistributionForm &w = opened();
    EXPECT_TRUE(w.ctl<plat::CommandButton>("Printme")->isEnabled());
    const qeltest::PdfReadBack page = print(w);
    ASSERT_TRUE(page.opened);
    EXPECT_EQ(page.pages, 1);
    EXPECT_NE(page.find(popt().Language().Strings(7355).substr(0, 6)), nullptr);
    // The walls without any addition, windows and doors as units 11 and 16, the transmission, leakage and
    // ventilation, each in the total column at the day column's place (no day and night columns).
    const struct {
        int row;
        double value, top;
    } rows[] = {{0, R.Transmission(1, 6).Ene(0), 1020},
                {1, R.Transmission(1, 11).Ene(0) + R.Transmission(1, 16).Ene(0), 1320},
                {4, T, 2700},
                {5, L, 3240},
                {6, V, 3780}};
    for (const auto &r : rows) {
        const std::string expected = share(100 * r.value / base);
        EXPECT_EQ(w.ctl<plat::Label>("Totvarde", r.row)->Caption().toStdString(), expected) << r.row;
        expectInLabel(page, expected, 2700, r.top);
    }
    // The heading of the day column stays away; the total heading stands where it was.
    expectInLabel(page, popt().Language().Strings(479), 2700, 660);
    EXPECT_EQ(page.find(popt().Language().Strings(481)), nullptr);
    // Every word inside the sheet.
    for (const qeltest::PdfWord &word : page.words) {
        EXPECT_GE(word.left, 0) << word.text;
        EXPECT_LE(word.right, 19.7) << word.text;
        EXPECT_LE(word.bottom, 28.35) << word.text;
    }
}

TEST_F(EnergyDistributionPrint, TheDetailedPageWithDayAndNight) {
    ASSERT_NE(outcome.status, RunStatus::Failed);
    ResultatClass &R = state().run.results->Resultat();
    const double base = R.Transmission(1, 0).Ene(0) + R.OfriVent(1).Ene(0) + R.Vent(1).Ene(0);
    EnergyDistributionForm &w = opened();
    w.ctl<plat::CheckBox>("Detail")->click();
    w.ctl<plat::CheckBox>("DayP")->click();
    QApplication::processEvents();
    const qeltest::PdfReadBack page = print(w);
    ASSERT_TRUE(page.opened);
    // East (unit 3) is the second row of the walls, west (unit 4) the third; the total column moves right.
    const std::string east = share(100 * R.Transmission(1, 3).Ene(0) / base);
    const std::string west = share(100 * R.Transmission(1, 4).Ene(0) / base);
    EXPECT_EQ(w.ctl<plat::Label>("Totvarde", 16)->Caption().toStdString(), east);
    expectInLabel(page, east, 4860, 720);
    expectInLabel(page, west, 4860, 1020);
    // The walls' day share of the whole-period base, in the day column.
    const std::string day = share(100 * R.Transmission(1, 6).Ene(1) / base);
    EXPECT_EQ(w.ctl<plat::Label>("Dagvarde", 13)->Caption().toStdString(), day);
    expectInLabel(page, day, 2880, 1620);
    EXPECT_NE(page.find(popt().Language().Strings(481)), nullptr);
}

TEST_F(EnergyDistributionPrint, WithoutVentilationTheBaseLeavesItOutAndItsRowIsNotPrinted) {
    ASSERT_NE(outcome.status, RunStatus::Failed);
    ResultatClass &R = state().run.results->Resultat();
    const double T = R.Transmission(1, 0).Ene(0), L = R.OfriVent(1).Ene(0), V = R.Vent(1).Ene(0);
    EnergyDistributionForm &w = opened();
    w.ctl<plat::CheckBox>("Vent")->click();
    QApplication::processEvents();
    const qeltest::PdfReadBack page = print(w);
    ASSERT_TRUE(page.opened);
    expectInLabel(page, share(100 * L / (T + L)), 2700, 3240);
    EXPECT_EQ(page.find(share(100 * V / (T + L + V))), nullptr);
    EXPECT_EQ(page.find(popt().Language().Strings(7309)), nullptr);
}

} // namespace
