// The report generator as the program gives it, through its builder after a default project's run: a
// definition of the open project's yearly heat generated into a document writes the run's figure, tells
// the progress list the simulation it read and hands the document to the opener. The print selection as
// the program gives it prints a section of the open project under a frame naming the program's climate
// and hands the files written to the receiver.
#include "climate/climate_globals.h"
#include "common/main_window_interface.h"
#include "platform/qt/form_controls.h"
#include "printing/forms/printview.h"
#include "project/project_model.h"
#include "reports/data_container.h"
#include "reports/forms/report_generate.h"
#include "reports/forms/reports_windows_state.h"
#include "reports/report_definition.h"
#include "reports/report_generation.h"
#include "reports/stored_values.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/program_settings.h"
#include "startup/calculation_run.h"
#include "startup/main_window_state.h"
#include "support/manual_clock.h"
#include "support/pdf_words.h"
#include "support/qt_calculated_program.h"
#include "support/recorded_pointers.h"
#include "ui/forms/program_loads_windows.h"
#include "ui/forms/program_print.h"
#include "ui/forms/program_print_pages.h"
#include "ui/forms/program_report_generate.h"
#include "ui/forms/windows_state_access.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace qel;

class PrintingSeams : public qeltest::CalculatedProgram {
protected:
    // A member of this fixture, so it is gone before the base class's parts are; a test that lends
    // it to the program state must take it back before it ends.
    qeltest::ManualClock clock;
};

// Writes the named parts into a new archive, replacing an existing file. A failed ASSERT leaves
// this function but not the calling test.
void writeZip(const fs::path &file, const std::vector<std::pair<std::string, std::string>> &parts) {
    int error = 0;
    zip_t *z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto &[name, bytes] : parts) {
        // The last argument, 0, leaves the bytes with the caller. libzip reads them when the
        // archive is closed, so the strings in parts must live until then.
        zip_source_t *s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    // The file is written here, not by the calls above, so this result is the one that tells
    // whether the archive exists.
    ASSERT_EQ(zip_close(z), 0);
}

// Returns the unpacked bytes of one part, or an empty string if the archive cannot be opened or
// has no such part; a search in the result then fails in the test itself.
std::string readPart(const fs::path &file, const char *part) {
    int error = 0;
    zip_t *z = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!z)
        return {};
    std::string bytes;
    zip_stat_t st;
    if (zip_stat(z, part, 0, &st) == 0) {
        // The size is that of the unpacked data, so a single read can fill the string.
        bytes.resize(static_cast<size_t>(st.size));
        zip_file_t *f = zip_fopen(z, part, 0);
        zip_fread(f, bytes.data(), bytes.size());
        zip_fclose(f);
    }
    zip_close(z);
    return bytes;
}

// A document of one paragraph holding the marker.
void writeTemplate(const fs::path &file, const std::string &text) {
    const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    // Three parts: the content types, the relationship that leads to the main document, and the
    // document. The text stands in a single run, so the marker is not split by markup, and its
    // spaces are preserved.
    writeZip(file,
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
              {"word/document.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document " +
                                        w + "><w:body><w:p><w:r><w:t xml:space=\"preserve\">" + text +
                                        "</w:t></w:r></w:p><w:sectPr/></w:body></w:document>"}});
}

// Works out the expected figure from the run's own results and follows it to the document, the
// progress line and the opener.
TEST_F(PrintingSeams, TheReportGeneratorWritesTheRunsHeatIntoTheDocumentAndTellsTheProgress) {
    const fs::path reports = root.path() / "reports";
    fs::create_directories(reports);
    popt().GetAdress().Reports().Dir = reports.string();
    std::vector<std::string> opened;
    // Takes the place of the opener before the host is fetched, so the finished document is noted
    // here and not opened on the desktop.
    reportsWindows().reportGenerate().state.optionalOpenDocument = [&](const std::string &p) {
        opened.push_back(p);
    };
    reports::ReportDefinition d;
    d.templateFile = (reports / "Report.docx").string();
    // The first field is the marker as it stands in the template's text.
    d.variables = {{"QEL_heat", 1004, "Total Heat", "311111", ""}};
    writeTemplate(reports / "Report.docx", "Heat: QEL_heat");

    // The yearly heat of the building: both day parts' energy in Wh/m², over the floor area, in kWh.
    const FysikalClass &heat = programResultStore()->Resultat().TotalHeat();
    const double area = project().Qe_Totalyta;
    ASSERT_GT(area, 0.0);
    // For example, 30000 and 20000 Wh/m² over 100 m² give 5000 kWh, written as "5000.0 kWh/Year".
    // The cast makes the sum run in double.
    const double kWh = (static_cast<double>(heat.Ene(1)) + heat.Ene(2)) * area / 1000.0;
    ASSERT_GT(kWh, 0.0) << "the default project is heated";
    char figure[48];
    std::snprintf(figure, sizeof figure, "%.1f kWh/Year", kWh);

    const ReportGenerateHost host = programReportGenerateHost();
    // The catalogue and the stored values start out empty, so the figure cannot come from anything
    // the test put in them.
    const reports::DataContainer catalogue;
    reports::StoredValues stored;
    std::vector<std::string> told;
    const fs::path target = root.path() / "Heat report.docx";
    const reports::GenerationResult g =
        host.generate(d, catalogue, stored, target, [&](const std::string &line) { told.push_back(line); });

    ASSERT_TRUE(g.documentWritten);
    EXPECT_EQ(g.document, target);
    EXPECT_EQ(opened, std::vector<std::string>{target.string()}) << "the document goes to the opener";
    const std::string body = readPart(target, "word/document.xml");
    EXPECT_NE(body.find(std::string("Heat: ") + figure), std::string::npos) << figure << " in " << body;
    // Comparing the whole list also proves that the simulation is told once and nothing else is.
    EXPECT_EQ(told, std::vector<std::string>{std::string("Reference Simulation : Present Info : ") + figure})
        << "the simulation read is told as it is read";
    EXPECT_TRUE(fs::exists(g.log)) << g.log;
}

