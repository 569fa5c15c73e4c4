// Editing the graph in the real window through the coordinate and edge fields with
// their buttons and the double-click on a node line, with the result list and status
// label reset exactly by the commands that reset them (the mouse's commands included).
#include "ansichtstransformation.h"
#include "fensterhilfe.h"
#include "fensterteile.h"
#include "graphansicht.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

// Drives the graph window as a user would, typing into the coordinate and edge fields, clicking
// the buttons and using the mouse, then compares the graph state, the two list boxes, the message
// box and the result label with what is expected. A test usually fills the fields through
// KnotenEintippen or KanteEintippen, clicks through Klicken, which hands back the message shown,
// and reads the state through feuler. Tests that do not empty the graph first count on the window
// opening with 8 nodes and 15 edges. List rows count from 0 but the coordinate table from 1, so
// row 2 is node C in Punkte[3].
class FensterFelderTest : public QObject, public Fensterhilfe {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row as well as each plain test, so no
    // selection, field text or search result carries over from one row to the next.
    void init() { FensterOeffnen(); }
    void cleanup() { FensterSchliessen(); }
    void ergebnisseZuruecksetzen_data();
    void ergebnisseZuruecksetzen();
    void knotenHinzufuegen_data();
    void knotenHinzufuegen();
    void zuVieleKnoten();
    void koordinatenfehler_data();
    void koordinatenfehler();
    void knotenAendern();
    void knotenLoeschen();
    void kanteHinzufuegen_data();
    void kanteHinzufuegen();
    void kanteLoeschen();
    void doppelklickKopiertKoordinaten();
    void rechterDoppelklickKopiertNichts();

private:
    void Eintippen(QLineEdit* feld, const QString& text);
    void KnotenEintippen(const QString& x, const QString& y);
    void KanteEintippen(const QString& von, const QString& bis);
    void Ausfuehren(const QString& aktion);
};

// Replaces the field's text by real key events. For an empty text no key is sent, and the clear
// alone leaves the field empty.
void FensterFelderTest::Eintippen(QLineEdit* feld, const QString& text) {
    feld->clear();
    QTest::keyClicks(feld, text);
    // Shows that the field took every character, bad ones such as "1.5x" included, so a later
    // refusal comes from the command and not from the field. A failed comparison returns from this
    // helper only; the caller goes on, with the test already marked as failed.
    QCOMPARE(feld->text(), text);
}

void FensterFelderTest::KnotenEintippen(const QString& x, const QString& y) {
    Eintippen(Teile(feuler).EditX, x);
    Eintippen(Teile(feuler).EditY, y);
}

void FensterFelderTest::KanteEintippen(const QString& von, const QString& bis) {
    Eintippen(Teile(feuler).Edit1, von);
    Eintippen(Teile(feuler).Edit2, bis);
}

// --- The result reset ------------------------------------------------------------

