/*
 * Runs the input help window, where standard figures for persons, norms, windows and activities
 * are put into the loads. The controls hold little logic: their handlers pass what was entered to
 * help_, which does the work, and refresh() then copies its results back to the captions and
 * boxes. Number boxes are checked before their text is used. The room list and the week labels
 * follow the users dialog while it is open, and the stored loads otherwise. The main window is
 * disabled for as long as this window exists, and closing it runs help_.close() once.
 */
#include "loads/forms/set_indata.h"

#include "common/forms/control_arrays.h"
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

// The order matters: the row number in the combo box is the source number given to
// help_.setSource.
const char *const kSources[] = {"Lägenheter, USK 1990", "Lägenheter, 400 bostäder", "Småhus, 400 bostäder",
                                "FEBY, kravspec.",
                                "3H-projektet, 116 byggnader i Stockholm med bå 1998-2003"};
// The rows of the norm "SVEBY BRUKARINDATA FÖR HYRESHUS".
const char *const kNormRows[4][3] = {{"Lägsta inomhustemperaturen", "21", "[°C]"},
                                     {"Tappvarmvatten förbrukning", "25", "[kWh/m²]"},
                                     {"Induviduell mätning av tappvarmvatten", "20", "[% besparing]"},
                                     {"Andel av värme av varmvatten som värmer byggnaden", "20", "[%]"}};

} // namespace

