#pragma once
// The base of our windows. A window keeps every control under its name (and index, for control arrays),
// so form translation and tests reach them by name. Each control knows the original's type name
// ("CommandButton", "Label", ...), because form translation dispatches on it, and offers Tag, Caption and
// ToolTipText. Positions and sizes are in twips, 15 twips to the pixel.
//
// The one way to write a window, as Restore_OldRuns_Form (ui/forms/restore_old_runs_form.*) does:
// - Its static controls are in a Designer form, name.ui beside name.cpp (compiled by uic), as our control
//   classes promoted in the form. Code keeps the behaviour and the geometry computed at run time; a
//   control made at run time is added with add<T>() (or loaded into its array).
// - The window derives from plat::Form, keeps the generated struct as a member (a unique_ptr to
//   Ui::Name, declared ahead in the header), calls ui_->setupUi(this) and adoptControls() in its
//   constructor, and reaches its controls as ui_->Name, never by a string, so a rename in Designer fails
//   at compile time. Control arrays are gathered from the struct once, in the constructor.
// - It receives the document and the models it edits as constructor arguments; what outlives its
//   widgets is its State, kept in a FormSlot that is a named member of its area's windows' state
//   (programWindows().restoreOldRunsForm() in ui/forms/program_windows_state.h).
// - It is shown modeless through its slot (programWindows().restoreOldRunsForm().load(args...)
//   .showInFront()), or modal through showModal() below.
//   A window without a State is held by a QPointer member instead and shown through showAfresh() or
//   showKept() (common/forms/window_slot.h).
// - A window that is a dialog box (a dialog's frame, Esc closes it, Enter clicks its default button)
//   calls makeDialogBox() after setupUi; no window derives from QDialog.
//
// A control of a kind not given in form_controls.h is made by deriving from ControlBase<SomeQtWidget> and
// returning its type name from vbTypeName(); a form promotes it with the header that declares it.
// moc cannot parse the concepts in vb.h; it needs none of it.
#ifndef Q_MOC_RUN
#include "platform/vb.h"
#endif

#include <QPointer>
#include <QString>
#include <QWidget>

class QScreen;

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace plat {

// ---- Twips ---------------------------------------------------------------------------------------

inline constexpr int twipsPerPixel = 15;
// Nearest whole pixel.
int twipsToPixels(double twips);
inline double pixelsToTwips(int pixels) {
    return static_cast<double>(pixels) * twipsPerPixel;
}

// ---- Window frames -------------------------------------------------------------------------------

// Puts a top-level window's frame (its title bar's corner, as pos() reads it) at `at`. Qt's move() places
// the inside instead while the window system has made the window but not framed it yet, which put title
// bars above the screen.
void placeFrame(QWidget &window, QPoint at);
// The room the window system's frame takes around a window's inside: its own frame's once framed, else
// another framed window's of the program, and never less than a title bar and borders, so that a window
// sized to the screen before it is framed still fits once it is.
QMargins frameRoom(const QWidget &window);

// A property the control kind does not have, as the original reports it (error 438). Form translation
// relies on it to skip such properties.
class PropertyMissing : public vb::RuntimeError {
public:
    PropertyMissing() : vb::RuntimeError(438, "Object doesn't support this property or method") {}
};

// "&Avbryt" as shown on a label: single "&" dropped, "&&" shown as "&", CR LF as a line break.
QString displayCaption(const QString &caption);

class Form;

// ---- Controls ------------------------------------------------------------------------------------

class Control {
public:
    virtual ~Control();

    // The original's type name: "CommandButton", "Label", "TextBox", "Menu", "SSTab", ...
    virtual QString vbTypeName() const = 0;
    virtual QObject *qobject() = 0;
    virtual const QObject *qobject() const = 0;
    // The widget; nullptr for a menu item.
    QWidget *asWidget() { return qobject()->isWidgetType() ? static_cast<QWidget *>(qobject()) : nullptr; }
    const QWidget *asWidget() const {
        return qobject()->isWidgetType() ? static_cast<const QWidget *>(qobject()) : nullptr;
    }

    const QString &Name() const { return name_; }
    // The index within its control array; -1 for a control outside any array.
    int Index() const { return index_; }
    Form *form() const { return form_; }

    const QString &Tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

    // Kinds without the property throw PropertyMissing.
    virtual QString Caption() const { throw PropertyMissing(); }
    virtual void setCaption(const QString &) { throw PropertyMissing(); }
    // The Text property of text and combo boxes.
    virtual QString BoxText() const { throw PropertyMissing(); }
    virtual void setBoxText(const QString &) { throw PropertyMissing(); }
    virtual QString ToolTipText() const;
    virtual void setToolTipText(const QString &text);

    // Position within the container and size, in twips. A menu item has none (PropertyMissing).
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, double top, std::optional<double> width = {}, std::optional<double> height = {});

protected:
    Control() = default;
    // The control has come from a Designer form with its properties set there.
    virtual void designed() {}

private:
    friend class Form;
    QWidget &requireWidget() const;

    QString name_;
    int index_ = -1;
    QString tag_;
    Form *form_ = nullptr;
};

