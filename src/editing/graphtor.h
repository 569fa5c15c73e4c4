// The one gate every change of the graph passes: the fields and buttons, the mouse,
// loading, clearing, the examples, undo and redo.
//
// A search, a replay and an exact count process events at their pauses, so any
// control can fire in the middle of one. While a run holds the graph, the gate lets
// no change through: what the run reads stays what it started with. The window also
// disables the controls that would change the graph, so that the user sees it; the
// gate is what makes it true for every control, shortcut and gesture, present or future.
//
// Every change that passes becomes one step of the undo history, and the window hears
// of it once, to redraw and to drop what it showed of the graph before.
//
// The gate owns the graph: everyone else reads it, and a change reaches it only as a
// function the gate calls, so that no path around the gate can exist.
#pragma once

#include "graphzustand.h"
#include "verlauf.h"

#include <functional>
#include <optional>

class Graphtor {
public:
    Graphtor() = default;
    Graphtor(const Graphtor&) = delete;
    Graphtor& operator=(const Graphtor&) = delete;

    /// Holds the graph for as long as it lives; runs nest, and the graph is free again
    /// when the last one has left.
    class Halt {
    public:
        explicit Halt(Graphtor& tor);
        ~Halt();
        Halt(const Halt&) = delete;
        Halt& operator=(const Halt&) = delete;

    private:
        Graphtor& tor;
    };

    /// A run holds the graph.
    bool Gehalten() const { return halte > 0; }

    /// The graph, for reading.
    const Graphzustand& Zustand() const { return zustand; }

    /// What only changes how the graph is searched or shown, so that no run needs to be
    /// kept from it and no step of the history records it: the mode, the zoom buttons'
    /// zoom and the presentation view's display scale.
    void ModusSetzen(bool hamilton) { zustand.Hamiltonmodus = hamilton; }
    void ZoomSetzen(double zoom) { zustand.Zoom = zoom; }
    void AnzeigeSetzen(double massstab, double strich);
    /// The run flag: true while nothing runs. A run clears it and hands it to the search,
    /// which sets it when it gives up; a stop click sets it. Neither changes the graph.
    bool& Fertig() { return zustand.Fertig; }

    /// Makes one change, unless a run holds the graph, and records it as one step.
    /// @param aenderung changes the graph; returns false when it failed and changed nothing.
    /// @param herkunft where the graph comes from afterwards (loads); edits keep it,
    ///        clearing ends it.
    /// @param tippfolge non-zero for a load while a name is typed: the loads of one
    ///        typed name make one step.
    /// @return whether the change ran and succeeded.
    bool Aendern(Schrittart art, const std::function<bool(Graphzustand&)>& aenderung,
                 std::optional<Herkunft> herkunft = std::nullopt, int tippfolge = 0);

    /// A mouse press that may begin a drag or an edge: druck sees the graph unless a run
    /// holds it. @return whether it did.
    bool GesteBeginnen(const std::function<void(Graphzustand&)>& druck);
    /// A later step of a gesture (a move, a release, an edge dropped): schritt sees the
    /// graph unless a run holds it. @return whether it did.
    bool Geste(const std::function<void(Graphzustand&)>& schritt);
    /// The mouse was released: what the gesture changed becomes one step.
    void GesteAbschliessen();

    /// Undo and redo; false when held or when there is nothing to take back or bring again.
    bool Rueckgaengig();
    bool Wiederholen();

    /// The graph shown has been written to the file.
    void Gespeichert(const QString& datei) { verlauf.Gespeichert(datei); }
    /// Forgets the history: the graph shown is where it starts.
    void Neubeginn();

    const Verlauf& Historie() const { return verlauf; }

    /// Called after every change that passed, with whether it set the zoom.
    std::function<void(bool zoomGesetzt)> Geaendert;
    /// Called when the first run takes hold of the graph (true) and the last lets go (false).
    std::function<void(bool gehalten)> HaltGeaendert;

private:
    /// A gesture begun before a run is taken back: the run must see the graph as it was.
    void GesteZuruecknehmen();
    void Melden(bool zoomGesetzt);
    bool StandZeigen(const Graphstand* stand, Schrittart art);

    Graphzustand zustand;
    Verlauf verlauf;
    int halte = 0;
    /// The graph when the mouse gesture in progress began.
    Graphstand gesteVorher;
    /// The typed name whose loads the last step holds, and the step it was.
    int letzteTippfolge = 0;
    int tippschritt = -1;
};
