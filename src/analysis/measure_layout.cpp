#include "analysis/measure_layout.h"

#include "platform/vb.h"

namespace qel {

bool MeasureChecked(const TotalAnalysÅtgärdClass &m, int data) {
    return vb::CInt(m.DataSgn(data)) == 1;
}

const std::vector<std::string> &ManualUnitTexts() {
    static const std::vector<std::string> units{"%", "MWh/år", "kWh/m².år"};
    return units;
}

const std::vector<std::string> &FanPowerLawTexts() {
    static const std::vector<std::string> laws{"Nytt värde i W/l/s",
                                               "minskning enligt flödesminskning upphöjt till 1.5",
                                               "minskning enligt flödesminskning", "minskning i %"};
    return laws;
}

namespace {

// Manual measures: the savings of heat, electricity and district cooling, Data(1..3), each in the unit
// chosen in Data(5), (6) and (7); both subtypes ask the same.
MeasureLayout manual(const TotalAnalysÅtgärdClass &m) {
    MeasureLayout l;
    if (m.UnderTyp != 1 && m.UnderTyp != 2) {
        l.known = false;
        return l;
    }
    const char *const rows[] = {"Besparing av värme", "Besparing av el", "Besparing av fjärrkyla"};
    for (int r = 1; r <= 3; ++r) {
        l.inputs.push_back({r, 1, r, rows[r - 1], ""});
        l.unitLists.push_back({r, r + 4, ManualUnitTexts(), ""});
    }
    return l;
}

// Loads of lighting (7), appliances (9) and people (15): four periods, or weekday and holiday rows over a
// summer and a winter column.
MeasureLayout loads(const TotalAnalysÅtgärdClass &m) {
    MeasureLayout l;
    static const char *const units[] = {"", "[-]", "[W/m²]", "[W/m²]", "[%]"};
    static const char *const what[] = {"", "Faktor, ", "Ny last, ", "Minskning, ", "Minskning, "};
    if (m.UnderTyp < 1 || m.UnderTyp > 4) {
        l.known = false;
        return l;
    }
    static const char *const power[] = {"", "Ange faktor för minskad elförbrukning", "Ange ny elförbrukning",
                                        "Ange borttagen elförbrukning",
                                        "Ange minskad elförbrukning med en viss procentsats"};
    static const char *const people[] = {"", "Ange faktor för minskad personförbrukning",
                                         "Ange ny personförbrukning", "Ange borttagen personförbrukning",
                                         "Ange minskad personförbrukning med en viss procentsats"};
    l.description = (m.typ == 15 ? people : power)[m.UnderTyp];
    const bool days = MeasureChecked(m, 9);
    const bool eight = MeasureChecked(m, 10);
    l.checks = {{9, "Vardag/helg i stället för sommar/vinter"},
                {10, "Olika för sommar, vinter, vardag och helg"}};
    const char *const seasons[] = {"Dagtid sommar", "Nattid sommar", "Dagtid vinter", "Nattid vinter"};
    const char *const dayTypes[] = {"Dagtid vardag", "Nattid vardag", "Dagtid helg", "Nattid helg"};
    for (int r = 1; r <= 4; ++r) {
        const std::string name = (days || eight) ? dayTypes[r - 1] : seasons[r - 1];
        l.inputs.push_back({r, 1, r, what[m.UnderTyp] + name, units[m.UnderTyp]});
    }
    if (eight) {
        l.columnHeads = {"Sommar", "Vinter"};
        for (int r = 1; r <= 4; ++r)
            l.inputs.push_back(
                {r, 2, r + 4, l.inputs[static_cast<std::size_t>(r - 1)].caption, units[m.UnderTyp]});
    }
    return l;
}

MeasureLayout indoor(const TotalAnalysÅtgärdClass &m) {
    MeasureLayout l;
    if (m.UnderTyp != 1 && m.UnderTyp != 2) {
        l.known = false;
        return l;
    }
    const bool holiday = MeasureChecked(m, 7);
    l.checks = {{7, "Olika temperaturer vardag helg"}};
    const std::string lead = m.UnderTyp == 1 ? "Ändring av " : "Ny ";
    const char *const rows[] = {"högsta tillåtna temperatur", "börtemperatur", "lägsta tillåtna temperatur"};
    for (int r = 1; r <= 3; ++r) {
        l.inputs.push_back({r, 1, 2 * r - 1, lead + rows[r - 1], "[°C]"});
        if (holiday)
            l.inputs.push_back({r, 2, 2 * r, lead + rows[r - 1], "[°C]"});
    }
    if (holiday)
        l.columnHeads = {"Vardag", "Helg"};
    return l;
}

// Facades (2), roof (4) and slab (5): Data(1) is read by the subtype's U-value rule; facades also ask
// for the lower air leakage, Data(2).
MeasureLayout envelope(const TotalAnalysÅtgärdClass &m) {
    MeasureLayout l;
    if (m.UnderTyp < 1 || m.UnderTyp > 5) {
        l.known = false;
        return l;
    }
    const char *const element[] = {"", "", "vägg", "", "tak", "bottenplatta"};
    const char *const adds[] = {"", "", "fasaden", "", "taket", "bottenplattan"};
    const std::string e = element[m.typ];
    std::string caption;
    std::string unit = "[W/m²·°C]";
    switch (m.UnderTyp) {
    case 1:
        caption = "Ange förhållande mellan nytt uvärde och gammalt";
        unit = "[-]";
        break;
    case 2:
        caption = "Ange uvärde för material som adderas till " + e;
        break;
    case 3:
        caption = "Ange nytt uvärde för " + e;
        break;
    case 4:
        caption = "Ange förbättring av uvärde";
        unit = "[%]";
        break;
    default:
        caption = std::string("Ange mm mineralull(0.037) som adderas till ") + adds[m.typ];
        unit = "[mm]";
    }
    l.inputs.push_back({1, 1, 1, caption, unit});
    if (m.typ == 2)
        l.inputs.push_back({2, 1, 2, "Minskning av luftläckage i byggnaden pga åtgärden", "[%]"});
    return l;
}

// Windows: the new solar factor, U-value and glass share of every facade's windows.
MeasureLayout windows(const TotalAnalysÅtgärdClass &m) {
    MeasureLayout l;
    if (m.UnderTyp != 1) {
        l.known = false;
        return l;
    }
    l.inputs = {
        {1, 1, 1, "Solfaktor", "[-]"}, {2, 1, 2, "Uvärde", "[W/m²·°C]"}, {3, 1, 3, "Glasandel", "[%]"}};
    return l;
}

MeasureLayout airHandling(const TotalAnalysÅtgärdClass &m) {
    MeasureLayout l;
    switch (m.UnderTyp) {
    case 1:
        l.file = true;
        l.fileCaption = "Ange fil till lagrat ventilationssystem";
        break;
    case 2:
        // The efficiency replaces the system's; the fan power changes by the percentage ("*": unchanged).
        l.inputs = {{1, 1, 1, "Ny verkningsgrad", "[%]"}, {2, 1, 2, "Ändring av fläkteffekt", "[%]"}};
        break;
    case 3:
        l.inputs = {{1, 1, 1, "Nytt maxflöde", "[l/s.m²]"}};
        break;
    case 4:
        l.inputs = {{1, 1, 1, "Minskning av SFP", "[kW/(m³/s)]"}};
        break;
    case 5:
        l.inputs = {{1, 1, 1, "Nytt SFP-värde", "[kW/(m³/s)]"}};
        break;
    case 6:
        break; // district cooling asks nothing
    case kFanPowerLawSubtype: {
        // Data(1) is read by the law chosen: a new SFP, the new design flow the SFP follows, or the
        // percentage it is lowered by.
        const double law = vb::roundHalfEven(TotalAnalysÅtgärdClass::NumValueH(m.DataOr0(4)));
        if (law == 1 || law == 2)
            l.inputs = {{1, 1, 1, "Nytt maxflöde", "[l/s.m²]"}};
        else if (law == 3)
            l.inputs = {{1, 1, 1, "Minskning av SFP", "[%]"}};
        else
            l.inputs = {{1, 1, 1, "Nytt SFP-värde", "[kW/(m³/s)]"}};
        l.unitLists = {{2, 4, FanPowerLawTexts(), "Metod för SFP"}};
        break;
    }
    default:
        l.known = false;
    }
    return l;
}

// Heating: a stored heat-supply system as a file, Data(1); the unit Data(3) of it gets the power limit
// Data(4).
MeasureLayout heating(const TotalAnalysÅtgärdClass &m) {
    MeasureLayout l;
    if (m.UnderTyp != 1) {
        l.known = false;
        return l;
    }
    l.file = true;
    l.fileCaption = "Ange fil till lagrat uppvärmningssystem";
    l.inputs = {{3, 1, 3, "enhet nr", ""}, {4, 1, 4, "har en maxeffekt på", "[kW]"}};
    return l;
}

// Shading: direct and diffuse factors at low (Data 1, 2) and high (Data 3, 4) temperature; a new value
// also sets the two temperatures, Data(5) and (6).
MeasureLayout shading(const TotalAnalysÅtgärdClass &m) {
    MeasureLayout l;
    if (m.UnderTyp < 1 || m.UnderTyp > 4) {
        l.known = false;
        return l;
    }
    const std::string unit = m.UnderTyp == 4 ? "[%]" : "[-]";
    l.columnHeads = {"Solskydd vid låg temperatur", "Solskydd vid hög temperatur"};
    l.inputs = {{1, 1, 1, "Direkt", unit},
                {1, 2, 3, "Direkt", unit},
                {2, 1, 2, "Diffus", unit},
                {2, 2, 4, "Diffus", unit}};
    if (m.UnderTyp == 3) {
        l.inputs.push_back({3, 1, 5, "Temperatur", "[°C]"});
        l.inputs.push_back({3, 2, 6, "Temperatur", "[°C]"});
    }
    return l;
}

// Hot water: Data(1) by the subtype, a factor, the yearly energy of the building taken away, a new
// energy per m², or a reduction in per cent.
MeasureLayout hotWater(const TotalAnalysÅtgärdClass &m) {
    MeasureLayout l;
    switch (m.UnderTyp) {
    case 1:
        l.inputs = {{1, 1, 1, "Ange förhållande mellan ny varmvattenförbrukning och gammal", "[-]"}};
        break;
    case 2:
        l.inputs = {{1, 1, 1, "Ange minskning av varmvattenförbrukning", "[MWh/år]"}};
        break;
    case 3:
        l.inputs = {{1, 1, 1, "Ange ny varmvattenförbrukning", "[kWh/år.m²]"}};
        break;
    case 4:
        l.inputs = {{1, 1, 1, "Ange minskning av varmvattenförbrukning i procent", "[%]"}};
        break;
    default:
        l.known = false;
    }
    return l;
}

// Solar collectors (13) and cells (14): an area, or the share of the need they cover.
MeasureLayout solarUnit(const TotalAnalysÅtgärdClass &m) {
    MeasureLayout l;
    const bool cells = m.typ == 14;
    if (m.UnderTyp == 1)
        l.inputs = {{1, 1, 1, cells ? "Ange area för solceller" : "Ange area för solfångare", "[m²]"}};
    else if (m.UnderTyp == 2)
        l.inputs = {{1, 1, 1,
                     cells ? "Ange andel av elbehovet som ska täckas av solceller"
                           : "Ange andel av varmvattenbehovet som ska täckas av solfångare",
                     "[%]"}};
    else
        l.known = false;
    return l;
}

// Sealing: the building's leakage lower by a factor, by air changes, by per cent, or two new values.
MeasureLayout sealing(const TotalAnalysÅtgärdClass &m) {
    MeasureLayout l;
    static const char *const described[] = {
        "", "Ange hur mycket tätare byggnaden blir efter åtgärden i faktor av ursprungligt läckage.",
        "Ange minskningen i läckage i omsättningar per timme pga tätningen.",
        "Ange nya värden på luftläckage i byggnad.",
        "Ange hur mycket tätare byggnaden blir efter åtgärden i procent av ursprungligt läckage."};
    if (m.UnderTyp >= 1 && m.UnderTyp <= 4)
        l.description = described[m.UnderTyp];
    switch (m.UnderTyp) {
    case 1:
        l.inputs = {{1, 1, 1, "Ange minskning av läckage", "[-]"}};
        break;
    case 2:
        l.inputs = {{1, 1, 1, "Ange minskning av läckage", "[oms/h]"}};
        break;
    case 3:
        l.inputs = {{1, 1, 1, "Läckage vid liten tempdiff", "[oms/h]"},
                    {2, 1, 2, "Läckage vid stor tempdiff", "[oms/h]"}};
        break;
    case 4:
        l.inputs = {{1, 1, 1, "Ange minskning av läckage", "[%]"}};
        break;
    default:
        l.known = false;
    }
    return l;
}

// Doors: the new U-value of every facade's doors.
MeasureLayout doors(const TotalAnalysÅtgärdClass &m) {
    MeasureLayout l;
    if (m.UnderTyp == 1)
        l.inputs = {{1, 1, 1, "Uvärde", "[W/m²·°C]"}};
    else
        l.known = false;
    return l;
}

} // namespace

MeasureLayout MeasureInputLayout(const TotalAnalysÅtgärdClass &m) {
    MeasureLayout l;
    switch (m.typ) {
    case 1:
        l = manual(m);
        break;
    case 2:
    case 4:
    case 5:
        l = envelope(m);
        break;
    case 3:
        l = windows(m);
        break;
    case 6:
        l = airHandling(m);
        break;
    case 7:
    case 9:
    case 15:
        l = loads(m);
        break;
    case 8:
        l = heating(m);
        break;
    case 10:
        l = indoor(m);
        break;
    case 11:
        l = hotWater(m);
        break;
    case 12:
        l = shading(m);
        break;
    case 13:
    case 14:
        l = solarUnit(m);
        break;
    case 16:
        l = sealing(m);
        break;
    case 17:
        l = doors(m);
        break;
    default:
        l.known = false;
    }
    if (!l.known)
        l.message = "Fel i initsiering av meny Typ =" + std::to_string(m.typ) +
                    " Undertyp =" + std::to_string(m.UnderTyp);
    return l;
}

} // namespace qel
