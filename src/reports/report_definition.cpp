/*
 * Edits the lists of a report definition, checks its names, describes the report to come, and
 * turns the definition into a text file and back. Writing goes from definitionLines, which builds
 * one line per key, through the encoding to the replacement of the file. Reading takes the file's
 * bytes, cuts each line at the split sign into key and value, and then looks the values up by key.
 * Both directions share the key spellings, the split sign and the rule of which line of an item
 * comes last, so a change on one side needs the same change on the other. Errors come back as
 * text, and a failed read leaves the caller's definition as it was.
 */
#include "reports/report_definition.h"

#include "common/number_input.h"
#include "common/save_failure.h"
#include "platform/binary_io.h"
#include "platform/cp1252.h"
#include "platform/text_file.h"
#include "platform/utf8.h"
#include "reports/data_container.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace qel::reports {

// Builds the numbered keys of the file: ArrayName("RefFiles", 3) gives "RefFiles(3)". The writer
// and the reader both use it, so another format here would make existing files unreadable.
std::string ArrayName(std::string_view name, int number) {
    return std::string(name) + "(" + std::to_string(number) + ")";
}

// Levels, bars and axis slots count from 1, and level is indexed by level first, then by bar. Slot
// 0 of yax is only a filler: the file keeps slots 1 to 5, here 100, 0, 2, 1, 1.
ReportDiagram newDiagram() {
    ReportDiagram g;
    g.levels = 2;
    g.bars = 2;
    g.level[1][1].colour = 255;
    g.level[2][1].colour = 16711680;
    g.bar[1].title = "Reference";
    g.bar[2].title = "New version";
    g.yax = {0, 100, 0, 2, 1, 1};
    return g;
}

// Takes a position from 1, unlike setCompareFile, which counts from 0. A position outside the list
// changes nothing; after a removal the later files move up by one.
void deleteCompareFile(ReportDefinition &d, int i) {
    if (i >= 1 && i <= static_cast<int>(d.refFiles.size()))
        d.refFiles.erase(d.refFiles.begin() + (i - 1));
}

// The diagrams after the removed one move up, and with them the codes 2000 + position that
// CheckMallName compares with ownCode; a code kept from before then belongs to another diagram.
void deleteDiagram(ReportDefinition &d, int g) {
    if (g >= 1 && g <= static_cast<int>(d.diagrams.size()))
        d.diagrams.erase(d.diagrams.begin() + (g - 1));
}

// False, with the list unchanged, once it is full. The reader holds NrReffile to the same limit,
// so a longer list could be written but not read back.
bool addCompareFile(ReportDefinition &d, std::string path) {
    if (d.refFiles.size() >= static_cast<size_t>(kMaxListEntries))
        return false;
    d.refFiles.push_back(std::move(path));
    return true;
}

// Index counts from 0. An index past the end appends instead of leaving a gap: with three files,
// index 7 makes the fourth entry. False for a negative index or a full list.
bool setCompareFile(ReportDefinition &d, int index, std::string path) {
    if (index < 0)
        return false;
    if (static_cast<size_t>(index) < d.refFiles.size()) {
        d.refFiles[static_cast<size_t>(index)] = std::move(path);
        return true;
    }
    return addCompareFile(d, std::move(path));
}

