#include "construction/forms/construct_spec.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "construction/construction_globals.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/fasade_spec.h"
#include "construction/forms/uval_calc.h"
#include "construction/forms/uvalplatta.h"
#include "hvac/forms/set_leakage.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "shading/forms/sol_sk_par.h"
#include "ui_construct_spec.h"

namespace qel {

namespace {

constexpr int kPanels = 6;

QString numberText(float v) {
    return QString::fromStdString(vb::CStr(v));
}

// The change mark: yellow until the next store or choice.
void mark(plat::Control *c, bool changed) {
    if (QWidget *w = c ? c->asWidget() : nullptr)
        w->setStyleSheet(changed ? QStringLiteral("background-color: #ffff00;") : QString());
}

} // namespace

ConstructSpec::ConstructSpec(State &state, QELArchFile &drawing, Prompt &prompt, const Language &language,
                             std::function<void()> stamp, QWidget *parent)
    : plat::Form(QStringLiteral("ConstructSpec"), parent), state_(state), drawing_(drawing), prompt_(prompt),
      language_(language), stamp_(std::move(stamp)), edit_(drawing, prompt, stamp_) {
    Ui::ConstructSpec().setupUi(this);
    adoptControls();
    NumericBoxes &boxes = numericBoxes(*this);
    boxes.words(ctl<plat::TextBox>("Namn"));
    for (int i = 0; i <= 5; ++i) {
        boxes.number(ctl<plat::TextBox>("Uval", i), "Qe_Wall(0, 2)", "Uval");
        boxes.number(ctl<plat::TextBox>("Thickness", i), boxRange("Thickness", 0, 1e5), "Thickness");
        boxes.number(ctl<plat::TextBox>("GlasPart", i), boxRange("GlasPart", 0, 100), "GlasPart");
        boxes.number(ctl<plat::TextBox>("SolarFactor", i), boxRange("SolarFactor", 0, 1), "SolarFactor");
        boxes.number(ctl<plat::TextBox>("Area", i), "Qe_Wall(0, 0)", "Area");
    }
    connect(ctl<plat::ListBox>("DataLista"), &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_)
            DataLista_Click(row);
    });
    connect(ctl<plat::TextBox>("Namn"), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (filling_)
            return;
        edit_.working.Name = t.toStdString();
        mark(ctl("Namn"), true);
    });
    array<plat::OptionButton>("MenuType").on(&QRadioButton::clicked, [this](int k) { MenuType_Click(k); });
    array<plat::OptionButton>("heavyness").on(&QRadioButton::clicked, [this](int k) { heavyness_Click(k); });
    // Number boxes: the working copy takes every change; leaving a box shows its value on every panel.
    struct NumberBox {
        const char *name;
        float ConstructData::*field;
    };
    for (const NumberBox &b : {NumberBox{"Uval", &ConstructData::Uval},
                               {"GlasPart", &ConstructData::GlasPart},
                               {"SolarFactor", &ConstructData::SolarFactor},
                               {"Thickness", &ConstructData::Thickness},
                               {"Area", &ConstructData::Area}}) {
        for (int i = 0; i < kPanels; ++i) {
            auto *box = ctl<plat::TextBox>(b.name, i);
            connect(box, &QLineEdit::textChanged, this, [this, b, i](const QString &t) {
                if (filling_)
                    return;
                edit_.working.*b.field = static_cast<float>(NumValue(t.toStdString()));
                mark(ctl(b.name, i), true);
            });
            connect(box, &QLineEdit::editingFinished, this,
                    [this, b, i] { mirrorText(b.name, i, ctl<plat::TextBox>(b.name, i)->text()); });
        }
    }
    for (const char *name : {"intshade", "skugg"})
        array<plat::CheckBox>(name).on(&QCheckBox::clicked, [this, name](int i) {
            const int v = ctl<plat::CheckBox>(name, i)->Value();
            (std::string_view(name) == "intshade" ? edit_.working.InternalShades : edit_.working.Shades) =
                static_cast<std::int16_t>(v);
            filling_ = true;
            for (int j = 0; j < kPanels; ++j) {
                ctl<plat::CheckBox>(name, j)->setValue(v);
                mark(ctl(name, j), true);
            }
            filling_ = false;
        });
    array<plat::ComboBox>("LeakageLista").on(QOverload<int>::of(&QComboBox::activated), [this](int i) {
        const int ref = ctl<plat::ComboBox>("LeakageLista", i)->currentIndex();
        edit_.working.LeakageRef = static_cast<std::int16_t>(ref);
        filling_ = true;
        for (int j = 0; j < kPanels; ++j) {
            auto *list = ctl<plat::ComboBox>("LeakageLista", j);
            if (list->count() > ref)
                list->setCurrentIndex(ref);
            mark(list, true);
        }
        filling_ = false;
    });
    array<plat::CommandButton>("Change_Leakage").on(&QPushButton::clicked, [this](int i) { openLeakage(i); });
    array<plat::CommandButton>("skf").on(&QPushButton::clicked, [this](int) { openShading(); });
    array<plat::CommandButton>("UvalCalc").on(&QPushButton::clicked, [this](int i) {
        showUval_calc(project(), constructionGlobals().BuildingDialogValues, this,
                      static_cast<std::int16_t>(i));
    });
    array<plat::CommandButton>("UvalBaseCalc").on(&QPushButton::clicked, [this](int i) {
        showUvalplatta(project(), constructionGlobals().BuildingDialogValues, 0, this,
                       static_cast<std::int16_t>(i));
    });
    array<plat::CommandButton>("WindowList").on(&QPushButton::clicked, [this](int) {
        if (plat::Form *list = showWinList(this)) {
            list->hide();
            list->setWindowModality(Qt::ApplicationModal);
            list->show();
        }
    });
    connect(ctl<plat::CommandButton>("AddFasade"), &QPushButton::clicked, this,
            [this] { AddFasade_Click(); });
    connect(ctl<plat::CommandButton>("DelFasade"), &QPushButton::clicked, this,
            [this] { DelFasade_Click(); });
    connect(ctl<plat::CommandButton>("StorIt"), &QPushButton::clicked, this, [this] { StorIt_Click(); });
    connect(ctl<plat::CommandButton>("store"), &QPushButton::clicked, this, [this] { store_Click(); });
    connect(ctl<plat::CommandButton>("Cancel"), &QPushButton::clicked, this, [this] { Unload(); });

    // Load.
    ReturnPosition = state_.IndexToEdit;
    ctl("store")->asWidget()->setVisible(!state_.hideStore);
    ctl("nosel")->asWidget()->show();
    ctl("nosel")->asWidget()->raise();
    SetLeakageList();
    fillList();
    if (state_.IndexToEdit > 0 && ctl<plat::ListBox>("DataLista")->count() >= state_.IndexToEdit)
        ctl<plat::ListBox>("DataLista")->setCurrentRow(state_.IndexToEdit - 1);
    TranslateFormTexts(*this, language_);
}

