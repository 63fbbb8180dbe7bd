// Every caption of every window's Designer form fits inside its control, in English and in Swedish: the
// caption as the window shows it (the language text of its tag, or its built-in text), measured with the
// font the control is drawn in, against the control's designed size. Controls placed by a layout size
// themselves and are left out, as are hidden controls and value holders placed outside their window. No
// caption shows a text number in angle brackets, the mark of a text missing from the language file.
#include "platform/qt/form.h"
#include "settings/program_settings.h"
#include "startup/program_state.h"
#include "support/shipped_program.h"
#include "support/source_dir.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct DesignedControl {
    QString kind; // the Qt class it is made from
    QString name;
    std::optional<QRect> rect;
    QString text;
    QString tag;
    QFont font;
    bool wordWrap = false;
    bool hidden = false;
    bool framed = false;
    bool outOfSight = false; // placed beyond its window's edge on purpose: a value holder
    std::vector<std::unique_ptr<DesignedControl>> children;
};

QString baseKind(const QString &cls, const std::map<QString, QString> &extends) {
    const auto it = extends.find(cls);
    return it == extends.end() ? cls : it->second;
}

// Reads one property's value element: a rect, a string, a bool, a number or a font.
void readProperty(QXmlStreamReader &xml, const QString &name, DesignedControl &c) {
    int depth = 1;
    QString element;
    int x = 0, y = 0, w = 0, h = 0;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            element = xml.name().toString();
            if (element == "string" || element == "bool" || element == "number" || element == "x" ||
                element == "y" || element == "width" || element == "height" || element == "family" ||
                element == "pointsize" || element == "bold" || element == "enum") {
                const QString v = xml.readElementText();
                --depth;
                if (name == "geometry") {
                    if (element == "x")
                        x = v.toInt();
                    else if (element == "y")
                        y = v.toInt();
                    else if (element == "width")
                        w = v.toInt();
                    else if (element == "height")
                        h = v.toInt();
                } else if (name == "text" || name == "title") {
                    c.text = v;
                } else if (name == "Tag") {
                    c.tag = v;
                } else if (name == "wordWrap") {
                    c.wordWrap = v == "true";
                } else if (name == "visible") {
                    c.hidden = v == "false";
                } else if (name == "outOfSight") {
                    c.outOfSight = v == "true";
                } else if (name == "frameShape") {
                    c.framed = !v.endsWith("NoFrame");
                } else if (name == "font") {
                    if (element == "family")
                        c.font.setFamily(v);
                    else if (element == "pointsize")
                        c.font.setPointSize(v.toInt());
                    else if (element == "bold")
                        c.font.setBold(v == "true");
                }
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    if (name == "geometry")
        c.rect = QRect(x, y, w, h);
}

std::unique_ptr<DesignedControl> readWidget(QXmlStreamReader &xml, const std::map<QString, QString> &extends,
                                            const QFont &inherited) {
    auto c = std::make_unique<DesignedControl>();
    c->kind = baseKind(xml.attributes().value("class").toString(), extends);
    c->name = xml.attributes().value("name").toString();
    c->font = inherited;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"property") {
                readProperty(xml, xml.attributes().value("name").toString(), *c);
            } else if (xml.name() == u"widget") {
                c->children.push_back(readWidget(xml, extends, c->font));
            } else if (xml.name() == u"layout") {
                // Controls in a layout are sized by it: read past them.
                int depth = 1;
                while (depth > 0 && !xml.atEnd()) {
                    xml.readNext();
                    depth += xml.isStartElement() ? 1 : xml.isEndElement() ? -1 : 0;
                }
            }
        } else if (xml.isEndElement() && xml.name() == u"widget") {
            break;
        }
    }
    return c;
}

// The custom classes of a form and the Qt class each is made from.
std::map<QString, QString> customClasses(const QString &file) {
    std::map<QString, QString> extends;
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    const QString all = QString::fromUtf8(f.readAll());
    static const QRegularExpression custom(
        QStringLiteral("<class>([^<]+)</class>\\s*<extends>([^<]+)</extends>"));
    for (auto it = custom.globalMatch(all); it.hasNext();) {
        const auto m = it.next();
        extends[m.captured(1)] = m.captured(2);
    }
    return extends;
}

std::unique_ptr<DesignedControl> readForm(const fs::path &file) {
    const QString name = QString::fromStdString(file.string());
    const auto extends = customClasses(name);
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"widget")
            return readWidget(xml, extends, QApplication::font());
    }
    return nullptr;
}

// The caption as the window shows it: the language text of a numeric tag, otherwise the built-in text.
QString shownCaption(const DesignedControl &c) {
    bool number = false;
    const int n = c.tag.toInt(&number);
    QString caption = c.text;
    if (number && n > 0)
        caption = QString::fromStdString(qel::popt().Language().Strings(n));
    return plat::displayCaption(caption);
}

