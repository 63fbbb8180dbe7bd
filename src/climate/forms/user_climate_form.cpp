#include "climate/forms/user_climate_form.h"

#include "climate/climate_globals.h"
#include "climate/climate_text.h"
#include "climate/user_climate.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// Geometry in twips, as the window's design gives it; 15 twips to the pixel.
QRect twips(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The control's text number, kept for the translation of the window's texts.
template <class W> W *tagged(W *w, const char *name, int textNr) {
    w->setObjectName(QString::fromUtf8(name));
    if (textNr > 0)
        w->setProperty("Tag", QString::number(textNr));
    return w;
}

QString arrayName(const char *name, int index) {
    return QString::fromUtf8(name) + "_" + QString::number(index);
}

} // namespace

UserClimateCurve::UserClimateCurve(QWidget *parent) : QWidget(parent) {}

void UserClimateCurve::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawImage(rect(), image);
}

UserClimate::UserClimate(ClimateGlobals &g, std::function<std::string(int)> Strings, QWidget *parent)
    : QWidget(parent), g_(g), strings_(std::move(Strings)) {
    if (!strings_)
        strings_ = [](int n) { return "<" + std::to_string(n) + ">"; };
    setObjectName("UserClimate");
    setProperty("Tag", "3079");
    setWindowTitle(QString::fromUtf8("Användarbaserat klimat"));
    resize(twips(0, 0, 12000, 8400).size());

    PeriodF = tagged(new QGroupBox(QString::fromUtf8("Period"), this), "PeriodF", 3096);
    PeriodF->setGeometry(twips(120, 120, 3600, 1200));
    const char *periodTexts[3] = {"Dag och Nattperiod", "Dagperiod", "Nattperiod"};
    const int periodTags[3] = {3099, 3098, 3097};
    for (int i = 0; i < 3; ++i) {
        Period[i] = new QRadioButton(QString::fromUtf8(periodTexts[i]), PeriodF);
        Period[i]->setObjectName(arrayName("Period", i));
        Period[i]->setProperty("Tag", QString::number(periodTags[i]));
        Period[i]->setGeometry(twips(120, 240 + i * 300, 3300, 285));
    }
    seldiagram =
        tagged(new QGroupBox(QString::fromUtf8("Typ av diagram som skall ändras"), this), "seldiagram", 3085);
    seldiagram->setGeometry(twips(120, 1440, 3600, 1200));
    const char *diagramTexts[3] = {"Fiktivtemperatur och Utetemperatur", "Fiktivtemperatur", "Utetemperatur"};
    const int diagramTags[3] = {3086, 811, 1004};
    for (int i = 0; i < 3; ++i) {
        Diagram[i] = new QRadioButton(QString::fromUtf8(diagramTexts[i]), seldiagram);
        Diagram[i]->setObjectName(arrayName("Diagram", i));
        Diagram[i]->setProperty("Tag", QString::number(diagramTags[i]));
        Diagram[i]->setGeometry(twips(120, 240 + i * 300, 3300, 285));
    }
    LockTemp =
        tagged(new QGroupBox(QString::fromUtf8("Lås utetemperaturen till...."), this), "LockTemp", 3100);
    LockTemp->setGeometry(twips(120, 2760, 3600, 1560));
    const char *modeTexts[4] = {"Ett fix värde", "Ett antal nivåer",
                                "Ett visst värde då den understiger detta värde",
                                "Ett visst värde då den överstiger detta värde"};
    const int modeTags[4] = {3104, 3103, 3102, 3101};
    auto *modeGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        Mode[i] = new QRadioButton(QString::fromUtf8(modeTexts[i]), LockTemp);
        Mode[i]->setObjectName(arrayName("Mode", i));
        Mode[i]->setProperty("Tag", QString::number(modeTags[i]));
        Mode[i]->setGeometry(twips(120, 240 + i * 300, 3400, 285));
        modeGroup->addButton(Mode[i], i);
    }

    // One panel per mode, all hidden until a mode is clicked.
    for (int i = 0; i < 4; ++i) {
        Modescreen[i] = new QWidget(this);
        Modescreen[i]->setObjectName(arrayName("Modescreen", i));
        Modescreen[i]->setGeometry(twips(120, 4440, 3600, 2400));
        Modescreen[i]->hide();
        auto *hint = tagged(
            new QLabel(QString::fromUtf8("Temperaturen blir ovanstående värde hela året"), Modescreen[i]),
            "Label3", 3088);
        hint->setGeometry(twips(0, 1800, 3600, 285));
    }
    auto label = [](QWidget *parent, const char *text, int tag, QRect r) {
        auto *l = new QLabel(QString::fromUtf8(text), parent);
        if (tag > 0)
            l->setProperty("Tag", QString::number(tag));
        l->setGeometry(r);
        return l;
    };
    label(Modescreen[0], "Ange temperaturnivå", 3087, twips(0, 0, 3600, 285));
    OneLevelTemp = tagged(new QLineEdit("10", Modescreen[0]), "OneLevelTemp", 0);
    OneLevelTemp->setGeometry(twips(0, 360, 1200, 285));
    label(Modescreen[0], "°C", 0, twips(1300, 360, 600, 285));
    auto *DoOneLevel =
        tagged(new QPushButton(QString::fromUtf8("&Verkställ"), Modescreen[0]), "DoOneLevel", 3082);
    DoOneLevel->setGeometry(twips(0, 840, 1800, 375));

    label(Modescreen[1], "Antal temperaturnivå", 3094, twips(0, 0, 3600, 285));
    Text3 = tagged(new QLineEdit("2", Modescreen[1]), "Text3", 0);
    Text3->setGeometry(twips(0, 360, 1200, 285));
    label(Modescreen[1], "ange ett värde mellan 2 och uppåt", 3093, twips(1300, 360, 2300, 285));
    nivanr = tagged(new QComboBox(Modescreen[1]), "nivånr", 0);
    nivanr->setGeometry(twips(0, 840, 2400, 315));
    DontshowSelect2 = tagged(new QLabel(Modescreen[1]), "DontshowSelect2", 0);
    DontshowSelect2->setAutoFillBackground(true);
    DontshowSelect2->setGeometry(nivanr->geometry());
    auto *text1 = tagged(new QLineEdit("Text1", Modescreen[1]), "Text1", 0);
    text1->setGeometry(twips(0, 1260, 1200, 285));
    auto *text2 = tagged(new QLineEdit("1", Modescreen[1]), "Text2", 0);
    text2->setGeometry(twips(1300, 1260, 1200, 285));
    label(Modescreen[1], "timmar", 1056, twips(2600, 1260, 900, 285));
    label(Modescreen[1], "grC", 3089, twips(2600, 360, 900, 285));

    label(Modescreen[2], "Ange temperaturnivå", 3087, twips(0, 0, 3600, 285));
    OneLevelColdTemp = tagged(new QLineEdit("12", Modescreen[2]), "OneLevelColdTemp", 0);
    OneLevelColdTemp->setGeometry(twips(0, 360, 1200, 285));
    label(Modescreen[2], "grC", 3089, twips(1300, 360, 600, 285));
    auto *DoOneLevelCold =
        tagged(new QPushButton(QString::fromUtf8("Verkställ"), Modescreen[2]), "DoOneLevelCold", 3090);
    DoOneLevelCold->setGeometry(twips(0, 840, 1800, 375));

    label(Modescreen[3], "Ange temperaturnivå", 3087, twips(0, 0, 3600, 285));
    auto *upper = tagged(new QLineEdit("Text1", Modescreen[3]), "Text4", 0);
    upper->setGeometry(twips(0, 360, 1200, 285));
    label(Modescreen[3], "grC", 3089, twips(1300, 360, 600, 285));
    label(Modescreen[3], "Temp", 185, twips(0, 840, 900, 285));

    Kurva = tagged(new UserClimateCurve(this), "Kurva", 0);
    Kurva->setGeometry(twips(3960, 120, 7800, 5400));
    Kurva->image = QImage(Kurva->size(), QImage::Format_RGB32);
    const char *scaleTexts[2] = {"Automatisk skala", "Manuell skala"};
    const int scaleTags[2] = {3080, 3105};
    for (int i = 0; i < 2; ++i) {
        Autoscale[i] = new QRadioButton(QString::fromUtf8(scaleTexts[i]), this);
        Autoscale[i]->setObjectName(arrayName("Autoscale", i));
        Autoscale[i]->setProperty("Tag", QString::number(scaleTags[i]));
        Autoscale[i]->setGeometry(twips(3960 + i * 2000, 5640, 1900, 285));
    }
    auto *scaleGroup = new QButtonGroup(this);
    scaleGroup->addButton(Autoscale[0]);
    scaleGroup->addButton(Autoscale[1]);
    label(this, "max", 3106, twips(8000, 5640, 500, 285));
    maxv = tagged(new QLineEdit("20", this), "maxv", 0);
    maxv->setGeometry(twips(8520, 5640, 700, 285));
    label(this, "min", 3107, twips(9300, 5640, 500, 285));
    minv = tagged(new QLineEdit("-30", this), "minv", 0);
    minv->setGeometry(twips(9820, 5640, 700, 285));
    auto *Command1 = tagged(new QPushButton("Command1", this), "Command1", 0);
    Command1->setGeometry(twips(10600, 5600, 1160, 375));

    auto *ImpK = tagged(new QPushButton(QString::fromUtf8("importera tempkurvor"), this), "ImpK", 3083);
    ImpK->setGeometry(twips(3960, 6120, 2400, 375));
    auto *ExpK = tagged(new QPushButton(QString::fromUtf8("exportera tempkurvor"), this), "ExpK", 3084);
    ExpK->setGeometry(twips(6480, 6120, 2400, 375));
    auto *load = tagged(new QPushButton(QString::fromUtf8("hämta klimatmönsterfil"), this), "load", 3091);
    load->setGeometry(twips(3960, 6600, 2400, 375));
    auto *store =
        tagged(new QPushButton(QString::fromUtf8("spara som klimatmönsterfil"), this), "store", 3092);
    store->setGeometry(twips(6480, 6600, 2400, 375));
    auto *Aktivate = tagged(new QPushButton(QString::fromUtf8("&Verkställ"), this), "Aktivate", 3082);
    Aktivate->setGeometry(twips(9000, 7200, 1300, 375));
    auto *Cancel = tagged(new QPushButton(QString::fromUtf8("&Lämna menyn"), this), "Cancel", 3095);
    Cancel->setGeometry(twips(10440, 7200, 1320, 375));
    auto *tips =
        tagged(new QLabel(QString::fromUtf8("För att återställa värdena läs in klimatdata på nytt, genom "
                                            "att välja ort bland standardklimaten efter att denna meny "
                                            "är lämnad."),
                          this),
               "tips", 3108);
    tips->setWordWrap(true);
    tips->setGeometry(twips(120, 7080, 8600, 600));

    // The curve choice panel of import and export; its OK and cancel only close it again.
    ImpExpPic = new QWidget(this);
    ImpExpPic->setObjectName("ImpExpPic");
    ImpExpPic->setGeometry(twips(3960, 120, 4800, 2400));
    ImpExpPic->setAutoFillBackground(true);
    ImpExpPic->hide();
    label(ImpExpPic, "Importera tempkurvor för......", 3081, twips(120, 120, 4500, 285));
    const char *choiceTexts[4] = {"Dag Fiktiv Utetemp", "Dag Verklig Utetemp", "Natt Fiktiv Utetemp",
                                  "Natt Verklig Utetemp "};
    const int choiceTags[4] = {3464, 3463, 3462, 3461};
    for (int i = 0; i < 4; ++i) {
        auto *choice = new QRadioButton(QString::fromUtf8(choiceTexts[i]), ImpExpPic);
        choice->setObjectName(arrayName("ImpExportChois", i));
        choice->setProperty("Tag", QString::number(choiceTags[i]));
        choice->setGeometry(twips(120, 480 + i * 300, 3000, 285));
    }
    auto *ImpExportOk = tagged(new QPushButton("&Ok", ImpExpPic), "ImpExportOk", 596);
    ImpExportOk->setGeometry(twips(3300, 1800, 700, 375));
    auto *ImpExportCancel = tagged(new QPushButton("&Avbryt", ImpExpPic), "ImpExportCancel", 287);
    ImpExportCancel->setGeometry(twips(4020, 1800, 700, 375));

    // The design choices.
    Period[0]->setChecked(true);
    Diagram[0]->setChecked(true);
    Mode[0]->setChecked(true);
    Autoscale[1]->setChecked(true);

    auto redraw = [this] { Rita_kurva(1); };
    for (auto *b : Period)
        connect(b, &QRadioButton::clicked, this, redraw);
    for (auto *b : Diagram)
        connect(b, &QRadioButton::clicked, this, redraw);
    for (auto *b : Autoscale)
        connect(b, &QRadioButton::clicked, this, redraw);
    connect(Command1, &QPushButton::clicked, this, redraw);
    connect(maxv, &QLineEdit::textChanged, this, redraw);
    connect(minv, &QLineEdit::textChanged, this, redraw);
    for (int i = 0; i < 4; ++i)
        connect(Mode[i], &QRadioButton::clicked, this, [this, i] { modeClicked(i); });
    connect(Text3, &QLineEdit::textChanged, this, [this] { levelList(); });
    connect(DoOneLevel, &QPushButton::clicked, this, [this] {
        for (auto c : userclimate::chosenCombinations(periodChoice(), diagramChoice()))
            DoOneTemp(c.dayPart, c.kind);
        Rita_kurva(1);
    });
    connect(DoOneLevelCold, &QPushButton::clicked, this, [this] {
        for (auto c : userclimate::chosenCombinations(periodChoice(), diagramChoice()))
            DoOneTempCold(c.dayPart, c.kind);
        Rita_kurva(1);
    });
    connect(ImpK, &QPushButton::clicked, this, [this] { showImportExport(true); });
    connect(ExpK, &QPushButton::clicked, this, [this] { showImportExport(true); });
    connect(ImpExportOk, &QPushButton::clicked, this, [this] { showImportExport(false); });
    connect(ImpExportCancel, &QPushButton::clicked, this, [this] { showImportExport(false); });
    connect(load, &QPushButton::clicked, this, [this] { QFileDialog::getOpenFileName(this); });
    connect(store, &QPushButton::clicked, this, [this] { QFileDialog::getSaveFileName(this); });
    connect(Aktivate, &QPushButton::clicked, this, &QWidget::close);
    connect(Cancel, &QPushButton::clicked, this, &QWidget::close);

    Rita_kurva(1);
}

