// The zyklomat command line without a display: help and version, the toolkit's
// own options let through, and one German error line with status 2 for a call
// that cannot be followed.
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

class ZyklomatAufrufTest : public QObject {
    Q_OBJECT
private slots:
    void aufruf_data();
    void aufruf();
};

void ZyklomatAufrufTest::aufruf_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("aus");    // the beginning of standard output
    QTest::addColumn<QString>("fehler"); // part of the one error line; empty: none

    const QString hilfe = QStringLiteral("Aufruf: zyklomat [DATEI.egr]\n");
    const QString version = QStringLiteral("zyklomat " ZYKLOMAT_VERSION "\n");
    const QString keiner;
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << hilfe << keiner;
    QTest::newRow("-h nach einer Datei")
        << QStringList{QStringLiteral("a.egr"), QStringLiteral("-h")} << 0 << hilfe << keiner;
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << version
                               << keiner;
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << keiner;
    QTest::newRow("Qt-Optionen") << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                                                QStringLiteral("-reverse"),
                                                QStringLiteral("--version")}
                                 << 0 << version << keiner;
    QTest::newRow("unbekannte Option")
        << QStringList{QStringLiteral("--gibts"), QStringLiteral("a.egr")} << 2 << keiner
        << QStringLiteral("Unbekannte Option '--gibts'. Aufruf: zyklomat [DATEI.egr]");
    QTest::newRow("kurze unbekannte Option") << QStringList{QStringLiteral("-x")} << 2 << keiner
                                             << QStringLiteral("Unbekannte Option '-x'");
    QTest::newRow("Wert für einen Schalter")
        << QStringList{QStringLiteral("--version=2")} << 2 << keiner
        << QStringLiteral("Die Option --version nimmt keinen Wert");
    QTest::newRow("Qt-Option ohne Wert") << QStringList{QStringLiteral("-style")} << 2 << keiner
                                         << QStringLiteral("Nach -style fehlt ein Wert");
    QTest::newRow("zwei Dateien") << QStringList{QStringLiteral("a.egr"), QStringLiteral("b.egr")}
                                  << 2 << keiner << QStringLiteral("Nur eine Datei je Aufruf");
    // A file name that looks like an option, after "--".
    QTest::newRow("Datei ohne Anzeige")
        << QStringList{QStringLiteral("--"), QStringLiteral("-a.egr")} << 1 << keiner
        << QStringLiteral("Zyklomat braucht eine grafische Oberfläche");
}

void ZyklomatAufrufTest::aufruf() {
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(QString, aus);
    QFETCH(QString, fehler);

    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        umgebung.remove(QString::fromLatin1(name));
    }
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(ZYKLOMAT_PROGRAMM), argumente);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString ausgabe = QString::fromUtf8(p.readAllStandardOutput());
    const QByteArray fehlerausgabe = p.readAllStandardError();
    QCOMPARE(p.exitCode(), status);
    QVERIFY2(aus.isEmpty() ? ausgabe.isEmpty() : ausgabe.startsWith(aus), qPrintable(ausgabe));
    if (fehler.isEmpty()) {
        QCOMPARE(fehlerausgabe, QByteArray());
    } else {
        QCOMPARE(fehlerausgabe.count('\n'), 1);
        QVERIFY(fehlerausgabe.endsWith('\n'));
        QVERIFY2(QString::fromUtf8(fehlerausgabe).contains(fehler), fehlerausgabe.constData());
    }
}

QTEST_GUILESS_MAIN(ZyklomatAufrufTest)
#include "tst_zyklomat_aufruf.moc"
