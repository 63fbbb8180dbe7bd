#include "common/forms/desktop_open.h"

#include "common/forms/window_slot.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace qel {

namespace {

struct OpenDocumentHookSlot {
    OpenDocumentHook hook;
};

} // namespace

OpenDocumentHook &openDocumentHook() {
    return windowObject<OpenDocumentHookSlot>().hook;
}

void openDocument(const std::string &path) {
    if (auto &hook = openDocumentHook()) {
        hook(path);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

} // namespace qel
