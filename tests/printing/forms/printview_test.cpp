// The print selection on the shipped data and the default project's run: opened through the File menu
// in both languages, its choice shown and read back and kept as the standard print, its page count, and
// its screen print stepping through the chosen pages before OK prints the same pages to PDF.
#include "common/forms/window_slot.h"
#include "engine/run_driver.h"
#include "platform/qt/form_controls.h"
#include "printing/forms/print_preview.h"
#include "printing/forms/printview.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "startup/program_state.h"
#include "support/pdf_words.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/qt_kept_pictures.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_print.h"
#include "ui/forms/program_print_pages.h"
#include "ui/forms/program_results.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// File names as useShippedLanguage takes them. The part before the dot, "English" or "Svenska",
// also names the kept pictures and picks the word expected for the year.
const char *const kLanguages[] = {"English.cod", "Svenska.cod"};

void screenshot(QWidget &w, const std::string &name) { qeltest::keepPicture(w, name); }

// The program's page printers, each call written down before it draws: the preview and the printout must
// ask for the same pages in the same order.
class RecordingPages : public ProgramPrintPages {
public:
    // One line of text per page call, in call order, with the arguments that tell two calls of the
    // same kind apart. Two runs are compared as whole lists, so a missing, extra, moved or
    // differently parameterised page shows up.
    std::vector<std::string> calls;

    void pageFrame(PrintJob &job, const std::string &title, const std::string &subtitle) override {
        calls.push_back("frame " + title + " / " + subtitle);
        ProgramPrintPages::pageFrame(job, title, subtitle);
    }
    void durationDiagram(PrintJob &job, const DiagramPageCall &c) override {
        // The order of the numbers matters: the screen print test finds the halves of the day and
        // night page by the start of this text, "diagram 1 -1 1 ", which is kind 1, DiagramType
        // -1, USERDAY_I 1, with dayPart and the layout left open.
        calls.push_back("diagram " + std::to_string(c.kind) + " " + std::to_string(c.DiagramType) + " " +
                        std::to_string(c.USERDAY_I) + " " + std::to_string(c.dayPart) + " " +
                        std::to_string(c.PageDiagramLayout));
        ProgramPrintPages::durationDiagram(job, c);
    }
    void constructionPage(PrintJob &job) override {
        calls.push_back("construction");
        ProgramPrintPages::constructionPage(job);
    }
    void internalUsePage(PrintJob &job, std::int16_t day) override {
        calls.push_back("internal use " + std::to_string(day));
        ProgramPrintPages::internalUsePage(job, day);
    }
    void uValueSummary(PrintJob &job) override {
        calls.push_back("u-values");
        ProgramPrintPages::uValueSummary(job);
    }
    void resultsPage(PrintJob &job, int p, int e, int run) override {
        calls.push_back("results " + std::to_string(p) + " " + std::to_string(e) + " " + std::to_string(run));
        ProgramPrintPages::resultsPage(job, p, e, run);
    }
};

class Printview : public qeltest::CalculatedProgram {
protected:
    // Builds on the program's own context and changes just where the output goes: PDF files in a
    // folder under the fixture's root. The pages object is taken by reference, so the tests
    // declare it before the window and it is destroyed after it.
    PrintviewContext context(PrintPages &pages) {
        // Each delivery replaces the list, so after a run it holds the files of the latest
        // delivery and not a sum over several.
        PrintviewContext c = programPrintviewContext(pages, [this](const QStringList &f) { delivered = f; });
        c.pdfFolder = (root.path() / "pdf").string();
        c.pdfOnly = true;
        // An existing folder is no error here, so one test may ask for several contexts.
        fs::create_directories(root.path() / "pdf");
        return c;
    }
    // The language is looked up at each call, so the same number gives the text of whichever
    // language was chosen last.
    std::string text(int n) const { return popt().Language().Strings(n); }

    QStringList delivered;
};

// The modal window that is up, once it is; then closed.
void whenModal(const std::function<void(QWidget &)> &look) {
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, look] {
        QWidget *modal = QApplication::activeModalWidget();
        // Nothing modal is up yet; the timer simply tries again 20 ms later.
        if (!modal)
            return;
        // Stopped before the look, because a look may process events itself, and a running timer
        // would then start it a second time inside the first.
        timer->stop();
        // Deleted later and not at once, since this code runs inside the timer's own signal.
        timer->deleteLater();
        look(*modal);
        // Ends the modal loop so that the opening call can return. It is reached also when an
        // ASSERT in the look fails, since that leaves the look function and not this one.
        modal->close();
    });
    timer->start();
}

