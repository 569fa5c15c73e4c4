// The built-in example library: 32 graphs kept as text lines (beispiele.txt),
// the names for the examples box, loading an example, and the box's completion.
#pragma once

#include <QString>
#include <QStringList>

class Graphzustand;

/// The library's lines: the name part, then one block per example.
const QStringList& Beispielliste();

/// The name part, in stored order (up to the first line that begins with "[").
QStringList Beispielnamen();

/// The entry of the examples box, in its sorted order, chosen at start-up:
/// "Haus des Nikolaus (doppelt)".
constexpr int Startbeispiel = 13;

/// Replaces the graph by the example of that exact name and sets the zoom to 1.
/// An unknown name leaves an empty graph. Coordinates above the new node count stay.
/// @return whether the library holds the example.
bool BeispielLaden(Graphzustand& zustand, const QString& name);

/// What the examples box shows after a typed character.
struct Vervollstaendigung {
    int index = -1;            ///< the entry selected, -1 for none
    QString text;              ///< the box's new text
    int markierungsbeginn = 0; ///< the completed rest is marked from here to the end
};

/// Looks the typed text up as the beginning of an entry, ignoring letter case;
/// the first such entry in the box's order wins. The text keeps the typed characters
/// as typed and gets the rest of the entry's name.
Vervollstaendigung BeispielVervollstaendigen(const QStringList& eintraege, const QString& getippt);
