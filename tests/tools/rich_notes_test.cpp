// The formatted notes file: what is read from rich text as editors write it, what the writer writes, the
// round trip with a picture, and the files that are refused.
#include "tools/rich_notes.h"

#include <gtest/gtest.h>

namespace {

using namespace qel::tools;

// The text of every span of every paragraph, paragraphs separated by "|".
std::string texts(const RichNotes &n) {
    // Spans are run together without a mark, so this shows text and paragraph breaks but not where
    // one span ends and the next begins; tests of formats must look at the spans themselves.
    std::string out;
    for (std::size_t p = 0; p < n.paragraphs.size(); ++p) {
        // The separator goes between paragraphs only. A closing empty paragraph thus shows as a
        // trailing "|", while a document with one empty paragraph gives "".
        if (p > 0)
            out += '|';
        for (const RichSpan &s : n.paragraphs[p].spans)
            out += s.picture ? std::string("[pic]") : s.text;
    }
    return out;
}

// A refused file is reported with its reason, and default notes are returned in place of the
// missing value. The caller can go on: default notes already hold one paragraph, so paragraphs[0]
// exists.
RichNotes readOk(std::string_view bytes) {
    const RichNotesRead r = readRichNotes(bytes);
    EXPECT_TRUE(r.notes) << r.error << " in " << bytes;
    return r.notes ? *r.notes : RichNotes{};
}

// A minimal picture: the PNG signature and a few bytes (the reader checks only the signature).
std::vector<std::uint8_t> pngBytes() {
    // The last bytes include 0x7B, 0x5C and 0x7D, which are "{", "\" and "}". Written into rich
    // text as they are, they would be taken for group marks, so the round trip also tests how
    // picture bytes are encoded.
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0x00, 0x00, 0x00, 0x0D, 0xFF, 0x7B, 0x5C, 0x7D};
}

