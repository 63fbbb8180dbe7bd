// The editor's help buttons, the example panel and the row click of a CAV system.
#include "hvac/forms/panel_help_texts.h"

#include "common/helper_services.h"
#include "platform/qt/form_controls.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/test_env.h"
#include "ui/forms/grunden_window_inputs.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace qel;
namespace fs = std::filesystem;

// Puts a fake locale in place of the program's texts, so a looked-up text reads as "#" and its
// number and a test can tell which text was picked in any language. One test calls EditorHelpText
// directly; the other goes through EditorHelp to see what the window and the example panel show.
class HelpTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        popt(); // made before the texts, which it would replace
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
    }
    ScopedProgramState state_;
};

TEST_F(HelpTextsTest, TextOfEachButtonBySystemType) {
    struct Case {
        int index, systemType;
        const char *text;
    };
    // Some buttons depend on the system type: 9 gives #3295 for type 2 but #3296 for type 1.
    // Buttons 39 and 40 put the caption passed in between two texts, so "Kyl ej tilluft" lands
    // between #5569 and #5570.
    const Case cases[] = {
        {0, 1, "När denna box är icheckad används bara uteluft utan kyla"},
        {1, 1, "#3287"},
        {5, 1, "#3291"},
        {8, 1, "#3294"},
        {9, 2, "#3295"},
        {9, 1, "#3296"},
        {10, 2, "#3295"},
        {10, 4, "#3296"},
        {11, 3, "#3297"},
        {11, 2, "#3298"},
        {12, 1, "#3299"},
        {16, 1, "#3303"},
        {17, 1, "#3304"},
        {17, 2, "#3305"},
        {18, 1, "#3306"},
        {19, 1, "#3307"},
        {20, 1, "#1523\n#3310"},
        {22, 1, "#1523\n#3310"},
        {21, 1, "#3309"},
        {32, 5, "#5565#5575#5566"},
        {33, 5, "#5565#5576#5566"},
        {34, 5, "#5567"},
        {36, 1, "#387"},
        {37, 1, "#5537"},
        {38, 1, "#5568"},
        {39, 1, "#5569Kyl ej tilluft#5570"},
        {40, 1, "#5569Kyl ej tilluft#5570"},
        {28, 1, "#302"},
        {41, 1, "#302"},
        {43, 1, "#302"},
        {23, 1, "#302"},
    };
    for (const Case &c : cases) {
        const HelpText h = EditorHelpText(c.index, c.systemType, "Kyl ej tilluft", programServices());
        EXPECT_EQ(h.text, c.text) << c.index << " for system type " << c.systemType;
        // None of these buttons brings a heading; button 35, checked below, does.
        EXPECT_FALSE(h.heading) << c.index;
    }
    EXPECT_EQ(EditorHelpText(35, 1, {}, programServices()).heading, "Verkningsgrad värmeåtervinnare");
}

TEST_F(HelpTextsTest, InformationWindowKeepsTheHeadingAndButton29ShowsTheExamples) {
    QWidget editor;
    editor.resize(800, 600);
    EditorHelp help(&editor, programAirEditorProgram().help);
    help.help(35, 1);
    ASSERT_NE(help.infoBox(), nullptr);
    // Button 1 has no heading of its own, so the one set by button 35 must survive while the text
    // changes.
    help.help(1, 1);
    EXPECT_EQ(help.infoBox()->ctl<plat::Label>("Label1")->text(), "Verkningsgrad värmeåtervinnare");
    EXPECT_EQ(help.infoBox()->ctl<plat::Label>("Ifotxt")->text(), "#3287");
    EXPECT_TRUE(help.infoBox()->isVisible());

    EXPECT_TRUE(help.examples().isHidden());
    help.help(29, 1);
    // The editor is not shown yet, so isVisible() would still be false here; isHidden() tells
    // whether the panel itself was hidden.
    EXPECT_FALSE(help.examples().isHidden());
    EXPECT_EQ(help.examples().pos(), QPoint(0, 0));
    EXPECT_FALSE(help.examples().findChild<plat::PictureBox *>("Image1_3")->image().isNull());
    editor.show();
    QApplication::processEvents();
    const fs::path png = fs::path(::testing::TempDir()) / "sfpC4_Forkl1.png";
    ASSERT_TRUE(help.examples().grab().save(QString::fromStdString(png.string())));
    qeltest::keepFile(png, png.filename().string());
    help.examples().findChild<QPushButton *>("CancelBeskrfan")->click();
    EXPECT_TRUE(help.examples().isHidden());
}

} // namespace
