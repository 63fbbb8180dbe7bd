// The print engine's windows and devices over Qt: the yield that holds user input back, the printer's
// font list and dialog, the preview image slots, the progress bar and a picture box with its children.
#include "platform/qt/print_ports.h"

#include "common/prompt.h"
#include "platform/qt/image_canvas.h"
#include "platform/vb.h"
#include "printing/picture_placement.h"
#include "printing/print_job.h"
#include "settings/program_settings.h"
#include "startup/program_settings_object.h"
#include "startup/program_state.h"
#include "support/test_env.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using plat::QtPrintMessageLoop;

// A widget that notes the events it receives, by type.
struct Listener : QWidget {
    // Filled in order of delivery, so comparing the whole vector checks both which events came and
    // in what sequence.
    std::vector<QEvent::Type> seen;
    bool event(QEvent *e) override {
        // Paint, show and similar events are left out so that exact comparisons hold. A queued
        // call is left out too: it arrives as QEvent::MetaCall, which lies below QEvent::User.
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress ||
            e->type() >= QEvent::User)
            seen.push_back(e->type());
        // The base class must still get the event, because QObject::event is what runs a queued
        // lambda when its MetaCall event arrives.
        return QWidget::event(e);
    }
};

// Lies in the range Qt leaves to applications, so it passes the listener's test without being
// input.
const QEvent::Type kPlainEvent = static_cast<QEvent::Type>(QEvent::User + 1);

