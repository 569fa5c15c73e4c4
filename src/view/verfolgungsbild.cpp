// Drawing one step of a watched search.
#include "verfolgungsbild.h"

#include "ansichtstransformation.h"
#include "fehler.h"
#include "pfeil.h"
#include "textformen.h"
#include "wiedergabebild.h"
#include "zeichenmittel.h"

#include <QPainter>

namespace {

const QColor Kantengrau(210, 210, 210);
const QColor Rueckgaberot(220, 0, 0);
constexpr int Rueckgabebreite = 2;

} // namespace

void VerfolgungsbildZeichnen(QPainter& maler, const Graphzustand& zustand,
                             const std::vector<int>& pfad, int zurueckgegeben, QSize bereich,
                             qreal strichfaktor) {
    const int n = zustand.Knotenzahl();
    const auto punkt = [&](int k) {
        return Verkleinert(Knotenbildpunkt(zustand, k, bereich.width(), bereich.height()),
                           strichfaktor);
    };
    maler.save();
    // The letters' font already: the returned arrow ends short of its node's letter.
    maler.setFont(Zeichenschrift());
    StrichEinstellen(maler, Darstellung{1.0, strichfaktor});
    // Where the path may go: every edge of the graph, faint under the arrows.
    maler.setPen(Kantengrau);
    for (const QString& zeile : zustand.LKanten.Zeilen()) {
        Kantenenden e;
        try {
            e = KantenEnden(zeile);
        } catch (const Fehler&) {
            continue; // the search refused such a graph before its first step
        }
        if (e.a >= 1 && e.a <= n && e.b >= 1 && e.b <= n) {
            const Bildpunkt a = punkt(e.a);
            const Bildpunkt b = punkt(e.b);
            LinieZeichnen(maler, QPoint(a.x, a.y), QPoint(b.x, b.y));
        }
    }
    if (zurueckgegeben != 0 && !pfad.empty()) {
        const Bildpunkt von = punkt(zurueckgegeben);
        const Bildpunkt bis = punkt(pfad.back());
        maler.setPen(QPen(Rueckgaberot, Rueckgabebreite, Qt::DashLine));
        if (pfad.back() >= 1 && pfad.back() <= n) {
            PfeilZumKnoten(maler, QPoint(von.x, von.y), QPoint(bis.x, bis.y), pfad.back());
        } else {
            Pfeil(maler, von.x, von.y, bis.x, bis.y);
        }
    }
    maler.restore();
    // The path's arrows and the nodes scale themselves.
    Wiedergabeoptionen optionen;
    optionen.Strichfaktor = strichfaktor;
    WiedergabebildZeichnen(maler, zustand, pfad, pfad.size(), bereich, optionen);
}
