// Prints reached as a user reaches them, from the main window's menu to the window's own print command,
// in English and in Swedish: each tells the user where its PDF went, and the page carries what the window
// shows.
#include "batch/forms/batch_windows_state.h"
#include "batch/forms/total_analys.h"
#include "batch/forms/total_analys_resultat.h"
#include "common/forms/file_dialog.h"
#include "compliance/compliance_limits.h"
#include "compliance/forms/bbr_text12.h"
#include "compliance/forms/compliance_windows_state.h"
#include "drawing/forms/drawing_windows_state.h"
#include "drawing/forms/graph_menu.h"
#include "economy/forms/economy_windows_state.h"
#include "economy/forms/ekonomi.h"
#include "economy/forms/multi_calcyl.h"
#include "engine/run_driver.h"
#include "heatsupply/forms/heatsupply_windows_state.h"
#include "heatsupply/forms/system_dialog.h"
#include "heatsupply/forms/system_print.h"
#include "loads/forms/extra_el.h"
#include "loads/forms/loads_windows_state.h"
#include "platform/qt/form_controls.h"
#include "platform/vb.h"
#include "printing/forms/printview.h"
#include "printing/print_selection.h"
#include "project/project_model.h"
#include "results/forms/energy_balance.h"
#include "results/forms/energy_balance_month.h"
#include "results/forms/energy_distribution_window.h"
#include "results/forms/option_res.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "results/forms/solar_graph.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_window_state.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "support/pdf_words.h"
#include "support/qt_calculated_program.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "support/told_where.h"
#include "tools/forms/notes.h"
#include "tools/forms/tools_windows_state.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_compliance.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_economy.h"
#include "ui/forms/program_print.h"
#include "ui/forms/program_print_pages.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace qel;

constexpr const char *kLanguages[] = {"English.cod", "Svenska.cod"};

class ProgramPrintButtons : public qeltest::CalculatedProgram {
protected:
    void SetUp() override {
        CalculatedProgram::SetUp();
        if (HasFatalFailure())
            return;
        mainWindow = std::make_unique<Grunden>();
        installProgramWindows(mainWindow.get());
        mainWindow->show();
        installProgramResults();
        QApplication::processEvents();
    }
    void TearDown() override {
        CalculatedProgram::TearDown();
        mainWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void trigger(const char *entry) {
        QAction *a = mainWindow->menuAction(entry);
        ASSERT_NE(a, nullptr) << entry;
        ASSERT_TRUE(a->isEnabled()) << entry;
        a->trigger();
        QApplication::processEvents();
    }
    // Where a window's PDF goes without a printer: the user's documents folder.
    // A window print's file is named in the language of the moment.
    static const char *named(const char *language, const char *english, const char *swedish) {
        return std::string(language).starts_with("Svenska") ? swedish : english;
    }
    static fs::path documents(const char *file) {
        return fs::path(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString()) /
               file;
    }
    // A press that prints into path, made a folder so no file can go there: the user is told the
    // printout failed, in the words of failedText, and why.
    void expectToldFailed(const fs::path &path, const std::function<void()> &press,
                          const std::string &failedText) {
        fs::remove(path);
        fs::create_directories(path);
        const std::size_t before = prompt.asked().size();
        press();
        QApplication::processEvents();
        fs::remove(path);
        ASSERT_GT(prompt.asked().size(), before);
        const std::string &told = prompt.asked().back().text;
        EXPECT_EQ(told.rfind(failedText + ": ", 0), 0u) << told;
        EXPECT_GT(told.size(), failedText.size() + 2) << "the reason follows";
    }
    // Every page p of the printout's n carries "sida p (n)" at its foot, its total as the paper has it.
    static void expectFootsNumbered(const qeltest::PdfReadBack &back, const std::string &what) {
        ASSERT_GE(back.pages, 1) << what;
        for (int p = 1; p <= back.pages; ++p) {
            const qeltest::PrintedPageNumber n = qeltest::printedPageNumber(back, p, "-");
            EXPECT_EQ(n.foot, p) << what << ", page " << p;
            EXPECT_EQ(n.footTotal, back.pages) << what << ", page " << p;
        }
    }
    // The words of every page, one blank between two.
    static std::string wordsOf(const qeltest::PdfReadBack &back) {
        std::string all;
        for (const qeltest::PdfWord &w : back.words)
            all += w.text + " ";
        return all;
    }

    std::unique_ptr<Grunden> mainWindow;
};

TEST_F(ProgramPrintButtons, ExtraElectricityPrintsTheRowsTheWindowShows) {
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        const fs::path pdf = documents(named(language, "qel-extra-electricity.pdf", "qel-extra-el.pdf"));
        fs::remove(pdf);
        trigger("MNU_Extrael");
        ExtraEl *w = loadsWindows().extraEl().form();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        // A row begun and named by the user, not stored: the printout takes the window's list.
        w->list().pradd(0);
        auto *name = w->ctl<plat::TextBox>("Text1", 0);
        name->selectAll();
        name->insert(QStringLiteral("Kaffebryggare"));
        w->ctl<plat::CommandButton>("EEF_Print")->click();
        QApplication::processEvents();
        EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.string()));
        const qeltest::PdfReadBack back = qeltest::readPdf(pdf);
        ASSERT_TRUE(back.opened);
        EXPECT_NE(back.find(name->text().toStdString()), nullptr) << wordsOf(back);
        expectFootsNumbered(back, "extra electricity");
        expectToldFailed(
            pdf, [&] { w->ctl<plat::CommandButton>("EEF_Print")->click(); }, popt().Language().Strings(7637));
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(ProgramPrintButtons, TheNotesPrintTheTextTheWindowShows) {
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        const fs::path pdf = documents(named(language, "qel-notes.pdf", "qel-anteckningar.pdf"));
        fs::remove(pdf);
        trigger("MNUNotes");
        Notes *w = toolsWindows().notes().data();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        // Plain or formatted, the window shows the same words.
        const QString text = QStringLiteral("Ventilationen ses över i vår");
        w->TextBlock()->setPlainText(text);
        w->TextBox()->setPlainText(text);
        QAction *print = w->findChild<QAction *>(QStringLiteral("MNUPrint"));
        ASSERT_NE(print, nullptr);
        print->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.string()));
        const qeltest::PdfReadBack back = qeltest::readPdf(pdf);
        ASSERT_TRUE(back.opened);
        EXPECT_NE(wordsOf(back).find(text.toStdString()), std::string::npos) << wordsOf(back);
        w->close();
        QApplication::processEvents();
    }
}

