// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert.h"
#include "rules.h"

#include <QStringList>
#include <QTest>

using engine::StepKind;

Q_DECLARE_METATYPE(StepKind)

class TestGuide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ruleLines_data();
    void ruleLines();
    void ruleLinesOutsideDigits_data();
    void ruleLinesOutsideDigits();
    void middleStepsAddCarriedTens_data();
    void middleStepsAddCarriedTens();

    void guideSentence_data();
    void guideSentence();
    void guideSentenceOutsideDigits_data();
    void guideSentenceOutsideDigits();
    void numberThatIsNotANumber_data();
    void numberThatIsNotANumber();
    void singleDigitProduct_data();
    void singleDigitProduct();
};

static QStringList toStringList(std::span<const std::string_view> lines)
{
    QStringList list;
    for (std::string_view line : lines)
        list << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    return list;
}

// Whether the method ever hands tens on to a middle column of this
// multiplier: every multiplicand of two to four digits worked column by
// column as the rule panel tells it.
static bool middleColumnsGetCarriedTens(int multiplier)
{
    for (int multiplicand = 10; multiplicand <= 9999; ++multiplicand) {
        int carried = 0;
        int neighbour = 0;
        int rest = multiplicand;
        for (int column = 1; rest > 0; ++column, rest /= 10) {
            const int digit = rest % 10;
            const StepKind kind = column == 1 ? StepKind::FirstNumber : StepKind::MiddleNumber;
            if (kind == StepKind::MiddleNumber && carried > 0)
                return true;
            const auto value = engine::columnValue(multiplier, kind, digit, neighbour, carried);
            if (!value)
                return false;
            carried = *value / 10;
            neighbour = digit;
        }
    }
    return false;
}

// The lines of a rule that tell the middle steps: those under "Middle
// steps:" up to the next empty line, or the whole rule where it has no
// steps of its own.
static QStringList middleStepLines(int multiplier)
{
    const QStringList lines = toStringList(guide::ruleLines(multiplier));
    const qsizetype heading = lines.indexOf(QStringLiteral("Middle steps:"));
    if (heading < 0)
        return lines.mid(1);
    QStringList middle;
    for (qsizetype i = heading + 1; i < lines.size() && !lines.at(i).isEmpty(); ++i)
        middle << lines.at(i);
    return middle;
}

static QString toQString(const std::optional<guide::GuideSentence> &sentence)
{
    return sentence ? QString::fromStdString(sentence->text()) : QStringLiteral("<nothing>");
}

