// The advanced heat-exchanger window over the editor's copies and the night-cooling parameters window
// over the project's parameters: what opens, what the switches cover, and what OK and Cancel leave.
#include "common/forms/form_translation.h"
#include "hvac/forms/aktivnattkyla_form.h"
#include "hvac/forms/heat_exchanger_advanced.h"

#include "common/forms/numeric_boxes.h"
#include "platform/qt/form_controls.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/program_desktop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

using namespace qel;

void keepPicture(QWidget &w, const std::string &name) {
    w.show();
    QApplication::processEvents();
    const std::filesystem::path png = std::filesystem::path(::testing::TempDir()) / (name + ".png");
    ASSERT_TRUE(w.grab().save(QString::fromStdString(png.string())));
    qeltest::keepFile(png, png.filename().string());
}

SystemEditorCopies copiesWithDucts() {
    SystemEditorCopies c;
    for (int d = 1; d <= 2; ++d) {
        c.HxUseCav(d)(2) = 1; // the efficiency varies
        c.HxValueCav(d)(1)(1) = -20, c.HxValueCav(d)(2)(1) = 10;
        c.HxValueCav(d)(1)(2) = 70, c.HxValueCav(d)(2)(2) = 80;
        c.HxValueCav(d)(2)(4) = 75;
        c.HxUseCav(d)(7) = 1;          // duct term 2 in force
        c.HxValueCav(d)(1)(7) = 12.5f; // its UA
        c.HxValueCav(d)(2)(7) = 18;    // its fixed temperature
    }
    return c;
}

TEST(HeatExchangerWindow, SwitchesCoverTheirFieldsAndOkWritesOnlyTheCopiesOfItsDayType) {
    ScopedProgramState state;
    SystemEditorCopies copies = copiesWithDucts();
    const SystemEditorCopies before = copies;
    std::optional<std::string> efficiency;
    HeatExchangerAdvancedWindow w(copies, 2, programServices(),
                                  [&](const std::string &e) { efficiency = e; });
    w.show();
    EXPECT_EQ(w.height(), 393); // the duct terms lie below the visible part
    EXPECT_GT(w.ctl("Trans_Val", 2)->Top(), 393 * 15);
    EXPECT_EQ(w.ctl<plat::TextBox>("Trans_Val", 2)->text(), QStringLiteral("12.5"));
    EXPECT_FALSE(w.ctl("VariVerkFr")->asWidget()->isVisible());
    EXPECT_TRUE(w.ctl("DesiFr")->asWidget()->isVisible());
    EXPECT_EQ(w.ctl<plat::TextBox>("VGRAD", 4)->text(), QStringLiteral("-99"));
    keepPicture(w, "sfpC4_HeatExchangerAdvanced");

    // Unticking the varying efficiency covers the line and shows a flat one from the constant value.
    w.ctl<plat::CheckBox>("VariVerk")->click();
    EXPECT_TRUE(w.ctl("VariVerkFr")->asWidget()->isVisible());
    EXPECT_EQ(w.ctl<plat::TextBox>("VGRAD", 0)->text(), QStringLiteral("75"));
    w.ctl<plat::TextBox>("VGRAD", 7)->setText("65");
    w.ok_Click();
    ASSERT_TRUE(efficiency);
    EXPECT_EQ(*efficiency, "65");
    EXPECT_EQ(copies.HxValueCav(2)(1)(1), -10.0f); // flat line from -10 to 10 °C
    EXPECT_EQ(copies.HxValueCav(2)(2)(1), 10.0f);
    EXPECT_EQ(copies.HxValueCav(2)(1)(2), 65.0f);
    EXPECT_EQ(copies.HxUseCav(2)(2), 0.0f);
    EXPECT_EQ(copies.HxValueCav(2)(1)(7), 12.5f); // the duct term passes through
    EXPECT_EQ(copies.HxValueCav(2)(2)(7), 18.0f);
    EXPECT_EQ(copies.HxUseCav(2)(7), 1.0f);
    EXPECT_EQ(copies.HxValueCav(1)(1)(2), before.HxValueCav(1)(1)(2)); // the other day type untouched
    EXPECT_EQ(copies.HxUseCav(1)(2), 1.0f);
}

TEST(HeatExchangerWindow, CancelWritesNothing) {
    ScopedProgramState state;
    SystemEditorCopies copies = copiesWithDucts();
    bool told = false;
    HeatExchangerAdvancedWindow w(copies, 1, programServices(), [&](const std::string &) { told = true; });
    w.ctl<plat::TextBox>("VGRAD", 7)->setText("10");
    w.ctl<plat::CheckBox>("NoHeat")->click();
    w.ctl<plat::CommandButton>("Cancel")->click();
    EXPECT_FALSE(told);
    EXPECT_EQ(copies.HxValueCav(1)(2)(4), 75.0f);
    EXPECT_EQ(copies.HxUseCav(1)(4), 0.0f);
}