TEST_F(Printview, OpensThroughTheFileMenuInBothLanguages) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        Grunden main;
        main.show();
        QAction *print = main.menuAction("MNUPrint");
        ASSERT_NE(print, nullptr);
        // Qt counts an invisible action as disabled too, so it is shown before the enabled check
        // and the trigger.
        print->setVisible(true);
        ASSERT_TRUE(print->isEnabled());
        std::string seen;
        // Armed before the trigger below. If no modal window came up, seen would stay empty and
        // the name check after the trigger would fail.
        whenModal([&](QWidget &w) {
            seen = w.objectName().toStdString();
            auto &pv = dynamic_cast<printview &>(w);
            // "English.cod" gives "English": the text up to the first dot.
            const std::string lang = std::string(language).substr(0, std::string(language).find('.'));
            EXPECT_EQ(pv.windowTitle().toStdString(), text(2761) + "PDF") << language;
            EXPECT_EQ(pv.ctl<plat::Label>("ToBeWr")->Caption(), QStringLiteral("0"));
            EXPECT_FALSE(pv.ctl<plat::CommandButton>("Ok_button")->isEnabled());
            EXPECT_EQ(pv.ctl<plat::CommandButton>("Standardutskrift", 0)->text().toStdString(), text(3615))
                << language;
            EXPECT_EQ(pv.Qption(17)->text().toStdString(), text(3614)) << language;
            // The energy units name the year in the window's language, as the results window does.
            const std::string year = lang == "Svenska" ? "År" : "Year";
            // The first result row has its energy unit in a label and not in a list, so the shown
            // caption is checked by its ending: the year may follow a comma or a slash.
            const std::string shownEnergy = pv.ctl<plat::Label>("EneVal0")->Caption().toStdString();
            EXPECT_TRUE(shownEnergy.ends_with("," + year) || shownEnergy.ends_with("/" + year))
                << language << ": " << shownEnergy;
            for (const char *list : {"EneVal1", "EneVal2"}) {
                auto *box = pv.ctl<plat::ComboBox>(list);
                // An ASSERT, because the items read below go up to index 7 and need all eight
                // entries to be there.
                ASSERT_EQ(box->count(), 8) << list;
                EXPECT_EQ(box->itemText(0).toStdString(), "Wh/m²," + year) << language << list;
                EXPECT_EQ(box->itemText(1).toStdString(), "kWh/m²," + year) << language << list;
                EXPECT_EQ(box->itemText(7).toStdString(), "GWh/" + year) << language << list;
            }
            for (int tab = 0; tab < pv.ctl<plat::TabControl>("SSTab1")->count(); ++tab) {
                pv.ctl<plat::TabControl>("SSTab1")->setCurrentIndex(tab);
                // Lets Qt lay out the newly chosen tab before its captions and buttons are
                // measured.
                QApplication::processEvents();
                // Comparing with an empty list, and not just asking whether the result is empty,
                // makes a failure print the captions concerned.
                EXPECT_EQ(qeltest::captionsCut(pv), std::vector<std::string>{}) << language << " tab " << tab;
                EXPECT_EQ(qeltest::textNumbersShown(pv), std::vector<std::string>{}) << language << tab;
                EXPECT_EQ(qeltest::buttonsOverButtons(pv), std::vector<std::string>{}) << language << tab;
                if (tab == 0)
                    screenshot(pv, "printview_" + lang);
                if (tab == 2)
                    screenshot(pv, "printview_diagrams_" + lang);
            }
        });
        // Returns once the window has been closed by whenModal, so the checks above have run by
        // the next line.
        print->trigger();
        EXPECT_EQ(seen, "printview") << language;
    }
}

TEST_F(Printview, TheCountFollowsTheBoxesAndEnablesOk) {
    ProgramPrintPages pages;
    printview w(context(pages));
    // The number of production units is read from the loaded project, so the expected counts below
    // follow the data and hold no fixed number of units.
    const PrintFigures f = pages.figures();
    // Pages by hand: a diagram box is a page, construction and the U-value summary one each, a ticked
    // result row one page of the current run, the heat-generation input one page a production unit.
    const struct {
        // Section and diagram indexes to tick, then the pages expected. For example sections 0 and
        // 17 with diagrams 0, 2 and 12 give 2 + 3 = 5 pages, while section 10 alone gives one page
        // per unit.
        std::vector<int> sections, diagrams;
        int pages;
    } cases[] = {
        {{}, {}, 0},
        {{0}, {}, 1},
        {{0, 17}, {0, 2, 12}, 5},
        {{4}, {}, 1},
        {{10}, {}, f.NrOfUnits},
        {{0, 10, 17}, {5}, 3 + f.NrOfUnits},
    };
    for (const auto &c : cases) {
        // Starts from what the window holds, so Auto boxes, units and chosen runs stay as they
        // are, and just the section and diagram ticks differ between the cases.
        PrintSelection s = w.selection();
        s.section.fill(0);
        s.diagram.fill(0);
        for (int i : c.sections)
            s.section[static_cast<size_t>(i)] = 1;
        for (int i : c.diagrams)
            s.diagram[static_cast<size_t>(i)] = 1;
        // No box is clicked here: showing a selection must by itself bring the count and the OK
        // button up to date.
        w.showSelection(s);
        EXPECT_EQ(w.ctl<plat::Label>("ToBeWr")->Caption().toStdString(), std::to_string(c.pages)) << c.pages;
        EXPECT_EQ(w.ctl<plat::TextBox>("totpage")->text().toStdString(), std::to_string(c.pages));
        // With zero pages there is nothing to print, so OK has to be off; the first case, with
        // both lists empty, covers this.
        EXPECT_EQ(w.ctl<plat::CommandButton>("Ok_button")->isEnabled(), c.pages > 0);
    }
    // "Select all" ticks the input sections shown, "clear all" clears them again; the diagrams stay.
    w.DurationCheck(3)->setValue(1);
    w.SetAll_Click();
    // Thirteen boxes on the default project. The eight in the next loop must stay clear, which
    // shows that the command does not simply tick everything.
    for (int i : {0, 14, 1, 2, 3, 7, 8, 12, 10, 17, 20, 21, 22})
        EXPECT_EQ(w.Qption(i)->Value(), 1) << i;
    for (int i : {5, 11, 15, 18, 19, 4, 6, 13})
        EXPECT_EQ(w.Qption(i)->Value(), 0) << i;
    w.ResetAll_Click();
    for (int i = 0; i < kPrintSectionCount; ++i)
        EXPECT_EQ(w.Qption(i)->Value(), 0) << i;
    EXPECT_EQ(w.DurationCheck(3)->Value(), 1);
}