TEST(RichNotes, TextAndParagraphsAsEditorsWriteThem) {
    const struct {
        const char *what;
        const char *rtf;
        // Expected output of texts(), in UTF-8: the non-breaking space of "\~" is thus the two
        // bytes C2 A0.
        const char *text;
    } cases[] = {
        {"two paragraphs, the last mark giving an empty one",
         "{\\rtf1\\ansi Rad ett\\par Rad tv\\'e5\\par\r\n}", "Rad ett|Rad två|"},
        {"line breaks in the file are not text", "{\\rtf1 a\r\nb\n c}", "ab c"},
        {"escaped signs", "{\\rtf1 \\\\ \\{x\\} 5\\~m}", "\\ {x} 5\xC2\xA0m"},
        {"Windows-1252 bytes", "{\\rtf1 \\'80 \\'b0C \\'bd}", "€ °C ½"},
        {"unicode with its stand-in passed over", "{\\rtf1 a\\u8364?b\\uc2\\u8364\\'80\\'80c}", "a€b€c"},
        {"unicode without stand-in", "{\\rtf1\\uc0 \\u178 m}", "²m"},
        {"a pair of surrogates", "{\\rtf1 \\u-10179?\\u-8704?}", "\xF0\x9F\x98\x80"},
        {"tab and line", "{\\rtf1 a\\tab b\\line c}", "a\tb\nc"},
        {"font and colour tables give no text",
         "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}x}", "x"},
        {"ignorable destinations skipped",
         "{\\rtf1{\\*\\generator Riched20;}{\\*\\unknownword abc}x{\\info{\\title T}}y}", "xy"},
        {"unknown control words passed over", "{\\rtf1\\viewkind4\\lang1053\\nowidctlpar x\\zzz12 y}", "xy"},
        {"bullet text not taken", "{\\rtf1{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}Punkt}",
         "Punkt"},
        {"a picture of another kind passed over", "{\\rtf1 a{\\pict\\wmetafile8\\picw10 0102ab}b}", "ab"},
        {"a picture in its shape group",
         "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip 89504e470d0a1a0a00}}"
         "{\\nonshppict{\\pict\\wmetafile8 00}}b}",
         "a[pic]b"},
        {"text after the document is not read", "{\\rtf1 x}junk{", "x"},
        {"the empty document has one empty paragraph", "{\\rtf1}", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(texts(readOk(c.rtf)), c.text) << c.what;
}

TEST(RichNotes, CharacterFormatsFollowTheGroups) {
    // Bold and italic are switched on inside groups and end with the closing brace, with no word
    // to turn them off. Underline, strike, colour, font and size are set in the outer group and
    // last until another word changes them.
    const RichNotes n =
        readOk("{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}}"
               "{\\colortbl ;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}"
               "\\f0\\fs20 n{\\b b{\\i bi}}\\ul u\\ulnone\\strike s\\strike0\\cf1 c\\cf2 r\\cf0\\f1\\fs32 t"
               "\\up6 up\\dn4 dn\\up0\\b\\b0 x}");
    ASSERT_EQ(n.paragraphs.size(), 1u);
    struct Expected {
        const char *text;
        const char *font;
        // Sizes are in half points, as \fs gives them: 20 is 10 point.
        int halfPoints;
        bool bold, italic, underline, strike;
        RichColor color;
        int offset;
    };
    // The colour table opens with an empty entry, so \cf0 means the default colour, black here,
    // \cf1 is blue and \cf2 red.
    const RichColor black{}, blue{0, 0, 255}, red{255, 0, 0};
    const Expected expected[] = {
        {"n", "Arial", 20, false, false, false, false, black, 0},
        {"b", "Arial", 20, true, false, false, false, black, 0},
        {"bi", "Arial", 20, true, true, false, false, black, 0},
        {"u", "Arial", 20, false, false, true, false, black, 0},
        {"s", "Arial", 20, false, false, false, true, black, 0},
        {"c", "Arial", 20, false, false, false, false, blue, 0},
        {"r", "Arial", 20, false, false, false, false, red, 0},
        {"t", "Times New Roman", 32, false, false, false, false, black, 0},
        {"up", "Times New Roman", 32, false, false, false, false, black, 6},
        {"dn", "Times New Roman", 32, false, false, false, false, black, -4},
        {"x", "Times New Roman", 32, false, false, false, false, black, 0},
    };
    const auto &spans = n.paragraphs[0].spans;
    // Must stop the test on a mismatch, because the loop indexes expected by the position in
    // spans.
    ASSERT_EQ(spans.size(), std::size(expected));
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Expected &e = expected[i];
        const RichFormat &f = spans[i].format;
        EXPECT_EQ(spans[i].text, e.text);
        EXPECT_EQ(f.font, e.font) << e.text;
        EXPECT_EQ(f.halfPoints, e.halfPoints) << e.text;
        EXPECT_EQ(f.bold, e.bold) << e.text;
        EXPECT_EQ(f.italic, e.italic) << e.text;
        EXPECT_EQ(f.underline, e.underline) << e.text;
        EXPECT_EQ(f.strike, e.strike) << e.text;
        EXPECT_EQ(f.color, e.color) << e.text;
        EXPECT_EQ(f.offsetHalfPoints, e.offset) << e.text;
    }
}

TEST(RichNotes, ParagraphFormatsLastUntilPard) {
    // Paragraph "b" repeats no format word and so inherits everything from "a". Each later
    // paragraph begins with \pard, which clears alignment, indents and the bullet before new words
    // apply.
    const RichNotes n =
        readOk("{\\rtf1\\pard\\qc\\li720\\ri360\\fi-360 a\\par b\\par\\pard\\qr c\\par"
               "\\pard{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}\\fi-200\\li200 d\\par\\pard e}");
    // Four \par marks give five paragraphs, as the text after the last mark is a paragraph of its
    // own.
    ASSERT_EQ(n.paragraphs.size(), 5u);
    const struct {
        RichAlign align;
        // Indents are in twips, 1440 to the inch, and first is relative to left: 720 with -360
        // starts the first line at 360.
        int left, right, first;
        // Set by \pnlvlblt inside the \pn group. That group carries the ignorable mark \* but is
        // still read for this, while the bullet sign in \pntxtb stays out of the text.
        bool bullet;
    } expected[] = {{RichAlign::Centre, 720, 360, -360, false},
                    {RichAlign::Centre, 720, 360, -360, false},
                    {RichAlign::Right, 0, 0, 0, false},
                    {RichAlign::Left, 200, 0, -200, true},
                    {RichAlign::Left, 0, 0, 0, false}};
    for (std::size_t i = 0; i < 5; ++i) {
        const RichParagraph &p = n.paragraphs[i];
        EXPECT_EQ(p.align, expected[i].align) << i;
        EXPECT_EQ(p.leftIndent, expected[i].left) << i;
        EXPECT_EQ(p.rightIndent, expected[i].right) << i;
        EXPECT_EQ(p.firstIndent, expected[i].first) << i;
        EXPECT_EQ(p.bullet, expected[i].bullet) << i;
    }
    EXPECT_EQ(texts(n), "a|b|c|d|e");
}

TEST(RichNotes, APictureIsReadFromHexOrBinaryData) {
    // Hex digits may be in either case and broken up by spaces and line ends anywhere between
    // bytes; the nine bytes must come out joined.
    const RichNotes hex = readOk("{\\rtf1{\\pict\\pngblip\\picw2\\pich3\\picwgoal30\\pichgoal45\r\n"
                                 "89504E47 0d0a\r\n1a0a ff}}");
    // Checked first because the next line takes the picture out of this span.
    ASSERT_EQ(hex.paragraphs[0].spans.size(), 1u);
    const RichPicture &p = *hex.paragraphs[0].spans[0].picture;
    EXPECT_EQ(p.png, (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0xFF}));
    EXPECT_EQ(p.widthPixels, 2);
    EXPECT_EQ(p.heightPixels, 3);
    EXPECT_EQ(p.widthTwips, 30);
    EXPECT_EQ(p.heightTwips, 45);

    // The count of 9 covers the eight signature bytes and one "}". That brace is picture data;
    // only the two after it close the picture and the document. The space after \bin9 ends the
    // control word and is not counted.
    const std::string raw = "{\\rtf1{\\pict\\pngblip\\bin9 \x89PNG\r\n\x1a\n}}}";
    const RichNotes bin = readOk(raw);
    ASSERT_EQ(bin.paragraphs[0].spans.size(), 1u);
    EXPECT_EQ(bin.paragraphs[0].spans[0].picture->png,
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', '}'}));

    // Bytes that do not begin as a PNG file are no picture the notes can show.
    EXPECT_EQ(texts(readOk("{\\rtf1 a{\\pict\\pngblip 0102}b}")), "ab");
}

