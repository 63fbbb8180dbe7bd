// The co-run window, opened by the co-run of two small project files written by the project writer and by
// the drawing editor's opener: its tables, the main window's menus while it shows, its closing, the copy,
// the workbook read back and the printout; the open project and its path stay as they were.
#include "common/forms/desktop_open.h"
#include "common/forms/file_dialog.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "economy/forms/ekonomi.h"
#include "engine/run_fixture.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_convert.h"
#include "project/number_texts.h"
#include "project/project_files.h"
#include "results/forms/result_co_op.h"
#include "results/forms/results_windows_state.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "startup/main_window_state.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/pdf_words.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_number_boxes.h"
#include "support/qt_workbook.h"
#include "support/source_dir.h"
#include "support/test_env.h"
#include "support/told_where.h"
#include "ui/forms/program_co_run.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
using namespace qel;

constexpr std::int32_t kSite = 37405;
const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// The main window as the co-run reaches it: what it was told, in order.
class RecordedMainWindow : public MainWindowControls {
public:
    void setResultsWindowEnabled(bool) override {}
    void runResultsView(ResultsView) override {}
    void setMousePointer(int) override {}
    void setMainWindowVisible(bool visible) override { this->visible = visible; }
    void setMenuEnabled(const std::string &name, bool enabled) override {
        if (enabled)
            disabled.erase(name);
        else
            disabled.insert(name);
    }
    void setMenuVisible(const std::string &name, bool visible) override {
        if (visible)
            hidden.erase(name);
        else
            hidden.insert(name);
    }
    bool menuChecked(const std::string &) const override { return false; }
    void unloadStartWindow() override {}

    bool visible = true;
    std::set<std::string> disabled, hidden;
};

using qeltest::readWorkbook;
using qeltest::Workbook;

class ResultCoOpTest : public ::testing::Test {
protected:
    ResultCoOpTest() {
        run.program->prompt = &prompt;
        prompt.okBoxesAnswerThemselves();
        popt().GetAdress().Language().Dir = languageFolder.string();
        language("English.cod");
        // The climate the program has loaded, in which the co-run calculates its files.
        ClimateGlobals &c = climate();
        plat::BinaryReader file =
            plat::BinaryReader::fromFile(qeltest::buildClimateDir() / "37405 Synthetic default.clm");
        c.ProjectClimate->Latitude = readClimateHeader(file).Latitude;
        int stage = 0;
        readClimateBody(file, c, stage);
        ReadStatisticsFile((qeltest::buildClimateDir() / "37405 Synthetic default.sta").string(), c);
        // Two files of the building: an office and a dwelling, written as File, New makes them.
        office = writeNew(1, "office.qel");
        dwelling = writeNew(2, "dwelling.qel");
        school = writeNew(1, "school.qel", kSchoolArea); // an office smaller than File, New makes it
        NewProject(0);
        project().Ps_AktuelProjectFile = "/home/user/own.qel";
        climate().ChosenSiteNr = kSite;
        state().run.results = std::make_unique<ResultStore>(run.texts, prompt);
        mainWindowState().controls = mainWindow;
        openBytes();
        userProject = openBytes();
    }
    ~ResultCoOpTest() override {
        resultsWindows().resultCoOp().unload();
        mainWindowState().controls.reset();
    }

    void language(const std::string &file) {
        popt().Language().DefinedLanguage = file == "Svenska.cod" ? "Svenska" : "English";
        std::string name = file;
        popt().Language().SetLanguage(name);
    }
    // floorArea 0: as File, New makes it.
    std::string writeNew(std::int16_t kind, const std::string &name, float floorArea = 0) {
        NewProject(kind);
        if (floorArea > 0)
            project().Qe_Totalyta = floorArea;
        project().ClimateFileFlag = climate().ClimateFileFlag;
        const std::string path = (dir.path() / name).string();
        const ProjectParts open = openDocument().parts();
        ProjectOutside x = open.x;
        x.ChosenSiteNr = kSite; // the site of the climate loaded
        std::ofstream(path, std::ios::binary)
            << ProjectFileBytes({open.p, open.o, open.GS, open.HeatSupply, x}, path);
        return path;
    }
    // The open project as a file holds it; the first write marks it written, the second is compared.
    std::string openBytes() { return ProjectFileBytes(openDocument().parts(), "open.qel"); }
    static CoRunBatch weekOf(const std::string &weekdays, const std::string &weekend) {
        CoRunBatch b;
        b.timeZones = 2;
        b.files(1, 1).Filname = weekdays;
        b.files(2, 1).Filname = weekend;
        b.files(1, 0).Time = 5;
        b.files(2, 0).Time = 2;
        return b;
    }
    ResultCoOp *window() {
        QApplication::processEvents();
        return resultsWindows().resultCoOp().form();
    }
    static std::string cell(ResultCoOp &w, plat::Label *label) {
        (void)w;
        return plat::toStdString(label->Caption());
    }
    // What the user was told last.
    std::string told() const { return prompt.asked().empty() ? std::string() : prompt.asked().back().text; }
    static void screenshot(QWidget &w, const std::string &name) { qeltest::keepPicture(w, name); }