TEST_F(Printview, TheChoiceRoundTripsThroughTheWindowAndTheStandardPrint) {
    // Twelve stored runs: the run lists show, and an index of 10 or more must come back whole.
    ProgramSettings &s = popt();
    // The run lists then have 13 entries, one more than the stored runs, so the indexes 10 and 11
    // used below exist.
    s.StaplesPropNrOfCol = 12;
    s.Precentation_Mode_G = 1;
    ProgramPrintPages pages;
    PrintSelection chosen;
    {
        // This window lives in its own block and is destroyed before the next one is made, so what
        // the later window gives back can come from the stored settings alone.
        printview w(context(pages));
        ASSERT_FALSE(w.SelectUnit(0)->isHidden());
        ASSERT_EQ(w.SelectUnit(0)->ListCount(), 13);
        chosen = w.selection();
        for (int i : {0, 3, 7, 10, 12, 14, 17, 20, 22})
            chosen.section[static_cast<size_t>(i)] = 1;
        // Cleared where the section loop above sets ticks, so section and Auto values differ at 3
        // and 7 and a mix-up between the two arrays would show.
        for (int i : {3, 7, 8, 21})
            chosen.autoBox[static_cast<size_t>(i)] = 0;
        for (int i : {0, 5, 11, 12, 13})
            chosen.diagram[static_cast<size_t>(i)] = 1;
        // The rows get unlike values (units 5 and 7 against 2 and 3, runs 11, 10 and 0), so a
        // value landing in the wrong row or the wrong list is noticed.
        chosen.rows[1].powerSort = 5;
        chosen.rows[1].energySort = 7;
        chosen.rows[2].powerSort = 2;
        chosen.rows[2].energySort = 3;
        chosen.rows[0].runs.index = 11;
        chosen.rows[1].runs.index = 10;
        chosen.rows[2].runs.index = 0;
        w.showSelection(chosen);
        const PrintSelection back = w.selection();
        EXPECT_EQ(back.section, chosen.section);
        EXPECT_EQ(back.autoBox, chosen.autoBox);
        EXPECT_EQ(back.diagram, chosen.diagram);
        for (int r = 0; r < kResultRowCount; ++r) {
            EXPECT_EQ(back.rows[static_cast<size_t>(r)].runs.index,
                      chosen.rows[static_cast<size_t>(r)].runs.index);
            // Units are compared from the second row on; the first row has no unit lists to set.
            if (r > 0) {
                EXPECT_EQ(back.rows[static_cast<size_t>(r)].powerSort,
                          chosen.rows[static_cast<size_t>(r)].powerSort);
                EXPECT_EQ(back.rows[static_cast<size_t>(r)].energySort,
                          chosen.rows[static_cast<size_t>(r)].energySort);
            }
        }
        // "No" keeps the stored print; "Yes" stores the choice.
        const StandardPrintLists before = StandardPrintListsOf(s);
        // The scripted answer is queued before the click, since the click asks at once and waits
        // for the reply.
        prompt.answer(MsgResult::No);
        // Argument 1 stores the present choice as the standard print; argument 0, used further
        // down, recalls the stored one into the window.
        w.Standardutskrift_Click(1);
        EXPECT_EQ(StandardPrintListsOf(s).StdPr2, before.StdPr2);
        prompt.answer(MsgResult::Yes);
        w.Standardutskrift_Click(1);
        // Both queued answers are used up, so each of the two clicks did ask its question.
        EXPECT_EQ(prompt.answersLeft(), 0u);
    }
    // A new window starts clear; the standard print gives the choice back.
    printview w(context(pages));
    // Without this check a window that opened with the old ticks would pass the comparisons below
    // even if the recall did nothing.
    EXPECT_EQ(w.Qption(0)->Value(), 0);
    w.Standardutskrift_Click(0);
    const PrintSelection back = w.selection();
    EXPECT_EQ(back.section, chosen.section);
    EXPECT_EQ(back.diagram, chosen.diagram);
    // Just these Auto boxes are compared after the recall, unlike the whole array in the window's
    // own round trip above.
    for (int i : {3, 7, 8, 11, 12, 14, 21, 22})
        EXPECT_EQ(back.autoBox[static_cast<size_t>(i)], chosen.autoBox[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(w.SelectUnit(0)->ListIndex(), 11);
    EXPECT_EQ(w.SelectUnit(1)->ListIndex(), 10);
    EXPECT_EQ(w.SelectUnit(2)->ListIndex(), 0);
    EXPECT_EQ(w.ctl<plat::ComboBox>("EffVal1")->ListIndex(), 5);
    EXPECT_EQ(w.ctl<plat::ComboBox>("EneVal1")->ListIndex(), 7);
    EXPECT_EQ(w.ctl<plat::ComboBox>("EffVal2")->ListIndex(), 2);
    EXPECT_EQ(w.ctl<plat::ComboBox>("EneVal2")->ListIndex(), 3);
    // With fewer stored runs than the stored index, the first entry.
    s.StaplesPropNrOfCol = 4;
    printview fewer(context(pages));
    fewer.Standardutskrift_Click(0);
    EXPECT_EQ(fewer.SelectUnit(0)->ListIndex(), 0);
    EXPECT_EQ(fewer.SelectUnit(1)->ListIndex(), 0);
}

TEST_F(Printview, TheScreenPrintStepsThroughTheChosenPagesAndOkPrintsTheSame) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        const std::string lang = std::string(language).substr(0, std::string(language).find('.'));
        // The preview and the print window share this one recorder, which is what makes their
        // calls comparable.
        RecordingPages pages;
        printview w(context(pages));
        PrintSelection s = w.selection();
        // Two weekday diagrams (day; day and night), the construction page, the internal heat gains, the
        // first result row and the U-value summary.
        for (int i : {0, 5})
            s.diagram[static_cast<size_t>(i)] = 1;
        for (int i : {0, 1, 4, 17})
            s.section[static_cast<size_t>(i)] = 1;
        w.showSelection(s);
        // Planned from what the window reads back and not from s, so the preview gets what a user
        // would see ticked. Two diagrams and four sections make the six steps expected below.
        const std::vector<PrintStep> steps = PlanPrintRun(w.selection(), pages.figures());

        PrintPreviewContext pc{{popt(), pages, prompt}, w.selection(), steps};
        PrintPreview preview(pc);
        // A fixed size, tall enough for the page to pass the height check below.
        preview.resize(560, 760);
        preview.show();
        QApplication::processEvents();
        ASSERT_EQ(preview.shownSteps().size(), 6u);
        EXPECT_EQ(preview.current(), 0);
        EXPECT_FALSE(preview.ctl<plat::CommandButton>("PrevPage")->isEnabled());
        EXPECT_EQ(qeltest::captionsCut(preview), std::vector<std::string>{}) << language;
        EXPECT_EQ(qeltest::textNumbersShown(preview), std::vector<std::string>{}) << language;
        EXPECT_EQ(preview.windowTitle().toStdString(), text(3609));
        screenshot(preview, "PrintPreview_" + lang);
        // The page fills the window at its own proportions, 6300 by 9000 twips.
        const QRect view = preview.ctl<plat::PictureBox>("PageView")->geometry();
        EXPECT_NEAR(static_cast<double>(view.width()) / view.height(), 0.7, 0.01);
        EXPECT_GT(view.height(), 600);

        // Each page of its own: drawn, and not the one before.
        std::vector<QImage> shown{preview.pagePicture()};
        for (size_t i = 1; i < preview.shownSteps().size(); ++i) {
            ASSERT_TRUE(preview.ctl<plat::CommandButton>("NextPage")->isEnabled()) << i;
            preview.ctl<plat::CommandButton>("NextPage")->click();
            EXPECT_EQ(preview.current(), static_cast<int>(i));
            shown.push_back(preview.pagePicture());
            EXPECT_NE(shown[i], shown[i - 1]) << i;
            if (i == 1)
                screenshot(preview, "PrintPreview_dayandnight_" + lang);
        }
        EXPECT_FALSE(preview.ctl<plat::CommandButton>("NextPage")->isEnabled());
        // Copied before stepping back, so a page drawn again by PrevPage is not counted. The list
        // must match the printout call for call, which also means that no page may be drawn twice
        // while stepping forward.
        const std::vector<std::string> previewCalls = pages.calls;
        preview.ctl<plat::CommandButton>("PrevPage")->click();
        // Stepping back once from the last page: with six pages, index 5 becomes 4.
        EXPECT_EQ(preview.current(), static_cast<int>(preview.shownSteps().size()) - 2);
        for (const QImage &page : shown) {
            // Something besides the white ground on every page.
            int dark = 0;
            // Samples every third pixel in both directions to save time. More than 50 samples
            // darker than mid grey are asked for, so a stray dot does not pass as a drawn page.
            for (int y = 0; y < page.height(); y += 3)
                for (int x = 0; x < page.width(); x += 3)
                    dark += qGray(page.pixel(x, y)) < 128;
            EXPECT_GT(dark, 50);
        }
        // The day and night page draws two halves.
        int halves = 0;
        // rfind with position 0 matches at the start of the text alone. The two halves are two
        // diagram calls but one step, which is why the preview still has six pages.
        for (const std::string &c : previewCalls)
            halves += c.rfind("diagram 1 -1 1 ", 0) == 0;
        EXPECT_EQ(halves, 2);

        // OK: the same pages, in the same order, on paper.
        pages.calls.clear();
        // Here OK merely marks the preview as accepted; the printing is started separately by the
        // print window's own OK on the next lines.
        preview.ctl<plat::CommandButton>("OKButton")->click();
        EXPECT_TRUE(preview.accepted());
        const PrintRunResult result = w.Ok_button_Click();
        EXPECT_EQ(result.outcome, PrintRunOutcome::Printed);
        EXPECT_EQ(pages.calls, previewCalls);
        ASSERT_FALSE(delivered.isEmpty());
        // A run may deliver more than one file, so pages and words are gathered over all of them
        // before anything is compared.
        int pdfPages = 0;
        std::vector<std::string> words;
        for (const QString &file : delivered) {
            const qeltest::PdfReadBack pdf = qeltest::readPdf(file.toStdString());
            ASSERT_TRUE(pdf.opened);
            pdfPages += pdf.pages;
            for (const qeltest::PdfWord &word : pdf.words)
                words.push_back(word.text);
        }
        EXPECT_EQ(pdfPages, static_cast<int>(preview.shownSteps().size()));
        const auto has = [&](const std::string &word) {
            return std::find(words.begin(), words.end(), word) != words.end();
        };
        const std::string title = text(2766);
        // The PDF is read back as separate words, so just the title's first word is looked for. A
        // title without a space is taken whole, since substr then runs to the end.
        EXPECT_TRUE(has(title.substr(0, title.find(' ')))) << title;
        // Removed so that the next language starts without the files of this one.
        for (const QString &file : delivered)
            fs::remove(file.toStdString());
    }
}

