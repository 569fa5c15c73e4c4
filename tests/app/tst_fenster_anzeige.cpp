// The replay in the real window: the run's visible state, its end, a stop
// during a wait, a refused message line, a new replay from a white picture, the
// left button's double-click only, and arrow heads outlined at every corner.
#include "animationsansicht.h"
#include "fensterhilfe.h"
#include "pfeil.h"
#include "textformen.h"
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
    feuler->R1Hamilton->click();
    feuler->B_Suchen->click();
    QCOMPARE(feuler->ergebnisse.Anzahl(), 4);
}

QImage FensterAnzeigeTest::Erwartet(const QString& zeile) {
    QImage letztes;
    const Wiedergabehaken haken{[&](const QImage& bild) { letztes = bild.copy(); }, [] {},
                                [](quint32) {}};
    const bool fertig = feuler->zustand.Fertig;
    feuler->zustand.Fertig = false;
    KreisAbspielen(feuler->zustand, zeile, feuler->kp2->size(), haken);
    feuler->zustand.Fertig = fertig;
    return letztes;
}

void FensterAnzeigeTest::laufUndEnde() {
    NikolausKreise();
    feuler->Liste_E->ZeileWaehlen(1);
    const QString zeile = feuler->ergebnisse.Zeile(1);
    QCOMPARE(zeile, QStringLiteral("ACEBDA"));

    QString beschriftung;
    QList<bool> frei;
    QTimer::singleShot(100, this, [&] {
        beschriftung = feuler->B_Anzeige->text();
        for (QWidget* w :
             {feuler->B_Knoten, feuler->B_Loeschen, feuler->B_Kante, feuler->B_KanteLoeschen,
              feuler->B_Suchen, feuler->B_Aendern, feuler->B_Anzeige}) {
            frei.append(w->isEnabled());
        }
    });
    QTest::mouseClick(feuler->B_Anzeige, Qt::LeftButton);
    QCOMPARE(beschriftung, QStringLiteral("Anzeigen stoppen"));
    QCOMPARE(frei, QList<bool>({false, false, false, false, false, false, true}));
    QVERIFY(feuler->zustand.Fertig);
    QCOMPARE(feuler->B_Anzeige->text(), QStringLiteral("Hamiltonkreis anzeigen"));
    QVERIFY(feuler->B_Suchen->isEnabled());
    QVERIFY(feuler->B_Knoten->isEnabled());
    QCOMPARE(feuler->kp2->Bild(), Erwartet(zeile));
    // What the window shows is that picture.
    QCOMPARE(feuler->kp2->grab().toImage().pixel(0, 0), QColor(Qt::white).rgb());
}

void FensterAnzeigeTest::stoppWaehrendDesWartens() {
    NikolausKreise();
    feuler->Liste_E->ZeileWaehlen(0);
    QCOMPARE(feuler->ergebnisse.Zeile(0), QStringLiteral("ABECDA"));
    // Watch the pictures the run shows; 100 ms into the wait after the second
    // step, double-click the result list to stop it.
    int schritte = 0;
    qint64 letztes = feuler->kp2->Bild().cacheKey();
    QTimer beobachter;
    connect(&beobachter, &QTimer::timeout, this, [&] {
        if (feuler->kp2->Bild().cacheKey() != letztes) {
            letztes = feuler->kp2->Bild().cacheKey();
            if (++schritte == 2) {
                QTimer::singleShot(100, this, [&] {
                    QTest::mouseDClick(feuler->Liste_E->viewport(), Qt::LeftButton, {},
                                       QPoint(20, 5));
                });
            }
        }
    });
    beobachter.start(5);
    QTest::mouseClick(feuler->B_Anzeige, Qt::LeftButton);
    beobachter.stop();
    // The wait runs out and one more arrow is drawn: three letters' worth.
    QCOMPARE(feuler->kp2->Bild(), Erwartet(QStringLiteral("ABE")));
    QVERIFY(feuler->zustand.Fertig);
    QCOMPARE(feuler->B_Anzeige->text(), QStringLiteral("Hamiltonkreis anzeigen"));
    QVERIFY(feuler->B_Suchen->isEnabled());
}

void FensterAnzeigeTest::meldezeileWirdAbgelehnt() {
    Laden(QStringLiteral("Königsberger Brückengraph"));
    feuler->B_Suchen->click();
    QCOMPARE(feuler->ergebnisse.Zeile(0), QStringLiteral("kein Eulerkreis möglich"));
    feuler->Liste_E->ZeileWaehlen(0);
    const QImage vorher = feuler->kp2->Bild();
    QTest::mouseClick(feuler->B_Anzeige, Qt::LeftButton);
    QCOMPARE(feuler->kp2->Bild(), vorher);
    QVERIFY(feuler->zustand.Fertig);
    QCOMPARE(feuler->B_Anzeige->text(), QStringLiteral("Eulerkreis anzeigen"));
    QVERIFY(feuler->B_Knoten->isEnabled());
}

