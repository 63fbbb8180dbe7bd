#pragma once
// The horizon's printed page (HorizontalShadingPrint): a table of its parts, the sun-path diagram and the
// ten small factor diagrams. The page is never shown; it holds the pictures the page is made of.
#include "platform/qt/image_canvas.h"
#include "platform/qt/print_output.h"
#include "shading/horizon_diagram.h"

#include <QString>

#include <array>
#include <memory>
#include <string>

namespace qel {

class HorizontalShadingPrint : public HiddenHorizonWindow, public HorizonDiagramSurface {
public:
    HorizontalShadingPrint();

    // Draws the horizon's diagrams with the given resolution (Coarse) and lays the page out on `page`,
    // in centimetres from its top-left corner.
    void PrintIt(ShadingFactor &horizon, std::int16_t resolution, SunPathModule &module, Canvas &page,
                 const NumberFormat &format = {});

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

// The horizon's page as a PDF file where print puts it, the user told where. Returns the file, or an empty
// text when it could not be written (the caller tells why).
QString PrintHorizonToPdf(ShadingFactor &horizon, std::int16_t resolution, SunPathModule &module,
                          const plat::PrintOutput &print = plat::PrintOutput(),
                          const NumberFormat &format = {});

} // namespace qel
