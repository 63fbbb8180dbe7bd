/*
 * Checks the reading of numbers typed with a machine's own decimal and grouping marks, and the
 * type names and numbers that tagged values report. The first test runs a table of texts through
 * readLocaleNumber; the second makes tagged values and asks them directly. The two subjects meet
 * where a string value is turned into a number with a given format.
 */
#include "common/number_locale.h"
#include "common/tagged_value.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using qel::NumberFormat;
using qel::readLocaleNumber;

TEST(LocaleReading, NumbersInTheMachinesFormat) {
    // Decimal mark first, then grouping mark. The Swedish grouping mark is the two UTF-8 bytes of
    // U+00A0, so a mark can be longer than one char.
    const NumberFormat english{".", ","}, swedish{",", "\xC2\xA0"}, german{",", "."};
    struct Case {
        const char *text;
        const NumberFormat *format;
        // nullopt means the whole text must be refused; nothing is read from its valid beginning,
        // as "2.5x" shows.
        std::optional<double> value;
    };
    const Case cases[] = {
        {"2.5", &english, 2.5},
        {"1,5", &english, 15}, // the separator may stand anywhere after the first digit
        {"1,234.5", &english, 1234.5},
        {" -2.5 ", &english, -2.5},
        {"+3", &english, 3},
        {".5", &english, 0.5},
        {"1e5", &english, 1e5},
        {"1E-999", &english, 0},
        {"1e999", &english, std::nullopt},
        {"1e", &english, std::nullopt},
        {"2,5", &swedish, 2.5},
        {"1 234,5", &swedish, 1234.5}, // a plain blank stands for the no-break space
        {"1\xC2\xA0"
         "234,5",
         &swedish, 1234.5},
        {"2.5", &swedish, std::nullopt},
        {"1.234,5", &german, 1234.5},
        {"2.5x", &english, std::nullopt},
        {"", &english, std::nullopt},
        {".", &english, std::nullopt},
        {",5", &english, std::nullopt}, // no digit before the separator
        {"abc", &english, std::nullopt},
        {"1.2.3", &english, std::nullopt},
    };
    for (const auto &c : cases) {
        const auto v = readLocaleNumber(c.text, *c.format);
        // Presence is compared first, so a wrong refusal is reported with its text and an empty
        // optional is not dereferenced below.
        EXPECT_EQ(v.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (v && c.value) {
            EXPECT_DOUBLE_EQ(*v, *c.value) << '"' << c.text << '"';
        }
    }
}

TEST(TaggedValue, TypeNamesAndNumbers) {
    using qel::TaggedValue;
    EXPECT_EQ(TaggedValue().typeName(), "Empty");
    EXPECT_EQ(TaggedValue().toDouble(), 0.0);
    EXPECT_EQ(TaggedValue(std::int16_t(-2)).typeName(), "Integer");
    EXPECT_EQ(TaggedValue(std::int32_t(70000)).typeName(), "Long");
    EXPECT_EQ(TaggedValue(1.5f).typeName(), "Single");
    EXPECT_EQ(TaggedValue(1.5).typeName(), "Double");
    EXPECT_EQ(TaggedValue("x").typeName(), "String");
    EXPECT_EQ(TaggedValue(qel::Boolean{true}).toDouble(), -1.0); // True is -1
    EXPECT_EQ(TaggedValue(qel::Date{36526.0}).typeName(), "Date");
    EXPECT_EQ(TaggedValue("2,5").toDouble(NumberFormat{",", " "}), 2.5);
    // Here a text that is no number throws, where readLocaleNumber returns an empty optional.
    EXPECT_THROW(TaggedValue("abc").toDouble(), qel::TypeMismatch);
}

} // namespace
