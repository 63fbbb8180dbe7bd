/*
 * Exercises the form layer on live Qt widgets: finding controls by name and index, twip geometry,
 * control arrays, window lifetime, dialog keys, placement and modal showing. The tests build a
 * form, add controls through it so that they enter its registry, then drive them with click(),
 * trigger() or key events sent straight to a widget. Results are read from properties and from
 * counters that the connected lambdas raise. Deletion that Qt defers is carried out by sending the
 * posted DeferredDelete events by hand. A QApplication has to exist before the tests run, because
 * widgets cannot be made without one.
 */
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace plat;

TEST(FormBase, FindsControlsByNameAndIndex) {
    Form form("Probe");
    auto *ok = form.add<CommandButton>("ok");
    // Index 2 goes in before index 0, so order of adding and order of index differ: controls()[2]
    // must be element 0.
    auto *second = form.addAt<Label>("Info", 2);
    auto *first = form.addAt<Label>("Info", 0);

    EXPECT_EQ(form.control("ok"), ok);
    EXPECT_EQ(form.control("OK"), ok) << "names ignore letter case";
    EXPECT_EQ(form.control("Info", 2), second);
    EXPECT_EQ(form.find<Label>("info", 0), first);
    EXPECT_EQ(form.control("Info"), nullptr) << "an array element needs its index";
    EXPECT_EQ(form.control("Info", 1), nullptr);
    EXPECT_EQ(form.find<CommandButton>("Info", 0), nullptr) << "wrong kind";

    // A lone control keeps its bare name as objectName and answers -1 as Index; an array element
    // gets name, underscore and index, while Name() stays without the index.
    EXPECT_EQ(ok->objectName(), "ok");
    EXPECT_EQ(second->objectName(), "Info_2");
    EXPECT_EQ(second->Name(), "Info");
    EXPECT_EQ(second->Index(), 2);
    EXPECT_EQ(ok->Index(), -1);
    EXPECT_EQ(form.findChild<QLabel *>("Info_0"), first) << "tests find controls by objectName";

    ASSERT_EQ(form.controls().size(), 3u);
    EXPECT_EQ(form.controls()[0], ok) << "collection order is the order of adding";
    EXPECT_EQ(form.controls()[2], first);

    // A name and index pair is unique within a form, so a second element 2 is refused instead of
    // replacing the first.
    EXPECT_THROW(form.addAt<Label>("Info", 2), std::logic_error);
}

TEST(FormBase, ControlsCarryTheOriginalTypeNames) {
    Form form("Kinds");
    // The page belongs to the form as a child widget, yet it is not in the registry. A control may
    // have it as parent and still be found through the form.
    QWidget *page = new QWidget(&form);
    const std::pair<Control *, const char *> cases[] = {
        {form.add<CommandButton>("a"), "CommandButton"},
        {form.add<Label>("b"), "Label"},
        {form.add<TextBox>("c"), "TextBox"},
        {form.add<Frame>("d"), "Frame"},
        {form.add<CheckBox>("e"), "CheckBox"},
        {form.add<OptionButton>("f", page), "OptionButton"},
        {form.add<ComboBox>("g"), "ComboBox"},
        {form.add<ListBox>("h"), "ListBox"},
        {form.add<PictureBox>("i"), "PictureBox"},
        {form.add<Image>("j"), "Image"},
        {form.add<MenuItem>("k"), "Menu"},
        {form.add<TabControl>("l"), "SSTab"},
        {form.add<TabStrip>("m"), "TabStrip"},
        {form.add<Toolbar>("n"), "Toolbar"},
        {form.add<ListView>("o"), "ListView"},
    };
    // The reported name is that of the control kind, not of the C++ class: MenuItem answers Menu
    // and TabControl answers SSTab.
    for (auto [control, name] : cases)
        EXPECT_EQ(control->vbTypeName(), name);
    EXPECT_EQ(form.control("f")->asWidget()->parentWidget(), page);
    EXPECT_EQ(form.control("k")->asWidget(), nullptr) << "a menu item is no widget";
}

