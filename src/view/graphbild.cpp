// Drawing the graph being edited.
#include "graphbild.h"

#include "graphzustand.h"
#include "textformen.h"
#include "zeichenmittel.h"

#include <QPainter>

namespace {

const QColor Knotengelb(255, 255, 0);

void KantenZeichnen(QPainter& maler, const Graphzustand& zustand, QSize kp1Groesse) {
    const int knoten = GezeichneteKnoten(zustand);
    for (const QString& zeile : zustand.LKanten.Zeilen()) {
        // An unreadable line must not end a paint event; the file loader refuses them.
        const std::optional<Kantenenden> enden = KantenendenImGraph(zeile, knoten);
        if (!enden) {
            continue;
        }
        const Bildpunkt a = Knotenpunkt(zustand, enden->a, kp1Groesse);
        const Bildpunkt b = Knotenpunkt(zustand, enden->b, kp1Groesse);
        LinieZeichnen(maler, QPoint(a.x, a.y), QPoint(b.x, b.y));
    }
}

} // namespace

void xkp1Paint(QPainter& maler, Graphzustand& zustand, QSize kp1Groesse, bool beschriften) {
    maler.setFont(Zeichenschrift());
    maler.setPen(Qt::black);
    maler.setBrush(Knotengelb);
    KantenZeichnen(maler, zustand, kp1Groesse);

    const int knoten = GezeichneteKnoten(zustand);
    for (int i = 1; i <= knoten; ++i) {
        const Bildpunkt p = Knotenpunkt(zustand, i, kp1Groesse);
        zustand.Bildpunkte[static_cast<std::size_t>(i)] = p;
        KnotenkreisZeichnen(maler, p);
    }
    if (beschriften) {
        for (int i = 1; i <= knoten; ++i) {
            BuchstabeSchreiben(maler, zustand.Bildpunkte[static_cast<std::size_t>(i)], i, true);
        }
    }
}

QImage kp1Bild(Graphzustand& zustand, QSize kp1Groesse, bool beschriften) {
    QImage bild(kp1Groesse, QImage::Format_RGB32);
    if (bild.isNull()) {
        // Nothing to paint on before the view is laid out; the hit tests still need the points.
        for (int i = 1; i <= GezeichneteKnoten(zustand); ++i) {
            zustand.Bildpunkte[static_cast<std::size_t>(i)] = Knotenpunkt(zustand, i, kp1Groesse);
        }
        return bild;
    }
    bild.fill(Qt::white);
    QPainter maler(&bild);
    xkp1Paint(maler, zustand, kp1Groesse, beschriften);
    if (zustand.Kantenzug && zustand.Griffknoten >= 1 &&
        zustand.Griffknoten <= GezeichneteKnoten(zustand)) {
        const Bildpunkt griff = zustand.Bildpunkte[static_cast<std::size_t>(zustand.Griffknoten)];
        maler.setPen(Qt::black);
        LinieZeichnen(maler, QPoint(griff.x, griff.y), QPoint(zustand.MausX, zustand.MausY));
    }
    return bild;
}
