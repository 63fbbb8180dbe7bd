#include "heatsupply/prim_energy_records.h"

#include "common/services.h"
#include "heatsupply/heat_services.h"
#include "heatsupply/primar_energi_units.h"

namespace qel::heat {

namespace {

// Field n of a split line, empty past its end.
std::string field(const std::vector<std::string> &fields, size_t n) {
    return n < fields.size() ? fields[n] : std::string();
}

// The number at the start of a field, "." as decimal point, rounded half to even.
std::int16_t leadingInt(const std::vector<std::string> &fields, size_t n) {
    return vb::CInt(vb::Val(field(fields, n)));
}

} // namespace

template <class IO, class Self> void PrimEnergyDataFuel::transfer(IO &io, Self &self, bool withTail) {
    io.io(self.nr, "nr");
    io.io(self.Name, "Name");
    io.io(self.NameShort, "NameShort");
    io.io(self.MenyNr, "MenyNr");
    io.io(self.SortNr, "SortNr");
    io.io(self.UseEnergy, "UseEnergy");
    io.io(self.Energi, "Energi");
    io.io(self.TypeName, "TypeName");
    if (withTail) {
        io.io(self.Co2, "Co2");
        io.io(self.CO2index, "CO2index");
        io.io(self.CO2name, "CO2name");
    }
}

void PrimEnergyDataFuel::FileIt(plat::BinaryReader &in, RejectedValues *rejected, const std::string &owner) {
    PrimEnergyDataFuel read = *this;
    RecordReader io(in, rejected, owner);
    transfer(io, read, true);
    read.priceA_.FileIt(in, rejected, owner);
    *this = std::move(read);
}

void PrimEnergyDataFuel::FileIt(plat::BinaryWriter &out) const {
    RecordWriter io(out);
    transfer(io, *this, true);
    priceA_.FileIt(out);
}

void PrimEnergyDataFuel::load(plat::BinaryReader &in) {
    PrimEnergyDataFuel read = *this;
    RecordReader io(in);
    transfer(io, read, false);
    read.priceA_.load(in);
    *this = std::move(read);
}

void PrimEnergyDataFuel::Save(plat::BinaryWriter &out) const {
    RecordWriter io(out);
    transfer(io, *this, false);
    priceA_.Save(out);
}

void PrimEnergyDataFuel::CopyOf(const PrimEnergyDataFuel &Source) {
    nr = Source.nr;
    Name = Source.Name;
    NameShort = Source.NameShort;
    MenyNr = Source.MenyNr;
    SortNr = Source.SortNr;
    UseEnergy = Source.UseEnergy;
    Energi = Source.Energi;
    TypeName = Source.TypeName;
    priceA_.CopyOf(Source.priceA_);
    Co2 = Source.Co2;
    CO2index = Source.CO2index;
    CO2name = Source.CO2name;
}

void PrimEnergyDataFuel::SetAllData(std::int16_t NrIn, const std::string &NamnIn,
                                    const std::string &NamnShortIn, std::int16_t MenyNrIn,
                                    std::int16_t SortNrIn, std::int16_t UseEnergyIn, float EnergiIn,
                                    const PriceAdvanced &PriceIn, float) {
    nr = NrIn;
    Name = NamnIn;
    NameShort = NamnShortIn;
    MenyNr = MenyNrIn;
    SortNr = SortNrIn;
    UseEnergy = UseEnergyIn;
    Energi = EnergiIn;
    priceA_.CopyOf(PriceIn);
}

void PrimEnergyDataFuel::SetAllDataM(std::int16_t NrIn, const std::vector<std::string> &fields) {
    // The line's index k is field k + 2.
    nr = NrIn;
    Name = field(fields, 3);
    NameShort = field(fields, 4);
    MenyNr = leadingInt(fields, 5);
    SortNr = leadingInt(fields, 6);
    UseEnergy = leadingInt(fields, 7);
    Energi = vb::toSingle(vb::Val(field(fields, 8)));
    TypeName = vb::toSingle(vb::Val(field(fields, 2)));
    priceA_.Value(0, vb::toSingle(vb::Val(field(fields, 9))));
    Co2 = vb::toSingle(vb::Val(field(fields, 15)));
}

void PrimEnergyDataHeater::SetNew() {
    *this = PrimEnergyDataHeater();
    Name = "-PrimEnergyDataHeater-name-";
}

void PrimEnergyDataHeater::SetAllData(const std::string &, std::int16_t FuelNrIn, std::int16_t, std::int16_t,
                                      float EfficiencyIn) {
    FuelNr = FuelNrIn;
    Efficiency = EfficiencyIn;
    Limited = 0;
    LimitedPower = 1e20f;
}

void PrimEnergyDataHeater::SendValueTo(PrimärEnergiUnits &unit) const {
    unit.Heater_TypeNr = TypeNr;
    unit.Heater_Nr = ID;
    unit.Name = Name;
    unit.Heater_FuelNr = FuelNr;
    unit.COPMenyNr = COP;
    unit.SysTempNr = SysTemp;
    unit.Efficiency = Efficiency;
    unit.Limited = Limited;
    unit.LimitedPower = LimitedPower;
    unit.DoRad = DoRad;
    unit.DoVent = DoVent;
    unit.DoWater = DoWater;
    unit.DoEl = DoEl;
}

void PrimEnergyDataHeater::ReadData(const std::vector<std::string> &fields, const Services &services) {
    auto intOf = [&](size_t n) { return vb::CInt(NumValue(field(fields, n), services)); };
    auto floatOf = [&](size_t n) { return vb::toSingle(NumValue(field(fields, n), services)); };
    ID = intOf(2);
    Name = field(fields, 3);
    FuelNr = intOf(4);
    HeaterChoise = leadingInt(fields, 5);
    COP = intOf(6);
    SysTemp = intOf(7);
    // The efficiency is read from the same field as the system temperature, as the layout has it.
    Efficiency = floatOf(7);
    Limited = intOf(8);
    LimitedPower = floatOf(9);
    DoRad = intOf(10);
    DoVent = intOf(11);
    DoWater = intOf(12);
    DoEl = intOf(13);
}

} // namespace qel::heat
