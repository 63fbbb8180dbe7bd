/*
 * Turns mouse and button input on the plan into calls on the editing object and redraws the
 * picture from the workspace both of them share. Mouse events reach eventFilter, planPoint
 * converts their pixels to metres, the editor acts on them and DrawAll paints the result. The
 * selected body number, held by the editor, links the parts: list and mouse set it, the command
 * panel acts on it, and 0 means no body. The geometry tables must be rebuilt with
 * Set_all_point_and_lines before drawing whenever a body was changed from outside the editor.
 * showGraph_Menu keeps one window and one workspace, and replaces both when another drawing object
 * is handed in.
 */
#include "drawing/forms/graph_menu.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "construction/forms/construct_spec.h"
#include "drawing/forms/drawing_windows_state.h"
#include "drawing/forms/options_graf.h"
#include "drawing/plan_view.h"
#include "platform/qt/form_arrays.h"
#include "results/forms/results_window.h"
#include "ui_graph_menu.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace qel {

Graph_Menu::Graph_Menu(State &state, plat::FormSlot<OptionsGraf> &optionsGraf,
                       plat::FormSlot<ResultsWindow> &results, drawing::DrawingWorkspace &workspace,
                       Project &project, const Language &language, RequiredFunction<void()> stamp,
                       RequiredFunction<void(const std::string &startedFrom)> run,
                       RequiredFunction<void()> showResults, ConstructionCalculators calculators,
                       ConstructionPagePrint print, QWidget *parent)
    : plat::Form(QStringLiteral("Graph_Menu"), parent), ws_(workspace), state_(state),
      optionsGraf_(optionsGraf), results_(results), project_(project), language_(language),
      stamp_(std::move(stamp)), calculate_(std::move(run)), showResults_(std::move(showResults)),
      calculators_(std::move(calculators)), print_(std::move(print)), editor_(workspace, *this),
      run_(workspace, this) {
    // Started before anything else in the body, because nowMs answers the editor from this clock
    // and a QElapsedTimer has no defined elapsed time until it is started.
    clock_.start();
    ui_ = std::make_unique<Ui::Graph_Menu>();
    ui_->setupUi(this);
    PicScroll = ui_->PicScroll;
    ShowCalcs = ui_->ShowCalcs;
    adoptControls();
    PropL_ = {ui_->PropL_0, ui_->PropL_1, ui_->PropL_2, ui_->PropL_3};
    Turnx_ = {ui_->Turnx_0, ui_->Turnx_1};
    // A turn is at most a whole one, either way.
    NumericBoxes &boxes = numericBoxes(*this, ws_.services());
    boxes.number(ui_->Degrq, boxRange("Degrq", 0, 360, "°"), language_.Strings(3562));
    boxes.number(ui_->TurnAngle, boxRange("TurnAngle", -360, 360, "°"), "TurnAngle");
    auto *lot = ui_->Lot;
    // Without tracking, Qt sends moves only while a button is down, and the pointer shape and the
    // hiding of the panel depend on moves with no button pressed.
    lot->setMouseTracking(true);
    lot->installEventFilter(this);
    ui_->PartSelection->hide();
    ui_->PartProperty->hide();
    for (int i = 0; i < 4; ++i) {
        auto *label = PropL_.at(static_cast<size_t>(i));
        label->installEventFilter(this);
        label->setAutoFillBackground(true);
    }
    connect(ui_->NewSquar, &QPushButton::clicked, this, [this] {
        editor_.NewBody();
        DrawAll();
    });
    connect(ui_->elPart, &QPushButton::clicked, this, [this] { ShowPartSelection(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { hide(); });
    connect(ui_->Calculate, &QPushButton::clicked, this, [this] { Calculate_Click(); });
    ui_->ShowCalcs->hide();
    plat::onEach(Turnx_, &QPushButton::clicked, this, [this](int i) { Turnx_Click(i); });
    auto *list = ui_->PartSelection;
    // The activated signal comes only from a choice by the user, so refilling the list in
    // ShowPartSelection does not select a body. It also comes when the row already current is
    // picked again.
    connect(list, QOverload<int>::of(&QComboBox::activated), this, [this, list](int index) {
        editor_.ChooseFromList(index);
        list->hide();
        DrawAll();
        // The commands of the chosen body open just above the list.
        const int panelHeight = ui_->PartProperty->height();
        // The list's position is in window coordinates while ShowPart expects plan pixels, hence
        // mapFrom. With the list at y 300 and a panel 120 high the panel is asked for at 180; with
        // the list at y 80 it is asked for at 0 instead of -40.
        if (editor_.ValdFigur > 0)
            ShowPart(ui_->Lot->mapFrom(this, QPoint(list->x(), std::max(0, list->y() - panelHeight))));
    });
    // The tables have to exist before Form_Activate, which draws the plan.
    editor_.Set_all_point_and_lines();
    connectViewCommands();
    Form_Activate();
}

// Defined here and not in the header, where Ui::Graph_Menu is only declared: the unique_ptr needs
// the complete type to delete it.
Graph_Menu::~Graph_Menu() = default;

// Runs at the end of construction and again on user activation, so each activation drops the
// selection and any drag under way before the plan is laid out.
void Graph_Menu::Form_Activate() {
    ui_->Degrq->setToolTip(QString::fromStdString(language_.Strings(3562)));
    editor_.Moved = 0;
    editor_.ValdFigur = 0;
    DrawLot();
    TranslateFormTexts(*this, language_);
}

void Graph_Menu::DrawAll() {
    auto *lot = ui_->Lot;
    auto *overview = ui_->ScrollPic;
    const bool fill = ui_->Side->Value() == 1;
    const QScrollBar *scroll = PicScroll;
    drawing::PlanState view;
    view.fill = fill;
    view.scrollDirectionX = scrollDirectionX_;
    view.scrollMax = scrollMax_;
    view.scrollValue = scroll->value();
    view.selected = editor_.ValdFigur;
    Canvas &c = lot->canvas();
    drawing::DrawPlan(c, fill ? &overview->canvas() : nullptr, ws_, view);
    // The outline belongs to a drag in progress. For the rotate handle a line also joins the
    // dragged point to the body's Xo, Yo; the test against CubeNr keeps the index within the
    // bodies that exist.
    if (editor_.ValdFigur > 0 && editor_.Moved == 1) {
        drawing::DrawOutline(c, ws_);
        if (editor_.ValdFigurControl == drawing::kHandleRotate && editor_.ValdFigur <= ws_.drawing().CubeNr) {
            const CubeClass &body = ws_.drawing().Cube[static_cast<size_t>(editor_.ValdFigur)];
            c.line(editor_.DrawX(-1), editor_.DrawY(-1), body.Xo, body.Yo, RgbColor{255});
        }
    }
    lot->refresh();
    overview->refresh();
}

// Interpolates linearly between the edges of the visible plan, using the same mode, scroll
// direction and scroll value that DrawAll passes on, so a click matches what is drawn. With left
// 0, right 40 and a width of 800, pixel 200 gives 10 m. Since top is the larger y, top 30, bottom
// 0 and a height of 600 turn pixel 150 into 22.5 m. The minimum size of 1 prevents a division by
// zero.
std::pair<float, float> Graph_Menu::planPoint(QPointF pixel) const {
    const auto *lot = ui_->Lot;
    const QELArchFile &d = ws_.drawing();
    const double w = std::max(1, lot->width()), h = std::max(1, lot->height());
    const drawing::PlanScale s = drawing::ScaleOfPlan(d.Lot_Width, d.Lot_Length, ui_->Side->Value() == 1,
                                                      scrollDirectionX_, scrollMax_, PicScroll->value());
    return {static_cast<float>(s.left + pixel.x() / w * (s.right - s.left)),
            static_cast<float>(s.top + pixel.y() / h * (s.bottom - s.top))};
}

bool Graph_Menu::eventFilter(QObject *watched, QEvent *event) {
    for (int i = 0; i < 4; ++i) {
        if (watched != PropL_.at(static_cast<size_t>(i))->qobject())
            continue;
        if (event->type() == QEvent::MouseMove)
            highlightCommand(i);
        // A command runs on release, and only if its label is enabled; returning true ends the
        // event here.
        if (event->type() == QEvent::MouseButtonRelease && PropL_.at(static_cast<size_t>(i))->isEnabled()) {
            PropL_Click(i);
            return true;
        }
    }
    if (watched == ui_->PartProperty->qobject() && event->type() == QEvent::MouseMove)
        highlightCommand(-1);
    if (watched != ui_->Lot->qobject())
        return plat::Form::eventFilter(watched, event);
    // Only these three types go further, which is what makes the cast to QMouseEvent valid. Other
    // events of the plan, double clicks among them, go to the base class.
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return plat::Form::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const auto [x, y] = planPoint(mouse->position());
    const int shift =
        mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) ? 1 : 0;
    if (type == QEvent::MouseButtonPress) {
        ui_->PartSelection->hide();
        // The plan takes the results window's place while it is worked on.
        if (ResultsWindow *results = results_.form())
            results->hide();
        ui_->PartProperty->hide();
        // Every button other than the right one counts as the left.
        const int button = mouse->button() == Qt::RightButton ? drawing::kRightButton : drawing::kLeftButton;
        const drawing::PressOutcome out = editor_.press(button, shift, x, y);
        // Drawn before the list or panel opens, so that they appear over a plan already showing
        // the new selection.
        DrawAll();
        if (out.showList)
            ShowPartSelection();
        if (out.showPanel)
            ShowPart(mouse->position().toPoint());
    } else if (type == QEvent::MouseMove) {
        // A move event carries no single causing button, so the held buttons are read instead.
        const int button = mouse->buttons() & Qt::LeftButton ? drawing::kLeftButton : 0;
        if (QWidget *panel = ui_->PartProperty->asWidget(); button == 0 && panel->isVisible()) {
            // The panel's rectangle in plan metres, its top the larger y.
            const auto [left, top] = planPoint(ui_->Lot->mapFrom(this, panel->pos()));
            const auto [right, bottom] = planPoint(ui_->Lot->mapFrom(this, panel->geometry().bottomRight()));
            // Width is right minus left but height is top minus bottom, as y grows upwards: top 22
            // and bottom 17 give 5 m.
            if (drawing::OutsidePanel(x, y, left, top, right - left, top - bottom))
                panel->hide();
        }
        editor_.move(button, x, y);
        // Moves without the left button only change the pointer, so the plan is not repainted for
        // them.
        if (button == drawing::kLeftButton)
            DrawAll();
        static const std::map<int, Qt::CursorShape> kShapes{{drawing::kPointerNorthSouth, Qt::SizeVerCursor},
                                                            {drawing::kPointerWestEast, Qt::SizeHorCursor},
                                                            {drawing::kPointerNoDrop, Qt::ForbiddenCursor},
                                                            {drawing::kPointerFourWay, Qt::SizeAllCursor}};
        const auto shape = kShapes.find(editor_.MousePointer);
        ui_->Lot->setCursor(shape != kShapes.end() ? shape->second : Qt::ArrowCursor);
    } else {
        editor_.release();
        DrawAll();
    }
    return true;
}

// Takes plan pixels and places the panel in window coordinates. For a plan at x 10, 600 wide, and
// a panel 150 wide, left is at most 460. The lower limit is applied last, so a panel larger than
// the plan starts at the plan's left or top edge.
void Graph_Menu::ShowPart(QPoint at) {
    QWidget *panel = ui_->PartProperty->asWidget();
    const QWidget *lot = ui_->Lot->asWidget();
    // Inside the plan, below its top edge and left of its right edge.
    const QPoint inLot = lot->mapTo(this, at);
    const int left = std::min(inLot.x(), lot->x() + lot->width() - panel->width());
    const int top = std::min(inLot.y(), lot->y() + lot->height() - panel->height());
    panel->move(std::max(left, lot->x()), std::max(top, lot->y()));
    panel->show();
    panel->raise();
}

void Graph_Menu::PropL_Click(int index) {
    ui_->PartProperty->hide();
    // Copied once, so the command works on the body selected at the click.
    const int n = editor_.ValdFigur;
    if (n < 1)
        return;
    if (index == 0) {
        // Assigning a new window destroys the one opened before. Both callbacks capture this
        // window, which owns buildPart_ and therefore outlives it. The second one moves the
        // selection to another body, and sets the number before SelectCube is called.
        buildPart_ = std::make_unique<BuildPart>(
            buildPartState_, ws_.drawing(), ws_.services(), language_, n, stamp_,
            [this] {
                editor_.Set_all_point_and_lines();
                DrawAll();
                raise();
            },
            [this](int body, float x, float y) {
                editor_.Set_all_point_and_lines();
                editor_.ValdFigur = static_cast<std::int16_t>(body);
                editor_.SelectCube(x, y);
                DrawAll();
            },
            calculators_);
        buildPart_->show();
    } else if (index == 1) {
        showConstructSpec(ws_.drawing(), ws_.services(), language_, stamp_, -1, nullptr, calculators_, this);
    } else if (index == 2) {
        editor_.CopyBody(n);
    } else if (index == 3) {
        editor_.RemoveBody(n);
    }
    editor_.AfterCommand();
    DrawAll();
}

void Graph_Menu::ShowPartSelection() {
    auto *list = ui_->PartSelection;
    list->clear();
    const QELArchFile &d = ws_.drawing();
    for (int n = 1; n <= d.CubeNr; ++n)
        list->addItem(QString::number(n) + " " + QString::fromStdString(d.Cube[static_cast<size_t>(n)].Name));
    list->setPlaceholderText(QString::fromStdString(language_.Strings(4098)));
    // Qt makes the first item added to an empty box current; -1 undoes that so the placeholder is
    // shown. Row 0 stands for body 1.
    list->setCurrentIndex(-1);
    list->show();
    list->raise();
}

void Graph_Menu::Turnx_Click(int index) {
    // Checked before the value is read, since value() is dereferenced without a test of its own.
    if (!numericBoxes(*this).allValid())
        return;
    const auto step = static_cast<float>(*numericBoxes(*this).value(ui_->Degrq));
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    editor_.TurnPlan(index, step, &minX, &minY, &maxX, &maxY);
    DrawAll();
    Canvas &c = ui_->Lot->canvas();
    // The cross marks the middle of the bounds returned by TurnPlan: x from 2 to 10 puts the
    // upright line at 6. It is drawn after DrawAll, over the finished plan, and so needs its own
    // refresh.
    const float xm = (minX + maxX) / 2, ym = (minY + maxY) / 2;
    c.line(minX, ym, maxX, ym);
    c.line(xm, minY, xm, maxY);
    ui_->Lot->refresh();
}

// The editor's working geometry over the drawing it was made for.
struct EditorWorkspace {
    std::unique_ptr<drawing::DrawingWorkspace> ws;
};

Graph_Menu &showGraph_Menu(DrawingWindowsState &windows, plat::FormSlot<ResultsWindow> &results,
                           QELArchFile &drawing, Project &project, const Language &language,
                           const Services &services, RequiredFunction<void()> stamp,
                           RequiredFunction<void(const std::string &startedFrom)> run,
                           RequiredFunction<void()> showResults, ConstructionCalculators calculators,
                           ConstructionPagePrint print) {
    // Made before the window's slot, so the window goes first when the program ends.
    EditorWorkspace &held = windows.editorWorkspace();
    auto &slot = windows.graphMenu();
    // Compares the addresses of the drawings, not their contents. The window goes first because it
    // holds a reference to the workspace that is then released.
    if (held.ws && &held.ws->drawing() != &drawing) {
        slot.unload();
        held.ws.reset();
    }
    if (!held.ws)
        held.ws = std::make_unique<drawing::DrawingWorkspace>(drawing, services);
    Graph_Menu &w =
        slot.load(windows.optionsGraf(), results, *held.ws, project, language, std::move(stamp),
                  std::move(run), std::move(showResults), std::move(calculators), std::move(print));
    // Repeated at every showing, since the drawing may have changed while the window was hidden.
    w.editor().Set_all_point_and_lines();
    w.showInFront();
    w.DrawAll();
    return w;
}

} // namespace qel
