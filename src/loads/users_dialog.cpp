/*
 * Runs the users dialog's logic: it loads a project's internal loads and schedules into working
 * tables, shows one room type and day type at a time as text boxes, and hands the result back on
 * OK. The tables hold the numbers for all room types; las moves the current one's values from
 * tables to boxes and skriv moves them back, so whatever changes the room type or day type must
 * store before it switches. A load with a schedule is shown as a panel with averages, and its
 * boxes are then ignored. OK_knapp_Click applies the year and schedule rules to a separate copy,
 * asks the check questions, and only then writes through the host, which is the dialog's one way
 * to the project.
 */
#include "loads/users_dialog.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "platform/vb.h"

#include <cmath>
#include <cstdlib>

namespace qel {

// With 100 W per person, 5 persons and 25 % of 200 m², this is 500 W over 50 m², that is 10 W/m².
double PersonLoadFromCount(double persons, double floorArea, double sharePercent, double personHeat) {
    return vb::Divide(personHeat * persons, floorArea * sharePercent / 100);
}

// The inverse of PersonLoadFromCount: 10 W/m² on 25 % of 200 m² is 500 W, and at 100 W per person
// that makes 5 persons.
double PersonCountFromLoad(double wattsPerM2, double floorArea, double sharePercent, double personHeat) {
    return vb::Divide(wattsPerM2 * (floorArea * sharePercent / 100), personHeat);
}

// Looks through both day types, the three device kinds and both day parts. One nonzero value is
// enough for Exist, and one summer value that differs from its winter value is enough for
// Different_in_Year.
LocalCoolingSwitch LocalCoolingFromValues(const UserLoadsData &d, int room) {
    LocalCoolingSwitch s;
    for (int U = 1; U <= 2; ++U)
        for (int j = -2; j <= 0; ++j)
            for (int a = 1; a <= 2; ++a) {
                if (d.Lv_Load(U, j, a, 1, room) != 0 || d.Lv_Load(U, j, a, 2, room) != 0)
                    s.Exist = 1;
                if (d.Lv_Load(U, j, a, 1, room) != d.Lv_Load(U, j, a, 2, room))
                    s.Different_in_Year = 1;
            }
    if (s.Exist == 0)
        s.Different_in_Year = 0;
    return s;
}

// Panel number of a load's schedule: kinds 1 to 3 take panels 0 to 5 in summer and winter pairs,
// and the device (kind -1) takes 6 and 7. Kind 2 in season 2 gives 2 * 1 + 1 = 3. DelSh_Click and
// renameSchedule reverse this with n / 2 + 1 and n % 2 + 1, so the three must change together.
int ScheduleSlot(int kind, int season) {
    return kind == -1 ? 6 + (season - 1) : 2 * (kind - 1) + (season - 1);
}

namespace {

// Maps a row of the device boxes to its kind in the load table; the rows run in the opposite order
// to the kinds.
constexpr int kDeviceKind[3] = {0, -1, -2}; // El, Cool, Time

// Rounds to seven significant digits by scaling so that six digits follow the leading one. For
// 0.99999996 the logarithm's floor is -1, the scale is 10^7, and 9999999.6 rounds to 10000000,
// giving 1. Zero and non-finite values return early because they have no usable logarithm.
double sevenDigits(double x) {
    if (x == 0 || !std::isfinite(x))
        return x;
    const double scale = std::pow(10.0, 6 - std::floor(std::log10(std::fabs(x))));
    return vb::roundHalfEven(x * scale) / scale;
}

// A row of boxes has four cells: 0 and 1 are day parts 1 and 2 in summer, 2 and 3 the same in
// winter. Cell 3 gives day part 2 here and season 2 in seasonOf.
int dayPartOf(int cell) {
    return cell % 2 + 1;
}
int seasonOf(int cell) {
    return cell / 2 + 1;
}

} // namespace

// What OK works on before anything is written: the working copies after the year and schedule rules.
struct UsersDialog::Working {
    // OK_knapp_Click fills this struct by position, so the order of the members matters.
    LoadTable<-2, 3> load;
    LoadTable<1, 3> ene;
    LoadTable<1, 3> eff;
    vb::OffsetArray<float, 0, 100> area;
    // Must be a deep copy: the rules remove schedules from it, and a shared group would lose them
    // in the dialog even when the user then answers No.
    std::shared_ptr<ShemaGrupp> group;
};

// Sets up the box colours only; the project is not read until open.
UsersDialog::UsersDialog(UserLoadsHost &host, const Services &services) : host_(host), services_(services) {
    for (auto &kind : colours_)
        for (auto &row : kind)
            row.fill(kWhite);
}

// Narrows to float before formatting, so the text shows the precision the tables store and not the
// extra digits of a double.
std::string UsersDialog::numberText(double value) const {
    return vb::CStr(static_cast<float>(value), services_.numberFormat().decimalSign);
}

// The number of room types is held as a float, as in the project data, and is turned into a loop
// bound here.
int UsersDialog::roomCount() const {
    return vb::CInt(Llt_Max_rumstyper);
}

std::uint32_t UsersDialog::dayTypeColour() const {
    if (TWOZONE != 1)
        return 0xC0C0C0;
    return USERDAY_I == 1 ? 0xC0FFC0 : 0x80C0FF;
}

int UsersDialog::shownRoom() const {
    return VScroll1;
}

// Reads the project into the working tables and shows room type 1 on day type 1. filling_ is set
// meanwhile so that filling the boxes does not count as user input.
void UsersDialog::open() {
    filling_ = true;
    LoadDone = false;
    InputChanged = false;
    project_ = host_.readLoads();
    const UserLoadsData &p = project_;
    PersonHeatValue = p.PersonHeat;
    LPersonVärmeVal = numberText(p.PersonHeat);
    PersonAntalPerZonEdit = p.PersonAntalPerZon;
    vbel[4] = p.PersonAntalPerZon;
    USERDAY_I = 1;
    // A stored value above 1 is taken as 0; other values pass unchanged.
    PersonVariated = p.PersonHeatVariated > 1 ? 0 : p.PersonHeatVariated;
    CoolOnValueEdit = p.CoolOnValue;
    // The dialog edits its own deep copy, so the project's schedules stay as they are until OK
    // hands a new group over.
    EditShemaGrupp = host_.projectSchedules().tilldela_NyShemagrupp();
    if (!EditShemaGrupp)
        EditShemaGrupp = std::make_shared<ShemaGrupp>(services_);
    TWOZONE = p.UserWeekdayHolidaySplit != 0 ? 1 : 0;
    Sollast = p.SolarLoadOn != 0 ? 1 : 0;
    Ene_Eff = p.Qe_Ene_Eff != 0 ? 1 : 0;
    A_Sam = p.Qe_A_Sam != 0 ? 1 : 0;
    hlp19Shown = A_Sam == 1;
    meas = p.Ll_diff_area_m2 != 0 ? 1 : 0;
    Label3 = host_.text(meas == 1 ? 3157 : 3158);
    // No limits until the user asks for one.
    heaton = 0;
    coolon = 0;
    tvarde = {"-999", "999"};
    tvardeShown = {false, false};

    // At least one room type is needed, since the dialog shows room type 1 at once and the loops
    // run to this count.
    Llt_Max_rumstyper = p.Ll_Max_rumstyper < 1 ? 1 : p.Ll_Max_rumstyper;
    // Remembers the highest count reached, so New_rt_Click can tell a room type that is new from
    // one that was removed and comes back with its values.
    PeakRoomTypeCount = Llt_Max_rumstyper;
    Lvt_Load = {};
    Lvt_SamEne = {};
    Lvt_SamEff = {};
    LIt_Different_in_Year = {};
    for (int I = 1; I <= roomCount(); ++I) {
        Lvt_diff_area(I) = p.Lv_diff_area(I);
        Pst_Typename(I) = p.Ps_Typename(I);
        for (int U = 1; U <= 2; ++U) {
            for (int j = 1; j <= 3; ++j) {
                LIt_Different_in_Year(U, j, I) = p.LI_Different_in_Year(U, j, I);
                for (int d = 1; d <= 2; ++d)
                    for (int s = 1; s <= 2; ++s) {
                        // When persons are given as a count per room type, the project keeps the
                        // count in kind 5. The dialog has one persons row, so that count is loaded
                        // into its kind 2.
                        const int from = (j == 2 && p.PersonAntalPerZon == 1) ? 5 : j;
                        Lvt_Load(U, j, d, s, I) = p.Lv_Load(U, from, d, s, I);
                        Lvt_SamEne(U, j, d, s, I) = p.Lv_SamEne(U, j, d, s, I);
                        Lvt_SamEff(U, j, d, s, I) = p.Lv_SamEff(U, j, d, s, I);
                    }
            }
            // The device values are carried whatever the switch says, so none is lost by OK.
            for (int j = -2; j <= 0; ++j)
                for (int d = 1; d <= 2; ++d)
                    for (int s = 1; s <= 2; ++s)
                        Lvt_Load(U, j, d, s, I) = p.Lv_Load(U, j, d, s, I);
        }
        Lvt_LocalCooling(I) = LocalCoolingFromValues(p, I);
    }
    simple = roomCount() == 1;
    CurrentRoomType = 1;
    // Marks the boxes as not yet filled. VScroll1_Change sees this text and skips storing, which
    // would otherwise write empty boxes over the values just loaded.
    box(1, Value, 0) = "nox";
    VScroll1_Change(1);
    if (TWOZONE == 1)
        WorkingDay_Weekend_Click(0);
    filling_ = false;
    // Cleared again at the end so the dialog opens as unchanged; OK then asks no check questions
    // unless something is edited.
    InputChanged = false;
    LoadDone = true;
}

// ---- The grid.

void UsersDialog::setBox(int k, Row row, int i, const std::string &text) {
    box(k, row, i) = text;
    if (!filling_)
        InputChanged = true;
    // The winter cells follow the summer cells while the load does not vary over the year.
    if (i < 2 && vbel[k - 1] == 0)
        setBox(k, row, i + 2, text);
    // One factor serves energy and power; the winter copy above carries it on for the winter cell.
    if (row == Energy && Ene_Eff == 1)
        box(k, Power, i) = text;
}

// Rewrites the box as the number it was read as, once the user leaves it. It bypasses setBox, so
// this tidying neither marks the input as changed nor touches the winter cells.
void UsersDialog::boxLostFocus(int k, Row row, int i) {
    box(k, row, i) = numberText(NumValue(box(k, row, i), services_));
}

std::uint32_t UsersDialog::personColour() const {
    return vbel[4] == 1 ? kNavy : kWhite;
}

// Paints a range of a kind's cells red when the shown room type has no share of the floor. The
// share is looked up through shownRoom, so VScroll1 must already point at the room type being
// filled.
void UsersDialog::colourByArea(int k, int cellFrom, int cellTo) {
    const int r = shownRoom();
    const bool none = Lvt_diff_area.at(r) == 0;
    for (int row = 0; row < 3; ++row)
        for (int i = cellFrom; i <= cellTo; ++i)
            colours_.at(k - 1).at(row).at(i) =
                none ? kRed : (k == 2 && row == Value ? personColour() : kWhite);
}

// ---- Shares.

void UsersDialog::setAktyta(const std::string &text) {
    Aktyta = text;
    // Must be set before storeShownShare, which does nothing while the text is merely shown.
    aktytaTyped_ = true;
    InputChanged = true;
    const int k = shownRoom();
    storeShownShare(k);
    const double typed = NumValue(text, services_);
    const bool positive = typed > 0;
    for (int kind = 1; kind <= 3; ++kind)
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4; ++i)
                colours_.at(kind - 1).at(row).at(i) =
                    !positive ? kRed : (kind == 2 && row == Value ? personColour() : kWhite);
    AktytaColour = positive ? kWindowText : kRed;
}

