// zyklomat-suche --verfolgen: the trace's lines around the plain output. Its "="
// lines are the plain search's lines, the lines after the trace are the plain
// output's last lines, a trace cut at its bound on steps or on bytes says so in German,
// and the option refuses to go with --anzahl.
#include "graphdateien.h"

#include <QFile>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

struct Aufrufergebnis {
    int status = -1;
    QStringList zeilen;
    QByteArray fehler;
};

Aufrufergebnis Aufrufen(const QStringList& argumente) {
    QProcess p;
    p.start(QStringLiteral(ZYKLOMAT_SUCHE_PROGRAMM), argumente);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    return {p.exitCode(), text.split(QLatin1Char('\n')), p.readAllStandardError()};
}

bool IstSchritt(const QString& zeile) {
    return zeile.size() >= 2 && QStringLiteral("+-=").contains(zeile[0]) && zeile[1] == u' ';
}

} // namespace

class TestVerfolgenBefehl : public QObject {
    Q_OBJECT
private slots:
    void wieDieSuche_data();
    void wieDieSuche();
    void abgeschnitten();
    void bytegrenze();
    void nichtMitAnzahl();
};

void TestVerfolgenBefehl::wieDieSuche_data() {
    QTest::addColumn<QStringList>("argumente");
    const auto zeile = [](const char* name, const char* modus, const char* beispiel) {
        QTest::newRow(name) << QStringList{QStringLiteral("--modus"), QString::fromUtf8(modus),
                                           QStringLiteral("--beispiel"),
                                           QString::fromUtf8(beispiel)};
    };
    zeile("Nikolaus Euler", "euler", "Haus des Nikolaus");
    zeile("Nikolaus Pfade", "pfad", "Haus des Nikolaus");
    zeile("Würfel Kreise", "hamilton", "Würfel-Graph");
    zeile("Königsberg Euler (kein Eulerkreis)", "euler", "Königsberger Brückengraph");
    zeile("Petersen Kreise (kein Hamiltonkreis)", "hamilton", "Petersen-Graph");
    QTest::newRow("Startknoten") << QStringList{
        QStringLiteral("--modus"),    QStringLiteral("hamilton"),
        QStringLiteral("--start"),    QStringLiteral("E"),
        QStringLiteral("--beispiel"), QStringLiteral("haus des nikolaus")};
}

// The lines without a mark are the plain output's lines that are no results, and the
// "=" lines are its results, in order.
void TestVerfolgenBefehl::wieDieSuche() {
    QFETCH(QStringList, argumente);
    const Aufrufergebnis schlicht = Aufrufen(argumente);
    const Aufrufergebnis spur = Aufrufen(QStringList{QStringLiteral("--verfolgen")} + argumente);
    QCOMPARE(schlicht.status, 0);
    QCOMPARE(spur.status, 0);
    QCOMPARE(spur.fehler, QByteArray());
    QStringList gefunden;
    QStringList rest;
    int plus = 0;
    for (const QString& z : spur.zeilen) {
        if (!IstSchritt(z)) {
            rest.append(z);
        } else if (z.startsWith(QLatin1Char('='))) {
            QVERIFY2(rest.isEmpty(), qPrintable(z)); // the steps come first
            gefunden.append(z.mid(2));
        } else if (z.startsWith(QLatin1Char('+'))) {
            ++plus;
        }
    }
    const QStringList ergebnisse = schlicht.zeilen.mid(0, gefunden.size());
    QCOMPARE(gefunden, ergebnisse);
    QCOMPARE(rest, schlicht.zeilen.mid(gefunden.size()));
    // A search that starts walks at least its start node; one that refuses at once, not.
    QCOMPARE(plus > 0, !rest.first().startsWith(QLatin1String("kein Euler")));
}

