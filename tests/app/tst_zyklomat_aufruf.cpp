// The zyklomat command line without a display: help and version, the toolkit's
// own options let through, and one German error line with status 2 for a call
// that cannot be followed.
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

namespace {

// The environment without any display or platform named.
QProcessEnvironment OhneAnzeige() {
    // Starts from the whole environment so that the child keeps what it may need to run, such as
    // its search paths, and takes out just the three variables that name a display or platform.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        umgebung.remove(QString::fromLatin1(name));
    }
    return umgebung;
}

} // namespace

// Both tests start the real program as a child in the environment of OhneAnzeige(). The first
// varies the arguments and leaves the environment alone; the second passes no arguments and varies
// the two variables that choose platform and display.
class ZyklomatAufrufTest : public QObject {
    Q_OBJECT
private slots:
    void aufruf_data();
    void aufruf();
    void anzeigeNurUnterX11_data();
    void anzeigeNurUnterX11();
};

// Status 2 stands for a call that is wrong in itself. The last row expects 1 instead: its
// arguments are valid, and only the display is missing.
void ZyklomatAufrufTest::aufruf_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("aus");    // the beginning of standard output
    QTest::addColumn<QString>("fehler"); // part of the one error line; empty: none

    const QString hilfe = QStringLiteral("Aufruf: zyklomat [DATEI.egr]\n");
    // Adjacent string literals are joined by the compiler, so ZYKLOMAT_VERSION must expand to a
    // quoted string.
    const QString version = QStringLiteral("zyklomat " ZYKLOMAT_VERSION "\n");
    const QString keiner;
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << hilfe << keiner;
    QTest::newRow("-h nach einer Datei")
        << QStringList{QStringLiteral("a.egr"), QStringLiteral("-h")} << 0 << hilfe << keiner;
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << version
                               << keiner;
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << keiner;
    // The value fusion must be taken as part of -style and not as a file name, and -reverse takes
    // no value; only then is --version reached and answered.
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
    // The option stands last, so no argument is left to serve as its value.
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

    // Without a display, the help and version rows can only succeed if the program answers them
    // before it needs a graphical platform.
    QProcessEnvironment umgebung = OhneAnzeige();
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(ZYKLOMAT_PROGRAMM), argumente);
    QVERIFY(p.waitForFinished(30000));
    // The exit code compared below is only meaningful after a normal exit, so a crash has to be
    // ruled out first.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString ausgabe = QString::fromUtf8(p.readAllStandardOutput());
    const QByteArray fehlerausgabe = p.readAllStandardError();
    QCOMPARE(p.exitCode(), status);
    // An empty expectation demands empty output, because startsWith() with an empty string would
    // accept anything. Otherwise the beginning is enough, so the help text may go on after its
    // first line.
    QVERIFY2(aus.isEmpty() ? ausgabe.isEmpty() : ausgabe.startsWith(aus), qPrintable(ausgabe));
    if (fehler.isEmpty()) {
        QCOMPARE(fehlerausgabe, QByteArray());
    } else {
        QCOMPARE(fehlerausgabe.count('\n'), 1);
        QVERIFY(fehlerausgabe.endsWith('\n'));
        // The bytes are decoded first because the expected texts contain umlauts and are held as
        // UTF-16.
        QVERIFY2(QString::fromUtf8(fehlerausgabe).contains(fehler), fehlerausgabe.constData());
    }
}

void ZyklomatAufrufTest::anzeigeNurUnterX11_data() {
    QTest::addColumn<QString>("plattform"); // QT_QPA_PLATFORM; empty: unset
    QTest::addColumn<QString>("anzeige");   // DISPLAY; empty: unset
    QTest::addColumn<QString>("fehler");
    const QString ungesetzt = QStringLiteral("DISPLAY ist nicht gesetzt");
    const QString fern = QStringLiteral("die Anzeige :97 ist nicht erreichbar");
    QTest::newRow("Vorgabe ohne Anzeige") << QString() << QString() << ungesetzt;
    // Holds only while no X server runs as display 97 on the machine that runs the test.
    QTest::newRow("Vorgabe, Anzeige ohne Server") << QString() << ":97" << fern;
    QTest::newRow("xcb verlangt") << "xcb" << QString() << ungesetzt;
    // The platform name carries an option after the colon and must still be treated as xcb. The
    // display is expected back as given, with its screen number .0.
    QTest::newRow("xcb mit Optionen") << "xcb:nograb"
                                      << ":97.0"
                                      << "die Anzeige :97.0 ist";
    // Another platform asked for: Qt's own message, not ours.
    QTest::newRow("eine andere Plattform") << "keine-solche" << QString() << "keine-solche";
}

// Only X11 needs DISPLAY: the check speaks where Qt would draw through X11, and leaves
// every other platform to Qt.
void ZyklomatAufrufTest::anzeigeNurUnterX11() {
    QFETCH(QString, plattform);
    QFETCH(QString, anzeige);
    QFETCH(QString, fehler);
    // Only the row's own values are added to the cleaned environment, so the display of whoever
    // runs the test cannot change the result.
    QProcessEnvironment umgebung = OhneAnzeige();
    if (!plattform.isEmpty()) {
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), plattform);
    }
    if (!anzeige.isEmpty()) {
        umgebung.insert(QStringLiteral("DISPLAY"), anzeige);
    }
    QProcess p;
    p.setProcessEnvironment(umgebung);
    // With no arguments there is no option to answer early, so the program goes on to the point
    // where it needs a display.
    p.start(QStringLiteral(ZYKLOMAT_PROGRAMM), QStringList{});
    QVERIFY(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(text.contains(fehler), qPrintable(text));
    const bool unsere =
        text.startsWith(QStringLiteral("Zyklomat braucht eine grafische Oberfläche"));
    // In the row keine-solche the right side is false, so the program's own line must not open the
    // output; in the other rows it must.
    QCOMPARE(unsere, !fehler.contains(QStringLiteral("keine-solche")));
    // Qt ends the process with an abort when it cannot load a platform, which is no normal exit.
    // Either that or a non-zero code counts as failure; a clean exit with 0 does not.
    QVERIFY(p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0);
}

QTEST_GUILESS_MAIN(ZyklomatAufrufTest)
#include "tst_zyklomat_aufruf.moc"
