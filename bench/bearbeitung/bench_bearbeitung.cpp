// How long the editing commands take on the largest graph the tables hold:
// deleting a node renumbers every edge line, and an idle mouse move hit-tests
// every node. Prints the median and the 90th percentile over many runs.
#include "graphzustand.h"
#include "kantenbearbeitung.h"
#include "knotenbearbeitung.h"
#include "mausbearbeitung.h"
#include "textformen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Durchlaeufe = 300;

// The complete graph on n nodes with a loop at each, as a loaded file could give it.
void VollerGraph(Graphzustand& zustand, int n) {
    QStringList knoten;
    QStringList kanten;
    for (int i = 1; i <= n; ++i) {
        knoten << KnotenZeile(i, i % 10, i / 10);
        zustand.Punkte[i] = {static_cast<double>(i % 10), static_cast<double>(i / 10)};
        for (int j = i; j <= n; ++j) {
            kanten << KnotenBuchstabe(i) + QLatin1Char('-') + KnotenBuchstabe(j);
        }
    }
    zustand.LKnoten.Setzen(knoten);
    zustand.LKanten.Setzen(kanten);
    zustand.Zoom = 1.0;
}

void Messen(const char* was, const std::function<void()>& vorbereiten,
            const std::function<void()>& befehl) {
    std::vector<double> zeiten;
    zeiten.reserve(Durchlaeufe);
    QElapsedTimer uhr;
    for (int i = 0; i < Durchlaeufe; ++i) {
        vorbereiten();
        uhr.start();
        befehl();
        zeiten.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e3);
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("%-52s median %9.1f us   90%% %9.1f us   (%d runs)\n", was,
                zeiten[zeiten.size() / 2], zeiten[zeiten.size() * 9 / 10], Durchlaeufe);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);
    Graphzustand zustand;

    for (int n : {28, MaxKnoten}) {
        VollerGraph(zustand, n);
        std::printf("complete graph with loops: %d nodes, %d edge lines\n", zustand.Knotenzahl(),
                    zustand.Kantenzahl());
        Messen(
            "delete node 1 (every edge line renumbered)", [&] { VollerGraph(zustand, n); },
            [&] { KnotenLoeschen(zustand, 0); });
        Messen(
            "delete the last node (its edges dropped)", [&] { VollerGraph(zustand, n); },
            [&] { KnotenLoeschen(zustand, n - 1); });
        Messen(
            "add an edge listed already (lookup of Z-Z)", [] {},
            [&] { KanteHinzufuegen(zustand, QStringLiteral("Z"), QStringLiteral("Z")); });
        Messen(
            "idle mouse move over no node (hit test)", [] {},
            [&] { MausBewegt(zustand, -50, -50, 458, 663); });
        Messen(
            "drag move of a node",
            [&] {
                zustand.Ziehen = true;
                zustand.Griffknoten = 1;
            },
            [&] { MausBewegt(zustand, 120, 80, 458, 663); });
    }
    return 0;
}
