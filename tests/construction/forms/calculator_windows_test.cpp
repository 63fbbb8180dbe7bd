// The U-value calculators' windows driven headless: slab on ground, layered construction, drawn wall.
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "construction/construction_file.h"
#include "construction/construction_globals.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/uval_calc.h"
#include "construction/forms/uval_calc_ii.h"
#include "construction/forms/uvalplatta.h"
#include "platform/binary_io.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/uval_base_type.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "startup/uval_calc_inputs.h"
#include "support/helper_fakes.h"
#include "support/qt_answering_desktop.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The layered calculator's inputs as the program hands them over.
qel::UvalCalcInputs programUvalCalcInputs() {
    // The page frame inputs go in as a callable, so they are fetched when the calculator asks for
    // them and not when these inputs are put together.
    return qel::openProjectUvalCalcInputs([] { return qel::programPageFrameInputs(1); });
}

// The construction-specification dialog as a calculator sees it: a window named "ConstructSpec" with a
// public SetUVal taking the value as text.
class FakeConstructSpec : public QWidget {
    Q_OBJECT
public:
    FakeConstructSpec() { setObjectName("ConstructSpec"); }
    // Q_INVOKABLE lets the method be called by name through the meta-object, without the caller
    // knowing this class. Each call appends, so a second delivery shows as a second element.
    Q_INVOKABLE void SetUVal(const QString &text) { received << text; }
    QStringList received;
};

// The program's construction host that records the recalculations instead of making them.
class RecordingRuns : public qel::ProgramConstructionHost {
public:
    // The list is held by reference, so what the host records can be read directly in the
    // fixture's runs.
    RecordingRuns(qel::ConstructionGlobals &g, std::vector<std::string> &runs)
        : ProgramConstructionHost(g), runs_(runs) {}
    void recalculateProject(const std::string &from) override { runs_.push_back(from); }

private:
    std::vector<std::string> &runs_;
};

class CalculatorWindows : public ::testing::Test {
protected:
    // The settings are created before popt() is asked for the library's language, and the material
    // names are written after Initialize so that the tests know them whatever the library holds.
    CalculatorWindows() {
        state->prompt = &prompt;
        qel::createProgramSettings();
        // The machine's decimal sign is a point, so results are expected as "0.88", while several
        // tests type a comma to check that it is read as well.
        qel::helperServices().texts =
            std::make_shared<qeltest::SettingsOnMachine>(qel::NumberFormat{".", ","});
        qel::constructionGlobals().host = std::make_shared<RecordingRuns>(qel::constructionGlobals(), runs);
        qel::MaterialLib().Initialize(qel::popt().Language());
        const char *names[] = {"Aluminium", "Concrete", "Granite", "Brick"};
        // These are library numbers counted from 0. The calculators' material choice runs one
        // ahead of them: choosing 2 gives Concrete (1) and choosing 24 gives Wool (23).
        for (int p = 0; p < 4; ++p)
            qel::MaterialLib().Lists(p).Name = names[p];
        qel::MaterialLib().Lists(23).Name = "Wool";
    }
    // No event loop runs in these tests, so windows waiting for deferred deletion are deleted
    // here, while the state, prompt and runs still exist.
    ~CalculatorWindows() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Tells whether a calculator is still open, which is how the tests distinguish an accepted
    // value from a refused one.
    template <class F> bool loaded(plat::FormSlot<F> &slot) { return slot.isLoaded(); }

    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    std::vector<std::string> runs;
};

// ---- Slab on ground -----------------------------------------------------------------------------

TEST_F(CalculatorWindows, SlabOpensWithTheInitialSetAndItsResults) {
    qel::Uvalplatta &w = qel::showUvalplatta(
        qel::constructionWindows(), qel::project(), qel::constructionGlobals().BuildingDialogValues,
        qel::popt().Language(), qel::popt().UvalBase(), 0, qel::programServices());
    EXPECT_EQ(w.find<plat::Label>("bv")->Caption(), "4.68");
    EXPECT_EQ(w.find<plat::TextBox>("u")->text(), "0.88");
    EXPECT_EQ(w.find<plat::Label>("dv")->Caption(), "2.60");
    EXPECT_EQ(w.find<plat::TextBox>("Uval")->text(), "0.50400");
    EXPECT_FALSE(w.find<plat::TextBox>("u")->isEnabled()) << "resistance mode";

    // U-value mode with Uf 0.3: the thick-slab formula.
    w.array<plat::OptionButton>("Rfinval")(1)->click();
    EXPECT_TRUE(w.find<plat::TextBox>("u")->isEnabled());
    EXPECT_FALSE(w.find<plat::TextBox>("ri")->isEnabled());
    // The result is read straight after the text is set, with no button between, so each change of
    // an input has to recalculate.
    w.find<plat::TextBox>("u")->setText("0,3");
    EXPECT_EQ(w.find<plat::TextBox>("Uval")->text(), "0.23456");
}

