/*
 * Runs the window that compares up to five alternatives by life-cycle cost. Edits go into the
 * working copy calk_ and, for two program options, into pending_; ok_Click copies both back, while
 * Cancel_Click just unloads. The usual path is an event handler that changes calk_ and then calls
 * refresh, which runs Calc and then SetForm. SetForm asks the free function qel::SetForm for an
 * LcView and lays it out through showColumns and placeCaptions, keeping it in view_ for showEvent.
 * The properties panel lies over the same window and writes to calk_ in OptionOk_Click. Printing
 * reads its table from the controls but draws its chart from a separate copy of calk_.
 */
#include "economy/forms/multi_calcyl.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "economy/forms/economy_boxes.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "ui_multi_calcyl.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

namespace qel {

using plat::toQString;

namespace {

// The printout's file name, in the language of the moment.
constexpr int kPrintFileText = 9499;

// White stands behind a value that has been taken. The green below stands behind text typed since
// then, until Enter is released in the box or a refresh paints the columns again.
const QColor kAccepted{255, 255, 255};
const QColor kEditing{192, 255, 192}; // &HC0FFC0

// The language table as the view's texts.
class LanguageTexts : public UserTexts {
public:
    // The pointer is borrowed, so the language must outlive this object. SetForm and the printout
    // build one on the stack for a single call.
    explicit LanguageTexts(const Language *language) : language_(language) {}
    std::string Strings(std::int16_t n) const override {
        // Without a language the texts come out empty instead of the pointer being followed.
        return language_ ? language_->Strings(n) : std::string();
    }

private:
    const Language *language_;
};

// Changes the Base role alone, on a copy of the box's palette, so the other colours stay as they
// are.
void setBack(QLineEdit *box, const QColor &c) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, c);
    box->setPalette(p);
}

} // namespace

// The order of the calls matters. The arrays filled by gatherControls are used by the steps after
// it, declareBoxes builds its names from captions and so runs after TranslateFormTexts, and
// Form_Load ends in a refresh that writes to the boxes declared before it.
MultiCalcyl::MultiCalcyl(State &, MultiCalcylContext context, QWidget *parent)
    : plat::Form(QStringLiteral("MultiCalcyl"), parent), ui_(std::make_unique<Ui::MultiCalcyl>()),
      ctx_(std::move(context)) {
    buildMenu();
    ui_->setupUi(this);
    adoptControls();
    gatherControls();
    connectControls();
    TranslateFormTexts(*this, ctx_.language);
    declareBoxes();
    Form_Load();
}

// The menu bar above the form: File (print, OK, Cancel) and the properties.
void MultiCalcyl::buildMenu() {
    auto *menuBar = new QMenuBar(this);
    MNUFile_ = add<plat::MenuItem>("MNUFile");
    // The menu captions are set as numbers in string form, before the constructor runs
    // TranslateFormTexts over the form. Text put here directly would be handled as a caption by
    // that pass too.
    MNUFile_->setCaption("30");
    auto *file = new QMenu(this);
    MNUFile_->setMenu(file);
    menuBar->addAction(MNUFile_);
    MNUFilePrint_ = add<plat::MenuItem>("MNUFilePrint");
    MNUFilePrint_->setCaption("29");
    file->addAction(MNUFilePrint_);
    file->addSeparator();
    MNUOk_ = add<plat::MenuItem>("MNUOk");
    MNUOk_->setCaption("286");
    MNUCancel_ = add<plat::MenuItem>("MNUCancel");
    MNUCancel_->setCaption("287");
    file->addAction(MNUOk_);
    file->addAction(MNUCancel_);
    MnuEgenskaper_ = add<plat::MenuItem>("MnuEgenskaper");
    MnuEgenskaper_->setCaption("5591");
    menuBar->addAction(MnuEgenskaper_);
    // The bar is 300 twips high. MnuEgenskaper_Click places its panel at that same height, so the
    // two numbers must change together.
    menuBar->setGeometry(0, 0, plat::twipsToPixels(20000), plat::twipsToPixels(300));
}

