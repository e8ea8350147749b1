// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The arithmetic of the work sheet: product digits, step kinds and the
// column values of the method.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Columns of the sheet, counted from the units column at the right.
inline constexpr int MultiplicandCells = 4;
inline constexpr int ProductCells = 9;
inline constexpr int TensLabels = 5;

// The step of the method that a product column calls for.
enum class StepKind {
    FirstNumber,        // the units digit of the multiplicand, no neighbour
    MiddleNumber,       // a multiplicand digit with its neighbour to the right
    LastNumber,         // past the leftmost digit: neighbour and carried tens only
    SingleDigitProduct, // the whole product is one digit
};

// The number of characters of the product's decimal text.
int productLength(std::int32_t product);

// The product's digit in column p (1 = units) as a one-character text;
// empty outside 1..productLength.
std::string productDigitAt(std::int32_t product, int p);

// L is the product's length, k the multiplicand digits in use, p the column.
StepKind stepKindOf(int productLength, int digitsInUse, int p);

// True exactly for the even digits 0, 2, 4, 6 and 8.
bool isEven(int n);

// True when the text is a non-empty unbroken piece of "0123456789":
// a single digit, or ascending consecutive digits such as "34".
bool isPieceOfDigits(std::string_view text);

// multiplicand x multiplier when the product fits the nine product cells
// (at most nine digits); nullopt otherwise. Never overflows.
std::optional<std::int32_t> sheetProduct(std::int32_t multiplicand, std::int32_t multiplier);

// The same product for a multiplier the sheet takes; throws
// MultiplierBelowZero or ProductTooLarge for one it refuses.
std::int32_t sheetProductOrThrow(std::int32_t multiplicand, std::int32_t multiplier);

// What the rule of the multiplier yields for one column, carried tens
// included: its last digit is the product digit, its tens are carried on.
// d is the column's multiplicand digit, n its neighbour to the right and
// carried the tens the column to the right handed on (0 when none).
// nullopt for the rules that never carry tens (0, 1, 5) and for a
// multiplier outside 0..9.
std::optional<std::int32_t> columnValue(int multiplier, StepKind kind, int d, int n, int carried);

} // namespace engine
