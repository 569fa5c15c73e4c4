// "Suche verfolgen": the search of the mode run slowly, one step at a time on kp2.
// It is the search itself, watched (suchschritt.h): the same lines go into Liste_E in
// the same order, and at the end the list and Label1 are what the search button
// would have left. Between steps the window waits and handles its events, so the run
// is stopped like every run (the search button, a double-click on Liste_E, closing),
// and it holds the graph like a search.
#include "tfeuler.h"

#include "animationsansicht.h"
#include "ergebnisansicht.h"
#include "fehleranzeige.h"
#include "graphzustand.h"
#include "suchbaumbild.h"
#include "suche.h"
#include "suchspur.h"
#include "verfolgungsbild.h"
#include "wiedergabe.h"
#include "zeilenansicht.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// While paused or waiting, the window looks at its events at least this often.
constexpr int Wartehappen = 20;

} // namespace

void Tfeuler::TaktkuerzelEinrichten() {
    if (!taktkuerzel.isEmpty()) {
        return;
    }
    const auto kuerzel = [this](const QList<QKeySequence>& tasten, auto befehl) {
        for (const QKeySequence& taste : tasten) {
            auto* k = new QShortcut(taste, this);
            k->setContext(Qt::WindowShortcut);
            k->setEnabled(false);
            connect(k, &QShortcut::activated, this, befehl);
            taktkuerzel.append(k);
        }
    };
    kuerzel({QKeySequence(Qt::Key_Space)}, [this] { laeufe.AnhaltenUmschalten(); });
    kuerzel({QKeySequence(Qt::Key_Right)}, [this] { laeufe.EinzelschrittVerlangen(); });
}

void Tfeuler::VerfolgungWarten() {
    QElapsedTimer seit;
    seit.start();
    while (!Zustand().Fertig) {
        if (laeufe.EinzelschrittNehmen()) {
            return;
        }
        const Laufsteuerung::Verfolgungstakt& takt = laeufe.Takt();
        const qint64 rest = takt.Wartezeit - seit.elapsed();
        if (!takt.Angehalten && rest <= 0) {
            return;
        }
        Warten(static_cast<quint32>(takt.Angehalten ? Wartehappen
                                                    : std::min<qint64>(rest, Wartehappen)));
    }
}

QList<bool> Tfeuler::VerfolgungstastenAn() {
    QList<bool> vorher;
    for (QShortcut* k : taktkuerzel) {
        vorher.append(k->isEnabled());
        k->setEnabled(true);
    }
    // + and - set this run's pace (the presentation view's keys, which serve both).
    laeufe.VerfolgungBeginnen();
    TempotastenSetzen();
    // The keys reach the window's shortcuts from kp2; a text field would take + and -.
    kp2->setFocusPolicy(Qt::ClickFocus);
    kp2->setFocus();
    return vorher;
}

void Tfeuler::VerfolgungstastenAus(const QList<bool>& vorher) {
    for (int i = 0; i < taktkuerzel.size(); ++i) {
        taktkuerzel[i]->setEnabled(vorher[i]);
    }
    laeufe.VerfolgungBeendet();
    TempotastenSetzen();
}

void Tfeuler::SuchschrittZeigen(const Suchschritt& s, const QString& zeile) {
    Liste_E->ZeileWaehlen(-1);
    const std::vector<int> pfad(s.Weg, s.Weg + s.Tiefe + 1);
    if (s.Art == Suchschrittart::Gefunden) {
        // The new line shows at once, chosen for as long as the step is shown.
        ergebnisse.Bekanntgeben();
        Label1->setText(QString::number(ergebnisse.Anzahl()));
        Liste_E->ZeileWaehlen(ergebnisse.Anzahl() - 1);
    }
    const Darstellung darstellung = Bilddarstellung();
    QImage bild = Bildflaeche(kp2->size().expandedTo(QSize(1, 1)), darstellung);
    {
        QPainter maler(&bild);
        VerfolgungsbildZeichnen(maler, Zustand(), pfad,
                                s.Art == Suchschrittart::Zurueck ? s.Weg[s.Tiefe + 1] : 0,
                                kp2->size(), darstellung.Strichfaktor);
    }
    kp2->BildZeigen(std::move(bild), zeile);
}

void Tfeuler::VerfolgungsendeZeigen(int schritte, bool abgeschlossen) {
    Liste_E->ZeileWaehlen(-1);
    if (schritte > 0) {
        kp2->ZeileZeigen(
            QStringLiteral("Schritt %1: Suche %2")
                .arg(schritte)
                .arg(abgeschlossen ? QStringLiteral("beendet") : QStringLiteral("angehalten")));
        return;
    }
    // The search refused before its first step (too many odd nodes, one node).
    kp2->BildZeigen(QImage());
    kp2->ZeileZeigen(ergebnisse.Anzahl() == 1
                         ? QStringLiteral("Keine Schritte: ") + ergebnisse.Zeile(0)
                         : QStringLiteral("Keine Schritte"));
}

void Tfeuler::SucheVerfolgenC() {
    if (!Zustand().Fertig || laeufe.ZuTiefVerschachtelt()) {
        return; // a search, replay or count runs, or too many stopped ones still unwind
    }
    TaktkuerzelEinrichten();
    const bool nurPfad = CB_Pfad->isChecked();
    const bool hamilton = Zustand().Hamiltonmodus;
    const int auswahl = LKnoten->GewaehlteZeile();
    bool abgeschlossen = false;
    const Lauf lauf(laeufe, QStringLiteral("verfolgt die Suche …"));
    {
        SucheBeginnen(nurPfad, auswahl);
        kp2Inhalt.reset();
        const QList<bool> vorher = VerfolgungstastenAn();
        int nummer = 0;
        Suchschrittart vorige = Suchschrittart::Hin;
        Verfolger verfolger([&](const Suchschritt& s) {
            if (Zustand().Fertig) {
                return;
            }
            ++nummer;
            SuchschrittZeigen(s, Schrittmeldung(nummer, s, vorige, hamilton, nurPfad));
            vorige = s.Art;
            VerfolgungWarten();
        });
        Behandeln(this, [&] {
            abgeschlossen = SucheVerfolgen(Zustand(), auswahl, nurPfad, ergebnisse, tor.Fertig(),
                                           Pausenhaken(), verfolger);
        });
        VerfolgungsendeZeigen(nummer, abgeschlossen);
        VerfolgungstastenAus(vorher);
    }
    SucheAbschliessen(nurPfad, abgeschlossen);
    NachDerSucheZaehlen(hamilton, nurPfad, auswahl);
}

std::optional<Bildseite> Tfeuler::SuchbaumDesGraphen() {
    const bool nurPfad = CB_Pfad->isChecked();
    QString meldung;
    std::optional<Suchbaum> baum;
    Behandeln(this, [&] {
        baum = SuchbaumErstellen(Zustand(), LKnoten->GewaehlteZeile(), nurPfad, meldung);
    });
    if (!baum) {
        if (!meldung.isEmpty()) {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Zyklomat"), meldung,
                            QMessageBox::Ok, this);
            box.exec();
        }
        return std::nullopt;
    }
    const Herkunft& herkunft = tor.Historie().HerkunftJetzt();
    const QString name =
        !herkunft.beispiel.isEmpty() ? herkunft.beispiel : QFileInfo(herkunft.datei).baseName();
    return Suchbaumseite(*baum, Suchbaumtitel(*baum, name, Zustand().Hamiltonmodus, nurPfad));
}
