// The heat-production window, the design-power window, the climate-control dialog and its air-handling
// editor opened from the main window's menus in English and in Swedish: every caption that has a text
// number shows that text of the chosen language file.
#include "heatsupply/forms/dim_effekt.h"
#include "heatsupply/forms/energi_tillforsel.h"
#include "hvac/forms/v_cav.h"
#include "hvac/forms/v_val.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "support/qt_air_system_session.h"
#include "support/qt_calculated_program.h"
#include "support/qt_kept_pictures.h"
#include "support/shipped_program.h"
#include "ui/forms/file_commands.h"
#include "ui/forms/grunden.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qel;

// Pairs a control's object name with the number its text has in the language file.
struct Caption {
    const char *control;
    int textNr;
};

// What the control shows as its caption, without the access-key mark.
std::string captionOf(QWidget &w, const char *name) {
    QWidget *c = w.findChild<QWidget *>(name);
    // A missing control gives a readable text instead of a crash; it matches no caption, so the
    // failed comparison names the control.
    if (!c)
        return "(no control " + std::string(name) + ")";
    // Stays empty for a control of another kind than the three below. The comparison then fails,
    // since expectCaptions insists on an expected text that is not empty.
    QString t;
    if (auto *l = qobject_cast<QLabel *>(c))
        t = l->text();
    else if (auto *b = qobject_cast<QAbstractButton *>(c))
        t = b->text();
    else if (auto *g = qobject_cast<QGroupBox *>(c))
        t = g->title();
    // remove() changes t in place and takes out each '&', the mark Qt uses for access keys. textOf
    // does the same to the expected text, so the two can be compared.
    return t.remove('&').trimmed().toStdString();
}

// Reads the text from the language in use at the time of the call, so the language has to be
// chosen before this is used. The '&' marks and the outer spaces go, as in captionOf.
std::string textOf(int n) {
    std::string t = popt().Language().Strings(n);
    t.erase(std::remove(t.begin(), t.end(), '&'), t.end());
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    while (!t.empty() && t.front() == ' ')
        t.erase(t.begin());
    return t;
}

// Runs the air-system session once per language file; the parameter is the file's name.
class InputWindowCaptions : public qeltest::AirSystemSession,
                            public ::testing::WithParamInterface<const char *> {
protected:
    InputWindowCaptions() { withResultsWindow = false; }

    // The ASSERT leaves this helper only, not the test that called it, so the remaining captions
    // of that window are skipped while the test goes on to close it.
    void expectCaptions(QWidget &w, const std::vector<Caption> &captions) {
        for (const Caption &c : captions) {
            SCOPED_TRACE(c.control);
            // Without this check an empty language text would match a control with an empty
            // caption, and the test would pass without showing anything.
            ASSERT_FALSE(textOf(c.textNr).empty()) << "text " << c.textNr << " is in the language file";
            EXPECT_EQ(captionOf(w, c.control), textOf(c.textNr)) << "text " << c.textNr;
        }
    }
    // The suffix keeps the two languages from sharing a picture: "heat_production" becomes
    // heat_production_en.png for English.cod and heat_production_sv.png for the other file.
    std::string shotName(const std::string &window) const {
        return window + "_" + (std::string(GetParam()) == "English.cod" ? "en" : "sv") + ".png";
    }
};

