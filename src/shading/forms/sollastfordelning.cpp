/*
 * Shows and edits the solar-load shares for one direction and one storage class at a time, as a
 * ten-row table of four columns with a storage factor beside it. The radio buttons choose which
 * slice ShowTable() reads from editor_, and each typed cell goes straight back to editor_ through
 * storeCell(). Only accept() hands the edits to the live data, after which it runs the callback
 * that the opener supplied. showSollastfordelning() gathers the inputs from the project, the
 * climate and the last run, and keeps a single window. A separate hidden panel calculates a sun
 * path and a grid of shares without touching editor_.
 */
#include "shading/forms/sollastfordelning.h"

#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "common/format_pattern.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "engine/engine_state.h"
#include "engine/solar_gains.h"
#include "platform/qt/form_controls.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "ui_sollastfordelning.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <cmath>

namespace qel {

namespace {

// (kind, season) of the four columns.
constexpr int kKind[4] = {1, 2, 1, 2};
// Read together with kKind by column index: column 2 gives kind 1 and season 2, which is the
// winter direct share. The same column order is used by cells_ and by the values arrays in
// ShowTable() and storeCell(), so all of them must change together.
constexpr int kSeason[4] = {1, 1, 2, 2};

// The colour follows the kind, not the season: columns 0 and 2 share one colour, columns 1 and 3
// the other.
QColor columnColour(int column) {
    return column % 2 == 0 ? QColor(255, 255, 192) : QColor(192, 255, 255);
}

} // namespace

// The radio buttons are connected to clicked, which Qt does not emit for setChecked(). The initial
// choices at the end therefore fill nothing by themselves, and the closing ShowTable() call is
// what first puts values in the boxes.
Sollastfordelning::Sollastfordelning(SolLastData &live, Inputs inputs, const Services &services,
                                     RequiredFunction<void()> accepted, QWidget *parent)
    : plat::Form("Sollastfordelning", parent), ui_(std::make_unique<Ui::Sollastfordelning>()), live_(live),
      inputs_(inputs), services_(services), accepted_(std::move(accepted)), editor_(live) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    // Indexed [column][row], with the columns as summer direct, summer diffuse, winter direct and
    // winter diffuse.
    cells_ = {{{ui_->DataSX1_0, ui_->DataSX1_1, ui_->DataSX1_2, ui_->DataSX1_3, ui_->DataSX1_4,
                ui_->DataSX1_5, ui_->DataSX1_6, ui_->DataSX1_7, ui_->DataSX1_8, ui_->DataSX1_9},
               {ui_->DataSX2_0, ui_->DataSX2_1, ui_->DataSX2_2, ui_->DataSX2_3, ui_->DataSX2_4,
                ui_->DataSX2_5, ui_->DataSX2_6, ui_->DataSX2_7, ui_->DataSX2_8, ui_->DataSX2_9},
               {ui_->DataVX1_0, ui_->DataVX1_1, ui_->DataVX1_2, ui_->DataVX1_3, ui_->DataVX1_4,
                ui_->DataVX1_5, ui_->DataVX1_6, ui_->DataVX1_7, ui_->DataVX1_8, ui_->DataVX1_9},
               {ui_->DataVX2_0, ui_->DataVX2_1, ui_->DataVX2_2, ui_->DataVX2_3, ui_->DataVX2_4,
                ui_->DataVX2_5, ui_->DataVX2_6, ui_->DataVX2_7, ui_->DataVX2_8, ui_->DataVX2_9}}};
    // Slot 0 is a null placeholder so that directions 1..5 index the array directly; loops over it
    // must start at 1.
    directions_ = {nullptr, ui_->DirCho1, ui_->DirCho2, ui_->DirCho3, ui_->DirCho4, ui_->DirCho5};
    classes_ = {ui_->StorageCho0, ui_->StorageCho1, ui_->StorageCho2, ui_->StorageCho3};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r <= 9; ++r) {
            QLineEdit *box = cells_[static_cast<size_t>(c)][static_cast<size_t>(r)];
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, columnColour(c));
            box->setPalette(palette);
            // textEdited fires for typing but not for setText(), so filling the table from
            // ShowTable() does not store the shown values back into the editor.
            connect(box, &QLineEdit::textEdited, this, [this, c, r] { storeCell(c, r); });
        }
    for (int d = 1; d <= 5; ++d) {
        connect(directions_[static_cast<size_t>(d)], &QRadioButton::clicked, this, [this] { ShowTable(); });
    }
    for (int c = 0; c <= 3; ++c) {
        connect(classes_[static_cast<size_t>(c)], &QRadioButton::clicked, this, [this] { ShowTable(); });
    }
    // Stored at every keystroke. With no class chosen the text is ignored, because there is no
    // class to attach the factor to.
    connect(ui_->SolarStorage, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (selectedClass() >= 0)
            editor_.SetStorageFactor(selectedDirection(), selectedClass(),
                                     static_cast<float>(NumValue(text.toStdString(), services_)));
    });
    // Takes the factor from the text in the box and gives it to the chosen class in all
    // directions. The table needs no refresh, since the box already shows that number.
    connect(ui_->alldirsame, &QPushButton::clicked, this, [this] {
        if (selectedClass() >= 0)
            editor_.SameForAllDirections(
                selectedClass(), static_cast<float>(NumValue(ui_->SolarStorage->text().toStdString(), services_)));
    });
    // The editor changes its data without telling the boxes, so the table has to be filled again
    // afterwards; Reset below needs the same.
    connect(ui_->LoadOld, &QPushButton::clicked, this, [this] {
        editor_.LoadOld();
        ShowTable();
    });
    connect(ui_->Reset, &QPushButton::clicked, this, [this] {
        editor_.Reset();
        ShowTable();
    });
    connect(ui_->Ok_1, &QPushButton::clicked, this, &Sollastfordelning::accept);
    connect(ui_->Cancel_1, &QPushButton::clicked, this, &QWidget::close);
    connectHiddenAids();

    // Opening: south, the marker at the project's latitude, the windows' shares, the building's class.
    directions_[1]->setChecked(true);
    // One label per ten degrees: latitude 59.3 gives 5.93, rounded to 6, so MyLat6 gets the arrow.
    // A half rounds away from zero, so 55 also gives 6. The clamp keeps a negative latitude at
    // label 0 and anything from 95 up at label 9, within the array.
    const int nearest = std::clamp(static_cast<int>(std::lround(inputs_.latitude / 10)), 0, 9);
    const std::array<QLabel *, 10> latitudes{ui_->MyLat0, ui_->MyLat1, ui_->MyLat2, ui_->MyLat3, ui_->MyLat4,
                                             ui_->MyLat5, ui_->MyLat6, ui_->MyLat7, ui_->MyLat8, ui_->MyLat9};
    latitudes[static_cast<size_t>(nearest)]->setText(QStringLiteral("->"));
    const std::array<float, 6> shares = WindowSolarShares(inputs_.windows);
    const std::array<QLabel *, 6> directionInfo{nullptr,       ui_->DirInfo1, ui_->DirInfo2,
                                                ui_->DirInfo3, ui_->DirInfo4, ui_->DirInfo5};
    // Shares are fractions of one: 0.234 is shown as 23%. Each is rounded on its own, so the five
    // percentages need not add up to exactly 100.
    for (int d = 1; d <= 5; ++d)
        directionInfo[static_cast<size_t>(d)]->setText(
            QStringLiteral("Andel av sol = %1%").arg(std::lround(shares[static_cast<size_t>(d)] * 100)));
    // The class is used directly as an index, so it must lie in 0..3.
    classes_[static_cast<size_t>(StorageClassOfHeaviness(inputs_.heaviness))]->setChecked(true);
    ShowTable();
}