// A picture box repaints a region of several rectangles with its picture where the region lies and
// nowhere else; a stretched picture of another size fills the box, one of its own size stays as it is.
TEST(FormBase, APictureBoxPaintsItsPictureWhereTheRegionAsks) {
    QImage picture(40, 20, QImage::Format_RGB32);
    // Each pixel gets its own colour, with red up to 39 * 6 = 234 and green up to 19 * 12 = 228. A
    // picture drawn even one pixel off therefore fails the comparison.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, qRgb(x * 6, y * 12, 100));
    PictureBox box;
    // A frame would take room from the contents, and the 40 by 20 picture would no longer match
    // the area it is painted in.
    box.setFrameShape(QFrame::NoFrame);
    box.resize(40, 20);
    box.setImage(picture);
    // The region is an L: the left ten columns at full height and the lowest five rows of the
    // other thirty. Its bounding rectangle is the whole box, so painting by the bounds alone would
    // show at the point 10, 0.
    const QRegion region = QRegion(0, 0, 10, 20) + QRegion(10, 15, 30, 5);
    ASSERT_EQ(region.rectCount(), 2);
    QImage painted(40, 20, QImage::Format_RGB32);
    // Magenta has blue 255 and the picture has blue 100 throughout, so an untouched pixel cannot
    // be mistaken for a painted one.
    painted.fill(Qt::magenta);
    box.render(&painted, {}, region);
    for (const QPoint p : {QPoint(0, 0), QPoint(9, 19), QPoint(10, 15), QPoint(39, 19), QPoint(25, 17)})
        EXPECT_EQ(painted.pixel(p), picture.pixel(p)) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(10, 0), QPoint(39, 14), QPoint(20, 5)})
        EXPECT_EQ(painted.pixel(p), QColor(Qt::magenta).rgb()) << p.x() << "," << p.y();

    box.setStretched(true);
    painted.fill(Qt::magenta);
    box.render(&painted);
    EXPECT_EQ(painted, picture) << "a picture of the box's own size is not stretched";
    box.resize(80, 40);
    // The box is now twice the picture in both directions, so its last pixel 79, 39 must come from
    // the picture's last pixel 39, 19. Without stretching, that corner would lie outside the
    // picture.
    QImage twice(80, 40, QImage::Format_RGB32);
    box.render(&twice);
    EXPECT_EQ(twice.pixel(79, 39), picture.pixel(39, 19)) << "a smaller one fills the box";
    EXPECT_EQ(twice.pixel(0, 0), picture.pixel(0, 0));
}

TEST(FormBase, CaptionTagAndToolTip) {
    Form form("Texts");
    auto *cancel = form.add<CommandButton>("Cancel");
    cancel->setCaption("&Avbryt");
    cancel->setTag("287");
    cancel->setToolTipText("11");
    EXPECT_EQ(cancel->text(), "&Avbryt") << "buttons keep their access key";
    EXPECT_EQ(cancel->Caption(), "&Avbryt");
    EXPECT_EQ(cancel->Tag(), "287");
    EXPECT_EQ(cancel->toolTip(), "11");

    auto *label = form.add<Label>("Heading");
    // Caption() gives back the text exactly as set, while text() holds what is displayed: the
    // doubled ampersand becomes one, the single one before Chips is dropped, and CR LF becomes a
    // plain line feed.
    label->setCaption("Fish && &Chips\r\nto go");
    EXPECT_EQ(label->Caption(), "Fish && &Chips\r\nto go");
    EXPECT_EQ(label->text(), "Fish & Chips\nto go");

    auto *box = form.add<TextBox>("RootDir");
    box->setBoxText("C:\\QEL");
    EXPECT_EQ(box->text(), "C:\\QEL");
    EXPECT_THROW(box->Caption(), PropertyMissing) << "a text box has Text, not Caption";
    EXPECT_THROW(form.add<PictureBox>("Picture1")->setCaption("x"), PropertyMissing);
    auto *menu = form.add<MenuItem>("MNUFile");
    EXPECT_THROW(menu->ToolTipText(), PropertyMissing);
    EXPECT_THROW(menu->Left(), PropertyMissing);
    // That the call throws is checked above. Here the error is caught through its base class, as
    // general error handling would do, and must still carry number 438.
    try {
        box->Caption();
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), 438);
    }

    form.setCaption("Copy speciale sign");
    EXPECT_EQ(form.windowTitle(), "Copy speciale sign");
}

