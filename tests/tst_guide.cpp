// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert.h"
#include "rules.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

using engine::StepKind;

Q_DECLARE_METATYPE(StepKind)

class TestGuide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ruleHeadingAndSteps_data();
    void ruleHeadingAndSteps();
    void ruleLinesOutsideDigits_data();
    void ruleLinesOutsideDigits();
    void middleStepsAddCarriedTens_data();
    void middleStepsAddCarriedTens();
    void sampleRuleLines_data();
    void sampleRuleLines();

    void textsAreWellFormed_data();
    void textsAreWellFormed();
    void sentenceNamesTheDigit_data();
    void sentenceNamesTheDigit();
    void parityChoosesTheSentence_data();
    void parityChoosesTheSentence();
    void sentenceCarriesTensWhereTheMethodDoes_data();
    void sentenceCarriesTensWhereTheMethodDoes();
    void singleDigitProductTakesTheFirstStep_data();
    void singleDigitProductTakesTheFirstStep();
    void guideSentenceOutsideDigits_data();
    void guideSentenceOutsideDigits();
    void numberThatIsNotANumber_data();
    void numberThatIsNotANumber();
    void sampleSentences_data();
    void sampleSentences();
};

static QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

static QStringList toStringList(std::span<const std::string_view> lines)
{
    QStringList list;
    for (std::string_view line : lines)
        list << toQString(line);
    return list;
}

// The sentence as the window writes it (app::guideSentence): the number goes
// in only where the sentence has a place for it, since QString::arg warns of
// a missing one.
static QString written(const guide::GuideSentence &sentence)
{
    const QString text = toQString(sentence.source);
    if (!text.contains(QLatin1String("%1")))
        return text;
    return text.arg(QString::fromStdString(sentence.number));
}

static std::size_t indexOf(StepKind kind)
{
    return static_cast<std::size_t>(kind);
}

// Which step kinds the method ever hands tens into, for this multiplier:
// every multiplicand of one to four digits worked column by column as the
// rule panel tells it.
static std::array<bool, 4> stepsGettingCarriedTens(int multiplier)
{
    std::array<bool, 4> gets{};
    for (int multiplicand = 1; multiplicand <= 9999; ++multiplicand) {
        const int digits = engine::productLength(multiplicand);
        const int length = engine::productLength(multiplicand * multiplier);
        int carried = 0;
        int neighbour = 0;
        int rest = multiplicand;
        for (int column = 1; column <= length; ++column, rest /= 10) {
            const StepKind kind = engine::stepKindOf(length, digits, column);
            if (carried > 0)
                gets[indexOf(kind)] = true;
            const int digit = rest % 10;
            const auto value = engine::columnValue(multiplier, kind, digit, neighbour, carried);
            if (!value)
                return gets;
            carried = *value / 10;
            neighbour = digit;
        }
    }
    return gets;
}

