#pragma once
// The user-defined climate window: overwrites the working climate with a fixed temperature or a lower
// cut-off for the chosen day parts and temperature kinds, and shows the duration curves. Modeless; it
// keeps no data of its own, so each load starts from the design choices.
#include "common/forms/window_desktop.h"
#include "common/services.h"
#include "platform/qt/form_controls.h"

#include <QImage>
#include <array>
#include <memory>

namespace Ui {
class UserClimate;
}

namespace qel {

class Language;
struct ClimateGlobals;
struct ClimateWindowsState;
struct WorkingClimate;

class UserClimate : public plat::Form {
    Q_OBJECT
public:
    struct State {};

    // Loads the window: the design choices, the language texts of the window and its controls, then the
    // diagram. It works on the working climate work and the temperature rows of g; all three live as long
    // as the window.
    UserClimate(State &state, ClimateGlobals &g, WorkingClimate &work, const Language &language,
                const Services &services, WindowDesktop &desktop);
    ~UserClimate() override;

    void Rita_kurva(int ignored = 1);
    void DrawCurv(int dayPart, int kind);
    void DoOneTemp(int dayPart, int kind);
    void DoOneTempCold(int dayPart, int kind);

    // The diagram as last drawn.
    QImage curveImage() const { return Kurva->image(); }

private:
    void Mode_Click(int index);
    void Text3_Change();
    // The level box's panel holds numbers of their range; otherwise says which box does not.
    bool levelTaken(plat::TextBox *box);
    void showImportExport(bool show);
    // The selected element of an option-button array, -1 when none is.
    template <std::size_t N> static int selected(const std::array<plat::OptionButton *, N> &buttons);
    // Map point of the diagram to a pixel of the image.
    QPointF toPixel(double x, double y) const;

    ClimateGlobals &g_;
    WorkingClimate &work_;
    const Language &language_;
    Services services_;
    WindowDesktop &desktop_; // the import and export file dialogs
    plat::PictureBox *Kurva = nullptr;
    // The user scale of the diagram: left, right, top and bottom edges.
    double left_ = -5, right_ = 107, topEdge_ = 0, bottomEdge_ = 0;
    std::unique_ptr<Ui::UserClimate> ui_;
    std::array<plat::OptionButton *, 2> Autoscale_{};
    std::array<plat::OptionButton *, 3> Diagram_{};
    std::array<plat::OptionButton *, 4> Mode_{};
    std::array<plat::PictureBox *, 4> Modescreen_{};
    std::array<plat::OptionButton *, 3> Period_{};
};

// The menu command: shows the window, loading it when it is not loaded, and brings it forward.
UserClimate &showUserClimate(ClimateWindowsState &windows, ClimateGlobals &g, WorkingClimate &work,
                             const Language &language, const Services &services, WindowDesktop &desktop);

} // namespace qel
