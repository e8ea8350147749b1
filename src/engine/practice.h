// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exercises the tutor sets: drawn from a group of multipliers, or
// leaning towards what the pupil gets wrong, with slips brought back later.

#include "learner.h"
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

// What I Get Wrong weighs a mastered skill due for review as much as a
// skill nine tenths learned: what is not mastered comes first, a rule never
// tried weighing eight times as much, and the day's reviews still come
// back among it rather than wait until everything else is mastered.
inline constexpr double ReviewWeight = 0.1;

// Whether an exercise with a multiplicand of `digits` digits (1 to 4) can
// have a column of the skill: never the first step of 0, whose products
// are all one digit, nor the last step of 1, nor a middle step of a single
// digit.
bool skillInPlay(Skill skill, int digits);

// The same seed and the same calls give the same exercises on any machine:
// the draws use std::mt19937_64, whose output the standard fixes, and map
// it to ranges here rather than through the library's distributions.
//
// WhatIGetWrong sets exercises by what the learner has not mastered yet.
// Each skill the digits put in play weighs the chance that it is not
// learned if it is not mastered, ReviewWeight if it is mastered and due
// for review, and nothing otherwise. A multiplier is drawn with the weight
// of its heaviest skill, so that one weak rule is enough to bring it up
// and a multiplier of few steps (0 has only one) is not drawn less for
// that; then one of its skills with its weight, and a multiplicand whose
// product has a column of that skill. Once everything in play is mastered
// and nothing is due, the multipliers are drawn as All draws them.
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
    // WhatIGetWrong reads the learner, and what is due for review today.
    SetExercise next(int digits, MultiplierChoice choice, const Learner &learner, int today);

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
    int drawMultiplicandWith(int digits, Skill skill);

    SetExercise comeback(const Comeback &due, int digits);
    SetExercise fromGroup(int digits, const std::vector<int> &group);
    SetExercise atWeakSpots(int digits, const std::vector<int> &group, const Learner &learner, int today);

    std::mt19937_64 random_;
    std::deque<Comeback> comebacks_;
    std::optional<SetExercise> last_;
};

} // namespace engine
