// The main window after start-up: layout, captions, the default example, the
// mode switch, the examples box with its completion, picking and wheel, the
// toolkit's German texts, the error box and closing.
#include "fehleranzeige.h"
#include "fensterhilfe.h"
#include "fensterteile.h"
#include "suchbausteine.h"
#include "tastatur.h"
#include "textformen.h"
#include "uebersetzung.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QMenu>
#include <QWheelEvent>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

// Drives the real main window with simulated clicks, keys and wheel events, then compares what the
// widgets show with the graph state behind them. Widgets are reached through Teile(feuler) and the
// state through feuler->Zustand(), so many checks look at both sides of one action. Tests begin
// from the window as opened, with the doubled example of 8 nodes and 15 edges, and do not build on
// each other. What must happen inside a modal dialog, a menu or a search pause is handed over as a
// callback before the click that leads there. A slot ending in _data supplies the rows for the
// slot of the same name.
class FensterStartTest : public QObject, public Fensterhilfe {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function, and again for each data row,
    // so a row never sees the graph, mode or box text left by the row before.
    void init() { FensterOeffnen(); }
    void cleanup() { FensterSchliessen(); }
    void zustandNachDemStart();
    void anordnung_data();
    void anordnung();
    void schriftenUndFarben();
    void tabfolge();
    void beispielboxReihenfolge();
    void moduswechsel();
    void hamiltonPfadKaestchen();
    void beispielWaehlen();
    void vervollstaendigenLaedtBeispiel();
    void kleinbuchstabenLadenDasBeispiel();
    void tippenOhneTrefferLaedtNichts();
    void tippenVervollstaendigtUndLaedt_data();
    void tippenVervollstaendigtUndLaedt();
    void loeschenLaedtNichts_data();
    void loeschenLaedtNichts();
    void listenauswahlLaedtAuchDenGezeigten_data();
    void listenauswahlLaedtAuchDenGezeigten();
    void verlassenDerBoxLaedtNichtNeu();
    void radUeberDerBox_data();
    void radUeberDerBox();
    void klickAufGewaehltenModusAendertNichts();
    void werkzeugtexteDeutsch();
    void fehlerboxZeigtMeldung();
    void schliessenBeendetLauf();
};

