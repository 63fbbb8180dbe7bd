// The measures-analysis window of the open project: its working copy kept by OK and dropped by Cancel,
// the analysis started from the main window with its progress and result window, and a stopped run.
#include "analysis/total_analys_class.h"
#include "batch/analysis_figures.h"
#include "batch/analysis_file.h"
#include "batch/document_case_engine.h"
#include "batch/forms/batch_windows_state.h"
#include "batch/forms/total_analys.h"
#include "batch/forms/total_analys_atgard.h"
#include "batch/forms/total_analys_reset.h"
#include "batch/forms/total_analys_resultat.h"
#include "common/forms/file_dialog.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "hotwater/hot_water_globals.h"
#include "hvac/system_file_copies.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project/system_file_io.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "support/pdf_words.h"
#include "support/qt_answering_desktop.h"
#include "support/qt_calculated_program.h"
#include "support/qt_event_waits.h"
#include "support/qt_number_boxes.h"
#include "support/shipped_program.h"
#include "support/told_where.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_total_analys.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Common ground for the analysis tests: opens the window on the program's own context, waits for a
// run and supplies a ready analysis. The window works on My_TotalAnalysVärde, while
// projectObjects().CurrentTotalAnalys is what OK writes to, so most tests look at both.
struct TotalAnalysWindow : qeltest::CalculatedProgram {
    TotalAnalys &opened() { return showTotalAnalys(programTotalAnalysContext(4)); }
    // Waits for the window's own word that the run has ended, however long the run takes; false when
    // no run was going.
    static bool ended(TotalAnalys &w, bool &cancelled) {
        // The signal is connected before running() is asked. The loop is the connection's context
        // object, so the connection goes with it and the lambda cannot be called later with
        // references to locals that are gone.
        QEventLoop loop;
        bool done = false;
        QObject::connect(&w, &TotalAnalys::analysisEnded, &loop, [&](bool c) {
            done = true;
            cancelled = c;
            loop.quit();
        });
        // With no run going, the loop is not entered, the result is false and cancelled is left as
        // it was. Callers therefore set it beforehand to the opposite of what they expect, so that
        // a value nobody wrote is noticed.
        if (w.running())
            loop.exec();
        return done;
    }
    // The office measures of a new analysis, the first eight of them.
    static TotalAnalysClass eightMeasures() {
        // The office package is built with the project's roof area and then cut to its first eight
        // by lowering the count. In this list measure 1 is the facade, 2 the roof and 6 the
        // windows, which the later tests use.
        TotalAnalysClass a = TotalAnalysClass::New();
        a.Set_Kontor_Nybyggnation(project().Qe_Roof(0));
        a.AntalÅtgärder = 8;
        return a;
    }
};

TEST_F(TotalAnalysWindow, OkKeepsAndCancelDropsThirtyMeasures) {
    // A reference to the project's own analysis, so each check of stored shows what the window has
    // written to the project so far.
    TotalAnalysClass &stored = projectObjects().CurrentTotalAnalys;
    stored = TotalAnalysClass::New();
    for (int i = 1; i <= 30; ++i)
        stored.ÅtgärdAt(i).Namn = "Åtgärd " + std::to_string(i);
    // Nothing here sets the count: asking ÅtgärdAt for places up to 30 has raised it to 30.
    ASSERT_EQ(stored.AntalÅtgärder, 30);
    const TotalAnalysClass before(stored);

    TotalAnalys &w = opened();
    ASSERT_EQ(w.measureRows().size(), 30);
    EXPECT_EQ(w.measureRows()[29].toStdString(), "30 - Åtgärd 30");
    // The measure is changed as a copy and handed back through storeMeasure, which is what marks
    // the working copy as edited. Cancel must then drop it and leave the project's analysis equal
    // to the copy taken before.
    TotalAnalysÅtgärdClass changed = w.My_TotalAnalysVärde.ÅtgärdAt(30);
    changed.Namn = "Ändrad";
    w.storeMeasure(30, changed);
    EXPECT_TRUE(w.EditValues);
    w.Cancel_Click();
    QApplication::processEvents();
    EXPECT_TRUE(stored == before);

    // A second window starts from the stored analysis again, without the dropped change. The same
    // change followed by OK reaches the project, and its neighbour, measure 29, keeps its name.
    TotalAnalys &again = opened();
    ASSERT_EQ(again.measureRows().size(), 30);
    again.storeMeasure(30, changed);
    again.ok_Click();
    QApplication::processEvents();
    ASSERT_EQ(stored.AntalÅtgärder, 30);
    EXPECT_EQ(stored.ÅtgärdAt(30).Namn, "Ändrad");
    EXPECT_EQ(stored.ÅtgärdAt(29).Namn, "Åtgärd 29");
}

// The boxes that store a field of the analysis take no value the run refuses for it.
TEST_F(TotalAnalysWindow, TheBoxesTakeOnlyWhatTheRunTakesForTheirFields) {
    projectObjects().CurrentTotalAnalys = TotalAnalysClass::New();
    TotalAnalys &w = opened();
    // Each pair names a box and the field it stores. The helper returns the boxes that accept a
    // value beyond their field's range, so an empty list is the result wanted.
    EXPECT_EQ(qeltest::boxesBeyondTheirFields(w, {{"SolfångarArea", "CurrentTotalAnalys.SolarArea"},
                                                  {"LowestRent_0", "CurrentTotalAnalys.LägstaLönsamhet"},
                                                  {"BrukstiderÅrText_0", "CurrentTotalAnalys.BrukstidsTid(1)"}}),
              std::vector<std::string>{});
    w.Cancel_Click();
    QApplication::processEvents();
}

TEST_F(TotalAnalysWindow, ListRowsNameTheGroupsAndTheEstimateFollowsTheCount) {
    TotalAnalysClass &stored = projectObjects().CurrentTotalAnalys;
    stored = TotalAnalysClass::New();
    // Each of the eight places gets a default measure, whose name the list shows as "Ny åtgärd",
    // so no name or group from the new analysis is left in the rows.
    for (int i = 1; i <= 8; ++i)
        stored.ÅtgärdAt(i) = TotalAnalysÅtgärdClass();
    stored.AntalÅtgärder = 8;
    stored.ÅtgärdAt(2).SkallGrupp = 2;
    stored.ÅtgärdAt(2).EjKombinationsIndex = 4;
    // The first index of GruppAt is the kind of group and the second its number: (1, 2) names the
    // Skallgrupp 2 and (3, 4) the EjKombinationsgrupp 4 that measure 2 was put into above.
    stored.GruppAt(1, 2).Gruppnamn = "Fönster";
    stored.GruppAt(3, 4).Gruppnamn = "Värme";
    // With combinations on, eight measures take 8 + 7 + ... + 1 = 36 calculations. At 1.35 s each
    // that makes 48.6 s, shown as 48, so the decimals are cut and not rounded.
    stored.KombineraÅtgärder = vb::vbTrue;
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        TotalAnalys &w = opened();
        EXPECT_EQ(w.measureRows()[0].toStdString(), "1 - Ny åtgärd");
        EXPECT_EQ(w.measureRows()[1].toStdString(),
                  "2 - Ny åtgärd Tillhör Skallgrupp 2 (Fönster) Tillhör EjKombinationsgrupp 4 (Värme)");
        // All combinations of 8: 36 calculations, 48.6 s.
        EXPECT_EQ(w.estimate().toStdString(), "Beräknad tid för analys (36 st) är 48 sekunder");
        EXPECT_EQ(w.My_TotalAnalysVärde.AntalSimulations, 36);
        check(w, language);
        w.Cancel_Click();
        QApplication::processEvents();
    }
}

// Follows the list through copying, removing and adding on the working copy, first with three
// measures and then with the list full, and ends by closing the window, which must leave the
// stored three as they were.
TEST_F(TotalAnalysWindow, CopyAndRemoveOnTheWorkingCopyOnly) {
    TotalAnalysClass &stored = projectObjects().CurrentTotalAnalys;
    stored = TotalAnalysClass::New();
    for (int i = 1; i <= 3; ++i) {
        stored.ÅtgärdAt(i) = TotalAnalysÅtgärdClass();
        stored.ÅtgärdAt(i).Namn = "M" + std::to_string(i);
    }
    stored.AntalÅtgärder = 3;
    TotalAnalys &w = opened();
    // Each asks first; No changes nothing.
    struct Step {
        bool copy;
        int row;
        MsgResult answer;
        const char *question, *title, *rows;
    };
    // Rows count from 0, but the question names the measure from 1, so row 1 asks about number 2.
    // A copy goes in right after its source: M1, M2, M3 becomes M1, M2, M2, M3. Each step works on
    // the list the step before has left.
    const Step steps[] = {
        {true, 1, MsgResult::No, "Vill du skapa kopia av åtgärd nr 2 (M2)", "Klona!", "1 - M1|2 - M2|3 - M3"},
        {true, 1, MsgResult::Yes, "Vill du skapa kopia av åtgärd nr 2 (M2)", "Klona!",
         "1 - M1|2 - M2|3 - M2|4 - M3"},
        {false, 0, MsgResult::No, "Vill du ta bort åtgärd nr 1 (M1)", "Ta bort!",
         "1 - M1|2 - M2|3 - M2|4 - M3"},
        {false, 0, MsgResult::Yes, "Vill du ta bort åtgärd nr 1 (M1)", "Ta bort!", "1 - M2|2 - M2|3 - M3"},
        {false, 2, MsgResult::Yes, "Vill du ta bort åtgärd nr 3 (M3)", "Ta bort!", "1 - M2|2 - M2"},
    };
    for (const Step &s : steps) {
        w.selectRow(s.row);
        // The answer is set before the click, because the question is asked and answered inside
        // the click itself.
        prompt.answer(s.answer);
        if (s.copy)
            w.Clone_Command_Click();
        else
            w.Delete_Click();
        ASSERT_FALSE(prompt.asked().empty());
        EXPECT_EQ(prompt.asked().back().text, s.question);
        EXPECT_EQ(prompt.asked().back().title, s.title);
        EXPECT_EQ(prompt.asked().back().buttons, MsgButtons::YesNo);
        EXPECT_EQ(w.measureRows().join("|").toStdString(), s.rows) << s.question;
    }
    EXPECT_EQ(w.countText().toStdString(), "2");
    // A full list: neither a copy nor a new measure, each told.
    std::vector<int> editorOpened;
    // Replaces the measure editor by a recorder, so that Add_Click opens no window and the number
    // it would have opened on can be read.
    w.openEditor = [&](TotalAnalys &, int nr, bool) { editorOpened.push_back(nr); };
    w.Add_Click();
    // Two measures are left after the steps, so the new one is number 3.
    ASSERT_EQ(editorOpened, std::vector<int>{3});
    EXPECT_EQ(qeltest::typeKeyByKey(w.find<QLineEdit>(QStringLiteral("AntalÅtgärder")), "254"), "");
    const std::size_t asked = prompt.asked().size();
    // With 254 measures the list is full. Add_Click must not reach the editor, so the recorder
    // still holds its one entry.
    w.Add_Click();
    EXPECT_EQ(editorOpened.size(), 1u);
    w.selectRow(0);
    w.Clone_Command_Click();
    // One message for the refused new measure and one for the refused copy. Both are plain
    // notices, so no answer was set for them.
    ASSERT_EQ(prompt.asked().size(), asked + 2);
    EXPECT_EQ(prompt.asked().back().text, "Listan rymmer inte fler än 254 åtgärder.");
    EXPECT_EQ(w.measureRows().size(), 254);
    EXPECT_FALSE(w.EditValues); // closing asks nothing and drops the changes
    w.close();
    QApplication::processEvents();
    EXPECT_EQ(stored.AntalÅtgärder, 3);
    EXPECT_EQ(stored.ÅtgärdAt(1).Namn, "M1");
}

namespace {
// A new analysis holding measures named M1..Mn.
void namedMeasures(TotalAnalysClass &a, int n) {
    // Starts from a new analysis and replaces each of the n measures by a default one, so that
    // apart from the name nothing of the package in New() is left in them. The count is set last,
    // because it also has to come down when New() holds more than n.
    a = TotalAnalysClass::New();
    for (int i = 1; i <= n; ++i) {
        a.ÅtgärdAt(i) = TotalAnalysÅtgärdClass();
        a.ÅtgärdAt(i).Namn = "M" + std::to_string(i);
    }
    a.AntalÅtgärder = static_cast<std::int16_t>(n);
}
// Return pressed in the box: the entry is finished.
void pressReturn(QLineEdit *box) {
    // The events are sent straight to the box and handled before sendEvent returns, so the test
    // can look at the list at once and the box needs no real keyboard focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
}
} // namespace

