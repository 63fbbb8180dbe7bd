#include "loads/forms/month_cut_offs.h"

#include "loads/forms/form_build.h"
#include "loads/loads_globals.h"
#include "loads/schedule_times.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"

#include <QComboBox>

#include <cmath>

namespace qel {

namespace {

using loadsforms::make;
using loadsforms::qs;
using loadsforms::str;

constexpr RgbColor kPercentColor = kWhite;
constexpr RgbColor kDaysColor = rgbColor(255, 224, 192);

const char *const kRowNames[kMonthRunRows] = {"TPart",  "TPart1", "TPart2", "TPart3",
                                              "TPart4", "TPart5", "TPart6"};
const char *const kRowLabels[kMonthRunRows] = {"Ange drift för hela byggnaden olika kalendermånader",
                                               "Belysning",
                                               "Person",
                                               "Maskiner",
                                               "Solinstrålning",
                                               "Varmvatten",
                                               "Externa elbrukare"};
const char *const kLinks[8] = {"Unikt värde",  "Som hela byggnaden", "Som belysning",  "Som person",
                               "Som maskiner", "Som solinstrålning", "Som varmvatten", "Som externa brukare"};
const char *const kMonthHeads[13] = {"Totalt", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                     "Jul",    "Aug", "Sep", "Okt", "Nov", "Dec"};
const char *const kSelectNames[kMonthRunRows] = {
    "Totalt för byggnaden", "Belysning",  "Person",           "Maskiner",
    "Solinstrålning",       "Varmvatten", "Externa elbrukare"};

// Row layout, twips.
constexpr double kFirstRowTop = 240;
constexpr double kRowHeight = 960;
constexpr double kBoxLeft = 2520;
constexpr double kBoxStep = 620;

QString wholeNumber(double v) {
    return qs(formatNumber(v, "0"));
}

} // namespace

MonthCutOffs::MonthCutOffs(State &, Context context, QWidget *parent)
    : plat::Form(QStringLiteral("MonthCutOffs"), parent), context_(std::move(context)) {
    setWindowTitle(QStringLiteral("Månads-driftstider"));
    build();
    Form_Load();
}

std::string MonthCutOffs::Strings(int n) const {
    if (context_.strings)
        return context_.strings(n);
    return popt().Language().Strings(n);
}

plat::TextBox *MonthCutOffs::TextArea(int row, int month) const {
    if (row < 0 || row >= kMonthRunRows)
        return nullptr;
    return ctl<plat::TextBox>(kRowNames[row], month);
}

ShapeBox *MonthCutOffs::Select_Shape(int n, int row) const {
    if (n < 1 || n > 11)
        n = 12;
    return ctl<ShapeBox>(("Shape_" + std::to_string(n)).c_str(), row);
}

void MonthCutOffs::build() {
    setWidth(14700);
    setHeight(9300);
    for (int row = 0; row < kMonthRunRows; ++row) {
        const double top = kFirstRowTop + row * kRowHeight;
        auto *heading = row == 0 ? make<plat::Label>(*this, "Label1", this, -1, 120, top + 60, 2300, 705)
                                 : make<plat::Label>(*this, "Label2", this, row, 120, top + 465, 2300, 300);
        heading->setCaption(QString::fromUtf8(kRowLabels[row]));
        heading->setWordWrap(true);
        auto *strip = make<CanvasBox>(*this, "ShowSelection", this, row, kBoxLeft + kBoxStep, top,
                                      12 * kBoxStep - 20, 240);
        strip->setBackColor(rgbColor(255, 0, 0));
        for (int m = 1; m <= 12; ++m) {
            auto *bar =
                make<ShapeBox>(*this, ("Shape_" + std::to_string(m)).c_str(), strip, row, 0, 0, 10, 10);
            bar->setFillColor(rgbColor(0, 255, 0));
        }
        for (int m = 0; m <= 12; ++m) {
            make<plat::Label>(*this, "TPartL", this, row * 13 + m, kBoxLeft + m * kBoxStep, top + 255, 600,
                              210)
                ->setCaption(QString::fromUtf8(kMonthHeads[m]));
            auto *box = make<plat::TextBox>(*this, kRowNames[row], this, m, kBoxLeft + m * kBoxStep,
                                            top + 465, 600, 300);
            box->setText(QString::number(MonthDays[static_cast<size_t>(m)]));
            box->setAlignment(Qt::AlignRight);
            if (m == 0)
                box->setEnabled(false);
            connect(box, &QLineEdit::textChanged, this, [this, row, m] { ChckTpart(row, m); });
        }
        auto *link = make<plat::ComboBox>(*this, "Kopia", this, row, 10680, top + 465, 2400, 300);
        connect(link, &QComboBox::currentIndexChanged, this, [this, row] { Kopia_Click(row); });
        auto *reset = make<plat::CommandButton>(*this, "Reset", this, row, 13200, top + 465, 1400, 300);
        reset->setCaption(QStringLiteral("Återställ orginal"));
        connect(reset, &QPushButton::clicked, this, [this, row] { Reset_Click(row); });
    }

    const double bottom = kFirstRowTop + kMonthRunRows * kRowHeight + 120;
    auto *kind = make<plat::Frame>(*this, "InputKindFrame", this, -1, 120, bottom, 3300, 900);
    kind->setCaption(QStringLiteral("Ange sort för indata"));
    const char *kinds[] = {"i procent [%]", "dagar"};
    for (int i = 0; i <= 1; ++i) {
        auto *option = make<plat::OptionButton>(*this, "Inputdata", kind, i, 480, 270 + i * 300, 2600, 270);
        option->setCaption(QString::fromUtf8(kinds[i]));
        connect(option, &QRadioButton::clicked, this, [this, i] { Inputdata_MouseUp(i); });
        make<ShapeBox>(*this, "Shape1", kind, i, 120, 300 + i * 300, 240, 210)
            ->setFillColor(i == 0 ? kPercentColor : kDaysColor);
    }
    auto *hole = make<plat::CommandButton>(*this, "Hole", this, -1, 3600, bottom + 120, 2400, 375);
    hole->setCaption(QStringLiteral("Stäng av under en period"));
    connect(hole, &QPushButton::clicked, this, [this] { openPeriodPanel(1); });
    auto *iland = make<plat::CommandButton>(*this, "iland", this, -1, 6120, bottom + 120, 2400, 375);
    iland->setCaption(QStringLiteral("Slå på  under en period"));
    connect(iland, &QPushButton::clicked, this, [this] { openPeriodPanel(2); });
    auto *print = make<plat::CommandButton>(*this, "Print", this, -1, 8640, bottom + 120, 1400, 375);
    print->setCaption(QStringLiteral("Skriv ut"));
    connect(print, &QPushButton::clicked, this, [this] { Print_Click(); });
    const char *oks[] = {"Använd dessa månadsdrifttider", "Använd EJ månadsdrifttider"};
    for (int i = 0; i <= 1; ++i) {
        auto *ok = make<plat::CommandButton>(*this, "ok", this, i, 3600 + i * 3600, bottom + 600, 3400, 375);
        ok->setCaption(QString::fromUtf8(oks[i]));
        connect(ok, &QPushButton::clicked, this, [this, i] { ok_Click(i); });
    }
    auto *cancel = make<plat::CommandButton>(*this, "Cancel", this, 2, 10800, bottom + 600, 1400, 375);
    cancel->setCaption(QStringLiteral("Avbryt"));
    connect(cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });

    auto *panel = make<plat::PictureBox>(*this, "UPic", this, -1, 0, 0, 7000, 5200);
    panel->setAutoFillBackground(true);
    panel->setFrameShape(QFrame::Box);
    make<plat::Label>(*this, "FText", panel, -1, 240, 120, 6000, 300);
    make<plat::Label>(*this, "StartHead", panel, -1, 240, 540, 2000, 255)
        ->setCaption(QStringLiteral("Start datum"));
    make<plat::Label>(*this, "StopHead", panel, -1, 2640, 540, 2000, 255)
        ->setCaption(QStringLiteral("Stopp datum"));
    for (int i = 0; i <= 3; ++i) {
        const double left = 240 + (i / 2) * 2400 + (i % 2) * 900;
        make<plat::Label>(*this, "DateHead", panel, i, left, 840, 800, 255)
            ->setCaption(i % 2 == 0 ? QStringLiteral("Dag") : QStringLiteral("Månad"));
        make<plat::TextBox>(*this, "Dates", panel, i, left, 1110, 700, 300)->setText(QStringLiteral("6"));
    }
    make<plat::Label>(*this, "DateSeparator", panel, -1, 2100, 1140, 300, 255)
        ->setCaption(QStringLiteral("-"));
    for (int row = 0; row < kMonthRunRows; ++row)
        make<plat::CheckBox>(*this, "SelectIt", panel, row, 240, 1560 + row * 330, 4000, 300)
            ->setCaption(QString::fromUtf8(kSelectNames[row]));
    auto *okU = make<plat::CommandButton>(*this, "Ok_u", panel, -1, 240, 4080, 1200, 375);
    okU->setCaption(QStringLiteral("Ok"));
    connect(okU, &QPushButton::clicked, this, [this] { Ok_u_Click(); });
    auto *cancelU = make<plat::CommandButton>(*this, "Cancel_u", panel, -1, 1560, 4080, 1200, 375);
    cancelU->setCaption(QStringLiteral("Avbryt"));
    connect(cancelU, &QPushButton::clicked, this, [this] { ctl("UPic")->asWidget()->hide(); });
    panel->hide();
}

