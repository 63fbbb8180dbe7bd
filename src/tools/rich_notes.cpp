/*
 * Turns Rich Text Format bytes into paragraphs of formatted spans, and such paragraphs back into
 * bytes. Reading is one forward pass: the loop in Reader splits the input into braces, control
 * words and plain bytes, and the innermost group on a stack decides whether text goes to the body,
 * the font table, a picture or nowhere. Character formats belong to a group and end with it, while
 * paragraph formats, the tables and the paragraph being built belong to the reader as a whole.
 * Font and colour numbers are looked up the moment they are met, so the tables must stand before
 * the text that uses them. Writing therefore builds the body first, gathers the fonts and colours
 * it meets, and puts the finished tables ahead of it.
 */
#include "tools/rich_notes.h"

#include "platform/cp1252.h"
#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <utility>

namespace qel::tools {

namespace {

// Windows-1252 through the platform's table; the five undefined bytes read as a question mark, and the C1
// controls they stand for there have no byte here.
char32_t fromCp1252(std::uint8_t b) {
    const char32_t c = plat::cp1252ToCodePoint(b);
    return c >= 0x80 && c < 0xA0 ? U'?' : c;
}

// The Windows-1252 byte of a code point, or 0 when it has none.
std::uint8_t toCp1252(char32_t c) {
    if (c >= 0x80 && c < 0xA0)
        return 0;
    const int b = plat::codePointToCp1252(c);
    // Zero can stand for "none" because appendText deals with everything below 0x80 before it
    // asks.
    return b > 0 ? static_cast<std::uint8_t>(b) : 0;
}

// A value that is no code point (beyond U+10FFFF, or a surrogate) goes in as U+FFFD.
void appendUtf8(std::string &out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    plat::appendUtf8(out, c);
}

// The next code point of UTF-8 text; a broken sequence gives U+FFFD and moves on by one byte.
char32_t nextUtf8(std::string_view s, std::size_t &i) {
    const auto b = static_cast<std::uint8_t>(s[i]);
    // The leading byte tells how many continuation bytes follow. A continuation byte in the
    // leading place (0x80 to 0xBF) matches no pattern and gives -1.
    const int extra = b < 0x80             ? 0
                      : (b & 0xE0) == 0xC0 ? 1
                      : (b & 0xF0) == 0xE0 ? 2
                      : (b & 0xF8) == 0xF0 ? 3
                                           : -1;
    if (extra == 0) {
        ++i;
        return b;
    }
    // The sequence's last byte is at i + extra, so that index must lie inside the text before the
    // loop below reads it.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the leading byte: 5, 4 or 3 of them for 1, 2 or 3
    // continuation bytes. The euro sign E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto t = static_cast<std::uint8_t>(s[i + static_cast<std::size_t>(k)]);
        if ((t & 0xC0) != 0x80) {
            // Only the leading byte is given up, so the byte that broke the sequence is read again
            // as a possible start: C3 41 gives U+FFFD and then "A".
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (t & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Plain ASCII tests that do not depend on the locale; control words are made of these letters
// alone.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the text of a group goes.
enum class Dest { Body, Skip, FontTable, ColorTable, Picture, Bullet };

// The destinations whose text is not part of the notes.
bool isSkippedDestination(std::string_view w) {
    static constexpr std::string_view kSkipped[] = {"info",
                                                    "stylesheet",
                                                    "header",
                                                    "headerl",
                                                    "headerr",
                                                    "headerf",
                                                    "footer",
                                                    "footerl",
                                                    "footerr",
                                                    "footerf",
                                                    "footnote",
                                                    "pntext",
                                                    "pntxta",
                                                    "pntxtb",
                                                    "fldinst",
                                                    "xe",
                                                    "tc",
                                                    "bkmkstart",
                                                    "bkmkend",
                                                    "listtable",
                                                    "listoverridetable",
                                                    "revtbl",
                                                    "rsidtbl",
                                                    "generator",
                                                    "object",
                                                    "objdata",
                                                    "themedata",
                                                    "colorschememapping",
                                                    "datastore",
                                                    "latentstyles",
                                                    "filetbl",
                                                    "template",
                                                    "nonshppict",
                                                    "private",
                                                    "annotation",
                                                    "atnid",
                                                    "atnauthor",
                                                    "comment",
                                                    "doccomm",
                                                    "author",
                                                    "operator",
                                                    "title",
                                                    "subject",
                                                    "keywords",
                                                    "company",
                                                    "buptim",
                                                    "creatim",
                                                    "printim",
                                                    "revtim",
                                                    "userprops",
                                                    "xmlnstbl",
                                                    "mmathPr",
                                                    "pgdsctbl",
                                                    "listtext",
                                                    "falt",
                                                    "panose",
                                                    "fname",
                                                    "blipuid"};
    // The match is exact and case counts. These words need no \* before them; a group that does
    // begin with \* is passed over by word() whether or not its name is listed here.
    for (std::string_view s : kSkipped)
        if (w == s)
            return true;
    return false;
}

// What a group hands down to the groups inside it and what is forgotten when it closes. Opening a
// group copies the parent's state, so a change made inside never reaches the parent.
struct GroupState {
    Dest dest = Dest::Body;
    RichFormat format;
    // Stays -1 until an \f word is met in the font table; a name is stored only under a number of
    // 0 or more.
    int fontNumber = -1;
    int colorNumber = 0;
    int unicodeSkip = 1; // characters that stand in for a \u character
};

// Reads one document and is then used up, since read() moves the notes out. It keeps only a view
// of the bytes, which must outlive it.
class Reader {
public:
    explicit Reader(std::string_view bytes) : s_(bytes) {}

    RichNotesRead read() {
        RichNotesRead result;
        if (s_.size() > kRichNotesLimit)
            return fail("the file is larger than notes can be");
        // White space before the opening brace is allowed, but nothing else is.
        std::size_t start = 0;
        while (start < s_.size() &&
               (s_[start] == ' ' || s_[start] == '\r' || s_[start] == '\n' || s_[start] == '\t'))
            ++start;
        if (s_.substr(start, 5) != "{\\rtf")
            return fail("the file does not begin as rich text does");
        i_ = start;
        // A fresh RichNotes already holds one empty paragraph, which would otherwise stand before
        // the first one read.
        notes_.paragraphs.clear();
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '{') {
                ++i_;
                // Checked before the push, so at most kRichGroupDepth groups are open at once.
                if (static_cast<int>(stack_.size()) >= kRichGroupDepth)
                    return fail("groups are nested deeper than notes can be");
                stack_.push_back(stack_.empty() ? GroupState{} : stack_.back());
                ignorableNext_ = false;
                skipUnits_ = 0;
                fresh_ = true;
            } else if (c == '}') {
                ++i_;
                if (stack_.empty())
                    return fail("a group closes that was never opened");
                // Must run before the pop, because it stores the picture or font name from the
                // state of the group that is closing.
                if (!endGroup())
                    return fail(error_);
                stack_.pop_back();
                ignorableNext_ = false;
                skipUnits_ = 0;
                fresh_ = false;
                if (stack_.empty())
                    break; // the rest after the document's group is not read
            } else if (stack_.empty()) {
                return fail("text stands outside the document's group");
            } else if (c == '\\') {
                // fresh_ is cleared only after the call, since the \* symbol has to see whether it
                // comes first in its group.
                if (!controlWord())
                    return fail(error_);
                fresh_ = false;
            } else if (c == '\r' || c == '\n') {
                // Bare line ends are layout of the file and not text. They leave fresh_ as it is,
                // so a \* on the line after the brace still counts as first.
                ++i_;
            } else {
                ++i_;
                if (!text(static_cast<std::uint8_t>(c), false))
                    return fail(error_);
                fresh_ = false;
            }
        }
        if (!stack_.empty())
            return fail("the file ends inside a group");
        // The last paragraph has no \par of its own and is closed here. This also gives an empty
        // document its one paragraph; "a\par b" gives two, and "a\par" gives two with the second
        // empty.
        endParagraph();
        result.notes = std::move(notes_);
        return result;
    }

private:
    RichNotesRead fail(std::string why) {
        RichNotesRead r;
        r.error = std::move(why);
        return r;
    }

    // Needs a group on the stack, which read() makes sure of before it calls anything that uses
    // this. The reference is good only until the next push or pop.
    GroupState &group() { return stack_.back(); }

    // A control word or symbol at i_.
    bool controlWord() {
        ++i_; // the backslash
        if (i_ >= s_.size())
            return true;
        const char c = s_[i_];
        if (!isLetter(c)) {
            ++i_;
            switch (c) {
            case '\\':
            case '{':
            case '}':
                return text(static_cast<std::uint8_t>(c), false);
            case '~':
                return text(0xA0, false);
            case '_':
                return text('-', false);
            case '*':
                // Marks the group as one to pass over if its word is unknown, but only when \* is
                // the first thing in it; elsewhere it has no effect.
                ignorableNext_ = fresh_;
                return true;
            case '\'': {
                // Needs both hexadecimal digits inside the input before they are looked at.
                if (i_ + 2 > s_.size())
                    return true;
                const int hi = hexValue(s_[i_]), lo = hexValue(s_[i_ + 1]);
                if (hi < 0 || lo < 0)
                    return true; // not a character: passed over
                i_ += 2;
                return text(static_cast<std::uint8_t>(hi * 16 + lo), true);
            }
            case '\r':
            case '\n':
                // A backslash before a line end means the same as \par. With "\r\n" the "\r" makes
                // the paragraph and the main loop passes over the "\n", so only one paragraph
                // ends.
                return word("par", false, 0);
            default:
                return consumeSkippedUnit(); // \- and other symbols carry nothing the notes keep
            }
        }
        const std::size_t begin = i_;
        while (i_ < s_.size() && isLetter(s_[i_]) && i_ - begin < 32)
            ++i_;
        const std::string_view name = s_.substr(begin, i_ - begin);
        while (i_ < s_.size() && isLetter(s_[i_]))
            ++i_; // an overlong word is cut, its rest passed over
        bool hasValue = false, negative = false;
        long long value = 0;
        // The minus sign belongs to the word only when a digit follows; in "\b-x" it stays behind
        // as text.
        if (i_ < s_.size() && s_[i_] == '-' && i_ + 1 < s_.size() && isDigit(s_[i_ + 1])) {
            negative = true;
            ++i_;
        }
        int digits = 0;
        while (i_ < s_.size() && isDigit(s_[i_])) {
            // Ten digits fit easily in a long long. Later digits are stepped over but not added,
            // so a long number can neither overflow nor leak into the text.
            if (digits < 10)
                value = value * 10 + (s_[i_] - '0');
            ++digits;
            ++i_;
            hasValue = true;
        }
        // One space ends a control word and is part of it; a second space is text.
        if (i_ < s_.size() && s_[i_] == ' ')
            ++i_;
        // Clamped before the sign is applied, so both the value and its negative fit in an int.
        if (value > 2147483647LL)
            value = 2147483647LL;
        const int v = static_cast<int>(negative ? -value : value);
        return word(name, hasValue, v);
    }

    // The characters that stand in for a \u character are passed over.
    bool consumeSkippedUnit() {
        if (skipUnits_ > 0)
            --skipUnits_;
        return true;
    }

    bool word(std::string_view w, bool hasValue, int v) {
        GroupState &st = group();
        // Comes before all other tests, even in a group that is passed over: the raw bytes must be
        // stepped across by count, or braces and backslashes among them would be read as
        // structure.
        if (w == "bin")
            return binary(hasValue ? v : 0);
        // The word right after \* decides for the whole group. The two known ones are handled here
        // and all others turn the group to Skip, including words that would be understood without
        // the \*.
        if (ignorableNext_) {
            ignorableNext_ = false;
            if (w == "shppict")
                return true; // the picture inside is read
            if (w == "pn") {
                st.dest = Dest::Bullet;
                return true;
            }
            st.dest = Dest::Skip;
            return true;
        }
        if (skipUnits_ > 0) {
            --skipUnits_;
            return true;
        }
        // Inner groups copy Skip from their parent, so everything nested in a passed-over group
        // ends here too, pictures included.
        if (st.dest == Dest::Skip)
            return true;
        if (st.dest == Dest::Bullet) {
            // Sets the reader's paragraph format and not the group's, because the bullet must
            // outlast the small group that announces it.
            if (w == "pnlvlblt")
                para_.bullet = true;
            else if (w == "pntxtb" || w == "pntxta")
                st.dest = Dest::Skip;
            return true;
        }
        // Comes before the two handlers below, so a table, a picture or a skipped group can begin
        // inside another destination as well.
        if (startsDestination(st, w))
            return true;
        if (st.dest == Dest::FontTable || st.dest == Dest::ColorTable || st.dest == Dest::Picture)
            return destinationWord(st, w, v);
        return textWord(st, w, hasValue, v);
    }

    // A word that opens a font table, colour table, picture or a passed-over destination.
    bool startsDestination(GroupState &st, std::string_view w) {
        if (w == "fonttbl") {
            st.dest = Dest::FontTable;
            return true;
        }
        if (w == "colortbl") {
            st.dest = Dest::ColorTable;
            // Starts from black, so an entry that names no colour before its ";" is the default
            // colour.
            colorEntry_ = RichColor{};
            return true;
        }
        if (w == "pict") {
            st.dest = Dest::Picture;
            // Clears what an earlier picture left, the half-read byte included; the digits that
            // follow are added to this one object.
            picture_ = RichPicture{};
            pictureIsPng_ = false;
            nibble_ = -1;
            return true;
        }
        if (isSkippedDestination(w)) {
            st.dest = Dest::Skip;
            return true;
        }
        return false;
    }

    // A word inside the font table, the colour table or a picture.
    bool destinationWord(GroupState &st, std::string_view w, int v) {
        if (st.dest == Dest::FontTable) {
            if (w == "f") {
                // The number is kept in the group while the name is collected in the reader; the
                // ";" in text() or the group's end joins the two.
                st.fontNumber = v;
                fontName_.clear();
            }
            return true;
        }
        if (st.dest == Dest::ColorTable) {
            const int c = v < 0 ? 0 : v > 255 ? 255 : v;
            if (w == "red")
                colorEntry_.red = static_cast<std::uint8_t>(c);
            else if (w == "green")
                colorEntry_.green = static_cast<std::uint8_t>(c);
            else if (w == "blue")
                colorEntry_.blue = static_cast<std::uint8_t>(c);
            return true;
        }
        if (st.dest == Dest::Picture) {
            if (w == "pngblip")
                pictureIsPng_ = true;
            else if (w == "picw")
                picture_.widthPixels = v;
            else if (w == "pich")
                picture_.heightPixels = v;
            else if (w == "picwgoal")
                picture_.widthTwips = v;
            else if (w == "pichgoal")
                picture_.heightTwips = v;
            return true;
        }
        return true;
    }

    // A word of the text: paragraph and character formats and special characters.
    bool textWord(GroupState &st, std::string_view w, bool hasValue, int v) {
        // The words that stand for one character.
        static constexpr std::pair<std::string_view, char32_t> kSymbols[] = {
            {"tab", U'\t'},     {"line", U'\n'},       {"emdash", 0x2014},
            {"endash", 0x2013}, {"bullet", 0x2022},    {"lquote", 0x2018},
            {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}};
        for (const auto &[word, c] : kSymbols)
            if (w == word)
                return addChar(c);
        RichFormat &f = st.format;
        // A switch word is on when bare or with a non-zero value, and off with 0: \b and \b1 start
        // bold, \b0 ends it.
        const bool on = !hasValue || v != 0;
        if (w == "par" || w == "sect" || w == "page") {
            // The paragraph takes the format in force at its end. That format then carries on into
            // the next paragraph until \pard resets it.
            endParagraph();
        } else if (w == "pard") {
            para_ = ParagraphFormat{};
        } else if (w == "plain") {
            f = RichFormat{};
            // Gives an empty name when the default font is not in the table, which RichFormat
            // takes as the window's own font.
            f.font = fontName(defaultFont_);
        } else if (w == "deff") {
            defaultFont_ = v;
        } else if (w == "f") {
            f.font = fontName(v);
        } else if (w == "fs") {
            // A size that is absent, zero, negative or above 3276 falls back to 24 half points,
            // which is 12 points.
            f.halfPoints = hasValue && v > 0 && v <= 3276 ? v : 24;
        } else if (w == "b") {
            f.bold = on;
        } else if (w == "i") {
            f.italic = on;
        } else if (w == "ul") {
            f.underline = on;
        } else if (w == "ulnone") {
            f.underline = false;
        } else if (w == "strike") {
            f.strike = on;
        } else if (w == "cf") {
            // Entry 0 stands for the default colour and is never looked up; a number beyond the
            // table gives the default too.
            f.color = v > 0 && static_cast<std::size_t>(v) < colors_.size()
                          ? colors_[static_cast<std::size_t>(v)]
                          : RichColor{};
        } else if (w == "up") {
            f.offsetHalfPoints = hasValue ? clampOffset(v) : 6;
        } else if (w == "dn") {
            f.offsetHalfPoints = -(hasValue ? clampOffset(v) : 6);
        } else if (w == "li") {
            para_.left = v;
        } else if (w == "ri") {
            para_.right = v;
        } else if (w == "fi") {
            para_.first = v;
        } else if (w == "ql" || w == "qj") {
            para_.align = RichAlign::Left;
        } else if (w == "qr") {
            para_.align = RichAlign::Right;
        } else if (w == "qc") {
            para_.align = RichAlign::Centre;
        } else if (w == "uc") {
            st.unicodeSkip = hasValue && v >= 0 && v <= 8 ? v : 1;
        } else if (w == "u" && hasValue) {
            const char32_t unit = static_cast<char32_t>(v < 0 ? v + 65536 : v) & 0xFFFF;
            skipUnits_ = st.unicodeSkip;
            return unicodeUnit(unit);
        }
        return true; // any other word is passed over
    }

    static int clampOffset(int v) { return v < 0 ? 0 : v > 3276 ? 3276 : v; }

    std::string fontName(int number) const {
        const auto f = fonts_.find(number);
        return f == fonts_.end() ? std::string() : f->second;
    }

    bool unicodeUnit(char32_t unit) {
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            highSurrogate_ = unit;
            return true;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate_ != 0) {
            const char32_t c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00);
            highSurrogate_ = 0;
            return addChar(c);
        }
        highSurrogate_ = 0;
        // A second half with no first half before it also lands here, and appendUtf8 turns it into
        // U+FFFD.
        return addChar(unit);
    }

