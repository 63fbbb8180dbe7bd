/*
 * Plots the indoor temperature over 24 hours for one outdoor temperature class, with the figures
 * of its phases in a table beside the means. Everything that picks a class ends in rita: typing in
 * Ftempiin calls it directly, the step buttons and Qtemp do so by rewriting Ftempiin, a press on
 * the scale rewrites Qtemp, and stega calls it once per class. The run's data is asked for through
 * inputs_ at each use, so a newer run shows at the next drawing. The reference phases belong to
 * ResultsWindowsState, not to the window.
 */
#include "results/forms/show_pattern.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "engine/engine_state.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/forms/results_windows_state.h"
#include "settings/language.h"
#include "ui_show_pattern.h"

#include <QMouseEvent>
#include <QPointer>

namespace qel {

namespace {

// The red part is the lowest byte and the blue part the highest: 0x0080FF is red 255, green 128,
// blue 0.
constexpr RgbColor kOrange = 0x0080FF, kDayPart = 0xFFFFC0, kNightPart = 0xC0C0C0, kYellow = 0x00FFFF,
                   kRed = 0x0000FF, kBlue = 0xFF0000;

// Mouse presses on the temperature scale.
class PressFilter : public QObject {
public:
    PressFilter(QObject *parent, std::function<void(double)> pressed)
        : QObject(parent), pressed_(std::move(pressed)) {}
    // The press is reported and then passed on, so the watched control still handles it. The x
    // handed over is in pixels from that control's left edge.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonPress)
            pressed_(static_cast<QMouseEvent *>(event)->position().x());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(double)> pressed_;
};

// The indoor and outdoor temperatures of the last run by class, as the day course reads them: pair k of
// day type d (column 2k + d - 1) is the room's column k - 2.
class RunDayCourse final : public DayCourseSource {
public:
    explicit RunDayCourse(const EngineState &e) : e_(e) {}
    // Undoes the column numbering: column 6 gives day type 6 % 2 + 1 = 1 and room column 6 / 2 - 2
    // = 1, and column 9 gives day type 2 and room column 2. Columns start at 4, as a lower one
    // would make the room index negative.
    float indoorTemp(int column, int tempClass) const override {
        return e_.roomTemps.ReturnTemp_Room[column % 2 + 1][column / 2 - 2][tempClass];
    }
    float tempOfClass(int column, int tempClass) const override {
        return e_.climate.TempOfClass[column][tempClass];
    }

private:
    // Held by reference: the shared pointer to this source does not keep the engine state alive,
    // so the state must outlive it.
    const EngineState &e_;
};

} // namespace

ShowPattern::ShowPattern(const Language &language, Services services,
                         RequiredFunction<ShowPatternInputs()> inputs, PatternPhaseReference &reference,
                         QWidget *owner)
    : plat::Form(QStringLiteral("ShowPattern"), owner), ui_(std::make_unique<Ui::ShowPattern>()),
      language_(language), inputs_(std::move(inputs)), reference_(reference) {
    setWindowFlags(Qt::Window);
    ui_->setupUi(this);
    adoptControls();
    Ui::ShowPattern &u = *ui_;
    u.showit->setBlankWhite(true); // the notice covers the graph
    // Classes are half degrees, so the typed degrees are doubled: -5 draws class -10.
    connect(u.Ftempiin, &QLineEdit::textChanged, this, [this] { rita(2.0 * boxValue(ui_->Ftempiin)); });
    connect(u.Qtemp, &QLineEdit::textChanged, this, &ShowPattern::Qtemp_Change);
    // One degree is two classes. Only the text is rewritten here; its change signal does the
    // drawing. A box without a number steps from 0.
    const auto stepBy = [this](float by) {
        ui_->Ftempiin->setBoxText(plat::toQString(vb::CStr(boxValue(ui_->Ftempiin) + by, decimalSign())));
    };
    connect(u.minska, &QPushButton::clicked, this, [stepBy] { stepBy(-1); });
    connect(u.öka, &QPushButton::clicked, this, [stepBy] { stepBy(1); });
    connect(u.nollställ, &QCheckBox::clicked, this, &ShowPattern::nollställ_Click);
    connect(u.stega, &QPushButton::clicked, this, &ShowPattern::stega_Click);
    connect(u.Store1, &QPushButton::clicked, this, &ShowPattern::Store1_Click);
    connect(u.ok, &QPushButton::clicked, this, [this] { Unload(); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    u.Picture1->installEventFilter(new PressFilter(this, [this](double x) { Picture1_MouseDown(x); }));
    declareBoxes(services);

    // Form_Load: the axis from the run of this moment; nothing is drawn yet.
    TranslateFormTexts(*this, language_);
    const ShowPatternInputs in = inputs_();
    DayCourseAxis axis;
    // Without a run the axis keeps the default bounds of DayCourseAxis, and the window still
    // opens.
    if (in.source)
        axis = DayCourseAxisDefaults(*in.source, in.dayType, in.classMin, in.classMax);
    u.max->setBoxText(plat::toQString(vb::CStr(axis.max, in.decimalSign)));
    u.min->setBoxText(plat::toQString(vb::CStr(axis.min, in.decimalSign)));
    // Until the first clearing the graph already has the hours and the axis' degrees.
    u.Graf->canvas().scale(0, axis.max, 24, axis.min);
}

ShowPattern::~ShowPattern() = default;

plat::TextBox *ShowPattern::Ftempiin() const {
    return ui_->Ftempiin;
}
plat::TextBox *ShowPattern::Qtemp() const {
    return ui_->Qtemp;
}
plat::TextBox *ShowPattern::max() const {
    return ui_->max;
}
plat::TextBox *ShowPattern::min() const {
    return ui_->min;
}
plat::TextBox *ShowPattern::steg1() const {
    return ui_->steg1;
}
plat::TextBox *ShowPattern::steg2() const {
    return ui_->steg2;
}
plat::CheckBox *ShowPattern::DrawRef() const {
    return ui_->DrawRef;
}
plat::CheckBox *ShowPattern::nollställ() const {
    return ui_->nollställ;
}
plat::PictureBox *ShowPattern::Graf() const {
    return ui_->Graf;
}
plat::PictureBox *ShowPattern::Picture1() const {
    return ui_->Picture1;
}
plat::PictureBox *ShowPattern::showit() const {
    return ui_->showit;
}
plat::Label *ShowPattern::Nattkyl1() const {
    return ui_->Nattkyl1;
}
plat::Label *ShowPattern::Nattkyl2() const {
    return ui_->Nattkyl2;
}
plat::TextBox *ShowPattern::Medel(int i) const {
    return i == 0 ? ui_->Medel_0 : ui_->Medel_1;
}
plat::TextBox *ShowPattern::Sttemp(int i) const {
    return i == 0 ? ui_->Sttemp_0 : ui_->Sttemp_1;
}

// The order of the rows must match the order of texts in rita, which fills the boxes by the same
// index. A row above 6 or a column above 3 throws from at().
plat::TextBox *ShowPattern::table(int row, int column) const {
    const Ui::ShowPattern &u = *ui_;
    const std::array<std::array<plat::TextBox *, 4>, 7> rows{{
        {u.nrtex_0, u.nrtex_1, u.nrtex_2, u.nrtex_3},
        {u.st_0, u.st_1, u.st_2, u.st_3},
        {u.Starttemp_0, u.Starttemp_1, u.Starttemp_2, u.Starttemp_3},
        {u.Stopptemp_0, u.Stopptemp_1, u.Stopptemp_2, u.Stopptemp_3},
        {u.Aver_0, u.Aver_1, u.Aver_2, u.Aver_3},
        {u.totemp_0, u.totemp_1, u.totemp_2, u.totemp_3},
        {u.KURVF_0, u.KURVF_1, u.KURVF_2, u.KURVF_3},
    }};
    return rows.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}

float ShowPattern::boxValue(const plat::TextBox *box) const {
    // Either decimal sign; the leading number counts, a text without one reads as 0.
    try {
        return static_cast<float>(ValDot(plat::toStdString(box->BoxText())));
    } catch (const vb::RuntimeError &) {
        return 0;
    }
}

void ShowPattern::declareBoxes(const Services &services) {
    Ui::ShowPattern &u = *ui_;
    NumericBoxes &boxes = numericBoxes(*this, services);
    // The outdoor temperatures of the classes, -100 to 100 half degrees. The two temperatures redraw as
    // they are typed and read a text that is no number as 0: they are only marked.
    const InputRange outdoor = boxRange("outdoor", -50, 50, "°C");
    boxes.number(u.Qtemp, outdoor, "Qtemp");
    boxes.number(u.Ftempiin, outdoor, u.Label1);
    boxes.number(u.steg1, outdoor, "steg1");
    boxes.number(u.steg2, outdoor, "steg2");
    // The graph's indoor degrees.
    const InputRange axis = boxRange("axis", -100, 100, "°C");
    boxes.number(u.max, axis, "max");
    boxes.number(u.min, axis, "min");
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 7; ++row)
            boxes.figure(table(row, column));
    for (int i = 0; i < 2; ++i) {
        boxes.figure(Medel(i));
        boxes.figure(Sttemp(i));
    }
}

// Sets the scale first, since all that follows is given in hours across and degrees upwards. The
// background splits at hour 10, the same hour at which rita ends the day mean and begins the night
// mean.
void ShowPattern::clearGraph(Canvas &c, float ymax, float ymin) {
    if (ymax == ymin)
        return; // no axis to draw on
    c.scale(0, ymax, 24, ymin);
    c.setBackColor(kOrange);
    c.cls();
    c.box(0, ymin, 10, ymax, true, kDayPart);
    c.box(10, ymin, 24, ymax, true, kNightPart);
    const float s = DayCourseGridStep(ymax, ymin);
    // An axis typed hundreds of steps wide gets no degree lines rather than a wait for them.
    if ((ymax - ymin) / s <= 400)
        for (float y = ymin; y <= ymax; y += s)
            c.line(0, y, 24, y, kWhite);
    // Hours 0 and 24 are the graph's edges and get no line.
    for (int h = 1; h <= 23; ++h)
        c.line(h, ymin, h, ymax, kWhite);
}

// The click signal comes on ticking and on unticking, so both clear the graph at once, provided
// the two axis boxes hold valid numbers.
void ShowPattern::nollställ_Click() {
    if (!numericBoxes(*this).allValid({ui_->max, ui_->min}))
        return;
    clearGraph(ui_->Graf->canvas(), boxValue(ui_->max), boxValue(ui_->min));
    ui_->Graf->refresh();
}

void ShowPattern::rita(double cls) {
    const double rounded = vb::roundHalfEven(cls);
    // Written as a negated range so that a NaN, which fails both comparisons, is turned away as
    // well.
    if (!(rounded >= -100 && rounded <= 100))
        return;
    const int c = static_cast<int>(rounded);
    const ShowPatternInputs in = inputs_();
    if (!in.source)
        return;
    // Recorded only past the checks above, so a refused class or a missing run leaves no entry; a
    // class drawn twice is entered twice.
    drawn_.push_back(c);
    Ui::ShowPattern &u = *ui_;
    const PatternPhaseRecord &first = in.current.PatternPhaseTable(1, c);
    // The notice depends on the first phase record alone. The drawing goes on beneath it, so the
    // table and the means are filled either way.
    u.showit->setVisible(first.PathCode == 0);
    Canvas &g = u.Graf->canvas();
    const float ymax = boxValue(u.max), ymin = boxValue(u.min);
    // Unticked, the new course is laid over those already drawn, which lets stega show several
    // classes together; ticked, only its last class remains.
    if (u.nollställ->Value() == 1)
        clearGraph(g, ymax, ymin);
    g.line(0, in.setPoint + 0.01, 24, in.setPoint + 0.01, kYellow);
    g.line(0, in.maxAllowed, 24, in.maxAllowed, kRed);
    g.line(0, in.minAllowed, 24, in.minAllowed, kBlue);
    // Hidden first, so that a mark left from an earlier class goes away when the reference is not
    // wanted.
    u.Nattkyl2->setVisible(false);
    const bool withReference = u.DrawRef->Value() == 1;
    if (withReference)
        u.Nattkyl2->setVisible(reference_(1, c).NightCooling == 1);
    u.Nattkyl1->setVisible(first.NightCooling == 1);

    // view_ is kept from one class to the next; the lines are emptied so that the loop below
    // cannot draw the previous class again.
    view_.lines.clear();
    const std::string noPhase = language_.Strings(1329);
    const std::string &sign = in.decimalSign;
    PatternViewScale scale;
    scale.top = ymax;
    scale.bottom = ymin;
    scale.noPhaseText = noPhase;
    scale.decimalSign = sign;
    // A null reference leaves the stored phases out of the view when DrawRef is unticked.
    FillPatternClass(c, in.current, withReference ? &reference_ : nullptr, scale, view_);
    for (const PatternLine &l : view_.lines)
        g.line(l.x1, l.y1, l.x2, l.y2, l.colour);
    for (int column = 0; column < 4; ++column) {
        const PatternRowTexts &r = view_.rows[static_cast<size_t>(column)];
        const std::string *texts[] = {&r.nrtex, &r.st,     &r.Starttemp, &r.Stopptemp,
                                      &r.Aver,  &r.totemp, &r.KURVF};
        for (int row = 0; row < 7; ++row)
            table(row, column)->setBoxText(plat::toQString(*texts[row]));
    }
    // For day type d, column d + 5 is pair 3 and d + 7 is pair 4, that is room columns 1 and 2.
    // Day type 1 reads columns 6 and 8, day type 2 reads 7 and 9.
    const float dayMean = in.source->indoorTemp(in.dayType + 5, c);
    const float nightMean = in.source->indoorTemp(in.dayType + 7, c);
    u.Medel_0->setBoxText(plat::toQString(vb::CStr(dayMean, sign)));
    u.Medel_1->setBoxText(plat::toQString(vb::CStr(nightMean, sign)));
    g.line(0, dayMean, 10, dayMean, g.foreColor());
    g.line(10, nightMean, 24, nightMean, g.foreColor());
    u.Graf->refresh();
}

void ShowPattern::stega_Click() {
    // The steps need both bounds to be numbers.
    if (!numericBoxes(*this).allValid({ui_->steg1, ui_->steg2}))
        return;
    // The steps are already classes, so they go to rita without the doubling that Ftempiin needs.
    for (int c : DayCourseStepClasses(boxValue(ui_->steg1), boxValue(ui_->steg2)))
        rita(c);
}

// Takes the phases of the run as it stands at the click. Nothing is redrawn: the new reference
// shows at the next class drawn with DrawRef ticked.
void ShowPattern::Store1_Click() {
    const ShowPatternInputs in = inputs_();
    StorePatternReference(in.current, reference_);
}

// The picture's width stands for -50 to 50 degrees: a press at pixel 150 of 200 gives 75 - 50 =
// 25. Writing Qtemp then finds the class and draws it.
void ShowPattern::Picture1_MouseDown(double x) {
    const double width = ui_->Picture1->width();
    if (width <= 0)
        return;
    ui_->Qtemp->setBoxText(
        plat::toQString(vb::CStr(static_cast<float>(x / width * 100 - 50), decimalSign())));
}

void ShowPattern::Qtemp_Change() {
    const ShowPatternInputs in = inputs_();
    // A box that is not a number stays as typed and red; it rewrites nothing.
    if (!in.source || !numericBoxes(*this).value(ui_->Qtemp))
        return;
    // The class is halved into degrees because Ftempiin's change doubles it again: class -15 is
    // written as -7.5 and drawn as -15. When no class is found, Ftempiin and the graph stay as
    // they are.
    if (const std::optional<int> i = DayCourseClassOf(*in.source, boxValue(ui_->Qtemp)))
        ui_->Ftempiin->setBoxText(plat::toQString(vb::CStr(static_cast<float>(*i) / 2, in.decimalSign)));
}

std::string ShowPattern::decimalSign() const {
    return inputs_().decimalSign;
}

ShowPattern &showShowPattern(ResultsWindowsState &windows, const Language &language, Services services,
                             RequiredFunction<ShowPatternInputs()> inputs, QWidget *owner) {
    // One window for the program run; the reference stays when the window is closed.
    QPointer<ShowPattern> &window = windows.showPattern();
    // A window still open is only brought to the front; the language, services, inputs and owner
    // of this call are then left unused.
    if (!window) {
        window =
            new ShowPattern(language, services, std::move(inputs), windows.patternPhaseReference(), owner);
        // Closing deletes the window, which sets the QPointer to null, so the next call builds a
        // new one. The returned reference is therefore good only until the window is closed.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->showInFront();
    return *window;
}

// Gathers what the window reads from the engine and the project. The source refers to e, so e must
// live as long as the result is in use; decimalSign is not filled here.
ShowPatternInputs showPatternInputsOf(const EngineState &e, const Project &p) {
    ShowPatternInputs in{.current = e.patternPhases};
    in.source = std::make_shared<RunDayCourse>(e);
    // The day type the last run computed: its records are the ones kept.
    in.dayType = e.USERDAY_I;
    in.classMin = e.climate.TempClassMin[0];
    in.classMax = e.climate.TempClassMax[0];
    in.setPoint = p.Lv_BörTemp(in.dayType, 1);
    in.maxAllowed = p.Lv_MaxTillatenTemp(in.dayType, 1);
    in.minAllowed = p.Lv_MinTillatenTemp(in.dayType, 1);
    return in;
}

} // namespace qel
