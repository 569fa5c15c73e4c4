// The same sum as the frontier count of trees and directions, taken the other way
// round: every choice of directions that gives each node its out-edges in turn, and for
// each the number of spanning trees directed towards the root, as a determinant (the
// matrix-tree theorem). Dense graphs of few nodes have few such choices but wide
// frontiers, and there this is the cheaper way.
//
// The determinant is taken fraction-free (Bareiss) in 128-bit integers: every number on
// the way is a minor of the matrix, so Hadamard's bound on the minors, squared, bounds
// every product; where that bound does not fit, this count is not offered.
#include "eingebaut.h"
#include "frontierdurchlauf.h"
#include "kantenplan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Vorzeichenzahl = Vorzeichenbreitzahl;

/// Rows and columns of the determinants: the nodes but the root.
constexpr int GroessteMatrix = 40;
/// Bits of a product that a signed 64-bit (128-bit) number holds with room for a difference.
constexpr double Bits64 = 61;
constexpr double Bits128 = 125;

// The steps one determinant weighs: a third of the cube of its rows, in steps of some
// five operations each (measured: a step then takes about as long as one of Held and Karp's).
std::uint64_t Blattgewicht(int k) {
    const auto n = static_cast<std::uint64_t>(k);
    return 1 + n * n * n / 16;
}

// The out-edges every node must get among the edges given.
int Ausgrad(const Frontieraufgabe& aufgabe, int v) {
    return aufgabe.Bedarf[static_cast<std::size_t>(v)] + (v == aufgabe.Wurzel ? 0 : 1);
}

// log2 of Hadamard's bound on every minor of the matrix: a row's length is at most its
// out-degree times the root of two.
double Hadamardbits(const Frontieraufgabe& aufgabe) {
    double bits = 0;
    for (int v = 0; v < static_cast<int>(aufgabe.Bedarf.size()); ++v) {
        if (v != aufgabe.Wurzel) {
            bits += std::log2(std::max(Ausgrad(aufgabe, v), 1) * std::sqrt(2.0));
        }
    }
    return bits;
}

class Orientierungen {
public:
    Orientierungen(const Frontieraufgabe& aufgabe, std::vector<int> reihe, Zaehlaufsicht& aufsicht)
        : aufgabe(aufgabe), reihe(std::move(reihe)), aufsicht(aufsicht),
          k(static_cast<int>(aufgabe.Bedarf.size())), rest(static_cast<std::size_t>(k)),
          offen(static_cast<std::size_t>(k), 0),
          laplace(static_cast<std::size_t>(k) * static_cast<std::size_t>(k), 0),
          gewicht(Blattgewicht(k)), schmal(2 * Hadamardbits(aufgabe) < Bits64),
          puffer64(static_cast<std::size_t>(k) * static_cast<std::size_t>(k)),
          puffer128(puffer64.size()) {
        for (int v = 0; v < k; ++v) {
            rest[static_cast<std::size_t>(v)] =
                aufgabe.Bedarf[static_cast<std::size_t>(v)] + (v == aufgabe.Wurzel ? 0 : 1);
        }
        for (const Frontierkante& e : aufgabe.Kanten) {
            ++offen[static_cast<std::size_t>(e.u)];
            ++offen[static_cast<std::size_t>(e.w)];
        }
    }

    Gesamtzahl Zaehlen() {
        if (!Waehlen(0)) {
            return {aufsicht.Grund(), 0, 0};
        }
        return {Zaehlstand::Genau, summe, 0};
    }

private:
    // Directs edge reihe[i] and those after it in every way that can still give each node
    // its out-edges; false once the count must end.
    bool Waehlen(std::size_t i) {
        if (!aufsicht.Weiter(i == reihe.size() ? gewicht : 1)) {
            return false;
        }
        if (i == reihe.size()) {
            Vorzeichenzahl baeume = 0;
            if (!Baeume(baeume) || !GeprueftAddieren(summe, static_cast<Genauzahl>(baeume))) {
                aufsicht.Beenden(Zaehlstand::Ueberlauf);
                return false;
            }
            return true;
        }
        const Frontierkante& e = aufgabe.Kanten[static_cast<std::size_t>(reihe[i])];
        --offen[static_cast<std::size_t>(e.u)];
        --offen[static_cast<std::size_t>(e.w)];
        bool weiter = true;
        for (const auto& [von, nach] : {std::make_pair(e.u, e.w), std::make_pair(e.w, e.u)}) {
            if (!weiter || (e.nurVonU && von != e.u)) {
                continue;
            }
            int& r = rest[static_cast<std::size_t>(von)];
            if (r == 0 ||
                rest[static_cast<std::size_t>(nach)] > offen[static_cast<std::size_t>(nach)] ||
                r - 1 > offen[static_cast<std::size_t>(von)]) {
                continue;
            }
            --r;
            ++Feld(von, von);
            --Feld(von, nach);
            weiter = Waehlen(i + 1);
            ++r;
            --Feld(von, von);
            ++Feld(von, nach);
        }
        ++offen[static_cast<std::size_t>(e.u)];
        ++offen[static_cast<std::size_t>(e.w)];
        return weiter;
    }

    long long& Feld(int z, int s) { return laplace[static_cast<std::size_t>(z * k + s)]; }

    // The trees directed towards the root: the determinant of the out-degree Laplacian
    // without the root's row and column, in 64 bits where every product fits there.
    bool Baeume(Vorzeichenzahl& det) {
        if (schmal) {
            long long d = 0;
            const bool gut = Determinante(d);
            det = d;
            return gut;
        }
        return Determinante(det);
    }

