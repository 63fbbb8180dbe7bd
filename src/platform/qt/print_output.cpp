#include "platform/qt/print_output.h"

#include <QDir>
#include <QStandardPaths>

namespace plat {

QString printPdfPath(const std::string &fileName, const std::string &folder) {
    const QString name = QString::fromStdString(fileName);
    if (!folder.empty())
        return QDir(QString::fromStdString(folder)).filePath(name);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    QDir().mkpath(documents);
    return QDir(documents).filePath(name);
}

} // namespace plat