// A control made from a Qt widget (or QAction): class MyKind : public ControlBase<QSomething> { ... }.
template <class W> class ControlBase : public W, public Control {
public:
    using W::W;
    QObject *qobject() override { return this; }
    const QObject *qobject() const override { return this; }
};

// Puts a menu item into every menu that holds after, just behind it.
void placeMenuItemAfter(Control &item, Control &after);

// ---- Control arrays ------------------------------------------------------------------------------

class ControlArrayBase {
public:
    virtual ~ControlArrayBase() = default;

protected:
    friend class Form;
    virtual void attach(Control &element) = 0;
};

// The elements of one control array, by index, and its handlers: one handler per event for all elements,
// given the element's index. Handlers also reach elements loaded later.
template <class T> class ControlArray : public ControlArrayBase {
public:
    ControlArray(Form &form, QString name) : form_(form), name_(std::move(name)) {}

    // The element, or nullptr when that index is not loaded.
    T *find(int index) const;
    // The element; SubscriptOutOfRange when that index is not loaded.
    T *operator()(int index) const {
        if (T *element = find(index))
            return element;
        throw vb::SubscriptOutOfRange();
    }
    std::vector<int> indexes() const;
    int Count() const { return static_cast<int>(indexes().size()); }
    int LBound() const;
    int UBound() const;

    // handler(index) runs on signal of every element, present and future.
    template <class Signal> void on(Signal signal, std::function<void(int)> handler) {
        auto connect = [signal, handler](T &element, int index) {
            QObject::connect(&element, signal, &element, [handler, index] { handler(index); });
        };
        for (int index : indexes())
            connect(*find(index), index);
        connectors_.push_back(connect);
    }

    // A new element at index, copied from the lowest-numbered one (container, geometry, font, tag,
    // caption, tool tip, enabled) and hidden, as the original's Load statement makes it.
    T *load(int index);
    // Removes a loaded element (not element 0's template role: any index may go).
    void unload(int index);

private:
    void attach(Control &element) override {
        T &typed = dynamic_cast<T &>(element);
        for (auto &connect : connectors_)
            connect(typed, element.Index());
    }

    Form &form_;
    QString name_;
    std::vector<std::function<void(T &, int)>> connectors_;
};

// ---- Forms ---------------------------------------------------------------------------------------

class Form : public QWidget {
    Q_OBJECT
public:
    // name is the form's Name and objectName. A form is a top-level window.
    explicit Form(const QString &name, QWidget *parent = nullptr);
    ~Form() override;

