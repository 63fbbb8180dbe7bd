// The schedule editor's tool panels: adding and dropping points, removing a chosen point, rescaling,
// the pattern generator, the template archive and the schedule files.
#include "common/forms/file_dialog.h"
#include "common/helper_services.h"
#include "common/program_state.h"
#include "loads/forms/form_build.h"
#include "loads/forms/power_sche.h"
#include "loads/loads_globals.h"
#include "loads/schedule_file.h"
#include "loads/schedule_graph.h"
#include "loads/schedule_points.h"
#include "loads/schedule_times.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"

#include <filesystem>

namespace qel {

namespace {

using loadsforms::make;
using plat::toQString;
using plat::toStdString;

template <class T> T *captioned(T *c, const char *tag, const char *caption) {
    if (tag)
        c->setTag(QString::fromUtf8(tag));
    c->setCaption(QString::fromUtf8(caption));
    return c;
}

plat::PictureBox *panel(plat::Form &form, const char *name, QWidget *client) {
    auto *p = make<plat::PictureBox>(form, name, client, -1, 0, 0, 8040, 5100);
    p->setAutoFillBackground(true);
    p->hide();
    return p;
}

void bubble(plat::Form &form, QWidget *parent, int index, const char *tag, const char *text, double left,
            double top) {
    auto *b = make<plat::Label>(form, "ErrorViewSh", parent, index, left, top, 3000, 300);
    captioned(b, tag, text);
    b->setStyleSheet(QStringLiteral("background-color: #ffffc0; color: #c00000; border: 1px solid #c00000;"));
    b->hide();
}

} // namespace

// ---- Building the panels -------------------------------------------------------------------------

void PowerSche::buildAddPanel(QWidget *client) {
    auto *p = panel(*this, "AdFo", client);
    captioned(make<plat::Label>(*this, "AdFoC1", p, -1, 240, 360, 1500, 255), "2232", "klockslag");
    auto *time = make<plat::TextBox>(*this, "AdFoTime", p, -1, 1800, 330, 900, 330);
    time->setText(QStringLiteral("12:00"));
    bubble(*this, p, 6, "2226", "Tiden måste vara mellan 0 och 24", 2800, 330);

    auto *levels = make<plat::Frame>(*this, "AdFo_eff_frame", p, -1, 240, 900, 6000, 2100);
    captioned(levels, "2230", "Effekt efter valt klockslag");
    auto *eff = make<plat::TextBox>(*this, "AdFoEff", levels, -1, 240, 360, 900, 330);
    eff->setText(QStringLiteral("2"));
    make<plat::Label>(*this, "AdFoUnit", levels, 0, 1200, 390, 900, 255)
        ->setCaption(QStringLiteral("[W/m²]"));
    bubble(*this, levels, 0, "2211", "FÅR EJ VARA NEGATIVT", 2200, 360);
    captioned(make<plat::Label>(*this, "AdFoC3", levels, -1, 240, 930, 2500, 255), "2231",
              "Effekt efter midnatt är");
    auto *midnight = make<plat::TextBox>(*this, "AdFoEff_0", levels, -1, 2800, 900, 900, 330);
    midnight->setText(QStringLiteral("2"));
    make<plat::Label>(*this, "AdFoUnit", levels, 1, 3760, 930, 900, 255)
        ->setCaption(QStringLiteral("[W/m²]"));
    bubble(*this, levels, 1, "2211", "FÅR EJ VARA NEGATIVT", 2800, 1260);
    auto *same0 = make<plat::CheckBox>(*this, "AdFo_samma", levels, 0, 240, 1620, 5000, 300);
    captioned(same0, "3446", "Samma värde som före midnatt");
    same0->setValue(1);

    auto *fans = make<plat::Frame>(*this, "AdFo_fan_frame", p, -1, 240, 900, 6000, 2100);
    captioned(fans, "2227", "Fläktstatus");
    const std::pair<const char *, const char *> states[] = {
        {"909", "Hygienflöde"}, {"2229", "Halvfart"}, {"2228", "Helfart"}};
    for (int i = 0; i <= 2; ++i)
        captioned(make<plat::OptionButton>(*this, "AdFo_fan", fans, i, 240, 360 + i * 330, 3000, 300),
                  states[i].first, states[i].second);
    ctl<plat::OptionButton>("AdFo_fan", 0)->setChecked(true);
    auto *same1 = make<plat::CheckBox>(*this, "AdFo_samma", fans, 1, 240, 1620, 5000, 300);
    captioned(same1, "3446", "Samma värde som före midnatt");
    same1->setValue(1);
    fans->hide();
    for (int i = 0; i <= 1; ++i)
        connect(ctl<plat::CheckBox>("AdFo_samma", i), &QCheckBox::clicked, this, [this, i] {
            const int value = ctl<plat::CheckBox>("AdFo_samma", i)->Value();
            ctl<plat::CheckBox>("AdFo_samma", 1 - i)->setValue(value);
        });
    connect(eff, &QLineEdit::textChanged, this, [this] { AdFoEff_Change(); });
    connect(time, &QLineEdit::textChanged, this, [this] { AdFoEff_Change(); });

    auto *ok =
        captioned(make<plat::CommandButton>(*this, "AdFoOk", p, -1, 240, 3300, 1200, 375), "596", "&Ok");
    connect(ok, &QPushButton::clicked, this, [this] { AdFoOk_Click(); });
    auto *cancel = captioned(make<plat::CommandButton>(*this, "AdFoCancel", p, -1, 1560, 3300, 1200, 375),
                             "287", "&Avbryt");
    connect(cancel, &QPushButton::clicked, this, [this] { closePanel("AdFo"); });
}

void PowerSche::buildRemovePanel(QWidget *client) {
    auto *p = panel(*this, "RPo", client);
    captioned(make<plat::Label>(*this, "RPo_c", p, 0, 240, 240, 6000, 255), "2225",
              "Schemat består av följande följande förändringar");
    captioned(make<plat::Label>(*this, "RPo_c", p, 1, 240, 540, 6000, 255), "2224",
              "Välj den som skall tas bort");
    auto *list = make<plat::ListBox>(*this, "RPo_List", p, -1, 240, 900, 5000, 3000);
    auto *ok =
        captioned(make<plat::CommandButton>(*this, "RPo_Ok", p, -1, 240, 4100, 1200, 375), "596", "&Ok");
    ok->setEnabled(false);
    connect(list, &QListWidget::currentRowChanged, this, [ok](int row) { ok->setEnabled(row >= 1); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list] {
        if (list->ListIndex() >= 1)
            RPo_Ok_Click();
    });
    connect(ok, &QPushButton::clicked, this, [this] { RPo_Ok_Click(); });
    auto *cancel = captioned(make<plat::CommandButton>(*this, "RPo_Cancel", p, -1, 1560, 4100, 1200, 375),
                             "287", "&Avbryt");
    connect(cancel, &QPushButton::clicked, this, [this] { closePanel("RPo"); });
}

void PowerSche::buildScalePanel(QWidget *client) {
    auto *p = panel(*this, "scal", client);
    auto row = [&](QWidget *frame, int caption, const char *tag, const char *text, const char *box,
                   int boxIndex, double top, bool input) {
        captioned(make<plat::Label>(*this, "scalC", frame, caption, 240, top + 30, 2600, 255), tag, text);
        auto *b = make<plat::TextBox>(*this, box, frame, boxIndex, 2900, top, 1000, 330);
        b->setEnabled(input);
        make<plat::Label>(*this, "sc_sort", frame, caption, 4000, top + 30, 900, 255)
            ->setCaption(QStringLiteral("[W/m²]"));
    };
    auto *rescale = make<plat::Frame>(*this, "Sh_Sh", p, 0, 240, 240, 5400, 2000);
    captioned(rescale, "2212", "Skala om shemat");
    row(rescale, 0, "2215", "Maxvärdet på shemat är nu", "scalMaxAkt", 0, 360, false);
    row(rescale, 1, "2213", "ändra till", "scalMaxNew", 0, 720, true);
    row(rescale, 2, "2214", "Minvärdet på shemat är nu", "scalMinAkt", -1, 1140, false);
    row(rescale, 3, "2213", "ändra till", "scalMinNew", -1, 1500, true);
    auto *constant = make<plat::Frame>(*this, "Sh_Sh", p, 1, 240, 240, 5400, 2000);
    captioned(constant, "2216", "Ställ in nytt värd");
    row(constant, 4, "2217", "Värdet på shemat är nu", "scalMaxAkt", 1, 360, false);
    row(constant, 5, "2213", "ändra till", "scalMaxNew", 1, 720, true);
    bubble(*this, p, 2, "2211", "FÅR EJ VARA NEGATIVT", 5000, 960);
    bubble(*this, p, 3, "2211", "FÅR EJ VARA NEGATIVT", 5000, 1740);
    bubble(*this, p, 4, "2210", "FÅR EJ BÅDA VARA NOLL", 5000, 2300);
    bubble(*this, p, 5, "2209", "FÅR EJ VARA NOLL", 5000, 960);
    auto *ok =
        captioned(make<plat::CommandButton>(*this, "scal_ok", p, -1, 240, 2700, 1200, 375), "596", "&Ok");
    connect(ok, &QPushButton::clicked, this, [this] { scal_ok_Click(); });
    auto *cancel = captioned(make<plat::CommandButton>(*this, "scal_cancel", p, -1, 1560, 2700, 1200, 375),
                             "287", "&Avbryt");
    connect(cancel, &QPushButton::clicked, this, [this] { closePanel("scal"); });
}

void PowerSche::buildPatternPanel(QWidget *client) {
    auto *p = panel(*this, "mönster", client);
    captioned(make<plat::Label>(*this, "Label8", p, -1, 240, 120, 7000, 255), "2204",
              "Skapa ett regelbundet mönster bestående av ett antal sekvenser");
    auto input = [&](const char *name, int index, const char *text, double left, double top) {
        auto *b = make<plat::TextBox>(*this, name, p, index, left, top, 800, 330);
        b->setText(QString::fromUtf8(text));
        connect(b, &QLineEdit::textChanged, this, [this] { Draw_pattern_preview(); });
        return b;
    };
    captioned(make<plat::Label>(*this, "Kl1_l", p, -1, 240, 510, 2800, 255), "2207",
              "Klockslag för första sekvens");
    input("Kl1", -1, "8:00", 3100, 480);
    captioned(make<plat::Label>(*this, "påsl_l", p, -1, 240, 900, 2800, 255), "2208", "Antal sekvenser");
    input("påsl", -1, "4", 3100, 870);
    captioned(make<plat::Label>(*this, "Label9", p, -1, 1000, 1290, 1400, 255), "2203",
              "Sekvenslängd  [min]");
    captioned(make<plat::Label>(*this, "Tidpå_l", p, -1, 240, 1650, 1000, 255), "2206", "Del 1");
    input("Mönster_SekvTid", 0, "45", 1300, 1620);
    captioned(make<plat::Label>(*this, "tidav_l", p, -1, 240, 2040, 1000, 255), "2205", "Del 2");
    input("Mönster_SekvTid", 1, "15", 1300, 2010);

    auto *power = make<plat::PictureBox>(*this, "POwer", p, -1, 2500, 1290, 1600, 1100);
    captioned(make<plat::Label>(*this, "EffPå_l", power, -1, 0, 0, 1600, 255), "2201", "Effekt  [W/m2]");
    for (int i = 0; i <= 1; ++i) {
        auto *b = make<plat::TextBox>(*this, "Mönster_Eff", power, i, 0, 330 + i * 390, 800, 330);
        b->setText(i == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        connect(b, &QLineEdit::textChanged, this, [this] { Draw_pattern_preview(); });
    }
    auto *fan = make<plat::PictureBox>(*this, "Fan", p, -1, 2500, 1290, 1600, 1100);
    const std::pair<const char *, const char *> heads[] = {
        {"2200", "hyg."}, {"2199", "hel"}, {"2198", "halv"}};
    const double headLeft[] = {0, 1000, 500};
    for (int i = 0; i <= 2; ++i)
        captioned(make<plat::Label>(*this, "Label10", fan, i, headLeft[i], 0, 500, 255), heads[i].first,
                  heads[i].second);
    for (const char *rowName : {"Fan_a_1", "Fan_a_2"}) {
        const double top = std::string_view(rowName) == "Fan_a_1" ? 330 : 720;
        for (int i = 0; i <= 2; ++i) {
            auto *b = make<plat::CheckBox>(*this, rowName, fan, i, 60 + i * 500, top, 330, 330);
            connect(b, &QCheckBox::clicked, this, [this, rowName, i] { fanPatternBox_MouseUp(rowName, i); });
        }
    }
    ctl<plat::CheckBox>("Fan_a_1", 0)->setValue(1);
    ctl<plat::CheckBox>("Fan_a_2", 2)->setValue(1);
    fan->hide();

    captioned(make<plat::Label>(*this, "Label11", p, -1, 4600, 1600, 3000, 255), "2202", "INGET MÖNSTER");
    make<CanvasBox>(*this, "mönstergraf", p, -1, 4200, 480, 3700, 2600);
    auto *merge = make<plat::CheckBox>(*this, "Mönster_integrera", p, -1, 240, 3300, 7000, 300);
    captioned(merge, "3445", "Integrera tidigare inneliggande händelser med detta mönster");
    auto *ok =
        captioned(make<plat::CommandButton>(*this, "m_ok", p, -1, 240, 3800, 1200, 375), "1809", "&ok");
    connect(ok, &QPushButton::clicked, this, [this] { m_ok_Click(); });
    auto *cancel = captioned(make<plat::CommandButton>(*this, "m_cancel", p, -1, 1560, 3800, 1200, 375),
                             "1002", "&avbryt");
    connect(cancel, &QPushButton::clicked, this, [this] { closePanel("mönster"); });
}

void PowerSche::buildArchivePanel(QWidget *client) {
    auto *p = panel(*this, "Arkiv", client);
    captioned(make<plat::Label>(*this, "Arkiv_text", p, -1, 240, 120, 7500, 255), "2197", "Arkiv_text");
    captioned(make<plat::Label>(*this, "Arkiv_info", p, -1, 240, 420, 7500, 255), "2196", "Info");
    auto *list = make<plat::ListBox>(*this, "Effekttyp", p, -1, 240, 780, 3300, 2800);
    auto *name = make<plat::TextBox>(*this, "EffekttypText", p, -1, 240, 3700, 3300, 330);
    make<plat::Label>(*this, "mall_nr", p, -1, 3700, 780, 600, 255)->setCaption(QStringLiteral("0"));
    auto *example = make<CanvasBox>(*this, "exempel2", p, -1, 3700, 1140, 4100, 2400);
    example->hide();
    auto *exampleName = make<plat::Label>(*this, "exempel2_namn", p, -1, 3700, 3600, 4100, 255);
    exampleName->setCaption(QStringLiteral("-:-"));
    connect(name, &QLineEdit::textChanged, this,
            [exampleName](const QString &t) { exampleName->setCaption(t); });
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Effekttyp_Click();
    });
    connect(list, &QListWidget::itemClicked, this, [this] { Effekttyp_Click(); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] {
        Effekttyp_Click();
        Arkiv_ok_Click();
    });
    auto *ok =
        captioned(make<plat::CommandButton>(*this, "Arkiv_ok", p, -1, 240, 4200, 1200, 375), "596", "&Ok");
    ok->setEnabled(false);
    connect(ok, &QPushButton::clicked, this, [this] { Arkiv_ok_Click(); });
    auto *cancel = captioned(make<plat::CommandButton>(*this, "Arkiv_cancel", p, -1, 1560, 4200, 1200, 375),
                             "287", "&Avbryt");
    connect(cancel, &QPushButton::clicked, this, [this] { closePanel("Arkiv"); });
}

