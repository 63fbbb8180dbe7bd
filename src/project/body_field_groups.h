/*
 * Each template fixes a sequence of fields and hands them by reference to callables that either
 * fill or store them. The makers at the end supply those callables: the reading ones wrap a
 * BodyFieldReader, the writing ones a plat::BinaryWriter. Neither names nor tags go into the file,
 * so a value is known only by its place, and adding, dropping or moving a visit shifts everything
 * read after it. A change to a group reaches reading and writing together, while files already
 * stored keep their old sequence. Some fields are visited more than once because the layout has
 * several places for them.
 */
#pragma once
// Groups of fields that the project file and the template file hold in the same order. Each group visits its
// fields one after the other through callables: f(float &, name, indices...) for a Single,
// i(std::int16_t &, name, indices...) for an Integer and s(std::string &, name, indices...) for a text, so
// one list serves reading and writing.
#include "platform/binary_io.h"
#include "project/body_fields.h"
#include "project/project_model.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace qel {

// A field of the groups below with its name, for the reader's messages.
using NamedReal = std::pair<float *, const char *>;
using NamedWhole = std::pair<std::int16_t *, const char *>;

// A value and the flag that says whether the program sets it.
template <typename F, typename I>
void withAuto(F &f, I &i, float &value, const char *name, const char *automaticName,
              std::int16_t &automatic) {
    f(value, name);
    i(automatic, automaticName);
}

// Reader and writer must agree on withFord for a given file, or the reader stands 4 bytes off from
// there on. When it is false, HotWaterFord keeps what it held.
template <typename F, typename I> void hotWaterBlock(HotWaterRecord &q, F &&f, I &&i, bool withFord) {
    // Utnytj has three places: two here and one further down beside its flag. Writing puts the
    // same number in each. On reading the last finite one stays: 400, 400, 457 leaves 457, but if
    // the third is not finite the field keeps 400.
    f(q.Utnytj, "QVV.Utnytj");
    f(q.Utnytj, "QVV.Utnytj");
    f(q.HotWaterA, "QVV.HotWaterA");
    f(q.HotWaterFloorArea, "QVV.HotWaterFloorArea");
    i(q.HotWaterEntered, "QVV.HotWaterEntered");
    i(q.HotWaterDimMethodCopy, "QVV.HotWaterDimMethodCopy");
    i(q.HotWaterDimMethod, "QVV.HotWaterDimMethod");
    f(q.HotWaterFi, "QVV.HotWaterFi");
    f(q.HotWaterGm, "QVV.HotWaterGm");
    withAuto(f, i, q.Lagenh, "QVV.Lagenh", "QVV.LagenhAuto", q.LagenhAuto);
    withAuto(f, i, q.Normfl, "QVV.Normfl", "QVV.NormflAuto", q.NormflAuto);
    f(q.Normflper, "QVV.Normflper");
    f(q.HotWaterQm, "QVV.HotWaterQm");
    i(q.QtvvPowAuto, "QVV.QtvvPowAuto");
    f(q.HotWaterRaCp, "QVV.HotWaterRaCp");
    withAuto(f, i, q.Sannofl, "QVV.Sannofl", "QVV.SannoflAuto", q.SannoflAuto);
    f(q.YtaPerlagenh, "QVV.YtaPerlagenh");
    f(q.TempKallvatten, "QVV.TempKallvatten");
    f(q.TempVarmvatten, "QVV.TempVarmvatten");
    f(q.HotWaterHelpValue, "QVV.HotWaterHelpValue");
    i(q.HotWaterWholeBuilding, "QVV.HotWaterWholeBuilding");
    i(q.HotWaterEnergyAuto, "QVV.HotWaterEnergyAuto");
    i(q.HotWaterBuildingType, "QVV.HotWaterBuildingType");
    withAuto(f, i, q.Utnytj, "QVV.Utnytj", "QVV.UtnytjAuto", q.UtnytjAuto);
    if (withFord)
        f(q.HotWaterFord, "QVV.HotWaterFord");
}

