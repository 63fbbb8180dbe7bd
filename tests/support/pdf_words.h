#pragma once
// A printed PDF read back: its pages, its words with their places in layout centimetres, and its fonts, so
// tests can check what a printout says and where, without a printer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qeltest {

// Where the layout page's origin lies on the paper, in cm from the sheet's top-left corner: the printer's
// left and top margins. The printer page is A4, 595 × 842 points, with the 19.7 × 28.35 cm layout page
// (558.4 × 803.6 points) centred on it, its margins rounded to whole points: 18 and 19 points, 18 / 72 *
// 2.54 = 0.635 and 19 / 72 * 2.54 = 0.6703 cm. {0, 0} gives centimetres on the paper.
// The print engine stretches the layout page onto the printable area (559 × 804 points): give its factors
// (printer cm per layout cm) as scaleX and scaleY to read the engine's own layout centimetres back; 1 reads
// the printable area's centimetres, which differ from them by at most 0.02 cm.
struct PdfOrigin {
    double left = 18 / 72.0 * 2.54;
    double top = 19 / 72.0 * 2.54;
    double scaleX = 1;
    double scaleY = 1;
};

struct PdfWord {
    std::string text; // UTF-8
    int page = 0;     // 1 for the first page
    // The word's box in cm from the origin, y growing downwards: left is where the text starts, top the
    // top of the font's line box (a text placed by its top-left corner at (x, y) has left x and top y).
    double left = 0, top = 0, right = 0, bottom = 0;
    std::string font; // the font the word is set in, without a subset's "ABCDEF+" prefix
    double size = 0;  // points
};

struct PdfFont {
    std::string name; // without a subset's "ABCDEF+" prefix
    bool embedded = false;
};

struct PdfReadBack {
    bool opened = false;
    int pages = 0;
    double pageWidthCm = 0, pageHeightCm = 0; // of the first page
    std::vector<PdfWord> words;               // page by page, in reading order
    std::vector<PdfFont> fonts;

    // The first word with this text (on that page when page > 0); nullptr when none.
    const PdfWord *find(const std::string &text, int page = 0) const;
    // The words of a page, in reading order.
    std::vector<std::string> texts(int page) const;
    // Whether a font whose name starts with prefix ("LiberationSans") is embedded.
    bool embeds(const std::string &prefix) const;
};

PdfReadBack readPdf(const std::filesystem::path &pdf, PdfOrigin origin = {});

// The page numbers a page of a printout carries: its foot line's "sida N (M)" and the number after the
// header box captioned pageLabel ("Page", "Sida"); 0 where the page has none, box -1 where the page's
// header has no such box.
struct PrintedPageNumber {
    int foot = 0, footTotal = 0;
    int box = 0;
};
PrintedPageNumber printedPageNumber(const PdfReadBack &pdf, int page, const std::string &pageLabel);
// Every page p of the printout's n carries "sida p (n)" at its foot and p in its Page box (where its
// header has one), as the paper counts them; the failure names the first page that does not.
::testing::AssertionResult numberedAsThePaper(const PdfReadBack &pdf, const std::string &pageLabel);

// A page of a printed PDF drawn at a resolution, as grey levels (0 black, 255 white), so a test can see
// what covers what on the sheet.
struct PdfPageImage {
    int width = 0, height = 0; // pixels; 0 when the page could not be drawn
    double dpi = 0;
    PdfOrigin origin;
    std::vector<unsigned char> grey; // row by row

    // The darkest grey in a box given as a PdfWord's (cm from the origin); 255 for a box off the page.
    int darkest(double left, double top, double right, double bottom) const;
    // The lightest grey in such a box; 0 for a box off the page.
    int lightest(double left, double top, double right, double bottom) const;
};

// Page 1 is the first.
PdfPageImage renderPdfPage(const std::filesystem::path &pdf, int page, double dpi, PdfOrigin origin = {});

} // namespace qeltest