TEST_F(CalculatorWindows, SlabStoresByTheSetsModeAndKeepsItsInputs) {
    qel::Uvalplatta &w = qel::showUvalplatta(
        qel::constructionWindows(), qel::project(), qel::constructionGlobals().BuildingDialogValues,
        qel::popt().Language(), qel::popt().UvalBase(), 0, qel::programServices());
    w.find<plat::TextBox>("golvyta")->setText("300");
    w.find<plat::CommandButton>("store")->click();
    EXPECT_FALSE(loaded(qel::constructionWindows().uvalplatta()));
    // The expected value is calculated from the set after the store, so it also depends on the
    // area of 300 having been written back. The tolerance is half a unit in the fifth decimal, the
    // precision of the Uval box.
    EXPECT_NEAR(qel::project().Qe_Base(2), qel::CalcSlabUValue(qel::slabInputsOf(qel::popt().UvalBase())).U,
                5e-6);
    EXPECT_EQ(qel::popt().UvalBase().golvyta, 300) << "the inputs go back into the set";

    // The building dialog is open: its working copy receives the value.
    qel::popt().UvalBase().Mode = 2;
    qel::Uvalplatta &again = qel::showUvalplatta(
        qel::constructionWindows(), qel::project(), qel::constructionGlobals().BuildingDialogValues,
        qel::popt().Language(), qel::popt().UvalBase(), 0, qel::programServices());
    EXPECT_EQ(again.find<plat::TextBox>("golvyta")->text(), "300");
    again.find<plat::CommandButton>("store")->click();
    EXPECT_GT(qel::constructionGlobals().BuildingDialogValues.Base(2), 0);
}

TEST_F(CalculatorWindows, SlabCancelKeepsTheInputsButHandsNothingOn) {
    qel::Uvalplatta &w = qel::showUvalplatta(
        qel::constructionWindows(), qel::project(), qel::constructionGlobals().BuildingDialogValues,
        qel::popt().Language(), qel::popt().UvalBase(), 0, qel::programServices());
    // Inputs and result part ways on cancel: the area of 99 is written back to the set, but the
    // project's value stays 0.
    w.find<plat::TextBox>("golvyta")->setText("99");
    w.find<plat::CommandButton>("cancel")->click();
    EXPECT_EQ(qel::project().Qe_Base(2), 0);
    EXPECT_EQ(qel::popt().UvalBase().golvyta, 99);
}

TEST_F(CalculatorWindows, SlabWithoutAValueTellsWhyAndTransfersNothing) {
    qel::Uvalplatta &w = qel::showUvalplatta(
        qel::constructionWindows(), qel::project(), qel::constructionGlobals().BuildingDialogValues,
        qel::popt().Language(), qel::popt().UvalBase(), 0, qel::programServices());
    // A negative resistance leaves the formula without a defined logarithm. The window then shows
    // "-" in place of a number and makes the Problem label visible.
    w.find<plat::TextBox>("ri")->setText("-3");
    EXPECT_EQ(w.find<plat::TextBox>("Uval")->text(), "-");
    // isVisibleTo asks whether the label would show if the window did, so the check does not
    // depend on the window being on a screen.
    EXPECT_TRUE(w.find<plat::Label>("Problem")->isVisibleTo(&w));
    // The answer is queued before the click, because the message is asked and answered while the
    // click is being handled.
    prompt.answer(qel::MsgResult::OK);
    w.find<plat::CommandButton>("store")->click();
    // An assertion that ends the test on failure, since the next line indexes the first question.
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_NE(prompt.asked()[0].text.find("logarithm"), std::string::npos);
    EXPECT_TRUE(loaded(qel::constructionWindows().uvalplatta())) << "the user can correct the inputs";
    EXPECT_EQ(qel::project().Qe_Base(2), 0) << "no result is never a U-value of 0";
}