TEST_P(InputWindowCaptions, TheHeatProductionWindowShowsTheChosenLanguage) {
    ASSERT_TRUE(qeltest::useShippedLanguage(GetParam()));
    // Guards against a silent pass: the caption checks sit in a callback, and if the window never
    // came up none of them would run.
    bool shown = false;
    // Has to be set up before the menu action is triggered, as the window is examined and closed
    // from inside this callback.
    qeltest::whenShown<heat::EnergiTillforsel>("EnergiTillforsel", [&](heat::EnergiTillforsel &w) {
        shown = true;
        expectCaptions(w, {{"ModeFrame", 5341},
                           {"WorkMode0", 5382},
                           {"WorkMode1", 5381},
                           {"WorkMode2", 5380},
                           {"WorkMode3", 5379},
                           {"PriorSimFrame0", 5462},
                           {"PriorSimFrame1", 5463},
                           {"PriorSimFrame2", 5464},
                           {"FuelPage", 5355},
                           {"FuelNameLabel1", 5355},
                           {"FuelSortLabel", 5443},
                           {"FuelEnergyLabel", 5375},
                           {"PropertySimple_FuelPriceLabel", 5377},
                           {"PowerPage", 5370}});
        qeltest::keepPicture(w, shotName("heat_production"));
        w.close();
    });
    window->menuAction("MNU_HeatGeneration")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(shown);
}

TEST_P(InputWindowCaptions, TheClimateControlDialogAndItsEditorShowTheChosenLanguage) {
    ASSERT_TRUE(qeltest::useShippedLanguage(GetParam()));
    // The start's project has a variable-flow system (2), the office one with water-borne cooling (3).
    for (const char *kind : {"start", "office"}) {
        SCOPED_TRACE(kind);
        // The first round uses the project the session starts with; the second replaces it, and
        // the events are handled before the dialog is opened on the new one.
        if (std::string(kind) == "office") {
            NewDefaultProjectCommand(1);
            QApplication::processEvents();
        }
        // A QPointer turns null if the dialog is deleted, which the check before closing it
        // further down relies on.
        QPointer<V_VAL> dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        expectCaptions(*dialog, {{"workholi", 7580}, {"heaton", 3466}, {"coolon", 3489}, {"Sollast", 3467}});
        qeltest::keepPicture(*dialog, shotName(std::string("v_val_") + kind));
        // The editor is opened from the dialog's first mode button and then fetched from the
        // dialog, so this also covers the way from one to the other.
        dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
        QPointer<V_CAV> editor = dialog->editorWindow();
        ASSERT_NE(editor, nullptr);
        QApplication::processEvents();
        expectCaptions(*editor, {{"UFSV", 3265}});
        // The flow label is checked for the start project alone; the office round skips this
        // block.
        if (std::string(kind) == "start") {
            // The necessary flow the program worked out, in its unit, beside the full-flow button.
            auto *flow = editor->findChild<QLabel *>("selflowfrcap_1");
            ASSERT_NE(flow, nullptr);
            EXPECT_TRUE(flow->isVisible());
            // The expected text is built from what the box itself shows, so the check holds
            // whatever flow was worked out and whatever decimal sign is in use.
            const std::string shown = editor->ctl<plat::TextBox>("Flödes_Visning", 1)->text().toStdString();
            EXPECT_EQ(flow->text().toStdString(), shown + " l/s m²");
        }
        qeltest::keepPicture(*editor, shotName(std::string("v_cav_") + kind));
        // The editor goes first, and events are handled before the dialog that opened it is looked
        // at again.
        editor->close();
        QApplication::processEvents();
        if (dialog)
            dialog->close();
        QApplication::processEvents();
    }
}

TEST_P(InputWindowCaptions, TheDesignPowerWindowShowsTheChosenLanguage) {
    ASSERT_TRUE(qeltest::useShippedLanguage(GetParam()));
    window->menuAction("MNU_DimEff")->trigger();
    QApplication::processEvents();
    // This window is still open when the trigger returns, so it is looked up among the top-level
    // windows and needs no callback.
    auto *w = qeltest::topLevel<heat::DimEffekt>("DimEffekt");
    ASSERT_NE(w, nullptr);
    expectCaptions(*w, {{"Label2_0", 585}, {"Cancel", 287}});
    qeltest::keepPicture(*w, shotName("design_power"));
    w->close();
}

// Each test above runs twice, once per file name. The names have to be spelled exactly so, as
// shotName compares with "English.cod".
INSTANTIATE_TEST_SUITE_P(BothLanguages, InputWindowCaptions, ::testing::Values("English.cod", "Svenska.cod"));

} // namespace
