// The shading-device dialog opened from the window and roof dialogs: which group it edits, where its OK
// writes (the building dialog's working copies, the project only through the building dialog's OK), and
// that Cancel leaves everything as it was.
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "construction/construction_globals.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_dialogs.h"
#include "construction/forms/envelope_part_forms.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/forms/sol_sk_par.h"
#include "ui/forms/program_building_dialog.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/source_dir.h"
#include "ui/forms/program_window_contexts.h"
#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// Taken from the source tree, so the language file is found whatever directory the tests are
// started in.
const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// Each test opens the real building dialog, goes through the window or roof dialog to the shading
// dialog, and reads the result at two levels: BuildingDialogValues while the building dialog is
// open, and project() once it has closed. The constructor sets up a project complete enough for
// these dialogs, and the destructor takes down whatever windows a test leaves behind.
class ShadeDeviceOpeners : public ::testing::Test {
protected:
    // The building dialog as the program opens it, its runs left here rather than calculated.
    BuildingDialogProgram building() {
        // Only the run callback is replaced. The rest of the context is the program's own, so OK
        // in the building dialog still reaches the project by the real path.
        BuildingDialogProgram p = programBuildingDialogContext();
        p.run = [](const std::string &) {};
        return p;
    }
    ShadeDeviceOpeners() {
        // The state keeps the addresses of two members of this fixture, so both have to exist for
        // as long as a window can ask or show anything modally.
        state->prompt = &prompt;
        state->messageLoop = &loop;
        prompt.okBoxesAnswerThemselves();
        createProgramSettings();
        popt().GetAdress().Language().Dir = languageFolder.string();
        popt().GetAdress().Language().Filename = "English.cod";
        std::string file = "English.cod";
        popt().Language().SetLanguage(file);
        // A point is the decimal sign here, which is why the tests type "0.3" and not "0,3".
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{".", ","});
        Project &p = project();
        p.Qe_Roof(0) = 100;
        p.Qe_Roof(2) = 0.2f;
        // The wall and window arrays run over 0 to 3. The shading groups further down are numbered
        // differently: 0 is the roof and 1 to 4 are the facades, for example 1 south and 2 east.
        for (int d = 0; d <= 3; ++d) {
            p.Qe_Wall(d, 0) = 50;
            p.Qe_Wall(d, 2) = 0.3f;
            p.Bl_Wall(d) = 4;
            p.Bl_Window(d) = 4;
            p.Qe_Window(d, 0) = 5;
            p.Qe_Window(d, 1) = 0.6f;
            p.Qe_Window(d, 2) = 1.2f;
            p.Qe_Window(d, 3) = 80;
        }
        p.Bl_Avskuggning(0) = 1; // one facade shaded, so the window dialog's button is free
        p.Qe_Totalyta = 200;
        p.Qe_VOLYM = 500;
        p.Qe_Floor(3) = 1;
        p.Kv_MarkReflektion = 0.2f;
        p.Lv_MaxStoreEffekt = 5e5f;
        p.SolSkParA(1) = 8;
        p.SolSkParB(1) = 16;
        // Column 1 of the direct factor, the warm part, is not set here. The tests count on it
        // reading 0 until an OK writes 0.3 or 0.51 there.
        for (int g = -1; g <= 4; ++g) {
            p.Qe_ShadeOnTemp(g, 0) = 10;
            p.Qe_ShadeOnTemp(g, 1) = 15;
            p.Qe_ShadeFaktorDir(g, 0) = 1;
            p.Qe_ShadeFaktorDiff(g, 0) = 1;
            p.Qe_ShadeFaktorDiff(g, 1) = 1;
        }
        p.ShadeGroupMode = 1; // same for all facades, as in every new project
        p.Pv_ChangeTime = 1;
    }
    ~ShadeDeviceOpeners() override {
        // The body of the destructor runs before the members are destroyed, so the windows close
        // while the prompt and the message loop still exist.
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        // Qt carries out deleteLater() only when its event is delivered. No event loop runs
        // between tests, so the pending deletions are delivered here and no window survives into
        // the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Gives null both when the form is not open and when it has no control of that name and type,
    // so callers can test one result for either case.
    template <class T> static T *control(const char *form, const char *name) {
        plat::Form *f = openForm(QString::fromUtf8(form));
        return f ? f->find<T>(QString::fromUtf8(name)) : nullptr;
    }
    static void click(const char *form, const char *name) {
        auto *b = control<QAbstractButton>(form, name);
        // A failed ASSERT in a helper leaves the helper only. The test that called it goes on,
        // with the failure recorded.
        ASSERT_NE(b, nullptr) << form << "." << name;
        b->click();
        // Lets queued work from the click finish before the caller looks at the forms.
        QApplication::processEvents();
    }
    // Clicks the opener's button; `user` acts in the shading dialog while it is shown modally.
    void openDevices(const char *form, const char *button, const std::function<void(SolSkPar &)> &user) {
        bool shown = false;
        // Armed before the click, because the click does not return until the modal dialog has
        // closed. The zero timer fires inside the dialog's own event loop, which is the one moment
        // when the dialog is visible and can be operated.
        QTimer::singleShot(0, [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<SolSkPar *>(top); d && d->isVisible()) {
                    shown = true;
                    EXPECT_TRUE(d->isModal());
                    user(*d);
                    // A dialog that `user` left open would keep the modal loop running and hang
                    // the test. Rejecting it ends the loop the way Cancel does.
                    if (d->isVisible())
                        d->reject();
                }
        });
        click(form, button);
        // Without this check a button that opens nothing would pass unnoticed, since the
        // expectations inside `user` would simply not run.
        EXPECT_TRUE(shown) << form << "." << button;
    }
    static void press(SolSkPar &d, const QString &name) { d.findChild<QAbstractButton *>(name)->click(); }
    // As the user types: the box gets the focus, then the text.
    static void type(SolSkPar &d, const char *name, const char *text) {
        QLineEdit *box = d.findChild<QLineEdit *>(QString::fromLatin1(name));
        QFocusEvent in(QEvent::FocusIn);
        // sendEvent delivers the focus event at once and needs no active window, so this also
        // works when the tests run without a display.
        QApplication::sendEvent(box, &in);
        box->setText(QString::fromUtf8(text));
    }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
};