// ---- Pattern generator ---------------------------------------------------------------------------

void PowerSche::MNU_tools_insert_Click() {
    const bool fanSchedule = ctl<plat::TextBox>("ID")->text() == QStringLiteral("9");
    if (!fanSchedule) {
        ctl("POwer")->asWidget()->show();
        ctl("Fan")->asWidget()->hide();
    } else {
        const bool twoSpeed = context_.opener->TwoFS() == 1;
        ctl<plat::Label>("Label10", 0)->setCaption(toQString(Strings(2299)));
        ctl<plat::Label>("Label10", 1)->setCaption(toQString(twoSpeed ? Strings(2301) : Strings(2302)));
        auto *half = ctl<plat::Label>("Label10", 2);
        if (twoSpeed)
            half->setCaption(toQString(Strings(2300)));
        half->setVisible(twoSpeed);
        ctl("Fan_a_1", 1)->asWidget()->setVisible(twoSpeed);
        ctl("Fan_a_2", 1)->asWidget()->setVisible(twoSpeed);
        ctl("POwer")->asWidget()->hide();
        ctl("Fan")->asWidget()->show();
    }
    auto *p = ctl("mönster")->asWidget();
    p->show();
    p->raise();
    Draw_pattern_preview();
}

void PowerSche::fanPatternBox_MouseUp(const char *row, int index) {
    if (ctl<plat::CheckBox>(row, index)->isChecked())
        for (int i = 0; i <= 2; ++i)
            if (i != index)
                ctl<plat::CheckBox>(row, i)->setChecked(false);
    Draw_pattern_preview();
}

