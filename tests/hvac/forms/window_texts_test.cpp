// The air-system windows show the texts of the language file the program runs with: a control that carries
// a text number shows that text, in English and in Swedish, with the language files as shipped.
#include "common/helper_services.h"
#include "hvac/forms/aktivnattkyla_form.h"
#include "hvac/forms/panel_advanced_component.h"
#include "hvac/forms/v_cav.h"
#include "hvac/forms/v_val.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"

#include "support/helper_fakes.h"
#include "support/qt_air_editor_context.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_system_dialog_context.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

using namespace qel;
namespace fs = std::filesystem;

// What a widget shows as its caption.
QString captionOf(const QWidget *w) {
    // A lookup that finds nothing ends as a failed text comparison naming the control, not as a
    // null dereference.
    if (!w)
        return "<no such control>";
    // A top-level widget shows its caption in the title bar, so it is answered before the tests
    // for child control types.
    if (w->isWindow())
        return w->windowTitle();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return group->title();
    // Other widget types return a marker that matches no row of the table, so a row pointing at
    // the wrong kind of control fails.
    return "<no caption>";
}

// Runs once per language file, the parameter being the file's name. It owns the data the windows
// work on, and each run gets a fresh fixture.
class WindowTextsTest : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override {
        // A fixed number format keeps the machine's regional settings out of the windows' texts.
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        // If the language file cannot be loaded, this fatal failure ends SetUp and GoogleTest
        // skips the test body.
        ASSERT_TRUE(qeltest::useShippedLanguage(GetParam()));
        prompt.okBoxesAnswerThemselves();
        for (int d = 1; d <= 2; ++d) {
            ws.SystemValOption[d] = 1;
            ws.SupplyAirTempLowForm[d] = 16;
            ws.SupplyAirTempHighForm[d] = 18;
            // The same 1.2 that openEditor passes as a number; the other six texts of each day
            // type are zero.
            ws.FlowExcText[d][1] = "1.2";
            for (int k : {0, 2, 3, 4, 5, 6})
                ws.FlowExcText[d][k] = "0";
        }
        Project &p = project();
        p.Qe_Totalyta = 1000;
        p.Qe_VOLYM = 2500;
        for (int d = 1; d <= 2; ++d)
            p.Qe_Systemval[d] = 1;
    }
    // Runs before the fixture's members are destroyed, so windows still open are closed while the
    // data they were given exists.
    void TearDown() override {
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        // Qt carries out deleteLater only when deferred deletes are processed, and no event loop
        // follows the test, so they are flushed here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    V_CAV *openEditor() { return qeltest::showAirEditor(ws, editorState, prompt, 1.2f); }

    // As the first member it is constructed before the others and destroyed after them.
    ScopedProgramState state_;
    qeltest::ScriptedPrompt prompt;
    SystemFileCopies ws;
    V_CAV::State editorState;
    V_VAL::State dialogState;
    ShemaGrupp schedules;
    NightCoolingParameters nightCooling;
};

// The window column is a key into the map built in the test, and the control column is a Qt object
// name. Texts are compared exactly, including the & of a shortcut key and trailing spaces as in
// "Fullflöde ".
struct Case {
    const char *window, *control;
    const char *english, *swedish;
};

