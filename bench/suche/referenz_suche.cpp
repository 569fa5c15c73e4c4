// A plain reference for the benchmark: reads a graph file and runs the Euler or
// Hamilton search the straightforward way (vectors, recursion, one std::string per
// line found, a vector of lines as the result list), then writes the lines and the
// final status text. Takes: [--modus euler|hamilton|pfad] DATEI.egr
#include <cstdlib>
#include <fstream>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Backtracking over an adjacency matrix, with the whole search state at file scope. main reads the
// graph, fills the tables, picks a start node and makes one call to Euler or Hamilton, which
// append to liste as they go; the status text then follows from the size of liste. Nodes count
// from 1, so row and column 0 stay unused. weg[0..tiefe] is the walk so far and tiefe its number
// of edges. The recursion undoes its own steps, so tables, weg[0] and start must be set before the
// first call.
int n = 0;
int m = 0;
std::vector<std::vector<int>> adjazenz;
std::vector<int> grad;
std::vector<int> besucht;
std::vector<int> weg;
int tiefe = 0;
int start = 0;
int aufrufe = 0;
bool nurPfad = false;
bool fertig = false;
std::vector<std::string> liste;

// Turns weg[0..bis] into letters, both ends included: the nodes 1, 3, 2 give "ACB", since 64 + 1
// is 'A'.
std::string Zeile(int bis) {
    std::string z;
    for (int i = 0; i <= bis; ++i) {
        z += static_cast<char>(64 + weg[i]);
    }
    return z;
}

// Extends the walk from v by each edge still free, in ascending node order. For the triangle A, B,
// C this finds "ABCA", then "ACBA". A call made at depth t returns with tiefe at t - 1, so the
// caller's loop goes on as if the step had not been taken.
void Euler(int v) {
    if (fertig || v > n) {
        return;
    }
    for (int w = 1; w <= n; ++w) {
        if (fertig) {
            return;
        }
        if (adjazenz[v][w] != 1) {
            continue;
        }
        ++tiefe;
        weg[tiefe] = w;
        // Clearing both cells marks the edge as used in either direction; with one left at 1 the
        // walk could go back over it.
        adjazenz[v][w] = adjazenz[w][v] = 0;
        if (tiefe == m) {
            liste.push_back(Zeile(m));
            // The line past the limit is still stored, so 250001 entries are what later tells
            // "mehr als 250000" from exactly 250000.
            if (liste.size() > 250000) {
                fertig = true;
                return;
            }
            // A full walk makes no further call, so its last edge and step are taken back here and
            // not at the end of a deeper call.
            adjazenz[v][w] = adjazenz[w][v] = 1;
            --tiefe;
        } else {
            Euler(w);
        }
    }
    --tiefe;
    // Gives back the edge that led to v. The outermost call came by no edge: tiefe drops to -1
    // there and nothing may be indexed with it.
    if (tiefe >= 0) {
        adjazenz[weg[tiefe]][v] = adjazenz[v][weg[tiefe]] = 1;
    }
}

// Same scheme as Euler, but nodes are used up instead of edges: besucht blocks a node while it is
// on the path, and adjazenz is left unchanged.
void Hamilton(int v) {
    if (fertig || v > n) {
        return;
    }
    for (int w = 1; w <= n; ++w) {
        if (fertig) {
            return;
        }
        if (adjazenz[v][w] != 1 || besucht[w] != 0) {
            continue;
        }
        ++tiefe;
        weg[tiefe] = w;
        besucht[w] = 1;
        // The start node is at depth 0, so n nodes are placed at depth n - 1. With n = 4 a path
        // reads "ABCD" at depth 3, and a circuit gets the start appended, "ABCDA", if D is joined
        // to A.
        if (tiefe == n - 1) {
            if (adjazenz[w][start] == 1 || nurPfad) {
                std::string z = Zeile(tiefe);
                if (!nurPfad) {
                    z += static_cast<char>(64 + start);
                }
                liste.push_back(z);
                if (liste.size() > 250000) {
                    fertig = true;
                    return;
                }
            }
            besucht[w] = 0;
            --tiefe;
        } else {
            Hamilton(w);
        }
    }
    ++aufrufe;
    --tiefe;
    if (tiefe >= 0) {
        besucht[v] = 0;
    }
}

