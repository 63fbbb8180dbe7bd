/*
 * Asks at start-up for the program's root folder and the language of its captions. The answer is
 * left in the shared State and Settings: buttons set StatusString to "Selected" or "End", or
 * IniDirChosen to 1. The root folder text is the hub: a click in the folder list writes it, and
 * its change signal refills the list and the drive box. The drive box moves the list alone,
 * without touching that text. Closing or destroying the window with nothing chosen counts as
 * "End".
 */
#include "ui/forms/first_window.h"

#include "common/forms/control_arrays.h"
#include "common/forms/numeric_boxes.h"
#include "platform/paths.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_translations.h"
#include "settings/language.h"
#include "ui_first_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace fs = std::filesystem;

namespace {

// The start texts of the captions.
constexpr int kQuestionText = 29, kNoText = 30, kYesText = 31, kRootLabelText = 32, kStandardText = 33,
              kBrowseText = 34, kDefaultPlaceText = 35, kOkText = 36, kEndText = 37, kDriveText = 38,
              kDirText = 39, kWrongFolderText = 40, kEndNowText = 53;

// Both folderListable and setPath convert through here, so the test and the opening look at the
// same path.
std::string local(const QString &text) {
    return plat::toLocalPath(text.toStdString());
}

// What a folder search of the text finds: the folder must exist (a folder's listing always holds ".").
bool folderListable(const QString &text) {
    // With an error code the check does not throw: a drive or share that cannot be reached simply
    // counts as not listable.
    std::error_code ec;
    return !text.isEmpty() && fs::is_directory(local(text), ec);
}

// Paints the flag in code, 42 by 28 pixels. A new QPixmap starts with undefined contents, so each
// branch fills the whole area before drawing the cross.
QPixmap flagPicture(bool swedish) {
    QPixmap p(42, 28);
    QPainter g(&p);
    if (swedish) {
        g.fillRect(p.rect(), QColor(0, 106, 167));
        g.fillRect(QRect(13, 0, 5, 28), QColor(254, 204, 0));
        g.fillRect(QRect(0, 11, 42, 6), QColor(254, 204, 0));
    } else {
        g.fillRect(p.rect(), Qt::white);
        g.fillRect(QRect(18, 0, 6, 28), QColor(200, 16, 46));
        g.fillRect(QRect(0, 11, 42, 6), QColor(200, 16, 46));
    }
    return p;
}

} // namespace

// ---- Controls ------------------------------------------------------------------------------------

void ClickableImage::mouseReleaseEvent(QMouseEvent *event) {
    // A click counts on release and only with the pointer still inside, so dragging off the
    // picture before letting go cancels it.
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

ShapeFrame::ShapeFrame(QWidget *parent) : ControlBase(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    // The frame takes no mouse events; a click on it reaches the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// A double click opens the entry's folder. The path is copied out of the item before setPath
// clears the list and deletes that item. A folder that has vanished since the list was filled
// leaves the list as it was.
FolderListBox::FolderListBox(QWidget *parent) : ControlBase(parent) {
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        try {
            setPath(item->data(Qt::UserRole).toString());
        } catch (const vb::RuntimeError &) {
        }
    });
}

// Answers the full path kept with the row, not its indented caption; an index outside the list
// gives an empty string.
QString FolderListBox::List(int index) const {
    const QListWidgetItem *it = item(index);
    return it ? it->data(Qt::UserRole).toString() : QString();
}

