/*
 * Builds one tab-separated text: a title, three heading rows, then the loads either room type by
 * room type or as one row of weighted means, and last the rows of the schedules found for the day
 * type. Every part appends to the same output string, so the order of the calls is the order of
 * the text. The per-room rows also give the schedules their numbers, which the closing list looks
 * up by object address, so the list has to come after them. Numbers and text pile up in the
 * Writer, so one object serves for one run.
 */
#include "export/internal_heat_section.h"

#include "common/format_pattern.h"
#include "export/input_data_export.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "project/project_model.h"

#include <algorithm>
#include <array>
#include <map>

namespace qel {

namespace {

constexpr const char *kTab = "\t";
constexpr const char *kEnd = "\r\n";
constexpr int kNoRoomSharesText = 6416; // "The room types' shares of the floor area add up to 0 %, ..."

class Writer {
public:
    // The count of room types is held within 0 to 100. With 0 the per-room form writes headings
    // only, while the means form throws, since no area is summed.
    Writer(const Project &p, ShemaGrupp &gs, int day, const InternalHeatLayout &layout,
           const TextByNumber &text, const NumberFormat &format)
        : p_(p), gs_(gs), day_(day), sim_(layout.simultaneity), perRoom_(layout.perRoom), text_(text),
          format_(format), rooms_(std::clamp(static_cast<int>(p.Ll_Max_rumstyper), 0, 100)) {}

    std::string run() {
        const std::string roomHead = perRoom_ ? text_(876) + kTab : "";
        const std::string roomFill = perRoom_ ? kTab : "";
        // A load heading must span its data columns: two periods with two values each make 4 tabs,
        // and a factor beside each value makes 8. Each period heading takes half of that.
        const std::string spacer(sim_ ? 8 : 4, '\t');
        std::string periods, columns;
        for (int i = 0; i < 3; ++i) {
            periods +=
                text_(797) + std::string(sim_ ? 4 : 2, '\t') + text_(796) + std::string(sim_ ? 4 : 2, '\t');
            for (int k = 0; k < 2; ++k) {
                columns += text_(481) + kTab;
                if (sim_)
                    columns += text_(877) + kTab;
                columns += text_(480) + kTab;
                if (sim_)
                    columns += text_(877) + kTab;
            }
        }
        out_ += text_(878) + kEnd;
        out_ += roomHead + text_(879) + spacer + text_(880) + spacer + text_(881) + kEnd;
        out_ += roomFill + periods + kEnd;
        out_ += roomFill + columns + kEnd;
        if (perRoom_) {
            for (int r = 1; r <= rooms_; ++r) {
                // The share is held in percent: 25 becomes 0.25 here and the percent pattern
                // scales it back. Number and share stand in one cell.
                out_ += Format(r, "00") + Format(p_.Lv_diff_area(r) / 100.0f, "(.00%)", format_) + kTab;
                for (int t = 1; t <= 3; ++t)
                    tvcc(t, r);
                out_ += kEnd;
            }
        } else {
            means();
        }
        listing();
        return out_;
    }

private:
    bool hasSchedule(int t, int p, int r) const { return gs_.ExistShema(day_, t, p, r) > 0; }
    // Dereferences the result unchecked, so callers first ask hasSchedule with the same t, p and
    // r.
    const Shema &schedule(int t, int p, int r) { return *gs_.LShema(day_, t, p, r); }
    void cell(float v) { out_ += Format(v, "00.00", format_) + kTab; }
    void cell(const std::string &s) { out_ += s + kTab; }

    // Writes the cells of one t for both periods. Where the year is not divided, period 1 is
    // written twice but counted once, so both halves carry the same schedule number. With number_
    // at 2, such a schedule shows 3 twice; two separate periods with a schedule each show 3 and 4.
    void tvcc(int t, int r) {
        auto period = [&](int p, bool count) {
            if (hasSchedule(t, p, r)) {
                if (count)
                    ++number_;
                showSchedule(t, p, r);
            } else {
                showInput(t, p, r);
            }
        };
        period(1, true);
        if (p_.LI_Different_in_Year(day_, t, r) == 0)
            period(1, false);
        else
            period(2, true);
    }

    void showInput(int t, int p, int r) {
        const auto &load = p_.Lv_Load;
        const auto &factor = p_.Lv_SamEne;
        if (sim_) {
            cell(load(day_, t, 1, p, r));
            cell(factor(day_, t, 1, p, r));
            cell(load(day_, t, 2, p, r));
            cell(factor(day_, t, 2, p, r));
        } else {
            // The factor of the summer serves both periods.
            cell(load(day_, t, 1, p, r) * factor(day_, t, 1, 1, r));
            cell(load(day_, t, 2, p, r) * factor(day_, t, 2, 1, r));
        }
    }

