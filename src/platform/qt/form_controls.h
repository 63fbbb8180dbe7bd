#pragma once
// The control kinds of our windows, each a Qt widget with the original's type name and properties.
// Events: a value set from code raises the same signal as the user's edit (TextBox textChanged, CheckBox
// stateChanged on a real change, OptionButton toggled, ComboBox/ListBox currentRowChanged or
// currentIndexChanged), as the original's Change and Click events did. Fills that must stay quiet use
// QSignalBlocker.
#include "platform/qt/form.h"
#include "platform/qt/image_canvas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include <memory>

namespace plat {

class CommandButton : public ControlBase<QPushButton> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("CommandButton"); }
    QString Caption() const override { return text(); }
    void setCaption(const QString &caption) override { setText(caption); }
};

// Keeps the caption as written ("&Avbryt") and shows it without the access-key marks.
class Label : public ControlBase<QLabel> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("Label"); }
    QString Caption() const override { return caption_; }
    void setCaption(const QString &caption) override {
        caption_ = caption;
        setText(displayCaption(caption));
        if (elideMiddle_)
            setToolTip(text());
    }
    // A one-line caption too long for the label (a file's path) is shown with its middle left out, so its
    // start and its end stay readable; the whole caption is its tool tip. Caption() stays whole.
    void setElideMiddle(bool on);
    // The text as the label shows it.
    QString shownText() const;

protected:
    // A caption the form gave as plain text is shown as written.
    void designed() override {
        if (caption_.isEmpty())
            caption_ = text();
    }
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
    bool elideMiddle_ = false;
};

class TextBox : public ControlBase<QLineEdit> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("TextBox"); }
    QString BoxText() const override { return text(); }
    void setBoxText(const QString &text) override { setText(text); }
};

class Frame : public ControlBase<QGroupBox> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("Frame"); }
    QString Caption() const override { return title(); }
    void setCaption(const QString &caption) override { setTitle(caption); }
};

// Three states: 0 unchecked, 1 checked, 2 greyed (mixed). A user's click toggles between 0 and 1 only.
class CheckBox : public ControlBase<QCheckBox> {
public:
    explicit CheckBox(QWidget *parent = nullptr);
    QString vbTypeName() const override { return QStringLiteral("CheckBox"); }
    QString Caption() const override { return text(); }
    void setCaption(const QString &caption) override { setText(caption); }
    int Value() const;
    void setValue(int value);

protected:
    void nextCheckState() override;
};

// Option buttons in one container exclude each other.
class OptionButton : public ControlBase<QRadioButton> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("OptionButton"); }
    QString Caption() const override { return text(); }
    void setCaption(const QString &caption) override { setText(caption); }
    bool Value() const { return isChecked(); }
    void setValue(bool value) { setChecked(value); }
};

class ComboBox : public ControlBase<QComboBox> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("ComboBox"); }
    QString BoxText() const override { return currentText(); }
    void setBoxText(const QString &text) override;
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index) { setCurrentIndex(index); }
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    void AddItem(const QString &item) { addItem(item); }
    void Clear() { clear(); }
};

class ListBox : public ControlBase<QListWidget> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("ListBox"); }
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index) { setCurrentRow(index); }
    int ListCount() const { return count(); }
    QString List(int index) const;
    void AddItem(const QString &item) { addItem(item); }
    void Clear() { clear(); }
};

// A picture box keeps what is drawn on it: a persistent image, drawn through its canvas or replaced as a
// whole, which the box shows from its top-left corner (or stretched over the box). A box nothing was drawn
// on shows its background (or white, when asked), so a picture box can also hold other controls.
class PictureBox : public ControlBase<QFrame> {
public:
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;
    QString vbTypeName() const override { return QStringLiteral("PictureBox"); }

    // The drawing surface over the persistent image; made anew (white) when the box has changed its size.
    ImageCanvas &canvas();
    // The persistent image; null when nothing was drawn.
    QImage image() const;
    // Replaces the persistent image.
    void setImage(const QImage &image);
    // Replaces the drawing by a picture drawn from the top-left corner at its own size.
    void setPicture(const QImage &picture);
    // The image fills the box instead of lying at its own size.
    void setStretched(bool stretched) { stretched_ = stretched; }
    // White where nothing was drawn yet.
    void setBlankWhite(bool white) { blankWhite_ = white; }
    // Shows what was drawn.
    void refresh() { update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<ImageCanvas> canvas_;
    bool stretched_ = false;
    bool blankWhite_ = false;
};

class Image : public ControlBase<QLabel> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("Image"); }
};

// A menu entry. Put it into a QMenu or QMenuBar with addAction. It has no tool tip.
class MenuItem : public ControlBase<QAction> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("Menu"); }
    QString Caption() const override { return text(); }
    void setCaption(const QString &caption) override { setText(caption); }
    QString ToolTipText() const override { throw PropertyMissing(); }
    void setToolTipText(const QString &) override { throw PropertyMissing(); }
};

// The tabbed dialog control. Click(previousTab) follows every change of the current tab, also from code.
class TabControl : public ControlBase<QTabWidget> {
    Q_OBJECT
public:
    explicit TabControl(QWidget *parent = nullptr);
    QString vbTypeName() const override { return QStringLiteral("SSTab"); }
    int Tabs() const { return count(); }
    QString TabCaption(int tab) const;
    void setTabCaption(int tab, const QString &caption);
    int Tab() const { return currentIndex(); }
    void setTab(int tab) { setCurrentIndex(tab); }

signals:
    void Click(int previousTab);

private:
    int previous_ = -1;
};

// A strip of tabs; each tab has a caption, a tag and a tool tip (1-based in the original, 0-based here).
class TabStrip : public ControlBase<QTabBar> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("TabStrip"); }
    QString TabTag(int tab) const { return tabData(tab).toString(); }
    void setTabTag(int tab, const QString &tag) { setTabData(tab, tag); }
};

// A tool bar; its buttons are its actions, each with a tag (the action's data) and a tool tip.
class Toolbar : public ControlBase<QToolBar> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("Toolbar"); }
};

// A list view in report style; each column header has a text and a tag.
class ListView : public ControlBase<QTreeWidget> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("ListView"); }
    QString HeaderTag(int column) const;
    void setHeaderTag(int column, const QString &tag);
};

} // namespace plat
