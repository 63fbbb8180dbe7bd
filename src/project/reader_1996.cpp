/*
 * Reads one project body field by field, in file order, straight into the model and its outside
 * data, and fills what the layout lacks with fixed or derived values. A Body1996 carries the state
 * of one pass: the reader, the current day type, two running area sums and two raw values kept for
 * the head. The full load runs the head groups, then the later fields and defaults, and takes the
 * closing check last; the head read stops after the change time. Fields are found by sequence
 * alone, so every step must consume exactly its own bytes.
 */
#include "project/reader_1996.h"

#include "common/helper_services.h"
#include "common/string_field.h"
#include "platform/read_error.h"
#include "platform/vb.h"
#include "project/body_fields.h"
#include "project/project_body_reader.h"
#include "settings/settings_globals.h"

#include <cmath>

namespace qel {

namespace {

constexpr plat::ReadMode kStrict = plat::ReadMode::Strict;

using Reader = BodyFieldReader;

// Reads a type tag and then a payload whose width depends on it: nothing for 0 and 1, an Integer
// for 2 and 11, a Long for 3, a Single for 4, a Double for 5 and 7. Tag 2 followed by 7 gives 7.0.
// An unknown tag has to throw, because its payload length is unknown and every later field would
// be read from the wrong place.
float variantAsSingle(Reader &r) {
    const std::int16_t tag = r.i();
    switch (tag) {
    case 0:
    case 1:
        return 0;
    case 2:
    case 11:
        return r.i();
    case 3:
        return static_cast<float>(r.in.readInt32(kStrict));
    case 4:
        return r.f();
    case 5:
    case 7:
        return vb::toSingle(r.d());
    default:
        throw plat::ReadError(r.in.name() + ": a value of unknown type " + std::to_string(tag) +
                              " near byte " + std::to_string(r.in.position()));
    }
}

// The fields of the 1996 generation in file order, a group at a time.
struct Body1996 {
    // Callers supply the first four members in this order; the rest initialise themselves from
    // those, in declaration order, so p, x, U and r must stay below what they use. The references
    // mean that the stream, version, document and context must outlive this object.
    plat::BinaryReader &in;
    float &version;
    ProjectDocument &doc;
    ReadContext &ctx;
    Project &p = *doc.model;
    ProjectOutside &x = doc.outside;
    const int U = x.USERDAY_I;
    Reader r{in, &ctx.rejected};
    // sumA gathers column 0 of walls and windows and roof value 0; sumB gathers wall columns 2 and
    // 3, window column 2 and roof value 2. checksHold passes both on, so they are complete only
    // after titleAndEnvelope.
    double sumA = 0, sumB = 0;
    float storedTotalArea = 0;   // m², the second floor-area field as the file holds it
    std::int16_t storedSite = 0; // the site number as the file holds it

    void message(const std::string &text, const std::string &title) { ctx.host.message(text, title); }

    void titleAndEnvelope() {
        // No read below supplies these pairs, so they are zeroed for the current day type instead
        // of keeping what the model held.
        for (int k = 1; k <= 5; ++k) {
            p.IndoorTempPairs(U, 1, k) = 0;
            p.IndoorTempPairs(U, 2, k) = 0;
        }
        r.s(p.ProjectTitle, "ProjectTitle"); // 1
        // The four orientations of column k; their sum goes to `sum` when one is given.
        auto sides = [&](auto &a, const char *name, int k, double *sum) {
            // With k = 2 this takes a(0, 2) to a(3, 2) in turn. The sum adds the element after its
            // read, so it follows what the model now holds.
            for (int i = 0; i <= 3; ++i) {
                r.f(a(i, k), name, i, k);
                if (sum)
                    *sum += a(i, k);
            }
        };
        // A stored 0 becomes 1; any other number is kept as read.
        auto choice = [&](std::int16_t &c) {
            c = r.i();
            if (c == 0)
                c = 1;
        };
        sides(p.Qe_Wall, "Qe_Wall", 0, &sumA);   // 2
        choice(p.Bl_Wall(0));                    // 3
        sides(p.Qe_Wall, "Qe_Wall", 1, nullptr); // 4
        choice(p.Bl_Wall(1));                    // 5
        // Wall columns 2 and 3 lie side by side with a single choice after them, while for windows
        // the choice comes between the two columns.
        sides(p.Qe_Wall, "Qe_Wall", 2, &sumB);   // 6
        sides(p.Qe_Wall, "Qe_Wall", 3, &sumB);
        choice(p.Bl_Wall(2));                        // 7
        sides(p.Qe_Window, "Qe_Window", 0, &sumA);   // 8
        choice(p.Bl_Window(0));                      // 9
        sides(p.Qe_Window, "Qe_Window", 1, nullptr); // 10
        choice(p.Bl_Window(1));                      // 11
        sides(p.Qe_Window, "Qe_Window", 2, &sumB);   // 12
        choice(p.Bl_Window(2));                      // 13
        sides(p.Qe_Window, "Qe_Window", 3, nullptr); // 14
        for (int k = 0; k <= 3; ++k)
            r.i(p.Bl_Avskuggning(k), "Bl_Avskuggning", k); // 15
        r.f(p.Qe_Roof(0), "Qe_Roof", 0); // 16
        sumA += p.Qe_Roof(0);
        r.f(p.Qe_Roof(1), "Qe_Roof", 1);
        r.f(p.Qe_Roof(2), "Qe_Roof", 2);
        sumB += p.Qe_Roof(2);
        (void)r.f();
        // The file has four roof numbers, of which the fourth is read only to pass it. Elements 3
        // to 8 come from this table by k - 3, so element 5 gets 0.67; the table length must match
        // the loop.
        const float roofDefaults[] = {0, 100, 0.67f, 2, 1, 0};
        for (int k = 3; k <= 8; ++k)
            p.Qe_Roof(k) = roofDefaults[k - 3];
        for (int k = 0; k <= 4; ++k)
            r.f(p.Qe_Base(k), "Qe_Base", k); // 17
        for (int k = 0; k <= 4; ++k)
            r.f(p.Qe_Floor(k), "Qe_Floor", k); // 18
    }