// Fills the list with the folder's ancestors, the folder itself and its direct subfolders. The
// check comes before anything is changed, so a throw leaves the old rows and path_ in place.
void FolderListBox::setPath(const QString &folder) {
    std::error_code ec;
    const fs::path dir = fs::path(local(folder)).lexically_normal();
    if (folder.isEmpty() || !fs::is_directory(dir, ec))
        throw vb::RuntimeError(76, "Path not found");

    // Walks from the folder up to the root and is then reversed. For "/a/b" the chain becomes "/",
    // "/a", "/a/b".
    std::vector<fs::path> chain;
    for (fs::path p = dir; !p.empty(); p = p.parent_path()) {
        if (p.filename().empty() && p != p.root_path()) // "a/b/" names the same folder as "a/b"
            continue;
        chain.push_back(p);
        // The parent of a root is the root itself, so without this stop the walk would not end; a
        // relative path ends on an empty parent instead.
        if (p == p.root_path())
            break;
    }
    std::reverse(chain.begin(), chain.end());
    std::vector<std::string> subfolders;
    // A folder without read permission lists no subfolders instead of failing, and a listing that
    // breaks off keeps the names read so far.
    for (fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
        if (it->is_directory(ec))
            subfolders.push_back(it->path().filename().string());
    std::sort(subfolders.begin(), subfolders.end(),
              [](const std::string &a, const std::string &b) { return plat::fileNameLess(a, b); });

    clear();
    // The item is constructed with the list as parent, which appends it and makes the list its
    // owner; clear() deletes it.
    auto addEntry = [this](const fs::path &p, const QString &shown) {
        auto *entry = new QListWidgetItem(shown, this);
        entry->setData(Qt::UserRole, QString::fromStdString(p.string()));
    };
    for (size_t i = 0; i < chain.size(); ++i) {
        // A root has no file name, so its whole path is shown. Each level is indented two spaces
        // more: for "/a/b" the rows have 0, 2 and 4 spaces and the subfolders 6.
        const std::string name =
            chain[i].filename().empty() ? chain[i].string() : chain[i].filename().string();
        addEntry(chain[i], QString(static_cast<int>(i) * 2, QLatin1Char(' ')) + QString::fromStdString(name));
    }
    const QString indent(static_cast<int>(chain.size()) * 2, QLatin1Char(' '));
    for (const std::string &name : subfolders)
        addEntry(dir / name, indent + QString::fromStdString(name));
    path_ = QString::fromStdString(dir.string());
    // Selects the opened folder, the last of the chain: row 2 for "/a/b".
    setCurrentRow(static_cast<int>(chain.size()) - 1);
}

void FolderListBox::mouseReleaseEvent(QMouseEvent *event) {
    // The base class finishes with the release first, because a MouseUp handler may rebuild the
    // whole list.
    QListWidget::mouseReleaseEvent(event);
    emit MouseUp();
}

// ---- The window ----------------------------------------------------------------------------------

FirstWindow::FirstWindow(State &state, Settings settings, QWidget *parent)
    : plat::Form(QStringLiteral("FirstWindow"), parent), state_(state), settings_(std::move(settings)),
      ui_(std::make_unique<Ui::FirstWindow>()) {
    // The order matters: Form_Load writes to controls and control arrays that exist only after
    // build().
    build();
    Form_Load();
}

// Creates the controls, fills the two-element arrays and connects the signals. Index 0 stands for
// English and 1 for Swedish in both the flags and their selection frames.
void FirstWindow::build() {
    ui_->setupUi(this);
    adoptControls();
    flag_ = {ui_->flag_0, ui_->flag_1};
    defaultWindowInfo_ = {ui_->DefaultWindowInfo_0, ui_->DefaultWindowInfo_1};
    selectLanguage_ = {ui_->SelectLanguage_0, ui_->SelectLanguage_1};
    numericBoxes(*this).words(RootDir());
    numericBoxes(*this).words(ShowDrive());
    for (int i = 0; i < 2; ++i) {
        flag(i)->setPixmap(flagPicture(i == 1));
        flag(i)->setCursor(Qt::PointingHandCursor);
    }

    // Only records the answer and leaves the window open; endWaitIfPending later sees the 1 and
    // does not turn the status into "End".
    connect(DefaultWindowOk(), &QPushButton::clicked, this, [this] { settings_.IniDirChosen = 1; });
    connect(DefaultWindowNo(), &QPushButton::clicked, this, [this] { DefaultWindow()->hide(); });
    onEach(this, flag_, &ClickableImage::Click, [this](int i) { flag_Click(i); });
    connect(Change(), &QPushButton::clicked, this, [this] {
        ChangeWindow()->show();
        ChangeWindow()->raise();
    });
    connect(ChangeWindowOk(), &QPushButton::clicked, this, [this] { ChangeWindow()->hide(); });
    connect(Change_to_standard(), &QPushButton::clicked, this,
            [this] { RootDir()->setText(toQString(settings_.SROOTDIR)); });
    // Writing the text triggers RootDir_Change, which opens the clicked folder in the list, so a
    // single click is enough. With no row selected the folder already open is taken.
    connect(ShowDir(), &FolderListBox::MouseUp, this, [this] {
        const int index = ShowDir()->ListIndex();
        RootDir()->setText(index >= 0 ? ShowDir()->List(index) : ShowDir()->Path());
    });
    connect(ok(), &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ends(), &QPushButton::clicked, this, [this] { state_.StatusString = "End"; });
    // Ending at once: the start-up ends the program on "End" before anything is stored.
    connect(EndProgram(), &QPushButton::clicked, this, [this] { state_.StatusString = "End"; });
    connect(RootDir(), &QLineEdit::textChanged, this, [this] { RootDir_Change(); });
    // The drive box is watched for key releases rather than text changes, so text set by the
    // program does not start a folder search.
    ShowDrive()->installEventFilter(this);
    connect(confirm(), &QPushButton::clicked, this, [this] { confirm_Click(); });
}

// Compares without regard to case, so "Svenska" and "SVENSKA" are equal; every other language name
// counts as not Swedish.
bool FirstWindow::speaksSwedish() const {
    return QString::fromStdString(settings_.language.DefinedLanguage).toLower() == QLatin1String("svenska");
}

// Runs again after each language change, so it may only do what can be repeated: place the panels,
// mark the current flag and fetch the captions anew. It neither shows nor hides a panel.
void FirstWindow::Form_Load() {
    DefaultWindow()->Move(100, 100);
    ChangeWindow()->Move(100, 1065);
    NetAdress()->Move(270, 1800);

    const bool swedish = speaksSwedish();
    SelectLanguage(1)->setVisible(swedish);
    SelectLanguage(0)->setVisible(!swedish);

    const Language &lang = settings_.language;
    auto text = [&lang](int n) { return toQString(lang.LStrings(n)); };
    DefaultWindowInfo(0)->setCaption(text(kQuestionText));
    DefaultWindowOk()->setCaption(text(kYesText));
    DefaultWindowNo()->setCaption(text(kNoText));
    ResultL()->setCaption(text(kRootLabelText));
    Change()->setCaption(text(kBrowseText));
    Change_to_standard()->setCaption(text(kStandardText));
    DefaultCheck()->setCaption(text(kDefaultPlaceText));
    ok()->setCaption(text(kOkText));
    ends()->setCaption(text(kEndText));
    EndProgram()->setCaption(text(kEndNowText));
    DriveL()->setCaption(text(kDriveText));
    DirL()->setCaption(text(kDirText));
}

// The flag of the language already in use does nothing. Otherwise DefinedLanguage and the texts
// must be switched before Form_Load, which reads both.
void FirstWindow::flag_Click(int index) {
    const bool swedish = speaksSwedish();
    if (index == 0 && swedish) {
        settings_.language.DefinedLanguage = "ENGLISH";
        settings_.language.SetInitLanguage("ENGLISH");
        plat::useQtTranslations(settings_.language.DefinedLanguage);
        Form_Load();
    } else if (index == 1 && !swedish) {
        settings_.language.DefinedLanguage = "SVENSKA";
        settings_.language.SetInitLanguage("SVENSKA");
        plat::useQtTranslations(settings_.language.DefinedLanguage);
        Form_Load();
    }
}

// The folder is stored only when the box is ticked; "C:\QEL" then gives the program path
// "C:\QEL\QEL.EXE". The status becomes "Selected" either way.
void FirstWindow::ok_Click() {
    if (DefaultCheck()->Value() == 1) {
        settings_.SROOTDIR = RootDir()->text().toStdString();
        settings_.SROOTDIRTOT = settings_.SROOTDIR + "\\QEL.EXE";
        if (settings_.saveAppPath)
            settings_.saveAppPath(settings_.SROOTDIRTOT);
    }
    state_.StatusString = "Selected";
}

// Finds what the drive box should show: "C:\QEL" gives "C", "\\server\share\x" gives
// "\\server\share", and "\\server" alone gives nothing, as no share follows.
std::optional<QString> FirstWindow::driveOfFolderText(const QString &text) {
    if (text.size() >= 2 && text[1] == QLatin1Char(':'))
        return text.left(1);
    // A colon further in, or at the very start, cuts the text there; without a colon only a text
    // holding a double backslash can name a share.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        if (!text.contains(QLatin1String("\\\\")))
            return std::nullopt;
        // Positions are 1-based in the rule: the first "\" at or after position 3, then the next one.
        const qsizetype e = text.indexOf(QLatin1Char('\\'), 2);
        if (e < 0)
            return std::nullopt;
        const qsizetype p = text.indexOf(QLatin1Char('\\'), e + 1);
        return p >= 0 ? text.left(p) : text;
    }
    return text.left(colon);
}

