// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sstream>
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
    // strftime returns the count of characters it wrote, not counting the nul, so the string takes
    // exactly those; the format needs 19 of the 32 places.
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
    // Every edit goes through stepped, so that a product row begun by it starts the stopwatch and
    // a completed exercise is recorded.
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
    // Focus is dropped only when the cell being left holds it.
    if (m_focus == cell)
        m_focus.reset();
    switch (cell.family) {
    case Family::Multiplicand:
        // Of the multiplicand cells, only leaving the units cell, position 1, does anything.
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
    // Each outcome is shown to the caller first; if it sends the focus to a cell other than the
    // one holding it, the move follows as not made by the pupil and may chain further.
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
    // The target is entered only when nothing took the focus during the leave.
    follow(entered(target));
}

void Session::setWorking(bool working)
{
    m_stopwatch.setCounting(working, m_clock());
}

Outcome Session::newExercise()
{
    // The exercise in hand is recorded as unfinished before the next is drawn, so its tries are
    // kept.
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
    // A tutor-set exercise is followed by a new draw; otherwise the sheet is only cleared, and
    // unlike newExercise nothing in hand is recorded here.
    if (m_exercise.setByTutor())
        return setNext();
    return stepped(m_exercise.clear());
}

double Session::seconds() const
{
    // The stopwatch counts milliseconds, as resume shows, so the count is divided by 1000.
    return double(m_stopwatch.elapsed(m_clock()).count()) / 1000.0;
}

Outcome Session::stepped(Outcome outcome)
{
    // A change in the count of product rows started means work has begun on a new row, so its
    // timing starts now.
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
    // Time and seconds are set before the result goes anywhere, so every reader sees them;
    // progress gets it last because it takes the result by move.
    result.time = localTime();
    result.seconds = seconds();
    m_learner.record(result, m_today);
    m_practice.finished(result);
    if (m_keeper)
        m_keeper(result);
    m_allDays.add(result, m_today);
    // A copy is kept so that restore can add this session's results again on top of a record read
    // later.
    m_recordedHere.push_back(result);
    m_progress.add(std::move(result));
    ++m_recorded;
}

// The exercise in hand is left unfinished; what the pupil tried still counts.
void Session::leaveExercise()
{
    if (!m_exercise.columns().empty())
        record(inHand(false));
}

void Session::restore(const Earlier &earlier)
{
    m_learner = earlier.learner;
    m_allDays = earlier.history;
    // What this session recorded while the record was read is not in it yet.
    for (const ExerciseResult &result : m_recordedHere) {
        m_learner.record(result, m_today);
        m_allDays.add(result, m_today);
    }
}

std::optional<HeldExercise> Session::held() const
{
    if (m_exercise.columnInHand() == 0)
        return std::nullopt;
    return HeldExercise{.multiplicand = m_exercise.multiplicand(),
                        .multiplier = m_exercise.multiplier(),
                        .setByTutor = m_exercise.setByTutor(),
                        .seconds = seconds(),
                        .answerSeen = m_exercise.answerSeen(),
                        // The columns worked and written: those before the one in hand.
                        .written = int(std::count_if(m_exercise.columns().begin(), m_exercise.columns().end(),
                                                     [this](const ColumnResult &column) {
                                                         return column.position < m_exercise.columnInHand();
                                                     })),
                        .columns = m_exercise.columns()};
}