void FensterFelderTest::Ausfuehren(const QString& aktion) {
    // The names contain umlauts, so both sides are built with fromUtf8. A name here must match its
    // row in ergebnisseZuruecksetzen_data letter for letter, otherwise the chain ends in QFAIL.
    const auto ist = [&aktion](const char* name) { return aktion == QString::fromUtf8(name); };
    if (ist("Knoten hinzufügen")) {
        KnotenEintippen(QStringLiteral("1"), QStringLiteral("1"));
        Klicken(Teile(feuler).B_Knoten);
    } else if (ist("Knoten hinzufügen, leeres Feld")) {
        KnotenEintippen(QString(), QStringLiteral("1"));
        Klicken(Teile(feuler).B_Knoten);
    } else if (ist("Ändern")) {
        // The row has to be selected before the button is clicked, because changing without a
        // selection does nothing.
        ZeileAnklicken(Teile(feuler).LKnoten, 2);
        KnotenEintippen(QStringLiteral("1"), QStringLiteral("1"));
        Klicken(Teile(feuler).B_Aendern);
    } else if (ist("Ändern, falsches Feld")) {
        ZeileAnklicken(Teile(feuler).LKnoten, 2);
        KnotenEintippen(QStringLiteral("1"), QStringLiteral("x"));
        Klicken(Teile(feuler).B_Aendern);
    } else if (ist("Ändern ohne Auswahl")) {
        // No row is clicked here; the case relies on the freshly opened window having no
        // selection.
        KnotenEintippen(QStringLiteral("1"), QStringLiteral("1"));
        Klicken(Teile(feuler).B_Aendern);
    } else if (ist("Löschen")) {
        ZeileAnklicken(Teile(feuler).LKnoten, 2);
        Klicken(Teile(feuler).B_Loeschen);
    } else if (ist("Löschen ohne Auswahl")) {
        Klicken(Teile(feuler).B_Loeschen);
    } else if (ist("Kante hinzufügen")) {
        KanteEintippen(QStringLiteral("A"), QStringLiteral("E"));
        Klicken(Teile(feuler).B_Kante);
    } else if (ist("Kante hinzufügen, schon da")) {
        KanteEintippen(QStringLiteral("A"), QStringLiteral("B"));
        Klicken(Teile(feuler).B_Kante);
    } else if (ist("Kante hinzufügen, falsches Feld")) {
        // Node names are capitals, so "a" is refused just as in the "lower case" row of
        // kanteHinzufuegen_data.
        KanteEintippen(QStringLiteral("a"), QStringLiteral("E"));
        Klicken(Teile(feuler).B_Kante);
    } else if (ist("Kante löschen")) {
        ZeileAnklicken(Teile(feuler).LKanten, 0);
        Klicken(Teile(feuler).B_KanteLoeschen);
    } else if (ist("Kante löschen ohne Auswahl")) {
        Klicken(Teile(feuler).B_KanteLoeschen);
    } else if (ist("Doppelklick")) {
        // A list box receives its mouse events on the viewport, so the position and the clicks
        // refer to that and not to the outer widget.
        const QPoint p = ZeilenMitte(Teile(feuler).LKnoten, 1);
        QTest::mouseClick(Teile(feuler).LKnoten->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(Teile(feuler).LKnoten->viewport(), Qt::LeftButton, {}, p);
    } else if (ist("Knoten ziehen")) {
        // Left button drag. The release lies 10 pixels to the right of the last move, so the
        // gesture ends at a point that no move event has reported.
        QTest::mousePress(Teile(feuler).kp1, Qt::LeftButton, {}, Pixel(1));
        QTest::mouseMove(Teile(feuler).kp1, Pixel(1) + QPoint(20, 20));
        QTest::mouseRelease(Teile(feuler).kp1, Qt::LeftButton, {}, Pixel(1) + QPoint(30, 20));
    } else if (ist("Kante ziehen")) {
        // Right button drag from point 1 to point 5, in table numbering A to E. That is the pair
        // "Kante hinzufügen" types into the fields, yet the drag is expected to keep the results
        // and the button to reset them.
        QTest::mousePress(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(1));
        QTest::mouseMove(Teile(feuler).kp1, Pixel(5));
        QTest::mouseRelease(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(5));
    } else {
        QFAIL("unknown action");
    }
}

void FensterFelderTest::ergebnisseZuruecksetzen_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<int>("modus"); // 0 Euler, 1 Hamilton circuits, 2 Hamilton paths
    QTest::addColumn<bool>("zurueckgesetzt");
    // One string serves as the row's name in the test log and as the action that Ausfuehren looks
    // up.
    const auto zeile = [](const char* aktion, int modus, bool zurueck) {
        QTest::newRow(aktion) << QString::fromUtf8(aktion) << modus << zurueck;
    };
    // Adding and deleting reset the results even when the command is refused or has nothing to do,
    // as with an empty field, an edge already there or no selection. The reset therefore must not
    // depend on the command succeeding.
    zeile("Knoten hinzufügen", 0, true);
    zeile("Knoten hinzufügen, leeres Feld", 0, true);
    // Changing a node keeps the results in all three cases: with valid fields, with a bad field
    // and with no selection.
    zeile("Ändern", 0, false);
    zeile("Ändern, falsches Feld", 0, false);
    zeile("Ändern ohne Auswahl", 1, false);
    zeile("Löschen", 1, true);
    zeile("Löschen ohne Auswahl", 0, true);
    zeile("Kante hinzufügen", 2, true);
    zeile("Kante hinzufügen, schon da", 0, true);
    zeile("Kante hinzufügen, falsches Feld", 0, true);
    zeile("Kante löschen", 0, true);
    zeile("Kante löschen ohne Auswahl", 2, true);
    // The mouse's commands keep the results too, even where they move a node or draw an edge.
    zeile("Doppelklick", 0, false);
    zeile("Knoten ziehen", 0, false);
    zeile("Kante ziehen", 1, false);
}

