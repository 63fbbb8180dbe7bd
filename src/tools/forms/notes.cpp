/*
 * Edits a project's notes either as plain text or as formatted text with pictures, in two boxes of
 * which one is visible at a time. The checked one of the two mode entries in the menu is the state
 * the other methods go by, and SetFormat carries the text across when it changes. The project is
 * read in load and changed only in ok_Click, so closing the window otherwise drops the edits. In
 * formatted mode a right-click opens a panel that showSelection fills from the selection and
 * Ok_Form_Click applies to it.
 */
#include "tools/forms/notes.h"

#include "common/date_text_utils.h"
#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/print_rich_text_range.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "common/prompt.h"
#include "platform/atomic_file.h"
#include "platform/binary_io.h"
#include "platform/qt/print_output.h"
#include "platform/qt/print_ports.h"
#include "platform/qt/printer_canvas.h"
#include "platform/vb.h"
#include "printing/print_job.h"
#include "project/notes_file.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "tools/forms/notes_document.h"
#include "tools/rich_notes.h"
#include "ui_notes.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <cmath>
#include <filesystem>
#include <optional>

namespace qel {

namespace {

constexpr int kUnreadableNotesText = 2750;
constexpr int kUnwritableNotesText = 2751;
constexpr int kUnreadablePictureText = 2752;
constexpr int kUnprintedNotesText = 2753;
// The printout's file name, in the language of the moment.
constexpr int kPrintFileText = 9455;
// 1440 twips to the inch at 96 pixels to the inch; 120 twips are thus 8 pixels.
constexpr double kTwipsPerPixel = 15;
const QChar kObject(0xFFFC); // where the box holds a picture

// The notes hold their lines separated by CR LF; the box by line feeds alone.
QString boxText(const std::string &stored) {
    QString s = QString::fromStdString(stored);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}
std::string storedText(const QString &box) {
    // Expects line feeds alone: a CR LF already in the text would come out as CR CR LF.
    QString s = box;
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return s.toStdString();
}

const char *const kNotesFilter = "RTF filer (*.rtf)|*.rtf|Text filer (*.txt)|*.txt|Alla filer (*.*)|*.*";
const char *const kPictureFilter = "BMP filer (*.bmp)|*.bmp|jpg filer (*.jpg)|*.jpg|Alla filer (*.*)|*.*";

struct Colour {
    const char *name;
    QColor colour;
};
// The colour list is filled in this order, so its row number is also the index here. The loops and
// range checks that use the table count to four by hand and must follow when a colour is added.
const Colour kColours[] = {{"Black", QColor(0, 0, 0)},
                           {"Blue", QColor(0, 0, 255)},
                           {"Red", QColor(255, 0, 0)},
                           {"Green", QColor(0, 255, 0)}};

// One attribute over the characters or paragraphs of a selection: its value, or none when it is mixed.
template <typename T> class Common {
public:
    // Once two values differ the result stays mixed, whatever follows: 10, 12, 10 gives none.
    // Nothing added gives none as well.
    void add(const T &v) {
        if (!seen_)
            value_ = v;
        else if (!(value_ == v))
            mixed_ = true;
        seen_ = true;
    }
    std::optional<T> value() const { return seen_ && !mixed_ ? std::optional<T>(value_) : std::nullopt; }

private:
    bool seen_ = false;
    bool mixed_ = false;
    T value_{};
};

// The character formats of the selection, one for each fragment it touches; the caret's format when
// nothing is selected.
template <typename F> void forEachCharFormat(const QTextCursor &cursor, F f) {
    if (!cursor.hasSelection()) {
        f(cursor.charFormat());
        return;
    }
    const int start = cursor.selectionStart(), end = cursor.selectionEnd();
    for (QTextBlock b = cursor.document()->findBlock(start); b.isValid() && b.position() < end; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            // Both ends are exclusive, so a fragment that merely touches the selection is left
            // out: one at position 5 with length 3 does not count for a selection that starts at
            // 8. An empty paragraph has no fragments, so a selection of such paragraphs alone
            // never calls f.
            if (fr.position() + fr.length() > start && fr.position() < end)
                f(fr.charFormat());
        }
}

// Works without a selection too: start and end are then both the caret, and its paragraph is the
// one visited. A selection that ends exactly at the start of a paragraph includes that paragraph,
// so a selection from 0 to 10 also takes a block beginning at 10.
template <typename F> void forEachBlock(const QTextCursor &cursor, F f) {
    const QTextDocument *doc = cursor.document();
    const int start = cursor.selectionStart(), end = cursor.selectionEnd();
    for (QTextBlock b = doc->findBlock(start); b.isValid() && (b.position() <= end); b = b.next()) {
        f(b);
        if (b.position() + b.length() > end)
            break;
    }
}

// The third state, 2, stands for a selection where the attribute is mixed.
void SetCheckBoxValue(plat::CheckBox &box, std::optional<bool> value) {
    box.setValue(!value ? 2 : *value ? 1 : 0);
}
void SetComboBoxValue(plat::ComboBox &list, const std::optional<QString> &value) {
    if (!value) {
        list.setCurrentIndex(-1);
        list.setEditText(QString());
        return;
    }
    // A value missing from the list, such as 11 points, gives row -1 but is still shown as text.
    // The text is set last because choosing a row changes it.
    list.setCurrentIndex(list.findText(*value));
    list.setEditText(*value);
}
void SetTextBoxValue(plat::TextBox &field, std::optional<int> value) {
    field.setText(value ? QString::number(*value) : QString());
}

// The entry chosen from the list; a typed text that is no entry is none.
std::optional<QString> chosenEntry(const plat::ComboBox &list) {
    const int i = list.currentIndex();
    // The row can be left from an earlier choice after the text was typed over, so the row alone
    // does not prove a choice.
    if (i < 0 || list.itemText(i) != list.currentText())
        return std::nullopt;
    return list.itemText(i);
}

QString pointsText(double points) {
    // Four significant digits without trailing zeros: 10.0 becomes "10" and is found among the
    // list's sizes, 10.5 stays "10.5".
    return QString::number(points, 'g', 4);
}

} // namespace

Notes::Notes(NotesContext context, QWidget *parent)
    : plat::Form(QStringLiteral("Notes"), parent), ui_(std::make_unique<Ui::Notes>()),
      c_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    TranslateFormTexts(*this, c_.language);
    alignment_ = {ui_->Alignment0, ui_->Alignment1, ui_->Alignment2};
    controls_ = {ui_->MenuBar, ui_->FormPic,     ui_->cmbFontName, ui_->cmbFontSize,   ui_->cmbFontColor,
                 ui_->Bold,    ui_->Italic,      ui_->Underline,   ui_->Strikethrue,   ui_->Bullet,
                 alignment_,   ui_->RightIndent, ui_->Indent,      ui_->HangingIndent, ui_->CharOffset,
                 ui_->Ok_Form, ui_->HelpPic,     ui_->HelpLabel,   ui_->Cancel_Help};
    NumericBoxes &boxes =
        numericBoxes(*this, {c_.prompt, [&language = c_.language](int n) { return language.Strings(n); }});
    // The indents may reach 22 inches either way (31680 / 1440), the character offset one inch.
    // Ok_Form_Click checks the fields through numericBoxes before it applies them.
    const InputRange twips = boxRange("Notes twips", -31680, 31680, "twips");
    boxes.number(ui_->RightIndent, twips, ui_->Label2);
    boxes.number(ui_->Indent, twips, ui_->Label3);
    boxes.number(ui_->HangingIndent, twips, ui_->Label4);
    boxes.number(ui_->CharOffset, boxRange("Notes offset", -1440, 1440, "twips"), ui_->Label5);
    // With this policy the box sends a signal in place of opening its own menu. The signal gives
    // pixels and the handler takes twips, so a click at 100 pixels arrives as 1500.
    ui_->TextBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_->TextBox, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        TextBox_MouseDown(Qt::RightButton, static_cast<int>(at.x() * kTwipsPerPixel),
                          static_cast<int>(at.y() * kTwipsPerPixel));
    });
    connect(ui_->AdvancedNotes_, &QAction::triggered, this, [this] { chooseMode(true); });
    connect(ui_->SimpleNotes_, &QAction::triggered, this, [this] { chooseMode(false); });
    connect(ui_->MNUOpen, &QAction::triggered, this, &Notes::MNUOpen_Click);
    connect(ui_->MNUSaveAs, &QAction::triggered, this, &Notes::MNUSaveAs_Click);
    connect(ui_->MNUInsertLink, &QAction::triggered, this, &Notes::MNUInsertLink_Click);
    connect(ui_->MNUHelp, &QAction::triggered, this, &Notes::MNUHelp_Click);
    connect(ui_->MNUPrint, &QAction::triggered, this, &Notes::MNUPrint_Click);
    const std::array<QAction *, 5> signs = {ui_->MNUSpecialSign0, ui_->MNUSpecialSign1, ui_->MNUSpecialSign2,
                                            ui_->MNUSpecialSign3, ui_->MNUSpecialSign4};
    for (int k = 0; k < 5; ++k)
        connect(signs[static_cast<size_t>(k)], &QAction::triggered, this,
                [this, k] { MNUSpecialSign_Click(k); });
    connect(ui_->Cancel_Help, &QPushButton::clicked, this, [this] { ui_->HelpPic->hide(); });
    connect(ui_->Ok_Form, &QPushButton::clicked, this, &Notes::Ok_Form_Click);
    // Connected to clicked, which is not emitted when code sets a check state. The values that
    // showSelection and alignmentClicked set therefore do not come back here.
    for (int i = 0; i < 3; ++i)
        connect(alignment_[static_cast<size_t>(i)], &QCheckBox::clicked, this,
                [this, i] { alignmentClicked(i); });
    connect(ui_->ok, &QPushButton::clicked, this, &Notes::ok_Click);
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    // Text without a size or family of its own is read by showSelection as having this default, so
    // the panel shows 10 points for it.
    ui_->TextBox->document()->setDefaultFont(QFont(ui_->TextBox->font().family(), 10));
    load();
}

