// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pupil's figures of all days: what the Progress page shows beside the
// session's. Only counts are kept, never the exercises themselves (but for
// the last few), so that years of practice cost the tutor no more memory
// than a week.

#include "learner.h"
#include "progress.h"

#include <array>
#include <deque>
#include <map>
#include <optional>

namespace engine {

class History {
public:
    // How many of the latest solved exercises are kept whole.
    static constexpr std::size_t Latest = 20;

    // An exercise, finished or left, on the day of its end (as dayOf counts
    // days). As in a session's Progress, a left exercise counts in the
    // tallies but not among the solved.
    void add(const ExerciseResult &result, int day);

    int solved() const { return m_solved; }
    // Of the solved exercises, to a tenth of a second.
    std::optional<double> medianSeconds() const;
    // Exercises solved on that day.
    int solvedOn(int day) const;
    // The latest solved exercises, oldest first.
    const std::deque<ExerciseResult> &latest() const { return m_latest; }

    Tally digits() const;
    Tally byMultiplier(int multiplier) const;
    Tally byKind(StepKind kind) const;
    Tally byRule(Skill skill) const;

private:
    std::array<Tally, SkillCount> m_rules{};
    int m_solved = 0;
    std::map<int, int> m_tenths; // solved exercises by their seconds, in tenths
    std::map<int, int> m_days;   // solved exercises by day
    std::deque<ExerciseResult> m_latest;
};

// What earlier sessions leave to the next: what the learner traced from
// them, and the figures of all days.
struct Earlier {
    Learner learner;
    History history;

    // An exercise of an earlier session, oldest first, on the day of its
    // time, or `today` when its time has no date.
    void add(const ExerciseResult &result, int today);
};

} // namespace engine
