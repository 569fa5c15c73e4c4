// Exact totals: how many lines a search would list if it had no line limit, found
// by counting instead of listing. Euler trails are counted as Eulerian orientations
// times arborescences (the BEST theorem), Hamilton circuits and paths by a count over
// visited sets layer by layer. Both stop like a search and within bounds of time and memory.
#pragma once

#include "genauzahl.h"
#include "suchzustand.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>

class Graphzustand;

/// How a count ended; only Genau carries a number.
enum class Zaehlstand {
    Genau,     ///< the exact total
    Grenze,    ///< the bound of time or memory was reached first
    Ueberlauf, ///< the total, or a number on the way to it, needs more than 128 bits
    Gestoppt,  ///< the stop flag was set
};

struct Gesamtzahl {
    Zaehlstand Stand = Zaehlstand::Genau;
    Genauzahl Anzahl = 0;
    /// The node every result line begins at; 0 where the search would list none
    /// (fewer than two nodes, more than two odd nodes in Euler mode).
    int Startknoten = 0;
    /// Euler trails that end elsewhere than they begin: the start node has odd degree.
    bool Offen = false;
};

constexpr std::chrono::seconds Standardzeitgrenze{60};
constexpr std::size_t Standardspeichergrenze = std::size_t{1} << 30; // 1 GiB

struct Zaehlgrenzen {
    std::chrono::milliseconds Zeit{Standardzeitgrenze};
    std::size_t Bytes = Standardspeichergrenze;
};

/// Called regularly while a count runs (every few milliseconds of work); the window
/// processes pending events in it, and may set the stop flag.
using Zaehlpause = std::function<void()>;

/// What a count needs besides the graph: the stop flag, the pause and the bounds, and
/// the clock that they are checked against.
class Zaehlaufsicht {
public:
    Zaehlaufsicht(const bool& Fertig, const Zaehlpause& pause, const Zaehlgrenzen& grenzen);

    /// Units of work between two looks at the clock, the memory and the stop flag.
    static constexpr unsigned Pruefabstand = 1024;
    /// One unit of work; false once the count must end (then Grund() says why).
    bool Weiter() { return (++schritte & (Pruefabstand - 1)) != 0 ? !beendet : Pruefen(); }
    /// Ends the count for the given reason (the first reason given stays).
    void Beenden(Zaehlstand grund);
    bool Beendet() const { return beendet; }
    Zaehlstand Grund() const { return grund; }
    /// The byte budget of one of the two layer tables a count keeps.
    std::size_t Tabellenbytes() const { return grenzen.Bytes / 2; }

private:
    bool Pruefen();

    const bool& Fertig;
    const Zaehlpause& pause;
    Zaehlgrenzen grenzen;
    std::chrono::steady_clock::time_point beginn;
    std::chrono::steady_clock::time_point letztePause;
    unsigned schritte = 0;
    bool beendet = false;
    Zaehlstand grund = Zaehlstand::Genau;
};

/// The Euler trails from zustand.Startknoten, taken from the tables as the search builds them
/// (Startknoten as EulerStartknoten chose it, not 0).
Gesamtzahl EulerZaehlen(const Suchzustand& zustand, Zaehlaufsicht& aufsicht);

/// The Hamilton circuits (with NurPfad: paths) from zustand.Startknoten.
Gesamtzahl HamiltonZaehlen(const Suchzustand& zustand, Zaehlaufsicht& aufsicht);

/// The total of the search of that mode, with the same start node: 0 where it would list
/// a "kein" line or nothing.
/// @param ausgewaehlteZeile the selected line of LKnoten, -1 for none (Hamilton mode only)
/// @throws Fehler when an edge line holds a reference that is no node reference.
Gesamtzahl ErgebnisseZaehlen(const Graphzustand& graph, bool hamiltonmodus, bool nurPfad,
                             int ausgewaehlteZeile, const bool& Fertig, const Zaehlpause& pause,
                             const Zaehlgrenzen& grenzen = {});

/// The digits in groups of three, joined by full stops: "389.928.960".
QString DeutscheZiffern(Genauzahl zahl);

/// The sentence that reports a total: "Insgesamt genau 389.928.960 Eulerkreise von A aus."
/// (Hamiltonkreise, Hamilton-Pfade by the mode; without the start where there is none).
QString GesamtzahlSatz(const Gesamtzahl& zahl, bool hamiltonmodus, bool nurPfad);

/// Why a count gave no number, as one German sentence (empty for Genau and Gestoppt).
QString ZaehlstandMeldung(Zaehlstand stand);
