#pragma once
// The text of a user-defined header box of a printed page: the project file, the change stamp, a project
// description text or a report variable, by the box's field kind.
#include "project/project_model.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace qel {

// What the header boxes show of the project and the report generator.
struct FormHeaderInputs {
    std::string Ps_AktuelProjectFile; // full path of the project file (the new-project text before a save)
    double Pv_ChangeTime = 0;         // change stamp YYMMDDhhnnss; 999999999999 after File, New
    std::array<std::string, 11> Bs_beskriv{};
    // The report variable catalogue's text of variable n for a selection, with its unit and yes/no values
    // as words; its errors pass on. None (a frame made without the program's catalogue): a report
    // variable's box reads as a box of a kind this page cannot print.
    std::function<std::string(int variable, int selection)> optionalReportValue;
    // Language text 2470, the stamp of a new project.
    std::string newProjectStampText;
};

// Kinds: 0 the project file, 1 the change stamp, 2 the page number (empty while the pages are not
// numbered), 3 the project file's name, 4 to 14 description text kind - 4, 15 the report variable; every
// other kind of a header box (0 to 29), and 15 without the catalogue, "target=" and the kind. A kind outside 0..29 is no header box:
// vb::SubscriptOutOfRange.
std::string PrintFormHeaderNumber(int kind, int variable, int selection, const FormHeaderInputs &inputs,
                                  std::int16_t PrintPageNr = 0);

} // namespace qel