// What a caption needs, or an empty size when the control's kind shows no caption of its own.
std::optional<QString> misfit(const DesignedControl &c) {
    const QString caption = shownCaption(c);
    if (caption.trimmed().isEmpty() || !c.rect)
        return {};
    const QRect r = *c.rect;
    const QFontMetrics fm(c.font);
    const auto tell = [&](int needW, int needH) -> std::optional<QString> {
        if (needW <= r.width() && needH <= r.height())
            return {};
        return QStringLiteral("\"%1\" needs %2 x %3, has %4 x %5")
            .arg(caption.left(60))
            .arg(needW)
            .arg(needH)
            .arg(r.width())
            .arg(r.height());
    };
    const QStringList lines = caption.split('\n');
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    const int frame = c.framed ? 2 : 0;
    if (c.kind == "QLabel") {
        if (c.wordWrap) {
            QLabel l;
            l.setFont(c.font);
            l.setWordWrap(true);
            l.setText(caption);
            // A word longer than the line still sticks out.
            int longestWord = 0;
            for (const QString &word : caption.split(QRegularExpression(QStringLiteral("\\s+"))))
                longestWord = std::max(longestWord, fm.horizontalAdvance(word));
            return tell(longestWord + frame, l.heightForWidth(r.width() - frame) + frame);
        }
        return tell(widest + frame, fm.height() * static_cast<int>(lines.size()) + frame);
    }
    if (c.kind == "QPushButton")
        return tell(widest + 6, fm.height() * static_cast<int>(lines.size()) + 2);
    if (c.kind == "QCheckBox" || c.kind == "QRadioButton") {
        std::unique_ptr<QAbstractButton> b;
        if (c.kind == "QCheckBox")
            b = std::make_unique<QCheckBox>(caption);
        else
            b = std::make_unique<QRadioButton>(caption);
        b->setFont(c.font);
        return tell(b->sizeHint().width(), fm.height());
    }
    if (c.kind == "QGroupBox")
        return tell(widest + 16, 0);
    return {};
}

// A caption that shows a text number in angle brackets: a text missing from the language file.
bool showsTextNumber(const DesignedControl &c) {
    static const QRegularExpression number(QStringLiteral("<\\d+>"));
    return shownCaption(c).contains(number);
}

void collectMisfits(const DesignedControl &c, const QSize &container, const QString &form,
                    std::vector<std::string> &out) {
    for (const auto &child : c.children) {
        if (child->hidden)
            continue;
        // Value holders lie outside the window and are never seen.
        if (child->rect &&
            (child->rect->left() >= container.width() || child->rect->top() >= container.height()))
            continue;
        if (auto m = misfit(*child))
            out.push_back((form + " " + child->name + ": " + *m).toStdString());
        if (showsTextNumber(*child))
            out.push_back((form + " " + child->name + " shows " + shownCaption(*child)).toStdString());
        const QSize inner = child->rect ? child->rect->size() : container;
        collectMisfits(*child, inner, form, out);
    }
}

std::vector<fs::path> designedForms() {
    std::vector<fs::path> forms;
    for (const auto &e : fs::recursive_directory_iterator(fs::path(QEL_SOURCE_DIR) / "src"))
        if (e.is_regular_file() && e.path().extension() == ".ui")
            forms.push_back(e.path());
    std::sort(forms.begin(), forms.end());
    return forms;
}

TEST(CaptionsFit, EveryDesignedCaptionFitsItsControlInBothLanguages) {
    const std::vector<fs::path> forms = designedForms();
    ASSERT_GT(forms.size(), 100u);
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), "Liberation Sans") << "the program's font is in use";
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        qel::ScopedProgramState state;
        ASSERT_TRUE(qeltest::useShippedLanguage(file));
        std::vector<std::string> misfits;
        for (const fs::path &form : forms) {
            const auto root = readForm(form);
            ASSERT_TRUE(root) << form;
            const QSize size = root->rect ? root->rect->size() : QSize(100000, 100000);
            collectMisfits(*root, size, QString::fromStdString(form.stem().string()), misfits);
        }
        for (const std::string &m : misfits)
            ADD_FAILURE() << file << " " << m;
        std::cout << file << ": " << misfits.size() << " captions do not fit or show a text number\n";
    }
}

// Every visible control with a designed place lies wholly inside its parent: a control placed past the
// window's edge is cut off or never seen. Value holders kept out of sight carry the mark outOfSight.
void collectOutside(const DesignedControl &c, const QSize &container, const QString &form,
                    std::vector<std::string> &out) {
    for (const auto &child : c.children) {
        if (child->hidden || child->outOfSight)
            continue;
        if (child->rect && !QRect(QPoint(0, 0), container).contains(*child->rect))
            out.push_back(QStringLiteral("%1 %2 at %3,%4 %5 x %6 lies outside %7 x %8")
                              .arg(form, child->name)
                              .arg(child->rect->x())
                              .arg(child->rect->y())
                              .arg(child->rect->width())
                              .arg(child->rect->height())
                              .arg(container.width())
                              .arg(container.height())
                              .toStdString());
        collectOutside(*child, child->rect ? child->rect->size() : container, form, out);
    }
}

TEST(CaptionsFit, EveryVisibleDesignedControlLiesInsideItsParent) {
    std::vector<std::string> outside;
    for (const fs::path &form : designedForms()) {
        const auto root = readForm(form);
        ASSERT_TRUE(root) << form;
        if (root->rect)
            collectOutside(*root, root->rect->size(), QString::fromStdString(form.stem().string()), outside);
    }
    for (const std::string &o : outside)
        ADD_FAILURE() << o;
    std::cout << outside.size() << " visible controls lie outside their parent\n";
}

} // namespace
