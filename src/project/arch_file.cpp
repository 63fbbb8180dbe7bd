/*
 * Saves the open project as a template and loads a template into the project. The file is a run of
 * binary values without names, so ArchFields, which writes them, and ArchBody, which reads them,
 * must take the same fields in the same order and width. Markers and a repeated version number
 * show whether the reader is still in step. Settings kept per day type are written for one day
 * type, the one in USERDAY_I. Loading fills a copy of the open project, and CommitProject takes it
 * over only once ReadArchBody has returned 0.
 */
#include "project/arch_file.h"

#include "climate/climate_globals.h"
#include "common/coded_string.h"
#include "common/helper_services.h"
#include "common/string_field.h"
#include "hotwater/hot_water_globals.h"
#include "platform/read_error.h"
#include "platform/vb.h"
#include "project/body_field_groups.h"
#include "project/body_fields.h"
#include "project/fan_schedule_names.h"
#include "project/input_ranges.h"
#include "project/number_reading.h"
#include "project/project_files.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace qel {

namespace {

constexpr plat::ReadMode kStrict = plat::ReadMode::Strict;

// Gives the count as a loop limit or throws. The test is a negated range so that NaN, which fails
// every comparison, is refused as well; 3 passes, 2.5 and 101 do not.
int roomTypes(float n) {
    if (!(n >= 0 && n <= kLastRoomType) || n != std::floor(n))
        throw std::runtime_error("the number of room types (" + vb::CStr(n) +
                                 ") is not a whole number from 0 to 100");
    return static_cast<int>(n);
}

// The template's fields in file order, a group at a time.
struct ArchFields {
    // The members below are initialised in this order from the two that WriteArchFile gives, so
    // parts must stay ahead of p, u and n. Because n is checked here, a bad room type count throws
    // before the first field is written.
    plat::BinaryWriter &out;
    ProjectParts parts;
    Project &p = parts.p;
    const int u = parts.x.USERDAY_I;
    const int n = roomTypes(p.Ll_Max_rumstyper);

    void f(float v) { out.writeFloat(v); }
    void i(std::int16_t v) { out.writeInt16(v); }
    void s(const std::string &t) { WriteStringField(out, t); }

    void headerEnvelopeAndTotals() {
        WriteCodedString(out, kArchHeaderText);
        parts.o.ArchFile.Save(out);
        f(kProjectFileVersionF);
        s(p.Ps_AktuelProjectFile);     // 1
        // Wall columns 0 and 1 each end with their own flag, while columns 2 and 3 share the
        // third: eight numbers, then Bl_Wall(2).
        for (int k = 0; k <= 2; ++k) { // 2
            if (k == 2)
                for (int kk = 2; kk <= 3; ++kk)
                    for (int d = 0; d <= 3; ++d)
                        f(p.Qe_Wall(d, kk));
            else
                for (int d = 0; d <= 3; ++d)
                    f(p.Qe_Wall(d, k));
            i(p.Bl_Wall(k));
        }
        for (int k = 0; k <= 3; ++k) { // 3
            for (int d = 0; d <= 3; ++d)
                f(p.Qe_Window(d, k));
            if (k <= 2)
                i(p.Bl_Window(k));
        }
        for (int k = 0; k <= 3; ++k) // 4
            i(p.Bl_Avskuggning(k));
        for (int k = 0; k <= 3; ++k) // 5
            f(p.Qe_Roof(k));
        for (int k = 0; k <= 4; ++k) // 6
            f(p.Qe_Base(k));
        for (int k = 0; k <= 4; ++k) // 7
            f(p.Qe_Floor(k));
        f(p.Lv_FlyttTemp);             // 8
        // The layout has two places for each limit. The same value fills both, and the reader lets
        // the second replace the first.
        f(p.Lv_MinTillatenTemp(u, 1)); // 9
        f(p.Lv_MinTillatenTemp(u, 1));
        f(p.Lv_MaxTillatenTemp(u, 1));
        f(p.Lv_MaxTillatenTemp(u, 1));
        // The fan schedule's name travels inside the stamp text, in the first of its two name
        // places, and ArchBody takes it back from element 0.
        s(StampTextWithFanNames(kProgramStampText, {p.Bl_DetaljFan(u).Text, ""})); // 10
        i(parts.x.SolarLoadOn);                                                    // 11
        f(p.Qe_Totalyta);                                                          // 12
        f(p.Omgivning.ByggnadsVinkel);
        // ArchBody refuses a file that has anything but 0 here.
        i(0); // 14
        f(p.Qe_TotalOmgivningsyta);
        f(p.Qe_Totalyta);
        i(p.Bl_BaseArea);
        for (int k = 0; k <= 4; ++k)
            i(p.Pl_stdkomp(k));
    }