    qeltest::DefaultProjectRun run{0};
    qeltest::ScriptedPrompt prompt;
    qeltest::TempDir dir;
    std::shared_ptr<RecordedMainWindow> mainWindow = std::make_shared<RecordedMainWindow>();
    static constexpr float kSchoolArea = 250;
    std::string office, dwelling, school, userProject;
};

TEST_F(ResultCoOpTest, TheCoRunOpensTheWindowOverTheCombinedResultAndFinishingBringsTheMainWindowBack) {
    // A second co-run asked for while the first calculates is refused.
    std::optional<bool> second;
    std::set<std::string> lockedMeanwhile;
    QTimer::singleShot(0, [&] {
        lockedMeanwhile = mainWindow->disabled;
        second = verstall_Click(weekOf(office, office));
    });
    ASSERT_TRUE(verstall_Click(weekOf(office, dwelling))) << told();
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(*second);
    EXPECT_TRUE(lockedMeanwhile.count("MnuFile") && lockedMeanwhile.count("MNUData"));
    ResultCoOp *w = window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->showsCoRun());
    EXPECT_EQ(w->windowTitle().toStdString(), "Result of the batch run");
    EXPECT_EQ(plat::toStdString(w->ctl<plat::Label>("Text1")->Caption()),
              dwelling); // the last file calculated
    EXPECT_EQ(plat::toStdString(w->ctl<plat::TextBox>("TArea")->BoxText()),
              vb::CStr(w->coRun()->result->floorArea)); // one area zone: the file's own floor area

    // The main window is hidden with its eight menus; nothing stays locked after the calculation.
    EXPECT_FALSE(mainWindow->visible);
    EXPECT_EQ(mainWindow->hidden,
              (std::set<std::string>{"MnuFile", "MNUEdit", "MNUFile_id", "MNUEDit_m15", "MNULoc",
                                     "MNUBuilding", "MNUData", "MNUHelp_aboat"}));
    EXPECT_TRUE(mainWindow->disabled.empty());
    // The user's project, its path and its results are as before.
    EXPECT_EQ(openBytes(), userProject);
    EXPECT_EQ(project().Ps_AktuelProjectFile, "/home/user/own.qel");
    EXPECT_EQ(state().run.results->Resultat().TotalHeat().Ene(0), 0.0f);

    // The cells are the combined result's: per m² with the stored number format, then for the whole
    // building, which multiplies by the file's floor area (one area zone).
    const CoRunResult &r = *w->coRun()->result;
    ResultatClass &R = *r.combined;
    EXPECT_EQ(w->floorArea(), r.floorArea);
    EXPECT_GT(R.TotalHeat().Ene(0), 1000.0f);
    const auto shown = [&](float value, double exponent) {
        return FormatNumberSignificant(w->NrOfDecimals, value, exponent, kTableMode, NumberFormat{});
    };
    w->ctl<plat::OptionButton>("dataval", 0)->setValue(true);
    EXPECT_EQ(cell(*w, w->ctl<plat::Label>("Restot", 20)), shown(R.TotalHeat().Ene(0), 3));
    EXPECT_EQ(cell(*w, w->ctl<plat::Label>("Resdag", 0)), shown(R.TotalHeat().Maxeff(1), 0));
    EXPECT_EQ(cell(*w, w->ctl<plat::Label>("sort", 0)), "[W/m²]");
    w->ctl<plat::OptionButton>("dataval", 1)->setValue(true);
    EXPECT_EQ(cell(*w, w->ctl<plat::Label>("Restot", 20)), shown(R.TotalHeat().Ene(0) * r.floorArea, 6));
    EXPECT_EQ(cell(*w, w->ctl<plat::Label>("Resdag", 0)), shown(R.TotalHeat().Maxeff(1) * r.floorArea, 3));
    EXPECT_EQ(cell(*w, w->ctl<plat::Label>("sort", 0)), "[kW]");
    EXPECT_EQ(popt().ResPer_m2Co, vb::vbTrue);
    EXPECT_EQ(popt().ResDecimals, w->NrOfDecimals);
    // The rows of the last file's air-handling system are shown, the others hidden.
    if (const std::optional<CoRunRowVisibility> v = CoRunRowsShown(r.systemType))
        for (std::int16_t row : {3, 5, 6, 7, 8, 10, 23, 25, 26, 27, 28, 30, 15, 16, 17, 18}) {
            const bool water = row == 15 || row == 16 || row == 17 || row == 18;
            EXPECT_EQ(w->rowVisible(row), water ? v->waterCoolingRows : v->airRows) << row;
        }
    EXPECT_TRUE(w->rowVisible(11));
    // The row names are the components' short names of the co-run.
    EXPECT_EQ(cell(*w, w->ctl<plat::Label>("besk", 20)), R.TotalHeat().sNamn());

    // A total area that is no number, not above 0.001 or beyond the box's 10 000 000 m² changes nothing;
    // 2000 m² scales the cells.
    const std::string before = cell(*w, w->ctl<plat::Label>("Restot", 20));
    for (const char *typed : {"abc", "0", "0.0005", "2e7", "1e39", "2e"}) {
        w->ctl<plat::TextBox>("TArea")->setBoxText(typed);
        EXPECT_EQ(w->floorArea(), r.floorArea) << typed;
        EXPECT_EQ(cell(*w, w->ctl<plat::Label>("Restot", 20)), before) << typed;
    }
    w->ctl<plat::TextBox>("TArea")->setBoxText("2000");
    EXPECT_EQ(w->floorArea(), 2000.0f);
    EXPECT_EQ(cell(*w, w->ctl<plat::Label>("Restot", 20)), shown(R.TotalHeat().Ene(0) * 2000.0f, 6));

    // Closed by its frame, the display ends: the main window and its menus come back, and the batch's
    // first file is the open project.
    w->close();
    QApplication::processEvents();
    EXPECT_FALSE(resultsWindows().resultCoOp().isLoaded());
    EXPECT_TRUE(mainWindow->visible);
    EXPECT_TRUE(mainWindow->hidden.empty());
    EXPECT_EQ(project().Ps_AktuelProjectFile, office);
}

