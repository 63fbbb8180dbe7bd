// The program's own printout after its own template load and calculation: each section printed through
// the print selection as the File menu opens it, its figures read back from the PDF and compared with the
// window that shows them, and the page frame every page carries.
#include "common/recording_canvas.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "heatsupply/forms/dim_effekt.h"
#include "heatsupply/forms/energi_tillforsel.h"
#include "heatsupply/heat_supply_globals.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "loads/forms/month_cut_offs.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/preview_page.h"
#include "platform/qt/print_output.h"
#include "printing/building_power_diagram.h"
#include "printing/diagram_recorder.h"
#include "printing/forms/print_preview.h"
#include "printing/forms/printview.h"
#include "printing/print_run.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/duration_curves.h"
#include "results/forms/energy_distribution_window.h"
#include "results/forms/results_window.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/program_state.h"
#include "startup/result_diagrams.h"
#include "support/figures.h"
#include "support/pdf_words.h"
#include "support/qt_calculated_program.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "support/told_where.h"
#include "ui/forms/grunden.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_design_power.h"
#include "ui/forms/program_heat_windows.h"
#include "ui/forms/program_print.h"
#include "ui/forms/program_print_pages.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace qel;

const char *const kLanguages[] = {"English.cod", "Svenska.cod"};

std::optional<double> numberOf(std::string word) {
    std::replace(word.begin(), word.end(), ',', '.');
    if (!word.empty() && word.back() == '%')
        word.pop_back();
    try {
        size_t used = 0;
        const double v = qeltest::parseDouble(word, &used);
        return used == word.size() ? std::optional<double>(v) : std::nullopt;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::string firstWord(const std::string &text) {
    return text.substr(0, text.find(' '));
}

class ProgramPrint : public qeltest::CalculatedProgram {
protected:
    std::string text(int n) const { return popt().Language().Strings(n); }

    // The sections and diagram boxes given, printed through the print selection with their Auto boxes
    // cleared; every page of every file written, read back.
    std::vector<qeltest::PdfReadBack> print(const std::vector<int> &sections,
                                            const std::vector<int> &diagrams = {}) {
        ProgramPrintPages pages;
        PrintviewContext c = programPrintviewContext(pages, [](const QStringList &) {});
        c.pdfFolder = (root.path() / "pdf").string();
        c.pdfOnly = true;
        fs::create_directories(root.path() / "pdf");
        printview w(std::move(c));
        for (int s : sections) {
            w.Qption(s)->setValue(1);
            if (plat::CheckBox *autoBox = w.AutoPrint(s))
                autoBox->setValue(0);
        }
        for (int d : diagrams)
            w.DurationCheck(d)->setValue(1);
        EXPECT_EQ(w.Ok_button_Click().outcome, PrintRunOutcome::Printed);
        std::vector<qeltest::PdfReadBack> out;
        sheets.clear();
        for (const QString &file : w.printedFiles()) {
            out.push_back(qeltest::readPdf(file.toStdString()));
            if (sheetDpi > 0) {
                sheets.emplace_back();
                for (int page = 1; page <= out.back().pages; ++page)
                    sheets.back().push_back(qeltest::renderPdfPage(file.toStdString(), page, sheetDpi));
            }
            qeltest::keepFile(file.toStdString(),
                              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                  "_" + fs::path(file.toStdString()).filename().string());
            fs::remove(file.toStdString());
        }
        return out;
    }
    // With a resolution, print also draws every page of every file it read back, file by file.
    double sheetDpi = 0;
    std::vector<std::vector<qeltest::PdfPageImage>> sheets;

    static std::vector<double> numbers(const std::vector<qeltest::PdfReadBack> &pdfs) {
        std::vector<double> v;
        for (const auto &pdf : pdfs)
            for (const auto &word : pdf.words)
                if (const std::optional<double> n = numberOf(word.text))
                    v.push_back(*n);
        return v;
    }
    static bool printed(const std::vector<double> &numbers, double value, double tolerance) {
        return std::any_of(numbers.begin(), numbers.end(),
                           [&](double n) { return std::abs(n - value) <= tolerance; });
    }
};

TEST_F(ProgramPrint, TheDesignPowerSectionPrintsTheFiguresOfTheDesignPowerWindow) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        heat::DimEffekt window(project(), programDesignPowerServices());
        // "Lås till ovanstående värden": the window's choices go into the project the page prints from.
        window.ok_Click();
        const auto shown = [&](const char *name, int index = -1) {
            const QString objectName =
                index < 0 ? QString(name) : QString(name) + "_" + QString::number(index);
            const auto *box = window.findChild<const QLineEdit *>(objectName);
            const auto *label = window.findChild<const QLabel *>(objectName);
            EXPECT_TRUE(box || label) << name;
            const QString t = box ? box->text() : label ? label->text() : QString();
            const std::optional<double> v = numberOf(t.toStdString());
            EXPECT_TRUE(v.has_value()) << name << " " << t.toStdString();
            return v.value_or(0);
        };
        const struct {
            const char *what;
            double value, tolerance;
        } figures[] = {// the box shows three decimals, the page two
                       {"UA", shown("UA"), 0.006},
                       // the window's own figures, as it shows them
                       {"design temperature, day", shown("TempDUT_Qe", 0), 1e-9},
                       {"building design power, day", shown("DUT_Eff", 0), 1e-9},
                       {"total power, day", shown("EffTotal", 0), 1e-9},
                       {"total power, night", shown("EffTotal", 1), 1e-9}};
        const std::vector<qeltest::PdfReadBack> pdfs = print({kBoxDesignPower});
        ASSERT_EQ(pdfs.size(), 1u) << language;
        EXPECT_NE(pdfs[0].find(firstWord(text(2412))), nullptr) << language;
        const std::vector<double> on = numbers(pdfs);
        for (const auto &f : figures) {
            EXPECT_NE(f.value, 0) << f.what;
            EXPECT_TRUE(printed(on, f.value, f.tolerance)) << language << ": " << f.what << " " << f.value;
        }
    }
}

