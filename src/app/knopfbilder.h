// The small pictures of the tool bar's speed buttons, drawn by the program itself.
#pragma once

#include <QIcon>

enum class Knopfbild {
    Vergroessern,  ///< four arrows pointing outwards
    Verkleinern,   ///< four arrows pointing inwards
    Normalgroesse, ///< a green curved arrow pointing back
    Laden,         ///< a floppy disk with an arrow pointing out to the right
    Speichern,     ///< an arrow pointing into a floppy disk
    Loeschen,      ///< a blue cross
};

QIcon KnopfbildZeichnen(Knopfbild bild);
