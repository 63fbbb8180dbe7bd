#include "ui/forms/welcome_panel.h"

#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "platform/qt/back_colour.h"
#include "platform/qt/fonts.h"
#include "results/forms/results_window.h"
#include "settings/program_settings.h"
#include "ui/forms/grunden.h"
#include "ui/forms/menu_lock.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows_state.h"
#include "ui_welcome_panel.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTimer>

namespace qel {

namespace {

QImage backgroundPicture(QSize size) {
    QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // At the picture box's 96 dpi, so that the box takes it as it is.
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0, QColor(0x1F, 0x3C, 0x78));
    sky.setColorAt(1, QColor(0xA8, 0xC8, 0xF0));
    p.fillRect(picture.rect(), sky);
    p.setPen(Qt::white);
    // The panel's own bold font, scaled up by the painter.
    QFont font = p.font();
    font.setBold(true);
    // Top left, where the frame of choices leaves the picture free.
    plat::drawScaledText(p, font, std::max(12, picture.height() / 5),
                         QRectF(picture.rect()).adjusted(picture.height() / 8, picture.height() / 10, 0, 0),
                         Qt::AlignLeft | Qt::AlignTop, QStringLiteral("QEL 2012"));
    return picture;
}

} // namespace

Welcome::Welcome(State &state, Grunden &main, const WelcomeSources &sources)
    : plat::Form(QStringLiteral("Welcome"), nullptr), state_(state), main_(main), settings_(sources.settings),
      welcomeState_(sources.welcomeState), ui_(std::make_unique<Ui::Welcome>()) {
    ui_->setupUi(this);
    adoptControls();
    precentationMode_ = {ui_->PrecentationMode_0, ui_->PrecentationMode_1, ui_->PrecentationMode_2,
                         ui_->PrecentationMode_3};
    indataMode_ = {ui_->IndataMode_0, ui_->IndataMode_1};
    selectFrame1_ = {ui_->SelectFrame1_0, ui_->SelectFrame1_1};
    selectFrame2_ = {ui_->SelectFrame2_0, ui_->SelectFrame2_1, ui_->SelectFrame2_2, ui_->SelectFrame2_3};
    helpC_ = {ui_->HelpC_0, ui_->HelpC_1, ui_->HelpC_2, ui_->HelpC_3, ui_->HelpC_4};
    if (!state_.endProgram)
        state_.endProgram = [] { QCoreApplication::quit(); };
    // The marks are filled by their palette: a style sheet would give each its own style to polish and
    // paint through.
    const QColor mark(0x1F, 0x3C, 0x78);
    for (int i = 0; i < 4; ++i) {
        plat::setBackColour(SelectFrame2(i), mark);
        connect(PrecentationMode(i), &QRadioButton::clicked, this, [this, i] { PrecentationMode_Click(i); });
    }
    for (int i = 0; i < 2; ++i) {
        plat::setBackColour(SelectFrame1(i), mark);
        connect(IndataMode(i), &QRadioButton::clicked, this, [this, i] { IndataMode_Click(i); });
    }
    for (int i = 0; i < 5; ++i) {
        connect(HelpC(i), &QPushButton::clicked, this, [this, i] { HelpC_Click(i); });
        // A tool the program has not got is shown unavailable, not left to do nothing.
        HelpC(i)->setEnabled(main_.commandAvailable(WelcomeHelpCommand(i)));
    }
    main_.installEventFilter(this);
    // The viewport has its new size by the time its own resize event comes.
    if (QMdiArea *area = main_.mdiArea()) {
        area->viewport()->installEventFilter(this);
        // The results window that a run shows or the main window's activation brings forward must not
        // hide the panel: while it is shown it keeps the top and the focus.
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *activated) {
            if (activated && activated != parentWidget() && isVisible() &&
                qobject_cast<ResultsWindow *>(activated->widget()))
                QTimer::singleShot(0, this, [this] { bringToFront(); });
        });
    }
}

Welcome::~Welcome() {
    main_.removeEventFilter(this);
    if (main_.mdiArea())
        main_.mdiArea()->viewport()->removeEventFilter(this);
}

bool Welcome::Form_Load() {
    LOCKME(main_);
    const WelcomeLoad load = LoadWelcomePanel(state_.panel, settings_, welcomeState_);
    if (!load.panelStays) {
        chosen(*load.chosen);
        return false;
    }
    Form_Resize();
    markPresentation(state_.panel.selectedPresentation);
    Precentation_Mode_Select()->setValue(state_.panel.useAtNextStart ? 1 : 0);
    markInput(state_.panel.selectedInput);
    TranslateFormTexts(*this, settings_.Language());
    FR()->setVisible(true);
    return true;
}

