/*
 * Edits a heat plant's production systems on a working copy and shows the computed energy in one
 * of three views, for one, two or more systems. load() opens the copy in ws_; the panels are
 * filled from it and write back to it on their own OK, after which SystemOption_Click runs the
 * calculation and refills the view. OkGen_Click hands the copy back to the supply, while any other
 * close cancels it. filling_ marks fills made by the code, so that handlers do not take them for
 * input. A close or OK during a run waits in afterRun_ until Update_Click regains control.
 */
#include "heatsupply/forms/system_dialog.h"

#include "common/forms/control_arrays.h"
#include "common/forms/window_slot.h"
#include "heatsupply/forms/heatpump_dialog.h"
#include "heatsupply/forms/heatsupply_windows_state.h"
#include "heatsupply/forms/system_curve_chart.h"
#include "heatsupply/forms/system_print.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "heatsupply/heat_supply_globals.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_system_backdrop.h"
#include "ui_system_change_frame.h"
#include "ui_system_curve_frame.h"
#include "ui_system_dialog.h"
#include "ui_system_simple_panel.h"
#include "ui_system_unit_option.h"
#include "ui_system_view_one.h"
#include "ui_system_view_three.h"
#include "ui_system_view_two.h"
#include "ui_system_water_frame.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qel::heat {

using plat::toQString;
using plat::toStdString;
using Text = UnitDialogForm::Text;
using Check = UnitDialogForm::Check;
using Curve = UnitCurvePanel::Curve;

namespace {

// Uses the decimal sign of the program's number format, so the text does not depend on Qt's own
// locale.
QString plain(float v, const Services &services) {
    return toQString(vb::CStr(v, services.numberFormat().decimalSign));
}

// Indexed by the service number that PriorityOrder::serviceAt returns. The order is the one of
// position[] in the swap message: radiators, ventilation, water.
const char *const kServiceNames[3] = {"Radiatorer", "Ventilation", "Varmvatten"};

} // namespace

// The controls of one curve editor of the advanced panel.
struct SystemDialog::CurveEditorControls {
    QWidget *constantPanel = nullptr, *pointPanel = nullptr;
    // Set for the power editor and left null for the efficiency editor, so panelToControls tests
    // it before use.
    QWidget *constantValue = nullptr;
    SystemCurveChart *chart = nullptr;
    QScrollBar *scroll = nullptr;
    // Three rows are shown at a time, whatever the number of points; the scroll bar decides which
    // points they stand for.
    std::array<QWidget *, 3> rows{};
    std::array<QLabel *, 3> number{}, xCaption{}, xUnit{};
    std::array<QLineEdit *, 3> x{}, y{};
    std::array<QGroupBox *, 2> limitFrames{}; // low, high
    std::array<QLabel *, 2> limitLabels{};    // "... under/över denna ... är"
    // The index is 0 for the lowest limit, 1 for the highest, 2 for the limit below an x value and
    // 3 for the one above. connectCurveLimits and panelToControls list their check boxes in this
    // same order, and the three lists must change together.
    std::array<std::vector<QWidget *>, 4> limitControls;
    std::array<QLabel *, 3> effiUnits{};
};

// Takes over the host and passes it by reference to the other constructor. A null host throws
// while the argument is worked out, before any member is built.
SystemDialog::SystemDialog(std::unique_ptr<Primärenergi> &supply, RequiredFunction<std::string()> plantFolder,
                           const Services &services, std::unique_ptr<ProductionSystemHost> host,
                           HeatSupplyWindowsState &windows, QWidget *parent)
    : SystemDialog(supply, std::move(plantFolder), services,
                   host ? *host : throw std::invalid_argument("the production-system dialog needs a host"),
                   windows, parent) {
    // The dialog is already built and loaded here, with the host still owned by the parameter.
    // Moving the pointer does not move the host itself, so the reference given to the other
    // constructor still names the same object.
    ownHost_ = std::move(host);
}

SystemDialog::SystemDialog(std::unique_ptr<Primärenergi> &supply, RequiredFunction<std::string()> plantFolder,
                           const Services &services, ProductionSystemHost &host,
                           HeatSupplyWindowsState &windows, QWidget *parent)
    : plat::Form("System", parent), supply_(supply), plantFolder_(std::move(plantFolder)),
      services_(services), windows_(windows), ws_(host, services), panel_(services), curve_(services),
      ui_(std::make_unique<Ui::System>()), simpleUi_(std::make_unique<Ui::UnitOptionSim>()),
      advancedUi_(std::make_unique<Ui::UnitOption>()) {
    // Lets the panel model ask for the priority rows to be shown again. It is connected before any
    // panel is filled, and it reads prio_, so prio_.order must be set before a fill.
    panel_.onSetPrior = [this] { showStoredPriority(); };
    // The main form comes first because the panels are laid over it. load() comes last because it
    // writes to the views and controls that the build steps create.
    buildMain();
    roth_ = new QWidget(this);
    Ui::Roth().setupUi(roth_);
    roth_->hide();
    buildSimplePanel();
    buildAdvancedPanel();
    buildCurveFrame();
    buildWaterFrame();
    buildChangeFrame();
    load();
}

SystemDialog::~SystemDialog() = default;

// ---- Building the controls ----------------------------------------------------------------------------

