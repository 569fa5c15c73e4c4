// Pictures on paper: PDF pages and SVG files rendered as a printer would print
// them, with lines of at least half a point and visible node outlines, the drawing
// in the middle of the page; letters on their halos, clear of the arrows, in every
// format; the picture cut to its drawing; PNGs at a chosen size and resolution.
#include "ansichtstransformation.h"
#include "beispiele.h"
#include "bildseiten.h"
#include "blattzuschnitt.h"
#include "druckbild.h"
#include "testgraph.h"
#include "zeichenmittel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QtTest>
// A Qt for Windows built from Qt's SVG writer alone has no reader.
#if __has_include(<QSvgRenderer>)
#include <QSvgRenderer>
#define ZYKLOMAT_SVG_LESER
#endif

namespace {

/// Two points: thicker is no longer a line of a drawing.
constexpr double Hoechstdicke = 2.0 * Druckaufloesung / 72.0;

/// A picture rendered at Druckaufloesung, and how far from the page's edge its area begins.
struct Gedruckt {
    QImage bild;
    double rand = 0; ///< pixels
};

/// Why pictures of the format cannot be rendered here to be looked at, or nullptr.
const char* NichtGerastert(Bildformat format) {
#ifndef ZYKLOMAT_SVG_LESER
    if (format == Bildformat::Svg) {
        return "this Qt has Qt's SVG writer only, not its reader";
    }
#endif
    return format == Bildformat::Pdf ? PdfUngerastert : nullptr;
}

/// The SVG at the millimetres its width and height state.
QImage SvgGerastert(const QByteArray& svg) {
    static const QRegularExpression masse(
        QStringLiteral("<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\""));
    const QRegularExpressionMatch m = masse.match(QString::fromUtf8(svg));
    if (!m.hasMatch()) {
        return {};
    }
    QImage bild(qRound(DruckpixelAusMm(m.captured(1).toDouble())),
                qRound(DruckpixelAusMm(m.captured(2).toDouble())), QImage::Format_RGB32);
    bild.fill(Qt::white);
#ifdef ZYKLOMAT_SVG_LESER
    QSvgRenderer leser(svg);
    QPainter maler(&bild);
    leser.render(&maler);
#endif
    return bild;
}

Gedruckt Drucken(Bildformat format, const Bildseite& seite, const Bildmass& mass) {
    const QByteArray daten = BildDaten(format, seite, mass);
    if (format == Bildformat::Svg) {
        return {SvgGerastert(daten), 0};
    }
    // An A4 page keeps margins of 15 mm; a page of the size asked for has none.
    return {PdfGerastert(daten), mass.groesse ? 0.0 : DruckpixelAusMm(15)};
}

/// Where point p of the picture lands on the rendered page.
QPoint AufDemBlatt(const Gedruckt& d, QSize bildgroesse, QPointF p) {
    return AufDerSeite(bildgroesse, d.bild.size(), d.rand, p);
}

/// The rectangle A(-3|-2), B(3|-2), C(3|2), D(-3|2): a level and an upright edge,
/// symmetric about the origin.
void Rechteck(Graphzustand& zustand) {
    GraphSetzen(zustand, {{-3, -2}, {3, -2}, {3, 2}, {-3, 2}},
                {QStringLiteral("A-B"), QStringLiteral("B-C"), QStringLiteral("C-D"),
                 QStringLiteral("D-A")});
}

} // namespace

class TestDruckbild : public QObject {
    Q_OBJECT
private slots:
    void striche_data();
    void striche();
    void buchstabenFreiVonPfeilen_data();
    void buchstabenFreiVonPfeilen();
    void zuschnitt_data();
    void zuschnitt();
    void pngGroesseUndAufloesung();
};

