#include "platform/qt/fonts.h"
#include "support/test_env.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    qeltest::isolateEnvironment();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    plat::useProgramFont(); // the windows are measured in the font the program draws them in
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
