// The supervision of a count, and the count of one search set up as the search sets it up.
#include "zaehlung.h"

#include "graphzustand.h"
#include "textformen.h"

namespace {

// Short enough that the window answers at once, long enough that the pause costs nothing.
constexpr std::chrono::milliseconds Pausenabstand{5};

} // namespace

// The time limit runs from construction, and the first pause comes at the earliest one
// Pausenabstand later. Members are initialised in the order of their declaration, so beginn must
// be declared before letztePause.
Zaehlaufsicht::Zaehlaufsicht(const bool& Fertig, const Zaehlpause& pause,
                             const Zaehlgrenzen& grenzen)
    : Fertig(Fertig), pause(pause), grenzen(grenzen), beginn(std::chrono::steady_clock::now()),
      letztePause(beginn) {}

// The first reason stays: later calls change nothing.
void Zaehlaufsicht::Beenden(Zaehlstand g) {
    if (!beendet) {
        beendet = true;
        grund = g;
    }
}

// The pause comes before Fertig is read, so a stop set during it takes effect in the same call. If
// the time is up as well, the stop wins and the reason is Gestoppt.
bool Zaehlaufsicht::Pruefen() {
    if (beendet) {
        return false;
    }
    const auto jetzt = std::chrono::steady_clock::now();
    if (pause && jetzt - letztePause >= Pausenabstand) {
        pause();
        // Read afresh, so that a long pause is not followed at once by the next.
        letztePause = std::chrono::steady_clock::now();
    }
    if (Fertig) {
        Beenden(Zaehlstand::Gestoppt);
    } else if (jetzt - beginn > grenzen.Zeit) {
        Beenden(Zaehlstand::Grenze);
    }
    return !beendet;
}

Gesamtzahl ErgebnisseZaehlen(const Graphzustand& graph, bool hamiltonmodus, bool nurPfad,
                             int ausgewaehlteZeile, const bool& Fertig, const Zaehlpause& pause,
                             const Zaehlgrenzen& grenzen) {
    const int n = graph.Knotenzahl();
    if (n <= 1) {
        return {};
    }
    Suchzustand z = SuchtabellenAufbauen(n, graph.LKanten.Zeilen());
    z.NurPfad = nurPfad;
    Zaehlaufsicht aufsicht(Fertig, pause, grenzen);
    if (hamiltonmodus) {
        z.Startknoten = HamiltonStartknoten(z, ausgewaehlteZeile);
        return HamiltonZaehlen(z, aufsicht);
    }
    z.Startknoten = EulerStartknoten(z);
    // More than two odd nodes: no trail can use every edge, so nothing is counted.
    if (z.Startknoten == 0) {
        return {};
    }
    Gesamtzahl zahl = EulerZaehlen(z, aufsicht);
    // EulerStartknoten returns an odd node whenever there is one, so an odd degree at the start
    // means that the trails end elsewhere. GesamtzahlSatz then says "Eulerwege" instead of
    // "Eulerkreise".
    zahl.Offen = z.Grad[static_cast<std::size_t>(z.Startknoten)] % 2 != 0;
    return zahl;
}

QString ZaehlstandMeldung(Zaehlstand stand) {
    switch (stand) {
    case Zaehlstand::Grenze:
        return QStringLiteral(
            "Die genaue Anzahl lässt sich nicht in der Zeit- und Speichergrenze bestimmen.");
    case Zaehlstand::Ueberlauf:
        return QStringLiteral(
            "Die genaue Anzahl ist größer als 2^128 und lässt sich nicht angeben.");
    case Zaehlstand::Genau:
    case Zaehlstand::Gestoppt:
        break;
    }
    // An empty string means that there is no message for this state.
    return QString();
}

QString DeutscheZiffern(Genauzahl zahl) {
    const std::string ziffern = Dezimal(zahl);
    QString text;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        // A dot goes where the digits left make whole groups of three: 1234567 gets one before the
        // 2 and one before the 5. Testing i > 0 keeps 123456 from starting with a dot.
        if (i > 0 && (ziffern.size() - i) % 3 == 0) {
            text += QLatin1Char('.');
        }
        text += QLatin1Char(ziffern[i]);
    }
    return text;
}

QString GesamtzahlSatz(const Gesamtzahl& zahl, bool hamiltonmodus, bool nurPfad) {
    const QString wort =
        !hamiltonmodus ? (zahl.Offen ? QStringLiteral("Eulerwege") : QStringLiteral("Eulerkreise"))
        : nurPfad      ? QStringLiteral("Hamilton-Pfade")
                       : QStringLiteral("Hamiltonkreise");
    QString satz =
        QStringLiteral("Insgesamt genau ") + DeutscheZiffern(zahl.Anzahl) + QLatin1Char(' ') + wort;
    // With start node 0 the sentence names no start.
    if (zahl.Startknoten > 0) {
        satz +=
            QStringLiteral(" von ") + KnotenBuchstabe(zahl.Startknoten) + QStringLiteral(" aus");
    }
    return satz + QLatin1Char('.');
}