void FensterFelderTest::ergebnisseZuruecksetzen() {
    QFETCH(QString, aktion);
    QFETCH(int, modus);
    QFETCH(bool, zurueckgesetzt);
    // Mode 0 touches nothing and relies on the window opening in Euler mode. Modes 1 and 2 both
    // choose Hamilton and differ in the path box: 1 leaves it unchecked, 2 checks it.
    if (modus > 0) {
        Teile(feuler).R1Hamilton->click();
        Teile(feuler).CB_Pfad->setChecked(modus == 2);
    }
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    // Count and label are kept from before the action, because the rows without a reset must find
    // exactly these again.
    const int gefunden = feuler->Ergebnisse().Anzahl();
    const QString bericht = Teile(feuler).Label1->text();
    // Without results beforehand, a count of 0 after the action would prove no reset.
    QVERIFY(gefunden > 1);
    QVERIFY(bericht.startsWith(QString::number(gefunden)));

    Ausfuehren(aktion);
    if (zurueckgesetzt) {
        // A reset has to reach three places: the stored results, the rows of the list box and the
        // label.
        QCOMPARE(feuler->Ergebnisse().Anzahl(), 0);
        QCOMPARE(Teile(feuler).Liste_E->model()->rowCount(), 0);
        // The reset names the mode only, whatever the path box says.
        QCOMPARE(Teile(feuler).Label1->text(), modus > 0
                                                   ? QStringLiteral("0 Hamiltonkreise gefunden")
                                                   : QStringLiteral("0 Eulerkreise gefunden"));
    } else {
        QCOMPARE(feuler->Ergebnisse().Anzahl(), gefunden);
        QCOMPARE(Teile(feuler).Label1->text(), bericht);
    }
}

// --- Nodes through the fields ------------------------------------------------------

void FensterFelderTest::knotenHinzufuegen_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<double>("wertX");
    QTest::addColumn<double>("wertY");
    // Comma and point are both accepted as input, while the line in the list is written with a
    // comma: "-2.25" is shown as "-2,25".
    QTest::newRow("comma and point") << "1,5"
                                     << "-2.25"
                                     << "I\t(1,5|-2,25)" << 1.5 << -2.25;
    // The list rounds to two decimals but the table keeps the full value. 0.125 lies exactly
    // halfway and is shown as 0,13, so halves round away from zero here.
    QTest::newRow("more than two decimals kept in the table")
        << "0,125"
        << "3.14159"
        << "I\t(0,13|3,14)" << 0.125 << 3.14159;
    // Whole numbers are shown without decimals, as "-4" and not "-4,00".
    QTest::newRow("whole numbers") << "-4"
                                   << "0"
                                   << "I\t(-4|0)" << -4.0 << 0.0;
}

