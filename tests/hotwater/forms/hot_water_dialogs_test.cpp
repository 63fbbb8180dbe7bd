// The two hot-water dialogs driven without a display: values typed and clicked, OK and Cancel, and what
// the project, its hot-water model, its change stamp and the calculation runs hold afterwards.
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "hotwater/forms/hot_water_controls.h"
#include "hotwater/forms/hot_water_form.h"
#include "hotwater/forms/hot_water_ii_form.h"
#include "hotwater/forms/hotwater_windows_state.h"
#include "hotwater/forms/nci_box.h"
#include "hotwater/forms/show_hotwaterenergy.h"
#include "hotwater/hot_water_globals.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/given_messages.h"
#include "support/manual_clock.h"
#include "support/qt_captions_fit.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

using namespace qel;

// The digits read yyMMddHHmmss, so 2012-01-02 10:00:00 becomes 120102100000. A double holds a
// twelve-digit whole number exactly, which is why the tests may compare the stamp with EXPECT_EQ
// and no tolerance.
constexpr double kStampAtStart = 120102100000.0; // the manual clock's 2012-01-02 10:00:00

// The calculation driver: each run starts by handing the hot water to the simple model. The copies are
// only counted.
class RecordingHotWaterHost : public HotWaterHost {
public:
    // Stands in for the heavy calculation. It notes which dialog started the run, read from the
    // hot-water globals at the moment of the call, so the order and number of entries in runs tell
    // how often OK calculated.
    void runCalculation(bool recomputeSolar, heat::Primärenergi &) override {
        runs.push_back(hotWaterGlobals().CalcStartedFrom);
        EXPECT_TRUE(recomputeSolar);
        // The write goes through projectHotWater(), not through the model a dialog was opened on.
        // A test that gives a dialog another model must switch this off, or its check that the
        // open project stayed the same fails.
        if (touchOpenModel)
            projectHotWater().Menu = 0;
    }
    // The two counters let the weekday and holiday test see whether OK asked for the copies,
    // without any arrays being filled.
    void CopyHotWaterArrays() override { ++arrayCopies; }
    void CopyHotWaterSchedule() override { ++scheduleCopies; }

    std::vector<std::string> runs;
    int arrayCopies = 0, scheduleCopies = 0;
    // Off: the runs stay recorded but no longer touch the open project's model.
    bool touchOpenModel = true;
};

// Common ground for the tests: program globals pointed at a scripted prompt, a manual clock, a
// main window and a recording host. Each test gets a new fixture object, so a test sets up its own
// project and starts with empty runs and counters.
class HotWaterDialogs : public ::testing::Test {
protected:
    // The members are already built when this body runs, so their addresses can be handed to the
    // program state here.
    HotWaterDialogs() {
        scoped->prompt = &prompt;
        scoped->clock = &clock;
        mainWindow.resize(1200, 900);
        // The dialogs centre on this window when they open and throw when it is null, so it must
        // be set before a test shows one.
        formGlobals().Grunden = &mainWindow;
        HotWaterGlobals &g = hotWaterGlobals();
        // The globals share ownership of the host with the fixture. The fixture keeps its typed
        // pointer so that tests can read what was recorded.
        g.host = host;
        // Tests that cancel a dialog count on Menu being 1 after this, and on the detailed model
        // holding its standard values.
        projectHotWater().SetStartupDefaults();
    }

    // A project set for the simple dialog's worked figures: offices (parameter set 0: qm = Qm = 0.2 l/s),
    // 60 m² per tapping point on 600 m², tap water 50 °C, cold 5 °C, ρc 4.18.
    void officeProject() {
        // The area gives 600 / 60 = 10 tapping points and a summed flow of 10 × 0.2 = 2.0 l/s. The
        // expected probable flow fits 0.2 + 0.015 × 1.8 + 3.1 × √(0.2 × 0.015 × 1.8) = 0.4548,
        // shown as 0.455. Changing any of these inputs moves the figures that several tests
        // expect.
        Project &p = project();
        p.Qe_Totalyta = 600;
        HotWaterRecord &q = p.QVV;
        q.HotWaterBuildingType = 1;
        q.HotWaterDimMethod = -99;
        // Flags in this record use -1 for on and 0 for off: here the results are shown for the
        // whole building, while 0 shows them per square metre.
        q.HotWaterWholeBuilding = -1;
        q.YtaPerlagenh = 60;
        q.TempKallvatten = 5;
        q.TempVarmvatten = 50;
        q.HotWaterRaCp = 4.18f;
        // As the last OK stored them from the detail panel: parameter set 0.
        q.HotWaterGm = 0.2f;
        q.HotWaterQm = 0.2f;
        q.HotWaterFi = 0.015f;
        q.HotWaterA = 3.1f;
        // With 1 in an Auto field the row shows its worked value; a test that wants its own number
        // in a row sets the field to 0 first. HotWaterEntered is 1 here so that the change to -1
        // at OK can be seen.
        q.HotWaterEntered = q.LagenhAuto = q.NormflperAuto = q.NormflAuto = q.SannoflAuto = q.QtvvPowAuto =
            q.HotWaterEnergyAuto = 1;
        q.HotWaterFord = 50;
    }

    // Finds a control by its name and, for members of a control array, by index; -1 stands for a
    // control without one. A miss is recorded with name and index before the caller uses the
    // pointer, so the log tells which control a renamed form lost.
    template <class T> static T *in(plat::Form &form, const char *name, int index = -1) {
        T *c = form.find<T>(QString::fromUtf8(name), index);
        EXPECT_NE(c, nullptr) << name << " " << index;
        return c;
    }
    static QString label(plat::Form &f, const char *name, int index = -1) {
        return in<plat::Label>(f, name, index)->Caption();
    }
    // Replaces the whole text in one step instead of sending keys. It therefore also reaches boxes
    // on a closed panel, which some tests rely on to set a value without opening the panel first.
    static void type(plat::Form &f, const char *name, const char *text, int index = -1) {
        in<plat::TextBox>(f, name, index)->setText(QString::fromUtf8(text));
    }
    // Works for push buttons, option buttons and check boxes alike; on a check box it toggles the
    // state. Qt ignores click() on a disabled button, so the handler does not run then.
    static void click(plat::Form &f, const char *name, int index = -1) {
        in<QAbstractButton>(f, name, index)->click();
    }
    // Asks the program's own window slots, not those a test may have passed in its inputs. Any
    // name other than "simple" means the detailed dialog, so a misspelt name is not reported.
    static bool loaded(const char *which) {
        if (std::string(which) == "simple")
            return qel::hotWaterWindows().hotWater().isLoaded();
        return qel::hotWaterWindows().hotWaterIIForm().isLoaded();
    }

    // Declared first and therefore destroyed last: it outlives the other members while the form
    // globals point at it.
    QWidget mainWindow;
    ScopedProgramState scoped;
    qeltest::ScriptedPrompt prompt;
    qeltest::ManualClock clock;
    std::shared_ptr<RecordingHotWaterHost> host = std::make_shared<RecordingHotWaterHost>();
    // These references are bound while the members are built, in the order of declaration, so they
    // must stay below host.
    std::vector<std::string> &runs = host->runs;
    int &arrayCopies = host->arrayCopies, &scheduleCopies = host->scheduleCopies;
};

// ---- The simple dialog ------------------------------------------------------------------------------