TEST_F(TotalAnalysWindow, TheCountFieldSetsTheNumberOfMeasuresOnAFinishedEntry) {
    TotalAnalysClass &stored = projectObjects().CurrentTotalAnalys;
    namedMeasures(stored, 5);
    TotalAnalys &w = opened();
    auto *count = w.find<QLineEdit>(QStringLiteral("AntalÅtgärder"));
    ASSERT_NE(count, nullptr);
    // "12" typed key by key and the box left: twelve measures, the five kept as they were.
    EXPECT_EQ(qeltest::typeKeyByKey(count, "12"), "");
    const QStringList twelve = w.measureRows();
    ASSERT_EQ(twelve.size(), 12);
    EXPECT_EQ(twelve.mid(0, 5).join("|").toStdString(), "1 - M1|2 - M2|3 - M3|4 - M4|5 - M5");
    for (int r = 5; r < 12; ++r)
        EXPECT_EQ(twelve[r].toStdString(), std::to_string(r + 1) + " - Ny åtgärd");
    // Stepping through 12 measures: 12 calculations of 1.35 s, 16.2 s.
    EXPECT_EQ(w.My_TotalAnalysVärde.AntalSimulations, 12);
    EXPECT_EQ(w.estimate().toStdString(), "Beräknad tid för analys är 16 sekunder");
    // While the entry goes on the list stays; Return finishes it.
    qeltest::typeInto(count, "3");
    // typeInto leaves the entry open, so the list still has its twelve rows. If it followed each
    // keystroke, typing "12" would pass through a list of one measure.
    EXPECT_EQ(w.measureRows().size(), 12);
    pressReturn(count);
    EXPECT_EQ(w.measureRows().join("|").toStdString(), "1 - M1|2 - M2|3 - M3");
    struct Case {
        const char *typed;
        int measures; // -1: refused, the list as it was
    };
    // A count with a half goes to the even neighbour: 3.5 becomes 4 and 2.5 becomes 2. Text,
    // negative numbers, a number with a unit and values above 254 are refused, while 0 and 254 are
    // both accepted as the ends of the range.
    const Case cases[] = {{"2", 2},     {"3.5", 4},    {"2.5", 2},  {"abc", -1}, {"-4", -1},   {"7 st", -1},
                          {"1e39", -1}, {"99999", -1}, {"255", -1}, {"0", 0},    {"254", 254}, {"5", 5}};
    // The number of measures the list is known to have. It moves on with an accepted count, so
    // after a refused one it still holds the number the window must show.
    int shown = 3;
    // The estimate and the planned count follow the list: a refused count leaves them as the list gives them,
    // also when the estimate is made again (the combination choice clicked as it stands).
    auto *combination = w.find<QRadioButton>(QStringLiteral("Combine_0"));
    ASSERT_NE(combination, nullptr);
    ASSERT_TRUE(combination->isChecked());
    // Clicking the choice that is already made changes nothing but makes the window work out the
    // estimate again, which gives the first pair of values to compare with.
    combination->click();
    QString estimate = w.estimate();
    int planned = w.My_TotalAnalysVärde.AntalSimulations;
    for (const Case &c : cases) {
        const std::size_t asked = prompt.asked().size();
        EXPECT_EQ(qeltest::typeKeyByKey(count, c.typed), "") << c.typed;
        // The estimate is made again also after a refused count. If it read the box and not the
        // list, the refused text would show up in it here.
        combination->click();
        if (c.measures >= 0) {
            estimate = w.estimate();
            planned = w.My_TotalAnalysVärde.AntalSimulations;
        } else {
            EXPECT_EQ(w.estimate().toStdString(), estimate.toStdString()) << c.typed;
            EXPECT_EQ(w.My_TotalAnalysVärde.AntalSimulations, planned) << c.typed;
        }
        if (c.measures >= 0) {
            shown = c.measures;
            EXPECT_EQ(prompt.asked().size(), asked) << c.typed;
            EXPECT_EQ(w.countText().toStdString(), std::to_string(c.measures)) << c.typed;
        } else {
            // Told once, with the box's range; the box stays red with the text as typed.
            ASSERT_EQ(prompt.asked().size(), asked + 1) << c.typed;
            EXPECT_NE(prompt.asked().back().text.find("[0, 254]"), std::string::npos)
                << prompt.asked().back().text;
            EXPECT_TRUE(NumericBoxes::isMarked(count)) << c.typed;
            EXPECT_EQ(w.countText().toStdString(), c.typed);
        }
        EXPECT_EQ(w.My_TotalAnalysVärde.AntalÅtgärder, shown) << c.typed;
        EXPECT_EQ(w.measureRows().size(), shown) << c.typed;
    }
    // The count has been down to 0 and 2 in between, and measure 5 is back with its name. Lowering
    // the count hides measures without erasing them, so a count typed by mistake can be put right.
    EXPECT_EQ(w.measureRows()[4].toStdString(), "5 - M5");
    EXPECT_FALSE(w.EditValues);
    w.Cancel_Click();
    QApplication::processEvents();
    EXPECT_EQ(stored.AntalÅtgärder, 5);
}

TEST_F(TotalAnalysWindow, TheSortPanelPutsTheMovedMeasuresFirst) {
    TotalAnalysClass &stored = projectObjects().CurrentTotalAnalys;
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        namedMeasures(stored, 5);
        TotalAnalys &w = opened();
        auto *add = w.find<QPushButton>(QStringLiteral("Add"));
        auto *ok = w.find<QPushButton>(QStringLiteral("Ok"));
        ASSERT_TRUE(add && ok);
        // While the panel is open, adding is hidden and OK is disabled, so the analysis cannot be
        // stored in the middle of a sort. Both come back when the panel is closed.
        w.sort_Click();
        EXPECT_TRUE(w.sortShown());
        EXPECT_TRUE(add->isHidden());
        EXPECT_FALSE(ok->isEnabled());
        // Measure 4, then measure 2, one at a time.
        w.selectRow(3);
        // Index 0 moves the selected measure over to the sorted list and index 1 moves it back.
        // The rows keep their old numbers until the sort is accepted, so the list reads 1, 2, 3, 5
        // after measure 4 has left.
        w.CommandMove_Click(0);
        EXPECT_EQ(w.measureRows().join("|").toStdString(), "1 - M1|2 - M2|3 - M3|5 - M5");
        w.selectRow(1);
        w.CommandMove_Click(0);
        EXPECT_EQ(w.sortedRows().join("|").toStdString(), "4 - M4|2 - M2");
        // Back with "<": to the end of the measure list, not to its former place.
        w.selectSortedRow(1);
        w.CommandMove_Click(1);
        EXPECT_EQ(w.measureRows().join("|").toStdString(), "1 - M1|3 - M3|5 - M5|2 - M2");
        // Measure 2 now stands last, in row 3, and is moved over again. The sorted list is then 4,
        // 2 and the rest 1, 3, 5.
        w.selectRow(3);
        w.CommandMove_Click(0);
        qeltest::expectWholeCaptions(w, language);
        qeltest::saveShotAs(w,
                            std::string("TotalAnalys_Sort_") + (language[0] == 'E' ? "English" : "Svenska"));
        w.SortOk_Click();
        EXPECT_FALSE(w.sortShown());
        EXPECT_FALSE(add->isHidden());
        EXPECT_TRUE(ok->isEnabled());
        // The moved measures come first in the order they were moved, then the rest in their
        // order. The rows are numbered anew, and each measure's own nr has to follow its place.
        EXPECT_EQ(w.measureRows().join("|").toStdString(), "1 - M4|2 - M2|3 - M1|4 - M3|5 - M5");
        for (int p = 1; p <= 5; ++p)
            EXPECT_EQ(w.My_TotalAnalysVärde.ÅtgärdAt(p).nr, p);
        EXPECT_EQ(w.My_TotalAnalysVärde.AntalÅtgärder, 5);
        EXPECT_FALSE(w.EditValues);
        // Avbryt keeps the order the panel was opened on.
        w.sort_Click();
        w.selectRow(4);
        // Row 4 is the last measure, M5. It has left the list when the panel is cancelled, so the
        // unchanged list below shows that the cancel brings it back.
        w.CommandMove_Click(0);
        w.CommandCancel_Click();
        EXPECT_FALSE(w.sortShown());
        EXPECT_EQ(w.measureRows().join("|").toStdString(), "1 - M4|2 - M2|3 - M1|4 - M3|5 - M5");
        w.Cancel_Click();
        QApplication::processEvents();
        EXPECT_EQ(stored.ÅtgärdAt(1).Namn, "M1");
    }
}

// Pages of a PDF as Qt writes it: one "/Type /Page" object each, besides the "/Type /Pages" tree.
int pdfPages(const std::string &path) {
    // Opened in binary mode, since a PDF holds bytes that a text-mode read could alter.
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pages = 0;
    // The shorter text is also found at the page tree's "/Type /Pages", so each hit is compared
    // over 12 characters and the tree counts as 0. A tree and two page objects give 2.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") == 0 ? 0 : 1;
    return pages;
}

TEST_F(TotalAnalysWindow, TheReportAndTheDiagramCopies) {
    TotalAnalysClass &stored = projectObjects().CurrentTotalAnalys;
    stored = TotalAnalysClass::New();
    // Three measures keep the descriptions on one page, so the page count below is a fixed 2.
    stored.AntalÅtgärder = 3;
    TotalAnalys &w = opened();
    // Three short descriptions on the first page, the three diagrams on the second.
    const QString pdf = w.MNU_Print_Report_Click();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.toStdString()));
    EXPECT_EQ(pdfPages(pdf.toStdString()), 2);
    // The first page describes the measures the window lists, by their names.
    const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
    ASSERT_TRUE(back.opened);
    // The words are joined with a blank after each, so that a phrase of several words can be
    // looked for although the reader returns them one by one.
    std::string firstPage;
    for (const std::string &word : back.texts(1))
        firstPage += word + " ";
    ASSERT_FALSE(w.measureRows().isEmpty());
    // The list's row starts with the measure's name, the printed description with "Åtgärd nr 1 : " and it.
    const std::string name = w.My_TotalAnalysVärde.ÅtgärdAt(1).Namn;
    // An empty name would be found in any text, so it is ruled out before the name is used in the
    // searches.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(w.measureRows()[0].toStdString().rfind("1 - " + name, 0), 0u);
    EXPECT_NE(firstPage.find("Åtgärd nr 1 : " + name + " "), std::string::npos) << name << " | " << firstPage;
    // The report is not written into a folder of the test's own, so the test removes it itself.
    std::filesystem::remove(pdf.toStdString());
    for (int d = 0; d < 3; ++d) {
        // Text is put on the clipboard first. Afterwards there must be an image and no text, which
        // shows that the copy replaced the contents and did not leave an older image behind.
        QGuiApplication::clipboard()->setText(QStringLiteral("före"));
        w.copyDiagram(d);
        const QMimeData *m = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->hasImage()) << d;
        EXPECT_FALSE(m->hasText()) << d;
        // The picture box of 17115 x 7155 twips, 15 twips a pixel.
        const QImage image = QGuiApplication::clipboard()->image();
        // 17115 / 15 = 1141 and 7155 / 15 = 477 pixels, the same for all three diagrams.
        EXPECT_EQ(image.size(), QSize(1141, 477)) << d;
    }
    w.Cancel_Click();
}

// Follows the lifetimes panel through its count box, its plus and minus, Cancel and OK. The panel
// keeps lists of its own over the window's working copy, so there are two levels of copies: the
// panel's OK writes to the window's analysis, and the window's Cancel still drops that.
TEST_F(TotalAnalysWindow, TheLifetimesPanelOnAWorkingCopy) {
    TotalAnalysClass &stored = projectObjects().CurrentTotalAnalys;
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        namedMeasures(stored, 4);
        stored.AntalBrukstider = 4;
        const float years[] = {10, 20, 10, 30};
        // The classes count from 1 and the years array from 0, hence i - 1. Classes 1 and 3 share
        // 10 years on purpose, so that OK has two classes to merge, and measure i uses class i.
        for (int i = 1; i <= 4; ++i) {
            stored.BrukstidsTid[static_cast<std::size_t>(i)] = years[i - 1];
            stored.BrukstidsFärg[static_cast<std::size_t>(i)] = 255; // red
            stored.ÅtgärdAt(i).Brukstid = static_cast<std::int16_t>(i);
        }
        stored.AnvändBrukstidsfärg = 0;
        TotalAnalys &w = opened();
        w.MNUBrukstioder_Click();
        EXPECT_TRUE(w.lifetimesShown());
        const std::string four = "Livslängd1 10|Livslängd2 20|Livslängd3 10|Livslängd4 30";
        EXPECT_EQ(w.lifetimeRows().join("|").toStdString(), four);
        qeltest::expectWholeCaptions(w, language);
        qeltest::saveShotAs(w, std::string("TotalAnalys_Lifetimes_") +
                                   (language[0] == 'E' ? "English" : "Svenska"));
        struct Case {
            const char *typed;
            int rows;
        };
        // The count is kept within 1 to 25 instead of being refused: 0 gives 1 row and 30 gives
        // 25. Either decimal sign is read and a half goes to the even neighbour, so 2,5 gives 2
        // and 3.5 gives 4.
        const Case cases[] = {{"0", 1}, {"30", 25}, {"2,5", 2}, {"3.5", 4}};
        for (const Case &c : cases) {
            w.setLifetimeCount(c.typed);
            EXPECT_EQ(w.lifetimeRows().size(), c.rows) << c.typed;
        }
        // "+" on "3.5" gives 4.5, laid out as 4 (halves to even); on "4" it gives 5.
        w.AntalBrukstider_Step(1);
        EXPECT_EQ(w.lifetimeRows().size(), 4);
        w.setLifetimeCount("4");
        w.AntalBrukstider_Step(1);
        EXPECT_EQ(w.lifetimeRows().size(), 5);
        // Going up to five and back to four leaves the first four classes with their years.
        w.AntalBrukstider_Step(-1);
        EXPECT_EQ(w.lifetimeRows().join("|").toStdString(), four);
        // Cancel writes nothing; the next opening reloads the classes.
        w.setLifetimeYears(3, "40");
        // Row 3 of the panel is class 4. After the cancel it still has 30 years in the working
        // copy, and the reopened panel shows 30 as well.
        w.BrukstidsCancel_Click();
        EXPECT_EQ(w.My_TotalAnalysVärde.BrukstidsTid[4], 30.0f);
        w.MNUBrukstioder_Click();
        EXPECT_EQ(w.lifetimeRows().join("|").toStdString(), four);
        // Replaces the colour dialog. It must be offered the class's present colour, red, and its
        // answer, blue, is what OK stores.
        w.chooseColour = [](const QColor &preset) {
            EXPECT_EQ(preset, QColor(255, 0, 0));
            return QColor(0, 0, 255);
        };
        // Row 1 of the panel is class 2, so the colour is looked for at index 2 below.
        w.BrukstiderFärgText_Click(1);
        w.setLifetimeYears(3, "40");
        w.find<QCheckBox>(QStringLiteral("AnvändBrukstidsfärg"))->setChecked(true);
        w.BrukstidsOk_Click();
        EXPECT_FALSE(w.lifetimesShown());
        // Class 3 had the years of class 1 and is gone; class 4 (now 40 years) becomes 3.
        TotalAnalysClass &a = w.My_TotalAnalysVärde;
        EXPECT_EQ(a.AntalBrukstider, 3);
        EXPECT_EQ(a.BrukstidsTid[1], 10.0f);
        EXPECT_EQ(a.BrukstidsTid[2], 20.0f);
        EXPECT_EQ(a.BrukstidsTid[3], 40.0f);
        EXPECT_EQ(a.BrukstidsFärg[2], 0xff0000); // blue as &HBBGGRR
        EXPECT_EQ(a.AnvändBrukstidsfärg, 1);
        // Measure 3 used class 3, which is merged into class 1, and measure 4 used class 4, which
        // is now class 3. Without this renumbering the measures would point at the wrong
        // lifetimes.
        const std::int16_t classes[] = {1, 2, 1, 3};
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(w.My_TotalAnalysVärde.Åtgärd[static_cast<std::size_t>(i)]->Brukstid, classes[i - 1])
                << i;
        w.Cancel_Click();
        QApplication::processEvents();
        // The project still has four classes: the panel's OK reached the working copy and the
        // window was cancelled.
        EXPECT_EQ(stored.AntalBrukstider, 4);
    }
}

