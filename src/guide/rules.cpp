// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules.h"

#include "convert.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace guide {

namespace {

// ---- Rule panel ------------------------------------------------------------

// The longer rules are told in the same three steps, and 8 and 9 both end
// their middle steps the same way; one text each keeps them reading alike.
constexpr std::string_view FirstStep = "First step:";
constexpr std::string_view MiddleSteps = "Middle steps:";
constexpr std::string_view LastStep = "Last step:";
constexpr std::string_view LeftHandNumberAsWell = "Do this to the left-hand number as well.";

constexpr std::string_view EmptyLine;

constexpr std::array<std::string_view, 2> RuleForZero{
    "Rule for Zero:",
    "Zero times any number is Zero!",
};

constexpr std::array<std::string_view, 2> RuleForOne{
    "Rule for One:",
    "Simply copy down the number unchanged!",
};

constexpr std::array<std::string_view, 2> RuleForTwo{
    "Rule for Two:",
    "Add each digit of the multiplicand to itself. Add \"carried tens\". Write down the result.",
};

constexpr std::array<std::string_view, 9> RuleForThree{
    "Rule for Three:",
    FirstStep,
    "Subtract the first number of the multiplicand from TEN. Double the result. "
    "If the original number is Odd, add FIVE. Write down the result.",
    EmptyLine,
    MiddleSteps,
    "Subtract each middle number from NINE. Double the result. "
    "Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. "
    "Do this to the last number of the multiplicand.",
    EmptyLine,
    LastStep,
    "Take HALF the last number and reduce it by TWO. Add \"carried tens\". Write down the result.",
};

constexpr std::array<std::string_view, 9> RuleForFour{
    "Rule for Four:",
    FirstStep,
    "Subtract the first number of the multiplicand from TEN. "
    "If the original number is Odd, add FIVE. Write down the result.",
    EmptyLine,
    MiddleSteps,
    "Subtract each number from NINE. Add HALF the neighbor without the fractions. "
    "If the original number is Odd, add FIVE. Do this to the last number. "
    "Add carried tens. Write down the result.",
    EmptyLine,
    LastStep,
    "Take HALF of the left-hand number, and subtract ONE. Add \"carried tens\". Write down the result.",
};

constexpr std::array<std::string_view, 5> RuleForFive{
    "Rule for Five:",
    "Just LOOK at the number to see if it is Odd or Even.",
    "If the original number is even, say ZERO, but if the original number is Odd, say FIVE.",
    "Add HALF of the neighbor without the fractions. Write down the result",
    "Interestingly, there will never be \"carried tens\" in this rule.",
};

constexpr std::array<std::string_view, 3> RuleForSix{
    "Rule for Six:",
    "Take each number of the multiplicand in turn. Add HALF the neighbor.",
    "If the original number is Odd, add FIVE. Add \"carried tens\". Write down the result.",
};

constexpr std::array<std::string_view, 3> RuleForSeven{
    "Rule for Seven:",
    "Take each number of the multiplicand in turn.",
    "Double it. Add HALF the neighbor without the fractions. If the original number is Odd, "
    "add FIVE. Add \"carried tens\". Write down the result.",
};

constexpr std::array<std::string_view, 10> RuleForEight{
    "Rule for Eight:",
    FirstStep,
    "Subtract the first number of the multiplicand from TEN. Double the result. Write down the result.",
    EmptyLine,
    MiddleSteps,
    "Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. "
    "Add \"carried tens\". Write down the result.",
    LeftHandNumberAsWell,
    EmptyLine,
    LastStep,
    "Take the left-hand number, and reduce it by TWO. Add \"carried tens\". Write down the result.",
};

constexpr std::array<std::string_view, 10> RuleForNine{
    "Rule for Nine:",
    FirstStep,
    "Subtract the first number of the multiplicand from TEN. Write down the result.",
    EmptyLine,
    MiddleSteps,
    "Subtract each number from NINE. Add the WHOLE neighbor. Write down the result.",
    LeftHandNumberAsWell,
    EmptyLine,
    LastStep,
    "Take the left hand number and reduce it by ONE. Add \"carried tens\". Write down the result.",
};

constexpr std::array<std::span<const std::string_view>, 10> Rules{
    RuleForZero, RuleForOne, RuleForTwo, RuleForThree, RuleForFour,
    RuleForFive, RuleForSix, RuleForSeven, RuleForEight, RuleForNine,
};

// ---- Step guide ------------------------------------------------------------

// A sentence as its fixed pieces. The number goes between each two pieces
// with nothing added around it, so the pieces carry their own blanks.
class Sentence
{
public:
    constexpr Sentence(std::string_view whole)
        : m_pieces{whole}, m_count{1}
    {
    }
    constexpr Sentence(std::string_view before, std::string_view after)
        : m_pieces{before, after}, m_count{2}
    {
    }
    constexpr Sentence(std::string_view before, std::string_view between, std::string_view after)
        : m_pieces{before, between, after}, m_count{3}
    {
    }

