// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner.h"
#include "practice.h"
#include "progress.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

using engine::ExerciseResult;
using engine::Learner;
using engine::MultiplierChoice;
using engine::Practice;
using engine::SetExercise;
using engine::StepKind;

// Registers both engine enums with Qt's meta-type system, which the QTest data columns and QFETCH
// below need in order to carry them.
Q_DECLARE_METATYPE(MultiplierChoice)
Q_DECLARE_METATYPE(StepKind)

namespace {

// All six choices, in a fixed order: repeatableBySeed picks from them by i % 6, so reordering them
// changes which choice each draw gets.
constexpr MultiplierChoice everyChoice[] = {MultiplierChoice::All,       MultiplierChoice::ZeroOneTwo,
                                            MultiplierChoice::FiveSixSeven, MultiplierChoice::ThreeFour,
                                            MultiplierChoice::EightNine, MultiplierChoice::WhatIGetWrong};

// Counts decimal digits by the length of the number's text, so 352 gives 3 and 0 gives 1.
int digitsOf(int number)
{
    return int(std::to_string(number).size());
}

// One step kind per product position, from 1 up to the product's length, each decided by
// engine::stepKindOf from that length, the multiplicand's digit count and the position.
std::vector<StepKind> columnKinds(int multiplicand, int multiplier)
{
    const int length = engine::productLength(multiplicand * multiplier);
    std::vector<StepKind> kinds;
    for (int p = 1; p <= length; ++p)
        kinds.push_back(engine::stepKindOf(length, digitsOf(multiplicand), p));
    return kinds;
}

// True when at least one column of the exercise is of the given kind; the share tests count
// exercises that practise a rule this way.
bool hasColumnOf(const SetExercise &exercise, StepKind kind)
{
    const std::vector<StepKind> kinds = columnKinds(exercise.multiplicand, exercise.multiplier);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The exercise worked through every column, with one wrong try in each
// column of the kind that went wrong.
ExerciseResult worked(int multiplicand, int multiplier, std::optional<StepKind> wrong = std::nullopt)
{
    ExerciseResult result;
    result.multiplicand = multiplicand;
    result.multiplier = multiplier;
    result.product = multiplicand * multiplier;
    result.solved = true;
    int position = 0;
    // Columns are numbered from 1 in columnKinds order; a column gets one wrong try only when its
    // kind equals wrong, and with no wrong kind every column gets 0.
    for (const StepKind kind : columnKinds(multiplicand, multiplier))
        result.columns.push_back({++position, kind, kind == wrong ? 1 : 0});
    return result;
}

// Ten exercises of each multiplier with the digits asked for on day 0, all
// right the first time but for the columns of one rule: every other rule
// in play is mastered, and due for review from day 1.
Learner learnerWeakAt(int weakMultiplier, StepKind weakKind, int digits)
{
    // Ten four-digit numbers whose leading digits cover 1 to 9; dividing by a power of ten cuts
    // them down to the digit count asked for.
    constexpr int spread[] = {1234, 5678, 9012, 3456, 7890, 2468, 1357, 9753, 8642, 5050};
    int divisor = 1;
    // divisor is 10 to the power (4 - digits): for 2 digits it is 100, so 1234 becomes 12; for 4
    // digits it stays 1.
    for (int d = digits; d < 4; ++d)
        divisor *= 10;
    Learner learner;
    // All ten multipliers get ten results each, 100 records in all, every one made on day 0.
    for (int multiplier = 0; multiplier <= 9; ++multiplier) {
        for (const int four : spread) {
            // std::max keeps the multiplicand at 1 or more should a division give 0.
            const int multiplicand = std::max(four / divisor, 1);
            // Only the weak multiplier's results carry a wrong try, and only in the columns of
            // weakKind.
            learner.record(worked(multiplicand, multiplier,
                                  multiplier == weakMultiplier ? std::optional(weakKind) : std::nullopt),
                           0);
        }
    }
    return learner;
}

// Every rule mastered for sure, right the last time on day 0 (so due for
// review from day 1), but for the rules given, each at its own chance.
Learner learnerWith(const std::vector<std::pair<engine::Skill, double>> &unsure)
{
    Learner learner;
    // Every skill starts almost surely learned and right on day 0.
    for (int i = 0; i < engine::SkillCount; ++i)
        learner.restore(engine::skillAt(i), {.learned = 0.9999, .lastRightDay = 0});
    // The unsure skills are restored again after the loop, with their own chance. They get a last
    // right day of 0 only when that chance reaches MasteredFrom; otherwise they get none.
    for (const auto &[skill, learned] : unsure)
        learner.restore(skill, {.learned = learned, .lastRightDay = learned >= engine::MasteredFrom ? std::optional(0) : std::nullopt});
    return learner;
}

// The text used in data row names; a value outside the six cases gives an empty name.
QByteArray choiceName(MultiplierChoice choice)
{
    switch (choice) {
    case MultiplierChoice::All: return "all";
    case MultiplierChoice::ZeroOneTwo: return "0 1 2";
    case MultiplierChoice::FiveSixSeven: return "5 6 7";
    case MultiplierChoice::ThreeFour: return "3 4";
    case MultiplierChoice::EightNine: return "8 9";
    case MultiplierChoice::WhatIGetWrong: return "what I get wrong";
    }
    return {};
}

} // namespace

// Each test feeds a Practice a fixed seed and a prepared Learner, draws many exercises, and checks
// the counts or properties of what it draws.
class TestPractice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void multiplierGroups_data();
    void multiplierGroups();
    void keepsToDigitsAndGroup_data();
    void keepsToDigitsAndGroup();
    void repeatableBySeed();
    void neverTheSameTwiceInARow_data();
    void neverTheSameTwiceInARow();
    void favoursTheWeakMultiplier_data();
    void favoursTheWeakMultiplier();
    void favoursTheWeakColumns_data();
    void favoursTheWeakColumns();
    void heaviestColumnsTogether_data();
    void heaviestColumnsTogether();
    void leastSureWhenAllIsMastered();
    void slipsComeBack_data();
    void slipsComeBack();
    void comebackWaitsForItsGroup();
};

