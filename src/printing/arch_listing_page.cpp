/*
 * Splits the listing into pages and prints each as a frame followed by one small form per line.
 * The page count and the print loop both rely on ArchLinesPerPage, so the counter in the frame
 * agrees with the pages printed.
 */
#include "printing/arch_listing_page.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

constexpr double kFirstLineTop = 4.5; // cm
constexpr double kListLeft = 1.6;     // cm

} // namespace

PageForm ArchListElement(const std::string &line) {
    PageForm f;
    f.width = 10095;
    f.height = 735;
    f.backColor = kWhite;
    f.addLabel("MyText", -1, 120, 0, 10095, 255, line);
    return f;
}

double ArchLinePitch() {
    return TwipsToCm(255);
}

int ArchLinesPerPage() {
    const double box = PageFormHeightCm(ArchListElement());
    // The last line's full box height is taken off first, then the 1 adds that line back. A box is
    // 735 twips high but lines are 255 apart, so dividing by the pitch alone would let the last
    // box pass the bottom.
    return static_cast<int>(std::floor((kPageBodyBottom - kFirstLineTop - box) / ArchLinePitch())) + 1;
}

int ArchPageCount(int lines) {
    if (lines <= 0)
        return 0;
    const int r = ArchLinesPerPage();
    return (lines + r - 1) / r;
}

std::string ArchPageText(int page, int pages) {
    if (pages > 1)
        return "Sida " + std::to_string(page) + " av totalt " + std::to_string(pages);
    return "En sida";
}

bool PrintArch(PrintJob &job, const PageFrameInputs &frame, const std::vector<std::string> &lines) {
    const int n = static_cast<int>(lines.size());
    const int pages = ArchPageCount(n);
    const int r = ArchLinesPerPage();
    bool ok = true;
    for (int b = 1; b <= pages; ++b) {
        PrintPageFrame(job, frame, "Grafisk indata", 1, ArchPageText(b, pages));
        // The box of a line is wider than the layout page allows at 1.6 cm: narrowed to end inside it.
        const PageForm sample = ArchListElement();
        const double width = PageFormFitWidth(sample, kListLeft);
        // The line distance shrinks in the same proportion as the box.
        const double scale = width > 0 ? width / PageFormWidthCm(sample) : 1;
        double y = kFirstLineTop;
        for (int i = (b - 1) * r; i < std::min(b * r, n); ++i) {
            PlacePageForm(job, ArchListElement(lines[static_cast<std::size_t>(i)]), kListLeft, y, width);
            y += ArchLinePitch() * scale;
        }
        // The call stands first so that later pages are still ended after one has failed.
        ok = EndPrintDocument(job) && ok;
    }
    return ok;
}

} // namespace qel
