/*
 * Keeps the material library in memory and moves it to and from its text file. load2012 reads the
 * count line, whose sign picks the reader: tab-separated lines go through MaterialSpec::load,
 * while the older comma form goes field by field through SequentialInput and loadOlderEntry. Both
 * fill the slots that Lists hands out, and fields read before a bad one stay in place. storeLines
 * writes the tab form from the same slots, and storeTo passes it on to the file. Count, title and
 * entries must be taken in that order from the one LineReader, which moves on with each line.
 */
#include "construction/material.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "platform/vb.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace qel {

namespace {

// Empty fields are kept, so an index stays tied to its column: two tabs in a row give an empty
// field between them, and an empty line gives one empty field.
std::vector<std::string> splitTabs(std::string_view line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            fields.emplace_back(line.substr(start));
            return fields;
        }
        fields.emplace_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// Turns the overflow exception into an empty result, so a number that does not fit, such as 40000,
// ends one entry and not the whole load.
std::optional<std::int16_t> wholeNumber16(double x) {
    try {
        return vb::CInt(x);
    } catch (const vb::Overflow &) {
        return std::nullopt;
    }
}

std::optional<std::int32_t> wholeNumber32(double x) {
    try {
        return vb::CLng(x);
    } catch (const vb::Overflow &) {
        return std::nullopt;
    }
}

std::optional<float> single(double x) {
    try {
        return vb::toSingle(x);
    } catch (const vb::Overflow &) {
        return std::nullopt;
    }
}

// A number field of the older generation: the whole field is a number with "." as decimal sign.
std::optional<double> dotNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // from_chars accepts neither leading blanks nor a plus sign, so both are taken off first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so 12mm fails. from_chars also reads inf and nan, which
    // isfinite turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Fields of the older generation as sequential input reads them: separated by commas or line ends,
// blanks before a field skipped, a field in double quotes taken without its quotes (and may hold commas).
class SequentialInput {
public:
    explicit SequentialInput(plat::LineReader &file) : file_(file) {}

    struct Field {
        std::string text;
        bool quoted = false;
    };

    // Asking the file alone is not enough: its last line may already be in line_ with fields still
    // waiting.
    bool atEnd() const { return (!haveLine_ || atLineEnd_) && file_.atEnd(); }

    // Whether a field was wanted after the file's last one.
    bool ranOut() const { return ranOut_; }

    std::optional<Field> next() {
        if (!haveLine_ || atLineEnd_) {
            if (file_.atEnd()) {
                ranOut_ = true;
                return std::nullopt;
            }
            line_ = file_.nextLine();
            pos_ = 0;
            haveLine_ = true;
            atLineEnd_ = false;
        }
        while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t'))
            ++pos_;
        Field f;
        // Reached on a blank line and after a comma that ends a line; both give one empty field.
        if (pos_ >= line_.size()) {
            atLineEnd_ = true;
            return f;
        }
        if (line_[pos_] == '"') {
            f.quoted = true;
            const size_t close = line_.find('"', pos_ + 1);
            // Without a closing quote the field runs to the end of the line.
            const size_t stop = close == std::string::npos ? line_.size() : close;
            f.text = line_.substr(pos_ + 1, stop - pos_ - 1);
            pos_ = stop == line_.size() ? stop : stop + 1;
            // Drops what stands between the closing quote and the next comma: from "Brick, red"
            // x,0 come the fields Brick, red and 0.
            while (pos_ < line_.size() && line_[pos_] != ',')
                ++pos_;
        } else {
            const size_t comma = line_.find(',', pos_);
            const size_t stop = comma == std::string::npos ? line_.size() : comma;
            f.text = line_.substr(pos_, stop - pos_);
            while (!f.text.empty() && (f.text.back() == ' ' || f.text.back() == '\t'))
                f.text.pop_back();
            pos_ = stop;
        }
        if (pos_ < line_.size())
            ++pos_; // the comma
        else
            atLineEnd_ = true;
        return f;
    }

