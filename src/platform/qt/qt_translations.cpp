#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace plat {

namespace {

const char *const kTranslatorName = "qtOwnTexts";

// Texts of Qt 6's file dialog that the Swedish catalogue Debian ships (qt_sv, written for an older Qt)
// lacks: its context, its English text and ours.
struct OwnText {
    const char *context, *source, *swedish;
};
constexpr OwnText kOwnSwedish[] = {
    {"QFileDialog", "Look in:", "Leta i:"},
    {"QFileSystemModel", "Computer", "Dator"},
    {"QAbstractFileIconProvider", "Folder", "Mapp"},
    {"QAbstractFileIconProvider", "Shortcut", "Genväg"},
    {"QAbstractFileIconProvider", "%1 File", "%1-fil"},
};

// The catalogue Debian ships for Swedish names the standard buttons' texts ("&Yes", "&No", "Cancel") under
// the button box, where Qt 6 asks the platform theme for them: the theme's texts are looked up there too.
// The file types ("Drive", "File") it names under the file dialog, where Qt 6 asks the icon provider.
class QtOwnTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override {
        QString found = QTranslator::translate(context, sourceText, disambiguation, n);
        if (found.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
            found = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
        if (found.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0)
            found = QTranslator::translate("QFileDialog", sourceText, disambiguation, n);
        if (found.isEmpty() && context && sourceText)
            for (const OwnText &t : kOwnSwedish)
                if (qstrcmp(context, t.context) == 0 && qstrcmp(sourceText, t.source) == 0)
                    return QString::fromUtf8(t.swedish);
        return found;
    }
};

} // namespace

bool useQtTranslations(const std::string &languageName) {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // The one translator lives under the application, so a change of language replaces it.
    if (auto *previous = app->findChild<QTranslator *>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    if (QString::fromStdString(languageName).compare("svenska", Qt::CaseInsensitive) != 0)
        return true;
    auto *translator = new QtOwnTexts(app);
    translator->setObjectName(kTranslatorName);
    if (!translator->load("qt_sv", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace plat
