// Hamilton cycles counted edge by edge, as self-avoiding cycles on grids are counted:
// each edge is taken or not, and only the nodes with edges both decided and undecided
// matter for the rest. For each of them the state holds whether it has no edge yet,
// two (it is done), or one, and then where the other end of its path is. An end of a
// path never leaves this frontier, so that other end is always one of its places. A
// path that closes on itself is the cycle, and counts only where every node is done.
#include "hamiltonverfahren.h"

#include "kantenplan.h"
#include "zustandstabelle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Codes of a place: no edge yet, two edges, or one edge with 2 + the place of the path's other end.
constexpr int Ohne = 0;
constexpr int Voll = 1;
constexpr int Ende = 2;

// The steps one state of this count weighs: about as long as a step of Held and Karp's.
constexpr std::uint64_t Zustandsgewicht = 6;

// Edges the node still needs: two with none yet, one at a path's end.
int Bedarf(int code) {
    return code == Ohne ? 2 : code == Voll ? 0 : 1;
}

class Kreiszaehlung {
public:
    Kreiszaehlung(const Kantenplan& plan, std::vector<char> erzwungen, int codebits,
                  Zaehlaufsicht& aufsicht)
        : plan(plan), erzwungen(std::move(erzwungen)), codebits(codebits), aufsicht(aufsicht),
          schicht(aufsicht.Konto()), naechste(aufsicht.Konto()) {
        for (std::size_t i = 0; i < plan.schritte.size(); ++i) {
            if (this->erzwungen[static_cast<std::size_t>(plan.schritte[i].kante)] != 0) {
                letzterZwang = i;
            }
        }
    }

    Gesamtzahl Zaehlen() {
        if (const auto r = schicht.Anfangen({0, 0}); r != Zustandstabelle::Ergebnis::Gut) {
            return aufsicht.Abbruch(Tabellenstand(r));
        }
        for (std::size_t i = 0; i < plan.schritte.size(); ++i) {
            if (!KanteEntscheiden(i)) {
                return Gesamtzahl{aufsicht.Grund(), 0, 0};
            }
        }
        return {Zaehlstand::Genau, summe, 0};
    }

private:
    int Code(Genauzahl z, int platz) const {
        return static_cast<int>(static_cast<std::uint64_t>(z >> (platz * codebits)) &
                                ((1U << codebits) - 1));
    }
    Genauzahl Setzen(Genauzahl z, int platz, int code) const {
        const Genauzahl feld = ((static_cast<Genauzahl>(1) << codebits) - 1) << (platz * codebits);
        return (z & ~feld) | static_cast<Genauzahl>(code) << (platz * codebits);
    }

