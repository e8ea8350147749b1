// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr std::size_t mostComebacks = 5;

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
    const bool atWeak = choice == MultiplierChoice::WhatIGetWrong;
    const auto due = std::find_if(comebacks_.begin(), comebacks_.end(), [&](const Comeback &c) {
        return c.othersFirst == 0 && std::find(group.begin(), group.end(), c.multiplier) != group.end();
    });

    SetExercise exercise;
    if (due != comebacks_.end()) {
        exercise = atWeak ? weakComeback(*due, digits, learner, today) : comeback(*due, digits);
        comebacks_.erase(due);
    } else if (atWeak) {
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

SetExercise Practice::weakComeback(const Comeback &due, int digits, const Learner &learner, int today)
{
    const std::optional<int> multiplicand = heaviestMultiplicand(
        digits, due.multiplier, due.kinds, weightsOf(digits, due.multiplier, learner, today), due.multiplicand);
    return multiplicand ? SetExercise{*multiplicand, due.multiplier} : comeback(due, digits);
}

SetExercise Practice::fromGroup(int digits, const std::vector<int> &group)
{
    const int multiplier = group[std::size_t(uniform(0, int(group.size()) - 1))];
    return {drawMultiplicand(digits, multiplier), multiplier};
}

std::vector<Practice::Span> Practice::spansOf(int digits, int multiplier)
{
    // The product grows with the multiplicand, so each length of product
    // is one run of multiplicands; 0 makes them all one digit.
    std::vector<Span> spans;
    const int largest = largestOf(digits);
    for (int from = smallestOf(digits); from <= largest;) {
        const int length = productLength(from * multiplier);
        int to = largest;
        if (multiplier > 0) {
            int longer = 1; // the least product of a column more
            for (int l = 0; l < length; ++l)
                longer *= 10;
            to = std::min(largest, (longer - 1) / multiplier);
        }
        Span span{from, to, {}};
        for (int p = 1; p <= length; ++p)
            span.kinds.push_back(stepKindOf(length, digits, p));
        spans.push_back(std::move(span));
        from = to + 1;
    }
    return spans;
}

Practice::KindWeights Practice::weightsOf(int digits, int multiplier, const Learner &learner, int today)
{
    KindWeights weights{};
    for (const StepKind kind : StepKinds) {
        const Skill skill{multiplier, kind};
        double weight = 0;
        if (!skillInPlay(skill, digits))
            weight = 0;
        else if (!learner.mastered(skill))
            weight = std::pow(1 - learner.state(skill).learned, WeakPower);
        else if (learner.dueForReview(skill, today))
            weight = ReviewWeight;
        weights[std::size_t(kind)] = weight;
    }
    return weights;
}

std::optional<int> Practice::heaviestMultiplicand(int digits, int multiplier, const std::vector<StepKind> &wanted,
                                                  const KindWeights &weights, std::optional<int> besides)
{
    const auto usable = [&](int number) { return number != besides && last_ != SetExercise{number, multiplier}; };
    const auto weighs = [&](const Span &span) {
        double total = 0;
        for (const StepKind kind : span.kinds)
            total += weights[std::size_t(kind)];
        return total;
    };
    const auto fits = [&](const Span &span) {
        return std::any_of(span.kinds.begin(), span.kinds.end(), [&](StepKind kind) {
            return std::find(wanted.begin(), wanted.end(), kind) != wanted.end();
        });
    };
    std::vector<Span> spans = spansOf(digits, multiplier);
    // At most two multiplicands are left out: only a run of one or two can
    // have none left.
    std::erase_if(spans, [&](const Span &span) { return span.to - span.from < 2 && !usable(span.from) && !usable(span.to); });
    if (std::any_of(spans.begin(), spans.end(), fits))
        std::erase_if(spans, [&](const Span &span) { return !fits(span); });
    if (spans.empty())
        return std::nullopt;
    double heaviest = 0;
    for (const Span &span : spans)
        heaviest = std::max(heaviest, weighs(span));
    // Sums of the same weights in another order may differ in the last bit.
    std::erase_if(spans, [&](const Span &span) { return weighs(span) < heaviest - 1e-12; });
    std::vector<double> sizes;
    for (const Span &span : spans)
        sizes.push_back(span.to - span.from + 1);
    const Span &span = spans[weighted(sizes)];
    int drawn;
    do
        drawn = uniform(span.from, span.to);
    while (!usable(drawn));
    return drawn;
}

SetExercise Practice::atWeakSpots(int digits, const std::vector<int> &group, const Learner &learner, int today)
{
    std::vector<KindWeights> weights;
    std::vector<double> byMultiplier;
    for (const int multiplier : group) {
        weights.push_back(weightsOf(digits, multiplier, learner, today));
        byMultiplier.push_back(*std::max_element(weights.back().begin(), weights.back().end()));
    }
    if (std::all_of(byMultiplier.begin(), byMultiplier.end(), [](double w) { return w <= 0; })) {
        // Everything in play is mastered and nothing is due: the rules
        // least surely learned first.
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (const StepKind kind : StepKinds) {
                const Skill skill{group[i], kind};
                weights[i][std::size_t(kind)] = skillInPlay(skill, digits) ? 1 - learner.state(skill).learned : 0;
            }
            byMultiplier[i] = *std::max_element(weights[i].begin(), weights[i].end());
        }
        // Every rule in play certain to the last bit.
        if (std::all_of(byMultiplier.begin(), byMultiplier.end(), [](double w) { return w <= 0; }))
            return fromGroup(digits, group);
    }
    const std::size_t which = weighted(byMultiplier);
    const int multiplier = group[which];
    const KindWeights &kindWeights = weights[which];
    const StepKind chosen = StepKinds[weighted({kindWeights.begin(), kindWeights.end()})];
    const std::optional<int> multiplicand = heaviestMultiplicand(digits, multiplier, {chosen}, kindWeights, std::nullopt);
    // The one fitting multiplicand was set just before.
    return {multiplicand ? *multiplicand : drawMultiplicand(digits, multiplier), multiplier};
}

} // namespace engine