TEST_F(ResultCoOpTest, OpensThroughItsOpenerInBothLanguagesWithEveryCaptionShown) {
    ASSERT_TRUE(verstall_Click(weekOf(office, dwelling))) << told();
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        language(file);
        const std::string lang = std::string(file).substr(0, std::string(file).find('.'));
        ResultCoOp *first = window();
        ASSERT_NE(first, nullptr);
        // The display in the chosen language: the same co-run, opened again through the opener.
        const CoRunShown shown = *first->coRun();
        ResultCoOp &w = openResultCoOp(resultsWindows().resultCoOp(), programResultCoOpContext(shown));
        QApplication::processEvents();
        EXPECT_EQ(w.windowTitle().toStdString(), popt().Language().Strings(3232)) << file;
        // The last file's path is as long as the machine's temporary folder makes it: its label shows the
        // path's start, as it does for a user's long path. Every caption fits.
        for (const std::string &cut : qeltest::captionsCut(w))
            EXPECT_EQ(cut.rfind("Text1 ", 0), 0u) << cut << " " << file;
        EXPECT_EQ(qeltest::textNumbersShown(w), std::vector<std::string>{}) << file;
        EXPECT_EQ(qeltest::buttonsOverButtons(w), std::vector<std::string>{}) << file;
        EXPECT_EQ(qeltest::undeclaredBoxes(w), std::vector<std::string>{}) << file;
        for (const NumericBoxes::Entry &e : findNumericBoxes(w)->entries())
            EXPECT_FALSE(NumericBoxes::isMarked(e.box)) << e.box->objectName().toStdString() << " " << file;
        screenshot(w, "ResultCoOp_" + lang);
    }
}