// Every rule typed out line by line, so the count, the empty lines, the
// headings and each odd spelling (quotation marks, a missing full stop,
// "left-hand" against "left hand") are all held to the wording the pupil sees.
void TestGuide::ruleLines_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("zero: two lines") << 0 << QStringList{
        "Rule for Zero:",
        "Zero times any number is Zero!",
    };
    QTest::newRow("one: two lines") << 1 << QStringList{
        "Rule for One:",
        "Simply copy down the number unchanged!",
    };
    QTest::newRow("two: two lines, quoted carried tens") << 2 << QStringList{
        "Rule for Two:",
        "Add each digit of the multiplicand to itself. Add \"carried tens\". Write down the result.",
    };
    QTest::newRow("three: nine lines, empty 4 and 7") << 3 << QStringList{
        "Rule for Three:",
        "First step:",
        "Subtract the first number of the multiplicand from TEN. Double the result. If the original number is Odd, add FIVE. Write down the result.",
        "",
        "Middle steps:",
        "Subtract each middle number from NINE. Double the result. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add \"carried tens\". Do this to the last number of the multiplicand.",
        "",
        "Last step:",
        "Take HALF the last number and reduce it by TWO. Add \"carried tens\". Write down the result.",
    };
    QTest::newRow("four: nine lines, carried tens unquoted in middle step only") << 4 << QStringList{
        "Rule for Four:",
        "First step:",
        "Subtract the first number of the multiplicand from TEN. If the original number is Odd, add FIVE. Write down the result.",
        "",
        "Middle steps:",
        "Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result.",
        "",
        "Last step:",
        "Take HALF of the left-hand number, and subtract ONE. Add \"carried tens\". Write down the result.",
    };
    QTest::newRow("five: five lines, fourth without full stop") << 5 << QStringList{
        "Rule for Five:",
        "Just LOOK at the number to see if it is Odd or Even.",
        "If the original number is even, say ZERO, but if the original number is Odd, say FIVE.",
        "Add HALF of the neighbor without the fractions. Write down the result",
        "Interestingly, there will never be \"carried tens\" in this rule.",
    };
    QTest::newRow("six: three lines") << 6 << QStringList{
        "Rule for Six:",
        "Take each number of the multiplicand in turn. Add HALF the neighbor.",
        "If the original number is Odd, add FIVE. Add \"carried tens\". Write down the result.",
    };
    QTest::newRow("seven: three lines") << 7 << QStringList{
        "Rule for Seven:",
        "Take each number of the multiplicand in turn.",
        "Double it. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add \"carried tens\". Write down the result.",
    };
    QTest::newRow("eight: ten lines, empty 4 and 8") << 8 << QStringList{
        "Rule for Eight:",
        "First step:",
        "Subtract the first number of the multiplicand from TEN. Double the result. Write down the result.",
        "",
        "Middle steps:",
        "Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. Add \"carried tens\". Write down the result.",
        "Do this to the left-hand number as well.",
        "",
        "Last step:",
        "Take the left-hand number, and reduce it by TWO. Add \"carried tens\". Write down the result.",
    };
    QTest::newRow("nine: ten lines, empty 4 and 8, 'left hand' unhyphenated") << 9 << QStringList{
        "Rule for Nine:",
        "First step:",
        "Subtract the first number of the multiplicand from TEN. Write down the result.",
        "",
        "Middle steps:",
        "Subtract each number from NINE. Add the WHOLE neighbor. Add \"carried tens\". Write down the result.",
        "Do this to the left-hand number as well.",
        "",
        "Last step:",
        "Take the left hand number and reduce it by ONE. Add \"carried tens\". Write down the result.",
    };
}

void TestGuide::ruleLines()
{
    QFETCH(int, multiplier);
    QFETCH(QStringList, expected);

    QCOMPARE(toStringList(guide::ruleLines(multiplier)), expected);
}

void TestGuide::ruleLinesOutsideDigits_data()
{
    QTest::addColumn<int>("multiplier");

    QTest::newRow("ten") << 10;
    QTest::newRow("fifty-five") << 55;
    QTest::newRow("minus one") << -1;
}

void TestGuide::ruleLinesOutsideDigits()
{
    QFETCH(int, multiplier);

    QVERIFY(guide::ruleLines(multiplier).empty());
}

void TestGuide::middleStepsAddCarriedTens_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<bool>("carries");

    // 2468 x 3, hundreds column: 2 x (9 - 4) + 3 = 13, and the ten carried
    // from the tens column makes the 4 of 7404.
    QTest::newRow("2: doubles carry") << 2 << true;
    QTest::newRow("3: 2468 x 3 carries into the hundreds") << 3 << true;
    QTest::newRow("4: carries") << 4 << true;
    QTest::newRow("5: never carries") << 5 << false;
    QTest::newRow("6: carries") << 6 << true;
    QTest::newRow("7: carries") << 7 << true;
    QTest::newRow("8: carries") << 8 << true;
    QTest::newRow("9: 1357 x 9 carries into the hundreds") << 9 << true;
}

// A pupil who follows the middle steps word for word must add the tens the
// column to the right handed on, wherever the method hands any on.
void TestGuide::middleStepsAddCarriedTens()
{
    QFETCH(int, multiplier);
    QFETCH(bool, carries);

    QCOMPARE(middleColumnsGetCarriedTens(multiplier), carries);
    const QString middle = middleStepLines(multiplier).join(u' ');
    if (carries)
        QVERIFY2(middle.contains(QStringLiteral("carried tens"), Qt::CaseInsensitive), qPrintable(middle));
}

