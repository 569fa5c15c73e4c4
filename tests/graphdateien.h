// Graph files of many nodes as bytes, for the tests of the command-line programs: their
// letters run past "~" into the codes of DEL and the C1 controls (nodes 63 to 95).
#pragma once

#include <QByteArray>

#include <algorithm>

namespace graphdateien {

inline QByteArray Knotenzeilen(int knoten) {
    QByteArray zeilen;
    for (int n = 1; n <= knoten; ++n) {
        zeilen += static_cast<char>(64 + n) + QByteArray("\t(") + QByteArray::number(n) + "|0)\n";
    }
    return zeilen + "#\n";
}

inline QByteArray Kantenzeile(int a, int b) {
    return static_cast<char>(64 + std::min(a, b)) + QByteArray("-") +
           static_cast<char>(64 + std::max(a, b)) + '\n';
}

} // namespace graphdateien

/// A ring: node n joined to n + 1, the last to the first.
inline QByteArray Ringdatei(int knoten) {
    QByteArray datei = graphdateien::Knotenzeilen(knoten);
    for (int n = 1; n <= knoten; ++n) {
        datei += graphdateien::Kantenzeile(n, n % knoten + 1);
    }
    return datei + "#\n";
}

/// The complete graph: every two nodes joined.
inline QByteArray Vollstaendige(int knoten) {
    QByteArray datei = graphdateien::Knotenzeilen(knoten);
    for (int a = 1; a <= knoten; ++a) {
        for (int b = a + 1; b <= knoten; ++b) {
            datei += graphdateien::Kantenzeile(a, b);
        }
    }
    return datei + "#\n";
}