// The heat-supply system dialog's page of supply-temperature curves: its radiator curve's lowest outdoor
// temperature and supply temperature, as the dialog's curve panel shows them.
TEST_F(ProgramPrintButtons, TheSystemPagePrintsTheCurvesTheSystemDialogShows) {
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        const fs::path pdf = documents(named(language, "qel-system-curves.pdf", "qel-systemprint.pdf"));
        fs::remove(pdf);
        trigger("systems");
        heat::SystemDialog *d = heatSupplyWindows().systemDialog().data();
        ASSERT_NE(d, nullptr);
        const auto button = [&](QWidget &w, const char *name) {
            auto *b = w.findChild<QPushButton *>(QString::fromLatin1(name));
            EXPECT_NE(b, nullptr) << name;
            return b;
        };
        const auto number = [](QString t) { return t.replace(',', '.').trimmed().toDouble(); };
        QPushButton *curve = button(*d, "Framledninsopt_0");
        ASSERT_NE(curve, nullptr);
        curve->click();
        auto *outdoor = d->findChild<QLineEdit *>(QStringLiteral("OutDTemp_0"));
        auto *supply = d->findChild<QLineEdit *>(QStringLiteral("FramTemp_0"));
        ASSERT_TRUE(outdoor && supply);
        const double lowest = number(outdoor->text()), hottest = number(supply->text());
        EXPECT_GT(hottest, lowest);
        button(*d, "FramledningCancel")->click();
        button(*d, "PrintBuild")->click();
        QApplication::processEvents();
        heat::SystemPrint *page = heatSupplyWindows().systemPrint().data();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
        button(*page, "PrintPage")->click();
        QApplication::processEvents();
        EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.string()));
        const qeltest::PdfReadBack back = qeltest::readPdf(pdf);
        ASSERT_TRUE(back.opened);
        // The first "Min utetemp" row is the radiator block's: outdoor and supply temperature in °C.
        const qeltest::PdfWord *row = back.find("Min");
        ASSERT_NE(row, nullptr) << wordsOf(back);
        std::vector<double> figures;
        for (const qeltest::PdfWord &w : back.words)
            if (w.page == row->page && std::abs(w.top - row->top) < 0.1 && w.left > row->left + 1) {
                bool ok = false;
                const double v = QString::fromStdString(w.text).replace(',', '.').toDouble(&ok);
                if (ok)
                    figures.push_back(v);
            }
        ASSERT_GE(figures.size(), 2u) << wordsOf(back);
        EXPECT_DOUBLE_EQ(figures[0], lowest);
        EXPECT_DOUBLE_EQ(figures[1], hottest);
        expectToldFailed(
            pdf, [&] { button(*page, "PrintPage")->click(); }, popt().Language().Strings(8105));
        page->close();
        d->close();
        QApplication::processEvents();
    }
}