TEST_F(ProgramPrint, TheEnergyDistributionSectionPrintsTheHeatLostAsTheWindowShowsIt) {
    EnergyDistributionState state;
    EnergyDistributionForm window(state, programEnergyDistributionContext());
    window.ctl<plat::CheckBox>("Detail")->setValue(1);
    window.DrawAll();
    ASSERT_EQ(window.TypeData(), 1); // the heat lost
    const EnergyDistribution &d = window.distribution();
    const std::vector<qeltest::PdfReadBack> pdfs = print({kBoxEnergyDistribution});
    ASSERT_EQ(pdfs.size(), 1u);
    std::vector<std::string> words;
    for (const auto &w : pdfs[0].words)
        words.push_back(w.text);
    int compared = 0;
    for (int r = 7; r < kDistributionRows; ++r) {
        const std::string &total = d.values[static_cast<size_t>(r)][2];
        if (total.empty() || total == "*" || numberOf(total).value_or(0) == 0)
            continue;
        ++compared;
        EXPECT_NE(std::find(words.begin(), words.end(), total), words.end()) << "row " << r << ": " << total;
    }
    EXPECT_GE(compared, 5);
}

// Weekday and holiday apart, run over and over, and the language changed: the results page names each
// component as the results window does, in the language of the moment, without the week sums' "*".
TEST_F(ProgramPrint, TheResultsPageNamesTheComponentsAsTheResultsWindowAfterAnyNumberOfRuns) {
    Grunden main;
    installProgramWindows(&main);
    main.show();
    installProgramResults();
    Project &p = project();
    p.WeekdayHolidaySplit = 1;
    p.AirWeekdayHolidaySplit = 1;
    for (int run = 0; run < 3; ++run)
        ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    const auto pageText = [](const std::vector<qeltest::PdfReadBack> &pdfs) {
        std::string all;
        for (const auto &pdf : pdfs)
            for (const auto &w : pdf.words) {
                EXPECT_EQ(w.text.find('*'), std::string::npos) << w.text;
                all += w.text + " ";
            }
        return all;
    };
    // Room heating, total heat, total electricity and total cooling: the window's rows whose short name
    // is the long name the page prints.
    const int rows[] = {0, 3, 11, 14};
    const int names[] = {1531, 1487, 1543, 1493};
    for (const char *language : {"Svenska.cod", "English.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
        QApplication::processEvents();
        ResultsWindow &w = programResultsWindow();
        const std::string printed = pageText(print({kBoxResultRow0}));
        for (size_t i = 0; i < std::size(rows); ++i) {
            const std::string shown = w.ctl<plat::Label>("Desc_E", rows[i])->Caption().toStdString();
            EXPECT_EQ(shown, text(names[i])) << language;
            EXPECT_NE(printed.find(shown + " "), std::string::npos) << language << ": " << shown;
        }
    }
    // A language chosen after the last run: the page follows it at once.
    ASSERT_TRUE(qeltest::useShippedLanguage("Svenska.cod"));
    const std::string printed = pageText(print({kBoxResultRow0}));
    for (const int n : names)
        EXPECT_NE(printed.find(text(n) + " "), std::string::npos) << text(n);
    installProgramWindows(nullptr);
}

// Weekday and holiday kept apart with a system of each: every page of one printout names the weekday's
// system, printed alone or after a holiday diagram, in the preview and on paper.
class ProgramPrintSystems : public ProgramPrint {
protected:
    void SetUp() override {
        ProgramPrint::SetUp();
        if (HasFatalFailure())
            return;
        Project &p = project();
        p.WeekdayHolidaySplit = 1;
        p.AirWeekdayHolidaySplit = 1;
        p.Qe_Systemval(1) = 2;
        p.Qe_Systemval(2) = 4;
    }
    std::string weekday() const { return firstWord(text(896)); }
    std::string holiday() const { return firstWord(text(2436)); }
};

TEST_F(ProgramPrintSystems, EveryPageOnPaperNamesTheSystemOfTheDayTypeWhenThePrintStarted) {
    const int holidayPower = DiagramBoxOf(0, 0, 2);
    const struct {
        std::vector<int> sections, diagrams;
        int pages;
    } cases[] = {{{kBoxConstruction}, {}, 1},
                 {{kBoxConstruction}, {holidayPower}, 2},
                 {{kBoxConstruction, kBoxDesignPower}, {holidayPower, kBoxPowerBars}, 4}};
    for (const auto &c : cases) {
        const std::vector<qeltest::PdfReadBack> pdfs = print(c.sections, c.diagrams);
        int pages = 0;
        for (const auto &pdf : pdfs)
            for (int page = 1; page <= pdf.pages; ++page, ++pages) {
                EXPECT_NE(pdf.find(weekday(), page), nullptr) << c.pages << " page " << page;
                EXPECT_EQ(pdf.find(holiday(), page), nullptr) << c.pages << " page " << page;
            }
        EXPECT_EQ(pages, c.pages);
    }
}

// Each day type's power sheet is scaled as the results window scales that day type's diagram: a holiday
// with its own, much larger machine loads.
TEST_F(ProgramPrintSystems, EachDayTypesPowerSheetTakesThatDayTypesScale) {
    Project &p = project();
    p.UserWeekdayHolidaySplit = 1;
    for (int dayPart = 1; dayPart <= 2; ++dayPart)
        for (int season = 1; season <= 2; ++season)
            for (int room = 1; room <= 5; ++room)
                p.Lv_Load(2, 3, dayPart, season, room) = 10 * p.Lv_Load(1, 3, dayPart, season, room) + 50;
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    QApplication::processEvents();
    popt().ManuelScale = 0;
    std::array<int, 3> scale{};
    for (int dayType : {1, 2}) {
        AutoScaleUnlessManual(calculationRun().diagramValues(), dayType);
        scale[static_cast<size_t>(dayType)] = mainModule().Effskala;
    }
    ASSERT_NE(scale[1], scale[2]);
    for (int dayType : {2, 1}) {
        const std::vector<qeltest::PdfReadBack> pdfs = print({}, {DiagramBoxOf(0, 0, dayType)});
        ASSERT_EQ(pdfs.size(), 1u) << dayType;
        EXPECT_NE(pdfs[0].find(std::to_string(scale[static_cast<size_t>(dayType)])), nullptr) << dayType;
        EXPECT_EQ(pdfs[0].find(std::to_string(scale[static_cast<size_t>(3 - dayType)])), nullptr) << dayType;
    }
}

TEST_F(ProgramPrintSystems, EveryPreviewPageNamesTheSystemOfTheDayTypeWhenThePrintStarted) {
    ProgramPrintPages pages;
    PrintSelection s = PrintSelection::Created();
    s.diagram[static_cast<size_t>(DiagramBoxOf(0, 0, 2))] = 1;
    s.diagram[kBoxPowerBars] = 1;
    s.section[kBoxConstruction] = 1;
    s.section[kBoxDesignPower] = 1;
    s.autoBox[kBoxDesignPower] = 0;
    const std::vector<PrintStep> steps = PlanPrintRun(s, pages.figures());
    ASSERT_EQ(steps.size(), 4u);
    RecordingCanvas page(420, 600);
    PrintDevices devices;
    devices.previewPage = &page;
    devices.prompt = &prompt;
    PrintJob job(popt(), devices);
    // Twice over, as the preview's buttons page back and forth.
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < steps.size(); ++i) {
            page.clearCalls();
            PreviewPrintStep(job, pages, s, steps[i]);
            bool named = false, other = false;
            for (const CanvasCall &call : page.calls()) {
                named = named || (call.op == "text" && call.text.rfind(weekday(), 0) == 0);
                other = other || (call.op == "text" && call.text.rfind(holiday(), 0) == 0);
            }
            EXPECT_TRUE(named) << "step " << i;
            EXPECT_FALSE(other) << "step " << i;
        }
    EXPECT_EQ(popt().prints().preview, False);
}

