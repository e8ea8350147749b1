// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoomsteps.h"

#include <cstdlib>

namespace ui {

// Walks the ascending steps to the first one above percent, so 130 gives 150 and 300 or more gives
// LargestZoom.
int zoomedIn(int percent)
{
    for (const int step : ZoomSteps) {
        if (step > percent)
            return step;
    }
    return LargestZoom;
}

int zoomedOut(int percent)
{
    int previous = SmallestZoom;
    for (const int step : ZoomSteps) {
        // Returns the last step below percent, so 130 gives 125, 100 or less gives SmallestZoom,
        // and anything past 300 leaves the loop with 300.
        if (step >= percent)
            return previous;
        previous = step;
    }
    return previous;
}

int zoomStep(int percent)
{
    if (percent < SmallestZoom || percent > LargestZoom)
        return SmallestZoom;
    int nearest = SmallestZoom;
    for (const int step : ZoomSteps) {
        // The strict comparison keeps the lower step on a tie: 225 is 25 from both 200 and 250 and
        // gives 200.
        if (std::abs(step - percent) < std::abs(nearest - percent))
            nearest = step;
    }
    return nearest;
}

} // namespace ui
