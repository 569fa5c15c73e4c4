// The building blocks both enumerations share: the limit and the pause spacing,
// the sinks for tests and benchmarks, node sets in machine words, and the letters of
// the line under construction.
#pragma once

#include "eingebaut.h"
#include "suchzustand.h"
#include "textformen.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// A search stops by itself once the list holds more lines than this.
constexpr int Ergebnisgrenze = 250000;

/// The enumerations pause after every this many results (Euler) or finished levels (Hamilton).
constexpr int Pausenabstand = 100;

/// Called at each pause: the window shows the text in Label1 (an empty text leaves the
/// label as it is) and processes pending events. It may set the stop flag.
using Pausenhaken = std::function<void(const QString& labeltext)>;

/// A sink that keeps every line as a string: for tests and benchmarks.
struct Zeilenvektor {
    std::vector<std::string> Zeilen;
    void Anhaengen(const char* zeichen, int laenge) { Zeilen.emplace_back(zeichen, laenge); }
    int Anzahl() const { return static_cast<int>(Zeilen.size()); }
};

/// A sink that only counts the lines.
struct Zeilenzaehler {
    int Zahl = 0;
    void Anhaengen(const char*, int) { ++Zahl; }
    int Anzahl() const { return Zahl; }
};

namespace Aufzaehlungsteile {

/// A set of node numbers 0 .. 64 * W - 1 in W machine words: the free neighbours of a
/// node, the visited nodes. Taking the smallest element walks candidates in
/// increasing order, as a scan of a matrix row would, without looking at the others.
template <int W> struct Knotenmenge {
    std::uint64_t wort[W] = {};
    /// A node's word is k / 64, its bit k % 64.
    static constexpr int Wortschub = 6;
    static constexpr int Bitmaske = (1 << Wortschub) - 1;

    void Setzen(int k) { wort[k >> Wortschub] |= std::uint64_t{1} << (k & Bitmaske); }
    void Loeschen(int k) { wort[k >> Wortschub] &= ~(std::uint64_t{1} << (k & Bitmaske)); }
    bool Enthaelt(int k) const { return ((wort[k >> Wortschub] >> (k & Bitmaske)) & 1U) != 0; }
    bool Leer() const {
        for (int i = 0; i < W; ++i) {
            if (wort[i] != 0) {
                return false;
            }
        }
        return true;
    }
    /// Removes and returns the smallest element; the set must not be empty.
    int Nehmen() {
        for (int i = 0; i < W - 1; ++i) {
            if (wort[i] != 0) {
                const int b = NiedrigstesBit(wort[i]);
                wort[i] &= wort[i] - 1;
                return i * 64 + b;
            }
        }
        const int b = NiedrigstesBit(wort[W - 1]);
        wort[W - 1] &= wort[W - 1] - 1;
        return (W - 1) * 64 + b;
    }
    Knotenmenge Ohne(const Knotenmenge& andere) const {
        Knotenmenge r;
        for (int i = 0; i < W; ++i) {
            r.wort[i] = wort[i] & ~andere.wort[i];
        }
        return r;
    }
};

/// Words per node set for n nodes; beyond 1023 nodes the search refuses.
int Mengenworte(int n);

inline char Buchstabe(int knoten) {
    return static_cast<char>(KnotenBuchstabe(knoten).unicode());
}

/// The letters of Weg[0..Tiefe], in a buffer long enough for a whole line. Signed
/// char, unlike char, aliases nothing else, so writing a letter at every step does
/// not make the compiler reload the other tables.
std::vector<signed char> Zeilenanfang(const Suchzustand& z, int laenge);

inline const char* Zeichen(const std::vector<signed char>& zeile) {
    return reinterpret_cast<const char*>(zeile.data());
}

/// Row v of the adjacency table as a set.
template <int W> std::vector<Knotenmenge<W>> Nachbarmengen(const Suchzustand& z) {
    std::vector<Knotenmenge<W>> mengen(static_cast<std::size_t>(z.Knotenzahl + 1));
    for (int v = 1; v <= z.Knotenzahl; ++v) {
        for (int w = 1; w <= z.Knotenzahl; ++w) {
            if (z.Kante(v, w) == 1) {
                mengen[static_cast<std::size_t>(v)].Setzen(w);
            }
        }
    }
    return mengen;
}

/// What a Hamilton walk starts from: each node's neighbours, the nodes already visited,
/// the last nodes that complete a line (every node for a path, the start node's
/// neighbours for a circuit), and the line with the path so far, a circuit's closing
/// start letter already in place (it never changes during the search).
template <int W> struct Hamiltonanfang {
    std::vector<Knotenmenge<W>> nachbarn;
    Knotenmenge<W> besucht;
    Knotenmenge<W> schliesst;
    std::vector<signed char> zeile;
    int laenge; ///< letters per line

    explicit Hamiltonanfang(const Suchzustand& z)
        : nachbarn(Nachbarmengen<W>(z)), zeile(Zeilenanfang(z, z.Knotenzahl + 1)),
          laenge(z.NurPfad ? z.Knotenzahl : z.Knotenzahl + 1) {
        for (int w = 1; w <= z.Knotenzahl; ++w) {
            if (z.Besucht[static_cast<std::size_t>(w)] != 0) {
                besucht.Setzen(w);
            }
            if (z.NurPfad || z.Kante(w, z.Startknoten) == 1) {
                schliesst.Setzen(w);
            }
        }
        zeile[static_cast<std::size_t>(z.Knotenzahl)] =
            static_cast<signed char>(Buchstabe(z.Startknoten));
    }
};

/// Leaves the visited set of a Hamilton walk in the search state, for a later look.
template <int W> void BesuchtZurueckschreiben(Suchzustand& z, const Knotenmenge<W>& besucht) {
    for (int w = 1; w <= z.Knotenzahl; ++w) {
        z.Besucht[static_cast<std::size_t>(w)] = besucht.Enthaelt(w) ? 1 : 0;
    }
}

/// One active level: its node, the candidates it has still to try (those free when it
/// was entered: a child gives back all it took before the next candidate), the
/// candidate it tried last (0 before the first) and the node it came from (0 for the
/// first level).
template <int W> struct Ebene {
    Knotenmenge<W> rest;
    int knoten;
    int kandidat;
    int herkunft;
};

/// The count of finished Hamilton levels, with a pause at every hundredth.
class Ebenenzaehler {
public:
    explicit Ebenenzaehler(int aufrufe)
        : aufrufe(aufrufe), bisPause(Pausenabstand - aufrufe % Pausenabstand) {}

    /// A level has finished its loop; gefunden is the number of lines so far.
    void Fertig(const Pausenhaken& pause, int gefunden) {
        ++aufrufe;
        if (--bisPause == 0) {
            bisPause = Pausenabstand;
            if (pause) {
                // The label follows every find, but nothing shows it before the next pause.
                pause(gefunden > 0 ? QString::number(gefunden) : QString());
            }
        }
    }
    int Aufrufe() const { return aufrufe; }

private:
    int aufrufe;
    int bisPause; // levels to the next pause
};

} // namespace Aufzaehlungsteile
