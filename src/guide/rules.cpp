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
constexpr std::string_view FirstStep = GUIDE_TEXT("Rules", "First step:");
// Each shared heading is a single constexpr view placed into several arrays below, so rewording it
// here changes every rule that lists it.
constexpr std::string_view MiddleSteps = GUIDE_TEXT("Rules", "Middle steps:");
constexpr std::string_view LastStep = GUIDE_TEXT("Rules", "Last step:");
constexpr std::string_view LeftHandNumberAsWell = GUIDE_TEXT("Rules", "Do this to the left-hand number as well.");

// A default-constructed view, the text placed between the steps of the three-step rules for 3, 4,
// 8 and 9.
constexpr std::string_view EmptyLine;

// The arrays' sizes differ with their rules: each starts with its title line, then has either
// plain lines or step headings, each heading followed by its sentence.
constexpr std::array<std::string_view, 2> RuleForZero{
    GUIDE_TEXT("Rules", "Rule for Zero:"),
    GUIDE_TEXT("Rules", "Zero times any number is Zero!"),
};

constexpr std::array<std::string_view, 2> RuleForOne{
    GUIDE_TEXT("Rules", "Rule for One:"),
    GUIDE_TEXT("Rules", "Simply copy down the number unchanged!"),
};

// Two lines, like the rules for 0 and 1: a title and a single sentence, with no steps.
constexpr std::array<std::string_view, 2> RuleForTwo{
    GUIDE_TEXT("Rules", "Rule for Two:"),
    GUIDE_TEXT("Rules", "Add each digit of the multiplicand to itself. Add \"carried tens\". Write down the result."),
};

// Nine lines: the title, then three groups of heading and sentence, the first two groups closed by
// EmptyLine.
constexpr std::array<std::string_view, 9> RuleForThree{
    GUIDE_TEXT("Rules", "Rule for Three:"),
    FirstStep,
    GUIDE_TEXT("Rules", "Subtract the first number of the multiplicand from TEN. Double the result. "
    "If the original number is Odd, add FIVE. Write down the result."),
    EmptyLine,
    MiddleSteps,
    GUIDE_TEXT("Rules", "Subtract each middle number from NINE. Double the result. "
    "Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. "
    "Add \"carried tens\". Do this to the last number of the multiplicand."),
    EmptyLine,
    LastStep,
    GUIDE_TEXT("Rules", "Take HALF the last number and reduce it by TWO. Add \"carried tens\". Write down the result."),
};

// Laid out line for line like the rule for 3, nine lines.
constexpr std::array<std::string_view, 9> RuleForFour{
    GUIDE_TEXT("Rules", "Rule for Four:"),
    FirstStep,
    GUIDE_TEXT("Rules", "Subtract the first number of the multiplicand from TEN. "
    "If the original number is Odd, add FIVE. Write down the result."),
    EmptyLine,
    MiddleSteps,
    GUIDE_TEXT("Rules", "Subtract each number from NINE. Add HALF the neighbor without the fractions. "
    "If the original number is Odd, add FIVE. Do this to the last number. "
    "Add carried tens. Write down the result."),
    EmptyLine,
    LastStep,
    GUIDE_TEXT("Rules", "Take HALF of the left-hand number, and subtract ONE. Add \"carried tens\". Write down the result."),
};

// Five lines with no step headings; the last line remarks on the rule rather than giving a step.
constexpr std::array<std::string_view, 5> RuleForFive{
    GUIDE_TEXT("Rules", "Rule for Five:"),
    GUIDE_TEXT("Rules", "Just LOOK at the number to see if it is Odd or Even."),
    GUIDE_TEXT("Rules", "If the original number is even, say ZERO, but if the original number is Odd, say FIVE."),
    GUIDE_TEXT("Rules", "Add HALF of the neighbor without the fractions. Write down the result"),
    GUIDE_TEXT("Rules", "Interestingly, there will never be \"carried tens\" in this rule."),
};

