#include "ui/forms/recent_list_editor.h"

#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_locale.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui/forms/program_windows_state.h"
#include "ui_recent_list_editor.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

const char *const kPlaceholder = "++++++";
constexpr std::int32_t kMaximumOffered = 14;

// The language text, or the built-in caption where the language file lacks it.
QString caption(int n, const char *builtIn) {
    const std::string text = languageText(n);
    return text.empty() || text == "<" + std::to_string(n) + ">" ? QString::fromUtf8(builtIn)
                                                                 : toQString(text);
}

} // namespace

std::int32_t LONGCHECK(const std::string &text, std::int32_t minimum, std::int32_t maximum,
                       std::int32_t fallback) {
    // Read in the machine's format: Val would stop at a decimal comma and read "3,5" as 3.
    const std::optional<double> typed =
        readLocaleNumber(text, ProgramSettings::systemNumberFormat(settingsGlobals().registry()));
    if (!typed)
        return fallback;
    const double value = vb::roundHalfEven(*typed);
    if (!std::isfinite(value) || value < minimum || value > maximum)
        return fallback;
    return static_cast<std::int32_t>(value);
}

RecentListCopy RecentListCopy::of(ProgramSettings &settings) {
    RecentListCopy c;
    c.countText = std::to_string(settings.ProjectFileMemoryNrAct);
    c.maximumText = std::to_string(settings.ProjectFileMemoryNrMax());
    for (int i = 1; i <= settings.ProjectFileMemoryNrAct; ++i)
        c.entries.push_back(settings.ProjectFileMemory(i));
    return c;
}

void RecentListCopy::add() {
    entries.emplace_back(kPlaceholder);
    countText = std::to_string(entries.size());
}

void RecentListCopy::remove(int selected) {
    if (selected < 0 || selected >= static_cast<int>(entries.size()))
        return;
    entries.erase(entries.begin() + selected);
    countText = std::to_string(entries.size());
}

void RecentListCopy::maximumLeft() {
    const std::optional<double> typed =
        readLocaleNumber(maximumText, ProgramSettings::systemNumberFormat(settingsGlobals().registry()));
    if (typed && *typed > kMaximumOffered)
        maximumText = std::to_string(kMaximumOffered);
}

void RecentListCopy::storeTo(ProgramSettings &settings) const {
    if (const std::int32_t m = LONGCHECK(maximumText, 1, kMaximumOffered); m != 0)
        settings.setProjectFileMemoryNrMax(m);
    const std::int32_t maximum = settings.ProjectFileMemoryNrMax();
    if (const std::int32_t a = LONGCHECK(countText, 1, maximum); a != 0)
        settings.ProjectFileMemoryNrAct = a;
    std::int32_t k = 0;
    for (const std::string &entry : entries) {
        if (entry.empty())
            continue;
        ++k;
        settings.setProjectFileMemory(k, entry); // beyond the maximum it is not kept
    }
    // Entries above the maximum are not kept, so the count stops there too.
    settings.ProjectFileMemoryNrAct = std::min({settings.ProjectFileMemoryNrAct, k, maximum});
}

LastFileEdit::LastFileEdit(ProgramSettings &settings, QWidget *parent)
    : plat::Form("LastFileEdit", parent), settings_(settings), ui_(std::make_unique<Ui::LastFileEdit>()) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    list_ = ui_->M_ProjectFileMemory;
    maximum_ = ui_->M_ProjectFileMemoryNrMax;
    count_ = ui_->M_ProjectFileMemoryNrAct;
    selectedText_ = ui_->M_SelectedText;
    editFrame_ = ui_->Edit_Frame;
    setWindowTitle(caption(3523, "Edit fast file memory"));
    ui_->List_of_last_files->setText(caption(3519, "Last files"));
    ui_->LProjectFileMemoryNrMax->setText(caption(3520, "ProjectFileMemoryNrMax"));
    ui_->L_ProjectFileMemoryNrAct->setText(caption(3521, "ProjectFileMemoryNrAct"));
    editFrame_->setTitle(caption(3522, "Edit"));
    ui_->ok->setText(caption(596, "ok"));
    ui_->cancel->setText(caption(287, "cancel"));
    QPushButton *add = ui_->Add, *sub = ui_->sub, *edit = ui_->Edit, *change = ui_->ChangeIt,
                *okButton = ui_->ok, *cancel = ui_->cancel;

    showCopy(RecentListCopy::of(settings_));
    editFrame_->hide();

    connect(list_, &QListWidget::itemClicked, this, [this] { editFrame_->show(); });
    connect(add, &QPushButton::clicked, this, &LastFileEdit::addEntry);
    connect(sub, &QPushButton::clicked, this, &LastFileEdit::removeSelected);
    connect(edit, &QPushButton::clicked, this, &LastFileEdit::copySelectedToEdit);
    connect(change, &QPushButton::clicked, this, &LastFileEdit::changeSelected);
    connect(okButton, &QPushButton::clicked, this, &LastFileEdit::ok);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(maximum_, &QLineEdit::editingFinished, this, [this] {
        RecentListCopy c = copy();
        c.maximumLeft();
        maximum_->setText(toQString(c.maximumText));
    });
}

RecentListCopy LastFileEdit::copy() const {
    RecentListCopy c;
    for (int i = 0; i < list_->count(); ++i)
        c.entries.push_back(toStdString(list_->item(i)->text()));
    c.maximumText = toStdString(maximum_->text());
    c.countText = toStdString(count_->text());
    return c;
}

void LastFileEdit::showCopy(const RecentListCopy &c) {
    const int row = list_->currentRow();
    list_->clear();
    for (const std::string &entry : c.entries)
        list_->addItem(toQString(entry));
    if (row >= 0 && row < list_->count())
        list_->setCurrentRow(row);
    maximum_->setText(toQString(c.maximumText));
    count_->setText(toQString(c.countText));
}

LastFileEdit::~LastFileEdit() = default;

void LastFileEdit::addEntry() {
    RecentListCopy c = copy();
    c.add();
    showCopy(c);
    editFrame_->show();
}

void LastFileEdit::removeSelected() {
    const int row = list_->currentRow();
    if (list_->count() == 0 || row < 0)
        return;
    RecentListCopy c = copy();
    c.remove(row);
    showCopy(c);
    if (c.entries.empty())
        editFrame_->hide();
}

void LastFileEdit::copySelectedToEdit() {
    if (const QListWidgetItem *item = list_->currentItem())
        selectedText_->setText(item->text());
}

void LastFileEdit::changeSelected() {
    QListWidgetItem *item = list_->currentItem();
    if (item && !selectedText_->text().isEmpty())
        item->setText(selectedText_->text());
}

void LastFileEdit::ok() {
    copy().storeTo(settings_);
    close();
    if (afterOk)
        afterOk();
}

void showLastFileEdit(ProgramSettings &settings, QWidget *parent, std::function<void()> afterOk) {
    // One editor at a time; choosing the entry again brings it forward.
    showKeptOverOwner(programWindows().lastFileEdit(), [&] {
        auto *editor = new LastFileEdit(settings, parent);
        editor->afterOk = std::move(afterOk);
        return editor;
    });
}

} // namespace qel
