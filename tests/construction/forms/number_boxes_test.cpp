// The number boxes of the building dialog and its part dialogs, walked with letters, an empty box, -1,
// 1e30 and the bounds of each box's range: a box is red exactly when it holds no number of its quantity,
// OK stores nothing while one is, and every text box of each window is declared.
#include "climate/climate_globals.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "construction/construction_globals.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_dialogs.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/uval_calc.h"
#include "construction/forms/uvalplatta.h"
#include "platform/qt/form_controls.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/data_libraries.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "startup/uval_calc_inputs.h"
#include "support/helper_fakes.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/source_dir.h"
#include "ui/forms/program_building_dialog.h"
#include "ui/forms/program_construction_windows.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"
#include "ui/forms/program_window_contexts.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// The layered calculator's inputs as the program hands them over.
qel::UvalCalcInputs programUvalCalcInputs() {
    return qel::openProjectUvalCalcInputs([] { return qel::programPageFrameInputs(1); });
}

namespace fs = std::filesystem;
using namespace qel;

// Fills the project with plausible figures and opens the windows as the program does. Most tests
// go through walk, or use the same helpers directly, to compare a window's marks with its boxes
// and to check that a refused OK changes no data.
class EnvelopeNumberBoxes : public ::testing::Test {
protected:
    // The building dialog as the program opens it, its runs left here rather than calculated.
    BuildingDialogProgram building() {
        BuildingDialogProgram p = programBuildingDialogContext();
        p.run = [](const std::string &) {};
        return p;
    }
    ControlledAreaProgram controlledArea() {
        ControlledAreaProgram p = programControlledAreaContext();
        p.run = [](const std::string &) {};
        return p;
    }
    // The order matters: the prompt and message loop are in place before any window opens, the
    // settings exist before popt() is used, and the language is loaded before windows show texts.
    // The point as decimal sign makes typed values such as 0.15 readable whatever the machine's
    // own format is.
    EnvelopeNumberBoxes() {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        prompt.okBoxesAnswerThemselves();
        createProgramSettings();
        popt().GetAdress().Language().Dir = (fs::path(QEL_SOURCE_DIR) / "data" / "Language").string();
        popt().GetAdress().Language().Filename = "English.cod";
        std::string file = "English.cod";
        popt().Language().SetLanguage(file);
        popt().CheckChange = 0;
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{".", ","});
        // The boxes start with ordinary numbers, so a mark or a refusal in a test comes from the
        // value the test typed and not from an empty project. The leakage of 0.1 is also the value
        // the air leakage test expects to find again after a refusal.
        Project &p = project();
        p.Qe_Roof(0) = 100;
        p.Qe_Roof(1) = 0.02f;
        p.Qe_Roof(2) = 0.2f;
        for (int d = 0; d <= 3; ++d) {
            p.Qe_Wall(d, 0) = 50;
            p.Qe_Wall(d, 1) = 0.05f;
            p.Qe_Wall(d, 2) = 0.3f;
            p.Qe_Window(d, 0) = 5;
            p.Qe_Window(d, 1) = 0.6f;
            p.Qe_Window(d, 2) = 1.2f;
            p.Qe_Window(d, 3) = 80;
        }
        p.Qe_Base(0) = 100;
        p.Qe_Base(2) = 0.2f;
        p.Qe_Base(3) = 10;
        p.Qe_Totalyta = 200;
        p.Qe_VOLYM = 500;
        p.Qe_Floor(0) = 100;
        p.Qe_Floor(3) = 2;
        p.Qe_Leaking = 0.1f;
        p.Qe_Leaking2 = 0.2f;
        p.Kv_MarkReflektion = 0.2f;
        p.Lv_MaxStoreEffekt = 5e5f;
    }
    // A failed ASSERT can leave windows open, so they are closed here. The deferred deletions are
    // sent while the prompt and message loop still exist, since members are destroyed after this
    // body.
    ~EnvelopeNumberBoxes() override {
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // An ASSERT in a void helper ends the helper and not the test that called it. Callers that
    // depend on the result therefore check it themselves. Names go through fromUtf8 because form
    // and control names can hold non-ASCII letters.
    static void click(const char *form, const char *name) {
        auto *b = openForm(QString::fromUtf8(form))->find<QAbstractButton>(QString::fromUtf8(name));
        ASSERT_NE(b, nullptr) << form << "." << name;
        b->click();
        QApplication::processEvents();
    }

    // Walks one open window: declared, marked, and its OK refusing.
    void walk(const char *name, const char *ok) {
        // The form is looked up by name among the open ones, so it must be opened before walk is
        // called.
        plat::Form *form = openForm(QString::fromUtf8(name));
        ASSERT_NE(form, nullptr) << name;
        ASSERT_TRUE(findNumericBoxes(*form)) << name << " declares no number box";
        EXPECT_FALSE(findNumericBoxes(*form)->entries().empty()) << name;
        // The helpers return one line per box at fault, and each becomes a failure of its own, so
        // one run reports all of them instead of stopping at the first.
        for (const std::string &line : qeltest::undeclaredBoxes(*form))
            ADD_FAILURE() << line;
        for (const std::string &line : qeltest::wrongMarks(*form))
            ADD_FAILURE() << name << ": " << line;
        // Copies, not references: the check passed to okRefusesBadBoxes compares the live data
        // with them after a refused OK. The working copies are included because the part dialogs
        // can write there without touching the project.
        const Project projectBefore = project();
        const EnvelopeWorkingCopies copiesBefore = constructionGlobals().BuildingDialogValues;
        const size_t messagesBefore = prompt.asked().size();
        for (const std::string &line : qeltest::okRefusesBadBoxes(*form, QString::fromUtf8(ok), [&] {
                 return project() == projectBefore &&
                        constructionGlobals().BuildingDialogValues == copiesBefore;
             }))
            ADD_FAILURE() << name << ": " << line;
        EXPECT_GT(prompt.asked().size(), messagesBefore) << name << ": a refused OK says why";
    }

    // Declared first and so destroyed last: the program state outlives the prompt and message loop
    // that the constructor hooks into it.
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
};