TEST_F(Printview, TheScreenPrintButtonOpensThePreviewAndItsOkPrints) {
    ProgramPrintPages pages;
    printview w(context(pages));
    EXPECT_FALSE(w.ctl<plat::CommandButton>("ScreenPrint")->isEnabled());
    w.Qption(0)->setValue(1);
    ASSERT_TRUE(w.ctl<plat::CommandButton>("ScreenPrint")->isEnabled());
    // Minus one tells "the preview never opened" from "it opened with no pages".
    int shownPages = -1;
    whenModal([&](QWidget &modal) {
        auto &preview = dynamic_cast<PrintPreview &>(modal);
        shownPages = static_cast<int>(preview.shownSteps().size());
        // Accepts the preview from inside its modal loop. The close that whenModal makes
        // afterwards must not undo this, as the file check below would then fail.
        preview.OKButton_Click();
    });
    // Returns after the preview has closed and the print has run, so the delivered files can be
    // checked straight away.
    w.ctl<plat::CommandButton>("ScreenPrint")->click();
    EXPECT_EQ(shownPages, 1);
    ASSERT_EQ(w.printedFiles().size(), 1);
    EXPECT_EQ(qeltest::readPdf(w.printedFiles().front().toStdString()).pages, 1);
    // The preview leaves screen print off, so other windows print on paper.
    EXPECT_EQ(popt().prints().preview, False);
}

} // namespace

