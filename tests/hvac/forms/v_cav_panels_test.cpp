// The editor window's fan-power panel and leakage diagram: the SFP boxes are the editor's own controls and
// mirror each other, "Detaljerat" shows "Spec.", which opens the panel over the dialog with the part-load
// law drawn, and the leakage rates draw their diagram.
#include "hvac/forms/v_cav.h"

#include "common/forms/numeric_boxes.h"

#include "common/helper_services.h"
#include "hvac/forms/fan_power_earlier_form.h"
#include "hvac/forms/fan_power_form.h"
#include "hvac/forms/panel_advanced_component.h"
#include "hvac/forms/panel_system_temperatures.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/settings_globals.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"

#include "support/figures.h"
#include "support/helper_fakes.h"
#include "support/qt_air_editor_context.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/grunden_window_inputs.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace qel;
using qeltest::ScriptedPrompt;

// Pixels drawn in black: the curve and the texts.
int blackPixels(const QImage &image) {
    // Counts exact black. Grey pixels from smoothed edges are left out, so the callers ask for a
    // modest number and not for an exact count.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == Qt::black;
    return n;
}

// Opens the editor on a working set with a full flow of 1.2, a low flow of 0.3, a fan-power law
// and leakage rates, so that both diagrams have something to draw. As the window reads ws when it
// opens, a test changes ws first and calls open() afterwards. The captions come from the Swedish
// language file, which the checks on labels and on the printed page need.
class EditorPanelsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        for (int d = 1; d <= 2; ++d) {
            ws.SystemValOption[d] = 1;
            ws.SupplyAirTempLowForm[d] = 16;
            ws.SupplyAirTempHighForm[d] = 18;
            ws.UteTempMinInblåsForm[d] = -5;
            ws.UteTempMaxInblåsForm[d] = 15;
            ws.ReturnAirByDayType[d] = 60;
            ws.SupplyAirFlowMaxForm[d] = 1.2f;
            ws.AutoFlow[d] = 1;
            ws.BrytPunktForm[d] = 1;
            ws.FantalCav[d] = 2;
            // With the exponent 2 this makes the law 0.2 + 0.8 x², where x is the share of the
            // full flow. At the full flow it gives 1, so the design SFP of 2 applies unchanged
            // there.
            ws.SfpZeroFlowForm[d] = 0.2f;
            ws.SfpExponentTypeForm[d] = 1;
            ws.SfpExponentForm[d] = 2;
            ws.KylfaktorCav[d] = 3;
            ws.ACForm[d] = 1;
            ws.MaxTillatenTempForm[d][1] = 24;
            ws.MaxTillatenTempForm[d][2] = 26;
            ws.InvalueHyg[d][2] = 0.3f;
            ws.FlowExcText[d][1] = "1.2";
            // 500 l/s over 1000 m² is 0.5 l/s per m². The panel's label shows the same flow as 0.5
            // m3/s, and the full flow of 1.2 l/s per m² as 1.2 m3/s.
            ws.FlowExcText[d][3] = "500";
            ws.FlowExcSwitch[d][3] = 3; // l/s
            ws.FlowExcText[d][4] = "0.3";
            for (int k : {0, 2, 5, 6})
                ws.FlowExcText[d][k] = "0";
        }
        ws.CavLeaking = 0.1f;
        ws.CavLeakfakt = 0.3f;
        prompt.okBoxesAnswerThemselves();
        // The windows take their captions from the language file; the printed page shows them.
        ASSERT_TRUE(qeltest::useShippedLanguage("Svenska.cod"));
    }
    void TearDown() override {
        // The windows work on the fixture's members and must be gone before these are destroyed.
        // Closing may just post the deletion, so the posted deletions are sent by hand afterwards.
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Writes the system of day type 1 into ws at each call. A test that wants another system
    // passes it here; a value put in ws beforehand is overwritten.
    QPointer<V_CAV> open(int type = 1) {
        ws.SystemValOption[1] = static_cast<std::int16_t>(type);
        return qeltest::showAirEditor(ws, editorState, prompt, 1.2f);
    }
    // setText() alone does not emit textEdited, so the signal is sent by hand to run what a user's
    // typing would run. An index of -1 stands for a control that is not one of a numbered group.
    static void type(plat::Form &w, const char *box, int index, const std::string &figure) {
        auto *b = w.ctl<plat::TextBox>(box, index);
        const QString text = QString::fromStdString(figure);
        b->setFocus();
        b->setText(text);
        emit b->textEdited(text);
    }
    static std::string text(plat::Form &w, const char *box, int index = -1) {
        return w.ctl<plat::TextBox>(box, index)->text().toStdString();
    }
    static void shot(QWidget &w, const std::string &name) { qeltest::keepPicture(w, name); }

    // First among the members, hence constructed first and destroyed last, after the working set
    // and the prompt.
    ScopedProgramState state_;
    ScriptedPrompt prompt;
    SystemFileCopies ws;
    V_CAV::State editorState;
};