TEST_F(ProgramPrint, TheHeaderBoxesShowTheNewProjectStampAndTheProjectFilesName) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        popt()
            .ResetBlanket(); // the standard header boxes, "Print date", "Page" and "Project file" among them
        project().Pv_ChangeTime = kNewProjectChangeTime;
        project().Ps_AktuelProjectFile = "/home/u/projekt/Kontoret.qel";
        const std::vector<qeltest::PdfReadBack> pdfs = print({kBoxConstruction});
        ASSERT_EQ(pdfs.size(), 1u);
        const qeltest::PdfReadBack &pdf = pdfs[0];
        // The value stands in the box of its caption, on the caption's row.
        const auto valueBeside = [&](int caption, const std::string &value) {
            const std::string first = firstWord(text(caption));
            for (const auto &label : pdf.words)
                for (const auto &w : pdf.words)
                    if (label.text == first && w.text == value && std::abs(w.top - label.top) < 0.3 &&
                        w.left > label.left && w.left < label.left + 6)
                        return true;
            return false;
        };
        EXPECT_TRUE(valueBeside(2471, firstWord(text(2470)))) << language;
        EXPECT_TRUE(valueBeside(1766, "Kontoret.qel")) << language;
        for (const auto &w : pdf.words)
            EXPECT_EQ(w.text.rfind("target=", 0), std::string::npos) << language << " " << w.text;
    }
}

// One print run numbers its pages: the "Page" box of page k, counted across the run's files, holds k.
TEST_F(ProgramPrint, ThePageBoxNumbersThePagesOfAPrintRun) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        popt().ResetBlanket();
        const std::vector<qeltest::PdfReadBack> pdfs =
            print({kBoxConstruction, kBoxDesignPower, kBoxResultRow0, kBoxEnergyDistribution});
        const std::string caption = firstWord(text(2472));
        int page = 0;
        for (const auto &pdf : pdfs)
            for (int p = 1; p <= pdf.pages; ++p) {
                ++page;
                const qeltest::PdfWord *label = pdf.find(caption, p);
                ASSERT_NE(label, nullptr) << language << " page " << page;
                std::string number;
                for (const auto &w : pdf.words)
                    if (w.page == p && std::abs(w.top - label->top) < 0.3 && w.left > label->right &&
                        w.left < label->left + 6 && numberOf(w.text))
                        number = w.text;
                EXPECT_EQ(number, std::to_string(page)) << language << " page " << page;
            }
        EXPECT_GE(page, 4) << language;
        // The foot line counts the same pages of the same whole: "sida k (n)", n the pages printed.
        int k = 0;
        for (const auto &pdf : pdfs)
            for (int p = 1; p <= pdf.pages; ++p) {
                ++k;
                const qeltest::PrintedPageNumber n = qeltest::printedPageNumber(pdf, p, caption);
                EXPECT_EQ(n.foot, k) << language << " page " << k;
                EXPECT_EQ(n.footTotal, page) << language << " page " << k;
                EXPECT_EQ(n.box, k) << language << " page " << k;
            }
    }
}

// The print selection's two horizon pages, each in the page frame under its horizon's name (its title box
// from 5.5 to 11 cm across, the name in its upper line above 0.6 cm), numbered as the run's pages 1 and 2.
TEST_F(ProgramPrint, TheHorizonPagesOfAPrintRunAreFramedAndNumbered) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        const std::vector<qeltest::PdfReadBack> pdfs = print({kBoxHorizonBuilding, kBoxHorizonCollectors});
        const char *const names[] = {"byggnad", "solfångare"};
        int k = 0;
        for (const auto &pdf : pdfs)
            for (int p = 1; p <= pdf.pages; ++p) {
                ASSERT_LT(k, 2) << language;
                const qeltest::PdfWord *title = pdf.find(names[k], p);
                ASSERT_NE(title, nullptr) << language << " page " << k + 1;
                EXPECT_GT(title->left, 5.5) << language << " page " << k + 1;
                EXPECT_LT(title->right, 11) << language << " page " << k + 1;
                EXPECT_LT(title->bottom, 0.7) << language << " page " << k + 1;
                ++k;
                const qeltest::PrintedPageNumber n = qeltest::printedPageNumber(pdf, p, "-");
                EXPECT_EQ(n.foot, k) << language << " page " << k;
                EXPECT_EQ(n.footTotal, 2) << language << " page " << k;
            }
        EXPECT_EQ(k, 2) << language;
    }
}