// Control arrays are filled first because everything after them reaches the controls by index.
// Most handlers are connected last, so filling the lists and choosing the initial source doesn't
// run them.
SetIndata::SetIndata(State &, Context context, QWidget *parent)
    : plat::Form(QStringLiteral("SetIndata"), parent), context_(std::move(context)),
      help_(context_.host, context_.services), ui_(std::make_unique<Ui::SetIndata>()) {
    ui_->setupUi(this);
    adoptControls();
    antalLägenheter_ = {ui_->AntalLägenheter_0, ui_->AntalLägenheter_1, ui_->AntalLägenheter_2,
                        ui_->AntalLägenheter_3, ui_->AntalLägenheter_4, ui_->AntalLägenheter_5,
                        ui_->AntalLägenheter_6};
    personDygnsFördelning_ = {ui_->PersonDygnsFördelning_0, ui_->PersonDygnsFördelning_1};
    dataSelect_ = {ui_->DataSelect_0, ui_->DataSelect_1, ui_->DataSelect_2, ui_->DataSelect_3};
    data_ = {ui_->Data_0, ui_->Data_1, ui_->Data_2, ui_->Data_3};
    sort_ = {ui_->Sort_0, ui_->Sort_1, ui_->Sort_2, ui_->Sort_3};
    list_ = {ui_->List_0, ui_->List_1, ui_->List_2, ui_->List_3, ui_->List_4};
    set_PersonHeat_2_ = {ui_->Set_PersonHeat_2_0, ui_->Set_PersonHeat_2_1, ui_->Set_PersonHeat_2_2,
                         ui_->Set_PersonHeat_2_3, ui_->Set_PersonHeat_2_4, ui_->Set_PersonHeat_2_5,
                         ui_->Set_PersonHeat_2_6, ui_->Set_PersonHeat_2_7};
    antalPersoner_ = {ui_->AntalPersoner_0, ui_->AntalPersoner_1,  ui_->AntalPersoner_2,
                      ui_->AntalPersoner_3, ui_->AntalPersoner_4,  ui_->AntalPersoner_5,
                      ui_->AntalPersoner_6, ui_->AntalPersoner_7,  ui_->AntalPersoner_8,
                      ui_->AntalPersoner_9, ui_->AntalPersoner_10, ui_->AntalPersoner_11,
                      ui_->AntalPersoner_12};
    weekPartLabel_ = {ui_->WeekPartLabel_0, ui_->WeekPartLabel_1};
    NumericBoxes &boxes = numericBoxes(*this, context_.services);
    // A kind of flat left empty has none.
    for (int i = 0; i < 7; ++i) {
        auto *flats = at(antalLägenheter_, i);
        boxes.number(flats, boxRange("AntalLägenheter", 0, 1e6), "AntalLägenheter");
        boxes.setUnused(flats, flats->text().isEmpty());
        // textChanged also fires when the program sets the text, so the unused mark stays right
        // however the box is emptied or filled.
        connect(flats, &QLineEdit::textChanged, this,
                [this, flats] { numericBoxes(*this).setUnused(flats, flats->text().isEmpty()); });
    }
    for (int i = 0; i < 2; ++i) // the persons' shares of day and night
        boxes.number(at(personDygnsFördelning_, i), boxRange("PersonDygnsFördelning", 0, 100, "%"),
                     "PersonDygnsFördelning");
    boxes.number(ui_->PersonPerM2, boxRange("PersonPerM2", 0, 1e4, "m²"), "PersonPerM2");
    // The destructor enables it again.
    context_.setMainWindowEnabled(false);
    // Filled in the same order as lists 3 and 4 below, so a row number in those lists is also the
    // index here.
    for (const auto &a : context_.activities)
        help_.activityHeat.push_back(a.value1);
    auto *source = ui_->Källa_BoendestatestikSelect;
    for (const char *s : kSources)
        source->addItem(QString::fromUtf8(s));
    ui_->SelectNorm->addItem(QStringLiteral("SVEBY BRUKARINDATA FÖR HYRESHUS"));
    // Each norm row gives a check box text, a value and a unit: row 1 shows "Tappvarmvatten
    // förbrukning", "25" and "[kWh/m²]".
    for (int i = 0; i < 4; ++i) {
        at(dataSelect_, i)->setText(QString::fromUtf8(kNormRows[i][0]));
        at(data_, i)->setCaption(QString::fromUtf8(kNormRows[i][1]));
        at(sort_, i)->setCaption(QString::fromUtf8(kNormRows[i][2]));
    }
    // Every window line, heading or not, adds one item to each of the three lists. Their row
    // numbers therefore match, which connectWindows relies on.
    for (const auto &w : context_.windows) {
        at(list_, 0)->addItem(q(w.name));
        at(list_, 1)->addItem(q(w.value1));
        at(list_, 2)->addItem(q(w.value2));
        // A library line without values heads the types below it: shown, never chosen.
        if (w.value1.empty() && w.value2.empty())
            for (int m = 0; m < 3; ++m) {
                auto *list = at(list_, m);
                // The item appended just above is the last one, hence count() - 1.
                QListWidgetItem *heading = list->item(list->count() - 1);
                heading->setFlags(Qt::NoItemFlags);
                QFont bold = heading->font();
                bold.setBold(true);
                heading->setFont(bold);
            }
    }
    for (const auto &a : context_.activities) {
        at(list_, 3)->addItem(q(a.name));
        at(list_, 4)->addItem(q(a.value1));
    }
    // The room list: the open users dialog's room types, else the project's.
    const UserLoadsData d = context_.host.readLoads();
    UsersDialog *u = context_.host.openUsersDialog();
    const int rooms = u ? u->roomCount() : vb::CInt(d.Ll_Max_rumstyper);
    auto *roomList = ui_->RoomSelection;
    // Rooms are numbered from 1 but combo rows from 0: with 3 rooms, room 1 is row 0 and room 3 is
    // row 2. With a count of 0 the list still gets one entry, and it stays hidden unless there are
    // at least two rooms.
    for (int r = 1; r <= std::max(1, rooms); ++r)
        roomList->addItem(q(u ? u->Pst_Typename(r) : d.Ps_Typename(r)));
    roomList->setVisible(rooms > 1);
    ui_->RoomSelectionLabel->asWidget()->setVisible(rooms > 1);
    ui_->PersonAntal->setChecked(d.PersonAntalPerZon == 1);
    // Must come before the next line, which reads the source from help_. The combo box has no
    // handler yet, so setting its index doesn't call setSource.
    help_.open();
    source->setCurrentIndex(help_.source);
    connectPersons();
    connectNorms();
    connectWindows();
    connectActivities();
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { close(); });
    refresh();
}

SetIndata::~SetIndata() {
    context_.setMainWindowEnabled(true);
}

// Reached from the Cancel button as well, since that button calls close(). The closed_ flag keeps
// a second close event from running help_.close() again.
void SetIndata::closeEvent(QCloseEvent *event) {
    // The button and the title bar alike: what was put in is calculated.
    if (!closed_) {
        closed_ = true;
        help_.close();
    }
    plat::Form::closeEvent(event);
}

