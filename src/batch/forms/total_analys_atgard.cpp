#include "batch/forms/total_analys_atgard.h"

#include "analysis/measure_costs.h"
#include "batch/forms/total_analys.h"
#include "batch/forms/total_analys_add_brukstid.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "measures/measure_apply.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_total_analys_atgard.h"

namespace qel {

using plat::toQString;

TotalAnalysAtgard::TotalAnalysAtgard(TotalAnalys &owner, int nr, bool newItem, QWidget *parent)
    : plat::Form(QStringLiteral("TotalAnalysÅtgärd"), parent), ui_(std::make_unique<Ui::TotalAnalysAtgard>()),
      owner_(&owner) {
    ui_->setupUi(this);
    adoptControls();
    Ui::TotalAnalysAtgard &u = *ui_;
    DataLabel_ = {u.DataLabel_1, u.DataLabel_2, u.DataLabel_3, u.DataLabel_4};
    DataLabelSort_ = {u.DataLabelSort_1, u.DataLabelSort_2, u.DataLabelSort_3, u.DataLabelSort_4};
    DataText_ = {u.DataText_1, u.DataText_2, u.DataText_3, u.DataText_4,
                 u.DataText_5, u.DataText_6, u.DataText_7, u.DataText_8};
    {
        // The measure's values are numbers of what its rule reads (the rule takes "*" in a value as
        // unchanged); name and description are words.
        NumericBoxes &boxes = numericBoxes(*this);
        boxes.words(u.Namn);
        boxes.words(u.TextText_1);
        for (std::size_t b = 0; b < DataText_.size(); ++b)
            boxes.number(DataText_[b], boxRange("Data", -3.4e38, 3.4e38), "Data " + std::to_string(b + 1));
        boxes.number(u.kostnad, boxRange("kostnad", -3.4e38, 3.4e38), "Kostnad");
    }
    ÅtgärdsNr = static_cast<std::int16_t>(nr);
    NewItem = newItem ? 1 : 0;
    TotalAnalysClass &a = owner.My_TotalAnalysVärde;
    // An analysis without lifetime classes gets one of 30 years, red.
    if (a.AntalBrukstider < 1) {
        a.AntalBrukstider = 1;
        a.BrukstidsTid[1] = 30;
        a.BrukstidsFärg[1] = 255;
    }
    // An existing measure is copied; a new one lives only here until OK.
    if (!newItem && nr >= 1 && static_cast<std::size_t>(nr) < a.Åtgärd.size() &&
        a.Åtgärd[static_cast<std::size_t>(nr)])
        Åtgärd = *a.Åtgärd[static_cast<std::size_t>(nr)];
    if (Åtgärd.typ < 1)
        Åtgärd.typ = 6;
    if (Åtgärd.UnderTyp < 1)
        Åtgärd.UnderTyp = 1;
    setWindowTitle(toQString("Åtgärd nr " + std::to_string(nr)));

    filling_ = true;
    for (int t = 1; t <= TotalAnalysClass::kCatalogueTypes; ++t)
        u.TypAvÅtgärdList->AddItem(toQString(std::to_string(t) + " " + a.ÅtgärdsSubTypNamnOf(t, 0)));
    for (int c = 1; c <= a.AntalBrukstider; ++c)
        u.Brukstid->AddItem(QString::number(a.BrukstidsTid[static_cast<std::size_t>(c)]) +
                            QStringLiteral(" år"));
    if (Åtgärd.Brukstid >= 1 && Åtgärd.Brukstid <= u.Brukstid->ListCount())
        u.Brukstid->setListIndex(Åtgärd.Brukstid - 1);
    u.Namn->setText(toQString(Åtgärd.Namn));
    u.kostnad->setText(QString::number(static_cast<double>(Åtgärd.kostnad)));
    u.KostnadLabel->setText(toQString(KostnadsLabelI(Åtgärd.KostnadSort)));
    filling_ = false;

    connect(u.Namn, &QLineEdit::textEdited, this,
            [this](const QString &t) { Åtgärd.Namn = t.toStdString(); });
    connect(u.kostnad, &QLineEdit::textEdited, this, [this](const QString &t) {
        Åtgärd.kostnad = static_cast<float>(TotalAnalysClass::NumValueH(t.toStdString()));
    });
    connect(u.Brukstid, &QComboBox::activated, this,
            [this](int i) { Åtgärd.Brukstid = static_cast<std::int16_t>(i + 1); });
    connect(u.TypAvÅtgärdList, &QComboBox::activated, this, [this](int i) { selectType(i + 1); });
    connect(u.SubTypeCombo, &QComboBox::activated, this, [this](int i) { selectSubtype(i + 1); });
    for (std::size_t b = 0; b < DataText_.size(); ++b)
        connect(DataText_[b], &QLineEdit::textChanged, this, [this, b](const QString &t) {
            if (!filling_ && boxData_[b] > 0)
                Åtgärd.SetData(boxData_[b], t.toStdString());
        });
    connect(u.TextText_1, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!filling_ && layout_.file)
            Åtgärd.SetData(1, t.toStdString());
    });
    const std::array<plat::CheckBox *, 2> checks{u.DataCheck, u.DataCheck_2};
    for (int c = 0; c < 2; ++c)
        connect(checks[static_cast<std::size_t>(c)], &QCheckBox::clicked, this, [this, c](bool on) {
            if (static_cast<std::size_t>(c) < layout_.checks.size()) {
                Åtgärd.SetData(layout_.checks[static_cast<std::size_t>(c)].data, on ? "1" : "0");
                layOut();
            }
        });
    connect(u.AddBruksTid, &QPushButton::clicked, this, [this] { showTotalAnalysAddBrukstid(*this); });
    connect(u.ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { close(); });
    selectType(Åtgärd.typ);
}