// The panel and the dialog share their controls. If a name existed twice, ctl() could return one
// box while the user saw the other, so the names are counted before the mirroring is tried.
TEST_F(EditorPanelsWindowTest, EachSfpControlIsOnTheWindowOnceAndTheBoxesMirrorEachOther) {
    QPointer<V_CAV> w = open();
    for (const char *name : {"SFP_ZeroFlow_M", "SFP_Exponent_M", "fantal", "Fantal2"})
        EXPECT_EQ(w->findChildren<QWidget *>(name).size(), 1) << name;
    for (const char *name :
         {"SFP_FlowData_M_0", "SFP_FlowData_M_1", "SFP_ExponentType_M_2", "SFP_FlowData_MCH_1"})
        EXPECT_EQ(w->findChildren<QWidget *>(name).size(), 1) << name;
    auto *spec = w->ctl<plat::PictureBox>("SFPSpec");
    ASSERT_NE(spec, nullptr);
    EXPECT_TRUE(w->ctl<plat::TextBox>("SFP_ZeroFlow_M")->parentWidget() == spec)
        << "the law's inputs are in the panel";
    EXPECT_FALSE(spec->isVisibleTo(w));

    // The mirrors take the text as typed and not a number written anew: "1,8" keeps its comma in
    // both other boxes.
    type(*w, "Fantal2", -1, "1,8");
    EXPECT_EQ(text(*w, "fantal"), "1,8");
    EXPECT_EQ(text(*w, "SFP_FlowData_M", 0), "1,8");
    // Now the other way, from the panel's box out to the two in the dialog.
    type(*w, "SFP_FlowData_M", 0, "2.1");
    EXPECT_EQ(text(*w, "fantal"), "2.1");
    EXPECT_EQ(text(*w, "Fantal2"), "2.1");

    // Choice 0 is the exponent of the user's own. Choice 2 writes 2.5 over the 1.7 just typed and
    // locks the box; going back to choice 0 unlocks it but does not bring 1.7 back.
    w->ctl<plat::OptionButton>("SFP_ExponentType_M", 0)->click();
    type(*w, "SFP_Exponent_M", -1, "1.7");
    auto *exponent = w->ctl<plat::TextBox>("SFP_Exponent_M");
    w->ctl<plat::OptionButton>("SFP_ExponentType_M", 2)->click();
    EXPECT_EQ(exponent->text(), qeltest::qInMachineSign("2.5"));
    EXPECT_FALSE(exponent->isEnabled());
    w->ctl<plat::OptionButton>("SFP_ExponentType_M", 0)->click();
    EXPECT_TRUE(exponent->isEnabled());
    EXPECT_EQ(exponent->text(), qeltest::qInMachineSign("2.5")); // an own value starts from the text shown
}

