// Choosing an example over unsaved edits in the real window: a typed name is only
// completed, and the question comes once, when Return, a pick from the list or leaving
// the box takes the name; each answer, and typing again after "Abbrechen"; typing
// without unsaved edits loads letter by letter; and the title's star for an example.
#include "fensterhilfe.h"
#include "fensterteile.h"
#include "graphabbild.h"
#include "tastatur.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

const QString Frage = QStringLiteral("Der Graph wurde geändert. Vorher speichern?");

// How the typed name is taken.
enum class Wahl { Return, Tab, Liste };

using Aenderung = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Wahl)
Q_DECLARE_METATYPE(Aenderung)

class FensterBeispielwahlTest : public QObject, public Fensterhilfe {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { FensterSchliessen(); }
    void tippenUeberAenderungen_data();
    void tippenUeberAenderungen();
    void nachAbbrechenFragtDieNaechsteWahl();
    void ohneAenderungenLaedtJederBuchstabe();
    void titelstern_data();
    void titelstern();

private:
    /// Moves node A by the fields: the graph holds unsaved edits, and a search on it
    /// still pauses.
    void KnotenVerschieben();
    /// Ctrl+A in the box, which has the focus, then the name key by key to the focused
    /// widget, as a keyboard sends it; a question under a key is counted in beimTippen.
    void NameTippen(const QString& name);
    /// A key to the focused widget, the window active again after a question.
    void Druecken(Qt::Key taste, Qt::KeyboardModifiers umschalter = {});

    QTemporaryDir ordner;
    /// What the file dialog returns, and how often it was asked.
    QString datei;
    int dateidialoge = 0;
    /// Every question the window asked, answered with knopf; those asked while a
    /// name was being typed.
    QStringList fragen;
    int beimTippen = 0;
    bool tippt = false;
    QString knopf;
};

void FensterBeispielwahlTest::init() {
    QVERIFY(ordner.isValid());
    datei = ordner.filePath(QStringLiteral("bearbeitet.egr"));
    dateidialoge = 0;
    fragen.clear();
    beimTippen = 0;
    tippt = false;
    knopf = QStringLiteral("Abbrechen");
    FensterOeffnen([this](Tfeuler& f) {
        f.DateidialogErsetzen([this](Tfeuler::Dateidialog) {
            ++dateidialoge;
            return datei;
        });
    });
    Beantworten([this](QMessageBox* box) {
        fragen.append(box->text());
        beimTippen += tippt ? 1 : 0;
        if (!KnopfDruecken(box, knopf)) {
            box->reject();
        }
        return false; // keeps watching: a second question is counted too
    });
    feuler->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(feuler.get()));
}

void FensterBeispielwahlTest::KnotenVerschieben() {
    ZeileAnklicken(Teile(feuler).LKnoten, 0);
    QTest::mouseClick(Teile(feuler).EditX, Qt::LeftButton);
    Tippen(QStringLiteral("2,5"));
    QTest::mouseClick(Teile(feuler).EditY, Qt::LeftButton);
    Tippen(QStringLiteral("-1"));
    QTest::mouseClick(Teile(feuler).B_Aendern, Qt::LeftButton);
    QCOMPARE(Knotenzeilen().first(), QStringLiteral("A\t(2,5|-1)"));
}

void FensterBeispielwahlTest::Druecken(Qt::Key taste, Qt::KeyboardModifiers umschalter) {
    Zurueckkehren();
    Taste(taste, umschalter);
}

void FensterBeispielwahlTest::NameTippen(const QString& name) {
    Druecken(Qt::Key_A, Qt::ControlModifier);
    tippt = true;
    for (const QChar zeichen : name) {
        const auto taste = static_cast<Qt::Key>(zeichen.toUpper().unicode());
        // A key whose press opened a question is released after it has closed.
        for (const QTest::KeyAction art : {QTest::Press, QTest::Release}) {
            Zurueckkehren();
            QTest::sendKeyEvent(art, QApplication::focusWidget(), taste, QString(zeichen),
                                Qt::NoModifier);
        }
    }
    tippt = false;
}

