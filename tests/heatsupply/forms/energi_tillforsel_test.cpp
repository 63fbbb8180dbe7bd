// The heat-supply window driven without a display: the list it shows, a unit added through the new-unit
// panel, the priority page following the work mode, and Cancel leaving the project's heat supply.
#include "heatsupply/forms/calculate_max_power_from_fluid.h"
#include "heatsupply/forms/energi_tillforsel.h"
#include "heatsupply/heat_supply_globals.h"
#include "project/project_model.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace qel;
using namespace qel::heat;

// The window's controls by their names.
struct Controls {
    QWidget &w;
    template <class T> T *get(const char *name) const {
        T *c = w.findChild<T *>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QListWidget *list() const { return get<QListWidget>("SelectSystem"); }
    QLineEdit *edit(const char *n) const { return get<QLineEdit>(n); }
    QPushButton *button(const char *n) const { return get<QPushButton>(n); }
    QCheckBox *box(const char *n) const { return get<QCheckBox>(n); }
    QRadioButton *option(const char *n) const { return get<QRadioButton>(n); }
};

void twoUnits() {
    Primärenergi &s = HeatSupply();
    for (int i = 1; i <= 2; ++i) {
        auto u = std::make_unique<PrimärEnergiUnits>();
        u->Name = "Unit " + std::to_string(i);
        s.Unit(i, std::move(u));
    }
    s.UnitNr = s.NrOfUnits = 2;
}

TEST(EnergiTillforselWindow, ShowsTheUnitsAndCancelLeavesTheProject) {
    ScopedProgramState scoped;
    twoUnits();
    const double stamp = project().Pv_ChangeTime;
    EnergiTillforsel w;
    const Controls ui{w};
    ASSERT_EQ(ui.list()->count(), 2);
    EXPECT_EQ(ui.list()->item(1)->text(), "Unit 2");
    EXPECT_EQ(ui.list()->currentRow(), 1);
    EXPECT_EQ(ui.edit("HeaterName")->text(), "Unit 2");
    EXPECT_EQ(ui.edit("NrOfUnits")->text(), "2");

    ui.button("AddUnit")->click();
    QGroupBox *panel = ui.get<QGroupBox>("SelectANewUnitPic");
    ASSERT_FALSE(panel->isHidden());
    ui.edit("SelectANewUnitText")->setText("New");
    ui.option("SelectANewUnitPrioritet0")->setChecked(true);
    ui.button("SelectANewUnitPicOk")->click();
    EXPECT_TRUE(panel->isHidden());
    ASSERT_EQ(ui.list()->count(), 3);
    EXPECT_EQ(ui.list()->item(0)->text(), "New");
    EXPECT_EQ(ui.edit("HeaterName")->text(), "New");

    ui.button("Cancel")->click();
    EXPECT_EQ(HeatSupply().UnitNr, 2);
    EXPECT_EQ(HeatSupply().Unit(1)->Name, "Unit 1");
    EXPECT_EQ(project().Pv_ChangeTime, stamp);
}

TEST(EnergiTillforselWindow, ThePriorityPageFollowsTheWorkMode) {
    ScopedProgramState scoped;
    twoUnits();
    EnergiTillforsel w;
    const Controls ui{w};
    ui.option("WorkMode3")->click();
    EXPECT_TRUE(ui.box("Prior1_1")->isChecked());
    EXPECT_TRUE(ui.box("Prior1_2")->isChecked());
    EXPECT_TRUE(ui.box("Prior1_3")->isChecked());
    EXPECT_TRUE(ui.get<QGroupBox>("PriorSimFrame0")->isHidden());
    EXPECT_TRUE(w.editor().UnitEdited());

    ui.option("WorkMode0")->click();
    EXPECT_FALSE(ui.box("Prior1_1")->isChecked());
    EXPECT_FALSE(ui.box("Prior1_3")->isChecked());
}
} // namespace

namespace {

TEST(FluidCalculatorWindow, TypedValuesGoToTheCalculatorAndOkHandsOverKilowatts) {
    using namespace qel;
    using namespace qel::heat;
    ScopedProgramState scoped;
    project().Qe_Totalyta = 1000.0f;
    oMaxPFF() = FluidPowerCalculation();
    std::string winter = "untouched", summer = "untouched";
    CalculateMaxPower_fromFluid w([&](const std::string &t) { winter = t; },
                                  [&](const std::string &t) { summer = t; });
    auto *result = w.findChild<QLabel *>("Result");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->text(), "15.99");
    // Defrosting the whole hour leaves nothing.
    w.findChild<QLineEdit *>("Defrosting")->setText("60");
    EXPECT_EQ(result->text(), "0.00");
    EXPECT_FLOAT_EQ(oMaxPFF().Defrosting, 60.0f);
    w.findChild<QLineEdit *>("Defrosting")->setText("3");
    // Shown per m², handed over in kW; only the ticked season gets it.
    w.findChild<QComboBox *>("ResultSort")->setCurrentIndex(1);
    w.findChild<QCheckBox *>("Winter_Check")->setChecked(true);
    w.ok_Click();
    EXPECT_EQ(winter, "15.99");
    EXPECT_EQ(summer, "untouched");
    EXPECT_EQ(oMaxPFF().ResultSort, 1);
    oMaxPFF() = FluidPowerCalculation();
}

} // namespace