// Whether the method ever hands tens on to a middle column of this
// multiplier.
static bool middleColumnsGetCarriedTens(int multiplier)
{
    return stepsGettingCarriedTens(multiplier)[indexOf(StepKind::MiddleNumber)];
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

static bool speaksOfCarriedTens(const QString &text)
{
    static const QRegularExpression carriedTens(QStringLiteral("\\bcarr(y|ied) tens\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    return text.contains(carriedTens);
}

static const char *kindName(StepKind kind)
{
    switch (kind) {
    case StepKind::FirstNumber: return "first";
    case StepKind::MiddleNumber: return "middle";
    case StepKind::LastNumber: return "last";
    case StepKind::SingleDigitProduct: return "one-digit product";
    }
    return "?";
}

// Every step of every rule: how often its sentence writes the column's digit
// for an even and for an odd digit, and whether the two are different
// sentences. The rules that add five for an odd digit say so only then; the
// last step has no digit of the multiplicand to name.
struct Step
{
    int multiplier;
    StepKind kind;
    int namesEven;
    int namesOdd;
    bool byParity;
};

constexpr StepKind First = StepKind::FirstNumber;
constexpr StepKind Middle = StepKind::MiddleNumber;
constexpr StepKind Last = StepKind::LastNumber;

constexpr std::array<Step, 30> EveryStep{{
    {0, First, 0, 0, false}, {0, Middle, 0, 0, false}, {0, Last, 0, 0, false},
    {1, First, 1, 1, false}, {1, Middle, 1, 1, false}, {1, Last, 1, 1, false},
    {2, First, 1, 1, false}, {2, Middle, 1, 1, false}, {2, Last, 0, 0, false},
    {3, First, 1, 2, true},  {3, Middle, 1, 2, true},  {3, Last, 0, 0, false},
    {4, First, 1, 2, true},  {4, Middle, 1, 2, true},  {4, Last, 0, 0, false},
    {5, First, 1, 1, true},  {5, Middle, 1, 1, true},  {5, Last, 0, 0, false},
    {6, First, 0, 1, true},  {6, Middle, 0, 1, true},  {6, Last, 0, 0, false},
    {7, First, 0, 1, true},  {7, Middle, 0, 1, true},  {7, Last, 0, 0, false},
    {8, First, 1, 1, false}, {8, Middle, 1, 1, false}, {8, Last, 0, 0, false},
    {9, First, 1, 1, false}, {9, Middle, 1, 1, false}, {9, Last, 0, 0, false},
}};

static void addEveryStep()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<StepKind>("kind");
    QTest::addColumn<int>("namesEven");
    QTest::addColumn<int>("namesOdd");
    QTest::addColumn<bool>("byParity");
    for (const Step &step : EveryStep) {
        QTest::addRow("%d %s", step.multiplier, kindName(step.kind))
            << step.multiplier << step.kind << step.namesEven << step.namesOdd << step.byParity;
    }
}

static std::optional<guide::GuideSentence> sentenceFor(int multiplier, StepKind kind, int digit)
{
    return guide::guideSentence(multiplier, kind, std::to_string(digit));
}

// ---- Rule panel ------------------------------------------------------------

void TestGuide::ruleHeadingAndSteps_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("steps");

    const QStringList inOne;
    const QStringList inThreeSteps{"First step:", "Middle steps:", "Last step:"};
    QTest::newRow("zero, told in one") << 0 << "Zero" << inOne;
    QTest::newRow("one, told in one") << 1 << "One" << inOne;
    QTest::newRow("two, told in one") << 2 << "Two" << inOne;
    QTest::newRow("three, told in three steps") << 3 << "Three" << inThreeSteps;
    QTest::newRow("four, told in three steps") << 4 << "Four" << inThreeSteps;
    QTest::newRow("five, told in one") << 5 << "Five" << inOne;
    QTest::newRow("six, told in one") << 6 << "Six" << inOne;
    QTest::newRow("seven, told in one") << 7 << "Seven" << inOne;
    QTest::newRow("eight, told in three steps") << 8 << "Eight" << inThreeSteps;
    QTest::newRow("nine, told in three steps") << 9 << "Nine" << inThreeSteps;
}

// The heading names the multiplier; below it the rule is one paragraph or
// one paragraph per step, each under its own heading, with one empty line
// between them and none elsewhere. A step speaks of carried tens exactly
// where the method hands tens into it.
void TestGuide::ruleHeadingAndSteps()
{
    QFETCH(int, multiplier);
    QFETCH(QString, name);
    QFETCH(QStringList, steps);

    const QStringList lines = toStringList(guide::ruleLines(multiplier));
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), QStringLiteral("Rule for %1:").arg(name));

    QList<QStringList> paragraphs{{}};
    for (const QString &line : lines.mid(1)) {
        if (line.isEmpty())
            paragraphs.append(QStringList());
        else
            paragraphs.last() << line;
    }
    QCOMPARE(paragraphs.size(), steps.isEmpty() ? 1 : steps.size());

    const auto gets = stepsGettingCarriedTens(multiplier);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        QStringList paragraph = paragraphs.at(i);
        if (!steps.isEmpty()) {
            QVERIFY2(!paragraph.isEmpty(), qPrintable(steps.at(i)));
            QCOMPARE(paragraph.takeFirst(), steps.at(i));
        }
        QVERIFY2(!paragraph.isEmpty(), qPrintable(QStringLiteral("paragraph %1 tells nothing").arg(i + 1)));
        for (const QString &line : paragraph)
            QVERIFY2(!line.endsWith(u':'), qPrintable(line));
        if (!steps.isEmpty()) {
            const StepKind kind = std::array{First, Middle, Last}[static_cast<std::size_t>(i)];
            const QString text = paragraph.join(u' ');
            QVERIFY2(speaksOfCarriedTens(text) == gets[indexOf(kind)], qPrintable(text));
        }
    }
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