    void airSystem() {
        i(p.Bl_UserFlowSel(u)); // 18
        i(p.Qe_Systemval(u));
        for (float v :
             {p.Qe_Verkningsgrad(u), p.Qe_SupplyAirTemp_low(u), p.Qe_SupplyAirTemp_high(u),
              p.Qe_MinFlow(u, 0), p.Qe_MinFlow(u, 1), p.Qe_SupplyAirFlow_Max(u), p.Lv_MaxStoreEffekt})
            f(v);
        i(p.Pl_NoSimp); // 20
        i(p.Pv_SimpVal);
        i(p.Bl_TwoFlow(u));
        for (float v : {p.Qe_SupplyAirFlow_Dim(u), p.Qe_DFlowBreak(u, 0), p.Qe_DFlowBreak(u, 1),
                        p.Qe_Max_int_Belastning(u), p.Kv_MarkReflektion, p.Qe_UteTempMax_inblås(u),
                        p.Qe_UteTempMin_inblås(u), p.Qe_HygienFlow(u, 1), p.Qe_HygienFlow(u, 2)})
            f(v);
        // Elements 2 and 1 go out ahead of the whole run 0 to 5, which holds them again; the
        // reader needs these two places filled to stay in step.
        i(p.Qe_FlowSort(2)); // 22
        i(p.Qe_FlowSort(1));
        for (int k = 0; k <= 5; ++k) // 23
            i(p.Qe_FlowSort(k));
        i(p.Qe_CoolRegen(u)); // 24
        f(p.Qe_Fantal(u));
        i(p.Qe_FreqContr(u));
        for (float v : {p.Qe_Wallalfa, p.Qe_Flooralfa, p.Qe_Roofalfa, p.Qe_Basealfa})
            f(v);
        i(p.Bl_AC(u)); // 26
        for (float v :
             {p.Qe_Leaking, p.Qe_Leakfakt, p.Qe_Walldeep, p.Qe_Wallsunheat, p.Qe_Roofdeep, p.Qe_Roofsunheat})
            f(v);
        // A Single in the project but a 32-bit whole number in the file, so CLng rounds away a
        // fraction. Both are four bytes wide: a mix-up would not shift later fields, only give a
        // wrong limit.
        out.writeInt32(vb::CLng(p.Bl_CoolLimit)); // 28
        f(p.Bl_ForcedNightCool(u));               // 29
        f(p.Qe_ForcedNightCool_ON(u));
        f(p.Qe_ForcedNightCool_OFF(u));
        for (std::int16_t v : parts.x.Partdesk) // 30
            i(v);
        f(p.Qe_CoolFactor(u)); // 31
        f(p.Qe_FreeCoolTemp(u));
        f(p.Qe_VOLYM);
        i(p.Bl_VolChange);
    }

    void roomTypesTextsAndSite() {
        // 9998 and 9999 frame the room types, whose length depends on n, so that a reader out of
        // step is noticed close to the place.
        f(9998.0f); // 33
        i(p.Ll_diff_area_m2);
        f(p.Ll_Max_rumstyper);
        roomTypeBlock(p, u, n, writeReals(out), writeWhole(out), writeTexts(out)); // 36
        f(9999.0f);                                                                // 37
        f(p.Lv_InternalShade);
        i(p.Pv_BrytPunkt(u)); // 39
        i(p.Qe_NUTEK);
        i(p.Qe_NightFan(u));
        i(p.Bl_FreeCool(u));
        // The site number is kept twice because field 42 goes no higher than 6: site 12 is written
        // as the text 12 and the number 6, and on 6 the reader goes by the text. Site 4 is written
        // as 4 in both.
        s(std::to_string(parts.x.ClimateSiteNr)); // 40
        for (int k = 0; k < 3; ++k)               // 41
            s(parts.x.ClimateName);
        i(vb::CInt(parts.x.ClimateSiteNr < 7 ? parts.x.ClimateSiteNr : 6)); // 42
        // This number and the two after it fill places whose values the reader passes over.
        i(0);                                                               // 43
        f(9999.0f);                                                         // 44
        f(9999.0f);
        out.writeDouble(p.Pv_ChangeTime); // 45
        p.DataChanged = 0;
    }

