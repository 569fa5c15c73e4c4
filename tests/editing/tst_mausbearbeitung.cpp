// Mouse editing in the graph view: the hit test, dragging a node, drawing an
// edge, the cursor, and gestures that outlive their node or meet an extreme zoom.
#include "graphvorlage.h"
#include "knotenbearbeitung.h"
#include "mausbearbeitung.h"

#include <QtTest>
#include <cmath>

namespace {

constexpr int Breite = 600;
constexpr int Hoehe = 400;

// Nodes A to E on a line 2 units apart, y = 0; A at x = -4. Drawn at zoom 1.
void Fuenfeck(Graphzustand& z) {
    QStringList knoten;
    for (int i = 1; i <= 5; ++i) {
        knoten << KnotenZeile(i, 2.0 * i - 6.0, 0.0);
    }
    GraphLaden(z, knoten, {});
}

Bildpunkt Pixel(const Graphzustand& z, int knoten, int breite = Breite, int hoehe = Hoehe) {
    return Bildpunkte(z, breite, hoehe)[static_cast<std::size_t>(knoten)];
}

} // namespace

Q_DECLARE_METATYPE(Maustaste)

class MausbearbeitungTest : public QObject {
    Q_OBJECT
private slots:
    void trefferquadrat_data();
    void trefferquadrat();
    void hoechsterKnotenGewinnt();
    void druecken_data();
    void druecken();
    void klickRuecktKnoten();
    void ziehen();
    void kanteZiehen_data();
    void kanteZiehen();
    void kanteBisZeichenHinterZ();
    void beideFlaggen();
    void zeiger();
    void extremerZoom_data();
    void extremerZoom();
    void griffknotenGeloescht();
};

void MausbearbeitungTest::trefferquadrat_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("trifft");
    QTest::newRow("centre") << 0 << 0 << true;
    QTest::newRow("4 right, 4 below") << 4 << 4 << true;
    QTest::newRow("4 left, 4 above") << -4 << -4 << true;
    QTest::newRow("5 right") << 5 << 0 << false;
    QTest::newRow("5 left") << -5 << 0 << false;
    QTest::newRow("5 below") << 0 << 5 << false;
    QTest::newRow("5 above") << 0 << -5 << false;
}

void MausbearbeitungTest::trefferquadrat() {
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, trifft);
    Graphzustand z;
    Fuenfeck(z);
    const Bildpunkt c = Pixel(z, 3);
    QCOMPARE(KnotenUnterMaus(z, c.x + dx, c.y + dy, Breite, Hoehe), trifft ? 3 : 0);

    MausGedrueckt(z, Maustaste::Links, c.x + dx, c.y + dy, Breite, Hoehe);
    QCOMPARE(z.Ziehen, trifft);
    QCOMPARE(z.Griffknoten, trifft ? 3 : 0);
}

void MausbearbeitungTest::hoechsterKnotenGewinnt() {
    Graphzustand z;
    Fuenfeck(z);
    // B at pixel (100, 100) and D at (103, 102) in the 600 × 400 view.
    z.Punkte[2] = {-4.0, 2.0};
    z.Punkte[4] = {-3.94, 1.96};
    // Pixel points at the ends of the int range must not overflow the distance.
    z.Punkte[5] = {1e300, 1e300};
    QCOMPARE(Pixel(z, 2), (Bildpunkt{100, 100}));
    QCOMPARE(Pixel(z, 4), (Bildpunkt{103, 102}));
    QCOMPARE(Pixel(z, 5), (Bildpunkt{INT_MAX, INT_MIN}));
    QCOMPARE(KnotenUnterMaus(z, 101, 101, Breite, Hoehe), 4);
    QCOMPARE(KnotenUnterMaus(z, 98, 100, Breite, Hoehe), 2);
    QCOMPARE(KnotenUnterMaus(z, INT_MIN, INT_MAX, Breite, Hoehe), 0);
    MausGedrueckt(z, Maustaste::Rechts, 101, 101, Breite, Hoehe);
    QCOMPARE(z.Griffknoten, 4);
    QVERIFY(z.Kantenzug);
}

void MausbearbeitungTest::druecken_data() {
    QTest::addColumn<Maustaste>("taste");
    QTest::addColumn<bool>("aufKnoten");
    QTest::addColumn<bool>("ziehen");
    QTest::addColumn<bool>("kantenzug");
    QTest::addColumn<int>("griffknoten");
    QTest::newRow("left on B") << Maustaste::Links << true << true << false << 2;
    QTest::newRow("right on B") << Maustaste::Rechts << true << false << true << 2;
    QTest::newRow("middle on B") << Maustaste::Mitte << true << false << true << 2;
    // Beside every node nothing changes, not even a flag left over.
    QTest::newRow("left beside") << Maustaste::Links << false << false << true << 5;
    QTest::newRow("right beside") << Maustaste::Rechts << false << false << true << 5;
}

