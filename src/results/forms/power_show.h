#pragma once
// "Efferkter i värmare": per heat production unit and use the largest input the last run computed over
// all outdoor-temperature classes, for the day part, the night part and the whole day, of both day types
// and, when the project tells weekdays from holidays, of each; a last row adds up the units. Modeless; the
// table is built once, when the window loads, its rows made at run time from the column templates.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/unit_power_table.h"

#include <array>
#include <functional>
#include <map>
#include <memory>

namespace Ui {
class Power_show;
}

namespace qel {

struct EngineState;
struct Project;
namespace heat {
class Primärenergi;
}

struct PowerShowState {};

class Power_show : public plat::Form {
    Q_OBJECT
public:
    using State = PowerShowState;
    Power_show(State &state, const UnitPowerTable &table, QWidget *parent = nullptr);
    ~Power_show() override;

    // The label of a table row (0 the sum row, 4u + k unit u's use k) and column 0..11; nullptr when the
    // row was not made.
    plat::Label *MyTexts(int row, int column) const;
    plat::Label *Mall(int column) const { return mall_.at(static_cast<std::size_t>(column)); }
    plat::Label *Head(int i) const { return head_.at(static_cast<std::size_t>(i)); }
    plat::PictureBox *Line1() const;
    // The table's panel, which scrolls when the rows reach below the window.
    QWidget *tableBody() const;

    // Creates the twelve labels of one row at the top edge (twips) from the column templates.
    void SetCaptionRow(int row, int top);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitBody();

    std::unique_ptr<Ui::Power_show> ui_;
    bool wide_ = false;
    int width_ = 0;      // twips: the window's width with its frame
    bool shown_ = false; // the frame's share is known once the window shows
    int lowestEdge_ = 0; // twips: the lower edge of the sum row
    std::array<plat::Label *, kUnitPowerColumns> mall_{};
    std::array<plat::Label *, 3> head_{};
    std::map<int, std::array<plat::Label *, kUnitPowerColumns>> myTexts_;
};

// Shows the window; when it is open it only comes to the front and keeps the table of its load. build is
// called only when the window is made.
void showPower_show(plat::FormSlot<Power_show> &slot, const std::function<UnitPowerTable()> &build);

// The table of a run's engine tables (PowerByUse and the day types whose cells that run copied) for the
// units of the heat supply and the project's switches.
UnitPowerTable unitPowerTableOf(const EngineState &engine, const heat::Primärenergi &supply,
                                const Project &project, const NumberFormat &format);

} // namespace qel
