/*
 * Sets up the energy balance window for the year on top of a shared balance window form. The
 * constructor gathers this window's own widgets, its label table and its switch buttons, and hands
 * them to the base in one call. After that the form's own part is to supply the figures, which
 * come from the result store in the format of the context.
 */
#include "results/forms/energy_balance.h"

#include "climate/climate_class.h"
#include "common/forms/numeric_boxes.h"
#include "common/number_locale.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "ui_energy_balance.h"

#include <utility>

namespace qel {

namespace {

// The table's label rows by label array, element 0 to the unit.
BalanceLabelRows labelRowsOf(const Ui::EnergyBalance &u) {
    BalanceLabelRows rows;
    // The index equals the number in the label names, and the position within a row their second
    // number. Row 0 has four labels where the others have five.
    rows[0] = {u.Rad0_0, u.Rad0_1, u.Rad0_2, u.Rad0_3};
    rows[1] = {u.Rad1_0, u.Rad1_1, u.Rad1_2, u.Rad1_3, u.Rad1_4};
    rows[2] = {u.Rad2_0, u.Rad2_1, u.Rad2_2, u.Rad2_3, u.Rad2_4};
    rows[3] = {u.Rad3_0, u.Rad3_1, u.Rad3_2, u.Rad3_3, u.Rad3_4};
    rows[4] = {u.Rad4_0, u.Rad4_1, u.Rad4_2, u.Rad4_3, u.Rad4_4};
    rows[5] = {u.Rad5_0, u.Rad5_1, u.Rad5_2, u.Rad5_3, u.Rad5_4};
    rows[6] = {u.Rad6_0, u.Rad6_1, u.Rad6_2, u.Rad6_3, u.Rad6_4};
    rows[7] = {u.Rad7_0, u.Rad7_1, u.Rad7_2, u.Rad7_3, u.Rad7_4};
    rows[8] = {u.Rad8_0, u.Rad8_1, u.Rad8_2, u.Rad8_3, u.Rad8_4};
    rows[9] = {u.Rad9_0, u.Rad9_1, u.Rad9_2, u.Rad9_3, u.Rad9_4};
    rows[10] = {u.Rad10_0, u.Rad10_1, u.Rad10_2, u.Rad10_3, u.Rad10_4};
    rows[11] = {u.Rad11_0, u.Rad11_1, u.Rad11_2, u.Rad11_3, u.Rad11_4};
    rows[12] = {u.Rad12_0, u.Rad12_1, u.Rad12_2, u.Rad12_3, u.Rad12_4};
    rows[13] = {u.Rad13_0, u.Rad13_1, u.Rad13_2, u.Rad13_3, u.Rad13_4};
    rows[14] = {u.Rad14_0, u.Rad14_1, u.Rad14_2, u.Rad14_3, u.Rad14_4};
    rows[15] = {u.Rad15_0, u.Rad15_1, u.Rad15_2, u.Rad15_3, u.Rad15_4};
    rows[16] = {u.Rad16_0, u.Rad16_1, u.Rad16_2, u.Rad16_3, u.Rad16_4};
    rows[17] = {u.Rad17_0, u.Rad17_1, u.Rad17_2, u.Rad17_3, u.Rad17_4};
    rows[18] = {u.Rad18_0, u.Rad18_1, u.Rad18_2, u.Rad18_3, u.Rad18_4};
    rows[19] = {u.Rad19_0, u.Rad19_1, u.Rad19_2, u.Rad19_3, u.Rad19_4};
    // Index 20 is not assigned above, so code that walks the rows has to cope with an entry that
    // has no labels from here.
    rows[21] = {u.Rad21_0, u.Rad21_1, u.Rad21_2, u.Rad21_3, u.Rad21_4};
    return rows;
}

} // namespace

// The context is moved into the base class, so the body reads it through context() and must not
// touch ctx.
EnergyBalanceForm::EnergyBalanceForm(State &, BalanceWindowContext ctx, QWidget *parent)
    : BalanceWindowForm(QStringLiteral("EnergyBalance"), BalanceWindow::Year, 3, std::move(ctx), parent),
      ui_(std::make_unique<Ui::EnergyBalance>()) {
    // This creates the widgets; the pointers in the Ui object can't be used before it has run.
    ui_->setupUi(this);
    Ui::EnergyBalance &u = *ui_;
    // The chart's font size in points; a text that is no such size draws at 10.
    numericBoxes(*this, context().services)
        .number(u.FontSizes, boxRange("FontSizes", 1, 200, "pt"), u.Label1);
    // The two lists are matched by position: each button widget needs its BalanceButton value at
    // the same place, so a change of order has to be made in both.
    setUpBalanceWindow(balanceControlsOf(u, {u.Month, u.Temp, u.Day},
                                         {BalanceButton::Month, BalanceButton::Temp, BalanceButton::Day},
                                         labelRowsOf(u)));
}

// Defined here, where the included ui header makes Ui::EnergyBalance a complete type, as deleting
// it requires.
EnergyBalanceForm::~EnergyBalanceForm() = default;

BalanceFigures EnergyBalanceForm::drawFigures(ResultStore &store) const {
    return DrawEnergyBalance(store, context().format);
}

void showEnergyBalance(plat::FormSlot<EnergyBalanceForm> &slot, BalanceWindowContext context, bool modal) {
    showBalanceWindow(slot, std::move(context), modal);
}

} // namespace qel
