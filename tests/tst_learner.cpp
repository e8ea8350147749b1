// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner.h"
#include "practice.h"
#include "session.h"

#include <QTest>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

using engine::ColumnResult;
using engine::ExerciseResult;
using engine::Learner;
using engine::MultiplierChoice;
using engine::Practice;
using engine::SetExercise;
using engine::Skill;
using engine::SkillState;
using engine::StepKind;
using engine::Tracing;

namespace {

// A skill's chance below mastery, and how a mastered one stands.
struct Known {
    int multiplier;
    StepKind kind;
    double learned;
    // No value means never answered right. standing() hands it to restore as it is.
    std::optional<int> lastRightDay;
    // The place on the wait list of a mastered skill. reviewSchedule shows step 0 waits 1 day,
    // step 1 waits 3, step 2 waits 7, step 3 waits 14, and step 4, which stays at 4, waits 30
    // days, each counted from the last right day.
    int reviewStep = 0;
};

// How often a multiplier may be drawn, as a share of the draws.
struct Share {
    int multiplier;
    // Inclusive bounds on the fraction of draws that fall on the multiplier. whatIGetWrongDraws
    // takes both bounds as 0 for a multiplier that no Share names.
    double least;
    double most;
};

} // namespace

// These types go into QTest data columns and come out through QFETCH, so each needs a Qt metatype.
Q_DECLARE_METATYPE(StepKind)
Q_DECLARE_METATYPE(Tracing)
Q_DECLARE_METATYPE(std::vector<ColumnResult>)
Q_DECLARE_METATYPE(QList<Known>)
Q_DECLARE_METATYPE(QList<Share>)