TEST_F(ResultCoOpTest, CopyExportAndPrintHandOnTheTablesAsShown) {
    ASSERT_TRUE(verstall_Click(weekOf(office, dwelling))) << told();
    ResultCoOp *w = window();
    ASSERT_NE(w, nullptr);
    w->ctl<plat::OptionButton>("dataval", 0)->setValue(true);
    const CoRunResult &r = *w->coRun()->result;

    // The copy: both tables as the cells show them, line by line.
    w->MNUCopy_Click();
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    const std::string first =
        "Samkörning av filer  \t" + popt().Language().Strings(2914) + vb::CStr(r.lastChangeTime) + "\r\n";
    EXPECT_EQ(copied.substr(0, first.size()), first);
    const std::string radiatorLine = cell(*w, w->ctl<plat::Label>("besk", 11)) + "\t" +
                                     cell(*w, w->ctl<plat::Label>("Resdag", 11)) + "\t" +
                                     cell(*w, w->ctl<plat::Label>("Resnatt", 11)) + "\t" +
                                     cell(*w, w->ctl<plat::Label>("Restot", 11)) + "\r\n";
    EXPECT_NE(copied.find("Energier\r\nTyp\tDay\tNight\tTotalt\r\n" + radiatorLine), std::string::npos);
    const std::string powerEnd = cell(*w, w->ctl<plat::Label>("besk", 3)) + "\t" +
                                 cell(*w, w->ctl<plat::Label>("Resdag", 3)) + "\t" +
                                 cell(*w, w->ctl<plat::Label>("Resnatt", 3)) + "\t" +
                                 cell(*w, w->ctl<plat::Label>("Restot", 3)) + "\r\n";
    EXPECT_EQ(copied.substr(copied.size() - powerEnd.size()), powerEnd);
    int lines = 0;
    for (std::size_t at = copied.find("\r\n"); at != std::string::npos; at = copied.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 3 + 16 + 2 + 16);

    // The workbook, read back.
    const fs::path book = dir.path() / "co-run.xlsx";
    FileDialogRequest asked;
    fileDialogHook() = [&](const FileDialogRequest &r) {
        asked = r;
        return book.string();
    };
    std::vector<std::string> opened;
    openDocumentHook() = [&](const std::string &path) { opened.push_back(path); };
    EXPECT_EQ(w->MNUExport_Click(), book.string());
    // A save of a workbook: the dialog adds the extension a typed name leaves out.
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.filter, "Excel (*.xlsx)|*.xlsx");
    EXPECT_EQ(asked.defaultExtension, "xlsx");
    fileDialogHook() = nullptr;
    openDocumentHook() = nullptr;
    EXPECT_EQ(opened, std::vector<std::string>{book.string()});
    const Workbook read = readWorkbook(book.string());
    EXPECT_EQ(read.cells.at("A1"), "Batch run");
    EXPECT_EQ(read.cells.at("A2"), "Energy");
    EXPECT_EQ(read.cells.at("B3"), "Day");
    EXPECT_TRUE(read.bold.at("B3"));
    EXPECT_EQ(read.cells.at("A4"), cell(*w, w->ctl<plat::Label>("besk", 11)));
    EXPECT_EQ(read.cells.at("B4"), cell(*w, w->ctl<plat::Label>("Resdag", 11)));
    EXPECT_TRUE(read.bold.at("B4"));
    EXPECT_FALSE(read.bold.at("A4"));
    EXPECT_EQ(read.cells.at("D19"), cell(*w, w->ctl<plat::Label>("Restot", 23)));
    EXPECT_FALSE(read.cells.count("A20") || read.cells.count("A21"));
    EXPECT_EQ(read.cells.at("A22"), "Power");
    EXPECT_EQ(read.cells.at("D39"), cell(*w, w->ctl<plat::Label>("Restot", 3)));

    // The printout per m² with the printer dialog asked for: the dialog once, both pages, ResPer_m2 left
    // at 0.
    popt().SelectedPrinter = 1;
    popt().ResPer_m2 = 1;
    int dialogs = 0;
    ResultCoOpContext context = programResultCoOpContext(*w->coRun());
    context.optionalPrinterDialog = [&](QPrinter &) {
        ++dialogs;
        return true;
    };
    context.print = plat::PrintOutput(dir.path().string());
    ResultCoOp &printing = openResultCoOp(resultsWindows().resultCoOp(), std::move(context));
    const QString pdf = printing.MNUPrintResPerM2_Click();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.toStdString()));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(popt().ResPer_m2, 0);
    const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
    ASSERT_TRUE(back.opened);
    EXPECT_EQ(back.pages, 2);
    bool namesDwelling = false;
    for (const qeltest::PdfWord &word : back.words)
        namesDwelling = namesDwelling || word.text.find("dwelling") != std::string::npos;
    EXPECT_TRUE(namesDwelling);
    // The powers of lighting and machines by day and by night as the window's power rows show them.
    const auto number = [](std::string t) {
        std::replace(t.begin(), t.end(), ',', '.');
        return qeltest::parseDouble(t);
    };
    for (const auto &[row, component] : {std::pair{9, ComponentId::LightPart}, {4, ComponentId::AuxPart}}) {
        const std::string name = r.combined->component(component).Namn();
        // The row whose name box reads the whole name, in the power table above the energies.
        const qeltest::PdfWord *label = nullptr;
        for (const qeltest::PdfWord &word : back.words) {
            if (word.page != 2 || word.top > 16 || word.left > 2 || label)
                continue;
            std::string line;
            for (const qeltest::PdfWord &w2 : back.words)
                if (w2.page == 2 && std::abs(w2.top - word.top) < 0.1 && w2.left < 7.9)
                    line += (line.empty() ? "" : " ") + w2.text;
            if (line == name)
                label = &word;
        }
        ASSERT_NE(label, nullptr) << name;
        std::vector<double> printed;
        for (const qeltest::PdfWord &word : back.words)
            if (word.page == 2 && std::abs(word.top - label->top) < 0.2 && word.left > 7.9 && word.left < 17)
                printed.push_back(number(word.text));
        ASSERT_EQ(printed.size(), 3u) << name;
        const double day = number(cell(*w, w->ctl<plat::Label>("Resdag", row)));
        const double night = number(cell(*w, w->ctl<plat::Label>("Resnatt", row)));
        EXPECT_GT(day, 0) << name;
        EXPECT_NEAR(printed[0], day, 0.051 + 0.01 * day) << name;
        EXPECT_NEAR(printed[1], night, 0.051 + 0.01 * night) << name;
    }

    // For the whole building, into a folder that is not there: the failure is told.
    ResultCoOpContext nowhere = programResultCoOpContext(*printing.coRun());
    nowhere.print = plat::PrintOutput((dir.path() / "no" / "such" / "folder").string());
    nowhere.optionalPrinterDialog = [&](QPrinter &) {
        ++dialogs;
        return true;
    };
    ResultCoOp &failing = openResultCoOp(resultsWindows().resultCoOp(), std::move(nowhere));
    const std::size_t toldBefore = prompt.asked().size();
    dialogs = 0;
    EXPECT_TRUE(failing.MNUPrintResHole_Click().isEmpty());
    EXPECT_LE(dialogs, 1);
    ASSERT_GT(prompt.asked().size(), toldBefore);
    EXPECT_EQ(prompt.asked().back().title, popt().Language().Strings(2730));
    EXPECT_EQ(popt().ResPer_m2, 1);
}

