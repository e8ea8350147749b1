// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts that explain the method to the pupil: the whole rule of a
// multiplier for the rule panel, and the one sentence for the product column
// the pupil is about to write.

#include "worksheet.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace guide {

// The rule panel's lines for a multiplier of 0..9, in order; an empty
// string stands for an empty line. Empty for any other multiplier.
std::span<const std::string_view> ruleLines(int multiplier);

// The step guide's sentence for a product column, with the column's
// multiplicand digit written in where the sentence names it.
// nullopt for a multiplier outside 0..9.
// For multipliers 3 to 7 the first and middle steps depend on whether the
// number is odd, so numberText is then read as an integer and a text that is
// not one throws engine::ConvertError; elsewhere it is only copied in.
// A one-digit product takes the first step's sentence.
std::optional<std::string> guideSentence(int multiplier, engine::StepKind kind,
                                         std::string_view numberText);

} // namespace guide
