#pragma once
// The users dialog (User): the internal loads of the building per room type and day type, entered as a
// grid of lighting, persons and machines with simultaneity factors for energy and power, load schedules,
// local cooling devices and the room types' shares of the floor area. The dialog works on working copies
// of the project's loads and on its own copy of the schedule group; OK checks with the user first and
// writes only when every question was answered yes, Cancel drops everything.
//
// This is the dialog's state and behaviour without widgets: the boxes are texts, the check boxes values,
// the colours the platform's &HBBGGRR values. The window binds its controls to it; a change a handler
// makes to another box is made here, so the window repaints from the state after every handler.
#include "common/services.h"
#include "loads/user_loads.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qel {

class UsersDialog {
public:
    // Grid rows of a load kind.
    enum Row { Value = 0, Energy = 1, Power = 2 };
    // Local cooling rows: electric power (kind 0), cooling power (kind -1), operating time (kind -2).
    enum DeviceRow { El = 0, Cool = 1, Time = 2 };

    static constexpr std::uint32_t kWhite = 0xFFFFFF;
    static constexpr std::uint32_t kRed = 0x0000FF;
    static constexpr std::uint32_t kNavy = 0x800000;
    static constexpr std::uint32_t kWindowText = 0x80000008;
    static constexpr std::uint32_t kYellow = 0x00FFFF;
    // Where the pointer is over a schedule panel.
    enum Hover { OverDelete, OverEdit, OverPanel };

    // services: the machine's decimal sign and what reading a typed number asks.
    UsersDialog(UserLoadsHost &host, const Services &services);

    // Fills the working copies from the project and shows room type 1 of the weekday.
    void open();

    // ---- Working copies.
    LoadTable<-2, 3> Lvt_Load{};
    LoadTable<1, 3> Lvt_SamEne{};
    LoadTable<1, 3> Lvt_SamEff{};
    KindFlags LIt_Different_in_Year{};
    vb::OffsetArray<LocalCoolingSwitch, 0, 100> Lvt_LocalCooling{};
    vb::OffsetArray<float, 0, 100> Lvt_diff_area{};
    vb::OffsetArray<std::string, 0, 100> Pst_Typename{};
    float Llt_Max_rumstyper = 1;
    float PeakRoomTypeCount = 1;
    double PersonHeatValue = 0; // W per person, as typed
    std::int16_t PersonAntalPerZonEdit = 0;
    vb::OffsetArray<float, 1, 2> CoolOnValueEdit{};
    // The dialog's own schedule group: a copy of the project's, handed over as a copy on OK.
    std::shared_ptr<ShemaGrupp> EditShemaGrupp;

    std::int16_t USERDAY_I = 1;
    std::int16_t CurrentRoomType = 1;
    bool InputChanged = false;
    bool LoadDone = false;

    // ---- Controls.
    // value(k, row, i): kind k 1..3, row, cell i (0 summer day, 1 summer night, 2 winter day, 3 winter
    // night).
    std::string &box(int k, Row row, int i) { return boxes_.at(k - 1).at(row).at(i); }
    std::uint32_t boxColour(int k, Row row, int i) const { return colours_.at(k - 1).at(row).at(i); }
    std::string &deviceBox(DeviceRow row, int i) { return device_.at(row).at(i); }
    std::string Aktyta;
    std::uint32_t AktytaColour = kWindowText;
    std::string typnamn;
    std::string LPersonVärmeVal;
    std::string Label3; // the unit of Aktyta
    std::array<std::int16_t, 5> vbel{};
    std::int16_t CoolDisp = 0;
    std::int16_t TWOZONE = 0;
    std::int16_t Sollast = 0;
    std::int16_t Ene_Eff = 0;
    std::int16_t A_Sam = 0;
    std::int16_t PersonVariated = 0;
    std::int16_t coolon = 0;
    std::int16_t meas = 0;         // 0 shares in percent, 1 in m²
    int VScroll1 = 1;              // the room type shown
    bool simple = true;            // one room type: the room-type controls are covered
    std::array<bool, 8> Shedule{}; // schedule panel n shown
    std::array<std::string, 8> NamnSh{};
    std::vector<std::string> Infolist;
    bool CoolDishV = false; // the local cooling panel is open
    // The panels' average texts, day and night, as the panel prints them.
    std::array<std::array<std::string, 2>, 8> ShedAverages{};
    // The schedule panels' "Editera" and "Ta bort" fields, lit while the pointer is on them.
    std::array<std::uint32_t, 8> EditShColour{kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite};
    std::array<std::uint32_t, 8> DelShColour{kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite};
    // Lowest (0) and highest (1) allowed temperature: shown only, never stored.
    std::array<std::string, 2> tvarde{};
    std::array<bool, 2> tvardeShown{}; // each shown with its caption label
    std::string text6;                 // the lowest limit's caption
    std::int16_t heaton = 0;
    // The help of Ene_Eff goes with the simultaneity rows and does not come back when they do.
    bool hlp19Shown = true;

