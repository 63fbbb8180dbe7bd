// Moving a unit's power and efficiency curves to the heat-production systems dialog and back.
#include "common/services.h"
#include "heatsupply/primar_energi_units.h"
#include "heatsupply/unit_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace qel::heat;
using Form = UnitDialogForm;

namespace {

// Holds the dialog's boxes in maps, so that a unit's transfer to the form and back can be checked
// without a window. SetDataToForm fills the maps through the setters and GetDataFromForm reads
// them through the getters, so one FakeDialog can carry the values from one unit to another.
// Handler calls and check box writes also go into one shared list, which lets a test check their
// order. A box that was never written reads as empty text, 0 or false.
class FakeDialog : public UnitDialogForm {
public:
    std::map<Text, std::string> texts;
    std::map<Check, std::int16_t> checks;
    std::map<std::pair<Options, int>, bool> options;
    std::map<std::pair<Points, int>, float> points;
    std::vector<std::string> calls;
    std::string sign = ",";

    // The lookup must not insert: operator[] would add an entry and does not compile in a const
    // method.
    std::string text(Text box) const override { return texts.count(box) ? texts.at(box) : std::string(); }
    void setText(Text box, const std::string &value) override { texts[box] = value; }
    std::int16_t checkValue(Check box) const override { return checks.count(box) ? checks.at(box) : 0; }
    void setCheckValue(Check box, std::int16_t value) override {
        // The write is logged in the same list as the clicks, since the map alone could not show
        // which came first. Texts, options and points are stored without a log entry.
        checks[box] = value;
        calls.push_back("check " + std::to_string(static_cast<int>(box)));
    }
    void checkClicked(Check box) override {
        calls.push_back("click " + std::to_string(static_cast<int>(box)));
    }
    bool optionValue(Options group, int index) const override {
        auto it = options.find({group, index});
        return it != options.end() && it->second;
    }
    void setOptionValue(Options group, int index, bool value) override { options[{group, index}] = value; }
    void optionClicked(Options group, int index) override {
        calls.push_back("option " + std::to_string(static_cast<int>(group)) + " " + std::to_string(index));
    }
    float point(Points table, int index) const override {
        auto it = points.find({table, index});
        return it == points.end() ? 0.0f : it->second;
    }
    void setPoint(Points table, int index, float value) override { points[{table, index}] = value; }
    void SetPrior() override { calls.push_back("SetPrior"); }
    std::string decimalSign() const override { return sign; }
};

} // namespace

TEST(UnitDialog, ToTheDialogAndBack) {
    qel::UnattendedServices none;
    PrimärEnergiUnits u;
    u.Name = "Panna";
    u.PowerType = 2;
    u.SPower = 12.5f;
    // A box never written reads as 0, so only a nonzero value proves that the check box made the
    // trip.
    u.MaxPowerCH = 1;
    u.NrOfSetPointP = 2;
    u.TempP(1, -10.0f);
    u.POwer(1, 8.0f);
    u.TempP(2, 5.0f);
    u.POwer(2, 4.0f);
    u.MinTempE = -999.0f;
    FakeDialog dialog;
    u.SetDataToForm(dialog);
    EXPECT_EQ(dialog.text(Form::Text::OptionText0), "Panna");
    EXPECT_EQ(dialog.text(Form::Text::PPower), "12,5");
    EXPECT_EQ(dialog.text(Form::Text::NrOfPointP), "2");
    EXPECT_TRUE(dialog.optionValue(Form::Options::PowerType, 2));
    EXPECT_EQ(dialog.calls[0], "SetPrior");
    // The entry is the group's enum number followed by the chosen index, here PowerType 2.
    EXPECT_EQ(dialog.calls[1], "option 0 2");
    // Every check box gets its value before its handler runs.
    EXPECT_EQ(dialog.calls[2], "check 0");
    EXPECT_EQ(dialog.calls[3], "click 0");

    PrimärEnergiUnits back;
    back.MaxXPower = 5.0f; // not part of the transfer
    back.GetDataFromForm(dialog, none.services);
    EXPECT_EQ(back.Name, "Panna");
    EXPECT_EQ(back.PowerType, 2);
    EXPECT_FLOAT_EQ(back.SPower, 12.5f);
    EXPECT_EQ(back.MaxPowerCH, 1);
    EXPECT_EQ(back.NrOfSetPointP, 2);
    EXPECT_EQ(back.POwer(2), 4.0f);
    EXPECT_EQ(back.MinTempE, -999.0f);
    EXPECT_EQ(back.MaxXPower, 5.0f);
}

TEST(UnitDialog, ReadingBack) {
    qel::UnattendedServices none;
    FakeDialog dialog;
    // The point is deliberate: the dialog's decimal sign is still the comma, and the text must
    // read as 12.5 all the same.
    dialog.texts[Form::Text::PPower] = "12.5";
    dialog.texts[Form::Text::NrOfPointP] = "0";
    PrimärEnergiUnits u;
    u.TempP(1, 3.0f);
    // Starts at a nonzero value, so that the 0 expected below must come from the reading and not
    // from what the unit held before.
    u.PowerType = 3;
    u.GetDataFromForm(dialog, none.services);
    EXPECT_FLOAT_EQ(u.SPower, 12.5f);
    EXPECT_EQ(u.NrOfSetPointP, 0);
    EXPECT_EQ(u.TempP(1), 3.0f); // the old points stay
    EXPECT_EQ(u.PowerType, 0);   // no option set

    // A point count of 256 must end in the subscript exception, whereas the count of 0 above is
    // accepted and reads no points.
    dialog.texts[Form::Text::NrOfPointP] = "256";
    EXPECT_THROW(u.GetDataFromForm(dialog, none.services), vb::SubscriptOutOfRange);
}
