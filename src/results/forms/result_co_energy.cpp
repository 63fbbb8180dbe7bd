/*
 * Shows three tables of energies per heating unit and a bar chart of one of them, all worked out
 * from a copy of the heat supply taken at load. coEnergyInputsOf makes that copy,
 * SetPrimenergySiff fills the tables and DrawPrimEnergy draws the chart. The order matters:
 * default texts are registered before any text is looked up, and the tables come before the chart
 * because filling them can change which chart is allowed. The chart choice lives in the settings,
 * where Graf_Click writes it and the drawing reads it. Translation of the form waits for the first
 * show.
 */
#include "results/forms/result_co_energy.h"

#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi.h"
#include "platform/qt/back_colour.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "results/chart_prim_energy.h"
#include "settings/form_texts.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "ui_result_co_energy.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace qel {

using plat::toQString;

namespace {

constexpr int kRowStep = 240;    // twips between the rows of a table
constexpr int kDesignedRows = 9; // rows each table holds without scrolling
constexpr int kCellColumns = 4;  // radiators, ventilation, tap water, total
// Maps a column on the screen to the use index of the data, where 0 is the total. Column 0 thus
// reads use 1, and column 3, the last one, reads use 0.
constexpr int kUseOfColumn[kCellColumns] = {1, 2, 3, 0};
// Column backgrounds, in the order of the columns: light yellow, light orange, light green, light grey.
const QColor kColumnColour[kCellColumns] = {
    {255, 255, 128}, {255, 192, 128}, {128, 255, 128}, {224, 224, 224}};

} // namespace

ResultCoEnergy::ResultCoEnergy(State &, ResultCoEnergyContext context, QWidget *parent)
    : plat::Form(QStringLiteral("ResultCoEnergy"), parent), ui_(std::make_unique<Ui::ResultCoEnergy>()),
      ctx_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    Ui::ResultCoEnergy &u = *ui_;
    // Viewport and row panel paint no background of their own, so that what lies behind them shows
    // through.
    for (QScrollArea *area : {u.RowArea1, u.RowArea2, u.RowArea3}) {
        area->viewport()->setAutoFillBackground(false);
        area->widget()->setAutoFillBackground(false);
    }
    for (plat::PictureBox *panel : {u.Shape3_0, u.Shape3_1, u.Shape3_2})
        plat::setBackColour(panel, Qt::white);
    // The control arrays, gathered once.
    shapes_ = {{{u.Rshape_0, u.Vshape_0, u.TShape_0, u.SumShape_0},
                {u.Rshape_1, u.Vshape_1, u.TShape_1, u.SumShape_1},
                {u.Rshape_2, u.Vshape_2, u.TShape_2, u.SumShape_2}}};
    const std::array<std::array<plat::Label *, kCellColumns>, 3> heads = {
        {{u.ValueR1s, u.ValueV1s, u.ValueT1s, u.ValueSum1s},
         {u.ValueR2s, u.ValueV2s, u.ValueT2s, u.ValueSum2s},
         {u.ValueR3s, u.ValueV3s, u.ValueT3s, u.ValueSum3s}}};
// Lists the nine designed labels _0 to _8 of one column. The list fits a vector, which cell() can
// later extend past the ninth row.
#define QEL_NINE(n) {u.n##_0, u.n##_1, u.n##_2, u.n##_3, u.n##_4, u.n##_5, u.n##_6, u.n##_7, u.n##_8}
    // Tables are numbered 1 to 3 in the methods but stored from 0; the columns stand in the order
    // of kUseOfColumn.
    cells_[0] = {{QEL_NINE(ValueR1), QEL_NINE(ValueV1), QEL_NINE(ValueT1), QEL_NINE(ValueSum1)}};
    names_[0] = QEL_NINE(DescriptLab1);
    cells_[1] = {{QEL_NINE(ValueR2), QEL_NINE(ValueV2), QEL_NINE(ValueT2), QEL_NINE(ValueSum2)}};
    names_[1] = QEL_NINE(DescriptLab2);
    cells_[2] = {{QEL_NINE(ValueR3), QEL_NINE(ValueV3), QEL_NINE(ValueT3), QEL_NINE(ValueSum3)}};
    names_[2] = QEL_NINE(DescriptLab3);
