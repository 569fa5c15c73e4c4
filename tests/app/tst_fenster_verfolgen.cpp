// "Suche verfolgen" in the real window: started with F5 or from kp2's menu, it leaves
// the list and Label1 exactly as the search button does; + and - set its pace, the
// space bar pauses it and the right arrow steps while paused; it stops like every
// run and holds the graph meanwhile.
#include "animationsansicht.h"
#include "fensterhilfe.h"
#include "fensterteile.h"
#include "menuehilfe.h"
#include "tastatur.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

class FensterVerfolgenTest : public QObject, public Fensterhilfe {
    Q_OBJECT
private slots:
    void init() {
        FensterOeffnen();
        feuler->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(feuler.get()));
    }
    void cleanup() { FensterSchliessen(); }
    void wieDieSuche_data();
    void wieDieSuche();
    void ausDemMenue();
    void tasten();
    void stoppen_data();
    void stoppen();
    void tempoInDerPraesentation();
    void suchbaumSpeichern();
    void suchbaumZuGross();
    void suchbaumUnlesbar();

private:
    QStringList Zeilen() const;
    /// The number of the step kp2's line tells of, 0 for none.
    int Schrittnummer() const;
    void ModusWaehlen(bool hamilton, bool pfad);
    /// Runs the actions one after the other while the traced run goes, each after its
    /// delay in milliseconds; the run goes on between them.
    void Nacheinander(QList<std::pair<int, std::function<void()>>> schritte);
    /// Chooses "Suchbaum speichern …" in kp2's menu; the first message box the command
    /// opens is answered with the button `knopf`. @return the box's text, empty for none.
    QString SuchbaumSpeichern(const QString& knopf);
};

QString FensterVerfolgenTest::SuchbaumSpeichern(const QString& knopf) {
    // The box opens inside the menu's command, after the menu has closed.
    QString text;
    QTimer wache;
    wache.setInterval(5);
    connect(&wache, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            wache.stop();
            text = box->text();
            if (!KnopfDruecken(box, knopf)) {
                box->accept();
            }
        }
    });
    wache.start();
    MenueLesen([&] { Rechtsklick(Teile(feuler).kp2, QPoint(10, 10)); },
               QStringLiteral("Suchbaum speichern …"));
    return text;
}

QStringList FensterVerfolgenTest::Zeilen() const {
    QStringList zeilen;
    for (int i = 0; i < feuler->Ergebnisse().Anzahl(); ++i) {
        zeilen.append(feuler->Ergebnisse().Zeile(i));
    }
    return zeilen;
}

int FensterVerfolgenTest::Schrittnummer() const {
    static const QRegularExpression muster(QStringLiteral("^Schritt (\\d+):"));
    const QRegularExpressionMatch m = muster.match(Teile(feuler).kp2->Zeile());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

void FensterVerfolgenTest::ModusWaehlen(bool hamilton, bool pfad) {
    QTest::mouseClick(hamilton ? Teile(feuler).R1Hamilton : Teile(feuler).R1Euler, Qt::LeftButton);
    if (hamilton && Teile(feuler).CB_Pfad->isChecked() != pfad) {
        QTest::mouseClick(Teile(feuler).CB_Pfad, Qt::LeftButton);
    }
}

void FensterVerfolgenTest::Nacheinander(QList<std::pair<int, std::function<void()>>> schritte) {
    if (schritte.isEmpty()) {
        return;
    }
    const auto [verzug, aktion] = schritte.takeFirst();
    QTimer::singleShot(verzug, feuler.get(), [this, aktion = aktion, rest = schritte] {
        aktion();
        Nacheinander(rest);
    });
}

void FensterVerfolgenTest::wieDieSuche_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<bool>("hamilton");
    QTest::addColumn<bool>("pfad");
    QTest::addColumn<int>("knotenzeile"); // the selected line of LKnoten, -1 for none
    QTest::newRow("Nikolaus, Euler") << "Haus des Nikolaus" << false << false << -1;
    QTest::newRow("Königsberg, kein Eulerkreis")
        << "Königsberger Brückengraph" << false << false << -1;
    QTest::newRow("Würfel, Kreise") << "Würfel-Graph" << true << false << -1;
    QTest::newRow("Nikolaus, Pfade ab E") << "Haus des Nikolaus" << true << true << 4;
    QTest::newRow("Petersen, kein Hamiltonkreis") << "Petersen-Graph" << true << false << -1;
}