void SetIndata::connectPersons() {
    connect(ui_->Källa_BoendestatestikSelect, &QComboBox::currentIndexChanged, this, [this](int i) {
        // A cleared combo box reports -1, which is no source; the display is refreshed all the
        // same.
        if (i >= 0)
            help_.setSource(i);
        refresh();
    });
    // The persons worked out from the boxes follow only what the boxes take: a refused text leaves the
    // figures of the last one taken.
    NumericBoxes &boxes = numericBoxes(*this);
    for (int i = 0; i < 7; ++i) {
        auto *flats = at(antalLägenheter_, i);
        // textEdited fires only for the user's typing, so text set by the program doesn't reach
        // setFlats here. The unused mark is updated before takes() is asked, so the check sees the
        // box in its new state.
        connect(flats, &QLineEdit::textEdited, this, [this, i, flats](const QString &t) {
            NumericBoxes &b = numericBoxes(*this);
            b.setUnused(flats, t.isEmpty()); // an empty row is no kind of flat
            if (!b.takes(flats, t.toStdString()))
                return;
            help_.setFlats(i, t.toStdString());
            refresh();
        });
    }
    // refresh() writes these two boxes itself. Listening only to the user's edits keeps such a
    // write from coming back as new input.
    for (int i = 0; i < 2; ++i)
        boxes.whenTaken(at(personDygnsFördelning_, i), NumericBoxes::Edits::ByUser,
                        [this, i](const QString &t) {
                            help_.setPresenceShare(i, t.toStdString());
                            refresh();
                        });
    connect(ui_->Intervärme, &QCheckBox::toggled, this, [this](bool on) { help_.Intervärme = on ? 1 : 0; });
    connect(ui_->Set_PersonHeat_1, &QPushButton::clicked, this, [this] {
        // All nine boxes behind the figures, seven for flats and two for shares, must be valid.
        // One refused text stops the button before help_ is called, so heat isn't set from figures
        // that differ from what the boxes show.
        std::vector<const QLineEdit *> taken;
        for (int i = 0; i < 7; ++i)
            taken.push_back(at(antalLägenheter_, i));
        for (int i = 0; i < 2; ++i)
            taken.push_back(at(personDygnsFördelning_, i));
        if (!numericBoxes(*this).allValid(taken))
            return;
        help_.Set_PersonHeat_1_Click();
        // Told last, when help_ has finished its changes.
        context_.usersDialogChanged();
    });
}

void SetIndata::connectNorms() {
    // The check boxes only record the choice as 1 or 0; nothing is applied until one of the two
    // buttons below is pressed.
    for (int i = 0; i < 4; ++i)
        connect(at(dataSelect_, i), &QCheckBox::toggled, this,
                [this, i](bool on) { help_.DataSelect[i] = on ? 1 : 0; });
    connect(ui_->Set_HotWater, &QPushButton::clicked, this, [this] { help_.Set_HotWater_Click(); });
    connect(ui_->Set_IndoorTemp, &QPushButton::clicked, this, [this] { help_.Set_IndoorTemp_Click(); });
}

void SetIndata::connectWindows() {
    // The three columns select the same row.
    for (int i = 0; i < 3; ++i)
        connect(at(list_, i), &QListWidget::currentRowChanged, this, [this](int row) {
            for (int j = 0; j < 3; ++j) {
                auto *l = at(list_, j);
                // Setting the row would make each list emit currentRowChanged in turn and start
                // this handler again for the others.
                const QSignalBlocker quiet(l);
                l->setCurrentRow(row);
            }
        });
    const std::array<plat::CommandButton *, 5> setS{ui_->Set_Window_S_0, ui_->Set_Window_S_1,
                                                    ui_->Set_Window_S_2, ui_->Set_Window_S_3,
                                                    ui_->Set_Window_S_4};
    const std::array<plat::CommandButton *, 5> setU{ui_->Set_Window_U_0, ui_->Set_Window_U_1,
                                                    ui_->Set_Window_U_2, ui_->Set_Window_U_3,
                                                    ui_->Set_Window_U_4};
    // Element 2 belongs to the U buttons and reads list 1 (value1); element 1 belongs to the S
    // buttons and reads list 2 (value2). Pressing Set_Window_U_3 thus gives i = 3 and element = 2,
    // with the text taken from list 1.
    for (int i = 0; i < 5; ++i)
        for (int element : {1, 2}) {
            connect(at(element == 2 ? setU : setS, i), &QPushButton::clicked, this, [this, i, element] {
                auto *l = at(list_, element == 2 ? 1 : 2);
                const int row = l->currentRow();
                // A heading row is no window type.
                const bool chosen = row >= 0 && (l->item(row)->flags() & Qt::ItemIsSelectable);
                std::string text;
                if (chosen)
                    text = l->item(row)->text().toStdString();
                // A null pointer tells help_ that no window type is chosen; the call is made even
                // then.
                help_.Set_Window_Click(i, element, chosen ? &text : nullptr);
            });
        }
}

