/*
 * Checks the solar shading of a horizon from the sun's position up to the finished factors. Draw
 * takes a horizon, a window for progress and stop, a latitude and a module: with DLL -1 it tries
 * the loaded component, with DLL 0 it integrates by itself, and it falls back to the latter when
 * the component cannot be used. FakeWindow records what is done to the window, so that a test can
 * tell which way was taken. Marks placed in fields beforehand show what a calculation leaves
 * alone. The last tests cover recalculation for a new latitude, stopping a run and the dialog's
 * texts.
 */
#include "shading/horizon_calculation.h"

#include "platform/folders.h"
#include "shading/sun_path_module.h"
#include "shading/sun_position.h"
#include "startup/program_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace qel {
namespace {

namespace fs = std::filesystem;

// A horizon dialog as the calculation sees it, recording what was done to it.
class FakeWindow : public HorizonWindow {
public:
    // The calculation looks at the name: in these tests \"HorizontalShading\" gets its diagram
    // drawn after the own integration, and this one does not.
    std::string name = "HorizontalShadingW1";
    std::int16_t manual = 0;
    // When false both accessors throw, which makes the own integration fail on purpose.
    bool hasRunV = true;
    int stopAtYield = -1; // RunV becomes 1 at this yield
    // Starts at a value that is neither running (0) nor stopped (1), so a test can see whether the
    // flag was touched.
    std::int16_t runV = 7;
    std::vector<std::int16_t> pointers;
    bool manualModeVisible = false;
    bool progressVisible = false;
    std::string caption;
    float barWidth = -1;
    int yields = 0;
    int diagrams = 0;

