// The main window's handlers: each turns one event into one call of the logic
// plus what the window must show.
#include "tfeuler.h"

#include "animationsansicht.h"
#include "bearbeitungsfolge.h"
#include "beispielbox.h"
#include "beispiele.h"
#include "dockanordnung.h"
#include "ergebnisansicht.h"
#include "fehleranzeige.h"
#include "graphansicht.h"
#include "graphdatei.h"
#include "kantenbearbeitung.h"
#include "knotenbearbeitung.h"
#include "mausbearbeitung.h"
#include "suche.h"
#include "tafelgesten.h"
#include "wiedergabe.h"
#include "zeilenansicht.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// While a search runs, the window reads the clock at every this many pauses.
constexpr int PausenJeUhrblick = 8;

} // namespace

// --- Start-up, mode, examples, closing --------------------------------------

void Tfeuler::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    if (!gezeigt) {
        gezeigt = true;
        FormShow();
    }
}

void Tfeuler::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    Einteilen();
}

void Tfeuler::FormShow() {
    tor.Aendern(Schrittart::Leeren, [](Graphzustand& graph) {
        graph.Zuruecksetzen();
        return true;
    });
    Liste->Fuellen(Beispielnamen());
    Liste->Waehlen(Startbeispiel);
    // The right column takes half of what the left leaves: 459 pixels as built.
    Einteilen();
    Beispielrufen();
    tor.Neubeginn();
}

void Tfeuler::closeEvent(QCloseEvent* ereignis) {
    if (!SchliessenBestaetigt()) {
        ereignis->ignore();
        return;
    }
    // A running search or replay sees the flag at its next pause and unwinds;
    // the program ends once control is back in the event loop.
    tor.Fertig() = true;
    ereignis->accept();
}

QString Tfeuler::Moduswort() const {
    return Zustand().Hamiltonmodus ? QStringLiteral("Hamilton") : QStringLiteral("Euler");
}

void Tfeuler::LabelZuruecksetzen() {
    Label1->setText(QStringLiteral("0 ") + Moduswort() + QStringLiteral("kreise gefunden"));
}

void Tfeuler::ErgebnisseZuruecksetzen() {
    ergebnisse.Leeren();
    LabelZuruecksetzen();
}

void Tfeuler::R1C() {
    tor.ModusSetzen(R1Hamilton->isChecked());
    CB_Pfad->setVisible(Zustand().Hamiltonmodus);
    const QString wort = Moduswort();
    B_Suchen->setText(wort + QStringLiteral("kreis suchen"));
    B_Anzeige->setText(wort + QStringLiteral("kreis anzeigen"));
    Panel8->setText(wort + QStringLiteral("kreise"));
    LabelZuruecksetzen();
}

void Tfeuler::CB6C() {
    Panel8->setText(CB_Pfad->isChecked() ? QStringLiteral("Hamilton-Pfade")
                                         : QStringLiteral("Hamiltonkreise"));
}

void Tfeuler::Beispielrufen() {
    // The chosen entry's own name, whatever the case of the typed text.
    const QString name = Liste->GewaehlterName();
    if (name.isEmpty()) {
        return;
    }
    const int tippfolge = Liste->Tippfolge();
    const bool geladen = !tor.Gehalten() && ErsetzenBestaetigt() &&
                         tor.Aendern(
                             Schrittart::Laden,
                             [&](Graphzustand& graph) {
                                 ErgebnisseZuruecksetzen();
                                 BeispielLaden(graph, name);
                                 return true;
                             },
                             Herkunft{QString(), name}, tippfolge);
    if (!geladen) {
        // The name declined goes from the box, and so does its typing: what is typed
        // next is a new choice, and asks again.
        BeispielnameZeigen(false);
    }
}

// --- Drawing and zoom --------------------------------------------------------

void Tfeuler::kp1Paint() {
    kp1->kp1Paint();
}

void Tfeuler::SGroesse(Zoomknopf knopf) {
    tor.ZoomSetzen(NeuerZoom(Zustand().Zoom, knopf));
    kp1Paint();
}

// --- Search -------------------------------------------------------------------

void Tfeuler::SuchKnoepfe(bool frei) {
    for (QPushButton* knopf :
         {B_Knoten, B_Loeschen, B_Kante, B_KanteLoeschen, B_Anzeige, B_Aendern}) {
        knopf->setEnabled(frei);
    }
}