Sollastfordelning::~Sollastfordelning() = default;

// Both indices are checked by at(), which throws std::out_of_range for a bad one; a negative value
// turns into a huge unsigned one and is caught too.
QLineEdit *Sollastfordelning::cell(int column, int row) const {
    return cells_.at(static_cast<size_t>(column)).at(static_cast<size_t>(row));
}

// Direction 0 passes the range check but returns nullptr, the placeholder slot.
QRadioButton *Sollastfordelning::direction(int d) const {
    return directions_.at(static_cast<size_t>(d));
}

QRadioButton *Sollastfordelning::storageClass(int c) const {
    return classes_.at(static_cast<size_t>(c));
}

// Returns 0 when no direction is checked, a value outside the valid 1..5.
int Sollastfordelning::selectedDirection() const {
    for (int d = 1; d <= 5; ++d)
        if (directions_[static_cast<size_t>(d)]->isChecked())
            return d;
    return 0;
}

// -1 when no class is chosen.
int Sollastfordelning::selectedClass() const {
    for (int c = 0; c <= 3; ++c)
        if (classes_[static_cast<size_t>(c)]->isChecked())
            return c;
    return -1;
}

// With no class chosen the table falls back to class 0, and storeCell() uses the same fallback, so
// an edit lands in the rows on display. InfoText is left as it was in that case.
void Sollastfordelning::ShowTable() {
    const int d = selectedDirection();
    const int c = std::max(selectedClass(), 0);
    const auto rows = editor_.Rows(d, c);
    for (int r = 0; r <= 9; ++r) {
        const auto &row = rows[static_cast<size_t>(r)];
        const std::int16_t values[4] = {row.summerDirect, row.summerDiffuse, row.winterDirect,
                                        row.winterDiffuse};
        for (int k = 0; k < 4; ++k)
            cell(k, r)->setText(QString::number(values[k]));
    }
    ui_->SolarStorage->setText(QString::number(static_cast<double>(editor_.StorageFactor(d, c))));
    if (selectedClass() >= 0)
        ui_->InfoText->setText(QString::fromStdString(SolarLoadEditor::OldShareText(c, d)));
    showSolarEnergy(d);
    // The highlight marks the class that follows from the building's inputs, independently of the
    // class selected for viewing, so the two can differ.
    const int used = SolarLoadEditor::HighlightedClass(inputs_.internalShade, inputs_.heaviness);
    for (int k = 0; k <= 3; ++k) {
        QRadioButton *option = classes_[static_cast<size_t>(k)];
        // Without auto fill the widget does not paint its Window colour, and the highlight would
        // not show.
        option->setAutoFillBackground(k == used);
        QPalette palette = option->palette();
        palette.setColor(QPalette::Window,
                         k == used ? QColor(255, 192, 192) : palette.color(QPalette::Button));
        option->setPalette(palette);
    }
}