// The results window's chart print, reached as the user reaches it: the presentation options' Copy shows
// the graph copy panel, whose Print prints the chart chosen there under that chart's name.
TEST_F(ProgramPrintButtons, TheResultsChartPrintsTheChartChosenInTheCopyPanel) {
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        ResultsWindow &results = programResultsWindow();
        trigger("MNUScreenOptions");
        OptionRes *options = resultsWindows().optionRes().form();
        ASSERT_NE(options, nullptr);
        ASSERT_TRUE(options->CopyP()->isEnabled());
        EXPECT_EQ(options->CopyP()->toolTip().toStdString(),
                  QString::fromStdString(popt().Language().Strings(48)).remove('&').toStdString());
        qeltest::saveShot(*options, language);
        options->CopyP()->click();
        QApplication::processEvents();
        QWidget *panel = results.ctl("CopyPanel")->asWidget();
        ASSERT_TRUE(panel->isVisible());
        options->StaplesProbCancel()->click();
        QApplication::processEvents();
        struct Case {
            int selection;
            int heading; // the chart's name
        };
        for (const Case c : {Case{0, 7084}, Case{1, 7083}}) {
            // Named in the language of the moment.
            const fs::path pdf = documents(popt().Language().Strings(9476).c_str());
            EXPECT_EQ(pdf.filename().string(),
                      std::string(language).starts_with("Svenska") ? "qel-diagram.pdf" : "qel-chart.pdf");
            fs::remove(pdf);
            results.ctl<plat::OptionButton>("Selection", c.selection)->click();
            results.ctl<plat::CommandButton>("printmu2")->click();
            QApplication::processEvents();
            EXPECT_TRUE(panel->isVisible()) << "Print leaves the panel open";
            EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.string())) << c.selection;
            const qeltest::PdfReadBack back = qeltest::readPdf(pdf);
            ASSERT_TRUE(back.opened);
            // In the program's page frame under the chart's name, not the other's, numbered as its page.
            const std::string words = wordsOf(back);
            const std::string other = popt().Language().Strings(c.heading == 7083 ? 7084 : 7083);
            EXPECT_NE(words.find(popt().Language().Strings(static_cast<std::int16_t>(c.heading))),
                      std::string::npos)
                << c.selection << ": " << words;
            EXPECT_EQ(words.find(other), std::string::npos) << c.selection << ": " << words;
            EXPECT_NE(back.find("QEL"), nullptr) << "the frame's product box";
            EXPECT_EQ(back.pages, 1);
            expectFootsNumbered(back, "chart");
        }
        results.ctl<plat::CommandButton>("CopyPanelCancel")->click();
        EXPECT_FALSE(panel->isVisible());
    }
}