void Welcome::Form_Resize() {
    QWidget *area = main_.mdiArea() ? main_.mdiArea()->viewport() : nullptr;
    const QSize size = area ? area->size() : this->size();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->setGeometry(0, 0, size.width(), size.height());
    else
        resize(size);
    const WelcomeLayout l = LayOutWelcome(plat::pixelsToTwips(size.width()),
                                          plat::pixelsToTwips(size.height()), FR()->Width(), FR()->Height());
    FR()->Move(l.frameLeft, l.frameTop);
    BKPIC()->Move(0, 0, l.pictureWidth, l.pictureHeight);
    BKPIC()->setStretched(true);
    // Made at the box's size, the picture is the box's image itself. It covers the box whole, so what
    // lies under it (the panel, its frame, the client area, the main window) is not painted there.
    BKPIC()->setImage(backgroundPicture(BKPIC()->size()));
    BKPIC()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void Welcome::markPresentation(int index) {
    for (int i = 0; i < kWelcomePresentations; ++i)
        SelectFrame2(i)->setVisible(i == index);
    if (plat::OptionButton *option = PrecentationMode(index)) {
        const QSignalBlocker quiet(option);
        option->setValue(true);
    }
}

void Welcome::markInput(int index) {
    for (int i = 0; i < 2; ++i)
        SelectFrame1(i)->setVisible(i == index);
    const QSignalBlocker quiet(IndataMode(index));
    IndataMode(index)->setValue(true);
}

void Welcome::IndataMode_Click(int index) {
    ChooseWelcomeInputMode(state_.panel, index);
    markInput(state_.panel.selectedInput);
}

void Welcome::PrecentationMode_Click(int index) {
    state_.panel.useAtNextStart = Precentation_Mode_Select()->Value() == 1;
    const std::optional<WelcomeView> view =
        ChooseWelcomePresentation(state_.panel, index, settings_, welcomeState_);
    if (!view)
        return;
    markPresentation(index);
    chosen(*view);
}

void Welcome::chosen(const WelcomeView &) {
    UNLOCKME(main_);
    // The results window takes the view from the settings the choice wrote.
    if (state_.activateResults)
        state_.activateResults();
    else
        programResultsWindow().SetDataTo_Screen_Click();
    Unload();
}

void Welcome::bringToFront() {
    if (!isVisible())
        return;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        sub->raise();
        if (main_.mdiArea())
            main_.mdiArea()->setActiveSubWindow(sub);
    } else {
        raise();
        activateWindow();
    }
    setFocus();
}

void Welcome::HelpC_Click(int index) {
    HelpC(index)->raise();
    main_.runCommand(WelcomeHelpCommand(index));
}

bool Welcome::eventFilter(QObject *watched, QEvent *event) {
    const bool waitingAtStart = welcomeState_ == kWelcomeWaiting;
    if (watched == &main_ && event->type() == QEvent::Close && waitingAtStart) {
        // Closed before anything was chosen: the program ends at once, nothing is asked or saved.
        event->accept();
        state_.endProgram();
        return true;
    }
    // Opened at start or from the View menu, the panel covers the client area for as long as it is shown.
    if (main_.mdiArea() && watched == main_.mdiArea()->viewport() && event->type() == QEvent::Resize)
        Form_Resize();
    return plat::Form::eventFilter(watched, event);
}

std::int16_t showWelcome(Grunden &main, const WelcomeSources &sources) {
    plat::FormSlot<Welcome> &slot = programWindows().welcome();
    const bool wasOpen = slot.isLoaded();
    Welcome &w = slot.load(main, sources);
    if (!wasOpen && main.mdiArea()) {
        QMdiSubWindow *sub = main.mdiArea()->addSubWindow(&w, Qt::FramelessWindowHint);
        // The frame goes with the panel.
        QObject::connect(&w, &plat::Form::unloaded, sub, &QObject::deleteLater);
    }
    if (!w.Form_Load())
        return slot.state.panel.GoOn;
    w.show();
    w.bringToFront();
    return slot.state.panel.GoOn;
}

plat::OptionButton *Welcome::PrecentationMode(int index) const {
    return atOrNull(precentationMode_, index);
}

plat::OptionButton *Welcome::IndataMode(int index) const {
    return atOrNull(indataMode_, index);
}

plat::PictureBox *Welcome::SelectFrame1(int index) const {
    return atOrNull(selectFrame1_, index);
}

plat::PictureBox *Welcome::SelectFrame2(int index) const {
    return atOrNull(selectFrame2_, index);
}

plat::CheckBox *Welcome::Precentation_Mode_Select() const {
    return ui_->Precentation_Mode_Select;
}

plat::CommandButton *Welcome::HelpC(int index) const {
    return atOrNull(helpC_, index);
}

plat::PictureBox *Welcome::FR() const {
    return ui_->FR;
}

plat::PictureBox *Welcome::BKPIC() const {
    return ui_->BKPIC;
}

} // namespace qel
