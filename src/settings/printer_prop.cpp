#include "settings/printer_prop.h"

namespace qel {

void PrinterProp::Initialize() {
    FontName = "Arial";
    FontNr = 0;
    Fontsize = 8;
    FontBold = 0;
    FontItalic = 0;
    Xo = Xs = Yo = Ys = 0;
    ActivePrint = 0;
    preview = False;
    Scale_X0 = Scale_Y0 = Scale_X1 = Scale_Y1 = 0;
    Max_X = Max_Y = Min_X = Min_Y = 0;
}

std::int16_t PrinterProp::filing(KeyValueFile &file, std::int16_t direction, const std::string &description) {
    std::int16_t r = kRecordGoesOn;
    std::string name = description;
    RecordLines line(file, direction, r);
    line(name, "String", "PrinterPropClass:");
    line(FontName, "String", "FontName");
    line(FontNr, "Integer", "FontNr");
    line(Fontsize, "Integer", "FontSize");
    line(FontBold, "Integer", "FontBold");
    line(FontItalic, "Integer", "FontItalic");
    line(Xo, "Single", "Xo");
    line(Xs, "Single", "Xs");
    line(Yo, "Single", "Yo");
    line(Ys, "Single", "Ys");
    line(ActivePrint, "Integer", "ActivePrint");
    line(preview, "Boolean", "preview");
    line(Scale_X0, "Single", "Scale_X0");
    line(Scale_Y0, "Single", "Scale_Y0");
    line(Scale_X1, "Single", "Scale_X1");
    line(Scale_Y1, "Single", "Scale_Y1");
    line(Max_X, "Single", "Max_X");
    line(Max_Y, "Single", "Max_Y");
    line(Min_X, "Single", "Min_X");
    line(Min_Y, "Single", "Min_Y");
    line(mm_scale, "Integer", "mm_scale");
    line(Status, "Integer", "Status");
    return r;
}

std::int16_t CopySizeClass::Fileing(KeyValueFile &file, std::int16_t direction, const std::string &preText) {
    std::int16_t r = kRecordGoesOn;
    RecordLines line(file, direction, r);
    line(Name, "String", preText + "Name");
    line(Fontsize, "Long", preText + "Fontsize");
    line(FontName, "Long", preText + "FontName");
    line(FontBold, "Long", preText + "FontBold");
    line(FontItalic, "Long", preText + "FontItalic");
    line(Height, "Long", preText + "Height");
    line(Width, "Long", preText + "Width");
    line(Legend, "Long", preText + "Legend");
    line(BW, "Long", preText + "BW");
    return r;
}

} // namespace qel
