/*
 * Builds the Swedish texts that describe a measure, from one-line sentences to the full printout.
 * Small helpers word units, shares and U-value changes, and both SetStrings and ParameterString
 * draw on them. SetStrings writes numbered lines into the analysis' UTempString with the count in
 * UTempAntal, while ParameterString returns a single text with line feeds. NicePrint gathers name,
 * type, parameters, costs, groups and placement in the measure's GlobalString, and calls
 * SetStrings on the way, so it overwrites those shared lines. NicePrintRows calls NicePrint,
 * breaks the result to the canvas width and prints it row by row over pages.
 */
#include "analysis/measure_texts.h"

#include "common/canvas.h"
#include "common/format_pattern.h"
#include "common/number_input.h"
#include "platform/vb.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qel {

namespace {

const char kLf = '\n';

// Uses the format's decimal sign, so a value follows the user's locale and not the machine's.
std::string num(float x, const NumberFormat &f) {
    return vb::CStr(x, f.decimalSign);
}

// The pattern's percent sign scales by 100, so shares are passed as fractions: 0.25 reads "25%".
std::string percent(float x, const NumberFormat &f) {
    return Format(x, "0%", f);
}

std::string typeAndSub(const TotalAnalysÅtgärdClass &m) {
    return std::to_string(m.typ) + ":" + std::to_string(m.UnderTyp);
}

// The manual measure's unit texts 0..25.
bool manualUnit(double reading, std::string &unit) {
    // The code is rounded before the range test, with halves going to the even number: 25.4 passes
    // as 25, 25.5 becomes 26 and is refused. On refusal the caller's unit is left untouched.
    const double k = vb::roundHalfEven(reading);
    if (k < 0 || k > 25)
        return false;
    // Codes 3 to 25 are accepted but have no unit text, so the sentence then ends after the value.
    unit = k == 0 ? "%" : k == 1 ? "MWh/år" : k == 2 ? "kWh/m².år" : "";
    return true;
}

// The mean of the facade shares, with the roof share for windows.
float facadeShare(const TotalAnalysÅtgärdClass &m, bool withRoof) {
    // The shares sit in slots 1 to 4 and weigh equally, whatever the size of each facade.
    float sum = m.fasad[1] + m.fasad[2] + m.fasad[3] + m.fasad[4];
    // With the roof there are five equal parts. A window measure on all four facades but not the
    // roof gives (4 + 0) / 5 = 0.8, so it does not count as the whole building.
    if (withRoof)
        return (sum + m.ROOF) / 5;
    return sum / 4;
}

// The four U-value texts of facades, roof and slab.
std::string uValueText(int sub, const std::string &factorSubject, const std::string &subject,
                       const std::string &S, const std::string &D1, const char *layerWord) {
    switch (sub) {
    case 1:
        return factorSubject + S + " ändras med en faktor " + D1;
    case 2:
        return subject + S + layerWord + D1 + " W/m²·°C ";
    case 3:
        return subject + S + " ändras så de får ett uvärde på " + D1 + " W/m²·°C ";
    case 4:
        return factorSubject + S + " ändras med en procentsiffra på " + D1 + "%";
    default:
        return {};
    }
}

// The U-value text of the roof (type 4) or the slab (type 5).
std::string roofOrSlabText(TotalAnalysÅtgärdClass &m, const std::string &S,
                           const std::string &undefinedText) {
    const bool roof = m.typ == 4;
    const std::string t = uValueText(m.UnderTyp, roof ? "Takets u-värdet " : "Bottenplattans u-värdet ",
                                     roof ? "Taket " : "Bottenplattan ", S, m.DataAt(1),
                                     " komletteras med ett skikt som har uvärde ");
    return t.empty() ? undefinedText : t;
}

// The one-line texts of the ventilation, heat production, indoor temperature, solar heat and solar cell
// measures (types 6, 8, 10, 13 and 14); the undefined text for a sub-type they do not have.
std::string oneLineText(TotalAnalysÅtgärdClass &m, const std::string &S, const std::string &undefinedText) {
    // The first data value is read as text and inserted unchanged. For subtype 1 of types 6 and 8
    // it is a file name, so it must not be run through number formatting here.
    const auto D1 = [&m] { return m.DataAt(1); };
    const int sub = m.UnderTyp;
    switch (m.typ) {
    case 6:
        return sub == 1   ? "Byte av ventilationssystem. Systemet hämtas från fil:" + D1()
               : sub == 2 ? "Värmeåtervinning ändras till " + D1() + " % "
               : sub == 3 ? "Luftflöde ändras till " + D1() + " l/s.m² "
                          : undefinedText;
    case 8:
        return sub == 1 ? "Byte av värmeproduktion. Systemet hämtas från fil:" + D1() : undefinedText;
    case 10:
        return sub == 1   ? "Innetemperaturen " + S + " ändras med " + D1() + "°C"
               : sub == 2 ? "Innetemperaturen " + S + " blir efter åtgärden " + D1() + "°C"
                          : undefinedText;
    case 13:
        return sub == 1   ? "Lägg till " + D1() + " m² solfångare"
               : sub == 2 ? "Ersätt " + D1() + "% av varmvattenproduktionen med solfångarvärme."
                          : undefinedText;
    case 14:
        return sub == 1   ? "Lägg till " + D1() + " m² solceller"
               : sub == 2 ? "Ersätt " + D1() + "% av elbehovet med solcellsel."
                          : undefinedText;
    default:
        return undefinedText;
    }
}

} // namespace

