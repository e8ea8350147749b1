// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace engine {

namespace {

// to_chars rather than printf: the decimal point is the reader's, whatever
// locale the program runs in.
std::string oneDecimal(double value, char decimalPoint)
{
    // to_chars writes no terminating nul, so the string is taken from the buffer's start up to the
    // end pointer it returns.
    char text[32];
    // Fixed notation with one digit after the point rounds the value: 12.34 seconds is written
    // 12.3, and 7 is written 7.0.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1).ptr;
    std::string written(text, end);
    // to_chars always writes a full stop, which is then swapped for the reader's decimal point:
    // with a comma, 12.3 becomes 12,3.
    std::replace(written.begin(), written.end(), '.', decimalPoint);
    return written;
}

// "2026-12-13T14:05:09" as "2026-12-13 14:05:09", which spreadsheets take
// for a date and time in every language; any other text as it is.
std::string spreadsheetTime(std::string time)
{
    // The length test comes first so that indexes 4, 7 and 10 are in range; only text with hyphens
    // at 4 and 7 and a T at 10 is changed.
    if (time.size() > 10 && time[10] == 'T' && time[4] == '-' && time[7] == '-')
        time[10] = ' ';
    return time;
}

std::string joined(const std::vector<int> &numbers, char separator)
{
    std::string text;
    for (const int number : numbers) {
        // The separator goes only between numbers, so an empty list gives empty text and a single
        // number stands alone.
        if (!text.empty())
            text += separator;
        text += std::to_string(number);
    }
    return text;
}

} // namespace

int ExerciseResult::wrongTries() const
{
    return std::accumulate(columns.begin(), columns.end(), 0,
                           [](int sum, const ColumnResult &column) { return sum + column.wrongTries; });
}

std::vector<int> ExerciseResult::wrongColumns() const
{
    std::vector<int> positions;
    for (const ColumnResult &column : columns) {
        if (column.wrongTries > 0)
            positions.push_back(column.position);
    }
    // Columns are kept in the order they were worked, so the positions are sorted to list them
    // ascending.
    std::sort(positions.begin(), positions.end());
    return positions;
}

std::optional<double> Tally::rightRate() const
{
    // With no first try the rate has no value, rather than dividing by zero.
    if (firstTries == 0)
        return std::nullopt;
    return double(rightFirstTime) / firstTries;
}

void Progress::add(ExerciseResult result)
{
    // Every column counts as a first try whether or not the exercise was solved; the columns are
    // read before the result is moved into the list.
    for (const ColumnResult &column : result.columns)
        firstTries_.push_back({result.multiplier, column});
    if (result.solved)
        solved_.push_back(std::move(result));
}

std::optional<double> Progress::medianSeconds() const
{
    if (solved_.empty())
        return std::nullopt;
    std::vector<double> seconds;
    for (const ExerciseResult &exercise : solved_)
        seconds.push_back(exercise.seconds);
    std::sort(seconds.begin(), seconds.end());
    // For an even count the median is the mean of the two middle values: 3, 5, 8 and 10 give
    // middle 2 and (5 + 8) / 2 = 6.5; for 3, 5 and 8 it is 5.
    const std::size_t middle = seconds.size() / 2;
    if (seconds.size() % 2 == 1)
        return seconds[middle];
    return (seconds[middle - 1] + seconds[middle]) / 2;
}

template<typename Counts>
Tally Progress::tally(Counts counts) const
{
    Tally result;
    // Each first try the predicate accepts adds one try, and also one right answer when it was
    // right the first time.
    for (const FirstTry &firstTry : firstTries_) {
        if (!counts(firstTry))
            continue;
        ++result.firstTries;
        if (firstTry.column.rightFirstTime())
            ++result.rightFirstTime;
    }
    return result;
}

Tally Progress::digits() const
{
    return tally([](const FirstTry &) { return true; });
}

Tally Progress::byMultiplier(int multiplier) const
{
    return tally([&](const FirstTry &t) { return t.multiplier == multiplier; });
}

Tally Progress::byKind(StepKind kind) const
{
    return tally([&](const FirstTry &t) { return t.column.kind == kind; });
}

Tally Progress::byRule(int multiplier, StepKind kind) const
{
    return tally([&](const FirstTry &t) { return t.multiplier == multiplier && t.column.kind == kind; });
}

Tally Progress::byColumn(int multiplier, int position) const
{
    return tally([&](const FirstTry &t) { return t.multiplier == multiplier && t.column.position == position; });
}

namespace {

std::string csvLine(const std::vector<std::string> &fields, char separator)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        line += csvField(fields[i], separator);
    }
    return line + '\n';
}

} // namespace

std::string csvHeader(const CsvFormat &format)
{
    return csvLine({format.headers.begin(), format.headers.end()}, format.separator);
}

std::string csvRow(const ExerciseResult &e, const CsvFormat &format)
{
    // A name a spreadsheet would take for a formula is kept as text.
    const bool formula = !format.pupil.empty() && std::string_view("=+-@").find(format.pupil.front()) != std::string_view::npos;
    // The fields follow the order of the default headers; the wrong column positions are joined by
    // spaces into a single field.
    return csvLine({formula ? "'" + format.pupil : format.pupil, spreadsheetTime(e.time), std::to_string(e.multiplicand),
                    std::to_string(e.multiplier), std::to_string(e.product), oneDecimal(e.seconds, format.decimalPoint),
                    std::to_string(e.wrongTries()), joined(e.wrongColumns(), ' '),
                    e.answerShown ? format.yes : format.no},
                   format.separator);
}

std::string Progress::toCsv(const CsvFormat &format) const
{
    std::string csv = csvHeader(format);
    // Only solved exercises become rows; abandoned ones count only in the tallies.
    for (const ExerciseResult &e : solved_)
        csv += csvRow(e, format);
    return csv;
}

std::string csvField(std::string_view text, char separator)
{
    // The final nul ends the array as a C string for find_first_of, so the nul character itself is
    // not searched for.
    const char special[] = {separator, '"', '\r', '\n', '\0'};
    if (text.find_first_of(special) == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        // A double quote inside is doubled: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace engine
