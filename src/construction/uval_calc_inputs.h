#pragma once
// What the layered-construction calculator reads and writes besides its own controls, handed over by
// whoever opens it.
#include "common/required_function.h"

#include <cstdint>
#include <memory>

namespace qel {

class ConstructionHost;
class Material;
struct PageFrameInputs;
class ProgramSettings;
class UValue_Class;
struct EnvelopeValues;
struct Project;

struct UvalCalcInputs {
    Project &project; // with buildingDialog: where a value goes without a sender
    EnvelopeValues &buildingDialog;
    ProgramSettings &settings; // the working and committed layer sets, the language, the material folder
    Material &library;         // the material table editor writes it
    ConstructionHost &host;    // the recalculation and the results window's refresh after OK
    std::shared_ptr<UValue_Class> &storedWall; // the drawn-wall calculator's wall
    const std::int16_t &envelopeDialog;        // the envelope dialog open now: 2 facade, 3 roof, 4 base
    int programYear;
    RequiredFunction<void()> libraryChanged; // the material table editor wrote the library: saved at the end
    // The material table editor's printout, on settings above.
    RequiredFunction<PageFrameInputs()> frameInputs;
};

} // namespace qel