// Fills UTempString from slot 1 and keeps UTempAntal as the index of the last line written as it
// appends. The manual measure (type 1) can return early with a message in error, before the detail
// and facade lines are added. error may be null, and it is not cleared on success.
void SetStrings(TotalAnalysClass &analysis, TotalAnalysÅtgärdClass &m, const NumberFormat &format,
                std::string *error) {
    auto &L = analysis.UTempString;
    const float a = m.typ == 2 ? facadeShare(m, false) : m.typ == 3 ? facadeShare(m, true) : m.Andel;
    // The test for the whole building is exact. Facade shares 1, 1, 1, 1 give 4 / 4 = 1, while 1,
    // 1, 0, 0 give 0.5 and the text "på 50% av byggnaden".
    const std::string S = a == 1.0f ? "på hela byggnaden" : "på " + percent(a, format) + " av byggnaden";
    // This default goes in first, so that a type which adds no lines of its own still leaves one
    // valid line and a count of 1.
    L[1] = "Class TotalAnalysClass:SetStrings. För närvarande finns ej printrutinför åtgärd " + typeAndSub(m);
    analysis.UTempAntal = 1;
    const std::string undefinedText = "Odefinierad index i Totalanalysclass:SetStrins " + typeAndSub(m);
    auto D = [&m](int k) { return m.DataAt(k); };
    std::vector<std::string> lines;
    const int sub = m.UnderTyp;
    switch (m.typ) {
    case 1: {
        std::string u5, u6, u7;
        // Data 5, 6 and 7 hold the unit codes for the heat, electricity and cooling changes in
        // data 1, 2 and 3.
        if (!manualUnit(TotalAnalysÅtgärdClass::NumValueH(D(5)), u5) ||
            !manualUnit(TotalAnalysÅtgärdClass::NumValueH(D(6)), u6)) {
            if (error != nullptr)
                *error = "Enheten för åtgärd " + std::to_string(m.nr) + " finns inte (0 till 25)";
            return;
        }
        lines.push_back("VärmeEnergin " + S + " ändras med " + D(1) + " " + u5);
        lines.push_back("ElEnergin " + S + " ändras med " + D(2) + " " + u6);
        // The cooling value decides whether there is a third line, so it has to be read as a
        // number, unlike the heat and electricity values, which are only copied as text.
        const std::optional<double> d3 = WholeNumber(D(3));
        if (!d3) {
            L[1] = lines[0];
            L[2] = lines[1];
            if (error != nullptr)
                *error = "\"" + D(3) + "\" är inget tal";
            return;
        }
        // With no cooling change the line is left out, and its unit code is not checked either.
        if (*d3 != 0) {
            if (!manualUnit(TotalAnalysÅtgärdClass::NumValueH(D(7)), u7)) {
                if (error != nullptr)
                    *error = "Enheten för åtgärd " + std::to_string(m.nr) + " finns inte (0 till 25)";
                return;
            }
            lines.push_back("FjärrkyleEnergin " + S + " ändras med " + D(3) + " " + u7);
        }
        break;
    }
    case 2: {
        const std::string t = uValueText(sub, "Fasadernas u-värdet ", "Fasaderna ", S, D(1),
                                         " komletteras med ett skikt som har uvärde ");
        lines.push_back(t.empty() ? undefinedText : t);
        // Data 2 is the reduction of leakage in percent. Zero gets a sentence of its own instead
        // of "0 % mindre".
        if (TotalAnalysÅtgärdClass::NumValueH(D(2)) == 0)
            lines.push_back("Fasaderna " + S + " har samma täthet som tidigare ");
        else
            lines.push_back("Fasaderna " + S + " tätas så läckaget blir " + D(2) + " % mindre ");
        break;
    }
    case 3:
        if (sub == 1) {
            lines.push_back("Fönster " + S + " byts till fönster med följande egenskaper");
            lines.push_back("Uvärde = " + D(2) + " W/m²·°C ");
            lines.push_back("Solfaktor = " + D(1) + " -");
            lines.push_back("Glasandel = " + D(3) + " %");
        } else {
            lines.push_back(undefinedText);
        }
        break;
    case 4:
    case 5:
        lines.push_back(roofOrSlabText(m, S, undefinedText));
        break;
    case 6:
    case 8:
    case 10:
    case 13:
    case 14:
        lines.push_back(oneLineText(m, S, undefinedText));
        break;
    case 7:
    case 9: {
        const std::string subject = m.typ == 7 ? "Belysningen " : "Apparaterna ";
        lines.push_back(sub == 1   ? subject + S + " ändras med en faktor " + D(1)
                        : sub == 2 ? subject + S + " blir efter åtgärden " + D(1) + " W/m²"
                        : sub == 3 ? subject + S + " ändras med " + D(1) + " W/m²"
                        : sub == 4 ? subject + S + " ändras med en procentsiffra på " + D(1) + "%"
                                   : undefinedText);
        break;
    }
    case 11:
    case 12:
    case 15:
    case 16:
        // No line is added for these types, so the lines vector stays empty and neither slot 1 nor
        // the count is touched below.
        break; // the default line stays
    default:
        lines.push_back(undefinedText);
        break;
    }
    // The vector counts from 0 and UTempString from 1. The first line therefore replaces the
    // default text.
    for (size_t i = 0; i < lines.size(); ++i)
        L[i + 1] = lines[i];
    if (!lines.empty())
        analysis.UTempAntal = static_cast<std::int16_t>(lines.size());
    // The details follow the lines already there. With 2 lines and N = 3 the heading goes to slot
    // 3, the details to slots 4 to 6, and the count becomes 2 + 1 + 3 = 6.
    if (m.Detajed_indata == 1) {
        const int N = m.AntalDetaljer();
        L[static_cast<size_t>(analysis.UTempAntal) + 1] = "Detaljerade indata för åtgärden";
        for (int f = 1; f <= N; ++f)
            L[static_cast<size_t>(analysis.UTempAntal + 1 + f)] =
                m.DetaljNamn(f) + " " + num(m.Detalj[static_cast<size_t>(f)], format) + " " +
                m.DetaljSort(f) + " " + m.DetaljText[static_cast<size_t>(f)];
        // The count is raised only after the loop, since the slots above are worked out from its
        // old value.
        analysis.UTempAntal = static_cast<std::int16_t>(analysis.UTempAntal + 1 + N);
    }
    // Added for every type that gets this far, also those that do not act on facades. The order of
    // the slots is south, east, west, north.
    L[static_cast<size_t>(analysis.UTempAntal) + 1] =
        "Andel av fasad som ska åtgärdas. Söder:" + num(m.fasad[1], format) +
        " Öster:" + num(m.fasad[2], format) + " Väster:" + num(m.fasad[3], format) +
        " Norr:" + num(m.fasad[4], format);
    analysis.UTempAntal = static_cast<std::int16_t>(analysis.UTempAntal + 1);
}

