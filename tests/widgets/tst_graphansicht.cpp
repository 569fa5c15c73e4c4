// The graph view widget: synchronous redraws, the label switch, zoom through the
// view, and which mouse events it reports.
#include "ansichtstransformation.h"
#include "graphansicht.h"
#include "testgraph.h"
#include "zoomschritt.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QRgb Gelb = qRgb(255, 255, 0);
const QRgb Schwarz = qRgb(0, 0, 0);

// Counts the paint events that reach the widget it is installed on. It returns false so that the
// widget still gets each event and really paints.
class Malzaehler : public QObject {
public:
    int anzahl = 0;
    bool eventFilter(QObject*, QEvent* ereignis) override {
        anzahl += ereignis->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

// The tests share one graph state and one label switch. They change both after the view is built
// and expect the next redraw to show it, so the view has to read them afresh and not keep its
// first values.
class GraphansichtTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void neuzeichnenIstSofort();
    void verborgeneAnsichtMaltNicht();
    void beschriftungSchalter();
    void zoomHineinHinausZurueck();
    void maus_data();
    void maus();

private:
    Graphzustand zustand;
    bool beschriftet = false;
};

// Runs before each test function and each row of maus. A lies at (0, 0) and B, index 2 in Punkte,
// at (1, 0), joined by an edge.
void GraphansichtTest::init() {
    GraphSetzen(zustand, {{0, 0}, {1, 0}}, {QStringLiteral("A-B")});
    beschriftet = false;
}

void GraphansichtTest::neuzeichnenIstSofort() {
    Graphansicht ansicht(zustand, [this] { return beschriftet; });
    ansicht.resize(Kp1Groesse());
    ansicht.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ansicht));
    Malzaehler zaehler;
    // Installed only after the exposure, so the first paint of the window is not counted.
    ansicht.installEventFilter(&zaehler);

    // At zoom 1 a unit is 50 pixels, y grows upwards and the origin is at pixel (229, 331). B at
    // (2, 1) is therefore drawn at (329, 281), and the middle of its edge to A at (279, 306).
    zustand.Punkte[2] = {2, 1};
    ansicht.kp1Paint();
    // The count is taken before grab(), which renders the widget through a paint event of its own.
    // No event loop runs in between, so the one paint must have happened inside kp1Paint.
    QCOMPARE(zaehler.anzahl, 1);
    const QImage bild = ansicht.grab().toImage();
    QCOMPARE(bild.pixel(329, 281), Gelb);
    QCOMPARE(bild.pixel(279, 306), Schwarz); // the edge to the new place
}

void GraphansichtTest::verborgeneAnsichtMaltNicht() {
    // A hidden view paints nothing, yet its picture is that of the current state.
    Graphansicht ansicht(zustand, [this] { return beschriftet; });
    ansicht.resize(Kp1Groesse());
    Malzaehler zaehler;
    ansicht.installEventFilter(&zaehler);
    zustand.Punkte[2] = {-1, -1};
    ansicht.kp1Paint();
    QCOMPARE(zaehler.anzahl, 0);
    // (-1, -1) lies one unit left of and below the origin: 229 - 50 = 179 and 331 + 50 = 381.
    QCOMPARE(ansicht.Bild().pixel(179, 381), Gelb);
}

void GraphansichtTest::beschriftungSchalter() {
    Graphansicht ansicht(zustand, [this] { return beschriftet; });
    ansicht.resize(Kp1Groesse());
    ansicht.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ansicht));
    // Below and right of A's circle, where its letter goes.
    const QRect feldA(232, 335, 7, 9);

    ansicht.kp1Paint();
    // The zero also shows that neither the circle nor the edge reaches into the field, so ink
    // found there later can only come from the letter.
    QCOMPARE(Tintenpixel(ansicht.grab().toImage(), feldA), 0);
    beschriftet = true;
    ansicht.kp1Paint();
    QVERIFY(Tintenpixel(ansicht.grab().toImage(), feldA) > 0);
    beschriftet = false;
    ansicht.kp1Paint();
    QCOMPARE(Tintenpixel(ansicht.grab().toImage(), feldA), 0);
}

void GraphansichtTest::zoomHineinHinausZurueck() {
    Graphansicht ansicht(zustand, [this] { return beschriftet; });
    ansicht.resize(Kp1Groesse());

    // Works out B's pixel from the current state at each call. The origin is the middle of 458 x
    // 663, rounded down to (229, 331).
    const auto b = [this] { return Bildpunkte(zustand, 458, 663)[2]; };
    // The zoom buttons' steps, then the redraw, as the window does them.
    const auto zoomen = [&](Zoomknopf knopf) {
        zustand.Zoom = NeuerZoom(zustand.Zoom, knopf);
        ansicht.kp1Paint();
    };
    zoomen(Zoomknopf::Vergroessern);
    QCOMPARE(zustand.Zoom, 1.1);
    QCOMPARE(b(), (Bildpunkt{229 + 55, 331}));
    QCOMPARE(ansicht.Bild().pixel(229 + 55, 331), Gelb);
    zoomen(Zoomknopf::Verkleinern);
    // Compared with == because QCOMPARE allows doubles a small difference: one step in and one out
    // must give exactly 1.0.
    QVERIFY(zustand.Zoom == 1.0);
    QCOMPARE(b(), (Bildpunkt{229 + 50, 331}));

    for (int i = 0; i < 3; ++i) {
        zoomen(Zoomknopf::Verkleinern);
    }
    // 38 fits a division by 1.1 at each step, 50 / 1.331 = 37.6 rounded; taking off 0.1 each time
    // would give 35.
    QCOMPARE(b(), (Bildpunkt{229 + 38, 331}));
    zoomen(Zoomknopf::Normalgroesse);
    QVERIFY(zustand.Zoom == 1.0);
    QCOMPARE(b(), (Bildpunkt{229 + 50, 331}));
}

