#pragma once
// Pictures of what a test drew, kept for a person to look at in the folder QEL_TEST_KEEP names
// (qeltest::keptFolder()); without it nothing is written.
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <string>

namespace qeltest {

// Saves the picture as <name>.png in the kept folder (".png" is added when the name lacks it).
void keepPicture(const QImage &picture, const std::string &name);
void keepPicture(const QPixmap &picture, const std::string &name);
// Saves what w shows.
void keepPicture(QWidget &w, const std::string &name);

} // namespace qeltest
