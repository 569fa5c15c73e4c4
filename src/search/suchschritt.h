// The steps of a search as an observer sees them: the path grows by one node, the
// path gives its last node back, a result line is listed. The enumerations call the
// hooks of their observer type at the moment each step happens, so a trace is the
// search itself and never a second computation.
//
// The observer is a template parameter: the default OhneBeobachter has empty inline
// hooks and no test of its own, so a search that nobody watches compiles to the same
// loop as before. A watching observer may set the stop flag in any hook (the window
// waits between steps and processes events); the search then leaves at once, and it
// reports no further step.
#pragma once

#include <functional>
#include <utility>

enum class Suchschrittart {
    Hin,      ///< the path grew by one node
    Zurueck,  ///< the path gave its last node back
    Gefunden, ///< a result line was listed
};

/// One step. The path after it is Weg[0..Tiefe]; after Zurueck, Weg[Tiefe + 1] still
/// holds the node that was given back. Zeile and Laenge: the listed line (Gefunden only).
struct Suchschritt {
    Suchschrittart Art;
    const int* Weg;
    int Tiefe;
    const char* Zeile;
    int Laenge;
};

/// Watches nothing and costs nothing.
struct OhneBeobachter {
    static constexpr bool Aktiv = false;
    void Hin(const int*, int) {}
    void Zurueck(const int*, int) {}
    void Gefunden(const int*, int, const char*, int) {}
};

/// Hands every step to one function.
class Verfolger {
public:
    static constexpr bool Aktiv = true;
    explicit Verfolger(std::function<void(const Suchschritt&)> melden)
        : melden(std::move(melden)) {}

    void Hin(const int* weg, int tiefe) { melden({Suchschrittart::Hin, weg, tiefe, nullptr, 0}); }
    void Zurueck(const int* weg, int tiefe) {
        melden({Suchschrittart::Zurueck, weg, tiefe, nullptr, 0});
    }
    void Gefunden(const int* weg, int tiefe, const char* zeile, int laenge) {
        melden({Suchschrittart::Gefunden, weg, tiefe, zeile, laenge});
    }

private:
    std::function<void(const Suchschritt&)> melden;
};
