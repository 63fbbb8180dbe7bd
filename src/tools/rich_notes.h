#pragma once
// The formatted notes as the notes window keeps them in their file: Rich Text Format with paragraphs,
// character formats (font, size, bold, italic, underline, strike-through, colour, raised or lowered text),
// paragraph formats (indents, alignment, bullet) and embedded PNG pictures. The reader takes what this
// writer and ordinary rich-text editors write; unknown control words are passed over, and a file that is
// not rich text, nests too deep, holds too large a picture or ends inside a group is refused.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel::tools {

inline constexpr std::size_t kRichNotesLimit = 64u * 1024u * 1024u;   // the whole file
inline constexpr std::size_t kRichPictureLimit = 16u * 1024u * 1024u; // the bytes of one picture
inline constexpr int kRichGroupDepth = 128;                           // groups inside groups

struct RichColor {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const RichColor &) const = default;
};

struct RichFormat {
    std::string font;    // empty: the window's own font
    int halfPoints = 24; // the size in half points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    RichColor color;
    int offsetHalfPoints = 0; // raised (positive) or lowered (negative) text
    bool operator==(const RichFormat &) const = default;
};

struct RichPicture {
    std::vector<std::uint8_t> png; // the whole PNG file
    int widthPixels = 0, heightPixels = 0;
    int widthTwips = 0, heightTwips = 0; // the size shown; 0 when the file gives none
    bool operator==(const RichPicture &) const = default;
};

// A run of text in one format, or one picture (then text is empty).
struct RichSpan {
    std::string text; // UTF-8; "\t" a tab, "\n" a line break inside the paragraph
    RichFormat format;
    std::optional<RichPicture> picture;
    bool operator==(const RichSpan &) const = default;
};

enum class RichAlign { Left = 0, Right = 1, Centre = 2 };

struct RichParagraph {
    RichAlign align = RichAlign::Left;
    int leftIndent = 0, rightIndent = 0, firstIndent = 0; // twips; firstIndent relative to leftIndent
    bool bullet = false;
    std::vector<RichSpan> spans;
    bool operator==(const RichParagraph &) const = default;
};

// Always at least one paragraph; the last one has no paragraph mark of its own.
struct RichNotes {
    std::vector<RichParagraph> paragraphs{RichParagraph{}};
    bool operator==(const RichNotes &) const = default;
};

struct RichNotesRead {
    std::optional<RichNotes> notes;
    std::string error; // why the bytes are not notes; empty when read
};

RichNotesRead readRichNotes(std::string_view bytes);
std::string writeRichNotes(const RichNotes &notes);

} // namespace qel::tools
