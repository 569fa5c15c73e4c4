// Trees and directions counted edge by edge. Each edge is a tree edge (joining two tree
// components), or points one way or the other. Only the nodes with edges both decided
// and undecided matter for the rest: for each, how many out-edges it still needs and
// which of them lie in one tree component. A node enters this frontier at its first
// edge and leaves it after its last, when it must need nothing more and its component
// must still reach a node that is not finished. The nodes are put in an order that
// keeps the frontier narrow (kantenplan.h), and each layer of states is one table.
#include "frontierdurchlauf.h"

#include "kantenplan.h"
#include "zustandstabelle.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The steps one state of this count weighs: about as long as a step of Held and Karp's.
constexpr std::uint64_t Zustandsgewicht = 10;

/// The three choices for one edge.
enum class Wahl { Baum, VonU, VonW };

// A state is one 128-bit number: a field of breite bits per place, the node's
// outstanding need in its low bits and its tree component above it. Components are
// numbered by first appearance, so that equal states are equal numbers.
class Baumzustaende {
public:
    Baumzustaende(int plaetze, int bedarfsbits, int teilbits)
        : plaetze(plaetze), bedarfsbits(bedarfsbits), teilbits(teilbits),
          breite(bedarfsbits + teilbits) {}

    int Bedarf(Genauzahl z, int platz) const {
        return static_cast<int>(static_cast<std::uint64_t>(z >> (platz * breite)) &
                                ((1U << bedarfsbits) - 1));
    }
    int Teil(Genauzahl z, int platz) const {
        return static_cast<int>(static_cast<std::uint64_t>(z >> (platz * breite + bedarfsbits)) &
                                ((1U << teilbits) - 1));
    }
    Genauzahl Setzen(Genauzahl z, int platz, int bedarf, int teil) const {
        const Genauzahl feld = (static_cast<Genauzahl>(1) << breite) - 1;
        z &= ~(feld << (platz * breite));
        return z | (static_cast<Genauzahl>(bedarf) | static_cast<Genauzahl>(teil) << bedarfsbits)
                       << (platz * breite);
    }
    Genauzahl Einheit(int platz) const { return static_cast<Genauzahl>(1) << (platz * breite); }

    // Joins component y into x < y; the components after y move down by one, so the
    // numbering by first appearance holds on.
    Genauzahl Vereinigen(Genauzahl z, std::uint64_t belegt, int x, int y) const {
        for (int i = 0; i < plaetze; ++i) {
            const int t = Teil(z, i);
            if ((belegt >> i & 1) != 0 && t >= y) {
                const int neu = t == y ? x : t - 1;
                z -= static_cast<Genauzahl>(t - neu) << (i * breite + bedarfsbits);
            }
        }
        return z;
    }

    // The components numbered anew by first appearance among the places in use.
    Genauzahl Normieren(Genauzahl z, std::uint64_t belegt) const {
        std::array<int, MaxFrontier + 1> neu;
        neu.fill(-1);
        int naechste = 0;
        for (int i = 0; i < plaetze; ++i) {
            if ((belegt >> i & 1) != 0) {
                int& t = neu[static_cast<std::size_t>(Teil(z, i))];
                if (t < 0) {
                    t = naechste++;
                }
                z = Setzen(z, i, Bedarf(z, i), t);
            }
        }
        return z;
    }

    // A label no place in use carries.
    int FreierTeil(Genauzahl z, std::uint64_t belegt) const {
        int frei = 0;
        for (int i = 0; i < plaetze; ++i) {
            if ((belegt >> i & 1) != 0) {
                frei = std::max(frei, Teil(z, i) + 1);
            }
        }
        return frei;
    }

    bool AndereImTeil(Genauzahl z, std::uint64_t belegt, int platz) const {
        const int t = Teil(z, platz);
        for (int i = 0; i < plaetze; ++i) {
            if (i != platz && (belegt >> i & 1) != 0 && Teil(z, i) == t) {
                return true;
            }
        }
        return false;
    }

    const int plaetze;
    const int bedarfsbits;
    const int teilbits;
    const int breite;
};

