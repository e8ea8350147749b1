// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exercises the tutor sets: drawn from a group of multipliers, or
// leaning towards what the pupil gets wrong, with slips brought back later.

#include "learner.h"
#include "progress.h"

#include <array>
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

// What I Get Wrong weighs a skill not mastered by the square of the chance
// that it is not learned: a rule never tried (0.8) weighs 0.64, one the
// pupil keeps getting wrong about 0.68, one right once (about 0.45) 0.2 and
// one right twice (about 0.12) 0.014. What the pupil gets wrong comes far
// more often than what only waits to be confirmed.
inline constexpr int WeakPower = 2;

// A mastered skill due for review weighs as much as a skill about two
// thirds learned: what is not mastered comes first, a rule never tried
// weighing six times as much, and the day's reviews still come back among
// it rather than wait until everything else is mastered.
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
// learned to the power WeakPower if it is not mastered, ReviewWeight if it
// is mastered and due for review, and nothing otherwise. A multiplier is
// drawn with the weight of its heaviest skill, so that one weak rule is
// enough to bring it up and a multiplier of few steps (0 has only one) is
// not drawn less for that; then one of its skills with its weight, and a
// multiplicand whose product has a column of that skill and, of those,
// columns that weigh the most together: the multiplier's other weak steps
// and its reviews due come in the same exercise (a product of 2 x 50 to
// 2 x 99 has a last step, one of 2 x 10 to 2 x 49 has none). Once
// everything in play is mastered and nothing is due, the rules least
// surely learned (the chance that they are not, as weight) come first.
//
// An exercise finished with wrong tries comes back after two or three other
// exercises: the same multiplier, another multiplicand of the digits then
// asked for, with a column of a kind that went wrong. It comes back only
// while the choice holds its multiplier, so a pupil practising 5, 6 and 7
// is not sent an 8; it waits until the pupil picks a choice that does.
// Five wait at most, the oldest giving way, so that a bad run does not
// fill the next lesson with old slips. Under WhatIGetWrong a comeback's
// multiplicand is the heaviest as above among those with a column of a
// kind that went wrong.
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

    // The multiplicands of the digits whose products with the multiplier
    // have the same columns: from..to, both included.
    struct Span {
        int from;
        int to;
        std::vector<StepKind> kinds; // of the product columns, units first
    };
    static std::vector<Span> spansOf(int digits, int multiplier);

    using KindWeights = std::array<double, StepKindCount>; // by StepKind
    static KindWeights weightsOf(int digits, int multiplier, const Learner &learner, int today);

    int uniform(int low, int high); // low..high, both included
    std::size_t weighted(const std::vector<double> &weights);
    int drawMultiplicand(int digits, int multiplier); // not the last exercise again
    // A multiplicand whose product has a column of one of the kinds wanted
    // (any, if none can) and the heaviest columns; never `besides` nor the
    // last exercise again. None if every one is left out.
    std::optional<int> heaviestMultiplicand(int digits, int multiplier, const std::vector<StepKind> &wanted,
                                            const KindWeights &weights, std::optional<int> besides);

    SetExercise comeback(const Comeback &due, int digits);
    SetExercise weakComeback(const Comeback &due, int digits, const Learner &learner, int today);
    SetExercise fromGroup(int digits, const std::vector<int> &group);
    SetExercise atWeakSpots(int digits, const std::vector<int> &group, const Learner &learner, int today);

    std::mt19937_64 random_;
    std::deque<Comeback> comebacks_;
    std::optional<SetExercise> last_;
};

} // namespace engine