namespace {

// Tolerance for the hand-worked chances, which are written to six decimals.
constexpr double closeEnough = 1e-6;

// Kinds of the product's columns from the units, at position 1, up to the product's top digit.
// Each kind is picked by stepKindOf from the lengths of the product and of the multiplicand.
std::vector<StepKind> columnKinds(const SetExercise &exercise)
{
    const int length = engine::productLength(exercise.multiplicand * exercise.multiplier);
    const int digits = engine::productLength(exercise.multiplicand);
    std::vector<StepKind> kinds;
    for (int p = 1; p <= length; ++p)
        kinds.push_back(engine::stepKindOf(length, digits, p));
    return kinds;
}

// True if any column of the product is of the given kind. whatIGetWrongSetsTheSkillsColumn uses it
// to check that a set exercise gives the weak skill a column.
bool hasColumnOf(const SetExercise &exercise, StepKind kind)
{
    const std::vector<StepKind> kinds = columnKinds(exercise);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The exercise worked through every column, right at the first try but
// for the columns of the kind that goes wrong: one wrong try there.
ExerciseResult worked(const SetExercise &exercise, std::optional<StepKind> wrongKind = std::nullopt)
{
    // The result is marked solved, with the true product. Its time is left unset, so a caller that
    // needs one sets it afterwards, as sessionTracesEarlierDays does.
    ExerciseResult result;
    result.multiplicand = exercise.multiplicand;
    result.multiplier = exercise.multiplier;
    result.product = exercise.multiplicand * exercise.multiplier;
    result.solved = true;
    // Positions start at 1, as columnKinds counts them. An empty wrongKind never equals a kind, so
    // with none given every column is right at the first try.
    int position = 0;
    for (const StepKind kind : columnKinds(exercise))
        result.columns.push_back({++position, kind, kind == wrongKind ? 1 : 0});
    return result;
}

// Every skill mastered and last answered right today, so none is due;
// then the exceptions.
Learner standing(const QList<Known> &exceptions, int today)
{
    // Review step 2 means a wait of seven days from today, so none of these defaults is due today.
    // Each exception is restored afterwards over its skill's default.
    Learner learner;
    for (int i = 0; i < engine::SkillCount; ++i)
        learner.restore(engine::skillAt(i), {.learned = 0.99, .lastRightDay = today, .reviewStep = 2});
    for (const Known &known : exceptions)
        learner.restore({known.multiplier, known.kind},
                        {.learned = known.learned, .lastRightDay = known.lastRightDay, .reviewStep = known.reviewStep});
    return learner;
}

// "0R 0R 2W": the first tries at one skill, each a day and right or wrong.
void play(Learner &learner, Skill skill, const QString &script)
{
    // Each word is a day followed by R or W: chopped(1) drops the letter and toInt reads the day,
    // giving 0 if what is left is not a number. Words are played in order.
    for (const QString &attempt : script.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        learner.tried(skill, attempt.endsWith(QLatin1Char('R')), attempt.chopped(1).toInt());
}

} // namespace

// Qt Test runs each private slot in turn. A slot with a _data partner runs once for each row added
// there and reads that row's values with QFETCH.
class TestLearner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void traced_data();
    void traced();
    void startsFromThePrior();
    void masteredFrom_data();
    void masteredFrom();
    void triesInARow_data();
    void triesInARow();
    void countsTheFirstTryOfEachColumn_data();
    void countsTheFirstTryOfEachColumn();
    void reviewSchedule_data();
    void reviewSchedule();
    void restoredStateGoesOnTheSame();
    void skillsInPlay_data();
    void skillsInPlay();
    void whatIGetWrongDraws_data();
    void whatIGetWrongDraws();
    void whatIGetWrongSetsTheSkillsColumn_data();
    void whatIGetWrongSetsTheSkillsColumn();
    void whatIGetWrongOverDays();
    void sessionTracesWhatThePupilTypes_data();
    void sessionTracesWhatThePupilTypes();
    void dayOf_data();
    void dayOf();
    void sessionTracesEarlierDays();
};

// The expected values are worked out by hand from Bayes' rule:
// given = p(1-s) / (p(1-s) + (1-p)g) after a right try,
// given = p s / (p s + (1-p)(1-g)) after a wrong one, then
// given + (1 - given) * learning.
void TestLearner::traced_data()
{
    QTest::addColumn<Tracing>("tracing");
    QTest::addColumn<double>("before");
    QTest::addColumn<bool>("right");
    QTest::addColumn<double>("after");
    // A default Tracing, whose prior startsFromThePrior shows to be 0.2. The rows that start at
    // 0.6 go on from the result of the first row.
    const Tracing usual;
    QTest::newRow("never tried, right") << usual << 0.2 << true << 0.6;
    QTest::newRow("never tried, wrong") << usual << 0.2 << false << 0.175758;
    QTest::newRow("one right, right again") << usual << 0.6 << true << 0.890323;
    QTest::newRow("one right, then wrong") << usual << 0.6 << false << 0.284211;
    QTest::newRow("well learned, a slip") << usual << 0.99 << false << 0.936449;
    QTest::newRow("surely learned, right") << usual << 1.0 << true << 1.0;
    // With p = 1 the formula for a wrong try reduces to s / s = 1, so a skill that is sure cannot
    // be lowered.
    QTest::newRow("surely learned, a slip changes nothing") << usual << 1.0 << false << 1.0;
    // With no guess and no slip, a try settles the matter: right gives p / p = 1 and wrong gives 0
    // / (1 - p) = 0.
    const Tracing exact{.prior = 0.5, .learning = 0, .guess = 0, .slip = 0};
    QTest::newRow("no guess nor slip, right: learned") << exact << 0.5 << true << 1.0;
    QTest::newRow("no guess nor slip, wrong: not learned") << exact << 0.5 << false << 0.0;
    // Worked through for these rows: p 0.5, g and s 0.25. A right try gives 0.375 / (0.375 +
    // 0.125) = 0.75, and a wrong one gives 0.125 / (0.125 + 0.375) = 0.25. With learning 0,
    // nothing is added after that.
    const Tracing even{.prior = 0.5, .learning = 0, .guess = 0.25, .slip = 0.25};
    QTest::newRow("guess and slip a quarter, right") << even << 0.5 << true << 0.75;
    QTest::newRow("guess and slip a quarter, wrong") << even << 0.5 << false << 0.25;
    // With learning 0.5 the same two rows become 0.75 + 0.25 x 0.5 = 0.875 and 0.25 + 0.75 x 0.5 =
    // 0.625.
    const Tracing quick{.prior = 0.5, .learning = 0.5, .guess = 0.25, .slip = 0.25};
    QTest::newRow("half learn at a try, right") << quick << 0.5 << true << 0.875;
    QTest::newRow("half learn at a try, wrong") << quick << 0.5 << false << 0.625;
}

void TestLearner::traced()
{
    QFETCH(Tracing, tracing);
    QFETCH(double, before);
    QFETCH(bool, right);
    QFETCH(double, after);
    // The same values come back in triesInARow and countsTheFirstTryOfEachColumn, where a Learner
    // chains these single-try updates.
    const double got = engine::traced(before, right, tracing);
    QVERIFY2(qAbs(got - after) < closeEnough, qPrintable(QString::number(got, 'f', 7)));
}

void TestLearner::startsFromThePrior()
{
    // A default Learner uses a default Tracing, while one built with a Tracing starts every skill
    // at that tracing's prior.
    const Learner usual;
    QCOMPARE(usual.tracing(), Tracing{});
    const Learner other(Tracing{.prior = 0.3});
    for (int i = 0; i < engine::SkillCount; ++i) {
        const Skill skill = engine::skillAt(i);
        // skillAt and skillIndex must undo each other over all SkillCount skills, since the other
        // tests walk every skill by index.
        QCOMPARE(engine::skillIndex(skill), i);
        QCOMPARE(usual.state(skill), SkillState{.learned = 0.2});
        QCOMPARE(other.state(skill).learned, 0.3);
        QVERIFY(!usual.mastered(skill));
        QCOMPARE(usual.reviewDay(skill), std::nullopt);
    }
}

void TestLearner::masteredFrom_data()
{
    QTest::addColumn<double>("learned");
    QTest::addColumn<bool>("mastered");
    QTest::newRow("the prior") << 0.2 << false;
    QTest::newRow("just below") << 0.9499999 << false;
    // Mastery is learned at or above 0.95, so the threshold itself counts.
    QTest::newRow("exactly the threshold") << 0.95 << true;
    QTest::newRow("surely learned") << 1.0 << true;
}

void TestLearner::masteredFrom()
{
    QFETCH(double, learned);
    QFETCH(bool, mastered);
    Learner learner;
    const Skill skill{6, StepKind::LastNumber};
    // With lastRightDay 3 and reviewStep left at 0, a mastered skill is due one day later, on day
    // 4. A skill not mastered has no review day.
    learner.restore(skill, {.learned = learned, .lastRightDay = 3});
    QCOMPARE(learner.mastered(skill), mastered);
    QCOMPARE(learner.reviewDay(skill), mastered ? std::optional(4) : std::nullopt);
    // Restoring one kind of multiplier 6 leaves its other kinds at the prior.
    QVERIFY(!learner.mastered({6, StepKind::MiddleNumber}));
}

void TestLearner::triesInARow_data()
{
    QTest::addColumn<QString>("tries");
    QTest::addColumn<double>("learned");
    QTest::addColumn<bool>("mastered");
    QTest::newRow("two right: not yet") << "0R 0R" << 0.890323 << false;
    // Two right tries reach only 0.890323, below 0.95. A third takes the chance to 0.977351, past
    // the threshold.
    QTest::newRow("three right: mastered") << "0R 0R 0R" << 0.977351 << true;
    QTest::newRow("wrong, then three right") << "0W 0R 0R 0R" << 0.974158 << true;
    QTest::newRow("two wrong") << "0W 0W" << 0.172068 << false;
    // One slip after mastery drops 0.977351 to 0.867064, which loses mastery. A single further
    // right try wins it back.
    QTest::newRow("mastered, then a slip") << "0R 0R 0R 0W" << 0.867064 << false;
    QTest::newRow("a slip made good") << "0R 0R 0R 0W 0R" << 0.971994 << true;
}

void TestLearner::triesInARow()
{
    QFETCH(QString, tries);
    QFETCH(double, learned);
    QFETCH(bool, mastered);
    Learner learner;
    const Skill skill{7, StepKind::MiddleNumber};
    play(learner, skill, tries);
    QVERIFY2(qAbs(learner.state(skill).learned - learned) < closeEnough,
             qPrintable(QString::number(learner.state(skill).learned, 'f', 7)));
    QCOMPARE(learner.mastered(skill), mastered);
}

void TestLearner::countsTheFirstTryOfEachColumn_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<std::vector<ColumnResult>>("columns");
    QTest::addColumn<int>("counted");
    // The chance for each step kind after the exercise: first, middle,
    // last, one-digit product.
    QTest::addColumn<QList<double>>("learned");
    // The only three values a skill can hold after at most one traced try from the prior:
    // untouched, one right, one wrong.
    constexpr double never = 0.2;
    constexpr double right = 0.6;
    constexpr double wrong = 0.175758;
    QTest::newRow("right at the first try")
        << 4 << std::vector<ColumnResult>{{1, StepKind::FirstNumber, 0, false}} << 1
        << QList<double>{right, never, never, never};
    QTest::newRow("one wrong try before the right digit")
        << 4 << std::vector<ColumnResult>{{1, StepKind::FirstNumber, 1, false}} << 1
        << QList<double>{wrong, never, never, never};
    // Only the first try at a column is traced, so any count of wrong tries above zero gives the
    // same wrong update.
    QTest::newRow("four wrong tries weigh as one")
        << 4 << std::vector<ColumnResult>{{1, StepKind::FirstNumber, 4, false}} << 1
        << QList<double>{wrong, never, never, never};
    // A column done with the answer shown is neither traced nor counted, whatever was typed.
    QTest::newRow("right with the answer shown")
        << 4 << std::vector<ColumnResult>{{1, StepKind::FirstNumber, 0, true}} << 0
        << QList<double>{never, never, never, never};
    QTest::newRow("wrong with the answer shown")
        << 4 << std::vector<ColumnResult>{{1, StepKind::FirstNumber, 2, true}} << 0
        << QList<double>{never, never, never, never};
    // Columns of the same kind in one exercise are traced one after the other. The two right
    // middle columns therefore chain to 0.890323, as two right tries do.
    QTest::newRow("each column of a kind counts")
        << 9
        << std::vector<ColumnResult>{{1, StepKind::FirstNumber, 0, false},
                                     {2, StepKind::MiddleNumber, 0, false},
                                     {3, StepKind::MiddleNumber, 0, false},
                                     {4, StepKind::LastNumber, 1, false}}
        << 4 << QList<double>{right, 0.890323, wrong, never};
    // The first column is right and the middle one wrong after three tries; both count. The last
    // is not traced because the answer was shown.
    QTest::newRow("answer shown half way")
        << 2
        << std::vector<ColumnResult>{{1, StepKind::FirstNumber, 0, false},
                                     {2, StepKind::MiddleNumber, 3, false},
                                     {3, StepKind::LastNumber, 0, true}}
        << 2 << QList<double>{right, wrong, never, never};
    QTest::newRow("one-digit product of 0")
        << 0 << std::vector<ColumnResult>{{1, StepKind::SingleDigitProduct, 0, false}} << 1
        << QList<double>{never, never, never, right};
    // An exercise with no columns records nothing and returns 0.
    QTest::newRow("left before any try") << 5 << std::vector<ColumnResult>{} << 0
                                         << QList<double>{never, never, never, never};
}

