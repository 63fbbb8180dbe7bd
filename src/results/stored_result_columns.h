#pragma once
// The results window's stored result columns: a name, the project file it came from, 26 key values and
// a detailed table of 51 rows per column (columns 0..25). The project file carries columns 1..12 with
// values 1..12; the detailed table and the row labels live only as long as the program.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace qel {

class ResultatClass;
class FysikalClass;

// The key values a store writes (index 1..15; 0 and 16..25 stay 0): whole-day maximum powers and
// energies of the run's main components and its cooling factors.
using RunKeyValues = std::array<float, 16>;
RunKeyValues RunKeyValuesOf(ResultatClass &Resultat, float coolFactor, float previousCoolFactor);

class StoredResultColumns {
public:
    static constexpr int kLastColumn = 25;

    // Checked: a column or value index outside 0..25 raises vb::SubscriptOutOfRange.
    const std::string &GetStaplename(int k) const;
    void SetStaplename(int k, const std::string &name);
    const std::string &GetFilename(int k) const;
    void SetFilename(int k, const std::string &file);
    float GetStoredData(int k, int n) const;
    void SetStoredData(int k, int n, float value);

    static constexpr int kLastRow = 50;
    static constexpr int kLastKind = 6;
    // Kind 1..3 maximum power of the day part, the night part, the whole day; 4..6 their energies.
    float GetStoredDataMem(int row, int k, int kind) const;
    const std::string &StoredRowLabel(int row) const;

    // Writes the run's key values and its detailed rows into column k; the name, the file name and the
    // other values stay. textOf gives the row labels in the user's language.
    void StoreData(int k, const RunKeyValues &keys, ResultatClass &Resultat,
                   const std::function<std::string(std::int16_t)> &textOf);
    // One row of a result into column k, unconverted.
    void set_2_rada(int row, int k, const FysikalClass &component);
    // 0 when nothing has been stored in column k.
    float StapelValue(int k) const;
    // Every value and detailed row of column from into column to; to keeps its name and file name.
    void CopyColumn(int from, int to);

    bool operator==(const StoredResultColumns &) const = default;

private:
    struct Column {
        std::string name;
        std::string file;
        std::array<float, kLastColumn + 1> data{};
        std::array<std::array<float, kLastKind + 1>, kLastRow + 1> rows{};
        bool operator==(const Column &) const = default;
    };
    const Column &column(int k) const;
    Column &column(int k);

    std::array<Column, kLastColumn + 1> columns_{};
    std::array<std::string, kLastRow + 1> rowLabels_{};
};

// What becomes of a new run's result and of a pending one, by the results options and the view.
struct ColumnStoreSettings {
    std::int16_t StaplesPropNrOfCol = 1;
    std::int16_t StaplesPropAutoStore = 0;
    std::int16_t StaplesPropAutoStoreInCol = 1;
    std::int32_t Precentation_Mode_G = 1;
};

class ResultColumnStore {
public:
    StoredResultColumns &columns;
    std::int16_t Witch_do = 0;         // 1: the latest result waits for a column
    std::int16_t LastStoreColumn = -1; // the column of the last store the user picked; -1 none

    enum class Action { Nothing, Stored, AskColumn };

    // After a run. Stored: the bars are to be redrawn.
    Action Staples_NewData(ColumnStoreSettings &settings, const std::function<void(int column)> &store);
    // A pending result: stored without asking, or the user is to pick a column (then call picked).
    // busy: an automatic calculation or a study runs.
    Action select_staple(const ColumnStoreSettings &settings, bool busy,
                         const std::function<void(int column)> &store);
    // The user picked column k (1-based) in the column dialog.
    void picked(int k, ColumnStoreSettings &settings, const std::function<void(int column)> &store);
};

} // namespace qel
