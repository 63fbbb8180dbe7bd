// The transfer of a unit's power and efficiency curves to and from the heat-production systems dialog.
// MaxXPower stays out of it: the dialog has no box for it.
#include "heatsupply/unit_dialog.h"

#include "common/services.h"
#include "heatsupply/heat_services.h"
#include "heatsupply/primar_energi_units.h"

namespace qel::heat {

using Form = UnitDialogForm;

namespace {

// The first option of the group that is set, 0 when none is.
std::int16_t firstSelected(const Form &form, Form::Options group) {
    // The index in the group is the stored value itself, the same number that FindTempP tests in
    // PowerType. A result of 0 can mean either the first option or none.
    for (int i = 0; i <= 4; ++i)
        if (form.optionValue(group, i))
            return static_cast<std::int16_t>(i);
    return 0;
}

} // namespace

// Fills the dialog from the unit, the power half first and then the efficiency half.
// GetDataFromForm reads the same boxes back, so a field added to one must be added to the other.
// Some boxes and fields differ in name: PPower holds SPower, MinPowerTemp holds MinTempP and
// MinEffiTemp holds MinTempE.
void PrimärEnergiUnits::SetDataToForm(UnitDialogForm &form) const {
    const std::string sign = form.decimalSign();
    // Numbers become text with the form's own decimal sign; the set points are handed over without
    // this step.
    auto number = [&](float v) { return vb::CStr(v, sign); };
    // Setting the value is followed by an explicit click call, so the form reacts as it does to a
    // click by the user.
    auto check = [&](Form::Check box, std::int16_t v) {
        form.setCheckValue(box, v);
        form.checkClicked(box);
    };
    form.setText(Form::Text::OptionText0, Name);
    form.SetPrior();
    form.setText(Form::Text::NrOfPointP, std::to_string(NrOfSetPointP));
    for (int i = 1; i <= NrOfSetPointP; ++i) {
        form.setPoint(Form::Points::TempP, i, TempP(i));
        form.setPoint(Form::Points::POwer, i, POwer(i));
    }
    form.setOptionValue(Form::Options::PowerType, PowerType, true);
    form.optionClicked(Form::Options::PowerType, PowerType);
    form.setText(Form::Text::PPower, number(SPower));
    check(Form::Check::MinPowerCH, MinPowerCH);
    // Each number is written after the click on its check box, so the unit's value stands even if
    // the click changes the text.
    form.setText(Form::Text::MinPower, number(MinPower));
    check(Form::Check::MaxPowerCH, MaxPowerCH);
    form.setText(Form::Text::MaxPower, number(MaxPower));
    check(Form::Check::MinPowerTempCH, MinPowerTempCH);
    form.setText(Form::Text::MinPowerTemp, number(MinTempP));
    form.setText(Form::Text::MinPowerTempP, number(MinTempPP));
    check(Form::Check::MaxPowerTempCH, MaxPowerTempCH);
    form.setText(Form::Text::MaxPowerTemp, number(MaxTempP));
    form.setText(Form::Text::MaxPowerTempP, number(MaxTempPP));
    form.setText(Form::Text::NrOfPointE, std::to_string(NrOfSetPointE));
    for (int i = 1; i <= NrOfSetPointE; ++i) {
        form.setPoint(Form::Points::TempE, i, TempE(i));
        form.setPoint(Form::Points::Effi, i, Effi(i));
    }
    form.setOptionValue(Form::Options::EffiType, EffiType, true);
    form.optionClicked(Form::Options::EffiType, EffiType);
    // Written after the option's click for the same reason as the numbers beside the check boxes.
    form.setText(Form::Text::SEffi, number(SEffi));
    check(Form::Check::MinEffiCH, MinEffiCH);
    form.setText(Form::Text::MinEffi, number(MinEffi));
    check(Form::Check::MaxEffiCH, MaxEffiCH);
    form.setText(Form::Text::MaxEffi, number(MaxEffi));
    check(Form::Check::MinEffiTempCH, MinEffiTempCH);
    // The limits go out as they are, -999 included, because FindTemp knows an unset limit by that
    // value and does not look at the check boxes.
    form.setText(Form::Text::MinEffiTemp, number(MinTempE));
    form.setText(Form::Text::MinEffiTempE, number(MinTempEE));
    check(Form::Check::MaxEffiTempCH, MaxEffiTempCH);
    form.setText(Form::Text::MaxEffiTemp, number(MaxTempE));
    form.setText(Form::Text::MaxEffiTempE, number(MaxTempEE));
}

// Writes straight into the unit, field by field, so a conversion that throws leaves the fields
// before it already changed.
void PrimärEnergiUnits::GetDataFromForm(const UnitDialogForm &form, const Services &services) {
    auto single = [&](Form::Text box) { return vb::toSingle(NumValue(form.text(box), services)); };
    Name = form.text(Form::Text::OptionText0);
    // The count must be read before the points, since it bounds the loop. Lowering it from 5 to 3
    // reads points 1 to 3 and does not touch 4 and 5 here.
    NrOfSetPointP = vb::CInt(NumValue(form.text(Form::Text::NrOfPointP), services));
    for (int i = 1; i <= NrOfSetPointP; ++i) {
        TempP(i, form.point(Form::Points::TempP, i));
        POwer(i, form.point(Form::Points::POwer, i));
    }
    PowerType = firstSelected(form, Form::Options::PowerType);
    SPower = single(Form::Text::PPower);
    MinPowerCH = form.checkValue(Form::Check::MinPowerCH);
    MinPower = single(Form::Text::MinPower);
    MaxPowerCH = form.checkValue(Form::Check::MaxPowerCH);
    MaxPower = single(Form::Text::MaxPower);
    MinPowerTempCH = form.checkValue(Form::Check::MinPowerTempCH);
    MinTempP = single(Form::Text::MinPowerTemp);
    MinTempPP = single(Form::Text::MinPowerTempP);
    MaxPowerTempCH = form.checkValue(Form::Check::MaxPowerTempCH);
    MaxTempP = single(Form::Text::MaxPowerTemp);
    MaxTempPP = single(Form::Text::MaxPowerTempP);
    // FindTemp uses this count to choose between set points and the plain limits: at 0 only the
    // limits decide, and above 255 it throws.
    NrOfSetPointE = vb::CInt(NumValue(form.text(Form::Text::NrOfPointE), services));
    for (int i = 1; i <= NrOfSetPointE; ++i) {
        TempE(i, form.point(Form::Points::TempE, i));
        Effi(i, form.point(Form::Points::Effi, i));
    }
    EffiType = firstSelected(form, Form::Options::EffiType);
    SEffi = single(Form::Text::SEffi);
    MinEffiCH = form.checkValue(Form::Check::MinEffiCH);
    MinEffi = single(Form::Text::MinEffi);
    MaxEffiCH = form.checkValue(Form::Check::MaxEffiCH);
    MaxEffi = single(Form::Text::MaxEffi);
    MinEffiTempCH = form.checkValue(Form::Check::MinEffiTempCH);
    // These two temperatures and MaxTempE below are what later lookups see; of them, FindTemp
    // reads MinTempE and MaxTempE, and a text of -999 switches that limit off.
    MinTempE = single(Form::Text::MinEffiTemp);
    MinTempEE = single(Form::Text::MinEffiTempE);
    MaxEffiTempCH = form.checkValue(Form::Check::MaxEffiTempCH);
    MaxTempE = single(Form::Text::MaxEffiTemp);
    MaxTempEE = single(Form::Text::MaxEffiTempE);
}

} // namespace qel::heat
