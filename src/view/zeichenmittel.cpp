// Drawing helpers shared by the graph view and the replay.
#include "zeichenmittel.h"

#include "ansichtstransformation.h"
#include "textformen.h"

#include <QFontDatabase>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

/// How far outside the picture a line end may lie before it is cut back.
constexpr int Linienrand = 1024;
/// Margins past which nothing of a node circle, or of a letter, reaches into the picture.
constexpr int Kreisrand = 8;
constexpr int Buchstabenrand = 64;
/// The font size of the letters, in points.
constexpr int Schriftgroesse = 8;
/// The side of the square a node circle is drawn in.
constexpr int Kreisbreite = 6;
/// Text colour: the pictures are always white, so black whatever the desktop's scheme.
const QColor Textfarbe(0, 0, 0);
/// The thinnest line on paper, in points: thinner ones print grey or not at all.
constexpr double Mindeststrich = 0.5;
/// The width of the halo around a letter, in pixels: 1.5 on each side of its strokes.
constexpr int Hofbreite = 3;

/// The device's area and a margin around it, in the painter's coordinates: a picture
/// scaled onto a page or into a file sees the device through its scale.
QRectF Bereich(const QPainter& maler, int rand) {
    const QPaintDevice* geraet = maler.device();
    QRectF flaeche(0, 0, geraet->width(), geraet->height());
    const QTransform abbildung = maler.combinedTransform();
    if (!abbildung.isIdentity()) {
        flaeche = abbildung.inverted().mapRect(flaeche);
    }
    return flaeche.adjusted(-rand, -rand, rand, rand);
}

/// Liang–Barsky: cuts the segment to the rectangle; false when nothing of it lies inside.
bool Beschneiden(QLineF& linie, const QRectF& r) {
    const double dx = linie.dx();
    const double dy = linie.dy();
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {linie.x1() - r.left(), r.right() - linie.x1(), linie.y1() - r.top(),
                         r.bottom() - linie.y1()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) {
        return false;
    }
    const QPointF a = linie.p1();
    linie = QLineF(a + t0 * QPointF(dx, dy), a + t1 * QPointF(dx, dy));
    return true;
}

/// The outline of node i's letter as BuchstabeSchreiben places it at p.
QPainterPath Buchstabenumriss(const QPainter& maler, Bildpunkt p, int i) {
    QPainterPath umriss;
    umriss.addText(p.x + 3, p.y + 3 + maler.fontMetrics().ascent(), maler.font(),
                   QString(KnotenBuchstabe(i)));
    return umriss;
}

} // namespace

void SchriftersatzEinrichten() {
    static const bool ersatzGesetzt = [] {
        if (!QFontDatabase::hasFamily(QStringLiteral("Verdana"))) {
            QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
        }
        return true;
    }();
    Q_UNUSED(ersatzGesetzt);
}

QFont Zeichenschrift() {
    SchriftersatzEinrichten();
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPointSize(Schriftgroesse);
    return schrift;
}

bool Bildschirmpixel(const QPainter& maler) {
    const int art = maler.device()->devType();
    return art == QInternal::Image || art == QInternal::Pixmap || art == QInternal::Widget;
}

QPen Strich(const QPainter& maler, const QColor& farbe, int breite) {
    QPen stift(farbe, breite);
    if (Bildschirmpixel(maler)) {
        return stift;
    }
    // Points per pixel of the picture: the scale down to the device, then the device's own.
    const double massstab = std::sqrt(std::abs(maler.deviceTransform().determinant()));
    const double punkte = massstab * 72.0 / maler.device()->logicalDpiX();
    if (punkte > 0.0 && punkte < Mindeststrich) {
        stift.setWidthF(breite * Mindeststrich / punkte);
    }
    return stift;
}

bool ImBildbereich(const QPainter& maler, QPoint p, int rand) {
    const QRectF bereich = Bereich(maler, rand);
    return p.x() >= bereich.left() && p.y() >= bereich.top() && p.x() < bereich.right() &&
           p.y() < bereich.bottom();
}

void LinieZeichnen(QPainter& maler, QPoint von, QPoint bis) {
    if (ImBildbereich(maler, von, Linienrand) && ImBildbereich(maler, bis, Linienrand)) {
        maler.drawLine(von, bis);
        return;
    }
    QLineF linie(von, bis);
    if (Beschneiden(linie, Bereich(maler, Linienrand))) {
        maler.drawLine(linie);
    }
}

