// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::size_t mostComebacks = 5;
// Draws of a multiplicand before all of them are looked at for a skill's
// column: a skill in few products (a one-digit product of 9 has a single
// multiplicand) is then still found, and one in most costs a draw or two.
constexpr int blindDraws = 16;

int smallestOf(int digits)
{
    int smallest = 1;
    for (int d = 1; d < digits; ++d)
        smallest *= 10;
    return smallest;
}

int largestOf(int digits)
{
    return smallestOf(digits) * 10 - 1;
}

// The step kinds of the product columns, units first.
std::vector<StepKind> columnKinds(const SetExercise &exercise)
{
    const int digitsInUse = productLength(exercise.multiplicand);
    const int length = productLength(exercise.multiplicand * exercise.multiplier);
    std::vector<StepKind> kinds;
    for (int p = 1; p <= length; ++p)
        kinds.push_back(stepKindOf(length, digitsInUse, p));
    return kinds;
}

bool hasColumnOf(const SetExercise &exercise, StepKind wanted)
{
    const std::vector<StepKind> kinds = columnKinds(exercise);
    return std::find(kinds.begin(), kinds.end(), wanted) != kinds.end();
}

bool hasColumnOf(const SetExercise &exercise, const std::vector<StepKind> &wanted)
{
    const std::vector<StepKind> kinds = columnKinds(exercise);
    return std::any_of(kinds.begin(), kinds.end(), [&](StepKind kind) {
        return std::find(wanted.begin(), wanted.end(), kind) != wanted.end();
    });
}

// Which skills each count of digits puts in play, found once by working
// out every exercise.
using InPlay = std::array<std::array<bool, SkillCount>, MultiplicandCells>;

InPlay skillsInPlay()
{
    InPlay inPlay{};
    for (int digits = 1; digits <= MultiplicandCells; ++digits) {
        for (int multiplier = 0; multiplier <= 9; ++multiplier) {
            for (int number = smallestOf(digits); number <= largestOf(digits); ++number) {
                for (const StepKind kind : columnKinds({number, multiplier}))
                    inPlay[std::size_t(digits - 1)][std::size_t(skillIndex({multiplier, kind}))] = true;
            }
        }
    }
    return inPlay;
}

} // namespace

bool skillInPlay(Skill skill, int digits)
{
    static const InPlay inPlay = skillsInPlay();
    const int index = skillIndex(skill);
    if (index < 0 || digits < 1 || digits > MultiplicandCells)
        return false;
    return inPlay[std::size_t(digits - 1)][std::size_t(index)];
}

std::vector<int> multipliersOf(MultiplierChoice choice)
{
    switch (choice) {
    case MultiplierChoice::ZeroOneTwo:
        return {0, 1, 2};
    case MultiplierChoice::FiveSixSeven:
        return {5, 6, 7};
    case MultiplierChoice::ThreeFour:
        return {3, 4};
    case MultiplierChoice::EightNine:
        return {8, 9};
    case MultiplierChoice::All:
    case MultiplierChoice::WhatIGetWrong:
        break;
    }
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

Practice::Practice(std::uint64_t seed)
    : random_(seed)
{
}

int Practice::uniform(int low, int high)
{
    // Values below 2^64 mod range are thrown back, so that every value of
    // the range stands for the same number of draws.
    const std::uint64_t range = std::uint64_t(high - low) + 1;
    const std::uint64_t uneven = (0 - range) % range;
    std::uint64_t draw;
    do
        draw = random_();
    while (draw < uneven);
    return low + int(draw % range);
}

std::size_t Practice::weighted(const std::vector<double> &weights)
{
    double total = 0;
    for (const double weight : weights)
        total += weight;
    const double unit = double(random_() >> 11) * 0x1.0p-53; // 0 <= unit < 1
    double point = unit * total;
    // Rounding can carry the point past the last weight; it then falls on
    // the last that has any, never on one of weight nought.
    std::size_t lastWeighing = weights.size() - 1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0)
            continue;
        if (point < weights[i])
            return i;
        point -= weights[i];
        lastWeighing = i;
    }
    return lastWeighing;
}

int Practice::drawMultiplicand(int digits, int multiplier)
{
    int drawn;
    do
        drawn = uniform(smallestOf(digits), largestOf(digits));
    while (last_ == SetExercise{drawn, multiplier});
    return drawn;
}

