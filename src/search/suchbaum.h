// The search tree of a small search, built from its trace: the start node at the
// root, one child for each time the path grew, the lines found marked with their
// number at the node where the path was complete, and every other leaf a dead end.
#pragma once

#include "suchspur.h"

#include <QString>

#include <optional>
#include <vector>

class Graphzustand;

/// Trees of more steps than this are not drawn: the picture would no longer be readable.
constexpr int Suchbaumgrenze = 2000;

struct Baumknoten {
    char Buchstabe = 0; ///< the node's letter (Latin-1)
    int Eltern = -1;    ///< the index of the parent, -1 at the root
    int Tiefe = 0;
    std::vector<int> Kinder;
    int Fund = 0; ///< the number of the line found here (from 1), 0 for none

    bool Sackgasse() const { return Kinder.empty() && Fund == 0; }
};

struct Suchbaum {
    /// In the order the path reached them: the root first, a parent before its children.
    std::vector<Baumknoten> Knoten;
    int Funde = 0;
    int Schritte = 0; ///< the steps of the trace
};

/// The tree of a whole trace, as the search's steps built it.
Suchbaum SuchbaumAusSpur(const std::vector<Spurschritt>& spur);

/// The two lines above the picture: the graph's name; what was searched from where, and
/// what the search found in how many steps.
QString Suchbaumtitel(const Suchbaum& baum, const QString& graphname, bool hamilton, bool nurPfad);

/// The tree of the search of the graph's mode (Hamilton: from node `auswahl` + 1, or the
/// first). None, with the German reason in `meldung`, for a search of more than
/// Suchbaumgrenze steps or one that takes no step at all.
std::optional<Suchbaum> SuchbaumErstellen(const Graphzustand& graph, int auswahl, bool nurPfad,
                                          QString& meldung);
