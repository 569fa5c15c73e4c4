// zyklomat-suche against the plain recursive reference of the benchmark: on every
// built-in example and in every mode, both programs read the same graph file and
// must write the same bytes. Cases whose search runs long (to the line limit, or
// through many thousands of levels) are left to the benchmark, which compares them too.
#include "beispiele.h"
#include "ergebnisliste.h"
#include "graphdatei.h"
#include "graphzustand.h"
#include "suche.h"

#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Pauses come after every hundredth line (Euler) or finished level (Hamilton): a case is
// cheap enough when its search needs at most this many.
constexpr int PausenHoechstens = 20;

bool Billig(const QString& beispiel, const QString& modus) {
    Graphzustand graph;
    if (!BeispielLaden(graph, beispiel)) {
        return false;
    }
    graph.Hamiltonmodus = modus != QLatin1String("euler");
    Ergebnisliste liste;
    int pausen = 0;
    graph.Fertig = false;
    const bool ganz = SucheDurchfuehren(graph, -1, modus == QLatin1String("pfad"), liste,
                                        graph.Fertig, [&](const QString&) {
                                            if (++pausen > PausenHoechstens) {
                                                graph.Fertig = true;
                                            }
                                        });
    return ganz;
}

QByteArray Ausgabe(const char* programm, const QStringList& argumente) {
    QProcess p;
    p.start(QString::fromLocal8Bit(programm), argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        return "Fehler: " + p.readAllStandardError();
    }
    return p.readAllStandardOutput();
}

} // namespace

class TestReferenzvergleich : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(ordner.isValid()); }
    void gleicheAusgabe_data();
    void gleicheAusgabe();

private:
    QTemporaryDir ordner;
};

void TestReferenzvergleich::gleicheAusgabe_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("modus");
    int uebersprungen = 0;
    for (const QString& beispiel : Beispielnamen()) {
        for (const char* modus : {"euler", "hamilton", "pfad"}) {
            if (Billig(beispiel, QString::fromLatin1(modus))) {
                QTest::addRow("%s, %s", qPrintable(beispiel), modus)
                    << beispiel << QString::fromLatin1(modus);
            } else {
                ++uebersprungen;
            }
        }
    }
    qInfo("%d lange Fälle dem Benchmark überlassen", uebersprungen);
}

void TestReferenzvergleich::gleicheAusgabe() {
    QFETCH(QString, beispiel);
    QFETCH(QString, modus);
    Graphzustand graph;
    QVERIFY(BeispielLaden(graph, beispiel));
    const QString datei = ordner.filePath(QStringLiteral("graph.egr"));
    GraphdateiSpeichern(graph, datei);

    const QStringList argumente{QStringLiteral("--modus"), modus, datei};
    const QByteArray programm = Ausgabe(ZYKLOMAT_SUCHE_PROGRAMM, argumente);
    const QByteArray referenz = Ausgabe(ZYKLOMAT_REFERENZ_PROGRAMM, argumente);
    if (programm != referenz) {
        const QList<QByteArray> a = programm.split('\n');
        const QList<QByteArray> b = referenz.split('\n');
        int i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) {
            ++i;
        }
        QFAIL(qPrintable(QStringLiteral("Zeile %1: '%2' statt '%3'")
                             .arg(i + 1)
                             .arg(QString::fromUtf8(a.value(i)), QString::fromUtf8(b.value(i)))));
    }
    QVERIFY(!programm.isEmpty());
}

QTEST_GUILESS_MAIN(TestReferenzvergleich)
#include "tst_referenzvergleich.moc"
