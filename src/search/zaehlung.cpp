// The supervision of a count, and the count of one search set up as the search sets it up.
#include "zaehlung.h"

#include "graphzustand.h"

namespace {

// Short enough that the window answers at once, long enough that the pause costs nothing.
constexpr std::chrono::milliseconds Pausenabstand{5};

} // namespace

Zaehlaufsicht::Zaehlaufsicht(const bool& Fertig, const Zaehlpause& pause,
                             const Zaehlgrenzen& grenzen)
    : Fertig(Fertig), pause(pause), grenzen(grenzen), beginn(std::chrono::steady_clock::now()),
      letztePause(beginn) {}

void Zaehlaufsicht::Beenden(Zaehlstand g) {
    if (!beendet) {
        beendet = true;
        grund = g;
    }
}

bool Zaehlaufsicht::Pruefen() {
    if (beendet) {
        return false;
    }
    const auto jetzt = std::chrono::steady_clock::now();
    if (pause && jetzt - letztePause >= Pausenabstand) {
        pause();
        letztePause = std::chrono::steady_clock::now();
    }
    if (Fertig) {
        Beenden(Zaehlstand::Gestoppt);
    } else if (jetzt - beginn > grenzen.Zeit) {
        Beenden(Zaehlstand::Grenze);
    }
    return !beendet;
}

Gesamtzahl ErgebnisseZaehlen(const Graphzustand& graph, int ausgewaehlteZeile, bool nurPfad,
                             const bool& Fertig, const Zaehlpause& pause,
                             const Zaehlgrenzen& grenzen) {
    const int n = graph.Knotenzahl();
    if (n <= 1) {
        return {};
    }
    Suchzustand z = SuchtabellenAufbauen(n, graph.LKanten.Zeilen());
    z.NurPfad = nurPfad;
    Zaehlaufsicht aufsicht(Fertig, pause, grenzen);
    if (graph.Hamiltonmodus) {
        z.Startknoten = HamiltonStartknoten(z, ausgewaehlteZeile);
        return HamiltonZaehlen(z, aufsicht);
    }
    z.Startknoten = EulerStartknoten(z);
    if (z.Startknoten == 0) {
        return {};
    }
    return EulerZaehlen(z, aufsicht);
}
