// The measures analysis, the change-results window and the input export as the program opens them, through
// their builders after the open project's run: each shows the open project's figures, and what it stores
// goes to the program's project, results or clipboard.
#include "analysis/total_analys_class.h"
#include "batch/forms/batch_window.h"
#include "batch/forms/change_results.h"
#include "batch/forms/study_window.h"
#include "batch/forms/total_analys.h"
#include "batch/forms/total_analys_reset.h"
#include "common/main_window_interface.h"
#include "engine/engine_state.h"
#include "export/forms/export_fk12.h"
#include "export/forms/exportf.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/cp1252.h"
#include "platform/qt/form_controls.h"
#include "printing/forms/printview.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/forms/show_detailed_day.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/register.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/main_window_state.h"
#include "startup/open_project_files.h"
#include "startup/program_project_file_host.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/qt_calculated_program.h"
#include "support/qt_workbook.h"
#include "support/test_env.h"
#include "ui/forms/program_co_run.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_export.h"
#include "ui/forms/program_print.h"
#include "ui/forms/program_print_pages.h"
#include "ui/forms/program_study.h"
#include "ui/forms/program_total_analys.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace qel;

// A number as a box shows it, read with either decimal sign.
double readBack(const QString &text) {
    std::string t = text.trimmed().toStdString();
    for (char &c : t)
        if (c == ',')
            c = '.';
    return qeltest::parseDouble(t);
}

class BatchSeams : public qeltest::CalculatedProgram {
protected:
    // The program's save dialog answers the next of these files (a cancel when none is left), as the main
    // window's dialog would; the requests are kept.
    void answerSaveDialogs(std::vector<std::filesystem::path> files) {
        auto *host = dynamic_cast<ProgramProjectFileHost *>(projectFileGlobals().host.get());
        ASSERT_NE(host, nullptr);
        answers = std::move(files);
        host->fileDialog = [this](const SaveDialogRequest &r, bool save) -> std::optional<std::string> {
            asked.push_back({r, save});
            if (answers.empty())
                return std::nullopt;
            const std::filesystem::path next = answers.front();
            answers.erase(answers.begin());
            return next.string();
        };
    }
    std::vector<std::filesystem::path> answers;
    std::vector<std::pair<SaveDialogRequest, bool>> asked;
};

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

TEST_F(BatchSeams, TheSupplyStudyListsTheProjectsUnitsAndEndsByCalculatingTheOpenProjectAgain) {
    heat::Primärenergi *supply = openDocument().HeatSupply.get();
    ASSERT_NE(supply, nullptr);
    ASSERT_GE(supply->UnitNr, 1);
    heat::PrimärEnergiUnits *unit = supply->Unit(1);
    ASSERT_NE(unit, nullptr);
    unit->Name = "Seams boiler";
    ResultStore *store = programResultStore();
    ASSERT_NE(store, nullptr);
    const double heat = store->Resultat().HeatRad().Ene(0);
    ASSERT_GT(heat, 0.0);
    HeatSupplyStudyForm &w = showHeatSupplyStudy(programStudyContext(StudyWindow::Kind::HeatSupply));
    EXPECT_EQ(w.ctl("Selectedsys")->Caption().toStdString(), "Seams boiler")
        << "the study lists the open project's units";
    // A range without a step: nothing to study, only the closing run, which calculates the open project as
    // it stands: the figure spoilt here comes back.
    store->Resultat().HeatRad().setEne(0, -1);
    w.ctl<plat::TextBox>("ParamMin")->setText("2");
    w.ctl<plat::TextBox>("ParamMax")->setText("1");
    w.ctl<plat::TextBox>("ParamStep")->setText("1");
    w.Draw_Click();
    w.waitForStudy();
    EXPECT_TRUE(w.rows().empty());
    EXPECT_NEAR(programResultStore()->Resultat().HeatRad().Ene(0), heat, 1e-6 * heat)
        << "the closing run calculated the open project";
    w.close();
    QCoreApplication::processEvents();
}

// The main window as the analysis windows hide and show it.
class MainWindowShown : public MainWindowControls {
public:
    void setResultsWindowEnabled(bool) override {}
    void runResultsView(ResultsView) override {}
    void setMousePointer(int) override {}
    void setMainWindowVisible(bool on) override { visible = on; }
    void setMenuEnabled(const std::string &, bool) override {}
    void setMenuVisible(const std::string &, bool) override {}
    bool menuChecked(const std::string &) const override { return false; }
    void unloadStartWindow() override {}
    std::optional<bool> visible;
};