// Sol ... kWh under the four columns: the warmest fifth of the month's hours under summer, the coldest
// under winter.
void Sollastfordelning::showSolarEnergy(int d) {
    // Before any run there is nothing to sum, and the four labels keep their text.
    if (!inputs_.optionalLastRun)
        return;
    const Inputs::LastRun &run = *inputs_.optionalLastRun;
    // The sun angle factor takes direction 5 as 0; directions 1..4 pass unchanged.
    const int sunDirection = d == 5 ? 0 : d;
    const std::array<double, 4> sums =
        SolarEnergySums(run.monthClassHours, run.tempOfClass,
                        [&](int kind, float T) { return run.sunAngleFactor(sunDirection, kind, T); });
    const std::array<QLabel *, 4> energies{ui_->InSol1, ui_->InSol2, ui_->InSol3, ui_->InSol4};
    // Dividing by 1000 gives the kWh shown: a sum of 12340 appears as 12.3, written with the
    // user's number format.
    for (int i = 0; i < 4; ++i)
        energies[static_cast<size_t>(i)]->setText(
            QString::fromStdString(Format(sums[static_cast<size_t>(i)] / 1000, "0.0", services_.numberFormat())));
}

// The aids behind the panel: the sun-path steps of a day and the grid of daytime shares. They change
// nothing the calculation uses.
void Sollastfordelning::connectHiddenAids() {
    // Laid out though never shown, as they lay below the dialog's edge.
    ui_->Karte->resize(ui_->Karte->minimumSize());
    ui_->HiddenAids->resize(ui_->HiddenAids->sizeHint());
    // Qt normally postpones layout until a widget is shown. This panel stays hidden, so its layout
    // is activated by hand to give the controls their positions.
    ui_->HiddenAids->layout()->activate();
    connect(ui_->ok_2, &QPushButton::clicked, this, &Sollastfordelning::accept);
    connect(ui_->Cancel_2, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->Calc, &QPushButton::clicked, this, &Sollastfordelning::calculateSunPath);
    // Both grids are flat, with index 5 * row + column. Cells 0..19 hold the summer shares and
    // cells 20..39 the winter shares, an order the Autoset buttons rely on.
    nicDir_ = {ui_->NICDir_0,  ui_->NICDir_1,  ui_->NICDir_2,  ui_->NICDir_3,  ui_->NICDir_4,  ui_->NICDir_5,
               ui_->NICDir_6,  ui_->NICDir_7,  ui_->NICDir_8,  ui_->NICDir_9,  ui_->NICDir_10, ui_->NICDir_11,
               ui_->NICDir_12, ui_->NICDir_13, ui_->NICDir_14, ui_->NICDir_15, ui_->NICDir_16, ui_->NICDir_17,
               ui_->NICDir_18, ui_->NICDir_19, ui_->NICDir_20, ui_->NICDir_21, ui_->NICDir_22, ui_->NICDir_23,
               ui_->NICDir_24, ui_->NICDir_25, ui_->NICDir_26, ui_->NICDir_27, ui_->NICDir_28, ui_->NICDir_29,
               ui_->NICDir_30, ui_->NICDir_31, ui_->NICDir_32, ui_->NICDir_33, ui_->NICDir_34, ui_->NICDir_35,
               ui_->NICDir_36, ui_->NICDir_37, ui_->NICDir_38, ui_->NICDir_39};
    nicDiff_ = {ui_->NICDiff_0,  ui_->NICDiff_1,  ui_->NICDiff_2,  ui_->NICDiff_3,  ui_->NICDiff_4,
                ui_->NICDiff_5,  ui_->NICDiff_6,  ui_->NICDiff_7,  ui_->NICDiff_8,  ui_->NICDiff_9,
                ui_->NICDiff_10, ui_->NICDiff_11, ui_->NICDiff_12, ui_->NICDiff_13, ui_->NICDiff_14,
                ui_->NICDiff_15, ui_->NICDiff_16, ui_->NICDiff_17, ui_->NICDiff_18, ui_->NICDiff_19,
                ui_->NICDiff_20, ui_->NICDiff_21, ui_->NICDiff_22, ui_->NICDiff_23, ui_->NICDiff_24,
                ui_->NICDiff_25, ui_->NICDiff_26, ui_->NICDiff_27, ui_->NICDiff_28, ui_->NICDiff_29,
                ui_->NICDiff_30, ui_->NICDiff_31, ui_->NICDiff_32, ui_->NICDiff_33, ui_->NICDiff_34,
                ui_->NICDiff_35, ui_->NICDiff_36, ui_->NICDiff_37, ui_->NICDiff_38, ui_->NICDiff_39};
    autoset_ = {ui_->Autoset_0, ui_->Autoset_1, ui_->Autoset_2, ui_->Autoset_3,
                ui_->Autoset_4, ui_->Autoset_5, ui_->Autoset_6, ui_->Autoset_7};
    for (std::size_t i = 0; i < 40; ++i) {
        QLineEdit *direct = nicDir_[i];
        QLineEdit *diffuse = nicDiff_[i];
        // The two boxes of a cell always show the same text.
        connect(direct, &QLineEdit::textChanged, diffuse, [diffuse](const QString &t) {
            // The comparison ends the echo: a change in one box sets the other, whose own signal
            // then finds equal texts and stops.
            if (diffuse->text() != t)
                diffuse->setText(t);
        });
        connect(diffuse, &QLineEdit::textChanged, direct, [direct](const QString &t) {
            if (direct->text() != t)
                direct->setText(t);
        });
    }
    for (int r = 0; r <= 7; ++r)
        connect(autoset_[static_cast<std::size_t>(r)], &QPushButton::clicked, this, [this, r] {
            // Reading and writing the direct boxes is enough, as the connections above copy each
            // change to the diffuse twin.
            auto nic = [this](int i) { return nicDir_[static_cast<std::size_t>(i)]; };
            for (int k = 0; k <= 4; ++k) {
                // Buttons 0..3 derive a winter row from the summer row twenty cells earlier: r =
                // 2, k = 3 reads cell 13 and writes cell 33. The summer row must therefore be
                // filled in first.
                if (r <= 3) {
                    const auto A = static_cast<float>(NumValue(ui_->Auto->text().toStdString(), services_));
                    const auto summer = static_cast<float>(NumValue(nic(5 * r + k)->text().toStdString(), services_));
                    nic(20 + 5 * r + k)
                        ->setText(QString::fromStdString(
                            Format(WinterShareFromSummer(A, summer), "0.00", services_.numberFormat())));
                } else {
                    // Buttons 4..7 fill a summer row with a constant, about 0.4167: r = 5, k = 2
                    // writes cell 7. Winter cells do not follow until the matching button 0..3 is
                    // pressed.
                    nic(5 * (r - 4) + k)
                        ->setText(QString::fromStdString(
                            vb::CStr(10.0 / 24, services_.numberFormat().decimalSign)));
                }
            }
        });
}

