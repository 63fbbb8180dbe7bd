/*
 * Drives the chart control through its model and checks what comes out: the Qt chart objects it
 * builds, the pixels it paints, a PDF page, the clipboard image and the callbacks for clicks. The
 * bar tests share one two-series sample, change the part they are about, and then either call
 * Refresh and look at the shown chart or ask for a picture directly. Refresh replaces the QChart,
 * so pointers to a chart, its axes or its series have to be fetched again after it. Pixel checks
 * count matching colours against loose limits, so that fonts and softened edges do not decide the
 * result.
 */
#include "platform/qt/chart_control.h"

#include "platform/qt/image_canvas.h"
#include "platform/qt/printer_canvas.h"
#include "support/qt_chart_texts.h"
#include "support/qt_shown_chart.h"
#include "support/test_env.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

using qel::ChartModel;

// Two stacked bars of two series: a red solid one below and a blue hatched one above.
void fillSample(ChartModel &m) {
    // Row 0 holds the series names and column 0 the category labels, so the figures start at index
    // 1 both ways: at(2, 2) is the second series' value in the second category.
    qel::ChartDataArray a;
    a.ReDim(2, 2);
    a.at(0, 1) = std::string("heating");
    a.at(0, 2) = std::string("cooling");
    a.at(1, 0) = std::string("A");
    a.at(2, 0) = std::string("");
    // Both bars stack to the same height, 30 + 20 = 50 and 10 + 40 = 50, which stays below the
    // fixed top of 80 in the axis test.
    a.at(1, 1) = 30.0;
    a.at(1, 2) = 20.0;
    a.at(2, 1) = 10.0;
    a.at(2, 2) = 40.0;
    m.setChartData(a);
    m.chartType = qel::ChartType::Bar2D;
    m.stacking = true;
    m.showLegend = true;
    // The pixel tests tell the series apart by these colours: pure red for the first, a pure blue
    // hatch on (128, 128, 255) for the second. A change here has to be followed in their colour
    // limits.
    m.series(1).brushStyle = qel::BrushStyle::Solid;
    m.series(1).fillColor = {255, 0, 0};
    m.series(2).brushStyle = qel::BrushStyle::Pattern;
    m.series(2).pattern = 7;
    m.series(2).patternColor = {0, 0, 255};
    m.series(2).fillColor = {128, 128, 255};
    m.valueAxisTitle = "Energy [kWh]";
}

// A null image has no rows and gives 0, so a check for zero matches means something only next to
// one that finds pixels.
int countPixels(const QImage &image, const std::function<bool(QColor)> &match) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixelColor(x, y)))
                ++n;
    return n;
}

