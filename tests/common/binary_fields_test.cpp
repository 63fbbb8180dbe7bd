/*
 * Pins down the byte layout of fields in binary files, and that what is written can be read back.
 * Most tests write through a FieldFile over a BinaryWriter, compare the bytes, then open a second
 * FieldFile over a BinaryReader on the same bytes and read in the same order, because the data
 * carries no type tags. Types that cannot be filed are reported through the scripted prompt, while
 * short data and a wrong direction surface as exceptions. The StringField tests work one level
 * lower, on the 16-bit codes that make up stored text.
 */
#include "common/binary_fields.h"
#include "platform/cp1252.h"

#include "common/string_field.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace qel {
// Readable failures.
void PrintTo(const TaggedValue &v, std::ostream *os) {
    *os << v.typeName();
    // GoogleTest finds PrintTo through argument-dependent lookup, so it has to stay in the
    // namespace of TaggedValue. Text is handled before the numeric conversion, and an empty value
    // prints its type name alone.
    if (v.isText())
        *os << " \"" << v.get<std::string>() << '"';
    else if (!v.isEmpty())
        *os << ' ' << v.toDouble();
}
} // namespace qel

namespace {

using namespace qel;
using qeltest::ScriptedPrompt;

// Taking int lets callers write values such as 0xFF without a narrowing error where char is
// signed; the cast keeps the low eight bits.
std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list)
        s += static_cast<char>(b);
    return s;
}

// A value of the same type as v, but a different one.
TaggedValue zeroLike(const TaggedValue &v) {
    // The type has to be kept because it decides how many bytes a read takes, and the value has to
    // differ so that a read which stores nothing fails the comparison. Anything not matched below
    // is taken to be text.
    if (v.holds<std::int16_t>())
        return std::int16_t(v.get<std::int16_t>() + 1);
    if (v.holds<std::int32_t>())
        return std::int32_t(v.get<std::int32_t>() + 1);
    if (v.holds<float>())
        return v.get<float>() + 1;
    if (v.holds<Boolean>())
        return Boolean{!v.get<Boolean>().value};
    if (v.holds<Date>())
        return Date{v.get<Date>().days + 1};
    return std::string("old");
}

class BinaryFieldsTest : public ::testing::Test {
protected:
    // Runs before each test, so code that asks through the program state reaches the same scripted
    // prompt as code given its address directly.
    void SetUp() override { state_->prompt = &prompt_; }
    ScopedProgramState state_;
    ScriptedPrompt prompt_;
};

