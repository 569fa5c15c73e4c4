// The picture of a worksheet: as large as the view in the window while the drawing
// fits in it as the window shows it, else grown to hold the whole drawing and a
// margin, with the drawing moved to the middle.
#pragma once

#include <QSize>

#include <optional>

class Graphzustand;

/// The white margin around a drawing that is cut to its size, in pixels: the nodes'
/// circles, their letters and the step numbers beside the arrows stay inside it.
inline constexpr int Blattrand = 24;

/// The size of the picture of the graph at its zoom, for a view normally of `normalgroesse`:
/// that size while every node lies at least Blattrand inside it; else the nodes' extent
/// and Blattrand around it, at least `normalgroesse`, and the graph's points (not its node
/// lines: the graph is drawn and thrown away) moved so that the nodes' extent is centred.
/// @param knapp the nodes' extent and its margin alone, whatever the normal size
/// @return none when the picture would be wider or taller than `groesste` pixels
std::optional<QSize> BlattZuschneiden(Graphzustand& graph, QSize normalgroesse, bool knapp,
                                      int groesste);
