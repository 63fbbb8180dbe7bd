// The schedule editor's tool panels: adding and dropping points, removing a chosen point, rescaling,
// the pattern generator, the template archive and the schedule files.
#include "common/forms/control_arrays.h"
#include "common/forms/file_dialog.h"
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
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
#include "ui_power_sche.h"

#include <filesystem>

namespace qel {

namespace {

using plat::toQString;
using plat::toStdString;

} // namespace

// ---- Building the panels -------------------------------------------------------------------------

void PowerSche::connectPanels() {
    auto clicked = [this](plat::CommandButton *button, auto handler) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    // Adding a change.
    for (int i = 0; i <= 1; ++i)
        connect(at(adFo_samma_, i), &QCheckBox::clicked, this, [this, i] {
            // The two boxes act as one: the clicked box's new value is copied to the other, so
            // AdFoEff_Change needs to look at box 0 only.
            const int value = at(adFo_samma_, i)->Value();
            at(adFo_samma_, 1 - i)->setValue(value);
        });
    // Level and time share one handler because either can be typed last, and the level after
    // midnight can follow only once both are filled in.
    connect(ui_->AdFoEff, &QLineEdit::textChanged, this, [this] { AdFoEff_Change(); });
    connect(ui_->AdFoTime, &QLineEdit::textChanged, this, [this] { AdFoEff_Change(); });
    clicked(ui_->AdFoOk, [this] { AdFoOk_Click(); });
    clicked(ui_->AdFoCancel, [this] { closePanel(ui_->AdFo); });

    // Removing a change.
    auto *list = ui_->RPo_List;
    auto *ok = ui_->RPo_Ok;
    // Row 0 is the level after midnight, which is not a switch point and cannot be removed. A row
    // of -1, no selection, disables the button as well.
    connect(list, &QListWidget::currentRowChanged, this, [ok](int row) { ok->setEnabled(row >= 1); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list] {
        // A double click does not pass through the OK button, so it needs the same row limit here.
        if (list->ListIndex() >= 1)
            RPo_Ok_Click();
    });
    clicked(ui_->RPo_Ok, [this] { RPo_Ok_Click(); });
    clicked(ui_->RPo_Cancel, [this] { closePanel(ui_->RPo); });

    // Rescaling.
    clicked(ui_->scal_ok, [this] { scal_ok_Click(); });
    clicked(ui_->scal_cancel, [this] { closePanel(ui_->scal); });

    // The pattern generator.
    auto preview = [this](plat::TextBox *b) {
        connect(b, &QLineEdit::textChanged, this, [this] { Draw_pattern_preview(); });
    };
    preview(ui_->Kl1);
    preview(ui_->påsl);
    for (int i = 0; i <= 1; ++i) {
        // The lengths and levels of both parts feed the preview, so each keystroke redraws it from
        // all the boxes.
        preview(at(mönster_SekvTid_, i));
        preview(at(mönster_Eff_, i));
    }
    // The lambda keeps a pointer to the member array, not to a loop copy, so it stays valid as
    // long as the form exists.
    for (const auto *row : {&fan_a_1_, &fan_a_2_})
        for (int i = 0; i <= 2; ++i)
            connect(at(*row, i), &QCheckBox::clicked, this,
                    [this, row, i] { fanPatternBox_MouseUp(*row, i); });
    clicked(ui_->m_ok, [this] { m_ok_Click(); });
    clicked(ui_->m_cancel, [this] { closePanel(ui_->mönster); });

    // The archive.
    auto *archive = ui_->Effekttyp;
    auto *exampleName = ui_->exempel2_namn;
    connect(ui_->EffekttypText, &QLineEdit::textChanged, this,
            [exampleName](const QString &t) { exampleName->setCaption(t); });
    // Clearing the list or its selection reports row -1, which must not count as a choice.
    connect(archive, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Effekttyp_Click();
    });
    // Clicking the row that is already current does not raise currentRowChanged, so the click is
    // handled too and brings the example back.
    connect(archive, &QListWidget::itemClicked, this, [this] { Effekttyp_Click(); });
    // The row is chosen first, because Arkiv_ok_Click works on the list's current row in the mode
    // set by openArchive.
    connect(archive, &QListWidget::itemDoubleClicked, this, [this] {
        Effekttyp_Click();
        Arkiv_ok_Click();
    });
    clicked(ui_->Arkiv_ok, [this] { Arkiv_ok_Click(); });
    clicked(ui_->Arkiv_cancel, [this] { closePanel(ui_->Arkiv); });
}

