#include "platform/qt/form.h"

#include "platform/qt/fonts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

namespace plat {

int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

QString displayCaption(const QString &caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        QChar c = caption[i];
        if (c == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                shown += u'&';
                ++i;
            }
            continue;
        }
        if (c == u'\r' && i + 1 < caption.size() && caption[i + 1] == u'\n')
            continue;
        shown += c;
    }
    return shown;
}

void placeMenuItemAfter(Control &item, Control &after) {
    auto *action = qobject_cast<QAction *>(item.qobject());
    auto *anchor = qobject_cast<QAction *>(after.qobject());
    if (!action || !anchor)
        return;
    for (QObject *holder : anchor->associatedObjects()) {
        auto *menu = qobject_cast<QMenu *>(holder);
        if (!menu)
            continue;
        const auto actions = menu->actions();
        qsizetype at = actions.indexOf(anchor);
        menu->insertAction(at + 1 < actions.size() ? actions[at + 1] : nullptr, action);
    }
}

// ---- Control -------------------------------------------------------------------------------------

Control::~Control() {
    if (form_)
        form_->forget(*this);
}

QWidget &Control::requireWidget() const {
    auto *w = const_cast<Control *>(this)->asWidget();
    if (!w)
        throw PropertyMissing();
    return *w;
}

QString Control::ToolTipText() const {
    return requireWidget().toolTip();
}

void Control::setToolTipText(const QString &text) {
    requireWidget().setToolTip(text);
}

double Control::Left() const {
    return pixelsToTwips(requireWidget().x());
}
double Control::Top() const {
    return pixelsToTwips(requireWidget().y());
}
double Control::Width() const {
    return pixelsToTwips(requireWidget().width());
}
double Control::Height() const {
    return pixelsToTwips(requireWidget().height());
}
void Control::setLeft(double twips) {
    QWidget &w = requireWidget();
    w.move(twipsToPixels(twips), w.y());
}
void Control::setTop(double twips) {
    QWidget &w = requireWidget();
    w.move(w.x(), twipsToPixels(twips));
}
void Control::setWidth(double twips) {
    QWidget &w = requireWidget();
    w.resize(twipsToPixels(twips), w.height());
}
void Control::setHeight(double twips) {
    QWidget &w = requireWidget();
    w.resize(w.width(), twipsToPixels(twips));
}
void Control::Move(double left, double top, std::optional<double> width, std::optional<double> height) {
    QWidget &w = requireWidget();
    w.setGeometry(twipsToPixels(left), twipsToPixels(top), width ? twipsToPixels(*width) : w.width(),
                  height ? twipsToPixels(*height) : w.height());
}


// ---- Window frames -------------------------------------------------------------------------------

