#pragma once
// What the schedule editor reads of the window that opened it and tells it back: the zone-users form
// opens it for the internal loads of a room type (codes "0".."7"), the air-handling editor for the fan
// schedule (code "9"). Each of those windows implements this over its own controls; the texts are the
// boxes' texts as shown.
#include <cstdint>
#include <string>

namespace qel {

class ScheduleEditorOpener {
public:
    virtual ~ScheduleEditorOpener() = default;

    // ---- The zone-users form.
    virtual std::string Rumstypsnr() { return "1"; } // the room type shown (1..100)
    virtual int TWOZONE() { return 0; }              // 1: weekdays and holidays split
    virtual int TimeZone() { return 1; }             // 1: weekdays shown
    virtual int vbel(int /*index*/) { return 0; }    // 0 lighting, 1 persons, 2 equipment vary over the year
    // The load boxes: kind 1 bvarde (lighting), 2 pvarde (persons), 3 mvarde (equipment), index 0..3
    // ((0) day and (1) night of summer or the whole year, (2) and (3) of winter).
    virtual std::string loadValue(int /*kind*/, int /*index*/) { return ""; }
    virtual std::int16_t PersonsAsCount() { return 0; } // 1: persons are entered as a count
    // 1 when the load kind (1..3) has separate summer and winter schedules for the room type.
    virtual std::int16_t LoadVariesOverYear(int /*dayType*/, int /*kind*/, int /*room*/) { return 0; }
    virtual void userFormActivate() {}
    virtual void setUserFormEnabled(bool) {}

    // ---- The air-handling editor: its flow boxes by name ("MaxFlowExc", "MinFlowExc", "invalueMinFlow",
    // "invalueHygDay", "HygDayExc", "HygNightExc"; the last three are element 0 of their arrays).
    virtual std::string airText(const std::string & /*box*/) { return ""; }
    virtual int SelSortMinFlowIndex() { return -1; } // 9: the minimum flow is a percentage
    virtual int TwoFS() { return 0; }                // 1: a two-speed fan
    virtual std::int16_t SystemValOption(int /*dayType*/) { return 0; }
    virtual void airFormActivate() {}
    virtual void setAirFormEnabled(bool) {}

    // ---- The main window.
    virtual void setMainWindowEnabled(bool) {}
    virtual void SetMenusEnabled() {}
};

} // namespace qel