TEST_F(TotalAnalysWindow, PackagesAsFilesAndWhereSaveWrites) {
    qeltest::TempDir dir;
    std::vector<FileDialogRequest> asked;
    std::string answer;
    // The hook is shared by the whole program and captures locals of this test, so it has to be
    // cleared at the end; a later dialog would otherwise call into variables that are gone.
    fileDialogHook() = [&](const FileDialogRequest &r) {
        asked.push_back(r);
        return answer;
    };
    TotalAnalys &w = opened();
    w.mnuSubItem_Click(2); // the office package, 11 measures
    // A stored name is not where Save writes: with no file chosen here it asks.
    const std::filesystem::path elsewhere = dir / "lagrad.tot";
    w.My_TotalAnalysVärde.SparaMall_filnamn = elsewhere.string();
    answer = (dir / "kontor").string();
    // The chosen name has no extension and the file is found as kontor.tot, so saving adds it. The
    // path stored in the analysis must not be written to.
    EXPECT_TRUE(w.MNUSave_Click());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_FALSE(std::filesystem::exists(elsewhere));
    EXPECT_TRUE(std::filesystem::exists(dir / "kontor.tot"));
    // Save again writes the chosen file without asking.
    EXPECT_TRUE(w.MNUSave_Click());
    EXPECT_EQ(asked.size(), 1u);
    w.Cancel_Click();
    QApplication::processEvents();

    TotalAnalys &again = opened();
    // The project's own analysis has 5 measures. The package of 11 was dropped by Cancel, so the
    // 11 found after loading must come from the file.
    EXPECT_EQ(again.My_TotalAnalysVärde.AntalÅtgärder, 5);
    answer = (dir / "kontor.tot").string();
    EXPECT_TRUE(again.MNULoad_Click());
    EXPECT_EQ(again.My_TotalAnalysVärde.AntalÅtgärder, 11);
    EXPECT_EQ(again.measureRows().size(), 11);
    // A damaged file is told and loses nothing.
    const std::filesystem::path bad = dir / "trasig.tot";
    // The unnamed stream is closed at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(bad) << "abc";
    answer = bad.string();
    EXPECT_FALSE(again.MNULoad_Click());
    EXPECT_EQ(again.My_TotalAnalysVärde.AntalÅtgärder, 11);
    // A cancelled dialog changes nothing.
    answer.clear();
    // An empty answer is a cancelled dialog. MNULoad_Click returns false for it just as for a
    // damaged file.
    EXPECT_FALSE(again.MNULoad_Click());
    again.Cancel_Click();
    fileDialogHook() = {};
}

// Save As and Load ask the desktop the window was opened on, never the program's dialog, and write and read
// the file it answered.
TEST_F(TotalAnalysWindow, TheFileDialogsAreTheWindowsDesktops) {
    qeltest::TempDir dir;
    // Answers the file dialogs for this window and records what it was asked. No program-wide hook
    // is set here, so the requests must go through the desktop handed over with the context.
    qeltest::AnsweringDesktop desktop;
    TotalAnalys &w = showTotalAnalys(programTotalAnalysContext(4, desktop));
    w.mnuSubItem_Click(2); // the office package, 11 measures
    // The answer is set before the command that asks for it. The name lacks the extension here
    // too, and paket.tot is the file that appears.
    desktop.answers = {(dir / "paket").string()};
    EXPECT_TRUE(w.MNUSaveAs_Click());
    ASSERT_EQ(desktop.asked.size(), 1u);
    EXPECT_TRUE(desktop.asked[0].save);
    EXPECT_TRUE(std::filesystem::exists(dir / "paket.tot"));
    w.Cancel_Click();
    QApplication::processEvents();

    TotalAnalys &again = showTotalAnalys(programTotalAnalysContext(4, desktop));
    EXPECT_EQ(again.My_TotalAnalysVärde.AntalÅtgärder, 5);
    desktop.answers = {(dir / "paket.tot").string()};
    EXPECT_TRUE(again.MNULoad_Click());
    ASSERT_EQ(desktop.asked.size(), 2u);
    // The second request recorded is the load, marked as not saving. Its 11 measures against the
    // project's own 5 show that the file was read.
    EXPECT_FALSE(desktop.asked[1].save);
    EXPECT_EQ(again.My_TotalAnalysVärde.AntalÅtgärder, 11);
    again.Cancel_Click();
    QApplication::processEvents();
}

// Save over a file that may not be replaced asks, as the project save does, for another name, and the
// window goes on with the name chosen; the file stays as it was.
TEST_F(TotalAnalysWindow, SaveOverAWriteProtectedFileOffersAnotherName) {
    namespace fs = std::filesystem;
    qeltest::TempDir dir;
    std::string answer = (dir / "kontor.tot").string();
    int dialogs = 0;
    // Counts the dialogs and answers with whatever the variable holds at that moment, so the test
    // can change the name between two saves.
    fileDialogHook() = [&](const FileDialogRequest &) {
        ++dialogs;
        return answer;
    };
    // The two texts are replaced by easily recognised ones, so the message can be compared whole:
    // first text, path, a carriage return and the second text.
    popt().Language().setStrings(7621, "CANNOT STORE: ");
    popt().Language().setStrings(7622, "ANOTHER NAME?");
    TotalAnalys &w = opened();
    ASSERT_TRUE(w.MNUSave_Click());
    const fs::path file = dir / "kontor.tot";
    // The bytes of the first save, with the project's 5 measures. The package chosen next has 11,
    // so a write to the protected file would change them.
    const std::string before = qeltest::readAll(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    w.mnuSubItem_Click(2); // the office package, 11 measures
    // With No the save is given up: it returns false and opens no further dialog, so the count
    // stays at 1.
    prompt.answer(MsgResult::No);
    EXPECT_FALSE(w.MNUSave_Click());
    EXPECT_EQ(prompt.asked().back().text, "CANNOT STORE: " + file.string() + "\rANOTHER NAME?");
    EXPECT_EQ(prompt.asked().back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs, 1);
    answer = (dir / "annan.tot").string();
    // With Yes the dialog is shown again and the new name is written, while the protected file
    // keeps its bytes.
    prompt.answer(MsgResult::Yes);
    EXPECT_TRUE(w.MNUSave_Click());
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(qeltest::readAll(file), before);
    TotalAnalysClass saved;
    std::string error;
    ASSERT_TRUE(loadAnalysisFile(dir / "annan.tot", saved, error)) << error;
    EXPECT_EQ(saved.AntalÅtgärder, 11);
    // The window goes on with the other name: Save writes it without asking.
    EXPECT_TRUE(w.MNUSave_Click());
    EXPECT_EQ(dialogs, 2);
    w.Cancel_Click();
    fileDialogHook() = {};
}

TEST_F(TotalAnalysWindow, RateLimitsOnTheWorkingCopy) {
    // Row 0 of the limits holds LägstaLönsamhetInd and row 1 LägstaLönsamhet. A value of 0 means
    // that the limit is off, which is why row 0 starts with its box shown and row 1 without.
    TotalAnalysClass &stored = projectObjects().CurrentTotalAnalys;
    stored.LägstaLönsamhetInd = 5;
    stored.LägstaLönsamhet = 0;
    stored.TaVärmeSist = 0;
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        TotalAnalys &w = opened();
        w.MNUOptions_Click();
        EXPECT_TRUE(w.limitShown(0));
        EXPECT_EQ(w.limitText(0).toStdString(), "5");
        EXPECT_EQ(w.limitCaption(0).toStdString(), "Utför inte åtgärd med ränta lägre än ");
        EXPECT_FALSE(w.limitShown(1));
        EXPECT_EQ(w.limitCaption(1).toStdString(),
                  "Bryt analys vid ränta (för all åtgärder) lägre än ett visst värde (större än 0)");
        check(w, language);
        w.Cancel_Click();
        QApplication::processEvents();
    }
    TotalAnalys &w = opened();
    w.MNUOptions_Click();
    // Switched off: 0 is stored and the box says so.
    w.setLimit(0, false);
    // Switching a limit off is stored as the value 0, with no separate flag, so a limit of zero
    // cannot be told from none.
    EXPECT_FLOAT_EQ(w.My_TotalAnalysVärde.LägstaLönsamhetInd, 0.0f);
    EXPECT_EQ(w.limitText(0).toStdString(), "0");
    EXPECT_FALSE(w.limitShown(0));
    // Row 1 on, "7,5" typed: either decimal sign.
    w.setLimit(1, true);
    EXPECT_TRUE(w.limitShown(1));
    // Typing into the box itself lets the window's own reading of the text take place.
    qeltest::typeInto(qobject_cast<QLineEdit *>(w.findChild<QLineEdit *>("LowestRent_1")), "7,5");
    EXPECT_FLOAT_EQ(w.My_TotalAnalysVärde.LägstaLönsamhet, 7.5f);
    // The heat rows follow the heat-last box alone.
    EXPECT_FALSE(w.findChild<QWidget *>("LowestRentAct_2")->isVisibleTo(&w));
    w.findChild<QCheckBox *>("SplitHeat")->click();
    EXPECT_EQ(w.My_TotalAnalysVärde.TaVärmeSist, 1);
    // isVisibleTo asks whether the row would be seen if the window were, so the answer depends on
    // the row and its panels and not on the window being on the screen.
    EXPECT_TRUE(w.findChild<QWidget *>("LowestRentAct_2")->isVisibleTo(&w));
    w.ok_Click();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(stored.LägstaLönsamhet, 7.5f);
    EXPECT_FLOAT_EQ(stored.LägstaLönsamhetInd, 0.0f);
    EXPECT_EQ(stored.TaVärmeSist, 1);
}

TEST_F(TotalAnalysWindow, PricesTypedOrFromTheEconomyMenu) {
    // The price in the program's settings that the economy choice must fetch for electricity. It
    // differs from the prices typed in this test.
    popt().EnergyCostElectr = 1.25f;
    TotalAnalysClass &stored = projectObjects().CurrentTotalAnalys;
    // A Val field of 0 means that the typed price is used and 1 that the price comes from the
    // economy settings.
    stored.PrisVärme = 0.8f;
    stored.PrisVärmeVal = 0;
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        TotalAnalys &w = opened();
        w.MNUPriser_Click();
        ASSERT_TRUE(w.pricesShown());
        check(w, language);
        w.Cancel_Click();
        QApplication::processEvents();
    }
    TotalAnalys &w = opened();
    w.MNUPriser_Click();
    // A price that is no number is told and the panel keeps what was typed.
    w.setPriceText(0, "abc");
    // A refused text returns false, leaves the panel open and keeps the old price of 0.8, so
    // nothing is half stored.
    EXPECT_FALSE(w.PriceOk_Click());
    EXPECT_TRUE(w.pricesShown());
    EXPECT_FLOAT_EQ(w.My_TotalAnalysVärde.PrisVärme, 0.8f);
    // Index 0 is the heat price and index 1 the electricity price. Heat is typed with a comma and
    // becomes 0.95, while electricity takes the 1.25 of the settings.
    w.setPriceText(0, "0,95");
    w.setUseEconomyPrice(1, true);
    EXPECT_TRUE(w.PriceOk_Click());
    EXPECT_FALSE(w.pricesShown());
    EXPECT_FLOAT_EQ(w.My_TotalAnalysVärde.PrisVärme, 0.95f);
    EXPECT_EQ(w.My_TotalAnalysVärde.PrisVärmeVal, 0);
    EXPECT_FLOAT_EQ(w.My_TotalAnalysVärde.PrisEl, 1.25f);
    EXPECT_EQ(w.My_TotalAnalysVärde.PrisElVal, 1);
    w.Cancel_Click();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(stored.PrisVärme, 0.8f); // Cancel drops the working copy
}

// The area is either typed or taken from the project's roof, and the analysis stores both the
// figure and a flag for which of the two applies.
TEST_F(TotalAnalysWindow, SolarAreaTypedOrTheRoof) {
    TotalAnalys &w = opened();
    w.MNUOptions_Click();
    w.setSolarArea("120", false);
    EXPECT_FLOAT_EQ(w.My_TotalAnalysVärde.SolarArea, 120.0f);
    EXPECT_EQ(w.My_TotalAnalysVärde.SolarAreaRoof, 0);
    const float roof = project().Qe_Roof(0);
    ASSERT_GT(roof, 0.0f);
    // With the roof ticked the typed 120 is passed over and the project's roof area is stored.
    w.setSolarArea("120", true);
    EXPECT_EQ(w.My_TotalAnalysVärde.SolarAreaRoof, 1);
    EXPECT_FLOAT_EQ(w.My_TotalAnalysVärde.SolarArea, roof);
    // Unticked again: the roof area stays, the box can be typed in.
    w.setSolarArea(w.solarAreaText(), false);
    // Unticking clears the flag but keeps the figure, so the user goes on from the roof area and
    // not from the 120 typed earlier.
    EXPECT_FLOAT_EQ(w.My_TotalAnalysVärde.SolarArea, roof);
    EXPECT_EQ(w.My_TotalAnalysVärde.SolarAreaRoof, 0);
    w.Cancel_Click();
}

