// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert.h"
#include "worksheet.h"

#include <QTest>

#include <string>
#include <vector>

using engine::StepKind;

// Checks the multiplication engine without any widgets: text-to-integer conversion and its error
// messages, the kind of step each column of a product takes, reading product digits, the
// single-digit parity and digit-run checks, the nine-cell limit on sheet products, and the column
// values of worked exercises. Each test slot fetches the rows that its matching _data slot adds.
// The metatype declaration lets StepKind serve as a column type in those rows. methodColumnValues
// feeds stepKindOf and columnValue one column at a time, so these column values depend on both of
// them agreeing.
Q_DECLARE_METATYPE(StepKind)

namespace {

// The column values the judging works out for one exercise, from the units
// column up to the column before the last, with the carried tens taken
// from the tens labels exactly as the judging leaves them.
std::vector<int> methodColumnValues(const std::string &multiplicandCells, int multiplier)
{
    // strToInt throws ConvertError on any text that is not an integer, so rows must hold digits
    // only; the product length bounds the loop below, which stops one column short of it.
    const int value = engine::strToInt(multiplicandCells);
    const int product = value * multiplier;
    const int length = engine::productLength(product);
    const int digitsInUse = int(multiplicandCells.size());
    // Positions count from the right starting at 1, so for "4567" digitAt(1) is '7' and digitAt(4)
    // is '4'; it is only valid for 1 <= p <= digitsInUse, which is why both reads below are
    // guarded.
    const auto digitAt = [&](int p) { return multiplicandCells[digitsInUse - p] - '0'; };

    std::vector<int> values;
    int carried = 0;
    for (int p = 1; p < length; ++p) {
        const StepKind kind = engine::stepKindOf(length, digitsInUse, p);
        // d is this column's own digit, zero once the position runs past the cells in use; n is
        // the digit one column to the right, zero in the units column where there is none.
        const int d = p <= digitsInUse ? digitAt(p) : 0;
        const int n = p >= 2 && p - 1 <= digitsInUse ? digitAt(p - 1) : 0;
        const auto columnValue = engine::columnValue(multiplier, kind, d, n, carried);
        // An empty optional from columnValue gives an empty list, which fails against every
        // expected row since each holds at least one value.
        if (!columnValue)
            return {};
        values.push_back(*columnValue);
        // Only the tens of a value carry on: for 4567x7 the units column gives 19, so 1 is carried
        // into the tens column.
        carried = *columnValue / 10;
    }
    return values;
}

} // namespace

class TestEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsIntegers_data();
    void convertsIntegers();
    void rejectsNonIntegers_data();
    void rejectsNonIntegers();
    void shortensLongTextsInMessages_data();
    void shortensLongTextsInMessages();
    void stepKinds_data();
    void stepKinds();
    void productDigits_data();
    void productDigits();
    void evenNumbers_data();
    void evenNumbers();
    void piecesOfDigits_data();
    void piecesOfDigits();
    void sheetProductFitsNineCells_data();
    void sheetProductFitsNineCells();
    void columnValuesOfWorkedExamples_data();
    void columnValuesOfWorkedExamples();
};

void TestEngine::convertsIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("digit") << "7" << 7;
    QTest::newRow("leading zeros") << "0012" << 12;
    QTest::newRow("minus sign") << "-5" << -5;
    QTest::newRow("plus sign") << "+57" << 57;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // The literal is widened to long long and cast back because 2147483648 does not fit in an int,
    // so writing the least int directly would not be an int literal.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
}

void TestEngine::convertsIntegers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // Both entry points must agree: the throwing form returns the value, the optional form wraps
    // the same value.
    QCOMPARE(engine::strToInt(text.toStdString()), value);
    QCOMPARE(engine::tryStrToInt(text.toStdString()), std::optional<int>(value));
}

void TestEngine::rejectsNonIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << " ";
    QTest::newRow("blank before") << " 5";
    QTest::newRow("blank after") << "5 ";
    QTest::newRow("letter") << "x";
    QTest::newRow("lone minus") << "-";
    QTest::newRow("lone plus") << "+";
    QTest::newRow("two signs") << "+-5";
    // One past the largest int and one below the least, so the range check is tested at both
    // edges.
    QTest::newRow("too large") << "2147483648";
    QTest::newRow("too small") << "-2147483649";
    QTest::newRow("hexadecimal") << "0x10";
    QTest::newRow("exponent") << "1e3";
    // A Unicode digit outside ASCII must be rejected; only '0' to '9' count as digits.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0663");
}