// Without cooling the picture NoVp covers the cooling choices: nothing of them may show through it.
// The boxes with ranges of their own take no value the run refuses for the field they store.
TEST_F(EditorPanelsWindowTest, EveryBoxTakesOnlyWhatTheRunTakesForItsField) {
    QPointer<V_CAV> w = open();
    ASSERT_FALSE(w.isNull());
    // Pairs a box with the run's field that its value is stored in, day type 1 throughout. The
    // helper returns the boxes whose range goes beyond that of the field, so an empty list is the
    // wanted result.
    const std::vector<qeltest::BoxField> boxes = {
        {"MaxCoolM", "MaxCoolPercent(1)"},           {"invalue_8", "Qe_DFlowBreak(1, 1)"},
        {"kylfaktor", "Qe_CoolFactor(1)"},           {"CTTD", "Qe_FreeCoolTemp(1)"},
        {"SFP_ZeroFlow_M", "Qe_SFP_ZeroFlow(1)"},    {"SFP_Exponent_M", "Qe_SFP_Exponent(1)"},
        {"invalue_2", "Qe_UteTempMin_inblås(1)"},    {"invalue_4", "Qe_UteTempMax_inblås(1)"},
    };
    EXPECT_EQ(qeltest::boxesBeyondTheirFields(*w, boxes), std::vector<std::string>{});
}

// A flow typed in any unit the list beside it offers converts to no more than the run takes for its field:
// the Part's conversions by hand for the editor's 1000 m², 2500 m³ and 100 % = 1.2 l/s m² (the full flow,
// the largest of the flows); the box in l/s m² beside each takes the field's range itself.
TEST_F(EditorPanelsWindowTest, AFlowInEveryUnitTakesOnlyWhatTheRunTakesForItsField) {
    QPointer<V_CAV> w = open();
    ASSERT_FALSE(w.isNull());
    constexpr double area = 1000, volume = 2500, reference = 1.2;
    // Factors from the unit at that place in the list to l/s per m², so the order must be that of
    // the list. Place 3 turns 500 l/s into 500 / 1000 = 0.5, and place 9 turns 100 % into 1.2.
    const double perUnit[12] = {1,
                                1 / 0.06,
                                1 / 3.6,
                                1 / area,
                                1 / (60 * area),
                                1000 / area,
                                1 / (0.06 * area),
                                1 / (3.6 * area),
                                volume / (3.6 * area),
                                reference / 100,
                                1 / (2.119 * area),
                                3.28 * 3.28 / 2.119};
    // Describes one flow by its two boxes: shown holds it in the unit chosen in the list, base in
    // l/s per m². The index is -1 where the list of units is not one of a numbered group.
    struct Pair {
        const char *shown, *base, *units;
        int index;
        const char *field;
    };
    const Pair pairs[] = {
        {"MaxFlowExc", "invalueMaxFlow", "SelSortMaxFlow", -1, "Qe_SupplyAirFlow_Max(1)"},
        {"MinFlowExc", "invalueMinFlow", "SelSortMinFlow", -1, "Qe_MinFlow(1, 0)"},
        {"HygDayExc_0", "invalueHygDay_0", "SelSortHygDay", 0, "Qe_HygienFlow(1, 1)"},
        {"HygNightExc_0", "invalueHygNight_0", "SelSortHygNight", 0, "Qe_HygienFlow(1, 2)"},
        {"HygDayExc_1", "invalueHygDay_1", "SelSortHygDay", 1, "Qe_HygienFlow(1, 1)"},
        {"HygNightExc_1", "invalueHygNight_1", "SelSortHygNight", 1, "Qe_HygienFlow(1, 2)"},
    };
    // Six flows in twelve units each, so 72 combinations on one open window.
    for (const Pair &p : pairs)
        for (int unit = 0; unit <= 11; ++unit) {
            auto *units = w->ctl<plat::ComboBox>(p.units, p.index);
            units->setListIndex(unit);
            // Qt emits activated when a user picks an entry, not when the program sets it. Without
            // this signal the boxes could keep the range of the former unit.
            emit units->activated(unit);
            QApplication::processEvents();
            // Confirms that the list has this entry and that the handling of the choice left it
            // selected; otherwise the factor below would belong to another unit.
            ASSERT_EQ(units->currentIndex(), unit);
            // Converted, then held as the field holds it: a Single.
            const auto toField = [factor = perUnit[unit]](double v) { return double(float(v * factor)); };
            // The shown box is converted before it is compared, while the base box already holds
            // the field's own unit and goes without a conversion.
            EXPECT_EQ(qeltest::boxesBeyondTheirFields(*w, {{p.shown, p.field, toField}, {p.base, p.field}}),
                      std::vector<std::string>{})
                << p.units << " " << units->currentText().toStdString();
        }
}

