// The advanced component panel in the whole program, without a display: the editor's button opens it on
// the editor's copy, and a lowest temperature before the heat recovery typed there reaches the run only
// through the panel's, the editor's and the system dialog's OK; any Cancel on the way stops it.
#include "hvac/forms/panel_advanced_component.h"
#include "hvac/forms/v_cav.h"
#include "hvac/forms/v_val.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/init_program.h"
#include "startup/program_state.h"
#include "support/pdf_words.h"
#include "support/qt_air_system_session.h"
#include "support/shipped_program.h"
#include "support/told_where.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace qel;

// Walks one value through nested windows that each keep their own copy: the panel's box, the
// editor's copies, the system dialog's working set and at last the project. The helpers open the
// editor from the dialog and the panel from the editor, so a test has to open them in that order
// and answer them in reverse. Typing and pressing go through the real widgets, and pending events
// are run after each click, before anything is read. The tests check every level separately, which
// shows at which step a value moved on or was dropped.
class AdvancedPanelSession : public qeltest::AirSystemSession {
protected:
    // Index 0 opens the day type stored at index 1 of the arrays; index 2 is the holiday.
    V_CAV *openEditor(V_VAL &dialog) {
        dialog.ctl<plat::CommandButton>("WorkMode", 0)->click();
        QApplication::processEvents();
        return dialog.editorWindow();
    }
    // The panel belongs to this editor, so a test that opens the editor again must fetch the panel
    // again too.
    AdvancedComponentPanel *openPanel(V_CAV &editor) {
        editor.ctl<plat::CommandButton>("Avanze")->click();
        QApplication::processEvents();
        return editor.advancedPanel();
    }
    // Imitates a user's edit in full: focus in, new text, edit signal, focus out. A handler tied
    // to any of these steps then runs as it would at the keyboard.
    static void type(QWidget &panel, const char *box, const char *text) {
        auto *b = panel.findChild<QLineEdit *>(box);
        // A failed ASSERT leaves only this helper; the calling test goes on with the box
        // untouched.
        ASSERT_NE(b, nullptr) << box;
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(b, &in);
        b->setText(text);
        // QLineEdit::setText emits textChanged but not textEdited, which Qt keeps for the user's
        // own edits, so the signal is sent by hand.
        emit b->textEdited(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(b, &out);
    }
    // A button of the panel.
    static void press(QWidget &w, const char *button) {
        auto *b = w.findChild<QPushButton *>(button);
        ASSERT_NE(b, nullptr) << button;
        b->click();
        QApplication::processEvents();
    }
    // The yearly energy of the heating coil (row 1 of the results' energy table), Wh.
    static double coilEnergy() { return energy(1); }
};

TEST_F(AdvancedPanelSession, ALowLimitThroughAllThreeOksPreheatsInTheRun) {
    // The test needs a starting limit below 10: with 10 or more already stored, typing 10 could
    // not raise the coil's energy.
    const float stored = project().SfpFlowData1[1];
    ASSERT_LT(stored, 10.0f) << "the default project preheats less than to 10 °C";
    const double coilBefore = coilEnergy();

    QPointer<V_VAL> dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    QPointer<V_CAV> editor = openEditor(*dialog);
    ASSERT_NE(editor, nullptr);
    shot(*dialog, "v_val.png");
    shot(*editor, "v_cav.png");
    AdvancedComponentPanel *panel = openPanel(*editor);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // The expected place goes through the same twips conversion, so the test does not depend on
    // the screen's scale.
    EXPECT_EQ(panel->pos(), QPoint(plat::twipsToPixels(100), plat::twipsToPixels(480)));
    EXPECT_EQ(panel->findChild<QLineEdit *>("LowLimit")->text().toStdString(), vb::CStr(stored));
    type(*panel, "LowLimit", "10");
    shot(*editor, "v_cav_advanced_panel.png");
    press(*panel, "AdvancedOk");
    EXPECT_FALSE(panel->isVisible());
    // Exact comparison is fine here, as 10 has an exact float value.
    EXPECT_EQ(editor->editor().copies().LowLimitCav[1], 10.0f);
    // The working set still holds the old limit at this point, so an editor that reloaded from it
    // on activation would lose what the panel's OK had just handed over.
    editor->reactivate();
    EXPECT_EQ(editor->editor().copies().LowLimitCav[1], 10.0f) << "a return to the editor keeps the copy";
    EXPECT_EQ(dialog->dialog().ws.SfpFlowData1Form[1], stored) << "the working set waits for the editor";

    editor->ctl<plat::CommandButton>("ok")->click();
    QApplication::processEvents();
    ASSERT_EQ(dialog->dialog().ws.SfpFlowData1Form[1], 10.0f);
    EXPECT_EQ(dialog->dialog().ws.SfpFlowData1Form[2], stored) << "the holiday is left alone";
    EXPECT_EQ(project().SfpFlowData1[1], stored) << "the project waits for the dialog";

    clock.advance(std::chrono::seconds(20));
    dialog->ctl<plat::CommandButton>("ok", 0)->click();
    QApplication::processEvents();
    EXPECT_EQ(project().SfpFlowData1[1], 10.0f);
    // Compared as larger or smaller only, so the test holds whatever the exact energy of the
    // default project is.
    EXPECT_GT(coilEnergy(), coilBefore) << "the outdoor air is preheated to 10 °C";
    shot(programResultsWindow(), "results_after_low_limit.png");
}

TEST_F(AdvancedPanelSession, ACancelOnTheWayStopsTheChange) {
    const float stored = project().SfpFlowData1[1];
    // workingSet is the limit expected in the dialog once the editor has closed, before the dialog
    // itself is answered.
    struct Case {
        const char *what;
        bool panelOk, editorOk;
        float workingSet;
    };
    // Only the last case gets 10 as far as the working set; in the first the editor's OK has
    // nothing new to pass on, and in the second its Cancel drops the copy.
    const Case cases[] = {
        {"panel Cancel, editor OK", false, true, stored},
        {"panel OK, editor Cancel", true, false, stored},
        {"panel OK, editor OK, dialog Cancel", true, true, 10},
    };
    // Each case ends with the dialog's Cancel, so the project is unchanged and the next one starts
    // from the same stored limit.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<V_VAL> dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        QPointer<V_CAV> editor = openEditor(*dialog);
        ASSERT_NE(editor, nullptr);
        AdvancedComponentPanel *panel = openPanel(*editor);
        ASSERT_NE(panel, nullptr);
        // Read before the panel is touched, as the value its Cancel must leave in place.
        const std::string sfp = editor->ctl<plat::TextBox>("fantal")->text().toStdString();
        type(*panel, "LowLimit", "10");
        type(*panel, "Lees_8", "1.9");
        press(*panel, c.panelOk ? "AdvancedOk" : "AdvancedCancel");
        EXPECT_FALSE(panel->isVisible());
        // Checked before the editor is answered: the panel's OK writes to the editor's box at
        // once, not when the editor closes.
        EXPECT_EQ(editor->ctl<plat::TextBox>("fantal")->text().toStdString(), c.panelOk ? "1.9" : sfp)
            << "the SFP box takes the panel's on OK only";
        editor->ctl<plat::CommandButton>(c.editorOk ? "ok" : "Cancel")->click();
        QApplication::processEvents();
        EXPECT_EQ(dialog->dialog().ws.SfpFlowData1Form[1], c.workingSet);
        // The editor opened again shows what the working set holds.
        editor = openEditor(*dialog);
        ASSERT_NE(editor, nullptr);
        panel = openPanel(*editor);
        ASSERT_NE(panel, nullptr);
        // The panel shows 10 in the third case and the stored limit in the other two.
        EXPECT_EQ(panel->findChild<QLineEdit *>("LowLimit")->text().toStdString(), vb::CStr(c.workingSet));
        editor->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
        clock.advance(std::chrono::seconds(20));
        dialog->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
        // Matters most in the third case, where the working set held 10 until this Cancel.
        EXPECT_EQ(project().SfpFlowData1[1], stored) << "no dialog OK, no change in the project";
    }
}

