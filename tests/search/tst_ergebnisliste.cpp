// The result list: lines kept exactly (message lines included), also while its
// storage grows, views told of new lines only in batches, and emptying.
#include "ergebnisliste.h"
#include "ergebnistext.h"
#include "wachsfeld.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

// Appending a line and telling the views are separate steps: Anzahl counts what is stored,
// rowCount what Bekanntgeben has announced. The tests follow a line from storage through that
// announcement to the copied and saved text.
class TestErgebnisliste : public QObject {
    Q_OBJECT
private slots:
    void zeilenBleibenWieAngehaengt();
    void bekanntgebenInEinemSchub();
    void leeren();
    void wachsenBehaeltJedeZeile();
    void zuGrossLaesstDasFeldGanz();
    void alsText_data();
    void alsText();
    void alsUtf8Schreiben_data();
    void alsUtf8Schreiben();
    void grosseListeInStuecken();
};

void TestErgebnisliste::zeilenBleibenWieAngehaengt() {
    Ergebnisliste liste;
    liste.Anhaengen("ABCA", 4);
    liste.Anhaengen(QStringLiteral("kein Eulerkreis möglich"));
    liste.Anhaengen("", 0);
    const char hoch[] = {'A', static_cast<char>(64 + 100), 'A'}; // node 100 of a loaded file
    liste.Anhaengen(hoch, 3);

    QCOMPARE(liste.Anzahl(), 4);
    QCOMPARE(liste.Zeile(0), QStringLiteral("ABCA"));
    QCOMPARE(liste.Zeile(1), QStringLiteral("kein Eulerkreis möglich"));
    QCOMPARE(liste.Zeile(2), QString());
    QCOMPARE(liste.Zeile(3), QStringLiteral("A") + QChar(164) + QStringLiteral("A"));
    // One byte per letter: the message has 23 letters, and in UTF-8 the "ö" would make it 24
    // bytes.
    QCOMPARE(liste.Rohzeile(1).size(), std::size_t{23});
}

void TestErgebnisliste::bekanntgebenInEinemSchub() {
    Ergebnisliste liste;
    QSignalSpy eingefuegt(&liste, &QAbstractItemModel::rowsInserted);
    for (int i = 0; i < 1000; ++i) {
        liste.Anhaengen("ABCDEFGHIA", 10);
    }
    QCOMPARE(liste.Anzahl(), 1000);
    // The lines are stored but not yet rows, so index(0) is not valid and data has nothing to
    // return for it.
    QCOMPARE(liste.rowCount(), 0); // views see nothing until told
    QVERIFY(!liste.data(liste.index(0), Qt::DisplayRole).isValid());
    QCOMPARE(eingefuegt.count(), 0);

    liste.Bekanntgeben();
    liste.Bekanntgeben(); // nothing new: no second signal
    QCOMPARE(eingefuegt.count(), 1);
    // The arguments of rowsInserted are the parent, the first and the last row, both inclusive: 0
    // to 999 for the first batch. The single line added later gives 1000 and 1000.
    QCOMPARE(eingefuegt[0][1].toInt(), 0);
    QCOMPARE(eingefuegt[0][2].toInt(), 999);

    liste.Anhaengen("AIHGFEDCBA", 10);
    liste.Bekanntgeben();
    QCOMPARE(eingefuegt.count(), 2);
    QCOMPARE(eingefuegt[1][1].toInt(), 1000);
    QCOMPARE(eingefuegt[1][2].toInt(), 1000);
    QCOMPARE(liste.rowCount(), 1001);
    QCOMPARE(liste.data(liste.index(1000), Qt::DisplayRole).toString(),
             QStringLiteral("AIHGFEDCBA"));
    QVERIFY(!liste.data(liste.index(1000), Qt::DecorationRole).isValid());
}

