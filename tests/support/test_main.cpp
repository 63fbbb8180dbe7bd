#include "support/test_env.h"

#include <gtest/gtest.h>

// The sanitizer's options of every test (tests/CMakeLists.txt) also hold when ctest lists the tests: the
// font library leaks a little under a long temporary folder, which is no fault of the tests.
extern "C" const char *__asan_default_options() { return "detect_leaks=0:abort_on_error=0"; }

int main(int argc, char **argv) {
    qeltest::isolateEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
