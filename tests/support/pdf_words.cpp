/*
 * Reads a printed PDF back through poppler, either as words and fonts or as a grey image. readPdf
 * turns each text box from points into centimetres from the given origin, and the lookups and page
 * number checks work on the words it collected. renderPdfPage draws one page, and foldBox maps
 * centimetres back to pixels with the same origin and scale, so a word's box can be used directly
 * to query the image. A document that cannot be opened, or is locked, gives an empty result rather
 * than an exception.
 */
#include "support/pdf_words.h"

#include <poppler-document.h>
#include <poppler-font.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qeltest {

namespace {

// A point is 1/72 inch: an A4 width of 595 points becomes 595 * 2.54 / 72 = 20.99 cm.
constexpr double kCmPerPoint = 2.54 / 72;

// "ABCDEF+Arial" gives "Arial", while "Abcdef+Arial" stays whole because its tag is not all
// capitals. The size test asks for at least one character after the plus.
std::string withoutSubsetPrefix(const std::string &name) {
    // A subset font is named "ABCDEF+Name": six capital letters and a plus.
    if (name.size() > 7 && name[6] == '+') {
        bool tag = true;
        for (int i = 0; i < 6; ++i)
            tag = tag && name[static_cast<size_t>(i)] >= 'A' && name[static_cast<size_t>(i)] <= 'Z';
        if (tag)
            return name.substr(7);
    }
    return name;
}

std::string utf8(const poppler::ustring &text) {
    // The byte array has no terminating zero, so the string is built from its two ends.
    const poppler::byte_array bytes = text.to_utf8();
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

// The pointer leads into words, so it holds only as long as this object lives and words is not
// changed.
const PdfWord *PdfReadBack::find(const std::string &text, int page) const {
    for (const PdfWord &w : words)
        if (w.text == text && (page <= 0 || w.page == page))
            return &w;
    return nullptr;
}

std::vector<std::string> PdfReadBack::texts(int page) const {
    std::vector<std::string> out;
    for (const PdfWord &w : words)
        if (w.page == page)
            out.push_back(w.text);
    return out;
}

bool PdfReadBack::embeds(const std::string &prefix) const {
    // rfind from position 0 can match only at the start, so a prefix found further inside a name
    // does not count.
    for (const PdfFont &f : fonts)
        if (f.embedded && f.name.rfind(prefix, 0) == 0)
            return true;
    return false;
}

PrintedPageNumber printedPageNumber(const PdfReadBack &pdf, int page, const std::string &pageLabel) {
    PrintedPageNumber n;
    // Gives 0 for a text with any character other than a digit, and for an empty one, so 0 means
    // "no number" to the code below.
    const auto number = [](const std::string &t) {
        int v = 0;
        for (char c : t) {
            if (c < '0' || c > '9')
                return 0;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    const std::vector<std::string> words = pdf.texts(page);
    // The foot line is three words in a row, such as "sida", "3", "(12)", which give foot 3 and
    // footTotal 12. If several such runs exist, the last one counts. Writing i + 2 on the left
    // keeps the unsigned size from wrapping on a page with fewer than two words.
    for (std::size_t i = 0; i + 2 < words.size(); ++i)
        if (words[i] == "sida" && words[i + 2].size() > 2 && words[i + 2].front() == '(' &&
            words[i + 2].back() == ')') {
            n.foot = number(words[i + 1]);
            n.footTotal = number(words[i + 2].substr(1, words[i + 2].size() - 2));
        }
    // The box's value stands on its caption's line, to the right of it, within the box.
    const PdfWord *label = pdf.find(pageLabel, page);
    // -1 says the caption is missing, 0 that it stands there without a number. The caption is
    // compared with single words, so pageLabel must be one word.
    n.box = label ? 0 : -1;
    if (label)
        for (const PdfWord &w : pdf.words)
            if (w.page == page && std::abs(w.top - label->top) < 0.3 && w.left > label->right &&
                w.left < label->left + 6 && number(w.text) > 0)
                n.box = number(w.text);
    return n;
}

::testing::AssertionResult numberedAsThePaper(const PdfReadBack &pdf, const std::string &pageLabel) {
    if (!pdf.opened || pdf.pages < 1)
        return ::testing::AssertionFailure() << "no printed page";
    for (int p = 1; p <= pdf.pages; ++p) {
        const PrintedPageNumber n = printedPageNumber(pdf, p, pageLabel);
        // A missing box (-1) passes, but a box without a number (0) fails, as p starts at 1.
        if (n.foot != p || n.footTotal != pdf.pages || (n.box != -1 && n.box != p))
            return ::testing::AssertionFailure()
                   << "page " << p << " of " << pdf.pages << " carries \"sida " << n.foot << " ("
                   << n.footTotal << ")\" and " << n.box << " in its " << pageLabel << " box";
    }
    return ::testing::AssertionSuccess();
}

PdfReadBack readPdf(const std::filesystem::path &pdf, PdfOrigin origin) {
    PdfReadBack back;
    // poppler hands over a raw pointer that the caller owns, null when the file could not be
    // loaded.
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(pdf.string()));
    if (!doc || doc->is_locked())
        return back;
    back.opened = true;
    back.pages = doc->pages();
    for (const poppler::font_info &f : doc->fonts())
        back.fonts.push_back({withoutSubsetPrefix(f.name()), f.is_embedded()});
    for (int p = 0; p < back.pages; ++p) {
        // poppler counts pages from 0, PdfWord from 1. A page that cannot be created adds no words
        // but still counts in pages.
        std::unique_ptr<poppler::page> page(doc->create_page(p));
        if (!page)
            continue;
        if (p == 0) {
            const poppler::rectf box = page->page_rect(poppler::media_box);
            back.pageWidthCm = box.width() * kCmPerPoint;
            back.pageHeightCm = box.height() * kCmPerPoint;
        }
        // The boxes are in points from the page's top-left corner.
        for (const poppler::text_box &t : page->text_list(poppler::page::text_list_include_font)) {
            const poppler::rectf r = t.bbox();
            PdfWord w;
            w.text = utf8(t.text());
            w.page = p + 1;
            // With the default origin a word starting at 90 points has left 3.175 - 0.635 = 2.54
            // cm. The scale is divided out after the margin is taken off, as the margin is in
            // paper centimetres.
            w.left = (r.left() * kCmPerPoint - origin.left) / origin.scaleX;
            w.top = (r.top() * kCmPerPoint - origin.top) / origin.scaleY;
            w.right = (r.right() * kCmPerPoint - origin.left) / origin.scaleX;
            w.bottom = (r.bottom() * kCmPerPoint - origin.top) / origin.scaleY;
            if (t.has_font_info()) {
                w.font = withoutSubsetPrefix(t.get_font_name());
                w.size = t.get_font_size();
            }
            back.words.push_back(std::move(w));
        }
    }
    return back;
}

namespace {

// The greys of a box given in cm from the image's origin, folded with pick from start.
template <class Pick>
int foldBox(const PdfPageImage &image, double left, double top, double right, double bottom, int start,
            Pick pick) {
    const PdfOrigin &origin = image.origin;
    const double pixelsPerCm = image.dpi / 2.54;
    // The reverse of readPdf's conversion: 2.54 cm with offset 0.635 and scale 1 at 72 dpi is
    // pixel 90.
    const auto px = [&](double cm, double offset, double scale) {
        return (cm * scale + offset) * pixelsPerCm;
    };
    // Rounding outwards takes in pixels the box only partly covers. The limits are cut to the
    // image, so a box off the page leaves the loops empty and start comes back; x2 and y2 are
    // exclusive.
    const int x1 = std::max(0, static_cast<int>(std::floor(px(left, origin.left, origin.scaleX))));
    const int x2 = std::min(image.width, static_cast<int>(std::ceil(px(right, origin.left, origin.scaleX))));
    const int y1 = std::max(0, static_cast<int>(std::floor(px(top, origin.top, origin.scaleY))));
    const int y2 = std::min(image.height, static_cast<int>(std::ceil(px(bottom, origin.top, origin.scaleY))));
    int folded = start;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            folded = pick(folded, image.grey[static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                                             static_cast<size_t>(x)]);
    return folded;
}

} // namespace

int PdfPageImage::darkest(double left, double top, double right, double bottom) const {
    // 255 is the neutral start for a minimum, as 0 is for the maximum in lightest.
    return foldBox(*this, left, top, right, bottom, 255, [](int a, int b) { return std::min(a, b); });
}

int PdfPageImage::lightest(double left, double top, double right, double bottom) const {
    return foldBox(*this, left, top, right, bottom, 0, [](int a, int b) { return std::max(a, b); });
}

PdfPageImage renderPdfPage(const std::filesystem::path &pdf, int page, double dpi, PdfOrigin origin) {
    PdfPageImage out;
    // Set before the checks, so a page that could not be drawn still carries its resolution and
    // origin, with width and height 0.
    out.dpi = dpi;
    out.origin = origin;
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(pdf.string()));
    if (!doc || doc->is_locked() || page < 1 || page > doc->pages())
        return out;
    std::unique_ptr<poppler::page> p(doc->create_page(page - 1));
    if (!p)
        return out;
    poppler::page_renderer renderer;
    // One byte per pixel, which the copy below relies on; another format is refused after
    // rendering.
    renderer.set_image_format(poppler::image::format_gray8);
    const poppler::image image = renderer.render_page(p.get(), dpi, dpi);
    if (!image.is_valid() || image.format() != poppler::image::format_gray8)
        return out;
    out.width = image.width();
    out.height = image.height();
    out.grey.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    // Copied row by row because poppler's rows may be padded: bytes_per_row can exceed the width,
    // while grey is packed without gaps.
    for (int y = 0; y < out.height; ++y) {
        const auto *row = reinterpret_cast<const unsigned char *>(image.const_data()) +
                          static_cast<std::ptrdiff_t>(y) * image.bytes_per_row();
        std::copy(row, row + out.width, out.grey.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return out;
}

} // namespace qeltest