void Sollastfordelning::calculateSunPath() {
    const SunPathAidResult r =
        SunPathAid(NumValue(ui_->Daynr->text().toStdString(), services_), NumValue(ui_->Lat->text().toStdString(), services_));
    // Scaled to the heights; the azimuths are left out of the plot.
    float M = -1;
    for (size_t i = 0; i < 240; ++i)
        M = std::max(M, r.height[i]);
    // A highest value of exactly 0 would give the plot a vertical range of no height.
    if (M == 0)
        M = 1;
    Canvas &c = ui_->Karte->canvas();
    c.cls();
    // Leaves two steps free at each side and one percent above the peak: a maximum of 0.8 puts the
    // top at 0.808. The bottom is 0, so negative heights fall below the plot.
    c.scale(-2, 1.01 * M, 242, 0);
    for (int i = 0; i <= 240; ++i) {
        const float h = r.height[static_cast<size_t>(i)];
        // The height is tested first, so a step within 80..180 is still black when its height is 0
        // or less.
        const RgbColor colour = h <= 0                  ? kBlack
                                : (80 <= i && i <= 180) ? rgbColor(255, 0, 0)
                                                        : rgbColor(0, 0, 255);
        c.line(i - 0.1, h, i + 0.1, h, colour);
    }
    ui_->Karte->refresh();
    ui_->resa_0->setText(QString::fromStdString(Format(r.nightSum, "0.00", services_.numberFormat())));
    ui_->resa_1->setText(QString::fromStdString(Format(r.daySum, "0.00", services_.numberFormat())));
}

