// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert.h"

#include <charconv>

namespace engine {

namespace {

// Long enough for any number a pupil types, short enough for one line of a dialog.
constexpr std::size_t QuotedTextLimit = 40;

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string quotedForMessage(std::string_view text)
{
    if (text.size() <= QuotedTextLimit)
        return std::string(text);
    // The cuts fall between characters, never inside one written in several bytes.
    std::size_t head = QuotedTextLimit - 10;
    while (head > 0 && isContinuationByte(text[head]))
        --head;
    std::size_t tail = text.size() - 6;
    while (tail < text.size() && isContinuationByte(text[tail]))
        ++tail;
    return std::string(text.substr(0, head)) + "\u2026" + std::string(text.substr(tail));
}

} // namespace

ConvertError::ConvertError(std::string_view text)
    : std::runtime_error('"' + quotedForMessage(text) + "\" is an invalid integer")
    , m_quoted(quotedForMessage(text))
{
}

ProductTooLarge::ProductTooLarge()
    : std::runtime_error("This product has more digits than the work sheet can hold; "
                         "please use a one-digit multiplier.")
{
}

MultiplierBelowZero::MultiplierBelowZero()
    : std::runtime_error("The multiplier must be a digit from 0 to 9.")
{
}

std::optional<std::int32_t> tryStrToInt(std::string_view text)
{
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+' || digits.front() == '-')
        return std::nullopt;
    // from_chars takes a leading minus itself but no plus; hand it the sign it understands.
    const char *first = text.front() == '+' ? text.data() + 1 : text.data();
    const char *last = text.data() + text.size();
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value, 10);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

std::int32_t strToInt(std::string_view text)
{
    if (const auto value = tryStrToInt(text))
        return *value;
    throw ConvertError(text);
}

std::string intToStr(std::int32_t value)
{
    return std::to_string(value);
}

} // namespace engine
