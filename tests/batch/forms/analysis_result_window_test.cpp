// The result window of an automatic analysis and its print layout: the tables as the window shows them,
// the group notes of the printout, and the printed page.
#include "analysis/total_analys_class.h"
#include "batch/forms/batch_windows_state.h"
#include "batch/forms/total_analys_resultat.h"
#include "platform/qt/print_output.h"
#include "support/pdf_words.h"
#include "support/qt_calculated_program.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "support/told_where.h"
#include "ui/forms/windows_state_access.h"

#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace qel;

// Two positions (measures 3 and 1); measure 1 in must group 2 "Fönster" with measure 4; measure 2 saved
// too little, measure 5 cannot be combined with measure 3.
std::shared_ptr<TotalAnalysClass> twoPositions() {
    auto a = std::make_shared<TotalAnalysClass>(TotalAnalysClass::New());
    for (int i = 1; i <= 5; ++i) {
        // Measures are numbered from 1, so slot 0 is passed over. The slots are filled directly
        // here, which is why AntalÅtgärder is set by hand afterwards.
        a->Åtgärd[static_cast<std::size_t>(i)] = std::make_unique<TotalAnalysÅtgärdClass>();
        a->Åtgärd[static_cast<std::size_t>(i)]->Namn = "M" + std::to_string(i);
    }
    a->AntalÅtgärder = 5;
    // Case 0 is the building before any measure, cases 1 and 2 are the two positions taken. The
    // list is longer than that because case 5 is written below.
    a->Cases.resize(7);
    a->AntalImplementeringar = 2;
    a->Cases[1].ValdÅtgärd = 3;
    a->Cases[2].ValdÅtgärd = 1;
    a->ÅtgärdAt(1).SkallGrupp = 2;
    a->ÅtgärdAt(4).SkallGrupp = 2;
    a->GruppAt(1, 2).Gruppnamn = "Fönster";
    // Measures 3 and 5 share the same index and so exclude each other. As 3 is taken, the lower
    // table must give 3 as the reason why 5 is left out.
    a->ÅtgärdAt(3).EjKombinationsIndex = 1;
    a->ÅtgärdAt(5).EjKombinationsIndex = 1;
    a->Cases[5].TotalAnalysOrdning = 999;
    std::vector<CaseFigures> cases(7);
    cases[0].EnergiResult = {50000, 12345.6f, 30000, 7654.4f, 0};
    cases[0].DriftKostnad[0] = 250000;
    cases[1].kostnad = 20000;
    cases[1].KostnadTot = 20000;
    // The negative figure is there for the rounding: the window test expects it as -1240, the ten
    // below, and not the nearest ten, -1230.
    cases[1].EnergiResult = {48000, -1234.5f, 29000, 7000, 0};
    cases[1].BesparingTot[0] = 5000;
    cases[2].kostnad = 30000;
    cases[2].KostnadTot = 50000;
    cases[2].EnergiResult = {40000, 10000, 25000, 5000, 0};
    cases[2].BesparingTot[0] = 9000;
    StoreCases(*a, cases, {});
    return a;
}

struct ResultWindow : qeltest::CalculatedProgram {
    // Each call builds a new analysis, so a test can change its own without touching another
    // window's. Printing goes to the fixture's temporary directory, which lives as long as the
    // test.
    AnalysisResultContext context() {
        return AnalysisResultContext{.services = qel::programServices(),
                                     .windows = qel::batchWindows(),
                                     .analysis = twoPositions(),
                                     .terms = {},
                                     .format = {},
                                     .print = plat::PrintOutput(dir.path().string())};
    }
    qeltest::TempDir dir;
};

TEST_F(ResultWindow, TablesAsTheWindowShowsThem) {
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        // The row and header texts expected below are Swedish under both language files; loading
        // the English one must not change them.
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        TotalAnalysResultat &w = showTotalAnalysResultat(context());
        QTableWidget &up = *w.upper();
        ASSERT_EQ(up.rowCount(), 5);
        EXPECT_EQ(up.item(1, 2)->text().toStdString(), "-1240");
        EXPECT_EQ(up.item(2, 0)->text().toStdString(), "SkallÅtgärd nr 2 Fönster här ingår åtgärder ( 1 4 )");
        // Measure 3 is position 1, measure 1 is position 2 and brings measure 4 with it from must
        // group 2; the numbers are listed in rising order.
        EXPECT_EQ(up.item(4, 0)->text().toStdString(), "Med alla åtgärder (1,3 och 4)");
        EXPECT_EQ(up.horizontalHeaderItem(10)->text().toStdString(), "Total kostnad\n[kkr]\nFörbruk.");
        // One row for each measure not taken: measure 2, which saved too little, and measure 5,
        // which cannot go with measure 3.
        ASSERT_EQ(w.lower()->rowCount(), 2);
        EXPECT_EQ(w.lower()->item(1, 0)->text().toStdString(),
                  "Åtgärd nr 5 M5 kan inte kombineras med åtgärd 3");
        EXPECT_EQ(w.lower()->horizontalHeaderItem(5)->text().toStdString(), "Total energi\n[kWh]\nBesparing");
        check(w, language);
        w.close();
    }
}

