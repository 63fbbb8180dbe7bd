#pragma once
// What the power-curve and efficiency-curve page of the heat-production systems dialog offers a unit for
// the transfer of its settings: named text boxes, check boxes, two option arrays and the indexed point
// tables. The dialog implements it; the unit fills it (SetDataToForm) and reads it back (GetDataFromForm).
#include <cstdint>
#include <string>

namespace qel::heat {

class UnitDialogForm {
public:
    enum class Text {
        OptionText0, // element 0 of OptionText: the unit's name
        NrOfPointP,
        NrOfPointE,
        PPower,
        SEffi,
        MinPower,
        MaxPower,
        MinEffi,
        MaxEffi,
        MinPowerTemp,
        MinPowerTempP,
        MaxPowerTemp,
        MaxPowerTempP,
        MinEffiTemp,
        MinEffiTempE,
        MaxEffiTemp,
        MaxEffiTempE,
    };
    enum class Check {
        MinPowerCH,
        MaxPowerCH,
        MinPowerTempCH,
        MaxPowerTempCH,
        MinEffiCH,
        MaxEffiCH,
        MinEffiTempCH,
        MaxEffiTempCH,
    };
    enum class Options { PowerType, EffiType };      // option buttons 0..4
    enum class Points { TempP, POwer, TempE, Effi }; // indexed from 1

    virtual ~UnitDialogForm() = default;

    virtual std::string text(Text box) const = 0;
    virtual void setText(Text box, const std::string &value) = 0;
    virtual std::int16_t checkValue(Check box) const = 0;
    // Sets the value; the unit calls the box's click handler afterwards.
    virtual void setCheckValue(Check box, std::int16_t value) = 0;
    virtual void checkClicked(Check box) = 0;
    virtual bool optionValue(Options group, int index) const = 0;
    virtual void setOptionValue(Options group, int index, bool value) = 0;
    virtual void optionClicked(Options group, int index) = 0;
    virtual float point(Points table, int index) const = 0;
    virtual void setPoint(Points table, int index, float value) = 0;
    virtual void SetPrior() = 0;
    // The machine's decimal sign for the number texts.
    virtual std::string decimalSign() const { return "."; }
};

} // namespace qel::heat