// ---- Opening -------------------------------------------------------------------------------------

void MonthCutOffs::Form_Load() {
    LoadsHost &host = loadsHost();
    auto *panel = ctl("UPic")->asWidget();
    panel->move(0, 0);
    panel->hide();
    for (int e = 0; e <= 10; ++e)
        modeSnapshot_.at(e) = host.MonthRunMode(e);
    for (int row = 0; row < kMonthRunRows; ++row) {
        auto *list = ctl<plat::ComboBox>("Kopia", row);
        const QSignalBlocker quiet(list);
        for (const char *entry : kLinks)
            list->AddItem(QString::fromUtf8(entry));
    }
    loaded_ = 0;
    for (int k = 0; k <= 1; ++k)
        for (int row = 0; row <= 10; ++row)
            for (int m = 1; m <= 12; ++m)
                workValues_.at(k).at(row).at(m) = host.MonthRunLink(k, row, m);
    if (host.MonthRunMode(2) != 1 && host.MonthRunMode(2) != 2) {
        for (int row = 0; row <= 10; ++row)
            for (int m = 1; m <= 12; ++m)
                workValues_.at(0).at(row).at(m) = 100;
        for (int row = 0; row < kMonthRunRows; ++row)
            host.MonthRunMode(3 + row) = kDefaultMonthRunLinks[static_cast<size_t>(row)];
        host.MonthRunMode(2) = 1;
    }
    const int kind = host.MonthRunMode(2);
    // The stored kind is selected before the rows are filled, so their boxes are taken as that kind.
    {
        auto *option = ctl<plat::OptionButton>("Inputdata", kind - 1);
        const QSignalBlocker quiet(option);
        option->setChecked(true);
    }
    for (int row = 0; row < kMonthRunRows; ++row) {
        const int link = host.MonthRunMode(3 + row);
        auto *list = ctl<plat::ComboBox>("Kopia", row);
        if (link != 0) {
            list->setListIndex(link);
        } else {
            for (int m = 1; m <= 12; ++m)
                setBox(row, m, qs(vb::CStr(workValues_.at(kind - 1).at(row).at(m))));
            list->setListIndex(0);
            Kopia_Click(row); // the list may already show entry 0
        }
    }
    inputKind_ = static_cast<std::int16_t>(kind);
    loaded_ = 1;
    for (int row = 0; row < kMonthRunRows; ++row)
        DrawShape(row, kind);
}