// The control arrays, gathered from the form once.
void MultiCalcyl::gatherControls() {
    // Turns the separately named controls into arrays indexed by row and alternative. The pointers
    // are borrowed from the form.
    Ui::MultiCalcyl &u = *ui_;
#define QEL_FIVE(n) {u.n##_0, u.n##_1, u.n##_2, u.n##_3, u.n##_4}
    // The order must be that of LcRow, because box() uses the enumerator's value as the index. A
    // row moved here but not there would send entries to the wrong quantity without any error.
    input_ = {{QEL_FIVE(energivh), QEL_FIVE(EnergyCostH), QEL_FIVE(EnergiprisokningH), QEL_FIVE(kostnadh),
               QEL_FIVE(energivE), QEL_FIVE(EnergyCostE), QEL_FIVE(EnergiprisokningE), QEL_FIVE(kostnadE),
               QEL_FIVE(energivC), QEL_FIVE(EnergyCostC), QEL_FIVE(EnergiprisokningC), QEL_FIVE(kostnadC),
               QEL_FIVE(EnergiprisokningF), QEL_FIVE(kostnadt), QEL_FIVE(Kalkylranta), QEL_FIVE(Kalkylperiod),
               QEL_FIVE(InvestCost)}};
    // The order must follow LcResult in the same way, since result() indexes by its value.
    result_ = {{QEL_FIVE(summakostnad), QEL_FIVE(nuvarde), QEL_FIVE(NuvardeTotalt), QEL_FIVE(RefkostnadDrift),
                QEL_FIVE(RefkostnadNuDrift), QEL_FIVE(RefkostnadInvest), QEL_FIVE(Refkostnad),
                QEL_FIVE(PayOff)}};
    Descript_ = QEL_FIVE(Descript);
    SetData_ = QEL_FIVE(SetData);
    SetReference_ = QEL_FIVE(SetReference);
    BackH_ = QEL_FIVE(BackH);
    BackE_ = QEL_FIVE(BackE);
    BackC_ = QEL_FIVE(BackC);
#undef QEL_FIVE
    DiagraphOption_ = {u.DiagraphOption_0, u.DiagraphOption_1, u.DiagraphOption_2, u.DiagraphOption_3};
    FetchShoice_ = {u.FetchShoice_0, u.FetchShoice_1};
    AnalyseType_ = {u.AnalyseType_0, u.AnalyseType_1};
    // Position is the button's number, so the missing number 2 is held by a null. Loops over the
    // array have to test for it, as connectControls does.
    Help_ = {u.Help_0, u.Help_1,  nullptr,   u.Help_3,  u.Help_4,  u.Help_5,  u.Help_6,  u.Help_7, u.Help_8,
             u.Help_9, u.Help_10, u.Help_11, u.Help_12, u.Help_13, u.Help_14, u.Help_15, u.Help_16};
    // The unit beside each row of the printed table, in its order; the description and the heading of the
    // differences have none.
    rowUnits_ = {nullptr,
                 u.sortl_0,
                 u.costsortl_0,
                 u.Label3_0,
                 u.kostnadssortl_0,
                 u.sortl_1,
                 u.costsortl_1,
                 u.Label3_1,
                 u.kostnadssortl_1,
                 u.sortl_2,
                 u.costsortl_2,
                 u.Label3_2,
                 u.kostnadssortl_2,
                 u.Label3_3,
                 u.kostnadssortl_3,
                 u.kostnadssortl_4,
                 u.Kalkylrantasl,
                 u.Kalkylperiodsl,
                 u.nuvl,
                 u.investl,
                 u.nuvtotl,
                 nullptr,
                 u.refkl_7,
                 u.refkl_8,
                 u.refkl_9,
                 u.refkl_10,
                 u.arl};
}

// Connects the widgets to the handlers. The loop variables are captured by value, so a button
// keeps its own column number after the loop has ended.
void MultiCalcyl::connectControls() {
    Ui::MultiCalcyl &u = *ui_;
    // The input boxes report through eventFilter, not through a text signal, because an entry is
    // taken when Enter is released and not while it is being typed.
    for (int r = 0; r < kLcRowCount; ++r)
        for (plat::TextBox *b : input_[static_cast<std::size_t>(r)])
            b->installEventFilter(this);
    for (int i = 0; i < 5; ++i) {
        connect(SetData_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { SetData_Click(i); });
        connect(SetReference_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { SetReference_Click(i); });
        connect(BackH_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Back_Click(LcKind::heat, i); });
        connect(BackE_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Back_Click(LcKind::electricity, i); });
        connect(BackC_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Back_Click(LcKind::cooling, i); });
        // A description reaches the working copy as it is typed, so an OK right after keeps it.
        connect(Descript_[static_cast<std::size_t>(i)], &QLineEdit::textEdited, this,
                [this, i](const QString &t) { calk_.setDescript(i, plat::toStdString(t)); });
    }
    for (int k = 0; k < static_cast<int>(Help_.size()); ++k)
        if (plat::CommandButton *h = Help_[static_cast<std::size_t>(k)])
            connect(h, &QPushButton::clicked, this, [this, k] { Help_Click(k); });
    connect(u.HelpViewCancel, &QPushButton::clicked, this, [this] { ui_->HelpView->hide(); });
    u.HelpView->installEventFilter(this);
    u.HelpViewText->installEventFilter(this);
    u.EconomiOptons->installEventFilter(this);
    connect(u.ok, &QPushButton::clicked, this, &MultiCalcyl::ok_Click);
    connect(u.Cancel, &QPushButton::clicked, this, &MultiCalcyl::Cancel_Click);
    connect(MNUOk_, &QAction::triggered, this, &MultiCalcyl::ok_Click);
    connect(MNUCancel_, &QAction::triggered, this, &MultiCalcyl::Cancel_Click);
    connect(MNUFilePrint_, &QAction::triggered, this, [this] { MNUFilePrint_Click(); });
    connect(MnuEgenskaper_, &QAction::triggered, this, &MultiCalcyl::MnuEgenskaper_Click);
    connect(u.OptionOk, &QPushButton::clicked, this, &MultiCalcyl::OptionOk_Click);
    connect(u.OptionCancel, &QPushButton::clicked, this, &MultiCalcyl::OptionCancel_Click);
    for (int k = 0; k < 2; ++k)
        connect(AnalyseType_[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
                [this, k] { AnalyseType_Click(k); });
}

