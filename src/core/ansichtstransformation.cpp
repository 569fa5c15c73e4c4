// World and pixel coordinates of the drawing areas.
#include "ansichtstransformation.h"

#include <algorithm>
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
    const long double massstab =
        static_cast<long double>(PixelProEinheit) * static_cast<long double>(zoom);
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
    const double x =
        static_cast<double>(((static_cast<long double>(px) - cx) / PixelProEinheit) / zoom);
    const double y =
        static_cast<double>(((static_cast<long double>(py) - cy) / PixelProEinheit) / zoom);
    return {x, -y};
}

Bildpunkt Knotenbildpunkt(const Graphzustand& zustand, int i, int breite, int hoehe) {
    const Punkt& p = zustand.Punkte[static_cast<std::size_t>(i)];
    return WeltZuPixel(p.x, p.y, zustand.Ansichtszoom(), breite, hoehe);
}

std::vector<Bildpunkt> Bildpunkte(const Graphzustand& zustand, int breite, int hoehe) {
    const int knotenzahl = zustand.Knotenzahl();
    std::vector<Bildpunkt> punkte(static_cast<std::size_t>(knotenzahl) + 1);
    for (int i = 1; i <= knotenzahl; ++i) {
        punkte[static_cast<std::size_t>(i)] = Knotenbildpunkt(zustand, i, breite, hoehe);
    }
    return punkte;
}

double Einpassmassstab(const Graphzustand& zustand, int breite, int hoehe, int rand) {
    // How far the nodes reach from the origin, which stays at the area's centre.
    long double weitX = 0;
    long double weitY = 0;
    const long double massstab =
        static_cast<long double>(PixelProEinheit) * static_cast<long double>(zustand.Zoom);
    for (int i = 1; i <= zustand.Knotenzahl(); ++i) {
        const Punkt& p = zustand.Punkte[static_cast<std::size_t>(i)];
        weitX = std::max(weitX, std::fabs(massstab * static_cast<long double>(p.x)));
        weitY = std::max(weitY, std::fabs(massstab * static_cast<long double>(p.y)));
    }
    long double faktor = HoechsterAnzeigemassstab;
    // The centre is the whole pixel breite div 2, as in WeltZuPixel.
    const int cx = breite / 2;
    const int cy = hoehe / 2;
    const auto freiX = static_cast<long double>(cx - rand);
    const auto freiY = static_cast<long double>(cy - rand);
    if (weitX > 0) {
        faktor = std::min(faktor, freiX / weitX);
    }
    if (weitY > 0) {
        faktor = std::min(faktor, freiY / weitY);
    }
    // Never smaller than the graph as built.
    constexpr long double WieGebaut = 1;
    return static_cast<double>(std::max(WieGebaut, faktor));
}
