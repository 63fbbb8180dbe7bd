#pragma once
// The schedule overview (Schema_Viewer): every schedule of the project's group, one line per key, on the
// overview's own copy of the group. Lines can be deleted one by one or all at once and shown in the
// second schedule editor; OK hands a copy of the edited group to the project, Cancel drops it.
#include "loads/schedule_editor_opener.h"
#include "loads/shema_grupp.h"
#include "loads/user_loads.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qel {

struct ScheduleOverviewInputs {
    std::int16_t AirWeekdayHolidaySplit = 0;
    std::int16_t UserWeekdayHolidaySplit = 0;
    KindFlags LI_Different_in_Year{};
    float Ll_Max_rumstyper = 0;
    std::string holidayNotSet = " ERROR Helg inte satt"; // a holiday line while the split is off
    std::string missing = "Error ";                      // a key whose slot holds no schedule
};

struct ScheduleKey {
    std::int16_t day = 1;
    std::int16_t kind = 1;
    std::int16_t period = 1;
    std::int16_t room = 1;
};

// What the second editor is told of the line it shows.
struct SecondEditorContext {
    std::string ID;   // "0".."5" a load, "6".."7" local cooling, "9" the fan schedule
    std::string zone; // the room type, for load lines
    std::int16_t User_Rumstypsnr = 1;
    std::int16_t Vardag_Helg = 1;     // the line's day type
    std::int16_t Vardag_Helg_Set = 0; // weekdays and holidays differ
    std::int16_t ScheNr = 0;
    std::int16_t Show_Ok = 0;
};

// The second editor's opener: the schedule is looked up under the line's day type and room type, and a
// fan schedule gets fixed flow weights whatever the air-handling dialog holds.
class SecondEditorOpener : public ScheduleEditorOpener {
public:
    explicit SecondEditorOpener(SecondEditorContext c) : c_(std::move(c)) {}
    std::string Rumstypsnr() override { return std::to_string(c_.User_Rumstypsnr); }
    int TWOZONE() override { return c_.Vardag_Helg_Set == 1 ? 1 : 0; }
    int TimeZone() override { return c_.Vardag_Helg; }
    std::string airText(const std::string &box) override;
    int SelSortMinFlowIndex() override { return 1; }
    int TwoFS() override { return 0; }
    const SecondEditorContext &context() const { return c_; }

private:
    SecondEditorContext c_;
};

class ScheduleOverview {
public:
    // The overview's own copy of the program group.
    void open(const ShemaGrupp &program, const ScheduleOverviewInputs &in);

    std::shared_ptr<ShemaGrupp> group;
    std::vector<std::string> lines;
    std::vector<ScheduleKey> keys; // line n stands for keys[n]
    int selected = -1;

    void Draw();
    void select(int n) { selected = n >= 0 && n < static_cast<int>(lines.size()) ? n : -1; }
    // Deletes the selected line's schedule after a yes; nothing without a selection.
    void deleteSelected(const std::function<bool()> &confirmed);
    void deleteAll(const std::function<bool()> &confirmed);
    // The second editor's context for the selected line; nothing without a selection.
    bool viewSelected(ShemaGrupp &program, SecondEditorContext &out) const;
    // OK: a copy for the project.
    std::shared_ptr<ShemaGrupp> handOver() const { return group->tilldela_NyShemagrupp(); }

private:
    ScheduleOverviewInputs in_;
};

} // namespace qel
