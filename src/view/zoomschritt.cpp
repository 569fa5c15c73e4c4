// Zoom steps of 1.1 in extended precision, within the range.
#include "zoomschritt.h"

namespace {
constexpr long double Zoomfaktor = 1.1L;
}

double NeuerZoom(double zoom, Zoomknopf knopf) {
    double neu = 1.0;
    switch (knopf) {
    case Zoomknopf::Vergroessern:
        neu = static_cast<double>(static_cast<long double>(zoom) * Zoomfaktor);
        break;
    case Zoomknopf::Verkleinern:
        neu = static_cast<double>(static_cast<long double>(zoom) / Zoomfaktor);
        break;
    case Zoomknopf::Normalgroesse:
        break;
    }
    // At 1000 a click in would give 1100, so 1000 stays; a zoom already outside the range takes
    // whatever the click gives, and Normalgroesse gets through from anywhere.
    return ZoomImBereich(zoom) && !ZoomImBereich(neu) ? zoom : neu;
}