TEST_F(BatchSeams, TheBuildingChoiceAfterTheAnalysisPutsTheStartingBuildingBackIntoTheOpenProject) {
    auto main = std::make_shared<MainWindowShown>();
    mainWindowState().controls = main;
    main->visible = false; // as the analysis left it
    Project &p = project();
    const float floor = p.Qe_Totalyta;
    const WorkingCopy start = imageOf(openDocument().parts());
    // The open project changed after the start was taken, as an applied measure changes it.
    p.Qe_Totalyta = floor + 111;
    p.Pv_ChangeTime = -1;
    const double heat = programResultStore()->Resultat().HeatRad().Ene(0);
    ASSERT_GT(heat, 0.0);
    programResultStore()->Resultat().HeatRad().setEne(0, -1);
    TotalAnalys_Reset &w = showTotalAnalys_Reset(programResetContext(start), 0);
    w.ValAvByggnadDo_Click(0);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(project().Qe_Totalyta, floor) << "the starting building is the open project again";
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
    EXPECT_NEAR(programResultStore()->Resultat().HeatRad().Ene(0), heat, 1e-6 * heat)
        << "the building taken over is calculated";
    EXPECT_EQ(main->visible, true) << "the main window is shown again";
}

TEST_F(BatchSeams, TheBatchRunsAZoneFileBesideTheOpenProjectAndEditsItsResultThroughChangeResults) {
    // The open project saved as the zone file: its run is the open project's own.
    Project &open = project();
    const std::string path = (root.path() / "seams zone.qel").string();
    const std::string own = open.Ps_AktuelProjectFile;
    open.Ps_AktuelProjectFile = path;
    ASSERT_TRUE(SaveProjectFile());
    open.Ps_AktuelProjectFile = own;
    const double heat = programResultStore()->Resultat().HeatRad().Ene(0) / 1000.0;
    ASSERT_GT(heat, 0.0);

    BatchNewForm &w = showBatchNew(programBatchContext());
    w.cellPressed(1, 1, true);
    w.ctl<plat::TextBox>("Filename")->setText(QString::fromStdString(path));
    w.OK_SFN_Click();
    w.waitForFiles();
    EXPECT_EQ(project().Qe_BatchFiler(1, 1).Filname, path) << "the cell is the open project's batch table's";
    EXPECT_EQ(project().Ps_AktuelProjectFile, own) << "the open project stays";
    // The other button on a calculated cell edits its result.
    w.cellPressed(1, 1, false);
    QCoreApplication::processEvents();
    ChangeResultsForm *edit = qeltest::topLevel<ChangeResultsForm>("ChangeResults");
    ASSERT_NE(edit, nullptr) << "the cell's result opens in the change-results window";
    EXPECT_NEAR(readBack(edit->ctl<plat::TextBox>("EnergyTotal", 0)->text()), heat, 0.0005)
        << "the zone file ran as the open project runs";
    edit->close();
    w.close();
    QCoreApplication::processEvents();
}

TEST_F(BatchSeams, ThePrintSelectionNamesTheProjectsStoredRunsAndHandsOnTheFilesItPrinted) {
    popt().StaplesPropNrOfCol = std::max<std::int16_t>(popt().StaplesPropNrOfCol, 1);
    projectObjects().res.SetStaplename(1, "Seams run");
    ProgramPrintPages pages;
    QStringList delivered;
    PrintviewContext c = programPrintviewContext(pages, [&](const QStringList &files) { delivered = files; });
    const std::filesystem::path folder = root.path() / "pdf";
    std::filesystem::create_directories(folder);
    c.pdfFolder = folder.string();
    c.pdfOnly = true;
    printview w(std::move(c));
    ASSERT_GE(w.SelectUnit(0)->count(), 2);
    EXPECT_EQ(w.SelectUnit(0)->itemText(1).toStdString(), "Seams run") << "the runs are the open project's";
    // One section of its own, the heat results, printed to a file.
    w.Qption(kBoxHeatResults)->setValue(1);
    if (plat::CheckBox *autoBox = w.AutoPrint(kBoxHeatResults))
        autoBox->setValue(0);
    ASSERT_GT(std::stoi(w.Totalpage()), 0);
    EXPECT_EQ(w.Ok_button_Click().outcome, PrintRunOutcome::Printed);
    ASSERT_FALSE(delivered.isEmpty()) << "the printout's files go to the one who asked";
    for (const QString &file : delivered)
        EXPECT_TRUE(std::filesystem::is_regular_file(file.toStdString())) << file.toStdString();
}

