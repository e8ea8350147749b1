// SPDX-License-Identifier: GPL-3.0-or-later
#include "history.h"

#include <cmath>

namespace engine {

// Each column counts as one first try for its rule, whether or not the exercise was solved. A
// multiplier outside 0..9 gives index -1, and its columns are skipped. Only a solved exercise
// reaches the time, day and latest counts.
void History::add(const ExerciseResult &result, int day)
{
    for (const ColumnResult &column : result.columns) {
        const int index = skillIndex({result.multiplier, column.kind});
        if (index < 0)
            continue;
        Tally &rule = m_rules[std::size_t(index)];
        ++rule.firstTries;
        if (column.rightFirstTime())
            ++rule.rightFirstTime;
    }
    if (!result.solved)
        return;
    ++m_solved;
    // Seconds go into a bucket of whole tenths: 12.34 s rounds to key 123. The map keeps its keys
    // in order, which medianSeconds walks.
    ++m_tenths[int(std::lround(result.seconds * 10))];
    ++m_days[day];
    m_latest.push_back(result);
    // Dropping from the front keeps at most Latest exercises, losing the oldest first.
    if (m_latest.size() > Latest)
        m_latest.pop_front();
}

std::optional<double> History::medianSeconds() const
{
    if (m_solved == 0)
        return std::nullopt;
    // The middle one, or the mean of the middle two: the one at `low`
    // counting from zero, and the one after it when the count is even.
    const int low = (m_solved - 1) / 2;
    const int high = m_solved / 2;
    std::optional<int> lowTenths;
    int passed = 0;
    // With 4 solved, low is 1 and high is 2. Buckets {100:1, 120:2, 150:1} set lowTenths to 120 at
    // the second bucket, which also passes high, giving 240/20 = 12.0 seconds. With an odd count
    // low equals high, so one bucket's tenths are added twice and divided by 20.
    for (const auto &[tenths, count] : m_tenths) {
        if (!lowTenths && passed + count > low)
            lowTenths = tenths;
        if (passed + count > high)
            return (*lowTenths + tenths) / 20.0;
        passed += count;
    }
    return std::nullopt;
}

int History::solvedOn(int day) const
{
    const auto found = m_days.find(day);
    // Using find instead of operator[] means a day without solved exercises answers 0 and adds no
    // entry.
    return found == m_days.end() ? 0 : found->second;
}

Tally History::digits() const
{
    Tally sum;
    for (const Tally &rule : m_rules) {
        sum.firstTries += rule.firstTries;
        sum.rightFirstTime += rule.rightFirstTime;
    }
    return sum;
}

Tally History::byMultiplier(int multiplier) const
{
    Tally sum;
    for (const StepKind kind : StepKinds) {
        const Tally rule = byRule({multiplier, kind});
        sum.firstTries += rule.firstTries;
        sum.rightFirstTime += rule.rightFirstTime;
    }
    return sum;
}

Tally History::byKind(StepKind kind) const
{
    Tally sum;
    for (int multiplier = 0; multiplier <= 9; ++multiplier) {
        const Tally rule = byRule({multiplier, kind});
        sum.firstTries += rule.firstTries;
        sum.rightFirstTime += rule.rightFirstTime;
    }
    return sum;
}

Tally History::byRule(Skill skill) const
{
    const int index = skillIndex(skill);
    return index < 0 ? Tally{} : m_rules[std::size_t(index)];
}

void Earlier::add(const ExerciseResult &result, int today)
{
    const int day = dayOf(result.time).value_or(today);
    learner.record(result, day);
    history.add(result, day);
}

} // namespace engine