TEST_F(HotWaterDialogs, SimpleDialogShowsTheWorkedPowerAndStoresItPerSquareMetre) {
    // The fixture's record must be filled before the dialog opens, because opening works out the
    // rows that the expectations below read.
    officeProject();
    HotWater &f = showHotWater(project(), projectHotWater(), programHotWaterInputs());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(label(f, "LagenhL"), "10");
    EXPECT_EQ(label(f, "NormflperL"), qeltest::qInMachineSign("0.200"));
    // The summed flow is the flow per tapping point times their number: 0.2 × 10 = 2.0 l/s.
    EXPECT_EQ(label(f, "NormflL"), qeltest::qInMachineSign("2.0"));
    EXPECT_EQ(label(f, "sannoflL"), qeltest::qInMachineSign("0.455"));
    // The power follows from the flow as shown: 0.455 × 4.18 × 45 = 85.5855, shown as 85.59 kW.
    // The unrounded 0.4548 would give about 85.55.
    EXPECT_EQ(label(f, "QtvvPowL"),
              qeltest::qInMachineSign("85.59")); // 0.455 l/s, not 0.4548, warmed by 45 K
    EXPECT_EQ(label(f, "sort", 2), "kW");
    // 5 kWh/m² × 600 m² = 3000 kWh, shown as 3.00 MWh for the whole building.
    EXPECT_EQ(label(f, "TvvenergiL"), qeltest::qInMachineSign("3.00")); // 5 kWh/m² for offices over 600 m²
    // For offices the parameter set is fixed at 0, so the list cannot be changed.
    EXPECT_FALSE(in<plat::ComboBox>(f, "DimMetod")->isEnabled());

    click(f, "ok");
    const HotWaterRecord &q = project().QVV;
    // The power is stored per square metre and comes from the rounded figure on the screen: 85.59
    // kW / 600 m² = 142.65 W/m². The unrounded 85.5855 kW would give 142.6425, which lies outside
    // the tolerance.
    EXPECT_NEAR(q.Eff(0), 85.59 / 600 * 1000, 1E-3);
    EXPECT_EQ(q.Eff(2), q.Eff(0));
    EXPECT_NEAR(q.Ene(0), 5, 1E-5);
    // The yearly energy is divided by hours, 10 of 24 for the day and 14 for the night, although
    // officeProject sets HotWaterFord to 50. The dwelling test further down keeps its 50 % until
    // told otherwise.
    EXPECT_NEAR(q.Ene(1), 5 * 10.0 / 24, 1E-5);
    EXPECT_NEAR(q.Ene(2), 5 * 14.0 / 24, 1E-5);
    EXPECT_EQ(q.HotWaterEntered, -1);
    EXPECT_EQ(q.HotWaterFloorArea, 600);
    EXPECT_FLOAT_EQ(q.Sannofl, 0.455f);
    EXPECT_EQ(q.Lagenh, 10);
    // OK replaces the -99 from the setup by the index of the set in force, 0 for offices.
    EXPECT_EQ(q.HotWaterDimMethod, 0);
    EXPECT_EQ(q.HotWaterBuildingType, 1);
    EXPECT_EQ(projectHotWater().HotWatertemp, 60);
    EXPECT_EQ(project().Pv_ChangeTime, kStampAtStart);
    EXPECT_EQ(projectGlobals().ResultsRefresh, 1);
    // One OK in this dialog starts the calculation twice, both times under the same name. The
    // detailed dialog starts it once.
    EXPECT_EQ(runs, (std::vector<std::string>{"Varmvatten", "Varmvatten"}));
    // The recording host also writes this 0 into the open project. That the dialog sets it by
    // itself is shown by SwitchFromTheDetailedDialogKeepsTheGivenModel, where the host leaves the
    // model alone.
    EXPECT_EQ(projectHotWater().Menu, 0);
    EXPECT_FALSE(loaded("simple"));
}

