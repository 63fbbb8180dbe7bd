#include "tools/forms/notes.h"

#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "ui_notes.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace qel {

namespace {

// The notes hold their lines separated by CR LF; the box by line feeds alone.
QString boxText(const std::string &stored) {
    QString s = QString::fromStdString(stored);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}
std::string storedText(const QString &box) {
    QString s = box;
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return s.toStdString();
}

} // namespace

Notes::Notes(NotesContext context, QWidget *parent)
    : plat::Form(QStringLiteral("Notes"), parent), ui_(std::make_unique<Ui::Notes>()),
      c_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    TranslateFormTexts(*this, *c_.language);
    // Formatted notes keep their file as it is until the window can write formatted text.
    ui_->AdvancedNotes_->setEnabled(false);
    ui_->TextBox->setReadOnly(true);
    connect(ui_->AdvancedNotes_, &QAction::triggered, this, [this] { chooseMode(true); });
    connect(ui_->SimpleNotes_, &QAction::triggered, this, [this] { chooseMode(false); });
    connect(ui_->ok, &QPushButton::clicked, this, &Notes::ok_Click);
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    load();
}

Notes::~Notes() = default;

QPlainTextEdit *Notes::TextBlock() const {
    return ui_->TextBlock;
}
QTextEdit *Notes::TextBox() const {
    return ui_->TextBox;
}
QAction *Notes::AdvancedNotes() const {
    return ui_->AdvancedNotes_;
}
QAction *Notes::SimpleNotes() const {
    return ui_->SimpleNotes_;
}
QPushButton *Notes::ok() const {
    return ui_->ok;
}
QPushButton *Notes::Cancel() const {
    return ui_->Cancel;
}

void Notes::load() {
    const Project &p = *c_.project;
    const bool formatted = p.NotesFileKind == 1;
    ui_->AdvancedNotes_->setChecked(formatted);
    ui_->SimpleNotes_->setChecked(!formatted);
    ui_->TextBox->clear();
    if (!formatted)
        ui_->TextBlock->setPlainText(boxText(p.NotesFileName));
    SetFormat();
}

void Notes::chooseMode(bool formatted) {
    ui_->AdvancedNotes_->setChecked(formatted);
    ui_->SimpleNotes_->setChecked(!formatted);
    SetFormat();
}

void Notes::SetFormat() {
    const bool plain = ui_->SimpleNotes_->isChecked();
    ui_->TextBlock->setVisible(plain);
    ui_->TextBox->setVisible(!plain);
    if (plain && !ui_->TextBox->document()->isEmpty())
        ui_->TextBlock->setPlainText(ui_->TextBox->toPlainText());
    if (!plain && !ui_->TextBlock->toPlainText().isEmpty())
        ui_->TextBox->setPlainText(ui_->TextBlock->toPlainText());
}

void Notes::ok_Click() {
    Project &p = *c_.project;
    const bool formatted = ui_->AdvancedNotes_->isChecked();
    p.NotesFileKind = formatted ? 1 : 0;
    if (formatted) {
        if (p.NotesTempFile.empty() && c_.newWorkingFile)
            p.NotesTempFile = c_.newWorkingFile();
        p.NotesFileName = p.NotesTempFile;
    } else {
        p.NotesFileName = storedText(ui_->TextBlock->toPlainText());
    }
    if (c_.stamp)
        c_.stamp();
    Unload();
}

Notes &showNotes(NotesContext context) {
    return showKept<Notes>([&] { return new Notes(std::move(context)); });
}

} // namespace qel
