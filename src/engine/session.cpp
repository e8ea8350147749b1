// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include <ctime>
#include <utility>

namespace engine {

namespace {

// Now, as local ISO 8601 text: "2026-12-13T14:05:09".
std::string localTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return std::string(text, length);
}

} // namespace

Session::Session(std::uint64_t seed, Clock clock)
    : m_practice(seed)
    , m_clock(std::move(clock))
{
}

Outcome Session::edited(Cell cell, std::string_view text)
{
    switch (cell.family) {
    case Family::Multiplicand:
        return stepped(m_exercise.multiplicandEdited(cell.position, text));
    case Family::Multiplier:
        return stepped(m_exercise.multiplierEdited(text));
    case Family::Product:
        return stepped(m_exercise.productEdited(cell.position, text));
    }
    return {};
}

Outcome Session::left(Cell cell, bool byPupil)
{
    if (m_focus == cell)
        m_focus.reset();
    switch (cell.family) {
    case Family::Multiplicand:
        return cell.position == 1 ? stepped(m_exercise.unitsLeft()) : Outcome{};
    case Family::Multiplier:
        return stepped(m_exercise.multiplierLeft(byPupil));
    case Family::Product:
        return stepped(m_exercise.productLeft(cell.position, byPupil));
    }
    return {};
}

Outcome Session::entered(Cell cell)
{
    m_focus = cell;
    switch (cell.family) {
    case Family::Multiplicand:
        return {};
    case Family::Multiplier:
        m_exercise.multiplierEntered();
        return {};
    case Family::Product:
        return stepped(m_exercise.productEntered(cell.position));
    }
    return {};
}

void Session::moveFocus(Cell target, bool byPupil, const std::function<void(const Outcome &)> &seen)
{
    const auto follow = [&](const Outcome &outcome) {
        if (seen)
            seen(outcome);
        if (outcome.focus && !(m_focus && *m_focus == *outcome.focus))
            moveFocus(*outcome.focus, false, seen);
    };
    if (const std::optional<Cell> from = m_focus) {
        follow(left(*from, byPupil));
        // The leave sent the focus elsewhere, which is where it stays.
        if (m_focus)
            return;
    }
    follow(entered(target));
}

void Session::setWorking(bool working)
{
    m_stopwatch.setCounting(working, m_clock());
}

Outcome Session::newExercise()
{
    leaveExercise();
    return setNext();
}

Outcome Session::clearSheet()
{
    leaveExercise();
    return stepped(m_exercise.clear());
}

Outcome Session::next()
{
    if (m_exercise.setByTutor())
        return setNext();
    return stepped(m_exercise.clear());
}

double Session::seconds() const
{
    return double(m_stopwatch.elapsed(m_clock()).count()) / 1000.0;
}

Outcome Session::stepped(Outcome outcome)
{
    if (m_exercise.productsStarted() != m_productsTimed) {
        // A product row started again for a changed sheet leaves its tries behind.
        if (auto abandoned = m_exercise.takeAbandoned())
            record(std::move(*abandoned));
        m_productsTimed = m_exercise.productsStarted();
        m_stopwatch.start(m_clock());
    }
    if (outcome.verdict == Verdict::Completed)
        record(inHand(true));
    return outcome;
}

ExerciseResult Session::inHand(bool solved) const
{
    ExerciseResult result;
    result.multiplicand = m_exercise.multiplicand();
    result.multiplier = m_exercise.multiplier();
    result.product = m_exercise.product();
    result.columns = m_exercise.columns();
    result.solved = solved;
    result.setByTutor = m_exercise.setByTutor();
    result.answerShown = m_exercise.answerSeen();
    return result;
}

void Session::record(ExerciseResult result)
{
    result.time = localTime();
    result.seconds = seconds();
    m_learner.record(result, m_today);
    m_practice.finished(result);
    if (m_keeper)
        m_keeper(result);
    m_allDays.add(result);
    m_progress.add(std::move(result));
    ++m_recorded;
}

// The exercise in hand is left unfinished; what the pupil tried still counts.
void Session::leaveExercise()
{
    if (!m_exercise.columns().empty())
        record(inHand(false));
}

void Session::restore(const std::vector<ExerciseResult> &earlier)
{
    for (const ExerciseResult &result : earlier) {
        m_learner.record(result, dayOf(result.time).value_or(m_today));
        m_allDays.add(result);
    }
}

Outcome Session::setNext()
{
    const SetExercise next = m_practice.next(m_digits, m_multipliers, m_learner, m_today);
    return stepped(m_exercise.set(next.multiplicand, next.multiplier));
}

} // namespace engine
