#pragma once
// "Kopiera graf": the graph the results window shows, drawn again at a size, font and legend of the
// user's choice, handed on to the clipboard (as an object: a scalable drawing and a picture; or as a
// bitmap) or saved as a picture file. The named size sets of the program settings are saved, loaded
// and deleted from its options panel. While it is open the main window is disabled.
#include "common/boolean.h"
#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/graph_copy_fonts.h"
#include "settings/graph_size_sets.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Ui {
class CopyGraphForm;
}

namespace plat {
class ChartControl;
class PictureBox;
} // namespace plat

class QMenuBar;

namespace qel {

class ProgramSettings;

// What the window reads and changes of the program.
struct CopyGraphContext {
    ProgramSettings &settings; // size sets, black and white, the diagrams' font
    std::int16_t &DiagramType; // the duration diagram's kind, given back on close
    Services services;         // the window's messages and questions, and the numbers typed
    // The results window's view: 1 energy bars, 2 power bars, 3 duration curves; another: no graph.
    RequiredFunction<int()> view;
    // The results window's energy (or power) bar chart drawn into the chart; blackWhite: fill patterns.
    RequiredFunction<void(bool energy, bool blackWhite, plat::ChartControl &chart)> drawBars;
    RequiredFunction<void(bool enabled)> setMainWindowEnabled;
    // The duration curves of layout 1 to 6 in the font chosen, drawn into the window's box: the program's
    // duration diagrams are lent the box for this drawing and scaled by the last run.
    RequiredFunction<void(int layout, const CopyGraphFont &font, plat::PictureBox &box)> drawDurationCurves;
    WindowDesktop &desktop; // the file dialog the picture is saved through
    // The font dialog: the font chosen, or nothing when cancelled; none asks with the Qt dialog.
    std::function<std::optional<QFont>(const QFont &current)> optionalChooseFont{};
};

class CopyGraphForm : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    CopyGraphForm(State &state, CopyGraphContext context, QWidget *parent = nullptr);
    ~CopyGraphForm() override;

    // The size the last closed state gave the window, once it is shown and has its frame.
    void takeOpeningSize();
    // Draws the graph of the results window's view again.
    void DrawIt();
    // The duration curves in layout n (1 to 6).
    void ScreenGraph(int n);

    // Menu commands.
    void MNUSaveAs_Click();
    void MNUCopy_Click();
    void MNUCopyBMP_Click();
    void mnuoption_Click();
    void MNUCancel_Click();
    // Options panel and size-set panel.
    void OptionHolderOk_Click();
    void OptionHolderCancel_Click();
    void openSizeSetPanel(SizeSetMode mode);
    void Storlekslista_Click();
    void SavePicOk_Click();
    void SavePicCancel_Click();
    void TypeOfVarak_Click(int index);
    void FontBrows_Click();

    plat::MenuItem *MNUCopy() const { return MNUCopy_; }
    plat::MenuItem *MNUSaveAs() const { return MNUSaveAs_; }
    // The graph as shown: a picture, and as a scalable drawing (the bar chart only; empty otherwise).
    QImage shownPicture();
    QByteArray shownDrawing();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool queryUnload() override;
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void translate();
    QString say(const char *sv, const char *en) const;
    bool durationShown() const;
    // Draws the chart's model again with the chosen font on its legend and axes.
    void refreshChart();
    bool swedish() const;
    SizeSetTexts sizeSetTexts() const;
    QMenuBar *menuBar_ = nullptr;
    plat::MenuItem *MNUArkiv_ = nullptr, *MNUSaveAs_ = nullptr, *MNUedit_ = nullptr, *MNUCopy_ = nullptr,
                   *MNUCopyBMP_ = nullptr, *MNUOption_ = nullptr, *MNUCancel_ = nullptr;
    std::array<plat::OptionButton *, 6> VarakOption_{};
    std::array<plat::OptionButton *, 4> TypeOfVarak_{};
    std::unique_ptr<Ui::CopyGraphForm> ui_;
    CopyGraphContext ctx_;
    Boolean SavedBW;
    std::int16_t SavedDiagramType = 0;
    bool SuppressSizeStore = true;
    int SelectedSetIndex = 0;
    SizeSetMode SizeSetPanelMode = SizeSetMode::Save;
    bool loaded_ = false;
    int chartFontSize_ = 12;
    std::optional<std::pair<double, double>> openingSize_; // height, width in twips
    std::optional<QSize> beforeOptions_;                   // the size the options panel enlarged
    bool unloaded_ = false;
};

// Opens the window over the graph the program's results window shows, then draws it.
void showCopyGraphForm(plat::FormSlot<CopyGraphForm> &slot, CopyGraphContext context);

} // namespace qel
