// The table of one layer of a count: states packed into 128 bits, each with the
// number of ways it is reached. Open addressing in one flat array, so that a layer of
// millions of states costs a few allocations, and a byte budget that it never exceeds.
#pragma once

#include "genauzahl.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

/// A state, packed by its count; bit 63 of b is never set by a packing.
struct Zustandsschluessel {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
};

class Zustandstabelle {
public:
    enum class Ergebnis { Gut, Ueberlauf, Speichergrenze };

    struct Eintrag {
        Zustandsschluessel schluessel{0, Leer};
        Genauzahl anzahl = 0;
        bool belegt() const { return schluessel.b != Leer; }
    };

    /// @param bytegrenze the most bytes the table may hold at any time
    explicit Zustandstabelle(std::size_t bytegrenze) : grenze(bytegrenze) {}

    /// Adds anzahl to the state's number, entering the state when new.
    Ergebnis Hinzufuegen(Zustandsschluessel s, Genauzahl anzahl) {
        if ((belegt + 1) * 2 > eintraege.size()) {
            const std::size_t neu = eintraege.empty() ? 1024 : eintraege.size() * 2;
            if (neu * sizeof(Eintrag) > grenze) {
                return Ergebnis::Speichergrenze;
            }
            Vergroessern(neu);
        }
        Eintrag& e = Platz(s);
        if (!e.belegt()) {
            e.schluessel = s;
            ++belegt;
        }
        return GeprueftAddieren(e.anzahl, anzahl) ? Ergebnis::Gut : Ergebnis::Ueberlauf;
    }

    /// Every slot; only those with belegt() hold a state.
    const std::vector<Eintrag>& Eintraege() const { return eintraege; }
    std::size_t Anzahl() const { return belegt; }
    std::size_t Bytes() const { return eintraege.size() * sizeof(Eintrag); }

    /// Forgets every state and gives the memory back.
    void Leeren() {
        std::vector<Eintrag>().swap(eintraege);
        belegt = 0;
    }

    /// Exchanges contents (the byte budgets stay with their tables).
    void Tauschen(Zustandstabelle& andere) {
        eintraege.swap(andere.eintraege);
        std::swap(belegt, andere.belegt);
    }

private:
    static constexpr std::uint64_t Leer = ~static_cast<std::uint64_t>(0);

    static std::uint64_t Streuwert(Zustandsschluessel s) {
        std::uint64_t h = s.a * 0x9E3779B97F4A7C15ULL ^ (s.b + 0x632BE59BD9B4E019ULL);
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 29;
        return h;
    }

    Eintrag& Platz(Zustandsschluessel s) {
        const std::size_t maske = eintraege.size() - 1;
        std::size_t i = static_cast<std::size_t>(Streuwert(s)) & maske;
        while (eintraege[i].belegt() &&
               (eintraege[i].schluessel.a != s.a || eintraege[i].schluessel.b != s.b)) {
            i = (i + 1) & maske;
        }
        return eintraege[i];
    }

    void Vergroessern(std::size_t neu) {
        std::vector<Eintrag> alt(neu);
        alt.swap(eintraege);
        for (const Eintrag& e : alt) {
            if (e.belegt()) {
                Platz(e.schluessel) = e;
            }
        }
    }

    std::size_t grenze;
    std::vector<Eintrag> eintraege;
    std::size_t belegt = 0;
};
