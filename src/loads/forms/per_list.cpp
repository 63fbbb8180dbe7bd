#include "loads/forms/per_list.h"

#include "common/forms/form_translation.h"
#include "loads/forms/form_build.h"
#include "loads/loads_globals.h"
#include "loads/schedule_times.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"

#include <QCloseEvent>

namespace qel {

namespace {

using loadsforms::make;
using loadsforms::qs;
using loadsforms::str;

constexpr int kShownRows = 8;

const char *const kExplanation =
    "Människor avger olika mycket värme vid olika typer av aktiviteter.  Det värme som avges brukar delas "
    "upp i "
    "grupperna sensibelt och latent värme.  Det sensibla värmet består av en konvektiv del och en "
    "strålningsdel, "
    "medan det latenta värmet består av förångningsvärme.  Så länge inte det latenta värmet kondenseras ut i "
    "byggnaden är denna del av människans värmeavgivning inte nåt som påverkar byggnadens värmebalans, "
    "vilket "
    "också är normalfallet.  I tabellen nedan redovisas den sensibla värmeavgivningen från en normalperson "
    "med "
    "normal klädsel för några olika aktiviteter, verksamma i rum där lufthastigheten inte överskrider 0.1 "
    "m/s.  "
    "För den som vill veta mer hänvisas till t ex VVS Handboken eller den amerikanska handboken ASHRAE "
    "Fundamentals.";

} // namespace

PerList::PerList(State &, Context context, QWidget *parent)
    : plat::Form(QStringLiteral("PerList"), parent), context_(std::move(context)) {
    setWindowTitle(QStringLiteral("Värmeavgivning från personer"));
    build();
}

std::string PerList::Strings(int n) const {
    if (context_.strings)
        return context_.strings(n);
    return popt().Language().Strings(n);
}

void PerList::build() {
    setWidth(8400);
    setHeight(6300);
    auto *frame = make<plat::PictureBox>(*this, "Picture1", this, -1, 120, 120, 8100, 5900);
    auto *text = make<plat::Label>(*this, "reftext", frame, -1, 120, 60, 7800, 2200);
    text->setCaption(QString::fromUtf8(kExplanation));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    make<plat::Label>(*this, "Tabellbesk", frame, 0, 120, 2340, 4600, 255)
        ->setCaption(QStringLiteral("Aktivitet"));
    make<plat::Label>(*this, "Tabellbesk", frame, 1, 4800, 2340, 2600, 255)
        ->setCaption(QStringLiteral("Ungefärlig vämeavgivning"));
    make<plat::Label>(*this, "Label1", frame, -1, 7000, 2340, 600, 255)->setCaption(QStringLiteral("[W]"));
    for (int i = 0; i <= 1; ++i) {
        auto *list = make<plat::ListBox>(*this, "List", frame, i, i == 0 ? 120 : 4800, 2640,
                                         i == 0 ? 4600 : 2400, 2400);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(list, &QListWidget::currentRowChanged, this, [this, i](int row) {
            if (row >= 0)
                List_Click(i);
        });
    }
    auto *scroll = make<VScrollBar>(*this, "Scroll", frame, -1, 7260, 2640, 255, 2400);
    connect(scroll, &QScrollBar::valueChanged, this, [this] { Scroll_Scroll(); });
    auto *ok = make<plat::CommandButton>(*this, "OK_knapp", frame, 0, 120, 5220, 2400, 375);
    ok->setCaption(QStringLiteral("Lägg in värdet"));
    ok->setEnabled(false);
    connect(ok, &QPushButton::clicked, this, [this] { OK_knapp_Click(); });
    auto *cancel = make<plat::CommandButton>(*this, "Chancel_knapp", frame, -1, 2640, 5220, 1400, 375);
    cancel->setCaption(QStringLiteral("&Avbryt"));
    connect(cancel, &QPushButton::clicked, this, [this] { Unload(); });
}

bool PerList::open() {
    if (!Form_Load()) {
        Unload();
        return false;
    }
    show();
    Form_Activate();
    return true;
}

bool PerList::Form_Load() {
    LoadsHost &host = loadsHost();
    const std::string end = Strings(1427);
    if (host.PersonActivityTable(0).activity == end)
        return false;
    rows_ = 100;
    for (int i = 0; i <= 99; ++i)
        if (host.PersonActivityTable(i).activity == end) {
            rows_ = i;
            break;
        }
    auto *scroll = ctl<VScrollBar>("Scroll");
    if (rows_ > kShownRows - 1) {
        scroll->setMax(rows_ - (kShownRows - 1));
    } else {
        scroll->setMax(rows_);
        scroll->hide();
        scroll->setValue(scroll->Max());
    }
    fillRows(0);
    return true;
}

void PerList::Form_Activate() {
    if (context_.activate)
        context_.activate(*this);
    else
        TranslateFormTexts(*this, popt().Language());
    if (context_.setMainWindowEnabled)
        context_.setMainWindowEnabled(false);
}

void PerList::fillRows(int first) {
    LoadsHost &host = loadsHost();
    const std::string end = Strings(1427);
    auto *activities = ctl<plat::ListBox>("List", 0);
    auto *heat = ctl<plat::ListBox>("List", 1);
    const QSignalBlocker quiet0(activities);
    const QSignalBlocker quiet1(heat);
    activities->Clear();
    heat->Clear();
    for (int i = first; i < first + kShownRows && i <= 100; ++i) {
        const PersonActivity row = host.PersonActivityTable(i);
        if (row.activity == end)
            break;
        activities->AddItem(QString::fromStdString(row.activity));
        heat->AddItem(QString::fromStdString(row.heat));
    }
    activities->setCurrentRow(-1);
    heat->setCurrentRow(-1);
}

void PerList::Scroll_Scroll() {
    // The lists start again from the scroll position: any choice is lost.
    fillRows(ctl<VScrollBar>("Scroll")->Value());
    ctl("OK_knapp", 0)->asWidget()->setEnabled(false);
}

void PerList::List_Click(int index) {
    ctl("OK_knapp", 0)->asWidget()->setEnabled(true);
    auto *other = ctl<plat::ListBox>("List", 1 - index);
    const QSignalBlocker quiet(other);
    other->setListIndex(ctl<plat::ListBox>("List", index)->ListIndex());
}

void PerList::OK_knapp_Click() {
    auto *heat = ctl<plat::ListBox>("List", 1);
    const int row = heat->ListIndex();
    const double v = row >= 0 ? numberOfText(heat->List(row).toStdString()) : 0;
    if (!(v > 0)) {
        askUser("Kan inte lägga in värdet 0");
        return;
    }
    LoadsHost &host = loadsHost();
    host.PersonHeat() = vb::toSingle(v);
    auto afterRun = context_.afterRun;
    Unload();
    host.StampDateTime();
    host.runCalculation("Personbelastningslista");
    if (afterRun)
        afterRun();
}

void PerList::closeEvent(QCloseEvent *event) {
    plat::Form::closeEvent(event);
    if (event->isAccepted() && context_.setMainWindowEnabled)
        context_.setMainWindowEnabled(true);
}

} // namespace qel
