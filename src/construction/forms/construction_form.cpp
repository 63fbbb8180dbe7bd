#include "construction/forms/construction_form.h"

#include "common/helper_services.h"
#include "common/forms/window_slot.h"
#include "platform/qt/qt_convert.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>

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

} // namespace qel