    // One byte of text, either as written or from \'hh.
    bool text(std::uint8_t b, bool escaped) {
        GroupState &st = group();
        ignorableNext_ = false;
        if (skipUnits_ > 0) {
            --skipUnits_;
            return true;
        }
        switch (st.dest) {
        case Dest::Skip:
        case Dest::Bullet:
            return true;
        case Dest::FontTable:
            // The ";" ends a name. The length and count limits here keep a damaged table from
            // growing without bound.
            if (b == ';') {
                if (st.fontNumber >= 0 && fonts_.size() < 4096)
                    fonts_[st.fontNumber] = fontName_;
                fontName_.clear();
            } else if (fontName_.size() < 256) {
                appendUtf8(fontName_, fromCp1252(b));
            }
            return true;
        case Dest::ColorTable:
            if (b == ';') {
                // Entries are numbered by their order, so the first ";" of a table such as
                // "{\colortbl ;...}" fills entry 0.
                if (colors_.size() < 4096)
                    colors_.push_back(colorEntry_);
                colorEntry_ = RichColor{};
            }
            return true;
        case Dest::Picture:
            return pictureByte(b, escaped);
        case Dest::Body:
            break;
        }
        if (!escaped && (b == '\t'))
            return addChar('\t');
        // Raw control bytes are dropped; the same byte written as \'hh is taken as a character.
        if (!escaped && b < 0x20)
            return true;
        return addChar(fromCp1252(b));
    }

