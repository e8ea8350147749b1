// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The record of a session: how each exercise went, column by column, and
// the figures the practice and the progress page read from it.

#include "worksheet.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One product column as the pupil worked it.
struct ColumnResult {
    int position = 0;   // 1 = units column
    StepKind kind = StepKind::FirstNumber;
    int wrongTries = 0; // digits refused before the right one
    bool answerShown = false; // the first try was made with the whole product shown

    // No digit refused, and none copied from the answer shown.
    bool rightFirstTime() const { return wrongTries == 0 && !answerShown; }

    friend bool operator==(const ColumnResult &, const ColumnResult &) = default;
};

// One exercise, finished or abandoned.
struct ExerciseResult {
    std::string time;   // when it ended, local ISO 8601 text from the caller ("2026-12-13T14:05:09")
    int multiplicand = 0;
    int multiplier = 0;
    int product = 0;
    double seconds = 0; // from the first product cell entered to the end
    std::vector<ColumnResult> columns; // the columns that had a first try, in the order worked
    bool solved = false;
    bool setByTutor = false;
    bool answerShown = false; // at some moment while the product was worked

    int wrongTries() const;
    std::vector<int> wrongColumns() const; // positions with wrong tries, ascending
};

// First tries at product columns: how many, and how many of them were right.
struct Tally {
    int firstTries = 0;
    int rightFirstTime = 0;

    int wrongFirstTime() const { return firstTries - rightFirstTime; }
    // The share right the first time; none before the first try.
    std::optional<double> rightRate() const;

    friend bool operator==(const Tally &, const Tally &) = default;
};

// How a CSV file is written for the spreadsheet that opens it: where the
// decimal point is a comma, the fields are separated by semicolons. The
// words are the caller's, in the reader's language.
struct CsvFormat {
    char separator = ',';
    char decimalPoint = '.';
    std::array<std::string, 9> headers{"pupil", "time", "multiplicand", "multiplier", "product", "seconds",
                                       "wrong tries", "wrong columns", "answer shown"};
    std::string yes = "yes";
    std::string no = "no";
    // Whose exercises these are.
    std::string pupil;
};

// A progress file's header row, and the row of a solved exercise; the time
// with a space between date and time, as spreadsheets read it.
std::string csvHeader(const CsvFormat &format);
std::string csvRow(const ExerciseResult &exercise, const CsvFormat &format);

class Progress {
public:
    // An abandoned exercise counts in the tallies, as its slips are as
    // telling as those of a solved one, but not in the list of exercises.
    void add(ExerciseResult result);

    const std::vector<ExerciseResult> &exercises() const { return solved_; } // oldest first
    int solved() const { return static_cast<int>(solved_.size()); }
    std::optional<double> medianSeconds() const; // of the solved exercises

    Tally digits() const; // every first try
    Tally byMultiplier(int multiplier) const;
    Tally byKind(StepKind kind) const;
    Tally byRule(int multiplier, StepKind kind) const;
    Tally byColumn(int multiplier, int position) const;

    // A header row, then one row per solved exercise.
    std::string toCsv(const CsvFormat &format = {}) const;

private:
    struct FirstTry {
        int multiplier;
        ColumnResult column;
    };
    template<typename Counts>
    Tally tally(Counts counts) const;

    std::vector<ExerciseResult> solved_;
    std::vector<FirstTry> firstTries_;
};

// The text as one CSV field: quoted when it holds the separator, a double
// quote, a carriage return or a line feed, with its double quotes doubled.
std::string csvField(std::string_view text, char separator = ',');

} // namespace engine
