// Set-up, enumeration and report of one search.
#include "suche.h"

#include "ausgabesenke.h"
#include "ergebnisliste.h"
#include "eulerdiagnose.h"
#include "graphzustand.h"

namespace {

// Runs one enumeration on a graph and words its outcome. SucheDurchfuehren and SucheVerfolgen
// share one body and differ only in the observer they pass; it builds the tables, picks the start
// node and lets the Hamilton or Euler walk write its lines to the sink. The result tells whether
// the enumeration ran to its end. SucheBerichten, meant for afterwards, needs that answer to
// decide whether an empty list proves that no line exists.
template <class Senke, class Beob>
bool SucheMitBeobachter(const Graphzustand& graph, int ausgewaehlteZeile, bool nurPfad,
                        Senke& liste, bool& Fertig, const Pausenhaken& pause, Beob& beob) {
    const int n = graph.Knotenzahl();
    if (n <= 1) {
        return true;
    }
    Suchzustand z = SuchtabellenAufbauen(n, graph.LKanten.Zeilen());
    z.NurPfad = nurPfad;
    if (graph.Hamiltonmodus) {
        z.Startknoten = HamiltonStartknoten(z, ausgewaehlteZeile);
        // The start node must be marked before the walk, which takes its visited set from this
        // table; otherwise a path could enter the start a second time.
        z.Besucht[static_cast<std::size_t>(z.Startknoten)] = 1;
    } else {
        z.Startknoten = EulerStartknoten(z);
        // Without a start node the message takes the place of the result lines, and the search
        // counts as finished before any step is observed.
        if (z.Startknoten == 0) {
            liste.Anhaengen(KeinEulerkreisMeldung());
            liste.Bekanntgeben();
            return true;
        }
    }
    z.Tiefe = 0;
    z.Weg[0] = z.Startknoten;
    z.Gefunden = 0;
    z.Aufrufe = 0;
    // The views learn of new lines at the pauses, the only moments they can show them.
    Pausenhaken mitAnzeige;
    // Without a hook mitAnzeige stays empty, so the walk's own test for a hook still skips the
    // pause.
    if (pause) {
        mitAnzeige = [&](const QString& labeltext) {
            liste.Bekanntgeben();
            pause(labeltext);
        };
    }
    // The Hamilton walk reports only nodes it adds, so the start is reported here; in a search
    // tree this step becomes the root.
    beob.Hin(z.Weg.data(), 0);
    if (graph.Hamiltonmodus) {
        HamiltonWeg(z, z.Startknoten, liste, Fertig, mitAnzeige, beob);
    } else {
        EulerWeg(z, z.Startknoten, liste, Fertig, mitAnzeige, beob);
    }
    // Lines found since the last pause are still unannounced: of 250 Euler results, pauses cover
    // 200 and this call the other 50.
    liste.Bekanntgeben();
    // Only a finished enumeration leaves the flag alone: the limit and every stop request set it.
    return !Fertig;
}

} // namespace

template <class Senke>
bool SucheDurchfuehren(const Graphzustand& graph, int ausgewaehlteZeile, bool nurPfad, Senke& liste,
                       bool& Fertig, const Pausenhaken& pause) {
    OhneBeobachter niemand;
    return SucheMitBeobachter(graph, ausgewaehlteZeile, nurPfad, liste, Fertig, pause, niemand);
}

template <class Senke>
bool SucheVerfolgen(const Graphzustand& graph, int ausgewaehlteZeile, bool nurPfad, Senke& liste,
                    bool& Fertig, const Pausenhaken& pause, Verfolger& verfolger) {
    return SucheMitBeobachter(graph, ausgewaehlteZeile, nurPfad, liste, Fertig, pause, verfolger);
}

// The template bodies are visible only in this file, so each sink used elsewhere needs its
// instantiation here or linking fails.
template bool SucheDurchfuehren<Ergebnisliste>(const Graphzustand&, int, bool, Ergebnisliste&,
                                               bool&, const Pausenhaken&);
template bool SucheDurchfuehren<Ausgabesenke>(const Graphzustand&, int, bool, Ausgabesenke&, bool&,
                                              const Pausenhaken&);
template bool SucheVerfolgen<Ergebnisliste>(const Graphzustand&, int, bool, Ergebnisliste&, bool&,
                                            const Pausenhaken&, Verfolger&);
template bool SucheVerfolgen<Ausgabesenke>(const Graphzustand&, int, bool, Ausgabesenke&, bool&,
                                           const Pausenhaken&, Verfolger&);

QString Ergebniswort(bool hamiltonmodus, bool nurPfad) {
    return !hamiltonmodus ? QStringLiteral("Eulerkreise")
           : nurPfad      ? QStringLiteral("Hamilton-Pfade")
                          : QStringLiteral("Hamiltonkreise");
}

int Ergebniszeilen(const Ergebnisliste& liste) {
    const int c = liste.Anzahl();
    // Only a list of exactly one line can be a message; two or more lines count in full.
    return c == 1 && liste.Zeile(0).contains(QStringLiteral("kein")) ? 0 : c;
}

Suchbericht SuchBericht(const Ergebnisliste& liste, bool hamiltonmodus, bool nurPfad,
                        bool abgeschlossen) {
    const int c = liste.Anzahl();
    // The flag separates a list holding just a message from an empty one, since both count as zero
    // results.
    return SuchBericht(c, c > 0 && Ergebniszeilen(liste) == 0, hamiltonmodus, nurPfad,
                       abgeschlossen);
}

Suchbericht SuchBericht(int c, bool nurMeldung, bool hamiltonmodus, bool nurPfad,
                        bool abgeschlossen) {
    const QString wort = Ergebniswort(hamiltonmodus, nurPfad);
    Suchbericht bericht;
    if (c == 0 || nurMeldung) {
        bericht.Labeltext = QStringLiteral("0 ") + wort + QStringLiteral(" gefunden");
        // A stopped search without finds proves nothing, so it gets no such line. Requiring c == 0
        // also keeps a second message out of a list that already has one.
        if (hamiltonmodus && abgeschlossen && c == 0) {
            bericht.Meldezeile = nurPfad ? QStringLiteral("kein Hamilton-Pfad möglich")
                                         : QStringLiteral("kein Hamiltonkreis möglich");
        }
    } else if (c > Ergebnisgrenze) {
        // The search stops with the first line past the limit, so 250001 lines read as more than
        // 250000, while exactly 250000 are reported as an exact count.
        bericht.Labeltext = QStringLiteral("mehr als ") + QString::number(Ergebnisgrenze) +
                            QLatin1Char(' ') + wort + QStringLiteral(" gefunden");
    } else {
        bericht.Labeltext =
            QString::number(c) + QLatin1Char(' ') + wort + QStringLiteral(" gefunden");
    }
    return bericht;
}

QString SucheBerichten(Ergebnisliste& liste, bool hamiltonmodus, bool nurPfad, bool abgeschlossen) {
    // The report is made before the message line is appended, so that line is not counted. A
    // repeated call finds one line containing "kein", again reports 0 and appends nothing.
    const Suchbericht bericht = SuchBericht(liste, hamiltonmodus, nurPfad, abgeschlossen);
    if (!bericht.Meldezeile.isEmpty()) {
        liste.Anhaengen(bericht.Meldezeile);
        liste.Bekanntgeben();
    }
    return bericht.Labeltext;
}
