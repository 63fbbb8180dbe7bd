/*
 * Checks how an update notice is read and weighed: parseUpdateInfo turns its bytes into a Release
 * or an error, and isNewer sets one Release against another. The parser goes by line position, not
 * by the names before the equals signs: a heading it passes over, then version, edition, revision
 * and date.
 */
#include "tools/update_info.h"

#include <gtest/gtest.h>

using namespace qel::tools;

TEST(UpdateInfo, ValuesFollowTheFirstEqualsSign) {
    const struct {
        const char *what;
        const char *bytes;
        // Signed 16-bit range: -32768 and 32767 pass here, 32768 is refused in the next test.
        // Leading zeros do not mean octal, so "014" is 14.
        int version, edition, revision;
        // Outer blanks are cut off. Unlike a number, the date may be empty.
        const char *date;
    } cases[] = {
        {"plain", "QEL\r\nVersion=2012\r\nEdition=15\r\nRevision=1\r\nDatum=2017 Mars 1\r\n", 2012, 15, 1,
         "2017 Mars 1"},
        {"blanks and zeros", "x\r\nv= 2012 \r\ne=014\r\nr=  3\r\nd=  2016 Juni 16  \r\n", 2012, 14, 3,
         "2016 Juni 16"},
        {"no equals sign", "x\r\n2013\r\n0\r\n0\r\n2018\r\n", 2013, 0, 0, "2018"},
        {"equals in the date", "x\r\nv=2012\r\ne=1\r\nr=2\r\nd=a=b c\r\n", 2012, 1, 2, "a=b c"},
        {"carriage returns alone", "x\rv=2012\re=1\rr=2\rd=2019", 2012, 1, 2, "2019"},
        {"lines after the fifth", "x\r\nv=2012\r\ne=1\r\nr=2\r\nd=D\r\nv=9999\r\ngarbage\r\n", 2012, 1, 2,
         "D"},
        {"negative", "x\r\nv=-32768\r\ne=32767\r\nr=+4\r\nd=\r\n", -32768, 32767, 4, ""},
    };
    for (const auto &c : cases) {
        auto r = parseUpdateInfo(c.bytes);
        // Must be an ASSERT, as the lines below dereference release.
        ASSERT_TRUE(r.release) << c.what << ": " << r.error;
        EXPECT_EQ(r.release->version, c.version) << c.what;
        EXPECT_EQ(r.release->edition, c.edition) << c.what;
        EXPECT_EQ(r.release->revision, c.revision) << c.what;
        EXPECT_EQ(r.release->date, c.date) << c.what;
    }
}

TEST(UpdateInfo, ABadOrTruncatedFileIsRefusedWithAReason) {
    const char *cases[] = {
        "",                                       // empty
        "x\r\nv=2012\r\ne=14\r\n",                // truncated after line 3
        "x\r\nv=2012\r\ne=14\r\nr=3",             // no date line
        "x\r\nv=abc\r\ne=14\r\nr=3\r\nd=D\r\n",   // not a number
        "x\r\nv=2012\r\ne=1.5\r\nr=3\r\nd=D\r\n", // not whole
        "x\r\nv=32768\r\ne=1\r\nr=3\r\nd=D\r\n",  // out of range
        "x\r\nv=\r\ne=1\r\nr=3\r\nd=D\r\n",       // empty value
        "<html>\nnot found\n</html>\n",           // a page, LF only: one line
    };
    for (const char *bytes : cases) {
        auto r = parseUpdateInfo(bytes);
        EXPECT_FALSE(r.release) << '"' << bytes << '"';
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_FALSE(parseUpdateInfo(std::string(kUpdateInfoLimit + 1, '1')).release);
    // The explicit length keeps the NUL in the string, which would otherwise end after 2012. All
    // five lines are present, so only the NUL is wrong.
    EXPECT_FALSE(parseUpdateInfo(std::string("x\r\n2012\0\r\n1\r\n1\r\nd\r\n", 19)).release);
}

// The first differing field decides: 2012.15.0 beats 2012.14.3 despite its smaller revision. The
// date has no say.
TEST(UpdateInfo, NewerComparesVersionThenEditionThenRevision) {
    const Release program{2012, 14, 3, "2016 Juni 16"};
    const struct {
        Release available;
        bool newer;
    } cases[] = {
        {{2012, 14, 3, "other date"}, false},
        {{2012, 14, 4, ""}, true},
        {{2012, 15, 0, ""}, true},
        {{2013, 0, 0, ""}, true},
        {{2012, 13, 99, ""}, false},
        {{2011, 99, 99, ""}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isNewer(c.available, program), c.newer)
            << c.available.version << "." << c.available.edition << "." << c.available.revision;
    EXPECT_EQ(programRelease().version, 2012);
    EXPECT_EQ(programRelease().edition, 14);
    EXPECT_EQ(programRelease().revision, 3);
    EXPECT_EQ(programRelease().date, "2016 Juni 16");
}

// Month * 10000 + day * 100 + hour: 60000 + 1600 + 14 = 61614.
TEST(UpdateInfo, HourResJoinsMonthDayAndHour) {
    EXPECT_EQ(HourRes(6, 16, 14), 61614);
    EXPECT_EQ(HourRes(12, 31, 23), 123123);
    EXPECT_EQ(HourRes(1, 1, 0), 10100);
}