void SystemDialog::buildMain() {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    advanced_ = ui_->Advanced;
    samePrimEnergi_ = ui_->SamePrimEnergi;
    dayAndNight_ = ui_->DayAndNight;
    unitNr_ = ui_->UnitNr;
    systemFrame_ = ui_->SystemFrame;
    building_ = ui_->Building;
    connect(advanced_, &QCheckBox::clicked, this, [this] {
        if (filling_)
            return;
        // Clearing the box first goes back to the layout of one system, and the frames are then
        // hidden. The filling_ test is a second guard, since setChecked does not send clicked.
        if (!advanced_->isChecked())
            SystemOption_Click(0);
        systemFrame_->setVisible(advanced_->isChecked());
        building_->setVisible(advanced_->isChecked());
        ws_.setAdvanced(advanced_->isChecked());
    });
    connect(ui_->OkGen, &QPushButton::clicked, this, [this] { OkGen_Click(); });
    connect(ui_->Cancelgen, &QPushButton::clicked, this, [this] { Cancelgen_Click(); });

    systemOption_ = {ui_->SystemOption_0, ui_->SystemOption_1, ui_->SystemOption_2};
    for (int k = 0; k < 3; ++k) {
        connect(systemOption_[static_cast<size_t>(k)], &QRadioButton::clicked, this, [this, k] {
            if (!filling_)
                SystemOption_Click(k);
        });
    }
    // textEdited is sent for typing but not for setText, so the number written back by other code
    // does not count as a change to the plant.
    connect(unitNr_, &QLineEdit::textEdited, this, [this] { UnitNr_Change(); });
    // Leaving the box replaces the typed text with the number the plant really has, so a text that
    // was not taken does not stay on the screen.
    connect(unitNr_, &QLineEdit::editingFinished, this,
            [this] { unitNr_->setText(QString::number(ws_.UnitNr())); });
    connect(samePrimEnergi_, &QCheckBox::clicked, this, [this] { SamePrimEnergi_Click(); });
    const std::array<QPushButton *, 3> curves{ui_->Framledninsopt_0, ui_->Framledninsopt_1,
                                              ui_->Framledninsopt_2};
    for (int i = 0; i < 3; ++i)
        connect(curves[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { openCurve(i); });
    connect(ui_->PrintBuild, &QPushButton::clicked, this, [this] { PrintBuild_Click(); });
    connect(dayAndNight_, &QCheckBox::clicked, this, [this] { DayAndNight_Click(); });

    // The result views stand between the day/night switch and the unit tools.
    int at = ui_->mainLayout->indexOf(ui_->Simples);
    // Views are numbered from 1, and place 0 of views_ is not filled. Stepping the position after
    // each insertion keeps them in the order 1, 2, 3 ahead of the unit tools.
    for (int v = 1; v <= 3; ++v) {
        buildResultView(v);
        ui_->mainLayout->insertWidget(at++, views_[static_cast<size_t>(v)]);
    }
    // Below the views: the unit tools of system 1 and 2.
    const std::array<QPushButton *, 2> change{ui_->Change_0, ui_->Change_1};
    for (int k = 0; k < 2; ++k)
        connect(change[static_cast<size_t>(k)], &QPushButton::clicked, this, [this, k] {
            current_ = k == 0 ? 1 : k; // there is no system 0: the first button stands for system 1
            baseEnergyProd_->setCurrentRow(-1);
            // Disabled explicitly, because clearing the row sends no currentRowChanged when no row
            // was selected before.
            changeOk_->setEnabled(false);
            changeFrame_->adjustSize();
            changeFrame_->move((width() - changeFrame_->width()) / 2,
                               (height() - changeFrame_->height()) / 2);
            changeFrame_->show();
            changeFrame_->raise();
        });
    connect(ui_->UnitOptionSet_1, &QPushButton::clicked, this, [this] { OpenSystem(1); });
}

void SystemDialog::buildResultView(int view) {
    auto *box = new QFrame(this);
    QPushButton *set1 = nullptr, *set2 = nullptr, *update = nullptr;
    // The labels by their number, as the view's fill addresses them.
    std::vector<QLabel *> labels;
    if (view == 1) {
        // The Ui object holds just pointers and may go at the end of the block. The controls
        // themselves belong to the frame.
        Ui::System1 ui;
        ui.setupUi(box);
        set1 = ui.UnitOptionSet_2;
        update = ui.Update_1;
        // A label's place in the list is its number, so the order must stay complete. View 1 has
        // the labels 0 to 40, and the fill finds label 40, the system's name, at the last place.
        labels = {QEL_TEN(ui.System1text_), QEL_TEN(ui.System1text_1), QEL_TEN(ui.System1text_2),
                  QEL_TEN(ui.System1text_3), ui.System1text_40};
    } else if (view == 2) {
        Ui::System2 ui;
        ui.setupUi(box);
        set1 = ui.UnitOptionSet_3;
        set2 = ui.UnitOptionSet_4;
        update = ui.Update_2;
        labels = {QEL_TEN(ui.System2text_),  QEL_TEN(ui.System2text_1), QEL_TEN(ui.System2text_2),
                  QEL_TEN(ui.System2text_3), QEL_TEN(ui.System2text_4), QEL_TEN(ui.System2text_5),
                  QEL_TEN(ui.System2text_6), QEL_TEN(ui.System2text_7), QEL_TEN(ui.System2text_8)};
        connect(set2, &QPushButton::clicked, this, [this] { OpenSystem(2); });
        // After the swap the names, fuel units and energy figures belong to the other block, so
        // the whole view is set up and computed again.
        connect(ui.ChangeSys, &QPushButton::clicked, this, [this] {
            ws_.swapSystems();
            SystemOption_Click(1);
        });
    } else {
        Ui::System3 ui;
        ui.setupUi(box);
        set1 = ui.UnitOptionSet_5;
        set2 = ui.UnitOptionSet_6;
        update = ui.Update_3;
        labels = {QEL_TEN(ui.System3text_),  QEL_TEN(ui.System3text_1), QEL_TEN(ui.System3text_2),
                  QEL_TEN(ui.System3text_3), QEL_TEN(ui.System3text_4), QEL_TEN(ui.System3text_5),
                  QEL_TEN(ui.System3text_6), QEL_TEN(ui.System3text_7), QEL_TEN(ui.System3text_8)};
        selSys3_ = ui.SelSys3;
        selSys3Scroll_ = ui.SelSys3Scroll;
        connect(set2, &QPushButton::clicked, this, [this] {
            // The chosen system: kept within the plant, created when its slot is empty.
            OpenSystem(ws_.chooseSystem(toStdString(selSys3_->text())));
        });
        // Typing and scrolling meet here: the scroll bar writes its value into the box, and the
        // changed text refills the view. Setting a text equal to the present one sends no signal.
        connect(selSys3_, &QLineEdit::textChanged, this, [this] { SelSys3_Change(); });
        connect(selSys3Scroll_, &QScrollBar::valueChanged, this,
                [this](int v) { selSys3_->setText(QString::number(v)); });
    }
    // The labels are stored under view and number because the same number occurs in all three
    // views.
    views_[static_cast<size_t>(view)] = box;
    for (size_t k = 0; k < labels.size(); ++k)
        labels_[{view, static_cast<int>(k)}] = labels[k];
    connect(set1, &QPushButton::clicked, this, [this] { OpenSystem(1); });
    connect(update, &QPushButton::clicked, this, [this, view] { Update_Click(view); });
    box->hide();
}

// Both option panels have a priority block of three rows, and both work on the same prio_. The
// advanced block has first = 0 and takes the rows 0 to 2; the simple block has first = 3 and takes
// 3 to 5.
void SystemDialog::connectPriorityBlock(int first, const std::array<QLabel *, 3> &names,
                                        const std::array<QCheckBox *, 3> &uses,
                                        const std::array<QPushButton *, 2> &swaps) {
    for (int r = 0; r < 3; ++r) {
        const int i = first + r;
        priorName_[static_cast<size_t>(i)] = names[static_cast<size_t>(r)];
        prioUse_[static_cast<size_t>(i)] = uses[static_cast<size_t>(r)];
        connect(prioUse_[static_cast<size_t>(i)], &QCheckBox::clicked, this, [this, i](bool on) {
            // Marks that the user has touched the priorities. The OK handlers store the order only
            // then, so a unit edited in other respects keeps its stored priorities.
            prioEdited_ = true;
            prio_.set(i, on ? 1 : 0);
            showPriorityBlocks();
        });
    }
    for (int k = 0; k < 2; ++k) {
        // The advanced block gets the buttons 0 and 1, the simple block 2 and 3. The handler keeps
        // k and not idx, so the first button of either block swaps the same two ranks.
        const int idx = first == 0 ? k : k + 2;
        chorc_[static_cast<size_t>(idx)] = swaps[static_cast<size_t>(k)];
        connect(chorc_[static_cast<size_t>(idx)], &QPushButton::clicked, this, [this, k] {
            prioEdited_ = true;
            // A reference and not a copy, so the message shows the positions as they stand after
            // the failed swap.
            const PriorityOrder &o = prio_.order;
            if (!prio_.order.swapRows(k + 1))
                services_.prompt().messageBox("Error in System.Chorc_Click label " + std::to_string(k + 1) +
                                              " (prior rad=" + std::to_string(o.position[0]) +
                                              " vent=" + std::to_string(o.position[1]) +
                                              " water=" + std::to_string(o.position[2]) + ")");
            SetPrior();
        });
    }
}

void SystemDialog::buildSimplePanel() {
    simplePanel_ = new QFrame(this);
    simpleUi_->setupUi(simplePanel_);
    simplePanel_->hide();
    idtext0_ = simpleUi_->idtext_0;
    optionText1_ = simpleUi_->OptionText_1;
    optionText2_ = simpleUi_->OptionText_2;
    fuelSortsim_ = simpleUi_->FuelSortsim;
    seffisim_ = simpleUi_->SEffisim;
    // One widget of this kind in either panel; OpenSystem shows or hides the two together.
    hidesort_[0] = simpleUi_->Hidesort_0;
    seffisimUnit_ = simpleUi_->SEffisiml;
    connectPriorityBlock(3, {simpleUi_->PriorName_3, simpleUi_->PriorName_4, simpleUi_->PriorName_5},
                         {simpleUi_->PrioUse_3, simpleUi_->PrioUse_4, simpleUi_->PrioUse_5},
                         {simpleUi_->Chorc_2, simpleUi_->Chorc_3});
    // The unit follows the fuel's own unit while it is typed: "m3" gives "kW/m3". It also follows
    // when simple() or a fill sets the text.
    connect(fuelSortsim_, &QLineEdit::textChanged, this,
            [this](const QString &t) { seffisimUnit_->setText("kW/" + t); });
    connect(simpleUi_->Avancerat, &QPushButton::clicked, this, [this] { avancerat(); });
    connect(simpleUi_->UnitOptionOkSim, &QPushButton::clicked, this, [this] { unitOptionOkSim(); });
    connect(simpleUi_->UnitOptionCancelSim, &QPushButton::clicked, this, [this] { hidePanel(simplePanel_); });
    simplePanel_->adjustSize();
}

// The controls of one curve editor of the advanced panel, taken from the form, and their handlers.
void SystemDialog::connectCurveEditor(Curve c) {
    const bool power = c == Curve::Power;
    Ui::UnitOption &ui = *advancedUi_;
    auto ed = std::make_unique<CurveEditorControls>();
    const auto group = power ? UnitDialogForm::Options::PowerType : UnitDialogForm::Options::EffiType;
    const std::vector<QRadioButton *> types =
        power ? std::vector<QRadioButton *>{ui.PowerType_0, ui.PowerType_1, ui.PowerType_2, ui.PowerType_3,
                                            ui.PowerType_4}
              : std::vector<QRadioButton *>{ui.EffiType_0, ui.EffiType_1, ui.EffiType_2, ui.EffiType_3};
    // Power has five types and efficiency four, so the fifth place for efficiency gets no button
    // and panelToControls has to test for that.
    for (int i = 0; i < static_cast<int>(types.size()); ++i) {
        types_[static_cast<size_t>(c)][static_cast<size_t>(i)] = types[static_cast<size_t>(i)];
        // The typed texts are read into the panel first, because panelToControls writes the panel
        // back over the boxes at the end and would lose them otherwise.
        connect(types[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, group, i] {
            controlsToPanel();
            panel_.setOptionValue(group, i, true);
            panel_.optionClicked(group, i);
            panelToControls();
        });
    }

    // The constant
    texts_[power ? Text::PPower : Text::SEffi] = power ? ui.PPower : ui.SEffi;
    ed->constantValue = power ? ui.PPower : nullptr;
    ed->constantPanel = power ? ui.PPowerFr : ui.PEffiFr;

    connectCurvePoints(c, *ed);
    connectCurveLimits(c, *ed);
    ed->chart = power ? ui.mychartP : ui.mychartE;
    // Handed over once it is complete. The handlers find the editor through editors_ when they
    // run, so they do not need the local pointer.
    editors_[static_cast<size_t>(c)] = std::move(ed);
}

// The curve's points: their count, the three rows shown and the scroll bar over them.
void SystemDialog::connectCurvePoints(UnitCurvePanel::Curve c, CurveEditorControls &ed) {
    const bool power = c == Curve::Power;
    Ui::UnitOption &ui = *advancedUi_;
    const Text countText = power ? Text::NrOfPointP : Text::NrOfPointE;
    QLineEdit *count = power ? ui.NrOfPointP : ui.NrOfPointE;
    texts_[countText] = count;
    // Just the count is passed on here, while it is being typed. showRows then adapts the rows,
    // the scroll bar and the chart to it.
    connect(count, &QLineEdit::textEdited, this, [this, c, countText](const QString &t) {
        panel_.setText(countText, toStdString(t));
        panel_.countChanged(c);
        showRows(c);
    });
    // The step works on the count held in the panel, so the boxes are read first; otherwise other
    // texts typed meanwhile would be missing from the panel.
    connect(power ? ui.IncEffi_2 : ui.IncEffi_0, &QPushButton::clicked, this, [this, c] {
        controlsToPanel();
        panel_.stepCount(c, +1);
        showRows(c);
    });
    connect(power ? ui.IncEffi_3 : ui.IncEffi_1, &QPushButton::clicked, this, [this, c] {
        controlsToPanel();
        panel_.stepCount(c, -1);
        showRows(c);
    });
    if (power)
        connect(ui.SortP, &QPushButton::clicked, this, [this] {
            controlsToPanel();
            panel_.sortPowerPoints();
            showRows(Curve::Power);
        });
    ed.rows = power ? std::array<QWidget *, 3>{ui.PowerRow_0, ui.PowerRow_1, ui.PowerRow_2}
                    : std::array<QWidget *, 3>{ui.EffiRow_0, ui.EffiRow_1, ui.EffiRow_2};
    ed.number = power ? std::array<QLabel *, 3>{ui.TempNrP_0, ui.TempNrP_1, ui.TempNrP_2}
                      : std::array<QLabel *, 3>{ui.TempNrE_0, ui.TempNrE_1, ui.TempNrE_2};
    ed.xCaption = power ? std::array<QLabel *, 3>{ui.PowerXCaption_0, ui.PowerXCaption_1, ui.PowerXCaption_2}
                        : std::array<QLabel *, 3>{ui.EffiXCaption_0, ui.EffiXCaption_1, ui.EffiXCaption_2};
    ed.xUnit = power ? std::array<QLabel *, 3>{ui.PowerXUnit_0, ui.PowerXUnit_1, ui.PowerXUnit_2}
                     : std::array<QLabel *, 3>{ui.EffiXUnit_0, ui.EffiXUnit_1, ui.EffiXUnit_2};
    ed.x = power ? std::array<QLineEdit *, 3>{ui.MTempP_0, ui.MTempP_1, ui.MTempP_2}
                 : std::array<QLineEdit *, 3>{ui.MTempE_0, ui.MTempE_1, ui.MTempE_2};
    ed.y = power ? std::array<QLineEdit *, 3>{ui.MPower_0, ui.MPower_1, ui.MPower_2}
                 : std::array<QLineEdit *, 3>{ui.MEffi_0, ui.MEffi_1, ui.MEffi_2};
    // The power editor leaves these labels null because its y unit does not depend on the fuel.
    if (!power)
        ed.effiUnits = {ui.EffiYUnit_0, ui.EffiYUnit_1, ui.EffiYUnit_2};
    for (int r = 0; r < 3; ++r) {
        const size_t k = static_cast<size_t>(r);
        // The panel is told the row on the screen, 0 to 2, and whether x or y was edited. Since
        // textEdited ignores setText, filling the rows after a scroll does not write the values
        // into other points.
        connect(ed.x[k], &QLineEdit::textEdited, this,
                [this, c, r](const QString &t) { panel_.rowEdited(c, r, true, toStdString(t)); });
        connect(ed.y[k], &QLineEdit::textEdited, this,
                [this, c, r](const QString &t) { panel_.rowEdited(c, r, false, toStdString(t)); });
    }
    ed.scroll = power ? ui.PowerScroll : ui.EffiScroll;
    // showRows sets the range and value of this bar itself, which would lead back here without the
    // filling_ test.
    connect(ed.scroll, &QScrollBar::valueChanged, this, [this, c](int v) {
        if (filling_)
            return;
        panel_.scrollTo(c, v);
        showRows(c);
    });
    ed.pointPanel = power ? ui.MP : ui.MEs;
}

// The limits: the two plain ones, then below and above an x value.
void SystemDialog::connectCurveLimits(UnitCurvePanel::Curve c, CurveEditorControls &ed) {
    const bool power = c == Curve::Power;
    Ui::UnitOption &ui = *advancedUi_;
    const std::array<Check, 4> boxes =
        power ? std::array<Check, 4>{Check::MinPowerCH, Check::MaxPowerCH, Check::MinPowerTempCH,
                                     Check::MaxPowerTempCH}
              : std::array<Check, 4>{Check::MinEffiCH, Check::MaxEffiCH, Check::MinEffiTempCH,
                                     Check::MaxEffiTempCH};
    const std::array<QCheckBox *, 4> boxControls =
        power ? std::array<QCheckBox *, 4>{ui.MinPowerCH, ui.MaxPowerCH, ui.MinPowerTempCH, ui.MaxPowerTempCH}
              : std::array<QCheckBox *, 4>{ui.MinEffiCH, ui.MaxEffiCH, ui.MinEffiTempCH, ui.MaxEffiTempCH};
    // Registers the boxes in checks_, through which panelToControls and controlsToPanel reach them
    // without knowing the curve.
    for (size_t k = 0; k < 4; ++k)
        checks_[boxes[k]] = boxControls[k];
    if (power) {
        texts_[Text::MinPower] = ui.MinPower;
        texts_[Text::MaxPower] = ui.MaxPower;
        texts_[Text::MinPowerTemp] = ui.MinPowerTemp;
        texts_[Text::MinPowerTempP] = ui.MinPowerTempP;
        texts_[Text::MaxPowerTemp] = ui.MaxPowerTemp;
        texts_[Text::MaxPowerTempP] = ui.MaxPowerTempP;
        ed.limitControls = {std::vector<QWidget *>{ui.MinPower, ui.MinPowerUnit},
                            std::vector<QWidget *>{ui.MaxPower, ui.MaxPowerUnit},
                            std::vector<QWidget *>{ui.MinPowerTemp, ui.MinPowerTempP, ui.MinPowerTempUnit,
                                                   ui.MinPowerTempPUnit},
                            std::vector<QWidget *>{ui.MaxPowerTemp, ui.MaxPowerTempP, ui.MaxPowerTempUnit,
                                                   ui.MaxPowerTempPUnit}};
        ed.limitFrames = {ui.MinPowerTempFrame, ui.MaxPowerTempFrame};
        ed.limitLabels = {ui.MinPowerTempLabel, ui.MaxPowerTempLabel};
    } else {
        texts_[Text::MinEffi] = ui.MinEffi;
        texts_[Text::MaxEffi] = ui.MaxEffi;
        texts_[Text::MinEffiTemp] = ui.MinEffiTemp;
        texts_[Text::MinEffiTempE] = ui.MinEffiTempE;
        texts_[Text::MaxEffiTemp] = ui.MaxEffiTemp;
        texts_[Text::MaxEffiTempE] = ui.MaxEffiTempE;
        ed.limitControls = {
            std::vector<QWidget *>{ui.MinEffi, ui.MinEffiUnit},
            std::vector<QWidget *>{ui.MaxEffi, ui.MaxEffiUnit},
            std::vector<QWidget *>{ui.MinEffiTemp, ui.MinEffiTempE, ui.MinEffiTempUnit, ui.MinEffiTempEUnit},
            std::vector<QWidget *>{ui.MaxEffiTemp, ui.MaxEffiTempE, ui.MaxEffiTempUnit, ui.MaxEffiTempEUnit}};
        ed.limitFrames = {ui.MinEffiTempFrame, ui.MaxEffiTempFrame};
        ed.limitLabels = {ui.MinEffiTempLabel, ui.MaxEffiTempLabel};
    }
    for (Check b : boxes)
        connect(checks_[b], &QCheckBox::clicked, this, [this, b](bool on) {
            // The panel gets the new value before the click is handled, and the full write-back
            // then shows or hides the limit's boxes to match.
            panel_.setCheckValue(b, on ? 1 : 0);
            panel_.checkClicked(b);
            panelToControls();
        });
}

void SystemDialog::buildAdvancedPanel() {
    advancedPanel_ = new QFrame(this);
    advancedUi_->setupUi(advancedPanel_);
    advancedPanel_->hide();
    Ui::UnitOption &ui = *advancedUi_;
    idtext1_ = ui.idtext_1;
    optionText0_ = ui.OptionText_0;
    // This name box is part of texts_ and travels with the general fill. The fuel's name and kind
    // next to it are not in texts_ and are set separately.
    texts_[Text::OptionText0] = optionText0_;
    optionText17_ = ui.OptionText_17;
    fuelSort_ = ui.FuelSort;
    hidesort_[1] = ui.Hidesort_1;
    tabs_ = ui.SSTab1;
    connectCurveEditor(Curve::Power);
    connectCurveEditor(Curve::Efficiency);
    // Uses textChanged so that a kind set by avancerat() reaches the panel as well. Index 1 is the
    // efficiency editor, whose y units are built from the fuel kind.
    connect(fuelSort_, &QLineEdit::textChanged, this, [this](const QString &t) {
        panel_.fuelKind = toStdString(t);
        for (QLabel *l : editors_[1]->effiUnits)
            if (l)
                l->setText(toQString(panel_.efficiencyUnit()));
    });

    // Direction and inclination of a solar unit
    direction_ = {ui.DirectionOption_0, ui.DirectionOption_1, ui.DirectionOption_2, ui.DirectionOption_3,
                  ui.DirectionOption_4, ui.DirectionOption_5, ui.DirectionOption_6, ui.DirectionOption_7};
    riktning_ = ui.RiktningDegree;
    inclination_ = ui.InclinationDegree;
    // The options 0 to 4 belong to the direction and 5 to 7 to the inclination. An option without
    // a degree text leaves the box as it is, so the user's own number stays.
    for (int i = 0; i < 8; ++i)
        connect(direction_[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            const std::string degrees = degreesOfOption(i);
            if (!degrees.empty())
                (i < 5 ? riktning_ : inclination_)->setText(toQString(degrees));
        });
    // The opposite way: a number typed in the box marks the matching option. setChecked does not
    // send clicked, so the option does not overwrite the number just typed.
    connect(riktning_, &QLineEdit::textChanged, this, [this](const QString &t) {
        direction_[static_cast<size_t>(directionOptionFor(NumValue(toStdString(t), services_)))]->setChecked(
            true);
    });
    connect(inclination_, &QLineEdit::textChanged, this, [this](const QString &t) {
        direction_[static_cast<size_t>(inclinationOptionFor(NumValue(toStdString(t), services_)))]
            ->setChecked(true);
    });

    connectPriorityBlock(0, {ui.PriorName_0, ui.PriorName_1, ui.PriorName_2},
                         {ui.PrioUse_0, ui.PrioUse_1, ui.PrioUse_2}, {ui.Chorc_0, ui.Chorc_1});

    connect(ui.Simple, &QPushButton::clicked, this, [this] { simple(); });
    // Fills the panel again from the system in the working copy, so texts typed since the last OK
    // are replaced.
    connect(ui.UnitOptionSets, &QPushButton::clicked, this, [this] {
        fillAdvancedPanel(ws_.system(current_), panel_);
        panelToControls();
    });
    // Opens the data viewer in the shared window slot; its values are not carried into this panel.
    connect(ui.selectheatpump, &QPushButton::clicked, this,
            [this] { showHeatPumpData(windows_.heatPumpDialog(), services_, this); });
    connect(ui.UnitOptionOk, &QPushButton::clicked, this, [this] { unitOptionOk(); });
    connect(ui.UnitOptionCancel, &QPushButton::clicked, this, [this] { hidePanel(advancedPanel_); });
    advancedPanel_->adjustSize();
}

void SystemDialog::buildCurveFrame() {
    curveFrame_ = new QFrame(this);
    Ui::FramledningOptions ui;
    ui.setupUi(curveFrame_);
    curveFrame_->hide();
    namv_ = ui.Namv;
    returC_ = ui.ReturC;
    // The columns are outdoor, supply and return temperature. The middle row shows one break point
    // at a time, chosen with the scroll bar.
    curveBoxes_ = {{{ui.OutDTemp_0, ui.FramTemp_0, ui.ReturTemp_0},
                    {ui.OutDTemp_1, ui.FramTemp_1, ui.ReturTemp_1},
                    {ui.OutDTemp_2, ui.FramTemp_2, ui.ReturTemp_2}}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            connect(curveBoxes_[static_cast<size_t>(r)][static_cast<size_t>(c)], &QLineEdit::textChanged,
                    this, [this, r, c](const QString &t) {
                        if (filling_)
                            return;
                        // The curve editor counts its columns from 1, hence c + 1. Just the chart
                        // is redrawn; rewriting the boxes here would disturb the text while it is
                        // being typed.
                        curve_.setBox(r, c + 1, vb::toSingle(NumValue(toStdString(t), services_)));
                        drawCurve();
                    });
    snnr_ = ui.Snnr;
    vscroll2_ = ui.VScroll2;
    // Another break point changes what the middle row stands for, so the boxes are filled again
    // and not just the chart.
    connect(vscroll2_, &QScrollBar::valueChanged, this, [this](int v) {
        if (filling_)
            return;
        curve_.showBreakPoint(v);
        curveToControls();
    });
    framLedningsBryt_ = ui.FramLedningsBryt;
    connect(framLedningsBryt_, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (filling_)
            return;
        curve_.setCountText(toStdString(t));
        curveToControls();
    });
    lowConst_ = ui.LowConst;
    highConst_ = ui.HighConst;
    returShow_ = ui.ReturShow;
    // One handler reads all three boxes, so it does not matter which one was clicked.
    for (QCheckBox *b : {lowConst_, highConst_, returShow_})
        connect(b, &QCheckBox::clicked, this, [this] {
            curve_.lowConst = lowConst_->isChecked();
            curve_.highConst = highConst_->isChecked();
            curve_.returnShow = returShow_->isChecked();
            curveToControls();
        });
    curveChart_ = ui.MyChartFra;
    connect(ui.FramledningOk, &QPushButton::clicked, this, [this] { curveOk(); });
    connect(ui.FramledningCancel, &QPushButton::clicked, this, [this] { hidePanel(curveFrame_); });
    curveFrame_->adjustSize();
}

void SystemDialog::buildWaterFrame() {
    waterFrame_ = new QFrame(this);
    Ui::FramleldningWaterOptions ui;
    ui.setupUi(waterFrame_);
    waterFrame_->hide();
    framWater_ = ui.FramWater;
    connect(ui.FramWaterOk, &QPushButton::clicked, this, [this] {
        const float v = vb::toSingle(NumValue(toStdString(framWater_->text()), services_));
        // Compared before the value is overwritten, so that OK on an unchanged temperature does
        // not mark the plant as changed.
        if (v != ws_.SupplyCopy().FrWaterFram)
            ws_.markChanged();
        ws_.SupplyCopy().FrWaterFram = v;
        hidePanel(waterFrame_);
    });
    connect(ui.FramWaterCancel, &QPushButton::clicked, this, [this] { hidePanel(waterFrame_); });
    waterFrame_->adjustSize();
}

void SystemDialog::buildChangeFrame() {
    changeFrame_ = new QFrame(this);
    Ui::ChangeFrame ui;
    ui.setupUi(changeFrame_);
    changeFrame_->hide();
    baseEnergyProd_ = ui.BaseEnergyProd;
    changeOk_ = ui.ChangeOk;
    // The row is -1 when the selection is cleared, and OK is then disabled.
    connect(baseEnergyProd_, &QListWidget::currentRowChanged, this,
            [this](int row) { changeOk_->setEnabled(row >= 0); });
    connect(baseEnergyProd_, &QListWidget::itemDoubleClicked, this, [this] { changeOk(); });
    connect(changeOk_, &QPushButton::clicked, this, [this] { changeOk(); });
    connect(ui.ChangeCancel, &QPushButton::clicked, changeFrame_, &QWidget::hide);
}

void SystemDialog::changeOk() {
    // Read before the selection is cleared, since clearing makes currentRow return -1.
    const int row = baseEnergyProd_->currentRow();
    baseEnergyProd_->setCurrentRow(-1);
    changeFrame_->hide();
    // "Nytt" edits the system in the advanced panel; a stored unit's data are not read into it.
    if (row != 0)
        return;
    idtext1_->setText(QString("System %1").arg(current_));
    // Prepares the priorities as OpenSystem does, before the panel is filled. Without the cleared
    // flag, an earlier edit on another system would count as one on this system.
    prio_.order = PriorityOrder::fromUnit(ws_.system(current_));
    prioEdited_ = false;
    fillAdvancedPanel(ws_.system(current_), panel_);
    panelToControls();
    showPanel(advancedPanel_);
}

// ---- Loading and the views -----------------------------------------------------------------------------

void SystemDialog::load() {
    // Starts the working copy; the steps below read it, and none of them writes to the supply.
    ws_.open(*supply_);
    baseEnergyProd_->clear();
    baseEnergyProd_->addItem("Nytt");
    for (const std::string &name : heatPlantNames(plantFolder_(), services_.decimalSettings().SDECIMAL))
        baseEnergyProd_->addItem(toQString(name));
    DayAndNight_Click();
    // Covers the fill of the number and the advanced box. The layout is then set by an explicit
    // call, because setChecked does not send clicked.
    filling_ = true;
    unitNr_->setText(QString::number(ws_.UnitNr()));
    // A plant of several systems opens with the advanced options shown: clearing them would reduce it to
    // one system, which opening the dialog must not do.
    if (ws_.UnitNr() > 1)
        ws_.SupplyCopy().Advanced = 1;
    advanced_->setChecked(ws_.SupplyCopy().Advanced == 1);
    filling_ = false;
    // The layout number is also the button's index, and the view is one higher: a plant of two
    // systems should land on the layout that layoutFor gives, not on the one the form starts with.
    const int k = static_cast<int>(ProductionSystem::layoutFor(ws_.UnitNr()));
    systemOption_[static_cast<size_t>(k)]->setChecked(true);
    SystemOption_Click(k);
    systemFrame_->setVisible(advanced_->isChecked());
    building_->setVisible(advanced_->isChecked());
}

// Returns null for a number the view does not have. Code that goes through label lists from
// elsewhere tests for it, while code with fixed numbers relies on the label being there.
QLabel *SystemDialog::resultLabel(int view, int label) const {
    const auto found = labels_.find({view, label});
    return found == labels_.end() ? nullptr : found->second;
}

void SystemDialog::showBlockNames(int view) {
    auto name = [&](int n) { return toQString(ws_.system(n).Name); };
    if (view == 1) {
        resultLabel(1, 40)->setText(name(1));
    } else {
        // Label 85 of view 3 is left out because it names the chosen system, which fillResultView
        // fills in.
        resultLabel(view, 84)->setText(name(1));
        if (view == 2)
            resultLabel(2, 85)->setText(name(2));
    }
    // The later consumed-fuel rows carry the unit of the first.
    for (int l : {38, 39})
        resultLabel(view, l)->setText(resultLabel(view, 37)->text());
}

void SystemDialog::applyConsumedFuel(int view, int block, int unitNr) {
    const bool shown = ws_.system(unitNr).PowerType != 4; // a solar unit burns no fuel
    // The block is the place in the view and unitNr the system shown there. They differ in view 3,
    // where block 2 can stand for any system of the plant.
    for (int l : consumedFuelLabels(block))
        if (QLabel *label = resultLabel(view, l))
            label->setVisible(shown);
}

// Switches the layout and brings the whole dialog in line with it. The layout k = 0, 1 or 2 has
// the view k + 1, so k = 2 shows view 3. The panels' OK, the swap button and load() end here,
// since the call also computes and fills the view again.
void SystemDialog::SystemOption_Click(int k) {
    for (int v = 1; v <= 3; ++v)
        views_[static_cast<size_t>(v)]->setVisible(v == k + 1);
    // No view matches such a number, so the loop above has hidden all three, and the layout of the
    // plant is left alone.
    if (k < 0 || k > 2) {
        DayAndNight_Click();
        return;
    }
    filling_ = true;
    systemOption_[static_cast<size_t>(k)]->setChecked(true);
    // The layout can change the number of systems, so the number is read back after it and not
    // before.
    ws_.setLayout(static_cast<PlantLayout>(k));
    unitNr_->setText(QString::number(ws_.UnitNr()));
    samePrimEnergi_->setVisible(k != 0);
    samePrimEnergi_->setChecked(ws_.SupplyCopy().SamePrimEnergi == 1);
    filling_ = false;
    const int view = k + 1;
    showBlockNames(view);
    // Called directly because setChecked above sends no clicked. It is skipped for the single
    // system, whose view has no labels for shared energy.
    if (k != 0)
        SamePrimEnergi_Click();
    applyConsumedFuel(view, 1, 1);
    if (k == 1)
        applyConsumedFuel(view, 2, 2);
    if (k == 2) {
        // A narrower range can move the bar's value, which changes the text and would refill the
        // view before the calculation has run.
        filling_ = true;
        selSys3Scroll_->setRange(1, ws_.UnitNr());
        filling_ = false;
    }
    Update_Click(view);
    // Applied after the fuel labels, so that where both rules cover a label the day and night
    // switch decides.
    DayAndNight_Click();
    adjustSize();
}

void SystemDialog::fillResultView(int view) {
    // View 3 shows system 1 beside a chosen one, read from the box. The other views have fixed
    // systems, and 0 is passed for them.
    const int chosen = view == 3 ? ws_.chooseSystem(toStdString(selSys3_->text())) : 0;
    // The table pairs a label number with the figure it shows. Numbers the view does not have are
    // skipped.
    for (const EnergyCell &cell : energyCells(view, chosen))
        if (QLabel *l = resultLabel(view, cell.label))
            l->setText(toQString(energyText(energyOf(ws_.SupplyCopy(), cell), cell.rounded)));
    if (view == 3) {
        resultLabel(3, 83)->setText(QString("System %1").arg(chosen));
        resultLabel(3, 85)->setText(toQString(ws_.system(chosen).Name));
        // Repeated at each fill because the chosen system may have changed between a solar unit
        // and one that burns fuel.
        applyConsumedFuel(3, 2, chosen);
    }
}

void SystemDialog::Update_Click(int i) {
    // A run can let the user work on in the window, so a second request during the run is dropped
    // instead of starting another inside it.
    if (i < 1 || i > 3 || ws_.running())
        return;
    ws_.update();
    // The window was closed or accepted while the run worked: that happens now the copy is back.
    switch (std::exchange(afterRun_, AfterRun::Nothing)) {
    case AfterRun::Nothing:
        break;
    case AfterRun::Close:
        close();
        return;
    case AfterRun::Accept:
        OkGen_Click();
        return;
    }
    fillResultView(i);
}

void SystemDialog::SelSys3_Change() {
    // Stops the chain from scroll bar to text to fill while the code sets the range itself.
    if (filling_)
        return;
    fillResultView(3);
}

void SystemDialog::UnitNr_Change() {
    // Uses the number the plant accepted rather than the typed text. The range is set silently;
    // when the count grows from 2 to 4, setValue(4) then writes "4" into the box of view 3 through
    // the bar's handler, and the view shows the last system.
    const int n = ws_.setUnitNrText(toStdString(unitNr_->text()));
    filling_ = true;
    selSys3Scroll_->setRange(1, n);
    filling_ = false;
    selSys3Scroll_->setValue(n);
}

void SystemDialog::SamePrimEnergi_Click() {
    ws_.setSamePrimEnergi(samePrimEnergi_->isChecked());
    // Called for two or more systems, so if the second layout is not selected the view is 3.
    const int view = systemOption_[1]->isChecked() ? 2 : 3;
    // Label 73 must be set first, as the loop at the end copies its text to 74, 75 and 76. With
    // shared energy it takes the unit of system 1 from label 37.
    if (samePrimEnergi_->isChecked())
        resultLabel(view, 73)->setText(resultLabel(view, 37)->text());
    for (int l = 76; l <= 81; ++l)
        resultLabel(view, l)->setVisible(samePrimEnergi_->isChecked());
    for (int l : {74, 75, 76})
        resultLabel(view, l)->setText(resultLabel(view, 73)->text());
}

void SystemDialog::DayAndNight_Click() {
    const bool shown = dayAndNight_->isChecked();
    // Covers the hidden views too, so they already agree with the switch when they are shown.
    // Numbers a view does not have are skipped.
    for (int v = 1; v <= 3; ++v)
        for (int l : dayNightLabels(v))
            if (QLabel *label = resultLabel(v, l))
                label->setVisible(shown);
}

// ---- Panels ------------------------------------------------------------------------------------------

void SystemDialog::showPanel(QWidget *panel) {
    // The panel takes its natural size first, since the size of the dialog and the centring are
    // worked out from it.
    panel->adjustSize();
    // The dialog grows to hold a panel larger than its views, so no part of the panel is out of reach.
    if (panel->width() > width() || panel->height() > height())
        resize(std::max(width(), panel->width()), std::max(height(), panel->height()));
    roth_->setGeometry(rect());
    // Centres the panel: one 500 wide in a dialog 800 wide starts at 150. A panel that is still
    // too large starts at 0, so its upper left corner stays visible.
    const int left = panel->width() > width() ? 0 : (width() - panel->width()) / 2;
    const int top = panel->height() > height() ? 0 : (height() - panel->height()) / 2;
    panel->move(left, top);
    panel->show();
    roth_->show();
    // The order matters: the cover goes above the views, so clicks do not reach them, and the
    // panel then goes above the cover.
    roth_->raise();
    panel->raise();
}

// The panels share one cover, so it goes away with the panel. Code that changes from one panel to
// another hides the first directly and leaves the cover in place.
void SystemDialog::hidePanel(QWidget *panel) {
    panel->hide();
    roth_->hide();
}

void SystemDialog::resizeEvent(QResizeEvent *event) {
    plat::Form::resizeEvent(event);
    // Qt can send a resize while the form is still being set up, before the cover and the panels
    // exist.
    if (roth_)
        roth_->setGeometry(rect());
    for (QWidget *p : {static_cast<QWidget *>(simplePanel_), static_cast<QWidget *>(advancedPanel_),
                       static_cast<QWidget *>(curveFrame_), static_cast<QWidget *>(waterFrame_)})
        if (p && p->isVisible())
            p->move(p->width() > width() ? 0 : (width() - p->width()) / 2,
                    p->height() > height() ? 0 : (height() - p->height()) / 2);
}

void SystemDialog::OpenSystem(int n) {
    if (n < 1)
        n = 1; // the panel's buttons name no system 0
    current_ = n;
    PrimärEnergiUnits &u = ws_.system(n);
    // Set before the panel is filled, since the fill can lead through onSetPrior to
    // showStoredPriority, which reads this order.
    prio_.order = PriorityOrder::fromUnit(u);
    prioEdited_ = false;
    QWidget *panel;
    // The unit itself remembers which panel it belongs to; unitOptionOk sets Advance to 1.
    if (u.Advance != 0) {
        idtext1_->setText(QString("System %1").arg(n));
        fillAdvancedPanel(u, panel_);
        panelToControls();
        panel = advancedPanel_;
    } else {
        idtext0_->setText(QString("System %1").arg(n));
        optionText1_->setText(toQString(u.Name));
        optionText2_->setText(toQString(u.Fuel().Name));
        seffisim_->setText(toQString(efficiencyText(u, services_.numberFormat().decimalSign)));
        showStoredPriority();
        panel = simplePanel_;
    }
    showPanel(panel);
    // True for a later system that shares the energy of system 1: system 2 with the box checked
    // gives true, system 1 gives false, and so does the layout of one system whatever the box
    // says.
    const bool cover = n != 1 && !systemOption_[0]->isChecked() && samePrimEnergi_->isChecked();
    for (QWidget *h : hidesort_)
        h->setVisible(cover);
}

void SystemDialog::showPriorityNames() {
    // Writes a rank's name into both blocks: rank 2 goes to the rows 1 and 4. A rank without a
    // service gets an empty name.
    for (int r = 1; r <= 3; ++r) {
        const int s = prio_.order.serviceAt(r);
        const QString name = s >= 0 ? kServiceNames[s] : "";
        priorName_[static_cast<size_t>(r - 1)]->setText(name);
        priorName_[static_cast<size_t>(r + 2)]->setText(name);
    }
}

// Used after a swap: the names follow the new order, prio_ works out its rows again, and the
// controls are drawn from the result.
void SystemDialog::SetPrior() {
    showPriorityNames();
    prio_.SetPrior();
    showPriorityBlocks();
}

// Used when a unit is opened: the rows are set from the order read from it, without the step that
// follows a swap.
void SystemDialog::showStoredPriority() {
    showPriorityNames();
    prio_.show(prio_.order);
    showPriorityBlocks();
}

void SystemDialog::showPriorityBlocks() {
    // Draws the six rows from prio_ alone, so a click in one panel is already visible in the
    // other. A name is struck out when prio_ says so for that row.
    for (size_t i = 0; i < prioUse_.size(); ++i) {
        prioUse_[i]->setChecked(prio_.use[i] == 1);
        prioUse_[i]->setEnabled(prio_.enabled[i]);
        QFont f = priorName_[i]->font();
        f.setStrikeOut(prio_.struck(static_cast<int>(i)));
        priorName_[i]->setFont(f);
    }
    for (size_t k = 0; k < chorc_.size(); ++k)
        chorc_[k]->setVisible(prio_.swapVisible[k]);
}

// Writes the panel model to the controls, then shows or hides the parts each curve type needs.
// Typed text that has not been read with controlsToPanel is overwritten, so handlers read first
// and write after.
void SystemDialog::panelToControls() {
    filling_ = true;
    for (auto &[box, edit] : texts_)
        edit->setText(toQString(panel_.text(box)));
    for (auto &[box, check] : checks_)
        check->setChecked(panel_.checkValue(box) == 1);
    for (int c = 0; c < 2; ++c) {
        const auto group = c == 0 ? UnitDialogForm::Options::PowerType : UnitDialogForm::Options::EffiType;
        for (int i = 0; i < 5; ++i)
            if (QRadioButton *r = types_[static_cast<size_t>(c)][static_cast<size_t>(i)])
                r->setChecked(panel_.optionValue(group, i));
    }
    // Ended before the loop, because showRows turns the flag on and off itself and would leave it
    // off in the middle of a longer fill.
    filling_ = false;
    for (Curve c : {Curve::Power, Curve::Efficiency}) {
        CurveEditorControls &ed = *editors_[static_cast<size_t>(c)];
        const UnitCurvePanel::TypeView &v = panel_.typeView(c);
        ed.chart->setVisible(v.chart);
        ed.constantPanel->setVisible(v.constantPanel);
        if (ed.constantValue)
            ed.constantValue->setVisible(v.constantValue);
        ed.pointPanel->setVisible(v.pointPanel);
        for (QGroupBox *f : ed.limitFrames)
            f->setVisible(v.pointPanel);
        // A type without its own wording leaves the titles as they were. The four texts are set
        // together on the strength of the first.
        if (!v.lowFrame.empty()) {
            ed.limitFrames[0]->setTitle(toQString(v.lowFrame));
            ed.limitFrames[1]->setTitle(toQString(v.highFrame));
            ed.limitLabels[0]->setText(toQString(v.belowLabel));
            ed.limitLabels[1]->setText(toQString(v.aboveLabel));
        }
        const bool power = c == Curve::Power;
        // Must follow the order of limitControls, which is reached with the same index k below.
        const std::array<Check, 4> boxes =
            power ? std::array<Check, 4>{Check::MinPowerCH, Check::MaxPowerCH, Check::MinPowerTempCH,
                                         Check::MaxPowerTempCH}
                  : std::array<Check, 4>{Check::MinEffiCH, Check::MaxEffiCH, Check::MinEffiTempCH,
                                         Check::MaxEffiTempCH};
        for (int k = 0; k < 4; ++k) {
            const bool on = panel_.limitShown(boxes[static_cast<size_t>(k)]);
            for (QWidget *w : ed.limitControls[static_cast<size_t>(k)])
                w->setVisible(on);
        }
        // The places 2 and 3 are the limits below and above an x value; their captions change with
        // what x means for the type.
        if (!v.belowCheck.empty()) {
            checks_[boxes[2]]->setText(toQString(v.belowCheck));
            checks_[boxes[3]]->setText(toQString(v.aboveCheck));
        }
        showRows(c);
    }
}

// Reads texts and check boxes only. The type buttons and the point rows reach the panel through
// their own handlers as they are edited.
void SystemDialog::controlsToPanel() {
    for (auto &[box, edit] : texts_)
        panel_.setText(box, toStdString(edit->text()));
    for (auto &[box, check] : checks_)
        panel_.setCheckValue(box, check->isChecked() ? 1 : 0);
}

void SystemDialog::showRows(Curve c) {
    CurveEditorControls &ed = *editors_[static_cast<size_t>(c)];
    const PointRows &rows = panel_.rows(c);
    const UnitCurvePanel::TypeView &v = panel_.typeView(c);
    // Keeps the scroll bar's handler out, which would call this method again.
    filling_ = true;
    texts_[c == Curve::Power ? Text::NrOfPointP : Text::NrOfPointE]->setText(
        toQString(panel_.text(c == Curve::Power ? Text::NrOfPointP : Text::NrOfPointE)));
    ed.scroll->setVisible(rows.scrollVisible);
    // The range comes before the value, because a scroll bar limits its value to the range it has
    // at that moment.
    ed.scroll->setRange(rows.scrollMin, rows.scrollMax);
    ed.scroll->setValue(rows.scrollValue);
    for (size_t r = 0; r < 3; ++r) {
        ed.rows[r]->setVisible(rows.rowVisible[r]);
        ed.number[r]->setText(QString::number(rows.rowPoint[r]));
        ed.x[r]->setText(toQString(rows.xText[r]));
        ed.y[r]->setText(toQString(rows.yText[r]));
        ed.xCaption[r]->setText(toQString(v.xCaption.empty() ? std::string("UteTemp") : v.xCaption));
        ed.xUnit[r]->setText(toQString(v.xUnit.empty() ? std::string("°C") : v.xUnit));
    }
    filling_ = false;
    // The chart area shows the points as they stand.
    const int n = static_cast<int>(
        NumValue(panel_.text(c == Curve::Power ? Text::NrOfPointP : Text::NrOfPointE), services_));
    SystemCurveChart::Series s{QColor(0, 0, 255), {}};
    const auto xs = c == Curve::Power ? UnitDialogForm::Points::TempP : UnitDialogForm::Points::TempE;
    const auto ys = c == Curve::Power ? UnitDialogForm::Points::POwer : UnitDialogForm::Points::Effi;
    // Points are numbered from 1. A count above kMaxPoints is cut off, and a count of 0 gives an
    // empty series, for which the chart draws bare axes.
    for (int i = 1; i <= std::min(n, PointRows::kMaxPoints); ++i)
        s.points.emplace_back(panel_.point(xs, i), panel_.point(ys, i));
    ed.chart->setSeries({s});
    ed.chart->setTitles(toQString(v.xCaption), c == Curve::Power ? "kW" : "-");
}

void SystemDialog::unitOptionOk() {
    // The boxes are read once more so that the latest typing is part of what is stored.
    controlsToPanel();
    PrimärEnergiUnits &u = ws_.system(current_);
    // Makes OpenSystem choose the advanced panel for this system from now on.
    u.Advance = 1;
    acceptAdvancedPanel(panel_, u);
    if (prioEdited_)
        prio_.order.store(u);
    ws_.markChanged();
    hidePanel(advancedPanel_);
    // The layout is worked out from the present number of systems, and the call shows the new name
    // and computes the figures with the changed unit.
    SystemOption_Click(static_cast<int>(ProductionSystem::layoutFor(ws_.UnitNr())));
}

void SystemDialog::unitOptionOkSim() {
    const SimplePanel p{toStdString(optionText1_->text()), toStdString(optionText2_->text()),
                        toStdString(fuelSortsim_->text()), toStdString(seffisim_->text())};
    PrimärEnergiUnits &u = ws_.system(current_);
    // On a refusal the panel stays open with the typed texts and the cursor goes to the efficiency
    // box. Nothing is marked as changed, and the priorities are not stored.
    if (!acceptSimplePanel(p, u, services_.numberFormat().decimalSign)) {
        services_.prompt().messageBox(services_.text(7492));
        seffisim_->setFocus();
        return;
    }
    if (prioEdited_)
        prio_.order.store(u);
    ws_.markChanged();
    hidePanel(simplePanel_);
    SystemOption_Click(static_cast<int>(ProductionSystem::layoutFor(ws_.UnitNr())));
}

void SystemDialog::avancerat() {
    idtext1_->setText(QString("System %1").arg(current_));
    // Comes before the setText calls below, since it would otherwise replace the values from the
    // simple panel with the old texts of the advanced one.
    controlsToPanel();
    // The simple panel has a single efficiency and no curves, so both types go back to their first
    // option. The handling of a click is called directly because setting the option in the panel
    // sends no signal.
    panel_.setOptionValue(UnitDialogForm::Options::PowerType, 0, true);
    panel_.optionClicked(UnitDialogForm::Options::PowerType, 0);
    panel_.setOptionValue(UnitDialogForm::Options::EffiType, 0, true);
    panel_.optionClicked(UnitDialogForm::Options::EffiType, 0);
    panel_.setText(Text::OptionText0, toStdString(optionText1_->text()));
    panel_.setText(Text::SEffi, toStdString(seffisim_->text()));
    optionText17_->setText(optionText2_->text());
    // Triggers the box's handler, which passes the fuel kind to the panel and renews the
    // efficiency units before panelToControls runs.
    fuelSort_->setText(fuelSortsim_->text());
    panelToControls();
    simplePanel_->hide();
    showPanel(advancedPanel_);
}

// Carries over name, fuel, unit and the constant efficiency. The system itself is not written
// until the panel's OK, so Cancel after a change of panel leaves it as it was.
void SystemDialog::simple() {
    idtext0_->setText(QString("System %1").arg(current_));
    optionText1_->setText(optionText0_->text());
    optionText2_->setText(optionText17_->text());
    fuelSortsim_->setText(fuelSort_->text());
    seffisim_->setText(texts_[Text::SEffi]->text());
    advancedPanel_->hide();
    showPanel(simplePanel_);
}

// ---- Supply-temperature curves ------------------------------------------------------------------------

void SystemDialog::openCurve(int index) {
    // Water has one supply temperature and no curve, so it gets its own small frame. The indexes 0
    // and 1 are the curves of radiators and ventilation.
    if (index == 2) {
        framWater_->setText(plain(ws_.SupplyCopy().FrWaterFram, services_));
        showPanel(waterFrame_);
        return;
    }
    curve_.open(index == 0 ? SupplyCurveEditor::Kind::Radiator : SupplyCurveEditor::Kind::Ventilation,
                ws_.SupplyCopy());
    namv_->setText(toQString(curve_.title()));
    // The count box listens to textChanged, so without the flag the text just read from the curve
    // would be sent back as if it had been typed.
    filling_ = true;
    framLedningsBryt_->setText(toQString(curve_.countText()));
    lowConst_->setChecked(curve_.lowConst);
    highConst_->setChecked(curve_.highConst);
    returShow_->setChecked(curve_.returnShow);
    filling_ = false;
    curveToControls();
    showPanel(curveFrame_);
}

void SystemDialog::curveToControls() {
    const int n = curve_.count();
    // Tells whether there is a break point to show. With n = 0 the middle row is hidden; with n =
    // 1 it is shown without a scroll bar; with n = 3 the bar runs from 1 to 3, if that many are
    // allowed.
    const bool breakRow = n > 0 && n <= SupplyCurveEditor::kMaxBreakPoints;
    filling_ = true;
    // Kept at 1 to 1 or more, so that an empty or too large count still gives a valid range.
    vscroll2_->setRange(1, std::max(1, std::min(n, SupplyCurveEditor::kMaxBreakPoints)));
    vscroll2_->setValue(curve_.shownBreakPoint());
    vscroll2_->setVisible(n > 1 && breakRow);
    snnr_->setVisible(n > 1 && breakRow);
    snnr_->setText(QString::number(curve_.shownBreakPoint()));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            QLineEdit *e = curveBoxes_[static_cast<size_t>(r)][static_cast<size_t>(c)];
            // The hidden middle row is not read from the curve, since no break point stands behind
            // it.
            if (!(r == 1 && !breakRow))
                e->setText(plain(curve_.box(r, c + 1), services_));
            e->setVisible((r != 1 || breakRow) && (c != 2 || curve_.returnShow));
        }
    returC_->setVisible(curve_.returnShow);
    filling_ = false;
    drawCurve();
}

