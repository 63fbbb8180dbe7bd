// The report generator opened from the main window: its start panel lists the reports folder, a chosen
// definition is generated into a word-processor document with the values of the open project and of a
// compare file, and a chart picture.
#include "reports/forms/report_generate.h"

#include "platform/qt/chart_control.h"
#include "platform/qt/report_chart_drawing.h"
#include "reports/forms/graph_option.h"
#include "reports/forms/reports_windows_state.h"
#include "reports/report_generation.h"

#include "common/file_helpers.h"
#include "common/forms/file_dialog.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "platform/cp1252.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "reports/chart_legends.h"
#include "reports/report_chart.h"
#include "reports/report_window_lists.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "support/figures.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_report_generate.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include <csignal>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using namespace qel;
using Parts = std::map<std::string, std::string>;

const char *const kW = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                       "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
                       "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"";

void writeZip(const fs::path &file, const std::vector<std::pair<std::string, std::string>> &parts) {
    int error = 0;
    zip_t *z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto &[name, bytes] : parts) {
        zip_source_t *s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(z), 0);
}

Parts readZip(const fs::path &file) {
    Parts parts;
    int error = 0;
    zip_t *z = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!z)
        return parts;
    for (zip_int64_t k = 0; k < zip_get_num_entries(z, 0); ++k) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(k), 0, &st);
        std::string bytes(static_cast<size_t>(st.size), '\0');
        zip_file_t *f = zip_fopen_index(z, static_cast<zip_uint64_t>(k), 0);
        zip_fread(f, bytes.data(), bytes.size());
        zip_fclose(f);
        parts[st.name] = bytes;
    }
    zip_close(z);
    return parts;
}

std::string paragraph(const std::string &text) {
    return "<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>";
}

// A chart placeholder: a shape whose description names the diagram.
std::string chartParagraph(const std::string &mallName) {
    return "<w:p><w:r><w:t xml:space=\"preserve\">Chart: </w:t></w:r><w:r><w:drawing><wp:anchor distT=\"0\" "
           "distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" relativeHeight=\"1\" behindDoc=\"0\" "
           "locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" y=\"0\"/><wp:positionH "
           "relativeFrom=\"column\"><wp:posOffset>0</wp:posOffset></wp:positionH><wp:positionV "
           "relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV><wp:extent cx=\"914400\" "
           "cy=\"914400\"/><wp:wrapNone/><wp:docPr id=\"7\" name=\"Shape 1\" descr=\"IDNAME:" +
           mallName +
           "\"/><a:graphic><a:graphicData uri=\"http://schemas.microsoft.com/office/word/2010/"
           "wordprocessingShape\"/></a:graphic></wp:anchor></w:drawing></w:r></w:p>";
}

void writeTemplate(const fs::path &file, const std::string &body) {
    writeZip(
        file,
        {{"[Content_Types].xml",
          "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Types "
          "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default "
          "Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/><Override "
          "PartName=\"/word/document.xml\" ContentType=\"application/"
          "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
         {"_rels/.rels",
          "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Relationships "
          "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
          "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
          "officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
         {"word/document.xml", std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                           "<w:document ") +
                                   kW + "><w:body>" + body + "<w:sectPr/></w:body></w:document>"}});
}

// The paragraphs' texts of a part.
std::vector<std::string> texts(const std::string &xml) {
    pugi::xml_document doc;
    doc.load_string(xml.c_str());
    std::vector<std::string> out;
    for (const pugi::xpath_node &p : doc.select_nodes("//w:p")) {
        std::string text;
        for (const pugi::xpath_node &t : p.node().select_nodes(".//w:t"))
            text += t.node().text().get();
        out.push_back(text);
    }
    return out;
}

// A report-diagram file of a chart with its defaults.
void writeDiagramFile(const fs::path &file) {
    reports::Graph chart;
    reports::Legends legends;
    std::vector<std::string> lines;
    chart.Save(lines);
    legends.Save(lines);
    std::string bytes;
    for (const std::string &l : lines)
        bytes += plat::utf8ToCp1252(l) + "\r\n";
    std::ofstream(file, std::ios::binary) << bytes;
}

// The open project's yearly heat for the building in kWh, with one decimal, as the report writes it.
std::string openProjectHeat() {
    const FysikalClass &h = programResultStore()->Resultat().TotalHeat();
    const float total = (h.Ene(1) + h.Ene(2)) * project().Qe_Totalyta / 1000.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f kWh/Year", total);
    return text;
}

class ReportGenerateWindow : public qeltest::CalculatedProgram {
protected:
    void SetUp() override {
        qeltest::CalculatedProgram::SetUp();
        if (HasFatalFailure())
            return;
        reports = root / "reports";
        fs::create_directories(reports);
        popt().GetAdress().Reports().Dir = reports.string();
        reportsWindows().reportGenerate().state.optionalOpenDocument = [this](const std::string &p) {
            opened.push_back(p);
        };
    }
    // A definition of one variable, the open project's total heat, and one diagram of it.
    void writeDefinition(const std::string &name, const std::vector<std::string> &compareFiles) {
        reports::ReportDefinition d;
        d.templateFile = (reports / "Report.docx").string();
        d.variables = {{"QEL_heat", 1004, "Total Heat", "311111", ""}};
        reports::ReportDiagram g = reports::newDiagram();
        g.mallName = "Chart1";
        g.file = "Heat.QELReportDiagram";
        d.diagrams = {g};
        d.refFiles = compareFiles;
        d.saveArea = (root / "out").string();
        d.reportName = "Energy report.doc";
        d.saveReport = 1;
        const qel::UnattendedServices quiet;
        ASSERT_EQ(reports::writeDefinitionFile((reports / (name + ".QELReport")).string(), d, quiet.services),
                  "");
        writeTemplate(reports / "Report.docx", paragraph("Heat of the project: QEL_heat") +
                                                   paragraph("Heat of the compare file: QEL_heat[1]") +
                                                   chartParagraph("Chart1"));
        writeDiagramFile(reports / "Heat.QELReportDiagram");
    }

    // The generator shown with the definition of writeDefinition chosen and its editor open.
    ReportGenerate &openEditor() {
        writeDefinition("Energy", {});
        ReportGenerate &w = showReportGenerate(programReportGenerateHost());
        QApplication::processEvents();
        w.selectDefinition(0);
        w.Edit()->click();
        return w;
    }

    fs::path reports;
    std::vector<std::string> opened;
};

TEST_F(ReportGenerateWindow, TheMainWindowOffersItOnlyWhileTheDebugFlagIsSet) {
    mainModule().DebugFlag = 0;
    {
        Grunden main;
        main.show();
        QApplication::processEvents();
        ASSERT_NE(main.menuAction("MNUReportGenerator"), nullptr);
        EXPECT_FALSE(main.menuAction("MNUReportGenerator")->isVisible());
    }
    mainModule().DebugFlag = -1;
    Grunden main;
    main.show();
    QApplication::processEvents();
    EXPECT_TRUE(main.menuAction("MNUReportGenerator")->isVisible());
}

TEST_F(ReportGenerateWindow, AReportIsGeneratedFromTheMainWindowWithACompareFile) {
    fs::create_directories(root / "out");
    const std::string compare = (root / "compare.qel").string();
    // The open project as the program saves it.
    std::ofstream(compare, std::ios::binary) << ProjectFileBytes(openDocument().parts(), compare);
    writeDefinition("Energy", {compare});
    const std::string heat = openProjectHeat();

    mainModule().DebugFlag = -1;
    Grunden main;
    main.show();
    QApplication::processEvents();
    QAction *entry = main.menuAction("MNUReportGenerator");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isVisible());
    entry->trigger();
    ReportGenerate *w = reportsWindows().reportGenerate().form();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Generate a report");
    ASSERT_EQ(w->InstrucFileList()->count(), 1);
    EXPECT_EQ(w->InstrucFileList()->item(0)->text(), "Energy");
    EXPECT_EQ(w->SelectHelp()->text(), "Select the report you want to generate");
    EXPECT_TRUE(w->Arrow()->isVisible());

    w->selectDefinition(0);
    EXPECT_EQ(w->state().MyReportFile, "Energy");
    EXPECT_TRUE(w->GenerateW()->isEnabled());
    EXPECT_EQ(w->RefFile(0)->text().toStdString(), compare);
    // Choosing it stores the open project's values in column 0.
    EXPECT_EQ(w->state().stored.variables.text(1, 0), heat);
    // The compare file's path is as long as the machine's temporary folder makes it: its label shows the
    // path's start, as it does for a user's long path. Every caption fits.
    for (const std::string &cut : qeltest::captionsCut(*w))
        EXPECT_EQ(cut.rfind("RefFile_0 ", 0), 0u) << cut;
    EXPECT_EQ(qeltest::textNumbersShown(*w), std::vector<std::string>{});

    w->GenerateW()->click();
    const reports::GenerationResult &g = w->lastGeneration();
    ASSERT_TRUE(g.documentWritten);
    EXPECT_EQ(g.document, root / "out" / "Energy report.docx");
    EXPECT_EQ(opened, (std::vector<std::string>{g.document.string()}));
    EXPECT_EQ(g.received.compareFileCount, 1);
    EXPECT_TRUE(g.received.failedColumns.empty());

    // The document as it lies on disk.
    const Parts parts = readZip(g.document);
    ASSERT_TRUE(parts.count("word/document.xml"));
    const std::vector<std::string> body = texts(parts.at("word/document.xml"));
    // The compare file is the open project saved: the same heat.
    EXPECT_EQ(body, (std::vector<std::string>{"Heat of the project: " + heat,
                                              "Heat of the compare file: " + heat, "Chart: "}));
    EXPECT_NE(parts.at("word/document.xml").find("<pic:pic"), std::string::npos);
    int pictures = 0;
    for (const auto &[name, bytes] : parts)
        if (name.rfind("word/media/", 0) == 0 && bytes.compare(1, 3, "PNG") == 0)
            ++pictures;
    EXPECT_EQ(pictures, 1);

    // The document's outline, kept for looking at.
    if (qeltest::keptFolder().empty())
        return;
    std::ofstream dump(qeltest::keptFolder() / "ReportGenerate_document.txt");
    dump << g.document.string() << "\n";
    for (const std::string &line : body)
        dump << line << "\n";
    for (const auto &[name, bytes] : parts)
        dump << name << " " << bytes.size() << " bytes\n";
}

// Without "Save the report under this name" the report goes where the user keeps documents, never into
// the run's work folder, and the program's desktop opens it (which names it when nothing shows it).
TEST_F(ReportGenerateWindow, AReportWithoutANameGoesToTheDocumentsFolderAndToTheDesktop) {
    writeDefinition("Energy", {});
    reportsWindows().reportGenerate().state.optionalOpenDocument = {};
    std::vector<std::string> desktop;
    openDocumentHook() = [&desktop](const std::string &p) { desktop.push_back(p); };
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    w.SaveReport()->setChecked(false);
    w.GenerateW()->click();
    openDocumentHook() = {};
    const reports::GenerationResult &g = w.lastGeneration();
    ASSERT_TRUE(g.documentWritten);
    const fs::path documents =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    EXPECT_EQ(g.document, documents / "Report.docx");
    EXPECT_TRUE(fs::exists(g.document));
    EXPECT_NE(g.document.parent_path(), fs::path(settingsGlobals().TempDir));
    EXPECT_EQ(desktop, (std::vector<std::string>{g.document.string()}));
}

