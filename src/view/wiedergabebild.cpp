// Drawing the steps of a replay.
#include "wiedergabebild.h"

#include "textformen.h"

#include "ansichtstransformation.h"
#include "pfeil.h"
#include "zeichenmittel.h"

#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <cmath>

namespace {

const QColor Pfeilblau(0, 0, 255);
const QColor Kreisbraun(128, 0, 0);
/// How far a step number stands from the middle of its arrow, across it.
constexpr double Nummernabstand = 9.0;
/// Where along its arrow a step number stands, from its start.
constexpr double Nummernstelle = 0.4;

/// The arrow to node k's point `bis`; k's letter will stand over it where k is a node of
/// the graph and the options draw letters.
void PfeilZeichnen(QPainter& maler, const Graphzustand& zustand, Bildpunkt von, Bildpunkt bis,
                   int k, int nummer, const Wiedergabeoptionen& optionen) {
    maler.setPen(Strich(maler, Pfeilblau));
    if (optionen.Buchstaben && k >= 1 && k <= zustand.Knotenzahl()) {
        PfeilZumKnoten(maler, QPoint(von.x, von.y), QPoint(bis.x, bis.y), k);
    } else {
        Pfeil(maler, von.x, von.y, bis.x, bis.y);
    }
    if (!optionen.Nummern || nummer <= 0) {
        return;
    }
    // Short of the middle: two arrows crossing at their middles keep their numbers apart.
    const QPointF stelle(von.x + Nummernstelle * (static_cast<double>(bis.x) - von.x),
                         von.y + Nummernstelle * (static_cast<double>(bis.y) - von.y));
    if (!ImBildbereich(maler, stelle.toPoint(), 64)) {
        return;
    }
    // To the left of the direction of travel; straight up for a step that stays put.
    const double dx = static_cast<double>(bis.x) - von.x;
    const double dy = static_cast<double>(bis.y) - von.y;
    const double laenge = std::hypot(dx, dy);
    const QPointF quer = laenge > 0 ? QPointF(dy / laenge, -dx / laenge) : QPointF(0, -1);
    const QString text = QString::number(nummer);
    const QFontMetrics masse = maler.fontMetrics();
    const QPointF mittelpunkt = stelle + Nummernabstand * quer;
    const QRectF kasten(mittelpunkt.x() - masse.horizontalAdvance(text) / 2.0,
                        mittelpunkt.y() - masse.height() / 2.0, masse.horizontalAdvance(text),
                        masse.height());
    maler.drawText(kasten, Qt::AlignCenter, text);
}

void KnotenUndBuchstaben(QPainter& maler, const Graphzustand& zustand, QSize bereich,
                         const Wiedergabeoptionen& optionen) {
    maler.setBrush(Knotengelb);
    maler.setPen(Strich(maler, Kreisbraun));
    const std::vector<Bildpunkt> punkte = Zeichenpunkte(zustand, bereich, optionen.Strichfaktor);
    const int knoten = static_cast<int>(punkte.size()) - 1;
    for (int i = 1; i <= knoten; ++i) {
        KnotenkreisZeichnen(maler, punkte[static_cast<std::size_t>(i)]);
    }
    // Letters without a box: the arrows under them stay visible.
    maler.setBrush(Qt::NoBrush);
    if (!optionen.Buchstaben) {
        return;
    }
    for (int i = 1; i <= knoten; ++i) {
        BuchstabeSchreiben(maler, punkte[static_cast<std::size_t>(i)], i, false);
    }
}

} // namespace

Bildpunkt WiedergabeschrittZeichnen(QPainter& maler, const Graphzustand& zustand, int k,
                                    std::optional<Bildpunkt> vorher, int nummer, QSize bereich,
                                    const Wiedergabeoptionen& optionen) {
    // The step's own entry: a graph cleared during a run leaves it in the table.
    const Bildpunkt p = Knotenbildpunkt(zustand, k, bereich.width(), bereich.height());
    maler.save();
    StrichEinstellen(maler, Darstellung{1.0, optionen.Strichfaktor});
    maler.setPen(Pfeilblau);
    if (vorher) {
        PfeilZeichnen(maler, zustand, Verkleinert(*vorher, optionen.Strichfaktor),
                      Verkleinert(p, optionen.Strichfaktor), k, nummer, optionen);
    }
    KnotenUndBuchstaben(maler, zustand, bereich, optionen);
    maler.restore();
    return p;
}

void WiedergabebildZeichnen(QPainter& maler, const Graphzustand& zustand,
                            const std::vector<int>& knoten, std::size_t schritte, QSize bereich,
                            const Wiedergabeoptionen& optionen) {
    maler.setFont(Zeichenschrift());
    schritte = std::min(schritte, knoten.size());
    if (schritte == 0) {
        return;
    }
    if (Bildschirmpixel(maler)) {
        // The window draws every node and letter again after each arrow; at the end they
        // stand over all arrows, and each redraw covered the same pixels as the last (a
        // letter's white halo first wipes what its soft edge had blended). So the arrows
        // first and the nodes and letters once give the same pixels, and a line of
        // thousands of steps no longer draws its hundred letters thousands of times.
        maler.save();
        StrichEinstellen(maler, Darstellung{1.0, optionen.Strichfaktor});
        std::optional<Bildpunkt> vorher;
        for (std::size_t s = 0; s < schritte; ++s) {
            const Bildpunkt p =
                Knotenbildpunkt(zustand, knoten[s], bereich.width(), bereich.height());
            if (vorher) {
                PfeilZeichnen(maler, zustand, Verkleinert(*vorher, optionen.Strichfaktor),
                              Verkleinert(p, optionen.Strichfaktor), knoten[s], static_cast<int>(s),
                              optionen);
            }
            vorher = p;
        }
        KnotenUndBuchstaben(maler, zustand, bereich, optionen);
        maler.restore();
        return;
    }
    for (std::size_t s = 1; s < schritte; ++s) {
        PfeilZeichnen(maler, zustand,
                      Knotenbildpunkt(zustand, knoten[s - 1], bereich.width(), bereich.height()),
                      Knotenbildpunkt(zustand, knoten[s], bereich.width(), bereich.height()),
                      knoten[s], static_cast<int>(s), optionen);
    }
    KnotenUndBuchstaben(maler, zustand, bereich, optionen);
}

std::optional<std::vector<int>> Wiedergabeknoten(const Graphzustand& zustand,
                                                 const QString& zeile) {
    std::vector<int> knoten;
    const int knotenzahl = zustand.Knotenzahl();
    for (const QChar zeichen : zeile) {
        const int k = BuchstabenKnoten(zeichen);
        if (k < 1 || k > knotenzahl) {
            return std::nullopt;
        }
        knoten.push_back(k);
    }
    return knoten;
}