float PowerSche::patternLevel(int part) const {
    if (ctl<plat::TextBox>("ID")->text() != QStringLiteral("9"))
        return vb::toSingle(numberOfText(toStdString(ctl<plat::TextBox>("Mönster_Eff", part)->text())));
    const char *row = part == 0 ? "Fan_a_1" : "Fan_a_2";
    static constexpr float kLevels[] = {0.0f, 0.5f, 1.0f};
    for (int i = 0; i <= 2; ++i)
        if (ctl<plat::CheckBox>(row, i)->isChecked())
            return kLevels[i];
    return 0.0f;
}

void PowerSche::Draw_pattern_preview() {
    if (!ctl("mönster") || !ctl("mönstergraf"))
        return; // still being built
    PatternPreview p;
    p.count = numberOfText(toStdString(ctl<plat::TextBox>("påsl")->text()));
    p.start = Klockslag_till_minuter(toStdString(ctl<plat::TextBox>("Kl1")->text()));
    p.part1 = numberOfText(toStdString(ctl<plat::TextBox>("Mönster_SekvTid", 0)->text()));
    p.part2 = numberOfText(toStdString(ctl<plat::TextBox>("Mönster_SekvTid", 1)->text()));
    p.part1Text = toStdString(ctl<plat::TextBox>("Mönster_SekvTid", 0)->text());
    p.part2Text = toStdString(ctl<plat::TextBox>("Mönster_SekvTid", 1)->text());
    p.level1 = patternLevel(0);
    p.level2 = patternLevel(1);
    if (ctl<plat::TextBox>("ID")->text() != QStringLiteral("9")) {
        p.caption1 = formatNumber(p.level1, "0.00");
        p.caption2 = formatNumber(p.level2, "0.00");
    } else {
        static constexpr int kTexts[] = {2200, 2198, 2199};
        for (int part = 0; part <= 1; ++part)
            for (int i = 0; i <= 2; ++i)
                if (ctl<plat::CheckBox>(part == 0 ? "Fan_a_1" : "Fan_a_2", i)->isChecked())
                    (part == 0 ? p.caption1 : p.caption2) = Strings(kTexts[i]);
    }
    auto *graph = ctl<CanvasBox>("mönstergraf");
    switch (drawPatternPreview(graph->canvas(), p)) {
    case PreviewResult::Unchanged:
        break;
    case PreviewResult::Hidden:
        graph->hide();
        break;
    case PreviewResult::Drawn:
        graph->show();
        graph->refresh();
        break;
    }
}