// The co-run's printouts are named in the language of the moment and number their pages "sida p (n)" of
// the whole printout: the batch table's page and the results page.
TEST_F(ResultCoOpTest, ThePrintsAreNamedInTheLanguageOfTheMomentAndNumbered) {
    ASSERT_TRUE(verstall_Click(weekOf(office, dwelling))) << told();
    struct Case {
        const char *language;
        bool wholeBuilding;
        const char *file;
    };
    for (const Case &c : {Case{"Svenska.cod", false, "qel-samkorning-m2.pdf"},
                          Case{"Svenska.cod", true, "qel-samkorning-byggnad.pdf"},
                          Case{"English.cod", false, "qel-co-run-m2.pdf"},
                          Case{"English.cod", true, "qel-co-run-building.pdf"}}) {
        SCOPED_TRACE(c.file);
        language(c.language);
        ResultCoOpContext context = programResultCoOpContext(*window()->coRun());
        context.optionalPrinterDialog = [](QPrinter &) { return true; };
        context.print = plat::PrintOutput(dir.path().string());
        ResultCoOp &printing = openResultCoOp(resultsWindows().resultCoOp(), std::move(context));
        const QString pdf =
            c.wholeBuilding ? printing.MNUPrintResHole_Click() : printing.MNUPrintResPerM2_Click();
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(fs::path(pdf.toStdString()).filename().string(), c.file);
        const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
        ASSERT_EQ(back.pages, 2);
        for (int p = 1; p <= back.pages; ++p) {
            const qeltest::PrintedPageNumber n = qeltest::printedPageNumber(back, p, "-");
            EXPECT_EQ(n.foot, p) << "page " << p;
            EXPECT_EQ(n.footTotal, 2) << "page " << p;
        }
    }
}

