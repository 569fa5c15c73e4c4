// A graph file named on the command line: the window starts as always and then
// loads the file as the open button does, also under a name that is no UTF-8; a file
// that cannot be read leaves the start example and shows the file error in the error box.
#include "ansichtstransformation.h"
#include "dateisystem.h"
#include "fensteraufruf.h"
#include "fensterhilfe.h"
#include "fensterteile.h"
#include "graphansicht.h"
#include "rohnamen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// "Haus des Nikolaus" with the edges out of order and a decimal point.
const QByteArray Nikolausdatei =
    "A\t(2|-2)\r\nB\t(2|1)\r\nC\t(-2|1)\r\nD\t(-2|-2)\r\nE\t(0|4.5)\r\n"
    "#\r\nC-E\r\nA-B\r\nA-C\r\nA-D\r\nB-C\r\nB-D\r\nB-E\r\nC-D\r\n#\r\n";

} // namespace

class FensterAufrufTest : public QObject, public Fensterhilfe {
    Q_OBJECT
private slots:
    void cleanup() { FensterSchliessen(); }
    void startdatei_data();
    void startdatei();
    void wieDerLadeknopf();
    void nameOhneUtf8();

private:
    /// Starts the window as the program does with these arguments after "zyklomat".
    Meldung Starten(const QStringList& argumente);
    QString Schreiben(const QString& name, const QByteArray& inhalt);

    QTemporaryDir ordner;
};

Meldung FensterAufrufTest::Starten(const QStringList& argumente) {
    Befehlszeile befehl = FensterBefehlszeile();
    if (befehl.Lesen(QStringList{QStringLiteral("zyklomat")} + argumente) != Aufrufart::Arbeiten) {
        qFatal("the call asks for no window");
    }
    const QString datei = Startdatei(befehl);
    feuler = std::make_unique<Tfeuler>();
    const Meldung meldung = MeldungLesen([&] { FensterZeigen(*feuler, datei); });
    if (!QTest::qWaitForWindowExposed(feuler.get())) {
        qFatal("the window was not shown");
    }
    return meldung;
}

QString FensterAufrufTest::Schreiben(const QString& name, const QByteArray& inhalt) {
    QFile datei(ordner.filePath(name));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) {
        qFatal("cannot write the test file");
    }
    return datei.fileName();
}

void FensterAufrufTest::startdatei_data() {
    QTest::addColumn<QString>("name"); // in the test's folder; empty: no argument
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("meldung"); // the error box's text; empty: none
    QTest::addColumn<QStringList>("knoten");
    QTest::addColumn<int>("kanten");

    const QStringList startbeispiel{QStringLiteral("A\t(2|-1)"), QStringLiteral("B\t(2|1)"),
                                    QStringLiteral("C\t(-2|1)"), QStringLiteral("D\t(-2|-1)"),
                                    QStringLiteral("E\t(0|2)"),  QStringLiteral("F\t(-2|-3)"),
                                    QStringLiteral("G\t(2|-3)"), QStringLiteral("H\t(0|-4)")};
    const QStringList nikolaus{QStringLiteral("A\t(2|-2)"), QStringLiteral("B\t(2|1)"),
                               QStringLiteral("C\t(-2|1)"), QStringLiteral("D\t(-2|-2)"),
                               QStringLiteral("E\t(0|4.5)")};
    const QByteArray nichts;
    QTest::newRow("ohne Datei") << QString() << nichts << QString() << startbeispiel << 15;
    QTest::newRow("Datei") << QStringLiteral("haus.egr") << Nikolausdatei << QString() << nikolaus
                           << 8;
    QTest::newRow("Datei fehlt") << QStringLiteral("fehlt.egr") << nichts
                                 << QStringLiteral("Datei nicht gefunden.") << startbeispiel << 15;
    QTest::newRow("Ordner fehlt") << QStringLiteral("nichts/g.egr") << nichts
                                  << QStringLiteral("Ungültiger Dateiname.") << startbeispiel << 15;
    QTest::newRow("Koordinate keine Zahl")
        << QStringLiteral("kaputt.egr") << QByteArray("A\t(0|x.5)\r\n#\r\n#\r\n")
        << QStringLiteral("'x,5' ist kein gültiger Gleitkommawert.") << startbeispiel << 15;
}

