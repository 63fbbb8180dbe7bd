/*
 * Edits one body of the drawing through a working copy held in edit_. Whatever is typed or picked
 * goes into that copy at once, colours its box and shows the pending notice; Apply and OK then
 * pass through Apply_Click, which checks the boxes before edit_.Apply runs. The loading_ flag is
 * raised while boxes are filled from the copy, so that filling them does not count as an edit.
 * Facade types are edited in a separate window opened with this form as its Supervisor, and
 * FacadeTypeStored brings the lists and marks up to date afterwards.
 */
#include "construction/forms/build_part.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/number_input.h"
#include "construction/forms/fasade_spec.h"
#include "platform/qt/form_arrays.h"
#include "platform/vb.h"
#include "settings/language.h"
#include "ui_build_part.h"

#include <QTimer>

namespace qel {

namespace {
// The colour is also the state: Marked compares a box's background with this constant, so a box
// given another yellow would count as unmarked.
const QColor kChangeMark(255, 255, 0);

QString numberText(float v, const Services &services) {
    return QString::fromStdString(vb::CStr(v, services.numberFormat().decimalSign));
}
} // namespace

// edit_ is built from the member stamp_, because the parameter has already been moved from.
// Members initialise in declaration order, so stamp_ has to be declared before edit_.
BuildPart::BuildPart(State &, QELArchFile &drawing, const Services &services, const Language &language, int body,
                     RequiredFunction<void()> stamp, RequiredFunction<void()> applied,
                     RequiredFunction<void(int body, float x, float y)> selectAgain,
                     ConstructionCalculators calculators, QWidget *parent)
    : plat::Form(QStringLiteral("BuildPart"), parent), drawing_(drawing), language_(language),
      services_(services), stamp_(std::move(stamp)), calculators_(std::move(calculators)),
      edit_(drawing, services, stamp_), applied_(std::move(applied)), selectAgain_(std::move(selectAgain)) {
    ui_ = std::make_unique<Ui::BuildPart>();
    ui_->setupUi(this);
    adoptControls();
    Change_ = {ui_->Change_0, ui_->Change_1, ui_->Change_2, ui_->Change_3, ui_->Change_4, ui_->Change_5};
    SelFasade_ = {ui_->SelFasade_0, ui_->SelFasade_1, ui_->SelFasade_2,
                  ui_->SelFasade_3, ui_->SelFasade_4, ui_->SelFasade_5};
    // Boxes registered here are the ones Apply_Click asks about through allValid.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    boxes.words(ui_->Namn);
    boxes.number(ui_->Heights, boxRange("Heights", 0, 1000, "m"), "Heights");
    for (auto [box, at] : {std::pair{ui_->Xo, "Xo"}, {ui_->Yo, "Yo"}}) // the part's corner on the site
        boxes.number(box, boxRange(at, -1e6, 1e6, "m"), at);
    for (auto [box, length] : {std::pair{ui_->XL, "XL"}, {ui_->YL, "YL"}})
        boxes.number(box, boxRange(length, 0, 1e6, "m"), length);
    boxes.number(ui_->Angle, "Omgivning.ByggnadsVinkel", "Angle");
    boxes.number(ui_->NrFloor, "Qe_Floor(3)", "NrFloor");
    // Has to be set before Form_Load at the end of the constructor, which shows this number and
    // loads the working copy.
    edit_.ValdFigur = static_cast<std::int16_t>(body);
    connect(ui_->Namn, &QLineEdit::textChanged, this, [this](const QString &t) {
        // setText emits textChanged too, so without this test SetData would write the name back
        // and mark it as changed.
        if (!loading_) {
            edit_.SetName(t.toStdString());
            Mark(ui_->Namn->asWidget());
        }
        ShowPending();
    });
    numberBoxes_ = {ui_->Heights, ui_->Xo, ui_->Yo, ui_->XL, ui_->YL, ui_->Angle, ui_->NrFloor};
    for (plat::TextBox *input : numberBoxes_)
        connect(input, &QLineEdit::textChanged, this, [this, input](const QString &t) {
            if (loading_)
                return;
            // Runs at every keystroke, so a half-typed number is already in the working copy; the
            // range check waits until Apply_Click.
            const double v = NumValue(t.toStdString(), services_);
            CubeClass &w = edit_.working;
            if (input == ui_->Heights)
                edit_.SetHeight(static_cast<float>(v));
            else if (input == ui_->NrFloor)
                edit_.SetNrFloor(v);
            else if (input == ui_->Angle)
                edit_.SetAngle(static_cast<float>(v));
            else
                edit_.SetPosition(input == ui_->Xo ? static_cast<float>(v) : w.Xo,
                                  input == ui_->Yo ? static_cast<float>(v) : w.Yo,
                                  input == ui_->XL ? static_cast<float>(v) : w.XL,
                                  input == ui_->YL ? static_cast<float>(v) : w.YL);
            Mark(input);
            ShowPending();
        });
    // activated fires only for a user's choice, so the setCurrentIndex calls in SetData do not
    // come through here.
    plat::onEach(SelFasade_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (!loading_) {
            edit_.SelectFacade(i, SelFasade_.at(static_cast<size_t>(i))->currentIndex());
            Mark(SelFasade_.at(static_cast<size_t>(i))->asWidget());
        }
        Change_.at(static_cast<size_t>(i))->setVisible(edit_.ChangeOffered(i));
        ShowPending();
    });
    plat::onEach(Change_, &QPushButton::clicked, this, [this](int i) { Change_Click(i); });
    connect(ui_->PartSelection, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        // Rows count from 0 and bodies from 1: row 2 is body 3. The form reloads only when the
        // switch is accepted.
        if (edit_.SwitchBody(index + 1))
            Form_Load();
    });
    connect(ui_->Apply, &QPushButton::clicked, this, [this] { Apply_Click(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        if (!Apply_Click())
            return;
        // Apply_Click has just started the timer, which would otherwise raise this window 100 ms
        // later while it is being closed.
        timer_->stop();
        selectAgain_(edit_.ValdFigur, edit_.working.Xo, edit_.working.Yo);
        Unload();
    });
    // Brings the window back to the front once, 100 ms after a successful Apply.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setSingleShot(true);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, [this] {
        raise();
        activateWindow();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    ui_->MultiHeightMenu->hide();
    connect(ui_->MultiHeight, &QPushButton::clicked, this, [this] { MultiHeight_Click(); });
    connect(ui_->MultiHeightList, &QListWidget::itemSelectionChanged, this, [this] {
        ui_->MultiHeightDo->asWidget()->setEnabled(!ui_->MultiHeightList->selectedItems().isEmpty());
    });
    connect(ui_->MultiHeightDo, &QPushButton::clicked, this, [this] { MultiHeightDo_Click(); });
    connect(ui_->MultiHeightCancel, &QPushButton::clicked, this, [this] { ui_->MultiHeightMenu->hide(); });
    Form_Load();
    TranslateFormTexts(*this, language_);
}