namespace {

// Sixteen opaque pixels of one pure colour, given as alpha, red, green and blue, so that the
// picture can be recognised by exact colour on the drawn page.
qel::CanvasPicture greenPicture() {
    qel::CanvasPicture p;
    p.width = 4;
    p.height = 4;
    p.argb.assign(16, 0xFF00FF00u);
    return p;
}

// Counts exact matches. Pixels blended at the picture's edges by scaling are left out, which is
// one reason for the tolerance where the count is used.
int greenPixels(const QImage &page) {
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            n += page.pixel(x, y) == 0xFF00FF00u;
    return n;
}

TEST_F(Printview, EveryPreviewPageStartsWithItsPictureSlotsHidden) {
    plat::PreviewPage page;
    // 6300 by 9000 twips, white where nothing is drawn.
    EXPECT_EQ(page.picture().size(), QSize(420, 600));
    EXPECT_EQ(page.picture().pixel(5, 5), 0xFFFFFFFFu);
    ProgramPrintPages pages;
    PrintDevices devices;
    // The devices hold pointers into the preview page, which is declared first and so outlives the
    // job that uses them.
    devices.previewPage = &page.canvas();
    devices.previewImages = &page.images();
    devices.prompt = &prompt;
    PrintJob job(popt(), devices);
    // The flag lives in the shared settings. It is set before the page is begun and put back at
    // the end, so it does not linger for what runs later.
    popt().prints().preview = True;
    BeginPrintPage(job);
    // A picture 2 cm by 1 cm at (3 cm, 4 cm) of the page, 21.1 by 29.4 cm of layout over 420 by 600 pixels.
    page.images().showImage(4, greenPicture(), 3, 4, 2, 1);
    EXPECT_FALSE(page.CopyX(4)->isHidden());
    // 2 * 420 / 21.1 is 39.8, rounded to 40 pixels wide, and 600 / 29.4 is 20.4, rounded to 20
    // high: 800 green pixels, give or take 60.
    const int expected =
        static_cast<int>(std::lround(2 * 420 / 21.1)) * static_cast<int>(std::lround(600 / 29.4));
    EXPECT_NEAR(greenPixels(page.picture()), expected, 60);
    // The next page drawn on the preview page shows none of it.
    PrintSelection s = PrintSelection::Created();
    s.section[kBoxConstruction] = 1;
    const std::vector<PrintStep> steps = PlanPrintRun(s, pages.figures());
    // An ASSERT, because front() on an empty plan would be undefined.
    ASSERT_EQ(steps.size(), 1u);
    // The page is not cleared by hand first: drawing a step has to hide the slot and wipe the
    // green by itself.
    PreviewPrintStep(job, pages, s, steps.front());
    EXPECT_TRUE(page.CopyX(4)->isHidden());
    EXPECT_EQ(greenPixels(page.picture()), 0);
    popt().prints().preview = False;
}

TEST_F(Printview, TheRunShowsItsProgressAndTheHeatUnitsArePagesOfTheirOwn) {
    ProgramPrintPages pages;
    printview w(context(pages));
    const int units = pages.figures().NrOfUnits;
    ASSERT_GE(units, 1);
    w.Qption(kBoxConstruction)->setValue(1);
    w.Qption(kBoxHeatInput)->setValue(1);
    w.DurationCheck(0)->setValue(1);
    // One page for the construction section and one for the diagram, plus one for every production
    // unit.
    EXPECT_EQ(w.ctl<plat::Label>("ToBeWr")->Caption().toStdString(), std::to_string(2 + units));
    // The preview has a page for each production unit, numbered 1 .. NrOfUnits.
    std::vector<int> unitPages;
    // For a heat unit step, detail carries the unit's number, counted from 1; the order of the
    // steps is checked along with the numbers.
    for (const PrintStep &step : PlanPrintRun(w.selection(), pages.figures()))
        if (step.kind == PrintStepKind::HeatUnit)
            unitPages.push_back(step.detail);
    std::vector<int> expected(static_cast<size_t>(units));
    for (int u = 1; u <= units; ++u)
        expected[static_cast<size_t>(u - 1)] = u;
    EXPECT_EQ(unitPages, expected);
    const PrintRunResult result = w.Ok_button_Click();
    EXPECT_EQ(result.outcome, PrintRunOutcome::Printed);
    // After the run the running page number has reached the total, so it counts pages and not
    // sections or files.
    EXPECT_EQ(w.ctl<plat::TextBox>("nowpage")->text().toStdString(), std::to_string(2 + units));
    EXPECT_FALSE(w.klar(kBoxConstruction)->isHidden());
    // The mark of the ticked diagram box 0 shows after the run, while that of box 1, which was not
    // chosen, stays hidden.
    EXPECT_FALSE(w.bock(0)->isHidden());
    EXPECT_TRUE(w.bock(1)->isHidden());
    EXPECT_TRUE(w.isEnabled());
    int printed = 0;
    for (const QString &file : w.printedFiles())
        printed += qeltest::readPdf(file.toStdString()).pages;
    EXPECT_EQ(printed, 2 + units);
}

TEST_F(Printview, WithoutAPrinterOnlyTheMessageIsShownAndTheWindowCloses) {
    ProgramPrintPages pages;
    PrintviewContext c = context(pages);
    // The context still asks for PDF only; a missing printer has to stop the run all the same.
    c.printerAvailable = false;
    printview w(std::move(c));
    // Shown first, since a window that never was visible would pass the last check without having
    // been closed.
    w.show();
    w.Qption(kBoxConstruction)->setValue(1);
    // The count before the click lets the check below demand exactly one new message, whatever was
    // asked earlier.
    const size_t before = prompt.asked().size();
    EXPECT_EQ(w.Ok_button_Click().outcome, PrintRunOutcome::NoPrinter);
    ASSERT_EQ(prompt.asked().size(), before + 1);
    EXPECT_EQ(prompt.asked().back().text, text(2762));
    EXPECT_TRUE(w.printedFiles().isEmpty());
    EXPECT_FALSE(w.isVisible());
}

} // namespace

