// Handing out the result list and pictures without losing anything: the question
// before an existing file is replaced, asked only about what may be replaced, a long list saved
// behind a progress dialog whose cancel leaves the old file, the clipboard's bound with its offer
// to save, and "Liste speichern …" only where there is a list.
#include "feindlicheziele.h"
#include "fensterhilfe.h"
#include "fensterteile.h"
#include "listenausgabe.h"
#include "menuehilfe.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

void Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

QByteArray DateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// What the modal dialogs showed that opened while a command ran.
struct Dialogverlauf {
    QStringList fragen;
    bool fortschritt = false;
};

} // namespace

class FensterListenausgabeTest : public QObject, public Fensterhilfe {
    Q_OBJECT
private slots:
    void init() {
        FensterOeffnen();
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
    }
    void cleanup() { FensterSchliessen(); }

    void listeSpeichernNurMitZeilen();
    void ersetzenFragtErst_data();
    void ersetzenFragtErst();
    void ablehnenVorDerFrage_data();
    void ablehnenVorDerFrage();
    void langeListeMitFortschritt_data();
    void langeListeMitFortschritt();
    void zwischenablageMitGrenze_data();
    void zwischenablageMitGrenze();

private:
    /// Runs the command and answers each modal dialog it opens as a user would: a
    /// question by a click on the button named antwort ("Esc": the Escape key to the
    /// focused button), a progress dialog by a click on its cancel button when abbrechen.
    Dialogverlauf Beantworten(const QString& antwort, bool abbrechen,
                              const std::function<void()>& befehl);
    QStringList Eintraege() const {
        return QDir(ordner->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    std::unique_ptr<QTemporaryDir> ordner;
};

Dialogverlauf FensterListenausgabeTest::Beantworten(const QString& antwort, bool abbrechen,
                                                    const std::function<void()>& befehl) {
    Dialogverlauf verlauf;
    QTimer wache;
    wache.setInterval(2);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* frage = qobject_cast<QMessageBox*>(modal)) {
            verlauf.fragen << frage->text();
            if (antwort == QLatin1String("Esc")) {
                QTest::keyClick(frage->focusWidget() ? frage->focusWidget() : frage,
                                Qt::Key_Escape);
                return;
            }
            if (!KnopfDruecken(frage, antwort)) {
                frage->reject(); // not the question expected: recorded, and the test goes on
            }
            return;
        } else if (auto* dialog = qobject_cast<QProgressDialog*>(modal)) {
            verlauf.fortschritt = true;
            if (abbrechen) {
                QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
            }
        }
    });
    wache.start();
    befehl();
    return verlauf;
}

// An empty list offers nothing to save; once it has lines, the entry saves them.
void FensterListenausgabeTest::listeSpeichernNurMitZeilen() {
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 0);
    int gefragt = 0;
    feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog) {
        ++gefragt;
        return ordner->filePath(QStringLiteral("leer.txt"));
    });
    const QList<Menueeintrag> leer =
        ErgebnismenueLesen(*feuler, QStringLiteral("Liste speichern …"));
    QCOMPARE(leer.size(), 7);
    QCOMPARE(leer[2].text, QStringLiteral("Liste speichern …"));
    QVERIFY(!leer[2].frei);
    QCOMPARE(gefragt, 0);
    QVERIFY(Eintraege().isEmpty());

    Laden(QStringLiteral("Haus des Nikolaus"));
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QVERIFY(ErgebnismenueLesen(*feuler, QStringLiteral("Liste speichern …"))[2].frei);
    QCOMPARE(gefragt, 1);
    QVERIFY(DateiInhalt(ordner->filePath(QStringLiteral("leer.txt")))
                .endsWith("\n44 Eulerkreise gefunden\n"));
}

void FensterListenausgabeTest::ersetzenFragtErst_data() {
    QTest::addColumn<bool>("liste"); // else the graph view's picture
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("ersetzt");
    QTest::newRow("Liste: Ersetzen") << true << "Ersetzen" << true;
    QTest::newRow("Liste: Abbrechen") << true << "Abbrechen" << false;
    QTest::newRow("Bild: Ersetzen") << false << "Ersetzen" << true;
    QTest::newRow("Bild: Abbrechen") << false << "Abbrechen" << false;
    QTest::newRow("Bild: Esc") << false << "Esc" << false;
}