void MausbearbeitungTest::druecken() {
    QFETCH(Maustaste, taste);
    QFETCH(bool, aufKnoten);
    QFETCH(bool, ziehen);
    QFETCH(bool, kantenzug);
    QFETCH(int, griffknoten);
    Graphzustand z;
    Fuenfeck(z);
    if (!aufKnoten) {
        z.Kantenzug = true;
        z.Griffknoten = 5;
    }
    const Bildpunkt b = Pixel(z, 2);
    const Mausfolge folge = MausGedrueckt(z, taste, b.x, aufKnoten ? b.y : b.y + 20, Breite, Hoehe);
    QCOMPARE(z.Ziehen, ziehen);
    QCOMPARE(z.Kantenzug, kantenzug);
    QCOMPARE(z.Griffknoten, griffknoten);
    QVERIFY(!folge.Neuzeichnen);
    QCOMPARE(folge.Zeiger, Mauszeiger::Unveraendert);
    QCOMPARE(z.MausX, 0); // only a move sets the free end of the band
}

void MausbearbeitungTest::klickRuecktKnoten() {
    Graphzustand z;
    GraphLaden(z, {QStringLiteral("A\t(0|0)"), QStringLiteral("B\t(2|1)")},
               {QStringLiteral("A-B")});
    z.Zoom = 1.0;
    const Bildpunkt b = Pixel(z, 2);
    QCOMPARE(b, (Bildpunkt{400, 150}));

    MausGedrueckt(z, Maustaste::Links, b.x + 1, b.y, Breite, Hoehe);
    const Mausfolge folge = MausLosgelassen(z, b.x + 1, b.y, Breite, Hoehe);
    QVERIFY(folge.Neuzeichnen);
    QVERIFY(!z.Ziehen);
    QCOMPARE(z.Punkte[2].x, 2.02);
    QCOMPARE(z.Punkte[2].y, 1.0);
    QCOMPARE(z.LKnoten.Zeile(1), QStringLiteral("B\t(2,02|1)"));
    QCOMPARE(z.LKanten.Zeilen(), QStringList{QStringLiteral("A-B")});
}

void MausbearbeitungTest::ziehen() {
    Graphzustand z;
    Fuenfeck(z);
    const QString alteZeile = z.LKnoten.Zeile(2);
    const Bildpunkt c = Pixel(z, 3);
    MausGedrueckt(z, Maustaste::Links, c.x, c.y, Breite, Hoehe);

    // Held by the view, the mouse may leave it: negative and too large pixels.
    const QList<QPoint> weg = {{333, 177}, {-40, 900}, {617, -3}};
    for (const QPoint& p : weg) {
        const Mausfolge folge = MausBewegt(z, p.x(), p.y(), Breite, Hoehe);
        QVERIFY(folge.Neuzeichnen);
        QCOMPARE(folge.Zeiger, Mauszeiger::Unveraendert);
        const Punkt welt = PixelZuWelt(p.x(), p.y(), 1.0, Breite, Hoehe);
        QCOMPARE(z.Punkte[3].x, welt.x);
        QCOMPARE(z.Punkte[3].y, welt.y);
        QCOMPARE(z.LKnoten.Zeile(2), alteZeile);
    }
    MausLosgelassen(z, 333, 177, Breite, Hoehe);
    QCOMPARE(z.Punkte[3].x, 33 / 50.0);
    QCOMPARE(z.Punkte[3].y, 23 / 50.0);
    QCOMPARE(z.LKnoten.Zeile(2), QStringLiteral("C\t(0,66|0,46)"));
    QVERIFY(!z.Ziehen);
    QCOMPARE(z.Knotenzahl(), 5);
    QCOMPARE(InvariantenVerletzung(z, true), QString());

    // A further move is an idle move again.
    QVERIFY(!MausBewegt(z, 10, 10, Breite, Hoehe).Neuzeichnen);
    QCOMPARE(z.Punkte[3].x, 33 / 50.0);
}

void MausbearbeitungTest::kanteZiehen_data() {
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis"); // 0: released over empty space
    QTest::addColumn<QStringList>("kanten");
    const QStringList be{QStringLiteral("A-C"), QStringLiteral("B-E")};
    QTest::newRow("B to E") << 2 << 5 << be;
    QTest::newRow("E to B") << 5 << 2 << be;
    QTest::newRow("B to B") << 2 << 2 << QStringList{QStringLiteral("A-C")};
    QTest::newRow("B to nowhere") << 2 << 0 << QStringList{QStringLiteral("A-C")};
    QTest::newRow("C to A, listed already") << 3 << 1 << QStringList{QStringLiteral("A-C")};
}