void TestLearner::countsTheFirstTryOfEachColumn()
{
    QFETCH(int, multiplier);
    QFETCH(std::vector<ColumnResult>, columns);
    QFETCH(int, counted);
    QFETCH(QList<double>, learned);
    // Only the multiplier and the columns are filled in. The traced skills must come from the
    // result's multiplier and each column's kind.
    ExerciseResult result;
    result.multiplier = multiplier;
    result.columns = columns;
    Learner learner;
    // record returns the number of columns it traced.
    QCOMPARE(learner.record(result, 0), counted);
    for (int i = 0; i < engine::SkillCount; ++i) {
        const Skill skill = engine::skillAt(i);
        // Every skill of another multiplier must stay at the prior, 0.2.
        const double expected = skill.multiplier == multiplier ? learned[int(skill.kind)] : 0.2;
        QVERIFY2(qAbs(learner.state(skill).learned - expected) < closeEnough,
                 qPrintable(QStringLiteral("%1 at step %2: %3").arg(skill.multiplier).arg(int(skill.kind))
                                .arg(learner.state(skill).learned)));
    }
}

void TestLearner::reviewSchedule_data()
{
    QTest::addColumn<QString>("tries");
    QTest::addColumn<bool>("mastered");
    QTest::addColumn<int>("reviewStep");
    QTest::addColumn<int>("reviewDay"); // -1: none
    QTest::newRow("not mastered: no review") << "0R 0R" << false << 0 << -1;
    QTest::newRow("mastered: back the next day") << "0R 0R 0R" << true << 0 << 1;
    // Each right review moves one step up the list and waits from that day: day 1 at step 1 waits
    // 3 to day 4, and day 4 at step 2 waits 7 to day 11. So it goes on up to 55 + 30 = 85.
    QTest::newRow("first review right: 3 days") << "0R 0R 0R 1R" << true << 1 << 4;
    QTest::newRow("second review right: 7 days") << "0R 0R 0R 1R 4R" << true << 2 << 11;
    QTest::newRow("third review right: 14 days") << "0R 0R 0R 1R 4R 11R" << true << 3 << 25;
    QTest::newRow("fourth review right: 30 days") << "0R 0R 0R 1R 4R 11R 25R" << true << 4 << 55;
    QTest::newRow("30 days from then on") << "0R 0R 0R 1R 4R 11R 25R 55R" << true << 4 << 85;
    // A right try before the review is due keeps the step but restarts the wait from its own day:
    // 2 + 3 = 5.
    QTest::newRow("right before the review: same wait from that day") << "0R 0R 0R 1R 2R" << true << 1 << 5;
    // A late review still moves up a step, waiting from the day it was made: 3 + 3 = 6.
    QTest::newRow("a review made late counts") << "0R 0R 0R 3R" << true << 1 << 6;
    // A wrong try on a mastered skill drops it to step 0 and leaves the last right day at 4. The
    // review then falls on 4 + 1 = 5, already past, so the skill stays due.
    QTest::newRow("a slip at a review: due again") << "0R 0R 0R 1R 4R 11W" << true << 0 << 5;
    QTest::newRow("a slip before the review: due again") << "0R 0R 0R 1R 4R 5W" << true << 0 << 5;
    // The first right try after a slip does not move up: it stays at step 0 with a one-day wait,
    // 11 + 1 = 12. The next right try, on day 12, reaches step 1, 12 + 3 = 15.
    QTest::newRow("after a slip, right: the first wait again") << "0R 0R 0R 1R 4R 11W 11R" << true << 0 << 12;
    QTest::newRow("after a slip, two reviews right") << "0R 0R 0R 1R 4R 11W 11R 12R" << true << 1 << 15;
    // Losing mastery removes the review day. Winning it back on day 2 starts again at step 0, due
    // on day 3.
    QTest::newRow("a slip that costs the mastery") << "0R 0R 0R 0W" << false << 0 << -1;
    QTest::newRow("mastered again after a slip") << "0R 0R 0R 0W 2R" << true << 0 << 3;
}