// Puts the selected measure into the open project and closes the window. The roof is read before
// and after as the part measure 2 must change, and a wall as one it must leave.
TEST_F(TotalAnalysWindow, TheSelectedMeasureGoesIntoTheProject) {
    TotalAnalys &w = opened();
    w.My_TotalAnalysVärde = eightMeasures();
    w.SetData();
    const float roof = project().Qe_Roof(2);
    const float wall = project().Qe_Wall(0, 2);
    // The window may be deleted as it closes, so a QPointer, which turns null then, is used for
    // the last check instead of the reference.
    QPointer<TotalAnalys> open(&w);
    w.selectRow(1); // measure 2, the roof
    w.GoTox_Click();
    QApplication::processEvents();
    EXPECT_NE(project().Qe_Roof(2), roof);
    EXPECT_EQ(project().Qe_Wall(0, 2), wall);
    EXPECT_TRUE(open.isNull() || !open->isVisible());
}

TEST_F(TotalAnalysWindow, TheSelectedMeasureGoesIntoTheProjectAndTheWindowStays) {
    TotalAnalys &w = opened();
    w.My_TotalAnalysVärde = eightMeasures();
    w.SetData();
    const float roof = project().Qe_Roof(2);
    const float wall = project().Qe_Wall(0, 2);
    // With no row selected there is no measure to put in, and the command is not shown. It returns
    // with a selection.
    w.selectRow(-1);
    EXPECT_FALSE(w.potInShown());
    w.selectRow(1); // measure 2, the roof
    EXPECT_TRUE(w.potInShown());
    const QStringList rows = w.measureRows();
    w.PotIn_Click();
    QApplication::processEvents();
    EXPECT_NE(project().Qe_Roof(2), roof);
    EXPECT_EQ(project().Qe_Wall(0, 2), wall);
    EXPECT_TRUE(w.isVisible());
    // Unlike GoTox_Click, this command leaves the window open, with the same rows and no unsaved
    // edit, so further measures can be put in.
    EXPECT_EQ(w.measureRows(), rows);
    EXPECT_FALSE(w.EditValues);
    w.Cancel_Click();
}

// Follows a measure that refers to a system file along two ways: through a case of the analysis,
// which works on a copy of the building, and through applyWithoutRun, which changes the open
// project. Both must end with the system of the file.
TEST_F(TotalAnalysWindow, AMeasureWithASystemFileTakesTheFilesSystem) {
    SystemFileCopies saved;
    saved.FantalCav[1] = saved.FantalCav[2] = 3.25f;
    const std::string path = (std::filesystem::temp_directory_path() / "tana_kontor.qes").string();
    ASSERT_EQ(SaveSystemFile(path, saved), "");
    // The project must not have the value already, or finding it afterwards would prove nothing.
    ASSERT_NE(project().Qe_Fantal(1), 3.25f);
    TotalAnalysClass a = TotalAnalysClass::New();
    a.AntalÅtgärder = 1;
    TotalAnalysÅtgärdClass &m = a.ÅtgärdAt(1);
    // This type and subtype make the measure one that takes a system from a file; SetData stores
    // the file's path in it.
    m.typ = 6;
    m.UnderTyp = 1;
    m.SetData(1, path);
    TotalAnalysContext c = programTotalAnalysContext(1);

    // A case of the analysis runs the building with the file's system.
    const CaseOutcome o =
        c.makeEngine(std::make_shared<const TotalAnalysClass>(a))->run({c.startBuilding(), {1}});
    // A case names the measures it could not carry out, so an empty list shows that the system
    // file was read.
    EXPECT_TRUE(o.failedMeasures.empty()) << o.error;
    std::string error;
    // The outcome holds the building as an image. It is read back into a document of its own here,
    // so the check is on the building the case ran and not on the open project.
    const std::unique_ptr<ProjectDocument> ran =
        documentOf(o.building, "tana_fall.qel", error, &qel::hotWaterClimate(qel::hotWaterGlobals()));
    ASSERT_TRUE(ran) << error;
    EXPECT_FLOAT_EQ(ran->model->Qe_Fantal(1), 3.25f);
    EXPECT_FLOAT_EQ(ran->model->Qe_Fantal(2), 3.25f);

    // The measure put into the open project.
    std::string why;
    // The same measure by the other way. The reason is written to why when it fails, and is shown
    // with the failure.
    ASSERT_TRUE(c.applyWithoutRun(a, 1, why)) << why;
    EXPECT_FLOAT_EQ(project().Qe_Fantal(1), 3.25f);
    EXPECT_FLOAT_EQ(project().Qe_Fantal(2), 3.25f);
    std::filesystem::remove(path);
}

// Each favourite of the menu replaces the whole list, so the packages can be chosen one after the
// other in a single window and each count stands by itself.
TEST_F(TotalAnalysWindow, FavouritePackagesReplaceTheList) {
    TotalAnalys &w = opened();
    const QStringList names{"Standardanalys nybyggda bostäder", "Standardanalys äldre bostäder",
                            "Standardanalys nybyggda kontor",   "Standardanalys äldre kontor",
                            "Standardanalys nybyggda skolor",   "Standardanalys äldre skolor"};
    // A fresh installation: the seven standard favourites, in their order.
    EXPECT_EQ(w.packageNames(), names + QStringList{"5 Bergvärmepumpar"});
    struct Case {
        int package, measures;
    };
    // The standard packages and how many measures each gives. List, analysis and count box must
    // agree after each one, which shows that all three are refreshed.
    const Case cases[] = {{0, 15}, {1, 15}, {2, 11}, {3, 11}, {4, 11}, {5, 10}};
    for (const Case &c : cases) {
        w.mnuSubItem_Click(c.package);
        EXPECT_EQ(w.My_TotalAnalysVärde.AntalÅtgärder, c.measures) << c.package;
        EXPECT_EQ(w.measureRows().size(), c.measures) << c.package;
        EXPECT_EQ(w.countText().toStdString(), std::to_string(c.measures)) << c.package;
    }
    // The heat-pump package waits for its measure: told, and the list stays.
    w.mnuSubItem_Click(6);
    ASSERT_FALSE(prompt.asked().empty());
    // Named as the menu names it, not by its internal code.
    EXPECT_EQ(prompt.asked().back().text,
              "Denna (5 Bergvärmepumpar) har inte lagts in ännu. Kommer inom kort!");
    // The last package that was really loaded has 10 measures, and they are still there after the
    // message.
    EXPECT_EQ(w.My_TotalAnalysVärde.AntalÅtgärder, 10);
    w.Cancel_Click();
}

// The favourites exist on three levels here: the panel's table, the menu, which is rebuilt when
// the panel closes, and the program's settings, which are written when the window's OK is pressed.
// The test changes one level at a time and checks that the others wait.
TEST_F(TotalAnalysWindow, FavouritesPanelEditsTheTableAndTheMenuFollowsOnClose) {
    TotalAnalys &w = opened();
    w.MNUAdminFavorits_Click();
    ASSERT_TRUE(w.favouritesShown());
    ASSERT_EQ(w.favouriteRows().size(), 7);
    // The last favourite is shown: a package, the seventh.
    EXPECT_EQ(w.favouriteSelected(), 6);
    EXPECT_EQ(w.favouriteOption(), 0);
    EXPECT_EQ(w.favouritePackage(), 6);
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        qeltest::expectWholeCaptions(w, language);
        qeltest::saveShotAs(w, std::string("TotalAnalys_Favoriter_") +
                                   (std::string(language) == "Svenska.cod" ? "Svenska" : "English"));
    }
    // "¤SKA": the package option with "Standardanalys äldre kontor".
    w.FavoritLista_Click(3);
    // A package is stored as a code starting with "¤" in the same field that holds a path for a
    // file. The option shown is worked out from that text.
    EXPECT_EQ(w.favouriteOption(), 0);
    EXPECT_EQ(w.favouritePackage(), 3);
    EXPECT_EQ(w.favouriteNameText().toStdString(), "Standardanalys äldre kontor");
    // A path typed: the file option with the path, once shown again.
    w.FavAdmOption_Click(1);
    w.FileName2_Edited(QStringLiteral("/a/b.tot"));
    // The path has taken the place of the package code of row 3, since the two share one field.
    EXPECT_EQ(w.favourites().files[3], "/a/b.tot");
    // Another favourite is shown and then this one again, so the option has to be read from the
    // table and cannot be left over from the click.
    w.FavoritLista_Click(0);
    w.FavoritLista_Click(3);
    EXPECT_EQ(w.favouriteOption(), 1);
    EXPECT_EQ(w.favouriteFileText().toStdString(), "/a/b.tot");
    // Choosing a package gives its code; the name stays.
    w.StdÅtgärdslist_Click(4);
    EXPECT_EQ(w.favourites().files[3], "¤SSN");
    EXPECT_EQ(w.favourites().names[3], "Standardanalys äldre kontor");
    // Renaming letter by letter; the list shows it after Enter, and the last favourite is selected.
    w.FavÅText_Edited(QStringLiteral("K"));
    w.FavÅText_Edited(QStringLiteral("Ko"));
    // The table follows each letter, but the list row still has the old name until the entry is
    // finished. Finishing it fills the list again and selects the last row.
    EXPECT_EQ(w.favourites().names[3], "Ko");
    EXPECT_EQ(w.favouriteRows()[3].toStdString(), "Standardanalys äldre kontor");
    w.FavouriteBox_Done();
    EXPECT_EQ(w.favouriteRows()[3].toStdString(), "Ko");
    EXPECT_EQ(w.favouriteSelected(), 6);
    // Two added: nine in the table, still seven in the menu until the panel closes.
    w.AddFav_Click();
    w.AddFav_Click();
    ASSERT_EQ(w.favouriteRows().size(), 9);
    EXPECT_EQ(w.favouriteRows()[8].toStdString(), "Ny favorit");
    // A new favourite is put last and selected, so what is typed next applies to it.
    EXPECT_EQ(w.favouriteSelected(), 8);
    EXPECT_EQ(w.packageNames().size(), 7);
    w.AdminFavoritsClose_Click();
    EXPECT_FALSE(w.favouritesShown());
    ASSERT_EQ(w.packageNames().size(), 9);
    EXPECT_EQ(w.packageNames()[3].toStdString(), "Ko");
    // Reset asks; the menu keeps nine entries until the panel closes.
    w.MNUAdminFavorits_Click();
    // No to the question keeps all nine rows, and Yes goes back to the seven standard ones with
    // their names. The menu still shows nine, because the panel is open.
    prompt.answer(MsgResult::No);
    w.Reset_Click();
    EXPECT_EQ(w.favouriteRows().size(), 9);
    prompt.answer(MsgResult::Yes);
    w.Reset_Click();
    EXPECT_EQ(prompt.asked().back().text, "Vill återställa alla favoriter? ");
    EXPECT_EQ(prompt.asked().back().title, "Återställ!");
    ASSERT_EQ(w.favouriteRows().size(), 7);
    EXPECT_EQ(w.favouriteRows()[3].toStdString(), "Standardanalys äldre kontor");
    EXPECT_EQ(w.packageNames().size(), 9);
    w.AdminFavoritsClose_Click();
    EXPECT_EQ(w.packageNames().size(), 7);
    // Deleting favourite 0 of 3: the former 1 and 2 at 0 and 1; "Ta bort" goes with the second last.
    w.MNUAdminFavorits_Click();
    // Row 3 is deleted four times. The rows behind it move up each time, so seven become three and
    // the first three are left.
    for (int k = 0; k < 4; ++k) {
        w.FavoritLista_Click(3);
        prompt.answer(MsgResult::Yes);
        w.DeleteFavorit_Click();
    }
    ASSERT_EQ(w.favouriteRows().size(), 3);
    w.FavoritLista_Click(0);
    EXPECT_TRUE(w.favouriteDeleteOffered());
    prompt.answer(MsgResult::No);
    w.DeleteFavorit_Click();
    EXPECT_EQ(w.favouriteRows().size(), 3);
    prompt.answer(MsgResult::Yes);
    w.DeleteFavorit_Click();
    EXPECT_EQ(prompt.asked().back().text, "Vill du ta bort favorit Standardanalys nybyggda bostäder");
    EXPECT_EQ(prompt.asked().back().title, "Ta bort!");
    EXPECT_EQ(w.favouriteRows().join("|").toStdString(),
              "Standardanalys äldre bostäder|Standardanalys nybyggda kontor");
    // After a deletion the last row is selected: of two rows that is row 1. With one row left the
    // deletion is no longer offered, so the list cannot become empty.
    EXPECT_EQ(w.favouriteSelected(), 1);
    EXPECT_TRUE(w.favouriteDeleteOffered());
    prompt.answer(MsgResult::Yes);
    w.DeleteFavorit_Click();
    ASSERT_EQ(w.favouriteRows().size(), 1);
    EXPECT_FALSE(w.favouriteDeleteOffered());
    w.DeleteFavorit_Click(); // not offered: asks nothing, keeps the last one
    EXPECT_EQ(w.favouriteRows().size(), 1);
    w.AdminFavoritsClose_Click();
    EXPECT_EQ(w.packageNames().join("|").toStdString(), "Standardanalys äldre bostäder");
    // Cancel keeps the settings as they were.
    w.Cancel_Click();
    QApplication::processEvents();
    // The settings still have seven favourites although the menu of the cancelled window had
    // shrunk to one.
    EXPECT_EQ(popt().TotalAnalys_Fav_Ant, 7);
    TotalAnalys &again = opened();
    EXPECT_EQ(again.packageNames().size(), 7);
    again.MNUAdminFavorits_Click();
    again.AddFav_Click();
    // The name goes to the favourite just added, because adding has selected it. After OK it is
    // number 7 of the settings, counted from 0, and the seven before it are unchanged.
    again.FavÅText_Edited(QStringLiteral("Mitt paket"));
    again.AdminFavoritsClose_Click();
    again.ok_Click();
    QApplication::processEvents();
    ASSERT_EQ(popt().TotalAnalys_Fav_Ant, 8);
    EXPECT_EQ(popt().TotalAnalys_Fav_Name(7), "Mitt paket");
    EXPECT_EQ(popt().TotalAnalys_Fav_Name(6), "5 Bergvärmepumpar");
}