void SystemDialog::drawCurve() {
    SystemCurveChart::Series supply{QColor(255, 0, 0), {}}, ret{QColor(0, 0, 255), {}};
    for (const CurveChartRow &r : curve_.chartRows()) {
        supply.points.emplace_back(r.outdoor, r.supply);
        ret.points.emplace_back(r.outdoor, r.ret);
    }
    // The return curve is worked out in either case but added only when the user wants to see it.
    std::vector<SystemCurveChart::Series> series{supply};
    if (curve_.returnShow)
        series.push_back(ret);
    curveChart_->setSeries(std::move(series));
    curveChart_->setTitles("Utetemp [°C]", toQString(curve_.yTitle()));
}

void SystemDialog::curveOk() {
    // Both refusals leave the frame open with the values in place, so they can be corrected and
    // accepted again.
    switch (curve_.store(ws_.SupplyCopy())) {
    case SupplyCurveEditor::OkResult::OutOfOrder:
        services_.prompt().messageBox("Temperaturer är ej i ordning");
        return;
    case SupplyCurveEditor::OkResult::CountOutOfRange:
        services_.prompt().messageBox(services_.text(8101));
        return;
    case SupplyCurveEditor::OkResult::Stored:
        break;
    }
    // Kept for the program's run: the project file stores no curves.
    ws_.markChanged();
    hidePanel(curveFrame_);
}