void FensterFelderTest::knotenHinzufuegen() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, zeile);
    QFETCH(double, wertX);
    QFETCH(double, wertY);
    // A reference to the window's live state: it is taken before the click and has to show the new
    // node afterwards.
    const Graphzustand& z = feuler->Zustand();
    const QStringList vorher = Knotenzeilen();
    KnotenEintippen(x, y);
    // An empty text from Klicken stands for a click that raised no message.
    QCOMPARE(Klicken(Teile(feuler).B_Knoten).text, QString());

    QCOMPARE(z.Knotenzahl(), 9);
    QCOMPARE(Teile(feuler).LKnoten->model()->rowCount(), 9);
    QCOMPARE(Knotenzeilen().mid(0, 8), vorher);
    QCOMPARE(z.LKnoten.Zeile(8), zeile);
    QCOMPARE(z.Punkte[9].x, wertX);
    QCOMPARE(z.Punkte[9].y, wertY);
    QCOMPARE(z.Kantenzahl(), 15);
    // Redrawn at once: the new node can be hit with the mouse.
    QCOMPARE(
        Bildpunkte(z, Teile(feuler).kp1->width(), Teile(feuler).kp1->height())[9],
        WeltZuPixel(wertX, wertY, z.Zoom, Teile(feuler).kp1->width(), Teile(feuler).kp1->height()));
    // The fields keep what was typed.
    QCOMPARE(Teile(feuler).EditX->text(), x);
    QCOMPARE(Teile(feuler).EditY->text(), y);
}

void FensterFelderTest::zuVieleKnoten() {
    const Graphzustand& z = feuler->Zustand();
    // S2 empties the graph, so the count to the limit starts at 0.
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    QCOMPARE(z.Knotenzahl(), 0);
    // Typing once is enough for all the clicks below, since the fields keep their text. It also
    // means that 28 nodes share one position, which is allowed.
    KnotenEintippen(QStringLiteral("0,5"), QStringLiteral("1"));
    for (int i = 1; i <= 28; ++i) {
        QCOMPARE(Klicken(Teile(feuler).B_Knoten).text, QString());
    }
    QCOMPARE(z.Knotenzahl(), 28);
    // Names run on through the character codes after Z: row 26 is 'A' + 26 = '[' and row 27 is 'A'
    // + 27 = '\'.
    QCOMPARE(z.LKnoten.Zeile(26), QStringLiteral("[\t(0,5|1)"));
    QCOMPARE(z.LKnoten.Zeile(27), QStringLiteral("\\\t(0,5|1)"));

    // Results to be reset by the refused click.
    KanteEintippen(QStringLiteral("A"), QStringLiteral("\\"));
    Klicken(Teile(feuler).B_Kante);
    // The edge fields accept such a name as well, so the last node can be reached like any other.
    QCOMPARE(z.LKanten.Zeile(0), QStringLiteral("A-\\"));
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    // Count and label must both differ from the reset state first, otherwise the checks after the
    // refused click would pass without a reset.
    QVERIFY(feuler->Ergebnisse().Anzahl() > 0);
    QVERIFY(Teile(feuler).Label1->text() != QStringLiteral("0 Eulerkreise gefunden"));

    // The coordinate fields still hold the valid 0,5 and 1, so the number of nodes is the sole
    // reason for the refusal.
    const Meldung meldung = Klicken(Teile(feuler).B_Knoten);
    QCOMPARE(meldung.text, QStringLiteral("Zu viele Knoten!"));
    QCOMPARE(meldung.titel, QStringLiteral("Zyklomat"));
    // The reset came first, before the box.
    QCOMPARE(meldung.ergebnisseDabei, 0);
    QCOMPARE(meldung.labelDabei, QStringLiteral("0 Eulerkreise gefunden"));
    QCOMPARE(z.Knotenzahl(), 28);
    QCOMPARE(Teile(feuler).LKnoten->model()->rowCount(), 28);
}