void KnotenkreisZeichnen(QPainter& maler, Bildpunkt p) {
    if (!ImBildbereich(maler, QPoint(p.x, p.y), Kreisrand)) {
        return;
    }
    // A 1-pixel pen around a 6 × 6 rectangle covers px − 3 to px + 3: seven pixels.
    maler.drawEllipse(QRect(p.x - 3, p.y - 3, Kreisbreite, Kreisbreite));
}

QPainterPath Buchstabenhof(const QPainter& maler, Bildpunkt p, int i, qreal rand) {
    if (!ImBildbereich(maler, QPoint(p.x, p.y), Buchstabenrand)) {
        return {};
    }
    // The band the halo's round pen paints along the outline, and the letter inside it.
    // Joined as subpaths, not united: uniting costs a quarter of a millisecond per arrow,
    // and an arrow head meets the pair where it meets either.
    const QPainterPath umriss = Buchstabenumriss(maler, p, i);
    QPainterPathStroker hof;
    hof.setWidth(Hofbreite + 2 * rand);
    hof.setCapStyle(Qt::RoundCap);
    hof.setJoinStyle(Qt::RoundJoin);
    QPainterPath flaeche = hof.createStroke(umriss);
    flaeche.addPath(umriss);
    return flaeche;
}

QPainterPath Knotenkreisflaeche(Bildpunkt p, qreal rand) {
    // The 1-pixel pen around the square of Kreisbreite reaches half a pixel beyond it.
    const qreal halb = Kreisbreite / 2.0 + 0.5 + rand;
    QPainterPath kreis;
    kreis.addEllipse(QPointF(p.x, p.y), halb, halb);
    return kreis;
}

void BuchstabeSchreiben(QPainter& maler, Bildpunkt p, int i, bool aufWeiss) {
    // One letter is never wider or taller than this margin.
    if (!ImBildbereich(maler, QPoint(p.x, p.y), Buchstabenrand)) {
        return;
    }
    const QString buchstabe(KnotenBuchstabe(i));
    const QFontMetrics masse = maler.fontMetrics();
    const int links = p.x + 3;
    const int oben = p.y + 3;
    const QPen stift = maler.pen();
    if (aufWeiss) {
        maler.fillRect(QRect(links, oben, masse.horizontalAdvance(buchstabe), masse.height()),
                       Qt::white);
    } else {
        maler.strokePath(Buchstabenumriss(maler, p, i),
                         QPen(Qt::white, Hofbreite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    maler.setPen(Textfarbe);
    maler.drawText(links, oben + masse.ascent(), buchstabe);
    maler.setPen(stift);
}

QImage Bildflaeche(QSize groesse, const Darstellung& darstellung) {
    // Never fewer pixels than the view has: a painter draws on such an image at one pixel
    // per unit, so the picture would come out larger than the view.
    const qreal verhaeltnis = std::max<qreal>(darstellung.Pixelverhaeltnis, 1.0);
    const QSize pixel(static_cast<int>(std::ceil(groesse.width() * verhaeltnis - 1e-6)),
                      static_cast<int>(std::ceil(groesse.height() * verhaeltnis - 1e-6)));
    QImage bild(verhaeltnis == 1.0 ? groesse : pixel, QImage::Format_RGB32);
    if (bild.isNull()) {
        return bild;
    }
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::white);
    return bild;
}

Bildpunkt Verkleinert(Bildpunkt p, qreal strich) {
    if (strich == 1.0) {
        return p;
    }
    // Held points lie at the ends of the int range; they stay in it.
    const auto teilen = [strich](int wert) {
        const double geteilt = std::round(wert / strich);
        return static_cast<int>(
            std::clamp(geteilt, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    };
    return {teilen(p.x), teilen(p.y)};
}

std::vector<Bildpunkt> Zeichenpunkte(const Graphzustand& zustand, QSize bereich, qreal strich) {
    std::vector<Bildpunkt> punkte = Bildpunkte(zustand, bereich.width(), bereich.height());
    for (Bildpunkt& p : punkte) {
        p = Verkleinert(p, strich);
    }
    return punkte;
}

void StrichEinstellen(QPainter& maler, const Darstellung& darstellung) {
    if (darstellung.Strichfaktor != 1.0) {
        maler.setRenderHint(QPainter::Antialiasing);
        maler.scale(darstellung.Strichfaktor, darstellung.Strichfaktor);
    }
}