Notes::~Notes() = default;

QPlainTextEdit *Notes::TextBlock() const {
    return ui_->TextBlock;
}
QTextEdit *Notes::TextBox() const {
    return ui_->TextBox;
}
QAction *Notes::AdvancedNotes() const {
    return ui_->AdvancedNotes_;
}
QAction *Notes::SimpleNotes() const {
    return ui_->SimpleNotes_;
}
QPushButton *Notes::ok() const {
    return ui_->ok;
}
QPushButton *Notes::Cancel() const {
    return ui_->Cancel;
}

void Notes::message(const std::string &text, const std::string &title) {
    c_.prompt.messageBox(text, MsgButtons::OK, MsgIcon::Exclamation, title);
}

void Notes::load() {
    const Project &p = c_.project;
    const bool formatted = p.NotesFileKind == 1;
    ui_->AdvancedNotes_->setChecked(formatted);
    ui_->SimpleNotes_->setChecked(!formatted);
    ui_->TextBox->clear();
    if (formatted) {
        // A working file that is not there leaves the box empty without a message; one that is
        // there but cannot be read is reported by loadRichFile.
        std::error_code ec;
        if (!p.NotesTempFile.empty() && std::filesystem::is_regular_file(p.NotesTempFile, ec))
            loadRichFile(p.NotesTempFile, false);
    } else {
        // In plain mode NotesFileName holds the text of the notes itself. In formatted mode
        // ok_Click puts the path of the working file there.
        ui_->TextBlock->setPlainText(boxText(p.NotesFileName));
    }
    // TextBox was cleared above, so in plain mode SetFormat finds nothing to copy and leaves the
    // text just loaded alone.
    SetFormat();
    for (const Colour &c : kColours)
        ui_->cmbFontColor->addItem(QString::fromLatin1(c.name));
    ui_->cmbFontColor->setCurrentIndex(0);
    ui_->cmbFontName->addItems(QFontDatabase::families());
    ui_->cmbFontName->setCurrentIndex(0);
    for (int size = 8; size <= 72; size += 2)
        ui_->cmbFontSize->addItem(QString::number(size));
    // Row 1 is 10 points, as the sizes start at 8 and go up by 2.
    ui_->cmbFontSize->setCurrentIndex(1);
}

