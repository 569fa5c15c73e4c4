// Zyklomat's entry point: the application, its one window and the event loop.
#include "tfeuler.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("Zyklomat braucht eine grafische Oberfläche: keine Anzeige gefunden "
                   "(DISPLAY ist nicht gesetzt).\n",
                   stderr);
        return 1;
    }
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zyklomat"));
    Tfeuler feuler;
    feuler.show();
    return QApplication::exec();
}