// Gives the input boxes their permitted range and the name a message can use for them. The names
// are fixed here, from the captions as they read at construction.
void MultiCalcyl::declareBoxes() {
    Ui::MultiCalcyl &u = *ui_;
    NumericBoxes &boxes = numericBoxes(*this, ctx_.services);
    struct RowBoxes {
        LcRow row;
        InputRange range;
        const plat::Label *kind;    // the energy kind or cost the row belongs to, or nullptr
        const plat::Label *caption; // the row's own caption
    };
    const RowBoxes rows[] = {
        {LcRow::energivh, energyRange("energivh"), nullptr, u.Label_0},
        {LcRow::EnergyCostH, priceRange("EnergyCostH"), u.Label_0, u.EnergyCostHL},
        {LcRow::EnergiprisokningH, percentPerYearRange("EnergiprisokningH"), u.Label_0, u.EnergiprisokningHL},
        {LcRow::kostnadh, energyCostRange("kostnadh"), u.Label_0, u.Label_1},
        {LcRow::energivE, energyRange("energivE"), nullptr, u.Label_2},
        {LcRow::EnergyCostE, priceRange("EnergyCostE"), u.Label_2, u.EnergyCostEL},
        {LcRow::EnergiprisokningE, percentPerYearRange("EnergiprisokningE"), u.Label_2, u.EnergiprisokningEL},
        {LcRow::kostnadE, energyCostRange("kostnadE"), u.Label_2, u.Label_3},
        {LcRow::energivC, energyRange("energivC"), nullptr, u.Label_4},
        {LcRow::EnergyCostC, priceRange("EnergyCostC"), u.Label_4, u.EnergyCostCL},
        {LcRow::EnergiprisokningC, percentPerYearRange("EnergiprisokningC"), u.Label_4, u.EnergiprisokningCL},
        {LcRow::kostnadC, energyCostRange("kostnadC"), u.Label_4, u.Label_5},
        {LcRow::EnergiprisokningF, percentPerYearRange("EnergiprisokningF"), u.Label_6, u.EnergiprisokningFL},
        {LcRow::kostnadt, moneyRange("kostnadt"), nullptr, u.Label_6},
        {LcRow::Kalkylranta, percentPerYearRange("Kalkylranta"), nullptr, u.KalkylrantaL},
        {LcRow::Kalkylperiod, yearsRange("Kalkylperiod"), nullptr, u.Kalkylperiodl},
        {LcRow::InvestCost, moneyRange("InvestCost"), nullptr, u.Label_7},
    };
    // Compares the number of entries with the number of rows, so a new LcRow without a range stops
    // the build. The order of the entries is free, as box() is asked by r.row.
    static_assert(std::size(rows) == kLcRowCount);
    for (const RowBoxes &r : rows) {
        // "Heat, Energy price (B)": the row, then the alternative's letter.
        const std::string name = (r.kind ? plat::toStdString(r.kind->Caption()) + ", " : std::string()) +
                                 plat::toStdString(r.caption->Caption());
        for (int i = 0; i < 5; ++i)
            boxes.number(box(r.row, i), r.range, name + " (" + static_cast<char>('A' + i) + ")");
    }
    for (plat::TextBox *d : Descript_)
        boxes.words(d);
}

// Defined here, where ui_multi_calcyl.h is included, because the unique_ptr needs the complete
// Ui::MultiCalcyl to delete it.
MultiCalcyl::~MultiCalcyl() = default;

std::string MultiCalcyl::text(int n) const {
    return ctx_.language.Strings(n);
}

std::string MultiCalcyl::currency() const {
    return ctx_.language.Strings(-5);
}

// Shows the message through besideBox, the same wrapper the printer dialog is opened in.
void MultiCalcyl::tell(const std::string &message) {
    besideBox([&] { return ctx_.services.tell(message); });
}

// Uses at() on both levels, so a row or column out of range throws instead of reading past the
// array.
plat::TextBox *MultiCalcyl::box(LcRow row, int index) const {
    return input_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(index));
}

plat::Label *MultiCalcyl::result(LcResult r, int index) const {
    return result_.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(index));
}

// Puts the window in its starting state: panels hidden, the list of alternative counts filled, the
// stored calculation copied in and the units written. The closing refresh computes and shows it.
void MultiCalcyl::Form_Load() {
    Ui::MultiCalcyl &u = *ui_;
    u.EconomiOptons->hide();
    u.HelpView->hide();
    u.Minihelp->hide();
    {
        // Filling the list changes its current index, and that must not be taken for a choice by
        // the user.
        const QSignalBlocker quiet(u.NrOfSim);
        u.NrOfSim->clear();
        for (int k = 1; k <= 5; ++k)
            u.NrOfSim->addItem(QString::number(k));
    }
    // From here on the handlers change calk_ and leave the stored calculation alone until ok_Click
    // copies it back.
    calk_.SetEqual(ctx_.lifeCycle.get());
    // Units of the table in the settings' currency.
    const std::string money = currency();
    for (plat::Label *l : {u.kostnadssortl_0, u.kostnadssortl_1, u.kostnadssortl_2, u.kostnadssortl_3,
                           u.kostnadssortl_4, u.refkl_7})
        l->setCaption(toQString(money + "/" + text(711)));
    // costsortl_0 gets this only as a start: placeCaptions writes the heat price unit of the view
    // over it at each SetForm. The other two keep the caption set here.
    for (plat::Label *l : {u.costsortl_0, u.costsortl_1, u.costsortl_2})
        l->setCaption(toQString(money + "/kWh"));
    for (plat::Label *l : {u.nuvl, u.investl, u.nuvtotl, u.refkl_8, u.refkl_9, u.refkl_10})
        l->setCaption(toQString(money));
    refresh();
}

// Calc goes first so that SetForm shows figures belonging to the current inputs. Handlers that
// change calk_ end here.
void MultiCalcyl::refresh() {
    calk_.Calc();
    SetForm();
}