void FensterAnzeigeTest::neuerLaufBeginntWeiss() {
    feuler->wiedergabetakt = 0;
    NikolausKreise();
    feuler->Liste_E->ZeileWaehlen(3);
    QTest::mouseClick(feuler->B_Anzeige, Qt::LeftButton);
    QCOMPARE(feuler->kp2->Bild(), Erwartet(feuler->ergebnisse.Zeile(3)));
    // A double-click on another line starts its replay; nothing of the first remains.
    const QPoint zeile0(20, Ergebnisansicht::Zeilenhoehe / 2);
    QTest::mouseClick(feuler->Liste_E->viewport(), Qt::LeftButton, {}, zeile0);
    QTest::mouseDClick(feuler->Liste_E->viewport(), Qt::LeftButton, {}, zeile0);
    QCOMPARE(feuler->Liste_E->GewaehlteZeile(), 0);
    QCOMPARE(feuler->kp2->Bild(), Erwartet(feuler->ergebnisse.Zeile(0)));
    QVERIFY(feuler->kp2->Bild() != Erwartet(feuler->ergebnisse.Zeile(3)));
}

void FensterAnzeigeTest::ohneGewaehlteZeile() {
    feuler->R1Hamilton->click();
    feuler->B_Anzeige->setText(QStringLiteral("etwas anderes"));
    QTest::mouseClick(feuler->B_Anzeige, Qt::LeftButton);
    QCOMPARE(feuler->B_Anzeige->text(), QStringLiteral("Hamiltonkreis anzeigen"));
    QVERIFY(feuler->kp2->Bild().isNull());
    QVERIFY(feuler->zustand.Fertig);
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
    feuler->Liste_E->ZeileWaehlen(0);
    QString beschriftung;
    QTimer::singleShot(0, feuler.get(), [&] {
        beschriftung = feuler->B_Anzeige->text();
        if (!feuler->zustand.Fertig) {
            feuler->B_Anzeige->click();
        }
    });
    const QPoint zeile0(20, Ergebnisansicht::Zeilenhoehe / 2);
    QTest::mouseDClick(feuler->Liste_E->viewport(), knopf, {}, zeile0);
    QTRY_VERIFY(!beschriftung.isEmpty());
    QCOMPARE(beschriftung == QStringLiteral("Anzeigen stoppen"), laeuft);
    QCOMPARE(!feuler->kp2->Bild().isNull(), laeuft);
    QVERIFY(feuler->zustand.Fertig);
    QCOMPARE(feuler->B_Anzeige->text(), QStringLiteral("Hamiltonkreis anzeigen"));
}

void FensterAnzeigeTest::pfeilkoepfeImQuadrat() {
    // The square A(0|0), B(2|0), C(2|-2), D(0|-2) replayed as ABCDA: each arrow's head is
    // outlined through both barbs and the tip, leftwards and upwards too. The upward arrow
    // D to A would have its right barb under A's letter: it stops below the letter.
    feuler->wiedergabetakt = 0;
    QTest::mouseClick(feuler->S2, Qt::LeftButton);
    const QPointF ecken[] = {{0, 0}, {2, 0}, {2, -2}, {0, -2}};
    for (const QPointF& p : ecken) {
        feuler->EditX->setText(QString::number(p.x()));
        feuler->EditY->setText(QString::number(p.y()));
        QTest::mouseClick(feuler->B_Knoten, Qt::LeftButton);
    }
    QCOMPARE(feuler->zustand.Knotenzahl(), 4);
    for (const char* kante : {"AB", "BC", "CD", "AD"}) {
        feuler->Edit1->setText(QString(QLatin1Char(kante[0])));
        feuler->Edit2->setText(QString(QLatin1Char(kante[1])));
        QTest::mouseClick(feuler->B_Kante, Qt::LeftButton);
    }
    QTest::mouseClick(feuler->R1Hamilton, Qt::LeftButton);
    QTest::mouseClick(feuler->B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->ergebnisse.Zeile(0), QStringLiteral("ABCDA"));
    feuler->Liste_E->ZeileWaehlen(0);
    QTest::mouseClick(feuler->B_Anzeige, Qt::LeftButton);

    const QImage bild = feuler->kp2->Bild();
    const QSize groesse = feuler->kp2->size();
    const QString zeile = QStringLiteral("ABCDA");
    for (int i = 1; i < zeile.size(); ++i) {
        const Bildpunkt von = Knotenbildpunkt(feuler->zustand, BuchstabenKnoten(zeile[i - 1]),
                                              groesse.width(), groesse.height());
        const Bildpunkt bis = Knotenbildpunkt(feuler->zustand, BuchstabenKnoten(zeile[i]),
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