TEST_F(BinaryFieldsTest, BytesOfEachTypeThroughTypedField) {
    struct Case {
        const char *type;
        TaggedValue value;
        std::string bytes;
    };
    // Numbers are stored low byte first: 258 is 0x0102 and becomes 02 01. Text takes two bytes per
    // code and ends with a zero code, so "Å", code 29, becomes 1D 00 00 00.
    const Case cases[] = {
        {"Integer", std::int16_t(-2), bytes({0xFE, 0xFF})},
        {"Integer", std::int16_t(258), bytes({0x02, 0x01})},
        {"Long", std::int32_t(70000), bytes({0x70, 0x11, 0x01, 0x00})},
        {"Long", std::int32_t(-1), bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {"Single", 1.5f, bytes({0x00, 0x00, 0xC0, 0x3F})},
        {"Single", 201206.0f, bytes({0x80, 0x7D, 0x44, 0x48})},
        {"Boolean", Boolean{true}, bytes({0xFF, 0xFF})},
        {"Boolean", Boolean{false}, bytes({0x00, 0x00})},
        {"Date", Date{36526.0}, bytes({0, 0, 0, 0, 0xC0, 0xD5, 0xE1, 0x40})}, // 1 January 2000 00:00
        {"String", std::string(), bytes({0x00, 0x00})},
        {"String", std::string("Å"), bytes({0x1D, 0x00, 0x00, 0x00})},
        {"String", std::string("é"), bytes({0x07, 0x35, 0x00, 0x00})},
        {"String", std::string("a\tb"), bytes({'a', 0, '~', 0, 'b', 0, 0, 0})},
    };
    for (const auto &c : cases) {
        // Guards the table itself: a literal that landed in another type would test the wrong
        // layout. ASSERT stops here, before misleading byte differences pile up.
        ASSERT_EQ(c.value.typeName(), c.type);
        plat::BinaryWriter w;
        FieldFile out(w, &prompt_);
        TaggedValue v = c.value;
        ReadWriteTypedField(0, out, v);
        EXPECT_EQ(w.bytes(), c.bytes) << c.type;

        // Read back into a variable of the same type holding something else.
        plat::BinaryReader r(w.bytes());
        FieldFile in(r, &prompt_);
        TaggedValue back = zeroLike(c.value);
        ReadWriteTypedField(1, in, back);
        if (c.value == TaggedValue("a\tb"))
            EXPECT_EQ(back, TaggedValue("a~b")); // control characters come back as "~"
        else
            EXPECT_EQ(back, c.value) << c.type;
        // An equal value is not enough. A read that took too few or too many bytes would shift
        // each field after it.
        EXPECT_EQ(r.position(), c.bytes.size()) << c.type;
    }
    EXPECT_TRUE(prompt_.asked().empty());
}

TEST_F(BinaryFieldsTest, TypedVariablesNeedNoTags) {
    plat::BinaryWriter w;
    FieldFile out(w, &prompt_);
    // True is held as -1 in a plain 16-bit integer. asBoolean and asDate tell the filer to treat
    // the variable as a Boolean or a Date, which its C++ type alone would not show.
    std::int16_t count = 3, active = -1;
    std::int32_t big = 70000;
    float area = 1.5f;
    double created = 36526.5; // noon
    std::string name = "Hus";
    ReadWriteTypedField(0, out, count);
    ReadWriteTypedField(0, out, asBoolean(active));
    ReadWriteTypedField(0, out, big);
    ReadWriteTypedField(0, out, area);
    ReadWriteTypedField(0, out, asDate(created));
    ReadWriteTypedField(0, out, name);
    // The last 8 is "Hus": three codes of two bytes and the closing zero code. The 8 before it is
    // the date, stored as a double.
    EXPECT_EQ(w.size(), 2u + 2 + 4 + 4 + 8 + 8);

    plat::BinaryReader r(w.bytes());
    FieldFile in(r, &prompt_);
    std::int16_t count2 = 0, active2 = 0;
    std::int32_t big2 = 0;
    float area2 = 0;
    double created2 = 0;
    std::string name2;
    // Reads must follow the order and types of the writes, since nothing in the bytes would reveal
    // a mix-up.
    ReadWriteTypedField(1, in, count2);
    ReadWriteTypedField(1, in, asBoolean(active2));
    ReadWriteTypedField(1, in, big2);
    ReadWriteTypedField(1, in, area2);
    ReadWriteTypedField(1, in, asDate(created2));
    ReadWriteTypedField(1, in, name2);
    EXPECT_EQ(count2, 3);
    EXPECT_EQ(active2, -1);
    EXPECT_EQ(big2, 70000);
    EXPECT_EQ(area2, 1.5f);
    EXPECT_EQ(created2, 36526.5);
    EXPECT_EQ(name2, "Hus");
    EXPECT_TRUE(r.atEnd());
}

// The two procedures treat a stored 1 differently. ReadWriteTypedField normalises it to -1,
// whereas ReadWriteTypedValue leaves 1 and turns the variable into an Integer. When writing they
// agree: both store FF FF for a non-zero flag.
TEST_F(BinaryFieldsTest, BooleansReadBackByProcedure) {
    const std::string one = bytes({0x01, 0x00}); // a Boolean stored as 1 by some other writer
    {
        plat::BinaryReader r(one);
        FieldFile in(r, &prompt_);
        std::int16_t flag = 0;
        ReadWriteTypedField(1, in, asBoolean(flag));
        EXPECT_EQ(flag, -1); // any non-zero value is True
    }
    {
        plat::BinaryReader r(one);
        FieldFile in(r, &prompt_);
        TaggedValue flag = Boolean{false};
        ReadWriteTypedValue(in, "Read", flag);
        EXPECT_EQ(flag, TaggedValue(std::int16_t(1))); // becomes the plain 16-bit value
    }
    {
        plat::BinaryWriter w;
        FieldFile out(w, &prompt_);
        std::int16_t flag = 1;
        ReadWriteTypedValue(out, "Save", asBoolean(flag));
        ReadWriteTypedField(0, out, asBoolean(flag));
        EXPECT_EQ(w.bytes(), bytes({0xFF, 0xFF, 0xFF, 0xFF})); // True is written as -1
    }
}

TEST_F(BinaryFieldsTest, TypedValueDirectionsAndTypes) {
    plat::BinaryWriter w;
    FieldFile out(w, &prompt_);
    TaggedValue i = std::int16_t(-2), s = 1.5f, t = std::string("ab");
    // The direction is compared with exact case, and text other than "Read" means write, so a
    // misspelt direction writes without complaint.
    ReadWriteTypedValue(out, "read", i); // only "Read" reads: lower case writes
    ReadWriteTypedValue(out, "Write", s);
    ReadWriteTypedValue(out, "", t);
    EXPECT_EQ(w.bytes(), bytes({0xFE, 0xFF, 0x00, 0x00, 0xC0, 0x3F, 'a', 0, 'b', 0, 0, 0}));

    plat::BinaryReader r(w.bytes());
    FieldFile in(r, &prompt_);
    TaggedValue i2 = std::int16_t(0), s2 = 0.0f, t2 = std::string();
    ReadWriteTypedValue(in, "Read", i2);
    ReadWriteTypedValue(in, "Read", s2);
    ReadWriteTypedValue(in, "Read", t2);
    EXPECT_EQ(i2, i);
    EXPECT_EQ(s2, s);
    EXPECT_EQ(t2, t);
}

TEST_F(BinaryFieldsTest, UnhandledTypesAreReportedAndSkipped) {
    plat::BinaryWriter w;
    FieldFile out(w, &prompt_);
    TaggedValue d = 2.5, e, l = std::int32_t(5), date = Date{1.0};
    // One scripted answer is queued for each message expected below.
    prompt_.answer(MsgResult::OK).answer(MsgResult::OK).answer(MsgResult::OK).answer(MsgResult::OK);
    ReadWriteTypedValue(out, "Save", d);
    // Long and Date are accepted by ReadWriteTypedField but not by ReadWriteTypedValue, so the two
    // are not interchangeable.
    ReadWriteTypedValue(out, "Save", l); // no Long in the unit files
    ReadWriteTypedValue(out, "Save", date);
    ReadWriteTypedField(0, out, d);
    // A reported field leaves no gap or filler, so the next field would start exactly where this
    // one should have been.
    EXPECT_EQ(w.size(), 0u); // the position did not move
    ASSERT_EQ(prompt_.asked().size(), 4u);
    EXPECT_EQ(prompt_.asked()[0].text, "Save value type Double");
    EXPECT_EQ(prompt_.asked()[1].text, "Save value type Long");
    EXPECT_EQ(prompt_.asked()[2].text, "Save value type Date");
    EXPECT_EQ(prompt_.asked()[3].text, "When saving, can't at the moment handel type Double");

    plat::BinaryReader r(bytes({1, 2, 3, 4}));
    FieldFile in(r, &prompt_);
    prompt_.answer(MsgResult::OK).answer(MsgResult::OK);
    ReadWriteTypedField(1, in, e);
    ReadWriteTypedValue(in, "Read", d);
    // asked() keeps growing through the test, so the two reading messages follow the four from
    // saving, at index 4 and 5.
    EXPECT_EQ(prompt_.asked()[4].text, "When loading, can't at the moment handel type Empty");
    EXPECT_EQ(prompt_.asked()[5].text, "Read value type Double");
    EXPECT_EQ(r.position(), 0u);
}

TEST_F(BinaryFieldsTest, OtherDirectionsDoNothing) {
    plat::BinaryWriter w;
    FieldFile out(w, &prompt_);
    // A Double would be reported in direction 0 or 1. The silence here shows that the direction is
    // checked before the type.
    TaggedValue d = 2.5; // not even the message
    std::int16_t i = 5;
    ReadWriteTypedField(2, out, d);
    ReadWriteTypedField(-1, out, i);
    EXPECT_EQ(w.size(), 0u);
    EXPECT_TRUE(prompt_.asked().empty());
}

// A measure files its fields through the same procedure, nested in the analysis file.
struct Measure : TypedFieldFiler {
    std::int16_t kind = 0;
    std::string name;
    void FileHandler(std::int16_t direction, FieldFile &file) override {
        // One routine serves both directions, so saving and loading cannot drift apart in field
        // order. Adding or reordering a field changes the layout of data already stored.
        ReadWriteTypedField(direction, file, kind);
        ReadWriteTypedField(direction, file, name);
    }
};

TEST_F(BinaryFieldsTest, ObjectsFileThemselvesInPlace) {
    plat::BinaryWriter w;
    FieldFile out(w, &prompt_);
    std::int16_t before = 1, after = 2;
    Measure m;
    m.kind = 7;
    m.name = "Tak";
    ReadWriteTypedField(0, out, before);
    ReadWriteTypedField(0, out, m);
    ReadWriteTypedField(0, out, after);
    // The object adds no header or length of its own: its kind and name sit directly between the
    // two neighbours. Reading the value after it correctly proves that it consumed exactly its own
    // bytes.
    EXPECT_EQ(w.bytes(), bytes({1, 0, 7, 0, 'T', 0, 'a', 0, 'k', 0, 0, 0, 2, 0}));

    plat::BinaryReader r(w.bytes());
    FieldFile in(r, &prompt_);
    Measure back;
    std::int16_t b1 = 0, b2 = 0;
    ReadWriteTypedField(1, in, b1);
    ReadWriteTypedField(1, in, back);
    ReadWriteTypedField(1, in, b2);
    EXPECT_EQ(back.kind, 7);
    EXPECT_EQ(back.name, "Tak");
    EXPECT_EQ(b2, 2);
}

TEST_F(BinaryFieldsTest, ShortDataAndWrongDirectionGoToTheCaller) {
    // One byte cannot fill a four-byte float, and the failure is thrown rather than shown as a
    // message; no answer is queued here.
    plat::BinaryReader r(bytes({1}));
    FieldFile in(r, &prompt_);
    float f = 0;
    EXPECT_THROW(ReadWriteTypedField(1, in, f), plat::ReadError);
    std::int16_t i = 0;
    EXPECT_THROW(ReadWriteTypedField(0, in, i), vb::RuntimeError); // a reading file cannot write
}

TEST(StringField, CodesOfTheProgramsOwn) {
    // Positions count from 1 and in characters, not UTF-8 bytes: "Å" takes two bytes, yet the
    // sixth character of the next string is "Ö". A position outside the text gives 0, the same
    // code that ends a stored string.
    EXPECT_EQ(CodeFromChar("Å", 1), 29);
    EXPECT_EQ(CodeFromChar("åäöÅÄÖ", 6), 31);
    EXPECT_EQ(CodeFromChar("é", 1), 13575); // (233 - 127) * 128 + 7
    EXPECT_EQ(CodeFromChar("\t", 1), 126);
    EXPECT_EQ(CodeFromChar("€", 1), (128 - 127) * 128 + 7);
    EXPECT_EQ(CodeFromChar("ab", 3), 0);
    EXPECT_EQ(CodeFromChar("ab", 0), 0);
    EXPECT_EQ(CodeFromChar("中", 1), '?'); // not in Windows-1252
    // The low seven bits hold the first character and the rest the second: 8513 = 66 * 128 + 65,
    // "B" above "A". A low part of 7 instead marks one character whose byte is the high part plus
    // 127.
    EXPECT_EQ(CharFromCode(8513), "AB");   // two characters in one code
    EXPECT_EQ(CharFromCode(29), "Å");
    EXPECT_EQ(CharFromCode(13575), "é");
    EXPECT_EQ(CharFromCode(0), "");
    EXPECT_EQ(CharFromCode(-5), "");
    // A high part of 129 would mean byte 256, one past the last; 128 still gives 255.
    EXPECT_THROW(CharFromCode(static_cast<std::int16_t>(129 * 128 + 7)), vb::InvalidProcedureCall);
}

TEST(StringField, EveryWindows1252CharacterComesBackAndControlsBecomeTildes) {
    // Codes 26..31 are stored as they are and read as the six letters that share them.
    const char *const letters[] = {"å", "ä", "ö", "Å", "Ä", "Ö"};
    // The counter is an int because a char could not reach 256 to end the loop. Zero is left out
    // since it terminates the text.
    for (int b = 1; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const std::string text = "a" + plat::cp1252ToUtf8(std::string_view(&byte, 1)) + "z";
        plat::BinaryWriter w;
        WriteStringField(w, text);
        plat::BinaryReader r(w.bytes());
        // Three outcomes by byte: 1..25 turn into "~", 26..31 into one of the six letters (26 is
        // "å", 31 is "Ö"), and 32 upwards return unchanged.
        const std::string back = b < 26   ? std::string("a~z")
                                 : b < 32 ? "a" + std::string(letters[b - 26]) + "z"
                                          : text;
        EXPECT_EQ(ReadStringField(r), back) << b;
        EXPECT_TRUE(r.atEnd()) << b;
    }
}

TEST(StringField, ALongTextIsMeasuredInCharactersNotBytes) {
    // 32768 bytes, 16384 characters: within the limit.
    std::string text;
    for (int i = 0; i < 16384; ++i)
        text += "å";
    plat::BinaryWriter w;
    WriteStringField(w, text);
    EXPECT_EQ(w.size(), 2u * 16384 + 2);
    plat::BinaryReader r(w.bytes());
    EXPECT_EQ(ReadStringField(r), text);
    plat::BinaryWriter over;
    // Doubling gives 32768 characters, one above the limit of 32767. The length is checked before
    // output starts, so the writer stays empty.
    EXPECT_THROW(WriteStringField(over, text + text), vb::Overflow);
    EXPECT_EQ(over.size(), 0u);
}

TEST(StringField, ReaderStopsAtZeroNegativeOrEnd) {
    // FF FF is -1 as a 16-bit code. It ends the text like a zero and is consumed too, which leaves
    // the position at 4, just before "b".
    plat::BinaryReader negative(bytes({'a', 0, 0xFF, 0xFF, 'b', 0}));
    EXPECT_EQ(ReadStringField(negative), "a");
    EXPECT_EQ(negative.position(), 4u);
    // The lone last byte is half a code. It is dropped and the text so far is returned, unlike a
    // number cut short, which throws.
    plat::BinaryReader end(bytes({'a', 0, 'b'}));
    EXPECT_EQ(ReadStringField(end), "a");
    EXPECT_TRUE(end.atEnd());
    plat::BinaryWriter w;
    EXPECT_THROW(WriteStringField(w, std::string(32768, 'x')), vb::Overflow);
    EXPECT_EQ(w.size(), 0u);
    WriteStringField(w, std::string(32767, 'x'));
    EXPECT_EQ(w.size(), 2u * 32767 + 2);
}

} // namespace
