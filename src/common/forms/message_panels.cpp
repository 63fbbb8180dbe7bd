#include "common/forms/message_panels.h"

#include "platform/qt/form.h"
#include "platform/qt/qt_convert.h"
#include "ui_mes_form.h"
#include "ui_message.h"
#include "ui_message_ok.h"
#include "ui_ok_form.h"

#include <QEventLoop>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <utility>

namespace qel {

using plat::toQString;
using plat::twipsToPixels;

namespace {

void place(QPushButton *button, int left, int width) {
    button->setGeometry(twipsToPixels(left), twipsToPixels(120), twipsToPixels(width), twipsToPixels(615));
}

// The opening the two answering panels share: their controls as a dialog box, the pointer back to normal
// and the explanation shown.
template <class U>
void openAnsweringPanel(plat::Form &panel, U &ui, const RequiredFunction<void()> &normalPointer,
                        const std::string &info) {
    ui.setupUi(&panel);
    panel.adoptControls();
    panel.makeDialogBox();
    // An hourglass the caller left must not stay over the panel.
    normalPointer();
    ui.Info->setPlainText(toQString(info));
}

// A caller's text longer than the form's label makes the panel taller by what it lacks, and moves what lies
// below the label down as much; the text is laid out once for it, at the label's width.
void fitText(plat::Form &panel, QLabel &text, QWidget *below = nullptr) {
    const QRect need = text.fontMetrics().boundingRect(QRect(0, 0, text.width(), QWIDGETSIZE_MAX),
                                                       Qt::TextWordWrap, text.text());
    const int more = need.height() - text.height();
    if (more <= 0)
        return;
    text.resize(text.width(), need.height());
    if (below)
        below->move(below->x(), below->y() + more);
    panel.resize(panel.width(), panel.height() + more);
}

// The two notices open in the main window's client area, framed there with their caption (their keys
// still a dialog box's), a little left of its middle and well above it: dW and dH are what the main
// window's outer size leaves beside the panel. Their size is the form's own, with no layout to ask again.
void openInClientArea(plat::Form &panel, QMdiArea &clientArea) {
    panel.setFixedSize(panel.size());
    QMdiSubWindow *frame =
        clientArea.addSubWindow(&panel, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QObject::connect(&panel, &plat::Form::unloaded, frame, &QObject::deleteLater);
    frame->resize(frame->minimumSizeHint());
    const QRect main = clientArea.window()->frameGeometry();
    const long dW = std::lround(plat::pixelsToTwips(main.width()) - panel.Width());
    const long dH = std::lround(plat::pixelsToTwips(main.height()) - panel.Height());
    panel.Move(static_cast<double>(dW / 2 - 50), static_cast<double>(dH / 2 - 300));
}

} // namespace

Ok_Form::Ok_Form(const std::string &info, const std::string &question, bool offerSkip,
                 RequiredFunction<void()> normalPointer, QWidget *parent)
    : plat::Form("Ok_Form", parent), ui_(std::make_unique<Ui::Ok_Form>()), normalPointer_(normalPointer) {
    openAnsweringPanel(*this, *ui_, normalPointer_, info);
    ui_->Rtext->setPlainText(toQString(question));
    if (offerSkip) {
        place(ui_->Command3D1, 120, 1210);
        place(ui_->Command3D2, 1210, 2255);
        place(ui_->no_check, 3465, 1125);
    } else {
        place(ui_->Command3D1, 120, 2415);
        place(ui_->Command3D2, 2520, 2175);
        place(ui_->no_check, 3555, 1125);
    }
    ui_->no_check->setVisible(offerSkip);
    connect(ui_->Command3D1, &QPushButton::clicked, this, [this] { answerWith(kCheckYes); });
    connect(ui_->Command3D2, &QPushButton::clicked, this, [this] { answerWith(kCheckNo); });
    connect(ui_->no_check, &QPushButton::clicked, this, [this] { answerWith(kCheckNoMoreChecks); });
}

Ok_Form::~Ok_Form() = default;

void Ok_Form::answerWith(std::int16_t answer) {
    normalPointer_();
    answer_ = answer;
    close();
}

Mes_form::Mes_form(const std::string &info, const std::string &text, RequiredFunction<void()> normalPointer,
                   QWidget *parent)
    : plat::Form("Mes_form", parent), ui_(std::make_unique<Ui::Mes_form>()), normalPointer_(normalPointer) {
    openAnsweringPanel(*this, *ui_, normalPointer_, info);
    ui_->Rtext->setText(toQString(text));
    connect(ui_->Command3D2, &QPushButton::clicked, this, [this] {
        normalPointer_();
        close();
    });
}

Mes_form::~Mes_form() = default;

Message::Message(const std::string &text, QMdiArea &clientArea)
    : plat::Form("Message"), ui_(std::make_unique<Ui::Message>()), stopme_(new QTimer(this)) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    QFont font = ui_->text->font();
    font.setPointSize(12);
    ui_->text->setFont(font);
    ui_->text->setText(toQString(text));
    stopme_->setObjectName("Stopme");
    stopme_->setSingleShot(true);
    stopme_->setInterval(1200);
    connect(stopme_, &QTimer::timeout, this, &QWidget::close);
    fitText(*this, *ui_->text);
    openInClientArea(*this, clientArea);
}

Message::~Message() = default;

void Message::startTimer() {
    stopme_->start();
}

Message_ok::Message_ok(const std::string &text, QMdiArea &clientArea)
    : plat::Form("Message_ok"), ui_(std::make_unique<Ui::Message_ok>()) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    ui_->text->setText(toQString(text));
    connect(ui_->ok, &QPushButton::clicked, this, &QWidget::close);
    fitText(*this, *ui_->text, ui_->ok);
    openInClientArea(*this, clientArea);
}

Message_ok::~Message_ok() = default;

void ShowFileNotice(const std::string &text, bool waitForOk, QMdiArea &clientArea,
                    std::chrono::milliseconds waitAtMost) {
    if (!waitForOk) {
        auto *notice = new Message(text, clientArea);
        notice->setAttribute(Qt::WA_DeleteOnClose);
        notice->show();
        notice->startTimer();
        return;
    }
    // Not modal: the reader waits in a message loop that OK or the time ends.
    QPointer<Message_ok> notice = new Message_ok(text, clientArea);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    QEventLoop wait;
    QObject::connect(notice, &plat::Form::unloaded, &wait, &QEventLoop::quit);
    auto *timeUp = new QTimer(notice);
    timeUp->setObjectName("TimeUp");
    timeUp->setSingleShot(true);
    timeUp->setInterval(waitAtMost);
    QObject::connect(timeUp, &QTimer::timeout, &wait, &QEventLoop::quit);
    timeUp->start();
    notice->show();
    wait.exec();
    if (notice)
        notice->close();
}

std::int16_t AskCheckQuestion(const std::string &info, const std::string &question, bool offerSkip,
                              const PanelHandover &handover, QWidget *parent) {
    std::int16_t answer = kCheckNo;
    auto *panel = new Ok_Form(info, question, offerSkip, handover.normalPointer, parent);
    plat::showModal(panel, [&] { answer = panel->answer(); });
    if (handover.answer)
        *handover.answer = answer;
    return answer;
}

void ShowNotice(const std::string &info, const std::string &text, const PanelHandover &handover,
                QWidget *parent) {
    plat::showModal(new Mes_form(info, text, handover.normalPointer, parent));
    if (handover.answer)
        *handover.answer = kCheckNo;
}

} // namespace qel