void PowerSche::m_ok_Click() {
    PatternInput p;
    p.count = numberOfText(toStdString(ctl<plat::TextBox>("påsl")->text()));
    if (!(p.count > 0))
        return;
    p.start = Klockslag_till_minuter(toStdString(ctl<plat::TextBox>("Kl1")->text()));
    p.part1 = numberOfText(toStdString(ctl<plat::TextBox>("Mönster_SekvTid", 0)->text()));
    p.part2 = numberOfText(toStdString(ctl<plat::TextBox>("Mönster_SekvTid", 1)->text()));
    p.level1 = patternLevel(0);
    p.level2 = patternLevel(1);
    p.mergeWithPoints = ctl<plat::CheckBox>("Mönster_integrera")->Value() == 1;
    applyPattern(*editShema_, p);
    closePanel("mönster");
}

// ---- Adding and dropping points ------------------------------------------------------------------

void PowerSche::Add_po_Click() {
    ctl<plat::TextBox>("AdFoEff_0")->setText(toQString(levelTextOf(editShema_->Mat(0, 1))));
    auto *p = ctl("AdFo")->asWidget();
    p->show();
    p->raise();
    const bool fan = loadKind_ == 0;
    ctl("AdFo_fan_frame")->asWidget()->setVisible(fan);
    ctl("AdFo_eff_frame")->asWidget()->setVisible(!fan);
}

