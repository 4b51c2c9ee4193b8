#include "qt_translations.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

bool install_qt_translations(const QString& directory) {
    const QString from =
        directory.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : directory;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"), from)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void install_qt_translations_once() {
    static bool tried = false;
    if (!tried) {
        tried = true;
        install_qt_translations();
    }
}

namespace {

class Screen_Reader_Start : public QAccessible::ActivationObserver {
public:
    // Called from inside the accessibility bridge as it starts, before it is ready for the
    // events a new translator sends every control: load once it has finished.
    void accessibilityActiveChanged(bool active) override {
        if (active) {
            QTimer::singleShot(0, QCoreApplication::instance(), install_qt_translations_once);
        }
    }
};

} // namespace

void install_qt_translations_when_needed() {
    if (QAccessible::isActive()) {
        install_qt_translations_once();
        return;
    }
    static Screen_Reader_Start observer;
    QAccessible::installActivationObserver(&observer);
}
