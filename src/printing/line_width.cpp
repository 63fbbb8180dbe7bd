#include "printing/line_width.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace qel {

LinePen LineWPen(DiagramTargetKind kind, double width) {
    if (!std::isfinite(width))
        throw vb::Overflow();
    LinePen pen;
    pen.style = width < 0 ? DrawStyle::Dot : DrawStyle::Solid;
    double m = std::fabs(width);
    double w = 1;
    switch (kind) {
    case DiagramTargetKind::Printer:
        w = std::floor(std::max(m, 1.0));
        break;
    case DiagramTargetKind::PreviewPage:
        w = std::floor(std::max(m, 4.0) / 4);
        break;
    case DiagramTargetKind::ScreenBox:
        w = std::max(std::floor(m / 4), 1.0);
        break;
    }
    if (w > 32767)
        throw vb::Overflow(); // DrawWidth is an Integer
    pen.width = static_cast<int>(w);
    return pen;
}

void LineW(DiagramTarget &target, double width) {
    // The target is looked up before the error trap: a missing one goes to the caller without a message.
    Canvas &canvas = targetCanvas(target);
    try {
        LinePen pen = LineWPen(target.kind, width);
        canvas.setDrawStyle(pen.style);
        canvas.setDrawWidth(pen.width);
    } catch (const std::exception &) {
        target.notices.show(target.notices.text(2707) + vb::CStr(width) + ")", MsgIcon::Exclamation,
                            "Modul:GLOBAL.LineW");
    }
}

} // namespace qel
