// The unit record of the project file and the unit files, its older variant, and the heat-plant text file.
#include "heatsupply/heat_services.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/text_file.h"

#include <stdexcept>

namespace qel::heat {

namespace {

// A count read from a record must fit the table it bounds; a larger one is damage.
template <class IO> void checkCount(IO &io, int count, int max, const char *name) {
    // Must run after the count is transferred and before the loop it bounds. Only the upper end is
    // tested: each loop starts at a fixed index, so a negative count merely ends it early or skips
    // it.
    if (count <= max)
        return;
    // The branch is chosen at compile time, so a writing IO type need not offer reader(). A bad
    // count in a file is reported as damage, while a bad count in the unit being written is an
    // index error.
    if constexpr (IO::reading)
        throw plat::ReadError(io.reader().name() + ": the unit record holds " + name + " = " +
                              std::to_string(count) + ", but at most " + std::to_string(max) +
                              " fit; the file is damaged");
    else
        throw vb::SubscriptOutOfRange();
}

// What a record of an older version lacks, taken from the library; 0 where the library has nothing.
std::int16_t standardHeaterFuelsMenyNr(const PrimEnergyData *library) {
    // Writers pass no library, and a reader may have none either; both that and a missing standard
    // heater end in 0 instead of an error, so an old record can still be loaded.
    if (!library)
        return 0;
    const auto &heaters = library->Heaters();
    if (!heaters.hasUnit(heaters.StandardNr))
        return 0;
    try {
        return heaters.Unit(heaters.StandardNr).FuelsMenyNr();
    } catch (const vb::RuntimeError &) {
        return 0;
    }
}

// Gives 0 both when there is no library and when the library holds no CO2 figure for
// kElectricityFuel.
float fuel2CO2(const PrimEnergyData *library) {
    if (!library)
        return 0.0f;
    return library->fuelCO2(kElectricityFuel).value_or(0.0f);
}

} // namespace

// One routine serves reading, writing and key images, so the layouts cannot drift apart field by
// field. The order of the io calls is the record's layout: moving, adding or dropping one shifts
// every value after it in existing files. Self is const when writing. A new field therefore
// belongs behind a version test, as at the end of the record, where FileVersion steers the reader
// and both versions steer the writer.
template <class IO, class Self>
void PrimärEnergiUnits::transfer(IO &io, Self &self, float FileversionAct, std::int32_t FileVersion,
                                 const PrimEnergyData *library, bool variant) {
    io.io(self.Name, "Name");
    io.io(self.ID, "ID");
    io.io(self.TypeNr, "TypeNr");
    // The list order is the file order. The pointer type comes from the first member, const or not
    // with Self, so a field of another type does not compile in this list and needs its own call.
    for (auto [f, name] : std::initializer_list<std::pair<decltype(&self.BrineLowLimit), const char *>>{
             {&self.BrineLowLimit, "BrineLowLimit"},
             {&self.BrineHighLimit, "BrineHighLimit"},
             {&self.HeatCircLowLimit, "HeatCircLowLimit"},
             {&self.HeatCircHighLimit, "HeatCircHighLimit"},
             {&self.BrineLow, "BrineLow"},
             {&self.BrineHigh, "BrineHigh"},
             {&self.HeatCircLow, "HeatCircLow"},
             {&self.HeatCircHigh, "HeatCircHigh"},
             {&self.COPBrineHighHeatCircHigh, "COPBrineHighHeatCircHigh"},
             {&self.COPBrineLowHeatCircHigh, "COPBrineLowHeatCircHigh"},
             {&self.COPBrineHighHeatCircLow, "COPBrineHighHeatCircLow"},
             {&self.COPBrineLowHeatCircLow, "COPBrineLowHeatCircLow"},
             {&self.BrineTemp, "BrineTemp"},
             {&self.OutdoorTempMin, "OutdoorTempMin"},
             {&self.OutdoorTempMax, "OutdoorTempMax"},
             {&self.OutdoorTempLow, "OutdoorTempLow"},
             {&self.OutdoorTempHigh, "OutdoorTempHigh"}})
        io.io(*f, name);
    for (int k = 1; k <= 3; ++k)
        io.io(self.HeatCircTemp_[k], "HeatCircTemp", k);
    for (int k = 1; k <= 3; ++k)
        io.io(self.SysTempHeatCircLow_[k], "SysTempHeatCircLow", k);
    for (int k = 1; k <= 3; ++k)
        io.io(self.SysTempHeatCircHigh_[k], "SysTempHeatCircHigh", k);
    io.io(self.SysTempBrineHigh, "SysTempBrineHigh");
    io.io(self.SysTempBrineLow, "SysTempBrineLow");
    for (int k = 1; k <= 3; ++k)
        io.io(self.COPres_[k], "COPres", k);
    // The two rows are interleaved by column: (1,1), (2,1), (1,2), (2,2), (1,3), (2,3).
    for (int j = 1; j <= 3; ++j) {
        io.io(self.COPResAll_(1, j), "COPResAll", 1, j);
        io.io(self.COPResAll_(2, j), "COPResAll", 2, j);
    }
    io.io(self.HeatCircTempMaxCOPRes, "HeatCircTempMaxCOPRes");
    io.io(self.HeatCircTempMinCOPRes, "HeatCircTempMinCOPRes");
    io.io(self.FuelsMenyNr, "FuelsMenyNr");
    io.io(self.FuelNr, "FuelNr");
    io.io(self.SortNr, "SortNr");
    io.io(self.sort, "sort");
    io.io(self.OptionsMenyNr, "OptionsMenyNr");
    io.io(self.IStartOptions, "IStartOptions");
    io.io(self.IStopOptions, "IStopOptions");
    io.io(self.NrOfOptions, "NrOfOptions");
    checkCount(io, self.NrOfOptions, 50, "NrOfOptions");
    // The table starts at -3, so a count of 0 still moves four entries, -3 to 0, and the highest
    // count, 50, moves 54. The COPData and SysTempData loops below work the same way.
    for (int i = -3; i <= self.NrOfOptions; ++i)
        io.io(self.OptionData_[i], "OptionData", i);
    io.io(self.OptionVALUE, "OptionVALUE");
    io.io(self.COPMenyNr, "COPMenyNr");
    io.io(self.IStartCOP, "IStartCOP");
    io.io(self.IStopCOP, "IStopCOP");
    io.io(self.NrOfCOP, "NrOfCOP");
    checkCount(io, self.NrOfCOP, 50, "NrOfCOP");
    for (int i = -3; i <= self.NrOfCOP; ++i)
        io.io(self.COPData_[i], "COPData", i);
    io.io(self.COPVALUE, "COPVALUE");
    io.io(self.SysTempMenyNr, "SysTempMenyNr");
    io.io(self.SysTempNr, "SysTempNr");
    io.io(self.IStartSysTemp, "IStartSysTemp");
    io.io(self.IStopSysTemp, "IStopSysTemp");
    io.io(self.NrOfSysTemp, "NrOfSysTemp");
    checkCount(io, self.NrOfSysTemp, 50, "NrOfSysTemp");
    for (int i = -3; i <= self.NrOfSysTemp; ++i)
        io.io(self.SysTempData_[i], "SysTempData", i);
    io.io(self.SysTempVALUE, "SysTempVALUE");
    io.io(self.ShowAllSort, "ShowAllSort");
    io.io(self.UseEnergy, "UseEnergy");
    io.io(self.Energy, "Energy");
    io.io(self.Advance, "Advance");
    io.io(self.Efficiency, "Efficiency");
    io.io(self.AckTank, "AckTank");
    io.io(self.Limited, "Limited");
    io.io(self.LimitedPower, "LimitedPower");
    io.io(self.LimitedPowerTemp, "LimitedPowerTemp");
    io.io(self.LimitedPowerType, "LimitedPowerType");
    io.io(self.LimitedPowerTypeData, "LimitedPowerTypeData");
    io.io(self.CapitalCost, "CapitalCost");
    io.io(self.LifeTime, "LifeTime");
    // The price is a record of its own inside this one. When reading, the owner text is extended
    // with "Price." so that a rejected value can be traced to the price and not to the unit
    // itself.
    if constexpr (IO::reading)
        self.price_.FileIt(io.reader(), io.rejected(), io.owner() + "Price.");
    else
        self.price_.FileIt(io.writer());
    io.io(self.Heater_Nr, "Heater_Nr");
    io.io(self.Heater_FuelNr, "Heater_FuelNr");
    io.io(self.Heater_TypeNr, "Heater_TypeNr");
    io.io(self.TestFlag, "TestFlag");
    for (auto [f, name] :
         std::initializer_list<std::pair<decltype(&self.SolarEfficiencyDiffuse), const char *>>{
             {&self.SolarEfficiencyDiffuse, "SolarEfficiencyDiffuse"},
             {&self.SolarEfficiencyDirect, "SolarEfficiencyDirect"},
             {&self.SolarMediaTemp, "SolarMediaTemp"},
             {&self.SolarUValue, "SolarUValue"},
             {&self.SolarMediaMass, "SolarMediaMass"},
             {&self.SolarOptimation, "SolarOptimation"},
             {&self.SolarArea, "SolarArea"}})
        io.io(*f, name);
    io.io(self.SolarDirection, "SolarDirection");
    io.io(self.SolarInClin, "SolarInClin");
    io.io(self.SolarVariation, "SolarVariation");
    io.io(self.SolarModes, "SolarModes");
    io.io(self.SolarOutTempLowLimit, "SolarOutTempLowLimit");
    io.io(self.UseOwnHeater, "UseOwnHeater");
    io.io(self.UseOwnFuel, "UseOwnFuel");
    io.io(self.UseOwnSort, "UseOwnSort");
    io.io(self.Use, "Use");
    io.io(self.UseDispName, "UseDispName");
    io.io(self.DispName, "DispName");
    io.io(self.Complexity, "Complexity");
    // The first index runs fastest: (1,1), (2,1), (3,1), then (1,2). Swapping the loops would
    // still read nine values but put them in the wrong cells.
    for (int j = 1; j <= 3; ++j)
        for (int p = 1; p <= 3; ++p)
            io.io(self.Prior_(p, j), "Prior", p, j);
    io.io(self.PowerType, "PowerType");
    io.io(self.EffiType, "EffiType");
    io.io(self.MaxPowerCH, "MaxPowerCH");
    io.io(self.MaxPower, "MaxPower");
    io.io(self.MaxXPower, "MaxXPower");
    io.io(self.MinPowerCH, "MinPowerCH");
    io.io(self.MinPower, "MinPower");
    io.io(self.MaxPowerTempCH, "MaxPowerTempCH");
    io.io(self.MinPowerTempCH, "MinPowerTempCH");
    io.io(self.MaxEffiCH, "MaxEffiCH");
    io.io(self.MaxEffi, "MaxEffi");
    io.io(self.MinEffiCH, "MinEffiCH");
    io.io(self.MinEffi, "MinEffi");
    io.io(self.MaxEffiTempCH, "MaxEffiTempCH");
    io.io(self.MinEffiTempCH, "MinEffiTempCH");
    io.io(self.SPower, "SPower");
    io.io(self.SEffi, "SEffi");

    io.io(self.NrOfSetPointP, "NrOfSetPointP");
    checkCount(io, self.NrOfSetPointP, 255, "NrOfSetPointP");
    for (int i = 1; i <= self.NrOfSetPointP; ++i)
        io.io(self.TempP_[i], "TempP", i);
    // This table has five extra entries at each end. With a count of 10, TempP moves 10 values and
    // TempPR 21, from -5 to 15; with a count of 0, TempPR still moves 11. At the limit of 255 the
    // last index is 260, which the table must hold.
    for (int i = -5; i <= self.NrOfSetPointP + 5; ++i)
        io.io(self.TempPR_[i], "TempPR", i);
    io.io(self.NrOfSetPointE, "NrOfSetPointE");
    checkCount(io, self.NrOfSetPointE, 255, "NrOfSetPointE");
    for (int i = 1; i <= self.NrOfSetPointE; ++i)
        io.io(self.TempE_[i], "TempE", i);
    for (int i = -5; i <= self.NrOfSetPointE + 5; ++i)
        io.io(self.TempER_[i], "TempER", i);
    io.io(self.NrOfSetPointV, "NrOfSetPointV");
    checkCount(io, self.NrOfSetPointV, 255, "NrOfSetPointV");
    // Unlike the other four set-point groups, this one has no second table with extra entries in
    // the record.
    for (int i = 1; i <= self.NrOfSetPointV; ++i)
        io.io(self.TempV_[i], "TempV", i);
    io.io(self.NrOfSetPointPW, "NrOfSetPointPW");
    checkCount(io, self.NrOfSetPointPW, 255, "NrOfSetPointPW");
    for (int i = 1; i <= self.NrOfSetPointPW; ++i)
        io.io(self.POwer_[i], "POwer", i);
    for (int i = -5; i <= self.NrOfSetPointPW + 5; ++i)
        io.io(self.POwerR_[i], "POwerR", i);
    io.io(self.NrOfSetPointEf, "NrOfSetPointEf");
    checkCount(io, self.NrOfSetPointEf, 255, "NrOfSetPointEf");
    for (int i = 1; i <= self.NrOfSetPointEf; ++i)
        io.io(self.Effi_[i], "Effi", i);
    for (int i = -5; i <= self.NrOfSetPointEf + 5; ++i)
        io.io(self.Effir_[i], "Effir", i);

    for (auto [f, name] : std::initializer_list<std::pair<decltype(&self.MaxTempP), const char *>>{
             {&self.MaxTempP, "MaxTempP"},
             {&self.MaxTempE, "MaxTempE"},
             {&self.MinTempP, "MinTempP"},
             {&self.MinTempE, "MinTempE"},
             {&self.MaxTempPP, "MaxTempPP"},
             {&self.MaxTempEE, "MaxTempEE"},
             {&self.MinTempPP, "MinTempPP"},
             {&self.MinTempEE, "MinTempEE"}})
        io.io(*f, name);
    for (auto [f, name] :
         std::initializer_list<std::pair<decltype(&self.HighPointOfPowerCurve), const char *>>{
             {&self.HighPointOfPowerCurve, "HighPointOfPowerCurve"},
             {&self.LowPointOfPowerCurve, "LowPointOfPowerCurve"},
             {&self.NrPointsOfPowerCurve, "NrPointsOfPowerCurve"},
             {&self.HighPointOfEffiCurve, "HighPointOfEffiCurve"},
             {&self.LowPointOfEffiCurve, "LowPointOfEffiCurve"},
             {&self.NrPointsOfEffiCurve, "NrPointsOfEffiCurve"}})
        io.io(*f, name);
    for (auto [f, name] :
         std::initializer_list<std::pair<decltype(&self.AcumulatedEnergyLimit), const char *>>{
             {&self.AcumulatedEnergyLimit, "AcumulatedEnergyLimit"},
             {&self.AcumulatedEnergy, "AcumulatedEnergy"},
             {&self.InclinationPart2, "InclinationPart2"},
             {&self.InclinationPart3, "InclinationPart3"},
             {&self.InclinationFak5s, "InclinationFak5s"},
             {&self.InclinationWork, "InclinationWork"},
             {&self.DirectionWork, "DirectionWork"}})
        io.io(*f, name);
    io.io(self.ReadMax, "ReadMax");
    // The limit of 800 is the last index of ReadM. Entry 0 is moved too, so ReadMax = 800 means
    // 801 texts.
    checkCount(io, self.ReadMax, 800, "ReadMax");
    for (int i = 0; i <= self.ReadMax; ++i)
        io.io(self.ReadM_[i], "ReadM", i);
    // DispName already stands after UseDispName. The second copy is part of the layout and must
    // stay; when reading, it is the one that remains.
    io.io(self.DispName, "DispName");
    io.io(self.DPSt, "DPSt");
    io.io(self.NDPSt, "NDPSt");
    io.io(self.PreTextNr, "PreTextNr");
    checkCount(io, self.PreTextNr, 255, "PreTextNr");
    // The first rows of ReadM are moved a second time, now up to PreTextNr, and on reading they
    // replace those taken above. The limit of 255 is set by the PreText tables, which share this
    // count.
    for (int i = 0; i <= self.PreTextNr; ++i)
        io.io(self.ReadM_[i], "ReadM", i);
    for (int i = 0; i <= self.PreTextNr; ++i)
        io.io(self.PreText_[i], "PreText", i);
    for (int i = 0; i <= self.PreTextNr; ++i)
        io.io(self.PreTextSort_[i], "PreTextSort", i);
    // Each of the 12 passes moves nine values, 108 in all. The ExtraRow values depend on d alone,
    // so each is stored four times, and on reading the copy from the last pass, e = 3, remains.
    // Taking them out of the inner loop would change the layout.
    for (int e = 0; e <= 3; ++e)
        for (int d = 0; d <= 2; ++d) {
            io.io(self.ExtraTabA_(d, e), "ExtraTabA", d, e);
            io.io(self.ExtraTabB_(d, e), "ExtraTabB", d, e);
            io.io(self.ExtraTabC_(d, e), "ExtraTabC", d, e);
            io.io(self.ExtraRowA_[d], "ExtraRowA", d);
            io.io(self.ExtraRowB_[d], "ExtraRowB", d);
            io.io(self.ExtraRowC_[d], "ExtraRowC", d);
            io.io(self.PowerMax_(1, d, e), "PowerMax", 1, d, e);
            io.io(self.PowerMax_(2, d, e), "PowerMax", 2, d, e);
            io.io(self.PowerMax_(3, d, e), "PowerMax", 3, d, e);
        }
    // Save's layout has three 16-bit values here, 1, 2 and 3, which FileIt's layout lacks. The two
    // forms therefore cannot be exchanged.
    if constexpr (!IO::reading) {
        if (variant)
            for (std::int16_t marker : {std::int16_t{1}, std::int16_t{2}, std::int16_t{3}})
                io.io(marker);
    }
    for (int k = 1; k <= 3; ++k)
        io.flag(self.ExtraFlags_[k]);
    io.io(self.UMinDt, "UMinDt");
    io.io(self.NoLoEff, "NoLoEff");
    // As with the price, the nested record gets an owner prefix when read. The variant also uses
    // the fuel's own Save form in place of its FileIt form.
    if constexpr (IO::reading)
        self.fuel_.FileIt(io.reader(), io.rejected(), io.owner() + "Fuel.");
    else if (variant)
        self.fuel_.Save(io.writer());
    else
        self.fuel_.FileIt(io.writer());
    for (int i = -3; i <= 3; ++i)
        io.io(self.StorageTankVolume_[i], "StorageTankVolume", i);
    // The lower bound is -2 here and -3 for the tank volumes, so six values follow seven.
    for (int i = -2; i <= 3; ++i)
        io.io(self.DtSet_[i], "DtSet", i);
    io.io(self.MaxTempHP, "MaxTempHP");
    io.io(self.DeadTime, "DeadTime");
    io.io(self.Connect, "Connect");
    for (int k = 1; k <= 3; ++k)
        io.io(self.DayAcc_[k], "DayAcc", k);

    // From here the layout depends on the version. Each group is either read or given a
    // substitute, so no value from the unit's earlier contents remains in these fields. A record
    // of version 201100, for example, reads UseHorisont, takes FuelCO2 from the library and sets
    // the Solarcell and limited-source fields to 0.
    if constexpr (IO::reading) {
        if (FileVersion >= 200800)
            io.io(self.UseHorisont, "UseHorisont");
        else
            self.UseHorisont = 0;
        if (FileVersion >= 201201) {
            io.io(self.FuelCO2, "FuelCO2");
            io.io(self.Solarcell_1, "Solarcell_1");
            io.io(self.Solarcell_2, "Solarcell_2");
        } else {
            // This replaces the FuelNr read earlier in the record with the standard heater's fuel
            // number, or 0 without a library.
            self.FuelNr = standardHeaterFuelsMenyNr(library);
            self.FuelCO2 = fuel2CO2(library);
            self.Solarcell_1 = 0;
            self.Solarcell_2 = 0;
        }
        if (FileVersion >= 201206) {
            io.io(self.LimetedSourcePower, "LimetedSourcePower");
            io.io(self.LimetedSourcePowerValue_v, "LimetedSourcePowerValue_v");
            io.io(self.LimetedSourcePowerValue_s, "LimetedSourcePowerValue_s");
            io.io(self.EfficencyMode, "EfficencyMode");
        } else {
            self.LimetedSourcePower = 0;
            // For versions 201201 to 201205 FuelCO2 has just been read, which keeps the file
            // position right, and the library's figure then takes its place.
            self.FuelCO2 = fuel2CO2(library);
            self.LimetedSourcePowerValue_v = 0.0f;
            self.LimetedSourcePowerValue_s = 0.0f;
            self.EfficencyMode = 0;
        }
    } else if (variant) {
        // The variant has no version tests and leaves out both Solarcell fields.
        io.io(self.UseHorisont, "UseHorisont");
        io.io(self.FuelCO2, "FuelCO2");
        io.io(self.LimetedSourcePower, "LimetedSourcePower");
        io.io(self.LimetedSourcePowerValue_v, "LimetedSourcePowerValue_v");
        io.io(self.LimetedSourcePowerValue_s, "LimetedSourcePowerValue_s");
        io.io(self.EfficencyMode, "EfficencyMode");
    } else {
        io.io(self.UseHorisont, "UseHorisont");
        if (FileVersion >= 201201) {
            io.io(self.FuelCO2, "FuelCO2");
            io.io(self.Solarcell_1, "Solarcell_1");
            io.io(self.Solarcell_2, "Solarcell_2");
        }
        // The reader tests FileVersion for this group and the writer FileversionAct, so a record
        // reads back correctly only if both lie on the same side of 201206. A float holds 201206
        // exactly, so the comparison has no rounding error.
        if (FileversionAct >= 201206.0f) {
            io.io(self.LimetedSourcePower, "LimetedSourcePower");
            io.io(self.LimetedSourcePowerValue_v, "LimetedSourcePowerValue_v");
            io.io(self.LimetedSourcePowerValue_s, "LimetedSourcePowerValue_s");
            io.io(self.EfficencyMode, "EfficencyMode");
        }
    }
}

void PrimärEnergiUnits::FileIt(plat::BinaryReader &in, float FileversionAct, std::int32_t FileVersion,
                               const PrimEnergyData *library, RejectedValues *rejected,
                               const std::string &owner) {
    // The record is read into a copy, and the unit changes only once the whole record has been
    // read; a damaged count or a short file leaves it as it was. Since the copy starts from the
    // present unit, table entries past the stored counts keep their earlier contents.
    PrimärEnergiUnits read = *this;
    // Taken before the transfer, so that values listed earlier, for other records, are left alone
    // afterwards.
    const std::size_t firstListed = takenCount(rejected);
    RecordReader io(in, rejected, owner);
    transfer(io, read, FileversionAct, FileVersion, library, false);
    *this = std::move(read);
    // Values rejected during the transfer were listed against fields of the local copy. They are
    // passed on with the old address, the new one and the size of the object, which has to happen
    // before the copy goes out of scope.
    movedTaken(rejected, firstListed, &read, this, sizeof read);
}

void PrimärEnergiUnits::FileIt(plat::BinaryWriter &out, float FileversionAct,
                               std::int32_t FileVersion) const {
    // The record is built in memory first, so a failed count check throws before a byte reaches
    // out and the file gets no half record. The library is null because only the reading branches
    // ask for it.
    plat::BinaryWriter record;
    RecordWriter io(record);
    transfer(io, *this, FileversionAct, FileVersion, nullptr, false);
    out.writeBytes(record.bytes());
}

namespace {

// RecordWriter with each text written as its length and its bytes: one image per value, so equal images
// mean equal fields.
class KeyRecordWriter : public RecordWriter {
public:
    using RecordWriter::io;
    using RecordWriter::RecordWriter;
    // The length keeps neighbouring texts apart: without it "ab" and "c" would give the same bytes
    // as "a" and "bc".
    void io(const std::string &v) {
        writer().writeInt32(static_cast<std::int32_t>(v.size()));
        writer().writeBytes(v);
    }
    // Transfer passes a name with nearly every value. This overload drops the name and the indices
    // and calls io(v) from inside this class, so named texts also take the form with a length.
    template <class T, class... I> void io(const T &v, std::string_view, I...) { io(v); }
};

} // namespace

void PrimärEnergiUnits::KeyImage(plat::BinaryWriter &out, float FileversionAct,
                                 std::int32_t FileVersion) const {
    // Straight into the key: it is compared, never read back, so no record of its own is needed.
    KeyRecordWriter io(out);
    // Since this writes directly, a failed count check leaves the bytes written so far in out,
    // which FileIt and Save avoid. Both versions shape the image, so only keys made with the same
    // versions can be compared.
    transfer(io, *this, FileversionAct, FileVersion, nullptr, false);
}

void PrimärEnergiUnits::Save(plat::BinaryWriter &out) const {
    plat::BinaryWriter record;
    RecordWriter io(record);
    // With variant set, a writing transfer tests neither version, so the two numbers do not change
    // the bytes.
    transfer(io, *this, 201206.0f, 201206, nullptr, true);
    out.writeBytes(record.bytes());
}

// ---- Heat-plant text file ------------------------------------------------------------------------

bool PrimärEnergiUnits::SaveLong(const std::string &Filename) const {
    // The text must match the first line that LoadLong and LoadName compare with, letter for
    // letter. Any exception becomes false, so the caller has a single failure result to handle.
    try {
        return static_cast<bool>(plat::writeTextFile(Filename, {"QEL HEATPLANT FILE"}));
    } catch (...) {
        return false;
    }
}

void PrimärEnergiUnits::readTextLines(const std::string &Filename, const std::string &decimalSign) {
    // Reading comes before clearing, so a file that throws here leaves the earlier lines in place.
    std::vector<std::string> lines = plat::readTextFile(Filename);
    // Clears lines left from a longer file read before; entry 0 is not touched.
    for (int i = 1; i <= 800; ++i)
        ReadM_[i].clear();
    // ReadM ends at 800 and ReadMax is the line count plus 1, so at most 799 lines are taken.
    const int n = static_cast<int>(std::min<size_t>(lines.size(), 799));
    for (int i = 0; i < n; ++i)
        ReadM_[i + 1] = lines[static_cast<size_t>(i)];
    // ReadMax points one past the last line, at an entry just cleared. Three lines fill entries 1
    // to 3 and give ReadMax = 4; the longest case gives 800, which the record's count check still
    // accepts.
    ReadMax = static_cast<std::int16_t>(n + 1);
    DPSt = decimalSign;
    // NDPSt becomes the opposite separator: a comma when the decimal sign is a point, and a point
    // for any other sign.
    NDPSt.assign(1, DPSt == "." ? ',' : '.');
}

void PrimärEnergiUnits::LoadLong(const std::string &Filename, const std::string &decimalSign) {
    try {
        readTextLines(Filename, decimalSign);
        // By now ReadM, ReadMax and both separators already belong to this file, so a wrong
        // heading keeps ID but not the earlier lines.
        if (ReadM_[1] != "QEL HEATPLANT FILE")
            return;
        std::int16_t position = 1;
        double value = 0.0;
        ReadKeyValue(position, "Nr", value);
        // ID comes from the key "Nr" here and from "Id" in LoadName. It is set at once, so it
        // stays changed if a later read throws.
        ID = vb::CInt(value);
        ReadKeyValue(position, "SystemNr", value);
        ReadKeyValue(position, "InClin", value);
    } catch (...) {
        // A heat-plant file that cannot be read is passed over without a word.
    }
}

// Besides returning the name, this sets ID and Name in the unit and replaces its text lines. An
// empty result can mean an unreadable file, another heading or an empty name, so it does not tell
// a caller which.
std::string PrimärEnergiUnits::LoadName(const std::string &Filename, const std::string &decimalSign) {
    try {
        readTextLines(Filename, decimalSign);
        if (ReadM_[1] != "QEL HEATPLANT FILE")
            return {};
        std::int16_t position = 1;
        double id = 0.0;
        ReadKeyValue(position, "Id", id);
        // ID is set before the name is read. If reading the name then throws, the unit has the new
        // ID with its old Name, and the result is empty.
        ID = vb::CInt(id);
        std::string name;
        ReadKeyValue(position, "Name", name);
        Name = name;
        return Name;
    } catch (...) {
        return {};
    }
}

} // namespace qel::heat
