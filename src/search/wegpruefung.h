// Whether a line of node letters is a trail of the graph: a walk along its
// edges that uses no edge twice, as every result line of a search is one.
#pragma once

#include <QString>
#include <QStringList>

/// Empty when the line is a trail of the graph; else the German reason, without a full
/// stop: a character that names no node, a step between two nodes that no edge joins,
/// or an edge taken more often than the edge list holds it. Lines that cannot be read
/// or name no node of the graph join nothing.
QString WegPruefen(int knotenzahl, const QStringList& kantenzeilen, const QString& zeile);
