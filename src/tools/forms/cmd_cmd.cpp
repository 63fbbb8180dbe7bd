/*
 * Runs the text of the command line, or of the optional command list, through tools::RunCommand at
 * every change and shows the answer in Result. There is no enter key or run button: both text
 * signals lead to run(), which works on switches_. The right mouse button toggles the list, and
 * the Cancel button calls recalculate_ before it unloads the window.
 */
#include "tools/forms/cmd_cmd.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "platform/qt/form_controls.h"
#include "settings/language.h"
#include "ui_cmd_cmd.h"

#include <QMouseEvent>

namespace qel {

CmdCmd::CmdCmd(tools::DebugSwitches switches, RequiredFunction<void()> recalculate, const Language &language,
               Prompt &prompt, QWidget *parent)
    : plat::Form(QStringLiteral("CmdCmd"), parent), ui_(std::make_unique<Ui::CmdCmd>()), switches_(switches),
      recalculate_(recalculate) {
    ui_->setupUi(this);
    numericBoxes(*this, {prompt, [&language](int n) { return language.Strings(n); }}).words(ui_->Kommando);
    adoptControls();
    makeDialogBox();
    TranslateFormTexts(*this, language);
    ui_->Help->hide();
    ui_->Kommando->setFocus();
    // Typed commands count in upper case; the list's text runs as it stands.
    connect(ui_->Kommando, &QLineEdit::textChanged, this, [this](const QString &t) { run(t.toUpper()); });
    connect(ui_->Help, &QComboBox::editTextChanged, this, [this](const QString &t) { run(t); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] {
        recalculate_();
        Unload();
    });
}

CmdCmd::~CmdCmd() = default;

QLineEdit *CmdCmd::Kommando() const {
    return ui_->Kommando;
}
QComboBox *CmdCmd::Help() const {
    return ui_->Help;
}
QListWidget *CmdCmd::Result() const {
    return ui_->Result;
}
QGroupBox *CmdCmd::ResultFrame() const {
    return ui_->ResultFrame;
}
QPushButton *CmdCmd::Cancel() const {
    return ui_->Cancel;
}

// Result holds the answer to the latest text only. Since each keystroke runs, typing "ab" runs "A"
// and then "AB", so the beginning of a longer command is executed as a command too.
void CmdCmd::run(const QString &text) {
    ui_->Result->clear();
    ui_->Result->addItem(QString::fromStdString(tools::RunCommand(text.toStdString(), switches_)));
}

void CmdCmd::toggleCommandList() {
    if (ui_->Help->isVisible()) {
        ui_->Help->hide();
        return;
    }
    // Filling the list and emptying its edit text would emit editTextChanged and so run commands;
    // the blocker holds until the function ends.
    const QSignalBlocker quiet(ui_->Help);
    ui_->Help->clear();
    for (int i = 0; i < tools::kListedCommands; ++i)
        ui_->Help->addItem(QString::fromStdString(tools::commandTable()[i]));
    // Adding the first item makes it current. Without this reset, choosing that entry first might
    // not change the text, and so would not run it.
    ui_->Help->setCurrentIndex(-1);
    ui_->Help->setEditText(QString());
    ui_->Help->show();
    ui_->Help->raise();
}

void CmdCmd::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::RightButton)
        toggleCommandList();
    plat::Form::mousePressEvent(event);
}

void showCmdCmd(tools::DebugSwitches switches, RequiredFunction<void()> recalculate, const Language &language,
                Prompt &prompt, QWidget *parent) {
    plat::showModal(new CmdCmd(switches, recalculate, language, prompt, parent));
}

} // namespace qel