void TestEngine::rejectsNonIntegers()
{
    QFETCH(QString, text);
    const std::string bytes = text.toStdString();
    QVERIFY(!engine::tryStrToInt(bytes));
    try {
        engine::strToInt(bytes);
        QFAIL("no error for a text that is not an integer");
    } catch (const engine::ConvertError &error) {
        // The message quotes the text as given, with no trimming, so blanks before or after show
        // inside the quotes.
        QCOMPARE(QString::fromUtf8(error.what()), QLatin1Char('"') + text + QStringLiteral("\" is an invalid integer"));
    }
}

void TestEngine::shortensLongTextsInMessages_data()
{
    QTest::addColumn<QChar>("character");
    QTest::newRow("digits") << QChar(u'7');
    QTest::newRow("two bytes each") << QChar(u'\u0663');
    QTest::newRow("three bytes each") << QChar(u'\uFF13');
}

void TestEngine::shortensLongTextsInMessages()
{
    QFETCH(QChar, character);
    // toStdString yields UTF-8, so the second and third rows give 2 and 3 bytes per character; the
    // shortened message must cut between whole characters, or a replacement character would appear
    // after decoding.
    const QString pasted(100000, character);
    try {
        engine::strToInt(pasted.toStdString());
        QFAIL("no error for a text far beyond 32 bits");
    } catch (const engine::ConvertError &error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.size() < 80, qPrintable(message));
        QVERIFY2(!message.contains(QChar::ReplacementCharacter), qPrintable(message));
        // The message keeps the first four characters and the last one with an ellipsis between
        // them, all within 80 characters.
        QVERIFY(message.startsWith(QLatin1Char('"') + QString(4, character)));
        QVERIFY(message.contains(QChar(0x2026)));
        QVERIFY(message.endsWith(character + QStringLiteral("\" is an invalid integer")));
    }
}

void TestEngine::stepKinds_data()
{
    // Exercises as typed: the multiplicand cells in use, the multiplier.
    QTest::addColumn<QString>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("position");
    QTest::addColumn<StepKind>("kind");
    QTest::newRow("3x3 one-digit product") << "3" << 3 << 1 << StepKind::SingleDigitProduct;
    // A zero product has one digit, so even a four-digit multiplicand takes the single-digit step.
    QTest::newRow("2222x0 product zero") << "2222" << 0 << 1 << StepKind::SingleDigitProduct;
    QTest::newRow("5x3 units") << "5" << 3 << 1 << StepKind::FirstNumber;
    QTest::newRow("5x3 past the number") << "5" << 3 << 2 << StepKind::LastNumber;
    QTest::newRow("2222x2 units") << "2222" << 2 << 1 << StepKind::FirstNumber;
    QTest::newRow("2222x2 tens") << "2222" << 2 << 2 << StepKind::MiddleNumber;
    QTest::newRow("2222x2 thousands") << "2222" << 2 << 4 << StepKind::MiddleNumber;
    QTest::newRow("9999x9 thousands") << "9999" << 9 << 4 << StepKind::MiddleNumber;
    QTest::newRow("9999x9 fifth column") << "9999" << 9 << 5 << StepKind::LastNumber;
    // Leading zeros count as cells in use, so "0012" has four digits and its tens column is a
    // middle step, not the last.
    QTest::newRow("0012x3 units") << "0012" << 3 << 1 << StepKind::FirstNumber;
    QTest::newRow("0012x3 tens") << "0012" << 3 << 2 << StepKind::MiddleNumber;
}

void TestEngine::stepKinds()
{
    QFETCH(QString, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(int, position);
    QFETCH(StepKind, kind);
    const int product = engine::strToInt(multiplicand.toStdString()) * multiplier;
    // The multiplicand's length is passed as typed, leading zeros included, not as the length of
    // its value.
    QCOMPARE(engine::stepKindOf(engine::productLength(product), int(multiplicand.size()), position), kind);
}

void TestEngine::productDigits_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("digit");
    QTest::newRow("units") << 89991 << 1 << "1";
    QTest::newRow("leftmost") << 89991 << 5 << "8";
    QTest::newRow("inner zero") << 3236 << 3 << "2";
    QTest::newRow("zero product") << 0 << 1 << "0";
    // Positions past the product's length, and position zero, give an empty string rather than a
    // digit.
    QTest::newRow("past the product") << 89991 << 6 << "";
    QTest::newRow("position zero") << 89991 << 0 << "";
}

