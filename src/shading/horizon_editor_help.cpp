/*
 * Turns obstacle measurements into the three angle lines of the help, all through ElevationAngle,
 * and looks up the Swedish text and picture number for a question button. Nothing here keeps state
 * between calls apart from the constant texts.
 */
#include "shading/horizon_editor_help.h"

#include "common/format_pattern.h"

#include <cmath>

namespace qel {

double ElevationAngle(double h1, double h2, double d) {
    if (d == 0)
        return 90;
    // An obstacle lower than the viewpoint gives a negative angle. Using 3.14 makes an exact 45
    // degrees come out as about 45.02.
    return std::atan((h1 - h2) / d) * 360 / (2 * 3.14);
}

std::array<std::string, 3> ElevationAngleTexts(double h, double b, double d, const NumberFormat &format) {
    // For h = 10, b = 6 and d = 7 the lines show 45.0, 29.8 and 55.0 degrees.
    const double angles[3] = {ElevationAngle(h, b / 2, d), ElevationAngle(h, b, d), ElevationAngle(h, 0, d)};
    std::array<std::string, 3> texts;
    for (int i = 0; i < 3; ++i)
        texts[static_cast<size_t>(i)] = "Vinkel är" + Format(angles[i], " 0.0 ", format) + "grader";
    return texts;
}

HorizonHelpText HorizonQuestionText(int i) {
    static const std::string parts = "Bygg upp solavskärmningen med ett eller flera olika delar.Lägg till "
                                     "dessa genom knapp 'Lägg till'";
    static const std::string opacity =
        "Här anges i ett tal från 0 till 1 hur mycket som hindret tar bort av solstrålning.";
    switch (i) {
    case 0:
        return {"Här anges den övre höjd vinkel som hindret för solstrålning har.", 0};
    case 1:
    case 3:
        return {opacity, 0};
    case 2:
        return {"Här anges den nedre höjd vinkel som hindret för solstrålning har.", 0};
    case 4:
        return {"Här anges den horizontella vinkar som hindret för solstrålning har. Start och stopp vinklar",
                0};
    case 5:
        return {"Klicka på den del av solstrålningshinder som skall editeras eller tas bort ", 0};
    case 6:
        return {parts, 0};
    case 7:
        return {parts, 1};
    case 8:
        return {parts, 2};
    // Covers indexes outside 0..8 with an empty text and picture 0.
    default:
        return {};
    }
}

} // namespace qel
