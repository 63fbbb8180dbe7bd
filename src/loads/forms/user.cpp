/*
 * Fills the window's controls from a UsersDialog and routes each control's signal back into it.
 * The dialog owns the values; the controls are a view that refresh rewrites from the dialog's
 * state. Most signals go through act, which runs a dialog handler and then refreshes, while
 * actChecked first requires valid number boxes. The refreshing_ flag is raised while refresh
 * writes, so that signals set off by the filling do not come back as user input. The constructor
 * depends on its order: the form is set up, the control arrays gathered and the number boxes
 * declared before the dialog is opened, the signals connected and the first refresh run.
 */
#include "loads/forms/user.h"

#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/number_input.h"
#include "hotwater/forms/nci_box.h"
#include "loads/loads_globals.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "ui_user.h"

#include <QScrollBar>

#include <exception>
#include <initializer_list>

namespace qel {

namespace {

QString q(const std::string &s) {
    return QString::fromStdString(s);
}

// &HBBGGRR as a style; the system's window-text colour is the default.
QString colourStyle(std::uint32_t background, bool text = false) {
    // A set top bit marks a system colour rather than an RGB value; the empty style then leaves
    // the control with its default look.
    if (background & 0x80000000u)
        return {};
    // Red sits in the lowest byte, so 0x0000FF gives rgb(255,0,0) and 0xFF0000 gives rgb(0,0,255).
    // Reading the bytes in the usual web order would swap red and blue.
    const int r = background & 0xFF, g = (background >> 8) & 0xFF, b = (background >> 16) & 0xFF;
    const QString c = QStringLiteral("rgb(%1,%2,%3)").arg(r).arg(g).arg(b);
    if (text)
        return QStringLiteral("color: %1;").arg(c);
    // On a dark background the text turns white to stay readable: 0x800000 has the channel sum
    // 128, below 200, while 0x00FF00 has 255 and keeps the default text colour.
    const bool dark = r + g + b < 200;
    return QStringLiteral("background-color: %1;%2")
        .arg(c, dark ? QStringLiteral(" color: white;") : QString());
}

// The zone-users form as the schedule editor reads it.
class UserEditorOpener : public ScheduleEditorOpener {
public:
    explicit UserEditorOpener(User &u) : u_(&u) {}
    std::string Rumstypsnr() override { return std::to_string(d().shownRoom()); }
    int TWOZONE() override { return d().TWOZONE; }
    // The editor works on the day type that is current in the dialog, the same USERDAY_I that
    // picks the schedules drawn in the panels.
    int TimeZone() override { return d().USERDAY_I; }
    int vbel(int index) override { return d().vbel.at(index); }
    std::string loadValue(int kind, int index) override { return d().box(kind, UsersDialog::Value, index); }
    std::int16_t PersonsAsCount() override { return d().vbel[4]; }
    std::int16_t LoadVariesOverYear(int dayType, int kind, int room) override {
        return d().LIt_Different_in_Year(dayType, kind, room);
    }
    void userFormActivate() override {
        if (u_) {
            // Back from the editor: the room type shown is stored and filled again, with its schedules.
            d().VScroll1_Change(d().shownRoom());
            u_->refresh();
            u_->activateWindow();
        }
    }
    void setUserFormEnabled(bool on) override {
        if (u_)
            u_->setEnabled(on);
    }

private:
    UsersDialog &d() { return u_->dialog(); }
    // The editor holds this object through a shared pointer and may outlast the window. QPointer
    // turns null when the window is destroyed, which is what userFormActivate and
    // setUserFormEnabled test for.
    QPointer<User> u_;
};

} // namespace

// dialog_ is built from the members host_ and services_, so both must stay declared ahead of it in
// the class: members are initialised in the order of declaration, not in the order of this list.
User::User(State &, Context context, QWidget *parent)
    : plat::Form(QStringLiteral("User"), parent), host_(context.host), editorProgram_(context.editorProgram),
      normalPointer_(context.normalPointer), services_(context.services), helpBox_(context.helpBox),
      desktop_(context.desktop),       dialog_(std::make_unique<UsersDialog>(host_, services_)), ui_(std::make_unique<Ui::User>()) {
    // Creates the controls; the arrays below copy pointers out of ui_ and would hold nothing
    // usable if they were filled earlier.
    ui_->setupUi(this);
    // A button's place in the array equals the number in its name, because dialog_->hlpText is
    // asked by that index. Numbers 17, 18 and 21 have no button and are held open with nullptr, so
    // code that indexes hlp_ directly must keep off them.
    hlp_ = {ui_->hlp_0,  ui_->hlp_1,  ui_->hlp_2,  ui_->hlp_3,  ui_->hlp_4,  ui_->hlp_5,  ui_->hlp_6,
            ui_->hlp_7,  ui_->hlp_8,  ui_->hlp_9,  ui_->hlp_10, ui_->hlp_11, ui_->hlp_12, ui_->hlp_13,
            ui_->hlp_14, ui_->hlp_15, ui_->hlp_16, nullptr,     nullptr,     ui_->hlp_19, ui_->hlp_20,
            nullptr,     ui_->hlp_22, ui_->hlp_23, ui_->hlp_24};
    // Places 0 and 1 are empty so that the index matches the control's number; the labels of load
    // kinds 1 to 3 are found at k + 2, that is 3 to 5.
    textvbel_ = {nullptr,         nullptr,         ui_->textvbel_2, ui_->textvbel_3,
                 ui_->textvbel_4, ui_->textvbel_5, ui_->textvbel_6};
    tvarde_ = {ui_->tvarde_0, ui_->tvarde_1};
    // Just 6 and 7 exist, the labels that belong to tvarde_ 0 and 1, hence the 6 + i wherever the
    // two are used together.
    text_ = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, ui_->text_6, ui_->text_7};
    namnSh_ = {ui_->NamnSh_0, ui_->NamnSh_1, ui_->NamnSh_2, ui_->NamnSh_3,
               ui_->NamnSh_4, ui_->NamnSh_5, ui_->NamnSh_6, ui_->NamnSh_7};
    meas_ = {ui_->meas_0, ui_->meas_1};
    new_rt_ = {ui_->New_rt_0, ui_->New_rt_1};
    workingDay_Weekend_ = {ui_->WorkingDay_Weekend_0, ui_->WorkingDay_Weekend_1, ui_->WorkingDay_Weekend_2,
                           ui_->WorkingDay_Weekend_3};
    delAllSc_ = {ui_->DelAllSc_0, ui_->DelAllSc_1};
    tid_ = {ui_->tid_0, ui_->tid_1, ui_->tid_2, ui_->tid_3, ui_->tid_4, ui_->tid_5, ui_->tid_6, ui_->tid_7};
    editSh_ = {ui_->EditSh_0, ui_->EditSh_1, ui_->EditSh_2, ui_->EditSh_3,
               ui_->EditSh_4, ui_->EditSh_5, ui_->EditSh_6, ui_->EditSh_7};
    delSh_ = {ui_->DelSh_0, ui_->DelSh_1, ui_->DelSh_2, ui_->DelSh_3,
              ui_->DelSh_4, ui_->DelSh_5, ui_->DelSh_6, ui_->DelSh_7};
    sam_ = {ui_->sam_0, ui_->sam_1, ui_->sam_2, ui_->sam_3, ui_->sam_4, ui_->sam_5};
    wa_ = {ui_->wa_0, ui_->wa_1, ui_->wa_2};
    // The load boxes of the three kinds by row (load, coincident energy, coincident power), and the
    // device rows, four boxes each.
    loadBoxes_ = {{{{{ui_->bvarde_0, ui_->bvarde_1, ui_->bvarde_2, ui_->bvarde_3},
                     {ui_->bsvarde_0, ui_->bsvarde_1, ui_->bsvarde_2, ui_->bsvarde_3},
                     {ui_->bsevarde_0, ui_->bsevarde_1, ui_->bsevarde_2, ui_->bsevarde_3}}},
                   {{{ui_->pvarde_0, ui_->pvarde_1, ui_->pvarde_2, ui_->pvarde_3},
                     {ui_->psvarde_0, ui_->psvarde_1, ui_->psvarde_2, ui_->psvarde_3},
                     {ui_->psevarde_0, ui_->psevarde_1, ui_->psevarde_2, ui_->psevarde_3}}},
                   {{{ui_->mvarde_0, ui_->mvarde_1, ui_->mvarde_2, ui_->mvarde_3},
                     {ui_->msvarde_0, ui_->msvarde_1, ui_->msvarde_2, ui_->msvarde_3},
                     {ui_->msevarde_0, ui_->msevarde_1, ui_->msevarde_2, ui_->msevarde_3}}}}};
    deviceBoxes_ = {{{ui_->KYvalueEl_0, ui_->KYvalueEl_1, ui_->KYvalueEl_2, ui_->KYvalueEl_3},
                     {ui_->KYvalueCool_0, ui_->KYvalueCool_1, ui_->KYvalueCool_2, ui_->KYvalueCool_3},
                     {ui_->KYvalueTime_0, ui_->KYvalueTime_1, ui_->KYvalueTime_2, ui_->KYvalueTime_3}}};
    tex_ = {ui_->tex_0, ui_->tex_1, ui_->tex_2, ui_->tex_3};
    shedule_ = {ui_->Shedule_0, ui_->Shedule_1, ui_->Shedule_2, ui_->Shedule_3,
                ui_->Shedule_4, ui_->Shedule_5, ui_->Shedule_6, ui_->Shedule_7};
    vbel_ = {ui_->vbel_0, ui_->vbel_1, ui_->vbel_2, ui_->vbel_3, ui_->vbel_4};
    VScroll1 = ui_->VScroll1;
    HAndelvalue = ui_->HAndelvalue;
    adoptControls();
    // Captions that carry a text number show the chosen language's text.
    for (plat::Control *c : controls()) {
        // toInt reports through number whether the whole tag was a number, so an empty tag or one
        // with words leaves the form's own caption in place, as does 0 or a negative number.
        bool number = false;
        const int n = c->Tag().toInt(&number);
        if (number && n > 0)
            c->setCaption(q(host_.text(n)));
    }
    // Must come before the first refresh, which asks NumericBoxes whether a box is marked before
    // it sets the box's style.
    declareNumbers();
    try {
        dialog_->open();
    } catch (const std::exception &) {
        // What was filled so far stays; the dialog is still shown.
        host_.message(host_.text(3176));
    }
    connectGrid();
    connectSwitches();
    connectRoomTypes();
    connectPanels();
    refresh();
}