// Three lines, as for 7: the title and two lines of one step that serves every digit.
constexpr std::array<std::string_view, 3> RuleForSix{
    GUIDE_TEXT("Rules", "Rule for Six:"),
    GUIDE_TEXT("Rules", "Take each number of the multiplicand in turn. Add HALF the neighbor."),
    GUIDE_TEXT("Rules", "If the original number is Odd, add FIVE. Add \"carried tens\". Write down the result."),
};

constexpr std::array<std::string_view, 3> RuleForSeven{
    GUIDE_TEXT("Rules", "Rule for Seven:"),
    GUIDE_TEXT("Rules", "Take each number of the multiplicand in turn."),
    GUIDE_TEXT("Rules", "Double it. Add HALF the neighbor without the fractions. If the original number is Odd, "
    "add FIVE. Add \"carried tens\". Write down the result."),
};

// Ten lines, one more than the rules for 3 and 4: LeftHandNumberAsWell follows the middle
// sentence, before the EmptyLine.
constexpr std::array<std::string_view, 10> RuleForEight{
    GUIDE_TEXT("Rules", "Rule for Eight:"),
    FirstStep,
    GUIDE_TEXT("Rules", "Subtract the first number of the multiplicand from TEN. Double the result. Write down the result."),
    EmptyLine,
    MiddleSteps,
    GUIDE_TEXT("Rules", "Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. "
    "Add \"carried tens\". Write down the result."),
    LeftHandNumberAsWell,
    EmptyLine,
    LastStep,
    GUIDE_TEXT("Rules", "Take the left-hand number, and reduce it by TWO. Add \"carried tens\". Write down the result."),
};

// Laid out line for line like the rule for 8, so the two panels read alike.
constexpr std::array<std::string_view, 10> RuleForNine{
    GUIDE_TEXT("Rules", "Rule for Nine:"),
    FirstStep,
    GUIDE_TEXT("Rules", "Subtract the first number of the multiplicand from TEN. Write down the result."),
    EmptyLine,
    MiddleSteps,
    GUIDE_TEXT("Rules", "Subtract each number from NINE. Add the WHOLE neighbor. Add \"carried tens\". Write down the result."),
    LeftHandNumberAsWell,
    EmptyLine,
    LastStep,
    GUIDE_TEXT("Rules", "Take the left hand number and reduce it by ONE. Add \"carried tens\". Write down the result."),
};

// Indexed by the multiplier, so the order here must stay 0 to 9. Each span takes its array's full
// size, so Rules[3] yields nine lines and Rules[8] ten, with no separate count to keep in step.
constexpr std::array<std::span<const std::string_view>, 10> Rules{
    RuleForZero, RuleForOne, RuleForTwo, RuleForThree, RuleForFour,
    RuleForFive, RuleForSix, RuleForSeven, RuleForEight, RuleForNine,
};

// ---- Step guide ------------------------------------------------------------

// One step of a rule, as whole sentences with %1 where the number goes.
// Rules that add five for an odd number say so only for an odd number, so
// their rows have a second sentence for it; the number is read only then.
struct Row
{
    // Holds a %1 placeholder where the number goes; guideSentence passes the number alongside the
    // sentence rather than putting it in.
    std::string_view sentence; // for every number, or for an even one when forOdd is set
    // Left empty for a step whose sentence does not depend on parity; guideSentence tests exactly
    // this emptiness to decide whether to read the number at all.
    std::string_view forOdd{};
};

// The three sentences for one multiplier: first serves the first step and a one-digit product,
// middle serves the middle steps, and last serves the step past the leftmost digit.
struct MultiplierGuide
{
    Row first;
    Row middle;
    std::string_view last;
};

// Used for 0 and 1, whose guidance does not change with the step: both rows get the sentence with
// no odd variant, and last gets it too.
constexpr MultiplierGuide sameForEveryStep(std::string_view sentence)
{
    return {{sentence}, {sentence}, sentence};
}

