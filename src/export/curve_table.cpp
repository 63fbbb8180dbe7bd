#include "export/curve_table.h"

#include "common/format_pattern.h"
#include "platform/vb.h"

#include <cstdio>

namespace qel {

const std::string &ScopeCaption(int scope) {
    static const std::array<std::string, 14> captions{
        "Årsdata", "Dagar", "Januari", "Februari",  "Mars",    "April",    "Maj",
        "Juni",    "Juli",  "Augusti", "September", "Oktober", "November", "December"};
    return captions.at(static_cast<std::size_t>(scope));
}

namespace {

std::string commaAsPoint(std::string s) {
    for (char &c : s)
        if (c == ',')
            c = '.';
    return s;
}

} // namespace

void CurveSheetSink::text(const std::string &cell) {
    ++col_;
    sheet_.text(row_, col_, cell);
}

void CurveSheetSink::value(const std::string &cell) {
    ++col_;
    if (cell.empty())
        sheet_.empty(row_, col_);
    else
        sheet_.number(row_, col_, vb::Val(commaAsPoint(cell)), {});
}

namespace {

// The date of day n of the year 2011 (no leap day), "MM-DD".
std::string dateOfDay(int n) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int m = 0;
    while (m < 11 && n >= days[static_cast<std::size_t>(m)]) {
        n -= days[static_cast<std::size_t>(m)];
        ++m;
    }
    char text[24];
    std::snprintf(text, sizeof text, "%02d-%02d", m + 1, n + 1);
    return text;
}

constexpr int kDayRows = 365;

// One scope's rows: the hour factors of the nominal year and the running hour sums of each block.
class ScopeWriter {
public:
    ScopeWriter(int scope, const CurveExportChoices &c, const CurveTableInputs &in)
        : scope_(scope), month_(scope >= 2 ? scope - 1 : 0), c_(c), in_(in) {
        const CurveRunTables &r = in.tables;
        double day = 0, night = 0;
        for (int t = r.TempClassMin(); t <= r.TempClassMax(); ++t) {
            day += r.MonthClassHours(t, 1);
            night += r.MonthClassHours(t, 2);
        }
        if (day == 0.0 || night == 0.0)
            throw CurveExportFault(day == 0.0 ? kNoDayHoursText : kNoNightHoursText);
        state_.hourFactor[1] = static_cast<float>(3650.0 / day);
        state_.hourFactor[2] = static_cast<float>(5110.0 / night);
    }

    int month() const { return month_; }

    // One block of one row: the reference cell, then each chosen column. p is a class, or twice a day's
    // temperature.
    void block(int d, double p, CurveSink &out) {
        const CurveRunTables &r = in_.tables;
        const int t = vb::CInt(p);
        const bool inMonth = scope_ >= 2;
        const float cf = inMonth ? r.ClimateFileTable(month_, t) : 1.0f;
        if (c_.reference == 0)
            out.value(fmt(static_cast<float>(p / 2.0), "00.0"));
        else if (c_.reference == 1)
            out.value(fmt(r.TempOfClass(t, d), "00.00"));
        else
            out.value("?.?");
        advanceHours(d, t, cf);
        for (std::size_t i = 0; i < c_.columns.size(); ++i) {
            const int q = c_.columns[i];
            if (q <= 0)
                continue;
            state_.week = c_.weeks[i];
            out.value(cell(q, d, p, t, cf, inMonth));
        }
    }

private:
    std::string fmt(float v, const char *pattern) const { return Format(v, pattern, in_.format); }

    float V(int d, double p, int q) const { return GetValue(d, p, q, state_, in_.list, in_.tables); }

    // Each row adds its hours to the block's sums once, however many columns show them.
    void advanceHours(int d, int t, float cf) {
        const CurveRunTables &r = in_.tables;
        if (d == 0) {
            cum0_[1] += r.MonthClassHours(t, 1) * cf;
            cum0_[2] += r.MonthClassHours(t, 2) * cf;
        } else {
            cum_[static_cast<std::size_t>(d)] += r.MonthClassHours(t, d) * cf;
        }
    }