// The reference z is the live state, not a snapshot; reading it once at the top is enough even in
// tests that change the graph later.
void FensterStartTest::zustandNachDemStart() {
    const Graphzustand& z = feuler->Zustand();
    QCOMPARE(feuler->windowTitle(), QStringLiteral("Zyklomat"));
    QVERIFY(z.Fertig);
    QVERIFY(!z.Hamiltonmodus);
    QCOMPARE(z.Zoom, 1.0);
    QVERIFY(Teile(feuler).R1Euler->isChecked());
    QVERIFY(!Teile(feuler).CB_Pfad->isVisible());
    QVERIFY(!Teile(feuler).CB_Pfad->isChecked());
    QVERIFY(Teile(feuler).C_Punkte->isChecked());
    QCOMPARE(Teile(feuler).B_Suchen->text(), QStringLiteral("Eulerkreis suchen"));
    QCOMPARE(Teile(feuler).B_Anzeige->text(), QStringLiteral("Eulerkreis anzeigen"));
    QCOMPARE(Teile(feuler).Panel8->text(), QStringLiteral("Eulerkreise"));
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Eulerkreise gefunden"));
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Haus des Nikolaus (doppelt)"));
    // Index 13 is the row that beispielboxReihenfolge pins to the same name. Inserting an example
    // that sorts before it shifts both numbers.
    QCOMPARE(Teile(feuler).Liste->Gewaehlt(), 13);
    QCOMPARE(z.Knotenzahl(), 8);
    QCOMPARE(z.Kantenzahl(), 15);
    QCOMPARE(Teile(feuler).LKnoten->model()->rowCount(), 8);
    QCOMPARE(Teile(feuler).LKanten->model()->rowCount(), 15);
    QCOMPARE(z.LKnoten.Zeile(0), QStringLiteral("A\t(2|-1)"));
    // Punkte counts nodes from 1 while the list lines count from 0: Punkte[8] is the eighth and
    // last node, but Zeile(0) is the line of the first, A.
    QCOMPARE(z.Punkte[8].y, -4.0);
    QVERIFY(Teile(feuler).EditX->text().isEmpty());
    QVERIFY(!(feuler->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean that the window cannot be resized, which the fixed
    // rectangles in anordnung rely on.
    QCOMPARE(feuler->minimumSize(), feuler->maximumSize());
}

// Positions are relative to the parent widget, so the numbers must add up within each panel.
// Across the window 201 + 460 + 459 = 1120. In the middle column the view starts at 1 and is 663
// high, so Panel5 starts at 664; its 84 pixels end at 748, one short of 749. A change to one
// height therefore usually moves its neighbours' rows here too.
void FensterStartTest::anordnung_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ort");
    QTest::newRow("client area") << "feuler" << QRect(0, 0, 1120, 749);
    QTest::newRow("left column") << "Panel12" << QRect(0, 0, 201, 749);
    QTest::newRow("right column") << "Panel10" << QRect(661, 0, 459, 749);
    QTest::newRow("middle") << "Panel9" << QRect(201, 0, 460, 749);
    QTest::newRow("graph view") << "kp1" << QRect(1, 1, 458, 663);
    QTest::newRow("replay view") << "kp2" << QRect(1, 1, 457, 617);
    QTest::newRow("results panel") << "Panel6" << QRect(1, 618, 457, 130);
    QTest::newRow("results heading") << "Panel8" << QRect(0, 0, 457, 20);
    QTest::newRow("results margin") << "Panel11" << QRect(0, 20, 8, 110);
    QTest::newRow("tool bar") << "Panel1" << QRect(0, 0, 201, 27);
    QTest::newRow("S5") << "S5" << QRect(18, 3, 23, 24);
    QTest::newRow("S2") << "S2" << QRect(150, 3, 23, 24);
    QTest::newRow("mode switch") << "R1" << QRect(16, 40, 177, 57);
    QTest::newRow("node list, whole rows") << "LKnoten" << QRect(16, 128, 177, 100);
    QTest::newRow("EditX") << "EditX" << QRect(56, 240, 121, 22);
    QTest::newRow("B_Aendern") << "B_Aendern" << QRect(104, 328, 73, 25);
    QTest::newRow("edge list, whole rows") << "LKanten" << QRect(16, 392, 89, 86);
    QTest::newRow("Edit2") << "Edit2" << QRect(136, 452, 40, 22);
    QTest::newRow("B_Suchen") << "B_Suchen" << QRect(16, 601, 169, 25);
    QTest::newRow("B_Anzeige") << "B_Anzeige" << QRect(16, 633, 169, 25);
    QTest::newRow("status panel") << "Panel5" << QRect(1, 664, 458, 84);
    QTest::newRow("examples box") << "Liste" << QRect(92, 43, 269, 22);
    QTest::newRow("result list, whole rows") << "Liste_E" << QRect(8, 20, 449, 98);
}

void FensterStartTest::anordnung() {
    QFETCH(QString, name);
    QFETCH(QRect, ort);
    // findChild looks only among descendants, so the window itself needs its own case.
    QWidget* w = name == QLatin1String("feuler") ? feuler.get() : feuler->findChild<QWidget*>(name);
    // A name that no widget carries gives a null pointer; the test must stop here before it is
    // used below.
    QVERIFY(w);
    // For a top-level window geometry() is its place on the screen, which depends on the desktop.
    // rect() starts at 0,0 and gives just the client size.
    const QRect tatsaechlich = w == feuler.get() ? w->rect() : w->geometry();
    QCOMPARE(tatsaechlich, ort);
}

void FensterStartTest::schriftenUndFarben() {
    QCOMPARE(feuler->font().pixelSize(), 12);
    // QFont::family() returns the family that was asked for, so this also holds on a machine that
    // draws with a substitute font.
    QCOMPARE(feuler->font().family(), QStringLiteral("Verdana"));
    QVERIFY(Teile(feuler).Label3->font().bold());
    QCOMPARE(Teile(feuler).Label3->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(Teile(feuler).Panel8->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(feuler->palette().color(QPalette::Window), QColor(240, 240, 240));
    QCOMPARE(Teile(feuler).Panel12->palette().color(QPalette::Window), QColor(240, 240, 240));
    QCOMPARE(Teile(feuler).Panel9->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(Teile(feuler).Liste_E->palette().color(QPalette::Base), QColor(240, 240, 240));
    QCOMPARE(Teile(feuler).EditX->palette().color(QPalette::Base), QColor(Qt::white));
}

// Walks the focus chain, which is a ring: it starts at LKnoten and ends when it comes round to it
// again.
void FensterStartTest::tabfolge() {
    // The named controls that take the keyboard focus, in the order Tab visits them.
    QStringList folge;
    QWidget* w = Teile(feuler).LKnoten;
    do {
        // The chain also holds panels, labels and unnamed inner widgets. Only named ones whose
        // policy includes Tab are kept, and a name met twice keeps its first place. Visibility is
        // not tested, which is why CB_Pfad is expected although Euler mode hides it.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() &&
            !folge.contains(w->objectName())) {
            folge.append(w->objectName());
        }
        w = w->nextInFocusChain();
    } while (w != Teile(feuler).LKnoten);
    const QStringList erwartet = {
        QStringLiteral("LKnoten"),   QStringLiteral("EditX"),
        QStringLiteral("EditY"),     QStringLiteral("LKanten"),
        QStringLiteral("Edit1"),     QStringLiteral("Edit2"),
        QStringLiteral("C_Punkte"),  QStringLiteral("CB_Pfad"),
        QStringLiteral("R1Euler"),   QStringLiteral("R1Hamilton"),
        QStringLiteral("B_Knoten"),  QStringLiteral("B_Loeschen"),
        QStringLiteral("B_Kante"),   QStringLiteral("B_KanteLoeschen"),
        QStringLiteral("B_Aendern"), QStringLiteral("B_Suchen"),
        QStringLiteral("B_Anzeige"), QStringLiteral("Liste_E"),
        QStringLiteral("Liste"),
    };
    // Joined into one string, a failure prints both complete orders instead of only the first
    // entry that differs.
    QCOMPARE(folge.join(QLatin1Char(' ')), erwartet.join(QLatin1Char(' ')));
}

// The order matters beyond this test: the arrow key and the wheel step from entry 13 to the one
// after it, and typed prefixes take the first entry that fits.
void FensterStartTest::beispielboxReihenfolge() {
    QCOMPARE(Teile(feuler).Liste->count(), 32);
    QCOMPARE(Teile(feuler).Liste->itemText(0), QStringLiteral("Antiprismen-Graph 3"));
    QCOMPARE(Teile(feuler).Liste->itemText(13), QStringLiteral("Haus des Nikolaus (doppelt)"));
    QCOMPARE(Teile(feuler).Liste->itemText(31), QStringLiteral("Würfel-Graph"));
}

void FensterStartTest::moduswechsel() {
    // click() acts like a user's click, with the clicked signal, whereas setChecked() would only
    // change the state and signal toggled.
    Teile(feuler).R1Hamilton->click();
    QVERIFY(feuler->Zustand().Hamiltonmodus);
    QVERIFY(Teile(feuler).CB_Pfad->isVisible());
    QVERIFY(!Teile(feuler).CB_Pfad->isChecked());
    QCOMPARE(Teile(feuler).B_Suchen->text(), QStringLiteral("Hamiltonkreis suchen"));
    QCOMPARE(Teile(feuler).B_Anzeige->text(), QStringLiteral("Hamiltonkreis anzeigen"));
    QCOMPARE(Teile(feuler).Panel8->text(), QStringLiteral("Hamiltonkreise"));
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Hamiltonkreise gefunden"));

    Teile(feuler).R1Euler->click();
    QVERIFY(!feuler->Zustand().Hamiltonmodus);
    QVERIFY(!Teile(feuler).CB_Pfad->isVisible());
    QCOMPARE(Teile(feuler).B_Suchen->text(), QStringLiteral("Eulerkreis suchen"));
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Eulerkreise gefunden"));
    // Loading an example keeps the mode and the mode's texts.
    Teile(feuler).R1Hamilton->click();
    Teile(feuler).Liste->Waehlen(20);
    feuler->Beispielrufen();
    QVERIFY(feuler->Zustand().Hamiltonmodus);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Hamiltonkreise gefunden"));
    // The default example has 8 nodes, so 10 shows that the chosen entry was really loaded and not
    // just displayed.
    QCOMPARE(feuler->Zustand().Knotenzahl(), 10);
}

// The check box changes only the heading in Panel8; the count label keeps its wording for circuits
// while nothing has been searched.
void FensterStartTest::hamiltonPfadKaestchen() {
    Teile(feuler).R1Hamilton->click();
    Teile(feuler).CB_Pfad->click();
    QCOMPARE(Teile(feuler).Panel8->text(), QStringLiteral("Hamilton-Pfade"));
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Hamiltonkreise gefunden"));
    Teile(feuler).CB_Pfad->click();
    QCOMPARE(Teile(feuler).Panel8->text(), QStringLiteral("Hamiltonkreise"));
    // This third click leaves the box checked. Going to Euler and back keeps the tick, while the
    // heading comes from the mode switch and reads "Hamiltonkreise" again.
    Teile(feuler).CB_Pfad->click();
    Teile(feuler).R1Euler->click();
    Teile(feuler).R1Hamilton->click();
    QCOMPARE(Teile(feuler).Panel8->text(), QStringLiteral("Hamiltonkreise"));
    QVERIFY(Teile(feuler).CB_Pfad->isChecked());
}

void FensterStartTest::beispielWaehlen() {
    // The arrow key moves to the next entry of the list and loads it.
    Teile(feuler).Liste->lineEdit()->setFocus();
    // Moves from entry 13 to 14. The fall from 8 nodes to 6 shows that the key also loads and does
    // not merely change the text.
    QTest::keyClick(Teile(feuler).Liste->lineEdit(), Qt::Key_Down);
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Haus des Nikolaus 2"));
    QCOMPARE(feuler->Zustand().Knotenzahl(), 6);
    QCOMPARE(feuler->Zustand().Kantenzahl(), 10);
}

void FensterStartTest::vervollstaendigenLaedtBeispiel() {
    BoxAnklicken();
    // The default name must be selected first, or the typed letter would be inserted into it and
    // match no entry.
    Teile(feuler).Liste->lineEdit()->selectAll();
    Tippen(QStringLiteral("H"));
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Hanoi-Graph"));
    // The completed rest stays selected, so the next key replaces it. That is what lets a user
    // type on: "H" gives "Hanoi-Graph", then "au" overwrites "anoi-Graph" and leads to "Hau" and
    // its first match.
    QCOMPARE(Teile(feuler).Liste->lineEdit()->selectedText(), QStringLiteral("anoi-Graph"));
    QCOMPARE(feuler->Zustand().Knotenzahl(), 9);

    Tippen(QStringLiteral("au"));
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Haus des Nikolaus"));
    QCOMPARE(Teile(feuler).Liste->lineEdit()->selectedText(), QStringLiteral("s des Nikolaus"));
    QCOMPARE(feuler->Zustand().Knotenzahl(), 5);
    QCOMPARE(feuler->Zustand().Kantenzahl(), 8);

    // Up to the space the text fits both "(doppelt)" and "2"; only the last digit decides, and 6
    // nodes show that the final match is the one loaded.
    Tippen(QStringLiteral("s des Nikolaus 2"));
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Haus des Nikolaus 2"));
    QCOMPARE(feuler->Zustand().Knotenzahl(), 6);
}

void FensterStartTest::kleinbuchstabenLadenDasBeispiel() {
    // Mended: a name typed in another case than stored still loads its example.
    BoxAnklicken();
    Teile(feuler).Liste->lineEdit()->selectAll();
    Tippen(QStringLiteral("h"));
    // Typed letters keep their case and only the rest comes from the stored entry: "h" +
    // "anoi-Graph". Code that needs the real name must take GewaehlterName(), not the box text.
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("hanoi-Graph"));
    QCOMPARE(Teile(feuler).Liste->GewaehlterName(), QStringLiteral("Hanoi-Graph"));
    QCOMPARE(feuler->Zustand().Knotenzahl(), 9);
    QCOMPARE(feuler->Zustand().Kantenzahl(), 12);

    Tippen(QStringLiteral("AUS DES NIKOLAUS ("));
    // The first "h" remains from before, the typed capitals replace the selected rest, and the
    // bracket singles out the doubled example, whose stored "doppelt)" is appended.
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("hAUS DES NIKOLAUS (doppelt)"));
    QCOMPARE(feuler->Zustand().Knotenzahl(), 8);
}

void FensterStartTest::tippenOhneTrefferLaedtNichts() {
    BoxAnklicken();
    Teile(feuler).Liste->lineEdit()->selectAll();
    Tippen(QStringLiteral("Hau"));
    QCOMPARE(feuler->Zustand().Knotenzahl(), 5);
    Tippen(QStringLiteral("x"));
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Haux"));
    // Text that fits no entry leaves index -1, and the graph loaded last, with its 5 nodes, stays
    // as it was.
    QCOMPARE(Teile(feuler).Liste->Gewaehlt(), -1);
    QCOMPARE(feuler->Zustand().Knotenzahl(), 5);
    // "Hau" would be completed if it were typed. Reached by deleting, it is left alone, or
    // Backspace could never shorten a completed name.
    Taste(Qt::Key_Backspace);
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Hau"));
    QCOMPARE(Teile(feuler).Liste->Gewaehlt(), -1);
    QCOMPARE(feuler->Zustand().Knotenzahl(), 5);
    // Nothing chosen: the handler does nothing at all.
    Teile(feuler).Label1->setText(QStringLiteral("unverändert"));
    // The odd label text set above is a marker: anything the handler wrote there would replace it.
    feuler->Beispielrufen();
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("unverändert"));
}