TotalAnalysAtgard::~TotalAnalysAtgard() = default;

TotalAnalysClass &TotalAnalysAtgard::analysis() {
    return owner_->My_TotalAnalysVärde;
}

void TotalAnalysAtgard::refillLifetimes(int select) {
    if (!owner_)
        return;
    const TotalAnalysClass &a = owner_->My_TotalAnalysVärde;
    const bool was = filling_;
    filling_ = true;
    ui_->Brukstid->Clear();
    for (int c = 1; c <= a.AntalBrukstider; ++c)
        ui_->Brukstid->AddItem(QString::number(a.BrukstidsTid[static_cast<std::size_t>(c)]) +
                               QStringLiteral(" år"));
    if (select >= 1 && select <= ui_->Brukstid->ListCount()) {
        ui_->Brukstid->setListIndex(select - 1);
        Åtgärd.Brukstid = static_cast<std::int16_t>(select);
    }
    filling_ = was;
}

QStringList TotalAnalysAtgard::lifetimes() const {
    QStringList out;
    for (int i = 0; i < ui_->Brukstid->ListCount(); ++i)
        out << ui_->Brukstid->List(i);
    return out;
}

void TotalAnalysAtgard::selectType(int type) {
    if (type < 1 || type > TotalAnalysClass::kCatalogueTypes || !owner_)
        return;
    const TotalAnalysClass &a = owner_->My_TotalAnalysVärde;
    const bool changed = Åtgärd.typ != type;
    Åtgärd.typ = static_cast<std::int16_t>(type);
    filling_ = true;
    ui_->TypAvÅtgärdList->setListIndex(type - 1);
    ui_->SubTypeCombo->Clear();
    for (int s = 1; s <= a.ÅtgärdsSubTypAntalOf(type); ++s)
        ui_->SubTypeCombo->AddItem(toQString(a.ÅtgärdsSubTypNamnOf(type, s)));
    filling_ = false;
    selectSubtype(changed ? 1 : Åtgärd.UnderTyp);
}

void TotalAnalysAtgard::selectSubtype(int subtype) {
    Åtgärd.UnderTyp = static_cast<std::int16_t>(subtype);
    filling_ = true;
    ui_->SubTypeCombo->setListIndex(subtype - 1);
    ui_->SubTypeCombo_nr->setText(QString::number(subtype));
    filling_ = false;
    layOut();
}

