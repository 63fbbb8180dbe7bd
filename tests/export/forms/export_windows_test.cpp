// The two export windows opened through their openers on the shipped data and the default project's run,
// in English and Swedish: the curve export to the clipboard, a text file, a workbook and the day view, and
// the input-data export to the clipboard and a file.
#include "common/forms/desktop_open.h"
#include "engine/engine_state.h"
#include "export/forms/export_fk12.h"
#include "export/forms/exportf.h"
#include "platform/cp1252.h"
#include "platform/qt/chart_control.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/forms/show_detailed_day.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/program_project_file_host.h"
#include "support/qt_calculated_program.h"
#include "support/qt_workbook.h"
#include "support/shipped_program.h"
#include "ui/forms/export_openers.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace qel;

const char *const kLanguages[] = {"English.cod", "Svenska.cod"};

void wait(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

std::string fileBytes(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ExportWindows : public qeltest::CalculatedProgram {
protected:
    void SetUp() override {
        CalculatedProgram::SetUp();
        if (HasFatalFailure())
            return;
        host = dynamic_cast<ProgramProjectFileHost *>(projectFileGlobals().host.get());
        ASSERT_NE(host, nullptr);
        host->fileDialog = [this](const SaveDialogRequest &r, bool) -> std::optional<std::string> {
            requests.push_back(r);
            return chosenFile;
        };
        openDocumentHook() = [this](const std::string &path) { opened.push_back(path); };
    }
    void TearDown() override {
        openDocumentHook() = {};
        CalculatedProgram::TearDown();
    }
    std::vector<std::string> told() const {
        std::vector<std::string> t;
        for (const auto &q : prompt.asked())
            t.push_back(q.text);
        return t;
    }
    const EngineState &run() { return calculationRun().engine(); }
    int classes() { return run().climate.TempClassMax[0] - run().climate.TempClassMin[0] + 1; }

    ProgramProjectFileHost *host = nullptr;
    std::vector<SaveDialogRequest> requests;
    std::optional<std::string> chosenFile;
    std::vector<std::string> opened;
    bool mainEnabled = true;
};

// The indoor temperature of the day part, by day, for the whole year.
void chooseOneColumn(ExportFK12 &w) {
    w.Kolumnval(0)->setListIndex(3);
    w.DagPeriodVal(1)->setChecked(true);
    w.Omfang(0)->setChecked(true);
}

TEST_F(ExportWindows, CurveExportListsItsEntriesAndWritesTheClipboardWithLineFeeds) {
    const int units = heat::HeatSupply().NrOfUnits;
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        QGuiApplication::clipboard()->setText("before");
        qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
            EXPECT_FALSE(mainEnabled) << "the main window waits";
            EXPECT_EQ(w.Kolumnval(0)->ListCount(), 21 + 6 * units + 5);
            EXPECT_EQ(w.Kolumnval(7)->List(21 + 6 * units).toStdString(), "Tappvarmvattenvärme");
            for (int i = 0; i < 8; ++i)
                w.Kolumnval(i)->setListIndex(0);
            EXPECT_FALSE(w.PreShow(0)->isEnabled());
            EXPECT_FALSE(w.Export(0)->isEnabled());
            w.Kolumnval(0)->setListIndex(3);
            for (int i = 0; i < 4; ++i)
                w.DagPeriodVal(i)->setChecked(false);
            EXPECT_TRUE(w.PreShow(0)->isEnabled());
            EXPECT_FALSE(w.Export(0)->isEnabled()) << "no day period";
            chooseOneColumn(w);
            EXPECT_TRUE(w.Export(0)->isEnabled());
            w.SetAll_Click();
            EXPECT_TRUE(w.Omfang(13)->isChecked());
            w.SetAll_Click();
            EXPECT_FALSE(w.Omfang(2)->isChecked());
            EXPECT_EQ(w.SetAll()->text(), QString::fromUtf8("Välj alla månaderna"));
            wait(50);
            check(w, language);
            w.Export(0)->click();
        });
        openCurveExport([this](bool on) { mainEnabled = on; });
        EXPECT_TRUE(mainEnabled);
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        EXPECT_EQ(text.find('\r'), std::string::npos);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + classes());
        EXPECT_EQ(text.substr(0, 10), "Årsdata\t\n");
        const std::string head = popt().Language().Strings(1022);
        EXPECT_NE(text.find("\n" + head + "\t" + head + "\t\n"), std::string::npos);
        EXPECT_EQ(told(), std::vector<std::string>{});
    }
}

