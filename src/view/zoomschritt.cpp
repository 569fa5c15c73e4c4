// Zoom steps of 1.1 in extended precision.
#include "zoomschritt.h"

namespace {
constexpr long double Zoomfaktor = 1.1L;
}

double NeuerZoom(double zoom, Zoomknopf knopf) {
    switch (knopf) {
    case Zoomknopf::Vergroessern:
        return static_cast<double>(static_cast<long double>(zoom) * Zoomfaktor);
    case Zoomknopf::Verkleinern:
        return static_cast<double>(static_cast<long double>(zoom) / Zoomfaktor);
    case Zoomknopf::Normalgroesse:
        break;
    }
    return 1.0;
}
