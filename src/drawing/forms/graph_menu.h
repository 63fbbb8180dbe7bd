#pragma once
// The drawing editor window (Graph_Menu): the plan of the plot with its bodies, picked, moved, resized
// and turned with the mouse, the body list, a new body and the turning of the whole plan. The editing
// itself is the window-free DrawingEditor; this window passes it the mouse in plan metres and draws.
#include "common/required_function.h"
#include "common/services.h"
#include "construction/forms/build_part.h"
#include "construction/page_print.h"
#include "drawing/drawing_editor.h"
#include "drawing/drawing_transfer.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QElapsedTimer>

class QScrollBar;

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class Graph_Menu;
}

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

class Language;
class OptionsGraf;
class ResultsWindow;
struct DrawingWindowsState;
struct Project;

class Graph_Menu : public plat::Form,
                   private drawing::EditorServices,
                   private drawing::TransferHost,
                   private drawing::GeometryRunHost {
    Q_OBJECT
public:
    struct State {
        GraphResultClass Rev; // the values last accepted in the review, kept for its next opening
    };
    // stamp renews the open project's change stamp; run calculates the open project once under a name;
    // showResults shows the results window, when the editor is left and after its calculation;
    // calculators go on to the construction windows. The settings window opens in optionsGraf; the
    // results window (results) is hidden while the plan is worked on. print: the list print's settings
    // and page frame.
    Graph_Menu(State &state, plat::FormSlot<OptionsGraf> &optionsGraf, plat::FormSlot<ResultsWindow> &results,
               drawing::DrawingWorkspace &workspace, Project &project, const Language &language,
               RequiredFunction<void()> stamp, RequiredFunction<void(const std::string &startedFrom)> run,
               RequiredFunction<void()> showResults, ConstructionCalculators calculators,
               ConstructionPagePrint print, QWidget *parent = nullptr);
    ~Graph_Menu() override;

    drawing::DrawingEditor &editor() { return editor_; }
    // The building-part window last opened from the panel; null before.
    BuildPart *buildPart() { return buildPart_.get(); }
    // Lays the plot out in the window, fitted or filling it, and redraws.
    void DrawLot();
    // Prints the drawing's list in printFolder (the documents folder when empty), each page in the page
    // frame and its own print job and PDF, and answers the first page's path; empty, after a message,
    // when a page could not be written.
    QString PrintGraph_Click(const std::string &printFolder = {});
    // Redraws the plot, the bodies and, while a body is dragged, its outline.
    void DrawAll();
    // Plan metres of a point of the plan picture, in pixels.
    std::pair<float, float> planPoint(QPointF pixel) const;
    // The calculate command: the geometry run, the review and, when accepted, the transfer and one
    // calculation; then the results window in place of the editor.
    void Calculate_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void userActivated() override { Form_Activate(); }
    void resizeEvent(QResizeEvent *event) override;

private:
    std::int64_t nowMs() override { return clock_.elapsed(); }
    void stampChange() override { stamp_(); }
    int review(const GraphResultClass &calc, GraphResultClass &rev, const drawing::GeometryRun &run) override;
    void calculate(const std::string &startedFrom) override;
    void progress(double share) override;
    void splitProgress(double share, bool visible) override;
    void Form_Activate();
    void ShowPartSelection();
    // The command panel at a point of the plan picture (pixels).
    void ShowPart(QPoint at);
    void PropL_Click(int index);
    void Turnx_Click(int index);
    // The window's own commands around the plan: fill mode, scrolling, settings, print, leave, the
    // point-turning preview and the panel's highlight.
    void connectViewCommands();
    void TurnAngle_Change();
    void highlightCommand(int index);
    // True while the calculate command runs; the plan's tables are the run's then.
    bool runGoing() const;

    drawing::DrawingWorkspace &ws_;
    State &state_;
    plat::FormSlot<OptionsGraf> &optionsGraf_;
    plat::FormSlot<ResultsWindow> &results_;
    Project &project_; // the open project the drawing's values go to
    const Language &language_;
    RequiredFunction<void()> stamp_;
    RequiredFunction<void(const std::string &startedFrom)> calculate_;
    RequiredFunction<void()> showResults_;
    ConstructionCalculators calculators_;
    ConstructionPagePrint print_;
    QElapsedTimer clock_;
    drawing::DrawingEditor editor_;
    drawing::GeometryRun run_;
    BuildPart::State buildPartState_;
    std::unique_ptr<BuildPart> buildPart_;
    // Fill mode: 0 the plot scrolls along its length, 1 along its width; the scroll range in metres.
    int scrollDirectionX_ = 0, scrollMax_ = 0;
    // From the form: the plot's scroll bar and the calculation panel.
    QScrollBar *PicScroll = nullptr;
    QWidget *ShowCalcs = nullptr;
    std::unique_ptr<Ui::Graph_Menu> ui_;
    std::array<plat::Label *, 4> PropL_{};
    std::array<plat::CommandButton *, 2> Turnx_{};
};

// Shows the single drawing editor, modeless, over the open project's drawing; its tables are rebuilt from
// the drawing at every showing. windows holds the editor and its workspace for the program's life.
Graph_Menu &showGraph_Menu(DrawingWindowsState &windows, plat::FormSlot<ResultsWindow> &results,
                           QELArchFile &drawing, Project &project, const Language &language,
                           const Services &services, RequiredFunction<void()> stamp,
                           RequiredFunction<void(const std::string &startedFrom)> run,
                           RequiredFunction<void()> showResults, ConstructionCalculators calculators,
                           ConstructionPagePrint print);

} // namespace qel
