#pragma once
// The label grid of the monthly result table, shared by the window and its printable twin: column
// headings, one caption (and, in the window, a "?" button) and 13 value labels per row, in the row
// colours of their group. The grid shows a month table built by the table model.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/month_table_model.h"

#include <array>

namespace qel {

class MonthTableGrid {
public:
    // Made inside panel (the table's picture box); descWidth is the row captions' width in twips.
    MonthTableGrid(plat::Form &form, QWidget &panel, bool helpButtons, double descWidth);

    // Captions, visibility and the cells of every row, the column headings and the block heading.
    void show(const MonthTable &table, plat::Label &heading);
    // The value columns laid across the page width of the printout.
    void placeColumns(const PrintColumns &columns);

    plat::Label *MyLabel(int k) const { return myLabel_.at(static_cast<size_t>(k)); }
    plat::Label *Desc_E(int row) const { return desc_.at(static_cast<size_t>(row)); }
    plat::CommandButton *HelpE(int row) const { return help_.at(static_cast<size_t>(row)); }
    plat::Label *Res(int row, int k) const {
        return res_.at(static_cast<size_t>(row)).at(static_cast<size_t>(k));
    }

private:
    std::array<plat::Label *, kMonthTableColumns> myLabel_{};
    std::array<plat::Label *, kMonthTableRows> desc_{};
    std::array<plat::CommandButton *, kMonthTableRows> help_{};
    std::array<std::array<plat::Label *, kMonthTableColumns>, kMonthTableRows> res_{};
};

} // namespace qel