// The expected sentences are typed out whole, so a piece that lost or gained
// a blank around the number shows up as well as a wrong word.
void TestGuide::guideSentence_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<StepKind>("kind");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("expected");

    const auto First = StepKind::FirstNumber;
    const auto Middle = StepKind::MiddleNumber;
    const auto Last = StepKind::LastNumber;

    QTest::newRow("0 first") << 0 << First << "4" << "Just write zero!";
    QTest::newRow("0 last") << 0 << Last << "4" << "Just write zero!";
    QTest::newRow("1 middle") << 1 << Middle << "6" << "Just write down the number 6!";
    QTest::newRow("1 last still writes the number in") << 1 << Last << "3"
                                                        << "Just write down the number 3!";

    QTest::newRow("2 last") << 2 << Last << "5"
                            << "Now you have passed the last number. Just write down any Carried Tens.";
    QTest::newRow("2 first") << 2 << First << "7" << "Add 7 to itself. Write down the result.";
    QTest::newRow("2 middle") << 2 << Middle << "4"
                              << "Add 4 to itself. Carry Tens. Write down the result.";

    QTest::newRow("3 last") << 3 << Last << "5"
                            << "Now you have passed the last number. Just say HALF the last number and subtract TWO. Drop any fraction. Carry Tens. Write down the result.";
    QTest::newRow("3 first even") << 3 << First << "6"
                                  << "Subtract 6 from TEN. Double the resulting number. Write down the result.";
    QTest::newRow("3 first odd, worked example") << 3 << First << "7"
                                                 << "First Subtract 7 from Ten. Double the resulting number. Since the original number 7 is odd, add FIVE. Write down the result.";
    QTest::newRow("3 middle even") << 3 << Middle << "0"
                                   << "Subtract 0 from Nine. Double the result. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.";
    QTest::newRow("3 middle odd") << 3 << Middle << "9"
                                  << "First Subtract 9 from Nine. Double the result. Since 9 is an odd number, add FIVE. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.";

    QTest::newRow("4 last") << 4 << Last << "2"
                            << "Now you have passed the last number. Just say half the last number and subtract one. Drop any fraction. Carry Tens. Write down the result.";
    QTest::newRow("4 first even") << 4 << First << "8" << "Subtract 8 from Ten. Write down the result.";
    QTest::newRow("4 first odd") << 4 << First << "3"
                                 << "First Subtract 3 from Ten. Since 3 is an odd number, add Five. Write down the result.";
    QTest::newRow("4 middle even") << 4 << Middle << "2"
                                   << "Subtract 2 from Nine, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.";
    QTest::newRow("4 middle odd") << 4 << Middle << "5"
                                  << "First Subtract 5 from Nine. Since 5 is an odd number, add Five, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.";

    QTest::newRow("5 last") << 5 << Last << "3"
                            << "Now you have passed the last number. Just say half the last number. Drop any fraction. Write down the result.";
    QTest::newRow("5 first even") << 5 << First << "2" << "Since 2 is an even number, write down Zero.";
    QTest::newRow("5 first odd") << 5 << First << "3" << "Since 3 is an odd number, write down Five.";
    QTest::newRow("5 middle even") << 5 << Middle << "2"
                                   << "Since 2 is an even number, say Zero, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.";
    QTest::newRow("5 middle odd") << 5 << Middle << "1"
                                  << "Since 1 is an odd number, say Five, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.";

    QTest::newRow("6 last") << 6 << Last << "8"
                            << "Now you have passed the last number. Just say HALF the last number. Drop any fraction. Carry Tens. Write down the result.";
    QTest::newRow("6 first even has no digit") << 6 << First << "4"
                                               << "Say the number. Write down the result.";
    QTest::newRow("6 first odd") << 6 << First << "7"
                                 << "Say the number. Since 7 is an odd number, add FIVE. Write down the result.";
    QTest::newRow("6 middle even") << 6 << Middle << "6"
                                   << "Say the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.";
    QTest::newRow("6 middle odd") << 6 << Middle << "5"
                                  << "Say the number. Since 5 is an odd number, add FIVE, then add HALF the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.";

    QTest::newRow("7 last") << 7 << Last << "4"
                            << "Now you have passed the last number. Just say half the last number. Drop any fraction. Carry Tens. Write down the result.";
    QTest::newRow("7 first even") << 7 << First << "0" << "Double the number. Write down the result.";
    QTest::newRow("7 first odd") << 7 << First << "9"
                                 << "Double the number. Since 9 is an odd number, add Five. Write down the result.";
    QTest::newRow("7 middle even") << 7 << Middle << "8"
                                   << "Double the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.";
    QTest::newRow("7 middle odd") << 7 << Middle << "1"
                                  << "Double the number. Since 1 is an odd number, add Five. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.";

    QTest::newRow("8 last") << 8 << Last << "1"
                            << "Now you have passed the last number. Just reduce the last number by TWO. Carry Tens. Write down the result.";
    QTest::newRow("8 first") << 8 << First << "3"
                             << "Subtract 3 from TEN. Double the result. Write down the result.";
    QTest::newRow("8 middle") << 8 << Middle << "6"
                              << "Subtract 6 from NINE. Double the result. Add the preceding number of the multiplicand. Carry Tens. Write down the result.";

    QTest::newRow("9 last") << 9 << Last << "9"
                            << "Now you have passed the last number. Say the last number. Reduce it by ONE. Carry Tens. Write down the result.";
    QTest::newRow("9 first") << 9 << First << "2" << "Subtract 2 from TEN. Write down the result.";
    QTest::newRow("9 middle") << 9 << Middle << "7"
                              << "Subtract 7 from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down the result.";

    // Parity is that of the number's low byte, as in the digit rules.
    QTest::newRow("3 first, 10 counts as odd") << 3 << First << "10"
                                               << "First Subtract 10 from Ten. Double the resulting number. Since the original number 10 is odd, add FIVE. Write down the result.";
    QTest::newRow("5 middle, 256 counts as even") << 5 << Middle << "256"
                                                  << "Since 256 is an even number, say Zero, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.";

    // Where no sentence depends on parity the text is copied in unread.
    QTest::newRow("1 copies a letter unread") << 1 << First << "x" << "Just write down the number x!";
    QTest::newRow("2 copies an empty text unread") << 2 << Middle << ""
                                                   << "Add  to itself. Carry Tens. Write down the result.";
    QTest::newRow("8 copies a letter unread") << 8 << First << "x"
                                              << "Subtract x from TEN. Double the result. Write down the result.";
    QTest::newRow("9 copies an empty text unread") << 9 << Middle << ""
                                                   << "Subtract  from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down the result.";
    QTest::newRow("3 last step ignores a letter") << 3 << Last << "x"
                                                  << "Now you have passed the last number. Just say HALF the last number and subtract TWO. Drop any fraction. Carry Tens. Write down the result.";
    QTest::newRow("7 last step ignores an empty text") << 7 << Last << ""
                                                       << "Now you have passed the last number. Just say half the last number. Drop any fraction. Carry Tens. Write down the result.";
}

