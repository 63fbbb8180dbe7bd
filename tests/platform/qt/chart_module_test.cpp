// The chart module: without it, or with one of another version, the chart control says which file it is in
// the chart's place and the window works on; with it, a drawing comes out as SVG.
#include "platform/qt/chart_control.h"
#include "platform/qt/chart_module.h"

#include "platform/folders.h"
#include "support/test_env.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

struct Unusable {
    const char *what;
    std::filesystem::path folder;
    const char *said;
};

// The folders returned are plain paths and do not keep the temporary directory alive, so the
// caller must hold it for as long as it uses them.
std::vector<Unusable> unusableModules(const qeltest::TempDir &empty) {
    return {
        {"missing", empty.path(), "cannot be loaded"},
        {"of another version", plat::folders::programFolder() / "other_version_module", "another version"},
    };
}

TEST(ChartModule, AControlWithoutItsModuleSaysWhyInItsPlaceAndDrawsBlank) {
    const qeltest::TempDir empty;
    for (const auto &c : unusableModules(empty)) {
        SCOPED_TRACE(c.what);
        plat::ChartControl control(c.folder, nullptr);
        control.resize(200, 100);
        // The message has to name the full path of the file, folder included, so the expected text
        // is put together from the same folder that the control was given.
        const QString file = QString::fromStdString((c.folder / plat::kChartModuleFileName).string());
        EXPECT_TRUE(control.missingModule().contains(file)) << control.missingModule().toStdString();
        auto *message = control.findChild<QLabel *>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), control.missingModule());

        // The window's work on the chart goes on without it.
        control.model().setRowCount(2);
        // Both counts are set before setData so that cell (1, 1) exists when it is written.
        control.model().setColumnCount(1);
        control.model().setData(1, 1, 5);
        control.Refresh();
        control.show();
        control.keepLabelsWhole();
        control.fitBarLabels();
        control.setAxesPointSize(12, Qt::Horizontal);
        control.setLegendFont(control.legendFont());
        // Without the module there is no chart at all, so code that asks for the shown chart must
        // be ready for null.
        EXPECT_EQ(control.shownChart(), nullptr);
        const QImage picture = control.picture(QSize(30, 20));
        ASSERT_EQ(picture.size(), QSize(30, 20));
        // Uses ASSERT so that the first wrong pixel ends the test instead of reporting up to 30 x
        // 20 = 600 of them.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(picture.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    }
}

TEST(ChartModule, ADrawingIsTheSvgOfWhatWasPaintedAtItsSize) {
    std::string why;
    const plat::ChartModule *module = plat::chartModule(why);
    ASSERT_NE(module, nullptr) << why;
    const QByteArray svg = module->svg(QSize(40, 30), QStringLiteral("Copy graph"), [](QPainter &painter) {
        // Paints only the left half of the 40 x 30 drawing, so the viewBox checked below must come
        // from the size passed in and not from the extent of what was painted.
        painter.fillRect(QRect(0, 0, 20, 30), QColor(255, 0, 0));
    });
    EXPECT_TRUE(svg.contains("<svg")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 40 30\"")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("<title>Copy graph</title>")) << svg.toStdString();
    // The fill colour (255, 0, 0) in SVG's hexadecimal form, which shows that the painter's calls
    // reached the drawing.
    EXPECT_TRUE(svg.contains("#ff0000")) << svg.toStdString();
}

} // namespace
