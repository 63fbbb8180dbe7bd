/*
 * Checks that the length of a UTF-8 sequence is read from its first byte alone, with 0 for a byte
 * that can't start one, and that it matches what appendUtf8 writes.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8SequenceLength, FollowsTheLeadBytesHighBits) {
    struct Case {
        unsigned char lead;
        std::size_t length;
    };
    // Only the high bits count: 0xF7 gives 4 although no Unicode character starts with it.
    const Case cases[] = {
        {0x00, 1}, {0x41, 1}, {0x7F, 1}, // ASCII
        {0x80, 0}, {0xBF, 0},            // continuation bytes
        {0xC3, 2}, {0xDF, 2},            // "å" starts C3 A5
        {0xE0, 3}, {0xE2, 3}, {0xEF, 3}, // "€" starts E2 82 AC
        {0xF0, 4}, {0xF7, 4},            // 4-byte sequences
        {0xF8, 0}, {0xFF, 0},            // no sequence starts so
    };
    for (const Case &c : cases)
        EXPECT_EQ(plat::utf8SequenceLength(c.lead), c.length) << int(c.lead);
}

TEST(Utf8SequenceLength, AgreesWithTheBytesAppendUtf8Writes) {
    // One character for each length from 1 to 4 bytes.
    for (const char32_t cp : {U'A', U'å', U'€', U'\U0001F600'}) {
        std::string s;
        plat::appendUtf8(s, cp);
        EXPECT_EQ(plat::utf8SequenceLength(static_cast<unsigned char>(s[0])), s.size()) << int(cp);
    }
}

} // namespace
