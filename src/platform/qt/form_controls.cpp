#include "platform/qt/form_controls.h"

namespace plat {

CheckBox::CheckBox(QWidget *parent) : ControlBase(parent) {
    setTristate(true);
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    return 0;
}

void CheckBox::setValue(int value) {
    if (value < 0 || value > 2)
        throw vb::InvalidProcedureCall();
    setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void CheckBox::nextCheckState() {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void ComboBox::setBoxText(const QString &text) {
    if (isEditable()) {
        setEditText(text);
        return;
    }
    // A list-only box takes a text only when it is one of its entries.
    int at = findText(text, Qt::MatchFixedString);
    if (at < 0)
        throw vb::RuntimeError(383, "'Text' property is read-only");
    setCurrentIndex(at);
}

QString ListBox::List(int index) const {
    const QListWidgetItem *it = item(index);
    return it ? it->text() : QString();
}

TabControl::TabControl(QWidget *parent) : ControlBase(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int now) {
        int before = previous_;
        previous_ = now;
        if (before >= 0)
            emit Click(before);
    });
}

QString TabControl::TabCaption(int tab) const {
    if (tab < 0 || tab >= count())
        throw vb::SubscriptOutOfRange();
    return tabText(tab);
}

void TabControl::setTabCaption(int tab, const QString &caption) {
    if (tab < 0 || tab >= count())
        throw vb::SubscriptOutOfRange();
    setTabText(tab, caption);
}

QString ListView::HeaderTag(int column) const {
    return headerItem()->data(column, Qt::UserRole).toString();
}

void ListView::setHeaderTag(int column, const QString &tag) {
    headerItem()->setData(column, Qt::UserRole, tag);
}

} // namespace plat
