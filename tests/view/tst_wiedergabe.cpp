// The replay: its steps and their order, stops, refused lines, fresh pictures,
// and the wait that sleeps.
#include "testgraph.h"
#include "wiedergabe.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

namespace {

const QRgb Weiss = qRgb(255, 255, 255);
const QRgb Blau = qRgb(0, 0, 255);
const QRgb Gelb = qRgb(255, 255, 0);
const QRgb Braun = qRgb(128, 0, 0);

/// kp2's size here: centre (150, 200). A is (150, 200), B (250, 200), C (250, 100),
/// D (175, 250).
const QSize Kp2(300, 400);

int Blaue(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            n += bild.pixel(x, y) == Blau ? 1 : 0;
        }
    }
    return n;
}

} // namespace

/// Hooks that log every call in order and keep each picture shown.
struct Protokoll {
    QStringList ablauf;
    QList<QImage> bilder;
    std::function<void(int)> beimWarten = [](int) {};
    std::function<void(int)> beimVerarbeiten = [](int) {};

    Wiedergabehaken Haken() {
        return {[this](const QImage& bild) {
                    ablauf << QStringLiteral("zeigen");
                    bilder << bild.copy();
                },
                [this] {
                    ablauf << QStringLiteral("verarbeiten");
                    beimVerarbeiten(static_cast<int>(bilder.size()));
                },
                [this](quint32 ms) {
                    ablauf << QStringLiteral("warten %1").arg(ms);
                    beimWarten(static_cast<int>(bilder.size()));
                }};
    }
};

class WiedergabeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void schritteInIhrerReihenfolge();
    void pfeileUnterBuchstabenBleibenSichtbar();
    void stoppWaehrendDesWartens();
    void stoppBeimVerarbeiten();
    void abgelehnteZeilen_data();
    void abgelehnteZeilen();
    void neueWiedergabeBeginntWeiss();
    void zoomWaehrendDesLaufs();
    void wartenVerarbeitetUndSchlaeft();

private:
    Graphzustand zustand;
};

void WiedergabeTest::init() {
    GraphSetzen(zustand, {{0, 0}, {2, 0}, {2, 2}, {0.5, -1}});
    zustand.Fertig = false;
}

void WiedergabeTest::schritteInIhrerReihenfolge() {
    Protokoll protokoll;
    QCOMPARE(KreisAbspielen(zustand, QStringLiteral("ABCA"), Kp2, protokoll.Haken()),
             Wiedergabeende::Durchgelaufen);
    QStringList erwartet;
    for (int i = 0; i < 4; ++i) {
        erwartet << QStringLiteral("zeigen") << QStringLiteral("verarbeiten")
                 << QStringLiteral("warten 300");
    }
    QCOMPARE(protokoll.ablauf, erwartet);

    const QList<QImage>& b = protokoll.bilder;
    // The first step shows the nodes only.
    QCOMPARE(Blaue(b[0]), 0);
    QCOMPARE(b[0].pixel(250, 100), Gelb);
    QCOMPARE(b[0].pixel(247, 100), Braun);
    // One more arrow each step, the earlier ones kept.
    QCOMPARE(b[1].pixel(200, 200), Blau);
    QCOMPARE(b[1].pixel(250, 150), Weiss);
    QCOMPARE(b[2].pixel(250, 150), Blau);
    QCOMPARE(b[2].pixel(200, 150), Weiss);
    QCOMPARE(b[3].pixel(200, 150), Blau);
    QCOMPARE(b[3].pixel(200, 200), Blau);
    // The head of the last arrow, C to A: its barbs lie up and to the right of A.
    QCOMPARE(b[3].pixel(158, 189), Blau);
    // The start node is drawn over the tip of the closing arrow.
    QCOMPARE(b[3].pixel(150, 200), Gelb);
    QCOMPARE(b[3].pixel(153, 200), Braun);
}

void WiedergabeTest::pfeileUnterBuchstabenBleibenSichtbar() {
    // The arrow from A to D runs through the place of A's letter.
    Protokoll protokoll;
    KreisAbspielen(zustand, QStringLiteral("AD"), Kp2, protokoll.Haken());
    const QImage& bild = protokoll.bilder.last();
    QCOMPARE(bild.pixel(156, 212), Blau);
    int tinte = 0;
    for (int y = 203; y < 216; ++y) {
        for (int x = 153; x < 161; ++x) {
            const QRgb p = bild.pixel(x, y);
            tinte += p != Blau && qGray(p) < 128 ? 1 : 0;
        }
    }
    QVERIFY(tinte > 0);
}

