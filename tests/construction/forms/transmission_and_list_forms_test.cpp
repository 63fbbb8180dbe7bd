// The transmission view and the older bridge list form, driven headless.
#include "climate/climate_globals.h"
#include "common/helper_services.h"
#include "construction/construction_globals.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/transmission_view.h"
#include "construction/forms/um_form.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The program's construction host with the tables of a run: one class of -10 °C with 1000 day hours, the
// day part 2 °C warmer.
class OneClassRun : public qel::ProgramConstructionHost {
public:
    using ProgramConstructionHost::ProgramConstructionHost;
    // The key -20 stands for -10 °C, that is, two classes per degree. Against 20 °C indoors this
    // gives the differences used in the expected figures: 30 K from the class temperature itself
    // and 28 K from the day temperature of -8 °C.
    qel::LastRunClassTables lastRunTables() override {
        qel::LastRunClassTables t;
        t.fromRun = true;
        t.MonthClassHours[1][-20] = 1000;
        t.TempOfClass[1][-20] = -8;
        t.TempOfClass[2][-20] = -12;
        for (int col = 6; col <= 9; ++col)
            t.IndoorTempTable[col][-20] = 20;
        // This is the value that appears as "10,0" in the box for the temperature under the slab.
        t.IndoorTempByClass[1][0] = 10;
        return t;
    }
};

// Windows opened on a program state whose construction host reports a finished run, with decimal
// comma and a space between thousands. Tests that need the state before a run use the other
// fixture below.
class SmallWindows : public ::testing::Test {
protected:
    SmallWindows() {
        state->prompt = &prompt;
        qel::createProgramSettings();
        qel::helperServices().texts =
            std::make_shared<qeltest::SettingsOnMachine>(qel::NumberFormat{",", " "});
        // Replaces the host in the globals before a window is shown, so that constructionHost()
        // hands the windows the tables above.
        qel::constructionGlobals().host = std::make_shared<OneClassRun>(qel::constructionGlobals());
    }
    // Deletions that the windows have queued are carried out here, while the program state and the
    // prompt still exist.
    ~SmallWindows() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
};

TEST_F(SmallWindows, TransmissionFromTypedValues) {
    // The figures are per square metre of floor. A UA entered per square metre therefore gives
    // kWh/m² directly, without the area showing up in the expected numbers.
    qel::project().Qe_Totalyta = 100;
    qel::TransmissionView &w =
        qel::showTransmissionView(qel::constructionWindows(), qel::project(), qel::UmData(),
                                  qel::constructionHost(), qel::USERDAY_I(), qel::programServices());
    EXPECT_EQ(w.array<plat::TextBox>("UA")(3)->text(), "10,0")
        << "the temperature under the slab of the last run";
    auto &ua = w.array<plat::TextBox>("UA");
    // Box 1 holds the facades and box 0 the windows. Boxes 2 and 4 are set to 0 so that nothing
    // else enters the total, which is then 15 + 28 = 43. The labels are read straight after the
    // typing: no button starts the calculation.
    ua(1)->setText("0,5");
    ua(0)->setText("1");
    ua(2)->setText("0");
    ua(4)->setText("0");
    // Facades: 1000 h × 30 K × 0.5 = 15 kWh; windows: 1000 h × 28 K × 1 = 28 kWh.
    EXPECT_EQ(w.array<plat::Label>("Trans_1")(1)->Caption(), QString::fromUtf8("15,0 kWh/m².år"));
    EXPECT_EQ(w.array<plat::Label>("Trans_2")(1)->Caption(), QString::fromUtf8("28,0 kWh/m².år"));
    EXPECT_EQ(w.array<plat::Label>("Trans_1")(2)->Caption(), QString::fromUtf8("0,0 kWh/m².år"));
    EXPECT_EQ(w.array<plat::Label>("Trans_s")(0)->Caption(), "43,0 kWh/m2");
    EXPECT_TRUE(w.find<plat::Label>("Problem")->isHidden());

    // Ticking ADV moves from typed values to the project's own, so the boxes for typing disappear.
    w.find<plat::CheckBox>("ADV")->setValue(1);
    EXPECT_TRUE(w.find<plat::TextBox>("Temp")->isHidden());
    EXPECT_TRUE(ua(0)->isHidden());
    EXPECT_FALSE(w.array<plat::Label>("Label2")(0)->isHidden()) << "the row captions stay";
    // The total returns to 43,0 without anything being typed again, so the mode switch must not
    // overwrite or clear the hidden boxes.
    w.find<plat::CheckBox>("ADV")->setValue(0);
    EXPECT_EQ(w.array<plat::Label>("Trans_s")(0)->Caption(), "43,0 kWh/m2") << "typed values again";
}

