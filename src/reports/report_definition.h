#pragma once
// A report definition: the report variables (catalogue entries with their presentation and the reference
// name a template writes), the equations over them, the reference project and the compare files, the
// free texts, the report diagrams and where the report goes. Every list holds at most 999 entries.
#include "common/services.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qel::reports {

inline constexpr int kMaxListEntries = 999;
inline constexpr int kMaxBars = 5; // bars and levels per diagram
// The field separator from program start: "¤" (UTF-8).
inline constexpr std::string_view kDefaultSplitSign = "\xC2\xA4";

struct ReportVariable {
    std::string name;     // the reference name: the template's marker and the name expressions use
    std::int16_t nr = 0;  // catalogue index
    std::string typeName; // the catalogue list line when the variable was chosen
    std::string code;     // the six-character code string
    std::string extra;    // kept as the file holds it
    bool operator==(const ReportVariable &) const = default;
};

struct ReportEquation {
    std::string name;
    std::string expression;
    std::string unit; // written after the value; not kept in the file
    bool operator==(const ReportEquation &) const = default;
};

struct FreeText {
    std::string text;
    std::string name;
    bool operator==(const FreeText &) const = default;
};

struct BarRef {
    std::int16_t a = 0;
    std::string title;
    std::int16_t c = 0;
    bool operator==(const BarRef &) const = default;
};

struct LevelRef {
    std::int32_t colour = 0;
    std::string name; // reference name of the variable the level shows
    std::int16_t k = 0;
    std::string text;
    bool operator==(const LevelRef &) const = default;
};

struct ReportDiagram {
    std::string mallName; // the placeholder's identifier in the template
    std::string file;     // the report-diagram file, in the reports folder
    std::string refObjectVariable;
    std::int16_t levels = 0;                                              // 1 to 5
    std::int16_t bars = 0;                                                // 1 to 5
    std::array<BarRef, kMaxBars + 1> bar{};                               // bar 1..5
    std::array<std::array<LevelRef, kMaxBars + 1>, kMaxBars + 1> level{}; // (level, bar)
    std::array<std::int16_t, kMaxBars + 1> yax{};                         // 1..5
    bool operator==(const ReportDiagram &) const = default;
};

struct ReportDefinition {
    std::string splitSign{kDefaultSplitSign};
    std::int16_t multireport = 0;
    std::int16_t refFileOption = 1; // 1: the current project is the reference object
    std::string referenceFile;      // empty: the current project is the reference object
    std::vector<std::string> refFiles;
    std::string saveArea;
    std::int16_t saveReport = 0;
    std::string reportName;
    std::string stdUrl;
    std::string templateFile;
    std::vector<ReportDiagram> diagrams;
    std::vector<ReportVariable> variables;
    std::vector<FreeText> freeTexts;
    std::vector<ReportEquation> equations;
    bool operator==(const ReportDefinition &) const = default;
};

// "name(number)": the key of a repeated item.
std::string ArrayName(std::string_view name, int number);

// The defaults of a new diagram (2 levels, 2 bars "Reference" and "New version", level colours 255 and
// 16711680 on bar 1, axis 100, 0, 2, 1, 1).
ReportDiagram newDiagram();

// Deleting an entry moves the later ones up by one; an index outside the list changes nothing.
void deleteCompareFile(ReportDefinition &d, int i);
void deleteDiagram(ReportDefinition &d, int g);
// False, changing nothing, when the list already holds 999 entries.
bool addCompareFile(ReportDefinition &d, std::string path);
// The compare file of box index (0 based): the entry there is replaced; a box past the list's end adds the
// file at the end. False, changing nothing, when that would make a 1000th entry or index is negative.
bool setCompareFile(ReportDefinition &d, int index, std::string path);

// Whether a template name may be used by the item with own code (1000 + variable, 2000 + diagram,
// 3000 + equation): 0 free, 1 another variable, diagram or equation has it, 2 it holds the split sign,
// 3 a level of a bar refers to it. message is set for 2.
int CheckMallName(const ReportDefinition &d, std::string_view name, long ownCode,
                  std::string *message = nullptr);

// Whether a typed reference name (or diagram template name) equals, exactly, the reference name of a
// report variable or the template name of a diagram; equations are checked when the name is accepted.
bool referenceNameClashes(const ReportDefinition &d, std::string_view name);

// The list line of each variable and each equation, as the variable list shows them.
class DataContainer;
std::vector<std::string> variableListLines(const ReportDefinition &d, const DataContainer &dc);

// The description line of the report panel.
std::string describeReport(const std::string &templateFile, const std::string &saveFolder,
                           const std::string &reportName, bool saveTicked);

// The file name a finished report is saved under: the report name with the document's extension (".doc"
// becomes ".docx", any other gets ".docx" added). Empty when the name is not a plain file name: empty, ".",
// "..", spaces only, not UTF-8, holding a folder separator, a control or format character (a line break, a
// tab, a right-to-left override) or a line separator, or longer with its extension than a file name can be
// (255 bytes).
std::string reportDocumentFileName(const std::string &reportName);

// ---- The definition file ----

// The file's lines (UTF-8, without ends), line 1 the split sign. Empty with a reason when a field cannot be
// written: a line break in a field, or the split sign inside a field that is followed by another.
std::vector<std::string> definitionLines(const ReportDefinition &d, std::string &error);
// Writes the file atomically (Windows-1252, CRLF). Empty on success, else why, naming the file, in the
// language of services.
std::string writeDefinitionFile(const std::string &path, const ReportDefinition &d, const Services &services);

struct DefinitionReadResult {
    bool ok = false;
    std::string error; // for the user
};
// Reads the file's bytes into a fresh definition and, only when it is whole, moves it into d; otherwise
// d is untouched. Refused: an empty file or a first line whose character is outside codes 33 to 254,
// more than 9999 lines after the first, a count above 999, levels or bars above 5.
// services: what reading a number beyond any number asks.
DefinitionReadResult readDefinition(std::string_view bytes, ReportDefinition &d, const Services &services);
DefinitionReadResult readDefinitionFile(const std::string &path, ReportDefinition &d,
                                        const Services &services);

} // namespace qel::reports
