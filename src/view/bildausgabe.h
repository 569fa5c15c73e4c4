// Pictures leaving the program: one drawing routine painted onto a PNG image,
// an SVG document or the pages of a PDF file or printer, always in the pixel
// coordinates of the view it comes from, so paper shows what the screen shows.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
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
    /// On an A4 page of its own, turned to landscape where the picture comes out larger so.
    /// The views' pictures keep the page upright, as the window stands.
    bool drehbar = false;
};

/// The resolution the screen pictures are drawn at; vector output uses the same, so
/// that fonts given in points come out as large, relative to the picture, as on screen.
int Bildaufloesung();

/// What a file may ask of a picture beyond its format. Without either, a PNG or SVG has
/// the picture's size in pixels and a PDF is an A4 page.
struct Bildmass {
    /// The size of the picture in the file, the picture scaled to fit inside it with its
    /// proportions kept and centred: pixels for a PNG, millimetres for an SVG or a PDF
    /// (the PDF's page, without margins).
    std::optional<QSizeF> groesse;
    /// PNG: its resolution in dots per inch; without a size, the picture is drawn that
    /// much finer than on the screen, so that it prints as large.
    std::optional<int> dpi;
};

/// The size of the PNG of a picture of that size.
QSize PngGroesse(QSize bild, const Bildmass& mass);

/// The file's bytes. PNG: a white 32-bit image of the picture's size, drawn exactly as the
/// views draw it. SVG: the same drawing as vector elements in a view box of that size.
/// PDF: one A4 page with the picture fitted in (see SeitenZeichnen).
QByteArray BildDaten(Bildformat format, const Bildseite& seite, const Bildmass& mass = {});

/// Gives the device the margins a printed picture keeps to: 15 mm on each side.
void SeitenraenderSetzen(QPagedPaintDevice& geraet);

/// The page of the PDF BildDaten writes for a picture, and where the picture lies on it.
struct Pdflage {
    /// The page in millimetres: A4 with its margins, turned where the picture allows and
    /// comes out larger so, or the size asked for without margins.
    QSizeF seite;
    bool quer = false;
    /// The picture on the page, in millimetres from its top-left corner.
    QRectF bild;
    /// Millimetres on paper for one pixel of the picture.
    double millimeterJePixel = 0;
};

Pdflage PdfLage(const Bildseite& seite, const Bildmass& mass);

/// Where a picture of that size lies in an area: as large as fits with its proportions
/// kept, centred both ways.
QRectF Einpassen(QSize bild, QSizeF bereich);

/// One picture per page, each fitted inside the page's margins (see Einpassen) and
/// clipped to its own area. The device should have Bildaufloesung() as its resolution,
/// for the fonts' sake.
/// @return false when the device could not be painted on
bool SeitenZeichnen(QPagedPaintDevice& geraet, const QList<Bildseite>& seiten);
