/*
 * Turns a picture, a pixmap or a widget's face into a PNG in the kept folder; the last two ask for
 * the folder first, so nothing is converted or grabbed when none is kept.
 */
#include "support/qt_kept_pictures.h"

#include "support/test_env.h"

namespace qeltest {

void keepPicture(const QImage &picture, const std::string &name) {
    const std::filesystem::path folder = keptFolder();
    if (folder.empty())
        return;
    // A bare ".png" counts as unnamed and becomes ".png.png".
    const bool named = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    picture.save(QString::fromStdString((folder / (named ? name : name + ".png")).string()));
}

void keepPicture(const QPixmap &picture, const std::string &name) {
    if (!keptFolder().empty())
        keepPicture(picture.toImage(), name);
}

void keepPicture(QWidget &w, const std::string &name) {
    if (!keptFolder().empty())
        keepPicture(w.grab().toImage(), name);
}

} // namespace qeltest
