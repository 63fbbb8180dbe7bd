#include "platform/qt/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>

#include <algorithm>

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace plat {

namespace {

struct FontAlias {
    const char *asked;
    const char *drawn;
};
// The one table of the program's font names and their stand-ins.
constexpr FontAlias kFontAliases[] = {
    {"Arial", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"}, {"MS Sans Serif", "Liberation Sans"},
    {"Arial Black", "Liberation Sans"},
};

} // namespace

QString fontFamilyFor(const QString &name) {
    const QString trimmed = name.trimmed();
    for (const FontAlias &alias : kFontAliases)
        if (trimmed.compare(QLatin1String(alias.asked), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(alias.drawn);
    return name;
}

QStringList printerFontFamilies() {
    QStringList families = QFontDatabase::families();
    for (const FontAlias &alias : kFontAliases)
        if (!families.contains(QLatin1String(alias.asked)))
            families.append(QString::fromLatin1(alias.asked));
    return families;
}

void installFontSubstitutions() {
    for (const FontAlias &alias : kFontAliases)
        QFont::insertSubstitution(QString::fromLatin1(alias.asked), QString::fromLatin1(alias.drawn));
}

void useProgramFont() {
    installFontSubstitutions();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

void drawScaledText(QPainter &painter, QFont font, int pixels, const QRectF &box, int flags,
                    const QString &text) {
    const qreal scale = pixels / qreal(std::max(1, QFontInfo(font).pixelSize()));
    // What the font leaves unset would otherwise come from the painted device's own font.
    font.setResolveMask(QFont::AllPropertiesResolved);
    painter.save();
    painter.setFont(font);
    painter.scale(scale, scale);
    painter.drawText(QRectF(box.topLeft() / scale, box.size() / scale), flags, text);
    painter.restore();
}

namespace {

// The read under way; only the main thread, which makes the windows, starts, waits for and ends it.
std::jthread *readAhead = nullptr;

} // namespace

FontConfigurationReadAhead::FontConfigurationReadAhead() {
    try {
        reader_ = std::jthread([] { FcInit(); });
        readAhead = &reader_;
    } catch (const std::system_error &) {
        // No thread to spare: Qt reads the configuration itself when it first needs it.
    }
}

FontConfigurationReadAhead::~FontConfigurationReadAhead() {
    if (readAhead == &reader_)
        readAhead = nullptr;
}

void waitForFontConfiguration() {
    if (readAhead != nullptr && readAhead->joinable())
        readAhead->join();
}

} // namespace plat
