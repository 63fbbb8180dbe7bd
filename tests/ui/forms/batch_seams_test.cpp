// The measures analysis, the change-results window and the input export as the program opens them, through
// their builders after the open project's run: each shows the open project's figures, and what it stores
// goes to the program's project, results or clipboard.
#include "analysis/total_analys_class.h"
#include "batch/forms/change_results.h"
#include "batch/forms/total_analys.h"
#include "export/forms/exportf.h"
#include "platform/qt/form_controls.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/global_objects.h"
#include "startup/program_state.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/program_co_run.h"
#include "ui/forms/program_export.h"
#include "ui/forms/program_total_analys.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace qel;

// A number as a box shows it, read with either decimal sign.
double readBack(const QString &text) {
    std::string t = text.trimmed().toStdString();
    for (char &c : t)
        if (c == ',')
            c = '.';
    return std::stod(t);
}

class BatchSeams : public qeltest::CalculatedProgram {};

TEST_F(BatchSeams, TheAnalysisShowsTheProjectsRoofAndItsOkStoresTheListInTheOpenProject) {
    Project &p = project();
    // A roof of its own, so that a window on another building shows.
    p.Qe_Roof(0) = 321.0f;
    projectObjects().CurrentTotalAnalys.SolarAreaRoof = 0;
    p.Pv_ChangeTime = -1;
    TotalAnalys &w = showTotalAnalys(programTotalAnalysContext(1));
    auto *roof = w.findChild<plat::CheckBox *>(QString::fromUtf8("SolfångarAreaRoof"));
    auto *area = w.findChild<plat::TextBox *>(QString::fromUtf8("SolfångarArea"));
    ASSERT_NE(roof, nullptr);
    ASSERT_NE(area, nullptr);
    ASSERT_FALSE(roof->isChecked());
    roof->click();
    EXPECT_DOUBLE_EQ(readBack(area->text()), 321.0) << "the solar area is the open project's roof";

    const int before = projectObjects().CurrentTotalAnalys.AntalÅtgärder;
    TotalAnalysÅtgärdClass m = w.My_TotalAnalysVärde.ÅtgärdAt(1);
    m.Namn = "Seams measure";
    w.storeMeasure(1, m);
    w.ok_Click();
    QCoreApplication::processEvents();
    TotalAnalysClass &stored = projectObjects().CurrentTotalAnalys;
    ASSERT_GE(stored.AntalÅtgärder, 1);
    EXPECT_GE(stored.AntalÅtgärder, before);
    EXPECT_EQ(stored.ÅtgärdAt(1).Namn, "Seams measure") << "OK stored the list in the open project";
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
}

TEST_F(BatchSeams, ChangeResultsShowsTheRunsFiguresAndItsOkWritesTheTypedOneIntoTheResultItWasGiven) {
    ResultStore *store = programResultStore();
    ASSERT_NE(store, nullptr);
    // Heat per m² of the run, in kWh/m² as the boxes show it.
    const double heat = store->Resultat().HeatRad().Ene(0) / 1000.0;
    ASSERT_GT(heat, 0.0) << "the default project's run needs heat";
    {
        const ChangeResultsContext c = programChangeResultsContextOfCurrentRun();
        EXPECT_EQ(&c.project, &project());
        ChangeResultsForm &w = showChangeResults(c);
        EXPECT_NEAR(readBack(w.ctl<plat::TextBox>("EnergyTotal", 0)->text()), heat, 0.0005)
            << "the window shows the open project's run";
        EXPECT_FALSE(w.ctl<plat::CommandButton>("ok")->isVisibleTo(&w))
            << "the run is edited through Save as";
        w.close();
        QCoreApplication::processEvents();
    }
    // A batch cell's result: what OK writes goes into that result.
    ResultatRef cell = ResultatClass::create(globalObjects().resultTexts);
    cell->SetResultat(store->Resultat());
    ChangeResultsForm &w = showChangeResults(programChangeResultsContext(cell, 1, 1, project().Qe_Totalyta));
    EXPECT_NEAR(readBack(w.ctl<plat::TextBox>("EnergyTotal", 0)->text()), heat, 0.0005);
    w.ctl<plat::TextBox>("EnergyTotal", 0)->setText("12");
    w.ok_Click();
    QCoreApplication::processEvents();
    EXPECT_NEAR(cell->HeatRad().Ene(0), 12000.0, 0.5) << "OK wrote the typed figure into the cell's result";
    EXPECT_NEAR(store->Resultat().HeatRad().Ene(0) / 1000.0, heat, 0.0005)
        << "the open run is left as it was";
}

TEST_F(BatchSeams, TheInputExportCopiesTheOpenProjectsIdentityAndHoldsTheMainWindowWhileOpen) {
    // An identity of its own, so that an export of another project shows.
    project().Bs_beskriv(0) = "Seams export office";
    QGuiApplication::clipboard()->clear();
    int disabled = 0, enabled = 0;
    qeltest::whenShown<Exportf>("Exportf", [&](Exportf &w) {
        EXPECT_EQ(disabled, 1) << "the main window waits while the export is open";
        EXPECT_EQ(enabled, 0);
        w.Minne()->click();
        w.cancel()->click();
    });
    showExportf(programInputExportContext([&](bool on) { ++(on ? enabled : disabled); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(enabled, 1) << "closing gives the main window back";
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    const std::string first = copied.substr(0, copied.find("\r\n"));
    EXPECT_EQ(first, popt().Language().Strings(832) + "Seams export office");
}

} // namespace