namespace {

// The load-change text of lighting, appliances and person heat.
std::string loadChangeText(TotalAnalysÅtgärdClass &m, const std::string &undefinedText) {
    // Makes sure that data 1 to 10 exist, because the lambda below indexes Data directly. This
    // changes the measure itself: merely asking for its text can lengthen its data list.
    if (m.DataAntal() < 10)
        m.Data.resize(10);
    const auto D = [&m](int k) { return m.Data[static_cast<size_t>(k) - 1]; };
    // Data 10 and 9 are switches that choose the layout of data 1 to 8. F = 1 means separate
    // values for season and for weekday/weekend; with F = 0, W = 1 means weekday/weekend and W = 0
    // means summer/winter. Other combinations give an empty text.
    const double F = LeadingNumber(D(10));
    const double W = LeadingNumber(D(9));
    const int sub = m.UnderTyp;
    // The tables below are indexed by sub - 1, so this check has to come before they are used.
    if (sub < 1 || sub > 4)
        return undefinedText;
    static const char *const word[] = {"Faktor", "Värde", "Minskning", "Faktor"};
    static const char *const unit[] = {"", "w/m²", "w/m²", "%"};
    static const char *const headA[] = {
        "Olika faktorer sommar/vinter och olika vardag/helg (1 = lika .5 = halva värdet)",
        "Olika förbukningar sommar/vinter och olika vardag/helg [w/m²]",
        "Olika minskningar av förbukningar sommar/vinter och olika vardag/helg [w/m²]",
        "Olika faktorer sommar/vinter och olika vardag/helg [%]"};
    static const char *const headB[] = {
        "Olika faktorer vardag/helg (1 = lika .5 = halva värdet)", "Olika förbukningar vardag/helg [w/m²]",
        "Olika minskningar av förbukningar vardag/helg [w/m²]", "Olika faktorer vardag/helg [%]"};
    static const char *const headC[] = {
        "Olika faktorer sommar/vinter och olika vardag/helg (1 = lika .5 = halva värdet)",
        "Olika förbukningar sommar/vinter och olika vardag/helg [w/m²]",
        "Olika minskningar av förbukningar sommar/vinter och olika vardag/helg [w/m²]",
        "Olika faktorer sommar/vinter och olika vardag/helg %"};
    const std::string w = word[sub - 1];
    const std::string u = unit[sub - 1];
    static const char *const parts[] = {"vardag dag", "vardag natt", "helg dag", "helg natt"};
    std::string t;
    // All eight values are in use: data 1 to 4 for summer and 5 to 8 for winter, in the same order
    // of parts. Each row pairs them, so the row for i = 1, "vardag natt", shows data 2 and data 6.
    if (F == 1) {
        t = std::string(headA[sub - 1]) + kLf;
        for (int i = 0; i < 4; ++i) {
            std::string winter = (sub == 1 ? "" : " ") + w + " för vinter " + parts[i] + " = ";
            if (i == 3 && sub == 3)
                winter = "Minskning för vinter helg natt = ";
            if (i == 3 && sub == 4)
                winter = "F aktor för vinter helg natt = ";
            t += w + " för sommar " + parts[i] + " = " + D(i + 1) + u + winter + D(i + 5) + u + kLf;
        }
    } else if (F == 0 && W == 1) {
        t = std::string(headB[sub - 1]) + kLf;
        for (int i = 0; i < 4; ++i)
            t += w + " för " + parts[i] + " = " + D(i + 1) + u + kLf;
    } else if (F == 0 && W == 0) {
        static const char *const seasons[] = {"sommar dag", "sommar natt", "vinter dag", "vinter natt"};
        t = std::string(headC[sub - 1]) + kLf;
        for (int i = 0; i < 4; ++i)
            t += w + " för " + seasons[i] + " = " + D(i + 1) + u + kLf;
    }
    return t;
}

} // namespace