// Every box, the covered and the lower ones too, walked with letters, an empty box, -1, 1e30 and its
// bounds: red exactly when it holds no number of its quantity, and OK writes nothing while one is.
TEST(HeatExchangerWindow, EveryBoxIsCheckedAndOkWaitsForNumbers) {
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    state->prompt = &prompt;
    SystemEditorCopies copies = copiesWithDucts();
    int told = 0;
    HeatExchangerAdvancedWindow w(copies, 1, programServices(), [&](const std::string &) { ++told; });
    w.show();
    for (const std::string &line : qeltest::undeclaredBoxes(w))
        ADD_FAILURE() << line;
    for (const std::string &line : qeltest::wrongMarks(w))
        ADD_FAILURE() << line;
    for (const std::string &line : qeltest::okRefusesBadBoxes(
             w, "ok", [&] { return told == 0 && copies.HxValueCav(1)(2)(4) == 75.0f; }))
        ADD_FAILURE() << line;
    EXPECT_FALSE(prompt.asked().empty());
}

class NightCoolingWindowTest : public ::testing::Test {
protected:
    ScopedProgramState state_;
    RecordingPrompt prompt_;
    NightCoolingSystemValues system_{19, 22, 14, 18};
    QWidget editor_;
};

TEST_F(NightCoolingWindowTest, LoadsDisablesTheEditorAndOkStoresTheAutoValuesAsMinus999) {
    NightCoolingParameters params; // a new project's: every check box set
    std::optional<bool> changed;
    editor_.show();
    {
        AktivnattkylaWindow w(
            params, system_, programServices(prompt_), popt().Language(), programDesktop(), [&](bool c) { changed = c; },
            &editor_);
        w.show();
        EXPECT_FALSE(editor_.isEnabled());
        EXPECT_EQ(w.ctl<plat::TextBox>("IndoorTempMin")->text(), QStringLiteral("19"));
        EXPECT_TRUE(w.ctl<plat::TextBox>("IndoorTempMin")->isReadOnly());
        EXPECT_EQ(w.ctl<plat::TextBox>("MinInAirTemp")->text(), QStringLiteral("14"));
        EXPECT_TRUE(w.ctl<plat::OptionButton>("IndoorTempStartSet", 3)->Value());
        EXPECT_EQ(w.ctl<plat::TextBox>("IndoorTempStart")->text(), QStringLiteral("19"));
        // Without the chiller the highest supply air is not offered.
        EXPECT_FALSE(w.ctl("MaxInAirTemp")->asWidget()->isVisible());
        keepPicture(w, "sfpC4_AktivnattkylaForm");
        w.ok_Click();
        EXPECT_TRUE(editor_.isEnabled());
    }
    ASSERT_TRUE(changed);
    EXPECT_TRUE(*changed);
    EXPECT_EQ(params.NightCoolIndoorMinTemp, -999);
    EXPECT_EQ(params.NightCoolMinInAirTemp, -999);
    EXPECT_EQ(params.NightCoolMaxInAirTemp, -999);
    EXPECT_EQ(params.NightCoolIndoorMinAuto, 1);
    EXPECT_EQ(params.NightCoolMinInAirAuto, 1);
    EXPECT_EQ(params.NightCoolMaxInAirAuto, 1);
}

// The window opens at its given size (11055 x 6270 twips), centred on the main window.
TEST_F(NightCoolingWindowTest, OpensCentredOnTheMainWindow) {
    plat::Form main{"Grunden"};
    // The main window fills the screen, as the program fits it there; its windows open over it.
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    formGlobals().Grunden = &main;
    NightCoolingParameters params;
    AktivnattkylaWindow w(
        params, system_, programServices(prompt_), popt().Language(), programDesktop(), [](bool) {}, &editor_);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(737, 418));
    const QPoint mainCentre(main.frameGeometry().width() / 2, main.frameGeometry().height() / 2);
    EXPECT_LE((w.frameGeometry().center() - mainCentre).manhattanLength(), 2) << w.x() << "," << w.y();
    formGlobals().Grunden = nullptr;
}

