// The diagram editor opened through its opener on a diagram of the reports folder, fed with two report
// variables over two runs: its series and file entries, the axis titles and the legend tick reach the
// diagram and the chart; the texts over the chart are dragged, the panel is moved, and the chart's axis
// selection and plot drag are taken in.
#include "reports/forms/graph_option.h"

#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "platform/qt/chart_control.h"
#include "reports/chart_legends.h"
#include "reports/diagram_file.h"
#include "reports/forms/reports_windows_state.h"
#include "reports/report_chart.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/qt_answering_desktop.h"
#include "support/qt_calculated_program.h"
#include "support/qt_shown_chart.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// What the generator feeds: variable 1 the heat, 2 the cooling, over the runs 0 and 1, and the mission
// number of run 1.
void feed(reports::Graph &g) {
    g.SetVariablelistData(1, "QEL_heat");
    g.SetVariablelistData(2, "QEL_cool");
    g.SetNameVariable(1, "Heating energy");
    g.SetNameVariable(2, "Cooling energy");
    g.SetVariableValue(1, 0, "12.5");
    g.SetVariableValue(1, 1, "20");
    g.SetVariableValue(2, 0, "3,25");
    g.SetVariableValue(2, 1, "4");
    g.SetVariableValue(-1, 1, "M-12");
    g.SetFilelistData(0, "Reference.qel");
    g.SetFilelistData(1, "Compare.qel");
}

void choose(QComboBox *list, int k) {
    list->setCurrentIndex(k);
    list->activated(k);
}