// The columns text and name differ only when the case typed differs from the stored one, as in the
// row "pet": the box shows "petersen-Graph" but the chosen entry is "Petersen-Graph".
void FensterStartTest::tippenVervollstaendigtUndLaedt_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("knoten");
    QTest::newRow("Pet") << "Pet"
                         << "Petersen-Graph"
                         << "Petersen-Graph" << 10;
    QTest::newRow("pet, another case") << "pet"
                                       << "petersen-Graph"
                                       << "Petersen-Graph" << 10;
    QTest::newRow("Vo") << "Vo"
                        << "Voll-bipartiter Graph 3,3"
                        << "Voll-bipartiter Graph 3,3" << 6;
    QTest::newRow("Königsb") << "Königsb"
                             << "Königsberger Brückengraph"
                             << "Königsberger Brückengraph" << 7;
}

void FensterStartTest::tippenVervollstaendigtUndLaedt() {
    // The keys a keyboard sends go to the box itself, which has the focus, not to
    // its line edit.
    QFETCH(QString, getippt);
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(int, knoten);
    BoxAnklicken();
    // Ctrl+A instead of selectAll() on the line edit, so that the selecting too takes the way of
    // real keys through the box.
    Taste(Qt::Key_A, Qt::ControlModifier);
    Tippen(getippt);
    QCOMPARE(Teile(feuler).Liste->currentText(), text);
    // What lies beyond the typed letters must be selected: for "Pet" that is mid(3),
    // "ersen-Graph".
    QCOMPARE(Teile(feuler).Liste->lineEdit()->selectedText(), text.mid(getippt.size()));
    QCOMPARE(Teile(feuler).Liste->GewaehlterName(), name);
    QCOMPARE(feuler->Zustand().Knotenzahl(), knoten);
    QCOMPARE(Knotenzeilen().size(), knoten);
}