// The report goes only into its folder, under a plain file name, and replaces a file only when asked to.
TEST_F(ReportGenerateWindow, TheReportIsSavedOnlyUnderAPlainNameAndReplacesAFileOnlyWhenTheUserSaysSo) {
    fs::create_directories(root / "out");
    qeltest::writeAll(root / "victim.txt", "kept");
    writeDefinition("Energy", {});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    // A name the file system cannot hold is refused before the report is made, not at its rename.
    for (const std::string &name :
         {std::string("../victim.txt"), std::string("../victim.txt.docx"), std::string("sub/x.docx"),
          std::string("tab\there"), std::string(300, 'r')}) {
        SCOPED_TRACE(name);
        w.ReportName()->setText(QString::fromStdString(name));
        const std::size_t before = prompt.asked().size();
        w.GenerateW()->click();
        ASSERT_EQ(prompt.asked().size(), before + 1);
        EXPECT_NE(prompt.asked().back().text.find("not a plain file name"), std::string::npos);
        EXPECT_TRUE(opened.empty());
    }
    EXPECT_EQ(qeltest::readAll(root / "victim.txt"), "kept");
    EXPECT_FALSE(fs::exists(root / "victim.txt.docx"));

    // An existing report: No keeps it, Yes replaces it.
    w.ReportName()->setText("Energy report.doc");
    const fs::path report = root / "out" / "Energy report.docx";
    qeltest::writeAll(report, "old");
    prompt.answer(MsgResult::No);
    w.GenerateW()->click();
    EXPECT_NE(prompt.asked().back().text.find(report.string()), std::string::npos);
    EXPECT_EQ(qeltest::readAll(report), "old");
    EXPECT_TRUE(opened.empty());
    prompt.answer(MsgResult::Yes);
    w.GenerateW()->click();
    EXPECT_TRUE(w.lastGeneration().documentWritten);
    EXPECT_NE(qeltest::readAll(report), "old");
    EXPECT_EQ(opened, (std::vector<std::string>{report.string()}));
}

// A definition whose write fails on the way is told whole in the session's language, naming the file and
// what stands in the way; the old file stays.
TEST_F(ReportGenerateWindow, ADefinitionSaveThatFailsIsToldInTheSessionsLanguage) {
    writeDefinition("Energy", {});
    ASSERT_TRUE(qeltest::useShippedLanguage("Svenska.cod"));
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    const fs::path file = reports / "Energy.QELReport";
    const std::string before = qeltest::readAll(file);
    // A file-size limit fails the write half-way, as a full disk does, even for root.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = w.saveDefinition();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(prompt.asked().back().text,
              "Kan inte spara rapportdefinitionen " + file.string() +
                  ": den kunde inte skrivas; disken kan vara full, eller mappen får inte skrivas.");
    EXPECT_EQ(qeltest::readAll(file), before);
}