void FensterFelderTest::koordinatenfehler_data() {
    QTest::addColumn<bool>("aendern");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("text");
    // The message quotes the field's text, so an empty field gives two quotes with nothing between
    // them.
    QTest::newRow("add, x empty") << false << ""
                                  << "1"
                                  << "'' ist kein gültiger Gleitkommawert.";
    QTest::newRow("add, y empty") << false << "1"
                                  << ""
                                  << "'' ist kein gültiger Gleitkommawert.";
    // The point has already been turned into a comma when the message is built, so "1.5x" is
    // quoted as '1,5x'.
    QTest::newRow("add, point shown as comma") << false << "1.5x"
                                               << "2"
                                               << "'1,5x' ist kein gültiger Gleitkommawert.";
    // X is read before Y: with "a" and "b" typed, the one message names 'a'.
    QTest::newRow("add, both bad: x named") << false << "a"
                                            << "b"
                                            << "'a' ist kein gültiger Gleitkommawert.";
    // X is valid here and Y is not, which would show a change that stores X before Y has been
    // read.
    QTest::newRow("change, y bad") << true << "1"
                                   << "zwei"
                                   << "'zwei' ist kein gültiger Gleitkommawert.";
    QTest::newRow("change, x empty") << true << ""
                                     << "2"
                                     << "'' ist kein gültiger Gleitkommawert.";
}

void FensterFelderTest::koordinatenfehler() {
    QFETCH(bool, aendern);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, text);
    const Graphzustand& z = feuler->Zustand();
    const QStringList vorher = Knotenzeilen();
    const auto punkte = z.Punkte;
    if (aendern) {
        // Row 3 is node D. Without this selection the change would do nothing and no message would
        // appear.
        ZeileAnklicken(Teile(feuler).LKnoten, 3);
    }
    KnotenEintippen(x, y);
    const Meldung meldung = Klicken(aendern ? Teile(feuler).B_Aendern : Teile(feuler).B_Knoten);
    QCOMPARE(meldung.text, text);
    QCOMPARE(meldung.titel, QStringLiteral("Zyklomat"));
    QCOMPARE(meldung.symbol, QMessageBox::Critical);
    QCOMPARE(Knotenzeilen(), vorher);
    QCOMPARE(z.Knotenzahl(), 8);
    // The loop runs over the table up to MaxKnoten and not just over the 8 nodes in use, so it
    // also covers slot 9, where an added node's coordinates go.
    for (int i = 1; i <= MaxKnoten; ++i) {
        QCOMPARE(z.Punkte[i].x, punkte[i].x);
        QCOMPARE(z.Punkte[i].y, punkte[i].y);
    }
    // The window carries on: the next valid click works.
    KnotenEintippen(QStringLiteral("3"), QStringLiteral("3"));
    // In the change case row 3 is still selected after the error, so the corrected values can be
    // applied without clicking the list again.
    QCOMPARE(Klicken(aendern ? Teile(feuler).B_Aendern : Teile(feuler).B_Knoten).text, QString());
    QCOMPARE(aendern ? z.LKnoten.Zeile(3) : z.LKnoten.Zeile(8),
             aendern ? QStringLiteral("D\t(3|3)") : QStringLiteral("I\t(3|3)"));
}

