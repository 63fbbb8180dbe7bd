#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace plat {

namespace {

const char *const kTranslatorName = "qtOwnTexts";

// The catalogue Debian ships for Swedish names the standard buttons' texts ("&Yes", "&No", "Cancel") under
// the button box, where Qt 6 asks the platform theme for them: the theme's texts are looked up there too.
class QtOwnTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override {
        QString found = QTranslator::translate(context, sourceText, disambiguation, n);
        if (found.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
            found = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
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
