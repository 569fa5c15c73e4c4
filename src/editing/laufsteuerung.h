// What runs on the graph and what the result list stands for, apart from the window
// that shows it.
//
// A search, a replay or an exact count processes events at its pauses, so a second one
// can start inside the pause of a stopped one and unwinds only when the new one has
// ended. Each run on the stack holds the graph through the gate; the stack is bounded,
// so that however fast the user clicks, it and the pictures of stopped replays stay
// small.
//
// The result list remembers the graph, mode and start it was found for: once the
// graph's nodes or edges change, the list is out of date (a count then counts the
// list's own graph), and a search that ran to its end knows its graph's whole total
// without counting again.
#pragma once

#include "graphtor.h"
#include "verlauf.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Laufsteuerung {
public:
    explicit Laufsteuerung(Graphtor& tor) : tor(tor) {}
    Laufsteuerung(const Laufsteuerung&) = delete;
    Laufsteuerung& operator=(const Laufsteuerung&) = delete;

    /// While this many stopped runs wait on the stack, a further start is refused, as if
    /// its button were disabled.
    static constexpr int GrenzeVerschachtelt = 8;

    /// One search, replay or count on the stack: it holds the graph, and says what it does.
    class Lauf {
    public:
        Lauf(Laufsteuerung& steuerung, const QString& taetigkeit);
        ~Lauf();
        Lauf(const Lauf&) = delete;
        Lauf& operator=(const Lauf&) = delete;

    private:
        Laufsteuerung& steuerung;
        Graphtor::Halt halt;
    };

    /// Runs on the stack, the running one included.
    int Laufende() const { return static_cast<int>(taetigkeiten.size()); }
    /// What the newest run does; empty while none runs.
    QString Taetigkeit() const { return taetigkeiten.isEmpty() ? QString() : taetigkeiten.last(); }
    /// Whether a start now would nest too deep: every run on the stack has been stopped
    /// and is unwinding, and there are GrenzeVerschachtelt of them.
    bool ZuTiefVerschachtelt() const;
    /// Called whenever a run starts or ends.
    std::function<void()> LaeufeGeaendert;

    /// The graph, the mode and the chosen start the result list was found for.
    struct Listenherkunft {
        Graphstand graph;
        bool hamilton = false;
        bool nurPfad = false;
        int auswahl = -1;
        /// The result lines of a search that ran to its end (a lone "kein" line as 0):
        /// the exact total of that graph, mode and start. None for a stopped search.
        std::optional<int> ganz;
    };
    /// A search begins to fill the list for the graph as it stands.
    void ListeBegonnen(bool nurPfad, int auswahl);
    /// The search has ended; ganz is its line count when it ran to its end.
    void ListeBeendet(std::optional<int> ganz);
    /// The list was emptied.
    void ListeVergessen() { herkunft.reset(); }
    /// None while the list is empty.
    const std::optional<Listenherkunft>& Herkunft() const { return herkunft; }
    /// The list stems from a graph whose nodes or edges have changed since (moved nodes,
    /// changed coordinates and clearing leave the list as it is).
    bool ListeVeraltet() const;
    /// The lines of the list when its search ran to its end and was the search of this
    /// mode and start (in the list's own graph): the exact total, known without counting.
    std::optional<int> GanzGelistet(bool hamilton, bool nurPfad, int auswahl) const;

    /// The pace of a watched search: the wait after each step in milliseconds (+ halves
    /// it, - doubles it), paused by the space bar, and one step at a time with the right
    /// arrow while paused.
    struct Verfolgungstakt {
        static constexpr int Kuerzeste = 25;
        static constexpr int Laengste = 3200;
        static constexpr int Anfang = 400;
        int Wartezeit = Anfang;
        bool Angehalten = false;
        bool Einzelschritt = false;
    };
    const Verfolgungstakt& Takt() const { return takt; }
    /// Faster (+) or slower (-), within the bounds. @return the new wait.
    int TaktAendern(bool schneller);
    void TaktSetzen(int wartezeit) { takt.Wartezeit = wartezeit; }
    /// The space bar: pauses or goes on.
    void AnhaltenUmschalten() { takt.Angehalten = !takt.Angehalten; }
    /// The right arrow: one step, while paused. @return whether it was taken.
    bool EinzelschrittVerlangen();
    /// Takes a step asked for. @return whether one was.
    bool EinzelschrittNehmen();
    /// A new watched search goes at the pace chosen, neither paused nor stepping.
    void VerfolgungBeginnen();
    /// Watched searches on the stack: while one goes, + and - set its pace.
    int Verfolgungen() const { return verfolgungen; }
    void VerfolgungBeendet() { --verfolgungen; }

private:
    Graphtor& tor;
    QStringList taetigkeiten;
    std::optional<Listenherkunft> herkunft;
    Verfolgungstakt takt;
    int verfolgungen = 0;
};
