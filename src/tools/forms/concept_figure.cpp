/*
 * Draws the parts of the energy figure and opens an explanation for each question mark.
 * ConceptShape and ConceptPicture paint themselves from dynamic properties set on the form, so the
 * look of the figure is changed there and not here. A left click on a picture emits clicked(),
 * which the window ties to AskMe_Click() with the picture's number; that fills the Explain panel
 * from the language texts and lays it over the figure. The default texts must be handed to the
 * language before the form is translated.
 */
#include "tools/forms/concept_figure.h"

#include "common/forms/form_translation.h"
#include "settings/form_texts.h"
#include "settings/language.h"
#include "tools/energy_concept.h"
#include "ui_definitation_energy_electrical.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace qel {

namespace {

// A missing or empty property gives an invalid colour, as does a name QColor does not know;
// paintEvent() then leaves out that layer.
QColor colourOf(const QWidget &w, const char *name) {
    const QString s = w.property(name).toString();
    return s.isEmpty() ? QColor() : QColor(s);
}

// A panel text with its carriage returns as line breaks.
QString shown(const std::string &text) {
    QString s = QString::fromStdString(text);
    // QLabel breaks plain text at a line feed. Each carriage return becomes one, so "a\rb" gives
    // two lines, while a "\r\n" pair would give an empty line between them.
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

} // namespace

void ConceptShape::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Moves the edges to pixel centres, so that the border of width 1 fills whole pixels inside
    // the widget. A widget 100 wide gets the edges 0.5 and 99.5, and the pen covers 0 to 1 and 99
    // to 100.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    if (property("rounded").toBool())
        path.addRoundedRect(r, 8, 8);
    else
        path.addRect(r);
    if (const QColor fill = colourOf(*this, "fill"); fill.isValid())
        p.fillPath(path, fill);
    // The hatch goes over the fill, which stays visible between its lines; the border comes last
    // so that neither covers it.
    if (const QColor hatch = colourOf(*this, "hatch"); hatch.isValid())
        p.fillPath(path, QBrush(hatch, Qt::FDiagPattern));
    const QString border = property("border").toString();
    if (border == QLatin1String("none"))
        return;
    // Any border value other than "none" and "dotted", an unset one included, draws a solid line.
    p.setPen(QPen(Qt::black, 1, border == QLatin1String("dotted") ? Qt::DotLine : Qt::SolidLine));
    p.drawPath(path);
}

void ConceptPicture::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are on a 32 by 32 grid. A control 48 pixels wide scales them by 1.5,
    // pen widths and font size included, and a control that is not square stretches the picture.
    p.scale(width() / 32.0, height() / 32.0);
    const QString kind = property("kind").toString();
    if (kind == QLatin1String("ask")) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 255, 224));
        QPainterPath balloon;
        balloon.addRoundedRect(QRectF(2, 2, 28, 21), 8, 8);
        balloon.moveTo(8, 22);
        balloon.lineTo(6, 30);
        balloon.lineTo(14, 22);
        // simplified() merges the rounded box and the tail into one outline; otherwise the edge of
        // the box would be drawn across the root of the tail.
        p.drawPath(balloon.simplified());
        QFont f = p.font();
        f.setPixelSize(18);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::blue);
        p.drawText(QRectF(2, 2, 28, 21), Qt::AlignCenter, QStringLiteral("?"));
    } else if (kind == QLatin1String("arrow")) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const QPointF arrow[] = {{2, 12}, {18, 12}, {18, 5}, {30, 16}, {18, 27}, {18, 20}, {2, 20}};
        p.drawPolygon(arrow, 7);
    } else if (kind == QLatin1String("disc")) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(128, 255, 255));
        p.drawEllipse(QRectF(4, 4, 24, 24));
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
    } else if (kind == QLatin1String("radiator")) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 255, 255));
        // Five ribs 4 wide with a gap of 1, starting at 4, 9, 14, 19 and 24, so the last one ends
        // at 28.
        for (int i = 0; i < 5; ++i)
            p.drawRect(QRectF(4 + 5 * i, 6, 4, 20));
        p.drawLine(QPointF(2, 24), QPointF(30, 24));
    } else if (kind == QLatin1String("tap")) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(4, 8), QPointF(22, 8));
        p.drawLine(QPointF(22, 8), QPointF(22, 14));
        p.drawLine(QPointF(12, 4), QPointF(12, 8));
        p.setPen(QPen(Qt::blue, 2, Qt::DashLine));
        p.drawLine(QPointF(22, 16), QPointF(22, 30));
    }
}