namespace {

QMargins marginsOf(const QWidget &w) {
    const QRect frame = w.frameGeometry(), inner = w.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

bool isFramed(const QWidget &w) {
    return w.isWindow() && w.testAttribute(Qt::WA_WState_Created) && w.frameGeometry() != w.geometry();
}

// The frame of a window the window system has not framed yet, as it frames the program's other windows.
std::optional<QMargins> borrowedFrame(const QWidget &window) {
    if (isFramed(window))
        return marginsOf(window);
    for (const QWidget *other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && isFramed(*other) &&
            !(other->windowFlags() & Qt::FramelessWindowHint) && !other->inherits("QMenu"))
            return marginsOf(*other);
    return std::nullopt;
}

} // namespace

QMargins frameRoom(const QWidget &window) {
    // A title bar of two lines of the window's text at least, borders of a few pixels.
    const int title = 2 * window.fontMetrics().height();
    const QMargins least(4, std::max(title, 24), 4, 4);
    const QMargins known = borrowedFrame(window).value_or(QMargins());
    return {std::max(known.left(), least.left()), std::max(known.top(), least.top()),
            std::max(known.right(), least.right()), std::max(known.bottom(), least.bottom())};
}

namespace {

// Waits for the window system to frame a window placed before it was framed, and then puts the frame
// where it was asked for: the window system keeps the inside where Qt put it, with the title bar above.
// It stays until the window hides or goes elsewhere, for a window manager that places the window by the
// first request once more when it takes it over.
class FramePlace : public QObject {
public:
    FramePlace(QWidget &window, QPoint at, QPoint inside) : QObject(&window), at_(at), inside_(inside) {
        setObjectName(QStringLiteral("FramePlace"));
        window.installEventFilter(this);
    }
    void retarget(QPoint at, QPoint inside) {
        at_ = at;
        inside_ = inside;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto &window = static_cast<QWidget &>(*watched);
        switch (event->type()) {
        case QEvent::Hide:
            done(window);
            return false;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::WindowActivate:
            break;
        default:
            return false;
        }
        if (!window.isVisible() || !isFramed(window))
            return false;
        if (window.frameGeometry().topLeft() == at_) {
            placed_ = true;
            return false;
        }
        if (placed_ && window.geometry().topLeft() != inside_) {
            done(window); // moved on since, by the user or the program
            return false;
        }
        placed_ = true;
        const bool moved = window.testAttribute(Qt::WA_Moved);
        inside_ = window.geometry().topLeft();
        window.move(at_);
        window.setAttribute(Qt::WA_Moved, moved);
        inside_ = window.geometry().topLeft();
        return false;
    }

private:
    void done(QWidget &window) {
        window.removeEventFilter(this);
        deleteLater();
    }
    QPoint at_, inside_;
    bool placed_ = false;
};

} // namespace

void placeFrame(QWidget &window, QPoint at) {
    auto *pending = dynamic_cast<FramePlace *>(
        window.findChild<QObject *>(QStringLiteral("FramePlace"), Qt::FindDirectChildrenOnly));
    if (!window.isWindow() || !window.testAttribute(Qt::WA_WState_Created) || isFramed(window)) {
        // Not made yet, Qt places the frame when it shows; framed, move() is the frame's.
        window.move(at);
        if (pending)
            pending->retarget(at, window.geometry().topLeft());
        return;
    }
    // Made but not framed: the inside goes where a frame like the program's other windows' leaves it,
    // and the frame is put right once it is known.
    const QMargins frame = borrowedFrame(window).value_or(QMargins());
    const QPoint inside = at + QPoint(frame.left(), frame.top());
    window.move(inside);
    if (pending)
        pending->retarget(at, inside);
    else
        new FramePlace(window, at, inside);
}

// ---- Form ----------------------------------------------------------------------------------------

namespace {

// Input in the window means the user is back; an activation the form's own box owed it may never come
// (a platform without window activation), so it stops being expected. A helper of its own watches the
// program's input, so that the windows' own event filters see only what they are installed on.
class InputWatch : public QObject {
public:
    InputWatch(Form &form, std::function<void()> userInput)
        : QObject(&form), form_(form), input_(std::move(userInput)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) &&
            watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w == &form_ || form_.isAncestorOf(w))
                input_();
        }
        return false;
    }

private:
    Form &form_;
    std::function<void()> input_;
};

} // namespace

namespace {

// A shown window that grows (a page of its own made visible, a layout that needs more room) keeps to the
// screen as it did when it was shown. A helper of its own sees the resizes, whatever the window's own
// handlers do with them.
class ScreenKeeper : public QObject {
public:
    ScreenKeeper(QWidget &window, std::function<void()> keep) : QObject(&window), keep_(std::move(keep)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if ((event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) && !busy_) {
            const auto &w = static_cast<const QWidget &>(*watched);
            if (w.isWindow() && w.isVisible()) {
                busy_ = true;
                keep_();
                busy_ = false;
            }
        }
        return false;
    }

private:
    std::function<void()> keep_;
    bool busy_ = false;
};

} // namespace

Form::Form(const QString &name, QWidget *parent) : QWidget(parent, Qt::Window) {
    waitForFontConfiguration();
    setObjectName(name);
    new InputWatch(*this, [this] { swallowActivation_ = false; });
    new ScreenKeeper(*this, [this] {
        const QSize room = screenRoom();
        if (width() > room.width() || height() > room.height()) {
            fitScreen();
            keepOnScreen();
        }
    });
}

Form::~Form() {
    if (loaded_) {
        loaded_ = false;
        emit unloaded();
    }
    // The controls end with the widget tree after this; they must not reach back into a half-gone form.
    for (Control *c : controls_)
        c->form_ = nullptr;
    controls_.clear();
    byName_.clear();
    // Taking the widget tree down moves the focus out of its boxes; their handlers belong to the part of the
    // window that is already gone.
    for (QObject *child : findChildren<QObject *>())
        child->blockSignals(true);
}

void Form::enroll(Control &control, const QString &name, int index) {
    auto &entries = byName_[name.toLower()];
    if (entries.count(index))
        throw std::logic_error("a control of that name and index is already on the form");
    control.name_ = name;
    control.index_ = index;
    control.form_ = this;
    control.qobject()->setObjectName(index >= 0 ? name + u'_' + QString::number(index) : name);
    entries[index] = &control;
    controls_.push_back(&control);
    if (index >= 0) {
        auto it = arrays_.find(name.toLower());
        if (it != arrays_.end())
            it->second->attach(control);
    }
}