void FensterFelderTest::knotenAendern() {
    const Graphzustand& z = feuler->Zustand();
    const QStringList kanten = Kantenzeilen();
    ZeileAnklicken(Teile(feuler).LKnoten, 2);
    // As with adding, the table must keep 3.456 while the line shows 3,46.
    KnotenEintippen(QStringLiteral("3,456"), QStringLiteral("-0.5"));
    QCOMPARE(Klicken(Teile(feuler).B_Aendern).text, QString());
    QCOMPARE(z.LKnoten.Zeile(2), QStringLiteral("C\t(3,46|-0,5)"));
    QCOMPARE(z.Punkte[3].x, 3.456);
    QCOMPARE(z.Punkte[3].y, -0.5);
    // The node's drawn position must follow the new values without any further action.
    QCOMPARE(
        Bildpunkte(z, Teile(feuler).kp1->width(), Teile(feuler).kp1->height())[3],
        WeltZuPixel(3.456, -0.5, z.Zoom, Teile(feuler).kp1->width(), Teile(feuler).kp1->height()));
    QCOMPARE(z.Knotenzahl(), 8);
    QCOMPARE(Kantenzeilen(), kanten);
    // The changed line stays selected, so a second change needs no new click.
    QCOMPARE(Teile(feuler).LKnoten->GewaehlteZeile(), 2);
    KnotenEintippen(QStringLiteral("1"), QStringLiteral("1"));
    Klicken(Teile(feuler).B_Aendern);
    QCOMPARE(z.LKnoten.Zeile(2), QStringLiteral("C\t(1|1)"));

    // Without a selection nothing changes.
    Teile(feuler).LKnoten->ZeileWaehlen(-1);
    const QStringList vorher = Knotenzeilen();
    // Valid values that differ from the existing ones, so a change to any node by mistake would
    // show up in the lines.
    KnotenEintippen(QStringLiteral("7"), QStringLiteral("7"));
    QCOMPARE(Klicken(Teile(feuler).B_Aendern).text, QString());
    QCOMPARE(Knotenzeilen(), vorher);
}

void FensterFelderTest::knotenLoeschen() {
    const Graphzustand& z = feuler->Zustand();
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    const QStringList koordinaten[] = {{QStringLiteral("1"), QStringLiteral("2")},
                                       {QStringLiteral("-1,5"), QStringLiteral("0")},
                                       {QStringLiteral("2.25"), QStringLiteral("-3")}};
    for (const QStringList& k : koordinaten) {
        KnotenEintippen(k[0], k[1]);
        Klicken(Teile(feuler).B_Knoten);
    }
    // Each string holds the two end nodes of one edge; together they form a triangle.
    for (const char* kante : {"AB", "AC", "BC"}) {
        KanteEintippen(QString(QLatin1Char(kante[0])), QString(QLatin1Char(kante[1])));
        Klicken(Teile(feuler).B_Kante);
    }
    QCOMPARE(Kantenzeilen(),
             QStringList({QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("B-C")}));
    // C's place on the canvas, kept to compare with node 2 after B has been deleted.
    const Bildpunkt pixelC =
        Bildpunkte(z, Teile(feuler).kp1->width(), Teile(feuler).kp1->height())[3];

    // Deleting B removes A-B and B-C and moves C up to become the new B. The remaining edge A-C
    // must be renamed with it and is therefore listed as A-B.
    ZeileAnklicken(Teile(feuler).LKnoten, 1);
    QCOMPARE(Klicken(Teile(feuler).B_Loeschen).text, QString());
    QCOMPARE(Knotenzeilen(),
             QStringList({QStringLiteral("A\t(1|2)"), QStringLiteral("B\t(2,25|-3)")}));
    QCOMPARE(Kantenzeilen(), QStringList({QStringLiteral("A-B")}));
    QCOMPARE(z.Knotenzahl(), 2);
    QCOMPARE(z.Kantenzahl(), 1);
    QCOMPARE(Teile(feuler).LKanten->model()->rowCount(), 1);
    // Slot 2 now holds the former C's coordinates; the table closes the gap in step with the list.
    QCOMPARE(z.Punkte[2].x, 2.25);
    QCOMPARE(z.Punkte[2].y, -3.0);
    // Renaming must not move anything: the former C is drawn at the same pixel as before.
    QCOMPARE(Bildpunkte(z, Teile(feuler).kp1->width(), Teile(feuler).kp1->height())[2], pixelC);
    QCOMPARE(Teile(feuler).LKnoten->GewaehlteZeile(), -1);

    // Nothing is selected now: a second click deletes nothing more.
    Klicken(Teile(feuler).B_Loeschen);
    QCOMPARE(z.Knotenzahl(), 2);

    // The only node left takes its loop with it.
    ZeileAnklicken(Teile(feuler).LKnoten, 0);
    // Deletes A from the two nodes left, along with the edge between them. The other node becomes
    // the new A, so the loop below is entered as A and A.
    Klicken(Teile(feuler).B_Loeschen);
    KanteEintippen(QStringLiteral("A"), QStringLiteral("A"));
    Klicken(Teile(feuler).B_Kante);
    QCOMPARE(Kantenzeilen(), QStringList({QStringLiteral("A-A")}));
    ZeileAnklicken(Teile(feuler).LKnoten, 0);
    Klicken(Teile(feuler).B_Loeschen);
    QCOMPARE(z.Knotenzahl(), 0);
    QCOMPARE(z.Kantenzahl(), 0);
    QCOMPARE(Teile(feuler).LKnoten->model()->rowCount(), 0);
}

