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
    if (count <= max)
        return;
    if constexpr (IO::reading)
        throw plat::ReadError(io.reader().name() + ": the unit record holds " + name + " = " +
                              std::to_string(count) + ", but at most " + std::to_string(max) +
                              " fit; the file is damaged");
    else
        throw vb::SubscriptOutOfRange();
}

// What a record of an older version lacks, taken from the library; 0 where the library has nothing.
std::int16_t standardHeaterFuelsMenyNr(const PrimEnergyData *library) {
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

float fuel2CO2(const PrimEnergyData *library) {
    if (!library)
        return 0.0f;
    return library->fuelCO2(2).value_or(0.0f);
}

} // namespace

template <class IO, class Self>
void PrimärEnergiUnits::transfer(IO &io, Self &self, float FileversionAct, std::int32_t FileVersion,
                                 const PrimEnergyData *library, bool variant) {
    io.io(self.Name);
    io.io(self.ID);
    io.io(self.TypeNr);
    for (auto *f : {&self.BrineLowLimit, &self.BrineHighLimit, &self.HeatCircLowLimit,
                    &self.HeatCircHighLimit, &self.BrineLow, &self.BrineHigh, &self.HeatCircLow,
                    &self.HeatCircHigh, &self.COPBrineHighHeatCircHigh, &self.COPBrineLowHeatCircHigh,
                    &self.COPBrineHighHeatCircLow, &self.COPBrineLowHeatCircLow, &self.BrineTemp,
                    &self.OutdoorTempMin, &self.OutdoorTempMax, &self.OutdoorTempLow, &self.OutdoorTempHigh})
        io.io(*f);
    for (int k = 1; k <= 3; ++k)
        io.io(self.HeatCircTemp_[k]);
    for (int k = 1; k <= 3; ++k)
        io.io(self.SysTempHeatCircLow_[k]);
    for (int k = 1; k <= 3; ++k)
        io.io(self.SysTempHeatCircHigh_[k]);
    io.io(self.SysTempBrineHigh);
    io.io(self.SysTempBrineLow);
    for (int k = 1; k <= 3; ++k)
        io.io(self.COPres_[k]);
    for (int j = 1; j <= 3; ++j) {
        io.io(self.COPResAll_(1, j));
        io.io(self.COPResAll_(2, j));
    }
    io.io(self.HeatCircTempMaxCOPRes);
    io.io(self.HeatCircTempMinCOPRes);
    io.io(self.FuelsMenyNr);
    io.io(self.FuelNr);
    io.io(self.SortNr);
    io.io(self.sort);
    io.io(self.OptionsMenyNr);
    io.io(self.IStartOptions);
    io.io(self.IStopOptions);
    io.io(self.NrOfOptions);
    checkCount(io, self.NrOfOptions, 50, "NrOfOptions");
    for (int i = -3; i <= self.NrOfOptions; ++i)
        io.io(self.OptionData_[i]);
    io.io(self.OptionVALUE);
    io.io(self.COPMenyNr);
    io.io(self.IStartCOP);
    io.io(self.IStopCOP);
    io.io(self.NrOfCOP);
    checkCount(io, self.NrOfCOP, 50, "NrOfCOP");
    for (int i = -3; i <= self.NrOfCOP; ++i)
        io.io(self.COPData_[i]);
    io.io(self.COPVALUE);
    io.io(self.SysTempMenyNr);
    io.io(self.SysTempNr);
    io.io(self.IStartSysTemp);
    io.io(self.IStopSysTemp);
    io.io(self.NrOfSysTemp);
    checkCount(io, self.NrOfSysTemp, 50, "NrOfSysTemp");
    for (int i = -3; i <= self.NrOfSysTemp; ++i)
        io.io(self.SysTempData_[i]);
    io.io(self.SysTempVALUE);
    io.io(self.ShowAllSort);
    io.io(self.UseEnergy);
    io.io(self.Energy);
    io.io(self.Advance);
    io.io(self.Efficiency);
    io.io(self.AckTank);
    io.io(self.Limited);
    io.io(self.LimitedPower);
    io.io(self.LimitedPowerTemp);
    io.io(self.LimitedPowerType);
    io.io(self.LimitedPowerTypeData);
    io.io(self.CapitalCost);
    io.io(self.LifeTime);
    if constexpr (IO::reading)
        self.price_.FileIt(io.reader());
    else
        self.price_.FileIt(io.writer());
    io.io(self.Heater_Nr);
    io.io(self.Heater_FuelNr);
    io.io(self.Heater_TypeNr);
    io.io(self.TestFlag);
    for (auto *f : {&self.SolarEfficiencyDiffuse, &self.SolarEfficiencyDirect, &self.SolarMediaTemp,
                    &self.SolarUValue, &self.SolarMediaMass, &self.SolarOptimation, &self.SolarArea})
        io.io(*f);
    io.io(self.SolarDirection);
    io.io(self.SolarInClin);
    io.io(self.SolarVariation);
    io.io(self.SolarModes);
    io.io(self.SolarOutTempLowLimit);
    io.io(self.UseOwnHeater);
    io.io(self.UseOwnFuel);
    io.io(self.UseOwnSort);
    io.io(self.Use);
    io.io(self.UseDispName);
    io.io(self.DispName);
    io.io(self.Complexity);
    for (int j = 1; j <= 3; ++j)
        for (int p = 1; p <= 3; ++p)
            io.io(self.Prior_(p, j));
    io.io(self.PowerType);
    io.io(self.EffiType);
    io.io(self.MaxPowerCH);
    io.io(self.MaxPower);
    io.io(self.MaxXPower);
    io.io(self.MinPowerCH);
    io.io(self.MinPower);
    io.io(self.MaxPowerTempCH);
    io.io(self.MinPowerTempCH);
    io.io(self.MaxEffiCH);
    io.io(self.MaxEffi);
    io.io(self.MinEffiCH);
    io.io(self.MinEffi);
    io.io(self.MaxEffiTempCH);
    io.io(self.MinEffiTempCH);
    io.io(self.SPower);
    io.io(self.SEffi);

    io.io(self.NrOfSetPointP);
    checkCount(io, self.NrOfSetPointP, 255, "NrOfSetPointP");
    for (int i = 1; i <= self.NrOfSetPointP; ++i)
        io.io(self.TempP_[i]);
    for (int i = -5; i <= self.NrOfSetPointP + 5; ++i)
        io.io(self.TempPR_[i]);
    io.io(self.NrOfSetPointE);
    checkCount(io, self.NrOfSetPointE, 255, "NrOfSetPointE");
    for (int i = 1; i <= self.NrOfSetPointE; ++i)
        io.io(self.TempE_[i]);
    for (int i = -5; i <= self.NrOfSetPointE + 5; ++i)
        io.io(self.TempER_[i]);
    io.io(self.NrOfSetPointV);
    checkCount(io, self.NrOfSetPointV, 255, "NrOfSetPointV");
    for (int i = 1; i <= self.NrOfSetPointV; ++i)
        io.io(self.TempV_[i]);
    io.io(self.NrOfSetPointPW);
    checkCount(io, self.NrOfSetPointPW, 255, "NrOfSetPointPW");
    for (int i = 1; i <= self.NrOfSetPointPW; ++i)
        io.io(self.POwer_[i]);
    for (int i = -5; i <= self.NrOfSetPointPW + 5; ++i)
        io.io(self.POwerR_[i]);
    io.io(self.NrOfSetPointEf);
    checkCount(io, self.NrOfSetPointEf, 255, "NrOfSetPointEf");
    for (int i = 1; i <= self.NrOfSetPointEf; ++i)
        io.io(self.Effi_[i]);
    for (int i = -5; i <= self.NrOfSetPointEf + 5; ++i)
        io.io(self.Effir_[i]);

    for (auto *f : {&self.MaxTempP, &self.MaxTempE, &self.MinTempP, &self.MinTempE, &self.MaxTempPP,
                    &self.MaxTempEE, &self.MinTempPP, &self.MinTempEE})
        io.io(*f);
    for (auto *i : {&self.HighPointOfPowerCurve, &self.LowPointOfPowerCurve, &self.NrPointsOfPowerCurve,
                    &self.HighPointOfEffiCurve, &self.LowPointOfEffiCurve, &self.NrPointsOfEffiCurve})
        io.io(*i);
    for (auto *f :
         {&self.AcumulatedEnergyLimit, &self.AcumulatedEnergy, &self.InclinationPart2, &self.InclinationPart3,
          &self.InclinationFak5s, &self.InclinationWork, &self.DirectionWork})
        io.io(*f);
    io.io(self.ReadMax);
    checkCount(io, self.ReadMax, 800, "ReadMax");
    for (int i = 0; i <= self.ReadMax; ++i)
        io.io(self.ReadM_[i]);
    io.io(self.DispName);
    io.io(self.DPSt);
    io.io(self.NDPSt);
    io.io(self.PreTextNr);
    checkCount(io, self.PreTextNr, 255, "PreTextNr");
    for (int i = 0; i <= self.PreTextNr; ++i)
        io.io(self.ReadM_[i]);
    for (int i = 0; i <= self.PreTextNr; ++i)
        io.io(self.PreText_[i]);
    for (int i = 0; i <= self.PreTextNr; ++i)
        io.io(self.PreTextSort_[i]);
    for (int e = 0; e <= 3; ++e)
        for (int d = 0; d <= 2; ++d) {
            io.io(self.ExtraTabA_(d, e));
            io.io(self.ExtraTabB_(d, e));
            io.io(self.ExtraTabC_(d, e));
            io.io(self.ExtraRowA_[d]);
            io.io(self.ExtraRowB_[d]);
            io.io(self.ExtraRowC_[d]);
            io.io(self.PowerMax_(1, d, e));
            io.io(self.PowerMax_(2, d, e));
            io.io(self.PowerMax_(3, d, e));
        }
    if constexpr (!IO::reading) {
        if (variant)
            for (std::int16_t marker : {std::int16_t{1}, std::int16_t{2}, std::int16_t{3}})
                io.io(marker);
    }
    for (int k = 1; k <= 3; ++k)
        io.flag(self.ExtraFlags_[k]);
    io.io(self.UMinDt);
    io.io(self.NoLoEff);
    if constexpr (IO::reading)
        self.fuel_.FileIt(io.reader());
    else if (variant)
        self.fuel_.Save(io.writer());
    else
        self.fuel_.FileIt(io.writer());
    for (int i = -3; i <= 3; ++i)
        io.io(self.StorageTankVolume_[i]);
    for (int i = -2; i <= 3; ++i)
        io.io(self.DtSet_[i]);
    io.io(self.MaxTempHP);
    io.io(self.DeadTime);
    io.io(self.Connect);
    for (int k = 1; k <= 3; ++k)
        io.io(self.DayAcc_[k]);

    if constexpr (IO::reading) {
        if (FileVersion >= 200800)
            io.io(self.UseHorisont);
        else
            self.UseHorisont = 0;
        if (FileVersion >= 201201) {
            io.io(self.FuelCO2);
            io.io(self.Solarcell_1);
            io.io(self.Solarcell_2);
        } else {
            self.FuelNr = standardHeaterFuelsMenyNr(library);
            self.FuelCO2 = fuel2CO2(library);
            self.Solarcell_1 = 0;
            self.Solarcell_2 = 0;
        }
        if (FileVersion >= 201206) {
            io.io(self.LimetedSourcePower);
            io.io(self.LimetedSourcePowerValue_v);
            io.io(self.LimetedSourcePowerValue_s);
            io.io(self.EfficencyMode);
        } else {
            self.LimetedSourcePower = 0;
            self.FuelCO2 = fuel2CO2(library);
            self.LimetedSourcePowerValue_v = 0.0f;
            self.LimetedSourcePowerValue_s = 0.0f;
            self.EfficencyMode = 0;
        }
    } else if (variant) {
        io.io(self.UseHorisont);
        io.io(self.FuelCO2);
        io.io(self.LimetedSourcePower);
        io.io(self.LimetedSourcePowerValue_v);
        io.io(self.LimetedSourcePowerValue_s);
        io.io(self.EfficencyMode);
    } else {
        io.io(self.UseHorisont);
        if (FileVersion >= 201201) {
            io.io(self.FuelCO2);
            io.io(self.Solarcell_1);
            io.io(self.Solarcell_2);
        }
        if (FileversionAct >= 201206.0f) {
            io.io(self.LimetedSourcePower);
            io.io(self.LimetedSourcePowerValue_v);
            io.io(self.LimetedSourcePowerValue_s);
            io.io(self.EfficencyMode);
        }
    }
}

