#pragma once
// The heat-supply window: the unit list with its count, adding, removing and ordering units, and the
// shown unit's name, type, priorities, fuel and power limit. It edits the editor's working copies; OK
// writes the units back, renews the change stamp and recalculates.
#include "heatsupply/heat_supply_editor.h"
#include "heatsupply/priority_page.h"
#include "heatsupply/unit_page_store.h"

#include <QDialog>

#include <memory>

namespace Ui {
class EnergiTillforsel;
}

class QCheckBox;

namespace qel::heat {

class EnergiTillforsel : public QDialog, private HeatSupplyEditorHost, private UnitPageValues {
    Q_OBJECT
public:
    explicit EnergiTillforsel(QWidget *parent = nullptr);
    ~EnergiTillforsel() override;

    HeatSupplyEditor &editor() { return editor_; }
    const Ui::EnergiTillforsel &controls() const { return *ui_; }

    void ok_Click();
    // Shows the working copy: the list, the count and the selected unit on every page.
    void refresh();

private:
    // HeatSupplyEditorHost
    Prompt &prompt() override;
    std::string text(int languageNr) override;
    void StampDateTime() override;
    void calculate(std::unique_ptr<Primärenergi> &system) override;
    // UnitPageValues
    int workMode() const override;
    bool prior(int level, int service) const override;
    bool dayAcc(int service) const override;
    int powerPosition() const override;
    int efficiencyPosition() const override;
    int horizonPosition() const override;
    std::string text(Box box) const override;
    bool detailRowShown(int) const override { return false; }
    std::string detailRow(int) const override { return "-"; }

    QCheckBox *priorBox(int level, int service) const;
    PriorityUnit priorityUnit() const;
    PriorityPage pageFromControls() const;
    void showPage(const PriorityPage &page);
    void priorityChanged(int releasedLevel);
    void showUnit();
    void showFuelCaptions();
    void describePower();
    void edited();
    void openNewUnitPanel();
    void placeNewUnit();
    void takeStandardFuel();

    std::unique_ptr<Ui::EnergiTillforsel> ui_;
    HeatSupplyEditor editor_;
    bool busy_ = false;
};

void showEnergiTillforsel(QWidget *parent = nullptr);

} // namespace qel::heat
