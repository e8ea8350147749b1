// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pupil's session at the work sheet: the exercise in hand, the exercises
// the tutor sets, the record of how each went and the time each took. The
// window hands it what the pupil did to a cell, and the moves of the focus
// between cells (leave, then enter); each answers an Outcome, as the
// exercise does, and the window shows the session as it then stands.

#include "exercise.h"
#include "learner.h"
#include "practice.h"
#include "progress.h"
#include "stopwatch.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class Session
{
public:
    // The monotonic clock the exercises are timed by.
    using Clock = std::function<Stopwatch::Time()>;

    // The seed makes the exercises the tutor sets repeatable.
    Session(std::uint64_t seed, Clock clock);

    const Exercise &exercise() const { return m_exercise; }
    // This session's record, and that of every day, earlier sessions included.
    const Progress &progress() const { return m_progress; }
    const Progress &allDays() const { return m_allDays; }
    // How many exercises have gone into the record, finished or left.
    int recorded() const { return m_recorded; }

    // Exercises of earlier sessions, oldest first: the tutor sets the next
    // exercises knowing them, and the learner traces them on the days of
    // their times.
    void restore(const std::vector<ExerciseResult> &earlier);
    // Hears of every exercise as it goes into the record, to keep it.
    void setKeeper(std::function<void(const ExerciseResult &)> keeper) { m_keeper = std::move(keeper); }

    // ---- What the pupil has mastered -------------------------------------
    // Traced from every exercise recorded; What I Get Wrong sets by it.
    const Learner &learner() const { return m_learner; }
    // A learner kept from earlier days takes over.
    void setLearner(const Learner &learner) { m_learner = learner; }
    // The day the exercises are recorded on and reviews fall due by, counted
    // as dayOf counts the day of a record's time (days since 1 January 1970
    // of the local date); the caller keeps the calendar. 0 until set.
    int today() const { return m_today; }
    void setToday(int day) { m_today = day; }

    // ---- What the tutor sets -------------------------------------------
    int digits() const { return m_digits; }
    void setDigits(int digits) { m_digits = digits; }
    MultiplierChoice multipliers() const { return m_multipliers; }
    void setMultipliers(MultiplierChoice choice) { m_multipliers = choice; }

    // ---- What the pupil does to the sheet ------------------------------
    Outcome edited(Cell cell, std::string_view text);
    // The focus leaves a cell; byPupil: the pupil moved it, not the program.
    Outcome left(Cell cell, bool byPupil);
    Outcome entered(Cell cell);
    // The model's own move of the focus, for a session without a window:
    // leaves the cell in hand (if any), enters the target, and follows
    // wherever those steps send the focus, as a window's focus events do.
    // The outcomes' problems and verdicts are handed to `seen`.
    void moveFocus(Cell target, bool byPupil, const std::function<void(const Outcome &)> &seen = {});
    std::optional<Cell> focus() const { return m_focus; }

    void setAnswerShown(bool shown) { m_exercise.setAnswerShown(shown); }
    void setGuideOn(bool on) { m_exercise.setGuideOn(on); }
    // Whether the sheet is in front of the pupil: the clock counts only then.
    void setWorking(bool working);

    // ---- Leaving an exercise -----------------------------------------------
    // The exercise in hand is left (what the pupil tried still counts), and
    // the tutor sets the next one, or the sheet is emptied.
    Outcome newExercise();
    Outcome clearSheet();
    // After the praise of a finished exercise: an exercise the tutor set is
    // followed by the next one at once, one the pupil typed by an empty sheet.
    Outcome next();

    // Seconds on the clock of the exercise in hand.
    double seconds() const;

private:
    Outcome stepped(Outcome outcome);
    void record(ExerciseResult result);
    ExerciseResult inHand(bool solved) const;
    void leaveExercise();
    Outcome setNext();

    Exercise m_exercise;
    Practice m_practice;
    Progress m_progress;
    Progress m_allDays;
    std::function<void(const ExerciseResult &)> m_keeper;
    Learner m_learner;
    int m_today = 0;
    Clock m_clock;
    Stopwatch m_stopwatch;
    int m_productsTimed = 0;
    int m_recorded = 0;
    int m_digits = 2;
    MultiplierChoice m_multipliers = MultiplierChoice::All;
    std::optional<Cell> m_focus;
};

} // namespace engine
