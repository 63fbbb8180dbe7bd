#include "ui/forms/grunden.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

TEST(Grunden, ConstructsWithItsMdiAreaAndHostsChildWindows) {
    qel::Grunden window;
    EXPECT_EQ(window.objectName(), QString("Grunden"));
    auto *area = qobject_cast<QMdiArea *>(window.centralWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area, window.mdiArea());
    window.show();
    QMdiSubWindow *child = area->addSubWindow(new QLabel("res"));
    child->show();
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_TRUE(child->isVisible());
}

} // namespace