void FensterStartTest::loeschenLaedtNichts_data() {
    QTest::addColumn<Qt::Key>("taste");
    QTest::newRow("Backspace") << Qt::Key_Backspace;
    QTest::newRow("Delete") << Qt::Key_Delete;
}

void FensterStartTest::loeschenLaedtNichts() {
    // Deleting the completed rest leaves no entry chosen and loads nothing; typing
    // on completes and loads again.
    QFETCH(Qt::Key, taste);
    BoxAnklicken();
    Taste(Qt::Key_A, Qt::ControlModifier);
    Tippen(QStringLiteral("Hau"));
    QCOMPARE(feuler->Zustand().Knotenzahl(), 5);
    // After "Hau" the rest "s des Nikolaus" is selected, so Backspace and Delete both remove just
    // that and leave the same text. The Backspace further down finds no selection and takes the
    // "u".
    Taste(taste);
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Hau"));
    QCOMPARE(Teile(feuler).Liste->Gewaehlt(), -1);
    QCOMPARE(feuler->Zustand().Knotenzahl(), 5);
    Taste(Qt::Key_Backspace);
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Ha"));
    QCOMPARE(feuler->Zustand().Knotenzahl(), 5);
    Tippen(QStringLiteral("n"));
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Hanoi-Graph"));
    // The graph going from 5 nodes to 9 shows that completion and loading resume with the first
    // letter typed after a deletion.
    QCOMPARE(feuler->Zustand().Knotenzahl(), 9);
}