// Turns the typed text into a share in percent. In area mode 50 m² of a floor of 200 m² is stored
// as 25; in percent mode the number is stored as it stands. Text that showShare put there is not
// stored back, so rounding for display cannot alter the share.
void UsersDialog::storeShownShare(int r) {
    if (!aktytaTyped_)
        return;
    const double typed = NumValue(Aktyta, services_);
    if (meas == 0)
        Lvt_diff_area.at(r) = static_cast<float>(typed);
    else if (project_.Qe_Totalyta != 0) // without a floor area an area cannot become a share
        Lvt_diff_area.at(r) = static_cast<float>(100.0 * (typed / project_.Qe_Totalyta));
}

void UsersDialog::showShare(int v) {
    if (meas == 0) {
        Aktyta = numberText(Lvt_diff_area.at(v));
        Label3 = host_.text(3158);
    } else {
        // Seven digits of the product, so an area typed comes back as typed (1 m² of 3 m² is 33.33333 %).
        Aktyta =
            numberText(sevenDigits(static_cast<double>(project_.Qe_Totalyta) * Lvt_diff_area.at(v) / 100));
        Label3 = host_.text(3157);
    }
    // Showing is not entering: the stored share stays as it is.
    aktytaTyped_ = false;
    AktytaColour = Lvt_diff_area.at(v) > 0 ? kWindowText : kRed;
}

