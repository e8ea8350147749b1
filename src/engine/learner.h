// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the pupil has mastered: for the rule of each multiplier at each kind
// of step, the chance that the pupil has learned it, traced from the first
// tries at its columns, and when a mastered one comes back for review.
//
// The tracing is Bayesian knowledge tracing (Corbett and Anderson, 1995):
// a rule is either learned or not; a pupil who has learned it still slips
// now and then, one who has not sometimes guesses right, and every try is a
// chance to learn it. Each first try moves the chance by Bayes' rule, then
// adds the chance of having learned it at that try.

#include "progress.h"
#include "worksheet.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The settings of the tracing and of the reviews, the one place to change
// them. The four chances are the usual starting values of the tracing
// literature; they are the same for every pupil and every rule.
struct Tracing {
    double prior = 0.2;     // the rule is learned before its first try
    double learning = 0.15; // a try teaches a rule not yet learned
    double guess = 0.2;     // right at the first try without having learned the rule
    double slip = 0.1;      // wrong at the first try despite having learned it

    friend bool operator==(const Tracing &, const Tracing &) = default;
};

// A rule is mastered once the chance that it is learned reaches this.
inline constexpr double MasteredFrom = 0.95;

// A mastered rule comes back after these many days since its last right
// first try: the first wait after it is mastered or slipped on, each next
// one after a right first try at a review, the last one from then on.
inline constexpr std::array<int, 5> ReviewDays{1, 3, 7, 14, 30};

// A knowledge component: the rule of one multiplier at one kind of step.
struct Skill {
    int multiplier = 0; // 0..9
    StepKind kind = StepKind::FirstNumber;

    friend bool operator==(const Skill &, const Skill &) = default;
};

inline constexpr int StepKindCount = 4;
inline constexpr int SkillCount = 10 * StepKindCount;
inline constexpr std::array<StepKind, StepKindCount> StepKinds{
    StepKind::FirstNumber, StepKind::MiddleNumber, StepKind::LastNumber, StepKind::SingleDigitProduct};

// 0..SkillCount-1, multiplier by multiplier; -1 for a multiplier outside 0..9.
int skillIndex(Skill skill);
Skill skillAt(int index);

// The chance that a rule is learned after one more first try at it, from
// the chance before.
double traced(double learned, bool right, const Tracing &tracing);

// The day of a record's time, local ISO 8601 text from the session such as
// "2026-12-13T14:05:09": days since 1 January 1970 of its date. None for a
// text that does not start with a valid date.
std::optional<int> dayOf(std::string_view time);

// What is known of one rule: all a record needs to keep so that the learner
// goes on exactly where it stopped. Days are counted as dayOf counts them;
// only their differences matter.
struct SkillState {
    double learned = Tracing{}.prior;
    std::optional<int> lastRightDay{}; // of the last right first try
    int reviewStep = 0;              // index into ReviewDays of the wait now running
    // The latest first try was wrong: the next right one starts the waits
    // again from the first instead of moving on to the next.
    bool slipped = false;

    friend bool operator==(const SkillState &, const SkillState &) = default;
};

class Learner {
public:
    explicit Learner(const Tracing &tracing = {});

    const Tracing &tracing() const { return m_tracing; }
    const SkillState &state(Skill skill) const;
    // Puts back a state as it was kept.
    void restore(Skill skill, const SkillState &state);

    bool mastered(Skill skill) const;
    // The day a mastered rule comes back for review; none for a rule not
    // mastered or never answered right.
    std::optional<int> reviewDay(Skill skill) const;
    bool dueForReview(Skill skill, int today) const;

    // One first try at a column of the rule, on that day.
    void tried(Skill skill, bool right, int day);
    // The first try of each column of an exercise, finished or left; a
    // column first tried with the answer shown tells nothing and is passed
    // over. Answers how many columns counted.
    int record(const ExerciseResult &result, int day);

private:
    Tracing m_tracing;
    std::array<SkillState, SkillCount> m_states;
};

} // namespace engine
