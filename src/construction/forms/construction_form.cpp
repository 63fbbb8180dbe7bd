/*
 * Message boxes, file dialogs and the colour dialog are opened here so that their closing does not
 * count as the user coming back, which would run Form_Activate. ask and fileDialog do this by
 * running inside besideBox; colourDialog calls ignoreNextActivation itself before it opens
 * anything. The calculator button leads to startCalculator, which tries programs in turn and falls
 * back to ask. The services are kept as a copy, the dialog hooks as a reference, so the hooks must
 * outlive the window.
 */
#include "construction/forms/construction_form.h"

#include "common/forms/window_slot.h"
#include "construction/forms/construction_windows_state.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>

namespace qel {

using plat::toQString;
using plat::toStdString;

ConstructionForm::ConstructionForm(const QString &name, const Services &services,
                                   ConstructionDialogHooks &hooks, QWidget *parent)
    : plat::Form(name, parent), services_(services), hooks_(hooks) {}

MsgResult ConstructionForm::ask(const std::string &text, MsgButtons buttons, const std::string &title) {
    return besideBox([&] { return services_.ask(text, buttons, MsgIcon::None, title); });
}

std::string ConstructionForm::fileDialog(WindowDesktop &desktop, const FileDialogRequest &r) {
    return besideBox([&] { return desktop.askFile(this, r); });
}

RgbColor ConstructionForm::colourDialog(RgbColor preset) {
    // Comes before the hook test, so the hook and the Qt dialog start from the same activation
    // state.
    ignoreNextActivation();
    if (auto &hook = hooks_.optionalColourDialog)
        return hook(preset);
    const QColor chosen =
        QColorDialog::getColor(QColor(redOf(preset), greenOf(preset), blueOf(preset)), this);
    // Qt returns an invalid colour when the user cancels; the preset then stands.
    if (!chosen.isValid())
        return preset;
    return rgbColor(chosen.red(), chosen.green(), chosen.blue());
}

namespace {

// A small calculator: a dark body, a light display and three rows of keys.
QPixmap calculatorPicture() {
    QPixmap picture(18, 18);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x48, 0x58));
    p.drawRoundedRect(QRectF(2, 0, 14, 18), 2, 2);
    p.setBrush(QColor(0xC8, 0xE6, 0xC8));
    p.drawRect(QRectF(4, 2, 10, 4));
    p.setBrush(Qt::white);
    // Keys start at x 4, 7.6 and 11.2 and are 2.4 wide, so the last ends at 13.6, just inside the
    // display's right edge at 14.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            p.drawRect(QRectF(4 + 3.6 * column, 8 + 3.3 * row, 2.4, 2.2));
    return picture;
}

} // namespace

void ConstructionForm::startCalculator() {
    const auto &hook = hooks_.optionalStartProgram;
    for (const char *program :
         {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (path.isEmpty())
            continue;
        // A program that is found but fails to start does not end the search; the next name is
        // tried.
        if (hook ? hook(path) : QProcess::startDetached(path, {}))
            return;
    }
    ask(services_.text(7633)); // "No calculator program is installed."
}

void ConstructionForm::calculatorButton(plat::CommandButton *button) {
    QIcon icon = QIcon::fromTheme(QStringLiteral("accessories-calculator"));
    if (icon.isNull())
        icon = QIcon(calculatorPicture());
    button->setIcon(icon);
    button->setIconSize(QSize(18, 18));
    connect(button, &QPushButton::clicked, this, [this] { startCalculator(); });
}

} // namespace qel
