// SPDX-License-Identifier: GPL-3.0-or-later
#include "progressfile.h"

#include <QCoreApplication>

#include <array>
#include <cstddef>
#include <iterator>

namespace app {

namespace {

// Column headings in the order the CSV columns are written. The static_assert in progressFormat
// requires their count to equal the size of CsvFormat's headers.
const char *const Headers[] = {
    QT_TRANSLATE_NOOP("ProgressFile", "pupil"),
    QT_TRANSLATE_NOOP("ProgressFile", "time"),
    QT_TRANSLATE_NOOP("ProgressFile", "multiplicand"),
    QT_TRANSLATE_NOOP("ProgressFile", "multiplier"),
    QT_TRANSLATE_NOOP("ProgressFile", "product"),
    QT_TRANSLATE_NOOP("ProgressFile", "seconds"),
    QT_TRANSLATE_NOOP("ProgressFile", "wrong tries"),
    QT_TRANSLATE_NOOP("ProgressFile", "wrong columns"),
    QT_TRANSLATE_NOOP("ProgressFile", "answer shown"),
};

std::string translated(const char *text)
{
    return QCoreApplication::translate("ProgressFile", text).toStdString();
}

} // namespace

QLocale readerLocale(const QString &language)
{
    const QLocale spoken(language);
    const QLocale desktop = QLocale::system();
    // For example, language "de" on a Swiss German desktop keeps the desktop locale. On an English
    // desktop it uses QLocale("de"), the language's default country.
    return desktop.language() == spoken.language() ? desktop : spoken;
}

engine::CsvFormat progressFormat(const QLocale &locale, const QString &pupil)
{
    engine::CsvFormat format;
    const QString point = locale.decimalPoint();
    // Only a single ASCII decimal mark fits the char field; any other mark leaves CsvFormat's
    // default in place.
    if (point.size() == 1 && point.front().unicode() < 0x80)
        format.decimalPoint = char(point.front().unicode());
    // A comma decimal mark would clash with comma separators, so such locales get semicolons: a
    // German sheet gets 1,5;2,0 and an English one gets 1.5,2.0.
    format.separator = format.decimalPoint == ',' ? ';' : ',';
    static_assert(std::size(Headers) == std::tuple_size_v<decltype(format.headers)>);
    // The headings are translated at each call, in the language installed at that moment.
    for (std::size_t i = 0; i < std::size(Headers); ++i)
        format.headers[i] = translated(Headers[i]);
    format.yes = translated(QT_TRANSLATE_NOOP("ProgressFile", "yes"));
    format.no = translated(QT_TRANSLATE_NOOP("ProgressFile", "no"));
    format.pupil = pupil.toStdString();
    return format;
}

QByteArray progressFileStart()
{
    // Without the byte order mark a spreadsheet set to German or French
    // takes the file for Latin-1 and shows "Lösung" as "LÃ¶sung".
    return QByteArrayLiteral("\xEF\xBB\xBF");
}

QByteArray progressFile(const engine::Progress &progress, const QLocale &locale, const QString &pupil)
{
    // The byte order mark comes first, followed by the CSV that progress.toCsv builds with this
    // format, taken as the string's bytes.
    return progressFileStart() + QByteArray::fromStdString(progress.toCsv(progressFormat(locale, pupil)));
}

} // namespace app