namespace {

TEST_F(Printview, EachSectionPrintsItsCountedPagesUnderItsTitle) {
    // The section alone (its Auto box cleared): the pages the count gave, in the PDF, with the first word
    // of its title (a language text, or a fixed word where the page has its own).
    const struct {
        // Where word is given it is used and the title number is ignored, hence the 0 in that
        // case.
        int section;
        int title;
        const char *word;
    } cases[] = {{kBoxHeatResults, 3610, nullptr},    {kBoxEnergyDistribution, 3613, nullptr},
                 {kBoxUValues, 3614, nullptr},        {kBoxVentilationLosses, 7335, nullptr},
                 {kBoxHeatInput, 3611, nullptr},      {kBoxHorizonBuilding, 0, "Horisont"},
                 {kBoxExtraElectricity, 817, nullptr}};
    for (const auto &c : cases) {
        ProgramPrintPages pages;
        printview w(context(pages));
        w.Qption(c.section)->setValue(1);
        // Not every section has an Auto box, and AutoPrint gives null for those that lack one.
        if (plat::CheckBox *autoBox = w.AutoPrint(c.section))
            autoBox->setValue(0);
        // The window gives its count as text, and stoi throws if that is not a number. It is read
        // before printing, as the promise the PDF is held against.
        const int counted = std::stoi(w.Totalpage());
        ASSERT_GT(counted, 0) << c.section;
        ASSERT_EQ(w.Ok_button_Click().outcome, PrintRunOutcome::Printed) << c.section;
        int printed = 0;
        bool titled = false;
        const std::string title = c.word ? std::string(c.word) : text(c.title);
        const std::string first = title.substr(0, title.find(' '));
        for (const QString &file : w.printedFiles()) {
            const qeltest::PdfReadBack pdf = qeltest::readPdf(file.toStdString());
            printed += pdf.pages;
            // The title needs to turn up in just one of the files, while the pages are summed over
            // all of them.
            titled = titled || pdf.find(first) != nullptr;
            std::filesystem::remove(file.toStdString());
        }
        EXPECT_EQ(printed, counted) << c.section;
        EXPECT_TRUE(titled) << c.section << " " << first;
    }
}

TEST_F(Printview, ThePrintedSystemRowKeepsTheSystemApartFromItsDesignFlow) {
    // A VAV system of 4.009 l/s,m²: the flow is printed rounded down to two decimals, 4. The bold label and
    // the plain value read back as words apart, the comma being the value's first.
    const struct {
        const char *language;
        const char *row;
    } cases[] = {{"English.cod", "VAV system , Design flow: 4 l/s,m²"},
                 {"Svenska.cod", "VAV-system , Dim. flöde: 4 l/s,m²"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(qeltest::useShippedLanguage(c.language));
        project().Qe_Systemval(1) = 2;
        // 4.009 would also print as something other than 4 with three decimals or with rounding
        // up, so the value pins down both the number of decimals and the direction.
        project().Qe_SupplyAirFlow_Dim(1) = 4.009f;
        ProgramPrintPages pages;
        printview w(context(pages));
        w.Qption(kBoxUValues)->setValue(1);
        if (plat::CheckBox *autoBox = w.AutoPrint(kBoxUValues))
            autoBox->setValue(0);
        ASSERT_EQ(w.Ok_button_Click().outcome, PrintRunOutcome::Printed) << c.language;
        ASSERT_FALSE(w.printedFiles().isEmpty());
        for (const QString &file : w.printedFiles()) {
            const qeltest::PdfReadBack pdf = qeltest::readPdf(file.toStdString());
            ASSERT_TRUE(pdf.opened);
            // Words are joined with one space each, which is why the expected rows have a space
            // before the comma: it reads back as the start of a word of its own.
            std::string page;
            for (const std::string &word : pdf.texts(1))
                page += word + " ";
            EXPECT_NE(page.find(c.row), std::string::npos) << c.language << ": " << page;
            std::filesystem::remove(file.toStdString());
        }
    }
}

} // namespace

namespace {

TEST_F(Printview, TheStandardPrintPrintsTheStoredChoiceWithoutTheWindow) {
    // Stored: the construction page and the weekday day-and-night power diagram.
    popt().StdPr2(kBoxConstruction) = 1;
    popt().StdPr1(2) = 1;
    QStringList files;
    // This goes through the program's own command and not through the fixture's context, so the
    // files are collected by a separate callback and removed below.
    const PrintRunResult result = ProgramStandardPrintCommand([&](const QStringList &f) { files = f; });
    EXPECT_EQ(result.outcome, PrintRunOutcome::Printed);
    int printed = 0;
    for (const QString &file : files) {
        printed += qeltest::readPdf(file.toStdString()).pages;
        std::filesystem::remove(file.toStdString());
    }
    // One page each: the day and night diagram counts once although it is drawn as two halves.
    EXPECT_EQ(printed, 2);
    // A hidden print window may exist; what must not happen is that one is on the screen.
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible() && top->objectName() == "printview");
}

} // namespace

