/*
 * Lists the schedules of a group as text lines and lets them be deleted or passed on to the second
 * editor. open copies the group, and the deletions change that copy alone. Draw rebuilds lines and
 * keys together, so that one index serves both, and it must run after each change to the group.
 * The selection is such an index.
 */
#include "loads/schedule_overview.h"

namespace qel {

// Fixed texts take the place of the dialog's boxes; an unknown box name gives an empty text.
std::string SecondEditorOpener::airText(const std::string &box) {
    if (box == "MaxFlowExc")
        return "50";
    if (box == "invalueMinFlow")
        return "20";
    if (box == "MinFlowExc")
        return "10";
    if (box == "invalueHygDay" || box == "HygDayExc" || box == "HygNightExc")
        return "1";
    return "";
}

void ScheduleOverview::open(const ShemaGrupp &program, const ScheduleOverviewInputs &in) {
    in_ = in;
    group = program.tilldela_NyShemagrupp();
    Draw();
}

void ScheduleOverview::Draw() {
    // By kind -1..3; the names follow what the kinds hold (2 persons, 3 machines).
    static const char *const kNames[] = {"Kyldisk", "Fläkt", "Belysning", "Personer", "Maskiner"};
    lines.clear();
    keys.clear();
    // Rebuilding can shift the lines, so an old index might point at another schedule.
    selected = -1;
    for (int r = 0; r <= ShemaGrupp::kLastRoom; ++r)
        for (int p = 1; p <= 2; ++p)
            for (int k = ShemaGrupp::kFirstKind; k <= ShemaGrupp::kLastKind; ++k)
                for (int d = 1; d <= 2; ++d) {
                    if (group->ExistShema(d, k, p, r) <= 0)
                        continue;
                    const std::string room =
                        in_.Ll_Max_rumstyper > 1.0f ? ",Rum " + std::to_string(r) + " " : std::string();
                    std::string season;
                    // Only the load kinds carry a season. Summer is named only if the load differs
                    // over the year; otherwise period 1 stands for the whole year.
                    if (k >= 1) {
                        if (p == 2)
                            season = ",Vinter ";
                        else if (in_.LI_Different_in_Year(d, k, r) != 0)
                            season = ",Sommar ";
                    }
                    const std::int16_t split =
                        k == 0 ? in_.AirWeekdayHolidaySplit : in_.UserWeekdayHolidaySplit;
                    std::string day;
                    if (d == 1)
                        day = split == 0 ? "" : " Vardag ";
                    else
                        day = split == 0 ? in_.holidayNotSet : " Helg ";
                    std::string line = std::string(kNames[k + 1]) + day + season + room;
                    // A key whose slot is empty keeps its line, marked as missing, so it can still
                    // be selected and deleted.
                    if (!group->slotSchedule(d, group->ExistShema(d, k, p, r)))
                        line += in_.missing;
                    lines.push_back(line);
                    keys.push_back({static_cast<std::int16_t>(d), static_cast<std::int16_t>(k),
                                    static_cast<std::int16_t>(p), static_cast<std::int16_t>(r)});
                }
}

void ScheduleOverview::deleteSelected(const std::function<bool()> &confirmed) {
    // The selection is tested first, so the question is not asked when there is nothing to delete.
    if (selected < 0 || !confirmed())
        return;
    const ScheduleKey k = keys.at(static_cast<std::size_t>(selected));
    group->RemoveShema(k.day, k.kind, k.period, k.room);
    Draw();
}

void ScheduleOverview::deleteAll(const std::function<bool()> &confirmed) {
    if (!confirmed())
        return;
    group->RemoveShema_All();
    Draw();
}

bool ScheduleOverview::viewSelected(ShemaGrupp &program, SecondEditorContext &out) const {
    if (selected < 0)
        return false;
    const ScheduleKey k = keys.at(static_cast<std::size_t>(selected));
    out.Show_Ok = 0;
    out.Vardag_Helg = k.day;
    if (k.kind != 0) {
        out.zone = std::to_string(k.room);
        // Cooling gives 6 or 7 by period. Loads are numbered in pairs: kind 2 in period 2 gives 2
        // * 1 + 1 = 3.
        out.ID = std::to_string(k.kind == -1 ? 5 + k.period : 2 * (k.kind - 1) + (k.period == 1 ? 0 : 1));
        out.User_Rumstypsnr = k.room;
        out.Vardag_Helg_Set = in_.UserWeekdayHolidaySplit;
        // Read from the group passed in, not from the overview's copy.
        out.ScheNr = program.L_Antal(k.day);
    } else {
        // For a fan line the room fields and ScheNr keep what the caller put in them.
        out.Vardag_Helg_Set = in_.AirWeekdayHolidaySplit;
        out.ID = "9";
    }
    return true;
}

} // namespace qel
