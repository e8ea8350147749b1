// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One work sheet and the whole life of an exercise on it. The window tells
// the sheet what the pupil did to a cell; the sheet answers with what came
// of it, and the window then shows the sheet as it stands.
//
// Positions count columns from the right: 1 is the units column. The
// multiplicand has cells 1 to 4, the product 1 to 9, the carried tens 1 to 5.

#include "progress.h"
#include "worksheet.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The cells of the sheet that the pupil types into.
enum class Family { Multiplicand, Multiplier, Product };

struct Cell
{
    Family family;
    int position = 1; // the multiplier's is 1

    friend bool operator==(const Cell &, const Cell &) = default;
};

// What became of what the pupil typed into a product cell.
enum class Verdict { None, Accepted, Refused, Completed };

// Why the sheet cannot be read or is refused.
enum class Problem {
    None,
    InvalidInteger,     // a cell's text is not a whole number; the text is quoted
    ProductTooLong,     // the product needs more cells than the sheet has
    MultiplierNotADigit, // below zero, or more than one digit
};

// What a step of the pupil led to, beyond the sheet itself.
struct Outcome
{
    Verdict verdict = Verdict::None;
    std::optional<Cell> focus{}; // where the focus goes next
    Problem problem = Problem::None;
    std::string quoted{}; // the text that is not a whole number, shortened for a message
};

// How the step guide and the rule panel below the sheet share their room.
enum class Panels { AsDesigned, GuideAndRule, RuleAlone };

// The step the guide explains: the multiplier, the kind of step and the
// multiplicand digit it works on.
struct GuideStep
{
    int multiplier = 0;
    StepKind kind = StepKind::FirstNumber;
    std::string number;

    friend bool operator==(const GuideStep &, const GuideStep &) = default;
};

class Exercise
{
public:
    Exercise();

    // ---- What the pupil does -------------------------------------------
    Outcome multiplicandEdited(int position, std::string_view text);
    Outcome unitsLeft();
    void multiplierEntered();
    Outcome multiplierEdited(std::string_view text);
    // byPupil: the pupil moved away, who is held in an empty multiplier
    // while the multiplicand has a digit.
    Outcome multiplierLeft(bool byPupil);
    Outcome productEntered(int position);
    Outcome productEdited(int position, std::string_view text);
    // byPupil: the pupil moved away, who is held in an empty cell.
    Outcome productLeft(int position, bool byPupil);
    void setGuideOn(bool on);
    // Digits typed while the whole product is shown are not right the
    // first time; the exercise notes that the answer was shown.
    void setAnswerShown(bool shown);
    // After the praise, or when the pupil leaves an exercise: an empty
    // sheet for the next one.
    Outcome clear();
    // An exercise the tutor sets, on the sheet as if the pupil had typed it;
    // the focus goes on to the product. One the pupil typed, put back on
    // the sheet, is not the tutor's.
    Outcome set(int multiplicand, int multiplier, bool byTutor = true);

    // ---- The sheet as it stands ----------------------------------------
    const std::string &multiplicandText(int position) const { return m_multiplicand.at(position - 1).text; }
    bool multiplicandShown(int position) const { return m_multiplicand.at(position - 1).shown; }
    // A cell that the ring has marked: no frame, lime.
    bool multiplicandMarked(int position) const { return m_multiplicand.at(position - 1).marked; }
    const std::string &multiplierText() const { return m_multiplierText; }
    const std::string &productText(int position) const { return m_product.at(position - 1).text; }
    bool productShown(int position) const { return m_product.at(position - 1).shown; }
    int highlighted() const { return m_highlighted; } // the yellow product cell; 0 for none
    const std::string &tensText(int position) const { return m_tens.at(position - 1).text; }
    bool tensShown(int position) const { return m_tens.at(position - 1).shown; }
    // The answer label's text; none until the sheet first sets it.
    const std::optional<std::string> &answer() const { return m_answer; }
    int ringColumn() const { return m_ringColumn; } // 0 before the first step
    bool ringShown() const { return m_ringShown; }