    bool pictureByte(std::uint8_t b, bool escaped) {
        // The test comes before the digit check, so a picture of another format may hold anything
        // without making the file fail.
        if (!pictureIsPng_)
            return true; // a picture of another kind is passed over
        if (!escaped && (b == ' ' || b == '\t'))
            return true;
        // An escaped byte is never a digit here, so \'hh inside PNG data makes the read fail.
        const int h = escaped ? -1 : hexValue(static_cast<char>(b));
        if (h < 0) {
            error_ = "a picture holds a sign that is not a hexadecimal digit";
            return false;
        }
        // Two digits make one byte: "8" waits in nibble_ and "9" completes 0x89. The value -1
        // means that no half is waiting.
        if (nibble_ < 0) {
            nibble_ = h;
            return true;
        }
        if (picture_.png.size() >= kRichPictureLimit) {
            error_ = "a picture is larger than notes can hold";
            return false;
        }
        picture_.png.push_back(static_cast<std::uint8_t>(nibble_ * 16 + h));
        nibble_ = -1;
        return true;
    }

    // Expects i_ to stand on the first raw byte, which holds because controlWord() has already
    // taken the number and its one closing space.
    bool binary(int count) {
        if (count < 0 || static_cast<std::size_t>(count) > s_.size() - i_) {
            error_ = "binary data runs past the end of the file";
            return false;
        }
        if (group().dest == Dest::Picture && pictureIsPng_) {
            // Checked before the bytes are copied, so the picture never grows past the limit.
            if (picture_.png.size() + static_cast<std::size_t>(count) > kRichPictureLimit) {
                error_ = "a picture is larger than notes can hold";
                return false;
            }
            picture_.png.insert(picture_.png.end(), s_.begin() + static_cast<std::ptrdiff_t>(i_),
                                s_.begin() + static_cast<std::ptrdiff_t>(i_) + count);
        }
        // Steps over the data whether or not it was kept.
        i_ += static_cast<std::size_t>(count);
        return true;
    }