void Form::forget(Control &control) {
    std::erase(controls_, &control);
    auto it = byName_.find(control.name_.toLower());
    if (it != byName_.end()) {
        it->second.erase(control.index_);
        if (it->second.empty())
            byName_.erase(it);
    }
    control.form_ = nullptr;
}

namespace {

// An element of a control array carries its index in the dynamic property Index, and its objectName is
// "Name_<index>"; any other control is known by its objectName alone (which may end in "_2" too).
std::pair<QString, int> nameAndIndex(const QObject &o) {
    const QString objectName = o.objectName();
    const QVariant index = o.property("Index");
    if (!index.isValid())
        return {objectName, -1};
    const QString tail = u'_' + QString::number(index.toInt());
    if (index.toInt() < 0 || !objectName.endsWith(tail))
        throw std::logic_error("control array element " + objectName.toStdString() + " is misnamed");
    return {objectName.chopped(tail.size()), index.toInt()};
}

void adoptTree(Form &form, QObject &parent, std::vector<Control *> &found) {
    for (QObject *child : parent.children()) {
        if (child->isWidgetType() && static_cast<QWidget *>(child)->isWindow())
            continue;
        if (auto *c = dynamic_cast<Control *>(child); c && !c->form())
            found.push_back(c);
        adoptTree(form, *child, found);
    }
}

} // namespace

void Form::adoptControls() {
    std::vector<Control *> found;
    adoptTree(*this, *this, found);
    for (Control *c : found) {
        QObject &o = *c->qobject();
        const auto [name, index] = nameAndIndex(o);
        enroll(*c, name, index);
        if (QVariant tag = o.property("Tag"); tag.isValid())
            c->setTag(tag.toString());
        if (QVariant caption = o.property("Caption"); caption.isValid())
            c->setCaption(caption.toString());
        c->designed();
    }
    if (QVariant tag = property("Tag"); tag.isValid())
        setTag(tag.toString());
}

Control *Form::control(const QString &name, int index) const {
    auto it = byName_.find(name.toLower());
    if (it == byName_.end())
        return nullptr;
    auto found = it->second.find(index);
    return found == it->second.end() ? nullptr : found->second;
}

QWidget &Form::outer() {
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return *sub;
    return *this;
}

const QWidget &Form::outer() const {
    return const_cast<Form *>(this)->outer();
}

bool Form::MDIChild() const {
    return qobject_cast<QMdiSubWindow *>(parentWidget()) != nullptr;
}

double Form::Left() const {
    return pixelsToTwips(outer().frameGeometry().x());
}
double Form::Top() const {
    return pixelsToTwips(outer().frameGeometry().y());
}
double Form::Width() const {
    return pixelsToTwips(outer().frameGeometry().width());
}
double Form::Height() const {
    return pixelsToTwips(outer().frameGeometry().height());
}

void Form::setLeft(double twips) {
    Move(twips, Top());
}
void Form::setTop(double twips) {
    Move(Left(), twips);
}
// A new size is no place chosen: a window not placed yet is still placed as it shows (centred over the window
// it serves), not kept at the screen's corner under the main window's menus.
void Form::setWidth(double twips) {
    const bool placed = outer().testAttribute(Qt::WA_Moved);
    Move(Left(), Top(), twips);
    outer().setAttribute(Qt::WA_Moved, placed);
}
void Form::setHeight(double twips) {
    const bool placed = outer().testAttribute(Qt::WA_Moved);
    Move(Left(), Top(), std::nullopt, twips);
    outer().setAttribute(Qt::WA_Moved, placed);
}

