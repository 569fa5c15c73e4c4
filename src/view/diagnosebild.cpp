// Drawing the findings of an Euler search without results.
#include "diagnosebild.h"

#include "ansichtstransformation.h"
#include "eulerdiagnose.h"
#include "graphzustand.h"
#include "textformen.h"
#include "zeichenmittel.h"

#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

// Paints the graph with the reasons against an Euler trail marked on it, in layers where the later
// cover the earlier. Edges come first, then the rings around odd nodes and the start node, then
// node circles and letters, and last the degrees and the caption. DiagnosebildZeichnen fixes this
// order and sets the font that the later steps measure with. The helpers set the pens and brushes
// they need on the shared painter and do not restore them.
const QColor Befundrot(220, 0, 0);
const QColor Kreisbraun(128, 0, 0);
const QColor Startblau(0, 0, 255);
constexpr int Ringradius = 8;
constexpr int Randabstand = 6;

void KantenZeichnen(QPainter& maler, const Graphzustand& zustand, const Eulerdiagnose& diagnose,
                    QSize bereich) {
    const QStringList& zeilen = zustand.LKanten.Zeilen();
    const int knoten = zustand.Knotenzahl();
    const std::vector<Bildpunkt> punkte = Bildpunkte(zustand, bereich.width(), bereich.height());
    const QPen normal = Strich(maler, Qt::black);
    const QPen markiert = Strich(maler, Befundrot, 3);
    for (int i = 0; i < zeilen.size(); ++i) {
        // A line without two ends in the graph is skipped but still counted in i, because the
        // lists of the diagnosis name edges by their line index.
        const std::optional<Kantenenden> enden = KantenendenImGraph(zeilen[i], knoten);
        if (!enden) {
            continue;
        }
        const auto& unerreichbar = diagnose.UnerreichbareKanten;
        const auto& doppelt = diagnose.DoppelteKanten;
        const bool befund =
            std::find(unerreichbar.begin(), unerreichbar.end(), i) != unerreichbar.end() ||
            std::find(doppelt.begin(), doppelt.end(), i) != doppelt.end();
        maler.setPen(befund ? markiert : normal);
        const Bildpunkt a = punkte[static_cast<std::size_t>(enden->a)];
        const Bildpunkt b = punkte[static_cast<std::size_t>(enden->b)];
        if (enden->a == enden->b && befund) {
            // A self loop has no line of its own: ring the node instead.
            maler.setBrush(Qt::NoBrush);
            // Radius 12 keeps this ring apart from the one of radius 8 that an odd node or the
            // start node gets around the same centre.
            maler.drawEllipse(QPoint(a.x, a.y), Ringradius + 4, Ringradius + 4);
            continue;
        }
        LinieZeichnen(maler, QPoint(a.x, a.y), QPoint(b.x, b.y));
    }
}

/// The rings go under the nodes and letters, the degrees over them.
void UngeradeZeichnen(QPainter& maler, const Graphzustand& zustand, const Eulerdiagnose& diagnose,
                      QSize bereich, bool ringe) {
    // An open Euler trail may begin and end at two odd nodes, so up to two are no obstacle. In the
    // complete graph of four nodes all four have degree 3, and each gets a ring and a 3.
    if (diagnose.UngeradeKnoten.size() <= 2) {
        return;
    }
    const QPen ring = Strich(maler, Befundrot, 2);
    for (const UngeraderKnoten& u : diagnose.UngeradeKnoten) {
        const Bildpunkt p = Knotenbildpunkt(zustand, u.Knoten, bereich.width(), bereich.height());
        if (ringe) {
            maler.setPen(ring);
            maler.setBrush(Qt::NoBrush);
            maler.drawEllipse(QPoint(p.x, p.y), Ringradius, Ringradius);
        } else {
            // The degree above and right of the ring, clear of the letter below right.
            const QFontMetrics masse = maler.fontMetrics();
            maler.setPen(Befundrot);
            // drawText takes the baseline, so the descent is subtracted as well: with a descent of
            // 3 the baseline lies 13 pixels above the node's centre and the text ends 10 above it.
            maler.drawText(p.x + Ringradius + 2, p.y - Ringradius - 2 - masse.descent(),
                           QString::number(u.Grad));
        }
    }
}

/// Where the search began, when it could not reach every edge from there: in the blue
/// the replay draws its path in.
void StartZeichnen(QPainter& maler, const Graphzustand& zustand, const Eulerdiagnose& diagnose,
                   QSize bereich) {
    if (diagnose.UnerreichbareKanten.empty() || diagnose.Startknoten < 1) {
        return;
    }
    const Bildpunkt p =
        Knotenbildpunkt(zustand, diagnose.Startknoten, bereich.width(), bereich.height());
    maler.setPen(Strich(maler, Startblau, 2));
    maler.setBrush(Qt::NoBrush);
    // Same centre, radius and pen width as the red ring: where the start node is marked as odd
    // too, the blue one, drawn later, covers it.
    maler.drawEllipse(QPoint(p.x, p.y), Ringradius, Ringradius);
}

// Each line gets its own white box, so that it stays readable over the drawing. With a font height
// of 16 the boxes begin at 6, 24 and 42; lines are not wrapped, so a long one runs on past the
// right edge.
void BeschriftungSchreiben(QPainter& maler, const Eulerdiagnose& diagnose) {
    const QFontMetrics masse = maler.fontMetrics();
    int oben = Randabstand;
    for (const QString& zeile : diagnose.Beschriftung) {
        const QRect kasten(Randabstand, oben, masse.horizontalAdvance(zeile) + 4, masse.height());
        maler.fillRect(kasten, Qt::white);
        maler.setPen(Befundrot);
        maler.drawText(kasten.left() + 2, oben + masse.ascent(), zeile);
        oben += masse.height() + 2;
    }
}

} // namespace

// The diagnosis must belong to this graph, since its node numbers and edge indices are looked up
// here directly.
void DiagnosebildZeichnen(QPainter& maler, const Graphzustand& zustand,
                          const Eulerdiagnose& diagnose, QSize bereich) {
    // Set before anything is measured: the degrees and the caption are placed by the painter's
    // font metrics.
    maler.setFont(Zeichenschrift());
    KantenZeichnen(maler, zustand, diagnose, bereich);
    UngeradeZeichnen(maler, zustand, diagnose, bereich, true);
    StartZeichnen(maler, zustand, diagnose, bereich);

    maler.setPen(Strich(maler, Kreisbraun));
    maler.setBrush(Knotengelb);
    const std::vector<Bildpunkt> punkte = Bildpunkte(zustand, bereich.width(), bereich.height());
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        KnotenkreisZeichnen(maler, punkte[i]);
    }
    maler.setBrush(Qt::NoBrush);
    // A pass of its own after all circles, so that no circle of a neighbouring node covers a
    // letter.
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        BuchstabeSchreiben(maler, punkte[i], static_cast<int>(i), false);
    }
    // The second call writes the degrees, which the circles and letters would otherwise paint
    // over.
    UngeradeZeichnen(maler, zustand, diagnose, bereich, false);
    BeschriftungSchreiben(maler, diagnose);
}