// What a window sets beyond the model acts on the shown chart: sizes keep each axis's own font family,
// titles change only on the axes asked for, and the next Refresh builds the chart from the model again.
TEST(ChartControl, TextSizesSetOnTheShownChartReachTheAxesAsked) {
    plat::ChartControl control;
    fillSample(control.model());
    control.model().axisTitleFont = {.name = "DejaVu Serif", .size = 9, .color = {}};
    control.model().secondAxisHidden = true;
    control.Refresh();
    QChart *chart = qeltest::shownChart(control);
    QAbstractAxis *across = chart->axes(Qt::Horizontal).value(0);
    QAbstractAxis *up = chart->axes(Qt::Vertical).value(0);
    ASSERT_NE(across, nullptr);
    ASSERT_NE(up, nullptr);
    // The family is read from the axis instead of repeated from the model, so the later check
    // compares with what the axis really holds.
    const QString family = up->titleFont().family();
    ASSERT_EQ(up->titleFont().pointSize(), 9);

    // With only the horizontal axis asked for, the label size still reaches both axes, while the
    // title size changes on that axis alone: labels 17 and 17, titles 17 and 9.
    control.setAxesPointSize(17, Qt::Horizontal);
    EXPECT_EQ(across->labelsFont().pointSize(), 17);
    EXPECT_EQ(up->labelsFont().pointSize(), 17);
    EXPECT_EQ(across->titleFont().pointSize(), 17);
    EXPECT_EQ(up->titleFont().pointSize(), 9) << "a vertical title keeps its size";
    control.setAxesPointSize(13, Qt::Horizontal | Qt::Vertical);
    EXPECT_EQ(up->titleFont().pointSize(), 13);
    EXPECT_EQ(up->titleFont().family(), family);

    QFont font(QStringLiteral("DejaVu Sans"), 11);
    // Replaces the whole font, family included, on the labels and titles of both axes, where
    // setAxesPointSize changes the size only.
    control.setAxesFont(font);
    for (QAbstractAxis *axis : {across, up}) {
        EXPECT_EQ(axis->labelsFont(), font);
        EXPECT_EQ(axis->titleFont(), font);
    }
    font.setPointSize(15);
    control.setLegendFont(font);
    EXPECT_EQ(control.legendFont(), font);
    EXPECT_EQ(chart->legend()->font(), font);
    control.setTitlePointSize(12.5);
    // Compared through pointSizeF because pointSize returns a whole number and would lose the half
    // point.
    EXPECT_EQ(chart->titleFont().pointSizeF(), 12.5);
    control.setCategoryLabelsUpright();
    EXPECT_EQ(across->labelsAngle(), -90);
    EXPECT_EQ(up->labelsAngle(), 0);

    // Rebuilding drops what was set on the shown chart: the label angle returns to 0 and the title
    // size to the model's 9. From here on the old chart serves only as an address to compare with,
    // and the axes are taken from the new one.
    control.Refresh();
    QChart *rebuilt = qeltest::shownChart(control);
    ASSERT_NE(rebuilt, chart);
    EXPECT_EQ(rebuilt->axes(Qt::Horizontal).value(0)->labelsAngle(), 0);
    EXPECT_EQ(rebuilt->axes(Qt::Vertical).value(0)->titleFont().pointSize(), 9);
}

TEST(ChartControl, DrawsTheModelsBarsAndAxis) {
    plat::ChartControl control;
    fillSample(control.model());
    control.model().valueScale = {false, 80, 0, 4, 2};
    control.Refresh();
    QChart *chart = qeltest::shownChart(control);
    ASSERT_EQ(chart->series().size(), 1);
    auto *bars = qobject_cast<QStackedBarSeries *>(chart->series().first());
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 2);
    // Both model series sit in one Qt series as its bar sets. Qt counts from 0 and the model from
    // 1, so barSets()[1]->at(1) is the model's at(2, 2), 40.
    EXPECT_EQ(bars->barSets()[1]->label(), "cooling");
    EXPECT_EQ(bars->barSets()[1]->at(1), 40.0);
    auto *axis = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).first());
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->max(), 80);
    // Four divisions need five ticks, as Qt counts both ends, and two parts to a division need one
    // minor tick between them.
    EXPECT_EQ(axis->tickCount(), 5);
    EXPECT_EQ(axis->minorTickCount(), 1);
    EXPECT_EQ(axis->titleText(), "Energy [kWh]");
    EXPECT_EQ(chart->legend()->alignment(), Qt::AlignTop);

    control.model().stacking = false;
    control.Refresh();
    // The cast gives nullptr for any other series type, which shows that the bars are no longer
    // stacked.
    EXPECT_EQ(qobject_cast<QStackedBarSeries *>(qeltest::shownChart(control)->series().first()), nullptr);
}