// The traced run against the search button: the same list, the same label, and each
// found line chosen in the list while its step is shown.
void FensterVerfolgenTest::wieDieSuche() {
    QFETCH(QString, beispiel);
    QFETCH(bool, hamilton);
    QFETCH(bool, pfad);
    QFETCH(int, knotenzeile);
    Laden(beispiel);
    ModusWaehlen(hamilton, pfad);
    if (knotenzeile >= 0) {
        ZeileAnklicken(Teile(feuler).LKnoten, knotenzeile);
    }
    Klicken(Teile(feuler).B_Suchen);
    const QStringList zeilen = Zeilen();
    const QString label = Teile(feuler).Label1->text();

    // Each step shown for no time at all: the test wants the whole run.
    feuler->VerfolgungstaktSetzen(0);
    Taste(Qt::Key_F5);
    QCOMPARE(Zeilen(), zeilen);
    QCOMPARE(Teile(feuler).Label1->text(), label);
    QVERIFY(feuler->Zustand().Fertig);
    QVERIFY(!feuler->Tor().Gehalten());
    QCOMPARE(Teile(feuler).B_Suchen->text(), hamilton ? QStringLiteral("Hamiltonkreis suchen")
                                                      : QStringLiteral("Eulerkreis suchen"));
    QVERIFY(Teile(feuler).B_Anzeige->isEnabled());
    QCOMPARE(Teile(feuler).Liste_E->GewaehlteZeile(), -1);
    const QString ende = zeilen.first().startsWith(QLatin1String("kein Euler"))
                             ? QStringLiteral("Keine Schritte: kein Eulerkreis möglich")
                             : QStringLiteral("Suche beendet");
    QVERIFY2(Teile(feuler).kp2->Zeile().endsWith(ende), qPrintable(Teile(feuler).kp2->Zeile()));
}

void FensterVerfolgenTest::ausDemMenue() {
    Laden(QStringLiteral("Haus des Nikolaus"));
    const QList<Menueeintrag> menue =
        MenueLesen([&] { Rechtsklick(Teile(feuler).kp2, QPoint(10, 10)); });
    QVERIFY(std::any_of(menue.begin(), menue.end(), [](const Menueeintrag& e) {
        return e.text == QLatin1String("Suche verfolgen") && e.frei;
    }));
    feuler->VerfolgungstaktSetzen(0);
    MenueLesen([&] { Rechtsklick(Teile(feuler).kp2, QPoint(10, 10)); },
               QStringLiteral("Suche verfolgen"));
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 44);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("44 Eulerkreise gefunden"));
    QCOMPARE(feuler->Ergebnisse().Zeile(0), QStringLiteral("DABCDBECA"));
}

