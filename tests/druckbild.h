// Pictures as they come out on paper: a PDF page rendered by poppler's pdftoppm
// (from the test packages) at a printer's resolution, where a line thinner than
// about half a point shows grey instead of dark; where a picture lies on a page, and
// the extent of its ink.
#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

/// The resolution pages are rendered at, in dots per inch: a laser printer's.
inline constexpr int Druckaufloesung = 300;

/// Half a point at Druckaufloesung, in pixels, less a twentieth for the smoothing at a
/// line's sides: the thinnest line that prints.
inline constexpr double Mindestdicke = 0.5 * Druckaufloesung / 72.0 * 0.95;

/// Millimetres to pixels at Druckaufloesung.
inline double DruckpixelAusMm(double mm) {
    return mm * Druckaufloesung / 25.4;
}

/// Why no PDF page can be rendered here, or nullptr: pdftoppm is a Linux program.
inline constexpr const char* PdfUngerastert =
#ifdef Q_OS_WIN
    "poppler's pdftoppm, which renders the PDF, runs on Linux only";
#else
    nullptr;
#endif

/// The PDF's first page at Druckaufloesung, in colour; a null image when pdftoppm failed.
inline QImage PdfGerastert(const QByteArray& pdf) {
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("seite.pdf")));
    if (!ordner.isValid() || !datei.open(QIODevice::WriteOnly) || datei.write(pdf) != pdf.size()) {
        return {};
    }
    datei.close();
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(Druckaufloesung), QStringLiteral("-f"),
                    QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                    QStringLiteral("-singlefile"), QStringLiteral("-png"), datei.fileName(),
                    ordner.filePath(QStringLiteral("seite"))});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) {
        return {};
    }
    return QImage(ordner.filePath(QStringLiteral("seite.png")))
        .convertToFormat(QImage::Format_RGB32);
}

/// The smallest rectangle within `feld` holding every pixel that is ink by `tinte`.
template <typename Tinte> QRect Tintenumriss(const QImage& bild, const QRect& feld, Tinte tinte) {
    QRect umriss;
    for (int y = feld.top(); y <= feld.bottom(); ++y) {
        for (int x = feld.left(); x <= feld.right(); ++x) {
            if (bild.valid(x, y) && tinte(bild.pixel(x, y))) {
                umriss |= QRect(x, y, 1, 1);
            }
        }
    }
    return umriss;
}

/// The smallest rectangle holding every pixel that is not nearly white.
inline QRect Tintenumriss(const QImage& bild) {
    return Tintenumriss(bild, bild.rect(), [](QRgb p) { return qGray(p) < 200; });
}

/// Where a picture of `bild` pixels lies on a page of `seite` pixels inside margins of
/// `rand` pixels: as large as fits with its proportions kept, in the middle.
inline QRectF LageAufDerSeite(QSize bild, QSize seite, double rand) {
    const double breite = seite.width() - 2 * rand;
    const double hoehe = seite.height() - 2 * rand;
    const double massstab = std::min(breite / bild.width(), hoehe / bild.height());
    return {rand + (breite - bild.width() * massstab) / 2,
            rand + (hoehe - bild.height() * massstab) / 2, bild.width() * massstab,
            bild.height() * massstab};
}

/// Where point p of a picture of `bild` pixels lands on that page.
inline QPoint AufDerSeite(QSize bild, QSize seite, double rand, QPointF p) {
    const QRectF lage = LageAufDerSeite(bild, seite, rand);
    return (lage.topLeft() + p * (lage.width() / bild.width())).toPoint();
}

/// The ink on the line from p to p + d (excluded), in pixels fully covered: across a line
/// of the drawing, its thickness. The drawing's inks (black, blue, brown, red) have no
/// green; white and the nodes' yellow are no ink, a grey hairline a fraction of its width.
inline double Strichdicke(const QImage& bild, QPoint p, QPoint d) {
    const int schritte = std::max(std::abs(d.x()), std::abs(d.y()));
    double tinte = 0;
    for (int i = 0; i < schritte; ++i) {
        const QPoint q = p + d * i / schritte;
        if (bild.valid(q)) {
            tinte += (255 - qGreen(bild.pixel(q))) / 255.0;
        }
    }
    return tinte;
}

/// Strichdicke across a level (senkrecht: upright) line through p, `weite` to each side.
inline double Strichdicke(const QImage& bild, QPoint p, bool senkrecht, int weite = 24) {
    const QPoint d = senkrecht ? QPoint(0, weite) : QPoint(weite, 0);
    return Strichdicke(bild, p - d, 2 * d + (senkrecht ? QPoint(0, 1) : QPoint(1, 0)));
}
