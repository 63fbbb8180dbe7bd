#pragma once
// The building-part window (BuildPart): one body of the drawing in a working copy, its six surfaces'
// facade types, Apply and OK. A refused Apply or OK names the fault and keeps the window and the edits.
#include "common/required_function.h"
#include "common/services.h"
#include "construction/build_part_edit.h"
#include "construction/forms/spec_window.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <functional>
#include <memory>

class QTimer;

namespace Ui {
class BuildPart;
}

namespace qel {

class Language;

class BuildPart : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    // applied runs after every accepted write (the editor rebuilds and redraws the plan); selectAgain after
    // an accepted OK, the editor picking body `body` again at (x, y) and redrawing.
    // calculators: handed on to the facade-type and construction windows.
    BuildPart(State &state, QELArchFile &drawing, const Services &services, const Language &language, int body,
              RequiredFunction<void()> stamp, RequiredFunction<void()> applied,
              RequiredFunction<void(int body, float x, float y)> selectAgain, ConstructionCalculators calculators,
              QWidget *parent = nullptr);
    ~BuildPart() override;

    BuildPartEdit &edit() { return edit_; }
    // Shows body ValdFigur of the working copy in the controls.
    void Form_Load();
    // The facade-type window stored facade type `number` for `surface`: the lists afresh, and that
    // surface takes it.
    void FacadeTypeStored(int surface, int number);
    // Whether an input carries the change mark (yellow) since the last load or accepted write.
    bool Marked(const QString &name, int index = -1) const;

protected:
    void userActivated() override;

private:
    void SetData();
    void SetLists();
    void ShowPending();
    void Change_Click(int surface);
    bool Apply_Click();
    void Mark(QWidget *input, bool on = true);
    void ClearChangeMarks();
    void MultiHeight_Click();
    void MultiHeightDo_Click();

    QELArchFile &drawing_;
    const Language &language_;
    Services services_; // numbers typed, questions and messages
    RequiredFunction<void()> stamp_;
    ConstructionCalculators calculators_;
    BuildPartEdit edit_;
    RequiredFunction<void()> applied_;
    RequiredFunction<void(int body, float x, float y)> selectAgain_;
    bool loading_ = false;
    // Brings this window back in front of the redrawn editor shortly after an Apply.
    QTimer *timer_ = nullptr;
    std::unique_ptr<Ui::BuildPart> ui_;
    // Heights, Xo, Yo, XL, YL, Angle, NrFloor.
    std::array<plat::TextBox *, 7> numberBoxes_{};
    std::array<plat::CommandButton *, 6> Change_{};
    std::array<plat::ComboBox *, 6> SelFasade_{};
};

} // namespace qel