// A definition whose file may not be replaced is offered another name, as the project save offers one.
TEST_F(ReportGenerateWindow, ADefinitionOverAWriteProtectedFileIsOfferedAnotherName) {
    writeDefinition("Energy", {});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    const fs::path file = reports / "Energy.QELReport";
    const std::string before = qeltest::readAll(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    popt().Language().setStrings(7621, "CANNOT STORE: ");
    popt().Language().setStrings(7622, "ANOTHER NAME?");
    prompt.answer(MsgResult::No);
    EXPECT_FALSE(w.saveDefinition());
    EXPECT_EQ(prompt.asked().back().text, "CANNOT STORE: " + file.string() + "\rANOTHER NAME?");
    EXPECT_EQ(qeltest::readAll(file), before);
    const fs::path other = reports / "Energy 2.QELReport";
    fileDialogHook() = [&](const FileDialogRequest &r) {
        EXPECT_TRUE(r.save);
        return other.string();
    };
    prompt.answer(MsgResult::Yes);
    EXPECT_TRUE(w.saveDefinition());
    fileDialogHook() = {};
    EXPECT_EQ(qeltest::readAll(file), before);
    EXPECT_TRUE(fs::exists(other));
}

TEST_F(ReportGenerateWindow, WithoutATemplateGenerateIsDisabledAndNewEmptiesTheDefinition) {
    writeDefinition("Energy", {"/nowhere/a.qel"});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    ASSERT_EQ(w.state().definition.variables.size(), 1u);
    EXPECT_EQ(w.VariableList()->count(), 1);
    EXPECT_EQ(w.DiagramList()->count(), 1);
    EXPECT_TRUE(w.MNUGenerate()->isEnabled());
    // A template that does not exist is as none.
    w.TempletFileName()->setText(QString::fromStdString((reports / "Missing.docx").string()));
    EXPECT_FALSE(w.GenerateW()->isEnabled());
    w.TempletFileName()->setText(QString::fromStdString((reports / "Report.docx").string()));
    EXPECT_TRUE(w.GenerateW()->isEnabled());
    w.TempletFileName()->clear();
    EXPECT_FALSE(w.GenerateW()->isEnabled());
    EXPECT_FALSE(w.MNUGenerate()->isEnabled());
    w.generate();
    EXPECT_FALSE(w.lastGeneration().documentWritten);
    EXPECT_TRUE(w.lastGeneration().received.lines.empty());

    // A compare file deleted with nothing chosen stays; chosen, it goes.
    ASSERT_EQ(w.CompareFileList()->count(), 1);
    w.CompareFileList()->setCurrentRow(-1);
    w.deleteCompareFile();
    EXPECT_EQ(w.state().definition.refFiles.size(), 1u);
    w.CompareFileList()->setCurrentRow(0);
    w.deleteCompareFile();
    EXPECT_TRUE(w.state().definition.refFiles.empty());
    EXPECT_EQ(w.CompareFileList()->count(), 0);
    w.state().definition.refFiles = {"/nowhere/a.qel"};

    w.InstrucFileNew()->click();
    EXPECT_EQ(w.state().MyReportFile, "NewFile");
    EXPECT_TRUE(w.state().definition.variables.empty());
    EXPECT_TRUE(w.state().definition.diagrams.empty());
    EXPECT_TRUE(w.state().definition.refFiles.empty());
    EXPECT_EQ(w.VariableList()->count(), 0);
    EXPECT_FALSE(w.InstrucFileMenu()->isVisible());
    EXPECT_FALSE(w.GenerateW()->isEnabled());
    EXPECT_EQ(w.ReportName()->text(), "QELOutfile.doc");
}

TEST_F(ReportGenerateWindow, AnEmptyReportsFolderShowsHowToStart) {
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    EXPECT_EQ(w.InstrucFileList()->count(), 0);
    EXPECT_FALSE(w.Arrow()->isVisible());
    EXPECT_EQ(w.SelectHelp()->text(), "Add a new report by pressing the new button above!");
    // Nothing chosen: nothing happens.
    w.selectDefinition(0);
    EXPECT_EQ(w.state().MyReportFile, "");
}

TEST_F(ReportGenerateWindow, TheSeparatorListHoldsTheDefinitionsSignAndRefusesOneThatStandsInAField) {
    writeDefinition("Energy", {});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    ASSERT_EQ(w.SSignList()->count(), 222);
    EXPECT_EQ(w.SSignList()->currentIndex(), 131);
    EXPECT_EQ(w.SSignList()->currentText(), "\xC2\xA4 (164)");
    w.selectDefinition(0);
    // "_" stands in the variable's name: told where, the sign taken, saving disabled.
    const std::size_t before = prompt.asked().size();
    w.SSignList()->setCurrentIndex('_' - 33);
    ASSERT_EQ(prompt.asked().size(), before + 1);
    EXPECT_EQ(prompt.asked().back().text, "This sign is found in a variablename please change!");
    EXPECT_EQ(prompt.asked().back().title, "Name of template name nr 1");
    EXPECT_EQ(w.state().definition.splitSign, "_");
    EXPECT_FALSE(w.MNUSaveRIF()->isEnabled());
    EXPECT_FALSE(w.saveDefinition());
    // A sign that stands nowhere is taken, and the saved file begins with it.
    w.SSignList()->setCurrentIndex(';' - 33);
    EXPECT_EQ(prompt.asked().size(), before + 1);
    EXPECT_EQ(w.state().definition.splitSign, ";");
    EXPECT_TRUE(w.MNUSaveRIF()->isEnabled());
    ASSERT_TRUE(w.saveDefinition());
    std::ifstream saved(reports / "Energy.QELReport", std::ios::binary);
    std::string first;
    std::getline(saved, first);
    EXPECT_EQ(first, ";\r");
}

TEST_F(ReportGenerateWindow, TheEquationEditorAddsDeletesInsertsAndChecksNames) {
    writeDefinition("Energy", {});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    const std::string heat = w.state().stored.variables.text(1, 0);
    ASSERT_FALSE(heat.empty());
    w.Edit()->click();
    w.openEquationEditor();
    EXPECT_TRUE(w.EquationView()->isVisible());
    EXPECT_TRUE(w.ADDEQUATION()->isVisible());
    EXPECT_FALSE(w.SelOper()->isVisible());

    // "Add an equation", then "Add": numbered from the count, the new one chosen.
    w.addEquation();
    EXPECT_FALSE(w.ADDEQUATION()->isVisible());
    EXPECT_EQ(w.CurrentEquation(), 1);
    EXPECT_EQ(w.SelText()->text(), "NewVar1");
    EXPECT_EQ(w.VaiableDef()->text(), "X");
    w.addEquation();
    EXPECT_EQ(w.CurrentEquation(), 2);
    EXPECT_EQ(w.SelOper()->currentText(), "NewVar2");
    w.addEquation();
    ASSERT_EQ(w.SelOper()->count(), 3);

    // Typed fields go into the chosen equation; the preview takes the open project's heat.
    w.SelOper()->setCurrentIndex(0);
    EXPECT_EQ(w.CurrentEquation(), 1);
    qeltest::typeInto(w.SelText(), "Double");
    w.SelText()->textEdited(w.SelText()->text());
    EXPECT_EQ(w.SelOper()->itemText(0), "Double");
    w.VaiableDef()->setText("QEL_heat*2");
    const double doubled = qeltest::parseDouble(heat) * 2;
    EXPECT_NEAR(qeltest::parseDouble(w.PrValue()->text().toStdString()), doubled, 0.051);

    // The insert list, while equation 2 is chosen, leaves equation 2 out.
    qeltest::saveShotAs(w, "ReportGenerate_EquationView_English");
    w.SelOper()->setCurrentIndex(1);
    w.showInsertList();
    ASSERT_TRUE(w.AddAParView()->isVisible());
    EXPECT_FALSE(w.AddAParOk()->isEnabled());
    std::vector<std::string> offered;
    for (int i = 0; i < w.AddAParList()->count(); ++i)
        offered.push_back(w.AddAParList()->item(i)->text().toStdString());
    EXPECT_EQ(offered, (std::vector<std::string>{"QEL_heat", "Double", "NewVar3"}));
    w.VaiableDef()->setText("1+");
    w.VaiableDef()->setCursorPosition(2);
    w.AddAParList()->setCurrentRow(1);
    w.insertChosenName();
    EXPECT_EQ(w.VaiableDef()->text(), "1+Double");
    EXPECT_EQ(QApplication::clipboard()->text(), "Double");
    EXPECT_FALSE(w.AddAParView()->isVisible());

    // Delete equation 2 of 3: asked, then the third moves into its place and is chosen.
    prompt.answer(MsgResult::Yes);
    w.deleteEquation();
    EXPECT_EQ(prompt.asked().back().text, "Do you whant to delete equation nr 2 (NewVar2)");
    EXPECT_EQ(prompt.asked().back().title, "Delete");
    ASSERT_EQ(w.state().definition.equations.size(), 2u);
    EXPECT_EQ(w.state().definition.equations[1].name, "NewVar3");
    EXPECT_EQ(w.CurrentEquation(), 2);
    EXPECT_EQ(w.SelText()->text(), "NewVar3");
    // "No" keeps it.
    prompt.answer(MsgResult::No);
    w.deleteEquation();
    EXPECT_EQ(w.state().definition.equations.size(), 2u);

    // Ok: a name that a variable has is refused, a blank one too, then a good one closes.
    qeltest::typeInto(w.SelText(), "QEL_heat");
    w.SelText()->textEdited(w.SelText()->text());
    EXPECT_FALSE(w.closeEquationEditor());
    EXPECT_EQ(prompt.asked().back().text,
              "you have to change the name of parameter nr 2 (QEL_heat) it is used.");
    EXPECT_TRUE(w.EquationView()->isVisible());
    qeltest::typeInto(w.SelText(), " ");
    w.SelText()->textEdited(w.SelText()->text());
    EXPECT_FALSE(w.closeEquationEditor());
    EXPECT_EQ(prompt.asked().back().text,
              "you have to change the name of parameter nr 2 ( ) it is to short.");
    qeltest::typeInto(w.SelText(), "Third");
    w.SelText()->textEdited(w.SelText()->text());
    EXPECT_TRUE(w.closeEquationEditor());
    EXPECT_FALSE(w.EquationView()->isVisible());
    // The variable list shows the variable, then the equations.
    ASSERT_EQ(w.VariableList()->count(), 3);
    EXPECT_EQ(w.VariableList()->item(2)->text(), "Third");
}

// The number a text of the report starts with, either decimal sign.
double leadingNumber(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return qeltest::parseDouble(text.substr(0, text.find(' ')));
}

// On a new definition, the preview of an equation over variables added since the window loaded takes the
// open project's values: radiator heat plus twice the total heat, each as its variable shows it.
TEST_F(ReportGenerateWindow, ThePreviewOfANewDefinitionTakesTheOpenProjectsValues) {
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.InstrucFileNew()->click();
    ASSERT_TRUE(w.state().definition.variables.empty());
    const auto add = [&](int row, const char *name) {
        w.addVariable();
        w.VariableTypeList()->setCurrentRow(1); // "Results"
        w.VariableListIn()->setCurrentRow(row);
        w.SetFromStaus("311111");
        qeltest::typeInto(w.MyVariableName(), name);
        ASSERT_TRUE(w.variableOk()) << name;
    };
    add(0, "RadE");
    add(3, "Tot");
    ASSERT_EQ(w.state().definition.variables.size(), 2u);
    // The values the variables show, each near the run's own figure.
    const double rad = leadingNumber(w.state().stored.variables.text(1, 0));
    const double total = leadingNumber(w.state().stored.variables.text(2, 0));
    ResultatClass &r = programResultStore()->Resultat();
    const double area = project().Qe_Totalyta;
    EXPECT_NEAR(rad, (r.HeatRad().Ene(1) + r.HeatRad().Ene(2)) * area / 1000, 0.1);
    EXPECT_NEAR(total, (r.TotalHeat().Ene(1) + r.TotalHeat().Ene(2)) * area / 1000, 0.1);
    ASSERT_GT(rad, 1.0);

    w.openEquationEditor();
    w.addEquation();
    w.VaiableDef()->setText("RadE+Tot*2");
    const std::string shown = w.PrValue()->text().toStdString();
    EXPECT_NEAR(leadingNumber(shown), rad + 2 * total, 0.0001) << shown;
}

TEST_F(ReportGenerateWindow, VariablesAreChosenFromTheCatalogueAndNamed) {
    writeDefinition("Energy", {});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    w.Edit()->click();
    w.addVariable();
    ASSERT_TRUE(w.VariableSelectPanel()->isVisible());
    EXPECT_FALSE(w.VariableOk()->isEnabled());

    // "Results": no sub-types, the 18 entries 1001 to 1018, the first previewed.
    w.VariableTypeList()->setCurrentRow(1);
    EXPECT_FALSE(w.VariableSub1TypeList()->isVisible());
    EXPECT_EQ(w.VariableDescription(3)->text(), "Select from Results");
    ASSERT_EQ(w.VariableListIn()->count(), 18);
    EXPECT_EQ(w.VariableListIn()->item(0)->text(), "Radiator Heat");
    EXPECT_EQ(w.EditedVariable(), 1001);
    EXPECT_FALSE(w.PresentValue()->text().isEmpty());
    EXPECT_FALSE(w.VariableOk()->isEnabled());
    w.VariableListIn()->setCurrentRow(3);
    EXPECT_EQ(w.EditedVariable(), 1004);
    // The shown value is the open project's total heat in the panel's presentation.
    w.SetFromStaus("311111");
    EXPECT_EQ(w.PresentValue()->text().toStdString(), openProjectHeat());

    // A name another variable has is refused, and Ok waits for another name.
    qeltest::typeInto(w.MyVariableName(), "QEL_heat");
    ASSERT_TRUE(w.VariableOk()->isEnabled());
    EXPECT_FALSE(w.variableOk());
    EXPECT_EQ(prompt.asked().back().text, "Name (QEL_heat) already exist!");
    EXPECT_FALSE(w.VariableOk()->isEnabled());
    qeltest::typeInto(w.MyVariableName(), "Total");
    EXPECT_TRUE(w.VariableOk()->isEnabled());
    EXPECT_TRUE(w.variableOk());
    EXPECT_FALSE(w.VariableSelectPanel()->isVisible());
    ASSERT_EQ(w.state().definition.variables.size(), 2u);
    EXPECT_EQ(w.state().definition.variables[1],
              (reports::ReportVariable{"Total", 1004, "Total Heat", "311111", ""}));
    EXPECT_EQ(w.state().stored.variables.text(2, 0), openProjectHeat());

    // "Indata"/"Design": the nine facade entries first, entry 50 at row 9.
    w.addVariable();
    w.VariableTypeList()->setCurrentRow(0);
    EXPECT_EQ(w.VariableDescription(1)->text(), "Type of Indata");
    ASSERT_EQ(w.VariableSub1TypeList()->count(), 5);
    w.VariableSub1TypeList()->setCurrentRow(1);
    EXPECT_EQ(w.VariableDescription(3)->text(), "Select from Design");
    ASSERT_GT(w.VariableListIn()->count(), 9);
    EXPECT_EQ(w.catalogue().DefType(50, 4), 9);
    EXPECT_EQ(w.VariableListIn()->item(9)->text().toStdString(), w.catalogue().Name(50));
    // A facade entry: the directions; "4,1,0,0,0,1" selects "Sum" and no time part.
    w.VariableListIn()->setCurrentRow(0);
    EXPECT_EQ(w.EditedVariable(), 12);
    EXPECT_TRUE(w.Direction()->isVisible());
    w.SetFromStaus("410001");
    EXPECT_TRUE(w.DirectionOption(4)->isChecked());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(w.Timeop(i)->isChecked()) << i;
    EXPECT_TRUE(w.AddSort()->isChecked());
    EXPECT_EQ(w.StatusString(), "410001");
    // "x" first: the options stay and the unit is no longer added.
    w.SetFromStaus("x00000");
    EXPECT_TRUE(w.DirectionOption(4)->isChecked());
    EXPECT_FALSE(w.AddSort()->isChecked());
    EXPECT_EQ(w.StatusString(), "410000");
    w.VariableListIn()->setCurrentRow(9);
    qeltest::typeInto(w.MyVariableName(), "Entry50");
    ASSERT_TRUE(w.variableOk());
    ASSERT_EQ(w.state().definition.variables.size(), 3u);
    EXPECT_EQ(w.state().definition.variables[2].nr, 50);

    // Editing entry 50's variable chooses its row again.
    w.VariableTypeList()->setCurrentRow(1);
    w.VariableList()->setCurrentRow(2);
    w.editVariable();
    EXPECT_EQ(w.VariableSub1TypeList()->currentRow(), 1);
    EXPECT_EQ(w.VariableListIn()->currentRow(), 9);
    EXPECT_EQ(w.MyVariableName()->text(), "Entry50");
    EXPECT_TRUE(w.variableOk()); // its own name again
    EXPECT_EQ(w.state().definition.variables.size(), 3u);

    // Renaming a variable that a diagram level and an equation refer to asks first.
    reports::ReportDefinition &d = w.state().definition;
    d.diagrams[0].level[1][1].name = "QEL_heat";
    d.equations = {{"Twice", "QEL_heat*2+QEL_heatX", ""}};
    w.VariableList()->setCurrentRow(0);
    w.editVariable();
    qeltest::typeInto(w.MyVariableName(), "Heat");
    prompt.answer(MsgResult::No);
    EXPECT_FALSE(w.variableOk());
    EXPECT_EQ(prompt.asked().back().title, "Question");
    EXPECT_TRUE(w.VariableSelectPanel()->isVisible());
    EXPECT_EQ(d.variables[0].name, "QEL_heat");
    prompt.answer(MsgResult::Yes);
    EXPECT_TRUE(w.variableOk());
    EXPECT_EQ(d.variables[0].name, "Heat");
    EXPECT_EQ(d.diagrams[0].level[1][1].name, "Heat");
    EXPECT_EQ(d.equations[0].expression, "Heat*2+QEL_heatX");

    // The details of a chosen variable.
    w.VariableList()->setCurrentRow(1);
    EXPECT_EQ(w.NameOfVar()->text(), "Total");
    EXPECT_EQ(w.statusr()->text(), "311111");
    EXPECT_EQ(w.MytValue()->text().toStdString(), openProjectHeat());

    // Del: variable 2 of 3 with its stored row; the third moves up.
    const std::string third = w.state().stored.variables.text(3, 0);
    w.VariableList()->setCurrentRow(-1);
    w.deleteVariable();
    EXPECT_EQ(prompt.asked().back().text, "You must first select a variabel");
    w.VariableList()->setCurrentRow(1);
    prompt.answer(MsgResult::Yes);
    w.deleteVariable();
    EXPECT_EQ(prompt.asked().back().text, "Do you want to delete the variable Total");
    EXPECT_EQ(prompt.asked().back().title, "DELETE");
    ASSERT_EQ(d.variables.size(), 2u);
    EXPECT_EQ(d.variables[1].name, "Entry50");
    EXPECT_EQ(w.state().stored.variables.text(2, 0), third);
    qeltest::saveShotAs(w, "ReportGenerate_Variables_English");
    w.addVariable();
    w.VariableTypeList()->setCurrentRow(1);
    qeltest::saveShotAs(w, "ReportGenerate_VariableSelectPanel_English");
}

TEST_F(ReportGenerateWindow, PanelsAreStackedOnceAndEveryCloseReturnsToTheWindow) {
    writeDefinition("Energy", {});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    w.Edit()->click();
    EXPECT_EQ(w.panelStack().depth(), 0);
    w.addVariable();
    EXPECT_EQ(w.panelStack().depth(), 1);
    EXPECT_EQ(w.panelStack().title(), "VariableSelectPanel1");
    // A panel already open is not pushed again.
    w.addVariable();
    EXPECT_EQ(w.panelStack().depth(), 1);
    w.variableCancel();
    EXPECT_EQ(w.panelStack().depth(), 0);
    EXPECT_FALSE(w.VariableSelectPanel()->isVisible());

    // Above 99 panels the next one is refused and stays hidden.
    w.addDiagram();
    ASSERT_EQ(w.panelStack().at(1), "GraphSelectPanel");
    std::vector<std::unique_ptr<QWidget>> others;
    for (int i = 2; i <= 99; ++i) {
        others.push_back(std::make_unique<QWidget>(&w));
        others.back()->setObjectName(QString("Panel%1").arg(i));
        ASSERT_TRUE(w.SetHidePlog(others.back().get())) << i;
    }
    EXPECT_EQ(w.panelStack().depth(), 99);
    w.addVariable();
    EXPECT_EQ(prompt.asked().back().text, "At most 99 panels can be open at a time");
    EXPECT_FALSE(w.VariableSelectPanel()->isVisible());
    EXPECT_EQ(w.panelStack().depth(), 99);
    w.graphCancel();
    EXPECT_EQ(w.panelStack().depth(), 0);
    EXPECT_FALSE(w.GraphSelectPanel()->isVisible());
}

TEST_F(ReportGenerateWindow, TheUnitOptionsFollowTheChoicesAndTheCodeStringBoxEditsTheVariable) {
    writeDefinition("Energy", {});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    w.Edit()->click();
    w.addVariable();
    w.VariableTypeList()->setCurrentRow(1);
    w.VariableListIn()->setCurrentRow(3);
    w.SetFromStaus("311111"); // total, energy
    const auto captions = [&w] {
        std::vector<std::string> c;
        for (int i = 0; i < 8; ++i)
            c.push_back(w.SortO(i)->text().toStdString());
        return c;
    };
    using Captions = std::vector<std::string>;
    EXPECT_EQ(captions(), (Captions{"Wh", "kWh", "MWh", "GWh", "W", "W", "W", "W"}));
    w.PowerType(0)->click();
    EXPECT_EQ(captions(), (Captions{"W", "kW", "MW", "GW", "W", "W", "W", "W"}));
    w.Squar(0)->click();
    EXPECT_EQ(captions(), (Captions{"W/m2", "kW/m2", "MW/m2", "GW/m2", "W", "W", "W", "W"}));
    w.PowerType(1)->click();
    EXPECT_EQ(captions(), (Captions{"Wh/m2", "kWh/m2", "MWh/m2", "GWh/m2", "W", "W", "W", "W"}));
    w.PowerType(0)->click();
    EXPECT_EQ(w.SortO(0)->text(), "W/m2");
    w.PowerType(3)->click(); // "Price" carries the energy units
    EXPECT_EQ(w.SortO(3)->text(), "GWh/m2");

    // The unit text of an entry that is not time-dependent: facade area and U-value.
    w.VariableTypeList()->setCurrentRow(0);
    w.VariableSub1TypeList()->setCurrentRow(1);
    w.VariableListIn()->setCurrentRow(0);
    EXPECT_EQ(w.EditedVariable(), 12);
    EXPECT_EQ(w.ShowSort()->text(), QString::fromUtf8("m²"));
    w.VariableListIn()->setCurrentRow(2);
    EXPECT_EQ(w.EditedVariable(), 14);
    EXPECT_EQ(w.ShowSort()->text(), QString::fromUtf8("W/°C,m²"));
    w.variableCancel();

    // The code string typed in its box is the selected variable's.
    reports::ReportDefinition &d = w.state().definition;
    w.VariableList()->setCurrentRow(0);
    qeltest::typeInto(w.statusr(), "311121");
    EXPECT_EQ(d.variables[0].code, "311121");
    qeltest::typeInto(w.statusr(), "311111");
    EXPECT_EQ(d.variables[0].code, "311111");
    EXPECT_EQ(w.MytValue()->text().toStdString(), openProjectHeat());
    // Nothing selected: nothing changes.
    w.VariableList()->setCurrentRow(-1);
    qeltest::typeInto(w.statusr(), "999999");
    EXPECT_EQ(d.variables[0].code, "311111");
}

TEST_F(ReportGenerateWindow, ANameIsCreatedFromTheEntryAndTheOptions) {
    writeDefinition("Energy", {});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    w.Edit()->click();
    w.addVariable();
    w.VariableTypeList()->setCurrentRow(1);
    w.VariableListIn()->setCurrentRow(3);
    w.SetFromStaus("301111"); // total, per m², energy
    struct Case {
        int form;
        const char *name;
    };
    const Case totalHeat[] = {
        {0, "QEL_RTotal Heat_TM2Eng"},
        {1, "QEL_1004_301111"},
        {2, "QEL_Results_Total Heat_Sum_/M2_Energy"},
    };
    for (const Case &c : totalHeat) {
        w.NameType(c.form)->click();
        w.AutoName()->click();
        EXPECT_EQ(w.MyVariableName()->text().toStdString(), c.name) << c.form;
    }
    EXPECT_TRUE(w.VariableOk()->isEnabled());

    // Set automatically, the name follows every option at once.
    w.NameType(0)->click();
    w.AutoSetMallName()->setChecked(true);
    w.Timeop(0)->click();
    EXPECT_EQ(w.MyVariableName()->text(), "QEL_RTotal Heat_DM2Eng");
    w.Timeop(1)->click();
    EXPECT_EQ(w.MyVariableName()->text(), "QEL_RTotal Heat_NM2Eng");

    // A facade entry names its direction; South is chosen when the entry is.
    w.VariableTypeList()->setCurrentRow(0);
    w.VariableSub1TypeList()->setCurrentRow(1);
    w.VariableListIn()->setCurrentRow(0);
    EXPECT_EQ(w.MyVariableName()->text(), "QEL_IDWall Facade Area_South");
    w.NameType(2)->click();
    w.AutoName()->click();
    EXPECT_EQ(w.MyVariableName()->text(), "QEL_Indata_Design_Wall Facade Area_South");
    w.AutoSetMallName()->setChecked(false);
    qeltest::saveShotAs(w, "ReportGenerate_AutoName_English");
}

TEST_F(ReportGenerateWindow, DiagramsAreAddedEditedAndDeleted) {
    writeDefinition("Energy", {});
    writeDiagramFile(reports / "a.QELReportDiagram");
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    w.Edit()->click();
    ASSERT_EQ(w.DiagramList()->count(), 1);
    EXPECT_EQ(w.DiagramList()->item(0)->text(), "Chart1 - Heat.QELReportDiagram");

    w.DiagramList()->setCurrentRow(-1);
    w.editDiagram();
    EXPECT_EQ(prompt.asked().back().text, "You must first select a graph");
    EXPECT_FALSE(w.GraphSelectPanel()->isVisible());

    // Add: the files of the reports folder; Ok needs a file and a free name.
    w.addDiagram();
    ASSERT_TRUE(w.GraphSelectPanel()->isVisible());
    ASSERT_EQ(w.Graphlist()->count(), 2);
    EXPECT_EQ(w.Graphlist()->item(0)->text(), "Heat.QELReportDiagram");
    EXPECT_EQ(w.Graphlist()->item(1)->text(), "a.QELReportDiagram");
    EXPECT_FALSE(w.GraphOk()->isEnabled());
    w.Graphlist()->setCurrentRow(1);
    qeltest::typeInto(w.MyName(), "QEL_heat");
    EXPECT_FALSE(w.GraphOk()->isEnabled()); // a variable's name
    EXPECT_FALSE(w.graphOk());
    EXPECT_EQ(prompt.asked().back().text, "Name (QEL_heat) already exist!");
    EXPECT_EQ(w.state().definition.diagrams.size(), 1u);
    qeltest::typeInto(w.MyName(), "D1");
    EXPECT_TRUE(w.GraphOk()->isEnabled());
    EXPECT_TRUE(w.graphOk());
    EXPECT_FALSE(w.GraphSelectPanel()->isVisible());
    ASSERT_EQ(w.state().definition.diagrams.size(), 2u);
    EXPECT_EQ(w.DiagramList()->item(1)->text(), "D1 - a.QELReportDiagram");
    // A new diagram has the defaults of a new definition entry.
    reports::ReportDiagram expected = reports::newDiagram();
    expected.mallName = "D1";
    expected.file = "a.QELReportDiagram";
    EXPECT_EQ(w.state().definition.diagrams[1], expected);
    EXPECT_EQ(expected.yax[1], 100);
    EXPECT_EQ(expected.yax[2], 0);
    EXPECT_EQ(expected.yax[3], 2);
    EXPECT_EQ(expected.level[1][1].name, "");

    // Edit: the entry's name and file chosen; its own name may stay.
    w.DiagramList()->setCurrentRow(1);
    w.editDiagram();
    EXPECT_EQ(w.MyName()->text(), "D1");
    EXPECT_EQ(w.Graphlist()->currentRow(), 1);
    EXPECT_TRUE(w.GraphOk()->isEnabled());
    w.Graphlist()->setCurrentRow(0);
    qeltest::typeInto(w.MyName(), "Chart1");
    EXPECT_FALSE(w.GraphOk()->isEnabled()); // the other diagram's name
    qeltest::typeInto(w.MyName(), "D2");
    EXPECT_TRUE(w.graphOk());
    EXPECT_EQ(w.DiagramList()->item(1)->text(), "D2 - Heat.QELReportDiagram");

    // Del: the first one; the second moves up.
    w.DiagramList()->setCurrentRow(0);
    EXPECT_TRUE(w.DiagramList()->isEnabled());
    w.deleteListedDiagram();
    ASSERT_EQ(w.state().definition.diagrams.size(), 1u);
    EXPECT_EQ(w.state().definition.diagrams[0].mallName, "D2");
    qeltest::saveShotAs(w, "ReportGenerate_Diagrams_English");
}

TEST_F(ReportGenerateWindow, TheThousandthDiagramIsRefusedAndOpeningTheEditorLeavesTheNewOnesDefaults) {
    ReportGenerate &w = openEditor();
    reports::ReportDefinition &d = w.state().definition;
    d.diagrams.resize(999, reports::newDiagram());
    w.addDiagram();
    EXPECT_EQ(prompt.asked().back().text, "A report holds at most 999 diagrams");
    EXPECT_FALSE(w.GraphSelectPanel()->isVisible());
    EXPECT_EQ(d.diagrams.size(), 999u);

    d.diagrams.resize(1);
    w.addDiagram();
    ASSERT_TRUE(w.GraphSelectPanel()->isVisible());
    w.Graphlist()->setCurrentRow(0);
    w.graphOptions();
    GraphOption *e = reportsWindows().graphOption();
    ASSERT_NE(e, nullptr);
    e->graph().GraphType = 3;
    e->close();
    qeltest::typeInto(w.MyName(), "D9");
    ASSERT_TRUE(w.graphOk());
    ASSERT_EQ(d.diagrams.size(), 2u);
    const reports::ReportDiagram &g = d.diagrams[1];
    EXPECT_EQ(g.mallName, "D9");
    EXPECT_EQ(g.file, "Heat.QELReportDiagram");
    EXPECT_EQ(g.yax, (std::array<std::int16_t, 6>{0, 100, 0, 2, 1, 1}));
    EXPECT_EQ(g.levels, 2);
    EXPECT_EQ(g.bars, 2);
    for (int l = 1; l <= 2; ++l)
        for (int s = 1; s <= 2; ++s)
            EXPECT_EQ(g.level[l][s].name, "") << l << " " << s;
}

TEST_F(ReportGenerateWindow, NothingElseIsHandledWhileTheRunsAreReceived) {
    writeDefinition("Energy", {});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    w.Edit()->click();
    // A click waiting in the queue is handled after the reading, never inside it.
    int linesWhenHandled = -1;
    QMetaObject::invokeMethod(
        &w, [&] { linesWhenHandled = w.LoadviewList()->count(); }, Qt::QueuedConnection);
    w.readData();
    EXPECT_EQ(linesWhenHandled, -1);
    EXPECT_EQ(w.LoadviewList()->count(), 1);
    QApplication::processEvents();
    EXPECT_EQ(linesWhenHandled, 1);
}

TEST_F(ReportGenerateWindow, TheDiagramEditorSavesLoadsAndDrawsAsTheGeneratorDoes) {
    writeDefinition("Energy", {});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    w.Edit()->click();
    w.addDiagram();
    w.Graphlist()->setCurrentRow(0);
    w.graphOptions();
    GraphOption *e = reportsWindows().graphOption();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(e->currentFile(), reports / "Heat.QELReportDiagram");
    // The generator's variables are in the editor's chart tables.
    EXPECT_EQ(e->graph().GetVariableValue(1, 0), w.state().stored.variables.text(1, 0));

    const fs::path saved = reports / "b.QELReportDiagram";
    std::string toLoad;
    e->setFileChoosers([&] { return saved.string(); }, [&] { return toLoad; });
    // One series of the report's variable for one run, the reference object.
    ASSERT_TRUE(e->graph().setSerieCount(1));
    ASSERT_TRUE(e->graph().setFileCount(1));
    e->graph().SerieRefText(1) = "QEL_heat";
    e->graph().FileRefIndex(1) = 1;
    e->GraphType()->setCurrentIndex(3);
    e->GraphType()->activated(3);
    e->Stacking()->click();
    ASSERT_TRUE(e->SaveAs());
    EXPECT_EQ(e->currentFile(), saved);
    e->New();
    EXPECT_EQ(e->graph().GraphType, 9);
    EXPECT_TRUE(e->currentFile().empty());
    // Load asks for its file; cancelled, nothing changes.
    EXPECT_FALSE(e->Load());
    EXPECT_EQ(e->graph().GraphType, 9);
    toLoad = saved.string();
    ASSERT_TRUE(e->Load());
    EXPECT_EQ(e->graph().GraphType, 3);
    EXPECT_EQ(e->graph().Stacking, 1);
    EXPECT_EQ(e->GraphType()->currentIndex(), 3);

    // The generator draws the saved file to the same grid.
    reports::FileReader reader;
    reports::Graph graph;
    reports::Legends legends;
    ASSERT_TRUE(reports::loadGraphFile(saved, reader, graph, legends, prompt));
    reports::fillGraphData(graph, w.state().definition, w.state().stored, 0);
    plat::ChartControl control;
    plat::drawReportChart(control, graph, legends, prompt);
    const ChartModel &drawn = control.model();
    const ChartModel &shown = e->mschart()->model();
    ASSERT_EQ(drawn.rowCount(), shown.rowCount());
    ASSERT_EQ(drawn.columnCount(), shown.columnCount());
    ASSERT_EQ(shown.rowCount() * shown.columnCount(), 1);
    EXPECT_NEAR(shown.data(1, 1), qeltest::parseDouble(w.state().stored.variables.text(1, 0)), 0.051);
    for (int r = 1; r <= shown.rowCount(); ++r)
        for (int c = 1; c <= shown.columnCount(); ++c)
            EXPECT_EQ(drawn.data(r, c), shown.data(r, c)) << r << "," << c;
    qeltest::saveShotAs(*e, "GraphOption_English");

    // The preview: nine series and five files at most.
    // A count above 64 is refused with its range.
    e->SerieCount()->setText("65");
    e->SerieCount()->editingFinished();
    EXPECT_EQ(prompt.asked().back().text, "The number of series is 0 to 64");
    EXPECT_EQ(e->graph().serieCount(), 1);
    EXPECT_EQ(e->SerieCount()->text(), "1");
    e->SerieCount()->setText("12");
    e->SerieCount()->editingFinished();
    EXPECT_EQ(e->graph().serieCount(), 12);
    ASSERT_TRUE(e->graph().setFileCount(8));
    for (int f = 1; f <= 8; ++f)
        e->graph().FileRefIndex(f) = 1;
    e->PreView();
    ASSERT_TRUE(e->preview()->isVisible());
    EXPECT_TRUE(e->lt(9)->isVisible());
    EXPECT_TRUE(e->MT(9 + 10 * 5)->isVisible());
    EXPECT_EQ(e->MT(1 + 10 * 1)->text().toStdString().empty(), false);
    qeltest::saveShotAs(*e, "GraphOption_Preview_English");
    e->close();
}

TEST_F(ReportGenerateWindow, TheDiagramEditorStoresTheChartSizeAndPlotRectangleTyped) {
    writeDefinition("Energy", {});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    w.Edit()->click();
    w.addDiagram();
    w.Graphlist()->setCurrentRow(0);
    w.graphOptions();
    GraphOption *e = reportsWindows().graphOption();
    ASSERT_NE(e, nullptr);
    // The boxes show the diagram's defaults.
    const char *const size[] = {"0", "0", "9000", "6000"};
    const char *const scale[] = {"0", "0", "8000", "5000"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e->PictureboxSize(i)->text().toStdString(), size[i]) << i;
        EXPECT_EQ(e->PictureBoxScale(i)->text().toStdString(), scale[i]) << i;
    }
    // Either decimal sign; the leading number of a text; empty is 0.
    struct Case {
        const char *typed;
        float value;
    };
    const Case cases[] = {{"1234,5", 1234.5f}, {"250.25", 250.25f}, {"120 twips", 120.0f}, {"", 0.0f}};
    for (const Case &c : cases) {
        qeltest::typeInto(e->PictureBoxScale(1), c.typed);
        EXPECT_FLOAT_EQ(e->graph().ScalesValues[1], c.value) << c.typed;
        qeltest::typeInto(e->PictureboxSize(2), c.typed);
        EXPECT_FLOAT_EQ(e->graph().Size[2], c.value) << c.typed;
    }
    EXPECT_FLOAT_EQ(e->graph().ScalesValues[2], 8000.0f);
    EXPECT_FLOAT_EQ(e->graph().Size[3], 6000.0f);
    EXPECT_EQ(e->graph().ScaleAuto, 1);
    e->ScaleAuto()->click();
    EXPECT_EQ(e->graph().ScaleAuto, 0);
    qeltest::typeInto(e->PictureBoxScale(1), "0");
    qeltest::typeInto(e->PictureboxSize(2), "9000");
    // Every box holds a number of its range again: none is marked.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(NumericBoxes::isMarked(e->PictureboxSize(i))) << i;
        EXPECT_FALSE(NumericBoxes::isMarked(e->PictureBoxScale(i))) << i;
    }
    EXPECT_FALSE(NumericBoxes::isMarked(e->SerieCount()));
    check(*e, "English");
    e->close();
}