// Reads a formatted notes file into the rich-text box. A file that is not such notes is refused with a
// message (unless quiet) and the box keeps what it holds.
bool Notes::loadRichFile(const std::string &path, bool quiet) {
    // Each failure leaves its reason here, an exception from reading included, so that all of them
    // end in the same message and the same false answer.
    std::string why;
    try {
        std::error_code ec;
        // The size is asked first, so a file above the limit is never read into memory.
        const auto size = std::filesystem::file_size(path, ec);
        if (ec)
            why = ec.message();
        else if (size > tools::kRichNotesLimit)
            why = "the file is larger than notes can be";
        else {
            const tools::RichNotesRead read = tools::readRichNotes(plat::readFileBytes(path));
            if (read.notes) {
                // The document is touched only after the whole file has been read successfully;
                // that is how a refused file leaves the box as it was.
                setDocumentNotes(*ui_->TextBox->document(), *read.notes);
                return true;
            }
            why = read.error;
        }
    } catch (const std::exception &e) {
        why = e.what();
    }
    if (!quiet)
        message(c_.language.Strings(kUnreadableNotesText) + path + " (" + why + ")");
    return false;
}

void Notes::chooseMode(bool formatted) {
    // Both entries are set explicitly, and before SetFormat, which reads them to decide which box
    // to show and which way to copy.
    ui_->AdvancedNotes_->setChecked(formatted);
    ui_->SimpleNotes_->setChecked(!formatted);
    SetFormat();
}

