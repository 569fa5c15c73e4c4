// The docking layout: the order in which sides take their room, a changed size,
// and a filling widget that takes whole steps of its height increment.
#include "dockanordnung.h"

#include <QWidget>
#include <QtTest>

// Docks plain widgets in a parent of known size, shows the parent and compares the rectangles that
// result. Each test builds its own parent on the stack, which owns the child widgets, so no state
// passes between tests. The wait for exposure comes before the comparisons, because the layout has
// to have placed its widgets by then. Qt Test runs ganzeSchritte once for each row of
// ganzeSchritte_data, which it finds by name.
class DockanordnungTest : public QObject {
    Q_OBJECT
private slots:
    void seitenInDerReihenfolge();
    void massSetzen();
    void ganzeSchritte_data();
    void ganzeSchritte();
};

void DockanordnungTest::seitenInDerReihenfolge() {
    // Top and bottom over the full width, then left and right over what remains in
    // height, and the filling widget in the middle, whatever order they were docked in.
    QWidget eltern;
    eltern.resize(300, 200);
    auto* dock = new Dockanordnung(&eltern);
    auto* links = new QWidget(&eltern);
    auto* oben = new QWidget(&eltern);
    auto* mitte = new QWidget(&eltern);
    auto* rechts = new QWidget(&eltern);
    auto* unten = new QWidget(&eltern);
    dock->Andocken(links, Dockanordnung::Seite::Links, 40);
    dock->Andocken(oben, Dockanordnung::Seite::Oben, 20);
    dock->Andocken(mitte, Dockanordnung::Seite::Fuellen);
    dock->Andocken(rechts, Dockanordnung::Seite::Rechts, 50);
    dock->Andocken(unten, Dockanordnung::Seite::Unten, 30);
    eltern.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eltern));
    // 200 - 20 - 30 leaves a height of 150 for left, right and middle, and 300 - 40 - 50 leaves a
    // width of 210 for the middle.
    QCOMPARE(oben->geometry(), QRect(0, 0, 300, 20));
    QCOMPARE(unten->geometry(), QRect(0, 170, 300, 30));
    QCOMPARE(links->geometry(), QRect(0, 20, 40, 150));
    QCOMPARE(rechts->geometry(), QRect(250, 20, 50, 150));
    QCOMPARE(mitte->geometry(), QRect(40, 20, 210, 150));
}

void DockanordnungTest::massSetzen() {
    QWidget eltern;
    eltern.resize(300, 100);
    auto* dock = new Dockanordnung(&eltern);
    auto* rechts = new QWidget(&eltern);
    auto* mitte = new QWidget(&eltern);
    dock->Andocken(rechts, Dockanordnung::Seite::Rechts, 80);
    dock->Andocken(mitte, Dockanordnung::Seite::Fuellen);
    eltern.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eltern));
    // No events are processed between this call and the comparisons, so the new geometry has to be
    // in place when it returns.
    dock->MassSetzen(rechts, 120);
    QCOMPARE(rechts->geometry(), QRect(180, 0, 120, 100));
    QCOMPARE(mitte->geometry(), QRect(0, 0, 180, 100));
}

void DockanordnungTest::ganzeSchritte_data() {
    QTest::addColumn<int>("frei");
    QTest::addColumn<int>("sockel");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<int>("hoehe");
    QTest::newRow("no increment: all of it") << 110 << 0 << 0 << 110;
    QTest::newRow("7 rows of 14, 12 pixels left") << 110 << 0 << 14 << 98;
    QTest::newRow("exactly 8 rows") << 112 << 0 << 14 << 112;
    // The frame comes off before the division and goes back on after it: (104 - 4) / 14 gives 7
    // rows, and 7 * 14 + 4 = 102.
    QTest::newRow("with a frame of 2 + 2") << 104 << 4 << 14 << 102;
    QTest::newRow("less than one step") << 10 << 0 << 14 << 0;
}

void DockanordnungTest::ganzeSchritte() {
    QFETCH(int, frei);
    QFETCH(int, sockel);
    QFETCH(int, schritt);
    QFETCH(int, hoehe);
    QWidget eltern;
    // The head takes 20, so the list is offered exactly frei pixels.
    eltern.resize(200, 20 + frei);
    auto* dock = new Dockanordnung(&eltern);
    auto* kopf = new QWidget(&eltern);
    auto* liste = new QWidget(&eltern);
    // A width increment of 0 leaves the width unstepped, at the full 200.
    liste->setSizeIncrement(0, schritt);
    liste->setBaseSize(0, sockel);
    dock->Andocken(kopf, Dockanordnung::Seite::Oben, 20);
    dock->Andocken(liste, Dockanordnung::Seite::Fuellen);
    eltern.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eltern));
    QCOMPARE(liste->geometry(), QRect(0, 20, 200, hoehe));
}

QTEST_MAIN(DockanordnungTest)
#include "tst_dockanordnung.moc"
