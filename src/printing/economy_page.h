#pragma once
// The economy dialog's printed page: the page frame, then the current object alone at (2 cm, 6 cm), or in
// comparison mode the reference object at 6 cm, the current object at 13 cm and the result (reference
// minus current, with the pay-back time) at 20 cm. Every figure is the dialog's as it stands.
#include "common/canvas.h"
#include "common/number_locale.h"
#include "common/required_function.h"
#include "common/services.h"
#include "economy/economy_dialog.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qel {

struct EconomyPrintInput {
    EconomyEntries entries{};   // the dialog's boxes
    EconomyFigures figures{};   // its computed labels
    ReferenceRecord working{};  // its working copy of the reference record
    bool showAll = false;       // comparison mode
    bool colour = false;        // colour printing
    bool currentCooling = true; // the current day type's cooling factor is exactly 1
    bool resultCooling = true;  // the dialog shows the current object's cooling row
    NumberFormat format{};
    RequiredFunction<std::string(int)> text; // language texts; -4 the year text, -5 the currency
    // What reading a box's number beyond any number asks; nothing: unattended.
    std::optional<Services> services{};
};

// One element of a block, in twips from the block's top-left corner.
struct EconomyBlockItem {
    enum class Kind { Band, Frame, Rule, Label } kind = Kind::Label;
    int left = 0, top = 0, width = 0, height = 255; // a rule: from (left, top) to (width, height)
    std::string text;
    enum class Align { Left, Centre, Right } align = Align::Left;
    bool bold = false;
    double points = 8.25;
    bool opaque = false; // a white background
    bool wrap = false;
    RgbColor fill = kWhite; // a band's colour
    int pen = 1;            // a rule's width in pixels
};

struct EconomyBlock {
    int width = 9975;
    int height = 3975;
    std::vector<EconomyBlockItem> items; // back to front
};

// The object block with the current object or the reference object, and the result block.
EconomyBlock EconomyObjectBlock(const EconomyPrintInput &in, bool reference);
EconomyBlock EconomyResultBlock(const EconomyPrintInput &in);

// The difference a - b as a text with the larger decimal count of the two operands (a Single counts
// `decimals`, a text `decimals` when it holds the decimal sign, else 0); a text a that is no number
// counts 0.
struct SubStringOperand {
    double value = 0;
    bool isText = false;
    std::string text;
};
std::string SubString(const SubStringOperand &a, const SubStringOperand &b, int decimals,
                      const NumberFormat &format, const Services &services);

// Draws a block with its top-left corner at (x, y) cm on a canvas scaled in centimetres.
void DrawEconomyBlock(Canvas &c, const EconomyBlock &block, double x, double y);

// The page; ends the document. False when it could not be written.
bool PrintEconomyPage(PrintJob &job, const PageFrameInputs &frame, const EconomyPrintInput &in);

} // namespace qel