void PrimärEnergiUnits::FileIt(plat::BinaryReader &in, float FileversionAct, std::int32_t FileVersion,
                               const PrimEnergyData *library) {
    PrimärEnergiUnits read = *this;
    RecordReader io(in);
    transfer(io, read, FileversionAct, FileVersion, library, false);
    *this = std::move(read);
}

void PrimärEnergiUnits::FileIt(plat::BinaryWriter &out, float FileversionAct,
                               std::int32_t FileVersion) const {
    plat::BinaryWriter record;
    RecordWriter io(record);
    transfer(io, *this, FileversionAct, FileVersion, nullptr, false);
    out.writeBytes(record.bytes());
}

void PrimärEnergiUnits::Save(plat::BinaryWriter &out) const {
    plat::BinaryWriter record;
    RecordWriter io(record);
    transfer(io, *this, 201206.0f, 201206, nullptr, true);
    out.writeBytes(record.bytes());
}

// ---- Heat-plant text file ------------------------------------------------------------------------

bool PrimärEnergiUnits::SaveLong(const std::string &Filename) const {
    try {
        return static_cast<bool>(plat::writeTextFile(Filename, {"QEL HEATPLANT FILE"}));
    } catch (...) {
        return false;
    }
}

void PrimärEnergiUnits::readTextLines(const std::string &Filename) {
    std::vector<std::string> lines = plat::readTextFile(Filename);
    for (int i = 1; i <= 800; ++i)
        ReadM_[i].clear();
    // ReadM ends at 800 and ReadMax is the line count plus 1, so at most 799 lines are taken.
    const int n = static_cast<int>(std::min<size_t>(lines.size(), 799));
    for (int i = 0; i < n; ++i)
        ReadM_[i + 1] = lines[static_cast<size_t>(i)];
    ReadMax = static_cast<std::int16_t>(n + 1);
    DPSt = heatDecimalSign();
    NDPSt.assign(1, DPSt == "." ? ',' : '.');
}

void PrimärEnergiUnits::LoadLong(const std::string &Filename) {
    try {
        readTextLines(Filename);
        if (ReadM_[1] != "QEL HEATPLANT FILE")
            return;
        std::int16_t position = 1;
        double value = 0.0;
        ReadKeyValue(position, "Nr", value);
        ID = vb::CInt(value);
        ReadKeyValue(position, "SystemNr", value);
        ReadKeyValue(position, "InClin", value);
    } catch (...) {
        // A heat-plant file that cannot be read is passed over without a word.
    }
}

std::string PrimärEnergiUnits::LoadName(const std::string &Filename) {
    try {
        readTextLines(Filename);
        if (ReadM_[1] != "QEL HEATPLANT FILE")
            return {};
        std::int16_t position = 1;
        double id = 0.0;
        ReadKeyValue(position, "Id", id);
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
