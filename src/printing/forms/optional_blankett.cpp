#include "printing/forms/optional_blankett.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "platform/qt/form_controls.h"
#include "printing/header_preview.h"
#include "reports/data_container.h"
#include "settings/language.h"
#include "ui_optional_blankett.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace qel {

namespace {

QString q(const std::string &s) {
    return QString::fromStdString(s);
}

constexpr int kCatalogueVariables = 91;

} // namespace

OptionalBlankett::OptionalBlankett(BlankettHost host, const Language *language, QWidget *parent)
    : plat::Form(QStringLiteral("OptionalBlankett"), parent), ui_(std::make_unique<Ui::OptionalBlankett>()),
      host_(std::move(host)) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    if (language)
        TranslateFormTexts(*this, *language);
    Ui::OptionalBlankett &u = *ui_;
    // The chosen entry's number, typed or set by the list; a letter is marked and shows no sample.
    NumericBoxes &boxes = numericBoxes(*this, {host_.prompt, host_.texts});
    boxes.number(u.SelecedIndataIndex, boxRange("SelecedIndataIndex", 0, reports::DataContainer::kLastIndex),
                 u.Label10);
    boxes.words(u.IndataText);
    box_ = {u.FrameBox_0,  u.FrameBox_1,  u.FrameBox_2,  u.FrameBox_3,  u.FrameBox_4,  u.FrameBox_5,
            u.FrameBox_6,  u.FrameBox_7,  u.FrameBox_8,  u.FrameBox_9,  u.FrameBox_10, u.FrameBox_11,
            u.FrameBox_12, u.FrameBox_13, u.FrameBox_14, u.FrameBox_15, u.FrameBox_16, u.FrameBox_17,
            u.FrameBox_18, u.FrameBox_19, u.FrameBox_20, u.FrameBox_21, u.FrameBox_22, u.FrameBox_23,
            u.FrameBox_24, u.FrameBox_25, u.FrameBox_26, u.FrameBox_27, u.FrameBox_28, u.FrameBox_29};
    kind_ = {u.FrameIndata_0,  u.FrameIndata_1,  u.FrameIndata_2,  u.FrameIndata_3,  u.FrameIndata_4,
             u.FrameIndata_5,  u.FrameIndata_6,  u.FrameIndata_7,  u.FrameIndata_8,  u.FrameIndata_9,
             u.FrameIndata_10, u.FrameIndata_11, u.FrameIndata_12, u.FrameIndata_13, u.FrameIndata_14,
             u.FrameIndata_15, u.FrameIndata_16, u.FrameIndata_17, u.FrameIndata_18, u.FrameIndata_19,
             u.FrameIndata_20, u.FrameIndata_21, u.FrameIndata_22, u.FrameIndata_23, u.FrameIndata_24,
             u.FrameIndata_25, u.FrameIndata_26, u.FrameIndata_27, u.FrameIndata_28, u.FrameIndata_29};
    multiline_ = {u.Multiline_0,  u.Multiline_1,  u.Multiline_2,  u.Multiline_3,  u.Multiline_4,
                  u.Multiline_5,  u.Multiline_6,  u.Multiline_7,  u.Multiline_8,  u.Multiline_9,
                  u.Multiline_10, u.Multiline_11, u.Multiline_12, u.Multiline_13, u.Multiline_14,
                  u.Multiline_15, u.Multiline_16, u.Multiline_17, u.Multiline_18, u.Multiline_19,
                  u.Multiline_20, u.Multiline_21, u.Multiline_22, u.Multiline_23, u.Multiline_24,
                  u.Multiline_25, u.Multiline_26, u.Multiline_27, u.Multiline_28, u.Multiline_29};
    visible_ = {u.FrameBoxVisible_0,  u.FrameBoxVisible_1,  u.FrameBoxVisible_2,  u.FrameBoxVisible_3,
                u.FrameBoxVisible_4,  u.FrameBoxVisible_5,  u.FrameBoxVisible_6,  u.FrameBoxVisible_7,
                u.FrameBoxVisible_8,  u.FrameBoxVisible_9,  u.FrameBoxVisible_10, u.FrameBoxVisible_11,
                u.FrameBoxVisible_12, u.FrameBoxVisible_13, u.FrameBoxVisible_14, u.FrameBoxVisible_15,
                u.FrameBoxVisible_16, u.FrameBoxVisible_17, u.FrameBoxVisible_18, u.FrameBoxVisible_19,
                u.FrameBoxVisible_20, u.FrameBoxVisible_21, u.FrameBoxVisible_22, u.FrameBoxVisible_23,
                u.FrameBoxVisible_24, u.FrameBoxVisible_25, u.FrameBoxVisible_26, u.FrameBoxVisible_27,
                u.FrameBoxVisible_28, u.FrameBoxVisible_29};
    previewBox_ = {u.PrewFrB_0,  u.PrewFrB_1,  u.PrewFrB_2,  u.PrewFrB_3,  u.PrewFrB_4,  u.PrewFrB_5,
                   u.PrewFrB_6,  u.PrewFrB_7,  u.PrewFrB_8,  u.PrewFrB_9,  u.PrewFrB_10, u.PrewFrB_11,
                   u.PrewFrB_12, u.PrewFrB_13, u.PrewFrB_14, u.PrewFrB_15, u.PrewFrB_16, u.PrewFrB_17,
                   u.PrewFrB_18, u.PrewFrB_19, u.PrewFrB_20, u.PrewFrB_21, u.PrewFrB_22, u.PrewFrB_23,
                   u.PrewFrB_24, u.PrewFrB_25, u.PrewFrB_26, u.PrewFrB_27, u.PrewFrB_28, u.PrewFrB_29};
    previewValue_ = {u.PreFrBC_0,  u.PreFrBC_1,  u.PreFrBC_2,  u.PreFrBC_3,  u.PreFrBC_4,  u.PreFrBC_5,
                     u.PreFrBC_6,  u.PreFrBC_7,  u.PreFrBC_8,  u.PreFrBC_9,  u.PreFrBC_10, u.PreFrBC_11,
                     u.PreFrBC_12, u.PreFrBC_13, u.PreFrBC_14, u.PreFrBC_15, u.PreFrBC_16, u.PreFrBC_17,
                     u.PreFrBC_18, u.PreFrBC_19, u.PreFrBC_20, u.PreFrBC_21, u.PreFrBC_22, u.PreFrBC_23,
                     u.PreFrBC_24, u.PreFrBC_25, u.PreFrBC_26, u.PreFrBC_27, u.PreFrBC_28, u.PreFrBC_29};
    for (int i = 0; i < PageHeaderLayout::kCells; ++i) {
        box_[i]->installEventFilter(this);
        connect(kind_[i], &QComboBox::activated, this, [this, i](int k) { chooseKind(i, k); });
        // A box shows or hides at once as its "Visible" box is ticked.
        connect(visible_[i], &QCheckBox::toggled, this, [this, i](bool on) { box_[i]->setVisible(on); });
    }
    connect(u.IndataText, &QLineEdit::returnPressed, this, &OptionalBlankett::acceptCaption);
    connect(u.InsetStadard, &QComboBox::activated, this, [this](int k) {
        ui_->IndataText->setText(ui_->InsetStadard->itemText(k));
        box_[editFrame_]->setTitle(ui_->InsetStadard->itemText(k));
    });
    u.IndataLabel->installEventFilter(this);
    u.writel->installEventFilter(this);
    connect(u.SelecedIndata, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (k >= 0)
            ui_->SelecedIndataIndex->setText(QString::number(k + 1));
    });
    connect(u.SelecedIndataIndex, &QLineEdit::textChanged, this, &OptionalBlankett::sampleValue);
    for (QRadioButton *d : {u.Direction_0, u.Direction_1, u.Direction_2, u.Direction_3})
        connect(d, &QRadioButton::clicked, this, &OptionalBlankett::sampleValue);
    connect(u.ok1, &QPushButton::clicked, this, &OptionalBlankett::chooserOk);
    connect(u.SetVisiblity, &QPushButton::clicked, this, &OptionalBlankett::setVisibility);
    connect(u.setvisok, &QPushButton::clicked, this, &OptionalBlankett::visibilityOk);
    u.PrewievL->installEventFilter(this);
    connect(u.PrewOk, &QPushButton::clicked, this, [this] { ui_->Prew->hide(); });
    connect(u.Reset, &QPushButton::clicked, this, &OptionalBlankett::reset);
    connect(u.ok, &QPushButton::clicked, this, [this] {
        store();
        Unload();
    });
    connect(u.cancel, &QPushButton::clicked, this, [this] { Unload(); });
    // The help tells how a box is edited; its Ok puts it away.
    connect(u.HelpMe, &QPushButton::clicked, this, [this] {
        ui_->HelpLabel->setText(
            QStringLiteral("press width the mouse right button on the area you want edit"));
        ui_->HelpPanel->move(0, 0);
        ui_->HelpPanel->show();
        ui_->HelpPanel->raise();
    });
    connect(u.HelpOk, &QPushButton::clicked, u.HelpPanel, &QWidget::hide);
    u.IndataFrame->installEventFilter(this);
    u.Direction_0->setChecked(true);
    load();
}

