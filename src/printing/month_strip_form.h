#pragma once
// The strip of month bars of the monthly operating-times page: a box 6 cm wide and 1.5 cm high whose
// scale is 1200 × 300, holding the twelve bar shapes Shape_1 .. Shape_12 that the page sizes. It is
// placed as a picture, rendered here at 15 twips to a pixel.
#include "printing/monthly_operation_page.h"
#include "printing/page_form.h"
#include "printing/picture_placement.h"

namespace qel {

class MonthCutOffsPrint : public MonthBarStrip, public PictureBoxPort {
public:
    static constexpr double kScaleWidth = 1200, kScaleHeight = 300;
    static constexpr RgbColor kBarColor = rgbColor(0, 0, 128);

    MonthCutOffsPrint();

    // The box ShowSelection with its shapes, in twips.
    const PageForm &form() const { return form_; }

    // MonthBarStrip: shape 1 to 12, in the box's scale.
    PictureBoxPort &box() override { return *this; }
    void setBar(int shape, double left, double top, double width, double height) override;

    // PictureBoxPort.
    double widthTwips() const override { return form_.width; }
    double heightTwips() const override { return form_.height; }
    double scaleWidth() const override { return kScaleWidth; }
    double scaleHeight() const override { return kScaleHeight; }
    bool autoRedraw() const override { return autoRedraw_; }
    void setAutoRedraw(bool on) override { autoRedraw_ = on; }
    // The box's white ground, its frame and its visible bars.
    CanvasPicture renderWithChildren() override;
    void freezeAsBackground(const CanvasPicture &) override {}
    void clearArea(double, double) override {}

private:
    PageForm form_;
    bool autoRedraw_ = false;
};

} // namespace qel