void Tfeuler::B_SuchenC() {
    const bool nurPfad = CB_Pfad->isChecked();
    if (!Zustand().Fertig) {
        // The stop click: the running search unwinds at its next test of the flag.
        tor.Fertig() = true;
        SucheAbschliessen(nurPfad, false);
        return;
    }
    if (laeufe.ZuTiefVerschachtelt()) {
        return;
    }
    const Lauf lauf(laeufe, QStringLiteral("sucht …"));
    const bool hamilton = Zustand().Hamiltonmodus;
    const int auswahl = LKnoten->GewaehlteZeile();
    SucheBeginnen(nurPfad, auswahl);

    // A search may pause a million times a second. The window handles its events at
    // the first pause and then at most every 5 ms, so a stop click still takes effect
    // at once; the running count is shown at most 25 times a second, all the eye can
    // follow. Even the clock is read only at every eighth pause: a pause takes less
    // than a microsecond, and reading a virtual machine's clock a tenth of that.
    QElapsedTimer seitVerarbeitung;
    QElapsedTimer seitAnzeige;
    int bisZurUhr = 0;
    const auto pause = [&](const QString& labeltext) {
        if (seitVerarbeitung.isValid()) {
            if (--bisZurUhr > 0) {
                return;
            }
            bisZurUhr = PausenJeUhrblick;
            if (!seitVerarbeitung.hasExpired(5)) {
                return;
            }
        }
        if (!labeltext.isEmpty() && (!seitAnzeige.isValid() || seitAnzeige.hasExpired(40))) {
            Label1->setText(labeltext);
            seitAnzeige.start();
        }
        QCoreApplication::processEvents();
        seitVerarbeitung.start();
        bisZurUhr = PausenJeUhrblick;
    };
    bool abgeschlossen = false;
    Behandeln(this, [&] {
        abgeschlossen =
            SucheDurchfuehren(Zustand(), auswahl, nurPfad, ergebnisse, tor.Fertig(), pause);
    });
    SucheAbschliessen(nurPfad, abgeschlossen);
    NachDerSucheZaehlen(hamilton, nurPfad, auswahl);
}

void Tfeuler::SucheBeginnen(bool nurPfad, int auswahl) {
    tor.Fertig() = false;
    B_Suchen->setText(QStringLiteral("Suche stoppen"));
    SuchKnoepfe(false);
    ergebnisse.Leeren();
    laeufe.ListeBegonnen(nurPfad, auswahl);
}

void Tfeuler::SucheAbschliessen(bool nurPfad, bool abgeschlossen) {
    tor.Fertig() = true;
    B_Suchen->setText(Moduswort() + QStringLiteral("kreis suchen"));
    SuchKnoepfe(true);
    Label1->setText(SucheBerichten(ergebnisse, Zustand().Hamiltonmodus, nurPfad, abgeschlossen));
    SuchergebnisMerken(abgeschlossen);
    // A list that ran to its end is its graph's whole total.
    if (abgeschlossen) {
        laeufe.ListeBeendet(Ergebniszeilen(ergebnisse));
    }
}

// --- Replay -------------------------------------------------------------------

void Tfeuler::AnzeigeKnoepfe(bool frei) {
    tor.Fertig() = frei;
    for (QPushButton* knopf :
         {B_Knoten, B_Loeschen, B_Kante, B_KanteLoeschen, B_Suchen, B_Aendern}) {
        knopf->setEnabled(frei);
    }
}

void Tfeuler::B_AnzeigeC() {
    if (!Zustand().Fertig) {
        tor.Fertig() = true;
        return;
    }
    if (laeufe.ZuTiefVerschachtelt()) {
        return;
    }
    const int gewaehlt = Liste_E->GewaehlteZeile();
    if (gewaehlt >= 0 && gewaehlt < ergebnisse.Anzahl()) {
        const Lauf lauf(laeufe, QStringLiteral("spielt ab …"));
        B_Anzeige->setText(QStringLiteral("Anzeigen stoppen"));
        AnzeigeKnoepfe(false);
        WiedergabeZeigen(ergebnisse.Zeile(gewaehlt));
    }
    AnzeigeKnoepfe(true);
    B_Anzeige->setText(Moduswort() + QStringLiteral("kreis anzeigen"));
}