    // The panels show the window's own texts until first written.
    bool panelsWritten() const { return m_panelsWritten; }
    // The multiplier whose rule the rule panel shows; none when it is empty.
    std::optional<int> rule() const { return m_rule; }
    // The step whose sentence the guide shows; none when it is empty.
    const std::optional<GuideStep> &guide() const { return m_guide; }
    bool guideShown() const { return m_guideShown; }
    Panels panels() const { return m_panels; }

    // ---- The exercise ----------------------------------------------------
    std::int32_t multiplicand() const { return m_multiplicandValue; }
    std::int32_t multiplier() const { return m_multiplierValue; }
    std::int32_t product() const { return m_productValue; }
    int solvedCount() const { return m_solvedCount; }
    StepKind stepKind() const { return m_stepKind; }
    const std::string &numberText() const { return m_numberText; }
    int columnInHand() const { return m_columnInHand; } // 0 when no product cell is worked on
    std::string typedProduct() const;
    // The product row's columns as the pupil worked them, since it started.
    const std::vector<ColumnResult> &columns() const { return m_columns; }
    // How many times a product row was started; a new one starts the clock.
    int productsStarted() const { return m_productsStarted; }
    // The answer was shown while this product row was worked.
    bool answerSeen() const { return m_answerSeen; }
    // A product row started again because the sheet changed under it leaves
    // the tries made on the old one behind, as an exercise left unfinished:
    // its numbers and columns, once. Time and clock are the caller's.
    std::optional<ExerciseResult> takeAbandoned() { return std::exchange(m_abandoned, std::nullopt); }
    // The tutor set this exercise and the pupil has not changed it.
    bool setByTutor() const { return m_setByTutor; }

private:
    struct Field
    {
        std::string text;
        bool shown = true;
        bool marked = false;
    };

    // Reads the multiplicand, multiplier and product off the sheet; what is
    // wrong when the sheet cannot be read or is refused.
    std::optional<Outcome> readValues();
    void clearProduct();
    void fillMultiplicandGaps();
    bool sheetAgrees() const;
    std::optional<Outcome> startProduct();
    void showGuide();
    void writeRule(int multiplier);
    void carryTens(int position);
    void showCarriedTens(int position, int value);
    void recordTry(int position, bool right);
    Outcome complete(std::int32_t typed);
    int digitsInUse() const;
    std::string multiplicandDigits() const;

    std::array<Field, MultiplicandCells> m_multiplicand{};
    std::string m_multiplierText;
    std::array<Field, ProductCells> m_product{};
    std::array<Field, TensLabels> m_tens{};
    std::optional<std::string> m_answer;
    int m_highlighted = 0;
    int m_ringColumn = 0;
    bool m_ringShown = false;

    bool m_panelsWritten = false;
    std::optional<int> m_rule;
    std::optional<GuideStep> m_guide;
    bool m_guideShown = true;
    bool m_guideOn = true;
    Panels m_panels = Panels::AsDesigned;

    std::int32_t m_multiplicandValue = 0;
    std::int32_t m_multiplierValue = 0;
    std::int32_t m_productValue = 0;
    int m_solvedCount = 0;
    StepKind m_stepKind = StepKind::FirstNumber;
    std::string m_numberText;
    int m_columnInHand = 0;
    // The exercise the product row was started for.
    struct ProductOf
    {
        std::int32_t multiplicand;
        std::int32_t multiplier;
        std::int32_t product;
    };
    std::optional<ProductOf> m_productOf;
    std::vector<ColumnResult> m_columns;
    int m_productsStarted = 0;
    bool m_setByTutor = false;
    std::array<bool, ProductCells> m_settled{};
    bool m_answerShown = false;
    bool m_answerSeen = false;
    std::optional<ExerciseResult> m_abandoned;
};

} // namespace engine