void Form::Move(double left, double top, std::optional<double> width, std::optional<double> height) {
    QWidget &w = outer();
    // Width and Height are outer sizes; the frame's own share is what the window system adds.
    const QRect frame = w.frameGeometry();
    const QRect inner = w.geometry();
    if (width || height) {
        int wpx = width ? twipsToPixels(*width) - (frame.width() - inner.width()) : inner.width();
        int hpx = height ? twipsToPixels(*height) - (frame.height() - inner.height()) : inner.height();
        if (page_ && &w == this) {
            // The size the window's code gives is its content's; the window keeps to the screen.
            const QSize content(std::max(wpx, 0), std::max(hpx, 0));
            page_->setMinimumSize(content);
            if (maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
                setMaximumSize(content);
            const QSize shown = content.boundedTo(screenRoom());
            wpx = shown.width();
            hpx = shown.height();
        }
        w.resize(std::max(wpx, 0), std::max(hpx, 0));
    }
    if (&w == this)
        placeFrame(w, QPoint(twipsToPixels(left), twipsToPixels(top)));
    else
        w.move(twipsToPixels(left), twipsToPixels(top));
    // A shown window the code places (centred over a smaller main window, at a size of its own) stays on
    // the screen, as it does when it is shown.
    if (&w == this && isWindow() && isVisible()) {
        fitScreen();
        keepOnScreen();
    }
}

int Form::WindowState() const {
    const Qt::WindowStates s = outer().windowState();
    if (s & Qt::WindowMinimized)
        return 1;
    if (s & Qt::WindowMaximized)
        return 2;
    return 0;
}

void Form::setWindowState(int state) {
    Qt::WindowState s = state == 1   ? Qt::WindowMinimized
                        : state == 2 ? Qt::WindowMaximized
                                     : Qt::WindowNoState;
    outer().setWindowState(s);
}

void Form::closeEvent(QCloseEvent *event) {
    if (!queryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    if (loaded_) {
        loaded_ = false;
        emit unloaded();
    }
}

void showModal(Form *window, const std::function<void()> &whenUnloaded, QWidget *caller, ModalWindow held) {
    const QPointer<QWidget> disabled(caller);
    if (disabled)
        disabled->setEnabled(false);
    if (held == ModalWindow::OneUse) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowModality(Qt::ApplicationModal);
    }
    QEventLoop loop;
    QObject::connect(window, &Form::unloaded, &loop, [&] {
        if (whenUnloaded)
            whenUnloaded();
        loop.quit();
    });
    // A kept window that its holder deletes ends the wait too.
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (held == ModalWindow::OneUse)
        window->showInFront();
    loop.exec();
    if (disabled)
        disabled->setEnabled(true);
}

void Form::showInFront() {
    show();
    raise();
    activateWindow();
}

void Form::makeDialogBox() {
    dialogBox_ = true;
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    // A dialog's buttons take Enter when they have the focus.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(true);
}

void Form::showOverOwner() {
    setWindowModality(Qt::WindowModal);
    show();
}

void Form::keyPressEvent(QKeyEvent *event) {
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (!dialogBox_ || !plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        for (QPushButton *button : findChildren<QPushButton *>())
            if (button->isDefault() && button->isVisible()) {
                if (button->isEnabled())
                    button->click();
                return;
            }
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Form::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (swallowActivation_) {
        swallowActivation_ = false;
        return;
    }
    userActivated();
}

namespace {

// The window a top-level window belongs to when its opener gave it none: the program's main window.
QWidget *programMainWindow() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QMainWindow") && w->isVisible())
            return w;
    return nullptr;
}

// Whether w stays above `below` (directly or through windows between them).
bool staysAbove(const QWidget &w, const QWidget &below) {
    const QWindow *mine = below.windowHandle();
    for (const QWindow *at = w.windowHandle(); at && mine; at = at->transientParent())
        if (at == mine)
            return true;
    return false;
}

} // namespace

QWidget *Form::owner() const {
    if (parentWidget())
        return parentWidget()->window();
    // The window the user was in when this one opened is the one it serves (the co-run's display, a
    // dialog that opened a helper); else the main window.
    if (QWidget *active = QApplication::activeWindow();
        active && active != this && active->isVisible() && !staysAbove(*active, *this))
        return active;
    QWidget *main = programMainWindow();
    return main == this ? nullptr : main;
}

void Form::setVisible(bool visible) {
    // The window system keeps a window above another only when it is of a dialog's kind (X11 names the
    // window it serves, WM_TRANSIENT_FOR, only for those): a window that serves another becomes one, keeping
    // the buttons of its title bar.
    if (visible && isHidden() && isWindow() && windowType() == Qt::Window && owner()) {
        Qt::WindowFlags hints = windowFlags() & ~Qt::WindowType_Mask;
        if (!(hints & Qt::CustomizeWindowHint))
            hints |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                     Qt::WindowCloseButtonHint;
        setWindowFlags(Qt::Dialog | hints);
    }
    QWidget::setVisible(visible);
}

void Form::showEvent(QShowEvent *event) {
    loaded_ = true;
    // Placed here, once the window exists but before the screen shows it, so the screen keeps the place.
    if (isWindow() && !event->spontaneous()) {
        // A window without an opener stays above the main window, as a window with one stays above it, so a
        // click on the main window never hides a window that blocks it.
        if (QWidget *own = owner(); own && !parentWidget() && windowHandle() && own->windowHandle())
            windowHandle()->setTransientParent(own->windowHandle());
        fitScreen();
        if ((dialogBox_ || !parentWidget()) && !testAttribute(Qt::WA_Moved))
            centreOverOwner();
        else
            keepOnScreen();
    }
    QWidget::showEvent(event);
}

QScreen *Form::ownScreen() const {
    const QWidget *own = owner();
    QScreen *screen = own ? own->screen() : this->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

void Form::centreOverOwner() {
    QScreen *screen = ownScreen();
    if (!screen)
        return;
    const QWidget *own = owner();
    const QRect free = screen->availableGeometry();
    const QPoint centre = own ? own->mapToGlobal(QPoint(own->width() / 2, own->height() / 2)) : free.center();
    // The frame's share left of and above the inside, as the window system frames the program's windows.
    const QMargins frame = borrowedFrame(*this).value_or(QMargins());
    const QPoint inside(centre.x() - width() / 2, centre.y() - height() / 2);
    QPoint at = inside - QPoint(frame.left(), frame.top());
    // A window the user works beside the main window leaves its menus in reach where the screen has room.
    if (const auto *main = qobject_cast<const QMainWindow *>(own); main && !dialogBox_)
        if (const QWidget *bar = main->menuWidget(); bar && bar->isVisible())
            at.setY(std::max(at.y(), bar->mapToGlobal(QPoint(0, bar->height())).y()));
    placeFrame(*this, insideScreen(at, free));
    setAttribute(Qt::WA_Moved, false); // not a place the user chose: centred again next time
}

QWidget &Form::contents() {
    return page_ ? *page_ : *this;
}

// The largest inside the screen's free area leaves, its frame counted.
QSize Form::screenRoom() const {
    const QScreen *screen = ownScreen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QMargins frame = frameRoom(*this);
    return screen->availableGeometry().size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

// A window designed for a larger screen (or a larger scale) gets the screen's free area and its content
// scrolls inside it, so every control, OK and Cancel included, stays in reach. The controls keep their
// places on a page of the window's designed size.
void Form::fitScreen() {
    const QSize room = screenRoom();
    if (width() <= room.width() && height() <= room.height())
        return;
    if (!page_) {
        const QSize designed = size();
        const bool fixed = minimumSize() == maximumSize();
        auto *page = new QWidget;
        // A layout takes its widgets along.
        if (QLayout *own = layout())
            page->setLayout(own);
        const QObjectList children = this->children();
        for (QObject *child : children) {
            if (!child->isWidgetType())
                continue;
            auto *w = static_cast<QWidget *>(child);
            if (w->isWindow())
                continue;
            const bool hidden = w->isHidden();
            const QRect at = w->geometry();
            w->setParent(page);
            w->setGeometry(at);
            w->setVisible(!hidden);
        }
        page->setMinimumSize(designed);
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("ScreenFit"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(page);
        setMinimumSize(0, 0);
        if (fixed)
            setMaximumSize(designed);
        auto *fill = new QVBoxLayout(this);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(scroll);
        // Made while the window shows, after its children were shown.
        page->show();
        scroll->show();
        page_ = page;
    }
    // The scroll bar across one side takes room from the other, which grows by as much where it can.
    QSize shown = page_->minimumSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (shown.width() > room.width())
        shown.rheight() += bar;
    if (shown.height() > room.height())
        shown.rwidth() += bar;
    if (maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        setMaximumSize(maximumSize().expandedTo(shown));
    resize(shown.boundedTo(room));
}

void Form::keepOnScreen() {
    if (QScreen *screen = ownScreen()) {
        // A window larger than the screen stays where its own code put it: moving it would only hide
        // another of its edges.
        const QRect free = screen->availableGeometry();
        const QSize frame = frameSize();
        if (frame.width() > free.width() || frame.height() > free.height())
            return;
        const QPoint at = insideScreen(pos(), free);
        if (at != pos()) {
            const bool moved = testAttribute(Qt::WA_Moved);
            placeFrame(*this, at);
            setAttribute(Qt::WA_Moved, moved);
        }
    }
}

// The frame's size, or the inside's with the room a frame will take while the window is not framed yet.
QSize Form::frameSize() const {
    const QMargins room = frameRoom(*this);
    return frameGeometry().size().expandedTo(size().grownBy(room));
}

// The frame's top left corner nearest `at` that keeps the whole frame inside free (the position a window is
// moved to is its frame's); a frame larger than free keeps its top left corner in it, so the title bar stays
// in reach.
QPoint Form::insideScreen(QPoint at, const QRect &free) const {
    const QSize frame = frameSize();
    at.setX(std::max(std::min(at.x(), free.x() + free.width() - frame.width()), free.x()));
    at.setY(std::max(std::min(at.y(), free.y() + free.height() - frame.height()), free.y()));
    return at;
}

} // namespace plat