// Collects what the view depends on, lets the free function of the same name decide texts,
// positions and visibility, and applies the answer to the controls. It does not recalculate, so
// the figures are those of the last Calc.
void MultiCalcyl::SetForm() {
    Ui::MultiCalcyl &u = *ui_;
    LcViewInputs in;
    // A value waiting in pending_ goes before the stored option, so the window already shows what
    // OK would store. Without one, the option itself is used.
    in.costSame = pending_.costSame.value_or(ctx_.popt.CostSame);
    in.energyCostHeat = pending_.energyCostHeat.value_or(ctx_.popt.EnergyCostHeat);
    in.energyCostElectr = ctx_.popt.EnergyCostElectr;
    in.energyCostCool = ctx_.popt.EnergyCostCool;
    in.currency = currency();
    in.investName = plat::toStdString(u.Label_7->Caption());
    // The right edge of a description box, as its left plus its width: 1000 and 1500 would give
    // 2500.
    for (int i = 0; i < 5; ++i)
        in.descriptRight[static_cast<std::size_t>(i)] = static_cast<int>(
            Descript_[static_cast<std::size_t>(i)]->Left() + Descript_[static_cast<std::size_t>(i)]->Width());
    in.number = ctx_.format;
    const LanguageTexts texts(&ctx_.language);
    // The qualification is needed, as the member SetForm hides the free function. The result is
    // kept in view_ because showEvent sets the window size from it again.
    view_ = qel::SetForm(calk_, in, texts);
    const LcView &v = view_;

    {
        // The index is set by the program here, so the list's signals are held back.
        const QSignalBlocker quiet(u.NrOfSim);
        u.NrOfSim->setCurrentIndex(v.nrOfSimIndex);
    }
    DiagraphOption_[static_cast<std::size_t>(v.diagraphOption)]->setChecked(true);
    showColumns(v);
    plat::Label *destcsk[5] = {u.Destcsk_0, u.Destcsk_1, u.Destcsk_2, u.Destcsk_3, u.Destcsk_4};
    for (int i = 0; i < 5; ++i) {
        destcsk[i]->setCaption(toQString(v.column[static_cast<std::size_t>(i)].destcsk));
        destcsk[i]->setVisible(v.column[static_cast<std::size_t>(i)].destcskVisible);
    }
    placeCaptions(v);
    setWidth(v.width);
    setHeight(v.height);
    GraphView_ = v.graphView;
    plat::ChartControl *chart = u.mschart;
    if (v.chart) {
        // The model is replaced as a whole, so the legend and plot settings below must come after
        // this line or they would be overwritten.
        chart->model() = *v.chart;
        constexpr double wide = 3800; // twips
        // Leaves out the 330 twips above the chart and 60 below it. A view height of 6000 gives a
        // chart 5610 high.
        const double high = v.height - 330 - 60;
        chart->setPlacement(v.chartLeft, 330, wide, high);
        // Too narrow for the names side by side: they stand one under another below the plot.
        qel::ChartModel &m = chart->model();
        m.legendLocation = 8;
        m.legend.rect = {60, 60, wide - 60, 1560};
        m.plotRectAuto = false;
        m.plotRect = {900, 2100, wide - 150, high - 150};
        chart->setVisible(true);
        chart->Refresh();
    } else {
        chart->setVisible(false);
    }
}

// A sum too long for its label is set smaller, never cut: every digit stays readable.
void MultiCalcyl::showWhole(plat::Label &l) const {
    // The label's look as the form gives it, kept the first time.
    if (!l.property("designSheet").isValid())
        l.setProperty("designSheet", l.styleSheet());
    const QString sheet = l.property("designSheet").toString();
    QFont f = font();
    f.setBold(true);
    // pointSizeF() is not positive when a font is given in pixels; 8 points then stand in for the
    // design size.
    const double design = f.pointSizeF() > 0 ? f.pointSizeF() : 8;
    const QString text = l.text();
    // Keeps 4 pixels free of text, and never counts on less than 10, so a very narrow label still
    // gives the loop a positive width.
    const int room = std::max(l.width() - 4, 10);
    double size = design;
    f.setPointSizeF(size);
    // Goes down by half a point until the text fits or 4 points are reached. From 8 points, a text
    // that first fits at 7 is measured at 8, 7.5 and 7.
    while (size > 4 && QFontMetrics(f).horizontalAdvance(text) > room) {
        size -= 0.5;
        f.setPointSizeF(size);
    }
    l.setStyleSheet(size < design ? sheet + QStringLiteral(" font-size: %1pt;").arg(size) : sheet);
    // The tooltip carries the full text whenever the size was reduced, and is cleared again when
    // the design size fits.
    l.setToolTip(size < design ? text : QString());
}

// The five columns: their descriptions, input boxes, results and back buttons.
void MultiCalcyl::showColumns(const LcView &v) {
    for (int i = 0; i < 5; ++i) {
        const auto si = static_cast<std::size_t>(i);
        const LcColumnView &c = v.column[si];
        // setText does not emit textEdited, so this does not run the connection that writes
        // descriptions to calk_.
        Descript_[si]->setText(toQString(c.descript));
        Descript_[si]->setVisible(c.descriptVisible);
        SetData_[si]->setVisible(c.setDataVisible);
        SetReference_[si]->setText(toQString(c.setReference));
        SetReference_[si]->setVisible(c.setReferenceVisible);
        for (int r = 0; r < kLcRowCount; ++r) {
            plat::TextBox *b = input_[static_cast<std::size_t>(r)][si];
            const LcBox &vb = c.input[static_cast<std::size_t>(r)];
            // A box the view did not write keeps the text it has.
            if (vb.written) {
                // Signals are blocked during setText, so whatever listens to the box does not see
                // the change. That is why the check below is called directly; it is called for its
                // marking, and its value is dropped.
                const QSignalBlocker quiet(b);
                b->setText(toQString(vb.text));
            }
            // Marked anew for the text it holds now; a box that stays red keeps its red.
            (void)numericBoxes(*this).value(b);
            if (!NumericBoxes::isMarked(b))
                setBack(b, kAccepted);
            b->setVisible(vb.visible);
            b->setEnabled(vb.enabled);
        }
        for (int r = 0; r < kLcResultCount; ++r) {
            plat::Label *l = result_[static_cast<std::size_t>(r)][si];
            const LcBox &vb = c.result[static_cast<std::size_t>(r)];
            l->setCaption(toQString(vb.text));
            // Must follow setCaption, because it measures the text the label holds now.
            showWhole(*l);
            l->setVisible(vb.visible);
        }
        BackH_[si]->setVisible(c.backH);
        BackE_[si]->setVisible(c.backE);
        BackC_[si]->setVisible(c.backC);
    }
}

