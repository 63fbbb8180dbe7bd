#pragma once
#include <QString>
#include <QStringList>

class QFont;
class QPainter;
class QRectF;

#include <thread>

namespace plat {

// The face a font name of the program is drawn in. Arial, Times New Roman and Courier New become the
// metric-compatible Liberation Sans, Liberation Serif and Liberation Mono, so texts keep their widths, the
// shrink-to-fit loops choose the same sizes and printouts keep their layout. MS Sans Serif (the windows' and
// page forms' face) and Arial Black become Liberation Sans, whose metrics differ slightly. Names are
// compared without regard to case, as the original platform did; any other name is returned as it is.
QString fontFamilyFor(const QString &name);

// The fonts a printout can ask for: the installed families, then the names above that are not among them.
QStringList printerFontFamilies();

// Makes Qt resolve the names above the same way wherever a QFont is made from them (widgets, charts).
// Call once at start, before any of those fonts is used; calling again does no harm.
void installFontSubstitutions();

// The font substitutions above, and the windows' default font: "MS Sans Serif" 8.25 pt, which the windows'
// designed sizes are made for. Without it a window takes the desktop's font, often wider, and its
// captions are cut. Call once the application object exists.
void useProgramFont();

// Draws text in font scaled by the painter to a font of pixels pixels, laid out in box with flags as
// drawText does: a font of a size of its own would cost a font configuration match of its own.
void drawScaledText(QPainter &painter, QFont font, int pixels, const QRectF &box, int flags,
                    const QString &text);

// Reads the system's font configuration on a thread of its own while the program starts, so that the first
// window to measure a text does not wait for all of it: Qt's font database then finds it read. The
// configuration is the font library's own, which any thread may read. Waits for the thread when destroyed.
class FontConfigurationReadAhead {
public:
    FontConfigurationReadAhead();
    ~FontConfigurationReadAhead();
    FontConfigurationReadAhead(const FontConfigurationReadAhead &) = delete;
    FontConfigurationReadAhead &operator=(const FontConfigurationReadAhead &) = delete;

private:
    std::jthread reader_;
};

// Waits for the read ahead above while it runs; returns at once otherwise. A window calls it before it
// first measures a text: Qt's font database, looking while the read is under way, would read the whole
// configuration again beside it.
void waitForFontConfiguration();

} // namespace plat