    std::string with(std::string_view number) const
    {
        std::string text(m_pieces[0]);
        for (std::size_t i = 1; i < m_count; ++i) {
            text += number;
            text += m_pieces[i];
        }
        return text;
    }

private:
    std::array<std::string_view, 3> m_pieces;
    std::size_t m_count;
};

// One step of a rule. Rules that add five for an odd number say so only for
// an odd number, so their rows have a second sentence for it; the number is
// read only for those rows.
struct Row
{
    Sentence sentence; // for every number, or for an even one when forOdd is set
    std::optional<Sentence> forOdd;
};

struct MultiplierGuide
{
    Row first;
    Row middle;
    Sentence last;
};

constexpr Row anyNumber(Sentence sentence)
{
    return {sentence, std::nullopt};
}

constexpr Row byParity(Sentence even, Sentence odd)
{
    return {even, odd};
}

constexpr MultiplierGuide sameForEveryStep(Sentence sentence)
{
    return {anyNumber(sentence), anyNumber(sentence), sentence};
}

constexpr std::string_view Subtract = "Subtract ";
constexpr std::string_view FirstSubtract = "First Subtract ";
constexpr std::string_view Since = "Since ";
constexpr std::string_view SayTheNumberSince = "Say the number. Since ";
constexpr std::string_view DoubleTheNumberSince = "Double the number. Since ";
constexpr std::string_view IsOddAddFiveWriteDown = " is an odd number, add Five. Write down the result.";

constexpr std::array<MultiplierGuide, 10> Guides{{
    sameForEveryStep({"Just write zero!"}),

    sameForEveryStep({"Just write down the number ", "!"}),

    {
        .first = anyNumber({"Add ", " to itself. Write down the result."}),
        .middle = anyNumber({"Add ", " to itself. Carry Tens. Write down the result."}),
        .last = {"Now you have passed the last number. Just write down any Carried Tens."},
    },

    {
        .first = byParity({Subtract, " from TEN. Double the resulting number. Write down the result."},
                          {FirstSubtract,
                           " from Ten. Double the resulting number. Since the original number ",
                           " is odd, add FIVE. Write down the result."}),
        .middle = byParity({Subtract,
                            " from Nine. Double the result. Add half the preceding number of the "
                            "multiplicand. Drop any fraction. Carry Tens. Write down the result."},
                           {FirstSubtract, " from Nine. Double the result. Since ",
                            " is an odd number, add FIVE. Add half the preceding number of the "
                            "multiplicand. Drop any fraction. Carry Tens. Write down the result."}),
        .last = {"Now you have passed the last number. Just say HALF the last number and subtract "
                 "TWO. Drop any fraction. Carry Tens. Write down the result."},
    },

    {
        .first = byParity({Subtract, " from Ten. Write down the result."},
                          {FirstSubtract, " from Ten. Since ", IsOddAddFiveWriteDown}),
        .middle = byParity({Subtract,
                            " from Nine, then add half the preceding number of the multiplicand. "
                            "Drop any fraction. Carry Tens. Write down the result."},
                           {FirstSubtract, " from Nine. Since ",
                            " is an odd number, add Five, then add half the preceding number of "
                            "the multiplicand. Drop any fraction. Carry Tens. Write down the result."}),
        .last = {"Now you have passed the last number. Just say half the last number and subtract "
                 "one. Drop any fraction. Carry Tens. Write down the result."},
    },

    {
        .first = byParity({Since, " is an even number, write down Zero."},
                          {Since, " is an odd number, write down Five."}),
        .middle = byParity({Since,
                            " is an even number, say Zero, then add half the preceding number of "
                            "the multiplicand. Drop any fraction. Write down the result."},
                           {Since,
                            " is an odd number, say Five, then add half the preceding number of "
                            "the multiplicand. Drop any fraction. Write down the result."}),
        .last = {"Now you have passed the last number. Just say half the last number. "
                 "Drop any fraction. Write down the result."},
    },

    {
        .first = byParity({"Say the number. Write down the result."},
                          {SayTheNumberSince, " is an odd number, add FIVE. Write down the result."}),
        .middle = byParity({"Say the number. Add half the preceding number of the multiplicand. "
                            "Drop any fraction. Carry Tens. Write down the result."},
                           {SayTheNumberSince,
                            " is an odd number, add FIVE, then add HALF the preceding number of "
                            "the multiplicand. Drop any fraction. Carry Tens. Write down the result."}),
        .last = {"Now you have passed the last number. Just say HALF the last number. "
                 "Drop any fraction. Carry Tens. Write down the result."},
    },

    {
        .first = byParity({"Double the number. Write down the result."},
                          {DoubleTheNumberSince, IsOddAddFiveWriteDown}),
        .middle = byParity({"Double the number. Add half the preceding number of the multiplicand. "
                            "Drop any fraction. Carry Tens. Write down the result."},
                           {DoubleTheNumberSince,
                            " is an odd number, add Five. Add half the preceding number of the "
                            "multiplicand. Drop any fraction. Carry Tens. Write down the result."}),
        .last = {"Now you have passed the last number. Just say half the last number. "
                 "Drop any fraction. Carry Tens. Write down the result."},
    },

    {
        .first = anyNumber({Subtract, " from TEN. Double the result. Write down the result."}),
        .middle = anyNumber({Subtract,
                             " from NINE. Double the result. Add the preceding number of the "
                             "multiplicand. Carry Tens. Write down the result."}),
        .last = {"Now you have passed the last number. Just reduce the last number by TWO. "
                 "Carry Tens. Write down the result."},
    },

    {
        .first = anyNumber({Subtract, " from TEN. Write down the result."}),
        .middle = anyNumber({Subtract,
                             " from NINE. Add the preceding number of the multiplicand. "
                             "Carry Tens. Write down the result."}),
        .last = {"Now you have passed the last number. Say the last number. Reduce it by ONE. "
                 "Carry Tens. Write down the result."},
    },
}};

bool isOneDigit(int multiplier)
{
    return multiplier >= 0 && multiplier <= 9;
}

} // namespace

std::span<const std::string_view> ruleLines(int multiplier)
{
    if (!isOneDigit(multiplier))
        return {};
    return Rules[static_cast<std::size_t>(multiplier)];
}

std::optional<std::string> guideSentence(int multiplier, engine::StepKind kind,
                                         std::string_view numberText)
{
    if (!isOneDigit(multiplier))
        return std::nullopt;
    const MultiplierGuide &guide = Guides[static_cast<std::size_t>(multiplier)];

    if (kind == engine::StepKind::LastNumber)
        return guide.last.with(numberText);

    // A one-digit product has neither a neighbour nor carried tens, which is
    // exactly the first step; the middle step's "from nine" of 3, 4, 8 and 9
    // would lead the pupil to a wrong digit there.
    const Row &row = kind == engine::StepKind::MiddleNumber ? guide.middle : guide.first;
    if (!row.forOdd)
        return row.sentence.with(numberText);

    // Only the low byte decides, as it does in the digit rules.
    const bool even = engine::isEven(static_cast<std::uint8_t>(engine::strToInt(numberText)));
    return (even ? row.sentence : *row.forOdd).with(numberText);
}

} // namespace guide
