// The window's commands that hand things out: pictures saved as PNG, SVG or
// PDF, printing, the result list copied or saved as text, and the picture of
// why no Euler trail exists. None of them runs while a search or replay runs.
#include "tfeuler.h"

#include "animationsansicht.h"
#include "bildseiten.h"
#include "dateizugriff.h"
#include "druckausgabe.h"
#include "ergebnisansicht.h"
#include "ergebnistext.h"
#include "eulerdiagnose.h"
#include "fehleranzeige.h"
#include "graphansicht.h"
#include "kontextmenues.h"
#include "listenausgabe.h"
#include "suchbaumbild.h"
#include "wiedergabe.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Pictures pass through here as a Bildseite, a size with a drawing function, so the same page can
// go to the screen, a file or the printer. kp2Inhalt holds the page that belongs to kp2: a replay
// or the Euler explanation sets it, saving and printing read it. keinEulerkreis is set after a
// search, cleared when the list is reset, and decides whether the explanation may be shown. The
// commands ask AusgabenFrei first and return silently if it refuses; those that write a file
// settle path and replacement before they write.
QImage Bildschirmbild(const Bildseite& seite) {
    // A QImage without width or height is null and cannot be painted on, so a page of size 0 x 0
    // still gets one pixel.
    QImage bild(seite.groesse.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    seite.zeichnen(maler);
    return bild;
}

} // namespace

void Tfeuler::AusgabenEinrichten() {
    // DruckenC goes through this member and not straight to the dialog, so the way a printer is
    // chosen can be exchanged.
    DruckerWaehlen = [this](QPrinter& drucker) { return DruckdialogZeigen(drucker); };
    // Every command that empties the list ends what a search found.
    connect(&ergebnisse, &QAbstractItemModel::modelReset, this, [this] {
        // A reset clears the flag, so SuchergebnisMerken has to run after the last reset of a
        // search, or its finding is lost.
        keinEulerkreis = false;
        laeufe.ListeVergessen();
    });
    KontextmenuesEinrichten(*this);
}

// Records whether the search has shown that there is no Euler trail. That takes Euler mode and a
// search that ran to its end: no lines after a finished search count, no lines after one broken
// off prove nothing. The message standing alone in the list counts as no result too.
void Tfeuler::SuchergebnisMerken(bool abgeschlossen) {
    const int zeilen = ergebnisse.Anzahl();
    keinEulerkreis =
        !Zustand().Hamiltonmodus && abgeschlossen &&
        (zeilen == 0 || (zeilen == 1 && ergebnisse.Zeile(0) == KeinEulerkreisMeldung()));
}

void Tfeuler::WiedergabeZeigen(const QString& zeile) {
    std::size_t gezeigt = 0;
    // The hook counts the pictures in a local variable by reference, so haken must not be used
    // after this function returns.
    const Wiedergabehaken haken{[this, &gezeigt](const QImage& bild) {
                                    ++gezeigt;
                                    kp2->BildZeigen(bild);
                                },
                                [] { QCoreApplication::processEvents(); },
                                [this](quint32) {
                                    // In the presentation view, the pace chosen there.
                                    Warten(static_cast<quint32>(Schrittpause()));
                                }};
    if (KreisAbspielen(Zustand(), zeile, kp2->size(), haken, Bilddarstellung()) ==
        Wiedergabeende::Abgelehnt) {
        // A refused replay leaves kp2Inhalt as it was.
        return;
    }
    // kp2 keeps the steps shown; they are drawn again from the graph, which the replay held.
    if (const std::optional<std::vector<int>> knoten = Wiedergabeknoten(Zustand(), zeile)) {
        // gezeigt and not the full length: if a replay ends after 3 pictures, the page saved or
        // printed later stops at the same step.
        kp2Inhalt = Wiedergabeseite(Zustand(), *knoten, gezeigt, kp2->size());
    }
}

// Builds the page for the chosen line with all its steps, without playing it and without touching
// kp2Inhalt. Empty if no row is chosen, the row is outside the list or the line yields no nodes.
std::optional<Bildseite> Tfeuler::GewaehlteWiedergabe() const {
    const int gewaehlt = Liste_E->GewaehlteZeile();
    if (gewaehlt < 0 || gewaehlt >= ergebnisse.Anzahl()) {
        return std::nullopt;
    }
    const std::optional<std::vector<int>> knoten =
        Wiedergabeknoten(Zustand(), ergebnisse.Zeile(gewaehlt));
    if (!knoten) {
        return std::nullopt;
    }
    return Wiedergabeseite(Zustand(), *knoten, knoten->size(), kp2->size());
}