    void limitsAndTotals() {
        r.f(p.Lv_FlyttTemp, "Lv_FlyttTemp"); // 19
        r.f(p.Lv_MinTillatenTemp(U, 1), "Lv_MinTillatenTemp", U, 1);
        r.f(p.Lv_MinTillatenTemp(U, 2), "Lv_MinTillatenTemp", U, 2);
        r.f(p.Lv_MaxTillatenTemp(U, 1), "Lv_MaxTillatenTemp", U, 1);
        r.f(p.Lv_MaxTillatenTemp(U, 2), "Lv_MaxTillatenTemp", U, 2);
        (void)r.s();                       // 22
        x.SolarLoadOn = r.i();             // 23
        // The same member is read again after Qe_TotalOmgivningsyta, and storedTotalArea is taken
        // after that second read. This one must still be consumed to keep the place.
        r.f(p.Qe_Totalyta, "Qe_Totalyta"); // 24
        takeFinite(p.Omgivning.ByggnadsVinkel, variantAsSingle(r), r.rejected,
                   "Omgivning.ByggnadsVinkel");                // 25
        (void)r.f();                                           // 26
        r.f(p.Qe_TotalOmgivningsyta, "Qe_TotalOmgivningsyta"); // 27
        r.f(p.Qe_Totalyta, "Qe_Totalyta");
        // A floor area of 0 stays as read, as in today's files: the read names it and no calculation starts.
        storedTotalArea = p.Qe_Totalyta;
        r.i(p.Bl_BaseArea, "Bl_BaseArea"); // 28
        for (int k = 0; k <= 4; ++k)
            r.i(p.Pl_stdkomp(k), "Pl_stdkomp", k); // 29
    }

