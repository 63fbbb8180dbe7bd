#pragma once
// The hot-water detail table window: ten rows, each with a heading, a unit and 27 cells, one per season,
// day type and part of the day, shown winter, summer, whole year; weekday, holiday, average; day time,
// night time, whole day, under the headings of the groups and blocks.
#include "common/services.h"
#include "hotwater/hot_water_detail_view.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include <memory>
#include <optional>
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

    // The cell of codes y, w, d (each 0..2) in a row.
    plat::Label *cell(int y, int w, int d, int row);
    plat::Label *head(int i) const { return head_.at(static_cast<size_t>(i)); }
    plat::Label *Descrp(int row) const { return descrp_.at(static_cast<size_t>(row)); }
    plat::Label *sort(int row) const { return sort_.at(static_cast<size_t>(row)); }
    // The numbers' format and the messages, as its loader gives them.
    void use(const Services &services) { services_.emplace(services); }

private:
    const Services &services() const { return services_.value(); }

    std::unique_ptr<Ui::ShowHotwaterenergy> ui_;
    // The table's cells and headings, made when the window opens; data_[n - 1] is the array Data_n.
    std::vector<plat::Label *> superHead_, head_, descrp_, sort_;
    std::vector<std::vector<plat::Label *>> data_;
    std::optional<Services> services_;
};

// The table loaded in slot, with the services it shows its numbers and messages with.
ShowHotwaterenergy &loadShowHotwaterenergy(plat::FormSlot<ShowHotwaterenergy> &slot,
                                           const Services &services);

} // namespace qel