TEST_F(CalculatorWindows, SlabWithAZeroUValueHandsNothingOn) {
    // Starting from 0.3 makes a wrongly transferred 0 visible; from the initial 0 it could not be
    // told apart from no transfer.
    qel::project().Qe_Base(2) = 0.3f;
    qel::Uvalplatta &w = qel::showUvalplatta(
        qel::constructionWindows(), qel::project(), qel::constructionGlobals().BuildingDialogValues,
        qel::popt().Language(), qel::popt().UvalBase(), 0, qel::programServices());
    // The fourth option is chosen before the conductivity is typed. A conductivity of 0 gives a
    // readable result, 0.00000, unlike the "-" of a failed calculation, and store has to refuse it
    // too.
    w.array<plat::OptionButton>("lamda")(3)->click();
    w.find<plat::TextBox>("lamdaval")->setText("0");
    EXPECT_EQ(w.find<plat::TextBox>("Uval")->text(), "0.00000");
    prompt.answer(qel::MsgResult::OK);
    w.find<plat::CommandButton>("store")->click();
    EXPECT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(qel::project().Qe_Base(2), 0.3f);
    EXPECT_TRUE(loaded(qel::constructionWindows().uvalplatta()));
}

TEST_F(CalculatorWindows, SlabForgetsTheSenderAfterDelivering) {
    FakeConstructSpec spec;
    // With a sender given, the value goes to it as the text shown in the Uval box, all five
    // decimals included, and the project keeps its 0.
    qel::Uvalplatta &w = qel::showUvalplatta(
        qel::constructionWindows(), qel::project(), qel::constructionGlobals().BuildingDialogValues,
        qel::popt().Language(), qel::popt().UvalBase(), 0, qel::programServices(), &spec, 2);
    w.find<plat::CommandButton>("store")->click();
    EXPECT_EQ(spec.received, QStringList{"0.50400"});
    EXPECT_EQ(qel::project().Qe_Base(2), 0);
    // The first window is really deleted before the next opening, so the later one cannot lean on
    // anything the old window still held.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A later opening from the main menu hands its value to the project, not to the old sender.
    qel::Uvalplatta &later = qel::showUvalplatta(
        qel::constructionWindows(), qel::project(), qel::constructionGlobals().BuildingDialogValues,
        qel::popt().Language(), qel::popt().UvalBase(), 0, qel::programServices());
    later.find<plat::CommandButton>("store")->click();
    EXPECT_EQ(spec.received.size(), 1);
    EXPECT_NEAR(qel::project().Qe_Base(2), 0.504f, 1e-6);
}

// ---- Layered construction -------------------------------------------------------------------------

TEST_F(CalculatorWindows, LayeredOpensWithTheSurfaceResistancesAlone) {
    qel::Uval_calc &w = qel::showUval_calc(qel::constructionWindows(), programUvalCalcInputs(),
                                           qel::programServices(), qel::programDesktop());
    // With no layers only the surface resistances count: 1 / 0.17 = 5.88.
    EXPECT_EQ(w.find<plat::Label>("resultat")->Caption(), "5.88");
    auto *names = w.find<plat::ListBox>(QString::fromUtf8("Vägg_Lista_Namn"));
    ASSERT_EQ(names->ListCount(), 12);
    EXPECT_EQ(names->List(0), "-");
    EXPECT_EQ(w.find<plat::ComboBox>("mat_lista")->ListCount(), 40);
    // With both surface resistances off and no layers the total resistance is 0 and has no
    // reciprocal, so the label shows "-*-" instead of a number.
    w.find<plat::CheckBox>("Ry_chk")->setValue(0);
    w.find<plat::CheckBox>("Ri_chk")->setValue(0);
    EXPECT_EQ(w.find<plat::Label>("resultat")->Caption(), "-*-");
    w.find<plat::CheckBox>("Ry_chk")->setValue(1);
    // Row -1 of the working set belongs to this surface resistance. Its Tjocklek holds the
    // resistance 0.04 itself, not a thickness in millimetres.
    EXPECT_FLOAT_EQ(qel::popt().LagerMaterial_T(-1).Tjocklek, 0.04f) << "the value box's text again";
}