// Weekdays and weekend, one file each of one area zone: the window's total and the printed file list
// carry the files' floor areas, never 0.
TEST_F(ResultCoOpTest, TheFileListAndTheTotalCarryTheFloorAreasOfTheFiles) {
    for (const char *lang : {"English.cod", "Svenska.cod"}) {
        language(lang);
        const float officeArea = 600, dwellingArea = 600; // as File, New makes both
        ASSERT_TRUE(verstall_Click(weekOf(office, dwelling))) << told();
        ResultCoOp *w = window();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->ctl<plat::TextBox>("TArea")->BoxText().toStdString(), vb::CStr(dwellingArea)) << lang;

        ResultCoOpContext context = programResultCoOpContext(*w->coRun());
        context.optionalPrinterDialog = [](QPrinter &) { return true; };
        context.print = plat::PrintOutput(dir.path().string());
        ResultCoOp &printing = openResultCoOp(resultsWindows().resultCoOp(), std::move(context));
        const QString pdf = printing.MNUPrintResPerM2_Click();
        ASSERT_FALSE(pdf.isEmpty()) << lang;
        const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
        ASSERT_TRUE(back.opened);
        for (const auto &[file, area] : {std::pair{office, officeArea}, {dwelling, dwellingArea}}) {
            const std::string expected = "(" + vb::CStr(area) + "m²)";
            const std::string name = fs::path(file).filename().string();
            bool found = false;
            for (std::size_t i = 0; i + 1 < back.words.size(); ++i)
                found = found || (back.words[i].text.find(name) != std::string::npos &&
                                  back.words[i + 1].text == expected);
            EXPECT_TRUE(found) << lang << ": " << name << " " << expected;
        }
        resultsWindows().resultCoOp().unload();
    }
}

// The header of the printed co-run with the standard header layout and the open project's identity texts
// as File, New leaves them: the boxes no one captioned and the free identity texts print nothing, the
// captioned boxes their captions.
TEST_F(ResultCoOpTest, ThePrintedHeaderLeavesUncaptionedBoxesAndUnwrittenIdentityTextsBlank) {
    for (const char *lang : {"English.cod", "Svenska.cod"}) {
        language(lang);
        popt().ResetBlanket();
        ASSERT_EQ(popt().BlanketHeader(6), "Head 6");
        ASSERT_EQ(project().Bs_beskriv(7), "ID1");
        ASSERT_TRUE(verstall_Click(weekOf(office, dwelling))) << told();
        ResultCoOp *w = window();
        ASSERT_NE(w, nullptr);
        ResultCoOpContext context = programResultCoOpContext(*w->coRun());
        context.optionalPrinterDialog = [](QPrinter &) { return true; };
        context.print = plat::PrintOutput(dir.path().string());
        ResultCoOp &printing = openResultCoOp(resultsWindows().resultCoOp(), std::move(context));
        const QString pdf = printing.MNUPrintResPerM2_Click();
        ASSERT_FALSE(pdf.isEmpty()) << lang;
        const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
        ASSERT_TRUE(back.opened);
        ASSERT_GT(back.pages, 0);
        for (int page = 1; page <= back.pages; ++page)
            for (const std::string &word : back.texts(page)) {
                EXPECT_NE(word, "Head") << lang << " page " << page;
                for (const char *id : {"ID1", "ID2", "ID3", "ID4"})
                    EXPECT_NE(word, id) << lang << " page " << page;
            }
        // Box 4 keeps its caption, the first identity field's name ("Customer" / "Kund").
        const std::string customer = popt().BlanketHeader(4);
        EXPECT_NE(back.find(customer.substr(0, customer.find(' ')), 1), nullptr) << lang << " " << customer;
        resultsWindows().resultCoOp().unload();
    }
}

