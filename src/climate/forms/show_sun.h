#pragma once
// The sun data view: for the project and one typed outdoor temperature, the window and facade areas, the
// radiation per compass direction and the solar gains through each facade's windows in W per m² floor.
// The building angle and the ground reflection typed here go into the project at once and renew its change
// stamp; the view starts no calculation run.
#include "climate/sun_gain_matrix.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class ShowSun;
}

namespace qel {

class Language;
struct Project;
class ClimateHost;
struct ClimateWindowsState;

class ShowSun : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    struct Sources {
        // Mean radiation per daytime hour, W/m², on compass direction 1..4, kind 1 direct, 2 diffuse, at T
        // °C.
        RequiredFunction<float(int direction, int kind, float T)> radiation;
        // The share of facade f's windows facing compass direction j (0..3) at a building angle, and the
        // angle brought into 0 <= a < 360.
        RequiredFunction<sunview::ShareTable(float angle, float &normalised)> shares;
        // The user changed the building angle or the ground reflection: the project has unsaved changes.
        RequiredFunction<void()> changed;
    };
    ShowSun(State &state, Project &project, ClimateHost &host, const Language &language,
            const Services &services, Sources sources);
    ~ShowSun() override;

    void Inp_Change();
    void Inpa_KeyUp();
    void Inpb_Change();
    std::string sol(int index) const;

private:
    void setSol(int index, const std::string &text);
    std::string single(double v) const;

    Project &p_;
    ClimateHost &host_;
    const Language &language_;
    Services services_;
    Sources sources_;
    bool busy_ = false;
    bool opened_ = false; // the opening's own fills are no change of the user's
    std::unique_ptr<Ui::ShowSun> ui_;
    std::array<plat::TextBox *, 72> Sol_{};
};

ShowSun &showShowSun(ClimateWindowsState &windows, Project &project, ClimateHost &host,
                     const Language &language, const Services &services, ShowSun::Sources sources);

} // namespace qel