void User::showEvent(QShowEvent *event) {
    plat::Form::showEvent(event);
    centreOnMain();
}

void User::userActivated() {
    centreOnMain();
}

void User::centreOnMain() {
    centreOnMainWindow(desktop_.forms(), *this);
}

User::~User() {
    // The editor is created without a parent being passed, so the window takes care of it here.
    // deleteLater leaves the deletion to the event loop, and the QPointer is null if the editor
    // has already gone.
    if (editor_)
        editor_->deleteLater();
}

// The single path from a user action to the dialog and back. The whole window is refreshed because
// one value can change the colour, caption or visibility of many other controls; a handler that
// goes round act must not need that.
template <class F> void User::act(F &&handler) {
    if (refreshing_)
        return;
    handler();
    refresh();
}

void User::declareNumbers() {
    NumericBoxes &boxes = numericBoxes(*this, services_);
    const std::string rowRanges[3] = {"Lv_Load(1, 1, 1, 1, 1)", "Lv_SamEne(1, 1, 1, 1, 1)",
                                      "Lv_SamEff(1, 1, 1, 1, 1)"};
    // The range follows the row and the label follows the kind: box (2, 1, 3) gets the SamEne
    // range and textvbel_ 4.
    for (int k = 1; k <= 3; ++k)
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4; ++i)
                boxes.number(loadBox(k, row, i), rowRanges[row], at(textvbel_, k + 2));
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4; ++i)
            boxes.number(at(deviceBoxes_.at(static_cast<std::size_t>(row)), i), "Lv_Load(1, 0, 1, 1, 1)",
                         ui_->CoolDisp->asWidget());
    boxes.number(ui_->Aktyta, boxRange("Aktyta", 0, 1e7), ui_->Label3);
    boxes.number(ui_->LPersonVärmeVal, "PersonHeat", ui_->LPersonVärme);
    for (int i = 0; i <= 1; ++i)
        boxes.number(at(tvarde_, i), boxRange("tvarde", -60, 100, "°C"), at(text_, 6 + i));
    boxes.number(ui_->Rumstypsnr, boxRange("Rumstypsnr", 1, kLastRoomType), "Rumstypsnr");
    boxes.words(ui_->typnamn);
    for (int n = 0; n <= 7; ++n)
        boxes.words(at(namnSh_, n));
}