// Returns 0 for a free name, 1 when a variable, diagram or equation has it, 2 when it holds the
// split sign and 3 when a level has it; the first match in that order decides. Message is written
// only for 2 and may be null. Names are compared exactly, including case.
int CheckMallName(const ReportDefinition &d, std::string_view name, long ownCode, std::string *message) {
    const std::string &sign = d.splitSign;
    if (!sign.empty() && name.find(sign) != std::string_view::npos) {
        if (message)
            *message = "You cant use the " + sign + " sign in this name. " + sign +
                       " is a the character that split strings apart (You can change it in options)";
        return 2;
    }
    // An item's code is its list's base plus its position from 1, so ownCode 1003 lets the third
    // variable keep its own name. The bases lie 1000 apart, which keeps the codes of the three
    // lists distinct while each holds at most 999 entries.
    for (size_t i = 0; i < d.variables.size(); ++i)
        if (1000 + static_cast<long>(i + 1) != ownCode && d.variables[i].name == name)
            return 1;
    for (size_t g = 0; g < d.diagrams.size(); ++g)
        if (2000 + static_cast<long>(g + 1) != ownCode && d.diagrams[g].mallName == name)
            return 1;
    for (size_t e = 0; e < d.equations.size(); ++e)
        if (3000 + static_cast<long>(e + 1) != ownCode && d.equations[e].name == name)
            return 1;
    // Levels have no code of their own, so ownCode exempts none of them. Only names within the
    // diagram's current levels and bars count; a name left in a slot beyond them is ignored.
    for (const ReportDiagram &g : d.diagrams)
        for (int l = 1; l <= std::min<int>(g.levels, kMaxBars); ++l)
            for (int s = 1; s <= std::min<int>(g.bars, kMaxBars); ++s)
                if (g.level[static_cast<size_t>(l)][static_cast<size_t>(s)].name == name)
                    return 3;
    return 0;
}

// Narrower than CheckMallName: it looks at variables and diagrams only, and exempts no entry as
// the name's present owner.
bool referenceNameClashes(const ReportDefinition &d, std::string_view name) {
    for (const ReportVariable &v : d.variables)
        if (v.name == name)
            return true;
    for (const ReportDiagram &g : d.diagrams)
        if (g.mallName == name)
            return true;
    return false;
}

// Variables come first and equations after them, both in list order, so with n variables line n
// (from 0) is the first equation. A variable whose number lies outside the container's range is
// still listed, with an empty status, which keeps the positions matching.
std::vector<std::string> variableListLines(const ReportDefinition &d, const DataContainer &dc) {
    std::vector<std::string> lines;
    for (const ReportVariable &v : d.variables) {
        const std::string status = v.nr >= 0 && v.nr <= DataContainer::kLastIndex
                                       ? dc.Statusdescription(v.nr, v.code)
                                       : std::string{};
        lines.push_back(v.name + " - " + v.typeName + " " + status);
    }
    for (const ReportEquation &e : d.equations)
        lines.push_back(e.name);
    return lines;
}

// Reports the first thing missing, in the order template, folder, report name. Folder and name
// matter only when saving is ticked, so without it they may be empty.
std::string describeReport(const std::string &templateFile, const std::string &saveFolder,
                           const std::string &reportName, bool saveTicked) {
    if (templateFile.empty())
        return "You must add the name of the Template file";
    if (!saveTicked)
        return "The report will be as the word file " + templateFile +
               " The result file will not be saved. Do this by manualy";
    if (saveFolder.empty())
        return "You must add data in pos Name of map where the file is stored";
    if (reportName.empty())
        return "You must add data in pos Name of reportfile";
    return "The report will be as the word file " + templateFile +
           " The result file will be saved in the library " + saveFolder + " The reportfile will be " +
           reportName;
}