// Each case ticks boxes in the shading dialog, types one factor and closes it. The groups in
// `written` must then hold 0.3 and the others 0. With "Same" cleared and facades 2 and 4 ticked,
// only those two change, although the dialog was opened on group 1: the edited group is not
// written unless it is ticked.
TEST_F(ShadeDeviceOpeners, OkWritesTheWorkingCopiesByRoutingAndCancelNothing) {
    const struct {
        const char *name;
        const char *part, *form, *button;
        // The group the dialog must start on: 1 from the window dialog, 0 from the roof dialog.
        int group;
        bool clearSame;
        std::vector<int> facades;
        const char *close;
        std::vector<int> written;
    } cases[] = {
        {"windows, same for all", "WINDOWS", "Kon_win", "skf", 1, false, {}, "ok", {0, 1, 2, 3, 4}},
        {"windows, east and north", "WINDOWS", "Kon_win", "skf", 1, true, {2, 4}, "ok", {2, 4}},
        {"windows, cancel", "WINDOWS", "Kon_win", "skf", 1, false, {}, "cancel", {}},
        {"roof, same for all", "ROOF", "Kon_roof", "SetParasol", 0, false, {}, "ok", {0, 1, 2, 3, 4}},
        {"roof, the roof alone", "ROOF", "Kon_roof", "SetParasol", 0, true, {0}, "ok", {0}},
        {"roof, cancel", "ROOF", "Kon_roof", "SetParasol", 0, true, {0}, "cancel", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A case that ends in OK changes the project. The copy serves both as the expected value
        // while the building dialog is open and as the starting point restored for the next case.
        const Project before = project();
        showBygg_kon(building());
        click("Bygg_kon", c.part);
        ASSERT_TRUE(openForm(c.form));
        openDevices(c.form, c.button, [&](SolSkPar &d) {
            EXPECT_EQ(d.editor().Group(), c.group);
            // A press toggles the box. It starts ticked because the fixture sets ShadeGroupMode to
            // 1, so one press clears it.
            if (c.clearSame)
                press(d, "Same");
            for (int f : c.facades)
                press(d, QStringLiteral("Facade_%1").arg(f));
            type(d, "Solv_1", "0.3"); // direct, warm part
            press(d, c.close);
        });
        const EnvelopeWorkingCopies &w = constructionGlobals().BuildingDialogValues;
        // Group -1 is included although no case lists it: a write to all groups must still leave
        // it at 0.
        for (int g = -1; g <= 4; ++g) {
            const bool written = std::find(c.written.begin(), c.written.end(), g) != c.written.end();
            EXPECT_EQ(w.ShadeFaktorDir(g, 1), written ? 0.3f : 0.0f) << g;
        }
        EXPECT_EQ(project(), before) << "the project only through the building dialog's OK";
        EXPECT_TRUE(openForm(c.form)) << "the opener stays open";
        click(c.form, "ok");
        click("Bygg_kon", "ok");
        // The project is read only after the building dialog has gone, because its OK is what
        // copies the working values over.
        ASSERT_FALSE(openBygg_kon(constructionWindows()));
        for (int g = 0; g <= 4; ++g) {
            const bool written = std::find(c.written.begin(), c.written.end(), g) != c.written.end();
            EXPECT_EQ(project().Qe_ShadeFaktorDir(g, 1), written ? 0.3f : 0.0f) << g;
        }
        project() = before;
    }
}

// The two results of a standard choice are taken over at different moments. The shading dialog's
// OK writes the factors to the working copies at once, while the device type waits for the window
// dialog's OK. Cancelling the window dialog therefore leaves 0.51 with type 0.
TEST_F(ShadeDeviceOpeners, StandardChoicesReachTheTypesOnlyThroughTheWindowDialogsOk) {
    const struct {
        const char *name;
        const char *solSkParClose, *konWinClose;
        float type;   // the east facade's standard device afterwards
        float factor; // its direct warm factor in the working copies afterwards
    } cases[] = {
        {"both OK", "ok", "ok", 3, 0.51f},
        {"window dialog cancelled", "ok", "Cancel", 0, 0.51f},
        {"shading dialog cancelled", "cancel", "ok", 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        showBygg_kon(building());
        // Set after the building dialog has opened, so the 0 expected in the cancelled cases is
        // known to come from here.
        constructionGlobals().BuildingDialogValues.ShadeDevice(2) = 0;
        click("Bygg_kon", "WINDOWS");
        openDevices("Kon_win", "skf", [&](SolSkPar &d) {
            // The name holds group and device: group 2, device 3, which gives type 3 and a direct
            // warm factor of 0.51.
            press(d, "StdSel2_3"); // fixed sparse on the east facade
            press(d, c.solSkParClose);
        });
        const EnvelopeWorkingCopies &w = constructionGlobals().BuildingDialogValues;
        EXPECT_EQ(w.ShadeFaktorDir(2, 1), c.factor);
        click("Kon_win", c.konWinClose);
        EXPECT_FALSE(openForm("Kon_win"));
        EXPECT_EQ(w.ShadeDevice(2), c.type);
        // The last case expects a factor of 0, so the 0.51 from the cases before it must disappear
        // with this Cancel.
        click("Bygg_kon", "Cancel");
    }
}

TEST_F(ShadeDeviceOpeners, TableEditsStayInTheDialogUntilItsOk) {
    const struct {
        const char *name;
        bool tableOk; // else closed by the title bar
        float written;
    } cases[] = {{"table OK", true, 0.3f}, {"title bar", false, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        showBygg_kon(building());
        click("Bygg_kon", "ROOF");
        openDevices("Kon_roof", "SetParasol", [&](SolSkPar &d) {
            press(d, "Lookatall");
            QLineEdit *cell = d.cell(1, 4); // south, direct warm
            cell->setText("0.3");
            // QLineEdit emits textEdited only for typing by the user, not for setText, so the
            // signal is sent by hand to make the table notice the change.
            emit cell->textEdited(cell->text());
            // The dialog's own "ok" is not pressed in either case, so a written 0.3 can only come
            // from the table's OK2.
            if (c.tableOk)
                press(d, "OK2");
            else
                d.close();
        });
        EXPECT_EQ(constructionGlobals().BuildingDialogValues.ShadeFaktorDir(1, 1), c.written);
        // The session is marked as changed only when the table was accepted. The second case also
        // shows that the mark from the first does not linger.
        EXPECT_EQ(buildingSession(constructionWindows()).InputChanged != 0, c.tableOk);
        click("Kon_roof", "Command3D2");
        click("Bygg_kon", "Cancel");
    }
}

TEST_F(ShadeDeviceOpeners, TheProjectKeepsTheDeviceChoicesThroughTheBuildingDialogsOkOnly) {
    for (const char *close : {"Cancel", "ok"}) {
        SCOPED_TRACE(close);
        // Set again on each pass to values that differ from what the dialog will choose, so a kept
        // old value and a written new one cannot be confused.
        project().ShadeGroupMode = 0;
        project().ShadeStdType(2) = 4;
        project().ShadeEditLast = -1;
        showBygg_kon(building());
        click("Bygg_kon", "WINDOWS");
        openDevices("Kon_win", "skf", [&](SolSkPar &d) {
            EXPECT_FALSE(d.findChild<QCheckBox *>(QStringLiteral("Same"))->isChecked());
            EXPECT_TRUE(d.standard(2, 4)->isChecked());
            press(d, "StdSel2_3"); // the east facade's device, which makes it the edited group
            press(d, "Same");
            press(d, "ok");
        });
        click("Kon_win", "ok");
        click("Bygg_kon", close);
        ASSERT_FALSE(openBygg_kon(constructionWindows()));
        // Compared as strings, since == on two char pointers would compare addresses.
        const bool ok = std::string(close) == "ok";
        // With OK the type goes from 4 to 3, the mode from 0 to 1 and the last edited group from
        // -1 to 2. With Cancel all three stay as they were set above.
        EXPECT_EQ(project().ShadeStdType(2), ok ? 3.0f : 4.0f);
        EXPECT_EQ(project().ShadeGroupMode, ok ? 1 : 0);
        EXPECT_EQ(project().ShadeEditLast, ok ? 2 : -1);
    }
}

} // namespace