// Every caption of the dialog shows whole, in both languages.
TEST_F(HotWaterDialogs, SimpleDialogShowsItsWholeCaptionsInBothLanguages) {
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        // Fatal on failure, since without the language loaded the measured captions would belong
        // to another language.
        ASSERT_TRUE(qeltest::useShippedLanguage(file));
        officeProject();
        HotWater &f = showHotWater(project(), projectHotWater(), programHotWaterInputs());
        // Lets pending layout and show events run, so that the labels have their final sizes when
        // the captions are measured.
        QCoreApplication::processEvents();
        EXPECT_EQ(qeltest::captionsCut(f), std::vector<std::string>{}) << file;
        EXPECT_EQ(qeltest::textNumbersShown(f), std::vector<std::string>{}) << file;
        f.close();
        QCoreApplication::processEvents();
        // Objects given to deleteLater wait for an event loop, and no loop runs in a test;
        // processEvents alone does not deliver these events. Sending them here removes the old
        // dialog before the next language opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The typed power and energy are kept per square metre in the project and converted for display.
// With 1500 m², 10 W/m² shows as 15.00 kW and 30 kWh/m² as 45.00 MWh.
TEST_F(HotWaterDialogs, SimpleDialogTypedValuesFollowTheResultUnit) {
    officeProject();
    Project &p = project();
    p.Qe_Totalyta = 1500;
    p.QVV.HotWaterWholeBuilding = 0;
    // Auto off makes the dialog show the stored numbers instead of its worked ones, so the
    // expected figures depend on the area and nothing else.
    p.QVV.QtvvPowAuto = 0;
    p.QVV.HotWaterEnergyAuto = 0;
    p.QVV.Eff(0) = 10;
    p.QVV.Ene(0) = 30;
    HotWater &f = showHotWater(project(), projectHotWater(), programHotWaterInputs());
    EXPECT_EQ(in<plat::TextBox>(f, "QtvvPowT")->text(), qeltest::qInMachineSign("10.00"));
    in<plat::OptionButton>(f, "sorv", 1)->click();
    EXPECT_EQ(in<plat::TextBox>(f, "QtvvPowT")->text(), qeltest::qInMachineSign("15.00"));
    EXPECT_EQ(in<plat::TextBox>(f, "TvvenergiT")->text(), qeltest::qInMachineSign("45.00"));
    EXPECT_EQ(label(f, "sort", 2), "kW");
    // The option in force changes nothing.
    in<plat::OptionButton>(f, "sorv", 1)->click();
    EXPECT_EQ(in<plat::TextBox>(f, "QtvvPowT")->text(), qeltest::qInMachineSign("15.00"));
    in<plat::OptionButton>(f, "sorv", 0)->click();
    EXPECT_EQ(in<plat::TextBox>(f, "QtvvPowT")->text(), qeltest::qInMachineSign("10.00"));
    // OK is pressed with the whole building chosen, so the checks below prove that 15.00 kW is
    // turned back into 10 W/m² before it is stored.
    in<plat::OptionButton>(f, "sorv", 1)->click();

    click(f, "ok");
    EXPECT_NEAR(p.QVV.Eff(0), 10, 1E-5);
    EXPECT_NEAR(p.QVV.Ene(0), 30, 1E-5);
    // 30 kWh/m² × 10 / 24 = 12.5 by day and 30 × 14 / 24 = 17.5 by night; together they give the
    // yearly value again.
    EXPECT_NEAR(p.QVV.Ene(1), 12.5, 1E-5);
    EXPECT_NEAR(p.QVV.Ene(2), 17.5, 1E-5);
    EXPECT_EQ(p.QVV.HotWaterWholeBuilding, -1);
    EXPECT_EQ(p.QVV.QtvvPowAuto, 0);
}

TEST_F(HotWaterDialogs, SimpleDialogCancelKeepsEverything) {
    officeProject();
    // A copy of the whole project, so the comparison after Cancel also catches a change in a field
    // this test does not think of.
    const Project before = project();
    HotWater &f = showHotWater(project(), projectHotWater(), programHotWaterInputs());
    // Both edits would reach the project at OK: one is a typed box, the other changes the building
    // type and with it the parameter set.
    type(f, "HeatBalance", "40");
    in<plat::OptionButton>(f, "typval", 0)->click();
    click(f, "Cancel");
    EXPECT_FALSE(loaded("simple"));
    EXPECT_TRUE(project() == before);
    // Menu keeps its starting value because no run took place; a run through the recording host
    // would have set it to 0.
    EXPECT_EQ(projectHotWater().Menu, 1);
    EXPECT_TRUE(runs.empty());
}

// An area of zero leaves nothing to divide the building's power and energy by. OK must then tell
// the user, keep the dialog open and leave the project as it was, instead of storing infinities.
TEST_F(HotWaterDialogs, SimpleDialogWithoutFloorAreaSaysSoAndStoresNothing) {
    // The message is compared with its English text, so the language must be set before the dialog
    // produces it.
    ASSERT_TRUE(qeltest::useShippedLanguage("English.cod"));
    officeProject();
    project().Qe_Totalyta = 0;
    const Project before = project();
    HotWater &f = showHotWater(project(), projectHotWater(), programHotWaterInputs());
    // The answer is queued before the click, because the question is asked and answered inside
    // click().
    prompt.answer(MsgResult::OK);
    click(f, "ok");
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(
        prompt.asked()[0].text.rfind("The building's heated floor area is 0 m²: the whole building's", 0), 0u)
        << prompt.asked()[0].text;
    EXPECT_TRUE(loaded("simple"));
    EXPECT_TRUE(project() == before);
    EXPECT_TRUE(runs.empty());
    // A division by 0 m² would leave an infinity or a NaN in these fields.
    for (float v : {before.QVV.Eff(0), project().QVV.Eff(0), project().QVV.Ene(0)})
        EXPECT_TRUE(std::isfinite(v));
}

// Every box of the simple dialog, its detail panel and its wizard walked with letters, an empty box, -1,
// 1e30 and the bounds of its range: red exactly when it holds no number of its quantity, and OK stores
// nothing and runs nothing while one is.
TEST_F(HotWaterDialogs, SimpleDialogChecksEveryBoxAndOkWaitsForNumbers) {
    // The walk needs a project that OK would accept, so that a refusal can be put down to the one
    // box holding a bad value.
    officeProject();
    HotWaterRecord &q = project().QVV;
    // Every row typed: a row in Auto mirrors its worked value in its (hidden) box.
    q.LagenhAuto = q.NormflperAuto = q.NormflAuto = q.SannoflAuto = q.QtvvPowAuto = q.HotWaterEnergyAuto = 0;
    // The typed numbers agree with each other: 10 points at 0.2 l/s sum to 2 l/s.
    q.Lagenh = 10;
    q.Normflper = 0.2f;
    q.Normfl = 2;
    q.Sannofl = 0.4f;
    q.Eff(0) = 100;
    q.Ene(0) = 5;
    // The walk presses OK with many bad values and draws a message for the refusals; queueing an
    // answer for each by hand would tie the test to the number of boxes.
    prompt.okBoxesAnswerThemselves();
    // Taken after the rows are set and before the dialog opens, so the comparison covers what the
    // dialog does and not the setup.
    const Project before = project();
    HotWater &f = showHotWater(project(), projectHotWater(), programHotWaterInputs());
    QCoreApplication::processEvents();
    for (const std::string &line : qeltest::undeclaredBoxes(f))
        ADD_FAILURE() << line;
    for (const std::string &line : qeltest::wrongMarks(f))
        ADD_FAILURE() << line;
    // The helper calls the lambda to learn whether anything was kept or run while a box is bad. It
    // compares the live project with the copy, so both must outlive the walk.
    for (const std::string &line :
         qeltest::okRefusesBadBoxes(f, "ok", [&] { return project() == before && runs.empty(); }))
        ADD_FAILURE() << line;
    EXPECT_TRUE(loaded("simple"));
    // Shows that refusals really reached the user; without it a walk that found no box to test
    // would pass too.
    EXPECT_FALSE(prompt.asked().empty());
}

// Each box that stores a field of the project's hot water takes no value the run refuses for that field.
TEST_F(HotWaterDialogs, SimpleDialogBoxesTakeOnlyWhatTheRunTakesForTheirFields) {
    officeProject();
    HotWater &f = showHotWater(project(), projectHotWater(), programHotWaterInputs());
    QCoreApplication::processEvents();
    // Each pair ties a box to the path of the field it fills; "_0" in a box name is the index in
    // its control array. A box missing from this table is not checked here, so a new input
    // belonging to a stored field needs a row.
    const std::vector<qeltest::BoxField> boxes = {
        {"LagenhT", "QVV.Lagenh"},           {"NormflperT", "QVV.Normflper"},
        {"NormflT", "QVV.Normfl"},           {"sannoflT", "QVV.Sannofl"},
        {"Utnytj_0", "QVV.Utnytj"},          {"ford_0", "QVV.HotWaterFord"},
        {"HeatBalance", "HeatBalance"},      {"TempKallvatten", "QVV.TempKallvatten"},
        {"TempVarmvatten", "QVV.TempVarmvatten"}, {"YtaPerlagenh", "QVV.YtaPerlagenh"},
        {"gm", "QVV.HotWaterGm"},            {"Qm", "QVV.HotWaterQm"},
        {"Fi", "QVV.HotWaterFi"},            {"a", "QVV.HotWaterA"},
        {"racp", "QVV.HotWaterRaCp"},
    };
    EXPECT_EQ(qeltest::boxesBeyondTheirFields(f, boxes), std::vector<std::string>{});
}

// Letters in the cold-water temperature used to be stored as 0 °C; the detail panel now stays until it
// holds a number, and the wizard's water use keeps its last number while its box is red.
TEST_F(HotWaterDialogs, SimpleDialogPanelsKeepTheirLettersToThemselves) {
    officeProject();
    prompt.okBoxesAnswerThemselves();
    HotWater &f = showHotWater(project(), projectHotWater(), programHotWaterInputs());
    // Command1 opens the detail panel and ok_p closes it, the latter only if its boxes hold
    // numbers.
    click(f, "Command1");
    type(f, "TempKallvatten", "abc");
    click(f, "ok_p");
    EXPECT_TRUE(in<plat::PictureBox>(f, "Detalj")->isVisible());
    // Must be fatal: calling back() on an empty list of messages is undefined.
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_NE(prompt.asked().back().text.find("(abc)  [0, 100] °C"), std::string::npos)
        << prompt.asked().back().text;
    // A good number releases the panel, which proves that the refusal came from the letters and
    // not from a panel that is stuck.
    type(f, "TempKallvatten", "8");
    click(f, "ok_p");
    EXPECT_FALSE(in<plat::PictureBox>(f, "Detalj")->isVisible());

    click(f, "Wizard");
    // The good number comes first, so there is a last accepted value to keep when the letters
    // follow.
    type(f, "HelpTT", "120", 1);
    type(f, "HelpTT", "abc", 1);
    click(f, "EHelpOk");
    EXPECT_TRUE(in<plat::PictureBox>(f, "WizardVV")->isVisible());
    // Cancelling the wizard leaves the dialog free to accept. The water use of 120 is then stored,
    // because it was taken when it was typed.
    click(f, "EHelpCancel");
    click(f, "ok");
    EXPECT_EQ(project().QVV.TempKallvatten, 8.0f);
    // Compared after floor(), since the stored value carries more than the water use: the wizard
    // test further down finds 100.45 for a use of 100.
    EXPECT_EQ(std::floor(project().QVV.HotWaterHelpValue), 120.0f);
}

// Wherever the detail panel "Detaljerad indata" has none of its own controls it shows its own ground: no
// caption of the dialog beneath shows through.
TEST_F(HotWaterDialogs, TheDetailPanelPaintsItsOwnGround) {
    officeProject();
    HotWater &f = showHotWater(project(), projectHotWater(), programHotWaterInputs());
    // A fixed size keeps the panel and the captions beneath it in the same relation on each run.
    f.resize(900, 700);
    click(f, "Command1");
    auto *panel = in<plat::PictureBox>(f, "Detalj");
    ASSERT_TRUE(panel->isVisible());
    // The whole form is painted into an image, because visibility flags cannot tell what lies on
    // top: a label under the panel still counts as visible in Qt.
    const QImage shown = f.grab().toImage();
    const QColor ground = panel->palette().color(QPalette::Window);
    int checked = 0;
    for (QLabel *label : f.findChildren<QLabel *>()) {
        // Hidden labels and empty ones paint no text that could show through, and the panel's own
        // labels are meant to be seen.
        if (!label->isVisible() || panel->isAncestorOf(label) || label->text().trimmed().isEmpty())
            continue;
        // Labels and panel may have different parents, so their rectangles are moved into the
        // form's coordinates before they are compared.
        const QRect r(label->mapTo(&f, QPoint(0, 0)), label->size());
        // A caption partly outside the panel is rightly visible there, so only those wholly within
        // it are tested.
        if (!QRect(panel->mapTo(&f, QPoint(0, 0)), panel->size()).contains(r))
            continue;
        // Where a control of the panel overlaps the caption, pixels differ from the ground for a
        // good reason; such a caption is left out.
        bool covered = false;
        for (QWidget *own : panel->findChildren<QWidget *>())
            covered = covered ||
                      (own->isVisible() && QRect(own->mapTo(&f, QPoint(0, 0)), own->size()).intersects(r));
        if (covered)
            continue;
        SCOPED_TRACE(label->objectName().toStdString());
        int other = 0;
        // The loops run to and including bottom() and right(), because QRect gives the last pixel
        // inside the rectangle, not the one after it.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                other += shown.pixelColor(x, y) != ground;
        EXPECT_EQ(other, 0) << "the dialog's caption shows through";
        ++checked;
    }
    // Without a caption beneath the panel the loop would check nothing and the test would pass for
    // no reason.
    EXPECT_GT(checked, 0) << "a caption of the dialog lies beneath the panel";
    f.close();
}

TEST_F(HotWaterDialogs, SimpleDialogBuildingTypeAndParameterSets) {
    officeProject();
    project().QVV.HotWaterBuildingType = 0;
    // Older projects hold the set as a negative number; -3 must select entry 3 of the list.
    project().QVV.HotWaterDimMethod = -3; // an older project's set 3
    HotWater &f = showHotWater(project(), projectHotWater(), programHotWaterInputs());
    auto *sets = in<plat::ComboBox>(f, "DimMetod");
    EXPECT_EQ(sets->currentIndex(), 3);
    EXPECT_TRUE(sets->isEnabled());
    EXPECT_EQ(in<plat::TextBox>(f, "gm")->text(), qeltest::qInMachineSign("0.07"));
    // Sets with given values lock their boxes, so a number cannot be typed that contradicts the
    // chosen set.
    EXPECT_FALSE(in<plat::TextBox>(f, "gm")->isEnabled());

    // Offices take set 0 and lock the list. Going back to dwellings must bring set 3 again, so the
    // dialog has to remember the dwelling's choice while the office's is shown.
    in<plat::OptionButton>(f, "typval", 1)->click();
    EXPECT_EQ(sets->currentIndex(), 0);
    EXPECT_FALSE(sets->isEnabled());
    in<plat::OptionButton>(f, "typval", 0)->click();
    EXPECT_EQ(sets->currentIndex(), 3);

    // Set 0 belongs to offices: a dwelling is told and given set 1.
    prompt.answer(MsgResult::OK);
    // The choice is corrected inside this call: the message is shown, answered by the queued OK,
    // and the list moves to 1 before the call returns. The count below proves that this correction
    // does not ask a second time.
    sets->setCurrentIndex(0);
    EXPECT_EQ(sets->currentIndex(), 1);
    EXPECT_EQ(prompt.asked().size(), 1u);
    // Set 5: the user's own values.
    project().QVV.HotWaterGm = 0.33f;
    sets->setCurrentIndex(5);
    EXPECT_EQ(in<plat::TextBox>(f, "gm")->text(), qeltest::qInMachineSign("0.33"));
    EXPECT_TRUE(in<plat::TextBox>(f, "gm")->isEnabled());
}

TEST_F(HotWaterDialogs, SimpleDialogFlatsRoundHalvesToEven) {
    officeProject();
    project().Qe_Totalyta = 100;
    project().QVV.YtaPerlagenh = 40;
    project().QVV.HotWaterBuildingType = 0;
    project().QVV.HotWaterDimMethod = 1;
    HotWater &f = showHotWater(project(), projectHotWater(), programHotWaterInputs());
    // 100 m² / 40 m² = 2.5 becomes 2; rounding halves up would show 3.
    EXPECT_EQ(label(f, "LagenhL"), "2"); // 2.5
    type(f, "YtaPerlagenh", "80");
    // The area is read from the project at each pass, so a change made behind the open dialog
    // counts at the next ok_p: 1000 / 80 = 12.5 becomes 12, not 13.
    project().Qe_Totalyta = 1000;
    click(f, "ok_p");
    EXPECT_EQ(label(f, "LagenhL"), "12"); // 12.5
    // No area per flat: the pass stops at the flats and leaves the rows below as they were.
    const QString flow = label(f, "sannoflL");
    // With 0 m² per flat there is no number of flats to divide out, so the flow shown before must
    // still stand.
    type(f, "YtaPerlagenh", "0");
    click(f, "ok_p");
    EXPECT_EQ(label(f, "sannoflL"), flow);
}

TEST_F(HotWaterDialogs, SimpleDialogEnergyWizardAndDaySplit) {
    officeProject();
    Project &p = project();
    p.Qe_Totalyta = 2000;
    p.QVV.HotWaterBuildingType = 0;
    p.QVV.HotWaterDimMethod = 1;
    // Typed flats keep the wizard's first row at 20; in Auto the row would follow the floor area.
    p.QVV.LagenhAuto = 0;
    p.QVV.Lagenh = 20;
    HotWater &f = showHotWater(project(), projectHotWater(), programHotWaterInputs());
    click(f, "Wizard");
    auto row = [&f](int i) { return in<plat::TextBox>(f, "HelpTT", i)->text(); };
    // The rows form a chain: 20 flats × 100 = 2000, 45 % of that is 900, and 900 m³ × 4.18 × 45 K
    // / 3600 gives 47.0 MWh. Over 2000 m² that is 23.5 kWh/m².
    EXPECT_EQ(row(0), "20");
    EXPECT_EQ(row(1), "100");
    EXPECT_EQ(row(3), qeltest::qInMachineSign("45.0"));
    EXPECT_EQ(row(2), qeltest::qInMachineSign("2000.0"));
    EXPECT_EQ(row(4), qeltest::qInMachineSign("900.0"));
    EXPECT_EQ(row(5), qeltest::qInMachineSign("47.0"));
    EXPECT_EQ(row(6), qeltest::qInMachineSign("23.5"));
    type(f, "HelpTT", "99.5", 1);
    // The water use per flat is kept as a whole number: 99.5 becomes 100.
    EXPECT_EQ(f.wizard().waterUsePerFlat, 100);
    type(f, "HelpTT", "100", 1);
    click(f, "EHelpOk");
    // Taking over the wizard's result turns Auto off, since the 47.00 is now the user's own figure
    // and must not be replaced by the worked one.
    EXPECT_EQ(in<plat::CheckBox>(f, "Tvvenergic")->Value(), 0);
    EXPECT_EQ(in<plat::TextBox>(f, "TvvenergiT")->text(), qeltest::qInMachineSign("47.00"));
    EXPECT_EQ(label(f, "DayNeed"),
              QString::fromUtf8("Ackumulatorbehov vid dygnsackumulering 2470 liter")); // 47 MWh a year, 45 K

    // Day split: 50 % by day, then the even split.
    EXPECT_EQ(in<plat::TextBox>(f, "ford", 1)->text(), qeltest::qInMachineSign("50.00"));
    EXPECT_EQ(in<plat::CheckBox>(f, "Same")->Value(), 0);
    EXPECT_EQ(label(f, "Energi", 1), qeltest::qInMachineSign("23.50"));
    // The even split follows the hours: 10 / 24 = 41.67 % by day and 14 / 24 = 58.33 % by night.
    click(f, "Same");
    EXPECT_EQ(in<plat::TextBox>(f, "ford", 0)->text(), qeltest::qInMachineSign("41.67"));
    EXPECT_EQ(in<plat::TextBox>(f, "ford", 1)->text(), qeltest::qInMachineSign("58.33"));
    EXPECT_EQ(in<plat::CheckBox>(f, "Same")->Value(), 1);

    click(f, "ok");
    EXPECT_NEAR(p.QVV.Ene(0), 23.5, 1E-5);
    // One number carries two: the whole part is the water use of 100 and the fraction goes with
    // the 45 in row 3.
    EXPECT_FLOAT_EQ(p.QVV.HotWaterHelpValue, 100.45f);
    // The share is stored as shown, with two decimals, not as the exact 10 / 24.
    EXPECT_FLOAT_EQ(p.QVV.HotWaterFord, 41.67f);
}

// The storage need and the day and night energies follow the yearly energy only while its box takes the
// text: a refused or half-typed text leaves what the last taken one gave, the next taken one moves them.
TEST_F(HotWaterDialogs, SimpleDialogFiguresFollowOnlyTheEnergyItsBoxTakes) {
    officeProject();
    Project &p = project();
    p.Qe_Totalyta = 2000;
    p.QVV.HotWaterBuildingType = 0;
    p.QVV.HotWaterDimMethod = 1;
    p.QVV.LagenhAuto = 0;
    p.QVV.Lagenh = 20;
    HotWater &f = showHotWater(project(), projectHotWater(), programHotWaterInputs());
    click(f, "Wizard");
    click(f, "EHelpOk"); // 47 MWh a year for the whole building, half of it by day
    // The first cases below expect the figures of 47 MWh to remain, so a wrong start makes them
    // meaningless and ends the test here.
    ASSERT_EQ(in<plat::TextBox>(f, "TvvenergiT")->text(), qeltest::qInMachineSign("47.00"));
    ASSERT_EQ(in<plat::TextBox>(f, "ford", 1)->text(), qeltest::qInMachineSign("50.00"));
    const auto need = [](int litres) {
        return QString::fromUtf8("Ackumulatorbehov vid dygnsackumulering %1 liter").arg(litres);
    };
    // Litres a day at 45 K between cold and hot water and 4.18 kJ/(l·K), rounded to tens and one ten up:
    // 36.5 MWh: 100 kWh = 360 000 kJ a day, 1914 l → 1920; 47 MWh: 2464 l → 2470.
    struct Case {
        const char *text;
        int litres;         // the need then shown
        const char *energy; // and the share by night
    };
    // The order matters, as a refused text keeps what the row before it left. The first three are
    // refused and hold the figures of 47; "4e" is a half-typed number and holds those of 36.5.
    // "1e39" is a number but exceeds what a float can hold.
    const Case cases[] = {
        {"abc", 2470, "23.50"},  {"1e39", 2470, "23.50"}, {"-5", 2470, "23.50"},
        {"36.5", 1920, "18.25"}, {"4e", 1920, "18.25"},   {"47", 2470, "23.50"},
    };
    for (const Case &c : cases) {
        // Typed as the user types, with the machine's decimal sign.
        type(f, "TvvenergiT", qeltest::inMachineSign(c.text).c_str());
        EXPECT_EQ(label(f, "DayNeed"), need(c.litres)) << c.text;
        EXPECT_EQ(label(f, "Energi", 1), qeltest::qInMachineSign(c.energy)) << c.text;
    }
}

TEST_F(HotWaterDialogs, SimpleDialogHelpTextsGoToTheInformationBox) {
    officeProject();
    // The shipped texts are replaced by short known ones, so the test checks which numbers a
    // button gathers and in which order, not their wording.
    for (int n = 3500; n <= 3507; ++n)
        popt().Language().setStrings(n, "help " + std::to_string(n));
    popt().Language().setStrings(3505, ""); // an empty text still keeps its line
    HotWater &f = showHotWater(project(), projectHotWater(), programHotWaterInputs());
    auto text = [](int n) { return popt().Language().Strings(n); };
    // For button 1 the empty text 3505 leaves two line breaks in a row, so leaving out empty texts
    // would fail here.
    const struct {
        int button;
        std::string expected;
    } cases[] = {{0, text(3500) + "\n" + text(3501) + "\n" + text(3502) + "\n" + text(3503)},
                 {1, text(3504) + "\n" + text(3505) + "\n" + text(3506)},
                 {2, text(3507)}};
    for (const auto &c : cases) {
        click(f, "hlp", c.button);
        // The box is modal, yet the click returns with it on the screen, so the test can read and
        // close it in the same thread.
        nci_box *box = qel::hotWaterWindows().nciBox().form();
        ASSERT_NE(box, nullptr) << c.button;
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->isModal());
        EXPECT_EQ(box->Ifotxt->Caption().toStdString(), c.expected) << c.button;
        click(*box, "Cancel");
        EXPECT_FALSE(qel::hotWaterWindows().nciBox().isLoaded()) << c.button;
    }
    // Help goes to its own window; a message through the prompt would block the dialog with a
    // question instead.
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_TRUE(loaded("simple"));
}