TEST_F(EditorPanelsWindowTest, WithoutCoolingTheCoolingChoicesAreCovered) {
    ws.ACForm[1] = 0;
    QPointer<V_CAV> w = open();
    auto *cover = w->ctl<plat::PictureBox>("NoVp");
    ASSERT_TRUE(cover->isVisible());
    // The cover may lie inside other containers, so its corner is mapped to the window, whose
    // coordinates grab() expects.
    const QRect area(cover->mapTo(w.data(), QPoint(0, 0)), cover->size());
    const QImage shown = w->grab(area).toImage();
    // The choices beneath are hidden and the same area is taken again. Had anything of them shown
    // through the cover, the two pictures would differ.
    for (int k : {0, 1})
        w->ctl<plat::OptionButton>("kylmaskin", k)->hide();
    EXPECT_EQ(w->grab(area).toImage(), shown);
}

// Follows the way in: the tick brings out the button, the button opens the panel, and the panel
// already shows flows, figures and curve from the working set before anything is typed.
TEST_F(EditorPanelsWindowTest, SpecOpensThePanelWithTheFlowsAndTheDiagram) {
    QPointer<V_CAV> w = open();
    auto *detailed = w->ctl<plat::CheckBox>("SFPAdvanced");
    auto *specButton = w->ctl<plat::CommandButton>("SFPAdvancedCom");
    EXPECT_FALSE(specButton->isVisibleTo(w));
    detailed->click();
    ASSERT_TRUE(specButton->isVisibleTo(w));
    specButton->click();
    auto *spec = w->ctl<plat::PictureBox>("SFPSpec");
    EXPECT_TRUE(spec->isVisibleTo(w));
    // The window's language texts are the program's.
    EXPECT_EQ(w->ctl<plat::Label>("SFPSpecLabel", 2)->text().toStdString(),
              languageText(5578) + qeltest::inMachineSign(" (0.5 m3/s)"));
    EXPECT_EQ(w->ctl<plat::Label>("SFPSpecLabel", 1)->text().toStdString(),
              languageText(5577) + qeltest::inMachineSign(" (1.2 m3/s)"));
    // The SFP at half the flow by the law 0.2 + 0.8 x²: 2 × 0.4 = 0.8.
    EXPECT_EQ(w->ctl<plat::Label>("SFPSpechelp_M", 0)->text(), qeltest::qInMachineSign("0.8"));
    // Kept to compare with after the typing; the count of black pixels first makes sure that a
    // curve was drawn at all.
    const QImage before = w->ctl<plat::PictureBox>("FanPower")->image();
    EXPECT_GT(blackPixels(before), 50);
    shot(*w, "v_cav_sfpspec.png");
    type(*w, "SFP_ZeroFlow_M", -1, qeltest::inMachineSign("0.5"));
    EXPECT_NE(w->ctl<plat::PictureBox>("FanPower")->image(), before) << "a changed input redraws";
    // At zero flow the law leaves its constant part alone, so 2 × 0.5 = 1.0, where the stored 0.2
    // would give 0.4.
    EXPECT_EQ(w->ctl<plat::Label>("SFPSpechelp_M", 3)->text(), qeltest::qInMachineSign("1.0"));
    // The panel's Cancel closes the panel without putting the old figures back. What was typed
    // stays in the editor's boxes.
    w->ctl<plat::CommandButton>("SpecFanCancel")->click();
    EXPECT_FALSE(spec->isVisibleTo(w));
    EXPECT_EQ(text(*w, "SFP_ZeroFlow_M"), qeltest::inMachineSign("0.5"))
        << "the panel's values wait for the editor's OK";
}

// Returns the first visible top-level window of the type W, or null if there is none. Hidden
// windows are passed over, so a dialog closed earlier but not yet deleted does not count. The cast
// needs W to be declared with Q_OBJECT.
template <typename W> W *shownWindow() {
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *w = qobject_cast<W *>(top); w && w->isVisible())
            return w;
    return nullptr;
}