void FensterStartTest::listenauswahlLaedtAuchDenGezeigten_data() {
    QTest::addColumn<bool>("mitMaus");
    QTest::newRow("mouse") << true;
    QTest::newRow("keys") << false;
}

void FensterStartTest::listenauswahlLaedtAuchDenGezeigten() {
    // After the graph was cleared, the box names no example; picking the one it named,
    // still the current entry of its list, brings it back.
    QFETCH(bool, mitMaus);
    Laden(QStringLiteral("Petersen-Graph"));
    Teile(feuler).B_Suchen->click();
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    QCOMPARE(feuler->Zustand().Knotenzahl(), 0);
    QCOMPARE(Teile(feuler).Liste->currentText(), QString());

    BoxAnklicken();
    Taste(Qt::Key_F4);
    QAbstractItemView* liste = Teile(feuler).Liste->view();
    QTRY_VERIFY(liste->isVisible());
    // The box text is empty, yet the list still stands on the old entry. Picking it changes no
    // row, so loading must not depend on the current row changing.
    QCOMPARE(liste->currentIndex().data().toString(), QStringLiteral("Petersen-Graph"));
    if (mitMaus) {
        const QPoint eintrag = liste->visualRect(liste->currentIndex()).center();
        QTest::mouseMove(liste->viewport(), eintrag);
        // The click waits 500 ms because QComboBox may take a mouse release soon after its list
        // opens as the end of the opening click and ignore it.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, eintrag, 500);
    } else {
        Taste(Qt::Key_Return);
    }
    // The list may close only after further events, so the test waits for that before it looks at
    // the graph.
    QTRY_VERIFY(!liste->isVisible());
    QCOMPARE(feuler->Zustand().Knotenzahl(), 10);
    QCOMPARE(feuler->Zustand().Kantenzahl(), 15);
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Petersen-Graph"));
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Eulerkreise gefunden"));

    // Opening and closing the list without a pick loads nothing.
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    BoxAnklicken();
    Taste(Qt::Key_F4);
    QTRY_VERIFY(liste->isVisible());
    // While the list is open the focus may lie inside it, so Escape goes to whichever widget holds
    // the focus and not to the box by name.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!liste->isVisible());
    // Lets events queued by the closing run first, so that a late load would show in the check
    // below. Tab then adds the other tempting moment, leaving the box.
    QCoreApplication::processEvents();
    Taste(Qt::Key_Tab);
    QCOMPARE(feuler->Zustand().Knotenzahl(), 0);
}