// The figures follow a typed UA only while its box takes the text: a refused or half-typed one leaves
// what the last taken text gave. Facades over 1000 h at 30 K, windows at 28 K with a UA of 1.
TEST_F(SmallWindows, TransmissionFollowsOnlyATextTheBoxTakes) {
    qel::project().Qe_Totalyta = 100;
    qel::TransmissionView &w =
        qel::showTransmissionView(qel::constructionWindows(), qel::project(), qel::UmData(),
                                  qel::constructionHost(), qel::USERDAY_I(), qel::programServices());
    auto &ua = w.array<plat::TextBox>("UA");
    ua(1)->setText("0,5");
    ua(0)->setText("1");
    ua(2)->setText("0");
    ua(4)->setText("0");
    struct Case {
        const char *facadeUA;
        const char *facades, *total; // 1000 h × 30 K × UA; with the windows' 28 kWh
    };
    // The order of the cases matters, since a refused text shows the figure of the one before. The
    // first three keep the 15,0 from "0,5": no number, a number too large for a float, and a
    // negative one. After "1" has given 30,0, the half-typed "1," and "1e" must leave it there.
    // The last gives 1000 h × 30 K × 0.2 = 6 kWh, and 34 with the windows.
    const Case cases[] = {{"abc", "15,0", "43,0"}, {"1e39", "15,0", "43,0"}, {"-1", "15,0", "43,0"},
                          {"1", "30,0", "58,0"},   {"1,", "30,0", "58,0"},   {"1e", "30,0", "58,0"},
                          {"0,2", "6,0", "34,0"}};
    for (const Case &c : cases) {
        ua(1)->setText(QString::fromUtf8(c.facadeUA));
        EXPECT_EQ(w.array<plat::Label>("Trans_1")(1)->Caption(),
                  QString::fromUtf8(c.facades) + QString::fromUtf8(" kWh/m².år"))
            << c.facadeUA;
        EXPECT_EQ(w.array<plat::Label>("Trans_s")(0)->Caption(), QString::fromUtf8(c.total) + " kWh/m2")
            << c.facadeUA;
    }
}

TEST_F(SmallWindows, TransmissionWithoutAFloorAreaSaysSoAndShowsNoNumberFromIt) {
    // The area is the divisor of each figure per square metre, so 0 has to be caught before the
    // division.
    qel::project().Qe_Totalyta = 0;
    qel::TransmissionView &w =
        qel::showTransmissionView(qel::constructionWindows(), qel::project(), qel::UmData(),
                                  qel::constructionHost(), qel::USERDAY_I(), qel::programServices());
    EXPECT_FALSE(w.find<plat::Label>("Problem")->isHidden());
    EXPECT_EQ(w.array<plat::TextBox>("UA")(1)->text(), "0") << "the design value stays";
    w.find<plat::CheckBox>("ADV")->setValue(1);
    // All three totals must read as a plain zero in project mode too, not as an infinite or
    // undefined number.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(w.array<plat::Label>("Trans_s")(k)->Caption(), "0,0 kWh/m2");
    EXPECT_FALSE(w.find<plat::Label>("Problem")->isHidden());
}

// Before any run: the climate's hours for typed values, the project's leakage, and no project-mode figures
// without the run's indoor temperatures.
class TransmissionBeforeARun : public ::testing::Test {
protected:
    // Keeps the program's own construction host, which has no run to report here. The hours for
    // typed values must then come from the climate data filled in below.
    TransmissionBeforeARun() {
        state->prompt = &prompt;
        qel::createProgramSettings();
        qel::helperServices().texts =
            std::make_shared<qeltest::SettingsOnMachine>(qel::NumberFormat{",", " "});
        qel::climate().TempLevelHours[1][1][-20] = 1000; // -10 °C
    }
    ~TransmissionBeforeARun() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
};