// The unit, help and row captions where the view puts them.
void MultiCalcyl::placeCaptions(const LcView &v) {
    Ui::MultiCalcyl &u = *ui_;
    // Two entries of rowUnits_ are null, for the rows without a unit.
    for (plat::Label *l : rowUnits_)
        if (l)
            l->setLeft(v.unitLeft + 60);
    u.Help_0->setLeft(v.helpLeft + 1000);
    for (plat::CommandButton *h : {u.Help_3, u.Help_4, u.Help_5, u.Help_6, u.Help_7, u.Help_8})
        h->setLeft(v.unitLeft + 1100);
    u.SumLine->setWidth(v.shapeWidth - 675);
    u.HideCompare->setWidth(v.shapeWidth + 200);
    u.HideCompare->setVisible(v.hideCompareVisible);
    // Raised above its siblings so that it covers the controls it lies over while it is visible.
    u.HideCompare->raise();

    u.Kalkylperiodl->setLeft(v.periodCaptionLeft);
    // Of these rows just the box of the first alternative is moved; the boxes of the other four
    // stay where the form has them.
    box(LcRow::Kalkylperiod, 0)->setLeft(v.periodLeft);
    u.KalkylrantaL->setLeft(v.rateCaptionLeft);
    box(LcRow::Kalkylranta, 0)->setLeft(v.rateLeft);
    for (plat::Label *l :
         {u.EnergiprisokningCL, u.EnergiprisokningEL, u.EnergiprisokningFL, u.EnergiprisokningHL})
        l->setLeft(v.changeCaptionLeft);
    for (LcRow r : {LcRow::EnergiprisokningC, LcRow::EnergiprisokningE, LcRow::EnergiprisokningF,
                    LcRow::EnergiprisokningH})
        box(r, 0)->setLeft(v.changeLeft);
    for (plat::Label *l : {u.EnergyCostCL, u.EnergyCostEL, u.EnergyCostHL})
        l->setLeft(v.priceCaptionLeft);
    for (LcRow r : {LcRow::EnergyCostC, LcRow::EnergyCostE, LcRow::EnergyCostH})
        box(r, 0)->setLeft(v.priceLeft);
    // While locked, the option is ticked and greyed. Unlocking enables it again but leaves the
    // tick as it stands.
    if (v.equalEnergypriceLocked) {
        u.EqualEnergyprice->setChecked(true);
        u.EqualEnergyprice->setEnabled(false);
    } else {
        u.EqualEnergyprice->setEnabled(true);
    }
    u.sortl_0->setCaption(toQString(v.heatUnit));
    u.costsortl_0->setCaption(toQString(v.heatPriceUnit));
}

void MultiCalcyl::showEvent(QShowEvent *event) {
    plat::Form::showEvent(event);
    // The outer size counts the frame, which the window has only once it is shown.
    setWidth(view_.width);
    setHeight(view_.height);
}

// Handles presses on the panels and key presses in the input boxes. Returning true ends the event
// here, returning false lets the widget handle it as usual.
bool MultiCalcyl::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        // A right press on the panel outside its inner area closes it as Cancel does.
        if (watched == ui_->EconomiOptons && press->button() == Qt::RightButton) {
            OptionCancel_Click();
            return true;
        }
        if (watched == ui_->HelpView || watched == ui_->HelpViewText) {
            ui_->HelpView->hide();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        for (int r = 0; r < kLcRowCount; ++r)
            for (int i = 0; i < 5; ++i)
                if (input_[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)] == watched) {
                    // A release counts only if the same key was pressed in the same box. With Tab
                    // the press falls in one box and the release in the next, and an Enter that
                    // closed a dialog can be released over a box; neither is an entry.
                    if (event->type() == QEvent::KeyPress) {
                        pressedIn_ = watched;
                        pressedKey_ = key->key();
                    } else if (pressedIn_ == watched && pressedKey_ == key->key()) {
                        // Cleared before the handler runs, so one press is answered once even if
                        // the handler opens a message and further events arrive meanwhile.
                        pressedIn_ = nullptr;
                        keyReleased(static_cast<LcRow>(r), i, key->key());
                    }
                    // The filter just listens: the box still gets the key and edits its text.
                    return false;
                }
    }
    return plat::Form::eventFilter(watched, event);
}

// Enter hands the box's text to AcceptEntry; any other key, arrows and Shift included, shows the
// hint and turns the box green.
void MultiCalcyl::keyReleased(LcRow row, int index, int key) {
    plat::TextBox *b = box(row, index);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Letters or a number beyond the box's quantity are refused before anything takes them.
        if (!numericBoxes(*this).allValid(std::vector<const QLineEdit *>{b}))
            return;
        setBack(b, kAccepted);
        // SavedEnergy_ goes along because RestoreEnergy, called from Back_Click, works from the
        // same store.
        AcceptEntry(calk_, SavedEnergy_, row, index, plat::toStdString(b->text()), ctx_.services);
        // Repaints the five columns, so other boxes that were green turn white too unless they are
        // marked as invalid.
        refresh();
        ui_->Minihelp->hide();
        return;
    }
    // The hint stands in the top-left corner, but never over OK and Avbryt: below their strip where it
    // lies there.
    QRect hint(QPoint(0, ui_->Minihelp->y()), ui_->Minihelp->size());
    const QRect strip = ui_->ButtonStrip->geometry();
    // QRect::bottom() is the last row inside the rectangle. A strip at 0 with height 40 has bottom
    // 39, so the hint starts at 43 and three rows stay free between them.
    if (!ui_->ButtonStrip->isHidden() && hint.intersects(strip))
        hint.moveTop(strip.bottom() + 4);
    ui_->Minihelp->move(hint.topLeft());
    ui_->Minihelp->show();
    ui_->Minihelp->raise();
    if (!NumericBoxes::isMarked(b))
        setBack(b, kEditing);
}