void ConstructSpec::userActivated() {
    TranslateFormTexts(*this, language_);
}

void ConstructSpec::fillList() {
    filling_ = true;
    auto *list = ctl<plat::ListBox>("DataLista");
    list->clear();
    for (const std::string &name : edit_.List())
        list->addItem(QString::fromStdString(name));
    filling_ = false;
}

void ConstructSpec::SetLeakageList() {
    filling_ = true;
    for (int i = 0; i < kPanels; ++i) {
        auto *list = ctl<plat::ComboBox>("LeakageLista", i);
        list->clear();
        for (int n = 1; n <= drawing_.LeakageNr && static_cast<size_t>(n) < drawing_.Leakage.size(); ++n)
            list->addItem(QString::fromStdString(drawing_.Leakage[static_cast<size_t>(n)].Name));
        if (list->count() > 0)
            list->setCurrentIndex(0);
    }
    filling_ = false;
}

void ConstructSpec::DataLista_Click(int row) {
    if (row < 0)
        return;
    ctl("nosel")->asWidget()->hide();
    ctl("store")->asWidget()->show();
    edit_.Select(row + 1);
    ShowWorking();
}

void ConstructSpec::ShowWorking() {
    const ConstructData &w = edit_.working;
    filling_ = true;
    ctl<plat::TextBox>("Namn")->setText(QString::fromStdString(w.Name));
    if (w.MenuType >= 0 && w.MenuType < kPanels)
        ctl<plat::OptionButton>("MenuType", w.MenuType)->setValue(true);
    showPanel(w.MenuType);
    for (int i = 0; i < kPanels; ++i) {
        if (w.heavyness >= 0 && w.heavyness <= 2)
            ctl<plat::OptionButton>("heavyness", 10 * i + w.heavyness)->setValue(true);
        auto *leak = ctl<plat::ComboBox>("LeakageLista", i);
        if (leak->count() > w.LeakageRef)
            leak->setCurrentIndex(w.LeakageRef);
        ctl<plat::TextBox>("Thickness", i)->setText(numberText(w.Thickness));
        ctl<plat::TextBox>("GlasPart", i)->setText(numberText(w.GlasPart));
        ctl<plat::TextBox>("SolarFactor", i)->setText(numberText(w.SolarFactor));
        ctl<plat::TextBox>("Uval", i)->setText(numberText(w.Uval));
        ctl<plat::TextBox>("Area", i)->setText(numberText(w.Area));
        ctl<plat::CheckBox>("intshade", i)->setValue(w.InternalShades != 0 ? 1 : 0);
        ctl<plat::CheckBox>("skugg", i)->setValue(w.Shades != 0 ? 1 : 0);
    }
    filling_ = false;
    ClearColor();
}