void MausbearbeitungTest::kanteZiehen() {
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QStringList, kanten);
    Graphzustand z;
    Fuenfeck(z);
    z.LKanten.Hinzufuegen(QStringLiteral("A-C"));
    const QStringList knotenVorher = z.LKnoten.Zeilen();

    // Twice: the second time the edge is listed already and nothing is added.
    for (int mal = 0; mal < 2; ++mal) {
        const Bildpunkt start = Pixel(z, von);
        const Bildpunkt ziel = bis == 0 ? Bildpunkt{start.x, start.y + 30} : Pixel(z, bis);
        MausGedrueckt(z, Maustaste::Rechts, start.x, start.y, Breite, Hoehe);
        const Mausfolge zug = MausBewegt(z, ziel.x + 1, ziel.y - 2, Breite, Hoehe);
        QVERIFY(zug.Neuzeichnen);
        QCOMPARE(z.MausX, ziel.x + 1);
        QCOMPARE(z.MausY, ziel.y - 2);

        const Mausfolge folge = MausLosgelassen(z, ziel.x + 1, ziel.y - 2, Breite, Hoehe);
        QVERIFY(folge.Neuzeichnen); // also without a new edge: the band has to go
        QVERIFY(!z.Kantenzug);
        QCOMPARE(z.LKanten.Zeilen(), kanten);
    }
    QCOMPARE(z.LKnoten.Zeilen(), knotenVorher);
}

void MausbearbeitungTest::kanteBisZeichenHinterZ() {
    Graphzustand z;
    KnotenReihe(z, 28);
    z.Zoom = 0.5;
    const Bildpunkt von = Pixel(z, 27, 1600, 400);
    const Bildpunkt bis = Pixel(z, 26, 1600, 400);
    MausGedrueckt(z, Maustaste::Mitte, von.x, von.y, 1600, 400);
    MausLosgelassen(z, bis.x, bis.y, 1600, 400);
    QCOMPARE(z.LKanten.Zeilen(), QStringList{QStringLiteral("Z-[")});
}

void MausbearbeitungTest::beideFlaggen() {
    Graphzustand z;
    Fuenfeck(z);
    const Bildpunkt a = Pixel(z, 1);
    const Bildpunkt c = Pixel(z, 3);
    const Bildpunkt d = Pixel(z, 4);
    MausGedrueckt(z, Maustaste::Links, a.x, a.y, Breite, Hoehe);
    MausBewegt(z, a.x, a.y + 50, Breite, Hoehe);
    // The second press hands the drag over to D; A keeps where it was dragged,
    // and its line says so.
    MausGedrueckt(z, Maustaste::Rechts, d.x, d.y, Breite, Hoehe);
    QCOMPARE(z.LKnoten.Zeile(0), QStringLiteral("A\t(-4|-1)"));
    QVERIFY(z.Ziehen);
    QVERIFY(z.Kantenzug);
    QCOMPARE(z.Griffknoten, 4);

    // The move serves the edge only.
    MausBewegt(z, c.x, c.y, Breite, Hoehe);
    QCOMPARE(z.MausX, c.x);
    QCOMPARE(z.Punkte[1].y, -1.0);
    QCOMPARE(z.Punkte[4].x, 2.0);

    // The release finishes the drag of D, the node the second press caught, onto C.
    // D now lies on C and, numbered higher, is the node hit: no edge "C-D".
    const Mausfolge folge = MausLosgelassen(z, c.x, c.y, Breite, Hoehe);
    QVERIFY(folge.Neuzeichnen);
    QVERIFY(!z.Ziehen);
    QVERIFY(!z.Kantenzug);
    QCOMPARE(z.Punkte[4].x, 0.0);
    QCOMPARE(z.LKnoten.Zeile(3), QStringLiteral("D\t(0|0)"));
    QCOMPARE(z.Punkte[1].y, -1.0);
    QCOMPARE(z.Kantenzahl(), 0);
}

void MausbearbeitungTest::zeiger() {
    Graphzustand z;
    Fuenfeck(z);
    const Bildpunkt b = Pixel(z, 2);
    const Mausfolge auf = MausBewegt(z, b.x + 4, b.y, Breite, Hoehe);
    QCOMPARE(auf.Zeiger, Mauszeiger::Hand);
    QVERIFY(!auf.Neuzeichnen);
    const Mausfolge neben = MausBewegt(z, b.x + 5, b.y, Breite, Hoehe);
    QCOMPARE(neben.Zeiger, Mauszeiger::Pfeil);
    QVERIFY(!neben.Neuzeichnen);

    // During a gesture the cursor stays as the last idle move left it.
    MausGedrueckt(z, Maustaste::Rechts, b.x, b.y, Breite, Hoehe);
    QCOMPARE(MausBewegt(z, 0, 0, Breite, Hoehe).Zeiger, Mauszeiger::Unveraendert);
}