void UsersDialog::setMeas(int index) {
    if (index == meas)
        return;
    // The typed text must be stored while meas still tells its unit; after the switch, 50 typed as
    // m² would be read as 50 %.
    storeShownShare(shownRoom());
    meas = static_cast<std::int16_t>(index);
    showShare(shownRoom());
}

void UsersDialog::setTypnamn(const std::string &text) {
    typnamn = text;
    if (!filling_)
        InputChanged = true;
}

// Keeps the text as typed beside its number; the person conversions and OK use the number.
void UsersDialog::setPersonHeatText(const std::string &text) {
    LPersonVärmeVal = text;
    PersonHeatValue = NumValue(text, services_);
}

// ---- Room types and day types.

void UsersDialog::VScroll1_Change(int v) {
    const bool wasFilling = filling_;
    filling_ = true;
    // The first call after open has nothing to store, since the boxes still hold the marker.
    if (box(1, Value, 0) != "nox") {
        const int r0 = CurrentRoomType;
        // A name of "*" is not stored; the room type keeps the name it had.
        if (typnamn != "*")
            Pst_Typename.at(r0) = typnamn;
        skriv(r0);
        Lvt_LocalCooling.at(r0).Exist = CoolDisp;
        // A device switched off loses its values for the day type shown, here and not just in
        // CoolDishVOk_Click, so changing room type is enough to clear them.
        if (CoolDisp != 1) {
            Lvt_LocalCooling.at(r0).Different_in_Year = 0;
            for (int j = -2; j <= 0; ++j)
                for (int d = 1; d <= 2; ++d)
                    for (int s = 1; s <= 2; ++s)
                        Lvt_Load(USERDAY_I, j, d, s, r0) = 0;
        }
        // Has to come before showShare, which replaces the text with the new room type's share and
        // clears the typed mark.
        storeShownShare(r0);
    }
    // Set before las, because the colouring there asks shownRoom which share to look at.
    VScroll1 = v;
    showShare(v);
    CurrentRoomType = static_cast<std::int16_t>(v);
    for (int k = 1; k <= 3; ++k)
        vbel[k - 1] = LIt_Different_in_Year(USERDAY_I, k, v) != 0 ? 1 : 0;
    // The previous name was stored above, so the name field can now be overwritten.
    typnamn = Pst_Typename.at(v);
    las(v);
    filling_ = wasFilling;
}

// Stores the boxes of loads and factors, and the three year flags, for room type r on the current
// day type. The device boxes are not included; they are stored by CoolDishVOk_Click.
void UsersDialog::skriv(int r) {
    const int d = USERDAY_I;
    for (int k = 1; k <= 3; ++k)
        for (int i = 0; i < 4; ++i) {
            // A schedule panel covers its boxes: its averages are the values, not what the boxes last held.
            if (Shedule.at(ScheduleSlot(k, seasonOf(i))))
                continue;
            Lvt_Load(d, k, dayPartOf(i), seasonOf(i), r) =
                static_cast<float>(NumValue(box(k, Value, i), services_));
            Lvt_SamEne(d, k, dayPartOf(i), seasonOf(i), r) =
                static_cast<float>(NumValue(box(k, Energy, i), services_));
            Lvt_SamEff(d, k, dayPartOf(i), seasonOf(i), r) =
                static_cast<float>(NumValue(box(k, Power, i), services_));
        }
    for (int k = 1; k <= 3; ++k)
        LIt_Different_in_Year(d, k, r) = vbel[k - 1];
}

// Shows room type r on the current day type, choosing a schedule panel or plain boxes for each
// load and season. It overwrites the boxes without storing them, so callers run skriv first if
// they hold input.
void UsersDialog::las(int r) {
    const int d = USERDAY_I;
    // A flag may come from the project as -1 or 1; the absolute value makes both count as 1 in the
    // comparisons below.
    for (int k = 1; k <= 3; ++k)
        vbel[k - 1] = static_cast<std::int16_t>(std::abs(LIt_Different_in_Year(d, k, r)));
    if (!EditShemaGrupp)
        EditShemaGrupp = std::make_shared<ShemaGrupp>(services_);
    // Fills the two cells of one season, 0 and 1 for summer or 2 and 3 for winter, and uncovers
    // them by clearing the panel flag.
    const auto fill = [&](int k, int s) {
        for (int i = 2 * (s - 1); i < 2 * s; ++i) {
            box(k, Value, i) = numberText(Lvt_Load(d, k, dayPartOf(i), s, r));
            box(k, Energy, i) = numberText(Lvt_SamEne(d, k, dayPartOf(i), s, r));
            box(k, Power, i) = numberText(Lvt_SamEff(d, k, dayPartOf(i), s, r));
        }
        Shedule.at(ScheduleSlot(k, s)) = false;
        colourByArea(k, 2 * (s - 1), 2 * s - 1);
    };
    for (int k = 1; k <= 3; ++k) {
        if (EditShemaGrupp->ExistShema(d, k, 1, r) != 0)
            VisaShema(k, 1, r);
        else
            fill(k, 1);
        // A winter schedule is shown only while the load varies over the year; otherwise the
        // winter cells are filled as plain boxes.
        if (vbel[k - 1] == 1 && EditShemaGrupp->ExistShema(d, k, 2, r) != 0)
            VisaShema(k, 2, r);
        else
            fill(k, 2);
    }
    CoolDisp = Lvt_LocalCooling.at(r).Exist;
    // The device's year flag counts only when the device exists.
    vbel[3] = CoolDisp == 1 ? Lvt_LocalCooling.at(r).Different_in_Year : 0;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4; ++i)
            deviceBox(static_cast<DeviceRow>(row), i) =
                numberText(Lvt_Load(d, kDeviceKind[row], dayPartOf(i), seasonOf(i), r));
    if (EditShemaGrupp->ExistShema(d, -1, 2, r) != 0) {
        VisaShema(-1, 2, r);
    } else {
        Shedule[6] = false;
        Shedule[7] = false;
    }
}

