// The picture of the graph view: pixels, layers, labels, the rubber band,
// the pixel table, and pictures of graphs that lie far off or are faulty.
#include "ansichtstransformation.h"
#include "graphbild.h"
#include "riesigewerte.h"
#include "testgraph.h"
#include "zeichenmittel.h"

#include <QFontMetrics>
#include <QtTest>

#include <climits>

namespace {

const QRgb Weiss = qRgb(255, 255, 255);
const QRgb Schwarz = qRgb(0, 0, 0);
const QRgb Gelb = qRgb(255, 255, 0);

/// The white box a label of node at p stands on.
QRect Beschriftungsfeld(const QImage& bild, Bildpunkt p, QChar buchstabe) {
    const QFontMetrics masse(Zeichenschrift(), const_cast<QImage*>(&bild));
    return {p.x + 3, p.y + 3, masse.horizontalAdvance(buchstabe), masse.height()};
}

int Anzahl(const QImage& bild, const QRect& feld, QRgb farbe) {
    int n = 0;
    for (int y = feld.top(); y <= feld.bottom(); ++y) {
        for (int x = feld.left(); x <= feld.right(); ++x) {
            n += bild.pixel(x, y) == farbe ? 1 : 0;
        }
    }
    return n;
}

} // namespace

class GraphbildTest : public QObject {
    Q_OBJECT
private slots:
    void leererGraphIstWeiss();
    void bildpunkte();
    void pixel_data();
    void pixel();
    void beschriftungUeberKantenUndKnoten();
    void gummiband();
    void fehlerhafteKantenWerdenAusgelassen();
    void riesigeWerteZeichnenOhneUeberlauf_data();
    void riesigeWerteZeichnenOhneUeberlauf();
    void ferneKanteLaeuftInRichtungWeiter();
};

void GraphbildTest::leererGraphIstWeiss() {
    Graphzustand zustand;
    GraphSetzen(zustand, {});
    const QImage bild = kp1Bild(zustand, Kp1Groesse(), true);
    QCOMPARE(bild.size(), Kp1Groesse());
    QCOMPARE(bild.format(), QImage::Format_RGB32);
    QCOMPARE(Anzahl(bild, bild.rect(), Weiss), 458 * 663);
    // Before the view is laid out there is nothing to draw on.
    QVERIFY(kp1Bild(zustand, QSize(0, 0), true).isNull());
}

void GraphbildTest::bildpunkte() {
    // Each circle is centred on the node's entry of Bildpunkte, the points the
    // mouse hit tests use, also after a zoom.
    Graphzustand zustand;
    GraphSetzen(zustand, {{0, 0}, {1, 1}, {-2, 0.25}, {-3, -2}});
    for (const double zoom : {1.0, 1.1, 0.5}) {
        zustand.Zoom = zoom;
        const QImage bild = kp1Bild(zustand, Kp1Groesse(), false);
        const std::vector<Bildpunkt> punkte = Bildpunkte(zustand, 458, 663);
        for (int i = 1; i <= zustand.Knotenzahl(); ++i) {
            const Bildpunkt p = punkte[static_cast<std::size_t>(i)];
            QCOMPARE(bild.pixel(p.x, p.y), Gelb);
            QCOMPARE(bild.pixel(p.x - 3, p.y), Schwarz);
            QCOMPARE(bild.pixel(p.x + 3, p.y), Schwarz);
            QCOMPARE(bild.pixel(p.x, p.y - 4), Weiss);
        }
    }
}

void GraphbildTest::pixel_data() {
    QTest::addColumn<QPoint>("stelle");
    QTest::addColumn<QRgb>("farbe");
    // A at (0|0) is (229, 331), B at (2|0) is (329, 331), C at (0|-2) is (229, 431);
    // edges A-B and A-C leave A to the right and downwards.
    QTest::newRow("centre of A over the edge ends") << QPoint(229, 331) << Gelb;
    QTest::newRow("inside A") << QPoint(231, 331) << Gelb;
    QTest::newRow("outline of A, left") << QPoint(226, 331) << Schwarz;
    QTest::newRow("outline of A, top") << QPoint(229, 328) << Schwarz;
    QTest::newRow("left of A") << QPoint(225, 331) << Weiss;
    QTest::newRow("above A") << QPoint(229, 327) << Weiss;
    QTest::newRow("edge A-B") << QPoint(279, 331) << Schwarz;
    QTest::newRow("beside edge A-B") << QPoint(279, 330) << Weiss;
    QTest::newRow("edge A-C") << QPoint(229, 400) << Schwarz;
    QTest::newRow("centre of B") << QPoint(329, 331) << Gelb;
    QTest::newRow("outline of B, right") << QPoint(332, 331) << Schwarz;
    QTest::newRow("right of B") << QPoint(333, 331) << Weiss;
    QTest::newRow("background") << QPoint(10, 10) << Weiss;
    QTest::newRow("far corner") << QPoint(457, 662) << Weiss;
}

void GraphbildTest::pixel() {
    QFETCH(QPoint, stelle);
    QFETCH(QRgb, farbe);
    Graphzustand zustand;
    GraphSetzen(zustand, {{0, 0}, {2, 0}, {0, -2}}, {QStringLiteral("A-B"), QStringLiteral("A-C")});
    const QImage bild = kp1Bild(zustand, Kp1Groesse(), false);
    QCOMPARE(bild.pixel(stelle), farbe);
}

