// The zoom buttons' arithmetic and the range of zooms, apart from the window.
#pragma once

/// The zooms lie between 1/Zoomgrenze and Zoomgrenze. Beyond 1000, two nodes one
/// hundredth apart (the finest step a node line writes) lie further apart than the
/// graph view is wide; below 1/1000, a graph a hundred units wide shrinks to five
/// pixels. Further out the picture shows nothing a user can work with.
constexpr double Zoomgrenze = 1000.0;

/// Whether the zoom lies in the range of the zoom buttons (false for NaN).
constexpr bool ZoomImBereich(double zoom) {
    return zoom >= 1.0 / Zoomgrenze && zoom <= Zoomgrenze;
}

/// The three zoom buttons of the tool bar.
enum class Zoomknopf {
    Normalgroesse, ///< S3: back to 1
    Vergroessern,  ///< S5: times 1.1
    Verkleinern,   ///< S6: divided by 1.1
};

/// The zoom after one click. The factor and the product or quotient are kept in
/// extended precision and only the result is rounded to a double, so that one
/// click in and one out return exactly to where they started from 1.
/// A click that would leave the range keeps the zoom, so that the way back is
/// still the same steps.
double NeuerZoom(double zoom, Zoomknopf knopf);
