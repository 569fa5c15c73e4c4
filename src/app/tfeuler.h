// The main window: its controls, laid out as designed, and the handlers that turn
// each event into one call of the logic plus what the window must show.
#pragma once

#include "bildausgabe.h"
#include "ergebnisliste.h"
#include "graphtor.h"
#include "graphzustand.h"
#include "laufsteuerung.h"
#include "wiedergabe.h"
#include "zaehlaufsicht.h"
#include "zeichenmittel.h"
#include "zoomschritt.h"

#include <QSize>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class Animationsansicht;
class Beispielbox;
class Dockanordnung;
class Ergebnisansicht;
class Graphansicht;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QShortcut;
class QRadioButton;
class QScrollArea;
class QToolButton;
class Zeilenansicht;
struct Bearbeitungsfolge;
struct Suchschritt;
struct Mausfolge;

class Tfeuler : public QWidget {
    Q_OBJECT
public:
    explicit Tfeuler(QWidget* eltern = nullptr);
    ~Tfeuler() override;

    /// The graph shown, for reading: every change passes the gate.
    const Graphzustand& Zustand() const { return tor.Zustand(); }
    /// The undo history and whether a run holds the graph.
    const Graphtor& Tor() const { return tor; }
    /// The runs on the stack, the result list's origin and a watched search's pace.
    const Laufsteuerung& Laeufe() const { return laeufe; }
    /// The lines of the result list Liste_E.
    const Ergebnisliste& Ergebnisse() const { return ergebnisse; }

    /// Asks for a graph file's name; an empty text means the dialog was cancelled.
    enum class Dateidialog { Laden, Speichern, BildSpeichern, ListeSpeichern };
    /// Puts another way of asking in place of the file dialogs (tests, a window that
    /// opens a file given on the command line).
    void DateidialogErsetzen(std::function<QString(Dateidialog)> waehlen);
    /// The window's own file dialog, as it asks when nothing has replaced it.
    QString DateidialogZeigen(Dateidialog art);
    /// Lets the user set up the printer; false when the dialog was cancelled.
    void DruckdialogErsetzen(std::function<bool(QPrinter&)> waehlen);
    /// Into the presentation view and out of it (F11, Esc, the graph view's menu); none
    /// where nothing shows the window full screen.
    void PraesentationsschalterSetzen(std::function<void()> umschalten);
    /// The client area as built; a smaller screen gets a smaller window (Fensteranzeige),
    /// whose drawing areas, and if need be the node list, give up the missing pixels.
    static constexpr QSize Baugroesse{1120, 749};
    /// The width of the left column.
    static constexpr int Spaltenbreite = 201;
    /// Into the presentation view or out of it: there the graph and the replay are drawn
    /// as large as their areas allow, with thick lines, the texts pupils read are large,
    /// and the replay's pace follows + and -. Outside it the pace is always the built one.
    void AnzeigeSetzen(bool praesentation);
    bool Praesentation() const { return praesentation; }
    /// The pause between two arrows of a replay, in milliseconds.
    int Schrittpause() const;
    /// The replay's pause outside the presentation view: the built pace; a test that only
    /// wants a replay's end sets 0 instead of waiting it out.
    void WiedergabetaktSetzen(int millisekunden) { wiedergabetakt = millisekunden; }
    /// The wait after each step of a watched search; + and - change it as they go.
    void VerfolgungstaktSetzen(int millisekunden) { laeufe.TaktSetzen(millisekunden); }
    /// The bounds of an exact count ("Genau zählen"); tests set small ones to reach them.
    void ZaehlgrenzenSetzen(const Zaehlgrenzen& grenzen) { zaehlgrenzen = grenzen; }

    /// The picture "Bild speichern …" saves: the graph of kp1, what kp2 shows, or the
    /// finished replay of the selected result line; "Suchbaum speichern …" the search tree.
    enum class Bildquelle { Graph, Wiedergabe, GewaehlteZeile, Suchbaum };