void TestPractice::multiplierGroups_data()
{
    QTest::addColumn<MultiplierChoice>("choice");
    QTest::addColumn<QList<int>>("multipliers");
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("all") << MultiplierChoice::All << all;
    QTest::newRow("0 1 2") << MultiplierChoice::ZeroOneTwo << QList<int>{0, 1, 2};
    QTest::newRow("5 6 7") << MultiplierChoice::FiveSixSeven << QList<int>{5, 6, 7};
    QTest::newRow("3 4") << MultiplierChoice::ThreeFour << QList<int>{3, 4};
    QTest::newRow("8 9") << MultiplierChoice::EightNine << QList<int>{8, 9};
    QTest::newRow("what I get wrong") << MultiplierChoice::WhatIGetWrong << all;
}

// The group must list its multipliers in ascending order; both All and WhatIGetWrong give all ten.
void TestPractice::multiplierGroups()
{
    QFETCH(MultiplierChoice, choice);
    QFETCH(QList<int>, multipliers);
    const std::vector<int> group = engine::multipliersOf(choice);
    QCOMPARE(QList<int>(group.begin(), group.end()), multipliers);
}

void TestPractice::keepsToDigitsAndGroup_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<MultiplierChoice>("choice");
    for (int digits = 1; digits <= 4; ++digits) {
        for (const MultiplierChoice choice : everyChoice)
            QTest::addRow("%d digits, %s", digits, choiceName(choice).constData()) << digits << choice;
    }
}