// A project changed, saved through File > Save and opened again through File > Open: the frames of the
// economy printout and of both compliance printouts carry its change stamp, never the text of a project
// never saved, in either language.
TEST_F(ProgramPrintButtons, ASavedAndReopenedProjectsPrintoutsCarryItsStamp) {
    const fs::path file = root.path() / "saved.qel";
    project().Qe_Totalyta += 10; // an edit, stamped as every window stamps its OK
    StampDateTime();
    const double stamp = project().Pv_ChangeTime;
    ASSERT_NE(stamp, kNewProjectChangeTime);
    fileDialogHook() = [&](const FileDialogRequest &) { return file.string(); };
    trigger("MNUFile_save");
    ASSERT_TRUE(fs::exists(file));
    // A new project in between: the stamp printed is the one the file brings back.
    NewProject(0);
    ASSERT_EQ(project().Pv_ChangeTime, kNewProjectChangeTime);
    trigger("MNUFile_load");
    fileDialogHook() = nullptr;
    ASSERT_EQ(project().Ps_AktuelProjectFile, file.string());
    ASSERT_EQ(project().Pv_ChangeTime, stamp);

    const auto framed = [&](const QString &pdf, const std::string &what) {
        EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.toStdString())) << what;
        const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
        EXPECT_TRUE(back.opened) << what;
        const std::string words = wordsOf(back);
        EXPECT_EQ(words.find(popt().Language().Strings(2470)), std::string::npos) << what << ": " << words;
        EXPECT_NE(words.find(vb::CStr(stamp)), std::string::npos) << what << ": " << words;
        expectFootsNumbered(back, what);
    };
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        // The standard header boxes, among them "Print date", which shows the change stamp.
        popt().ResetBlanket();
        ASSERT_EQ(popt().BlanketHeader(1), popt().Language().Strings(2471));
        QString economy;
        qeltest::whenShown<Ekonomi>("Ekonomi", [&](Ekonomi &w) { economy = w.Skrivut_Click(); });
        showEkonomi(programEkonomiContext());
        ASSERT_FALSE(economy.isEmpty());
        framed(economy, "economy");
        showBBRText12(programComplianceContext());
        BBRText12 *compliance = complianceWindows().bbrText12().form();
        ASSERT_NE(compliance, nullptr);
        framed(compliance->CmdPrint_Click(), "compliance table");
        framed(compliance->Print_Click(), "compliance page");
        complianceWindows().bbrText12().unload();
    }
}

// The compliance window's OK stamps the project only when it changes what the project stores: an OK
// without a change leaves a new office new, in the results window's state line and on the printout's
// frame; an OK that chooses another edition stamps it, and the state line shows the stamp at once, before
// any run.
TEST_F(ProgramPrintButtons, TheComplianceOkStampsTheProjectOnlyWhenItChangesIt) {
    const auto stateLine = [] {
        return programResultsWindow().ctl<plat::Label>("Text2", 0)->Caption().toStdString();
    };
    const auto printed = [this] {
        showBBRText12(programComplianceContext());
        BBRText12 *w = complianceWindows().bbrText12().form();
        EXPECT_NE(w, nullptr);
        const std::string words = w ? wordsOf(qeltest::readPdf(w->Print_Click().toStdString())) : "";
        complianceWindows().bbrText12().unload();
        QApplication::processEvents();
        return words;
    };
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        popt().ResetBlanket(); // "Print date" among the header boxes: the change stamp
        NewProject(1);
        ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
        QApplication::processEvents();
        ASSERT_EQ(project().Pv_ChangeTime, kNewProjectChangeTime);
        const std::string newState = stateLine();
        const std::string newText = popt().Language().Strings(2470);

        showBBRText12(programComplianceContext());
        complianceWindows().bbrText12().form()->ok_Click();
        QApplication::processEvents();
        EXPECT_EQ(project().Pv_ChangeTime, kNewProjectChangeTime) << "an OK without a change";
        EXPECT_EQ(stateLine(), newState);
        EXPECT_NE(printed().find(newText), std::string::npos);

        showBBRText12(programComplianceContext());
        BBRText12 *w = complianceWindows().bbrText12().form();
        ASSERT_NE(w, nullptr);
        const int other = w->edition() == compliance::Bbr19 ? compliance::Bbr20 : compliance::Bbr19;
        w->ctl<plat::ComboBox>("Site")->setCurrentIndex(other);
        emit w->ctl<plat::ComboBox>("Site")->activated(other);
        w->ok_Click();
        QApplication::processEvents();
        const double stamp = project().Pv_ChangeTime;
        EXPECT_NE(stamp, kNewProjectChangeTime) << "another edition is a change";
        EXPECT_EQ(stateLine(), vb::CStr(stamp)) << "at once";
        const std::string words = printed();
        EXPECT_EQ(words.find(newText), std::string::npos) << words;
        EXPECT_NE(words.find(vb::CStr(stamp)), std::string::npos) << words;
        markOpenProjectSaved(); // the end asks nothing
    }
}