    void airSystem() {
        std::int16_t flowSel = r.i(); // 30
        // Recodes the stored selection: -1 and 1 become 0, 0 becomes 1, and anything else, such as
        // 2, passes unchanged. It must stay one else-if chain, or a -1 turned into 0 would go on
        // to become 1.
        if (flowSel == -1)
            flowSel = 0;
        else if (flowSel == 0)
            flowSel = 1;
        else if (flowSel == 1)
            flowSel = 0;
        p.Bl_UserFlowSel(U) = flowSel;
        r.i(p.Qe_Systemval(U), "Qe_Systemval", U); // 31
        // The head read passes through here too, so StartState decides there as well whether the
        // host's menus change.
        if (ctx.StartState == 0)
            ctx.host.setMenusBySystem(p.Qe_Systemval(U));
        r.f(p.Qe_Verkningsgrad(U), "Qe_Verkningsgrad", U); // 32
        r.f(p.Qe_SupplyAirTemp_low(U), "Qe_SupplyAirTemp_low", U);
        r.f(p.Qe_SupplyAirTemp_high(U), "Qe_SupplyAirTemp_high", U);
        r.f(p.Qe_MinFlow(U, 0), "Qe_MinFlow", U, 0);
        r.f(p.Qe_MinFlow(U, 1), "Qe_MinFlow", U, 1);
        r.f(p.Qe_SupplyAirFlow_Max(U), "Qe_SupplyAirFlow_Max", U);
        r.f(p.Lv_MaxStoreEffekt, "Lv_MaxStoreEffekt"); // 33
        r.i(p.Pl_NoSimp, "Pl_NoSimp");                           // 34
        r.i(p.Pv_SimpVal, "Pv_SimpVal");
        r.i(p.Bl_TwoFlow(U), "Bl_TwoFlow", U);                                   // 35
        r.f(p.Qe_SupplyAirFlow_Dim(U), "Qe_SupplyAirFlow_Dim", U); // 36
        r.f(p.Qe_DFlowBreak(U, 0), "Qe_DFlowBreak", U, 0);
        r.f(p.Qe_DFlowBreak(U, 1), "Qe_DFlowBreak", U, 1);
        r.f(p.Qe_Max_int_Belastning(U), "Qe_Max_int_Belastning", U);
        r.f(p.Kv_MarkReflektion, "Kv_MarkReflektion");
        r.f(p.Qe_UteTempMax_inblås(U), "Qe_UteTempMax_inblås", U);
        r.f(p.Qe_UteTempMin_inblås(U), "Qe_UteTempMin_inblås", U);
        r.f(p.Qe_HygienFlow(U, 1), "Qe_HygienFlow", U, 1);
        r.f(p.Qe_HygienFlow(U, 2), "Qe_HygienFlow", U, 2);
        // The file holds the flows alone; their texts are built from them, never kept from before.
        FlowTextsFromValues(p, U, ctx);
        // Elements 2 and 1 come first by themselves and then again within the run of 0 to 5, which
        // overwrites them. Both passes are needed to stay in step with the file.
        r.i(p.Qe_FlowSort(2), "Qe_FlowSort", 2); // 37
        r.i(p.Qe_FlowSort(1), "Qe_FlowSort", 1);
        for (int k = 0; k <= 5; ++k)
            r.i(p.Qe_FlowSort(k), "Qe_FlowSort", k); // 38
        r.i(p.Qe_CoolRegen(U), "Qe_CoolRegen", U);    // 39
        r.f(p.Qe_Fantal(U), "Qe_Fantal", U);
        r.i(p.Qe_FreqContr(U), "Qe_FreqContr", U);
        r.f(p.Qe_Wallalfa, "Qe_Wallalfa"); // 40
        r.f(p.Qe_Flooralfa, "Qe_Flooralfa");
        r.f(p.Qe_Roofalfa, "Qe_Roofalfa");
        r.f(p.Qe_Basealfa, "Qe_Basealfa");
        r.i(p.Bl_AC(U), "Bl_AC", U); // 41
        // Fixed values, with no bytes read for them.
        p.Bl_ACnight(U) = 1;
        p.Bl_DetaljFan(U).Set = 0;
        r.f(p.Qe_Leaking, "Qe_Leaking"); // 42
        r.f(p.Qe_Leakfakt, "Qe_Leakfakt");
        r.f(p.Qe_Walldeep, "Qe_Walldeep");
        r.f(p.Qe_Wallsunheat, "Qe_Wallsunheat");
        r.f(p.Qe_Roofdeep, "Qe_Roofdeep");
        r.f(p.Qe_Roofsunheat, "Qe_Roofsunheat");
        // Stored as a 32-bit whole number although the member is a Single, so reading it with r.f
        // would take the bits for a floating-point number.
        p.Bl_CoolLimit = static_cast<float>(in.readInt32(kStrict)); // 43
        r.f(p.Bl_ForcedNightCool(U), "Bl_ForcedNightCool", U);      // 44
        r.f(p.Qe_ForcedNightCool_ON(U), "Qe_ForcedNightCool_ON", U);
        r.f(p.Qe_ForcedNightCool_OFF(U), "Qe_ForcedNightCool_OFF", U);
        // The length of Partdesk sets how many Integers are consumed, so changing its size would
        // shift every field after it.
        for (std::int16_t &v : x.Partdesk)
            v = r.i();                               // 45
        r.f(p.Qe_CoolFactor(U), "Qe_CoolFactor", U); // 46
        r.f(p.Qe_FreeCoolTemp(U), "Qe_FreeCoolTemp", U);
        r.f(p.Qe_VOLYM, "Qe_VOLYM");
        r.i(p.Bl_VolChange, "Bl_VolChange"); // 47
        r.i(p.OldFormatRoomTypeWord, "OldFormatRoomTypeWord");
    }