void mouse(QWidget *w, QEvent::Type type, QPointF at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class GraphOptionWindow : public qeltest::CalculatedProgram {
protected:
    void SetUp() override {
        qeltest::CalculatedProgram::SetUp();
        if (HasFatalFailure())
            return;
        reports = root / "reports";
        fs::create_directories(reports);
        popt().GetAdress().Reports().Dir = reports.string();
        ASSERT_EQ(
            reports::writeDiagramFile(reports / "D.QELReportDiagram", reports::Graph{}, reports::Legends{}),
            "");
    }
    GraphOption &opened() {
        GraphOption &e =
            showGraphOption(reportsWindows().graphOption(), "D.QELReportDiagram",
                            popt().GetAdress().Reports().Dir, feed, programServices(), programDesktop());
        QApplication::processEvents();
        return e;
    }
    fs::path reports;
};

TEST_F(GraphOptionWindow, TheSeriesTabChoosesVariablesTextsAndColours) {
    GraphOption &e = opened();
    const GraphOption::Controls &u = e.controls();
    reports::Graph &g = e.graph();
    // A new diagram's four series; the variables handed over.
    ASSERT_EQ(u.SelectedSerie->count(), 4);
    EXPECT_EQ(u.SelectedSerie->itemText(3), "Serie 4");
    ASSERT_EQ(u.VariableList->count(), 2);
    EXPECT_EQ(u.VariableList->itemText(1), "QEL_cool");
    EXPECT_EQ(u.PresentValue->text(), "-");

    u.SerieCount->setText("2");
    u.SerieCount->editingFinished();
    EXPECT_EQ(g.serieCount(), 2);
    ASSERT_EQ(u.SelectedSerie->count(), 2);
    EXPECT_EQ(u.SelectedSerie->currentIndex(), 0);

    choose(u.SelectedSerie, 1);
    EXPECT_EQ(g.SeriePresent, 2);
    // Leaving the count unchanged keeps the series chosen.
    u.SerieCount->editingFinished();
    EXPECT_EQ(u.SelectedSerie->currentIndex(), 1);
    choose(u.VariableList, 1);
    EXPECT_EQ(g.SerieRefIndex(2), 2);
    EXPECT_EQ(g.SerieRefText(2), "QEL_cool");
    // The first file entry's column: "3,25" read with either decimal sign.
    EXPECT_EQ(u.PresentValue->text(), "3.25");

    // The description: the variable's own, shown but not typed; then a text of the series' own.
    ASSERT_EQ(u.SerieInfo->count(), 3);
    EXPECT_EQ(u.SerieInfo->itemText(2), "Cooling energy");
    choose(u.SerieInfo, 2);
    EXPECT_EQ(g.SerieInfoIndex(2), 3);
    EXPECT_EQ(u.SerieInfoText->text(), "Cooling energy");
    EXPECT_FALSE(u.SerieInfoText->isEnabled());
    choose(u.SerieInfo, 1);
    EXPECT_TRUE(u.SerieInfoText->isEnabled());
    qeltest::typeInto(u.SerieInfoText, "Kyla");
    EXPECT_EQ(g.SerieInfoText(2), "Kyla");
    choose(u.SerieInfo, 0);
    EXPECT_TRUE(u.SerieInfoText->isHidden());
    choose(u.SerieInfo, 1);
    EXPECT_EQ(u.SerieInfoText->text(), "Kyla");

    // The chart: one file entry (run 0); series 2 is the cooling with its own title.
    const ChartModel &m = e.mschart()->model();
    ASSERT_EQ(m.rowCount(), 1);
    ASSERT_EQ(m.columnCount(), 2);
    EXPECT_EQ(m.columnLabel(2), "Kyla");
    EXPECT_DOUBLE_EQ(m.data(1, 2), 3.25);
    EXPECT_DOUBLE_EQ(m.data(1, 1), 0.0); // series 1 names no variable of the list

    // The colour: a cancelled choice changes nothing; a chosen one clears "Auto".
    std::optional<std::int32_t> answer;
    std::int32_t offered = -1;
    e.setColourChooser([&](std::int32_t from) {
        offered = from;
        return answer;
    });
    const std::int32_t before = g.SerieFillColor(2);
    u.SerieAutoColor->click();
    EXPECT_EQ(g.SerieFillColorAuto(2), 1);
    u.SerieColorEdit->click();
    EXPECT_EQ(offered, before);
    EXPECT_EQ(g.SerieFillColor(2), before);
    EXPECT_EQ(g.SerieFillColorAuto(2), 1);
    answer = 16711680; // blue
    u.SerieColorEdit->click();
    EXPECT_EQ(g.SerieFillColor(2), 16711680);
    EXPECT_EQ(g.SerieFillColorAuto(2), 0);
    EXPECT_FALSE(u.SerieAutoColor->isChecked());
    EXPECT_EQ(m.series(2).fillColor, (ChartColor{0, 0, 255}));
    EXPECT_EQ(u.SerieColor->palette().color(QPalette::Window), QColor(0, 0, 255));

    u.SSTab->setCurrentIndex(5);
    qeltest::saveShotAs(e, "GraphOption_Series_English");

    // Without series, choosing a variable or a colour sets nothing.
    u.SerieCount->setText("0");
    u.SerieCount->editingFinished();
    EXPECT_EQ(u.SelectedSerie->count(), 0);
    const std::string first = g.SerieRefText(1);
    choose(u.VariableList, 1);
    EXPECT_EQ(g.SerieRefText(1), first);
    offered = -1;
    u.SerieColorEdit->click();
    EXPECT_EQ(offered, -1);
}

TEST_F(GraphOptionWindow, TheFilesTabChoosesRunsAndLabels) {
    GraphOption &e = opened();
    const GraphOption::Controls &u = e.controls();
    reports::Graph &g = e.graph();
    // A diagram without files shows one entry.
    EXPECT_EQ(g.fileCount(), 1);
    ASSERT_EQ(u.SelectedFileIndex->count(), 1);
    EXPECT_EQ(u.SelectedFileIndex->itemText(0), "File 1");
    ASSERT_EQ(u.SelectedFile->count(), 2);
    EXPECT_EQ(u.DefStapleInfoChoise->count(), 9);

    u.FileCount->setText("2");
    u.FileCount->editingFinished();
    EXPECT_EQ(g.fileCount(), 2);
    ASSERT_EQ(u.SelectedFileIndex->count(), 2);
    choose(u.SelectedFileIndex, 1);
    EXPECT_EQ(g.FilePresent, 2);
    choose(u.SelectedFile, 1);
    EXPECT_EQ(g.FileRefIndex(2), 2);
    EXPECT_EQ(g.FileRefText(2), "Compare.qel");

    // The label of each choice, and whether it is typed.
    struct Case {
        int choice;
        const char *shown;
        bool typed;
    };
    const Case cases[] = {{1, "Compare.qel", false}, {2, "M-12", false}, {0, "", true}};
    for (const Case &c : cases) {
        choose(u.DefStapleInfoChoise, c.choice);
        EXPECT_EQ(g.FileInfoIndex(2), c.choice + 1);
        EXPECT_EQ(u.DefStapleInfo->text().toStdString(), c.shown) << c.choice;
        EXPECT_EQ(u.DefStapleInfo->isEnabled(), c.typed) << c.choice;
    }
    qeltest::typeInto(u.DefStapleInfo, "Alternative");
    EXPECT_EQ(g.FileInfoData(2), "Alternative");
    // Another choice keeps the own label: typing then changes nothing.
    choose(u.DefStapleInfoChoise, 1);
    qeltest::typeInto(u.DefStapleInfo, "Other");
    EXPECT_EQ(g.FileInfoData(2), "Alternative");
    EXPECT_EQ(e.mschart()->model().rowLabel(2), "Compare.qel");
    choose(u.DefStapleInfoChoise, 0);
    EXPECT_EQ(u.DefStapleInfo->text(), "Alternative");
    EXPECT_EQ(e.mschart()->model().rowLabel(2), "Alternative");

    // Series 1 of the heat: run 0 gives 12.5, run 1 gives 20.
    choose(u.VariableList, 0);
    const ChartModel &m = e.mschart()->model();
    ASSERT_EQ(m.rowCount(), 2);
    EXPECT_DOUBLE_EQ(m.data(1, 1), 12.5);
    EXPECT_DOUBLE_EQ(m.data(2, 1), 20.0);
    // The value shown is that of the chosen file entry's column.
    EXPECT_EQ(u.PresentValue->text(), "20");

    // Too many is refused with the range; none gives one entry again.
    u.FileCount->setText("21");
    u.FileCount->editingFinished();
    EXPECT_EQ(prompt.asked().back().text, "The number of files is 0 to 20");
    EXPECT_EQ(g.fileCount(), 2);
    u.FileCount->setText("0");
    u.FileCount->editingFinished();
    EXPECT_EQ(g.fileCount(), 1);
    ASSERT_EQ(u.SelectedFileIndex->count(), 1);

    u.SSTab->setCurrentIndex(3);
    qeltest::saveShotAs(e, "GraphOption_Files_English");
}

TEST_F(GraphOptionWindow, AFileEntryWithoutItsRunIsToldAndMendedByChoosingIt) {
    // Entry 2 of this file names no run.
    reports::Graph stored;
    ASSERT_TRUE(stored.setFileCount(2));
    stored.FileRefIndex(1) = 1;
    ASSERT_EQ(reports::writeDiagramFile(reports / "D.QELReportDiagram", stored, reports::Legends{}), "");
    GraphOption &e = opened();
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_EQ(prompt.asked().back().text,
              "The diagram cannot be drawn: an entry refers to a run or variable the report does not have.");
    EXPECT_TRUE(e.isVisible());
    // Shown, the entry takes the first run, and the chart has both.
    choose(e.controls().SelectedFileIndex, 1);
    EXPECT_EQ(e.graph().FileRefIndex(2), 1);
    EXPECT_EQ(e.mschart()->model().rowCount(), 2);
}

TEST_F(GraphOptionWindow, TitlesAndEntriesSavedLoadBackToTheSameDiagram) {
    GraphOption &e = opened();
    const GraphOption::Controls &u = e.controls();
    reports::Graph &g = e.graph();
    qeltest::typeInto(u.PrimAxisLabel, "Effekt [kW]");
    EXPECT_EQ(g.PrimAxisTitle, "Effekt [kW]");
    EXPECT_EQ(e.mschart()->model().valueAxisTitle, "Effekt [kW]");
    // The file's separator would cut the title: it is told and left out.
    qeltest::typeInto(u.Text3, "Energi\xC2\xA4kWh");
    EXPECT_EQ(g.SecAxisTitle, "EnergikWh");
    EXPECT_EQ(u.Text3->text(), "EnergikWh");
    EXPECT_EQ(prompt.asked().back().text,
              "The sign \xC2\xA4 separates the fields of the diagram file and is left out.");
    EXPECT_TRUE(e.mschart()->model().secondAxisHidden);
    e.UseAxis(2)->click();
    EXPECT_FALSE(e.mschart()->model().secondAxisHidden);
    EXPECT_EQ(e.mschart()->model().secondValueAxisTitle, "EnergikWh");
    qeltest::typeInto(e.Axis(2, 0), "40");
    const auto vertical = qeltest::shownChart(*e.mschart())->axes(Qt::Vertical);
    ASSERT_EQ(vertical.size(), 2);
    EXPECT_EQ(vertical[0]->titleText(), "Effekt [kW]");
    EXPECT_EQ(vertical[1]->titleText(), "EnergikWh");
    EXPECT_TRUE(vertical[1]->isVisible());

    u.SerieCount->setText("2");
    u.SerieCount->editingFinished();
    choose(u.SelectedSerie, 1);
    choose(u.VariableList, 1);
    choose(u.SerieInfo, 1);
    qeltest::typeInto(u.SerieInfoText, "Kyla");
    u.FileCount->setText("2");
    u.FileCount->editingFinished();
    choose(u.SelectedFileIndex, 1);
    choose(u.SelectedFile, 1);
    choose(u.DefStapleInfoChoise, 0);
    qeltest::typeInto(u.DefStapleInfo, "Alternative");
    // An opened diagram shows its first file entry.
    choose(u.SelectedFileIndex, 0);
    std::vector<std::string> record;
    g.Save(record);

    const fs::path saved = reports / "Titles.QELReportDiagram";
    std::string toLoad = saved.string();
    e.setFileChoosers([&] { return saved.string(); }, [&] { return toLoad; });
    ASSERT_TRUE(e.SaveAs());
    e.New();
    EXPECT_EQ(g.PrimAxisTitle, "");
    EXPECT_EQ(u.PrimAxisLabel->text(), "");
    EXPECT_EQ(g.serieCount(), 4);
    ASSERT_TRUE(e.Load());
    std::vector<std::string> back;
    g.Save(back);
    EXPECT_EQ(back, record);
    EXPECT_EQ(g.PrimAxisTitle, "Effekt [kW]");
    EXPECT_EQ(g.SecAxisTitle, "EnergikWh");
    EXPECT_EQ(g.SerieRefText(2), "QEL_cool");
    EXPECT_EQ(g.SerieInfoText(2), "Kyla");
    EXPECT_EQ(g.FileRefText(2), "Compare.qel");
    EXPECT_EQ(g.FileInfoData(2), "Alternative");
    // The boxes show what was loaded.
    EXPECT_EQ(u.PrimAxisLabel->text(), "Effekt [kW]");
    EXPECT_EQ(u.Text3->text(), "EnergikWh");
    EXPECT_EQ(u.SelectedSerie->count(), 2);
    EXPECT_EQ(e.mschart()->model().columnLabel(2), "Kyla");
    EXPECT_EQ(e.mschart()->model().rowLabel(2), "Alternative");
    u.SSTab->setCurrentIndex(0);
    qeltest::saveShotAs(e, "GraphOption_Titles_English");
}

TEST_F(GraphOptionWindow, ItsFileDialogsAreTheDesktopsItWasOpenedWith) {
    const fs::path saved = reports / "Mine.QELReportDiagram";
    qeltest::AnsweringDesktop desktop; // the program's file dialog fails the test if asked
    desktop.answers = {saved.string(), saved.string()};
    QPointer<GraphOption> own;
    GraphOption &e = showGraphOption(own, "D.QELReportDiagram", reports, feed, programServices(), desktop);
    qeltest::typeInto(e.controls().PrimAxisLabel, "Effekt [kW]");
    ASSERT_TRUE(e.SaveAs());
    EXPECT_TRUE(fs::exists(saved));
    e.New();
    EXPECT_EQ(e.graph().PrimAxisTitle, "");
    ASSERT_TRUE(e.Load());
    EXPECT_EQ(e.graph().PrimAxisTitle, "Effekt [kW]");
    ASSERT_EQ(desktop.asked.size(), 2u);
    const bool saves[] = {true, false};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(desktop.asked[i].save, saves[i]) << i;
        EXPECT_EQ(desktop.asked[i].folder, reports.string()) << i;
        EXPECT_EQ(desktop.asked[i].defaultExtension, "QELReportDiagram") << i;
    }
    delete own.data();
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(GraphOptionWindow, TheLegendTickTakesTheListedNameOrNone) {
    GraphOption &e = opened();
    const GraphOption::Controls &u = e.controls();
    reports::Graph &g = e.graph();
    EXPECT_EQ(g.LegendName, "");
    EXPECT_FALSE(u.Legent->isChecked());
    EXPECT_TRUE(u.LegentList_0->isHidden());
    EXPECT_TRUE(u.EditLegend->isHidden());
    ASSERT_EQ(u.LegentList_0->count(), 1);
    EXPECT_EQ(u.LegentList_0->itemText(0), "Standard");
    EXPECT_FALSE(e.mschart()->model().showLegend);

    u.Legent->click();
    EXPECT_EQ(g.LegendName, "Standard");
    EXPECT_FALSE(u.LegentList_0->isHidden());
    EXPECT_FALSE(u.EditLegend->isHidden());
    EXPECT_TRUE(e.mschart()->model().showLegend);
    // Editing a legend is not offered: the button changes nothing.
    u.EditLegend->click();
    EXPECT_EQ(g.LegendName, "Standard");

    u.Legent->click();
    EXPECT_EQ(g.LegendName, "");
    EXPECT_TRUE(u.LegentList_0->isHidden());
    EXPECT_FALSE(e.mschart()->model().showLegend);

    // A diagram of two legends showing the second: the list stands on it.
    reports::Legends two;
    reports::LegendEditor names;
    ASSERT_TRUE(two.Additem(names));
    reports::Graph stored;
    stored.LegendName = "Legend nr 2";
    ASSERT_EQ(reports::writeDiagramFile(reports / "Two.QELReportDiagram", stored, two), "");
    GraphOption &again =
        showGraphOption(reportsWindows().graphOption(), "Two.QELReportDiagram",
                        popt().GetAdress().Reports().Dir, feed, programServices(), programDesktop());
    ASSERT_EQ(&again, &e);
    ASSERT_EQ(u.LegentList_0->count(), 2);
    EXPECT_TRUE(u.Legent->isChecked());
    EXPECT_EQ(u.LegentList_0->currentIndex(), 1);
    EXPECT_EQ(e.legend().Present, 2);
    // Another name in the list changes nothing until the tick is set again.
    choose(u.LegentList_0, 0);
    EXPECT_EQ(g.LegendName, "Legend nr 2");
    u.Legent->click();
    u.Legent->click();
    EXPECT_EQ(g.LegendName, "Standard");
}

TEST_F(GraphOptionWindow, TextsAreDraggedAndThePanelGoesRoundTheCorners) {
    GraphOption &e = opened();
    QLabel *text = e.AdditionalText(0);
    ASSERT_NE(text, nullptr);
    const QPoint start = text->pos();
    // A move without a press moves nothing.
    mouse(text, QEvent::MouseMove, {30, 12});
    EXPECT_EQ(text->pos(), start);
    mouse(text, QEvent::MouseButtonPress, {5, 5});
    mouse(text, QEvent::MouseMove, {25, 15});
    EXPECT_EQ(text->pos(), start + QPoint(20, 10));
    mouse(text, QEvent::MouseButtonRelease, {25, 15});
    mouse(text, QEvent::MouseMove, {60, 40});
    EXPECT_EQ(text->pos(), start + QPoint(20, 10));

    // A release on a handle moves the panel by the pointer.
    QWidget *panel = e.controls().SSTab;
    const QPoint at = panel->pos();
    mouse(e.Miveg1(2), QEvent::MouseButtonRelease, {10, 5});
    EXPECT_EQ(panel->pos(), at + QPoint(10, 5));
    EXPECT_EQ(e.cornerCounter(), 0);

    // Clicks: top right, bottom left, bottom right, top right.
    const int right = e.width() - panel->width();
    const int bottom = e.height() - panel->height();
    // The designed window of 900 by 712 and panel of 884 by 264.
    EXPECT_EQ(QPoint(right, bottom), QPoint(16, 448));
    const QPoint corners[] = {{right, 0}, {0, bottom}, {right, bottom}, {right, 0}};
    const int counters[] = {1, 2, 0, 1};
    for (int k = 0; k < 4; ++k) {
        QFrame *handle = e.Miveg1(k);
        mouse(handle, QEvent::MouseButtonPress, {0, 0});
        EXPECT_EQ(handle->cursor().shape(), Qt::SizeAllCursor);
        mouse(handle, QEvent::MouseButtonRelease, {0, 0});
        EXPECT_EQ(handle->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(panel->pos(), corners[k]) << k;
        EXPECT_EQ(e.cornerCounter(), counters[k]) << k;
    }
}

TEST_F(GraphOptionWindow, TheChartReportsItsAxesAndAMovedPlotIsStored) {
    GraphOption &e = opened();
    const GraphOption::Controls &u = e.controls();
    reports::Graph &g = e.graph();
    auto *view = e.mschart()->findChild<QGraphicsView *>();
    ASSERT_NE(view, nullptr);
    QWidget *area = view->viewport();
    const QRectF plot = qeltest::shownChart(*e.mschart())->plotArea();
    ASSERT_GT(plot.width(), 100);

    // A press beside the plot selects an axis: the first tab names it.
    struct Case {
        QPointF at;
        const char *info;
    };
    const Case cases[] = {{{plot.left() - 6, plot.center().y()}, "axisID=1 AxisIndex=1"},
                          {{plot.right() + 6, plot.center().y()}, "axisID=2 AxisIndex=1"},
                          {{plot.center().x(), plot.bottom() + 6}, "axisID=0 AxisIndex=1"}};
    for (const Case &c : cases) {
        u.SSTab->setCurrentIndex(4);
        mouse(area, QEvent::MouseButtonPress, c.at);
        mouse(area, QEvent::MouseButtonRelease, c.at);
        EXPECT_EQ(u.SSTab->currentIndex(), 0) << c.info;
        EXPECT_EQ(u.PAXinfo->text().toStdString(), c.info);
    }

    // Not selected and without the focus, a plot update changes nothing.
    e.mschart_FocusChanged(false);
    EXPECT_EQ(e.ChartOption, 0);
    const auto scaleBefore = g.ScalesValues;
    e.mschart_PlotUpdated();
    EXPECT_EQ(g.ScalesValues, scaleBefore);

    // Dragged 30 pixels right and 15 up: 450 and 225 twips; stored with one decimal and not redrawn.
    const ChartRect was = e.mschart()->plotLocation();
    const QPointF from = plot.center();
    mouse(area, QEvent::MouseButtonPress, from);
    EXPECT_EQ(e.ChartOption, 1);
    mouse(area, QEvent::MouseMove, from + QPointF(30, -15));
    mouse(area, QEvent::MouseButtonRelease, from + QPointF(30, -15));
    const double expected[] = {was.minX + 450, was.minY + 225, was.maxX + 450, was.maxY + 225};
    for (int i = 0; i < 4; ++i) {
        const double oneDecimal = std::round(expected[i] * 10) / 10;
        EXPECT_NEAR(g.ScalesValues[static_cast<std::size_t>(i)], oneDecimal, 0.01) << i;
        EXPECT_EQ(e.PictureBoxScale(i)->text(), QString::number(oneDecimal, 'f', 1)) << i;
    }
    EXPECT_EQ(g.ScaleAuto, 1);
    EXPECT_EQ(qeltest::shownChart(*e.mschart())->plotArea(),
              plot.translated(30, -15)); // no redraw put it back

    // Pressed at its bottom right corner, the plot is resized: 20 pixels wider and 10 lower at the bottom.
    const QRectF moved = qeltest::shownChart(*e.mschart())->plotArea();
    const QPointF corner = moved.bottomRight() - QPointF(3, 3);
    mouse(area, QEvent::MouseButtonPress, corner);
    mouse(area, QEvent::MouseMove, corner + QPointF(20, 10));
    mouse(area, QEvent::MouseButtonRelease, corner + QPointF(20, 10));
    const double resized[] = {expected[0], expected[1] - 150, expected[2] + 300, expected[3]};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(g.ScalesValues[static_cast<std::size_t>(i)], std::round(resized[i] * 10) / 10, 0.01) << i;

    // A double click on the selected chart stores its place on the window in twips.
    const QRect place = e.mschart()->geometry();
    mouse(area, QEvent::MouseButtonDblClick, from);
    EXPECT_EQ(g.Size, (std::array<float, 4>{place.x() * 15.0f, place.y() * 15.0f, place.width() * 15.0f,
                                            place.height() * 15.0f}));
    EXPECT_EQ(g.Size[2], 13260.0f);
}

TEST_F(GraphOptionWindow, TheFileMenuSavesLoadsEmptiesAndClosesAndAFailedSaveIsTold) {
    GraphOption &e = opened();
    const GraphOption::Controls &u = e.controls();
    EXPECT_EQ(e.currentFile(), reports / "D.QELReportDiagram");
    const std::size_t before = prompt.asked().size();
    // A folder stands where the file would go: the save is told as failed and the folder stays.
    const fs::path blocked = reports / "Blocked.QELReportDiagram";
    fs::create_directories(blocked / "kept");
    std::string toSave = blocked.string(), toLoad;
    int loadAsked = 0;
    e.setFileChoosers([&] { return toSave; },
                      [&] {
                          ++loadAsked;
                          return toLoad;
                      });
    e.graph().GraphType = 3;
    u.MNUSaveAs->trigger();
    ASSERT_EQ(prompt.asked().size(), before + 1);
    EXPECT_EQ(e.currentFile(), reports / "D.QELReportDiagram");
    EXPECT_TRUE(fs::is_directory(blocked / "kept"));

    // Save As to a free name, then "Save" writes there again.
    const fs::path saved = reports / "Typed.QELReportDiagram";
    toSave = saved.string();
    u.MNUSaveAs->trigger();
    EXPECT_EQ(e.currentFile(), saved);
    e.graph().GraphType = 7;
    toSave.clear();
    u.MNUSAve->trigger();
    EXPECT_EQ(prompt.asked().size(), before + 1);

    // New empties the diagram and forgets its file; Load asks, and cancelled, changes nothing.
    e.graph().GraphType = 5;
    u.MNUNEW->trigger();
    EXPECT_EQ(e.graph().GraphType, reports::Graph{}.GraphType);
    EXPECT_TRUE(e.currentFile().empty());
    u.MNULoad->trigger();
    EXPECT_EQ(loadAsked, 1);
    EXPECT_TRUE(e.currentFile().empty());
    toLoad = saved.string();
    u.MNULoad->trigger();
    EXPECT_EQ(loadAsked, 2);
    EXPECT_EQ(e.currentFile(), saved);
    EXPECT_EQ(e.graph().GraphType, 7);

    // Exit closes the editor.
    QPointer<GraphOption> alive(&e);
    u.MNUEXIT->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

TEST_F(GraphOptionWindow, ItsCaptionsAreWholeInBothLanguages) {
    {
        GraphOption &e = opened();
        for (int k = 0; k < e.controls().SSTab->count(); ++k) {
            e.controls().SSTab->setCurrentIndex(k);
            qeltest::expectWholeCaptions(e, "English");
        }
        e.controls().Legent->click();
        e.controls().SSTab->setCurrentIndex(4);
        qeltest::saveShotAs(e, "GraphOption_Options_English");
        e.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string name = "Svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
    GraphOption &e = opened();
    for (int k = 0; k < e.controls().SSTab->count(); ++k) {
        e.controls().SSTab->setCurrentIndex(k);
        qeltest::expectWholeCaptions(e, "Svenska");
    }
    e.controls().SSTab->setCurrentIndex(5);
    qeltest::saveShotAs(e, "GraphOption_Series_Svenska");
    e.controls().SSTab->setCurrentIndex(3);
    qeltest::saveShotAs(e, "GraphOption_Files_Svenska");
    e.controls().SSTab->setCurrentIndex(0);
    qeltest::saveShotAs(e, "GraphOption_Titles_Svenska");
    e.controls().Legent->click();
    e.controls().SSTab->setCurrentIndex(4);
    qeltest::saveShotAs(e, "GraphOption_Options_Svenska");
}

} // namespace
