#pragma once
// What a construction window's printout runs on: the settings of its print job and its page frame's
// header boxes, the climate and the system of the open project.
#include "common/required_function.h"

namespace qel {

class ProgramSettings;
struct PageFrameInputs;

struct ConstructionPagePrint {
    ProgramSettings &settings;
    RequiredFunction<PageFrameInputs()> frameInputs;
};

} // namespace qel
