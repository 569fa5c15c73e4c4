// Drawing the graph being edited.
#include "graphbild.h"

#include "ansichtstransformation.h"
#include "graphzustand.h"
#include "textformen.h"
#include "zeichenmittel.h"

#include <QPainter>
#include <QPen>

#include <vector>

namespace {

/// The red ring around the node an edge begun by a double tap starts from: its radius
/// and its pen, clear of the node's circle.
constexpr int Startringradius = 7;
constexpr int Startringstrich = 2;

void KantenZeichnen(QPainter& maler, const Graphzustand& zustand,
                    const std::vector<Bildpunkt>& punkte) {
    const int knoten = zustand.Knotenzahl();
    // A repeated line only draws its pixels again (antialiased, in the presentation view,
    // it darkened its own soft edge): each edge once is the picture, and a redraw costs the
    // edges, not the lines. An unreadable line is left out; the file loader refuses them.
    for (const Kantenenden& enden : zustand.Kantenpaare()) {
        if (!KnotenImGraph(enden.a, knoten) || !KnotenImGraph(enden.b, knoten)) {
            continue;
        }
        const Bildpunkt a = punkte[static_cast<std::size_t>(enden.a)];
        const Bildpunkt b = punkte[static_cast<std::size_t>(enden.b)];
        LinieZeichnen(maler, QPoint(a.x, a.y), QPoint(b.x, b.y));
    }
}

void GraphZeichnen(QPainter& maler, const Graphzustand& zustand,
                   const std::vector<Bildpunkt>& punkte, bool beschriften) {
    maler.setFont(Zeichenschrift());
    maler.setPen(Strich(maler, Qt::black));
    maler.setBrush(Knotengelb);
    KantenZeichnen(maler, zustand, punkte);

    const int knoten = zustand.Knotenzahl();
    for (int i = 1; i <= knoten; ++i) {
        KnotenkreisZeichnen(maler, punkte[static_cast<std::size_t>(i)]);
    }
    if (beschriften) {
        for (int i = 1; i <= knoten; ++i) {
            BuchstabeSchreiben(maler, punkte[static_cast<std::size_t>(i)], i, true);
        }
    }
}

} // namespace

void xkp1Paint(QPainter& maler, const Graphzustand& zustand, QSize kp1Groesse, bool beschriften) {
    GraphZeichnen(maler, zustand, Bildpunkte(zustand, kp1Groesse.width(), kp1Groesse.height()),
                  beschriften);
}

QImage kp1Bild(const Graphzustand& zustand, QSize kp1Groesse, bool beschriften,
               const Darstellung& darstellung) {
    QImage bild = Bildflaeche(kp1Groesse, darstellung);
    if (bild.isNull()) {
        return bild;
    }
    QPainter maler(&bild);
    StrichEinstellen(maler, darstellung);
    const std::vector<Bildpunkt> punkte =
        Zeichenpunkte(zustand, kp1Groesse, darstellung.Strichfaktor);
    GraphZeichnen(maler, zustand, punkte, beschriften);
    if (zustand.Kantenzug && KnotenImGraph(zustand.Griffknoten, zustand.Knotenzahl())) {
        const Bildpunkt griff = punkte[static_cast<std::size_t>(zustand.Griffknoten)];
        const Bildpunkt maus =
            Verkleinert({zustand.MausX, zustand.MausY}, darstellung.Strichfaktor);
        maler.setPen(Qt::black);
        LinieZeichnen(maler, QPoint(griff.x, griff.y), QPoint(maus.x, maus.y));
        if (zustand.Tafelkante && ImBildbereich(maler, QPoint(griff.x, griff.y), 10)) {
            // The node an edge begun by a double-click starts from: a red ring around it.
            maler.setPen(QPen(Qt::red, Startringstrich));
            maler.setBrush(Qt::NoBrush);
            maler.drawEllipse(QPoint(griff.x, griff.y), Startringradius, Startringradius);
        }
    }
    return bild;
}