// The panel's print, reached from the main menu: the user is told where the description went, and the
// page carries the share typed in the panel and one it shows as it opens.
TEST_F(AdvancedPanelSession, ThePrintedDescriptionTellsWhereItWentAndCarriesThePanelsFigures) {
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        const std::filesystem::path pdf =
            std::filesystem::path(
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString()) /
            // Named in the language of the moment.
            (std::string(language).starts_with("Svenska") ? "qel-systembeskrivning.pdf"
                                                          : "qel-system-description.pdf");
        // An earlier run's file would let the read-back pass without anything having been printed;
        // removing a file that does not exist is no error.
        std::filesystem::remove(pdf);
        QPointer<V_VAL> dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        QPointer<V_CAV> editor = openEditor(*dialog);
        ASSERT_NE(editor, nullptr);
        AdvancedComponentPanel *panel = openPanel(*editor);
        ASSERT_NE(panel, nullptr);
        type(*panel, "Lees_3", "70");
        // Printed before any OK, so the page must take its figures from the panel's boxes as they
        // stand.
        press(*panel, "PrintL");
        EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.string()));
        const qeltest::PdfReadBack back = qeltest::readPdf(pdf);
        ASSERT_TRUE(back.opened);
        // Lees_3 was typed above, while Lees_2 still has its opening value. Both are compared as
        // the box shows them, so the number format need not be known here.
        for (const char *box : {"Lees_3", "Lees_2"}) {
            const std::string shown = panel->findChild<QLineEdit *>(box)->text().toStdString();
            ASSERT_FALSE(shown.empty()) << box;
            EXPECT_NE(back.find(shown), nullptr) << box << " " << shown;
        }
        // In the program's page frame under its title, its one page numbered at its foot: "sida 1 (1)".
        const std::string title = popt().Language().Strings(7335);
        // Only the title's first word is looked for; a title without a space is taken whole, since
        // substr accepts npos as its length.
        EXPECT_NE(back.find(title.substr(0, title.find(' '))), nullptr) << title;
        EXPECT_NE(back.find("QEL"), nullptr) << "the frame's product box";
        const qeltest::PrintedPageNumber n = qeltest::printedPageNumber(back, 1, "-");
        EXPECT_EQ(back.pages, 1);
        EXPECT_EQ(n.foot, 1);
        EXPECT_EQ(n.footTotal, 1);
        // A description that cannot be written (a folder stands where its file would go) is told as a
        // failed printout, and why.
        std::filesystem::remove(pdf);
        // The printed file had to be removed first, because a directory cannot be created where a
        // regular file stands.
        std::filesystem::create_directories(pdf);
        press(*panel, "PrintL");
        // The folder is empty, so a plain remove takes it away and the next language can write its
        // file.
        std::filesystem::remove(pdf);
        // back() on an empty list is undefined, so the test stops here if nothing was told.
        ASSERT_FALSE(prompt.asked().empty());
        const std::string failed = popt().Language().Strings(8105);
        // rfind from position 0 tests for a prefix: the message must open with the failure text
        // and a colon, and the reason after it is left open.
        EXPECT_EQ(prompt.asked().back().text.rfind(failed + ": ", 0), 0u) << prompt.asked().back().text;
        // Closed from the innermost window outwards, so the next language starts with a newly
        // opened dialog.
        press(*panel, "AdvancedCancel");
        editor->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
        dialog->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
    }
}

} // namespace