TEST(RichNotes, TheWriterWritesOneGroupPerRun) {
    RichNotes n;
    RichSpan hej;
    hej.text = "Hej";
    hej.format.font = "Arial";
    hej.format.halfPoints = 20;
    hej.format.bold = true;
    RichSpan rest;
    // Starts with a space on purpose. In the expected output two spaces follow \dn4: the first
    // ends the control word and the second is text, so with only one the reader would lose the
    // space.
    rest.text = " {1}";
    rest.format.halfPoints = 20;
    rest.format.color = {255, 0, 0};
    rest.format.offsetHalfPoints = -4;
    // New notes already hold one paragraph, so the first is filled in place and only the second is
    // added.
    n.paragraphs[0].spans = {hej, rest};
    n.paragraphs[0].align = RichAlign::Centre;
    n.paragraphs.push_back(RichParagraph{});
    n.paragraphs[1].leftIndent = 360;
    n.paragraphs[1].firstIndent = -360;
    // \par stands between paragraphs and not after the last one, where it would be read back as an
    // extra empty paragraph. Words are left out where there is nothing to say: no \f for the run
    // without a font name, no \cf for black, no \ql for left alignment.
    EXPECT_EQ(writeRichNotes(n), "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil Arial;}}\r\n"
                                 "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                                 "\\pard\\qc{\\f0\\fs20\\b Hej}{\\fs20\\cf1\\dn4  \\{1\\}}\\par\r\n"
                                 "\\pard\\li360\\fi-360}\r\n");
}

TEST(RichNotes, SignsOutsideAsciiAreEscaped) {
    RichNotes n;
    RichSpan s;
    s.text = "å€\t\n\xF0\x9F\x98\x80\xE2\x86\x92";
    n.paragraphs[0].spans = {s};
    const std::string rtf = writeRichNotes(n);
    // The run sets no size, so \fs24 shows the default of 24 half points, 12 point.
    EXPECT_NE(rtf.find("{\\fs24 \\'e5\\'80\\tab \\line \\u-10179?\\u-8704?\\u8594?}"), std::string::npos)
        << rtf;
    EXPECT_EQ(readOk(rtf), n);
}

