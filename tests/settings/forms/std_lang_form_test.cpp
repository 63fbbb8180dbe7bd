#include "common/forms/std_lang_form.h"

#include "platform/qt/form_controls.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

using namespace plat;

// A control kind the key translation does not know.
class Slider : public ControlBase<QWidget> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("Slider"); }
};

TEST(KeyFormTranslation, TranslatesEveryTextOfTheWindowByItsOwnWording) {
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    qeltest::TempDir dir;
    qeltest::FakeLanguageParent settings;
    settings.folder = dir.path().string();
    settings.defined = "Svenska";
    qeltest::writeAll(dir / "MaxPower_Svenska.txt", "<max power>maximal effekt</>\r\n"
                                                    "<flow>fl\xF6"
                                                    "de</>\r\n"
                                                    "<cop value>cop-v\xE4rde</>\r\n"
                                                    "<tab one>flik ett</>\r\n"
                                                    "<tip>tips</>\r\n"
                                                    "<column>kolumn</>\r\n");
    qeltest::writeAll(dir / "Standard_Svenska.txt", "<ok>ok</>\r\n");
    qel::StdLang_Class stdLang(settings, prompt);

    Form form("MaxPower");
    form.setCaption("Max power");
    auto *label = form.add<Label>("L");
    label->setCaption("Flow");
    auto *box = form.add<TextBox>("T");
    box->setBoxText("cop value");
    auto *ok = form.add<CommandButton>("ok");
    ok->setCaption("OK");
    auto *combo = form.add<ComboBox>("C");
    combo->setToolTipText("flow");
    auto *tabs = form.add<TabControl>("Tabs");
    tabs->addTab(new QWidget, "tab one");
    auto *strip = form.add<TabStrip>("Strip");
    strip->addTab("tab one");
    strip->setTabToolTip(0, "tip");
    auto *bar = form.add<Toolbar>("Bar");
    QAction *button = bar->addAction("b");
    button->setToolTip("tip");
    auto *view = form.add<ListView>("View");
    view->setHeaderLabels({"column"});
    form.add<Slider>("Odd");

    std::string altName;
    qel::SetForm(stdLang, form, prompt, "", altName, "COP");

    EXPECT_EQ(altName, "MaxPower") << "the caller sees the menu name used";
    EXPECT_EQ(form.Caption(), "Maximal effekt");
    EXPECT_EQ(label->Caption(), "Flöde");
    EXPECT_EQ(box->BoxText(), "COP-värde");
    EXPECT_EQ(ok->Caption(), "Ok") << "from the standard file";
    EXPECT_EQ(combo->ToolTipText(), "flow") << "combo boxes are left alone";
    EXPECT_EQ(tabs->TabCaption(0), "Flik ett");
    EXPECT_EQ(strip->tabText(0), "Flik ett");
    EXPECT_EQ(strip->tabToolTip(0), "Tips");
    EXPECT_EQ(button->toolTip(), "Tips");
    EXPECT_EQ(view->headerItem()->text(0), "Kolumn");
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "No handling of Slider");
}

} // namespace
