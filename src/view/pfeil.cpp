// Arrow heads about 14 pixels long, opening about 15 degrees to each side.
#include "pfeil.h"

#include "zeichenmittel.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr long double Halbwinkel = 0.264346095279206L;
constexpr long double Schenkel = 14.0L;
constexpr long double Pi = 3.14159265358979323846264338327950288L;

int Begrenzt(long long wert) {
    if (wert < INT_MIN) {
        return INT_MIN;
    }
    if (wert > INT_MAX) {
        return INT_MAX;
    }
    return static_cast<int>(wert);
}

QPoint Widerhaken(double w, long double delta, bool nachLinks, int X2, int Y2) {
    const long double a = static_cast<long double>(w) + delta;
    // nearbyint rounds halves to even under the default rounding mode.
    long long ex = std::llrint(std::nearbyint(Schenkel * std::cos(a)));
    long long ey = std::llrint(std::nearbyint(Schenkel * std::sin(a)));
    // The angle comes from an arctangent, which only covers the right half-plane.
    if (nachLinks) {
        ex = -ex;
        ey = -ey;
    }
    return {Begrenzt(static_cast<long long>(X2) + ex), Begrenzt(static_cast<long long>(Y2) - ey)};
}

/// Whether the head of the arrow from von with its tip at spitze touches the area.
bool KopfTrifft(QPoint von, QPoint spitze, const QPainterPath& flaeche) {
    const std::optional<Pfeilkopf> kopf = PfeilkopfPunkte(von.x(), von.y(), spitze.x(), spitze.y());
    if (!kopf) {
        return flaeche.contains(QPointF(spitze));
    }
    QPainterPath dreieck;
    dreieck.addPolygon(QPolygonF{QPointF((*kopf)[0]), QPointF((*kopf)[1]), QPointF((*kopf)[2])});
    dreieck.closeSubpath();
    return flaeche.intersects(dreieck);
}

/// How far from p the area reaches at most.
double Reichweite(QPoint p, const QPainterPath& flaeche) {
    const QRectF r = flaeche.boundingRect();
    double weiteste = 0;
    for (const QPointF& ecke : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        weiteste = std::max(weiteste, std::hypot(ecke.x() - p.x(), ecke.y() - p.y()));
    }
    return weiteste;
}

} // namespace

std::optional<Pfeilkopf> PfeilkopfPunkte(int X1, int Y1, int X2, int Y2) {
    if (X1 == X2 && Y1 == Y2) {
        return std::nullopt;
    }
    double w;
    if (X2 != X1) {
        // Differences in 64 bits: pixel points may sit at the ends of the int range.
        const long double dy = static_cast<long double>(static_cast<long long>(Y2) - Y1);
        const long double dx = static_cast<long double>(static_cast<long long>(X2) - X1);
        w = static_cast<double>(Pi - std::atan(dy / dx));
    } else {
        w = static_cast<double>(Y2 < Y1 ? -Pi / 2 : Pi / 2);
    }
    const bool nachLinks = X1 > X2;
    return Pfeilkopf{Widerhaken(w, -Halbwinkel, nachLinks, X2, Y2), QPoint(X2, Y2),
                     Widerhaken(w, Halbwinkel, nachLinks, X2, Y2)};
}

QPoint Pfeilende(QPoint von, QPoint bis, const QPainterPath& buchstabe, const QPainterPath& kreis) {
    if (!KopfTrifft(von, bis, buchstabe)) {
        return bis;
    }
    const double dx = static_cast<double>(von.x()) - bis.x();
    const double dy = static_cast<double>(von.y()) - bis.y();
    const double laenge = std::hypot(dx, dy);
    // Farther back the head reaches neither area.
    const double weiteste = std::max(Reichweite(bis, buchstabe), Reichweite(bis, kreis)) +
                            static_cast<double>(Schenkel);
    // Half-pixel steps: no whole point of the line is passed over.
    for (double s = 0.5; s < std::min(laenge, weiteste + 1); s += 0.5) {
        const QPoint spitze(Begrenzt(bis.x() + std::llround(s * dx / laenge)),
                            Begrenzt(bis.y() + std::llround(s * dy / laenge)));
        if (spitze == von) {
            break;
        }
        if (!KopfTrifft(von, spitze, buchstabe) && !KopfTrifft(von, spitze, kreis)) {
            return spitze;
        }
    }
    return bis;
}

void Pfeil(QPainter& maler, int X1, int Y1, int X2, int Y2) {
    LinieZeichnen(maler, QPoint(X1, Y1), QPoint(X2, Y2));
    const std::optional<Pfeilkopf> kopf = PfeilkopfPunkte(X1, Y1, X2, Y2);
    // A head far outside the picture cannot show; the painter is spared the coordinates.
    if (kopf && ImBildbereich(maler, QPoint(X2, Y2), 2 * static_cast<int>(Schenkel))) {
        maler.setBrush(maler.pen().color());
        const QPen stift = maler.pen();
        maler.setPen(Qt::NoPen);
        maler.drawPolygon(kopf->data(), static_cast<int>(kopf->size()));
        // The outline edge by edge: the painter's own outline of a polygon (or of a
        // chain of lines) leaves out a corner pixel where two edges meet at a sharp
        // angle, on a barb of leftward and upward arrows.
        maler.setPen(stift);
        for (std::size_t i = 0; i < kopf->size(); ++i) {
            maler.drawLine((*kopf)[i], (*kopf)[(i + 1) % kopf->size()]);
        }
    }
    maler.setBrush(Qt::NoBrush);
}

void PfeilZumKnoten(QPainter& maler, QPoint von, QPoint bis, int k) {
    // The head's outline reaches half the pen beyond its corners, and a pixel it touches
    // is painted whole.
    const qreal rand = std::max<qreal>(maler.pen().widthF(), 1.0) / 2 + 0.5;
    const Bildpunkt ziel{bis.x(), bis.y()};
    const QPainterPath hof = Buchstabenhof(maler, ziel, k, rand);
    const QPoint ende =
        hof.isEmpty() ? bis : Pfeilende(von, bis, hof, Knotenkreisflaeche(ziel, rand));
    Pfeil(maler, von.x(), von.y(), ende.x(), ende.y());
}