SetExercise Practice::next(int digits, MultiplierChoice choice, const Learner &learner, int today)
{
    digits = std::clamp(digits, 1, MultiplicandCells);
    const std::vector<int> group = multipliersOf(choice);
    const auto due = std::find_if(comebacks_.begin(), comebacks_.end(), [&](const Comeback &c) {
        return c.othersFirst == 0 && std::find(group.begin(), group.end(), c.multiplier) != group.end();
    });

    SetExercise exercise;
    if (due != comebacks_.end()) {
        exercise = comeback(*due, digits);
        comebacks_.erase(due);
    } else if (choice == MultiplierChoice::WhatIGetWrong) {
        exercise = atWeakSpots(digits, group, learner, today);
    } else {
        exercise = fromGroup(digits, group);
    }
    for (Comeback &waiting : comebacks_)
        waiting.othersFirst = std::max(0, waiting.othersFirst - 1);
    last_ = exercise;
    return exercise;
}

void Practice::finished(const ExerciseResult &result)
{
    std::vector<StepKind> kinds;
    for (const ColumnResult &column : result.columns) {
        if (column.wrongTries > 0 && std::find(kinds.begin(), kinds.end(), column.kind) == kinds.end())
            kinds.push_back(column.kind);
    }
    if (kinds.empty())
        return;
    comebacks_.push_back({result.multiplicand, result.multiplier, std::move(kinds), uniform(2, 3)});
    if (comebacks_.size() > mostComebacks)
        comebacks_.pop_front();
}

SetExercise Practice::comeback(const Comeback &due, int digits)
{
    // Every multiplicand of the digits is looked at, so that a rare fit (a
    // one-digit product of 9 has a single one) is still found.
    std::vector<int> fitting;
    std::vector<int> others;
    for (int number = smallestOf(digits); number <= largestOf(digits); ++number) {
        const SetExercise candidate{number, due.multiplier};
        if (number == due.multiplicand || candidate == last_)
            continue;
        (hasColumnOf(candidate, due.kinds) ? fitting : others).push_back(number);
    }
    // A kind the digits cannot give (a middle step in one digit) leaves
    // the multiplier alone to bring back.
    const std::vector<int> &pool = fitting.empty() ? others : fitting;
    return {pool[std::size_t(uniform(0, int(pool.size()) - 1))], due.multiplier};
}

SetExercise Practice::fromGroup(int digits, const std::vector<int> &group)
{
    const int multiplier = group[std::size_t(uniform(0, int(group.size()) - 1))];
    return {drawMultiplicand(digits, multiplier), multiplier};
}

int Practice::drawMultiplicandWith(int digits, Skill skill)
{
    for (int draw = 0; draw < blindDraws; ++draw) {
        const int drawn = drawMultiplicand(digits, skill.multiplier);
        if (hasColumnOf({drawn, skill.multiplier}, skill.kind))
            return drawn;
    }
    std::vector<int> fitting;
    for (int number = smallestOf(digits); number <= largestOf(digits); ++number) {
        const SetExercise candidate{number, skill.multiplier};
        if (candidate != last_ && hasColumnOf(candidate, skill.kind))
            fitting.push_back(number);
    }
    // The one fitting multiplicand was set just before.
    if (fitting.empty())
        return drawMultiplicand(digits, skill.multiplier);
    return fitting[std::size_t(uniform(0, int(fitting.size()) - 1))];
}

SetExercise Practice::atWeakSpots(int digits, const std::vector<int> &group, const Learner &learner, int today)
{
    const auto weight = [&](Skill skill) {
        if (!skillInPlay(skill, digits))
            return 0.0;
        if (!learner.mastered(skill))
            return 1 - learner.state(skill).learned;
        return learner.dueForReview(skill, today) ? ReviewWeight : 0.0;
    };
    std::vector<double> byMultiplier;
    for (const int multiplier : group) {
        double heaviest = 0;
        for (const StepKind kind : StepKinds)
            heaviest = std::max(heaviest, weight({multiplier, kind}));
        byMultiplier.push_back(heaviest);
    }
    if (std::all_of(byMultiplier.begin(), byMultiplier.end(), [](double w) { return w <= 0; }))
        return fromGroup(digits, group);
    const int multiplier = group[weighted(byMultiplier)];

    std::vector<double> byKind;
    for (const StepKind kind : StepKinds)
        byKind.push_back(weight({multiplier, kind}));
    const Skill skill{multiplier, StepKinds[weighted(byKind)]};
    return {drawMultiplicandWith(digits, skill), multiplier};
}

} // namespace engine