TEST_F(ReportGenerateWindow, TheDiagramEditorsValueAxesAreTypedOrAutomaticAndTheirUseStored) {
    writeDefinition("Energy", {});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    w.Edit()->click();
    w.addDiagram();
    w.Graphlist()->setCurrentRow(0);
    w.graphOptions();
    GraphOption *e = reportsWindows().graphOption();
    ASSERT_NE(e, nullptr);
    reports::Graph &g = e->graph();
    // Not in use: the fields are covered.
    EXPECT_EQ(g.UsePrimAxis, 0);
    EXPECT_FALSE(e->Axis(1, 0)->isEnabled());
    e->UseAxis(1)->click();
    EXPECT_EQ(g.UsePrimAxis, 1);
    EXPECT_TRUE(e->Axis(1, 0)->isEnabled());
    e->UseAxis(2)->click();
    EXPECT_EQ(g.UseSecAxis, 1);

    for (int n = 1; n <= 2; ++n) {
        const auto &values = n == 1 ? g.PrimAxisValue : g.SecAxisValue;
        const auto &autos = n == 1 ? g.PrimAxisAuto : g.SecAxisAuto;
        e->AxisAuto(n, 0)->click();
        ASSERT_EQ(autos[0], 1) << n;
        e->AxisAuto(n, 0)->click();
        EXPECT_EQ(autos[0], 0) << n;
        // A typed maximum is taken with "." as decimal point and removes the tick.
        e->AxisAuto(n, 0)->click();
        qeltest::typeInto(e->Axis(n, 0), "120.5");
        EXPECT_FLOAT_EQ(values[0], 120.5f) << n;
        EXPECT_EQ(autos[0], 0) << n;
        EXPECT_FALSE(e->AxisAuto(n, 0)->isChecked()) << n;
        EXPECT_FALSE(e->Axis(n, 0)->isHidden()) << n;
        qeltest::typeInto(e->Axis(n, 2), "4");
        EXPECT_FLOAT_EQ(values[2], 4.0f) << n;
        // Ticked "Auto" hides the field; the tick is stored.
        e->AxisAuto(n, 3)->click();
        EXPECT_EQ(autos[3], 1) << n;
        EXPECT_TRUE(e->Axis(n, 3)->isHidden()) << n;
        e->AxisAuto(n, 3)->click();
        EXPECT_FALSE(e->Axis(n, 3)->isHidden()) << n;
        EXPECT_EQ(autos[3], 0) << n;
    }
    // The other axis keeps its own values.
    qeltest::typeInto(e->Axis(2, 0), "7");
    EXPECT_FLOAT_EQ(g.PrimAxisValue[0], 120.5f);
    EXPECT_FLOAT_EQ(g.SecAxisValue[0], 7.0f);

    // The category axis: its use, the automatic layout and the orientation of its labels.
    EXPECT_EQ(e->TextOrientCatLabel()->count(), 4);
    EXPECT_EQ(e->TextOrientCatLabel()->itemText(2), "Up");
    e->UseCatAxis()->click();
    EXPECT_EQ(g.UseCatAxis, 1);
    e->AutoCatLabel()->click();
    EXPECT_EQ(g.CatAxLabAuto, 1);
    e->TextOrientCatLabel()->setCurrentIndex(3);
    e->TextOrientCatLabel()->activated(3);
    EXPECT_EQ(g.CatAxLabOrient, 3);

    // The font: style and effect are sums of the ticks.
    e->GFontBold()->click();
    EXPECT_EQ(g.FontStyle, 1);
    e->GFontItalic()->click();
    EXPECT_EQ(g.FontStyle, 3);
    e->GFontStrikeThrue()->click();
    EXPECT_EQ(g.FontEffekt, 256);
    e->GFontUnderLine()->click();
    EXPECT_EQ(g.FontEffekt, 768);
    e->GFontBold()->click();
    EXPECT_EQ(g.FontStyle, 2);
    qeltest::typeInto(e->GFontSize(), "12.5");
    EXPECT_FLOAT_EQ(g.Fontsize, 12.5f);
    if (e->FontNameList()->count() > 0) {
        e->FontNameList()->setCurrentIndex(0);
        e->FontNameList()->activated(0);
        EXPECT_EQ(g.FontName, e->FontNameList()->itemText(0).toStdString());
    }
    qeltest::saveShotAs(*e, "GraphOption_Axes_English");
    e->close();
}