TEST_F(NightCoolingWindowTest, AStoredOwnValueOpensAndSavesAsStoredAndReversedLimitsAreMended) {
    NightCoolingParameters params;
    params.NightCoolIndoorMinTemp = params.NightCoolMaxInAirTemp = -999;
    params.NightCoolMinInAirAuto = 0;
    params.NightCoolMinInAirTemp = 18;
    params.NightCoolUseChiller = 1;
    params.NightCoolLowTempAction = 1;
    AktivnattkylaWindow w(
        params, system_, programServices(prompt_), popt().Language(), programDesktop(), [](bool) {}, &editor_);
    w.show();
    EXPECT_EQ(w.ctl<plat::TextBox>("MinInAirTemp")->text(), QStringLiteral("18"));
    EXPECT_TRUE(w.ctl("MaxInAirTemp")->asWidget()->isVisible());
    EXPECT_TRUE(w.ctl<plat::OptionButton>("Lowtempaction", 1)->Value());
    // The lowest outdoor temperature above the highest, when the highest box is left: it takes the lowest.
    w.ctl<plat::TextBox>("MinTempUte")->setText("12");
    w.ctl<plat::TextBox>("MaxTempUte")->setText("8");
    emit w.ctl<plat::TextBox>("MaxTempUte")->editingFinished();
    EXPECT_EQ(w.ctl<plat::TextBox>("MaxTempUte")->text(), QStringLiteral("12"));
    ASSERT_EQ(prompt_.messages.size(), 1u);
    EXPECT_TRUE(w.ctl<plat::OptionButton>("IndoorTempStartSet", 3)->Value()); // the groups stay apart
    w.ok_Click();
    EXPECT_EQ(params.NightCoolMinInAirTemp, 18);
    EXPECT_EQ(params.NightCoolMaxTempUte, 12);
    EXPECT_EQ(params.NightCoolLowTempAction, 1);
}

TEST_F(NightCoolingWindowTest, CancelLeavesTheParametersAndEnablesTheEditor) {
    NightCoolingParameters params;
    const NightCoolingParameters before = params;
    bool told = false;
    {
        AktivnattkylaWindow w(
            params, system_, programServices(prompt_), popt().Language(), programDesktop(), [&](bool) { told = true; },
            &editor_);
        w.show();
        w.ctl<plat::OptionButton>("IndoorTempStartSet", 5)->click();
        w.ctl<plat::TextBox>("IndoorTempStart")->setText("25");
        w.ctl<plat::CommandButton>("Cancel")->click();
    }
    EXPECT_TRUE(editor_.isEnabled());
    EXPECT_FALSE(told);
    EXPECT_EQ(params, before);
}

// Taking the window down takes the focus from the box being typed in; its handler must not run on a window
// half destroyed.
TEST_F(NightCoolingWindowTest, ClosingWhileABoxHasTheFocusRunsNoHandler) {
    NightCoolingParameters params;
    NightCoolingParameters before = params;
    editor_.show();
    auto *w = new AktivnattkylaWindow(
        params, system_, programServices(prompt_), popt().Language(), programDesktop(), [](bool) {}, &editor_);
    w->show();
    QApplication::setActiveWindow(w);
    auto *box = w->ctl<plat::TextBox>("MaxTempUte");
    box->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    box->setText("9");
    EXPECT_NO_THROW(delete w);
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor_.isEnabled());
    EXPECT_EQ(params, before);
}

// Every box walked with letters, an empty box, -1, 1e30 and its bounds, with own values and with the
// climate system's: red exactly when it holds no number of its quantity, and OK stores nothing while a box
// the user types in is red. A box showing the system's value is not asked.
TEST_F(NightCoolingWindowTest, EveryBoxIsCheckedAndOkWaitsForNumbers) {
    qeltest::ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    state_->prompt = &prompt;
    for (bool own : {false, true}) {
        SCOPED_TRACE(own);
        NightCoolingParameters params;
        if (own) {
            params.NightCoolIndoorMinAuto = 0;
            params.NightCoolIndoorMinTemp = 18;
        }
        const NightCoolingParameters before = params;
        std::optional<bool> changed;
        AktivnattkylaWindow w(
            params, system_, programServices(prompt), popt().Language(), programDesktop(), [&](bool c) { changed = c; },
            &editor_);
        w.show();
        for (const std::string &line : qeltest::undeclaredBoxes(w))
            ADD_FAILURE() << line;
        for (const std::string &line : qeltest::wrongMarks(w))
            ADD_FAILURE() << line;
        for (const std::string &line :
             qeltest::okRefusesBadBoxes(w, "ok", [&] { return !changed && params == before; }))
            ADD_FAILURE() << line;
        EXPECT_EQ(w.ctl<plat::TextBox>("IndoorTempMin")->isEnabled(), own);
    }
    EXPECT_FALSE(prompt.asked().empty());
}

} // namespace
