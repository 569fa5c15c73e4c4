// Graph files ("egr"): the node lines, a line "#", the edge lines, a line "#",
// one byte per character (Latin-1), every line ended by CR LF.
//
// A file is read line by line and checked whole before the graph is touched, so a
// refused file leaves the graph exactly as it was; reading stops at the first line
// refused. Files may hold up to 100 nodes, the size of the coordinate table; every
// edge must name two of them.
#pragma once

#include "graphzustand.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

/// The largest file the loader reads. A complete graph on 100 nodes with its loops
/// takes about 30 KB; this leaves room for a million edge lines and more.
constexpr qint64 GroessteGraphdatei = 16LL * 1024 * 1024;

/// What the file dialogs list and add to a name typed without an extension.
QString GraphdateiFilter(); ///< "Graph (*.egr)"
QString GraphdateiEndung(); ///< "egr"

/// A graph as read from a file, checked but not yet taken into the graph state.
struct Graphdatei {
    QStringList knoten;        ///< node lines as they stand in the file
    std::vector<Punkt> punkte; ///< the coordinates of knoten[i] in punkte[i]
    QStringList kanten;        ///< edge lines in file order
};

/// Gives a file's bytes block by block, an empty block at its end.
using Blockquelle = std::function<QByteArray()>;

/// Reads a file's bytes (up to a Ctrl-Z; LF or CR LF line ends, a lone CR dropped),
/// asking for the next block only when a line needs it.
/// @throws Fehler when the file holds what the program cannot hold: more than 100 node
///         lines, a node line of another form or with a coordinate that is no number
///         or of 10^36 or more, an edge line that does not join two of its nodes, or a
///         missing "#" line; and whatever the source throws.
Graphdatei GraphdateiLesen(const Blockquelle& quelle);
Graphdatei GraphdateiLesen(const QByteArray& inhalt);

/// Replaces lists and coordinates by the file's and sets the zoom to 1. Coordinates
/// above the new node count keep their values.
void GraphdateiUebernehmen(Graphzustand& zustand, const Graphdatei& datei);

/// Reads, checks and takes over the file; on any failure the graph is unchanged.
/// Anything but a regular file of at most GroessteGraphdatei bytes is refused unread.
/// Mode, status label and results are the caller's to reset beforehand.
/// @throws Fehler with the file error's or the refusal's text.
void GraphdateiLaden(Graphzustand& zustand, const QString& pfad);

/// The file's bytes for the graph's lists as they stand.
QByteArray GraphdateiInhalt(const Graphzustand& zustand);

/// Writes the graph's lists; an existing file is replaced whole or left as it was.
/// Changes nothing in the graph state. @throws Fehler with the file error's text.
void GraphdateiSpeichern(const Graphzustand& zustand, const QString& pfad);

/// Empties both lists; coordinates, zoom, mode and results stay.
void GraphLeeren(Graphzustand& zustand);
