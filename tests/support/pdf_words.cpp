#include "support/pdf_words.h"

#include <poppler-document.h>
#include <poppler-font.h>
#include <poppler-page.h>

#include <memory>

namespace qeltest {

namespace {

constexpr double kCmPerPoint = 2.54 / 72;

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
    const poppler::byte_array bytes = text.to_utf8();
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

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
    for (const PdfFont &f : fonts)
        if (f.embedded && f.name.rfind(prefix, 0) == 0)
            return true;
    return false;
}

PdfReadBack readPdf(const std::filesystem::path &pdf, PdfOrigin origin) {
    PdfReadBack back;
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(pdf.string()));
    if (!doc || doc->is_locked())
        return back;
    back.opened = true;
    back.pages = doc->pages();
    for (const poppler::font_info &f : doc->fonts())
        back.fonts.push_back({withoutSubsetPrefix(f.name()), f.is_embedded()});
    for (int p = 0; p < back.pages; ++p) {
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

} // namespace qeltest
