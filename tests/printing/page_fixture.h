#pragma once
// A printer page on the recording canvas, in centimetres, with the page range the printer set-up gives
// (x 1.4 to 19.7, y 0 to 28.35, factors 1), and helpers that pick the recorded calls.
#include "common/recording_canvas.h"
#include "printing/page_output.h"

#include <string>
#include <vector>

namespace qeltest {

// The recording canvas's text metrics in centimetres: a character is half an em wide and a line 1.25 em
// high, an em being the font size in points over 72 inches.
inline double charWidthCm(double points) {
    return points / 72.0 * 2.54 * 0.5;
}
inline double lineHeightCm(double points) {
    return points / 72.0 * 2.54 * 1.25;
}

struct PrinterPage {
    qel::RecordingCanvas canvas{800, 1130, 96.0};
    qel::PrinterProp prints;
    qel::PrintProgressState progress;
    qel::CanvasPageOutput page{canvas, prints, progress};

    PrinterPage() {
        canvas.scaleCentimetres(0, 0);
        prints.preview = false;
        prints.Scale_X1 = 1;
        prints.Scale_Y1 = 1;
        prints.Min_X = 1.4f;
        prints.Max_X = 19.7f;
        prints.Min_Y = 0;
        prints.Max_Y = 28.35f;
    }

    std::vector<qel::CanvasCall> calls(const std::string &op) const {
        std::vector<qel::CanvasCall> out;
        for (const auto &c : canvas.calls())
            if (c.op == op)
                out.push_back(c);
        return out;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto &c : calls("text"))
            out.push_back(c.text);
        return out;
    }
    // The first text call of that text; op is empty when there is none.
    qel::CanvasCall text(const std::string &t) const {
        for (const auto &c : calls("text"))
            if (c.text == t)
                return c;
        return {};
    }
};

} // namespace qeltest