// With an invalid number somewhere the handler does not run, so the room type and day type stay as
// they were.
template <class F> void User::actChecked(F &&handler) {
    if (refreshing_)
        return;
    if (!numericBoxes(*this).allValid()) {
        // The control that set this off may already have moved. Refreshing puts it back, for
        // instance the scroll bar to the room type still shown.
        refresh();
        return;
    }
    act(handler);
}

void User::connectGrid() {
    for (int k = 1; k <= 3; ++k)
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4; ++i) {
                auto *box = loadBox(k, row, i);
                const auto r = static_cast<UsersDialog::Row>(row);
                // QLineEdit emits textEdited for the user's typing but not for setText, so the
                // boxes that refresh fills do not report their own values back.
                connect(box, &QLineEdit::textEdited, this, [this, k, r, i](const QString &t) {
                    act([&] { dialog_->setBox(k, r, i, t.toStdString()); });
                });
                // Letters, and numbers beyond the box's range, stay as typed (and red) rather than turning
                // into 0 or inf when the box is left.
                connect(box, &QLineEdit::editingFinished, this, [this, box, k, r, i] {
                    if (numericBoxes(*this).value(box))
                        act([&] { dialog_->boxLostFocus(k, r, i); });
                });
            }
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4; ++i)
            connect(at(deviceBoxes_.at(static_cast<std::size_t>(row)), i), &QLineEdit::textEdited, this,
                    [this, row, i](const QString &t) {
                        // Stored straight into the dialog's text without a refresh. The next
                        // refresh reads the same text back, so what was typed survives it.
                        dialog_->deviceBox(static_cast<UsersDialog::DeviceRow>(row), i) = t.toStdString();
                    });
    connect(ui_->Aktyta, &QLineEdit::textEdited, this,
            [this](const QString &t) { act([&] { dialog_->setAktyta(t.toStdString()); }); });
    connect(ui_->typnamn, &QLineEdit::textEdited, this,
            [this](const QString &t) { act([&] { dialog_->setTypnamn(t.toStdString()); }); });
    connect(ui_->LPersonVärmeVal, &QLineEdit::textEdited, this,
            [this](const QString &t) { act([&] { dialog_->setPersonHeatText(t.toStdString()); }); });
}

