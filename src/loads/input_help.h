#pragma once
// The input help with norm values (SetIndata): persons of a dwelling building from its flats, person heat
// by activity, hot-water and indoor-temperature norms and the U-values and solar factors of window types.
// A value goes where the user is working: into the open users dialog (its boxes and working copies), into
// an open envelope dialog's boxes, and only otherwise into the project. Closing, by the button or the
// title bar, recalculates when anything was put in.
#include "common/services.h"
#include "loads/user_loads.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

class UsersDialog;

class InputHelpHost {
public:
    virtual ~InputHelpHost() = default;
    virtual UserLoadsData readLoads() = 0;
    virtual bool writeLoads(const UserLoadsData &d) = 0;
    virtual ShemaGrupp &projectSchedules() = 0;
    // The users dialog while it is open, else nullptr.
    virtual UsersDialog *openUsersDialog() = 0;
    // The lowest allowed indoor temperature of both day types and day parts, °C.
    virtual void setLowestIndoorTemp(float celsius) = 0;
    // The hot-water energy of the building, kWh/m².
    virtual float hotWaterEnergy() = 0;
    virtual void setHotWaterEnergy(float kWhPerM2) = 0;
    // A window value of facade 0..3 (south, east, west, north) or 4 (roof windows); element 1 the solar
    // factor, 2 the U-value. True when an open envelope dialog took it into its boxes.
    virtual bool intoOpenEnvelopeDialog(int target, int element, float value) = 0;
    virtual void setWindowValue(int target, int element, float value) = 0;
    virtual void StampDateTime() = 0;
    virtual void runCalculation() = 0;
    virtual void message(const std::string &text) = 0;
};

// Persons per flat by source (0..4) and flat size (0..6); below 0 where the source gives no figure.
float PersonsPerFlat(int source, int size);
// The number in a library text: a single number, or the middle of a range "a-b".
double LibraryValue(const std::string &text, const Services &services);

class InputHelp {
public:
    // services: the machine's number format and what reading a typed number asks.
    InputHelp(InputHelpHost &host, const Services &services) : host_(host), services_(services) {}

    void open();

    bool EditDone = false;

    // ---- Persons of a dwelling building.
    int source = 4;
    std::array<std::string, 7> AntalLägenheter{};
    std::array<std::string, 2> PersonDygnsFördelning{"50", "50"};
    std::array<std::string, 13> AntalPersoner{}; // 0..6 by size, 7 total, 10 house W, 11 day, 12 night W/m²
    std::string hint;
    std::int16_t Intervärme = 0;
    void setSource(int s);
    void setFlats(int size, const std::string &text);
    // The user types a presence share: the other becomes the rest of 100.
    void setPresenceShare(int index, const std::string &text);
    void Calc1();
    void Set_PersonHeat_1_Click();

    // ---- Person heat by activity.
    std::vector<std::string> activityHeat; // the heat column of the people library, W per person
    int activitySelected = -1;
    std::string PersonPerM2;
    int RoomSelected = 1;
    double NewValue = 0;
    std::string ResultToRoom;
    std::array<bool, 8> periodButton{}; // Set_PersonHeat_2 visible
    void RoomSelection_Click(int listIndex);
    void PersonPerM2_Change();
    void Set_PersonHeat_2_Click(int index);

    // ---- Norm rows: 0 lowest indoor temperature 21 °C, 1 hot water 25 kWh/m², 2 metering saves 20 %.
    std::array<std::int16_t, 4> DataSelect{};
    void Set_IndoorTemp_Click();
    void Set_HotWater_Click();

    // ---- Window types: the U-value and solar-factor texts of the selected library row.
    void Set_Window_Click(int target, int element, const std::string *selectedText);

    // Closing, by "Stäng fönstret" or the title bar.
    void close();

private:
    InputHelpHost &host_;
    Services services_;
    float hotWaterAtOpen_ = 0; // kWh/m² without the metering saving, which applies once
};

} // namespace qel