// Fills one column from the figures of the run. The cost option and the heat price are taken from
// pending_ first, as in SetForm, so a second fetch builds on what an earlier one left there.
void MultiCalcyl::SetData_Click(int index) {
    const LcRunFigures run = ctx_.runFigures();
    const std::int16_t costSame = pending_.costSame.value_or(ctx_.popt.CostSame);
    const float heatPrice = pending_.energyCostHeat.value_or(ctx_.popt.EnergyCostHeat);
    // If nothing was fetched the user gets the message and the window is not refreshed.
    if (!FetchRunFigures(calk_, index, run, costSame, heatPrice, pending_).fetched) {
        tell(text(7111));
        return;
    }
    refresh();
}

void MultiCalcyl::SetReference_Click(int index) {
    // Zero-based: 0 is alternative A and 4 is alternative E.
    calk_.Reference = static_cast<std::int16_t>(index);
    refresh();
}

void MultiCalcyl::Back_Click(LcKind kind, int index) {
    RestoreEnergy(calk_, SavedEnergy_, kind, index);
    refresh();
}

// Checks the boxes, then copies the working copy and the pending options to where they are kept,
// closes the window and finally has the economy view refreshed.
void MultiCalcyl::ok_Click() {
    // A box left with letters or an impossible number keeps the window open.
    if (!numericBoxes(*this).allValid())
        return;
    // The descriptions as they stand, typed just now or not.
    for (int i = 0; i < 5; ++i)
        calk_.setDescript(i, plat::toStdString(Descript_[static_cast<std::size_t>(i)]->text()));
    ctx_.lifeCycle.get().SetEqual(calk_);
    // An option is written only if a value is waiting for it; otherwise its stored value stays
    // untouched.
    if (pending_.costSame)
        ctx_.popt.CostSame = *pending_.costSame;
    if (pending_.energyCostHeat)
        ctx_.popt.EnergyCostHeat = *pending_.energyCostHeat;
    pending_ = {};
    // Copied to a local before the window closes, so the call at the end does not depend on ctx_
    // after Unload(). No member should be used below Cancel_Click().
    const RequiredFunction<void()> refreshEconomy = ctx_.refreshEconomy;
    Cancel_Click();
    refreshEconomy();
}

// Writes nothing back, so whatever is in calk_ and pending_ is left behind. ok_Click also uses it
// as its closing step.
void MultiCalcyl::Cancel_Click() {
    Unload();
}

void MultiCalcyl::centralPricesChanged() {
    // Remembers that the prices changed, so OptionOk_Click writes them once more.
    // MnuEgenskaper_Click clears the flag, so it counts when the change came while the panel was
    // open.
    ChangeCentralEnergyPrice_ = 1;
    writeCentralPrices();
    SetForm();
    calk_.Calc();
}

// Overwrites the three energy prices in all five alternatives, including prices typed for a single
// one. The values are the stored options, not those in pending_.
void MultiCalcyl::writeCentralPrices() {
    for (int i = 0; i <= 4; ++i) {
        calk_.setEnergyCostH(i, ctx_.popt.EnergyCostHeat);
        calk_.setEnergyCostE(i, ctx_.popt.EnergyCostElectr);
        calk_.setEnergyCostC(i, ctx_.popt.EnergyCostCool);
    }
}

// Opens the properties panel: enlarges the window, loads the panel's controls from calk_ and lays
// the panel over the rest.
void MultiCalcyl::MnuEgenskaper_Click() {
    Ui::MultiCalcyl &u = *ui_;
    ChangeCentralEnergyPrice_ = 0;
    setWidth(10740);
    setHeight(8235);
    // With the File menu hidden, its print, OK and Cancel entries cannot be chosen while the panel
    // is up. OptionCancel_Click brings it back.
    MNUFile_->setVisible(false);
    u.EqualEnergyprice->setChecked(vb::isOne(calk_.EqualEnergyprice));
    u.EqualRealPriceAlternation->setChecked(vb::isOne(calk_.EqualRealPriceAlternation));
    u.EqualPeriod->setChecked(vb::isOne(calk_.EqualPeriod));
    u.EqualRent->setChecked(vb::isOne(calk_.EqualRänta));
    if (calk_.NrCol == 1) {
        AnalyseType_[0]->setChecked(true);
        // Called directly because setChecked does not emit clicked, the signal the handler is
        // connected to.
        AnalyseType_Click(0);
    } else {
        AnalyseType_[1]->setChecked(true);
        AnalyseType_Click(1);
        // Must come after AnalyseType_Click(1), which sets the list to two alternatives. With
        // NrCol 4 the index becomes 3.
        u.NrOfSim->setCurrentIndex(calk_.NrCol - 1);
    }
    // A value outside the known choices leaves the radio buttons as they are, and keeps the array
    // index within bounds. The graph choice below is guarded the same way.
    if (calk_.FetchOption == 0 || calk_.FetchOption == 1)
        FetchShoice_[static_cast<std::size_t>(calk_.FetchOption)]->setChecked(true);
    if (calk_.ShowGraph >= 0 && calk_.ShowGraph <= 3)
        DiagraphOption_[static_cast<std::size_t>(calk_.ShowGraph)]->setChecked(true);
    // The panel covers the whole window.
    u.EconomiOptons->setGeometry(0, plat::twipsToPixels(300), width() + plat::twipsToPixels(1000),
                                 height() + plat::twipsToPixels(1000));
    u.EconomiOptons->show();
    u.EconomiOptons->raise();
}