void Notes::SetFormat() {
    const bool plain = ui_->SimpleNotes_->isChecked();
    ui_->TextBlock->setVisible(plain);
    ui_->TextBox->setVisible(!plain);
    // Plain text cannot carry pictures, so their placeholder characters are removed. An empty box
    // is not copied, so the other one keeps its text.
    if (plain && !ui_->TextBox->document()->isEmpty())
        ui_->TextBlock->setPlainText(ui_->TextBox->toPlainText().remove(kObject));
    if (!plain && !ui_->TextBlock->toPlainText().isEmpty()) {
        // The formatted document is rebuilt from the plain text, so going to plain mode and back
        // gives up the formats and pictures.
        ui_->TextBox->document()->clear();
        ui_->TextBox->setPlainText(ui_->TextBlock->toPlainText());
    }
    // TextBox_MouseDown hides OK and Cancel while the format panel is open. Changing to plain mode
    // closes the panel here, so the buttons must come back as well, or the window would be left
    // without them.
    if (plain) {
        ui_->FormPic->hide();
        ui_->ok->show();
        ui_->Cancel->show();
    }
}

void Notes::ok_Click() {
    Project &p = c_.project;
    const bool formatted = ui_->AdvancedNotes_->isChecked();
    if (formatted) {
        // A working file from an earlier store is written again; a new name is taken only when the
        // project has none.
        std::string file = p.NotesTempFile;
        if (file.empty())
            file = c_.newWorkingFile();
        const plat::WriteResult written = writeNotesWorkingFile(
            c_.workingFiles, file, tools::writeRichNotes(notesOfDocument(*ui_->TextBox->document())));
        if (!written) {
            // The window stays open with the notes, so nothing typed is lost.
            message(c_.language.Strings(kUnwritableNotesText) + file + " (" + written.error + ")");
            return;
        }
        // The project gets the file name only after the write succeeded, so a failed write leaves
        // its fields as they were.
        p.NotesTempFile = file;
        p.NotesFileName = file;
    } else {
        p.NotesFileName = storedText(ui_->TextBlock->toPlainText());
    }
    p.NotesFileKind = formatted ? 1 : 0;
    c_.stamp();
    Unload();
}

void Notes::MNUOpen_Click() {
    if (!ui_->TextBox->document()->isEmpty() &&
        c_.prompt.messageBox("Existerande anteckningar kommer att ersättas!\r\nÄr det riktigt?",
                             MsgButtons::YesNo, MsgIcon::Question,
                             "IMPORT AV ANTECKNINGAR") != MsgResult::Yes)
        return;
    const std::string file =
        c_.desktop.askFile(this, {false, "Välj textfil", c_.projectFolder + "/*.rtf", kNotesFilter, "rtf"});
    std::error_code ec;
    // An empty name means that no file was chosen, which ends the command without a message.
    if (file.empty() || !std::filesystem::exists(file, ec))
        return;
    loadRichFile(file, false);
}

void Notes::MNUSaveAs_Click() {
    const std::string file =
        c_.desktop.askFile(this, {true, "Välj textfil", c_.projectFolder + "/*.rtf", kNotesFilter, "rtf"});
    if (file.empty())
        return;
    // This writes a copy. The project's fields do not change, so OK is still needed to store the
    // notes in the project.
    const plat::WriteResult written =
        plat::replaceFileAtomically(file, tools::writeRichNotes(notesOfDocument(*ui_->TextBox->document())));
    if (!written)
        message(c_.language.Strings(kUnwritableNotesText) + file + " (" + written.error + ")");
}

void Notes::MNUInsertLink_Click() {
    const std::string file =
        c_.desktop.askFile(this, {false, "Välj bildfil", c_.projectFolder + "/*.bmp", kPictureFilter, "bmp"});
    if (file.empty())
        return;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        message("Filen finns ej!", "Lägg in bild");
        return;
    }
    QImage image;
    // The size is tested before the load, so a file above the limit is never decoded. On an error
    // file_size answers the largest number its type can hold, which fails the limit too.
    const bool read = std::filesystem::file_size(file, ec) <= tools::kRichPictureLimit && !ec &&
                      image.load(QString::fromStdString(file));
    // The notes file carries the picture as PNG; one that would not fit there is not taken.
    const auto pngSize = [&] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return static_cast<std::size_t>(bytes.size());
    };
    // The PNG is measured as well because a small jpg can grow when it is stored as PNG. A picture
    // that cannot be encoded leaves no bytes and is refused by the test for 0. The test of read
    // comes first, so an image that was not loaded is never encoded.
    if (!read || pngSize() > tools::kRichPictureLimit || pngSize() == 0) {
        message(c_.language.Strings(kUnreadablePictureText) + file);
        return;
    }
    QTextImageFormat f;
    // The format refers to the picture by the name that addNotesPicture returns, so the picture
    // must be added to the document before it is inserted.
    f.setName(addNotesPicture(*ui_->TextBox->document(), image));
    f.setWidth(image.width());
    f.setHeight(image.height());
    ui_->TextBox->textCursor().insertImage(f);
}

