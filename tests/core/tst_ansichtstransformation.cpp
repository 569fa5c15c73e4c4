// The view transform: centre, scale, y upwards, the rounding of halves, the zoom.
#include "ansichtstransformation.h"
#include "riesigewerte.h"

#include <QtTest>
#include <climits>

// Checks the mapping between world coordinates and pixels in both directions, first for single
// points, then for the nodes of a Graphzustand, and last the display scale that fits the nodes
// into an area. Qt Test runs the private slots in the order they are declared and calls a slot
// once for each row its _data partner adds. The slots share no state: those that need a graph
// build their own. The expected pixels follow from 50 pixels per unit at zoom 1, measured from the
// centre of the area, with y growing upwards.
class AnsichtstransformationTest : public QObject {
    Q_OBJECT
private slots:
    void weltZuPixel_data();
    void weltZuPixel();
    void pixelZuWelt();
    void riesigeWerteBleibenImBereich();
    void bildpunkte();
    void bildpunkteRiesigerWerte_data();
    void bildpunkteRiesigerWerte();
    void einpassmassstab_data();
    void einpassmassstab();
};

void AnsichtstransformationTest::weltZuPixel_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    // An area of 458 x 663 pixels: cx 229, cy 331.
    QTest::newRow("origin at the centre") << 0.0 << 0.0 << 1.0 << 229 << 331;
    // 229 + 50 and 331 - 50: y is subtracted because pixel rows count downwards.
    QTest::newRow("(1|1) right and up") << 1.0 << 1.0 << 1.0 << 279 << 281;
    // 331 - 12.5 = 318.5 goes down while 343.5 in the next row goes up, so rounding halves always
    // up or always down would fail one of the two.
    QTest::newRow("318.5 to even 318") << 0.0 << 0.25 << 1.0 << 229 << 318;
    QTest::newRow("343.5 to even 344") << 0.0 << -0.25 << 1.0 << 229 << 344;
    QTest::newRow("x 241.5 to even 242") << 0.25 << 0.0 << 1.0 << 242 << 331;
    // 1 * 50 * 1.1 = 55 pixels right of 229.
    QTest::newRow("zoom 1.1") << 1.0 << 0.0 << 1.1 << 284 << 331;
    QTest::newRow("negative") << -2.0 << -1.0 << 1.0 << 129 << 381;
}

void AnsichtstransformationTest::weltZuPixel() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, zoom);
    QFETCH(int, px);
    QFETCH(int, py);
    const Bildpunkt p = WeltZuPixel(x, y, zoom, 458, 663);
    QCOMPARE(p.x, px);
    QCOMPARE(p.y, py);
}

void AnsichtstransformationTest::pixelZuWelt() {
    const Punkt mitte = PixelZuWelt(229, 331, 1.0, 458, 663);
    // QCOMPARE allows doubles a tolerance relative to their size, which is none against 0.0: the
    // centre pixel must give exactly zero.
    QCOMPARE(mitte.x, 0.0);
    QCOMPARE(mitte.y, 0.0);
    const Punkt p = PixelZuWelt(330, 280, 1.0, 458, 663);
    // (330 - 229) / 50 = 2.02, and for y (331 - 280) / 50 = 1.02.
    QCOMPARE(p.x, 2.02);
    QCOMPARE(p.y, 1.02);
    const Punkt gezoomt = PixelZuWelt(284, 331, 1.1, 458, 663);
    QCOMPARE(gezoomt.x, 1.0);
}

void AnsichtstransformationTest::riesigeWerteBleibenImBereich() {
    QCOMPARE(WeltZuPixel(1e300, 0, 1.0, 458, 663).x, INT_MAX);
    // A point far up has a hugely negative pixel row, hence INT_MIN and not INT_MAX.
    QCOMPARE(WeltZuPixel(0, 1e300, 1.0, 458, 663).y, INT_MIN);
    // 50 * 1e308 is beyond the range of a double itself, and the result must still end at INT_MAX.
    QCOMPARE(WeltZuPixel(1.0, 1.0, 1e308, 458, 663).x, INT_MAX);
}

void AnsichtstransformationTest::bildpunkte() {
    Graphzustand zustand;
    zustand.Zoom = 1.0;
    const QList<Punkt> punkte = {{0, 0}, {1, 1}, {0, 0.25}, {-30, 0}, {0, 0}};
    QStringList zeilen;
    for (int i = 1; i <= punkte.size(); ++i) {
        // Punkte counts nodes from 1, the list from 0. The lines added alongside make up the node
        // count.
        zustand.Punkte[static_cast<std::size_t>(i)] = punkte[i - 1];
        zeilen << QString();
    }
    zustand.LKnoten.Setzen(zeilen);
    zustand.Punkte[6] = {5, 5}; // beyond Knotenzahl: no entry

    std::vector<Bildpunkt> bild = Bildpunkte(zustand, 458, 663);
    // Five nodes give six entries: entry 0 belongs to no node, so that a node's number is its
    // index.
    QCOMPARE(bild.size(), std::size_t(6));
    QCOMPARE(bild[1], (Bildpunkt{229, 331}));
    QCOMPARE(bild[2], (Bildpunkt{279, 281}));
    QCOMPARE(bild[3], (Bildpunkt{229, 318}));   // 318.5 goes to the even neighbour
    QCOMPARE(bild[4], (Bildpunkt{-1271, 331})); // off the area, still there
    QCOMPARE(bild[5], bild[1]);
    // A single node is converted without regard to the node count: 229 + 250 and 331 - 250.
    QCOMPARE(Knotenbildpunkt(zustand, 6, 458, 663), (Bildpunkt{479, 81}));

    // Derived afresh from the state: the zoom and the area's size count at once.
    zustand.Zoom = 1.1;
    QCOMPARE(Bildpunkte(zustand, 458, 663)[2], (Bildpunkt{284, 276}));
    zustand.Zoom = 1.0;
    // Odd sizes halve downwards: 457 / 2 gives 228 and 617 / 2 gives 308.
    QCOMPARE(Bildpunkte(zustand, 457, 617)[1], (Bildpunkt{228, 308}));

    zustand.LKnoten.Leeren();
    // Without nodes entry 0 remains, so a loop from 1 to size - 1 does nothing.
    QCOMPARE(Bildpunkte(zustand, 458, 663).size(), std::size_t(1));
}