    // Drops what is left of the current line.
    void skipLine() { atLineEnd_ = true; }

private:
    // Lines are taken whole and buffered here, so no one else may read from the file until the
    // fields are done.
    plat::LineReader &file_;
    std::string line_;
    size_t pos_ = 0;
    bool haveLine_ = false;
    bool atLineEnd_ = false;
    bool ranOut_ = false;
};

// One entry of the older generation: name, kind, lambda, thickness, base colour, front colour, pattern.
// A field that cannot be read as its kind ends the entry, and the rest of its line is dropped. True when
// all seven fields were read.
bool loadOlderEntry(MaterialSpec &m, SequentialInput &in) {
    auto name = in.next();
    if (!name)
        return false;
    // Each field goes into m as soon as it is read, so an entry that ends early has its first
    // fields new and the others as they were before.
    m.Name = name->text;
    auto number = [&in]() -> std::optional<double> {
        auto f = in.next();
        if (!f)
            return std::nullopt;
        // Digits in quotes do not pass as a number. After an unreadable field the rest of the line
        // is skipped, so that the next entry does not start in the middle of this one.
        auto v = f->quoted ? std::nullopt : dotNumber(f->text);
        if (!v)
            in.skipLine();
        return v;
    };
    auto colour = [&in]() -> std::optional<RgbColor> {
        auto f = in.next();
        if (!f)
            return std::nullopt;
        // An unquoted number is the colour value itself; anything else is looked up as a name. An
        // unknown name gives 0, so a colour fails only when the fields run out or the number does
        // not fit 32 bits.
        if (!f->quoted)
            if (auto v = dotNumber(f->text)) {
                auto c = wholeNumber32(*v);
                if (!c)
                    in.skipLine();
                return c;
            }
        return MaterialSpec::LongOfColorName(f->text);
    };
    auto types = number();
    auto t16 = types ? wholeNumber16(*types) : std::nullopt;
    if (!t16)
        return false;
    m.Types = *t16;
    auto lambda = number();
    auto l = lambda ? single(*lambda) : std::nullopt;
    if (!l)
        return false;
    m.Lambda = *l;
    auto thickness = number();
    auto th = thickness ? single(*thickness) : std::nullopt;
    if (!th)
        return false;
    m.Thickness = *th;
    auto base = colour();
    if (!base)
        return false;
    m.BaseColor = *base;
    auto front = colour();
    if (!front)
        return false;
    m.FrontColor = *front;
    auto pattern = number();
    auto p16 = pattern ? wholeNumber16(*pattern) : std::nullopt;
    if (!p16)
        return false;
    m.Pattern = *p16;
    return true;
}

} // namespace

// ---- MaterialSpec ----------------------------------------------------------------------------------

std::string MaterialSpec::storeLine(int position, const NumberFormat &format) const {
    // Colours and pattern go with the entry too: the reader takes them, and without them the drawn-wall
    // calculator would lose its hatches at the next start.
    return Format(position, "0", format) + "\t" + Name + "\t" + Format(int{Types}, "0", format) + "\t" +
           Format(Lambda, "0.0000", format) + "\t" + Format(Thickness, "0.00", format) + "\t" +
           std::to_string(BaseColor) + "\t" + std::to_string(FrontColor) + "\t" + std::to_string(Pattern);
}

