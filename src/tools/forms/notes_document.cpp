/*
 * Converts notes both ways between a Qt text document and the plain RichNotes structure.
 * notesOfDocument walks the blocks and their fragments and gathers spans; setDocumentNotes clears
 * the document and rebuilds it through one cursor. Both pass character formats through a pair of
 * helpers, formatOf and charFormatOf, which must stay mirror images. Notes hold lengths in twips,
 * font sizes in half points and pictures as PNG bytes; the document holds pixels, points and named
 * image resources.
 */
#include "tools/forms/notes_document.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <cmath>

namespace qel {

namespace {

// 1440 twips to the inch at 96 pixels to the inch: a margin of 48 pixels is 720 twips.
constexpr double kTwipsPerPixel = 15;
// Qt keeps a line break inside a block as U+2028, and marks the place of an inline object such as
// a picture with U+FFFC.
const QChar kLineBreak(0x2028);
const QChar kObject(0xFFFC);

// Rounds to the nearest twip, halves away from zero, so a negative first-line indent rounds like a
// positive one.
int twips(double pixels) {
    return static_cast<int>(std::lround(pixels * kTwipsPerPixel));
}

// The standard font fills in only a missing size; without a family the font name stays empty, and
// without a foreground the colour keeps its default.
tools::RichFormat formatOf(const QTextCharFormat &f, const QFont &standard) {
    tools::RichFormat r;
    const QStringList families = f.fontFamilies().toStringList();
    r.font = families.isEmpty() ? std::string() : families.front().toStdString();
    const double points =
        f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : standard.pointSizeF();
    // 10.5 points become 21. The floor of 1 also covers a standard font sized in pixels, whose
    // point size is -1, and keeps the division in charFormatOf away from zero.
    r.halfPoints = std::max(1, static_cast<int>(std::lround(points * 2)));
    // Weights between Normal and Bold count as bold too, and come back from charFormatOf as plain
    // Bold.
    r.bold = f.fontWeight() > QFont::Normal;
    r.italic = f.fontItalic();
    r.underline = f.fontUnderline();
    r.strike = f.fontStrikeOut();
    if (f.foreground().style() != Qt::NoBrush) {
        const QColor c = f.foreground().color();
        r.color = {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                   static_cast<std::uint8_t>(c.blue())};
    }
    // The document's offset is a percentage, taken here of the font size: 25 at 24 half points
    // gives 6, and charFormatOf turns 6 back into 25.
    if (f.hasProperty(QTextFormat::TextBaselineOffset))
        r.offsetHalfPoints = static_cast<int>(std::lround(f.baselineOffset() * r.halfPoints / 100.0));
    return r;
}

QTextCharFormat charFormatOf(const tools::RichFormat &r) {
    QTextCharFormat f;
    if (!r.font.empty())
        f.setFontFamilies(QStringList{QString::fromStdString(r.font)});
    f.setFontPointSize(r.halfPoints / 2.0);
    f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.italic);
    f.setFontUnderline(r.underline);
    f.setFontStrikeOut(r.strike);
    f.setForeground(QColor(r.color.red, r.color.green, r.color.blue));
    if (r.offsetHalfPoints != 0)
        f.setBaselineOffset(100.0 * r.offsetHalfPoints / r.halfPoints);
    return f;
}

// Encodes the stored image at its full pixel size and notes the displayed size apart from it, so
// scaling loses no detail. Empty when the name leads to no image or the encoding fails.
std::optional<tools::RichPicture> pictureOf(const QTextDocument &doc, const QTextImageFormat &f) {
    const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
    QImage image = resource.value<QImage>();
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    tools::RichPicture p;
    p.png.assign(bytes.begin(), bytes.end());
    p.widthPixels = image.width();
    p.heightPixels = image.height();
    p.widthTwips = twips(f.width() > 0 ? f.width() : image.width());
    p.heightTwips = twips(f.height() > 0 ? f.height() : image.height());
    return p;
}

} // namespace

