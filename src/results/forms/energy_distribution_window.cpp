/*
 * Shows how heat losses and gains are distributed, as a table, a bar chart and, in the overview, a
 * pie, and prints, copies and exports them. DrawAll is the centre: it reads the check boxes and
 * the result, builds model_ and lays out the window from it; highlighting, text copy and both
 * printed pages then work from that same model_. The copy mode puts a panel with its own chart
 * over the window. CopyState_ ties this together: 0 while code changes sizes itself, 1 in copy
 * mode, 2 in normal use, and resizeEvent acts by it. Code that resizes the window must therefore
 * set the state first.
 */
#include "results/forms/energy_distribution_window.h"

#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "engine/transmission_export.h"
#include "platform/atomic_file.h"
#include "platform/qt/back_colour.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/page_chart_painter.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/xlsx_writer.h"
#include "printing/energy_distribution_forms.h"
#include "printing/energy_distribution_page.h"
#include "project/project_model.h"
#include "results/forms/distribution_pie.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/user_messages.h"
#include "ui_energy_distribution_window.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>

#include <filesystem>
#include <utility>

namespace qel {

using plat::toQString;

namespace {

constexpr int kTitleText = 7300;
// The hexadecimal form has blue first and red last: 80 is blue 128, C0 green 192, FF red 255,
// while QColor takes red first.
constexpr QColor kHighlight{255, 192, 128}; // &H80C0FF
// The buttons in twips: a row under the overview (left, width), a column beside the detailed table.
constexpr std::array<std::pair<double, double>, 5> kButtonRow{
    {{240, 2100}, {2400, 1500}, {3960, 1500}, {5520, 1200}, {6780, 1200}}};
// The column ends at 5940 + 2460 = 8400 twips. With a step of 420 the five buttons stand at 3360,
// 3780, 4200, 4620 and 5040 when DrawAll starts them at 3360.
constexpr double kButtonColumnLeft = 5940, kButtonColumnWidth = 2460, kButtonStep = 420;

// Captions of controls without a text number, by language.
struct BuiltInCaption {
    // Both texts are UTF-8 and are read with fromUtf8; the Swedish one is used for Swedish, the
    // English one for every other language.
    const char *sv;
    const char *en;
};
constexpr BuiltInCaption kAbsCaption{"Visa energier i Wh/m²", "Show energies in Wh/m²"};
constexpr BuiltInCaption kVentCaption{"Räkna med ventilation", "Include ventilation"};
constexpr BuiltInCaption kTransCaption{"Beräkna transmission", "Calculate transmission"};
constexpr BuiltInCaption kOptionsCaption{"Egenskaper", "Options"};
constexpr BuiltInCaption kFootnote{"* = Wh/m²,år", "* = Wh/m²,year"};
constexpr BuiltInCaption kPrintGraph{"Skriv ut graf", "Print graph"};
constexpr BuiltInCaption kCopyGraph{"Kopiera graf", "Copy graph"};
// The result case is the part of the heat: 0 both, 1 lost, 2 gained.
constexpr BuiltInCaption kParts[3] = {{"Förlust och tillskott", "Heat lost and gained"},
                                      {"Värmeförlust", "Heat lost"},
                                      {"Värmetillskott", "Heat gained"}};

// A legend box as the window shows it: the back colour under the fill style drawn in the fill colour.
QImage legendImage(const LegendLook &look, QSize size) {
    // A label without a size yet would give a null image that cannot be painted on, so the picture
    // is at least 1 by 1 pixel.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    // The back colour goes on first, since a hatched fill style leaves gaps through which it must
    // show.
    image.fill(plat::toQColor(look.backColor));
    QPainter p(&image);
    p.fillRect(image.rect(), QBrush(plat::toQColor(look.fillColor),
                                    plat::brushStyleOf(static_cast<FillStyle>(look.fillStyle))));
    p.setPen(Qt::black);
    // drawRect with a one-pixel pen reaches one pixel past the given width and height. For a 20 by
    // 10 image the rectangle is made 19 by 9, so the right and lower lines fall on column 19 and
    // row 9, inside the picture.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

// The page writes the totals up to the chart's left edge; the chart's scale starts at the edge of its
// box, so the picture gets a white margin of a few millimetres before it.
QImage withLeftMargin(const QImage &chart) {
    constexpr int kMargin = 20; // pixels
    // Only the width grows: a chart of 600 by 300 becomes 620 by 300 and is drawn from column 20.
    QImage padded(chart.width() + kMargin, chart.height(), QImage::Format_ARGB32);
    padded.fill(Qt::white);
    QPainter p(&padded);
    p.drawImage(kMargin, 0, chart);
    return padded;
}

} // namespace

EnergyDistributionForm::EnergyDistributionForm(State &, EnergyDistributionContext context, QWidget *parent)
    : plat::Form(QStringLiteral("EnergyDistribution"), parent),
      ui_(std::make_unique<Ui::EnergyDistribution>()), ctx_(std::move(context)) {
    // The menu items are controls of the window; they are made before the form's controls.
    auto *menuBar = new QMenuBar(this);
    MNUEdit_ = add<plat::MenuItem>("MNUEdit");
    MNUEdit_->setTag("45");
    MNUEdit_->setCaption("45");
    auto *edit = new QMenu(this);
    MNUEdit_->setMenu(edit);
    menuBar->addAction(MNUEdit_);
    mnucopytext_ = add<plat::MenuItem>("mnucopytext");
    mnucopytext_->setTag("7317");
    mnucopytext_->setCaption("7317");
    // These two get no number as tag or caption; showBuiltInCaptions writes their texts, as it
    // does for mnuoption_.
    MNUCopyGraph_ = add<plat::MenuItem>("MNUCopyGraph");
    mnuPrintgraph_ = add<plat::MenuItem>("mnuPrintgraph");
    for (plat::MenuItem *m : {mnucopytext_, MNUCopyGraph_, mnuPrintgraph_})
        edit->addAction(m);
    mnuoption_ = add<plat::MenuItem>("mnuoption");
    MNUCopy_ = add<plat::MenuItem>("MNUCopy");
    MNUCopy_->setTag("48");
    MNUCopy_->setCaption("48");
    MNUCancel_ = add<plat::MenuItem>("MNUCancel");
    MNUCancel_->setTag("287");
    MNUCancel_->setCaption("287");
    // These three belong to the copy mode and start hidden. enterCopyMode shows them and hides the
    // edit menu, and leaveCopyMode turns that round.
    for (plat::MenuItem *m : {mnuoption_, MNUCopy_, MNUCancel_}) {
        menuBar->addAction(m);
        m->setVisible(false);
    }
    menuBar->setGeometry(0, 0, plat::twipsToPixels(10305), plat::twipsToPixels(300));

    ui_->setupUi(this);
    adoptControls();
    Ui::EnergyDistribution &u = *ui_;
    // Fills an array of control pointers by control name and index 0, 1, 2 and so on, up to the
    // array's own size. The element type decides which control class is asked for. It has to run
    // after adoptControls, and the form must hold every label asked for, since the drawing code
    // uses them without a test.
    const auto gather = [this](auto &target, const char *name) {
        for (size_t i = 0; i < target.size(); ++i)
            target[i] = find<std::remove_pointer_t<typename std::decay_t<decltype(target)>::value_type>>(
                QString::fromLatin1(name), static_cast<int>(i));
    };
    gather(Benamning_, "Benamning");
    gather(Dagvarde_, "Dagvarde");
    gather(Nattvarde_, "Nattvarde");
    gather(Totvarde_, "Totvarde");
    gather(Shape_, "Shape");
    gather(ub1_, "ub1");
    // The copy's font size in points; a text that is no whole size copies at 10.
    numericBoxes(*this, ctx_.services).number(u.FontSizes, boxRange("FontSizes", 1, 200, "pt"), u.Label1);
    for (plat::PictureBox *bar :
         {u.Line1, u.Line2, u.Line3, u.Line4, u.Line5, u.Shape1_0, u.Shape1_1, u.Shape1_2})
        plat::setBackColour(bar, Qt::black);
    // The panels cover what lies under them.
    for (QWidget *panel : std::initializer_list<QWidget *>{u.OptionScreen, u.CopyHolder, u.Showdetal})
        plat::setBackColour(panel, palette().color(QPalette::Window));

    // clicked and activated report the user's own choices, not values set by code. Form_Load can
    // therefore set the boxes without starting a drawing for each one, and has to set TypeData_
    // itself beside the list index.
    connect(u.Detail, &QCheckBox::clicked, this, [this] { DrawAll(); });
    connect(u.DayP, &QCheckBox::clicked, this, [this] { DrawAll(); });
    connect(u.ABS_CH, &QCheckBox::clicked, this, [this] { DrawAll(); });
    connect(u.Vent, &QCheckBox::clicked, this, [this] { DrawAll(); });
    connect(u.TypeD, &QComboBox::activated, this, [this](int index) {
        TypeData_ = index;
        DrawAll();
    });
    // A click on a single bar marks the same rows as a click on its whole series; the index of the
    // point is not used.
    u.Chart->onSeriesSelected = [this](int series) { selectSeries(series); };
    u.Chart->onDataPointSelected = [this](int series, int) { selectSeries(series); };
    u.Chart2->onSeriesSelected = [this](int slice) { selectSlice(slice); };
    connect(u.Command2, &QPushButton::clicked, this, [this] { ctx_.showTransForm(); });
    connect(u.EXCEL, &QPushButton::clicked, this, [this] { EXCEL_Click(); });
    connect(u.copytext, &QPushButton::clicked, this, [this] { copyText(); });
    connect(mnucopytext_, &QAction::triggered, this, [this] { copyText(); });
    connect(u.CopyGraph, &QPushButton::clicked, this, [this] { enterCopyMode(); });
    connect(MNUCopyGraph_, &QAction::triggered, this, [this] { enterCopyMode(); });
    connect(u.CopyGraphOption, &QPushButton::clicked, this, [this] { showOptions(); });
    connect(mnuoption_, &QAction::triggered, this, [this] { showOptions(); });
    connect(u.CopyGraphOk, &QPushButton::clicked, this, [this] { copyGraph(); });
    connect(MNUCopy_, &QAction::triggered, this, [this] { copyGraph(); });
    connect(u.CopyGraphCancel, &QPushButton::clicked, this, [this] { leaveCopyMode(); });
    connect(MNUCancel_, &QAction::triggered, this, [this] { leaveCopyMode(); });
    connect(mnuPrintgraph_, &QAction::triggered, this, [this] { mnuPrintgraph_Click(); });
    // Closing the options applies them: in copy mode the panel is laid out again, which reads the
    // legend box and the font size anew.
    connect(u.Command1, &QPushButton::clicked, this, [this] {
        ui_->OptionScreen->hide();
        if (CopyState_ == 1)
            layoutCopyPanel();
    });
    connect(u.ok, &QPushButton::clicked, this, [this] { Unload(); });
    connect(u.Printme, &QPushButton::clicked, this, [this] { Printme_Click(); });
    // Comes last because it draws at once and needs the control arrays filled and the menu items
    // made.
    Form_Load();
}

EnergyDistributionForm::~EnergyDistributionForm() = default;

std::string EnergyDistributionForm::text(int n) const {
    return ctx_.language.Strings(n);
}

void EnergyDistributionForm::showBuiltInCaptions() {
    Ui::EnergyDistribution &u = *ui_;
    const bool sv = speaksSwedish(ctx_.language.DefinedLanguage);
    const auto say = [sv](const BuiltInCaption &c) { return QString::fromUtf8(sv ? c.sv : c.en); };
    // Only the texts of existing items are replaced, so the chosen item stays chosen when the
    // language changes. Form_Load must have added the three items before the first call.
    for (int i = 0; i < 3; ++i)
        u.TypeD->setItemText(i, say(kParts[static_cast<std::size_t>(i)]));
    u.ABS_CH->setCaption(say(kAbsCaption));
    u.Vent->setCaption(say(kVentCaption));
    u.Command2->setCaption(say(kTransCaption));
    u.CopyGraphOption->setCaption(say(kOptionsCaption));
    mnuoption_->setCaption(say(kOptionsCaption));
    mnuPrintgraph_->setCaption(say(kPrintGraph));
    MNUCopyGraph_->setCaption(say(kCopyGraph));
    u.EnergySort_0->setCaption(say(kFootnote));
    u.EnergySort_1->setCaption(say(kFootnote));
}

// The captions without a text number are rewritten after the base class has handled the event.
// model_ is not rebuilt here.
void EnergyDistributionForm::changeEvent(QEvent *event) {
    plat::Form::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && ui_)
        showBuiltInCaptions();
}

void EnergyDistributionForm::Form_Load() {
    Ui::EnergyDistribution &u = *ui_;
    // Three empty items are added first and named by showBuiltInCaptions. Item 1, the lost heat,
    // is then chosen and copied to TypeData_, which is what DrawAll reads.
    u.TypeD->Clear();
    for (int i = 0; i < 3; ++i)
        u.TypeD->AddItem(QString());
    showBuiltInCaptions();
    u.TypeD->setListIndex(1);
    TypeData_ = 1;
    // Must come before DrawAll, which takes the row names and headings for the model from the
    // captions of the labels.
    TranslateFormTexts(*this, ctx_.language);
    u.Vent->setChecked(true);
    u.Showlegends->setChecked(true);
    u.CopyOption_0->setChecked(true);
    u.FontSizes->setBoxText("10");
    u.OptionScreen->hide();
    u.CopyHolder->hide();
    const auto &legend = DistributionLegend();
    for (size_t s = 0; s < Shape_.size(); ++s)
        if (Shape_[s])
            Shape_[s]->setImage(legendImage(legend[s], Shape_[s]->size()));
    // State 0 keeps resizeEvent from correcting the height or storing sizes while the window is
    // being set up. It becomes 2 only after the first drawing.
    CopyState_ = 0;
    setWidth(10305);
    setHeight(5595);
    // The copy mode starts out with the normal size; later layoutCopyPanel stores the size the
    // user gave it.
    CopyWidth_ = NormalWidth_ = Width();
    CopyHeight_ = NormalHeight_ = Height();
    DrawAll();
    CopyState_ = 2;
    // As the first display's resize does: the height of the layout.
    setHeight(u.Detail->Value() != 0 ? 10050 : 5595);
    NormalWidth_ = Width();
    NormalHeight_ = Height();
}

// Collects the row names, the four group names and the three column headings as they stand on the
// labels, so the model carries the same words as the window. The headings are taken from the
// detailed table's labels.
EnergyDistributionTexts EnergyDistributionForm::textsOfLabels() const {
    EnergyDistributionTexts t;
    for (int r = 0; r < kDistributionRows; ++r)
        t.Benamning[static_cast<size_t>(r)] =
            plat::toStdString(Benamning_[static_cast<size_t>(r)]->Caption());
    for (int g = 0; g < 4; ++g)
        t.ub1[static_cast<size_t>(g)] = plat::toStdString(ub1_[static_cast<size_t>(g)]->Caption());
    t.Dag = plat::toStdString(ui_->DagValueL2->Caption());
    t.Natt = plat::toStdString(ui_->NattValueL2->Caption());
    t.Totalt = plat::toStdString(ui_->TotValueL2->Caption());
    return t;
}

void EnergyDistributionForm::DrawAll() {
    Ui::EnergyDistribution &u = *ui_;
    EnergyDistributionOptions o;
    // Detail counts for any value but 0, the other three boxes only for exactly 1.
    o.Detail = u.Detail->Value() != 0;
    o.DayP = u.DayP->Value() == 1;
    o.ABS_CH = u.ABS_CH->Value() == 1;
    o.Vent = u.Vent->Value() == 1;
    o.TypeData = TypeData_;
    // The result is asked for at each drawing and may be null; the drawing then runs on zeros
    // through the same path, so the layout below has a model in either case.
    ResultatClass *R = ctx_.result();
    if (R) {
        model_ = DrawEnergyDistribution(ResultatEnergySource(*R), o, textsOfLabels(), ctx_.format);
    } else {
        // No result yet: every value shows "*".
        struct Nothing : EnergySource {
            float transmission(int, int, int) const override { return 0; }
            float leakage(int, int) const override { return 0; }
            float ventilation(int, int) const override { return 0; }
        } nothing;
        model_ = DrawEnergyDistribution(nothing, o, textsOfLabels(), ctx_.format);
    }
    u.EnergySort_0->setVisible(o.ABS_CH);
    u.EnergySort_1->setVisible(o.ABS_CH);
    // The height is changed several times below. With state 0 resizeEvent leaves those changes
    // alone; the caller's state is put back once the layout is done.
    const int keep = CopyState_;
    CopyState_ = 0;
    // The detailed panel covers the overview's table.
    for (int r = 0; r <= 6; ++r)
        for (QWidget *w : std::initializer_list<QWidget *>{
                 Shape_[static_cast<size_t>(r)], Benamning_[static_cast<size_t>(r)],
                 Dagvarde_[static_cast<size_t>(r)], Nattvarde_[static_cast<size_t>(r)],
                 Totvarde_[static_cast<size_t>(r)]})
            w->setVisible(!o.Detail);
    for (QWidget *w : std::initializer_list<QWidget *>{u.DagValueL, u.NattValueL, u.TotValueL})
        w->setVisible(!o.Detail);
    u.EnergySort_0->setVisible(o.ABS_CH && !o.Detail);
    if (o.Detail) {
        u.Showdetal->move(0, plat::twipsToPixels(720));
        u.Showdetal->show();
        u.Showdetal->raise();
        u.Chart2->hide();
        // An intermediate height; in normal use the end of this method sets 10050, or 5595 for the
        // overview.
        setHeight(9450);
        u.Chart->resize(u.Chart->width(), plat::twipsToPixels(7815));
        u.ok->setTop(8460);
        // The detailed table reaches the window's foot: the buttons stand in a column beside it, under
        // the options.
        double top = 3360;
        for (plat::CommandButton *b : {u.Command2, u.EXCEL, u.copytext, u.CopyGraph, u.Printme}) {
            b->setLeft(kButtonColumnLeft);
            b->setWidth(kButtonColumnWidth);
            b->setTop(top);
            top += kButtonStep;
        }
    } else {
        u.Showdetal->hide();
        // The pie is shown only in the overview, so it gets its table here and is left as it was
        // when the detailed table is chosen.
        u.Chart2->setTable(model_.PieTable, model_.PieStartAngle, o.Vent);
        u.Chart2->show();
        for (plat::Control *c :
             {static_cast<plat::Control *>(Shape_[6]), static_cast<plat::Control *>(Benamning_[6]),
              static_cast<plat::Control *>(Dagvarde_[6]), static_cast<plat::Control *>(Nattvarde_[6]),
              static_cast<plat::Control *>(Totvarde_[6])})
            c->asWidget()->setVisible(o.Vent);
        setHeight(4815);
        u.ok->setTop(3300);
        u.Chart->resize(u.Chart->width(), plat::twipsToPixels(2715));
        // One row under the table, clear of the window's foot.
        for (size_t i = 0; i < kButtonRow.size(); ++i) {
            // The order of this list matches kButtonRow: Command2 gets left 240 and width 2100,
            // EXCEL 2400 and 1500, and so on. Both hold five entries and must change together.
            plat::CommandButton *b = std::array{u.Command2, u.EXCEL, u.copytext, u.CopyGraph, u.Printme}[i];
            b->setLeft(kButtonRow[i].first);
            b->setWidth(kButtonRow[i].second);
            b->setTop(4380);
        }
    }
    // Has to follow the loops above, which show or hide whole rows by the layout alone; showValues
    // then narrows that by the day columns and by ventilation.
    showValues();
    SetUpDistributionChart(model_, u.Chart->model());
    u.Chart->Refresh();
    u.Chart->keepLabelsWhole();
    u.Chart->fitBarLabels();
    CopyState_ = keep;
    // Only in normal use and window state 0 is the final height set and the size remembered for
    // the return from copy mode. Form_Load draws with state 0 and does this step itself
    // afterwards.
    if (CopyState_ == 2 && WindowState() == 0) {
        setHeight(o.Detail ? 10050 : 5595);
        NormalWidth_ = Width();
        NormalHeight_ = Height();
    }
    // The rows may mean something else after new options, so a mark from an earlier click is
    // dropped.
    clearHighlight();
}

// Writes the figures of model_ into the table and fits the columns to them. Without DayP only the
// total column is left, and it moves 1920 twips to the left, from 4860 to 2940 in the overview and
// from 4800 to 2880 in the detailed table.
void EnergyDistributionForm::showValues() {
    Ui::EnergyDistribution &u = *ui_;
    const EnergyDistributionOptions &o = model_.options;
    for (int r = 0; r < kDistributionRows; ++r) {
        const auto &v = model_.values[static_cast<size_t>(r)];
        Dagvarde_[static_cast<size_t>(r)]->setCaption(toQString(v[DayColumn]));
        Nattvarde_[static_cast<size_t>(r)]->setCaption(toQString(v[NightColumn]));
        Totvarde_[static_cast<size_t>(r)]->setCaption(toQString(v[TotalColumn]));
    }
    const bool three = o.DayP;
    for (plat::Label *h : {u.DagValueL, u.NattValueL})
        h->setVisible(three && !o.Detail);
    for (plat::Label *h : {u.DagValueL2, u.NattValueL2})
        h->setVisible(three);
    u.TotValueL->setLeft(three ? 4860 : 2940);
    u.TotValueL2->setLeft(three ? 4800 : 2880);
    for (int r = 0; r < kDistributionRows; ++r) {
        const bool overview = r <= 6;
        // Rows 0 to 6 are the overview. With DroppedColumns 1 its day and night figures show for
        // rows 0 to 5, with 0 also for row 6. The detailed rows count as shown in both layouts,
        // since they lie on a panel that is hidden as a whole.
        const bool shown = overview ? !o.Detail && r <= 6 - model_.DroppedColumns : true;
        Dagvarde_[static_cast<size_t>(r)]->setVisible(three && shown);
        Nattvarde_[static_cast<size_t>(r)]->setVisible(three && shown);
        Totvarde_[static_cast<size_t>(r)]->setLeft(three ? (overview ? 4860 : 4800)
                                                         : (overview ? 2940 : 2880));
    }
    // The rules start at different places but end together: one with its left at 240 becomes 5700
    // - 240 = 5460 wide with three columns and 3600 with one.
    const int ruleEnd = three ? 5700 : 3840;
    for (plat::PictureBox *line : {u.Line1, u.Line2, u.Line3, u.Line4, u.Line5})
        line->setWidth(ruleEnd - line->Left());
    for (plat::PictureBox *bar : {u.Shape1_0, u.Shape1_1, u.Shape1_2})
        bar->setWidth(three ? 5535 : 3675);
    // The detailed ventilation row, with its bar and separator, only when ventilation is counted.
    for (QWidget *w : std::initializer_list<QWidget *>{Shape_[7], u.Shape1_2, Benamning_[7], Totvarde_[7]})
        w->setVisible(o.Vent);
    if (!o.Detail)
        for (QWidget *w : std::initializer_list<QWidget *>{Shape_[6], Benamning_[6], Totvarde_[6]})
            w->setVisible(o.Vent);
    // The loop above showed the day and night figures of row 7 by DayP alone, so without
    // ventilation they are hidden again here.
    if (!o.Vent) {
        Dagvarde_[7]->hide();
        Nattvarde_[7]->hide();
    }
}

void EnergyDistributionForm::clearHighlight() {
    for (int r = 0; r < kDistributionRows; ++r)
        for (plat::Label *l : {Benamning_[static_cast<size_t>(r)], Dagvarde_[static_cast<size_t>(r)],
                               Nattvarde_[static_cast<size_t>(r)], Totvarde_[static_cast<size_t>(r)]})
            plat::setBackColour(l, QColor());
}

// row must be a valid table row, as it is used as an index without a test.
void EnergyDistributionForm::mark(int row) {
    for (plat::Label *l : {Benamning_[static_cast<size_t>(row)], Dagvarde_[static_cast<size_t>(row)],
                           Nattvarde_[static_cast<size_t>(row)], Totvarde_[static_cast<size_t>(row)]})
        plat::setBackColour(l, kHighlight);
}

// One series may stand for several table rows, and all of them are marked. The old marks go first,
// so only the last selection shows.
void EnergyDistributionForm::selectSeries(int series) {
    clearHighlight();
    for (int row : RowsOfSeries(model_, series))
        mark(row);
}

void EnergyDistributionForm::selectSlice(int slice) {
    clearHighlight();
    // A slice without a table row gives a negative number; then the old marks are cleared and
    // nothing new is marked.
    if (const int row = RowOfSlice(model_, slice); row >= 0)
        mark(row);
}

void EnergyDistributionForm::copyText() {
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(toQString(DistributionCopyText(model_)));
}

void EnergyDistributionForm::tell(const std::string &message) {
    besideBox([&] { ctx_.services.tell(message); });
}

// One page to a PDF through a print job; a failure is told with text 2730 and gives no file.
QString
EnergyDistributionForm::printToPdf(const std::string &file,
                                   const std::function<bool(PrintJob &, const PageFrameInputs &)> &print) {
    // The caller's print function runs inside this call, with the frame data fetched at that
    // moment. It is captured by reference, so it must not be kept for later.
    const plat::PagePdf out = plat::printPageToPdf(
        ctx_.print.pdfPath(file), ctx_.popt, 1,
        [&](PrintJob &job, plat::PrinterCanvas &) { return print(job, ctx_.frameInputs()); });
    // Where the page lies, with or without a viewer.
    besideBox([&] { ctx_.print.told(out, text(2730)); });
    return out.file;
}

QString EnergyDistributionForm::mnuPrintgraph_Click() {
    // Named in the language of the moment.
    constexpr int kFileText = 9478;
    return printToPdf(text(kFileText), [this](PrintJob &job, const PageFrameInputs &frame) {
        // The bar chart is taken as it stands on the screen, so the page gets it in the window's
        // present size. Printme_Click instead hands the page a painter that draws the charts.
        const QImage chart = withLeftMargin(ui_->Chart->grab().toImage());
        QImage pie;
        // The detailed view has no pie; the empty image then stands for "none" both for the
        // clipboard and for the page.
        if (!model_.options.Detail)
            pie = ui_->Chart2->picture(ui_->Chart2->size());
        // The clipboard ends with the last chart's picture, as the page took it from there.
        QGuiApplication::clipboard()->setImage(pie.isNull() ? chart : pie);
        EnergyDistributionPageInput in{model_, plat::toCanvasPicture(chart),
                                       pie.isNull() ? CanvasPicture{} : plat::toCanvasPicture(pie),
                                       text(kTitleText), frame};
        return PrintEnergyDistributionPage(job, in);
    });
}

QString EnergyDistributionForm::Printme_Click() {
    // Named in the language of the moment.
    constexpr int kFileText = 9503;
    return printToPdf(text(kFileText), [this](PrintJob &job, const PageFrameInputs &frame) {
        const plat::PageChartPainter charts;
        return PrintDistributionPage(job, DistributionPageInput{model_, frame, &charts, false});
    });
}

// Returns the path of the written workbook, or an empty string if the run gave no result or the
// file could not be written.
std::string EnergyDistributionForm::EXCEL_Click() {
    // Filled in place by the run; big, so it lives on the heap.
    auto rows = std::make_unique<TransmissionExportRows>();
    // The optional keeps "no result" apart from a lowest value of 0, which still counts as a
    // result and is exported.
    const std::optional<int> lowest = ctx_.runExport(*rows);
    if (!lowest)
        return {}; // the run has told its reason
    // The classes as computed, and apart the balance that makes them add up to the figures this window shows.
    if (ResultatClass *year = ctx_.result())
        rows->BalanceOnYear(*year);
    const SheetCells sheet = TransmissionExportSheet(*rows, *lowest, text(2913), text(2893),
                                                     ctx_.projectFile(), text(2914), ctx_.changeStamp());
    const std::string target =
        plat::toStdString(plat::exportFilePath("qel-transmission.xlsx", ctx_.exportFolder));
    const plat::XlsxResult written = plat::writeXlsx(target, sheet);
    if (!written) {
        tell(text(1307) + written.error);
        return {};
    }
    // Reached only after a successful write, so the document opened is the one just made.
    ctx_.openDocument(target);
    return target;
}

void EnergyDistributionForm::showOptions() {
    ui_->OptionScreen->show();
    // The copy panel is raised when it opens, so the options must be raised above it to be seen.
    ui_->OptionScreen->raise();
}

void EnergyDistributionForm::enterCopyMode() {
    // In state 2 the resize to the copy size would be pulled back to the fixed height, and the
    // copy size would be stored as the normal one. State 1 is set only when the panel is in place.
    CopyState_ = 0;
    setWidth(CopyWidth_);
    setHeight(CopyHeight_);
    ui_->CopyHolder->move(0, 0);
    ui_->CopyHolder->show();
    ui_->CopyHolder->raise();
    mnuoption_->setVisible(true);
    MNUCancel_->setVisible(true);
    MNUCopy_->setVisible(true);
    MNUEdit_->setVisible(false);
    CopyState_ = 1;
    // The resizes above were passed over in state 0, and none happens if the size is unchanged, so
    // the panel is laid out by hand.
    layoutCopyPanel();
}

void EnergyDistributionForm::layoutCopyPanel() {
    Ui::EnergyDistribution &u = *ui_;
    QWidget *body = u.Body;
    body->resize(width(), height() - body->y());
    u.CopyHolder->setGeometry(0, 0, body->width(), body->height());
    const int inner = u.CopyHolder->height();
    const int buttons = plat::twipsToPixels(300);
    // The buttons stand at the foot of the panel and the chart gets the rest. With buttons 20
    // pixels high, a panel of 300 puts them at 280 under a chart of 280. A panel of 12 puts them
    // at 0, and the chart takes all 12 behind them.
    const int y = inner < buttons ? 0 : inner - buttons;
    u.Chart3->setGeometry(0, 0, u.CopyHolder->width(), y > 0 ? y : inner);
    for (plat::CommandButton *b : {u.CopyGraphCancel, u.CopyGraphOk, u.CopyGraphOption}) {
        b->move(b->x(), y);
        b->resize(b->width(), buttons);
        b->raise();
    }
    SetUpDistributionChart(model_, u.Chart3->model());
    // Set after the chart has been built from the model, so that the check box decides about the
    // legend.
    u.Chart3->model().showLegend = u.Showlegends->Value() == 1;
    u.Chart3->Refresh();
    u.Chart3->keepLabelsWhole();
    u.Chart3->fitBarLabels();
    // A font size that is not a whole number keeps 10.
    bool whole = false;
    // "12" gives 12, while "10.5", an empty box, "0" and "201" all give 10. The limits are those
    // given to the box in the constructor.
    int size = u.FontSizes->BoxText().trimmed().toInt(&whole);
    if (!whole || size < 1 || size > 200)
        size = 10;
    QFont font = u.Chart3->legendFont();
    font.setPointSize(size);
    u.Chart3->setLegendFont(font);
    u.Chart3->setAxesPointSize(size, Qt::Horizontal | Qt::Vertical);
    // Remembers the size for the next time the copy mode opens; the normal size is kept apart and
    // not touched here.
    CopyWidth_ = Width();
    CopyHeight_ = Height();
}

void EnergyDistributionForm::copyGraph() {
    Ui::EnergyDistribution &u = *ui_;
    // With neither of the two buttons chosen the option is 0: a picture to the clipboard. 1 leaves
    // the copying to the chart itself, and 2 saves a framed picture as a bitmap file.
    const int option = u.CopyOption_1->isChecked() ? 1 : u.CopyOption_2->isChecked() ? 2 : 0;
    if (option == 1) {
        u.Chart3->EditCopy();
    } else {
        // In state 1 a resize, for instance while the file dialog is open, would lay out the panel
        // and build its chart again.
        CopyState_ = 0;
        ChartModel &m = u.Chart3->model();
        m.backdropFilled = true;
        m.backdropFramed = option == 2;
        // The series are numbered from 1, so the last one is columnCount() itself.
        for (int s = 1; s <= m.columnCount(); ++s)
            m.series(s).edgeStyle = PenStyle::Null;
        // The chart is refreshed and its labels fitted again before it is grabbed, so the picture
        // has the new backdrop and the bars without edges.
        u.Chart3->Refresh();
        u.Chart3->keepLabelsWhole();
        u.Chart3->fitBarLabels();
        const QImage picture = u.Chart3->grab().toImage();
        if (option == 0) {
            QClipboard *clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setImage(picture);
        } else {
            FileDialogRequest request;
            request.save = true;
            request.filter = "Bitmap (*.bmp)|*.bmp";
            request.defaultExtension = "BMP";
            const std::string file = besideBox([&] { return ctx_.desktop.askFile(this, request); });
            // An empty name means that no file was chosen; nothing is written and no message is
            // shown.
            if (!file.empty()) {
                // The bitmap is made in memory first, so the file is replaced in one step with the
                // complete bytes. bytes must outlive the view passed to that call.
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                picture.save(&buffer, "BMP");
                const plat::WriteResult written = plat::replaceFileAtomically(
                    std::filesystem::path(file),
                    std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
                if (!written)
                    tell(written.error);
            }
        }
    }
    // The copy mode ends after each of the three options, also when no file was chosen or the
    // write failed.
    leaveCopyMode();
}

void EnergyDistributionForm::leaveCopyMode() {
    // As on entry, state 0 keeps resizeEvent quiet while the normal size comes back; state 2 is
    // set last.
    CopyState_ = 0;
    ui_->CopyHolder->hide();
    setWidth(NormalWidth_);
    setHeight(NormalHeight_);
    mnuoption_->setVisible(false);
    MNUCancel_->setVisible(false);
    MNUCopy_->setVisible(false);
    MNUEdit_->setVisible(true);
    CopyState_ = 2;
}

void EnergyDistributionForm::resizeEvent(QResizeEvent *event) {
    plat::Form::resizeEvent(event);
    if (!ui_)
        return;
    Ui::EnergyDistribution &u = *ui_;
    u.Body->resize(width(), std::max(1, height() - u.Body->y()));
    if (CopyState_ == 1) {
        layoutCopyPanel();
        return;
    }
    // State 0 means that code is changing the size itself, and a window state other than 0 keeps
    // its own height.
    if (CopyState_ != 2 || WindowState() != 0)
        return;
    const double height = u.Detail->Value() != 0 ? 10050 : 5595;
    // The height is fixed by the layout and only the width is the user's. 11000 instead of 10050
    // is pulled back, while a difference of up to 15 twips, one pixel at 96 dpi, is left as
    // rounding. State 0 keeps the correction from calling itself again.
    if (std::abs(Height() - height) > 15) {
        CopyState_ = 0;
        setHeight(height);
        CopyState_ = 2;
    }
    NormalWidth_ = Width();
    NormalHeight_ = Height();
    // The chart reaches to the right edge: with a window 700 pixels wide and the chart at 100 it
    // gets 600. A window narrower than the chart's left edge leaves it as it is.
    if (width() > u.Chart->x())
        u.Chart->resize(width() - u.Chart->x(), u.Chart->height());
}

// The context is used only when the window is not loaded yet. A loaded window keeps the one it has
// and is just brought to the front.
void showEnergyDistribution(plat::FormSlot<EnergyDistributionForm> &slot, EnergyDistributionContext context) {
    if (!slot.isLoaded())
        slot.load(std::move(context));
    slot.form()->showInFront();
}

} // namespace qel
