// The replay view kp2: white before any replay, and the replay's last picture
// kept after the run.
#include "animationsansicht.h"
#include "testgraph.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

const QRgb Weiss = qRgb(255, 255, 255);
const QRgb Blau = qRgb(0, 0, 255);
const QRgb Gelb = qRgb(255, 255, 0);

/// kp2's size here: centre (150, 200). A is (150, 200), B (250, 200).
const QSize Kp2(300, 400);

} // namespace

class AnimationsansichtTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void ansichtBehaeltLetztesBild();

private:
    Graphzustand zustand;
};

void AnimationsansichtTest::init() {
    GraphSetzen(zustand, {{0, 0}, {2, 0}, {2, 2}, {0.5, -1}});
    zustand.Fertig = false;
}

void AnimationsansichtTest::ansichtBehaeltLetztesBild() {
    Animationsansicht kp2;
    kp2.resize(Kp2);
    kp2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kp2));
    QCOMPARE(kp2.grab().toImage().pixel(150, 200), Weiss);

    QElapsedTimer uhr;
    uhr.start();
    QCOMPARE(KreisAbspielen(zustand, QStringLiteral("AB"), kp2), Wiedergabeende::Durchgelaufen);
    // Each of the two steps is followed by its wait.
    QVERIFY(uhr.elapsed() >= 600);
    QCOMPARE(kp2.Bild().size(), Kp2);
    const QImage gezeigt = kp2.grab().toImage();
    QCOMPARE(gezeigt.pixel(200, 200), Blau);
    QCOMPARE(gezeigt.pixel(250, 200), Gelb);
}

QTEST_MAIN(AnimationsansichtTest)
#include "tst_animationsansicht.moc"