void TestGuide::guideSentence()
{
    QFETCH(int, multiplier);
    QFETCH(StepKind, kind);
    QFETCH(QString, number);
    QFETCH(QString, expected);

    QCOMPARE(toQString(guide::guideSentence(multiplier, kind, number.toStdString())), expected);
}

void TestGuide::guideSentenceOutsideDigits_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QString>("number");

    QTest::newRow("ten") << 10 << "4";
    QTest::newRow("minus one") << -1 << "4";
    // The multiplier is looked at before the number would be read.
    QTest::newRow("ten with a letter") << 10 << "x";
}

void TestGuide::guideSentenceOutsideDigits()
{
    QFETCH(int, multiplier);
    QFETCH(QString, number);

    for (StepKind kind : {StepKind::FirstNumber, StepKind::MiddleNumber, StepKind::LastNumber,
                          StepKind::SingleDigitProduct}) {
        QCOMPARE(toQString(guide::guideSentence(multiplier, kind, number.toStdString())),
                 QStringLiteral("<nothing>"));
    }
}

void TestGuide::numberThatIsNotANumber_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<StepKind>("kind");
    QTest::addColumn<QString>("number");

    QTest::newRow("3 first, empty") << 3 << StepKind::FirstNumber << "";
    QTest::newRow("4 middle, letter") << 4 << StepKind::MiddleNumber << "x";
    QTest::newRow("5 first, letter") << 5 << StepKind::FirstNumber << "x";
    QTest::newRow("6 middle, empty") << 6 << StepKind::MiddleNumber << "";
    QTest::newRow("7 one-digit product, letter") << 7 << StepKind::SingleDigitProduct << "x";
}

