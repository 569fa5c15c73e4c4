// The supervision of a count: the bound on work, the stop flag and the pause.
#include "zaehlaufsicht.h"

namespace {

// Short enough that the window answers at once, long enough that the pause costs nothing.
constexpr std::chrono::milliseconds Pausenabstand{5};

} // namespace

Zaehlaufsicht::Zaehlaufsicht(const bool& Fertig, const Zaehlpause& pause,
                             const Zaehlgrenzen& grenzen)
    : Fertig(Fertig), pause(pause), grenzen(grenzen), konto(grenzen.Bytes),
      letztePause(std::chrono::steady_clock::now()) {}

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
    // The clock only decides when the window gets its events, never how a count ends.
    if (pause) {
        const auto jetzt = std::chrono::steady_clock::now();
        if (jetzt - letztePause >= Pausenabstand) {
            pause();
            letztePause = std::chrono::steady_clock::now();
        }
    }
    if (Fertig) {
        Beenden(Zaehlstand::Gestoppt);
    } else if (schritte > grenzen.Schritte || schritte > teilgrenze) {
        Beenden(Zaehlstand::Arbeit);
    }
    return !beendet;
}