TEST_F(TotalAnalysWindow, FavouritesOfFilesAndOfNothing) {
    qeltest::TempDir dir;
    const std::filesystem::path file = dir / "mitt.tot";
    {
        // A file of two measures, a count no other analysis in this test has, so that loading it
        // can be told from keeping the project's five.
        TotalAnalysClass two = TotalAnalysClass::New();
        two.AntalÅtgärder = 2;
        std::string error;
        ASSERT_TRUE(saveAnalysisFile(file, two, error)) << error;
    }
    std::ofstream(dir / "trasig.tot") << "abc";
    ProgramSettings &s = popt();
    s.TotalAnalys_Fav_Ant = 5;
    // The last two entries are placeholders. The loop copies the first three alone, and favourites
    // 3 and 4 get their paths from the temporary folder further down.
    const char *const files[] = {"*", "", "¤XYZ", nullptr, nullptr};
    for (int i = 0; i < 3; ++i)
        s.TotalAnalys_Fav_File(i) = files[i];
    s.TotalAnalys_Fav_Name(2) = "Okänt paket";
    s.TotalAnalys_Fav_Name(3) = "Mitt paket";
    s.TotalAnalys_Fav_File(3) = file.string();
    s.TotalAnalys_Fav_File(4) = (dir / "trasig.tot").string();
    TotalAnalys &w = opened();
    const QString title = w.windowTitle();
    const std::size_t asked = prompt.asked().size();
    w.MNUOptions_Click();
    // "*" and an empty text stand for no package. Choosing them changes neither the list nor the
    // title and tells nothing, which the message count after the loop confirms.
    for (int i = 0; i < 2; ++i) {
        w.mnuSubItem_Click(i);
        EXPECT_EQ(w.My_TotalAnalysVärde.AntalÅtgärder, 5) << i;
        EXPECT_EQ(w.windowTitle(), title) << i;
    }
    EXPECT_EQ(prompt.asked().size(), asked);
    w.mnuSubItem_Click(2);
    EXPECT_EQ(prompt.asked().back().text, "Denna (Okänt paket) har inte lagts in ännu. Kommer inom kort!");
    EXPECT_EQ(w.My_TotalAnalysVärde.AntalÅtgärder, 5);
    // A damaged file is told and the list stays.
    w.mnuSubItem_Click(4);
    // Two messages since the start: one for the unknown package code and one for the damaged file.
    EXPECT_EQ(prompt.asked().size(), asked + 2);
    EXPECT_EQ(w.My_TotalAnalysVärde.AntalÅtgärder, 5);
    w.mnuSubItem_Click(3);
    EXPECT_EQ(w.My_TotalAnalysVärde.AntalÅtgärder, 2);
    EXPECT_EQ(w.measureRows().size(), 2);
    EXPECT_EQ(w.countText().toStdString(), "2");
    // A favourite that is loaded puts its name in the title; those that failed above left the
    // title alone.
    EXPECT_EQ(w.windowTitle().toStdString(), "TotalAnalys - Mitt paket");
    w.Cancel_Click();
}

// Goes from a cancelled dialog over a faulty file to a good one in the same window. The faulty
// file comes before the good one, so a partly read list would still be seen.
TEST_F(TotalAnalysWindow, TheTextImportReplacesTheListOrIsRefusedWholly) {
    qeltest::TempDir dir;
    std::vector<FileDialogRequest> asked;
    std::string answer;
    fileDialogHook() = [&](const FileDialogRequest &r) {
        asked.push_back(r);
        return answer;
    };
    TotalAnalysClass &stored = projectObjects().CurrentTotalAnalys;
    namedMeasures(stored, 10);
    // Measure 2 is given a subtype that the text file does not hold, to show below that the import
    // keeps it for the measure in that place.
    stored.ÅtgärdAt(2).UnderTyp = 4;
    TotalAnalys &w = opened();
    const QString title = w.windowTitle();
    // Cancelled: nothing changes.
    EXPECT_FALSE(w.MNUImportText_Click());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Importera textfil");
    EXPECT_FALSE(asked[0].save);
    EXPECT_EQ(asked[0].defaultExtension, "txt");
    EXPECT_EQ(w.measureRows().size(), 10);
    // A line whose amount is no number: told, naming the line, and the list stays whole.
    const std::filesystem::path bad = dir / "fel.txt";
    // Written in binary so that the line ends are \r\n on each system. The first measure is
    // correct and the second has an amount in words.
    std::ofstream(bad, std::ios::binary) << "Namn\r\nA\t2\tMkr\tTak\r\nB\ttvå\tkr\tTak\r\n";
    answer = bad.string();
    const std::size_t before = prompt.asked().size();
    EXPECT_FALSE(w.MNUImportText_Click());
    ASSERT_EQ(prompt.asked().size(), before + 1);
    EXPECT_NE(prompt.asked().back().text.find("Rad 3: beloppet \"två\" är inget tal."), std::string::npos);
    EXPECT_EQ(w.measureRows().size(), 10);
    EXPECT_EQ(w.measureRows()[0].toStdString(), "1 - M1");
    // A header and three measures over ten: three, the second keeping its subtype.
    const std::filesystem::path good = dir / "lista.txt";
    // Name, amount, unit, group and text, separated by tabs. The last line has an empty text,
    // which is allowed, and the header gives no measure.
    std::ofstream(good, std::ios::binary) << "Namn\tBelopp\tEnhet\tGrupp\tText\r\n"
                                             "Tak\t2\tMkr\tTak\tMer isolering\r\n"
                                             "Lampor\t40\tK R\tBelysning\tLED\r\n"
                                             "Grund\t500\tkr/m2a\tBottenplatta och källare\t\r\n";
    answer = good.string();
    EXPECT_TRUE(w.MNUImportText_Click());
    EXPECT_EQ(w.measureRows().join("|").toStdString(), "1 - Tak|2 - Lampor|3 - Grund");
    EXPECT_EQ(w.countText().toStdString(), "3");
    TotalAnalysClass &a = w.My_TotalAnalysVärde;
    EXPECT_EQ(a.AntalÅtgärder, 3);
    // The amount is kept as written and the unit is stored as a number beside it: "2 Mkr" becomes
    // 2 with unit 2, not two million. "K R" gives unit 0 and "kr/m2a" unit 8.
    EXPECT_EQ(a.ÅtgärdAt(1).kostnad, 2.0f);
    EXPECT_EQ(a.ÅtgärdAt(1).KostnadSort, 2);
    EXPECT_EQ(a.ÅtgärdAt(2).kostnad, 40.0f);
    EXPECT_EQ(a.ÅtgärdAt(2).KostnadSort, 0);
    EXPECT_EQ(a.ÅtgärdAt(2).typ, 7);
    EXPECT_EQ(a.ÅtgärdAt(2).UnderTyp, 4);
    EXPECT_EQ(a.ÅtgärdAt(3).typ, 5);
    EXPECT_EQ(a.ÅtgärdAt(3).KostnadSort, 8);
    EXPECT_EQ(w.windowTitle(), title);
    w.Cancel_Click();
    QApplication::processEvents();
    // Three measures in the window, but the project keeps its ten, since the import worked on the
    // copy that Cancel drops.
    EXPECT_EQ(stored.AntalÅtgärder, 10);
    fileDialogHook() = {};
}

TEST_F(TotalAnalysWindow, TheMenusInTheirOrderAndTheirCommandsCloseTheSidePanels) {
    std::vector<FileDialogRequest> asked;
    // Each dialog is answered with an empty name, that is, cancelled, so the commands below change
    // nothing and their requests can be compared one by one.
    fileDialogHook() = [&](const FileDialogRequest &r) {
        asked.push_back(r);
        return std::string();
    };
    popt().GetAdress().Project().Dir = "/projekt/mappen";
    TotalAnalys &w = opened();
    // A "-" stands for a separator, and in the edit menu "(av)" marks an entry that is disabled.
    EXPECT_EQ(w.fileMenuItems().join("|").toStdString(),
              "Hämta Åtgärdspaket|Spara Åtgärdspaket som ...|Spara Åtgärdspaket|-|Importera textfil|-|"
              "Skriv ut rapport|-|Egenskaper|Priser|Livslängder|-|Exit");
    // A new analysis has no results: no diagram to copy.
    EXPECT_EQ(w.editMenuItems().join("|").toStdString(),
              "Kopiera Totalkonceps-diagram (av)|Kopiera FöreEfter Energidiagram (av)|"
              "Kopiera FöreEfter Kostnadsidiagram (av)");
    // A count of implemented measures is enough for the copies to be offered. SetData shows the
    // changed analysis, and with it the menu is brought up to date.
    w.My_TotalAnalysVärde.AntalImplementeringar = 2;
    w.SetData();
    EXPECT_EQ(
        w.editMenuItems().join("|").toStdString(),
        "Kopiera Totalkonceps-diagram|Kopiera FöreEfter Energidiagram|Kopiera FöreEfter Kostnadsidiagram");
    // Each file command, even when its dialog is cancelled, and each favourite close an open side panel.
    const std::function<void()> commands[] = {[&] { w.MNULoad_Click(); }, [&] { w.MNUSaveAs_Click(); },
                                              [&] { w.MNUSave_Click(); }, [&] { w.MNUImportText_Click(); },
                                              [&] { w.mnuSubItem_Click(2); }};
    // Each command is tried with the prices panel open and again with the lifetimes panel open, so
    // a panel that is left standing is named by the line that fails.
    for (const auto &command : commands) {
        w.MNUPriser_Click();
        ASSERT_TRUE(w.pricesShown());
        command();
        EXPECT_FALSE(w.pricesShown());
        w.MNUBrukstioder_Click();
        ASSERT_TRUE(w.lifetimesShown());
        command();
        EXPECT_FALSE(w.lifetimesShown());
    }
    // The dialogs: load, save as, save (without a file: save as), import, twice each; from the project
    // folder.
    struct Dialog {
        const char *title, *filter;
        bool save;
    };
    const char *tot = "QEL Totalmall (*.tot)|*.tot|Alla filer (*.*)|*.*";
    const Dialog dialogs[] = {{"Hämta Totalmall", tot, false},
                              {"Spara Totalmall som ..", tot, true},
                              {"Spara Totalmall som ..", tot, true},
                              {"Importera textfil", "Textfil (*.txt)|*.txt|Alla filer (*.*)|*.*", false}};
    // Four of the five commands open a dialog, twice each, which makes eight. The favourite opens
    // none.
    ASSERT_EQ(asked.size(), 8u);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        // Two requests in a row belong to the same command, so request 5 gives 5 / 2 = 2, the
        // plain save. It has no file yet and therefore shows the dialog of save as.
        const Dialog &d = dialogs[(i / 2) % 4];
        EXPECT_EQ(asked[i].title, d.title) << i;
        EXPECT_EQ(asked[i].filter, d.filter) << i;
        EXPECT_EQ(asked[i].save, d.save) << i;
        EXPECT_EQ(asked[i].folder, "/projekt/mappen") << i;
    }
    w.Cancel_Click();
    fileDialogHook() = {};
}

