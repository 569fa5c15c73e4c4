// Held and Karp's count of Hamilton circuits and paths from the start node. The paths
// from the start are grouped by the set of other nodes they visit and the node they end
// at; the rest of a path depends on nothing else. Layer k holds, for every set of k
// other nodes and every end in it, the number of paths from the start through exactly
// that set. Each layer is computed from the one before: the paths through a set ending
// at w are those through the set without w, ending at a neighbour of w.
//
// A layer is one flat array. The sets of a size are numbered in the order of their bit
// patterns (the combinatorial number system: the set {t0 < t1 < ...} has the number
// C(t0, 1) + C(t1, 2) + ...), and the ends of a set follow each other in the order of
// their nodes. So the sets of one size are walked by counting, and the set without one
// of its nodes is found from two running sums, without any table of states.
#include "hamiltonverfahren.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace {

using Menge = std::uint64_t;

// A path through k other nodes ending at a given one is an order of the other k - 1:
// at most (k - 1)! of them. Up to 21 nodes that fits in 64 bits, up to 34 in 128.
constexpr int Groesste64 = 21;
constexpr int GroessteAndere = 34;

// Binomial coefficients C(a, b) for a, b <= GroessteAndere.
class Binome {
public:
    Binome() {
        for (int a = 0; a <= GroessteAndere; ++a) {
            c[a][0] = 1;
            for (int b = 1; b <= a; ++b) {
                c[a][b] = c[a - 1][b - 1] + (b < a ? c[a - 1][b] : 0);
            }
        }
    }
    std::uint64_t operator()(int a, int b) const {
        return b < 0 || b > a ? 0 : c[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    }

private:
    std::array<std::array<std::uint64_t, GroessteAndere + 1>, GroessteAndere + 1> c{};
};

const Binome& Binom() {
    static const Binome binome;
    return binome;
}

// The next larger number with as many set bits (Gosper).
Menge NaechsteMenge(Menge x) {
    const Menge kleinstes = x & (~x + 1);
    const Menge r = x + kleinstes;
    return (((r ^ x) >> 2) / kleinstes) | r;
}

// Entries of layer k: every set of k of the m other nodes, with each of its k ends.
double Eintraege(int m, int k) {
    return static_cast<double>(Binom()(m, k)) * k;
}

// Work on one set of k nodes: each end looks at each other node of the set. A step of
// the bounds is some eight such looks.
constexpr double LookProSchritt = 8;

// Sets between two looks at the stop flag and the pause: some fifty microseconds.
constexpr std::uint64_t Pruefabstand = 256;

// A block of values, booked in the count's memory account while it lives.
template <class Wert> class Block {
public:
    Block(Speicherkonto& konto, std::size_t zahl) : konto(konto) {
        if (zahl > 0 && konto.Nehmen(zahl * sizeof(Wert))) {
            bytes = zahl * sizeof(Wert);
            werte.reset(new (std::nothrow) Wert[zahl]);
        }
    }
    ~Block() { konto.Zurueckgeben(bytes); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    Wert* Werte() const { return werte.get(); }

private:
    Speicherkonto& konto;
    std::unique_ptr<Wert[]> werte;
    std::size_t bytes = 0;
};

struct Aufbau {
    int m = 0;                   // nodes besides the start
    std::vector<Menge> nachbarn; // neighbours among them, by their new numbers
    Menge startnachbarn = 0;     // the start's neighbours among them
};

// Layer k + 1 (sets of k + 1) from layer k; false where the count must end.
template <class Alt, class Neu>
bool SchichtBerechnen(const Aufbau& g, int k, const Alt* alt, Neu* neu, Zaehlaufsicht& aufsicht) {
    const Binome& c = Binom();
    const int k1 = k + 1;
    std::array<int, GroessteAndere> t{};
    std::array<std::uint64_t, GroessteAndere + 1> vorn{};   // C(t0, 1) + ... before t_j
    std::array<std::uint64_t, GroessteAndere + 1> hinten{}; // C(t_i, i) for i > j
    const Menge ende = Menge{1} << g.m;
    std::size_t ziel = 0;
    std::uint64_t mengen = 0;
    for (Menge x = (Menge{1} << k1) - 1; x < ende; x = NaechsteMenge(x)) {
        if (++mengen % Pruefabstand == 0 && !aufsicht.Nachsehen()) {
            return false;
        }
        Menge rest = x;
        for (int i = 0; i < k1; ++i) {
            t[static_cast<std::size_t>(i)] = NiedrigstesBit(rest);
            rest &= rest - 1;
        }
        for (int j = 0; j < k1; ++j) {
            vorn[static_cast<std::size_t>(j) + 1] =
                vorn[static_cast<std::size_t>(j)] + c(t[static_cast<std::size_t>(j)], j + 1);
        }
        hinten[static_cast<std::size_t>(k)] = 0;
        for (int j = k; j > 0; --j) {
            hinten[static_cast<std::size_t>(j) - 1] =
                hinten[static_cast<std::size_t>(j)] + c(t[static_cast<std::size_t>(j)], j);
        }
        for (int j = 0; j < k1; ++j) {
            // The set without t_j, and the ends in it next to t_j.
            const Alt* ohne =
                alt + (vorn[static_cast<std::size_t>(j)] + hinten[static_cast<std::size_t>(j)]) *
                          static_cast<std::uint64_t>(k);
            const Menge nachbarn =
                g.nachbarn[static_cast<std::size_t>(t[static_cast<std::size_t>(j)])];
            Neu summe = 0;
            for (int i = 0; i < j; ++i) {
                const auto dabei = static_cast<Neu>(nachbarn >> t[static_cast<std::size_t>(i)] & 1);
                summe += static_cast<Neu>(ohne[i]) & (Neu{0} - dabei);
            }
            for (int i = j + 1; i < k1; ++i) {
                const auto dabei = static_cast<Neu>(nachbarn >> t[static_cast<std::size_t>(i)] & 1);
                summe += static_cast<Neu>(ohne[i - 1]) & (Neu{0} - dabei);
            }
            neu[ziel++] = summe;
        }
    }
    return true;
}

// The paths through all other nodes, each end counted where it may close.
template <class Wert>
Gesamtzahl Abschliessen(const Aufbau& g, const Wert* letzte, bool nurPfad,
                        Zaehlaufsicht& aufsicht) {
    Genauzahl summe = 0;
    for (int v = 0; v < g.m; ++v) {
        if ((nurPfad || (g.startnachbarn >> v & 1) != 0) &&
            !GeprueftAddieren(summe, static_cast<Genauzahl>(letzte[v]))) {
            return aufsicht.Abbruch(Zaehlstand::Ueberlauf);
        }
    }
    return {Zaehlstand::Genau, summe, 0};
}

// Carries layer k forward to layer bis in two blocks taking turns; false where the
// count must end. Layer k is in alt, and so is layer bis at the end.
template <class Wert>
bool Fortschreiten(const Aufbau& g, int& k, int bis, Wert*& alt, Wert*& neu,
                   Zaehlaufsicht& aufsicht) {
    for (; k < bis; ++k) {
        if (!SchichtBerechnen(g, k, alt, neu, aufsicht)) {
            return false;
        }
        std::swap(alt, neu);
    }
    return true;
}

// The blocks of a count: two for the layers of 64-bit values taking turns, two for
// those of 128 bits after them.
struct Bloecke {
    std::size_t schmal = 0;
    std::size_t breit = 0;
    double Bytes() const {
        return 2 * (static_cast<double>(schmal) * sizeof(std::uint64_t) +
                    static_cast<double>(breit) * sizeof(Genauzahl));
    }
};

// The most entries of a layer from k = von to bis, 0 where there is none.
std::size_t GroessteSchicht(int m, int von, int bis) {
    double groesste = 0;
    for (int k = von; k <= bis; ++k) {
        groesste = std::max(groesste, Eintraege(m, k));
    }
    return static_cast<std::size_t>(groesste);
}

Bloecke BloeckeFuer(int m) {
    return {GroessteSchicht(m, 1, std::min(m, Groesste64)), GroessteSchicht(m, Groesste64 + 1, m)};
}

// The steps of a whole count: every set of two or more, with its looks.
std::uint64_t Schritte(int m) {
    double schritte = 0;
    for (int k = 2; k <= m; ++k) {
        schritte += static_cast<double>(Binom()(m, k)) * (k * (k - 1) / LookProSchritt + 1);
    }
    return static_cast<std::uint64_t>(schritte);
}

Aufbau Aufbauen(const Hamiltonaufgabe& aufgabe) {
    const int s = aufgabe.Start;
    Aufbau g;
    g.m = aufgabe.Knoten - 1;
    g.nachbarn.assign(static_cast<std::size_t>(g.m), 0);
    const auto neueNummer = [s](int v) { return v < s ? v : v - 1; };
    for (int v = 0; v < aufgabe.Knoten; ++v) {
        for (const int w : aufgabe.Nachbarn[static_cast<std::size_t>(v)]) {
            if (v == s) {
                g.startnachbarn |= Menge{1} << neueNummer(w);
            } else if (w != s) {
                g.nachbarn[static_cast<std::size_t>(neueNummer(v))] |= Menge{1} << neueNummer(w);
            }
        }
    }
    return g;
}

} // namespace

double TeilmengenAufwand(const Hamiltonaufgabe& aufgabe, std::size_t bytes) {
    const int m = aufgabe.Knoten - 1;
    if (m > GroessteAndere || BloeckeFuer(m).Bytes() > static_cast<double>(bytes)) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(Schritte(m));
}

Gesamtzahl TeilmengenZaehlen(const Hamiltonaufgabe& aufgabe, Zaehlaufsicht& aufsicht) {
    const int m = aufgabe.Knoten - 1;
    if (m < 1) {
        return {Zaehlstand::Genau, 0, 0};
    }
    if (m > GroessteAndere) {
        return aufsicht.Abbruch(Zaehlstand::Speicher);
    }
    // The work is known before it begins: a count beyond the bound ends at once.
    if (!aufsicht.Weiter(Schritte(m))) {
        return {aufsicht.Grund(), 0, 0};
    }
    const Bloecke bloecke = BloeckeFuer(m);
    Block<std::uint64_t> a(aufsicht.Konto(), bloecke.schmal);
    Block<std::uint64_t> b(aufsicht.Konto(), m > 1 ? bloecke.schmal : 0);
    Block<Genauzahl> c(aufsicht.Konto(), bloecke.breit);
    Block<Genauzahl> d(aufsicht.Konto(), bloecke.breit);
    if (a.Werte() == nullptr || (m > 1 && b.Werte() == nullptr) ||
        (bloecke.breit > 0 && (c.Werte() == nullptr || d.Werte() == nullptr))) {
        return aufsicht.Abbruch(Zaehlstand::Speicher);
    }
    const Aufbau g = Aufbauen(aufgabe);
    // Layer 1: the paths of one step, to a neighbour of the start.
    std::uint64_t* alt = a.Werte();
    std::uint64_t* neu = b.Werte();
    for (int v = 0; v < m; ++v) {
        alt[v] = g.startnachbarn >> v & 1;
    }
    int k = 1;
    if (!Fortschreiten(g, k, std::min(m, Groesste64), alt, neu, aufsicht)) {
        return {aufsicht.Grund(), 0, 0};
    }
    if (k == m) {
        return Abschliessen(g, alt, aufgabe.NurPfad, aufsicht);
    }
    Genauzahl* breitAlt = c.Werte();
    Genauzahl* breitNeu = d.Werte();
    if (!SchichtBerechnen(g, k++, alt, breitAlt, aufsicht) ||
        !Fortschreiten(g, k, m, breitAlt, breitNeu, aufsicht)) {
        return {aufsicht.Grund(), 0, 0};
    }
    return Abschliessen(g, breitAlt, aufgabe.NurPfad, aufsicht);
}