void TestErgebnisliste::leeren() {
    Ergebnisliste liste;
    liste.Anhaengen("ABA", 3);
    liste.Bekanntgeben();
    liste.Anhaengen("BAB", 3); // not yet announced: must go as well
    // Watching starts after the announcement, so the one reset counted comes from Leeren itself.
    QSignalSpy zurueck(&liste, &QAbstractItemModel::modelReset);
    liste.Leeren();
    QCOMPARE(zurueck.count(), 1);
    QCOMPARE(liste.Anzahl(), 0);
    QCOMPARE(liste.rowCount(), 0);

    // The emptied list must be usable at once, with its rows counted from 0 again.
    liste.Anhaengen("CDC", 3);
    liste.Bekanntgeben();
    QCOMPARE(liste.rowCount(), 1);
    QCOMPARE(liste.Zeile(0), QStringLiteral("CDC"));
}

void TestErgebnisliste::wachsenBehaeltJedeZeile() {
    // Lines of every length from 1 to 40, through many growths, twice: the second time
    // into the storage the first one left.
    const auto zeile = [](int i) {
        // Length and letters both follow from i, so a line can be rebuilt for comparison instead
        // of being kept. For i = 41 the length is 2 and the letters start at 41 % 26 = 15: "PQ".
        std::string z(static_cast<std::size_t>(i % 40 + 1), 'A');
        for (std::size_t k = 0; k < z.size(); ++k) {
            z[k] = static_cast<char>('A' + (i + static_cast<int>(k)) % 26);
        }
        return z;
    };
    constexpr int Zeilen = 300000;
    Ergebnisliste liste;
    for (int runde = 0; runde < 2; ++runde) {
        liste.Leeren();
        for (int i = 0; i < Zeilen; ++i) {
            // The second round shifts the lines by one, so leftovers of the first round in the
            // reused storage would not match.
            const std::string z = zeile(i + runde);
            liste.Anhaengen(z.data(), static_cast<int>(z.size()));
        }
        QCOMPARE(liste.Anzahl(), Zeilen);
        // A sample is enough: 997 shares no factor with 40 or 26, so the samples run through the
        // lengths and first letters. The last line is checked separately because the steps miss
        // it.
        for (int i = 0; i < Zeilen; i += 997) {
            QCOMPARE(liste.Rohzeile(i), std::string_view(zeile(i + runde)));
        }
        QCOMPARE(liste.Rohzeile(Zeilen - 1), std::string_view(zeile(Zeilen - 1 + runde)));
        // Lengths 1 to 40 average 20.5 bytes, so the letters alone need more than 20 bytes per
        // line.
        QVERIFY(liste.Speicherbedarf() >= std::size_t{Zeilen} * 20);
    }
}

void TestErgebnisliste::zuGrossLaesstDasFeldGanz() {
    // More than the address space can hold: the growth fails as a failed allocation,
    // and the letters already held stay as they were.
    Wachsfeld<char> feld;
    feld.Anhaengen("ABCA", 4);
    // The given length is far beyond the one letter behind the pointer, so the test relies on the
    // growth failing before anything is copied.
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, feld.Anhaengen("x", static_cast<std::size_t>(-1) / 2));
    QCOMPARE(feld.Anzahl(), std::size_t{4});
    QCOMPARE(std::string_view(feld.Daten(), 4), "ABCA");
    // The next letter must land directly behind the four held, which shows that the failed call
    // did not move the end.
    feld.Anhaengen('!');
    QCOMPARE(std::string_view(feld.Daten(), 5), "ABCA!");
}

// The copied text and the saved file differ by the last line: the report goes into the file but
// not into the copied text.
void TestErgebnisliste::alsText_data() {
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("bericht");
    QTest::addColumn<QString>("kopiert");
    QTest::addColumn<QByteArray>("datei");

    QTest::newRow("Ergebnisse") << QStringList{QStringLiteral("DABCDBECA"),
                                               QStringLiteral("DABCDEBCA")}
                                << QStringLiteral("2 Eulerkreise gefunden")
                                << QStringLiteral("DABCDBECA\nDABCDEBCA\n")
                                << QByteArray("DABCDBECA\nDABCDEBCA\n2 Eulerkreise gefunden\n");
    QTest::newRow("Meldezeile in UTF-8")
        << QStringList{QStringLiteral("kein Eulerkreis möglich")}
        << QStringLiteral("0 Eulerkreise gefunden") << QStringLiteral("kein Eulerkreis möglich\n")
        << QByteArray("kein Eulerkreis m\xc3\xb6glich\n0 Eulerkreise gefunden\n");
    QTest::newRow("leere Liste: nur der Bericht")
        << QStringList() << QStringLiteral("0 Hamiltonkreise gefunden") << QString()
        << QByteArray("0 Hamiltonkreise gefunden\n");
}