    // h of the row in day part d on the nominal year; in kh for the year, times the month's share in a
    // month.
    float hours(int d, int t, float cf) const {
        const float h = in_.tables.MonthClassHours(t, d) * state_.hourFactor[static_cast<std::size_t>(d)];
        return scope_ >= 2 ? h * cf : h / 1000.0f;
    }

    std::string cell(int q, int d, double p, int t, float cf, bool inMonth) {
        const auto &hf = state_.hourFactor;
        switch (kindOf(q, in_.list)) {
        case CurveKind::None:
        case CurveKind::NotCalculated:
            return {};
        case CurveKind::Unavailable:
            return "?.?";
        case CurveKind::Outdoor:
            return fmt(static_cast<float>(p / 2.0), "00.00");
        case CurveKind::CumHours:
            if (d == 0)
                return fmt(cum0_[2] * hf[2] + cum0_[1] * hf[1], "00.00");
            return fmt(hf[static_cast<std::size_t>(d)] * cum_[static_cast<std::size_t>(d)], "00.00");
        case CurveKind::Level:
        case CurveKind::Summed:
        case CurveKind::Power:
            break;
        }
        const CurveKind kind = kindOf(q, in_.list);
        const bool energy = kind == CurveKind::Power && c_.energy;
        if (kind == CurveKind::Power && !energy && inMonth && cf == 0.0f)
            return "00.00";
        float v = 0;
        if (d == 0) {
            const float day = V(1, p, q);
            const float night = V(2, p, q);
            if (day == kNoValue || night == kNoValue)
                return {};
            const float mean = (14.0f * night + 10.0f * day) / 24.0f;
            if (kind == CurveKind::Level)
                v = mean;
            else if (kind == CurveKind::Summed)
                v = inMonth ? mean * cf : day + night;
            else if (energy)
                // Each part's power over its own hours: the class's day and night hours need not be
                // 10 : 14.
                v = day * hours(1, t, cf) + night * hours(2, t, cf);
            else
                v = day + night;
        } else {
            v = V(d, p, q);
            if (v == kNoValue)
                return {};
            if (kind == CurveKind::Summed && inMonth)
                v *= cf;
            else if (energy)
                v *= hours(d, t, cf);
        }
        return fmt(v, energy ? "0.000" : "00.00");
    }

    int scope_, month_;
    const CurveExportChoices &c_;
    const CurveTableInputs &in_;
    CurveValueState state_;
    std::array<float, 3> cum0_{}, cum_{};
};

std::vector<int> presentBlocks(const CurveExportChoices &c) {
    std::vector<int> blocks;
    if (c.dayPeriods[0])
        blocks.push_back(0);
    if (c.dayPeriods[1] || c.dayPeriods[3])
        blocks.push_back(1);
    if (c.dayPeriods[2] || c.dayPeriods[3])
        blocks.push_back(2);
    return blocks;
}

std::string referenceLabel(int r, const TextByNumber &text) {
    if (r == 0)
        return text(1024);
    if (r == 1)
        return text(1025);
    return text(1026) + std::to_string(r) + ")";
}

void headers(int scope, int month, const std::vector<int> &blocks, const CurveExportChoices &c,
             const CurveTableInputs &in, CurveSink &out) {
    if (scope == 1) {
        out.text("");
        out.text("");
    }
    for (int b : blocks) {
        const std::string label = in.text(b == 2 ? 1023 : 1022);
        out.text(label);
        for (int q : c.columns)
            if (q > 0)
                out.text(b == 0 ? std::string("DYGN") : label);
    }
    out.rowEnd();
    if (scope == 1) {
        out.text("Dagnr");
        out.text("Datum");
    }
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        out.text(referenceLabel(c.reference, in.text));
        for (int q : c.columns)
            if (q > 0)
                out.text(GetHeader(q, in.list, in.text, c.energy, month));
    }
    out.rowEnd();
}

} // namespace

