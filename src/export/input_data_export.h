#pragma once
// The input-data export: the project's input as a readable text, section by section. A line is a label
// and its values, each value after a TAB, ended by CR LF; the labels are language texts by number.
#include "common/number_locale.h"
#include "export/curve_values.h"

#include <stdexcept>
#include <string>

namespace qel {

struct Project;
class ShemaGrupp;

// A section that cannot be written; the export reports the cause and writes nothing.
struct InputExportFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The point form: at most seven significant digits, "." as decimal sign, no zero before the point and a
// blank for zero and positive values: " 12.5", " .5", "-3", " 0", " 1E+08".
std::string PointForm(float v);
// The local form: at most seven significant digits with the regional decimal sign, "0,5".
std::string LocalForm(float v, const NumberFormat &format);
// The heaviness form: texts 369, 370, 371 for 0, 1, 2; otherwise "0.00".
std::string HeavinessForm(float v, const TextByNumber &text, const NumberFormat &format);
// Hours and minutes of a number of minutes, "07:30"; 1440 gives "24:00".
std::string KlSl(float minutes);

// The sections chosen in the export dialog.
struct InputExportChoices {
    bool identity = true;     // project identity "Komplett"
    bool construction = true; // construction "Komplett"
    bool internalHeat = false;
    bool simultaneity = true;
    bool perRoom = true;
    bool climateControl = false;
    bool designPower = false;
    bool hotWater = false;
    bool extraElectricity = false;
};

// The project's identity: seven lines, label directly followed by the text.
std::string IdentitySection(const Project &p, const TextByNumber &text);
// The envelope and construction; throws InputExportFault when the floor area is 0 (the mean room
// height is the volume over it).
std::string ConstructionSection(const Project &p, const std::string &climateName, const TextByNumber &text,
                                const NumberFormat &format);

// The design power: a heading only.
std::string DesignPowerSection(const TextByNumber &text);
// The extra electricity users whose power is not 0, or the line that there are none.
std::string ExtraElectricitySection(const Project &p, const TextByNumber &text, const NumberFormat &format);
// The hot-water demand: how it is given and what is derived from it. yearText: the language's word for
// year.
std::string HotWaterSection(const Project &p, const std::string &yearText, const TextByNumber &text,
                            const NumberFormat &format);

// The whole export text in the sections' fixed order.
std::string BuildInputExport(const Project &p, const InputExportChoices &choices,
                             const std::string &climateName, const TextByNumber &text,
                             const NumberFormat &format, const std::string &yearText = "Year",
                             ShemaGrupp *schedules = nullptr, int dayType = 1,
                             std::string *climateFailure = nullptr);

} // namespace qel