void FensterStartTest::verlassenDerBoxLaedtNichtNeu() {
    // Leaving the box after typing a name in another case keeps the user's edits.
    BoxAnklicken();
    Taste(Qt::Key_A, Qt::ControlModifier);
    Tippen(QStringLiteral("pet"));
    QCOMPARE(feuler->Zustand().Knotenzahl(), 10);
    // Emptying the graph stands for any edit by the user: a reload on leaving the box would bring
    // the 10 nodes back.
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    Taste(Qt::Key_Tab);
    QVERIFY(!Teile(feuler).Liste->hasFocus());
    QCOMPARE(feuler->Zustand().Knotenzahl(), 0);
}

void FensterStartTest::radUeberDerBox_data() {
    QTest::addColumn<bool>("fokus");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("knoten");
    QTest::newRow("without focus: nothing") << false << "Haus des Nikolaus (doppelt)" << 8;
    QTest::newRow("with focus: the next entry") << true << "Haus des Nikolaus 2" << 6;
}

void FensterStartTest::radUeberDerBox() {
    QFETCH(bool, fokus);
    QFETCH(QString, text);
    QFETCH(int, knoten);
    if (fokus) {
        BoxAnklicken();
    } else {
        // Keyboard focus takes effect only in an active window. EditX then receives it, so that
        // the box certainly lacks it in this row.
        feuler->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(feuler.get()));
        Teile(feuler).EditX->setFocus();
    }
    // One notch downwards, on the box under the pointer.
    Beispielbox* box = Teile(feuler).Liste;
    const QPointF ort = QPointF(box->rect().center());
    // Qt counts the wheel in eighths of a degree, and 120 is one notch of a usual mouse; the
    // negative sign turns it towards the user, to the next entry. The empty point before it means
    // that no pixel distance is given.
    QWheelEvent rad(ort, QPointF(box->mapToGlobal(ort.toPoint())), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the result can be read on the next line without waiting.
    QApplication::sendEvent(box, &rad);
    QCOMPARE(Teile(feuler).Liste->currentText(), text);
    QCOMPARE(feuler->Zustand().Knotenzahl(), knoten);
    // The wheel must not give the box the focus either, or a second notch would change the example
    // after all.
    QCOMPARE(Teile(feuler).Liste->hasFocus(), fokus);
}

