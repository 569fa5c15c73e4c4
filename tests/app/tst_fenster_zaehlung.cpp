// Exact totals in the real window: "Genau zählen" from the result list's context menu,
// the count that follows a search stopped at its limit, the box and the label's tooltip,
// a count that meets a bound,
// a count held and stopped like a search, and a tooltip that leaves with its list.
#include "fensterhilfe.h"
#include "fensterteile.h"
#include "menuehilfe.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class FensterZaehlungTest : public QObject, public Fensterhilfe {
    Q_OBJECT
private slots:
    void init() { FensterOeffnen(); }
    void cleanup() { FensterSchliessen(); }
    void kontextmenue_data();
    void kontextmenue();
    void nachDerGrenze();
    void ohneZahl_data();
    void ohneZahl();
    void stoppWieEineSuche();
    void tooltipGehtMitDerListe();
    void alteListeImEigenenGraphen();
    void ganzeListeOhneZaehlen_data();
    void ganzeListeOhneZaehlen();

private:
    /// Opens Liste_E's context menu as a right click does and picks the entry.
    void MenueeintragWaehlen(const QString& eintrag) { ::MenueeintragWaehlen(*feuler, eintrag); }
    /// Loads the example, sets the mode (0 Euler, 1 Kreise, 2 Pfade) and selects the
    /// node line (none for -1).
    void Einstellen(const QString& beispiel, int modus, int knoten);
    /// The text of the total's box once it is shown; the box is closed.
    QString BoxLesen();
};

void FensterZaehlungTest::Einstellen(const QString& beispiel, int modus, int knoten) {
    Laden(beispiel);
    if (modus > 0) {
        QTest::mouseClick(Teile(feuler).R1Hamilton, Qt::LeftButton);
        Teile(feuler).CB_Pfad->setChecked(modus == 2);
    }
    if (knoten >= 0) {
        ZeileAnklicken(Teile(feuler).LKnoten, knoten);
    }
}

QString FensterZaehlungTest::BoxLesen() {
    // A box already answered waits for its deletion until the event loop runs.
    auto offen = [this]() -> QMessageBox* {
        for (QMessageBox* b : feuler->findChildren<QMessageBox*>(QStringLiteral("Gesamtzahl"))) {
            if (b->isVisible()) {
                return b;
            }
        }
        return nullptr;
    };
    [&] { QTRY_VERIFY(offen() != nullptr); }();
    QMessageBox* box = offen();
    if (box == nullptr) {
        return QString();
    }
    const QString text = box->text();
    box->accept();
    return text;
}

void FensterZaehlungTest::kontextmenue_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<int>("modus");  // 0 Euler, 1 Kreise, 2 Pfade
    QTest::addColumn<int>("knoten"); // the selected node line, -1 for none
    QTest::addColumn<QString>("text");

    QTest::newRow("K7, Euler") << "Vollständiger Graph K7" << 0 << -1
                               << "Insgesamt genau 389.928.960 Eulerkreise von A aus.";
    QTest::newRow("Nikolaus, Euler von D")
        << "Haus des Nikolaus" << 0 << 2 << "Insgesamt genau 44 Eulerwege von D aus.";
    QTest::newRow("Würfel, Kreise von C")
        << "Würfel-Graph" << 1 << 2 << "Insgesamt genau 12 Hamiltonkreise von C aus.";
    QTest::newRow("Petersen, Pfade")
        << "Petersen-Graph" << 2 << -1 << "Insgesamt genau 24 Hamilton-Pfade von A aus.";
    QTest::newRow("Königsberg, Euler")
        << "Königsberger Brückengraph" << 0 << -1 << "Insgesamt genau 0 Eulerkreise.";
}

void FensterZaehlungTest::kontextmenue() {
    QFETCH(QString, beispiel);
    QFETCH(int, modus);
    QFETCH(int, knoten);
    QFETCH(QString, text);

    Einstellen(beispiel, modus, knoten);
    const QString label = Teile(feuler).Label1->text();
    MenueeintragWaehlen(QStringLiteral("Genau zählen"));
    QCOMPARE(BoxLesen(), text);
    QCOMPARE(Teile(feuler).Label1->toolTip(), text);
    QCOMPARE(Teile(feuler).Label1->text(), label);
    QVERIFY(feuler->Zustand().Fertig);
    QVERIFY(Teile(feuler).B_Knoten->isEnabled());
    QVERIFY(Teile(feuler).Liste->isEnabled());
}