BuildPart::~BuildPart() = default;

void BuildPart::userActivated() {
    TranslateFormTexts(*this, language_);
}

void BuildPart::Form_Load() {
    loading_ = true;
    auto *list = ui_->PartSelection;
    list->clear();
    for (const std::string &entry : edit_.BodyList())
        list->addItem(QString::fromStdString(entry));
    // A combo box selects its first entry when filled from empty; -1 clears that, and the current
    // body is shown by MyNrL instead.
    list->setCurrentIndex(-1);
    ui_->MyNrL->setText(QString::number(edit_.ValdFigur));
    edit_.Load();
    // Lists come before data: SetData selects by index, which needs the entries to be in place.
    SetLists();
    SetData();
    ClearChangeMarks();
    loading_ = false;
    ShowPending();
}

void BuildPart::SetData() {
    const CubeClass &w = edit_.working;
    ui_->Namn->setText(QString::fromStdString(w.Name));
    ui_->Heights->setText(numberText(w.Height, services_));
    ui_->Xo->setText(numberText(w.Xo, services_));
    ui_->Yo->setText(numberText(w.Yo, services_));
    ui_->XL->setText(numberText(w.XL, services_));
    ui_->YL->setText(numberText(w.YL, services_));
    ui_->Angle->setText(numberText(w.Angle, services_));
    ui_->NrFloor->setText(QString::number(w.NrFloor));
    for (int i = 0; i < 6; ++i) {
        SelFasade_.at(static_cast<size_t>(i))->setCurrentIndex(edit_.SelectedIndex(i));
        Change_.at(static_cast<size_t>(i))->setVisible(edit_.ChangeOffered(i));
    }
}

void BuildPart::SetLists() {
    for (int i = 0; i < 6; ++i) {
        auto *box = SelFasade_.at(static_cast<size_t>(i));
        box->clear();
        for (const std::string &entry : edit_.FacadeList(i))
            box->addItem(QString::fromStdString(entry));
    }
}

