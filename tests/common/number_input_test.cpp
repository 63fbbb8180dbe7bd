/*
 * Pins how typed text becomes a number and when the user is asked about it. LeadingNumber, ValDot
 * and WholeNumber work on the text alone, while the box checks also use the machine's decimal
 * sign, a prompt and, in CheckDecimalSign, a beep. The fixture puts fakes for these into the
 * program state; two tests build a Services by hand to show that the state is not needed. Answers
 * are queued on the ScriptedPrompt before the call that asks, and asked() shows afterwards what
 * the user would have seen.
 */
#include "common/number_input.h"

#include "common/helper_services.h"
#include "common/services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace qel;
using qeltest::ScriptedPrompt;

// A machine with a given number format; language text n reads "#n".
class NumberInputTest : public ::testing::Test {
protected:
    // The members are built before SetUp runs, so services_ already exists when the fakes go into
    // place here. Tests that pass services_ and then look at prompt_ rely on it reaching them.
    void SetUp() override {
        state_->prompt = &prompt_;
        helperServices().texts = texts_;
        helperServices().control = control_;
    }
    // Changes the fake locale in place, so a test may switch machines several times, and the next
    // read follows the new signs.
    void useMachine(std::string decimalSign, std::string thousands) {
        texts_->machine = {std::move(decimalSign), std::move(thousands)};
    }

    // The order of these members matters: state_ comes first so that the program state exists when
    // programServices() is called for services_, and control_ must be built before beeps_, which
    // refers into it.
    ScopedProgramState state_;
    ScriptedPrompt prompt_;
    std::shared_ptr<qeltest::FakeLocale> texts_ = std::make_shared<qeltest::FakeLocale>();
    std::shared_ptr<qeltest::RecordingControl> control_ = std::make_shared<qeltest::RecordingControl>();
    const std::vector<unsigned> &beeps_ = control_->beeps;
    Services services_ = programServices();
};

// An entry box in memory that records caret moves and its last background colour. The type name
// can be chosen, so the same class also stands for a Label or a CheckBox when a check looks at the
// kind of control.
class FakeTextBox : public NumberTextBox {
public:
    explicit FakeTextBox(std::string text, std::string type = "TextBox")
        : text_(std::move(text)), type_(std::move(type)) {}
    std::string typeName() const override { return type_; }
    std::string text() const override { return text_; }
    void setText(const std::string &text) override { text_ = text; }
    void setCaret(int position) override { carets.push_back(position); }
    void setBackColor(std::uint32_t colour) override { backColor = colour; }

