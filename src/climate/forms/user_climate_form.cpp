#include "climate/forms/user_climate_form.h"

#include "climate/climate_globals.h"
#include "climate/climate_text.h"
#include "climate/user_climate.h"
#include "common/forms/form_translation.h"
#include "platform/qt/window_slot.h"
#include "settings/language.h"
#include "startup/program_state.h"

#include <QFileDialog>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// Caption and place (twips) of a control as the window's design gives them.
template <class C>
C *design(C *control, const char *caption, double left, double top, double width, double height) {
    control->setCaption(QString::fromUtf8(caption));
    control->Move(left, top, width, height);
    return control;
}

template <class C>
C *box(C *control, const char *text, double left, double top, double width, double height) {
    control->setBoxText(QString::fromUtf8(text));
    control->Move(left, top, width, height);
    return control;
}

} // namespace

void CurveBox::paintEvent(QPaintEvent *event) {
    PictureBox::paintEvent(event);
    QPainter p(this);
    p.drawImage(rect(), image);
}

UserClimate::UserClimate(State &, ClimateGlobals &g, const Language &language)
    : Form("UserClimate"), g_(g), language_(language) {
    setCaption(QString::fromUtf8("Användarbaserat klimat"));
    setTag("3079");
    resize(plat::twipsToPixels(12000), plat::twipsToPixels(8400));

    auto *PeriodF = design(add<plat::Frame>("PeriodF"), "Period", 120, 120, 3600, 1200);
    PeriodF->setTag("3096");
    design(addAt<plat::OptionButton>("Period", 0, PeriodF), "Dag och Nattperiod", 120, 240, 3300, 285)
        ->setTag("3099");
    design(addAt<plat::OptionButton>("Period", 1, PeriodF), "Dagperiod", 120, 540, 3300, 285)->setTag("3098");
    design(addAt<plat::OptionButton>("Period", 2, PeriodF), "Nattperiod", 120, 840, 3300, 285)
        ->setTag("3097");

    auto *seldiagram =
        design(add<plat::Frame>("seldiagram"), "Typ av diagram som skall ändras", 120, 1440, 3600, 1200);
    seldiagram->setTag("3085");
    design(addAt<plat::OptionButton>("Diagram", 0, seldiagram), "Fiktivtemperatur och Utetemperatur", 120,
           240, 3300, 285)
        ->setTag("3086");
    design(addAt<plat::OptionButton>("Diagram", 1, seldiagram), "Fiktivtemperatur", 120, 540, 3300, 285)
        ->setTag("811");
    design(addAt<plat::OptionButton>("Diagram", 2, seldiagram), "Utetemperatur", 120, 840, 3300, 285)
        ->setTag("1004");

    auto *LockTemp =
        design(add<plat::Frame>("LockTemp"), "Lås utetemperaturen till....", 120, 2760, 3600, 1560);
    LockTemp->setTag("3100");
    design(addAt<plat::OptionButton>("Mode", 0, LockTemp), "Ett fix värde", 120, 240, 3400, 285)
        ->setTag("3104");
    design(addAt<plat::OptionButton>("Mode", 1, LockTemp), "Ett antal nivåer", 120, 540, 3400, 285)
        ->setTag("3103");
    design(addAt<plat::OptionButton>("Mode", 2, LockTemp), "Ett visst värde då den understiger detta värde",
           120, 840, 3400, 285)
        ->setTag("3102");
    design(addAt<plat::OptionButton>("Mode", 3, LockTemp), "Ett visst värde då den överstiger detta värde",
           120, 1140, 3400, 285)
        ->setTag("3101");

    // One panel per mode, all hidden until a mode is clicked. Each tells what its value does.
    std::array<plat::PictureBox *, 4> Modescreen{};
    for (int i = 0; i < 4; ++i) {
        Modescreen[i] = addAt<plat::PictureBox>("Modescreen", i);
        Modescreen[i]->Move(120, 4440, 3600, 2400);
        Modescreen[i]->hide();
        design(addAt<plat::Label>("Label3", i, Modescreen[i]),
               "Temperaturen blir ovanstående värde hela året", 0, 1800, 3600, 285)
            ->setTag("3088");
    }
    design(addAt<plat::Label>("Label1", 0, Modescreen[0]), "Ange temperaturnivå", 0, 0, 3600, 285)
        ->setTag("3087");
    box(add<plat::TextBox>("OneLevelTemp", Modescreen[0]), "10", 0, 360, 1200, 285);
    design(addAt<plat::Label>("Label2", 0, Modescreen[0]), "°C", 1300, 360, 600, 285);
    design(add<plat::CommandButton>("DoOneLevel", Modescreen[0]), "&Verkställ", 0, 840, 1800, 375)
        ->setTag("3082");

    design(add<plat::Label>("Label4", Modescreen[1]), "Antal temperaturnivå", 0, 0, 3600, 285)
        ->setTag("3094");
    box(add<plat::TextBox>("Text3", Modescreen[1]), "2", 0, 360, 1200, 285);
    design(add<plat::Label>("Label5", Modescreen[1]), "ange ett värde mellan 2 och uppåt", 1300, 360, 2300,
           285)
        ->setTag("3093");
    design(addAt<plat::Label>("Label2", 1, Modescreen[1]), "grC", 2600, 360, 900, 285)->setTag("3089");
    add<plat::ComboBox>("nivånr", Modescreen[1])->Move(0, 840, 2400, 315);
    auto *cover = add<plat::PictureBox>("DontshowSelect2", Modescreen[1]);
    cover->Move(0, 840, 2400, 315);
    cover->setAutoFillBackground(true);
    box(add<plat::TextBox>("Text1", Modescreen[1]), "Text1", 0, 1260, 1200, 285);
    box(add<plat::TextBox>("Text2", Modescreen[1]), "1", 1300, 1260, 1200, 285);
    design(add<plat::Label>("Label6", Modescreen[1]), "timmar", 2600, 1260, 900, 285)->setTag("1056");

    design(addAt<plat::Label>("Label1", 2, Modescreen[2]), "Ange temperaturnivå", 0, 0, 3600, 285)
        ->setTag("3087");
    box(add<plat::TextBox>("OneLevelColdTemp", Modescreen[2]), "12", 0, 360, 1200, 285);
    design(addAt<plat::Label>("Label2", 2, Modescreen[2]), "grC", 1300, 360, 600, 285)->setTag("3089");
    design(add<plat::CommandButton>("DoOneLevelCold", Modescreen[2]), "Verkställ", 0, 840, 1800, 375)
        ->setTag("3090");

    design(addAt<plat::Label>("Label1", 3, Modescreen[3]), "Ange temperaturnivå", 0, 0, 3600, 285)
        ->setTag("3087");
    box(add<plat::TextBox>("Text4", Modescreen[3]), "Text1", 0, 360, 1200, 285);
    design(addAt<plat::Label>("Label2", 3, Modescreen[3]), "grC", 1300, 360, 600, 285)->setTag("3089");
    design(add<plat::Label>("Label7", Modescreen[3]), "Temp", 0, 840, 900, 285)->setTag("185");

    Kurva = add<CurveBox>("Kurva");
    Kurva->Move(3960, 120, 7800, 5400);
    Kurva->image = QImage(Kurva->size(), QImage::Format_RGB32);
    design(addAt<plat::OptionButton>("Autoscale", 0), "Automatisk skala", 3960, 5640, 1900, 285)
        ->setTag("3080");
    design(addAt<plat::OptionButton>("Autoscale", 1), "Manuell skala", 5960, 5640, 1900, 285)->setTag("3105");
    design(add<plat::Label>("Label8"), "max", 8000, 5640, 500, 285)->setTag("3106");
    box(add<plat::TextBox>("maxv"), "20", 8520, 5640, 700, 285);
    design(add<plat::Label>("Label9"), "min", 9300, 5640, 500, 285)->setTag("3107");
    box(add<plat::TextBox>("minv"), "-30", 9820, 5640, 700, 285);
    auto *Command1 = design(add<plat::CommandButton>("Command1"), "Command1", 10600, 5600, 1160, 375);

    auto *ImpK = design(add<plat::CommandButton>("ImpK"), "importera tempkurvor", 3960, 6120, 2400, 375);
    ImpK->setTag("3083");
    auto *ExpK = design(add<plat::CommandButton>("ExpK"), "exportera tempkurvor", 6480, 6120, 2400, 375);
    ExpK->setTag("3084");
    auto *load = design(add<plat::CommandButton>("load"), "hämta klimatmönsterfil", 3960, 6600, 2400, 375);
    load->setTag("3091");
    auto *store =
        design(add<plat::CommandButton>("store"), "spara som klimatmönsterfil", 6480, 6600, 2400, 375);
    store->setTag("3092");
    auto *Aktivate = design(add<plat::CommandButton>("Aktivate"), "&Verkställ", 9000, 7200, 1300, 375);
    Aktivate->setTag("3082");
    auto *Cancel = design(add<plat::CommandButton>("Cancel"), "&Lämna menyn", 10440, 7200, 1320, 375);
    Cancel->setTag("3095");
    auto *tips = design(add<plat::Label>("tips"),
                        "För att återställa värdena läs in klimatdata på nytt, genom att välja ort bland "
                        "standardklimaten efter att denna meny är lämnad.",
                        120, 7080, 8600, 600);
    tips->setTag("3108");
    tips->setWordWrap(true);

    // The curve choice panel of import and export; its OK and cancel only close it again.
    auto *ImpExpPic = add<plat::PictureBox>("ImpExpPic");
    ImpExpPic->Move(3960, 120, 4800, 2400);
    ImpExpPic->setAutoFillBackground(true);
    ImpExpPic->hide();
    design(add<plat::Label>("Label10", ImpExpPic), "Importera tempkurvor för......", 120, 120, 4500, 285)
        ->setTag("3081");
    design(addAt<plat::OptionButton>("ImpExportChois", 0, ImpExpPic), "Dag Fiktiv Utetemp", 120, 480, 3000,
           285)
        ->setTag("3464");
    design(addAt<plat::OptionButton>("ImpExportChois", 1, ImpExpPic), "Dag Verklig Utetemp", 120, 780, 3000,
           285)
        ->setTag("3463");
    design(addAt<plat::OptionButton>("ImpExportChois", 2, ImpExpPic), "Natt Fiktiv Utetemp", 120, 1080, 3000,
           285)
        ->setTag("3462");
    design(addAt<plat::OptionButton>("ImpExportChois", 3, ImpExpPic), "Natt Verklig Utetemp ", 120, 1380,
           3000, 285)
        ->setTag("3461");
    auto *ImpExportOk =
        design(add<plat::CommandButton>("ImpExportOk", ImpExpPic), "&Ok", 3300, 1800, 700, 375);
    ImpExportOk->setTag("596");
    auto *ImpExportCancel =
        design(add<plat::CommandButton>("ImpExportCancel", ImpExpPic), "&Avbryt", 4020, 1800, 700, 375);
    ImpExportCancel->setTag("287");

    // The design choices.
    array<plat::OptionButton>("Period")(0)->setValue(true);
    array<plat::OptionButton>("Diagram")(0)->setValue(true);
    array<plat::OptionButton>("Mode")(0)->setValue(true);
    array<plat::OptionButton>("Autoscale")(1)->setValue(true);

    auto redraw = [this](int) { Rita_kurva(1); };
    array<plat::OptionButton>("Period").on(&QRadioButton::clicked, redraw);
    array<plat::OptionButton>("Diagram").on(&QRadioButton::clicked, redraw);
    array<plat::OptionButton>("Autoscale").on(&QRadioButton::clicked, redraw);
    connect(Command1, &QPushButton::clicked, this, [this] { Rita_kurva(1); });
    connect(find<plat::TextBox>("maxv"), &QLineEdit::textChanged, this, [this] { Rita_kurva(1); });
    connect(find<plat::TextBox>("minv"), &QLineEdit::textChanged, this, [this] { Rita_kurva(1); });
    array<plat::OptionButton>("Mode").on(&QRadioButton::clicked, [this](int i) { Mode_Click(i); });
    connect(find<plat::TextBox>("Text3"), &QLineEdit::textChanged, this, [this] { Text3_Change(); });
    connect(find<plat::CommandButton>("DoOneLevel"), &QPushButton::clicked, this, [this] {
        for (auto c : userclimate::chosenCombinations(selected("Period"), selected("Diagram")))
            DoOneTemp(c.dayPart, c.kind);
        Rita_kurva(1);
    });
    connect(find<plat::CommandButton>("DoOneLevelCold"), &QPushButton::clicked, this, [this] {
        for (auto c : userclimate::chosenCombinations(selected("Period"), selected("Diagram")))
            DoOneTempCold(c.dayPart, c.kind);
        Rita_kurva(1);
    });
    connect(ImpK, &QPushButton::clicked, this, [this] { showImportExport(true); });
    connect(ExpK, &QPushButton::clicked, this, [this] { showImportExport(true); });
    connect(ImpExportOk, &QPushButton::clicked, this, [this] { showImportExport(false); });
    connect(ImpExportCancel, &QPushButton::clicked, this, [this] { showImportExport(false); });
    connect(load, &QPushButton::clicked, this, [this] { QFileDialog::getOpenFileName(this); });
    connect(store, &QPushButton::clicked, this, [this] { QFileDialog::getSaveFileName(this); });
    connect(Aktivate, &QPushButton::clicked, this, [this] { Unload(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Unload(); });

    TranslateFormTexts(*this, language_);
    Rita_kurva(1);
}

int UserClimate::selected(const QString &name) {
    auto &buttons = array<plat::OptionButton>(name);
    for (int i : buttons.indexes())
        if (buttons(i)->Value())
            return i;
    return -1;
}

void UserClimate::Mode_Click(int index) {
    auto &panels = array<plat::PictureBox>("Modescreen");
    for (int i : panels.indexes())
        panels(i)->hide();
    panels(index)->show();
    if (index == 1)
        Text3_Change();
}

void UserClimate::Text3_Change() {
    auto *cover = find<plat::PictureBox>("DontshowSelect2");
    auto n = userclimate::levelCount(find<plat::TextBox>("Text3")->BoxText().toStdString());
    if (!n) {
        cover->show();
        cover->raise();
        return;
    }
    auto *levels = find<plat::ComboBox>("nivånr");
    levels->Clear();
    const QString level = QString::fromStdString(language_.Strings(3109));
    for (int i = 1; i <= *n; ++i)
        levels->AddItem(level + QString::number(i));
    levels->setListIndex(0);
    cover->hide();
}

void UserClimate::showImportExport(bool show) {
    auto *panel = find<plat::PictureBox>("ImpExpPic");
    panel->setVisible(show);
    if (show)
        panel->raise();
    for (const char *frame : {"PeriodF", "LockTemp", "seldiagram"})
        find<plat::Frame>(frame)->setEnabled(!show);
}

void UserClimate::DoOneTemp(int dayPart, int kind) {
    userclimate::DoOneTemp(
        programRun().Work, g_.ClimateTempTable, dayPart, kind,
        userclimate::levelOfText(find<plat::TextBox>("OneLevelTemp")->BoxText().toStdString()));
}

void UserClimate::DoOneTempCold(int dayPart, int kind) {
    userclimate::DoOneTempCold(
        programRun().Work, g_.ClimateTempTable, dayPart, kind,
        userclimate::levelOfText(find<plat::TextBox>("OneLevelColdTemp")->BoxText().toStdString()));
}

QPointF UserClimate::toPixel(double x, double y) const {
    const QImage &img = Kurva->image;
    double px = (x - left_) / (right_ - left_) * img.width();
    double span = bottomEdge_ - topEdge_;
    double py = span == 0 ? 0 : (y - topEdge_) / span * img.height();
    return QPointF(px, py);
}

void UserClimate::Rita_kurva(int) {
    const auto curves = userclimate::chosenCombinations(selected("Period"), selected("Diagram"));
    double top, bottom;
    if (selected("Autoscale") == 0) {
        auto r = userclimate::automaticRange(programRun().Work, curves);
        top = r.top;
        bottom = r.bottom;
    } else {
        // A box that holds no number yet (empty, or a lone minus sign while typing) reads 0.
        top = 2 * climtext::leadingNumber(find<plat::TextBox>("maxv")->BoxText().toStdString());
        bottom = 2 * climtext::leadingNumber(find<plat::TextBox>("minv")->BoxText().toStdString());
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
    p.setFont(Kurva->font());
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
    for (const auto &s : userclimate::durationCurve(programRun().Work, dayPart, kind))
        p.drawLine(toPixel(s.x1, s.y1), toPixel(s.x2, s.y2));
}

UserClimate &showUserClimate(ClimateGlobals &g, const Language &language) {
    UserClimate &form = plat::windowSlot<UserClimate>().load(g, language);
    form.show();
    form.raise();
    form.activateWindow();
    return form;
}

} // namespace qel
