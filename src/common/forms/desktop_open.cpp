#include "common/forms/desktop_open.h"

#include "common/forms/common_windows_state.h"
#include "common/forms/window_slot.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace qel {

struct OpenDocumentHookSlot {
    OpenDocumentHook hook;
};

OpenDocumentHook &openDocumentHook() {
    return commonWindows().openDocumentHookSlot().hook;
}

void openDocument(const std::string &path) {
    if (auto &hook = openDocumentHook()) {
        hook(path);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

} // namespace qel
