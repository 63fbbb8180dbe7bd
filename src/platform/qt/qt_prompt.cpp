#include "platform/qt/qt_prompt.h"

#include "platform/qt/qt_convert.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <utility>
#include <vector>

namespace plat {

namespace {

QString titleOrDefault(const std::string &title) {
    return title.empty() ? QGuiApplication::applicationDisplayName() : toQString(title);
}

QMessageBox::StandardButton standardButton(qel::MsgResult r) {
    switch (r) {
    case qel::MsgResult::OK:
        return QMessageBox::Ok;
    case qel::MsgResult::Cancel:
        return QMessageBox::Cancel;
    case qel::MsgResult::Abort:
        return QMessageBox::Abort;
    case qel::MsgResult::Retry:
        return QMessageBox::Retry;
    case qel::MsgResult::Ignore:
        return QMessageBox::Ignore;
    case qel::MsgResult::Yes:
        return QMessageBox::Yes;
    case qel::MsgResult::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(qel::MsgIcon icon) {
    switch (icon) {
    case qel::MsgIcon::Critical:
        return QMessageBox::Critical;
    case qel::MsgIcon::Question:
        return QMessageBox::Question;
    case qel::MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case qel::MsgIcon::Information:
        return QMessageBox::Information;
    case qel::MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A box has no parent widget: the window the user was in may go while the box shows (the start window is
// unloaded as the start goes on, and its deletion runs in the box's own event loop), and a parent would take
// the box with it. The box stays above that window and centres over it while it is there.
void stayAboveActiveWindow(QDialog &box) {
    QWidget *active = QApplication::activeWindow();
    if (!active || !active->windowHandle())
        return;
    box.winId(); // the box's own window, made now so that it can be told whom it stays above
    box.windowHandle()->setTransientParent(active->windowHandle());
}

} // namespace

qel::MsgResult QtPrompt::ask(const qel::MessageBoxRequest &request) {
    QMessageBox box;
    stayAboveActiveWindow(box);
    box.setWindowTitle(titleOrDefault(request.title));
    // Texts are plain: a missing language text reads "<1742>" and must show as such.
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(request.text));
    box.setIcon(boxIcon(request.icon));
    std::vector<std::pair<QPushButton *, qel::MsgResult>> buttons;
    for (qel::MsgResult r : qel::buttonsOf(request.buttons))
        buttons.emplace_back(box.addButton(standardButton(r)), r);
    int defaultIndex = request.defaultButton >= 1 && request.defaultButton <= static_cast<int>(buttons.size())
                           ? request.defaultButton - 1
                           : 0;
    box.setDefaultButton(buttons[defaultIndex].first);
    box.exec();
    for (const auto &[button, result] : buttons)
        if (box.clickedButton() == button)
            return result;
    // Closed without a button: the last one, which is Cancel in every set that has it.
    return buttons.back().second;
}

std::optional<std::string> QtPrompt::ask(const qel::InputBoxRequest &request) {
    QInputDialog dialog;
    stayAboveActiveWindow(dialog);
    dialog.setWindowTitle(titleOrDefault(request.title));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(toQString(request.prompt));
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(toQString(request.defaultText));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return toStdString(dialog.textValue());
}

} // namespace plat