// Gives the name to show for a measure. When the analysis combines measures and this one has a
// group from 1 to 25, the group's name stands in for its own. Without an analysis the own name is
// still returned, and message, if given, tells about the missing parent.
std::string NamnCmx(const TotalAnalysClass *analysis, const TotalAnalysÅtgärdClass &m, std::string *message) {
    if (analysis == nullptr) {
        if (message != nullptr)
            *message = "Åtgärd nr " + std::to_string(m.nr) + " Namn:" + m.Namn + " har ingen förälder!";
        return m.Namn;
    }
    if (analysis->Combine != 0 && m.KombinationsIndex > 0 && m.KombinationsIndex <= 25)
        return analysis->GruppAt(2, m.KombinationsIndex).Gruppnamn;
    return m.Namn;
}

// Returns the parameter text without touching UTempString, but for types 7, 9 and 15 it may
// lengthen the measure's data, so it needs a non-const measure.
std::string ParameterString(TotalAnalysÅtgärdClass &m, const NumberFormat &format) {
    std::string S;
    // Only facades, windows and roof state a share here; for other types S stays empty. The roof
    // uses ROOF, where SetStrings takes Andel, and a share of 0 reads "för byggnaden" instead of a
    // percentage.
    if (m.typ >= 2 && m.typ <= 4) {
        const float a = m.typ == 2 ? facadeShare(m, false) : m.typ == 3 ? facadeShare(m, true) : m.ROOF;
        S = a == 0   ? "för byggnaden"
            : a == 1 ? "på hela byggnaden"
                     : "på " + percent(a, format) + " av byggnaden";
    }
    const std::string undefinedText = "Odefinierad index i TotalanalysÅtgärdClass:SetStrings " +
                                      std::to_string(m.typ) + ":" + std::to_string(m.UnderTyp);
    auto D = [&m](int k) { return m.DataAt(k); };
    const int sub = m.UnderTyp;
    switch (m.typ) {
    case 1: {
        std::string u5, u6, u7;
        // The result is ignored on purpose of display only: a code outside 0 to 25 leaves the unit
        // empty, while SetStrings stops with an error for the same data.
        manualUnit(TotalAnalysÅtgärdClass::NumValueH(D(5)), u5);
        manualUnit(TotalAnalysÅtgärdClass::NumValueH(D(6)), u6);
        std::string t = "Värme-Energin " + S + " ändras med " + D(1) + " " + u5 + kLf + "El-Energin " + S +
                        " ändras med " + D(2) + " " + u6;
        const std::optional<double> d3 = WholeNumber(D(3));
        // A cooling value that is no number is treated like zero, and the line is left out without
        // a message.
        if (d3 && *d3 != 0) {
            manualUnit(TotalAnalysÅtgärdClass::NumValueH(D(7)), u7);
            t += std::string(1, kLf) + "Kyl-Energin " + S + " ändras med " + D(3) + " " + u7;
        }
        return t;
    }
    case 2: {
        std::string t = uValueText(sub, "Fasadernas u-värdet ", "Fasaderna ", S, D(1),
                                   " kompletteras med ett skikt som har uvärde ");
        if (t.empty())
            t = undefinedText;
        t += kLf;
        if (TotalAnalysÅtgärdClass::NumValueH(D(2)) == 0)
            t += "Fasaderna " + S + " har samma täthet som tidigare ";
        else
            t += "Fasaderna " + S + " tätas så läckaget blir " + D(2) + " % mindre ";
        return t;
    }
    case 3:
        if (sub != 1)
            return undefinedText;
        return "Fönster " + S + " byts till fönster med följande egenskaper" + kLf + "Solfaktor = " + D(1) +
               " -" + kLf + "Uvärde = " + D(2) + " W/m²·°C " + kLf + "Glasandel = " + D(3) + " %";
    case 4:
    case 5:
        return roofOrSlabText(m, S, undefinedText);
    case 6:
    case 8:
    case 10:
    case 13:
    case 14:
        return oneLineText(m, S, undefinedText);
    case 7:
    case 9:
    case 15:
        // These types get the whole table of values by season and day, where SetStrings writes one
        // sentence from data 1 for types 7 and 9 and keeps its default line for 15.
        return loadChangeText(m, undefinedText);
    case 11:
        return sub == 1   ? "Förändring av varmvattenförbrukning ändras med en faktor på " + D(1)
               : sub == 2 ? "Varmvattenförbrukning " + D(1)
               : sub == 3 ? "Varmvattenförbrukning ändras till " + D(1) + "kWh/m²"
               : sub == 4 ? "Varmvattenförbrukning minskas med " + D(1) + "%"
                          : undefinedText;
    case 12:
        return sub == 1 ? "Fasadernas solskydd " + S + " ändras med en faktor " + D(1) : undefinedText;
    case 16:
        return sub == 1   ? "Tätning av byggnad med faktor på " + D(1)
               : sub == 2 ? "Tätning av byggnad " + D(1)
               : sub == 3 ? "Nya värden på luftläckage i byggnad " + D(1) + "oms/h"
               : sub == 4 ? "Tätning av byggnadens läckage med " + D(1) + "%"
                          : undefinedText;
    default:
        return "Odefinierad första index i TotalanalysÅtgärdClass:SetStrings " + std::to_string(m.typ) + kLf;
    }
}