    // The group at the top of the stack ends.
    bool endGroup() {
        GroupState &st = group();
        // A group nested in a picture inherits the Picture destination. Only the outermost such
        // group finishes the picture; an inner one must leave the data and any waiting half byte
        // alone.
        const bool parentIsPicture = stack_.size() >= 2 && stack_[stack_.size() - 2].dest == Dest::Picture;
        if (st.dest == Dest::Picture && !parentIsPicture) {
            if (nibble_ >= 0) {
                error_ = "a picture's data ends in the middle of a byte";
                return false;
            }
            static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
            // Data that does not begin as a PNG file is dropped and reading goes on; only a
            // half-finished byte makes the read fail.
            const bool png = pictureIsPng_ && picture_.png.size() >= sizeof kSignature &&
                             std::equal(std::begin(kSignature), std::end(kSignature), picture_.png.begin());
            if (png) {
                RichSpan span;
                // The picture takes the character format of its own group, so raised or lowered
                // placement is kept with it.
                span.format = st.format;
                span.picture = std::move(picture_);
                current_.spans.push_back(std::move(span));
            }
            picture_ = RichPicture{};
            pictureIsPng_ = false;
        }
        if (st.dest == Dest::FontTable && st.fontNumber >= 0 && !fontName_.empty() &&
            !fonts_.count(st.fontNumber))
            fonts_[st.fontNumber] = fontName_; // a name whose ";" is missing
        if (st.dest == Dest::FontTable)
            fontName_.clear();
        return true;
    }