// Runs at each keystroke, so the editor follows the typing and needs no separate commit when the
// box loses focus. The column is translated to the editor's kind and season through kKind and
// kSeason.
void Sollastfordelning::storeCell(int column, int row) {
    const double value = NumValue(cell(column, row)->text().toStdString(), services_);
    try {
        editor_.StoreCell(kKind[column], kSeason[column], selectedDirection(), std::max(selectedClass(), 0),
                          row, value);
    } catch (const vb::Overflow &) {
        // A share must fit a whole 16-bit number: the box goes back to the stored value.
        const auto shown =
            editor_.Rows(selectedDirection(), std::max(selectedClass(), 0))[static_cast<size_t>(row)];
        const std::int16_t values[4] = {shown.summerDirect, shown.summerDiffuse, shown.winterDirect,
                                        shown.winterDiffuse};
        // A 40000 typed digit by digit fails only at its last digit, since 32767 is the limit,
        // after 4000 has already been handed over. Setting the text here does not emit textEdited,
        // so storeCell() is not entered again.
        cell(column, row)->setText(QString::number(values[column]));
    }
}

// The order matters: the live data must hold the edits before the callback runs, because the
// opener passes one that stamps the project and recalculates. Closing by Cancel skips both steps.
void Sollastfordelning::accept() {
    editor_.Accept(live_);
    accepted_();
    close();
}

