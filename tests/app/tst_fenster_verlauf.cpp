// Undo and redo in the real window: every kind of graph change taken back with
// Ctrl+Z and brought again with Ctrl+Y or Ctrl+Shift+Z, the result list after it,
// the keys held back during a search and a replay, the keys while a text field
// has the focus, the load and save keys, and the question before closing a graph
// with unsaved edits with each of its answers.
#include "fensterhilfe.h"
#include "fensterteile.h"
#include "graphabbild.h"
#include "graphansicht.h"
#include "menuehilfe.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// "Haus des Nikolaus" as a graph file with its nodes moved.
const QByteArray Hausdatei =
    QByteArrayLiteral("A\t(3|-2)\r\nB\t(3|1)\r\nC\t(-1|1)\r\nD\t(-1|-2)\r\nE\t(1|4)\r\n#\r\n"
                      "A-B\r\nA-C\r\nA-D\r\nB-C\r\nB-D\r\nB-E\r\nC-D\r\nC-E\r\n#\r\n");

using Aenderung = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Aenderung)

class FensterVerlaufTest : public QObject, public Fensterhilfe {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { FensterSchliessen(); }
    void jedeAenderung_data();
    void jedeAenderung();
    void nichtsAendertSichImLauf_data();
    void nichtsAendertSichImLauf();
    void mehrereSchritte();
    void gesperrtWaehrendEinesLaufs_data();
    void gesperrtWaehrendEinesLaufs();
    void tastenImTextfeld();
    void ladenUndSpeichernMitTasten();
    void schliessfrage_data();
    void schliessfrage();
    void schliessfrageWaehrendDerSuche_data();
    void schliessfrageWaehrendDerSuche();
    void keineFrage_data();
    void keineFrage();
    void ersetzenFragtZuerst_data();
    void ersetzenFragtZuerst();
    void herkunftFolgtDemVerlauf();
    void zoomNurBeiLadeschritten();

private:
    /// Every kind of graph change, as the user makes it.
    QList<std::pair<const char*, Aenderung>> Aenderungen();
    /// Keys as the user types them: to the widget that has the focus.
    void Taste(QKeyCombination taste);
    void Suchen();
    /// Closes the window the way the title bar's button does; the close question, if
    /// one comes, is answered with the button of that text and its text is kept.
    bool Schliessen(const QString& antwortknopf, QString* fragetext = nullptr);
    /// Answers the next question with the button of that text and keeps its text.
    void FrageBeantworten(const QString& antwortknopf, QString* fragetext = nullptr);

    QTemporaryDir ordner;
    QString antwort;
    int gefragt = 0;
};

void FensterVerlaufTest::init() {
    QVERIFY(ordner.isValid());
    antwort.clear();
    gefragt = 0;
    FensterOeffnen([this](Tfeuler& f) {
        f.DateidialogErsetzen([this](Tfeuler::Dateidialog) {
            ++gefragt;
            return antwort;
        });
    });
    // The graph the tests change: A to E with the edges A-B to C-E.
    Laden(QStringLiteral("Haus des Nikolaus"));
    feuler->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(feuler.get()));
    Teile(feuler).LKnoten->setFocus();
}

void FensterVerlaufTest::Taste(QKeyCombination taste) {
    Zurueckkehren();
    QWidget* ziel = QApplication::focusWidget();
    QVERIFY(ziel);
    QTest::keyClick(ziel, taste.key(), taste.keyboardModifiers());
}

void FensterVerlaufTest::Suchen() {
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 44);
}

bool FensterVerlaufTest::Schliessen(const QString& antwortknopf, QString* fragetext) {
    FrageBeantworten(antwortknopf, fragetext);
    const bool geschlossen = feuler->close();
    QCoreApplication::processEvents();
    return geschlossen;
}

void FensterVerlaufTest::FrageBeantworten(const QString& antwortknopf, QString* fragetext) {
    Beantworten([antwortknopf, fragetext](QMessageBox* frage) {
        if (frage->icon() != QMessageBox::Question) {
            return false;
        }
        if (fragetext) {
            *fragetext = frage->text();
        }
        if (!KnopfDruecken(frage, antwortknopf)) {
            frage->reject();
        }
        return true;
    });
}