TEST_F(PrintingSeams, ThePrintSelectionPrintsTheOpenProjectUnderItsFrameAndDeliversTheFiles) {
    const fs::path folder = root.path() / "pdf";
    fs::create_directories(folder);
    QStringList delivered;
    ProgramPrintPages pages;
    // The receiver is the second argument; it notes the files so they can be compared with the
    // window's own list.
    PrintviewContext c = programPrintviewContext(pages, [&](const QStringList &files) { delivered = files; });
    c.pdfFolder = folder.string();
    // Sends the output to files in the test's folder.
    c.pdfOnly = true;
    printview w(std::move(c));
    w.show();
    w.Qption(kBoxUValues)->setValue(1);
    // This box may be missing for a section, hence the check. Where it exists it is switched off,
    // so the choice made above is what decides.
    if (plat::CheckBox *autoBox = w.AutoPrint(kBoxUValues))
        autoBox->setValue(0);
    ASSERT_EQ(w.Ok_button_Click().outcome, PrintRunOutcome::Printed);
    ASSERT_FALSE(w.printedFiles().isEmpty());
    EXPECT_EQ(delivered, w.printedFiles()) << "the files written reach the receiver";
    const qeltest::PdfReadBack pdf = qeltest::readPdf(w.printedFiles().front().toStdString());
    ASSERT_TRUE(pdf.opened);
    // The frame names the climate the program has loaded, its first word beside the caption.
    const std::string site = climate().ChosenSiteName;
    ASSERT_FALSE(site.empty());
    // Without a space find() gives npos and substr() takes the whole name; "North Coast" would
    // give "North".
    const std::string first = site.substr(0, site.find(' '));
    // Caption and name are looked up as one word, with no space between them.
    EXPECT_NE(pdf.find(std::string("Climate:") + first, 1), nullptr) << site;
}

// The print command's selection holds the main window's hourglass while it loads and gives the normal
// pointer back once it is up; its cancel leaves the pointer normal and delivers nothing.
TEST_F(PrintingSeams, ThePrintCommandsSelectionHoldsTheHourglassWhileItLoads) {
    auto main = std::make_shared<qeltest::RecordedPointers>();
    mainWindowState().controls = main;
    std::vector<int> whileUp;
    bool delivered = false;
    // Registered before the command, which shows the window itself. The pointers are copied while
    // the window is up, so what cancelling adds later does not mix in; the click then ends the
    // selection.
    qeltest::whenShown<printview>("printview", [&](printview &w) {
        whileUp = main->set;
        w.ctl<plat::CommandButton>("Chancel_button")->click();
    });
    ProgramPrintCommand([&](const QStringList &) { delivered = true; });
    // Takes the recorder out of the program before the checks; main still holds it, so the record
    // stays readable.
    mainWindowState().controls.reset();
    ASSERT_FALSE(whileUp.empty());
    EXPECT_EQ(whileUp.front(), 11) << "the hourglass first";
    EXPECT_EQ(whileUp.back(), 0) << "the normal pointer once the window is up";
    ASSERT_FALSE(main->set.empty());
    // Read after the command has returned: cancelling must not leave the hourglass on.
    EXPECT_EQ(main->set.back(), 0);
    EXPECT_FALSE(delivered);
}

TEST_F(PrintingSeams, TheExtraElectricityPrintIsDatedByTheProgramsClock) {
    // A moment no machine running the test shows: the page's short header takes the program's clock.
    clock.setLocal({.year = 2013, .month = 7, .day = 14, .hour = 9, .minute = 41, .second = 27});
    // Set before the window is loaded and printed, so the page is dated by this clock.
    state->clock = &clock;
    Project &p = project();
    // The count and the entry go together: one entry, at index 0.
    p.Qe_Antal_ExtraEl = 1;
    p.Qe_ExtraEl(0) = ExtraElEntry{"Seams kettle", 2, 1000, 0, 1.5f, 0, 0, 3.0f};
    plat::FormSlot<ExtraEl> slot;
    ExtraEl &w = slot.load(programExtraElContext());
    w.show();
    // Gives the path of the file printed, empty if there is none.
    const QString file = w.EEF_Print_Click();
    ASSERT_FALSE(file.isEmpty());
    const qeltest::PdfReadBack pdf = qeltest::readPdf(file.toStdString());
    ASSERT_TRUE(pdf.opened);
    EXPECT_NE(pdf.find("2013-07-14", 1), nullptr);
    EXPECT_NE(pdf.find("09:41:27", 1), nullptr);
    // Only "kettle" is searched for, because the page is read back word by word.
    EXPECT_NE(pdf.find("kettle", 1), nullptr) << "the dialog's line is on the page";
    // The window is closed while its clock is still in place; the program's clock is put back
    // after that, before the fixture's own is destroyed.
    w.close();
    state->clock = &systemClock();
}

} // namespace