TEST_F(ReportGenerateWindow, ReceivingListsEverySimulationReadInTheProgressPanel) {
    // The template deep in long folders: the window's sentences still read whole.
    reports = root / "the-reports-of-a-consultant-kept-in-a-folder-with-a-rather-long-name" /
              "and-one-more-folder-below-it-whose-name-is-long-as-well";
    fs::create_directories(reports);
    popt().GetAdress().Reports().Dir = reports.string();
    const std::string compare = (root / "compare.qel").string();
    std::ofstream(compare, std::ios::binary) << ProjectFileBytes(openDocument().parts(), compare);
    const std::string missing = (root / "missing.qel").string();
    writeDefinition("Energy", {compare, missing});
    fs::create_directories(root / "out");
    const std::string heat = openProjectHeat();
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    w.Edit()->click();
    EXPECT_FALSE(w.LoadView()->isVisible());

    // "Receive data" on the simulation files page: the open project, the compare file (the open project
    // saved, so the same heat) and the file that is not there.
    const std::vector<std::string> expected = {
        "Reference Simulation : Present Info : " + heat, "Simulation : 1 Info : " + heat,
        "Simulation : 2 " + missing + " could not be run: the file cannot be found"};
    auto listed = [&w] {
        std::vector<std::string> lines;
        for (int i = 0; i < w.LoadviewList()->count(); ++i)
            lines.push_back(w.LoadviewList()->item(i)->text().toStdString());
        return lines;
    };
    const std::size_t before = prompt.asked().size();
    w.MNUSimulationFiles()->trigger();
    ASSERT_TRUE(w.ChoisRefFile()->isVisible());
    w.ReadData()->click();
    EXPECT_TRUE(w.LoadView()->isVisible());
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(w.lastReceive().compareFileCount, 2);
    EXPECT_EQ(w.state().stored.variables.text(1, 1), heat);
    EXPECT_EQ(w.state().stored.variables.text(0, 1), compare);
    // The file that could not be run is told once, after the reading.
    ASSERT_EQ(prompt.asked().size(), before + 1);
    EXPECT_EQ(prompt.asked().back().text,
              "The compare file " + missing + " could not be run: the file cannot be found");
    qeltest::expectWholeCaptions(w, "English");
    qeltest::saveShotAs(w, "ReportGenerate_LoadView_English");

    w.LoadViewOk()->click();
    EXPECT_FALSE(w.LoadView()->isVisible());
    // Each receiving starts from an empty list: a second reading lists the three again, not six.
    w.ReadData()->click();
    EXPECT_EQ(listed(), expected);

    // Generating receives the runs too, into the same panel.
    w.LoadViewOk()->click();
    w.LoadviewList()->addItem(QStringLiteral("left over"));
    w.GenerateW()->click();
    EXPECT_TRUE(w.lastGeneration().documentWritten);
    EXPECT_TRUE(w.LoadView()->isVisible());
    EXPECT_EQ(listed(), expected);
}