// Runs that follow each other refresh the chart each time; what shows is the last model, drawn when it is
// asked for, at the next pass of the message loop, or when a picture of the control is taken at once.
// The value axis writes its figures in the machine's number form: a decimal comma where the machine has
// one, and no thousands separator.
TEST(ChartControl, TheAxisFiguresTakeTheMachinesDecimalSign) {
    struct Case {
        QLocale machine;
        const char *half, *thousands;
    };
    // Copies the current default so that it can be put back at the end; setDefault acts on the
    // whole process and would otherwise reach the tests that follow.
    const QLocale was;
    for (const Case &c : {Case{QLocale::c(), "2.5", "1000.0"},
                          Case{QLocale(QLocale::Swedish, QLocale::Sweden), "2,5", "1000,0"}}) {
        SCOPED_TRACE(c.half);
        QLocale::setDefault(c.machine);
        // Four divisions of 5 are 1.25 each, so the second tick reads 2.5; four divisions of 2000
        // are 500 each, so the second reads 1000, large enough to show a thousands separator if
        // one were written.
        for (const auto &[top, wanted] : {std::pair{5.0, c.half}, std::pair{2000.0, c.thousands}}) {
            // Window and control are made anew for each case, after the locale is set, so no
            // figures written under another locale can be left over. The window owns the control
            // and deletes it.
            QWidget window;
            window.resize(400, 300);
            auto *control = new plat::ChartControl(&window);
            control->resize(400, 300);
            fillSample(control->model());
            control->model().valueScale = {false, top, 0, 4, 1};
            control->Refresh();
            window.show();
            QChart *chart = qeltest::shownChart(*control);
            ASSERT_NE(chart, nullptr);
            const QStringList labels = [&] {
                QStringList all;
                for (const QGraphicsTextItem *t : qeltest::chartTexts(*control))
                    all << t->toPlainText();
                return all;
            }();
            // The list is searched for a whole label, so "1,000.0" would not pass for "1000.0".
            EXPECT_TRUE(labels.contains(QString::fromLatin1(wanted))) << labels.join(" | ").toStdString();
        }
    }
    QLocale::setDefault(was);
}

TEST(ChartControl, RefreshedOftenItShowsTheLastModel) {
    QWidget window;
    window.resize(400, 300);
    auto *control = new plat::ChartControl(&window);
    control->resize(400, 300);
    fillSample(control->model());
    control->Refresh();
    control->model().stacking = false;
    // Both refreshes come before the window is shown, so the chart seen afterwards has to follow
    // the second state of the model, without stacking.
    control->Refresh();
    window.show();
    EXPECT_EQ(qobject_cast<QStackedBarSeries *>(qeltest::shownChart(*control)->series().first()), nullptr)
        << "the chart as it was last refreshed while hidden";

    const QChart *before = qeltest::shownChart(*control);
    control->model().stacking = true;
    control->Refresh();
    // Gives the message loop one pass, in which the refreshed chart may be drawn; the old pointer
    // is then only compared, not followed.
    QCoreApplication::processEvents();
    EXPECT_NE(qeltest::shownChart(*control), before);
    EXPECT_NE(qobject_cast<QStackedBarSeries *>(qeltest::shownChart(*control)->series().first()), nullptr);

    // Red bars of the first series, gone once the model has no data; the picture is taken at once.
    auto redIn = [](const QImage &image) {
        // The limits leave room for softened edges of the red bars and still exclude the blue
        // hatch, its (128, 128, 255) ground and the green set below.
        return countPixels(image, [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; });
    };
    // Proves that red is there to begin with; without this the count of 0 below would also hold
    // for a blank picture.
    ASSERT_GT(redIn(control->grab().toImage()), 100);
    control->model().series(1).fillColor = {0, 200, 0};
    control->Refresh();
    // No events are processed between Refresh and grab, so taking the picture must itself bring
    // the chart up to date.
    EXPECT_EQ(redIn(control->grab().toImage()), 0);
}

// A chart that shows under a window covering it whole (the main window's chooser over the results at
// start) shows the last model as soon as it is uncovered.
TEST(ChartControl, ACoveredChartShowsTheLastModelOnceUncovered) {
    QWidget window;
    window.resize(400, 300);
    auto *control = new plat::ChartControl(&window);
    control->resize(400, 300);
    // A sibling made later lies on top, so this one hides the control of the same size. Filling
    // its background makes it opaque, which lets Qt leave out painting what is under it.
    auto *cover = new QWidget(&window);
    cover->resize(400, 300);
    cover->setAutoFillBackground(true);
    fillSample(control->model());
    control->Refresh();
    window.show();
    QCoreApplication::processEvents();
    control->model().series(1).fillColor = {0, 200, 0};
    control->Refresh();
    QCoreApplication::processEvents();

    cover->hide();
    // Taken right after the cover goes, without another pass of the message loop, so the green
    // model refreshed under the cover must already be the one painted.
    const QImage shot = window.grab().toImage();
    EXPECT_GT(countPixels(shot, [](QColor c) { return c.green() > 180 && c.red() < 40 && c.blue() < 40; }),
              100)
        << "the bars of the last model";
    EXPECT_EQ(countPixels(shot, [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }), 0)
        << "none of the first";
}