TEST_F(CalculatorWindows, LayeredChoosingAMaterialUsesTheRow) {
    qel::Uval_calc &w = qel::showUval_calc(qel::constructionWindows(), programUvalCalcInputs(),
                                           qel::programServices(), qel::programDesktop());
    // The material goes into the selected row, so the row has to be selected first.
    w.selectRow(2);
    w.chooseMaterial(24); // library material 23, λ 0.055, 100 mm
    EXPECT_EQ(w.find<plat::ListBox>(QString::fromUtf8("Vägg_Lista_Namn"))->List(2), "Wool");
    EXPECT_EQ(w.find<plat::ListBox>(QString::fromUtf8("Vägg_Lista_Tjock"))->List(2), "100");
    EXPECT_EQ(qel::popt().LagerMaterial_T(2).Exist, -1);
    // The total resistance is 0.17 + 1.818 = 1.988 and its reciprocal 0.50297. The expected text
    // is 0.502, so the digits are cut after the third decimal and not rounded.
    EXPECT_EQ(w.find<plat::Label>("resultat")->Caption(), "0.502") << "R = 0.17 + 100 / 0.055 / 1000";

    // A fixed thickness stays when another material is chosen.
    w.find<plat::CheckBox>("Editerad")->setValue(1);
    w.typeThickness("50");
    w.chooseMaterial(2); // concrete, typical 100 mm
    EXPECT_FLOAT_EQ(qel::popt().LagerMaterial_T(2).Tjocklek, 50);
    // LagerMaterial_T is the working copy the window edits, and LagerMaterial the committed set. A
    // change that writes to the latter while the window is open breaks this.
    EXPECT_EQ(qel::popt().LagerMaterial(2).Exist, 0) << "nothing is committed before OK";
}

TEST_F(CalculatorWindows, LayeredOkWithoutAResultTellsWhyAndStaysOpen) {
    qel::project().Qe_Roof(2) = 0.3f;
    qel::Uval_calc &w = qel::showUval_calc(qel::constructionWindows(), programUvalCalcInputs(),
                                           qel::programServices(), qel::programDesktop());
    w.find<plat::CheckBox>("Ry_chk")->setValue(0);
    w.find<plat::CheckBox>("Ri_chk")->setValue(0);
    // The roof is ticked as a receiver, so the unchanged 0.3 comes from the refusal and not from a
    // missing choice.
    w.array<plat::CheckBox>("Var")(0)->setValue(1);
    prompt.answer(qel::MsgResult::OK);
    w.find<plat::CommandButton>("buidquit")->click();
    EXPECT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(qel::project().Qe_Roof(2), 0.3f) << "\"-*-\" is never handed on as 0";
    EXPECT_TRUE(loaded(qel::constructionWindows().uvalCalc()));
    EXPECT_TRUE(runs.empty());
}

TEST_F(CalculatorWindows, LayeredOkIntoTheProjectCommitsAndCalculatesOnce) {
    qel::Uval_calc &w = qel::showUval_calc(qel::constructionWindows(), programUvalCalcInputs(),
                                           qel::programServices(), qel::programDesktop());
    w.selectRow(0);
    w.chooseMaterial(24);
    // Box 0 stands for the roof and box 5 for the base. Both get the value from the same click.
    w.array<plat::CheckBox>("Var")(0)->setValue(1);
    w.array<plat::CheckBox>("Var")(5)->setValue(1);
    w.find<plat::CommandButton>("buidquit")->click();
    // The project gets the number as the label shows it, 0.502, and not the unshortened 0.50297.
    EXPECT_FLOAT_EQ(qel::project().Qe_Roof(2), 0.502f);
    EXPECT_FLOAT_EQ(qel::project().Qe_Base(2), 0.502f);
    EXPECT_EQ(qel::project().Bl_Wall(2), 4);
    // The whole list is compared, so two ticked receivers must still lead to a single
    // recalculation, made under exactly this name.
    EXPECT_EQ(runs, std::vector<std::string>{"Uvärdes beräkning"});
    EXPECT_EQ(qel::popt().LagerMaterial(0).nr, 23) << "the working set is committed";
    EXPECT_FALSE(loaded(qel::constructionWindows().uvalCalc()));
}

TEST_F(CalculatorWindows, LayeredDeliversToItsSenderOnceAndForgetsIt) {
    FakeConstructSpec spec;
    qel::Uval_calc &w = qel::showUval_calc(qel::constructionWindows(), programUvalCalcInputs(),
                                           qel::programServices(), qel::programDesktop(), &spec, 1);
    // Ticked on purpose: if the boxes were heeded when there is a sender, the roof would get 5.88.
    w.array<plat::CheckBox>("Var")(0)->setValue(1);
    w.find<plat::CommandButton>("buidquit")->click();
    EXPECT_EQ(spec.received, QStringList{"5.88"});
    EXPECT_EQ(qel::project().Qe_Roof(2), 0) << "the boxes play no part on the sender's road";
    EXPECT_TRUE(runs.empty());
    // The first window is deleted here, so what the second one does with its value depends on its
    // own opening alone, which names no sender.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    qel::Uval_calc &later = qel::showUval_calc(qel::constructionWindows(), programUvalCalcInputs(),
                                               qel::programServices(), qel::programDesktop());
    later.array<plat::CheckBox>("Var")(0)->setValue(1);
    later.find<plat::CommandButton>("buidquit")->click();
    EXPECT_EQ(spec.received.size(), 1) << "a later use never writes into the old sender";
    EXPECT_FLOAT_EQ(qel::project().Qe_Roof(2), 5.88f);
}