// An existing file is replaced only after the user said so; a new name is not asked about.
void FensterListenausgabeTest::ersetzenFragtErst() {
    QFETCH(bool, liste);
    QFETCH(QString, antwort);
    QFETCH(bool, ersetzt);
    Laden(QStringLiteral("Haus des Nikolaus"));
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    const QString name = liste ? QStringLiteral("x.txt") : QStringLiteral("x.png");
    const QString pfad = ordner->filePath(name);
    feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog) { return pfad; });
    const auto speichern = [&] {
        if (liste) {
            ErgebnismenueLesen(*feuler, QStringLiteral("Liste speichern …"));
        } else {
            MenueLesen(
                [&] { QTest::mouseClick(Teile(feuler).kp1, Qt::RightButton, {}, QPoint(5, 5)); },
                QStringLiteral("Bild speichern …"));
        }
    };
    // The first save makes the file without a question.
    QVERIFY(Beantworten(antwort, false, speichern).fragen.isEmpty());
    const QByteArray neu = DateiInhalt(pfad);
    QVERIFY(neu.size() > 100);

    Schreiben(pfad, "alt");
    const Dialogverlauf verlauf = Beantworten(antwort, false, speichern);
    QCOMPARE(verlauf.fragen,
             QStringList{QStringLiteral("„%1“ gibt es schon. Ersetzen?").arg(name)});
    QCOMPARE(DateiInhalt(pfad), ersetzt ? neu : QByteArray("alt"));
    QCOMPARE(Eintraege(), QStringList{name});
}

void FensterListenausgabeTest::ablehnenVorDerFrage_data() {
    QTest::addColumn<bool>("liste"); // else the graph view's picture
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meldung");
    const QString keine = QStringLiteral("Keine reguläre Datei.");
    QTest::newRow("Liste: Pipe") << true << "rohr.txt" << keine;
    QTest::newRow("Liste: Verweis auf ein Gerät") << true << "zumgeraet.txt" << keine;
    QTest::newRow("Liste: Ordner")
        << true << "ordner.txt" << QStringLiteral("Dateizugriff verweigert.");
    QTest::newRow("Bild: Pipe") << false << "rohr.png" << keine;
    QTest::newRow("Bild: Gerät") << false << "geraet.png" << keine;
    QTest::newRow("Bild: keine Bilddatei")
        << false << "vorhanden.gif"
        << QStringLiteral("ist keine Bilddatei: die Endung muss .png, .svg oder .pdf sein.");
}

// What a save would refuse is refused at once: nobody is asked first whether to replace
// it, only to hear then that it cannot be. The target stays what it was.
void FensterListenausgabeTest::ablehnenVorDerFrage() {
    QFETCH(bool, liste);
    QFETCH(QString, name);
    QFETCH(QString, meldung);
    const QDir hier(ordner->path());
    for (const QString& endung : {QStringLiteral(".txt"), QStringLiteral(".png")}) {
        FeindlicheZieleAnlegen(hier, endung);
    }
    QVERIFY(hier.mkdir(QStringLiteral("ordner.txt")));
    Schreiben(hier.filePath(QStringLiteral("vorhanden.gif")), "GIF89a");
    const QStringList vorher = Eintraege();
    Laden(QStringLiteral("Haus des Nikolaus"));
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog) { return hier.filePath(name); });
    const Dialogverlauf verlauf = Beantworten(QStringLiteral("Ersetzen"), false, [&] {
        if (liste) {
            ErgebnismenueLesen(*feuler, QStringLiteral("Liste speichern …"));
        } else {
            MenueLesen(
                [&] { QTest::mouseClick(Teile(feuler).kp1, Qt::RightButton, {}, QPoint(5, 5)); },
                QStringLiteral("Bild speichern …"));
        }
    });
    QCOMPARE(verlauf.fragen.size(), 1);
    QVERIFY2(verlauf.fragen[0].endsWith(meldung), qPrintable(verlauf.fragen[0]));
    QCOMPARE(Eintraege(), vorher);
    QCOMPARE(DateiInhalt(hier.filePath(QStringLiteral("vorhanden.gif"))), QByteArray("GIF89a"));
}

