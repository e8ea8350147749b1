// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one thing the tutor keeps between runs: the zoom the pupil chose last,
// in the user's settings.

namespace app {

// In percent; 100 when nothing is kept or what is kept is no zoom step.
int keptZoom();
// Actual size is kept as nothing at all.
void keepZoom(int percent);

} // namespace app
