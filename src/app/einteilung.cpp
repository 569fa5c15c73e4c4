// How the window's columns share its size: as built at 1120 × 749; on a smaller screen
// the drawing areas give up the missing width and height, and the node list rows the
// left column cannot hold; in the presentation view the graph is fitted to its areas.
#include "tfeuler.h"

#include "animationsansicht.h"
#include "ansichtstransformation.h"
#include "dockanordnung.h"
#include "graphansicht.h"
#include "zeilenansicht.h"

#include <QLabel>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

/// The left column's lowest control ends at 658; this much column keeps a margin below.
constexpr int Spaltenbedarf = 666;
/// The node list as built, and the least it keeps: three rows.
constexpr QRect Knotenliste(16, 128, 177, 102);
constexpr int KnotenlisteMindesthoehe = 46;
/// The status label's built width.
constexpr int Statusbreite = 420;
/// Room around a node's pixel point for its dot and letter, at a line factor of 1.
constexpr int Buchstabenrand = 20;

} // namespace

void Tfeuler::Einteilen() {
    if (!linkeSpalte) {
        return;
    }
    LinkeSpalteEinpassen(height());
    const bool rollen = Panel12->height() > height();
    linkeSpalte->setVerticalScrollBarPolicy(rollen ? Qt::ScrollBarAlwaysOn
                                                   : Qt::ScrollBarAlwaysOff);
    const int spalte =
        Spaltenbreite +
        (rollen ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, linkeSpalte) : 0);
    eulergraphDock->MassSetzen(linkeSpalte, spalte);
    const int rechts = (width() - spalte) / 2;
    eulergraphDock->MassSetzen(Panel10, rechts);
    // The status label stays inside the middle, framed, at its indent of 24.
    const int mitte = width() - spalte - rechts;
    const int statusPlatz = std::max(0, mitte - 2 - 24 - 4);
    Label1->setFixedWidth(praesentation ? statusPlatz : std::min(Statusbreite, statusPlatz));
    if (praesentation) {
        MassstabEinpassen();
    }
}

void Tfeuler::LinkeSpalteEinpassen(int hoehe) {
    const int fehlt = std::max(0, Spaltenbedarf - hoehe);
    const int kuerzer = std::min(fehlt, Knotenliste.height() - KnotenlisteMindesthoehe);
    // The list takes whole rows; what lies below it keeps its distance to the list.
    LKnoten->Platzieren(Knotenliste.adjusted(0, 0, 0, -kuerzer));
    const int unten = LKnoten->geometry().bottom();
    for (const auto& [w, abstand] : unterDerKnotenliste) {
        w->move(w->x(), unten + abstand);
    }
    const int gekuerzt = Knotenliste.bottom() - unten;
    Panel12->resize(Spaltenbreite, std::max(hoehe, Spaltenbedarf - gekuerzt));
}

void Tfeuler::MassstabEinpassen() {
    const int rand = static_cast<int>(std::ceil(Buchstabenrand * Zustand().Anzeigestrich));
    // Both views show the graph at one scale, so that a replay stands where the graph does.
    // In kp2 a watched search's line covers the bottom edge; the graph stays clear of it.
    const int kp2Hoehe = kp2->height() - 2 * kp2->Streifenhoehe();
    tor.AnzeigeSetzen(std::min(Einpassmassstab(Zustand(), kp1->width(), kp1->height(), rand),
                               Einpassmassstab(Zustand(), kp2->width(), kp2Hoehe, rand)),
                      Zustand().Anzeigestrich);
    kp1->update();
}