namespace {

TEST_F(Printview, ThePreviewPageFitsTheWindowAtItsOwnProportions) {
    ProgramPrintPages pages;
    // The steps are left empty at first, because they are planned from the selection that the next
    // line completes.
    PrintPreviewContext pc{{popt(), pages, prompt}, PrintSelection::Created(), {}};
    pc.selection.section[kBoxConstruction] = 1;
    pc.steps = PlanPrintRun(pc.selection, pages.figures());
    PrintPreview preview(pc);
    preview.show();
    // A wide window: the page as high as the area allows; a narrow one: as wide.
    for (const QSize size : {QSize(900, 500), QSize(400, 900)}) {
        preview.resize(size);
        QApplication::processEvents();
        const QRect page = preview.ctl<plat::PictureBox>("PageView")->geometry();
        // geometry() is given in the parent's coordinates, so the page can be compared directly
        // with the parent's own rectangle.
        const QWidget &area = *preview.ctl<plat::PictureBox>("PageView")->parentWidget();
        EXPECT_NEAR(static_cast<double>(page.width()) / page.height(), 6300.0 / 9000.0, 0.01) << size.width();
        EXPECT_TRUE(area.rect().contains(page)) << size.width();
        // The 16 pixels are the margins of both sides together, 8 on each as the page is centred.
        // In an area 400 wide the page would be 384 wide and about 549 high.
        if (size.width() > size.height())
            EXPECT_NEAR(page.height(), area.height() - 16, 1);
        else
            EXPECT_NEAR(page.width(), area.width() - 16, 1);
        // Centred in the area.
        EXPECT_NEAR(page.center().x(), area.rect().center().x(), 1);
        EXPECT_NEAR(page.center().y(), area.rect().center().y(), 1);
    }
}

} // namespace

