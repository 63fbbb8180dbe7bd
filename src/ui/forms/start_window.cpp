#include "ui/forms/start_window.h"

#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "platform/qt/back_colour.h"
#include "platform/qt/fonts.h"
#include "platform/qt/unscaled_copy.h"
#include "settings/form_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_start_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdio>

namespace qel {

namespace {

QString css(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return QString::fromLatin1(text);
}

// The index of a choice item, its picture or the picture's image; -1 for anything else.
int choiceOf(const QObject *watched) {
    const auto *control = dynamic_cast<const plat::Control *>(watched);
    if (!control)
        return -1;
    const QString name = control->Name();
    if (name == "TextIn" || name == "EnergiPic" || name == "ImaBackg")
        return control->Index();
    return -1;
}

// While the opening picture shrinks, a picture of the window as it lies beneath, taken when the
// shrinking begins; it lets the mouse through. It lies in the window from its first show, seeing through
// until it has a picture, so that neither its taking nor its dropping shows or hides a widget: either
// would repaint the whole window. Dropped, it keeps what the window shows unless something beneath it may
// have changed since the picture was taken; then the window beneath is painted again.
class Cover : public QWidget {
public:
    explicit Cover(QWidget *parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
    }
    bool covering() const { return !picture_.isNull(); }
    // Takes the picture of what lies beneath; only what the opening picture above no longer hides shows it.
    void take(QPixmap picture, const QWidget &front) {
        picture_ = std::move(picture);
        changed_ = false;
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (QWidget *w : parentWidget()->findChildren<QWidget *>())
            if (w != this && w != &front && !front.isAncestorOf(w))
                w->installEventFilter(this);
        parentWidget()->installEventFilter(this);
        update(QRegion(rect()) - front.geometry());
    }
    void drop() {
        if (!covering())
            return;
        for (QWidget *w : parentWidget()->findChildren<QWidget *>())
            w->removeEventFilter(this);
        parentWidget()->removeEventFilter(this);
        picture_ = QPixmap();
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        if (changed_)
            update();
    }

protected:
    void paintEvent(QPaintEvent *event) override {
        if (!covering())
            return;
        QPainter painter(this);
        plat::drawUnscaled(painter, event->region(), picture_);
    }
    // Only these leave the look of the window beneath as the picture has it; anything else (a hover, a
    // press, a style, an activation, a show) may not. A control that lights up as the mouse enters it
    // does so by a hover or a new style, not by the enter itself.
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::Timer:
        case QEvent::MetaCall:
        case QEvent::MouseMove:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::DeferredDelete:
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
        case QEvent::ChildRemoved:
            break;
        default:
            changed_ = true;
        }
        return false;
    }

private:
    QPixmap picture_;
    bool changed_ = false;
};

// The pixel size of a label's font, without matching the font.
int captionPixels(const QLabel &label) {
    const QFont &own = label.font();
    return own.pixelSize() > 0 ? own.pixelSize() : qRound(own.pointSizeF() * label.logicalDpiY() / 72.0);
}

// Draws a caption in the window's own bold font, scaled to the caption's own font size.
void drawScaledCaption(QLabel &label, const QFont &bold) {
    QPainter painter(&label);
    const QPalette::ColorGroup group = !label.isEnabled()       ? QPalette::Disabled
                                       : label.isActiveWindow() ? QPalette::Active
                                                                : QPalette::Inactive;
    painter.setPen(label.palette().color(group, label.foregroundRole()));
    plat::drawScaledText(painter, bold, captionPixels(label), label.contentsRect(),
                         static_cast<int>(label.alignment()), label.text());
}

bool isInfoPanel(const QObject *watched) {
    const auto *control = dynamic_cast<const plat::Control *>(watched);
    if (!control)
        return false;
    const QString name = control->Name();
    return name == "Panel3D1" || name == "VadSker" || name == "InfoLabel";
}

} // namespace

