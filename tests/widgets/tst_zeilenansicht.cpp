// The list box of text lines: its height cut to whole rows of 14 pixels, the
// selection (also while the edge list rewrites its lines in one change), a
// double-click that is the left button's, and node letters a person can read.
#include "zeilenansicht.h"
#include "zeilenliste.h"

#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

class ZeilenansichtTest : public QObject {
    Q_OBJECT
private slots:
    void platzieren_data();
    void platzieren();
    void zeilenhoehe();
    void waehlen();
    void auswahlFolgtDemUmschreiben();
    void doppelklick_data();
    void doppelklick();
    void lesbareBuchstaben_data();
    void lesbareBuchstaben();
    void koordinatenInEinerSpalte();

private:
    QStringListModel modell{
        {QStringLiteral("A\t(0|0)"), QStringLiteral("B\t(1|0)"), QStringLiteral("C\t(1|1)")}};
};

void ZeilenansichtTest::platzieren_data() {
    QTest::addColumn<QRect>("ort");
    QTest::addColumn<int>("hoehe");
    QTest::newRow("node list") << QRect(16, 128, 177, 102) << 100;
    QTest::newRow("edge list") << QRect(16, 392, 89, 88) << 86;
    QTest::newRow("whole already") << QRect(0, 0, 50, 44) << 44;
    QTest::newRow("at least one row") << QRect(0, 0, 50, 5) << 16;
}

void ZeilenansichtTest::platzieren() {
    QFETCH(QRect, ort);
    QFETCH(int, hoehe);
    QWidget fenster;
    fenster.resize(300, 600);
    Zeilenansicht liste(&fenster);
    liste.Platzieren(ort);
    QCOMPARE(liste.geometry(), QRect(ort.topLeft(), QSize(ort.width(), hoehe)));
}

void ZeilenansichtTest::zeilenhoehe() {
    Zeilenansicht liste(nullptr);
    liste.setModel(&modell);
    liste.Platzieren(QRect(0, 0, 120, 60));
    liste.show();
    QVERIFY(QTest::qWaitForWindowExposed(&liste));
    for (int i = 0; i < modell.rowCount(); ++i) {
        QCOMPARE(liste.visualRect(modell.index(i, 0)).height(), Zeilenansicht::Zeilenhoehe);
        QCOMPARE(liste.visualRect(modell.index(i, 0)).top(), i * Zeilenansicht::Zeilenhoehe);
    }
}

void ZeilenansichtTest::waehlen() {
    Zeilenansicht liste(nullptr);
    liste.setModel(&modell);
    QCOMPARE(liste.GewaehlteZeile(), -1);
    liste.ZeileWaehlen(2);
    QCOMPARE(liste.GewaehlteZeile(), 2);
    liste.ZeileWaehlen(-1);
    QCOMPARE(liste.GewaehlteZeile(), -1);
}

// The selected line keeps its selection where the lines before it go and it takes a new
// text; when it goes itself, nothing is selected, and the view shows the lines left.
void ZeilenansichtTest::auswahlFolgtDemUmschreiben() {
    Zeilenliste kanten(true);
    kanten.Setzen({QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("B-C"),
                   QStringLiteral("C-D")});
    Zeilenansicht liste(nullptr);
    liste.setModel(&kanten);
    liste.Platzieren(QRect(0, 0, 120, 60));
    liste.show();
    QVERIFY(QTest::qWaitForWindowExposed(&liste));
    liste.ZeileWaehlen(2);
    kanten.Umschreiben({std::nullopt, std::nullopt, QStringLiteral("A-B"), QStringLiteral("B-C")});
    QCOMPARE(liste.GewaehlteZeile(), 0);
    QCOMPARE(liste.currentIndex().row(), 0);
    kanten.Umschreiben({std::nullopt, QStringLiteral("A-A")});
    QCOMPARE(liste.GewaehlteZeile(), -1);
    QCOMPARE(liste.model()->rowCount(), 1);
    QCOMPARE(liste.visualRect(kanten.index(0)).top(), 0);
}