// The building's horizon page of a project whose horizon holds no calculation for its parts (the template's,
// never calculated; here its part made a horizon of 15 degrees all round) draws the sky its parts leave:
// white above 15 degrees, black below, never the black box of an empty sky view; the project's horizon is
// left as it was.
TEST_F(ProgramPrint, TheHorizonPageOfAnUncalculatedHorizonShowsTheSkyItsPartsLeave) {
    ShadingFactor &horizon = projectObjects().ShadingWindow;
    ASSERT_NE(horizon.Actual, 1) << "the template's horizon is calculated: this sees nothing";
    ShadingFactorData &all = horizon.Part.at(0);
    all.AngleLow = -180;
    all.AngleHigh = 180;
    all.TopAngleLow = all.TopAngleHigh = 15;
    all.OpacTopAngleLow = all.OpacTopAngleHigh = all.OpacBottomAngleLow = all.OpacBottomAngleHigh = 1;
    const ShadingFactor before = horizon;
    // The diagram at (1.6, 15) cm, 17.5 x 7.5 cm, in the coordinates (-190, 110)-(190, -10).
    const auto x = [](double azimuth) { return 1.6 + (azimuth + 190) / 380 * 17.5; };
    const auto y = [](double elevation) { return 15 + (110 - elevation) / 120 * 7.5; };
    const double west = x(-150), east = x(-110); // between the axes, clear of the sun paths
    sheetDpi = 150;
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        ASSERT_EQ(print({kBoxHorizonBuilding}).size(), 1u);
        ASSERT_EQ(sheets.size(), 1u);
        ASSERT_EQ(sheets[0].size(), 1u);
        const qeltest::PdfPageImage &page = sheets[0][0];
        EXPECT_GT(page.darkest(west, y(80), east, y(30)), 200) << "the sky high up";
        EXPECT_GT(page.darkest(west, y(25), east, y(18)), 200) << "the sky just above the angle";
        EXPECT_LT(page.lightest(west, y(12), east, y(3)), 60) << "the horizon below the angle";
        horizon.Name = before.Name; // the page names the horizon, as it always did
        EXPECT_TRUE(horizon == before);
    }
}

// The results row's power heading says the design power came from its menu exactly when it was entered by
// hand there, in the language in use (its last word).
TEST_F(ProgramPrint, TheResultsPowerHeadingNamesAHandEnteredDesignPower) {
    const std::string note = text(2519);
    const std::string lastWord = note.substr(note.find_last_of(' ') + 1);
    ASSERT_FALSE(lastWord.empty());
    for (const std::int16_t manual : {0, 1}) {
        project().DimEffektManual = manual;
        bool named = false;
        for (const auto &pdf : print({kBoxResultRow0}))
            for (const auto &w : pdf.words)
                named = named || w.text == lastWord;
        EXPECT_EQ(named, manual == 1) << manual << " " << lastWord;
    }
}

TEST_F(ProgramPrint, TheGraphicInputListsTheBuildingDrawing) {
    const std::vector<qeltest::PdfReadBack> pdfs = print({kBoxArch});
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_GE(pdfs[0].pages, 1);
    EXPECT_NE(pdfs[0].find("Grafisk"), nullptr);
    // Lines of the drawing below the header band.
    int lines = 0;
    for (const auto &w : pdfs[0].words)
        lines += w.page == 1 && w.top > 4.4 && w.top < 27.5;
    EXPECT_GT(lines, 10);
}

// The collector page of a solar unit: its six parameters on their rows, the lowest outdoor temperature
// the one the run uses, and the ten results of the collector test as the heat-supply editor estimates
// them for the same unit, for either setting of the unit. A unit that serves hot water only prints its
// collected energy as its net energy, on paper and in the editor alike.
TEST_F(ProgramPrint, ASolarCollectorUnitPrintsItsCollectorPage) {
    heat::PrimärEnergiUnits &unit = *heat::heatGlobals().HeatSupply->Unit(1);
    unit.Heater_TypeNr = 3;
    unit.Name = "Solfångare tak";
    unit.SolarArea = 40;
    unit.SolarDirection = 0;
    unit.SolarInClin = 45;
    unit.OutdoorTempMin = -17;
    unit.SolarOutTempLowLimit = 0;
    unit.SolarEfficiencyDiffuse = 0.71f;
    unit.SolarEfficiencyDirect = 0.83f;
    unit.SolarMediaTemp = 45;
    unit.SolarUValue = 3.7f;
    unit.SolarMediaMass = 6.5f;
    unit.Right(); // the working angles, as the editor's store derives them
    const double parameters[] = {-17, 0.71, 0.83, 45, 3.7, 6.5};
    for (const float optimised : {0.0f, 1.0f}) {
        unit.SolarOptimation = optimised;
        // The editor's estimate for the unit as stored.
        std::array<std::string, 10> estimate;
        {
            heat::EnergiTillforsel editor(programHeatSupplyContext());
            auto *units = editor.findChild<QListWidget *>("SelectSystem");
            ASSERT_NE(units, nullptr);
            units->setCurrentRow(0);
            editor.TestSolarcolectorkn_Click();
            for (int i = 0; i < 10; ++i) {
                const auto *box = editor.findChild<QLabel *>("TestRes_" + QString::number(i));
                ASSERT_NE(box, nullptr);
                estimate[static_cast<size_t>(i)] = box->text().toStdString();
            }
        }
        const std::vector<qeltest::PdfReadBack> pdfs = print({kBoxHeatInput});
        ASSERT_EQ(pdfs.size(), 1u);
        const qeltest::PdfReadBack &pdf = pdfs[0];
        EXPECT_EQ(pdf.pages, 1);
        for (int label : {5441, 5411})
            EXPECT_NE(pdf.find(firstWord(text(label))), nullptr) << label;
        // The parameters, top to bottom in their value column.
        std::vector<double> printedParameters;
        for (const auto &w : pdf.words)
            if (w.left > 10.6 && w.left < 13.2 && w.top > 7.7 && w.top < 11.8)
                if (const auto v = numberOf(w.text))
                    printedParameters.push_back(*v);
        ASSERT_EQ(printedParameters.size(), std::size(parameters));
        for (size_t i = 0; i < std::size(parameters); ++i)
            EXPECT_NEAR(printedParameters[i], parameters[i], 1e-6) << "parameter " << i + 1;
        // The ten results, top to bottom: the rows of values 8 and 9 stand in that order.
        std::vector<std::string> results;
        for (const auto &w : pdf.words)
            if (w.left > 16.3 && w.left < 17.5 && w.top > 13 && w.top < 18 && numberOf(w.text))
                results.push_back(w.text);
        ASSERT_EQ(results.size(), 10u) << optimised;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(results[static_cast<size_t>(i)], estimate[static_cast<size_t>(i)])
                << optimised << " " << i;
        if (optimised == 1) {
            EXPECT_EQ(results[8], results[6]);
            EXPECT_EQ(results[9], results[7]);
        }
    }
}