void Notes::MNUSpecialSign_Click(int k) {
    static const char16_t kSigns[] = {u'°', u'²', u'³', u'±', u'½'};
    // An index outside 0 to 4 gives a question mark instead of reading past the table.
    const QChar sign = k >= 0 && k < 5 ? QChar(kSigns[k]) : QChar('?');
    if (ui_->SimpleNotes_->isChecked())
        ui_->TextBlock->insertPlainText(QString(sign));
    else
        ui_->TextBox->insertPlainText(QString(sign));
}

void Notes::SizeHelp() {
    const int top = ui_->MenuBar->height();
    const QSize area = surface();
    ui_->HelpPic->setGeometry(0, top, area.width(), area.height() - top);
    const int panelWidth = ui_->HelpPic->width();
    // The text keeps 8 pixels free at the sides and the bottom and 40 at the top. In a very small
    // window the differences would turn negative, hence the lower bound of 0.
    ui_->HelpLabel->setGeometry(8, 40, std::max(0, panelWidth - 16),
                                std::max(0, ui_->HelpPic->height() - 48));
}

void Notes::MNUHelp_Click() {
    SizeHelp();
    QString t;
    auto add = [&](const char *s) { t += QString::fromUtf8(s); };
    auto newLine = [&] { t += QStringLiteral("\n"); };
    add("HJÄLP FÖR ANTECKNINGAR");
    newLine();
    newLine();
    add("Normalt används anteckningar för att spara enkla textbaserade anteckningar. ");
    add("Det finns dock möjlighet att föra in formaterade texter med bilder som t.ex. skärmdumpar. ");
    add("Detta görs genom att ändra formatläget under Formatering. Vid val formaterade anteckningar ");
    add("lagras anteckningarna som en kopplad rtf(rich text format) ");
    add("fil med samma namn som den vanliga qel filen men med ändelsen rtf.");
    newLine();
    newLine();
    add("I formaterat läge kan man formatera text genom att märka upp den del som ska formateras ");
    add("och sedan högerklicka på textrutan. Då öppnas en formatmeny där formatet går att ändra. ");
    add("I foramteringsläget går det även att klista in bilder eller länkar till objekt.");
    ui_->HelpLabel->setCaption(t);
    ui_->HelpPic->show();
    // The panel covers the same area as the text boxes and buttons, so it has to be raised above
    // them to be seen.
    ui_->HelpPic->raise();
}

void Notes::resizeEvent(QResizeEvent *event) {
    plat::Form::resizeEvent(event);
    // Below 2620 twips of client width the window takes 2870, below 750 twips of height 1620.
    const int clientHeight = height() - ui_->MenuBar->height();
    // At 15 twips to the pixel, a width under 174.7 pixels becomes 191, and a client height under
    // 50 makes the window 108 high. The resize brings a new resize event, and that one places the
    // controls, which is why this pass returns early.
    if (width() < 2620 / kTwipsPerPixel || clientHeight < 750 / kTwipsPerPixel) {
        resize(width() < 2620 / kTwipsPerPixel ? static_cast<int>(2870 / kTwipsPerPixel) : width(),
               clientHeight < 750 / kTwipsPerPixel ? static_cast<int>(1620 / kTwipsPerPixel) : height());
        return;
    }
    place();
}

QSize Notes::surface() const {
    // The controls may lie on a page inside the form instead of on the form itself. Their
    // positions must then follow the size of that page.
    const QWidget *on = ui_->ok->parentWidget();
    return on == this || on == nullptr ? size() : on->size();
}

void Notes::place() {
    // A page that scrolls is resized after the window; the controls follow it then.
    if (QWidget *on = ui_->ok->parentWidget(); on && on != this && on != watchedSurface_) {
        on->installEventFilter(this);
        // eventFilter compares against this widget, and remembering it keeps the filter from being
        // installed anew at each call.
        watchedSurface_ = on;
    }
    const QSize area = surface();
    const int top = ui_->MenuBar->height() + 8;
    // For an area of 400 by 300 and a menu bar of 22, top is 30 and the boxes are 384 by 228. They
    // end at 258, and the buttons start 6 pixels lower, at 264.
    const int w = std::max(0, area.width() - 16), h = std::max(0, area.height() - top - 42);
    ui_->TextBlock->setGeometry(8, top, w, h);
    ui_->TextBox->setGeometry(8, top, w, h);
    ui_->ok->move(area.width() - 196, area.height() - 36);
    ui_->Cancel->move(area.width() - 98, area.height() - 36);
    SizeHelp();
}

bool Notes::eventFilter(QObject *watched, QEvent *event) {
    // The page already has its new size when this event arrives, so place can measure it. The
    // event is then passed on, so the page handles it as usual.
    if (watched == watchedSurface_ && event->type() == QEvent::Resize)
        place();
    return plat::Form::eventFilter(watched, event);
}