void BuildPart::Change_Click(int surface) {
    FasadeSpec::State s;
    s.FasadNr = surface;
    s.ValdFigur = edit_.ValdFigur;
    s.Supervisor = this;
    const int index = SelFasade_.at(static_cast<size_t>(surface))->currentIndex();
    // Surfaces 0 and 5 number their types straight from the list, so row 2 edits type 3. For
    // surfaces 1 to 4 the first four rows, like no choice at all, give 0, and numbering starts
    // after them: row 4 gives 1, row 6 gives 3.
    if (surface == 0 || surface == 5) {
        s.Types = surface == 0 ? 0 : 2;
        s.IndexToEdit = index + 1;
    } else {
        s.Types = 1;
        s.IndexToEdit = index < 4 ? 0 : index - 3;
    }
    showFasadeSpec(drawing_, services_, language_, stamp_, s, calculators_, this);
}

// Rebuilding the lists drops their selections, so SetData restores them before the new reference
// is set. The second SetData runs with loading_ off; boxes whose text is unchanged by then emit no
// textChanged.
void BuildPart::FacadeTypeStored(int surface, int number) {
    loading_ = true;
    SetLists();
    SetData();
    loading_ = false;
    edit_.SetFasadDataRefTemp(surface, number);
    SetData();
    // Only the surfaces that now differ from the stored body keep their mark.
    const int n = edit_.ValdFigur;
    for (int i = 0; i < 6; ++i) {
        // A body number outside the drawing has nothing stored to compare with, so all its
        // surfaces count as differing. The range tests come first and keep Cube from being indexed
        // out of bounds.
        const bool differs = n < 1 || n > drawing_.CubeNr ||
                             edit_.working.FasadDataRef[static_cast<size_t>(i)] !=
                                 drawing_.Cube[static_cast<size_t>(n)].FasadDataRef[static_cast<size_t>(i)];
        Mark(SelFasade_.at(static_cast<size_t>(i))->asWidget(), differs);
    }
    ShowPending();
}

void BuildPart::ShowPending() {
    ui_->ChangeOBS->setVisible(edit_.pending);
}

bool BuildPart::Apply_Click() {
    // An invalid box stops here before edit_.Apply is called. On either failure the marks and the
    // pending notice stay, and OK leaves the window open.
    if (!numericBoxes(*this).allValid() || !edit_.Apply())
        return false;
    ClearChangeMarks();
    ShowPending();
    applied_();
    timer_->start();
    return true;
}

void BuildPart::Mark(QWidget *input, bool on) {
    QPalette palette = input->palette();
    // Unmarking sets plain white, not the colour the box had earlier.
    palette.setColor(QPalette::Base, on ? kChangeMark : QColor(Qt::white));
    input->setPalette(palette);
}

bool BuildPart::Marked(const QString &name, int index) const {
    return ctl(name, index)->asWidget()->palette().color(QPalette::Base) == kChangeMark;
}

void BuildPart::ClearChangeMarks() {
    for (plat::TextBox *input : numberBoxes_)
        Mark(input, false);
    Mark(ui_->Namn->asWidget(), false);
    for (int i = 0; i < 6; ++i)
        Mark(SelFasade_.at(static_cast<size_t>(i))->asWidget(), false);
}

void BuildPart::MultiHeight_Click() {
    // Shows the height as it stands in the box, applied or not; MultiHeightDo_Click reads the same
    // box.
    ui_->MultiHeightText->setText(QString::fromStdString(language_.Strings(7483)) + ui_->Heights->text() +
                                  "m");
    auto *list = ui_->MultiHeightList;
    list->clear();
    // Cube is used from index 1, so row 0 holds body 1. MultiHeightDo_Click relies on this order,
    // and skipping or sorting entries would give the height to the wrong bodies.
    for (int i = 1; i <= drawing_.CubeNr && static_cast<size_t>(i) < drawing_.Cube.size(); ++i)
        list->addItem(QString::fromStdString(drawing_.Cube[static_cast<size_t>(i)].Name));
    QWidget *menu = ui_->MultiHeightMenu->asWidget();
    menu->show();
    menu->raise();
    // The freshly filled list has no selection; itemSelectionChanged enables the button once a row
    // is picked.
    ui_->MultiHeightDo->setEnabled(false);
}

void BuildPart::MultiHeightDo_Click() {
    auto *list = ui_->MultiHeightList;
    std::vector<int> bodies;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            bodies.push_back(row + 1);
    edit_.MultiHeight(bodies, static_cast<float>(NumValue(ui_->Heights->text().toStdString(), services_)));
    ui_->MultiHeightMenu->hide();
}

} // namespace qel
