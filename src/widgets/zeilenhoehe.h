// The row height of the window's lists of node, edge and result lines.
#pragma once

constexpr int Listenzeilenhoehe = 14;
