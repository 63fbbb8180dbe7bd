#include "common/forms/edit_clipboard.h"

#include "common/forms/canvas_picture_box.h"
#include "common/forms/chart_control.h"
#include "common/forms/form_translation.h"
#include "common/prompt.h"
#include "platform/qt/form.h"
#include "platform/vb.h"
#include "settings/language.h"
#include "settings/user_messages.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace qel {

namespace {

class NoFocusedControl : public vb::RuntimeError {
public:
    NoFocusedControl() : vb::RuntimeError(91, "Object variable or With block variable not set") {}
};

QClipboard &clipboard() {
    return *QGuiApplication::clipboard();
}

void putText(const QString &text) {
    clipboard().clear();
    clipboard().setText(text);
}

// A text control's selection: the selected text and a way to replace it.
template <class Edit> void onTextSelection(Edit &edit, int command) {
    const QString selected = edit.textCursor().selectedText();
    if (command == 1 || command == 2)
        putText(selected);
    if (command == 2 || command == 4)
        edit.textCursor().insertText(QString());
    if (command == 3)
        edit.textCursor().insertText(clipboard().text());
}

void runCommand(QWidget *focused, int command) {
    if (!focused)
        throw NoFocusedControl();
    if (auto *box = dynamic_cast<CanvasPictureBox *>(focused)) {
        if (command == 1 || command == 2) {
            clipboard().clear();
            clipboard().setImage(box->image());
        } else if (command == 3) {
            box->setPicture(clipboard().image());
        }
        return;
    }
    // The focus may be on the chart's view inside the control.
    ChartControl *chart = nullptr;
    for (QWidget *w = focused; w && !chart; w = w->parentWidget())
        chart = dynamic_cast<ChartControl *>(w);
    if (chart) {
        if (command == 1 || command == 2) {
            clipboard().clear();
            chart->EditCopy();
        }
        return;
    }
    if (auto *line = dynamic_cast<QLineEdit *>(focused)) {
        const QString selected = line->selectedText();
        if (command == 1 || command == 2)
            putText(selected);
        if ((command == 2 || command == 4) && line->hasSelectedText())
            line->insert(QString());
        if (command == 3)
            line->insert(clipboard().text());
        return;
    }
    if (auto *edit = dynamic_cast<QTextEdit *>(focused)) {
        onTextSelection(*edit, command);
        return;
    }
    if (auto *edit = dynamic_cast<QPlainTextEdit *>(focused)) {
        onTextSelection(*edit, command);
        return;
    }
    // Labels and lists have no selection text.
    if (dynamic_cast<QLabel *>(focused) || dynamic_cast<QListWidget *>(focused))
        throw plat::PropertyMissing();
}

} // namespace

void EditClipboardCommand(int command, const Language &language, Prompt &prompt, QWidget *current) {
    const QString currentName = current ? current->objectName() : QString();
    if (current && currentName.toStdString() == language.Strings(1179))
        return;
    QWidget *focused = QApplication::focusWidget();
    if (!focused && current)
        focused = current->focusWidget();
    try {
        runCommand(focused, command);
    } catch (const std::exception &e) {
        prompt.messageBox(language.Strings(1189) + "\n" + e.what(), MsgButtons::OK, MsgIcon::None,
                          language.Strings(1190) + currentName.toStdString());
    }
}

} // namespace qel