    void roomTypes() {
        r.i(p.Ll_diff_area_m2, "Ll_diff_area_m2");
        // The layout has exactly five room types, used or not, so the count is set here and not
        // read.
        p.Ll_Max_rumstyper = 5; // 48
        for (int I = 1; I <= 5; ++I) {
            r.f(p.Lv_diff_area(I), "Lv_diff_area", I);
            r.i(p.LI_Different_in_Year(U, 1, I), "LI_Different_in_Year", U, 1, I);
            p.LI_Different_in_Year(U, 2, I) = 0;
            p.LI_Different_in_Year(U, 3, I) = 0;
            // A room type's loads: the file holds both halves of the first period and the first half of
            // the other two, whose second halves are the first.
            auto loads = [&](auto &t, const char *name) {
                // The fourth index runs 2 before 1 in the file. For each room type eight Singles
                // are read, four here and two for each of j = 2 and 3, and four more are copied,
                // which fills all twelve elements.
                r.f(t(U, 1, 1, 2, I), name, U, 1, 1, 2, I);
                r.f(t(U, 1, 2, 2, I), name, U, 1, 2, 2, I);
                r.f(t(U, 1, 1, 1, I), name, U, 1, 1, 1, I);
                r.f(t(U, 1, 2, 1, I), name, U, 1, 2, 1, I);
                for (int j = 2; j <= 3; ++j) {
                    r.f(t(U, j, 1, 1, I), name, U, j, 1, 1, I);
                    r.f(t(U, j, 2, 1, I), name, U, j, 2, 1, I);
                    t(U, j, 1, 2, I) = t(U, j, 1, 1, I);
                    t(U, j, 2, 2, I) = t(U, j, 2, 1, I);
                }
            };
            loads(p.Lv_Load, "Lv_Load");
            r.s(p.Ps_Typename(I), "Ps_Typename", I);
            auto &e = p.Lv_SamEne;
            loads(e, "Lv_SamEne");
            // Lv_SamEff has no bytes of its own here: all twelve elements repeat Lv_SamEne, so
            // this must follow the loads call that fills it.
            for (int j = 1; j <= 3; ++j)
                for (int a = 1; a <= 2; ++a)
                    for (int b = 1; b <= 2; ++b)
                        p.Lv_SamEff(U, j, a, b, I) = e(U, j, a, b, I);
        }
    }

    void textsSiteAndChangeTime() {
        r.f(p.Lv_InternalShade, "Lv_InternalShade"); // 49
        r.i(p.Pv_BrytPunkt(U), "Pv_BrytPunkt", U);                   // 50
        r.i(p.Qe_NUTEK, "Qe_NUTEK");
        for (int k = 0; k <= 9; ++k)
            r.s(p.Bs_beskriv(k), "Bs_beskriv", k); // 51
        r.i(p.Qe_NightFan(U), "Qe_NightFan", U);    // 52
        r.i(p.Bl_FreeCool(U), "Bl_FreeCool", U);
        std::int16_t site = r.i(); // 53
        storedSite = site;
        // Numbers 4 to 9 move down by one: 4 becomes 3 and 9 becomes 8. A stored 3 stays 3, so 3
        // and 4 end up alike; storedSite is set first because the stored number can't be worked
        // back from the result.
        if (site >= 4 && site <= 9)
            site = site == 4 ? 3 : static_cast<std::int16_t>(site - 1);
        x.ClimateSiteNr = site;
        skipVariant(r); // 54
        (void)r.f();    // 55
        (void)r.f();
        r.d(p.Pv_ChangeTime, "Pv_ChangeTime"); // 56
        // Both stamps agree and the change mark is cleared, so the model starts out as unchanged
        // since its save.
        p.SavedChangeTime = p.Pv_ChangeTime;
        p.DataChanged = 0;
    }

