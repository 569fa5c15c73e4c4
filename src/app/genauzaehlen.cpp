// Exact totals in the window: the entry "Genau zählen" of the result list's context
// menu (kontextmenues.cpp), and the count that follows by itself a search that stopped at its
// limit.
//
// A count is a run like a search: it holds the graph and the six buttons back, and the
// same requests stop it (the search button, a double-click on the result list,
// closing the window). It shows its total in a message box and as the tooltip of the
// status label, whose own text stays the search's report; a count that gives up says why
// in plain words in the box, and names the bound it met in the tooltip.
#include "tfeuler.h"

#include "aufzaehlung.h"
#include "ergebnisansicht.h"
#include "fehleranzeige.h"
#include "zaehlung.h"
#include "zeilenansicht.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

void Tfeuler::GenauZaehlenEinrichten() {
    // A total belongs to the list it was counted for.
    connect(&ergebnisse, &QAbstractItemModel::modelReset, Label1,
            [this] { Label1->setToolTip(QString()); });
    connect(R1Hamilton, &QRadioButton::toggled, Label1, [this] { Label1->setToolTip(QString()); });
}

void Tfeuler::GenauZaehlenC() {
    GenauZaehlen(Zustand().Hamiltonmodus, CB_Pfad->isChecked(), LKnoten->GewaehlteZeile());
}

void Tfeuler::NachDerSucheZaehlen(bool hamilton, bool nurPfad, int auswahl) {
    if (ergebnisse.Anzahl() <= Ergebnisgrenze) {
        return;
    }
    // Once the search's click has returned and its report is on screen.
    QTimer::singleShot(0, this, [this, hamilton, nurPfad, auswahl] {
        if (ergebnisse.Anzahl() > Ergebnisgrenze) {
            GenauZaehlen(hamilton, nurPfad, auswahl);
        }
    });
}

void Tfeuler::GenauZaehlen(bool hamilton, bool nurPfad, int auswahl) {
    if (!Zustand().Fertig || laeufe.ZuTiefVerschachtelt()) {
        return; // a search or a replay runs, or too many stopped ones still unwind
    }
    // A list found before the graph's nodes or edges changed is counted in its own
    // graph: the total then never contradicts the list beside it.
    const bool veraltet = laeufe.ListeVeraltet();
    Graphzustand listengraph;
    if (veraltet) {
        const Laufsteuerung::Listenherkunft& herkunft = *laeufe.Herkunft();
        herkunft.graph.Einsetzen(listengraph);
        hamilton = herkunft.hamilton;
        nurPfad = herkunft.nurPfad;
        auswahl = herkunft.auswahl;
    }
    const Graphzustand& graph = veraltet ? listengraph : Zustand();
    Gesamtzahl zahl;
    zahl.Stand = Zaehlstand::Gestoppt;
    if (const std::optional<int> gelistet = laeufe.GanzGelistet(hamilton, nurPfad, auswahl)) {
        // The search listed every line of this graph, mode and start: that is the total.
        Behandeln(this, [&] {
            zahl =
                GelisteteZahl(graph, hamilton, nurPfad, auswahl, static_cast<Genauzahl>(*gelistet));
        });
    } else {
        const Lauf lauf(laeufe, QStringLiteral("zählt …"));
        tor.Fertig() = false;
        B_Suchen->setText(QStringLiteral("Zählen stoppen"));
        SuchKnoepfe(false);
        Behandeln(this, [&] {
            zahl = ErgebnisseZaehlen(
                graph, hamilton, nurPfad, auswahl, tor.Fertig(),
                [] { QCoreApplication::processEvents(); }, zaehlgrenzen);
        });
        tor.Fertig() = true;
        B_Suchen->setText(Moduswort() + QStringLiteral("kreis suchen"));
        SuchKnoepfe(true);
    }
    if (zahl.Stand == Zaehlstand::Gestoppt) {
        return;
    }
    // The box speaks plainly; the bound the count met stays at hand in the tooltip.
    QString text = ZaehlstandErklaerung(zahl.Stand);
    if (zahl.Stand == Zaehlstand::Genau) {
        text = GesamtzahlSatz(zahl, hamilton, nurPfad);
        Label1->setToolTip(text);
    } else {
        Label1->setToolTip(ZaehlstandMeldung(zahl.Stand));
    }
    if (veraltet) {
        text += QStringLiteral("\nGezählt im Graphen, in dem die Liste gefunden wurde; er "
                               "wurde seither geändert.");
    }
    // Not modal in the call: the handler returns, the box waits for its OK.
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Zyklomat"), text,
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("Gesamtzahl"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