// Shows a key's schedule as a panel and puts its averages into the load table. Call it only for a
// key that has a schedule: LShema would create one for a key without, which is why las asks
// ExistShema first.
void UsersDialog::VisaShema(int kind, int season, int room) {
    const int d = USERDAY_I;
    const int n = ScheduleSlot(kind, season);
    Shedule.at(n) = true;
    const auto sch = EditShemaGrupp->LShema(d, kind, season, room);
    if (!sch)
        return;
    NamnSh.at(n) = sch->Namn;
    // Brings the averages up to date before they are read below.
    sch->CalcAver();
    ShedAverages.at(n) = {host_.text(3169) + Format(sch->Avg(1), "0.00", services_.numberFormat()),
                          host_.text(3170) + Format(sch->Avg(2), "0.00", services_.numberFormat())};
    if (kind == -1) {
        // The device's schedule sets its operating time in hours, kind -2: averages of 0.5 and 0.5
        // give 5 and 7 hours for the two day parts.
        Lvt_Load(d, -2, 1, season, room) = sch->Avg(1) * 10;
        Lvt_Load(d, -2, 2, season, room) = sch->Avg(2) * 14;
        return;
    }
    // The averages become the load and both simultaneity factors become 1. skriv skips covered
    // cells, so these values stay in the tables.
    for (int a = 1; a <= 2; ++a) {
        Lvt_Load(d, kind, a, season, room) = sch->Avg(a);
        Lvt_SamEne(d, kind, a, season, room) = 1;
        Lvt_SamEff(d, kind, a, season, room) = 1;
    }
}

// Copies room type r's loads of kinds 1 to 3 from one day type to the other, season by season:
// either the schedule or the plain values.
void UsersDialog::TillDela(int r, int from, int to) {
    ShemaGrupp &g = *EditShemaGrupp;
    for (int k = 1; k <= 3; ++k)
        for (int s = 1; s <= 2; ++s) {
            if (g.ExistShema(from, k, s, r) != 0) {
                const auto source = g.LShema(from, k, s, r);
                // Copies the content into the target's own schedule, so later edits on one day
                // type do not show up on the other.
                if (source)
                    g.Tilldela_PShema(to, k, s, r, *source);
            } else {
                // A schedule left on the target would hide the plain values copied below.
                if (g.ExistShema(to, k, s, r) != 0)
                    g.RemoveShema(to, k, s, r);
                for (int a = 1; a <= 2; ++a) {
                    Lvt_Load(to, k, a, s, r) = Lvt_Load(from, k, a, s, r);
                    Lvt_SamEne(to, k, a, s, r) = Lvt_SamEne(from, k, a, s, r);
                    Lvt_SamEff(to, k, a, s, r) = Lvt_SamEff(from, k, a, s, r);
                }
                LIt_Different_in_Year(to, k, r) = LIt_Different_in_Year(from, k, r);
            }
        }
}

// Clears the loads and schedules of kinds 1 to 3 on one day type for the room types in use. Fan
// and device schedules, factors and year flags are left alone.
void UsersDialog::clearall(int dayType) {
    ShemaGrupp &g = *EditShemaGrupp;
    for (int k = 1; k <= 3; ++k)
        for (int s = 1; s <= 2; ++s)
            for (int r = 1; r <= roomCount(); ++r) {
                if (g.ExistShema(dayType, k, s, r) != 0)
                    g.RemoveShema(dayType, k, s, r);
                Lvt_Load(dayType, k, 1, s, r) = 0;
                Lvt_Load(dayType, k, 2, s, r) = 0;
            }
}

// Index 0 and 1 show day type 1 and 2; index 2 copies day type 2 to 1 for the current room type,
// and index 3 copies 1 to 2.
void UsersDialog::WorkingDay_Weekend_Click(int index) {
    if (index == 0 || index == 1) {
        const bool wasFilling = filling_;
        filling_ = true;
        // Stores under the old day type, so it must run before USERDAY_I changes; otherwise one
        // day type's boxes would land in the other.
        skriv(CurrentRoomType);
        USERDAY_I = static_cast<std::int16_t>(index + 1);
        for (int k = 1; k <= 3; ++k)
            vbel[k - 1] = LIt_Different_in_Year(USERDAY_I, k, CurrentRoomType) != 0 ? 1 : 0;
        las(CurrentRoomType);
        filling_ = wasFilling;
    } else if (index == 2) {
        TillDela(CurrentRoomType, 2, 1);
    } else if (index == 3) {
        TillDela(CurrentRoomType, 1, 2);
    }
}

void UsersDialog::setTWOZONE(std::int16_t value) {
    TWOZONE = value;
    if (value == 1) {
        WorkingDay_Weekend_Click(3);
        WorkingDay_Weekend_Click(0);
    } else {
        // Leave day type 2 before clearing it: the switch stores the shown boxes under the old day
        // type and would put values back into a table already cleared.
        if (USERDAY_I == 2)
            WorkingDay_Weekend_Click(0);
        clearall(2);
    }
    InputChanged = true;
}