namespace {

// The positions of the measures of the no-combination group of m; "" with one member or none.
std::string memberList(const TotalAnalysClass &analysis, const TotalAnalysÅtgärdClass &m) {
    std::vector<int> members;
    for (int p = 1; p <= analysis.AntalÅtgärder; ++p) {
        // Positions start at 1. A slot that is empty or beyond the vector counts as group 0, so
        // the list is meaningful only when m itself has a group above 0.
        const auto *other = static_cast<size_t>(p) < analysis.Åtgärd.size()
                                ? analysis.Åtgärd[static_cast<size_t>(p)].get()
                                : nullptr;
        const std::int16_t group = other != nullptr ? other->EjKombinationsIndex : 0;
        // The measure's own position is included even if the stored entry there does not carry the
        // same group.
        if (group == m.EjKombinationsIndex || p == m.nr)
            members.push_back(p);
    }
    if (members.size() <= 1)
        return {};
    std::string t;
    // All but the last are joined with commas and the last with "och": members 2, 5 and 7 give
    // "2,5 och 7".
    for (size_t i = 0; i + 1 < members.size(); ++i)
        t += (i == 0 ? "" : ",") + std::to_string(members[i]);
    return t + " och " + std::to_string(members.back());
}

} // namespace

// gruppNr only decides whether there is a text at all; below 1 the result is empty. The members
// come from the measure's own EjKombinationsIndex.
std::string GruppText(const TotalAnalysClass &analysis, const TotalAnalysÅtgärdClass &m, int gruppNr,
                      const std::string &startText) {
    if (gruppNr < 1)
        return {};
    const std::string list = memberList(analysis, m);
    return list.empty() ? "Endast denna åtgärd ingår i gruppen" : startText + list;
}