QList<std::pair<const char*, Aenderung>> FensterVerlaufTest::Aenderungen() {
    const auto fenster = [this] { return feuler.get(); };
    return {
        {"Knoten hinzufügen",
         [fenster] {
             QTest::keyClicks(Teile(fenster()).EditX, QStringLiteral("1.125"));
             QTest::keyClicks(Teile(fenster()).EditY, QStringLiteral("-3"));
             QTest::mouseClick(Teile(fenster()).B_Knoten, Qt::LeftButton);
         }},
        {"Ändern",
         [fenster] {
             QTest::mouseClick(Teile(fenster()).LKnoten->viewport(), Qt::LeftButton, {},
                               ZeilenMitte(Teile(fenster()).LKnoten, 2));
             QTest::keyClicks(Teile(fenster()).EditX, QStringLiteral("0,5"));
             QTest::keyClicks(Teile(fenster()).EditY, QStringLiteral("2"));
             QTest::mouseClick(Teile(fenster()).B_Aendern, Qt::LeftButton);
         }},
        {"Löschen",
         [fenster] {
             QTest::mouseClick(Teile(fenster()).LKnoten->viewport(), Qt::LeftButton, {},
                               ZeilenMitte(Teile(fenster()).LKnoten, 1));
             QTest::mouseClick(Teile(fenster()).B_Loeschen, Qt::LeftButton);
         }},
        {"Kante hinzufügen",
         [fenster] {
             QTest::keyClicks(Teile(fenster()).Edit1, QStringLiteral("E"));
             QTest::keyClicks(Teile(fenster()).Edit2, QStringLiteral("D"));
             QTest::mouseClick(Teile(fenster()).B_Kante, Qt::LeftButton);
         }},
        {"Kante löschen",
         [fenster] {
             QTest::mouseClick(Teile(fenster()).LKanten->viewport(), Qt::LeftButton, {},
                               ZeilenMitte(Teile(fenster()).LKanten, 3));
             QTest::mouseClick(Teile(fenster()).B_KanteLoeschen, Qt::LeftButton);
         }},
        {"node dragged",
         [this] {
             const QPoint start = Pixel(2);
             QTest::mousePress(Teile(feuler).kp1, Qt::LeftButton, {}, start);
             QTest::mouseMove(Teile(feuler).kp1, start + QPoint(20, 5));
             QTest::mouseMove(Teile(feuler).kp1, start + QPoint(41, 13));
             QTest::mouseRelease(Teile(feuler).kp1, Qt::LeftButton, {}, start + QPoint(41, 13));
         }},
        {"edge drawn",
         [this] {
             QTest::mousePress(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(1));
             QTest::mouseMove(Teile(feuler).kp1, Pixel(5));
             QTest::mouseRelease(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(5));
         }},
        {"S2", [fenster] { QTest::mouseClick(Teile(fenster()).S2, Qt::LeftButton); }},
        {"S4",
         [this] {
             QFile datei(ordner.filePath(QStringLiteral("haus.egr")));
             QVERIFY(datei.open(QIODevice::WriteOnly));
             datei.write(Hausdatei);
             datei.close();
             antwort = datei.fileName();
             QTest::mouseClick(Teile(feuler).S4, Qt::LeftButton);
         }},
        {"example picked",
         [this] {
             Teile(feuler).Liste->setFocus();
             Taste(Qt::Key_Down);
         }},
    };
}

void FensterVerlaufTest::jedeAenderung_data() {
    QTest::addColumn<Aenderung>("aenderung");
    for (const auto& [name, aenderung] : Aenderungen()) {
        QTest::newRow(name) << aenderung;
    }
}

void FensterVerlaufTest::jedeAenderung() {
    QFETCH(Aenderung, aenderung);
    const Graphzustand& z = feuler->Zustand();
    // Zooming is no step of its own; the zoom of the moment comes back with the graph.
    QTest::mouseClick(Teile(feuler).S5, Qt::LeftButton);
    Suchen();
    const Abbild vorher(z);
    const Bildpunkt pixelVorher =
        Bildpunkte(z, Teile(feuler).kp1->width(), Teile(feuler).kp1->height())[2];

    aenderung();
    QCOMPARE(gefragt, QTest::currentDataTag() == QByteArray("S4") ? 1 : 0);
    const Abbild nachher(z);
    QVERIFY(nachher.knoten != vorher.knoten || nachher.kanten != vorher.kanten ||
            z.Punkte[2].x != vorher.punkte[2].x);
    const int knotenNachher = z.Knotenzahl();
    // Node B may be gone after the change; its pixel point is then not looked at.
    const Bildpunkt pixelNachher = z.Knotenzahl() >= 2 ? Bildpunkte(z, Teile(feuler).kp1->width(),
                                                                    Teile(feuler).kp1->height())[2]
                                                       : Bildpunkt{};

    Teile(feuler).LKnoten->setFocus();
    Taste(Qt::ControlModifier | Qt::Key_Z);
    Vergleichen(z, vorher);
    QCOMPARE(z.Knotenzahl(), vorher.knoten.size());
    QCOMPARE(z.Kantenzahl(), vorher.kanten.size());
    // Redrawn: the pixel points are those of the graph shown.
    QCOMPARE(Bildpunkte(z, Teile(feuler).kp1->width(), Teile(feuler).kp1->height())[2],
             pixelVorher);
    // The results found belong to the graph before the change: an undo shows
    // another graph than the one shown a moment ago, and the list is emptied.
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 0);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Eulerkreise gefunden"));
    QCOMPARE(Teile(feuler).LKnoten->GewaehlteZeile(), -1);

    Taste(Qt::ControlModifier | Qt::Key_Y);
    Vergleichen(z, nachher);
    QCOMPARE(z.Knotenzahl(), knotenNachher);
    if (knotenNachher >= 2) {
        QCOMPARE(Bildpunkte(z, Teile(feuler).kp1->width(), Teile(feuler).kp1->height())[2],
                 pixelNachher);
    }
    Taste(Qt::ControlModifier | Qt::Key_Z);
    Vergleichen(z, vorher);
    Taste(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
    Vergleichen(z, nachher);
}