// ---- Pattern generator ---------------------------------------------------------------------------

void PowerSche::MNU_tools_insert_Click() {
    // Opening code "9" is the fan schedule, whose parts are picked with speed boxes. The other
    // codes take typed levels, so only one of the two frames is shown.
    const bool fanSchedule = ui_->ID->text() == QStringLiteral("9");
    if (!fanSchedule) {
        ui_->POwer->asWidget()->show();
        ui_->Fan->asWidget()->hide();
    } else {
        // With a one-speed fan the half-speed label and both half-speed boxes are hidden, and the
        // full-speed column gets another text.
        const bool twoSpeed = context_.opener->TwoFS() == 1;
        at(label10_, 0)->setCaption(toQString(Strings(2299)));
        at(label10_, 1)->setCaption(toQString(twoSpeed ? Strings(2301) : Strings(2302)));
        auto *half = at(label10_, 2);
        if (twoSpeed)
            half->setCaption(toQString(Strings(2300)));
        half->setVisible(twoSpeed);
        at(fan_a_1_, 1)->asWidget()->setVisible(twoSpeed);
        at(fan_a_2_, 1)->asWidget()->setVisible(twoSpeed);
        ui_->POwer->asWidget()->hide();
        ui_->Fan->asWidget()->show();
    }
    auto *p = ui_->mönster->asWidget();
    p->show();
    p->raise();
    // The preview is drawn last, once the frame that matches the schedule kind is in place.
    Draw_pattern_preview();
}

// Makes three check boxes exclusive. Unlike option buttons, the ticked box can be clicked off
// again, which leaves the row empty, and patternLevel then gives 0. Clearing the others with
// setChecked raises no clicked signal, so one click gives one redraw.
void PowerSche::fanPatternBox_MouseUp(const std::array<plat::CheckBox *, 3> &row, int index) {
    if (at(row, index)->isChecked())
        for (int i = 0; i <= 2; ++i)
            if (i != index)
                at(row, i)->setChecked(false);
    Draw_pattern_preview();
}

float PowerSche::patternLevel(int part) const {
    if (ui_->ID->text() != QStringLiteral("9"))
        return vb::toSingle(numberOfText(toStdString(at(mönster_Eff_, part)->text()), program_.services));
    const auto &row = part == 0 ? fan_a_1_ : fan_a_2_;
    static constexpr float kLevels[] = {0.0f, 0.5f, 1.0f};
    for (int i = 0; i <= 2; ++i)
        if (at(row, i)->isChecked())
            return kLevels[i];
    return 0.0f;
}

// Collects the generator's boxes as they stand, half-typed texts included, and lets
// drawPatternPreview decide whether they can be drawn. It does not touch the working copy.
void PowerSche::Draw_pattern_preview() {
    if (!ui_->mönster || !ui_->mönstergraf)
        return; // still being built
    PatternPreview p;
    p.count = numberOfText(toStdString(ui_->påsl->text()), program_.services);
    p.start = Klockslag_till_minuter(toStdString(ui_->Kl1->text()), program_.services);
    p.part1 = numberOfText(toStdString(at(mönster_SekvTid_, 0)->text()), program_.services);
    p.part2 = numberOfText(toStdString(at(mönster_SekvTid_, 1)->text()), program_.services);
    // The lengths go along as typed text as well as numbers, so the drawing has the user's own
    // wording at hand.
    p.part1Text = toStdString(at(mönster_SekvTid_, 0)->text());
    p.part2Text = toStdString(at(mönster_SekvTid_, 1)->text());
    p.level1 = patternLevel(0);
    p.level2 = patternLevel(1);
    if (ui_->ID->text() != QStringLiteral("9")) {
        p.caption1 = formatNumber(p.level1, "0.00", program_.services);
        p.caption2 = formatNumber(p.level2, "0.00", program_.services);
    } else {
        // The text numbers are listed in box order, which is not their numeric order. If no box of
        // a part is ticked, its caption stays empty while its level is 0.
        static constexpr int kTexts[] = {2200, 2198, 2199};
        for (int part = 0; part <= 1; ++part)
            for (int i = 0; i <= 2; ++i)
                if (at(part == 0 ? fan_a_1_ : fan_a_2_, i)->isChecked())
                    (part == 0 ? p.caption1 : p.caption2) = Strings(kTexts[i]);
    }
    auto *graph = ui_->mönstergraf;
    // Unchanged leaves the graph as it was, shown or hidden. The graph is hidden or shown only
    // when the drawing says so.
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
    // Only the boxes inside this panel are checked, so a bad entry in another panel does not block
    // it. A refusal leaves the panel open with its texts.
    if (!numericBoxes(*this).allValid(ui_->mönster->asWidget()))
        return;
    PatternInput p;
    p.count = numberOfText(toStdString(ui_->påsl->text()), program_.services);
    // Written as a negated comparison so that a count that is not a number is refused along with
    // zero and negative counts.
    if (!(p.count > 0))
        return;
    // The boxes are read again here instead of reusing the preview's values, so the applied
    // pattern does not depend on a redraw having happened.
    p.start = Klockslag_till_minuter(toStdString(ui_->Kl1->text()), program_.services);
    p.part1 = numberOfText(toStdString(at(mönster_SekvTid_, 0)->text()), program_.services);
    p.part2 = numberOfText(toStdString(at(mönster_SekvTid_, 1)->text()), program_.services);
    p.level1 = patternLevel(0);
    p.level2 = patternLevel(1);
    p.mergeWithPoints = ui_->Mönster_integrera->Value() == 1;
    // This is the first change to the working copy; the returns above leave it as it was.
    applyPattern(*editShema_, p);
    closePanel(ui_->mönster);
}