void GraphbildTest::beschriftungUeberKantenUndKnoten() {
    Graphzustand zustand;
    QImage probe(1, 1, QImage::Format_RGB32);
    const QRect feldA = Beschriftungsfeld(probe, {229, 331}, QLatin1Char('A'));
    // An edge along the last row of A's label box, below the letter, and node D
    // with its centre in that box: the label is drawn over both.
    const int zeile = feldA.bottom();
    const double weltY = -(zeile - 331) / 50.0;
    GraphSetzen(zustand, {{0, 0}, {-2, weltY}, {2, weltY}, {0.14, -0.14}}, {QStringLiteral("B-C")});
    const QPoint mitteD(236, 338);

    const QImage ohne = kp1Bild(zustand, Kp1Groesse(), false);
    QCOMPARE(Bildpunkte(zustand, 458, 663)[4], (Bildpunkt{mitteD.x(), mitteD.y()}));
    QCOMPARE(ohne.pixel(feldA.left() + 1, zeile), Schwarz);
    QCOMPARE(ohne.pixel(mitteD), Gelb);
    QVERIFY(Anzahl(ohne, feldA.adjusted(0, 0, 0, -1), Schwarz) > 0); // D's outline

    const QImage mit = kp1Bild(zustand, Kp1Groesse(), true);
    QCOMPARE(mit.pixel(feldA.left() + 1, zeile), Weiss);
    QCOMPARE(mit.pixel(feldA.left() - 5, zeile), Schwarz); // the edge outside the box
    QVERIFY(mit.pixel(mitteD) != Gelb);
    QCOMPARE(Anzahl(mit, feldA, Gelb), 0);
    QVERIFY(Tintenpixel(mit, feldA) > 0); // the letter itself
}

void GraphbildTest::gummiband() {
    Graphzustand zustand;
    GraphSetzen(zustand, {{0, 0}});
    zustand.MausX = 229;
    zustand.MausY = 100;

    const QImage ohne = kp1Bild(zustand, Kp1Groesse(), false);
    QCOMPARE(ohne.pixel(229, 200), Weiss);
    QCOMPARE(ohne.pixel(229, 330), Gelb);

    zustand.Kantenzug = true;
    zustand.Griffknoten = 1;
    const QImage mit = kp1Bild(zustand, Kp1Groesse(), true);
    QCOMPARE(mit.pixel(229, 200), Schwarz);
    QCOMPARE(mit.pixel(229, 101), Schwarz);
    QCOMPARE(mit.pixel(229, 330), Schwarz); // on top of the node
    QCOMPARE(mit.pixel(230, 200), Weiss);

    // A grip node that is no node draws no band.
    zustand.Griffknoten = 2;
    QCOMPARE(kp1Bild(zustand, Kp1Groesse(), false).pixel(229, 200), Weiss);
}

void GraphbildTest::fehlerhafteKantenWerdenAusgelassen() {
    Graphzustand zustand;
    GraphSetzen(zustand, {{0, 0}, {2, 0}},
                {QStringLiteral("A-B"), QStringLiteral("A-Z"), QStringLiteral("A-@"),
                 QStringLiteral("A-Kx"), QStringLiteral("AB"), QStringLiteral("A-K1000")});
    const QImage bild = kp1Bild(zustand, Kp1Groesse(), false);
    QCOMPARE(bild.pixel(279, 331), Schwarz);
    QCOMPARE(bild.pixel(329, 331), Gelb);
}

void GraphbildTest::riesigeWerteZeichnenOhneUeberlauf_data() {
    RiesigeWerteZeilen();
}

void GraphbildTest::riesigeWerteZeichnenOhneUeberlauf() {
    QFETCH(double, zoom);
    QFETCH(double, weit);
    Graphzustand zustand;
    GraphSetzen(zustand, {{weit, weit}, {-weit, -weit}, {weit, -weit}, {0, 0}},
                {QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("B-D")});
    zustand.Zoom = zoom;
    zustand.Kantenzug = true;
    zustand.Griffknoten = 1;
    zustand.MausX = 10;
    zustand.MausY = 10;
    const QImage bild = kp1Bild(zustand, Kp1Groesse(), true);
    QCOMPARE(bild.size(), Kp1Groesse());
}

void GraphbildTest::ferneKanteLaeuftInRichtungWeiter() {
    // B lies beyond the int range to the right; the edge still runs to the picture's edge.
    Graphzustand zustand;
    GraphSetzen(zustand, {{0, 0}, {1e12, 0}, {-1e5, -1e5}},
                {QStringLiteral("A-B"), QStringLiteral("A-C")});
    const QImage bild = kp1Bild(zustand, Kp1Groesse(), false);
    QCOMPARE(Bildpunkte(zustand, 458, 663)[2], (Bildpunkt{INT_MAX, 331}));
    QCOMPARE(bild.pixel(457, 331), Schwarz);
    QCOMPARE(bild.pixel(300, 331), Schwarz);
    // C far down-left on the diagonal: the line leaves A at 45 degrees.
    QCOMPARE(bild.pixel(200, 360), Schwarz);
    QCOMPARE(bild.pixel(0, 560), Schwarz);
    QCOMPARE(bild.pixel(200, 361), Weiss);
}

QTEST_MAIN(GraphbildTest)
#include "tst_graphbild.moc"
