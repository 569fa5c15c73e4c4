// How long the finished replay of one long result line takes to draw as a picture, as
// "Bild speichern …" of a result row and zyklomat-bild --weg make it: an Euler circuit
// of the complete graph on 99 nodes (4851 arrows), on the replay area's built size, in
// each format, with and without step numbers. Prints a markdown table of wall and
// processor times (the machine may be shared).
//
//   zyklomat-bench-wegbild
#include "bildausgabe.h"
#include "bildseiten.h"
#include "graphzustand.h"
#include "textformen.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int Knoten = 99;

void VollstaendigerGraph(Graphzustand& graph) {
    QStringList knoten;
    QStringList kanten;
    for (int i = 1; i <= Knoten; ++i) {
        const double winkel = 2 * M_PI * i / Knoten;
        graph.Punkte[i] = {std::round(80 * std::cos(winkel)) / 10,
                           std::round(80 * std::sin(winkel)) / 10};
        knoten << KnotenZeile(i, graph.Punkte[i].x, graph.Punkte[i].y);
        for (int j = i + 1; j <= Knoten; ++j) {
            kanten << KantenZeile(i, j);
        }
    }
    graph.LKnoten.Setzen(knoten);
    graph.LKanten.Setzen(kanten);
    graph.Zoom = 1.0;
}

// Hierholzer's walk: every node of K99 has an even degree.
std::vector<int> Eulerkreis() {
    std::vector<std::vector<bool>> frei(Knoten + 1, std::vector<bool>(Knoten + 1, true));
    std::vector<int> stapel{1};
    std::vector<int> kreis;
    std::vector<int> weiter(Knoten + 1, 1);
    while (!stapel.empty()) {
        const int v = stapel.back();
        int& w = weiter[static_cast<std::size_t>(v)];
        while (w <= Knoten && (w == v || !frei[v][w])) {
            ++w;
        }
        if (w > Knoten) {
            kreis.push_back(v);
            stapel.pop_back();
            continue;
        }
        frei[v][w] = frei[w][v] = false;
        stapel.push_back(w);
    }
    return kreis;
}

double Prozesszeit() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    Graphzustand graph;
    VollstaendigerGraph(graph);
    const std::vector<int> kreis = Eulerkreis();
    std::printf("K%d, an Euler circuit of %zu arrows, replay area %d x %d\n\n", Knoten,
                kreis.size() - 1, kp2Normalgroesse.width(), kp2Normalgroesse.height());
    std::printf("| format | numbers | wall time | CPU time | bytes |\n|---|---|---|---|---|\n");
    for (const bool nummern : {false, true}) {
        Wiedergabeoptionen optionen;
        optionen.Nummern = nummern;
        const Bildseite seite =
            Wiedergabeseite(graph, kreis, kreis.size(), kp2Normalgroesse, optionen);
        for (const auto& [name, format] :
             {std::pair{"PNG", Bildformat::Png}, std::pair{"SVG", Bildformat::Svg},
              std::pair{"PDF", Bildformat::Pdf}}) {
            QElapsedTimer uhr;
            const double rechenbeginn = Prozesszeit();
            uhr.start();
            const QByteArray daten = BildDaten(format, seite);
            std::printf("| %s | %s | %.2f s | %.2f s | %lld |\n", name, nummern ? "yes" : "no",
                        static_cast<double>(uhr.nsecsElapsed()) / 1e9, Prozesszeit() - rechenbeginn,
                        static_cast<long long>(daten.size()));
            std::fflush(stdout);
        }
    }
    return 0;
}
