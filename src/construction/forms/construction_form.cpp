#include "construction/forms/construction_form.h"

#include "common/helper_services.h"
#include "common/program_state.h"
#include "platform/qt/qt_convert.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QStringList>

namespace qel {

using plat::toQString;
using plat::toStdString;

ConstructionDialogHooks &constructionDialogHooks() {
    return state().get<ConstructionDialogHooks>();
}

namespace {

// "name (*.x)|*.x|All (*.*)|*.*" as Qt writes filters: "name (*.x);;All (*.*)".
QString qtFilter(const std::string &filter) {
    const QStringList parts = toQString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i];
    return out.join(";;");
}

} // namespace

ConstructionForm::ConstructionForm(const QString &name, QWidget *parent) : plat::Form(name, parent) {}

MsgResult ConstructionForm::ask(const std::string &text, MsgButtons buttons, const std::string &title) {
    return besideBox([&] { return currentPrompt().messageBox(text, buttons, MsgIcon::None, title); });
}

std::string ConstructionForm::fileDialog(const FileDialogRequest &r) {
    ignoreNextActivation();
    if (auto &hook = constructionDialogHooks().fileDialog)
        return hook(r);
    QFileDialog dialog(this, toQString(r.title), toQString(r.folder), qtFilter(r.filter));
    dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(toQString(r.defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return toStdString(dialog.selectedFiles().front());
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

} // namespace qel