TEST_F(ReportGenerateWindow, InSwedishTheProgressPanelsCaptionsAreWhole) {
    std::string name = "Svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
    ReportGenerate &w = openEditor();
    w.readData();
    ASSERT_TRUE(w.LoadView()->isVisible());
    ASSERT_EQ(w.LoadviewList()->count(), 1);
    // The heat in the language's word for year.
    std::string heat = openProjectHeat();
    heat.replace(heat.find("Year"), 4, "\xC3\x85r");
    EXPECT_EQ(w.LoadviewList()->item(0)->text().toStdString(),
              "Reference Simulation : Present Info : " + heat);
    qeltest::expectWholeCaptions(w, "Svenska");
    qeltest::saveShotAs(w, "ReportGenerate_LoadView_Svenska");
}

TEST_F(ReportGenerateWindow, TheTestChartIsCopiedAndTheChartPictureGoesOnARightClick) {
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.Edit()->click();
    w.MNUProperties()->trigger();
    ASSERT_TRUE(w.Propertyes()->isVisible());

    QApplication::clipboard()->setText(QStringLiteral("before"));
    w.TestChart()->click();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());
    EXPECT_GT(copied.width(), 0);
    qeltest::expectWholeCaptions(w, "English");
    qeltest::saveShotAs(w, "ReportGenerate_Propertyes_English");

    // A left press leaves the picture box, a right press puts it away.
    ASSERT_TRUE(w.Picture2()->isVisible());
    const QPointF at(10, 10);
    QMouseEvent left(QEvent::MouseButtonPress, at, w.Picture2()->mapToGlobal(at), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Picture2(), &left);
    EXPECT_TRUE(w.Picture2()->isVisible());
    QMouseEvent right(QEvent::MouseButtonPress, at, w.Picture2()->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w.Picture2(), &right);
    EXPECT_FALSE(w.Picture2()->isVisible());

    // "ok" puts the page away.
    w.PropertyesOK()->click();
    EXPECT_FALSE(w.Propertyes()->isVisible());
}

TEST_F(ReportGenerateWindow, PrintAllWritesEveryVariableIntoTheWorkFolder) {
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    const fs::path file = fs::path(settingsGlobals().TempDir) / "av.txt";
    fs::create_directories(file.parent_path());
    const std::size_t before = prompt.asked().size();
    w.printall()->click();
    ASSERT_EQ(prompt.asked().size(), before + 1);
    EXPECT_EQ(prompt.asked().back().text, "Every variable is written to " + file.string());
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Windows-1252 lines with CRLF: the type, then entry 1 with its code (the sign is the byte A4), the
    // commission number and its empty unit.
    const std::string first = "Indata\r\nQEL\xA4\xA4"
                              "0001000021\tIndata\tInformation\tCommission number\ttext = " +
                              plat::utf8ToCp1252(project().Bs_beskriv(0)) + " \r\n";
    EXPECT_EQ(bytes.str().substr(0, first.size()), first);

    // A file that cannot be replaced is told and stays as it was.
    fs::remove(file);
    fs::create_directories(file / "kept");
    EXPECT_FALSE(w.printAll());
    ASSERT_EQ(prompt.asked().size(), before + 2);
    EXPECT_EQ(
        prompt.asked().back().text.rfind("The variables could not be written to " + file.string() + ": ", 0),
        0u);
    EXPECT_TRUE(fs::is_directory(file / "kept"));
}

TEST_F(ReportGenerateWindow, EveryActivationStartsTheVariableEditorOver) {
    ReportGenerate &w = openEditor();
    w.addVariable();
    w.VariableTypeList()->setCurrentRow(1);
    w.VariableListIn()->setCurrentRow(3);
    ASSERT_EQ(w.EditedVariable(), 1004);
    w.SetFromStaus("213051");
    ASSERT_EQ(w.StatusString(), "213051");
    w.variableCancel();

    // Away to another window and back.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    // Entry 1, the first time part and magnitude, decimals "0" to "9" with "1" chosen; the area basis,
    // the quantity and "Add sort" stay.
    EXPECT_EQ(w.EditedVariable(), 1);
    EXPECT_EQ(w.StatusString(), "013011");
    ASSERT_EQ(w.NrOfDigChoise()->count(), 10);
    EXPECT_EQ(w.NrOfDigChoise()->itemText(9), "9");
    EXPECT_EQ(w.NrOfDigChoise()->currentText(), "1");
}

TEST_F(ReportGenerateWindow, TheCoverAndItsStripsFrameEveryOpenPanel) {
    ReportGenerate &w = openEditor();
    ASSERT_EQ(w.size(), QSize(844, 575));
    EXPECT_FALSE(w.Hide_all()->isVisible());

    // The selection panel fills the inner area: no margin, so no strip is shown, but the title is set.
    w.addVariable();
    const QRect area = w.Hide_all()->geometry();
    ASSERT_EQ(area, QRect(0, 24, 844, 551));
    EXPECT_TRUE(w.Hide_all()->isVisible());
    EXPECT_EQ(w.VariableSelectPanel()->pos(), QPoint(0, 24));
    EXPECT_EQ(w.InfosName(0)->text(), "VariableSelectPanel1");
    EXPECT_FALSE(w.InfosName(0)->isVisible());

    // A smaller panel is centred: left (844 - 400) / 2 = 222, top (551 - 151) / 2 = 200; the strips are
    // 200 / 3 = 66 high, one 66 from the top, the other 551 - 2 x 200 / 3 = 418.
    QWidget small(&w);
    small.setObjectName(QStringLiteral("Small"));
    small.setToolTip(QStringLiteral("Choose one"));
    small.resize(400, 151);
    ASSERT_TRUE(w.SetHidePlog(&small));
    EXPECT_EQ(small.pos(), QPoint(222, 24 + 200));
    EXPECT_TRUE(small.isVisible());
    EXPECT_EQ(w.InfosName(0)->geometry(), QRect(222, 66, 400, 66));
    EXPECT_EQ(w.InfosName(0)->text(), "Small2");
    EXPECT_EQ(w.InfosName(1)->geometry(), QRect(222, 418, 400, 66));
    EXPECT_EQ(w.InfosName(1)->text(), "Choose one");
    EXPECT_TRUE(w.InfosName(0)->isVisible());
    EXPECT_TRUE(w.InfosName(1)->isVisible());
    // One taller than the window is placed at the top, a wider one at the left.
    QWidget tall(&w);
    tall.setObjectName(QStringLiteral("Tall"));
    tall.resize(900, 700);
    ASSERT_TRUE(w.SetHidePlog(&tall));
    EXPECT_EQ(tall.pos(), QPoint(0, 24));

    // Every close returns to the bare window, the cover hidden.
    w.variableCancel();
    EXPECT_EQ(w.panelStack().depth(), 0);
    EXPECT_FALSE(w.Hide_all()->isVisible());
}

