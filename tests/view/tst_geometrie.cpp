// The view's pure geometry: arrow heads, their drawing, and the zoom steps.
#include "pfeil.h"
#include "zoomschritt.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <climits>

// Checks the functions behind the arrows and the zoom buttons without opening a window.
// PfeilkopfPunkte is compared with corner points worked out beforehand, Pfeil is judged by the
// pixels it leaves in a QImage, and NeuerZoom by the factor it returns. Qt Test calls a slot
// ending in _data first and then runs the slot of the same name once for each row. The tests share
// no state, as each makes its own image and values.
class GeometrieTest : public QObject {
    Q_OBJECT
private slots:
    void pfeilkopf_data();
    void pfeilkopf();
    void pfeilOhneLaengeHatKeinenKopf();
    void pfeilAmRandDesZahlbereichs();
    void pfeilZeichnetGefuelltenKopf();
    void pfeilkopfUmrissTrifftJedeEcke_data();
    void pfeilkopfUmrissTrifftJedeEcke();
    void zoom_data();
    void zoom();
    void zoomHinUndZurueck();
};

// On screen y grows downwards, and the first barb lies to the left of the direction of travel:
// above a rightward arrow, below a leftward one. The axis rows show barbs 14 pixels behind the tip
// and 4 to the side.
void GeometrieTest::pfeilkopf_data() {
    QTest::addColumn<QLine>("strecke");
    QTest::addColumn<QPoint>("erster");
    QTest::addColumn<QPoint>("zweiter");
    QTest::newRow("rightwards") << QLine(0, 0, 100, 0) << QPoint(86, -4) << QPoint(86, 4);
    QTest::newRow("leftwards") << QLine(100, 0, 0, 0) << QPoint(14, 4) << QPoint(14, -4);
    QTest::newRow("downwards") << QLine(0, 0, 0, 100) << QPoint(4, 86) << QPoint(-4, 86);
    QTest::newRow("upwards") << QLine(0, 100, 0, 0) << QPoint(-4, 14) << QPoint(4, 14);
    QTest::newRow("down right") << QLine(0, 0, 100, 100) << QPoint(93, 88) << QPoint(88, 93);
    QTest::newRow("up left") << QLine(100, 100, 0, 0) << QPoint(7, 12) << QPoint(12, 7);
    // Pins the rounding: whole offsets of 14 and 4 would put the first barb at y = 40 - 11.2 - 2.4
    // = 26.4, hence 26, not 27.
    QTest::newRow("3-4-5") << QLine(0, 0, 30, 40) << QPoint(25, 27) << QPoint(19, 31);
}

void GeometrieTest::pfeilkopf() {
    QFETCH(QLine, strecke);
    QFETCH(QPoint, erster);
    QFETCH(QPoint, zweiter);
    const auto kopf = PfeilkopfPunkte(strecke.x1(), strecke.y1(), strecke.x2(), strecke.y2());
    // QVERIFY leaves the test on failure, so an empty optional is not dereferenced below.
    QVERIFY(kopf.has_value());
    QCOMPARE((*kopf)[0], erster);
    QCOMPARE((*kopf)[1], strecke.p2());
    QCOMPARE((*kopf)[2], zweiter);
}

// Start and tip coincide, so there is no direction to lay the barbs along.
void GeometrieTest::pfeilOhneLaengeHatKeinenKopf() {
    QVERIFY(!PfeilkopfPunkte(5, 7, 5, 7).has_value());
}

