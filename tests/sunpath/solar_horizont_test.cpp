/*
 * Checks the solar horizon component through its C factory and its interface, first linked into
 * the test and then loaded as a module. Calls return a status, and results come back through a
 * pointer. The calculation needs a fixed sequence of calls, which calculateRing holds. The
 * instances share one state that outlives them, so tests that read results run this sequence first
 * and do not rely on a new instance being empty.
 */
#include "sunpath/solar_horizont.h"

#include "platform/folders.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <memory>

extern "C" umbrit1::Status umbrit1_CreateSolarHorizont(std::int32_t version, umbrit1::ISolarHorizont **out);
extern "C" std::int32_t umbrit1_InterfaceVersion();

namespace umbrit1 {
namespace {

// The object is given back through its own release and not with delete, so the code that made it
// also disposes of it.
struct Release {
    void operator()(ISolarHorizont *p) const { p->release(); }
};
using Instance = std::unique_ptr<ISolarHorizont, Release>;

// The default is the factory linked into the test; the module test passes the one it has looked
// up. A null p is harmless to the holder, as unique_ptr does not call its deleter for null.
Instance create(CreateSolarHorizontFn factory = umbrit1_CreateSolarHorizont) {
    ISolarHorizont *p = nullptr;
    EXPECT_EQ(factory(kInterfaceVersion, &p), S_OK);
    return Instance(p);
}

// The value starts at -1, which is none of the expected results, so a call that writes nothing is
// noticed. An index out of range still returns S_OK; the code arrives as the value.
double factor(ISolarHorizont &c, int i1, int i2, int i3) {
    double v = -1;
    EXPECT_EQ(c.get_SolarFacktor(i1, i2, i3, &v), S_OK);
    return v;
}

double skyView(ISolarHorizont &c, int col, int e) {
    double v = -1;
    EXPECT_EQ(c.get_SkyView(col, e, &v), S_OK);
    return v;
}

double curve(ISolarHorizont &c, int k, int t) {
    double v = -1;
    EXPECT_EQ(c.get_SolarCurves(k, t, &v), S_OK);
    return v;
}

// The whole calling sequence for a ring of `top` degrees all round at 59 degrees.
void calculateRing(ISolarHorizont &c, double top) {
    // Reset comes first because it sets the detail count to 0 and the latitude to 59. The curves
    // and the sky view are then built before Calculate uses them. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    std::int32_t r = 0;
    ASSERT_EQ(c.put_Reset(0), S_OK);
    ASSERT_EQ(c.put_SetNrOfDetails(1), S_OK);
    ASSERT_EQ(c.put_Detail(0, -180, top, 0, 180, top, 0, 1, 1, 1, 1, 0), S_OK);
    ASSERT_EQ(c.put_Lattitude(59), S_OK);
    ASSERT_EQ(c.put_PrepSolarCurves(0, 0), S_OK);
    ASSERT_EQ(c.get_PrePaireSky(0, &r), S_OK);
    // The returned cell lies low in the sky, under the ring, so it is 0.
    EXPECT_EQ(r, 0);
    ASSERT_EQ(c.get_Calculate(12.0, &r), S_OK);
    EXPECT_EQ(r, 1);
}

TEST(SolarHorizont, OutOfRangeIndicesGiveCodes) {
    Instance c = create();
    calculateRing(*c, 10);
    // The indices are checked from left to right and the first bad one decides: {3, -1, -1} gives
    // 10 and {-1, 9, 9} gives 20. The last row is in range, and its 0 is an ordinary factor. The
    // limits are 2, 4 and 2.
    const struct {
        int i1, i2, i3;
        double code;
    } factors[] = {{3, 0, 0, 10}, {-1, 9, 9, 20}, {0, 5, 0, 30},   {0, -1, 0, 40},
                   {2, 4, 3, 50}, {2, 4, -1, 60}, {3, -1, -1, 10}, {0, 1, 0, 0}};
    for (const auto &f : factors)
        EXPECT_EQ(factor(*c, f.i1, f.i2, f.i3), f.code) << f.i1 << " " << f.i2 << " " << f.i3;
    EXPECT_NEAR(factor(*c, 2, 4, 2), 0.725, 3e-3); // north's winter diffuse

    // Curves run from 0 to 8 and their points from 0 to 240, and the curve number is checked
    // first.
    const struct {
        int k, t;
        double code;
    } curves[] = {{9, 0, 10}, {-1, 0, 20}, {0, 241, 30}, {0, -1, 40}, {9, -1, 10}};
    for (const auto &k : curves)
        EXPECT_EQ(curve(*c, k.k, k.t), k.code) << k.k << " " << k.t;

    // Here an index out of range reads as open sky and gives no code. The first three pairs would
    // lie behind the ring if they were merely clamped, so their 1 comes from the range check.
    for (auto [col, e] : {std::pair{361, 0}, {0, -1}, {-1, 5}, {5, 91}})
        EXPECT_EQ(skyView(*c, col, e), 1) << col << " " << e;
    EXPECT_EQ(skyView(*c, 180, 10), 0);
    EXPECT_EQ(skyView(*c, 180, 11), 1);
}

TEST(SolarHorizont, ANullResultPointerIsRefused) {
    Instance c = create();
    std::int32_t *noInt = nullptr;
    double *noDouble = nullptr;
    EXPECT_EQ(c->get_SolarFacktor(1, 1, 1, noDouble), E_POINTER);
    EXPECT_EQ(c->get_SetNrOfDetails(noInt), E_POINTER);
    EXPECT_EQ(c->get_Lattitude(noDouble), E_POINTER);
    EXPECT_EQ(c->get_PrePaireSky(0, noInt), E_POINTER);
    EXPECT_EQ(c->get_Calculate(12, noInt), E_POINTER);
    EXPECT_EQ(c->get_SkyView(0, 0, noDouble), E_POINTER);
    EXPECT_EQ(c->get_SolarCurves(0, 0, noDouble), E_POINTER);
}

TEST(SolarHorizont, ResetAndTheOrderOfTheBuilds) {
    Instance c = create();
    calculateRing(*c, 20);
    // These values from the 20 degree ring are kept to show what later calls leave alone.
    const double winterDiffuse = factor(*c, 2, 1, 2);
    const double curveValue = curve(*c, 8, 120);

    // A different latitude is set first, so the 59 read below can only come from Reset.
    ASSERT_EQ(c->put_Lattitude(10), S_OK);
    ASSERT_EQ(c->put_Reset(0), S_OK);
    double latitude = 0;
    ASSERT_EQ(c->get_Lattitude(&latitude), S_OK);
    EXPECT_EQ(latitude, 59);
    std::int32_t count = -1;
    ASSERT_EQ(c->get_SetNrOfDetails(&count), S_OK);
    EXPECT_EQ(count, 0);
    // Reset clears the sky view but keeps the curves and the factors.
    EXPECT_EQ(skyView(*c, 180, 10), 0);
    // Elevation 50 was open sky above the ring, so its 0 shows the clearing; elevation 10 was
    // already 0 before.
    EXPECT_EQ(skyView(*c, 180, 50), 0);
    EXPECT_EQ(curve(*c, 8, 120), curveValue);
    EXPECT_EQ(factor(*c, 2, 1, 2), winterDiffuse);

    std::int32_t r = -1;
    // A negative argument makes Calculate return 0 and leave the earlier factors standing.
    ASSERT_EQ(c->get_Calculate(-1, &r), S_OK);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(factor(*c, 2, 1, 2), winterDiffuse);

    // Slots outside 0..255 are ignored; put SkyView changes nothing.
    ASSERT_EQ(c->put_SetNrOfDetails(257), S_OK);
    ASSERT_EQ(c->put_Detail(-1, -180, 30, 0, 180, 30, 0, 1, 1, 1, 1, 0), S_OK);
    ASSERT_EQ(c->put_Detail(256, -180, 30, 0, 180, 30, 0, 1, 1, 1, 1, 0), S_OK);
    ASSERT_EQ(c->get_PrePaireSky(0, &r), S_OK);
    EXPECT_EQ(r, 1);
    ASSERT_EQ(c->put_SkyView(180, 10, 0.25), S_OK);
    EXPECT_EQ(skyView(*c, 180, 10), 1);

    // A PrepSolarCurves without a new latitude computes for 59 degrees.
    ASSERT_EQ(c->put_PrepSolarCurves(0, 0), S_OK);
    EXPECT_EQ(curve(*c, 8, 120), curveValue);
}

TEST(SolarHorizont, InstancesShareOneState) {
    Instance first = create();
    calculateRing(*first, 10);
    // This releases the instance and does not call the component's own Reset. The ring is still
    // there for the second instance.
    first.reset();
    Instance second = create();
    EXPECT_EQ(skyView(*second, 100, 10), 0);
    EXPECT_EQ(skyView(*second, 100, 11), 1);
    EXPECT_NEAR(factor(*second, 2, 0, 2), 0.7, 1e-9);
}

TEST(SolarHorizont, TheFactoryChecksTheVersion) {
    // The pointer starts as something other than null, so the check shows that the factory itself
    // clears it on refusal. It is never followed.
    ISolarHorizont *p = reinterpret_cast<ISolarHorizont *>(1);
    EXPECT_EQ(umbrit1_CreateSolarHorizont(kInterfaceVersion + 1, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(umbrit1_CreateSolarHorizont(kInterfaceVersion, nullptr), E_POINTER);
    EXPECT_EQ(umbrit1_InterfaceVersion(), kInterfaceVersion);
}

// The module beside the test, loaded as the program loads it.
TEST(SolarHorizontModule, LoadsFromBesideTheExecutableWithItsStateZero) {
    if (!qeltest::temporaryFolderRunsPrograms())
        GTEST_SKIP() << qeltest::kNoProgramsInTemp;
    const std::filesystem::path built = plat::folders::programFolder() / kModuleFileName;
    ASSERT_TRUE(std::filesystem::exists(built)) << built;
    // A copy of its own is a fresh load, whatever else this process has loaded.
    qeltest::TempDir dir;
    const std::filesystem::path copy = dir / kModuleFileName;
    std::filesystem::copy_file(built, copy);
    // RTLD_NOW resolves the module's functions at once, so a missing one fails here and not in a
    // later call. RTLD_LOCAL keeps its symbols from serving other modules.
    void *handle = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto version = reinterpret_cast<InterfaceVersionFn>(dlsym(handle, kVersionSymbol));
    auto factory = reinterpret_cast<CreateSolarHorizontFn>(dlsym(handle, kFactorySymbol));
    ASSERT_NE(version, nullptr);
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(version(), kInterfaceVersion);
    {
        // The inner block ends this instance before dlclose, because its release runs code inside
        // the module.
        Instance c = create(factory);
        double latitude = -1;
        ASSERT_EQ(c->get_Lattitude(&latitude), S_OK);
        EXPECT_EQ(latitude, 0);
        // Before the first build the sky view is 0 throughout and not open sky, and the latitude
        // is 0 until Reset makes it 59.
        EXPECT_EQ(skyView(*c, 180, 10), 0);
        EXPECT_EQ(factor(*c, 1, 0, 0), 0);
        EXPECT_EQ(curve(*c, 0, 120), 0);

        calculateRing(*c, 10);
        EXPECT_NEAR(factor(*c, 2, 0, 2), 0.7, 1e-9);
    }
    // Only the two C functions are shown.
    EXPECT_EQ(dlsym(handle, "_ZN7umbrit15ResetERNS_12SunPathStateE"), nullptr);
    dlclose(handle);
}

} // namespace
} // namespace umbrit1