    std::string Name() const override { return name; }
    void setMousePointer(std::int16_t p) override { pointers.push_back(p); }
    std::int16_t RunV() const override {
        if (!hasRunV)
            throw std::runtime_error("the window has no member RunV");
        return runV;
    }
    void setRunV(std::int16_t v) override {
        if (!hasRunV)
            throw std::runtime_error("the window has no member RunV");
        runV = v;
    }
    std::int16_t Manual() const override { return manual; }
    void setManualModeVisible(bool v) override { manualModeVisible = v; }
    void setProgressVisible(bool v) override { progressVisible = v; }
    void setProgressCaption(const std::string &t) override { caption = t; }
    // Expected bar widths are shares of this 200.
    float progressBaseWidth() const override { return 200; }
    void setProgressBarWidth(float w) override { barWidth = w; }
    void yieldOnce() override {
        // The count is raised before the comparison, so the first yield is number 1 and the
        // default -1 does not stop a run.
        if (++yields == stopAtYield)
            runV = 1;
    }
    void drawDiagram(ShadingFactor &, std::int16_t) override { ++diagrams; }
};

// A ring of `top` degrees all round, and optionally a second fully opaque part.
ShadingFactor horizon(float top, std::int16_t dll, std::vector<ShadingFactorData> more = {}) {
    ShadingFactor h;
    h.Reset();
    // -1 asks for the component, 0 for the own integration.
    h.DLL = dll;
    h.Part[0].TopAngleLow = h.Part[0].TopAngleHigh = top;
    for (ShadingFactorData &p : more)
        h.Part.push_back(p);
    // The index of the last part, not the number of parts: the ring is Part[0], so a ring with one
    // block gives 1.
    h.NrOfPoint = static_cast<float>(h.Part.size() - 1);
    return h;
}

ShadingFactorData block(float low, float high, float top) {
    ShadingFactorData p;
    p.AngleLow = low;
    p.AngleHigh = high;
    p.TopAngleLow = p.TopAngleHigh = top;
    // Opacity 1 at the four corners blocks the sky behind the part completely.
    p.OpacTopAngleLow = p.OpacTopAngleHigh = p.OpacBottomAngleLow = p.OpacBottomAngleHigh = 1;
    return p;
}

struct Told {
    std::vector<std::string> messages;
    SunPathModule::Notify notify() {
        // The function keeps a pointer to this object, so a Told must outlive the module it is
        // given to and must not be moved.
        return [this](const std::string &m) { messages.push_back(m); };
    }
};

// Also compares index 0 of the kinds and 5 of the directions, which the calculation does not
// write.
void expectSameFactors(ShadingFactor &a, ShadingFactor &b) {
    for (int t = 0; t <= 2; ++t)
        for (int d = 0; d <= 5; ++d)
            for (int p = 0; p <= 2; ++p)
                EXPECT_EQ(a.ShadingFactors(t, d, p), b.ShadingFactors(t, d, p)) << t << " " << d << " " << p;
}

TEST(SunPosition, ValuesWithPiAs314) {
    EXPECT_NEAR(Declination(172), 0.40906, 1e-5);
    EXPECT_NEAR(Declination(355), -0.40907, 1e-5);
    EXPECT_NEAR(Declination(1), -0.40162, 1e-5);
    const float phi = static_cast<float>(59 / 180.0 * 3.14);
    // The last argument 0 is the sun at its highest: 1.02922 - 0.40906 = 0.62016 from the zenith
    // leaves about 0.9506 above the horizon. The line after next turns that into degrees with the
    // same 3.14.
    const float a = Altitude(static_cast<float>(Declination(172)), phi, 0);
    EXPECT_NEAR(a, 0.95063, 1e-5);
    EXPECT_NEAR(a / 3.14 * 180, 54.49, 5e-3);
    const struct {
        // Rounding can push a sine slightly above 1, where std::asin returns NaN; the expected
        // answer there is 1.57.
        double x;
        float result;
    } arcSines[] = {{1, 1.57f}, {1.0000001, 1.57f}, {-0.5, -1.57f}, {0, 0.0f}, {0.5, 0.5235988f}};
    for (const auto &c : arcSines)
        EXPECT_FLOAT_EQ(ArcSin(c.x), c.result) << c.x;
}

TEST(HorizonParts, SetSkyLimitsThePartAndLowersTheSky) {
    ShadingFactor h;
    // The sky starts fully open, so a lower value below must come from SetSky.
    for (int c = 0; c <= 360; ++c)
        for (int e = 0; e <= 90; ++e)
            h.SkyViewTable(c, e) = 1;
    ShadingFactorData p = block(-30, 30, 20);
    p.BottomAngleLow = -5;
    p.OpacTopAngleLow = 3;
    // The limits are written back to the part itself: a bottom below the horizon becomes 0 and an
    // opacity above 1 becomes 1.
    SetSky(p, h);
    EXPECT_EQ(p.BottomAngleLow, 0);
    EXPECT_EQ(p.OpacTopAngleLow, 1);
    // A column is the azimuth plus 180, so -30 to 30 covers columns 150 to 210, both ends
    // included, and the heights run up to and including 20.
    for (int c : {149, 150, 180, 210, 211})
        for (int e : {0, 20, 21})
            EXPECT_EQ(h.SkyViewTable(c, e), c >= 150 && c <= 210 && e <= 20 ? 0 : 1) << c << " " << e;

    // Both ends in one column: it is lowered by the share of it the part covers.
    ShadingFactorData narrow = block(100.2f, 100.8f, 20);
    narrow.OpacTopAngleLow = narrow.OpacTopAngleHigh = narrow.OpacBottomAngleLow =
        narrow.OpacBottomAngleHigh = 0.5f;
    SetSky(narrow, h);
    // The part covers 0.6 of column 280 with opacity 0.5, so 1 - 0.3 = 0.7 of the sky is left.
    EXPECT_NEAR(h.SkyViewTable(280, 5), 1 - 0.6 * 0.5, 1e-4);
    EXPECT_EQ(h.SkyViewTable(281, 5), 1);
    EXPECT_EQ(h.SkyViewTable(279, 5), 1);

    // Azimuths beyond the circle are moved to its ends.
    ShadingFactorData wide = block(-400, 500, 10);
    SetSky(wide, h);
    EXPECT_EQ(wide.AngleLow, -180);
    EXPECT_EQ(wide.AngleHigh, 180);
    EXPECT_EQ(h.SkyViewTable(0, 10), 0);
    EXPECT_EQ(h.SkyViewTable(360, 10), 0);
}

TEST(HorizonProgress, SetActDrivesTheDisplay) {
    FakeWindow w;
    // A negative number starts the display and gives the number of steps, here 13.
    w.SetAct(-13);
    EXPECT_TRUE(w.progressVisible);
    EXPECT_EQ(w.barWidth, 0);
    // Step 6.5 of 13 is half of the base width 200.
    w.SetAct(6.5f);
    EXPECT_EQ(w.caption, "6.500");
    EXPECT_EQ(w.barWidth, 100);
    // 256 ends the display: the progress is hidden but the last caption stays.
    w.SetAct(256);
    EXPECT_FALSE(w.progressVisible);
    EXPECT_EQ(w.caption, "6.500");
    w.SetAct(-2.5f); // 2 steps: halves go to the even number
    w.SetAct(1);
    EXPECT_EQ(w.barWidth, 100);
    w.SetAct(-3.5f); // 4 steps
    w.SetAct(1);
    EXPECT_EQ(w.barWidth, 50);
    w.SetAct(0); // no steps: every step shows the full bar
    w.SetAct(0.25f);
    EXPECT_EQ(w.barWidth, 200);
    // Each of the nine SetAct calls yields once, the starting and ending ones too.
    EXPECT_EQ(w.yields, 9);
}

// The module beside the test, and folders where it is missing or of another version.
class HorizonCalculation : public ::testing::Test {
protected:
    qeltest::TempDir empty;
    // Declared before the modules because their notify functions point to it; members are
    // destroyed in reverse order.
    Told told;
    SunPathModule missing{empty.path(), told.notify()};
    SunPathModule beside{plat::folders::programFolder(), told.notify()};
};

TEST_F(HorizonCalculation, OwnIntegrationOfAnOpenSky) {
    ShadingFactor h = horizon(0, 0);
    // Marks in places outside the calculated range; they must be unchanged afterwards.
    h.ShadingFactors(0, 1, 1) = 0.3f;
    h.ShadingFactors(1, 5, 2) = 0.4f;
    FakeWindow w;
    Draw(h, w, 0, 59, missing);
    // t is the kind (1 direct, 2 diffuse), d the direction (0 horizontal, 1 south, 2 east, 3 west,
    // 4 north), and p is 1 for summer and 2 for winter.
    for (int t = 1; t <= 2; ++t)
        for (int d = 0; d <= 4; ++d)
            for (int p = 0; p <= 2; ++p)
                EXPECT_FLOAT_EQ(h.ShadingFactors(t, d, p), 1) << t << " " << d << " " << p;
    EXPECT_EQ(h.ShadingFactors(0, 1, 1), 0.3f);
    EXPECT_EQ(h.ShadingFactors(1, 5, 2), 0.4f);
    // North has no direct sun in the winter window.
    EXPECT_EQ(h.TotalCounter(1, 4, 2), 0);
    EXPECT_EQ(h.LattitudeDeg, 59);
    EXPECT_FLOAT_EQ(h.Lattitude, 59 / 180.0 * 3.14);
    // The summer day 172, the winter day 355; Decl1 ends with the last day done.
    EXPECT_EQ(h.Decla[0], static_cast<float>(Declination(172)));
    EXPECT_EQ(h.Decla[1], static_cast<float>(Declination(195)));
    EXPECT_EQ(h.Decla[8], static_cast<float>(Declination(355)));
    EXPECT_EQ(h.Decl2, h.Decla[8]);
    EXPECT_EQ(h.Decl1, static_cast<float>(Declination(365)));
    EXPECT_EQ(w.runV, 0);
    EXPECT_FALSE(w.manualModeVisible);
    EXPECT_FALSE(w.progressVisible);
    // Pointer 11 appears only when the component is tried; here there is just the final 0.
    EXPECT_EQ(w.pointers, std::vector<std::int16_t>{0});
    EXPECT_EQ(w.diagrams, 0);
    EXPECT_TRUE(told.messages.empty()); // the component was never asked for
    EXPECT_EQ(missing.failure(), "");
}

TEST_F(HorizonCalculation, OwnIntegrationStopsAndManualCalculatesNothing) {
    // Stopped before the first day: nothing summed, every factor 1, the diagram drawn all the same.
    ShadingFactor h = horizon(20, 0);
    FakeWindow w;
    w.name = "HorizontalShading";
    w.stopAtYield = 3;
    Draw(h, w, 0, 59, missing);
    for (int d = 0; d <= 4; ++d)
        for (int p = 0; p <= 2; ++p) {
            EXPECT_EQ(h.TotalCounter(1, d, p), 0);
            EXPECT_EQ(h.TotalCounter(2, d, p), 0);
            EXPECT_EQ(h.ShadingFactors(1, d, p), 1);
            EXPECT_EQ(h.ShadingFactors(2, d, p), 1);
        }
    EXPECT_EQ(w.diagrams, 1);
    EXPECT_FALSE(w.progressVisible);

    // Manual factors: nothing is calculated, not even the sky view.
    ShadingFactor typed = horizon(20, 0);
    typed.ShadingFactors(2, 1, 2) = 0.42f;
    typed.SkyViewTable(180, 5) = 0.5f;
    // Compares the whole horizon later, so that any write made in manual mode shows up.
    const ShadingFactor before = typed;
    FakeWindow manual;
    manual.manual = 1;
    Draw(typed, manual, 0, 59, missing);
    EXPECT_TRUE(typed == before);
    EXPECT_TRUE(manual.manualModeVisible);
    EXPECT_EQ(manual.yields, 0);
    // The stop flag is reset even when nothing is calculated.
    EXPECT_EQ(manual.runV, 0);
}

TEST_F(HorizonCalculation, TheComponentPathCopiesTheComponentsResults) {
    ShadingFactor h = horizon(10, -1, {block(-60, 60, 30)});
    // The own integration would overwrite these three; after the component's way they must still
    // be here.
    h.LattitudeDeg = 12;
    h.Decla[4] = 0.125f;
    h.TotalCounter(2, 3, 1) = 5;
    FakeWindow w;
    w.name = "HorizontalShading";
    Draw(h, w, 0, 59, beside);
    ASSERT_EQ(beside.failure(), "");
    // This instance is asked for results without being given a horizon, so the comparison relies
    // on the module sharing the last results between its instances.
    SolarHorizontPtr c = beside.create();
    ASSERT_TRUE(c);
    for (int t = 1; t <= 2; ++t)
        for (int d = 0; d <= 4; ++d)
            for (int p = 0; p <= 2; ++p) {
                double v = 0;
                ASSERT_EQ(c->get_SolarFacktor(t, d, p, &v), umbrit1::S_OK);
                EXPECT_EQ(h.ShadingFactors(t, d, p), static_cast<float>(v)) << t << " " << d << " " << p;
            }
    for (int a = 0; a <= 360; a += 7)
        for (int e = 0; e <= 90; e += 3) {
            double v = 0;
            ASSERT_EQ(c->get_SkyView(a, e, &v), umbrit1::S_OK);
            EXPECT_EQ(h.SkyViewTable(a, e), static_cast<float>(v));
        }
    // Column 180 is due south, inside the block that reaches up to 30.
    EXPECT_EQ(h.SkyViewTable(180, 29), 0);
    EXPECT_EQ(h.SkyViewTable(180, 31), 1);
    // Nothing else is written and the window shows no progress and no diagram.
    EXPECT_EQ(h.LattitudeDeg, 12);
    EXPECT_EQ(h.Decla[4], 0.125f);
    EXPECT_EQ(h.TotalCounter(2, 3, 1), 5);
    EXPECT_EQ(w.pointers, (std::vector<std::int16_t>{11, 0}));
    EXPECT_EQ(w.yields, 0);
    EXPECT_EQ(w.diagrams, 0);
    // The stop flag is neither reset nor read into the horizon when the component does the work.
    EXPECT_EQ(w.runV, 7);
    // The horizon keeps its instance for the next calculation; a copy of the horizon starts without one.
    EXPECT_TRUE(h.HorizonComponent.instance);
    ShadingFactor copy = h;
    EXPECT_FALSE(copy.HorizonComponent.instance);
    // Equality leaves the component instance out, so horizons with and without one can be equal.
    EXPECT_TRUE(copy == h);
    EXPECT_TRUE(told.messages.empty());
}

TEST_F(HorizonCalculation, AModuleThatCannotBeUsedFallsBackToTheOwnIntegrationAndIsToldOnce) {
    qeltest::TempDir broken;
    // The right file name with contents that cannot load, to tell this failure from a missing
    // file.
    qeltest::writeAll(broken / umbrit1::kModuleFileName, "not a module");
    struct Case {
        std::string name;
        fs::path folder;
        std::string reason;
    };
    const Case cases[] = {
        {"missing", empty.path(), "is missing"},
        {"of another version", plat::folders::programFolder() / "other_version_module",
         "interface version 2"},
        {"not loadable", broken.path(), "cannot be loaded"},
    };
    ShadingFactor own = horizon(10, 0, {block(-60, 60, 30)});
    FakeWindow ownWindow;
    // The reference: the same horizon through the own integration from the start.
    Draw(own, ownWindow, 0, 59, missing);

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A collector for each case, so that the count of one message below is not mixed up with
        // other modules.
        Told caseTold;
        SunPathModule module(c.folder, caseTold.notify());
        ShadingFactor h = horizon(10, -1, {block(-60, 60, 30)});
        FakeWindow w;
        ASSERT_NO_THROW(Draw(h, w, 0, 59, module));
        expectSameFactors(h, own);
        EXPECT_EQ(h.SkyViewTable(180, 29), own.SkyViewTable(180, 29));
        // The pointer shows that the component was tried first, and the yields that the own
        // integration ran after it.
        EXPECT_EQ(w.pointers, (std::vector<std::int16_t>{11, 0}));
        EXPECT_GT(w.yields, 0);
        // A second calculation asks again and is not told again (manual factors keep it short).
        FakeWindow manual;
        manual.manual = 1;
        ASSERT_NO_THROW(Draw(h, manual, 0, 59, module));
        EXPECT_TRUE(manual.manualModeVisible);
        ASSERT_EQ(caseTold.messages.size(), 1u);
        EXPECT_NE(caseTold.messages[0].find(c.reason), std::string::npos) << caseTold.messages[0];
        EXPECT_EQ(module.failure(), caseTold.messages[0]);
    }
}