// A few lines held to their words, the odd spellings among them, so that a
// changed wording is caught here and not only by a translator.
void TestGuide::sampleRuleLines_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero: the whole rule") << 0 << 1 << "Zero times any number is Zero!";
    QTest::newRow("four: middle steps, carried tens unquoted") << 4 << 5
        << "Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original number "
           "is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result.";
    QTest::newRow("five: fourth line without a full stop") << 5 << 3
        << "Add HALF of the neighbor without the fractions. Write down the result";
    QTest::newRow("eight: middle steps end as nine's do") << 8 << 6 << "Do this to the left-hand number as well.";
    QTest::newRow("nine: last step, left hand unhyphenated") << 9 << 9
        << "Take the left hand number and reduce it by ONE. Add \"carried tens\". Write down the result.";
}

void TestGuide::sampleRuleLines()
{
    QFETCH(int, multiplier);
    QFETCH(int, line);
    QFETCH(QString, expected);

    const QStringList lines = toStringList(guide::ruleLines(multiplier));
    QVERIFY(line < lines.size());
    QCOMPARE(lines.at(line), expected);
}

// ---- Step guide ------------------------------------------------------------

void TestGuide::textsAreWellFormed_data()
{
    QTest::addColumn<int>("multiplier");

    for (int multiplier = 0; multiplier <= 9; ++multiplier)
        QTest::addRow("rule and sentences of %d", multiplier) << multiplier;
}

// Texts are written in pieces (shared lines, literals joined across source
// lines): a blank lost or doubled at a join shows here. The rule panel shows
// its lines as they are, so a marker there would reach the pupil.
void TestGuide::textsAreWellFormed()
{
    QFETCH(int, multiplier);

    QStringList texts;
    for (const QString &line : toStringList(guide::ruleLines(multiplier))) {
        if (!line.isEmpty())
            texts << line;
        QVERIFY2(!line.contains(u'%'), qPrintable(line));
    }
    for (StepKind kind : {First, Middle, Last}) {
        for (int digit : {4, 7})
            texts << toQString(sentenceFor(multiplier, kind, digit).value().source);
    }

    static const QRegularExpression glued(QStringLiteral("[.,:;!?](?=\\S)"));
    for (const QString &text : texts) {
        QVERIFY2(text == text.trimmed(), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("  ")), qPrintable(text));
        QVERIFY2(!text.contains(glued), qPrintable(text));
    }
}

void TestGuide::sentenceNamesTheDigit_data()
{
    addEveryStep();
}

// Each step has a sentence for every digit. Where it names the digit it has
// %1 standing as a word of its own, so that the window writes the digit in
// exactly there, and no other marker.
void TestGuide::sentenceNamesTheDigit()
{
    QFETCH(int, multiplier);
    QFETCH(StepKind, kind);
    QFETCH(int, namesEven);
    QFETCH(int, namesOdd);

    static const QRegularExpression marker(QStringLiteral("%\\d*"));
    static const QRegularExpression wordMarker(QStringLiteral("(?<!\\S)%1(?![\\w%])"));
    for (int digit = 0; digit <= 9; ++digit) {
        const auto sentence = sentenceFor(multiplier, kind, digit);
        QVERIFY(sentence);
        const QString source = toQString(sentence->source);
        QVERIFY(!source.isEmpty());
        QCOMPARE(sentence->number, std::to_string(digit));

        const int names = digit % 2 == 0 ? namesEven : namesOdd;
        QCOMPARE(source.count(marker), names);
        QCOMPARE(source.count(wordMarker), names);
        const QString text = written(*sentence);
        QCOMPARE(text.count(QString::number(digit)), names);
        QVERIFY2(!text.contains(u'%'), qPrintable(text));
    }
}

void TestGuide::parityChoosesTheSentence_data()
{
    addEveryStep();
}

// Where the method adds five for an odd digit, the odd digit's sentence says
// so and the even digit's does not; elsewhere every digit gets the same
// sentence and the number is copied in unread.
void TestGuide::parityChoosesTheSentence()
{
    QFETCH(int, multiplier);
    QFETCH(StepKind, kind);
    QFETCH(bool, byParity);

    const auto even = sentenceFor(multiplier, kind, 4);
    const auto odd = sentenceFor(multiplier, kind, 7);
    QVERIFY(even && odd);
    for (int digit = 0; digit <= 9; ++digit)
        QCOMPARE(sentenceFor(multiplier, kind, digit)->source, (digit % 2 == 0 ? even : odd)->source);

    const QString evenText = toQString(even->source);
    const QString oddText = toQString(odd->source);
    if (byParity) {
        QVERIFY(evenText != oddText);
        QVERIFY2(oddText.contains(QLatin1String("odd"), Qt::CaseInsensitive)
                     && oddText.contains(QLatin1String("five"), Qt::CaseInsensitive),
                 qPrintable(oddText));
        QVERIFY2(!evenText.contains(QLatin1String("odd"), Qt::CaseInsensitive), qPrintable(evenText));
    } else {
        QCOMPARE(evenText, oddText);
        for (const char *notANumber : {"x", ""}) {
            std::optional<guide::GuideSentence> copied;
            QVERIFY_THROWS_NO_EXCEPTION(copied = guide::guideSentence(multiplier, kind, notANumber));
            QVERIFY(copied);
            QCOMPARE(copied->source, even->source);
            QCOMPARE(copied->number, std::string(notANumber));
        }
    }
}

