// A seeded random run through the window, on a screen of its own with a window manager:
// a random user (zufallsaffe.h) clicks, drags, turns the wheel, opens context menus and
// chooses their entries, presses the window's keys, types into fields and answers or
// closes the boxes, in the presentation view when asked. The file dialogs and the print
// dialog answer with random names of a folder of its own: graph files good, broken and
// large, pictures, lists, a name in a missing folder, a pipe and a device. The run passes
// when the window never stops answering (a watchdog aborts with the last steps and the
// stack after ZYKLOMAT_ZUFALL_FRIST seconds, 10 by default), nothing crashes, and at
// its end every run has stopped. CTest runs 300 steps; a long run by hand:
//
//   export ZYKLOMAT_ZUFALL_SAAT=7 ZYKLOMAT_ZUFALL_SCHRITTE=5000 QTEST_FUNCTION_TIMEOUT=7200000
//   export ZYKLOMAT_ZUFALL_PRAESENTATION=1 ZYKLOMAT_ZUFALL_FRIST=30
//   scripts/fensterverwaltet.sh 1024x768 -- build-san/tests/app/tst_zufallsbedienung
//
// ZYKLOMAT_ZUFALL_LAUT=1 prints every step as it is taken.
#include "feindlicheziele.h"
#include "fensterteile.h"
#include "verwaltetesfenster.h"
#include "zufallsaffe.h"

#include <QDir>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

int Einstellung(const char* name, int vorgabe) {
    bool gelesen = false;
    const int wert = qEnvironmentVariableIntValue(name, &gelesen);
    return gelesen ? wert : vorgabe;
}

void Anlegen(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

// Forty nodes on a grid and a thousand edges among them: large enough to take a while
// to draw and search, small enough for a build with the sanitizers.
QByteArray GrosserGraph() {
    QByteArray inhalt;
    constexpr int Knoten = 40;
    for (int n = 1; n <= Knoten; ++n) {
        inhalt +=
            QStringLiteral("%1\t(%2|%3)\r\n").arg(QChar(u'@' + n)).arg(n % 8).arg(n / 8).toLatin1();
    }
    inhalt += "#\r\n";
    for (int i = 0; i < 1000; ++i) {
        inhalt += QStringLiteral("%1-%2\r\n")
                      .arg(QChar(u'A' + i % Knoten))
                      .arg(QChar(u'A' + (i * 7 + 3) % Knoten))
                      .toLatin1();
    }
    return inhalt + "#\r\n";
}

} // namespace

class ZufallsbedienungTest : public QObject, public VerwaltetesFenster {
    Q_OBJECT
private slots:
    void cleanup() { Schliessen(); }
    void zufallslauf();
};

void ZufallsbedienungTest::zufallslauf() {
    const auto saat = static_cast<unsigned>(Einstellung("ZYKLOMAT_ZUFALL_SAAT", 1));
    const int schritte = Einstellung("ZYKLOMAT_ZUFALL_SCHRITTE", 300);
    const bool praesentation = Einstellung("ZYKLOMAT_ZUFALL_PRAESENTATION", 0) != 0;
    const int frist = Einstellung("ZYKLOMAT_ZUFALL_FRIST", 10) * 1000;
    qInfo("seed %u, %d steps, %s", saat, schritte,
          praesentation ? "from the presentation view" : "from the window as shown");

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QDir hier(ordner.path());
    Anlegen(hier.filePath(QStringLiteral("graph.egr")),
            "A\t(0|0)\r\nB\t(2|0)\r\nC\t(1|2)\r\n#\r\nA-B\r\nB-C\r\nC-A\r\n#\r\n");
    Anlegen(hier.filePath(QStringLiteral("kaputt.egr")), "A\t(1|x)\r\n#\r\n#\r\n");
    Anlegen(hier.filePath(QStringLiteral("gross.egr")), GrosserGraph());
    for (const char* endung : {"", ".egr", ".png", ".pdf", ".txt"}) {
        FeindlicheZieleAnlegen(hier, QLatin1String(endung));
    }
    QStringList namen;
    for (const char* name :
         {"", "graph.egr", "kaputt.egr", "gross.egr", "neu.egr", "bild.png", "bild.svg", "bild.pdf",
          "bild.gif", "liste.txt", "fehlt/datei.egr", "rohr", "rohr.egr", "rohr.png", "rohr.txt",
          "zumrohr.pdf", "geraet.egr", "geraet.png", "zumgeraet.txt"}) {
        namen << (*name ? hier.filePath(QLatin1String(name)) : QString());
    }

    Wachhund hund(frist);
    std::unique_ptr<Zufallsaffe> affe;
    const auto irgendeiner = [&] { return namen[affe->Zahl(static_cast<int>(namen.size()))]; };
    Oeffnen([&](Tfeuler& f) {
        f.DateidialogErsetzen([&](Tfeuler::Dateidialog) { return irgendeiner(); });
        f.DruckdialogErsetzen([&](QPrinter& drucker) {
            const QString pfad = irgendeiner();
            if (pfad.isEmpty()) {
                return false;
            }
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pfad);
            return true;
        });
    });
    affe = std::make_unique<Zufallsaffe>(*feuler, saat, schritte, hund);
    if (praesentation) {
        anzeige->PraesentationUmschalten();
        QTRY_VERIFY(feuler->isFullScreen() || !Echt::AufX11());
    }
    affe->Start();
    QVERIFY(QTest::qWaitFor([&] { return affe->Fertig(); }, 24 * 3600 * 1000));
    QCOMPARE(affe->Getan(), schritte);
    QTRY_COMPARE(feuler->LaufendeLaeufe(), 0);
    QVERIFY(feuler->AusgabenFrei());
    // The window still does what it is asked: a search of a known graph finds its lines.
    // The run's edits are dropped when the window asks about them.
    NaechsteFrageVerwerfen(feuler.get());
    Laden(QStringLiteral("Haus des Nikolaus"));
    QCOMPARE(feuler->Zustand().Knotenzahl(), 5);
    Teile(feuler).R1Euler->click();
    Teile(feuler).LKnoten->ZeileWaehlen(-1);
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 44);
}

QTEST_MAIN(ZufallsbedienungTest)
#include "tst_zufallsbedienung.moc"