// Building > Heat production, a solar collector chosen in the unit list, its Print button: the user is told
// where the page went, and the page carries the unit's name and collector area as the window shows them.
TEST_F(ProgramPrint, TheHeatProductionWindowsSolarPrintIsReachedFromTheMenuAndCarriesTheUnit) {
    heat::PrimärEnergiUnits &unit = *heat::heatGlobals().HeatSupply->Unit(1);
    unit.Heater_TypeNr = 3;
    unit.TypeNr = 3; // the collector's power page
    unit.COPMenyNr = 5;
    unit.Name = "Solfångare tak";
    unit.SolarArea = 40;
    unit.Right();
    prompt.okBoxesAnswerThemselves();
    // Named in the language of the moment: the session's English, then Swedish after a switch.
    const QString where = plat::PrintOutput().pdfPath("qel-solar-collector.pdf");
    const QString swedish = plat::PrintOutput().pdfPath("qel-solfangare.pdf");
    QFile::remove(where); // an earlier page proves nothing
    QFile::remove(swedish);
    Grunden main;
    installProgramWindows(&main);
    main.show();
    QAction *entry = main.menuAction("MNU_HeatGeneration");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    bool reached = false;
    std::string nameShown, areaShown;
    size_t toldBefore = 0, toldAfter = 0;
    bool toldOfPage = false, toldOfSwedishPage = false;
    // The window may be modal: it is worked once it is up, from inside its own loop.
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *w = qeltest::topLevel<heat::EnergiTillforsel>("EnergiTillforsel");
        if (w == nullptr || reached)
            return;
        reached = true;
        watch.stop();
        auto *units = w->findChild<QListWidget *>("SelectSystem");
        auto *print = w->findChild<QAbstractButton *>("PrinSolar");
        if (units == nullptr || print == nullptr) {
            ADD_FAILURE() << "no unit list or no Print button";
            w->close();
            return;
        }
        units->setCurrentRow(0);
        QApplication::processEvents();
        EXPECT_TRUE(print->isVisible()) << "the collector's page shows";
        nameShown = w->findChild<QLineEdit *>("HeaterName")->text().trimmed().toStdString();
        areaShown = w->findChild<QLineEdit *>("SolarArea")->text().trimmed().toStdString();
        toldBefore = prompt.asked().size();
        print->click();
        toldAfter = prompt.asked().size();
        toldOfPage = qeltest::toldWhere(prompt, where.toStdString());
        if (qeltest::useShippedLanguage("Svenska.cod")) {
            print->click();
            toldOfSwedishPage = qeltest::toldWhere(prompt, swedish.toStdString());
        }
        EXPECT_TRUE(qeltest::useShippedLanguage("English.cod"));
        auto *cancel = w->findChild<QAbstractButton *>("Cancel");
        if (cancel != nullptr)
            cancel->click();
        else
            w->close();
    });
    watch.start();
    entry->trigger();
    QApplication::processEvents();
    watch.stop();
    ASSERT_TRUE(reached) << "the heat-production window did not open";
    EXPECT_EQ(nameShown, "Solfångare tak");
    const std::optional<double> area = numberOf(areaShown);
    ASSERT_TRUE(area.has_value()) << areaShown;
    EXPECT_DOUBLE_EQ(*area, 40);
    EXPECT_EQ(toldAfter, toldBefore + 1) << "one message for one page";
    EXPECT_TRUE(toldOfPage);
    EXPECT_TRUE(toldOfSwedishPage);
    EXPECT_TRUE(QFile::exists(swedish));
    QFile::remove(swedish);
    const qeltest::PdfReadBack pdf = qeltest::readPdf(where.toStdString());
    ASSERT_TRUE(pdf.opened);
    EXPECT_EQ(pdf.pages, 1);
    // The name's two words stand side by side on one line of the page.
    bool namePrinted = false;
    for (size_t i = 0; i + 1 < pdf.words.size(); ++i)
        namePrinted = namePrinted || (pdf.words[i].text == "Solfångare" && pdf.words[i + 1].text == "tak" &&
                                      std::abs(pdf.words[i].top - pdf.words[i + 1].top) < 0.05);
    EXPECT_TRUE(namePrinted) << "the unit's name";
    EXPECT_NE(pdf.find(areaShown), nullptr) << "the collector area " << areaShown;
    qeltest::keepFile(where.toStdString(), "solar_page_from_menu.pdf");
    installProgramWindows(nullptr);
}

TEST_F(ProgramPrint, TheMonthlyOperatingTimesPrintFromItsMenuEntryAndTheUserLearnsWhere) {
    ASSERT_TRUE(qeltest::useShippedLanguage("Svenska.cod"));
    Grunden main;
    installProgramWindows(&main);
    main.show();
    QAction *entry = main.menuAction("MNUMonthLimit");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    QApplication::processEvents();
    MonthCutOffs *dialog = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<MonthCutOffs *>(top); found && found->isVisible())
            dialog = found;
    ASSERT_NE(dialog, nullptr);
    const size_t before = prompt.asked().size();
    const QString pdf = dialog->Print_Click();
    ASSERT_FALSE(pdf.isEmpty());
    const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
    EXPECT_EQ(back.pages, 1);
    EXPECT_NE(back.find("Månadsdrifttider"), nullptr);
    // Its one page numbered so at its foot: "sida 1 (1)".
    const qeltest::PrintedPageNumber n = qeltest::printedPageNumber(back, 1, "-");
    EXPECT_EQ(n.foot, 1);
    EXPECT_EQ(n.footTotal, 1);
    // Named in the language of the moment.
    EXPECT_EQ(QFileInfo(pdf).fileName().toStdString(), "qel-manadsdrifttider.pdf");
    // Its full path, told whatever becomes of a viewer.
    ASSERT_EQ(prompt.asked().size(), before + 1);
    EXPECT_NE(prompt.asked().back().text.find(QFileInfo(pdf).absoluteFilePath().toStdString()),
              std::string::npos);
    // The page's heading names the unit of the option the dialog shows.
    struct Choice {
        const char *option;
        const char *unit, *otherUnit;
    };
    for (const Choice &c : {Choice{"Inputdata_0", "[%]", "[dagar"}, Choice{"Inputdata_1", "[dagar", "[%]"}}) {
        auto *option = dialog->findChild<QAbstractButton *>(c.option);
        ASSERT_NE(option, nullptr) << c.option;
        option->click();
        const QString file = dialog->Print_Click();
        ASSERT_FALSE(file.isEmpty()) << c.option;
        const qeltest::PdfReadBack page = qeltest::readPdf(file.toStdString());
        EXPECT_NE(page.find(c.unit), nullptr) << c.option;
        EXPECT_EQ(page.find(c.otherUnit), nullptr) << c.option;
    }
    ASSERT_TRUE(qeltest::useShippedLanguage("English.cod"));
    EXPECT_EQ(QFileInfo(dialog->Print_Click()).fileName().toStdString(), "qel-monthly-operating-times.pdf");
    dialog->close();
    installProgramWindows(nullptr);
}

