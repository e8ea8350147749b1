// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts that explain the method to the pupil: the whole rule of a
// multiplier for the rule panel, and the one sentence for the product column
// the pupil is about to write.

#include "worksheet.h"

// Marks a text of the tables below for translation: the window translates
// it in the context named, "Rules" or "Guide". The tables stay plain C++;
// the translation tools read this mark as Qt's QT_TRANSLATE_NOOP.
#define GUIDE_TEXT(context, text) text

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace guide {

// The rule panel's lines for a multiplier of 0..9, in order; an empty
// string stands for an empty line. Empty for any other multiplier.
std::span<const std::string_view> ruleLines(int multiplier);

// A sentence of the step guide: its English text, with %1 where the
// column's multiplicand digit goes, and that digit. The digit goes in only
// once the text is translated, so it is written in where the text is shown.
struct GuideSentence
{
    std::string_view source;
    std::string number;
};

// The step guide's sentence for a product column.
// nullopt for a multiplier outside 0..9.
// For multipliers 3 to 7 the first and middle steps depend on whether the
// number is odd, so numberText is then read as an integer and a text that is
// not one throws engine::ConvertError; elsewhere it is only copied in.
// A one-digit product takes the first step's sentence.
std::optional<GuideSentence> guideSentence(int multiplier, engine::StepKind kind, std::string_view numberText);

} // namespace guide
