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
#include <QString>
#include <array>
#include <deque>
#include <memory>
#include <optional>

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

/// Where the graph shown comes from: the file it was loaded from or saved to, or the
/// example it was picked as; edits keep it, clearing ends it.
struct Herkunft {
    QString datei;
    QString beispiel;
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
    /// @param herkunft where the graph after the step comes from; edits keep the one before.
    /// @param anschliessen the step continues the last one (loads while one name is
    ///        typed): it replaces that step's result instead of adding a step, as long as
    ///        that step is the last and nothing was undone since.
    void Aufzeichnen(Graphstand vorher, Graphstand nachher, Schrittart art,
                     std::optional<Herkunft> herkunft = std::nullopt, bool anschliessen = false);

    bool KannRueckgaengig() const { return stelle > 0; }
    bool KannWiederholen() const { return stelle < Schritte(); }

    /// Steps back over the last done step. @return the graph to show, or nullptr
    /// when there is nothing to undo.
    const Graphstand* Rueckgaengig();
    /// Steps forward over the next undone step. @return the graph to show, or nullptr.
    const Graphstand* Wiederholen();

    /// The graph shown has just been written to the file: it is the one graph kept there.
    void Gespeichert(const QString& datei = QString());
    /// True when the graph shown holds edits that are in no file or example.
    bool Geaendert() const;

    int Schritte() const { return static_cast<int>(schritte.size()); }
    /// How many of the steps are done; the rest can be redone.
    int Stelle() const { return stelle; }
    int Grenze() const { return grenze; }
    /// The kind of the step with this index, counted from 0.
    Schrittart ArtBei(int schritt) const { return schritte[static_cast<std::size_t>(schritt)].art; }
    /// Where the graph shown comes from.
    const Herkunft& HerkunftJetzt() const { return Jetzt().herkunft; }

private:
    struct Schritt {
        Graphstand vorher;
        Graphstand nachher;
        Schrittart art = Schrittart::Bearbeitung;
    };
    /// What the history knows of the graph at one place between the steps.
    struct Stellenangabe {
        bool geaendert = false;
        Herkunft herkunft;
    };

    Stellenangabe& Jetzt() { return stellen[static_cast<std::size_t>(stelle)]; }
    const Stellenangabe& Jetzt() const { return stellen[static_cast<std::size_t>(stelle)]; }
    /// The graph shown becomes the only one kept in its file or example.
    void AlleinGesichert();

    std::deque<Schritt> schritte;
    /// One more than the steps: the graph before the first step, and after each.
    std::deque<Stellenangabe> stellen{Stellenangabe{}};
    int stelle = 0;
    int grenze;
};