// Beside "Med alla", the note that a manual measure taken is not in the building handed back is a line across
// the table, whole in the window and in the print layout the page is drawn from.
TEST_F(ResultWindow, TheNoteBesideTheTotalIsReadWhole) {
    // Gives the reason as a text, empty when the note is whole, so that a failed comparison prints
    // what is wrong. The row is found by its exact text, then its span over all columns is
    // checked, and last its height.
    const auto whole = [](const QTableWidget &t, const std::string &note) -> std::string {
        for (int r = 0; r < t.rowCount(); ++r) {
            if (!t.item(r, 0) || t.item(r, 0)->text().toStdString() != note)
                continue;
            if (t.columnSpan(r, 0) != t.columnCount())
                return "the note stands in column 0 alone";
            int across = 0;
            for (int c = 0; c < t.columnCount(); ++c)
                across += t.columnWidth(c);
            // The text is wrapped by the table's own font in 8 px less than the columns together,
            // and the height this takes is compared with the row's. A note that needs one line
            // more than its row has is caught here.
            const QRect need = t.fontMetrics().boundingRect(QRect(0, 0, across - 8, 0), Qt::TextWordWrap,
                                                            QString::fromStdString(note));
            if (need.height() > t.rowHeight(r))
                return "the note needs " + std::to_string(need.height()) + " px, its row is " +
                       std::to_string(t.rowHeight(r));
            return "";
        }
        return "no row holds the note";
    };
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        AnalysisResultContext c = context();
        auto a = std::make_shared<TotalAnalysClass>(*c.analysis);
        a->ÅtgärdAt(3).typ = 1; // position 1 is a manual measure
        c.analysis = a;
        const std::string note = programServices().text(8801);
        // An empty or very short text would fit in any row and the checks below would prove
        // nothing.
        ASSERT_GT(note.size(), 60u);
        TotalAnalysResultat &w = showTotalAnalysResultat(c);
        EXPECT_EQ(whole(*w.upper(), note), "");
        // The print layout builds its own table from the same context, so a note that is whole in
        // the window can still be cut there.
        TotalAnalysResultatPrint twin(c);
        twin.show();
        const auto *printed = twin.findChild<QTableWidget *>(QStringLiteral("Upper"));
        ASSERT_NE(printed, nullptr);
        EXPECT_EQ(whole(*printed, note), "");
        twin.hide();
        w.close();
    }
}

TEST_F(ResultWindow, PrintLayoutPutsGroupMembersInNotes) {
    const AnalysisResultContext c = context();
    TotalAnalysResultatPrint twin(c);
    EXPECT_TRUE(twin.lowerShown());
    // The window writes the members of the group in the row itself; the print layout puts two
    // asterisks there and moves the members to the note below. The lower table has no group row
    // and so no notes.
    EXPECT_EQ(twin.tables().upper[2][0], "SkallÅtgärd nr 2 Fönster **");
    EXPECT_EQ(twin.notes(0), QStringList{"** här ingår åtgärder ( 1 4 )"});
    EXPECT_TRUE(twin.notes(1).isEmpty());
    twin.TypeOfDiagram = 3;
    twin.DrawDiagram(1.0f);
    qeltest::saveShotAs(twin, "TotalAnalysResultatPrint");
}

TEST_F(ResultWindow, PrintsOneLandscapePage) {
    TotalAnalysResultat &w = showTotalAnalysResultat(context());
    w.setTab(1);
    // The path of the written file comes back, empty when nothing was printed. The user must also
    // have been told where the file went.
    const QString pdf = w.Print_Click();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.toStdString()));
    const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
    ASSERT_TRUE(back.opened);
    EXPECT_EQ(back.pages, 1);
    EXPECT_GT(back.pageWidthCm, back.pageHeightCm); // landscape
    // The page is the picture of the print layout, which the test above reads.
    EXPECT_TRUE(back.words.empty());
    w.close();
}

} // namespace
