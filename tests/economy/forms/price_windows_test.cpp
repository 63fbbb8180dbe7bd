// The prices dialog and the tariff dialog opened through their openers without a display, in English
// and Swedish: what OK stores, what Cancel and the close box leave, and the caller's wait.
#include "economy/forms/costs_konstants.h"
#include "economy/forms/economy_windows_state.h"
#include "economy/forms/energitaxa.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/scripted_prompt.h"
#include "support/source_dir.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// Built from the source directory fixed at compile time, so the language files are found whatever
// folder the test starts in.
const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// The windows' controls by their names, as the tests find them.
struct Controls {
    // Held by reference, so a Controls must not outlive its window; the tests build a new one
    // after each opening.
    QWidget &w;
    QLineEdit *box(const char *n) const { return find<QLineEdit>(n); }
    QLabel *label(const char *n) const { return find<QLabel>(n); }
    QCheckBox *check(const char *n) const { return find<QCheckBox>(n); }
    QPushButton *button(const char *n) const { return find<QPushButton>(n); }
    QGroupBox *frame(const char *n) const { return find<QGroupBox>(n); }
    // Searches the whole child tree, and a control with the right name but another class counts as
    // missing. The check is an EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    template <class T> T *find(const char *n) const {
        T *c = w.findChild<T *>(QString::fromUtf8(n));
        EXPECT_NE(c, nullptr) << n;
        return c;
    }
};

// Gives each test the same start: six prices that all differ and two different currency texts, so
// a value that lands in the wrong box shows up. The energy prices 0.5, 1.25 and 0.75 are exact in
// binary, so plain equality holds when a test checks that they were left alone.
class PriceWindows : public ::testing::Test {
protected:
    PriceWindows() {
        scoped->prompt = &prompt;
        // Comes before language(), which hands over a bare file name with no folder.
        popt().GetAdress().Language().Dir = languageFolder.string();
        language("English.cod");
        ProgramSettings &s = popt();
        s.EnergyCostHeat = 0.5f;
        s.PowerCostHeat = 100;
        s.EnergyCostElectr = 1.25f;
        s.PowerCostElectr = 200;
        s.EnergyCostCool = 0.75f;
        s.PowerCostCool = 300;
        s.EnergyCostSort = "kr";
        s.PowerCostSort = "SEK";
        s.CostSame = 0;
    }
    // Runs before the members are destroyed, so windows a test left open are closed while the
    // program state and the prompt still exist. Deletions that were put off are delivered by hand,
    // as no event loop is running here.
    ~PriceWindows() override {
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void language(const std::string &file) {
        popt().Language().DefinedLanguage = file == "Svenska.cod" ? "Svenska" : "English";
        std::string name = file;
        popt().Language().SetLanguage(name);
    }
    // Opens the dialog without waiting for it to close, and lets queued events run before the test
    // looks at the controls. The callback raises ResultsRefresh, which shows a test whether the
    // dialog called it. The cast is unchecked and relies on the opener returning a CostsKonstants.
    CostsKonstants &prices() {
        plat::Form *f = openCostsKonstants(
            economyWindows().costsKonstants(), popt(), [] { projectGlobals().ResultsRefresh = 1; },
            programServices());
        EXPECT_NE(f, nullptr);
        QApplication::processEvents();
        return *static_cast<CostsKonstants *>(f);
    }

    ScopedProgramState scoped;
    qeltest::ScriptedPrompt prompt;
};

TEST_F(PriceWindows, PricesOpenInBothLanguages) {
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        language(file);
        CostsKonstants &w = prices();
        const bool sv = std::string(file) == "Svenska.cod";
        EXPECT_EQ(w.windowTitle().toStdString(), sv ? "Priser" : "Prices");
        EXPECT_EQ(Controls{w}.label("Label1")->text().toStdString(), sv ? "Energislag" : "Energy kind");
        // Stays 1 while the dialog is open; the tests below see it drop to 0 after OK, Cancel and
        // the close box.
        EXPECT_EQ(popt().Wait1, 1);
        qeltest::expectWholeCaptions(w, file);
        qeltest::saveShot(w, file);
        w.close();
        QApplication::processEvents();
    }
}