void ConstructSpec::showPanel(int type) {
    for (int i = 0; i < kPanels; ++i)
        ctl("Menu", i)->asWidget()->setVisible(i == type);
}

void ConstructSpec::ClearColor() {
    for (plat::Control *c : controls()) {
        const QString kind = c->vbTypeName();
        if (kind == "TextBox" || kind == "ComboBox" || kind == "ListBox" || kind == "OptionButton" ||
            kind == "CheckBox")
            mark(c, false);
    }
}

void ConstructSpec::MenuType_Click(int k) {
    edit_.SetType(k);
    for (int i = 0; i < kPanels; ++i)
        mark(ctl("MenuType", i), false);
    mark(ctl("MenuType", k), true);
    showPanel(k);
}

void ConstructSpec::heavyness_Click(int option) {
    edit_.SetHeavinessOption(option);
    filling_ = true;
    for (int i = 0; i < kPanels; ++i) {
        auto *o = ctl<plat::OptionButton>("heavyness", 10 * i + edit_.working.heavyness);
        o->setValue(true);
        mark(o, true);
    }
    filling_ = false;
}

void ConstructSpec::mirrorText(const char *name, int from, const QString &text) {
    if (ctl(name, from)->asWidget()->styleSheet().isEmpty())
        return; // left without an edit
    filling_ = true;
    for (int j = 0; j < kPanels; ++j) {
        ctl<plat::TextBox>(name, j)->setText(text);
        mark(ctl(name, j), true);
    }
    filling_ = false;
}

void ConstructSpec::SetUVal(const QString &text) {
    edit_.working.Uval = static_cast<float>(NumValue(text.toStdString()));
    filling_ = true;
    for (int j = 0; j < kPanels; ++j) {
        ctl<plat::TextBox>("Uval", j)->setText(text);
        mark(ctl("Uval", j), true);
    }
    filling_ = false;
}

void ConstructSpec::SetWindowValues(const QString &uValue, const QString &solarFactor) {
    for (int j = 0; j < kPanels; ++j) {
        ctl<plat::TextBox>("Uval", j)->setText(uValue);
        ctl<plat::TextBox>("SolarFactor", j)->setText(solarFactor);
    }
}

void ConstructSpec::openLeakage(int i) {
    const int shown = ctl<plat::ComboBox>("LeakageLista", i)->currentIndex() + 1;
    auto *leakage = new SetLeakage(
        drawing_, shown, stamp_,
        [this](const std::string &q) { return prompt_.messageBox(q, MsgButtons::YesNo) == MsgResult::Yes; },
        this);
    leakage->setAttribute(Qt::WA_DeleteOnClose);
    leakage->setWindowModality(Qt::ApplicationModal);
    connect(leakage, &plat::Form::unloaded, this, [this] { SetLeakageList(); });
    leakage->showInFront();
}

