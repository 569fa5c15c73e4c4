// The replay: its steps and their order, arrow heads in sight beside the letters,
// stops, refused lines, fresh pictures, and the wait that sleeps.
#include "ansichtstransformation.h"
#include "bildseiten.h"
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
    void pfeilspitzeVorDemBuchstaben_data();
    void pfeilspitzeVorDemBuchstaben();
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

namespace {

/// A finished replay's picture and where a point of kp2 lands in its pixels.
struct Endbild {
    QImage bild;
    QTransform abbildung;

    bool Blau(QPointF p) const {
        const QPointF d = abbildung.map(p);
        const QPoint pixel(qFloor(d.x()), qFloor(d.y()));
        return bild.valid(pixel) && bild.pixel(pixel) == qRgb(0, 0, 255);
    }
};

/// The replay of the line as the window shows it, with `pixel` device pixels per pixel of
/// kp2; with a resolution, as zyklomat-bild writes it into a PNG of that many dpi.
Endbild Abspielen(Graphzustand& zustand, const QString& zeile, qreal pixel, int dpi) {
    if (dpi > 0) {
        const std::vector<int> knoten = *Wiedergabeknoten(zustand, zeile);
        const Bildseite seite = Wiedergabeseite(zustand, knoten, knoten.size(), Kp2);
        Bildmass mass;
        mass.dpi = dpi;
        Endbild e;
        e.bild.loadFromData(BildDaten(Bildformat::Png, seite, mass), "PNG");
        e.bild = e.bild.convertToFormat(QImage::Format_RGB32);
        const QRectF lage = Einpassen(Kp2, QSizeF(PngGroesse(Kp2, mass)));
        e.abbildung.translate(lage.left(), lage.top());
        e.abbildung.scale(lage.width() / Kp2.width(), lage.height() / Kp2.height());
        return e;
    }
    Protokoll protokoll;
    KreisAbspielen(zustand, zeile, Kp2, protokoll.Haken(), Darstellung{pixel, 1.0});
    return {protokoll.bilder.last(), QTransform::fromScale(pixel, pixel)};
}

} // namespace

void WiedergabeTest::pfeilspitzeVorDemBuchstaben_data() {
    QTest::addColumn<QPointF>("von"); // in units of the graph
    QTest::addColumn<QPointF>("bis");
    QTest::addColumn<bool>("amKnoten"); // the tip at the node's point, under its circle
    QTest::addColumn<qreal>("pixel");
    QTest::addColumn<int>("dpi");

    struct Fall {
        const char* name;
        QPointF von;
        QPointF bis;
        bool amKnoten;
    };
    // B to E of the Nikolaus house comes in steeply from the lower right, through E's
    // letter; the other arrows meet no letter and end at their node as they always have.
    const Fall faelle[] = {{"Nikolaus B nach E", {2, -1}, {0, 2}, false},
                           {"von rechts unten", {2, -2}, {0, 0}, false},
                           {"von links oben", {-2, 2}, {0, 0}, true},
                           {"von links", {-2, 0}, {0, 0}, true},
                           {"von oben", {0, 2}, {0, 0}, true}};
    struct Art {
        const char* name;
        qreal pixel;
        int dpi;
    };
    const Art arten[] = {{"1x", 1.0, 0}, {"2x", 2.0, 0}, {"PNG 300 dpi", 1.0, 300}};
    for (const Fall& f : faelle) {
        for (const Art& a : arten) {
            QTest::addRow("%s, %s", f.name, a.name)
                << f.von << f.bis << f.amKnoten << a.pixel << a.dpi;
        }
    }
}

// The whole head shows: from its tip back to its barbs, 14 pixels long and opening 15
// degrees to each side, every point inside it is blue, none covered by the letter's halo.
void WiedergabeTest::pfeilspitzeVorDemBuchstaben() {
    QFETCH(QPointF, von);
    QFETCH(QPointF, bis);
    QFETCH(bool, amKnoten);
    QFETCH(qreal, pixel);
    QFETCH(int, dpi);
    GraphSetzen(zustand, {{von.x(), von.y()}, {bis.x(), bis.y()}});
    const Endbild e = Abspielen(zustand, QStringLiteral("AB"), pixel, dpi);
    QVERIFY(!e.bild.isNull());

    const Bildpunkt a = Knotenbildpunkt(zustand, 1, Kp2.width(), Kp2.height());
    const Bildpunkt b = Knotenbildpunkt(zustand, 2, Kp2.width(), Kp2.height());
    const QPointF ziel(b.x, b.y);
    const QPointF richtung = QPointF(a.x - b.x, a.y - b.y) / std::hypot(a.x - b.x, a.y - b.y);
    const QPointF quer(-richtung.y(), richtung.x());
    // The tip: the node's point, or the first blue from there along the line.
    double spitze = 0;
    if (!amKnoten) {
        while (spitze < 80 && !e.Blau(ziel + spitze * richtung)) {
            spitze += 0.25;
        }
        // Clear of the circle, and not lost in the picture.
        QVERIFY2(spitze > 4 && spitze < 80,
                 qPrintable(QStringLiteral("Spitze %1 Pixel vor dem Knoten").arg(spitze)));
    }
    for (double d = 7; d <= 12; d += 0.5) {
        // Half the head's width there, less a pixel for the rounding of its corners.
        const double halb = d * std::tan(0.2643) - 1.0;
        for (const double seite : {-halb, 0.0, halb}) {
            const QPointF p = ziel + (spitze + d) * richtung + seite * quer;
            QVERIFY2(e.Blau(p), qPrintable(QStringLiteral("(%1|%2) %3 Pixel hinter der Spitze")
                                               .arg(p.x())
                                               .arg(p.y())
                                               .arg(d)));
        }
    }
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