void FensterZaehlungTest::nachDerGrenze() {
    Laden(QStringLiteral("Vollständiger Graph K7"));
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 250001);
    const QString text = QStringLiteral("Insgesamt genau 389.928.960 Eulerkreise von A aus.");
    QCOMPARE(BoxLesen(), text);
    QCOMPARE(Teile(feuler).Label1->toolTip(), text);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("mehr als 250000 Eulerkreise gefunden"));
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 250001);
}

void FensterZaehlungTest::ohneZahl_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<int>("modus"); // 0 Euler, 1 Kreise, 2 Pfade
    QTest::addColumn<qint64>("schritte");
    QTest::addColumn<int>("kilobytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("grund");

    QTest::newRow("Speicher") << "Springerzug auf 5x5-Brett" << 2 << (qint64(1) << 30) << 256
                              << "Die Zahl ist zu groß, um sie auf diesem Rechner genau zu zählen."
                              << "Zu viele Zustände für den Speicher.";
    QTest::newRow("Rechenschritte")
        << "Vollständiger Graph K9" << 0 << qint64(0) << (1 << 20)
        << "Diese Zahl genau zu zählen, würde zu lange dauern."
        << "Die genaue Anzahl lässt sich nicht in der Grenze der Rechenschritte bestimmen.";
}

// A count that meets a bound says so plainly in its box; the bound itself is named in the
// status label's tooltip.
void FensterZaehlungTest::ohneZahl() {
    QFETCH(QString, beispiel);
    QFETCH(int, modus);
    QFETCH(qint64, schritte);
    QFETCH(int, kilobytes);
    QFETCH(QString, text);
    QFETCH(QString, grund);

    Einstellen(beispiel, modus, -1);
    Zaehlgrenzen grenzen;
    grenzen.Schritte = static_cast<std::uint64_t>(schritte);
    grenzen.Bytes = static_cast<std::size_t>(kilobytes) << 10;
    feuler->ZaehlgrenzenSetzen(grenzen);
    const QString label = Teile(feuler).Label1->text();
    MenueeintragWaehlen(QStringLiteral("Genau zählen"));
    QCOMPARE(BoxLesen(), text);
    QCOMPARE(Teile(feuler).Label1->toolTip(), grund);
    QCOMPARE(Teile(feuler).Label1->text(), label);
    QVERIFY(feuler->Zustand().Fertig);
}

void FensterZaehlungTest::stoppWieEineSuche() {
    // K9 takes long enough to pause: the window answers, holds the graph, and the
    // search button stops the count without a box.
    Laden(QStringLiteral("Vollständiger Graph K9"));
    bool gehalten = false;
    QString beschriftung;
    QString titel;
    QTimer::singleShot(0, feuler.get(), [&] {
        QTimer::singleShot(0, feuler.get(), [&] {
            gehalten = !feuler->Zustand().Fertig && !Teile(feuler).B_Knoten->isEnabled() &&
                       !Teile(feuler).Liste->isEnabled() && !Teile(feuler).S2->isEnabled();
            beschriftung = Teile(feuler).B_Suchen->text();
            titel = feuler->windowTitle();
            QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
        });
    });
    MenueeintragWaehlen(QStringLiteral("Genau zählen"));
    QVERIFY(gehalten);
    // The button and the title say that it counts.
    QCOMPARE(beschriftung, QStringLiteral("Zählen stoppen"));
    QCOMPARE(titel, QStringLiteral("Zyklomat – zählt …"));
    QCOMPARE(feuler->windowTitle(), QStringLiteral("Zyklomat"));
    QCOMPARE(Teile(feuler).B_Suchen->text(), QStringLiteral("Eulerkreis suchen"));
    QVERIFY(feuler->Zustand().Fertig);
    QVERIFY(Teile(feuler).B_Knoten->isEnabled());
    QVERIFY(Teile(feuler).Liste->isEnabled());
    QCoreApplication::processEvents();
    QCOMPARE(feuler->findChild<QMessageBox*>(QStringLiteral("Gesamtzahl")), nullptr); // no box
    QCOMPARE(Teile(feuler).Label1->toolTip(), QString());
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Eulerkreise gefunden"));
}

