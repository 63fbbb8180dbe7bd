#pragma once
// A drawing port that keeps what the diagrams draw, in diagram units, for the tests to read back.
#include "common/prompt.h"
#include "printing/diagram_drawing.h"
#include "printing/duration_diagram_tables.h"
#include "results/result_support.h"

#include <memory>
#include <string>
#include <vector>

namespace qeltest {

// Lines and filled boxes share this record and one vector, so their relative drawing order is
// kept; box tells them apart.
struct RecordedLine {
    double x1, y1, x2, y2;
    qel::RgbColor colour;
    bool box;
};
struct RecordedText {
    int alignment;
    double x, y;
    std::string text;
    bool vertical;
    bool bold;
    qel::RgbColor colour;
};

class DiagramRecorder : public qel::DiagramDrawing {
public:
    void DrawPageLine(double x1, double y1, double x2, double y2, qel::RgbColor c) override {
        lines.push_back({x1, y1, x2, y2, c, false});
    }
    void FillPageBox(double x1, double y1, double x2, double y2, qel::RgbColor c) override {
        lines.push_back({x1, y1, x2, y2, c, true});
    }
    // Bold and colour are copied from the recorder's current state, so a later SetBoxBold or
    // SetPrintForeColor does not alter texts already kept.
    void PrintTextAt(int a, double x, double y, const std::string &t) override {
        texts.push_back({a, x, y, t, false, bold, foreColour});
    }
    void SetPrintForeColor(qel::RgbColor c) override { foreColour = c; }
    // Vertical texts carry no alignment of their own and are stored with 0.
    void PrintVerticalText(double x, double y, const std::string &t) override {
        texts.push_back({0, x, y, t, true, bold, foreColour});
    }
    void LineW(double w) override { widths.push_back(w); }
    void SetBoxBold(bool on) override { bold = on; }
    void DrawHourAxis(int position, int code, qel::RgbColor) override {
        hourAxes.push_back({position, code});
    }
    bool onPage() const override { return page; }

    // Returns the first match in drawing order, or null. The pointer goes into texts and is valid
    // until that vector grows or is cleared.
    const RecordedText *text(const std::string &t) const {
        for (const RecordedText &r : texts)
            if (r.text == t)
                return &r;
        return nullptr;
    }
    // Tells equal labels on different axes apart by their x, which is compared exactly.
    const RecordedText *textAtX(const std::string &t, double x) const {
        for (const RecordedText &r : texts)
            if (r.text == t && r.x == x)
                return &r;
        return nullptr;
    }
    std::vector<RecordedLine> linesOf(qel::RgbColor c) const {
        std::vector<RecordedLine> out;
        for (const RecordedLine &l : lines)
            if (l.colour == c && !l.box)
                out.push_back(l);
        return out;
    }

    std::vector<RecordedLine> lines;
    std::vector<RecordedText> texts;
    std::vector<double> widths;
    std::vector<std::pair<int, int>> hourAxes;
    bool bold = false;
    bool page = false;
    qel::RgbColor foreColour = 0;
};

// Text 2678 comes out as "<2678>", so a test can see which text number was used.
struct BracketTexts : qel::UserTexts {
    std::string Strings(std::int16_t n) const override { return "<" + std::to_string(n) + ">"; }
};

// Answers every message box with OK and keeps the requests.
struct KeptPrompt : qel::Prompt {
    qel::MsgResult ask(const qel::MessageBoxRequest &r) override {
        boxes.push_back(r);
        return qel::MsgResult::OK;
    }
    // An input box is answered with no value and, unlike a message box, is not kept.
    std::optional<std::string> ask(const qel::InputBoxRequest &) override { return std::nullopt; }
    std::vector<qel::MessageBoxRequest> boxes;
};

// One run's tables with nothing calculated, a project and kept curves, and the call that draws them on
// the recorder.
struct DiagramBench {
    std::unique_ptr<qel::EngineState> run = std::make_unique<qel::EngineState>();
    qel::Project project;
    qel::KeptCurves kept;
    // Built from references to the three members above, so it must stay declared after them, and
    // run must not be replaced while the bench is in use.
    qel::DurationDiagramTables tables{*run, project, kept};
    DiagramRecorder rec;
    qel::DiagramOptions options;
    qel::DiagramFrameState frame;
    BracketTexts texts;
    KeptPrompt prompt;
    int pointerResets = 0;
    // The callback captures this bench, so a call must not outlive it. Pass dayType here or set
    // USERDAY_I on the result.
    qel::DiagramCall call(int dayType = 1) {
        return {rec, options, frame, tables, texts, prompt, [this] { ++pointerResets; }, dayType};
    }
    // Classes lo..hi occur in day part dp.
    void occur(int dp, int lo, int hi) {
        // Both bounds are inclusive: occur(1, 0, 0) leaves the single class 0. Values must fit in
        // 16 bits.
        run->climate.TempClassMin[dp] = static_cast<std::int16_t>(lo);
        run->climate.TempClassMax[dp] = static_cast<std::int16_t>(hi);
    }
};

} // namespace qeltest