// An event is reported if it lies inside the view, or if the left button is involved, either as
// the button that changed or as one still held. As in Qt, gehalten is the state after the event: a
// press includes its own button, a release no longer does, and a move has no button of its own.
void GraphansichtTest::maus_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("knopf");
    QTest::addColumn<int>("gehalten");
    QTest::addColumn<QPoint>("stelle");
    QTest::addColumn<bool>("gemeldet");
    const int druck = QEvent::MouseButtonPress;
    const int zug = QEvent::MouseMove;
    const int los = QEvent::MouseButtonRelease;
    const int links = Qt::LeftButton;
    const int rechts = Qt::RightButton;
    const int mitte = Qt::MiddleButton;
    const int keiner = Qt::NoButton;
    QTest::newRow("left press") << druck << links << links << QPoint(10, 20) << true;
    QTest::newRow("right press") << druck << rechts << rechts << QPoint(10, 20) << true;
    QTest::newRow("idle move over the view") << zug << keiner << keiner << QPoint(5, 5) << true;
    QTest::newRow("left held, move outside") << zug << keiner << links << QPoint(-7, 900) << true;
    QTest::newRow("left release outside") << los << links << keiner << QPoint(600, -2) << true;
    QTest::newRow("right held, move inside") << zug << keiner << rechts << QPoint(457, 662) << true;
    // x = 458 is the first column outside; the row before has the last pixel inside, (457, 662).
    QTest::newRow("right held, move outside")
        << zug << keiner << rechts << QPoint(458, 10) << false;
    QTest::newRow("middle held, move outside") << zug << keiner << mitte << QPoint(10, -1) << false;
    QTest::newRow("right release outside") << los << rechts << keiner << QPoint(-1, 10) << false;
    QTest::newRow("right release inside") << los << rechts << keiner << QPoint(0, 0) << true;
    QTest::newRow("right release outside, left still held")
        << los << rechts << links << QPoint(-30, 10) << true;
    QTest::newRow("right press outside while left held")
        << druck << rechts << (links | rechts) << QPoint(-30, 10) << true;
}

void GraphansichtTest::maus() {
    QFETCH(int, art);
    QFETCH(int, knopf);
    QFETCH(int, gehalten);
    QFETCH(QPoint, stelle);
    QFETCH(bool, gemeldet);
    Graphansicht ansicht(zustand, [this] { return beschriftet; });
    ansicht.resize(Kp1Groesse());
    // Without tracking, Qt delivers moves only while a button is held. The event below is sent
    // directly and would arrive anyway, so this needs its own check.
    QVERIFY(ansicht.hasMouseTracking());
    QSignalSpy gedrueckt(&ansicht, &Graphansicht::MausGedrueckt);
    QSignalSpy bewegt(&ansicht, &Graphansicht::MausBewegt);
    QSignalSpy losgelassen(&ansicht, &Graphansicht::MausLosgelassen);

    // Built by hand and sent straight to the view, which allows places outside it and any mix of
    // buttons, and has the signals counted as soon as sendEvent returns.
    QMouseEvent ereignis(static_cast<QEvent::Type>(art), QPointF(stelle),
                         ansicht.mapToGlobal(QPointF(stelle)), static_cast<Qt::MouseButton>(knopf),
                         Qt::MouseButtons(gehalten), Qt::NoModifier);
    QCoreApplication::sendEvent(&ansicht, &ereignis);

    QSignalSpy& spion = art == QEvent::MouseButtonPress ? gedrueckt
                        : art == QEvent::MouseMove      ? bewegt
                                                        : losgelassen;
    // The sum over all three spies also rules out a second signal for the same event.
    QCOMPARE(gedrueckt.count() + bewegt.count() + losgelassen.count(), gemeldet ? 1 : 0);
    if (gemeldet) {
        const QList<QVariant> werte = spion.takeFirst();
        // MausBewegt carries only x and y; the other two signals put the button first, which moves
        // x to index 1.
        const int xStelle = art == QEvent::MouseMove ? 0 : 1;
        QCOMPARE(werte.at(xStelle).toInt(), stelle.x());
        QCOMPARE(werte.at(xStelle + 1).toInt(), stelle.y());
        if (art != QEvent::MouseMove) {
            QCOMPARE(werte.at(0).value<Qt::MouseButton>(), static_cast<Qt::MouseButton>(knopf));
        }
    }
}

QTEST_MAIN(GraphansichtTest)
#include "tst_graphansicht.moc"