// Weekdays in the office of 600 m², the weekend in a smaller building: each row of the printed file list
// carries its own file's floor area; the window's total, and the printed one, is the last file's, the
// area the co-run's whole-building values are multiplied by.
TEST_F(ResultCoOpTest, EachPrintedFileGivesItsOwnFloorAreaWhereTheAreasDiffer) {
    const float officeArea = 600, smallArea = kSchoolArea;
    const std::string &small = school;
    for (const char *lang : {"English.cod", "Svenska.cod"}) {
        language(lang);
        ASSERT_TRUE(verstall_Click(weekOf(office, small))) << told();
        ResultCoOp *w = window();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->ctl<plat::TextBox>("TArea")->BoxText().toStdString(), vb::CStr(smallArea)) << lang;
        EXPECT_EQ(w->floorArea(), smallArea) << lang;

        ResultCoOpContext context = programResultCoOpContext(*w->coRun());
        context.optionalPrinterDialog = [](QPrinter &) { return true; };
        context.print = plat::PrintOutput(dir.path().string());
        ResultCoOp &printing = openResultCoOp(resultsWindows().resultCoOp(), std::move(context));
        const QString pdf = printing.MNUPrintResPerM2_Click();
        ASSERT_FALSE(pdf.isEmpty()) << lang;
        EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.toStdString())) << lang;
        const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
        ASSERT_TRUE(back.opened);
        // The file list's rows, each file's path followed by its area.
        std::map<std::string, std::string> listed;
        for (std::size_t i = 0; i + 1 < back.words.size(); ++i)
            for (const std::string &file : {office, small})
                if (back.words[i].page == 1 &&
                    back.words[i].text.ends_with("/" + fs::path(file).filename().string()))
                    listed[file] = back.words[i + 1].text;
        const auto area = [](float m2) { return "(" + vb::CStr(m2) + "m²)"; };
        EXPECT_EQ(listed,
                  (std::map<std::string, std::string>{{office, area(officeArea)}, {small, area(smallArea)}}))
            << lang;
        resultsWindows().resultCoOp().unload();
    }
}

TEST_F(ResultCoOpTest, AMissingFileStopsTheCoRunNamingItAndNothingOpens) {
    const std::string missing = (dir.path() / "gone.qel").string();
    EXPECT_FALSE(verstall_Click(weekOf(office, missing)));
    EXPECT_FALSE(resultsWindows().resultCoOp().isLoaded());
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_NE(prompt.asked().back().text.find(missing), std::string::npos);
    EXPECT_TRUE(mainWindow->visible);
    EXPECT_TRUE(mainWindow->hidden.empty());
    EXPECT_TRUE(mainWindow->disabled.empty());
    EXPECT_EQ(openBytes(), userProject);
    // The next co-run is not refused.
    EXPECT_TRUE(verstall_Click(weekOf(office, office))) << told();
}

TEST_F(ResultCoOpTest, ItsEconomyEntryPricesTheCoRunShown) {
    ASSERT_TRUE(verstall_Click(weekOf(office, dwelling))) << told();
    ResultCoOp *w = window();
    ASSERT_NE(w, nullptr);
    const CoRunResult &r = *w->coRun()->result;
    // The open project's last run heats differently from the co-run.
    state().run.results->Resultat().TotalHeat().setEne(1, 250000.0); // 250 kWh/m²
    state().run.results->Resultat().TotalHeat().setEne(2, 0.0);
    ResultatClass &R = *r.combined;
    // The dialog shows the yearly heat in MWh rounded down to two decimals.
    const double heatWh = (double(R.TotalHeat().Ene(1)) + double(R.TotalHeat().Ene(2))) * r.floorArea;
    const double heatMWh = std::floor(heatWh / 10000) / 100;
    ASSERT_GT(heatMWh, 0.1);
    // The window's economy entry hands over the co-run it shows; the dialog is read as it opens.
    const auto shownHeat = [](const ResultCoOpContext &c, const std::optional<CoRunShown> &coRun) {
        double mwh = -1;
        qeltest::whenShown<Ekonomi>("Ekonomi", [&](Ekonomi &e) {
            mwh = e.findChild<QLabel *>("energiv_0")->text().replace(',', '.').toDouble();
        });
        c.showEconomy(coRun);
        return mwh;
    };
    ASSERT_TRUE(w->menu("MNUEkonomiF")->isEnabled());
    EXPECT_NEAR(shownHeat(programResultCoOpContext(*w->coRun()), w->coRun()), heatMWh, 1e-9);

    // Outside a co-run the dialog prices the open project's last run.
    const double ownMWh = std::floor(250000.0 * project().Qe_Totalyta / 10000) / 100;
    ASSERT_NE(ownMWh, heatMWh);
    EXPECT_NEAR(shownHeat(programResultCoOpContext(std::nullopt), std::nullopt), ownMWh, 1e-9);
}