// Shows the list of counts for several alternatives and hides it for one. Index 0 stands for one
// alternative and index 1 for two, so OptionOk_Click can read the count from the list in both
// cases.
void MultiCalcyl::AnalyseType_Click(int index) {
    Ui::MultiCalcyl &u = *ui_;
    const bool several = index == 1;
    u.NrOfSim->setVisible(several);
    u.NrOfSimDescr->setVisible(several);
    u.NrOfSim->setCurrentIndex(several ? 1 : 0);
}

// Moves the panel's choices into calk_ and closes the panel. The controls are read before SetForm
// is called, because SetForm sets the count list and the graph buttons from the view.
void MultiCalcyl::OptionOk_Click() {
    Ui::MultiCalcyl &u = *ui_;
    calk_.EqualEnergyprice = u.EqualEnergyprice->isChecked() ? 1.0F : 0.0F;
    calk_.EqualRealPriceAlternation = u.EqualRealPriceAlternation->isChecked() ? 1.0F : 0.0F;
    calk_.EqualPeriod = u.EqualPeriod->isChecked() ? 1.0F : 0.0F;
    calk_.EqualRänta = u.EqualRent->isChecked() ? 1.0F : 0.0F;
    // The list starts at one alternative, so index 2 means three.
    calk_.NrCol = static_cast<std::int16_t>(u.NrOfSim->currentIndex() + 1);
    for (int k = 0; k < 4; ++k)
        if (DiagraphOption_[static_cast<std::size_t>(k)]->isChecked()) {
            calk_.ShowGraph = static_cast<std::int16_t>(k);
            break;
        }
    if (FetchShoice_[0]->isChecked())
        calk_.FetchOption = 0;
    else if (FetchShoice_[1]->isChecked())
        calk_.FetchOption = 1;
    if (ChangeCentralEnergyPrice_ == 1) {
        writeCentralPrices();
        SetForm();
        calk_.Calc();
    }
    GraphView_ = calk_.ShowGraph;
    // Used here for closing the panel. Its refresh works on the choices just stored in calk_.
    OptionCancel_Click();
}

// Takes nothing from the controls, so changes made in the panel are dropped when it is called on
// its own. MnuEgenskaper_Click loads them from calk_ at the next opening.
void MultiCalcyl::OptionCancel_Click() {
    MNUFile_->setVisible(true);
    ui_->EconomiOptons->hide();
    // The refresh sizes the window for what it shows again.
    refresh();
}

void MultiCalcyl::Help_Click(int index) {
    Ui::MultiCalcyl &u = *ui_;
    // A button's text, then the unit its row shows now and a closing text where it has them.
    struct HelpText {
        int button, text;
        const plat::Label *unit;
        int tail;
    };
    // Button 7, for instance, shows text 7120, then the caption of kostnadssortl_0, then text
    // 7121. A null unit or a zero tail adds nothing. The unit is read at the click, so it follows
    // the caption shown at that time.
    const HelpText helps[] = {{0, 7115, nullptr, 0},
                              {3, 749, nullptr, 0},
                              {4, 7117, u.sortl_0, 0},
                              {5, 7118, nullptr, 0},
                              {6, 7119, u.costsortl_0, 0},
                              {7, 7120, u.kostnadssortl_0, 7121},
                              {8, 7120, u.kostnadssortl_0, 7121}};
    const auto help = std::find_if(std::begin(helps), std::end(helps),
                                   [index](const HelpText &h) { return h.button == index; });
    if (help != std::end(helps)) {
        std::string t = text(help->text);
        if (help->unit)
            t += plat::toStdString(help->unit->Caption());
        if (help->tail)
            t += text(help->tail);
        u.HelpViewText->setCaption(toQString(t));
    } else if (index >= 9 && index <= 16) {
        // Buttons 9 to 16 have consecutive texts: 9 gives 3648 and 16 gives 3655.
        u.HelpViewText->setCaption(toQString(text(3648 + index - 9)));
    }
    // Null for a number without a button; the help then starts from the top-left corner.
    plat::CommandButton *pressed = Help_.at(static_cast<std::size_t>(index));
    QWidget *view = u.HelpView;
    QPoint at = pressed ? pressed->mapTo(this, QPoint(0, 0)) : QPoint(0, 0);
    // Pushes the help back inside the window. At y 500 with a help height of 200 in a window 600
    // high, it moves up to 400. The limit at 0 below keeps its top-left corner visible if it is
    // larger than the window.
    if (at.y() + view->height() > height())
        at.setY(height() - view->height());
    if (at.x() + view->width() > width())
        at.setX(width() - view->width());
    view->move(std::max(0, at.x()), std::max(0, at.y()));
    view->raise();
    view->show();
}