void ZeilenansichtTest::doppelklick_data() {
    QTest::addColumn<Qt::MouseButton>("knopf");
    QTest::addColumn<int>("signale");
    QTest::newRow("left") << Qt::LeftButton << 1;
    QTest::newRow("right") << Qt::RightButton << 0;
    QTest::newRow("middle") << Qt::MiddleButton << 0;
}

void ZeilenansichtTest::doppelklick() {
    QFETCH(Qt::MouseButton, knopf);
    QFETCH(int, signale);
    Zeilenansicht liste(nullptr);
    liste.setModel(&modell);
    liste.Platzieren(QRect(0, 0, 120, 60));
    liste.show();
    QVERIFY(QTest::qWaitForWindowExposed(&liste));
    QSignalSpy doppelklicks(&liste, &Zeilenansicht::Doppelklick);
    const QPoint zeile1 = liste.visualRect(modell.index(1, 0)).center();
    QTest::mouseDClick(liste.viewport(), knopf, {}, zeile1);
    QCOMPARE(doppelklicks.count(), signale);
}

void ZeilenansichtTest::lesbareBuchstaben_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("gezeigt");
    QTest::newRow("Knotenzeile") << QChar(u'\x7f') + QStringLiteral("\t(1,5|-2)")
                                 << QStringLiteral("⟨127⟩\t(1,5|-2)");
    QTest::newRow("Kantenzeile") << QStringLiteral("~-") + QChar(u'\x9f')
                                 << QStringLiteral("~-⟨159⟩");
}

// The node and edge lists show the letters of nodes 63 to 95 (DEL and the C1 controls)
// as their codes, "⟨127⟩", also selected; the lines keep the letters themselves.
void ZeilenansichtTest::lesbareBuchstaben() {
    QFETCH(QString, zeile);
    QFETCH(QString, gezeigt);
    QStringListModel roh({QStringLiteral("A\t(0|0)"), zeile});
    QStringListModel lesbar({QStringLiteral("A\t(0|0)"), gezeigt});
    Zeilenansicht a(nullptr);
    Zeilenansicht b(nullptr);
    a.setModel(&roh);
    b.setModel(&lesbar);
    for (Zeilenansicht* liste : {&a, &b}) {
        liste->Platzieren(QRect(0, 0, 177, 60));
        liste->show();
        QVERIFY(QTest::qWaitForWindowExposed(liste));
    }
    for (const int gewaehlt : {-1, 1}) {
        a.ZeileWaehlen(gewaehlt);
        b.ZeileWaehlen(gewaehlt);
        QCOMPARE(a.viewport()->grab().toImage(), b.viewport()->grab().toImage());
    }
    QCOMPARE(roh.data(roh.index(1, 0)).toString(), zeile);
}

// With a letter shown by its code, the coordinates of every row still stand in one column:
// the rows of equal coordinates end their ink at the same pixel.
void ZeilenansichtTest::koordinatenInEinerSpalte() {
    const QString koordinaten = QStringLiteral("\t(-10,25|3)");
    QStringListModel zeilen({QStringLiteral("A") + koordinaten, QStringLiteral("~") + koordinaten,
                             QChar(u'\x9f') + koordinaten});
    Zeilenansicht liste(nullptr);
    liste.setModel(&zeilen);
    liste.Platzieren(QRect(0, 0, 177, 60));
    liste.show();
    QVERIFY(QTest::qWaitForWindowExposed(&liste));
    liste.selectionModel()->clearCurrentIndex(); // no row tinted
    const QImage bild = liste.viewport()->grab().toImage();
    const QRgb grund = liste.palette().color(QPalette::Base).rgb();
    QList<int> enden;
    for (int zeile = 0; zeile < 3; ++zeile) {
        int ende = -1;
        for (int y = zeile * Zeilenansicht::Zeilenhoehe;
             y < (zeile + 1) * Zeilenansicht::Zeilenhoehe; ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (bild.pixel(x, y) != grund) {
                    ende = std::max(ende, x);
                }
            }
        }
        enden.append(ende);
    }
    QVERIFY(enden[0] > 0 && enden[0] < bild.width() - 1);
    QCOMPARE(enden[1], enden[0]);
    QCOMPARE(enden[2], enden[0]);
}

QTEST_MAIN(ZeilenansichtTest)
#include "tst_zeilenansicht.moc"
