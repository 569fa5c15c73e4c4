// The replay in the real window: the run's visible state, its end, a stop
// during a wait, a refused message line, a new replay from a white picture, the
// left button's double-click only, and arrow heads outlined at every corner.
#include "animationsansicht.h"
#include "fensterhilfe.h"
#include "fensterteile.h"
#include "pfeil.h"
#include "textformen.h"
#include "verlauf.h"
#include "wiedergabe.h"
#include "zeichenmittel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

class FensterAnzeigeTest : public QObject, public Fensterhilfe {
    Q_OBJECT
private slots:
    void init() { FensterOeffnen(); }
    void cleanup() { FensterSchliessen(); }
    void laufUndEnde();
    void stoppWaehrendDesWartens();
    void meldezeileWirdAbgelehnt();
    void neuerLaufBeginntWeiss();
    void ohneGewaehlteZeile();
    void doppelklickNurMitLinks_data();
    void doppelklickNurMitLinks();
    void pfeilkoepfeImQuadrat();

private:
    /// The picture a replay of the line draws, run alone on the same graph and size.
    QImage Erwartet(const QString& zeile);
    void NikolausKreise();
};

void FensterAnzeigeTest::NikolausKreise() {
    Laden(QStringLiteral("Haus des Nikolaus"));
    Teile(feuler).R1Hamilton->click();
    Teile(feuler).B_Suchen->click();
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 4);
}

QImage FensterAnzeigeTest::Erwartet(const QString& zeile) {
    QImage letztes;
    const Wiedergabehaken haken{[&](const QImage& bild) { letztes = bild.copy(); }, [] {},
                                [](quint32) {}};
    // A replay of a copy of the graph, which runs to its end.
    Graphzustand graph;
    Graphstand::Von(feuler->Zustand()).Einsetzen(graph);
    graph.Fertig = false;
    KreisAbspielen(graph, zeile, Teile(feuler).kp2->size(), haken);
    return letztes;
}

void FensterAnzeigeTest::laufUndEnde() {
    NikolausKreise();
    Teile(feuler).Liste_E->ZeileWaehlen(1);
    const QString zeile = feuler->Ergebnisse().Zeile(1);
    QCOMPARE(zeile, QStringLiteral("ACEBDA"));

    QString beschriftung;
    QList<bool> frei;
    QTimer::singleShot(100, this, [&] {
        beschriftung = Teile(feuler).B_Anzeige->text();
        for (QWidget* w : {Teile(feuler).B_Knoten, Teile(feuler).B_Loeschen, Teile(feuler).B_Kante,
                           Teile(feuler).B_KanteLoeschen, Teile(feuler).B_Suchen,
                           Teile(feuler).B_Aendern, Teile(feuler).B_Anzeige}) {
            frei.append(w->isEnabled());
        }
    });
    QTest::mouseClick(Teile(feuler).B_Anzeige, Qt::LeftButton);
    QCOMPARE(beschriftung, QStringLiteral("Anzeigen stoppen"));
    QCOMPARE(frei, QList<bool>({false, false, false, false, false, false, true}));
    QVERIFY(feuler->Zustand().Fertig);
    QCOMPARE(Teile(feuler).B_Anzeige->text(), QStringLiteral("Hamiltonkreis anzeigen"));
    QVERIFY(Teile(feuler).B_Suchen->isEnabled());
    QVERIFY(Teile(feuler).B_Knoten->isEnabled());
    QCOMPARE(Teile(feuler).kp2->Bild(), Erwartet(zeile));
    // What the window shows is that picture.
    QCOMPARE(Teile(feuler).kp2->grab().toImage().pixel(0, 0), QColor(Qt::white).rgb());
}