    void shadingAndExtraUsers() {
        i(p.Qe_NightOnlyLowFlow(u)); // 46
        f(p.Qe_CoolingDimTemp(u));
        for (auto *a : {&p.Qe_ShadeOnTemp, &p.Qe_ShadeFaktorDir, &p.Qe_ShadeFaktorDiff}) { // 48
            f((*a)(1, 0));
            f((*a)(1, 1));
        }
        i(p.Qe_Ene_Eff);
        i(p.Qe_A_Sam);
        // The count may be one above the last index: 101 users take elements 0 to 100. A larger
        // count would run past Qe_ExtraEl in the loop.
        if (p.Qe_Antal_ExtraEl < 0 || p.Qe_Antal_ExtraEl > kLastExtraEl + 1)
            throw std::runtime_error("the number of extra-electricity users is outside 0 to 101");
        i(p.Qe_Antal_ExtraEl);
        for (int k = 0; k < p.Qe_Antal_ExtraEl; ++k) {
            const ExtraElEntry &e = p.Qe_ExtraEl(k);
            s(e.Beskriv);
            f(e.Antal);
            f(e.Drifttid);
            i(e.typ);
            f(e.Data_1);
            f(e.Data_2);
            f(e.Data_3);
            f(e.Effekt);
        }
    }

    void setPointsHotWaterAndSchedules() {
        f(9932.0f); // 52
        f(p.Lv_BörTemp(u, 1));
        f(p.Lv_BörTemp(u, 2));
        i(p.Bl_DetaljFan(u).Set);
        i(p.Bl_DetaljFan(u).nr);
        // 55: the schedule's name goes with the stamp text of field 10, as in the project file.
        i(p.Bl_ACnight(u));
        for (int k = 0; k <= 2; ++k) { // 57
            f(p.QVV.Eff(k));
            f(p.QVV.Ene(k));
        }
        hotWaterBlock(p.QVV, writeReals(out), writeWhole(out), true);
        designBlock(p, writeReals(out), writeWhole(out));
        // Each room type gives 4 * 2 = 8 records, so 3 room types give 24. The 99 opens every
        // record, also those without a schedule.
        for (int I = 1; I <= n; ++I) // 60
            for (int j = 0; j <= 3; ++j)
                for (int k = 1; k <= 2; ++k) {
                    i(99);
                    const std::int16_t e = parts.GS.ExistShema(u, j, k, I);
                    // A slot number outside the table, or a slot without a schedule, ends up as 0
                    // in the file, so the reader does not expect schedule data after it.
                    const Shema *sched =
                        e > 0 && e <= ShemaGrupp::kLastSlot ? parts.GS.slotSchedule(u, e).get() : nullptr;
                    if (e > 0 && sched) {
                        i(e);
                        sched->ShemaPut(out);
                    } else {
                        i(0);
                    }
                }
        for (int m = 1; m <= 5; ++m) { // 61
            f(p.IndoorTempPairs(u, 1, m));
            f(p.IndoorTempPairs(u, 2, m));
        }
    }

    void coolingEconomyAndTheRest() {
        // Already written once in the run of field 23. ReadArchBody can do without it here: its
        // second attempt leaves it out.
        i(p.Qe_FlowSort(4));     // 62
        // Repeats the version so the reader can tell that everything before it had the expected
        // length.
        f(kProjectFileVersionF); // 63
        i(p.CoolLimitOn(u));     // 64
        f(p.MaxCoolPercent(u));
        for (int d = 0; d <= 3; ++d) { // 65
            f(p.Qe_PortArea(d));
            f(p.Qe_PortUVal(d));
            i(p.Qe_PortFlag(d));
        }
        // These blocks run the same functions for writing and reading, with only the callables
        // differing, so their field order is kept in one place.
        economyBlock(p, writeReals(out), writeWhole(out), writeTexts(out));
        airingAndNightCooling(p, writeReals(out), writeWhole(out));
        f(kProjectFileVersionF); // 69
    }
};

} // namespace

void WriteArchFile(plat::BinaryWriter &out, ProjectParts parts) {
    ArchFields a{out, parts};
    // The calls follow the file layout. ReadArchBody runs its own in the same order, though the
    // groups are cut at other fields, so moving a field means moving it in both.
    a.headerEnvelopeAndTotals();
    a.airSystem();
    a.roomTypesTextsAndSite();
    a.shadingAndExtraUsers();
    a.setPointsHotWaterAndSchedules();
    a.coolingEconomyAndTheRest();
}

namespace {

// One attempt at the template's body, a group of fields at a time.
struct ArchBody {
    plat::BinaryReader &in;
    float version;
    ProjectDocument &doc;
    ReadContext &ctx;
    // 1 on the first pass, 2 on the second, where Qe_FlowSort(4) before the position check is
    // taken as absent.
    int attempt;
    Project &p = *doc.model;
    ProjectOutside &o = doc.outside;
    const int u = o.USERDAY_I;
    // Areas added up as they are read: sumA from wall and window column 0 and roof element 0, sumB
    // from wall columns 2 and 3, window column 2 and roof element 2. finish passes both to
    // guardEmptyAreaSums.
    double sumA = 0, sumB = 0;
    std::optional<FanScheduleNames> fanNames{};