TEST(FormBase, GeometryInTwips) {
    // One pixel is 15 twips and the result is rounded to the nearest: 7 / 15 = 0.47 gives 0, 8 /
    // 15 = 0.53 gives 1.
    EXPECT_EQ(twipsToPixels(1500), 100);
    EXPECT_EQ(twipsToPixels(7), 0);
    EXPECT_EQ(twipsToPixels(8), 1);
    EXPECT_EQ(pixelsToTwips(3), 45);

    Form form("Geo");
    auto *b = form.add<CommandButton>("b");
    // The arguments are left, top, width and height in twips: 150 / 15 = 10, 300 / 15 = 20, 1500 /
    // 15 = 100 and 450 / 15 = 30 pixels.
    b->Move(150, 300, 1500, 450);
    EXPECT_EQ(b->geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(b->Left(), 150);
    EXPECT_EQ(b->Height(), 450);
    // Setting one measure leaves the others alone: the width becomes 600 / 15 = 40 pixels and Top
    // still reads 300.
    b->setWidth(600);
    EXPECT_EQ(b->width(), 40);
    EXPECT_EQ(b->Top(), 300);

    // All four values are multiples of 15, so they survive the way to pixels and back without
    // rounding.
    form.Move(1500, 1500, 6000, 4500);
    EXPECT_EQ(form.Width(), 6000);
    EXPECT_EQ(form.Height(), 4500);
    EXPECT_EQ(form.Left(), 1500);
    EXPECT_FALSE(form.MDIChild());
    EXPECT_EQ(form.WindowState(), 0);
}

TEST(FormBase, ControlArrayHasOneHandlerGivenTheIndex) {
    Form form("Arr");
    // The captions are 0, 10 and 20, which shows later which element a loaded one was copied from.
    for (int i = 0; i < 3; ++i)
        form.addAt<CommandButton>("specsignz", i)->setCaption(QString::number(i * 10));
    std::vector<int> clicked;
    auto &buttons = form.array<CommandButton>("specsignz");
    // The handler is set once for the whole array and receives the element's index in place of the
    // signal's own argument.
    buttons.on(&QPushButton::clicked, [&](int index) { clicked.push_back(index); });

    buttons(2)->click();
    buttons(0)->click();
    EXPECT_EQ(clicked, (std::vector<int>{2, 0}));
    EXPECT_EQ(buttons.Count(), 3);
    EXPECT_EQ(buttons.LBound(), 0);
    EXPECT_EQ(buttons.UBound(), 2);
    EXPECT_THROW(buttons(3), vb::SubscriptOutOfRange);

    // A loaded element copies the lowest one and is reached by the same handler.
    buttons(0)->Move(150, 150, 300, 300);
    buttons(0)->setTag("7");
    // The new index need not follow the last one. Geometry, caption and tag come from element 0,
    // but the copy starts hidden, so the caller has to show it.
    CommandButton *added = buttons.load(5);
    EXPECT_EQ(added->geometry(), buttons(0)->geometry());
    EXPECT_EQ(added->Caption(), "0");
    EXPECT_EQ(added->Tag(), "7");
    EXPECT_TRUE(added->isHidden());
    added->click();
    EXPECT_EQ(clicked.back(), 5);
    // Loading an index that is already taken is an error and does not hand back the existing
    // element.
    EXPECT_THROW(buttons.load(5), std::logic_error);

    // The remaining elements keep their indexes, so 0, 2 and 5 are left with gaps. The form's
    // registry shrinks as well: three buttons, one loaded, one unloaded, leaves three.
    buttons.unload(1);
    EXPECT_EQ(buttons.indexes(), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(form.control("specsignz", 1), nullptr);
    EXPECT_EQ(form.controls().size(), 3u);

    // Elements added by hand after the handler was set get it too.
    form.addAt<CommandButton>("specsignz", 9)->click();
    EXPECT_EQ(clicked.back(), 9);
}

TEST(FormBase, MenuArrayElementsLoadIntoTheSameMenu) {
    Form form("Menus");
    QMenu menu;
    auto *first = form.addAt<MenuItem>("MNUFile_last", 1);
    first->setCaption("One");
    QAction *tail = menu.addAction("Exit");
    // Element 1 is placed above Exit. The loaded element 2 must come directly after it, at
    // position 1, which leaves Exit last.
    menu.insertAction(tail, first);
    auto &items = form.array<MenuItem>("MNUFile_last");
    int chosen = 0;
    items.on(&QAction::triggered, [&](int index) { chosen = index; });
    MenuItem *second = items.load(2);
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_EQ(menu.actions()[1], second);
    // A loaded menu item starts invisible, as a loaded button starts hidden, yet trigger() already
    // reaches the array's handler.
    EXPECT_FALSE(second->isVisible());
    second->trigger();
    EXPECT_EQ(chosen, 2);
}

TEST(FormBase, CheckBoxClickTogglesOnlyBetweenZeroAndOne) {
    Form form("Check");
    auto *box = form.add<CheckBox>("Force");
    int changes = 0;
    QObject::connect(box, &QCheckBox::stateChanged, [&] { ++changes; });
    // Value 2 is set from code here; the clicks then lead to 1 and to 0 and do not return to it.
    // The changes counted are 0 to 2, 2 to 1 and 1 to 0, and the repeated 0 adds none.
    box->setValue(2);
    EXPECT_EQ(box->Value(), 2);
    box->click();
    EXPECT_EQ(box->Value(), 1);
    box->click();
    EXPECT_EQ(box->Value(), 0);
    box->setValue(0);
    EXPECT_EQ(changes, 3) << "a set from code raises the change only when the value changes";
    EXPECT_THROW(box->setValue(3), vb::InvalidProcedureCall);
}

TEST(FormBase, TabControlReportsThePreviousTab) {
    Form form("Tabs");
    auto *tabs = form.add<TabControl>("SSTab1");
    tabs->addTab(new QWidget, "a");
    tabs->addTab(new QWidget, "b");
    tabs->addTab(new QWidget, "c");
    std::vector<int> clicks;
    // Connected after the tabs are in, so a change of the current tab caused by adding them cannot
    // enter the list.
    QObject::connect(tabs, &TabControl::Click, [&](int previous) { clicks.push_back(previous); });
    // Tab 0 is current at first, so going to 2 reports 0, and going on to 1 reports 2.
    tabs->setTab(2);
    tabs->setTab(1);
    EXPECT_EQ(clicks, (std::vector<int>{0, 2}));
    tabs->setTabCaption(1, "B");
    EXPECT_EQ(tabs->TabCaption(1), "B");
    EXPECT_THROW(tabs->TabCaption(3), vb::SubscriptOutOfRange);
}

// What has to survive the window is kept here, outside the form, and handed to each new form by
// reference.
struct CounterState {
    int clicks = 0;
};

// A form that counts clicks into state it does not own. The state must live longer than the form,
// because the click handler writes through the reference.
class CounterForm : public Form {
public:
    using State = CounterState;
    explicit CounterForm(State &state) : Form("Counter"), state_(state) {
        connect(add<CommandButton>("Count"), &QPushButton::clicked, this, [this] { ++state_.clicks; });
    }
    bool keepOpen = false;

protected:
    // Answering false refuses the unload and leaves the window loaded.
    bool queryUnload() override { return !keepOpen; }

private:
    State &state_;
};

TEST(FormBase, WindowVariablesOutliveTheWindow) {
    FormSlot<CounterForm> slot;
    EXPECT_FALSE(slot.isLoaded());
    CounterForm &first = slot.load();
    EXPECT_EQ(&slot.load(), &first) << "loading again gives the loaded window";
    first.find<CommandButton>("Count")->click();
    first.find<CommandButton>("Count")->click();

    int unloaded = 0;
    QObject::connect(&first, &Form::unloaded, [&] { ++unloaded; });
    first.keepOpen = true;
    first.Unload();
    EXPECT_TRUE(slot.isLoaded()) << "the window may refuse to close";
    first.keepOpen = false;
    first.Unload();
    EXPECT_EQ(unloaded, 1);
    EXPECT_FALSE(slot.isLoaded()) << "unloaded at once, before the widget is deleted";
    // Carries out the pending deletion of the first window; the reference first must not be used
    // after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(slot.state.clicks, 2);
    // A new window is made around the same state, so its first click counts on from 2 to 3.
    CounterForm &second = slot.load();
    second.find<CommandButton>("Count")->click();
    EXPECT_EQ(slot.state.clicks, 3);
}

TEST(FormBase, FormEndsWithItsControlsCleanly) {
    auto *form = new Form("Gone");
    auto *frame = form->add<Frame>("Frame1");
    // The label and the button have the frame as parent but are registered with the form. Deleting
    // the frame must therefore take all three entries out of the registry.
    form->add<Label>("Inside", frame);
    form->addAt<CommandButton>("b", 0, frame);
    form->array<CommandButton>("b").on(&QPushButton::clicked, [](int) {});
    int unloaded = 0;
    QObject::connect(form, &Form::unloaded, [&] { ++unloaded; });
    delete frame; // its children leave the registry with it
    EXPECT_EQ(form->controls().size(), 0u);
    // Deletion without a call of Unload() still reports unloaded, and does so once.
    delete form;
    EXPECT_EQ(unloaded, 1);
}

} // namespace

namespace {

TEST(FormBase, AFormOutsideASlotOnlyClosesOnUnload) {
    plat::Form form("OnTheStack");
    int unloaded = 0;
    QObject::connect(&form, &plat::Form::unloaded, [&] { ++unloaded; });
    form.show();
    form.Unload();
    // Would carry out any deletion that Unload() had posted. The form lives on the stack, so
    // unloading may close it but must not delete it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(unloaded, 1);
    form.show();
    form.Unload();
    EXPECT_EQ(unloaded, 2) << "each load ends with its own unload";
}

} // namespace

namespace {

// Delivers a key press directly and at once, so the target needs no focus. QApplication passes a
// press that the widget ignores on to its parent.
void press(QWidget &target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&target, &down);
}

TEST(FormBase, ADialogBoxTakesEnterAndEsc) {
    plat::Form form("Box");
    auto *edit = new QLineEdit(&form);
    auto *ok = new QPushButton("OK", &form);
    auto *other = new QPushButton("Other", &form);
    ok->setDefault(true);
    form.makeDialogBox();
    EXPECT_TRUE(form.isDialogBox());
    EXPECT_EQ(form.windowType(), Qt::Dialog);
    int oks = 0, others = 0, unloaded = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++oks; });
    QObject::connect(other, &QPushButton::clicked, [&] { ++others; });
    QObject::connect(&form, &plat::Form::unloaded, [&] { ++unloaded; });
    form.show();

    press(*edit, Qt::Key_Return);
    EXPECT_EQ(oks, 1) << "Enter in a box clicks the default button";
    press(*other, Qt::Key_Return);
    EXPECT_EQ(others, 1) << "Enter on a button clicks that button";
    EXPECT_EQ(oks, 1);
    // With the default button disabled, Enter in the line edit must click nothing, not fall
    // through to the other button. Key_Enter is the keypad's key and has a code of its own, apart
    // from Key_Return.
    ok->setEnabled(false);
    press(*edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(oks, 1) << "a disabled default button is not clicked";
    EXPECT_EQ(others, 1);

    press(*edit, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(form.isVisible()) << "only a plain Esc closes";
    press(*edit, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(unloaded, 1);
}

TEST(FormBase, AnOrdinaryWindowIgnoresEsc) {
    plat::Form form("Plain");
    new QLineEdit(&form);
    form.show();
    press(form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowType(), Qt::Window);
}

TEST(FormBase, ADialogBoxShowsCentredOverItsOwner) {
    QWidget owner;
    owner.setGeometry(100, 120, 600, 400);
    owner.show();
    plat::Form box("Box", &owner);
    box.resize(200, 100);
    box.makeDialogBox();
    box.show();
    // The frame is counted: the box as seen, frame and all, stands in the middle of its owner.
    EXPECT_EQ(box.frameGeometry().center(), owner.mapToGlobal(owner.rect().center()));
    EXPECT_FALSE(box.testAttribute(Qt::WA_Moved)) << "it is centred again at its next showing";
}

// A window its opener gave no owner belongs to the main window: it opens over it and stays above it (the
// main window is its transient parent), instead of at the screen's corner or behind the main window.
TEST(FormBase, AWindowWithoutAnOwnerOpensOverTheMainWindowAndStaysAboveIt) {
    // No parent is handed to the help window below, so the link to this window has to be found
    // when the help window opens.
    QMainWindow main;
    main.setGeometry(60, 40, 500, 400);
    main.show();
    plat::Form help("Help");
    help.resize(200, 100);
    help.show();
    // The native window exists only once the widget has been created on screen, and the next check
    // reads through this pointer.
    ASSERT_NE(help.windowHandle(), nullptr);
    EXPECT_EQ(help.windowHandle()->transientParent(), main.windowHandle());
    EXPECT_EQ(help.frameGeometry().center(), main.mapToGlobal(main.rect().center()));
}

// A window placed beyond the screen's edge, by its own code or a stored place, is moved inside the screen's
// free area, whole; one placed on it stays where it was put.
TEST(FormBase, AWindowPlacedBeyondTheScreenComesInsideIt) {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred over this owner, an unframed box would stand 60, 60 from the corner of the free
    // area. The kept case asks for 20, 30, which proves that a given place wins over centring.
    QWidget owner;
    owner.setGeometry(free.x() + 10, free.y() + 10, 300, 200);
    owner.show();
    struct Case {
        QPoint at;
        bool kept;
    };
    // The first place lets the box reach 149 pixels past the right edge and 79 past the bottom,
    // before any frame is counted.
    for (const Case &c : {Case{{free.right() - 50, free.bottom() - 20}, false}, Case{{-400, -300}, false},
                          Case{{free.x() + 20, free.y() + 30}, true}}) {
        plat::Form w("Placed", &owner);
        w.resize(200, 100);
        w.move(c.at);
        w.show();
        EXPECT_TRUE(free.contains(w.frameGeometry()))
            << c.at.x() << ", " << c.at.y() << " shown at " << w.x() << ", " << w.y() << " on "
            << free.width() << " x " << free.height();
        // For the places that had to be corrected, just lying whole within the free area is asked,
        // not an exact spot.
        if (c.kept) {
            EXPECT_EQ(w.pos(), c.at);
        }
    }
}

} // namespace

namespace {

// The caller stays disabled until the modal window unloads or ends; a window made for the one use ends
// with it, a kept one stays with whoever holds it.
TEST(FormBase, AModalWindowDisablesItsCallerUntilItEnds) {
    struct Case {
        plat::ModalWindow held;
        bool deletedByHolder;
    };
    for (const Case c : {Case{plat::ModalWindow::OneUse, false}, Case{plat::ModalWindow::Kept, false},
                         Case{plat::ModalWindow::Kept, true}}) {
        const bool kept = c.held == plat::ModalWindow::Kept;
        QWidget caller;
        caller.show();
        // The pointer turns null when the form is deleted, whoever does it, so the checks below
        // can ask whether it still exists.
        QPointer<plat::Form> window = new plat::Form("Modal");
        if (kept)
            window->show(); // its opener shows it
        // Both flags start at the value that fails, so a timer that did not fire cannot pass for
        // success.
        bool callerEnabledWhileOpen = true;
        bool shownWhileOpen = false;
        int unloads = 0;
        // showModal() holds this function until the window ends. Whatever is to be seen or done
        // while it is open has to come from a timer that fires meanwhile.
        QTimer::singleShot(0, [&] {
            callerEnabledWhileOpen = caller.isEnabled();
            shownWhileOpen = window->isVisible();
            if (c.deletedByHolder)
                delete window.data();
            else
                window->Unload();
        });
        plat::showModal(
            window, [&] { ++unloads; }, &caller, c.held);
        EXPECT_FALSE(callerEnabledWhileOpen) << kept << c.deletedByHolder;
        EXPECT_TRUE(shownWhileOpen) << kept << c.deletedByHolder;
        EXPECT_TRUE(caller.isEnabled()) << kept << c.deletedByHolder;
        // The callback runs once whether the window was unloaded or deleted by its holder.
        EXPECT_EQ(unloads, 1) << kept << c.deletedByHolder;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // After deferred deletion a one-use window is gone, and a kept one remains unless its
        // holder deleted it.
        EXPECT_EQ(window.isNull(), !kept || c.deletedByHolder) << kept << c.deletedByHolder;
        // Frees the kept window that is still there; in the other cases the pointer is null and
        // delete does nothing.
        delete window.data();
    }
}

} // namespace
