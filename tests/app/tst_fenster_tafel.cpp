// The whiteboard in the real window: one button only. A double tap on empty ground adds
// a node on the half-unit grid, a double tap on a node starts an edge that the next tap
// ends, Esc or a tap beside the nodes drops it, and Entf deletes the selected line.
#include "ansichtstransformation.h"
#include "fensterhilfe.h"
#include "fensterteile.h"
#include "tafelgesten.h"
#include "tastatur.h"
#include "textformen.h"

#include <QLineEdit>
#include <QPushButton>

class FensterTafelTest : public QObject, public Fensterhilfe {
    Q_OBJECT
private slots:
    void init() { FensterOeffnen(); }
    void cleanup() { FensterSchliessen(); }
    void doppeltippenSetztKnoten_data();
    void doppeltippenSetztKnoten();
    void doppeltippenNebenKnoten_data();
    void doppeltippenNebenKnoten();
    void zuVieleKnoten();
    void kanteMitEinerTaste_data();
    void kanteMitEinerTaste();
    void escBrichtKanteAb();
    void entfLoeschtGewaehlteZeile();
    void nichtsImLauf();

private:
    /// The pixel of the view where the world point (x, y) is drawn.
    QPoint Ort(double x, double y) const {
        const Bildpunkt p = WeltZuPixel(x, y, feuler->Zustand().Ansichtszoom(),
                                        Teile(feuler).kp1->width(), Teile(feuler).kp1->height());
        return {p.x, p.y};
    }
    /// As the screen delivers a double tap: a click, then the second press as a
    /// double-click, then its release.
    void Doppeltippen(const QPoint& p) {
        QTest::mouseMove(Teile(feuler).kp1, p);
        QTest::mouseClick(Teile(feuler).kp1, Qt::LeftButton, {}, p);
        QTest::mouseDClick(Teile(feuler).kp1, Qt::LeftButton, {}, p);
        QTest::mouseRelease(Teile(feuler).kp1, Qt::LeftButton, {}, p);
    }
    void Antippen(const QPoint& p) { QTest::mouseClick(Teile(feuler).kp1, Qt::LeftButton, {}, p); }
};

void FensterTafelTest::doppeltippenSetztKnoten_data() {
    // Where the tap lands, in world units, and the node line it adds.
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("near a grid point") << 3.1 << 2.4 << "I\t(3|2,5)";
    QTest::newRow("half units") << -1.3 << 0.6 << "I\t(-1,5|0,5)";
    QTest::newRow("just below zero") << -0.2 << -0.1 << "I\t(0|0)";
}

void FensterTafelTest::doppeltippenSetztKnoten() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, zeile);
    const Graphzustand& z = feuler->Zustand();
    QCOMPARE(z.Knotenzahl(), 8);
    Teile(feuler).Label1->setText(QStringLiteral("alt"));
    Doppeltippen(Ort(x, y));
    QCOMPARE(z.Knotenzahl(), 9);
    QCOMPARE(z.LKnoten.Zeile(8), zeile);
    QCOMPARE(z.Kantenzahl(), 15);
    // As the button does: the results go.
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Eulerkreise gefunden"));
    // The node is drawn where its line says.
    const Koordinatentexte texte = KoordinatenTexte(zeile);
    QCOMPARE(Pixel(9), Ort(TextZuZahl(texte.x), TextZuZahl(texte.y)));

    // One step to undo, one to bring back.
    Taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(z.Knotenzahl(), 8);
    Taste(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(z.LKnoten.Zeile(8), zeile);
}

void FensterTafelTest::doppeltippenNebenKnoten_data() {
    // How far right of node A's centre the finger lands, in pixels, and where: a tap on a
    // node's dot is a tap on the node; beside it, on a grid point that holds the node
    // already, it adds no second node there.
    QTest::addColumn<int>("daneben");
    QTest::addColumn<bool>("praesentation");
    QTest::addColumn<bool>("kante");
    QTest::newRow("beside the dot as built") << 7 << false << false;
    QTest::newRow("far beside the dot as built") << 10 << false << false;
    QTest::newRow("on the large dot of the presentation view") << 7 << true << true;
    QTest::newRow("at the large dot's rim") << 6 << true << true;
}

void FensterTafelTest::doppeltippenNebenKnoten() {
    QFETCH(int, daneben);
    QFETCH(bool, praesentation);
    QFETCH(bool, kante);
    feuler->AnzeigeSetzen(praesentation);
    const Graphzustand& z = feuler->Zustand();
    QCOMPARE(z.Knotenzahl(), 8);
    Doppeltippen(Pixel(1) + QPoint(daneben, 0));
    QCOMPARE(z.Knotenzahl(), 8);
    QCOMPARE(TafelkanteOffen(z), kante);
    if (kante) {
        QCOMPARE(z.Griffknoten, 1);
        Taste(Qt::Key_Escape);
        QVERIFY(!TafelkanteOffen(z));
    }
    feuler->AnzeigeSetzen(false);
}

void FensterTafelTest::zuVieleKnoten() {
    // The button's checks, the button's message.
    const Graphzustand& z = feuler->Zustand();
    while (z.Knotenzahl() < MaxNeueKnoten) {
        Teile(feuler).EditX->setText(QString::number(z.Knotenzahl()));
        Teile(feuler).EditY->setText(QStringLiteral("0"));
        Klicken(Teile(feuler).B_Knoten);
    }
    QTest::mouseMove(Teile(feuler).kp1, QPoint(15, 15));
    QTest::mouseClick(Teile(feuler).kp1, Qt::LeftButton, {}, QPoint(15, 15));
    const Meldung meldung = MeldungLesen(
        [&] { QTest::mouseDClick(Teile(feuler).kp1, Qt::LeftButton, {}, QPoint(15, 15)); });
    QTest::mouseRelease(Teile(feuler).kp1, Qt::LeftButton, {}, QPoint(15, 15));
    QVERIFY(meldung.gesehen);
    QCOMPARE(meldung.text, QStringLiteral("Zu viele Knoten!"));
    QCOMPARE(z.Knotenzahl(), MaxNeueKnoten);
}

