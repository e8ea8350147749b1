// SPDX-License-Identifier: GPL-3.0-or-later
#include "exerciserows.h"

#include <QVariant>

namespace store {

namespace {

// Of the exercise itself: the fields before its column's.
constexpr int ExerciseFieldCount = 8;

} // namespace

// Fixes the order the readers below count on: eight exercise fields, then the column's position,
// kind, wrong tries and answer shown. ExerciseFieldCount and the offsets in exerciseAt must change
// together with it.
QString exerciseFields()
{
    return QStringLiteral("e.ended, e.multiplicand, e.multiplier, e.product, e.seconds, e.solved, e.set_by_tutor, "
                          "e.answer_shown, c.position, c.kind, c.wrong_tries, c.answer_shown");
}

// Reads the eight exercise fields at at..at+7, then lets addColumnAt take the column fields at
// at+8..at+11.
engine::ExerciseResult exerciseAt(const QSqlQuery &row, int at)
{
    engine::ExerciseResult e;
    e.time = row.value(at).toString().toStdString();
    e.multiplicand = row.value(at + 1).toInt();
    e.multiplier = row.value(at + 2).toInt();
    e.product = row.value(at + 3).toInt();
    e.seconds = row.value(at + 4).toDouble();
    e.solved = row.value(at + 5).toBool();
    e.setByTutor = row.value(at + 6).toBool();
    e.answerShown = row.value(at + 7).toBool();
    addColumnAt(e, row, at);
    return e;
}

void addColumnAt(engine::ExerciseResult &exercise, const QSqlQuery &row, int at)
{
    const int c = at + ExerciseFieldCount;
    // A left join gives NULL column fields for an exercise without columns, so a NULL position
    // means there is no column to add.
    if (row.value(c).isNull())
        return;
    exercise.columns.push_back({row.value(c).toInt(), engine::StepKind(row.value(c + 1).toInt()),
                                row.value(c + 2).toInt(), row.value(c + 3).toBool()});
}

} // namespace store