void User::connectSwitches() {
    // clicked: the user's mouse or keyboard, never a value the window sets.
    const auto check = [this](plat::CheckBox *c, auto handler) {
        // The dialog keeps its switches as 1 and 0, and refresh compares them with == 1, so the
        // bool is converted here rather than in each handler.
        connect(c, &QCheckBox::clicked, this,
                [this, handler](bool on) { act([&] { handler(static_cast<std::int16_t>(on ? 1 : 0)); }); });
    };
    for (int i = 0; i <= 4; ++i)
        check(at(vbel_, i), [this, i](std::int16_t v) { dialog_->setVbel(i, v); });
    check(ui_->TWOZONE, [this](std::int16_t v) { dialog_->setTWOZONE(v); });
    check(ui_->A_Sam, [this](std::int16_t v) { dialog_->setA_Sam(v); });
    check(ui_->Ene_Eff, [this](std::int16_t v) { dialog_->setEne_Eff(v); });
    check(ui_->Sollast, [this](std::int16_t v) { dialog_->Sollast_Click(v); });
    // No dialog handler stands behind this switch, so the change flag has to be raised here
    // together with the value.
    check(ui_->PersonVariated,
          [this](std::int16_t v) { dialog_->PersonVariated = v, dialog_->InputChanged = true; });
    check(ui_->CoolDisp, [this](std::int16_t v) { dialog_->setCoolDisp(v); });
    // The new state of the box is ignored: the dialog flips its own coolon, and the refresh after
    // it sets the tick to match.
    check(ui_->coolon, [this](std::int16_t) { dialog_->toggleCoolon(); });
    // The lowest limit follows heaton when it takes the focus, with the value it has then.
    connect(ui_->heaton, &QCheckBox::clicked, this, [this](bool on) { dialog_->heaton = on ? 1 : 0; });
    // When a mouse click brings the focus, FocusIn arrives on the press and clicked on the
    // release. heaton_GotFocus therefore runs before the line above has stored the new tick.
    ui_->heaton->asWidget()->installEventFilter(this);
    for (int i = 0; i <= 1; ++i) {
        auto *box = at(tvarde_, i);
        connect(box, &QLineEdit::textEdited, this,
                [this, i](const QString &t) { act([&] { dialog_->setTvarde(i, t.toStdString()); }); });
        connect(box, &QLineEdit::editingFinished, this, [this, box, i] {
            if (numericBoxes(*this).value(box))
                act([&] { dialog_->tvardeLostFocus(i); });
        });
    }
    onEach(this, hlp_, &QPushButton::clicked,
           [this](int i) { ShowNciBox(helpBox_, dialog_->hlpText(i), normalPointer_); });
    for (int i = 0; i <= 1; ++i)
        connect(at(meas_, i), &QRadioButton::clicked, this, [this, i] { act([&] { dialog_->setMeas(i); }); });
}