void TestEngine::productDigits()
{
    QFETCH(int, product);
    QFETCH(int, position);
    QFETCH(QString, digit);
    QCOMPARE(QString::fromStdString(engine::productDigitAt(product, position)), digit);
}

void TestEngine::evenNumbers_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("even");
    for (int n = 0; n <= 9; ++n)
        QTest::addRow("%d", n) << n << (n % 2 == 0);
    // Only single digits are judged: ten and twelve report false although they are even.
    QTest::newRow("ten") << 10 << false;
    QTest::newRow("twelve") << 12 << false;
    QTest::newRow("255") << 255 << false;
}

void TestEngine::evenNumbers()
{
    QFETCH(int, number);
    QFETCH(bool, even);
    QCOMPARE(engine::isEven(number), even);
}

void TestEngine::piecesOfDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("piece");
    QTest::newRow("single digit") << "7" << true;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("ascending pair") << "34" << true;
    QTest::newRow("ascending three") << "789" << true;
    QTest::newRow("all digits") << "0123456789" << true;
    QTest::newRow("descending pair") << "43" << false;
    QTest::newRow("gap") << "46" << false;
    QTest::newRow("letter") << "a" << false;
    QTest::newRow("blank") << " " << false;
    QTest::newRow("empty") << "" << false;
    // A piece must rise by exactly one at each step; 9 does not wrap round to 0, and the empty
    // string is not a piece.
    QTest::newRow("wrap around") << "90" << false;
}

void TestEngine::piecesOfDigits()
{
    QFETCH(QString, text);
    QFETCH(bool, piece);
    QCOMPARE(engine::isPieceOfDigits(text.toStdString()), piece);
}

void TestEngine::sheetProductFitsNineCells_data()
{
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("product");
    QTest::newRow("largest exercise") << 9999 << 9 << true << 89991;
    // A negative product is accepted as long as its digits fit the nine cells.
    QTest::newRow("negative multiplier") << 2222 << -5 << true << -11110;
    QTest::newRow("two-digit multiplier") << 2222 << 57 << true << 126654;
    QTest::newRow("nine digits") << 9999 << 100000 << true << 999900000;
    // 9999 x 100011 is 1000009989, ten digits, one more than the sheet holds.
    QTest::newRow("ten digits") << 9999 << 100011 << false << 0;
    // Products beyond the int range must give no value rather than a wrapped-around result.
    QTest::newRow("beyond 32 bits") << 9999 << 2147483647 << false << 0;
    QTest::newRow("negative beyond 32 bits") << 9999 << int(-2147483648LL) << false << 0;
}

void TestEngine::sheetProductFitsNineCells()
{
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(bool, fits);
    QFETCH(int, product);
    const auto result = engine::sheetProduct(multiplicand, multiplier);
    QCOMPARE(result.has_value(), fits);
    // The product column is read only when the result has a value; rows that do not fit give it as
    // 0.
    if (fits)
        QCOMPARE(*result, product);
}

void TestEngine::columnValuesOfWorkedExamples_data()
{
    QTest::addColumn<QString>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("4567x7") << "4567" << 7 << QList<int>{19, 16, 19, 11};
    QTest::newRow("4567x3 tens of the method") << "4567" << 3 << QList<int>{11, 10, 17, 13};
    QTest::newRow("9999x9 never carries") << "9999" << 9 << QList<int>{1, 9, 9, 9};
    QTest::newRow("809x4 half the neighbour") << "809" << 4 << QList<int>{6, 13, 2};
    QTest::newRow("5x3") << "5" << 3 << QList<int>{15};
    QTest::newRow("2222x2") << "2222" << 2 << QList<int>{4, 4, 4};
}

void TestEngine::columnValuesOfWorkedExamples()
{
    QFETCH(QString, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QList<int>, values);
    const auto computed = methodColumnValues(multiplicand.toStdString(), multiplier);
    // The vector is copied into a QList so that it compares with the QList column of the data
    // rows.
    QCOMPARE(QList<int>(computed.begin(), computed.end()), values);
}

// No application object is created, since nothing here needs widgets or an event loop.
QTEST_APPLESS_MAIN(TestEngine)
#include "tst_engine.moc"