void Notes::TextBox_MouseDown(Qt::MouseButton button, int x, int y) {
    if (button != Qt::RightButton)
        return;
    const double boxWidth = ui_->TextBox->width() * kTwipsPerPixel;
    const double boxHeight = ui_->TextBox->height() * kTwipsPerPixel;
    const double panelWidth = ui_->FormPic->width() * kTwipsPerPixel;
    const double panelHeight = ui_->FormPic->height() * kTwipsPerPixel;
    // The furthest left and top at which the panel still fits inside the box with 25 twips to
    // spare.
    const double limitX = boxWidth - panelWidth - 25;
    const double limitY = boxHeight - panelHeight - 25;
    // The panel goes to the side away from the click. With a box 6000 wide and a panel of 3000 the
    // limit is 2975: a click at 4000 puts the panel at 25, a click at 1000 puts it at 2975.
    // Vertically it goes to the bottom for a click below limitY and to the top otherwise.
    const double left = x > limitX ? 25 : vb::Round(limitX);
    const double top = y > limitY ? vb::Round(limitY) : 25;
    showSelection();
    // Twips of the window's client area, which begins beside the box's margin of 120 twips.
    const QPoint client = ui_->TextBox->pos() - QPoint(8, 8);
    ui_->FormPic->move(client.x() + static_cast<int>(std::lround(left / kTwipsPerPixel)),
                       client.y() + static_cast<int>(std::lround(top / kTwipsPerPixel)));
    ui_->FormPic->show();
    ui_->FormPic->raise();
    // While the panel is open the notes cannot be stored or cancelled with these buttons;
    // Ok_Form_Click and the change to plain mode show them again.
    ui_->ok->hide();
    ui_->Cancel->hide();
}

// Fills the panel from the selection. An attribute that is the same throughout shows its value; a
// mixed one shows as a greyed check box, an empty field or a list without a chosen row.
void Notes::showSelection() {
    const QTextCursor cursor = ui_->TextBox->textCursor();
    const QFont standard = ui_->TextBox->document()->defaultFont();
    Common<QString> font, size;
    Common<bool> bold, italic, underline, strike, bullet;
    Common<int> offset, right, indent, hanging, align;
    forEachCharFormat(cursor, [&](const QTextCharFormat &f) {
        const QStringList families = f.fontFamilies().toStringList();
        font.add(families.isEmpty() ? standard.family() : families.front());
        const double points =
            f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : standard.pointSizeF();
        size.add(pointsText(points));
        bold.add(f.fontWeight() > QFont::Normal);
        italic.add(f.fontItalic());
        underline.add(f.fontUnderline());
        strike.add(f.fontStrikeOut());
        // Qt keeps the offset as a percentage of the font size, the panel shows twips, and a point
        // is 20 twips. An offset of 25 at 12 points shows as 0.25 * 12 * 20 = 60.
        offset.add(static_cast<int>(std::lround(f.baselineOffset() / 100.0 * points * 20)));
    });
    forEachBlock(cursor, [&](const QTextBlock &b) {
        const QTextBlockFormat bf = b.blockFormat();
        right.add(static_cast<int>(std::lround(bf.rightMargin() * kTwipsPerPixel)));
        // Indent is where the first line starts, hanging how much further in the other lines
        // start. A left margin of 40 pixels with a text indent of -20 shows as indent 300 and
        // hanging 300.
        indent.add(static_cast<int>(std::lround((bf.leftMargin() + bf.textIndent()) * kTwipsPerPixel)));
        hanging.add(static_cast<int>(std::lround(-bf.textIndent() * kTwipsPerPixel)));
        bullet.add(b.textList() != nullptr);
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        // Box 0 is left, 1 right and 2 centred. An alignment that is neither right nor centred,
        // justified for one, counts as left.
        align.add(a == Qt::AlignRight ? 1 : a == Qt::AlignHCenter ? 2 : 0);
    });
    SetComboBoxValue(*ui_->cmbFontName, font.value());
    SetComboBoxValue(*ui_->cmbFontSize, size.value());
    SetCheckBoxValue(*ui_->Bold, bold.value());
    SetCheckBoxValue(*ui_->Italic, italic.value());
    SetCheckBoxValue(*ui_->Underline, underline.value());
    SetCheckBoxValue(*ui_->Strikethrue, strike.value());
    SetCheckBoxValue(*ui_->Bullet, bullet.value());
    SetTextBoxValue(*ui_->RightIndent, right.value());
    SetTextBoxValue(*ui_->Indent, indent.value());
    SetTextBoxValue(*ui_->HangingIndent, hanging.value());
    SetTextBoxValue(*ui_->CharOffset, offset.value());
    const std::optional<int> a = align.value();
    for (int i = 0; i < 3; ++i)
        alignment_[static_cast<size_t>(i)]->setValue(!a ? 2 : *a == i ? 1 : 0);
    // The colour list: one of its four colours, else no entry.
    Common<QColor> colour;
    forEachCharFormat(cursor, [&](const QTextCharFormat &f) {
        colour.add(f.foreground().style() == Qt::NoBrush ? QColor(0, 0, 0) : f.foreground().color());
    });
    // Cleared first, so that a mixed colour, or one outside the table, leaves no entry chosen.
    ui_->cmbFontColor->setCurrentIndex(-1);
    if (const auto c = colour.value())
        for (int i = 0; i < 4; ++i)
            if (kColours[i].colour == *c)
                ui_->cmbFontColor->setCurrentIndex(i);
}