void FensterAufrufTest::startdatei() {
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    QFETCH(QStringList, knoten);
    QFETCH(int, kanten);

    QVERIFY(ordner.isValid());
    QStringList argumente;
    if (!name.isEmpty()) {
        argumente.append(inhalt.isEmpty() ? ordner.filePath(name) : Schreiben(name, inhalt));
    }
    const Meldung m = Starten(argumente);

    QCOMPARE(m.gesehen, !meldung.isEmpty());
    if (m.gesehen) {
        QCOMPARE(m.text, meldung);
        // Below the message, in the words the message keeps, the file it concerns.
        QCOMPARE(m.zusatz, QStringLiteral("Datei: ") + QDir::toNativeSeparators(argumente.first()));
        QCOMPARE(m.titel, QStringLiteral("Zyklomat"));
        QCOMPARE(m.symbol, QMessageBox::Critical);
        QCOMPARE(m.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // The start as always, the mode as after any start; the examples box and the title
    // name what is shown: the start example, or the file loaded over it.
    const bool beispiel = knoten.first() == QStringLiteral("A\t(2|-1)");
    QCOMPARE(Teile(feuler).Liste->currentText(),
             beispiel ? QStringLiteral("Haus des Nikolaus (doppelt)") : QString());
    QCOMPARE(feuler->windowTitle(),
             beispiel ? QStringLiteral("Zyklomat") : name + QStringLiteral(" – Zyklomat"));
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Eulerkreise gefunden"));
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 0);
    QCOMPARE(Knotenzeilen(), knoten);
    QCOMPARE(feuler->Zustand().Knotenzahl(), static_cast<int>(knoten.size()));
    QCOMPARE(feuler->Zustand().Kantenzahl(), kanten);
    QCOMPARE(feuler->Zustand().Zoom, 1.0);
    // The view has drawn the graph that was loaded.
    for (int i = 1; i <= knoten.size(); ++i) {
        const Punkt& p = feuler->Zustand().Punkte[i];
        QCOMPARE(
            Bildpunkte(feuler->Zustand(), Teile(feuler).kp1->width(),
                       Teile(feuler).kp1->height())[static_cast<std::size_t>(i)],
            WeltZuPixel(p.x, p.y, 1.0, Teile(feuler).kp1->width(), Teile(feuler).kp1->height()));
    }
}

void FensterAufrufTest::wieDerLadeknopf() {
    // Results of a search and Hamilton mode are reset by the load alike.
    QVERIFY(ordner.isValid());
    const QString pfad = Schreiben(QStringLiteral("haus.egr"), Nikolausdatei);
    Starten({pfad});
    const QStringList kantenAusAufruf = Kantenzeilen();
    const auto punkteAusAufruf = feuler->Zustand().Punkte;
    FensterSchliessen();

    Starten({});
    feuler->DateidialogErsetzen([&pfad](Tfeuler::Dateidialog) { return pfad; });
    QTest::mouseClick(Teile(feuler).S4, Qt::LeftButton);
    QCOMPARE(Kantenzeilen(), kantenAusAufruf);
    QCOMPARE(Kantenzeilen().first(), QStringLiteral("A-B")); // sorted as the button loads
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(feuler->Zustand().Punkte[i].x, punkteAusAufruf[i].x);
        QCOMPARE(feuler->Zustand().Punkte[i].y, punkteAusAufruf[i].y);
    }
}

// The program takes its arguments as the system gives them (as main does): a name with
// ü in Latin-1 loads the file of exactly these bytes.
void FensterAufrufTest::nameOhneUtf8() {
    QVERIFY(ordner.isValid());
    const Rohnamenaufraeumen aufraeumen{ordner.path()};
    QVERIFY(RohSchreiben(ordner.path(), "w\xfcrfel.egr", Nikolausdatei));
    const QByteArray pfad = QFile::encodeName(ordner.path()) + "/w\xfcrfel.egr";
    const char* argv[] = {"zyklomat", pfad.constData()};
    const Meldung m = Starten(Programmargumente(2, argv).mid(1));
    QVERIFY2(!m.gesehen, qPrintable(m.text));
    QCOMPARE(feuler->Zustand().Knotenzahl(), 5);
    QCOMPARE(Knotenzeilen().last(), QStringLiteral("E\t(0|4.5)"));
    QCOMPARE(Systembytes(feuler->windowTitle()), QByteArray("w\xfcrfel.egr \xe2\x80\x93 Zyklomat"));
}

QTEST_MAIN(FensterAufrufTest)
#include "tst_fenster_aufruf.moc"
