// Pictures leaving the program: one drawing routine painted onto a PNG image,
// an SVG document or the pages of a PDF file or printer, always in the pixel
// coordinates of the view it comes from, so paper shows what the screen shows.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;

enum class Bildformat { Png, Svg, Pdf };

/// The format a file name asks for by its extension (any case); none for others.
std::optional<Bildformat> BildformatZuName(const QString& pfad);

/// One picture: it draws itself onto a painter in pixel coordinates of an area of `groesse`.
struct Bildseite {
    QSize groesse;
    std::function<void(QPainter&)> zeichnen;
};

/// The resolution the screen pictures are drawn at; vector output uses the same, so
/// that fonts given in points come out as large, relative to the picture, as on screen.
int Bildaufloesung();

/// The file's bytes. PNG: a white 32-bit image of the picture's size, drawn exactly as the
/// views draw it. SVG: the same drawing as vector elements in a view box of that size.
/// PDF: one A4 page with the picture fitted in (see SeitenZeichnen).
QByteArray BildDaten(Bildformat format, const Bildseite& seite);

/// One picture per page, each scaled to fit inside the page's margins with its
/// proportions kept, centred at the top, and clipped to its own area. The device
/// should have Bildaufloesung() as its resolution, for the fonts' sake.
/// @return false when the device could not be painted on
bool SeitenZeichnen(QPagedPaintDevice& geraet, const QList<Bildseite>& seiten);
