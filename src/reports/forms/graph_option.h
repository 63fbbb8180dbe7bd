#pragma once
// "GraphOption": the editor of one report diagram, drawn live on its chart; Files saves, saves as and loads
// the diagram file, New empties it and Exit closes; Edit copies the chart and previews its data table.
#include "platform/qt/form.h"
#include "reports/chart_file_reader.h"
#include "reports/chart_legends.h"
#include "reports/report_chart.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QAction;

namespace plat {
class ChartControl;
}
namespace Ui {
class GraphOption;
}

namespace qel {

struct GraphOptionHost {
    std::filesystem::path reportsFolder;
    // The report variables and runs fed into a loaded diagram, as the generator draws it.
    std::function<void(reports::Graph &)> fill;
    // A diagram file to write or to read; empty when the choice is cancelled.
    std::function<std::string()> chooseSaveFile;
    std::function<std::string()> chooseLoadFile;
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
    void setFill(std::function<void(reports::Graph &)> fill) { host_.fill = std::move(fill); }
    void setFileChoosers(std::function<std::string()> save, std::function<std::string()> load) {
        host_.chooseSaveFile = std::move(save);
        host_.chooseLoadFile = std::move(load);
    }

    // Reads a diagram file of the reports folder (or a full path) and draws it; false when it could not be
    // read (the reader has told why).
    bool open(const std::filesystem::path &file);
    void New();
    bool Load();
    bool Save();
    bool SaveAs();
    void PreView();
    void CopyGraph();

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
};

// Opens the program's editor on file, filled with the generator's report variables and runs.
GraphOption &showGraphOption(const std::filesystem::path &file, std::function<void(reports::Graph &)> fill);

} // namespace qel
