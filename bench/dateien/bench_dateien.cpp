// How long loading a graph file with a million edge lines takes, the lines once in
// sorted order and once shuffled: the edge list is sorted once, so both should take
// about the same. Prints the median over a few runs and the peak memory.
//   zyklomat-bench-dateien [zeilen]   (default 1000000)
#include "graphdatei.h"
#include "graphzustand.h"
#include "grossedatei.h"
#include "textformen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int Durchlaeufe = 3;

double Spitzenspeicher() {
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return static_cast<double>(nutzung.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);
    const int zeilen = argc > 1 ? std::atoi(argv[1]) : 1000000;
    QTemporaryDir ordner;
    for (const bool gemischt : {false, true}) {
        const QString pfad = ordner.filePath(QStringLiteral("gross.egr"));
        const QByteArray inhalt = Datei(zeilen, gemischt);
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
            return 1;
        }
        datei.close();
        std::vector<double> zeiten;
        std::vector<double> rechenzeiten;
        int kanten = 0;
        for (int i = 0; i < Durchlaeufe; ++i) {
            Graphzustand zustand;
            QElapsedTimer uhr;
            const std::clock_t rechenbeginn = std::clock();
            uhr.start();
            GraphdateiLaden(zustand, pfad);
            zeiten.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e9);
            rechenzeiten.push_back(static_cast<double>(std::clock() - rechenbeginn) /
                                   CLOCKS_PER_SEC);
            kanten = zustand.Kantenzahl();
        }
        std::sort(zeiten.begin(), zeiten.end());
        std::sort(rechenzeiten.begin(), rechenzeiten.end());
        // CPU time too: on a shared machine the wall clock says more about the neighbours.
        std::printf("%-9s %8d edge lines, %5.1f MB file: load median %6.2f s wall, %6.2f s CPU "
                    "(%d runs), peak memory %.0f MB\n",
                    gemischt ? "shuffled" : "sorted", kanten,
                    static_cast<double>(inhalt.size()) / (1024.0 * 1024.0),
                    zeiten[zeiten.size() / 2], rechenzeiten[rechenzeiten.size() / 2], Durchlaeufe,
                    Spitzenspeicher());
    }
    return 0;
}