// Draws 600 exercises for a learner with no records and checks each against the digit count, the
// group and a product of at most five digits. Over all draws, every leading digit from 1 to 9 must
// turn up, and each multiplier of the group must be drawn more than half its even share: with
// three multipliers that is more than 600 / 3 / 2 = 100 times.
void TestPractice::keepsToDigitsAndGroup()
{
    QFETCH(int, digits);
    QFETCH(MultiplierChoice, choice);
    const std::vector<int> group = engine::multipliersOf(choice);
    const Learner nothingYet;
    Practice practice(20261213);
    std::map<int, int> byMultiplier;
    std::set<int> leadingDigits;
    constexpr int draws = 600;
    for (int i = 0; i < draws; ++i) {
        const SetExercise set = practice.next(digits, choice, nothingYet, 0);
        QCOMPARE(digitsOf(set.multiplicand), digits);
        QVERIFY(set.multiplicand > 0);
        QVERIFY2(std::find(group.begin(), group.end(), set.multiplier) != group.end(),
                 qPrintable(QString::number(set.multiplier)));
        QVERIFY(engine::productLength(set.multiplicand * set.multiplier) <= 5);
        ++byMultiplier[set.multiplier];
        // The leading digit is read from the first character of the number's text.
        leadingDigits.insert(std::to_string(set.multiplicand).front() - '0');
    }
    QCOMPARE(leadingDigits, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (const int multiplier : group)
        QVERIFY2(byMultiplier[multiplier] > draws / int(group.size()) / 2, qPrintable(QString::number(multiplier)));
}

void TestPractice::repeatableBySeed()
{
    // Plays 300 rounds: the choice cycles through everyChoice, the digit count through 1 to 4, and
    // the day rises by one every 50 rounds. Each result goes back to both the practice and the
    // learner, so any state either keeps shapes the later draws.
    const auto play = [](std::uint64_t seed) {
        Practice practice(seed);
        Learner learner;
        std::vector<SetExercise> sets;
        for (int i = 0; i < 300; ++i) {
            const MultiplierChoice choice = everyChoice[i % std::size(everyChoice)];
            const SetExercise set = practice.next(1 + i % 4, choice, learner, i / 50);
            // Every third one goes wrong at the units, so that comebacks are drawn too.
            const ExerciseResult result =
                worked(set.multiplicand, set.multiplier, i % 3 == 0 ? std::optional(StepKind::FirstNumber) : std::nullopt);
            // The practice learns of the result before the learner records it; both runs keep this
            // order, so they stay comparable.
            practice.finished(result);
            learner.record(result, i / 50);
            sets.push_back(set);
        }
        return sets;
    };
    const std::vector<SetExercise> first = play(42);
    // The same seed must replay the same 300 exercises, and the next seed must change at least one
    // of them.
    QVERIFY(first == play(42));
    QVERIFY(first != play(43));
}

void TestPractice::neverTheSameTwiceInARow_data()
{
    QTest::addColumn<MultiplierChoice>("choice");
    QTest::addColumn<bool>("slips");
    QTest::addColumn<int>("weakMultiplier");
    for (const MultiplierChoice choice : {MultiplierChoice::ZeroOneTwo, MultiplierChoice::ThreeFour,
                                          MultiplierChoice::EightNine, MultiplierChoice::WhatIGetWrong}) {
        QTest::addRow("%s", choiceName(choice).constData()) << choice << false << 0;
        QTest::addRow("%s, every one with a slip", choiceName(choice).constData()) << choice << true << 0;
    }
    QTest::newRow("what I get wrong, one-digit product of 9") << MultiplierChoice::WhatIGetWrong << false << 9;
    QTest::newRow("what I get wrong, one-digit product of 9, every one with a slip")
        << MultiplierChoice::WhatIGetWrong << true << 9;
}

// Draws 2000 one-digit exercises and fails if one equals the draw just before it. The first draw
// is compared with an empty optional, so it always passes.
void TestPractice::neverTheSameTwiceInARow()
{
    QFETCH(MultiplierChoice, choice);
    QFETCH(bool, slips);
    QFETCH(int, weakMultiplier);
    // Only one rule is ever got wrong: What I Get Wrong narrows to a handful,
    // or to a single exercise (9 x 1 is the only one-digit product of 9).
    const Learner learner = learnerWeakAt(weakMultiplier, StepKind::SingleDigitProduct, 1);
    Practice practice(7);
    std::optional<SetExercise> before;
    for (int i = 0; i < 2000; ++i) {
        const SetExercise set = practice.next(1, choice, learner, 0);
        QVERIFY2(set != before, qPrintable(QStringLiteral("%1 x %2 after %3").arg(set.multiplicand).arg(set.multiplier).arg(i)));
        if (slips) {
            const std::vector<StepKind> kinds = columnKinds(set.multiplicand, set.multiplier);
            // With slips on, each exercise comes back with a wrong try in the columns of its last
            // column's kind, so comebacks compete with the narrowed WhatIGetWrong pool.
            practice.finished(worked(set.multiplicand, set.multiplier, kinds.back()));
        }
        before = set;
    }
}

void TestPractice::favoursTheWeakMultiplier_data()
{
    QTest::addColumn<int>("today");
    QTest::addColumn<int>("leastOfSeven");
    QTest::addColumn<int>("leastOfOthers");
    QTest::addColumn<int>("mostOfOthers");
    constexpr int draws = 1000;
    QTest::newRow("the same day: only the rule not mastered") << 0 << draws << 0 << 0;
    // The middle step of 7 weighs about 0.68 (0.82 not learned, squared),
    // each other multiplier's review ReviewWeight (0.1): 7 is drawn over
    // four times in ten.
    QTest::newRow("the next day: reviews of the others as well") << 1 << 3 * draws / 8 << 10 << draws / 10;
}

// The learner is weak only at the middle step of 7 with three-digit multiplicands. On day 0, every
// one of the 1000 draws must be a 7. On day 1, 7 needs at least 3 * 1000 / 8 = 375 draws, and each
// other multiplier needs between 10 and 100.
void TestPractice::favoursTheWeakMultiplier()
{
    QFETCH(int, today);
    QFETCH(int, leastOfSeven);
    QFETCH(int, leastOfOthers);
    QFETCH(int, mostOfOthers);
    const Learner learner = learnerWeakAt(7, StepKind::MiddleNumber, 3);
    // These checks confirm the setup before the draws: the weak rule is not mastered, and a
    // neighbouring rule of the same multiplier is.
    QVERIFY(!learner.mastered({7, StepKind::MiddleNumber}));
    QVERIFY(learner.mastered({7, StepKind::FirstNumber}));
    Practice practice(99);
    std::map<int, int> byMultiplier;
    constexpr int draws = 1000;
    for (int i = 0; i < draws; ++i)
        ++byMultiplier[practice.next(3, MultiplierChoice::WhatIGetWrong, learner, today).multiplier];
    QVERIFY2(byMultiplier[7] >= leastOfSeven, qPrintable(QString::number(byMultiplier[7])));
    for (int multiplier = 0; multiplier <= 9; ++multiplier) {
        if (multiplier != 7)
            QVERIFY2(byMultiplier[multiplier] >= leastOfOthers && byMultiplier[multiplier] <= mostOfOthers,
                     qPrintable(QStringLiteral("%1 drawn %2 times").arg(multiplier).arg(byMultiplier[multiplier])));
    }
}

void TestPractice::favoursTheWeakColumns_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<StepKind>("kind");
    QTest::addColumn<int>("digits");
    QTest::newRow("last step of 2, three digits") << 2 << StepKind::LastNumber << 3;
    QTest::newRow("one-digit product of 2") << 2 << StepKind::SingleDigitProduct << 1;
    QTest::newRow("one-digit product of 3") << 3 << StepKind::SingleDigitProduct << 1;
}