// --- Editing with the fields and buttons ------------------------------------

void Tfeuler::FolgeAnwenden(const Bearbeitungsfolge& folge) {
    if (folge.ErgebnisseZuruecksetzen) {
        ErgebnisseZuruecksetzen();
    }
    if (!folge.Meldung.isEmpty()) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zyklomat"), folge.Meldung,
                        QMessageBox::Ok, this);
        box.exec();
    }
    if (folge.Neuzeichnen) {
        kp1Paint();
    }
    if (!folge.Fehlermeldung.isEmpty()) {
        FehlerZeigen(this, folge.Fehlermeldung);
    }
}

void Tfeuler::Bearbeiten(const std::function<Bearbeitungsfolge(Graphzustand&)>& befehl) {
    std::optional<Bearbeitungsfolge> folge;
    tor.Aendern(Schrittart::Bearbeitung, [&](Graphzustand& graph) {
        folge = befehl(graph);
        if (folge->ErgebnisseZuruecksetzen) {
            ErgebnisseZuruecksetzen();
        }
        return true;
    });
    // Its boxes wait for the user, who may click anything meanwhile: they come when the
    // change has passed the gate and is recorded.
    if (folge) {
        folge->ErgebnisseZuruecksetzen = false;
        FolgeAnwenden(*folge);
    }
}

void Tfeuler::B_KnotenC() {
    Bearbeiten([&](Graphzustand& graph) {
        return KnotenHinzufuegen(graph, EditX->text(), EditY->text());
    });
}

void Tfeuler::B_AendernC() {
    Bearbeiten([&](Graphzustand& graph) {
        return KnotenAendern(graph, LKnoten->GewaehlteZeile(), EditX->text(), EditY->text());
    });
}

void Tfeuler::B_LoeschenC() {
    Bearbeiten([&](Graphzustand& graph) {
        Bearbeitungsfolge folge = KnotenLoeschen(graph, LKnoten->GewaehlteZeile());
        LKnoten->ZeileWaehlen(-1);
        return folge;
    });
}

void Tfeuler::B_KanteC() {
    Bearbeiten(
        [&](Graphzustand& graph) { return KanteHinzufuegen(graph, Edit1->text(), Edit2->text()); });
}

void Tfeuler::B_KanteLoeschenC() {
    Bearbeiten([&](Graphzustand& graph) {
        Bearbeitungsfolge folge = KanteLoeschen(graph, LKanten->GewaehlteZeile());
        LKanten->ZeileWaehlen(-1);
        return folge;
    });
}

void Tfeuler::LB7C() {
    if (const auto texte = KoordinatenUebernehmen(Zustand(), LKnoten->GewaehlteZeile())) {
        EditX->setText(texte->x);
        EditY->setText(texte->y);
    }
}

// --- Editing with the mouse -------------------------------------------------

void Tfeuler::MausfolgeAnwenden(const Mausfolge& folge) {
    if (tor.Gehalten()) {
        kp1->setCursor(Qt::BusyCursor);
    } else if (folge.Zeiger == Mauszeiger::Hand) {
        kp1->setCursor(Qt::PointingHandCursor);
    } else if (folge.Zeiger == Mauszeiger::Pfeil) {
        kp1->setCursor(Qt::ArrowCursor);
    }
    if (folge.Neuzeichnen) {
        kp1Paint();
    }
}

void Tfeuler::kp1MD(Qt::MouseButton knopf, int x, int y) {
    // The click that ends an edge begun by a double-click ends its gesture too.
    const bool tafelkante = TafelkanteOffen(Zustand());
    const Maustaste taste = knopf == Qt::LeftButton    ? Maustaste::Links
                            : knopf == Qt::RightButton ? Maustaste::Rechts
                                                       : Maustaste::Mitte;
    Mausfolge folge;
    if (!tor.GesteBeginnen([&](Graphzustand& graph) {
            folge = MausGedrueckt(graph, taste, x, y, kp1->width(), kp1->height());
        })) {
        return; // a run holds the graph: no drag, no edge
    }
    MausfolgeAnwenden(folge);
    if (tafelkante) {
        tor.GesteAbschliessen();
    }
}

