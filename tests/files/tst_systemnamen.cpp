// The names Windows keeps for its devices, whatever folder they stand in: a save must
// never take one for a file, and a file of an ordinary name must not be refused.
#include "systemnamen.h"

#include <QtTest>

class SystemnamenTest : public QObject {
    Q_OBJECT
private slots:
    void geraetename_data();
    void geraetename();
};

void SystemnamenTest::geraetename_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("geraet");
    QTest::newRow("NUL") << "NUL" << true;
    QTest::newRow("klein geschrieben") << "nul" << true;
    QTest::newRow("gemischt") << "Con" << true;
    QTest::newRow("PRN") << "PRN" << true;
    QTest::newRow("AUX") << "aux" << true;
    QTest::newRow("COM1") << "COM1" << true;
    QTest::newRow("COM9") << "com9" << true;
    QTest::newRow("LPT3") << "LPT3" << true;
    QTest::newRow("CONIN$") << "CONIN$" << true;
    QTest::newRow("CONOUT$") << "conout$" << true;
    QTest::newRow("mit Endung") << "nul.egr" << true;
    QTest::newRow("zwei Endungen") << "con.tar.gz" << true;
    QTest::newRow("Leerzeichen vor der Endung") << "aux  .png" << true;
    QTest::newRow("COM0 ist frei") << "COM0" << false;
    QTest::newRow("LPT10 ist frei") << "LPT10" << false;
    QTest::newRow("länger") << "NULL" << false;
    QTest::newRow("CONSOLE") << "console.egr" << false;
    QTest::newRow("davor") << "xnul" << false;
    QTest::newRow("Punkt davor") << ".nul" << false;
    QTest::newRow("gewöhnlich") << "Übung 1.egr" << false;
    QTest::newRow("leer") << "" << false;
}

void SystemnamenTest::geraetename() {
    QFETCH(QString, name);
    QFETCH(bool, geraet);
    QCOMPARE(Geraetename(name), geraet);
}

QTEST_GUILESS_MAIN(SystemnamenTest)
#include "tst_systemnamen.moc"