// ---- Adding and dropping points ------------------------------------------------------------------

void PowerSche::Add_po_Click() {
    // Row 0, column 1 of the schedule holds the level that applies from midnight to the first
    // switch point, so the panel starts from the present value.
    ui_->AdFoEff_0->setText(toQString(levelTextOf(editShema_->Mat(0, 1))));
    auto *p = ui_->AdFo->asWidget();
    p->show();
    p->raise();
    // Load kind 0 is the fan, which picks a speed. Other kinds type a level and a level after
    // midnight.
    const bool fan = loadKind_ == 0;
    ui_->AdFo_fan_frame->asWidget()->setVisible(fan);
    ui_->AdFo_eff_frame->asWidget()->setVisible(!fan);
}

// Copies the typed level to the level after midnight when the new point would be the last of the
// day and the linked box is ticked. The day then ends at the level the next one starts with.
void PowerSche::AdFoEff_Change() {
    if (!editShema_ || !ui_->AdFoEff_0)
        return; // still being built
    const Shema &s = *editShema_;
    // With no switch points there is no earlier point to compare with, and nothing is copied.
    if (s.Ntal < 1 || at(adFo_samma_, 0)->Value() != 1)
        return;
    // The level after midnight follows only a level and a time taken.
    NumericBoxes &boxes = numericBoxes(*this);
    if (!boxes.value(ui_->AdFoEff) || !boxes.value(ui_->AdFoTime))
        return;
    const std::string text = toStdString(ui_->AdFoTime->text());
    // The time may be hours and minutes or hours alone: 6:30 gives 60 * 6 + 30 = 390 minutes, and
    // 6 gives 360.
    const size_t colon = text.find(':');
    const double t = colon == std::string::npos
                         ? 60 * numberOfText(text, program_.services)
                         : 60 * numberOfText(text.substr(0, colon), program_.services) +
                               numberOfText(text.substr(colon + 1), program_.services);
    // Every stored point must lie strictly before the typed time. With points at 360 and 1020,
    // 18:00 (1080) copies the level, but 12:00 (720) does not, and neither does 17:00, which
    // equals the last point.
    for (int i = 1; i <= s.Ntal; ++i)
        if (!(s.Mat(i, 0) < t))
            return;
    ui_->AdFoEff_0->setText(ui_->AdFoEff->text());
}