// Unlike the other switches this one takes effect at once through the host and does not wait for
// OK.
void UsersDialog::Sollast_Click(std::int16_t value) {
    Sollast = value;
    host_.solarLoadSwitched(value == 1, USERDAY_I);
}

// Index 0 to 2 are the year flags of lighting, persons and machines, 3 is the device's and 4
// switches persons between W/m² and a count. When byUser is false, index 4 changes the switch
// without converting any values.
void UsersDialog::setVbel(int index, std::int16_t value, bool byUser) {
    if (index == 4) {
        if (byUser && value != vbel[4]) {
            // Refused conversions leave the box as it was.
            const double H = PersonHeatValue;
            const double A = project_.Qe_Totalyta;
            bool zeroShare = false;
            // A single room type is left out of the share test because convertPersons counts it as
            // the whole floor.
            for (int j = 1; j <= roomCount(); ++j)
                zeroShare = zeroShare || (roomCount() > 1 && Lvt_diff_area(j) <= 0);
            // Each of these values ends up as a divisor in one of the two directions, so the
            // conversion is refused as a whole before any value changes.
            if (H == 0 || A == 0 || zeroShare) {
                host_.message(host_.text(3171));
                return;
            }
            vbel[4] = value;
            convertPersons(value);
        }
        vbel[4] = value;
        PersonAntalPerZonEdit = value;
        // Red marks a room type without a share and must outlast the switch; other cells take the
        // colour of the new unit.
        for (int i = 0; i < 4; ++i)
            if (colours_[1][Value][i] != kRed)
                colours_[1][Value][i] = personColour();
        return;
    }
    vbel.at(index) = value;
    if (index <= 2 && byUser)
        LIt_Different_in_Year(USERDAY_I, index + 1, shownRoom()) = value;
}

// Converts the persons loads between W/m² and a count for both day types and all room types in
// use. It changes values in place, so calling it twice in the same direction would convert twice.
void UsersDialog::convertPersons(std::int16_t toCount) {
    const double H = PersonHeatValue;
    const double A = project_.Qe_Totalyta;
    const auto share = [&](int j) {
        return roomCount() == 1 ? 100.0 : static_cast<double>(Lvt_diff_area(j));
    };
    const auto convert = [&](double x, int j) {
        return toCount == 1 ? PersonCountFromLoad(x, A, share(j), H) : PersonLoadFromCount(x, A, share(j), H);
    };
    // The stored values of both day types, then the boxes of the room type shown (which skriv stores later).
    for (int U = 1; U <= 2; ++U)
        for (int j = 1; j <= roomCount(); ++j)
            for (int a = 1; a <= 2; ++a)
                for (int s = 1; s <= 2; ++s)
                    Lvt_Load(U, 2, a, s, j) = static_cast<float>(convert(Lvt_Load(U, 2, a, s, j), j));
    // The shown boxes may hold input not yet in the tables, so they are converted from their own
    // text. Cells under a schedule panel are skipped, as skriv does not read them.
    const int shown = shownRoom();
    for (int i = 0; i < 4; ++i)
        if (!Shedule.at(ScheduleSlot(2, seasonOf(i))))
            box(2, Value, i) = numberText(convert(NumValue(box(2, Value, i), services_), shown));
}

// ---- Simultaneity switches.

template <class F> void UsersDialog::eachSimultaneity(F f) {
    const int d = USERDAY_I;
    for (int r = 1; r <= roomCount(); ++r)
        for (int k = 1; k <= 3; ++k)
            for (int i = 0; i < 4; ++i)
                f(Lvt_SamEne(d, k, dayPartOf(i), seasonOf(i), r),
                  Lvt_SamEff(d, k, dayPartOf(i), seasonOf(i), r));
}

// The companion for the shown boxes, whose text may be newer than the tables. Callers use both, or
// skriv would later write the old box text back over the changed factors.
template <class F> void UsersDialog::eachSimultaneityBox(F f) {
    for (int k = 1; k <= 3; ++k)
        for (int i = 0; i < 4; ++i)
            f(box(k, Energy, i), box(k, Power, i));
}

// Turning the factors on just sets the switch. Turning them off resets all factors of the current
// day type to 1, after a question if an energy factor differs from 1; on No nothing changes and
// the switch stays on.
void UsersDialog::setA_Sam(std::int16_t value) {
    if (value == 1) {
        A_Sam = 1;
        return;
    }
    bool differs = false;
    eachSimultaneity([&](float ene, float) { differs = differs || ene != 1; });
    eachSimultaneityBox([&](const std::string &ene, const std::string &) {
        differs = differs || NumValue(ene, services_) != 1;
    });
    if (differs && host_.askCheck(host_.text(3131), "1", false) == kCheckAnswerNo)
        return;
    A_Sam = 0;
    hlp19Shown = false;
    eachSimultaneity([](float &ene, float &eff) { ene = eff = 1; });
    eachSimultaneityBox([](std::string &ene, std::string &eff) { ene = eff = "1"; });
    InputChanged = true;
}

// Turning it on makes each power factor follow its energy factor, after a question when some
// differ. On No the switch is on but the existing power factors are kept; setBox still copies
// energy factors typed from then on.
void UsersDialog::setEne_Eff(std::int16_t value) {
    if (value != 1) {
        Ene_Eff = 0;
        return;
    }
    bool differs = false;
    eachSimultaneity([&](float ene, float eff) { differs = differs || eff != ene; });
    // The boxes are compared as text, so "1" and "1.0" count as different and bring up the
    // question.
    eachSimultaneityBox(
        [&](const std::string &ene, const std::string &eff) { differs = differs || eff != ene; });
    Ene_Eff = 1;
    if (differs && host_.askCheck(host_.text(3138), "1", false) == kCheckAnswerNo)
        return;
    eachSimultaneity([](float ene, float &eff) { eff = ene; });
    eachSimultaneityBox([](const std::string &ene, std::string &eff) { eff = ene; });
    InputChanged = true;
}

