#pragma once
// "GraphOption": the editor of one report diagram, drawn live on its chart; Files saves, saves as and loads
// the diagram file, New empties it and Exit closes; Edit copies the chart and previews its data table. Its
// tabbed panel sets the series and files, axes and their titles, options, legend and font; on the chart
// the texts are dragged, an axis is selected and the plot is moved or resized.
#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "reports/chart_file_reader.h"
#include "reports/chart_legends.h"
#include "reports/report_chart.h"

#include <QPointF>
#include <QPointer>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QAction;
class QFrame;
class QPushButton;
class QTabWidget;

namespace plat {
class ChartControl;
}
namespace Ui {
class GraphOption;
}

namespace qel {

struct GraphOptionHost {
    // Reads the typed sizes and scales, and tells and asks the user.
    Services services;
    std::filesystem::path reportsFolder;
    // The report variables and runs fed into a loaded diagram, as the generator draws it.
    RequiredFunction<void(reports::Graph &)> fill;
    // A diagram file to write or to read; empty when the choice is cancelled.
    RequiredFunction<std::string()> chooseSaveFile;
    RequiredFunction<std::string()> chooseLoadFile;
    // A series colour chosen starting from the one given; nothing when the choice is cancelled.
    RequiredFunction<std::optional<std::int32_t>(std::int32_t)> chooseColour;
};

class GraphOption : public plat::Form {
    Q_OBJECT
public:
    explicit GraphOption(GraphOptionHost host, QWidget *parent = nullptr);
    ~GraphOption() override;

    reports::Graph &graph() { return graph_; }
    const reports::Legends &legend() const { return legend_; }
    plat::ChartControl *mschart() const;
    QComboBox *GraphType() const;
    QCheckBox *Stacking() const;
    QLineEdit *SerieCount() const;
    QCheckBox *ScaleAuto() const;
    // Left, top, width, height of the chart; min X, min Y, max X, max Y of its plot.
    QLineEdit *PictureboxSize(int i) const;
    QLineEdit *PictureBoxScale(int i) const;
    // Field i (maximum, minimum, major, minor division) of value axis n (1 primary, 2 secondary).
    QLineEdit *Axis(int n, int i) const;
    QCheckBox *AxisAuto(int n, int i) const;
    QCheckBox *UseAxis(int n) const;
    QCheckBox *UseCatAxis() const;
    QComboBox *FontNameList() const;
    QLineEdit *GFontSize() const;
    QCheckBox *GFontBold() const;
    QCheckBox *GFontItalic() const;
    QCheckBox *GFontUnderLine() const;
    QCheckBox *GFontStrikeThrue() const;
    QCheckBox *AutoCatLabel() const;
    QComboBox *TextOrientCatLabel() const;
    QWidget *preview() const;
    QLabel *lt(int r) const;
    QLabel *MT(int i) const;
    const std::filesystem::path &currentFile() const { return currentFile_; }
    void setFill(RequiredFunction<void(reports::Graph &)> fill) { host_.fill = std::move(fill); }
    void setFileChoosers(RequiredFunction<std::string()> save, RequiredFunction<std::string()> load) {
        host_.chooseSaveFile = std::move(save);
        host_.chooseLoadFile = std::move(load);
    }

    // Reads a diagram file of the reports folder (or a full path) and draws it; false when it could not be
    // read (the reader has told why).
    bool open(const std::filesystem::path &file);
    // Opened with no diagram file chosen: says the file is missing and shows a new diagram's defaults.
    void openNone();
    void New();
    bool Load();
    bool Save();
    bool SaveAs();
    void PreView();
    void CopyGraph();