// The preview page, with the place of every text it draws written down.
class TextPlaces : public plat::ImageCanvas {
public:
    struct Placed {
        std::string text;
        double x = 0, y = 0; // page units: the printer's centimetres
    };
    std::vector<Placed> placed;

    TextPlaces()
        : plat::ImageCanvas(plat::twipsToPixels(plat::PreviewPage::kWidthTwips),
                            plat::twipsToPixels(plat::PreviewPage::kHeightTwips)) {}

protected:
    void drawText(const std::string &text, double x, double y, const TextExtent &extent) override {
        placed.push_back({text, x, y});
        plat::ImageCanvas::drawText(text, x, y, extent);
    }
};

// Every page the preview shows is numbered as the same page on paper: its foot line "sida k (n)" and k
// in its Page box, k counted over the printed run's pages and n its whole.
TEST_F(ProgramPrint, EveryPreviewPageIsNumberedAsThePaperNumbersIt) {
    ASSERT_TRUE(qeltest::useShippedLanguage("Svenska.cod"));
    popt().ResetBlanket();
    const std::vector<int> sections = {kBoxConstruction, kBoxDesignPower, kBoxResultRow0,
                                       kBoxEnergyDistribution};
    const std::vector<qeltest::PdfReadBack> pdfs = print(sections);
    const std::string caption = firstWord(text(2472));
    // The paper's number of each page, by its title's first word (the page's first word).
    std::vector<std::string> paperFoot;
    for (const auto &pdf : pdfs)
        for (int p = 1; p <= pdf.pages; ++p) {
            const qeltest::PrintedPageNumber n = qeltest::printedPageNumber(pdf, p, caption);
            paperFoot.push_back("sida " + std::to_string(n.foot) + " (" + std::to_string(n.footTotal) + ")");
        }
    ASSERT_GE(paperFoot.size(), 4u);

    ProgramPrintPages pages;
    PrintviewContext c = programPrintviewContext(pages, [](const QStringList &) {});
    c.pdfFolder = (root.path() / "pdf").string();
    c.pdfOnly = true;
    printview w(std::move(c));
    for (int s : sections) {
        w.Qption(s)->setValue(1);
        if (plat::CheckBox *autoBox = w.AutoPrint(s))
            autoBox->setValue(0);
    }
    const PrintSelection s = w.selection();
    const std::vector<PrintStep> steps = PlanPrintRun(s, pages.figures());
    for (const PrintStep &step : steps)
        ASSERT_NE(step.kind, PrintStepKind::SkippedByAuto) << "the preview shows every step";
    std::vector<QImage> shown;
    qeltest::whenShown<PrintPreview>("PrintPreview", [&](PrintPreview &preview) {
        preview.resize(900, 1250);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            preview.showPage(static_cast<int>(i));
            shown.push_back(preview.pagePicture());
        }
    });
    w.ScreenPrint_Click();
    ASSERT_EQ(shown.size(), steps.size());

    std::size_t paperPage = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        // The preview's page drawn again by the step, its texts written down.
        TextPlaces page;
        PrintDevices devices;
        devices.previewPage = &page;
        devices.prompt = &prompt;
        PrintJob job(popt(), devices);
        PreviewPrintStepOfRun(job, pages, s, steps, i);
        EXPECT_EQ(page.image().convertToFormat(QImage::Format_ARGB32), shown[i]);
        ASSERT_LT(paperPage, paperFoot.size());
        const std::string foot = paperFoot[paperPage];
        std::string footShown, boxShown;
        const TextPlaces::Placed *label = nullptr;
        for (const TextPlaces::Placed &t : page.placed) {
            if (t.text.find(" sida ") != std::string::npos)
                footShown = t.text.substr(t.text.find("sida "));
            if (label == nullptr && firstWord(t.text) == caption && t.y < 5)
                label = &t;
        }
        ASSERT_NE(label, nullptr);
        for (const TextPlaces::Placed &t : page.placed)
            if (&t != label && std::abs(t.y - label->y) < 0.3 && t.x > label->x && t.x < label->x + 6 &&
                numberOf(t.text))
                boxShown = t.text;
        EXPECT_EQ(footShown, foot);
        EXPECT_EQ("sida " + boxShown, foot.substr(0, foot.find(' ', 5)));
        paperPage += static_cast<std::size_t>(std::max(steps[i].pages, 1));
    }
}

TEST_F(ProgramPrint, ThePreviewPlacesTheHeaderBandsTextsWhereThePaperHasThem) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        const std::string lang = std::string(language).substr(0, std::string(language).find('.'));
        popt().ResetBlanket(); // the standard header boxes below the band
        const std::vector<qeltest::PdfReadBack> pdfs = print({kBoxConstruction});
        ASSERT_EQ(pdfs.size(), 1u);

        // The preview as the print selection's screen print shows it.
        ProgramPrintPages pages;
        PrintviewContext c = programPrintviewContext(pages, [](const QStringList &) {});
        c.pdfFolder = (root.path() / "pdf").string();
        c.pdfOnly = true;
        printview w(std::move(c));
        w.Qption(kBoxConstruction)->setValue(1);
        QImage shown;
        qeltest::whenShown<PrintPreview>("PrintPreview", [&](PrintPreview &preview) {
            preview.resize(900, 1250);
            shown = preview.pagePicture();
            qeltest::saveShotAs(preview, "PrintPreview_HeaderBand_" + lang);
        });
        w.ScreenPrint_Click();
        ASSERT_FALSE(shown.isNull()) << language;

        // The same page drawn again through the preview's own step, its texts' places written down.
        const PrintSelection s = w.selection();
        const std::vector<PrintStep> steps = PlanPrintRun(s, pages.figures());
        ASSERT_EQ(steps.size(), 1u);
        TextPlaces page;
        PrintDevices devices;
        devices.previewPage = &page;
        devices.prompt = &prompt;
        PrintJob job(popt(), devices);
        PreviewPrintStepOfRun(job, pages, s, steps, 0);
        EXPECT_EQ(page.image().convertToFormat(QImage::Format_ARGB32), shown) << language;

        // Every text of the band and its header boxes starts where the paper's does: the paper's word of
        // that text nearest to it, within a millimetre.
        int compared = 0;
        for (const TextPlaces::Placed &t : page.placed) {
            if (t.y > 4.3)
                continue;
            const std::string first = firstWord(t.text);
            double nearest = 1e9;
            for (const qeltest::PdfWord &word : pdfs[0].words)
                if (word.page == 1 && word.text == first)
                    nearest = std::min(nearest, std::hypot(word.left - t.x, word.top - t.y));
            EXPECT_LT(nearest, 0.1) << language << " " << t.text << " at " << t.x << ", " << t.y;
            ++compared;
        }
        // The product box, the title, the system and climate rows and the standard header boxes.
        EXPECT_GE(compared, 20) << language;
    }
}