void AnsichtstransformationTest::bildpunkteRiesigerWerte_data() {
    // The rows must bring the double columns "zoom" and "weit", which the test fetches by name and
    // type.
    RiesigeWerteZeilen();
}

void AnsichtstransformationTest::bildpunkteRiesigerWerte() {
    QFETCH(double, zoom);
    QFETCH(double, weit);
    Graphzustand zustand;
    zustand.Zoom = zoom;
    zustand.LKnoten.Setzen({QString(), QString(), QString()});
    zustand.Punkte[1] = {weit, weit};
    zustand.Punkte[2] = {-weit, -weit};
    zustand.Punkte[3] = {weit, -weit};
    const std::vector<Bildpunkt> bild = Bildpunkte(zustand, 458, 663);
    for (int i = 1; i <= 3; ++i) {
        const Punkt& p = zustand.Punkte[static_cast<std::size_t>(i)];
        // The conversion of the whole list must agree with that of a single point, at the extremes
        // too.
        QCOMPARE(bild[static_cast<std::size_t>(i)], WeltZuPixel(p.x, p.y, zoom, 458, 663));
    }
    // Far off to the right and above, held at the ends of the int range.
    if (zoom >= 1.0) {
        // Below zoom 1 only the agreement with WeltZuPixel is checked.
        QCOMPARE(bild[1], (Bildpunkt{INT_MAX, INT_MIN}));
        QCOMPARE(bild[2], (Bildpunkt{INT_MIN, INT_MAX}));
    }
}

// Lets QList<Punkt> serve as a column of test data; it has to stand at global scope and before the
// first use below.
Q_DECLARE_METATYPE(Punkt)

void AnsichtstransformationTest::einpassmassstab_data() {
    // The nodes, the zoom, and the display scale at which they fill an area of 600 x 400
    // with 20 pixels to spare at each edge: 280 x 180 pixels from the centre.
    QTest::addColumn<QList<Punkt>>("punkte");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("massstab");
    // The farthest node counts on each axis: 2 units up are 100 pixels, 180 / 100 = 1.8, less than
    // the 280 / 100 = 2.8 of the width.
    QTest::newRow("the height binds") << QList<Punkt>{{1, 2}, {-2, -1}} << 1.0 << 1.8;
    QTest::newRow("the width binds") << QList<Punkt>{{-4, 0}, {0, 1}} << 1.0 << 1.4;
    // At zoom 0.5 four units are 100 pixels, and 280 / 100 = 2.8.
    QTest::newRow("the zoom counts") << QList<Punkt>{{-4, 0}} << 0.5 << 2.8;
    // 5 pixels would allow a scale of 36; the bound is 3.
    QTest::newRow("never above the bound") << QList<Punkt>{{0.1, 0.1}} << 1.0 << 3.0;
    QTest::newRow("only the origin") << QList<Punkt>{{0, 0}} << 1.0 << 3.0;
    QTest::newRow("no nodes") << QList<Punkt>{} << 1.0 << 3.0;
    // 500 pixels would need 280 / 500 = 0.56, but the scale does not fall below 1.
    QTest::newRow("larger than the area: as it is") << QList<Punkt>{{10, 0}} << 1.0 << 1.0;
    QTest::newRow("far beyond") << QList<Punkt>{{1e300, -1e300}} << 1000.0 << 1.0;
}

void AnsichtstransformationTest::einpassmassstab() {
    QFETCH(QList<Punkt>, punkte);
    QFETCH(double, zoom);
    QFETCH(double, massstab);
    Graphzustand zustand;
    zustand.Zoom = zoom;
    QStringList zeilen;
    for (int i = 1; i <= punkte.size(); ++i) {
        zustand.Punkte[static_cast<std::size_t>(i)] = punkte[i - 1];
        zeilen << QString();
    }
    zustand.LKnoten.Setzen(zeilen);
    QCOMPARE(Einpassmassstab(zustand, 600, 400, 20), massstab);
    // Drawn at that scale, every node keeps its margin inside the area.
    zustand.Anzeigemassstab = massstab;
    const std::vector<Bildpunkt> bild = Bildpunkte(zustand, 600, 400);
    for (std::size_t i = 1; i < bild.size(); ++i) {
        const Bildpunkt& p = bild[i];
        // At scale 1.0 nodes may lie outside, as (10|0) does at x = 800. The limits are inclusive:
        // (1|2) at 1.8 lands exactly on y = 20.
        QVERIFY(massstab == 1.0 || (p.x >= 20 && p.x <= 580 && p.y >= 20 && p.y <= 380));
    }
}

// Supplies a main without a GUI application, which is enough as no test here opens a window. The
// moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(AnsichtstransformationTest)
#include "tst_ansichtstransformation.moc"