TEST(RichNotes, TextFormatsAndAPictureComeBackAsWritten) {
    RichNotes n;
    RichParagraph &first = n.paragraphs[0];
    first.align = RichAlign::Right;
    first.rightIndent = 120;
    RichSpan a;
    a.text = "Värme ";
    a.format = {"Arial", 20, true, false, false, false, {}, 0};
    RichSpan b;
    b.text = "m²";
    b.format = {"Times New Roman", 28, false, true, true, true, {0, 0, 255}, 6};
    RichSpan pic;
    pic.format = a.format;
    // Shown at 60 by 30 twips for 4 by 2 pixels, 15 twips to the pixel; both pairs are kept apart
    // in the notes and must both come back.
    pic.picture = RichPicture{pngBytes(), 4, 2, 60, 30};
    first.spans = {a, b, pic};
    RichParagraph second;
    second.bullet = true;
    second.leftIndent = 360;
    second.firstIndent = -360;
    RichSpan c;
    // Braces and the backslash are the signs with a meaning in rich text, so the text returns
    // whole only if they are escaped.
    c.text = "Punkt {1} \\ slut";
    c.format = {"Courier New", 16, false, false, false, false, {0, 255, 0}, -2};
    second.spans = {c};
    n.paragraphs.push_back(second);
    n.paragraphs.push_back(RichParagraph{}); // an empty last paragraph

    const std::string rtf = writeRichNotes(n);
    EXPECT_EQ(readOk(rtf), n);
    // Compares bytes where the check above compares notes: reading a written file and writing it
    // again must give the same file.
    EXPECT_EQ(writeRichNotes(readOk(rtf)), rtf);
}

TEST(RichNotes, DamagedFilesAreRefusedWithAReason) {
    // Balanced on purpose, 201 groups opened and 201 closed, so the depth is the only thing wrong
    // with it.
    const std::string deep = "{\\rtf1" + std::string(200, '{') + std::string(201, '}');
    // The document group counts as one, so kRichGroupDepth - 1 more reach the limit exactly. That
    // many must still be read; the limit is the last depth allowed.
    const std::string justDeepEnough =
        "{\\rtf1" + std::string(kRichGroupDepth - 1, '{') + "x" + std::string(kRichGroupDepth, '}');
    EXPECT_TRUE(readRichNotes(justDeepEnough).notes);
    // In the last case the unknown group is skipped, but its \bin count must still be followed:
    // binary bytes may contain braces, which would otherwise be counted as group ends. The
    // odd-digit case, 89504, leaves half a byte over.
    const struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"plain text", "Anteckningar"},
        {"not opened as rich text", "{\\pard x}"},
        {"ends inside the document", "{\\rtf1 abc"},
        {"ends inside a group", "{\\rtf1 {\\b abc}"},
        {"nested too deep", deep},
        {"odd picture digits", "{\\rtf1{\\pict\\pngblip 89504}}"},
        {"not hexadecimal", "{\\rtf1{\\pict\\pngblip 89zz}}"},
        {"binary past the end", "{\\rtf1{\\pict\\pngblip\\bin999999999 ab}}"},
        {"binary in a skipped group past the end", "{\\rtf1{\\*\\x\\bin50 ab}}"},
    };
    for (const auto &c : cases) {
        const RichNotesRead r = readRichNotes(c.bytes);
        EXPECT_FALSE(r.notes) << c.what;
        // Every refusal must carry a text, not just missing notes.
        EXPECT_FALSE(r.error.empty()) << c.what;
    }
}

TEST(RichNotes, APictureLargerThanTheLimitIsRefused) {
    const std::string head = "{\\rtf1{\\pict\\pngblip\\bin";
    // Builds a document whose picture has exactly n data bytes. The literal supplies the eight
    // signature bytes and resize adds the other n - 8, so n must be at least 8: for n = 10 two "x"
    // follow the signature.
    auto withBytes = [&](std::size_t n) {
        std::string s = head + std::to_string(n) + " \x89PNG\r\n\x1a\n";
        s.resize(s.size() + n - 8, 'x');
        return s + "}}";
    };
    // The limit itself is allowed; one byte more is not.
    EXPECT_TRUE(readRichNotes(withBytes(kRichPictureLimit)).notes);
    const RichNotesRead over = readRichNotes(withBytes(kRichPictureLimit + 1));
    EXPECT_FALSE(over.notes);
    // Looks for the word "picture" in the reason, so that a refusal for some other fault in the
    // file does not pass as the size check.
    EXPECT_NE(over.error.find("picture"), std::string::npos) << over.error;
}

} // namespace
