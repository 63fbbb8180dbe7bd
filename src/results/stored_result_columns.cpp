/*
 * Keeps the results of earlier runs in numbered columns and decides when a new run goes into one.
 * RunKeyValuesOf condenses a run into key values, and StoreData writes these with the detailed
 * rows. ResultColumnStore never writes a column itself: it calls the store function it is given.
 * Staples_NewData comes first after a run and either stores or marks the result as pending;
 * select_staple then settles a pending result or asks for a column, and picked completes the
 * answer.
 */
#include "results/stored_result_columns.h"

#include "platform/vb.h"
#include "results/resultat_class.h"

namespace qel {

// Both overloads are the single gate to a column, so every access by number gets the same range
// check.
const StoredResultColumns::Column &StoredResultColumns::column(int k) const {
    if (k < 0 || k > kLastColumn)
        throw vb::SubscriptOutOfRange();
    return columns_[static_cast<size_t>(k)];
}

StoredResultColumns::Column &StoredResultColumns::column(int k) {
    if (k < 0 || k > kLastColumn)
        throw vb::SubscriptOutOfRange();
    return columns_[static_cast<size_t>(k)];
}

const std::string &StoredResultColumns::GetStaplename(int k) const {
    return column(k).name;
}
void StoredResultColumns::SetStaplename(int k, const std::string &name) {
    column(k).name = name;
}
const std::string &StoredResultColumns::GetFilename(int k) const {
    return column(k).file;
}
void StoredResultColumns::SetFilename(int k, const std::string &file) {
    column(k).file = file;
}
float StoredResultColumns::GetStoredData(int k, int n) const {
    // The values of a column are also numbered 0..25, which is why the column limit serves here
    // too.
    if (n < 0 || n > kLastColumn)
        throw vb::SubscriptOutOfRange();
    return column(k).data[static_cast<size_t>(n)];
}
void StoredResultColumns::SetStoredData(int k, int n, float value) {
    if (n < 0 || n > kLastColumn)
        throw vb::SubscriptOutOfRange();
    column(k).data[static_cast<size_t>(n)] = value;
}

} // namespace qel