TEST(PrintMessageLoop, InputQueuedBeforeTheYieldWaitsForTheNextOrdinaryPass) {
    Listener w;
    // postEvent takes ownership of the heap event. The plain event is posted between the key and
    // the mouse press, so the yield has to pick it out of the middle of the queue.
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QCoreApplication::postEvent(&w, new QEvent(kPlainEvent));
    QCoreApplication::postEvent(&w, new QMouseEvent(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2),
                                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    bool queuedCallRan = false;
    // A queued connection posts the call even on the same thread, so the flag can turn true only
    // once events are processed. This shows that the yield serves queued calls as well as plain
    // events.
    QMetaObject::invokeMethod(
        &w, [&] { queuedCallRan = true; }, Qt::QueuedConnection);

    QtPrintMessageLoop loop;
    loop.yieldExcludingUserInput();
    EXPECT_EQ(w.seen, std::vector<QEvent::Type>{kPlainEvent}) << "only the non-input event in the yield";
    EXPECT_TRUE(queuedCallRan);

    // An ordinary pass delivers the input held back earlier. The plain event stays at one entry in
    // the list, so it is not delivered twice.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.seen, (std::vector<QEvent::Type>{kPlainEvent, QEvent::KeyPress, QEvent::MouseButtonPress}))
        << "the input arrives afterwards, in its order";
}

TEST(PrintMessageLoop, AClickQueuedDuringAPrintDoesNotRunItsCommandInsideTheJob) {
    qel::ScopedProgramState state;
    qel::ProgramSettings popt(qel::settingsContextOf(qel::state()));
    QtPrintMessageLoop loop;
    qel::PrintDevices devices;
    // The job reaches the yield through this pointer, so loop must outlive the job.
    devices.messageLoop = &loop;
    qel::PrintJob job(popt, devices);

    QPushButton calculate("Calculate");
    calculate.resize(80, 30);
    calculate.show();
    int runs = 0;
    // A counter rather than a flag, so that a click delivered twice would show as well as one that
    // is lost.
    QObject::connect(&calculate, &QPushButton::clicked, [&] { ++runs; });
    // Half of 80 by 30. A button reports a click when the press and the release both fall inside
    // it, so both events use this point.
    const QPointF centre(40, 15);
    const QPointF global = calculate.mapToGlobal(centre);
    QCoreApplication::postEvent(&calculate, new QMouseEvent(QEvent::MouseButtonPress, centre, global,
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&calculate, new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    // A printout's yields, as its progress steps make them.
    for (int i = 0; i < 3; ++i)
        qel::YieldToUi(job);
    // Press and release were both queued before the first yield, so three yields had the chance to
    // deliver them.
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1) << "the click is kept for after the print, not lost";
}

// ---- The printer control -----------------------------------------------------------------------------

struct PrinterJob {
    // Members are built in the order declared, and the order matters: popt reads *state, printer
    // takes its path from folder, and control takes printer.
    qel::ScopedProgramState state;
    qel::ProgramSettings popt{qel::settingsContextOf(*state)};
    qel::RecordingPrompt prompt;
    qeltest::TempDir folder; // where a document begun is spooled
    plat::PrinterCanvas printer{QString::fromStdString((folder / "printout.pdf").string()),
                                plat::PrinterCanvas::Output::Pdf};
    int dialogs = 0;
    // The answer the dialog callback gives. It is read at each call, so a test may set it after
    // the fixture is built.
    bool accept = true;
    QPrinter *shownOver = nullptr;
    // Takes the place of a real dialog and counts its calls. The callback holds this, so a fixture
    // must stay at the address where it was built.
    plat::QtPrinterControl control{printer, [this](QPrinter &p) {
                                       ++dialogs;
                                       shownOver = &p;
                                       return accept;
                                   }};

    PrinterJob() {
        // Known texts for these two numbers let the tests compare message titles and texts
        // exactly.
        popt.Language().setStrings(2730, "Print set-up");
        popt.Language().setStrings(2731, " is not a printer font");
    }
    // The result holds plain pointers into the fixture, so the fixture must outlive any job built
    // from it.
    qel::PrintDevices devices() {
        qel::PrintDevices d;
        d.printer = &printer;
        d.printerControl = &control;
        d.prompt = &prompt;
        return d;
    }
};

TEST(PrinterControl, TheFontListIsThePrinterCanvasList) {
    PrinterJob j;
    EXPECT_EQ(j.control.fontNames(), j.printer.fontNames());
    // Two empty lists would also be equal, so the comparison above needs this to mean anything.
    ASSERT_FALSE(j.control.fontNames().empty());
}

TEST(PrinterControl, TheConfiguredFontIsLookedUpInThePrintersList) {
    // The lookup respects letter case: "Arial" is found and "arial" is not.
    const struct {
        const char *font;
        bool found;
    } cases[] = {{"Arial", true}, {"Times New Roman", true}, {"arial", false}, {"No Such Face", false}};
    for (const auto &c : cases) {
        // A new fixture for each case, because messages pile up in the prompt and a failed lookup
        // overwrites the configured font name.
        PrinterJob j;
        j.popt.prints().preview = qel::False;
        j.popt.prints().FontName = c.font;
        qel::PrintJob job(j.popt, j.devices());
        qel::BeginPrintPage(job);
        if (c.found) {
            EXPECT_TRUE(j.prompt.messages.empty()) << c.font;
            EXPECT_EQ(j.popt.prints().FontName, c.font);
            continue;
        }
        ASSERT_EQ(j.prompt.messages.size(), 1u) << c.font;
        EXPECT_EQ(j.prompt.messages[0].text, std::string(c.font) + " is not a printer font");
        // After the message the set-up goes on with the first font of the printer's list, and
        // stores that name in the settings.
        EXPECT_EQ(j.popt.prints().FontName, j.printer.fontNames().front()) << c.font;
    }
}

TEST(PrinterControl, TheDialogIsShownOverThePrinterWhenTheUserChoosesThePrinter) {
    // The value serves both as the setting and as the expected number of dialogs: 0 shows none, 1
    // shows one.
    for (std::int16_t selected : {0, 1}) {
        PrinterJob j;
        j.popt.SelectedPrinter = selected;
        j.popt.prints().preview = qel::False;
        qel::PrintJob job(j.popt, j.devices());
        qel::BeginPrintPage(job);
        EXPECT_EQ(j.dialogs, selected) << selected;
        if (selected) {
            EXPECT_EQ(j.shownOver, j.printer.printer());
        }
        // The comparison is exact, so the suffix matters: 19.7 as a double is not the same number
        // as 19.7f.
        EXPECT_EQ(j.popt.prints().Max_X, 19.7f) << "the set-up goes on";
    }
}

TEST(PrinterControl, ACancelKeepsThePrinterOrIsReportedWhenTheDialogReportsCancels) {
    {
        PrinterJob j;
        j.accept = false;
        // Without setCancelError a cancel is silent, and the caller cannot tell it from an
        // accepted dialog.
        EXPECT_NO_THROW(j.control.showPrinterDialog());
        EXPECT_EQ(j.dialogs, 1);
    }
    PrinterJob j;
    j.accept = false;
    j.control.setCancelError(true);
    try {
        j.control.showPrinterDialog();
        ADD_FAILURE() << "a cancel reported as an error";
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), 32755);
    }
    // Through the page set-up: the error box titled 2730, and the rest of the set-up skipped.
    j.popt.SelectedPrinter = 1;
    j.popt.prints().preview = qel::False;
    // A marker. A completed set-up stores 19.7 here, as the test above shows, so finding 5
    // afterwards proves that the set-up stopped before that step.
    j.popt.prints().Max_X = 5;
    qel::PrintJob job(j.popt, j.devices());
    qel::BeginPrintPage(job);
    // The control still cancels and still reports it, so the error is raised inside
    // BeginPrintPage. It comes out as one message and does not reach the caller.
    ASSERT_EQ(j.prompt.messages.size(), 1u);
    EXPECT_EQ(j.prompt.messages[0].title, "Print set-up");
    EXPECT_EQ(j.prompt.messages[0].icon, qel::MsgIcon::Exclamation);
    EXPECT_EQ(j.popt.prints().Max_X, 5.0f);
}