// The building's power need by outdoor-temperature class, worked out from the run's balance temperatures
// and loss factors: (balance temperature - outdoor temperature) times the loss factor, a heat need below
// the balance temperature and a surplus above it, each class at its share of the day part's hours. The
// run keeps the need from its last balance step, up to a tenth of a W/m² from the final tables.
TEST_F(ProgramPrint, TheResultsWindowAndThePaperDrawTheBuildingsPowerNeedByItsBalanceTemperature) {
    constexpr double kNeedTolerance = 0.1; // W/m²
    const EngineState &run = calculationRun().engine();
    const ResultsSource source = programResultsSource();
    for (int dp = 1; dp <= 2; ++dp) {
        const int lo = run.climate.TempClassMin[dp], hi = run.climate.TempClassMax[dp];
        ASSERT_LT(lo, hi);
        double total = 0;
        for (int c = lo; c <= hi; ++c)
            total += run.climate.MonthClassHours[dp][c];
        struct Point {
            double x, need;
            bool heat, cool;
        };
        std::vector<Point> hand;
        double sum = 0;
        int heated = 0, cooled = 0;
        for (int c = lo; c <= hi; ++c) {
            sum += run.climate.MonthClassHours[dp][c];
            const double outdoor = c / 2.0, balance = run.roomTemps.Lv_BalansTemp[1][dp][c];
            const double need = std::abs(balance - outdoor) * run.lossFactor.LossFactorByClass[dp][c];
            hand.push_back({100 * sum / total, need, outdoor<balance, outdoor> balance});
            heated += outdoor < balance;
            cooled += outdoor > balance;
        }
        // The office needs heat in the cold classes and sheds a surplus in the warm ones.
        ASSERT_GT(heated, 0);
        ASSERT_GT(cooled, 0);

        // The results window: the heat need in red, the surplus in blue, after a start at the left edge.
        const DurationDiagram d =
            DurationDiagramOf(1, source.duration, source.durationRuns, 1, dp, source.WeekdayHolidaySplit, 0);
        ASSERT_EQ(d.curves.size(), 2u);
        const std::vector<CurvePoint> &heat = d.curves[0].points, &cool = d.curves[1].points;
        ASSERT_EQ(heat.size(), hand.size() + 1);
        ASSERT_EQ(cool.size(), hand.size() + 1);
        for (size_t i = 0; i < hand.size(); ++i) {
            const Point &h = hand[i];
            EXPECT_NEAR(heat[i + 1].x, h.x, 0.01) << dp << " class " << lo + static_cast<int>(i);
            EXPECT_NEAR(heat[i + 1].y, h.heat ? h.need : 0, kNeedTolerance)
                << dp << " class " << lo + static_cast<int>(i);
            EXPECT_NEAR(cool[i + 1].y, h.cool ? h.need : 0, kNeedTolerance)
                << dp << " class " << lo + static_cast<int>(i);
        }

        // The paper's curve of the same run: one black curve through the same needs.
        qeltest::DiagramRecorder rec;
        DiagramOptions options;
        DiagramFrameState frame;
        KeptCurves kept;
        DurationDiagramTables tables(run, project(), kept);
        qeltest::BracketTexts texts;
        qeltest::KeptPrompt quiet;
        DiagramCall call{rec, options, frame, tables, texts, quiet, [] {}, 1};
        DrawBuilding(call, dp);
        ASSERT_TRUE(quiet.boxes.empty());
        // Four black end markers, then per class the power segment and the indoor-temperature segment.
        const std::vector<qeltest::RecordedLine> black = rec.linesOf(kBlack);
        ASSERT_EQ(black.size(), 4 + 2 * hand.size());
        for (size_t i = 0; i < hand.size(); ++i) {
            const qeltest::RecordedLine &power = black[4 + 2 * i];
            EXPECT_NEAR(power.x2, hand[i].x, 0.01) << dp << " class " << lo + static_cast<int>(i);
            EXPECT_NEAR(power.y2, hand[i].need, kNeedTolerance)
                << dp << " class " << lo + static_cast<int>(i);
        }
    }
}

TEST_F(ProgramPrint, TheHeatResultsCarryTheHeatSupplyChartBelowTheirTables) {
    const heat::Primärenergi &supply = *heat::heatGlobals().HeatSupply;
    sheetDpi = 150;
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        const std::vector<qeltest::PdfReadBack> pdfs = print({kBoxHeatResults});
        ASSERT_EQ(pdfs.size(), 1u);
        const qeltest::PdfReadBack &pdf = pdfs[0];
        EXPECT_EQ(pdf.pages, 1) << language;
        // The foot line stays in sight below the chart's white backdrop: the upper part of each of its
        // words, where the capitals and digits begin, is inked.
        ASSERT_EQ(sheets.size(), 1u);
        ASSERT_EQ(sheets[0].size(), 1u);
        const qeltest::PdfPageImage &sheet = sheets[0][0];
        ASSERT_GT(sheet.width, 0);
        int footWords = 0;
        for (const qeltest::PdfWord &w : pdf.words) {
            if (w.page != 1 || w.top < 27.0)
                continue;
            ++footWords;
            EXPECT_LT(sheet.darkest(w.left, w.top, w.right, w.top + 0.4 * (w.bottom - w.top)), 128)
                << language << ": the top of \"" << w.text << "\" is covered";
        }
        EXPECT_GE(footWords, 2) << language << ": QEL 2012";
        // The cost table ends the tables: its sums in kr.
        double tables = 0;
        for (const qeltest::PdfWord &w : pdf.words)
            if (w.text == "kr")
                tables = std::max(tables, w.bottom);
        ASSERT_GT(tables, 4.5) << language;
        const auto below = [&](const std::string &word) {
            for (const qeltest::PdfWord &w : pdf.words)
                if (w.page == 1 && w.text == word && w.top > tables && w.bottom < 28)
                    return &w;
            return static_cast<const qeltest::PdfWord *>(nullptr);
        };
        // The chart's legend names the three circuits, and its bars stand over the units in use.
        for (int circuit : {4346, 4347, 4348})
            EXPECT_NE(below(firstWord(text(circuit))), nullptr) << language << " " << circuit;
        int units = 0;
        for (int i = 1; i <= supply.UnitNr; ++i) {
            const heat::PrimärEnergiUnits *unit = supply.Unit(i);
            if (!unit || unit->Use != 1)
                continue;
            ++units;
            EXPECT_NE(below(firstWord(unit->Name)), nullptr) << language << " " << unit->Name;
        }
        EXPECT_GE(units, 1) << language;
    }
}

} // namespace