TEST(ChartControl, PictureOffscreenShowsTheBarsInTheirColours) {
    plat::ChartControl control;
    fillSample(control.model());
    // Neither a Refresh nor a shown window comes first: the picture is built from the model as it
    // stands, at the size asked for.
    const QImage image = control.picture(QSize(600, 400));
    ASSERT_EQ(image.size(), QSize(600, 400));
    const int red =
        countPixels(image, [](QColor c) { return c.red() > 230 && c.green() < 30 && c.blue() < 30; });
    const int blue =
        countPixels(image, [](QColor c) { return c.blue() > 230 && c.red() < 30 && c.green() < 30; });
    // Matched exactly, because the ground between the hatch lines keeps the model's fill colour
    // unblended.
    const int lightBlue =
        countPixels(image, [](QColor c) { return c.red() == 128 && c.green() == 128 && c.blue() == 255; });
    EXPECT_GT(red, 1000) << "the solid series fills its bars";
    EXPECT_GT(blue, 100) << "the hatch is drawn in the pattern colour";
    EXPECT_GT(lightBlue, 100) << "over the fill colour";

    // The same on a picture box's image, as a printed page gets it.
    plat::ImageCanvas canvas(300, 200);
    canvas.paintPicture(control.canvasPicture(300, 200), 0, 0);
    // The limit is lower than above because 300 x 200 has a quarter of the pixels of 600 x 400.
    EXPECT_GT(countPixels(canvas.image(),
                          [](QColor c) { return c.red() > 230 && c.green() < 30 && c.blue() < 30; }),
              100);
}

TEST(ChartControl, PrintsOnAPrinterPage) {
    qeltest::TempDir dir;
    const auto empty = dir / "empty.pdf";
    const auto chart = dir / "chart.pdf";
    plat::ChartControl control;
    fillSample(control.model());
    for (const auto &path : {empty, chart}) {
        plat::PrinterCanvas printer(QString::fromStdString(path.string()), plat::PrinterCanvas::Output::Pdf);
        // Both documents get the same text, so they differ by the chart alone and the empty one
        // measures what a bare page costs in bytes.
        printer.printText(" ");
        if (path == chart)
            control.paintOn(printer, QRectF(200, 500, 3000, 2400));
        // The file is read back only after endDoc has reported success, as a PDF is complete only
        // once its document is ended.
        ASSERT_TRUE(printer.endDoc()) << printer.errorString().toStdString();
    }
    const std::string pdf = qeltest::readAll(chart);
    EXPECT_EQ(pdf.substr(0, 4), "%PDF");
    EXPECT_GT(pdf.size(), qeltest::readAll(empty).size() + 1000) << "the page holds the chart";
}

TEST(ChartControl, EditCopyPutsThePictureOnTheClipboard) {
    plat::ChartControl control;
    fillSample(control.model());
    control.Refresh();
    // Resized after the Refresh, so the copied picture must take the control's present size.
    control.resize(400, 300);
    // Emptied first so that a picture left by something else cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    control.EditCopy();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(400, 300));
}

TEST(ChartControl, ClicksReportSeriesAndPointFromOne) {
    plat::ChartControl control;
    fillSample(control.model());
    control.Refresh();
    // Reported numbers start at 1, so a 0 left here means that the callback was not called.
    int series = 0, point = 0, legendSeries = 0;
    control.onDataPointSelected = [&](int s, int p) {
        series = s;
        point = p;
    };
    control.onSeriesSelected = [&](int s) { legendSeries = s; };
    auto *bars = qobject_cast<QAbstractBarSeries *>(qeltest::shownChart(control)->series().first());
    ASSERT_NE(bars, nullptr);
    // Emits Qt's own signal in place of a real click. Index 1 and the second bar set, both counted
    // from 0, must arrive as point 2 and series 2.
    emit bars->clicked(1, bars->barSets()[1]);
    EXPECT_EQ(series, 2);
    EXPECT_EQ(point, 2);
    const auto markers = qeltest::shownChart(control)->legend()->markers(bars);
    ASSERT_EQ(markers.size(), 2);
    emit markers[0]->clicked();
    EXPECT_EQ(legendSeries, 1);
}