    // A model field: a value that is not finite leaves it as it was and is listed under its name.
    template <typename... I> void f(float &v, std::string_view name, I... index) {
        takeFinite(v, in.readFloat(kStrict), &ctx.rejected, name, index...);
    }
    void i(std::int16_t &v) { v = in.readInt16(kStrict); }
    void s(std::string &t) { t = ReadStringField(in); }
    float F() { return in.readFloat(kStrict); }
    std::int16_t I() { return in.readInt16(kStrict); }
    // The readers above as callables, for the blocks the writer shares.
    auto reals() {
        // This helper and the two below have deduced return types, so they must stay above the
        // methods that call them. The callables hold this and are good only as long as the
        // ArchBody.
        return [this](float &v, std::string_view name, auto... index) { f(v, name, index...); };
    }
    auto whole() {
        return [this](std::int16_t &v, auto &&...) { i(v); };
    }
    auto texts() {
        return [this](std::string &t, auto &&...) { s(t); };
    }
    void message(const std::string &text, const std::string &title) { ctx.host.message(text, title); }

    void titleAndEnvelope() {
        s(p.ProjectTitle); // 1
        for (int k = 0; k <= 2; ++k) {
            const int last = k == 2 ? 3 : k;
            for (int kk = k; kk <= last; ++kk)
                for (int d = 0; d <= 3; ++d) {
                    f(p.Qe_Wall(d, kk), "Qe_Wall", d, kk);
                    // Added after f, so where a value was refused the sum takes the number the
                    // field kept.
                    if (kk == 0)
                        sumA += p.Qe_Wall(d, kk);
                    if (kk >= 2)
                        sumB += p.Qe_Wall(d, kk);
                }
            i(p.Bl_Wall(k));
            if (p.Bl_Wall(k) == 0)
                p.Bl_Wall(k) = 1;
        }
        for (int k = 0; k <= 3; ++k) {
            for (int d = 0; d <= 3; ++d) {
                f(p.Qe_Window(d, k), "Qe_Window", d, k);
                if (k == 0)
                    sumA += p.Qe_Window(d, k);
                if (k == 2)
                    sumB += p.Qe_Window(d, k);
            }
            if (k <= 2) {
                i(p.Bl_Window(k));
                if (p.Bl_Window(k) == 0)
                    p.Bl_Window(k) = 1;
            }
        }
        for (int k = 0; k <= 3; ++k)
            i(p.Bl_Avskuggning(k));
        for (int k = 0; k <= 3; ++k)
            f(p.Qe_Roof(k), "Qe_Roof", k);
        sumA += p.Qe_Roof(0);
        sumB += p.Qe_Roof(2);
        for (int k = 0; k <= 4; ++k)
            f(p.Qe_Base(k), "Qe_Base", k);
        for (int k = 0; k <= 4; ++k)
            f(p.Qe_Floor(k), "Qe_Floor", k);
        f(p.Lv_FlyttTemp, "Lv_FlyttTemp");
        f(p.Lv_MinTillatenTemp(u, 1), "Lv_MinTillatenTemp", u, 1);
        f(p.Lv_MinTillatenTemp(u, 1), "Lv_MinTillatenTemp", u, 1);
        f(p.Lv_MaxTillatenTemp(u, 1), "Lv_MaxTillatenTemp", u, 1);
        f(p.Lv_MaxTillatenTemp(u, 1), "Lv_MaxTillatenTemp", u, 1);
    }