namespace {

enum class Lauf { Suche, Wiedergabe, Zaehlung };

// K9 without the edges A-E and D-E: every change of the table changes it, and each
// run on it pauses (more than a hundred trails, a count of some milliseconds).
QByteArray DichterGraph() {
    QByteArray datei;
    for (int i = 1; i <= 9; ++i) {
        datei += QStringLiteral("%1\t(%2|%3)\r\n")
                     .arg(QChar(u'@' + i))
                     .arg(i - 5)
                     .arg(i % 2 * 2)
                     .toLatin1();
    }
    datei += "#\r\n";
    for (int a = 1; a <= 9; ++a) {
        for (int b = a + 1; b <= 9; ++b) {
            if (b == 5 && (a == 1 || a == 4)) {
                continue;
            }
            datei += QStringLiteral("%1-%2\r\n").arg(QChar(u'@' + a), QChar(u'@' + b)).toLatin1();
        }
    }
    return datei + "#\r\n";
}

} // namespace

Q_DECLARE_METATYPE(Lauf)

void FensterVerlaufTest::nichtsAendertSichImLauf_data() {
    QTest::addColumn<Lauf>("lauf");
    QTest::addColumn<Aenderung>("aenderung");
    QList<std::pair<const char*, Aenderung>> aenderungen = Aenderungen();
    aenderungen.append({"Strg+Z", [this] { Taste(Qt::ControlModifier | Qt::Key_Z); }});
    aenderungen.append({"Strg+Y", [this] { Taste(Qt::ControlModifier | Qt::Key_Y); }});
    const std::pair<const char*, Lauf> laeufe[] = {
        {"search", Lauf::Suche}, {"replay", Lauf::Wiedergabe}, {"count", Lauf::Zaehlung}};
    for (const auto& [laufname, lauf] : laeufe) {
        for (const auto& [name, aenderung] : aenderungen) {
            QTest::addRow("%s, %s", laufname, name) << lauf << aenderung;
        }
    }
}