namespace {

TEST_F(Printview, WithWeekdayAndHolidayApartTheHolidaySectionsAndDiagramsShow) {
    Project &p = project();
    // All three splits are set before the window is made, so it opens with the holiday boxes in
    // place.
    p.UserWeekdayHolidaySplit = 1;
    p.AirWeekdayHolidaySplit = 1;
    p.WeekdayHolidaySplit = 1;
    ProgramPrintPages pages;
    printview w(context(pages));
    EXPECT_FALSE(w.Qption(kBoxInternalHoliday)->isHidden());
    EXPECT_FALSE(w.Qption(kBoxAirSystemHoliday)->isHidden());
    EXPECT_EQ(w.Qption(kBoxAirSystemWeekday)->text().toStdString(), text(7565));
    EXPECT_EQ(w.Qption(kBoxAirSystemHoliday)->text().toStdString(), text(7566));
    // Put in lower case because the word stands inside a longer caption. QString does it so that
    // letters outside ASCII, such as those in Swedish, are handled too.
    const std::string holiday = QString::fromStdString(text(7564)).toLower().toStdString();
    EXPECT_NE(w.Qption(kBoxInternalHoliday)->text().toStdString().find(holiday), std::string::npos);
    for (int box = kFirstHolidayDiagramBox; box < kDiagramBoxCount; ++box)
        EXPECT_FALSE(w.DurationCheck(box)->isHidden()) << box;
    EXPECT_EQ(w.ctl<plat::Label>("Label7", 5)->Caption().toStdString(), text(7579) + " " + text(7583));
    // "Select all" ticks the fifteen shown input sections.
    w.SetAll_Click();
    int ticked = 0;
    // A box's value is 0 or 1, so the sum is the number of ticks. The thirteen of the default
    // project and the two holiday sections make fifteen.
    for (int i = 0; i < kPrintSectionCount; ++i)
        ticked += w.Qption(i)->Value();
    EXPECT_EQ(ticked, 15);
}

} // namespace

namespace {

TEST_F(Printview, TheBarChartPagesCarryTheResultsWindowsCharts) {
    // The results window shows the run, so its charts are there to print.
    installProgramResults();
    QApplication::processEvents();
    // Without a source there is no chart to print, so the test stops here and not at a less
    // telling failure in the PDF.
    ASSERT_TRUE(resultsWindows().resultsWindow().state.source.has_value());
    for (int box : {kBoxEnergyBars, kBoxPowerBars}) {
        ProgramPrintPages pages;
        printview w(context(pages));
        w.DurationCheck(box)->setValue(1);
        ASSERT_EQ(w.Ok_button_Click().outcome, PrintRunOutcome::Printed);
        // Checked before front() is used below; a single chart page comes as a single file.
        ASSERT_EQ(w.printedFiles().size(), 1);
        const qeltest::PdfReadBack pdf = qeltest::readPdf(w.printedFiles().front().toStdString());
        EXPECT_EQ(pdf.pages, 1) << box;
        // The chart's own frame, and the chart with its axis numbers below the frames.
        EXPECT_NE(pdf.find(box == kBoxEnergyBars ? "Energi" : "Effekt"), nullptr) << box;
        // Counts the words whose top lies between 7 and 27, the stretch below the frames. More
        // than five are needed, so a page with its frame but no chart and axis numbers fails.
        int below = 0;
        for (const qeltest::PdfWord &word : pdf.words)
            below += word.top > 7 && word.top < 27;
        EXPECT_GT(below, 5) << box;
        std::filesystem::remove(w.printedFiles().front().toStdString());
    }
}

} // namespace
