/*
 * Shows the program's version and start choice in a window that a key, a press on its surface or
 * the Cancel button closes. An event filter makes the labels and the picture react to the mouse,
 * and together with the Iconx timer it controls the window's pointer. The tick box writes straight
 * to the settings, without a confirming step. showAboutWindow keeps one window at a time through
 * the caller's QPointer.
 */
#include "ui/forms/about_window.h"

#include "common/forms/main_window_controls.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "startup/startup_sequence.h"
#include "ui_about_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace qel {

using plat::toQString;

namespace {

constexpr int kHeightPixels = 5070 / 15;

} // namespace

AboutWindow::AboutWindow(const AboutSources &sources, QWidget *parent)
    : plat::Form("Present1", parent), settings_(sources.settings), ui_(std::make_unique<Ui::Present1>()),
      iconx_(new QTimer(this)) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    openAddress = [](const QUrl &address) { return QDesktopServices::openUrl(address); };
    iconx_->setObjectName("Iconx");
    iconx_->setInterval(5000);
    iconx_->setSingleShot(true);
    connect(iconx_, &QTimer::timeout, this, [this] { unsetCursor(); });

    auto tip = [this](int n) { return toQString(settings_.Language().Strings(n)); };
    ui_->Label1->setToolTip(tip(2431));
    ui_->Label2->setToolTip(tip(2377));
    ui_->Cancel->setToolTip(tip(287));
    const std::array<std::string, 2> lines = aboutVersionLines(programVersion());
    ui_->Versionstext_0->setText(toQString(lines[0]));
    ui_->Versionstext_1->setText(toQString(lines[1]));
    sources.programYear = kProgramYear;
    setFixedHeight(kHeightPixels);
    // A stored start type ticks the box, and the tick is handled as the user's own.
    if (settings_.WorkingMode > 0) {
        // setChecked does not emit clicked, and the signal is not connected yet, so the handler is
        // called by hand. It turns a stored mode of 1, for example, into 2.
        ui_->DERSTCheck->setChecked(true);
        DERSTCheck_Click();
    }
    ui_->Cancel->show();

    connect(ui_->DERSTCheck, &QCheckBox::clicked, this, &AboutWindow::DERSTCheck_Click);
    connect(ui_->Cancel, &QPushButton::clicked, this, &QWidget::close);
    for (QWidget *w : {static_cast<QWidget *>(ui_->Label1), static_cast<QWidget *>(ui_->Label2),
                       static_cast<QWidget *>(ui_->Image2)})
        w->installEventFilter(this);
    // Without tracking, Qt sends move events only while a button is held, and the event filter
    // would miss plain movement.
    ui_->Label2->setMouseTracking(true);
    ui_->Image2->setMouseTracking(true);
    ui_->Label2->setCursor(Qt::PointingHandCursor);
}

// Defined here because the unique_ptr can delete Ui::Present1 only where that type is complete.
AboutWindow::~AboutWindow() = default;

void AboutWindow::DERSTCheck_Click() {
    settings_.WorkingMode = ui_->DERSTCheck->isChecked() ? 2 : 0;
}

void AboutWindow::Label2_Click() {
    QApplication::beep();
    // Nothing is told when no browser can be started.
    (void)openAddress(QUrl(toQString(settings_.HomePageAddress)));
}

void AboutWindow::keyPressEvent(QKeyEvent *) {
    close();
}

void AboutWindow::mousePressEvent(QMouseEvent *) {
    close();
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui_->Label1 && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    if (watched == ui_->Label2) {
        // The press stays with the link, so it does not reach the window, which a press closes.
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            Label2_Click();
            return true;
        }
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            // The link's pointer stays over the whole window for a while.
            setCursor(Qt::PointingHandCursor);
            // Starting a running timer restarts it, so the window's pointer returns to normal five
            // seconds after the last movement over the link, or at once when the mouse moves over
            // Image2.
            iconx_->start();
        }
    }
    if (watched == ui_->Image2 && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
        unsetCursor();
    return plat::Form::eventFilter(watched, event);
}

AboutWindow &showAboutWindow(QPointer<AboutWindow> &open, const AboutSources &sources, QWidget *parent) {
    // A closed window waits for its deletion: the command then loads it anew.
    if (open && !open->isVisible())
        open->deleteLater(), open = nullptr;
    if (!open) {
        // The window deletes itself when it is closed, which sets the caller's QPointer to null.
        // The returned reference is valid only until then, so a caller should hold on to the
        // QPointer and not to the reference.
        open = new AboutWindow(sources, parent);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->showInFront();
    return *open;
}

} // namespace qel