void FensterVerlaufTest::nichtsAendertSichImLauf() {
    QFETCH(Lauf, lauf);
    QFETCH(Aenderung, aenderung);
    const Graphzustand& z = feuler->Zustand();
    QFile datei(ordner.filePath(QStringLiteral("dicht.egr")));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(DichterGraph());
    datei.close();
    antwort = datei.fileName();
    QTest::mouseClick(Teile(feuler).S4, Qt::LeftButton);
    QCOMPARE(z.Kantenzahl(), 34);
    // A step to undo and one to redo, so that both keys would change the graph.
    QTest::keyClicks(Teile(feuler).Edit1, QStringLiteral("A"));
    QTest::keyClicks(Teile(feuler).Edit2, QStringLiteral("E"));
    QTest::mouseClick(Teile(feuler).B_Kante, Qt::LeftButton);
    Teile(feuler).LKnoten->setFocus();
    Taste(Qt::ControlModifier | Qt::Key_Z);
    QCOMPARE(z.Kantenzahl(), 34);
    Taste(Qt::ControlModifier | Qt::Key_Y);
    Taste(Qt::ControlModifier | Qt::Key_Z);
    const auto felderLeeren = [this] {
        for (QLineEdit* feld :
             {Teile(feuler).EditX, Teile(feuler).EditY, Teile(feuler).Edit1, Teile(feuler).Edit2}) {
            feld->clear();
        }
    };
    felderLeeren();
    if (lauf == Lauf::Wiedergabe) {
        InDerPause([this] { QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton); });
        QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
        QCOMPARE(feuler->Ergebnisse().Anzahl(), 100);
        Teile(feuler).Liste_E->ZeileWaehlen(0);
    }
    const Abbild vorher(z);
    bool imLauf = false;
    QString titel;
    Qt::CursorShape zeiger = Qt::ArrowCursor;
    const auto stoppen = [this, lauf] {
        QTest::mouseClick(lauf == Lauf::Wiedergabe ? Teile(feuler).B_Anzeige
                                                   : Teile(feuler).B_Suchen,
                          Qt::LeftButton);
    };
    const auto imLaufAendern = [&] {
        imLauf = !z.Fertig && feuler->LaufendeLaeufe() == 1;
        // The window shows that it works, and at what.
        titel = feuler->windowTitle();
        zeiger = Teile(feuler).kp1->cursor().shape();
        // Where the user's keys go: the count's menu has just closed.
        feuler->activateWindow();
        Teile(feuler).LKnoten->setFocus();
        aenderung();
        Vergleichen(z, vorher);
        QVERIFY(!z.Ziehen && !z.Kantenzug);
        stoppen();
    };
    switch (lauf) {
    case Lauf::Suche:
        InDerPause(imLaufAendern);
        QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
        break;
    case Lauf::Wiedergabe:
        InDerPause(imLaufAendern);
        QTest::mouseClick(Teile(feuler).B_Anzeige, Qt::LeftButton);
        break;
    case Lauf::Zaehlung: {
        // The first timer fires in the menu, the second in the count's first pause.
        InDerPause([&] { InDerPause(imLaufAendern); });
        MenueeintragWaehlen(*feuler, QStringLiteral("Genau zählen"));
        break;
    }
    }
    QVERIFY(imLauf);
    const char* taetigkeit = lauf == Lauf::Suche        ? "sucht …"
                             : lauf == Lauf::Wiedergabe ? "spielt ab …"
                                                        : "zählt …";
    QCOMPARE(titel, QStringLiteral("dicht.egr – Zyklomat – ") + QString::fromUtf8(taetigkeit));
    QCOMPARE(zeiger, Qt::BusyCursor);
    QTRY_VERIFY(z.Fertig);
    QCOMPARE(feuler->windowTitle(), QStringLiteral("dicht.egr – Zyklomat"));
    QVERIFY(Teile(feuler).kp1->cursor().shape() != Qt::BusyCursor);
    Vergleichen(z, vorher);
    if (lauf == Lauf::Wiedergabe) {
        // The replay ended on the graph it began with, and its picture is there to save.
        QVERIFY(feuler->Kp2Inhalt().has_value());
    }
    // Free again: the change goes through.
    felderLeeren();
    feuler->activateWindow();
    Teile(feuler).LKnoten->setFocus();
    aenderung();
    QVERIFY(Abbild(z).knoten != vorher.knoten || Abbild(z).kanten != vorher.kanten ||
            std::memcmp(z.Punkte.data(), vorher.punkte.data(), sizeof(vorher.punkte)) != 0);
}

void FensterVerlaufTest::mehrereSchritte() {
    const Graphzustand& z = feuler->Zustand();
    const Abbild haus(z);
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    QTest::keyClicks(Teile(feuler).EditX, QStringLiteral("1"));
    QTest::keyClicks(Teile(feuler).EditY, QStringLiteral("1"));
    QTest::mouseClick(Teile(feuler).B_Knoten, Qt::LeftButton);
    const Abbild einKnoten(z);
    QTest::mouseClick(Teile(feuler).B_Knoten, Qt::LeftButton);
    QCOMPARE(z.Knotenzahl(), 2);

    Taste(Qt::ControlModifier | Qt::Key_Z);
    Taste(Qt::ControlModifier | Qt::Key_Z);
    QCOMPARE(z.Knotenzahl(), 0);
    Taste(Qt::ControlModifier | Qt::Key_Z);
    Vergleichen(z, haus);
    // Back to the example shown at start, and nothing older: the history began there.
    Taste(Qt::ControlModifier | Qt::Key_Z);
    QCOMPARE(z.Knotenzahl(), 8);
    Taste(Qt::ControlModifier | Qt::Key_Z);
    QCOMPARE(z.Knotenzahl(), 8);

    Taste(Qt::ControlModifier | Qt::Key_Y);
    Taste(Qt::ControlModifier | Qt::Key_Y);
    Taste(Qt::ControlModifier | Qt::Key_Y);
    Vergleichen(z, einKnoten);
    // A new change drops the step that could have been redone.
    QTest::mouseClick(Teile(feuler).B_Kante, Qt::LeftButton);
    QTest::keyClicks(Teile(feuler).Edit1, QStringLiteral("A"));
    QTest::keyClicks(Teile(feuler).Edit2, QStringLiteral("A"));
    QTest::mouseClick(Teile(feuler).B_Kante, Qt::LeftButton);
    const Abbild schleife(z);
    QCOMPARE(z.LKanten.Zeilen(), QStringList{QStringLiteral("A-A")});
    Taste(Qt::ControlModifier | Qt::Key_Y);
    Vergleichen(z, schleife);
    Taste(Qt::ControlModifier | Qt::Key_Z);
    Vergleichen(z, einKnoten);
}