template <typename F, typename I> void designBlock(Project &p, F &&f, I &&i) {
    i(p.DimDiffDay, "DimDiffDay");
    i(p.DimDUTChoice, "DimDUTChoice");
    // The two arrays alternate per index: Used(0), plain (0), Used(1), plain (1). A loop for each
    // array would give another byte order.
    for (int k = 0; k <= 1; ++k) {
        f(p.DimTempDUTUsed(k), "DimTempDUTUsed", k);
        f(p.DimTempDUT(k), "DimTempDUT", k);
    }
    // Visits the four elements in the order 0, 2, 1, 3: k = 0 gives a(0) and a(2), k = 1 gives
    // a(1) and a(3). The callable gets the element's own index, so the second value in the file is
    // listed under index 2.
    auto pairs = [&](BoundedArray<float, 0, 3> &a, const char *name) {
        for (int k = 0; k <= 1; ++k) {
            f(a(k), name, k);
            f(a(k + 2), name, k + 2);
        }
    };
    pairs(p.DimEffValues, "DimEffValues");
    // Second place of DimDUTChoice. On reading it replaces the value from the first place, as
    // Integers are taken without a test.
    i(p.DimDUTChoice, "DimDUTChoice");
    pairs(p.DimEffValues2, "DimEffValues2");
    i(p.DimFreeEffChoice, "DimFreeEffChoice");
    pairs(p.DimEffValues3, "DimEffValues3");
    i(p.DimEffektManual, "DimEffektManual");
    f(p.DimITemp, "DimITemp");
    i(p.DimITempAuto, "DimITempAuto");
    i(p.DimWholeBuilding, "DimWholeBuilding");
    i(p.DimReserved1, "DimReserved1");
    i(p.DimStaticOutTemp, "DimStaticOutTemp");
    f(p.DimUA, "DimUA");
    i(p.DimUAAuto, "DimUAAuto");
    i(p.DimEUTChoice, "DimEUTChoice");
    for (int k = 0; k <= 1; ++k) {
        f(p.DimTempEUTUsed(k), "DimTempEUTUsed", k);
        f(p.DimTempEUT(k), "DimTempEUT", k);
    }
    // As with DimDUTChoice, this later place is the one that counts after reading.
    i(p.DimEUTChoice, "DimEUTChoice");
    pairs(p.DimEffValues4, "DimEffValues4");
    i(p.DimReserved2, "DimReserved2");
    pairs(p.DimEffValues5, "DimEffValues5");
}

template <typename F, typename I, typename S> void economyBlock(Project &p, F &&f, I &&i, S &&s) {
    // Each pair is copied out of the list, but x still points into p, so f works on the project's
    // own field. A braced list holds one type, hence separate loops for reals and whole numbers.
    for (auto [x, name] :
         {NamedReal{&p.EnergyCost0, "EnergyCost0"}, NamedReal{&p.EnergyCost1, "EnergyCost1"},
          NamedReal{&p.EnergyCost2, "EnergyCost2"},
          NamedReal{&p.EnergyPriceIncrease0, "EnergyPriceIncrease0"},
          NamedReal{&p.EnergyPriceIncrease1, "EnergyPriceIncrease1"},
          NamedReal{&p.EnergyPriceIncrease2, "EnergyPriceIncrease2"},
          NamedReal{&p.EnergyPriceIncrease3, "EnergyPriceIncrease3"}, NamedReal{&p.Kostnadt, "Kostnadt"},
          NamedReal{&p.InvestCost, "InvestCost"}, NamedReal{&p.InterestRate, "InterestRate"},
          NamedReal{&p.Kalkylperiod, "Kalkylperiod"}})
        f(*x, name);
    for (auto [x, name] : {NamedWhole{&p.Prisfix, "Prisfix"}, NamedWhole{&p.Ökningsfix, "Ökningsfix"},
                           NamedWhole{&p.Rentfix, "Rentfix"}, NamedWhole{&p.Periodfix, "Periodfix"}})
        i(*x, name);
    s(p.EkonomiKomentar, "EkonomiKomentar");
    // RefFlag, an Integer, lies between these three Singles and the next run of them, so they
    // cannot join the loop below.
    f(p.RefEnergy0, "RefEnergy0");
    f(p.RefEnergy1, "RefEnergy1");
    f(p.RefEnergy2, "RefEnergy2");
    i(p.RefFlag, "RefFlag");
    for (auto [x, name] :
         {NamedReal{&p.RefEnergyCost0, "RefEnergyCost0"}, NamedReal{&p.RefEnergyCost1, "RefEnergyCost1"},
          NamedReal{&p.RefEnergyCost2, "RefEnergyCost2"},
          NamedReal{&p.RefPriceIncrease0, "RefPriceIncrease0"},
          NamedReal{&p.RefPriceIncrease1, "RefPriceIncrease1"},
          NamedReal{&p.RefPriceIncrease2, "RefPriceIncrease2"},
          NamedReal{&p.RefPriceIncrease3, "RefPriceIncrease3"}, NamedReal{&p.RefKostnad0, "RefKostnad0"},
          NamedReal{&p.RefKostnad1, "RefKostnad1"}, NamedReal{&p.RefKostnad2, "RefKostnad2"},
          NamedReal{&p.RefKostnad3, "RefKostnad3"}, NamedReal{&p.RefKalkylperiod, "RefKalkylperiod"},
          NamedReal{&p.RefInterestRate, "RefInterestRate"}})
        f(*x, name);
    // The locks are stored in the order 2, 4, 1, 3. Sorting this list by number would give them
    // each other's values when an existing file is read.
    for (auto [x, name] : {NamedWhole{&p.RefLock2, "RefLock2"}, NamedWhole{&p.RefLock4, "RefLock4"},
                           NamedWhole{&p.RefLock1, "RefLock1"}, NamedWhole{&p.RefLock3, "RefLock3"}})
        i(*x, name);
    s(p.RefKomentar, "RefKomentar");
}

