/*
 * Runs the window that asks the user where a missing file is, and leaves the reply in
 * context_.answers. Folder text, file list and answer are kept in step: a change of DirPath goes
 * through DirPath_Change to the list and then to veka, which picks the best matching name and
 * enables or disables the ok button. The buttons complete the answer before they unload the
 * window, and closeEvent and the destructor record how it ended. Signals can re-enter these
 * methods, so the order of steps inside them matters.
 */
#include "settings/forms/missing_file_window.h"

#include "common/forms/control_arrays.h"
#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/qt/qt_convert.h"
#include "settings/program_settings.h"
#include "ui_missing_file_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace fs = std::filesystem;

namespace {

std::string local(const QString &text) {
    return plat::toLocalPath(text.toStdString());
}

// The flag of a language: 0 English, 1 Swedish, 2 German.
QPixmap flagPicture(int index) {
    // A new QPixmap has undefined content, so each branch must paint the whole area; the three
    // bands of index 2 add up to 10 + 9 + 9 = 28 rows. Any index other than 1 or 2 gets the last
    // picture.
    QPixmap p(42, 28);
    QPainter g(&p);
    if (index == 1) {
        g.fillRect(p.rect(), QColor(0, 106, 167));
        g.fillRect(QRect(13, 0, 5, 28), QColor(254, 204, 0));
        g.fillRect(QRect(0, 11, 42, 6), QColor(254, 204, 0));
    } else if (index == 2) {
        g.fillRect(QRect(0, 0, 42, 10), Qt::black);
        g.fillRect(QRect(0, 10, 42, 9), QColor(221, 0, 0));
        g.fillRect(QRect(0, 19, 42, 9), QColor(255, 206, 0));
    } else {
        g.fillRect(p.rect(), Qt::white);
        g.fillRect(QRect(18, 0, 6, 28), QColor(200, 16, 46));
        g.fillRect(QRect(0, 11, 42, 6), QColor(200, 16, 46));
    }
    return p;
}

} // namespace

// ---- The file list -------------------------------------------------------------------------------

FileListBox::FileListBox(QWidget *parent) : ControlBase(parent) {
    // Both signals are needed: itemClicked also comes for the row that is already current, and
    // currentRowChanged also comes for the keyboard and for code. A mouse click on a new row can
    // raise Click twice, so handlers must bear being repeated.
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            emit Click();
    });
}

QString FileListBox::List(int index) const {
    const QListWidgetItem *it = item(index);
    return it ? it->text() : QString();
}

// Qt sends no currentRowChanged when the row stays the same, so Click is raised by hand in that
// case. An index of -1 clears the choice without a Click.
void FileListBox::setListIndex(int index) {
    if (index == currentRow() && index >= 0)
        emit Click();
    else
        setCurrentRow(index);
}

// The check comes before path_ is changed, so after the exception the list still shows its former
// folder and files.
void FileListBox::setPath(const QString &folder) {
    std::error_code ec;
    if (folder.isEmpty() || !fs::is_directory(local(folder), ec))
        throw vb::RuntimeError(76, "Path not found");
    path_ = folder;
    refresh();
}

void FileListBox::setPattern(const QString &pattern) {
    pattern_ = pattern;
    refresh();
}