std::string NicePrint(TotalAnalysClass *analysis, TotalAnalysÅtgärdClass &m, const MeasureTextContext &c) {
    // G refers to the measure's GlobalString, so the text is built in place and stays there after
    // the call. Without an analysis only the heading is stored, and the returned text is empty.
    std::string &G = m.GlobalString;
    G = "Åtgärd nr " + std::to_string(m.nr) + " : " + m.Namn + kLf;
    if (analysis == nullptr)
        return {};
    const NumberFormat &f = c.format;
    auto add = [&G](const std::string &line) { G += line + kLf; };
    // Type and subtype are limited to 0 to 255 before each lookup, so an odd stored value cannot
    // reach outside that range.
    add("Typ av åtgärd : " + analysis->GetÅtgärdsTypNamn(std::clamp<int>(m.typ, 0, 255), 0));
    if (analysis->ÅtgärdsSubTypAntalOf(std::clamp<int>(m.typ, 0, 255)) != 0)
        add("              : " +
            analysis->GetÅtgärdsTypNamn(std::clamp<int>(m.typ, 0, 255), std::clamp<int>(m.UnderTyp, 0, 255)));
    // A help text that is blank or just "*" is skipped. The trimmed copy serves that test only;
    // the text is printed with its spaces as stored.
    const std::string help3 = m.HelpAt(3);
    const auto first = help3.find_first_not_of(' ');
    const std::string trimmed = first == std::string::npos
                                    ? std::string()
                                    : help3.substr(first, help3.find_last_not_of(' ') - first + 1);
    if (!trimmed.empty() && trimmed != "*")
        add(help3);
    add(ParameterString(m, f));
    // Brukstid is an index into the analysis' table of lifetimes, not a number of years. Outside 0
    // to 25 the lifetime is shown as 0.
    const float years =
        m.Brukstid >= 0 && m.Brukstid <= 25 ? analysis->BrukstidsTid[static_cast<size_t>(m.Brukstid)] : 0.0f;
    add("Den ekonomiska livslängden på åtgärden är " + num(years, f) + " År");
    if (m.KombinationsIndex > 0)
        add("Åtgärden ingår i en kombination av åtgärder (se kombinationsgrupp " +
            std::to_string(m.KombinationsIndex) + ")");
    if (m.SkallGrupp > 0)
        add("Åtgärden ingår i en grupp av åtgärder där en av dessa måste åtgärdas (se skallgrupp " +
            std::to_string(m.SkallGrupp) + ")");
    if (m.EjKombinationsIndex > 0) {
        const std::string list = memberList(*analysis, m);
        add("Åtgärden ingår i en grupp av åtgärder som ej går att kombinera (se ejkombinationsgrupp " +
            std::to_string(m.EjKombinationsIndex) + " " +
            (list.empty() ? std::string("(Endast denna åtgärd ingår i gruppen)") : "(" + list + ")") + ")");
    }
    if (m.EfterAnnanÅtgärd > 0) {
        const size_t other = static_cast<size_t>(m.EfterAnnanÅtgärd);
        // If the required measure does not exist, the name of a newly constructed measure is shown
        // instead.
        const std::string name = other < analysis->Åtgärd.size() && analysis->Åtgärd[other]
                                     ? analysis->Åtgärd[other]->Namn
                                     : TotalAnalysÅtgärdClass().Namn;
        add("Åtgärden kan ej utföras om inte åtgärd " + std::to_string(m.EfterAnnanÅtgärd) + "(" + name +
            ") är utförd");
    }
    // A copy is taken because the free roof area comes from the analysis, and the caller's context
    // must stay unchanged.
    MeasureAreas areas = c.areas;
    areas.freeRoof = analysis->SolarArea;
    add("Kostnaden för åtgärden = " + num(m.kostnad, f) + " " + KostnadsLabelI(m.KostnadSort));
    // Kinds above 2 are priced per quantity, so the total is worked out as well. It is in kronor
    // and divided by 1000: 200000 is shown as "200.0 Kkr".
    if (m.KostnadSort > 2)
        add("Totalt " + Format(NormKostnadI(m, m.KostnadSort, areas) / 1000, "0.0", f) + " Kkr" + " (" +
            Format(NormAreaI(m, m.KostnadSort, areas), "0", f) + "m²)");
    const std::string label = DriftKostnadsLabelI(m.DriftKostnadSort);
    if (m.DriftKostnad == 0) {
        add("Åtgärden medför en ingen förändrad driftkostnad mer än energikostnaden " +
            num(m.DriftKostnad, f) + " " + label);
    } else if (m.DriftKostnad > 0) {
        add("Åtgärden medför en ökad driftkostnad utanför energikostnaden på = " + num(m.DriftKostnad, f) +
            " " + label);
        // Running costs use another scale of kinds than investments: here a total is shown from
        // kind 5.
        if (m.DriftKostnadSort > 4) {
            add("");
            add("Totalt " + Format(NormDriftKostnadI(m, m.DriftKostnadSort, areas) / 1000, "0.0", f) +
                " Kkr/år" + " (" + Format(NormDriftAreaI(m, m.DriftKostnadSort, areas), "0", f) + "m²)");
        }
    } else {
        add("");
        // The sentence already says reduction, so the sign is turned: -5000 is shown as 5000. The
        // total below is negated in the same way, but the area is not.
        add("Minskning av driftkostnad utanför energikostnaden pga åtgärden = " + num(-m.DriftKostnad, f) +
            " " + label);
        if (m.DriftKostnadSort > 4) {
            add("");
            add("Totalt " + Format(-NormDriftKostnadI(m, m.DriftKostnadSort, areas) / 1000, "0.0", f) +
                " Kkr/år" + " (" + Format(NormDriftAreaI(m, m.DriftKostnadSort, areas), "0", f) + "m²)");
        }
    }
    add("");
    // This replaces whatever UTempString held, so the lines are copied at once, before another
    // measure is written there. No error text is asked for.
    SetStrings(*analysis, m, f);
    for (int i = 1; i <= analysis->UTempAntal; ++i)
        add(analysis->UTempString[static_cast<size_t>(i)]);
    if (m.Prioritet == 0) {
        add("Åtgärden har ingen styrd plats");
    } else {
        // The order of this list gives Prioritet its meaning. With N = 5, indexes 3 to 5 are
        // places 2 to 4 from the start and 6 to 8 the same places from the end, so 7 reads "på
        // plats 3 från slutet". The same value means something else when N changes, so
        // dialogMeasures must match the list it was chosen from.
        std::vector<std::string> places{"Ingen fix placering", "Först", "Sist"};
        const int N = c.dialogMeasures;
        for (int k = 2; k <= N - 1 && places.size() < 301; ++k)
            places.push_back("på plats " + std::to_string(k) + " från början");
        for (int k = 2; k <= N - 1 && places.size() < 301; ++k)
            places.push_back("på plats " + std::to_string(k) + " från slutet");
        const int k = vb::CInt(m.Prioritet);
        add("Åtgärden ska placeras " +
            (k >= 0 && static_cast<size_t>(k) < places.size() ? places[k] : std::string()));
    }
    // The two limits exclude each other here; if both flags are set, weekdays win.
    if (m.WorkDayAction == 1)
        add("Åtgärden ska ska bara gälla på vardagar.");
    else if (m.WeekEndAction == 1)
        add("Åtgärden ska ska bara gälla på helger.");
    if (m.PartOfRoom == 1 && c.roomTypes > 1) {
        std::string list;
        for (int i = 1; i <= std::min(c.roomTypes, 255); ++i) {
            // Room types count from 1 in roomNames but from 0 in RumVal, hence the - 1. Shares of
            // 0 or less are skipped, a share of 1 shows the name alone, and 0.5 adds "(50%)".
            const float v = m.RumVal[static_cast<size_t>(i) - 1];
            if (v <= 0)
                continue;
            list += static_cast<size_t>(i) < c.roomNames.size() ? c.roomNames[static_cast<size_t>(i)]
                                                                : std::string();
            list += v != 1 ? "(" + percent(v, f) + "), " : std::string(", ");
        }
        if (!list.empty()) {
            add("Åtgärden ska ska bara i följande rum.");
            add(list);
        }
    }
    if (m.typ == 13 || m.typ == 14) {
        if (m.UseHorisont == 0)
            add("Ingen horisontavskärmning.");
        else if (m.UseHorisont == 1)
            add("Samma horisontavskärmning som för byggnad");
        else if (m.UseHorisont == 2)
            add("Egen angiven horisontavskärmning (" + m.UseHorisontFile + ")");
    }
    return G;
}

