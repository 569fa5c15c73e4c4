// Reading graph files safely: what no graph file can be is refused unread, reading
// goes line by line and stops at the first refused line, coordinates follow the
// fields' rule, and the edge lines are sorted whatever their order in the file. On
// Windows the devices are those of the reserved names; pipes, sockets, links and /proc
// are Linux's.
#include "beispiele.h"
#include "dateihilfe.h"
#include "dateizugriff.h"
#include "graphdatei.h"
#include "graphzustand.h"
#include "koordinatenpruefung.h"
#include "sortierung.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <random>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

class DateilesenTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void lesenEndetBeiDerErstenAbgelehntenZeile();
    void koordinatenWieDieFelder_data();
    void koordinatenWieDieFelder();
    void gemischteKantenWieSortierte();
    void keineGraphdatei_data();
    void keineGraphdatei();
    void dateiWaechstUeberDieGrenze();

private:
    std::unique_ptr<QTemporaryDir> ordner;
    Graphzustand zustand;
    QString Pfad(const QString& name) const { return ordner->filePath(name); }
};

void DateilesenTest::init() {
    ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(ordner->isValid());
    zustand.Zuruecksetzen();
}

// A refused line ends the reading: no block after the one that holds it is asked for,
// however much more the file would give.
void DateilesenTest::lesenEndetBeiDerErstenAbgelehntenZeile() {
    for (const QByteArray& erster :
         {QByteArray("A\t(1|2)\nB\t(x|1)\nC"), QByteArray("A\t(1|2)\n#\nA-A\nA-B\nA")}) {
        int bloecke = 0;
        const QString meldung = Meldung([&] {
            GraphdateiLesen([&]() {
                ++bloecke;
                return bloecke == 1 ? erster : QByteArray(65536, 'A');
            });
        });
        QVERIFY2(meldung.startsWith(QLatin1Char('\'')) || meldung.startsWith(QLatin1String("Die")),
                 qPrintable(meldung));
        QCOMPARE(bloecke, 1);
    }
    // A line split over blocks is read whole.
    QByteArrayList bloecke{"A\t(1", "|2)\r", "\nB\t(3|4)\n#", "\nA-", "B\n#\nZ", ""};
    const Graphdatei datei = GraphdateiLesen([&]() { return bloecke.takeFirst(); });
    QCOMPARE(datei.knoten, QStringList({QStringLiteral("A\t(1|2)"), QStringLiteral("B\t(3|4)")}));
    QCOMPARE(datei.kanten, QStringList{QStringLiteral("A-B")});
    QCOMPARE(bloecke, QByteArrayList{""});
}

void DateilesenTest::koordinatenWieDieFelder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("angenommen");
    QTest::newRow("10^36") << "1e36" << false;
    QTest::newRow("-10^36 mit Punkt") << "-1.0e36" << false;
    QTest::newRow("37 Ziffern") << "1000000000000000000000000000000000000" << false;
    QTest::newRow("36 Neunen runden auf 10^36") << "999999999999999999999999999999999999" << false;
    QTest::newRow("knapp darunter") << "-9,99e35" << true;
    QTest::newRow("groß, aber schreibbar") << "123456789012345678901234567890" << true;
}

// A coordinate the fields refuse is refused by the loader with the fields' own message,
// in either place of the line.
void DateilesenTest::koordinatenWieDieFelder() {
    QFETCH(QString, text);
    QFETCH(bool, angenommen);
    const QString feld = Meldung([&] { KoordinateLesen(text); });
    QCOMPARE(feld == QStringLiteral("<kein Fehler>"), angenommen);
    for (const QString& zeile :
         {QStringLiteral("A\t(%1|0)").arg(text), QStringLiteral("A\t(0|%1)").arg(text)}) {
        const QString pfad = Pfad(QStringLiteral("gross.egr"));
        Schreiben(pfad, zeile.toLatin1() + "\r\n#\r\n#\r\n");
        QCOMPARE(Meldung([&] { GraphdateiLaden(zustand, pfad); }), feld);
        if (angenommen) {
            QCOMPARE(zustand.LKnoten.Zeilen(), QStringList{zeile});
            // What was loaded can be saved and loaded again.
            GraphdateiSpeichern(zustand, pfad);
            QCOMPARE(Meldung([&] { GraphdateiLaden(zustand, pfad); }),
                     QStringLiteral("<kein Fehler>"));
        }
    }
}

