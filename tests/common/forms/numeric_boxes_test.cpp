/*
 * The tests build a form with boxes declared as numbers, words or clock times, type into them, and
 * check what NumericBoxes makes of the text. Setting a text or a range updates the red mark at
 * once; value() gives the number, or nothing while the box is red. An OK goes through allValid(),
 * which looks for the first bad box the user can reach, brings its tab forward and reports it
 * through the prompt given to numericBoxes(). Boxes must be declared before they are read or given
 * a new range.
 */
#include "common/forms/numeric_boxes.h"

#include "platform/qt/form_controls.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace {

using qel::NumericBoxes;

// The form is declared after the program state and both prompts, so it is destroyed before them
// and the prompt its boxes refer to outlives it. All three boxes start empty, so a test that
// expects allValid() to pass must first fill both leak and angle.
class NumericBoxesTest : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &programPrompt; // asking it fails: the window's own prompt shows refusals
        leak = form.add<plat::TextBox>("leak");
        angle = form.add<plat::TextBox>("angle");
        name = form.add<plat::TextBox>("name");
        boxes.number(leak, "Qe_Leaking", "Leakage");
        boxes.number(angle, qel::boxRange("angle", -360, 360, "°"), "Angle");
        boxes.words(name);
    }

    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt programPrompt;
    qeltest::ScriptedPrompt prompt;
    plat::Form form{"TestForm"};
    // Only text 2744 has words here, so a message that starts with "Wrong value" also shows that
    // this number was looked up.
    NumericBoxes &boxes =
        qel::numericBoxes(form, {prompt, [](int n) { return n == 2744 ? std::string("Wrong value") : std::string(); }});
    plat::TextBox *leak = nullptr, *angle = nullptr, *name = nullptr;
};

// Both ends of the range belong to it, and a comma works as the decimal sign. Text after the
// number, as in "3 x", spoils the whole entry instead of being cut off.
TEST_F(NumericBoxesTest, ABoxIsRedWhileItsTextIsNoNumberOfItsQuantity) {
    struct Case {
        const char *text;
        bool taken;
    };
    // The table gives the leakage [0, 5] 1/h.
    const Case cases[] = {{"0,5", true}, {"0", true},      {"5", true},    {"5e0", true},   {"abc", false},
                          {"", false},   {"-0.01", false}, {"5.5", false}, {"1e30", false}, {"3 x", false}};
    for (const auto &c : cases) {
        leak->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(NumericBoxes::isMarked(leak), !c.taken) << c.text;
        EXPECT_EQ(boxes.value(leak).has_value(), c.taken) << c.text;
    }
    // The last case left the box red, so this also shows that a good text clears the mark.
    leak->setText("0,5");
    EXPECT_EQ(boxes.value(leak), 0.5);
    EXPECT_FALSE(NumericBoxes::isMarked(leak));
}

TEST_F(NumericBoxesTest, OkIsRefusedWithTheFirstBadBoxNamedAndItsRange) {
    prompt.okBoxesAnswerThemselves();
    // The leakage is valid and the words box is not checked as a number, so the angle is the first
    // bad box although it was declared second.
    leak->setText("1");
    angle->setText("1e30");
    name->setText("not a number, and fine");
    EXPECT_FALSE(boxes.allValid());
    ASSERT_EQ(prompt.asked().size(), 1u);
    const std::string &text = prompt.asked()[0].text;
    EXPECT_EQ(text.rfind("Wrong value\n", 0), 0u) << text;
    EXPECT_NE(text.find("Angle = (1e30)"), std::string::npos) << text;
    EXPECT_NE(text.find("[-360, 360] °"), std::string::npos) << text;
    EXPECT_EQ(boxes.firstInvalid()->box, angle);

    angle->setText("-45");
    EXPECT_TRUE(boxes.allValid());
    // The count is still 1, because a check that passes asks nothing.
    EXPECT_EQ(prompt.asked().size(), 1u);
}