// Closing the information box puts the main window's pointer back as the dialog's opener says.
TEST_F(HotWaterDialogs, TheHelpBoxPutsThePointerBackAsTheOpenerSays) {
    HotWaterDialogInputs in = programHotWaterInputs();
    int resets = 0;
    // Counts the calls in place of the program's pointer reset, which shows that the box uses the
    // function from the inputs.
    in.normalPointer = [&] { ++resets; };
    HotWater &f = showHotWater(project(), projectHotWater(), std::move(in));
    click(f, "hlp", 0);
    nci_box *box = qel::hotWaterWindows().nciBox().form();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(resets, 0) << "not while the box is shown";
    click(*box, "Cancel");
    EXPECT_EQ(resets, 1);
}

// ---- The detailed dialog ----------------------------------------------------------------------------

TEST_F(HotWaterDialogs, DetailedDialogOpensOnACopyWithStandardValues) {
    project().Qe_Totalyta = 1000;
    // The copy is compared before and after Cancel: the standard values filled in at opening must
    // appear in the working copy and not in the project.
    const HotWater_Class before = projectHotWater();
    HotWater_II_Form *f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Ready());
    // A reference into the form's working copy, usable until the dialog closes.
    HotWater_Class &copy = f->MyHotWater_II();
    // Detailed inputs off: the standard values, without a question.
    EXPECT_EQ(copy.ColdWaterTempSummer, 8);
    EXPECT_EQ(copy.ColdWaterTempWinter, 8);
    EXPECT_EQ(copy.Ackumlatorberäkning, 1);
    EXPECT_EQ(copy.MaxFlowAuto, 1);
    EXPECT_TRUE(prompt.asked().empty());
    // isHidden() tells whether the control itself was hidden. isVisible() would also be false for
    // a control that is merely on another tab, so the tests of this dialog ask isHidden()
    // throughout.
    EXPECT_FALSE(in<plat::TextBox>(*f, "HeatBalance", 0)->isHidden() == false);
    EXPECT_EQ(in<plat::TabControl>(*f, "Flikar")->Tab(), 0);
    EXPECT_TRUE(projectHotWater() == before);
    EXPECT_FALSE(label(*f, "DescriptionOfConsume").isEmpty());

    // Each edit lands in the working copy as it is typed; OK then hands the copy over and Cancel
    // drops it.
    type(*f, "Consume", "200");
    EXPECT_EQ(copy.Consume, 200);
    click(*f, "Cancel");
    EXPECT_TRUE(projectHotWater() == before);
    EXPECT_TRUE(runs.empty());
}