TEST_F(CalculatorWindows, LayeredRoofDialogPresetsTheRoofBox) {
    // Set before the window opens, because the boxes are read right after opening and nothing else
    // would tell the window about the roof dialog.
    qel::mainModule().Bygg_konActive = 3;
    qel::Uval_calc &w = qel::showUval_calc(qel::constructionWindows(), programUvalCalcInputs(),
                                           qel::programServices(), qel::programDesktop());
    EXPECT_EQ(w.array<plat::CheckBox>("Var")(0)->Value(), 1);
    EXPECT_EQ(w.array<plat::CheckBox>("Var")(5)->Value(), 0);
}

TEST_F(CalculatorWindows, LayeredConstructionFileRoundTrip) {
    qeltest::TempDir dir;
    const std::string file = (dir / "wall.qem").string();
    // Saving and loading both get this one path without a dialog. The path is captured by
    // reference, so it has to live as long as the hook may be called.
    qel::fileDialogHook() = [&file](const qel::FileDialogRequest &) { return file; };
    qel::Uval_calc &w = qel::showUval_calc(qel::constructionWindows(), programUvalCalcInputs(),
                                           qel::programServices(), qel::programDesktop());
    w.selectRow(0);
    w.chooseMaterial(2);
    w.selectRow(1);
    w.chooseMaterial(24);
    // Row 2 is skipped, leaving a gap between filled rows. The file must bring the gap back as "-"
    // instead of closing it up.
    w.selectRow(3);
    w.chooseMaterial(4);
    const std::string shown = w.find<plat::Label>("resultat")->Caption().toStdString();
    w.MNUSave_Click();
    w.clearall_Click();
    w.find<plat::CheckBox>("Ry_chk")->setValue(0);
    // Guards the check after loading: if clearing had left the sum as it was, a load that did
    // nothing would pass unnoticed.
    EXPECT_NE(w.find<plat::Label>("resultat")->Caption().toStdString(), shown);
    w.MNULoad_Click();
    EXPECT_EQ(w.find<plat::Label>("resultat")->Caption().toStdString(), shown) << "and the sum is renewed";
    EXPECT_EQ(w.find<plat::CheckBox>("Ry_chk")->Value(), 1);
    // Choice 2 was library material 1, and it is the library number that comes back.
    EXPECT_EQ(qel::popt().LagerMaterial_T(0).nr, 1) << "the first layer comes back too";
    EXPECT_EQ(w.find<plat::ListBox>(QString::fromUtf8("Vägg_Lista_Namn"))->List(2), "-");

    // A file that is not a construction file changes nothing.
    qeltest::writeAll(dir / "wall.qem", "not a construction");
    prompt.answer(qel::MsgResult::OK);
    w.MNULoad_Click();
    EXPECT_EQ(w.find<plat::Label>("resultat")->Caption().toStdString(), shown);
    EXPECT_EQ(prompt.asked().size(), 1u);
}

