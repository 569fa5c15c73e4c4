// The table of one layer of a count: states packed into 128 bits, each with the
// number of ways it is reached. Open addressing in one flat block, booked in the
// count's memory account before it is taken: a growing table books its new block while
// it still holds the old one, so the account sees the peak as the system does.
//
// A layer of a million states is far larger than the processor's caches, so nearly
// every insertion waits for memory. New states are therefore collected in small
// batches whose slots are fetched ahead before any of them is entered. Large blocks
// start on a two-megabyte boundary, where a system that hands out huge pages can.
#pragma once

#include "ausgerichtet.h"
#include "eingebaut.h"
#include "genauzahl.h"
#include "zaehlaufsicht.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <utility>

/// A state, packed by its count; bit 63 of b is never set by a packing.
struct Zustandsschluessel {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
};

/// The bits a packing may use: all of a key's 128 but bit 63 of b, so that no state
/// looks like an empty slot.
constexpr int Schluesselbits = 127;

class Zustandstabelle {
public:
    enum class Ergebnis { Gut, Ueberlauf, Speichergrenze };

    struct Eintrag {
        Zustandsschluessel schluessel;
        Genauzahl anzahl;
        bool belegt() const { return schluessel.b != Leer; }
    };

    /// @param konto the account every block of the table is booked in
    explicit Zustandstabelle(Speicherkonto& konto) : konto(konto) {}
    ~Zustandstabelle() { konto.Zurueckgeben(kapazitaet * sizeof(Eintrag)); }
    Zustandstabelle(const Zustandstabelle&) = delete;
    Zustandstabelle& operator=(const Zustandstabelle&) = delete;

    /// Adds anzahl to the state's number, entering the state when new. The state may
    /// wait in the batch until the next call of Uebernehmen().
    Ergebnis Vormerken(Zustandsschluessel s, Genauzahl anzahl) {
        stapel[stapelgroesse++] = {s, anzahl};
        return stapelgroesse == stapel.size() ? Uebernehmen() : Ergebnis::Gut;
    }

    /// Enters the first state of a count, reached in one way.
    Ergebnis Anfangen(Zustandsschluessel s) {
        Vormerken(s, 1);
        return Uebernehmen();
    }

    /// Enters every state still waiting in the batch.
    Ergebnis Uebernehmen() {
        const std::size_t anzahl = stapelgroesse;
        stapelgroesse = 0;
        if (ZuVoll(belegt + anzahl, kapazitaet)) {
            std::size_t neu = kapazitaet == 0 ? 1024 : kapazitaet * 2;
            while (ZuVoll(belegt + anzahl, neu)) {
                neu *= 2;
            }
            if (!Vergroessern(neu)) {
                return Ergebnis::Speichergrenze;
            }
        }
        std::array<std::size_t, Stapelgroesse> platz;
        for (std::size_t i = 0; i < anzahl; ++i) {
            platz[i] = static_cast<std::size_t>(Streuwert(stapel[i].schluessel)) & (kapazitaet - 1);
            ZumSchreibenVorausladen(eintraege.get() + platz[i]);
        }
        Ergebnis ergebnis = Ergebnis::Gut;
        for (std::size_t i = 0; i < anzahl; ++i) {
            Eintrag& e = Platz(stapel[i].schluessel, platz[i]);
            if (!e.belegt()) {
                e.schluessel = stapel[i].schluessel;
                e.anzahl = 0;
                ++belegt;
            }
            if (!GeprueftAddieren(e.anzahl, stapel[i].anzahl)) {
                ergebnis = Ergebnis::Ueberlauf;
            }
        }
        return ergebnis;
    }

    /// Every slot, for range-for; only those with belegt() hold a state (Uebernehmen() first).
    const Eintrag* begin() const { return eintraege.get(); }
    const Eintrag* end() const { return eintraege.get() + kapazitaet; }

    std::size_t Anzahl() const { return belegt; }

    /// Forgets every state. The block is kept for the next layer unless it is far too
    /// large for the layer just forgotten: filling pages already held is cheaper than
    /// taking new ones from the system.
    void Leeren() {
        if (belegt * 16 < kapazitaet && kapazitaet > 1024 &&
            konto.Nehmen(kapazitaet / 4 * sizeof(Eintrag))) {
            const std::size_t alt = kapazitaet * sizeof(Eintrag);
            Anlegen(kapazitaet / 4);
            konto.Zurueckgeben(alt);
        } else {
            LeerMarkieren(eintraege.get(), kapazitaet);
        }
        belegt = 0;
        stapelgroesse = 0;
    }

