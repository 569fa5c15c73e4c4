// Editing the graph in the real window with the mouse in the graph view: dragging
// nodes, drawing edges with the right or middle button, the cursor over a node,
// and the edges the mouse may not draw while a search runs.
#include "ansichtstransformation.h"
#include "fensterhilfe.h"
#include "fensterteile.h"
#include "graphansicht.h"
#include "textformen.h"

#include <QLineEdit>
#include <QPushButton>

class FensterMausTest : public QObject, public Fensterhilfe {
    Q_OBJECT
private slots:
    void init() { FensterOeffnen(); }
    void cleanup() { FensterSchliessen(); }
    void knotenZiehen_data();
    void knotenZiehen();
    void kanteZiehen_data();
    void kanteZiehen();
    void kanteLosgelassenAusserhalb();
    void handUeberKnoten();
    void keineKanteWaehrendDerSuche_data();
    void keineKanteWaehrendDerSuche();

private:
    /// The point of the graph under the pixel of the view.
    Punkt Welt(const QPoint& p) const;
};

Punkt FensterMausTest::Welt(const QPoint& p) const {
    return PixelZuWelt(p.x(), p.y(), feuler->Zustand().Zoom, Teile(feuler).kp1->width(),
                       Teile(feuler).kp1->height());
}

void FensterMausTest::knotenZiehen_data() {
    QTest::addColumn<QPoint>("loslassen"); // relative to the node's pixel
    QTest::addColumn<QString>("zeileBeginnt");
    QTest::newRow("click one pixel to the right") << QPoint(1, 0) << "B\t(2,02|1)";
    QTest::newRow("dragged inside the view") << QPoint(-75, 40) << "B\t(0,5|0,2)";
    QTest::newRow("released left of the view") << QPoint(-400, 0) << "B\t(-6|1)";
    QTest::newRow("released below the view") << QPoint(0, 500) << "B\t(2|-9)";
}

void FensterMausTest::knotenZiehen() {
    QFETCH(QPoint, loslassen);
    QFETCH(QString, zeileBeginnt);
    const Graphzustand& z = feuler->Zustand();
    const QStringList vorher = Knotenzeilen();
    const QPoint start = Pixel(2);
    QTest::mousePress(Teile(feuler).kp1, Qt::LeftButton, {}, start);
    QVERIFY(z.Ziehen);
    QCOMPARE(z.Griffknoten, 2);

    // During the drag the node follows, its line waits for the release.
    const QPoint unterwegs = start + QPoint(13, -7);
    QTest::mouseMove(Teile(feuler).kp1, unterwegs);
    QCOMPARE(z.Punkte[2].x, Welt(unterwegs).x);
    QCOMPARE(z.Punkte[2].y, Welt(unterwegs).y);
    QCOMPARE(Pixel(2), unterwegs);
    QCOMPARE(Knotenzeilen(), vorher);

    // Outside the view the left button still reports the release.
    const QPoint ende = start + loslassen;
    QTest::mouseRelease(Teile(feuler).kp1, Qt::LeftButton, {}, ende);
    QVERIFY(!z.Ziehen);
    QCOMPARE(z.Punkte[2].x, Welt(ende).x);
    QCOMPARE(z.Punkte[2].y, Welt(ende).y);
    QCOMPARE(z.LKnoten.Zeile(1), zeileBeginnt);
    QCOMPARE(Pixel(2), ende);
    QCOMPARE(z.Knotenzahl(), 8);
    QCOMPARE(z.Kantenzahl(), 15);

    // Idle again: a move now leaves the node where it was put.
    QTest::mouseMove(Teile(feuler).kp1, QPoint(5, 5));
    QCOMPARE(z.Punkte[2].x, Welt(ende).x);
}

void FensterMausTest::kanteZiehen_data() {
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis"); // 0: empty space
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("neu");
    QTest::newRow("E to A") << 5 << 1 << int(Qt::RightButton) << "A-E";
    QTest::newRow("A to E") << 1 << 5 << int(Qt::RightButton) << "A-E";
    QTest::newRow("middle button") << 8 << 5 << int(Qt::MiddleButton) << "E-H";
    QTest::newRow("listed already") << 2 << 5 << int(Qt::RightButton) << "";
    QTest::newRow("same node") << 5 << 5 << int(Qt::RightButton) << "";
    QTest::newRow("empty space") << 5 << 0 << int(Qt::RightButton) << "";
}

void FensterMausTest::kanteZiehen() {
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(int, taste);
    QFETCH(QString, neu);
    const auto knopf = static_cast<Qt::MouseButton>(taste);
    const Graphzustand& z = feuler->Zustand();
    QStringList erwartet = Kantenzeilen();
    const QStringList knoten = Knotenzeilen();
    const QPoint ziel = bis > 0 ? Pixel(bis) : QPoint(20, 20);

    for (int mal = 0; mal < 2; ++mal) {
        QTest::mousePress(Teile(feuler).kp1, knopf, {}, Pixel(von));
        QVERIFY(z.Kantenzug);
        QVERIFY(!z.Ziehen);
        QTest::mouseMove(Teile(feuler).kp1, ziel + QPoint(2, 1));
        QCOMPARE(z.MausX, ziel.x() + 2);
        QCOMPARE(z.MausY, ziel.y() + 1);
        QTest::mouseRelease(Teile(feuler).kp1, knopf, {}, ziel);
        QVERIFY(!z.Kantenzug);
        if (mal == 0 && !neu.isEmpty()) {
            erwartet.append(neu);
            erwartet.sort();
        }
        // Added once; the second time nothing more.
        QCOMPARE(Kantenzeilen(), erwartet);
        QCOMPARE(z.Kantenzahl(), erwartet.size());
        QCOMPARE(Teile(feuler).LKanten->model()->rowCount(), erwartet.size());
    }
    QCOMPARE(Knotenzeilen(), knoten);
}

