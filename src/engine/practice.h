// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exercises the tutor sets: drawn from a group of multipliers, or
// leaning towards what the pupil gets wrong, with slips brought back later.

#include "progress.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <vector>

namespace engine {

enum class MultiplierChoice { All, ZeroOneTwo, FiveSixSeven, ThreeFour, EightNine, WhatIGetWrong };

// The multipliers of a choice, ascending; WhatIGetWrong draws from 0 to 9.
std::vector<int> multipliersOf(MultiplierChoice choice);

struct SetExercise {
    int multiplicand = 0;
    int multiplier = 0;
    friend bool operator==(const SetExercise &, const SetExercise &) = default;
};

// The same seed and the same calls give the same exercises on any machine:
// the draws use std::mt19937_64, whose output the standard fixes, and map
// it to ranges here rather than through the library's distributions.
//
// WhatIGetWrong draws the multiplier with a weight that grows with the share
// of its product columns the pupil got wrong at the first try, counted as
// if there had been one wrong and one right try more and never below 0.05,
// so an unseen rule still comes up and a mastered one fades but stays. Then
// it draws four multiplicands and keeps one with a chance proportional to
// the sum over its product columns of the weakness at the column's step
// kind times that at its position, so that the columns where both are weak
// count most.
//
// An exercise finished with wrong tries comes back after two or three other
// exercises: the same multiplier, another multiplicand of the digits then
// asked for, with a column of a kind that went wrong. It comes back only
// while the choice holds its multiplier, so a pupil practising 5, 6 and 7
// is not sent an 8; it waits until the pupil picks a choice that does.
// Five wait at most, the oldest giving way, so that a bad run does not
// fill the next lesson with old slips.
class Practice {
public:
    explicit Practice(std::uint64_t seed);

    // A multiplicand of `digits` digits (1 to 4, no leading zero; a count
    // outside is taken as the nearest of them) and a multiplier of the
    // choice, never the exercise returned just before.
    SetExercise next(int digits, MultiplierChoice choice, const Progress &progress);

    // How an exercise ended, so that one with wrong tries comes back.
    void finished(const ExerciseResult &result);

private:
    struct Comeback {
        int multiplicand;
        int multiplier;
        std::vector<StepKind> kinds; // of the columns that went wrong
        int othersFirst;             // exercises still to set before it
    };

    int uniform(int low, int high); // low..high, both included
    std::size_t weighted(const std::vector<double> &weights);
    int drawMultiplicand(int digits, int multiplier); // not the last exercise again

    SetExercise comeback(const Comeback &due, int digits);
    SetExercise fromGroup(int digits, const std::vector<int> &group);
    SetExercise atWeakSpots(int digits, const Progress &progress);

    std::mt19937_64 random_;
    std::deque<Comeback> comebacks_;
    std::optional<SetExercise> last_;
};

} // namespace engine
