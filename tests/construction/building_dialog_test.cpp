// The building dialog's model: opening, the key figures, the inner mass, the angle, the area panel, the
// air leakage and the OK that checks everything before it writes.
#include "common/helper_services.h"
#include "construction/building_dialog.h"
#include "construction/facade_fields.h"
#include "construction_fixture.h"
#include "project/field_catalogue.h"
#include "project/input_ranges.h"
#include "support/helper_fakes.h"

#include <cmath>

namespace {

using namespace qel;

// Stands in for the project behind the building dialog and records what the dialog hands over. In
// the tests, opening copies the model m into the working copies w, the session s and the returned
// text boxes; edits go to those, and m changes when OK accepts them. An OK with changes stores the
// model, stamps it and starts the runs, while an OK without changes passes on just two kept
// values. The remaining tests call the dialog's rules directly: mass, angle, area, leakage and the
// house sketch.
class RecordingHost : public BuildingDialogHost {
public:
    // Keeps a copy of the model as it was at the call, so a test can tell what the project had
    // received.
    void store(const BuildingModel &m) override { stored.push_back(m); }
    bool storeKept(std::int16_t AreaEntryMode, float InternalShade) override {
        kept.push_back({AreaEntryMode, InternalShade});
        return keptDiffer;
    }
    std::vector<std::pair<std::int16_t, float>> kept;
    bool keptDiffer = false; // what the project answers: a kept value differed from its own
    void stampChange() override { ++stamps; }
    void calculate(const std::string &startedFrom) override { runs.push_back(startedFrom); }
    int stamps = 0;
    std::vector<std::string> runs;
    std::vector<BuildingModel> stored;
};

class BuildingDialog : public qeltest::ConstructionTest {
protected:
    // The number format is installed before any box is filled, since the expected texts such as
    // \"2.5\" depend on its decimal point. Several values sit on a limit or in an unusual form on
    // purpose: the mass exactly at 1.25e6, the angle at 350 and a shading flag of -1.
    BuildingDialog() {
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{".", ","});
        prompt.okBoxesAnswerThemselves();
        m.envelope.Roof(0) = 100;
        m.envelope.Roof(1) = 0.02f;
        m.envelope.Roof(2) = 0.2f;
        for (int d = 0; d <= 3; ++d) {
            m.envelope.Wall(d, 0) = 50;
            m.envelope.Wall(d, 1) = 0.05f;
            m.envelope.Wall(d, 2) = 0.3f;
            m.envelope.WallKind(d) = 4;
            m.envelope.WindowKind(d) = 1;
        }
        m.envelope.Window(0, 0) = 10;
        m.envelope.Window(0, 2) = 1.2f;
        m.envelope.WindowShade(2) = -1;
        m.envelope.Floor(0) = 200;
        m.envelope.Floor(3) = 1;
        m.envelope.Base(0) = 200;
        m.envelope.Base(2) = 0.25f;
        m.Qe_Totalyta = 200;
        m.Qe_VOLYM = 500;
        m.Qe_Leaking = 0.1f;
        m.Qe_Leaking2 = 0.2f;
        m.Kv_MarkReflektion = 0.2f;
        m.ByggnadsVinkel = 350;
        m.Lv_MaxStoreEffekt = 1.25e6f;
        m.Pl_stdkomp(0) = -1;
        m.Pl_stdkomp(3) = 1;
    }

    // Refills w and s from m, so whatever a test wants in the working copies has to be set after
    // this call.
    BuildingDialogFields open() { return openBuildingDialog(m, UmData, w, s, programServices()); }
    BuildingOkOutcome ok(const BuildingDialogFields &f) {
        return acceptBuildingDialog(m, UmData, f, w, s, prompt, host, programServices());
    }

    BuildingModel m;
    UmClass UmData;
    EnvelopeWorkingCopies w;
    BuildingDialogSession s;
    RecordingHost host;
};

