#pragma once
// "Vind": the building's uncontrolled air change from an envelope pressure test, by wind and by wind
// and stack, as air changes per hour and flows per m². On request it hands the two air-change rates and
// their temperature factor to the project. Modeless from the main window.
#include "common/required_function.h"
#include "common/services.h"
#include "hvac/leakage_test.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Ui {
class WindCalculation_II;
}

namespace qel {

struct HvacWindowsState;
class Language;

class WindCalculation_II : public plat::Form {
    Q_OBJECT
public:
    struct Context {
        // The project's values, read at opening.
        float volume = 0;
        float floorArea = 0;
        float floorsAboveGround = 0;
        std::array<float, 6> partArea{}; // south, east, west, north facade, roof, slab, m²
        bool swedish = false;            // the regulation's start values are offered
        const Language &language;        // the texts' language
        // Stores the three values in the project, renews its change stamp and calculates.
        RequiredFunction<void(const LeakageTransfer &)> transfer;
        // The hvac windows' state: the inputs the window keeps between openings, its slot and the
        // wind-pressure window's.
        HvacWindowsState &windows;
    };

    // The boxes are read and written in the services' number format; the wind-pressure window it opens
    // gets them too.
    WindCalculation_II(Context context, Services services, QWidget *owner = nullptr);
    ~WindCalculation_II() override;

    void Calc();
    void Part_Click();
    void Startvalue_Click();
    void Command2_Click();
    void ok_Click();

private:
    // The language's texts on the captions the built-in texts stand in for.
    void applyTexts();
    LeakageTestInput input();

    Context context_;
    Services services_;
    std::optional<LeakageTestResult> result_;
    bool filling_ = true;
    std::unique_ptr<Ui::WindCalculation_II> ui_;
    std::array<plat::OptionButton *, 4> AverageWind_{};
    std::array<plat::Label *, 12> Label11_{};
    std::array<plat::CheckBox *, 6> Part_{};
    std::map<int, plat::Label *> Result_;
    std::array<plat::TextBox *, 8> ResultatText_{};
};

WindCalculation_II &showWindCalculation_II(WindCalculation_II::Context context, Services services,
                                           QWidget *owner = nullptr);

} // namespace qel