TEST_F(EnvelopeNumberBoxes, BuildingDialogWithItsAreaPanel) {
    showBygg_kon(building());
    // The click has to come before walk, which would otherwise meet the panel's boxes while they
    // are out of reach.
    click("Bygg_kon", "FLOOR"); // the floor-area panel in front: its boxes are in reach
    walk("Bygg_kon", "ok");
    ASSERT_TRUE(openForm("Bygg_kon"));
    // The panel's own OK asks only for its boxes.
    auto *hpp = openForm("Bygg_kon")->find<plat::TextBox>("hpp");
    // The panel must still be showing after its own OK, which means the letters were refused.
    // isVisibleTo asks whether the panel is shown inside its form, apart from whether the form
    // itself is on screen.
    hpp->setText("abc");
    click("Bygg_kon", "OK_AREAS");
    EXPECT_TRUE(
        openForm("Bygg_kon")->find<plat::Control>("AREAS")->asWidget()->isVisibleTo(openForm("Bygg_kon")));
}

TEST_F(EnvelopeNumberBoxes, PartDialogs) {
    struct Part {
        const char *button, *form, *ok;
    };
    const Part parts[] = {{"FASADER", "Kon_wall", "ok"},
                          {"ROOF", "Kon_roof", "ok"},
                          {"BFLOOR", "Kon_base", "ok"},
                          {"WINDOWS", "Kon_win", "ok"},
                          {"DOORS", "Kon_Port", "ok"}};
    for (const Part &part : parts) {
        SCOPED_TRACE(part.form);
        // A part dialog is reached by its button in the building dialog, so that dialog is shown
        // at the start of each pass.
        showBygg_kon(building());
        click("Bygg_kon", part.button);
        walk(part.form, part.ok);
        // After all the refused OKs the part dialog must still be open. It is then unloaded and
        // its deletion carried out, so the next part starts without it.
        ASSERT_TRUE(openForm(QString::fromUtf8(part.form)));
        openForm(QString::fromUtf8(part.form))->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EnvelopeNumberBoxes, BuildingTypeAndSlabCalculator) {
    // This window is checked for its declared boxes and their marks, but its OK is not walked. It
    // is unloaded before the slab calculator opens.
    plat::Form &type = showByggnad(constructionWindows(), project(), climate(), qel::programServices(),
                                   [] { qel::StampDateTime(); });
    for (const std::string &line : qeltest::undeclaredBoxes(type))
        ADD_FAILURE() << line;
    for (const std::string &line : qeltest::wrongMarks(type))
        ADD_FAILURE() << "Byggnad: " << line;
    type.Unload();
    Uvalplatta &slab =
        showUvalplatta(constructionWindows(), project(), constructionGlobals().BuildingDialogValues,
                       popt().Language(), popt().UvalBase(), 0, qel::programServices());
    for (const std::string &line : qeltest::undeclaredBoxes(slab))
        ADD_FAILURE() << line;
    for (const std::string &line : qeltest::wrongMarks(slab))
        ADD_FAILURE() << "Uvalplatta: " << line;
    const Project before = project();
    // The button that takes the values is called store in this window, and the check after each
    // refusal compares the whole project.
    for (const std::string &line :
         qeltest::okRefusesBadBoxes(slab, "store", [&] { return project() == before; }))
        ADD_FAILURE() << "Uvalplatta: " << line;
}

TEST_F(EnvelopeNumberBoxes, ControlledAreaEditor) {
    plat::Form &w = showControlledArea(projectObjects().ControlledAreas, controlledArea());
    for (const std::string &line : qeltest::undeclaredBoxes(w))
        ADD_FAILURE() << line;
    for (const std::string &line : qeltest::wrongMarks(w))
        ADD_FAILURE() << "ControlledArea: " << line;
    // This editor works on the project's controlled areas, so the copy and the comparison cover
    // that object instead of the project.
    const ExternalBuildingPart before = projectObjects().ControlledAreas;
    const size_t messagesBefore = prompt.asked().size();
    for (const std::string &line :
         qeltest::okRefusesBadBoxes(w, "ok", [&] { return projectObjects().ControlledAreas == before; }))
        ADD_FAILURE() << "ControlledArea: " << line;
    EXPECT_GT(prompt.asked().size(), messagesBefore);
}

// The texts a window is opened with: its refusals' first line tells them from the program's.
class WindowTexts : public qeltest::SettingsOnMachine {
public:
    WindowTexts() : SettingsOnMachine(NumberFormat{".", ","}) {}
    // Text 2744 is the first line of a refusal. Replacing that one text, and leaving the other
    // numbers to the base class, makes a refusal recognisable as built from these texts.
    std::string languageText(int n) override {
        return n == 2744 ? std::string("Not a value of this window") : SettingsOnMachine::languageText(n);
    }
};

// A window refuses letters through the prompt and texts its opener gave it, never the program's: the
// program's prompt has no answer, so a question to it fails the test.
TEST_F(EnvelopeNumberBoxes, ARefusalIsShownWithTheMessagesTheWindowWasGiven) {
    qeltest::ScriptedPrompt programPrompt;
    // Puts the fixture's prompt back on every way out, including a failed ASSERT. It is declared
    // after programPrompt and so runs before that prompt is destroyed; without it the fixture's
    // destructor would close windows while the state still pointed at a dead local.
    struct PromptBack {
        qel::ScopedProgramState &state;
        Prompt *was;
        ~PromptBack() { state->prompt = was; }
    } back{state, state->prompt};
    state->prompt = &programPrompt;
    qeltest::ScriptedPrompt windowPrompt;
    windowPrompt.okBoxesAnswerThemselves();
    WindowTexts texts;
    ProgramControl control;
    // The window gets its own texts, control and prompt here, while the program state holds
    // programPrompt. A message that takes the wrong path therefore ends up in the wrong prompt and
    // is seen.
    const Services given(texts, control, windowPrompt);

    struct Case {
        const char *form, *ok;
        std::function<void()> open;
    };
    // Each opener hands the given services to the first window only. For Kon_wall and Uval_calc_II
    // that window opens the one under test, so these cases also check that the services are passed
    // on.
    const Case cases[] = {
        {"Bygg_kon", "ok",
         [&] {
             BuildingDialogProgram p = building();
             p.services = given;
             showBygg_kon(p);
         }},
        {"Kon_wall", "ok",
         [&] {
             BuildingDialogProgram p = building();
             p.services = given;
             showBygg_kon(p);
             click("Bygg_kon", "FASADER");
         }},
        {"ControlledArea", "ok",
         [&] {
             ControlledAreaProgram p = controlledArea();
             p.services = given;
             showControlledArea(projectObjects().ControlledAreas, p);
         }},
        {"Uvalplatta", "store",
         [&] {
             showUvalplatta(constructionWindows(), project(), constructionGlobals().BuildingDialogValues,
                            popt().Language(), popt().UvalBase(), 0, given);
         }},
        // The drawn calculator, opened by the layered one with what that was given.
        {"Uval_calc_II", "ok",
         [&] {
             showUval_calc(constructionWindows(), programUvalCalcInputs(), given, programDesktop())
                 .Altmenu_Click();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        c.open();
        plat::Form *form = openForm(QString::fromUtf8(c.form));
        ASSERT_NE(form, nullptr);
        ASSERT_NE(findNumericBoxes(*form), nullptr);
        QLineEdit *box = nullptr;
        // The first declared box in reach is used, since a box in a panel that is not in front
        // cannot be typed in by a user.
        for (const NumericBoxes::Entry &e : findNumericBoxes(*form)->entries())
            if (findNumericBoxes(*form)->isReachable(e.box)) {
                box = e.box;
                break;
            }
        ASSERT_NE(box, nullptr) << "no number box in reach";
        box->setText("abc");
        emit box->textEdited(box->text());
        // The count before the click is also the index of the first message the click adds: with 3
        // messages already asked, the new one is asked()[3]. The ASSERT on the size must stay
        // ahead of that indexing.
        const size_t before = windowPrompt.asked().size();
        click(c.form, c.ok);
        ASSERT_NE(openForm(QString::fromUtf8(c.form)), nullptr) << "the refused OK closed the window";
        ASSERT_GT(windowPrompt.asked().size(), before) << "the window's prompt was not asked";
        const std::string &text = windowPrompt.asked()[before].text;
        // rfind with start position 0 can match at the very beginning only, so this tests that the
        // message starts with the window's own line. The second check finds the rejected entry
        // quoted in the message.
        EXPECT_EQ(text.rfind("Not a value of this window\n", 0), 0u) << text;
        EXPECT_NE(text.find("(abc)"), std::string::npos) << text;
        // front() is evaluated when the expectation fails, which means the list has an entry; on
        // success the streamed text is not evaluated.
        EXPECT_TRUE(programPrompt.asked().empty()) << programPrompt.asked().front().text;
        // The windows of this case are closed and deleted while the given services are alive, and
        // before the next case opens its own.
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Letters in the air leakage used to become 0 on OK without a word, which cut the room heating.
TEST_F(EnvelopeNumberBoxes, LettersInTheAirLeakageAreRefusedAndTheLeakageKept) {
    showBygg_kon(building());
    auto *leaking = openForm("Bygg_kon")->find<plat::TextBox>("leaking");
    leaking->setText("abc");
    emit leaking->textEdited(leaking->text());
    // The mark appears while typing, before OK is pressed.
    EXPECT_TRUE(NumericBoxes::isMarked(leaking));
    click("Bygg_kon", "ok");
    ASSERT_TRUE(openBygg_kon(constructionWindows())) << "the dialog stays open";
    EXPECT_EQ(project().Qe_Leaking, 0.1f);
    ASSERT_FALSE(prompt.asked().empty());
    // The refusal quotes the entry, then the allowed range and the unit, so this also fixes the
    // leakage range at 0 to 5.
    EXPECT_NE(prompt.asked().back().text.find("(abc)  [0, 5] 1/h"), std::string::npos)
        << prompt.asked().back().text;

    // 0.15 lies within 0 to 5, so the mark goes, OK closes the dialog and the value is stored.
    // This shows that the earlier refusal came from the letters and did not block the dialog for
    // good.
    leaking->setText("0.15");
    emit leaking->textEdited(leaking->text());
    EXPECT_FALSE(NumericBoxes::isMarked(leaking));
    click("Bygg_kon", "ok");
    EXPECT_FALSE(openBygg_kon(constructionWindows()));
    EXPECT_EQ(project().Qe_Leaking, 0.15f);
}

// An orientation of 1e30 was named and then taken by OK.
TEST_F(EnvelopeNumberBoxes, AnOrientationBeyondAWholeTurnIsNotTaken) {
    showBygg_kon(building());
    auto *vink = openForm("Bygg_kon")->find<plat::TextBox>("vink");
    // 1e30 reads as a number, so a test for letters alone would let it pass; it is the range that
    // must refuse it. Both signals are sent, as when a user types and then leaves the box.
    vink->setText("1e30");
    emit vink->textEdited(vink->text());
    emit vink->editingFinished();
    EXPECT_TRUE(NumericBoxes::isMarked(vink));
    click("Bygg_kon", "ok");
    EXPECT_TRUE(openBygg_kon(constructionWindows()));
    // The constructor sets no orientation, so 0 is the project's starting value and shows that OK
    // stored nothing.
    EXPECT_EQ(project().Omgivning.ByggnadsVinkel, 0.0f);
}

} // namespace