// One button leads to two dialogs, and the program year decides which: 2012 opens FanPowerForm and
// 2010 FanPowerEarlierForm. Whatever the dialog's OK writes goes to the editor's boxes and copies,
// and the editor's Cancel must still be able to drop it.
TEST_F(EditorPanelsWindowTest, TheSfpButtonOpensTheDialogOfTheEditionYearWhichWritesTheEditor) {
    ws.CavCoilDataForm = {6, 0, 0};
    for (const int year : {2012, 2010}) {
        SCOPED_TRACE(year);
        // Set before the editor is opened and its button is clicked, so that the dialog chosen is
        // the one for this pass.
        projectGlobals().ProgramYear = static_cast<std::int16_t>(year);
        QPointer<V_CAV> w = open();
        w->ctl<plat::CommandButton>("SFP_set")->click();
        QApplication::processEvents();
        plat::Form *dialog = nullptr;
        if (year >= 2011) {
            // The earlier dialog must not be open as well, so its absence is checked before the
            // newer one is looked for.
            EXPECT_EQ(shownWindow<FanPowerEarlierForm>(), nullptr);
            dialog = shownWindow<FanPowerForm>();
            ASSERT_NE(dialog, nullptr);
            auto *sfp = dialog->ctl<plat::TextBox>("DimSFP_");
            sfp->setText("2.6");
            emit sfp->textEdited("2.6");
            dialog->ctl<plat::CommandButton>("ok", 0)->click();
            // The blank before 2.6 is part of the text the dialog writes. Both boxes are compared
            // exactly, so they must receive the same text.
            EXPECT_EQ(text(*w, "fantal"), " 2.6");
            EXPECT_EQ(text(*w, "SFP_FlowData_M", 0), " 2.6") << "the panel's mirror";
        } else {
            dialog = shownWindow<FanPowerEarlierForm>();
            ASSERT_NE(dialog, nullptr);
            dialog->ctl<plat::CommandButton>("ok", 0)->click();
            EXPECT_EQ(text(*w, "fantal"), "2") << "the earlier dialog's OK keeps the design SFP";
        }
        QApplication::processEvents();
        EXPECT_EQ(w->editor().copies().CavCoilDataEdit[0], 6.0f)
            << "the earlier list lacks kind 6 and keeps it";
        // Three levels are told apart here: the dialog has written, the editor's copy has taken
        // it, and ws is still as SetUp and the first line of the test left it.
        EXPECT_EQ(ws.CavCoilDataForm, (std::array<float, 3>{6, 0, 0})) << "the working set waits for OK";
        w->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
        // For 2012 the editor showed 2.6 at this point, so the 2 proves that Cancel did not store
        // it. For 2010 the figure had not changed.
        EXPECT_EQ(ws.FantalCav[1], 2.0f) << "the editor's Cancel drops what the dialog wrote";
        EXPECT_EQ(ws.CavCoilDataForm, (std::array<float, 3>{6, 0, 0}));
    }
}

