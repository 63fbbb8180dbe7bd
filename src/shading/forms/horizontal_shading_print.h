#pragma once
// The horizon's printed page (HorizontalShadingPrint): in the program's page frame under the horizon's
// name, a table of its parts, the sun-path diagram and the ten small factor diagrams. The page is never
// shown; it holds the pictures the page is made of.
#include "platform/qt/image_canvas.h"
#include "platform/qt/print_output.h"
#include "printing/page_frame.h"
#include "shading/horizon_diagram.h"

#include <QString>

#include <array>
#include <memory>
#include <string>

namespace qel {

class HorizontalShadingPrint : public HiddenHorizonWindow, public HorizonDiagramSurface {
public:
    HorizontalShadingPrint();

    // Draws the horizon's diagrams with the given resolution (Coarse), then the page on the job's page,
    // which BeginPrintPage has prepared: the page frame under the horizon's name, with the table and the
    // diagrams below its header.
    void PrintIt(ShadingFactor &horizon, std::int16_t resolution, SunPathModule &module, PrintJob &job,
                 const PageFrameInputs &frame, const NumberFormat &format = {});

    std::string Name() const override { return "HorizontalShadingPrint"; }
    std::int16_t RunV() const override { return 0; }
    void setRunV(std::int16_t) override {}

    Canvas &DRW() override { return drw_; }
    Canvas &Result(int i) override { return *result_.at(static_cast<size_t>(i)); }
    void setSomV(int i, float top, const std::string &caption) override;
    void setVinV(int i, float top, const std::string &caption) override;
    void setFactorText(int, int, const std::string &) override {}

private:
    struct ValueLabel {
        float top = 40;
        std::string caption = "1.00";
    };
    void printValueLabels();

    plat::ImageCanvas drw_;
    std::array<std::unique_ptr<plat::ImageCanvas>, 10> result_;
    std::array<ValueLabel, 10> somV_;
    std::array<ValueLabel, 10> vinV_;
};

// What the horizon's page prints on: the settings of its print job (whose language names the file) and its
// page frame's header boxes.
struct HorizonPrint {
    ProgramSettings &settings;
    RequiredFunction<PageFrameInputs()> frameInputs;
};

// The horizon's page as a PDF file where print puts it, named in the language of the moment and numbered
// as its one page; the user is told where. Without a file, the error says why when it is known (the caller
// tells the user).
plat::PagePdf PrintHorizonToPdf(ShadingFactor &horizon, std::int16_t resolution, SunPathModule &module,
                                const HorizonPrint &job, const plat::PrintOutput &print = plat::PrintOutput(),
                                const NumberFormat &format = {});

} // namespace qel
