#include "common/forms/desktop_open.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace qel {

void openWithDesktop(const std::string &path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

} // namespace qel
