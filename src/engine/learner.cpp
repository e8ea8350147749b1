// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstddef>

namespace engine {

// There are four kinds per multiplier: multiplier 3 at the kind of value 2 gives 3*4+2 = 14.
int skillIndex(Skill skill)
{
    if (skill.multiplier < 0 || skill.multiplier > 9)
        return -1;
    return skill.multiplier * StepKindCount + int(skill.kind);
}

Skill skillAt(int index)
{
    // The inverse of skillIndex for 0..SkillCount-1: 14 gives multiplier 14/4 = 3 and
    // StepKinds[14%4], LastNumber.
    return {index / StepKindCount, StepKinds.at(std::size_t(index % StepKindCount))};
}

std::optional<int> dayOf(std::string_view time)
{
    // A field counts only if from_chars reads all `length` of its characters as one int.
    const auto number = [&](std::size_t from, std::size_t length) -> std::optional<int> {
        int value = 0;
        const char *first = time.data() + from;
        const auto [end, error] = std::from_chars(first, first + length, value);
        if (error != std::errc() || end != first + length)
            return std::nullopt;
        return value;
    };
    // The size check comes first, so indexes up to 9 are in range. Anything after the tenth
    // character, such as the clock time, is ignored.
    if (time.size() < 10 || time[4] != '-' || time[7] != '-')
        return std::nullopt;
    const std::optional<int> year = number(0, 4);
    const std::optional<int> month = number(5, 2);
    const std::optional<int> day = number(8, 2);
    // A zero or negative month or day is refused before the casts to unsigned. date.ok() then
    // refuses months above 12 and days past a month's end, such as a 30th of February.
    if (!year || !month || !day || *month < 1 || *day < 1)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                                           std::chrono::day(unsigned(*day))};
    if (!date.ok())
        return std::nullopt;
    return int(std::chrono::sys_days(date).time_since_epoch().count());
}

// With the defaults and learned 0.2, a right try gives knows 0.18 and doesNot 0.16, so given is
// about 0.529 and the result about 0.600. A wrong try gives 0.02 and 0.64, so about 0.030, then
// about 0.176.
double traced(double learned, bool right, const Tracing &tracing)
{
    const double knows = learned * (right ? 1 - tracing.slip : tracing.slip);
    const double doesNot = (1 - learned) * (right ? tracing.guess : 1 - tracing.guess);
    // This guards a zero sum, as for learned 1 with slip 0 on a wrong try, by keeping the chance
    // as it was.
    const double given = knows + doesNot > 0 ? knows / (knows + doesNot) : learned;
    return given + (1 - given) * tracing.learning;
}

Learner::Learner(const Tracing &tracing)
    : m_tracing(tracing)
{
    m_states.fill(SkillState{.learned = tracing.prior});
}

const SkillState &Learner::state(Skill skill) const
{
    // The multiplier must be 0..9; otherwise skillIndex's -1 becomes a huge index and at throws
    // std::out_of_range.
    return m_states.at(std::size_t(skillIndex(skill)));
}

void Learner::restore(Skill skill, const SkillState &state)
{
    m_states.at(std::size_t(skillIndex(skill))) = state;
}

bool Learner::mastered(Skill skill) const
{
    return state(skill).learned >= MasteredFrom;
}

std::optional<int> Learner::reviewDay(Skill skill) const
{
    const SkillState &known = state(skill);
    if (!mastered(skill) || !known.lastRightDay)
        return std::nullopt;
    // A step out of range can only come from a damaged record; the nearest
    // wait is as good a guess as any.
    const int step = std::clamp(known.reviewStep, 0, int(ReviewDays.size()) - 1);
    return *known.lastRightDay + ReviewDays[std::size_t(step)];
}

bool Learner::dueForReview(Skill skill, int today) const
{
    const std::optional<int> day = reviewDay(skill);
    return day && *day <= today;
}

void Learner::tried(Skill skill, bool right, int day)
{
    SkillState &known = m_states.at(std::size_t(skillIndex(skill)));
    if (!right) {
        known.learned = traced(known.learned, false, m_tracing);
        // A wrong try sets the waits back to the first and marks slipped, so the next right try
        // starts again from 1 day.
        known.reviewStep = 0;
        known.slipped = true;
        return;
    }
    // Only a review passed moves the waits on: a right try before the rule
    // is due, or on the day it is first mastered, keeps the wait it has and
    // counts it from this try.
    const bool reviewPassed = !known.slipped && dueForReview(skill, day);
    known.learned = traced(known.learned, true, m_tracing);
    if (reviewPassed)
        known.reviewStep = std::min(known.reviewStep + 1, int(ReviewDays.size()) - 1);
    known.lastRightDay = day;
    known.slipped = false;
}

int Learner::record(const ExerciseResult &result, int day)
{
    // A multiplier outside 0..9 returns here, so tried never reaches at with index -1.
    if (skillIndex({result.multiplier, StepKind::FirstNumber}) < 0)
        return 0;
    int counted = 0;
    for (const ColumnResult &column : result.columns) {
        if (column.answerShown)
            continue;
        tried({result.multiplier, column.kind}, column.wrongTries == 0, day);
        ++counted;
    }
    return counted;
}

} // namespace engine
