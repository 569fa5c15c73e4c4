// The supervision of an exact count, apart from the counts themselves: how a count
// ended, its bounds on work and memory, the stop flag and the pause. The bounds are
// counted in states and bytes, never in time, so that a graph gets the same answer
// however busy the machine is; only the user's stop ends a count early by the clock.
#pragma once

#include "genauzahl.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

/// How a count ended; only Genau carries a number.
enum class Zaehlstand {
    Genau,     ///< the exact total
    Arbeit,    ///< the bound on steps of work was reached first
    Speicher,  ///< the states of one layer need more memory than the bound allows
    Ueberlauf, ///< the total, or a number on the way to it, needs more than 128 bits
    ZuBreit,   ///< the graph's frontier is too wide for the packed states of this count
    Gestoppt,  ///< the stop flag was set
};

/// The count ended at a bound (steps, memory, width): another way of counting may answer.
inline bool Grenzstand(Zaehlstand stand) {
    return stand == Zaehlstand::Arbeit || stand == Zaehlstand::Speicher ||
           stand == Zaehlstand::ZuBreit;
}

struct Gesamtzahl {
    Zaehlstand Stand = Zaehlstand::Genau;
    Genauzahl Anzahl = 0;
    /// The node every result line begins at; 0 where the search would list none
    /// (fewer than two nodes, more than two odd nodes in Euler mode).
    int Startknoten = 0;
    /// Euler trails that end elsewhere than they begin: the start node has odd degree.
    bool Offen = false;
};

/// Steps of work a count may do. A step is some 20 ns of work: eight looks of Held and
/// Karp's count at a node of a set; the other counts weigh their states to match. About
/// 11 s of one core of a slow machine.
constexpr std::uint64_t Standardschrittgrenze = std::uint64_t{1} << 29;
/// Bytes the tables of a count may hold at once, a growing table's old and new block
/// together; the rest of 1 GiB is left to the program itself.
constexpr std::size_t Standardspeichergrenze = std::size_t{960} << 20;

struct Zaehlgrenzen {
    std::uint64_t Schritte = Standardschrittgrenze;
    std::size_t Bytes = Standardspeichergrenze;
};

/// Called regularly while a count runs (every few milliseconds of work); the window
/// processes pending events in it, and may set the stop flag.
using Zaehlpause = std::function<void()>;

/// The bytes the tables of one count hold together, against the bound.
class Speicherkonto {
public:
    explicit Speicherkonto(std::size_t grenze) : grenze(grenze) {}
    /// Books bytes about to be taken; false (and nothing booked) beyond the bound.
    bool Nehmen(std::size_t bytes) {
        if (bytes > grenze - belegt) {
            return false;
        }
        belegt += bytes;
        return true;
    }
    void Zurueckgeben(std::size_t bytes) { belegt -= bytes; }

private:
    std::size_t grenze;
    std::size_t belegt = 0;
};

/// What a count needs besides the graph: the stop flag, the pause, the bounds and the
/// memory account its tables book their blocks in.
class Zaehlaufsicht {
public:
    Zaehlaufsicht(const bool& Fertig, const Zaehlpause& pause, const Zaehlgrenzen& grenzen);

    /// Units of work between two looks at the stop flag and the pause.
    static constexpr unsigned Pruefabstand = 1024;
    /// Steps of work done (a state taken, with the successors it tries); false once
    /// the count must end (then Grund() says why). The flag, the pause and the bound
    /// are looked at whenever the steps pass a multiple of Pruefabstand.
    bool Weiter(std::uint64_t zahl = 1) {
        const std::uint64_t vorher = schritte;
        schritte += zahl;
        return (vorher ^ schritte) < Pruefabstand ? !beendet : Pruefen();
    }
    /// Looks at the stop flag and the pause now, for a count that booked its steps
    /// ahead; false once the count must end.
    bool Nachsehen() { return Pruefen(); }
    /// Ends the count for the given reason (the first reason given stays).
    void Beenden(Zaehlstand grund);
    bool Beendet() const { return beendet; }
    Zaehlstand Grund() const { return grund; }
    /// A count that ended: no number, the reason it was given first.
    Gesamtzahl Abbruch(Zaehlstand g, int start = 0) {
        Beenden(g);
        return {grund, 0, start};
    }
    Speicherkonto& Konto() { return konto; }

    /// A try at one way of counting, with at most schritte steps of its own: where it ends
    /// for a bound of its own (steps, memory, width) rather than the whole count's, the
    /// count may go on another way. The steps it took stay counted.
    template <class Versuch> Gesamtzahl Versuchen(std::uint64_t zahl, Versuch versuch) {
        const std::uint64_t vorher = teilgrenze;
        teilgrenze = schritte + std::min(zahl, grenzen.Schritte);
        Gesamtzahl g = versuch();
        teilgrenze = vorher;
        if (Grenzstand(g.Stand) && schritte <= grenzen.Schritte) {
            beendet = false;
            grund = Zaehlstand::Genau;
        }
        return g;
    }
    std::uint64_t Schritte() const { return schritte; }
    const Zaehlgrenzen& Grenzen() const { return grenzen; }

private:
    bool Pruefen();

    const bool& Fertig;
    const Zaehlpause& pause;
    Zaehlgrenzen grenzen;
    Speicherkonto konto;
    std::chrono::steady_clock::time_point letztePause;
    std::uint64_t schritte = 0;
    std::uint64_t teilgrenze = ~std::uint64_t{0};
    bool beendet = false;
    Zaehlstand grund = Zaehlstand::Genau;
};