void TestDruckbild::striche_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("wiedergabe");
    QTest::addColumn<QSize>("bildgroesse");
    QTest::addColumn<QSizeF>("groesse"); // millimetres; empty: A4 for a PDF, as drawn for an SVG
    const int pdf = static_cast<int>(Bildformat::Pdf);
    const int svg = static_cast<int>(Bildformat::Svg);
    QTest::newRow("PDF, Graph auf A4") << pdf << false << Kp1Groesse() << QSizeF();
    QTest::newRow("PDF, Wiedergabe auf A4") << pdf << true << QSize(457, 617) << QSizeF();
    // Scaled to a quarter on the page, a line one pixel wide would be 0.17 points.
    QTest::newRow("PDF, großes Bild auf A4") << pdf << false << QSize(3000, 3000) << QSizeF();
    QTest::newRow("PDF, 60 × 40 mm") << pdf << false << Kp1Groesse() << QSizeF(60, 40);
    QTest::newRow("SVG, Graph") << svg << false << Kp1Groesse() << QSizeF();
    QTest::newRow("SVG, Wiedergabe in 50 × 50 mm")
        << svg << true << QSize(457, 617) << QSizeF(50, 50);
}

void TestDruckbild::striche() {
    QFETCH(int, format);
    QFETCH(bool, wiedergabe);
    QFETCH(QSize, bildgroesse);
    QFETCH(QSizeF, groesse);
    Graphzustand zustand;
    Rechteck(zustand);
    Wiedergabeoptionen ohneBuchstaben;
    ohneBuchstaben.Buchstaben = false;
    const Bildseite seite =
        wiedergabe ? Wiedergabeseite(zustand, {1, 2, 3, 4, 1}, 5, bildgroesse, ohneBuchstaben)
                   : Graphseite(zustand, bildgroesse, false);
    Bildmass mass;
    if (!groesse.isEmpty()) {
        mass.groesse = groesse;
    }
    if (const char* grund = NichtGerastert(static_cast<Bildformat>(format))) {
        QSKIP(grund);
    }
    const Gedruckt d = Drucken(static_cast<Bildformat>(format), seite, mass);
    QVERIFY2(!d.bild.isNull(), "nicht gerastert (pdftoppm aus scripts/abhaengigkeiten.sh testen)");

    const auto punkt = [&](double x, double y) {
        const Bildpunkt p = WeltZuPixel(x, y, 1.0, bildgroesse.width(), bildgroesse.height());
        return AufDemBlatt(d, bildgroesse, QPointF(p.x, p.y));
    };
    // The middles of A-B (level) and B-C (upright), away from arrow heads and numbers' sides.
    const double waagerecht = Strichdicke(d.bild, punkt(-1, -2), true);
    const double senkrecht = Strichdicke(d.bild, punkt(3, 1), false);
    for (const double dicke : {waagerecht, senkrecht}) {
        QVERIFY2(dicke >= Mindestdicke && dicke <= Hoechstdicke,
                 qPrintable(QStringLiteral("Strich %1 Pixel").arg(dicke)));
    }
    // Node B's outline prints: right of its middle, where no edge or arrow meets it.
    const double massstab =
        LageAufDerSeite(bildgroesse, d.bild.size(), d.rand).width() / bildgroesse.width();
    const double umriss = Strichdicke(d.bild, punkt(3, -2), QPoint(qCeil(5 * massstab) + 3, 0));
    QVERIFY2(umriss >= Mindestdicke, qPrintable(QStringLiteral("Umriss %1 Pixel").arg(umriss)));

    // The drawing is symmetric about the origin, which is the picture's middle: it stands
    // in the middle of the page.
    const QRect tinte = Tintenumriss(d.bild);
    const QPointF versatz = QRectF(tinte).center() - QRectF(d.bild.rect()).center();
    QVERIFY2(qAbs(versatz.x()) <= 8 && qAbs(versatz.y()) <= 8,
             qPrintable(
                 QStringLiteral("%1, %2 Pixel neben der Mitte").arg(versatz.x()).arg(versatz.y())));
}