// Every box of the detailed dialog, its year-part panel and its help panel walked with letters, an empty
// box, -1, 1e30 and the bounds of its range: red exactly when it holds no number of its quantity, and OK
// hands nothing back and runs nothing while one is.
TEST_F(HotWaterDialogs, DetailedDialogChecksEveryBoxAndOkWaitsForNumbers) {
    // The floor area is set so that values per square metre can be worked out and a refusal comes
    // from a box alone.
    project().Qe_Totalyta = 1000;
    prompt.okBoxesAnswerThemselves();
    const HotWater_Class before = projectHotWater();
    HotWater_II_Form *f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    // Shares of their own: an even share mirrors its worked value in its (hidden) box.
    for (int k = 0; k < 3; ++k)
        in<plat::CheckBox>(*f, "DistributionOverTimeAuto", k)->setValue(0);
    QCoreApplication::processEvents();
    for (const std::string &line : qeltest::undeclaredBoxes(*f))
        ADD_FAILURE() << line;
    for (const std::string &line : qeltest::wrongMarks(*f))
        ADD_FAILURE() << line;
    // The project's model is compared here and not the working copy, because the copy may change
    // while boxes are being typed in.
    for (const std::string &line :
         qeltest::okRefusesBadBoxes(*f, "ok", [&] { return projectHotWater() == before && runs.empty(); }))
        ADD_FAILURE() << line;
    EXPECT_TRUE(loaded("detailed"));
}

// Both dialogs tell a refusal with the prompt and texts their opener gave them, not with the program's.
TEST_F(HotWaterDialogs, ARefusalIsToldByThePromptTheDialogWasGiven) {
    struct Case {
        const char *dialog, *panel, *box, *ok; // panel: the button that shows the box, if one must
    };
    // One box from each dialog is enough, as the question is which prompt gets the message. The
    // simple dialog's box sits on the detail panel, so that panel is opened first and its own ok_p
    // refuses.
    for (const Case c : {Case{"simple", "Command1", "TempKallvatten", "ok_p"},
                         Case{"detailed", nullptr, "HotWatertemp", "ok"}}) {
        SCOPED_TRACE(c.dialog);
        project().Qe_Totalyta = 1000;
        const HotWater_Class before = projectHotWater();
        const Project projectBefore = project();
        qeltest::GivenMessages own;
        HotWaterDialogInputs inputs = programHotWaterInputs();
        // The opener's messages replace the program's in the inputs alone, so the two sources can
        // be told apart.
        inputs.services = own.services;
        qeltest::ScriptedPrompt programPrompt; // asking it fails the test
        scoped->prompt = &programPrompt;
        // The two dialogs are different types with no common pointer type the conditional could
        // choose, hence the cast of one side to the base.
        plat::Form *f = std::string(c.dialog) == "simple"
                            ? static_cast<plat::Form *>(&showHotWater(project(), projectHotWater(), inputs))
                            : showHotWater_II(project(), projectHotWater(), inputs);
        ASSERT_NE(f, nullptr);
        if (c.panel)
            click(*f, c.panel);
        type(*f, c.box, "abc");
        click(*f, c.ok);
        // Put back before the block ends, because programPrompt goes out of scope with it and the
        // program state would keep its address.
        scoped->prompt = &prompt;
        EXPECT_TRUE(loaded(c.dialog));
        const std::string told = own.refusal();
        EXPECT_NE(told.find("(abc)"), std::string::npos) << told;
        EXPECT_TRUE(projectHotWater() == before);
        EXPECT_TRUE(project() == projectBefore);
        EXPECT_TRUE(runs.empty());
        f->Unload(); // before the messages it was given go
    }
}

// Both dialogs open in the slots their inputs name and become current beside the main window named there,
// not the program's.
TEST_F(HotWaterDialogs, TheDialogsOpenInTheWindowsTheirInputsName) {
    project().Qe_Totalyta = 1000;
    prompt.okBoxesAnswerThemselves();
    QWidget ownMain;
    ownMain.resize(900, 700);
    FormGlobals forms;
    forms.Grunden = &ownMain;
    formGlobals().Grunden = nullptr; // centring on the program's main window would throw
    KeptObjects kept;
    // Declared after kept, which it is built on, and therefore destroyed before it.
    HotWaterWindowsState windows{kept};
    const HotWaterDialogInputs in = programHotWaterInputs();
    // Takes over everything from the program's inputs except the window slots and the form
    // globals, so a dialog that reached for the program's would be noticed. Designated
    // initialisers must follow the order in which the members are declared.
    const HotWaterDialogInputs given{.language = in.language,
                                     .yearText = in.yearText,
                                     .services = in.services,
                                     .markResultsStale = in.markResultsStale,
                                     .runCalculation = in.runCalculation,
                                     .host = in.host,
                                     .climate = in.climate,
                                     .surroundings = in.surroundings,
                                     .normalPointer = in.normalPointer,
                                     .stamp = in.stamp,
                                     .windows = windows,
                                     .forms = forms};
    HotWater &simple = showHotWater(project(), projectHotWater(), given);
    EXPECT_EQ(windows.hotWater().form(), &simple);
    EXPECT_EQ(forms.CurrentForm, &simple);
    EXPECT_FALSE(loaded("simple")) << "the program's slot stays empty";
    EXPECT_EQ(formGlobals().CurrentForm, nullptr);
    // Unloaded here, since the slots and the main window it belongs to are locals of this test.
    simple.Unload();
    HotWater_II_Form *detailed = showHotWater_II(project(), projectHotWater(), given);
    ASSERT_NE(detailed, nullptr);
    EXPECT_EQ(windows.hotWaterIIForm().form(), detailed);
    EXPECT_EQ(forms.CurrentForm, detailed);
    EXPECT_FALSE(loaded("detailed"));
    detailed->Unload();
    // The fixture's main window is put back, as it stood when the constructor finished.
    formGlobals().Grunden = &mainWindow;
}

