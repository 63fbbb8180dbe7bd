#pragma once
// "Parametrar Aktiv Nattkyla": the project's active night-cooling parameters (one set for both day
// types), with the checks of reversed limits and the sketch of the supply-air band. Disables the editor
// while it is open. Modeless, one per program.
#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "common/services.h"
#include "hvac/night_cooling_parameters.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;

namespace Ui {
class AktivnattkylaForm;
}

namespace qel {

class Language;

// Told after OK stored the parameters: changed is true when a value other than the chiller switch
// changed, so the caller marks the project changed; the caller also asks for fresh results.
using NightCoolingAccepted = RequiredFunction<void(bool changed)>;

class AktivnattkylaWindow : public plat::Form {
    Q_OBJECT
public:
    // params: the project's parameters, written on OK only; they must outlive the window. desktop: the
    // main window it stands centred on.
    AktivnattkylaWindow(NightCoolingParameters &params, const NightCoolingSystemValues &system,
                        const Services &services, const Language &language, WindowDesktop &desktop,
                        NightCoolingAccepted accepted, QWidget *editor = nullptr);

    ~AktivnattkylaWindow() override;

    const NightCoolingDialog &model() const { return *model_; }
    void ok_Click();

private:
    void readControls();
    void showControls();
    void drawSketch();
    // Runs a handler of the model between reading and showing the controls.
    template <class F> void handle(F &&f) {
        if (filling_)
            return;
        readControls();
        f(*model_);
        showControls();
    }
    NightCoolingParameters &params_;
    NightCoolingAccepted accepted_;
    QPointer<QWidget> editor_;
    std::optional<NightCoolingDialog> model_;
    QButtonGroup *start_ = nullptr;
    QButtonGroup *action_ = nullptr;
    bool filling_ = false;
    std::unique_ptr<Ui::AktivnattkylaForm> ui_;
    std::array<plat::OptionButton *, 6> IndoorTempStartSet_{};
    std::array<plat::OptionButton *, 2> Lowtempaction_{};
};

// Shows a new window in place of the one in that slot: each opening reads the parameters afresh.
AktivnattkylaWindow &showAktivnattkylaForm(QPointer<AktivnattkylaWindow> &window,
                                           NightCoolingParameters &params,
                                           const NightCoolingSystemValues &system, const Services &services,
                                           const Language &language, WindowDesktop &desktop,
                                           NightCoolingAccepted accepted, QWidget *editor = nullptr);

} // namespace qel
