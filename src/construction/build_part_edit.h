#pragma once
// The building-part editor without its window: a working copy of one body of the drawing, the facade-type
// lists of its six surfaces, and Apply, which writes the copy back only after the facade references are
// free of circles and the body lies on the plot. A refused Apply leaves the drawing and the working copy
// as they were.
//
// Surfaces: 0 roof, 1..4 the facades, 5 the underside. A facade's value 1..4 means "as facade k", n + 4
// facade type n; the roof and underside hold the facade-type number; 0 is no selection.
#include "common/prompt.h"
#include "common/services.h"
#include "construction/qel_arch_file.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qel {

class BuildPartEdit {
public:
    // stamp renews the project's change stamp; it runs on every accepted write.
    BuildPartEdit(QELArchFile &drawing, Services services, std::function<void()> stamp);

    std::int16_t ValdFigur = 0;
    std::int16_t Status = 0; // 1 once loaded
    CubeClass working;       // the edited fields; MyNr, LineRefNr and RotateFromAct are not edited
    bool pending = false;    // changes not yet applied (the orange mark)

    // Loads body ValdFigur into the working copy; the marks are cleared.
    void Load();
    // "n name" for every body, the body list of the window.
    std::vector<std::string> BodyList() const;
    // The entries of surface list i: for a facade the four "as facade k" entries, then every facade type.
    std::vector<std::string> FacadeList(int surface) const;
    // The list index the working copy selects on surface i, or -1 for none.
    int SelectedIndex(int surface) const;
    // A facade list's change button is offered only when the facade has a facade type of its own.
    bool ChangeOffered(int surface) const;

    // Inputs.
    void SetName(const std::string &name);
    void SetHeight(float h);
    void SetNrFloor(double floors); // rounded, halves to even; beyond 16 bits refused with a message
    void SetPosition(float xo, float yo, float xl, float yl);
    void SetAngle(float angle); // not a pending change by itself
    void SelectFacade(int surface, int listIndex);
    void SetDataRefTemp(int index, int value);
    // After the facade-type editor stored facade type `number` for `surface`: select it.
    void SetFasadDataRefTemp(int surface, int number);

    bool NoChanges() const;
    // Checks, then writes; false with a message when refused.
    bool Apply();
    // Switching to another body with pending changes asks first; false when the user cancels.
    bool SwitchBody(int body);
    // One height for several bodies, written straight into the drawing.
    void MultiHeight(const std::vector<int> &bodies, float height);

private:
    CubeClass &body(int n);
    std::string circleIn() const;

    QELArchFile &d_;
    Services services_;
    std::function<void()> stamp_;
};

} // namespace qel