// Lists 3 and 4 show the name and value of the same activity, so a row chosen in one is also set
// in the other.
void SetIndata::connectActivities() {
    for (int i = 3; i <= 4; ++i)
        connect(at(list_, i), &QListWidget::currentRowChanged, this, [this](int row) {
            for (int j = 3; j <= 4; ++j) {
                auto *l = at(list_, j);
                const QSignalBlocker quiet(l);
                l->setCurrentRow(row);
            }
            // Stored before PersonPerM2_Change so that the recalculation sees the new activity.
            help_.activitySelected = row;
            help_.PersonPerM2_Change();
            refresh();
        });
    // Unlike the share boxes, this one also reacts to text set by the program, so help_ follows
    // the box in either case.
    numericBoxes(*this).whenTaken(ui_->PersonPerM2, NumericBoxes::Edits::Any, [this](const QString &t) {
        help_.PersonPerM2 = t.toStdString();
        help_.PersonPerM2_Change();
        refresh();
    });
    // The index passed on counts from 0, so the first room arrives as 0.
    connect(ui_->RoomSelection, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            help_.RoomSelection_Click(i);
        refresh();
    });
    for (int i = 0; i < 8; ++i)
        connect(at(set_PersonHeat_2_, i), &QPushButton::clicked, this, [this, i] {
            // Only this box has to be valid here; a refused text in the flats or share boxes
            // doesn't block these buttons.
            if (!numericBoxes(*this).allValid({ui_->PersonPerM2}))
                return;
            help_.Set_PersonHeat_2_Click(i);
            context_.usersDialogChanged();
        });
}

// Copies the state of help_ to the controls. Setting a control can trigger a handler that calls
// refresh() again; refreshing_ makes that inner call return at once.
void SetIndata::refresh() {
    if (refreshing_)
        return;
    refreshing_ = true;
    // Captions 0 to 7 and 10 to 12 are written; 8 and 9 are left alone.
    for (int i = 0; i <= 12; ++i)
        if (i < 8 || i > 9)
            at(antalPersoner_, i)->setCaption(q(help_.AntalPersoner.at(i)));
    for (int i = 0; i < 2; ++i) {
        auto *b = at(personDygnsFördelning_, i);
        // A box the user is typing in keeps its text; rewriting it would disturb the cursor and
        // the half-typed number.
        if (!b->hasFocus())
            b->setText(q(help_.PersonDygnsFördelning.at(i)));
    }
    ui_->Hint->setCaption(q(help_.hint));
    ui_->ResultToRoom->setCaption(q(help_.ResultToRoom));
    bool split = false;
    for (int i = 0; i < 8; ++i) {
        at(set_PersonHeat_2_, i)->asWidget()->setVisible(help_.periodButton.at(i));
        split = split || (i >= 4 && help_.periodButton.at(i));
    }
    const UserLoadsData d = context_.host.readLoads();
    UsersDialog *u = context_.host.openUsersDialog();
    // An open users dialog may hold a setting that differs from the stored loads, so its value
    // decides while it is open.
    split = u ? u->TWOZONE == 1 : d.UserWeekdayHolidaySplit != 0;
    at(weekPartLabel_, 0)->asWidget()->setVisible(split);
    at(weekPartLabel_, 1)->asWidget()->setVisible(split);
    refreshing_ = false;
}

} // namespace qel