OptionalBlankett::~OptionalBlankett() = default;

QGroupBox *OptionalBlankett::FrameBox(int i) const {
    return box_.at(i);
}
QComboBox *OptionalBlankett::FrameIndata(int i) const {
    return kind_.at(i);
}
QCheckBox *OptionalBlankett::Multiline(int i) const {
    return multiline_.at(i);
}
QCheckBox *OptionalBlankett::FrameBoxVisible(int i) const {
    return visible_.at(i);
}
QWidget *OptionalBlankett::IndataFrame() const {
    return ui_->IndataFrame;
}
QLineEdit *OptionalBlankett::IndataText() const {
    return ui_->IndataText;
}
QComboBox *OptionalBlankett::InsetStadard() const {
    return ui_->InsetStadard;
}
QWidget *OptionalBlankett::INDATASELECTFRAME() const {
    return ui_->INDATASELECTFRAME;
}
QComboBox *OptionalBlankett::SelecedIndata() const {
    return ui_->SelecedIndata;
}
QLineEdit *OptionalBlankett::SelecedIndataIndex() const {
    return ui_->SelecedIndataIndex;
}
QWidget *OptionalBlankett::DirsFrame() const {
    return ui_->DirsFrame;
}
QRadioButton *OptionalBlankett::Direction(int d) const {
    QRadioButton *const b[] = {ui_->Direction_0, ui_->Direction_1, ui_->Direction_2, ui_->Direction_3};
    return d >= 0 && d < 4 ? b[d] : nullptr;
}
QLabel *OptionalBlankett::Label6() const {
    return ui_->Label6;
}
QWidget *OptionalBlankett::Prew() const {
    return ui_->Prew;
}
QPushButton *OptionalBlankett::HelpMe() const {
    return ui_->HelpMe;
}
QWidget *OptionalBlankett::HelpPanel() const {
    return ui_->HelpPanel;
}
QLabel *OptionalBlankett::HelpLabel() const {
    return ui_->HelpLabel;
}
QPushButton *OptionalBlankett::HelpOk() const {
    return ui_->HelpOk;
}
QGroupBox *OptionalBlankett::PrewFrB(int i) const {
    return previewBox_.at(i);
}
QLabel *OptionalBlankett::PreFrBC(int i) const {
    return previewValue_.at(i);
}

