// SPDX-License-Identifier: GPL-3.0-or-later
#include "hearing.h"

#include "rules.h"

#include <QCoreApplication>

#include <array>
#include <exception>

namespace app {

namespace {

// The context of the texts for translators.
struct Hearing
{
    // Q_DECLARE_TR_FUNCTIONS gives this struct a static tr() under the context "Hearing", the same
    // context the QT_TRANSLATE_NOOP entries below are marked with, so the names extracted there
    // are found when they are looked up.
    Q_DECLARE_TR_FUNCTIONS(Hearing)
};

// QT_TRANSLATE_NOOP only marks these texts for extraction and leaves the English; columnName
// translates an entry when it is called, indexed by column minus one, so column 1 is "units".
constexpr std::array<const char *, engine::ProductCells> ColumnNames{
    QT_TRANSLATE_NOOP("Hearing", "units"),
    QT_TRANSLATE_NOOP("Hearing", "tens"),
    QT_TRANSLATE_NOOP("Hearing", "hundreds"),
    QT_TRANSLATE_NOOP("Hearing", "thousands"),
    QT_TRANSLATE_NOOP("Hearing", "ten-thousands"),
    QT_TRANSLATE_NOOP("Hearing", "hundred-thousands"),
    QT_TRANSLATE_NOOP("Hearing", "millions"),
    QT_TRANSLATE_NOOP("Hearing", "ten-millions"),
    QT_TRANSLATE_NOOP("Hearing", "hundred-millions"),
};

// The multiplicand's digit in a column; empty beyond its cells.
QString digit(const engine::Exercise &exercise, int column)
{
    // A neighbour asked for as column - 1 from the units column is column 0, which lands here and
    // gives an empty digit.
    if (column < 1 || column > engine::MultiplicandCells)
        return {};
    return QString::fromStdString(exercise.multiplicandText(column));
}

// The column and the multiplicand digits its step works on.
QString columnAndDigits(const engine::Exercise &exercise, int column)
{
    // The column's name starts in lower case, which is why the first letter of the sentence is
    // raised below.
    const QString name = columnName(column);
    QString told;
    // A step kind not listed here leaves told empty, and the caller drops empty parts.
    switch (exercise.stepKind()) {
    case engine::StepKind::FirstNumber:
    case engine::StepKind::SingleDigitProduct:
        told = Hearing::tr("%1 column: multiplicand digit %2.").arg(name, digit(exercise, column));
        break;
    case engine::StepKind::MiddleNumber:
        told = Hearing::tr("%1 column: multiplicand digit %2, neighbor %3.")
                   .arg(name, digit(exercise, column), digit(exercise, column - 1));
        break;
    case engine::StepKind::LastNumber:
        told = Hearing::tr("%1 column, past the multiplicand: neighbor %2.").arg(name, digit(exercise, column - 1));
        break;
    }
    // A sentence starts with a capital, wherever the column's name stands in it.
    if (!told.isEmpty())
        told[0] = told[0].toUpper();
    return told;
}

// The tens the column to the right hands on, as its label shows them.
QString carriedInto(const engine::Exercise &exercise, int column)
{
    // from is the column to the right, whose tens label holds what it carries: column 3 reads the
    // label at position 2. Column 1 has none to its right and says nothing. A column past the last
    // label, or one whose label is hidden or empty, says "No carried tens.".
    const int from = column - 1;
    if (from < 1)
        return {};
    if (from <= engine::TensLabels && exercise.tensShown(from) && !exercise.tensText(from).empty())
        return Hearing::tr("Carried tens: %1.").arg(QString::fromStdString(exercise.tensText(from)));
    return Hearing::tr("No carried tens.");
}

} // namespace

QString columnName(int column)
{
    if (column < 1 || column > engine::ProductCells)
        return {};
    return Hearing::tr(ColumnNames[std::size_t(column - 1)]);
}

QString ringName(int column)
{
    return Hearing::tr("Ring around the multiplicand's %1 digit").arg(columnName(column));
}

QString guideSentence(const std::optional<engine::GuideStep> &step)
{
    if (!step)
        return {};
    try {
        if (const auto line = guide::guideSentence(step->multiplier, step->kind, step->number)) {
            // The source is copied into a std::string so that translate gets a terminated string;
            // it is looked up under the context "Guide".
            const QString sentence = QCoreApplication::translate("Guide", std::string(line->source).c_str());
            // Some sentences do without the number.
            if (!sentence.contains(QLatin1String("%1")))
                return sentence;
            return sentence.arg(QString::fromStdString(line->number));
        }
    } catch (const std::exception &) {
        // A number the rule cannot read has no sentence.
    }
    return {};
}

QString columnInHand(const engine::Exercise &exercise)
{
    const int column = exercise.columnInHand();
    if (column < 1)
        return {};
    // The column and its digits come first, then the carry, then the guide; removeAll drops the
    // empty parts so the join leaves no double spaces.
    QStringList parts{columnAndDigits(exercise, column), carriedInto(exercise, column)};
    if (exercise.guideShown())
        parts << guideSentence(exercise.guide());
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

QString verdictHeard(engine::Verdict verdict, const QString &typed)
{
    switch (verdict) {
    case engine::Verdict::Accepted:
        return Hearing::tr("Right.");
    case engine::Verdict::Refused:
        // A cell emptied or filled with blanks has no digit to judge.
        if (typed.trimmed().isEmpty())
            return {};
        return Hearing::tr("%1 is not right.").arg(typed);
    case engine::Verdict::None:
    case engine::Verdict::Completed:
        break;
    }
    return {};
}

QString exerciseHeard(const engine::Exercise &exercise)
{
    // The chained arg calls fill %1 with the multiplicand first and then %2 with the multiplier.
    return Hearing::tr("%1 times %2.").arg(exercise.multiplicand()).arg(exercise.multiplier());
}

} // namespace app
