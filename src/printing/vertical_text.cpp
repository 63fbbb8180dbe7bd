#include "printing/vertical_text.h"

#include "platform/utf8.h"
#include "platform/vb.h"
#include "printing/page_text.h"

#include <algorithm>
#include <vector>

namespace qel {

namespace {

// The characters of a UTF-8 text, each as its own UTF-8 string (the original's Mid(text, i, 1)).
std::vector<std::string> charactersOf(const std::string &text) {
    std::vector<std::string> chars;
    for (size_t i = 0; i < text.size();) {
        size_t n = std::max<size_t>(1, plat::utf8SequenceLength(static_cast<unsigned char>(text[i])));
        if (i + n > text.size())
            n = text.size() - i;
        chars.push_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

// The anchor of the caption on a page, before the step of character i: it maps x like the
// primitives and y without the indoor kind's offset; layouts other than 1 to 3 give t = 0.
double pageAnchorY(const DiagramTarget &target, double y, double t) {
    if (target.DiagramType <= 0)
        return 18.5 - 0.2 * t * y;
    return 13.5 + vb::Divide(10 * t * y, target.Effskala);
}

} // namespace

void PrintVerticalText(DiagramTarget &target, double x, double y, const std::string &text) {
    Canvas &canvas = targetCanvas(target);
    const std::vector<std::string> chars = charactersOf(text);
    if (target.onPage()) {
        PageLayoutScale layout = PageLayoutOf(target.PageDiagramLayout);
        const double t = layout.s != 0 ? 1 : 0;
        const double H = canvas.textHeight(text);
        const double anchorX = 5 + layout.o + 0.1 * layout.s * x;
        for (size_t k = 0; k < chars.size(); ++k) {
            const std::string &c = chars[k];
            const double i = static_cast<double>(k + 1);
            const double w = canvas.textWidth(c);
            const double X = anchorX - w / 2;
            const double Y = pageAnchorY(target, y, t) + i * H / 2;
            if (target.onPrinter()) {
                const PrinterProp &p = target.job->prints();
                float x1 = static_cast<float>(X);
                float x2 = static_cast<float>(X + vb::Divide(w, p.Scale_X1));
                const bool fitX = PlaceTextX(*target.job, x1, x2);
                float y1 = static_cast<float>(Y);
                float y2 = static_cast<float>(Y + vb::Divide(canvas.textHeight(c), p.Scale_Y1));
                const bool fitY = PlaceTextY(*target.job, y1, y2);
                if (fitX && fitY)
                    canvas.printText(c);
            } else {
                // The preview page follows the printer's mapping, without clamping.
                canvas.setCurrentX(X);
                canvas.setCurrentY(Y);
                canvas.printText(c);
            }
        }
        return;
    }
    const double H = canvas.textHeight(chars.empty() ? std::string() : chars.front());
    double A = 500, B = 15;
    if (target.DiagramType > 0) {
        A = 230;
        B = vb::Divide(670, target.Effskala);
    }
    for (size_t k = 0; k < chars.size(); ++k) {
        const std::string &c = chars[k];
        const double w = canvas.textWidth(c);
        canvas.setCurrentX(100 + 6 * x - w / 2);
        canvas.setCurrentY(A + B * y + static_cast<double>(k) * H);
        canvas.printText(c);
    }
}

} // namespace qel