void FensterAnzeigeTest::stoppWaehrendDesWartens() {
    NikolausKreise();
    Teile(feuler).Liste_E->ZeileWaehlen(0);
    QCOMPARE(feuler->Ergebnisse().Zeile(0), QStringLiteral("ABECDA"));
    // Watch the pictures the run shows; 100 ms into the wait after the second
    // step, double-click the result list to stop it.
    int schritte = 0;
    qint64 letztes = Teile(feuler).kp2->Bild().cacheKey();
    QTimer beobachter;
    connect(&beobachter, &QTimer::timeout, this, [&] {
        if (Teile(feuler).kp2->Bild().cacheKey() != letztes) {
            letztes = Teile(feuler).kp2->Bild().cacheKey();
            if (++schritte == 2) {
                QTimer::singleShot(100, this, [&] {
                    QTest::mouseDClick(Teile(feuler).Liste_E->viewport(), Qt::LeftButton, {},
                                       QPoint(20, 5));
                });
            }
        }
    });
    beobachter.start(5);
    QTest::mouseClick(Teile(feuler).B_Anzeige, Qt::LeftButton);
    beobachter.stop();
    // The wait runs out and one more arrow is drawn: three letters' worth.
    QCOMPARE(Teile(feuler).kp2->Bild(), Erwartet(QStringLiteral("ABE")));
    QVERIFY(feuler->Zustand().Fertig);
    QCOMPARE(Teile(feuler).B_Anzeige->text(), QStringLiteral("Hamiltonkreis anzeigen"));
    QVERIFY(Teile(feuler).B_Suchen->isEnabled());
}

void FensterAnzeigeTest::meldezeileWirdAbgelehnt() {
    Laden(QStringLiteral("Königsberger Brückengraph"));
    Teile(feuler).B_Suchen->click();
    QCOMPARE(feuler->Ergebnisse().Zeile(0), QStringLiteral("kein Eulerkreis möglich"));
    Teile(feuler).Liste_E->ZeileWaehlen(0);
    const QImage vorher = Teile(feuler).kp2->Bild();
    QTest::mouseClick(Teile(feuler).B_Anzeige, Qt::LeftButton);
    QCOMPARE(Teile(feuler).kp2->Bild(), vorher);
    QVERIFY(feuler->Zustand().Fertig);
    QCOMPARE(Teile(feuler).B_Anzeige->text(), QStringLiteral("Eulerkreis anzeigen"));
    QVERIFY(Teile(feuler).B_Knoten->isEnabled());
}

void FensterAnzeigeTest::neuerLaufBeginntWeiss() {
    feuler->WiedergabetaktSetzen(0);
    NikolausKreise();
    Teile(feuler).Liste_E->ZeileWaehlen(3);
    QTest::mouseClick(Teile(feuler).B_Anzeige, Qt::LeftButton);
    QCOMPARE(Teile(feuler).kp2->Bild(), Erwartet(feuler->Ergebnisse().Zeile(3)));
    // A double-click on another line starts its replay; nothing of the first remains.
    const QPoint zeile0(20, Ergebnisansicht::Zeilenhoehe / 2);
    QTest::mouseClick(Teile(feuler).Liste_E->viewport(), Qt::LeftButton, {}, zeile0);
    QTest::mouseDClick(Teile(feuler).Liste_E->viewport(), Qt::LeftButton, {}, zeile0);
    QCOMPARE(Teile(feuler).Liste_E->GewaehlteZeile(), 0);
    QCOMPARE(Teile(feuler).kp2->Bild(), Erwartet(feuler->Ergebnisse().Zeile(0)));
    QVERIFY(Teile(feuler).kp2->Bild() != Erwartet(feuler->Ergebnisse().Zeile(3)));
}

void FensterAnzeigeTest::ohneGewaehlteZeile() {
    Teile(feuler).R1Hamilton->click();
    Teile(feuler).B_Anzeige->setText(QStringLiteral("etwas anderes"));
    QTest::mouseClick(Teile(feuler).B_Anzeige, Qt::LeftButton);
    QCOMPARE(Teile(feuler).B_Anzeige->text(), QStringLiteral("Hamiltonkreis anzeigen"));
    QVERIFY(Teile(feuler).kp2->Bild().isNull());
    QVERIFY(feuler->Zustand().Fertig);
}

void FensterAnzeigeTest::doppelklickNurMitLinks_data() {
    QTest::addColumn<Qt::MouseButton>("knopf");
    QTest::addColumn<bool>("laeuft");
    QTest::newRow("left: replay") << Qt::LeftButton << true;
    QTest::newRow("right: nothing") << Qt::RightButton << false;
    QTest::newRow("middle: nothing") << Qt::MiddleButton << false;
}