// Indexed by the multiplier like Rules, so entries must stay in the order 0 to 9. The rows for 3
// to 7 give two sentences in first and middle, even then odd; those for 2, 8 and 9 give one,
// leaving forOdd empty. The last step never has an odd variant.
constexpr std::array<MultiplierGuide, 10> Guides{{
    sameForEveryStep(GUIDE_TEXT("Guide", "Just write zero!")),

    sameForEveryStep(GUIDE_TEXT("Guide", "Just write down the number %1!")),

    {
        .first = {GUIDE_TEXT("Guide", "Add %1 to itself. Write down the result.")},
        .middle = {GUIDE_TEXT("Guide", "Add %1 to itself. Carry Tens. Write down the result.")},
        .last = GUIDE_TEXT("Guide", "Now you have passed the last number. Just write down any Carried Tens."),
    },

    {
        .first = {GUIDE_TEXT("Guide", "Subtract %1 from TEN. Double the resulting number. Write down the result."),
                  GUIDE_TEXT("Guide", "First Subtract %1 from Ten. Double the resulting number. Since the "
                                      "original number %1 is odd, add FIVE. Write down the result.")},
        .middle = {GUIDE_TEXT("Guide", "Subtract %1 from Nine. Double the result. Add half the preceding number "
                                       "of the multiplicand. Drop any fraction. Carry Tens. Write down the result."),
                   GUIDE_TEXT("Guide", "First Subtract %1 from Nine. Double the result. Since %1 is an odd number, "
                                       "add FIVE. Add half the preceding number of the multiplicand. Drop any "
                                       "fraction. Carry Tens. Write down the result.")},
        .last = GUIDE_TEXT("Guide", "Now you have passed the last number. Just say HALF the last number and "
                                    "subtract TWO. Drop any fraction. Carry Tens. Write down the result."),
    },

    {
        .first = {GUIDE_TEXT("Guide", "Subtract %1 from Ten. Write down the result."),
                  GUIDE_TEXT("Guide", "First Subtract %1 from Ten. Since %1 is an odd number, add Five. "
                                      "Write down the result.")},
        .middle = {GUIDE_TEXT("Guide", "Subtract %1 from Nine, then add half the preceding number of the "
                                       "multiplicand. Drop any fraction. Carry Tens. Write down the result."),
                   GUIDE_TEXT("Guide", "First Subtract %1 from Nine. Since %1 is an odd number, add Five, then add "
                                       "half the preceding number of the multiplicand. Drop any fraction. Carry "
                                       "Tens. Write down the result.")},
        .last = GUIDE_TEXT("Guide", "Now you have passed the last number. Just say half the last number and "
                                    "subtract one. Drop any fraction. Carry Tens. Write down the result."),
    },

    {
        .first = {GUIDE_TEXT("Guide", "Since %1 is an even number, write down Zero."),
                  GUIDE_TEXT("Guide", "Since %1 is an odd number, write down Five.")},
        .middle = {GUIDE_TEXT("Guide", "Since %1 is an even number, say Zero, then add half the preceding number "
                                       "of the multiplicand. Drop any fraction. Write down the result."),
                   GUIDE_TEXT("Guide", "Since %1 is an odd number, say Five, then add half the preceding number "
                                       "of the multiplicand. Drop any fraction. Write down the result.")},
        .last = GUIDE_TEXT("Guide", "Now you have passed the last number. Just say half the last number. "
                                    "Drop any fraction. Write down the result."),
    },

    {
        .first = {GUIDE_TEXT("Guide", "Say the number. Write down the result."),
                  GUIDE_TEXT("Guide", "Say the number. Since %1 is an odd number, add FIVE. Write down the result.")},
        .middle = {GUIDE_TEXT("Guide", "Say the number. Add half the preceding number of the multiplicand. "
                                       "Drop any fraction. Carry Tens. Write down the result."),
                   GUIDE_TEXT("Guide", "Say the number. Since %1 is an odd number, add FIVE, then add HALF the "
                                       "preceding number of the multiplicand. Drop any fraction. Carry Tens. "
                                       "Write down the result.")},
        .last = GUIDE_TEXT("Guide", "Now you have passed the last number. Just say HALF the last number. "
                                    "Drop any fraction. Carry Tens. Write down the result."),
    },

    {
        .first = {GUIDE_TEXT("Guide", "Double the number. Write down the result."),
                  GUIDE_TEXT("Guide", "Double the number. Since %1 is an odd number, add Five. Write down the result.")},
        .middle = {GUIDE_TEXT("Guide", "Double the number. Add half the preceding number of the multiplicand. "
                                       "Drop any fraction. Carry Tens. Write down the result."),
                   GUIDE_TEXT("Guide", "Double the number. Since %1 is an odd number, add Five. Add half the "
                                       "preceding number of the multiplicand. Drop any fraction. Carry Tens. "
                                       "Write down the result.")},
        .last = GUIDE_TEXT("Guide", "Now you have passed the last number. Just say half the last number. "
                                    "Drop any fraction. Carry Tens. Write down the result."),
    },

    {
        .first = {GUIDE_TEXT("Guide", "Subtract %1 from TEN. Double the result. Write down the result.")},
        .middle = {GUIDE_TEXT("Guide", "Subtract %1 from NINE. Double the result. Add the preceding number of the "
                                       "multiplicand. Carry Tens. Write down the result.")},
        .last = GUIDE_TEXT("Guide", "Now you have passed the last number. Just reduce the last number by TWO. "
                                    "Carry Tens. Write down the result."),
    },

    {
        .first = {GUIDE_TEXT("Guide", "Subtract %1 from TEN. Write down the result.")},
        .middle = {GUIDE_TEXT("Guide", "Subtract %1 from NINE. Add the preceding number of the multiplicand. "
                                       "Carry Tens. Write down the result.")},
        .last = GUIDE_TEXT("Guide", "Now you have passed the last number. Say the last number. Reduce it by ONE. "
                                    "Carry Tens. Write down the result."),
    },
}};