void ConceptPicture::mousePressEvent(QMouseEvent *event) {
    // Other buttons do nothing. The event is not passed to the base class, so the press ends at
    // the picture.
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

DefinitationEnergyElectrical::DefinitationEnergyElectrical(Language &language, QWidget *parent)
    : plat::Form(QStringLiteral("DefinitationEnergyElectrical"), parent),
      ui_(std::make_unique<Ui::DefinitationEnergyElectrical>()), language_(language) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    setFixedSize(size());
    // Comes before the translation and before any click, since AskMe_Click() reads its texts from
    // language_ by number.
    for (const auto &[n, text] : tools::energyConceptDefaults())
        DefaultLanguageString(language_, static_cast<std::int16_t>(n), text);
    const QString title = windowTitle(); // not translated
    TranslateFormTexts(*this, language_);
    setWindowTitle(title);
    // Labels sized to their text, as the figure has them; the cooling demand wraps inside its small box.
    for (QLabel *l : {static_cast<QLabel *>(ui_->Label2_0), static_cast<QLabel *>(ui_->Label2_1),
                      static_cast<QLabel *>(ui_->Label2_2), static_cast<QLabel *>(ui_->Label6_0),
                      static_cast<QLabel *>(ui_->Label1_3), static_cast<QLabel *>(ui_->Label3_0),
                      static_cast<QLabel *>(ui_->Label3_1), static_cast<QLabel *>(ui_->Label3_2),
                      static_cast<QLabel *>(ui_->Label3_3)}) {
        // Done after the translation, because the size depends on the final text. With wrapping
        // off, adjustSize() gives each label the full width of its lines.
        l->setWordWrap(false);
        l->adjustSize();
    }
    // The key is the number given to energyConceptExplanation(). There is no 5, so AskMe(5) throws
    // std::out_of_range.
    askMe_ = {{0, ui_->AskMe_0}, {1, ui_->AskMe_1}, {2, ui_->AskMe_2}, {3, ui_->AskMe_3}, {4, ui_->AskMe_4},
              {6, ui_->AskMe_6}, {7, ui_->AskMe_7}, {8, ui_->AskMe_8}, {9, ui_->AskMe_9}};
    for (const auto &[i, picture] : askMe_)
        connect(picture, &ConceptPicture::clicked, this, [this, i = i] { AskMe_Click(i); });
    connect(ui_->Explaincancel, &QPushButton::clicked, this, [this] { ui_->Explain->hide(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    ui_->Cancel->setFocus();
}

DefinitationEnergyElectrical::~DefinitationEnergyElectrical() = default;

QWidget *DefinitationEnergyElectrical::Explain() const {
    return ui_->Explain;
}
QLabel *DefinitationEnergyElectrical::ExplainHeader() const {
    return ui_->ExplainHeader;
}
QLabel *DefinitationEnergyElectrical::ExplainText(int i) const {
    QLabel *const all[] = {ui_->ExplainText_1, ui_->ExplainText_2, ui_->ExplainText_3, ui_->ExplainText_4};
    // The panel's rows count from 1, the array from 0: i must be 1 to 4 and is not checked.
    return all[i - 1];
}
QLabel *DefinitationEnergyElectrical::ExplainTextH(int i) const {
    QLabel *const all[] = {ui_->ExplainTextH_1, ui_->ExplainTextH_2, ui_->ExplainTextH_3,
                           ui_->ExplainTextH_4};
    return all[i - 1];
}
QLabel *DefinitationEnergyElectrical::Header() const {
    return ui_->Header;
}
QPushButton *DefinitationEnergyElectrical::Explaincancel() const {
    return ui_->Explaincancel;
}
QPushButton *DefinitationEnergyElectrical::Cancel() const {
    return ui_->Cancel;
}

void DefinitationEnergyElectrical::AskMe_Click(int index) {
    const tools::ConceptExplanation e =
        tools::energyConceptExplanation(index, [this](int n) { return language_.Strings(n); });
    // The panel is a child of the window. It is placed at the top left corner here and raised
    // below, so that it lies above its sibling controls, the question marks among them.
    ui_->Explain->move(0, 0);
    ui_->ExplainHeader->setText(shown(e.header));
    for (int i = 1; i <= 4; ++i) {
        ExplainText(i)->setText(shown(e.text.at(static_cast<std::size_t>(i - 1))));
        ExplainTextH(i)->setText(shown(e.heading.at(static_cast<std::size_t>(i - 1))));
    }
    ui_->Explain->show();
    ui_->Explain->raise();
}

void showDefinitationEnergyElectrical(Language &language) {
    plat::showModal(new DefinitationEnergyElectrical(language));
}

} // namespace qel