    // Bareiss's elimination; false where a product would not fit in Zahl.
    template <class Zahl> bool Determinante(Zahl& det) {
        const int n = k - 1;
        std::vector<Zahl>& a = Puffer(Zahl{});
        for (int z = 0, zi = 0; z < k; ++z) {
            if (z == aufgabe.Wurzel) {
                continue;
            }
            for (int s = 0, si = 0; s < k; ++s) {
                if (s != aufgabe.Wurzel) {
                    a[static_cast<std::size_t>(zi * n + si++)] = Feld(z, s);
                }
            }
            ++zi;
        }
        auto m = [&](int z, int s) -> Zahl& { return a[static_cast<std::size_t>(z * n + s)]; };
        Zahl vorige = 1;
        bool negativ = false;
        for (int p = 0; p < n; ++p) {
            if (m(p, p) == 0) {
                int z = p + 1;
                while (z < n && m(z, p) == 0) {
                    ++z;
                }
                if (z == n) {
                    det = 0;
                    return true;
                }
                for (int s = 0; s < n; ++s) {
                    std::swap(m(p, s), m(z, s));
                }
                negativ = !negativ;
            }
            for (int z = p + 1; z < n; ++z) {
                for (int s = p + 1; s < n; ++s) {
                    Zahl x = 0;
                    Zahl y = 0;
                    if (ProduktUeberlaeuft(m(z, s), m(p, p), x) ||
                        ProduktUeberlaeuft(m(z, p), m(p, s), y) || DifferenzUeberlaeuft(x, y, x)) {
                        return false;
                    }
                    m(z, s) = x / vorige;
                }
                m(z, p) = 0;
            }
            vorige = m(p, p);
        }
        det = n == 0 ? 1 : (negativ ? -m(n - 1, n - 1) : m(n - 1, n - 1));
        return true;
    }

    const Frontieraufgabe& aufgabe;
    const std::vector<int> reihe;
    Zaehlaufsicht& aufsicht;
    const int k;
    std::vector<int> rest;
    std::vector<int> offen;
    std::vector<long long> laplace;
    // The matrix the determinant is taken on, kept from one to the next.
    std::vector<long long>& Puffer(long long /*art*/) { return puffer64; }
    std::vector<Vorzeichenzahl>& Puffer(Vorzeichenzahl /*art*/) { return puffer128; }

    const std::uint64_t gewicht;
    /// Hadamard's bound, squared, fits in 64 bits.
    const bool schmal;
    std::vector<long long> puffer64;
    std::vector<Vorzeichenzahl> puffer128;
    Genauzahl summe = 0;
};

} // namespace

double OrientierungsAufwand(const Frontieraufgabe& aufgabe) {
    const int k = static_cast<int>(aufgabe.Bedarf.size());
    if (k - 1 > GroessteMatrix || 2 * Hadamardbits(aufgabe) > Bits128) {
        return std::numeric_limits<double>::infinity();
    }
    std::vector<int> grad(static_cast<std::size_t>(k), 0);
    for (const Frontierkante& e : aufgabe.Kanten) {
        ++grad[static_cast<std::size_t>(e.u)];
        ++grad[static_cast<std::size_t>(e.w)];
    }
    // The choices as if each node chose its out-edges alone: 2^m times, per node, the
    // share of the 2^grad ways that give it its out-degree.
    double wahl = static_cast<double>(aufgabe.Kanten.size());
    for (int v = 0; v < k; ++v) {
        const int a = Ausgrad(aufgabe, v);
        const int g = grad[static_cast<std::size_t>(v)];
        if (a < 0 || a > g) {
            return 0;
        }
        wahl +=
            std::log2(std::tgamma(g + 1.0) / std::tgamma(a + 1.0) / std::tgamma(g - a + 1.0)) - g;
    }
    // The nodes do not choose alone: measured on random dense graphs the choices were up
    // to six times as many as this guess, and the inner steps of the search come on top.
    constexpr double Unterschaetzung = 4;
    return Unterschaetzung * std::exp2(wahl) * static_cast<double>(Blattgewicht(k));
}

Gesamtzahl OrientierungenZaehlen(const Frontieraufgabe& aufgabe, Zaehlaufsicht& aufsicht) {
    const int k = static_cast<int>(aufgabe.Bedarf.size());
    for (int v = 0; v < k; ++v) {
        if (Ausgrad(aufgabe, v) < 0) {
            return {Zaehlstand::Genau, 0, 0};
        }
    }
    std::vector<int> grad(static_cast<std::size_t>(k), 0);
    for (const Frontierkante& e : aufgabe.Kanten) {
        ++grad[static_cast<std::size_t>(e.u)];
        ++grad[static_cast<std::size_t>(e.w)];
    }
    for (int v = 0; v < k; ++v) {
        if (Ausgrad(aufgabe, v) > grad[static_cast<std::size_t>(v)]) {
            return {Zaehlstand::Genau, 0, 0};
        }
    }
    // The edges in the frontier count's order: each node's edges close together, so that
    // a node that cannot get its out-edges is seen early.
    std::vector<int> reihe;
    if (const std::optional<Kantenplan> plan = Baumplan(aufgabe)) {
        for (const Planschritt& s : plan->schritte) {
            reihe.push_back(s.kante);
        }
    }
    if (reihe.size() != aufgabe.Kanten.size()) {
        reihe.resize(aufgabe.Kanten.size());
        for (std::size_t i = 0; i < reihe.size(); ++i) {
            reihe[i] = static_cast<int>(i);
        }
    }
    return Orientierungen(aufgabe, std::move(reihe), aufsicht).Zaehlen();
}
