// Drawing the graph being edited.
#include "graphbild.h"

#include "ansichtstransformation.h"
#include "graphzustand.h"
#include "textformen.h"
#include "zeichenmittel.h"

#include <QPainter>

#include <vector>

namespace {

void KantenZeichnen(QPainter& maler, const Graphzustand& zustand,
                    const std::vector<Bildpunkt>& punkte) {
    const int knoten = zustand.Knotenzahl();
    for (const QString& zeile : zustand.LKanten.Zeilen()) {
        // An unreadable line must not end a paint event; the file loader refuses them.
        const std::optional<Kantenenden> enden = KantenendenImGraph(zeile, knoten);
        if (!enden) {
            continue;
        }
        const Bildpunkt a = punkte[static_cast<std::size_t>(enden->a)];
        const Bildpunkt b = punkte[static_cast<std::size_t>(enden->b)];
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

QImage kp1Bild(const Graphzustand& zustand, QSize kp1Groesse, bool beschriften) {
    QImage bild(kp1Groesse, QImage::Format_RGB32);
    if (bild.isNull()) {
        return bild;
    }
    bild.fill(Qt::white);
    QPainter maler(&bild);
    const std::vector<Bildpunkt> punkte =
        Bildpunkte(zustand, kp1Groesse.width(), kp1Groesse.height());
    GraphZeichnen(maler, zustand, punkte, beschriften);
    if (zustand.Kantenzug && KnotenImGraph(zustand.Griffknoten, zustand.Knotenzahl())) {
        const Bildpunkt griff = punkte[static_cast<std::size_t>(zustand.Griffknoten)];
        maler.setPen(Qt::black);
        LinieZeichnen(maler, QPoint(griff.x, griff.y), QPoint(zustand.MausX, zustand.MausY));
    }
    return bild;
}
