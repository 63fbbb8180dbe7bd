#include "common/forms/file_dialog.h"

#include "platform/qt/qt_convert.h"

#include <QFileDialog>
#include <QStringList>

namespace qel {

FileDialogRequest workbookSaveRequest() {
    FileDialogRequest request;
    request.save = true;
    request.filter = "Excel (*.xlsx)|*.xlsx";
    request.defaultExtension = "xlsx";
    return request;
}

QString qtFileFilter(const std::string &filter) {
    const QStringList parts = plat::toQString(filter).split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].contains(u'('))
            out << parts[i];
        else
            out << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
    }
    return out.join(QStringLiteral(";;"));
}

std::string askFileInDialog(QWidget *parent, const FileDialogRequest &r) {
    if (r.chooseFolder)
        return plat::toStdString(
            QFileDialog::getExistingDirectory(parent, plat::toQString(r.title), plat::toQString(r.folder)));
    QFileDialog dialog(parent, plat::toQString(r.title), plat::toQString(r.folder), qtFileFilter(r.filter));
    dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(plat::toQString(r.defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return plat::toStdString(dialog.selectedFiles().front());
}

} // namespace qel
