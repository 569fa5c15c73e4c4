// What the undo history costs on the largest graphs: the heap it holds once 100
// steps of one kind are kept (measured as the heap in use with the history minus
// the heap in use after forgetting it), and the time to record a step and to undo
// and redo one.
#include "graphzustand.h"
#include "kantenbearbeitung.h"
#include "knotenbearbeitung.h"
#include "textformen.h"
#include "verlauf.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <malloc.h>
#include <utility>

namespace {

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// n nodes on a grid; every node joined to the next `nachbarn` nodes (wrapping round),
// with a loop at each when mitSchleifen; the complete graph when nachbarn >= n.
void Graph(Graphzustand& zustand, int n, int nachbarn, bool mitSchleifen) {
    QStringList knoten;
    QStringList kanten;
    for (int i = 1; i <= n; ++i) {
        knoten << KnotenZeile(i, i % 10, i / 10);
        zustand.Punkte[i] = {static_cast<double>(i % 10), static_cast<double>(i / 10)};
    }
    for (int i = 1; i <= n; ++i) {
        if (mitSchleifen) {
            kanten << KantenZeile(i, i);
        }
        if (nachbarn >= n) {
            for (int j = i + 1; j <= n; ++j) {
                kanten << KantenZeile(i, j);
            }
        } else {
            for (int k = 1; k <= nachbarn; ++k) {
                kanten << KantenZeile(i, (i + k - 1) % n + 1);
            }
        }
    }
    zustand.LKnoten.Setzen(knoten);
    zustand.LKanten.Setzen(kanten);
    zustand.Zoom = 1.0;
}

struct Messung {
    std::size_t bytes = 0;
    int schritte = 0;
    double aufzeichnenUs = 0;
    double rueckgaengigUs = 0;
    double wiederholenUs = 0;
};

using Aufbau = std::function<void(Graphzustand&)>;

Messung Messen(const Aufbau& aufbauen,
               const std::function<void(Graphzustand&, int, const Aufbau&)>& befehl) {
    Messung m;
    Graphzustand zustand;
    aufbauen(zustand);
    Verlauf verlauf;
    QElapsedTimer uhr;
    qint64 aufzeichnen = 0;
    // More steps than the bound: the oldest are forgotten as the history goes on.
    constexpr int Befehle = Verlauf::Standardgrenze + 20;
    for (int i = 0; i < Befehle; ++i) {
        const Graphstand vorher = Graphstand::Von(zustand);
        befehl(zustand, i, aufbauen);
        uhr.start();
        verlauf.Aufzeichnen(vorher, Graphstand::Von(zustand), Schrittart::Bearbeitung);
        aufzeichnen += uhr.nsecsElapsed();
    }
    m.schritte = verlauf.Schritte();
    m.aufzeichnenUs = static_cast<double>(aufzeichnen) / Befehle / 1e3;

    const std::size_t mit = HeapInUse();
    Verlauf leer;
    std::swap(verlauf, leer);
    leer.Neubeginn();
    const std::size_t ohne = HeapInUse();
    m.bytes = mit > ohne ? mit - ohne : 0;

    // Undo and redo through a fresh full history.
    for (int i = 0; i < Verlauf::Standardgrenze; ++i) {
        const Graphstand vorher = Graphstand::Von(zustand);
        befehl(zustand, Befehle + i, aufbauen);
        verlauf.Aufzeichnen(vorher, Graphstand::Von(zustand), Schrittart::Bearbeitung);
    }
    uhr.start();
    int n = 0;
    while (const Graphstand* stand = verlauf.Rueckgaengig()) {
        stand->Einsetzen(zustand);
        ++n;
    }
    m.rueckgaengigUs = static_cast<double>(uhr.nsecsElapsed()) / n / 1e3;
    uhr.start();
    while (const Graphstand* stand = verlauf.Wiederholen()) {
        stand->Einsetzen(zustand);
    }
    m.wiederholenUs = static_cast<double>(uhr.nsecsElapsed()) / n / 1e3;
    return m;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);

    struct Fall {
        const char* name;
        int nachbarn;
        bool schleifen;
    };
    const Fall faelle[] = {
        {"100 nodes, 300 edges", 3, false},
        {"100 nodes, complete with loops (5050 edge lines)", MaxKnoten, true},
    };
    const struct {
        const char* name;
        std::function<void(Graphzustand&, int, const Aufbau&)> befehl;
    } befehle[] = {
        {"move a node (Ändern)",
         [](Graphzustand& z, int i, const Aufbau&) {
             KnotenAendern(z, i % z.Knotenzahl(), QString::number(i % 7 + 0.25),
                           QString::number(i % 5));
         }},
        {"add and delete an edge in turn",
         [](Graphzustand& z, int i, const Aufbau&) {
             if (i % 2 == 0) {
                 KanteHinzufuegen(z, QStringLiteral("A"), QStringLiteral("A"));
             } else {
                 KanteLoeschen(z, z.LKanten.IndexVon(QStringLiteral("A-A")));
             }
         }},
        {"delete node 1 (all edge lines renumbered)",
         [](Graphzustand& z, int, const Aufbau& aufbauen) {
             if (z.Knotenzahl() == 0) {
                 aufbauen(z);
             }
             KnotenLoeschen(z, 0);
         }},
    };
    for (const Fall& fall : faelle) {
        std::printf("%s\n", fall.name);
        for (const auto& b : befehle) {
            const Messung m =
                Messen([&](Graphzustand& z) { Graph(z, MaxKnoten, fall.nachbarn, fall.schleifen); },
                       b.befehl);
            std::printf("  %-44s %3d steps kept: %9zu bytes (%7zu per step); record %7.1f us, "
                        "undo %7.1f us, redo %7.1f us\n",
                        b.name, m.schritte, m.bytes, m.schritte ? m.bytes / m.schritte : 0,
                        m.aufzeichnenUs, m.rueckgaengigUs, m.wiederholenUs);
        }
    }
    return 0;
}