void MaterialSpec::load(std::string_view line, const NumberFormat &format) {
    const std::vector<std::string> f = splitTabs(line);
    auto has = [&f](size_t i) { return i < f.size(); };
    auto number = [&format](const std::string &text) { return readLocaleNumber(text, format); };
    if (has(1))
        Name = f[1];
    // Field i converted into target; false, and the fields after it stay, when it is not such a number.
    auto take = [&](size_t i, auto convert, auto &target) {
        // f[i] is not checked against the size here, so has(i) must be known to hold before take
        // is called. target is written only once both conversions have succeeded.
        const auto v = number(f[i]);
        const auto x = v ? convert(*v) : std::nullopt;
        if (!x)
            return false;
        target = *x;
        return true;
    };
    if (has(2) && !take(2, wholeNumber16, Types))
        return;
    if (has(3) && !take(3, single, Lambda))
        return;
    if (has(4) && !take(4, single, Thickness))
        return;
    // A line that is merely short gets here and has its colours cleared, while one with an
    // unreadable kind, lambda or thickness has returned above with its old colours. Pattern keeps
    // its value in both cases.
    if (!has(5)) {
        BaseColor = 0;
        FrontColor = 0;
        return;
    }
    if (!take(5, wholeNumber32, BaseColor))
        return;
    if (!has(6)) {
        FrontColor = 0;
        return;
    }
    if (!take(6, wholeNumber32, FrontColor))
        return;
    if (has(7))
        take(7, wholeNumber16, Pattern);
}

RgbColor MaterialSpec::LongOfColorName(std::string_view name) {
    std::string n(name);
    // The unsigned char parameter matters: toupper is undefined for negative values, which letters
    // beyond ASCII can have as plain char.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::toupper(c); });
    struct Named {
        const char *name;
        RgbColor value;
    };
    static constexpr Named table[] = {
        {"PURPLE", rgbColor(255, 0, 255)},     {"BLACK", rgbColor(0, 0, 0)},
        {"RED", rgbColor(255, 0, 0)},          {"GREEN", rgbColor(0, 255, 0)},
        {"YELLOW", rgbColor(255, 255, 0)},     {"BLUE", rgbColor(0, 0, 255)},
        {"MAGENTA", rgbColor(255, 0, 255)},    {"CYAN", rgbColor(0, 255, 255)},
        {"WHITE", rgbColor(255, 255, 255)},    {"BROWN", rgbColor(128, 64, 64)},
        {"ORANGE", rgbColor(192, 64, 0)},      {"GREY", rgbColor(192, 192, 192)},
        {"LIGHTBLUE", rgbColor(0, 255, 255)},  {"LIGHTGREEN", rgbColor(192, 255, 192)},
        {"LIGHTRED", rgbColor(255, 192, 192)}, {"LIGHTGREY", rgbColor(224, 224, 224)},
        {"DARKGREEN", rgbColor(0, 128, 0)},    {"DARKGREY", rgbColor(128, 128, 128)},
        {"DARKBLUE", rgbColor(0, 0, 128)},     {"DARKRED", rgbColor(128, 0, 0)},
    };
    for (const Named &c : table)
        if (n == c.name)
            return c.value;
    // The same value as BLACK, so a caller cannot tell an unknown name from black. Blanks are not
    // trimmed and also lead here.
    return 0;
}

// ---- Material --------------------------------------------------------------------------------------

MaterialSpec &Material::Lists(int index) {
    if (index < kFirst || index > kLast)
        throw vb::SubscriptOutOfRange();
    // Position -1 sits at array index 0, and position 250 at index 251.
    auto &slot = slots_[static_cast<size_t>(index - kFirst)];
    // Even a mere look through this overload fills the slot, after which hasSlot reports true; the
    // const overload leaves it empty.
    if (!slot)
        slot = std::make_shared<MaterialSpec>();
    return *slot;
}

const MaterialSpec &Material::Lists(int index) const {
    if (index < kFirst || index > kLast)
        throw vb::SubscriptOutOfRange();
    const auto &slot = slots_[static_cast<size_t>(index - kFirst)];
    if (!slot) {
        // One object serves all empty slots, so it is reset before it is handed out. The reference
        // is no sign of a filled slot; hasSlot tells that.
        emptySpec_ = MaterialSpec{};
        return emptySpec_;
    }
    return *slot;
}

// The slot shares the object with whoever else holds the pointer, so later edits show on both
// sides. A null pointer empties the slot. NrOfMaterial is not adjusted.
void Material::setLists(int index, std::shared_ptr<MaterialSpec> spec) {
    if (index < kFirst || index > kLast)
        throw vb::SubscriptOutOfRange();
    slots_[static_cast<size_t>(index - kFirst)] = std::move(spec);
}