    void totalsAndAirSystem() {
        // Kept until setPointsHotWaterAndSchedules, where the schedule's text is set together with
        // its other fields; the stamp text stands well ahead of them in the file.
        fanNames = FanNamesOfStampText(ReadStringField(in)); // 10
        i(o.SolarLoadOn);
        f(p.Qe_Totalyta, "Qe_Totalyta");
        f(p.Omgivning.ByggnadsVinkel, "Omgivning.ByggnadsVinkel");
        if (I() != 0)
            throw plat::ReadError(in.name() + ": a value of a type the template never holds");
        f(p.Qe_TotalOmgivningsyta, "Qe_TotalOmgivningsyta");
        // A floor area of 0 stays as read, as in project files: the read names it and no calculation starts.
        f(p.Qe_Totalyta, "Qe_Totalyta");
        i(p.Bl_BaseArea);
        for (int k = 0; k <= 4; ++k)
            i(p.Pl_stdkomp(k));
        i(p.Bl_UserFlowSel(u));
        i(p.Qe_Systemval(u));
        for (auto [v, name] :
             {NamedReal{&p.Qe_Verkningsgrad(u), "Qe_Verkningsgrad"},
              NamedReal{&p.Qe_SupplyAirTemp_low(u), "Qe_SupplyAirTemp_low"},
              NamedReal{&p.Qe_SupplyAirTemp_high(u), "Qe_SupplyAirTemp_high"},
              NamedReal{&p.Qe_MinFlow(u, 0), "Qe_MinFlow"}, NamedReal{&p.Qe_MinFlow(u, 1), "Qe_MinFlow"},
              NamedReal{&p.Qe_SupplyAirFlow_Max(u), "Qe_SupplyAirFlow_Max"},
              NamedReal{&p.Lv_MaxStoreEffekt, "Lv_MaxStoreEffekt"}})
            f(*v, name);
        i(p.Pl_NoSimp);
        i(p.Pv_SimpVal);
        i(p.Bl_TwoFlow(u));
        for (auto [v, name] : {NamedReal{&p.Qe_SupplyAirFlow_Dim(u), "Qe_SupplyAirFlow_Dim"},
                               NamedReal{&p.Qe_DFlowBreak(u, 0), "Qe_DFlowBreak"},
                               NamedReal{&p.Qe_DFlowBreak(u, 1), "Qe_DFlowBreak"},
                               NamedReal{&p.Qe_Max_int_Belastning(u), "Qe_Max_int_Belastning"},
                               NamedReal{&p.Kv_MarkReflektion, "Kv_MarkReflektion"},
                               NamedReal{&p.Qe_UteTempMax_inblås(u), "Qe_UteTempMax_inblås"},
                               NamedReal{&p.Qe_UteTempMin_inblås(u), "Qe_UteTempMin_inblås"},
                               NamedReal{&p.Qe_HygienFlow(u, 1), "Qe_HygienFlow"},
                               NamedReal{&p.Qe_HygienFlow(u, 2), "Qe_HygienFlow"}})
            f(*v, name);
        i(p.Qe_FlowSort(2));
        i(p.Qe_FlowSort(1));
        // This run overwrites the two values just read and also brings Qe_FlowSort(4), which stays
        // in force when a second attempt leaves out the later copy.
        for (int k = 0; k <= 5; ++k)
            i(p.Qe_FlowSort(k));
        i(p.Qe_CoolRegen(u));
        f(p.Qe_Fantal(u), "Qe_Fantal", u);
        i(p.Qe_FreqContr(u));
        for (auto [v, name] :
             {NamedReal{&p.Qe_Wallalfa, "Qe_Wallalfa"}, NamedReal{&p.Qe_Flooralfa, "Qe_Flooralfa"},
              NamedReal{&p.Qe_Roofalfa, "Qe_Roofalfa"}, NamedReal{&p.Qe_Basealfa, "Qe_Basealfa"}})
            f(*v, name);
        i(p.Bl_AC(u));
        for (auto [v, name] :
             {NamedReal{&p.Qe_Leaking, "Qe_Leaking"}, NamedReal{&p.Qe_Leakfakt, "Qe_Leakfakt"},
              NamedReal{&p.Qe_Walldeep, "Qe_Walldeep"}, NamedReal{&p.Qe_Wallsunheat, "Qe_Wallsunheat"},
              NamedReal{&p.Qe_Roofdeep, "Qe_Roofdeep"}, NamedReal{&p.Qe_Roofsunheat, "Qe_Roofsunheat"}})
            f(*v, name);
        p.Bl_CoolLimit = static_cast<float>(in.readInt32(kStrict));
        f(p.Bl_ForcedNightCool(u), "Bl_ForcedNightCool", u);
        f(p.Qe_ForcedNightCool_ON(u), "Qe_ForcedNightCool_ON", u);
        f(p.Qe_ForcedNightCool_OFF(u), "Qe_ForcedNightCool_OFF", u);
        // System type 3 does not keep forced night cooling, whatever the file says.
        // Qe_Systemval(u) has been read above, so the test sees the template's type.
        if (p.Qe_Systemval(u) == 3)
            p.Bl_ForcedNightCool(u) = 0;
        for (std::int16_t &v : o.Partdesk)
            i(v);
        f(p.Qe_CoolFactor(u), "Qe_CoolFactor", u);
        f(p.Qe_FreeCoolTemp(u), "Qe_FreeCoolTemp", u);
        f(p.Qe_VOLYM, "Qe_VOLYM");
        i(p.Bl_VolChange);
    }