TEST_F(NumericBoxesTest, ABoxTheUserCannotReachDoesNotHoldOkBack) {
    leak->setText("abc");
    // The angle must be valid here, or firstInvalid() would return it once leak is skipped.
    angle->setText("0");
    leak->setEnabled(false);
    EXPECT_EQ(boxes.firstInvalid(), nullptr);
    leak->setEnabled(true);
    leak->hide();
    EXPECT_EQ(boxes.firstInvalid(), nullptr);
    leak->show();
    EXPECT_EQ(boxes.firstInvalid()->box, leak);
}

TEST_F(NumericBoxesTest, AHiddenPanelHoldsNothingBackButAnotherTabDoesAndComesForward) {
    prompt.okBoxesAnswerThemselves();
    leak->setText("1");
    angle->setText("0");
    // A mode's panel that is not chosen.
    auto *panel = form.add<plat::Frame>("panel");
    // The box itself is not hidden, only its parent is, so the search has to take the ancestors
    // into account.
    auto *unused = form.add<plat::TextBox>("unused", panel);
    boxes.number(unused, "Qe_Totalyta", "Unused");
    panel->hide();
    EXPECT_TRUE(boxes.allValid()); // its empty box is red but not asked for
    EXPECT_TRUE(NumericBoxes::isMarked(unused));

    auto *tabs = form.add<plat::TabControl>("tabs");
    auto *first = new QWidget, *second = new QWidget;
    tabs->addTab(first, "first");
    tabs->addTab(second, "second");
    auto *area = form.add<plat::TextBox>("area", second);
    boxes.number(area, "Qe_Totalyta", "Area");
    area->setText("0"); // a floor area is at least 1 m²
    // Qt also hides the page of a tab that is not current, so such a page has to be told apart
    // from a hidden panel: the user can still reach it.
    tabs->setCurrentIndex(0);
    EXPECT_FALSE(boxes.allValid());
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_NE(prompt.asked().back().text.find("Area = (0)  [1, 1e+07] m²"), std::string::npos);
    // A panel's own OK asks only for its boxes.
    EXPECT_TRUE(boxes.allValid(first));
    // The area box still holds 0, so the check of the first page passed only because the box lies
    // outside it.
    EXPECT_FALSE(boxes.allValid(second));
}

TEST_F(NumericBoxesTest, TheMessageNamesTheBoxByItsLabelAsItReadsThen) {
    prompt.okBoxesAnswerThemselves();
    auto *label = form.add<plat::Label>("label");
    auto *height = form.add<plat::TextBox>("height");
    boxes.number(height, qel::boxRange("height", 0, 1000, "m"), label);
    leak->setText("1");
    angle->setText("0");
    // The caption is set after the box was declared, so a name copied at declaration would be out
    // of date. The & that marks the shortcut key is left out of the message.
    label->setCaption("Room &height");
    height->setText("-1");
    EXPECT_FALSE(boxes.allValid());
    EXPECT_NE(prompt.asked().back().text.find("Room height = (-1)  [0, 1000] m"), std::string::npos)
        << prompt.asked().back().text;
}

TEST_F(NumericBoxesTest, EveryBoxIsDeclaredOnceAndFieldsMustExist) {
    EXPECT_TRUE(boxes.isDeclared(leak));
    EXPECT_TRUE(boxes.isDeclared(name));
    EXPECT_THROW(boxes.number(leak, "Qe_Leaking", "again"), std::logic_error);
    auto *other = form.add<plat::TextBox>("other");
    EXPECT_FALSE(boxes.isDeclared(other));
    EXPECT_THROW(boxes.number(other, "No_Such_Field", "x"), std::logic_error);
    // Asking again without a prompt or texts gives the same object, so the declarations made in
    // SetUp are kept.
    EXPECT_EQ(&qel::numericBoxes(form), &boxes);
    EXPECT_EQ(qel::findNumericBoxes(form), &boxes);
}