void TestErgebnisliste::alsText() {
    QFETCH(QStringList, zeilen);
    QFETCH(QString, bericht);
    QFETCH(QString, kopiert);
    QFETCH(QByteArray, datei);

    Ergebnisliste liste;
    for (const QString& zeile : zeilen) {
        liste.Anhaengen(zeile);
    }
    QCOMPARE(AlleZeilenText(liste), kopiert);
    QCOMPARE(Listendatei(liste, bericht), datei);
}

void TestErgebnisliste::alsUtf8Schreiben_data() {
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QByteArray>("datei");
    QTest::newRow("nur Buchstaben: so wie gespeichert")
        << QStringList{QStringLiteral("ABCA"), QString(), QStringLiteral("ACBA")}
        << QByteArray("ABCA\n\nACBA\n");
    // Letter 164 becomes the two bytes c2 a4. The literal is split after \xa4 because the A that
    // follows is a hex digit and would be read as part of the escape.
    QTest::newRow("Latin-1 wird UTF-8")
        << QStringList{QStringLiteral("kein Eulerkreis möglich"),
                       QStringLiteral("A") + QChar(164) + QStringLiteral("A")}
        << QByteArray("kein Eulerkreis m\xc3\xb6glich\nA\xc2\xa4"
                      "A\n");
    QTest::newRow("leer") << QStringList() << QByteArray();
}

void TestErgebnisliste::alsUtf8Schreiben() {
    QFETCH(QStringList, zeilen);
    QFETCH(QByteArray, datei);
    Ergebnisliste liste;
    for (const QString& zeile : zeilen) {
        liste.Anhaengen(zeile);
    }
    QByteArray ganz;
    QVERIFY(liste.AlsUtf8Schreiben(
        [&ganz](const char* daten, std::size_t laenge) {
            ganz.append(daten, static_cast<qsizetype>(laenge));
            return true;
        },
        0, liste.Anzahl()));
    QCOMPARE(ganz, datei);
    // Line by line, as a save in steps writes it, the same bytes.
    QByteArray stueckweise;
    for (int i = 0; i < liste.Anzahl(); ++i) {
        // The range is half open: i and i + 1 write one line with its line break, and an empty
        // line gives just the break.
        QVERIFY(liste.AlsUtf8Schreiben(
            [&stueckweise](const char* daten, std::size_t laenge) {
                stueckweise.append(daten, static_cast<qsizetype>(laenge));
                return true;
            },
            i, i + 1));
    }
    QCOMPARE(stueckweise, datei);
}

// Beyond ASCII the lines go out in pieces of at most 64 KB, and a refused piece ends
// the writing at once.
void TestErgebnisliste::grosseListeInStuecken() {
    Ergebnisliste liste;
    const QString zeile = QString(99, QChar(0xe4)); // "ä": two bytes each in UTF-8
    for (int i = 0; i < 2000; ++i) {
        liste.Anhaengen(zeile);
    }
    QByteArray ganz;
    int stuecke = 0;
    QVERIFY(liste.AlsUtf8Schreiben(
        [&](const char* daten, std::size_t laenge) {
            ++stuecke;
            // Refusing an oversized piece makes AlsUtf8Schreiben return false, so the check around
            // the call reports it.
            if (laenge > 65536) {
                return false;
            }
            ganz.append(daten, static_cast<qsizetype>(laenge));
            return true;
        },
        0, liste.Anzahl()));
    QCOMPARE(ganz, QByteArray((zeile + QLatin1Char('\n')).repeated(2000).toUtf8()));
    QVERIFY(stuecke > 1);
    int nachAbsage = 0;
    QVERIFY(!liste.AlsUtf8Schreiben(
        [&nachAbsage](const char*, std::size_t) {
            ++nachAbsage;
            return false;
        },
        0, liste.Anzahl()));
    QCOMPARE(nachAbsage, 1);
}

QTEST_GUILESS_MAIN(TestErgebnisliste)
#include "tst_ergebnisliste.moc"
