/*
 * Turns the project's variables into "name=value" lines and writes them to a text file.
 * ProjectVariableLines appends the lines in a fixed order through a small Listing helper, which
 * formats numbers in one place; DumpProjectVariables takes the parts of a document, joins the
 * lines and replaces prfil.txt. Values that depend on the day type are listed for the one day type
 * in USERDAY_I.
 */
#include "project/variable_listing.h"

#include "common/helper_services.h"
#include "platform/atomic_file.h"
#include "platform/cp1252.h"
#include "platform/vb.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/program_settings.h"

#include <stdexcept>

namespace qel {

namespace {

// Appends to the caller's vector through a reference, so that vector must outlive the object. The
// typed methods differ in how the number becomes text, not in where it goes.
class Listing {
public:
    Listing(std::vector<std::string> &lines, std::string sign) : lines_(lines), sign_(std::move(sign)) {}

    // Numbers as the listing prints them: a blank for the sign of a non-negative number, and one after.
    void num(const std::string &name, double v, bool single) {
        // A Single is narrowed back before it becomes text: 0.1 held as a float is about
        // 0.100000001 once widened to double, and those extra digits would otherwise appear in the
        // listing.
        const std::string t = single ? vb::CStr(static_cast<float>(v), sign_) : vb::CStr(v, sign_);
        // With a point as decimal sign, 2.5 under the name x gives "x= 2.5 " and -2.5 gives
        // "x=-2.5 ", both ending in a blank.
        lines_.push_back(name + "=" + (v < 0 ? "" : " ") + t + " ");
    }
    void f(const std::string &name, float v) { num(name, v, true); }
    void d(const std::string &name, double v) { num(name, v, false); }
    // An int fits exactly into a double, so it can share the path of the doubles.
    void i(const std::string &name, int v) { num(name, v, false); }
    // Text is added as it is, without the blanks that surround numbers.
    void s(const std::string &name, const std::string &v) { lines_.push_back(name + "=" + v); }
    void empty(const std::string &name) { lines_.push_back(name + "="); }

private:
    std::vector<std::string> &lines_;
    std::string sign_;
};

} // namespace

// Builds the lines without touching any file. The names are fixed labels, not keys: some occur
// more than once, such as Qe_Totalyta and "I ", so the order of the calls is part of the output.
std::vector<std::string> ProjectVariableLines(const Project &p, const ProjectOutside &x,
                                              const std::string &decimalSign, const Services &services) {
    std::vector<std::string> lines;
    Listing o(lines, decimalSign);
    // Used as the index throughout, while the labels keep the word USERDAY_I; the day type's
    // number is therefore not visible in them.
    const int d = x.USERDAY_I;
    auto n = [](int v) { return std::to_string(v); };
    o.i("v", 201206);
    o.s("Ps_AktuelProjectFile ", p.Ps_AktuelProjectFile);
    // The second index is the outer loop, and the flag follows its four numbers. There are flags
    // for 0 to 2 only, so this section has 16 numbers and 3 flags, 19 lines in all.
    for (int k = 0; k <= 3; ++k) {
        for (int i = 0; i <= 3; ++i)
            o.f("Qe_Wall(" + n(i) + ", " + n(k) + ") ", p.Qe_Wall(i, k));
        if (k <= 2)
            o.i("Bl_Wall(" + n(k) + ") ", p.Bl_Wall(k));
    }
    for (int k = 0; k <= 3; ++k) {
        for (int i = 0; i <= 3; ++i)
            o.f("Qe_Window(" + n(i) + ", " + n(k) + ") ", p.Qe_Window(i, k));
        if (k <= 2)
            o.i("Bl_Window(" + n(k) + ") ", p.Bl_Window(k));
    }
    for (int k = 0; k <= 3; ++k)
        o.i("Bl_Avskuggning(" + n(k) + ")", p.Bl_Avskuggning(k));
    for (int k = 0; k <= 3; ++k)
        o.f("Qe_Roof(" + n(k) + ") ", p.Qe_Roof(k));
    for (int k = 0; k <= 4; ++k)
        o.f("Qe_Base(" + n(k) + ") ", p.Qe_Base(k));
    for (int k = 0; k <= 4; ++k)
        o.f("Qe_Floor(" + n(k) + ") ", p.Qe_Floor(k));
    o.f("Lv_FlyttTemp ", p.Lv_FlyttTemp);
    o.f("Lv_MinTillatenTemp(USERDAY_I,1) ", p.Lv_MinTillatenTemp(d, 1));
    o.f("Lv_MinTillatenTemp(USERDAY_I,2) ", p.Lv_MinTillatenTemp(d, 2));
    o.f("Lv_MaxTillatenTemp(USERDAY_I,1) ", p.Lv_MaxTillatenTemp(d, 1));
    o.f("Lv_MaxTillatenTemp(USERDAY_I,2) ", p.Lv_MaxTillatenTemp(d, 2));
    // The label comes from the language texts, so this line's name can change with the program
    // language, as can the one for the building angle below.
    o.i(services.text(1608), x.SolarLoadOn);
    o.f("Qe_Totalyta", p.Qe_Totalyta);
    o.f(services.text(1610), p.Omgivning.ByggnadsVinkel);
    // Printed with a name and no value at all, not even the blanks of a number.
    o.empty("Bl_Vind");
    o.f("Qe_TotalOmgivningsyta", p.Qe_TotalOmgivningsyta);
    o.f("Qe_Totalyta", p.Qe_Totalyta);
    o.i("Bl_BaseArea", p.Bl_BaseArea);
    for (int k = 0; k <= 4; ++k)
        o.i("Pl_stdkomp(" + n(k) + ")", p.Pl_stdkomp(k));
    o.i("Bl_UserFlowSel(userday_i)", p.Bl_UserFlowSel(d));
    o.i("Qe_Systemval(USERDAY_I)", p.Qe_Systemval(d));
    o.f("Qe_Verkningsgrad(userday_i)", p.Qe_Verkningsgrad(d));
    o.f("Qe_SupplyAirTemp_low(userday_i)", p.Qe_SupplyAirTemp_low(d));
    o.f("Qe_SupplyAirTemp_high(USERDAY_I)", p.Qe_SupplyAirTemp_high(d));
    o.f("Qe_MinFlow(USERDAY_I,0)", p.Qe_MinFlow(d, 0));
    o.f("Qe_MinFlow(USERDAY_I,1)", p.Qe_MinFlow(d, 1));
    o.f("Qe_SupplyAirFlow_Max(USERDAY_I)", p.Qe_SupplyAirFlow_Max(d));
    o.f("Lv_MaxStoreEffekt", p.Lv_MaxStoreEffekt);
    o.i("Pl_NoSimp", p.Pl_NoSimp);
    o.i("Pv_SimpVal", p.Pv_SimpVal);
    o.i("Bl_TwoFlow(userday_i)", p.Bl_TwoFlow(d));
    o.f("Qe_SupplyAirFlow_Dim(USERDAY_I)", p.Qe_SupplyAirFlow_Dim(d));
    o.f("Qe_DFlowBreak(userday_i,0)", p.Qe_DFlowBreak(d, 0));
    o.f("Qe_DFlowBreak(userday_i,1)", p.Qe_DFlowBreak(d, 1));
    o.f("Qe_Max_int_Belastning(userday_i)", p.Qe_Max_int_Belastning(d));
    o.f("Kv_MarkReflektion", p.Kv_MarkReflektion);
    o.f("Qe_UteTempMax_inblås(userday_i)", p.Qe_UteTempMax_inblås(d));
    o.f("Qe_UteTempMin_inblås(userday_i)", p.Qe_UteTempMin_inblås(d));
    o.f("Qe_HygienFlow(userday_i,1)", p.Qe_HygienFlow(d, 1));
    o.f("Qe_HygienFlow(userday_i,2)", p.Qe_HygienFlow(d, 2));
    o.i("Qe_FlowSort(2)", p.Qe_FlowSort(2));
    o.i("Qe_FlowSort(1)", p.Qe_FlowSort(1));
    // The whole array on one line: its elements 0 to 5 in index order.
    std::string all;
    // Each element brings its own leading blank or minus sign and a trailing blank, so 1, 0 and -1
    // in a row read " 1  0 -1 ". The line goes out as text because the blanks are already in it.
    for (int k = 0; k <= 5; ++k)
        all += (p.Qe_FlowSort(k) < 0 ? "" : " ") + std::to_string(p.Qe_FlowSort(k)) + " ";
    o.s("Qe_FlowSort", all);
    o.i("Qe_CoolRegen(userday_i)", p.Qe_CoolRegen(d));
    o.f("Qe_Fantal(userday_i)", p.Qe_Fantal(d));
    o.i("Qe_FreqContr(userday_i)", p.Qe_FreqContr(d));
    o.f("Qe_Wallalfa   ", p.Qe_Wallalfa);
    o.f("Qe_Flooralfa  ", p.Qe_Flooralfa);
    o.f("Qe_Roofalfa   ", p.Qe_Roofalfa);
    o.f("Qe_Basealfa   ", p.Qe_Basealfa);
    o.i("Bl_AC(USERDAY_I)", p.Bl_AC(d));
    o.f("Qe_Leaking", p.Qe_Leaking);
    o.f("Qe_Leakfakt", p.Qe_Leakfakt);
    o.f("Qe_Walldeep", p.Qe_Walldeep);
    o.f("Qe_Wallsunheat", p.Qe_Wallsunheat);
    o.f("Qe_Roofdeep", p.Qe_Roofdeep);
    o.f("Qe_Roofsunheat", p.Qe_Roofsunheat);
    o.f("Bl_CoolLimit", p.Bl_CoolLimit);
    o.f("Bl_ForcedNightCool(userday_i)", p.Bl_ForcedNightCool(d));
    o.f("Qe_ForcedNightCool_ON(USERDAY_I)", p.Qe_ForcedNightCool_ON(d));
    o.f("Qe_ForcedNightCool_OFF(userday_i)", p.Qe_ForcedNightCool_OFF(d));
    for (int k = 0; k <= 5; ++k)
        o.i("popt.Partdesk(" + n(k) + ")", x.Partdesk[static_cast<size_t>(k)]);
    o.f("Qe_CoolFactor(USERDAY_I)", p.Qe_CoolFactor(d));
    o.f("Qe_FreeCoolTemp(USERDAY_I)", p.Qe_FreeCoolTemp(d));
    o.f("Qe_VOLYM", p.Qe_VOLYM);
    o.i("Bl_VolChange", p.Bl_VolChange);
    // A constant 0, not a value of the project.
    o.i("I ", 0);
    o.i("Ll_diff_area_m2", p.Ll_diff_area_m2);
    o.f("Ll_Max_rumstyper", p.Ll_Max_rumstyper);
    // Declared outside the loop because its final value is listed afterwards: three room types
    // leave it at 4, and none leaves it at 1.
    int I = 1;
    // The second condition keeps the index inside the tables when the stored count is larger than
    // kLastRoomType.
    for (; I <= p.Ll_Max_rumstyper && I <= kLastRoomType; ++I) {
        o.f("Lv_diff_area(I)", p.Lv_diff_area(I));
        o.s("Ps_Typename(I)", p.Ps_Typename(I));
        for (int j = 1; j <= 3; ++j) {
            o.i("LI_Different_in_Year(USERDAY_I,j, I)", p.LI_Different_in_Year(d, j, I));
            const char *names[] = {"Lv_Load", "Lv_SamEne", "Lv_SamEff"};
            // Four lines per table, with the first of the two varying indices changing fastest:
            // (1, 1), (2, 1), (1, 2), (2, 2).
            for (const char *table : names)
                for (const auto &[a, b] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) {
                    // The table name serves both as label and as selector, so it is compared as
                    // text; a name that matches neither test falls through to Lv_SamEff.
                    const float v = std::string(table) == "Lv_Load"     ? p.Lv_Load(d, j, a, b, I)
                                    : std::string(table) == "Lv_SamEne" ? p.Lv_SamEne(d, j, a, b, I)
                                                                        : p.Lv_SamEff(d, j, a, b, I);
                    o.f(std::string(table) + "(USERDAY_I,j, " + n(a) + ", " + n(b) + ", I) ", v);
                }
        }
    }
    // One past the last room type listed.
    o.i("I ", I);
    o.f("Lv_InternalShade", p.Lv_InternalShade);
    o.i("Pv_BrytPunkt(USERDAY_I)", p.Pv_BrytPunkt(d));
    o.i("Qe_NUTEK", p.Qe_NUTEK);
    for (int k = 0; k <= 9; ++k)
        o.s("Bs_beskriv(" + n(k) + ")", p.Bs_beskriv(k));
    o.i("Qe_NightFan(userday_i)", p.Qe_NightFan(d));
    o.i("Bl_FreeCool(USERDAY_I)", p.Bl_FreeCool(d));
    o.i("MyClimate.SiteNr", x.ClimateSiteNr);
    // This line and the two after it hold constants, whatever the project contains.
    o.i("L", 0);
    o.i("I", 10);
    o.i("I", 10);
    o.d("Pv_ChangeTime", p.Pv_ChangeTime);
    o.i("Qe_NightOnlyLowFlow(userday_i)", p.Qe_NightOnlyLowFlow(d));
    o.f("Qe_CoolingDimTemp(USERDAY_I)", p.Qe_CoolingDimTemp(d));
    // Six numbers for each of five values of g, 30 lines.
    for (int g = 0; g <= 4; ++g) {
        o.f("Qe_ShadeOnTemp(" + n(g) + ",0)", p.Qe_ShadeOnTemp(g, 0));
        o.f("Qe_ShadeOnTemp(" + n(g) + ",1)", p.Qe_ShadeOnTemp(g, 1));
        o.f("Qe_ShadeFaktorDir(" + n(g) + ",0)", p.Qe_ShadeFaktorDir(g, 0));
        o.f("Qe_ShadeFaktorDir(" + n(g) + ",1)", p.Qe_ShadeFaktorDir(g, 1));
        o.f("Qe_ShadeFaktorDiff(" + n(g) + ",0)", p.Qe_ShadeFaktorDiff(g, 0));
        o.f("Qe_ShadeFaktorDiff(" + n(g) + ",1)", p.Qe_ShadeFaktorDiff(g, 1));
    }
    o.i("Qe_Ene_Eff", p.Qe_Ene_Eff);
    o.i("Qe_A_Sam", p.Qe_A_Sam);
    o.i("Qe_Antal_ExtraEl", p.Qe_Antal_ExtraEl);
    int u = 0;
    // Counts from 0, unlike the room types, so the count itself is excluded: a count of 2 lists
    // entries 0 and 1. kLastExtraEl is the last valid index and is included.
    for (; u < p.Qe_Antal_ExtraEl && u <= kLastExtraEl; ++u) {
        const ExtraElEntry &e = p.Qe_ExtraEl(u);
        const std::string k = "Qe_ExtraEl(" + n(u) + ")";
        o.s(k + ".Beskriv", e.Beskriv);
        o.f(k + ".Antal", e.Antal);
        o.f(k + ".Drifttid", e.Drifttid);
        o.i(k + ".typ", e.typ);
        o.f(k + ".Data_1", e.Data_1);
        o.f(k + ".Data_2", e.Data_2);
        o.f(k + ".Data_3", e.Data_3);
        o.f(k + ".Effekt", e.Effekt);
    }
    // Equals the number of entries listed, since u started at 0; it stays below the stored count
    // if the index limit ended the loop.
    o.i("I ", u);
    o.f("Lv_BörTemp(USERDAY_I,1)", p.Lv_BörTemp(d, 1));
    o.f("Lv_BörTemp(USERDAY_I,2)", p.Lv_BörTemp(d, 2));
    o.i("Bl_DetaljFan(USERDAY_I).Set", p.Bl_DetaljFan(d).Set);
    o.i("Bl_DetaljFan(USERDAY_I).nr", p.Bl_DetaljFan(d).nr);
    o.s("Bl_DetaljFan(USERDAY_I).Text", p.Bl_DetaljFan(d).Text);
    o.i("Bl_ACnight(USERDAY_I)", p.Bl_ACnight(d));
    for (int k = 0; k <= 2; ++k) {
        o.f("QVV.Eff(" + n(k) + ")", p.QVV.Eff(k));
        o.f("QVV.Ene(" + n(k) + ")", p.QVV.Ene(k));
    }
    o.f("Qe_HotWaterSamman", p.Qe_HotWaterSamman);
    o.i("Qe_HeatHotWaterDrifttid", p.Qe_HeatHotWaterDrifttid);
    // The same line as at the start, so the listing ends as it begins.
    o.i("v", 201206);
    return lines;
}

// The folder is joined to the file name as it stands and has to end with its separator. An
// existing prfil.txt is replaced, and a failed write throws with the reason given by the writer.
void DumpProjectVariables(ProjectDocument &doc, const std::string &folder, const Services &services) {
    const ProjectParts parts = doc.parts();
    std::string text;
    // Every line, the last one included, ends with a carriage return and a line feed.
    for (const std::string &line : ProjectVariableLines(parts.p, parts.x, parts.x.SDECIMAL, services))
        text += line + "\r\n";
    // The text is converted from UTF-8 to Windows-1252 as a whole; labels such as Lv_BörTemp
    // contain letters that differ between the two.
    const plat::WriteResult written =
        plat::replaceFileAtomically(folder + "prfil.txt", plat::utf8ToCp1252(text));
    if (!written)
        throw std::runtime_error(written.error);
}

} // namespace qel