template <typename F, typename I> void airingAndNightCooling(Project &p, F &&f, I &&i) {
    i(p.WinOpenMode, "WinOpenMode");
    for (auto [x, name] :
         {NamedReal{&p.WinOpenTempHigh, "WinOpenTempHigh"}, NamedReal{&p.WinOpenTempLow, "WinOpenTempLow"},
          NamedReal{&p.WinOpening1, "WinOpening1"}, NamedReal{&p.WinOpening2, "WinOpening2"},
          NamedReal{&p.WinOpening3, "WinOpening3"}, NamedReal{&p.WinOpening4, "WinOpening4"}})
        f(*x, name);
    withAuto(f, i, p.NightCoolIndoorMinTemp, "NightCoolIndoorMinTemp", "NightCoolIndoorMinAuto", p.NightCoolIndoorMinAuto);
    f(p.NightCoolIndoorStartTemp, "NightCoolIndoorStartTemp");
    i(p.NightCoolStartMode, "NightCoolStartMode");
    i(p.NightCoolLowTempAction, "NightCoolLowTempAction");
    withAuto(f, i, p.NightCoolMaxInAirTemp, "NightCoolMaxInAirTemp", "NightCoolMaxInAirAuto", p.NightCoolMaxInAirAuto);
    f(p.NightCoolMaxTempUte, "NightCoolMaxTempUte");
    withAuto(f, i, p.NightCoolMinInAirTemp, "NightCoolMinInAirTemp", "NightCoolMinInAirAuto", p.NightCoolMinInAirAuto);
    f(p.NightCoolMinTempUte, "NightCoolMinTempUte");
    // Goes through f and so takes 4 bytes as a Single, unlike the Integer choices above such as
    // NightCoolStartMode.
    f(p.NightCoolUseChiller, "NightCoolUseChiller");
}

// Room types 1 to n of day type d: area, name and per period the kind and the loads with their
// simultaneity factors for energy and power.
template <typename F, typename I, typename S>
void roomTypeBlock(Project &p, int d, int n, F &&f, I &&i, S &&s) {
    // The count n must be the same for reading as it was for writing; below 1 nothing is visited.
    // A room type takes 4 bytes of area, its text, and for each j 2 + 3 * 4 * 4 = 50 bytes, so 154
    // bytes beside the text.
    for (int r = 1; r <= n; ++r) {
        f(p.Lv_diff_area(r), "Lv_diff_area", r);
        s(p.Ps_Typename(r), "Ps_Typename", r);
        for (int j = 1; j <= 3; ++j) {
            i(p.LI_Different_in_Year(d, j, r), "LI_Different_in_Year", d, j, r);
            auto four = [&](auto &a, const char *name) {
                // The first of the two indices runs fastest. Nested loops with x outside would
                // visit (1, 2) before (2, 1) and so exchange the two middle values.
                for (const auto &[x, y] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}})
                    f(a(d, j, x, y, r), name, d, j, x, y, r);
            };
            four(p.Lv_Load, "Lv_Load");
            four(p.Lv_SamEne, "Lv_SamEne");
            four(p.Lv_SamEff, "Lv_SamEff");
        }
    }
}

// The reader's fields as the callables the groups take.
inline auto readReals(BodyFieldReader &r) {
    // The capture refers to the caller's reader, which must therefore outlive the callable. The
    // indices are passed on so that a value not taken is listed with its exact element.
    return [&r](float &v, std::string_view name, auto... index) { r.f(v, name, index...); };
}
inline auto readWhole(BodyFieldReader &r) {
    // A std::int16_t reference binds to no field of another type, so a Single handed to i by
    // mistake does not compile.
    return [&r](std::int16_t &v, std::string_view name, auto... index) { r.i(v, name, index...); };
}
inline auto readTexts(BodyFieldReader &r) {
    return [&r](std::string &t, std::string_view name, auto... index) { r.s(t, name, index...); };
}

// The writer's fields as the callables the groups take.
inline auto writeReals(plat::BinaryWriter &out) {
    // The unnamed pack swallows the name and however many indices a group passes, since the file
    // holds the bare value.
    return [&out](float &v, auto &&...) { out.writeFloat(v); };
}
inline auto writeWhole(plat::BinaryWriter &out) {
    return [&out](std::int16_t &v, auto &&...) { out.writeInt16(v); };
}
inline auto writeTexts(plat::BinaryWriter &out) {
    // The layout written here has to be the one ReadStringField takes in on the reading side.
    return [&out](std::string &t, auto &&...) { WriteStringField(out, t); };
}

} // namespace qel