void WriteCurveExport(const CurveExportChoices &c, const CurveTableInputs &in, CurveSink &out,
                      const std::function<void()> &noDailyTemps) {
    const std::vector<int> blocks = presentBlocks(c);
    const CurveRunTables &r = in.tables;
    for (int scope = 0; scope < 14; ++scope) {
        if (!c.scope[static_cast<std::size_t>(scope)])
            continue;
        ScopeWriter rows(scope, c, in);
        out.text(ScopeCaption(scope));
        out.rowEnd();
        headers(scope, rows.month(), blocks, c, in, out);
        if (scope != 1) {
            for (int t = r.TempClassMin(); t <= r.TempClassMax(); ++t) {
                for (int b : blocks)
                    rows.block(b, t, out);
                out.rowEnd();
            }
            continue;
        }
        if (!r.HasDailyTemps()) {
            if (noDailyTemps)
                noDailyTemps();
            continue;
        }
        for (int n = 0; n < kDayRows; ++n) {
            out.value(std::to_string(n));
            out.text(dateOfDay(n));
            for (int b : blocks)
                rows.block(b, 2.0 * static_cast<double>(r.OutdoorTempDay(b == 2 ? 2 : 1, n)), out);
            out.rowEnd();
        }
    }
}

namespace {

// The preview's grid: row 0 the headers, then the data rows; columns from 1.
class GridSink final : public CurveSink {
public:
    void text(const std::string &cell) override { put(cell); }
    void value(const std::string &cell) override { put(cell); }
    void rowEnd() override { rows.emplace_back(); }
    std::vector<std::vector<std::string>> rows{1};

private:
    void put(const std::string &cell) { rows.back().push_back(cell); }
};

} // namespace

CurvePreview BuildCurvePreview(int scope, const CurveExportChoices &c, const CurveTableInputs &in,
                               const std::function<void()> &noDailyTemps) {
    const CurveRunTables &r = in.tables;
    ScopeWriter rows(scope, c, in);
    const int month = rows.month();
    GridSink grid;
    const std::string reference = ListEntry(c.reference == 1 ? 2 : 1, in.list, in.text);
    for (int half = 0; half < 2; ++half) {
        grid.text(reference);
        for (int q : c.columns)
            if (q > 0)
                grid.text(GetHeader(q, in.list, in.text, c.energy, month));
    }
    grid.rowEnd();
    CurvePreview p;
    p.days = scope == 1;
    if (!p.days) {
        for (int t = r.TempClassMin(); t <= r.TempClassMax(); ++t) {
            rows.block(1, t, grid);
            rows.block(2, t, grid);
            grid.rowEnd();
        }
        p.xStop = r.TempClassMax() - r.TempClassMin() + 1;
    } else {
        // The day number and the date stay out of the view: its rows are the days themselves.
        if (r.HasDailyTemps()) {
            for (int n = 0; n < kDayRows; ++n) {
                rows.block(1, 2.0 * static_cast<double>(r.OutdoorTempDay(1, n)), grid);
                rows.block(2, 2.0 * static_cast<double>(r.OutdoorTempDay(2, n)), grid);
                grid.rowEnd();
            }
        } else if (noDailyTemps) {
            noDailyTemps();
        }
        p.xStop = kDayRows;
    }
    const std::vector<std::string> &head = grid.rows.front();
    const int columns = static_cast<int>(head.size());
    p.yStop = columns - 1;
    p.headers = head;
    p.rows.assign(static_cast<std::size_t>(p.xStop),
                  std::vector<float>(static_cast<std::size_t>(columns), 0.0f));
    for (int x = 1; x <= p.xStop && x < static_cast<int>(grid.rows.size()); ++x) {
        const auto &row = grid.rows[static_cast<std::size_t>(x)];
        for (int k = 0; k < columns && k < static_cast<int>(row.size()); ++k)
            p.rows[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(k)] =
                static_cast<float>(vb::Val(commaAsPoint(row[static_cast<std::size_t>(k)])));
    }
    p.label = p.days ? "Vald dagnr" : "Vald temperatur";
    p.title = scope == 0 ? "Hela året" : p.days ? "Hela året i dagar" : ScopeCaption(scope);
    return p;
}

} // namespace qel