void FensterBeispielwahlTest::tippenUeberAenderungen_data() {
    QTest::addColumn<Wahl>("wahl");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("ersetzt");
    const std::pair<const char*, Wahl> wahlen[] = {
        {"Return", Wahl::Return}, {"Tab", Wahl::Tab}, {"picked from the list", Wahl::Liste}};
    for (const auto& [name, wahl] : wahlen) {
        QTest::addRow("%s, Verwerfen", name) << wahl << "Verwerfen" << true;
        QTest::addRow("%s, Abbrechen", name) << wahl << "Abbrechen" << false;
    }
    QTest::newRow("Return, Speichern") << Wahl::Return << "Speichern" << true;
}

void FensterBeispielwahlTest::tippenUeberAenderungen() {
    QFETCH(Wahl, wahl);
    QFETCH(QString, antwort);
    QFETCH(bool, ersetzt);
    const Graphzustand& z = feuler->Zustand();
    KnotenVerschieben();
    const Abbild bearbeitet(z);
    knopf = antwort;
    BoxAnklicken();
    // "H" names the Hanoi graph on the way, and the space after "Haus" would answer.
    NameTippen(QStringLiteral("Haus des Nikolaus"));
    QCOMPARE(fragen, QStringList());
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Haus des Nikolaus"));
    Vergleichen(z, bearbeitet);

    switch (wahl) {
    case Wahl::Return:
        Druecken(Qt::Key_Return);
        break;
    case Wahl::Tab:
        Druecken(Qt::Key_Tab);
        break;
    case Wahl::Liste:
        Druecken(Qt::Key_F4);
        QTRY_VERIFY(Teile(feuler).Liste->view()->isVisible());
        Druecken(Qt::Key_Return);
        QTRY_VERIFY(!Teile(feuler).Liste->view()->isVisible());
        break;
    }
    // A question waits for its answer: it has come and gone by now.
    QCOMPARE(fragen, QStringList{Frage});
    QCOMPARE(beimTippen, 0);
    // "Speichern" writes the edited graph under the name the dialog gave, nothing else.
    QCOMPARE(dateidialoge, antwort == QLatin1String("Speichern") ? 1 : 0);
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files),
             dateidialoge ? QStringList{QStringLiteral("bearbeitet.egr")} : QStringList());
    if (!ersetzt) {
        Vergleichen(z, bearbeitet);
        // The box names the example shown, not the one declined.
        QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Haus des Nikolaus (doppelt)"));
        return;
    }
    QCOMPARE(z.Knotenzahl(), 5);
    QCOMPARE(z.Kantenzahl(), 8);
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Haus des Nikolaus"));
    // The edits are one undo away.
    Teile(feuler).LKnoten->setFocus();
    Druecken(Qt::Key_Z, Qt::ControlModifier);
    Vergleichen(z, bearbeitet);
    QCOMPARE(fragen.size(), 1);
}

void FensterBeispielwahlTest::nachAbbrechenFragtDieNaechsteWahl() {
    const Graphzustand& z = feuler->Zustand();
    KnotenVerschieben();
    const Abbild bearbeitet(z);
    BoxAnklicken();
    NameTippen(QStringLiteral("Haus des Nikolaus"));
    Druecken(Qt::Key_Return);
    QCOMPARE(fragen.size(), 1);
    Vergleichen(z, bearbeitet);
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Haus des Nikolaus (doppelt)"));

    // The same name again: completed, held back, and asked for on Return.
    knopf = QStringLiteral("Verwerfen");
    Zurueckkehren();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Teile(feuler).Liste));
    NameTippen(QStringLiteral("Haus des Nikolaus"));
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Haus des Nikolaus"));
    QCOMPARE(fragen.size(), 1);
    Vergleichen(z, bearbeitet);
    Druecken(Qt::Key_Return);
    QCOMPARE(fragen.size(), 2);
    QCOMPARE(beimTippen, 0);
    QCOMPARE(z.Knotenzahl(), 5);
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Haus des Nikolaus"));
}

