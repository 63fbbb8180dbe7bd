/*
 * Fills an opened template and writes the result as a new document. Assign must come first, since
 * the filling steps and Show work on the document it opened and return false without one. Replacw
 * walks sections and parts down to single paragraphs, where ReplacedText swaps markers for values;
 * ReplaceDiagram looks for chart placeholders through placeholderIdentity. The changes gather in
 * doc_ until Show writes them out. Faults in opening, picture placing and writing reach the user
 * through the prompt, while a part that could not be filled shows only in the return value.
 */
#include "printing/word_fixture.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace qel {

namespace {

// Only A to Z change; the bytes of other UTF-8 letters pass through, so Å and å stay different.
std::string lowerAscii(std::string s) {
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The description's lines: a carriage return ends a line and the line feed after it is passed over; a
// lone line feed ends one too, as a template written elsewhere may have it.
std::vector<std::string> descriptionLines(const std::string &text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n')
                ++k;
        } else {
            line += c;
        }
    }
    // Text left after the last line end counts as a line only when there is some, so a closing
    // line end adds no empty line.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

std::string placeholderIdentity(const ReportShape &shape, Prompt &prompt) {
    std::string identity = shape.name;
    for (const std::string &raw : descriptionLines(shape.alternativeText)) {
        const std::string line = lowerAscii(raw);
        if (line.empty())
            continue; // an empty line defines nothing and ends nothing
        // The idname: test comes first, so it wins on a line that also has a font setting; 7 is
        // its length. "IDName:Chart1" gives chart1, and a later defining line replaces an earlier
        // one.
        if (const size_t at = line.find("idname:"); at != std::string::npos)
            identity = line.substr(at + 7);
        else if (line.find("fontsize:") != std::string::npos || line.find("fontname:") != std::string::npos)
            continue;
        else if (const size_t colon = line.find(':'); colon != std::string::npos)
            identity = line.substr(colon + 1);
        else
            prompt.messageBox("Error in def of diagram " + identity + " Correct this =>" + line);
    }
    return identity;
}

std::filesystem::path newReportFile(const std::filesystem::path &folder,
                                    const std::filesystem::path &templateFile) {
    std::string stem = templateFile.stem().string();
    if (stem.empty())
        stem = "Report";
    std::error_code ec;
    std::filesystem::path candidate = folder / (stem + ".docx");
    // With Mall.docx taken the next tries are Mall (2).docx and Mall (3).docx. The template's own
    // path is passed over too. With ec, exists gives false on an error instead of throwing.
    for (int n = 2; std::filesystem::exists(candidate, ec) || candidate == templateFile; ++n)
        candidate = folder / (stem + " (" + std::to_string(n) + ").docx");
    return candidate;
}

WordFixture::WordFixture(ReportDocumentSource &source, Prompt &prompt, Opener opener)
    : source_(source), prompt_(prompt), opener_(std::move(opener)) {
    GraphTypeName[1] = "ZidodeRiruzad_2";
}

std::string WordFixture::GetGraphName(int Index) const {
    if (Index < 0 || Index >= static_cast<int>(GraphTypeName.size()))
        return {};
    return GraphTypeName[static_cast<size_t>(Index)];
}

bool WordFixture::Assign(const std::string &Name) {
    // Dropped before the open, so a failed open leaves no document and the earlier one cannot be
    // filled by mistake.
    doc_.reset();
    std::string error;
    doc_ = source_.open(Name, error);
    if (!doc_)
        prompt_.messageBox(error, MsgButtons::OK, MsgIcon::Exclamation);
    return true;
}

bool WordFixture::Replacw(const ReportReplacements &r) {
    if (!doc_)
        return false;
    bool all = true;
    const int sections = doc_->sectionCount();
    for (int s = 0; s < sections; ++s)
        for (ReportStory story :
             {ReportStory::FirstPageHeader, ReportStory::FirstPageFooter, ReportStory::Body})
            if (!ReplacedAllPara(s, story, r))
                all = false;
    return all;
}

bool WordFixture::ReplacedAllPara(int section, ReportStory story, const ReportReplacements &r) {
    if (!doc_)
        return false;
    try {
        const int paragraphs = doc_->paragraphCount(section, story);
        for (int p = 0; p < paragraphs; ++p)
            ReplacedText(doc_->paragraphText(section, story, p), section, story, p, r);
    } catch (const std::exception &) {
        // A value asked for beyond what the generator gave: the rest of this part stays as it is.
        return false;
    }
    return true;
}

std::string WordFixture::ReplacedText(const std::string &TextAsInDocs, int section, ReportStory story,
                                      int paragraph, const ReportReplacements &r) {
    if (TextAsInDocs.empty() || !doc_)
        return TextAsInDocs;
    const std::string &T = TextAsInDocs;
    // Every marker with its file index, longest first, replaced in one pass: a value that holds a marker
    // (its own or another's) is put in as it is, and QEL_x1 never takes the place of QEL_x10.
    std::vector<std::pair<std::string, std::string>> pairs;
    auto collect = [&](const std::vector<std::string> &markers,
                       const std::vector<std::vector<std::string>> &values) {
        for (size_t i = 0; i < markers.size(); ++i) {
            const std::string &M = markers[i];
            // An indexed marker begins with the plain one, so a text without M cannot hold M[j]
            // either.
            if (M.empty() || T.find(M) == std::string::npos)
                continue;
            for (int j = 0; j <= r.NrOfFiles && r.NrOfFiles > 0; ++j) {
                const std::string fileMarker = M + "[" + std::to_string(j) + "]";
                if (T.find(fileMarker) != std::string::npos)
                    pairs.emplace_back(fileMarker, values.at(i).at(static_cast<size_t>(j)));
            }
            // With NrOfFiles 2, QEL_x1 gives pairs for those of QEL_x1[0] to QEL_x1[2] that the
            // text holds, then the bare marker with file 0's value. at() throws before replaceEach
            // has run, so this paragraph stays as it was.
            pairs.emplace_back(M, values.at(i).at(0));
        }
    };
    collect(r.TextAsInDoc, r.TextAsVariabledata);
    collect(r.EquationMarkers, r.EquationData);
    if (pairs.empty())
        return T;
    // QEL_x1[2] with 9 characters goes before QEL_x10 with 7 and QEL_x1 with 6; equal lengths keep
    // variables ahead of equations.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    return doc_->replaceEach(section, story, paragraph, pairs);
}

bool WordFixture::ReplaceDiagram(const std::string &MallName, const std::string &png) {
    if (!doc_)
        return false;
    LastPlaced_ = 0;
    const std::string wanted = lowerAscii(MallName);
    const int shapes = doc_->shapeCount();
    for (int c = 0; c < shapes; ++c) {
        if (placeholderIdentity(doc_->shape(c), prompt_) != wanted)
            continue;
        std::string error;
        if (!doc_->insertPictureAfter(c, png, error)) {
            prompt_.messageBox(error, MsgButtons::OK, MsgIcon::Exclamation);
            return false;
        }
        ++LastPlaced_;
    }
    // True also when no placeholder matched; LastPlaced tells that case apart.
    return true;
}

bool WordFixture::Show(const std::string &target) {
    if (!doc_)
        return false;
    if (const std::string error = doc_->writeTo(target); !error.empty()) {
        prompt_.messageBox(error, MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    // An empty std::function would throw when called, so without an opener the document is only
    // written.
    if (opener_)
        opener_(target);
    return true;
}

} // namespace qel