TEST_F(BatchSeams, TheCurveExportOffersTheProjectsUnitsAndCopiesTheRunsTemperatureClasses) {
    const int units = heat::HeatSupply().NrOfUnits;
    const EngineState &run = calculationRun().engine();
    const int classes = run.climate.TempClassMax[0] - run.climate.TempClassMin[0] + 1;
    ASSERT_GT(classes, 1);
    QGuiApplication::clipboard()->setText("before");
    int disabled = 0, enabled = 0;
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        EXPECT_EQ(disabled, 1) << "the main window waits while the export is open";
        // The building's curves, six for each of the open project's units, and the hot-water ones.
        EXPECT_EQ(w.Kolumnval(0)->ListCount(), 21 + 6 * units + 5);
        for (int i = 0; i < 8; ++i)
            w.Kolumnval(i)->setListIndex(0);
        w.Kolumnval(0)->setListIndex(3);
        for (int i = 0; i < 4; ++i)
            w.DagPeriodVal(i)->setChecked(i == 1);
        for (int i = 0; i < 14; ++i)
            w.Omfang(i)->setChecked(i == 0);
        w.Energi()->setChecked(false);
        w.Export(0)->click();
    });
    showExportFK12(programCurveExportContext([&](bool on) { ++(on ? enabled : disabled); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(enabled, 1) << "closing gives the main window back";
    // A row for each temperature class of the run's climate, under the heads.
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + classes) << text.substr(0, 300);
}

// The input export writes the open project into the file the program's save dialog chose, and a file that
// cannot be written is told through the program's prompt while the window stays open.
TEST_F(BatchSeams, TheInputExportWritesTheFileTheProgramsDialogChoseAndTellsOneItCannotWrite) {
    project().Bs_beskriv(0) = "Seams export office";
    const std::filesystem::path file = root.path() / "inputs.txt";
    const std::filesystem::path nowhere = root.path() / "no" / "such" / "inputs.txt";
    answerSaveDialogs({nowhere, file});
    bool stayed = false;
    qeltest::whenShown<Exportf>("Exportf", [&](Exportf &w) {
        w.ok()->click();
        stayed = w.isVisible();
        w.ok()->click();
    });
    showExportf(programInputExportContext([](bool) {}));
    QCoreApplication::processEvents();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].second) << "a save dialog";
    EXPECT_EQ(asked[0].first.title, popt().Language().Strings(831));
    EXPECT_TRUE(stayed) << "the window stays after the failed write";
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_EQ(
        prompt.asked().back().text.rfind("The input data could not be written to " + nowhere.string(), 0), 0u)
        << prompt.asked().back().text;
    const std::string written = plat::cp1252ToUtf8(qeltest::readAll(file));
    EXPECT_EQ(written.substr(0, written.find("\r\n")),
              popt().Language().Strings(832) + "Seams export office");
}

// The curve export writes its file through the program's save dialog, tells a file it cannot write through
// the program's prompt, shows its preview in the program's day view, hands its workbook to the program's
// opener, and opens next time with the choices of the export before.
TEST_F(BatchSeams, TheCurveExportWritesThroughTheProgramAndOpensAgainWithTheLastChoices) {
    const EngineState &run = calculationRun().engine();
    const int classes = run.climate.TempClassMax[0] - run.climate.TempClassMin[0] + 1;
    ASSERT_GT(classes, 1);
    const std::filesystem::path file = root.path() / "curves.txt";
    const std::filesystem::path nowhere = root.path() / "no" / "such" / "curves.txt";
    answerSaveDialogs({nowhere, file});
    int previews = 0;
    std::string toldFirst;
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        for (int i = 0; i < 8; ++i)
            w.Kolumnval(i)->setListIndex(0);
        w.Kolumnval(0)->setListIndex(3);
        for (int i = 0; i < 4; ++i)
            w.DagPeriodVal(i)->setChecked(i == 1);
        for (int i = 0; i < 14; ++i)
            w.Omfang(i)->setChecked(i == 0);
        w.Energi()->setChecked(false);
        qeltest::whenShown<ShowDetailedDay>("ShowDetailedDay", [&](ShowDetailedDay &v) {
            ++previews;
            EXPECT_EQ(v.WhereInDiagram()->Caption().toStdString(), "Vald temperatur");
        });
        w.PreShow(0)->click();
        w.Export(1)->click();
        toldFirst = prompt.asked().empty() ? std::string() : prompt.asked().back().text;
        w.Export(1)->click();
    });
    showExportFK12(programCurveExportContext([](bool) {}));
    QCoreApplication::processEvents();
    EXPECT_EQ(previews, 1) << "the preview is the program's day view";
    EXPECT_EQ(toldFirst.rfind("The curves could not be written to " + nowhere.string(), 0), 0u) << toldFirst;
    // A line for each temperature class of the run's climate under the heads.
    const std::string text = qeltest::readAll(file);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + classes) << text.substr(0, 300);

    // Opened again: the choices of the export before; its workbook goes to the program's opener.
    std::vector<std::string> opened;
    openDocumentHook() = [&](const std::string &path) { opened.push_back(path); };
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        EXPECT_EQ(w.Kolumnval(0)->ListIndex(), 3);
        for (int i = 1; i < 8; ++i)
            EXPECT_EQ(w.Kolumnval(i)->ListIndex(), 0) << i;
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(w.Omfang(i)->isChecked(), i == 0) << i;
        EXPECT_FALSE(w.Energi()->isChecked());
        w.DagPeriodVal(1)->setChecked(true);
        w.Export(2)->click();
    });
    showExportFK12(programCurveExportContext([](bool) {}));
    QCoreApplication::processEvents();
    openDocumentHook() = nullptr;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(opened[0]).filename(), "qel-kurvor.xlsx");
    const qeltest::Workbook book = qeltest::readWorkbook(opened[0]);
    EXPECT_EQ(book.cells.count("A" + std::to_string(3 + classes)), 1u) << "the coldest to the warmest class";
    EXPECT_EQ(book.cells.count("A" + std::to_string(4 + classes)), 0u);
}

