// Reading coordinate texts with the range the node lines can hold.
#include "koordinatenpruefung.h"

#include "fehler.h"
#include "textformen.h"

#include <cmath>

namespace {
/// From here on a node line has no fixed-point text and the view no pixel.
constexpr double Koordinatengrenze = 1e36;
} // namespace

bool SchreibbareKoordinate(double x) {
    return std::isfinite(x) && std::fabs(x) < Koordinatengrenze;
}

double KoordinateLesen(const QString& text) {
    const double wert = TextZuZahl(text);
    if (!SchreibbareKoordinate(wert)) {
        // The same message as for a text that is no number: to the user both are
        // values the program cannot take.
        throw Gleitkommafehler(text);
    }
    return wert;
}
