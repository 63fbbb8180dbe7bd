/*
 * Edits a working copy of the drawing's leakage descriptions and writes it back only when
 * StorIt_Click passes its checks. The list chooses the shown description, DataLista_Click loads it
 * into the boxes, and the boxes' handlers write edits to that entry of copy_ and redraw the
 * diagram. filling_ blocks those writes while code fills the controls. Descriptions are numbered
 * from 1 in the drawing and in copy_, but list rows and the constructions' references count from
 * 0.
 */
#include "hvac/forms/set_leakage.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "construction/qel_arch_file.h"
#include "hvac/leakage_diagrams.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_set_leakage.h"

#include <cfloat>
#include <cmath>

namespace qel {

using plat::toQString;

namespace {

// Slot 0 of Leakage is not read. The size check guards against a count larger than the vector:
// LeakageNr 3 with a size of 3 gives entries 1 and 2.
std::vector<LeakageEntry> entriesOf(const QELArchFile &d) {
    std::vector<LeakageEntry> list;
    for (int i = 1; i <= d.LeakageNr && i < static_cast<int>(d.Leakage.size()); ++i) {
        const LeakageData &l = d.Leakage[static_cast<size_t>(i)];
        list.push_back({l.Name, l.Data1, l.Data2});
    }
    return list;
}

// A double outside the float range must not be cast, so 1e39 becomes 0. NaN fails the comparison
// too and also gives 0.
float singleOf(const std::string &text, const Services &services) {
    const double v = NumValue(text, services);
    return std::fabs(v) <= FLT_MAX ? static_cast<float>(v) : 0.0f;
}

} // namespace

SetLeakage::SetLeakage(QELArchFile &drawing, int shown, const Language &language, Services services,
                       RequiredFunction<void()> resultsStale, RequiredFunction<void()> changed,
                       RequiredFunction<bool(const std::string &)> ask, QWidget *owner)
    : plat::Form("SetLeakage", owner), drawing_(drawing), services_(services),
      copy_(entriesOf(drawing), shown), changed_(changed), resultsStale_(resultsStale), ask_(ask) {
    setWindowFlags(Qt::Dialog);
    ui_ = std::make_unique<Ui::SetLeakage>();
    ui_->setupUi(this);
    adoptControls();
    TranslateFormTexts(*this, language);
    if (copy_.count() == 0)
        copy_.add(); // a drawing always has a description to refer to
    NumericBoxes &boxes = numericBoxes(*this, services_);
    boxes.words(ui_->Namn);
    boxes.number(ui_->leaking, "Qe_Leaking", ui_->leakingtext);
    boxes.number(ui_->leakfakt, "Qe_Leaking2", ui_->leakfakttext);
    connect(ui_->DataLista, &QComboBox::activated, this, [this] {
        // The description shown keeps its last numbers while a box of it is red; it stays in front.
        if (!numericBoxes(*this).allValid()) {
            // Puts the list back on the description still in the boxes; number 3 is row 2.
            ui_->DataLista->setListIndex(copy_.shown() - 1);
            return;
        }
        DataLista_Click();
    });
    connect(ui_->Namn, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!filling_)
            copy_.entry(copy_.shown()).name = t.toStdString();
    });
    // The entry changes only when numericBoxes has a value for the box, but the diagram is redrawn
    // in every case because it is drawn from the texts.
    connect(ui_->leaking, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!filling_ && numericBoxes(*this).value(ui_->leaking))
            copy_.entry(copy_.shown()).equal = singleOf(t.toStdString(), services_);
        showEntry();
    });
    connect(ui_->leakfakt, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!filling_ && numericBoxes(*this).value(ui_->leakfakt))
            copy_.entry(copy_.shown()).at20 = singleOf(t.toStdString(), services_);
        showEntry();
    });
    connect(ui_->AddFasade, &QPushButton::clicked, this, [this] { AddFasade_Click(); });
    connect(ui_->DelFasade, &QPushButton::clicked, this, [this] { DelFasade_Click(); });
    connect(ui_->StorIt, &QPushButton::clicked, this, [this] { StorIt_Click(); });
    connect(ui_->store, &QPushButton::clicked, this, [this] { store_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    fillList();
}

// Defined here because deleting ui_ needs the complete Ui::SetLeakage from ui_set_leakage.h.
SetLeakage::~SetLeakage() = default;

// Rebuilds the rows after a change in copy_ and ends by loading the shown entry into the boxes, so
// any text not taken into copy_ is replaced.
void SetLeakage::fillList() {
    auto *list = ui_->DataLista;
    filling_ = true;
    list->Clear();
    for (const LeakageEntry &e : copy_.entries())
        list->AddItem(toQString(e.name));
    list->setListIndex(copy_.shown() - 1);
    filling_ = false;
    DataLista_Click();
}

void SetLeakage::DataLista_Click() {
    copy_.show(ui_->DataLista->ListIndex() + 1);
    const LeakageEntry &e = copy_.entry(copy_.shown());
    const std::string sign = services_.numberFormat().decimalSign;
    // e refers into copy_. Without the flag, each setText would make a handler write the formatted
    // text back into the entry being read.
    filling_ = true;
    ui_->Namn->setText(toQString(e.name));
    ui_->leaking->setText(toQString(vb::CStr(e.equal, sign)));
    ui_->leakfakt->setText(toQString(vb::CStr(e.at20, sign)));
    filling_ = false;
    showEntry();
}

void SetLeakage::showEntry() {
    DrawLeakage();
}

void SetLeakage::DrawLeakage() {
    auto *picture = ui_->leakv;
    // The qel:: is needed: inside the class, the plain name would find this method instead of the
    // free function.
    const bool valid =
        qel::DrawLeakage(picture->canvas(), singleOf(ui_->leaking->text().toStdString(), services_),
                         singleOf(ui_->leakfakt->text().toStdString(), services_), services_.numberFormat());
    picture->refresh();
    ui_->Errortext->setVisible(!valid);
}

void SetLeakage::AddFasade_Click() {
    // Checked first because fillList reloads the boxes, and a refused text would vanish without a
    // word.
    if (!numericBoxes(*this).allValid())
        return;
    // The drawing holds 255 descriptions: a further one is refused.
    if (!copy_.add())
        return;
    fillList();
}

void SetLeakage::DelFasade_Click() {
    // The last description stays, in keeping with the constructor, which adds one to an empty
    // list.
    if (copy_.count() < 2)
        return;
    const int nr = copy_.shown();
    const std::string question =
        "Vill du ta bort beskrivning nr " + std::to_string(nr) + " (" + copy_.entry(nr).name + ")";
    if (!ask_(question))
        return;
    copy_.removeShown();
    fillList();
}

// Returns true only when the drawing has been written; both checks come before the first write, so
// a refusal leaves it untouched. References are shifted by one around newNumber: reference 2 means
// description 3, and if that is now number 2 the reference becomes 1.
bool SetLeakage::StorIt_Click() {
    if (!numericBoxes(*this).allValid())
        return false;
    // 0 means that no entry is invalid. Otherwise the bad description is brought to the front so
    // the user sees which one stops the storing.
    if (const int bad = copy_.firstInvalid()) {
        copy_.show(bad);
        fillList();
        return false;
    }
    QELArchFile &d = drawing_;
    const int n = copy_.count();
    d.LeakageNr = static_cast<std::int16_t>(n);
    // One slot more than the count, as slot 0 is not used. The vector is never shortened; entries
    // past LeakageNr are simply not read by entriesOf.
    if (d.Leakage.size() < static_cast<size_t>(n) + 1)
        d.Leakage.resize(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        LeakageData &l = d.Leakage[static_cast<size_t>(i)];
        const LeakageEntry &e = copy_.entry(i);
        l.MyNr = static_cast<std::int16_t>(i);
        l.Name = e.name;
        l.Data1 = e.equal;
        l.Data2 = e.at20;
    }
    // A construction names its description by its position from 0; -1 is none.
    for (ConstructData &c : d.Construct)
        if (c.LeakageRef >= 0)
            c.LeakageRef = static_cast<std::int16_t>(copy_.newNumber(c.LeakageRef + 1) - 1);
    // The copy now matches the drawing: later deletions count from here.
    copy_ = LeakageListCopy(entriesOf(d), copy_.shown());
    // Called last, when descriptions, references and copy_ agree, so a listener sees a finished
    // drawing.
    changed_();
    return true;
}

void SetLeakage::store_Click() {
    // The results window renews its figures, also when the check refuses.
    resultsStale_();
    // After a refusal the window stays open with the user's edits.
    if (StorIt_Click())
        Cancel_Click();
}

void SetLeakage::Cancel_Click() {
    // The opener refills its lists when the window has gone.
    Unload();
}

} // namespace qel