    /// While this many stopped runs wait on the stack, a further start is ignored, as if
    /// its button were disabled.
    static constexpr int LaufgrenzeVerschachtelt = Laufsteuerung::GrenzeVerschachtelt;
    /// Searches, replays and counts on the stack, the running one included.
    int LaufendeLaeufe() const { return laeufe.Laufende(); }

public slots:
    void FormShow();
    void R1C();
    void CB6C();
    void Beispielrufen();
    void kp1Paint();
    void SGroesse(Zoomknopf knopf);

    void B_SuchenC();
    void B_AnzeigeC();
    /// "Genau zählen" in the context menu of Liste_E: the exact total in the mode as it stands.
    void GenauZaehlenC();

    void B_KnotenC();
    void B_AendernC();
    void B_LoeschenC();
    void B_KanteC();
    void B_KanteLoeschenC();
    void LB7C();

    void kp1MD(Qt::MouseButton knopf, int x, int y);
    void kp1MM(int x, int y);
    void kp1MU(Qt::MouseButton knopf, int x, int y);
    /// A double tap on kp1: a node at the nearest half-unit point of empty ground, or an
    /// edge begun on a node (tafelbedienung.cpp).
    void kp1DK(int x, int y);
    /// Esc while an edge begun by a double tap waits: drops it. @return whether one waited.
    bool TafelkanteAbbrechenC();

    void SLaden();
    /// The open button's load of the chosen file, with its resets and its error box.
    void DateiOeffnen(const QString& pfad);
    void SSpeichern();
    void SLoeschen();

    // Undo and redo (Ctrl+Z; Ctrl+Y or Ctrl+Shift+Z); nothing while a run holds the graph.
    void Rueckgaengig();
    void Wiederholen();

