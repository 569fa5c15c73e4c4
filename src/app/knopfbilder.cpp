// Speed-button pictures, 16 × 16 pixels, drawn with a painter.
#include "knopfbilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>

namespace {

constexpr int Groesse = 16;

// A short arrow from (x1, y1) to (x2, y2) with a filled head.
void Pfeilchen(QPainter& p, QPointF von, QPointF nach, const QColor& farbe) {
    // Pen and brush are left changed on return, so a caller that draws afterwards sets its own.
    p.setPen(QPen(farbe, 1.5));
    p.drawLine(von, nach);
    const double winkel = std::atan2(nach.y() - von.y(), nach.x() - von.x());
    const double laenge = 4.0;
    // The head's two rear corners lie 4 pixels back from the tip, turned 0.6 radians to either
    // side of the shaft. For an arrow from (8, 6) to (15.5, 6) the angle is 0 and they fall near
    // (12.2, 8.3) and (12.2, 3.7).
    const QPointF a =
        nach - QPointF(laenge * std::cos(winkel - 0.6), laenge * std::sin(winkel - 0.6));
    const QPointF b =
        nach - QPointF(laenge * std::cos(winkel + 0.6), laenge * std::sin(winkel + 0.6));
    p.setBrush(farbe);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({nach, a, b}));
}

void Diskette(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(20, 20, 90), 1));
    p.setBrush(QColor(60, 80, 170));
    p.drawRect(r);
    p.setBrush(Qt::white);
    // The side insets are fixed while the heights scale, so r must be wider than 6 pixels for both
    // inner boxes to keep a width.
    p.drawRect(QRectF(r.left() + 2, r.top(), r.width() - 4, r.height() * 0.4));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(
        QRectF(r.left() + 3, r.bottom() - r.height() * 0.35, r.width() - 6, r.height() * 0.35));
}

void Zeichnen(QPainter& p, Knopfbild bild) {
    const QColor dunkel(30, 30, 30);
    const QPointF mitte(Groesse / 2.0, Groesse / 2.0);
    switch (bild) {
    case Knopfbild::Vergroessern:
    case Knopfbild::Verkleinern: {
        const bool aussen = bild == Knopfbild::Vergroessern;
        const QPointF ecken[] = {{1.5, 1.5}, {14.5, 1.5}, {1.5, 14.5}, {14.5, 14.5}};
        for (const QPointF& ecke : ecken) {
            // A quarter of the way out from the centre: corner 1.5 gives 8 - 6.5 * 0.25 = 6.375,
            // which keeps the four arrows apart in the middle.
            const QPointF innen = mitte + (ecke - mitte) * 0.25;
            aussen ? Pfeilchen(p, innen, ecke, dunkel) : Pfeilchen(p, ecke, innen, dunkel);
        }
        break;
    }
    case Knopfbild::Normalgroesse: {
        const QColor gruen(0, 140, 0);
        QPainterPath bogen;
        bogen.moveTo(13, 12);
        bogen.cubicTo(15, 4, 6, 1, 3.5, 7.5);
        p.setPen(QPen(gruen, 2));
        // drawPath also fills an open path, so a set brush would colour the area inside the bend.
        p.setBrush(Qt::NoBrush);
        p.drawPath(bogen);
        p.setPen(Qt::NoPen);
        p.setBrush(gruen);
        // The triangle covers the curve's end at (3.5, 7.5).
        p.drawPolygon(QPolygonF({QPointF(1, 4), QPointF(3, 12), QPointF(8, 7.5)}));
        break;
    }
    case Knopfbild::Laden:
        Diskette(p, QRectF(0.5, 3.5, 10, 11));
        // Drawn after the disk, which reaches to x = 10.5, so that the shaft's start stays visible
        // on it.
        Pfeilchen(p, QPointF(8, 6), QPointF(15.5, 6), QColor(0, 140, 0));
        break;
    case Knopfbild::Speichern:
        Diskette(p, QRectF(5.5, 4.5, 10, 11));
        Pfeilchen(p, QPointF(0.5, 2), QPointF(9, 8), QColor(200, 0, 0));
        break;
    case Knopfbild::Loeschen:
        p.setPen(QPen(QColor(0, 0, 255), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
        break;
    }
}

} // namespace

QIcon KnopfbildZeichnen(Knopfbild bild) {
    QPixmap pixmap(Groesse, Groesse);
    // A new pixmap's pixels are uninitialised.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Zeichnen(p, bild);
    // Painting must end before the icon takes the pixmap.
    p.end();
    return QIcon(pixmap);
}