void FensterAnzeigeTest::doppelklickNurMitLinks() {
    QFETCH(Qt::MouseButton, knopf);
    QFETCH(bool, laeuft);
    NikolausKreise();
    Teile(feuler).Liste_E->ZeileWaehlen(0);
    QString beschriftung;
    QTimer::singleShot(0, feuler.get(), [&] {
        beschriftung = Teile(feuler).B_Anzeige->text();
        if (!feuler->Zustand().Fertig) {
            Teile(feuler).B_Anzeige->click();
        }
    });
    const QPoint zeile0(20, Ergebnisansicht::Zeilenhoehe / 2);
    QTest::mouseDClick(Teile(feuler).Liste_E->viewport(), knopf, {}, zeile0);
    QTRY_VERIFY(!beschriftung.isEmpty());
    QCOMPARE(beschriftung == QStringLiteral("Anzeigen stoppen"), laeuft);
    QCOMPARE(!Teile(feuler).kp2->Bild().isNull(), laeuft);
    QVERIFY(feuler->Zustand().Fertig);
    QCOMPARE(Teile(feuler).B_Anzeige->text(), QStringLiteral("Hamiltonkreis anzeigen"));
}

void FensterAnzeigeTest::pfeilkoepfeImQuadrat() {
    // The square A(0|0), B(2|0), C(2|-2), D(0|-2) replayed as ABCDA: each arrow's head is
    // outlined through both barbs and the tip, leftwards and upwards too. The upward arrow
    // D to A would have its right barb under A's letter: it stops below the letter.
    feuler->WiedergabetaktSetzen(0);
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    const QPointF ecken[] = {{0, 0}, {2, 0}, {2, -2}, {0, -2}};
    for (const QPointF& p : ecken) {
        Teile(feuler).EditX->setText(QString::number(p.x()));
        Teile(feuler).EditY->setText(QString::number(p.y()));
        QTest::mouseClick(Teile(feuler).B_Knoten, Qt::LeftButton);
    }
    QCOMPARE(feuler->Zustand().Knotenzahl(), 4);
    for (const char* kante : {"AB", "BC", "CD", "AD"}) {
        Teile(feuler).Edit1->setText(QString(QLatin1Char(kante[0])));
        Teile(feuler).Edit2->setText(QString(QLatin1Char(kante[1])));
        QTest::mouseClick(Teile(feuler).B_Kante, Qt::LeftButton);
    }
    QTest::mouseClick(Teile(feuler).R1Hamilton, Qt::LeftButton);
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->Ergebnisse().Zeile(0), QStringLiteral("ABCDA"));
    Teile(feuler).Liste_E->ZeileWaehlen(0);
    QTest::mouseClick(Teile(feuler).B_Anzeige, Qt::LeftButton);

    const QImage bild = Teile(feuler).kp2->Bild();
    const QSize groesse = Teile(feuler).kp2->size();
    const QString zeile = QStringLiteral("ABCDA");
    for (int i = 1; i < zeile.size(); ++i) {
        const Bildpunkt von = Knotenbildpunkt(feuler->Zustand(), BuchstabenKnoten(zeile[i - 1]),
                                              groesse.width(), groesse.height());
        const Bildpunkt bis = Knotenbildpunkt(feuler->Zustand(), BuchstabenKnoten(zeile[i]),
                                              groesse.width(), groesse.height());
        // The tip lies under the node's circle, or short of the letter: the first blue
        // from the node back along the arrow.
        const QPoint zurueck = QPoint(von.x - bis.x, von.y - bis.y) / 100; // sides of 100 pixels
        QPoint spitze(bis.x, bis.y);
        if (bild.pixel(spitze + 4 * zurueck) != qRgb(0, 0, 255)) {
            do {
                spitze += zurueck;
            } while (bild.pixel(spitze) != qRgb(0, 0, 255) && spitze != QPoint(von.x, von.y));
        }
        QCOMPARE(spitze == QPoint(bis.x, bis.y), zeile.mid(i - 1, 2) != QLatin1String("DA"));
        const auto kopf = PfeilkopfPunkte(von.x, von.y, spitze.x(), spitze.y());
        QVERIFY(kopf);
        for (const QPoint& widerhaken : {(*kopf)[0], (*kopf)[2]}) {
            QVERIFY2(bild.pixel(widerhaken) == qRgb(0, 0, 255), qPrintable(zeile.mid(i - 1, 2)));
        }
    }
}

QTEST_MAIN(FensterAnzeigeTest)
#include "tst_fenster_anzeige.moc"