// While a window exists it is only brought forward, and the arguments of the new call are not
// used: latitude, heaviness, shading and window values stay as they were when it was built. The
// QPointer becomes null when the window is destroyed, and the next call then builds a new one.
void showSollastfordelning(QPointer<Sollastfordelning> &shown, const Project &p, SolLastData &live,
                           const SolarLoadProgram &program, QWidget *parent) {
    // One window for the program run, kept in the windows' state.
    if (QPointer<Sollastfordelning> &open = shown) {
        open->raise();
        open->activateWindow();
        return;
    }
    Sollastfordelning::Inputs in;
    // Without a project climate the latitude keeps the default of Inputs.
    if (program.climate.ProjectClimate)
        in.latitude = program.climate.ProjectClimate->Latitude;
    in.heaviness = p.Lv_MaxStoreEffekt;
    in.internalShade = p.Lv_InternalShade;
    // Entries 0..3 are the facades and entry 4 the roof, five in all to match the five directions
    // of the dialog.
    for (int f = 0; f <= 3; ++f)
        in.windows[static_cast<size_t>(f)] = {p.Qe_Window(f, 0), p.Qe_Window(f, 1), p.Qe_Window(f, 3)};
    in.windows[4] = {p.Qe_Roof(3), p.Qe_Roof(4), p.Qe_Roof(5)};
    // The solar energy of the last run's month; before the first run the labels stay empty.
    if (program.lastRun != nullptr) {
        const ClimateStepState &step = *program.lastRun;
        // The lambdas hold references, not copies, so the step state, the project, the live data
        // and the climate must outlive the window. In return each ShowTable() reads their current
        // contents.
        in.optionalLastRun = Sollastfordelning::Inputs::LastRun{
            .monthClassHours = [&step](int part, int k) { return step.MonthClassHours[part][k]; },
            .tempOfClass = [&step](int part, int k) { return step.TempOfClass[part][k]; },
            .sunAngleFactor = [&step, &p, &live, &c = program.climate](int direction, int kind, float T) {
                // Built anew at each call from the live shares, not from editor_, so the kWh
                // figures do not reflect table edits that have yet to be accepted.
                const SunCurve curve{c.SunTable,        p.SunTableChoice,       c.ClimateMonthAverage[0],
                                     live.SolLastArray, step.SolarStorageClass, step.ClimateTempRange.Mid,
                                     c.SolarLoadOn};
                return CalcSunAngleFactor(curve, direction, kind, T);
            }};
    }
    showKept(shown, [&] {
        return new Sollastfordelning(live, in, program.services, program.stampAndRecalculate, parent);
    }).activateWindow();
}

} // namespace qel
