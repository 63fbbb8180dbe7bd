#pragma once
// A print job on the recording canvas, in centimetres, with the page range the printer set-up gives
// (x 1.4 to 19.7, y 0 to 28.35, factors 1), its progress bar and message loop, and helpers that pick the
// recorded calls. Language texts read as their numbers ("|1467|").
#include "common/prompt.h"
#include "common/recording_canvas.h"
#include "print_fakes.h"
#include "printing/print_job.h"
#include "settings/program_settings.h"
#include "startup/program_settings_object.h"
#include "startup/program_state.h"

#include <stdexcept>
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

using printtest::CountingLoop;
using printtest::FakeProgressBar;

struct PrinterPage {
    qel::RecordingCanvas canvas{800, 1130, 96.0};
    qel::ScopedProgramState programState; // the settings object's language table needs one
    qel::ProgramSettings popt{qel::settingsContextOf(*programState)};
    qel::RecordingPrompt prompt;
    CountingLoop loop;
    FakeProgressBar bar;
    qel::PrintJob job{popt, devices()};
    qel::PrinterProp &prints = popt.prints();

    PrinterPage() {
        bar.frame = 1200;
        canvas.scaleCentimetres(0, 0);
        prints.preview = false;
        prints.Scale_X1 = 1;
        prints.Scale_Y1 = 1;
        prints.Min_X = 1.4f;
        prints.Max_X = 19.7f;
        prints.Min_Y = 0;
        prints.Max_Y = 28.35f;
        popt.NumericalPresentation = 1;
    }
    qel::PrintDevices devices() {
        qel::PrintDevices d;
        d.printer = &canvas;
        d.previewPage = &canvas;
        d.progressBar = &bar;
        d.messageLoop = &loop;
        d.prompt = &prompt;
        return d;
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

// A printer that refuses every text.
class RefusingCanvas : public qel::RecordingCanvas {
public:
    RefusingCanvas() : RecordingCanvas(800, 1130, 96.0) { scaleCentimetres(0, 0); }
    int refused = 0;

protected:
    void drawText(const std::string &, double, double, const qel::TextExtent &) override {
        ++refused;
        throw std::runtime_error("refused");
    }
};

// The page's settings and devices, with a job that prints on the refusing printer instead.
struct RefusingPrinterPage : PrinterPage {
    RefusingCanvas refusing;
    qel::PrintJob refusingJob{popt, refusingDevices()};

    qel::PrintDevices refusingDevices() {
        qel::PrintDevices d = devices();
        d.printer = &refusing;
        return d;
    }
};

} // namespace qeltest
