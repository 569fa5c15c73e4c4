// Pictures as PNG, SVG and PDF, and on printed pages.
#include "bildausgabe.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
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

QByteArray BildDaten(Bildformat format, const Bildseite& seite) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    switch (format) {
    case Bildformat::Png: {
        // The views' own way: a new white image, drawn on, nothing else.
        QImage bild(seite.groesse.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter maler(&bild);
            seite.zeichnen(maler);
        }
        bild.save(&puffer, "PNG");
        break;
    }
    case Bildformat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(seite.groesse);
        svg.setViewBox(QRect(QPoint(0, 0), seite.groesse));
        svg.setResolution(Bildaufloesung());
        svg.setTitle(QStringLiteral("Zyklomat"));
        QPainter maler(&svg);
        // The views' pictures are white where nothing is drawn.
        maler.fillRect(QRect(QPoint(0, 0), seite.groesse), Qt::white);
        maler.setClipRect(QRect(QPoint(0, 0), seite.groesse));
        seite.zeichnen(maler);
        break;
    }
    case Bildformat::Pdf: {
        QPdfWriter pdf(&puffer);
        pdf.setResolution(Bildaufloesung());
        pdf.setCreator(QStringLiteral("Zyklomat"));
        constexpr qreal Seitenrand = 15; // millimetres
        pdf.setPageMargins(QMarginsF(Seitenrand, Seitenrand, Seitenrand, Seitenrand),
                           QPageLayout::Millimeter);
        SeitenZeichnen(pdf, {seite});
        break;
    }
    }
    return daten;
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
        const Bildseite& seite = seiten[i];
        // The painter's (0, 0) is the top left of the area inside the margins.
        const QSizeF verfuegbar(geraet.width(), geraet.height());
        const QSizeF bild = seite.groesse.expandedTo(QSize(1, 1));
        const double massstab =
            std::min(verfuegbar.width() / bild.width(), verfuegbar.height() / bild.height());
        maler.save();
        maler.translate((verfuegbar.width() - bild.width() * massstab) / 2.0, 0.0);
        maler.scale(massstab, massstab);
        maler.setClipRect(QRect(QPoint(0, 0), seite.groesse));
        seite.zeichnen(maler);
        maler.restore();
    }
    return maler.end();
}