// The whole way of an analysis: opened from the menu, run with progress, shown in the result
// window, kept by OK, and judged again with another limit. The later parts use the results of the
// run, so the order of the steps matters.
TEST_F(TotalAnalysWindow, AnalysisOfTheDefaultProjectFromTheMainWindow) {
    Grunden main;
    main.show();
    QAction *entry = main.menuAction("MNU_Total");
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    QApplication::processEvents();
    // A QPointer, because the window closes itself on OK further down while the test goes on.
    QPointer<TotalAnalys> w = batchWindows().totalAnalys();
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(main.isVisible()); // hidden while the analysis window is open
    w->My_TotalAnalysVärde = eightMeasures();
    w->SetData();
    // Taken before the run, so that the open project can be compared with it once every case has
    // been calculated.
    const WorkingCopy building = imageOf(openDocument().parts());

    // The panel as it stands at the first case shown: the run's own progress reaches the window before its
    // end does, so the check waits on the run, not on the clock.
    bool shot = false;
    // The flag lets the checks run at the first case shown and not at those after it. It also
    // proves, when it is looked at later, that progress was shown at all.
    const QMetaObject::Connection seen = QObject::connect(w, &TotalAnalys::progressShown, [&](int done, int) {
        if (!shot && done > 0) {
            shot = true;
            EXPECT_TRUE(w->running());
            EXPECT_TRUE(w->runPanelShown());
            EXPECT_GT(w->progressValue(), 0);
            EXPECT_TRUE(w->progressText().startsWith("Beräknat "));
            qeltest::saveShotAs(*w, "TotalAnalys_Run");
        }
    });
    w->AutoAnalyse_Click(0);
    ASSERT_TRUE(w->running());
    bool cancelled = true;
    ASSERT_TRUE(ended(*w, cancelled));
    // The lambda refers to locals of this test, while the window lives on, so the connection is
    // cut when the run is over.
    QObject::disconnect(seen);
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(shot);
    // The panel stays behind the result window with every candidate's row, the summary and the final text.
    EXPECT_TRUE(w->runPanelShown());
    EXPECT_TRUE(w->progressText().startsWith("Genomförd analys: ")) << w->progressText().toStdString();
    EXPECT_TRUE(w->progressText().contains(" Totalt tid = ")) << w->progressText().toStdString();
    EXPECT_TRUE(w->summaryText().startsWith("Totalt antal åtgärder ")) << w->summaryText().toStdString();
    ASSERT_GE(w->runTableRows(), 2);
    EXPECT_EQ(w->runTableRow(0)[0].toStdString(), "-------"); // the starting building
    const TotalAnalysClass a(w->My_TotalAnalysVärde);
    // Row 0 is the starting building and its column 10 shows the first energy result, rounded to a
    // whole number. The expected figure is rounded from the stored case in the same way.
    EXPECT_EQ(w->runTableRow(0)[10].toLongLong(), std::llround(casesOf(a)[0].EnergiResult[0]));
    EXPECT_GE(a.AntalImplementeringar, 1);
    // The project itself is as it was: every case ran on a copy.
    EXPECT_EQ(*imageOf(openDocument().parts()), *building);

    TotalAnalysResultat *r = w->resultWindow();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    // A row for the starting building and one for each measure taken. With two or more there are
    // also a separator and a total, so three measures give 1 + 3 + 2 = 6 rows.
    const int rows = 1 + a.AntalImplementeringar + (a.AntalImplementeringar >= 2 ? 2 : 0);
    EXPECT_EQ(r->upper()->rowCount(), rows);
    EXPECT_EQ(r->upper()->item(0, 0)->text().toStdString(), "Utan åtgärder");
    qeltest::saveShotAs(*r, "TotalAnalysResultat_Run");
    // OK after an analysis keeps it in the project and asks which building to hold.
    const int implemented = a.AntalImplementeringar;
    // OK brings the main window back, stores the analysis and opens the choice of building. The
    // count was read before, because the window is closed after this.
    w->ok_Click();
    QApplication::processEvents();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(projectObjects().CurrentTotalAnalys.AntalImplementeringar, implemented);
    QPointer<TotalAnalys_Reset> reset = batchWindows().totalAnalysReset();
    ASSERT_FALSE(reset.isNull());
    EXPECT_TRUE(reset->isVisible());
    EXPECT_TRUE(reset->implementedOffered());
    reset->close();

    // Judged again with a limit above every rate: no position is kept, and nothing is calculated.
    TotalAnalys &again = opened();
    again.My_TotalAnalysVärde = a;
    // A rate limit of 1000 that no measure reaches. Index 1 judges the results already calculated,
    // so the window is not running afterwards and the result table has the starting building
    // alone.
    again.My_TotalAnalysVärde.LägstaLönsamhetInd = 1000;
    again.SetData();
    again.AutoAnalyse_Click(1);
    EXPECT_FALSE(again.running());
    EXPECT_EQ(again.My_TotalAnalysVärde.AntalImplementeringar, 0);
    ASSERT_NE(again.resultWindow(), nullptr);
    EXPECT_EQ(again.resultWindow()->upper()->rowCount(), 1);
    again.Cancel_Click();
}

// Eight office measures; the analysis implemented measures 1 (the facade) and 6 (the windows); measure 2
// (the roof) was placed in its order.
struct ResetWindow : TotalAnalysWindow {
    // A failed ASSERT in the base SetUp returns from that function alone, so the failure is asked
    // for here before the project is used.
    void SetUp() override {
        TotalAnalysWindow::SetUp();
        if (HasFatalFailure())
            return;
        TotalAnalysClass a = eightMeasures();
        // Case 0 is the starting building, and the positions of the analysis follow from 1.
        // Position 1 took measure 1 and position 2 measure 6.
        a.AntalImplementeringar = 2;
        a.AntalÅtgärderValda = 2;
        a.Cases[1].ValdÅtgärd = 1;
        a.Cases[2].ValdÅtgärd = 6;
        // The places are cleared first, so that measure 2 is the one placed measure and its tick
        // is the one expected in the panel.
        for (int i = 1; i <= 8; ++i)
            a.ÅtgärdAt(i).OrdningsPlats = 0;
        a.ÅtgärdAt(2).OrdningsPlats = 1;
        projectObjects().CurrentTotalAnalys = a;
        // The starting building and three of its values, one for each part that the measures
        // concern. The tests tell which measures were put in by which of the three have changed.
        start = imageOf(openDocument().parts());
        wall = project().Qe_Wall(0, 2);
        roof = project().Qe_Roof(2);
        window = project().Qe_Window(0, 2);
    }
    // Opens the building choice and takes the place of the base's opened() in these tests. The
    // number of implementations decides whether the implemented building is offered.
    TotalAnalys_Reset &opened(int implementations = 2) {
        return showTotalAnalys_Reset(programResetContext(start), implementations);
    }
    WorkingCopy start;
    float wall = 0, roof = 0, window = 0;
};

TEST_F(ResetWindow, EachChoiceGivesItsOwnBuilding) {
    struct Case {
        int choice;
        bool wallChanged, roofChanged, windowChanged;
    };
    // Choice 0 is the starting building, 1 the building with the implemented measures and 2 the
    // one with the measures ticked in the panel. They run one after the other in one project: wall
    // and window are unchanged again after choice 2, so each building is made from the start and
    // not from the one before.
    const Case cases[] = {{0, false, false, false}, {1, true, false, true}, {2, false, true, false}};
    for (const Case &c : cases) {
        TotalAnalys_Reset &w = opened();
        w.ValAvByggnadDo_Click(c.choice);
        // This choice opens a panel first and changes the project when the panel's OK is pressed.
        // The ticks start from the places given in the analysis, which is measure 2 alone.
        if (c.choice == 2) {
            ASSERT_TRUE(w.panelShown());
            const std::vector<bool> placed{false, true, false, false, false, false, false, false};
            EXPECT_EQ(w.ticks(), placed);
            check(w, "Svenska.cod");
            w.ok_Click();
        }
        QApplication::processEvents();
        EXPECT_EQ(project().Qe_Wall(0, 2) != wall, c.wallChanged) << c.choice;
        EXPECT_EQ(project().Qe_Roof(2) != roof, c.roofChanged) << c.choice;
        EXPECT_EQ(project().Qe_Window(0, 2) != window, c.windowChanged) << c.choice;
        // The analysis the window's OK stored stays with the chosen building.
        EXPECT_EQ(projectObjects().CurrentTotalAnalys.AntalÅtgärderValda, 2) << c.choice;
    }
}

// The measure editor and the building choice read their buildings with the outdoor classes their openers
// hand over, asked for as each building is read.
TEST_F(ResetWindow, BuildingsAreReadWithTheClassesTheOpenerHands) {
    const HotWaterClimateTables handed = hotWaterClimate(hotWaterGlobals());
    int asked = 0;
    // Counts each time the tables are asked for. It returns a reference to a local copy, which has
    // to live until both windows have done their reading.
    const auto classes = [&]() -> const HotWaterClimateTables & {
        ++asked;
        return handed;
    };

    TotalAnalysContext context = programTotalAnalysContext(4);
    context.hotWaterClimate = classes;
    TotalAnalys &analysis = showTotalAnalys(std::move(context));
    TotalAnalysAtgard &editor = showTotalAnalysAtgard(analysis, 1, true);
    // Opening the editor reads one building and so asks once. If it used the program's own tables,
    // the count would stay at 0.
    EXPECT_EQ(asked, 1) << "the editor reads the building as it opens";
    editor.close();
    analysis.Cancel_Click();
    QApplication::processEvents();

    TotalAnalysResetContext reset = programResetContext(start);
    reset.hotWaterClimate = classes;
    bool taken = false;
    // Takes the finished building in place of the program, so the open project is not replaced and
    // the test learns that the choice was carried through.
    reset.takeOver = [&](ProjectDocument &&) { taken = true; };
    TotalAnalys_Reset &w = showTotalAnalys_Reset(std::move(reset), 2);
    w.ValAvByggnadDo_Click(0);
    QApplication::processEvents();
    EXPECT_TRUE(taken);
    EXPECT_EQ(asked, 2) << "the starting building is read once";
}

TEST_F(ResetWindow, PanelListsEveryMeasureAndCancelGoesBack) {
    // Asking for the places 9 to 45 raises the count from 8 to 45, more than the panel can show at
    // once.
    TotalAnalysClass &a = projectObjects().CurrentTotalAnalys;
    for (int i = 9; i <= 45; ++i)
        a.ÅtgärdAt(i).Namn = "Extra " + std::to_string(i);
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        // With no implementations the choice of the implemented building is not offered; the
        // starting building and the ticked measures remain.
        TotalAnalys_Reset &w = opened(0);
        EXPECT_FALSE(w.implementedOffered());
        check(w, language);
        w.ValAvByggnadDo_Click(2);
        // More than forty measures: the list scrolls.
        ASSERT_EQ(w.rows().size(), 45);
        EXPECT_EQ(w.rows()[44].toStdString(), "Åtgärd nr 45 Extra 45");
        w.setTick(0, true);
        // In the open panel Cancel goes back to the three choices and leaves the window standing.
        // The tick that was set is dropped with it.
        w.Cancel_Click();
        EXPECT_FALSE(w.panelShown());
        w.ValAvByggnadDo_Click(2);
        EXPECT_FALSE(w.ticks()[0]); // the ticks start afresh from the analysis
        w.close();
        QApplication::processEvents();
    }
}

TEST_F(TotalAnalysWindow, TheComposedBuildingIsRefusedNotRunAsTheEnteredOne) {
    TotalAnalys &w = opened();
    w.My_TotalAnalysVärde = eightMeasures();
    // Type 1 is the composed building, set here without a description file. The start is refused
    // with one message, and no run is begun on the open project in its place.
    w.My_TotalAnalysVärde.typ = 1;
    w.SetData();
    const std::size_t before = prompt.asked().size();
    w.AutoAnalyse_Click(0);
    EXPECT_FALSE(w.running());
    ASSERT_EQ(prompt.asked().size(), before + 1);
    EXPECT_EQ(prompt.asked().back().text,
              "Du måste mata in en korrekt sammansättningsfil som ska analyseras!");
    w.Cancel_Click();
}

namespace {
// A batch layout file of one area zone and time zones of the days given, each zone of that file.
std::string layoutText(const std::vector<std::pair<std::string, float>> &days) {
    // The head of the layout: one area zone and as many time zones as there are entries. Names and
    // values are separated by a tab and lines end with \r\n.
    std::string t = "FileType\tQES0701\r\nFileDate\t00:00:00\r\nProgramVersion\tQEL0701\r\n"
                    "ProgramVersionSub\t0\r\nLSumArea.value\t0\r\nSumArea.Text\t0\r\n"
                    "Qe_ZonAntalArea\t1\r\nQe_ZonAntalTime\t" +
                    std::to_string(days.size()) + "\r\n";
    // Writes a block for each pair of time zone z and area a, both counted from 0. Index 0 holds
    // the zone's own data: the days stand at (z, 0) and the file at (z, 1). Two time zones give 3
    // x 2 = 6 blocks, of which (1, 1) and (2, 1) name a file.
    for (int a = 0; a <= 1; ++a)
        for (std::size_t z = 0; z <= days.size(); ++z) {
            const std::string k = "Qe_BatchFiler(" + std::to_string(z) + "," + std::to_string(a) + ").";
            const bool zone = z > 0 && a == 1;
            const std::string file = zone ? days[z - 1].first : std::string();
            const float time = z > 0 && a == 0 ? days[z - 1].second : 0.0f;
            // The days are written as a whole number, so a fraction in the argument would be cut.
            t += k + "Filname\t" + file + "\r\n" + k + "AreaSort\t0\r\n" + k + "Area\t100\r\n" + k +
                 "TimeSort\t0\r\n" + k + "Time\t" + std::to_string(static_cast<int>(time)) + "\r\n" + k +
                 "Satt\t0\r\n" + k + "FileId\t\r\n" + k + "TotArea\t1000\r\n";
        }
    return t;
}
} // namespace

TEST_F(TotalAnalysWindow, TheComposedBuildingsControlsAndItsRefusals) {
    qeltest::TempDir dir;
    TotalAnalys &w = opened();
    w.My_TotalAnalysVärde = eightMeasures();
    w.My_TotalAnalysVärde.AntalÅtgärder = 1;
    w.SetData();
    auto *file = w.find<QLineEdit>(QStringLiteral("BatchRunDescriptionFile"));
    auto *use = w.find<QCheckBox>(QStringLiteral("BatchFile"));
    ASSERT_NE(file, nullptr);
    ASSERT_NE(use, nullptr);
    // With the entered building the start is offered and the file controls are hidden. Choosing
    // the composed one turns this round until a file has been named.
    EXPECT_FALSE(w.startHidden());
    EXPECT_TRUE(use->isHidden());
    w.Analysmetod_Click(1);
    EXPECT_TRUE(w.startHidden());
    EXPECT_FALSE(use->isHidden());
    EXPECT_TRUE(file->isHidden());
    // A click, so that the window reacts as it does to the user: the file box appears and the
    // choice is stored in the analysis.
    use->click();
    EXPECT_FALSE(file->isHidden());
    EXPECT_EQ(w.My_TotalAnalysVärde.BATCH_UseFile, 1);
    qeltest::typeInto(file, "x");
    // Any text in the box brings the start back. Whether it names a usable file is examined when
    // the analysis is started, as the cases below show.
    EXPECT_FALSE(w.startHidden());
    EXPECT_EQ(w.My_TotalAnalysVärde.BatchRunDescriptionFile, "x");
    qeltest::typeInto(file, "");
    EXPECT_TRUE(w.startHidden());
    w.Analysmetod_Click(2);
    EXPECT_FALSE(w.startHidden());
    EXPECT_TRUE(use->isHidden());
    EXPECT_TRUE(file->isHidden());
    EXPECT_EQ(w.My_TotalAnalysVärde.typ, 2);
    w.Analysmetod_Click(1);
    EXPECT_EQ(w.My_TotalAnalysVärde.CombinedBuilding, vb::vbTrue);

    const std::filesystem::path zone = dir / "zon.qel";
    {
        std::ofstream out(zone, std::ios::binary);
        // A real project file for the zones, written from the open project, so that each refusal
        // comes from the fault put into the layout and not from the zone file.
        out << ProjectFileBytes(openDocument().parts(), zone.string());
    }
    struct Case {
        std::vector<std::pair<std::string, float>> days;
        std::string message;
    };
    const std::string missing = (dir / "saknas.qel").string();
    // Three layouts that cannot be run: a file that does not exist, days that add up to 5 + 5 = 10
    // instead of the 7 of a week, and a zone without a file name.
    const Case cases[] = {
        {{{zone.string(), 5}, {missing, 2}}, "Kan ej öppna ref (0)för Tid=2 Area=1: " + missing},
        {{{zone.string(), 5}, {zone.string(), 5}}, "Tidszonerna summerar inte till 100 %"},
        {{{zone.string(), 5}, {"", 2}}, "Ingen fil för Tid=2 Area=1"},
    };
    for (const Case &c : cases) {
        const std::filesystem::path layout = dir / "lager.qes";
        std::ofstream(layout, std::ios::binary) << layoutText(c.days);
        qeltest::typeInto(file, layout.string().c_str());
        const std::size_t before = prompt.asked().size();
        w.AutoAnalyse_Click(0);
        EXPECT_FALSE(w.running()) << c.message;
        ASSERT_EQ(prompt.asked().size(), before + 1) << c.message;
        // The message is compared over the length of the expected text alone, so more may follow
        // it.
        EXPECT_EQ(prompt.asked().back().text.substr(0, c.message.size()), c.message);
    }
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        qeltest::expectWholeCaptions(w, language);
        qeltest::saveShotAs(w, std::string("TotalAnalys_Sammansatt_") +
                                   (std::string(language) == "Svenska.cod" ? "Svenska" : "English"));
    }
    w.Cancel_Click();
}

