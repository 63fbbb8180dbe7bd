#pragma once
// What the day and the temperature balance windows share: their table of three day parts by 22 rows,
// and the other balance window a switch button asks for, opened once the window has closed.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "results/balance_charts.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace qel {

// Where a switch button sends the user once the window has closed.
using BalanceSwitchRequest = std::shared_ptr<std::optional<BalanceSwitch>>;

// The table's labels by day part (0 the whole day, 1 the day, 2 the night), row 0 to 21.
using BalanceTableLabels = std::array<std::array<plat::Label *, 22>, 3>;

// The background of a table row: the series' fill colour lightened, so the figures stay legible.
QString balanceRowStyle(BalanceWindow w, int item);

// The designed table labels DataT_, DataT1_, DataT2_ of a balance table.
template <class U> BalanceTableLabels balanceTableCells(U &u) {
    BalanceTableLabels columns{};
    columns[0] = {u.DataT_0,  u.DataT_1,  u.DataT_2,  u.DataT_3,  u.DataT_4,  u.DataT_5,
                  u.DataT_6,  u.DataT_7,  u.DataT_8,  u.DataT_9,  u.DataT_10, u.DataT_11,
                  u.DataT_12, u.DataT_13, u.DataT_14, u.DataT_15, u.DataT_16, u.DataT_17,
                  u.DataT_18, u.DataT_19, u.DataT_20, u.DataT_21};
    columns[1] = {u.DataT1_0,  u.DataT1_1,  u.DataT1_2,  u.DataT1_3,  u.DataT1_4,  u.DataT1_5,
                  u.DataT1_6,  u.DataT1_7,  u.DataT1_8,  u.DataT1_9,  u.DataT1_10, u.DataT1_11,
                  u.DataT1_12, u.DataT1_13, u.DataT1_14, u.DataT1_15, u.DataT1_16, u.DataT1_17,
                  u.DataT1_18, u.DataT1_19, u.DataT1_20, u.DataT1_21};
    columns[2] = {u.DataT2_0,  u.DataT2_1,  u.DataT2_2,  u.DataT2_3,  u.DataT2_4,  u.DataT2_5,
                  u.DataT2_6,  u.DataT2_7,  u.DataT2_8,  u.DataT2_9,  u.DataT2_10, u.DataT2_11,
                  u.DataT2_12, u.DataT2_13, u.DataT2_14, u.DataT2_15, u.DataT2_16, u.DataT2_17,
                  u.DataT2_18, u.DataT2_19, u.DataT2_20, u.DataT2_21};
    return columns;
}

// The table labels with the series rows tinted as their bars.
template <class U> BalanceTableLabels balanceTableLabels(U &u, BalanceWindow w) {
    BalanceTableLabels columns = balanceTableCells(u);
    for (int i = 1; i <= 19; ++i)
        for (auto &column : columns)
            column[static_cast<std::size_t>(i)]->setStyleSheet(balanceRowStyle(w, i));
    return columns;
}

// The table's texts into its labels.
inline void showBalanceCells(const BalanceTableLabels &labels,
                             const std::array<std::array<std::string, 22>, 3> &cells) {
    for (std::size_t d = 0; d < labels.size(); ++d)
        for (std::size_t r = 0; r < labels[d].size(); ++r)
            labels[d][r]->setCaption(plat::toQString(cells[d][r]));
}

// A switch button: the window it asks for is noted, then the window closes.
inline void requestBalanceSwitch(plat::Form &form, const BalanceSwitchRequest &request, BalanceWindow from,
                                 BalanceButton button) {
    if (const std::optional<BalanceSwitch> s = BalanceSwitchOf(from, button))
        *request = *s;
    form.Unload();
}

// The switch a closed window asked for, through the context.
inline void followBalanceSwitch(const BalanceViewContext &context, const BalanceSwitchRequest &request) {
    if (*request)
        context.switchTo((*request)->target, (*request)->modal);
}

// Shows window W until it closes, then opens what its switch button asked for.
template <class W> void showBalanceViewModal(const BalanceViewContext &context) {
    auto request = std::make_shared<std::optional<BalanceSwitch>>();
    plat::showModal(new W(context, request));
    followBalanceSwitch(context, request);
}

} // namespace qel