void PowerSche::AdFoEff_Change() {
    if (!editShema_ || !ctl("AdFoEff_0"))
        return; // still being built
    const Shema &s = *editShema_;
    if (s.Ntal < 1 || ctl<plat::CheckBox>("AdFo_samma", 0)->Value() != 1)
        return;
    const std::string text = toStdString(ctl<plat::TextBox>("AdFoTime")->text());
    const size_t colon = text.find(':');
    const double t = colon == std::string::npos
                         ? 60 * numberOfText(text)
                         : 60 * numberOfText(text.substr(0, colon)) + numberOfText(text.substr(colon + 1));
    for (int i = 1; i <= s.Ntal; ++i)
        if (!(s.Mat(i, 0) < t))
            return;
    ctl<plat::TextBox>("AdFoEff_0")->setText(ctl<plat::TextBox>("AdFoEff")->text());
}

void PowerSche::AdFoOk_Click() {
    Shema &s = *editShema_;
    const bool fan = loadKind_ == 0;
    float level = 0;
    std::optional<float> midnight;
    if (!fan) {
        level = vb::toSingle(numberOfText(toStdString(ctl<plat::TextBox>("AdFoEff")->text())));
        if (level < 0) {
            ShowErrorView(true, 0);
            return;
        }
        const float afterMidnight =
            vb::toSingle(numberOfText(toStdString(ctl<plat::TextBox>("AdFoEff_0")->text())));
        if (afterMidnight < 0) {
            ShowErrorView(true, 1);
            return;
        }
        midnight = afterMidnight;
    } else {
        static constexpr float kLevels[] = {0.0f, 0.5f, 1.0f};
        for (int i = 0; i <= 2; ++i)
            if (ctl<plat::OptionButton>("AdFo_fan", i)->isChecked())
                level = kLevels[i];
    }
    const int t = Klockslag_till_minuter(toStdString(ctl<plat::TextBox>("AdFoTime")->text()));
    if (t < 0 || t > 1440) {
        ShowErrorView(true, 6);
        return;
    }
    if (addSwitchPoint(s, static_cast<float>(t), level) == AddPointResult::NoRoom) {
        askUser(Strings(2360));
        return;
    }
    // The level after midnight that the panel shows is the level of the day's first part.
    if (midnight && t != 0)
        s.Mat(0, 1) = *midnight;
    closePanel("AdFo");
}