TEST_F(ExportWindows, CurveExportRemembersItsChoicesAndWritesAFileWithCrLf) {
    // The open project is a new one: the year row is ticked.
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        EXPECT_TRUE(w.Omfang(0)->isChecked());
        EXPECT_FALSE(w.Omfang(2)->isChecked());
        w.Cancel()->click();
    });
    openCurveExport({});
    const fs::path file = root.path() / "kurvor.txt";
    chosenFile = file.string();
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        chooseOneColumn(w);
        w.Kolumnval(5)->setListIndex(13);
        w.Kolumnval0()->setListIndex(1);
        w.ValAvTEck(3)->setChecked(true);
        w.Export(1)->click();
    });
    openCurveExport({});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fileName, "*.txt");
    EXPECT_EQ(requests[0].defaultExt, "txt");
    const std::string bytes = fileBytes(file);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3 + classes());
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 3 + classes());
    EXPECT_EQ(bytes.substr(0, 10), "\xC5rsdata;\r\n") << "the code page of the text files";
    // The last row: the hours at or below the warmest class are the whole year's day hours.
    const std::string last = bytes.substr(bytes.rfind("\r\n", bytes.size() - 3) + 2);
    EXPECT_NE(last.find(";3650"), std::string::npos) << last;
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        EXPECT_EQ(w.Kolumnval(0)->ListIndex(), 3);
        EXPECT_EQ(w.Kolumnval(5)->ListIndex(), 13);
        EXPECT_EQ(w.Kolumnval0()->ListIndex(), 1);
        EXPECT_TRUE(w.Omfang(0)->isChecked());
        EXPECT_TRUE(w.DagPeriodVal(1)->isChecked() == false) << "the day periods are not remembered";
        w.Cancel()->click();
    });
    openCurveExport({});
}

// The export's own words head the columns of the area powers and of the production units, in the file as
// in the list, in each language (not the heat supply's messages that once had their numbers).
TEST_F(ExportWindows, CurveExportHeadsTheAreaPowerAndUnitColumnsWithItsOwnWords) {
    ASSERT_GE(heat::HeatSupply().NrOfUnits, 1);
    struct Words {
        const char *language;
        const char *areaPower, *unitHeader, *unitEntry;
    };
    const Words cases[] = {
        {"English.cod", "Power per floor area, first kind [W/m²]", "U1 Heat supplied Radiators [W/m²]",
         " 1 heat supplied to Radiators"},
        {"Svenska.cod", "Effekt per golvarea, första slaget [W/m²]", "U1 Levererad värme Radiatorer [W/m²]",
         " 1 levererad värme till Radiatorer"},
    };
    for (const Words &c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(qeltest::useShippedLanguage(c.language));
        const fs::path file = root.path() / (std::string(c.language) + ".txt");
        chosenFile = file.string();
        std::string entry;
        qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
            for (int i = 0; i < 8; ++i)
                w.Kolumnval(i)->setListIndex(0);
            w.Kolumnval(0)->setListIndex(19);
            w.Kolumnval(1)->setListIndex(21);
            entry = w.Kolumnval(1)->List(21).toStdString();
            w.DagPeriodVal(1)->setChecked(true);
            w.Omfang(0)->setChecked(true);
            w.Export(1)->click();
        });
        openCurveExport({});
        EXPECT_NE(entry.find(c.unitEntry), std::string::npos) << entry;
        std::istringstream lines(plat::cp1252ToUtf8(fileBytes(file)));
        std::string line, headers;
        for (int n = 0; n < 3 && std::getline(lines, line); ++n)
            headers += line + "\n";
        EXPECT_NE(headers.find(c.areaPower), std::string::npos) << headers;
        EXPECT_NE(headers.find(c.unitHeader), std::string::npos) << headers;
    }
}

TEST_F(ExportWindows, CurveExportFileErrorsAreReportedAndTheWindowStays) {
    chosenFile = (root.path() / "no such folder" / "kurvor.txt").string();
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        chooseOneColumn(w);
        w.Export(1)->click();
        EXPECT_TRUE(w.isVisible()) << "nothing is lost";
        ASSERT_FALSE(told().empty());
        EXPECT_NE(told().back().find("could not be written"), std::string::npos);
        // A cancelled dialog writes nothing and tells nothing.
        chosenFile.reset();
        const std::size_t before = told().size();
        w.Export(1)->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(told().size(), before);
    });
    openCurveExport({});
    EXPECT_FALSE(fs::exists(root.path() / "no such folder"));
}