// --- Edges through the fields ---------------------------------------------------

void FensterFelderTest::kanteHinzufuegen_data() {
    QTest::addColumn<int>("knoten");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QStringList>("kanten");
    const QStringList keine;
    // An edge is stored with the smaller name first: B and A give A-B.
    QTest::newRow("larger first") << 3 << "B"
                                  << "A" << QStringList{QStringLiteral("A-B")};
    QTest::newRow("loop") << 3 << "C"
                          << "C" << QStringList{QStringLiteral("C-C")};
    // From here on the fields are refused and the expected list stays empty. A field must hold
    // exactly one character, from A up to the last node present.
    QTest::newRow("lower case") << 3 << "a"
                                << "B" << keine;
    QTest::newRow("two characters") << 3 << "AB"
                                    << "C" << keine;
    QTest::newRow("blank before") << 3 << " A"
                                  << "B" << keine;
    // With 3 nodes the last name is C, so D is the first one past the end.
    QTest::newRow("beyond the last node") << 3 << "D"
                                          << "A" << keine;
    // '@' comes directly before 'A' in the character codes and tests the lower limit.
    QTest::newRow("before A") << 3 << "@"
                              << "A" << keine;
    QTest::newRow("empty field") << 3 << ""
                                 << "A" << keine;
    QTest::newRow("no nodes") << 0 << "A"
                              << "A" << keine;
}

void FensterFelderTest::kanteHinzufuegen() {
    QFETCH(int, knoten);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QStringList, kanten);
    const Graphzustand& z = feuler->Zustand();
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    // Typed once and clicked "knoten" times; with 0 the loop does not run and the graph stays
    // empty.
    KnotenEintippen(QStringLiteral("1"), QStringLiteral("1"));
    for (int i = 0; i < knoten; ++i) {
        Klicken(Teile(feuler).B_Knoten);
    }
    KanteEintippen(von, bis);
    // The second click repeats the same input: a valid edge must not be entered twice, and a
    // refused one must be refused again.
    for (int klick = 0; klick < 2; ++klick) {
        // A refused edge raises no message, unlike a bad coordinate.
        QCOMPARE(Klicken(Teile(feuler).B_Kante).text, QString());
        QCOMPARE(Kantenzeilen(), kanten);
        QCOMPARE(z.Kantenzahl(), kanten.size());
        QCOMPARE(Teile(feuler).LKanten->model()->rowCount(), kanten.size());
    }
    QCOMPARE(z.Knotenzahl(), knoten);
}

void FensterFelderTest::kanteLoeschen() {
    const Graphzustand& z = feuler->Zustand();
    const QStringList vorher = Kantenzeilen();
    // Row 2 is the third edge; it lies inside the list, so the edges behind it must move up
    // without changing their order.
    ZeileAnklicken(Teile(feuler).LKanten, 2);
    QCOMPARE(Klicken(Teile(feuler).B_KanteLoeschen).text, QString());
    QStringList erwartet = vorher;
    erwartet.removeAt(2);
    QCOMPARE(Kantenzeilen(), erwartet);
    QCOMPARE(z.Kantenzahl(), 14);
    // The selection is dropped with the deleted line, so the edge that moves up into row 2 is not
    // selected in its place.
    QCOMPARE(Teile(feuler).LKanten->GewaehlteZeile(), -1);
    // Nothing is selected now: a second click deletes nothing more.
    Klicken(Teile(feuler).B_KanteLoeschen);
    QCOMPARE(Kantenzeilen(), erwartet);
    QCOMPARE(z.Knotenzahl(), 8);
}

