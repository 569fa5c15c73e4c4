// The zoom buttons' arithmetic, apart from the window.
#pragma once

/// The three zoom buttons of the tool bar.
enum class Zoomknopf {
    Normalgroesse, ///< S3: back to 1
    Vergroessern,  ///< S5: times 1.1
    Verkleinern,   ///< S6: divided by 1.1
};

/// The zoom after one click. The factor and the product or quotient are kept in
/// extended precision and only the result is rounded to a double, so that one
/// click in and one out return exactly to where they started from 1.
/// No bounds: the drawing copes with any value.
double NeuerZoom(double zoom, Zoomknopf knopf);