// A repeated click on the chosen mode must not count as a change, since a change resets the count
// label: 44 found circuits would read as 0 while the list still held them.
void FensterStartTest::klickAufGewaehltenModusAendertNichts() {
    Laden(QStringLiteral("Haus des Nikolaus"));
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("44 Eulerkreise gefunden"));
    QTest::mouseClick(Teile(feuler).R1Euler, Qt::LeftButton);
    QVERIFY(Teile(feuler).R1Euler->isChecked());
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("44 Eulerkreise gefunden"));
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 44);
    // A change of the mode still resets the label and keeps the list.
    QTest::mouseClick(Teile(feuler).R1Hamilton, Qt::LeftButton);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Hamiltonkreise gefunden"));
    Teile(feuler).Label1->setText(QStringLiteral("unverändert"));
    QTest::mouseClick(Teile(feuler).R1Hamilton, Qt::LeftButton);
    // The marker text survives only if the second click on the same mode writes nothing to the
    // label.
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("unverändert"));
    QCOMPARE(Teile(feuler).B_Suchen->text(), QStringLiteral("Hamiltonkreis suchen"));
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 44);
}

void FensterStartTest::werkzeugtexteDeutsch() {
    // Must come before the menu and the dialog are made, as they fetch their texts when they are
    // built.
    QVERIFY(DeutscheWerkzeugtexteLaden(*QCoreApplication::instance()));
    feuler->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(feuler.get()));

    // The edit field's context menu, opened by the right button.
    QStringList eintraege;
    // Set up before the menu opens and run by the next turn of the event loop, at the latest in
    // the wait below. It copies the texts and closes the menu, which would otherwise stay open and
    // catch later clicks.
    QTimer::singleShot(0, feuler.get(), [&eintraege] {
        if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* a : menue->actions()) {
                eintraege.append(a->text().section(u'\t', 0, 0)); // without the shortcut
            }
            menue->close();
        }
    });
    QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  Teile(feuler).EditX->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Teile(feuler).EditX, &rechtsklick);
    QTRY_VERIFY(!eintraege.isEmpty());
    QVERIFY2(eintraege.contains(QStringLiteral("&Rückgängig")), qPrintable(eintraege.join(u'|')));
    QVERIFY(eintraege.contains(QStringLiteral("Einf&ügen")));
    // Checking that the English text is absent as well rules out a menu with both.
    QVERIFY(!eintraege.contains(QStringLiteral("&Undo")));

    // The file dialog of S4.
    QStringList knoepfe;
    QStringList beschriftungen;
    // The dialog is modal, so the click on S4 returns only after it closes; the reading and the
    // reject() have to be in place beforehand. Finding the captions needs Qt's own file dialog,
    // because a native one has no such child widgets.
    DialogBeantworten<QFileDialog>([&](QFileDialog* dialog) {
        for (const QAbstractButton* k : dialog->findChildren<QAbstractButton*>()) {
            knoepfe.append(k->text());
        }
        for (const QLabel* l : dialog->findChildren<QLabel*>()) {
            beschriftungen.append(l->text());
        }
        dialog->reject();
    });
    QTest::mouseClick(Teile(feuler).S4, Qt::LeftButton);
    QVERIFY2(knoepfe.contains(QStringLiteral("Abbrechen")), qPrintable(knoepfe.join(u'|')));
    QVERIFY(!knoepfe.contains(QStringLiteral("Cancel")));
    QVERIFY2(beschriftungen.contains(QStringLiteral("Datei&name:")),
             qPrintable(beschriftungen.join(u'|')));
}

