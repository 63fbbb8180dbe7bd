#pragma once
// The word-processor document a report is filled into, as the report writer sees it: sections with their
// first-page header, first-page footer and body, each a list of paragraphs whose text may be searched and
// replaced, the drawing shapes that stand for the report's charts, and pictures put in at a shape.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qel {

// The parts of a section that the markers are replaced in, in the order they are filled.
enum class ReportStory { FirstPageHeader, FirstPageFooter, Body };

struct ReportShape {
    std::string name;            // the shape's own name
    std::string alternativeText; // its description; lines end with a carriage return, a line feed or both
};

class ReportDocument {
public:
    virtual ~ReportDocument() = default;

    virtual int sectionCount() const = 0;
    // 0 for a story the section does not have of its own (a header carried over from the section before
    // is filled with that section).
    virtual int paragraphCount(int section, ReportStory story) const = 0;
    // The paragraph's text as it reads, with the runs it is split into joined.
    virtual std::string paragraphText(int section, ReportStory story, int paragraph) const = 0;
    // One pass over the paragraph's text, left to right: at each place the first pair whose find text
    // stands there (callers list the longer ones first) is replaced by its with, and the scan goes on after
    // it, so the text put in is never searched again. Values go in as text, never as markup. Gives the
    // paragraph's text afterwards.
    virtual std::string replaceEach(int section, ReportStory story, int paragraph,
                                    const std::vector<std::pair<std::string, std::string>> &pairs) = 0;
    std::string replaceAll(int section, ReportStory story, int paragraph, const std::string &find,
                           const std::string &with) {
        return replaceEach(section, story, paragraph, {{find, with}});
    }

    // The drawing shapes of the body, in document order.
    virtual int shapeCount() const = 0;
    virtual ReportShape shape(int index) const = 0;
    // Puts the PNG picture in line with the text just after the shape, which stays. False with a reason
    // when the bytes are no PNG picture.
    virtual bool insertPictureAfter(int shapeIndex, const std::string &png, std::string &error) = 0;

    // Writes the filled document to a new file (never over the template it was opened from). Empty on
    // success, else what failed, for the user.
    virtual std::string writeTo(const std::string &target) = 0;
};

// Opens a template for filling; the template file itself is only read.
class ReportDocumentSource {
public:
    virtual ~ReportDocumentSource() = default;
    // Nothing, with a message for the user in error, when the template is missing or damaged.
    virtual std::unique_ptr<ReportDocument> open(const std::string &templateFile, std::string &error) = 0;
};

} // namespace qel