TEST_F(ReportGenerateWindow, TheEquationEditorOpenedFromTheSelectionPanelClosesItOnOk) {
    ReportGenerate &w = openEditor();
    w.addVariable();
    w.VariableTypeList()->setCurrentRow(3);
    ASSERT_TRUE(w.EditFunkFrame()->isVisible());
    w.openEquationEditor();
    EXPECT_FALSE(w.EditFunkFrame()->isVisible());
    EXPECT_FALSE(w.VariableTypeList()->isVisible());
    EXPECT_TRUE(w.EquationView()->isVisible());
    w.addEquation();
    w.addEquation();
    ASSERT_EQ(w.CurrentEquation(), 2);
    // "+" shows the editor anew with the first equation.
    w.showEquationsAnew();
    EXPECT_EQ(w.CurrentEquation(), 1);
    EXPECT_EQ(w.SelText()->text(), "NewVar1");

    ASSERT_TRUE(w.closeEquationEditor());
    EXPECT_FALSE(w.EquationView()->isVisible());
    EXPECT_FALSE(w.VariableSelectPanel()->isVisible());
    EXPECT_EQ(w.panelStack().depth(), 0);
    EXPECT_FALSE(w.Hide_all()->isVisible());
    EXPECT_EQ(w.VariableList()->count(), 3);
    // Opened again, the panel shows the type "Functions".
    w.addVariable();
    EXPECT_TRUE(w.VariableTypeList()->isVisible());
    EXPECT_EQ(w.VariableTypeList()->currentRow(), 3);
    EXPECT_TRUE(w.EditFunkFrame()->isVisible());
    w.variableCancel();
}

TEST_F(ReportGenerateWindow, TheHelpStripShowsTheEntrysHelpAndItsValueWithItsUnit) {
    ReportGenerate &w = openEditor();
    w.addVariable();
    // "Indata"/"Climate control"/"Supply air temp low".
    w.VariableTypeList()->setCurrentRow(0);
    w.VariableSub1TypeList()->setCurrentRow(2);
    const QList<QListWidgetItem *> found =
        w.VariableListIn()->findItems(QStringLiteral("Supply air temp low"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    w.VariableListIn()->setCurrentItem(found.front());
    ASSERT_EQ(w.EditedVariable(), 27);
    EXPECT_FALSE(w.HelpView()->isVisible());

    w.AddSort()->setChecked(false);
    w.HelpInfo()->setChecked(true);
    EXPECT_TRUE(w.HelpView()->isVisible());
    EXPECT_EQ(
        w.HelpText(0)->text(),
        "The lowest supply air temperature of the day type shown, set in the menu indata, air handling.");
    // The value as previewed, with its unit although "Add sort" is not checked.
    const QString bare = w.PresentValue()->text();
    ASSERT_FALSE(bare.isEmpty());
    EXPECT_EQ(w.HelpText(1)->text(), "\"" + bare +
                                         " \xC2\xB0"
                                         "C\"");
    qeltest::saveShotAs(w, "ReportGenerate_HelpView_English");

    // An entry without a help text: hidden.
    w.VariableTypeList()->setCurrentRow(1);
    ASSERT_EQ(w.EditedVariable(), 1001);
    EXPECT_FALSE(w.HelpView()->isVisible());
    // "Functions": the constant's form, whatever "Show help information" says.
    w.HelpInfo()->setChecked(false);
    w.VariableTypeList()->setCurrentRow(3);
    w.SortO(1)->click();
    EXPECT_TRUE(w.HelpView()->isVisible());
    EXPECT_EQ(w.HelpText(0)->text(), "QEL_CONST_");
    EXPECT_EQ(w.HelpText(1)->text(), "\"\"");
    w.variableCancel();
}

TEST_F(ReportGenerateWindow, TheTemplateIsEditedAndChosenAndCompareFilesAreBrowsed) {
    ReportGenerate &w = openEditor();
    const std::string templ = (reports / "Report.docx").string();
    w.Editinword()->click();
    EXPECT_EQ(opened, (std::vector<std::string>{templ}));
    // A template that is not there is told, and nothing is opened.
    w.TempletFileName()->setText(QString::fromStdString((reports / "Missing.docx").string()));
    w.Editinword()->click();
    EXPECT_EQ(prompt.asked().back().text, "Cant find the file: " + (reports / "Missing.docx").string());
    EXPECT_EQ(opened.size(), 1u);

    std::vector<FileDialogRequest> asked;
    std::string answer;
    fileDialogHook() = [&](const FileDialogRequest &r) {
        asked.push_back(r);
        return answer;
    };
    popt().GetAdress().Project().Dir = (root / "projects").string();
    // Cancelled: the template stays; chosen: it is taken.
    w.TempletFileBrows()->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Get template");
    EXPECT_EQ(asked[0].folder, (root / "projects").string());
    EXPECT_EQ(w.TempletFileName()->text().toStdString(), (reports / "Missing.docx").string());
    answer = templ;
    w.TempletFileBrows()->click();
    EXPECT_EQ(w.TempletFileName()->text().toStdString(), templ);
    EXPECT_TRUE(w.GenerateW()->isEnabled());

    // A compare file: the language's title and filter; the project folder follows the choice.
    const std::string other = (root / "elsewhere" / "b.qel").string();
    answer = other;
    w.CompareFileAdd()->click();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2].title, "Open project");
    EXPECT_EQ(asked[2].filter, "QEL project (*.qel)|*.qel|All files (*.*)|*.*");
    EXPECT_EQ(asked[2].defaultExtension, "qel");
    EXPECT_EQ(w.state().definition.refFiles, (std::vector<std::string>{other}));
    EXPECT_EQ(fs::path(popt().GetAdress().Project().Dir), fs::path(PathOfFile(other)));
    answer.clear();
    w.CompareFileAdd()->click();
    EXPECT_EQ(w.state().definition.refFiles.size(), 1u);

    // The folder of the report: the program's folder dialog, and the folder chosen is taken.
    answer = (root / "chosen").string();
    w.ChangeDir()->click();
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_TRUE(asked[4].chooseFolder);
    EXPECT_EQ(asked[4].title, "Save in folder");
    EXPECT_EQ(w.SaveArea()->text().toStdString(), answer);
    fileDialogHook() = nullptr;
}

TEST_F(ReportGenerateWindow, EachCompareBoxBrowsesForItsOwnFile) {
    writeDefinition("Energy", {"/p/a.qel", "/p/b.qel"});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    std::vector<FileDialogRequest> asked;
    std::string answer;
    fileDialogHook() = [&](const FileDialogRequest &r) {
        asked.push_back(r);
        return answer;
    };
    popt().GetAdress().Project().Dir = (root / "projects").string();
    popt().GetAdress().Project().Update = 1;
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(w.RefFileGet(i), nullptr);
        EXPECT_TRUE(w.RefFileGet(i)->isVisible()) << i;
        EXPECT_EQ(w.RefFileGet(i)->text(), "...");
    }

    // Cancelled: nothing changes.
    w.RefFileGet(1)->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Open project");
    EXPECT_EQ(asked[0].filter, "QEL project (*.qel)|*.qel|All files (*.*)|*.*");
    EXPECT_EQ(asked[0].defaultExtension, "qel");
    EXPECT_EQ(asked[0].folder, (root / "projects").string());
    EXPECT_EQ(w.state().definition.refFiles, (std::vector<std::string>{"/p/a.qel", "/p/b.qel"}));

    // Box 1 takes the file in the place of the second compare file; the list and the folder follow.
    const std::string chosen = (root / "elsewhere" / "c.qel").string();
    answer = chosen;
    w.RefFileGet(1)->click();
    EXPECT_EQ(w.state().definition.refFiles, (std::vector<std::string>{"/p/a.qel", chosen}));
    EXPECT_EQ(w.RefFile(1)->text().toStdString(), chosen);
    EXPECT_EQ(w.RefFile(0)->text(), "/p/a.qel");
    ASSERT_EQ(w.CompareFileList()->count(), 2);
    EXPECT_EQ(w.CompareFileList()->item(1)->text().toStdString(), chosen);
    EXPECT_EQ(fs::path(popt().GetAdress().Project().Dir), fs::path(PathOfFile(chosen)));

    // A box past the list's end adds the file at the end; the folder stays when it is not to follow.
    popt().GetAdress().Project().Update = 0;
    popt().GetAdress().Project().Dir = (root / "projects").string();
    answer = "/q/d.qel";
    w.RefFileGet(5)->click();
    EXPECT_EQ(w.state().definition.refFiles, (std::vector<std::string>{"/p/a.qel", chosen, "/q/d.qel"}));
    EXPECT_EQ(w.RefFile(2)->text(), "/q/d.qel");
    EXPECT_EQ(w.RefFile(5)->text(), "");
    EXPECT_EQ(popt().GetAdress().Project().Dir, (root / "projects").string());
    popt().GetAdress().Project().Update = 1;
    fileDialogHook() = nullptr;
}

TEST_F(ReportGenerateWindow, TheNameListCoversTheEditorOrLiesAtItsCornerWhenShownAnew) {
    ReportGenerate &w = openEditor();
    w.openEquationEditor();
    const QRect panel = w.VariableSelectPanel()->geometry();
    EXPECT_EQ(w.EquationView()->geometry(), panel);
    EXPECT_EQ(w.AddAParView()->geometry(), QRect(0, 0, panel.width(), panel.height()));
    EXPECT_EQ(w.ADDEQUATION()->geometry(), QRect(0, 0, panel.width(), panel.height()));
    w.addEquation();
    w.showInsertList();
    EXPECT_TRUE(w.AddAParView()->isVisible());
    EXPECT_EQ(w.AddAParView()->pos(), QPoint(0, 0));
    // Shown anew: 600 twips from the editor's corner, 40 pixels.
    w.showEquationsAnew();
    EXPECT_EQ(w.AddAParView()->pos(), QPoint(40, 40));
}

TEST_F(ReportGenerateWindow, TheDocumentsFolderIsChosenThroughAFolderChooser) {
    ReportGenerate &w = openEditor();
    const std::string templ = (reports / "Report.docx").string();
    const std::string before = (root / "out").string();
    std::string answer;
    int asked = 0;
    w.state().optionalChooseFolder = [&] {
        ++asked;
        return answer;
    };
    // Cancelled: the folder stays.
    w.ChangeDir()->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w.SaveArea()->text().toStdString(), before);
    // Chosen: the folder and the description follow.
    answer = (root / "elsewhere").string();
    w.ChangeDir()->click();
    EXPECT_EQ(w.SaveArea()->text().toStdString(), answer);
    EXPECT_EQ(w.state().definition.saveArea, answer);
    // The sentence names the file and the folder; its tool tip gives their paths.
    EXPECT_EQ(w.ReportDescription()->text().toStdString(),
              "The report will be as the word file Report.docx The result file will be saved in the library "
              "elsewhere The reportfile will be Energy report.doc");
    EXPECT_EQ(w.ReportDescription()->toolTip().toStdString(),
              "The report will be as the word file " + templ +
                  " The result file will be saved in the library " + answer +
                  " The reportfile will be Energy report.doc");
    w.state().optionalChooseFolder = nullptr;
}