// ---- Editing -------------------------------------------------------------------------------------

bool MonthCutOffs::percentSelected() const {
    return ctl<plat::OptionButton>("Inputdata", 0)->isChecked();
}

void MonthCutOffs::setBox(int row, int month, const QString &text) {
    auto *box = TextArea(row, month);
    if (box->text() != text)
        box->setText(text);
}

MonthValues MonthCutOffs::shownValues(int row) const {
    MonthValues v{};
    for (int m = 1; m <= 12; ++m)
        v[static_cast<size_t>(m)] = numberOfText(str(TextArea(row, m)->text()));
    return v;
}

void MonthCutOffs::ChckTpart(int row, int month) {
    const double v = numberOfText(str(TextArea(row, month)->text()));
    const int kind = percentSelected() ? 1 : 2;
    workValues_.at(kind - 1).at(row).at(month) = v;
    DrawShape(row, kind);
    for (int b = 0; b < kMonthRunRows; ++b)
        if (ctl<plat::ComboBox>("Kopia", b)->ListIndex() == row + 1)
            for (int m = 1; m <= 12; ++m)
                setBox(b, m, TextArea(row, m)->text());
    double sum = 0;
    for (double x : shownValues(row))
        sum += x;
    setBox(row, 0, wholeNumber(kind == 1 ? sum / 12 : sum));
}

void MonthCutOffs::Kopia_Click(int row) {
    auto *list = ctl<plat::ComboBox>("Kopia", row);
    const int k = list->ListIndex();
    if (k < 0)
        return;
    if (k == row + 1) {
        list->setListIndex(0); // a row cannot follow itself
        return;
    }
    for (int m = 1; m <= 12; ++m) {
        if (k != 0)
            setBox(row, m, TextArea(k - 1, m)->text());
        TextArea(row, m)->setEnabled(k == 0);
    }
}

void MonthCutOffs::Inputdata_MouseUp(int index) {
    const RgbColor colour = index == 0 ? kPercentColor : kDaysColor;
    for (int row = 0; row < kMonthRunRows; ++row)
        for (int m = 1; m <= 12; ++m) {
            auto *box = TextArea(row, m);
            box->setStyleSheet(backgroundStyle(box->isEnabled() ? colour : kPercentColor));
        }
    if (loaded_ == 1) {
        for (int row = 0; row < kMonthRunRows; ++row)
            for (int m = 1; m <= 12; ++m) {
                auto &percent = workValues_.at(0).at(row).at(m);
                auto &days = workValues_.at(1).at(row).at(m);
                if (index == 1 && inputKind_ == 1)
                    days = percentToDays(percent, m);
                else if (index == 0 && inputKind_ == 2)
                    percent = daysToPercent(days, m);
                setBox(row, m, wholeNumber(index == 1 ? days : percent));
            }
    }
    inputKind_ = static_cast<std::int16_t>(index + 1);
    for (int row = 0; row < kMonthRunRows; ++row)
        DrawShape(row, index + 1);
}

void MonthCutOffs::Reset_Click(int row) {
    const bool percent = percentSelected();
    for (int m = 1; m <= 12; ++m)
        setBox(row, m, percent ? QStringLiteral("100") : QString::number(MonthDays[static_cast<size_t>(m)]));
}