void PowerSche::Add_l_Click() {
    if (!appendSwitchPoint(*editShema_))
        beep();
    DraGrafFolder(4695, 7800);
}

void PowerSche::Sub_l_Click() {
    dropLastSwitchPoint(*editShema_);
    DraGrafFolder(4695, 7800);
}

// ---- Template archive ----------------------------------------------------------------------------

void PowerSche::openArchive(std::int16_t mode) {
    archiveMode_ = mode;
    auto *example = ctl<CanvasBox>("exempel2");
    if (mode != 1)
        example->hide();
    ShemaGrupp &g = group();
    int countText = 2338;
    int instruction = 2357;
    switch (mode) {
    case 2:
        countText = 2355;
        instruction = 2356;
        break;
    case 3:
        instruction = 2339;
        break;
    case 5:
        countText = 2340;
        instruction = 2341;
        break;
    default:
        break;
    }
    ctl<plat::Label>("Arkiv_info")
        ->setCaption(toQString(Strings(2337) + std::to_string(g.G_Antal) + Strings(countText)));
    ctl<plat::Label>("Arkiv_text")->setCaption(toQString(Strings(instruction)));
    auto *p = ctl("Arkiv")->asWidget();
    p->show();
    p->raise();
    auto *ok = ctl("Arkiv_ok")->asWidget();
    if (mode == 1) {
        ctl<plat::TextBox>("EffekttypText")->setText(toQString(editShema_->Namn));
        ctl<plat::Label>("exempel2_namn")->setCaption(toQString(editShema_->Namn));
        ok->setEnabled(true);
        example->show();
        editShema_->DrawShema(example->canvas());
        example->refresh();
    }
    auto *list = ctl<plat::ListBox>("Effekttyp");
    {
        const QSignalBlocker quiet(list);
        list->Clear();
        for (int n = 1; n <= g.G_Antal; ++n)
            list->AddItem(toQString(g.GShema(n)->Namn));
        list->setCurrentRow(-1);
    }
    list->show();
    list->setEnabled(mode != 1);
    if (mode != 1)
        ok->setEnabled(false);
}

