// zyklomat-suche --anzahl: the exact total as one line, and status 3 with one German
// line on standard error where the count cannot give the number.
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Aufrufergebnis {
    int status = -1;
    QByteArray aus;
    QByteArray fehler;
};

// A graph file of n nodes and the given edges, nodes referred to by number.
QByteArray Graphdatei(int n, const QList<QPair<int, int>>& kanten) {
    QByteArray d;
    for (int v = 1; v <= n; ++v) {
        d += "N\t(" + QByteArray::number(v) + "|0)\r\n";
    }
    d += "#\r\n";
    for (const auto& [a, b] : kanten) {
        d += "N" + QByteArray::number(a) + "-N" + QByteArray::number(b) + "\r\n";
    }
    return d + "#\r\n";
}

QByteArray Vollstaendig(int n) {
    QList<QPair<int, int>> kanten;
    for (int v = 1; v <= n; ++v) {
        for (int w = v + 1; w <= n; ++w) {
            kanten.append({v, w});
        }
    }
    return Graphdatei(n, kanten);
}

// The 10 x 10 grid closed into a torus: every degree 4, but no order of its nodes keeps
// fewer than 20 of them waiting for edges, too many for the Euler count's packed states.
QByteArray Torus() {
    QList<QPair<int, int>> kanten;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            const int v = 1 + 10 * i + j;
            kanten << QPair<int, int>{v, 1 + 10 * i + (j + 1) % 10}
                   << QPair<int, int>{v, 1 + 10 * ((i + 1) % 10) + j};
        }
    }
    return Graphdatei(100, kanten);
}

// p triangles through node 1: p! 2^p closed trails from it.
QByteArray Blume(int p) {
    QList<QPair<int, int>> kanten;
    for (int i = 0; i < p; ++i) {
        const int b = 2 + 2 * i;
        kanten << QPair<int, int>{1, b} << QPair<int, int>{b, b + 1} << QPair<int, int>{b + 1, 1};
    }
    return Graphdatei(1 + 2 * p, kanten);
}

// Calls the program with %DATEI% standing for a file holding the given graph.
Aufrufergebnis Aufrufen(QStringList argumente, const QByteArray& datei) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("graph.egr"));
    QFile f(pfad);
    if (!ordner.isValid() || !f.open(QIODevice::WriteOnly) || f.write(datei) < 0) {
        return {};
    }
    f.close();
    argumente.replaceInStrings(QStringLiteral("%DATEI%"), pfad);
    QProcess p;
    p.start(QStringLiteral(ZYKLOMAT_SUCHE_PROGRAMM), argumente);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

} // namespace

class TestAnzahlBefehl : public QObject {
    Q_OBJECT
private slots:
    void anzahl_data();
    void anzahl();
    void ohneZahl_data();
    void ohneZahl();
};

void TestAnzahlBefehl::anzahl_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QByteArray>("ausgabe");

    const QString anzahl = QStringLiteral("--anzahl");
    const QString beispiel = QStringLiteral("--beispiel");
    QTest::newRow("Euler über der Grenze der Suche")
        << QStringList{anzahl, beispiel, QStringLiteral("Vollständiger Graph K7")} << QByteArray()
        << QByteArray("389928960\n");
    QTest::newRow("Hamilton ab C") << QStringList{QStringLiteral("--modus"),
                                                  QStringLiteral("hamilton"),
                                                  QStringLiteral("--start"),
                                                  QStringLiteral("C"),
                                                  anzahl,
                                                  beispiel,
                                                  QStringLiteral("Würfel-Graph")}
                                   << QByteArray() << QByteArray("12\n");
    QTest::newRow("Pfade aus einer Datei")
        << QStringList{anzahl, QStringLiteral("--modus"), QStringLiteral("pfad"),
                       QStringLiteral("%DATEI%")}
        << Vollstaendig(12) << QByteArray("39916800\n");
    QTest::newRow("kein Hamiltonkreis: 0")
        << QStringList{QStringLiteral("--modus"), QStringLiteral("hamilton"), anzahl, beispiel,
                       QStringLiteral("Petersen-Graph")}
        << QByteArray() << QByteArray("0\n");
}

void TestAnzahlBefehl::anzahl() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, datei);
    QFETCH(QByteArray, ausgabe);

    const Aufrufergebnis r = Aufrufen(argumente, datei);
    QCOMPARE(r.fehler, QByteArray());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.aus, ausgabe);
}

void TestAnzahlBefehl::ohneZahl_data() {
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("meldung"); // part of the one line on standard error

    QTest::newRow("zu breit") << Torus() << 3
                              << QStringLiteral("Der Graph ist zu breit für diese Zählung.");
    QTest::newRow("mehr als 128 Bit")
        << Blume(29) << 3 << QStringLiteral("Die Zahl übersteigt 2^128.");
    QTest::newRow("K31: mehr als 128 Bit")
        << Vollstaendig(31) << 3 << QStringLiteral("Die Zahl übersteigt 2^128.");
    QTest::newRow("Kante zu fehlendem Knoten")
        << QByteArray("A\t(0|0)\nB\t(0|1)\n#\nA-C\n#\n") << 2
        << QStringLiteral("Die Kante 'A-C' nennt einen Knoten, den es nicht gibt");
}

void TestAnzahlBefehl::ohneZahl() {
    QFETCH(QByteArray, datei);
    QFETCH(int, status);
    QFETCH(QString, meldung);

    const Aufrufergebnis r =
        Aufrufen({QStringLiteral("--anzahl"), QStringLiteral("%DATEI%")}, datei);
    QCOMPARE(r.status, status);
    QCOMPARE(r.aus, QByteArray()); // never a number that is not exact
    QVERIFY(r.fehler.endsWith('\n'));
    QCOMPARE(r.fehler.count('\n'), 1);
    QVERIFY2(QString::fromUtf8(r.fehler).contains(meldung), r.fehler.constData());
}

QTEST_GUILESS_MAIN(TestAnzahlBefehl)
#include "tst_anzahl_befehl.moc"