void TestPractice::favoursTheWeakColumns()
{
    QFETCH(int, multiplier);
    QFETCH(StepKind, kind);
    QFETCH(int, digits);
    // smallest is the least multiplicand with that many digits: 1 for one digit, 100 for three.
    int smallest = 1;
    for (int d = 1; d < digits; ++d)
        smallest *= 10;
    int withKind = 0;
    for (int m = smallest; m < smallest * 10; ++m)
        withKind += hasColumnOf({m, multiplier}, kind);
    // uniformShare is the fraction of all multiplicands of that length whose exercise has a column
    // of the kind. For three digits, withKind counts over 100 to 999, and smallest * 9 = 900 is
    // how many numbers there are.
    const double uniformShare = double(withKind) / (smallest * 9);

    const Learner learner = learnerWeakAt(multiplier, kind, digits);
    Practice practice(5);
    int drawn = 0;
    int drawnWithKind = 0;
    for (int i = 0; i < 1000; ++i) {
        const SetExercise set = practice.next(digits, MultiplierChoice::WhatIGetWrong, learner, 0);
        if (set.multiplier != multiplier)
            continue;
        ++drawn;
        drawnWithKind += hasColumnOf(set, kind);
    }
    // At least 200 of the 1000 draws must use the weak multiplier, and among those, the share with
    // a column of the weak kind must beat uniformShare by more than 0.15.
    QVERIFY2(drawn >= 200, qPrintable(QString::number(drawn)));
    const double share = double(drawnWithKind) / drawn;
    QVERIFY2(share > uniformShare + 0.15, qPrintable(QStringLiteral("%1 against %2").arg(share).arg(uniformShare)));
}

