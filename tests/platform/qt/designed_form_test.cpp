// A window whose controls a Designer form built: the form takes them in by objectName, with the
// dynamic properties uic writes (Index, Tag, Caption), and finds them as if they had been added.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <gtest/gtest.h>

namespace {

using namespace plat;

// What uic writes for one control: the object, its name and its dynamic properties.
template <class T> T *designed(QWidget *parent, const char *objectName, int index = -1) {
    auto *c = new T(parent);
    c->setObjectName(QString::fromUtf8(objectName));
    if (index >= 0)
        c->setProperty("Index", index);
    return c;
}

TEST(DesignedForm, TakesInControlsArraysAndTheirProperties) {
    Form form("Probe");
    form.setProperty("Tag", QStringLiteral("818"));
    auto *frame = designed<Frame>(&form, "Effektframe");
    auto *cap0 = designed<Label>(frame, "Allmäntext_0", 0);
    auto *cap9 = designed<Label>(frame, "Allmäntext_9", 9);
    cap9->setText(QStringLiteral("Avbryt"));
    cap9->setProperty("Caption", QStringLiteral("&Avbryt"));
    auto *plain = designed<Label>(frame, "Unit");
    plain->setText(QStringLiteral("a & b"));
    // A name ending in a number is no array element without Index.
    auto *single = designed<CommandButton>(&form, "ok_2");
    single->setProperty("Tag", QStringLiteral("286"));
    auto *other = designed<QLabel>(&form, "NotAControl");
    (void)other;

    form.adoptControls();

    EXPECT_EQ(form.Tag(), "818");
    EXPECT_EQ(form.ctl<Frame>("Effektframe"), frame) << "a control inside a container";
    EXPECT_EQ(form.find<Label>("allmäntext", 0), cap0);
    EXPECT_EQ(form.array<Label>("Allmäntext").indexes(), (std::vector<int>{0, 9}));
    EXPECT_EQ(cap9->Name(), "Allmäntext");
    EXPECT_EQ(cap9->Index(), 9);
    EXPECT_EQ(cap9->Caption(), "&Avbryt") << "the caption as written";
    EXPECT_EQ(cap9->text(), "Avbryt");
    EXPECT_EQ(plain->Caption(), "a & b") << "a plain text is the caption as it stands";
    EXPECT_EQ(form.ctl<CommandButton>("ok_2"), single);
    EXPECT_EQ(single->Index(), -1);
    EXPECT_EQ(single->Tag(), "286");
    EXPECT_EQ(form.control("ok", 2), nullptr);
    EXPECT_EQ(form.control("NotAControl"), nullptr);
    EXPECT_EQ(form.controls().size(), 5u);
}

TEST(DesignedForm, HandlersReachElementsTheFormBuilt) {
    Form form("Probe");
    designed<CommandButton>(&form, "hlp_0", 0);
    designed<CommandButton>(&form, "hlp_1", 1);
    form.adoptControls();
    std::vector<int> clicked;
    form.array<CommandButton>("hlp").on(&QPushButton::clicked, [&](int i) { clicked.push_back(i); });
    form.ctl<CommandButton>("hlp", 1)->click();
    form.ctl<CommandButton>("hlp", 0)->click();
    EXPECT_EQ(clicked, (std::vector<int>{1, 0}));
}

TEST(DesignedForm, AMisnamedElementOrAMissingControlIsAFault) {
    {
        Form form("Probe");
        designed<Label>(&form, "Cap_3", 4);
        EXPECT_THROW(form.adoptControls(), std::logic_error) << "Index and name disagree";
    }
    Form form("Probe");
    designed<Label>(&form, "Cap");
    form.adoptControls();
    EXPECT_THROW(form.ctl<Label>("Missing"), std::logic_error);
    EXPECT_THROW(form.ctl<TextBox>("Cap"), std::logic_error) << "wrong kind";
}

} // namespace