void FensterTafelTest::kanteMitEinerTaste_data() {
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis"); // 0: empty ground
    QTest::addColumn<QString>("neu");
    QTest::newRow("E to A") << 5 << 1 << "A-E";
    QTest::newRow("A to H") << 1 << 8 << "A-H";
    QTest::newRow("listed already") << 2 << 5 << "";
    QTest::newRow("same node") << 5 << 5 << "";
    QTest::newRow("empty ground") << 5 << 0 << "";
}

void FensterTafelTest::kanteMitEinerTaste() {
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QString, neu);
    const Graphzustand& z = feuler->Zustand();
    const QStringList knoten = Knotenzeilen();
    QStringList erwartet = Kantenzeilen();
    const QPoint start = Pixel(von);
    // A finger lands a little beside the node's middle.
    Doppeltippen(start + QPoint(3, -2));
    QVERIFY(z.Kantenzug);
    QCOMPARE(z.Griffknoten, von);
    // The double tap moved nothing (its first tap caught the node as a drag would) and
    // the start node is ringed in red.
    QCOMPARE(Knotenzeilen(), knoten);
    const QImage bild = Teile(feuler).kp1->Bild();
    QCOMPARE(bild.pixelColor(start + QPoint(7, 0)), QColor(Qt::red));

    // The rubber band follows the finger until the next tap.
    const QPoint ziel = bis > 0 ? Pixel(bis) : QPoint(15, 15);
    QTest::mouseMove(Teile(feuler).kp1, ziel);
    QCOMPARE(z.MausX, ziel.x());
    QVERIFY(z.Kantenzug);
    Antippen(ziel);
    QVERIFY(!z.Kantenzug);
    QVERIFY(!z.Ziehen);
    QCOMPARE(Knotenzeilen(), knoten);
    if (!neu.isEmpty()) {
        erwartet.append(neu);
        erwartet.sort();
    }
    QCOMPARE(Kantenzeilen(), erwartet);
    QVERIFY(Teile(feuler).kp1->Bild().pixelColor(start + QPoint(7, 0)) != QColor(Qt::red));
    if (!neu.isEmpty()) {
        Taste(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!Kantenzeilen().contains(neu));
        QCOMPARE(Knotenzeilen(), knoten);
    }
}

void FensterTafelTest::escBrichtKanteAb() {
    const Graphzustand& z = feuler->Zustand();
    const QStringList kanten = Kantenzeilen();
    Doppeltippen(Pixel(1));
    QVERIFY(z.Kantenzug);
    Taste(Qt::Key_Escape);
    QVERIFY(!z.Kantenzug);
    // The next tap on a node is a plain click again: it adds nothing.
    Antippen(Pixel(8));
    QCOMPARE(Kantenzeilen(), kanten);
    // Nothing to take back: undo goes to the step before.
    QVERIFY(!feuler->Tor().Historie().KannRueckgaengig());
}

void FensterTafelTest::entfLoeschtGewaehlteZeile() {
    const Graphzustand& z = feuler->Zustand();
    ZeileAnklicken(Teile(feuler).LKanten, 0);
    const QString kante = z.LKanten.Zeile(0);
    Taste(Qt::Key_Delete);
    QVERIFY(!Kantenzeilen().contains(kante));
    QCOMPARE(z.Kantenzahl(), 14);

    ZeileAnklicken(Teile(feuler).LKnoten, 7);
    const auto anH = Kantenzeilen().filter(QStringLiteral("H")).size();
    Taste(Qt::Key_Delete);
    QCOMPARE(z.Knotenzahl(), 7);
    // Its edges go with it.
    QCOMPARE(z.Kantenzahl(), 14 - anH);

    // In a text field the key deletes a letter, nothing of the graph.
    Teile(feuler).EditX->setFocus();
    Teile(feuler).EditX->setText(QStringLiteral("12"));
    Teile(feuler).EditX->setCursorPosition(0);
    Taste(Qt::Key_Delete);
    QCOMPARE(Teile(feuler).EditX->text(), QStringLiteral("2"));
    QCOMPARE(z.Knotenzahl(), 7);
    QCOMPARE(z.Kantenzahl(), 14 - anH);

    // Each deletion is one step of the history.
    ZeileAnklicken(Teile(feuler).LKanten, 0);
    Taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(z.Knotenzahl(), 8);
    QCOMPARE(z.Kantenzahl(), 14);
}

void FensterTafelTest::nichtsImLauf() {
    // A search holds the graph: no node, no edge from the whiteboard, no deletion.
    const Graphzustand& z = feuler->Zustand();
    bool pause = false;
    InDerPause([&] {
        pause = !z.Fertig;
        Doppeltippen(QPoint(15, 15));
        Doppeltippen(Pixel(1));
        Antippen(Pixel(8));
        ZeileAnklicken(Teile(feuler).LKanten, 0);
        Taste(Qt::Key_Delete);
        Teile(feuler).B_Suchen->click();
    });
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QVERIFY(pause);
    QCOMPARE(z.Knotenzahl(), 8);
    QCOMPARE(z.Kantenzahl(), 15);
    QVERIFY(!z.Kantenzug);
}

QTEST_MAIN(FensterTafelTest)
#include "tst_fenster_tafel.moc"
