// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Exercises as the record's and the class server's queries read them: the
// same fields in the same order, one row per column worked (or one row with
// none for an exercise without columns).

#include "progress.h"

#include <QSqlQuery>
#include <QString>

namespace store {

// The fields a query of exercises selects after its own first ones, for
// exercises `e` left-joined with their columns `c`.
QString exerciseFields();

// The exercise whose fields start at `at` in the query's row.
engine::ExerciseResult exerciseAt(const QSqlQuery &row, int at);

// Adds the row's column to the exercise, if the row has one.
void addColumnAt(engine::ExerciseResult &exercise, const QSqlQuery &row, int at);

} // namespace store