// Runs the same two measures on the open project and on a composed building made of that project
// alone. The results have to agree, which checks the weighting of the zones without any fixed
// figures.
TEST_F(TotalAnalysWindow, AComposedBuildingOfOneFileOverTheWholeYearGivesThatFilesResults) {
    qeltest::TempDir dir;
    const std::filesystem::path zone = dir / "zon.qel";
    {
        std::ofstream out(zone, std::ios::binary);
        out << ProjectFileBytes(openDocument().parts(), zone.string());
    }
    const std::filesystem::path layout = dir / "lager.qes";
    // 5 and 2 days a week of the same file: weights 5/7 and 2/7, so the energies are that file's.
    std::ofstream(layout, std::ios::binary) << layoutText({{zone.string(), 5}, {zone.string(), 2}});
    std::vector<TotalAnalysClass> results;
    // Method 0 is the entered building and must come first, because results[0] is used as the
    // reference below.
    for (int method : {0, 1}) {
        TotalAnalys &w = opened();
        w.My_TotalAnalysVärde = eightMeasures();
        w.My_TotalAnalysVärde.AntalÅtgärder = 2;
        w.My_TotalAnalysVärde.KombineraÅtgärder = 0;
        w.SetData();
        w.Analysmetod_Click(method);
        if (method == 1)
            qeltest::typeInto(w.find<QLineEdit>(QStringLiteral("BatchRunDescriptionFile")),
                              layout.string().c_str());
        w.AutoAnalyse_Click(0);
        ASSERT_TRUE(w.running()) << method;
        bool cancelled = true;
        ASSERT_TRUE(ended(w, cancelled));
        EXPECT_FALSE(cancelled);
        // A copy of the analysis with its results, taken before Cancel drops the window's working
        // copy.
        results.push_back(w.My_TotalAnalysVärde);
        if (w.resultWindow())
            w.resultWindow()->close();
        w.Cancel_Click();
        QApplication::processEvents();
    }
    const TotalAnalysClass &entered = results[0], &composed = results[1];
    ASSERT_GE(entered.AntalImplementeringar, 1);
    EXPECT_EQ(composed.AntalImplementeringar, entered.AntalImplementeringar);
    // Both must have the same number of cases, since the loop below uses one index for both lists.
    ASSERT_EQ(composed.Cases.size(), entered.Cases.size());
    // The weighted sums are rounded differently from a single run, so the energies may differ by a
    // thousandth. Below 1 the tolerance stays at 0.001, which keeps values near zero from failing.
    for (std::size_t k = 0; k < entered.Cases.size(); ++k) {
        EXPECT_EQ(composed.Cases[k].ValdÅtgärd, entered.Cases[k].ValdÅtgärd) << k;
        for (std::size_t v = 0; v < entered.Cases[k].energyValues.size(); ++v)
            EXPECT_NEAR(composed.Cases[k].energyValues[v], entered.Cases[k].energyValues[v],
                        1e-3 * std::max(1.0f, std::fabs(entered.Cases[k].energyValues[v])))
                << k << " " << v;
    }
}

TEST_F(TotalAnalysWindow, StopLeavesTheWorkingCopyAndTheBuilding) {
    TotalAnalys &w = opened();
    w.My_TotalAnalysVärde = eightMeasures();
    w.SetData();
    // The analysis and the building as they stood before the start. A stopped run must leave both
    // equal to this, with no results taken over from the cases that were finished.
    const TotalAnalysClass before(w.My_TotalAnalysVärde);
    const WorkingCopy building = imageOf(openDocument().parts());
    w.AutoAnalyse_Click(0);
    ASSERT_TRUE(w.running());
    // Stop is pressed right after the start, before any event is served, so the end of the run is
    // met in the wait below. The flag starts as false, against the true that is expected.
    w.CancelCalc_Click();
    bool cancelled = false;
    ASSERT_TRUE(ended(w, cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(w.runPanelShown());
    EXPECT_EQ(w.resultWindow(), nullptr);
    EXPECT_EQ(w.My_TotalAnalysVärde.AntalImplementeringar, before.AntalImplementeringar);
    EXPECT_TRUE(w.My_TotalAnalysVärde == before);
    EXPECT_EQ(*imageOf(openDocument().parts()), *building);
    w.Cancel_Click();
}

} // namespace

namespace {

// Five measures; the last analysis kept three positions (measures 2, 4 and 1) whose profitabilities are
// 0.1, 0.4 and 0.2, all with positive rates.
TotalAnalysClass threePositions() {
    TotalAnalysClass a = TotalAnalysClass::New();
    a.AntalÅtgärder = 5;
    for (int i = 1; i <= 5; ++i) {
        TotalAnalysÅtgärdClass &m = a.ÅtgärdAt(i);
        m.Namn = "M" + std::to_string(i);
        m.SkallGrupp = m.KombinationsIndex = m.EjKombinationsIndex = 0;
    }
    // Six cases: the starting building at 0 and one for each of the five measures. The first three
    // positions get figures and the rest stay at their defaults.
    std::vector<CaseFigures> cases(6);
    const float profitability[] = {0, 0.1f, 0.4f, 0.2f};
    for (std::size_t m = 1; m <= 3; ++m) {
        cases[m].Lönsamhet = profitability[m];
        cases[m].IntRänta = 10;
        cases[m].IntRäntaTot = 10;
    }
    StoreCases(a, cases, {});
    // Position and measure differ on purpose: position 2 holds measure 4, so a mix-up of the two
    // numbers shows in the rows.
    a.Cases[1].ValdÅtgärd = 2;
    a.Cases[2].ValdÅtgärd = 4;
    a.Cases[3].ValdÅtgärd = 1;
    for (int m = 1; m <= 3; ++m)
        a.CalcPart[static_cast<std::size_t>(m)] = 1;
    a.AntalImplementeringar = 3;
    a.AntalÅtgärderValda = 3;
    // Both limits are off, so judging the analysis again keeps all three positions.
    a.LägstaLönsamhet = a.LägstaLönsamhetInd = 0;
    return a;
}

// Waits, serving the program event by event, until done() holds.
template <class F> bool within(F done) {
    return qeltest::untilEvents(done);
}

} // namespace

TEST_F(TotalAnalysWindow, TheMeasuresTakenAreShownByProfitabilityWhenAsked) {
    struct Case {
        bool sorted;
        std::array<const char *, 3> rows;
    };
    // By profitability the order is measure 4 with 0.4, measure 1 with 0.2 and measure 2 with 0.1;
    // otherwise they stand in the order in which they were taken.
    const Case cases[] = {{false, {"Åtgärd nr 2 ", "Åtgärd nr 4 ", "Åtgärd nr 1 "}},
                          {true, {"Åtgärd nr 4 ", "Åtgärd nr 1 ", "Åtgärd nr 2 "}}};
    for (const Case &c : cases) {
        projectObjects().CurrentTotalAnalys = threePositions();
        TotalAnalys &w = opened();
        auto *sortafter = w.find<QCheckBox>(QStringLiteral("Sortafter"));
        ASSERT_NE(sortafter, nullptr);
        EXPECT_EQ(sortafter->text().toStdString(), "Sortera medtagna åtgärder efter lönsamhet");
        sortafter->setChecked(c.sorted);
        w.AutoAnalyse_Click(1); // judged again: the common end orders the measures taken
        // PlatsIndex at place j tells which position is shown there. Sorted, place 1 shows
        // position 2, place 2 position 3 and place 3 position 1; unsorted, each place shows
        // itself.
        const std::vector<int> order = c.sorted ? std::vector<int>{0, 2, 3, 1} : std::vector<int>{0, 1, 2, 3};
        for (std::size_t j = 1; j <= 3; ++j)
            EXPECT_EQ(w.My_TotalAnalysVärde.Cases[j].PlatsIndex, order[j]) << c.sorted << j;
        ASSERT_NE(w.resultWindow(), nullptr);
        QTableWidget &up = *w.resultWindow()->upper();
        ASSERT_EQ(up.rowCount(), 6); // start, three positions, separator, total
        // The first row is the starting building, so the measures begin at row 1. The start of the
        // text is compared, since the measure's name follows.
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(up.item(r + 1, 0)->text().toStdString().rfind(c.rows[static_cast<std::size_t>(r)], 0),
                      0u)
                << c.sorted << " " << up.item(r + 1, 0)->text().toStdString();
        // The print layout shows the same order.
        const AnalysisResultContext printed{programServices(),
                                            batchWindows(),
                                            std::make_shared<const TotalAnalysClass>(w.My_TotalAnalysVärde),
                                            {},
                                            {},
                                            {}};
        TotalAnalysResultatPrint print(printed);
        // The printed tables are made from the analysis alone, without the window, so the order
        // must have been stored in it.
        EXPECT_EQ(print.tables().upper[1][0].rfind(c.rows[0], 0), 0u);
        // OK keeps the order with the analysis.
        w.ok_Click();
        QApplication::processEvents();
        EXPECT_EQ(projectObjects().CurrentTotalAnalys.Cases[1].PlatsIndex, order[1]);
    }
    // OK has opened the choice of building in each pass, and these windows are closed here so that
    // none is left for the next test.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<TotalAnalys_Reset *>(top))
            top->close();
}

TEST_F(TotalAnalysWindow, ActivationClosesTheResultWindowAndSelectsTheFirstRow) {
    projectObjects().CurrentTotalAnalys = threePositions();
    TotalAnalys &w = opened();
    w.show();
    w.showresult_Click();
    ASSERT_NE(w.resultWindow(), nullptr);
    // The result window is made the active one first, so that going back to the analysis window is
    // a real change of activation.
    QApplication::setActiveWindow(w.resultWindow());
    w.selectRow(3);
    ASSERT_EQ(w.selectedRow(), 3);
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(within([&] { return !w.resultWindow() || !w.resultWindow()->isVisible(); }));
    // Half a second later the first row.
    EXPECT_EQ(w.selectedRow(), 3);
    // The first row is selected by a delayed step after the result window has closed. The check
    // just before shows that row 3 was still selected then, so the two waits must stay in this
    // order.
    EXPECT_TRUE(within([&] { return w.selectedRow() == 0; }));
    EXPECT_TRUE(w.potInShown());
    w.Cancel_Click();
}

TEST_F(TotalAnalysWindow, LoadOffersTheResetEvenWhenCancelledAndKeepsTheCaption) {
    qeltest::TempDir dir;
    std::string answer;
    fileDialogHook() = [&](const FileDialogRequest &) { return answer; };
    // The file is written by a window of its own, which is cancelled, so the cases below start
    // from the project's unchanged analysis.
    const std::filesystem::path file = dir / "paket.tot";
    {
        TotalAnalys &w = opened();
        answer = file.string();
        ASSERT_TRUE(w.MNUSaveAs_Click());
        w.Cancel_Click();
        QApplication::processEvents();
    }
    struct Case {
        bool cancelled;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        TotalAnalysContext context = programTotalAnalysContext(4);
        int resets = 0;
        // Replaces the opening of the building choice by a counter, so that no further window
        // appears when OK is pressed.
        context.openReset = [&resets](int, WorkingCopy, bool) { ++resets; };
        TotalAnalys &w = showTotalAnalys(std::move(context));
        const QString caption = w.windowTitle();
        // An empty answer cancels the dialog. The load then returns false, yet OK still offers the
        // building choice, just as after a real load.
        answer = c.cancelled ? std::string() : file.string();
        EXPECT_EQ(w.MNULoad_Click(), !c.cancelled);
        EXPECT_EQ(w.windowTitle(), caption) << c.cancelled;
        w.ok_Click();
        QApplication::processEvents();
        EXPECT_EQ(resets, 1) << c.cancelled;
    }
    fileDialogHook() = {};
}

TEST_F(TotalAnalysWindow, TheHeatLimitRowsFollowTheHeatLastBoxAlone) {
    TotalAnalysClass &stored = projectObjects().CurrentTotalAnalys;
    // Rows 2 and 3 belong to the heat limits. They start with one off and one on, to show that
    // their boxes follow the heat-last setting and not their own values.
    stored.TaVärmeSist = 1;
    stored.LägstaLönsamhetIndVärme = 0; // row 2 off
    stored.LägstaLönsamhetVärme = 4;    // row 3 on
    stored.LägstaLönsamhet = 0;         // row 1 off
    TotalAnalys &w = opened();
    w.MNUOptions_Click();
    struct Case {
        int row;
        bool shown;
    };
    // Heat last: rows 2 and 3 with their boxes, whether their own check box is on or not; row 1 off.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{3, true}})
        EXPECT_EQ(w.limitShown(c.row), c.shown) << c.row;
    EXPECT_EQ(w.limitText(2).toStdString(), "0");
    EXPECT_EQ(w.limitText(3).toStdString(), "4");
    // The two heat rows change places, on and off. Both boxes stay shown, and the one switched off
    // is stored as 0.
    w.setLimit(2, true);
    w.setLimit(3, false);
    for (const Case c : {Case{2, true}, Case{3, true}})
        EXPECT_EQ(w.limitShown(c.row), c.shown) << c.row;
    EXPECT_FLOAT_EQ(w.My_TotalAnalysVärde.LägstaLönsamhetVärme, 0.0f);
    auto *combine = w.find<QWidget>(QStringLiteral("CombineFrame"));
    EXPECT_EQ(combine->y(), 214);
    // Heat not last: both rows hidden, whatever their boxes say, and the settings below move up over
    // their two rows of 30 px.
    w.find<QCheckBox>(QStringLiteral("SplitHeat"))->click();
    for (const Case c : {Case{2, false}, Case{3, false}})
        EXPECT_EQ(w.limitShown(c.row), c.shown) << c.row;
    // Two rows of 30 px are gone: 214 - 60 = 154.
    EXPECT_EQ(combine->y(), 154);
    w.Cancel_Click();
}

TEST_F(TotalAnalysWindow, TheWorkingMethodIsASettingAndTheListTakesTheFileRowsWhenUnused) {
    TotalAnalys &w = opened();
    auto *options = w.find<QWidget>(QStringLiteral("Options"));
    auto *combine = w.find<QWidget>(QStringLiteral("CombineFrame"));
    ASSERT_NE(combine, nullptr);
    // The method and the sort choice must be children of the settings panel, so that they are
    // shown and hidden with it.
    EXPECT_EQ(combine->parentWidget(), options);
    EXPECT_EQ(w.find<QWidget>(QStringLiteral("Sortafter"))->parentWidget(), options);
    auto *heading = w.find<QWidget>(QStringLiteral("Label1"));
    auto *list = w.find<QWidget>(QStringLiteral("MeasureList"));
    auto *batchFile = w.find<QWidget>(QStringLiteral("BatchFile"));
    auto *fileRow = w.find<QWidget>(QStringLiteral("BatchRunDescriptionFile"));
    struct Case {
        int method;
        int headingTop; // px
    };
    // The list's foot stays; its heading moves up over the file rows when they are not used.
    for (const Case c : {Case{0, 110}, Case{1, 166}, Case{2, 110}}) {
        w.Analysmetod_Click(c.method);
        EXPECT_EQ(heading->y(), c.headingTop) << c.method;
        EXPECT_EQ(list->y(), c.headingTop + 24) << c.method;
        EXPECT_EQ(list->geometry().bottom(), 509) << c.method;
        // The check box ends at 130: the heading is then 36 px below it at 166, or 20 px above its
        // end at 110, where it stands over the hidden row.
        EXPECT_EQ(heading->y() - (batchFile->y() + batchFile->height()), c.method == 1 ? 36 : -20)
            << c.method;
    }
    // With the file row in use, the heading must lie wholly below it.
    w.Analysmetod_Click(1);
    EXPECT_GT(heading->y(), fileRow->y() + fileRow->height());
    w.Analysmetod_Click(0);
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        qeltest::expectWholeCaptions(w, language);
        const std::string lang = std::string(language) == "Svenska.cod" ? "Svenska" : "English";
        qeltest::saveShotAs(w, "TotalAnalys_" + lang);
        w.MNUOptions_Click();
        qeltest::saveShotAs(w, "TotalAnalys_Egenskaper_" + lang);
        // The panel is hidden by hand, so that the next language's first picture shows the main
        // page.
        options->hide();
    }
    w.Cancel_Click();
}