// Adds one switch point from the panel. The level and the time are checked before the schedule is
// touched, so each refusal leaves the working copy unchanged and the panel open for correction.
void PowerSche::AdFoOk_Click() {
    if (!numericBoxes(*this).allValid(ui_->AdFo->asWidget()))
        return;
    Shema &s = *editShema_;
    const bool fan = loadKind_ == 0;
    float level = 0;
    // Stays empty for a fan, so a fan's level after midnight is not written from the hidden box.
    // For a load it is written only after the point was added, and not when the new point is at
    // time 0.
    std::optional<float> midnight;
    if (!fan) {
        level = vb::toSingle(numberOfText(toStdString(ui_->AdFoEff->text()), program_.services));
        // Zero is a valid level; only negative ones are refused. The bubble number tells the two
        // boxes apart: 0 for the new level, 1 for the level after midnight.
        if (level < 0) {
            ShowErrorView(true, 0);
            return;
        }
        const float afterMidnight =
            vb::toSingle(numberOfText(toStdString(ui_->AdFoEff_0->text()), program_.services));
        if (afterMidnight < 0) {
            ShowErrorView(true, 1);
            return;
        }
        midnight = afterMidnight;
    } else {
        // The levels follow the order of the option buttons. With none chosen, the level keeps its
        // starting value 0.
        static constexpr float kLevels[] = {0.0f, 0.5f, 1.0f};
        for (int i = 0; i <= 2; ++i)
            if (at(adFo_fan_, i)->isChecked())
                level = kLevels[i];
    }
    const int t = Klockslag_till_minuter(toStdString(ui_->AdFoTime->text()), program_.services);
    // Both ends of the day are allowed: 0 is midnight at the start and 1440 is 24:00.
    if (t < 0 || t > 1440) {
        ShowErrorView(true, 6);
        return;
    }
    // A full schedule is reported before the level after midnight is written, so that level stays
    // as it was too.
    if (addSwitchPoint(s, static_cast<float>(t), level) == AddPointResult::NoRoom) {
        program_.services.ask(Strings(2360));
        return;
    }
    // The level after midnight that the panel shows is the level of the day's first part.
    if (midnight && t != 0)
        s.Mat(0, 1) = *midnight;
    closePanel(ui_->AdFo);
}

void PowerSche::Add_l_Click() {
    // When no point can be appended the user hears a beep. The redraw runs either way.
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
    // The mode is remembered for Arkiv_ok_Click, which carries out the action: 1 adds the working
    // schedule as a new entry, 2 stores it over the chosen entry, 3 deletes the chosen entry and 5
    // loads it into the editor.
    archiveMode_ = mode;
    auto *example = ui_->exempel2;
    if (mode != 1)
        example->hide();
    ShemaGrupp &g = group();
    // The starting texts are those of mode 1; the other modes replace only what differs. Mode 3
    // keeps the count text.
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
    ui_->Arkiv_info->setCaption(toQString(Strings(2337) + std::to_string(g.G_Antal) + Strings(countText)));
    ui_->Arkiv_text->setCaption(toQString(Strings(instruction)));
    auto *p = ui_->Arkiv->asWidget();
    p->show();
    p->raise();
    auto *ok = ui_->Arkiv_ok->asWidget();
    // Adding needs no choice from the list, so OK is enabled at once and the example shows the
    // working schedule under its present name.
    if (mode == 1) {
        ui_->EffekttypText->setText(toQString(editShema_->Namn));
        ui_->exempel2_namn->setCaption(toQString(editShema_->Namn));
        ok->setEnabled(true);
        example->show();
        editShema_->DrawShema(example->canvas(), program_.services);
        example->refresh();
    }
    auto *list = ui_->Effekttyp;
    {
        // Filling the list must not raise currentRowChanged. Otherwise Effekttyp_Click could run
        // for a row nobody chose, replace the example and enable OK.
        const QSignalBlocker quiet(list);
        list->Clear();
        // The group's slots count from 1 and the list rows from 0, so row r stands for slot r + 1
        // everywhere in the archive code.
        for (int n = 1; n <= g.G_Antal; ++n)
            list->AddItem(toQString(g.GShema(n)->Namn));
        list->setCurrentRow(-1);
    }
    list->show();
    // In mode 1 the list is for reading only. In the other modes OK stays disabled until
    // Effekttyp_Click has seen a chosen row.
    list->setEnabled(mode != 1);
    if (mode != 1)
        ok->setEnabled(false);
}

// Shows the chosen template as the example and enables OK. The working copy is not changed until
// Arkiv_ok_Click.
void PowerSche::Effekttyp_Click() {
    auto *list = ui_->Effekttyp;
    const int r = list->ListIndex();
    if (r < 0)
        return;
    ui_->mall_nr->setCaption(QString::number(r + 1));
    previewShema_ = group().GShema(r + 1);
    ui_->exempel2_namn->setCaption(toQString(previewShema_->Namn));
    auto *example = ui_->exempel2;
    example->show();
    previewShema_->DrawShema(example->canvas(), program_.services);
    example->refresh();
    ui_->Arkiv_ok->asWidget()->setEnabled(true);
}