// K7 has far more than a million steps: the trace stops at the bound and says so,
// and the report counts the lines the trace showed.
void TestVerfolgenBefehl::abgeschnitten() {
    const Aufrufergebnis r = Aufrufen({QStringLiteral("--verfolgen"), QStringLiteral("--beispiel"),
                                       QStringLiteral("Vollständiger Graph K7")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.zeilen.size(), 1000000 + 2);
    for (int i = 0; i < 1000000; i += 99991) {
        QVERIFY2(IstSchritt(r.zeilen[i]), qPrintable(r.zeilen[i]));
    }
    QCOMPARE(r.zeilen[1000000], QStringLiteral("Die Verfolgung wurde nach 1000000 Schritten "
                                               "abgeschnitten; die Suche hielt dort an."));
    const auto gefunden =
        static_cast<int>(std::count_if(r.zeilen.begin(), r.zeilen.end(), [](const QString& z) {
            return z.startsWith(QLatin1String("= "));
        }));
    QCOMPARE(r.zeilen.last(), QStringLiteral("%1 Eulerkreise gefunden").arg(gefunden));
}

// The complete graph on 99 nodes: its paths grow to 4852 letters, and the trace reaches
// 100 MB long before a million steps. It stops before its text passes 100 MB, and the
// line before the report says after how many steps.
void TestVerfolgenBefehl::bytegrenze() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QByteArray graph = Vollstaendige(99);
    QFile datei(ordner.filePath(QStringLiteral("k99.egr")));
    QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(graph) == graph.size());
    datei.close();

    QProcess p;
    p.setStandardOutputFile(ordner.filePath(QStringLiteral("spur.txt")));
    p.start(QStringLiteral(ZYKLOMAT_SUCHE_PROGRAMM),
            {QStringLiteral("--verfolgen"), datei.fileName()});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.readAllStandardError(), QByteArray());
    QCOMPARE(p.exitCode(), 0);

    // Read in pieces: the lines, the found ones and where the last two lines begin.
    QFile spur(ordner.filePath(QStringLiteral("spur.txt")));
    QVERIFY(spur.open(QIODevice::ReadOnly));
    qint64 zeilen = 0;
    qint64 gefunden = 0;
    qint64 anfang = 0; // of the current line
    qint64 vorletzte = 0;
    qint64 letzte = 0;
    qint64 stelle = 0;
    bool zeilenanfang = true;
    while (!spur.atEnd()) {
        const QByteArray stueck = spur.read(1 << 20);
        for (const char c : stueck) {
            if (zeilenanfang && c == '=') {
                ++gefunden;
            }
            zeilenanfang = c == '\n';
            ++stelle;
            if (c == '\n') {
                ++zeilen;
                vorletzte = letzte;
                letzte = anfang;
                anfang = stelle;
            }
        }
    }
    QCOMPARE(anfang, spur.size());
    QVERIFY(spur.seek(vorletzte));
    const QList<QByteArray> schluss = spur.readAll().split('\n');
    const qint64 schritte = zeilen - 2;
    QVERIFY2(vorletzte <= 100 * 1024 * 1024 && vorletzte > 99 * 1024 * 1024,
             QByteArray::number(vorletzte).constData());
    QVERIFY(schritte < 1000000);
    QCOMPARE(QString::fromUtf8(schluss[0]),
             QStringLiteral("Die Verfolgung wurde nach 100 MB und %1 Schritten abgeschnitten; "
                            "die Suche hielt dort an.")
                 .arg(schritte));
    QCOMPARE(QString::fromUtf8(schluss[1]),
             QStringLiteral("%1 Eulerkreise gefunden").arg(gefunden));
}

void TestVerfolgenBefehl::nichtMitAnzahl() {
    const Aufrufergebnis r =
        Aufrufen({QStringLiteral("--verfolgen"), QStringLiteral("--anzahl"),
                  QStringLiteral("--beispiel"), QStringLiteral("Haus des Nikolaus")});
    QCOMPARE(r.status, 2);
    QCOMPARE(r.zeilen, QStringList{QString()});
    QVERIFY2(r.fehler.startsWith("--anzahl und --verfolgen schließen einander aus."),
             r.fehler.constData());
}

QTEST_GUILESS_MAIN(TestVerfolgenBefehl)
#include "tst_verfolgen_befehl.moc"
