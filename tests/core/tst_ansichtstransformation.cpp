// The view transform: centre, scale, y upwards, the rounding of halves, the zoom.
#include "ansichtstransformation.h"

#include <QtTest>
#include <climits>

class AnsichtstransformationTest : public QObject {
    Q_OBJECT
private slots:
    void weltZuPixel_data();
    void weltZuPixel();
    void pixelZuWelt();
    void riesigeWerteBleibenImBereich();
};

void AnsichtstransformationTest::weltZuPixel_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    // An area of 458 x 663 pixels: cx 229, cy 331.
    QTest::newRow("origin at the centre") << 0.0 << 0.0 << 1.0 << 229 << 331;
    QTest::newRow("(1|1) right and up") << 1.0 << 1.0 << 1.0 << 279 << 281;
    QTest::newRow("318.5 to even 318") << 0.0 << 0.25 << 1.0 << 229 << 318;
    QTest::newRow("343.5 to even 344") << 0.0 << -0.25 << 1.0 << 229 << 344;
    QTest::newRow("x 241.5 to even 242") << 0.25 << 0.0 << 1.0 << 242 << 331;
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
    QCOMPARE(mitte.x, 0.0);
    QCOMPARE(mitte.y, 0.0);
    const Punkt p = PixelZuWelt(330, 280, 1.0, 458, 663);
    QCOMPARE(p.x, 2.02);
    QCOMPARE(p.y, 1.02);
    const Punkt gezoomt = PixelZuWelt(284, 331, 1.1, 458, 663);
    QCOMPARE(gezoomt.x, 1.0);
}

void AnsichtstransformationTest::riesigeWerteBleibenImBereich() {
    QCOMPARE(WeltZuPixel(1e300, 0, 1.0, 458, 663).x, INT_MAX);
    QCOMPARE(WeltZuPixel(0, 1e300, 1.0, 458, 663).y, INT_MIN);
    QCOMPARE(WeltZuPixel(1.0, 1.0, 1e308, 458, 663).x, INT_MAX);
}

QTEST_GUILESS_MAIN(AnsichtstransformationTest)
#include "tst_ansichtstransformation.moc"