// An index out of range answers false and does not raise. The range test has to stay first, as it
// guards the array access.
bool Material::hasSlot(int index) const {
    return index >= kFirst && index <= kLast && slots_[static_cast<size_t>(index - kFirst)] != nullptr;
}

Material::FileRead Material::load2012(plat::LineReader &file, const NumberFormat &format) {
    FileRead read;
    if (file.atEnd()) {
        read.outcome = FileRead::Outcome::Cut;
        return read;
    }
    const std::string first = file.nextLine();
    double count = 0;
    try {
        count = vb::Val(first);
    } catch (const vb::Overflow &) {
        read.outcome = FileRead::Outcome::BadCount;
        return read;
    }
    auto c16 = wholeNumber16(count);
    if (!c16) {
        read.outcome = FileRead::Outcome::BadCount;
        return read;
    }
    // The sign selects the generation and the magnitude is the count: -39 means 39 materials in
    // tab-separated lines, 39 the same number in the comma form.
    const bool current = *c16 < 0;
    // Widened to int before abs, because 32768 has no place in 16 bits. A count of 300 becomes
    // 251, the number of regular slots.
    const int n = std::min<int>(std::abs(int{*c16}), kMaxMaterials);
    // Set before any entry is read, so after a cut file it is still the declared count; read.held
    // tells how many entries came in.
    NrOfMaterial = static_cast<std::int16_t>(n);
    read.declared = n;
    if (file.atEnd()) {
        read.outcome = FileRead::Outcome::Cut;
        return read;
    }
    // The title is skipped whole: a comma in it must not shift the entries.
    file.nextLine();
    // Made only after the count and title lines are taken, so its first field is the first entry's
    // name. The current generation reads from file directly and leaves it unused.
    SequentialInput fields(file);
    // The entries held whole, the no-material entry at -1 with them.
    int held = 0;
    for (int p = -1; p <= n - 1; ++p) {
        // At the end the remaining positions are passed over untouched, so their slots keep what
        // they held.
        if (current ? file.atEnd() : fields.atEnd())
            continue;
        // The order in the file decides the slot, not the position field. A slot already filled is
        // read over in place, so fields missing from its entry keep their earlier values.
        MaterialSpec &m = Lists(p);
        if (current)
            m.load(file.nextLine(), format);
        else
            loadOlderEntry(m, fields);
        // An older entry whose fields run out at the file's end is cut, not whole.
        if (current || !fields.ranOut())
            ++held;
    }
    // A file cut at a line end still ends each line: only the count tells what is missing.
    read.held = std::max(0, held - 1);
    // The no-material entry makes n + 1 expected. With a count of -39 and 30 entry lines, held is
    // 30, read.held 29, and 30 < 40 reports Cut.
    if (held < n + 1)
        read.outcome = FileRead::Outcome::Cut;
    return read;
}

// The numbers are written in the notation of format, so load2012 needs the same notation to read
// them back.
std::vector<std::string> Material::storeLines(const std::string &title, const NumberFormat &format) const {
    std::vector<std::string> lines;
    lines.push_back(std::to_string(-int{NrOfMaterial}));
    // Must be a single line, since load2012 skips exactly one; an empty title still takes up its
    // line.
    lines.push_back(title);
    // Bounded by kLast as well, because Lists raises beyond it. This is the const Lists, so an
    // empty slot is written as a default entry and stays empty.
    for (int p = -1; p <= NrOfMaterial - 1 && p <= kLast; ++p)
        lines.push_back(Lists(p).storeLine(p, format));
    return lines;
}

plat::WriteResult Material::storeTo(const std::filesystem::path &file, const std::string &title,
                                    const NumberFormat &format) const {
    return plat::writeTextFile(file, storeLines(title, format));
}

} // namespace qel