    // ---- Handlers. byUser: typed or clicked, as opposed to set by the dialog itself.
    void setBox(int k, Row row, int i, const std::string &text);
    void boxLostFocus(int k, Row row, int i);
    void setAktyta(const std::string &text);
    void setTypnamn(const std::string &text);
    void setPersonHeatText(const std::string &text);
    void setVbel(int index, std::int16_t value, bool byUser = true);
    void setTWOZONE(std::int16_t value);
    // The solar-load switch, clicked: it acts at once and marks no input as changed.
    void Sollast_Click(std::int16_t value);
    void setA_Sam(std::int16_t value);
    void setEne_Eff(std::int16_t value);
    void setMeas(int index);
    void setCoolDisp(std::int16_t value) { CoolDisp = value; }
    void toggleCoolon();
    void setTvarde(int index, const std::string &text);
    void tvardeLostFocus(int index);
    void heaton_GotFocus();
    void hover(int panel, Hover where);
    // The help text of the button hlp(index); empty for an index with no button.
    std::string hlpText(int index) const;
    void CoolDishVOk_Click();
    void CoolDishVCancel_Click() { CoolDishV = false; }
    void EditCoolDisp_Click();
    void VScroll1_Change(int v);
    void WorkingDay_Weekend_Click(int index);
    void Command1_Click();
    void New_rt_Click(int index);
    void DelSh_Click(int n);
    void renameSchedule(int n, const std::string &name);
    void DelAllSc_Click(int index);

    // ---- Transfer between the boxes and the working copies.
    void skriv(int r);
    void las(int r);
    void TillDela(int r, int from, int to);
    void clearall(int dayType);
    void VisaShema(int kind, int season, int room);

    // OK: true when the dialog closes (everything written, two runs); false when a question sent the user
    // back, with nothing written.
    bool OK_knapp_Click();
    // Cancel: nothing is written.
    void cancel_knapp_Click() {}

    // The room type shown, as its number.
    int shownRoom() const;
    // The colour of the load area (&HBBGGRR): light green for the weekday and light orange for the
    // holiday while the two differ, light grey while one day type serves every day.
    std::uint32_t dayTypeColour() const;
    int roomCount() const;
    float Get_Lvt_diff_area(int index) const { return Lvt_diff_area.at(index); }

private:
    struct Working;
    void colourByArea(int k, int cellFrom, int cellTo);
    std::uint32_t personColour() const;
    std::string numberText(double value) const;
    void convertPersons(std::int16_t toCount);
    // f(energy, power) on every simultaneity factor of the day type shown, room by room, and on the boxes.
    template <class F> void eachSimultaneity(F f);
    template <class F> void eachSimultaneityBox(F f);
    void storeShownShare(int r0);
    void showShare(int v);
    bool checksPass(const Working &w);

    UserLoadsHost &host_;
    Services services_;
    std::array<std::array<std::array<std::string, 4>, 3>, 3> boxes_{};
    std::array<std::array<std::array<std::uint32_t, 4>, 3>, 3> colours_{};
    std::array<std::array<std::string, 4>, 3> device_{};
    UserLoadsData project_{};
    bool aktytaTyped_ = false; // the share box holds what the user typed, not what the dialog showed
    bool filling_ = false;
};

// The schedule panel of (kind 1..3 or -1 local cooling, season 1..2).
int ScheduleSlot(int kind, int season);

} // namespace qel