void PowerSche::Effekttyp_Click() {
    auto *list = ctl<plat::ListBox>("Effekttyp");
    const int r = list->ListIndex();
    if (r < 0)
        return;
    ctl<plat::Label>("mall_nr")->setCaption(QString::number(r + 1));
    previewShema_ = group().GShema(r + 1);
    ctl<plat::Label>("exempel2_namn")->setCaption(toQString(previewShema_->Namn));
    auto *example = ctl<CanvasBox>("exempel2");
    example->show();
    previewShema_->DrawShema(example->canvas());
    example->refresh();
    ctl("Arkiv_ok")->asWidget()->setEnabled(true);
}

void PowerSche::Arkiv_ok_Click() {
    ShemaGrupp &g = group();
    const int k = ctl<plat::ListBox>("Effekttyp")->ListIndex() + 1;
    const std::string name = toStdString(ctl<plat::TextBox>("EffekttypText")->text());
    switch (archiveMode_) {
    case 1: {
        if (g.G_Antal >= ShemaGrupp::kLastSlot) {
            askUser(Strings(2362)); // the list holds 100 templates
            return;
        }
        auto copy = editShema_->Tilldela_shema();
        copy->Namn = name;
        g.G_Antal = static_cast<std::int16_t>(g.G_Antal + 1);
        g.setGShema(g.G_Antal, copy);
        break;
    }
    case 2: {
        if (k < 1 || k > g.G_Antal)
            return;
        auto copy = editShema_->Tilldela_shema();
        copy->Namn = name;
        g.setGShema(k, copy);
        break;
    }
    case 3: {
        if (k < 1 || k > g.G_Antal)
            return;
        const std::string question = Strings(2282) + g.GShema(k)->Namn + Strings(2283);
        if (askUser(question, MsgButtons::YesNo) != MsgResult::Yes)
            return;
        for (int j = k; j < g.G_Antal; ++j)
            g.setGShema(j, g.GShema(j + 1));
        g.clearGShema(g.G_Antal);
        g.G_Antal = static_cast<std::int16_t>(g.G_Antal - 1);
        break;
    }
    case 4:
        break;
    case 5: {
        if (k < 1 || k > g.G_Antal)
            return;
        auto template_ = g.GShema(k);
        editShema_ = template_->Tilldela_shema();
        auto *box = ctl<plat::TextBox>("Namn");
        box->setText(box->text() + QStringLiteral(" (") + toQString(template_->Namn) + QStringLiteral(")"));
        break;
    }
    default:
        beep();
        break;
    }
    ctl("Arkiv_ok")->asWidget()->setEnabled(false);
    enableArchiveEntries();
    closePanel("Arkiv");
}

std::optional<std::string> PowerSche::chooseFile(bool save) {
    AdressSpec &folder = popt().GetAdress().Schedule();
    ScheduleFileDialog dialog;
    dialog.save = save;
    dialog.title = Strings(save ? 2358 : 2344);
    dialog.filter = Strings(2342) + " (*.bsm)";
    dialog.folder = folder.Dir;
    std::optional<std::string> chosen;
    if (context_.fileDialog) {
        chosen = context_.fileDialog(dialog);
    } else {
        FileDialogRequest request;
        request.save = save;
        request.title = dialog.title;
        request.folder = dialog.folder;
        request.filter = dialog.filter + "|*.bsm";
        chosen = askFile(this, request);
    }
    if (!chosen || chosen->empty())
        return std::nullopt;
    std::filesystem::path path(*chosen);
    if (save && path.extension().empty())
        path += ".bsm";
    // The folder entry follows the user's latest choice when it is set to.
    if (folder.Update == 1)
        folder.Dir = path.parent_path().string();
    return path.string();
}

void PowerSche::storeToFile() {
    archiveMode_ = 7;
    const auto file = chooseFile(true);
    if (!file)
        return;
    if (std::filesystem::exists(*file) && askUser(Strings(2359), MsgButtons::YesNo) != MsgResult::Yes)
        return;
    auto *list = ctl<plat::ListBox>("Effekttyp");
    const std::string name =
        list->ListIndex() >= 0 ? toStdString(list->List(list->ListIndex())) : std::string();
    const plat::WriteResult written = writeScheduleFile(*file, name, *editShema_);
    if (!written)
        askUser(Strings(2369) + "\n" + *file + "\n" + written.error);
}

