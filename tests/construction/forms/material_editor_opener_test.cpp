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
#include "support/scripted_prompt.h"
#include "ui/forms/windows_state_access.h"
#include "ui/forms/program_desktop.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using namespace qel;

class MaterialEditorOpener : public ::testing::Test {
protected:
    MaterialEditorOpener() {
        state->prompt = &prompt;
        createProgramSettings();
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{".", ","});
        MaterialLib().Initialize(popt().Language());
        const char *names[] = {"Aluminium", "Concrete", "Granite", "Brick"};
        for (int p = 0; p < 4; ++p)
            MaterialLib().Lists(p).Name = names[p];
        MaterialLib().Lists(23).Name = "Wool";
    }
    ~MaterialEditorOpener() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
};

TEST_F(MaterialEditorOpener, OkMovesTheLayerTypesWithTheirMaterials) {
    Uval_calc &calc = showUval_calc(constructionWindows(), openProjectUvalCalcInputs(), programServices(),
                                    programDesktop());
    calc.selectRow(0);
    calc.chooseMaterial(2); // Concrete, material 1
    calc.selectRow(2);
    calc.chooseMaterial(24); // Wool, material 23
    const int count = MaterialLib().NrOfMaterial;
    calc.edits_Click();
    Edit_Uval *editor = constructionWindows().editUval().form();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isModal());
    editor->ctl<plat::ListBox>("lmaterial")->setCurrentRow(2); // Concrete
    editor->ctl<plat::CommandButton>("takeaway")->click();
    editor->ctl<plat::CommandButton>("ok_k")->click();

    EXPECT_EQ(MaterialLib().NrOfMaterial, count - 1);
    EXPECT_EQ(popt().LagerMaterial_T(2).nr, 22) << "Wool moved down by one";
    EXPECT_TRUE(vb::isOn(popt().LagerMaterial_T(2).Exist));
    EXPECT_EQ(popt().LagerMaterial_T(0).nr, 0) << "Concrete was removed";
    EXPECT_FALSE(vb::isOn(popt().LagerMaterial_T(0).Exist));
    EXPECT_TRUE(vb::isOn(dataLibraries().MaterialLibChanged));
    auto *names = calc.find<plat::ListBox>(QString::fromUtf8("Vägg_Lista_Namn"));
    EXPECT_EQ(names->List(0), "-");
    EXPECT_EQ(names->List(2), "Wool");
    EXPECT_EQ(calc.find<plat::ComboBox>("mat_lista")->currentIndex(), -1);
    EXPECT_EQ(calc.find<plat::ComboBox>("mat_lista")->count(), count); // the leading entry and count - 1
}

} // namespace