// The keys go to the focused widget, as a keyboard sends them. Meanwhile each line
// found is the chosen one in the list while its step is shown.
void FensterVerfolgenTest::tasten() {
    Laden(QStringLiteral("Haus des Nikolaus"));
    const QStringList knoten = Knotenzeilen();
    int funde = 0;
    QTimer wache;
    connect(&wache, &QTimer::timeout, [&] {
        if (feuler->Zustand().Fertig) {
            return; // stopped: the stop click's report stands in Label1
        }
        const QString zeile = Teile(feuler).kp2->Zeile();
        const int n = feuler->Ergebnisse().Anzahl();
        if (zeile.contains(QLatin1String("Eulerkreis gefunden: "))) {
            QCOMPARE(Teile(feuler).Liste_E->GewaehlteZeile(), n - 1);
            QVERIFY(zeile.endsWith(QLatin1String(": ") + feuler->Ergebnisse().Zeile(n - 1)));
            QCOMPARE(Teile(feuler).Label1->text(), QString::number(n));
            ++funde;
        } else if (zeile.startsWith(QLatin1String("Schritt"))) {
            QCOMPARE(Teile(feuler).Liste_E->GewaehlteZeile(), -1);
        }
    });
    wache.start(1);
    int angehaltenBei = 0;
    bool gehalten = false;
    Nacheinander({
        {0,
         [&] {
             gehalten = feuler->Tor().Gehalten() && !Teile(feuler).Liste->isEnabled() &&
                        !Teile(feuler).B_Knoten->isEnabled();
             QCOMPARE(feuler->Laeufe().Takt().Wartezeit, 400);
             Taste(Qt::Key_Plus);
             QCOMPARE(feuler->Laeufe().Takt().Wartezeit, 200);
             Taste(Qt::Key_Minus);
             Taste(Qt::Key_Minus);
             QCOMPARE(feuler->Laeufe().Takt().Wartezeit, 800);
             for (int i = 0; i < 10; ++i) {
                 Taste(Qt::Key_Minus);
             }
             QCOMPARE(feuler->Laeufe().Takt().Wartezeit, Laufsteuerung::Verfolgungstakt::Laengste);
             for (int i = 0; i < 10; ++i) {
                 Taste(Qt::Key_Plus);
             }
             QCOMPARE(feuler->Laeufe().Takt().Wartezeit, Laufsteuerung::Verfolgungstakt::Kuerzeste);
             // The graph is held: an undo changes nothing.
             Taste(Qt::Key_Z, Qt::ControlModifier);
         }},
        {300,
         [&] {
             Taste(Qt::Key_Space);
             QVERIFY(feuler->Laeufe().Takt().Angehalten);
             angehaltenBei = Schrittnummer();
             QVERIFY(angehaltenBei > 3);
         }},
        {400, [&] { QCOMPARE(Schrittnummer(), angehaltenBei); }},
        {0, [&] { Taste(Qt::Key_Right); }},
        {100, [&] { QCOMPARE(Schrittnummer(), angehaltenBei + 1); }},
        {0, [&] { Taste(Qt::Key_Right); }},
        {100,
         [&] {
             QCOMPARE(Schrittnummer(), angehaltenBei + 2);
             Taste(Qt::Key_Space);
             QVERIFY(!feuler->Laeufe().Takt().Angehalten);
         }},
        {300,
         [&] {
             QVERIFY(Schrittnummer() > angehaltenBei + 2);
             QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
         }},
    });
    Taste(Qt::Key_F5);
    wache.stop();
    QVERIFY(gehalten);
    QVERIFY(funde > 0);
    QCOMPARE(Knotenzeilen(), knoten);
    QVERIFY(feuler->Zustand().Fertig);
    QVERIFY(Teile(feuler).kp2->Zeile().endsWith(QLatin1String("Suche angehalten")));
    // After the run the keys are the widgets' own again: + in a text field is typed.
    QTest::mouseClick(Teile(feuler).EditX, Qt::LeftButton);
    Tippen(QStringLiteral("+"));
    QCOMPARE(Teile(feuler).EditX->text(), QStringLiteral("+"));
    QCOMPARE(feuler->Laeufe().Takt().Wartezeit, Laufsteuerung::Verfolgungstakt::Kuerzeste);
}

void FensterVerfolgenTest::stoppen_data() {
    QTest::addColumn<int>("weg");
    QTest::newRow("Knopf") << 0;
    QTest::newRow("Doppelklick auf Liste_E") << 1;
    QTest::newRow("Schließen") << 2;
}

// A stopped run keeps the lines it found, the first lines of the search's, and reports
// them as a stopped search does.
void FensterVerfolgenTest::stoppen() {
    QFETCH(int, weg);
    Laden(QStringLiteral("Haus des Nikolaus"));
    Klicken(Teile(feuler).B_Suchen);
    const QStringList alle = Zeilen();
    feuler->VerfolgungstaktSetzen(Laufsteuerung::Verfolgungstakt::Kuerzeste);
    int schritt = 0;
    Nacheinander({{700, [&] {
                       schritt = Schrittnummer();
                       switch (weg) {
                       case 0:
                           QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
                           break;
                       case 1:
                           QTest::mouseDClick(Teile(feuler).Liste_E->viewport(), Qt::LeftButton, {},
                                              QPoint(20, 5));
                           break;
                       default:
                           feuler->close();
                       }
                   }}});
    Taste(Qt::Key_F5);
    QVERIFY(schritt > 0);
    QVERIFY(feuler->Zustand().Fertig);
    QVERIFY(!feuler->Tor().Gehalten());
    const QStringList zeilen = Zeilen();
    QVERIFY(zeilen.size() < alle.size());
    QCOMPARE(zeilen, alle.mid(0, zeilen.size()));
    QCOMPARE(Teile(feuler).Label1->text(),
             QStringLiteral("%1 Eulerkreise gefunden").arg(zeilen.size()));
    QCOMPARE(Schrittnummer(), schritt);
    QCOMPARE(Teile(feuler).B_Suchen->text(), QStringLiteral("Eulerkreis suchen"));
}