TEST(PrinterControl, NoDialogInsideADocument) {
    PrinterJob j;
    j.printer.scaleCentimetres(0, 0);
    j.printer.printText("Page 1");
    // Printing a text is what opens the document. Without an open one, the zero dialogs below
    // would prove nothing.
    ASSERT_TRUE(j.printer.documentOpen());
    j.control.showPrinterDialog();
    EXPECT_EQ(j.dialogs, 0) << "the printer of an open document cannot change";
}

TEST(PrinterControl, ThePdfPrinterHasNoPrinterToChooseByDefault) {
    plat::PrinterCanvas printer(QString(), plat::PrinterCanvas::Output::Pdf);
    plat::QtPrinterControl control(printer);
    // With cancels reported as errors, a dialog that was refused would throw, so a quiet return
    // also shows that no cancel took place.
    control.setCancelError(true);
    EXPECT_NO_THROW(control.showPrinterDialog()); // returns at once instead of waiting for a user
}

// ---- The preview image slots -------------------------------------------------------------------------

// The preview window's page with its eleven images, the page scaled as the preview job scales it.
struct PreviewPage {
    qel::ScopedProgramState state;
    qel::ProgramSettings popt{qel::settingsContextOf(*state)};
    qel::RecordingPrompt prompt;
    plat::PictureBox page;
    // Value-initialised, so the slots are null until the constructor fills them.
    plat::QtPreviewImages::Slots copyX{};
    std::unique_ptr<plat::QtPreviewImages> images;

