// Cutting a worksheet picture to its drawing.
#include "blattzuschnitt.h"

#include "ansichtstransformation.h"
#include "graphzustand.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Finds a picture size that holds every node with its margin, moving the drawing if need be.
// PasstHinein tests the pixel positions in the normal size; if they fit and no tight cut is
// wanted, BlattZuschneiden leaves the graph untouched. Otherwise it measures the extent in scaled
// coordinates, derives the size from it and shifts the points. A refused size returns before the
// shift, so the points then stay as they were.
bool PasstHinein(const Graphzustand& graph, QSize groesse) {
    const std::vector<Bildpunkt> punkte = Bildpunkte(graph, groesse.width(), groesse.height());
    // Nodes count from 1, so entry 0 is skipped; it must exist even without nodes, where the test
    // then holds.
    return std::all_of(punkte.begin() + 1, punkte.end(), [groesse](const Bildpunkt& p) {
        return p.x >= Blattrand && p.y >= Blattrand && p.x < groesse.width() - Blattrand &&
               p.y < groesse.height() - Blattrand;
    });
}

} // namespace

std::optional<QSize> BlattZuschneiden(Graphzustand& graph, QSize normalgroesse, bool knapp,
                                      int groesste) {
    const int knoten = graph.Knotenzahl();
    if (!knapp && PasstHinein(graph, normalgroesse)) {
        return normalgroesse;
    }
    // The nodes' extent around the origin in pixels, in extended precision: far nodes at a
    // large zoom lie beyond the int range.
    const long double massstab =
        static_cast<long double>(PixelProEinheit) * static_cast<long double>(graph.Zoom);
    long double links = 0;
    long double rechts = 0;
    long double unten = 0;
    long double oben = 0;
    // Without nodes the zeros stay, and a tight cut gives 0 + 1 + 48 = 49 pixels each way.
    if (knoten > 0) {
        links = unten = std::numeric_limits<long double>::max();
        rechts = oben = std::numeric_limits<long double>::lowest();
    }
    for (int i = 1; i <= knoten; ++i) {
        const Punkt& p = graph.Punkte[static_cast<std::size_t>(i)];
        links = std::min(links, massstab * p.x);
        rechts = std::max(rechts, massstab * p.x);
        unten = std::min(unten, massstab * p.y);
        oben = std::max(oben, massstab * p.y);
    }
    // An extent of 100.2 pixels rounds up to 101 and touches up to 102 columns, hence the + 1;
    // with both margins the width is 150.
    const long double breite = std::ceil(rechts - links) + 1 + 2 * Blattrand;
    const long double hoehe = std::ceil(oben - unten) + 1 + 2 * Blattrand;
    // Tested before the casts, as converting a value beyond the int range is undefined. The
    // negated form also refuses a NaN, which infinity minus infinity gives.
    if (!(breite <= groesste && hoehe <= groesste)) {
        return std::nullopt;
    }
    QSize groesse(static_cast<int>(breite), static_cast<int>(hoehe));
    if (!knapp) {
        groesse = groesse.expandedTo(normalgroesse);
    }
    // The middle in pixels, divided back into graph units: from -40 to 200 it is 80, at a scale of
    // 2 that is 40 units, and the shifted extent runs from -120 to 120. The zoom must not be 0.
    const long double mitteX = (links + rechts) / 2 / massstab;
    const long double mitteY = (unten + oben) / 2 / massstab;
    for (int i = 1; i <= knoten; ++i) {
        Punkt& p = graph.Punkte[static_cast<std::size_t>(i)];
        p.x = static_cast<double>(p.x - mitteX);
        p.y = static_cast<double>(p.y - mitteY);
    }
    return groesse;
}
