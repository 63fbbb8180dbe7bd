#include "common/forms/desktop_open.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace qel {

void openWithDesktop(const std::string &path, RequiredFunction<void(bool shown)> settled) {
    const QString file = QString::fromStdString(path);
    // The launcher's exit code tells whether an application took the file; the desktop service only
    // tells whether a launcher started.
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty()) {
        settled(QDesktopServices::openUrl(QUrl::fromLocalFile(file)));
        return;
    }
    // No parent: a launcher still running when the program ends is left to finish.
    auto *process = new QProcess;
    QObject::connect(process, &QProcess::finished, process,
                     [process, settled](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         settled(status == QProcess::NormalExit && code == 0);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, settled](QProcess::ProcessError e) {
                         if (e != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         settled(false);
                     });
    process->setProgram(launcher);
    process->setArguments({file});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
}

} // namespace qel
