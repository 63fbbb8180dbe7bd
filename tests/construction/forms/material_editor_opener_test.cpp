// The material-table editor opened from the layered-construction calculator: OK moves the calculator's
// layer types with their materials, drops those of a removed material and refreshes the calculator.
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "construction/construction_globals.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/edit_uval.h"
#include "construction/forms/uval_calc.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/data_libraries.h"
#include "startup/program_state.h"
#include "startup/uval_calc_inputs.h"
#include "support/helper_fakes.h"
#include "support/pdf_words.h"
#include "support/scripted_prompt.h"
#include "support/source_dir.h"
#include "support/test_env.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"
#include "ui/forms/windows_state_access.h"

#include <QCoreApplication>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Sets up program settings and a material table with five known names. The tests open the
// calculator, open the editor from it, and then read the result from the shared table, the layer
// types in the settings and the calculator's own lists.
class MaterialEditorOpener : public ::testing::Test {
protected:
    MaterialEditorOpener() {
        state->prompt = &prompt;
        // The settings must exist before popt() is used below to give the table its language.
        createProgramSettings();
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{".", ","});
        MaterialLib().Initialize(popt().Language());
        const char *names[] = {"Aluminium", "Concrete", "Granite", "Brick"};
        // Materials 0 to 3 lie around the one that is removed, and material 23 lies far behind it,
        // so a shift of the numbers can be told from a removal.
        for (int p = 0; p < 4; ++p)
            MaterialLib().Lists(p).Name = names[p];
        MaterialLib().Lists(23).Name = "Wool";
    }
    // Closed Qt windows may still wait for deferred deletion. Sending those events here deletes
    // them while state and prompt still exist, because a destructor's body runs before the members
    // are destroyed.
    ~MaterialEditorOpener() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
};

TEST_F(MaterialEditorOpener, OkMovesTheLayerTypesWithTheirMaterials) {
    Uval_calc &calc = showUval_calc(constructionWindows(),
                                    openProjectUvalCalcInputs([] { return qel::programPageFrameInputs(1); }),
                                    programServices(), programDesktop());
    calc.selectRow(0);
    // The calculator's list has a leading entry, so a position is the material number plus one: 2
    // picks material 1 and 24 picks material 23. Row 0 gets the material that will be removed, and
    // row 2 one that lies after it.
    calc.chooseMaterial(2); // Concrete, material 1
    calc.selectRow(2);
    calc.chooseMaterial(24); // Wool, material 23
    // Taken before the editor opens, since OK lowers the number in the shared table. The checks on
    // the table and on the calculator's list both build on it.
    const int count = MaterialLib().NrOfMaterial;
    calc.edits_Click();
    Edit_Uval *editor = constructionWindows().editUval().form();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isModal());
    editor->ctl<plat::ListBox>("lmaterial")->setCurrentRow(2); // Concrete
    editor->ctl<plat::CommandButton>("takeaway")->click();
    editor->ctl<plat::CommandButton>("ok_k")->click();

    EXPECT_EQ(MaterialLib().NrOfMaterial, count - 1);
    // Removing material 1 closes the gap, so each later number drops by one and 23 becomes 22. A
    // layer type left at 23 would point at another material. The layer type that used the removed
    // material is reset to 0 and switched off, so its 0 does not mean Aluminium.
    EXPECT_EQ(popt().LagerMaterial_T(2).nr, 22) << "Wool moved down by one";
    EXPECT_TRUE(vb::isOn(popt().LagerMaterial_T(2).Exist));
    EXPECT_EQ(popt().LagerMaterial_T(0).nr, 0) << "Concrete was removed";
    EXPECT_FALSE(vb::isOn(popt().LagerMaterial_T(0).Exist));
    EXPECT_TRUE(vb::isOn(dataLibraries().MaterialLibChanged));
    auto *names = calc.find<plat::ListBox>(QString::fromUtf8("Vägg_Lista_Namn"));
    EXPECT_EQ(names->List(0), "-");
    EXPECT_EQ(names->List(2), "Wool");
    // The material list is refilled after OK and left without a selection.
    EXPECT_EQ(calc.find<plat::ComboBox>("mat_lista")->currentIndex(), -1);
    EXPECT_EQ(calc.find<plat::ComboBox>("mat_lista")->count(), count); // the leading entry and count - 1
}

// The table printed from the editor's button, the editor opened from the calculator as the program opens
// it: in the program's page frame under the table's title, numbered, and named in the language of the moment.
TEST_F(MaterialEditorOpener, ThePrintedTableIsFramedNumberedAndNamedInTheLanguage) {
    qeltest::TempDir root;
    prompt.okBoxesAnswerThemselves();
    struct Case {
        const char *language, *file;
    };
    for (const Case &c :
         {Case{"English.cod", "qel-material-table.pdf"}, Case{"Svenska.cod", "qel-materialtabell.pdf"}}) {
        SCOPED_TRACE(c.language);
        popt().GetAdress().Language().Dir =
            (std::filesystem::path(QEL_SOURCE_DIR) / "data" / "Language").string();
        popt().GetAdress().Language().Filename = c.language;
        std::string file = c.language;
        ASSERT_EQ(popt().Language().SetLanguage(file), 2);
        // Each language prints into a folder of its own, so a file found there cannot come from
        // the other pass.
        const std::filesystem::path folder = root / c.language;
        std::filesystem::create_directories(folder);
        // The output is placed in the editor's window state before the calculator opens the
        // editor, so that the print button writes into this folder.
        constructionWindows().editUval().state.print = plat::PrintOutput(folder.string(), prompt);
        Uval_calc &calc = showUval_calc(
            constructionWindows(), openProjectUvalCalcInputs([] { return qel::programPageFrameInputs(1); }),
            programServices(), programDesktop());
        calc.edits_Click();
        Edit_Uval *editor = constructionWindows().editUval().form();
        ASSERT_NE(editor, nullptr);
        editor->ctl<plat::CommandButton>("skriv")->click();
        QCoreApplication::processEvents();
        const std::filesystem::path pdf = folder / c.file;
        ASSERT_TRUE(std::filesystem::exists(pdf));
        const qeltest::PdfReadBack back = qeltest::readPdf(pdf);
        ASSERT_GE(back.pages, 1);
        EXPECT_TRUE(qeltest::numberedAsThePaper(back, "-"));
        // The title is read from the language loaded in this pass, so the expected word changes
        // with it. An empty title would be found on any page, hence the check that follows.
        const std::string title = popt().Language().Strings(681);
        ASSERT_FALSE(title.empty());
        // The first word of the title is looked for on every page. A title without a space is used
        // whole, since substr then runs to the end.
        for (int p = 1; p <= back.pages; ++p)
            EXPECT_NE(back.find(title.substr(0, title.find(' ')), p), nullptr) << title << ", page " << p;
        // Both windows are closed and their deferred deletion is carried out, so the next language
        // starts with newly built windows.
        editor->ctl<plat::CommandButton>("cancel_k")->click();
        calc.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
