// Times loading a million edge lines in the (offscreen) window: the click on the load
// button until the graph is drawn and the edge list shows it, shuffled and sorted.
//   zyklomat-bench-fenster-dateien [zeilen]   (default 1000000)
#include "fensterteile.h"
#include "grossedatei.h"
#include "tfeuler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdio>
#include <ctime>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int zeilen = argc > 1 ? std::atoi(argv[1]) : 1000000;
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gross.egr"));

    Tfeuler fenster;
    fenster.DateidialogErsetzen([&pfad](Tfeuler::Dateidialog) { return pfad; });
    fenster.show();
    QApplication::processEvents();
    for (const bool gemischt : {false, true}) {
        const QByteArray inhalt = Datei(zeilen, gemischt);
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) {
            return 1;
        }
        datei.close();
        Teile(fenster).S2->click(); // an empty graph before each load
        QApplication::processEvents();
        QElapsedTimer uhr;
        const std::clock_t rechenbeginn = std::clock();
        uhr.start();
        Teile(fenster).S4->click();
        QApplication::processEvents();
        const double wand = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
        const double rechnen = static_cast<double>(std::clock() - rechenbeginn) / CLOCKS_PER_SEC;
        std::printf("window, %-9s %8d edge lines: load and draw %6.2f s wall, %6.2f s CPU\n",
                    gemischt ? "shuffled" : "sorted", fenster.Zustand().Kantenzahl(), wand,
                    rechnen);
    }
    return 0;
}