void MonthCutOffs::DrawShape(int row, int kind) {
    auto *strip = ctl<CanvasBox>("ShowSelection", row);
    if (!strip)
        return;
    const MonthBars bars = monthBars(shownValues(row), kind, loadsHost());
    const int W = strip->width();
    const int H = strip->height();
    if (bars.fullYear) {
        for (int n = 1; n <= 11; ++n)
            Select_Shape(n, row)->hide();
        Select_Shape(12, row)->setGeometry(0, 0, W, H);
        Select_Shape(12, row)->show();
        return;
    }
    for (int m = 1; m <= 12; ++m) {
        const int h = static_cast<int>(std::lround(bars.share[static_cast<size_t>(m)] * H));
        const int left = static_cast<int>(std::lround((m - 1) * W / 12.0));
        const int right = static_cast<int>(std::lround(m * W / 12.0));
        auto *bar = Select_Shape(m, row);
        // A bar higher than the strip is cut off by it.
        bar->setGeometry(left, H - h, right - left, std::max(h, 0));
        bar->setVisible(h > 0);
    }
}

// ---- The period panel ----------------------------------------------------------------------------

void MonthCutOffs::openPeriodPanel(int mode) {
    periodMode_ = static_cast<std::int16_t>(mode);
    ctl<plat::OptionButton>("Inputdata", 1)->setChecked(true);
    Inputdata_MouseUp(1);
    auto *panel = ctl("UPic")->asWidget();
    panel->show();
    panel->raise();
    ctl<plat::Label>("FText")->setCaption(mode == 1 ? QStringLiteral("Lägg in ett uppehåll")
                                                    : QStringLiteral("Lägg in en drifttid"));
}

void MonthCutOffs::Ok_u_Click() {
    auto date = [this](int i) { return numberOfText(str(ctl<plat::TextBox>("Dates", i)->text())); };
    const MonthPeriod period = limitMonthPeriod(date(0), date(1), date(2), date(3));
    const PeriodKind kind = periodMode_ == 1 ? PeriodKind::Break : PeriodKind::Operating;
    for (int row = 0; row < kMonthRunRows; ++row) {
        if (ctl<plat::CheckBox>("SelectIt", row)->Value() != 1)
            continue;
        MonthValues days = shownValues(row);
        applyMonthPeriod(days, kind, period);
        for (int m = 1; m <= 12; ++m)
            setBox(row, m, wholeNumber(days[static_cast<size_t>(m)]));
    }
    ctl("UPic")->asWidget()->hide();
}

// ---- Printing, acceptance, cancel ----------------------------------------------------------------

void MonthCutOffs::Print_Click() {
    LoadsHost &host = loadsHost();
    if (!host.printerInstalled()) {
        askUser(Strings(2762));
        return;
    }
    std::vector<std::vector<std::string>> values;
    for (int row = 0; row < kMonthRunRows; ++row) {
        std::vector<std::string> texts;
        for (int m = 0; m <= 12; ++m)
            texts.push_back(str(TextArea(row, m)->text()));
        values.push_back(std::move(texts));
    }
    host.printMonthOperationPage(percentSelected() ? 1 : 2, values);
}

void MonthCutOffs::ok_Click(int index) {
    LoadsHost &host = loadsHost();
    if (index == 1) {
        acceptNoMonthRunPeriods(host);
    } else {
        std::array<MonthValues, kMonthRunRows> values{};
        std::array<std::int16_t, kMonthRunRows> links{};
        for (int row = 0; row < kMonthRunRows; ++row) {
            values[static_cast<size_t>(row)] = shownValues(row);
            links[static_cast<size_t>(row)] =
                static_cast<std::int16_t>(ctl<plat::ComboBox>("Kopia", row)->ListIndex());
        }
        acceptMonthRunPeriods(host, percentSelected() ? 1 : 2, values, links);
    }
    host.StampDateTime();
    for (int run = 0; run < 2; ++run)
        host.runCalculation("Månadsavgränsningar");
    Unload();
}

void MonthCutOffs::Cancel_Click() {
    LoadsHost &host = loadsHost();
    for (int e = 0; e <= 10; ++e)
        host.MonthRunMode(e) = modeSnapshot_.at(e);
    Unload();
}

} // namespace qel
