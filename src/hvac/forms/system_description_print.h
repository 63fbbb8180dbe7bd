#pragma once
// The printed system description (PrintCAVLoss): the advanced panel's schematic as one page, with the
// values the panel shows (accepted or not) as labels, the fan blocks below it, inside the page frame.
#include "hvac/forms/panel_loss_distribution.h"
#include "platform/qt/print_output.h"
#include "printing/page_frame.h"

#include <QString>

#include <string>
#include <vector>

namespace qel {

// A label of the page picture, in twips from the picture's top-left corner.
struct PrintedLabel {
    std::string name; // the control name on the page ("LeesLa_3", "InFan_position_1")
    double left = 0, top = 0, width = 0, height = 255;
    std::string caption;
    RgbColor colour = kBlack;
    bool visible = true;
    bool border = false;
    int align = 0; // 0 left, 1 centred, 2 right
};

struct SystemDescriptionPage {
    std::string title; // the page frame's heading
    SchematicShapes shapes;
    std::vector<PrintedLabel> labels;
    const PrintedLabel *label(const std::string &name) const;
};

// What the page's print runs on: the settings of its print job and its page frame's header boxes.
struct SystemDescriptionPrint {
    ProgramSettings &settings;
    RequiredFunction<PageFrameInputs()> frameInputs;
};

// The page picture's size, twips.
inline constexpr double kSystemDescriptionWidth = 9975, kSystemDescriptionHeight = 10335;

// The panel's state copied onto the page, as the panel shows it now; the title is the printer's to set.
SystemDescriptionPage copyPanelToPage(const LossDistributionPanel &panel);
// The picture at 1.6 cm from the left and 5.0 cm from the top, on a canvas already in layout
// centimetres below the page frame.
void printSystemDescription(const SystemDescriptionPage &page, Canvas &printer);
// The page as a PDF file in `folder` (the user's documents folder when empty): in the program's page frame
// under its title in the services' language, numbered as its one page. Returns the file, or an empty text
// when it could not be written.
QString PrintSystemDescriptionToPdf(const LossDistributionPanel &panel, const Services &services,
                                    const SystemDescriptionPrint &job,
                                    const plat::PrintOutput &print = plat::PrintOutput());

} // namespace qel