    bool KanteEntscheiden(std::size_t i) {
        const Planschritt& s = plan.schritte[i];
        const bool zwang = erzwungen[static_cast<std::size_t>(s.kante)] != 0;
        for (const Zustandstabelle::Eintrag& e : schicht) {
            if (!e.belegt()) {
                continue;
            }
            if (!aufsicht.Weiter(Zustandsgewicht)) {
                return false;
            }
            const Genauzahl z = static_cast<Genauzahl>(e.schluessel.b) << 64 | e.schluessel.a;
            for (const bool nehmen : {false, true}) {
                if (!nehmen && zwang) {
                    continue;
                }
                Genauzahl neu = 0;
                switch (Uebergang(i, z, nehmen, neu)) {
                case Folge::Keine:
                    break;
                case Folge::Kreis:
                    if (!GeprueftAddieren(summe, e.anzahl)) {
                        aufsicht.Beenden(Zaehlstand::Ueberlauf);
                        return false;
                    }
                    break;
                case Folge::Zustand: {
                    const auto r = naechste.Vormerken(
                        {static_cast<std::uint64_t>(neu), static_cast<std::uint64_t>(neu >> 64)},
                        e.anzahl);
                    if (r != Zustandstabelle::Ergebnis::Gut) {
                        aufsicht.Beenden(Tabellenstand(r));
                        return false;
                    }
                    break;
                }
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

    enum class Folge { Keine, Zustand, Kreis };

    // The one transition rule: what taking (or leaving out) the edge makes of the state.
    Folge Uebergang(std::size_t i, Genauzahl z, bool nehmen, Genauzahl& neu) const {
        const Planschritt& s = plan.schritte[i];
        if (nehmen) {
            const int cu = Code(z, s.su);
            const int cw = Code(z, s.sw);
            if (cu == Voll || cw == Voll) {
                return Folge::Keine;
            }
            if (cu == Ohne && cw == Ohne) {
                z = Setzen(Setzen(z, s.su, Ende + s.sw), s.sw, Ende + s.su);
            } else if (cu == Ohne) {
                const int p = cw - Ende;
                z = Setzen(Setzen(Setzen(z, s.su, Ende + p), p, Ende + s.su), s.sw, Voll);
            } else if (cw == Ohne) {
                const int p = cu - Ende;
                z = Setzen(Setzen(Setzen(z, s.sw, Ende + p), p, Ende + s.sw), s.su, Voll);
            } else if (cu - Ende == s.sw) {
                return Geschlossen(i, z) ? Folge::Kreis : Folge::Keine;
            } else {
                const int p = cu - Ende;
                const int q = cw - Ende;
                z = Setzen(Setzen(z, s.su, Voll), s.sw, Voll);
                z = Setzen(Setzen(z, p, Ende + q), q, Ende + p);
            }
        }
        if (Bedarf(Code(z, s.su)) > s.uRest || Bedarf(Code(z, s.sw)) > s.wRest) {
            return Folge::Keine;
        }
        if (s.uGeht) {
            z = Setzen(z, s.su, Ohne);
        }
        if (s.wGeht) {
            z = Setzen(z, s.sw, Ohne);
        }
        neu = z;
        return Folge::Zustand;
    }

    // A path closing on itself is a Hamilton cycle when every node is done: none still
    // to come, every other node of the frontier full, and no edge it must take left.
    bool Geschlossen(std::size_t i, Genauzahl z) const {
        const Planschritt& s = plan.schritte[i];
        if (s.wartend > 0 || i < letzterZwang) {
            return false;
        }
        for (int platz = 0; platz < plan.plaetze; ++platz) {
            if ((s.belegt >> platz & 1) != 0 && platz != s.su && platz != s.sw &&
                Code(z, platz) != Voll) {
                return false;
            }
        }
        return true;
    }

    const Kantenplan& plan;
    const std::vector<char> erzwungen;
    const int codebits;
    Zaehlaufsicht& aufsicht;
    Zustandstabelle schicht;
    Zustandstabelle naechste;
    std::size_t letzterZwang = 0;
    Genauzahl summe = 0;
};

// Whether a state of that many places fits in a key: a code of Stellenbits(plaetze + 1)
// bits for each place.
bool SchluesselFasst(int plaetze) {
    return plaetze > 0 && plaetze * Stellenbits(plaetze + 1) <= Schluesselbits;
}

} // namespace

double FrontierAufwand(int plaetze, int kanten) {
    if (!SchluesselFasst(plaetze)) {
        return std::numeric_limits<double>::infinity();
    }
    // The states a frontier of that width can hold at most: each place without an
    // edge or full, or paired with another as the two ends of a path.
    double zustaende = 0;
    double paarungen = 1; // (j - 1)!! for j ends
    double auswahl = 1;   // C(plaetze, j)
    for (int j = 0; j <= plaetze; ++j) {
        if (j % 2 == 0) {
            zustaende += auswahl * paarungen * std::ldexp(1.0, plaetze - j);
            paarungen *= j + 1;
        }
        auswahl = auswahl * (plaetze - j) / (j + 1);
    }
    return zustaende * kanten;
}

Gesamtzahl KreiseImFrontierZaehlen(const std::vector<std::vector<int>>& nachbarn,
                                   const std::vector<std::pair<int, int>>& erzwungen,
                                   const std::vector<int>& folge, Zaehlaufsicht& aufsicht) {
    const int k = static_cast<int>(nachbarn.size());
    std::vector<std::pair<int, int>> kanten;
    for (int v = 0; v < k; ++v) {
        for (const int w : nachbarn[static_cast<std::size_t>(v)]) {
            if (v < w) {
                kanten.emplace_back(v, w);
            }
        }
    }
    if (kanten.empty()) {
        return {Zaehlstand::Genau, 0, 0};
    }
    std::vector<char> zwang(kanten.size(), 0);
    for (const auto& [a, b] : erzwungen) {
        const auto e =
            std::find(kanten.begin(), kanten.end(), std::make_pair(std::min(a, b), std::max(a, b)));
        if (e == kanten.end()) {
            return {Zaehlstand::Genau, 0, 0};
        }
        zwang[static_cast<std::size_t>(e - kanten.begin())] = 1;
    }
    const Kantenplan plan = KantenplanAufstellen(k, kanten, folge);
    if (!SchluesselFasst(plan.plaetze)) {
        return aufsicht.Abbruch(Zaehlstand::ZuBreit);
    }
    return Kreiszaehlung(plan, std::move(zwang), Stellenbits(plan.plaetze + 1), aufsicht).Zaehlen();
}
