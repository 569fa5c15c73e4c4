// What the graph view and the replay draw alike: the font, node circles and
// letters, and lines that stay safe for the painter however far off they lie.
#pragma once

#include "graphzustand.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QSize>

#include <vector>

class QPainter;

/// How a view's picture is drawn for the screen it stands on.
struct Darstellung {
    /// Device pixels per pixel of the view: a high-density screen, a window shown scaled.
    qreal Pixelverhaeltnis = 1.0;
    /// Lines, node circles, letters and arrows at this many times their built size, about
    /// the same points (the presentation view for a projector).
    qreal Strichfaktor = 1.0;
};

/// A white picture for a view of that size, with as many pixels as the Darstellung asks
/// but never fewer than the view has; a null image for an empty size.
QImage Bildflaeche(QSize groesse, const Darstellung& darstellung);

/// The point where a painter scaled by `strich` draws what belongs at p.
Bildpunkt Verkleinert(Bildpunkt p, qreal strich);
/// The nodes' pixel points for a view of that size (Bildpunkte), where a painter scaled by
/// `strich` draws them.
std::vector<Bildpunkt> Zeichenpunkte(const Graphzustand& zustand, QSize bereich, qreal strich);

/// Scales the painter by the Darstellung's Strichfaktor, smoothing the thicker lines.
void StrichEinstellen(QPainter& maler, const Darstellung& darstellung);

/// The fill of the node circles in both views.
constexpr QColor Knotengelb(255, 255, 0);

/// Lets "DejaVu Sans" stand in for "Verdana" where Verdana is missing, for every
/// font of the program that names Verdana. Only the first call does anything.
void SchriftersatzEinrichten();

/// "Verdana", 8 points, with the stand-in above.
QFont Zeichenschrift();

/// Whether the painter draws pixels for the screen (an image or a widget), not onto
/// paper or into a vector file.
bool Bildschirmpixel(const QPainter& maler);

/// The pen for lines `breite` pixels wide. On screen pixels exactly that, as the views
/// have always drawn; on paper and in vector files never thinner than half a point,
/// however far the picture is scaled down, so that every line prints.
QPen Strich(const QPainter& maler, const QColor& farbe, int breite = 1);

/// Whether p lies in the painter's device or at most `rand` pixels outside it, in the
/// painter's coordinates.
bool ImBildbereich(const QPainter& maler, QPoint p, int rand);

/// A line with the painter's pen. Ends far outside the picture are first cut back
/// to a margin around it (along the same line), since the painter misdraws or
/// stalls on coordinates near the ends of the int range.
void LinieZeichnen(QPainter& maler, QPoint von, QPoint bis);

/// The circle seven pixels across centred on p, with the painter's pen and brush.
void KnotenkreisZeichnen(QPainter& maler, Bildpunkt p);

/// What node i's letter and its halo cover when BuchstabeSchreiben writes it at p with the
/// painter's font (not on a white box), grown by `rand` all round; an empty path where it
/// writes nothing. Whatever is drawn before the letter shows only outside this.
QPainterPath Buchstabenhof(const QPainter& maler, Bildpunkt p, int i, qreal rand);

/// What the circle KnotenkreisZeichnen draws at p covers, its outline included, grown by
/// `rand` all round.
QPainterPath Knotenkreisflaeche(Bildpunkt p, qreal rand);

/// Node i's letter with its top-left corner at p + (3, 3), in the text colour:
/// on an opaque white box when aufWeiss is set, else on a narrow white halo that
/// keeps it readable on the arrows and lines under it while they show around it.
void BuchstabeSchreiben(QPainter& maler, Bildpunkt p, int i, bool aufWeiss);