#undef QEL_NINE
    for (size_t t = 0; t < 3; ++t)
        for (size_t c = 0; c < static_cast<size_t>(kCellColumns); ++c) {
            plat::setBackColour(shapes_[t][c], kColumnColour[c]);
            plat::setBackColour(heads[t][c], kColumnColour[c]);
        }
    // Marked before the signals are connected: otherwise the marking would run Graf_Click and draw
    // a chart while inputs_ is still empty.
    markChoice(ctx_.settings.Precentation_Mode_PE);
    for (int i = 1; i <= 3; ++i)
        connect(Graf(i), &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of choice toggles two buttons, the one left and the one picked; acting on
            // the picked one alone draws the chart once.
            if (on)
                Graf_Click(i);
        });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    // The window shows what the heat supply held when it loaded; it reads the supply no more.
    inputs_ = coEnergyInputsOf(ctx_.heatSupply, &ctx_.library, ctx_.area);

    // Form_Load. The texts it reads are registered first, so the first opening shows no text number.
    RenameHole();
    // May move the choice from 2 to 3 and store that in the settings, so the call below has to
    // read the mode afterwards.
    SetPrimenergySiff();
    DrawPrimEnergy(ctx_.settings.StaplesPropEAuto, ctx_.settings.Precentation_Mode_PE);
}

ResultCoEnergy::~ResultCoEnergy() = default;

plat::ChartControl *ResultCoEnergy::ChartEP() const {
    return ui_->ChartEP;
}

plat::OptionButton *ResultCoEnergy::Graf(int index) const {
    switch (index) {
    case 1:
        return ui_->Graf_1;
    case 2:
        return ui_->Graf_2;
    case 3:
        return ui_->Graf_3;
    default:
        throw vb::SubscriptOutOfRange();
    }
}

// Unlike Graf, a number out of range is not an error here but is moved to the nearest table: 0
// gives the first area and 5 the third.
QScrollArea *ResultCoEnergy::rowArea(int t) const {
    QScrollArea *areas[3] = {ui_->RowArea1, ui_->RowArea2, ui_->RowArea3};
    return areas[std::clamp(t, 1, 3) - 1];
}

// Row `row` (from 0) of a table's column (-1 the unit names), loaded beyond the designed nine.
plat::Label *ResultCoEnergy::cell(int table, int column, int row) {
    // table counts from 1, column and row from 0. Labels are made on demand and without gaps: with
    // nine in place, asking for row 11 makes rows 9, 10 and 11. Each is modelled on the column's
    // first label and set at its row number times 240 twips, so row 9 stands at 2160.
    std::vector<plat::Label *> &labels = column < 0 ? names_[table - 1] : cells_[table - 1][column];
    while (static_cast<int>(labels.size()) <= row) {
        const int r = static_cast<int>(labels.size());
        plat::Label *l = loadLike(*labels.front(), r);
        l->setTop(static_cast<double>(r) * kRowStep);
        labels.push_back(l);
    }
    return labels[static_cast<std::size_t>(row)];
}

// Fits all three tables to n units. With n = 5 the panel keeps its nine rows, 2160 twips, and rows
// 5 to 8 are hidden. With n = 12 it grows to 2880 twips, the missing labels are made by cell(),
// and the panel is narrowed by the width of the scroll bar.
void ResultCoEnergy::placeRows(int n) {
    const int rows = std::max(n, kDesignedRows);
    for (int t = 1; t <= 3; ++t) {
        QScrollArea *area = rowArea(t);
        QWidget *body = area->widget();
        const int height = plat::twipsToPixels(static_cast<double>(rows) * kRowStep);
        const int bar = n > kDesignedRows ? area->verticalScrollBar()->sizeHint().width() : 0;
        body->resize(area->width() - bar, height);
        // The coloured column strips follow the full height of the panel, so they also cover rows
        // reached by scrolling.
        for (plat::PictureBox *shape : shapes_[t - 1])
            shape->setHeight(static_cast<double>(rows) * kRowStep);
        for (int r = 0; r < rows; ++r) {
            const bool shown = r < n;
            if (!shown && r >= kDesignedRows)
                continue;
            cell(t, -1, r)->setVisible(shown);
            for (int c = 0; c < kCellColumns; ++c)
                cell(t, c, r)->setVisible(shown);
        }
    }
}