// The solar radiation window's print from the main menu: the orientations ticked in its print panel, the
// first page named as its orientation list names them.
TEST_F(ProgramPrintButtons, TheSolarGraphPrintsTheOrientationsItLists) {
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        const fs::path pdf = documents(named(language, "qel-solar-radiation.pdf", "qel-solinstralning.pdf"));
        fs::remove(pdf);
        trigger("MNU_FlowSun");
        SolarGraph *w = resultsWindows().solarGraph().data();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        w->ctl<plat::CommandButton>("Print")->click();
        w->PrintVal(0)->click();
        w->PrintVal(2)->click();
        ASSERT_TRUE(w->PrintDo()->isEnabled());
        w->PrintDo()->click();
        QApplication::processEvents();
        EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.string()));
        const qeltest::PdfReadBack back = qeltest::readPdf(pdf);
        ASSERT_TRUE(back.opened);
        for (int orientation = 0; orientation < 5; ++orientation) {
            const std::string name = w->Vstr()->itemText(orientation).toStdString();
            EXPECT_NE(back.find(name, 1), nullptr) << name;
        }
        // A page an orientation ticked, each numbered as the paper counts them.
        const std::string pageBox = popt().Language().Strings(2472);
        EXPECT_EQ(back.pages, 2);
        EXPECT_TRUE(qeltest::numberedAsThePaper(back, pageBox.substr(0, pageBox.find(' '))));
        // Pages that cannot be written are told as a failed printout.
        fs::remove(pdf);
        fs::create_directories(pdf);
        w->ctl<plat::CommandButton>("Print")->click();
        w->PrintDo()->click();
        QApplication::processEvents();
        fs::remove(pdf);
        ASSERT_FALSE(prompt.asked().empty());
        EXPECT_EQ(prompt.asked().back().text.rfind(popt().Language().Strings(8105), 0), 0u)
            << prompt.asked().back().text;
        w->close();
        QApplication::processEvents();
    }
}