void FensterListenausgabeTest::langeListeMitFortschritt_data() {
    QTest::addColumn<bool>("abbrechen");
    QTest::newRow("bis zum Ende") << false;
    QTest::newRow("abgebrochen") << true;
}

// A list of 12 MB is saved behind a progress dialog while the window answers; its cancel
// leaves the file that was there, and nothing else behind.
void FensterListenausgabeTest::langeListeMitFortschritt() {
    QFETCH(bool, abbrechen);
    constexpr int Zeilen = 3000;
    constexpr int Laenge = 4000;
    ListeFuellen(Zeilen, Laenge);
    const QString pfad = ordner->filePath(QStringLiteral("liste.txt"));
    Schreiben(pfad, "alt");
    feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog) { return pfad; });
    const Dialogverlauf verlauf = Beantworten(QStringLiteral("Ersetzen"), abbrechen, [&] {
        ErgebnismenueLesen(*feuler, QStringLiteral("Liste speichern …"));
    });
    QCOMPARE(verlauf.fragen.size(), 1);
    QVERIFY(verlauf.fortschritt);
    QCOMPARE(Eintraege(), QStringList{QStringLiteral("liste.txt")});
    const QByteArray inhalt = DateiInhalt(pfad);
    if (abbrechen) {
        QCOMPARE(inhalt, QByteArray("alt"));
        return;
    }
    QCOMPARE(inhalt.size(),
             qsizetype{Zeilen} * (Laenge + 1) + Teile(feuler).Label1->text().toUtf8().size() + 1);
    QCOMPARE(inhalt.left(Laenge + 1), feuler->Ergebnisse().Zeile(0).toLatin1() + '\n');
    QVERIFY(inhalt.endsWith('\n' + Teile(feuler).Label1->text().toUtf8() + '\n'));
}

void FensterListenausgabeTest::zwischenablageMitGrenze_data() {
    QTest::addColumn<QString>("antwort");
    QTest::newRow("Abbrechen") << "Abbrechen";
    QTest::newRow("stattdessen speichern") << "Liste speichern …";
}

// Beyond 50 MB the list does not go to the clipboard: a box says so and offers to save it.
void FensterListenausgabeTest::zwischenablageMitGrenze() {
    QFETCH(QString, antwort);
    constexpr int Laenge = 4800;
    constexpr int Zeilen = static_cast<int>(GroessteZwischenablage / (Laenge + 1)) + 1;
    ListeFuellen(Zeilen, Laenge);
    QVERIFY(feuler->Ergebnisse().Textlaenge() > GroessteZwischenablage);
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    const QString pfad = ordner->filePath(QStringLiteral("liste.txt"));
    int gewaehlt = 0;
    feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog art) {
        gewaehlt += art == Tfeuler::Dateidialog::ListeSpeichern ? 1 : 100;
        return pfad;
    });
    const Dialogverlauf verlauf = Beantworten(antwort, false, [&] {
        ErgebnismenueLesen(*feuler, QStringLiteral("Alle Zeilen kopieren"));
    });
    QCOMPARE(verlauf.fragen.size(), 1);
    QVERIFY2(verlauf.fragen[0].contains(QStringLiteral("zu lang für die Zwischenablage")),
             qPrintable(verlauf.fragen[0]));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    const bool speichern = antwort != QLatin1String("Abbrechen");
    QCOMPARE(gewaehlt, speichern ? 1 : 0);
    QCOMPARE(QFile(pfad).size(), speichern ? qint64{Zeilen} * (Laenge + 1) +
                                                 Teile(feuler).Label1->text().toUtf8().size() + 1
                                           : 0);

    // A list within the bound goes to the clipboard as before.
    Teile(feuler).ergebnisse.Leeren();
    ListeFuellen(3, 5);
    ErgebnismenueLesen(*feuler, QStringLiteral("Alle Zeilen kopieren"));
    QCOMPARE(QGuiApplication::clipboard()->text().size(), 18);
}

QTEST_MAIN(FensterListenausgabeTest)
#include "tst_fenster_listenausgabe.moc"