TEST_F(ExportWindows, CurveExportWorkbookHoldsTextsAndNumbers) {
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        chooseOneColumn(w);
        w.Export(2)->click();
    });
    openCurveExport({});
    ASSERT_EQ(opened.size(), 1u);
    const qeltest::Workbook book = qeltest::readWorkbook(opened[0]);
    EXPECT_EQ(book.cells.at("A1"), "Årsdata");
    EXPECT_EQ(book.cells.at("B2"), popt().Language().Strings(1022));
    EXPECT_EQ(book.cells.at("B3"), popt().Language().Strings(1029));
    // Row 4 is the coldest class: its temperature, half the class, as a number.
    const double coldest = run().climate.TempClassMin[0] / 2.0;
    EXPECT_DOUBLE_EQ(std::stod(book.cells.at("A4")), coldest);
    EXPECT_EQ(book.cells.count("A" + std::to_string(4 + classes())), 0u);
}

TEST_F(ExportWindows, CurvePreviewOpensTheDayView) {
    int shown = 0;
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        chooseOneColumn(w);
        w.Kolumnval(1)->setListIndex(1);
        w.Omfang(0)->setChecked(false);
        qeltest::whenShown<ShowDetailedDay>("ShowDetailedDay", [&](ShowDetailedDay &v) {
            ++shown;
            wait(250);
            const ChartModel &chart = v.EnergyBalanceChart()->model();
            EXPECT_EQ(chart.rowCount(), classes());
            EXPECT_EQ(v.data().YStop, 5);
            EXPECT_EQ(v.data().Headermatrix(0, 2), popt().Language().Strings(1029));
            EXPECT_EQ(v.WhereInDiagram()->Caption().toStdString(), "Vald temperatur");
        });
        w.PreShow(0)->click();
        EXPECT_TRUE(w.isVisible()) << "the preview leaves the window open";
        w.Cancel()->click();
    });
    openCurveExport({});
    EXPECT_EQ(shown, 1);
}

TEST_F(ExportWindows, InputDataExportToClipboardAndFile) {
    project().Bs_beskriv(1) = "Skolan";
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        qeltest::whenShown<Exportf>("Exportf", [&](Exportf &w) {
            EXPECT_FALSE(mainEnabled);
            w.IVOption(2)->click();
            EXPECT_FALSE(w.sammanlagring()->isEnabled());
            w.IVOption(0)->click();
            EXPECT_TRUE(w.sammanlagring()->isEnabled());
            wait(50);
            check(w, language);
            w.Minne()->click();
            EXPECT_TRUE(w.isVisible()) << "the clipboard export leaves it open";
            w.cancel()->click();
        });
        openInputDataExport([this](bool on) { mainEnabled = on; });
        EXPECT_TRUE(mainEnabled);
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        const Language &l = popt().Language();
        EXPECT_EQ(text.substr(0, text.find("\r\n")), l.Strings(832) + project().Bs_beskriv(0));
        EXPECT_NE(text.find("\r\n" + l.Strings(833) + "Skolan\r\n"), std::string::npos);
        EXPECT_NE(text.find("\r\n" + l.Strings(839) + "\r\n"), std::string::npos);
        // The default choices: identity, construction, internal heat and the climate-control system.
        EXPECT_NE(text.find("\r\n" + l.Strings(878) + "\r\n"), std::string::npos);
        EXPECT_NE(text.find("\r\n" + l.Strings(892) + "\r\n"), std::string::npos);
        EXPECT_EQ(text.find(l.Strings(955)), std::string::npos);
        EXPECT_EQ(told(), std::vector<std::string>{}) << "every section written";
    }
    const fs::path file = root.path() / "indata.txt";
    chosenFile = file.string();
    qeltest::whenShown<Exportf>("Exportf", [&](Exportf &w) { w.ok()->click(); });
    openInputDataExport({});
    const std::string bytes = fileBytes(file);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n") << "the text and one line end after it";
}

TEST_F(ExportWindows, InputDataExportReportsAZeroFloorArea) {
    project().Qe_Totalyta = 0;
    const fs::path file = root.path() / "indata.txt";
    chosenFile = file.string();
    qeltest::whenShown<Exportf>("Exportf", [&](Exportf &w) {
        w.ok()->click();
        EXPECT_TRUE(w.isVisible());
        ASSERT_FALSE(told().empty());
        EXPECT_NE(told().back().find("floor area is 0"), std::string::npos);
    });
    openInputDataExport({});
    EXPECT_FALSE(fs::exists(file)) << "nothing is written";
}

} // namespace