    bool addChar(char32_t c) {
        GroupState &st = group();
        if (st.dest != Dest::Body)
            return true;
        // Text joins the last span when the format is the same. Neighbouring groups with equal
        // formats thus come back as one span, and text after a picture starts a new one, since a
        // span holds either text or a picture.
        if (current_.spans.empty() || current_.spans.back().picture ||
            !(current_.spans.back().format == st.format)) {
            RichSpan span;
            span.format = st.format;
            current_.spans.push_back(std::move(span));
        }
        appendUtf8(current_.spans.back().text, c);
        return true;
    }

    // Copies the paragraph format onto the collected spans and starts an empty paragraph. para_ is
    // left untouched, so the next paragraph begins with the same format.
    void endParagraph() {
        current_.align = para_.align;
        current_.leftIndent = para_.left;
        current_.rightIndent = para_.right;
        current_.firstIndent = para_.first;
        current_.bullet = para_.bullet;
        notes_.paragraphs.push_back(std::move(current_));
        current_ = RichParagraph{};
    }

    // Kept apart from GroupState on purpose of scope: a closing brace does not undo it, only \pard
    // does.
    struct ParagraphFormat {
        RichAlign align = RichAlign::Left;
        int left = 0, right = 0, first = 0;
        bool bullet = false;
    };