TEST_F(BuildingDialog, OpeningCopiesTheModelAndFillsTheBoxes) {
    // Leftovers of an earlier session, put there to show that opening clears them.
    s.InputChanged = vb::vbTrue;
    s.ChangedParts = "Tak";
    const BuildingDialogFields f = open();
    EXPECT_EQ(f.vink, "-10") << "an angle of 315 or more opens turned the other way";
    // The storey height isn't stored but worked out: 500 m³ / 200 m² = 2.5.
    EXPECT_EQ(f.hpp, "2.5");
    EXPECT_EQ(f.totyta, "200");
    EXPECT_EQ(f.floor_ov, "1");
    EXPECT_EQ(f.Tyngd, 1) << "exactly 1.25e6 is medium";
    EXPECT_EQ(s.InputChanged, 0) << "opening is not a change";
    EXPECT_EQ(s.ChangedParts, "");
    EXPECT_EQ(s.Defval[0], 1);
    EXPECT_EQ(w.Wall(2, 2), 0.3f);
    EXPECT_EQ(w.Window(0, 0), 10);
    EXPECT_EQ(w.WindowShade(2), 1) << "the shading flag opens as its absolute value";
    EXPECT_EQ(w.Roof(0), 100);
}

// Both limits belong to the middle option, and the neighbouring float on the outer side already
// falls into the next one, so a comparison with any slack would fail here. Model 3 wins over the
// value, even over 0.
TEST_F(BuildingDialog, MassOptionFollowsTheStoredValueInSinglePrecision) {
    struct Case {
        std::int16_t model;
        float value;
        int option;
    };
    const Case cases[] = {
        {0, 1.25e6f, 1}, {0, std::nextafter(1.25e6f, 2e6f), 0},
        {0, 3e5f, 1},    {0, std::nextafter(3e5f, 0.0f), 2},
        {3, 1e9f, 3},    {3, 0, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(massOptionFor(c.model, c.value), c.option) << c.model << " " << c.value;
}

TEST_F(BuildingDialog, OkCommitsExactlyTheWorkingCopiesAndRunsTwice) {
    BuildingDialogFields f = open();
    // What the part dialogs would have left: new values, changed parts, the flags.
    w.Wall(1, 2) = 0.18f;
    w.Roof(2) = 0.13f;
    w.Window(3, 0) = 4;
    w.PortArea(0) = 2;
    w.PortUVal(0) = 1.1f;
    w.SunTableChoice = 3;
    w.ShadeDevice(2) = 4;
    s.InputChanged = vb::vbTrue;
    recordChangedPart(s.ChangedParts, EnvelopeSurface::Facade);
    recordChangedPart(s.ChangedParts, EnvelopeSurface::Roof);
    s.LocalCooldbrige.Exist = 0;
    f.leaking = "1";
    f.leakfakt = "2";
    f.totyta = "250";
    f.voltext = "700";
    f.vink = "-10";
    f.refl = "0.3";

    // Built before OK runs, because OK overwrites the m.envelope it starts from.
    EnvelopeWorkingCopies expected = m.envelope;
    copyWorkingCopiesBack(w, expected);
    const BuildingOkOutcome out = ok(f);

    ASSERT_EQ(out.kind, BuildingOkOutcome::Kind::Committed);
    EXPECT_EQ(m.envelope, expected);
    EXPECT_EQ(m.envelope.Wall(1, 2), 0.18f);
    EXPECT_EQ(m.envelope.SunTableChoice, 3) << "the reflection choice reaches the model only here";
    EXPECT_EQ(m.Qe_Totalyta, 250);
    EXPECT_EQ(m.Qe_VOLYM, 700);
    EXPECT_EQ(m.ByggnadsVinkel, -10) << "stored as entered";
    EXPECT_FLOAT_EQ(m.Kv_MarkReflektion, 0.3f);
    // A leakage of 1 that grows to 2 gives (2 / 1 - 1) / √20 x 100 = 22.36.
    EXPECT_NEAR(m.Qe_Leakfakt, 22.36f, 0.01f);
    EXPECT_EQ(UmData.Exist, 0) << "the working bridges become the project's";
    ASSERT_EQ(host.stored.size(), 1u);
    EXPECT_EQ(host.stored[0], m) << "the project has the model before the runs";
    EXPECT_EQ(host.stamps, 1);
    // The name lists the changed parts in the order they were recorded, facade before roof, and
    // both runs carry the same one.
    const std::vector<std::string> runs(2, "Byggnadskonstruktion Fasader - Tak");
    EXPECT_EQ(host.runs, runs);
    EXPECT_EQ(s.DialogAccepted, 1);
}

TEST_F(BuildingDialog, EveryStopWritesNothing) {
    struct Case {
        const char *what;
        std::function<void(BuildingDialogFields &, EnvelopeWorkingCopies &)> edit;
        BuildingOkStop stop;
    };
    const Case cases[] = {
        {"envelope below 0.1 m²",
         [](BuildingDialogFields &, EnvelopeWorkingCopies &w) {
             // 0.05 m² of roof and no walls is too little although the model's base slab still has
             // 200 m², so the slab doesn't count towards this limit.
             w.Roof(0) = 0.05f;
             for (int d = 0; d <= 3; ++d)
                 w.Wall(d, 0) = 0;
         },
         BuildingOkStop::SmallEnvelope},
        {"negative reflection", [](BuildingDialogFields &f, EnvelopeWorkingCopies &) { f.refl = "-0.1"; },
         BuildingOkStop::NegativeReflection},
        {"zero floor area", [](BuildingDialogFields &f, EnvelopeWorkingCopies &) { f.totyta = "0"; },
         BuildingOkStop::ZeroFloorArea},
    };
    for (const Case &c : cases) {
        // Opening again resets the working copies and the session; the model needs no reset as
        // long as the stop before it wrote nothing.
        BuildingDialogFields f = open();
        const BuildingModel before = m;
        const UmClass bridgesBefore = UmData;
        // Each kind of edit OK could write is made first: a working copy, the area entry mode, the
        // internal shade, the change flag and the bridges. A stop that came after any of these
        // writes would show up in the comparisons below.
        w.Wall(0, 2) = 0.9f;
        f.AreaPerPlane0 = 1;
        w.InternalShade = 0.7f;
        s.InputChanged = vb::vbTrue;
        s.LocalCooldbrige.Exist = 0;
        c.edit(f, w);
        const BuildingOkOutcome out = ok(f);
        EXPECT_EQ(out.kind, BuildingOkOutcome::Kind::Stopped) << c.what;
        EXPECT_EQ(out.stop, c.stop) << c.what;
        EXPECT_EQ(m, before) << c.what;
        EXPECT_EQ(UmData, bridgesBefore) << c.what;
        EXPECT_EQ(host.stamps, 0) << c.what;
        EXPECT_TRUE(host.stored.empty()) << c.what;
        EXPECT_TRUE(host.runs.empty()) << c.what;
    }
}

TEST_F(BuildingDialog, OkWithoutChangesKeepsOnlyTheAlwaysKeptValuesAndDoesNotRun) {
    BuildingDialogFields f = open();
    w.Wall(0, 2) = 0.9f; // a working copy that no accepted part dialog reported
    f.AreaPerPlane0 = 1;
    const BuildingModel before = m;
    // Lets the host report a difference, which is what brings the stamp expected below even though
    // nothing is stored in full.
    host.keptDiffer = true;
    const BuildingOkOutcome out = ok(f);
    EXPECT_EQ(out.kind, BuildingOkOutcome::Kind::ClosedUnchanged);
    BuildingModel expected = before;
    expected.AreaEntryMode = 1;
    EXPECT_EQ(m, expected);
    EXPECT_TRUE(host.stored.empty()) << "the rest of the project is left as it is now";
    EXPECT_EQ(host.kept, (std::vector<std::pair<std::int16_t, float>>{{1, before.envelope.InternalShade}}));
    EXPECT_EQ(host.stamps, 1) << "a kept value that changed still renews the stamp";
    EXPECT_TRUE(host.runs.empty());
}

TEST_F(BuildingDialog, CancelLeavesTheModelAndTheNextOpeningShowsItAgain) {
    open();
    FacadeDialogInput in;
    ModeFieldGroups fields(
        ModeFieldGroups::Dialog::Facade, [](int) { return true; }, programServices());
    // The boxes are loaded with the kind of value first and the direction second, the reverse of
    // Wall(d, k).
    std::array<std::array<float, 4>, 4> values{};
    for (int k = 0; k <= 3; ++k)
        for (int d = 0; d <= 3; ++d)
            values[k][d] = w.Wall(d, k);
    fields.load(values);
    for (int k = 0; k <= 2; ++k)
        fields.openWithMode(k, w.WallKind(k));
    fields.box(FacadeBoxArray::vo0, 2) = "0.11";
    // The input holds a pointer, so fields must stay alive until the facade dialog has been
    // accepted.
    in.fields = &fields;
    ASSERT_TRUE(acceptFacadeDialog(in, w, s, prompt, programServices()).accepted);
    // Makes sure the edit did reach the working copy; without it the check after reopening would
    // prove nothing.
    ASSERT_EQ(w.Wall(1, 2), 0.11f);
    const BuildingModel before = m;
    // Cancel writes nothing; the next opening overwrites the copies.
    open();
    EXPECT_EQ(m, before);
    EXPECT_EQ(w.Wall(1, 2), 0.3f);
    EXPECT_EQ(s.ChangedParts, "");
}

TEST_F(BuildingDialog, LeakageBelowTheFirstValueAsksAndNoMakesThemEqual) {
    BuildingDialogFields f = open();
    s.InputChanged = vb::vbTrue;
    f.leaking = "0.5";
    f.leakfakt = "0.3";
    prompt.answer(MsgResult::No);
    ASSERT_EQ(ok(f).kind, BuildingOkOutcome::Kind::Committed);
    // The answer No lifts the second leakage from 0.3 to the first one's 0.5, and two equal
    // leakages give a factor of 0.
    EXPECT_EQ(m.Qe_Leaking2, 0.5f);
    EXPECT_EQ(m.Qe_Leakfakt, 0);
    // A first leakage of 0.01 or less gives 0, which keeps the division by it from running towards
    // infinity.
    EXPECT_EQ(storedLeakageFactor(0.01f, 0.5f), 0);
    EXPECT_NEAR(storedLeakageFactor(1, 2), 22.36f, 0.005f);
}

// The factor worked out of any two leakages the dialog's boxes take is one the run takes: the first just
// above 0.01 (the last value that gives 0) with the second at its largest gives (5 / 0.01 - 1) / √20 × 100.
TEST(BuildingDialogLeakage, EveryPairOfLeakagesTheBoxesTakeGivesAFactorTheRunTakes) {
    const InputRange *first = FindInputRange("Qe_Leaking");
    const InputRange *second = FindInputRange("Qe_Leaking2");
    const InputRange *factor = RangeOfField("Qe_Leakfakt");
    // The ranges are looked up by name and used through pointers below, so a missing one has to
    // end the test here.
    ASSERT_TRUE(first && second && factor);
    const float justAbove = std::nextafter(0.01f, 1.0f);
    for (float l0 : {0.0f, 0.01f, justAbove, 0.2f, static_cast<float>(first->high)})
        for (float l20 : {0.0f, justAbove, 0.2f, static_cast<float>(second->high)}) {
            const float f = storedLeakageFactor(l0, l20);
            EXPECT_TRUE(factor->contains(f)) << l0 << ", " << l20 << ": " << f << " " << factor->rangeText();
        }
    EXPECT_NEAR(storedLeakageFactor(justAbove, 5), (5 / 0.01 - 1) / std::sqrt(20.0) * 100, 0.01);
}

TEST_F(BuildingDialog, KeyFigureTexts) {
    struct Case {
        double v;
        const char *text;
    };
    // Digits beyond the shown ones are cut off, not rounded: 999.9 stays 999 W and doesn't turn
    // into 1 kW. Above that, three digits are kept, so 12345 reads 12.3 kW and 1234567 reads 1230
    // kW. Negative figures show as 0.
    const Case cases[] = {{0, "0 W/°C"},         {-3, "0 W/°C"},      {456.78, "456 W/°C"},
                          {12345, "12.3 kW/°C"}, {999.9, "999 W/°C"}, {1234567, "1230 kW/°C"}};
    for (const Case &c : cases)
        EXPECT_EQ(uaFigureText(c.v, programServices()), c.text) << c.v;
}

TEST_F(BuildingDialog, KeyFiguresTakeTheRoofWindowsOutOfTheRoof) {
    open();
    w.Roof(3) = 10;
    w.Roof(6) = 1.2f;
    const EnvelopeKeyFigures k = envelopeKeyFigures(w);
    // Roof 90 x 0.2 = 18, walls 200 x 0.3 = 60, less the wall behind 10 m² of windows, 3, makes
    // 75.
    EXPECT_FLOAT_EQ(k.opaqueUA, 90 * 0.2f + 4 * 50 * 0.3f - 10 * 0.3f);
    EXPECT_FLOAT_EQ(k.windowDoorUA, 12 + 12);
    EXPECT_FLOAT_EQ(k.heaviness, (0.02f * 100 + 190 * 0.05f) / (90 + 190));
    // Nothing to weigh: a figure, never a division by zero.
    EnvelopeValues none;
    EXPECT_EQ(envelopeKeyFigures(none).heaviness, 0);
    EXPECT_FALSE(updateEnvelopeUA(none));
    EnvelopeValues roof;
    roof.Roof(0) = 100;
    roof.Roof(2) = 0.15f;
    EXPECT_FLOAT_EQ(updateEnvelopeUA(roof)->opaqueUA, 15);
}

// A door counts with its own U-value, and its area is taken out of its wall's opaque part only once: a
// 100 m² wall (U 0.5) with 20 m² of windows (U 1.2) and a 10 m² door (U 1.0), a 200 m² roof (U 0.2).
TEST_F(BuildingDialog, KeyFiguresCountADoorByItsOwnUValue) {
    EnvelopeValues e;
    e.Roof(0) = 200;
    e.Roof(2) = 0.2f;
    e.Wall(1, 0) = 100;
    e.Wall(1, 2) = 0.5f;
    e.Window(1, 0) = 20;
    e.Window(1, 2) = 1.2f;
    e.PortArea(1) = 10;
    e.PortUVal(1) = 1.0f;
    const EnvelopeKeyFigures k = envelopeKeyFigures(e);
    // Roof 40 plus 70 m² of wall at 0.5 makes 75; windows 24 and door 10 make 34, hence the 109
    // W/°C in the text.
    EXPECT_FLOAT_EQ(k.opaqueUA, 200 * 0.2f + (100 - 20 - 10) * 0.5f);
    EXPECT_FLOAT_EQ(k.windowDoorUA, 20 * 1.2f + 10 * 1.0f);
    EXPECT_EQ(uaFigureText(double(k.opaqueUA) + k.windowDoorUA, programServices()), "109 W/°C");
}

TEST_F(BuildingDialog, OwnTimeConstant) {
    BuildingDialogFields f = open();
    chooseMassOption(3, f, w, s, programServices());
    // The own time constant is proposed from the last standard mass chosen, so the order of these
    // three choices decides the results.
    EXPECT_EQ(f.EValIM, "0") << "no standard mass chosen yet in this run";
    chooseMassOption(0, f, w, s, programServices());
    EXPECT_EQ(f.fleffekt, "2000000");
    chooseMassOption(3, f, w, s, programServices());
    // 2000000 / 36000 = 55.6, rounded to whole hours.
    EXPECT_EQ(f.EValIM, "56");
    EXPECT_EQ(w.MassTimeConstant, 56);
    // Stored from the rounded hours, so the value is 2016000 and not the 2000000 it came from.
    EXPECT_EQ(storedMassValue(w, f.fleffekt, programServices()), 56 * 36000.0f);
    w.MassTimeConstant = 0;
    // A time constant of 0 is stored as 1, so the stored mass never becomes 0 this way.
    EXPECT_EQ(storedMassValue(w, f.fleffekt, programServices()), 1);
    EXPECT_FALSE(takeOwnTimeConstant("40000", w, programServices())) << "beyond the 16-bit hours";
    EXPECT_EQ(w.MassTimeConstant, 0);
    // With a standard model the stored value comes from the text box and the time constant is
    // ignored.
    w.MassModel = 1;
    EXPECT_EQ(storedMassValue(w, "500000", programServices()), 500000);
}

TEST_F(BuildingDialog, AngleRule) {
    struct Case {
        const char *typed;
        const char *shown;
    };
    // Whole turns are taken off first and 315 or more is turned the other way: 400 becomes 40, 330
    // becomes -30. What remains must lie within -45 to 45, both ends allowed.
    const Case cases[] = {{"45", "45"},   {"-45", "-45"}, {"330", "-30"}, {"400", "40"},
                          {"315", "-45"}, {"720", "0"},   {"0", "0"},     {"-30", "-30"}};
    for (const Case &c : cases) {
        // Starts as already shown, so the check below proves that a valid angle clears the flag
        // and the next bad one gets its message again.
        std::int16_t shown = 1;
        const AngleRuleOutcome out = angleRule(c.typed, shown, programServices());
        EXPECT_EQ(out.text, c.shown) << c.typed;
        EXPECT_FALSE(out.showMessage) << c.typed;
        EXPECT_EQ(shown, 0) << c.typed;
    }
    std::int16_t shown = 0;
    // The first bad entry shows the message and stays in the box to be corrected; the same entry
    // again is replaced by 0 without a second message, so the user isn't held in the box.
    AngleRuleOutcome first = angleRule("46", shown, programServices());
    EXPECT_TRUE(first.showMessage);
    EXPECT_EQ(first.text, "46");
    AngleRuleOutcome second = angleRule("46", shown, programServices());
    EXPECT_FALSE(second.showMessage);
    EXPECT_EQ(second.text, "0");
    EXPECT_EQ(angleRule("1e300", shown, programServices()).text, "0")
        << "an angle without whole turns is no angle";
}

TEST_F(BuildingDialog, AreaVolumeAndStoreys) {
    BuildingDialogFields f = open();
    f.hpp = "2.5";
    f.totyta = "400";
    // With 0 the storey height is held and the volume follows: 2.5 x 400 = 1000. With -1 below,
    // the volume is held and the height follows: 1000 / 300 = 3.333.
    floorAreaRule(f, 0, programServices());
    EXPECT_EQ(f.voltext, "1000");
    f.voltext = "1000";
    f.totyta = "300";
    floorAreaRule(f, -1, programServices());
    EXPECT_EQ(f.hpp, "3.333");
    f.totyta = ".";
    floorAreaRule(f, -1, programServices());
    EXPECT_EQ(f.totyta, "1") << "the area never stays 0";
    f.AreaPerPlane0 = 1;
    f.floor_ov = "3";
    w.Floor(0) = 200;
    areaFromStoreys(f, w, programServices());
    // Three storeys of 200 m² each.
    EXPECT_EQ(f.totyta, "600");
}

TEST_F(BuildingDialog, LeakageFigures) {
    // 0.5 air changes of 1000 m³ are 500 m³/h or 138.9 l/s, and over 400 m² that is 0.35. Without
    // an area there is no text at all.
    EXPECT_EQ(leakagePerAreaText("0.5", "1000", "400", programServices()), "(= 0.35 l/s,m²)");
    EXPECT_FALSE(leakagePerAreaText("0.5", "1000", "0", programServices()));
    // One value per degree from -25 °C, so index 45 is 20 °C, where the leakage is lowest. From
    // there it grows with the square root of the distance to 20 °C: at 25 °C it is 0.1 + 0.1 x √(5
    // / 20) = 0.15.
    const LeakageCurve c = leakageCurve(0.1, 0.2);
    EXPECT_NEAR(c.L[0], 0.25, 1e-9) << "-25 °C";
    EXPECT_NEAR(c.L[45], 0.1, 1e-12) << "20 °C";
    EXPECT_NEAR(c.L[50], 0.15, 1e-9) << "25 °C";
    EXPECT_NEAR(c.L[25], 0.2, 1e-9) << "0 °C";
    EXPECT_FALSE(c.empty);
    EXPECT_TRUE(leakageCurve(0, 0).empty);
    // A first leakage of 0 leaves nothing to draw, whatever the second one is.
    EXPECT_TRUE(leakageCurve(0, 0.5).empty);
    const LeakageCurve flat = leakageCurve(0.5, 0.5);
    EXPECT_FALSE(flat.empty);
    // Equal leakages give a level line, so the axis is widened on both sides; limits taken
    // straight from the values would leave it without height.
    EXPECT_LT(flat.Ymin, 0.5);
    EXPECT_GT(flat.Ymax, 0.5);
}

TEST_F(BuildingDialog, HouseSketch) {
    HouseSketch none = houseSketch("0", "0", programServices());
    EXPECT_EQ(none.above, 1);
    EXPECT_EQ(none.floor_ov, "1");
    // The drawing stops at 25 storeys, but the entered number is left alone, unlike the 0 above,
    // which is corrected to 1 in the box.
    HouseSketch tall = houseSketch("40", "0", programServices());
    EXPECT_EQ(tall.above, 25);
    EXPECT_EQ(tall.top, 750);
    EXPECT_FALSE(tall.floor_ov) << "the box keeps 40";
    // The line width depends on storeys above and below ground together: 8 + 2 = 10 still gets the
    // thick line, 9 + 2 = 11 the thin one.
    EXPECT_EQ(houseSketch("8", "2", programServices()).lineWidth, 2);
    EXPECT_EQ(houseSketch("9", "2", programServices()).lineWidth, 1);
    HouseSketch one = houseSketch("1", "0", programServices());
    EXPECT_EQ(one.bottom, 210);
    EXPECT_EQ(one.top, 410);
    // A single storey takes the whole height between bottom and top: 410 - 210 = 200.
    EXPECT_EQ(one.storey, 200);
    EXPECT_EQ(houseSketch("2", "-1", programServices()).floor_un, "0");
}

} // namespace
