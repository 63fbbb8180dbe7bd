#include "support/test_env.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    qeltest::isolateEnvironment();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