void TestLearner::reviewSchedule()
{
    QFETCH(QString, tries);
    QFETCH(bool, mastered);
    QFETCH(int, reviewStep);
    QFETCH(int, reviewDay);
    Learner learner;
    const Skill skill{3, StepKind::LastNumber};
    play(learner, skill, tries);
    QCOMPARE(learner.mastered(skill), mastered);
    QCOMPARE(learner.state(skill).reviewStep, reviewStep);
    // With no review day the skill must never come due, even a thousand days on.
    if (reviewDay < 0) {
        QCOMPARE(learner.reviewDay(skill), std::nullopt);
        QVERIFY(!learner.dueForReview(skill, 1000));
        return;
    }
    QCOMPARE(learner.reviewDay(skill), std::optional(reviewDay));
    // Due on the review day itself and on any later day, but not on the day before.
    QVERIFY(!learner.dueForReview(skill, reviewDay - 1));
    QVERIFY(learner.dueForReview(skill, reviewDay));
    QVERIFY(learner.dueForReview(skill, reviewDay + 40));
}

// What a record keeps of a learner is all there is to it: one put back from
// the kept states goes on exactly as the one it was kept from.
void TestLearner::restoredStateGoesOnTheSame()
{
    // The three skills are left in different states: at review step 2, just after a slip, and not
    // mastered.
    Learner used;
    play(used, {8, StepKind::FirstNumber}, "0R 0R 0R 1R 4R");
    play(used, {8, StepKind::LastNumber}, "0R 0R 0R 1R 4R 5W");
    play(used, {2, StepKind::MiddleNumber}, "0W 1R");
    std::vector<SkillState> kept;
    for (int i = 0; i < engine::SkillCount; ++i)
        kept.push_back(used.state(engine::skillAt(i)));

    Learner restored;
    for (int i = 0; i < engine::SkillCount; ++i)
        restored.restore(engine::skillAt(i), kept[std::size_t(i)]);
    // The further tries include right reviews, a slip and a right try after it. Both learners
    // agree only if the review step and the slip mark come through the restore as they were.
    const QString more = QStringLiteral("11R 12R 15W 15R 16R");
    for (const Skill skill : {Skill{8, StepKind::FirstNumber}, Skill{8, StepKind::LastNumber},
                              Skill{2, StepKind::MiddleNumber}}) {
        play(used, skill, more);
        play(restored, skill, more);
    }
    for (int i = 0; i < engine::SkillCount; ++i) {
        const Skill skill = engine::skillAt(i);
        QCOMPARE(restored.state(skill), used.state(skill));
        QCOMPARE(restored.reviewDay(skill), used.reviewDay(skill));
    }
    // For 8's last step: the slip on day 5 puts it at step 0, and 11R stays at 0 after the slip.
    // 12R goes to 1, 15W drops back to 0, 15R stays at 0, and 16R ends at 1.
    QCOMPARE(restored.state({8, StepKind::LastNumber}).reviewStep, 1);
}