// Carries out the mode that openArchive set. An early return means the action was refused or
// declined, and the panel stays open. The cases that break out of the switch go on to close it.
void PowerSche::Arkiv_ok_Click() {
    ShemaGrupp &g = group();
    // With no row chosen ListIndex is -1 and k becomes 0, which the range tests below refuse.
    const int k = ui_->Effekttyp->ListIndex() + 1;
    const std::string name = toStdString(ui_->EffekttypText->text());
    switch (archiveMode_) {
    case 1: {
        // The limit is tested before the count is raised, so a full archive is left untouched.
        if (g.G_Antal >= ShemaGrupp::kLastSlot) {
            program_.services.ask(Strings(2362)); // the list holds 100 templates
            return;
        }
        auto copy = editShema_->Tilldela_shema();
        copy->Namn = name;
        // The count is raised first, and the new entry goes into the new last slot: with 4
        // templates stored it becomes number 5.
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
        // Any answer but Yes leaves the archive as it is.
        if (program_.services.ask(question, MsgButtons::YesNo) != MsgResult::Yes)
            return;
        // The later entries move down one slot so that no gap is left. Deleting 2 of 4 moves 3 to
        // 2 and 4 to 3.
        for (int j = k; j < g.G_Antal; ++j)
            g.setGShema(j, g.GShema(j + 1));
        // After the move the last slot repeats the one before it, so it is cleared while the count
        // still points at it. Lowering the count first would clear the wrong slot.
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
        // The working copy becomes another object here, so a reference taken earlier from
        // EditShema() must not be used afterwards.
        editShema_ = template_->Tilldela_shema();
        auto *box = ui_->Namn;
        // The template's name is added in brackets after the text already in the box: Office
        // becomes Office (Day). Loading a second template adds a second pair.
        box->setText(box->text() + QStringLiteral(" (") + toQString(template_->Namn) + QStringLiteral(")"));
        break;
    }
    default:
        beep();
        break;
    }
    ui_->Arkiv_ok->asWidget()->setEnabled(false);
    // An add or a delete can change whether the archive holds anything, which decides whether the
    // menu entries that need a stored schedule can be used.
    enableArchiveEntries();
    closePanel(ui_->Arkiv);
}

std::optional<std::string> PowerSche::chooseFile(bool save) {
    // A reference into the program settings: the new folder written further down is a change to
    // the settings themselves.
    AdressSpec &folder = program_.settings.GetAdress().Schedule();
    ScheduleFileDialog dialog;
    dialog.save = save;
    dialog.title = Strings(save ? 2358 : 2344);
    dialog.filter = Strings(2342) + " (*.bsm)";
    dialog.folder = folder.Dir;
    std::optional<std::string> chosen;
    // A dialog supplied by the opening's context takes the place of the desktop's. What it returns
    // goes through the same steps below.
    if (context_.optionalFileDialog) {
        chosen = context_.optionalFileDialog(dialog);
    } else {
        FileDialogRequest request;
        request.save = save;
        request.title = dialog.title;
        request.folder = dialog.folder;
        // The desktop's dialog takes the description and the pattern separated by a bar.
        request.filter = dialog.filter + "|*.bsm";
        chosen = context_.desktop.askFile(this, request);
    }
    // Cancel and an empty path are treated alike, and neither changes the remembered folder.
    if (!chosen || chosen->empty())
        return std::nullopt;
    std::filesystem::path path(*chosen);
    // Only a name without an extension is completed: week becomes week.bsm, while week.txt stays.
    // It is done here so that the overwrite question in storeToFile looks at the name that will
    // really be written.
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
    if (std::filesystem::exists(*file) &&
        program_.services.ask(Strings(2359), MsgButtons::YesNo) != MsgResult::Yes)
        return;
    auto *list = ui_->Effekttyp;
    // The file carries the name of the archive row currently chosen, or an empty name without one.
    // loadFromFile uses it to find the row again.
    const std::string name =
        list->ListIndex() >= 0 ? toStdString(list->List(list->ListIndex())) : std::string();
    const plat::WriteResult written = writeScheduleFile(*file, name, *editShema_);
    // A failed write is reported with the path and the system's reason; the working copy is
    // unaffected.
    if (!written)
        program_.services.ask(Strings(2369) + "\n" + *file + "\n" + written.error);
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
    // The file is read into a separate result, so a damaged one cannot leave the working copy half
    // changed.
    const ScheduleFileRead read = readScheduleFile(*file);
    if (!read.ok()) {
        std::string reason;
        // Two problems have a text of their own in the language file; the others show the detail
        // given by the reader.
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
        program_.services.ask(Strings(2366) + "\n" + *file + "\n" + reason);
        return;
    }
    auto *list = ui_->Effekttyp;
    // Stays -1 when no template has the stored name, which clears the selection. If several share
    // it, the first row wins.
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
    // A new object replaces the working copy, so all earlier points and levels are gone from the
    // editor. The stored schedule is not touched here.
    editShema_ = std::make_shared<Shema>();
    DraGrafFolder(4695, 7800);
}

