#include "construction/forms/construction_form.h"

#include "common/helper_services.h"
#include "platform/qt/window_slot.h"
#include "startup/program_state.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QStringList>

namespace qel {

ConstructionDialogHooks &constructionDialogHooks() {
    return plat::windowObject<ConstructionDialogHooks>();
}

namespace {

// "name (*.x)|*.x|All (*.*)|*.*" as Qt writes filters: "name (*.x);;All (*.*)".
QString qtFilter(const std::string &filter) {
    const QStringList parts = qs(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i];
    return out.join(";;");
}

} // namespace

ConstructionForm::ConstructionForm(const QString &name, QWidget *parent) : plat::Form(name, parent) {
    qApp->installEventFilter(this);
}

MsgResult ConstructionForm::ask(const std::string &text, MsgButtons buttons, const std::string &title) {
    ignoreNextActivation();
    return currentPrompt().messageBox(text, buttons, MsgIcon::None, title);
}

std::string ConstructionForm::fileDialog(const FileDialogRequest &r) {
    ignoreNextActivation();
    if (auto &hook = constructionDialogHooks().fileDialog)
        return hook(r);
    QFileDialog dialog(this, qs(r.title), qs(r.folder), qtFilter(r.filter));
    dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(qs(r.defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return str(dialog.selectedFiles().front());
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

void ConstructionForm::changeEvent(QEvent *event) {
    plat::Form::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (swallowActivation_) {
        swallowActivation_ = false;
        return;
    }
    Form_Activate();
}

// Input in the window means the user is back; an activation our own box owed us may never come (a
// platform without window activation), so it stops being expected.
bool ConstructionForm::eventFilter(QObject *watched, QEvent *event) {
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) &&
        watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w == this || isAncestorOf(w))
            swallowActivation_ = false;
    }
    return plat::Form::eventFilter(watched, event);
}

} // namespace qel