TEST_F(PriceWindows, OkStoresPricesTypedWithEitherDecimalSign) {
    CostsKonstants &w = prices();
    const Controls u{w};
    EXPECT_EQ(u.box("HeatCE")->text(), qeltest::qInMachineSign("0.5"));
    EXPECT_EQ(u.box("CoolCP")->text(), "300");
    // A unit label is a currency text plus a fixed ending: "kr" gives "kr/kWh" for energy and
    // "SEK" gives "SEK/kW" for power.
    EXPECT_EQ(u.label("ESort_1")->text(), "kr/kWh");
    EXPECT_EQ(u.label("PSort_2")->text(), "SEK/kW");
    u.box("HeatCE")->setText("0,95");
    u.box("ElectricCP")->setText("");
    // The currency becomes the front of the units at once.
    u.box("ECostSort")->setText("EUR");
    EXPECT_EQ(u.label("ESort_0")->text(), "EUR/kWh");
    // A hidden column still stores its boxes.
    u.check("UseEnergyCost")->click();
    EXPECT_TRUE(u.box("CoolCE")->isHidden());
    EXPECT_TRUE(u.box("ECostSort")->isHidden());
    u.box("CoolCE")->setText("0.8");
    u.check("CostSame")->setChecked(true);
    // Cleared so that the 1 checked below can only come from the OK click.
    projectGlobals().ResultsRefresh = 0;
    u.button("ok")->click();
    QApplication::processEvents();
    const ProgramSettings &s = popt();
    EXPECT_EQ(s.EnergyCostHeat, 0.95f);
    // The emptied box is stored as 0 in place of the 200 it opened with.
    EXPECT_EQ(s.PowerCostElectr, 0);
    EXPECT_EQ(s.EnergyCostCool, 0.8f);
    EXPECT_EQ(s.EnergyCostSort, "EUR");
    EXPECT_EQ(s.CostSame, 1);
    EXPECT_EQ(s.Wait1, 0);
    // Wait2 tells OK from the other ways out: 1 here, 0 after Cancel or the close box.
    EXPECT_EQ(s.Wait2, 1);
    EXPECT_EQ(projectGlobals().ResultsRefresh, 1);
    // Stored as 1, shown ticked at the next opening.
    CostsKonstants &again = prices();
    EXPECT_TRUE(Controls{again}.check("CostSame")->isChecked());
    // Hiding the energy column lasts for one opening only: the box is ticked again although it was
    // unticked when OK stored the prices.
    EXPECT_TRUE(Controls{again}.check("UseEnergyCost")->isChecked());
    EXPECT_EQ(Controls{again}.box("HeatCE")->text(), qeltest::qInMachineSign("0.95"));
}

TEST_F(PriceWindows, CancelAndTheCloseBoxLeaveTheSettings) {
    for (bool closeBox : {false, true}) {
        CostsKonstants &w = prices();
        Controls{w}.box("HeatCE")->setText("9");
        Controls{w}.box("ECostSort")->setText("EUR");
        if (closeBox)
            w.close();
        else
            Controls{w}.button("Cancel")->click();
        QApplication::processEvents();
        EXPECT_EQ(popt().EnergyCostHeat, 0.5f) << closeBox;
        EXPECT_EQ(popt().EnergyCostSort, "kr") << closeBox;
        EXPECT_EQ(popt().Wait1, 0) << closeBox;
        EXPECT_EQ(popt().Wait2, 0) << closeBox;
    }
}

TEST_F(PriceWindows, APriceBeyondASingleIsRefusedAndNothingStored) {
    CostsKonstants &w = prices();
    // A valid price goes in beside the bad one: if boxes were stored one by one as they are read,
    // heat could already be 2 when CoolCE is refused. 1E+39 lies above the largest float, about
    // 3.4E+38.
    Controls{w}.box("HeatCE")->setText("2");
    Controls{w}.box("CoolCE")->setText("1E+39");
    prompt.answer(MsgResult::OK);
    Controls{w}.button("ok")->click();
    QApplication::processEvents();
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_NE(prompt.asked()[0].text.find("1E+39"), std::string::npos) << prompt.asked()[0].text;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(popt().EnergyCostHeat, 0.5f);
    EXPECT_EQ(popt().Wait1, 1);
}

