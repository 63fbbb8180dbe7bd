#include "ui/forms/set_id.h"
#include "ui/forms/program_desktop.h"

#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "platform/qt/qt_convert.h"
#include "printing/forms/optional_blankett.h"
#include "settings/program_settings.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_windows_state.h"
#include "ui_set_id.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

QString text(ProgramSettings &settings, int n) {
    return toQString(settings.Language().Strings(n));
}

} // namespace

SetId::SetId(ProgramSettings &settings, Project &project, QWidget *parent)
    : plat::Form("set_id", parent), ui_(std::make_unique<Ui::set_id>()), settings_(settings),
      project_(project) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    Beskr_ = {ui_->Beskr_0, ui_->Beskr_1, ui_->Beskr_2, ui_->Beskr_3, ui_->Beskr_4, ui_->Beskr_5,
              ui_->Beskr_6, ui_->Beskr_7, ui_->Beskr_8, ui_->Beskr_9, ui_->Beskr_10};
    Texter_ = {ui_->Texter_0, ui_->Texter_1, ui_->Texter_2, ui_->Texter_3, ui_->Texter_4, ui_->Texter_5,
               ui_->Texter_6, ui_->Texter_7, ui_->Texter_8, ui_->Texter_9, ui_->Texter_10};
    DontChange_ = {ui_->DontChange_0, ui_->DontChange_1, ui_->DontChange_2, ui_->DontChange_3,
                   ui_->DontChange_4, ui_->DontChange_5, ui_->DontChange_6, ui_->DontChange_7,
                   ui_->DontChange_8, ui_->DontChange_9, ui_->DontChange_10};
    chooseHeaderFile = [this](QWidget *owner) -> std::optional<std::string> {
        const std::string chosen =
            askFile(owner, {.title = toStdString(text(settings_, 7092)),
                            .folder = settings_.GetAdress().Program().Dir + "/*.qelhead",
                            .filter = "QELHead (*.qelhead)|*.qelhead|... (*)|*",
                            .defaultExtension = {}});
        if (chosen.empty())
            return std::nullopt;
        return chosen;
    };

    // The tool tips are language texts; the first seven names show their default name's text.
    for (int i = 0; i < kIdFields; ++i) {
        if (i <= 6)
            Beskr(i)->setToolTip(text(settings_, kIdFieldNameTexts[i]));
        DontChange(i)->setToolTip(text(settings_, 126));
        Beskr(i)->installEventFilter(this);
    }
    ui_->SetAdvaced->setToolTip(text(settings_, 7331));
    ui_->ChangeFieldname->setToolTip(text(settings_, 7131));
    ui_->BlanketHeader->setToolTip(text(settings_, 7130));
    ui_->Filer->setToolTip(text(settings_, 7132));
    ui_->okbutt->setToolTip(text(settings_, 286));
    ui_->Cancel->setToolTip(text(settings_, 287));
    ui_->Label1->setToolTip(text(settings_, 7099));
    ui_->RenameFieldOk->setToolTip(text(settings_, 286));
    ui_->Label2->setToolTip(text(settings_, 7097));
    ui_->Complete->setToolTip(text(settings_, 7096));
    ui_->ZeroBeskrivOk->setToolTip(text(settings_, 286));
    ui_->MyFilename->setText("*.QELHEAD");

    ui_->SetAdvaced->setChecked(false);
    SetAdvaced_Click();
    closePanels();

    connect(ui_->SetAdvaced, &QCheckBox::clicked, this, &SetId::SetAdvaced_Click);
    QPushButton *help[] = {ui_->Help_0, ui_->Help_1, ui_->Help_2};
    for (int i = 0; i < 3; ++i)
        connect(help[i], &QPushButton::clicked, this, [this, i] { Help_Click(i); });
    connect(ui_->ZeroBeskrivOk, &QPushButton::clicked, this, &SetId::closePanels);
    connect(ui_->ChangeFieldname, &QPushButton::clicked, this, &SetId::ChangeFieldname_Click);
    connect(ui_->SelectFieldList, &QListWidget::itemClicked, this, &SetId::SelectFieldList_Click);
    connect(ui_->SelectFieldText, &QLineEdit::textEdited, this, &SetId::SelectFieldText_KeyUp);
    connect(ui_->Restoreoriginal, &QPushButton::clicked, this, &SetId::Restoreoriginal_Click);
    connect(ui_->RenameFieldOk, &QPushButton::clicked, this, &SetId::RenameFieldOk_Click);
    connect(ui_->RenameFieldCancel, &QPushButton::clicked, this, &SetId::closePanels);
    connect(ui_->Filer, &QPushButton::clicked, this, &SetId::Filer_Click);
    connect(ui_->BlanketHeader, &QPushButton::clicked, this,
            [this] { showOptionalBlankett(programBlankettHost(), settings_.Language(), this); });
    connect(ui_->Command1, &QPushButton::clicked, this, &SetId::Command1_Click);
    connect(ui_->MyFilename, &QLineEdit::textChanged, this, &SetId::MyFilename_Change);
    connect(ui_->StorLoad_Store, &QPushButton::clicked, this, &SetId::StorLoad_Store_Click);
    connect(ui_->StorLoad_load, &QPushButton::clicked, this, &SetId::StorLoad_load_Click);
    connect(ui_->StorLoadCancel, &QPushButton::clicked, this, &SetId::closePanels);
    connect(ui_->okbutt, &QPushButton::clicked, this, &SetId::okbutt_Click);
    connect(ui_->Cancel, &QPushButton::clicked, this, &QWidget::close);
}