tools::RichNotes notesOfDocument(const QTextDocument &doc) {
    tools::RichNotes notes;
    notes.paragraphs.clear();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        tools::RichParagraph p;
        const QTextBlockFormat bf = block.blockFormat();
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        // Justified text has no counterpart here and becomes left-aligned.
        p.align = a == Qt::AlignRight     ? tools::RichAlign::Right
                  : a == Qt::AlignHCenter ? tools::RichAlign::Centre
                                          : tools::RichAlign::Left;
        p.leftIndent = twips(bf.leftMargin());
        p.rightIndent = twips(bf.rightMargin());
        p.firstIndent = twips(bf.textIndent());
        p.bullet = block.textList() != nullptr;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat cf = fragment.charFormat();
            const tools::RichFormat format = formatOf(cf, doc.defaultFont());
            if (cf.isImageFormat()) {
                // Equal pictures side by side share one fragment with one object character each,
                // so the text length tells how many spans to add.
                if (const auto picture = pictureOf(doc, cf.toImageFormat()))
                    for (qsizetype i = 0; i < fragment.text().size(); ++i) {
                        tools::RichSpan span;
                        span.format = format;
                        span.picture = picture;
                        p.spans.push_back(std::move(span));
                    }
                continue;
            }
            QString text = fragment.text();
            text.replace(kLineBreak, QChar('\n'));
            text.remove(kObject);
            if (text.isEmpty())
                continue;
            // Fragments can differ in properties that RichFormat lacks; once these are dropped,
            // equal neighbours join into one span. Text is never joined to a picture span.
            if (!p.spans.empty() && !p.spans.back().picture && p.spans.back().format == format) {
                p.spans.back().text += text.toStdString();
            } else {
                tools::RichSpan span;
                span.format = format;
                span.text = text.toStdString();
                p.spans.push_back(std::move(span));
            }
        }
        notes.paragraphs.push_back(std::move(p));
    }
    if (notes.paragraphs.empty())
        notes.paragraphs.emplace_back();
    return notes;
}

// Takes the first free number, since adding under a used name would replace that picture: with 1
// and 2 taken, the new one gets 3.
QString addNotesPicture(QTextDocument &doc, const QImage &image) {
    int n = 1;
    QString name;
    do
        name = QStringLiteral("notes-picture-%1").arg(n++);
    while (!doc.resource(QTextDocument::ImageResource, QUrl(name)).isNull());
    doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
    return name;
}

void setDocumentNotes(QTextDocument &doc, const tools::RichNotes &notes) {
    doc.clear();
    QTextCursor cursor(&doc);
    QTextList *list = nullptr;
    bool first = true;
    for (const tools::RichParagraph &p : notes.paragraphs) {
        QTextBlockFormat bf;
        bf.setAlignment(p.align == tools::RichAlign::Right    ? Qt::AlignRight
                        : p.align == tools::RichAlign::Centre ? Qt::AlignHCenter
                                                              : Qt::AlignLeft);
        // The divisor is a double, so fractions of a pixel survive: 100 twips become 6.67 pixels
        // and read back as 100.
        bf.setLeftMargin(p.leftIndent / kTwipsPerPixel);
        bf.setRightMargin(p.rightIndent / kTwipsPerPixel);
        bf.setTextIndent(p.firstIndent / kTwipsPerPixel);
        // A cleared document already has one empty block. The first paragraph takes it over;
        // inserting a block there would leave a blank line on top.
        if (first)
            cursor.setBlockFormat(bf);
        else
            cursor.insertBlock(bf);
        first = false;
        if (p.bullet) {
            // Neighbouring bullet paragraphs share a list, and a plain one ends it: bullet,
            // bullet, plain, bullet makes two lists.
            if (list)
                list->add(cursor.block());
            else
                list = cursor.createList(QTextListFormat::ListDisc);
        } else {
            list = nullptr;
        }
        for (const tools::RichSpan &span : p.spans) {
            if (span.picture) {
                QImage image;
                const tools::RichPicture &pic = *span.picture;
                // An unreadable picture is left out and the rest of the paragraph still loads.
                if (!image.loadFromData(pic.png.data(), static_cast<int>(pic.png.size()), "PNG"))
                    continue;
                QTextImageFormat f;
                f.setName(addNotesPicture(doc, image));
                f.setWidth(pic.widthTwips > 0 ? pic.widthTwips / kTwipsPerPixel : image.width());
                f.setHeight(pic.heightTwips > 0 ? pic.heightTwips / kTwipsPerPixel : image.height());
                cursor.insertImage(f);
                continue;
            }
            QString text = QString::fromStdString(span.text);
            // A bare newline would make insertText start a new block, splitting the paragraph;
            // notesOfDocument reverses this replacement.
            text.replace(QChar('\n'), kLineBreak);
            cursor.insertText(text, charFormatOf(span.format));
        }
    }
}

} // namespace qel