namespace {

// The fuel total adds units of one quantity unit; a unit of the library's sort entry -1 does not count.
// The heat supply's chart on paper writes the circuits' names in its legend and its quantity along its
// value axis and its units' names whole, for each quantity, in both languages, in the smaller place that
// five units' tables leave it.
TEST_F(ProgramPrint, TheHeatSupplyChartWritesItsLegendAndAxisTitleWholeOnPaper) {
    heat::Primärenergi &supply = *heat::heatGlobals().HeatSupply;
    const int units = supply.UnitNr;
    ASSERT_GE(units, 1);
    while (supply.UnitNr < 5) {
        supply.Additem();
        heat::PrimärEnergiUnits *added = supply.Unit(supply.UnitNr);
        ASSERT_NE(added, nullptr);
        added->Name = "Unit" + std::to_string(supply.UnitNr);
        added->Use = 1;
    }
    const auto words = [](const std::string &text) {
        std::vector<std::string> out;
        for (size_t at = 0; at < text.size();) {
            const size_t end = std::min(text.find(' ', at), text.size());
            if (end > at)
                out.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return out;
    };
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        for (int quantity = 1; quantity <= 3; ++quantity) {
            popt().Precentation_Mode_PE = static_cast<std::int16_t>(quantity);
            const std::vector<qeltest::PdfReadBack> pdfs = print({kBoxHeatResults});
            ASSERT_EQ(pdfs.size(), 1u);
            const qeltest::PdfReadBack &pdf = pdfs[0];
            const std::string what = std::string(language) + " quantity " + std::to_string(quantity);
            // The chart stands below the last table, the cost table's sums in kr.
            int page = 0;
            double tables = 0;
            for (const qeltest::PdfWord &w : pdf.words)
                if (w.text == "kr" && (w.page > page || (w.page == page && w.bottom > tables))) {
                    page = w.page;
                    tables = w.bottom;
                }
            std::vector<std::string> chart;
            for (const qeltest::PdfWord &w : pdf.words)
                if ((w.page == page && w.top > tables) || w.page > page)
                    chart.push_back(w.text);
            for (const std::string &w : chart)
                EXPECT_TRUE(w.find("...") == std::string::npos && w.find("\u2026") == std::string::npos)
                    << what << ": " << w;
            const char *const units[] = {" [kWh]", " [kWh]", " [kr]"};
            std::vector<std::string> wanted = words(text(4339 + quantity) + units[quantity - 1]);
            for (int circuit : {4346, 4347, 4348})
                for (const std::string &w : words(text(circuit)))
                    wanted.push_back(w);
            for (int i = 1; i <= supply.UnitNr; ++i)
                if (supply.Unit(i) && supply.Unit(i)->Use == 1)
                    for (const std::string &w : words(supply.Unit(i)->Name))
                        wanted.push_back(w);
            for (const std::string &w : wanted)
                EXPECT_NE(std::find(chart.begin(), chart.end(), w), chart.end()) << what << ": " << w;
        }
    }
    while (supply.UnitNr > units)
        supply.SubItem(supply.UnitNr);
}

TEST_F(ProgramPrint, TheFuelTotalPassesOverUnitsOfTheLibrarysCommonSortEntry) {
    heat::Primärenergi &supply = *heat::heatGlobals().HeatSupply;
    const int units = supply.UnitNr;
    ASSERT_GE(units, 1);
    supply.Additem();
    ASSERT_EQ(supply.UnitNr, units + 1);
    // The library's no-sort entry -1, put in front of its sorts for this print.
    heat::PrimEnergyDataUnitBlock &sorts = heat::PrimEnergy().Sorts();
    std::vector<std::pair<int, heat::PrimEnergyDataUnitBlockUnit>> library;
    for (int i = -1; i <= 100; ++i)
        if (sorts.hasUnit(i))
            library.emplace_back(i, sorts.Unit(i));
    ASSERT_FALSE(library.empty());
    sorts.Reset(-1, library.back().first);
    for (const auto &[i, entry] : library)
        sorts.Unit(i, entry);
    const std::string common = "ingen";
    sorts.Unit(-1).Name = common;
    std::vector<std::string> kept;
    for (int i = 1; i <= supply.UnitNr; ++i) {
        ASSERT_NE(supply.Unit(i), nullptr);
        kept.push_back(supply.Unit(i)->sort);
        supply.Unit(i)->sort = i == 1 ? common : std::string("m3");
    }
    const std::vector<qeltest::PdfReadBack> pdfs = print({kBoxHeatResults});
    for (int i = 1; i <= units; ++i)
        supply.Unit(i)->sort = kept[static_cast<size_t>(i - 1)];
    supply.SubItem(units + 1);
    sorts.Reset(library.front().first, library.back().first);
    for (const auto &[i, entry] : library)
        sorts.Unit(i, entry);
    ASSERT_EQ(pdfs.size(), 1u);
    // The fuel block's total row carries the other units' quantity unit after each of its four sums.
    const std::vector<qeltest::PdfWord> &words = pdfs[0].words;
    const auto onATotalLine = [&](const qeltest::PdfWord &w) {
        return std::any_of(words.begin(), words.end(), [&](const qeltest::PdfWord &label) {
            return label.text == firstWord(text(4387)) && label.page == w.page &&
                   std::abs(label.top - w.top) < 0.2;
        });
    };
    const auto onLine = std::count_if(words.begin(), words.end(), [&](const qeltest::PdfWord &w) {
        return w.text == "m3" && onATotalLine(w);
    });
    EXPECT_EQ(onLine, 4);
}

} // namespace