void User::connectRoomTypes() {
    QScrollBar *scroll = VScroll1;
    // Unlike clicked and textEdited, valueChanged is also emitted when the program moves the bar.
    // Without the refreshing_ test in actChecked, the setRange and setValue of a refresh would
    // start another room type change.
    connect(scroll, &QScrollBar::valueChanged, this,
            [this](int v) { actChecked([&] { dialog_->VScroll1_Change(v); }); });
    connect(ui_->Command1, &QPushButton::clicked, this,
            [this] { actChecked([&] { dialog_->Command1_Click(); }); });
    for (int i = 0; i <= 1; ++i)
        connect(at(new_rt_, i), &QPushButton::clicked, this,
                [this, i] { actChecked([&] { dialog_->New_rt_Click(i); }); });
    for (int i = 0; i <= 3; ++i)
        connect(at(workingDay_Weekend_, i), &QPushButton::clicked, this,
                [this, i] { actChecked([&] { dialog_->WorkingDay_Weekend_Click(i); }); });
}

void User::connectPanels() {
    connect(ui_->EditCoolDisp, &QPushButton::clicked, this,
            [this] { act([&] { dialog_->EditCoolDisp_Click(); }); });
    connect(ui_->CoolDishVOk, &QPushButton::clicked, this,
            [this] { act([&] { dialog_->CoolDishVOk_Click(); }); });
    connect(ui_->CoolDishVCancel, &QPushButton::clicked, this,
            [this] { act([&] { dialog_->CoolDishVCancel_Click(); }); });
    // The panel is shown and hidden here without the dialog knowing of it. refresh does not touch
    // SpecialW, so it stays open through the refreshes of other actions.
    connect(ui_->Special, &QPushButton::clicked, this, [this] { ui_->SpecialW->asWidget()->show(); });
    connect(ui_->CancelSpecial, &QPushButton::clicked, this, [this] { ui_->SpecialW->asWidget()->hide(); });
    for (int i = 0; i <= 1; ++i)
        connect(at(delAllSc_, i), &QPushButton::clicked, this, [this, i] {
            act([&] { dialog_->DelAllSc_Click(i); });
            // Button 0 also closes the panel; button 1 leaves it open.
            if (i == 0)
                ui_->SpecialW->asWidget()->hide();
        });
    for (int n = 0; n <= 7; ++n) {
        connect(at(tid_, n), &QPushButton::clicked, this, [this, n] {
            // The name in the box is entered under the room type shown before the editor opens, so
            // that the dialog's name list is up to date by then.
            dialog_->Pst_Typename.at(dialog_->shownRoom()) = dialog_->typnamn;
            openScheduleEditor(n);
        });
        connect(at(namnSh_, n), &QLineEdit::textEdited, this,
                [this, n](const QString &t) { dialog_->renameSchedule(n, t.toStdString()); });
        // These two are labels, which have no clicked signal; their hover colours and clicks are
        // handled in eventFilter.
        at(editSh_, n)->asWidget()->installEventFilter(this);
        at(delSh_, n)->asWidget()->installEventFilter(this);
    }
    connect(ui_->OK_knapp, &QPushButton::clicked, this, [this] { ok(); });
    connect(ui_->cancel_knapp, &QPushButton::clicked, this, [this] {
        dialog_->cancel_knapp_Click();
        Unload();
    });
}

bool User::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn && watched == ui_->heaton->asWidget()) {
        act([&] { dialog_->heaton_GotFocus(); });
        // False lets the event go on, so the check box still takes the focus in the normal way.
        return false;
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        for (int n = 0; n <= 7; ++n) {
            // Leaving a label counts as being over the panel again. Moving from the edit label to
            // the delete label thus reports OverEdit, OverPanel and then OverDelete, and refresh
            // repaints both labels from the dialog's colours each time.
            const bool entered = event->type() == QEvent::Enter;
            if (watched == at(editSh_, n)->asWidget())
                act([&] { dialog_->hover(n, entered ? UsersDialog::OverEdit : UsersDialog::OverPanel); });
            else if (watched == at(delSh_, n)->asWidget())
                act([&] { dialog_->hover(n, entered ? UsersDialog::OverDelete : UsersDialog::OverPanel); });
        }
    if (event->type() == QEvent::MouseButtonRelease)
        for (int n = 0; n <= 7; ++n) {
            if (watched == at(editSh_, n)->asWidget()) {
                openScheduleEditor(n);
                // True ends the event here; the click has been dealt with and the label does not
                // see it.
                return true;
            }
            if (watched == at(delSh_, n)->asWidget()) {
                act([&] { dialog_->DelSh_Click(n); });
                return true;
            }
        }
    return plat::Form::eventFilter(watched, event);
}