void SystemDialog::PrintBuild_Click() {
    // Prints the working copy, so changes not yet accepted with OK are included.
    showSystemPrint(windows_.systemPrint(), ws_.SupplyCopy(), services_, this);
}

// ---- OK and Cancel -------------------------------------------------------------------------------------

void SystemDialog::OkGen_Click() {
    // The run still uses the copy, so the wish is noted and the window hidden. Update_Click comes
    // back here when the run has ended.
    if (ws_.running()) {
        afterRun_ = AfterRun::Accept;
        hide();
        return;
    }
    ws_.accept(*supply_);
    // Set before close(), because closeEvent would otherwise cancel the copy that has just been
    // handed over.
    accepted_ = true;
    close();
}

void SystemDialog::Cancelgen_Click() {
    // closeEvent does the cancelling, so this button and the window's own close button have the
    // same effect.
    close();
}

void SystemDialog::closeEvent(QCloseEvent *event) {
    // The run in the program's place holds the copy until it ends.
    if (ws_.running()) {
        // An OK that is already waiting is not replaced by a later close, so the user's changes
        // are still accepted.
        if (afterRun_ == AfterRun::Nothing)
            afterRun_ = AfterRun::Close;
        // Refusing the event keeps the object alive for the run, since WA_DeleteOnClose deletes on
        // an accepted close. Hiding makes the window look closed to the user.
        event->ignore();
        hide();
        return;
    }
    if (!accepted_) {
        accepted_ = true; // a second close runs nothing again
        ws_.cancel();
    }
    // Tested because showSystem sets the claim after the constructor has finished. Releasing it
    // lets the heat-supply editor be opened again.
    if (claim)
        claim->release();
    plat::Form::closeEvent(event);
}

void showSystem(HeatSupplyWindowsState &windows, std::unique_ptr<Primärenergi> &supply,
                RequiredFunction<std::string()> plantFolder, const Services &services,
                std::unique_ptr<ProductionSystemHost> host, QWidget *parent, QAction *otherEntry) {
    QPointer<SystemDialog> &open = windows.systemDialog();
    // The slot is a QPointer, which turns null when the dialog is deleted. A window still there is
    // brought to the front, and the host passed in is dropped.
    if (open) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    // Just one of the two heat-supply editors may be open. If the claim is not obtained, no dialog
    // is built.
    auto claim =
        std::make_unique<HeatEditorClaim>(windows.openHeatEditor(), HeatEditorWindow::System, otherEntry);
    if (!claim->held())
        return;
    auto *d = new SystemDialog(supply, std::move(plantFolder), services, std::move(host), windows, parent);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // Handed over after the dialog is built. If the constructor throws, the claim is destroyed
    // here with this function and does not stay with a half-built window.
    d->claim = std::move(claim);
    open = d;
    d->show();
}

} // namespace qel::heat
