#pragma once
// One daily schedule of an internal load or a fan: a step function of the time of day, held as rows of
// (time in minutes after midnight, level). Row 0 is midnight, rows 1..Ntal the switch points in ascending
// time, row Ntal + 1 the end row at 1440. A load schedule's level is the load itself (W/m²); a fan
// schedule's level is a fan state (1 full speed, 0.5 half speed, 0 off with the hygiene flow running) and
// its averages are air flows in the unit of the four flow fields.
#include "common/key_value_lines.h"
#include "platform/binary_io.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace qel {

class Canvas;
class Services;

class Shema {
public:
    // Day part 08:00-18:00 (index 1) and the rest of the day (index 2), in minutes.
    static constexpr float kDayStart = 480;
    static constexpr float kDayEnd = 1080;
    static constexpr float kDayMinutes = 600;
    static constexpr float kNightMinutes = 840;
    static constexpr int kFirstRow = -2;
    static constexpr int kLastRow = 100;

    Shema();
    Shema(const Shema &) = default;
    Shema &operator=(const Shema &) = default;

    std::int16_t Ntal = 0; // number of switch points
    std::string Namn = "-";
    Boolean OneStep;     // editor setting, carried along
    Boolean TwoStep;     // editor setting, carried along
    float UppTVärde = 5; // editor time grid, minutes
    float MinTVärde = 0; // editor time range, minutes
    float MaxTVärde = 1440;
    float UppEVärde = 0.5f;         // editor level step
    float VagHygDag = 0;            // fan: flow at level 0 in the day part
    float VagHygNatt = 0;           // fan: flow at level 0 in the night part
    float VagHel = 0;               // fan: flow at full speed (level 1)
    float VagHalv = 0;              // fan: flow at half speed (level 0.5)
    Boolean Vag;                    // a fan schedule: the averages are flows
    float MinEVärde = 0;            // stored and copied only
    float MaxEVärde = 10;           // top of the level axis
    std::int16_t MaxEVärdeAuto = 0; // 1: SetMax sets MaxEVärde from the levels
    Boolean Satt;                   // carried along, read by nothing
    float ScaleVärde = 0;           // grid kind of the drawing: 1, 2 or 5

    // Checked access; an index out of range throws vb::SubscriptOutOfRange and changes nothing.
    float &Mat(int row, int column);
    float Mat(int row, int column) const;
    float &Avg(int part); // 1 day part, 2 night part
    float Avg(int part) const;
    float &max(int part); // 0 whole day, 1 day part, 2 night part
    float max(int part) const;
    float &min(int part);
    float min(int part) const;
    Boolean Exist() const { return mvarExist; }
    void setExist(Boolean e) { mvarExist = e; }

    // Axis top: the smallest 1, 2 or 5 times a power of ten not below the largest level (only when
    // MaxEVärdeAuto is 1).
    void SetMax();
    // Time-weighted averages, maxima and minima of a load schedule per day part. Stops quietly where a
    // row index fails (a schedule with more than 99 switch points).
    void CalcAver();
    // Average flows of a fan schedule per day part.
    void CalcAverFan();

    // The 24-hour step diagram on a surface: night and day bands, level grid, the area under the curve
    // and the step line, scaled from 0 to 1440 minutes across and from 0 to MaxEVärde upwards. Sets the
    // automatic maximum and refreshes the averages first. A failure beeps through services.
    void DrawShema(Canvas &surface, const Services &services);
    // The empty graph: bands and axes.
    void draw_axlar(Canvas &surface);
    // Grid, area and step line; a failure beeps and leaves what was drawn.
    void draw_kurva(Canvas &surface, const Services &services);

    // An independent duplicate (group copies, templates, the editor's working copy).
    std::shared_ptr<Shema> Tilldela_shema() const;
    // Takes over another schedule's content, for an object that others already hold.
    void CopyOf(const Shema &source);

    // Full binary record (project file, drawing and system files).
    void ShemaPut(plat::BinaryWriter &out) const;
    void ShemaGet(plat::BinaryReader &in);
    // Short binary record: name and rows. False when an error stopped it.
    bool Save(plat::BinaryWriter &out) const;
    bool load(plat::BinaryReader &in);

    // Tagged record of the settings text file. Returns 1, or the first other status of a line.
    std::int16_t filing(KeyValueFile &file, std::int16_t direction, std::string &description);

private:
    // The end row, Ntal + 1, as the original forms it: an Integer sum that overflows at 32767.
    int endRow() const;

    Boolean mvarExist = True;
    vb::OffsetArray<std::array<float, 2>, kFirstRow, kLastRow> mvarMat{};
    vb::OffsetArray<float, 1, 2> mvarAvg{};
    vb::OffsetArray<float, 0, 2> mvarMax{};
    vb::OffsetArray<float, 0, 2> mvarMin{};
};

} // namespace qel