void GeometrieTest::pfeilAmRandDesZahlbereichs() {
    // Pixel points are held at the ends of the int range; differences and barbs must not overflow.
    const auto kopf = PfeilkopfPunkte(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    QVERIFY(kopf.has_value());
    QCOMPARE((*kopf)[1], QPoint(INT_MAX, INT_MAX));
    // The same offsets as in the "down right" row, 100 - 93 = 7 and 100 - 88 = 12, although the
    // span of 2^32 - 1 does not fit an int.
    QCOMPARE((*kopf)[0].x(), INT_MAX - 7);
    QCOMPARE((*kopf)[0].y(), INT_MAX - 12);

    QImage bild(50, 50, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    Pfeil(maler, 25, 25, INT_MAX, 25);
    // This arrow runs along y = x and crosses row 25 only at x = 25, so it leaves the pixels
    // checked below alone.
    Pfeil(maler, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    maler.end();
    // The first one still runs rightwards through the picture.
    QCOMPARE(bild.pixel(40, 25), qRgb(0, 0, 0));
    QCOMPARE(bild.pixel(49, 25), qRgb(0, 0, 0));
    QCOMPARE(bild.pixel(24, 25), qRgb(255, 255, 255));
}

void GeometrieTest::pfeilZeichnetGefuelltenKopf() {
    QImage bild(120, 20, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setPen(QColor(0, 0, 255));
    Pfeil(maler, 5, 10, 105, 10);
    // Must be asked before end(), while the painter still has its state. Filling the head takes a
    // brush, and one left set would also fill shapes the caller draws later.
    QCOMPARE(maler.brush().style(), Qt::NoBrush);
    maler.end();
    const QRgb blau = qRgb(0, 0, 255);
    QCOMPARE(bild.pixel(50, 10), blau);  // the line
    QCOMPARE(bild.pixel(105, 10), blau); // the tip
    // The barbs are at x = 105 - 14 = 91, y = 6 and 14. One pixel further on the head still
    // reaches over 3 pixels to each side, so rows 8 and 12 are inside.
    QCOMPARE(bild.pixel(92, 8), blau);   // inside the head, off the line
    QCOMPARE(bild.pixel(92, 12), blau);
    QCOMPARE(bild.pixel(50, 8), qRgb(255, 255, 255));
    QCOMPARE(bild.pixel(106, 10), qRgb(255, 255, 255));
}

void GeometrieTest::pfeilkopfUmrissTrifftJedeEcke_data() {
    QTest::addColumn<int>("laenge");
    QTest::newRow("short") << 30;
    QTest::newRow("as in the replay") << 100;
    QTest::newRow("long") << 217;
}

void GeometrieTest::pfeilkopfUmrissTrifftJedeEcke() {
    // The head is a polygon outlined by the pen through barb, tip and other barb, so
    // each of its three corners is drawn, whichever way the arrow points.
    QFETCH(int, laenge);
    const QRgb blau = qRgb(0, 0, 255);
    // Leaves 20 pixels around the arrow's reach, so that each corner can be read: length 100 gives
    // a 240 × 240 image with tips between 20 and 220.
    const int mitte = laenge + 20;
    for (int grad = 0; grad < 360; grad += 5) {
        const double w = grad * M_PI / 180.0;
        const QPoint von(mitte, mitte);
        // The sine is subtracted because y grows downwards, so 90 degrees points up.
        const QPoint bis(mitte + qRound(laenge * std::cos(w)),
                         mitte - qRound(laenge * std::sin(w)));
        QImage bild(2 * mitte, 2 * mitte, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        maler.setPen(QColor(blau));
        Pfeil(maler, von.x(), von.y(), bis.x(), bis.y());
        maler.end();
        const auto kopf = PfeilkopfPunkte(von.x(), von.y(), bis.x(), bis.y());
        QVERIFY(kopf);
        for (const QPoint& ecke : *kopf) {
            QVERIFY2(bild.pixel(ecke) == blau,
                     qPrintable(QStringLiteral("%1 degrees, corner (%2, %3)")
                                    .arg(grad)
                                    .arg(ecke.x())
                                    .arg(ecke.y())));
        }
    }
}

void GeometrieTest::zoom_data() {
    QTest::addColumn<double>("vorher");
    QTest::addColumn<int>("knopf");
    QTest::addColumn<double>("nachher");
    const int s3 = static_cast<int>(Zoomknopf::Normalgroesse);
    const int s5 = static_cast<int>(Zoomknopf::Vergroessern);
    const int s6 = static_cast<int>(Zoomknopf::Verkleinern);
    QTest::newRow("S5 from 1") << 1.0 << s5 << 1.1;
    QTest::newRow("S6 from 1") << 1.0 << s6 << 0.90909090909090906;
    // Held in double precision, 1.2100000000000002 * 1.1 would give 1.3310000000000004.
    QTest::newRow("S5 in extended precision") << 1.2100000000000002 << s5 << 1.3310000000000002;
    // A step out of the range is not taken; S3 still returns to 1.
    QTest::newRow("S5 at the upper end") << 990.0 << s5 << 990.0;
    // The step would lead to 1 / (990 × 1.1) = 1/1089, the mirror image of 1089 at the upper end.
    QTest::newRow("S6 at the lower end") << 1.0 / 990 << s6 << 1.0 / 990;
    QTest::newRow("S3 from anything") << 123.456 << s3 << 1.0;
    QTest::newRow("S3 from 1") << 1.0 << s3 << 1.0;
}

void GeometrieTest::zoom() {
    QFETCH(double, vorher);
    QFETCH(int, knopf);
    QFETCH(double, nachher);
    QCOMPARE(NeuerZoom(vorher, static_cast<Zoomknopf>(knopf)), nachher);
}

void GeometrieTest::zoomHinUndZurueck() {
    const double hinein = NeuerZoom(1.0, Zoomknopf::Vergroessern);
    QVERIFY(hinein != 1.0);
    // The comparison with == demands exactly 1.0, where QCOMPARE lets doubles differ slightly;
    // zooming in and back out must leave no remainder.
    QVERIFY(NeuerZoom(hinein, Zoomknopf::Verkleinern) == 1.0);
    const double hinaus = NeuerZoom(1.0, Zoomknopf::Verkleinern);
    QVERIFY(NeuerZoom(hinaus, Zoomknopf::Vergroessern) == 1.0);
}

// Painting lines and polygons into a QImage needs no QGuiApplication; a test that draws text would
// need one for its fonts.
QTEST_GUILESS_MAIN(GeometrieTest)
#include "tst_geometrie.moc"