// A single character is a letter, "C" giving 67 - 64 = 3; in a longer name the first character is
// skipped and the rest read as a number, "N12" giving 12.
int Nummer(const std::string& bezug) {
    return bezug.size() == 1 ? bezug[0] - 64 : std::atoi(bezug.c_str() + 1);
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Line ends as on Linux, as zyklomat-suche writes them, so that both compare.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::string modus = "euler";
    std::string pfad;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--modus" && i + 1 < argc) {
            modus = argv[++i];
        } else {
            pfad = a;
        }
    }
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        std::cerr << "Datei nicht gefunden\n";
        return 2;
    }
    std::vector<std::string> knoten;
    std::vector<std::string> kanten;
    std::string zeile;
    int abschnitt = 0;
    // Lines before the first "#" are nodes, those up to the second are edges, and reading stops
    // there. Of the node lines just the count is used.
    while (abschnitt < 2 && std::getline(datei, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.pop_back();
        }
        if (zeile == "#") {
            ++abschnitt;
        } else {
            (abschnitt == 0 ? knoten : kanten).push_back(zeile);
        }
    }
    const bool hamilton = modus != "euler";
    nurPfad = modus == "pfad";
    n = static_cast<int>(knoten.size());
    m = static_cast<int>(kanten.size());
    adjazenz.assign(n + 1, std::vector<int>(n + 1, 0));
    grad.assign(n + 1, 0);
    besucht.assign(n + 1, 0);
    // Room for m + 1 nodes is enough for both searches, as a path without repeated nodes cannot
    // have more edges than the graph.
    weg.assign(m + 1, 0);
    for (const std::string& k : kanten) {
        const auto strich = k.find('-');
        const int a = Nummer(k.substr(0, strich));
        const int b = Nummer(k.substr(strich + 1));
        ++grad[a];
        ++grad[b];
        adjazenz[a][b] = adjazenz[b][a] = 1;
    }

    bool ende = true;
    if (n > 1) {
        if (hamilton) {
            start = 1;
            besucht[start] = 1;
        } else {
            int ungerade = 0;
            start = 1;
            for (int v = 1; v <= n; ++v) {
                // With two odd nodes an Euler trail must begin at one of them; the loop keeps the
                // last. For the edges A-B and B-C that is C, and the line found is "CBA".
                if (grad[v] % 2 != 0) {
                    ++ungerade;
                    start = v;
                }
            }
            if (ungerade > 2) {
                liste.push_back("kein Eulerkreis m\xc3\xb6glich");
                // Start 0 skips the search, so the message remains the sole entry in liste.
                start = 0;
            }
        }
        if (start != 0) {
            weg[0] = start;
            hamilton ? Hamilton(start) : Euler(start);
            ende = !fertig;
        }
    }
    const std::string wort = !hamilton ? "Eulerkreise"
                             : nurPfad ? "Hamilton-Pfade"
                                       : "Hamiltonkreise";
    std::ostringstream label;
    // Counted before the "kein" line may be added below, so that line does not turn the 0 in the
    // status text into a 1.
    const std::size_t c = liste.size();
    if (c == 0 || (c == 1 && liste[0].find("kein") != std::string::npos)) {
        if (hamilton && ende && c == 0) {
            liste.push_back(nurPfad ? "kein Hamilton-Pfad m\xc3\xb6glich"
                                    : "kein Hamiltonkreis m\xc3\xb6glich");
        }
        label << "0 " << wort << " gefunden";
    } else if (c > 250000) {
        label << "mehr als 250000 " << wort << " gefunden";
    } else {
        label << c << ' ' << wort << " gefunden";
    }

    std::ios::sync_with_stdio(false);
    for (const std::string& z : liste) {
        std::cout << z << '\n';
    }
    std::cout << label.str() << '\n';
    return 0;
}
