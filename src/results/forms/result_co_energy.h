#pragma once
// The heat production of a co-run: per production unit the heat it produced (with the demand put to it),
// the fuel it bought and its cost, per m² of floor area, in three tables with sum rows; and a bar chart of
// one of the three for the whole building. Modeless; the tables are filled once, when the window loads.
// More units than the tables' nine rows scroll.
#include "common/number_locale.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/co_energy_tables.h"

#include <array>
#include <memory>
#include <vector>

namespace Ui {
class ResultCoEnergy;
}

namespace plat {
class ChartControl;
}

class QScrollArea;

namespace qel {

class Language;
class ProgramSettings;
namespace heat {
class Primärenergi;
class PrimEnergyData;
} // namespace heat

// What the window is given by whoever opens it.
struct ResultCoEnergyContext {
    // The heat supply whose yearly energies are shown: after a co-run, the combined one. Read once, when
    // the window loads.
    const heat::Primärenergi &heatSupply;
    const heat::PrimEnergyData &library; // the fuel library (the measure of sort -1)
    Language &language;
    // The chart settings; the chart chosen is kept in its Precentation_Mode_PE.
    ProgramSettings &settings;
    float area = 0; // m²: divides every per-m² figure (the co-run's total)
    NumberFormat format;
};

struct ResultCoEnergyState {};

class ResultCoEnergy : public plat::Form {
    Q_OBJECT
public:
    using State = ResultCoEnergyState;
    ResultCoEnergy(State &state, ResultCoEnergyContext context, QWidget *parent = nullptr);
    ~ResultCoEnergy() override;

    void SetPrimenergySiff();
    // Draws the chart of diagramType (1 produced heat, 2 bought fuel, 3 fuel cost; others nothing).
    void DrawPrimEnergy(int autoScale, int diagramType);
    void RenameHole();
    void Graf_Click(int index);

    const CoEnergyTables &tables() const { return tables_; }
    plat::ChartControl *ChartEP() const;
    plat::OptionButton *Graf(int index) const;
    // Table t (1..3): its scrolling rows.
    QScrollArea *rowArea(int t) const;

protected:
    void showEvent(QShowEvent *event) override;
    void userActivated() override { activate(); }

private:
    void activate();
    void markChoice(int choice);
    plat::Label *cell(int table, int column, int row);
    void placeRows(int n);

    std::unique_ptr<Ui::ResultCoEnergy> ui_;
    // By table 1..3 (index 0..2): the unit-name labels and the cells of the columns radiators, ventilation,
    // tap water, total, row by row; rows beyond the designed nine are loaded into their arrays.
    std::array<std::vector<plat::Label *>, 3> names_;
    std::array<std::array<std::vector<plat::Label *>, 4>, 3> cells_;
    std::array<std::array<plat::PictureBox *, 4>, 3> shapes_{};
    ResultCoEnergyContext ctx_;
    CoEnergyInputs inputs_;
    CoEnergyTables tables_;
    bool activated_ = false;
};

// The yearly energies of the heat supply's units as the window reads them.
CoEnergyInputs coEnergyInputsOf(const heat::Primärenergi &supply, const heat::PrimEnergyData *library,
                                float area);

// Shows the window over the heat supply given; when it is open it only comes to the front.
void showResultCoEnergy(plat::FormSlot<ResultCoEnergy> &slot, ResultCoEnergyContext context);

} // namespace qel