void ConstructSpec::openShading() {
    ConstructData &w = edit_.working;
    ShadeDeviceLevel level;
    level.FaktorDir(0, 0) = w.solarParDir1, level.FaktorDir(0, 1) = w.solarParDir2;
    level.FaktorDiff(0, 0) = w.solarParDiff1, level.FaktorDiff(0, 1) = w.solarParDiff2;
    level.OnTemp(0, 0) = w.solarParTemp1, level.OnTemp(0, 1) = w.solarParTemp2;
    std::array<float, 6> types{};
    std::int16_t sameAll = 0;
    SolSkPar::Context c;
    c.working = &level;
    c.stdTypeWin = &types;
    c.sameAllEdit = &sameAll;
    c.editedGroup = -1;
    c.climateLow = project().SolSkParA(1);
    c.climateHigh = project().SolSkParB(1);
    c.prompt = &prompt_;
    c.text = [](int n) { return languageText(n); };
    if (!besideBox([&] { return SolSkPar::edit(std::move(c), this); }))
        return;
    w.solarParDir1 = level.FaktorDir(0, 0), w.solarParDir2 = level.FaktorDir(0, 1);
    w.solarParDiff1 = level.FaktorDiff(0, 0), w.solarParDiff2 = level.FaktorDiff(0, 1);
    w.solarParTemp1 = level.OnTemp(0, 0), w.solarParTemp2 = level.OnTemp(0, 1);
}

void ConstructSpec::AddFasade_Click() {
    const int n = edit_.Add();
    if (n == 0)
        return;
    fillList();
    filling_ = true;
    ctl<plat::ListBox>("DataLista")->setCurrentRow(n - 1);
    filling_ = false;
    ctl("nosel")->asWidget()->hide();
    ctl("store")->asWidget()->show();
    ShowWorking();
}

void ConstructSpec::DelFasade_Click() {
    if (!edit_.Delete())
        return;
    fillList();
    filling_ = true;
    ctl<plat::ListBox>("DataLista")->setCurrentRow(edit_.IndexToEdit - 1);
    filling_ = false;
    ShowWorking();
}

void ConstructSpec::StorIt_Click() {
    if (!numericBoxes(*this).allValid() || !edit_.Store())
        return;
    ClearColor();
    auto *list = ctl<plat::ListBox>("DataLista");
    if (QListWidgetItem *item = list->item(edit_.IndexToEdit - 1))
        item->setText(QString::fromStdString(edit_.working.Name));
    if (state_.Supervisor)
        state_.Supervisor->refillValLista(state_.Supervisor->selectedConstruction());
}

void ConstructSpec::store_Click() {
    // A refused store keeps the window and the edits.
    if (!numericBoxes(*this).allValid() || !edit_.Store())
        return;
    if (state_.Supervisor)
        state_.Supervisor->ConstructNr_Change();
    Unload();
}

bool ConstructSpec::queryUnload() {
    if (FasadeSpec *s = state_.Supervisor) {
        int p = ReturnPosition;
        if (p == -1) {
            const int row = ctl<plat::ListBox>("DataLista")->currentRow();
            p = row >= 0 ? row + 1 : -1;
        }
        s->refillValLista(p);
    }
    // A later opening from the drawing editor hands nothing back.
    state_.Supervisor = nullptr;
    return true;
}

ConstructSpec &showConstructSpec(QELArchFile &drawing, Prompt &prompt, const Language &language,
                                 std::function<void()> stamp, int indexToEdit, FasadeSpec *supervisor,
                                 QWidget *owner) {
    auto &slot = windowSlot<ConstructSpec>();
    slot.unload();
    slot.state.IndexToEdit = indexToEdit;
    slot.state.Supervisor = supervisor;
    slot.state.hideStore = supervisor == nullptr;
    ConstructSpec &w = slot.load(drawing, prompt, language, std::move(stamp), owner);
    w.setWindowFlag(Qt::Window);
    w.setWindowModality(Qt::ApplicationModal);
    w.showInFront();
    return w;
}

} // namespace qel