    void showSchedule(int t, int p, int r) {
        const Shema &s = schedule(t, p, r);
        // The key is the address, so the list finds the number only when LShema hands out the same
        // object again. An object shown more than once keeps its last number.
        numbers_[&s] = number_;
        // With factor columns, the schedule's number takes the place of the load and its average
        // the place of the factor.
        if (sim_) {
            cell(text_(990) + std::to_string(number_));
            cell(s.Avg(1));
            cell(text_(990) + std::to_string(number_));
            cell(s.Avg(2));
        } else {
            cell(s.Avg(1));
            cell(s.Avg(2));
        }
    }

    // Each value is weighted by its room type's share and divided by the sum of the shares, so
    // these need not add up to 100. Shares 60 and 20 with loads 10 and 6 give (600 + 120) / 80 =
    // 9.
    void means() {
        double area = 0;
        // (t, a, p): the weighted loads and factors.
        std::array<std::array<std::array<double, 3>, 3>, 4> load{}, factor{};
        for (int r = 1; r <= rooms_; ++r) {
            const float share = p_.Lv_diff_area(r);
            area += share;
            for (int p = 1; p <= 2; ++p)
                for (int t = 1; t <= 3; ++t)
                    for (int a = 1; a <= 2; ++a) {
                        if (hasSchedule(t, p, r)) {
                            load[t][a][p] += schedule(t, p, r).Avg(a) * share;
                            // A schedule brings no factor of its own and counts as 1: the bare
                            // share is added, which the division by the area turns into 1.
                            factor[t][a][p] += share;
                        } else {
                            load[t][a][p] += p_.Lv_Load(day_, t, a, p, r) * share;
                            factor[t][a][p] += p_.Lv_SamEne(day_, t, a, p, r) * share;
                        }
                    }
        }
        // Checked before the division below; having no room types at all ends here too.
        if (area == 0.0)
            throw InputExportFault(text_(kNoRoomSharesText));
        for (int a = 1; a <= 2; ++a)
            for (int p = 1; p <= 2; ++p)
                for (int t = 1; t <= 3; ++t) {
                    cell(static_cast<float>(load[t][a][p] / area));
                    if (sim_)
                        cell(static_cast<float>(factor[t][a][p] / area));
                }
        out_ += kEnd;
    }

    void listing() {
        for (int r = 1; r <= rooms_; ++r)
            for (int p = 1; p <= 2; ++p)
                for (int t = 1; t <= 3; ++t) {
                    if (!hasSchedule(t, p, r))
                        continue;
                    const Shema &s = schedule(t, p, r);
                    // After the means numbers_ is empty. Then, as for a schedule that no cell has
                    // shown, Namn is the label.
                    const auto numbered = numbers_.find(&s);
                    const std::string label =
                        numbered != numbers_.end() ? std::to_string(numbered->second) : s.Namn;
                    const std::string room = rooms_ > 1 ? text_(885) + std::to_string(r) : "";
                    // The rows run to Ntal + 1, within the schedule's hundred rows.
                    const int last = std::clamp<int>(s.Ntal, -1, Shema::kLastRow - 1);
                    out_ += text_(886) + label + text_(887) + text_(881 + t) + room + text_(888) +
                            std::to_string(last + 1) + text_(889) + kEnd;
                    // Row k is printed together with column 0 of row k + 1, so one row beyond last
                    // is read. Ntal 2 gives three rows and reads Mat up to row 3; Ntal -1 gives a
                    // count of 0 and no rows.
                    for (int k = 0; k <= last; ++k)
                        out_ += text_(890) + KlSl(s.Mat(k, 0)) + text_(891) + KlSl(s.Mat(k + 1, 0)) + kTab +
                                LocalForm(s.Mat(k, 1), format_) + kEnd;
                }
    }

    const Project &p_;
    ShemaGrupp &gs_;
    int day_;
    bool sim_, perRoom_;
    const TextByNumber &text_;
    NumberFormat format_;
    int rooms_;
    // The last number given out; it runs on across load types and room types without a reset.
    int number_ = 0;
    std::map<const Shema *, int> numbers_;
    std::string out_;
};

} // namespace

std::string InternalHeatSection(const Project &p, ShemaGrupp &schedules, int dayType,
                                const InternalHeatLayout &layout, const TextByNumber &text,
                                const NumberFormat &format) {
    return Writer(p, schedules, dayType, layout, text, format).run();
}

} // namespace qel