    QString Name() const { return objectName(); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
    const QString &Tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

    // Creates a control of kind T named name inside container (the form itself when null) and registers
    // it. With index >= 0 it is element index of the control array name. objectName is "Name" or
    // "Name_<index>".
    template <class T> T *add(const QString &name, QWidget *container = nullptr, int index = -1) {
        static_assert(std::is_base_of_v<Control, T>, "a form holds controls");
        T *control = new T(container ? container : &contents());
        enroll(*control, name, index);
        return control;
    }
    template <class T> T *addAt(const QString &name, int index, QWidget *container = nullptr) {
        return add<T>(name, container, index);
    }

    // The control by name (letter case ignored, as the original) and index; nullptr when there is none.
    Control *control(const QString &name, int index = -1) const;
    template <class T> T *find(const QString &name, int index = -1) const {
        return dynamic_cast<T *>(control(name, index));
    }
    // The control, which must be there with that kind: a missing one is a fault of the window's own
    // description, not of the user's input.
    template <class T = Control> T *ctl(const QString &name, int index = -1) const {
        T *c = find<T>(name, index);
        if (!c)
            throw std::logic_error("no control " + name.toStdString() + " of that kind on " +
                                   objectName().toStdString());
        return c;
    }
    // The widget the form's own controls sit on: the form itself, or the page that scrolls inside it when
    // the form was larger than its screen.
    QWidget &contents();
    // Every control in the order they were added: the original's control collection.
    const std::vector<Control *> &controls() const { return controls_; }

    // Takes in the controls a Designer form built under this window, in the form's order. A control with
    // the dynamic property Index is element Index of the array Name, objectName "Name_<Index>". The
    // dynamic properties Tag and Caption give a control's (and the window's) Tag and a caption kept as
    // written ("&Avbryt").
    void adoptControls();

    // The control array name, created empty on first use.
    template <class T> ControlArray<T> &array(const QString &name);
    // A new element at index of the control array that element belongs to, made as load() makes it.
    template <class T> T *loadLike(const T &element, int index) {
        return array<T>(element.Name()).load(index);
    }

    // Window position and outer size in twips; for a window inside the main window's client area, the
    // position within that area.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, double top, std::optional<double> width = {}, std::optional<double> height = {});
    // 0 normal, 1 minimised, 2 maximised.
    int WindowState() const;
    void setWindowState(int state);
    // Whether the window lives in the main window's client area.
    bool MDIChild() const;

    // Closes the window. A window held by a FormSlot then ends with its widgets; what it keeps outside
    // them (the slot's state) stays.
    void Unload() { close(); }

    // Shows the window in front of the others.
    void showInFront();
    // A window shown for another window (its owner) stays above it.
    void setVisible(bool visible) override;

    // Makes the window a dialog box: a dialog's frame, centred over the window it belongs to (or the
    // screen) each time it is shown until it is moved, Esc (no modifier) closes it, and Enter clicks the
    // focused push button, or else the visible default one. Call after setupUi, before it is shown.
    void makeDialogBox();
    bool isDialogBox() const { return dialogBox_; }
    // Shows the window modal over the window it belongs to, without waiting for it.
    void showOverOwner();

    // The next activation is one the program caused (it showed the window and ran its handler itself, or
    // one of its own message boxes or dialogs closes); it is not the user coming back.
    void ignoreNextActivation() { swallowActivation_ = true; }
    // Runs box() (a message box or dialog over this window); the activation when it closes is ignored.
    template <class Box> auto besideBox(Box &&box) {
        ignoreNextActivation();
        return box();
    }

signals:
    // The window closed (by Unload, its close box or the program), or ends while shown or never closed.
    void unloaded();

protected:
    // Return false to keep the window open when it is asked to close.
    virtual bool queryUnload() { return true; }
    // The user came back to this window from another one (and it was first shown). Qt activates a
    // window again after each of its message boxes and dialogs; those activations do not come here.
    virtual void userActivated() {}
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class Control;
    template <class T> friend class ControlArray;
    void enroll(Control &control, const QString &name, int index);
    void forget(Control &control);
    // The widget that carries the frame: the sub-window when the form sits in a client area.
    QWidget &outer();
    const QWidget &outer() const;
    // The window this one belongs to: its parent's window, else the program's main window.
    QWidget *owner() const;
    QScreen *ownScreen() const;
    void centreOverOwner();
    // Moves the window inside the screen's free area when it lies partly beyond it.
    void keepOnScreen();
    QPoint insideScreen(QPoint at, const QRect &free) const;
    QSize frameSize() const;
    QSize screenRoom() const;
    // Makes a window larger than the screen's free area fit it, its content scrolling inside it.
    void fitScreen();

    QWidget *page_ = nullptr; // the scrolled page, once the window did not fit its screen

    QString tag_;
    std::vector<Control *> controls_;
    std::map<QString, std::map<int, Control *>> byName_; // key: lower-cased name
    std::map<QString, std::unique_ptr<ControlArrayBase>> arrays_;
    bool loaded_ = true; // false from a close until the window is shown again
    bool swallowActivation_ = false;
    bool dialogBox_ = false;
};

// ---- Showing a window modally ------------------------------------------------------------------

// How showModal holds the window: made for this one modal use (it is shown modal over the whole program and
// ends when unloaded), or kept (its opener has shown it modal, and whoever holds it ends it).
enum class ModalWindow { OneUse, Kept };

// Returns once the window is unloaded (or ends). whenUnloaded runs as it unloads, while its controls still
// exist. caller, when given, is disabled while the window is open and enabled again after.
void showModal(Form *window, const std::function<void()> &whenUnloaded = {}, QWidget *caller = nullptr,
               ModalWindow held = ModalWindow::OneUse);

// Shows the window in front of the others without waiting, the rest of the program blocked until it closes.
template <class F> F &showInFrontModal(F &window) {
    window.setWindowModality(Qt::ApplicationModal);
    window.showInFront();
    return window;
}

// ---- Window variables that outlive the window ----------------------------------------------------

// Holds one window and its variables. The window is made on first use and ends on Unload; State lives on
// in the slot, as the original's form variables did after Unload. F is constructed as F(State &, args...)
// and must declare `using State = ...;`. Keep the slot in the program state.
template <class F> class FormSlot {
public:
    using State = typename F::State;

    FormSlot() = default;
    FormSlot(const FormSlot &) = delete;
    FormSlot &operator=(const FormSlot &) = delete;
    ~FormSlot() { delete form_.data(); }

    // The loaded window, made when there is none.
    template <class... Args> F &load(Args &&...args) {
        if (!form_) {
            F *form = new F(state, std::forward<Args>(args)...);
            form_ = form;
            QObject::connect(form, &Form::unloaded, form, [this, form] {
                if (form_ == form) {
                    form_ = nullptr;
                    form->deleteLater();
                }
            });
        }
        return *form_;
    }
    F *form() const { return form_.data(); }
    bool isLoaded() const { return !form_.isNull(); }
    void unload() {
        if (form_)
            form_->Unload();
    }

    State state{};

private:
    QPointer<F> form_;
};

// ---- Template members ----------------------------------------------------------------------------

template <class T> T *ControlArray<T>::find(int index) const {
    return dynamic_cast<T *>(form_.control(name_, index));
}

template <class T> std::vector<int> ControlArray<T>::indexes() const {
    std::vector<int> result;
    auto it = form_.byName_.find(name_.toLower());
    if (it != form_.byName_.end())
        for (const auto &[index, control] : it->second)
            if (index >= 0)
                result.push_back(index);
    return result;
}

template <class T> int ControlArray<T>::LBound() const {
    auto all = indexes();
    if (all.empty())
        throw vb::SubscriptOutOfRange();
    return all.front();
}

template <class T> int ControlArray<T>::UBound() const {
    auto all = indexes();
    if (all.empty())
        throw vb::SubscriptOutOfRange();
    return all.back();
}

template <class T> T *ControlArray<T>::load(int index) {
    if (find(index))
        throw std::logic_error("control array element already loaded");
    auto all = indexes();
    if (all.empty())
        throw vb::SubscriptOutOfRange();
    T *model = find(all.front());
    T *element = nullptr;
    if constexpr (std::is_base_of_v<QWidget, T>) {
        element = form_.template add<T>(name_, model->parentWidget(), index);
        element->setGeometry(model->geometry());
        element->setFont(model->font());
        element->setToolTip(model->toolTip());
    } else {
        element = form_.template add<T>(name_, nullptr, index);
        placeMenuItemAfter(*element, *find(all.back()));
    }
    element->setTag(model->Tag());
    element->setEnabled(model->isEnabled());
    try {
        element->setCaption(model->Caption());
    } catch (const PropertyMissing &) {
    }
    element->setVisible(false);
    return element;
}

template <class T> void ControlArray<T>::unload(int index) {
    delete (*this)(index);
}

template <class T> ControlArray<T> &Form::array(const QString &name) {
    auto &slot = arrays_[name.toLower()];
    if (!slot)
        slot = std::make_unique<ControlArray<T>>(*this, name);
    return dynamic_cast<ControlArray<T> &>(*slot);
}

} // namespace plat
