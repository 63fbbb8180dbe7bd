/*
 * Finds envelope dialogs among the application's top-level windows by form name and passes values
 * to their boxes. Each call searches anew and keeps no pointer, so a dialog may close between
 * calls; a write then does nothing and a read gives an empty text. The last function instead uses
 * a window pointer its caller holds, and clears it.
 */
#include "construction/forms/envelope_dialogs.h"

#include "construction/forms/bygg_kon.h"
#include "construction/forms/part_dialog.h"
#include "construction/forms/shown_numbers.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QApplication>
#include <QMetaObject>

namespace qel {

namespace {

// Gives nullptr both when no such form is found and when the form is not a PartDialog.
PartDialog *openDialog(const char *form) {
    return dynamic_cast<PartDialog *>(openForm(QString::fromUtf8(form)));
}

} // namespace

plat::Form *openForm(const QString &name) {
    // Qt lists hidden top-level windows here too, so a form is found even when it is not visible.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<plat::Form *>(w); f && f->Name() == name)
            return f;
    return nullptr;
}

std::string QtEnvelopeDialogBoxes::facadeBoxText(FacadeBox box) const {
    PartDialog *d = openDialog("Kon_wall");
    return d ? d->modeBoxText(box, 2).toStdString() : std::string();
}

void QtEnvelopeDialogBoxes::setFacadeBoxText(FacadeBox box, const std::string &text) {
    if (PartDialog *d = openDialog("Kon_wall"))
        d->setModeBoxText(box, 2, QString::fromStdString(text));
}

void QtEnvelopeDialogBoxes::showFacadePanel(int panel) {
    if (PartDialog *d = openDialog("Kon_wall"))
        d->showModePanel(panel, 2);
}

void QtEnvelopeDialogBoxes::setRoofBoxText(const std::string &text) {
    if (PartDialog *d = openDialog("Kon_roof"))
        d->setValueBox(2, QString::fromStdString(text));
}

void QtEnvelopeDialogBoxes::setSlabBoxText(const std::string &text) {
    if (PartDialog *d = openDialog("Kon_base"))
        d->setValueBox(2, QString::fromStdString(text));
}

bool windowValueIntoOpenDialog(ConstructionWindowsState &windows, int target, int element, float value) {
    // In the number format of the dialog that takes it.
    auto text = [value](const PartDialog &d) {
        return QString::fromStdString(singleText(value, d.services()));
    };
    if (target == 4) {
        // Roof windows: the U-value box is element 6, the solar factor's 5.
        PartDialog *roof = openDialog("Kon_roof");
        return roof && roof->setValueBox(element == 2 ? 6 : 5, text(*roof));
    }
    // Only the lowest bit counts: 3 passes, 2 does not. The range check also guards the cast to
    // FacadeBox below, which needs the enumerators to match facades 0 to 3.
    if (target < 0 || target > 3 || !(buildingSession(windows).EnvelopeFormsOpen & 1))
        return false;
    PartDialog *w = openDialog("Kon_win");
    if (!w)
        return false;
    // The south value is also the one the dialog shows for all facades together.
    if (target == 0)
        w->setModeBoxText(FacadeBox::v0, element, text(*w));
    w->setModeBoxText(static_cast<FacadeBox>(target), element, text(*w));
    return true;
}

bool deliverToSender(QPointer<QWidget> &sender, const std::string &text) {
    QPointer<QWidget> target = sender;
    // Forgotten before the checks, so the sender is cleared even when the text is not delivered.
    sender = nullptr;
    if (!target || target->objectName() != QLatin1String("ConstructSpec"))
        return false;
    // The direct call finishes before this returns; the answer tells whether SetUVal could be
    // called, not what it did with the text.
    return QMetaObject::invokeMethod(target.data(), "SetUVal", Qt::DirectConnection,
                                     Q_ARG(QString, QString::fromStdString(text)));
}

} // namespace qel