    std::string_view s_;
    std::size_t i_ = 0;
    // Empty before the opening brace and again after the document's closing one.
    std::vector<GroupState> stack_;
    // Set by \* and used up by the next word or character.
    bool ignorableNext_ = false;
    bool fresh_ = false; // nothing read yet in the group just opened
    int skipUnits_ = 0;
    char32_t highSurrogate_ = 0;
    std::string error_;

    std::map<int, std::string> fonts_;
    std::string fontName_;
    int defaultFont_ = 0;
    std::vector<RichColor> colors_;
    RichColor colorEntry_;
    RichPicture picture_;
    bool pictureIsPng_ = false;
    int nibble_ = -1;

    ParagraphFormat para_;
    RichParagraph current_;
    RichNotes notes_;
};

// Escapes text so that the reader gives back the same characters. It works by code point, so a
// character outside Windows-1252 is never cut into single bytes.
void appendText(std::string &out, std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = nextUtf8(utf8, i);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            // The closing space belongs to the word; without it a tab before "le" would read as
            // the word "table".
            out += "\\tab ";
        } else if (c == '\n') {
            out += "\\line ";
        } else if (c < 0x20) {
            // other control characters are not text
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const std::uint8_t b = toCp1252(c); b != 0) {
            // Exactly two digits follow the \' sign, so no closing space is needed and the next
            // character may itself be a digit: the euro sign before "5" gives \'805.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", b);
            out += hex;
        } else {
            auto unit = [&](char32_t u) {
                out += "\\u" +
                       std::to_string(u >= 0x8000 ? static_cast<int>(u) - 65536 : static_cast<int>(u)) + "?";
            };
            // The reverse of unicodeUnit(): U+1F600 less 0x10000 is 0xF600, whose upper ten bits
            // are 0x3D and lower ten 0x200, giving the halves 0xD83D and 0xDE00.
            if (c >= 0x10000) {
                unit(0xD800 + ((c - 0x10000) >> 10));
                unit(0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                unit(c);
            }
        }
    }
}