    PreviewPage() {
        popt.Language().setStrings(739, "Picture");
        page.resize(844, 1176); // 40 pixels to the layout centimetre
        for (size_t i = 0; i < copyX.size(); ++i) {
            // The page is the parent and deletes the images. An image deleted earlier takes itself
            // off the page's list of children.
            copyX[i] = new plat::Image(&page);
            copyX[i]->setObjectName(QStringLiteral("CopyX_%1").arg(i));
            // Hidden at the start, so a slot found showing later was shown by the code under test.
            copyX[i]->hide();
        }
        // Must come after the slots are filled and before devices() is called, which hands out
        // this pointer.
        images = std::make_unique<plat::QtPreviewImages>(copyX, page.canvas());
        popt.prints().preview = qel::True;
        qel::PrintJob job(popt, devices());
        // Run once for its effect on the page's canvas: the scale it sets stays after this local
        // job is gone, and showImage turns centimetres into pixels with it.
        qel::BeginPrintPage(job);
    }
    qel::PrintDevices devices() {
        qel::PrintDevices d;
        d.previewPage = &page.canvas();
        d.previewImages = images.get();
        d.prompt = &prompt;
        return d;
    }
};

qel::CanvasPicture solidPicture(int width, int height, uint32_t argb) {
    qel::CanvasPicture p;
    p.width = width;
    p.height = height;
    // The cast comes before the multiplication, so the product is formed in size_t and not in int.
    p.argb.assign(static_cast<size_t>(width) * height, argb);
    return p;
}

TEST(PreviewImages, APictureShowsStretchedOnItsSlotAtItsPlaceOnThePage) {
    PreviewPage p;
    // isVisible is true only if the parent is shown too, so the page has to be shown first.
    p.page.show();
    p.images->showImage(3, solidPicture(30, 20, 0xFF00FF00), 2, 3, 10, 5);
    plat::Image &slot = *p.copyX[3];
    EXPECT_TRUE(slot.isVisible());
    // At 40 pixels to the centimetre, (2, 3) becomes (80, 120), and 10 by 5 becomes 400 by 200.
    EXPECT_EQ(slot.geometry(), QRect(80, 120, 400, 200));
    EXPECT_TRUE(slot.hasScaledContents());
    // The pixmap keeps the picture's own size; the stretching is left to the label when it paints.
    EXPECT_EQ(slot.pixmap().size(), QSize(30, 20));
    EXPECT_EQ(slot.pixmap().toImage().pixel(5, 5), 0xFF00FF00u);
    for (size_t i = 0; i < p.copyX.size(); ++i)
        if (i != 3) {
            EXPECT_FALSE(p.copyX[i]->isVisible()) << i;
        }
    p.images->hideAll();
    EXPECT_FALSE(slot.isVisible());
}

TEST(PreviewImages, ASlotTheWindowDoesNotHaveIsAnError) {
    PreviewPage p;
    // Leaves a gap at the last index. The port for this test is then built anew from the changed
    // array, and p.images is not used again.
    delete p.copyX[10];
    p.copyX[10] = nullptr;
    plat::QtPreviewImages images(p.copyX, p.page.canvas());
    for (int slot : {-1, 10, 11})
        EXPECT_THROW(images.showImage(slot, solidPicture(2, 2, 0xFF000000), 0, 0, 1, 1),
                     vb::SubscriptOutOfRange)
            << slot;
}

// ---- The progress bar --------------------------------------------------------------------------------

TEST(PrintProgressBar, TheBarIsAWholeStepOfTheBarsRange) {
    QProgressBar bar;
    // A minimum other than 0 shows that the port works with the range's width, 210 - 10 = 200, and
    // adds the minimum back.
    bar.setRange(10, 210);
    plat::QtPrintProgressBar port(bar);
    EXPECT_EQ(port.frameWidth(), 200.0f);
    // Widths are rounded half to even and then offset by 10: 50.5 gives 50 and so 60, while 51.5
    // gives 52 and so 62. Widths outside 0 to 200 stop at the ends of the range.
    const struct {
        float width;
        int value;
    } cases[] = {{0, 10}, {50.4f, 60}, {50.5f, 60}, {51.5f, 62}, {200, 210}, {-3, 10}, {250, 210}};
    for (const auto &c : cases) {
        port.setBarWidth(c.width);
        EXPECT_EQ(bar.value(), c.value) << c.width;
    }
}