// Guards the index into Rules and Guides: both hold exactly ten entries, 0 to 9, so any other
// multiplier would read outside them.
bool isOneDigit(int multiplier)
{
    return multiplier >= 0 && multiplier <= 9;
}

} // namespace

// Gives an empty span for a multiplier outside 0..9, leaving a caller nothing to show.
std::span<const std::string_view> ruleLines(int multiplier)
{
    if (!isOneDigit(multiplier))
        return {};
    return Rules[static_cast<std::size_t>(multiplier)];
}

// Picks the sentence in three steps: the last step takes guide.last whatever the number; otherwise
// the row is chosen by step kind, and within that row the odd sentence is taken only when the row
// has one and the number is odd. For multiplier 3, MiddleNumber and "7", the middle row has a
// forOdd sentence and 7 is odd, so the second middle sentence comes back with "7".
std::optional<GuideSentence> guideSentence(int multiplier, engine::StepKind kind, std::string_view numberText)
{
    if (!isOneDigit(multiplier))
        return std::nullopt;
    const MultiplierGuide &guide = Guides[static_cast<std::size_t>(multiplier)];
    // An owned copy of the number text, handed to each GuideSentence built below.
    const std::string number(numberText);

    // Checked before the row choice: the step past the leftmost digit has no multiplicand digit of
    // its own, so no parity test is made and the number is passed through unread.
    if (kind == engine::StepKind::LastNumber)
        return GuideSentence{guide.last, number};

    // A one-digit product has neither a neighbour nor carried tens, which is
    // exactly the first step; the middle step's "from nine" of 3, 4, 8 and 9
    // would lead the pupil to a wrong digit there.
    const Row &row = kind == engine::StepKind::MiddleNumber ? guide.middle : guide.first;
    // Rows without an odd sentence return before strToInt is called, so for multipliers 0, 1, 2, 8
    // and 9 the number text is never parsed.
    if (row.forOdd.empty())
        return GuideSentence{row.sentence, number};

    // Only the low byte decides, as it does in the digit rules.
    const bool even = engine::isEven(static_cast<std::uint8_t>(engine::strToInt(numberText)));
    // For "4" the value is 4, which is even, so the plain sentence is used; for "7" the forOdd one
    // is used. Any byte value other than 0, 2, 4, 6 or 8 takes the odd sentence, since isEven is
    // true only for those.
    return GuideSentence{even ? row.sentence : row.forOdd, number};
}

} // namespace guide