void TestGuide::sentenceCarriesTensWhereTheMethodDoes_data()
{
    addEveryStep();
}

// A sentence tells the pupil to carry tens exactly where the method can hand
// tens into that step, for an even and an odd digit alike.
void TestGuide::sentenceCarriesTensWhereTheMethodDoes()
{
    QFETCH(int, multiplier);
    QFETCH(StepKind, kind);

    const bool carries = stepsGettingCarriedTens(multiplier)[indexOf(kind)];
    for (int digit : {4, 7}) {
        const QString text = toQString(sentenceFor(multiplier, kind, digit).value().source);
        QVERIFY2(speaksOfCarriedTens(text) == carries, qPrintable(text));
    }
}

void TestGuide::singleDigitProductTakesTheFirstStep_data()
{
    QTest::addColumn<int>("multiplier");

    for (int multiplier = 0; multiplier <= 9; ++multiplier)
        QTest::addRow("%d", multiplier) << multiplier;
}

// A one-digit product has neither a neighbour nor carried tens, which is
// exactly the first step; the middle steps of 3, 4, 8 and 9 subtract from
// nine and would lead to a wrong digit.
void TestGuide::singleDigitProductTakesTheFirstStep()
{
    QFETCH(int, multiplier);

    for (int digit = 0; digit <= 9; ++digit) {
        const auto single = sentenceFor(multiplier, StepKind::SingleDigitProduct, digit);
        const auto first = sentenceFor(multiplier, First, digit);
        QVERIFY(single && first);
        QCOMPARE(single->source, first->source);
        QCOMPARE(single->number, first->number);
    }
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

    for (StepKind kind : {First, Middle, Last, StepKind::SingleDigitProduct})
        QVERIFY(!guide::guideSentence(multiplier, kind, number.toStdString()));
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

// A few sentences held to their words as the pupil reads them, the number
// written in.
void TestGuide::sampleSentences_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<StepKind>("kind");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("expected");

    QTest::newRow("1 last still writes the number in") << 1 << Last << "3" << "Just write down the number 3!";
    QTest::newRow("2 last, carried tens only") << 2 << Last << "5"
        << "Now you have passed the last number. Just write down any Carried Tens.";
    QTest::newRow("3 first, odd: the number written twice") << 3 << First << "7"
        << "First Subtract 7 from Ten. Double the resulting number. Since the original number 7 is odd, add FIVE. "
           "Write down the result.";
    QTest::newRow("4 one-digit product, odd") << 4 << StepKind::SingleDigitProduct << "1"
        << "First Subtract 1 from Ten. Since 1 is an odd number, add Five. Write down the result.";
    QTest::newRow("6 first, even: no number written") << 6 << First << "4" << "Say the number. Write down the result.";
    QTest::newRow("9 middle") << 9 << Middle << "7"
        << "Subtract 7 from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down the result.";
    // Parity is that of the number's low byte, as in the digit rules.
    QTest::newRow("3 first, 10 counts as odd") << 3 << First << "10"
        << "First Subtract 10 from Ten. Double the resulting number. Since the original number 10 is odd, add FIVE. "
           "Write down the result.";
    QTest::newRow("5 middle, 256 counts as even") << 5 << Middle << "256"
        << "Since 256 is an even number, say Zero, then add half the preceding number of the multiplicand. "
           "Drop any fraction. Write down the result.";
}

void TestGuide::sampleSentences()
{
    QFETCH(int, multiplier);
    QFETCH(StepKind, kind);
    QFETCH(QString, number);
    QFETCH(QString, expected);

    const auto sentence = guide::guideSentence(multiplier, kind, number.toStdString());
    QVERIFY(sentence);
    QCOMPARE(written(*sentence), expected);
}

QTEST_GUILESS_MAIN(TestGuide)
#include "tst_guide.moc"