void TestGuide::numberThatIsNotANumber()
{
    QFETCH(int, multiplier);
    QFETCH(StepKind, kind);
    QFETCH(QString, number);

    QVERIFY_THROWS_EXCEPTION(engine::ConvertError,
                             (void)guide::guideSentence(multiplier, kind, number.toStdString()));
}

// A one-digit product has a single column with no neighbour and no carried
// tens. Each row name works the sentence's arithmetic through by hand: its
// last digit must be the product, which the middle-step sentences of 3, 4,
// 8 and 9 (subtracting from nine) would miss.
void TestGuide::singleDigitProduct_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QString>("digit");
    QTest::addColumn<QString>("expected");

    QTest::newRow("7 x 0 = 0: zero") << 0 << "7" << "Just write zero!";
    QTest::newRow("8 x 1 = 8: the number") << 1 << "8" << "Just write down the number 8!";
    QTest::newRow("4 x 2 = 8: 4 + 4") << 2 << "4" << "Add 4 to itself. Write down the result.";
    QTest::newRow("3 x 3 = 9: 2 x (10 - 3) + 5 = 19") << 3 << "3"
                                                      << "First Subtract 3 from Ten. Double the resulting number. Since the original number 3 is odd, add FIVE. Write down the result.";
    QTest::newRow("2 x 3 = 6: 2 x (10 - 2) = 16") << 3 << "2"
                                                  << "Subtract 2 from TEN. Double the resulting number. Write down the result.";
    QTest::newRow("2 x 4 = 8: 10 - 2 = 8") << 4 << "2" << "Subtract 2 from Ten. Write down the result.";
    QTest::newRow("1 x 4 = 4: 10 - 1 + 5 = 14") << 4 << "1"
                                                << "First Subtract 1 from Ten. Since 1 is an odd number, add Five. Write down the result.";
    QTest::newRow("1 x 5 = 5: odd, five") << 5 << "1" << "Since 1 is an odd number, write down Five.";
    QTest::newRow("1 x 6 = 6: 1 + 5 = 6") << 6 << "1"
                                          << "Say the number. Since 1 is an odd number, add FIVE. Write down the result.";
    QTest::newRow("1 x 7 = 7: 2 x 1 + 5 = 7") << 7 << "1"
                                              << "Double the number. Since 1 is an odd number, add Five. Write down the result.";
    QTest::newRow("0 x 8 = 0: 2 x (10 - 0) = 20") << 8 << "0"
                                                  << "Subtract 0 from TEN. Double the result. Write down the result.";
    QTest::newRow("1 x 8 = 8: 2 x (10 - 1) = 18") << 8 << "1"
                                                  << "Subtract 1 from TEN. Double the result. Write down the result.";
    QTest::newRow("1 x 9 = 9: 10 - 1 = 9") << 9 << "1" << "Subtract 1 from TEN. Write down the result.";
}

void TestGuide::singleDigitProduct()
{
    QFETCH(int, multiplier);
    QFETCH(QString, digit);
    QFETCH(QString, expected);

    const std::string number = digit.toStdString();
    const auto sentence = guide::guideSentence(multiplier, StepKind::SingleDigitProduct, number);
    QCOMPARE(toQString(sentence), expected);
    QCOMPARE(toQString(sentence), toQString(guide::guideSentence(multiplier, StepKind::FirstNumber, number)));
}

QTEST_GUILESS_MAIN(TestGuide)
#include "tst_guide.moc"
