// The whiteboard's controls: a double tap on empty ground adds a node, a double tap on a
// node starts an edge that the next tap ends, Esc drops it, and Entf deletes the node
// or edge selected in the list that has the focus.
#include "tfeuler.h"

#include "graphansicht.h"
#include "knotenbearbeitung.h"
#include "tafelgesten.h"
#include "zeilenansicht.h"

#include <QShortcut>

void Tfeuler::TafelAnbinden() {
    connect(kp1, &Graphansicht::MausDoppelklick, this, &Tfeuler::kp1DK);
    auto* knotenLoeschen = new QShortcut(QKeySequence::Delete, LKnoten);
    knotenLoeschen->setContext(Qt::WidgetShortcut);
    connect(knotenLoeschen, &QShortcut::activated, this, &Tfeuler::B_LoeschenC);
    auto* kanteLoeschen = new QShortcut(QKeySequence::Delete, LKanten);
    kanteLoeschen->setContext(Qt::WidgetShortcut);
    connect(kanteLoeschen, &QShortcut::activated, this, &Tfeuler::B_KanteLoeschenC);
}

void Tfeuler::kp1DK(int x, int y) {
    if (tor.Gehalten()) {
        return;
    }
    if (const int knoten = KnotenUnterMaus(Zustand(), x, y, kp1->width(), kp1->height())) {
        // The first tap of the double tap caught the node and put it under the finger:
        // an edge is wanted, not that nudge.
        if (letzterZug && letzterZug->knoten == knoten &&
            letzterZug->stelle == tor.Historie().Stelle()) {
            tor.Rueckgaengig();
        }
        letzterZug.reset();
        bool begonnen = false;
        tor.GesteBeginnen([&](Graphzustand& graph) {
            begonnen = TafelkanteBeginnen(graph, x, y, kp1->width(), kp1->height());
        });
        if (begonnen) {
            kp1Paint();
        }
        return;
    }
    const std::optional<Koordinatentexte> punkt =
        Rasterpunkt(Zustand(), x, y, kp1->width(), kp1->height());
    if (punkt && KnotenAmRasterpunkt(Zustand(), *punkt) == 0) {
        Bearbeiten(
            [&](Graphzustand& graph) { return KnotenHinzufuegen(graph, punkt->x, punkt->y); });
    }
}

bool Tfeuler::TafelkanteAbbrechenC() {
    if (!TafelkanteOffen(Zustand())) {
        return false;
    }
    Mausfolge folge;
    tor.Geste([&](Graphzustand& graph) { folge = TafelkanteAbbrechen(graph); });
    MausfolgeAnwenden(folge);
    tor.GesteAbschliessen();
    return true;
}
