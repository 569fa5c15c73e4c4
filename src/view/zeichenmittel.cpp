// Drawing helpers shared by the graph view and the replay.
#include "zeichenmittel.h"

#include "textformen.h"

#include <QFontDatabase>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>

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

QRectF Bereich(const QPainter& maler, int rand) {
    const QPaintDevice* geraet = maler.device();
    return QRectF(-rand, -rand, geraet->width() + 2.0 * rand, geraet->height() + 2.0 * rand);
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

bool ImBildbereich(const QPainter& maler, QPoint p, int rand) {
    const QPaintDevice* geraet = maler.device();
    const long long x = p.x();
    const long long y = p.y();
    return x >= -rand && y >= -rand && x < static_cast<long long>(geraet->width()) + rand &&
           y < static_cast<long long>(geraet->height()) + rand;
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

void BuchstabeSchreiben(QPainter& maler, Bildpunkt p, int i, bool aufWeiss) {
    // One letter is never wider or taller than this margin.
    if (!ImBildbereich(maler, QPoint(p.x, p.y), Buchstabenrand)) {
        return;
    }
    const QString buchstabe(KnotenBuchstabe(i));
    const QFontMetrics masse = maler.fontMetrics();
    const int links = p.x + 3;
    const int oben = p.y + 3;
    if (aufWeiss) {
        maler.fillRect(QRect(links, oben, masse.horizontalAdvance(buchstabe), masse.height()),
                       Qt::white);
    }
    const QPen stift = maler.pen();
    maler.setPen(Textfarbe);
    maler.drawText(links, oben + masse.ascent(), buchstabe);
    maler.setPen(stift);
}

QImage Bildflaeche(QSize groesse, const Darstellung& darstellung) {
    const qreal verhaeltnis = darstellung.Pixelverhaeltnis > 0 ? darstellung.Pixelverhaeltnis : 1.0;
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

void StrichEinstellen(QPainter& maler, const Darstellung& darstellung) {
    if (darstellung.Strich != 1.0) {
        maler.setRenderHint(QPainter::Antialiasing);
        maler.scale(darstellung.Strich, darstellung.Strich);
    }
}