// Drops each ";", since that sign would end the name early in the font table, and escapes the rest
// like body text.
std::string fontTableName(std::string_view name) {
    std::string cleaned;
    for (char c : name)
        if (c != ';')
            cleaned += c;
    std::string out;
    appendText(out, cleaned);
    return out;
}

} // namespace

RichNotesRead readRichNotes(std::string_view bytes) {
    return Reader(bytes).read();
}

std::string writeRichNotes(const RichNotes &notes) {
    std::vector<std::string> fonts;
    std::vector<RichColor> colors;
    // Gives the name's place in the table and adds it on first use, so the table lists just the
    // fonts the spans use, each one once.
    auto fontIndex = [&](const std::string &name) {
        for (std::size_t i = 0; i < fonts.size(); ++i)
            if (fonts[i] == name)
                return i;
        fonts.push_back(name);
        return fonts.size() - 1;
    };
    // Numbers start at 1 because the table is written with an empty entry 0 for the default
    // colour.
    auto colorIndex = [&](const RichColor &c) {
        for (std::size_t i = 0; i < colors.size(); ++i)
            if (colors[i] == c)
                return i + 1;
        colors.push_back(c);
        return colors.size();
    };
    std::string body;
    const std::size_t count = notes.paragraphs.size();
    for (std::size_t p = 0; p < count; ++p) {
        const RichParagraph &para = notes.paragraphs[p];
        // Resets the paragraph format first, as the reader carries it over from the paragraph
        // before; only values that differ from the defaults then need writing.
        body += "\\pard";
        if (para.align == RichAlign::Right)
            body += "\\qr";
        else if (para.align == RichAlign::Centre)
            body += "\\qc";
        if (para.leftIndent != 0)
            body += "\\li" + std::to_string(para.leftIndent);
        if (para.rightIndent != 0)
            body += "\\ri" + std::to_string(para.rightIndent);
        if (para.firstIndent != 0)
            body += "\\fi" + std::to_string(para.firstIndent);
        // The first group holds the bullet as plain text for programs that do not know the second.
        // The reader here skips the first and takes the bullet from \pnlvlblt in the second.
        if (para.bullet)
            body += "{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}";
        for (const RichSpan &span : para.spans) {
            const RichFormat &f = span.format;
            // Each span has a group of its own, so its format ends at the brace and nothing needs
            // to be switched off.
            body += '{';
            if (!f.font.empty())
                body += "\\f" + std::to_string(fontIndex(f.font));
            body += "\\fs" + std::to_string(f.halfPoints);
            if (f.bold)
                body += "\\b";
            if (f.italic)
                body += "\\i";
            if (f.underline)
                body += "\\ul";
            if (f.strike)
                body += "\\strike";
            // The default colour, black, is written by leaving the word out, which the reader
            // turns back into the same value.
            if (!(f.color == RichColor{}))
                body += "\\cf" + std::to_string(colorIndex(f.color));
            if (f.offsetHalfPoints > 0)
                body += "\\up" + std::to_string(f.offsetHalfPoints);
            else if (f.offsetHalfPoints < 0)
                body += "\\dn" + std::to_string(-f.offsetHalfPoints);
            // Ends the last control word; without it a span starting with "5" after \fs24 would
            // read as size 245.
            body += ' ';
            if (span.picture) {
                const RichPicture &pic = *span.picture;
                body += "{\\pict\\pngblip\\picw" + std::to_string(pic.widthPixels) + "\\pich" +
                        std::to_string(pic.heightPixels);
                if (pic.widthTwips > 0)
                    body += "\\picwgoal" + std::to_string(pic.widthTwips);
                if (pic.heightTwips > 0)
                    body += "\\pichgoal" + std::to_string(pic.heightTwips);
                // The line end also closes the last number, which would otherwise run on into the
                // first hexadecimal digits of the picture.
                body += "\r\n";
                static constexpr char kHex[] = "0123456789abcdef";
                for (std::size_t i = 0; i < pic.png.size(); ++i) {
                    body += kHex[pic.png[i] >> 4];
                    body += kHex[pic.png[i] & 0xF];
                    // Breaks the line after every 64 bytes, or 128 digits; the reader passes over
                    // line ends inside the data.
                    if (i % 64 == 63)
                        body += "\r\n";
                }
                body += '}';
            } else {
                appendText(body, span.text);
            }
            body += '}';
        }
        // The mark stands between paragraphs and not after the last, because the reader closes the
        // last one itself and would otherwise add an empty paragraph on each round.
        if (p + 1 < count)
            body += "\\par\r\n";
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (std::size_t i = 0; i < fonts.size(); ++i)
        out += "{\\f" + std::to_string(i) + "\\fnil " + fontTableName(fonts[i]) + ";}";
    // The lone ";" is entry 0, the default colour, and it makes the numbers from colorIndex match
    // the table.
    out += "}\r\n{\\colortbl ;";
    for (const RichColor &c : colors)
        out += "\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" +
               std::to_string(c.blue) + ";";
    out += "}\r\n";
    out += body;
    out += "}\r\n";
    return out;
}

} // namespace qel::tools
