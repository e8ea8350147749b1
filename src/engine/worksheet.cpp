// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet.h"

#include "convert.h"

#include <cstdlib>

namespace engine {

int productLength(std::int32_t product)
{
    return static_cast<int>(std::to_string(product).size());
}

// Digits are read from the right of the decimal text: for 1234, p = 1 gives text[3], "4", p = 4
// gives "1", and p = 5 lies past the length and gives an empty text.
std::string productDigitAt(std::int32_t product, int p)
{
    const std::string text = std::to_string(product);
    const int length = static_cast<int>(text.size());
    if (p < 1 || p > length)
        return {};
    return std::string(1, text[length - p]);
}

// The one-digit check comes first, so a one-digit product is never treated as a first step. With L
// = 4 and k = 3, p = 1 is the first number, 2 and 3 are middle ones and 4 is the last.
StepKind stepKindOf(int productLength, int digitsInUse, int p)
{
    if (productLength == 1)
        return StepKind::SingleDigitProduct;
    if (p == 1)
        return StepKind::FirstNumber;
    if (p <= digitsInUse)
        return StepKind::MiddleNumber;
    return StepKind::LastNumber;
}

bool isEven(int n)
{
    return n == 0 || n == 2 || n == 4 || n == 6 || n == 8;
}

bool isPieceOfDigits(std::string_view text)
{
    // Finds the whole text inside "0123456789": "34" is found, while "35" and "43" are not.
    return !text.empty() && std::string_view("0123456789").find(text) != std::string_view::npos;
}

std::optional<std::int32_t> sheetProduct(std::int32_t multiplicand, std::int32_t multiplier)
{
    constexpr std::int64_t largestSheetProduct = 999'999'999;
    // Widening to 64 bits before multiplying keeps the bound check exact: 12345 x 100000 =
    // 1,234,500,000 lies above the bound and gives nullopt.
    const std::int64_t product = std::int64_t(multiplicand) * multiplier;
    if (product > largestSheetProduct || product < -largestSheetProduct)
        return std::nullopt;
    return static_cast<std::int32_t>(product);
}

std::int32_t sheetProductOrThrow(std::int32_t multiplicand, std::int32_t multiplier)
{
    // A negative multiplier is refused before the size is checked, so it throws
    // MultiplierBelowZero even when the product would also be too large.
    if (multiplier < 0)
        throw MultiplierBelowZero();
    const auto product = sheetProduct(multiplicand, multiplier);
    if (!product)
        throw ProductTooLarge();
    return *product;
}

std::optional<std::int32_t> columnValue(int multiplier, StepKind kind, int d, int n, int carried)
{
    if (multiplier < 0 || multiplier > 9 || multiplier == 0 || multiplier == 1 || multiplier == 5)
        return std::nullopt;
    const int odd = isEven(d) ? 0 : 5;
    const int half = n / 2;
    if (kind == StepKind::FirstNumber) {
        switch (multiplier) {
        case 2: return 2 * d;
        case 3: return 2 * (10 - d) + odd;
        case 4: return (10 - d) + odd;
        case 6: return d + odd;
        case 7: return 2 * d + odd;
        case 8: return 2 * (10 - d);
        case 9: return 10 - d;
        }
    }
    if (kind == StepKind::MiddleNumber) {
        switch (multiplier) {
        case 2: return 2 * d + carried;
        case 3: return 2 * (9 - d) + half + odd + carried;
        case 4: return (9 - d) + half + odd + carried;
        case 6: return d + half + odd + carried;
        case 7: return 2 * d + half + odd + carried;
        case 8: return 2 * (9 - d) + n + carried;
        case 9: return (9 - d) + n + carried;
        }
    }
    return 0;
}

} // namespace engine
