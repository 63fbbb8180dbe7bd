#pragma once
// The controls of a page form that are more than one drawn element: check boxes, option buttons, frames
// with a caption, hatched swatches, and the small pie of a distribution, all laid out in twips as the
// page forms place them. Each control's elements share its name and index, with a suffix for the parts.
#include "common/canvas.h"
#include "printing/page_form.h"

#include <string>
#include <vector>

namespace qel {

// A check box: a 13-pixel square (195 twips) at the left, centred in the height, with the caption after
// it; ticked draws the cross. Parts: name + "#box", name + "#tick" (two lines), the caption label itself.
void AddCheckBox(PageForm &form, const std::string &name, int index, double left, double top, double width,
                 double height, const std::string &caption, int tag);
// Shows, ticks and greys (disabled) a check box.
void SetCheckBox(PageForm &form, const std::string &name, int index, bool visible, bool enabled, bool ticked);

// An option button: a circle, a dot when chosen, the caption after it.
void AddOptionButton(PageForm &form, const std::string &name, int index, double left, double top,
                     double width, double height, const std::string &caption, int tag);
void SetOptionButton(PageForm &form, const std::string &name, int index, bool chosen);

// A frame: its outline from half a caption line down, its caption on white at the top left. Parts:
// name + "#edge" and the caption label itself.
void AddFrame(PageForm &form, const std::string &name, int index, double left, double top, double width,
              double height, const std::string &caption, int tag);
// Shows or hides the frame; what lies inside a hidden frame is hidden by FinishFrames.
void ShowFrame(PageForm &form, const std::string &name, int index, bool visible);
// Before a form is drawn: hides every element inside a hidden frame and fits each frame's caption
// background to its caption.
void FinishFrames(PageForm &form);

// A swatch: a box filled with a colour and, over it, lines of a hatch (FillStyle horizontal, vertical,
// downward diagonal or cross) in the pattern colour; other styles draw no lines. Parts: the box under
// the name and the lines under name + "#hatch".
void AddSwatch(PageForm &form, const std::string &name, int index, double left, double top, double width,
               double height, RgbColor fill, FillStyle hatch = FillStyle::Solid, RgbColor pattern = kBlack);
// Shows or hides a swatch with its hatch.
void ShowSwatch(PageForm &form, const std::string &name, int index, bool visible);

// A pie of the values (negative ones count as 0) from the start angle, in degrees anticlockwise from three
// o'clock, each slice in its colour, on white with black edges; nothing but the circle when they sum to 0.
// The circle is centred below the first topSkip rows of the picture, which stay white.
CanvasPicture PiePicture(const std::vector<double> &values, const std::vector<RgbColor> &colors,
                         double startAngle, int width, int height, int topSkip = 0);

} // namespace qel