    // The controls of the series, files, titles, legend and chart-event parts, gathered once.
    struct Controls {
        QTabWidget *SSTab;
        QLineEdit *SerieCount, *PresentValue, *SerieInfoText, *FileCount, *DefStapleInfo, *PrimAxisLabel,
            *Text3, *PAXinfo;
        QComboBox *SelectedSerie, *VariableList, *SerieInfo, *SelectedFileIndex, *SelectedFile,
            *DefStapleInfoChoise, *LegentList_0;
        QCheckBox *SerieAutoColor, *Legent;
        QLabel *SerieColor;
        QPushButton *SerieColorEdit, *EditLegend;
        QAction *MNUNEW, *MNULoad, *MNUSAve, *MNUSaveAs, *MNUEXIT;
    };
    const Controls &controls() const { return controls_; }
    void setColourChooser(RequiredFunction<std::optional<std::int32_t>(std::int32_t)> choose) {
        host_.chooseColour = std::move(choose);
    }

    // 1 while the chart has the focus or after the user selected it.
    int ChartOption = 0;
    // The legend tick: the legend named, or the one the list shows, or none.
    void Legent_Click();
    void SerieColorEdit_Click();
    // The chart's events.
    void mschart_FocusChanged(bool focused);
    void mschart_ChartSelected();
    void mschart_AxisSelected(int axisId, int axisIndex);
    void mschart_ChartActivated(int mouseFlags);
    void mschart_ChartUpdated();
    void mschart_PlotUpdated();
    // The texts over the chart follow the pointer while pressed; at is relative to the text.
    void AdditionalText_MouseDown(int i, QPointF at);
    void AdditionalText_MouseMove(int i, QPointF at);
    void AdditionalText_MouseUp(int i);
    // The move handles of the panel: a release moves it by the pointer, a click puts it in the next corner.
    void Miveg1_MouseDown(int i);
    void Miveg1_MouseUp(int i, QPointF at);
    void Miveg1_Click(int i);
    int cornerCounter() const { return corner_; }
    QLabel *AdditionalText(int i) const;
    QFrame *Miveg1(int i) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void draw();
    void showSettings();
    bool writeTo(const std::filesystem::path &file);

    std::unique_ptr<Ui::GraphOption> ui_;
    GraphOptionHost host_;
    reports::Graph graph_;
    reports::Legends legend_;
    reports::FileReader reader_;
    std::filesystem::path currentFile_;
    std::array<QLabel *, 60> MT_{};
    std::array<QLabel *, 10> lt_{}, ltc_{};
    std::array<QLineEdit *, 4> size_{}, scale_{};
    std::array<std::array<QLineEdit *, 4>, 2> axis_{};
    std::array<std::array<QCheckBox *, 4>, 2> axisAuto_{};
    // Value axis n from its fields into the diagram, the automatic values shown where ticked.
    void takeAxis(int n);
    Controls controls_{};
    std::array<QLabel *, 2> additional_{};
    std::array<QFrame *, 9> handles_{};
    // Pointer and text place at the press; X of -9 is no drag.
    float dragX_ = -9, dragY_ = 0, dragLeft_ = 0, dragTop_ = 0;
    int corner_ = 0;
    int pressedHandle_ = -1;
    std::array<float, 4> plotRect_{};

    // The editor's lists as the diagram offers them, with the colours the chart now shows.
    reports::GraphEditor lists() const;
    // The series and the file entry being edited, shown; the entry lists too when whole.
    void showSerie(const reports::GraphEditor &f, bool whole);
    void showFile(const reports::GraphEditor &f, bool whole);
    // The series chosen in SelectedSerie, from 1.
    int chosenSerie() const;
    // A step of the diagram's own views; a damaged entry is told and changes nothing more.
    template <class Step> bool view(Step &&step);
    // A text that goes to the file without the separator sign, which would cut it there.
    std::string fileText(QLineEdit *box);
};

// Opens the program's editor on file (the one in shown, while it is open), filled with the generator's
// report variables and runs.
GraphOption &showGraphOption(QPointer<GraphOption> &shown, const std::filesystem::path &file,
                             const std::filesystem::path &reportsFolder,
                             RequiredFunction<void(reports::Graph &)> fill, Services services,
                             WindowDesktop &desktop);

} // namespace qel
