// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

namespace app {

// The locale in which a spreadsheet of the pupil's language reads numbers:
// the desktop's own where it speaks that language (Swiss German keeps its
// decimal point), else the language's usual one.
QLocale readerLocale(const QString &language);

// How a pupil's exercises are written as a CSV file that a spreadsheet set
// to the locale opens with a double click: the headers in the language now
// installed, the locale's decimal mark, semicolons where that mark is a
// comma. The file starts with progressFileStart(): UTF-8, marked as such.
engine::CsvFormat progressFormat(const QLocale &locale, const QString &pupil);
QByteArray progressFileStart();

// The session's exercises as such a file.
QByteArray progressFile(const engine::Progress &progress, const QLocale &locale, const QString &pupil);

} // namespace app
