/*
 * Keeps two air-change rates in text boxes; each edit rewrites the flow label of the edited box
 * and redraws the diagram from both rates. The building's volume and floor area are only stored
 * and are read when a text changes, so they have to be set before the rates are written for the
 * labels to match. Six detailed boxes start hidden, and one button shows and fills them through a
 * callback while another hides them again.
 */
#include "hvac/forms/panel_leakage.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "hvac/leakage_diagram.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "ui_panel_leakage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qel {

using plat::toQString;

namespace {

// An edit box as the number procedures see it.
class EditNumberBox : public NumberTextBox {
public:
    explicit EditNumberBox(QLineEdit &box) : box_(box) {}
    std::string typeName() const override { return "TextBox"; }
    std::string text() const override { return box_.text().toStdString(); }
    void setText(const std::string &text) override { box_.setText(toQString(text)); }
    void setCaret(int position) override { box_.setCursorPosition(position); }
    void setBackColor(std::uint32_t colour) override {
        // The window's own colour clears the style sheet instead of painting that colour, so the
        // box returns to its normal look.
        box_.setStyleSheet(colour == windowBackgroundColour
                               ? QString()
                               : QString("background: rgb(%1, %2, %3)")
                                     .arg(redOf(static_cast<RgbColor>(colour)))
                                     .arg(greenOf(static_cast<RgbColor>(colour)))
                                     .arg(blueOf(static_cast<RgbColor>(colour))));
    }

private:
    QLineEdit &box_;
};

} // namespace

LeakagePanel::LeakagePanel(QWidget *parent) : QGroupBox(parent) {
    Ui::LeakagePanel().setupUi(this);
    setObjectName("Frame1");
    setTitle(QStringLiteral("Luftomsättningar i byggnad"));
    findChild<QWidget *>("Details6")->setAutoFillBackground(true);
    findChild<plat::PictureBox *>("LeakingPicture")->setBlankWhite(true);
    // The connection keeps the label name as a bare pointer, which holds because both calls below
    // pass string literals.
    auto show = [this](const char *box, const char *label) {
        connect(findChild<QLineEdit *>(box), &QLineEdit::textChanged, this, [this, label](const QString &t) {
            findChild<QLabel *>(label)->setText(
                toQString(LeakageFlowText(t.toStdString(), volume_, floorArea_)));
            drawLeaking();
        });
    };
    show("leaking", "leakingexpl");
    show("leakfakt", "leakfaktexpl");
    auto details = [this](bool on) {
        for (QWidget *w : {findChild<QWidget *>("Details6"),
                           static_cast<QWidget *>(findChild<QPushButton *>("Details6Noset"))})
            w->setVisible(on);
        for (int k = 0; k < 6; ++k)
            findChild<QLineEdit *>(QString("Bvt_DetailsT_%1").arg(k))->setVisible(on);
    };
    details(false);
    connect(findChild<QPushButton *>("Details6Set"), &QPushButton::clicked, this, [this, details] {
        details(true);
        // Every click reads the values afresh and overwrites what was typed in the boxes before;
        // with no callback set, all six show zero.
        const std::array<float, 6> v = detailValues ? detailValues() : std::array<float, 6>{};
        for (int k = 0; k < 6; ++k)
            findChild<QLineEdit *>(QString("Bvt_DetailsT_%1").arg(k))
                ->setText(toQString(vb::CStr(v[static_cast<size_t>(k)])));
    });
    connect(findChild<QPushButton *>("Details6Noset"), &QPushButton::clicked, this,
            [details] { details(false); });
}

void LeakagePanel::setBuilding(double volume, double floorArea) {
    volume_ = volume;
    floorArea_ = floorArea;
}

// setText signals only when the text differs, so writing an unchanged rate does not refresh its
// label after a new setBuilding. When both rates differ, the first redraw pairs the new first rate
// with the old second one, and the second redraw settles the picture.
void LeakagePanel::setRates(const std::string &equalTemperatures, const std::string &twentyColder) {
    findChild<QLineEdit *>("leaking")->setText(toQString(equalTemperatures));
    findChild<QLineEdit *>("leakfakt")->setText(toQString(twentyColder));
}

std::string LeakagePanel::leaking() const {
    return findChild<QLineEdit *>("leaking")->text().toStdString();
}

std::string LeakagePanel::leakfakt() const {
    return findChild<QLineEdit *>("leakfakt")->text().toStdString();
}

bool LeakagePanel::detailsShown() const {
    // isHidden reads the widget's own flag, so the answer holds even while the panel itself is not
    // on screen.
    return !findChild<QWidget *>("Details6")->isHidden();
}

// Reads the boxes whether or not they show; hiding them keeps their texts.
std::array<std::string, 6> LeakagePanel::detailTexts() const {
    std::array<std::string, 6> t;
    for (int k = 0; k < 6; ++k)
        t[static_cast<size_t>(k)] =
            findChild<QLineEdit *>(QString("Bvt_DetailsT_%1").arg(k))->text().toStdString();
    return t;
}

void LeakagePanel::drawLeaking() {
    EditNumberBox equal(*findChild<QLineEdit *>("leaking")), colder(*findChild<QLineEdit *>("leakfakt"));
    const double L0 = NumValue_A(equal).toDouble(), L20 = NumValue_A(colder).toDouble();
    auto *picture = findChild<plat::PictureBox *>("LeakingPicture");
    Canvas &c = picture->canvas();
    c.setFontName("Arial");
    c.setFontSize(7);
    const Plot plot = LeakageDiagram(L0, L20, languageText(7541));
    if (plot.drawn)
        drawPlot(plot, c);
    else
        c.cls(); // a range without height leaves the picture cleared
    picture->refresh();
}

} // namespace qel
