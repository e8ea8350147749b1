// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise.h"

#include "convert.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

constexpr std::string_view DefaultMultiplier = "5";
constexpr std::string_view Zero = "0";

// A digit the sheet keeps in a cell; the sheet holds no other text there.
int digitOf(std::string_view text)
{
    return tryStrToInt(text).value_or(0);
}

bool isDigit(std::string_view text)
{
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

int digitCount(std::string_view text)
{
    return int(std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

Cell multiplicandCell(int position)
{
    return {Family::Multiplicand, position};
}

Cell productCell(int position)
{
    return {Family::Product, position};
}

constexpr Cell MultiplierCell{Family::Multiplier, 1};

} // namespace

Exercise::Exercise()
{
    // Before the first exercise every tens label shows a zero.
    for (Field &tens : m_tens)
        tens.text = Zero;
}

// ---- Multiplicand and multiplier -----------------------------------------

Outcome Exercise::multiplicandEdited(int position, std::string_view text)
{
    m_setByTutor = false;
    Field &cell = m_multiplicand.at(position - 1);
    cell.text = text;
    if (!isPieceOfDigits(text)) {
        cell.text.clear();
        return {};
    }
    // A digit, or a second one that follows the first as "34" does: the
    // product row starts afresh and the pupil moves one cell to the right.
    clearProduct();
    if (cell.text.size() > 1)
        cell.text.clear();
    if (position == 1) {
        multiplierEntered();
        return {.focus = MultiplierCell};
    }
    return {.focus = multiplicandCell(position - 1)};
}

Outcome Exercise::unitsLeft()
{
    if (multiplicandText(1).empty())
        return {};
    return {.focus = MultiplierCell};
}

void Exercise::multiplierEntered()
{
    m_answer = std::string();
    m_panelsWritten = true;
    m_rule.reset();
    m_guide.reset();

    // Empty cells left of the leftmost digit are not in use.
    for (int p = MultiplicandCells; p >= 2; --p) {
        Field &cell = m_multiplicand[p - 1];
        if (cell.text.empty() && (p == MultiplicandCells || !multiplicandShown(p + 1)))
            cell.shown = false;
    }
    // A gap between digits is a zero; one gap is filled per entry.
    for (int p = MultiplicandCells; p >= 2; --p) {
        Field &cell = m_multiplicand[p - 1];
        if (cell.shown && cell.text.empty()) {
            cell.text = Zero;
            return;
        }
    }
}

Outcome Exercise::multiplierEdited(std::string_view text)
{
    // The method has a rule for each digit and none for a number of two:
    // a second digit is refused, and the cell keeps what it held.
    if (digitCount(text) > 1)
        return {.problem = Problem::MultiplierNotADigit};
    m_setByTutor = false;
    m_multiplierText = text.empty() ? DefaultMultiplier : text;
    if (auto refused = readValues())
        return *refused;
    m_answer = intToStr(m_productValue);
    writeRule(m_multiplierValue);
    return {};
}

Outcome Exercise::multiplierLeft(bool byPupil)
{
    if (m_multiplierText.empty()) {
        // The pupil is held until the multiplicand has its multiplier; the
        // program's own moves (a sheet cleared, a page chosen) and a sheet
        // with nothing to multiply hold nobody.
        if (byPupil && !multiplicandDigits().empty())
            return {.focus = MultiplierCell};
        return {};
    }
    for (int p = 2; p <= ProductCells; ++p)
        m_product[p - 1].shown = false;
    return {.focus = productCell(1)};
}

std::optional<Outcome> Exercise::readValues()
{
    // The multiplicand is kept even when the multiplier cannot be read; a
    // multiplier the sheet refuses is not.
    try {
        m_multiplicandValue = strToInt(multiplicandDigits());
        const std::int32_t multiplier = strToInt(m_multiplierText);
        const std::int32_t product = sheetProductOrThrow(m_multiplicandValue, multiplier);
        m_multiplierValue = multiplier;
        m_productValue = product;
    } catch (const ConvertError &error) {
        return Outcome{.problem = Problem::InvalidInteger, .quoted = error.quoted()};
    } catch (const ProductTooLarge &) {
        return Outcome{.problem = Problem::ProductTooLong};
    } catch (const MultiplierBelowZero &) {
        return Outcome{.problem = Problem::MultiplierNotADigit};
    }
    return std::nullopt;
}

void Exercise::clearProduct()
{
    // Every product cell, not only those under the multiplicand: a digit
    // left in a cell beyond them would be read into the next typed product.
    for (Field &cell : m_product)
        cell.text.clear();
    for (Field &tens : m_tens) {
        tens.text = Zero;
        tens.shown = false;
    }
}

// ---- Product ---------------------------------------------------------------

Outcome Exercise::productEntered(int position)
{
    m_highlighted = position;
    if (multiplicandText(1).empty() || m_multiplierText.empty())
        return {.focus = m_multiplierText.empty() ? MultiplierCell : multiplicandCell(1)};

    // The product is always that of the sheet as it stands: any product
    // cell starts it when the sheet has changed since it was started. A
    // pupil who comes back to a product row of the same sheet goes on with
    // it, the tries made there and the clock kept.
    fillMultiplicandGaps();
    if (!sheetAgrees()) {
        if (auto refused = startProduct()) {
            // Nobody is held in a product row that has no product: the pupil
            // is told once and sent to the multiplier, which can mend it.
            refused->focus = MultiplierCell;
            return *refused;
        }
    } else {
        // The multiplier cell, entered meanwhile, emptied the answer and the rule.
        m_multiplicandValue = m_productOf->multiplicand;
        m_multiplierValue = m_productOf->multiplier;
        m_productValue = m_productOf->product;
        m_answer = intToStr(m_productValue);
        if (m_rule != m_multiplierValue)
            writeRule(m_multiplierValue);
    }
    const int length = productLength(m_productValue);
    if (position > length)
        return {.focus = productCell(1)};
    for (int p = 1; p <= ProductCells; ++p)
        m_product[p - 1].shown = p <= length;
    m_columnInHand = position;

    m_stepKind = stepKindOf(length, digitsInUse(), position);
    if (m_stepKind != StepKind::LastNumber) {
        // The ring marks the multiplicand digit of this column.
        m_ringColumn = position;
        m_ringShown = true;
        m_numberText = multiplicandText(position);
        m_multiplicand[position - 1].marked = true;
    }
    showGuide();
    return {};
}

void Exercise::fillMultiplicandGaps()
{
    // An empty cell between digits is a zero, as the multiplier's entry
    // makes it: the sheet then shows the multiplicand the product is of.
    bool digitToTheLeft = false;
    for (int p = MultiplicandCells; p >= 1; --p) {
        Field &cell = m_multiplicand[p - 1];
        if (!cell.text.empty())
            digitToTheLeft = true;
        else if (digitToTheLeft && cell.shown)
            cell.text = Zero;
    }
}

bool Exercise::sheetAgrees() const
{
    return m_productOf && tryStrToInt(multiplicandDigits()) == m_productOf->multiplicand
        && tryStrToInt(m_multiplierText) == m_productOf->multiplier;
}

std::optional<Outcome> Exercise::startProduct()
{
    // Empty cells left of the leftmost digit are not in use.
    for (int p = MultiplicandCells; p >= 1 && multiplicandText(p).empty(); --p)
        m_multiplicand[p - 1].shown = false;
    if (auto refused = readValues())
        return refused;
    // The tries on the row left behind count as those of an exercise left
    // unfinished.
    if (m_productOf && !m_columns.empty()) {
        ExerciseResult abandoned;
        abandoned.multiplicand = m_productOf->multiplicand;
        abandoned.multiplier = m_productOf->multiplier;
        abandoned.product = m_productOf->product;
        abandoned.columns = m_columns;
        abandoned.answerShown = m_answerSeen;
        m_abandoned = std::move(abandoned);
    }
    m_productOf = ProductOf{m_multiplicandValue, m_multiplierValue, m_productValue};
    m_answerSeen = m_answerShown;
    m_answer = intToStr(m_productValue);
    // Cells past the product hold nothing: a digit left there from a longer
    // product, out of sight, would be read into the typed product.
    for (int p = productLength(m_productValue) + 1; p <= ProductCells; ++p)
        m_product[p - 1].text.clear();
    writeRule(m_multiplierValue);
    m_columns.clear();
    m_settled.fill(false);
    ++m_productsStarted;
    return std::nullopt;
}

void Exercise::showGuide()
{
    if (!m_guideOn) {
        m_guideShown = false;
        m_panels = Panels::RuleAlone;
        return;
    }
    m_panels = Panels::GuideAndRule;
    m_guideShown = true;
    if (m_multiplierValue < 0 || m_multiplierValue > 9)
        return;
    m_guide = GuideStep{m_multiplierValue, m_stepKind, m_numberText};
    m_ringShown = true;
}

void Exercise::writeRule(int multiplier)
{
    m_panelsWritten = true;
    m_guide.reset();
    m_rule = multiplier;
}

Outcome Exercise::productEdited(int position, std::string_view text)
{
    Field &cell = m_product.at(position - 1);
    cell.text = text;
    const std::int32_t value = tryStrToInt(text).value_or(0);
    if (value < 0 || value > 9) {
        cell.text.clear();
        return {.verdict = Verdict::Refused};
    }
    // A sheet changed behind the product's back starts the product again
    // before any digit is judged against it.
    if (!sheetAgrees()) {
        cell.text.clear();
        if (position == m_columnInHand)
            return productEntered(position);
        return {.verdict = Verdict::Refused};
    }
    const std::int32_t typed = tryStrToInt(typedProduct()).value_or(0);
    const bool right = cell.text == productDigitAt(m_productValue, position);
    if (position == m_columnInHand && isDigit(text))
        recordTry(position, right);
    if (!right) {
        cell.text.clear();
        return {.verdict = Verdict::Refused};
    }
    // The last right digit ends the exercise, wherever it goes: a gap a
    // paste left is filled last as well as the leftmost column.
    if (typed == m_productValue)
        return complete(typed);
    if (position != m_columnInHand) {
        // A right digit for another column (a paste from its context menu)
        // stays; the column in hand stays in hand.
        return {.verdict = Verdict::Accepted};
    }
    if (position < ProductCells && productShown(position + 1)) {
        carryTens(position);
        return {.verdict = Verdict::Accepted, .focus = productCell(position + 1)};
    }
    return complete(typed);
}

Outcome Exercise::productLeft(int position, bool byPupil)
{
    if (m_highlighted == position)
        m_highlighted = 0;
    m_columnInHand = 0;
    if (productText(position).empty() && byPupil)
        return {.focus = productCell(position)};
    return {};
}

void Exercise::recordTry(int position, bool right)
{
    if (m_settled[position - 1])
        return;
    auto column = std::find_if(m_columns.begin(), m_columns.end(),
                               [position](const ColumnResult &c) { return c.position == position; });
    if (column == m_columns.end())
        column = m_columns.insert(m_columns.end(), ColumnResult{position, m_stepKind, 0, m_answerShown});
    if (right)
        m_settled[position - 1] = true;
    else
        ++column->wrongTries;
}

void Exercise::carryTens(int position)
{
    int number = 0;
    int neighbour = 0;
    int carried = 0;
    if (m_stepKind == StepKind::FirstNumber || m_stepKind == StepKind::MiddleNumber)
        number = digitOf(multiplicandText(position));
    if (m_stepKind == StepKind::MiddleNumber) {
        neighbour = digitOf(multiplicandText(position - 1));
        carried = digitOf(tensText(position - 1));
    }
    if (const auto value = columnValue(m_multiplierValue, m_stepKind, number, neighbour, carried))
        showCarriedTens(position, *value);
    // The column to the right has handed its tens on.
    if (position >= 2 && position - 1 <= TensLabels)
        m_tens[position - 2].text.clear();
}

void Exercise::showCarriedTens(int position, int value)
{
    if (position > TensLabels)
        return;
    Field &tens = m_tens[position - 1];
    const std::string digits = intToStr(value);
    tens.shown = digits.size() > 1;
    tens.text = tens.shown ? digits.substr(0, 1) : std::string(Zero);
}

Outcome Exercise::complete(std::int32_t typed)
{
    // A right digit in the last column while a column to its right was
    // left empty: the exercise stays open until that gap is filled.
    if (typed != m_productValue)
        return {.verdict = Verdict::Accepted};
    ++m_solvedCount;
    m_columnInHand = 0;
    for (Field &tens : m_tens)
        tens.shown = false;
    m_ringShown = false;
    m_guideShown = false;
    m_panels = Panels::RuleAlone;
    return {.verdict = Verdict::Completed};
}

// ---- The sheet as a whole ----------------------------------------------------

void Exercise::setGuideOn(bool on)
{
    m_guideOn = on;
    m_guideShown = on;
    // Switched on again, the guide tells the column in hand, not the one it
    // told when it was switched off.
    if (on && m_columnInHand > 0)
        showGuide();
}

void Exercise::setAnswerShown(bool shown)
{
    m_answerShown = shown;
    if (shown && m_productOf)
        m_answerSeen = true;
}

Outcome Exercise::clear()
{
    // Every exercise starts from the same sheet: a short multiplicand must
    // not lock out a longer one next time.
    for (Field &cell : m_multiplicand)
        cell = Field{};
    m_multiplierText.clear();
    clearProduct();
    m_answer = std::string();
    m_columnInHand = 0;
    m_productOf.reset();
    m_setByTutor = false;
    m_columns.clear();
    m_settled.fill(false);
    m_answerSeen = false;
    return {.focus = multiplicandCell(MultiplicandCells)};
}

Outcome Exercise::set(int multiplicand, int multiplier, bool byTutor)
{
    clear();
    const std::string digits = intToStr(multiplicand);
    for (int p = 1; p <= int(digits.size()) && p <= MultiplicandCells; ++p)
        m_multiplicand[p - 1].text = digits.substr(digits.size() - p, 1);
    multiplierEntered();
    Outcome outcome = multiplierEdited(intToStr(multiplier));
    if (outcome.problem != Problem::None)
        return outcome;
    m_setByTutor = byTutor;
    return multiplierLeft(false);
}

std::string Exercise::typedProduct() const
{
    std::string digits;
    for (int p = ProductCells; p >= 1; --p)
        digits += productText(p);
    return digits;
}

std::string Exercise::multiplicandDigits() const
{
    std::string digits;
    for (int p = MultiplicandCells; p >= 1; --p)
        digits += multiplicandText(p);
    return digits;
}

int Exercise::digitsInUse() const
{
    for (int p = MultiplicandCells; p >= 1; --p) {
        if (multiplicandShown(p))
            return p;
    }
    return 0;
}

} // namespace engine