// ---- Local cooling.

void UsersDialog::EditCoolDisp_Click() {
    CoolDishV = true;
}

// Stores the device panel for the current room type and day type, or zeroes the values when the
// device is switched off.
void UsersDialog::CoolDishVOk_Click() {
    const int k = CurrentRoomType;
    const int U = USERDAY_I;
    Lvt_LocalCooling.at(k).Exist = CoolDisp;
    if (CoolDisp == 1) {
        Lvt_LocalCooling.at(k).Different_in_Year = vbel[3];
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4; ++i) {
                // Without separate winter values the winter cells read the summer boxes: cell 2
                // takes box 0 and cell 3 takes box 1, whatever their own boxes say.
                const int from = (i >= 2 && vbel[3] != 1) ? i - 2 : i;
                Lvt_Load(U, kDeviceKind[row], dayPartOf(i), seasonOf(i), k) =
                    static_cast<float>(NumValue(deviceBox(static_cast<DeviceRow>(row), from), services_));
            }
    } else {
        Lvt_LocalCooling.at(k).Different_in_Year = 0;
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4; ++i)
                Lvt_Load(U, kDeviceKind[row], dayPartOf(i), seasonOf(i), k) = 0;
    }
    InputChanged = true;
    CoolDishV = false;
}

// Switches the cooling limit on at 22 or back to 999, which open also uses for no limit.
void UsersDialog::toggleCoolon() {
    const int U = USERDAY_I;
    if (coolon != 0) {
        coolon = 0;
        tvardeShown[1] = false;
        tvarde[1] = "999";
        return;
    }
    coolon = 1;
    tvardeShown[1] = true;
    tvarde[1] = "22";
    // The air side's cooling is switched on only when the user agrees.
    if (project_.Qe_Systemval(U) == 0 && CoolOnValueEdit(U) == 0 &&
        host_.askCheck(host_.text(3134), host_.text(3135), false) != kCheckAnswerNo) {
        CoolOnValueEdit(U) = 100;
        InputChanged = true;
    }
}

void UsersDialog::setTvarde(int index, const std::string &text) {
    tvarde.at(index) = text;
    InputChanged = true;
}

// Goes through setTvarde, so leaving the field marks the input as changed even when the number is
// the same.
void UsersDialog::tvardeLostFocus(int index) {
    setTvarde(index, numberText(NumValue(tvarde.at(index), services_)));
}

// The help text depends on whether the cooling limit is on as well. Without heating the lower
// limit goes back to -999, its starting value from open.
void UsersDialog::heaton_GotFocus() {
    if (heaton == 1) {
        text6 = host_.text(coolon != 0 ? 3127 : 3141);
        tvardeShown[0] = true;
        tvarde[0] = "22";
    } else {
        tvardeShown[0] = false;
        tvarde[0] = "-999";
    }
}

// Highlights at most one of a panel's two buttons; any other position turns both white.
void UsersDialog::hover(int panel, Hover where) {
    DelShColour.at(panel) = where == OverDelete ? kYellow : kWhite;
    EditShColour.at(panel) = where == OverEdit ? kYellow : kWhite;
}

// Help text for a control. Some ranges are offsets, so index 4 gives text 3149; an index without
// help gives an empty string.
std::string UsersDialog::hlpText(int index) const {
    switch (index) {
    case 0:
    case 1:
    case 2:
        return host_.text(3142 + index);
    case 3:
    case 4:
    case 5:
    case 6:
        return host_.text(3145 + index);
    case 7:
    case 9:
    case 11:
    case 20:
        return host_.text(3152);
    case 8:
    case 10:
    case 12:
        return host_.text(3153);
    case 13:
    case 14:
    case 15:
        return host_.text(3154);
    case 16:
        // Written out in Swedish here, so it does not follow the language the way the numbered
        // texts do. It says the value applies at 20°C and falls to 0 at 33°C when the box is
        // ticked.
        return "Med denna box ifylld anges värdet vid 20°C. Effekten kommer att avta vid stigande "
               "innetemperatur och vara 0 vid 33°C. Om boxen är oifylld används samma värde oavsett "
               "innetemperatur";
    case 19:
        return host_.text(3156);
    case 22:
        return host_.text(3147);
    case 23:
        return host_.text(3145);
    case 24:
        return host_.text(3146);
    default:
        return {};
    }
}

// ---- Room types and schedules.

void UsersDialog::Command1_Click() {
    Llt_Max_rumstyper = 2;
    if (PeakRoomTypeCount < 2)
        PeakRoomTypeCount = 2;
    simple = false;
    InputChanged = true;
    Pst_Typename(1) = host_.text(3133);
    Pst_Typename(2) = host_.text(3133);
    // The name field must match the new name, because VScroll1_Change stores that field back into
    // the current room type first.
    typnamn = Pst_Typename(1);
    for (int k = 1; k <= 3; ++k)
        for (int i = 0; i < 4; ++i) {
            Lvt_Load(USERDAY_I, k, dayPartOf(i), seasonOf(i), 2) = 0;
            Lvt_SamEne(USERDAY_I, k, dayPartOf(i), seasonOf(i), 2) = 1;
            Lvt_SamEff(USERDAY_I, k, dayPartOf(i), seasonOf(i), 2) = 1;
        }
    VScroll1_Change(1);
}

// Index 0 adds a room type at the end while there are fewer than 99, and index 1 removes the last
// one as long as one remains. Removing lowers the count but keeps the table values, so adding
// again brings them back.
void UsersDialog::New_rt_Click(int index) {
    InputChanged = true;
    if (index == 0 && Llt_Max_rumstyper < 99) {
        Llt_Max_rumstyper += 1;
        const int n = roomCount();
        // Stores the room type being left and makes the new one current, so the defaults set below
        // belong to the new one.
        VScroll1_Change(n);
        if (n > PeakRoomTypeCount) {
            PeakRoomTypeCount = static_cast<float>(n);
            typnamn = host_.text(3133);
            for (int k = 1; k <= 3; ++k)
                for (int i = 0; i < 4; ++i) {
                    box(k, Value, i) = "0";
                    box(k, Energy, i) = "1";
                    box(k, Power, i) = "1";
                }
            // The second call stores those defaults, since room type n is now current, and then
            // shows them.
            VScroll1_Change(n);
        }
    } else if (index == 1) {
        host_.beep();
        if (Llt_Max_rumstyper > 1) {
            Llt_Max_rumstyper -= 1;
            VScroll1_Change(roomCount());
        }
    }
    simple = roomCount() == 1;
}