// The presentation view's + and - set the replay's pace; during a traced run they set
// the run's, and afterwards the replay's again.
void FensterVerfolgenTest::tempoInDerPraesentation() {
    Laden(QStringLiteral("Haus des Nikolaus"));
    feuler->AnzeigeSetzen(true);
    const int pause = feuler->Schrittpause();
    int waehrend = 0;
    const auto* tempo = feuler->findChild<QLabel*>(QStringLiteral("Tempoanzeige"));
    QVERIFY(tempo);
    QString tempotext;
    Nacheinander({{0, [&] {
                       Taste(Qt::Key_Plus);
                       waehrend = feuler->Laeufe().Takt().Wartezeit;
                       tempotext = tempo->text();
                       QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
                   }}});
    Taste(Qt::Key_F5);
    QCOMPARE(waehrend, 200);
    QCOMPARE(tempotext, QStringLiteral("Tempo: 0,2 s je Schritt"));
    QCOMPARE(feuler->Schrittpause(), pause);
    Taste(Qt::Key_Minus);
    QCOMPARE(feuler->Laeufe().Takt().Wartezeit, 200);
    QVERIFY(feuler->Schrittpause() > pause);
}

// "Suchbaum speichern …" in kp2's menu: the picture in the format of the name, and the
// question before an existing file is replaced.
void FensterVerfolgenTest::suchbaumSpeichern() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("baum.png"));
    feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog) { return pfad; });
    Laden(QStringLiteral("Haus des Nikolaus"));
    QCOMPARE(SuchbaumSpeichern(QString()), QString());
    QImage bild(pfad);
    QVERIFY(!bild.isNull());
    QVERIFY(bild.height() > bild.width()); // 54 leaves one below the other
    // The tree does not change the list: nothing was searched in the window.
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 0);

    QFile alt(pfad);
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    QCOMPARE(SuchbaumSpeichern(QStringLiteral("Abbrechen")),
             QStringLiteral("„baum.png“ gibt es schon. Ersetzen?"));
    QFile danach(pfad);
    QVERIFY(danach.open(QIODevice::ReadOnly));
    QCOMPARE(danach.readAll(), QByteArray("alt"));
}

void FensterVerfolgenTest::suchbaumZuGross() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("baum.pdf"));
    bool gefragt = false;
    feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog) {
        gefragt = true;
        return pfad;
    });
    Laden(QStringLiteral("Vollständiger Graph K5"));
    const QString text = SuchbaumSpeichern(QStringLiteral("OK"));
    QVERIFY2(text.startsWith(QLatin1String("Die Suche braucht mehr als 2000 Schritte")),
             qPrintable(text));
    QVERIFY(!gefragt);
    QVERIFY(!QFile::exists(pfad));
}

// A tree whose letters would be too small on an A4 page is refused as a PDF before the file
// is touched, with the error box; as a PNG it is saved.
void FensterVerfolgenTest::suchbaumUnlesbar() {
    QTemporaryDir ordner;
    QString pfad = ordner.filePath(QStringLiteral("baum.pdf"));
    feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog) { return pfad; });
    QFile alt(pfad);
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    Laden(QStringLiteral("Haus des Nikolaus 2"));
    const QString text = SuchbaumSpeichern(QStringLiteral("OK"));
    QVERIFY2(text.startsWith(QStringLiteral("Der Suchbaum passt nicht lesbar auf eine A4-Seite: "
                                            "seine Buchstaben wären nur 0,8 mm hoch")),
             qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("Größe.")));
    QFile danach(pfad);
    QVERIFY(danach.open(QIODevice::ReadOnly));
    QCOMPARE(danach.readAll(), QByteArray("alt"));

    pfad = ordner.filePath(QStringLiteral("baum.png"));
    QCOMPARE(SuchbaumSpeichern(QString()), QString());
    QVERIFY(!QImage(pfad).isNull());
}

QTEST_MAIN(FensterVerfolgenTest)
#include "tst_fenster_verfolgen.moc"
