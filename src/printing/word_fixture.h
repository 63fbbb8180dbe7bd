#pragma once
// The report writer: fills a word-processor template with the report's values and charts and hands the
// filled document to the desktop's word processor. The template is only read; the filled document is a new
// file.
#include "common/prompt.h"
#include "printing/report_document.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qel {

// What the report generator hands over for the markers. Variable i (from 1) is at index i - 1; a value row
// holds one text per file, file 0 being the current project and files 1 .. NrOfFiles the reference files.
struct ReportReplacements {
    int NrOfFiles = 0;
    std::vector<std::string> TextAsInDoc;                     // marker of each variable
    std::vector<std::vector<std::string>> TextAsVariabledata; // per variable, per file
    std::vector<std::string> EquationMarkers;                 // field 1 of each equation
    std::vector<std::vector<std::string>> EquationData;       // per equation, per file
};

// The identity a chart placeholder answers to: its name, changed by the lines of its description. A line
// that defines nothing is shown to the user, who may correct the template.
std::string placeholderIdentity(const ReportShape &shape, Prompt &prompt);

// A file name in folder for the document filled from templateFile that no file has yet, so a document
// still open from an earlier run is never written over.
std::filesystem::path newReportFile(const std::filesystem::path &folder,
                                    const std::filesystem::path &templateFile);

class WordFixture {
public:
    using Opener = std::function<void(const std::string &path)>;

    // opener shows a written document with the desktop's default application.
    WordFixture(ReportDocumentSource &source, Prompt &prompt, Opener opener);

    std::int16_t NrOfGraph() const { return NrOfGraph_; }
    void setNrOfGraph(std::int16_t n) { NrOfGraph_ = n; }
    std::string GetGraphName(int Index) const;

    // Opens the template Name for filling, dropping any document opened before. A missing or damaged
    // template is told to the user; the filling steps then do nothing and nothing is written. True always,
    // as the generator does not test it.
    bool Assign(const std::string &Name);
    bool hasDocument() const { return doc_ != nullptr; }

    // The markers of every section's first-page header, first-page footer and body. False when a part
    // could not be filled (it stops at the first fault and the next part is filled) or nothing is open.
    bool Replacw(const ReportReplacements &r);
    bool ReplacedAllPara(int section, ReportStory story, const ReportReplacements &r);
    // One paragraph; gives its text after the replacements. A file index beyond the values given throws.
    std::string ReplacedText(const std::string &TextAsInDocs, int section, ReportStory story, int paragraph,
                             const ReportReplacements &r);

    // Puts the chart picture (PNG) in after every placeholder whose identity is MallName.
    bool ReplaceDiagram(const std::string &MallName, const std::string &png);
    // How many placeholders the last ReplaceDiagram filled: 0 when the template has none of that identity
    // (or only in-line shapes, which are not placeholders).
    int LastPlaced() const { return LastPlaced_; }

    // Writes the filled document to target and opens it; a failed write is told to the user and nothing
    // is opened.
    bool Show(const std::string &target);

private:
    ReportDocumentSource &source_;
    Prompt &prompt_;
    Opener opener_;
    std::unique_ptr<ReportDocument> doc_;
    std::int16_t NrOfGraph_ = 1;
    int LastPlaced_ = 0;
    std::array<std::string, 1000> GraphTypeName{};
};

} // namespace qel