void FensterZaehlungTest::tooltipGehtMitDerListe() {
    Laden(QStringLiteral("Haus des Nikolaus"));
    MenueeintragWaehlen(QStringLiteral("Genau zählen"));
    BoxLesen();
    QVERIFY(!Teile(feuler).Label1->toolTip().isEmpty());
    QTest::mouseClick(Teile(feuler).R1Hamilton, Qt::LeftButton);
    QCOMPARE(Teile(feuler).Label1->toolTip(), QString());

    MenueeintragWaehlen(QStringLiteral("Genau zählen"));
    QCOMPARE(BoxLesen(), QStringLiteral("Insgesamt genau 4 Hamiltonkreise von A aus."));
    Laden(QStringLiteral("Würfel-Graph"));
    QCOMPARE(Teile(feuler).Label1->toolTip(), QString());
}

void FensterZaehlungTest::alteListeImEigenenGraphen() {
    Laden(QStringLiteral("Haus des Nikolaus (doppelt)"));
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 6880);
    const QString satz = QStringLiteral("Insgesamt genau 6.880 Eulerwege von D aus.");
    // A node dragged with the mouse changes no node or edge: the list is the graph's own.
    const QPoint a = Pixel(1);
    QTest::mousePress(Teile(feuler).kp1, Qt::LeftButton, {}, a);
    QTest::mouseRelease(Teile(feuler).kp1, Qt::LeftButton, {}, a + QPoint(30, 20));
    MenueeintragWaehlen(QStringLiteral("Genau zählen"));
    QCOMPARE(BoxLesen(), satz);
    // Cleared: the list stays, and its total is that of its own graph, not of the empty one.
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    QCOMPARE(feuler->Zustand().Knotenzahl(), 0);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 6880);
    MenueeintragWaehlen(QStringLiteral("Genau zählen"));
    QCOMPARE(BoxLesen(), satz + QStringLiteral("\nGezählt im Graphen, in dem die Liste gefunden "
                                               "wurde; er wurde seither geändert."));
}

void FensterZaehlungTest::ganzeListeOhneZaehlen_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<int>("modus");  // 0 Euler, 1 Kreise, 2 Pfade
    QTest::addColumn<int>("knoten"); // the selected node line, -1 for none
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<QString>("text");

    QTest::newRow("Nikolaus, Euler")
        << "Haus des Nikolaus" << 0 << -1 << 44 << "Insgesamt genau 44 Eulerwege von D aus.";
    QTest::newRow("Würfel, Kreise von C")
        << "Würfel-Graph" << 1 << 2 << 12 << "Insgesamt genau 12 Hamiltonkreise von C aus.";
    QTest::newRow("Petersen, keine Kreise")
        << "Petersen-Graph" << 1 << -1 << 1 << "Insgesamt genau 0 Hamiltonkreise von A aus.";
}

void FensterZaehlungTest::ganzeListeOhneZaehlen() {
    // A search that ran to its end has listed the total: the count shows it at once,
    // without a run of its own (the title never says that it counts).
    QFETCH(QString, beispiel);
    QFETCH(int, modus);
    QFETCH(int, knoten);
    QFETCH(int, zeilen);
    QFETCH(QString, text);

    Einstellen(beispiel, modus, knoten);
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), zeilen);
    QSignalSpy titel(feuler.get(), &QWidget::windowTitleChanged);
    MenueeintragWaehlen(QStringLiteral("Genau zählen"));
    QCOMPARE(BoxLesen(), text);
    QCOMPARE(titel.count(), 0);

    // Another start node is another search: that one is counted.
    if (modus > 0) {
        ZeileAnklicken(Teile(feuler).LKnoten, knoten <= 0 ? 1 : 0);
        MenueeintragWaehlen(QStringLiteral("Genau zählen"));
        BoxLesen();
        QVERIFY(titel.count() > 0);
    }
}

QTEST_MAIN(FensterZaehlungTest)
#include "tst_fenster_zaehlung.moc"
