// Pictures as PNG, SVG and PDF, and on printed pages.
#include "bildausgabe.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>

std::optional<Bildformat> BildformatZuName(const QString& pfad) {
    const QString endung = QFileInfo(pfad).suffix().toLower();
    if (endung == QLatin1String("png")) {
        return Bildformat::Png;
    }
    if (endung == QLatin1String("svg")) {
        return Bildformat::Svg;
    }
    if (endung == QLatin1String("pdf")) {
        return Bildformat::Pdf;
    }
    return std::nullopt;
}

int Bildaufloesung() {
    static const int aufloesung = QImage(1, 1, QImage::Format_RGB32).logicalDpiY();
    return aufloesung;
}

namespace {

constexpr double MillimeterJeZoll = 25.4;
/// The margin of a printed page on each side, in millimetres.
constexpr qreal Seitenrand = 15;

/// Draws the picture into the rectangle `lage` of the painter's area, clipped to it.
void Eingepasst(QPainter& maler, const Bildseite& seite, const QRectF& lage) {
    const QSize bild = seite.groesse.expandedTo(QSize(1, 1));
    maler.save();
    maler.translate(lage.topLeft());
    maler.scale(lage.width() / bild.width(), lage.height() / bild.height());
    maler.setClipRect(QRect(QPoint(0, 0), seite.groesse));
    seite.zeichnen(maler);
    maler.restore();
}

void PngSchreiben(QIODevice& ziel, const Bildseite& seite, const Bildmass& mass) {
    // The views' own way: a new white image, drawn on, nothing else.
    const QSize groesse = PngGroesse(seite.groesse, mass);
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    if (mass.dpi) {
        const int punkteJeMeter = qRound(*mass.dpi * 1000.0 / MillimeterJeZoll);
        bild.setDotsPerMeterX(punkteJeMeter);
        bild.setDotsPerMeterY(punkteJeMeter);
    }
    {
        QPainter maler(&bild);
        if (mass.groesse || mass.dpi) {
            Eingepasst(maler, seite, Einpassen(seite.groesse, QSizeF(groesse)));
        } else {
            seite.zeichnen(maler);
        }
    }
    bild.save(&ziel, "PNG");
}

void SvgSchreiben(QIODevice& ziel, const Bildseite& seite, const Bildmass& mass) {
    QSize groesse = seite.groesse;
    if (mass.groesse) {
        // Pixels at the resolution the SVG states, so that its width and height come out in
        // the millimetres asked for.
        groesse = (*mass.groesse * Bildaufloesung() / MillimeterJeZoll).toSize();
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&ziel);
    svg.setSize(groesse);
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setResolution(Bildaufloesung());
    svg.setTitle(QStringLiteral("Zyklomat"));
    QPainter maler(&svg);
    // The views' pictures are white where nothing is drawn.
    maler.fillRect(QRect(QPoint(0, 0), groesse), Qt::white);
    if (mass.groesse) {
        Eingepasst(maler, seite, Einpassen(seite.groesse, QSizeF(groesse)));
    } else {
        maler.setClipRect(QRect(QPoint(0, 0), seite.groesse));
        seite.zeichnen(maler);
    }
}

void PdfSchreiben(QIODevice& ziel, const Bildseite& seite, const Bildmass& mass) {
    QPdfWriter pdf(&ziel);
    pdf.setResolution(Bildaufloesung());
    pdf.setCreator(QStringLiteral("Zyklomat"));
    if (mass.groesse) {
        // The size asked for is the page: the picture brings its own white margin.
        pdf.setPageSize(
            QPageSize(*mass.groesse, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    } else {
        SeitenraenderSetzen(pdf);
        if (PdfLage(seite, mass).quer) {
            pdf.setPageOrientation(QPageLayout::Landscape);
        }
    }
    SeitenZeichnen(pdf, {seite});
}

} // namespace

QSize PngGroesse(QSize bild, const Bildmass& mass) {
    if (mass.groesse) {
        return mass.groesse->toSize();
    }
    const QSize groesse = bild.expandedTo(QSize(1, 1));
    if (mass.dpi) {
        return (QSizeF(groesse) * *mass.dpi / Bildaufloesung()).toSize().expandedTo({1, 1});
    }
    return groesse;
}

QByteArray BildDaten(Bildformat format, const Bildseite& seite, const Bildmass& mass) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    switch (format) {
    case Bildformat::Png:
        PngSchreiben(puffer, seite, mass);
        break;
    case Bildformat::Svg:
        SvgSchreiben(puffer, seite, mass);
        break;
    case Bildformat::Pdf:
        PdfSchreiben(puffer, seite, mass);
        break;
    }
    return daten;
}

void SeitenraenderSetzen(QPagedPaintDevice& geraet) {
    geraet.setPageMargins(QMarginsF(Seitenrand, Seitenrand, Seitenrand, Seitenrand),
                          QPageLayout::Millimeter);
}

Pdflage PdfLage(const Bildseite& seite, const Bildmass& mass) {
    // Einpassen counts an empty picture as one pixel.
    const double pixel = seite.groesse.expandedTo(QSize(1, 1)).width();
    if (mass.groesse) {
        const QRectF bild = Einpassen(seite.groesse, *mass.groesse);
        return {*mass.groesse, false, bild, bild.width() / pixel};
    }
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const auto auf = [pixel, &seite](QSizeF blatt, bool quer) {
        const QSizeF innen(blatt.width() - 2 * Seitenrand, blatt.height() - 2 * Seitenrand);
        const QRectF bild = Einpassen(seite.groesse, innen).translated(Seitenrand, Seitenrand);
        return Pdflage{blatt, quer, bild, bild.width() / pixel};
    };
    const Pdflage hoch = auf(a4, false);
    const Pdflage quer = auf(a4.transposed(), true);
    return seite.drehbar && quer.bild.width() > hoch.bild.width() ? quer : hoch;
}

QRectF Einpassen(QSize bild, QSizeF bereich) {
    const QSizeF b = QSizeF(bild.expandedTo(QSize(1, 1)));
    const double massstab = std::min(bereich.width() / b.width(), bereich.height() / b.height());
    const QSizeF eingepasst = b * massstab;
    return {QPointF((bereich.width() - eingepasst.width()) / 2.0,
                    (bereich.height() - eingepasst.height()) / 2.0),
            eingepasst};
}

bool SeitenZeichnen(QPagedPaintDevice& geraet, const QList<Bildseite>& seiten) {
    QPainter maler;
    if (!maler.begin(&geraet)) {
        return false;
    }
    for (qsizetype i = 0; i < seiten.size(); ++i) {
        if (i > 0) {
            geraet.newPage();
        }
        // The PDF engine hears of a pen only when it differs from the painter's, and its
        // own starts as a hairline: a first pen like the painter's default (black, one
        // pixel) would print as that hairline.
        maler.setPen(Qt::NoPen);
        // The painter's (0, 0) is the top left of the area inside the margins.
        Eingepasst(maler, seiten[i],
                   Einpassen(seiten[i].groesse, QSizeF(geraet.width(), geraet.height())));
    }
    return maler.end();
}