    void roomTypes() {
        const float marker = F();
        // A wrong marker is only reported. Reading goes on, and the position check in ReadArchBody
        // decides whether the file is refused.
        if (marker != 9998.0f)
            message(ctx.text(1264) + vb::Str(marker), {});
        i(p.Ll_diff_area_m2);
        f(p.Ll_Max_rumstyper, "Ll_Max_rumstyper");
        const float nf = p.Ll_Max_rumstyper;
        // Checked before roomTypeBlock and the schedule loop use it as a limit. DamagedFieldError
        // carries the field's name, value and permitted range, so the refusal can name them.
        if (!(nf >= 0 && nf <= kLastRoomType) || nf != std::floor(nf))
            throw DamagedFieldError(
                in.name() + ": the number of room types (" + vb::CStr(nf) +
                    ") is not a whole number from 0 to 100",
                {"Ll_Max_rumstyper", nf, "{0, 1, …, " + std::to_string(kLastRoomType) + "}"});
        const int n = static_cast<int>(nf);
        roomTypeBlock(p, u, n, reals(), whole(), texts());
        const float endMarker = F();
        if (endMarker != 9999.0f)
            message(ctx.text(1265) + vb::Str(endMarker), {});
    }

    void textsSiteShadingAndUsers() {
        f(p.Lv_InternalShade, "Lv_InternalShade");
        i(p.Pv_BrytPunkt(u));
        i(p.Qe_NUTEK);
        i(p.Qe_NightFan(u));
        i(p.Bl_FreeCool(u));
        // Older templates have no site texts, only the number. Later ones give 6 for every site
        // from 6 up, and the number is then read from SiteIdText: text 12 with 6 gives 12, while 4
        // is taken as it stands.
        if (static_cast<double>(version) >= 200201) {
            s(p.SiteIdText);
            s(p.SiteNameText1);
            s(p.SiteNameText2);
            s(p.SiteNameText3);
            const std::int16_t t = I();
            o.ChosenSiteNr = t >= 6 ? vb::CLng(NumValueOf(p.SiteIdText, ctx)) : t;
        } else {
            o.ChosenSiteNr = I();
        }
        (void)I();
        (void)F();
        (void)F();
        p.Pv_ChangeTime = in.readDouble(kStrict);
        // Leaves the copy with two equal times and no change mark, as just loaded.
        p.SavedChangeTime = p.Pv_ChangeTime;
        p.DataChanged = 0;
        i(p.Qe_NightOnlyLowFlow(u));
        f(p.Qe_CoolingDimTemp(u), "Qe_CoolingDimTemp", u);
        for (auto [a, name] : {std::pair{&p.Qe_ShadeOnTemp, "Qe_ShadeOnTemp"},
                               std::pair{&p.Qe_ShadeFaktorDir, "Qe_ShadeFaktorDir"},
                               std::pair{&p.Qe_ShadeFaktorDiff, "Qe_ShadeFaktorDiff"}}) {
            f((*a)(1, 0), name, 1, 0);
            f((*a)(1, 1), name, 1, 1);
        }
        i(p.Qe_Ene_Eff);
        i(p.Qe_A_Sam);
        i(p.Qe_Antal_ExtraEl);
        // Must come before the loop: a count of 102 would go past the last element, 100.
        if (p.Qe_Antal_ExtraEl < 0 || p.Qe_Antal_ExtraEl > kLastExtraEl + 1)
            throw DamagedFieldError(in.name() + ": the number of extra-electricity users is outside 0 to 101",
                                    {"Qe_Antal_ExtraEl", static_cast<double>(p.Qe_Antal_ExtraEl),
                                     "[0, " + std::to_string(kLastExtraEl + 1) + "]"});
        for (int k = 0; k < p.Qe_Antal_ExtraEl; ++k) {
            ExtraElEntry &e = p.Qe_ExtraEl(k);
            s(e.Beskriv);
            f(e.Antal, "Qe_ExtraEl().Antal", k);
            f(e.Drifttid, "Qe_ExtraEl().Drifttid", k);
            i(e.typ);
            f(e.Data_1, "Qe_ExtraEl().Data_1", k);
            f(e.Data_2, "Qe_ExtraEl().Data_2", k);
            f(e.Data_3, "Qe_ExtraEl().Data_3", k);
            f(e.Effekt, "Qe_ExtraEl().Effekt", k);
        }
    }

