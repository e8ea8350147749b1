// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr double weaknessFloor = 0.05;
constexpr int candidateCount = 4;
constexpr std::size_t mostComebacks = 5;

// The chance of a wrong first try after the tries seen, starting from one
// wrong and one right in advance (so 0.5 before any try).
double weakness(const Tally &tally)
{
    return std::max(weaknessFloor, (tally.wrongFirstTime() + 1.0) / (tally.firstTries + 2.0));
}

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

bool hasColumnOf(const SetExercise &exercise, const std::vector<StepKind> &wanted)
{
    const std::vector<StepKind> kinds = columnKinds(exercise);
    return std::any_of(kinds.begin(), kinds.end(), [&](StepKind kind) {
        return std::find(wanted.begin(), wanted.end(), kind) != wanted.end();
    });
}

} // namespace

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
    for (std::size_t i = 0; i + 1 < weights.size(); ++i) {
        if (point < weights[i])
            return i;
        point -= weights[i];
    }
    return weights.size() - 1;
}

int Practice::drawMultiplicand(int digits, int multiplier)
{
    int drawn;
    do
        drawn = uniform(smallestOf(digits), largestOf(digits));
    while (last_ == SetExercise{drawn, multiplier});
    return drawn;
}

SetExercise Practice::next(int digits, MultiplierChoice choice, const Progress &progress)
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
        exercise = atWeakSpots(digits, progress);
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

SetExercise Practice::atWeakSpots(int digits, const Progress &progress)
{
    const std::vector<int> multipliers = multipliersOf(MultiplierChoice::WhatIGetWrong);
    std::vector<double> byMultiplier;
    for (const int m : multipliers)
        byMultiplier.push_back(weakness(progress.byMultiplier(m)));
    const int multiplier = multipliers[weighted(byMultiplier)];

    constexpr std::array kinds{StepKind::FirstNumber, StepKind::MiddleNumber, StepKind::LastNumber,
                               StepKind::SingleDigitProduct};
    std::array<double, kinds.size()> byKind{};
    for (const StepKind kind : kinds)
        byKind[std::size_t(kind)] = weakness(progress.byRule(multiplier, kind));
    std::array<double, ProductCells + 1> byPosition{};
    for (int p = 1; p <= ProductCells; ++p)
        byPosition[std::size_t(p)] = weakness(progress.byColumn(multiplier, p));

    std::vector<SetExercise> candidates;
    std::vector<double> weights;
    for (int c = 0; c < candidateCount; ++c) {
        const SetExercise candidate{drawMultiplicand(digits, multiplier), multiplier};
        const std::vector<StepKind> columns = columnKinds(candidate);
        double weight = 0;
        for (std::size_t p = 1; p <= columns.size(); ++p)
            weight += byKind[std::size_t(columns[p - 1])] * byPosition[p];
        candidates.push_back(candidate);
        weights.push_back(weight);
    }
    return candidates[weighted(weights)];
}

} // namespace engine
