/*
 * Turns norm and library figures into input values and puts them where the user is working. The
 * flat counts run from setFlats through Calc1 to the heat per m² that Set_PersonHeat_1_Click
 * writes; an activity and a room type run through PersonPerM2_Change to NewValue, which
 * Set_PersonHeat_2_Click writes. Intermediate results are kept as formatted texts in AntalPersoner
 * and read back as numbers. open must come first, since it takes the hot-water base and fills the
 * tables. The setters raise EditDone, which close uses to decide whether to recalculate.
 */
#include "loads/input_help.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "loads/users_dialog.h"
#include "platform/vb.h"

namespace qel {

namespace {

// Marks a missing figure. It must stay negative, because setFlats tests for below 0 and then shows
// "*", which Calc1 leaves out of the total.
constexpr float kNone = -1;
// Sources: USK 1990 flats, 400 dwellings (flats), 400 dwellings (houses), FEBY, the 3H project.
constexpr float kPersons[5][7] = {
    {1.16f, 1.16f, 1.37f, 1.99f, 2.61f, 2.83f, 3.06f}, {kNone, kNone, 1.62f, 2.65f, 3.09f, kNone, kNone},
    {kNone, kNone, kNone, kNone, 4.4f, 2.93f, 3.19f},  {kNone, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, kNone},
    {1.42f, 1.42f, 1.63f, 2.18f, 2.79f, 3.51f, 3.51f},
};

} // namespace

// An index outside the table gives the same answer as a gap in it. Source 4 with size 2 gives
// 1.63; source 2 with size 0 gives -1.
float PersonsPerFlat(int source, int size) {
    if (source < 0 || source > 4 || size < 0 || size > 6)
        return kNone;
    return kPersons[source][size];
}

double LibraryValue(const std::string &text, const Services &services) {
    // The search starts at the second character, so a leading minus is read as a sign and not as a
    // range: "80-120" gives 100, while "-5" is read whole.
    const auto dash = text.find('-', 1);
    if (dash != std::string::npos && dash >= 1)
        return (NumValue(text.substr(0, dash), services) + NumValue(text.substr(dash + 1), services)) / 2;
    return NumValue(text, services);
}

void InputHelp::open() {
    EditDone = false;
    // Read before anything is put in, as the base for the metering saving in Set_HotWater_Click.
    hotWaterAtOpen_ = host_.hotWaterEnergy();
    setSource(4);
    RoomSelection_Click(0);
}

// ---- Persons of a dwelling building.

void InputHelp::setSource(int s) {
    // The source must be set first, because setFlats looks up its figures by it. The same flat
    // counts are then run through again, and each pass ends in Calc1.
    source = s;
    for (int i = 0; i < 7; ++i)
        setFlats(i, AntalLägenheter[i]);
}

void InputHelp::setFlats(int size, const std::string &text) {
    AntalLägenheter.at(size) = text;
    const float f = PersonsPerFlat(source, size);
    // Ten flats of size 2 from source 4 give 1.63 * 10, shown with two decimals as 16.30.
    AntalPersoner.at(size) =
        f < 0 ? "*" : Format(NumValue(text, services_) * f, "0.00", services_.numberFormat());
    Calc1();
}

void InputHelp::setPresenceShare(int index, const std::string &text) {
    PersonDygnsFördelning.at(index) = text;
    // The shares are a pair, so index must be 0 or 1; typing 70 in one puts 30 in the other.
    PersonDygnsFördelning.at(1 - index) =
        vb::CStr(100 - NumValue(text, services_), services_.numberFormat().decimalSign);
    Calc1();
}

void InputHelp::Calc1() {
    double total = 0;
    for (int i = 0; i < 7; ++i)
        if (AntalPersoner[i] != "*")
            total += NumValue(AntalPersoner[i], services_);
    AntalPersoner[7] = Format(total, "0.00", services_.numberFormat());
    const double W = total * 80 * 14; // Wh a day: 80 W a person, 14 hours at home
    AntalPersoner[10] = Format(W / 24, "0", services_.numberFormat());
    const double area = host_.readLoads().Qe_Totalyta;
    // The shares are typed in percent. Ten persons give W = 11200 Wh; with a share of 50 and 200
    // m² the heat is 11200 / 12 * 0.5 / 200 = 2.33 W/m².
    const double fd = NumValue(PersonDygnsFördelning[0], services_) / 100;
    const double fn = NumValue(PersonDygnsFördelning[1], services_) / 100;
    // Without a floor area there is no heat per m².
    AntalPersoner[11] = Format(area > 0 ? W / 12 * fd / area : 0.0, "0.00", services_.numberFormat());
    AntalPersoner[12] = Format(area > 0 ? W / 12 * fn / area : 0.0, "0.00", services_.numberFormat());
    hint = W == 0 ? "Ange ovan i tabellen hur många av resp. lägenheter huset innehåller" : "";
}

void InputHelp::Set_PersonHeat_1_Click() {
    EditDone = true;
    if (Intervärme != 1)
        return;
    const float day = static_cast<float>(NumValue(AntalPersoner[11], services_));
    const float night = static_cast<float>(NumValue(AntalPersoner[12], services_));
    // An open dialog has working copies of its own, so the values go there and not to the project.
    // skriv comes before the loops and las after them, so that the new values are written last and
    // are what the boxes then show.
    if (UsersDialog *u = host_.openUsersDialog()) {
        // Into the dialog's working copies; its boxes are filled again from them.
        u->skriv(u->CurrentRoomType);
        for (int I = 1; I <= u->roomCount(); ++I)
            for (int U = 1; U <= 2; ++U)
                for (int s = 1; s <= 2; ++s)
                    for (int d = 1; d <= 2; ++d) {
                        // Only d separates day from night; both values of U and of s get the same
                        // pair, in every room type.
                        u->Lvt_Load(U, 2, d, s, I) = d == 1 ? day : night;
                        u->Lvt_SamEne(U, 2, d, s, I) = 1;
                        u->Lvt_SamEff(U, 2, d, s, I) = 1;
                    }
        u->InputChanged = true;
        u->las(u->CurrentRoomType);
        return;
    }
    // Without the dialog a copy of the project's loads is changed, and nothing reaches the project
    // until writeLoads.
    UserLoadsData d = host_.readLoads();
    for (int I = 1; I <= vb::CInt(d.Ll_Max_rumstyper); ++I)
        for (int U = 1; U <= 2; ++U)
            for (int s = 1; s <= 2; ++s)
                for (int a = 1; a <= 2; ++a) {
                    d.Lv_Load(U, 2, a, s, I) = a == 1 ? day : night;
                    d.Lv_SamEne(U, 2, a, s, I) = 1;
                    d.Lv_SamEff(U, 2, a, s, I) = 1;
                }
    host_.writeLoads(d);
}

// ---- Person heat by activity.

void InputHelp::RoomSelection_Click(int listIndex) {
    RoomSelected = listIndex + 1;
    const UserLoadsData d = host_.readLoads();
    UsersDialog *u = host_.openUsersDialog();
    // Schedules, split and variation are all taken from the dialog while it is open, so the
    // buttons follow its unsaved state.
    const ShemaGrupp *G = u ? u->EditShemaGrupp.get() : &host_.projectSchedules();
    const bool split = u ? u->TWOZONE == 1 : d.UserWeekdayHolidaySplit != 0;
    periodButton.fill(false);
    for (int U = 1; U <= (split ? 2 : 1); ++U) {
        // Each U has a block of four buttons: two for the first part of the year, then two for the
        // second. A button shows only where no schedule exists, and the second pair also needs
        // varies to be 1. Without the split the second block stays hidden from the fill above.
        const int b = 4 * (U - 1);
        const int varies =
            u ? u->LIt_Different_in_Year(U, 2, RoomSelected) : d.LI_Different_in_Year(U, 2, RoomSelected);
        periodButton[b] = periodButton[b + 1] = G->ExistShema(U, 2, 1, RoomSelected) == 0;
        periodButton[b + 2] = periodButton[b + 3] = varies == 1 && G->ExistShema(U, 2, 2, RoomSelected) == 0;
    }
    PersonPerM2_Change();
}

void InputHelp::PersonPerM2_Change() {
    if (activitySelected < 0 || activitySelected >= static_cast<int>(activityHeat.size())) {
        ResultToRoom.clear();
        return;
    }
    const double asf = LibraryValue(activityHeat[static_cast<std::size_t>(activitySelected)], services_);
    const double perPerson = NumValue(PersonPerM2, services_);
    // The typed figure divides the heat, so it works as m² per person: 100 W with 20 gives 5 W/m².
    // Zero gives 0 instead of a division by zero.
    NewValue = perPerson != 0 ? asf / perPerson : 0;
    std::string unit = " [W/m²]";
    const UserLoadsData d = host_.readLoads();
    UsersDialog *u = host_.openUsersDialog();
    const bool counts = u ? u->vbel[4] == 1 : d.PersonAntalPerZon == 1;
    if (counts) {
        const double H = u ? u->PersonHeatValue : d.PersonHeat;
        // One room type is the whole building, as the run takes it.
        const int rooms = u ? u->roomCount() : vb::CInt(d.Ll_Max_rumstyper);
        const double share =
            rooms <= 1 ? 100.0 : (u ? u->Get_Lvt_diff_area(RoomSelected) : d.Lv_diff_area(RoomSelected));
        // The zone is set to take a number of persons, so the load is converted with the floor
        // area, the room type's share and the heat per person. A heat of 0 gives 0 persons.
        NewValue = H != 0 ? PersonCountFromLoad(NewValue, d.Qe_Totalyta, share, H) : 0;
        unit = " [antal personer per zon]";
    }
    ResultToRoom = "Personvärme i rummet blir " + Format(NewValue, "0.00", services_.numberFormat()) + unit;
}

void InputHelp::Set_PersonHeat_2_Click(int index) {
    if (activitySelected < 0) {
        host_.message("Inget peronvärde är valt");
        return;
    }
    EditDone = true;
    // Undoes the button layout of RoomSelection_Click: index 6 gives k = 2, d = 1, s = 2 and U =
    // 2.
    const int k = index % 4;
    const int d = k % 2 + 1;
    const int s = k / 2 + 1;
    const int U = index < 4 ? 1 : 2;
    if (UsersDialog *u = host_.openUsersDialog()) {
        if (u->TWOZONE != 1 && U == 2)
            return;
        // setBox writes into the boxes on show, so the dialog is first brought to the right day
        // type and then to the right room type.
        if (u->TWOZONE == 1 && u->USERDAY_I != U)
            u->WorkingDay_Weekend_Click(U - 1);
        // The value belongs to the chosen room type, whichever the dialog showed.
        if (u->shownRoom() != RoomSelected && RoomSelected <= u->roomCount())
            u->VScroll1_Change(RoomSelected);
        u->setBox(2, UsersDialog::Value, k,
                  vb::CStr(static_cast<float>(NewValue), services_.numberFormat().decimalSign));
        return;
    }
    UserLoadsData m = host_.readLoads();
    // A person count belongs in element 5 and a heat load in element 2, matching the unit
    // PersonPerM2_Change chose.
    m.Lv_Load(U, m.PersonAntalPerZon == 1 ? 5 : 2, d, s, RoomSelected) = static_cast<float>(NewValue);
    host_.writeLoads(m);
}

// ---- Norm rows.

void InputHelp::Set_IndoorTemp_Click() {
    EditDone = true;
    if (DataSelect[0] == 1)
        host_.setLowestIndoorTemp(21);
}

void InputHelp::Set_HotWater_Click() {
    EditDone = true;
    if (DataSelect[1] != 1 && DataSelect[2] != 1)
        return;
    // The saving is taken off the energy without it, so pressing again gives the same.
    if (DataSelect[1] == 1)
        hotWaterAtOpen_ = 25.0f;
    // With 40 at opening, metering alone stores 32 at every press; with the norm row chosen too,
    // the base becomes 25 and 20 is stored.
    host_.setHotWaterEnergy(DataSelect[2] == 1 ? hotWaterAtOpen_ * 0.8f : hotWaterAtOpen_);
}

void InputHelp::Set_Window_Click(int target, int element, const std::string *selectedText) {
    if (element == 1)
        EditDone = true;
    if (!selectedText) {
        host_.message("Inget fönster är valt");
        return;
    }
    EditDone = true;
    const float v = static_cast<float>(LibraryValue(*selectedText, services_));
    // The project is written only when no open envelope dialog took the value into its boxes.
    if (!host_.intoOpenEnvelopeDialog(target, element, v))
        host_.setWindowValue(target, element, v);
}

// EditDone is cleared by open and not here, so a second close without a new open would calculate
// again.
void InputHelp::close() {
    if (!EditDone)
        return;
    host_.StampDateTime();
    host_.runCalculation();
    host_.runCalculation();
}

} // namespace qel