// Replaces a schedule with plain values taken from its levels, once the user agrees. Panel 3
// stands for kind 2 in season 2.
void UsersDialog::DelSh_Click(int n) {
    if (n < 0 || n > 5) // the device's panels have no load row to take the levels
        return;
    const int k = n / 2 + 1;
    const int s = n % 2 + 1;
    const int r = shownRoom();
    if (host_.askYesNo(host_.text(3136) + "\r" + host_.text(3137))) {
        const auto S = EditShemaGrupp->LShema(USERDAY_I, k, s, r);
        if (S) {
            S->CalcAver();
            float V[3] = {0, 0, 0};
            float F[3] = {0, 1, 1};
            for (int d = 1; d <= 2; ++d) {
                if (A_Sam == 1) {
                    // With simultaneity factors in use the maximum becomes the load and average /
                    // maximum the energy factor, so their product is the average: a maximum of 10
                    // and an average of 4 give 10 and 0.4. A maximum near zero gets factor 1 to
                    // avoid the division.
                    V[d] = S->max(d);
                    F[d] = std::fabs(S->max(d)) <= 0.0001f ? 1.0f : S->Avg(d) / S->max(d);
                } else {
                    V[d] = S->Avg(d);
                }
            }
            const int c = 2 * (s - 1);
            setBox(k, Value, c, numberText(V[1]));
            setBox(k, Value, c + 1, numberText(V[2]));
            setBox(k, Energy, c, numberText(F[1]));
            setBox(k, Energy, c + 1, numberText(F[2]));
        }
        EditShemaGrupp->RemoveShema(USERDAY_I, k, s, r);
        // The panel flag must be cleared before VScroll1_Change, or skriv would skip these cells
        // and the levels just set would be lost.
        Shedule.at(n) = false;
        InputChanged = true;
    }
    VScroll1_Change(r);
}

// Panels 6 and 7 get the new name on screen only; for panels 0 to 5 the schedule itself is renamed
// too.
void UsersDialog::renameSchedule(int n, const std::string &name) {
    NamnSh.at(n) = name;
    if (n < 0 || n > 5)
        return;
    const auto S = EditShemaGrupp->LShema(USERDAY_I, n / 2 + 1, n % 2 + 1, shownRoom());
    if (S)
        S->Namn = name;
    InputChanged = true;
}

void UsersDialog::DelAllSc_Click(int index) {
    if (index == 0) {
        if (!host_.askYesNo("Nu tas alla shema bort, även fläktshema. Är det riktigt?"))
            return;
        EditShemaGrupp = std::make_shared<ShemaGrupp>(services_);
        InputChanged = true;
        // The panel flags are still set here, so skriv leaves the averages in the tables, and las
        // then shows them as plain values in place of the removed schedules.
        VScroll1_Change(shownRoom());
        return;
    }
    // Any other index lists which keys have a schedule and in which slot, without changing
    // anything.
    Infolist.clear();
    for (int r = 1; r <= roomCount(); ++r)
        for (int s = 1; s <= 2; ++s)
            for (int j = 1; j <= 3; ++j)
                for (int U = 1; U <= 2; ++U) {
                    const int nr = EditShemaGrupp->ExistShema(U, j, s, r);
                    if (nr > 0)
                        Infolist.push_back("Rum=" + std::to_string(r) + " Årstid=" + std::to_string(s) +
                                           " Typ=" + std::to_string(j) + " Helg/Vardag=" + std::to_string(U) +
                                           " Index=" + std::to_string(nr));
                }
}

// ---- OK.

bool UsersDialog::checksPass(const Working &w) {
    const int n = roomCount();
    const int U = USERDAY_I;
    bool noMoreChecks = false;
    if (vbel[0] == 1) {
        for (int m = 1; m <= n && !noMoreChecks; ++m) {
            // The room type's own share tells whether it is in use.
            if (w.area(m) <= 0)
                continue;
            const float sd = w.load(U, 1, 1, 1, m), wd = w.load(U, 1, 1, 2, m);
            const float sn = w.load(U, 1, 2, 1, m), wn = w.load(U, 1, 2, 2, m);
            // Returns true for Yes and for "no further checks", which also ends the remaining
            // lighting questions but not the one about the shares.
            const auto ask = [&](int text, const std::string &tail) {
                const std::int16_t a =
                    host_.askCheck(host_.text(text) + std::to_string(m) + tail, host_.text(192), true);
                if (a == kCheckAnswerNoMoreChecks)
                    noMoreChecks = true;
                return a != kCheckAnswerNo;
            };
            // Summer lighting above winter is questioned by day part. Summer 12 against winter 10
            // triggers this; summer 5 against winter 16 passes here but triggers the third
            // question, as the difference is over 10.
            if (sd > wd && !ask(3159, "!   "))
                return false;
            if (!noMoreChecks && sn > wn && !ask(3160, "!"))
                return false;
            if (!noMoreChecks && (std::fabs(sd - wd) > 10 || std::fabs(sn - wn) > 10) && !ask(3161, "!"))
                return false;
        }
    }
    double S = 0;
    for (int i = 1; i <= n; ++i)
        S += w.area(i);
    // Three room types of 33.33333 % add up to just under 100 and bring no question; 60 and 50 do.
    if (S > 100) {
        const std::string info =
            host_.text(3163) + numberText(S) + host_.text(3164) + numberText(project_.Qe_Totalyta) + "m²)";
        if (host_.askCheck(info, host_.text(192), false) == kCheckAnswerNo)
            return false;
    }
    return true;
}

