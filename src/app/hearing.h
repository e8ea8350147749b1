// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader is told of the work sheet beyond what its cells and
// labels show: the column in hand, the verdict on a digit, where the ring is.
// A pupil who cannot see the sheet hears there what the others read off it.

#include "exercise.h"

#include <QString>

#include <optional>

namespace app {

// "units", "tens", ... "hundred-millions" for the columns 1 to 9.
QString columnName(int column);

// The ring's name while it marks the multiplicand digit of that column.
QString ringName(int column);

// The step guide's sentence for a step; empty for none, or for a step whose
// rule cannot read its number.
QString guideSentence(const std::optional<engine::GuideStep> &step);

// What the product cell in hand tells of its column: the multiplicand digit
// and neighbor the step works on, the tens carried into it, and the guide's
// sentence while the guide is shown. Empty when no column is in hand.
QString columnInHand(const engine::Exercise &exercise);

// What the pupil hears of a digit the sheet judged: "Right." or "5 is not
// right."; empty for the praise, which has its box, and for an emptied cell.
QString verdictHeard(engine::Verdict verdict, const QString &typed);

// An exercise the tutor sets, as it is said before its first column:
// "18 times 7.".
QString exerciseHeard(const engine::Exercise &exercise);

} // namespace app
