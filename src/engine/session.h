// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pupil's session at the work sheet: the exercise in hand, the exercises
// the tutor sets, the record of how each went and the time each took. The
// window hands it what the pupil did to a cell, and the moves of the focus
// between cells (leave, then enter); each answers an Outcome, as the
// exercise does, and the window shows the session as it then stands.

#include "exercise.h"
#include "history.h"
#include "learner.h"
#include "practice.h"
#include "progress.h"
#include "stopwatch.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The exercise in hand when the tutor closes, kept so that the pupil takes
// it up again where it was left: its numbers, the tries at each column
// worked so far and the time taken.
struct HeldExercise
{
    int multiplicand = 0;
    int multiplier = 0;
    bool setByTutor = false;
    double seconds = 0;
    bool answerSeen = false;
    // Product digits written right, from the units column on.
    int written = 0;
    // The columns with a first try, in the order worked: the written ones,
    // then perhaps the column in hand with its wrong tries.
    std::vector<ColumnResult> columns;

    friend bool operator==(const HeldExercise &, const HeldExercise &) = default;
};

// One line of text, as a record keeps it; none for a text that is not one.
std::string heldText(const HeldExercise &held);
std::optional<HeldExercise> heldFromText(std::string_view text);

class Session
{
public:
    // The monotonic clock the exercises are timed by.
    using Clock = std::function<Stopwatch::Time()>;

    // The seed makes the exercises the tutor sets repeatable.
    Session(std::uint64_t seed, Clock clock);

    const Exercise &exercise() const { return m_exercise; }
    // This session's record, and the figures of every day, earlier sessions included.
    const Progress &progress() const { return m_progress; }
    const History &allDays() const { return m_allDays; }
    // How many exercises have gone into the record, finished or left.
    int recorded() const { return m_recorded; }

    // What earlier sessions left: the tutor sets the next exercises knowing
    // it. The exercises this session recorded meanwhile are added to it.
    void restore(const Earlier &earlier);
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

    // ---- Closing and starting again -----------------------------------------
    // The exercise in hand, once its product row is being worked.
    std::optional<HeldExercise> held() const;
    // Puts a held exercise back on the sheet as it was, the focus in the
    // column that was in hand; false, with an empty sheet, for one that
    // cannot be (its tries do not fit its numbers).
    bool resume(const HeldExercise &held);

private:
    Outcome stepped(Outcome outcome);
    void record(ExerciseResult result);
    ExerciseResult inHand(bool solved) const;
    void leaveExercise();
    Outcome setNext();

    Exercise m_exercise;
    Practice m_practice;
    Progress m_progress;
    History m_allDays;
    std::vector<ExerciseResult> m_recordedHere; // finished or left in this session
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