Present::Present(State &state, QWidget *parent)
    : plat::Form(QStringLiteral("Present"), parent), state_(state), ui_(std::make_unique<Ui::Present>()) {
    ui_->setupUi(this);
    adoptControls();
    textIn_ = {ui_->TextIn_0, ui_->TextIn_1, ui_->TextIn_2, ui_->TextIn_3,
               ui_->TextIn_4, ui_->TextIn_5, ui_->TextIn_6};
    imaBackg_ = {ui_->ImaBackg_0, nullptr, nullptr, nullptr, ui_->ImaBackg_4};
    // The choices are texts to click, not to type in.
    for (int i = 0; i <= 6; ++i)
        numericBoxes(*this).words(at(textIn_, i));
    setFixedSize(size());
    setFocusPolicy(Qt::StrongFocus);
    if (!state_.endProgram)
        state_.endProgram = [] {
            requestProgramEnd();
            QCoreApplication::quit();
        };
    for (plat::Control *c : controls()) {
        if (QWidget *w = c->asWidget(); w && (choiceOf(w) >= 0 || isInfoPanel(w) || c->Name() == "MyFront")) {
            w->installEventFilter(this);
            w->setMouseTracking(true);
        }
    }
    for (int i = 0; i < kStartChoices; ++i) {
        TextIn(i)->setFocusPolicy(Qt::NoFocus);
        TextIn(i)->setCursor(Qt::PointingHandCursor);
    }
    connect(ShutDown(), &QPushButton::clicked, this, [this] { react(StartWindowEvent::ShutDownClick); });
    connect(ui_->MessageOk, &QPushButton::clicked, this, [this] { react(StartWindowEvent::MessageOkClick); });
    for (plat::PictureBox *hidden : {ui_->Message, ui_->SekvesHide})
        hidden->setVisible(false);
    ui_->DERST_0->setVisible(false);
    DERSTCheck()->setVisible(false);
    // Filled in one colour, the picture is opaque to the window: what changes beneath it while it covers
    // the window (the progress texts) waits to be painted until the picture uncovers it.
    plat::setBackColour(ui_->MyFront, QColor(0x1F, 0x3C, 0x78));
    QPalette title = ui_->FrontTitle->palette();
    title.setColor(QPalette::WindowText, Qt::white);
    ui_->FrontTitle->setPalette(title);
    // The version's shadow, a pixel down and right.
    QPalette shadow = ui_->NewVersionX_1->palette();
    shadow.setColor(QPalette::WindowText, QColor(0xA0, 0xA0, 0xA0));
    ui_->NewVersionX_1->setPalette(shadow);
    for (QLabel *caption : scaledCaptions())
        caption->installEventFilter(this);
    // The picture only shrinks: what stays of it is already painted, only the window it uncovers is new.
    ui_->MyFront->setAttribute(Qt::WA_StaticContents);
    // Plain fills by palette, not style sheets: each style sheet is a style of its own to polish.
    plat::setBackColour(ui_->SekvesHide, QColor(0x1F, 0x3C, 0x78));
    for (plat::PictureBox *picture : {ui_->EnergiPic_0, ui_->EnergiPic_4})
        plat::setBackColour(picture, QColor(0xA8, 0xC8, 0xF0));
    for (int i : {0, 4}) {
        auto *image = at(imaBackg_, i);
        image->setText(TextIn(i)->text());
        image->setCursor(Qt::PointingHandCursor);
    }
    colourChoices(-1);
    cover_ = std::make_unique<Cover>(this);
    cover_->stackUnder(ui_->MyFront);
}

Present::~Present() = default;

void Present::translate() {
    Language &language = popt().Language();
    // The built-in texts where the language file lacks them.
    const std::pair<int, const char *> defaults[] = {
        {4354, "Avsluta QEL"},
        {4355, "Steg i sekvens"},
        {4356, "Visa inte denna meny vid startupp"},
        {4357, "Nytt projekt"},
        {4364, "senaste sparade"},
        {4366, "öppna projekt"},
        {4367, "Välj typhus att starta simuleringen med genom att klicka på någon av ovanstående val"}};
    for (const auto &[n, text] : defaults)
        DefaultLanguageString(language, static_cast<std::int16_t>(n), text);
    TranslateFormTexts(*this, language);
    for (int i : {0, 4})
        at(imaBackg_, i)->setText(TextIn(i)->text());
}

void Present::colourChoices(int hovered) {
    state_.hovered = hovered;
    const auto colours = StartChoiceColours(hovered);
    for (int i = 0; i < kStartChoices; ++i) {
        const QString text = i == kRestoreLatestChoice ? QStringLiteral("color: white; ") : QString();
        TextIn(i)->setStyleSheet(text + "background-color: " + css(colours[static_cast<std::size_t>(i)]));
    }
}