// The edge lines of a file take their sorted places whatever their order in the file:
// the same lines shuffled and sorted give the same list.
void DateilesenTest::gemischteKantenWieSortierte() {
    QStringList kanten;
    for (int a = 1; a <= MaxKnoten; a += 3) {
        for (int b = 1; b <= MaxKnoten; b += 2) {
            // Both orders of the ends, long references and a line twice.
            kanten << QString(KnotenBuchstabe(a)) + QLatin1Char('-') + KnotenBuchstabe(b);
            kanten << QStringLiteral("X%1-A%2").arg(b).arg(a);
        }
    }
    kanten << kanten.first() << QStringLiteral("a-A") << QStringLiteral("A-a");
    std::mt19937 zufall(4711);
    std::shuffle(kanten.begin(), kanten.end(), zufall);

    const auto laden = [&](const QStringList& zeilen) {
        QByteArray inhalt = Knotenzeilen(MaxKnoten) + "#\r\n";
        for (const QString& zeile : zeilen) {
            inhalt += zeile.toLatin1() + "\r\n";
        }
        const QString pfad = Pfad(QStringLiteral("kanten.egr"));
        Schreiben(pfad, inhalt + "#\r\n");
        GraphdateiLaden(zustand, pfad);
        return zustand.LKanten.Zeilen();
    };
    const QStringList ausGemischten = laden(kanten);
    QCOMPARE(ausGemischten.size(), kanten.size());
    for (int i = 1; i < ausGemischten.size(); ++i) {
        QVERIFY2(!SortiertVor(ausGemischten[i], ausGemischten[i - 1]),
                 qPrintable(ausGemischten[i - 1] + QStringLiteral(" vor ") + ausGemischten[i]));
    }
    QStringList reihum = kanten;
    std::reverse(reihum.begin(), reihum.end());
    QCOMPARE(laden(ausGemischten), ausGemischten);
    QCOMPARE(laden(reihum), ausGemischten);
    // The same lines, none lost or changed.
    QStringList a = ausGemischten;
    QStringList b = kanten;
    a.sort();
    b.sort();
    QCOMPARE(a, b);
}

void DateilesenTest::keineGraphdatei_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("meldung");
    const QString keine = QStringLiteral("Keine reguläre Datei");
#ifdef Q_OS_WIN
    // A reserved name names its device in every folder.
    QTest::newRow("Gerät NUL") << "NUL" << keine;
    QTest::newRow("Gerät CON") << "CON" << keine;
    QTest::newRow("Gerät AUX") << "AUX" << keine;
#else
    QTest::newRow("benannte Pipe ohne Schreiber") << "pipe" << keine;
    QTest::newRow("Gerät") << "/dev/zero" << keine;
    QTest::newRow("Verweis auf /dev/zero") << "verweis" << keine;
    QTest::newRow("Socket") << "socket" << keine;
#endif
    QTest::newRow("Datei über 16 MB") << "gross"
                                      << "Datei zu groß (mehr als 16 MB)";
}

// What no graph file can be is refused before a byte is read: a pipe would keep the
// reader waiting, /dev/zero would fill the memory, a huge file would be read whole.
void DateilesenTest::keineGraphdatei() {
    QFETCH(QString, art);
    QFETCH(QString, meldung);
    QString pfad = art.startsWith(QLatin1Char('/')) ? art : Pfad(art + QStringLiteral(".egr"));
#ifdef Q_OS_WIN
    if (art != QLatin1String("gross")) {
        pfad = Pfad(art);
    }
#else
    if (art == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
    } else if (art == QLatin1String("verweis")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
    } else if (art == QLatin1String("socket")) {
        QCOMPARE(::mknod(QFile::encodeName(pfad).constData(), S_IFSOCK | 0600, 0), 0);
    }
#endif
    if (art == QLatin1String("gross")) {
        // Sparse: it takes no room on the disk, only its size counts.
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QVERIFY(datei.write("#\r\n#\r\n") == 6);
        QVERIFY(datei.resize(GroessteGraphdatei + 1));
    }
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Haus des Nikolaus")));
    QCOMPARE(Meldung([&] { GraphdateiLaden(zustand, pfad); }), meldung);
    QCOMPARE(zustand.Knotenzahl(), 5);
    QCOMPARE(zustand.Kantenzahl(), 8);
}

// Some files say nothing of their size (those of /proc) or grow while they are read:
// the bytes read count too.
void DateilesenTest::dateiWaechstUeberDieGrenze() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no files that say nothing of their size, as /proc's do");
#else
    const QString proc = QStringLiteral("/proc/self/status");
    QVERIFY(QFileInfo(proc).size() == 0);
    QCOMPARE(Meldung([&] {
                 Lesedatei datei(proc, 1 << 20);
                 while (!datei.Block().isEmpty()) {
                 }
             }),
             QStringLiteral("<kein Fehler>"));
    QVERIFY(Meldung([&] {
                Lesedatei datei(proc, 100);
                while (!datei.Block().isEmpty()) {
                }
            }).startsWith(QStringLiteral("Datei zu groß")));
#endif
}

QTEST_GUILESS_MAIN(DateilesenTest)
#include "tst_dateilesen.moc"
