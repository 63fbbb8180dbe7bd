/*
 * Lets the user lay out a batch of files over up to 7 time zones and 10 area zones, and drives its
 * calculation. Edits go straight into the project's table, after which DrawZoneMatrix works out
 * the area shares and redraws. In the newer kind, files are calculated in the background: runFiles
 * starts the job, poll watches it, filesFinished stores results and failures in store_, and
 * combine weighs them together. The older kind reads floor areas and hands the layout to a co-run
 * in OK_Click. Cancel_Click puts back what Form_Load saved.
 */
#include "batch/forms/batch_window.h"

#include "batch/co_run_batch.h"
#include "common/format_pattern.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/number_input.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/user_messages.h"
#include "ui_batch_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

constexpr std::array<std::array<int, 3>, 10> kZoneColours{{{255, 0, 0},
                                                           {0, 0, 255},
                                                           {0, 255, 0},
                                                           {255, 255, 0},
                                                           {128, 128, 255},
                                                           {192, 64, 0},
                                                           {255, 255, 255},
                                                           {255, 0, 255},
                                                           {0, 255, 255},
                                                           {64, 64, 0}}};

// Rounded for captions and labels: a zone of 33.4 per cent shows as 33% while the stored figure
// keeps its decimals.
std::string whole(float x) {
    return vb::CStr(vb::roundHalfAwayFromZero(x, 0));
}
// In the machine's number format; printf's would follow the C library's locale instead.
std::string oneDecimal(double x, const Services &services) {
    return Format(x, "0.0", services.numberFormat());
}
// A figure as plain number text, in the machine's decimal sign like the boxes the user types in.
std::string plain(float x, const Services &services) {
    return vb::CStr(x, services.numberFormat().decimalSign);
}
QString q(const std::string &s) {
    return QString::fromStdString(s);
}
std::string fileNameOnly(const std::string &path) {
    // Both kinds of slash end a folder, so /data/b.x gives b.x; a path without one is returned
    // whole.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A right or middle press on a cell reaches the window as well as a left click.
class CellPress final : public QObject {
public:
    // The window is the filter's parent and so deletes it, which is why the constructor keeps no
    // pointer to the filters it makes.
    CellPress(BatchWindow &w, int t, int a) : QObject(&w), w_(w), t_(t), a_(a) {}
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            auto *m = static_cast<QMouseEvent *>(e);
            // A left press is passed on, so that the button behaves as usual and its clicked
            // signal reports it; other buttons give no clicked signal, so they are reported here
            // and swallowed.
            if (m->button() != Qt::LeftButton) {
                w_.cellPressed(t_, a_, false);
                return true;
            }
        }
        return false;
    }

private:
    BatchWindow &w_;
    int t_, a_;
};

} // namespace

// a runs from 1 to 10 and zone 1 takes the first entry, red. For another number at throws: 0 turns
// into a huge index, not into a last entry.
QColor areaZoneColour(int a) {
    const auto &c = kZoneColours.at(static_cast<std::size_t>(a - 1));
    return QColor(c[0], c[1], c[2]);
}