TEST(ChartControl, AMousePressIsReportedWithItsButton) {
    plat::ChartControl control;
    fillSample(control.model());
    control.Refresh();
    control.resize(300, 200);
    control.show();
    Qt::MouseButton pressed = Qt::NoButton;
    control.onMouseDown = [&](Qt::MouseButton b, Qt::KeyboardModifiers, QPointF) { pressed = b; };
    auto *view = control.findChild<QChartView *>();
    ASSERT_NE(view, nullptr);
    // A graphics view receives its mouse events through its viewport, so the press goes there.
    // sendEvent delivers before it returns, which allows an event on the stack and a check
    // straight after.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), view->viewport()->mapToGlobal(QPointF(5, 5)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    EXPECT_EQ(pressed, Qt::RightButton);
}

// The longest dark run along one of the top rows: the chart's frame, when it has one.
int topFrameLength(const QImage &image) {
    int longest = 0;
    // The row is not checked against the height, so the image needs at least 20 rows.
    for (int y = 0; y < 20; ++y) {
        // Counts the dark pixels of a row whether or not they touch, so text near the top adds to
        // the figure. The limits used below, under 100 and over 250 of 300, leave a wide gap for
        // that.
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 80)
                ++dark;
        longest = std::max(longest, dark);
    }
    return longest;
}

TEST(ChartControl, ACopiedChartGetsAFilledFramedBackground) {
    plat::ChartControl control;
    fillSample(control.model());
    EXPECT_LT(topFrameLength(control.picture(QSize(300, 200))), 100);
    // The model alone is changed; the next picture picks it up without a Refresh.
    control.model().backdropFilled = true;
    control.model().backdropFramed = true;
    const QImage image = control.picture(QSize(300, 200));
    EXPECT_GT(topFrameLength(image), 250);
    EXPECT_EQ(image.pixelColor(150, 30), QColor(Qt::white)) << "inside the frame";
}

TEST(ChartControl, AFixedScaleWithoutARangeStillDraws) {
    plat::ChartControl control;
    fillSample(control.model());
    // With all its figures 0 the scale gives neither a top nor a number of divisions, and yet the
    // bars must come out at a visible height.
    control.model().valueScale = {false, 0, 0, 0, 0};
    control.Refresh();
    const QImage image = control.picture(QSize(300, 200));
    EXPECT_GT(countPixels(image, [](QColor c) { return c.red() > 230 && c.green() < 30 && c.blue() < 30; }),
              100)
        << "the bars are still drawn";
}

TEST(ChartControl, LinesForCurves) {
    plat::ChartControl control;
    qel::ChartDataArray a;
    a.ReDim(3, 1);
    a.at(0, 1) = std::string("weekday");
    // The values run from below zero through zero to above it, so the line crosses the zero level.
    a.at(1, 1) = -5.0;
    a.at(2, 1) = 0.0;
    a.at(3, 1) = 12.0;
    control.model().setChartData(a);
    control.model().chartType = qel::ChartType::Line2D;
    // The fill colour also colours the line, which is why the count below looks for green. Its
    // limit is only 50 because a thin line covers far fewer pixels than a bar.
    control.model().series(1).fillColor = {0, 128, 0};
    control.Refresh();
    ASSERT_EQ(qeltest::shownChart(control)->series().size(), 1);
    EXPECT_EQ(qeltest::shownChart(control)->series().first()->type(), QAbstractSeries::SeriesTypeLine);
    const QImage image = control.picture(QSize(400, 300));
    EXPECT_GT(countPixels(image, [](QColor c) { return c.green() > 100 && c.red() < 60 && c.blue() < 60; }),
              50);
}

} // namespace