void FensterFelderTest::doppelklickKopiertKoordinaten() {
    // Example lines carry the decimal point; lines the program writes, the comma.
    Laden(QStringLiteral("Petersen-Graph"));
    const QPoint a = ZeilenMitte(Teile(feuler).LKnoten, 0);
    QTest::mouseClick(Teile(feuler).LKnoten->viewport(), Qt::LeftButton, {}, a);
    QTest::mouseDClick(Teile(feuler).LKnoten->viewport(), Qt::LeftButton, {}, a);
    // The text is copied as it stands in the line, here with its point, and is not rewritten with
    // a comma.
    QCOMPARE(Teile(feuler).EditX->text(), QStringLiteral("0.76"));
    QCOMPARE(Teile(feuler).EditY->text(), QStringLiteral("2.14"));

    KnotenEintippen(QStringLiteral("-1,234"), QStringLiteral("5"));
    Klicken(Teile(feuler).B_Knoten);
    // Rows count from 0, so the node just added is in the row one below the node count.
    const int neu = feuler->Zustand().Knotenzahl() - 1;
    const QPoint p = ZeilenMitte(Teile(feuler).LKnoten, neu);
    QTest::mouseClick(Teile(feuler).LKnoten->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(Teile(feuler).LKnoten->viewport(), Qt::LeftButton, {}, p);
    // The field receives the rounded text from the line, -1,23, and not the -1.234 that was typed.
    QCOMPARE(Teile(feuler).EditX->text(), QStringLiteral("-1,23"));
    QCOMPARE(Teile(feuler).EditY->text(), QStringLiteral("5"));

    // The copied texts go back in unchanged: "Ändern" on the first node keeps its values.
    const QPoint wieder = ZeilenMitte(Teile(feuler).LKnoten, 0);
    QTest::mouseClick(Teile(feuler).LKnoten->viewport(), Qt::LeftButton, {}, wieder);
    QTest::mouseDClick(Teile(feuler).LKnoten->viewport(), Qt::LeftButton, {}, wieder);
    // The first click of the double-click has selected row 0, so the change applies to the node
    // whose texts were copied. The line is then written anew and its points become commas.
    Klicken(Teile(feuler).B_Aendern);
    QCOMPARE(feuler->Zustand().LKnoten.Zeile(0), QStringLiteral("A\t(0,76|2,14)"));
    QCOMPARE(feuler->Zustand().Punkte[1].x, 0.76);
}

void FensterFelderTest::rechterDoppelklickKopiertNichts() {
    // A list box's double-click is the left button's.
    Laden(QStringLiteral("Petersen-Graph"));
    const QPoint a = ZeilenMitte(Teile(feuler).LKnoten, 0);
    // The left click selects the row first, so the right double-click meets the same state as in
    // the test above.
    QTest::mouseClick(Teile(feuler).LKnoten->viewport(), Qt::LeftButton, {}, a);
    QTest::mouseDClick(Teile(feuler).LKnoten->viewport(), Qt::RightButton, {}, a);
    // The fields are empty in a newly opened window, so any text here would have been copied by
    // the double-click.
    QVERIFY(Teile(feuler).EditX->text().isEmpty());
    QVERIFY(Teile(feuler).EditY->text().isEmpty());
}

// Builds the QApplication that widgets need and runs the tests. The class with Q_OBJECT is
// declared in a .cpp file, so its generated .moc file has to be included after it.
QTEST_MAIN(FensterFelderTest)
#include "tst_fenster_felder.moc"
