#include "construction/forms/envelope_dialogs.h"

#include "construction/forms/bygg_kon.h"
#include "construction/number_texts.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QApplication>
#include <QMetaObject>

namespace qel {

namespace {

const char *boxName(FacadeBox box) {
    switch (box) {
    case FacadeBox::vs0:
        return "vs0";
    case FacadeBox::vo0:
        return "vo0";
    case FacadeBox::vv0:
        return "vv0";
    case FacadeBox::vn0:
        return "vn0";
    case FacadeBox::vns0:
        return "vns0";
    case FacadeBox::vov0:
        return "vov0";
    case FacadeBox::v0:
        return "v0";
    }
    return "";
}

plat::Control *control(const char *form, const char *name, int index) {
    plat::Form *f = openForm(QString::fromUtf8(form));
    return f ? f->control(QString::fromUtf8(name), index) : nullptr;
}

void setText(const char *form, const char *name, const std::string &text) {
    if (plat::Control *c = control(form, name, 2))
        c->setBoxText(QString::fromStdString(text));
}

} // namespace

plat::Form *openForm(const QString &name) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<plat::Form *>(w); f && f->Name() == name)
            return f;
    return nullptr;
}

std::string QtEnvelopeDialogBoxes::facadeBoxText(FacadeBox box) const {
    plat::Control *c = control("Kon_wall", boxName(box), 2);
    return c ? c->BoxText().toStdString() : std::string();
}

void QtEnvelopeDialogBoxes::setFacadeBoxText(FacadeBox box, const std::string &text) {
    setText("Kon_wall", boxName(box), text);
}

void QtEnvelopeDialogBoxes::showFacadePanel(int panel) {
    const std::pair<const char *, int> panels[] = {{"Panel1", 1}, {"Panel2", 2}, {"Panel4", 4}};
    for (const auto &[name, number] : panels)
        if (plat::Control *c = control("Kon_wall", name, 2))
            if (QWidget *w = c->asWidget())
                w->setVisible(number == panel);
}

void QtEnvelopeDialogBoxes::setRoofBoxText(const std::string &text) {
    setText("Kon_roof", "rvarde", text);
}

void QtEnvelopeDialogBoxes::setSlabBoxText(const std::string &text) {
    setText("Kon_base", "bvarde", text);
}

bool windowValueIntoOpenDialog(int target, int element, float value) {
    const QString text = QString::fromStdString(singleText(value));
    if (target == 4) {
        // Roof windows: the U-value box is element 6, the solar factor's 5.
        plat::Control *box = control("Kon_roof", "rvarde", element == 2 ? 6 : 5);
        if (!box)
            return false;
        box->setBoxText(text);
        return true;
    }
    if (target < 0 || target > 3 || !(buildingSession().EnvelopeFormsOpen & 1))
        return false;
    plat::Form *w = openForm(QStringLiteral("Kon_win"));
    if (!w)
        return false;
    const char *boxes[] = {"vs0", "vo0", "vv0", "vn0"};
    // The south value is also the one the dialog shows for all facades together.
    if (target == 0)
        w->ctl<plat::TextBox>("v0", element)->setText(text);
    w->ctl<plat::TextBox>(boxes[target], element)->setText(text);
    return true;
}

bool deliverToSender(QPointer<QWidget> &sender, const std::string &text) {
    QPointer<QWidget> target = sender;
    sender = nullptr;
    if (!target || target->objectName() != QLatin1String("ConstructSpec"))
        return false;
    return QMetaObject::invokeMethod(target.data(), "SetUVal", Qt::DirectConnection,
                                     Q_ARG(QString, QString::fromStdString(text)));
}

} // namespace qel