// The order matters: setupUi creates the controls, gatherControls puts them in the arrays that the
// connections below index, and Form_Load comes last because it fills and draws through those
// arrays.
BatchWindow::BatchWindow(Kind kind, State &state, BatchWindowContext context, QWidget *parent)
    : plat::Form(kind == Kind::Newer ? "Batch_New" : "Batch", parent), kind_(kind), store_(state),
      ctx_(std::move(context)), ui_(std::make_unique<Ui::BatchWindow>()) {
    ui_->setupUi(this);
    adoptControls();
    setObjectName(kind == Kind::Newer ? "Batch_New" : "Batch");
    auto &u = *ui_;
    gatherControls();
    // The sum box shows the zones' total or why there is none; the zone boxes hold areas and times.
    NumericBoxes &boxes = numericBoxes(*this, ctx_.services);
    boxes.figure(u.SumArea);
    boxes.words(u.Filename);
    boxes.number(u.Ytas, boxRange("Ytas", 0, 1e9), "Area");
    boxes.number(u.Tids, boxRange("Tids", 0, 1e9), "Time");
    for (int t = 1; t <= 7; ++t)
        for (int a = 1; a <= 10; ++a) {
            // Ten buttons belong to a time zone, one after the other: t 2 and a 3 give 10 * 1 + 2
            // = 12, the control a1_12. drawCells uses the same rule.
            plat::CommandButton *b = a1_.at(10 * (t - 1) + (a - 1));
            connect(b, &QPushButton::clicked, this, [this, t, a] { cellPressed(t, a, true); });
            b->installEventFilter(new CellPress(*this, t, a));
        }
    for (int k = 0; k < 10; ++k) {
        connect(a2_.at(k), &QPushButton::clicked, this, [this, k] { openAreaZone(k + 1); });
        connect(aran_.at(k), &QRadioButton::clicked, this, [this, k] { aran_Click(k); });
    }
    for (int k = 0; k < 7; ++k) {
        connect(a3_.at(k), &QPushButton::clicked, this, [this, k] { openTimeZone(k + 1); });
        connect(tran_.at(k), &QRadioButton::clicked, this, [this, k] { tran_Click(k); });
    }
    for (int k = 0; k < 13; ++k)
        connect(korr_.at(k), &QPushButton::clicked, this, [this, k] { Korrigera_Click(k); });
    for (int k = 0; k < 3; ++k)
        connect(ytsort_.at(k), &QRadioButton::clicked, this, [this, k] { Ytsort_Click(k); });
    connect(u.SelectFilename, &QPushButton::clicked, this, [this] { SelectFilename_Click(); });
    connect(u.OK_SFN, &QPushButton::clicked, this, [this] { OK_SFN_Click(); });
    connect(u.Cancel_SFN, &QPushButton::clicked, this, [this] { ui_->Select_File_Box->hide(); });
    connect(u.CheckTid, &QPushButton::clicked, this, [this] { CheckTid_Click(); });
    connect(u.AddTimeZones, &QPushButton::clicked, this, [this] { AddTimeZones_Click(); });
    connect(u.AddAreaZones, &QPushButton::clicked, this, [this] { AddAreaZones_Click(); });
    connect(u.OK_EditArea, &QPushButton::clicked, this, [this] { OK_EditArea_Click(); });
    connect(u.Cancel_EditArea, &QPushButton::clicked, this, [this] { ui_->EditArea->hide(); });
    connect(u.Simplef, &QPushButton::clicked, this, [this] { Simplef_Click(); });
    connect(u.oks, &QPushButton::clicked, this, [this] { oks_Click(); });
    connect(u.cancels, &QPushButton::clicked, this, [this] { ui_->EditTime->hide(); });
    connect(u.RUN, &QPushButton::clicked, this, [this] { RUN_Click(); });
    connect(u.Stop, &QPushButton::clicked, this, [this] { Stop_Click(); });
    // The timer runs only while a file job does: runFiles starts it and filesFinished stops it.
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    connect(u.OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(u.Status, &QPushButton::clicked, this, [this] {
        SetData();
        ui_->StatusW->show();
        ui_->StatusW->raise();
    });
    connect(u.Hide, &QPushButton::clicked, this, [this] { ui_->StatusW->hide(); });
    connect(u.WarningHide, &QPushButton::clicked, this, [this] { ui_->Warning->hide(); });
    if (kind_ == Kind::Older) {
        // The older window's menu above the matrix, which lies that much lower.
        const int h = 24;
        // The children are shifted before the menu bar is made, since the bar is itself a child of
        // the window and must stay at the top.
        for (QObject *child : children())
            if (child->isWidgetType()) {
                auto *w = static_cast<QWidget *>(child);
                w->move(w->x(), w->y() + h);
            }
        resize(width(), height() + h);
        auto *bar = new QMenuBar(this);
        bar->setGeometry(0, 0, width(), h);
        // Loading comes first in the menu although its index is 1; Menuk_Click tells the two items
        // apart by index, not by place.
        for (const int index : {1, 0}) {
            plat::MenuItem *item = addAt<plat::MenuItem>("Menuk", index, bar);
            bar->addAction(item);
            connect(item, &QAction::triggered, this, [this, index] { Menuk_Click(index); });
        }
    }
    Form_Load();
}

void BatchWindow::gatherControls() {
    auto &u = *ui_;
    // The place in each array carries the zone number, one less than it for the heads and row by
    // row for the cells, so an entry out of order would act on another zone.
    a1_ = {u.a1_0,  u.a1_1,  u.a1_2,  u.a1_3,  u.a1_4,  u.a1_5,  u.a1_6,  u.a1_7,  u.a1_8,  u.a1_9,
           u.a1_10, u.a1_11, u.a1_12, u.a1_13, u.a1_14, u.a1_15, u.a1_16, u.a1_17, u.a1_18, u.a1_19,
           u.a1_20, u.a1_21, u.a1_22, u.a1_23, u.a1_24, u.a1_25, u.a1_26, u.a1_27, u.a1_28, u.a1_29,
           u.a1_30, u.a1_31, u.a1_32, u.a1_33, u.a1_34, u.a1_35, u.a1_36, u.a1_37, u.a1_38, u.a1_39,
           u.a1_40, u.a1_41, u.a1_42, u.a1_43, u.a1_44, u.a1_45, u.a1_46, u.a1_47, u.a1_48, u.a1_49,
           u.a1_50, u.a1_51, u.a1_52, u.a1_53, u.a1_54, u.a1_55, u.a1_56, u.a1_57, u.a1_58, u.a1_59,
           u.a1_60, u.a1_61, u.a1_62, u.a1_63, u.a1_64, u.a1_65, u.a1_66, u.a1_67, u.a1_68, u.a1_69};
    a2_ = {u.a2_0, u.a2_1, u.a2_2, u.a2_3, u.a2_4, u.a2_5, u.a2_6, u.a2_7, u.a2_8, u.a2_9};
    aran_ = {u.aran_0, u.aran_1, u.aran_2, u.aran_3, u.aran_4,
             u.aran_5, u.aran_6, u.aran_7, u.aran_8, u.aran_9};
    a3_ = {u.a3_0, u.a3_1, u.a3_2, u.a3_3, u.a3_4, u.a3_5, u.a3_6};
    tran_ = {u.tran_0, u.tran_1, u.tran_2, u.tran_3, u.tran_4, u.tran_5, u.tran_6};
    korr_ = {u.Korråtgärd_0,  u.Korråtgärd_1,  u.Korråtgärd_2, u.Korråtgärd_3, u.Korråtgärd_4,
             u.Korråtgärd_5,  u.Korråtgärd_6,  u.Korråtgärd_7, u.Korråtgärd_8, u.Korråtgärd_9,
             u.Korråtgärd_10, u.Korråtgärd_11, u.Korråtgärd_12};
    ytsort_ = {u.Ytsort_0, u.Ytsort_1, u.Ytsort_2};
    shape1_ = {u.Shape1_0, u.Shape1_1, u.Shape1_2, u.Shape1_3, u.Shape1_4,
               u.Shape1_5, u.Shape1_6, u.Shape1_7, u.Shape1_8, u.Shape1_9};
    areaLabel_ = {u.AreaLabel_0, u.AreaLabel_1, u.AreaLabel_2, u.AreaLabel_3, u.AreaLabel_4,
                  u.AreaLabel_5, u.AreaLabel_6, u.AreaLabel_7, u.AreaLabel_8, u.AreaLabel_9};
    tidszonDef_ = {u.TidszonDef_0, u.TidszonDef_1, u.TidszonDef_2, u.TidszonDef_3,
                   u.TidszonDef_4, u.TidszonDef_5, u.TidszonDef_6};
    areaZonDef_ = {u.AreaZonDef_0, u.AreaZonDef_1, u.AreaZonDef_2, u.AreaZonDef_3, u.AreaZonDef_4,
                   u.AreaZonDef_5, u.AreaZonDef_6, u.AreaZonDef_7, u.AreaZonDef_8, u.AreaZonDef_9};
    tidSort_ = {u.TidSort_0, u.TidSort_1};
}

BatchWindow::~BatchWindow() {
    // The job reports through progress_ of this window, so it must have ended before the members
    // are destroyed. Cancelling first keeps the wait from covering files not yet started.
    progress_.cancel().cancel();
    if (worker_.valid())
        worker_.wait();
}

bool BatchWindow::swedish() const {
    return speaksSwedish(ctx_.language.DefinedLanguage);
}

// RUN_Click recognises a file left out by Stop by comparing its stored failure with this text, so
// both the storing and the comparing must take it from here.
std::string BatchWindow::notRunText() const {
    return swedish() ? "Inte beräknad: körningen stoppades" : "Not calculated: the run was stopped";
}

std::string BatchWindow::text(int n) const {
    return ctx_.language.Strings(n);
}

void BatchWindow::tell(const std::string &message) {
    besideBox([&] { ctx_.tell(message); });
}

BatchLayout BatchWindow::layout() const {
    const Project &p = ctx_.project;
    return BatchLayout{p.Qe_ZonAntalTime, p.Qe_ZonAntalArea, p.Qe_BatchFiler};
}

// Index 0 holds the heads: (0, a) is area zone a with its area and sort, (t, 0) is time zone t
// with its time and sort, and (0, 0) carries the total area. The result is a reference into the
// project, so an assignment through it changes the project at once.
BatchFileEntry &BatchWindow::cell(int t, int a) {
    return ctx_.project.Qe_BatchFiler(t, a);
}

// The captions of controls without a text number, in the language of the moment.
void BatchWindow::showBuiltInCaptions() {
    const bool sv = speaksSwedish(ctx_.language.DefinedLanguage);
    // Captions of controls without a text number, by language.
    struct BuiltInCaption {
        plat::Control *control;
        const char *sv;
        const char *en;
    };
    const auto &u0 = *ui_;
    const BuiltInCaption captions[] = {
        {u0.totytaV_0, "Total Yta", "Total area"},
        {u0.AddAreaZones, "ändra areafördelning", "change area distribution"},
        {u0.AddTimeZones, "ändra tidsfördeling", "change time distribution"},
        {u0.Status, "Status", "Status"},
        {u0.Hide, "Dölj", "Hide"},
        {u0.WarningHide, "dölj", "hide"},
        {u0.Files, "Delberäkningar", "Calculations of the files"},
        {ytsort_.at(2), "Använd den yta som finns angiven i filen (Samkörningen ger summan av filernas area)",
         "Use the area given in the file (the batch gives the sum of the files' areas)"},
        {ytsort_.at(0), "% av en given sammanslagen ytan", "% of a given total area"},
        {ytsort_.at(1), "ange i m² hur stor del av byggnaden som filens data skall gälla för",
         "m² of the building that the file's data stand for"},
        {u0.Simplef, "sätt värde så att summa av filerna blir 100%",
         "set the value so that the files add up to 100%"},
        {u0.LaT2, "Ange sort i", "Unit"},
    };
    for (const BuiltInCaption &c : captions)
        c.control->setCaption(QString::fromUtf8(sv ? c.sv : c.en));
    // The menu is built in the older window only, so in the newer one the search comes back empty
    // and is passed over.
    for (const int index : {0, 1})
        if (plat::MenuItem *item = find<plat::MenuItem>(QStringLiteral("Menuk"), index))
            item->setCaption(QString::fromUtf8(index == 1 ? (sv ? "Hämta från fil" : "Load from file")
                                                          : (sv ? "Spara som fil" : "Save to file")));
    u0.Stop->setCaption(q(sv ? "Stopp" : "Stop"));
}

void BatchWindow::changeEvent(QEvent *event) {
    plat::Form::changeEvent(event);
    // A switch of language: the captions the code writes, and the zone table's texts, anew.
    if (event->type() == QEvent::LanguageChange && ui_) {
        showBuiltInCaptions();
        UpdateData();
    }
}

void BatchWindow::Form_Load() {
    Project &p = ctx_.project;
    // A project that never held a batch has one zone each way.
    if (p.Qe_ZonAntalTime < 1)
        p.Qe_ZonAntalTime = 1;
    if (p.Qe_ZonAntalArea < 1)
        p.Qe_ZonAntalArea = 1;
    // Kept for Cancel_Click, after the counts have been raised to at least one, so cancelling
    // gives back a layout the window can draw. The table is saved too, because the editors write
    // into the project directly.
    savedTime_ = p.Qe_ZonAntalTime;
    savedArea_ = p.Qe_ZonAntalArea;
    savedTable_ = std::make_unique<BoundedArray<BatchFileEntry, 0, 7, 0, 10>>(p.Qe_BatchFiler);
    showBuiltInCaptions();
    TranslateFormTexts(*this, ctx_.language);
    auto &u = *ui_;
    const bool newer = kind_ == Kind::Newer;
    u.RUN->setVisible(newer);
    u.OK->setVisible(!newer);
    u.Progress->setVisible(newer);
    u.ProgressText->setVisible(newer);
    u.Stop->setVisible(newer);
    u.Stop->setEnabled(false);
    u.Progress->setValue(0);
    u.Warning->setVisible(!newer);
    // The older window takes up the stored total again. The newer starts from 0, which
    // DrawZoneMatrix turns into 1 as the smallest total it works with, unless the zones themselves
    // give the total.
    if (!newer)
        u.SumArea->setText(q(plain(cell(0, 0).TotArea, ctx_.services)));
    else
        u.SumArea->setText("0");
    UpdateData();
    if (newer)
        DrawZoneMatrix();
}

// S_ is the sum of the time zones' shares, 1 for full time, and is what Korrigera_Click corrects
// by; timeWrong_ decides the warning. Both go stale when a time changes, so a handler that edits
// times must come through here before it redraws.
void BatchWindow::recomputeTimeSum() {
    const BatchLayout b = layout();
    S_ = qel::timeShareSum(b);
    timeWrong_ = qel::timeSumWrong(b);
}

void BatchWindow::showTimeno() {
    // The time warning gives way to the one about missing files. isVisibleTo asks whether that
    // label would show once the window does, so the answer holds before the window is on screen
    // too.
    ui_->Timeno->setVisible(timeWrong_ && !ui_->NotAllFile->isVisibleTo(this));
}

void BatchWindow::UpdateData() {
    recomputeTimeSum();
    showTimeno();
    DrawZoneMatrix();
}

void BatchWindow::DrawZoneMatrix() {
    auto &u = *ui_;
    Project &p = ctx_.project;
    const int T = p.Qe_ZonAntalTime;
    const float Afl = p.Qe_ZonAntalArea;
    const int A = layout().areaZones();
    // The total is read from the box and passed by reference to areaShares, which replaces it when
    // the zones give the total themselves. It is therefore stored in the project only after that
    // call.
    double L = NumValue(u.SumArea->text().toStdString(), ctx_.services);
    if (L < 0.001) {
        L = 1;
        u.SumArea->setText("1");
    }
    showZoneChoices(T, A);
    const std::array<double, 11> s = areaShares(T, A, L);
    cell(0, 0).TotArea = static_cast<float>(L);
    drawCells(T, A);
    drawZoneHeads(T, A);
    bool missingFile = false;
    for (int t = 1; t <= T; ++t)
        for (int a = 1; a <= A; ++a)
            missingFile = missingFile || cell(t, a).Filname.empty();
    u.NotAllFile->setVisible(missingFile);
    // Asked again here because the missing-file label, which hides the time warning, has just been
    // set.
    showTimeno();
    drawAreaBands(T, A, Afl, s);
    SetData();
}

// The zone counts' controls and options.
void BatchWindow::showZoneChoices(int T, int A) {
    auto &u = *ui_;
    for (int k = 0; k < 10; ++k)
        shape1_.at(k)->hide();
    u.AddTimeZones->setVisible(T < 2);
    u.NrOT->setVisible(T >= 2);
    u.TidsFordFrame->setVisible(T >= 2);
    // One area zone can be chosen only while there are several time zones, and the other way round
    // further down, so the options cannot take a split layout back to a single cell.
    aran_.at(0)->setEnabled(T >= 2);
    u.AddAreaZones->setVisible(A <= 1);
    u.NrOZ->setVisible(A > 1);
    u.AreaFordFrame->setVisible(A > 1);
    u.totytaV_0->setVisible(A > 1);
    u.totytaV_1->setVisible(A > 1);
    u.SumArea->setVisible(A > 1);
    tran_.at(0)->setEnabled(A > 1);
    // setChecked does not emit clicked, so marking the option for the current count does not run
    // tran_Click and draw again. The same holds for the area options.
    if (T >= 1 && T <= 7)
        tran_.at(T - 1)->setChecked(true);
    if (A >= 1 && A <= 10)
        aran_.at(A - 1)->setChecked(true);
}

// Each area zone's share of the total, its area set in the zone's cells; L becomes the total where the
// zones give it.
std::array<double, 11> BatchWindow::areaShares(int T, int A, double &L) {
    auto &u = *ui_;
    // Entries 1 to A are used. With a single area zone the shares stay 0 and L is left as it came,
    // since nothing is divided.
    std::array<double, 11> s{};
    if (A > 1) {
        // Zone 1's sort decides for all zones, which aran_Click and OK_EditArea_Click keep alike.
        // Sort 0 is per cent of the total, sort 1 is square metres, and sort 0 with exactly 100
        // means that each zone counts with its file's own floor area.
        const BatchFileEntry &first = cell(0, 1);
        if (first.AreaSort == 0 && first.Area == 100) {
            double sum = 0;
            int missing = 0;
            for (int a = 1; a <= A; ++a) {
                const float tot = cell(0, a).TotArea;
                sum += tot;
                if (tot != 0) {
                    for (int t = 1; t <= T; ++t)
                        cell(t, a).Area = tot;
                } else if (cell(0, a).Filname.empty()) {
                    missing = a;
                }
            }
            // With no areas known the sum becomes 1, so that the shares below can be divided out.
            if (sum == 0)
                sum = 1;
            L = sum;
            u.SumArea->setText(missing > 0 ? q("ingen area i pos " + std::to_string(missing))
                                           : q(plain(static_cast<float>(sum), ctx_.services)));
            // The total is a result here, not an input, so the box is locked; in the per cent case
            // it is what the user gives and stays open.
            u.SumArea->setEnabled(false);
            for (int a = 1; a <= A; ++a)
                s[static_cast<std::size_t>(a)] = cell(1, a).Area / sum;
        } else if (first.AreaSort == 0) {
            for (int a = 1; a <= A; ++a) {
                // 25 per cent of a total of 2000 gives 500 m² in the zone's cells and a share of
                // 0.25. The head keeps the per cent figure, and the cells hold square metres
                // whichever sort is used.
                const double m = cell(0, a).Area * L / 100;
                s[static_cast<std::size_t>(a)] = cell(0, a).Area / 100.0;
                for (int t = 1; t <= T; ++t)
                    cell(t, a).Area = static_cast<float>(m);
            }
            u.SumArea->setEnabled(true);
        } else if (first.AreaSort == 1) {
            double sum = 0;
            for (int a = 1; a <= A; ++a) {
                // Zones of 200 and 300 m² make a total of 500 and shares of 0.4 and 0.6.
                sum += cell(0, a).Area;
                for (int t = 1; t <= T; ++t)
                    cell(t, a).Area = cell(0, a).Area;
            }
            // A sum of 0 square metres gives no shares; the run refuses the total then.
            for (int a = 1; a <= A && sum != 0; ++a)
                s[static_cast<std::size_t>(a)] = cell(1, a).Area / sum;
            L = sum;
            u.SumArea->setText(q(plain(static_cast<float>(sum), ctx_.services)));
            u.SumArea->setEnabled(false);
        } else {
            tell("Not impl.");
            u.SumArea->setEnabled(true);
        }
    }
    return s;
}

// The cells: a file's mark, or why it failed.
void BatchWindow::drawCells(int T, int A) {
    // The loop covers the full 7 by 10 buttons, not just those in use, so cells left over after
    // the zone counts shrink are hidden. Their entries in the project are kept.
    for (int t = 1; t <= 7; ++t)
        for (int a = 1; a <= 10; ++a) {
            plat::CommandButton *b = a1_.at(10 * (t - 1) + (a - 1));
            const bool shown = t <= T && a <= A;
            b->setVisible(shown);
            if (!shown)
                continue;
            const std::string &failure =
                store_.failed[static_cast<std::size_t>(t)][static_cast<std::size_t>(a)];
            // A failure counts only while the cell still names a file; a cell whose file was
            // cleared shows as empty.
            if (!failure.empty() && !cell(t, a).Filname.empty()) {
                // The file could not be read or calculated: the cell says so until a file runs.
                b->setCaption(q("! " + fileNameOnly(cell(t, a).Filname)));
                b->setStyleSheet("color: rgb(255,0,0); font-weight: bold;");
                b->setToolTip(q(failure));
            } else {
                b->setCaption(cell(t, a).Filname.empty() ? QString() : q(text(289)));
                b->setStyleSheet({});
                b->setToolTip(q(cell(t, a).Filname));
            }
        }
}

// The zones' heads: the area and time of each zone.
void BatchWindow::drawZoneHeads(int T, int A) {
    for (int a = 1; a <= 10; ++a) {
        plat::CommandButton *h = a2_.at(a - 1);
        // A lone zone has no head, since there is nothing to divide; its head button would
        // otherwise open the editor for it.
        if (a > A || A == 1) {
            h->hide();
            continue;
        }
        const BatchFileEntry &z = cell(0, a);
        // The same coding as in areaShares: sort 1 reads as 150m², sort 0 as 40%, and sort 0 with
        // 100 as the whole area.
        if (z.AreaSort == 1)
            h->setCaption(q(whole(z.Area) + "m²"));
        else if (z.Area == 100)
            h->setCaption("hela ytan");
        else
            h->setCaption(q(whole(z.Area) + "%"));
        h->show();
    }
    for (int t = 1; t <= 7; ++t) {
        plat::CommandButton *h = a3_.at(t - 1);
        if (t > T || T == 1) {
            h->hide();
            continue;
        }
        const BatchFileEntry &z = cell(t, 0);
        // Time sort 1 is per cent, and other sorts get the unit from the language's texts;
        // Korrigera_Click reckons sort 0 as days of a 7-day week.
        h->setCaption(q(whole(z.Time) + (z.TimeSort == 1 ? std::string("%") : text(290))));
        h->show();
    }
}

// The area zones' coloured bands beside the matrix, and with one time zone their legends.
void BatchWindow::drawAreaBands(int T, int A, float Afl, const std::array<double, 11> &s) {
    auto &u = *ui_;
    if (Afl == 1.0f) {
        u.Yta->hide();
        for (int k = 0; k < 10; ++k)
            areaLabel_.at(k)->hide();
    } else {
        // The first cell of the last time zone in use; the bands are stretched to just beyond its
        // right edge, so their width follows the number of time zones.
        plat::CommandButton *last = a1_.at(10 * (T - 1));
        const int X = last->x() + last->width() + 1;
        u.Yta->move(X, u.Yta->y());
        u.Yta->show();
        QString gradient = "background: qlineargradient(x1:0, y1:0, x2:0, y2:1";
        double y = 0;
        for (int a = 1; a <= 10; ++a) {
            plat::PictureBox *band = shape1_.at(a - 1);
            plat::Label *legend = areaLabel_.at(a - 1);
            if (a > A) {
                band->hide();
                legend->hide();
                continue;
            }
            const QColor c = areaZoneColour(a);
            band->setStyleSheet(QString("background-color: %1;").arg(c.name()));
            band->resize(X - band->x(), band->height());
            band->show();
            // y is the sum of the shares before this zone. With shares 0.25 and 0.75, red gets the
            // stops 0 and 0.249999 and blue 0.25 and 0.999999; the tiny gap makes the colours meet
            // in a sharp edge instead of fading. The clamps keep the stops within 0 and 1 when the
            // shares add up to more than the whole.
            const double share = s[static_cast<std::size_t>(a)];
            const double y0 = std::clamp(y, 0.0, 1.0), y1 = std::clamp(y + share, 0.0, 1.0);
            gradient +=
                QString(", stop:%1 %2, stop:%3 %2").arg(y0).arg(c.name()).arg(std::max(y0, y1 - 1e-6));
            y += share;
            // With several time zones a band spans several files, so no single file name could
            // stand in its legend.
            if (T == 1) {
                std::string label = "Aearandel = " + whole(static_cast<float>(share * 100)) + "%";
                const std::string &file = cell(1, a).Filname;
                // A file marked as failed is shown like a missing one.
                if (!file.empty() && store_.failed[1][static_cast<std::size_t>(a)].empty())
                    label += " Filnamn = " + fileNameOnly(file) +
                             " (area=" + plain(cell(1, a).TotArea, ctx_.services) + " m²)";
                else
                    label += " Ingen fil!";
                legend->setCaption(q(label));
                legend->setStyleSheet("background-color: white; color: black;");
                legend->move(X + u.Yta->width() + 7, legend->y());
                legend->resize(std::max(80, width() - legend->x() - 4), legend->height());
                legend->show();
            } else {
                legend->hide();
            }
        }
        // Shares that fall short of the whole leave the rest white: at a sum of 0.8 white starts
        // just after 0.8 and runs to the end.
        if (y < 1)
            gradient += QString(", stop:%1 white, stop:1 white").arg(std::clamp(y, 0.0, 1.0) + 1e-6);
        u.Yta->setStyleSheet(gradient + ");");
    }
}

// Rewrites the status panel from the project. DrawZoneMatrix ends with it, so a panel that is open
// follows the edits, and the Status button calls it before showing the panel.
void BatchWindow::SetData() {
    auto &u = *ui_;
    const Project &p = ctx_.project;
    const int n = p.Qe_ZonAntalTime;
    const int m = layout().areaZones();
    int timeBottom = u.Tidszoner->y();
    // Without time zones to list, the area list moves into the place of the time list.
    const int areaLeft = n < 2 ? u.Tidszoner->x() : 184;
    u.Areazoner->move(areaLeft, u.Areazoner->y());
    u.Tidszoner->setVisible(n >= 2);
    for (int k = 0; k < 7; ++k) {
        plat::Label *line = tidszonDef_.at(k);
        if (n >= 2 && k < n) {
            const BatchFileEntry &z = p.Qe_BatchFiler(k + 1, 0);
            if (z.TimeSort == 0 || z.TimeSort == 1)
                line->setCaption(q("Tidszon " + std::to_string(k + 1) + " Tid = " +
                                   plain(z.Time, ctx_.services) + (z.TimeSort == 0 ? " dagar/vecka" : " %")));
            line->show();
            timeBottom = line->y() + 20;
        } else {
            line->hide();
        }
    }
    if (n >= 2)
        u.Tidszoner->setCaption(q("Tidszoner, Antal = " + std::to_string(n)));
    int areaBottom = 0;
    u.Areazoner->setVisible(m > 1);
    if (m > 1)
        u.Areazoner->setCaption(q("Areazoner, Antal = " + std::to_string(m)));
    for (int k = 0; k < 10; ++k) {
        plat::Label *line = areaZonDef_.at(k);
        line->move(areaLeft, line->y());
        if (m > 1 && k < m) {
            const BatchFileEntry &z = p.Qe_BatchFiler(0, k + 1);
            if (z.AreaSort == 0 || z.AreaSort == 1)
                line->setCaption(q("Areazon " + std::to_string(k + 1) + " Area = " +
                                   plain(z.Area, ctx_.services) + (z.AreaSort == 1 ? " m²" : " %")));
            line->show();
            // Ends up 20 below the last line shown. The longer of the two lists then sets where
            // the list of files begins, and that list takes the height left over, but at least 40.
            areaBottom = line->y() + 20;
        } else {
            line->hide();
        }
    }
    const int top = std::max(timeBottom, areaBottom);
    u.Files->move(u.Files->x(), top);
    u.FilesList->move(u.FilesList->x(), top + 20);
    u.FilesList->resize(u.FilesList->width(), std::max(40, u.StatusW->height() - (top + 20) - 36));
    u.FilesList->clear();
    for (int a = 1; a <= m; ++a)
        for (int t = 1; t <= n; ++t) {
            std::string line;
            if (n != 1)
                line += " Tid=" + std::to_string(t);
            if (m != 1)
                line += " Area=" + std::to_string(a);
            const std::string &file = p.Qe_BatchFiler(t, a).Filname;
            line += file.empty() ? std::string(" *  Ingen fil vald !  *") : " Fil: " + file;
            u.FilesList->addItem(q(line));
        }
    // One colour for the whole list: that of its last line.
    const int count = u.FilesList->count();
    // Looks for the very text written above for a cell without a file, so the two must be changed
    // together.
    const bool lastMissing =
        count > 0 && u.FilesList->item(count - 1)->text().contains(" *  Ingen fil vald !  *");
    u.FilesList->setStyleSheet(lastMissing ? "color: rgb(255,0,0);" : "color: black;");
}

void BatchWindow::cellPressed(int t, int a, bool leftButton) {
    if (running())
        return;
    // Remembered for OK_SFN_Click, which learns from these which cell the chosen path belongs to.
    curT_ = t;
    curA_ = a;
    const ResultatRef &stored = store_.result[static_cast<std::size_t>(t)][static_cast<std::size_t>(a)];
    // In the newer window another button than the left opens the stored result of a calculated
    // cell. Without a result, or with a left click, the file panel opens as usual.
    if (kind_ == Kind::Newer && !leftButton && stored) {
        ctx_.editResult(stored, t, a, cell(t, a).TotArea);
        return;
    }
    auto &u = *ui_;
    u.Filename->setText(q(cell(t, a).Filname));
    const Project &p = ctx_.project;
    const bool oneArea = p.Qe_ZonAntalArea == 1.0f;
    std::string d;
    if (oneArea && p.Qe_ZonAntalTime == 1)
        d = text(291);
    else if (oneArea)
        d = text(292) + std::to_string(t);
    else if (p.Qe_ZonAntalTime == 1)
        d = text(293) + std::to_string(a);
    else
        d = text(294) + std::to_string(a) + text(295) + std::to_string(t);
    u.FilnamnBeskrivning->setCaption(q(d));
    u.Select_File_Box->show();
    u.Select_File_Box->raise();
}

void BatchWindow::SelectFilename_Click() {
    const std::optional<std::string> chosen =
        besideBox([&] { return ctx_.chooseFile(ui_->Filename->text().toStdString()); });
    // A file chosen here only fills the box; the cell takes it when OK_SFN_Click runs. A dialog
    // that is given up leaves the box alone.
    if (chosen)
        ui_->Filename->setText(q(*chosen));
}

void BatchWindow::OK_SFN_Click() {
    if (running())
        return;
    const int t = curT_, a = curA_;
    const std::string path = ui_->Filename->text().toStdString();
    std::optional<float> area;
    if (!path.empty() && kind_ == Kind::Older) {
        // The older window only reads the file's floor area; the co-run calculates it. A path that names
        // no file is no file chosen: the panel stays open and the cell keeps what it had.
        area = ctx_.fileArea(path);
        if (!area)
            return;
    }
    // Nothing is stored before this point, so the early returns above leave the cell as it was. An
    // empty path is accepted and clears the cell.
    cell(t, a).Filname = path;
    std::string &failure = store_.failed[static_cast<std::size_t>(t)][static_cast<std::size_t>(a)];
    // The old failure, and in the newer window the old result, belong to the former path. Kept,
    // they would mark the new file as failed or let it enter the combined run with another file's
    // figures.
    failure.clear();
    if (kind_ == Kind::Newer)
        store_.result[static_cast<std::size_t>(t)][static_cast<std::size_t>(a)].reset();
    if (!path.empty() && kind_ == Kind::Newer) {
        // No redraw is needed on this way out, because filesFinished draws the matrix when the job
        // ends. The false means that a file picked alone does not set off the combined run.
        ui_->Select_File_Box->hide();
        runFiles({{t, a}}, false);
        return;
    } else if (area) {
        // The area goes to the zone's head, where areaShares reads it, and to the cell, whose
        // legend shows it. With several time zones the head thus holds the area of the file read
        // last.
        cell(0, a).TotArea = *area;
        cell(t, a).TotArea = *area;
    }
    DrawZoneMatrix();
    ui_->Select_File_Box->hide();
}

void BatchWindow::CheckTid_Click() {
    const BatchLayout b = layout();
    // A single time zone has nothing to add up with, so there is nothing to check.
    if (b.Qe_ZonAntalTime <= 1)
        return;
    const TimeCheck check = checkTime(b);
    if (!check.message.empty()) {
        tell(check.message);
        return;
    }
    // Korrigera_Click corrects by this sum, so it is brought up to date from the same layout as
    // the suggestions on the buttons.
    S_ = qel::timeShareSum(b);
    if (check.corrected.empty())
        return;
    for (int k = 0; k < 13; ++k)
        korr_.at(k)->hide();
    const int T = b.Qe_ZonAntalTime;
    for (int t = 1; t <= T; ++t) {
        const BatchFileEntry &z = cell(t, 0);
        const std::string unit = z.TimeSort == 0 ? text(290) : std::string("%");
        const std::string caption =
            text(307) + std::to_string(t) + text(304) + whole(z.Time) + unit + text(305) +
            oneDecimal(check.corrected[static_cast<std::size_t>(t - 1)], ctx_.services) + unit;
        // The button's index is the zone's number, which is how Korrigera_Click reads it; entry 0
        // stays hidden. corrected counts from 0, hence t - 1.
        plat::CommandButton *b2 = korr_.at(t);
        b2->setCaption(q(caption));
        b2->show();
    }
    // T + 2 lies outside 1 to T, so pressing this button changes no time. With 7 zones it is index
    // 9, within the 13 buttons.
    plat::CommandButton *keep = korr_.at(T + 2);
    keep->setCaption(q(text(306)));
    keep->show();
    ui_->KorrigeraMode->setCaption("1");
    ui_->Korrigera->show();
    ui_->Korrigera->raise();
}

void BatchWindow::Korrigera_Click(int k) {
    auto &u = *ui_;
    const int T = ctx_.project.Qe_ZonAntalTime;
    if (u.KorrigeraMode->Caption() == "1") {
        if (k >= 1 && k <= T) {
            BatchFileEntry &z = cell(k, 0);
            plat::CommandButton *head = a3_.at(k - 1);
            if (z.TimeSort == 0) {
                // The chosen zone takes up what the sum lacks or exceeds. With zones of 3 and 2
                // days S_ is 5/7, and zone 1 becomes 7 * (3/7 + 1 - 5/7) = 5 days, which with the
                // other 2 makes 7.
                z.Time = static_cast<float>(7 * (z.Time / 7.0 + 1 - S_));
                head->setCaption(q(oneDecimal(z.Time, ctx_.services) + text(255)));
            } else if (z.TimeSort == 1) {
                // The same in per cent: zones of 60 and 30 give S_ 0.9, and zone 1 becomes 70.
                z.Time = static_cast<float>(100 * (z.Time / 100.0 + 1 - S_));
                head->setCaption(q(oneDecimal(z.Time, ctx_.services) + "%"));
            }
        }
        // Cleared by the button that keeps the times as well, so the warning goes away once the
        // user has answered. It returns when recomputeTimeSum next finds the sum wrong.
        timeWrong_ = false;
    }
    u.Timeno->setVisible(timeWrong_ && !u.NotAllFile->isVisibleTo(this));
    u.Korrigera->hide();
}

void BatchWindow::tran_Click(int k) {
    // Only the count changes. Files and times of zones beyond it stay in the project and come back
    // when the count is raised again.
    ctx_.project.Qe_ZonAntalTime = static_cast<std::int16_t>(k + 1);
    DrawZoneMatrix();
}

void BatchWindow::aran_Click(int k) {
    Project &p = ctx_.project;
    const int n = k + 1;
    const int A = layout().areaZones();
    // Only the zones being added are adjusted, to the sort of zone 1, as areaShares goes by that
    // zone for all of them. As 100 with sort 0 stands for the file's own area, a new zone holding
    // 100 beside a zone 1 of 40 per cent is set to 99, so that it still counts as a per cent
    // figure.
    for (int i = A + 1; i <= n; ++i) {
        cell(0, i).AreaSort = cell(0, 1).AreaSort;
        if (cell(0, i).AreaSort == 0) {
            if (cell(0, 1).Area == 100)
                cell(0, i).Area = 100;
            else if (cell(0, i).Area == 100)
                cell(0, i).Area = 99;
        }
    }
    p.Qe_ZonAntalArea = static_cast<float>(n);
    DrawZoneMatrix();
}

void BatchWindow::AddTimeZones_Click() {
    // Checking the option from code emits no clicked signal, so the handler is called by hand.
    tran_.at(1)->setChecked(true);
    tran_Click(1);
}

void BatchWindow::AddAreaZones_Click() {
    aran_.at(1)->setChecked(true);
    aran_Click(1);
}

void BatchWindow::openAreaZone(int z) {
    zoneA_ = z;
    auto &u = *ui_;
    const BatchFileEntry &e = cell(0, z);
    u.Ytas->setText(q(plain(e.Area, ctx_.services)));
    // Sort 0 with 100 is the third option, the file's own area, and not 100 per cent of a total;
    // otherwise the option's index equals the sort.
    int k = e.AreaSort == 0 && e.Area == 100 ? 2 : e.AreaSort;
    if (k >= 0 && k <= 2) {
        ytsort_.at(k)->setChecked(true);
        // setChecked does not reach the click handler, so the fields that go with the option are
        // arranged by a direct call.
        Ytsort_Click(k);
    }
    u.EditArea->show();
    u.EditArea->raise();
}

void BatchWindow::Ytsort_Click(int k) {
    auto &u = *ui_;
    // With the file's own area there is no figure to type, so the box is hidden; the button that
    // fills up to 100 per cent belongs to the per cent option alone.
    u.Ytas->setVisible(k != 2);
    u.Simplef->setVisible(k == 0);
    const int top = k == 1 ? ytsort_.at(1)->y() + 6 : ytsort_.at(0)->y() + 4;
    // The m² box stands clear of its option's longer caption, where the 100 % button would be.
    const int left = k == 1 ? u.Simplef->x() : u.Simplef->x() - u.Ytas->width() - 6;
    u.Ytas->move(left, top);
}

void BatchWindow::OK_EditArea_Click() {
    auto &u = *ui_;
    const int z = zoneA_;
    BatchFileEntry &e = cell(0, z);
    if (ytsort_.at(2)->isChecked()) {
        e.AreaSort = 0;
        // Sort 0 with 100 is how this option is stored, so typing 100 under the per cent option
        // comes to the same thing.
        e.Area = 100;
    } else {
        const std::optional<double> v = WholeNumber(u.Ytas->text().toStdString());
        if (!v) {
            tell(u.Ytas->text().toStdString() + " ?");
            return; // the stored value stays and the editor stays open
        }
        e.Area = static_cast<float>(*v);
        e.AreaSort = ytsort_.at(0)->isChecked() ? 0 : 1;
    }
    // The zones must agree on their sort and on whether the files' own areas are used. With three
    // zones at 100, setting zone 2 to 40 per cent turns the other two into 99; setting one zone to
    // the files' area turns the rest to 100 as well.
    for (int i = 1; i <= layout().areaZones(); ++i) {
        BatchFileEntry &o = cell(0, i);
        o.AreaSort = e.AreaSort;
        if (o.AreaSort == 0) {
            if (e.Area == 100)
                o.Area = 100;
            else if (o.Area == 100)
                o.Area = 99;
        }
    }
    u.EditArea->hide();
    DrawZoneMatrix();
}

void BatchWindow::Simplef_Click() {
    float value = 0;
    std::string message;
    const double box = NumValue(ui_->Ytas->text().toStdString(), ctx_.services);
    // The figure that fills up to 100 only replaces the text in the box; the zone itself changes
    // when OK_EditArea_Click reads the box. If none can be given, the message says why and the box
    // keeps its text.
    if (fillTo100(layout(), static_cast<float>(box), value, message))
        ui_->Ytas->setText(q(plain(value, ctx_.services)));
    else
        tell(message);
}

void BatchWindow::openTimeZone(int c) {
    // oks_Click writes to the zone remembered here. The option buttons are indexed by the time
    // sort itself, and another sort leaves the choice as it stood.
    zoneT_ = c;
    auto &u = *ui_;
    const BatchFileEntry &e = cell(c, 0);
    u.Tids->setText(q(plain(e.Time, ctx_.services)));
    if (e.TimeSort == 0 || e.TimeSort == 1)
        tidSort_.at(e.TimeSort)->setChecked(true);
    u.EditTime->show();
    u.EditTime->raise();
}

void BatchWindow::oks_Click() {
    auto &u = *ui_;
    const std::optional<double> v = WholeNumber(u.Tids->text().toStdString());
    // Text that does not read as a number is shown back with a question mark; the editor stays
    // open and the stored time is untouched.
    if (!v) {
        tell(u.Tids->text().toStdString() + " ?");
        return;
    }
    BatchFileEntry &e = cell(zoneT_, 0);
    e.Time = static_cast<float>(*v);
    e.TimeSort = tidSort_.at(1)->isChecked() ? 1 : 0;
    u.EditTime->hide();
    // DrawZoneMatrix decides on the time warning from timeWrong_ but does not work it out, so the
    // sum has to be renewed before it.
    recomputeTimeSum();
    showTimeno();
    DrawZoneMatrix();
}

void BatchWindow::Menuk_Click(int index) {
    if (index == 1) {
        // A layout read while the window is open refreshes the matrix at once.
        if (besideBox([&] { return ctx_.loadLayout(); }))
            UpdateData();
    } else if (index == 0) {
        besideBox([&] { ctx_.saveLayout(); });
    }
}

void BatchWindow::RUN_Click() {
    const BatchLayout b = layout();
    // The weights divide by the total area: a total of nothing is refused.
    const std::string areaFault = checkAreaZones(b);
    if (!areaFault.empty()) {
        tell(areaFault);
        return;
    }
    if (running())
        return;
    // The files not yet calculated run first, on the job's thread; the combined run follows them.
    // A file that failed stays marked (the combined run names it); one left by Stop runs now.
    std::vector<std::pair<int, int>> pending;
    for (int t = 1; t <= b.Qe_ZonAntalTime; ++t)
        for (int a = 1; a <= b.areaZones(); ++a) {
            const std::size_t ti = static_cast<std::size_t>(t), ai = static_cast<std::size_t>(a);
            // A cell joins the job if it names a file, has no result, and either never failed or
            // was left out by Stop. Of three files where one is calculated, one failed and one was
            // stopped, only the last runs.
            const std::string &failure = store_.failed[ti][ai];
            if (!cell(t, a).Filname.empty() && !store_.result[ti][ai] &&
                (failure.empty() || failure == notRunText()))
                pending.emplace_back(t, a);
        }
    if (!pending.empty()) {
        // The true makes filesFinished go on to the combined run, provided that the job was not
        // stopped and no file failed.
        runFiles(std::move(pending), true);
        return;
    }
    combine();
}

void BatchWindow::runFiles(std::vector<std::pair<int, int>> cells, bool thenCombine) {
    auto &u = *ui_;
    // jobCells_ and jobPaths_ run in parallel: entry i of each, and of the job's results, concerns
    // the same file. The paths are kept so that filesFinished can see whether a cell has changed
    // its file since the start.
    jobCells_ = std::move(cells);
    jobPaths_.clear();
    for (const auto &[t, a] : jobCells_)
        jobPaths_.push_back(cell(t, a).Filname);
    combineAfter_ = thenCombine;
    const int n = static_cast<int>(jobCells_.size());
    u.Progress->setRange(0, n);
    u.Progress->setValue(0);
    u.RUN->setEnabled(false);
    u.Cancel->setEnabled(false);
    u.Stop->setEnabled(true);
    // The count is started before poll, so the bar and text show the new job from nothing done.
    progress_.start(n);
    poll();
    // The job sees only its own copies of the paths; every file runs in a document and context of its own.
    worker_ = std::async(std::launch::async, [this, paths = jobPaths_, runFile = ctx_.runFile,
                                              threads = std::max(1u, ctx_.threads)] {
        // The runner is built over an engine, but the work here is the function handed to map, so
        // an engine that returns an empty outcome is enough.
        class NoCase final : public CaseEngine {
        public:
            CaseOutcome run(const CaseRequest &) const override { return {}; }
        } none;
        const CaseRunner runner(none, threads);
        // A file not started after Stop is left without a run.
        return runner.map<std::optional<BatchCellRun>>(paths.size(), progress_.cancel(), [&](std::size_t i) {
            // An exception becomes the error of its own file, so one file that throws does not
            // take the results of the others with it. Failed files count as done as well,
            // otherwise the bar would stop short.
            BatchCellRun r;
            try {
                r = runFile(paths[i]);
            } catch (const std::exception &e) {
                r.ok = false;
                r.error = e.what();
            }
            progress_.runDone();
            return std::optional<BatchCellRun>(std::move(r));
        });
    });
    timer_.start();
}

void BatchWindow::poll() {
    auto &u = *ui_;
    const int n = progress_.total();
    u.Progress->setValue(std::min(progress_.done(), n));
    u.ProgressText->setCaption(q(progress_.text(swedish(), {"Fil ", "File "})));
    // A wait of 0 seconds only asks whether the job has ended, so the window is not held up.
    // filesFinished takes the value with get, which leaves the future invalid, and a later poll
    // therefore does not finish the same job twice.
    if (worker_.valid() && worker_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        filesFinished();
}

void BatchWindow::filesFinished() {
    // Stopped first, so that no tick comes in while the results are stored or a message is shown.
    timer_.stop();
    std::vector<std::optional<BatchCellRun>> runs = worker_.get();
    auto &u = *ui_;
    u.RUN->setEnabled(true);
    u.Cancel->setEnabled(true);
    u.Stop->setEnabled(false);
    const std::string notRun = notRunText();
    std::string failures;
    int calculated = 0;
    for (std::size_t i = 0; i < jobCells_.size(); ++i) {
        const auto [t, a] = jobCells_[i];
        const std::size_t ti = static_cast<std::size_t>(t), ai = static_cast<std::size_t>(a);
        // The cell's file may have been chosen again meanwhile; a result belongs to the path it ran.
        if (cell(t, a).Filname != jobPaths_[i])
            continue;
        // An empty entry is a file the job did not start. It gets the not-calculated text as its
        // failure, which marks the cell and lets RUN_Click take it up again.
        if (!runs[i]) {
            store_.result[ti][ai].reset();
            store_.failed[ti][ai] = notRun;
            continue;
        }
        BatchCellRun &run = *runs[i];
        if (run.ok) {
            cell(t, a).FileId = run.fileId;
            // Stored in the head and in the cell for the same reason as in OK_SFN_Click: the
            // shares read the head, the legend the cell.
            cell(0, a).TotArea = run.floorArea;
            cell(t, a).TotArea = run.floorArea;
            store_.result[ti][ai] = run.result;
            store_.failed[ti][ai].clear();
            ++calculated;
        } else {
            store_.result[ti][ai].reset();
            // A failure must have some text, since an empty one means that the file is all right;
            // a run that gives no reason is marked with its path.
            store_.failed[ti][ai] = run.error.empty() ? jobPaths_[i] : run.error;
            failures += jobPaths_[i] + "\n" + store_.failed[ti][ai] + "\n";
        }
    }
    const bool stopped = progress_.cancel().cancelled();
    std::string done = (swedish() ? "Klart: " : "Done: ") + std::to_string(calculated) +
                       (swedish() ? " av " : " of ") + std::to_string(jobCells_.size()) +
                       (swedish() ? " filer beräknade" : " files calculated");
    if (stopped)
        done += swedish() ? " (stoppad)" : " (stopped)";
    u.ProgressText->setCaption(q(done));
    // The bar ends at the files that succeeded, not at those gone through, so it stays short of
    // full when some failed.
    u.Progress->setValue(calculated);
    // Drawn before the failures are told, so the marked cells are already in place when the
    // message comes, and before the combined run, which reads the areas and total that drawing
    // sets.
    DrawZoneMatrix();
    if (!failures.empty())
        tell(failures);
    // After a stop or a failure in this job the combined run does not follow by itself; the user
    // has to press RUN again.
    if (combineAfter_ && !stopped && failures.empty())
        combine();
}

void BatchWindow::Stop_Click() {
    progress_.cancel().cancel();
}

void BatchWindow::waitForFiles() {
    while (running()) {
        // Lets the window handle its events during the wait. poll is called in the loop as well,
        // so the end of the job is noticed without waiting for the next tick of the timer.
        QApplication::processEvents();
        QThread::msleep(5);
        poll();
    }
}

bool BatchWindow::queryUnload() {
    // Closing is not refused but delayed: files not yet started are dropped and those under way
    // are waited for. As the job counts as stopped, filesFinished does not go on to the combined
    // run.
    progress_.cancel().cancel();
    waitForFiles();
    return true;
}

void BatchWindow::combine() {
    const BatchLayout b = layout();
    CombinedRunResult out;
    std::string error;
    const bool done = CombinedRun(
        b,
        [this](int t, int a) -> ResultatClass * {
            // A cell with a failure gives no result, even if one should still be stored for it,
            // and neither does a cell that has not been calculated.
            if (!store_.failed[static_cast<std::size_t>(t)][static_cast<std::size_t>(a)].empty())
                return nullptr;
            return store_.result[static_cast<std::size_t>(t)][static_cast<std::size_t>(a)].get();
        },
        ctx_.texts, out, error);
    if (!done) {
        tell(text(261) + "\n" + error);
        return;
    }
    // The combined result belongs to no single cell, so the editor is opened with 0, 0 and the
    // total area of the combined run.
    combined_ = out;
    ctx_.editResult(out.combined, 0, 0, out.Qe_Totalyta);
}

CoRunBatch BatchWindow::batchOfProject() const {
    const Project &p = ctx_.project;
    CoRunBatch batch;
    batch.timeZones = p.Qe_ZonAntalTime;
    batch.areaZones = p.Qe_ZonAntalArea;
    batch.files = p.Qe_BatchFiler;
    return batch;
}

void BatchWindow::OK_Click() {
    const Project &p = ctx_.project;
    for (int t = 1; t <= p.Qe_ZonAntalTime; ++t)
        for (int a = 1; a <= layout().areaZones(); ++a)
            if (cell(t, a).Filname.empty()) {
                // The first cell without a file, counted through the area zones of time zone 1 and
                // then onwards, is named to the user, and nothing further happens.
                tell(text(308) + " " + std::to_string(t) + " " + text(309) + " " + std::to_string(a) + " " +
                     text(310));
                return;
            }
    // The total typed in the box is stored before the check, because the check gets it through the
    // layout's table.
    cell(0, 0).TotArea = static_cast<float>(NumValue(ui_->SumArea->text().toStdString(), ctx_.services));
    const std::string areaFault = checkAreaZones(layout());
    if (!areaFault.empty()) {
        tell(areaFault);
        return;
    }
    CheckTid_Click();
    // Gathered while the window still exists, since it is unloaded before the co-run begins.
    const CoRunBatch batch = batchOfProject();
    // The co-run lets the window system in, which deletes the unloaded window and its context.
    const auto coRun = ctx_.coRun;
    Unload();
    coRun(batch);
}

void BatchWindow::Cancel_Click() {
    // While files are being calculated the project must keep the table that the job's results are
    // to be written into, so cancelling has to wait until the job has ended.
    if (running())
        return;
    Project &p = ctx_.project;
    p.Qe_ZonAntalTime = savedTime_;
    p.Qe_ZonAntalArea = savedArea_;
    p.Qe_BatchFiler = *savedTable_;
    Unload();
}

void BatchWindow::closeEvent(QCloseEvent *event) {
    plat::Form::closeEvent(event);
}

} // namespace qel