void User::openScheduleEditor(int panel) {
    // Asked for anew at each opening, so the editor gets the program as it is now and not as it
    // was when this window was created.
    ScheduleEditorProgram program = editorProgram_();
    // The context has to be made before program is moved into the editor below.
    PowerSche::Context context =
        program.contextOf(std::make_shared<UserEditorOpener>(*this), dialog_->EditShemaGrupp);
    // editorState_ belongs to the window and carries over from one opening to the next, so the
    // schedule number is set afresh from the count for the current day type.
    editorState_.ScheNr = host_.projectSchedules().L_Antal(dialog_->USERDAY_I);
    // An editor left from an earlier opening is dropped before editor_ takes the new one;
    // otherwise nothing here would point to it any more.
    if (editor_)
        editor_->deleteLater();
    editor_ = new PowerSche(editorState_, std::move(program), std::move(context));
    editor_->openSchedule(std::to_string(panel));
}

void User::ok() {
    // Invalid numbers keep the window open, with the marked boxes as they are.
    if (!numericBoxes(*this).allValid())
        return;
    // A false result means the dialog did not accept the OK. The window stays and shows whatever
    // state the handler left.
    if (!dialog_->OK_knapp_Click()) {
        refresh();
        return;
    }
    Unload();
}

// Kinds count from 1 but the array from 0: loadBox(2, 1, 3) is loadBoxes_[1][1][3], the box
// psvarde_3. A kind of 0 or 4 makes the outer at throw instead of reaching a neighbouring box.
plat::TextBox *User::loadBox(int k, int row, int i) const {
    return at(loadBoxes_.at(static_cast<std::size_t>(k - 1)).at(static_cast<std::size_t>(row)), i);
}

// setText moves the cursor to the end and clears the undo history. Since act refreshes after every
// keystroke, an equal text must be left alone: a 5 typed into the middle of 12 has already reached
// the dialog as 152, so the cursor stays behind the 5.
void User::setBoxText(plat::TextBox *b, const std::string &s) {
    if (b->text() != q(s))
        b->setText(q(s));
}

void User::setTicked(plat::CheckBox *c, int v) {
    // setChecked does not emit clicked, so ticking a box from here does not call the dialog's
    // handler.
    c->setChecked(v != 0);
}

void User::setShown(plat::Control *c, bool on) {
    c->asWidget()->setVisible(on);
}

// The load boxes of the three kinds, by season and day part.
void User::refreshLoadRows(UsersDialog &d) {
    for (int k = 1; k <= 3; ++k) {
        // Set when this kind varies over the year. Boxes 0 and 1 are the first season and 2 and 3
        // the second, so the latter pair is shown just in that case.
        const bool winter = d.vbel[k - 1] == 1;
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4; ++i) {
                const auto r = static_cast<UsersDialog::Row>(row);
                setBoxText(loadBox(k, row, i), d.box(k, r, i));
                // The red of a box that holds no number stays in sight.
                auto *box = loadBox(k, row, i);
                box->setStyleSheet(NumericBoxes::isMarked(box) ? QString()
                                                               : colourStyle(d.boxColour(k, r, i)));
                // The load row is shown whatever the switches say, the coincident energy row
                // follows A_Sam, and the coincident power row disappears when Ene_Eff is 1.
                const bool rowShown = row == 0 || (row == 1 && d.A_Sam == 1) || (row == 2 && d.Ene_Eff != 1);
                // A schedule carries the whole load of its season: its panel takes the place of the boxes.
                const bool scheduled = d.Shedule.at(qel::ScheduleSlot(k, i / 2 + 1));
                setShown(loadBox(k, row, i), rowShown && (i < 2 || winter) && !scheduled);
            }
        // Each kind has two neighbouring labels, one for each coincidence row, and two help
        // buttons beside them: kind 2 uses sam_ 2 and 3 and hlp_ 9 and 10. They follow the same
        // conditions as their rows.
        setShown(at(sam_, 2 * (k - 1)), d.A_Sam == 1);
        setShown(at(sam_, 2 * (k - 1) + 1), d.Ene_Eff != 1);
        setShown(at(hlp_, 7 + 2 * (k - 1)), d.A_Sam == 1);
        setShown(at(hlp_, 8 + 2 * (k - 1)), d.Ene_Eff != 1);
        at(sam_, 2 * (k - 1))->setCaption(q(host_.text(d.Ene_Eff == 1 ? 3139 : 3123)));
        // Kind 2 is the persons' load; with vbel 4 ticked it is entered as a number of persons and
        // the unit changes with it.
        at(wa_, k - 1)
            ->setCaption(k == 2 && d.vbel[4] == 1 ? QStringLiteral("[antal personer per zon]")
                                                  : QStringLiteral("[W/m²]"));
        setTicked(at(vbel_, k - 1), d.vbel[k - 1]);
        setShown(at(tid_, 2 * (k - 1) + 1), winter);
    }
    // Without a kind varying over the year there is one unlabelled pair of day and night columns.
    const bool seasons = d.vbel[0] == 1 || d.vbel[1] == 1 || d.vbel[2] == 1;
    setShown(at(tex_, 2), seasons);
    setShown(at(tex_, 3), seasons);
    setShown(at(textvbel_, 2), seasons);
    setShown(at(textvbel_, 6), seasons);
}

