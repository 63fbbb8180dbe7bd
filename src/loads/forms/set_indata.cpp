#include "loads/forms/set_indata.h"

#include "common/forms/numeric_boxes.h"
#include "loads/users_dialog.h"
#include "platform/qt/form_controls.h"
#include "platform/vb.h"
#include "ui_set_indata.h"

#include <QCloseEvent>

namespace qel {

namespace {

QString q(const std::string &s) {
    return QString::fromStdString(s);
}

const char *const kSources[] = {"Lägenheter, USK 1990", "Lägenheter, 400 bostäder", "Småhus, 400 bostäder",
                                "FEBY, kravspec.",
                                "3H-projektet, 116 byggnader i Stockholm med bå 1998-2003"};
// The rows of the norm "SVEBY BRUKARINDATA FÖR HYRESHUS".
const char *const kNormRows[4][3] = {{"Lägsta inomhustemperaturen", "21", "[°C]"},
                                     {"Tappvarmvatten förbrukning", "25", "[kWh/m²]"},
                                     {"Induviduell mätning av tappvarmvatten", "20", "[% besparing]"},
                                     {"Andel av värme av varmvatten som värmer byggnaden", "20", "[%]"}};

} // namespace

SetIndata::SetIndata(State &, Context context, QWidget *parent)
    : plat::Form(QStringLiteral("SetIndata"), parent), context_(std::move(context)), help_(*context_.host) {
    Ui::SetIndata().setupUi(this);
    adoptControls();
    NumericBoxes &boxes = numericBoxes(*this);
    // A kind of flat left empty has none.
    for (int i = 0; i < 7; ++i) {
        auto *flats = ctl<plat::TextBox>("AntalLägenheter", i);
        boxes.number(flats, boxRange("AntalLägenheter", 0, 1e6), "AntalLägenheter");
        boxes.setUnused(flats, flats->text().isEmpty());
        connect(flats, &QLineEdit::textChanged, this,
                [this, flats] { numericBoxes(*this).setUnused(flats, flats->text().isEmpty()); });
    }
    for (int i = 0; i < 2; ++i) // the persons' shares of day and night
        boxes.number(ctl<plat::TextBox>("PersonDygnsFördelning", i),
                     boxRange("PersonDygnsFördelning", 0, 100, "%"), "PersonDygnsFördelning");
    boxes.number(ctl<plat::TextBox>("PersonPerM2"), boxRange("PersonPerM2", 0, 1e4, "m²"), "PersonPerM2");
    if (context_.setMainWindowEnabled)
        context_.setMainWindowEnabled(false);
    for (const auto &a : context_.activities)
        help_.activityHeat.push_back(a.value1);
    auto *source = ctl<plat::ComboBox>("Källa_BoendestatestikSelect");
    for (const char *s : kSources)
        source->addItem(QString::fromUtf8(s));
    ctl<plat::ComboBox>("SelectNorm")->addItem(QStringLiteral("SVEBY BRUKARINDATA FÖR HYRESHUS"));
    for (int i = 0; i < 4; ++i) {
        ctl<plat::CheckBox>("DataSelect", i)->setText(QString::fromUtf8(kNormRows[i][0]));
        ctl<plat::Label>("Data", i)->setCaption(QString::fromUtf8(kNormRows[i][1]));
        ctl<plat::Label>("Sort", i)->setCaption(QString::fromUtf8(kNormRows[i][2]));
    }
    for (const auto &w : context_.windows) {
        ctl<plat::ListBox>("List", 0)->addItem(q(w.name));
        ctl<plat::ListBox>("List", 1)->addItem(q(w.value1));
        ctl<plat::ListBox>("List", 2)->addItem(q(w.value2));
        // A library line without values heads the types below it: shown, never chosen.
        if (w.value1.empty() && w.value2.empty())
            for (int m = 0; m < 3; ++m) {
                auto *list = ctl<plat::ListBox>("List", m);
                QListWidgetItem *heading = list->item(list->count() - 1);
                heading->setFlags(Qt::NoItemFlags);
                QFont bold = heading->font();
                bold.setBold(true);
                heading->setFont(bold);
            }
    }
    for (const auto &a : context_.activities) {
        ctl<plat::ListBox>("List", 3)->addItem(q(a.name));
        ctl<plat::ListBox>("List", 4)->addItem(q(a.value1));
    }
    // The room list: the open users dialog's room types, else the project's.
    const UserLoadsData d = context_.host->readLoads();
    UsersDialog *u = context_.host->openUsersDialog();
    const int rooms = u ? u->roomCount() : vb::CInt(d.Ll_Max_rumstyper);
    auto *roomList = ctl<plat::ComboBox>("RoomSelection");
    for (int r = 1; r <= std::max(1, rooms); ++r)
        roomList->addItem(q(u ? u->Pst_Typename(r) : d.Ps_Typename(r)));
    roomList->setVisible(rooms > 1);
    ctl("RoomSelectionLabel")->asWidget()->setVisible(rooms > 1);
    ctl<plat::CheckBox>("PersonAntal")->setChecked(d.PersonAntalPerZon == 1);
    help_.open();
    source->setCurrentIndex(help_.source);
    connectPersons();
    connectNorms();
    connectWindows();
    connectActivities();
    connect(ctl<plat::CommandButton>("Cancel"), &QPushButton::clicked, this, [this] { close(); });
    refresh();
}

SetIndata::~SetIndata() {
    if (context_.setMainWindowEnabled)
        context_.setMainWindowEnabled(true);
}

void SetIndata::closeEvent(QCloseEvent *event) {
    // The button and the title bar alike: what was put in is calculated.
    if (!closed_) {
        closed_ = true;
        help_.close();
    }
    plat::Form::closeEvent(event);
}

void SetIndata::connectPersons() {
    connect(ctl<plat::ComboBox>("Källa_BoendestatestikSelect"), &QComboBox::currentIndexChanged, this,
            [this](int i) {
                if (i >= 0)
                    help_.setSource(i);
                refresh();
            });
    for (int i = 0; i < 7; ++i)
        connect(ctl<plat::TextBox>("AntalLägenheter", i), &QLineEdit::textEdited, this,
                [this, i](const QString &t) {
                    help_.setFlats(i, t.toStdString());
                    refresh();
                });
    for (int i = 0; i < 2; ++i)
        connect(ctl<plat::TextBox>("PersonDygnsFördelning", i), &QLineEdit::textEdited, this,
                [this, i](const QString &t) {
                    help_.setPresenceShare(i, t.toStdString());
                    refresh();
                });
    connect(ctl<plat::CheckBox>("Intervärme"), &QCheckBox::toggled, this,
            [this](bool on) { help_.Intervärme = on ? 1 : 0; });
    connect(ctl<plat::CommandButton>("Set_PersonHeat_1"), &QPushButton::clicked, this, [this] {
        std::vector<const QLineEdit *> taken;
        for (int i = 0; i < 7; ++i)
            taken.push_back(ctl<plat::TextBox>("AntalLägenheter", i));
        for (int i = 0; i < 2; ++i)
            taken.push_back(ctl<plat::TextBox>("PersonDygnsFördelning", i));
        if (!numericBoxes(*this).allValid(taken))
            return;
        help_.Set_PersonHeat_1_Click();
        if (context_.usersDialogChanged)
            context_.usersDialogChanged();
    });
}

void SetIndata::connectNorms() {
    for (int i = 0; i < 4; ++i)
        connect(ctl<plat::CheckBox>("DataSelect", i), &QCheckBox::toggled, this,
                [this, i](bool on) { help_.DataSelect[i] = on ? 1 : 0; });
    connect(ctl<plat::CommandButton>("Set_HotWater"), &QPushButton::clicked, this,
            [this] { help_.Set_HotWater_Click(); });
    connect(ctl<plat::CommandButton>("Set_IndoorTemp"), &QPushButton::clicked, this,
            [this] { help_.Set_IndoorTemp_Click(); });
}

void SetIndata::connectWindows() {
    // The three columns select the same row.
    for (int i = 0; i < 3; ++i)
        connect(ctl<plat::ListBox>("List", i), &QListWidget::currentRowChanged, this, [this](int row) {
            for (int j = 0; j < 3; ++j) {
                auto *l = ctl<plat::ListBox>("List", j);
                const QSignalBlocker quiet(l);
                l->setCurrentRow(row);
            }
        });
    for (int i = 0; i < 5; ++i)
        for (int element : {1, 2}) {
            connect(ctl<plat::CommandButton>(element == 2 ? "Set_Window_U" : "Set_Window_S", i),
                    &QPushButton::clicked, this, [this, i, element] {
                        auto *l = ctl<plat::ListBox>("List", element == 2 ? 1 : 2);
                        const int row = l->currentRow();
                        // A heading row is no window type.
                        const bool chosen = row >= 0 && (l->item(row)->flags() & Qt::ItemIsSelectable);
                        std::string text;
                        if (chosen)
                            text = l->item(row)->text().toStdString();
                        help_.Set_Window_Click(i, element, chosen ? &text : nullptr);
                    });
        }
}

void SetIndata::connectActivities() {
    for (int i = 3; i <= 4; ++i)
        connect(ctl<plat::ListBox>("List", i), &QListWidget::currentRowChanged, this, [this](int row) {
            for (int j = 3; j <= 4; ++j) {
                auto *l = ctl<plat::ListBox>("List", j);
                const QSignalBlocker quiet(l);
                l->setCurrentRow(row);
            }
            help_.activitySelected = row;
            help_.PersonPerM2_Change();
            refresh();
        });
    connect(ctl<plat::TextBox>("PersonPerM2"), &QLineEdit::textChanged, this, [this](const QString &t) {
        help_.PersonPerM2 = t.toStdString();
        help_.PersonPerM2_Change();
        refresh();
    });
    connect(ctl<plat::ComboBox>("RoomSelection"), &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            help_.RoomSelection_Click(i);
        refresh();
    });
    for (int i = 0; i < 8; ++i)
        connect(ctl<plat::CommandButton>("Set_PersonHeat_2", i), &QPushButton::clicked, this, [this, i] {
            if (!numericBoxes(*this).allValid({ctl<plat::TextBox>("PersonPerM2")}))
                return;
            help_.Set_PersonHeat_2_Click(i);
            if (context_.usersDialogChanged)
                context_.usersDialogChanged();
        });
}