    // Pictures, printing and the result list as text (ausgaben.cpp); the context
    // menus and shortcuts that call them are set up in kontextmenues.cpp.
    void BildSpeichernC(Bildquelle quelle);
    void DruckenC();
    void ZeileKopierenC();
    void AlleZeilenKopierenC();
    void ListeSpeichernC();
    void WarumKeinEulerkreisC();
    /// A double-click on the result list: the replay's command, except that the line
    /// "kein Eulerkreis möglich" shows why instead.
    void Liste_EDoppelklick();
    /// "Suche verfolgen" (kp2's menu, F5): the search of the mode, slowly, each step drawn
    /// on kp2 with a line that says what happened (suchverfolgung.cpp).
    void SucheVerfolgenC();

public:
    /// Nothing runs: the list and the pictures stand still and may be read.
    bool AusgabenFrei() const { return Zustand().Fertig; }
    /// The last search was an Euler search that ran to its end and found nothing.
    bool KeinEulerkreis() const { return keinEulerkreis; }
    /// The picture of the selected result line's finished replay; none when the line
    /// is no replayable line.
    std::optional<Bildseite> GewaehlteWiedergabe() const;
    /// What kp2 shows, to be saved or printed: the last replay as it ended, or why no
    /// Euler trail exists; none before either, and none once the graph has changed.
    const std::optional<Bildseite>& Kp2Inhalt() const { return kp2Inhalt; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // The context menus and their shortcuts (kontextmenues.cpp) are the window's own.
    friend void ErgebnismenueFuellen(QMenu& menue, Tfeuler& fenster);
    friend void GraphmenueFuellen(QMenu& menue, Tfeuler& fenster);
    friend void WiedergabemenueFuellen(QMenu& menue, Tfeuler& fenster);
    friend void KontextmenuesEinrichten(Tfeuler& fenster);

    /// Every change of the graph passes here; while a run holds the graph, none does.
    /// It keeps the graph, the undo history and whether the graph holds unsaved edits.
    Graphtor tor;
    Laufsteuerung laeufe{tor};
    using Lauf = Laufsteuerung::Lauf;
    Ergebnisliste ergebnisse;
    std::optional<Bildseite> kp2Inhalt;
    std::function<QString(Dateidialog)> DateiWaehlen;
    std::function<bool(QPrinter&)> DruckerWaehlen;
    std::function<void()> PraesentationUmschalten;
    int wiedergabetakt = static_cast<int>(Wiedergabepause);
    Zaehlgrenzen zaehlgrenzen;

    // Containers.
    QWidget* Panel2;
    QWidget* Panel4;
    QWidget* eulergraph;
    QWidget* Panel12;
    QWidget* Panel1;
    QFrame* Panel10;
    QWidget* Panel6;
    QLabel* Panel8;
    QWidget* Panel11;
    QFrame* Panel9;
    QWidget* Panel5;

    // Tool bar.
    QToolButton* S5;
    QToolButton* S6;
    QToolButton* S3;
    QToolButton* S4;
    QToolButton* S1;
    QToolButton* S2;

    // Left column.
    QWidget* R1;
    QRadioButton* R1Euler;
    QRadioButton* R1Hamilton;
    QLabel* Label3;
    Zeilenansicht* LKnoten;
    QLabel* Label4;
    QLineEdit* EditX;
    QLabel* Label5;
    QLineEdit* EditY;
    QPushButton* B_Knoten;
    QPushButton* B_Loeschen;
    QPushButton* B_Aendern;
    QLabel* Label6;
    Zeilenansicht* LKanten;
    QLabel* Label7;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* B_Kante;
    QPushButton* B_KanteLoeschen;
    QCheckBox* C_Punkte;
    QCheckBox* CB_Pfad;
    QPushButton* B_Suchen;
    QPushButton* B_Anzeige;

    // Views and the bottom row.
    Animationsansicht* kp2;
    Ergebnisansicht* Liste_E;
    Graphansicht* kp1;
    QLabel* Label1;
    QLabel* Label2;
    Beispielbox* Liste;

    void Aufbauen();
    void LinkeSpalteAufbauen();
    void RechteSpalteAufbauen();
    void MitteAufbauen();
    void Benennen();
    void TabfolgeSetzen();
    void Verbinden();
    /// The whiteboard's double taps and the Entf key on the node and edge lists.
    void TafelAnbinden();
    /// F11 and Esc for the presentation view (praesentation.cpp).
    void PraesentationAnbinden();

    /// "Euler" or "Hamilton" by the mode.
    QString Moduswort() const;
    /// Sets the status label's reset text, "0 Eulerkreise gefunden" or "0 Hamiltonkreise gefunden".
    void LabelZuruecksetzen();
    /// Empties the result list and sets the status label's reset text.
    void ErgebnisseZuruecksetzen();
    void SuchKnoepfe(bool frei);
    void AnzeigeKnoepfe(bool frei);
    /// The head of every search: running state, captions, buttons, an empty list, and
    /// where the list comes from.
    void SucheBeginnen(bool nurPfad, int auswahl);
    /// The tail of every search click: idle state, captions, buttons, report, and the
    /// list's whole total when the search ran to its end.
    void SucheAbschliessen(bool nurPfad, bool abgeschlossen);
    /// While a run holds the graph, the controls that would replace it (the examples
    /// box, load, clear) are disabled and the views show a busy cursor.
    void GraphSperren(bool gesperrt);
    /// Exact totals (genauzaehlen.cpp): the menu entry, the count after a search that
    /// stopped at its limit, and the count as a run of its own.
    void GenauZaehlenEinrichten();
    void NachDerSucheZaehlen(bool hamilton, bool nurPfad, int auswahl);
    void GenauZaehlen(bool hamilton, bool nurPfad, int auswahl);
    void FolgeAnwenden(const Bearbeitungsfolge& folge);
    /// A command of the fields and buttons, through the gate; its messages follow.
    void Bearbeiten(const std::function<Bearbeitungsfolge(Graphzustand&)>& befehl);
    void MausfolgeAnwenden(const Mausfolge& folge);
    /// Asks for a name and writes the graph. @return whether the graph was written.
    bool GraphSpeichern();

    // Undo and redo keys, in verlaufsanbindung.cpp.
    void VerlaufAnbinden();
    /// After an undo or redo: the list and the selections belong to the graph before.
    void NachDemRuecksprung();

    // What follows a change of the graph and the holding of the graph, in graphaenderung.cpp.
    void GraphaenderungAnbinden();
    /// Redraws, and drops what kp2 showed of the graph before.
    void GraphGeaendert();
    /// "Zyklomat", or the file's name before it, with "*" after that name while the graph
    /// holds unsaved edits, and what a run does.
    void TitelSetzen();
    /// The examples box names the example shown, or nothing. @param getipptesBehalten a
    /// name being typed that names the example shown stays as typed.
    void BeispielnameZeigen(bool getipptesBehalten = true);
    /// Before the graph shown is replaced by a load or a pick: asks whether unsaved edits
    /// are to be saved first. @return whether to go on.
    bool ErsetzenBestaetigt();
    /// The question before closing a graph with unsaved edits. @return whether to close.
    bool SchliessenBestaetigt();
    /// Speichern, Verwerfen or Abbrechen on unsaved edits. @return whether to go on.
    bool SpeichernFragen(const QString& frage);
    bool DruckdialogZeigen(QPrinter& drucker);
    /// The print dialog, the context menus and shortcuts, and forgetting a search's
    /// finding when the list is emptied.
    void AusgabenEinrichten();
    /// Notes after each search's report whether it was an Euler search that found nothing.
    void SuchergebnisMerken(bool abgeschlossen);
    /// Replays the line in kp2 and keeps what kp2 shows at its end for saving and printing.
    void WiedergabeZeigen(const QString& zeile);

    Dockanordnung* eulergraphDock = nullptr;
    bool gezeigt = false;
    /// The graph file last loaded or saved: where the graph file dialogs start.
    QString letzteGraphdatei;
    QString letzteBilddatei;
    QString letzteListendatei;
    bool keinEulerkreis = false;
    /// The space bar and the right arrow of a watched search, enabled only while one goes.
    QList<QShortcut*> taktkuerzel;
    void TaktkuerzelEinrichten();
    /// The wait after a watched search's step: returns when it is over, when a single
    /// step is asked for, or when the run is stopped.
    void VerfolgungWarten();
    /// The space bar, the right arrow, + and - for a watched search, and the focus on kp2;
    /// returns which of its keys were on before, for VerfolgungstastenAus.
    QList<bool> VerfolgungstastenAn();
    void VerfolgungstastenAus(const QList<bool>& vorher);
    /// One step of a watched search on kp2, with its line; a line found is chosen in Liste_E.
    void SuchschrittZeigen(const Suchschritt& schritt, const QString& zeile);
    /// The last line of a watched search: after how many steps it ended, or why it took none.
    void VerfolgungsendeZeigen(int schritte, bool abgeschlossen);
    /// The search tree of the graph in the mode as they stand; none, after a message box
    /// that says why, for a search too large or one without a step.
    std::optional<Bildseite> SuchbaumDesGraphen();
    bool praesentation = false;
    /// The left column scrolls where even a shorter node list leaves it too tall.
    QScrollArea* linkeSpalte = nullptr;
    /// The left column's controls below the node list, with their distance below it.
    std::vector<std::pair<QWidget*, int>> unterDerKnotenliste;
    /// Lays the columns out for the window's size (einteilung.cpp): the right column
    /// half of what the left leaves, the left column fitted to the height, and in the
    /// presentation view the display scale for the views' new sizes.
    void Einteilen();
    void LinkeSpalteEinpassen(int hoehe);
    /// The presentation view's display scale for the graph as it stands now.
    void MassstabEinpassen();
    /// The pace + and - have set, for a moment in the corner of kp2.
    QLabel* tempoanzeige = nullptr;
    void TempoZeigen(const QString& text);
    /// The last left-button drag of a node that became a step of the history, and the
    /// place in the history it made: a double tap on that node takes it back.
    struct Zugschritt {
        int knoten = 0;
        int stelle = 0;
    };
    std::optional<Zugschritt> letzterZug;
    /// How kp1 and kp2 draw for the factor and the view shown.
    Darstellung Bilddarstellung() const;
    /// The replay's pause chosen in the presentation view, one of its steps.
    int praesentationspause = static_cast<int>(Wiedergabepause);
    /// The + and - keys: on in the presentation view and while a search is watched.
    QList<QShortcut*> tempokuerzel;
    void TempotastenSetzen();
    /// + (faster) or -: the watched search's pace while one goes, else the replay's.
    void TempoAendern(bool schneller);
};