namespace qel {

namespace {

// Ties a row number of the detailed table to the result component that fills it and to the text
// that labels it.
struct StoredRow {
    int row;
    ComponentId id;
    std::int16_t label; // language text; 0: the solar cells' own label
};

// In the order a store writes them; rows 0..15 are the energy table's.
constexpr StoredRow kStoredRows[] = {
    {0, ComponentId::HeatRad, 2892},        {1, ComponentId::HeatBatt, 2889},
    {2, ComponentId::HotWater, 1542},       {3, ComponentId::TotalHeat, 2872},
    {4, ComponentId::HeatHX, 2891},         {5, ComponentId::CoolMachWaterEl, 7065},
    {6, ComponentId::CoolMachEl, 7066},     {7, ComponentId::LightPart, 879},
    {8, ComponentId::AuxPart, 881},         {9, ComponentId::FanPart, 1476},
    {10, ComponentId::ExtraEl, 1545},       {11, ComponentId::ElTotal, 2872},
    {12, ComponentId::CoolMachWater, 2883}, {13, ComponentId::CoolBatt, 2890},
    {14, ComponentId::CoolTotal, 2872},     {15, ComponentId::CoolHX, 2891},
    {16, ComponentId::BuildingHeat, 1500},  {17, ComponentId::BuildingCool, 1497},
    {40, ComponentId::SolCellPart, 0},      {36, ComponentId::PersonPart, 880},
    {37, ComponentId::SolarPart, 1014},
};

void checkRow(int row) {
    if (row < 0 || row > StoredResultColumns::kLastRow)
        throw vb::SubscriptOutOfRange();
}

} // namespace

// Slots 1..5 and 7..11 hold the same five components in the same order, first maximum power, then
// energy, so slot n + 6 is the energy belonging to power n. Slot 0 stays 0. The slot numbers are
// also the value numbers in a stored column, so changing them changes the meaning of stored data.
RunKeyValues RunKeyValuesOf(ResultatClass &r, float coolFactor, float previousCoolFactor) {
    RunKeyValues v{};
    v[1] = r.TotalHeat().Maxeff(0);
    v[2] = r.CoolTotal().Maxeff(0);
    v[3] = r.ElTotal().Maxeff(0);
    v[4] = r.AuxPart().Maxeff(0);
    v[5] = r.LightPart().Maxeff(0);
    v[6] = coolFactor;
    v[7] = r.TotalHeat().Ene(0);
    v[8] = r.CoolTotal().Ene(0);
    v[9] = r.ElTotal().Ene(0);
    v[10] = r.AuxPart().Ene(0);
    v[11] = r.LightPart().Ene(0);
    v[12] = previousCoolFactor;
    v[13] = r.ExtraEl().Maxeff(0);
    v[14] = r.ExtraEl().Ene(0);
    v[15] = r.SolCellPart().Ene(0);
    return v;
}

float StoredResultColumns::GetStoredDataMem(int row, int k, int kind) const {
    checkRow(row);
    // Kind 0 is accepted but set_2_rada never fills it, so it reads 0.
    if (kind < 0 || kind > kLastKind)
        throw vb::SubscriptOutOfRange();
    return column(k).rows[static_cast<size_t>(row)][static_cast<size_t>(kind)];
}

const std::string &StoredResultColumns::StoredRowLabel(int row) const {
    checkRow(row);
    return rowLabels_[static_cast<size_t>(row)];
}

void StoredResultColumns::set_2_rada(int row, int k, const FysikalClass &c) {
    checkRow(row);
    auto &cells = column(k).rows[static_cast<size_t>(row)];
    // The component numbers the whole day 0, but the table puts it last in each group of three:
    // kind 3 is Maxeff(0) and kind 6 is Ene(0).
    cells[1] = c.Maxeff(1);
    cells[2] = c.Maxeff(2);
    cells[3] = c.Maxeff(0);
    cells[4] = c.Ene(1);
    cells[5] = c.Ene(2);
    cells[6] = c.Ene(0);
}

void StoredResultColumns::StoreData(int k, const RunKeyValues &keys, ResultatClass &Resultat,
                                    const std::function<std::string(std::int16_t)> &textOf) {
    // Fetched first, so a bad column number throws before anything is written.
    Column &c = column(k);
    for (int v = 1; v <= 15; ++v)
        c.data[static_cast<size_t>(v)] = keys[static_cast<size_t>(v)];
    for (const StoredRow &row : kStoredRows) {
        set_2_rada(row.row, k, Resultat.component(row.id));
        // Labels are shared by all columns, so each store renews them for the earlier columns as
        // well, in the language textOf gives now.
        rowLabels_[static_cast<size_t>(row.row)] = row.label == 0 ? "Solceller" : textOf(row.label);
    }
}

float StoredResultColumns::StapelValue(int k) const {
    const Column &c = column(k);
    float sum = 0;
    for (int v = 6; v <= 11; ++v)
        sum += c.data[static_cast<size_t>(v)];
    return sum + c.data[14];
}

void StoredResultColumns::CopyColumn(int from, int to) {
    // Both columns are looked up before the copy, so a bad number leaves the target unchanged. Row
    // labels need no copying, as they belong to no column.
    const Column &source = column(from);
    Column &target = column(to);
    target.data = source.data;
    target.rows = source.rows;
}

ResultColumnStore::Action ResultColumnStore::Staples_NewData(ColumnStoreSettings &s,
                                                             const std::function<void(int)> &store) {
    // This view takes no new result, and one already pending stays pending.
    if (s.Precentation_Mode_G == 6)
        return Action::Nothing;
    // With one column there is nothing to choose, so automatic storing into column 1 is switched
    // on; the change remains in the caller's settings.
    if (s.StaplesPropNrOfCol == 1) {
        s.StaplesPropAutoStore = 1;
        s.StaplesPropAutoStoreInCol = 1;
    }
    if (s.StaplesPropAutoStore == 1) {
        store(s.StaplesPropAutoStoreInCol);
        return Action::Stored;
    }
    // Only marks the result as waiting; the question to the user comes from select_staple.
    if (s.StaplesPropNrOfCol > 1)
        Witch_do = 1;
    return Action::Nothing;
}

ResultColumnStore::Action ResultColumnStore::select_staple(const ColumnStoreSettings &s, bool busy,
                                                           const std::function<void(int)> &store) {
    // The pending mark is kept, so the result can still be placed by a later call when the
    // calculation is over.
    if (busy)
        return Action::Nothing;
    if (s.StaplesPropNrOfCol == 1 && Witch_do == 1) {
        store(0);
        return Action::Stored;
    }
    // Reuses the user's last choice in views 3 and 6: after picked(2), the next pending result
    // goes to column 2 without a question. Before a first pick LastStoreColumn is -1 and the user
    // is asked.
    if (LastStoreColumn != -1 && (s.Precentation_Mode_G == 3 || s.Precentation_Mode_G == 6) &&
        Witch_do == 1) {
        store(LastStoreColumn);
        return Action::Stored;
    }
    // AskColumn changes nothing here; the result stays pending until picked is called.
    return Witch_do == 1 ? Action::AskColumn : Action::Nothing;
}

void ResultColumnStore::picked(int k, ColumnStoreSettings &s, const std::function<void(int)> &store) {
    // The column is remembered while automatic storing goes off, so with several columns the next
    // run waits for a choice again.
    s.StaplesPropAutoStoreInCol = static_cast<std::int16_t>(k);
    s.StaplesPropAutoStore = 0;
    store(k);
    // Set after the store, so if it throws, the result is still pending and the previous choice
    // still stands.
    LastStoreColumn = static_cast<std::int16_t>(k);
    Witch_do = 0;
}

} // namespace qel
