#include "construction/forms/construction_form.h"

#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QIcon>
#include <QProcess>
#include <QStandardPaths>

namespace qel {

using plat::toQString;
using plat::toStdString;

ConstructionDialogHooks &constructionDialogHooks() {
    return qel::windowObject<ConstructionDialogHooks>();
}

ConstructionForm::ConstructionForm(const QString &name, QWidget *parent) : plat::Form(name, parent) {}

MsgResult ConstructionForm::ask(const std::string &text, MsgButtons buttons, const std::string &title) {
    return besideBox([&] { return currentPrompt().messageBox(text, buttons, MsgIcon::None, title); });
}

std::string ConstructionForm::fileDialog(const FileDialogRequest &r) {
    return besideBox([&] { return askFile(this, r); });
}

RgbColor ConstructionForm::colourDialog(RgbColor preset) {
    ignoreNextActivation();
    if (auto &hook = constructionDialogHooks().colourDialog)
        return hook(preset);
    const QColor chosen =
        QColorDialog::getColor(QColor(redOf(preset), greenOf(preset), blueOf(preset)), this);
    if (!chosen.isValid())
        return preset;
    return rgbColor(chosen.red(), chosen.green(), chosen.blue());
}

void ConstructionForm::startCalculator() {
    const auto &hook = constructionDialogHooks().startProgram;
    for (const char *program :
         {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (path.isEmpty())
            continue;
        if (hook ? hook(path) : QProcess::startDetached(path, {}))
            return;
    }
    ask("Det finns inget miniräknarprogram installerat.");
}

void ConstructionForm::calculatorButton(const QString &name, int index) {
    auto *button = find<plat::CommandButton>(name, index);
    if (!button)
        return;
    const QIcon icon = QIcon::fromTheme(QStringLiteral("accessories-calculator"));
    if (icon.isNull())
        button->setText(QStringLiteral("="));
    else
        button->setIcon(icon);
    connect(button, &QPushButton::clicked, this, [this] { startCalculator(); });
}

} // namespace qel