    void setPointsHotWaterAndSchedules() {
        if (static_cast<double>(version) > 199900) {
            if (F() != 9932.0f)
                message(ctx.text(1272), {});
            f(p.Lv_BörTemp(u, 1), "Lv_BörTemp", u, 1);
            f(p.Lv_BörTemp(u, 2), "Lv_BörTemp", u, 2);
            // The template holds no SetpointOn of its own, so it takes the two set points just
            // read.
            p.SetpointOn(u, 1) = p.Lv_BörTemp(u, 1);
            p.SetpointOn(u, 2) = p.Lv_BörTemp(u, 2);
            i(p.Bl_DetaljFan(u).Set);
            i(p.Bl_DetaljFan(u).nr);
            p.Bl_DetaljFan(u).Text = fanNames ? (*fanNames)[0] : std::string();
            i(p.Bl_ACnight(u));
            for (int k = 0; k <= 2; ++k) {
                f(p.QVV.Eff(k), "QVV.Eff", k);
                f(p.QVV.Ene(k), "QVV.Ene", k);
            }
            const bool withFord = static_cast<double>(version) >= 200201;
            hotWaterBlock(p.QVV, reals(), whole(), withFord);
            // Without this the copy would keep the open project's value, since an older template
            // has no such field.
            if (!withFord)
                p.QVV.HotWaterFord = 41.67f;
            designBlock(p, reals(), whole());
        } else {
            p.Lv_BörTemp(u, 1) = p.Lv_MaxTillatenTemp(u, 1);
            p.Lv_BörTemp(u, 2) = p.Lv_MaxTillatenTemp(u, 2);
            p.SetpointOn(u, 1) = p.SetpointOn(u, 2) = -999.0f;
            p.Bl_DetaljFan(u).Set = 0;
            p.Bl_ACnight(u) = 1;
            p.QVV.Eff.fill(0);
            p.QVV.Ene.fill(0);
            p.QVV.Utnytj = 0;
        }
        p.DimEffektManual = 0;
        ShemaGrupp &gs = *doc.GS;
        // The copy still has the open project's schedules, and a second attempt finds those of the
        // first, so the links of this day type and the count are cleared before new ones are
        // taken.
        for (int j = 0; j <= 3; ++j)
            for (int k = 1; k <= 2; ++k)
                for (int r = 0; r <= 100; ++r)
                    gs.setExistShema(u, j, k, r, 0);
        gs.L_Antal(u) = 0;
        if (static_cast<double>(version) > 199900) {
            const int m = vb::CInt(p.Ll_Max_rumstyper);
            for (int r = 1; r <= m; ++r)
                for (int j = 0; j <= 3; ++j)
                    for (int k = 1; k <= 2; ++k) {
                        if (I() != 99)
                            ctx.host.beep();
                        // Only whether e is above 0 matters. The slot number is not reused: LShema
                        // supplies the schedule to fill, and ShemaGet must run to take its data
                        // off the file.
                        const std::int16_t e = I();
                        if (e > 0) {
                            const std::shared_ptr<Shema> sched = gs.LShema(u, j, k, r);
                            if (!sched)
                                throw plat::ReadError(in.name() +
                                                      ": no free schedule slot for the template's schedules");
                            sched->ShemaGet(in);
                        }
                    }
        }
        if (static_cast<double>(version) > 200001) {
            for (int m = 1; m <= 5; ++m) {
                f(p.IndoorTempPairs(u, 1, m), "IndoorTempPairs", u, 1, m);
                f(p.IndoorTempPairs(u, 2, m), "IndoorTempPairs", u, 2, m);
            }
            // For a version above 200001 the first attempt expects the value here. If the version
            // number after it does not match, the second attempt goes without it and the value
            // from the run 0 to 5 stands.
            if (attempt == 1)
                i(p.Qe_FlowSort(4));
        } else {
            for (int m = 1; m <= 5; ++m)
                p.IndoorTempPairs(u, 1, m) = p.IndoorTempPairs(u, 2, m) = 0;
            p.Qe_FlowSort(4) = 0;
        }
        // Values above 1 are not kept, whichever way the value came.
        if (p.Qe_FlowSort(4) > 1)
            p.Qe_FlowSort(4) = 0;
    }

    // The rest, after the position check x.
    int finish(float x) {
        // x can differ here only on the second attempt. The rest is still read, but the 2 returned
        // below makes ArchLoadTemplate drop the copy.
        if (x != version) {
            if (static_cast<double>(version) <= 199900)
                message(ctx.text(1273) + vb::Str(std::floor(x / 100.0)) + ") ->" + vb::Str(x), {});
            else
                message(ctx.text(1274) + vb::Str(x), {});
        }
        if (static_cast<double>(version) >= 200201) {
            i(p.CoolLimitOn(u));
            f(p.MaxCoolPercent(u), "MaxCoolPercent", u);
            for (int d = 0; d <= 3; ++d) {
                f(p.Qe_PortArea(d), "Qe_PortArea", d);
                f(p.Qe_PortUVal(d), "Qe_PortUVal", d);
                i(p.Qe_PortFlag(d));
            }
            economyBlock(p, reals(), whole(), texts());
            airingAndNightCooling(p, reals(), whole());
        } else {
            DefaultsWithoutCoolingSection(p, u, ctx);
        }
        guardEmptyAreaSums(p, sumA, sumB, ctx);
        if (x != version) {
            message(ctx.text(1263) + vb::Str(version) + " - " + vb::Str(x) + "\n", ctx.text(1260));
            return 2;
        }
        return 0;
    }
};

} // namespace