void OptionalBlankett::load() {
    const PageHeaderLayout &h = host_.layout;
    const std::vector<std::string> kinds = headerKindEntries(h, host_.texts);
    loading_ = true;
    for (int i = 0; i < PageHeaderLayout::kCells; ++i) {
        box_[i]->setTitle(q(h.BlanketHeader[i]));
        visible_[i]->setChecked(h.BlanketHeaderVisible[i] == 1);
        headerIndex_[i][1] = h.BlanketHeaderIndex[i][1];
        headerIndex_[i][2] = h.BlanketHeaderIndex[i][2];
        multiline_[i]->setChecked(h.BlanketHeaderMLine[i] == 1);
        kind_[i]->clear();
        for (const std::string &k : kinds)
            kind_[i]->addItem(q(k));
        kind_[i]->setCurrentIndex(h.BlanketHeaderIndex[i][0]);
    }
    ui_->InsetStadard->clear();
    for (int k = 0; k < kHeaderIndataKind; ++k)
        ui_->InsetStadard->addItem(q(kinds[k]));
    loading_ = false;
    visibilityOk();
    ui_->IndataFrame->hide();
}

bool OptionalBlankett::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress && watched == ui_->IndataFrame) {
        // Enter on the editor itself puts it away; nothing is copied.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui_->IndataFrame->hide();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        for (int i = 0; i < PageHeaderLayout::kCells; ++i)
            if (watched == box_[i]) {
                if (press->button() == Qt::RightButton && ui_->SetVisiblityFrame->isHidden())
                    editCaption(i);
                return true;
            }
        if (watched == ui_->IndataLabel || watched == ui_->writel) {
            ui_->IndataFrame->hide();
            return true;
        }
        if (watched == ui_->PrewievL) {
            // The left button previews the boxes as they stand, any other the stored layout.
            preview(press->button() == Qt::LeftButton);
            return true;
        }
    }
    return plat::Form::eventFilter(watched, event);
}

