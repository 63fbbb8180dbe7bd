#pragma once
// Devices of a print job without windows: a printer of 20.3 cm by 28.7 cm at 254 dpi (100 pixels per cm)
// and a preview page, both recording canvases, with the printer's font list, the preview image slots,
// the progress bar and the message loop as small doubles.
#include "common/prompt.h"
#include "common/recording_canvas.h"
#include "platform/vb.h"
#include "printing/diagram_target.h"
#include "printing/picture_placement.h"
#include "printing/print_job.h"
#include "settings/program_settings.h"
#include "startup/program_settings_object.h"
#include "startup/program_state.h"

#include <string>
#include <vector>

namespace printtest {

class FakePrinterControl : public qel::PrinterControl {
public:
    std::vector<std::string> fonts{"Arial", "Courier New", "Times New Roman"};
    int dialogs = 0;
    bool dialogFails = false;

    std::vector<std::string> fontNames() const override { return fonts; }
    void showPrinterDialog() override {
        ++dialogs;
        if (dialogFails)
            throw vb::RuntimeError(32755, "Cancel was selected.");
    }
};

struct ShownImage {
    int slot;
    qel::CanvasPicture picture;
    double left, top, width, height;
};

class FakePreviewImages : public qel::PreviewImages {
public:
    std::vector<ShownImage> shown;
    void showImage(int slot, const qel::CanvasPicture &picture, double left, double top, double width,
                   double height) override {
        shown.push_back({slot, picture, left, top, width, height});
    }
    int hidden = 0;             // times every slot was hidden
    size_t shownWhenHidden = 0; // pictures shown before the last hiding
    void hideAll() override {
        ++hidden;
        shownWhenHidden = shown.size();
    }
};

class FakeProgressBar : public qel::PrintProgressBar {
public:
    float frame = 200;
    float bar = -1; // never set
    float frameWidth() const override { return frame; }
    void setBarWidth(float width) override { bar = width; }
};

class CountingLoop : public qel::PrintMessageLoop {
public:
    int yields = 0;
    void yieldExcludingUserInput() override { ++yields; }
};

// Everything a job reaches, wired together; the printer is 2030 by 2870 pixels at 254 dpi.
struct PrintBench {
    qel::ScopedProgramState state; // the settings object reads the language globals of a program state
    qel::ProgramSettings popt{qel::settingsContextOf(*state)};
    qel::RecordingCanvas printer{2030, 2870, 254};
    qel::RecordingCanvas preview{844, 1176, 96};
    FakePrinterControl control;
    FakePreviewImages images;
    FakeProgressBar bar;
    CountingLoop loop;
    qel::RecordingPrompt prompt;
    qel::PrintRunState run;
    qel::PrintJob job{popt, devices(), &run};

    PrintBench() {
        popt.Language().setStrings(2730, "Print set-up");
        popt.Language().setStrings(2731, " is not a printer font");
        popt.Language().setStrings(739, "Picture");
        popt.Language().setStrings(2707, "Line width refused (");
    }

    qel::PrintDevices devices() {
        qel::PrintDevices d;
        d.printer = &printer;
        d.printerControl = &control;
        d.previewPage = &preview;
        d.previewImages = &images;
        d.progressBar = &bar;
        d.messageLoop = &loop;
        d.prompt = &prompt;
        return d;
    }

    qel::PrinterProp &prints() { return popt.prints(); }

    // A printer job at true size: factors 1, printable area 1.4..20.1 by 0..28.5 cm.
    void beginTrueSizePrinterJob() {
        prints().mm_scale = 1;
        prints().preview = qel::False;
        qel::BeginPrintPage(job);
        printer.clearCalls();
    }

    // The calls of one kind.
    static std::vector<qel::CanvasCall> callsOf(const qel::RecordingCanvas &canvas, const std::string &op) {
        std::vector<qel::CanvasCall> out;
        for (const auto &c : canvas.calls())
            if (c.op == op)
                out.push_back(c);
        return out;
    }
};

// A font size whose em is the given number of centimetres on the 254-dpi printer (100 pixels per cm):
// texts are 0.5 em wide per character and 1.25 em high.
inline double printerPointsForEm(double emCm) {
    return emCm * 100 * 72.0 / 254.0;
}

} // namespace printtest