// Shows the way of an error to the user: TextZuZahl does not return for bad input, so weiter stays
// false, and Behandeln turns the failure into a critical box and the result false. gelungen starts
// as true so that a call that never happened is noticed too.
void FensterStartTest::fehlerboxZeigtMeldung() {
    bool weiter = false;
    bool gelungen = true;
    const Meldung meldung = MeldungLesen([&] {
        gelungen = Behandeln(feuler.get(), [&] {
            TextZuZahl(QStringLiteral("1.5.1"));
            weiter = true;
        });
    });
    QVERIFY(meldung.gesehen);
    QVERIFY(!gelungen);
    QVERIFY(!weiter);
    QCOMPARE(meldung.titel, QStringLiteral("Zyklomat"));
    // The message shows the text with decimal commas: "1.5.1" was passed in and "1,5,1" is
    // reported.
    QCOMPARE(meldung.text, QStringLiteral("'1,5,1' ist kein gültiger Gleitkommawert."));
    QCOMPARE(meldung.symbol, QMessageBox::Critical);
    QCOMPARE(meldung.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void FensterStartTest::schliessenBeendetLauf() {
    // The window is closed in the first pause of a search: the search stops there.
    Laden(QStringLiteral("Vollständiger Graph K7"));
    bool geschlossen = false;
    InDerPause([&] {
        // A failing QVERIFY leaves only this callback, not the test. geschlossen then stays false
        // and the check after the click catches it.
        QVERIFY(!feuler->AusgabenFrei());
        geschlossen = feuler->close();
    });
    // Returns only when the search has ended, so the checks below see the state after the close
    // and not during it.
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QVERIFY(geschlossen);
    QVERIFY(feuler->AusgabenFrei());
    // A run to the end on this graph would fill the list up to Ergebnisgrenze; fewer results show
    // that closing cut it short.
    QVERIFY(feuler->Ergebnisse().Anzahl() < Ergebnisgrenze);
    // How many circuits were found before the pause is not fixed, so the number is cut off at the
    // first space and only the wording is compared.
    QCOMPARE(Teile(feuler).Label1->text().section(QLatin1Char(' '), 1),
             QStringLiteral("Eulerkreise gefunden"));
    QVERIFY(!feuler->isVisible());
}

// Supplies main() with a QApplication and runs the private slots. The .moc file is included after
// it because a class with Q_OBJECT inside a .cpp needs its generated code in the same translation
// unit.
QTEST_MAIN(FensterStartTest)
#include "tst_fenster_start.moc"
