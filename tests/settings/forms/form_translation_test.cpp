#include "common/forms/form_translation.h"

#include "platform/qt/form_controls.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/program_desktop.h"

#include <gtest/gtest.h>

namespace {

using namespace plat;

class FormTranslation : public ::testing::Test {
protected:
    FormTranslation() {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        parent.folder = dir.path().string();
        lang.Parent = &parent;
        loadLanguage("10\tOpen\r\n11\tOpens a project\r\n31\t&Results\r\n287\t&Cancel\r\n455\tFile\r\n"
                     "2500\tWall area\r\n600\tTitle\r\n601\tFirst tab\r\n602\tTab tip\r\n603\tColumn\r\n");
    }
    void loadLanguage(const std::string &bytes) {
        qeltest::writeAll(dir / "English.cod", bytes);
        std::string name = "English.cod";
        lang.SetLanguage(name);
    }

    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    qeltest::TempDir dir;
    qeltest::FakeLanguageParent parent;
    qel::Language lang;
};

TEST_F(FormTranslation, NumericTagsBecomeTexts) {
    Form form("Probe");
    form.setTag("600");
    form.setCaption("design caption");
    auto *label = form.add<Label>("Area");
    label->setCaption("Design");
    label->setTag("2500");
    auto *missing = form.add<Label>("Missing");
    missing->setTag("2501");
    auto *plain = form.add<Label>("Plain");
    plain->setCaption("Keep");
    plain->setTag("not a number");
    auto *untagged = form.add<Label>("Untagged");
    untagged->setCaption("Keep too");
    auto *tooBig = form.add<Label>("TooBig");
    tooBig->setCaption("Keep as well");
    tooBig->setTag("40000");
    auto *open = form.add<CommandButton>("Open");
    open->setTag("10");
    open->setToolTipText("11");
    auto *noTip = form.add<CommandButton>("NoTip");
    noTip->setTag("10");
    auto *menu = form.add<MenuItem>("MNUFile");
    menu->setCaption("455");
    auto *menuText = form.add<MenuItem>("MNUOther");
    menuText->setCaption("&Other");
    auto *combo = form.add<ComboBox>("Choice");
    combo->setToolTipText("11");
    combo->setTag("10");
    auto *box = form.add<TextBox>("Name");
    box->setTag("2500");
    auto *check = form.add<CheckBox>("Force");
    check->setTag("287");

    qel::TranslateFormTexts(form, lang);

    EXPECT_EQ(form.Caption(), "Title");
    EXPECT_EQ(label->Caption(), "Wall area");
    EXPECT_EQ(missing->Caption(), "<2501>");
    EXPECT_EQ(plain->Caption(), "Keep");
    EXPECT_EQ(untagged->Caption(), "Keep too");
    EXPECT_EQ(tooBig->Caption(), "Keep as well");
    EXPECT_EQ(open->Caption(), "Open");
    EXPECT_EQ(open->ToolTipText(), "Opens a project");
    EXPECT_EQ(noTip->Caption(), "Open");
    EXPECT_EQ(noTip->ToolTipText(), "");
    EXPECT_EQ(menu->Caption(), "File");
    EXPECT_EQ(menuText->Caption(), "&Other");
    EXPECT_EQ(combo->ToolTipText(), "11") << "combo boxes are left alone";
    EXPECT_EQ(box->BoxText(), "Wall area");
    EXPECT_EQ(check->Caption(), "&Cancel");
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(FormTranslation, AFailingControlIsSkippedAndTheRestGoesOn) {
    Form form("Probe");
    auto *outside = form.add<CommandButton>("Outside");
    outside->setCaption("Design");
    outside->setTag("20000"); // beyond the table
    outside->setToolTipText("11");
    auto *image = form.add<Image>("Picture");
    image->setTag("10"); // an image has no caption: the step fails
    image->setToolTipText("11");
    auto *image2 = form.add<Image>("Picture2");
    image2->setToolTipText("11");
    auto *after = form.add<Label>("After");
    after->setTag("2500");

    qel::TranslateFormTexts(form, lang);

    EXPECT_EQ(outside->Caption(), "Design");
    EXPECT_EQ(outside->ToolTipText(), "11") << "after a failed caption the tool tip stays";
    EXPECT_EQ(image->ToolTipText(), "11");
    EXPECT_EQ(image2->ToolTipText(), "Opens a project") << "no tag, no failure: the tool tip is translated";
    EXPECT_EQ(after->Caption(), "Wall area");
}

TEST_F(FormTranslation, TabsButtonsAndHeaders) {
    Form form("Probe");
    auto *strip = form.add<TabStrip>("TabStrip1");
    strip->addTab("design 0");
    strip->addTab("design 1");
    strip->setTabTag(0, "601");
    strip->setTabToolTip(0, "602");
    strip->setTabTag(1, "20000");
    strip->setTabToolTip(1, "602");
    auto *bar = form.add<Toolbar>("Toolbar1");
    QAction *button = bar->addAction("Save");
    button->setData("11");
    auto *view = form.add<ListView>("ListView1");
    view->setHeaderLabels({"a", "b"});
    view->setHeaderTag(1, "603");
    auto *tabs = form.add<TabControl>("SSTab1");
    tabs->addTab(new QWidget, "455");

    qel::TranslateFormTexts(form, lang);

    EXPECT_EQ(strip->tabText(0), "First tab");
    EXPECT_EQ(strip->tabToolTip(0), "Tab tip");
    EXPECT_EQ(strip->tabText(1), "design 1");
    EXPECT_EQ(strip->tabToolTip(1), "602") << "its caption failed";
    EXPECT_EQ(button->toolTip(), "Opens a project");
    EXPECT_EQ(button->text(), "Save");
    EXPECT_EQ(view->headerItem()->text(0), "a");
    EXPECT_EQ(view->headerItem()->text(1), "Column");
    EXPECT_EQ(tabs->TabCaption(0), "455") << "tabbed dialogs are not translated here";
}

TEST_F(FormTranslation, TheResultsWindowTakesItsTitleFromText31) {
    Form res("Res");
    res.setCaption("-----");
    res.setTag("600");
    qel::TranslateFormTexts(res, lang);
    EXPECT_EQ(res.Caption(), "Results");

    Form other("Res");
    other.setCaption("Kept");
    other.setTag("600");
    qel::TranslateFormTexts(other, lang);
    EXPECT_EQ(other.Caption(), "Kept");
}

TEST_F(FormTranslation, DisplayTextByKind) {
    Form form("Probe");
    auto *label = form.add<Label>("L");
    label->setCaption("a label");
    auto *box = form.add<TextBox>("T");
    box->setBoxText("typed");
    auto *combo = form.add<ComboBox>("C");
    combo->addItem("entry");
    EXPECT_EQ(qel::ControlDisplayText(*label), "a label");
    EXPECT_EQ(qel::ControlDisplayText(*box), "typed");
    EXPECT_EQ(qel::ControlDisplayText(*combo), "");
    EXPECT_TRUE(prompt.asked().empty());

    try {
        qel::ControlDisplayText(*form.add<CheckBox>("X"));
        ADD_FAILURE() << "a kind without a display text is the caller's fault";
    } catch (const std::logic_error &e) {
        EXPECT_STREQ(e.what(), "Typename CheckBox is not implemented yet!");
    }
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(FormTranslation, Placement) {
    QWidget main;
    main.setGeometry(100, 50, 800, 600); // 12000 x 9000 twips
    qel::formGlobals().Grunden = &main;
    qel::formGlobals().ScreenWidthTwips = 19200;
    qel::formGlobals().ScreenHeightTwips = 14400;

    Form form("Dialog");
    form.setWindowState(2);
    qel::CenterFormOnMain(qel::formGlobals(), form, 6000, 4500);
    EXPECT_EQ(qel::formGlobals().CurrentForm, &form);
    EXPECT_EQ(form.WindowState(), 0);
    EXPECT_EQ(form.Width(), 6000);
    EXPECT_EQ(form.Left(), 3000) << "the main window's own position is not added";
    EXPECT_EQ(form.Top(), 2250);

    qel::CenterFormOnMain(qel::formGlobals(), form, 15000);
    EXPECT_EQ(form.Left(), -1500);

    form.Move(0, 0, 6000, 4500);
    int yields = loop.yields();
    qel::CenterForm(qel::formGlobals(), 1, form, [&] { loop.yieldOnce(); });
    EXPECT_EQ(form.Left(), 1500 + 3000);
    EXPECT_EQ(form.Top(), 750 + 2250);
    EXPECT_EQ(loop.yields(), yields + 1) << "yields once so the window repaints";

    form.setWidth(21000);
    qel::CenterForm(qel::formGlobals(), 0, form, [&] { loop.yieldOnce(); });
    EXPECT_EQ(form.Left(), 0) << "wider than the screen";
    EXPECT_EQ(form.Top(), (14400 - 4500) / 2);

    qel::formGlobals().Grunden = nullptr;
    EXPECT_THROW(qel::CenterFormOnMain(qel::formGlobals(), form), vb::RuntimeError);
}

} // namespace