void FensterBeispielwahlTest::ohneAenderungenLaedtJederBuchstabe() {
    // The example shown as loaded: each letter that names another example loads it.
    const Graphzustand& z = feuler->Zustand();
    const Abbild start(z);
    BoxAnklicken();
    NameTippen(QStringLiteral("H"));
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Hanoi-Graph"));
    QCOMPARE(z.Knotenzahl(), 9);
    NameTippen(QStringLiteral("Haus des Nikolaus 2"));
    QCOMPARE(z.Knotenzahl(), 6);
    Druecken(Qt::Key_Return);
    Druecken(Qt::Key_Tab);
    QCOMPARE(fragen, QStringList());
    QCOMPARE(z.Knotenzahl(), 6);
    // A typed name is one step.
    Teile(feuler).LKnoten->setFocus();
    Druecken(Qt::Key_Z, Qt::ControlModifier);
    Vergleichen(z, start);
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Haus des Nikolaus (doppelt)"));
}

void FensterBeispielwahlTest::titelstern_data() {
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<bool>("imLauf"); // the title read in a search's first pause
    QTest::addColumn<QString>("titel");
    const auto verschieben = [this] { KnotenVerschieben(); };
    const auto rueckgaengig = [this] { Druecken(Qt::Key_Z, Qt::ControlModifier); };
    const auto speichern = [this] { QTest::mouseClick(Teile(feuler).S1, Qt::LeftButton); };
    const auto leeren = [this] { QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton); };
    const auto zusammen = [](QList<Aenderung> schritte) {
        return Aenderung([schritte] {
            for (const Aenderung& schritt : schritte) {
                schritt();
            }
        });
    };
    QTest::newRow("example as loaded") << Aenderung([] {}) << false << "Zyklomat";
    QTest::newRow("example edited") << Aenderung(verschieben) << false << "Zyklomat*";
    // Back at the example as it was loaded: closing would not ask.
    QTest::newRow("edited, then undone")
        << zusammen({verschieben, rueckgaengig}) << false << "Zyklomat";
    QTest::newRow("edited, undone, redone")
        << zusammen(
               {verschieben, rueckgaengig, [this] { Druecken(Qt::Key_Y, Qt::ControlModifier); }})
        << false << "Zyklomat*";
    // Clearing loses the edits as much as the graph did.
    QTest::newRow("edited, then cleared")
        << zusammen({verschieben, leeren}) << false << "Zyklomat*";
    QTest::newRow("cleared unedited") << Aenderung(leeren) << false << "Zyklomat";
    QTest::newRow("edited, then saved")
        << zusammen({verschieben, speichern}) << false << "bearbeitet.egr – Zyklomat";
    QTest::newRow("saved, then edited")
        << zusammen({speichern, verschieben}) << false << "bearbeitet.egr* – Zyklomat";
    QTest::newRow("edited, in a search") << Aenderung(verschieben) << true << "Zyklomat* – sucht …";
    QTest::newRow("unedited, in a search") << Aenderung([] {}) << true << "Zyklomat – sucht …";
}

void FensterBeispielwahlTest::titelstern() {
    QFETCH(Aenderung, aenderung);
    QFETCH(bool, imLauf);
    QFETCH(QString, titel);
    Teile(feuler).LKnoten->setFocus();
    aenderung();
    QString gezeigt = feuler->windowTitle();
    if (imLauf) {
        InDerPause([&] {
            gezeigt = feuler->windowTitle();
            QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
        });
        QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
        QVERIFY(feuler->Zustand().Fertig);
    }
    QCOMPARE(gezeigt, titel);
    // The star stands where closing asks; "Abbrechen" keeps the window open.
    const bool stern = titel.contains(u'*');
    QCOMPARE(feuler->close(), !stern);
    QCOMPARE(fragen.size(), stern ? 1 : 0);
}

QTEST_MAIN(FensterBeispielwahlTest)
#include "tst_fenster_beispielwahl.moc"