void TestLearner::skillsInPlay_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<StepKind>("kind");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("inPlay");
    QTest::newRow("0 is always one digit") << 0 << StepKind::SingleDigitProduct << 4 << true;
    QTest::newRow("0 has no first step") << 0 << StepKind::FirstNumber << 3 << false;
    QTest::newRow("1 has no last step") << 1 << StepKind::LastNumber << 4 << false;
    QTest::newRow("1 has middle steps from two digits") << 1 << StepKind::MiddleNumber << 2 << true;
    // One times a one-digit number gives a one-digit product, so there is no first step.
    QTest::newRow("1 times one digit is one digit") << 1 << StepKind::FirstNumber << 1 << false;
    QTest::newRow("9 times 1 is one digit") << 9 << StepKind::SingleDigitProduct << 1 << true;
    QTest::newRow("9 times two digits never is") << 9 << StepKind::SingleDigitProduct << 2 << false;
    QTest::newRow("no middle step in one digit") << 2 << StepKind::MiddleNumber << 1 << false;
    QTest::newRow("last step of 2 in four digits") << 2 << StepKind::LastNumber << 4 << true;
    QTest::newRow("first step of 5 in one digit") << 5 << StepKind::FirstNumber << 1 << true;
    // A multiplicand of five digits puts the skill out of play.
    QTest::newRow("no multiplicand of five digits") << 5 << StepKind::FirstNumber << 5 << false;
}

void TestLearner::skillsInPlay()
{
    QFETCH(int, multiplier);
    QFETCH(StepKind, kind);
    QFETCH(int, digits);
    QFETCH(bool, inPlay);
    // skillInPlay says whether a column of the skill's kind can appear in a product of the
    // multiplier and a multiplicand of the given number of digits.
    QCOMPARE(engine::skillInPlay({multiplier, kind}, digits), inPlay);
}

void TestLearner::whatIGetWrongDraws_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QList<Known>>("exceptions"); // to everything mastered, not due
    QTest::addColumn<QList<Share>>("shares");     // multipliers not named: never drawn

    // 4's last step, at 0.6 and last right on day 0, is the only skill below mastery. Everything
    // else is mastered and not due, so only 4 is drawn.
    QTest::newRow("only the rule not mastered")
        << 2 << QList<Known>{{4, StepKind::LastNumber, 0.6, 0}} << QList<Share>{{4, 1, 1}};
    // Weights 0.64 and 0.16, the chances not learned squared: shares 0.8 and 0.2.
    QTest::newRow("the weakest most often")
        << 3 << QList<Known>{{6, StepKind::FirstNumber, 0.2, {}}, {2, StepKind::MiddleNumber, 0.6, 0}}
        << QList<Share>{{6, 0.74, 0.86}, {2, 0.14, 0.26}};
    // Beside 5's first step, every exception is a kind that cannot occur with two-digit
    // multiplicands: one-digit products of 7 and 3, and a first step of 0. Those weak skills are
    // passed over.
    QTest::newRow("a rule out of play does not count")
        << 2
        << QList<Known>{{5, StepKind::FirstNumber, 0.5, 0}, {7, StepKind::SingleDigitProduct, 0.2, {}},
                        {3, StepKind::SingleDigitProduct, 0.2, {}}, {0, StepKind::FirstNumber, 0.2, {}}}
        << QList<Share>{{5, 1, 1}};
    // Both mastered skills fall due on day 10: 9 + 1 at step 0, and 3 + 7 at step 2. Each gets
    // about half the draws.
    QTest::newRow("due for review: back")
        << 2
        << QList<Known>{{3, StepKind::FirstNumber, 0.99, 9, 0}, {8, StepKind::MiddleNumber, 0.99, 3, 2}}
        << QList<Share>{{3, 0.4, 0.6}, {8, 0.4, 0.6}};
    // At step 1 the wait is three days. So 8 + 3 = 11 is not yet due on day 10, while 7 + 3 = 10
    // is.
    QTest::newRow("not yet due: away")
        << 2 << QList<Known>{{3, StepKind::FirstNumber, 0.99, 8, 1}, {5, StepKind::LastNumber, 0.99, 7, 1}}
        << QList<Share>{{5, 1, 1}};
    // Weights 0.64 and ReviewWeight (0.1): shares 0.86 and 0.14.
    QTest::newRow("not mastered before due")
        << 3 << QList<Known>{{8, StepKind::MiddleNumber, 0.2, {}}, {1, StepKind::FirstNumber, 0.99, 9, 0}}
        << QList<Share>{{8, 0.8, 0.92}, {1, 0.08, 0.2}};
    // With nothing weak and nothing due, each multiplier from 0 to 9 gets about a tenth of the
    // draws.
    QList<Share> evenly;
    for (int multiplier = 0; multiplier <= 9; ++multiplier)
        evenly.append({multiplier, 0.07, 0.13});
    QTest::newRow("all mastered, none due: as All") << 3 << QList<Known>{} << evenly;
    // The chances not learned as weights: 0.04 for 4, 0.01 for each other.
    QList<Share> leastSure;
    for (int multiplier = 0; multiplier <= 9; ++multiplier)
        leastSure.append(multiplier == 4 ? Share{4, 0.25, 0.37} : Share{multiplier, 0.05, 0.11});
    // 4's first step at 0.96 is mastered and, last right today, not due. It still weighs most by
    // its chance not learned: 0.04 / 0.13, about 0.31.
    QTest::newRow("all mastered, none due: the least sure first")
        << 3 << QList<Known>{{4, StepKind::FirstNumber, 0.96, 10}} << leastSure;
}