namespace {

// The characters of a UTF-8 text, one text each.
std::vector<std::string> characters(const std::string &s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        n = std::min(n, s.size() - i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Joins up to count characters and stops at the end of the list, so count may reach past it.
std::string join(const std::vector<std::string> &chars, size_t from, size_t count) {
    std::string t;
    for (size_t i = from; i < from + count && i < chars.size(); ++i)
        t += chars[i];
    return t;
}

} // namespace

// Prints one measure from startRow and returns the row where the next one can go on. maxLength is
// in the canvas' own unit for text width, and frame may be null.
int NicePrintRows(TotalAnalysClass *analysis, TotalAnalysÅtgärdClass &m, const MeasureTextContext &c,
                  Canvas &canvas, double maxLength, int startRow, int maxRow, bool allPages, PageFrame frame,
                  void *frameUser) {
    // Set before any width is measured, since bold left over from earlier printing would affect
    // where the lines break.
    canvas.setFontBold(false);
    const std::string text = NicePrint(analysis, m, c);
    constexpr size_t kMaxLines = 3001;
    std::vector<std::string> lines{std::string(56, '-')};
    size_t start = 0;
    // NicePrint ends its text with a line feed, so the last segment is empty and leaves a blank
    // row after the measure. The limit of 3001 lines includes the dashes.
    while (start <= text.size() && lines.size() < kMaxLines) {
        const size_t end = text.find(kLf, start);
        const std::string segment =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (canvas.textWidth(segment) <= maxLength) {
            lines.push_back(segment);
        } else {
            const std::vector<std::string> chars = characters(segment);
            size_t from = 0;
            while (from < chars.size() && lines.size() < kMaxLines) {
                long length = static_cast<long>(chars.size() - from);
                // Starts with all that remains and drops five characters at a time. With 83 left
                // and room for 60 it tries 83, 78, 73, 68, 63 and takes 58, so a row can be up to
                // four characters shorter than it might be. Breaks do not look for spaces.
                while (length > 0 &&
                       canvas.textWidth(join(chars, from, static_cast<size_t>(length))) > maxLength)
                    length -= 5;
                if (length <= 0) {
                    // Fewer than five may fit; when not even one does, the rest is left out.
                    length = 1;
                    if (canvas.textWidth(chars[from]) > maxLength)
                        break;
                    // Grows by one from a single character that fits. With 13 left and room for 2,
                    // the steps 13, 8, 3 and -2 find nothing, and this loop then arrives at 2.
                    while (from + static_cast<size_t>(length) < chars.size() &&
                           canvas.textWidth(join(chars, from, static_cast<size_t>(length) + 1)) <= maxLength)
                        ++length;
                }
                lines.push_back(join(chars, from, static_cast<size_t>(length)));
                // length is at least 1 here, so each turn moves forward and the loop ends.
                from += static_cast<size_t>(length);
            }
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    int r = startRow;
    for (size_t i = 0; i < lines.size(); ++i) {
        canvas.setFontBold(i == 1);
        canvas.setCurrentX(2);
        // Rows are 0.4 apart below a top margin: row 1 lies at 1.4 and row 50 at 21.
        canvas.setCurrentY(0.4 * r + 1);
        canvas.printText(lines[i]);
        // The page is ended as soon as its last row is printed, not when the next line needs room.
        // A measure that ends exactly on maxRow therefore returns row 1, with the frame already
        // drawn.
        if (r + 1 > maxRow) {
            if (allPages)
                canvas.newPage();
            else
                canvas.endDoc();
            if (frame != nullptr)
                frame(canvas, "Totalkoncept", frameUser);
            r = 1;
        } else {
            ++r;
        }
    }
    return r;
}

} // namespace qel