void FensterVerlaufTest::gesperrtWaehrendEinesLaufs_data() {
    QTest::addColumn<bool>("wiedergabe");
    QTest::newRow("search") << false;
    QTest::newRow("replay") << true;
}

void FensterVerlaufTest::gesperrtWaehrendEinesLaufs() {
    QFETCH(bool, wiedergabe);
    const Graphzustand& z = feuler->Zustand();
    const Abbild haus(z);
    if (wiedergabe) {
        Suchen();
        Teile(feuler).Liste_E->ZeileWaehlen(0);
    } else {
        Laden(QStringLiteral("Haus des Nikolaus (doppelt)"));
    }
    const Abbild vorher(z);
    const int gefunden = feuler->Ergebnisse().Anzahl();
    bool gesehen = false;
    const auto imLauf = [&] {
        if (gesehen) {
            return;
        }
        gesehen = true;
        QVERIFY(!z.Fertig);
        Taste(Qt::ControlModifier | Qt::Key_Z);
        Vergleichen(z, vorher);
        Taste(Qt::ControlModifier | Qt::Key_Y);
        Vergleichen(z, vorher);
        if (!wiedergabe) {
            // Held back like the load button during a search.
            Taste(Qt::ControlModifier | Qt::Key_O);
            QCOMPARE(gefragt, 0);
        } else {
            // Stopped, the replay still waits out its step: still no undo.
            QTest::mouseClick(Teile(feuler).B_Anzeige, Qt::LeftButton);
            Taste(Qt::ControlModifier | Qt::Key_Z);
            Vergleichen(z, vorher);
        }
    };
    if (wiedergabe) {
        QTimer::singleShot(50, feuler.get(), imLauf);
        QTest::mouseClick(Teile(feuler).B_Anzeige, Qt::LeftButton);
        QCOMPARE(feuler->Ergebnisse().Anzahl(), gefunden);
    } else {
        InDerPause(imLauf);
        QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
        QCOMPARE(feuler->Ergebnisse().Anzahl(), 6880);
    }
    QVERIFY(gesehen);
    QVERIFY(z.Fertig);
    // After the run the keys work again: the last pick is undone.
    Taste(Qt::ControlModifier | Qt::Key_Z);
    if (wiedergabe) {
        QCOMPARE(z.Knotenzahl(), 8);
    } else {
        Vergleichen(z, haus);
    }
}