void OptionalBlankett::editCaption(int i) {
    editFrame_ = i;
    ui_->IndataFrame->move(112, box_[i]->y() + kind_[i]->height());
    ui_->IndataLabel->setText(q("Header text for frame " + std::to_string(i)));
    ui_->IndataText->setText(box_[i]->title());
    ui_->IndataFrame->show();
    ui_->IndataFrame->raise();
}

void OptionalBlankett::acceptCaption() {
    box_[editFrame_]->setTitle(ui_->IndataText->text());
    ui_->IndataFrame->hide();
}

void OptionalBlankett::chooseKind(int i, int kind) {
    editFrame_ = i;
    if (kind != kHeaderIndataKind)
        return;
    Ui::OptionalBlankett &u = *ui_;
    {
        const QSignalBlocker quiet(u.SelecedIndata);
        u.SelecedIndata->clear();
        for (int n = 1; n <= kCatalogueVariables; ++n)
            u.SelecedIndata->addItem(q(host_.variableName(n)));
        u.SelecedIndata->setCurrentIndex(-1);
    }
    if (headerIndex_[i][1] > 0)
        u.SelecedIndata->setCurrentIndex(headerIndex_[i][1] - 1);
    else
        u.SelecedIndataIndex->setText("0");
    sampleValue();
    u.INDATASELECTFRAME->show();
    u.INDATASELECTFRAME->raise();
}

void OptionalBlankett::sampleValue() {
    Ui::OptionalBlankett &u = *ui_;
    const int n = std::atoi(u.SelecedIndataIndex->text().toStdString().c_str());
    // The facade variables are read per direction; no relation field says so, their value kind does.
    const bool perFacade =
        n >= 1 && n <= reports::DataContainer::kLastIndex && host_.variableKind(n) == 4;
    u.DirsFrame->setVisible(perFacade);
    int d = 1;
    if (perFacade)
        for (int k = 0; k < 4; ++k)
            if (Direction(k)->isChecked())
                d = k;
    std::string value;
    if (n >= 1) {
        try {
            value = PrintFormHeaderNumber(15, n, d, host_.preview);
        } catch (const std::exception &) {
            value.clear();
        }
    }
    u.Label6->setText(q(value));
}

