// Zyklomat's entry point: the command line, the application, its one window and
// the event loop.
#include "dateizugriff.h"
#include "fehler.h"
#include "fensteranzeige.h"
#include "fensteraufruf.h"
#include "tfeuler.h"
#include "uebersetzung.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>

namespace {

// Whether Qt will draw through X11: the platform asked for, or on Linux and the other
// Unix desktops the default where no Wayland display is named. Windows and macOS have
// their own platforms, which always have a screen.
bool AufX11() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return false;
#else
    const QString plattform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!plattform.isEmpty()) {
        // "xcb" or "xcb:options"; a list of platforms to try is left to Qt.
        return plattform.section(QLatin1Char(':'), 0, 0) == QLatin1String("xcb");
    }
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

// Why no window can be shown, or an empty text. Qt itself would abort with several
// lines of its own; a teacher should read one line that says what is wrong.
QString FehlendeAnzeige() {
    if (!AufX11()) {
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

QIcon Programmsymbol() {
    QIcon symbol;
    for (const int groesse : {16, 22, 24, 32, 48, 64, 128, 256}) {
        symbol.addFile(QStringLiteral(":/symbol/%1.png").arg(groesse));
    }
    return symbol;
}

} // namespace

int main(int argc, char* argv[]) {
    // The command line comes first: help, version and a call that cannot be
    // followed need no display.
    StandardkanaeleUnveraendert();
    const QStringList argumente = Programmargumente(argc, argv);
    Befehlszeile befehl = FensterBefehlszeile();
    QString datei;
    try {
        if (const std::optional<int> status = befehl.Beantworten(argumente, 1)) {
            return *status;
        }
        datei = Startdatei(befehl);
    } catch (const Fehler& f) {
        Fehlerzeile(f.Meldung);
        return 2;
    }

    const QString fehlt = FehlendeAnzeige();
    if (!fehlt.isEmpty()) {
        std::fprintf(stderr, "Zyklomat braucht eine grafische Oberfläche: %s.\n",
                     fehlt.toLocal8Bit().constData());
        return 1;
    }
    DateigrenzeAlsFehler();
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zyklomat"));
    DeutscheWerkzeugtexteLaden(anwendung);
    QApplication::setWindowIcon(Programmsymbol());
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZYKLOMAT_ID));
    Tfeuler feuler;
    Fensteranzeige anzeige(feuler);
    FensterZeigen(feuler, datei, &anzeige);
    return QApplication::exec();
}