void ResultCoEnergy::SetPrimenergySiff() {
    Ui::ResultCoEnergy &u = *ui_;
    tables_ = FillCoEnergyTables(inputs_, ctx_.format);
    // The first table's row count is used for all three, so FillCoEnergyTables has to return
    // equally many rows for each.
    const int n = static_cast<int>(tables_.rows[0].size());
    // Comes before the captions, since it makes the extra labels and shows exactly the first n
    // rows.
    placeRows(n);
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < n; ++i) {
            const CoEnergyRow &row =
                tables_.rows[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(i)];
            cell(t, -1, i)->setCaption(toQString(row.name));
            for (int c = 0; c < kCellColumns; ++c)
                cell(t, c, i)->setCaption(toQString(row.cells[static_cast<std::size_t>(kUseOfColumn[c])]));
        }

    // The bought fuel has a sum and a chart only in one common measure.
    if (!tables_.commonMeasure.value_or(false)) {
        // A choice of 2 is moved to 3 before its button is disabled. Checking button 3 fires its
        // signal, so Graf_Click stores the new choice and draws its chart. Choices 1 and 3 are
        // left alone. An unset common measure counts as no common measure.
        if (Graf(2)->isChecked())
            Graf(3)->setChecked(true);
        Graf(2)->setEnabled(false);
    } else {
        Graf(2)->setEnabled(true);
    }
    const std::array<std::array<plat::Label *, kCellColumns>, 3> sums = {{
        {u.ValueR1s, u.ValueV1s, u.ValueT1s, u.ValueSum1s},
        {u.ValueR2s, u.ValueV2s, u.ValueT2s, u.ValueSum2s},
        {u.ValueR3s, u.ValueV3s, u.ValueT3s, u.ValueSum3s},
    }};
    for (int t = 0; t < 3; ++t)
        for (int c = 0; c < kCellColumns; ++c) {
            plat::Label *l = sums[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
            l->setCaption(toQString(
                tables_.sums[static_cast<std::size_t>(t)][static_cast<std::size_t>(kUseOfColumn[c])]));
            // Just the middle table, t = 1, can lose its sums; those of the other two are shown
            // whatever the fuels are.
            l->setVisible(t != 1 || tables_.fuelSumShown);
        }
    u.DescriptLab2Sum_0->setVisible(tables_.fuelSumShown);

    const bool sufficient = inputs_.sufficient;
    u.PrimEnergyMessage->setCaption(toQString(ctx_.language.Strings(tables_.statusText)));
    if (sufficient) {
        u.PrimEnergyMessage->setAutoFillBackground(false);
        // The style sheet is cleared first because in Qt its colours take precedence over the
        // palette's, and the text colour set below would not show.
        u.PrimEnergyMessage->setStyleSheet(QString());
        QPalette palette = u.PrimEnergyMessage->palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
        u.PrimEnergyMessage->setPalette(palette);
    } else {
        u.PrimEnergyMessage->setStyleSheet(
            QStringLiteral("background-color: rgb(255, 255, 255); color: rgb(192, 0, 0);"));
        u.PrimEnergyMessage->setAutoFillBackground(true);
    }
    for (plat::Label *w : {u.Underprod_0, u.Underprod_1, u.Underprod_2}) {
        w->setVisible(tables_.shortfallWarnings);
        // Raised so that neighbouring controls do not cover the warning.
        w->raise();
    }
    u.DescriptLab1Sum_0->setCaption(toQString(ctx_.language.Strings(tables_.sumLabelText[0])));
    u.DescriptLab2Sum_0->setCaption(toQString(ctx_.language.Strings(tables_.sumLabelText[1])));
    u.DescriptLab3Sum_1->setCaption(toQString(ctx_.language.Strings(tables_.sumLabelText[2])));
}

void ResultCoEnergy::DrawPrimEnergy(int autoScale, int diagramType) {
    const std::optional<std::pair<int, int>> kindAndTitle = CoEnergyChartKindAndTitle(diagramType);
    // A diagram type without a chart ends here, and the chart control is left as it was.
    if (!kindAndTitle)
        return;
    const Language &lang = ctx_.language;
    const std::vector<CoEnergyChartRow> rows = CoEnergyChart(inputs_, kindAndTitle->first);
    ChartDataArray data;
    // Row 0 holds the series labels and column 0 the unit names, so the values start at (1, 1).
    // Four units use rows 0 to 4.
    data.ReDim(static_cast<int>(rows.size()), 3);
    PrimChartLook look;
    for (int c = 1; c <= 3; ++c) {
        // The three series labels are the texts 4346, 4347 and 4348, used both in the look and as
        // the data's header row.
        look.PartLab[static_cast<std::size_t>(c - 1)] = lang.Strings(4345 + c);
        data.at(0, c) = look.PartLab[static_cast<std::size_t>(c - 1)];
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        data.at(static_cast<int>(r) + 1, 0) = rows[r].name;
        for (int c = 1; c <= 3; ++c)
            data.at(static_cast<int>(r) + 1, c) = rows[r].values[static_cast<std::size_t>(c - 1)];
    }
    BarChartSettings settings;
    const ProgramSettings &s = ctx_.settings;
    settings.StaplesPropBW = s.StaplesPropBW;
    settings.StaplesPropCool = s.StaplesPropCool;
    settings.StaplesPropPMax = s.StaplesPropPMax;
    settings.StaplesPropPMin = static_cast<float>(s.StaplesPropPMin);
    settings.StaplesPropPLab = s.StaplesPropPLab;
    settings.StaplesPropPTic = s.StaplesPropPTic;
    plat::ChartControl &chart = *ChartEP();
    DrawPrimDiagram(chart.model(), data, settings, look, autoScale,
                    static_cast<bool>(settings.StaplesPropCool), lang.Strings(kindAndTitle->second));
    chart.Refresh();
    // A small box: the units' names stand apart under their bars.
    chart.fitBarLabels();
}