TEST_F(ReportGenerateWindow, ANewDiagramEntryLeavesTheMainControlsAndAnEditedOneLocksThem) {
    ReportGenerate &w = openEditor();
    w.addDiagram();
    EXPECT_TRUE(w.GraphSelectPanel()->isVisible());
    EXPECT_TRUE(w.DiagramList()->isEnabled());
    EXPECT_TRUE(w.TempletFileName()->isEnabled());
    w.graphCancel();
    w.DiagramList()->setCurrentRow(0);
    w.editDiagram();
    EXPECT_FALSE(w.DiagramList()->isEnabled());
    EXPECT_FALSE(w.TempletFileName()->isEnabled());
    w.graphCancel();
    EXPECT_TRUE(w.DiagramList()->isEnabled());
}

TEST_F(ReportGenerateWindow, TheTwoAreaGroupsShowTheSameChoiceAndTheCodeStringCanBeTyped) {
    ReportGenerate &w = openEditor();
    w.addVariable();
    // "Indata"/"Design": entry 50 at row 9, a single value shown with the input-data view.
    w.VariableTypeList()->setCurrentRow(0);
    w.VariableSub1TypeList()->setCurrentRow(1);
    w.VariableListIn()->setCurrentRow(9);
    ASSERT_EQ(w.EditedVariable(), 50);
    ASSERT_TRUE(w.IndataShow()->isVisible());
    w.SquarX(0)->click();
    EXPECT_TRUE(w.Squar(0)->isChecked());
    EXPECT_EQ(w.StatusString()[1], '0');
    w.SquarX(1)->click();
    EXPECT_TRUE(w.Squar(1)->isChecked());
    EXPECT_FALSE(w.Squar(0)->isChecked());
    EXPECT_EQ(w.StatusString()[1], '1');
    w.Squar(0)->click();
    EXPECT_TRUE(w.SquarX(0)->isChecked());
    EXPECT_FALSE(w.SquarX(1)->isChecked());
    w.variableCancel();
    EXPECT_FALSE(w.statusr()->isReadOnly());
}

TEST_F(ReportGenerateWindow, LoadingStoresTheOpenProjectInTheFirstColumns) {
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    // Row -2 holds catalogue entry 2, the project, with its empty unit after a blank.
    const std::string name = project().Bs_beskriv(1) + " ";
    for (int column : {-1, 0, 1, 2, 3, 4})
        EXPECT_EQ(w.state().stored.variables.text(-2, column), name) << column;
    EXPECT_EQ(w.state().stored.variables.text(-2, 5), "");
    // The labels of row 0 are written by the readings only.
    EXPECT_EQ(w.state().stored.variables.text(0, 0), "");
}

TEST_F(ReportGenerateWindow, InSwedishTheDiagramEditorsCaptionsAreWhole) {
    std::string name = "Svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
    writeDefinition("Energy", {});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    w.Edit()->click();
    w.addDiagram();
    w.Graphlist()->setCurrentRow(0);
    w.graphOptions();
    GraphOption *e = reportsWindows().graphOption();
    ASSERT_NE(e, nullptr);
    check(*e, "Svenska");
    e->close();
}

TEST_F(ReportGenerateWindow, InSwedishItsCaptionsAreWhole) {
    std::string name = "Svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
    writeDefinition("Energy", {});
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "Generera en rapport");
    check(w, "Svenska");
}

} // namespace

namespace {

// The program as installed: nothing in or at its reports folder.
class ReportsOnAFreshInstallation : public qeltest::CalculatedProgram {
protected:
    void SetUp() override {
        qeltest::CalculatedProgram::SetUp();
        if (HasFatalFailure())
            return;
        reportsWindows().reportGenerate().state.optionalOpenDocument = [this](const std::string &p) {
            opened.push_back(p);
        };
    }
    std::vector<std::string> opened;
};

} // namespace

// The first report of an installation: the definition saves into a reports folder made for it, Options
// with no diagram file opens the editor on a new diagram, Save As writes the first diagram file, the
// diagram list offers it, and the generated report carries its chart.
TEST_F(ReportsOnAFreshInstallation, AFirstDefinitionAndAFirstChartAreMade) {
    const fs::path reports = popt().GetAdress().Reports().Dir;
    ASSERT_FALSE(reports.empty());
    ASSERT_FALSE(fs::exists(reports));
    const fs::path templateFile = root / "Report.docx";
    writeTemplate(templateFile, paragraph("Heat: QEL_heat") + chartParagraph("Chart1"));

    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    EXPECT_EQ(w.InstrucFileList()->count(), 0);
    w.InstrucFileNew()->click();
    w.TempletFileName()->setText(QString::fromStdString(templateFile.string()));
    w.state().definition.variables = {{"QEL_heat", 1004, "Total Heat", "311111", ""}};
    ASSERT_TRUE(w.saveDefinition());
    EXPECT_TRUE(fs::is_regular_file(reports / "NewFile.QELReport"));

    // No diagram file yet: Options opens the editor on a new diagram and says the file is missing.
    w.addDiagram();
    ASSERT_TRUE(w.GraphSelectPanel()->isVisible());
    EXPECT_EQ(w.Graphlist()->count(), 0);
    w.graphOptions();
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_EQ(prompt.asked().back().text.rfind("Cant find the file:", 0), 0u) << prompt.asked().back().text;
    GraphOption *e = reportsWindows().graphOption();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isVisible());
    EXPECT_TRUE(e->currentFile().empty());
    EXPECT_EQ(e->graph().GraphType, reports::Graph{}.GraphType);
    const fs::path diagram = reports / "Heat.QELReportDiagram";
    e->setFileChoosers([&] { return diagram.string(); }, [] { return std::string{}; });
    ASSERT_TRUE(e->graph().setSerieCount(1));
    ASSERT_TRUE(e->graph().setFileCount(1));
    e->graph().SerieRefText(1) = "QEL_heat";
    e->graph().FileRefIndex(1) = 1;
    ASSERT_TRUE(e->Save()); // no file yet: Save works as Save As
    EXPECT_TRUE(fs::is_regular_file(diagram));
    e->close();
    w.graphCancel();

    // Back in the generator from another window: the list offers the new file, and the entry takes it.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QApplication::processEvents();
    w.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(w.isActiveWindow());
    w.addDiagram();
    ASSERT_EQ(w.Graphlist()->count(), 1);
    EXPECT_EQ(w.Graphlist()->item(0)->text(), "Heat.QELReportDiagram");
    w.Graphlist()->setCurrentRow(0);
    qeltest::typeInto(w.MyName(), "Chart1");
    ASSERT_TRUE(w.graphOk());
    ASSERT_TRUE(w.saveDefinition());

    w.GenerateW()->click();
    const reports::GenerationResult &g = w.lastGeneration();
    ASSERT_TRUE(g.documentWritten);
    EXPECT_TRUE(g.unplacedDiagrams.empty());
    const Parts parts = readZip(g.document);
    ASSERT_TRUE(parts.count("word/document.xml"));
    EXPECT_NE(parts.at("word/document.xml").find("<pic:pic"), std::string::npos);
}

// A placeholder in line with the text is not one the writer fills: the report is written without that
// chart, and the user is told which diagram found no place.
TEST_F(ReportGenerateWindow, ADiagramWithoutAFloatingPlaceholderIsToldAfterGenerating) {
    fs::create_directories(root / "out");
    writeDefinition("Energy", {});
    // The same shape as the office suite writes an as-character one.
    std::string inlineShape = chartParagraph("Chart1");
    for (const auto &[from, to] : std::vector<std::pair<std::string, std::string>>{
             {"<wp:anchor", "<wp:inline"}, {"</wp:anchor>", "</wp:inline>"}})
        inlineShape.replace(inlineShape.find(from), from.size(), to);
    writeTemplate(reports / "Report.docx", paragraph("Heat of the project: QEL_heat") + inlineShape);
    ReportGenerate &w = showReportGenerate(programReportGenerateHost());
    QApplication::processEvents();
    w.selectDefinition(0);
    w.GenerateW()->click();
    const reports::GenerationResult &g = w.lastGeneration();
    ASSERT_TRUE(g.documentWritten);
    EXPECT_EQ(g.unplacedDiagrams, (std::vector<std::string>{"Chart1"}));
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_NE(prompt.asked().back().text.find("no placeholder for the diagram Chart1"), std::string::npos)
        << prompt.asked().back().text;
    EXPECT_EQ(readZip(g.document).at("word/document.xml").find("<pic:pic"), std::string::npos);
}

// A new series shows the report's first variable in its list, but takes it only when the user chooses it:
// generating the report then tells, in the user's language, which series of which diagram has no
// variable; once the series is given its variable, nothing is told.
TEST_F(ReportGenerateWindow, AGeneratedChartNamesTheSeriesLeftWithoutAVariable) {
    fs::create_directories(root / "out");
    std::string language = "Svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(language), 2);
    const std::string told = popt().Language().Strings(reports::kUnboundSeriesText);
    ASSERT_EQ(told.rfind("Dessa serier", 0), 0u) << told;
    ReportGenerate &w = openEditor();
    // The messages of one generation that name series without a variable; each writes a new document.
    auto generate = [&] {
        fs::remove(root / "out" / "Energy report.docx");
        const std::size_t before = prompt.asked().size();
        w.GenerateW()->click();
        EXPECT_TRUE(w.lastGeneration().documentWritten);
        std::vector<std::string> unbound;
        for (std::size_t k = before; k < prompt.asked().size(); ++k)
            if (prompt.asked()[k].text.rfind(told, 0) == 0)
                unbound.push_back(prompt.asked()[k].text);
        return unbound;
    };
    auto editDiagram = [&]() -> GraphOption * {
        w.addDiagram();
        w.Graphlist()->setCurrentRow(0);
        w.graphOptions();
        return reportsWindows().graphOption();
    };

    GraphOption *e = editDiagram();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isVisible());
    const GraphOption::Controls &c = e->controls();
    c.SerieCount->setText("1");
    c.SerieCount->editingFinished();
    c.FileCount->setText("1");
    c.FileCount->editingFinished();
    ASSERT_EQ(e->graph().serieCount(), 1);
    ASSERT_EQ(e->graph().fileCount(), 1);
    // The list shows the first variable, as for every series whose variable is not in it.
    EXPECT_EQ(c.VariableList->currentText().toStdString(), "QEL_heat");
    ASSERT_TRUE(e->Save());
    e->close();
    w.graphCancel();
    EXPECT_EQ(generate(), (std::vector<std::string>{told + " Chart1: Serie 1"}));

    // The user chooses the variable the list shows: the series has it, and the report tells nothing.
    e = editDiagram();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->graph().serieCount(), 1);
    e->controls().VariableList->activated(0);
    ASSERT_TRUE(e->Save());
    e->close();
    w.graphCancel();
    EXPECT_EQ(generate(), std::vector<std::string>{});
    EXPECT_NE(readZip(w.lastGeneration().document).at("word/document.xml").find("<pic:pic"),
              std::string::npos);
}
