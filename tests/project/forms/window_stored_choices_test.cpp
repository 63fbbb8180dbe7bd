// A choice the user makes in a window, accepted with OK, is a value the project can be opened and run with:
// the check before a run names nothing for it, and a save opened again keeps it without a word. The windows
// are opened from the program as the user opens them.
#include "construction/forms/bygg_kon.h"
#include "construction/forms/envelope_dialogs.h"
#include "heatsupply/forms/dim_effekt.h"
#include "hvac/forms/v_cav.h"
#include "hvac/forms/v_val.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "project/input_ranges.h"
#include "project/project_file_host.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "startup/open_project_files.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_building_dialog.h"
#include "ui/forms/program_construction_windows.h"
#include "ui/forms/program_shading_windows.h"

#include "support/qt_air_system_session.h"
#include "support/recording_file_host.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qel;

class WindowStoredChoices : public qeltest::AirSystemSession {
protected:
    WindowStoredChoices() { withResultsWindow = false; }

public:
    // The design-power window from its menu entry: every gain unticked, OK.
    std::string nothingTickedInDesignPower() {
        clock.advance(std::chrono::seconds(20));
        QAction *entry = window->menuAction("MNU_DimEff");
        if (entry == nullptr)
            return "no design-power entry";
        entry->trigger();
        QApplication::processEvents();
        QPointer<QWidget> w;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == "DimEffekt" && top->isVisible())
                w = top;
        if (w == nullptr)
            return "no design-power window";
        for (const char *name : {"FreeEff", "FreeEff_EGS_0", "FreeEff_EGS_1", "FreeEff_EGS_2",
                                 "FreeEff_EGS_3", "FreeEff_EGS_4", "FreeEff_EGS_5"}) {
            auto *box = w->findChild<QCheckBox *>(name);
            if (box == nullptr)
                return "no box " + std::string(name);
            if (box->isChecked())
                box->click();
            if (box->isChecked())
                return std::string(name) + " stays ticked";
        }
        auto *ok = w->findChild<QAbstractButton *>("ok");
        if (ok == nullptr)
            return "no OK";
        ok->click();
        QApplication::processEvents();
        return w && w->isVisible() ? "the design-power window stays open" : "";
    }

    // The facades from the building dialog's button: the heaviest class, then OK in both.
    std::string heaviestClassInTheFacades() {
        showBygg_kon(programBuildingDialogContext());
        QApplication::processEvents();
        plat::Form *building = openForm("Bygg_kon");
        if (building == nullptr)
            return "no building dialog";
        building->find<QAbstractButton>("FASADER")->click();
        QApplication::processEvents();
        plat::Form *facades = openForm("Kon_wall");
        if (facades == nullptr)
            return "no facade window";
        auto *heaviest = facades->find<QAbstractButton>("heavyness", 2);
        if (!heaviest->isVisibleTo(facades))
            return "the heaviest class is hidden";
        heaviest->click();
        facades->find<QAbstractButton>("ok", -1)->click();
        QApplication::processEvents();
        if (openForm("Kon_wall") != nullptr)
            return "the facade window stays open";
        building->find<QAbstractButton>("ok", -1)->click();
        QApplication::processEvents();
        return openForm("Bygg_kon") != nullptr ? "the building dialog stays open" : "";
    }

    // OK in the air-handling editor, then in the system dialog; "" when both closed.
    std::string okInTheEditorAndTheDialog(QPointer<V_CAV> editor, QPointer<V_VAL> dialog) {
        editor->ctl<plat::CommandButton>("ok")->click();
        QApplication::processEvents();
        if (editor && editor->isVisible())
            return "the editor stays open";
        clock.advance(std::chrono::seconds(20));
        dialog->ctl<plat::CommandButton>("ok", 0)->click();
        QApplication::processEvents();
        return dialog && dialog->isVisible() ? "the system dialog stays open" : "";
    }

    // The air-handling editor from the system dialog, its fan panel opened: the last curve option, then OK in
    // the panel, the editor and the dialog.
    std::string lastFanCurveInTheAirEditor() {
        QPointer<V_VAL> dialog = openDialog();
        if (!dialog)
            return "no system dialog";
        dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
        QPointer<V_CAV> editor = dialog->editorWindow();
        if (!editor)
            return "no air-handling editor";
        QApplication::processEvents();
        auto *advanced = editor->ctl<plat::CheckBox>("SFPAdvanced");
        if (!advanced->isChecked())
            advanced->click();
        editor->ctl<plat::CommandButton>("SFPAdvancedCom")->click();
        auto *last = editor->ctl<plat::OptionButton>("SFP_ExponentType_M", 3);
        if (!last->isVisibleTo(editor))
            return "the fan panel hides the curve options";
        last->click();
        editor->ctl<plat::CommandButton>("SpecFanOk")->click();
        return okInTheEditorAndTheDialog(editor, dialog);
    }

    // The air-handling editor of a constant-flow system with a two-speed fan running at night: only the low
    // flow at night, then OK in the editor and the dialog.
    std::string onlyTheLowFlowAtNightInTheAirEditor() {
        QPointer<V_VAL> dialog = openDialog();
        if (!dialog)
            return "no system dialog";
        dialog->ctl<plat::OptionButton>("SYSTEMVAL", 1)->click();
        dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
        QPointer<V_CAV> editor = dialog->editorWindow();
        if (!editor)
            return "no air-handling editor";
        QApplication::processEvents();
        for (const char *name : {"TwoFS", "nightfan"}) {
            auto *box = editor->ctl<plat::CheckBox>(name);
            if (!box->isVisibleTo(editor) || !box->isEnabled())
                return std::string(name) + " cannot be ticked";
            if (!box->isChecked())
                box->click();
        }
        auto *lowFlow = editor->ctl<plat::CheckBox>("FFnatt");
        if (!lowFlow->isVisibleTo(editor) || !lowFlow->isEnabled())
            return "FFnatt cannot be ticked";
        if (lowFlow->isChecked())
            lowFlow->click();
        lowFlow->click();
        if (!lowFlow->isChecked())
            return "FFnatt stays unticked";
        return okInTheEditorAndTheDialog(editor, dialog);
    }
};