void Notes::alignmentClicked(int index) {
    // Greyed boxes mean that the selection had mixed alignments. The pressed box is left out of
    // the test, since its own state has already changed when clicked arrives.
    const bool othersGreyed = [&] {
        for (int i = 0; i < 3; ++i)
            if (i != index && alignment_[static_cast<size_t>(i)]->Value() == 2)
                return true;
        return false;
    }();
    // Keeps at most one alignment checked. Unchecking the checked box is allowed and leaves none
    // chosen, in which case Ok_Form_Click keeps the alignment of each paragraph.
    if (alignment_[static_cast<size_t>(index)]->Value() == 1 || othersGreyed)
        for (int i = 0; i < 3; ++i)
            if (i != index)
                alignment_[static_cast<size_t>(i)]->setValue(0);
}

void Notes::Ok_Form_Click() {
    if (ui_->AdvancedNotes_->isChecked()) {
        // A field that is not empty must hold a number; the panel stays open until it does.
        std::vector<const QLineEdit *> filled;
        for (plat::TextBox *f : {ui_->RightIndent, ui_->Indent, ui_->HangingIndent, ui_->CharOffset})
            if (!f->text().trimmed().isEmpty())
                filled.push_back(f);
        NumericBoxes &boxes = numericBoxes(*this);
        if (!boxes.allValid(filled))
            return;
        // An empty field gives no value, which below means that the paragraph or text keeps what
        // it has. A mixed value shown as an empty field is therefore not overwritten.
        auto field = [&](plat::TextBox *f) -> std::optional<double> {
            return f->text().trimmed().isEmpty() ? std::nullopt : boxes.value(f);
        };
        QTextCursor cursor = ui_->TextBox->textCursor();
        QTextCharFormat cf;
        if (const auto name = chosenEntry(*ui_->cmbFontName))
            cf.setFontFamilies(QStringList{*name});
        std::optional<double> points;
        // Only a size chosen from the list is applied; a typed size that is not an entry leaves
        // the text's own size.
        if (const auto size = chosenEntry(*ui_->cmbFontSize))
            points = size->toDouble();
        if (points)
            cf.setFontPointSize(*points);
        cf.setFontWeight(ui_->Bold->Value() == 1 ? QFont::Bold : QFont::Normal);
        cf.setFontItalic(ui_->Italic->Value() == 1);
        cf.setFontUnderline(ui_->Underline->Value() == 1);
        cf.setFontStrikeOut(ui_->Strikethrue->Value() == 1);
        const int colour = ui_->cmbFontColor->currentIndex();
        if (colour >= 0 && colour < 4)
            cf.setForeground(kColours[colour].colour);
        // Groups the changes to characters, paragraphs and lists into one undo step. Each begin
        // needs its end, so nothing may return before endEditBlock.
        cursor.beginEditBlock();
        if (const auto offset = field(ui_->CharOffset)) {
            // The offset is in twips; the text raises it as a share of its own size.
            const QFont standard = ui_->TextBox->document()->defaultFont();
            const double size = points ? *points : [&] {
                const QTextCharFormat f = cursor.charFormat();
                return f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : standard.pointSizeF();
            }();
            // The reverse of the sum in showSelection: 60 twips at 12 points give 60 / 240 * 100 =
            // 25. One percentage is worked out for the whole selection, from the chosen size or
            // else the size at the cursor. The test keeps a size of 0 from dividing.
            cf.setBaselineOffset(size > 0 ? *offset / (size * 20) * 100 : 0);
        }
        // Merging changes only the properties set in cf, so a family, size, colour or offset that
        // was not given stays as it is in each part of the selection.
        cursor.mergeCharFormat(cf);
        const auto right = field(ui_->RightIndent);
        const auto indent = field(ui_->Indent);
        const auto hanging = field(ui_->HangingIndent);
        int chosenAlignment = -1;
        for (int i = 0; i < 3; ++i)
            if (alignment_[static_cast<size_t>(i)]->Value() == 1)
                chosenAlignment = i;
        forEachBlock(cursor, [&](const QTextBlock &b) {
            QTextCursor at(b);
            QTextBlockFormat f = b.blockFormat();
            // The old values are read for each paragraph, so that filling one of the two fields
            // leaves the other value as that paragraph had it.
            const double oldHanging = -f.textIndent() * kTwipsPerPixel;
            const double oldIndent = f.leftMargin() * kTwipsPerPixel + f.textIndent() * kTwipsPerPixel;
            const double h = hanging ? *hanging : oldHanging;
            const double first = indent ? *indent : oldIndent;
            if (right)
                f.setRightMargin(*right / kTwipsPerPixel);
            // The margin is where the lines after the first begin, and the negative text indent
            // pulls the first line back. With indent 600 and hanging 300 the margin is 900 / 15 =
            // 60 pixels and the text indent -20.
            f.setLeftMargin((first + h) / kTwipsPerPixel);
            f.setTextIndent(-h / kTwipsPerPixel);
            if (chosenAlignment >= 0)
                f.setAlignment(chosenAlignment == 1   ? Qt::AlignRight
                               : chosenAlignment == 2 ? Qt::AlignHCenter
                                                      : Qt::AlignLeft);
            // This replaces the whole paragraph format, which is why f starts as a copy of the old
            // one.
            at.setBlockFormat(f);
            const bool listed = b.textList() != nullptr;
            // A paragraph that is already in a list is left there; creating a list for it again
            // would move it into a new one.
            if (ui_->Bullet->Value() == 1 && !listed)
                at.createList(QTextListFormat::ListDisc);
            else if (ui_->Bullet->Value() != 1 && listed)
                b.textList()->remove(b);
        });
        cursor.endEditBlock();
        ui_->TextBox->setFocus();
    }
    ui_->FormPic->hide();
    ui_->ok->show();
    ui_->Cancel->show();
}