void Present::sizeFront(double h) {
    plat::PictureBox &front = *ui_->MyFront;
    const double innerHeight = plat::pixelsToTwips(height());
    const double innerWidth = plat::pixelsToTwips(width());
    front.Move(0, 0, std::max(0.0, h / innerHeight * innerWidth), std::max(0.0, h));
}

void Present::coverWhileShrinking(bool on) {
    QWidget *front = ui_->MyFront;
    auto &cover = static_cast<Cover &>(*cover_);
    if (!on || front->isHidden()) {
        cover.drop();
        return;
    }
    if (cover.covering())
        return;
    // The picture is of the controls' own surface: the window, or the page that scrolls inside it on a
    // screen too small for it, where the opening picture and the cover lie with them.
    QWidget &surface = *front->parentWidget();
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(surface.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(palette().color(backgroundRole()));
    render(&picture, {}, {}, QWidget::DrawWindowBackground);
    // Bottom to top, as the window stacks them; each paints its background only where the window would,
    // so what lies under a see-through one shows through.
    for (QObject *child : surface.children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && w != front && w != &cover && !w->isHidden() && !w->isWindow())
            w->render(&picture, w->pos(), {}, QWidget::DrawChildren);
    }
    cover.take(std::move(picture), *front);
}

void Present::react(StartWindowEvent event) {
    switch (ReactToStartEvent(event, state_.startupRunning)) {
    case StartWindowReaction::Ignore:
        return;
    case StartWindowReaction::UnloadWindow:
        closingByProgram_ = true;
        Unload();
        return;
    case StartWindowReaction::HideFront:
        ui_->MyFront->setVisible(false);
        coverWhileShrinking(false);
        return;
    case StartWindowReaction::ClosePanel:
        state_.v.Go = 1;
        ui_->Message->setVisible(false);
        return;
    case StartWindowReaction::EndProgram:
        state_.ended = true;
        state_.endProgram();
        return;
    }
}

void Present::closeByProgram() {
    closingByProgram_ = true;
    Unload();
}

std::array<QLabel *, 3> Present::scaledCaptions() const {
    return {ui_->FrontTitle, ui_->NewVersionX_0, ui_->NewVersionX_1};
}

bool Present::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Paint) {
        const auto captions = scaledCaptions();
        if (auto it = std::find(captions.begin(), captions.end(), watched); it != captions.end()) {
            QFont bold = font();
            bold.setBold(true);
            drawScaledCaption(**it, bold);
            return true;
        }
    }
    const int choice = choiceOf(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (choice >= 0) {
            ChooseStart(state_.v, choice);
            return true;
        }
        if (isInfoPanel(watched)) {
            react(StartWindowEvent::InfoPanelClick);
            return true;
        }
        if (static_cast<const QWidget *>(watched)->objectName() == "MyFront") {
            react(StartWindowEvent::FrontClick);
            return true;
        }
        break;
    case QEvent::MouseMove:
    case QEvent::Enter:
        // Only the text items light up; the pictures change nothing visible.
        if (choice >= 0 && dynamic_cast<const plat::TextBox *>(watched) && choice != state_.hovered)
            colourChoices(choice);
        break;
    default:
        break;
    }
    return plat::Form::eventFilter(watched, event);
}

void Present::keyPressEvent(QKeyEvent *event) {
    event->accept();
    react(StartWindowEvent::KeyPress);
}

void Present::mousePressEvent(QMouseEvent *event) {
    event->accept();
    react(StartWindowEvent::BackgroundPress);
}

bool Present::queryUnload() {
    if (closingByProgram_ || !state_.startupRunning)
        return true;
    // The user closed the window while the start ran: that ends the program.
    react(StartWindowEvent::Close);
    return true;
}

plat::TextBox *Present::TextIn(int index) const {
    return atOrNull(textIn_, index);
}

plat::CheckBox *Present::DERSTCheck() const {
    return ui_->DERSTCheck;
}

plat::CommandButton *Present::ShutDown() const {
    return ui_->ShutDown;
}

plat::Image *Present::ImaBackg(int index) const {
    return atOrNull(imaBackg_, index);
}

} // namespace qel