SetId::~SetId() = default;

QLabel *SetId::Beskr(int i) const {
    return i >= 0 && i < kIdFields ? Beskr_[static_cast<std::size_t>(i)] : nullptr;
}
QLineEdit *SetId::Texter(int i) const {
    return i >= 0 && i < kIdFields ? Texter_[static_cast<std::size_t>(i)] : nullptr;
}
QCheckBox *SetId::DontChange(int i) const {
    return i >= 0 && i < kIdFields ? DontChange_[static_cast<std::size_t>(i)] : nullptr;
}

ProjectIdFields SetId::shown() const {
    ProjectIdFields f;
    for (int i = 0; i < kIdFields; ++i) {
        f.names[i] = toStdString(Beskr(i)->text());
        f.values[i] = toStdString(Texter(i)->text());
        f.flags[i] = DontChange(i)->isChecked() ? 1 : 0;
    }
    return f;
}

void SetId::showFields(const ProjectIdFields &fields) {
    for (int i = 0; i < kIdFields; ++i) {
        Beskr(i)->setText(toQString(fields.names[i]));
        Texter(i)->setText(toQString(fields.values[i]));
        DontChange(i)->setChecked(fields.flags[i] != 0);
    }
}

void SetId::showEvent(QShowEvent *event) {
    plat::Form::showEvent(event);
    // Filled once: Qt activates the window again after every message box, which must not undo edits.
    if (!filled_) {
        filled_ = true;
        // Centred by its outer frame, as the main window's other dialog boxes.
        centreOnMainWindow(formGlobals(), static_cast<QWidget &>(*this));
        showFields(currentProjectId(settings_, project_));
    }
}

bool SetId::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        for (int i = 0; i < kIdFields; ++i)
            if (watched == Beskr(i) && Beskr(i)->isEnabled()) {
                Beskr_RightClick(i);
                return true;
            }
    return plat::Form::eventFilter(watched, event);
}

void SetId::SetAdvaced_Click() {
    const bool on = ui_->SetAdvaced->isChecked();
    for (QWidget *w :
         {static_cast<QWidget *>(ui_->ChangeFieldname), static_cast<QWidget *>(ui_->BlanketHeader),
          static_cast<QWidget *>(ui_->Filer), static_cast<QWidget *>(ui_->Help_0),
          static_cast<QWidget *>(ui_->Help_1), static_cast<QWidget *>(ui_->Help_2)})
        w->setVisible(on);
    for (int i = 0; i < kIdFields; ++i)
        DontChange(i)->setVisible(on);
}