class Baumzaehlung {
public:
    Baumzaehlung(const Frontieraufgabe& aufgabe, const Kantenplan& plan, const Baumzustaende& d,
                 Zaehlaufsicht& aufsicht)
        : aufgabe(aufgabe), plan(plan), d(d), aufsicht(aufsicht), schicht(aufsicht.Konto()),
          naechste(aufsicht.Konto()) {}

    Gesamtzahl Zaehlen() {
        if (const auto r = schicht.Anfangen({0, 0}); r != Zustandstabelle::Ergebnis::Gut) {
            return aufsicht.Abbruch(Tabellenstand(r));
        }
        for (const Planschritt& s : plan.schritte) {
            if (!KanteEntscheiden(s)) {
                return Gesamtzahl{aufsicht.Grund(), 0, 0};
            }
        }
        Genauzahl summe = 0;
        for (const Zustandstabelle::Eintrag& e : schicht) {
            if (e.belegt() && !GeprueftAddieren(summe, e.anzahl)) {
                return aufsicht.Abbruch(Zaehlstand::Ueberlauf);
            }
        }
        return {Zaehlstand::Genau, summe, 0};
    }

private:
    // Every state of the layer through the three choices of the edge into the next layer.
    bool KanteEntscheiden(const Planschritt& s) {
        const Frontierkante& kante = aufgabe.Kanten[static_cast<std::size_t>(s.kante)];
        const bool aendertFrontier = s.uTritt || s.wTritt || s.uGeht || s.wGeht;
        for (const Zustandstabelle::Eintrag& e : schicht) {
            if (!e.belegt()) {
                continue;
            }
            if (!aufsicht.Weiter(Zustandsgewicht)) {
                return false;
            }
            const Genauzahl z = Eintreten(s, Schluesselzahl(e.schluessel));
            for (const Wahl wahl : {Wahl::Baum, Wahl::VonU, Wahl::VonW}) {
                if (wahl == Wahl::VonW && kante.nurVonU) {
                    continue;
                }
                Genauzahl neu = 0;
                if (!Uebergang(s, z, wahl, neu)) {
                    continue;
                }
                if (aendertFrontier) {
                    neu = d.Normieren(neu, NachDerKante(s));
                }
                const auto r = naechste.Vormerken(Zahlschluessel(neu), e.anzahl);
                if (r != Zustandstabelle::Ergebnis::Gut) {
                    aufsicht.Beenden(Tabellenstand(r));
                    return false;
                }
            }
        }
        const auto r = Weiterschalten(schicht, naechste);
        if (r != Zustandstabelle::Ergebnis::Gut) {
            aufsicht.Beenden(Tabellenstand(r));
            return false;
        }
        return true;
    }

    // Ends met for the first time get their need and a component of their own.
    Genauzahl Eintreten(const Planschritt& s, Genauzahl z) const {
        std::uint64_t vorher = s.belegt;
        if (s.uTritt) {
            vorher &= ~(std::uint64_t{1} << s.su);
        }
        if (s.wTritt) {
            vorher &= ~(std::uint64_t{1} << s.sw);
        }
        int frei = d.FreierTeil(z, vorher);
        if (s.uTritt) {
            z = d.Setzen(z, s.su, aufgabe.Bedarf[static_cast<std::size_t>(s.u)], frei++);
        }
        if (s.wTritt) {
            z = d.Setzen(z, s.sw, aufgabe.Bedarf[static_cast<std::size_t>(s.w)], frei);
        }
        return z;
    }

    static std::uint64_t NachDerKante(const Planschritt& s) {
        std::uint64_t belegt = s.belegt;
        if (s.uGeht) {
            belegt &= ~(std::uint64_t{1} << s.su);
        }
        if (s.wGeht) {
            belegt &= ~(std::uint64_t{1} << s.sw);
        }
        return belegt;
    }

