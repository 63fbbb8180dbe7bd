// The zone question after a climate file without a zone, asked through the climate host as the climate
// readers ask it: Ok keeps the zones clicked, "Hoppa över" clears both, and the box decides whether to ask
// again.
#include "climate/climate_globals.h"
#include "compliance/forms/bbr_ask.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_climate_host.h"
#include "startup/program_state.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "ui/forms/program_windows.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

using namespace qel;

class BbrAskWindow : public ::testing::Test {
protected:
    BbrAskWindow() { installProgramWindows(nullptr); }
    ScopedProgramState programState;
};

TEST_F(BbrAskWindow, AnswersReachTheStoredZones) {
    struct Case {
        const char *what;
        std::vector<std::pair<const char *, int>> clicks; // the options clicked
        const char *button;
        bool askAgain;
        std::int16_t zone2008, zone2006, getBbrZone;
    };
    const Case cases[] = {
        {"2008 zone 3 and Ok", {{"BBR2008_Option", 2}}, "Command2", true, 3, 0, 1},
        {"2006 zone 2, then skip", {{"BBR2006_Option", 1}}, "Command3", true, 0, 0, 1},
        {"both zonings, unticked",
         {{"BBR2008_Option", 0}, {"BBR2006_Option", 0}},
         "Command2",
         false,
         1,
         1,
         0},
    };
    for (const Case &c : cases) {
        popt().GetBBRZone = 1;
        ClimateGlobals &g = climate();
        g.BbrVersion = 0;
        g.Bbr2006Version = 0;
        qeltest::whenShown<BBRASK>("BBRASK", [&c](BBRASK &w) {
            EXPECT_EQ(qeltest::captionsCut(w), std::vector<std::string>{}) << c.what;
            // Its texts are the form's own, alike in both languages.
            qeltest::saveShot(w, "English");
            qeltest::saveShot(w, "Svenska");
            w.ctl<plat::CheckBox>("BBRZon")->setValue(c.askAgain ? 1 : 0);
            for (const auto &[option, index] : c.clicks)
                w.ctl<plat::OptionButton>(option, index)->click();
            w.ctl<plat::CommandButton>(c.button)->click();
        });
        climateHost().askBbrEdition(g.BbrVersion, g.Bbr2006Version);
        EXPECT_EQ(g.BbrVersion, c.zone2008) << c.what;
        EXPECT_EQ(g.Bbr2006Version, c.zone2006) << c.what;
        EXPECT_EQ(popt().GetBBRZone, c.getBbrZone) << c.what;
    }
}

} // namespace
