// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The steps the View menu zooms by, in percent of the designed size. A new
// step is one more number here; the menu, the kept setting and the tests
// follow it.

#include <iterator>

namespace ui {

inline constexpr int ZoomSteps[] = {100, 125, 150, 175, 200, 250, 300};
inline constexpr int SmallestZoom = ZoomSteps[0];
inline constexpr int LargestZoom = ZoomSteps[std::size(ZoomSteps) - 1];

// The step after or before a zoom; the largest or smallest stays.
int zoomedIn(int percent);
int zoomedOut(int percent);
// A zoom that is one of the steps: the nearest, or the smallest for nonsense.
int zoomStep(int percent);

} // namespace ui