void TestLearner::whatIGetWrongDraws()
{
    QFETCH(int, digits);
    QFETCH(QList<Known>, exceptions);
    QFETCH(QList<Share>, shares);
    constexpr int today = 10;
    // Everything is judged on day 10, so the defaults from standing are last right that day.
    const Learner learner = standing(exceptions, today);
    Practice practice(2027);
    constexpr int draws = 3000;
    std::map<int, int> byMultiplier;
    for (int i = 0; i < draws; ++i) {
        const SetExercise set = practice.next(digits, MultiplierChoice::WhatIGetWrong, learner, today);
        // Every exercise must have a multiplicand of the asked number of digits, whichever
        // multiplier is drawn.
        QCOMPARE(engine::productLength(set.multiplicand), digits);
        ++byMultiplier[set.multiplier];
    }
    for (int multiplier = 0; multiplier <= 9; ++multiplier) {
        const auto named = std::find_if(shares.begin(), shares.end(),
                                        [&](const Share &share) { return share.multiplier == multiplier; });
        // std::map gives 0 for a multiplier never drawn, so its share reads as 0.
        const double share = double(byMultiplier[multiplier]) / draws;
        const double least = named == shares.end() ? 0 : named->least;
        const double most = named == shares.end() ? 0 : named->most;
        QVERIFY2(share >= least && share <= most,
                 qPrintable(QStringLiteral("%1 drawn %2 of the time").arg(multiplier).arg(share)));
    }
}

void TestLearner::whatIGetWrongSetsTheSkillsColumn_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<StepKind>("kind");
    QTest::addColumn<int>("digits");
    QTest::newRow("last step of 4, two digits") << 4 << StepKind::LastNumber << 2;
    QTest::newRow("last step of 2, three digits") << 2 << StepKind::LastNumber << 3;
    QTest::newRow("one-digit product of 3") << 3 << StepKind::SingleDigitProduct << 1;
    QTest::newRow("first step of 3, one digit") << 3 << StepKind::FirstNumber << 1;
    QTest::newRow("middle step of 1, four digits") << 1 << StepKind::MiddleNumber << 4;
}

// The multiplicand is one whose product has a column of the weak skill,
// however few there are (2 times 1 to 4 have a product of one digit, 2
// times 500 to 999 a last step).
void TestLearner::whatIGetWrongSetsTheSkillsColumn()
{
    QFETCH(int, multiplier);
    QFETCH(StepKind, kind);
    QFETCH(int, digits);
    // Every skill is mastered except the one under test, at 0.3 with step 0. With today 0 the
    // others are last right today at step 2, so none is due.
    const Learner learner = standing({{multiplier, kind, 0.3, 0}}, 0);
    Practice practice(12);
    std::optional<SetExercise> before;
    for (int i = 0; i < 500; ++i) {
        const SetExercise set = practice.next(digits, MultiplierChoice::WhatIGetWrong, learner, 0);
        QCOMPARE(set.multiplier, multiplier);
        QCOMPARE(engine::productLength(set.multiplicand), digits);
        QVERIFY2(hasColumnOf(set, kind), qPrintable(QStringLiteral("%1 x %2").arg(set.multiplicand).arg(multiplier)));
        // On the first pass before is empty and can never equal set. After that, no two exercises
        // in a row may be the same.
        QVERIFY(set != before);
        before = set;
    }
}