void FirstWindow::RootDir_Change() {
    const QString text = RootDir()->text();
    // A text that names no folder leaves the folder list and the drive box as they are.
    try {
        ShowDir()->setPath(text);
    } catch (const vb::RuntimeError &) {
        return;
    }
    // Setting the drive box sends no key release, so ShowDrive_KeyUp does not run and move the
    // list again.
    if (const auto drive = driveOfFolderText(text))
        ShowDrive()->setText(*drive);
}

// By the release the key press has already changed the box's text. The event is passed on, so the
// box still handles it.
bool FirstWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ShowDrive() && event->type() == QEvent::KeyRelease)
        ShowDrive_KeyUp();
    return plat::Form::eventFilter(watched, event);
}

void FirstWindow::ShowDrive_KeyUp() {
    // Turns a drive letter into its root: "C" becomes "C:\". A text starting with two slashes is a
    // network address and opens the panel where it must be confirmed, so no search runs at each
    // key.
    const QString path = ShowDrive()->text() + QStringLiteral(":\\");
    if (path.startsWith(QLatin1String("\\\\")) || path.startsWith(QLatin1String("//"))) {
        NetAdress()->show();
        NetAdress()->raise();
        return;
    }
    if (folderListable(path)) {
        try {
            ShowDir()->setPath(path);
        } catch (const vb::RuntimeError &) {
        }
    }
}

