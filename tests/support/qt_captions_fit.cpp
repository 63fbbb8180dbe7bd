/*
 * Inspects the captions of a window by walking its child widgets, to find those that are cut, show
 * a number for a text, are in the wrong language or lie on one another. Children hidden within the
 * root are skipped, and the findings come back as readable lines, so an empty list means nothing
 * was found. The language checks read their texts from language files; textsOnlyIn builds a map in
 * the form captionsAmong looks captions up in. Texts of the two languages are compared without
 * shortcut ampersands and outer spaces.
 */
#include "support/qt_captions_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <QFile>

#include <algorithm>

namespace qeltest {

namespace {

// The width of a text is that of its widest line, as horizontalAdvance does not break at a
// newline; an empty text gives 0.
int widestLine(const QFontMetrics &fm, const QString &text) {
    int widest = 0;
    for (const QString &line : text.split('\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

QString withoutMnemonics(QString text) {
    // Doubled ampersands stand for a real one, so they are set aside as \x01 while the single ones
    // are removed: "R&&D &Save" becomes "R&D Save".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove('&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

} // namespace

std::vector<std::string> captionsCut(const QWidget &root) {
    std::vector<std::string> cut;
    // Reports w when either needed measure exceeds its size; an exact fit passes, and a needed
    // height of 0 leaves the height unchecked.
    const auto tell = [&](const QWidget *w, const QString &text, int needW, int needH) {
        if (needW > w->width() || needH > w->height())
            cut.push_back(w->objectName().toStdString() + " \"" + text.left(60).toStdString() + "\" needs " +
                          std::to_string(needW) + " x " + std::to_string(needH) + ", has " +
                          std::to_string(w->width()) + " x " + std::to_string(w->height()));
    };
    for (const QWidget *w : root.findChildren<QWidget *>()) {
        // isVisibleTo asks whether w would show if root did, so root itself need not be on screen.
        if (!w->isVisibleTo(&root) || w->width() <= 0)
            continue;
        // A control placed outside the window is never seen (value holders lie there).
        if (!QRect(w->mapTo(&root, QPoint(0, 0)), w->size()).intersects(root.rect()))
            continue;
        const QFontMetrics fm = w->fontMetrics();
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            const QString text = label->text();
            // Rich text holds markup, which plain font metrics would measure as if it were shown,
            // and a label with a picture shows that instead of text.
            if (text.trimmed().isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
                continue;
            // Frame and margin take room on both sides: a frame of 1 and a margin of 2 add 6
            // pixels.
            const int frame = 2 * label->frameWidth() + 2 * label->margin();
            if (label->wordWrap()) {
                // Wrapping breaks between words, so the width must hold the longest word, while
                // the height is what the whole text needs at the label's present width.
                int longestWord = 0;
                for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
                    longestWord = std::max(longestWord, fm.horizontalAdvance(word));
                tell(w, text, longestWord + frame, label->heightForWidth(label->width()));
            } else {
                tell(w, text, widestLine(fm, text) + frame,
                     fm.height() * static_cast<int>(text.count('\n') + 1) + frame);
            }
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
            const QString text = withoutMnemonics(button->text());
            if (text.trimmed().isEmpty())
                continue;
            // Push buttons get 6 pixels beyond the text. Check boxes and radio buttons use the
            // size hint's width, which counts the indicator too, but only one line's height. Other
            // kinds of button are not measured.
            if (qobject_cast<const QPushButton *>(w))
                tell(w, text, widestLine(fm, text) + 6, fm.height() * static_cast<int>(text.count('\n') + 1));
            else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
                tell(w, text, button->sizeHint().width(), fm.height());
        } else if (const auto *group = qobject_cast<const QGroupBox *>(w)) {
            if (!group->title().trimmed().isEmpty())
                tell(w, group->title(), fm.horizontalAdvance(withoutMnemonics(group->title())) + 16, 0);
        }
    }
    return cut;
}

// Finds captions that contain a number in angle brackets, such as "<412>". Unlike captionsCut it
// also looks at widgets outside the window's rectangle, and at all items of combo boxes and lists,
// not just the chosen one.
std::vector<std::string> textNumbersShown(const QWidget &root) {
    static const QRegularExpression number(QStringLiteral("<\\d+>"));
    std::vector<std::string> shown;
    const auto check = [&](const QWidget *w, const QString &text) {
        if (text.contains(number))
            shown.push_back(w->objectName().toStdString() + " \"" + text.left(60).toStdString() + "\"");
    };
    check(&root, root.windowTitle());
    for (const QWidget *w : root.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&root))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            check(w, label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            check(w, button->text());
        else if (const auto *group = qobject_cast<const QGroupBox *>(w))
            check(w, group->title());
        else if (const auto *combo = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                check(w, combo->itemText(i));
        else if (const auto *list = qobject_cast<const QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                check(w, list->item(i)->text());
    }
    return shown;
}

namespace {

// Number -> text of a language file (Latin-1 lines "number<TAB>text[<TAB>note]").
std::map<int, QString> languageTexts(const std::filesystem::path &file) {
    // A file that cannot be opened gives an empty map, so callers find nothing to compare. A
    // number that occurs twice keeps its last text.
    std::map<int, QString> texts;
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly))
        return texts;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        // Removing the carriage return lets files with either line ending give the same texts.
        const QStringList parts = QString::fromLatin1(raw).remove('\r').split('\t');
        bool number = false;
        // A line without a tab leaves number false and is passed over, as is one whose first part
        // is no integer.
        const int n = parts.size() >= 2 ? parts[0].toInt(&number) : 0;
        if (number)
            texts[n] = parts[1];
    }
    return texts;
}

} // namespace

// Maps a caption of file to its number when other has a different text under the same number. If
// 12 is "Door" here and "Dörr" there, "Door" -> 12 is kept, unless other has "Door" under some
// other number.
std::map<QString, int> textsOnlyIn(const std::filesystem::path &file, const std::filesystem::path &other) {
    const std::map<int, QString> mine = languageTexts(file), theirs = languageTexts(other);
    std::map<QString, int> only;
    for (const auto &[n, text] : mine) {
        const QString plain = withoutMnemonics(text).trimmed();
        // Texts made of other texts or line breaks, and one-word marks, are not captions to compare.
        if (plain.size() < 3 || plain.contains(QStringLiteral("#(")))
            continue;
        const auto it = theirs.find(n);
        // emplace keeps the first entry, so a caption used under several numbers is listed with
        // the lowest that qualifies.
        if (it != theirs.end() && withoutMnemonics(it->second).trimmed() != plain)
            only.emplace(plain, n);
    }
    // A text that is also some text of the other file is the other language's word too.
    for (const auto &[n, text] : theirs)
        only.erase(withoutMnemonics(text).trimmed());
    return only;
}

namespace {

// A control under an opaque panel stacked above it is not seen.
bool coveredByAPanel(const QWidget *w, const QWidget &root) {
    // Climbs from w to root, since a panel laid over one of its parents hides w as well.
    for (const QWidget *c = w; c && c != &root; c = c->parentWidget()) {
        const QWidget *parent = c->parentWidget();
        if (!parent)
            break;
        const QObjectList &siblings = parent->children();
        // Children are kept in stacking order, so only the siblings after c lie above it. Both
        // geometries are in the parent's coordinates and compare directly; a panel that covers c
        // only in part does not count.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(c)) + 1; i < siblings.size(); ++i) {
            const auto *s = qobject_cast<const QWidget *>(siblings[i]);
            if (s && s->isVisibleTo(&root) && s->autoFillBackground() &&
                s->geometry().contains(c->geometry()))
                return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> buttonsOverButtons(const QWidget &root) {
    std::vector<std::pair<const QWidget *, QRect>> buttons;
    // Rectangles are taken in root's coordinates, so that buttons with different parents can be
    // compared.
    for (const QAbstractButton *b : root.findChildren<QAbstractButton *>())
        if (b->isVisibleTo(&root) && !coveredByAPanel(b, root))
            buttons.emplace_back(b, QRect(b->mapTo(&root, QPoint(0, 0)), b->size()));
    std::vector<std::string> found;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            if (buttons[i].second.intersects(buttons[j].second))
                found.push_back(buttons[i].first->objectName().toStdString() + " / " +
                                buttons[j].first->objectName().toStdString());
    return found;
}

// Uses the text number in a widget's Tag property to look up what it should say, and reports a
// caption that is the other language's text for that number. Where both files have the same text
// nothing can be told, so it is not reported.
std::vector<std::string> taggedCaptionsOfTheOtherLanguage(const QWidget &root,
                                                          const std::filesystem::path &chosen,
                                                          const std::filesystem::path &other) {
    const std::map<int, QString> mine = languageTexts(chosen), theirs = languageTexts(other);
    std::vector<std::string> found;
    for (const QWidget *w : root.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&root))
            continue;
        bool isNumber = false;
        // A widget without a Tag gives an empty string, which is no number.
        const int k = w->property("Tag").toString().trimmed().toInt(&isNumber);
        if (!isNumber)
            continue;
        QString caption;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            caption = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            caption = button->text();
        else if (const auto *group = qobject_cast<const QGroupBox *>(w))
            caption = group->title();
        else
            continue;
        const auto theirsK = theirs.find(k), mineK = mine.find(k);
        // With the number missing from either file there is nothing to judge the caption by.
        if (theirsK == theirs.end() || mineK == mine.end())
            continue;
        const QString shown = withoutMnemonics(caption).trimmed();
        if (!shown.isEmpty() && shown == withoutMnemonics(theirsK->second).trimmed() &&
            shown != withoutMnemonics(mineK->second).trimmed())
            found.push_back(w->objectName().toStdString() + " \"" + caption.toStdString() + "\" (text " +
                            std::to_string(k) + ")");
    }
    return found;
}

std::vector<std::string> captionsAmong(const QWidget &root, const std::map<QString, int> &texts) {
    std::vector<std::string> found;
    const auto check = [&](const QWidget *w, const QString &caption) {
        // The keys of texts must already be free of shortcut ampersands and outer spaces, or no
        // caption will match them.
        const auto it = texts.find(withoutMnemonics(caption).trimmed());
        if (it != texts.end())
            found.push_back(w->objectName().toStdString() + " \"" + caption.toStdString() + "\" (text " +
                            std::to_string(it->second) + ")");
    };
    for (const QWidget *w : root.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&root) ||
            !QRect(w->mapTo(&root, QPoint(0, 0)), w->size()).intersects(root.rect()))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            check(w, label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            check(w, button->text());
        else if (const auto *group = qobject_cast<const QGroupBox *>(w))
            check(w, group->title());
    }
    return found;
}

// Drops shortcut ampersands, keeps one of a doubled pair and cuts trailing spaces, but not leading
// ones: "R&&D &x " gives "R&D x". Going byte by byte is sound in UTF-8, where the byte of '&' or a
// space is never part of a longer character.
std::string plainCaption(const QString &text) {
    std::string s;
    const std::string utf8 = text.toStdString();
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '&') {
            if (i + 1 < utf8.size() && utf8[i + 1] == '&')
                s += utf8[++i];
            continue;
        }
        s += utf8[i];
    }
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

} // namespace qeltest
