// Loading the toolkit's German translations.
#include "uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool DeutscheWerkzeugtexteLaden(QCoreApplication& anwendung) {
    auto* uebersetzer = new QTranslator(&anwendung);
    // An explicit file name, not the locale's: the program's texts are German
    // everywhere, so the toolkit's must be too.
    if (!uebersetzer->load(QStringLiteral("qtbase_de"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzer);
}
