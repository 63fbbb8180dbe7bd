#pragma once
// Print settings (font, margins and the print engine's working state) and the size presets for copying a
// chart as a picture. Both are filed into the settings record.
#include "common/key_value_lines.h"

#include <cstdint>
#include <string>

namespace qel {

class ProgramSettings;

class PrinterProp {
public:
    PrinterProp() { Initialize(); }

    std::string FontName;
    std::int16_t FontNr = 0;   // carried only
    std::int16_t Fontsize = 0; // points
    std::int16_t FontBold = 0;
    std::int16_t FontItalic = 0;
    float Xo = 0; // page margins, cm
    float Xs = 0;
    float Yo = 0;
    float Ys = 0;
    std::int16_t ActivePrint = 0; // drawing target of the print engine
    Boolean preview;              // output goes to the preview
    float Scale_X0 = 0;
    float Scale_Y0 = 0;
    float Scale_X1 = 0;
    float Scale_Y1 = 0;
    float Max_X = 0;
    float Max_Y = 0;
    float Min_X = 0;
    float Min_Y = 0;
    std::int16_t mm_scale = 0; // "draw diagrams in millimetres", 0 or 1
    std::int16_t Status = 0;   // carried only

    ProgramSettings *Parent() const { return parent_; }
    void setParent(ProgramSettings *p) { parent_ = p; }

    // Font "Arial" 8, everything from Xo to Min_Y 0; mm_scale and Status keep their values.
    void Initialize();
    // The 22-line record.
    std::int16_t filing(KeyValueFile &file, std::int16_t direction, const std::string &description);

private:
    ProgramSettings *parent_ = nullptr;
};

class CopySizeClass {
public:
    std::string Name = "Undifined";
    float Fontsize = 12;
    std::string FontName = "Arial";
    Boolean FontBold;
    Boolean FontItalic;
    float Height = 5000;
    float Width = 10000;
    Boolean Legend = True;
    Boolean BW;

    // Nine lines without a header, each named preText followed by the field word. All but the name go
    // under the type word "Long", so a Single is written as the machine writes it.
    std::int16_t Fileing(KeyValueFile &file, std::int16_t direction, const std::string &preText);
};

} // namespace qel