TEST_F(TransmissionBeforeARun, ClimateHoursAndTheProjectsLeakage) {
    qel::Project &p = qel::project();
    // Area and volume together give the leakage per square metre of floor: 121.56 / 100 = 1.2156,
    // shown as "1,22" with two decimals.
    p.Qe_Totalyta = 100;
    p.Qe_VOLYM = 360;
    p.Qe_Leaking = 1;
    p.Qe_Leakfakt = 0;
    p.Qe_Systemval(1) = 1;
    qel::TransmissionView &w =
        qel::showTransmissionView(qel::constructionWindows(), qel::project(), qel::UmData(),
                                  qel::constructionHost(), qel::USERDAY_I(), qel::programServices());
    auto &ua = w.array<plat::TextBox>("UA");
    // 1 air change of 360 m³: 121.56 W/°C over 100 m².
    EXPECT_EQ(ua(4)->text(), "1,22");
    EXPECT_EQ(ua(3)->text(), "8") << "no run: the design temperature under the slab stays";
    // Only the facades keep a value, so the 1000 hours from the climate can be checked in one
    // label: 1000 h × 30 K × 0.5 = 15 kWh.
    ua(0)->setText("0");
    ua(1)->setText("0,5");
    ua(2)->setText("0");
    ua(4)->setText("0");
    // 1000 day hours × 30 K × 0.5 W/(m²·°C).
    EXPECT_EQ(w.array<plat::Label>("Trans_1")(1)->Caption(), QString::fromUtf8("15,0 kWh/m².år"));
    EXPECT_TRUE(w.find<plat::Label>("Problem")->isHidden());

    // Typed values needed only the climate's hours. Project mode needs the indoor temperatures of
    // a run as well, so the same window now shows its message and a total of zero.
    w.find<plat::CheckBox>("ADV")->setValue(1);
    EXPECT_FALSE(w.find<plat::Label>("Problem")->isHidden());
    EXPECT_TRUE(w.find<plat::Label>("Problem")->Caption().contains("calculate the project first"));
    EXPECT_EQ(w.array<plat::Label>("Trans_s")(0)->Caption(), "0,0 kWh/m2");
}

// Gives the view a project other than the open one. Had the view looked at project() anywhere, the
// area of 0 there would bring up the "Problem" label.
TEST_F(SmallWindows, TransmissionShowsTheProjectItWasGiven) {
    qel::project().Qe_Totalyta = 0; // the open project would say it has no floor area
    qel::Project other;
    other.Qe_Totalyta = 100;
    qel::TransmissionView &w =
        qel::showTransmissionView(qel::constructionWindows(), other, qel::UmData(), qel::constructionHost(),
                                  qel::USERDAY_I(), qel::programServices());
    EXPECT_TRUE(w.find<plat::Label>("Problem")->isHidden());
    EXPECT_EQ(w.array<plat::TextBox>("UA")(3)->text(), "10,0") << "the values were taken from the project";
    // Checked again after the switch, because project mode reads far more from the project than
    // the typed mode does.
    w.find<plat::CheckBox>("ADV")->setValue(1);
    EXPECT_TRUE(w.find<plat::Label>("Problem")->isHidden());
}

TEST_F(SmallWindows, ListFormWorksOnItsOwnSummary) {
    // A count in the project's summary that the form must neither show at the start nor change. It
    // is compared again at the end of the test.
    qel::UmData().setLength_Bridge_Nr(4);
    qel::UM &w = qel::showUM(qel::constructionWindows(), qel::programServices());
    EXPECT_EQ(w.find<plat::Label>("Umres")->Caption(), "UNDEF");
    EXPECT_EQ(w.find<plat::ListBox>("LK_VName")->ListCount(), 0);
    // Typing a count is what fills the lists, with one row per entry, including entry 0, whose
    // name is empty.
    w.find<plat::TextBox>("LK_Nr")->setText("3");
    auto *names = w.find<plat::ListBox>("LK_VName");
    ASSERT_EQ(names->ListCount(), 3);
    EXPECT_EQ(names->List(0), "");
    EXPECT_EQ(names->List(1), "EmpyValue");
    EXPECT_EQ(w.find<plat::ListBox>("LK_VUval")->List(2), "0");
    // A negative count gives an empty list rather than an error.
    w.find<plat::TextBox>("LK_Nr")->setText("-1");
    EXPECT_EQ(names->ListCount(), 0);
    w.find<plat::TextBox>("PK_Nr")->setText("5");
    auto *points = w.find<plat::ListBox>("PK_VName");
    ASSERT_EQ(points->ListCount(), 1) << "only the entries its tables hold";
    // Entry 1 of a new summary is touched, so it becomes a default point entry of the form's own summary.
    EXPECT_EQ(points->List(0), QString::fromStdString(qel::languageText(4157)) + "1");
    EXPECT_EQ(w.find<plat::ListBox>("PK_VUval")->List(0), "1");
    // The point entry is counted in the form's own summary, while the project's summary still has
    // none.
    EXPECT_EQ(w.LocalSummary().Point_Bridge_Nr(), 1);
    EXPECT_EQ(qel::UmData().Point_Bridge_Nr(), 0);
    // The answer is queued first, because the box is shown and answered inside the call that
    // follows.
    prompt.answer(qel::MsgResult::OK);
    // No row has been selected, so the edit stops at the message asking the user to choose one.
    w.UvalEdit_Click();
    EXPECT_EQ(prompt.asked().back().text, "Du måste välja någon att ändra i");
    // Even OK leaves the project's summary alone: the count of 4 from the start must still be
    // there.
    w.find<plat::CommandButton>("ok")->click();
    EXPECT_EQ(qel::UmData().Length_Bridge_Nr(), 4) << "the project is untouched";
}

} // namespace
