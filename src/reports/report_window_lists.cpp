/*
 * Builds the texts and rows that the lists show, keeping no state between calls. A separator's
 * list position is its character code minus kFirstSeparatorCode; separatorOfIndex and
 * separatorIndex convert between position and sign, and separatorEntries labels the positions in
 * the same order. splitSignLocation searches a definition for a candidate sign and returns at the
 * first hit. File names come sorted from filesWithExtension, and withoutExtension keeps their
 * order, so a row means the same file in both lists.
 */
#include "reports/report_window_lists.h"

#include "platform/cp1252.h"
#include "reports/report_definition.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

namespace qel::reports {

namespace fs = std::filesystem;

std::vector<std::string> separatorEntries() {
    std::vector<std::string> entries;
    entries.reserve(kLastSeparatorCode - kFirstSeparatorCode + 1);
    for (int code = kFirstSeparatorCode; code <= kLastSeparatorCode; ++code) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%03d", code);
        entries.push_back(separatorOfIndex(code - kFirstSeparatorCode) + " (" + digits + ")");
    }
    return entries;
}

int separatorIndex(std::string_view sign) {
    const std::string bytes = plat::utf8ToCp1252(sign);
    // The range is tested on the single code page byte, so empty text and text of several
    // characters both give -1. For ";" the byte is 59 and the index 59 - 33 = 26.
    if (bytes.size() != 1)
        return -1;
    // Where char is signed, a byte above 127 would be negative and fail the range test without
    // this cast.
    const int code = static_cast<unsigned char>(bytes[0]);
    if (code < kFirstSeparatorCode || code > kLastSeparatorCode)
        return -1;
    return code - kFirstSeparatorCode;
}

std::string separatorOfIndex(int index) {
    if (index < 0 || index > kLastSeparatorCode - kFirstSeparatorCode)
        return {};
    // The lone byte has no terminator, so the view must be given its length of 1.
    const char byte = static_cast<char>(index + kFirstSeparatorCode);
    return plat::cp1252ToUtf8(std::string_view(&byte, 1));
}

std::string splitSignLocation(const ReportDefinition &d, std::string_view sign) {
    // find reports an empty string at position 0 of every text, so without this test the first
    // variable would be named as a hit.
    if (sign.empty())
        return {};
    const auto holds = [sign](const std::string &text) { return text.find(sign) != std::string::npos; };
    for (std::size_t v = 0; v < d.variables.size(); ++v) {
        const std::string nr = std::to_string(v + 1);
        const ReportVariable &x = d.variables[v];
        if (holds(x.name))
            return "Name of template name nr " + nr;
        if (holds(x.code))
            return "Codestring of variable nr " + nr;
        if (holds(x.typeName))
            return "Name of variable " + nr;
    }
    for (std::size_t f = 0; f < d.refFiles.size(); ++f)
        if (holds(d.refFiles[f]))
            return "Name of file nr " + std::to_string(f + 1);
    for (std::size_t g = 0; g < d.diagrams.size(); ++g) {
        const ReportDiagram &x = d.diagrams[g];
        if (holds(x.mallName))
            return "Name of graph " + std::to_string(g + 1);
        // Levels and bars count from 1, and the stored counts are capped at kMaxBars to keep the
        // indexes within the grid.
        for (int l = 1; l <= std::min<int>(x.levels, kMaxBars); ++l)
            for (int b = 1; b <= std::min<int>(x.bars, kMaxBars); ++b)
                if (holds(x.level[l][b].text))
                    return "Infotext in graph " + std::to_string(g + 1) + " to staple " + std::to_string(b) +
                           " level " + std::to_string(l);
    }
    return {};
}

std::vector<std::string> filesWithExtension(const fs::path &folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code overloads keep file system errors from throwing here. A failed open or step
    // ends the loop, and names gathered before a failed step are still returned. An entry whose
    // type can't be read is skipped, and the next increment resets ec.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const std::string name = it->path().filename().string();
        // The extension counts whatever its case, as the folder listing matched it.
        if (name.size() > extension.size() &&
            std::equal(extension.begin(), extension.end(), name.end() - extension.size(),
                       [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }))
            names.push_back(name);
    }
    // Directory order is unspecified, so sorting gives repeatable rows. The comparison is by byte:
    // "B" comes before "a".
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> withoutExtension(const std::vector<std::string> &names) {
    std::vector<std::string> bare;
    bare.reserve(names.size());
    for (const std::string &n : names) {
        // Only the last dot counts: "a.b.QELReport" becomes "a.b". A name without a dot is kept
        // whole.
        const auto dot = n.rfind('.');
        bare.push_back(dot == std::string::npos ? n : n.substr(0, dot));
    }
    return bare;
}

std::string startHint(bool anyDefinition) {
    return anyDefinition ? "Select the report you want to generate"
                         : "Add a new report by pressing the new button above!";
}

} // namespace qel::reports