const QImage &UserClimate::curveImage() const {
    return Kurva->image;
}

int UserClimate::periodChoice() const {
    for (int i = 0; i < 3; ++i)
        if (Period[i]->isChecked())
            return i;
    return -1;
}

int UserClimate::diagramChoice() const {
    for (int i = 0; i < 3; ++i)
        if (Diagram[i]->isChecked())
            return i;
    return -1;
}

void UserClimate::modeClicked(int index) {
    for (auto *panel : Modescreen)
        panel->hide();
    Modescreen[index]->show();
    if (index == 1)
        levelList();
}

void UserClimate::levelList() {
    auto n = userclimate::levelCount(Text3->text().toStdString());
    if (!n) {
        DontshowSelect2->show();
        DontshowSelect2->raise();
        return;
    }
    nivanr->clear();
    for (int i = 1; i <= *n; ++i)
        nivanr->addItem(QString::fromStdString(strings_(3109)) + QString::number(i));
    nivanr->setCurrentIndex(0);
    DontshowSelect2->hide();
}

void UserClimate::showImportExport(bool show) {
    ImpExpPic->setVisible(show);
    if (show)
        ImpExpPic->raise();
    PeriodF->setEnabled(!show);
    LockTemp->setEnabled(!show);
    seldiagram->setEnabled(!show);
}

