/*
 * Reads a tab-separated measure list into a MeasureImport and, as a separate step, writes that
 * into an analysis. ReadMeasureText checks the size and the content, brings the text to UTF-8,
 * cuts it into lines and fields, and collects the measures in a local result that reaches the
 * caller only when the whole text has been read. Unknown units and group keywords are replaced and
 * noted, while a bad amount or an overlong line stops the reading. ApplyMeasureImport then
 * overwrites, adds or removes measures so that the list matches the import.
 */
#include "batch/analysis_text_import.h"

#include "analysis/total_analys_class.h"
#include "common/number_input.h"
#include "platform/cp1252.h"
#include "platform/utf8.h"

#include <cmath>
#include <limits>
#include <optional>

namespace qel {

namespace {

// The code points of a valid UTF-8 text, or nothing.
std::optional<std::u32string> decodeUtf8(std::string_view s) {
    // The lead byte gives the number of continuation bytes, and each of those adds six bits. "å"
    // is C3 A5: 0x03 shifted by six is 0xC0, and with 0x25 added it becomes 0xE5.
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            cp = b & 0x07;
        } else {
            // Reached by a continuation byte without a lead, by C0 and C1, which could only start
            // overlong forms, and by values above F4.
            return std::nullopt;
        }
        // Rejects a sequence cut off by the end of the text before the loop below reads its bytes.
        if (i + static_cast<std::size_t>(extra) >= s.size())
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Refuses overlong three- and four-byte forms, surrogates, and values above the last code
        // point.
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return std::nullopt;
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Blanks removed, capitals of the Latin letters (å ä ö among them) made small, "²" read as "2".
std::string normalised(std::string_view field) {
    const std::optional<std::u32string> cps = decodeUtf8(field);
    std::string out;
    if (!cps)
        return out;
    for (char32_t cp : *cps) {
        if (cp == U' ' || cp == U'\u00A0' || cp == U'\t')
            continue;
        // Capitals lie 0x20 below their small letters in both ranges, as Å (C5) and å (E5) do. D7
        // is the multiplication sign and has no small form.
        if ((cp >= U'A' && cp <= U'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7))
            cp += 0x20;
        if (cp == U'\u00B2')
            cp = U'2';
        plat::appendUtf8(out, cp);
    }
    return out;
}

// The text must be written as normalised returns it, in small letters, without blanks and with "2"
// for "²"; otherwise no field can match it.
struct Word {
    const char *text;
    int value;
};

// Cost units: 0 kr, 1 kkr, 2 Mkr, 3 kr/m² floor area, 8 kr/m² treated area, 9 kr/flat.
constexpr Word kUnits[] = {{"", 0},           {"kr", 0},     {"kkr", 1},        {"mkr", 2},
                           {"kr/m2atemp", 3}, {"kr/m2a", 8}, {"kr/lägenhet", 9}};

// Measure types of the editor's list: 1 manual, 2 facades, 3 windows, 4 roof, 5 slab and cellar,
// 6 ventilation, 7 lighting, 8 heating, 11 hot water, 12 solar shading, 16 tightening.
constexpr Word kKeywords[] = {{"manuell", 1},         {"övrigt", 1},      {"fasader", 2},
                              {"fönster", 3},         {"tak", 4},         {"bottenplattaochkällare", 5},
                              {"grund", 5},           {"ventilation", 6}, {"belysning", 7},
                              {"värmeproduktion", 8}, {"vatten", 11},     {"solskydd", 12},
                              {"tätning", 16}};

template <std::size_t N> int lookUp(const Word (&words)[N], std::string_view field) {
    const std::string key = normalised(field);
    for (const Word &w : words)
        if (key == w.text)
            return w.value;
    // Cannot be mistaken for a code, since the values in both tables are 0 or higher.
    return -1;
}

// The first five fields; the ones after are left out, missing ones are empty.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> f;
    std::size_t start = 0;
    while (f.size() < 5) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            f.push_back(line.substr(start));
            break;
        }
        f.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    f.resize(5);
    return f;
}

} // namespace

int ImportedCostUnit(std::string_view field) {
    return lookUp(kUnits, field);
}

int ImportedMeasureType(std::string_view field) {
    return lookUp(kKeywords, field);
}

bool ReadMeasureText(std::string_view bytes, MeasureImport &out, std::string &error) {
    if (bytes.size() > kMostImportBytes) {
        error = "Filen är för stor för en åtgärdslista (högst " + std::to_string(kMostImportBytes / 1024) +
                " kB).";
        return false;
    }
    if (bytes.find('\0') != std::string_view::npos) {
        error = "Filen är ingen textfil.";
        return false;
    }
    std::string text(bytes);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    // The decoded result is thrown away; the call only tests whether the bytes are valid UTF-8.
    // From here on text must not change, because the lines and fields are views into it.
    if (!decodeUtf8(text))
        text = plat::cp1252ToUtf8(text);
    std::vector<std::string_view> lines;
    // A line break at the very end adds no line, but an empty line further up counts as a measure.
    // "h", "a" and a final break give two lines and so one measure.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    // The header line is not counted. An empty text or a header alone is read successfully as a
    // list of no measures, and applying that removes all measures.
    const int measures = lines.empty() ? 0 : static_cast<int>(lines.size()) - 1;
    if (measures > kMostImportedMeasures) {
        error = "Filen har " + std::to_string(measures) + " åtgärdsrader; listan rymmer högst " +
                std::to_string(kMostImportedMeasures) + ".";
        return false;
    }
    MeasureImport read;
    for (int k = 1; k <= measures; ++k) {
        const std::string_view line = lines[static_cast<std::size_t>(k)];
        // Measure k stands on row k + 1 of the file, below the header.
        const std::string where = "Rad " + std::to_string(k + 1) + ": ";
        // Counted in bytes of the UTF-8 text, where å takes two.
        if (line.size() > kMostImportLineBytes) {
            error = where + "raden är längre än " + std::to_string(kMostImportLineBytes) + " tecken.";
            return false;
        }
        const std::vector<std::string_view> f = fieldsOf(line);
        ImportedMeasure m;
        m.Namn = std::string(f[0]);
        std::string amount(f[1]);
        // No-break spaces become plain ones, so that the test for a blank amount and WholeNumber
        // meet just one kind of space.
        for (std::size_t p; (p = amount.find("\xC2\xA0")) != std::string::npos;)
            amount.replace(p, 2, " ");
        double value = 0;
        // A blank amount is accepted and stays 0.
        if (amount.find_first_not_of(' ') != std::string::npos) {
            const std::optional<double> v = WholeNumber(amount);
            // The range test must come before the cast to float below, which is undefined for a
            // finite value beyond what a float can hold.
            if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) {
                error = where + "beloppet \"" + amount + "\" är inget tal.";
                return false;
            }
            value = *v;
        }
        m.kostnad = static_cast<float>(value);
        const int unit = ImportedCostUnit(f[2]);
        // An unknown unit does not stop the import; the note tells the user which row was read as
        // kronor.
        m.KostnadSort = static_cast<std::int16_t>(unit < 0 ? 0 : unit);
        if (unit < 0)
            read.notes.push_back(where + "enheten \"" + std::string(f[2]) + "\" är okänd och lästes som kr.");
        const int type = ImportedMeasureType(f[3]);
        m.typ = static_cast<std::int16_t>(type < 0 ? 1 : type);
        if (type < 0)
            read.notes.push_back(where + "gruppen \"" + std::string(f[3]) +
                                 "\" är okänd och lästes som Manuell.");
        m.Beskrivning = std::string(f[4]);
        read.measures.push_back(std::move(m));
    }
    // The only place where out is written, after the last possible error.
    out = std::move(read);
    return true;
}

void ApplyMeasureImport(TotalAnalysClass &a, const MeasureImport &in) {
    const int n = static_cast<int>(in.measures.size());
    // Must run while AntalÅtgärder still holds the old count: with five measures before and three
    // imported, slots 4 and 5 are emptied.
    for (int k = n + 1; k <= a.AntalÅtgärder && static_cast<std::size_t>(k) < a.Åtgärd.size(); ++k)
        a.Åtgärd[static_cast<std::size_t>(k)].reset();
    a.AntalÅtgärder = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        // The import counts from 0 and the analysis from 1.
        const ImportedMeasure &from = in.measures[static_cast<std::size_t>(k) - 1];
        TotalAnalysÅtgärdClass &m = a.ÅtgärdAt(k);
        m.nr = static_cast<std::int16_t>(k);
        m.Namn = from.Namn;
        m.kostnad = from.kostnad;
        m.KostnadSort = from.KostnadSort;
        m.typ = from.typ;
        m.Beskrivning = from.Beskrivning;
    }
}

} // namespace qel