void SetIndata::refresh() {
    if (refreshing_)
        return;
    refreshing_ = true;
    for (int i = 0; i <= 12; ++i)
        if (i < 8 || i > 9)
            ctl<plat::Label>("AntalPersoner", i)->setCaption(q(help_.AntalPersoner.at(i)));
    for (int i = 0; i < 2; ++i) {
        auto *b = ctl<plat::TextBox>("PersonDygnsFördelning", i);
        if (!b->hasFocus())
            b->setText(q(help_.PersonDygnsFördelning.at(i)));
    }
    ctl<plat::Label>("Hint")->setCaption(q(help_.hint));
    ctl<plat::Label>("ResultToRoom")->setCaption(q(help_.ResultToRoom));
    bool split = false;
    for (int i = 0; i < 8; ++i) {
        ctl("Set_PersonHeat_2", i)->asWidget()->setVisible(help_.periodButton.at(i));
        split = split || (i >= 4 && help_.periodButton.at(i));
    }
    const UserLoadsData d = context_.host->readLoads();
    UsersDialog *u = context_.host->openUsersDialog();
    split = u ? u->TWOZONE == 1 : d.UserWeekdayHolidaySplit != 0;
    ctl("WeekPartLabel", 0)->asWidget()->setVisible(split);
    ctl("WeekPartLabel", 1)->asWidget()->setVisible(split);
    refreshing_ = false;
}

} // namespace qel