TEST_F(HorizonCalculation, ASecondFailureGoesToTheCaller) {
    for (std::int16_t dll : {std::int16_t(-1), std::int16_t(0)}) {
        ShadingFactor h = horizon(10, dll);
        FakeWindow w;
        // RunV throws in the own integration, so with DLL -1 the fallback fails as well and its
        // exception leaves Draw.
        w.hasRunV = false; // a window without the stop flag
        EXPECT_THROW(Draw(h, w, 0, 59, missing), std::runtime_error) << dll;
    }
    // A part list shorter than its last index fails both ways.
    ShadingFactor cut = horizon(10, -1);
    // The list holds only the ring, so index 1 is already out of range. The component is usable
    // here, but both ways walk the same parts.
    cut.NrOfPoint = 3;
    FakeWindow w;
    EXPECT_THROW(Draw(cut, w, 0, 59, beside), std::out_of_range);
}

TEST_F(HorizonCalculation, MorePartsThanTheComponentHoldsTakeTheOwnIntegration) {
    std::vector<ShadingFactorData> parts(256, block(0, 0, 0));
    // The ring takes index 0, so parts[255] becomes Part[256]. The parts before it are fillers
    // without width or height.
    parts[255] = block(-60, 60, 30); // part 256: the component would leave it out
    ShadingFactor h = horizon(10, -1, parts);
    ASSERT_EQ(h.NrOfPoint, 256);
    FakeWindow w;
    Draw(h, w, 0, 59, beside);
    ShadingFactor own = horizon(10, 0, parts);
    FakeWindow ownWindow;
    Draw(own, ownWindow, 0, 59, missing);
    expectSameFactors(h, own);
    EXPECT_EQ(h.SkyViewTable(180, 29), 0);
    // Yields without a message: the own integration was chosen because of the number of parts, not
    // because the module failed.
    EXPECT_GT(w.yields, 0);
    EXPECT_TRUE(told.messages.empty());
}