void TestDruckbild::buchstabenFreiVonPfeilen_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("PNG") << static_cast<int>(Bildformat::Png);
    QTest::newRow("SVG") << static_cast<int>(Bildformat::Svg);
    QTest::newRow("PDF") << static_cast<int>(Bildformat::Pdf);
}

// In the Nikolaus house's replay DABCDBECA arrows end at every node, from all sides; the
// head of B to E lies over E's letter. No ink of a letter touches an arrow's blue.
void TestDruckbild::buchstabenFreiVonPfeilen() {
    QFETCH(int, format);
    Graphzustand zustand;
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Haus des Nikolaus")));
    const QSize kp2(457, 617);
    const std::vector<int> knoten = *Wiedergabeknoten(zustand, QStringLiteral("DABCDBECA"));
    Wiedergabeoptionen mitNummern;
    mitNummern.Nummern = true;
    const Bildseite seite = Wiedergabeseite(zustand, knoten, knoten.size(), kp2, mitNummern);
    Gedruckt d;
    if (static_cast<Bildformat>(format) == Bildformat::Png) {
        d.bild.loadFromData(BildDaten(Bildformat::Png, seite), "PNG");
        d.bild = d.bild.convertToFormat(QImage::Format_RGB32);
    } else {
        if (const char* grund = NichtGerastert(static_cast<Bildformat>(format))) {
            QSKIP(grund);
        }
        d = Drucken(static_cast<Bildformat>(format), seite, {});
    }
    QVERIFY(!d.bild.isNull());
    const double massstab = LageAufDerSeite(kp2, d.bild.size(), d.rand).width() / kp2.width();
    const int nah = qCeil(massstab);
    const QFontMetrics masse(Zeichenschrift());
    const auto blau = [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 100 && qGreen(p) < 100; };
    const auto tinte = [](QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; };
    for (int i = 1; i <= zustand.Knotenzahl(); ++i) {
        const Bildpunkt p = Knotenbildpunkt(zustand, i, kp2.width(), kp2.height());
        const QPoint oben = AufDemBlatt(d, kp2, QPointF(p.x + 3, p.y + 3));
        const QPoint unten =
            AufDemBlatt(d, kp2,
                        QPointF(p.x + 3 + masse.horizontalAdvance(KnotenBuchstabe(i)),
                                p.y + 3 + masse.height()));
        int buchstabe = 0;
        int beruehrt = 0;
        for (int y = oben.y(); y < unten.y(); ++y) {
            for (int x = oben.x(); x < unten.x(); ++x) {
                if (!tinte(d.bild.pixel(x, y))) {
                    continue;
                }
                ++buchstabe;
                for (int dy = -nah; dy <= nah; ++dy) {
                    for (int dx = -nah; dx <= nah; ++dx) {
                        beruehrt += dx * dx + dy * dy <= nah * nah &&
                                    d.bild.valid(x + dx, y + dy) &&
                                    blau(d.bild.pixel(x + dx, y + dy));
                    }
                }
            }
        }
        QVERIFY2(buchstabe > 0 && beruehrt == 0,
                 qPrintable(QStringLiteral("%1: %2 Pixel Tinte, %3 blaue daneben")
                                .arg(KnotenBuchstabe(i))
                                .arg(buchstabe)
                                .arg(beruehrt)));
    }
}

void TestDruckbild::zuschnitt_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("knapp");
    QTest::addColumn<QSize>("erwartet");
    QTest::addColumn<bool>("verschoben"); // false: every node where the window draws it
    // The Nikolaus house spans 4 × 6 units, its nodes' extent 200 × 300 pixels at zoom 1;
    // cut to it: that extent, its last pixel, and the margin on both sides. In kp1 at zoom 2,
    // E (at y = 4) would lie 69 pixels above the top.
    const int r = 2 * Blattrand + 1;
    QTest::newRow("passt") << 1.0 << false << Kp1Groesse() << false;
    QTest::newRow("verkleinert") << 0.25 << false << Kp1Groesse() << false;
    QTest::newRow("zu hoch, passt verschoben") << 2.0 << false << Kp1Groesse() << true;
    QTest::newRow("zu groß") << 3.0 << false << QSize(600 + r, 900 + r) << true;
    QTest::newRow("knapp") << 1.0 << true << QSize(200 + r, 300 + r) << true;
}

