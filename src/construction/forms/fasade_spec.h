#pragma once
// The facade-type window (FasadeSpec): the facade types of one surface kind, one of them in a working copy
// with its parts (construction, measure, value), its menu type, roof shape and far-side temperature.
// Nothing reaches the drawing before a store or a Yes to the question about unsaved edits; a store whose
// question was answered "go back" keeps the window and the edits.
#include "common/required_function.h"
#include "construction/forms/spec_window.h"
#include "drawing/fasade_spec_edit.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class FasadeSpec;
}

namespace qel {

class BuildPart;
class Language;

class FasadeSpec : public SpecWindow {
    Q_OBJECT
public:
    // What the opener sets before showing the window; it outlives the window.
    struct State {
        int Types = 0;       // surface kind listed: 0 roof, 1 wall, 2 base slab, 3 advanced
        int IndexToEdit = 0; // facade type shown first, numbered over all kinds; 0 none
        int FasadNr = 0;     // the body's surface: 0 roof, 1..4 facades, 5 underside
        int ValdFigur = 0;   // the body
        QPointer<BuildPart> Supervisor;
    };

    // calculators are the opener's, given at each opening and handed on to the construction window.
    FasadeSpec(State &state, QELArchFile &drawing, const Services &services, const Language &language,
               RequiredFunction<void()> stamp, ConstructionCalculators calculators,
               QWidget *parent = nullptr);
    ~FasadeSpec() override;

    drawing::FasadeSpecEdit &edit() { return edit_; }
    int ConstructIndex() const { return constructIndex_; }

    // The part list afresh from the part count typed in ConstructNr.
    void ConstructNr_Change();
    // The construction list afresh; p is the construction to select (1-based), below 0 the first, 0 none,
    // beyond the list the last.
    void refillValLista(int p);
    // The construction selected in the construction list (1-based), 0 none.
    int selectedConstruction() const;
    // As a click on list row row.
    void DataLista_Click(int row);
    void ConstructMultiLista_Click(int row);

private:
    void fillList();
    void SetDataFromBase();
    void showMenuType(int m);
    void MenuType_Click(int m);
    void ConstructMeasureType_Click(int m);
    void AddConstructpart_Click();
    void SelParOk_Click();
    void SelParCancel_Click();
    void DelConstructpart_Click();
    void AddFasade_Click();
    void DelFasade_Click();
    bool StorIt_Click();
    void store_Click();
    void setPartCountText(int count);
    void selectType(int number);

    State &state_;
    ConstructionCalculators calculators_;
    drawing::FasadeSpecEdit edit_;
    std::vector<int> listed_; // list position -> facade-type number
    int constructIndex_ = 0;
    int measure_ = drawing::FasadeSpecEdit::kShare; // the measure a new part takes
    bool addMode_ = false;
    int deldataTop_ = 0, deldataHeight_ = 0; // twips
    void gatherControls();
    void connectButtons();
    std::unique_ptr<Ui::FasadeSpec> ui_;
    std::array<plat::OptionButton *, 4> ConstructMeasureType_{};
    std::array<plat::OptionButton *, 4> FormType_{};
    std::array<plat::OptionButton *, 4> MenuType_{};
    std::array<plat::OptionButton *, 4> TempType_{};
};

// Shows the facade-type window modally over owner for a body's surface.
FasadeSpec &showFasadeSpec(QELArchFile &drawing, const Services &services, const Language &language,
                           RequiredFunction<void()> stamp, FasadeSpec::State settings,
                           ConstructionCalculators calculators, QWidget *owner = nullptr);

} // namespace qel