void TotalAnalysAtgard::layOut() {
    Ui::TotalAnalysAtgard &u = *ui_;
    layout_ = MeasureInputLayout(Åtgärd);
    filling_ = true;
    boxData_.fill(0);
    for (plat::TextBox *b : DataText_)
        b->hide();
    for (std::size_t r = 0; r < 4; ++r) {
        DataLabel_[r]->hide();
        DataLabelSort_[r]->hide();
    }
    for (const MeasureInput &in : layout_.inputs) {
        const std::size_t r = static_cast<std::size_t>(in.row - 1);
        const std::size_t b = r + (in.column == 2 ? 4 : 0);
        DataLabel_[r]->setText(toQString(in.caption));
        DataLabel_[r]->show();
        DataLabelSort_[r]->setText(toQString(in.unit));
        DataLabelSort_[r]->show();
        // The unit stands after the last column shown.
        DataLabelSort_[r]->move(
            (layout_.columnHeads.empty() ? u.DataText_1 : u.DataText_5)->geometry().right() + 8,
            DataLabelSort_[r]->y());
        DataText_[b]->setText(toQString(Åtgärd.DataAt(in.data)));
        DataText_[b]->show();
        boxData_[b] = in.data;
    }
    const bool heads = layout_.columnHeads.size() == 2;
    u.Ava_1->setVisible(heads);
    u.Ava_2->setVisible(heads);
    if (heads) {
        u.Ava_1->setText(toQString(layout_.columnHeads[0]));
        u.Ava_2->setText(toQString(layout_.columnHeads[1]));
    }
    const std::array<plat::CheckBox *, 2> checks{u.DataCheck, u.DataCheck_2};
    for (std::size_t c = 0; c < 2; ++c) {
        const bool shown = c < layout_.checks.size();
        checks[c]->setVisible(shown);
        if (shown) {
            checks[c]->setText(toQString(layout_.checks[c].caption));
            checks[c]->setChecked(MeasureChecked(Åtgärd, layout_.checks[c].data));
        }
    }
    u.DataLabel_0->setVisible(layout_.file);
    u.TextText_1->setVisible(layout_.file);
    if (layout_.file) {
        u.DataLabel_0->setText(toQString(layout_.fileCaption));
        u.TextText_1->setText(toQString(Åtgärd.DataAt(1)));
    }
    u.IndatascreenLabel->setText(layout_.known ? QString() : toQString(layout_.message));
    filling_ = false;
}

plat::TextBox *TotalAnalysAtgard::input(int row, int column) const {
    if (row < 1 || row > 4 || column < 1 || column > 2)
        return nullptr;
    plat::TextBox *b = DataText_[static_cast<std::size_t>(row - 1 + (column == 2 ? 4 : 0))];
    return b->isHidden() ? nullptr : b;
}

plat::TextBox *TotalAnalysAtgard::fileBox() const {
    return ui_->TextText_1->isHidden() ? nullptr : ui_->TextText_1;
}

QString TotalAnalysAtgard::caption(int row) const {
    plat::Label *l = DataLabel_[static_cast<std::size_t>(row - 1)];
    return l->isHidden() ? QString() : l->text();
}

QString TotalAnalysAtgard::unit(int row) const {
    plat::Label *l = DataLabelSort_[static_cast<std::size_t>(row - 1)];
    return l->isHidden() ? QString() : l->text();
}

QStringList TotalAnalysAtgard::checkCaptions() const {
    QStringList out;
    for (const plat::CheckBox *c : {ui_->DataCheck, ui_->DataCheck_2})
        if (!c->isHidden())
            out << c->text();
    return out;
}

void TotalAnalysAtgard::setCheck(int index, bool on) {
    plat::CheckBox *c = index == 0 ? ui_->DataCheck : ui_->DataCheck_2;
    if (c->isChecked() != on)
        c->click();
}

bool TotalAnalysAtgard::layoutShown() const {
    return layout_.known;
}

void TotalAnalysAtgard::ok_Click() {
    if (!layout_.known) {
        tellUser(layout_.message);
        return;
    }
    // The values the rule reads as numbers must be numbers; the measure is kept as typed until then.
    for (const MeasureInput &in : layout_.inputs) {
        const std::string t = Åtgärd.DataOr0(in.data);
        if (!(Åtgärd.typ == 6 && Åtgärd.UnderTyp == 2 && in.data == 2 && t == "*") &&
            !StrictMeasureNumber(t)) {
            tellUser("\"" + t + "\" är inget tal: " + in.caption + " " + in.unit);
            return;
        }
    }
    if (owner_)
        owner_->storeMeasure(ÅtgärdsNr, Åtgärd);
    close();
}

TotalAnalysAtgard &showTotalAnalysAtgard(TotalAnalys &owner, int nr, bool newItem) {
    return showAfresh(new TotalAnalysAtgard(owner, nr, newItem));
}

} // namespace qel