// The schedule panels, drawn with their averages.
void User::refreshSchedulePanels(UsersDialog &d) {
    for (int n = 0; n <= 7; ++n) {
        // Panels 0 to 5 come in pairs, one pair for each kind, with the second season at the odd
        // number. Panels 6 and 7 are outside this scheme and do not depend on a kind varying over
        // the year.
        const bool winterPanel = n % 2 == 1 && n < 6;
        const bool shown = d.Shedule.at(n) && (!winterPanel || d.vbel[n / 2] == 1);
        setShown(at(shedule_, n), shown);
        setBoxText(at(namnSh_, n), d.NamnSh.at(n));
        at(editSh_, n)->asWidget()->setStyleSheet(colourStyle(d.EditShColour.at(n)));
        at(delSh_, n)->asWidget()->setStyleSheet(colourStyle(d.DelShColour.at(n)));
        // Turns the panel number into the schedule's key: panel 3 is kind 2, season 2. Panels 6
        // and 7 share kind -1 and are told apart by season 1 and 2.
        const int kind = n < 6 ? n / 2 + 1 : -1;
        const int season = n % 2 + 1;
        // LShema is called after ExistShema has confirmed the schedule, since a slot can be
        // flagged in Shedule while this day type and room type have none to draw.
        if (shown && d.EditShemaGrupp->ExistShema(d.USERDAY_I, kind, season, d.shownRoom()) != 0) {
            auto *panel = at(shedule_, n);
            const auto sch = d.EditShemaGrupp->LShema(d.USERDAY_I, kind, season, d.shownRoom());
            auto &canvas = panel->canvas();
            sch->DrawShema(canvas, services_);
            // The averages sit low in the panel, in the drawing's own scale.
            for (int a = 0; a <= 1; ++a) {
                canvas.setCurrentX(a == 0 ? 50 : 700);
                // A fifth of the schedule's top value: with a maximum of 100 the text stands at
                // 20. It is printed after DrawShema so that it lies on top of the curve.
                canvas.setCurrentY(sch->MaxEVärde * 0.2);
                canvas.printText(d.ShedAverages.at(n).at(a), false);
            }
            panel->refresh();
        }
    }
}

// The room-type scroll bar and the share of the room type shown.
void User::refreshRoomTypeBars(UsersDialog &d) {
    QScrollBar *scroll = VScroll1;
    // The scroll bar runs from the highest room type at the top to 1 at the bottom.
    scroll->setRange(1, d.roomCount());
    scroll->setInvertedAppearance(true);
    scroll->setValue(d.shownRoom());
    double sum = 0;
    for (int i = 1; i <= d.roomCount(); ++i)
        sum += d.Lvt_diff_area(i);
    QFrame *bar = HAndelvalue;
    auto *frame = ui_->HAndel->asWidget();
    frame->setVisible(!d.simple && sum > 0);
    // The bar's width is the room type's part of the summed shares: 30 out of 100 in a frame 102
    // wide gives 30 pixels, after 2 are taken off. A sum of 0 would divide by zero, so the width
    // is left alone and the frame is hidden. The max keeps a very narrow frame from giving a
    // negative width.
    if (sum > 0)
        bar->setFixedWidth(
            std::max(0, static_cast<int>(d.Lvt_diff_area(d.shownRoom()) / sum * (frame->width() - 2))));
    bar->setStyleSheet(QStringLiteral("background-color: rgb(0,0,128);"));
}

