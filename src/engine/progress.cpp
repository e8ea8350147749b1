// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace engine {

namespace {

// to_chars rather than printf: the window sets the pupil's locale, and a
// decimal comma would split the field.
std::string oneDecimal(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1).ptr;
    return std::string(text, end);
}

std::string joined(const std::vector<int> &numbers, char separator)
{
    std::string text;
    for (const int number : numbers) {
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
    std::sort(positions.begin(), positions.end());
    return positions;
}

std::optional<double> Tally::rightRate() const
{
    if (firstTries == 0)
        return std::nullopt;
    return double(rightFirstTime) / firstTries;
}

void Progress::add(ExerciseResult result)
{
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
    const std::size_t middle = seconds.size() / 2;
    if (seconds.size() % 2 == 1)
        return seconds[middle];
    return (seconds[middle - 1] + seconds[middle]) / 2;
}

template<typename Counts>
Tally Progress::tally(Counts counts) const
{
    Tally result;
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

std::string Progress::toCsv() const
{
    const auto row = [](const std::vector<std::string> &fields) {
        std::string line;
        for (const std::string &field : fields) {
            if (!line.empty())
                line += ',';
            line += csvField(field);
        }
        return line + '\n';
    };
    std::string csv = row({"time", "multiplicand", "multiplier", "product", "seconds", "wrong tries", "wrong columns",
                           "answer shown"});
    for (const ExerciseResult &e : solved_) {
        csv += row({e.time, std::to_string(e.multiplicand), std::to_string(e.multiplier), std::to_string(e.product),
                    oneDecimal(e.seconds), std::to_string(e.wrongTries()), joined(e.wrongColumns(), ' '),
                    e.answerShown ? "yes" : "no"});
    }
    return csv;
}

std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace engine