// Stores the view, works out the final values on a copy, asks the checks and writes the project.
// Returns false when the user declines, with the project untouched.
bool UsersDialog::OK_knapp_Click() {
    const bool wasFilling = filling_;
    filling_ = true;
    skriv(CurrentRoomType);
    // Showing the current room type again stores its name, device switch and share as well, and
    // refreshes the schedule averages.
    VScroll1_Change(VScroll1);
    filling_ = wasFilling;
    if (simple)
        Llt_Max_rumstyper = 1;
    const int n = roomCount();

    // The year and schedule rules on a copy: nothing of the dialog changes before every question is yes.
    Working w{Lvt_Load, Lvt_SamEne, Lvt_SamEff, Lvt_diff_area, EditShemaGrupp->tilldela_NyShemagrupp()};
    // A single room type takes the whole floor, whatever share was typed.
    if (simple)
        w.area(1) = 100;
    for (int I = 1; I <= n; ++I)
        for (int j = 1; j <= 3; ++j)
            for (int U = 1; U <= 2; ++U) {
                if (LIt_Different_in_Year(U, j, I) != 0)
                    continue;
                // Winter schedules of loads that do not vary over the year go first; otherwise the
                // averages pass below would still find them.
                if (w.group->ExistShema(U, j, 2, I) != 0)
                    w.group->RemoveShema(U, j, 2, I);
                const bool summerSchedule = w.group->ExistShema(U, j, 1, I) != 0;
                for (int d = 1; d <= 2; ++d)
                    for (int s = 1; s <= 2; ++s) {
                        // Season 1 is copied to both seasons. If summer has a schedule, the plain
                        // values are cleared instead, and the next pass fills in averages for the
                        // keys that have one.
                        w.load(U, j, d, s, I) = summerSchedule ? 0 : w.load(U, j, d, 1, I);
                        w.ene(U, j, d, s, I) = summerSchedule ? 1 : w.ene(U, j, d, 1, I);
                        w.eff(U, j, d, s, I) = summerSchedule ? 1 : w.eff(U, j, d, 1, I);
                    }
            }
    for (int I = 1; I <= n; ++I)
        for (int j = 1; j <= 3; ++j)
            for (int s = 1; s <= 2; ++s)
                for (int U = 1; U <= 2; ++U) {
                    if (w.group->ExistShema(U, j, s, I) == 0)
                        continue;
                    const auto sch = w.group->LShema(U, j, s, I);
                    if (!sch)
                        continue;
                    // Averages are worked out anew here because las did so only for room types and
                    // day types that were shown.
                    sch->CalcAver();
                    for (int d = 1; d <= 2; ++d) {
                        w.load(U, j, d, s, I) = sch->Avg(d);
                        w.ene(U, j, d, s, I) = 1;
                        w.eff(U, j, d, s, I) = 1;
                    }
                }
    if (InputChanged && !checksPass(w))
        return false;

    // Every answer was yes: the copy becomes the dialog's and the project's.
    Lvt_Load = w.load;
    Lvt_SamEne = w.ene;
    Lvt_SamEff = w.eff;
    Lvt_diff_area = w.area;
    EditShemaGrupp = w.group;

    // Starting from the data read by open keeps what the dialog does not edit, such as the floor
    // area and room types beyond the count.
    UserLoadsData out = project_;
    out.PersonHeat = static_cast<float>(PersonHeatValue);
    out.PersonHeatVariated = PersonVariated;
    out.UserWeekdayHolidaySplit = TWOZONE;
    // On is written as -1 here and for the area switch; open treats any nonzero value as on.
    out.SolarLoadOn = Sollast != 0 ? -1 : 0;
    out.Qe_Ene_Eff = Ene_Eff;
    out.Qe_A_Sam = A_Sam;
    out.Ll_diff_area_m2 = meas == 1 ? -1 : 0;
    out.Ll_Max_rumstyper = static_cast<float>(n);
    out.PersonAntalPerZon = PersonAntalPerZonEdit;
    out.CoolOnValue = CoolOnValueEdit;
    for (int I = 1; I <= n; ++I) {
        out.Lv_diff_area(I) = Lvt_diff_area(I);
        out.Ps_Typename(I) = Pst_Typename(I);
        for (int U = 1; U <= 2; ++U) {
            for (int d = 1; d <= 2; ++d)
                for (int s = 1; s <= 2; ++s) {
                    for (int j = 1; j <= 3; ++j) {
                        // The count goes to kind 5, which is where open reads it back from in this
                        // mode.
                        if (j == 2 && PersonAntalPerZonEdit == 1)
                            out.Lv_Load(U, 5, d, s, I) = Lvt_Load(U, 2, d, s, I);
                        out.Lv_Load(U, j, d, s, I) = Lvt_Load(U, j, d, s, I);
                        out.Lv_SamEne(U, j, d, s, I) = Lvt_SamEne(U, j, d, s, I);
                        out.Lv_SamEff(U, j, d, s, I) = Lvt_SamEff(U, j, d, s, I);
                    }
                    // The project keeps no device switch, so a device that is off is written as
                    // zeros; LocalCoolingFromValues then finds none at the next open.
                    for (int j = -2; j <= 0; ++j)
                        out.Lv_Load(U, j, d, s, I) =
                            Lvt_LocalCooling(I).Exist == 1 ? Lvt_Load(U, j, d, s, I) : 0;
                }
            for (int j = 1; j <= 3; ++j)
                out.LI_Different_in_Year(U, j, I) = LIt_Different_in_Year(U, j, I);
        }
    }
    const bool changed = host_.writeLoads(out);
    // The project receives its own copy, so further edits in the dialog do not reach it. Loads and
    // schedules are both in place before the calculation starts.
    host_.setProjectSchedules(EditShemaGrupp->tilldela_NyShemagrupp());
    // Schedule edits may leave every load value equal, so InputChanged counts as a change besides
    // what writeLoads reports.
    if (changed || InputChanged)
        host_.StampDateTime();
    host_.runCalculation();
    host_.runCalculation();
    return true;
}

} // namespace qel