// Builds the table from the texts in the controls, so the paper shows the same rounding and units
// as the window. Row numbers are shared by the captions here, rowUnits_ and the cells below; a row
// inserted in one must be inserted in all three.
LifeCyclePrintTable MultiCalcyl::printTable() const {
    Ui::MultiCalcyl &u = *ui_;
    LifeCyclePrintTable t;
    t.alternatives = calk_.NrCol;
    const LcRow inputs[] = {LcRow::energivh,          LcRow::EnergyCostH,       LcRow::EnergiprisokningH,
                            LcRow::kostnadh,          LcRow::energivE,          LcRow::EnergyCostE,
                            LcRow::EnergiprisokningE, LcRow::kostnadE,          LcRow::energivC,
                            LcRow::EnergyCostC,       LcRow::EnergiprisokningC, LcRow::kostnadC,
                            LcRow::EnergiprisokningF, LcRow::kostnadt};
    const plat::Label *captions[kLifeCycleRows] = {nullptr,        u.Label_0,
                                                   u.EnergyCostHL, u.EnergiprisokningHL,
                                                   u.Label_1,      u.Label_2,
                                                   u.EnergyCostEL, u.EnergiprisokningEL,
                                                   u.Label_3,      u.Label_4,
                                                   u.EnergyCostCL, u.EnergiprisokningCL,
                                                   u.Label_5,      u.EnergiprisokningFL,
                                                   u.Label_6,      u.Label_8,
                                                   u.KalkylrantaL, u.Kalkylperiodl,
                                                   u.Label_9,      u.Label_7,
                                                   u.Label_10,     u.Label_11,
                                                   u.Label_12,     u.Label_13,
                                                   u.Label_14,     u.Label_15,
                                                   u.Label_16};
    // Row 0 holds the descriptions and has neither caption nor unit. Row 21, the heading of the
    // differences, has a caption but no unit.
    for (int r = 0; r < kLifeCycleRows; ++r) {
        if (const plat::Label *unit = rowUnits_[static_cast<std::size_t>(r)])
            t.unit[static_cast<std::size_t>(r)] = plat::toStdString(unit->Caption());
        if (captions[r])
            t.caption[static_cast<std::size_t>(r)] = plat::toStdString(captions[r]->Caption());
    }
    // Fills all five columns whatever the number of alternatives; t.alternatives tells how many
    // are in use.
    for (int i = 0; i < 5; ++i) {
        const auto si = static_cast<std::size_t>(i);
        auto boxText = [&](LcRow r) { return plat::toStdString(box(r, i)->text()); };
        auto resultText = [&](LcResult r) { return plat::toStdString(result(r, i)->Caption()); };
        t.cell[0][si] = plat::toStdString(Descript_[si]->text());
        // The 14 inputs fill rows 1 to 14, so kostnadt, at index 13, lands in row 14.
        for (int k = 0; k < 14; ++k)
            t.cell[static_cast<std::size_t>(k + 1)][si] = boxText(inputs[k]);
        t.cell[15][si] = resultText(LcResult::summakostnad);
        t.cell[16][si] = boxText(LcRow::Kalkylranta);
        t.cell[17][si] = boxText(LcRow::Kalkylperiod);
        t.cell[18][si] = resultText(LcResult::nuvarde);
        t.cell[19][si] = boxText(LcRow::InvestCost);
        t.cell[20][si] = resultText(LcResult::NuvardeTotalt);
        plat::Label *destcsk[5] = {u.Destcsk_0, u.Destcsk_1, u.Destcsk_2, u.Destcsk_3, u.Destcsk_4};
        t.cell[21][si] = plat::toStdString(destcsk[i]->Caption());
        t.cell[22][si] = resultText(LcResult::RefkostnadDrift);
        t.cell[23][si] = resultText(LcResult::RefkostnadNuDrift);
        t.cell[24][si] = resultText(LcResult::RefkostnadInvest);
        t.cell[25][si] = resultText(LcResult::Refkostnad);
        t.cell[26][si] = resultText(LcResult::PayOff);
    }
    return t;
}

// Prints the table and a chart as one page. An empty string is returned without a message when the
// printer dialog was cancelled; otherwise ctx_.print.told reports the outcome.
QString MultiCalcyl::MNUFilePrint_Click() {
    // Set inside the callback, so that a cancelled dialog can be told apart from a page that
    // failed for another reason.
    bool cancelled = false;
    // Captures by reference, which holds because it is run within printPageToPdf, while these
    // locals still exist. The dialog is asked for only if one is supplied and the canvas has a
    // printer.
    const auto page = [&](PrintJob &job, plat::PrinterCanvas &printer) {
        // A cancelled printer dialog prints nothing.
        if (ctx_.optionalPrinterDialog && printer.printer() &&
            !besideBox([&] { return ctx_.optionalPrinterDialog(*printer.printer()); })) {
            cancelled = true;
            return false;
        }
        const PageFrameInputs frame = ctx_.frameInputs();
        // The chart of the alternatives, whatever the window shows.
        plat::ChartControl chart;
        // A separate copy, so neither the new calculation nor the graph choice below changes what
        // the window holds.
        MultiCalkyl shown;
        shown.SetEqual(calk_);
        shown.Calc();
        // A choice outside 1 to 3, such as 0, becomes 1, so the page has a chart in any case.
        if (shown.ShowGraph < 1 || shown.ShowGraph > 3)
            shown.ShowGraph = 1;
        const LanguageTexts texts(&ctx_.language);
        DrawChart(shown, chart.model(), plat::toStdString(ui_->Label_7->Caption()), texts);
        // The size is set before the chart is refreshed and its picture taken, since the picture
        // is asked for in the chart's own size.
        chart.resize(plat::twipsToPixels(9975), plat::twipsToPixels(3975));
        chart.Refresh();
        const QImage picture = chart.picture(chart.size());
        const LifeCyclePrintTable table = printTable();
        return PrintLifeCyclePage(job, {table, plat::toCanvasPicture(picture), text(740), frame});
    };
    const plat::PagePdf out =
        plat::printPageToPdf(ctx_.print.pdfPath(text(kPrintFileText)), ctx_.popt, 1, page);
    if (cancelled)
        return {};
    return ctx_.print.told(out, text(2730));
}

// If the window is already open, the new context is not used: the window comes to the front with
// its edits as they are.
void showMultiCalcyl(plat::FormSlot<MultiCalcyl> &slot, MultiCalcylContext context) {
    if (!slot.isLoaded())
        slot.load(std::move(context));
    slot.form()->showInFront();
}

// Does nothing while the window is closed; Form_Load copies the stored calculation when it is
// opened next.
void multiCalcylPricesChanged(plat::FormSlot<MultiCalcyl> &slot) {
    if (slot.isLoaded())
        slot.form()->centralPricesChanged();
}

} // namespace qel