void WiedergabeTest::stoppWaehrendDesWartens() {
    Protokoll protokoll;
    protokoll.beimWarten = [this](int schritte) { zustand.Fertig = schritte == 2; };
    QCOMPARE(KreisAbspielen(zustand, QStringLiteral("ABCAB"), Kp2, protokoll.Haken()),
             Wiedergabeende::Gestoppt);
    QCOMPARE(protokoll.bilder.size(), 3);
    QCOMPARE(protokoll.ablauf.count(QStringLiteral("warten 300")), 2);
    QCOMPARE(protokoll.ablauf.mid(protokoll.ablauf.size() - 2),
             QStringList({QStringLiteral("zeigen"), QStringLiteral("verarbeiten")}));
    // The step after the stop still drew its arrow, and nothing came after it.
    QCOMPARE(protokoll.bilder[2].pixel(250, 150), Blau);
    QCOMPARE(protokoll.bilder[2].pixel(200, 150), Weiss);
}

void WiedergabeTest::stoppBeimVerarbeiten() {
    Protokoll protokoll;
    protokoll.beimVerarbeiten = [this](int) { zustand.Fertig = true; };
    QCOMPARE(KreisAbspielen(zustand, QStringLiteral("ABC"), Kp2, protokoll.Haken()),
             Wiedergabeende::Gestoppt);
    QCOMPARE(protokoll.ablauf,
             QStringList({QStringLiteral("zeigen"), QStringLiteral("verarbeiten")}));
}

void WiedergabeTest::abgelehnteZeilen_data() {
    QTest::addColumn<QString>("zeile");
    QTest::newRow("Euler message") << QStringLiteral("kein Eulerkreis möglich");
    QTest::newRow("Hamilton message") << QStringLiteral("kein Hamiltonkreis möglich");
    QTest::newRow("path message") << QStringLiteral("kein Hamilton-Pfad möglich");
    QTest::newRow("letter beyond the nodes") << QStringLiteral("ABE");
    QTest::newRow("code 64") << QStringLiteral("A@");
    QTest::newRow("beyond the table") << QString(QChar(64 + 101));
}

void WiedergabeTest::abgelehnteZeilen() {
    QFETCH(QString, zeile);
    Protokoll protokoll;
    QCOMPARE(KreisAbspielen(zustand, zeile, Kp2, protokoll.Haken()), Wiedergabeende::Abgelehnt);
    QVERIFY(protokoll.ablauf.isEmpty());
    QCOMPARE(zustand.Fertig, false);
}

void WiedergabeTest::neueWiedergabeBeginntWeiss() {
    Protokoll erste;
    KreisAbspielen(zustand, QStringLiteral("AB"), Kp2, erste.Haken());
    QVERIFY(Blaue(erste.bilder.last()) > 0);
    Protokoll zweite;
    KreisAbspielen(zustand, QStringLiteral("CA"), Kp2, zweite.Haken());
    QCOMPARE(Blaue(zweite.bilder.first()), 0);
    QCOMPARE(zweite.bilder.last().pixel(200, 200), Weiss); // A to B is gone
    QCOMPARE(zweite.bilder.last().pixel(200, 150), Blau);
}

void WiedergabeTest::zoomWaehrendDesLaufs() {
    Protokoll protokoll;
    protokoll.beimWarten = [this](int) { zustand.Zoom = 1.2; };
    KreisAbspielen(zustand, QStringLiteral("AB"), Kp2, protokoll.Haken());
    const QImage& bild = protokoll.bilder.last();
    QCOMPARE(bild.pixel(270, 200), Gelb); // B at the new scale
    QCOMPARE(bild.pixel(250, 198), Gelb); // the circle of the old scale stays
    QCOMPARE(bild.pixel(250, 200), Blau); // under the new arrow
    QCOMPARE(bild.pixel(230, 200), Blau);
}

void WiedergabeTest::wartenVerarbeitetUndSchlaeft() {
    bool gepostet = false;
    QMetaObject::invokeMethod(
        this, [&] { gepostet = true; }, Qt::QueuedConnection);
    Warten(0);
    QVERIFY(gepostet);

    bool zeitgeber = false;
    QTimer::singleShot(50, this, [&] { zeitgeber = true; });
    QElapsedTimer uhr;
    uhr.start();
    Warten(300);
    QVERIFY(uhr.elapsed() >= 300);
    QVERIFY(zeitgeber);
}

QTEST_MAIN(WiedergabeTest)
#include "tst_wiedergabe.moc"
