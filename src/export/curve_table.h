#pragma once
// The curve export's tables: for every scope ticked (the year, the days, a month) a caption row, two
// header rows and one data row per outdoor-temperature class (or per day), each row one block per day
// period chosen: a reference cell and one cell per chosen column. The cells go to a target: a text (the
// clipboard, rows ended by a line feed; a file, rows ended by CR LF), a worksheet or the day view's grid.
#include "common/number_locale.h"
#include "common/sheet_cells.h"
#include "export/curve_values.h"

#include <array>
#include <string>
#include <vector>

namespace qel {

struct CurveExportChoices {
    std::array<int, 8> columns{};     // list index of each column; 0 no column
    std::array<int, 8> weeks{};       // week-period mode of each column (-1 without the split)
    int reference = 0;                // 0 the class's temperature, 1 the temperature used for it
    std::array<bool, 4> dayPeriods{}; // whole day, day, night, day and night
    std::array<bool, 14> scope{};     // the year, the days, January .. December
    bool energy = false;              // powers as energies over the row's hours
    std::string delimiter = "\t";
};

// Captions of the scope rows: "Årsdata", "Dagar", "Januari" .. "December".
const std::string &ScopeCaption(int scope);

// Receives the cells of a table in order. A text cell is a caption, a header or a date; a value cell
// holds a formatted number, or is empty where the value is missing.
class CurveSink {
public:
    virtual ~CurveSink() = default;
    virtual void text(const std::string &cell) = 0;
    virtual void value(const std::string &cell) = 0;
    virtual void rowEnd() = 0;
};

// Rows of cells each followed by the delimiter, ended by lineEnd.
class CurveTextSink final : public CurveSink {
public:
    CurveTextSink(std::string delimiter, std::string lineEnd)
        : delimiter_(std::move(delimiter)), lineEnd_(std::move(lineEnd)) {}
    void text(const std::string &cell) override { out_ += cell + delimiter_; }
    void value(const std::string &cell) override { out_ += cell + delimiter_; }
    void rowEnd() override { out_ += lineEnd_; }
    const std::string &result() const { return out_; }

private:
    std::string delimiter_, lineEnd_, out_;
};

// One worksheet cell per cell: texts stay texts (also one that begins with "="), values become numbers
// (a "," read as "."; a cell without a leading number gives 0), an empty value an empty cell.
class CurveSheetSink final : public CurveSink {
public:
    void text(const std::string &cell) override;
    void value(const std::string &cell) override;
    void rowEnd() override {
        ++row_;
        col_ = 0;
    }
    const SheetCells &result() const { return sheet_; }

private:
    SheetCells sheet_;
    int row_ = 1, col_ = 0;
};

// What a table needs besides the choices.
struct CurveTableInputs {
    const CurveRunTables &tables;
    const CurveList &list;
    const TextByNumber &text;
    NumberFormat format; // the regional decimal sign of the number cells
};

// Writes the whole export. Throws CurveExportFault (before any cell of the scope concerned) where a
// value cannot be worked out: no hours in a day part, a zero floor area for a unit's power per m².
// Day rows without daily temperatures keep their caption and headers and report through noDailyTemps.
void WriteCurveExport(const CurveExportChoices &choices, const CurveTableInputs &in, CurveSink &sink,
                      const std::function<void()> &noDailyTemps = {});

// The day view's share of a preview: the day block and the night block of one scope, whatever day
// periods are ticked.
struct CurvePreview {
    int xStop = 0;                        // rows handed over: 1..xStop
    int yStop = 0;                        // the last column handed over, counted from 1
    std::vector<std::string> headers;     // column 1..yStop at index 0..yStop - 1
    std::vector<std::vector<float>> rows; // rows[x - 1][k - 1]
    std::string label;                    // "Vald temperatur" or "Vald dagnr"
    std::string title;                    // "Hela året", "Hela året i dagar" or the month
    bool days = false;
};

// The preview of scope 0..13; throws as WriteCurveExport. Day rows without daily temperatures give
// headers and zero values, after noDailyTemps.
CurvePreview BuildCurvePreview(int scope, const CurveExportChoices &choices, const CurveTableInputs &in,
                               const std::function<void()> &noDailyTemps = {});

} // namespace qel
