/*
 * Shows the working list of extra loads as five rows of boxes and carries the user's edits to it.
 * A handler first changes list_ and then calls sco_upp, which repaints the dialog from the list;
 * only a box being typed in, or one holding no number, keeps its own text. The constructor sets up
 * the number checks, opens the list, connects the signals and paints once. Focus arrives through
 * eventFilter, which makes a row current and may append a line. Nothing reaches the project until
 * OK, which needs every box valid.
 */
#include "loads/forms/extra_el.h"
#include "platform/qt/print_output.h"

#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "common/forms/main_window_controls.h"
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "loads/forms/extra_el_print.h"
#include "platform/qt/form_controls.h"
#include "platform/vb.h"
#include "project/field_catalogue.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_extra_el.h"

#include <QFocusEvent>
#include <QScrollBar>

namespace qel {

namespace {

constexpr const char *kFields[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
// From box column to ExtraElList::setField code: code 4 is skipped, so column 3, the first data
// value, goes in as 5. The order is that of kFields and of the columns in fields_.
constexpr int kFieldCodes[] = {1, 2, 3, 5, 6, 7};
constexpr const char *kDataFields[] = {"Qe_ExtraEl(0).Data_1", "Qe_ExtraEl(0).Data_2",
                                       "Qe_ExtraEl(0).Data_3"};

QString number(float v, const Services &services) {
    return QString::fromStdString(vb::CStr(v, services.numberFormat().decimalSign));
}

} // namespace

ExtraEl::ExtraEl(State &, Context context, QWidget *parent)
    : plat::Form(QStringLiteral("ExtraEl"), parent), host_(context.host), settings_(context.settings),
      services_(context.services), frameInputs_(context.frameInputs),
      desktop_(context.desktop), list_(host_, services_),
      ui_(std::make_unique<Ui::ExtraEl>()) {
    ui_->setupUi(this);
    // Columns first, then rows, as field(f, r) reads them; a box put in another column would be
    // stored under the wrong setField code.
    fields_ = {{{ui_->Text1_0, ui_->Text1_1, ui_->Text1_2, ui_->Text1_3, ui_->Text1_4},
                {ui_->Text2_0, ui_->Text2_1, ui_->Text2_2, ui_->Text2_3, ui_->Text2_4},
                {ui_->Text3_0, ui_->Text3_1, ui_->Text3_2, ui_->Text3_3, ui_->Text3_4},
                {ui_->Text4_0, ui_->Text4_1, ui_->Text4_2, ui_->Text4_3, ui_->Text4_4},
                {ui_->Text5_0, ui_->Text5_1, ui_->Text5_2, ui_->Text5_3, ui_->Text5_4},
                {ui_->Text6_0, ui_->Text6_1, ui_->Text6_2, ui_->Text6_3, ui_->Text6_4}}};
    headers_ = {{{ui_->Label1_0, ui_->Label1_1, ui_->Label1_2, ui_->Label1_3, ui_->Label1_4},
                 {ui_->Label2_0, ui_->Label2_1, ui_->Label2_2, ui_->Label2_3, ui_->Label2_4},
                 {ui_->Label3_0, ui_->Label3_1, ui_->Label3_2, ui_->Label3_3, ui_->Label3_4},
                 {ui_->Label4_0, ui_->Label4_1, ui_->Label4_2, ui_->Label4_3, ui_->Label4_4},
                 {ui_->Label5_0, ui_->Label5_1, ui_->Label5_2, ui_->Label5_3, ui_->Label5_4},
                 {ui_->Label6_0, ui_->Label6_1, ui_->Label6_2, ui_->Label6_3, ui_->Label6_4},
                 {ui_->Label7_0, ui_->Label7_1, ui_->Label7_2, ui_->Label7_3, ui_->Label7_4},
                 {ui_->Label8_0, ui_->Label8_1, ui_->Label8_2, ui_->Label8_3, ui_->Label8_4},
                 {ui_->Label9_0, ui_->Label9_1, ui_->Label9_2, ui_->Label9_3, ui_->Label9_4}}};
    text1_ = {ui_->Text1_0, ui_->Text1_1, ui_->Text1_2, ui_->Text1_3, ui_->Text1_4};
    text2_ = {ui_->Text2_0, ui_->Text2_1, ui_->Text2_2, ui_->Text2_3, ui_->Text2_4};
    text3_ = {ui_->Text3_0, ui_->Text3_1, ui_->Text3_2, ui_->Text3_3, ui_->Text3_4};
    combo1_ = {ui_->Combo1_0, ui_->Combo1_1, ui_->Combo1_2, ui_->Combo1_3, ui_->Combo1_4};
    label0_ = {ui_->Label0_0, ui_->Label0_1, ui_->Label0_2, ui_->Label0_3, ui_->Label0_4};
    text7_ = {ui_->Text7_0, ui_->Text7_1, ui_->Text7_2, ui_->Text7_3, ui_->Text7_4};
    text8_ = {ui_->Text8_0, ui_->Text8_1, ui_->Text8_2, ui_->Text8_3, ui_->Text8_4};
    scroll_ = ui_->Scroll;
    adoptControls();
    NumericBoxes &boxes = numericBoxes(*this, services_);
    for (int r = 0; r < ExtraElList::kRows; ++r) {
        boxes.words(at(text1_, r));
        boxes.number(at(text2_, r), "Qe_ExtraEl(0).Antal", "Text2");
        boxes.number(at(text3_, r), "Qe_ExtraEl(0).Drifttid", "Text3");
        // The kind's data values, as the run holds them.
        for (int f = 3; f < 6; ++f)
            boxes.number(field(f, r), *RangeOfField(kDataFields[f - 3]), kFields[f]);
    }
    list_.open();
    for (int r = 0; r < ExtraElList::kRows; ++r) {
        auto *combo = at(combo1_, r);
        // Added in the order of the type numbers: the index of an item is the typ stored in the
        // line.
        for (int t : {1108, 1109, 1110})
            combo->addItem(QString::fromStdString(host_.text(t)));
        // activated comes only from the user, so the setCurrentIndex in sco_upp does not store a
        // type.
        connect(combo, &QComboBox::activated, this, [this, r](int k) {
            list_.setType(r, static_cast<std::int16_t>(k));
            sco_upp();
        });
        combo->installEventFilter(this);
        for (int f = 0; f < 6; ++f) {
            auto *box = field(f, r);
            box->installEventFilter(this);
            // textEdited leaves out setText, so repainting the boxes does not write the formatted
            // text back to the list as input.
            connect(box, &QLineEdit::textEdited, this, [this, r, f](const QString &t) {
                list_.setField(r, kFieldCodes[f], t.toStdString());
                sco_upp();
            });
        }
    }
    QScrollBar *scroll = scroll_;
    // Unlike the signals above, valueChanged also comes from setRange and setValue in sco_upp;
    // painting_ keeps those from moving the list in the middle of a repaint.
    connect(scroll, &QScrollBar::valueChanged, this, [this](int v) {
        if (painting_)
            return;
        // The rows shown hold what the boxes say: other rows come only when every box holds a number.
        if (!numericBoxes(*this).allValid()) {
            // list_.scroll is unchanged here, so the repaint puts the bar back where it was.
            sco_upp();
            return;
        }
        list_.setScroll(v);
        sco_upp();
    });
    connect(ui_->remov, &QPushButton::clicked, this, [this] {
        list_.remov_Click();
        sco_upp();
    });
    ui_->remov->asWidget()->installEventFilter(this);
    connect(ui_->EEF_Print, &QPushButton::clicked, this, [this] { EEF_Print_Click(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        // The boxes are asked first: with an invalid one ok_Click does not run and nothing is
        // stored. When it returns false, the dialog stays open with the edits in place.
        if (numericBoxes(*this).allValid() && list_.ok_Click())
            Unload();
    });
    connect(ui_->cancel, &QPushButton::clicked, this, [this] { Unload(); });
    sco_upp();
}

// Defined here, where ui_extra_el.h is included, since deleting the Ui::ExtraEl held by ui_ needs
// the complete type.
ExtraEl::~ExtraEl() = default;

bool ExtraEl::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui_->remov->asWidget()) {
        // While the button has the focus, pradd appends no line.
        if (event->type() == QEvent::FocusIn)
            list_.Act_Remove = true;
        else if (event->type() == QEvent::FocusOut)
            list_.Act_Remove = false;
        return plat::Form::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn)
        for (int r = 0; r < ExtraElList::kRows; ++r) {
            bool mine = watched == at(combo1_, r)->asWidget();
            for (int f = 0; f < 6; ++f)
                mine = mine || watched == field(f, r)->asWidget();
            if (mine) {
                list_.pradd(r);
                // A new line changes the count, the scroll range and the rows that are open, and
                // the highlight moves, so all is painted again.
                sco_upp();
                break;
            }
        }
    return plat::Form::eventFilter(watched, event);
}

plat::TextBox *ExtraEl::field(int f, int r) const {
    return at(fields_.at(static_cast<std::size_t>(f)), r);
}

plat::Label *ExtraEl::header(int n, int r) const {
    return at(headers_.at(static_cast<std::size_t>(n - 1)), r);
}

// Texts and tips are set on each call instead of in the constructor, with the language settings_()
// gives at that moment.
void ExtraEl::userActivated() {
    TranslateFormTexts(*this, settings_().Language());
    // The headers' help: Beskrivning, Antal, Drifttid, Typ av indata, Data 1..3, Effekt, Energi.
    static constexpr std::pair<int, int> kHelp[] = {{1, 983},  {2, 984},  {3, 1094}, {4, 1095}, {5, 1098},
                                                    {6, 1097}, {7, 1092}, {8, 1091}, {9, 1090}};
    for (int r = 0; r < ExtraElList::kRows; ++r)
        for (const auto &[n, text] : kHelp)
            header(n, r)->setToolTip(QString::fromStdString(host_.text(text)));
    ui_->totstr->asWidget()->setToolTip(QString::fromStdString(host_.text(1093)));
    SetCurrentForm(desktop_.forms(), this);
}

// Acts only when the previous window bears text 209 as its object name and is an ExtraEl as well;
// a null pointer ends it at once.
void MNUEdit_delete_Click(QWidget *previous, const Services &services) {
    if (!previous || previous->objectName().toStdString() != services.text(209))
        return;
    if (auto *dialog = qobject_cast<ExtraEl *>(previous))
        dialog->Tabort_Click();
}

// Prints the working copy, with edits not yet confirmed by OK.
QString ExtraEl::EEF_Print_Click() {
    // "The extra electricity users could not be printed." and why, when no file was written.
    return PrintExtraElToPdf(list_.lines, frameInputs_(), plat::PrintOutput({}, services_.prompt()),
                             settings_(), services_.prompt(), host_.text(7637));
}

void ExtraEl::Tabort_Click() {
    list_.Tabort_Click();
    sco_upp();
}

// Repaints from list_ without changing it, so it may run after any handler. Leave no early return
// in it: painting_ would stay set and the scroll bar would no longer move the list.
void ExtraEl::sco_upp() {
    painting_ = true;
    QScrollBar *scroll = scroll_;
    scroll->setVisible(list_.scrollVisible());
    // Range before value, as the bar limits a value to the range it has at the time; in the
    // reverse order a position past the old range would be cut.
    scroll->setRange(0, list_.scrollMax());
    scroll->setValue(list_.scroll);
    ui_->remov->asWidget()->setVisible(list_.removeVisible());
    ui_->Antnamn->setCaption(QString::fromStdString(list_.countText()));
    ui_->totstr->setCaption(QString::fromStdString(list_.totalsText()));
    for (int r = 0; r < ExtraElList::kRows; ++r) {
        const ExtraElLine *l = list_.shown(r);
        // The highlight belongs to the row, not the line, and stays in place when the list
        // scrolls.
        const bool current = r == list_.Act_Index;
        // Rows below the list stay closed, but for the first, which starts a new line.
        const bool open = list_.scroll + r <= static_cast<int>(list_.lines.size());
        // With 3 lines and scroll 0, rows 0 to 3 are enabled and row 4 is not. Row 3 can so take
        // the focus that lets pradd append its line.
        for (int f = 0; f < 6; ++f)
            field(f, r)->setEnabled(open);
        at(combo1_, r)->asWidget()->setEnabled(open);
        at(label0_, r)->setCaption(QString::number(list_.scroll + r));
        const QString rowStyle =
            current ? QStringLiteral("background-color: rgb(0,0,128); color: white;") : QString();
        const QString sumStyle = current ? QStringLiteral("background-color: rgb(255,255,0);")
                                         : QStringLiteral("background-color: rgb(192,192,192);");
        const auto style = [&] {
            for (int f = 0; f < 6; ++f) {
                auto *box = field(f, r);
                // The red of a box that holds no number stays in sight.
                box->setStyleSheet(NumericBoxes::isMarked(box) ? QString() : rowStyle);
            }
        };
        // A row without a line holds nothing to store; a row that gets one is checked once it is filled.
        for (int f = 1; f < 6; ++f)
            if (!l)
                numericBoxes(*this).setUnused(field(f, r), true);
        style();
        at(combo1_, r)->asWidget()->setStyleSheet(rowStyle);
        at(text7_, r)->asWidget()->setStyleSheet(sumStyle);
        at(text8_, r)->asWidget()->setStyleSheet(sumStyle);
        if (!l) {
            for (int f = 0; f < 6; ++f)
                field(f, r)->setText({});
            at(text7_, r)->setCaption({});
            at(text8_, r)->setCaption({});
            continue;
        }
        // Skipping equal text matters too, as setText moves the cursor and clears the modified
        // flag that this test reads.
        const auto set = [&](int f, const QString &t) {
            auto *b = field(f, r);
            // The box being typed in keeps its text, and so does one where the user typed what is
            // no number.
            if (!b->hasFocus() && !(b->isModified() && NumericBoxes::isMarked(b)) && b->text() != t)
                b->setText(t);
        };
        set(0, QString::fromStdString(l->Beskriv));
        set(1, number(l->Antal, services_));
        set(2, number(l->Drifttid, services_));
        set(3, number(l->Data_1, services_));
        set(4, number(l->Data_2, services_));
        set(5, number(l->Data_3, services_));
        // A type outside 0 to 2 has no combo entry and no captions: the combo keeps its last
        // choice and all three data boxes are shown.
        const bool known = l->typ >= 0 && l->typ <= 2;
        if (known)
            at(combo1_, r)->setCurrentIndex(l->typ);
        const int boxes = known ? l->typ + 1 : 3;
        // One row per type. The zeros stand for hidden boxes and are not looked up: type 1 shows
        // two boxes, captioned with texts 1100 and 1101.
        static const int kHeaders1100[3][3] = {{1100, 0, 0}, {1100, 1101, 0}, {1102, 1103, 1104}};
        for (int b = 0; b < 3; ++b) {
            const bool shown = b < boxes;
            field(3 + b, r)->setVisible(shown);
            header(5 + b, r)->setVisible(shown);
            if (shown && known)
                header(5 + b, r)->setCaption(QString::fromStdString(host_.text(kHeaders1100[l->typ][b])));
        }
        at(text7_, r)->setCaption(number(l->Effekt, services_));
        at(text8_, r)->setCaption(number(ExtraElEnergy(*l), services_));
        for (int f = 1; f < 6; ++f)
            numericBoxes(*this).setUnused(field(f, r), false);
        style();
    }
    painting_ = false;
}

} // namespace qel