TEST(PrintProgressBar, PrintStepsMoveTheBarByTheSectionsShare) {
    qel::ScopedProgramState state;
    qel::ProgramSettings popt(qel::settingsContextOf(qel::state()));
    QProgressBar bar;
    bar.setRange(0, 100);
    plat::QtPrintProgressBar port(bar);
    qel::PrintDevices devices;
    devices.progressBar = &port;
    qel::PrintJob job(popt, devices);
    job.PrintFromForm = 1;
    job.PrintSectionIndex = 2;
    // The index matches PrintSectionIndex. Eight steps over a range of 100 make 12.5 a step.
    // Adding that to the bar's whole value each time would give 12, 24 and 36, so the 38 below
    // shows that the fraction is kept between steps.
    popt.Count_Form_Max(2) = 8;
    for (int step = 1; step <= 3; ++step)
        qel::StepPrintProgress(job);
    EXPECT_EQ(bar.value(), 38) << "3 of 8 steps: 37.5 rounded to even";
}

// ---- The picture box ---------------------------------------------------------------------------------

// A picture box of 120 x 80 pixels (1800 x 1200 twips) scaled 0..120 by 0..80, with a blue line drawn on
// it at y 60 and a red child window at (10, 10), 30 x 20 pixels.
struct BoxWithChild {
    plat::PictureBox box;
    // Owned by the box through Qt's parent link, so the fixture does not delete it.
    QWidget *child = new QWidget(&box);
    plat::QtPictureBoxPort port{box};

    BoxWithChild() {
        box.resize(120, 80);
        plat::ImageCanvas &c = box.canvas();
        c.scale(0, 0, 120, 80);
        c.line(0, 60, 119, 60, qel::rgbColor(0, 0, 255));
        child->setGeometry(10, 10, 30, 20);
        // A plain child widget does not fill its own background, so without this the box would
        // show through and no red would appear.
        child->setAutoFillBackground(true);
        QPalette red = child->palette();
        red.setColor(QPalette::Window, Qt::red);
        child->setPalette(red);
    }
};

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhitePixel = 0xFFFFFFFF;

TEST(PictureBoxPort, TheBoxRendersWithItsChildWindowsIntoItsImage) {
    BoxWithChild b;
    // 15 twips to the pixel: 120 * 15 = 1800 and 80 * 15 = 1200.
    EXPECT_EQ(b.port.widthTwips(), 1800);
    EXPECT_EQ(b.port.heightTwips(), 1200);
    EXPECT_EQ(b.port.scaleWidth(), 120);
    EXPECT_EQ(b.port.scaleHeight(), 80);
    const qel::CanvasPicture picture = b.port.renderWithChildren();
    ASSERT_EQ(picture.width, 120);
    ASSERT_EQ(picture.height, 80);
    // The three samples lie inside the child (x 10 to 39, y 10 to 29), on the blue line, and on
    // bare background.
    EXPECT_EQ(picture.pixel(20, 15), kRed);
    EXPECT_EQ(picture.pixel(60, 60), kBlue);
    EXPECT_EQ(picture.pixel(100, 20), kWhitePixel);
    // The persistent image holds the child now, and the box keeps its scale.
    EXPECT_EQ(b.box.image().pixel(20, 15), kRed);
    EXPECT_EQ(b.port.scaleWidth(), 120);
}

