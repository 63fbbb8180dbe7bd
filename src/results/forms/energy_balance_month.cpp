/*
 * Builds the monthly energy-balance window on top of BalanceWindowForm, which holds what the
 * balance windows share. The constructor makes the controls, gives the font-size box its range and
 * hands the base the controls, the buttons to the other windows, the label table and the caption.
 * The figures come from drawFigures, which has them drawn from the result store for one day type.
 * That day type, USERDAY_I of the context, picks both the caption and the figures, so the two
 * agree.
 */
#include "results/forms/energy_balance_month.h"

#include "common/forms/numeric_boxes.h"
#include "ui_energy_balance_month.h"

#include <utility>

namespace qel {

namespace {

// The table's label rows by label array, element 0 to the unit.
BalanceLabelRows labelRowsOf(const Ui::EnergyBalanceMonth &u) {
    // The label pointers are copied as they stand, so setupUi must have filled them before this is
    // called. The rows only refer to the labels; they do not own them.
    BalanceLabelRows rows;
    // This row has 13 labels, Rad0_0 to Rad0_12, while the rows below have 14, up to _13, so code
    // that walks the table cannot take one length for all of it.
    rows[0] = {u.Rad0_0, u.Rad0_1, u.Rad0_2, u.Rad0_3,  u.Rad0_4,  u.Rad0_5, u.Rad0_6,
               u.Rad0_7, u.Rad0_8, u.Rad0_9, u.Rad0_10, u.Rad0_11, u.Rad0_12};
    rows[1] = {u.Rad1_0, u.Rad1_1, u.Rad1_2, u.Rad1_3,  u.Rad1_4,  u.Rad1_5,  u.Rad1_6,
               u.Rad1_7, u.Rad1_8, u.Rad1_9, u.Rad1_10, u.Rad1_11, u.Rad1_12, u.Rad1_13};
    rows[2] = {u.Rad2_0, u.Rad2_1, u.Rad2_2, u.Rad2_3,  u.Rad2_4,  u.Rad2_5,  u.Rad2_6,
               u.Rad2_7, u.Rad2_8, u.Rad2_9, u.Rad2_10, u.Rad2_11, u.Rad2_12, u.Rad2_13};
    rows[3] = {u.Rad3_0, u.Rad3_1, u.Rad3_2, u.Rad3_3,  u.Rad3_4,  u.Rad3_5,  u.Rad3_6,
               u.Rad3_7, u.Rad3_8, u.Rad3_9, u.Rad3_10, u.Rad3_11, u.Rad3_12, u.Rad3_13};
    rows[4] = {u.Rad4_0, u.Rad4_1, u.Rad4_2, u.Rad4_3,  u.Rad4_4,  u.Rad4_5,  u.Rad4_6,
               u.Rad4_7, u.Rad4_8, u.Rad4_9, u.Rad4_10, u.Rad4_11, u.Rad4_12, u.Rad4_13};
    rows[5] = {u.Rad5_0, u.Rad5_1, u.Rad5_2, u.Rad5_3,  u.Rad5_4,  u.Rad5_5,  u.Rad5_6,
               u.Rad5_7, u.Rad5_8, u.Rad5_9, u.Rad5_10, u.Rad5_11, u.Rad5_12, u.Rad5_13};
    rows[6] = {u.Rad6_0, u.Rad6_1, u.Rad6_2, u.Rad6_3,  u.Rad6_4,  u.Rad6_5,  u.Rad6_6,
               u.Rad6_7, u.Rad6_8, u.Rad6_9, u.Rad6_10, u.Rad6_11, u.Rad6_12, u.Rad6_13};
    rows[7] = {u.Rad7_0, u.Rad7_1, u.Rad7_2, u.Rad7_3,  u.Rad7_4,  u.Rad7_5,  u.Rad7_6,
               u.Rad7_7, u.Rad7_8, u.Rad7_9, u.Rad7_10, u.Rad7_11, u.Rad7_12, u.Rad7_13};
    rows[8] = {u.Rad8_0, u.Rad8_1, u.Rad8_2, u.Rad8_3,  u.Rad8_4,  u.Rad8_5,  u.Rad8_6,
               u.Rad8_7, u.Rad8_8, u.Rad8_9, u.Rad8_10, u.Rad8_11, u.Rad8_12, u.Rad8_13};
    rows[9] = {u.Rad9_0, u.Rad9_1, u.Rad9_2, u.Rad9_3,  u.Rad9_4,  u.Rad9_5,  u.Rad9_6,
               u.Rad9_7, u.Rad9_8, u.Rad9_9, u.Rad9_10, u.Rad9_11, u.Rad9_12, u.Rad9_13};
    rows[10] = {u.Rad10_0, u.Rad10_1, u.Rad10_2, u.Rad10_3,  u.Rad10_4,  u.Rad10_5,  u.Rad10_6,
                u.Rad10_7, u.Rad10_8, u.Rad10_9, u.Rad10_10, u.Rad10_11, u.Rad10_12, u.Rad10_13};
    rows[11] = {u.Rad11_0, u.Rad11_1, u.Rad11_2, u.Rad11_3,  u.Rad11_4,  u.Rad11_5,  u.Rad11_6,
                u.Rad11_7, u.Rad11_8, u.Rad11_9, u.Rad11_10, u.Rad11_11, u.Rad11_12, u.Rad11_13};
    rows[12] = {u.Rad12_0, u.Rad12_1, u.Rad12_2, u.Rad12_3,  u.Rad12_4,  u.Rad12_5,  u.Rad12_6,
                u.Rad12_7, u.Rad12_8, u.Rad12_9, u.Rad12_10, u.Rad12_11, u.Rad12_12, u.Rad12_13};
    rows[13] = {u.Rad13_0, u.Rad13_1, u.Rad13_2, u.Rad13_3,  u.Rad13_4,  u.Rad13_5,  u.Rad13_6,
                u.Rad13_7, u.Rad13_8, u.Rad13_9, u.Rad13_10, u.Rad13_11, u.Rad13_12, u.Rad13_13};
    rows[14] = {u.Rad14_0, u.Rad14_1, u.Rad14_2, u.Rad14_3,  u.Rad14_4,  u.Rad14_5,  u.Rad14_6,
                u.Rad14_7, u.Rad14_8, u.Rad14_9, u.Rad14_10, u.Rad14_11, u.Rad14_12, u.Rad14_13};
    rows[15] = {u.Rad15_0, u.Rad15_1, u.Rad15_2, u.Rad15_3,  u.Rad15_4,  u.Rad15_5,  u.Rad15_6,
                u.Rad15_7, u.Rad15_8, u.Rad15_9, u.Rad15_10, u.Rad15_11, u.Rad15_12, u.Rad15_13};
    rows[16] = {u.Rad16_0, u.Rad16_1, u.Rad16_2, u.Rad16_3,  u.Rad16_4,  u.Rad16_5,  u.Rad16_6,
                u.Rad16_7, u.Rad16_8, u.Rad16_9, u.Rad16_10, u.Rad16_11, u.Rad16_12, u.Rad16_13};
    rows[17] = {u.Rad17_0, u.Rad17_1, u.Rad17_2, u.Rad17_3,  u.Rad17_4,  u.Rad17_5,  u.Rad17_6,
                u.Rad17_7, u.Rad17_8, u.Rad17_9, u.Rad17_10, u.Rad17_11, u.Rad17_12, u.Rad17_13};
    rows[18] = {u.Rad18_0, u.Rad18_1, u.Rad18_2, u.Rad18_3,  u.Rad18_4,  u.Rad18_5,  u.Rad18_6,
                u.Rad18_7, u.Rad18_8, u.Rad18_9, u.Rad18_10, u.Rad18_11, u.Rad18_12, u.Rad18_13};
    rows[19] = {u.Rad19_0, u.Rad19_1, u.Rad19_2, u.Rad19_3,  u.Rad19_4,  u.Rad19_5,  u.Rad19_6,
                u.Rad19_7, u.Rad19_8, u.Rad19_9, u.Rad19_10, u.Rad19_11, u.Rad19_12, u.Rad19_13};
    // The index follows the number in the control names, and 19 is followed by 21: entry 20 stays
    // as BalanceLabelRows made it. Closing the gap would shift the last row away from its label
    // array.
    rows[21] = {u.Rad21_0, u.Rad21_1, u.Rad21_2, u.Rad21_3,  u.Rad21_4,  u.Rad21_5,  u.Rad21_6,
                u.Rad21_7, u.Rad21_8, u.Rad21_9, u.Rad21_10, u.Rad21_11, u.Rad21_12, u.Rad21_13};
    return rows;
}

} // namespace

// Only 2 gives "Helg"; 0, 1 and 3 all give "Vardag". The text is Swedish whatever the program's
// language is.
QString EnergyBalanceMonthCaption(int dayType) {
    // One day type is shown as the run wrote it; the caption says which.
    return QString::fromUtf8(dayType == 2 ? "Energibalans månadsvis - Helg"
                                          : "Energibalans månadsvis - Vardag");
}

// ctx is moved into the base here, so the body has to read context() and not the emptied
// parameter. The State parameter has no name because nothing is read from it.
EnergyBalanceMonthForm::EnergyBalanceMonthForm(State &, BalanceWindowContext ctx, QWidget *parent)
    : BalanceWindowForm(QStringLiteral("EnergyBalanceMonth"), BalanceWindow::Month, 12, std::move(ctx),
                        parent),
      ui_(std::make_unique<Ui::EnergyBalanceMonth>()) {
    // The control pointers in *ui_ are filled by this call; the box range, the button list and
    // labelRowsOf below all depend on it.
    ui_->setupUi(this);
    Ui::EnergyBalanceMonth &u = *ui_;
    // The chart's font size in points; a text that is no such size draws at 10.
    numericBoxes(*this, context().services)
        .number(u.FontSizes, boxRange("FontSizes", 1, 200, "pt"), u.Label1);
    // The buttons and their BalanceButton kinds are listed in the same order, Year, Temp, Day; a
    // new button needs its kind at the same place. The call stands in this body because a virtual
    // call to drawFigures reaches this class's override only once the base constructor has
    // finished.
    setUpBalanceWindow(balanceControlsOf(u, {u.Year, u.Temp, u.Day},
                                         {BalanceButton::Year, BalanceButton::Temp, BalanceButton::Day},
                                         labelRowsOf(u)),
                       EnergyBalanceMonthCaption(context().USERDAY_I));
}

// Defined here and not in the header, where Ui::EnergyBalanceMonth is only declared: the
// unique_ptr needs the complete type to delete it.
EnergyBalanceMonthForm::~EnergyBalanceMonthForm() = default;

// Reads the day type and the format from the context at the time of the call, and keeps nothing in
// the form.
BalanceFigures EnergyBalanceMonthForm::drawFigures(ResultStore &store) const {
    return DrawEnergyBalanceM(store, context().USERDAY_I, context().format);
}

void showEnergyBalanceMonth(plat::FormSlot<EnergyBalanceMonthForm> &slot, BalanceWindowContext context,
                            bool modal) {
    showBalanceWindow(slot, std::move(context), modal);
}

} // namespace qel