void FensterVerlaufTest::tastenImTextfeld() {
    // In a text field the keys take back its own typing first, then the graph.
    const Graphzustand& z = feuler->Zustand();
    const Abbild haus(z);
    QTest::mouseClick(Teile(feuler).Edit1, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("B"));
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    QCOMPARE(z.Knotenzahl(), 0);
    QCOMPARE(QApplication::focusWidget(), Teile(feuler).Edit1);
    Taste(Qt::ControlModifier | Qt::Key_Z);
    QCOMPARE(Teile(feuler).Edit1->text(), QString());
    QCOMPARE(z.Knotenzahl(), 0);
    Taste(Qt::ControlModifier | Qt::Key_Z);
    Vergleichen(z, haus);
    QCOMPARE(Teile(feuler).Edit1->text(), QString());
    // Redo likewise: the field's typing comes back first, then the clearing.
    Taste(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
    QCOMPARE(Teile(feuler).Edit1->text(), QStringLiteral("B"));
    Vergleichen(z, haus);
    Taste(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
    QCOMPARE(z.Knotenzahl(), 0);
    // And so in the examples box, whose text is typed too.
    Teile(feuler).Liste->setFocus();
    Taste(Qt::ControlModifier | Qt::Key_Z);
    Vergleichen(z, haus);
    QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Haus des Nikolaus"));
}

void FensterVerlaufTest::ladenUndSpeichernMitTasten() {
    QVERIFY(Teile(feuler).S4->toolTip().contains(QStringLiteral("Strg+O")));
    QVERIFY(Teile(feuler).S1->toolTip().contains(QStringLiteral("Strg+S")));
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    antwort = ordner.filePath(QStringLiteral("leer.egr"));
    Taste(Qt::ControlModifier | Qt::Key_S);
    QCOMPARE(gefragt, 1);
    QFile gespeichert(antwort);
    QVERIFY(gespeichert.open(QIODevice::ReadOnly));
    QCOMPARE(gespeichert.readAll(), QByteArray("#\r\n#\r\n"));

    Taste(Qt::ControlModifier | Qt::Key_Z);
    QCOMPARE(feuler->Zustand().Knotenzahl(), 5);
    // The graph shown now is in no file: loading over it asks first.
    QString frage;
    FrageBeantworten(QStringLiteral("Verwerfen"), &frage);
    Taste(Qt::ControlModifier | Qt::Key_O);
    QCOMPARE(frage, QStringLiteral("Der Graph wurde geändert. Vorher speichern?"));
    QCOMPARE(gefragt, 2);
    QCOMPARE(feuler->Zustand().Knotenzahl(), 0);
}

void FensterVerlaufTest::schliessfrage_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("geschlossen");
    QTest::addColumn<QString>("fehler");
    QTest::newRow("Verwerfen") << "Verwerfen"
                               << "" << true << "";
    QTest::newRow("Abbrechen") << "Abbrechen"
                               << "" << false << "";
    QTest::newRow("Speichern") << "Speichern"
                               << "haus.egr" << true << "";
    QTest::newRow("Speichern, dialog cancelled") << "Speichern"
                                                 << "" << false << "";
    QTest::newRow("Speichern fails") << "Speichern"
                                     << "fehlt/haus.egr" << false << "Ungültiger Dateiname.";
}

void FensterVerlaufTest::schliessfrage() {
    QFETCH(QString, knopf);
    QFETCH(QString, datei);
    QFETCH(bool, geschlossen);
    QFETCH(QString, fehler);
    antwort = datei.isEmpty() ? QString() : ordner.filePath(datei);
    // An edge drawn with the mouse is an edit.
    QTest::mousePress(Teile(feuler).kp1, Qt::MiddleButton, {}, Pixel(4));
    QTest::mouseRelease(Teile(feuler).kp1, Qt::MiddleButton, {}, Pixel(5));
    QCOMPARE(feuler->Zustand().Kantenzahl(), 9);

    QString fehlertext;
    Beantworten([&fehlertext](QMessageBox* box) {
        if (box->icon() != QMessageBox::Critical) {
            return false;
        }
        fehlertext = box->text();
        box->accept();
        return true;
    });
    QString fragetext;
    QCOMPARE(Schliessen(knopf, &fragetext), geschlossen);
    QCOMPARE(fragetext, QStringLiteral("Der Graph wurde geändert. Vor dem Beenden speichern?"));
    QCOMPARE(feuler->isVisible(), !geschlossen);
    QCOMPARE(fehlertext, fehler);
    QCOMPARE(gefragt, knopf == QLatin1String("Speichern") ? 1 : 0);
    if (!datei.isEmpty() && fehler.isEmpty()) {
        QFile gespeichert(antwort);
        QVERIFY(gespeichert.open(QIODevice::ReadOnly));
        QVERIFY(gespeichert.readAll().contains("\r\nD-E\r\n"));
    }
    if (!geschlossen) {
        // Still unsaved: the next close asks again.
        QCOMPARE(Schliessen(QStringLiteral("Verwerfen"), &fragetext), true);
    }
}

void FensterVerlaufTest::schliessfrageWaehrendDerSuche_data() {
    QTest::addColumn<QString>("knopf");
    QTest::newRow("Abbrechen") << "Abbrechen";
    QTest::newRow("Verwerfen") << "Verwerfen";
}

void FensterVerlaufTest::schliessfrageWaehrendDerSuche() {
    QFETCH(QString, knopf);
    const bool verwerfen = knopf == QLatin1String("Verwerfen");
    Laden(QStringLiteral("Haus des Nikolaus (doppelt)"));
    // Moving a node by the fields is an edit; the graph keeps its edges and results.
    ZeileAnklicken(Teile(feuler).LKnoten, 0);
    QTest::keyClicks(Teile(feuler).EditX, QStringLiteral("2,5"));
    QTest::keyClicks(Teile(feuler).EditY, QStringLiteral("-1"));
    QTest::mouseClick(Teile(feuler).B_Aendern, Qt::LeftButton);
    bool geschlossen = true;
    InDerPause([&] { geschlossen = Schliessen(knopf); });
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(geschlossen, verwerfen);
    QCOMPARE(feuler->isVisible(), !verwerfen);
    // Abbrechen lets the search run on to its end; Verwerfen stopped it first.
    QCOMPARE(feuler->Ergebnisse().Anzahl(), verwerfen ? 100 : 6880);
    QVERIFY(feuler->Zustand().Fertig);
}

void FensterVerlaufTest::keineFrage_data() {
    QTest::addColumn<Aenderung>("aenderung");
    const auto fenster = [this] { return feuler.get(); };
    const auto bearbeiten = [fenster] {
        QTest::keyClicks(Teile(fenster()).Edit1, QStringLiteral("A"));
        QTest::keyClicks(Teile(fenster()).Edit2, QStringLiteral("E"));
        QTest::mouseClick(Teile(fenster()).B_Kante, Qt::LeftButton);
        QCOMPARE(fenster()->Zustand().Kantenzahl(), 9);
    };
    QTest::newRow("nothing done") << Aenderung([] {});
    QTest::newRow("zoomed and cleared") << Aenderung([fenster] {
        QTest::mouseClick(Teile(fenster()).S5, Qt::LeftButton);
        QTest::mouseClick(Teile(fenster()).S2, Qt::LeftButton);
    });
    QTest::newRow("edited, then saved") << Aenderung([this, bearbeiten] {
        bearbeiten();
        antwort = ordner.filePath(QStringLiteral("gesichert.egr"));
        QTest::mouseClick(Teile(feuler).S1, Qt::LeftButton);
        QCOMPARE(gefragt, 1);
    });
    QTest::newRow("edited, then picked, edits discarded") << Aenderung([this, bearbeiten] {
        bearbeiten();
        FrageBeantworten(QStringLiteral("Verwerfen"));
        Laden(QStringLiteral("Petersen-Graph"));
        QCOMPARE(feuler->Zustand().Knotenzahl(), 10);
    });
    QTest::newRow("edited, then undone") << Aenderung([this, bearbeiten] {
        bearbeiten();
        Taste(Qt::ControlModifier | Qt::Key_Z);
    });
    QTest::newRow("edited, saved, edited, undone") << Aenderung([this, bearbeiten] {
        bearbeiten();
        antwort = ordner.filePath(QStringLiteral("gesichert.egr"));
        Taste(Qt::ControlModifier | Qt::Key_S);
        ZeileAnklicken(Teile(feuler).LKanten, 0);
        QTest::mouseClick(Teile(feuler).B_KanteLoeschen, Qt::LeftButton);
        QCOMPARE(feuler->Zustand().Kantenzahl(), 8);
        Taste(Qt::ControlModifier | Qt::Key_Z);
    });
}

void FensterVerlaufTest::keineFrage() {
    QFETCH(Aenderung, aenderung);
    aenderung();
    const Meldung meldung = MeldungLesen([this] { QVERIFY(feuler->close()); });
    QVERIFY(!meldung.gesehen);
    QVERIFY(!feuler->isVisible());
}

void FensterVerlaufTest::ersetzenFragtZuerst_data() {
    QTest::addColumn<bool>("datei"); // load a file; else pick the next example
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<bool>("ersetzt");
    QTest::newRow("pick, Abbrechen") << false << "Abbrechen" << false;
    QTest::newRow("pick, Verwerfen") << false << "Verwerfen" << true;
    QTest::newRow("pick, Speichern") << false << "Speichern" << true;
    QTest::newRow("load, Abbrechen") << true << "Abbrechen" << false;
    QTest::newRow("load, Verwerfen") << true << "Verwerfen" << true;
}

void FensterVerlaufTest::ersetzenFragtZuerst() {
    QFETCH(bool, datei);
    QFETCH(QString, knopf);
    QFETCH(bool, ersetzt);
    const Graphzustand& z = feuler->Zustand();
    QTest::keyClicks(Teile(feuler).Edit1, QStringLiteral("A"));
    QTest::keyClicks(Teile(feuler).Edit2, QStringLiteral("E"));
    QTest::mouseClick(Teile(feuler).B_Kante, Qt::LeftButton);
    const Abbild bearbeitet(z);
    QString frage;
    FrageBeantworten(knopf, &frage);
    if (datei) {
        QFile f(ordner.filePath(QStringLiteral("haus.egr")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Hausdatei);
        f.close();
        antwort = f.fileName();
        Taste(Qt::ControlModifier | Qt::Key_O);
    } else {
        antwort = ordner.filePath(QStringLiteral("gesichert.egr"));
        Teile(feuler).Liste->setFocus();
        Taste(Qt::Key_Down);
    }
    QCOMPARE(frage, QStringLiteral("Der Graph wurde geändert. Vorher speichern?"));
    if (!ersetzt) {
        Vergleichen(z, bearbeitet);
        // The box names the example shown, not the one that was declined.
        QCOMPARE(Teile(feuler).Liste->currentText(), QStringLiteral("Haus des Nikolaus"));
        QCOMPARE(gefragt, 0); // no file dialog after Abbrechen
        return;
    }
    QVERIFY(Abbild(z).kanten != bearbeitet.kanten || Abbild(z).knoten != bearbeitet.knoten);
    if (knopf == QLatin1String("Speichern")) {
        QFile gesichert(antwort);
        QVERIFY(gesichert.open(QIODevice::ReadOnly));
        QVERIFY(gesichert.readAll().contains("\r\nA-E\r\n"));
    }
    // The edits are one undo away.
    Teile(feuler).LKnoten->setFocus();
    Taste(Qt::ControlModifier | Qt::Key_Z);
    Vergleichen(z, bearbeitet);
}

void FensterVerlaufTest::herkunftFolgtDemVerlauf() {
    // The examples box and the title name what is shown, also after undo and redo.
    const auto box = [this] { return Teile(feuler).Liste->currentText(); };
    QCOMPARE(feuler->windowTitle(), QStringLiteral("Zyklomat"));
    Laden(QStringLiteral("Petersen-Graph"));
    Taste(Qt::ControlModifier | Qt::Key_Z);
    QCOMPARE(box(), QStringLiteral("Haus des Nikolaus"));
    Taste(Qt::ControlModifier | Qt::Key_Y);
    QCOMPARE(box(), QStringLiteral("Petersen-Graph"));
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    QCOMPARE(box(), QString());
    Taste(Qt::ControlModifier | Qt::Key_Z);
    QCOMPARE(box(), QStringLiteral("Petersen-Graph"));

    QFile f(ordner.filePath(QStringLiteral("viereck.egr")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Hausdatei);
    f.close();
    antwort = f.fileName();
    Taste(Qt::ControlModifier | Qt::Key_O);
    QCOMPARE(box(), QString());
    QCOMPARE(feuler->windowTitle(), QStringLiteral("viereck.egr – Zyklomat"));
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    QCOMPARE(feuler->windowTitle(), QStringLiteral("Zyklomat"));
    Taste(Qt::ControlModifier | Qt::Key_Z);
    QTest::keyClicks(Teile(feuler).Edit1, QStringLiteral("A"));
    QTest::keyClicks(Teile(feuler).Edit2, QStringLiteral("E"));
    QTest::mouseClick(Teile(feuler).B_Kante, Qt::LeftButton);
    QCOMPARE(feuler->windowTitle(), QStringLiteral("viereck.egr* – Zyklomat"));
    antwort = ordner.filePath(QStringLiteral("klasse7.egr"));
    Taste(Qt::ControlModifier | Qt::Key_S);
    QCOMPARE(feuler->windowTitle(), QStringLiteral("klasse7.egr – Zyklomat"));
    // Saved, then undone: the graph shown is in no file, and closing asks.
    Teile(feuler).LKnoten->setFocus();
    Taste(Qt::ControlModifier | Qt::Key_Z);
    QCOMPARE(feuler->windowTitle(), QStringLiteral("viereck.egr* – Zyklomat"));
    QString frage;
    QVERIFY(Schliessen(QStringLiteral("Verwerfen"), &frage));
    QCOMPARE(frage, QStringLiteral("Der Graph wurde geändert. Vor dem Beenden speichern?"));
}

void FensterVerlaufTest::zoomNurBeiLadeschritten() {
    const Graphzustand& z = feuler->Zustand();
    QTest::mouseClick(Teile(feuler).S5, Qt::LeftButton);
    const double gross = z.Zoom;
    QVERIFY(gross > 1.0);
    QTest::keyClicks(Teile(feuler).Edit1, QStringLiteral("A"));
    QTest::keyClicks(Teile(feuler).Edit2, QStringLiteral("E"));
    QTest::mouseClick(Teile(feuler).B_Kante, Qt::LeftButton);
    QTest::mouseClick(Teile(feuler).S5, Qt::LeftButton);
    const double groesser = z.Zoom;
    QVERIFY(groesser > gross);
    // An edit did not set the zoom: its undo keeps the zoom chosen since.
    Taste(Qt::ControlModifier | Qt::Key_Z);
    QCOMPARE(z.Kantenzahl(), 8);
    QCOMPARE(z.Zoom, groesser);
    // A pick set it to 1: its undo brings back the zoom before it.
    Laden(QStringLiteral("Petersen-Graph"));
    QCOMPARE(z.Zoom, 1.0);
    Taste(Qt::ControlModifier | Qt::Key_Z);
    QCOMPARE(z.Zoom, groesser);
}

QTEST_MAIN(FensterVerlaufTest)
#include "tst_fenster_verlauf.moc"