TEST(PictureBoxPort, PrintedWithItsChildAndThePrintedPartCleared) {
    BoxWithChild b;
    qel::ScopedProgramState state;
    qel::ProgramSettings popt(qel::settingsContextOf(qel::state()));
    qel::RecordingPrompt prompt;
    plat::ImageCanvas printer(794, 1123); // A4 at 96 dpi
    printer.scaleCentimetres(0, 0);
    qel::PrintDevices devices;
    devices.printer = &printer;
    devices.prompt = &prompt;
    qel::PrintJob job(popt, devices);
    popt.prints().preview = qel::False;
    // Switched off beforehand, so that finding it off after printing shows that the caller's
    // setting survives.
    b.port.setAutoRedraw(false);
    // Half the box's width of 1800 twips, 3.175 cm: the left half of the box is cleared.
    float left = 2, top = 3, width = 1.5875f, height = 0;
    qel::PrintPictureBox(job, b.port, left, top, 1, width, height);
    ASSERT_TRUE(prompt.messages.empty()) << prompt.messages[0].text;
    EXPECT_FALSE(b.port.autoRedraw()) << "restored";
    // On the printer: the child's middle, box pixel (25, 20), lies 25/120 and 20/80 into the picture of
    // 1.5875 by 1.0583 cm at (2, 3).
    const QImage &paper = printer.image();
    const double dotsPerCm = 96 / 2.54;
    // Takes fractions of the picture and returns the paper's pixel there. For (25/120, 20/80) that
    // is (2.3307 * 37.795, 3.2646 * 37.795), or pixel (88, 123).
    auto at = [&](double fx, double fy) {
        return paper.pixel(static_cast<int>((2 + fx * 1.5875) * dotsPerCm),
                           static_cast<int>((3 + fy * 1.5875 * 80 / 120) * dotsPerCm));
    };
    EXPECT_EQ(at(25.0 / 120, 20.0 / 80), kRed);
    // Box pixel (60, 70), ten pixels below the blue line, so the paper stays white.
    EXPECT_EQ(at(60.0 / 120, 70.0 / 80), kWhitePixel);
    // In the box: the left half back to its back colour, the right half as rendered.
    EXPECT_EQ(b.box.image().pixel(20, 15), kWhitePixel);
    // 1.5875 cm is 900 twips, or 60 pixels. The line's pixel at x 30 lies inside the cleared part,
    // the one at x 90 outside it.
    EXPECT_EQ(b.box.image().pixel(30, 60), kWhitePixel);
    EXPECT_EQ(b.box.image().pixel(90, 60), kBlue);
}

TEST(PictureBoxPort, InPreviewTheRenderedBoxFillsItsSlot) {
    PreviewPage p;
    BoxWithChild b;
    b.box.setParent(nullptr);
    qel::PrintJob job(p.popt, p.devices());
    // The box's width of 1800 twips is 3.175 cm; a height of 0 keeps its proportions.
    float left = 1, top = 2, width = 0, height = 0;
    qel::PrintPictureBox(job, b.port, left, top, 4, width, height);
    ASSERT_TRUE(p.prompt.messages.empty()) << p.prompt.messages[0].text;
    // Zero width and height were passed in, and the box's natural size in centimetres is handed
    // back.
    EXPECT_NEAR(width, 1800 / qel::kTwipsPerCm, 1e-5);
    EXPECT_NEAR(height, 1200 / qel::kTwipsPerCm, 1e-5);
    EXPECT_TRUE(b.port.autoRedraw());
    const plat::Image &slot = *p.copyX[4];
    // isHidden rather than isVisible, because the page itself is not shown in this test and
    // isVisible would be false for its children.
    EXPECT_FALSE(slot.isHidden());
    EXPECT_EQ(slot.geometry(), QRect(40, 80, 127, 85)); // 3.175 x 2.117 cm at 40 pixels to the cm
    EXPECT_EQ(slot.pixmap().toImage().pixel(20, 15), kRed);
    // A slot the window does not have: the message titled 739.
    float w2 = 0, h2 = 0;
    // The slots run from 0 to 10. The port answers such an index with an exception, which here
    // ends up as a message instead of reaching the caller.
    qel::PrintPictureBox2(job, b.port, 11, left, top, w2, h2);
    ASSERT_EQ(p.prompt.messages.size(), 1u);
    EXPECT_EQ(p.prompt.messages[0].title, "Picture");
}

} // namespace