// The windows' own names, as their first table column.
const Case kCases[] = {
    {"V_VAL", "SYSTEMVAL_1", "&CAV system", "&CAV System"},
    {"V_VAL", "heaton", "Heating", "Värme"},
    {"V_CAV", "maxflowtext", "Full flow", "Fullflöde "},
    {"V_CAV", "Hygtext_0", "Hygiene ventilation, day", "HygienVentilation Dagtid"},
    {"V_CAV", "Avanze", "Advanced input for the loss calculation", "Avancerade indata för förlustberäkning"},
    {"V_CAV", "Auto_flow", "Qel chooses", "Qel väljer flöde"},
    {"V_CAV", "airtemptext_8", "Highest temp.", "Högsta temperatur"},
    {"V_CAV", "HygienExist", "Support ventilation (toilet, bath, kitchen)",
     "Stödventilation (t.ex toalett,bad kök)"},
    {"AdvancedPic", "InAirFanFrame_1", "Exhaust fan", "Frånluftsfläkt"},
    {"AdvancedPic", "InFan_EngHeat_1", "in a heated space", "i uppvärmt utrymme"},
    {"AdvancedPic", "Label29", "ROOM", "RUM"},
    {"AdvancedPic", "AdvancedZero", "Set values for a system without losses",
     "Sätt värden för system utan förluster"},
    {"AdvancedPic", "AdvancedCancel", "&Cancel", "&Avbryt"},
    {"ViewTemp", "ViewTempHeadLabel_2", "Maximum air flow", "Max luftflöde"},
    {"ViewTemp", "ViewTempExponentLabel", "The exponent is in this case ", "Exponenten är i detta fall "},
    {"AktivnattkylaForm", "AktivnattkylaForm", "Control parameters", "Styrparametrar"},
    {"AktivnattkylaForm", "Frame2", "Start condition, outdoor temperature", "Startvillkor utetemperatur"},
    {"AktivnattkylaForm", "IndoorTempStartSet_5", "When indoor temp. above", "När innetemp är högre än"},
    {"AktivnattkylaForm", "MaxInAirTempSet", "climate system value", "värde enligt klimatsystem"},
    {"AktivnattkylaForm", "ok", "Ok", "Ok"},
};

// Opens all the windows at once and then walks the table. Row checks are EXPECTs, so one wrong
// text does not hide the rest, while the lookups before them are ASSERTs because later lines
// dereference the pointers.
TEST_P(WindowTextsTest, ControlsShowTheTextsOfTheirNumbers) {
    // Picks the table column; any other file name would select the Swedish texts.
    const bool english = std::string(GetParam()) == "English.cod";

    std::int16_t showNoSystem = 0;
    const auto systemDialog =
        std::make_unique<V_VAL>(dialogState, qeltest::systemDialogContext(schedules, prompt, showNoSystem));

    // QPointer does not own the editor but turns null if it is deleted; TearDown closes it.
    QPointer<V_CAV> editor = openEditor();
    ASSERT_TRUE(editor);
    auto *advanced = editor->findChild<AdvancedComponentPanel *>();
    ASSERT_NE(advanced, nullptr);
    QWidget *partFlow = advanced->findChild<QWidget *>("ViewTemp");
    ASSERT_NE(partFlow, nullptr);

    const NightCoolingSystemValues system{19, 22, 14, 18};
    AktivnattkylaWindow night(nightCooling, system, programServices(prompt), popt().Language(), programDesktop(),
                              [](bool) {});

    // The part flow panel is a child of the advanced panel, which is itself a child of the editor,
    // so only three entries are separate windows.
    const std::map<std::string, QWidget *> windows = {{"V_VAL", systemDialog.get()},
                                                      {"V_CAV", editor.data()},
                                                      {"AdvancedPic", advanced},
                                                      {"ViewTemp", partFlow},
                                                      {"AktivnattkylaForm", &night}};
    for (const Case &c : kCases) {
        // at() throws for a window name missing from the map, so a misspelt row cannot pass
        // unnoticed.
        QWidget *window = windows.at(c.window);
        // findChild searches descendants only, so a row naming the window itself, such as
        // AktivnattkylaForm, needs the comparison first.
        const QWidget *control =
            window->objectName() == c.control ? window : window->findChild<QWidget *>(c.control);
        EXPECT_EQ(captionOf(control).toStdString(), english ? c.english : c.swedish)
            << c.window << "." << c.control << " in " << GetParam();
    }

    // Pictures are kept only when a folder is set, and only in the English run, which matches the
    // _en file names.
    if (!qeltest::keptFolder().empty() && english) {
        auto save = [&](QWidget &w, const char *name) { qeltest::keepPicture(w, name); };
        systemDialog->show();
        // Lets pending layout and paint events run before the pictures are taken.
        QApplication::processEvents();
        save(*systemDialog, "v_val_en.png");
        save(*editor, "v_cav_en.png");
        advanced->show();
        // Brings the panel in front of sibling widgets that could cover it.
        advanced->raise();
        save(*advanced, "advanced_panel_en.png");
        partFlow->show();
        save(*partFlow, "part_flow_en.png");
        save(night, "aktivnattkyla_en.png");
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, WindowTextsTest, ::testing::Values("English.cod", "Svenska.cod"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             // Cuts the name at the dot, "English.cod" to "English", because
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter name.
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

} // namespace