// Letters in the hot-water temperature used to reach the model as 0 °C.
TEST_F(HotWaterDialogs, DetailedDialogRefusesLettersInTheHotWaterTemperature) {
    project().Qe_Totalyta = 1000;
    prompt.okBoxesAnswerThemselves();
    HotWater_II_Form *f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    const float before = projectHotWater().HotWatertemp;
    type(*f, "HotWatertemp", "abc");
    click(*f, "ok");
    EXPECT_TRUE(loaded("detailed"));
    EXPECT_EQ(projectHotWater().HotWatertemp, before);
    EXPECT_TRUE(runs.empty());
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_NE(prompt.asked().back().text.find("(abc)  [0, 100] °C"), std::string::npos)
        << prompt.asked().back().text;
    // The same open dialog then accepts 55, so a refusal leaves it usable and a correction is
    // enough.
    type(*f, "HotWatertemp", "55");
    click(*f, "ok");
    EXPECT_FALSE(loaded("detailed"));
    EXPECT_EQ(projectHotWater().HotWatertemp, 55.0f);
}

TEST_F(HotWaterDialogs, DetailedDialogAcceptHandsTheCopyBackAndRuns) {
    project().Qe_Totalyta = 1000;
    HotWater_II_Form *f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    // A comma is taken as the decimal sign here: "250,5" must arrive as 250.5 and not as 250 or
    // 2505.
    type(*f, "Consume", "250,5");
    in<plat::ComboBox>(*f, "ConsumeSort")->setCurrentIndex(2);
    type(*f, "HotWatertemp", "55");
    // The chosen tab travels in the model as MenuTab, so it is handed back like any other input.
    in<plat::TabControl>(*f, "Flikar")->setTab(3);
    click(*f, "ok");
    HotWater_Class &m = projectHotWater();
    EXPECT_FLOAT_EQ(m.Consume, 250.5f);
    EXPECT_EQ(m.ConsumeSort, 2);
    EXPECT_EQ(m.HotWatertemp, 55);
    EXPECT_EQ(m.MenuTab, 3);
    // The standard value filled in at opening goes back with the copy although the user never
    // touched it.
    EXPECT_EQ(m.ColdWaterTempSummer, 8);
    EXPECT_EQ(project().Pv_ChangeTime, kStampAtStart);
    EXPECT_EQ(runs, std::vector<std::string>{"Varmvatten II"});
    EXPECT_EQ(m.Menu, 0); // the run hands the hot water to the simple model
    EXPECT_FALSE(loaded("detailed"));
    // The working copy went back; the next opening makes a fresh one.
    EXPECT_EQ(qel::hotWaterWindows().hotWaterIIForm().state.MyHotWater_II, nullptr);
}

// Turning the detailed inputs off throws the user's values away, so the dialog asks first. The
// test starts from values unlike the standard ones, 12 °C and calculation 3, to show which of them
// survive each answer.
TEST_F(HotWaterDialogs, DetailedInputsSwitchAsksBeforeTheStandardValues) {
    project().Qe_Totalyta = 1000;
    projectHotWater().DetaledInputs = 1;
    projectHotWater().ColdWaterTempSummer = 12;
    projectHotWater().Ackumlatorberäkning = 3;
    HotWater_II_Form *f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    HotWater_Class &copy = f->MyHotWater_II();
    EXPECT_TRUE(in<plat::TextBox>(*f, "HeatBalance", 0)->isHidden() == false);
    EXPECT_FALSE(in<plat::TextBox>(*f, "HeatBalance", 2)->isHidden() == false);
    EXPECT_EQ(copy.ColdWaterTempSummer, 12);
    type(*f, "HeatBalance", "3", 0);
    EXPECT_EQ(copy.HeatBalance_i, 3);

    // No: everything stays.
    prompt.answer(MsgResult::No);
    click(*f, "DetaledInputs");
    EXPECT_EQ(in<plat::CheckBox>(*f, "DetaledInputs")->Value(), 1);
    EXPECT_EQ(copy.DetaledInputs, 1);
    EXPECT_EQ(copy.HeatBalance_i, 3);
    EXPECT_EQ(prompt.asked().back().title, "Vill du fortsätta?");

    // Yes: the standard values.
    prompt.answer(MsgResult::Yes);
    // The box went back to 1 after No, so this click switches it off again and asks anew.
    click(*f, "DetaledInputs");
    EXPECT_EQ(copy.DetaledInputs, 0);
    EXPECT_EQ(copy.ColdWaterTempSummer, 8);
    EXPECT_EQ(copy.HeatBalance_i, 0);
    EXPECT_EQ(copy.Ackumlatorberäkning, 1);
    EXPECT_EQ(copy.VolumeAuto, 1);
    EXPECT_FALSE(in<plat::TextBox>(*f, "HeatBalance", 0)->isHidden() == false);
    EXPECT_EQ(foreColorOf(*in<plat::TextBox>(*f, "MaxFlow")), kBlack);
    EXPECT_EQ(backColorOf(*in<plat::CheckBox>(*f, "DetaledInputs")), rgbColor(255, 255, 192));
}

TEST_F(HotWaterDialogs, OpeningAndAcceptingKeepsTheDetailedInputs) {
    project().Qe_Totalyta = 1000;
    // Fills the model with numbers that have more digits than a box is likely to show, such as
    // 61.234. If OK read untouched boxes back, those digits would be lost.
    HotWater_Class &m = projectHotWater();
    m.DetaledInputs = 1;
    m.ColdWaterTempSummer = 9.3f;
    m.ColdWaterTempWinter = 4.7f;
    m.HotWatertemp = 57.7f;
    m.Consume = 12345.6f;
    m.ConsumeSort = 2;
    m.PartNightTimeAuto = 0;
    m.PartNightTime = 61.234f;
    m.PartSummerTimeAuto = 0;
    m.PartSummerTime = 45.5f;
    m.UA = 3.3f;
    m.UA_Int = 1;
    m.HeatBalance_i = 1.7f;
    m.HeatBalance_o = 0.9f;
    m.HeatBalance_inc = 1;
    m.MaxFlowAuto = 0;
    m.MaxFlow = 12.3456f;
    m.DurationOfMaxflow = 7;
    m.DimEffektAuto = 0;
    m.DimEffekt = 42.5f;
    m.Ackumlatorberäkning = kPowerFromStore; // with the power typed, nothing the model writes back
    m.VVC_Exist = 1;
    m.VVC_Power = 80;
    // Taken before the dialog opens; the few differences that are allowed are then written into it
    // one by one.
    HotWater_Class expected = m;
    HotWater_II_Form *f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(prompt.asked().empty());
    click(*f, "ok");
    // What changes: the circulation (off), the tab, the model in force, the flow to the digits shown.
    expected.VVC_Exist = 0;
    expected.VVC_Power = 0;
    expected.Menu = 0; // the run's hand-over
    expected.MaxFlow = 12.3f;
    // These shares are copied from the result itself, which takes them out of the comparison.
    expected.SommerTempAndel = m.SommerTempAndel;
    expected.WinterTempAndel = m.WinterTempAndel;
    expected.BetweenTempAndel = m.BetweenTempAndel;
    expected.SommerPart = m.SommerPart;
    expected.WinterPart = m.WinterPart;
    expected.SommerPartInv = m.SommerPartInv;
    expected.WinterPartInv = m.WinterPartInv;
    // Compares the whole model, so a field newly added to it is covered as soon as its equality
    // includes it.
    EXPECT_TRUE(m == expected);
    EXPECT_EQ(m.ColdWaterTempWinter, 4.7f);
    EXPECT_EQ(m.PartNightTime, 61.234f);
    EXPECT_EQ(m.Consume, 12345.6f);
    EXPECT_EQ(m.UA, 3.3f);
    EXPECT_EQ(m.DimEffekt, 42.5f);
    EXPECT_EQ(m.DurationOfMaxflow, 7);
}

TEST_F(HotWaterDialogs, UnknownCommandIsReportedForEachShownControl) {
    project().Qe_Totalyta = 1000;
    HotWater_II_Form *f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    prompt.okBoxesAnswerThemselves();
    f->DoCommandWhithList("Blink");
    // 27 controls are on the list and 4 of them are hidden with the detailed inputs off, which
    // leaves 23 messages. Adding a control to the list, or showing another one, changes this
    // number.
    EXPECT_EQ(prompt.asked().size(), 27u - 4u);
    EXPECT_EQ(prompt.asked().front().text, "Cant recognize command Blink");
    EXPECT_EQ(backColorOf(*in<QWidget>(*f, "Tab_First")), rgbColor(255, 255, 192));
    EXPECT_TRUE(in<QWidget>(*f, "HeatBalance", 2)->isHidden());
}