    std::vector<int> carets;
    // A start value that shows whether setBackColor was called: the test with a Label expects to
    // find it unchanged.
    std::uint32_t backColor = 0x12345678;

private:
    std::string text_;
    std::string type_;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStartWithAPointOnly) {
    // Spaces, tabs and line breaks are skipped even inside the number, so "\t4\r\n2" is 42.
    // Reading stops at the first character that does not fit: "1.234.5" gives 1.234 and "2,5"
    // gives 2. &H and &O start hexadecimal and octal numbers, D works as an exponent sign like E,
    // and an exponent without digits is dropped.
    struct Case {
        const char *text;
        double value;
    };
    const Case cases[] = {
        {"", 0},       {"abc", 0},     {"1 000.5", 1000.5}, {"12.5 m", 12.5}, {"1.234.5", 1.234},
        {"2,5", 2},    {" - 3", -3},   {"\t4\r\n2", 42},    {"&HFF", 255},    {"&O17", 15},
        {"1E3", 1000}, {"1D-2", 0.01}, {"+.5", 0.5},        {"1E", 1},        {".", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
    // Too large a number raises an exception here; NumValue turns the same text into 0.
    EXPECT_THROW(LeadingNumber("1e999"), vb::Overflow);
}

TEST_F(NumberInputTest, NumValueAcceptsEitherDecimalSign) {
    // A comma counts as a decimal sign even where the machine uses it for thousands: "1,234,5" is
    // 1.234, as the second comma ends the number. "1e-400" is too small for a Double and becomes 0
    // without a question.
    struct Case {
        const char *text;
        double value;
    };
    const Case cases[] = {
        {"", 0},           {"3,5", 3.5},     {"3.5", 3.5},       {"1 234,5", 1234.5},
        {"abc", 0},        {"7 kWh", 7},     {"1,234,5", 1.234}, {",5", 0.5},
        {"-2,5e3", -2500}, {"12.5 m", 12.5}, {"1e-400", 0},      {"&H10", 16},
    };
    for (const char *machine : {".", ","}) {
        // The thousands separator changes with the decimal sign, so the two never coincide on
        // either machine.
        useMachine(machine, machine[0] == '.' ? "," : " ");
        for (const auto &c : cases)
            EXPECT_DOUBLE_EQ(NumValue(c.text), c.value)
                << '"' << c.text << "\" on a machine with " << machine;
    }
    EXPECT_TRUE(prompt_.asked().empty());
}

TEST_F(NumberInputTest, NumValueOverflowWithoutAForeignSignReadsZeroSilently) {
    // The text has no comma that could explain the overflow on this point machine, so no message
    // is shown.
    EXPECT_EQ(NumValue("1e999"), 0.0);
    EXPECT_TRUE(prompt_.asked().empty());
}

TEST_F(NumberInputTest, NumValueOverflowWithACommaOnAPointMachineExplainsOnce) {
    prompt_.answer(MsgResult::OK);
    EXPECT_EQ(NumValue("1,5e999"), 0.0); // the corrected text overflows again
    ASSERT_EQ(prompt_.asked().size(), 1u);
    // The message is put together from numbered language texts. #1728 stands here on a point
    // machine, #1729 in the same place on a comma machine. There is one message, although the
    // number overflows both before and after the correction.
    EXPECT_EQ(prompt_.asked()[0].text, "#1730\n#1731#1728\n#1732\n#1733");
    EXPECT_EQ(prompt_.asked()[0].title, "#1734");
}

TEST_F(NumberInputTest, NumValueOverflowOnACommaMachineReadsTheCorrectedText) {
    useMachine(",", " ");
    prompt_.answer(MsgResult::OK);
    // "5.1e400" overflows; the point becomes the machine's comma, and LeadingNumber stops there.
    EXPECT_EQ(NumValue("5.1e400"), 5.0);
    ASSERT_EQ(prompt_.asked().size(), 1u);
    EXPECT_EQ(prompt_.asked()[0].text, "#1730\n#1731#1729\n#1732\n#1733");
}

TEST_F(NumberInputTest, NumValueOverflowOnAMachineWithNeitherSign) {
    // With neither a point nor a comma as decimal sign, no correction can be offered. A different
    // message shows the machine's own sign, and the result is 0.
    useMachine("'", " ");
    prompt_.answer(MsgResult::OK);
    EXPECT_EQ(NumValue("1e999"), 0.0);
    ASSERT_EQ(prompt_.asked().size(), 1u);
    EXPECT_EQ(prompt_.asked()[0].text, "#1420\n'\n#1421");
    EXPECT_EQ(prompt_.asked()[0].title, "#1419");
}

// Given its services, NumValue asks through them and reads their machine's sign: no program state needed.
TEST(NumValueGivenServices, AsksTheGivenPromptInTheGivenLanguage) {
    // Plain local objects instead of the fixture. They are declared before services and so outlive
    // it.
    qeltest::FakeLocale texts;
    texts.machine = {",", " "};
    ProgramControl control;
    ScriptedPrompt prompt;
    prompt.answer(MsgResult::OK);
    const Services services(texts, control, prompt);
    EXPECT_EQ(NumValue("12,5", services), 12.5);
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_EQ(NumValue("5.1e400", services), 5.0);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "#1730\n#1731#1729\n#1732\n#1733");
}

// The box checks ask, beep and read the machine's sign through what they are given, with no program state.
TEST(NumberBoxesGivenServices, AskAndBeepThroughTheGivenServices) {
    qeltest::FakeLocale texts;
    texts.machine = {",", " "};
    qeltest::RecordingControl control;
    ScriptedPrompt prompt;
    // One answer for each of the two questions below; the calls that follow them ask nothing.
    prompt.answer(MsgResult::Yes).answer(MsgResult::Yes);
    const Services services(texts, control, prompt);

    FakeTextBox box("7.25");
    EXPECT_EQ(CheckDecimalSign(box, services), TaggedValue(7.25));
    EXPECT_EQ(box.text(), "7,25");
    EXPECT_EQ(control.beeps, std::vector<unsigned>{64});

    FakeTextBox other("0.5");
    // NumValue_A takes just the number format and the prompt, not the whole Services. Its title is
    // fixed Swedish text, where CheckDecimalSign uses a numbered language text.
    EXPECT_EQ(NumValue_A(other, services.numberFormat(), services.prompt()), TaggedValue(0.5));
    EXPECT_EQ(other.text(), "0,5");
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(prompt.asked()[0].title, "#3515");
    EXPECT_EQ(prompt.asked()[1].title, "Decimaltecken");
    // A comma machine reads "1,5" as one and a half; a point in the text gives no number.
    EXPECT_EQ(SetValue(TaggedValue("1,5"), services), TaggedValue(1.5));
    EXPECT_THROW(SetValue(TaggedValue("1.5"), services), TypeMismatch);
}

TEST(ValDot, SilentAndStrict) {
    // A comma counts as a point, as in NumValue, and a second one ends the number. There is no
    // prompt to ask through, and an overflow reaches the caller as an exception instead of
    // becoming 0.
    EXPECT_DOUBLE_EQ(ValDot("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(ValDot(""), 0.0);
    EXPECT_DOUBLE_EQ(ValDot("1,2,3"), 1.2);
    EXPECT_THROW(ValDot("1,5e999"), vb::Overflow);
}

TEST_F(NumberInputTest, NumValueATypesTheNumberByItsSize) {
    // The smallest type that holds a whole number is chosen: Integer up to 32767, Long up to
    // 2147483647, then Double, so 32768 and 2147483648 are each one past a limit. A fraction gives
    // a Double. "1,234" is 1234, because on this machine the comma separates thousands.
    struct Case {
        const char *text;
        const char *type;
        double value;
    };
    const Case cases[] = {
        {"12", "Integer", 12},
        {"32767", "Integer", 32767},
        {"-32768", "Integer", -32768},
        {"32768", "Long", 32768},
        {"-32769", "Long", -32769},
        {"40000", "Long", 40000},
        {"2147483648", "Double", 2147483648.0},
        {"3000000000", "Double", 3e9},
        {"12.5", "Double", 12.5},
        {"1,234", "Integer", 1234},
        {" 7 ", "Integer", 7},
    };
    for (const auto &c : cases) {
        FakeTextBox box(c.text);
        const TaggedValue v = NumValue_A(box, services_.numberFormat(), services_.prompt());
        EXPECT_EQ(v.typeName(), c.type) << c.text;
        EXPECT_DOUBLE_EQ(v.toDouble(), c.value) << c.text;
        EXPECT_EQ(box.backColor, windowBackgroundColour) << c.text;
    }
    EXPECT_TRUE(prompt_.asked().empty());
}

TEST_F(NumberInputTest, NumValueAMarksUnreadableEntriesRed) {
    for (const char *text : {"", "abc", "12,5"}) { // "12,5" on a "." machine whose separator is " "
        useMachine(".", " ");
        FakeTextBox box(text);
        // Only "12,5" holds a sign that could be corrected, so it alone leads to a question and
        // needs an answer queued. The empty text and "abc" give 0 at once.
        if (std::string(text) == "12,5")
            prompt_.answer(MsgResult::No);
        const TaggedValue v = NumValue_A(box, services_.numberFormat(), services_.prompt());
        EXPECT_EQ(box.backColor, unreadableEntryColour) << text;
        if (std::string(text) == "12,5")
            EXPECT_DOUBLE_EQ(v.toDouble(), 12.0); // No: the part before the sign
        else
            EXPECT_EQ(v, TaggedValue(std::int16_t(0))) << text;
    }
}

TEST_F(NumberInputTest, NumValueAOffersToCorrectAForeignSign) {
    useMachine(",", " ");
    FakeTextBox box("12.7");
    prompt_.answer(MsgResult::Yes);
    // After Yes the box itself is rewritten, read again and given the normal background.
    const TaggedValue v = NumValue_A(box, services_.numberFormat(), services_.prompt());
    EXPECT_EQ(v, TaggedValue(12.7));
    EXPECT_EQ(box.text(), "12,7");
    EXPECT_EQ(box.backColor, windowBackgroundColour);
    ASSERT_EQ(prompt_.asked().size(), 1u);
    EXPECT_EQ(prompt_.asked()[0].title, "Decimaltecken");
    EXPECT_EQ(prompt_.asked()[0].buttons, MsgButtons::YesNo);
    // The Swedish text says that the computer's decimal sign is a comma, that a point is used
    // here, and asks whether to change it to a comma.
    EXPECT_EQ(prompt_.asked()[0].text,
              "Datorns nuvarande decimaltecken är ett kommatecken och här används en punkt "
              "vill du ändra det till ett kommatecken?");
}

TEST_F(NumberInputTest, NumValueARefusedCorrectionKeepsThePartBeforeTheSign) {
    useMachine(",", " ");
    FakeTextBox box("12.7");
    prompt_.answer(MsgResult::No);
    const TaggedValue v = NumValue_A(box, services_.numberFormat(), services_.prompt());
    // The number is cut at the foreign sign, so a caller gets 12 although the box is marked as
    // unreadable. The colour is what tells the user that not everything was read.
    EXPECT_EQ(v, TaggedValue(12.0));
    EXPECT_EQ(box.text(), "12.7");
    EXPECT_EQ(box.backColor, unreadableEntryColour);
}

TEST_F(NumberInputTest, NumValueADoesNotAskWhenTheCorrectionIsNoNumber) {
    useMachine(",", " ");
    // The correction is tried before the question: "1,2,3" would be no number either, so nothing
    // is asked. CheckDecimalSign does ask for the same text.
    FakeTextBox box("1.2.3");
    EXPECT_EQ(NumValue_A(box, services_.numberFormat(), services_.prompt()), TaggedValue(std::int16_t(0)));
    EXPECT_TRUE(prompt_.asked().empty());
    EXPECT_EQ(box.backColor, unreadableEntryColour);
}

TEST_F(NumberInputTest, NumValueARefusesOtherControls) {
    prompt_.answer(MsgResult::OK);
    // The kind of control is judged by its type name. For anything not known the result is 0, with
    // a message and without touching the colour.
    FakeTextBox label("12", "Label");
    EXPECT_EQ(NumValue_A(label, services_.numberFormat(), services_.prompt()), TaggedValue(std::int16_t(0)));
    EXPECT_EQ(label.backColor, 0x12345678u);
    ASSERT_EQ(prompt_.asked().size(), 1u);
    EXPECT_EQ(prompt_.asked()[0].text, "TypeName = Label is undefined in the routine NumValue_A");
}

TEST_F(NumberInputTest, CheckDecimalSignReplacesEveryWrongSignAfterYes) {
    useMachine(",", " ");
    FakeTextBox box("1.2.3");
    prompt_.answer(MsgResult::Yes);
    EXPECT_EQ(CheckDecimalSign(box, services_), TaggedValue(std::int16_t(0))); // "1,2,3" is no number either
    EXPECT_EQ(box.text(), "1,2,3");
    // The caret is set once for each replaced sign, just behind it: the points are the second and
    // fourth characters, so it goes to 2 and then 4. One question covers both signs.
    EXPECT_EQ(box.carets, (std::vector<int>{2, 4}));
    ASSERT_EQ(prompt_.asked().size(), 1u);
    EXPECT_EQ(prompt_.asked()[0].text, "#3512 ',' #3513 '.' \r#3514 ',' ?");
    EXPECT_EQ(prompt_.asked()[0].title, "#3515");
    EXPECT_EQ(beeps_, std::vector<unsigned>{64});
}

TEST_F(NumberInputTest, CheckDecimalSignReadsTheCorrectedNumber) {
    useMachine(",", " ");
    FakeTextBox box("2.5");
    prompt_.answer(MsgResult::Yes);
    EXPECT_EQ(CheckDecimalSign(box, services_), TaggedValue(2.5));
    EXPECT_EQ(box.text(), "2,5");

    FakeTextBox refused("2.5");
    prompt_.answer(MsgResult::No);
    // A refusal gives 0 here, while NumValue_A keeps the part before the sign.
    EXPECT_EQ(CheckDecimalSign(refused, services_), TaggedValue(std::int16_t(0)));
    EXPECT_EQ(refused.text(), "2.5");
}

TEST_F(NumberInputTest, CheckDecimalSignAsksAboutASeparatorOnlyWithTheFlag) {
    // A "." machine whose thousands separator is ",": "1,5" reads fifteen and is never questioned.
    FakeTextBox number("1,5");
    EXPECT_EQ(CheckDecimalSign(number, services_), TaggedValue(15.0));
    // The x makes this text no number, so its commas come into question at all. By default a
    // thousands separator is passed over and the result is 0 in silence; the third argument turns
    // the question on.
    FakeTextBox text("1,5,x");
    EXPECT_EQ(CheckDecimalSign(text, services_), TaggedValue(std::int16_t(0)));
    EXPECT_TRUE(prompt_.asked().empty());
    prompt_.answer(MsgResult::No);
    EXPECT_EQ(CheckDecimalSign(text, services_, true), TaggedValue(std::int16_t(0)));
    EXPECT_EQ(prompt_.asked().size(), 1u);
    // No answer is queued for the empty box: it gives 0 without a question.
    FakeTextBox empty("");
    EXPECT_EQ(CheckDecimalSign(empty, services_), TaggedValue(std::int16_t(0)));
}

TEST_F(NumberInputTest, CheckNumericInputAnswers) {
    // SDECIMALINV "," differs from the thousands separator " ": a number holding it is questioned.
    useMachine(".", " ");
    // These settings name the signs for the question, apart from the machine's format, which does
    // the reading. The comma is the sign to ask about, as it differs from STHOUSAND, while the
    // machine below takes it as a thousands separator.
    DecimalSettings s;
    s.SDECIMAL = ".";
    s.SDECIMALINV = ",";
    s.STHOUSAND = " ";
    texts_->decimals = s;
    texts_->machine = NumberFormat{".", ","}; // the locale reads "1,5"
    prompt_.answer(MsgResult::Yes).answer(MsgResult::No).answer(MsgResult::Cancel);
    // The same text three times, one for each answer. Yes keeps the comma, which the machine skips
    // as a separator, giving 15. No changes it to the decimal sign, giving 1.5. Cancel returns the
    // marker keepPreviousValue, which the caller has to test for before using the result as a
    // number.
    EXPECT_EQ(CheckNumericInput("1,5", "U", services_), TaggedValue(15.0));
    EXPECT_EQ(CheckNumericInput("1,5", "U", services_), TaggedValue(1.5));
    EXPECT_EQ(CheckNumericInput("1,5", "U", services_), TaggedValue(keepPreviousValue));
    EXPECT_EQ(prompt_.asked()[0].title, "Crypt indata");
    EXPECT_EQ(prompt_.asked()[0].text,
              "You have used a , sign in the data of U is this right? Anser no if you want "
              "to change it to a . sign (your decimal sign is .)");
    EXPECT_EQ(CheckNumericInput("2.5", "U", services_), TaggedValue(2.5));
    EXPECT_EQ(CheckNumericInput("", "U", services_), TaggedValue(std::int16_t(0)));
    EXPECT_EQ(prompt_.asked().size(), 3u);

    prompt_.answer(MsgResult::OK);
    // Text that is no number gives an empty value after the message, so the caller can tell it
    // from an empty entry, which gives 0.
    EXPECT_TRUE(CheckNumericInput("x2", "U", services_).isEmpty());
    EXPECT_EQ(prompt_.asked().back().title, "Non numeric");
    EXPECT_EQ(prompt_.asked().back().text,
              "U=(x2) Data must be numeric! Change it before you press ok! (your decimal sign is .)");
}

TEST_F(NumberInputTest, ValueOfTextBoxClampsLowThenHigh) {
    EXPECT_FLOAT_EQ(ValueOfTextBox(FakeTextBox("4,5"), 0, 10, services_), 4.5f);
    EXPECT_FLOAT_EQ(ValueOfTextBox(FakeTextBox("-4"), 0, 10, services_), 0.0f);
    EXPECT_FLOAT_EQ(ValueOfTextBox(FakeTextBox("40"), 0, 10, services_), 10.0f);
    // With the limits crossed, low 5 and high 3, the order decides: "1" is first raised to 5 and
    // then cut to 3. The upper limit is applied last and wins for each text.
    for (const char *text : {"", "1", "4", "9"})
        EXPECT_FLOAT_EQ(ValueOfTextBox(FakeTextBox(text), 5, 3, services_), 3.0f) << text;
    // 1e39 does not fit a Single, whose largest value is about 3.4e38. The conversion comes before
    // the limits, so it throws instead of being cut to 1e30.
    EXPECT_THROW(ValueOfTextBox(FakeTextBox("1e39"), 0, 1e30f, services_), vb::Overflow);
}

TEST_F(NumberInputTest, SetValueByTypeAndKind) {
    EXPECT_EQ(SetValue(TaggedValue("2.5"), services_), TaggedValue(2.5));
    // A kind of "Single" followed by a digit is accepted, as Single3 shows, but "SingleX" and
    // "Single0" give an empty value. That happens without a message: the answers are queued
    // further down.
    EXPECT_EQ(SetValue(TaggedValue("2.5"), services_, "Single3"), TaggedValue(2.5));
    EXPECT_TRUE(SetValue(TaggedValue("2.5"), services_, "SingleX").isEmpty());
    EXPECT_TRUE(SetValue(TaggedValue("2.5"), services_, "Single0").isEmpty());
    EXPECT_EQ(SetValue(TaggedValue("2.5"), services_, "Double"), TaggedValue(2.5));
    // Integer, Boolean and Single values pass through with their type unchanged.
    EXPECT_EQ(SetValue(TaggedValue(std::int16_t(3)), services_), TaggedValue(std::int16_t(3)));
    EXPECT_EQ(SetValue(TaggedValue(Boolean{true}), services_), TaggedValue(Boolean{true}));
    EXPECT_EQ(SetValue(TaggedValue(1.5f), services_), TaggedValue(1.5f));
    EXPECT_EQ(SetValue(FakeTextBox("7"), services_), TaggedValue(7.0));
    EXPECT_EQ(SetValue(FakeTextBox("2", "CheckBox"), services_), TaggedValue(2.0));
    EXPECT_THROW(SetValue(TaggedValue("abc"), services_), TypeMismatch);

    prompt_.answer(MsgResult::OK).answer(MsgResult::OK);
    // A value tagged Double is not among the types taken: it gives a message with the type name
    // and an empty result. A control of an unknown kind is treated the same way.
    EXPECT_TRUE(SetValue(TaggedValue(2.5), services_).isEmpty());
    EXPECT_EQ(prompt_.asked().back().text, "unknowen in Global.SetValue Double");
    EXPECT_TRUE(SetValue(FakeTextBox("2", "Label"), services_).isEmpty());
    EXPECT_EQ(prompt_.asked().back().text, "unknowen in Global.SetValue Label");
}

TEST(WholeNumber, TakesATextOnlyWhenAllOfItIsOneNumber) {
    // An empty optional means that some of the text was left over or that there was no number. "7
    // kWh" and "&H10" are refused, though NumValue reads 7 and 16 from them, and "1e400" gives no
    // value instead of an exception.
    struct Case {
        const char *text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12", 12},    {"12,5", 12.5},   {"12.5", 12.5}, {" -0,25 ", -0.25}, {"1 234,5", 1234.5},
        {"1e3", 1000}, {"2,5E-1", 0.25}, {",5", 0.5},    {"+7", 7},          {"1e30", 1e30},
        {"", {}},      {"abc", {}},      {"7 kWh", {}},  {"1,234,5", {}},    {"-", {}},
        {".", {}},     {"1e", {}},       {"e5", {}},     {"&H10", {}},       {"1e400", {}},
        {"12abc", {}}, {"1-2", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WholeNumber(c.text), c.value) << '"' << c.text << '"';
    // What it takes, NumValue reads the same.
    for (const auto &c : cases)
        if (c.value) {
            EXPECT_EQ(NumValue(c.text), *c.value) << '"' << c.text << '"';
        }
}

TEST(ParseSiPrefixedNumber, LastCharacterIsThePrefix) {
    // The prefix is matched by case: "3m" is 0.003 and "2.5M" is 2.5 million, while the capital in
    // "5K" is no prefix and leaves 5. Here y scales by a millionth. A prefix without a number
    // before it gives 0.
    struct Case {
        const char *text;
        float value;
    };
    const Case cases[] = {
        {"5 k", 5000}, {"5K", 5},    {"12", 12},    {"2.5M", 2.5e6f}, {"3m", 0.003f}, {"4y", 4e-6f},
        {"1T", 1e12f}, {"2G", 2e9f}, {"7n", 7e-9f}, {"8p", 8e-12f},   {"", 0},        {"k", 0},
    };
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(ParseSiPrefixedNumber(c.text), c.value) << '"' << c.text << '"';
    // 1e38 fits a Single by itself; the overflow comes from the factor 1000, which makes it 1e41.
    EXPECT_THROW(ParseSiPrefixedNumber("1e38k"), vb::Overflow);
}

} // namespace