void SetId::SetKnapps(bool enabled) {
    for (QWidget *w : {static_cast<QWidget *>(ui_->ChangeFieldname), static_cast<QWidget *>(ui_->Filer),
                       static_cast<QWidget *>(ui_->okbutt), static_cast<QWidget *>(ui_->Cancel)})
        w->setEnabled(enabled);
    for (int i = 0; i < kIdFields; ++i)
        Beskr(i)->setEnabled(enabled);
}

void SetId::openPanel(QWidget *panel) {
    closePanels();
    panel->setVisible(true);
    SetKnapps(false);
}

void SetId::closePanels() {
    for (QWidget *p : {static_cast<QWidget *>(ui_->RenameField), static_cast<QWidget *>(ui_->StorLoadView),
                       static_cast<QWidget *>(ui_->HelpView)})
        p->setVisible(false);
    SetKnapps(true);
}

void SetId::Help_Click(int index) {
    ui_->ZeroBeskrivC->setText(text(settings_, 7089 + index));
    openPanel(ui_->HelpView);
}

void SetId::Beskr_RightClick(int index) {
    selectedField_ = index;
    ChangeFieldname_Click();
}

void SetId::ChangeFieldname_Click() {
    ui_->SelectFieldList->clear();
    for (int i = 0; i < kIdFields; ++i)
        ui_->SelectFieldList->addItem(Beskr(i)->text());
    ui_->SelectFieldList->setCurrentRow(selectedField_);
    SelectFieldList_Click();
    openPanel(ui_->RenameField);
}

void SetId::SelectFieldList_Click() {
    const int row = ui_->SelectFieldList->currentRow();
    if (row < 0)
        return;
    selectedField_ = row;
    ui_->SelectFieldText->setText(ui_->SelectFieldList->item(row)->text());
}

void SetId::SelectFieldText_KeyUp() {
    if (QListWidgetItem *item = ui_->SelectFieldList->currentItem())
        item->setText(ui_->SelectFieldText->text());
}

void SetId::Restoreoriginal_Click() {
    const std::array<std::string, kIdFields> names = defaultIdFieldNames();
    for (int i = 0; i < kIdFields && i < ui_->SelectFieldList->count(); ++i)
        ui_->SelectFieldList->item(i)->setText(toQString(names[i]));
    SelectFieldList_Click();
}

void SetId::RenameFieldOk_Click() {
    for (int i = 0; i < kIdFields && i < ui_->SelectFieldList->count(); ++i)
        Beskr(i)->setText(ui_->SelectFieldList->item(i)->text());
    closePanels();
}

void SetId::Filer_Click() {
    openPanel(ui_->StorLoadView);
    MyFilename_Change();
}

void SetId::Command1_Click() {
    if (const std::optional<std::string> chosen = chooseHeaderFile(this))
        ui_->MyFilename->setText(toQString(*chosen));
}

void SetId::MyFilename_Change() {
    ui_->StorLoad_load->setEnabled(headerFileMatches(toStdString(ui_->MyFilename->text())));
}

void SetId::StorLoad_Store_Click() {
    (void)storeHeaderFile(toStdString(ui_->MyFilename->text()), shown(), ui_->Complete->isChecked());
    closePanels();
}

void SetId::StorLoad_load_Click() {
    const HeaderFileLoad load =
        loadHeaderFile(toStdString(ui_->MyFilename->text()), ui_->Complete->isChecked(), shown());
    if (load.shown)
        showFields(*load.shown);
    if (load.panelCloses)
        closePanels();
}

void SetId::okbutt_Click() {
    acceptProjectId(shown(), settings_, project_);
    close();
}

void showSetId(ProgramSettings &settings, Project &project, QWidget *parent) {
    // Modal over the main window without waiting for it; choosing the entry again brings it forward.
    showKeptOverOwner(programWindows().setId(),
                      [&settings, &project, parent] { return new SetId(settings, project, parent); });
}

} // namespace qel
