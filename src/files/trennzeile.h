// The line "#" that closes the node lines and the edge lines, in graph files and
// in each example of the library alike.
#pragma once

#include <QString>

inline const QString Trennzeile = QStringLiteral("#");