void UserClimate::DoOneTemp(int dayPart, int kind) {
    float v = static_cast<float>(climtext::numValue(OneLevelTemp->text().toStdString()));
    userclimate::DoOneTemp(g_.Work, g_.ClimateTempTable, dayPart, kind, v);
}

void UserClimate::DoOneTempCold(int dayPart, int kind) {
    float v = static_cast<float>(climtext::numValue(OneLevelColdTemp->text().toStdString()));
    userclimate::DoOneTempCold(g_.Work, g_.ClimateTempTable, dayPart, kind, v);
}

QPointF UserClimate::toPixel(double x, double y) const {
    const QImage &img = Kurva->image;
    double px = (x - left_) / (right_ - left_) * img.width();
    double span = bottomEdge_ - topEdge_;
    double py = span == 0 ? 0 : (y - topEdge_) / span * img.height();
    return QPointF(px, py);
}

void UserClimate::Rita_kurva(int) {
    const auto curves = userclimate::chosenCombinations(periodChoice(), diagramChoice());
    double top, bottom;
    if (Autoscale[0]->isChecked()) {
        auto r = userclimate::automaticRange(g_.Work, curves);
        top = r.top;
        bottom = r.bottom;
    } else {
        top = 2 * climtext::leadingNumber(maxv->text().toStdString());
        bottom = 2 * climtext::leadingNumber(minv->text().toStdString());
    }
    // A manual scale is kept within reach of the class range, so the grid stays a few hundred lines.
    top = std::clamp(top, -1000.0, 1000.0);
    bottom = std::clamp(bottom, -1000.0, 1000.0);
    topEdge_ = 1.1 * top;
    bottomEdge_ = 1.15 * bottom;
    QImage &img = Kurva->image;
    img.fill(Qt::white);
    QPainter p(&img);
    auto line = [&](double x1, double y1, double x2, double y2, QColor color) {
        p.setPen(color);
        p.drawLine(toPixel(x1, y1), toPixel(x2, y2));
    };
    const QColor lightGrey(224, 224, 224), grey(192, 192, 192);
    // Every degree, then every five degrees; the loops stop at the range's ends.
    for (double y = 0; y <= top; y += 2)
        line(0, y, 100, y, lightGrey);
    for (double y = 0; y >= bottom; y -= 2)
        line(0, y, 100, y, lightGrey);
    for (double y = 0; y <= top; y += 10)
        line(0, y, 100, y, grey);
    for (double y = 0; y >= bottom; y -= 10)
        line(0, y, 100, y, grey);
    for (int x = 0; x <= 100; x += 10)
        line(x, bottom, x, top, grey);
    line(0, bottom, 0, top, Qt::black);
    line(0, 0, 100, 0, Qt::black);
    for (double y = 0; y <= top; y += 10)
        line(99, y, 101, y, Qt::black);
    for (double y = 0; y >= bottom; y -= 10)
        line(99, y, 101, y, Qt::black);
    for (int x = 0; x <= 100; x += 10)
        line(x, 1.02 * bottom, x, 0.98 * bottom, Qt::black);
    p.setPen(Qt::black);
    auto text = [&](double x, double y, const QString &s) {
        QPointF at = toPixel(x, y);
        p.drawText(QRectF(at, QSizeF(60, 20)), Qt::AlignLeft | Qt::AlignTop, s);
    };
    for (double y = 0; y <= top; y += 20)
        text(102, y + (top - bottom) / 40, QString::number(std::lround(y / 2)));
    for (double y = 0; y >= bottom; y -= 20)
        text(102, y + (top - bottom) / 40, QString::number(std::lround(y / 2)));
    for (int x = 0; x <= 100; x += 10)
        text(x - 2, 1.02 * bottom, QString::number(x));
    p.end();
    for (auto c : curves)
        DrawCurv(c.dayPart, c.kind);
    Kurva->update();
}

void UserClimate::DrawCurv(int dayPart, int kind) {
    QPainter p(&Kurva->image);
    p.setPen(QColor(255, 0, 0));
    for (const auto &s : userclimate::durationCurve(g_.Work, dayPart, kind))
        p.drawLine(toPixel(s.x1, s.y1), toPixel(s.x2, s.y2));
}

} // namespace qel