TEST_F(ResetWindow, AComposedBuildingsMeasuresAreNotPutIntoTheOpenProject) {
    for (int choice : {1, 2}) {
        TotalAnalysResetContext c = programResetContext(start);
        // Marks the analysis as made on a composed building, whose measures do not belong to the
        // one open project.
        c.composed = true;
        TotalAnalys_Reset &w = showTotalAnalys_Reset(std::move(c), 2);
        const std::size_t before = prompt.asked().size();
        w.ValAvByggnadDo_Click(choice);
        ASSERT_EQ(prompt.asked().size(), before + 1) << choice;
        EXPECT_EQ(prompt.asked().back().text.rfind("Analysen gjordes på en sammansatt byggnad.", 0), 0u);
        // After the refusal the panel is not opened, the window stays for another choice, and the
        // wall, window and roof are as they were.
        EXPECT_FALSE(w.panelShown());
        EXPECT_TRUE(w.isVisible());
        QApplication::processEvents();
        EXPECT_EQ(project().Qe_Wall(0, 2), wall) << choice;
        EXPECT_EQ(project().Qe_Window(0, 2), window) << choice;
        EXPECT_EQ(project().Qe_Roof(2), roof) << choice;
        // The starting building is still offered.
        w.ValAvByggnadDo_Click(0);
        QApplication::processEvents();
        EXPECT_EQ(project().Qe_Wall(0, 2), wall) << choice;
    }
}

TEST_F(TotalAnalysWindow, AComposedBuildingsCostsPerSquareMetreAreItsOwn) {
    qeltest::TempDir dir;
    const std::filesystem::path zone = dir / "zon.qel";
    constexpr float kZoneFloor = 5000; // m²
    // The zone's floor area must differ from the open project's, or the cost could not tell which
    // of the two was used.
    ASSERT_NE(project().Qe_Totalyta, kZoneFloor);
    {
        std::string error;
        // The open project is copied through its image into a document of its own. The floor area
        // is changed there, and the open project keeps its own.
        std::unique_ptr<ProjectDocument> doc = documentOf(imageOf(openDocument().parts()), "zon.qel", error,
                                                          &qel::hotWaterClimate(qel::hotWaterGlobals()));
        ASSERT_TRUE(doc) << error;
        doc->model->Qe_Totalyta = kZoneFloor;
        std::ofstream out(zone, std::ios::binary);
        out << ProjectFileBytes(doc->parts(), zone.string());
    }
    const std::filesystem::path layout = dir / "lager.qes";
    // One time zone of 7 days covers the whole week, so the composed building is this file alone.
    std::ofstream(layout, std::ios::binary) << layoutText({{zone.string(), 7}});
    TotalAnalysContext context = programTotalAnalysContext(4);
    bool composedReset = false;
    // Records whether the building choice would be told that the analysis was of a composed
    // building; no window is opened.
    context.openReset = [&](int, WorkingCopy, bool composed) { composedReset = composed; };
    TotalAnalys &w = showTotalAnalys(std::move(context));
    w.My_TotalAnalysVärde = eightMeasures();
    w.My_TotalAnalysVärde.AntalÅtgärder = 1;
    w.My_TotalAnalysVärde.KombineraÅtgärder = 0;
    w.My_TotalAnalysVärde.ÅtgärdAt(1).KostnadSort = 3; // kr/m² floor area
    w.My_TotalAnalysVärde.ÅtgärdAt(1).kostnad = 100;
    w.SetData();
    w.Analysmetod_Click(1);
    qeltest::typeInto(w.find<QLineEdit>(QStringLiteral("BatchRunDescriptionFile")), layout.string().c_str());
    w.AutoAnalyse_Click(0);
    ASSERT_TRUE(w.running());
    bool cancelled = true;
    ASSERT_TRUE(ended(w, cancelled));
    ASSERT_FALSE(cancelled);
    ASSERT_NE(w.resultWindow(), nullptr);
    // 100 kr/m² over the zone file's 5000 m²: 500 kkr, in whichever table the measure stands.
    const AnalysisResultTables &t = w.resultWindow()->tables();
    std::string investment;
    // The measure stands in the upper table if it was taken and in the lower one if not. Which it
    // becomes depends on the calculation, so both are searched and the text after the number is
    // left open.
    for (std::size_t r = 1; r < t.upper.size(); ++r)
        if (t.upper[r][0].rfind("Åtgärd nr 1 ", 0) == 0)
            investment = t.upper[r][1];
    for (const auto &row : t.lower)
        if (row[0].rfind("Åtgärd nr 1 ", 0) == 0)
            investment = row[1];
    // 100 x 5000 = 500 000 kr, shown in thousands. A text that is still empty would mean that the
    // measure stands in neither table.
    EXPECT_EQ(investment, "500");
    w.ok_Click();
    QApplication::processEvents();
    EXPECT_TRUE(composedReset);
}

TEST_F(TotalAnalysWindow, LoadKeepsThePathStoredInTheFileAndSaveWritesTheFileChosen) {
    qeltest::TempDir dir;
    std::string answer;
    fileDialogHook() = [&](const FileDialogRequest &) { return answer; };
    const std::filesystem::path saved = dir / "sparad.tot";
    const std::filesystem::path moved = dir / "flyttad.tot";
    {
        TotalAnalys &w = opened();
        w.mnuSubItem_Click(2); // the office package, 11 measures
        answer = saved.string();
        ASSERT_TRUE(w.MNUSaveAs_Click());
        w.Cancel_Click();
        QApplication::processEvents();
    }
    // The copy holds the path of the file it was made from, so the stored path and the real place
    // of the copy differ.
    std::filesystem::copy_file(saved, moved);
    struct Case {
        std::filesystem::path chosen;
    };
    // Whether loaded where it was saved or from a copy, the path is the one the file holds.
    for (const Case &c : {Case{saved}, Case{moved}}) {
        TotalAnalys &w = opened();
        answer = c.chosen.string();
        ASSERT_TRUE(w.MNULoad_Click());
        // The path in the analysis is read from the file and not replaced by the place it was
        // loaded from, so it names the first file in both cases.
        EXPECT_EQ(w.My_TotalAnalysVärde.SparaMall_filnamn, saved.string()) << c.chosen;
        EXPECT_EQ(w.My_TotalAnalysVärde.AntalÅtgärder, 11) << c.chosen;
        w.Cancel_Click();
        QApplication::processEvents();
    }
    // Save after loading the copy writes the copy, never the file it names.
    std::filesystem::remove(saved);
    // The first file has just been removed, so if Save wrote to the path stored in the analysis it
    // would appear again and be noticed.
    TotalAnalys &w = opened();
    answer = moved.string();
    ASSERT_TRUE(w.MNULoad_Click());
    w.My_TotalAnalysVärde.AntalÅtgärder = 4;
    // With an empty answer a dialog would count as cancelled and Save would return false. The true
    // result shows that it wrote to the loaded file without asking.
    answer.clear();
    EXPECT_TRUE(w.MNUSave_Click());
    EXPECT_FALSE(std::filesystem::exists(saved));
    TotalAnalysClass back;
    std::string error;
    ASSERT_TRUE(loadAnalysisFile(moved, back, error)) << error;
    EXPECT_EQ(back.AntalÅtgärder, 4);
    // The copy now holds the 4 measures and still the path of the first file, so saving does not
    // change the stored path.
    EXPECT_EQ(back.SparaMall_filnamn, saved.string());
    w.Cancel_Click();
    fileDialogHook() = {};
}

TEST_F(TotalAnalysWindow, TheSettingsPanelCoversWhateverItOverlaps) {
    TotalAnalys &w = opened();
    auto *options = w.find<QWidget>(QStringLiteral("Options"));
    // Ticked beforehand, so that the file row is shown when the loop comes to the composed
    // building.
    w.find<QCheckBox>(QStringLiteral("BatchFile"))->setChecked(true);
    // Entered building, and the composed one with its file row shown.
    for (const int method : {0, 1}) {
        w.Analysmetod_Click(method);
        w.MNUOptions_Click();
        ASSERT_TRUE(options->isVisible());
        const QRect panel = options->geometry();
        for (QWidget *c : w.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // The panel itself, hidden controls and those that do not touch it are passed over.
            // What is left lies at least partly under the panel.
            if (c == options || !c->isVisible() || !c->geometry().intersects(panel))
                continue;
            // A control under the panel must be covered wholly; one that is covered in part would
            // stick out at the panel's edge.
            EXPECT_TRUE(panel.contains(c->geometry())) << method << " " << c->objectName().toStdString();
        }
        options->hide();
    }
    w.Cancel_Click();
}

TEST_F(TotalAnalysWindow, TheRunLocksItsCommandsUntilItEnds) {
    TotalAnalys &w = opened();
    w.My_TotalAnalysVärde = eightMeasures();
    w.SetData();
    // A measure is selected, because the commands are expected to be enabled before the run and
    // GoTox works on the selected measure.
    w.selectRow(1);
    const char *locked[] = {"GoTox", "Ok", "Cancel", "Add", "AutoAnalyse_0", "AutoAnalyse_1"};
    // Checked before the start too: if a command were disabled from the beginning, finding it
    // disabled during the run would say nothing about the lock.
    for (const char *name : locked)
        EXPECT_TRUE(w.find<QWidget>(QString::fromLatin1(name))->isEnabled()) << name;
    w.AutoAnalyse_Click(0);
    ASSERT_TRUE(w.running());
    for (const char *name : locked)
        EXPECT_FALSE(w.find<QWidget>(QString::fromLatin1(name))->isEnabled()) << name;
    w.CancelCalc_Click();
    // The run is stopped and not left to finish, so this also shows that a cancelled run gives the
    // commands back.
    bool cancelled = false;
    ASSERT_TRUE(ended(w, cancelled));
    for (const char *name : locked)
        EXPECT_TRUE(w.find<QWidget>(QString::fromLatin1(name))->isEnabled()) << name;
    w.Cancel_Click();
}