    /// Exchanges the states (both tables book in the same account).
    void Tauschen(Zustandstabelle& andere) {
        std::swap(eintraege, andere.eintraege);
        std::swap(kapazitaet, andere.kapazitaet);
        std::swap(belegt, andere.belegt);
    }

private:
    static constexpr std::uint64_t Leer = ~static_cast<std::uint64_t>(0);
    static constexpr std::size_t Stapelgroesse = 32;

    // A table grows before more than seven slots in ten are taken. Fewer would cost
    // memory, and every page of a new block costs a fault: at half, K9's Euler trails
    // took half as long again, most of it in faults. More would lengthen the probes.
    static constexpr std::size_t Hoechstens = 7;
    static constexpr std::size_t VonPlaetzen = 10;
    static bool ZuVoll(std::size_t zahl, std::size_t platz) {
        return zahl * VonPlaetzen > platz * Hoechstens;
    }
    static constexpr std::size_t GrosseSeite = std::size_t{2} << 20;

    static constexpr std::size_t Cachezeile = 64;

    struct Freigabe {
        std::size_t ausrichtung;
        void operator()(Eintrag* p) const { AusgerichtetFreigeben(p, ausrichtung); }
    };

    // The constants of splitmix64's finaliser: well-mixed bits from a cheap hash.
    // NOLINTBEGIN(readability-magic-numbers)
    static std::uint64_t Streuwert(Zustandsschluessel s) {
        std::uint64_t h = s.a ^ (s.b * 0x9E3779B97F4A7C15ULL);
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ULL;
        h ^= h >> 33;
        return h;
    }
    // NOLINTEND(readability-magic-numbers)

    static void LeerMarkieren(Eintrag* e, std::size_t zahl) {
        if (zahl == 0) {
            return; // a table that never held a state has no block
        }
        // All bits set: the key's second word is Leer.
        std::memset(static_cast<void*>(e), std::numeric_limits<unsigned char>::max(),
                    zahl * sizeof(Eintrag));
    }

    Eintrag& Platz(Zustandsschluessel s, std::size_t i) {
        const std::size_t maske = kapazitaet - 1;
        while (eintraege[i].belegt() &&
               (eintraege[i].schluessel.a != s.a || eintraege[i].schluessel.b != s.b)) {
            i = (i + 1) & maske;
        }
        return eintraege[i];
    }

    void Anlegen(std::size_t zahl) {
        const std::size_t bytes = zahl * sizeof(Eintrag);
        const std::size_t ausrichtung = bytes >= GrosseSeite ? GrosseSeite : Cachezeile;
        eintraege = std::unique_ptr<Eintrag[], Freigabe>(
            static_cast<Eintrag*>(AusgerichtetAnlegen(bytes, ausrichtung)), Freigabe{ausrichtung});
        kapazitaet = zahl;
        LeerMarkieren(eintraege.get(), zahl);
    }

    // The new block is booked before it is taken, the old one given back once freed.
    bool Vergroessern(std::size_t neu) {
        if (!konto.Nehmen(neu * sizeof(Eintrag))) {
            return false;
        }
        std::unique_ptr<Eintrag[], Freigabe> alt = std::move(eintraege);
        const std::size_t altKapazitaet = kapazitaet;
        Anlegen(neu);
        for (std::size_t i = 0; i < altKapazitaet; ++i) {
            if (alt[i].belegt()) {
                Platz(alt[i].schluessel, static_cast<std::size_t>(Streuwert(alt[i].schluessel)) &
                                             (kapazitaet - 1)) = alt[i];
            }
        }
        alt.reset();
        konto.Zurueckgeben(altKapazitaet * sizeof(Eintrag));
        return true;
    }

    Speicherkonto& konto;
    std::unique_ptr<Eintrag[], Freigabe> eintraege{nullptr, Freigabe{Cachezeile}};
    std::size_t kapazitaet = 0;
    std::size_t belegt = 0;
    std::array<Eintrag, Stapelgroesse> stapel{};
    std::size_t stapelgroesse = 0;
};

/// Why a count ends when its table refuses a state.
inline Zaehlstand Tabellenstand(Zustandstabelle::Ergebnis ergebnis) {
    return ergebnis == Zustandstabelle::Ergebnis::Ueberlauf ? Zaehlstand::Ueberlauf
                                                            : Zaehlstand::Speicher;
}

/// Ends a layer: the states waiting in naechste are entered, and naechste becomes the
/// layer while the old layer, emptied, takes the next one.
inline Zustandstabelle::Ergebnis Weiterschalten(Zustandstabelle& schicht,
                                                Zustandstabelle& naechste) {
    const auto r = naechste.Uebernehmen();
    if (r == Zustandstabelle::Ergebnis::Gut) {
        schicht.Tauschen(naechste);
        naechste.Leeren();
    }
    return r;
}
