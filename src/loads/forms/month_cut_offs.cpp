/*
 * Edits, for each run row, twelve monthly shares in percent or in days, drawn as bars above the
 * boxes. A change of text in a box is the hub: it goes to ChckTpart, which stores the number in
 * workValues_ for the selected kind, redraws the bars, passes the row's texts on to rows that
 * follow it and renews the total. Other actions (links, reset, change of kind, the period panel)
 * therefore just set box texts. The host's run modes may get defaults already while the window
 * loads, so a snapshot is taken first for Cancel. The month values reach the host on acceptance,
 * followed by the stamp and the calculation.
 */
#include "loads/forms/month_cut_offs.h"

#include "common/forms/control_arrays.h"
#include "common/forms/numeric_boxes.h"
#include "loads/loads_globals.h"
#include "loads/schedule_times.h"
#include "platform/qt/control_grid.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"
#include "ui_month_cut_offs.h"

#include <QComboBox>

#include <cmath>

namespace qel {

namespace {

using plat::toQString;
using plat::toStdString;

// Month boxes are painted in one of these to show the kind. Boxes of a row that follows another
// keep the percent colour in both kinds.
constexpr RgbColor kPercentColor = kWhite;
constexpr RgbColor kDaysColor = rgbColor(255, 224, 192);

// The position is the row number. The text serves both as the control name of the row's boxes and
// as the caption given to their number check.
const char *const kRowNames[kMonthRunRows] = {"TPart",  "TPart1", "TPart2", "TPart3",
                                              "TPart4", "TPart5", "TPart6"};
// Slot 0 heads the total box, so a month's own number (1 to 12) is its index, as in the boxes and
// the work values.
const char *const kMonthHeads[13] = {"Totalt", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                     "Jul",    "Aug", "Sep", "Okt", "Nov", "Dec"};
// Entry 0 lets the row have values of its own; entry k makes it follow row k - 1. Entry 2, "Som
// belysning", thus copies row 1. The entry number is also what is stored as the row's link.
const char *const kLinks[8] = {"Unikt värde",  "Som hela byggnaden", "Som belysning",  "Som person",
                               "Som maskiner", "Som solinstrålning", "Som varmvatten", "Som externa brukare"};

// Row layout, twips.
constexpr double kFirstRowTop = 240;
// Row 1 starts at 240 + 960 = 1200, and its boxes, 465 below that, at 1665.
constexpr double kRowHeight = 960;
constexpr double kBoxLeft = 2520;
// Boxes are 600 wide, which leaves 20 between them. The bar strip starts at January's box, 2520 +
// 620 = 3140, and is 12 * 620 - 20 = 7420 wide, so it ends at 10560 with December's box.
constexpr double kBoxStep = 620;

// Rounds for display. Where the result changes a box's text, ChckTpart reads it back, so the
// rounded number replaces the exact one in workValues_.
QString wholeNumber(double v, const Services &services) {
    return toQString(formatNumber(v, "0", services));
}

} // namespace

MonthCutOffs::MonthCutOffs(State &, LoadsHost &host, Context context, QWidget *parent)
    : plat::Form(QStringLiteral("MonthCutOffs"), parent), host_(host), context_(std::move(context)),
      ui_(std::make_unique<Ui::MonthCutOffs>()) {
    // The controls and their connections must exist before loading, since Form_Load fills the rows
    // partly through the handlers that build connects.
    build();
    Form_Load();
}

MonthCutOffs::~MonthCutOffs() = default;

std::string MonthCutOffs::Strings(int n) const {
    return context_.strings(n);
}

// Month 0 is the total box, 1 to 12 are the months. A row outside the range gives null, which
// callers here don't test for.
plat::TextBox *MonthCutOffs::TextArea(int row, int month) const {
    if (row < 0 || row >= kMonthRunRows)
        return nullptr;
    return at(textArea_.at(static_cast<size_t>(row)), month);
}

// Any n outside 1 to 11 means bar 12, the one DrawShape stretches over the whole strip for a full
// year. The row is not replaced in this way and must be a valid one.
ShapeBox *MonthCutOffs::Select_Shape(int n, int row) const {
    if (n < 1 || n > 11)
        n = 12;
    return at(selectShape_.at(static_cast<size_t>(row)), n - 1);
}

void MonthCutOffs::build() {
    buildRows();
    ui_->setupUi(this);
    adoptControls();
    dates_ = {ui_->Dates_0, ui_->Dates_1, ui_->Dates_2, ui_->Dates_3};
    inputdata_ = {ui_->Inputdata_0, ui_->Inputdata_1};
    shape1_ = {ui_->Shape1_0, ui_->Shape1_1};
    ok_ = {ui_->ok_0, ui_->ok_1};
    // The index follows the control's name, so slots 0 and 1 stay null and the button is reached
    // as number 2.
    cancel_ = {nullptr, nullptr, ui_->Cancel_2};
    selectIt_ = {ui_->SelectIt_0, ui_->SelectIt_1, ui_->SelectIt_2, ui_->SelectIt_3,
                 ui_->SelectIt_4, ui_->SelectIt_5, ui_->SelectIt_6};
    NumericBoxes &boxes = numericBoxes(*this, context_.services);
    // A month's share (%) or days; the first box holds the year's mean share or its sum of days.
    for (int row = 0; row < kMonthRunRows; ++row)
        for (int m = 0; m <= 12; ++m)
            boxes.number(TextArea(row, m), boxRange("month", 0, m == 0 ? 366 : 100), kRowNames[row]);
    for (int i = 0; i <= 3; ++i) // month and day of the period's start and end
        boxes.number(at(dates_, i), boxRange("Dates", 1, 31), ui_->FText);
    for (int row = 0; row < kMonthRunRows; ++row) {
        at(showSelection_, row)->setBackColor(rgbColor(255, 0, 0));
        for (int m = 1; m <= 12; ++m)
            Select_Shape(m, row)->setFillColor(rgbColor(0, 255, 0));
        // Connected after buildRows has put its preset texts in the boxes, so those texts do not
        // run ChckTpart while the lists are still empty. The total box is connected too; its
        // handler ends because a recomputed total with the same text is not written again.
        for (int m = 0; m <= 12; ++m)
            connect(TextArea(row, m), &QLineEdit::textChanged, this, [this, row, m] { ChckTpart(row, m); });
        connect(at(kopia_, row), &QComboBox::currentIndexChanged, this, [this, row] { Kopia_Click(row); });
        connect(at(reset_, row), &QPushButton::clicked, this, [this, row] { Reset_Click(row); });
    }
    for (int i = 0; i <= 1; ++i) {
        connect(at(inputdata_, i), &QRadioButton::clicked, this, [this, i] { Inputdata_MouseUp(i); });
        at(shape1_, i)->setFillColor(i == 0 ? kPercentColor : kDaysColor);
    }
    connect(ui_->Hole, &QPushButton::clicked, this, [this] { openPeriodPanel(1); });
    connect(ui_->iland, &QPushButton::clicked, this, [this] { openPeriodPanel(2); });
    connect(ui_->Print, &QPushButton::clicked, this, [this] { Print_Click(); });
    for (int i = 0; i <= 1; ++i)
        connect(at(ok_, i), &QPushButton::clicked, this, [this, i] { ok_Click(i); });
    connect(at(cancel_, 2), &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(ui_->Ok_u, &QPushButton::clicked, this, [this] { Ok_u_Click(); });
    connect(ui_->Cancel_u, &QPushButton::clicked, this, [this] { ui_->UPic->asWidget()->hide(); });
}

// Each run row: its selection strip with the twelve month bars, the month heads and boxes, its link list
// and its reset button. The rows are made before the form's other controls, which follow them in the tab
// order.
void MonthCutOffs::buildRows() {
    using plat::addGrid;
    for (int row = 0; row < kMonthRunRows; ++row) {
        const double top = kFirstRowTop + row * kRowHeight;
        auto *strip = addGrid<CanvasBox>(*this, "ShowSelection",
                                         {1, 1, kBoxLeft + kBoxStep, top, 0, 0, 12 * kBoxStep - 20, 240},
                                         {.firstIndex = row})
                          .front();
        showSelection_.push_back(strip);
        std::array<ShapeBox *, 12> shapes{};
        for (int m = 1; m <= 12; ++m)
            shapes.at(static_cast<size_t>(m - 1)) =
                addGrid<ShapeBox>(*this, QString("Shape_%1").arg(m), {1, 1, 0, 0, 0, 0, 10, 10},
                                  {.container = strip, .firstIndex = row})
                    .front();
        selectShape_.push_back(shapes);
        // The heads share one name over all rows, so each row takes 13 indexes: row 2 starts at
        // 26. The boxes need no such offset, as each row has its own name.
        addGrid<plat::Label>(*this, "TPartL", {1, 13, kBoxLeft, top + 255, kBoxStep, 0, 600, 210},
                             {.firstIndex = row * 13, .setup = [](plat::Label &head, int, int m) {
                                  head.setCaption(QString::fromUtf8(kMonthHeads[m]));
                              }});
        // The year box is disabled because ChckTpart computes it from the months.
        textArea_.push_back(
            addGrid<plat::TextBox>(*this, kRowNames[row], {1, 13, kBoxLeft, top + 465, kBoxStep, 0, 600, 300},
                                   {.setup = [](plat::TextBox &box, int, int m) {
                                       box.setText(QString::number(MonthDays[static_cast<size_t>(m)]));
                                       box.setAlignment(Qt::AlignRight);
                                       box.setEnabled(m != 0);
                                   }}));
        kopia_.push_back(addGrid<plat::ComboBox>(*this, "Kopia", {1, 1, 10680, top + 465, 0, 0, 2400, 300},
                                                 {.firstIndex = row})
                             .front());
        reset_.push_back(addGrid<plat::CommandButton>(
                             *this, "Reset", {1, 1, 13200, top + 465, 0, 0, 1400, 300},
                             {.firstIndex = row,
                              .setup = [](plat::CommandButton &reset, int,
                                          int) { reset.setCaption(QStringLiteral("Återställ orginal")); }})
                             .front());
    }
}

// ---- Opening -------------------------------------------------------------------------------------

void MonthCutOffs::Form_Load() {
    LoadsHost &host = host_;
    auto *panel = ui_->UPic->asWidget();
    panel->move(0, 0);
    panel->hide();
    // Taken before any default is written below, so that Cancel_Click can put back the modes as
    // they were on opening.
    for (int e = 0; e <= 10; ++e)
        modeSnapshot_.at(e) = host.MonthRunMode(e);
    for (int row = 0; row < kMonthRunRows; ++row) {
        auto *list = at(kopia_, row);
        // Adding the first entry to an empty Qt combo box makes it current and signals the change,
        // which would run Kopia_Click before the stored link is known.
        const QSignalBlocker quiet(list);
        for (const char *entry : kLinks)
            list->AddItem(QString::fromUtf8(entry));
    }
    loaded_ = 0;
    // The first index is the kind less one: 0 holds percent, 1 holds days.
    for (int k = 0; k <= 1; ++k)
        for (int row = 0; row <= 10; ++row)
            for (int m = 1; m <= 12; ++m)
                workValues_.at(k).at(row).at(m) = host.MonthRunLink(k, row, m);
    // Mode 2 holds the kind, 1 for percent and 2 for days. Any other value means that no usable
    // choice is stored, and the window starts with 100 % in every month and the default links. The
    // modes are written to the host at once, the percentages just to workValues_.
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
        auto *option = at(inputdata_, kind - 1);
        const QSignalBlocker quiet(option);
        option->setChecked(true);
    }
    for (int row = 0; row < kMonthRunRows; ++row) {
        const int link = host.MonthRunMode(3 + row);
        auto *list = at(kopia_, row);
        if (link != 0) {
            // The change of entry runs Kopia_Click, which copies the followed row and locks the
            // boxes. If that row comes later in this loop, its preset texts are copied first; when
            // it gets its own values, ChckTpart passes them on.
            list->setListIndex(link);
        } else {
            for (int m = 1; m <= 12; ++m)
                setBox(row, m, toQString(vb::CStr(workValues_.at(kind - 1).at(row).at(m))));
            list->setListIndex(0);
            Kopia_Click(row); // the list may already show entry 0
        }
    }
    inputKind_ = static_cast<std::int16_t>(kind);
    loaded_ = 1;
    // Every row is drawn here because a row whose values equal its preset texts has raised no
    // change of text and so has no bars yet.
    for (int row = 0; row < kMonthRunRows; ++row)
        DrawShape(row, kind);
}

// ---- Editing -------------------------------------------------------------------------------------

bool MonthCutOffs::percentSelected() const {
    return at(inputdata_, 0)->isChecked();
}

// Writing only a differing text is what ends the chain of handlers: ChckTpart sets boxes whose
// changes call ChckTpart again, until a text is already right.
void MonthCutOffs::setBox(int row, int month, const QString &text) {
    auto *box = TextArea(row, month);
    if (box->text() != text)
        box->setText(text);
}

// Slot 0 stays zero, so a sum over all thirteen slots counts the months alone and not the total
// box.
MonthValues MonthCutOffs::shownValues(int row) const {
    MonthValues v{};
    for (int m = 1; m <= 12; ++m)
        v[static_cast<size_t>(m)] = numberOfText(toStdString(TextArea(row, m)->text()), context_.services);
    return v;
}

// Runs for typed text as well as for text set by code. The number goes to the kind whose option is
// checked at that moment, so whoever changes the kind must check the option before setting any
// box.
void MonthCutOffs::ChckTpart(int row, int month) {
    const double v = numberOfText(toStdString(TextArea(row, month)->text()), context_.services);
    const int kind = percentSelected() ? 1 : 2;
    workValues_.at(kind - 1).at(row).at(month) = v;
    DrawShape(row, kind);
    // Rows linked to this one get all its texts. Their own changes come back here, which carries
    // the values on to rows that follow them in turn.
    for (int b = 0; b < kMonthRunRows; ++b)
        if (at(kopia_, b)->ListIndex() == row + 1)
            for (int m = 1; m <= 12; ++m)
                setBox(b, m, TextArea(row, m)->text());
    double sum = 0;
    for (double x : shownValues(row))
        sum += x;
    // Percent shows the mean and days the sum: six months at 100 and six at 0 give 50, while six
    // months of 30 days give 180.
    setBox(row, 0, wholeNumber(kind == 1 ? sum / 12 : sum, context_.services));
}

void MonthCutOffs::Kopia_Click(int row) {
    auto *list = at(kopia_, row);
    const int k = list->ListIndex();
    // A list with no entry selected has index -1 and leaves the row as it is.
    if (k < 0)
        return;
    // The new entry 0 signals a change and brings this method back with k = 0, which enables the
    // boxes; nothing more is needed here.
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

// The option must already be checked on entry, as it is after a click, because ChckTpart asks for
// it while the boxes are rewritten.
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
                // Converts just when the kind really changes, overwriting what was held for the
                // new kind. ChckTpart then writes to the new kind alone, so the source numbers
                // stay intact during the loop. Choosing the current kind again merely shows the
                // numbers rounded.
                if (index == 1 && inputKind_ == 1)
                    days = percentToDays(percent, m);
                else if (index == 0 && inputKind_ == 2)
                    percent = daysToPercent(days, m);
                setBox(row, m, wholeNumber(index == 1 ? days : percent, context_.services));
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
    auto *strip = at(showSelection_, row);
    if (!strip)
        return;
    const MonthBars bars = monthBars(shownValues(row), kind, host_);
    const int W = strip->width();
    const int H = strip->height();
    // One bar covers the strip instead of twelve. Bar 12 is reused for it and gets its normal
    // place back the next time the months are drawn singly.
    if (bars.fullYear) {
        for (int n = 1; n <= 11; ++n)
            Select_Shape(n, row)->hide();
        Select_Shape(12, row)->setGeometry(0, 0, W, H);
        Select_Shape(12, row)->show();
        return;
    }
    for (int m = 1; m <= 12; ++m) {
        const int h = static_cast<int>(std::lround(bars.share[static_cast<size_t>(m)] * H));
        // Both edges are rounded from the same formula, so neighbouring bars meet without gaps.
        // With W = 100, January runs from 0 to 8 and February from 8 to 17.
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
    // setChecked does not emit clicked, so the switch to days is made by the direct call below.
    // Periods are applied to days, and the option has to be checked first.
    at(inputdata_, 1)->setChecked(true);
    Inputdata_MouseUp(1);
    auto *panel = ui_->UPic->asWidget();
    panel->show();
    panel->raise();
    ui_->FText->setCaption(mode == 1 ? QStringLiteral("Lägg in ett uppehåll")
                                     : QStringLiteral("Lägg in en drifttid"));
}

void MonthCutOffs::Ok_u_Click() {
    // Checks the boxes of the panel alone, so a refused number in the month rows does not stop the
    // period from being applied.
    if (!numericBoxes(*this).allValid(ui_->UPic->asWidget()))
        return;
    auto date = [this](int i) { return numberOfText(toStdString(at(dates_, i)->text()), context_.services); };
    const MonthPeriod period = limitMonthPeriod(date(0), date(1), date(2), date(3));
    const PeriodKind kind = periodMode_ == 1 ? PeriodKind::Break : PeriodKind::Operating;
    for (int row = 0; row < kMonthRunRows; ++row) {
        if (at(selectIt_, row)->Value() != 1)
            continue;
        MonthValues days = shownValues(row);
        // The period changes a copy of the shown days. Writing the copy back through setBox lets
        // ChckTpart update the bars, the total and the rows that follow.
        applyMonthPeriod(days, kind, period);
        for (int m = 1; m <= 12; ++m)
            setBox(row, m, wholeNumber(days[static_cast<size_t>(m)], context_.services));
    }
    ui_->UPic->asWidget()->hide();
}

// ---- Printing, acceptance, cancel ----------------------------------------------------------------

QString MonthCutOffs::Print_Click() {
    std::vector<std::vector<std::string>> values;
    for (int row = 0; row < kMonthRunRows; ++row) {
        std::vector<std::string> texts;
        // Takes the texts as they stand, total first, without the number check that acceptance
        // makes.
        for (int m = 0; m <= 12; ++m)
            texts.push_back(toStdString(TextArea(row, m)->text()));
        values.push_back(std::move(texts));
    }
    return context_.print(percentSelected() ? 1 : 2, values);
}

void MonthCutOffs::ok_Click(int index) {
    // Button 1 stores that there are no run periods and reads no boxes, so a refused number must
    // not block it. Button 0 stays in the window until all boxes pass.
    if (index == 0 && !numericBoxes(*this).allValid())
        return;
    LoadsHost &host = host_;
    if (index == 1) {
        acceptNoMonthRunPeriods(host);
    } else {
        std::array<MonthValues, kMonthRunRows> values{};
        std::array<std::int16_t, kMonthRunRows> links{};
        for (int row = 0; row < kMonthRunRows; ++row) {
            values[static_cast<size_t>(row)] = shownValues(row);
            // The link goes along with the values copied from the followed row, so both the
            // numbers and the relation are handed over.
            links[static_cast<size_t>(row)] = static_cast<std::int16_t>(at(kopia_, row)->ListIndex());
        }
        acceptMonthRunPeriods(host, percentSelected() ? 1 : 2, values, links);
    }
    host.StampDateTime();
    for (int run = 0; run < 2; ++run)
        host.runCalculation("Månadsavgränsningar");
    Unload();
}

void MonthCutOffs::Cancel_Click() {
    LoadsHost &host = host_;
    // Undoes the default kind and links that Form_Load may have written. Edited month values need
    // no undoing, as they are held in workValues_ and the boxes until acceptance.
    for (int e = 0; e <= 10; ++e)
        host.MonthRunMode(e) = modeSnapshot_.at(e);
    Unload();
}

} // namespace qel