    void laterFields() {
        // The comparison is strict: 199602 has no such block, while 199603 has 26 bytes of it, 2
        // for the Integer and 24 for the Singles. A Single holds these version numbers exactly.
        if (static_cast<double>(version) > 199602) { // 57: an Integer and six Singles, all replaced below
            (void)r.i();
            for (int k = 0; k < 6; ++k)
                (void)r.f();
        }
        p.Qe_NightOnlyLowFlow(U) = 0;
        // Taken from the upper temperature limit that limitsAndTotals read, as are the Lv_BörTemp
        // values below, so the head fields must come first.
        p.Qe_CoolingDimTemp(U) = p.Lv_MaxTillatenTemp(U, 1);
        p.Qe_ShadeOnTemp(0, 0) = -99;
        p.Qe_ShadeOnTemp(0, 1) = -98;
        p.Qe_ShadeFaktorDir(0, 0) = 1;
        p.Qe_ShadeFaktorDir(0, 1) = 0;
        p.Qe_ShadeFaktorDiff(0, 0) = 1;
        p.Qe_ShadeFaktorDiff(0, 1) = 1;
        p.Qe_Ene_Eff = 1;
        p.Qe_A_Sam = 1;
        p.Qe_Antal_ExtraEl = 6;
        // Six entries, 0 to 5, to match the count of 6 set just above.
        for (int u = 0; u <= 5; ++u)
            p.Qe_ExtraEl(u) = ExtraElEntry{"", 1, 8760, 0, 0, 0, 0, 0};
        p.Lv_BörTemp(U, 1) = p.Lv_MaxTillatenTemp(U, 1);
        p.Lv_BörTemp(U, 2) = p.Lv_MaxTillatenTemp(U, 2);
        p.SetpointOn(U, 1) = -999;
        p.SetpointOn(U, 2) = -999;
        p.QVV.Eff.fill(0);
        p.QVV.Ene.fill(0);
        p.Qe_HotWaterSamman = 1.0f;
        p.Qe_HeatHotWaterDrifttid = 8760;
    }

    bool checksHold() {
        // The body ends with its version repeated, so this read must come after all others and
        // happen only once. A body that has slipped out of step will as a rule show a different
        // number here. The area sums are handed on before the comparison, whatever its outcome.
        const float check = r.f(); // 58
        guardEmptyAreaSums(p, sumA, sumB, ctx);
        if (check != version) {
            message(ctx.text(1263) + vb::CStr(version) + " - " + vb::CStr(check) + "\n", ctx.text(1260));
            return false;
        }
        return true;
    }

    // From the title to the change time: all that a project head holds.
    void headFields() {
        titleAndEnvelope();
        limitsAndTotals();
        airSystem();
        roomTypes();
        textsSiteAndChangeTime();
    }
};

} // namespace

// Values go straight into the document as they are read, so a throw part way leaves it partly
// filled, and a result of 2 leaves it fully filled.
int LoadProjectBody1996(plat::BinaryReader &in, float &version, ProjectDocument &doc, ReadContext &ctx) {
    Body1996 b{in, version, doc, ctx};
    b.headFields();
    b.laterFields();
    Project &p = *doc.model;
    // A file of this age holds no coil data: none, never the project's open before.
    p.CavCoilData.fill(0);
    // Nor a second leakage value: the one its leakage and leakage factor give.
    p.Qe_Leaking2 = vb::toSingle(p.Qe_Leaking * (1 + p.Qe_Leakfakt * std::sqrt(20.0) / 100));
    // Nor a holiday: the weekday's settings, never the project's open before.
    p.UserWeekdayHolidaySplit = 0;
    p.AirWeekdayHolidaySplit = 0;
    // Only when the file was read into day type 1 is day type 2 filled from it. This comes after
    // laterFields so that the defaults set there for day 1 are in place before the copy.
    if (doc.outside.USERDAY_I == 1) {
        CopyFirstDayType(doc.parts(), 2);
        for (int part = 1; part <= 2; ++part) {
            p.Lv_MinTillatenTemp(2, part) = p.Lv_MinTillatenTemp(1, part);
            p.Lv_MaxTillatenTemp(2, part) = p.Lv_MaxTillatenTemp(1, part);
        }
    }
    return b.checksHold() ? 0 : 2;
}

// The groups before the site number must all be read to reach it, so the document's model is
// overwritten here too. laterFields and checksHold are left out, so a wrong closing check goes
// unnoticed. version is this function's own copy, which b refers to until the return.
ProjectHead ReadProjectHead1996(plat::BinaryReader &in, float version, ProjectDocument &doc,
                                ReadContext &ctx) {
    Body1996 b{in, version, doc, ctx};
    b.headFields();
    ProjectHead head;
    head.textsRead = true;
    head.storedTotalArea = b.storedTotalArea;
    for (int k = 0; k <= 9; ++k)
        head.descriptions[static_cast<std::size_t>(k)] = doc.model->Bs_beskriv(k);
    // The number before renumbering: a stored 5 is reported as 5, while ClimateSiteNr holds 4.
    head.siteNr = b.storedSite;
    return head;
}

} // namespace qel
