#pragma once
// The page that the text primitives draw on: the printer, or the preview page while `preview` of the
// print settings is set, with the print settings that hold the page's scale and printable range, and the
// progress step that runs before every element drawn on the printer.
#include "common/canvas.h"
#include "printing/print_progress.h"
#include "settings/printer_prop.h"

namespace qel {

class PageOutput {
public:
    virtual ~PageOutput() = default;
    // The target for the next element: the preview page while prints().preview is set, else the printer.
    virtual Canvas &pageCanvas() = 0;
    virtual PrinterProp &prints() = 0;
    // StepPrintProgress of the print job.
    virtual void stepProgress() = 0;
};

// A page output over one canvas that the caller chose for the page: the canvas is the printer or the
// preview page as `preview` says; without a progress port the step only counts.
class CanvasPageOutput : public PageOutput {
public:
    CanvasPageOutput(Canvas &canvas, PrinterProp &prints, PrintProgressState &progress,
                     PrintProgressPort *port = nullptr)
        : canvas_(canvas), prints_(prints), progress_(progress), port_(port) {}

    Canvas &pageCanvas() override { return canvas_; }
    PrinterProp &prints() override { return prints_; }
    void stepProgress() override;

private:
    Canvas &canvas_;
    PrinterProp &prints_;
    PrintProgressState &progress_;
    PrintProgressPort *port_;
};

} // namespace qel
