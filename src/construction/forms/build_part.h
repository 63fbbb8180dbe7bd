#pragma once
// The building-part window (BuildPart): one body of the drawing in a working copy, its six surfaces'
// facade types, Apply and OK. A refused Apply or OK names the fault and keeps the window and the edits.
#include "construction/build_part_edit.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <functional>

namespace qel {

class Language;

class BuildPart : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    // applied runs after every accepted write (the editor rebuilds and redraws the plan).
    BuildPart(State &state, QELArchFile &drawing, Prompt &prompt, const Language &language, int body,
              std::function<void()> stamp, std::function<void()> applied, QWidget *parent = nullptr);

    BuildPartEdit &edit() { return edit_; }
    // Shows body ValdFigur of the working copy in the controls.
    void Form_Load();

protected:
    void userActivated() override;

private:
    void SetData();
    void ShowPending();
    bool Apply_Click();

    QELArchFile &drawing_;
    const Language &language_;
    BuildPartEdit edit_;
    std::function<void()> applied_;
    bool loading_ = false;
};

} // namespace qel