bool Session::resume(const HeldExercise &held)
{
    // The pupil's steps again: the numbers, then at each column its wrong
    // tries and, once written, its right digit.
    const auto step = [this](const Outcome &outcome) {
        // Each replayed step moves the focus wherever its outcome sends it, as the pupil's own
        // work would.
        if (outcome.focus)
            moveFocus(*outcome.focus, false);
        return outcome;
    };
    const auto fits = [&] {
        // Every column written would be a finished exercise, which is never held.
        if (held.written < 0 || held.written > int(held.columns.size()) || held.multiplicand < 0
            || held.multiplicand > 9999 || held.multiplier < 0 || held.multiplier > 9
            || held.written >= productLength(held.multiplicand * held.multiplier))
            return false;
        m_focus.reset();
        // Setting the numbers must raise no problem, or the held exercise does not fit the sheet.
        if (step(m_exercise.set(held.multiplicand, held.multiplier, held.setByTutor)).problem != Problem::None)
            return false;
        if (held.answerSeen)
            m_exercise.setAnswerShown(true);
        for (std::size_t i = 0; i < held.columns.size(); ++i) {
            const ColumnResult &column = held.columns[i];
            const Cell cell{Family::Product, column.position};
            // Columns must be replayed in the order the sheet asks for them; a column out of turn
            // fails the replay.
            if (column.position != m_exercise.columnInHand())
                return false;
            m_exercise.setAnswerShown(column.answerShown);
            // The right digit is read from the product: for 1746 at position 2, 1746 / 10 = 174
            // and 174 % 10 = 4.
            const int right = m_exercise.product() / int(std::pow(10, column.position - 1)) % 10;
            for (int wrong = 0; wrong < column.wrongTries; ++wrong) {
                // Each wrong try is replayed as the digit one above the right one, with 9 wrapping
                // to 0, so it always differs and must be refused.
                if (step(edited(cell, std::to_string((right + 1) % 10))).verdict != Verdict::Refused)
                    return false;
            }
            // Only the first `written` columns get their right digit; any column from there on
            // keeps just its wrong tries.
            if (int(i) < held.written && step(edited(cell, std::to_string(right))).verdict != Verdict::Accepted)
                return false;
        }
        // The answer is hidden once the replay ends, and the rebuilt columns must equal the held
        // ones exactly.
        m_exercise.setAnswerShown(false);
        return m_exercise.columns() == held.columns;
    };
    if (!fits()) {
        // Nothing of a broken exercise goes into the record.
        m_exercise.clear();
        m_focus.reset();
        // With the count matched, the next stepped call neither restarts the stopwatch nor takes
        // abandoned tries from the cleared sheet.
        m_productsTimed = m_exercise.productsStarted();
        return false;
    }
    // The stopwatch carries on from the held seconds, converted to milliseconds, rather than from
    // zero.
    m_stopwatch.resume(m_clock(), Stopwatch::Time(std::int64_t(held.seconds * 1000)));
    return true;
}

std::string heldText(const HeldExercise &held)
{
    std::ostringstream text;
    // Bools are written as 0 and 1, and seconds as whole milliseconds, truncated: 1.2345 seconds
    // is written 1234.
    text << "1 " << held.multiplicand << ' ' << held.multiplier << ' ' << held.setByTutor << ' '
         << std::int64_t(held.seconds * 1000) << ' ' << held.answerSeen << ' ' << held.written;
    for (const ColumnResult &column : held.columns)
        text << ' ' << column.position << ':' << int(column.kind) << ':' << column.wrongTries << ':'
             << column.answerShown;
    return text.str();
}

std::optional<HeldExercise> heldFromText(std::string_view text)
{
    std::istringstream in{std::string(text)};
    int version = 0;
    std::int64_t milliseconds = 0;
    HeldExercise held;
    in >> version >> held.multiplicand >> held.multiplier >> held.setByTutor >> milliseconds >> held.answerSeen
        >> held.written;
    // A day at most: the clock counts only while the sheet is in front of the pupil.
    if (!in || version != 1 || milliseconds < 0 || milliseconds > 24 * 3600 * 1000)
        return std::nullopt;
    held.seconds = double(milliseconds) / 1000.0;
    // Each column a word of its own: position:kind:wrong tries:answer shown.
    std::string word;
    while (in >> word) {
        ColumnResult column;
        int kind = -1;
        int shown = -1;
        char end = 0;
        // sscanf returns 4 only when the word ends after the fourth number: "2:1:3:0" gives 4,
        // "2:1:3:0x" also fills end and gives 5, and a short word gives fewer.
        if (std::sscanf(word.c_str(), "%d:%d:%d:%d%c", &column.position, &kind, &column.wrongTries, &shown, &end) != 4
            || kind < 0 || kind >= StepKindCount || column.wrongTries < 0 || (shown != 0 && shown != 1))
            return std::nullopt;
        column.kind = StepKind(kind);
        column.answerShown = shown == 1;
        // The position is not range-checked here; resume rejects any column that is not the one in
        // hand.
        held.columns.push_back(column);
    }
    return held;
}

Outcome Session::setNext()
{
    // The next exercise is drawn for the session's digits, multiplier choice, learner and day,
    // then set on the sheet through stepped.
    const SetExercise next = m_practice.next(m_digits, m_multipliers, m_learner, m_today);
    return stepped(m_exercise.set(next.multiplicand, next.multiplier));
}

} // namespace engine
