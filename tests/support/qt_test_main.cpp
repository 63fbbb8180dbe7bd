#include "platform/qt/fonts.h"
#include "support/test_env.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// QEL_TEST_SCREEN=<width>x<height>[x<scale>]: the offscreen screen has that size in pixels and the program
// runs at that scale factor, as on a small laptop or a screen at a larger scale. Without it the screen is a
// desktop's, larger than every window's designed size, so the windows show at the sizes their code gives.
void useTestScreen() {
    const char *given = std::getenv("QEL_TEST_SCREEN");
    if (given == nullptr)
        given = "1920x1200";
    if (std::string_view(std::getenv("QT_QPA_PLATFORM")) != "offscreen")
        return; // a real display, given on purpose
    int width = 0, height = 0, scale = 1;
    if (std::sscanf(given, "%dx%dx%d", &width, &height, &scale) < 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "QEL_TEST_SCREEN=%s is not <width>x<height>[x<scale>]\n", given);
        std::exit(2);
    }
    const std::string config = std::string(std::getenv("TMPDIR")) + "/screen.json";
    std::ofstream(config) << R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )" << width
                          << R"(, "height": )" << height
                          << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    ::setenv("QT_SCALE_FACTOR", std::to_string(scale).c_str(), 1);
}

} // namespace

// The sanitizer's options of every test (tests/CMakeLists.txt) also hold when ctest lists the tests: the
// font library leaks a little under a long temporary folder, which is no fault of the tests.
extern "C" const char *__asan_default_options() { return "detect_leaks=0:abort_on_error=0"; }

int main(int argc, char **argv) {
    qeltest::isolateEnvironment();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    useTestScreen();
    QApplication app(argc, argv);
    plat::useProgramFont(); // the windows are measured in the font the program draws them in
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
