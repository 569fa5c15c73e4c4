// Zyklomat's entry point: the application, its one window and the event loop.
#include "tfeuler.h"
#include "uebersetzung.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

// Why no window can be shown, or an empty text. Qt itself would abort with several
// lines of its own; a teacher should read one line that says what is wrong.
QString FehlendeAnzeige() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return {};
    }
    const QString anzeige = qEnvironmentVariable("DISPLAY");
    if (anzeige.isEmpty()) {
        return QStringLiteral("keine Anzeige gefunden (DISPLAY ist nicht gesetzt)");
    }
    // A local display ":n" or ":n.s" listens on a socket of its own.
    if (anzeige.startsWith(QLatin1Char(':'))) {
        const QString nummer = anzeige.mid(1).section(QLatin1Char('.'), 0, 0);
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + nummer)) {
            return QStringLiteral("die Anzeige %1 ist nicht erreichbar").arg(anzeige);
        }
    }
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    const QString fehlt = FehlendeAnzeige();
    if (!fehlt.isEmpty()) {
        std::fprintf(stderr, "Zyklomat braucht eine grafische Oberfläche: %s.\n",
                     fehlt.toLocal8Bit().constData());
        return 1;
    }
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zyklomat"));
    DeutscheWerkzeugtexteLaden(anwendung);
    Tfeuler feuler;
    feuler.show();
    return QApplication::exec();
}