// Returns the file name with its extension, or "" for a name that is refused. "Report" becomes
// "Report.docx", "Report.DOC" becomes "Report.DOCx", and "Report.docx" stays as it is.
std::string reportDocumentFileName(const std::string &reportName) {
    // A control or format character makes a name no list shows as it is (a right-to-left override shows
    // it backwards), and a name of spaces shows as none; the report is made before it is saved, so a name
    // the file system cannot hold is refused before that work.
    constexpr std::size_t kLongestFileName = 255; // bytes, with the extension
    const std::optional<std::vector<char32_t>> characters = plat::strictCodePoints(reportName);
    if (!characters || characters->empty() || reportName == "." || reportName == ".." ||
        std::any_of(characters->begin(), characters->end(), plat::isControlOrFormat) ||
        std::all_of(characters->begin(), characters->end(), plat::isSpace) ||
        reportName.find_first_of("/\\") != std::string::npos)
        return {};
    // Compares from the end and lowers only the name's letters, so ext must be given in lower
    // case. The name must be longer than the extension: ".docx" alone does not count as having one
    // and becomes ".docx.docx".
    const auto endsWith = [&](std::string_view ext) {
        return reportName.size() > ext.size() &&
               std::equal(ext.rbegin(), ext.rend(), reportName.rbegin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    const std::string file = endsWith(".docx") ? reportName
                             : endsWith(".doc") ? reportName + "x"
                                                : reportName + ".docx";
    // Measured after the extension is added: a name of 250 bytes without one just fits, one of 251
    // is refused. Bytes count, not characters, so accented letters use up more of the limit.
    return file.size() <= kLongestFileName ? file : std::string{};
}

// ---- Writing ----

namespace {

bool hasLineBreak(const std::string &s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

} // namespace

// Returns the lines, or none with the reason in error. The order matters to the reader's test for
// a file cut short: a diagram's Yax line must stay the last of its lines, and a free text's name
// line must follow its text.
std::vector<std::string> definitionLines(const ReportDefinition &d, std::string &error) {
    const std::string &S = d.splitSign;
    error.clear();
    std::vector<std::string> L;
    // A field may hold no line break; a field followed by another may not hold the split sign.
    auto field = [&](const std::string &f, bool followed, const std::string &what) {
        // Only the first problem is kept. The field is returned even then, so the lines go on
        // being built and are thrown away at the end.
        if (hasLineBreak(f) && error.empty())
            error = "The " + what + " holds a line break, which the file cannot keep: " + f;
        if (followed && f.find(S) != std::string::npos && error.empty())
            error = "The " + what + " holds the split sign " + S + ": " + f;
        return f;
    };
    // The value is the last thing on the line and may hold the split sign: the reader cuts at the
    // first sign only, so with ";" the line "SaveArea;a;b" gives back "a;b".
    auto one = [&](const std::string &key, const std::string &value) {
        L.push_back(key + S + field(value, false, key));
    };
    if (d.splitSign.empty()) {
        error = "There is no split sign";
        return {};
    }
    // The keys and numbers of the file hold letters, digits and these; a split sign among them would cut
    // them apart.
    if (d.splitSign.find_first_of("0123456789()_-+.,eE ") != std::string::npos ||
        std::isalpha(static_cast<unsigned char>(d.splitSign[0]))) {
        error = "The split sign " + d.splitSign + " cannot be used: the file's names and numbers hold it";
        return {};
    }
    // The first line is the split sign alone. The reader takes the sign from the file's first byte
    // and looks for keys from the second line on, so nothing may come before this.
    L.push_back(S);
    one("Multireport", std::to_string(d.multireport));
    one("RefFileOption", std::to_string(d.refFileOption == 1 ? 1 : 0));
    one("ReferenceFile", d.referenceFile);
    // The count goes before its items, and each item gets a line even when its value is empty; the
    // reader takes a missing item line as a file cut short.
    one("NrReffile", std::to_string(d.refFiles.size()));
    for (size_t i = 0; i < d.refFiles.size(); ++i)
        one(ArrayName("RefFiles", static_cast<int>(i + 1)), d.refFiles[i]);
    one("SaveArea", d.saveArea);
    one("SaveReport", std::to_string(d.saveReport));
    one("ReportName", d.reportName);
    one("StdUrl", d.stdUrl);
    one("TempletFileName", d.templateFile);
    one("GraphNr", std::to_string(d.diagrams.size()));
    for (size_t gi = 0; gi < d.diagrams.size(); ++gi) {
        const ReportDiagram &g = d.diagrams[gi];
        const int n = static_cast<int>(gi + 1);
        one(ArrayName("MallNameGraph", n), g.mallName);
        one(ArrayName("NameGraph", n), g.file);
        one(ArrayName("RefObjectVariable", n), g.refObjectVariable);
        one(ArrayName("NrOfLevelsv", n), std::to_string(g.levels));
        one(ArrayName("NrOfStapesv", n), std::to_string(g.bars));
        // The clamp keeps the index inside the bar array whatever the stored count is; a negative
        // count writes no bars.
        for (int s = 1; s <= std::clamp<int>(g.bars, 0, kMaxBars); ++s) {
            const BarRef &b = g.bar[static_cast<size_t>(s)];
            // The "1" before the bar number is a fixed part of the key: bar 3 of diagram 2 is
            // "StapleRef(2)13". The closing split sign is needed too, because the reader accepts
            // the third value only when a sign follows it.
            L.push_back(ArrayName("StapleRef", n) + "1" + std::to_string(s) + S + std::to_string(b.a) + S +
                        field(b.title, true, "bar title") + S + std::to_string(b.c) + S);
            for (int l = 1; l <= std::clamp<int>(g.levels, 0, kMaxBars); ++l) {
                const LevelRef &r = g.level[static_cast<size_t>(l)][static_cast<size_t>(s)];
                // Level number, then bar number: level 1 of bar 2 in diagram 1 is
                // "LevelsRef(1)12". Only the text may hold the split sign, because the reader
                // takes everything after the third sign as text.
                L.push_back(ArrayName("LevelsRef", n) + std::to_string(l) + std::to_string(s) + S +
                            std::to_string(r.colour) + S + field(r.name, true, "level name") + S +
                            std::to_string(r.k) + S + field(r.text, false, "level text"));
            }
        }
        // A new diagram gives "Yax(1);100;0;2;1;1" with the split sign ";".
        std::string y = ArrayName("Yax", n);
        for (int k = 1; k <= 5; ++k)
            y += S + std::to_string(g.yax[static_cast<size_t>(k)]);
        L.push_back(y);
    }
    // Variables have no count and no number in their key: the reader collects the repeated lines
    // in file order, which becomes the list order. The same holds for equations below.
    for (const ReportVariable &v : d.variables)
        L.push_back("TemplateVariable" + S + field(v.name, true, "variable name") + S + std::to_string(v.nr) +
                    S + field(v.typeName, true, "variable description") + S +
                    field(v.code, true, "variable code") + S + field(v.extra, false, "variable text"));
    // The key already stands near the top with the same value. The reader keeps the first line
    // that has a value, so a change to this one alone would have no effect on reading.
    one("Multireport", std::to_string(d.multireport));
    one("FreeTextNr", std::to_string(d.freeTexts.size()));
    for (size_t t = 0; t < d.freeTexts.size(); ++t) {
        one(ArrayName("FreeText_l", static_cast<int>(t + 1)), d.freeTexts[t].text);
        one(ArrayName("FreeTextN_l", static_cast<int>(t + 1)), d.freeTexts[t].name);
    }
    for (const ReportEquation &e : d.equations)
        L.push_back("Equation" + S + field(e.name, true, "equation name") + S +
                    field(e.expression, false, "equation"));
    if (!error.empty())
        return {};
    return L;
}

// Returns "" on success, otherwise the message to show. Both the lines and their encoding must
// succeed before the file is touched, so a definition that cannot be kept in full does not replace
// an existing file.
std::string writeDefinitionFile(const std::string &path, const ReportDefinition &d,
                                const Services &services) {
    constexpr int kCannotSaveText = 7682; // "Cannot save the report definition "
    const char *cannotSave = "Cannot save the report definition ";
    std::string error;
    const std::vector<std::string> lines = definitionLines(d, error);
    bool lossy = false;
    const std::string bytes = error.empty() ? plat::encodeTextLines(lines, &lossy) : std::string{};
    if (error.empty() && lossy)
        error = "The definition holds characters that the file cannot keep";
    if (!error.empty()) {
        // The message's opening comes from the services' texts, with the English one standing in
        // when that text is empty.
        const std::string begins = services.text(kCannotSaveText);
        return (begins.empty() ? cannotSave : begins) + path + ": " + error;
    }
    const plat::WriteResult r = plat::replaceFileAtomically(path, bytes);
    return r.ok ? std::string{} : saveFailureText(&services, kCannotSaveText, cannotSave, path, r);
}

// ---- Reading ----

namespace {

// Text to a 16-bit number without failing: a value that is not finite gives 0, and one out of
// range stops at the limit, so 40000 becomes 32767. The clamp must come before the cast, since
// converting an out-of-range double to an integer is undefined.
std::int16_t int16Of(const Services &services, std::string_view text) {
    const double v = NumValue(text, services);
    if (!std::isfinite(v))
        return 0;
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(v), -32768.0, 32767.0));
}

// Colours need the wider type: 16711680, the second level colour of a new diagram, would be cut to
// 32767 by int16Of.
std::int32_t int32Of(const Services &services, std::string_view text) {
    const double v = NumValue(text, services);
    if (!std::isfinite(v))
        return 0;
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}

// The fields of a value cut at the split sign, and how many of them a split sign closes.
struct Fields {
    // Holds one entry more than closedCount: the last is the text after the final sign, and is
    // empty when the value ends with a sign.
    std::vector<std::string> f;
    size_t closedCount = 0;                // number of fields closed by a split sign
    std::string restAfter(size_t k) const; // the text after the k-th sign
    std::string raw;
    std::string sign;
};

// With ";" the value "5;Ref;2;" gives "5", "Ref", "2" and "", with closedCount 3. The sign must
// not be empty: an empty one would be found at the same place again and the loop would not end.
Fields fieldsOf(const std::string &value, const std::string &sign) {
    Fields r;
    r.raw = value;
    r.sign = sign;
    size_t start = 0;
    while (true) {
        const size_t at = value.find(sign, start);
        if (at == std::string::npos) {
            r.f.push_back(value.substr(start));
            break;
        }
        r.f.push_back(value.substr(start, at - start));
        ++r.closedCount;
        start = at + sign.size();
    }
    return r;
}

// Gives a last field back with any split signs inside it: for "255;Low;3;a;b", restAfter(3) is
// "a;b" where f[3] is only "a". With fewer than k signs the result is empty.
std::string Fields::restAfter(size_t k) const {
    size_t pos = 0;
    for (size_t i = 0; i < k; ++i) {
        const size_t at = raw.find(sign, pos);
        if (at == std::string::npos)
            return {};
        pos = at + sign.size();
    }
    return raw.substr(pos);
}

} // namespace

// Everything is read into a local definition that replaces out only at the very end, so each early
// return leaves out untouched and carries its reason in res.error.
DefinitionReadResult readDefinition(std::string_view bytes, ReportDefinition &out, const Services &services) {
    DefinitionReadResult res;
    if (bytes.empty()) {
        res.error = "The report definition is empty";
        return res;
    }
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (first < 33 || first > 254) {
        res.error =
            "The first line of the report definition holds no split sign (a character of code 33 to 254)";
        return res;
    }
    const std::vector<std::string> raw = plat::splitLines(bytes);
    if (raw.size() > 10000) {
        res.error = "The report definition has more than 9999 lines";
        return res;
    }
    ReportDefinition d;
    // The sign is one byte in the file but may take several in UTF-8, as a section sign takes two.
    // It is converted like the lines it is searched in, and the cuts below skip S.size() bytes,
    // not one.
    d.splitSign = plat::cp1252ToUtf8(std::string(1, static_cast<char>(first)));
    const std::string &S = d.splitSign;
    std::map<std::string, std::string, std::less<>> keyed;
    std::set<std::string, std::less<>> held; // every key a line holds, with a value or without
    std::vector<std::string> variableLines, equationLines;
    for (size_t k = 1; k < raw.size(); ++k) {
        std::string line = plat::cp1252ToUtf8(raw[k]);
        // A line without the split sign has no key and is passed over, blank lines included.
        const size_t at = line.find(S);
        if (at == std::string::npos)
            continue;
        std::string key = line.substr(0, at);
        std::string value = line.substr(at + S.size());
        // Must come before the branches below, which move the key away. An empty value is recorded
        // here but not in keyed, so holdsAll can tell an empty item from a missing one; an empty
        // line also does not stop a later line of the same key from giving the value.
        held.insert(key);
        if (key == "TemplateVariable")
            variableLines.push_back(std::move(value));
        else if (key == "Equation")
            equationLines.push_back(std::move(value));
        else if (!value.empty())
            keyed.emplace(std::move(key), std::move(value)); // the first line of a key wins
    }
    // Gives "" both for a missing key and for an empty value; where the difference matters, held
    // decides.
    auto str = [&](const std::string &key) {
        const auto it = keyed.find(key);
        return it == keyed.end() ? std::string{} : it->second;
    };
    auto num = [&](const std::string &key) { return int16Of(services, str(key)); };
    // A count is a whole number from 0 to its limit, as the writer writes it; a missing one is 0.
    auto count = [&](const std::string &key, int limit, int &n) {
        const std::string written = str(key);
        std::string_view digits = written;
        while (!digits.empty() && digits.front() == ' ')
            digits.remove_prefix(1);
        while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\r'))
            digits.remove_suffix(1);
        n = 0;
        if (written.empty())
            return true;
        // At most nine digits, so stoi cannot overflow a 32-bit int. Signs, decimals and a value
        // of spaces alone are refused rather than taken as 0, because a wrong count would silently
        // drop items.
        const bool whole =
            !digits.empty() && digits.size() <= 9 &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (whole)
            n = std::stoi(std::string(digits));
        if (!whole || n > limit) {
            res.error = "The report definition's " + key + " is \"" + written +
                        "\", not a whole number from 0 to " + std::to_string(limit);
            n = 0;
            return false;
        }
        return true;
    };

    // A file cut short holds fewer items than a count before them declares: the writer writes every item's
    // lines, so a line missing there is a file that ended early, never an item to take as empty.
    auto holdsAll = [&](const std::string &countKey, int n, const std::string &itemKey) {
        // Stops at the first gap: with NrReffile 3 and lines for files 1 and 2 only, the message
        // says that it holds only 2.
        for (int i = 1; i <= n; ++i)
            if (held.find(ArrayName(itemKey, i)) == held.end()) {
                res.error = "The report definition is cut short: its " + countKey + " is " +
                            std::to_string(n) + ", but it holds only " + std::to_string(i - 1);
                return false;
            }
        return true;
    };

    d.multireport = num("Multireport");
    d.refFileOption = num("RefFileOption") == 1 ? 1 : 0;
    d.referenceFile = str("ReferenceFile");
    int nFiles = 0, nGraphs = 0, nTexts = 0;
    // The order of the two tests matters: count sets nFiles, which holdsAll then checks, and it is
    // not called when the count is refused.
    if (!count("NrReffile", kMaxListEntries, nFiles) || !holdsAll("NrReffile", nFiles, "RefFiles"))
        return res;
    for (int i = 1; i <= nFiles; ++i)
        d.refFiles.push_back(str(ArrayName("RefFiles", i)));
    d.saveArea = str("SaveArea");
    d.saveReport = num("SaveReport");
    d.reportName = str("ReportName");
    d.stdUrl = str("StdUrl");
    d.templateFile = str("TempletFileName");
    // A diagram's axis line is the last of its lines.
    if (!count("GraphNr", kMaxListEntries, nGraphs) || !holdsAll("GraphNr", nGraphs, "Yax"))
        return res;
    for (int gi = 1; gi <= nGraphs; ++gi) {
        ReportDiagram g;
        g.mallName = str(ArrayName("MallNameGraph", gi));
        g.refObjectVariable = str(ArrayName("RefObjectVariable", gi));
        g.file = str(ArrayName("NameGraph", gi));
        int levels = 0, bars = 0;
        // The limit also guards the arrays: the loops below index bar and level with these numbers
        // directly.
        if (!count(ArrayName("NrOfLevelsv", gi), kMaxBars, levels) ||
            !count(ArrayName("NrOfStapesv", gi), kMaxBars, bars))
            return res;
        g.levels = static_cast<std::int16_t>(levels);
        g.bars = static_cast<std::int16_t>(bars);
        for (int s = 1; s <= bars; ++s) {
            const std::string barValue = str(ArrayName("StapleRef", gi) + "1" + std::to_string(s));
            if (!barValue.empty()) {
                const Fields f = fieldsOf(barValue, S);
                BarRef &b = g.bar[static_cast<size_t>(s)];
                // A value counts only when a split sign closes it, so a number broken off at the
                // end of a line is not taken for a shorter one. Fields that are missing keep their
                // defaults.
                if (f.closedCount >= 1)
                    b.a = int16Of(services, f.f[0]);
                if (f.closedCount >= 2)
                    b.title = f.f[1];
                if (f.closedCount >= 3)
                    b.c = int16Of(services, f.f[2]);
            }
            for (int l = 1; l <= levels; ++l) {
                // A bar or level line that is missing or empty is no error; the entry keeps its
                // defaults.
                const std::string v = str(ArrayName("LevelsRef", gi) + std::to_string(l) + std::to_string(s));
                if (v.empty())
                    continue;
                const Fields f = fieldsOf(v, S);
                LevelRef &r = g.level[static_cast<size_t>(l)][static_cast<size_t>(s)];
                if (f.closedCount >= 1)
                    r.colour = int32Of(services, f.f[0]);
                if (f.closedCount >= 2)
                    r.name = f.f[1];
                if (f.closedCount >= 3) {
                    r.k = int16Of(services, f.f[2]);
                    r.text = f.restAfter(3);
                }
            }
        }
        const std::string y = str(ArrayName("Yax", gi));
        if (!y.empty()) {
            const Fields f = fieldsOf(y, S);
            // Value k of the line, from 0, goes to slot k + 1, as slot 0 is not in the file. The
            // fifth value is all the text after the fourth sign; a shorter line leaves the
            // remaining slots at their defaults.
            for (size_t k = 0; k < 5 && k < f.f.size(); ++k)
                g.yax[k + 1] = int16Of(services, k == 4 ? f.restAfter(4) : f.f[k]);
        }
        d.diagrams.push_back(std::move(g));
    }
    // The key is already cut off, so field 0 is the name. A line with no further split sign is
    // skipped; one with fewer fields still makes a variable, with the rest at their defaults.
    for (const std::string &v : variableLines) {
        const Fields f = fieldsOf(v, S);
        if (f.closedCount < 1)
            continue;
        ReportVariable r;
        r.name = f.f[0];
        if (f.closedCount >= 2)
            r.nr = int16Of(services, f.f[1]);
        if (f.closedCount >= 3)
            r.typeName = f.f[2];
        if (f.closedCount >= 4) {
            r.code = f.f[3];
            r.extra = f.restAfter(4);
        }
        d.variables.push_back(std::move(r));
    }
    // With no declared count there is nothing to compare the number of lines with, so only the
    // upper limit is checked, after the lines are collected.
    if (d.variables.size() > static_cast<size_t>(kMaxListEntries)) {
        res.error = "The report definition has more than 999 variables";
        return res;
    }
    // A free text's name line is the later of its two.
    if (!count("FreeTextNr", kMaxListEntries, nTexts) || !holdsAll("FreeTextNr", nTexts, "FreeTextN_l"))
        return res;
    for (int t = 1; t <= nTexts; ++t)
        d.freeTexts.push_back({str(ArrayName("FreeText_l", t)), str(ArrayName("FreeTextN_l", t))});
    // Cut at the first sign only, so the expression may hold the split sign itself. A line without
    // one has no expression and is skipped.
    for (const std::string &v : equationLines) {
        const size_t at = v.find(S);
        if (at == std::string::npos)
            continue;
        d.equations.push_back({v.substr(0, at), v.substr(at + S.size()), {}});
    }
    if (d.equations.size() > static_cast<size_t>(kMaxListEntries)) {
        res.error = "The report definition has more than 999 equations";
        return res;
    }
    // The only place where out changes. S refers into d, so it must not be used after this move.
    out = std::move(d);
    res.ok = true;
    return res;
}

// A file that cannot be read becomes a failed result instead of an exception, with d unchanged.
// The path is added here to readDefinition's errors, as that function sees only the bytes.
DefinitionReadResult readDefinitionFile(const std::string &path, ReportDefinition &d,
                                        const Services &services) {
    std::string bytes;
    try {
        bytes = plat::readFileBytes(path, plat::kDefinitionFileLimit);
    } catch (const plat::ReadError &e) {
        return {false, std::string("The report definition cannot be read. ") + e.what()};
    }
    DefinitionReadResult r = readDefinition(bytes, d, services);
    if (!r.ok)
        r.error += " (" + path + ")";
    return r;
}

} // namespace qel::reports
