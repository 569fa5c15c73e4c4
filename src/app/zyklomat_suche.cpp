// zyklomat-suche: runs the window's search on a graph file or a built-in example
// and writes the result list and the final status text to standard output.
//
//   zyklomat-suche [--anzahl | --verfolgen] [--modus euler|hamilton|pfad] [--start BUCHSTABE]
//                  (DATEI.egr | - | --beispiel NAME)
//   zyklomat-suche --beispiele
//
// With --anzahl it writes only the exact number of lines the search would list
// without its limit; with --verfolgen every step of the search, one line each.
// Every failure is one German line on standard error and exit
// status 2; a count that reaches its bound of work or memory gives status 3.
#include "ausgabesenke.h"
#include "befehlszeile.h"
#include "beispiele.h"
#include "dateizugriff.h"
#include "fehler.h"
#include "graphdatei.h"
#include "graphquelle.h"
#include "graphzustand.h"
#include "suche.h"
#include "suchspur.h"
#include "textformen.h"
#include "zaehlung.h"

#include <QStringList>

#include <cstdio>
#include <string>

namespace {

Befehlszeile SucheBefehlszeile() {
    Befehlszeile befehl(
        QStringLiteral("zyklomat-suche"),
        {QStringLiteral("zyklomat-suche [--anzahl | --verfolgen] [--modus euler|hamilton|pfad] "
                        "[--start BUCHSTABE] "
                        "(DATEI.egr | - | --beispiel NAME)"),
         QStringLiteral("zyklomat-suche --beispiele")},
        QStringLiteral(
            "Sucht wie das Fenster von Zyklomat alle Eulerwege, Hamiltonkreise oder\n"
            "Hamilton-Pfade eines Graphen und schreibt jede gefundene Zeile und zuletzt\n"
            "den Bericht auf die Standardausgabe. Bei einem Fehler steht eine Zeile auf\n"
            "der Standardfehlerausgabe, und der Endstatus ist 2. Mit --anzahl steht nur die\n"
            "genaue Zahl der Zeilen da, die die Suche ohne ihre Grenze fände; erreicht das\n"
            "Zählen seine Grenze an Rechenschritten oder Speicher, ist der Endstatus 3.\n"
            "\n"
            "Mit --verfolgen steht jeder Schritt der Suche in einer Zeile: „+ PFAD“, wenn der\n"
            "Weg um einen Knoten wächst, „- PFAD“, wenn er seinen letzten Knoten zurückgibt\n"
            "(PFAD ist der Weg danach), „= ZEILE“, wenn eine Ergebniszeile gefunden ist.\n"
            "Nach einer Million Schritten oder vor 100 MB Text bricht die Suche ab, und eine\n"
            "Zeile sagt das.\n"
            "\n"
            "Die Ausgabe nennt die Knoten nach ihrer Stelle im Graphen: A den ersten, B den\n"
            "zweiten und so fort (das Zeichen mit dem Code 64 + Nummer), gleich mit welchem\n"
            "Buchstaben ihre Zeile in der Datei beginnt; --start nennt sie ebenso. Die Knoten\n"
            "63 bis 95, deren Zeichen Steuerzeichen sind (Code 127 bis 159), stehen als ihr\n"
            "Code in Winkelklammern da, „⟨127⟩“ bis „⟨159⟩“."));
    befehl.Argument(QStringLiteral("DATEI.egr"),
                    QStringLiteral("eine Graphdatei; „-“ liest sie von der Standardeingabe"));
    befehl.Option({QStringLiteral("modus")},
                  QStringLiteral("euler (Vorgabe), hamilton oder pfad (nur Hamilton-Pfade)"),
                  QStringLiteral("MODUS"));
    befehl.Option({QStringLiteral("start")},
                  QStringLiteral("der Startknoten der Hamilton-Suche, benannt wie in der Ausgabe"),
                  QStringLiteral("BUCHSTABE"));
    befehl.Option({QStringLiteral("beispiel")},
                  QStringLiteral("ein eingebautes Beispiel, in beliebiger Schreibung"),
                  QStringLiteral("NAME"));
    befehl.Option({QStringLiteral("anzahl")},
                  QStringLiteral("nur die genaue Zahl der Ergebniszeilen schreiben"));
    befehl.Option({QStringLiteral("verfolgen")},
                  QStringLiteral("jeden Schritt der Suche zeigen: + wächst, - zurück, = gefunden"));
    befehl.Option({QStringLiteral("beispiele")},
                  QStringLiteral("die Namen der Beispiele zeigen, wie sie im Auswahlfeld stehen"));
    return befehl;
}

struct Auftrag {
    bool hamilton = false;
    bool nurPfad = false;
    bool anzahl = false;
    bool verfolgen = false;
    QString start;
    QString datei;
    QString beispiel;
    bool ausDatei = false; // also for an empty name, which names no file
};

Auftrag ArgumenteLesen(const Befehlszeile& befehl) {
    const QString Aufruf = befehl.Aufrufzeile();
    Auftrag a;
    const Suchmodus modus = ModusLesen(befehl);
    a.hamilton = modus.hamilton;
    a.nurPfad = modus.nurPfad;
    a.anzahl = befehl.Gesetzt(QStringLiteral("anzahl"));
    a.verfolgen = befehl.Gesetzt(QStringLiteral("verfolgen"));
    if (a.anzahl && a.verfolgen) {
        throw Fehler(
            QStringLiteral("--anzahl und --verfolgen schließen einander aus. %1").arg(Aufruf));
    }
    if (befehl.Gesetzt(QStringLiteral("start"))) {
        // Named as the output shows it, "⟨127⟩" too.
        const QString genannt = befehl.Wert(QStringLiteral("start"));
        a.start = BuchstabenAusLesbaren(genannt);
        if (a.start.size() != 1) {
            throw Fehler(QStringLiteral("'%1' ist kein Knotenbuchstabe. %2")
                             .arg(Meldungszitat(genannt), Aufruf));
        }
    }
    const QStringList beispiele = befehl.Werte(QStringLiteral("beispiel"));
    const QStringList dateien = befehl.Argumente();
    if (beispiele.size() + dateien.size() > 1) {
        throw Fehler(QStringLiteral("Nur ein Graph je Aufruf. %1").arg(Aufruf));
    }
    if (beispiele.size() + dateien.size() == 0) {
        throw Fehler(QStringLiteral("Kein Graph angegeben. %1").arg(Aufruf));
    }
    if (!beispiele.isEmpty()) {
        a.beispiel = beispiele.first();
    } else {
        a.datei = dateien.first();
        a.ausDatei = true;
    }
    return a;
}

// A node is named by the letter the output writes for it, code 64 + its number: the
// lines of a file may begin with other letters, and the output never shows those.
int StartzeileZuBuchstabe(const Graphzustand& graph, const QString& buchstabe) {
    const int knoten = BuchstabenKnoten(buchstabe.front());
    if (!KnotenImGraph(knoten, graph.Knotenzahl())) {
        throw Fehler(QStringLiteral("Der Graph hat keinen Knoten '%1'")
                         .arg(Meldungszitat(LesbareBuchstaben(buchstabe))));
    }
    return knoten - 1;
}

void Schreiben(const std::string& aus) {
    if (std::fwrite(aus.data(), 1, aus.size(), stdout) != aus.size() || std::fflush(stdout) != 0) {
        throw Fehler(QStringLiteral("Die Ausgabe ließ sich nicht schreiben"));
    }
}

// The exact total in decimal, or status 3 when the count cannot give it.
int AnzahlAusgeben(const Graphzustand& graph, bool hamilton, bool nurPfad, int auswahl) {
    const bool fertig = false;
    const Gesamtzahl g = ErgebnisseZaehlen(graph, hamilton, nurPfad, auswahl, fertig, Zaehlpause());
    if (g.Stand == Zaehlstand::Genau) {
        Schreiben(Dezimal(g.Anzahl) + '\n');
        return 0;
    }
    Fehlerzeile(ZaehlstandMeldung(g.Stand));
    return 3;
}

// Every step, then what the plain search prints after its lines: a message, the
// line that says where the trace was cut, the report.
int SpurAusgeben(const Graphzustand& graph, int auswahl, bool nurPfad) {
    const Spurbericht spur =
        SpurSchreiben(graph, auswahl, nurPfad, [](const char* d, std::size_t l) {
            return std::fwrite(d, 1, l, stdout) == l;
        });
    const Suchbericht bericht =
        SuchBericht(spur.Gefunden, false, graph.Hamiltonmodus, nurPfad, spur.Abgeschlossen);
    const QString abgeschnitten = !spur.Abgeschnitten ? QString()
                                  : spur.ZuLang       ? ZuLangMeldung(Spurbytegrenze, spur.Schritte)
                                                      : AbgeschnittenMeldung(Spurgrenze);
    QString schluss;
    for (const QString& zeile :
         {spur.Meldung, bericht.Meldezeile, abgeschnitten, bericht.Labeltext}) {
        if (!zeile.isEmpty()) {
            schluss += zeile + QLatin1Char('\n');
        }
    }
    Schreiben(schluss.toUtf8().toStdString());
    return 0;
}

int Ausfuehren(const QStringList& argumente) {
    Befehlszeile befehl = SucheBefehlszeile();
    if (const std::optional<int> status = befehl.Beantworten(argumente, 2)) {
        return *status;
    }
    if (befehl.Gesetzt(QStringLiteral("beispiele"))) {
        if (!Ausgeben(BeispielnamenImAuswahlfeld().join(QLatin1Char('\n')) + QLatin1Char('\n'))) {
            throw Fehler(QStringLiteral("Die Ausgabe ließ sich nicht schreiben"));
        }
        return 0;
    }
    const Auftrag auftrag = ArgumenteLesen(befehl);
    Graphzustand graph;
    GraphHolen(graph, auftrag.ausDatei, auftrag.datei, auftrag.beispiel);
    graph.Hamiltonmodus = auftrag.hamilton;
    const int auswahl = auftrag.hamilton && !auftrag.start.isEmpty()
                            ? StartzeileZuBuchstabe(graph, auftrag.start)
                            : -1;

    if (auftrag.anzahl) {
        return AnzahlAusgeben(graph, auftrag.hamilton, auftrag.nurPfad, auswahl);
    }
    if (auftrag.verfolgen) {
        return SpurAusgeben(graph, auswahl, auftrag.nurPfad);
    }

    // The lines go out as they are found; nothing is kept.
    graph.Fertig = false;
    Ausgabesenke liste(
        [](const char* daten, std::size_t laenge) {
            return std::fwrite(daten, 1, laenge, stdout) == laenge;
        },
        graph.Fertig);
    const bool abgeschlossen =
        SucheDurchfuehren(graph, auswahl, auftrag.nurPfad, liste, graph.Fertig, Pausenhaken());
    graph.Fertig = true;
    const Suchbericht bericht = SuchBericht(liste.Anzahl(), liste.NurMeldung(), auftrag.hamilton,
                                            auftrag.nurPfad, abgeschlossen);
    if (!bericht.Meldezeile.isEmpty()) {
        liste.Anhaengen(bericht.Meldezeile);
    }
    if (!liste.Ausleeren()) {
        throw Fehler(QStringLiteral("Die Ausgabe ließ sich nicht schreiben"));
    }
    Schreiben((bericht.Labeltext.toUtf8() + '\n').toStdString());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    DateigrenzeAlsFehler();
    StandardkanaeleUnveraendert();
    // No application object: the program runs no event loop, and setting one up
    // (locale, logging rules, library paths) takes longer than many a search.
    return Befehlsausfuehrung(argc, argv, Ausfuehren);
}