void FensterMausTest::kanteLosgelassenAusserhalb() {
    // Only the left button holds the mouse: a right release outside the view is not
    // seen, the edge stays in hand, and the next release over the view ends it.
    const Graphzustand& z = feuler->Zustand();
    QTest::mousePress(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(1));
    QTest::mouseMove(Teile(feuler).kp1, QPoint(40, 100));
    QCOMPARE(z.MausX, 40);
    QTest::mouseMove(Teile(feuler).kp1, QPoint(-30, 100));
    QCOMPARE(z.MausX, 40); // the move outside is not seen either
    QTest::mouseRelease(Teile(feuler).kp1, Qt::RightButton, {}, QPoint(-30, 100));
    QVERIFY(z.Kantenzug);
    QCOMPARE(z.Kantenzahl(), 15);

    QTest::mousePress(Teile(feuler).kp1, Qt::RightButton, {}, QPoint(20, 20));
    QVERIFY(z.Kantenzug);
    QCOMPARE(z.Griffknoten, 1);
    QTest::mouseRelease(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(8));
    QVERIFY(!z.Kantenzug);
    QVERIFY(Kantenzeilen().contains(QStringLiteral("A-H")));
    QCOMPARE(z.Kantenzahl(), 16);
}

void FensterMausTest::handUeberKnoten() {
    const Graphzustand& z = feuler->Zustand();
    QTest::mouseMove(Teile(feuler).kp1, QPoint(20, 20));
    QCOMPARE(Teile(feuler).kp1->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(Teile(feuler).kp1, Pixel(3) + QPoint(4, -4));
    QCOMPARE(Teile(feuler).kp1->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(Teile(feuler).kp1, Pixel(3) + QPoint(5, 0));
    QCOMPARE(Teile(feuler).kp1->cursor().shape(), Qt::ArrowCursor);

    // During a drag the cursor stays as the idle move left it.
    QTest::mouseMove(Teile(feuler).kp1, Pixel(3));
    QTest::mousePress(Teile(feuler).kp1, Qt::LeftButton, {}, Pixel(3));
    QTest::mouseMove(Teile(feuler).kp1, QPoint(20, 20));
    QCOMPARE(Teile(feuler).kp1->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseRelease(Teile(feuler).kp1, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!z.Ziehen);
}

void FensterMausTest::keineKanteWaehrendDerSuche_data() {
    QTest::addColumn<bool>("vorDerSuche");
    QTest::newRow("edge begun in the pause") << false;
    QTest::newRow("edge begun before the search") << true;
}

void FensterMausTest::keineKanteWaehrendDerSuche() {
    QFETCH(bool, vorDerSuche);
    const Graphzustand& z = feuler->Zustand();
    Laden(QStringLiteral("Vollständiger Graph K7"));
    ZeileAnklicken(Teile(feuler).LKanten, 0);
    Klicken(Teile(feuler).B_KanteLoeschen);
    QVERIFY(!Kantenzeilen().contains(QStringLiteral("A-B")));
    const QPoint c = Pixel(3);

    if (vorDerSuche) {
        QTest::mousePress(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(1));
        QVERIFY(z.Kantenzug);
    }
    bool pause = false;
    InDerPause([&] {
        pause = !z.Fertig;
        if (!vorDerSuche) {
            QTest::mousePress(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(1));
        }
        QTest::mouseMove(Teile(feuler).kp1, Pixel(2));
        QTest::mouseRelease(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(2));
        // Nor can a node be dragged: the graph does not change under a run.
        QTest::mousePress(Teile(feuler).kp1, Qt::LeftButton, {}, c);
        QTest::mouseRelease(Teile(feuler).kp1, Qt::LeftButton, {}, c + QPoint(50, 0));
        // Copying a node's texts into the fields stays possible too.
        const QPoint zeile = ZeilenMitte(Teile(feuler).LKnoten, 1);
        QTest::mouseClick(Teile(feuler).LKnoten->viewport(), Qt::LeftButton, {}, zeile);
        QTest::mouseDClick(Teile(feuler).LKnoten->viewport(), Qt::LeftButton, {}, zeile);
        Teile(feuler).B_Suchen->click();
    });
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QVERIFY(pause);
    QVERIFY(z.Fertig);
    QVERIFY(!z.Kantenzug);
    QVERIFY(!Kantenzeilen().contains(QStringLiteral("A-B")));
    QCOMPARE(z.Kantenzahl(), 20);
    QCOMPARE(Pixel(3), c);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 100);
    const Koordinatentexte b = KoordinatenTexte(z.LKnoten.Zeile(1));
    QCOMPARE(Teile(feuler).EditX->text(), b.x);
    QCOMPARE(Teile(feuler).EditY->text(), b.y);
    QVERIFY(!b.x.isEmpty());

    // After the search the mouse draws edges again.
    QTest::mousePress(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(1));
    QTest::mouseRelease(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(2));
    QVERIFY(Kantenzeilen().contains(QStringLiteral("A-B")));
}

QTEST_MAIN(FensterMausTest)
#include "tst_fenster_maus.moc"