void Notes::MNUPrint_Click() {
    const bool plain = ui_->SimpleNotes_->isChecked();
    NotesPrinting &pr = c_.printing;
    std::unique_ptr<plat::PainterCanvas> page =
        pr.optionalPage ? pr.optionalPage()
                        : std::make_unique<plat::PrinterCanvas>(
                              pr.print.pdfPath(pr.settings.Language().Strings(kPrintFileText)));
    if (!page)
        return;
    // Null when optionalPage supplied another kind of canvas. The printer dialog, finish and the
    // closing messages are then all passed over.
    auto *printer = dynamic_cast<plat::PrinterCanvas *>(page.get());
    std::unique_ptr<plat::QtPrinterControl> control;
    if (printer)
        control = std::make_unique<plat::QtPrinterControl>(*printer, pr.optionalPrinterDialog);
    if (plain && control) {
        // Makes a cancelled dialog throw, which is how the cancel is noticed. The return in the
        // handler comes before the preview setting is changed, so nothing has to be restored
        // there.
        control->setCancelError(true);
        try {
            control->showPrinterDialog();
        } catch (const vb::RuntimeError &) {
            return; // a cancelled printer dialog prints nothing
        }
        control->setCancelError(false);
    }
    PrintDevices devices;
    // devices holds bare pointers. The page and the control are declared before the job, so they
    // are still alive when it is destroyed.
    devices.printer = page.get();
    devices.printerControl = control.get();
    devices.prompt = &c_.prompt;
    PrinterProp &prints = pr.settings.prints();
    // The notes print on the printer; the rich text cannot go to the preview page.
    const auto preview = prints.preview;
    prints.preview = False;
    PrintJob job(pr.settings, devices);
    BeginPrintPage(job);
    PageFrameInputs frame = pr.frameInputs();
    PrintPageFrame(job, frame, "Anteckningar");
    // The printing routine takes a QTextDocument, so plain notes are first copied into the hidden
    // formatted box, replacing what it held.
    if (plain)
        ui_->TextBox->setPlainText(ui_->TextBlock->toPlainText());
    // Only whole lines within the rectangle and the page's printable area; no second page.
    const int pageTwips = static_cast<int>(page->pixelHeight() / page->dotsPerInch() * 1440);
    PrintRichTextRange(*page, *ui_->TextBox->document(), 1500, 3000, 10000,
                       std::min(22000, pageTwips - 3000));
    // finish runs only when the document was ended successfully. Without a printer there is
    // nothing to finish, and the job's own result counts.
    const bool sent = EndPrintDocument(job) && (!printer || printer->finish());
    // Put back after the document has ended and before any message, so the user's preview choice
    // outlives both a successful and a failed printout.
    prints.preview = preview;
    if (!sent && printer)
        message(c_.language.Strings(kUnprintedNotesText) + printer->pdfPath().toStdString() + " (" +
                printer->errorString().toStdString() + ")");
    else if (printer)
        pr.print.tellPrinted(printer->writtenFiles());
}

Notes &showNotes(QPointer<Notes> &shown, NotesContext context) {
    // The lambda moves the context into the new window, so it can serve for one construction only.
    return showKept(shown, [&] { return new Notes(std::move(context)); });
}

} // namespace qel