void PowerSche::loadFromFile() {
    archiveMode_ = 6;
    const auto file = chooseFile(false);
    if (!file)
        return;
    if (!std::filesystem::exists(*file)) {
        beep();
        return;
    }
    const ScheduleFileRead read = readScheduleFile(*file);
    if (!read.ok()) {
        std::string reason;
        switch (read.problem) {
        case ScheduleFileProblem::Truncated:
            reason = Strings(2367);
            break;
        case ScheduleFileProblem::BadCount:
            reason = Strings(2368);
            break;
        default:
            reason = read.detail;
            break;
        }
        askUser(Strings(2366) + "\n" + *file + "\n" + reason);
        return;
    }
    auto *list = ctl<plat::ListBox>("Effekttyp");
    int found = -1;
    for (int i = 0; i < list->ListCount(); ++i)
        if (toStdString(list->List(i)) == read.file.templateName) {
            found = i;
            break;
        }
    list->setListIndex(found);
    takeScheduleFile(*editShema_, read.file);
    DraGrafFolder(4695, 7800);
}

// ---- New schedule, removing points, rescaling ----------------------------------------------------

void PowerSche::MNU_Arch_New_Click() {
    archiveMode_ = -1;
    editShema_ = std::make_shared<Shema>();
    DraGrafFolder(4695, 7800);
}

void PowerSche::Rem_po_Click() {
    auto *p = ctl("RPo")->asWidget();
    p->show();
    p->raise();
    const Shema &s = *editShema_;
    auto *list = ctl<plat::ListBox>("RPo_List");
    list->Clear();
    list->AddItem(toQString(Strings(2363) + formatNumber(s.Mat(0, 1), "0.00")));
    for (int i = 1; i <= s.Ntal; ++i)
        list->AddItem(toQString(Strings(2364) + Klockslag(s.Mat(i, 0)) + Strings(2365) +
                                formatNumber(s.Mat(i, 1), "00.00")));
    ctl("RPo_Ok")->asWidget()->setEnabled(false);
}

void PowerSche::RPo_Ok_Click() {
    const int k = ctl<plat::ListBox>("RPo_List")->ListIndex();
    if (k < 1 || k > editShema_->Ntal)
        return;
    removeSwitchPoint(*editShema_, k);
    ctl("RPo_Ok")->asWidget()->setEnabled(false);
    closePanel("RPo");
}

void PowerSche::MNU_tools_scal_Click() {
    const LevelRange present = presentLevels(*editShema_);
    const QString maxText = toQString(formatNumber(present.max, "0.000"));
    const QString minText = toQString(formatNumber(present.min, "0.000"));
    for (int i = 0; i <= 1; ++i) {
        ctl<plat::TextBox>("scalMaxAkt", i)->setText(maxText);
        ctl<plat::TextBox>("scalMaxNew", i)->setText(maxText);
    }
    ctl<plat::TextBox>("scalMinAkt")->setText(minText);
    ctl<plat::TextBox>("scalMinNew")->setText(minText);
    const bool oneLevel = maxText == minText;
    ctl("Sh_Sh", 0)->asWidget()->setVisible(!oneLevel);
    ctl("Sh_Sh", 1)->asWidget()->setVisible(oneLevel);
    auto *p = ctl("scal")->asWidget();
    p->show();
    p->raise();
}

void PowerSche::scal_ok_Click() {
    auto value = [this](const char *name, int index = -1) {
        return numberOfText(toStdString(ctl<plat::TextBox>(name, index)->text()));
    };
    const bool oneLevel =
        ctl<plat::TextBox>("scalMinAkt")->text() == ctl<plat::TextBox>("scalMaxAkt", 0)->text();
    if (!oneLevel) {
        const double newMax = value("scalMaxNew", 0);
        if (ShowErrorView(newMax < 0, 2))
            return;
        const double newMin = value("scalMinNew");
        if (ShowErrorView(newMin < 0, 3))
            return;
        if (ShowErrorView(newMax == 0 && newMin == 0, 4))
            return;
        rescaleLevels(*editShema_, value("scalMinAkt"), value("scalMaxAkt", 0), newMin, newMax);
    } else {
        const double v = value("scalMaxNew", 1);
        if (ShowErrorView(v < 0, 2) || ShowErrorView(v == 0, 5))
            return;
        setAllLevels(*editShema_, vb::toSingle(v));
    }
    closePanel("scal");
}

} // namespace qel