// The label turns the rate from air changes per hour into a flow per floor area with 2500 m³ over
// 1000 m²: 0.3 × 2500 / 3600 gives 0.21 l/s per m², and 0.72 gives 0.50.
TEST_F(EditorPanelsWindowTest, TheLeakageRatesDrawTheirDiagram) {
    QPointer<V_CAV> w = open();
    EXPECT_EQ(w->ctl<plat::Label>("leakfaktexpl")->text(), qeltest::qInMachineSign("(= 0.21 l/s,m²)"));
    auto *picture = w->ctl<plat::PictureBox>("LeakingPicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(blackPixels(picture->image()), 50);
    const QImage before = picture->image();
    // Typed with the machine's sign: the diagram asks about any other.
    type(*w, "leakfakt", -1, qeltest::inMachineSign("0.72"));
    EXPECT_EQ(w->ctl<plat::Label>("leakfaktexpl")->text(), qeltest::qInMachineSign("(= 0.50 l/s,m²)"));
    EXPECT_NE(picture->image(), before);
    shot(*w, "v_cav_leakage.png");
    // An empty box is not read as zero but marked, and the next valid number takes the mark away
    // again.
    type(*w, "leakfakt", -1, "");
    EXPECT_TRUE(NumericBoxes::isMarked(w->ctl<plat::TextBox>("leakfakt"))) << "no number: the box turns red";
    type(*w, "leakfakt", -1, qeltest::inMachineSign("0.3"));
    EXPECT_FALSE(NumericBoxes::isMarked(w->ctl<plat::TextBox>("leakfakt")));

    // "Special" lays the detailed air changes over the rates in the frame; "TaBort" takes them away.
    auto *details = w->ctl<plat::PictureBox>("Details6");
    // geometry() is relative to the parent, so the overlap checked below has a meaning when both
    // widgets lie directly in Frame1.
    EXPECT_EQ(details->parentWidget(), w->ctl<plat::Frame>("Frame1"));
    EXPECT_FALSE(details->isVisibleTo(w));
    w->ctl<plat::CommandButton>("Details6Set")->click();
    EXPECT_TRUE(details->isVisibleTo(w));
    EXPECT_TRUE(details->geometry().intersects(w->ctl<plat::TextBox>("leaking")->geometry()));
    shot(*w, "v_cav_details6.png");
    w->ctl<plat::CommandButton>("Details6Noset")->click();
    EXPECT_FALSE(details->isVisibleTo(w));
}

// The temperatures of the run belong to the advanced mode, so the panel is opened once without it
// and once with it. The printing is tried in the second pass, where the page has its full content.
TEST_F(EditorPanelsWindowTest, TheAdvancedPanelShowsTheRunsTemperaturesInTheAdvancedModeAndPrintsItsPage) {
    for (const bool advancedMode : {false, true}) {
        SCOPED_TRACE(advancedMode);
        // Set before the editor is made, because the panel is made together with it.
        mainModule().AdvanceUser = advancedMode ? 1 : 0;
        ws.ComponentEnergyByDayTypeForm[1][2][1] = 70; // the exhaust duct's share
        QPointer<V_CAV> w = open();
        // Searched for by type before the button is clicked. The later comparison with
        // advancedPanel() then shows that the click opens this panel and does not make a second
        // one.
        auto *made = w->findChild<AdvancedComponentPanel *>();
        ASSERT_NE(made, nullptr);
        w->ctl<plat::CommandButton>("Avanze")->click();
        ASSERT_EQ(w->advancedPanel(), made) << "Avanze opens the panel made with the editor";
        AdvancedComponentPanel &panel = *made;
        EXPECT_TRUE(panel.isVisibleTo(w));
        EXPECT_EQ(panel.temperatures().isVisibleTo(w), advancedMode);
        if (!advancedMode)
            continue;
        // "Skriv ut" prints the page as the panel shows it.
        const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "v_cav_print";
        std::filesystem::create_directories(folder);
        // This is the program's own TempDir(), which returns something that can be assigned to;
        // the one from the test library, used just above, merely gives the base path. The folder
        // has to exist before the print button is clicked.
        TempDir() = folder.string();
        panel.findChild<QPushButton *>("PrintL")->click();
        const QString pdf = panel.lastPrint();
        ASSERT_FALSE(pdf.isEmpty());
        // Needs the program pdftotext on the machine; the "-" sends the text to standard output.
        // If it cannot be started, waitForFinished() returns false and the test fails here and not
        // on an empty text below.
        QProcess text;
        text.start("pdftotext", {pdf, "-"});
        ASSERT_TRUE(text.waitForFinished(30000));
        const std::string words = text.readAllStandardOutput().toStdString();
        EXPECT_NE(words.find("RUM"), std::string::npos);
        // The 70 was put into the working set before the editor opened, so finding it means that
        // the stored share came through the panel and onto the page.
        EXPECT_NE(words.find("70"), std::string::npos) << "the exhaust duct's share";
        qeltest::keepFile(pdf.toStdString(), "v_cav_print.pdf");
        shot(*w, "v_cav_advanced.png");
    }
}

} // namespace