void OptionalBlankett::chooserOk() {
    headerIndex_[editFrame_][1] = ui_->SelecedIndata->currentIndex() + 1;
    int d = 0;
    for (int k = 0; k < 4; ++k)
        if (Direction(k)->isChecked())
            d = k;
    headerIndex_[editFrame_][2] = d;
    ui_->INDATASELECTFRAME->hide();
}

void OptionalBlankett::setVisibility() {
    for (int i = 0; i < PageHeaderLayout::kCells; ++i) {
        box_[i]->show();
        visible_[i]->show();
        kind_[i]->hide();
        multiline_[i]->hide();
    }
    ui_->SetVisiblityFrame->move(8, 344);
    ui_->SetVisiblityFrame->raise();
    ui_->SetVisiblityFrame->show();
    ui_->IndataFrame->hide();
}

void OptionalBlankett::visibilityOk() {
    for (int i = 0; i < PageHeaderLayout::kCells; ++i) {
        box_[i]->setVisible(visible_[i]->isChecked());
        visible_[i]->hide();
        kind_[i]->show();
        // The bottom row offers no line mode.
        multiline_[i]->setVisible(i % 10 != 9);
    }
    ui_->SetVisiblityFrame->hide();
    ui_->IndataFrame->show();
}

void OptionalBlankett::preview(bool current) {
    const PageHeaderLayout &h = host_.layout;
    std::array<std::int16_t, PageHeaderLayout::kCells> shown{};
    for (int i = 0; i < PageHeaderLayout::kCells; ++i)
        shown[i] = current ? (visible_[i]->isChecked() ? 1 : 0) : h.BlanketHeaderVisible[i];
    for (int i = 0; i < PageHeaderLayout::kCells; ++i) {
        if (shown[i] != 1) {
            previewBox_[i]->hide();
            continue;
        }
        const int kind = current ? kind_[i]->currentIndex() : h.BlanketHeaderIndex[i][0];
        const int variable = current ? headerIndex_[i][1] : h.BlanketHeaderIndex[i][1];
        const int direction = current ? headerIndex_[i][2] : h.BlanketHeaderIndex[i][2];
        std::string value;
        try {
            value = PrintFormHeaderNumber(kind, variable, direction, host_.preview);
        } catch (const std::exception &e) {
            value = e.what();
        }
        previewBox_[i]->setFixedWidth(plat::twipsToPixels(headerBoxWidth(shown, i)));
        previewValue_[i]->setFixedWidth(previewBox_[i]->width() - 12);
        previewBox_[i]->setTitle(current ? box_[i]->title() : q(h.BlanketHeader[i]));
        previewValue_[i]->setText(q(value));
        previewBox_[i]->show();
    }
    ui_->Prew->move(0, 0);
    ui_->Prew->show();
    ui_->Prew->raise();
}

void OptionalBlankett::reset() {
    MessageBoxRequest ask;
    ask.text = "All header will be reset is this right?";
    ask.title = "RESET";
    ask.buttons = MsgButtons::YesNo;
    if (besideBox([&] { return host_.prompt.ask(ask); }) != MsgResult::Yes)
        return;
    host_.layout.ResetBlanket(host_.texts);
    load();
}

void OptionalBlankett::store() {
    PageHeaderLayout &h = host_.layout;
    for (int i = 0; i < PageHeaderLayout::kCells; ++i) {
        h.BlanketHeader[i] = box_[i]->title().toStdString();
        h.BlanketHeaderVisible[i] = visible_[i]->isChecked() ? 1 : 0;
        h.BlanketHeaderIndex[i][0] = static_cast<std::int16_t>(kind_[i]->currentIndex());
        h.BlanketHeaderIndex[i][1] = static_cast<std::int16_t>(headerIndex_[i][1]);
        h.BlanketHeaderIndex[i][2] = static_cast<std::int16_t>(headerIndex_[i][2]);
        h.BlanketHeaderMLine[i] = multiline_[i]->isChecked() ? 1 : 0;
    }
}

void showOptionalBlankett(BlankettHost host, const Language &language, QWidget *parent) {
    plat::showModal(new OptionalBlankett(std::move(host), &language, parent));
}

} // namespace qel