TEST_F(HotWaterDialogs, DetailedDialogWeekdayHolidaySplitAtAccept) {
    project().Qe_Totalyta = 1000;
    HotWater_II_Form *f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    in<plat::CheckBox>(*f, "DistributionOverTimeAuto", 2)->click(); // holidays not an equal draw
    // The holidays get the rest of 100: with 40 typed in box 1, caption 2 shows 60.
    type(*f, "DistributionOverTime", "40", 1);
    EXPECT_EQ(f->MyHotWater_II().PartWeekendTime, 40);
    EXPECT_EQ(label(*f, "DistributionOverTimeCaption", 2), "60");
    click(*f, "ok");
    EXPECT_EQ(projectHotWater().PartWeekendTime, 40);
    EXPECT_EQ(project().HotWaterWeekdayHolidaySplit, 1);
    EXPECT_EQ(project().WeekdayHolidaySplit, -1);
    // The copies are asked for once, because the accepted split differs from an equal draw.
    EXPECT_EQ(arrayCopies, 1);
    EXPECT_EQ(scheduleCopies, 1);

    // An equal draw again: the split goes off, nothing is copied.
    f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    // The check box opens as it was stored, off, so this click turns the equal draw on again.
    in<plat::CheckBox>(*f, "DistributionOverTimeAuto", 2)->click();
    click(*f, "ok");
    EXPECT_EQ(projectHotWater().PartWeekendTimeAuto, 1);
    // An equal draw gives the two days of the week 200 / 7 = 28.57 %.
    EXPECT_EQ(projectHotWater().PartWeekendTime, static_cast<float>(200.0 / 7));
    EXPECT_EQ(project().HotWaterWeekdayHolidaySplit, 0);
    EXPECT_EQ(project().WeekdayHolidaySplit, 0);
    // Still the one copy from the first OK.
    EXPECT_EQ(arrayCopies, 1);
}

TEST_F(HotWaterDialogs, DetailedDialogHandsOverToTheSimpleOne) {
    project().Qe_Totalyta = 1000;
    HotWater_II_Form *f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    type(*f, "Consume", "321");
    prompt.answer(MsgResult::Yes);
    // This choice belongs to the simple dialog. The call asks whether to save, closes the detailed
    // dialog and opens the simple one before it returns, so f must not be used after it.
    in<plat::ComboBox>(*f, "Dimensioneringstyp")->setCurrentIndex(kDistrictHeatingDirect);
    EXPECT_EQ(prompt.asked().back().text, "Vill du spara eventuella ändringar?");
    EXPECT_FALSE(loaded("detailed"));
    EXPECT_TRUE(loaded("simple"));
    EXPECT_EQ(projectHotWater().Consume, 321);
    EXPECT_EQ(projectHotWater().Menu, 1); // until the simple dialog is accepted
    // Saving on the way over only moves the inputs. The stamp and the runs wait until the simple
    // dialog is accepted.
    EXPECT_EQ(project().Pv_ChangeTime, 0);
    EXPECT_TRUE(runs.empty());
    // Closed so that the check at the end can be met by the second switch alone.
    qel::hotWaterWindows().hotWater().unload();

    // No: the edits go.
    projectHotWater().Ackumlatorberäkning = 1;
    f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    type(*f, "Consume", "999");
    prompt.answer(MsgResult::No);
    // The Menu button takes the same way over and asks the same question; No leaves the 321 saved
    // earlier.
    click(*f, "Menu");
    EXPECT_EQ(projectHotWater().Consume, 321);
    EXPECT_EQ(projectHotWater().Ackumlatorberäkning, 1);
    EXPECT_TRUE(loaded("simple"));
}

TEST_F(HotWaterDialogs, StoredDistrictHeatingSwitchesWhileOpening) {
    project().Qe_Totalyta = 1000;
    projectHotWater().Ackumlatorberäkning = kDistrictHeatingDirect;
    projectHotWater().DetaledInputs = 1;
    prompt.answer(MsgResult::No);
    // The switch happens during opening, so there is no detailed dialog to return. A caller has to
    // allow for the null pointer.
    EXPECT_EQ(showHotWater_II(project(), projectHotWater(), programHotWaterInputs()), nullptr);
    EXPECT_TRUE(loaded("simple"));
    EXPECT_FALSE(loaded("detailed"));
}

TEST_F(HotWaterDialogs, TankCirculationAndAutomaticVolume) {
    project().Qe_Totalyta = 1000;
    projectHotWater().DetaledInputs = 1;
    projectHotWater().ConsumeSort = 2;
    // 5000 kWh sits on the edge of the step at which the automatic volume becomes 1000, so the
    // limit itself must belong to the upper step.
    projectHotWater().Consume = 5000;
    projectHotWater().UA_Int = 0;
    HotWater_II_Form *f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    HotWater_Class &copy = f->MyHotWater_II();
    in<plat::CheckBox>(*f, "VolumeOfAcumulatorAuto")->setValue(1);
    EXPECT_EQ(copy.Volume, 1000); // 5000 kWh and more
    EXPECT_FALSE(in<plat::TextBox>(*f, "VolumeOfAcumulator")->isHidden() == false);
    // Leaving the automatic volume shows the box again with the last worked volume as a starting
    // point.
    in<plat::CheckBox>(*f, "VolumeOfAcumulatorAuto")->setValue(0);
    EXPECT_TRUE(in<plat::TextBox>(*f, "VolumeOfAcumulator")->isHidden() == false);
    EXPECT_EQ(copy.Volume, 1000);
    type(*f, "UA_OfAcumulator", "2,5");
    EXPECT_EQ(copy.UA, 2.5f);

    in<plat::CheckBox>(*f, "VVC")->setValue(1);
    EXPECT_TRUE(in<plat::TextBox>(*f, "HeatBalance", 3)->isHidden() == false);
    type(*f, "HeatBalance", "150", 3);
    EXPECT_EQ(copy.VVC_Power, 150);
    // Switching the circulation off clears its power too; otherwise a hidden 150 would stay in the
    // model.
    in<plat::CheckBox>(*f, "VVC")->setValue(0);
    EXPECT_FALSE(in<plat::TextBox>(*f, "HeatBalance", 3)->isHidden() == false);
    EXPECT_EQ(copy.VVC_Power, 0);
    EXPECT_EQ(copy.VVC_Exist, 0);
}

TEST_F(HotWaterDialogs, YearPartPanelAndHelpPanel) {
    project().Qe_Totalyta = 1000;
    // The help panel takes this 12 as its first number of flats.
    project().BuildingInfo(1) = 12;
    HotWater_II_Form *f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    HotWater_Class &copy = f->MyHotWater_II();
    click(*f, "Define");
    EXPECT_TRUE(in<QWidget>(*f, "SetYearParts")->isHidden() == false);
    type(*f, "TempDef", "12,5", 1);
    EXPECT_EQ(copy.SommerTemp, 12.5f);
    // Index 0 is the winter limit and index 1 the summer limit. Winter at 20 lies above summer at
    // 12.5, which leaves no order between the parts of the year, so the box is coloured and the
    // error shown.
    type(*f, "TempDef", "20", 0);
    EXPECT_TRUE(in<QWidget>(*f, "ErrorPic")->isHidden() == false); // summer below winter
    EXPECT_EQ(backColorOf(*in<plat::TextBox>(*f, "TempDef", 0)), rgbColor(192, 64, 0));
    // The headings carry rounded shares of time: 2 / 7 = 28.6 % shows as 29, and 10 / 24 = 41.7 %
    // as 42.
    EXPECT_EQ(label(*f, "SummerWinterCaption", 2), "Helg (29%)");
    EXPECT_EQ(label(*f, "SummerWinterCaption", 5), "Dag (42%)");
    // Index 1 is the cancelling button: both limits return to what they were when the panel
    // opened, 14 and 0, and the error goes with them.
    click(*f, "SetYearParts_OkCancel", 1);
    EXPECT_EQ(copy.SommerTemp, 14);
    EXPECT_EQ(copy.WinterTemp, 0);
    EXPECT_FALSE(in<QWidget>(*f, "ErrorPic")->isHidden() == false);
    EXPECT_FALSE(in<QWidget>(*f, "SetYearParts")->isHidden() == false);

    click(*f, "Help1Command");
    EXPECT_EQ(in<plat::TextBox>(*f, "Help1_AntLäg")->text(), "12");
    // The number of flats is rounded, so 12.4 gives the tip for 12.
    type(*f, "Help1_AntLäg", "12.4");
    EXPECT_TRUE(label(*f, "Help1_Tips").startsWith(QString::fromUtf8("För 12 är dimensionerande flöde ")));
    // A refused number of flats leaves the tip of the last one taken.
    const QString tip = label(*f, "Help1_Tips");
    for (const char *refused : {"1e17", "-5", "tolv"}) {
        type(*f, "Help1_AntLäg", refused);
        EXPECT_EQ(label(*f, "Help1_Tips"), tip) << refused;
    }
    // 0 is taken as a number, unlike the refused texts, but no flow belongs to it; the tip asks
    // for at least one flat.
    type(*f, "Help1_AntLäg", "0");
    EXPECT_EQ(label(*f, "Help1_Tips"), QString::fromUtf8("Skriv in antal lägenheter! Minst 1"));
    click(*f, "Help1_Klar");
    EXPECT_FALSE(in<QWidget>(*f, "Help1_Frame")->isHidden() == false);
}

