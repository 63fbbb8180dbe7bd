#pragma once
// The solar-load tables: which share of the solar heat absorbed indoors loads the day part, by radiation
// kind, facade direction, season, storage class and latitude, and the factor for storing solar heat from
// one day to the next. Start-up fills both with their defaults; the project file carries the day shares.
#include "common/program_services.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>

namespace qel {

// Percentages 0..100, indexed (kind 1..2, direction 0..5, season 1..2, class 0..3, latitude column 0..9).
// Kind 1 direct, 2 diffuse; direction 1 south, 2 east, 3 west, 4 north, 5 horizontal, 0 never filled;
// season 1 summer, 2 winter; class 0 no storage, 1 light, 2 normal, 3 heavy; column k is 10·k degrees.
class SolLastDayShareTable {
public:
    std::int16_t &at(int kind, int direction, int season, int storageClass, int column);
    std::int16_t at(int kind, int direction, int season, int storageClass, int column) const;
    bool operator==(const SolLastDayShareTable &) const = default;

private:
    static std::size_t index(int kind, int direction, int season, int storageClass, int column);
    std::array<std::int16_t, 2 * 6 * 2 * 4 * 10> cells_{};
};

// Factors 0..1 by storage class 0..3 and facade direction 0..5 (0 no storage between days).
using SolLastStorageTable = vb::OffsetArray<vb::OffsetArray<float, 0, 5>, 0, 3>;

// Stores ten latitude columns of one row, the first value into column 0.
void SetSolLastRow(SolLastDayShareTable &table, int kind, int direction, int season, int storageClass,
                   const std::array<std::int16_t, 10> &values);

// The default day shares of directions 1..5 (direction 0 left as it is) and the default storage factors.
void FillSolLastTable(SolLastDayShareTable &dayShare, SolLastStorageTable &storage);

// Module data of the solar-load tables; the storage factors live in memory only. The day shares are the
// project's (its file holds them): the program's set reaches the open project's document. A copy keeps
// its own shares; an assignment writes the values into the shares this set reaches.
struct SolLastData {
    // project: the open project's day shares; without them the set keeps its own.
    explicit SolLastData(SolLastDayShareTable *project = nullptr)
        : SolLastDayShare(project ? *project : own_) {}
    SolLastData(const SolLastData &o)
        : own_(o.SolLastDayShare), SolLastDayShare(own_), SolLastArray(o.SolLastArray) {}
    SolLastData &operator=(const SolLastData &o) {
        SolLastDayShare = o.SolLastDayShare;
        SolLastArray = o.SolLastArray;
        return *this;
    }

private:
    SolLastDayShareTable own_;

public:
    SolLastDayShareTable &SolLastDayShare;
    SolLastStorageTable SolLastArray{};
};

SolLastData &solLastData();

} // namespace qel
