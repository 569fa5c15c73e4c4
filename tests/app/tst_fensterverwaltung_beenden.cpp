// The real program under a window manager ends when the user closes its window with the
// window manager's key (Alt+F4), also after the presentation view was entered and left.
#include "echteeingabe.h"

#include <QProcess>
#include <QtTest>

namespace {

/// What xdotool prints, trimmed; empty when it fails or takes longer than a second.
QString Abfrage(const QStringList& argumente) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), argumente);
    if (!p.waitForFinished(1000) || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

/// The window that has the focus, when it belongs to the process; else empty.
QString AktivesFensterVon(qint64 prozess) {
    const QString fenster = Abfrage({QStringLiteral("getactivewindow")});
    if (fenster.isEmpty() ||
        Abfrage({QStringLiteral("getwindowpid"), fenster}) != QString::number(prozess)) {
        return {};
    }
    return fenster;
}

/// Whether the window manager shows the window full screen.
bool Vollbild(const QString& fenster) {
    QProcess p;
    p.start(QStringLiteral("xprop"),
            {QStringLiteral("-id"), fenster, QStringLiteral("_NET_WM_STATE")});
    return p.waitForFinished(1000) &&
           p.readAllStandardOutput().contains("_NET_WM_STATE_FULLSCREEN");
}

} // namespace

class FensterverwaltungBeendenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { NUR_MIT_FENSTERVERWALTER(); }
    void cleanup() {
        if (programm.state() != QProcess::NotRunning) {
            programm.kill();
            programm.waitForFinished();
        }
    }
    void schliessenBeendet_data();
    void schliessenBeendet();

private:
    QProcess programm;
};

void FensterverwaltungBeendenTest::schliessenBeendet_data() {
    QTest::addColumn<QStringList>("tasten");
    QTest::newRow("gleich") << QStringList{};
    QTest::newRow("nach F11 und F11") << QStringList{QStringLiteral("F11"), QStringLiteral("F11")};
    QTest::newRow("nach F11 und Esc")
        << QStringList{QStringLiteral("F11"), QStringLiteral("Escape")};
}

void FensterverwaltungBeendenTest::schliessenBeendet() {
    QFETCH(QStringList, tasten);
    programm.start(QStringLiteral(ZYKLOMAT_PROGRAMM), {});
    QVERIFY(programm.waitForStarted());
    const qint64 prozess = programm.processId();
    // The window manager gives the new window the focus.
    QTRY_VERIFY_WITH_TIMEOUT(!AktivesFensterVon(prozess).isEmpty(), 10000);
    bool vollbild = false;
    for (const QString& taste : std::as_const(tasten)) {
        QVERIFY(Echt::Tasten(taste));
        vollbild = !vollbild;
        // Whatever window shows the program now has the focus, full screen or not.
        QTRY_VERIFY2_WITH_TIMEOUT(
            !AktivesFensterVon(prozess).isEmpty(),
            qPrintable(taste + QStringLiteral(": the focus left the program")), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(Vollbild(AktivesFensterVon(prozess)), vollbild, 3000);
    }
    QVERIFY(Echt::Tasten(QStringLiteral("alt+F4")));
    QVERIFY2(programm.waitForFinished(5000), "the program runs on after its window was closed");
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programm.exitCode(), 0);
}

QTEST_MAIN(FensterverwaltungBeendenTest)
#include "tst_fensterverwaltung_beenden.moc"