// The two ways differ by design (every second day, 3.14 for pi, other weights) but agree closely.
TEST_F(HorizonCalculation, OwnIntegrationAndComponentAgree) {
    const struct {
        std::string name;
        float ring;
        std::vector<ShadingFactorData> more;
    } cases[] = {
        {"open", 0, {}},
        {"10 degrees all round", 10, {}},
        {"20 degrees all round", 20, {}},
        {"a wall to the south", 0, {block(-45, 45, 30)}},
        {"the east half", 0, {block(-180, -1, 90)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ShadingFactor viaComponent = horizon(c.ring, -1, c.more);
        ShadingFactor viaOwn = horizon(c.ring, 0, c.more);
        FakeWindow w1, w2;
        // Both calls get the working module; DLL alone decides which way is taken.
        Draw(viaComponent, w1, 0, 59, beside);
        Draw(viaOwn, w2, 0, 59, beside);
        for (int t = 1; t <= 2; ++t)
            for (int d = 0; d <= 4; ++d)
                for (int p = 0; p <= 2; ++p)
                    EXPECT_NEAR(viaComponent.ShadingFactors(t, d, p), viaOwn.ShadingFactors(t, d, p), 0.05)
                        << t << " " << d << " " << p;
    }
}

TEST_F(HorizonCalculation, ARunRecalculatesAHorizonOnlyForAnotherLatitude) {
    ShadingFactor h = horizon(20, -1);
    h.Actual = 0;
    // A difference of 0.0005 degrees counts as the same latitude, so the factor set below must
    // survive.
    h.LattitudeDeg = 59.0005f;
    h.ShadingFactors(2, 1, 2) = 0.5f;
    RunHorizonWindow progress;
    EXPECT_FALSE(RecalculateForLatitude(h, 59, progress, beside));
    EXPECT_EQ(h.ShadingFactors(2, 1, 2), 0.5f);
    EXPECT_EQ(h.Actual, 0);

    h.LattitudeDeg = 0; // never calculated
    EXPECT_TRUE(RecalculateForLatitude(h, 59, progress, beside));
    // The component's way leaves LattitudeDeg alone, so the recalculation has to store it;
    // otherwise the next run would calculate again.
    EXPECT_EQ(h.LattitudeDeg, 59);
    EXPECT_EQ(h.Actual, 1);
    // The component's figure. The own integration gives about 0.6675 for the same ring, within the
    // 0.05 allowed between the two.
    EXPECT_NEAR(h.ShadingFactors(2, 1, 2), 0.625, 1e-6);
}

TEST(ProgramSunPathModule, IsTheModuleBesideTheProgram) {
    // Sets up the program-wide state for this test, before the shared module is asked for.
    ScopedProgramState program;
    SolarHorizontPtr c = sunPathModule().create();
    ASSERT_TRUE(c) << sunPathModule().failure();
    double latitude = 0;
    ASSERT_EQ(c->put_Lattitude(61.5), umbrit1::S_OK);
    ASSERT_EQ(c->get_Lattitude(&latitude), umbrit1::S_OK);
    EXPECT_EQ(latitude, 61.5);
}

TEST(RunHorizonWindow, StopsWhenTheRunIsStopped) {
    bool stop = false;
    // The function is asked when RunV is read, so changing stop takes effect without setRunV.
    RunHorizonWindow w([&] { return stop; });
    w.setRunV(0);
    EXPECT_EQ(w.RunV(), 0);
    stop = true;
    EXPECT_EQ(w.RunV(), 1);
    ShadingFactor h = horizon(20, 0);
    qeltest::TempDir dir;
    SunPathModule none(dir.path());
    Draw(h, w, 0, 59, none); // stopped: the factors of no day
    EXPECT_EQ(h.ShadingFactors(2, 1, 2), 1);
    RunHorizonWindow running;
    Draw(h, running, 0, 59, none);
    // Cells 0..18 of 0..90 in steps of 3 are blocked, each weighed 1 + e / 90; no winter sun above 20.
    EXPECT_NEAR(h.ShadingFactors(2, 1, 2), 0.8 * (46.5 - 7.7) / 46.5, 1e-4); // 32-bit sums
    // At latitude 59 the midwinter sun reaches about 90 - 59 - 23.4 = 7.6 degrees, far below the
    // ring. Sun was counted but all of it shaded, which gives 0 and not the 1 of an empty sum.
    EXPECT_EQ(h.ShadingFactors(1, 1, 2), 0);
}

TEST(HorizonDialog, ZeroRebuildsTheSkyFromTheParts) {
    // The block covers columns 90 to 180 up to 30 degrees, so column 135 is blocked at 10 and open
    // at 50.
    ShadingFactor h = horizon(0, 0, {block(-90, 0, 30)});
    h.SkyViewTable(270, 80) = 0.3f; // west, high up: no part covers it
    h.TotalCounter(1, 1, 1) = h.ShadeCounter(2, 4, 2) = 5;
    FakeWindow w;
    Zero_(h, w);
    EXPECT_EQ(h.SkyViewTable(270, 80), 1);
    EXPECT_EQ(h.SkyViewTable(135, 10), 0); // inside the block (south-east, low)
    EXPECT_EQ(h.SkyViewTable(135, 50), 1);
    EXPECT_EQ(h.TotalCounter(1, 1, 1), 0);
    EXPECT_EQ(h.ShadeCounter(2, 4, 2), 0);
    EXPECT_EQ(w.runV, 0);
    EXPECT_TRUE(w.progressVisible); // the diagram continues the display
    EXPECT_FALSE(w.manualModeVisible);

    // Manual factors: only the manual frame, the sky as it was.
    FakeWindow manual;
    manual.manual = 1;
    h.SkyViewTable(270, 80) = 0.3f;
    Zero_(h, manual);
    EXPECT_TRUE(manual.manualModeVisible);
    EXPECT_EQ(h.SkyViewTable(270, 80), 0.3f);

    // The print page keeps its stop flag and shows no progress.
    FakeWindow print;
    print.name = "HorizontalShadingPrint";
    Zero_(h, print);
    EXPECT_EQ(print.runV, 7);
    EXPECT_FALSE(print.progressVisible);
    // The sky is rebuilt for the print page too; just the flag and the progress are left out.
    EXPECT_EQ(h.SkyViewTable(270, 80), 1);
}

TEST(HorizonDialog, PartLinesAndFactorBoxes) {
    ShadingFactor h = horizon(0, 0, {block(-12.5f, 40, 10)});
    h.Part[1].Name = "Skog";
    // The decimal sign is passed in, so -12.5 is written with a comma. The blank at the end of a
    // line is part of the expected text.
    EXPECT_EQ(HorizonPartLines(h, {","}),
              (std::vector<std::string>{"Horizont - 0 -180 grader till 180 grader ",
                                        "Skog -12,5 grader till 40 grader "}));
    h.ShadingFactors(2, 3, 2) = 0.12345f; // diffuse winter, west
    h.ShadingFactors(1, 0, 1) = 0.5f;     // direct summer, horizontal
    // The first index is the row: 0 is diffuse winter and 3 direct summer. The second is the
    // direction. Box [1][4] was not set and shows the 1 of a reset horizon.
    const auto boxes = HorizonFactorTexts(h);
    EXPECT_EQ(boxes[0][3], "0.1235");
    EXPECT_EQ(boxes[3][0], "0.5000");
    EXPECT_EQ(boxes[1][4], "1.0000");
}

} // namespace
} // namespace qel
