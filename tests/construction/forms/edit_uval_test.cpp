// The material-table editor window offscreen: the library changes only at OK, which tells where every
// material went; the built-in list waits for OK too; the fields follow the material's kind; the table
// prints to a PDF file.
#include "construction/forms/edit_uval.h"
#include "platform/qt/print_output.h"

#include "platform/qt/form_controls.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/pdf_words.h"
#include "support/scripted_prompt.h"
#include "support/source_dir.h"
#include "support/test_env.h"
#include "ui/forms/program_page_frame.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>

#include "support/told_where.h"
#include <gtest/gtest.h>

namespace {

using namespace qel;

// Opens the editor on a small library of four entries. Library indices run from -1 to NrOfMaterial
// - 1, while list rows and edit().entries start at 0, so a row is its library index plus one:
// "none" is row 0, "wood" 1, "Brick" 2 and "Air" 3.
class EditUvalWindow : public ::testing::Test {
protected:
    EditUvalWindow() {
        language.Parent = &languageParent;
        state->prompt = &prompt;
        // The printout's file name and page frame come from the program's language.
        popt().GetAdress().Language().Dir =
            (std::filesystem::path(QEL_SOURCE_DIR) / "data" / "Language").string();
        popt().GetAdress().Language().Filename = "English.cod";
        std::string file = "English.cod";
        EXPECT_EQ(popt().Language().SetLanguage(file), 2);
        prompt.okBoxesAnswerThemselves();
        // The entry at -1 is not counted, so 3 goes with four entries.
        lib.NrOfMaterial = 3;
        lib.Lists(-1).Name = "none";
        const char *names[] = {"wood", "Brick", "Air"};
        for (int i = 0; i < 3; ++i) {
            lib.Lists(i).Name = names[i];
            lib.Lists(i).Lambda = 0.1f * static_cast<float>(i + 1);
            lib.Lists(i).Thickness = 20;
        }
        // The only entry that is not an ordinary material; the test of the fields uses it as row
        // 3.
        lib.Lists(2).Types = kAirGap;
        w = std::make_unique<Edit_Uval>(
            windowState, lib, programServices(prompt), language,
            ConstructionPagePrint{popt(), [] { return programPageFrameInputs(1); }},
            [this](const std::map<int, int> &m) { moved = m; });
        // A Qt child counts as visible only while its window is shown, so the isVisible() checks
        // depend on this.
        w->show();
    }
    // Takes a list row, which is one more than the library index.
    void choose(int row) { w->ctl<plat::ListBox>("lmaterial")->setCurrentRow(row); }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::FakeLanguageParent languageParent;
    Language language;
    Material lib;
    // Tests replace its print target after the window is built, so the window must read it at the
    // time of printing.
    Edit_Uval::State windowState;
    // Old library index to new one, as the window reports it at OK. It stays empty after Cancel,
    // and a removed material has no entry.
    std::map<int, int> moved;
    // Declared last and so destroyed first, while the library, the state and the prompt it works
    // with still exist.
    std::unique_ptr<Edit_Uval> w;
};

TEST_F(EditUvalWindow, EditsReachTheLibraryOnlyAtOkWhichTellsWhereEachMaterialWent) {
    choose(1);
    // Row 1 is "wood"; the list must follow the name box at once, before any store.
    w->ctl<plat::TextBox>("namnet")->setText("Pine");
    EXPECT_EQ(w->ctl<plat::ListBox>("lmaterial")->item(1)->text(), "Pine");
    w->ctl<plat::TextBox>("egenskap")->setText("0,14");
    w->ctl<plat::CommandButton>("Sortk")->click(); // Air, Brick, none, Pine: the leading entry sorts too
    EXPECT_EQ(lib.Lists(0).Name, "wood") << "nothing before OK";
    // After the sort row 1 is Brick, no longer the material renamed above.
    choose(1);
    w->ctl<plat::CommandButton>("takeaway")->click(); // Brick goes
    w->ctl<plat::CommandButton>("ok_k")->click();
    EXPECT_EQ(lib.NrOfMaterial, 2);
    EXPECT_EQ(lib.Lists(-1).Name, "Air");
    EXPECT_EQ(lib.Lists(0).Name, "none");
    EXPECT_EQ(lib.Lists(1).Name, "Pine");
    EXPECT_FLOAT_EQ(lib.Lists(1).Lambda, 0.14f);
    // Air went from 2 to -1, "none" from -1 to 0, and wood, now Pine, from 0 to 1. The indices are
    // those of the library before the edit, so later references can be moved in one step.
    EXPECT_EQ(moved, (std::map<int, int>{{2, -1}, {-1, 0}, {0, 1}})) << "Brick (1) was removed";
    EXPECT_FALSE(w->isVisible());
}

TEST_F(EditUvalWindow, CancelWritesNothingAndTheBuiltInListWaitsForOk) {
    // Answers the question asked before the built-in list replaces the working table.
    prompt.answer(MsgResult::Yes);
    w->ctl<plat::CommandButton>("ater")->click();
    // The library has four entries, so a count above 30 can only come from the built-in list.
    EXPECT_GT(w->ctl<plat::ListBox>("lmaterial")->count(), 30) << "the built-in list is shown";
    EXPECT_EQ(lib.NrOfMaterial, 3) << "and the library is still the old one";
    w->ctl<plat::CommandButton>("cancel_k")->click();
    EXPECT_EQ(lib.NrOfMaterial, 3);
    EXPECT_EQ(lib.Lists(0).Name, "wood");
    EXPECT_TRUE(moved.empty());
}

TEST_F(EditUvalWindow, TheFieldsFollowTheKindAndOnlyTheUsersChoiceChangesIt) {
    struct Case {
        int row;
        bool value, thickness;
        int option;
    };
    // Row 1, wood, shows both boxes; row 3, the air gap, has no value of its own to enter and
    // shows only the thickness.
    for (const Case &c : {Case{1, true, true, 0}, Case{3, false, true, 1}}) {
        choose(c.row);
        EXPECT_EQ(w->ctl("egenskap")->asWidget()->isVisible(), c.value) << c.row;
        EXPECT_EQ(w->ctl("Tjocklek")->asWidget()->isVisible(), c.thickness) << c.row;
        EXPECT_TRUE(w->ctl<plat::OptionButton>("typ", c.option)->isChecked()) << c.row;
    }
    // Showing a row checks an option button from code. Were that taken for a click, just looking
    // at a material could change its kind.
    EXPECT_EQ(w->edit().entries[3].kind, kAirGap) << "showing a kind is no choice";
    // A fixed resistance is the reverse of the air gap: the value is entered and the thickness box
    // goes away.
    w->ctl<plat::OptionButton>("typ", 2)->click();
    EXPECT_EQ(w->edit().entries[3].kind, kFixedResistance);
    EXPECT_TRUE(w->ctl("egenskap")->asWidget()->isVisible());
    EXPECT_FALSE(w->ctl("Tjocklek")->asWidget()->isVisible());
}

TEST_F(EditUvalWindow, TheLastMaterialCannotBeRemovedAndAVariantFollowsItsSource) {
    choose(1);
    w->ctl<plat::CommandButton>("Variant")->click();
    // The variant is placed right below its source, with a number added to the name, and becomes
    // the chosen row.
    EXPECT_EQ(w->ctl<plat::ListBox>("lmaterial")->item(2)->text(), "wood (1)");
    EXPECT_EQ(w->ctl<plat::ListBox>("lmaterial")->currentRow(), 2);
    EXPECT_EQ(w->ctl<plat::TextBox>("nr")->text(), "2");
    // There are five entries now, so four clicks leave one and the other six must do nothing.
    for (int i = 0; i < 10; ++i)
        w->ctl<plat::CommandButton>("takeaway")->click();
    EXPECT_EQ(w->ctl<plat::ListBox>("lmaterial")->count(), 1);
}

TEST_F(EditUvalWindow, PrintsTheWorkingTableToAPdfFile) {
    QTemporaryDir folder;
    // A prompt of its own keeps the message about the file apart from the window's questions.
    qeltest::ScriptedPrompt told;
    told.okBoxesAnswerThemselves();
    windowState.print = plat::PrintOutput(folder.path().toStdString(), told);
    choose(1);
    w->ctl<plat::TextBox>("namnet")->setText("Unsaved name");
    // The handler is called directly because it returns the path of the file it wrote.
    const QString pdf = w->skriv_Click();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(qeltest::toldWhere(told, pdf.toStdString()));
    EXPECT_TRUE(pdf.startsWith(folder.path()));
    EXPECT_GT(QFileInfo(pdf).size(), 500);
    EXPECT_FALSE(w->ctl("Utskr_panel")->asWidget()->isVisible());
    // The window must be back in its normal state, or it would still count as printing.
    EXPECT_FALSE(w->printing());
}

// The pages of a PDF file the printer target wrote.
int pdfPages(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The pattern's [^s] leaves out the /Pages node, which is the page tree and not a page.
    // Latin-1 turns each byte into one character, so binary parts of the file do no harm to the
    // count. The -1 above cannot be mistaken for a number of pages.
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

TEST_F(EditUvalWindow, SeventyOneMaterialsTakeTwoPagesAndAStopEndsThePrintoutAtOnce) {
    QTemporaryDir folder;
    windowState.print = plat::PrintOutput(folder.path().toStdString());
    // n() leaves out the leading entry, so 70 means 71 rows, numbered 0 to 70: one row more than
    // the first page holds.
    while (w->edit().n() < 70)
        w->ctl<plat::CommandButton>("Addera")->click();
    const QString pdf = w->skriv_Click();
    EXPECT_EQ(pdfPages(pdf), 2);
    qeltest::keepFile(pdf.toStdString(), "material_table_two_pages.pdf");
    // Each page in the program's page frame under the table's title, numbered of the two: "sida 1 (2)",
    // "sida 2 (2)"; under the frame's band the headings, and the 71st row (number 70) heads page 2.
    const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
    ASSERT_EQ(back.pages, 2);
    EXPECT_TRUE(qeltest::numberedAsThePaper(back, "-"));
    for (int p = 1; p <= 2; ++p) {
        EXPECT_NE(back.find("Material", p), nullptr) << "the title, page " << p;
        EXPECT_NE(back.find("QEL", p), nullptr) << "the frame's product box, page " << p;
    }
    // Both are looked up on page 2, so a table that failed to repeat its headings there would give
    // a null pointer.
    const qeltest::PdfWord *heading = back.find("Thickness", 2), *row = back.find("70", 2);
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(heading->top, 2.5, 0.15);
    EXPECT_NEAR(row->top, 3, 0.15);
    // A stop during page 1 leaves that page alone, numbered as the one page on paper.
    QTimer::singleShot(0, w.get(), [this] { w->ctl<plat::CommandButton>("abrutskr")->click(); });
    const qeltest::PdfReadBack stopped = qeltest::readPdf(w->skriv_Click().toStdString());
    EXPECT_EQ(stopped.pages, 1);
    EXPECT_TRUE(qeltest::numberedAsThePaper(stopped, "-"));
}

} // namespace