// Gives 0 when the number found after the schedules equals version, else 2 after a second attempt.
// Read faults pass through as exceptions and leave doc partly filled, so doc must be one the
// caller can throw away.
int ReadArchBody(plat::BinaryReader &in, float version, ProjectDocument &doc, ReadContext &ctx) {
    const size_t bodyStart = in.position();
    for (int attempt = 1;; ++attempt) {
        // A new ArchBody for each attempt starts the area sums at 0 again; doc is simply written
        // over.
        ArchBody b{in, version, doc, ctx, attempt};
        b.titleAndEnvelope();
        b.totalsAndAirSystem();
        b.roomTypes();
        b.textsSiteShadingAndUsers();
        b.setPointsHotWaterAndSchedules();
        // If Qe_FlowSort(4) is absent, the first attempt takes two bytes of the version number for
        // it and starts x two bytes late. x then does not match, and the body is read again from
        // bodyStart.
        const float x = b.F();
        if (x != version && attempt == 1) {
            in.seek(bodyStart);
            continue;
        }
        return b.finish(x);
    }
}

// Writes to the path in Ps_AktuelProjectFile. ProjectReadFailed is cleared only after a successful
// store; on false it stays as it was.
bool ArchSaveFile(ProjectFileSession &s) {
    const std::string target = s.document.model->Ps_AktuelProjectFile;
    if (!StoreProjectBytes(s, target,
                           [&](plat::BinaryWriter &out) { WriteArchFile(out, s.document.parts()); }))
        return false;
    s.globals.ProjectReadFailed = 0;
    return true;
}

// Returns 1 on every path, so the outcome must be read from ProjectReadFailed: vbTrue after a
// refused file, 0 after a loaded one and also after a path that is not a file.
std::int16_t ArchLoadTemplate(ProjectFileSession &s, const std::string &path) {
    ProjectGlobals &g = s.globals;
    ProjectFileHost &host = s.host;
    g.ProjectReadFailed = 0;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        host.message(s.services.text(1445) + " !", s.services.text(1446));
        return 1;
    }
    std::unique_ptr<ProjectDocument> doc;
    ReadContext ctx{.host = host};
    ctx.services = s.services;
    if (s.hotWater)
        ctx.hotWaterClimate = &hotWaterClimate(*s.hotWater);
    try {
        plat::BinaryReader in = plat::BinaryReader::fromFile(path, plat::kProjectFileLimit);
        // Fields the template does not hold keep the open project's values in this copy, and a
        // failure further down leaves that project as it was.
        doc = CopyOfProject(s.document.parts());
        if (ReadCodedString(in) != kArchHeaderText)
            throw plat::ReadError(path + " does not begin as a template does");
        if (doc->objects->ArchFile.Load(in, &ctx.rejected) != 0)
            throw plat::ReadError(path + ": its drawing is not a drawing of this program");
        doc->model->DrawingInUse = 1;
        const float version = in.readFloat(kStrict);
        if (ReadArchBody(in, version, *doc, ctx) != 0)
            throw plat::ReadError(path + ": the checks inside the file do not match its version");
    } catch (const std::exception &e) {
        // A template that cannot be read is refused; the program and the open project go on.
        // A damaged field is named without the file, which goes before it as the project's refusal gives it.
        const bool field = dynamic_cast<const DamagedFieldError *>(&e) != nullptr;
        host.message("Kan ej tolka detta som en mallfil!\n\n" + (field ? path + "\n" : std::string()) +
                         ReadFailureDetail(e, s.services),
                     {});
        g.ProjectReadFailed = vb::vbTrue;
        return 1;
    }
    // Notices and refused values are shown only for a template that has passed the checks above.
    for (const std::string &notice : doc->objects->ArchFile.Notices)
        host.message(notice, {});
    const std::string valuesText = ReadValuesMessage(
        ctx.rejected, InputSourcesOf(*doc), s.services);
    if (!valuesText.empty())
        host.message(valuesText, {});
    CommitProject(s, *doc);
    ClimateGlobals &c = s.climate;
    // The template is in use by now, so a climate that cannot be read gives a warning and does not
    // undo the load. Without a project climate nothing is read.
    if (c.ProjectClimate && c.ProjectClimate->SiteNr != c.ChosenSiteNr) {
        try {
            ReadProjectClimate(s, c.ChosenSiteNr);
        } catch (const std::exception &e) {
            host.warning(e.what(), {});
        }
    }
    g.ProjectReadFailed = 0;
    return 1;
}

} // namespace qel