// A pupil who gets everything right at the first try, but for the middle
// step of 5, over several days of three-digit exercises set by What I Get
// Wrong: the weak rule comes most, the others once mastered only when due.
// Practice is not told how the exercises ended, so that every one is set
// from the learner: the slips at 5 would otherwise come back, one after
// the other, as tst_practice checks.
void TestLearner::whatIGetWrongOverDays()
{
    const Skill weak{5, StepKind::MiddleNumber};
    Learner learner;
    Practice practice(31);
    // Each call sets the day's exercises from the current learner, works each one, records it on
    // that day, and counts how often each multiplier came.
    const auto day = [&](int today, int exercises) {
        std::map<int, int> byMultiplier;
        for (int i = 0; i < exercises; ++i) {
            const SetExercise set = practice.next(3, MultiplierChoice::WhatIGetWrong, learner, today);
            // For 5, worked() gives each middle column one wrong first try, so that skill keeps
            // falling and stays weak.
            const ExerciseResult result = worked(set, set.multiplier == weak.multiplier
                                                          ? std::optional(weak.kind)
                                                          : std::nullopt);
            learner.record(result, today);
            ++byMultiplier[set.multiplier];
        }
        return byMultiplier;
    };

    // Day 0: 200 exercises from a fresh learner, with nothing yet mastered.
    std::map<int, int> first = day(0, 200);
    QVERIFY(!learner.mastered(weak));
    for (int i = 0; i < engine::SkillCount; ++i) {
        const Skill skill = engine::skillAt(i);
        // After day 0, every skill that can come up in three-digit exercises must be mastered
        // except the weak one. Skills out of play stay below mastery.
        QVERIFY2(learner.mastered(skill) == (skill != weak && engine::skillInPlay(skill, 3)),
                 qPrintable(QStringLiteral("%1 at step %2: %3").arg(skill.multiplier).arg(int(skill.kind))
                                .arg(learner.state(skill).learned)));
    }
    // Ten multipliers, at most a handful of exercises each to master them.
    QVERIFY2(first[5] > 150, qPrintable(QString::number(first[5])));

    // Every mastered rule is due the next day, and comes back once: one
    // exercise reviews all its steps.
    std::map<int, int> next = day(1, 100);
    for (int multiplier = 0; multiplier <= 9; ++multiplier) {
        // 5 is left out here, since it is drawn as the weak skill.
        if (multiplier != weak.multiplier)
            QVERIFY2(next[multiplier] >= 1 && next[multiplier] <= 2,
                     qPrintable(QStringLiteral("%1 set %2 times").arg(multiplier).arg(next[multiplier])));
    }
    // With at most 2 exercises for each of the nine others, at least 100 - 18 = 82 go to 5.
    QVERIFY2(next[5] >= 80, qPrintable(QString::number(next[5])));
    // Reviewed right on day 1 at step 0, 7's first step moves to step 1, due on 1 + 3 = 4.
    QCOMPARE(learner.reviewDay({7, StepKind::FirstNumber}), std::optional(4));

    // Nothing due on the days between.
    QCOMPARE(day(2, 50)[5], 50);
    QCOMPARE(day(3, 50)[5], 50);
    std::map<int, int> fourth = day(4, 100);
    for (int multiplier = 0; multiplier <= 9; ++multiplier)
        QVERIFY2(fourth[multiplier] >= 1, qPrintable(QString::number(multiplier)));
    // The review on day 4 moves it to step 2, due on 4 + 7 = 11.
    QCOMPARE(learner.reviewDay({7, StepKind::FirstNumber}), std::optional(11));
}

void TestLearner::sessionTracesWhatThePupilTypes_data()
{
    QTest::addColumn<bool>("answerShown");
    QTest::newRow("answer hidden: traced") << false;
    QTest::newRow("answer shown: not traced") << true;
}

// The session traces each exercise it records on the day it is given, and
// passes over what was typed with the answer shown.
void TestLearner::sessionTracesWhatThePupilTypes()
{
    QFETCH(bool, answerShown);
    // The second argument is a clock that always returns time 0. Until setToday is called, today
    // is 0.
    engine::Session session(5, [] { return engine::Stopwatch::Time(0); });
    QCOMPARE(session.today(), 0);
    session.setToday(738);
    session.setDigits(3);
    // Only 8 and 9 may be drawn as multipliers, as the check after the first exercise expects.
    session.setMultipliers(MultiplierChoice::EightNine);
    session.setAnswerShown(answerShown);

    // follow moves the session's focus to the cell an outcome names, if it names one. The loop
    // below relies on this to type into session.focus() column after column.
    const auto follow = [&](const engine::Outcome &outcome) {
        if (outcome.focus)
            session.moveFocus(*outcome.focus, false);
    };
    follow(session.newExercise());
    const engine::Exercise &sheet = session.exercise();
    const int multiplier = sheet.multiplier();
    const int product = sheet.product();
    const int length = engine::productLength(product);
    QVERIFY(length >= 3 && (multiplier == 8 || multiplier == 9));
    // Digits are typed from the units, at position 1, up. The focus must reach each product cell
    // in that order.
    for (int p = 1; p <= length; ++p) {
        QCOMPARE(session.focus(), (engine::Cell{engine::Family::Product, p}));
        const std::string digit = engine::productDigitAt(product, p);
        // A slip at the units: that column's first try was wrong.
        if (p == 1)
            follow(session.edited(*session.focus(), digit == "9" ? "8" : "9"));
        // The right digit. For the units this comes after the slip, so only the units' first try
        // is wrong.
        follow(session.edited(*session.focus(), digit));
    }
    // Typing the last right digit records the exercise.
    QCOMPARE(session.recorded(), 1);
    QVERIFY(session.exercise().multiplicand() != 0); // the next one set at once

    const Learner &learner = session.learner();
    const SkillState units = learner.state({multiplier, StepKind::FirstNumber});
    const SkillState middle = learner.state({multiplier, StepKind::MiddleNumber});
    // With the answer shown nothing is traced, so every skill keeps its default state.
    if (answerShown) {
        for (int i = 0; i < engine::SkillCount; ++i)
            QCOMPARE(learner.state(engine::skillAt(i)), SkillState{});
        return;
    }
    // One wrong first try from the prior gives 0.175758. There is no right day, and the skill is
    // marked as slipped.
    QVERIFY(qAbs(units.learned - 0.175758) < closeEnough);
    QCOMPARE(units.lastRightDay, std::nullopt);
    QVERIFY(units.slipped);
    // Three-digit multiplicands: two middle steps, both right.
    QVERIFY(qAbs(middle.learned - 0.890323) < closeEnough);
    // Right first tries set the last right day to the session's today, 738.
    QCOMPARE(middle.lastRightDay, std::optional(738));

    // A session given the learner of another day goes on from it.
    engine::Session later(6, [] { return engine::Stopwatch::Time(0); });
    // setLearner hands over the states, so the later session goes on from them.
    later.setLearner(learner);
    QCOMPARE(later.learner().state({multiplier, StepKind::MiddleNumber}), middle);
}