// Every node keeps the margin to the picture's edges, and a drawing that did not fit
// stands in the middle.
void TestDruckbild::zuschnitt() {
    QFETCH(double, zoom);
    QFETCH(bool, knapp);
    QFETCH(QSize, erwartet);
    QFETCH(bool, verschoben);
    Graphzustand zustand;
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Haus des Nikolaus")));
    zustand.Zoom = zoom;
    const std::vector<Bildpunkt> imFenster =
        Bildpunkte(zustand, Kp1Groesse().width(), Kp1Groesse().height());
    const std::optional<QSize> groesse = BlattZuschneiden(zustand, Kp1Groesse(), knapp, 100000);
    QVERIFY(groesse);
    QCOMPARE(*groesse, erwartet);
    QRect umriss;
    for (int i = 1; i <= zustand.Knotenzahl(); ++i) {
        const Bildpunkt p = Knotenbildpunkt(zustand, i, groesse->width(), groesse->height());
        umriss |= QRect(p.x, p.y, 1, 1);
    }
    QVERIFY(umriss.left() >= Blattrand - 1 && umriss.top() >= Blattrand - 1);
    QVERIFY(umriss.right() <= groesse->width() - Blattrand &&
            umriss.bottom() <= groesse->height() - Blattrand);
    if (verschoben) {
        QVERIFY(qAbs(umriss.center().x() - groesse->width() / 2) <= 1);
        QVERIFY(qAbs(umriss.center().y() - groesse->height() / 2) <= 1);
    } else {
        QVERIFY(Bildpunkte(zustand, groesse->width(), groesse->height()) == imFenster);
    }
}

void TestDruckbild::pngGroesseUndAufloesung() {
    Graphzustand zustand;
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Haus des Nikolaus")));
    const Bildseite seite = Graphseite(zustand, Kp1Groesse(), true);
    const auto png = [&](const Bildmass& mass) {
        QImage bild;
        bild.loadFromData(BildDaten(Bildformat::Png, seite, mass), "PNG");
        return bild.convertToFormat(QImage::Format_RGB32);
    };
    const std::vector<Bildpunkt> punkte =
        Bildpunkte(zustand, Kp1Groesse().width(), Kp1Groesse().height());

    // At 192 dots per inch twice as many pixels each way, every node where it was, doubled,
    // its outline twice as wide.
    Bildmass doppelt;
    doppelt.dpi = 192;
    const QImage fein = png(doppelt);
    QCOMPARE(fein.size(), Kp1Groesse() * 2);
    QCOMPARE(fein.dotsPerMeterX(), qRound(192 / 0.0254));
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        const QPoint p(2 * punkte[i].x, 2 * punkte[i].y);
        QCOMPARE(fein.pixel(p), qRgb(255, 255, 0));
        QVERIFY(Strichdicke(fein, p - QPoint(9, 0), QPoint(9, 0)) >= 2.0);
    }

    // Into 300 × 300 pixels: the picture's height fits, centred across.
    Bildmass quadrat;
    quadrat.groesse = QSizeF(300, 300);
    const QImage klein = png(quadrat);
    QCOMPARE(klein.size(), QSize(300, 300));
    const QRectF lage = LageAufDerSeite(Kp1Groesse(), klein.size(), 0);
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        const QPointF p = lage.topLeft() + QPointF(punkte[i].x, punkte[i].y) * (lage.width() / 458);
        QVERIFY(qGray(klein.pixel(p.toPoint())) < 250);
    }
    QCOMPARE(klein.pixel(10, 150), qRgb(255, 255, 255));
}

QTEST_MAIN(TestDruckbild)
#include "tst_druckbild.moc"