TEST_F(ResultCoOpTest, OpenedOutsideACoRunItShowsTheCurrentResultAndOnlyCloses) {
    ResultatClass &current = state().run.results->Resultat();
    current.HeatRad().setEne(0, 42000.0); // 42 kWh/m²
    popt().ResDecimals = -3;
    popt().ResPer_m2Co = 0;
    openResultCoOp(resultsWindows().resultCoOp(), programResultCoOpContext(std::nullopt));
    ResultCoOp *w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->showsCoRun());
    // The stored format: three significant digits, per m².
    EXPECT_TRUE(w->ctl<plat::OptionButton>("DigOption", 2)->Value());
    EXPECT_EQ(plat::toStdString(w->ctl<plat::TextBox>("NrOfDigit")->BoxText()), "3");
    EXPECT_EQ(cell(*w, w->ctl<plat::Label>("Restot", 11)), qeltest::inMachineSign("42.0"));
    EXPECT_EQ(cell(*w, w->ctl<plat::Label>("besk", 11)), "Radiator");
    EXPECT_EQ(cell(*w, w->ctl<plat::Label>("sort", 10)), "[kWh/m²," + languageGlobals().YearText + "]");
    for (std::int16_t row : kCoRunEnergyRows)
        EXPECT_TRUE(w->rowVisible(row)) << row;
    EXPECT_FALSE(w->menu("MNUNewRun")->isEnabled());
    // The help buttons: the water-cooling energy rows have no text of their own, the power rows have.
    const auto help = [&](std::int16_t row) {
        w->ctl<plat::CommandButton>("ask", row)->click();
        return told();
    };
    const auto say = [](int n) { return popt().Language().Strings(static_cast<std::int16_t>(n)); };
    EXPECT_EQ(help(15), say(302));
    EXPECT_EQ(help(16), say(2908));
    EXPECT_EQ(help(11), say(2907) + "\r" + say(3230));
    // The boxes change the tables as they are typed: a letter is marked and counts no digits, as the
    // window always read it; a count beyond any Integer is marked and the window carries on.
    EXPECT_EQ(qeltest::undeclaredBoxes(*w), std::vector<std::string>{});
    EXPECT_EQ(qeltest::wrongMarks(*w), std::vector<std::string>{});
    auto *digits = w->ctl<plat::TextBox>("NrOfDigit");
    digits->selectAll();
    digits->insert(QStringLiteral("abc"));
    EXPECT_TRUE(NumericBoxes::isMarked(digits));
    EXPECT_EQ(cell(*w, w->ctl<plat::Label>("Restot", 11)), "42");
    digits->selectAll();
    digits->insert(QStringLiteral("1e30"));
    EXPECT_TRUE(NumericBoxes::isMarked(digits));
    EXPECT_TRUE(w->isVisible());
    digits->selectAll();
    digits->insert(QStringLiteral("3"));
    EXPECT_FALSE(NumericBoxes::isMarked(digits));
    EXPECT_EQ(cell(*w, w->ctl<plat::Label>("Restot", 11)), qeltest::inMachineSign("42.0"));
    auto *area = w->ctl<plat::TextBox>("TArea");
    area->selectAll();
    area->insert(QStringLiteral("m2"));
    EXPECT_TRUE(NumericBoxes::isMarked(area));
    mainWindow->visible = true;
    w->close();
    QApplication::processEvents();
    EXPECT_FALSE(resultsWindows().resultCoOp().isLoaded());
    EXPECT_TRUE(mainWindow->visible);
    EXPECT_EQ(openBytes(), userProject);
}

} // namespace