TEST_F(CalculatorWindows, LayeredConstructionFilesAreAskedOfTheWindowsOwnDesktop) {
    qeltest::TempDir dir;
    qeltest::AnsweringDesktop desktop; // the program's file dialog fails the test if asked
    // The first path answers the save and the second the load. Both are the same file, so the load
    // reads what the save wrote.
    desktop.answers = {(dir / "own.qem").string(), (dir / "own.qem").string()};
    qel::Uval_calc &w = qel::showUval_calc(qel::constructionWindows(), programUvalCalcInputs(),
                                           qel::programServices(), desktop);
    w.selectRow(0);
    w.chooseMaterial(24); // library material 23
    const std::string shown = w.find<plat::Label>("resultat")->Caption().toStdString();
    w.MNUSave_Click();
    ASSERT_EQ(desktop.asked.size(), 1u);
    EXPECT_TRUE(desktop.asked[0].save);
    EXPECT_EQ(desktop.asked[0].defaultExtension, "qem");
    // The file is read here without the window, so an error shared by the window's saving and
    // loading cannot hide itself.
    plat::BinaryReader in = plat::BinaryReader::fromFile(dir / "own.qem");
    EXPECT_EQ(qel::readConstructionRecord(in).rows.at(0).name, qel::MaterialLib().Lists(23).Name);

    // Clearing first makes sure that the material and the sum checked below come from the file and
    // not from the rows still in the window.
    w.clearall_Click();
    w.MNULoad_Click();
    ASSERT_EQ(desktop.asked.size(), 2u);
    EXPECT_FALSE(desktop.asked[1].save);
    EXPECT_EQ(qel::popt().LagerMaterial_T(0).nr, 23);
    EXPECT_EQ(w.find<plat::Label>("resultat")->Caption().toStdString(), shown);
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(CalculatorWindows, LayeredConstructionFileKeepsAFirstLayerWhoseNameTheListCuts) {
    qeltest::TempDir dir;
    const std::string file = (dir / "wall.qem").string();
    qel::fileDialogHook() = [&file](const qel::FileDialogRequest &) { return file; };
    // Two names alike in their first 22 characters: only the whole name tells them apart.
    qel::MaterialLib().Lists(2).Name = "Concrete, reinforced (1 % steel)";
    qel::MaterialLib().Lists(3).Name = "Concrete, reinforced (2 % steel)";
    qel::Uval_calc &w = qel::showUval_calc(qel::constructionWindows(), programUvalCalcInputs(),
                                           qel::programServices(), qel::programDesktop());
    auto *names = w.find<plat::ListBox>(QString::fromUtf8("Vägg_Lista_Namn"));
    w.selectRow(0);
    // Choice 4 is library material 3, the second of the two names. A search by the cut name would
    // meet number 2 first, so 3 coming back shows that the whole name was used.
    w.chooseMaterial(4);
    w.selectRow(1);
    w.chooseMaterial(24);
    w.selectRow(0); // the list now shows the name cut
    ASSERT_EQ(names->List(0), "Concrete, reinforced (");
    const std::string shown = w.find<plat::Label>("resultat")->Caption().toStdString();
    w.MNUSave_Click();
    plat::BinaryReader in = plat::BinaryReader::fromFile(file);
    // The list shows the cut name at the time of saving, so the saved name has to come from the
    // material and not from the list's text.
    EXPECT_EQ(qel::readConstructionRecord(in).rows.at(0).name, "Concrete, reinforced (2 % steel)");

    w.clearall_Click();
    w.MNULoad_Click();
    // No question asked means that the saved name was found in the library again.
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_EQ(qel::popt().LagerMaterial_T(0).nr, 3);
    EXPECT_EQ(qel::popt().LagerMaterial_T(0).Exist, -1);
    EXPECT_EQ(qel::popt().LagerMaterial_T(1).nr, 23);
    EXPECT_EQ(w.find<plat::Label>("resultat")->Caption().toStdString(), shown);
}

// ---- Drawn wall ---------------------------------------------------------------------------------

TEST_F(CalculatorWindows, DrawnWallOpensOnOnePartOfEightLayers) {
    qel::Uval_calc_II &w =
        qel::showUval_calc_II(qel::constructionWindows(), qel::constructionGlobals().StoredWall,
                              qel::MaterialLib(), qel::programServices());
    // Parts and layers are counted from 0 in the wall but from 1 in the texts: part 0 is "FasadDel
    // 1" and layer 7 is captioned "Skikt 8 ", whose trailing space belongs to the expected text.
    EXPECT_EQ(w.wall().PartName(0), "FasadDel 1");
    // With a single part there is nothing to choose between, so the part list stays hidden until
    // the count is raised.
    EXPECT_FALSE(w.find<plat::ComboBox>("Delval")->isVisibleTo(&w));
    EXPECT_EQ(w.wall().NrOfLayer(0), 8);
    auto &captions = w.array<plat::Label>("SkiktBeskrivning");
    EXPECT_EQ(captions(0)->Caption(), "Skikt 1 Skickt 0");
    EXPECT_EQ(captions(7)->Caption(), "Skikt 8 ");
    EXPECT_TRUE(w.find<plat::PictureBox>("SkiktEgenskaper")->isVisibleTo(&w));
    EXPECT_EQ(w.find<plat::Label>("Skiktresultat")->Caption(),
              QString::fromUtf8("Skiktets uvärde är 10.000 W/m²,°C"));
    EXPECT_TRUE(w.drawn());
}

TEST_F(CalculatorWindows, DrawnWallLayerPanelAndStoredWall) {
    qel::Uval_calc_II &w =
        qel::showUval_calc_II(qel::constructionWindows(), qel::constructionGlobals().StoredWall,
                              qel::MaterialLib(), qel::programServices());
    w.pressAt(150, 50); // on the wall, in the second layer
    EXPECT_EQ(w.find<plat::Label>("SkiktDescript")->Caption(), "Skikt nr 2");
    w.pressAt(150, 15); // between wall and numbers: nothing
    EXPECT_EQ(w.find<plat::Label>("SkiktDescript")->Caption(), "Skikt nr 2");
    w.array<plat::TextBox>("DataIn")(0)->setText("50");
    w.array<plat::TextBox>("DataIn")(1)->setText("0,04");
    // 50 mm is 0.05 m, and 0.04 / 0.05 = 0.800.
    EXPECT_EQ(w.find<plat::Label>("Skiktresultat")->Caption(),
              QString::fromUtf8("Skiktets uvärde är 0.800 W/m²,°C"));
    // The hook answers in place of the colour dialog and ignores the colour it is handed. It must
    // be set before Colur_Click asks for it.
    qel::constructionWindows().constructionDialogHooks().optionalColourDialog = [](qel::RgbColor) {
        return qel::rgbColor(0, 0, 255);
    };
    w.Colur_Click(0);
    // The panel's figures are looked up in the wall only after this call. The pressed layer,
    // number 2 in the text, is layer 1 of part 0.
    w.SkiktOk_Click(0);
    EXPECT_EQ(w.wall().LayerThickness(0, 1), 50);
    EXPECT_EQ(w.wall().LayerBaseColor(0, 1), qel::rgbColor(0, 0, 255));

    // A library material through the material panel.
    w.MaterialCom_Click();
    // Row 24 of the list is library material 23, one ahead here as well, which the stored number
    // below confirms.
    w.find<plat::ComboBox>("MatLista")->setListIndex(24);
    w.MaterialValCommand_Click(3);
    EXPECT_EQ(w.wall().LayerName(0, 1), "Wool");
    EXPECT_EQ(w.wall().LayerStdNr(0, 1), 23);

    // Ok puts the wall into StoredWall. The window is then deleted, so the next one can only get
    // the Wool layer from there.
    w.ok_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qel::Uval_calc_II &again =
        qel::showUval_calc_II(qel::constructionWindows(), qel::constructionGlobals().StoredWall,
                              qel::MaterialLib(), qel::programServices());
    EXPECT_EQ(again.wall().LayerName(0, 1), "Wool") << "the stored wall comes back";
}

// The layer's U-value, λ / d, follows the thickness (mm) and the conductivity only while their boxes take
// the texts: a refused or half-typed text leaves the last taken pair's value.
TEST_F(CalculatorWindows, DrawnWallLayerValueFollowsOnlyTakenTexts) {
    qel::Uval_calc_II &w =
        qel::showUval_calc_II(qel::constructionWindows(), qel::constructionGlobals().StoredWall,
                              qel::MaterialLib(), qel::programServices());
    // The panel has to be open on a layer before its boxes are filled, since their values belong
    // to the pressed layer.
    w.pressAt(150, 50);
    auto &in = w.array<plat::TextBox>("DataIn");
    in(0)->setText("50");
    in(1)->setText("0,04");
    struct Case {
        int box; // 0 thickness, 1 conductivity
        const char *text;
        const char *value;
    };
    // The cases run on from one another and cannot be reordered. 100 mm gives 0.04 / 0.1 = 0.400,
    // then 0,02 gives 0.02 / 0.1 = 0.200, and 25 mm gives 0.02 / 0.025 = 0.800. 1e39 is refused
    // because it exceeds the largest float, about 3.4e38.
    const Case cases[] = {{0, "abc", "0.800"},  {0, "1e39", "0.800"}, {0, "100", "0.400"},
                          {1, "x", "0.400"},    {1, "2e", "0.400"},   {1, "-1", "0.400"},
                          {1, "0,02", "0.200"}, {0, "", "0.200"},     {0, "25", "0.800"}};
    for (const Case &c : cases) {
        in(c.box)->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(w.find<plat::Label>("Skiktresultat")->Caption(),
                  QString::fromUtf8("Skiktets uvärde är %1 W/m²,°C").arg(QString::fromLatin1(c.value)))
            << c.box << " " << c.text;
    }
}

TEST_F(CalculatorWindows, DrawnWallWithoutThicknessDrawsNoWallAndSaysSo) {
    qel::Uval_calc_II &w =
        qel::showUval_calc_II(qel::constructionWindows(), qel::constructionGlobals().StoredWall,
                              qel::MaterialLib(), qel::programServices());
    w.find<plat::TextBox>("AntOmr")->setText("3");
    EXPECT_TRUE(w.find<plat::ComboBox>("Delval")->isVisibleTo(&w));
    EXPECT_EQ(w.find<plat::ComboBox>("Delval")->List(2), "FasadDel 3");
    // Part 3 is chosen before the layer count is typed, so that the count applies to it and not to
    // the first part.
    w.Delval_Click(2);
    w.find<plat::TextBox>("AntLag")->setText("2"); // part 3 has no layers with a thickness
    EXPECT_FALSE(w.drawn());
    // Without a total thickness there is nothing to divide the drawing by, so a press has to be
    // ignored before any position is turned into a layer.
    w.pressAt(0, 50); // no scale: nothing opens, nothing fails
    w.find<plat::TextBox>("AntOmr")->setText("1");
    // Lowering the count changes only how many parts are in use; the entries beyond it are not
    // erased.
    EXPECT_EQ(w.wall().NrOfPart, 1);
    EXPECT_EQ(w.wall().PartName(2), "FasadDel 3") << "kept for a later increase";
}

// ---- A model other than the open project's -------------------------------------------------------

TEST_F(CalculatorWindows, CalculatorsHandTheirValuesToTheModelsTheyWereGiven) {
    qel::Project other;
    qel::EnvelopeValues otherDialog;
    // Copies and not references, since a reference would compare the open project with itself and
    // never show a change.
    const qel::Project openBefore = qel::project();
    const qel::EnvelopeValues dialogBefore = qel::constructionGlobals().BuildingDialogValues;
    // The step's name is printed on failure, because this check runs after several deliveries and
    // the line alone would not tell which one leaked.
    auto untouched = [&](const char *step) {
        EXPECT_TRUE(qel::project() == openBefore) << step;
        EXPECT_TRUE(qel::constructionGlobals().BuildingDialogValues == dialogBefore) << step;
    };

    // The slab's value by the set's mode: 0 the project, 2 the building dialog's values.
    qel::showUvalplatta(qel::constructionWindows(), other, otherDialog, qel::popt().Language(),
                        qel::popt().UvalBase(), 0, qel::programServices())
        .find<plat::CommandButton>("store")
        ->click();
    EXPECT_NEAR(other.Qe_Base(2), 0.504f, 1e-6);
    untouched("slab into the project");
    qel::popt().UvalBase().Mode = 2;
    // The first slab window is deleted before the second is opened with the new mode.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qel::showUvalplatta(qel::constructionWindows(), other, otherDialog, qel::popt().Language(),
                        qel::popt().UvalBase(), 0, qel::programServices())
        .find<plat::CommandButton>("store")
        ->click();
    EXPECT_NEAR(otherDialog.Base(2), 0.504f, 1e-6);
    untouched("slab into the building dialog");

    qel::UvalCalcInputs onOther = programUvalCalcInputs();
    qel::Uval_calc &layered = qel::showUval_calc(
        qel::constructionWindows(),
        {other, otherDialog, onOther.settings, onOther.library, onOther.host, onOther.storedWall,
         onOther.envelopeDialog, onOther.programYear, onOther.libraryChanged, onOther.frameInputs},
        qel::programServices(), qel::programDesktop());
    layered.array<plat::CheckBox>("Var")(0)->setValue(1);
    layered.find<plat::CommandButton>("buidquit")->click();
    EXPECT_FLOAT_EQ(other.Qe_Roof(2), 5.88f);
    untouched("layered");

    // Starts out empty. The window works on a wall of its own until Ok, which fills this pointer,
    // so the caller's variable itself has to reach the window.
    std::shared_ptr<qel::UValue_Class> otherWall;
    qel::Uval_calc_II &drawn = qel::showUval_calc_II(qel::constructionWindows(), otherWall,
                                                     qel::MaterialLib(), qel::programServices());
    drawn.find<plat::TextBox>("AntOmr")->setText("2");
    drawn.ok_Click();
    ASSERT_NE(otherWall, nullptr);
    EXPECT_EQ(otherWall->NrOfPart, 2);
    // The fixture never stores a wall, so a pointer that is set here could only have come from the
    // drawn wall's Ok.
    EXPECT_EQ(qel::constructionGlobals().StoredWall, nullptr) << "the program's stored wall stays unmade";
}

} // namespace

#include "calculator_windows_test.moc"