// Takes the drive box's text as it stands, without adding ":\", since a share is a complete path.
void FirstWindow::confirm_Click() {
    const QString share = ShowDrive()->text();
    if (!folderListable(share)) {
        confirmInfo()->setCaption(toQString(settings_.language.LStrings(kWrongFolderText)));
        return;
    }
    // The folder can disappear between the test and the opening; that gives the same message and
    // keeps the panel open for another try.
    try {
        ShowDir()->setPath(share);
    } catch (const vb::RuntimeError &) {
        confirmInfo()->setCaption(toQString(settings_.language.LStrings(kWrongFolderText)));
        return;
    }
    NetAdress()->hide();
    confirmInfo()->setCaption(QString());
}

// Covers a window destroyed without an accepted close. The State object is held by reference and
// must outlive the window.
FirstWindow::~FirstWindow() {
    if (!unloaded_)
        endWaitIfPending();
}

// "Start" means that no button has decided yet. "Selected" and "End" stay untouched, so closing
// after OK keeps the choice.
void FirstWindow::endWaitIfPending() {
    if (state_.StatusString == "Start" && settings_.IniDirChosen != 1)
        state_.StatusString = "End";
}

void FirstWindow::closeEvent(QCloseEvent *event) {
    plat::Form::closeEvent(event);
    // The base class may refuse the close; only an accepted one ends the wait, and unloaded_ then
    // stops the destructor from doing it a second time.
    if (event->isAccepted()) {
        unloaded_ = true;
        endWaitIfPending();
    }
}

// The controls reached through these accessors are children of the window and are deleted with it;
// callers must not delete them.
plat::PictureBox *FirstWindow::DefaultWindow() const {
    return ui_->DefaultWindow;
}

plat::Label *FirstWindow::DefaultWindowInfo(int i) const {
    return at(defaultWindowInfo_, i);
}

plat::CommandButton *FirstWindow::DefaultWindowOk() const {
    return ui_->DefaultWindowOk;
}

plat::CommandButton *FirstWindow::DefaultWindowNo() const {
    return ui_->DefaultWindowNo;
}

ClickableImage *FirstWindow::flag(int i) const {
    return at(flag_, i);
}

ShapeFrame *FirstWindow::SelectLanguage(int i) const {
    return at(selectLanguage_, i);
}

plat::TextBox *FirstWindow::RootDir() const {
    return ui_->RootDir;
}

plat::Label *FirstWindow::ResultL() const {
    return ui_->ResultL;
}

plat::CommandButton *FirstWindow::Change() const {
    return ui_->Change;
}

plat::CommandButton *FirstWindow::Change_to_standard() const {
    return ui_->Change_to_standard;
}

plat::CheckBox *FirstWindow::DefaultCheck() const {
    return ui_->DefaultCheck;
}

plat::CommandButton *FirstWindow::ok() const {
    return ui_->ok;
}

plat::CommandButton *FirstWindow::ends() const {
    return ui_->ends;
}

plat::CommandButton *FirstWindow::EndProgram() const {
    return ui_->EndProgram;
}

plat::PictureBox *FirstWindow::ChangeWindow() const {
    return ui_->ChangeWindow;
}

plat::TextBox *FirstWindow::ShowDrive() const {
    return ui_->ShowDrive;
}

FolderListBox *FirstWindow::ShowDir() const {
    return ui_->ShowDir;
}

plat::Label *FirstWindow::DriveL() const {
    return ui_->DriveL;
}

plat::Label *FirstWindow::DirL() const {
    return ui_->DirL;
}

plat::CommandButton *FirstWindow::ChangeWindowOk() const {
    return ui_->ChangeWindowOk;
}

// Shown when the drive box holds a network address and hidden again only after confirm_Click has
// opened that folder.
plat::PictureBox *FirstWindow::NetAdress() const {
    return ui_->NetAdress;
}

plat::CommandButton *FirstWindow::confirm() const {
    return ui_->confirm;
}

plat::Label *FirstWindow::confirmInfo() const {
    return ui_->confirmInfo;
}

} // namespace qel