void ResultCoEnergy::RenameHole() {
    Language &lang = ctx_.language;
    // The fixed list goes first, then the controls' own captions, for each control whose tag
    // yields a text number; other controls are skipped. It runs in the constructor, before texts
    // are looked up, and again just before the form is translated.
    for (const auto &[n, text] : CoEnergyDefaultTexts())
        DefaultLanguageString(lang, static_cast<std::int16_t>(n), text);
    for (plat::Control *c : controls())
        if (const std::optional<std::int16_t> n = textNumber(c->Tag().toStdString()))
            DefaultLanguageString(lang, *n, ControlDisplayText(*c).toStdString());
}

// The option marked is the chart drawn; choice 0 draws none, so none is marked.
void ResultCoEnergy::markChoice(int choice) {
    for (int i = 1; i <= 3; ++i) {
        plat::OptionButton *b = Graf(i);
        // Qt refuses to uncheck the checked button of an exclusive group, so with exclusivity on,
        // choice 0 could not clear a mark. It is switched back on so that the user's clicks again
        // exclude each other.
        b->setAutoExclusive(false);
        b->setChecked(i == choice);
        b->setAutoExclusive(true);
    }
}

void ResultCoEnergy::Graf_Click(int index) {
    // Stored before drawing, as the drawing takes its type from the settings. This also runs when
    // SetPrimenergySiff moves the choice itself.
    ctx_.settings.Precentation_Mode_PE = index;
    DrawPrimEnergy(ctx_.settings.StaplesPropEAuto, ctx_.settings.Precentation_Mode_PE);
}

void ResultCoEnergy::showEvent(QShowEvent *event) {
    plat::Form::showEvent(event);
    if (!activated_) {
        // Set before the call, so a show event arising inside activate() cannot start it a second
        // time.
        activated_ = true;
        activate();
    }
}

void ResultCoEnergy::activate() {
    RenameHole();
    TranslateFormTexts(*this, ctx_.language);
}

CoEnergyInputs coEnergyInputsOf(const heat::Primärenergi &supply, const heat::PrimEnergyData *library,
                                float area) {
    CoEnergyInputs in;
    in.area = area;
    in.sufficient = supply.OkCalc != 0;
    // The library may be null or lack sort -1; the name then keeps its default.
    if (library && library->Sorts().hasUnit(-1))
        in.sortMinus1Name = library->Sorts().Unit(-1).Name;
    for (int i = 1; i <= supply.UnitNr && static_cast<int>(in.units.size()) < kCoEnergyMaxUnits; ++i) {
        // The entry is added before the unit is looked up, so unit i stays at place i - 1 even
        // when an absent unit leaves a blank entry. Units beyond kCoEnergyMaxUnits are dropped.
        CoEnergyUnit &unit = in.units.emplace_back();
        const heat::PrimärEnergiUnits *u = supply.Unit(i);
        if (!u)
            continue;
        unit.name = u->Name;
        unit.sortName = u->sort;
        unit.fuelShort = u->Fuel().NameShort;
        unit.price = u->Price().Value(0);
        unit.inUse = u->Use == 1;
        // Uses and kinds keep the supply's own numbers without a shift: use 0 is the total and
        // kinds start at 1, so kind 0 is not filled here.
        for (int use = 0; use <= 3; ++use)
            for (int kind = 1; kind <= 4; ++kind)
                unit.energy[static_cast<std::size_t>(use)][static_cast<std::size_t>(kind)] =
                    supply.Energy(0, use, kind, i);
    }
    return in;
}

void showResultCoEnergy(plat::FormSlot<ResultCoEnergy> &slot, ResultCoEnergyContext context) {
    if (!slot.isLoaded())
        slot.load(std::move(context));
    slot.form()->showInFront();
}

} // namespace qel