void Tfeuler::BildSpeichernC(Bildquelle quelle) {
    if (!AusgabenFrei()) {
        return;
    }
    std::optional<Bildseite> seite;
    switch (quelle) {
    case Bildquelle::Graph:
        seite = Graphseite(Zustand(), kp1->size(), C_Punkte->isChecked());
        break;
    case Bildquelle::Wiedergabe:
        seite = kp2Inhalt;
        break;
    case Bildquelle::GewaehlteZeile:
        seite = GewaehlteWiedergabe();
        break;
    case Bildquelle::Suchbaum:
        seite = SuchbaumDesGraphen();
        break;
    }
    // Checked before the file dialog, so nobody is asked for a name when there is nothing to save.
    if (!seite) {
        return;
    }
    const QString pfad = DateiWaehlen(Dateidialog::BildSpeichern);
    if (pfad.isEmpty()) {
        return;
    }
    // Refused before an existing file is offered for replacing.
    const std::optional<Bildformat> format = BildformatZuName(pfad);
    if (!format) {
        FehlerZeigen(
            this,
            QStringLiteral("'%1' ist keine Bilddatei: die Endung muss .png, .svg oder .pdf sein")
                .arg(pfad));
        return;
    }
    if (quelle == Bildquelle::Suchbaum) {
        // An empty text means that the sheet passes; otherwise the text is the message to show.
        // This too comes before the question about replacing a file.
        const QString unlesbar = SuchbaumblattPruefen(*seite, *format, {});
        if (!unlesbar.isEmpty()) {
            FehlerZeigen(this, unlesbar);
            return;
        }
    }
    if (!ErsetzenErlaubt(this, pfad)) {
        return;
    }
    // BildDaten is evaluated before DateiErsetzen is entered, so a failure while drawing leaves
    // the existing file untouched.
    Behandeln(this, [&] { DateiErsetzen(pfad, BildDaten(*format, *seite), Wortlaut::Ausgabe); });
}

bool Tfeuler::DruckdialogZeigen(QPrinter& drucker) {
    QPrintDialog dialog(&drucker, this);
    // Has to come before exec(), which does not return until the dialog is closed.
    DateiausgabePruefen(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void Tfeuler::DruckenC() {
    if (!AusgabenFrei()) {
        return;
    }
    // The graph is always the first page; what belongs to kp2 follows if there is anything. Both
    // are built before the dialog opens.
    QList<Bildseite> seiten{Graphseite(Zustand(), kp1->size(), C_Punkte->isChecked())};
    if (kp2Inhalt) {
        seiten.append(*kp2Inhalt);
    }
    QPrinter drucker;
    drucker.setResolution(Bildaufloesung());
    drucker.setDocName(QStringLiteral("Zyklomat"));
    SeitenraenderSetzen(drucker);
    if (!DruckerWaehlen(drucker)) {
        return;
    }
    // Output to a file takes its own path through Behandeln, as file errors do; a real printer
    // reports failure by the return value of SeitenZeichnen.
    if (InDatei(drucker)) {
        Behandeln(this, [&] { DruckdateiSchreiben(drucker, seiten); });
        return;
    }
    if (!SeitenZeichnen(drucker, seiten)) {
        FehlerZeigen(this, QStringLiteral("Der Drucker ließ sich nicht ansprechen"));
    }
}

void Tfeuler::ZeileKopierenC() {
    // The row is below 0 when none is chosen, and it is checked against the list before Zeile is
    // called with it.
    const int gewaehlt = Liste_E->GewaehlteZeile();
    if (!AusgabenFrei() || gewaehlt < 0 || gewaehlt >= ergebnisse.Anzahl()) {
        return;
    }
    QGuiApplication::clipboard()->setText(ergebnisse.Zeile(gewaehlt));
}

void Tfeuler::AlleZeilenKopierenC() {
    if (!AusgabenFrei() || ergebnisse.Anzahl() == 0) {
        return;
    }
    // The length is compared before AlleZeilenText joins the lines, so an oversized text is not
    // even built. A text of exactly the limit is still copied.
    if (ergebnisse.Textlaenge() > GroessteZwischenablage) {
        if (StattKopierenSpeichern(this, ergebnisse.Textlaenge())) {
            ListeSpeichernC();
        }
        return;
    }
    QGuiApplication::clipboard()->setText(AlleZeilenText(ergebnisse));
}

void Tfeuler::ListeSpeichernC() {
    if (!AusgabenFrei() || ergebnisse.Anzahl() == 0) {
        return;
    }
    const QString pfad = DateiWaehlen(Dateidialog::ListeSpeichern);
    // The order matters: after a cancelled dialog the path is empty and there is no file to ask
    // about.
    if (pfad.isEmpty() || !ErsetzenErlaubt(this, pfad)) {
        return;
    }
    Behandeln(this, [&] { ListeSpeichern(this, ergebnisse, Label1->text(), pfad); });
}

void Tfeuler::Liste_EDoppelklick() {
    const int gewaehlt = Liste_E->GewaehlteZeile();
    // The explanation opens when the row is the message and the last search bears it out; any
    // other double click goes on to B_AnzeigeC.
    if (AusgabenFrei() && keinEulerkreis && gewaehlt >= 0 && gewaehlt < ergebnisse.Anzahl() &&
        ergebnisse.Zeile(gewaehlt) == KeinEulerkreisMeldung()) {
        WarumKeinEulerkreisC();
        return;
    }
    B_AnzeigeC();
}

void Tfeuler::WarumKeinEulerkreisC() {
    if (!AusgabenFrei() || !keinEulerkreis) {
        return;
    }
    // Always the graph shown now: the picture is drawn over it.
    QStringList vorweg;
    if (laeufe.ListeVeraltet()) {
        // Two short lines: the caption is not wrapped, and kp2 is narrow.
        vorweg.append(QStringLiteral("Die Liste gehört zu einem früheren Graphen."));
        vorweg.append(QStringLiteral("Erklärt ist der Graph, wie er jetzt ist:"));
    }
    // Stored first and then drawn from the stored page, so that saving or printing afterwards
    // gives the picture seen in kp2.
    kp2Inhalt = Diagnoseseite(Zustand(), kp2->size(), vorweg);
    kp2->BildZeigen(Bildschirmbild(*kp2Inhalt));
}