void FileListBox::refresh() {
    // Signals are blocked until the end of the method, because clearing and refilling would
    // otherwise raise Click for rows the user never chose.
    const QSignalBlocker quiet(this);
    clear();
    if (path_.isEmpty())
        return;
    std::vector<std::string> names;
    // The pattern may hold several parts, such as "*.a; *.b". A file that fits more than one part
    // is added once, and the sort below merges the results of the parts into one order.
    for (const QString &one : pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        for (std::string &name : plat::listFiles(local(path_), one.trimmed().toStdString()))
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(std::move(name));
    std::sort(names.begin(), names.end(),
              [](const std::string &a, const std::string &b) { return plat::fileNameLess(a, b); });
    for (const std::string &name : names)
        addItem(toQString(name));
    // No row is current after a refill, so a caller that needs a file must choose one, as veka
    // does.
    setCurrentRow(-1);
}

// ---- The window ----------------------------------------------------------------------------------

StartSelectFile::StartSelectFile(State &, Context context, QWidget *parent)
    : plat::Form(QStringLiteral("StartSelectFile"), parent), context_(std::move(context)),
      ui_(std::make_unique<Ui::StartSelectFile>()) {
    build();
}

plat::CommandButton *StartSelectFile::Reset_All() const {
    return ui_->Reset_All;
}
plat::CommandButton *StartSelectFile::Reset() const {
    return ui_->Reset;
}
plat::CommandButton *StartSelectFile::Skip_this_search_Run_QEL_without_the_file() const {
    return ui_->Skip_this_search_Run_QEL_without_the_file;
}
plat::CheckBox *StartSelectFile::Use_this_as_the_default_directory() const {
    return ui_->Use_this_as_the_default_directory;
}
FileListBox *StartSelectFile::File1() const {
    return ui_->File1;
}
plat::CommandButton *StartSelectFile::end_program() const {
    return ui_->end_program;
}
plat::CommandButton *StartSelectFile::Change() const {
    return ui_->Change;
}
plat::TextBox *StartSelectFile::DirPath() const {
    return ui_->DirPath;
}
plat::Label *StartSelectFile::Standard_plats_för_filer() const {
    return ui_->Standard_plats_för_filer;
}
plat::CommandButton *StartSelectFile::ok() const {
    return ui_->ok;
}
plat::Label *StartSelectFile::Descript() const {
    return ui_->Descript;
}
plat::Label *StartSelectFile::Label3() const {
    return ui_->Label3;
}
plat::Label *StartSelectFile::Dirnamn() const {
    return ui_->Dirnamn;
}
plat::Label *StartSelectFile::Filnamn() const {
    return ui_->Filnamn;
}
// Usable only after build has filled flags_ from the generated controls.
plat::Image *StartSelectFile::flag(int i) const {
    return at(flags_, i);
}
plat::Label *StartSelectFile::FileNameT() const {
    return ui_->FileNameT;
}
plat::Label *StartSelectFile::Missing_file_for() const {
    return ui_->Missing_file_for;
}
plat::Label *StartSelectFile::SELECT_FILE() const {
    return ui_->SELECT_FILE;
}

// Covers a window destroyed without an accepted close; after closeEvent has set unloaded_, no
// second ending is recorded.
StartSelectFile::~StartSelectFile() {
    if (!unloaded_)
        answerWindowTerminated(context_.answers);
}

void StartSelectFile::build() {
    // Must come first: the accessors used below return pointers that setupUi creates.
    ui_->setupUi(this);
    flags_ = {ui_->flag_0, ui_->flag_1, ui_->flag_2};
    adoptControls();
    // The headline and the program's name are half as large again as the window's font, and bold.
    QFont big = Label3()->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    Label3()->setFont(big);
    ui_->Image1->setFont(big);
    QFont bold = FileNameT()->font();
    bold.setBold(true);
    FileNameT()->setFont(bold);
    for (int i = 0; i < 3; ++i)
        flag(i)->setPixmap(flagPicture(i));

    // Its one box holds words and is never refused; the language file may be the one missing.
    numericBoxes(*this, {context_.prompt, [](int) { return std::string(); }}).words(DirPath());
    // The handlers are connected after the controls are set up, so the initial texts don't run
    // them.
    connect(DirPath(), &QLineEdit::textChanged, this, [this] { DirPath_Change(); });
    connect(File1(), &FileListBox::Click, this, [this] { File1_Click(); });
    connect(Change(), &QPushButton::clicked, this, [this] { Change_Click(); });
    connect(ok(), &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(Skip_this_search_Run_QEL_without_the_file(), &QPushButton::clicked, this, [this] {
        answerSkipped(context_.answers);
        Unload();
    });
    connect(end_program(), &QPushButton::clicked, this, [this] { endProgram(); });
    connect(Reset(), &QPushButton::clicked, this, [this] { Reset_Click(); });
    connect(Reset_All(), &QPushButton::clicked, this, [this] { Reset_All_Click(); });
}

void StartSelectFile::Form_Activate() {
    context_.translateFormTexts(*this);

    const std::string language = context_.definedLanguage();
    const int shown = languageFlagIndex(language);
    // A negative index matches no flag, so all three are hidden for an unknown language.
    for (int i = 0; i < 3; ++i)
        flag(i)->setVisible(i == shown);
    if (shown < 0)
        logUnknownLanguage(context_.tempFolder, language, context_.clock.localNow());

    veka();
}

// Reads the folder again even when it is unchanged, so files added or removed since the last call
// are seen. When DirPath holds a folder plus a file name, setPath normally throws here and the
// list keeps the folder that DirPath_Change has just given it.
void StartSelectFile::veka() {
    FileListBox *list = File1();
    try {
        list->setPath(DirPath()->text());
    } catch (const vb::RuntimeError &) {
        // A folder that cannot be listed leaves the list as it was.
    }
    if (list->ListCount() == 0) {
        // With no file to offer, the old answer is cleared too, so no name from an earlier folder
        // is left behind.
        context_.answers.AnserString3.clear();
        ok()->setEnabled(false);
        return;
    }
    std::vector<std::string> names;
    for (int i = 0; i < list->ListCount(); ++i)
        names.push_back(list->List(i).toStdString());
    const int best = bestMatchingFile(names, FileNameT()->Caption().toStdString());
    // Choosing a row raises Click, so File1_Click runs inside this call.
    list->setListIndex(best);
    context_.answers.AnserString3 = list->FileName().toStdString();
    ok()->setEnabled(true);
}

void StartSelectFile::DirPath_Change() {
    const QString text = DirPath()->text();
    const QString missing = FileNameT()->Caption();
    FileListBox *list = File1();
    try {
        // An empty name is ruled out first, because indexOf finds empty text at position 0.
        const qsizetype at = missing.isEmpty() ? -1 : text.indexOf(missing);
        if (at >= 0) {
            // The folder before the separator that precedes the name.
            if (at < 1)
                return;
            // For the text "C:\Data\a.txt" and the missing name "a.txt", at is 8 and left(7) gives
            // "C:\Data".
            list->setPath(text.left(at - 1));
        } else {
            std::error_code ec;
            if (!text.isEmpty() && fs::is_directory(local(text), ec)) {
                list->setPath(text);
            } else {
                // Back to the folder the list shows; that raises this procedure once more.
                DirPath()->setText(list->Path());
                // The nested call made by setText has already done the work. The recursion ends
                // because setText sends no textChanged when the text stays the same, even if the
                // list's own folder is empty or gone.
                return;
            }
        }
    } catch (const vb::RuntimeError &) {
        return;
    }
    veka();
}

void StartSelectFile::File1_Click() {
    context_.answers.AnserString3 = File1()->FileName().toStdString();
    ok()->setEnabled(true);
}

void StartSelectFile::Change_Click() {
    std::optional<std::string> chosen;
    // While this is set, event() doesn't take the loss of focus to the program's own dialog for a
    // switch to another window.
    ownDialogOpen_ = true;
    if (context_.optionalShowOpenDialog) {
        chosen = context_.optionalShowOpenDialog(CommonDialog1);
    } else {
        FileDialogRequest request;
        request.title = CommonDialog1.DialogTitle;
        request.folder = CommonDialog1.InitDir.empty()
                             ? CommonDialog1.FileName
                             : plat::joinPath(CommonDialog1.InitDir, CommonDialog1.FileName);
        request.filter = CommonDialog1.Filter;
        if (std::string file = context_.desktop.askFile(this, request); !file.empty())
            chosen = file;
    }
    ownDialogOpen_ = false;
    if (chosen)
        CommonDialog1.FileName = *chosen;

    // When nothing was chosen, the steps below go on with the name CommonDialog1 already holds.
    const std::string name = CommonDialog1.FileName;
    Dirnamn()->setCaption(toQString(name));
    const plat::PathParts parts = plat::splitPath(name);
    std::error_code ec;
    // A name without a folder or without an existing file changes nothing but the caption.
    if (parts.folder.empty() || !fs::is_regular_file(plat::toLocalPath(name), ec))
        return;
    Dirnamn()->setCaption(toQString(parts.folder));
    // Runs DirPath_Change only if the text differs; the call of veka at the end also covers a
    // choice in the folder already shown.
    DirPath()->setText(toQString(parts.folder));
    context_.answers.AnserString3 = parts.name;
    veka();
}

// The file name is already in AnserString3, put there by veka or File1_Click; only the folder and
// the check box are added here.
void StartSelectFile::ok_Click() {
    answerAccepted(context_.answers, DirPath()->text().toStdString(),
                   static_cast<std::int16_t>(Use_this_as_the_default_directory()->Value()));
    Unload();
}

std::vector<fs::path> StartSelectFile::settingsFolders() const {
    if (!context_.settingsFolders.empty())
        return context_.settingsFolders;
    std::error_code ec;
    // The error_code form makes current_path return an empty path on failure instead of throwing.
    return {fs::current_path(ec), plat::folders::programFolder()};
}

void StartSelectFile::Reset_Click() {
    Prompt &prompt = context_.prompt;
    ownDialogOpen_ = true;
    // The Swedish question asks whether to remove all information about qel, under the title
    // "REMOVE!". Any answer but Yes leaves everything as it is.
    const MsgResult answer = prompt.messageBox("Vill du ta bort all information om qel ?", MsgButtons::YesNo,
                                               MsgIcon::None, "TA BORT!");
    ownDialogOpen_ = false;
    if (answer != MsgResult::Yes)
        return;
    removeAllVersions(context_.registry, &prompt);
    deleteSettingsFiles(settingsFolders());
    endProgram();
}

// Unlike Reset_Click, this asks no question of its own and leaves the program running. The flag is
// raised because the call is given the prompt and may open a box.
void StartSelectFile::Reset_All_Click() {
    ownDialogOpen_ = true;
    removeMakersKey(context_.registry, &context_.prompt);
    ownDialogOpen_ = false;
    deleteSettingsFiles(settingsFolders());
}

void StartSelectFile::endProgram() {
    context_.endProgram();
}

// Form_Activate is repeated only on return from a window that is not one of the dialogs opened
// here. Without the two flags, closing such a dialog would run veka again and replace the user's
// choice in the list.
bool StartSelectFile::event(QEvent *e) {
    if (e->type() == QEvent::WindowDeactivate && !ownDialogOpen_) {
        leftForOtherWindow_ = true;
    } else if (e->type() == QEvent::WindowActivate && leftForOtherWindow_) {
        leftForOtherWindow_ = false;
        Form_Activate();
    }
    return plat::Form::event(e);
}

void StartSelectFile::showEvent(QShowEvent *e) {
    plat::Form::showEvent(e);
    // The first activation is handled here, since event() reacts only after the window has been
    // left once. Later shows don't repeat it.
    if (!shownOnce_) {
        shownOnce_ = true;
        Form_Activate();
    }
}

void StartSelectFile::closeEvent(QCloseEvent *e) {
    plat::Form::closeEvent(e);
    // The base class may refuse the close; then the window lives on and no ending may be recorded.
    if (e->isAccepted()) {
        unloaded_ = true;
        answerWindowUnloaded(context_.answers);
    }
}

} // namespace qel
