// The building type dialog "Byggnad": the kind of building, its climate zone under the building
// regulations and, for housing, the number of flats.
#include "climate/climate_globals.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "compliance/compliance_rules.h"
#include "construction/envelope_moves.h"
#include "construction/forms/construction_form.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "ui_byggnad.h"
#include <memory>

namespace qel {

using plat::toQString;
using plat::toStdString;

// The stored values go into the controls in the constructor and come back out in ok_Click. In
// between, only the visible controls change, so closing with Cancel leaves the project and the
// climate as they were. The zone belongs to the climate and the other two values to the project,
// and ok_Click has to keep both in step.
class Byggnad : public ConstructionForm {
public:
    struct State {};

    Byggnad(State &, Project &project, ClimateGlobals &climate, const Services &services,
            ConstructionDialogHooks &hooks, RequiredFunction<void()> stamp)
        : ConstructionForm("Byggnad", services, hooks), project_(project), climate_(climate),
          stamp_(std::move(stamp)) {
        ui_ = std::make_unique<Ui::Byggnad>();
        ui_->setupUi(this);
        adoptControls();
        numericBoxes(*this, services).number(ui_->AntLgt, boxRange("AntLgt", 0, 32767), ui_->AntLgt_Label);
        // Pins the window to the size setupUi gave it, so it has to come after that call.
        setFixedSize(size());
        auto *type = ui_->TypAvByggnad;
        // The position in this list is the value stored in BuildingInfo(0), and typeRule compares
        // it with kResidentialType. Reordering or inserting names would change what stored
        // projects mean.
        for (const char *t : {"ospecifierad", "Kontor", "Bostad", "Skola", "Sjukhus", "Sjukhem", "Daghem",
                              "Villa", "Lagerlokal", "Fabrikslokal", "Idrottshall", "Simmhall"})
            type->addItem(QString::fromUtf8(t));
        auto *zone = ui_->BBRKlimatZon;
        for (const char *z : {"ospecifierad", "1 - Norra delen av sverige", "2 - Mittersta delen av sverige",
                              "3 - Södra delen av sverige"})
            zone->addItem(QString::fromUtf8(z));
        const Project &p = project_;
        type->setListIndex(listEntryOf(p.BuildingInfo(0), kBuildingTypes));
        // The 4 matches the four zone entries added above and must follow any change to that list.
        zone->setListIndex(listEntryOf(climate_.BbrVersion, 4));
        ui_->AntLgt->setText(QString::number(p.BuildingInfo(1)));
        // QComboBox::activated comes only from a choice by the user, so the rule has to be run
        // once by hand for the type just loaded.
        typeRule();
        connect(type, QOverload<int>::of(&QComboBox::activated), this, [this] { typeRule(); });
        connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
        connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    }

    void ok_Click() {
        if (!numericBoxes(*this).allValid())
            return;
        Project &p = project_;
        const std::int16_t type = static_cast<std::int16_t>(ui_->TypAvByggnad->currentIndex());
        const std::int16_t zone = static_cast<std::int16_t>(ui_->BBRKlimatZon->currentIndex());
        // A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
        const double flats = vb::roundHalfEven(NumValue(toStdString(ui_->AntLgt->text()), services()));
        // The count is narrowed to 16 bits further down. A value such as 40000 is reported with
        // the box's caption, and the dialog stays open with nothing written.
        if (flats < -32768 || flats > 32767) {
            ask(toStdString(ui_->AntLgt_Label->text()) + ": " + toStdString(ui_->AntLgt->text()));
            return;
        }
        // A copy of the whole project lets the comparison below also notice a changed zone
        // requirement. The zone lies outside Project and needs its own copy.
        const Project before = p;
        const std::int16_t zoneBefore = climate_.BbrVersion;
        p.BuildingInfo(0) = type;
        climate_.BbrVersion = zone;
        // A zone that has no requirement leaves the earlier setting in place.
        if (const auto requirement = zoneRequirementOf(zone))
            compliance::requirementSetting(p, compliance::kZoneElement) = *requirement;
        // Written for every building type: typeRule only hides the box, so its number survives a
        // change away from housing.
        p.BuildingInfo(1) = static_cast<std::int16_t>(flats);
        // Pressing OK without a change does not renew the stamp.
        if (!(p == before) || zone != zoneBefore)
            stamp_();
        Unload();
    }

private:
    void typeRule() {
        const bool housing = ui_->TypAvByggnad->currentIndex() == kResidentialType;
        ui_->AntLgt->setVisible(housing);
        ui_->AntLgt_Label->setVisible(housing);
        if (housing)
            ui_->AntLgt_Label->setCaption("Antal lägenheter");
    }
    // The project and climate the dialog edits; written only by OK after every check.
    Project &project_;
    ClimateGlobals &climate_;
    RequiredFunction<void()> stamp_; // the project's change stamp
    std::unique_ptr<Ui::Byggnad> ui_;
};

plat::Form &showByggnad(ConstructionWindowsState &windows, Project &project, ClimateGlobals &climate,
                        const Services &services, RequiredFunction<void()> stamp) {
    Byggnad &w = windows.byggnad().load(project, climate, services, windows.constructionDialogHooks(),
                                        std::move(stamp));
    w.showInFront();
    return w;
}

} // namespace qel
