// The history behind undo and redo: every command that changes the graph leaves
// one step with the graph before and after it, and the history remembers for
// every graph it holds whether that graph is kept in a file or an example or
// holds edits that closing would lose.
//
// Snapshots are small: each line list is kept packed as one block of text (about
// four bytes per edge line, where a list of strings takes some 24 and more), and a
// block or coordinate table equal to the neighbouring snapshot's is shared with it,
// so a step costs about one block of the list its command changed.
#pragma once

#include "graphzustand.h"

#include <QByteArray>
#include <array>
#include <deque>
#include <memory>

using Punkttabelle = std::array<Punkt, MaxKnoten + 1>;

/// The graph as the history keeps it: the lines, the whole coordinate table and the zoom.
struct Graphstand {
    /// The node and edge lines, each followed by a line feed, in UTF-8.
    QByteArray knoten;
    QByteArray kanten;
    /// Empty in a default-made Graphstand, which stands for no graph.
    std::shared_ptr<const Punkttabelle> punkte;
    double zoom = 1.0;

    static Graphstand Von(const Graphzustand& zustand);
    /// Puts lines, table and zoom back exactly; the edge lines keep the order they had,
    /// also where a deleted node's renumbering left them out of sorted order.
    void Einsetzen(Graphzustand& zustand) const;

    bool operator==(const Graphstand& o) const;
    bool operator!=(const Graphstand& o) const { return !(*this == o); }
};

/// What a command does to the question whether the graph holds unsaved edits.
enum class Schrittart {
    /// The fields, the buttons or the mouse: the graph now holds unsaved edits.
    Bearbeitung,
    /// Clearing: the edits of the graph before it are as unsaved as they were.
    Leeren,
    /// A file or an example taken over: the graph now is one kept elsewhere.
    Laden,
};

class Verlauf {
public:
    static constexpr int Standardgrenze = 100;

    /// @param grenze the most steps kept; beyond it the oldest step is forgotten.
    explicit Verlauf(int grenze = Standardgrenze);

    /// Forgets every step; the graph shown counts as kept.
    void Neubeginn();

    /// Records one command: the redo steps are dropped and the step is added. A command
    /// that left the graph as it was makes no step, though a load still marks the graph
    /// as kept. A vorher without a graph records nothing.
    void Aufzeichnen(Graphstand vorher, Graphstand nachher, Schrittart art);

    bool KannRueckgaengig() const { return stelle > 0; }
    bool KannWiederholen() const { return stelle < Schritte(); }

    /// Steps back over the last done step. @return the graph to show, or nullptr
    /// when there is nothing to undo.
    const Graphstand* Rueckgaengig();
    /// Steps forward over the next undone step. @return the graph to show, or nullptr.
    const Graphstand* Wiederholen();

    /// The graph shown has just been written to a file.
    void Gespeichert();
    /// True when the graph shown holds edits that are in no file or example.
    bool Geaendert() const;

    int Schritte() const { return static_cast<int>(schritte.size()); }
    /// How many of the steps are done; the rest can be redone.
    int Stelle() const { return stelle; }
    int Grenze() const { return grenze; }

private:
    struct Schritt {
        Graphstand vorher;
        Graphstand nachher;
        bool nachherGeaendert = false;
    };

    bool& GeaendertBeiStelle();

    std::deque<Schritt> schritte;
    int stelle = 0;
    /// Whether the graph before the first step kept holds unsaved edits.
    bool anfangGeaendert = false;
    int grenze;
};