// Unlike the simple dialog, this one opens with a note saying that values per square metre cannot
// be had. The checks make sure that the missing area leaves no infinity or NaN in the working copy
// or, after OK, in the project.
TEST_F(HotWaterDialogs, DetailedDialogWithoutFloorAreaSaysSo) {
    ASSERT_TRUE(qeltest::useShippedLanguage("English.cod"));
    project().Qe_Totalyta = 0;
    projectHotWater().DetaledInputs = 1;
    HotWater_II_Form *f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(in<plat::Label>(*f, "CalcNote")->isHidden() == false);
    EXPECT_TRUE(label(*f, "CalcNote")
                    .contains(QString::fromUtf8("The building's heated floor area is 0 m²: values per m²")))
        << label(*f, "CalcNote").toStdString();
    const HotWater_Class &copy = f->MyHotWater_II();
    EXPECT_TRUE(std::isfinite(copy.Annly_AveragePower));
    EXPECT_TRUE(std::isfinite(copy.Volume));
    click(*f, "ok");
    EXPECT_TRUE(std::isfinite(projectHotWater().Volume));
    EXPECT_TRUE(std::isfinite(projectHotWater().MaxFlow));
    EXPECT_TRUE(std::isfinite(projectHotWater().DimEffekt));
}

TEST_F(HotWaterDialogs, DetailedViewListsTheDistribution) {
    project().Qe_Totalyta = 1000;
    HotWater_II_Form *f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    click(*f, "ShowCop");
    // Reaches the table through the program's slot, where the click on ShowCop placed it.
    ShowHotwaterenergy &table =
        loadShowHotwaterenergy(hotWaterWindows().showHotwaterenergy(), programServices());
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(table.array<plat::Label>("Descrp")(0)->Caption(), QString::fromUtf8("Fördelning"));
    // The indices are year part, day type, part of the day and row; zero in the first three means
    // the whole year, all days and the whole day. That cell holds the full 100 % of the energy.
    EXPECT_EQ(table.cell(0, 0, 0, 0)->Caption(), "100");
    EXPECT_TRUE(table.cell(0, 0, 0, 0)->isHidden() == false);
    EXPECT_FALSE(table.cell(0, 0, 0, 7)->isHidden() == false);
    // 14.0 is the standard summer limit, written with the machine's decimal sign.
    EXPECT_TRUE(table.array<plat::Label>("SuperHead")(2)->Caption().startsWith(
        qeltest::qInMachineSign("När utetemp är över 14.0")));
    EXPECT_EQ(qeltest::captionsCut(table), std::vector<std::string>{});
    // The table has no texts by number: one picture serves both languages.
    for (const char *language : {"English", "Svenska"})
        qeltest::keepPicture(table, std::string("ShowHotwaterenergy_") + language);
}

// The hours of the year under each day-type heading: five weekdays and two holidays a week, so under
// "Vardag" Int(8760 × 5 / 7) = 6257 hours and under "Helg" Int(8760 × 2 / 7) = 2502.
TEST_F(HotWaterDialogs, DetailedViewPutsTheWeekdayHoursUnderTheWeekday) {
    project().Qe_Totalyta = 1000;
    HotWater_II_Form *f = showHotWater_II(project(), projectHotWater(), programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    click(*f, "ShowCop");
    ShowHotwaterenergy &table =
        loadShowHotwaterenergy(hotWaterWindows().showHotwaterenergy(), programServices());
    // The whole-year group's day-type headings, and the whole-day cells of row 9 ("Tid") beneath them.
    const struct {
        int heading;
        const char *text;
        int dayType;
        const char *hours;
    } cases[] = {{9, "Vardag", 1, "6257"}, {10, "Helg", 2, "2502"}};
    for (const auto &c : cases) {
        plat::Label *head = table.head(c.heading);
        EXPECT_EQ(head->Caption().toStdString(), c.text);
        plat::Label *cell = table.cell(0, c.dayType, 0, 9);
        EXPECT_EQ(cell->Caption().toStdString(), c.hours) << c.text;
        // The block's whole-day cell stands under its heading.
        EXPECT_GE(cell->x(), head->x()) << c.text;
        EXPECT_LT(cell->x(), head->x() + head->width()) << c.text;
    }
}

// Menu decides which dialog the command opens: 0 for the simple one, 1 for the detailed one.
TEST_F(HotWaterDialogs, MainWindowCommandOpensTheDialogOfTheModelInForce) {
    project().Qe_Totalyta = 1000;
    projectHotWater().Menu = 0;
    OpenHotWaterDialog(project(), projectHotWater(), programHotWaterInputs());
    EXPECT_TRUE(loaded("simple"));
    EXPECT_FALSE(loaded("detailed"));
    // The simple dialog is closed first, so the second command starts with neither dialog open.
    qel::hotWaterWindows().hotWater().unload();
    projectHotWater().Menu = 1;
    OpenHotWaterDialog(project(), projectHotWater(), programHotWaterInputs());
    EXPECT_TRUE(loaded("detailed"));
}

// ---- A model other than the open project's ---------------------------------------------------------

TEST_F(HotWaterDialogs, DialogsWriteToTheModelTheyWereGivenNotTheOpenProject) {
    officeProject();
    // The recording host writes to the open project, which would spoil the comparison with the
    // state saved below.
    host->touchOpenModel = false;
    Project other = project();
    other.Qe_Totalyta = 1200; // twice the open project's area: the worked figures show which one is read
    HotWater_Class otherWater;
    otherWater.SetStartupDefaults();
    const Project openBefore = project();
    const HotWater_Class openWaterBefore = projectHotWater();

    HotWater &simple = showHotWater(other, otherWater, programHotWaterInputs());
    // 1200 m² / 60 m² = 20; the open project's 600 m² would show 10.
    EXPECT_EQ(label(simple, "LagenhL"), "20");
    click(simple, "ok");
    EXPECT_NEAR(other.QVV.Ene(0), 5, 1E-5);
    EXPECT_EQ(other.QVV.HotWaterFloorArea, 1200);
    EXPECT_EQ(other.Pv_ChangeTime, kStampAtStart);
    EXPECT_EQ(otherWater.HotWatertemp, 60);
    EXPECT_TRUE(project() == openBefore);
    EXPECT_TRUE(projectHotWater() == openWaterBefore);

    HotWater_II_Form *detailed = showHotWater_II(other, otherWater, programHotWaterInputs());
    ASSERT_NE(detailed, nullptr);
    type(*detailed, "Consume", "250");
    click(*detailed, "ok");
    EXPECT_EQ(otherWater.Consume, 250);
    // Accepting the detailed dialog leaves its own model in force; here the host does not change
    // that.
    EXPECT_EQ(otherWater.Menu, 1);
    // Two runs from the simple dialog and one from the detailed one.
    EXPECT_EQ(runs.size(), 3u);
    EXPECT_TRUE(project() == openBefore);
    EXPECT_TRUE(projectHotWater() == openWaterBefore);
}

TEST_F(HotWaterDialogs, SwitchFromTheDetailedDialogKeepsTheGivenModel) {
    host->touchOpenModel = false;
    Project other = project();
    other.Qe_Totalyta = 900;
    HotWater_Class otherWater;
    otherWater.SetStartupDefaults();
    const HotWater_Class openWaterBefore = projectHotWater();
    HotWater_II_Form *f = showHotWater_II(other, otherWater, programHotWaterInputs());
    ASSERT_NE(f, nullptr);
    // The detailed dialog must pass on the model it was given when it opens the simple one; taking
    // the open project there would send the second half of the work to the wrong model.
    type(*f, "Consume", "180");
    prompt.answer(MsgResult::Yes);
    click(*f, "Menu");
    EXPECT_EQ(otherWater.Consume, 180);
    EXPECT_TRUE(projectHotWater() == openWaterBefore);
    ASSERT_TRUE(loaded("simple"));
    click(*qel::hotWaterWindows().hotWater().form(), "ok");
    EXPECT_EQ(other.QVV.HotWaterFloorArea, 900);
    // With the host kept from writing, this 0 comes from the simple dialog itself.
    EXPECT_EQ(otherWater.Menu, 0);
    EXPECT_TRUE(projectHotWater() == openWaterBefore);
}

} // namespace