void PowerSche::Rem_po_Click() {
    auto *p = ui_->RPo->asWidget();
    p->show();
    p->raise();
    const Shema &s = *editShema_;
    auto *list = ui_->RPo_List;
    // The list is rebuilt at each opening. Row 0 is the level from midnight and row i is switch
    // point i, so RPo_Ok_Click can use the row number directly as the point number.
    list->Clear();
    list->AddItem(toQString(Strings(2363) + formatNumber(s.Mat(0, 1), "0.00", program_.services)));
    for (int i = 1; i <= s.Ntal; ++i)
        list->AddItem(toQString(Strings(2364) + Klockslag(s.Mat(i, 0)) + Strings(2365) +
                                formatNumber(s.Mat(i, 1), "00.00", program_.services)));
    // Disabled after the filling, so that row changes raised by adding the items cannot leave it
    // enabled.
    ui_->RPo_Ok->asWidget()->setEnabled(false);
}

void PowerSche::RPo_Ok_Click() {
    const int k = ui_->RPo_List->ListIndex();
    // The list shows the points as they were when the panel opened, so the row is checked against
    // the present number of points.
    if (k < 1 || k > editShema_->Ntal)
        return;
    removeSwitchPoint(*editShema_, k);
    ui_->RPo_Ok->asWidget()->setEnabled(false);
    closePanel(ui_->RPo);
}

void PowerSche::MNU_tools_scal_Click() {
    const LevelRange present = presentLevels(*editShema_);
    const QString maxText = toQString(formatNumber(present.max, "0.000", program_.services));
    const QString minText = toQString(formatNumber(present.min, "0.000", program_.services));
    // Each of the two frames has its own boxes for the maximum, so both are filled. The new values
    // start equal to the present ones.
    for (int i = 0; i <= 1; ++i) {
        at(scalMaxAkt_, i)->setText(maxText);
        at(scalMaxNew_, i)->setText(maxText);
    }
    ui_->scalMinAkt->setText(minText);
    ui_->scalMinNew->setText(minText);
    // The shown texts are compared, not the numbers, so levels that look alike at the shown
    // precision count as one level. The panel then asks for a single new value instead of a new
    // minimum and maximum.
    const bool oneLevel = maxText == minText;
    at(sh_Sh_, 0)->asWidget()->setVisible(!oneLevel);
    at(sh_Sh_, 1)->asWidget()->setVisible(oneLevel);
    auto *p = ui_->scal->asWidget();
    p->show();
    p->raise();
}

void PowerSche::scal_ok_Click() {
    if (!numericBoxes(*this).allValid(ui_->scal->asWidget()))
        return;
    auto value = [this](const plat::TextBox *box) {
        return numberOfText(toStdString(box->text()), program_.services);
    };
    // Repeats the comparison made when the panel opened, so the values are read from the frame the
    // user sees.
    const bool oneLevel = ui_->scalMinAkt->text() == at(scalMaxAkt_, 0)->text();
    if (!oneLevel) {
        const double newMax = value(ui_->scalMaxNew_0);
        // ShowErrorView returns the condition it is given, so each check shows its bubble and
        // stops in one step. The first failing check ends the handler before any level is changed.
        if (ShowErrorView(newMax < 0, 2))
            return;
        const double newMin = value(ui_->scalMinNew);
        if (ShowErrorView(newMin < 0, 3))
            return;
        // Either limit may be zero, but not both.
        if (ShowErrorView(newMax == 0 && newMin == 0, 4))
            return;
        rescaleLevels(*editShema_, value(ui_->scalMinAkt), value(at(scalMaxAkt_, 0)), newMin, newMax);
    } else {
        const double v = value(ui_->scalMaxNew_1);
        // A negative value stops at the first test and shows bubble 2 only; zero goes on to the
        // second and shows bubble 5.
        if (ShowErrorView(v < 0, 2) || ShowErrorView(v == 0, 5))
            return;
        setAllLevels(*editShema_, vb::toSingle(v));
    }
    closePanel(ui_->scal);
}

} // namespace qel