void TestPractice::heaviestColumnsTogether_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QList<StepKind>>("weak");
    QTest::addColumn<int>("today");
    QTest::addColumn<bool>("slipAtFirst");
    QTest::addColumn<QList<StepKind>>("together");
    using K = StepKind;
    // 2 x 10 to 2 x 49 has no last step, 3 x 100 to 3 x 333 none either.
    QTest::newRow("first and last step of 2") << 2 << 2 << QList{K::FirstNumber, K::LastNumber} << 0 << false
                                               << QList{K::FirstNumber, K::LastNumber};
    QTest::newRow("middle and last step of 3, three digits")
        << 3 << 3 << QList{K::MiddleNumber, K::LastNumber} << 0 << false << QList{K::MiddleNumber, K::LastNumber};
    QTest::newRow("first step of 2, its last step due for review")
        << 2 << 2 << QList{K::FirstNumber} << 1 << false << QList{K::FirstNumber, K::LastNumber};
    QTest::newRow("a slip at the first step of 2 comes back with its weak last step")
        << 2 << 2 << QList{K::LastNumber} << 0 << true << QList{K::LastNumber};
}

// Weak skills get a chance of 0.2 and every other skill stays near certain. Over 20 seeds of 20
// draws each, every draw with the multiplier must contain a column of each kind in together, and
// at least 100 of the 400 draws must use that multiplier.
void TestPractice::heaviestColumnsTogether()
{
    QFETCH(int, multiplier);
    QFETCH(int, digits);
    QFETCH(QList<StepKind>, weak);
    QFETCH(int, today);
    QFETCH(bool, slipAtFirst);
    QFETCH(QList<StepKind>, together);
    std::vector<std::pair<engine::Skill, double>> unsure;
    for (const StepKind kind : weak)
        unsure.push_back({{multiplier, kind}, 0.2});
    const Learner learner = learnerWith(unsure);
    int drawn = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Practice practice(seed);
        // The slip on 23 x 2 is reported before any draw, so the first draws of each seed already
        // know about it.
        if (slipAtFirst)
            practice.finished(worked(23, multiplier, StepKind::FirstNumber));
        for (int i = 0; i < 20; ++i) {
            const SetExercise set = practice.next(digits, MultiplierChoice::WhatIGetWrong, learner, today);
            if (set.multiplier != multiplier)
                continue;
            ++drawn;
            for (const StepKind kind : together)
                QVERIFY2(hasColumnOf(set, kind), qPrintable(QStringLiteral("%1 x %2").arg(set.multiplicand).arg(multiplier)));
        }
    }
    QVERIFY2(drawn >= 100, qPrintable(QString::number(drawn)));
}