// A time of day typed as the schedule editor reads it; the range is the day's minutes.
TEST_F(NumericBoxesTest, AClockBoxTakesTimesOfTheDayOnly) {
    auto *start = form.add<plat::TextBox>("start");
    boxes.clock(start, "LShema(1, 1, 1, 1).Mat(1, 0)", "Start"); // [0, 1440] min
    struct Case {
        const char *text;
        std::optional<double> minutes; // nothing: red
    };
    // A number without a colon is in hours: 7,5 gives 7.5 * 60 = 450. Minutes may pass 59, as in
    // :90. Fractions of a minute are rounded, halves to the even number (:0.5 to 0, :1.5 to 2), so
    // 23:59.6 becomes 1440 and is taken, while 24:00.6 becomes 1441 and is refused.
    const Case cases[] = {
        {"07:30", 450}, {"7", 420},      {"7,5", 450},      {"7.5", 450},  {":90", 90},   {"7:", 420},
        {"00:00", 0},   {"24:00", 1440}, {" 8 : 15 ", 495}, {":0.5", 0},   {":1.5", 2},   {"23:59.6", 1440},
        {"24:01", {}},  {"30", {}},      {"-10", {}},       {"-0:30", 30}, {"7:-30", {}}, {"abc", {}},
        {"", {}},       {":", {}},       {"7:30:00", {}},   {"1e30", {}},  {"8h", {}},    {"24:00.6", {}},
    };
    for (const Case &c : cases) {
        start->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(NumericBoxes::isMarked(start), !c.minutes.has_value()) << c.text;
        EXPECT_EQ(boxes.value(start), c.minutes) << c.text;
    }

    prompt.okBoxesAnswerThemselves();
    leak->setText("1");
    angle->setText("0");
    // 30 means 30 hours, or 1800 minutes, which is past 1440. The message shows the limits as
    // times, not as minutes.
    start->setText("30");
    EXPECT_FALSE(boxes.allValid());
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_NE(prompt.asked()[0].text.find("Start = (30)  [00:00, 24:00]"), std::string::npos)
        << prompt.asked()[0].text;
    start->setText("18:00");
    EXPECT_TRUE(boxes.allValid());
}

// The same box holds a share of the year in one mode and a temperature in the other.
TEST_F(NumericBoxesTest, ANewRangeMarksTheBoxAtOnceAndNamesItselfInTheMessage) {
    prompt.okBoxesAnswerThemselves();
    leak->setText("1");
    angle->setText("0");
    auto *share = form.add<plat::TextBox>("share");
    boxes.number(share, qel::boxRange("share", 0, 100, "%"), "Value");
    share->setText("-20");
    EXPECT_TRUE(NumericBoxes::isMarked(share));
    // The text stays -20 and is judged again by the new range, without the user typing anything.
    boxes.setRange(share, qel::boxRange("temperature", -100, 100, "°C"));
    EXPECT_FALSE(NumericBoxes::isMarked(share));
    EXPECT_EQ(boxes.value(share), -20);
    share->setText("150");
    EXPECT_FALSE(boxes.allValid());
    EXPECT_NE(prompt.asked().back().text.find("Value = (150)  [-100, 100] °C"), std::string::npos)
        << prompt.asked().back().text;
    boxes.setRange(share, "Qe_Leaking");
    share->setText("4");
    EXPECT_FALSE(NumericBoxes::isMarked(share));
    // The 4 fitted the leakage range [0, 5] but is above 3, so narrowing the range takes the value
    // away as well.
    boxes.setRange(share, qel::boxRange("share", 0, 3, "%"));
    EXPECT_TRUE(NumericBoxes::isMarked(share));
    EXPECT_FALSE(boxes.value(share).has_value());

    auto *other = form.add<plat::TextBox>("other");
    // A range can only be changed on a declared box; setRange does not declare one on the side.
    EXPECT_THROW(boxes.setRange(other, qel::boxRange("x", 0, 1)), std::logic_error);
    EXPECT_THROW(boxes.setRange(share, "No_Such_Field"), std::logic_error);
}

} // namespace
