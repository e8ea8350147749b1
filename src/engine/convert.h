// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Raised when a text is not a decimal integer. The message quotes the text;
// a long text is shortened with an ellipsis so that the message stays one line.
class ConvertError : public std::runtime_error
{
public:
    explicit ConvertError(std::string_view text);
    // The text as the message quotes it.
    const std::string &quoted() const { return m_quoted; }

private:
    std::string m_quoted;
};

// Raised when a product needs more digits than the work sheet has cells.
class ProductTooLarge : public std::runtime_error
{
public:
    ProductTooLarge();
};

// Raised for a multiplier below zero: the sheet's product would carry a sign
// that no product cell can show.
class MultiplierBelowZero : public std::runtime_error
{
public:
    MultiplierBelowZero();
};

// The program's one string-to-integer conversion: an optional sign followed by
// ASCII decimal digits, within the signed 32-bit range. Anything else (blanks,
// letters, a lone sign, the empty text) throws ConvertError.
std::int32_t strToInt(std::string_view text);

// The same conversion for the places that count a text that is not a number as 0.
std::optional<std::int32_t> tryStrToInt(std::string_view text);

// The decimal text of an integer.
std::string intToStr(std::int32_t value);

} // namespace engine