// On day 0 nothing is due, and every step kind of 4 sits at 0.96 while the rest sit at 0.9999. 4
// must then take at least 800 of 1000 two-digit draws.
void TestPractice::leastSureWhenAllIsMastered()
{
    // Everything is mastered and nothing due; the rules of 4 were mastered
    // only just.
    std::vector<std::pair<engine::Skill, double>> unsure;
    for (const StepKind kind : engine::StepKinds)
        unsure.push_back({{4, kind}, 0.96});
    const Learner learner = learnerWith(unsure);
    Practice practice(11);
    int fours = 0;
    constexpr int draws = 1000;
    for (int i = 0; i < draws; ++i)
        fours += practice.next(2, MultiplierChoice::WhatIGetWrong, learner, 0).multiplier == 4;
    QVERIFY2(fours >= 8 * draws / 10, qPrintable(QString::number(fours)));
}

void TestPractice::slipsComeBack_data()
{
    QTest::addColumn<MultiplierChoice>("choice");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<StepKind>("kind");
    QTest::addColumn<int>("digits");
    QTest::newRow("middle step of 6, all") << MultiplierChoice::All << 352 << 6 << StepKind::MiddleNumber << 3;
    QTest::newRow("middle step of 6, 5 6 7") << MultiplierChoice::FiveSixSeven << 352 << 6 << StepKind::MiddleNumber << 3;
    QTest::newRow("last step of 2, other digits") << MultiplierChoice::All << 71 << 2 << StepKind::LastNumber << 3;
    QTest::newRow("first step of 9, what I get wrong")
        << MultiplierChoice::WhatIGetWrong << 4 << 9 << StepKind::FirstNumber << 1;
    QTest::newRow("one-digit product of 3, 3 4") << MultiplierChoice::ThreeFour << 2 << 3 << StepKind::SingleDigitProduct << 1;
    QTest::newRow("middle step of 8, four digits") << MultiplierChoice::All << 97 << 8 << StepKind::MiddleNumber << 4;
}

// Reports one slip to a fresh practice, then draws four exercises. A draw counts as the slip
// coming back when it has the same multiplier, a different multiplicand, the asked digit count and
// a column of the slipped kind. The 71 x 2 row shows the digit count can differ from the slipped
// exercise's.
void TestPractice::slipsComeBack()
{
    QFETCH(MultiplierChoice, choice);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(StepKind, kind);
    QFETCH(int, digits);
    const Learner learner;
    // A draw can match by chance, so a comeback only shows over many seeds:
    // it is there by the fourth draw every time, but not always by the second.
    constexpr int seeds = 40;
    int seedsWithAnEarlyMatch = 0;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        Practice practice(seed);
        practice.finished(worked(multiplicand, multiplier, kind));
        bool cameBack = false;
        for (int i = 0; i < 4; ++i) {
            const SetExercise set = practice.next(digits, choice, learner, 0);
            cameBack = cameBack
                || (set.multiplier == multiplier && set.multiplicand != multiplicand
                    && digitsOf(set.multiplicand) == digits && hasColumnOf(set, kind));
            // After the second draw, the seed is counted if the comeback has shown already. Not
            // every seed may be counted, so at least one seed must need a third or fourth draw.
            if (i == 1)
                seedsWithAnEarlyMatch += cameBack;
        }
        QVERIFY2(cameBack, qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
    QVERIFY2(seedsWithAnEarlyMatch < seeds, "back before two other exercises");
}

// A slip on 352 x 6 must not bring a 6 while the 8 9 group is chosen, even after six draws. The
// first draw from 5 6 7 must then be the comeback: a 6 with a different multiplicand, for each of
// 20 seeds.
void TestPractice::comebackWaitsForItsGroup()
{
    const Learner learner;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Practice practice(seed);
        practice.finished(worked(352, 6, StepKind::MiddleNumber));
        for (int i = 0; i < 6; ++i)
            QCOMPARE_NE(practice.next(3, MultiplierChoice::EightNine, learner, 0).multiplier, 6);
        const SetExercise set = practice.next(3, MultiplierChoice::FiveSixSeven, learner, 0);
        QCOMPARE(set.multiplier, 6);
        QCOMPARE_NE(set.multiplicand, 352);
    }
}

// Runs the test slots without creating an application object.
QTEST_APPLESS_MAIN(TestPractice)
#include "tst_practice.moc"
