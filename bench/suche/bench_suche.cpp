// Times the enumerations alone (set-up, search into the result list, no window) on the
// examples that matter for speed, and prints one markdown table row per case: the median
// of several runs, the lines found and the heap the result list holds afterwards.
// With --egr NAME DATEI it writes an example as a graph file instead.
#include "beispiele.h"
#include "ergebnisliste.h"
#include "faelle.h"
#include "graphdatei.h"
#include "graphzustand.h"
#include "suche.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--egr") == 0) {
        // Writes an example as a graph file, for programs that only read files.
        Graphzustand graph;
        if (!BeispielLaden(graph, QString::fromUtf8(argv[2]))) {
            std::fprintf(stderr, "Beispiel fehlt: %s\n", argv[2]);
            return 1;
        }
        GraphdateiSpeichern(graph, QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    for (const Fall& fall : Faelle) {
        Graphzustand graph;
        if (!BeispielLaden(graph, QString::fromUtf8(fall.beispiel))) {
            std::fprintf(stderr, "Beispiel fehlt: %s\n", fall.beispiel);
            return 1;
        }
        const QString modus = QString::fromLatin1(fall.modus);
        graph.Hamiltonmodus = modus != QLatin1String("euler");
        const bool nurPfad = modus == QLatin1String("pfad");

        Ergebnisliste liste;
        std::vector<double> zeiten;
        QString label;
        for (int i = 0; i < laeufe; ++i) {
            liste.Leeren();
            graph.Fertig = false;
            QElapsedTimer uhr;
            uhr.start();
            const bool ende = SucheDurchfuehren(graph, -1, nurPfad, liste, graph.Fertig, {});
            graph.Fertig = true;
            label = SucheBerichten(liste, graph.Hamiltonmodus, nurPfad, ende);
            zeiten.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        }
        std::sort(zeiten.begin(), zeiten.end());
        std::printf("| %s, %s | Aufzählung allein | %.1f ms | %s; Liste %.1f MB |\n", fall.beispiel,
                    fall.modus, zeiten[zeiten.size() / 2], label.toUtf8().constData(),
                    static_cast<double>(liste.Speicherbedarf()) / (1024.0 * 1024.0));
    }
    return 0;
}