// The curve export takes the session's decimal sign for its figures, and offers the week's parts only on a
// run that was split into weekdays and holidays.
TEST_F(BatchSeams, TheCurveExportWritesInTheSessionsDecimalSignAndOffersTheWeekPartsOfASplitRun) {
    struct Case {
        const char *decimal, *thousands;
        std::int16_t split;
    };
    for (const Case c : {Case{",", " ", 1}, Case{".", ",", 0}}) {
        SCOPED_TRACE(std::string(c.decimal) + " split " + std::to_string(c.split));
        const std::string key = "Control Panel\\International";
        SaveRegString(settingsGlobals().registry(), RegRoot::HKEY_CURRENT_USER, key, "sDecimal", c.decimal);
        SaveRegString(settingsGlobals().registry(), RegRoot::HKEY_CURRENT_USER, key, "sThousand", c.thousands);
        project().UserWeekdayHolidaySplit = c.split;
        ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
        QGuiApplication::clipboard()->setText("before");
        int weekParts = -1;
        bool weekChosen = false;
        qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
            weekParts = w.WeekPeriod(0)->ListCount();
            weekChosen = w.WeekPeriod(0)->isEnabled();
            for (int i = 0; i < 8; ++i)
                w.Kolumnval(i)->setListIndex(0);
            w.Kolumnval(0)->setListIndex(3);
            for (int i = 0; i < 4; ++i)
                w.DagPeriodVal(i)->setChecked(i == 1);
            for (int i = 0; i < 14; ++i)
                w.Omfang(i)->setChecked(i == 0);
            w.Energi()->setChecked(false);
            w.Export(0)->click();
        });
        showExportFK12(programCurveExportContext([](bool) {}));
        QCoreApplication::processEvents();
        EXPECT_EQ(weekParts, c.split ? 4 : 1) << "mean, both, weekday, holiday; or the one 'no split'";
        EXPECT_EQ(weekChosen, c.split != 0);
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        // Under the three heads, each class's temperature and figure in the session's sign alone.
        const std::string other = c.decimal == std::string(",") ? "." : ",";
        std::size_t at = 0, rows = 0;
        for (int head = 0; head < 3 && at != std::string::npos; ++head)
            at = text.find('\n', at) + 1;
        std::string wrong;
        for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1, ++rows) {
            const std::string row = text.substr(at, end - at);
            if (wrong.empty() && (row.find(c.decimal) == std::string::npos || row.find(other) != std::string::npos))
                wrong = row;
        }
        EXPECT_GT(rows, 1u) << text.substr(0, 300);
        EXPECT_EQ(wrong, "") << "a row in another sign";
    }
}

// The input export words the mean room height in the session's decimal sign.
TEST_F(BatchSeams, TheInputExportWordsTheRoomHeightInTheSessionsDecimalSign) {
    Project &p = project();
    p.Qe_Totalyta = 200.0f;
    p.Qe_VOLYM = 550.0f; // 2.75 m high
    for (const char *decimal : {",", "."}) {
        SCOPED_TRACE(decimal);
        const std::string key = "Control Panel\\International";
        SaveRegString(settingsGlobals().registry(), RegRoot::HKEY_CURRENT_USER, key, "sDecimal", decimal);
        SaveRegString(settingsGlobals().registry(), RegRoot::HKEY_CURRENT_USER, key, "sThousand", " ");
        QGuiApplication::clipboard()->clear();
        qeltest::whenShown<Exportf>("Exportf", [&](Exportf &w) {
            w.ctl<plat::OptionButton>("KOption", 0)->setValue(true);
            w.Minne()->click();
            w.cancel()->click();
        });
        showExportf(programInputExportContext([](bool) {}));
        QCoreApplication::processEvents();
        const std::string copied = QGuiApplication::clipboard()->text().toStdString();
        const std::string height = popt().Language().Strings(374) + "\t2" + decimal + "75\r\n";
        EXPECT_NE(copied.find(height), std::string::npos) << copied.substr(0, 600);
    }
}

} // namespace