// Each window's print, reached through the main menu, is named in the language of the moment: opened in
// English and printed, the English name; printed again after a switch to Swedish with the window still open,
// the Swedish name; and after the switch back, the English one again.
TEST_F(ProgramPrintButtons, EachWindowsPrintIsNamedInTheLanguageOfTheMoment) {
    ASSERT_TRUE(qeltest::useShippedLanguage("English.cod"));
    ProgramPrintPages pages;
    std::unique_ptr<printview> selection;
    struct Case {
        const char *what;
        const char *english, *swedish;
        std::function<void()> open;     // as the user opens the window
        std::function<QString()> print; // its own print command: the file written
        std::function<void()> close;
    };
    const auto compliance = [] { return complianceWindows().bbrText12().form(); };
    const auto unloadCompliance = [] { complianceWindows().bbrText12().unload(); };
    const Case cases[] = {
        {"compliance table", "qel-specific-energy.pdf", "qel-specifik-energi.pdf",
         [&] { trigger("MNUSpecEnergy"); }, [&] { return compliance()->CmdPrint_Click(); }, unloadCompliance},
        {"compliance picture", "qel-specific-energy-picture.pdf", "qel-specifik-energi-bild.pdf",
         [&] { trigger("MNUSpecEnergy"); }, [&] { return compliance()->Print_Click(); }, unloadCompliance},
        {"life-cycle cost", "qel-life-cycle-cost.pdf", "qel-livscykelkostnad.pdf",
         [&] { trigger("MNUMMcalc"); },
         [] { return economyWindows().multiCalcyl().form()->MNUFilePrint_Click(); },
         [] { economyWindows().multiCalcyl().unload(); }},
        {"drawing", "qel-drawing.pdf", "qel-ritning.pdf",
         [&] {
             // A project that takes its building from a drawing, as one read from its file does.
             project().BuildingInputGraphic = 1;
             trigger("MNUBuilding_kon");
         },
         [] { return drawingWindows().graphMenu().form()->PrintGraph_Click(); },
         [] { drawingWindows().graphMenu().unload(); }},
        {"energy balance", "qel-energy-balance.pdf", "qel-energibalans.pdf",
         [&] { trigger("MNUEnergyBalance"); },
         [] { return resultsWindows().energyBalanceForm().form()->Print_Click(); },
         [] { resultsWindows().energyBalanceForm().unload(); }},
        {"energy balance by month", "qel-energy-balance-month.pdf", "qel-energibalans-manad.pdf",
         [&] { trigger("MNUEnergyBalanceMonth"); },
         [] { return resultsWindows().energyBalanceMonthForm().form()->Print_Click(); },
         [] { resultsWindows().energyBalanceMonthForm().unload(); }},
        {"energy distribution page", "qel-energy-distribution-page.pdf", "qel-energifordelning-sida.pdf",
         [&] { trigger("MNUEnergyDistribution"); },
         [] { return resultsWindows().energyDistributionForm().form()->Printme_Click(); },
         [] { resultsWindows().energyDistributionForm().unload(); }},
        {"printout", "qel-printout.pdf", "qel-print.pdf",
         [&] {
             // The print selection as the File menu opens it, one section chosen.
             PrintviewContext c = programPrintviewContext(pages, [](const QStringList &) {});
             c.pdfOnly = true;
             selection = std::make_unique<printview>(std::move(c));
             selection->Qption(kBoxConstruction)->setValue(1);
             if (plat::CheckBox *autoBox = selection->AutoPrint(kBoxConstruction))
                 autoBox->setValue(0);
         },
         [&] {
             selection->Ok_button_Click();
             return selection->printedFiles().isEmpty() ? QString() : selection->printedFiles().front();
         },
         [&] { selection.reset(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(qeltest::useShippedLanguage("English.cod"));
        c.open();
        ASSERT_FALSE(HasFatalFailure());
        for (const auto &[language, name] :
             {std::pair{"English.cod", c.english}, std::pair{"Svenska.cod", c.swedish},
              std::pair{"English.cod", c.english}}) {
            SCOPED_TRACE(language);
            ASSERT_TRUE(qeltest::useShippedLanguage(language));
            const fs::path pdf = documents(name);
            fs::remove(pdf);
            const QString written = c.print();
            QApplication::processEvents();
            ASSERT_FALSE(written.isEmpty()) << (prompt.asked().empty() ? "" : prompt.asked().back().text);
            EXPECT_EQ(fs::path(written.toStdString()).filename().string(), name);
            EXPECT_EQ(fs::path(written.toStdString()).parent_path(), pdf.parent_path());
            EXPECT_EQ(qeltest::readAll(pdf.string()).substr(0, 4), "%PDF");
            fs::remove(pdf);
        }
        c.close();
        QApplication::processEvents();
    }
}

// The total analysis from the main menu: its report, printed from its File menu, describes the measures
// it lists; its result window's print tells where its page went.
TEST_F(ProgramPrintButtons, TheTotalAnalysisPrintsItsReportAndItsResult) {
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        const fs::path report = documents(named(language, "qel-total-concept.pdf", "qel-totalkoncept.pdf"));
        const fs::path result =
            documents(named(language, "qel-measures-analysis.pdf", "qel-totalanalys.pdf"));
        fs::remove(report);
        fs::remove(result);
        trigger("MNU_Total");
        TotalAnalys *w = batchWindows().totalAnalys().data();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QAction *print = nullptr;
        for (QAction *a : w->findChildren<QAction *>())
            if (a->text() == QStringLiteral("Skriv ut rapport"))
                print = a;
        ASSERT_NE(print, nullptr);
        print->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(qeltest::toldWhere(prompt, report.string()));
        const qeltest::PdfReadBack back = qeltest::readPdf(report);
        ASSERT_TRUE(back.opened);
        // The measures' pages and the diagrams' own pages, each "sida p (n)" of the report's n.
        EXPECT_GE(back.pages, 2);
        for (int p = 1; p <= back.pages; ++p) {
            const qeltest::PrintedPageNumber n = qeltest::printedPageNumber(back, p, "-");
            EXPECT_EQ(n.foot, p) << "page " << p;
            EXPECT_EQ(n.footTotal, back.pages) << "page " << p;
        }
        if (w->My_TotalAnalysVärde.AntalÅtgärder > 0) {
            const std::string name = w->My_TotalAnalysVärde.ÅtgärdAt(1).Namn;
            EXPECT_EQ(w->measureRows().at(0).toStdString().rfind("1 - " + name, 0), 0u);
            EXPECT_NE(wordsOf(back).find(name), std::string::npos) << name << " | " << wordsOf(back);
        }

        w->ctl<plat::CommandButton>("ShowResult")->click();
        QApplication::processEvents();
        TotalAnalysResultat *shown = w->resultWindow();
        ASSERT_NE(shown, nullptr);
        shown->ctl<plat::CommandButton>("Print")->click();
        QApplication::processEvents();
        EXPECT_TRUE(qeltest::toldWhere(prompt, result.string()));
        EXPECT_TRUE(qeltest::readPdf(result).opened);
        // A page that cannot be written is told as a failed printout, in the session's language.
        const std::string failed = popt().Language().Strings(8105);
        expectToldFailed(
            result, [&] { shown->ctl<plat::CommandButton>("Print")->click(); }, failed);
        expectToldFailed(
            report, [&] { print->trigger(); }, failed);
        shown->close();
        w->close();
        QApplication::processEvents();
    }
}

} // namespace