void Tfeuler::kp1MM(int x, int y) {
    Mausfolge folge;
    tor.Geste(
        [&](Graphzustand& graph) { folge = MausBewegt(graph, x, y, kp1->width(), kp1->height()); });
    MausfolgeAnwenden(folge);
}

void Tfeuler::kp1MU(Qt::MouseButton, int x, int y) {
    const bool geste = (Zustand().Ziehen || Zustand().Kantenzug) && !TafelkanteOffen(Zustand());
    const bool zug = Zustand().Ziehen;
    const int knoten = Zustand().Griffknoten;
    const int stelle = tor.Historie().Stelle();
    Mausfolge folge;
    tor.Geste([&](Graphzustand& graph) {
        folge = MausLosgelassen(graph, x, y, kp1->width(), kp1->height());
    });
    MausfolgeAnwenden(folge);
    if (geste) {
        tor.GesteAbschliessen();
    }
    letzterZug.reset();
    if (zug && tor.Historie().Stelle() == stelle + 1) {
        letzterZug = Zugschritt{knoten, stelle + 1};
    }
}

// --- Graph files ----------------------------------------------------------------

QString Tfeuler::DateidialogZeigen(Dateidialog art) {
    const bool speichern = art != Dateidialog::Laden;
    // Loading and saving a graph both start at the graph file last loaded or saved.
    QString* letzte = &letzteGraphdatei;
    QString filter = GraphdateiFilter();
    QString endung = GraphdateiEndung();
    if (art == Dateidialog::BildSpeichern) {
        letzte = &letzteBilddatei;
        filter = QStringLiteral("Bild (*.png *.svg *.pdf)");
        endung = QStringLiteral("png");
    } else if (art == Dateidialog::ListeSpeichern) {
        letzte = &letzteListendatei;
        filter = QStringLiteral("Text (*.txt)");
        endung = QStringLiteral("txt");
    }
    QFileDialog dialog(this);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(endung);
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The open dialog takes any name; a missing file is reported by the load.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!letzte->isEmpty()) {
        dialog.selectFile(*letzte);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    *letzte = dialog.selectedFiles().first();
    return *letzte;
}

void Tfeuler::SSpeichern() {
    GraphSpeichern();
}

bool Tfeuler::GraphSpeichern() {
    const QString pfad = DateiWaehlen(Dateidialog::Speichern);
    if (pfad.isEmpty() || !Behandeln(
                              this, [&] { GraphdateiSpeichern(Zustand(), pfad); }, pfad)) {
        return false;
    }
    letzteGraphdatei = pfad;
    tor.Gespeichert(pfad);
    TitelSetzen();
    return true;
}

void Tfeuler::SLaden() {
    if (tor.Gehalten() || !ErsetzenBestaetigt()) {
        return;
    }
    const QString pfad = DateiWaehlen(Dateidialog::Laden);
    if (!pfad.isEmpty()) {
        DateiOeffnen(pfad);
    }
}

void Tfeuler::DateiOeffnen(const QString& pfad) {
    const bool geladen = tor.Aendern(
        Schrittart::Laden,
        [&](Graphzustand& graph) {
            graph.Hamiltonmodus = R1Hamilton->isChecked();
            ErgebnisseZuruecksetzen();
            return Behandeln(
                this, [&] { GraphdateiLaden(graph, pfad); }, pfad);
        },
        Herkunft{pfad, QString()});
    if (geladen) {
        letzteGraphdatei = pfad;
    }
}

void Tfeuler::SLoeschen() {
    tor.Aendern(Schrittart::Leeren, [&](Graphzustand& graph) {
        GraphLeeren(graph);
        return true;
    });
}

// --- What tests and the window's owner put in place ---------------------------

void Tfeuler::DateidialogErsetzen(std::function<QString(Dateidialog)> waehlen) {
    DateiWaehlen = std::move(waehlen);
}

void Tfeuler::DruckdialogErsetzen(std::function<bool(QPrinter&)> waehlen) {
    DruckerWaehlen = std::move(waehlen);
}

void Tfeuler::PraesentationsschalterSetzen(std::function<void()> umschalten) {
    PraesentationUmschalten = std::move(umschalten);
}
