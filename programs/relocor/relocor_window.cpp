/*
 * Lets the user pick a file, a drive and a folder, and runs the move or copy through planAction()
 * and carryOut(). The drive box decides which root the folder tree shows, and the tree's current
 * entry is the target folder. Questions and error messages go through ask_ and report_, so both
 * must be set before anything that may report.
 */
#include "relocor_window.h"

#include "ui_relocor_window.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QStorageInfo>

namespace relocor {

RelocorWindow::RelocorWindow(QWidget *parent) : QWidget(parent), ui_(std::make_unique<Ui::Form1>()) {
    ui_->setupUi(this);
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    ui_->Dir1->setModel(model_);
    // Column 0 holds the name; size, type and date are hidden.
    for (int c = 1; c < model_->columnCount(); ++c)
        ui_->Dir1->hideColumn(c);
    ask_ = [this](const QString &q) {
        // No is the default button, so pressing Enter at once changes nothing.
        return QMessageBox::question(this, "Verifiering av flytt", q, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    report_ = [this](const QString &m) { QMessageBox::warning(this, "Flytta", m); };
    // The drive list must be filled first, because chooseFolder() looks up the folder's volume in
    // it.
    fillDrives();
    chooseFolder(QDir::currentPath());
    // activated is sent only for a choice by the user, not for setCurrentIndex(), which is why
    // chooseFolder() calls showDrive() itself.
    connect(ui_->Drive1, &QComboBox::activated, this, [this](int row) { showDrive(row); });
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { findFile(); });
    connect(ui_->Command2, &QPushButton::clicked, this, [this] { moveOrCopy(); });
    // "Avbryt" closes the window, which ends the program.
    connect(ui_->Command3, &QPushButton::clicked, this, [this] { close(); });
}

RelocorWindow::~RelocorWindow() = default;

void RelocorWindow::fillDrives() {
    ui_->Drive1->clear();
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            ui_->Drive1->addItem(volume.rootPath(), volume.rootPath());
}

void RelocorWindow::showDrive(int row) {
    const QString root = ui_->Drive1->itemData(row).toString();
    // A volume may have been unmounted since the list was filled; the tree then keeps its present
    // root.
    if (root.isEmpty() || !QFileInfo(root).isDir()) {
        report_("The drive \"" + root + "\" cannot be read.");
        return;
    }
    const QModelIndex index = model_->setRootPath(root);
    ui_->Dir1->setRootIndex(index);
    ui_->Dir1->setCurrentIndex(index);
}

// Selects the folder's volume first and then the folder within it: for "/mnt/usb/photos" on a
// volume mounted at "/mnt/usb", that row is chosen and the tree moves on to "photos". Answers
// false if the folder does not exist or its volume is not listed.
bool RelocorWindow::chooseFolder(const QString &folder) {
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
    const QString path = info.absoluteFilePath();
    const QString root = QStorageInfo(path).rootPath();
    const int row = ui_->Drive1->findData(root);
    if (row < 0)
        return false;
    ui_->Drive1->setCurrentIndex(row);
    showDrive(row);
    const QModelIndex index = model_->index(path);
    if (!index.isValid())
        return false;
    ui_->Dir1->setCurrentIndex(index);
    ui_->Dir1->scrollTo(index);
    return true;
}

QString RelocorWindow::targetFolder() const {
    const QModelIndex index = ui_->Dir1->currentIndex();
    // An empty string means no folder is selected, which moveOrCopy() reports before planning.
    return index.isValid() ? model_->filePath(index) : QString();
}

void RelocorWindow::findFile() {
    const QString chosen = QFileDialog::getOpenFileName(this, QString(), ui_->Text1->text(), "*.*");
    if (!chosen.isEmpty())
        ui_->Text1->setText(chosen);
}

void RelocorWindow::moveOrCopy() {
    const QString target = targetFolder();
    if (target.isEmpty()) {
        report_("Please choose the folder to move the file to.");
        return;
    }
    const Plan plan =
        planAction(ui_->Text1->text().toStdString(), target.toStdString(), ui_->Check1->isChecked());
    if (plan.kind == Plan::Kind::Refused) {
        report_(QString::fromStdString(plan.message));
        return;
    }
    // The plan's message is the question itself, and any answer but Yes ends here with the files
    // untouched.
    if (!ask_(QString::fromStdString(plan.message)))
        return;
    const Done done = carryOut(plan);
    if (!done.ok)
        report_(QString::fromStdString(done.error));
}

} // namespace relocor
