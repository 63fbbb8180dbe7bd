#pragma once
// Solar-shading devices on the windows of the roof (group 0), the south, east, west and north facades
// (groups 1..4) and of one construction type being edited (group -1): a direct and a diffuse factor for
// the cold and for the warm part of the year, and the two outdoor temperatures between which the device
// goes over from the one to the other. This holds the editor's model; the dialog shows it.
#include "platform/offset_array.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

// One level of the parameters, (group -1..4, 0 cold / 1 warm part); limits: 0 lower, 1 upper, °C.
struct ShadeDeviceLevel {
    vb::BoundedArray<float, -1, 4, 0, 1> OnTemp;
    vb::BoundedArray<float, -1, 4, 0, 1> FaktorDir;
    vb::BoundedArray<float, -1, 4, 0, 1> FaktorDiff;
    bool operator==(const ShadeDeviceLevel &) const = default;
};

// The factor a device gives at outdoor temperature T: the cold-part value up to the lower limit, the
// warm-part value above the upper one, a straight line between them; limits closer than 0.01 or reversed
// step from cold to warm at the upper limit.
float ShadeDeviceFactor(float T, float lower, float upper, float cold, float warm);

// The standard device types 0..5 of facades 1..4: none, film, fixed dense, fixed sparse, folding awning,
// own values. Type 5 changes nothing.
struct StandardShadeDevice {
    std::array<float, 4> factors; // direct cold, direct warm, diffuse cold, diffuse warm
};
StandardShadeDevice StandardShadeFactors(int type, int facade);

// The editor of one group's parameters with its edit buffer, the "same for all facades" box and the
// facade boxes. It works on the working level and the window's type choices, which outlive it.
class ShadeDeviceEditor {
public:
    // What OK found.
    enum class Check { Accept, ReversedLimits, FactorsOutside };

    // editedGroup -1..4; climateLow / climateHigh: the climate's season limits the fixed devices use
    // (-999 before the first calculation).
    ShadeDeviceEditor(ShadeDeviceLevel &working, std::array<float, 6> &stdTypeWin, std::int16_t &sameAllEdit,
                      int editedGroup, float climateLow, float climateHigh);

    // Fills the buffer from the edited group, the boxes from the stored flags.
    void Load();
    // Shows group `group` (0..4) in the buffer.
    void ShowData(int group);
    // The "same for all facades" box: checking it checks every facade box, clearing it clears them;
    // nothing happens while a construction type is edited.
    void SetSame(bool checked);
    // Chooses standard device `type` for facade 1..4: the buffer factors and group facade's stored values
    // take the type's; returns the limits the dialog's boxes show.
    std::array<float, 2> ChooseStandard(int facade, int type);
    // A typed factor i (0..3): taken unless "reasonable values only" is set and it lies outside 0..1.
    bool TypeFactor(int i, float value);

    // The value boxes of "Standard lösningar" for facade 1..4, in their order: direct cold, diffuse
    // cold, lower limit, upper limit, direct warm, diffuse warm.
    std::array<float, 6> StandardValues(int facade) const;
    // Typed into those boxes: stored into the facade's group where they differ; the facade's choice
    // becomes "own values" (5). The buffer is left as it is.
    void TypeStandardValues(int facade, const std::array<float, 6> &values);

    // The table of all facades. Its columns: direct cold, diffuse cold, lower limit, upper limit, direct
    // warm, diffuse warm.
    // Opening: whether a checked facade holds other values than the buffer (then the user is asked).
    bool CheckedFacadesDifferFromBuffer() const;
    // The user's Yes: the buffer into every checked facade.
    void WriteBufferToCheckedFacades();
    // Opens the table on the roof row.
    void OpenTable();
    std::array<float, 6> TableRow(int row) const;
    // A cell of row 0..4 typed or pasted: stored at once; the row becomes the edited group.
    void EditCell(int row, int column, float value);
    // The table's OK after edits: every row as given, the "same for all" flag cleared.
    void TableOk(const std::array<std::array<float, 6>, 5> &rows);
    bool TableChanged = false;

    // OK's checks in their order; FactorsOutside fills `outside` with "P<i>=<value>" entries.
    Check CheckOk(std::string *outside = nullptr) const;
    // OK after its checks passed (or the user went on): writes the buffer to group -1 or to every checked
    // facade, stores the type choices; returns whether a stored value changed.
    bool Accept();

    int Group() const { return group_; }
    float EditLow = 0;
    float EditHigh = 0;
    std::array<float, 4> EditFactor{}; // direct cold, direct warm, diffuse cold, diffuse warm
    bool Same = true;
    bool ReasonableOnly = false;
    std::array<bool, 5> Facade{};
    std::array<int, 5> Selected{}; // the type chosen per facade 1..4

private:
    bool store(int group, float low, float high, const std::array<float, 4> &f);
    float &cell(int group, int column);

    ShadeDeviceLevel &working_;
    std::array<float, 6> &stdTypeWin_;
    std::int16_t &sameAllEdit_;
    int group_;
    float climateLow_;
    float climateHigh_;
};

} // namespace qel