struct StoredCase {
    const char *label; // as the opening and the run's check name the field
    std::function<std::int16_t &(Project &)> field;
    std::int16_t stored; // what the window's OK stores for the choice
    std::string (WindowStoredChoices::*choose)();
};

// The messages of the opening that name the field, as "label = value".
std::string namedIn(const std::vector<std::string> &said, const std::string &label) {
    std::string named;
    for (const std::string &m : said)
        if (m.find("\n" + label + " = ") != std::string::npos)
            named += m;
    return named;
}

TEST_F(WindowStoredChoices, WhatAWindowStoresOpensAndRunsWithoutAWord) {
    const StoredCase cases[] = {
        // The gains word with nothing ticked, 256 on top so it is told from a word never set (0).
        {"DimFreeEffChoice", [](Project &p) -> std::int16_t & { return p.DimFreeEffChoice; }, 256,
         &WindowStoredChoices::nothingTickedInDesignPower},
        // Light 0, medium 1, heavy 2.
        {"Pv_SimpVal", [](Project &p) -> std::int16_t & { return p.Pv_SimpVal; }, 2,
         &WindowStoredChoices::heaviestClassInTheFacades},
        // An own exponent 0, then 2, 2.5 and 3.0 (a system without losses).
        {"Qe_SFP_ExponentType(1)", [](Project &p) -> std::int16_t & { return p.Qe_SFP_ExponentType(1); }, 3,
         &WindowStoredChoices::lastFanCurveInTheAirEditor},
        // The night's flow: 1 as by day, 2 only the low flow.
        {"Pv_BrytPunkt(1)", [](Project &p) -> std::int16_t & { return p.Pv_BrytPunkt(1); }, 2,
         &WindowStoredChoices::onlyTheLowFlowAtNightInTheAirEditor},
    };
    const std::string file = (root / "chosen.qel").string();
    const auto programHost = projectFileGlobals().host;
    for (const StoredCase &c : cases) {
        SCOPED_TRACE(c.label);
        NewProject(1);
        ASSERT_NE(c.field(project()), c.stored) << "the new project holds another value";
        ASSERT_EQ((this->*c.choose)(), "");
        ASSERT_EQ(c.field(project()), c.stored) << "the window stores the choice";
        std::string checked;
        for (const InputValueProblem &problem : InputsOutOfRange({project()}))
            if (problem.label == c.label)
                checked += problem.text() + ";";
        EXPECT_EQ(checked, "") << "the run's check";

        project().Ps_AktuelProjectFile = file;
        ASSERT_TRUE(SaveProjectFile());
        NewProject(1);
        auto host = std::make_shared<qeltest::RecordingFileHost>();
        projectFileGlobals().host = host;
        const int read = ReadProjectFile(file, 0);
        projectFileGlobals().host = programHost;
        ASSERT_EQ(read, 1);
        EXPECT_EQ(c.field(project()), c.stored) << "kept as saved";
        EXPECT_EQ(namedIn(host->said, c.label), "") << "the opening";
    }
}

} // namespace