    // The one transition rule: the state after the choice, false where no tree and
    // no directions can complete it.
    bool Uebergang(const Planschritt& s, Genauzahl z, Wahl wahl, Genauzahl& neu) const {
        int bu = d.Bedarf(z, s.su);
        int bw = d.Bedarf(z, s.sw);
        const int tu = d.Teil(z, s.su);
        const int tw = d.Teil(z, s.sw);
        switch (wahl) {
        case Wahl::Baum:
            if (tu == tw) {
                return false;
            }
            z = d.Vereinigen(z, s.belegt, std::min(tu, tw), std::max(tu, tw));
            break;
        case Wahl::VonU:
            z -= d.Einheit(s.su);
            --bu;
            break;
        case Wahl::VonW:
            z -= d.Einheit(s.sw);
            --bw;
            break;
        }
        if (bu < 0 || bw < 0 || bu > s.uRest || bw > s.wRest) {
            return false;
        }
        std::uint64_t belegt = s.belegt;
        for (const auto& [geht, platz] :
             {std::make_pair(s.uGeht, s.su), std::make_pair(s.wGeht, s.sw)}) {
            if (!geht) {
                continue;
            }
            // A finished component that is not everything can never join the rest.
            const bool andere = d.AndereImTeil(z, belegt, platz);
            belegt &= ~(std::uint64_t{1} << platz);
            if (!andere && (belegt != 0 || s.wartend > 0)) {
                return false;
            }
            z = d.Setzen(z, platz, 0, 0);
        }
        neu = z;
        return true;
    }

    static Genauzahl Schluesselzahl(Zustandsschluessel s) {
        return static_cast<Genauzahl>(s.b) << 64 | s.a;
    }
    static Zustandsschluessel Zahlschluessel(Genauzahl z) {
        return {static_cast<std::uint64_t>(z), static_cast<std::uint64_t>(z >> 64)};
    }

    const Frontieraufgabe& aufgabe;
    const Kantenplan& plan;
    const Baumzustaende& d;
    Zaehlaufsicht& aufsicht;
    Zustandstabelle schicht;
    Zustandstabelle naechste;
};

} // namespace

std::optional<Kantenplan> Baumplan(const Frontieraufgabe& aufgabe) {
    const int k = static_cast<int>(aufgabe.Bedarf.size());
    std::vector<std::vector<int>> nachbarn(static_cast<std::size_t>(k));
    std::vector<std::pair<int, int>> kanten;
    for (const Frontierkante& e : aufgabe.Kanten) {
        nachbarn[static_cast<std::size_t>(e.u)].push_back(e.w);
        nachbarn[static_cast<std::size_t>(e.w)].push_back(e.u);
        kanten.emplace_back(e.u, e.w);
    }
    if (std::any_of(nachbarn.begin(), nachbarn.end(), [](const auto& n) { return n.empty(); })) {
        return std::nullopt;
    }
    return KantenplanAufstellen(k, kanten, Knotenfolge(k, nachbarn));
}

Gesamtzahl BaeumeUndRichtungenZaehlen(const Frontieraufgabe& aufgabe, Zaehlaufsicht& aufsicht) {
    const int k = static_cast<int>(aufgabe.Bedarf.size());
    const Gesamtzahl keine{Zaehlstand::Genau, 0, 0};
    if (std::any_of(aufgabe.Bedarf.begin(), aufgabe.Bedarf.end(), [](int b) { return b < 0; })) {
        return keine;
    }
    if (aufgabe.Kanten.empty()) {
        return {Zaehlstand::Genau, k == 1 && aufgabe.Bedarf[0] == 0 ? 1U : 0U, 0};
    }
    const std::optional<Kantenplan> geplant = Baumplan(aufgabe);
    if (!geplant) {
        return keine; // a node no tree can reach
    }
    const Kantenplan& plan = *geplant;
    const int groessterBedarf = *std::max_element(aufgabe.Bedarf.begin(), aufgabe.Bedarf.end());
    const int bedarfsbits = Stellenbits(groessterBedarf);
    const int teilbits = Stellenbits(plan.plaetze - 1);
    if (plan.plaetze == 0 || plan.plaetze * (bedarfsbits + teilbits) > Schluesselbits) {
        return aufsicht.Abbruch(Zaehlstand::ZuBreit);
    }
    const Baumzustaende d(plan.plaetze, bedarfsbits, teilbits);
    return Baumzaehlung(aufgabe, plan, d, aufsicht).Zaehlen();
}
