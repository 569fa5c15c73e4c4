// World and pixel coordinates of the drawing areas.
#include "ansichtstransformation.h"

#include <climits>
#include <cmath>

namespace {

int Runden(long double wert) {
    if (std::isnan(wert)) {
        return 0;
    }
    // nearbyint rounds halves to even under the default rounding mode.
    const long double gerundet = std::nearbyint(wert);
    if (gerundet <= static_cast<long double>(INT_MIN)) {
        return INT_MIN;
    }
    if (gerundet >= static_cast<long double>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(gerundet);
}

} // namespace

Bildpunkt WeltZuPixel(double x, double y, double zoom, int breite, int hoehe) {
    const long double massstab = 50.0L * static_cast<long double>(zoom);
    const int cx = breite / 2;
    const int cy = hoehe / 2;
    return {Runden(massstab * static_cast<long double>(x) + cx),
            Runden(cy - massstab * static_cast<long double>(y))};
}

Punkt PixelZuWelt(int px, int py, double zoom, int breite, int hoehe) {
    const int cx = breite / 2;
    const int cy = hoehe / 2;
    // The differences in extended precision: a point far outside the area, as a
    // held mouse may deliver, must not overflow int.
    const double x = static_cast<double>(((static_cast<long double>(px) - cx) / 50.0L) / zoom);
    const double y = static_cast<double>(((static_cast<long double>(py) - cy) / 50.0L) / zoom);
    return {x, -y};
}