void TestLearner::dayOf_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("day"); // -1: none
    // dayOf counts whole days, with this first row as day 0, and ignores the time of day.
    QTest::newRow("the first day") << "1970-01-01T00:00:00" << 0;
    QTest::newRow("a time of the record") << "2026-12-13T14:05:09" << 20800;
    QTest::newRow("just before midnight") << "2026-12-13T23:59:59" << 20800;
    QTest::newRow("a date alone") << "2026-12-13" << 20800;
    // Days stay one apart across a leap day.
    QTest::newRow("a leap day") << "2024-02-29T08:00:00" << 19782;
    QTest::newRow("the day after a leap day") << "2024-03-01T08:00:00" << 19783;
    // Dates that cannot exist, other layouts and an empty string give no day.
    QTest::newRow("no leap day that year") << "2023-02-29T08:00:00" << -1;
    QTest::newRow("no thirteenth month") << "2026-13-01T08:00:00" << -1;
    QTest::newRow("no day nought") << "2026-12-00T08:00:00" << -1;
    QTest::newRow("not a date") << "yesterday" << -1;
    QTest::newRow("digits out of place") << "2026/12/13 14:05" << -1;
    QTest::newRow("nothing") << "" << -1;
}

void TestLearner::dayOf()
{
    QFETCH(QString, time);
    QFETCH(int, day);
    QCOMPARE(engine::dayOf(time.toStdString()), day < 0 ? std::nullopt : std::optional(day));
}

// Exercises kept from earlier sessions are traced on the days they were
// done, so that a rule mastered then falls due for review as if the
// session had gone on.
void TestLearner::sessionTracesEarlierDays()
{
    std::vector<ExerciseResult> earlier;
    // Four results of 1234 times 7, each with a wrong first try at every middle column and right
    // elsewhere. The last time cannot be read as a day.
    for (const char *time : {"2026-12-10T09:00:00", "2026-12-10T09:01:00", "2026-12-11T09:00:00",
                             "not kept"}) {
        ExerciseResult result = worked({1234, 7}, StepKind::MiddleNumber);
        result.time = time;
        earlier.push_back(result);
    }
    engine::Earlier kept;
    // The day passed to add is used for a result whose time gives no day: here 20803, the
    // session's today.
    for (const ExerciseResult &result : earlier)
        kept.add(result, 20803);
    engine::Session session(9, [] { return engine::Stopwatch::Time(0); });
    session.setToday(20803);
    session.restore(kept);
    // Days come from the kept times by dayOf's count: two results on 20797, one on 20798, and the
    // unreadable one on 20803.
    QCOMPARE(session.allDays().solved(), 4);
    QCOMPARE(session.allDays().solvedOn(20797), 2);
    QCOMPARE(session.allDays().solvedOn(20803), 1);

    // The learner the session should end with: the same results recorded in the same order, each
    // on its own day.
    Learner expected;
    expected.record(earlier[0], 20797);
    expected.record(earlier[1], 20797);
    expected.record(earlier[2], 20798);
    expected.record(earlier[3], 20803);
    for (int i = 0; i < engine::SkillCount; ++i)
        QCOMPARE(session.learner().state(engine::skillAt(i)), expected.state(engine::skillAt(i)));
    // The first step right on the 10th, twice, and on the 11th: mastered on
    // the 11th. The time nobody kept counts as today, past the review due
    // on the 12th: the next wait is three days.
    const Skill first{7, StepKind::FirstNumber};
    QCOMPARE(session.learner().state(first).lastRightDay, std::optional(20803));
    QCOMPARE(session.learner().state(first).reviewStep, 1);
    // Every middle column's first try was wrong in all four results, so that skill stays below
    // mastery.
    QVERIFY(!session.learner().mastered({7, StepKind::MiddleNumber}));
}

// QTEST_APPLESS_MAIN builds a main without an application object, which runs every private slot of
// TestLearner.
QTEST_APPLESS_MAIN(TestLearner)
#include "tst_learner.moc"