void MausbearbeitungTest::extremerZoom_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("subnormal") << 4.9e-324;
    QTest::newRow("world beyond 10^36") << 1e-40;
}

void MausbearbeitungTest::extremerZoom() {
    QFETCH(double, zoom);
    Graphzustand z;
    Fuenfeck(z);
    const Bildpunkt b = Pixel(z, 2);
    MausGedrueckt(z, Maustaste::Links, b.x, b.y, Breite, Hoehe);
    z.Zoom = zoom; // zoomed out while the button is held
    // Off the centre the world point is too large or infinite; at zoom 0 the
    // centre itself gives no number.
    QList<QPoint> punkte = {{Breite / 2 + 7, Hoehe / 2 - 3}, {Breite / 2, Hoehe / 2 - 1}};
    if (zoom == 0.0) {
        punkte << QPoint(Breite / 2, Hoehe / 2);
    }
    for (const QPoint& p : punkte) {
        MausBewegt(z, p.x(), p.y(), Breite, Hoehe);
        QCOMPARE(z.Punkte[2].x, -2.0);
        QCOMPARE(z.Punkte[2].y, 0.0);
    }
    const Mausfolge folge = MausLosgelassen(z, Breite / 2 + 7, Hoehe / 2, Breite, Hoehe);
    QVERIFY(folge.Neuzeichnen);
    QVERIFY(!z.Ziehen);
    QCOMPARE(z.Punkte[2].x, -2.0);
    QCOMPARE(InvariantenVerletzung(z, true), QString());
}

void MausbearbeitungTest::griffknotenGeloescht() {
    // An edge is being drawn from E when B is deleted with the button: the band
    // stays at E, now D, and the release over A adds the edge from the node pressed.
    Graphzustand z;
    Fuenfeck(z);
    MausGedrueckt(z, Maustaste::Rechts, Pixel(z, 5).x, Pixel(z, 5).y, Breite, Hoehe);
    KnotenLoeschen(z, 1);
    QCOMPARE(z.Griffknoten, 4);
    QVERIFY(z.Kantenzug);
    QVERIFY(MausLosgelassen(z, Pixel(z, 1).x, Pixel(z, 1).y, Breite, Hoehe).Neuzeichnen);
    QCOMPARE(z.LKanten.Zeilen(), QStringList{QStringLiteral("A-D")});

    // Deleting the caught node itself ends the gesture: nothing is added or moved.
    MausGedrueckt(z, Maustaste::Rechts, Pixel(z, 4).x, Pixel(z, 4).y, Breite, Hoehe);
    KnotenLoeschen(z, 3);
    QVERIFY(!z.Kantenzug);
    MausLosgelassen(z, Pixel(z, 1).x, Pixel(z, 1).y, Breite, Hoehe);
    QCOMPARE(z.Kantenzahl(), 0);

    // A dragged node renumbered under the drag gets its own line written at the release.
    Fuenfeck(z);
    MausGedrueckt(z, Maustaste::Links, Pixel(z, 4).x, Pixel(z, 4).y, Breite, Hoehe);
    MausBewegt(z, 5, 5, Breite, Hoehe);
    KnotenLoeschen(z, 0);
    QVERIFY(z.Ziehen);
    MausLosgelassen(z, 5, 5, Breite, Hoehe);
    QCOMPARE(z.LKnoten.Zeile(2), KnotenZeile(3, -5.9, 3.9));
    QCOMPARE(z.LKnoten.Zeile(3), KnotenZeile(4, 4, 0));
    QCOMPARE(InvariantenVerletzung(z, true), QString());

    // A gesture whose node number lies beyond the graph (the graph was replaced
    // under it) writes nothing and ends.
    z.Griffknoten = 9;
    z.Ziehen = true;
    z.Kantenzug = true;
    MausBewegt(z, 5, 5, Breite, Hoehe);
    QVERIFY(MausLosgelassen(z, Pixel(z, 1).x, Pixel(z, 1).y, Breite, Hoehe).Neuzeichnen);
    QVERIFY(!z.Ziehen);
    QVERIFY(!z.Kantenzug);
    QCOMPARE(z.Kantenzahl(), 0);
    QCOMPARE(InvariantenVerletzung(z, true), QString());
}

QTEST_GUILESS_MAIN(MausbearbeitungTest)
#include "tst_mausbearbeitung.moc"