TEST_F(PriceWindows, TheCallerWaitsUntilAnyCloseEndsIt) {
    for (int how : {0, 1, 2}) { // OK, Cancel, the close box
        QWidget caller;
        caller.show();
        // Starts as true so that the check after the call fails if the timer callback never ran.
        bool enabledWhileOpen = true;
        // RunCostsKonstants returns only when the dialog has closed, so the click is posted ahead
        // of the call and runs from the event loop while the call waits.
        QTimer::singleShot(0, [&] {
            enabledWhileOpen = caller.isEnabled();
            CostsKonstants *w = qeltest::topLevel<CostsKonstants>("CostsKonstants");
            ASSERT_NE(w, nullptr);
            if (how == 0)
                Controls{*w}.button("ok")->click();
            else if (how == 1)
                Controls{*w}.button("Cancel")->click();
            else
                w->close();
        });
        const bool ok = RunCostsKonstants(
            economyWindows().costsKonstants(), popt(), [] { projectGlobals().ResultsRefresh = 1; },
            programServices(), &caller);
        EXPECT_FALSE(enabledWhileOpen) << how;
        EXPECT_TRUE(caller.isEnabled()) << how;
        EXPECT_EQ(ok, how == 0) << how;
        EXPECT_EQ(popt().Wait1, 0) << how;
    }
}

TEST_F(PriceWindows, TariffBoxesByPosition) {
    Project p;
    // Stored values are a thousandth of those shown: 0.00036 appears as 0.36. First index 1 fills
    // the dvalue boxes and 2 the nvalue boxes. The second index runs against the box number, so 1,
    // 2 and 3 go to _2, _1 and _0.
    p.EnergyTariff(1, 1) = 0.00036f;
    p.EnergyTariff(2, 1) = 0.000192f;
    p.EnergyTariff(1, 2) = 0.000174f;
    p.EnergyTariff(2, 2) = 0.000144f;
    p.EnergyTariff(1, 3) = 0.000108f;
    p.EnergyTariff(2, 3) = 0.000096f;
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        language(file);
        // Registered before showEnergitaxa, so that the callback can work the dialog while that
        // call is still showing it.
        qeltest::whenShown<Energitaxa>("energitaxa", [&](Energitaxa &w) {
            const Controls u{w};
            EXPECT_EQ(u.box("dvalue_2")->text(), qeltest::qInMachineSign("0.36"));
            EXPECT_EQ(u.box("nvalue_2")->text(), qeltest::qInMachineSign("0.192"));
            EXPECT_EQ(u.box("dvalue_1")->text(), qeltest::qInMachineSign("0.174"));
            EXPECT_EQ(u.box("nvalue_1")->text(), qeltest::qInMachineSign("0.144"));
            EXPECT_EQ(u.box("dvalue_0")->text(), qeltest::qInMachineSign("0.108"));
            EXPECT_EQ(u.box("nvalue_0")->text(), qeltest::qInMachineSign("0.096"));
            qeltest::expectWholeCaptions(w, file);
            qeltest::saveShot(w, file);
            // The heat tariff hides while heat follows the electricity tariff.
            u.check("Check3D1")->click();
            EXPECT_TRUE(u.frame("Frame3D1_0")->isHidden());
            u.check("Check3D1")->click();
            EXPECT_FALSE(u.frame("Frame3D1_0")->isHidden());
            // Had this been stored, EnergyTariff(2, 1) would be 0.009 after the call.
            u.box("nvalue_2")->setText("9");
            u.button("Command3D1")->click();
        });
        showEnergitaxa(
            p, popt().Language(), [] { projectGlobals().ResultsRefresh = 1; }, programServices(),
            programDesktop());
        EXPECT_EQ(p.EnergyTariff(2, 1), 0.000192f) << "Avbryt stores nothing";
    }
    qeltest::whenShown<Energitaxa>("energitaxa", [&](Energitaxa &w) {
        Controls{w}.box("nvalue_0")->setText("0,5");
        Controls{w}.button("ok")->click();
    });
    projectGlobals().ResultsRefresh = 0;
    showEnergitaxa(
        p, popt().Language(), [] { projectGlobals().ResultsRefresh = 1; }, programServices(),
            programDesktop());
    // The typed 0,5 is divided by 1000. Counted from zero with the first index running fastest,
    // (2, 3) is 1 + 2 × 2 = 5.
    EXPECT_EQ(p.EnergyTariff(2, 3), 0.0005f) << "summer night, position 5";
    EXPECT_EQ(p.EnergyTariff(1, 1), 0.00036f);
    EXPECT_EQ(projectGlobals().ResultsRefresh, 1);
    qeltest::whenShown<Energitaxa>("energitaxa", [&](Energitaxa &w) {
        EXPECT_EQ(Controls{w}.box("nvalue_0")->text(), qeltest::qInMachineSign("0.5"));
    });
    showEnergitaxa(
        p, popt().Language(), [] { projectGlobals().ResultsRefresh = 1; }, programServices(),
            programDesktop());
}

} // namespace
