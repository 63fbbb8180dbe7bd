#pragma once
// The hot-water detail table window: ten rows, each with a header, a unit and 27 cells, one per year part,
// week part and day part, under the heads of the three year-part blocks.
#include "hotwater/hot_water_detail_view.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include <memory>
#include <vector>

namespace Ui {
class ShowHotwaterenergy;
}

namespace qel {

class ShowHotwaterenergy : public plat::Form, public HotWaterDetailTable {
    Q_OBJECT
public:
    struct State {};
    explicit ShowHotwaterenergy(State &state);
    ~ShowHotwaterenergy() override;

    void Color3D() override;
    void ClearRows() override;
    void SuperHead(int i, const std::string &caption) override;
    void SetHead(int row, int scheme, const std::string &text) override;
    void SetSort(int row, int scheme, const std::string &text) override;
    void SetData(int y, int w, int d, int row, int scheme, double value) override;

    // The cell of a year part, week part and day part in a row.
    plat::Label *cell(int y, int w, int d, int row);

private:
    std::unique_ptr<Ui::ShowHotwaterenergy> ui_;
    // The table's cells and heads, made when the window opens.
    std::vector<plat::Label *> superHead_, yearHead_, weekHead_, descrp_, sort_, data_;
};

ShowHotwaterenergy &loadShowHotwaterenergy();

} // namespace qel