void User::refresh() {
    // Stays raised until the last control is filled. Besides the scroll bar, hiding a box that has
    // the focus can end its editing and emit editingFinished, which act then ignores.
    refreshing_ = true;
    UsersDialog &d = *dialog_;
    const auto text = [this](plat::TextBox *box, const std::string &s) { setBoxText(box, s); };
    const auto check = [this](plat::CheckBox *c, int v) { setTicked(c, v); };
    const auto show = [this](plat::Control *c, bool on) { setShown(c, on); };

    refreshLoadRows(d);
    refreshSchedulePanels(d);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4; ++i) {
            text(at(deviceBoxes_.at(static_cast<std::size_t>(row)), i),
                 d.deviceBox(static_cast<UsersDialog::DeviceRow>(row), i));
            // As with the load boxes, the second pair belongs to the other season, here governed
            // by vbel 3.
            show(at(deviceBoxes_.at(static_cast<std::size_t>(row)), i), i < 2 || d.vbel[3] == 1);
        }
    check(at(vbel_, 3), d.vbel[3]);
    check(at(vbel_, 4), d.vbel[4]);
    for (plat::Control *c :
         std::initializer_list<plat::Control *>{ui_->LPersonVärme, ui_->LPersonVärmes, ui_->LPersonVärmeVal})
        show(c, d.vbel[4] == 1);
    text(ui_->LPersonVärmeVal, d.LPersonVärmeVal);
    text(ui_->Aktyta, d.Aktyta);
    ui_->Aktyta->asWidget()->setStyleSheet(colourStyle(d.AktytaColour, true));
    text(ui_->typnamn, d.typnamn);
    text(ui_->Rumstypsnr, std::to_string(d.shownRoom()));
    ui_->Label3->setCaption(q(d.Label3));
    check(ui_->TWOZONE, d.TWOZONE);
    check(ui_->A_Sam, d.A_Sam);
    check(ui_->Ene_Eff, d.Ene_Eff);
    check(ui_->Sollast, d.Sollast);
    check(ui_->PersonVariated, d.PersonVariated);
    check(ui_->CoolDisp, d.CoolDisp);
    check(ui_->coolon, d.coolon);
    check(ui_->heaton, d.heaton);
    for (int i = 0; i <= 1; ++i) {
        text(at(tvarde_, i), d.tvarde.at(i));
        show(at(tvarde_, i), d.tvardeShown.at(i));
        show(at(text_, 6 + i), d.tvardeShown.at(i));
    }
    // The caption is taken from the dialog just while its box is shown; a hidden label keeps the
    // last one.
    if (d.tvardeShown[0])
        at(text_, 6)->setCaption(q(d.text6));
    show(ui_->A_Sam, d.Ene_Eff == 1);
    show(at(hlp_, 20), d.Ene_Eff == 1);
    show(at(hlp_, 19), d.hlp19Shown);
    show(ui_->EditCoolDisp, d.CoolDisp == 1);
    // Ticking one option is enough, because radio buttons with the same parent exclude each other
    // by default.
    at(meas_, d.meas)->setChecked(true);
    for (int i = 0; i <= 3; ++i)
        show(at(workingDay_Weekend_, i), d.TWOZONE == 1);
    for (int i = 0; i <= 1; ++i) {
        auto *b = at(workingDay_Weekend_, i);
        QFont f = b->font();
        // USERDAY_I counts from 1 and the buttons from 0, so day type 2 makes button 1 bold.
        // Buttons 2 and 3 do not stand for a current day type and keep their font.
        f.setBold(d.USERDAY_I == i + 1);
        b->setFont(f);
    }
    const QString dayColour = colourStyle(d.dayTypeColour());
    for (plat::Control *c :
         std::initializer_list<plat::Control *>{ui_->A_Sam, ui_->Ene_Eff, ui_->LPersonVärme,
                                                ui_->LPersonVärmes, ui_->PersonVariated, ui_->TWOZONE})
        c->asWidget()->setStyleSheet(dayColour);
    // vbel 3, the switch of the device rows, is left out and does not take the day type's colour.
    for (int i : {0, 1, 2, 4})
        at(vbel_, i)->asWidget()->setStyleSheet(dayColour);
    show(ui_->simple, d.simple);
    // The helps of the room type's name and share lie under the panel that covers those controls.
    show(at(hlp_, 4), !d.simple);
    show(at(hlp_, 5), !d.simple);
    show(ui_->CoolDishV, d.CoolDishV);
    auto *list = ui_->Infolist;
    // The list is rebuilt at every refresh, so a selection or scroll position in it does not last
    // beyond the next user action.
    list->clear();
    for (const auto &line : d.Infolist)
        list->addItem(q(line));

    refreshRoomTypeBars(d);
    // Lowered after the scroll bar has been set, as that step emits valueChanged. From here on
    // signals count as the user's again.
    refreshing_ = false;
}

} // namespace qel
