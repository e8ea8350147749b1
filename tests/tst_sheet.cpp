// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise as a model: whole exercises played on the sheet without any
// widget, the focus followed as a window follows it.

#include "convert.h"
#include "session.h"

#include <QTest>

#include <string>

using engine::Cell;
using engine::Family;
using engine::Outcome;
using engine::StepKind;
using engine::Verdict;

namespace {

// Plays the pupil's part in a session without a window: the session moves
// the focus itself, leaving the cell that had it and entering the next, as
// the window's focus events do.
class SheetPupil
{
public:
    SheetPupil() { move({Family::Multiplicand, 4}, false); }

    engine::Session session{1, [] { return engine::Stopwatch::Time(0); }};
    const engine::Exercise &sheet = session.exercise();
    std::vector<engine::Problem> problems;
    int praises = 0;
    // How the columns of the last praised exercise went.
    std::vector<engine::ColumnResult> praisedColumns;

    Cell focus() const { return session.focus().value_or(Cell{Family::Multiplicand, 0}); }

    // Types one multiplicand digit after another from the leftmost cell in
    // use, then the multiplier, then leaves the multiplier as TAB does.
    void setExercise(const std::string &multiplicand, const std::string &multiplier)
    {
        move({Family::Multiplicand, int(multiplicand.size())}, true);
        for (const char digit : multiplicand)
            follow(session.edited(focus(), std::string(1, digit)));
        follow(session.edited(focus(), multiplier));
        move({Family::Product, 1}, false);
    }

    Outcome typeIntoProduct(const std::string &text)
    {
        const Outcome outcome = session.edited(focus(), text);
        follow(outcome);
        return outcome;
    }

    // A move of the focus, by the program or by the pupil.
    void move(Cell target, bool byPupil)
    {
        session.moveFocus(target, byPupil, [this](const Outcome &outcome) { seen(outcome); });
    }

    void follow(const Outcome &outcome)
    {
        seen(outcome);
        if (outcome.verdict == Verdict::Completed) {
            ++praises;
            praisedColumns = session.progress().exercises().back().columns;
            follow(session.next());
            return;
        }
        if (outcome.focus && !(*outcome.focus == focus()))
            move(*outcome.focus, false);
    }

    void seen(const Outcome &outcome)
    {
        if (outcome.problem != engine::Problem::None)
            problems.push_back(outcome.problem);
    }

    std::string tens() const
    {
        std::string shown;
        for (int p = 1; p <= engine::TensLabels; ++p)
            shown += !sheet.tensShown(p) ? "-" : sheet.tensText(p).empty() ? "_" : sheet.tensText(p);
        return shown;
    }
};

QString describe(const std::string &multiplicand, int multiplier, int column)
{
    return QStringLiteral("%1 x %2, column %3").arg(QString::fromStdString(multiplicand)).arg(multiplier).arg(column);
}

} // namespace

class TestSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeExercise_data();
    void wholeExercise();
    void methodGivesEveryDigitFromWhatTheSheetShows();
    void wrongDigitsAreRefusedAndRecorded();
    void emptyProductCellHoldsOnlyThePupil();
    void gapsBecomeZeros();
    void sheetThatCannotBeReadIsNotStarted_data();
    void sheetThatCannotBeReadIsNotStarted();
    void productCellBeforeTheSheetIsSetUp();
    void clearingKeepsTheRuleAndTheValues();
    void sessionRecordsAndTimesEachExercise();
    void heldExerciseComesBackAsItWas_data();
    void heldExerciseComesBackAsItWas();
    void heldExerciseThatDoesNotFitIsDropped_data();
    void heldExerciseThatDoesNotFitIsDropped();
    void heldExerciseWithAPastedDigit();
    void recordedBeforeTheRecordIsReadStays();
};

void TestSheet::wholeExercise_data()
{
    QTest::addColumn<QString>("multiplicand");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QStringList>("tens");
    QTest::addColumn<QString>("ring");
    QTest::newRow("4567x7 carries one each time") << "4567" << "7"
                                                  << QStringList{"1----", "_1---", "__1--", "___1-"} << "12344";
    QTest::newRow("4567x3 the method's tens") << "4567" << "3"
                                              << QStringList{"1----", "_1---", "__1--", "___1-"} << "12344";
    QTest::newRow("809x4 only the tens column") << "809" << "4"
                                                << QStringList{"-----", "-1---", "-_---"} << "1233";
    QTest::newRow("9999x9 never carries") << "9999" << "9"
                                          << QStringList{"-----", "-----", "-----", "-----"} << "12344";
    QTest::newRow("5x3 one digit, two columns") << "5" << "3" << QStringList{"1----"} << "11";
    QTest::newRow("3x3 one column") << "3" << "3" << QStringList{} << "1";
}

void TestSheet::wholeExercise()
{
    QFETCH(QString, multiplicand);
    QFETCH(QString, multiplier);
    QFETCH(QStringList, tens);
    QFETCH(QString, ring);
    SheetPupil pupil;
    pupil.setExercise(multiplicand.toStdString(), multiplier.toStdString());
    const std::string product = engine::intToStr(pupil.sheet.product());
    QCOMPARE(pupil.sheet.product(), multiplicand.toInt() * multiplier.toInt());

    QString rings;
    for (int p = 1; p <= int(product.size()); ++p) {
        QCOMPARE(pupil.focus(), (Cell{Family::Product, p}));
        QCOMPARE(pupil.sheet.highlighted(), p);
        rings += QString::number(pupil.sheet.ringColumn());
        const Outcome outcome = pupil.typeIntoProduct(product.substr(product.size() - p, 1));
        if (p < int(product.size())) {
            QCOMPARE(outcome.verdict, Verdict::Accepted);
            QCOMPARE(QString::fromStdString(pupil.tens()), tens.at(p - 1));
        } else {
            QCOMPARE(outcome.verdict, Verdict::Completed);
        }
    }
    QCOMPARE(rings, ring);
    QCOMPARE(pupil.praises, 1);
    QCOMPARE(pupil.sheet.solvedCount(), 1);
    QCOMPARE(pupil.focus(), (Cell{Family::Multiplicand, 4}));
    QCOMPARE(pupil.sheet.typedProduct(), std::string());
    QVERIFY(pupil.problems.empty());
}

// Every multiplicand a pupil can type (leading zeros included) by every
// multiplier: the digit the method gives from what the sheet shows, the
// multiplicand digits and the carried tens of the column to the right, is
// the digit the sheet accepts.
void TestSheet::methodGivesEveryDigitFromWhatTheSheetShows()
{
    SheetPupil pupil;
    int exercises = 0;
    for (int digits = 1; digits <= engine::MultiplicandCells; ++digits) {
        int limit = 1;
        for (int i = 0; i < digits; ++i)
            limit *= 10;
        for (int value = 0; value < limit; ++value) {
            std::string cells = std::to_string(value);
            cells.insert(0, digits - cells.size(), '0');
            for (int multiplier = 0; multiplier <= 9; ++multiplier) {
                pupil.setExercise(cells, std::to_string(multiplier));
                const engine::Exercise &sheet = pupil.sheet;
                const std::string product = engine::intToStr(sheet.product());
                for (int p = 1; p <= int(product.size()); ++p) {
                    const std::string expected = product.substr(product.size() - p, 1);
                    const StepKind kind = sheet.stepKind();
                    const auto shownDigit = [&](int q) {
                        return q >= 1 && q <= digits ? engine::strToInt(sheet.multiplicandText(q)) : 0;
                    };
                    const std::string carriedText = p >= 2 ? sheet.tensText(p - 1) : std::string();
                    const int carried = carriedText.empty() ? 0 : engine::strToInt(carriedText);
                    const auto method = engine::columnValue(multiplier, kind, shownDigit(p), shownDigit(p - 1), carried);
                    if (method && kind != StepKind::LastNumber && kind != StepKind::SingleDigitProduct
                        && std::to_string(*method % 10) != expected)
                        QFAIL(qPrintable(describe(cells, multiplier, p) + QStringLiteral(": the method gives %1")
                                                                              .arg(*method)));
                    const Verdict verdict = pupil.typeIntoProduct(expected).verdict;
                    const Verdict due = p < int(product.size()) ? Verdict::Accepted : Verdict::Completed;
                    if (verdict != due)
                        QFAIL(qPrintable(describe(cells, multiplier, p) + QStringLiteral(": not taken")));
                }
                ++exercises;
            }
        }
    }
    QCOMPARE(pupil.praises, exercises);
    QVERIFY(pupil.problems.empty());
}

void TestSheet::wrongDigitsAreRefusedAndRecorded()
{
    // 4567 x 7 = 31969: two slips in the units column, one in the hundreds.
    SheetPupil pupil;
    pupil.setExercise("4567", "7");
    QCOMPARE(pupil.typeIntoProduct("8").verdict, Verdict::Refused);
    QCOMPARE(pupil.typeIntoProduct("x").verdict, Verdict::Refused);
    QCOMPARE(pupil.typeIntoProduct("0").verdict, Verdict::Refused);
    QCOMPARE(pupil.sheet.productText(1), std::string());
    QCOMPARE(pupil.focus(), (Cell{Family::Product, 1}));
    QCOMPARE(pupil.tens(), std::string("-----"));
    pupil.typeIntoProduct("9");
    pupil.typeIntoProduct("6");
    QCOMPARE(pupil.typeIntoProduct("1").verdict, Verdict::Refused);
    // A second digit in a cell is emptied, and the column is not counted again.
    for (const char *digit : {"9", "1", "3"})
        pupil.typeIntoProduct(digit);
    QCOMPARE(pupil.praises, 1);

    std::vector<std::pair<int, int>> columns;
    for (const engine::ColumnResult &column : pupil.praisedColumns)
        columns.emplace_back(column.position, column.wrongTries);
    QCOMPARE(columns, (std::vector<std::pair<int, int>>{{1, 2}, {2, 0}, {3, 1}, {4, 0}, {5, 0}}));
    QCOMPARE(pupil.praisedColumns.back().kind, StepKind::LastNumber);
    // The next exercise starts a record of its own.
    QVERIFY(pupil.sheet.columns().empty());
}

void TestSheet::emptyProductCellHoldsOnlyThePupil()
{
    SheetPupil pupil;
    pupil.setExercise("2222", "4");
    pupil.move({Family::Multiplier, 1}, true);
    QCOMPARE(pupil.focus(), (Cell{Family::Product, 1}));
    pupil.typeIntoProduct("8");
    pupil.move({Family::Product, 1}, true);
    QCOMPARE(pupil.focus(), (Cell{Family::Product, 2}));
    // The program's own moves go through.
    QVERIFY(!pupil.session.left({Family::Product, 2}, false).focus);
    QCOMPARE(pupil.sheet.highlighted(), 0);
}

void TestSheet::gapsBecomeZeros()
{
    // 1 _ _ 3: entering the multiplier fills one gap each time.
    engine::Exercise sheet;
    sheet.multiplicandEdited(4, "1");
    QCOMPARE(sheet.multiplicandEdited(1, "3").focus, (Cell{Family::Multiplier, 1}));
    QCOMPARE(sheet.multiplicandText(3), "0");
    QCOMPARE(sheet.multiplicandText(2), "");
    sheet.multiplierEntered();
    QCOMPARE(sheet.multiplicandText(2), "0");
    sheet.multiplierEdited("3");
    QCOMPARE(sheet.product(), 3009);

    // A cell emptied in the middle of the product is a zero when the
    // product is entered next, and the product is that of the sheet.
    SheetPupil pupil;
    pupil.setExercise("1234", "3");
    pupil.typeIntoProduct("2");
    pupil.session.edited({Family::Multiplicand, 3}, "");
    QCOMPARE(pupil.typeIntoProduct("0").verdict, Verdict::None);
    QCOMPARE(pupil.sheet.multiplicandText(3), "0");
    QCOMPARE(pupil.sheet.product(), 3102);
    QCOMPARE(pupil.sheet.productShown(5), false);
}

void TestSheet::sheetThatCannotBeReadIsNotStarted_data()
{
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("a letter") << "a" << int(engine::Problem::InvalidInteger) << "a";
    QTest::newRow("below zero") << "-5" << int(engine::Problem::MultiplierNotADigit) << "";
}

void TestSheet::sheetThatCannotBeReadIsNotStarted()
{
    QFETCH(QString, multiplier);
    QFETCH(int, problem);
    QFETCH(QString, quoted);
    engine::Exercise sheet;
    sheet.multiplicandEdited(4, "9");
    sheet.multiplicandEdited(3, "9");
    sheet.multiplicandEdited(2, "9");
    sheet.multiplicandEdited(1, "9");
    sheet.multiplierEdited("7");
    const Outcome typed = sheet.multiplierEdited(multiplier.toStdString());
    QCOMPARE(int(typed.problem), problem);
    QCOMPARE(QString::fromStdString(typed.quoted), quoted);
    QCOMPARE(sheet.multiplier(), 7);
    QCOMPARE(sheet.rule(), std::optional<int>(7));

    const Outcome entered = sheet.productEntered(1);
    QCOMPARE(int(entered.problem), problem);
    QCOMPARE(QString::fromStdString(entered.quoted), quoted);
    QCOMPARE(entered.focus, (Cell{Family::Multiplier, 1}));
    QCOMPARE(sheet.product(), 69993);
    QCOMPARE(sheet.columnInHand(), 0);
}

void TestSheet::productCellBeforeTheSheetIsSetUp()
{
    engine::Exercise sheet;
    QCOMPARE(sheet.productEntered(3).focus, (Cell{Family::Multiplier, 1}));
    sheet.multiplierEdited("5");
    QCOMPARE(sheet.productEntered(3).focus, (Cell{Family::Multiplicand, 1}));
    QCOMPARE(sheet.columnInHand(), 0);
    QVERIFY(!sheet.ringShown());
}

void TestSheet::clearingKeepsTheRuleAndTheValues()
{
    SheetPupil pupil;
    pupil.setExercise("25", "4");
    for (const char *digit : {"0", "0", "1"})
        pupil.typeIntoProduct(digit);
    const engine::Exercise &sheet = pupil.sheet;
    QCOMPARE(pupil.praises, 1);
    QCOMPARE(sheet.product(), 100);
    QCOMPARE(sheet.rule(), std::optional<int>(4));
    QCOMPARE(sheet.panels(), engine::Panels::RuleAlone);
    QVERIFY(!sheet.guideShown());
    QVERIFY(!sheet.ringShown());
    for (int p = 1; p <= engine::MultiplicandCells; ++p) {
        QVERIFY(sheet.multiplicandShown(p));
        QVERIFY(!sheet.multiplicandMarked(p));
        QCOMPARE(sheet.multiplicandText(p), "");
    }
    QCOMPARE(sheet.multiplierText(), "");
    QCOMPARE(sheet.answer(), std::optional<std::string>(""));
    QCOMPARE(pupil.tens(), std::string("-----"));
}

// The record of a session: a finished exercise with its slips and the time
// the sheet was in front of the pupil; one left after a try counts too; one
// left before any try leaves no trace.
void TestSheet::sessionRecordsAndTimesEachExercise()
{
    SheetPupil pupil;
    qint64 now = 0;
    engine::Session &session = pupil.session;
    session = engine::Session(3, [&now] { return engine::Stopwatch::Time(now); });
    pupil.move({Family::Multiplicand, 4}, false);
    pupil.setExercise("34", "7");
    now += 1500;
    pupil.typeIntoProduct("1");
    session.setWorking(false);
    now += 60000;
    session.setWorking(true);
    now += 500;
    for (const char *digit : {"8", "3", "2"})
        pupil.typeIntoProduct(digit);
    QCOMPARE(session.recorded(), 1);
    const engine::ExerciseResult &done = session.progress().exercises().back();
    QCOMPARE(done.seconds, 2.0);
    QVERIFY(done.solved);
    QCOMPARE(done.wrongColumns(), std::vector<int>{1});

    // A new exercise the tutor sets, left after a slip: in the tallies, not the list.
    const Outcome set = session.newExercise();
    QCOMPARE(set.focus, (Cell{Family::Product, 1}));
    QVERIFY(session.exercise().setByTutor());
    pupil.move(*set.focus, false);
    pupil.typeIntoProduct(session.exercise().product() % 10 == 9 ? "8" : "9");
    session.clearSheet();
    QCOMPARE(session.recorded(), 2);
    QCOMPARE(session.progress().solved(), 1);
    QCOMPARE(session.progress().digits(), (engine::Tally{4, 2}));
    session.clearSheet();
    QCOMPARE(session.recorded(), 2);
}

void TestSheet::heldExerciseComesBackAsItWas_data()
{
    QTest::addColumn<bool>("setByTutor");
    // Into the product: R the right digit of the column in hand, W a wrong
    // one; S shows the answer, s hides it.
    QTest::addColumn<QString>("keys");

    QTest::newRow("set by the tutor, not begun") << true << "";
    QTest::newRow("typed, slips in a written column and the column in hand") << false << "R W R W";
    QTest::newRow("set by the tutor, a column copied from the answer shown") << true << "R S R s W";
    QTest::newRow("every column but the last written") << false << "R R R R";
}

// The exercise in hand when the tutor closes comes back at the next start
// as it was: the sheet, the tries at each column, the time, the answer seen;
// finishing it then records it as if it had never been put away.
void TestSheet::heldExerciseComesBackAsItWas()
{
    QFETCH(bool, setByTutor);
    QFETCH(QString, keys);
    const auto rightDigit = [](const SheetPupil &pupil) {
        const std::string product = std::to_string(pupil.sheet.product());
        return std::string(1, product[product.size() - std::size_t(pupil.sheet.columnInHand())]);
    };
    qint64 now = 0;
    SheetPupil before;
    before.session = engine::Session(3, [&now] { return engine::Stopwatch::Time(now); });
    before.move({Family::Multiplicand, 4}, false);
    if (setByTutor) {
        before.session.setDigits(4);
        before.follow(before.session.newExercise());
    } else {
        before.setExercise("4567", "7");
    }
    QVERIFY(std::to_string(before.sheet.product()).size() >= 4);
    for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts)) {
        now += 1000;
        if (key == QLatin1String("S") || key == QLatin1String("s"))
            before.session.setAnswerShown(key == QLatin1String("S"));
        else if (key == QLatin1String("R"))
            before.typeIntoProduct(rightDigit(before));
        else
            before.typeIntoProduct(rightDigit(before) == "1" ? "2" : "1");
    }
    const auto kept = before.session.held();
    QVERIFY(kept);
    QCOMPARE(kept->setByTutor, setByTutor);
    QCOMPARE(kept->seconds, double(now) / 1000);
    const auto read = engine::heldFromText(engine::heldText(*kept));
    QVERIFY(read);
    QCOMPARE(*read, *kept);

    qint64 later = 0;
    SheetPupil after;
    after.session = engine::Session(5, [&later] { return engine::Stopwatch::Time(later); });
    QVERIFY(after.session.resume(*read));
    for (int p = 1; p <= engine::MultiplicandCells; ++p)
        QCOMPARE(after.sheet.multiplicandText(p), before.sheet.multiplicandText(p));
    for (int p = 1; p <= engine::ProductCells; ++p)
        QCOMPARE(after.sheet.productText(p), before.sheet.productText(p));
    for (int p = 1; p <= engine::TensLabels; ++p)
        QCOMPARE(after.sheet.tensText(p), before.sheet.tensText(p));
    QCOMPARE(after.focus(), before.focus());
    QCOMPARE(after.sheet.columnInHand(), before.sheet.columnInHand());
    QCOMPARE(after.sheet.ringColumn(), before.sheet.ringColumn());
    QCOMPARE(after.sheet.guide(), before.sheet.guide());
    QCOMPARE(after.session.seconds(), kept->seconds);
    QCOMPARE(after.session.recorded(), 0);

    later += 2500;
    while (after.praises == 0)
        after.typeIntoProduct(rightDigit(after));
    const engine::ExerciseResult &done = after.session.progress().exercises().back();
    QCOMPARE(done.multiplicand, before.sheet.multiplicand());
    for (std::size_t i = 0; i < kept->columns.size(); ++i)
        QCOMPARE(done.columns.at(i), kept->columns[i]);
    QCOMPARE(done.seconds, kept->seconds + 2.5);
    QCOMPARE(done.answerShown, kept->answerSeen);
    QCOMPARE(done.setByTutor, setByTutor);
    // What follows the praise: the tutor's next exercise, or an empty sheet.
    QCOMPARE(after.sheet.multiplicandText(1).empty(), !setByTutor);
}

void TestSheet::heldExerciseThatDoesNotFitIsDropped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");

    QTest::newRow("empty") << "" << false;
    QTest::newRow("another version") << "2 4567 7 0 1000 0 0" << false;
    QTest::newRow("cut short") << "1 4567 7 0 1000 0 1 1:0:0" << false;
    QTest::newRow("a kind that does not exist") << "1 4567 7 0 1000 0 1 1:7:0:0" << false;
    QTest::newRow("columns out of order") << "1 4567 7 0 1000 0 1 2:1:0:0" << true;
    QTest::newRow("more written than worked") << "1 4567 7 0 1000 0 2 1:0:0:0" << true;
    QTest::newRow("a two-digit multiplier") << "1 4567 17 0 1000 0 0" << true;
    QTest::newRow("the wrong kind of column") << "1 4567 7 0 1000 0 0 1:2:1:0" << true;
    QTest::newRow("every column written") << "1 12 3 0 1000 0 2 1:0:0:0 2:2:0:0" << true;
    QTest::newRow("longer than a day") << "1 4567 7 0 86400001 0 0" << false;
}

// A held exercise damaged in the record is never half put back: the pupil
// finds an empty sheet, and nothing goes into the record.
void TestSheet::heldExerciseThatDoesNotFitIsDropped()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    const auto held = engine::heldFromText(text.toStdString());
    QCOMPARE(bool(held), read);
    if (!held)
        return;
    SheetPupil pupil;
    QVERIFY(!pupil.session.resume(*held));
    for (int p = 1; p <= engine::MultiplicandCells; ++p)
        QVERIFY(pupil.sheet.multiplicandText(p).empty());
    QVERIFY(pupil.sheet.multiplierText().empty());
    QCOMPARE(pupil.sheet.columnInHand(), 0);
    pupil.session.clearSheet();
    QCOMPARE(pupil.session.recorded(), 0);
    // The sheet works as ever.
    pupil.move({Family::Multiplicand, 4}, false);
    pupil.setExercise("12", "3");
    pupil.typeIntoProduct("6");
    pupil.typeIntoProduct("3");
    QCOMPARE(pupil.praises, 1);
}

// A right digit pasted into a column ahead is not a column worked: the
// exercise comes back with the columns worked, and the pasted cell to do.
void TestSheet::heldExerciseWithAPastedDigit()
{
    SheetPupil before;
    before.setExercise("4567", "7");
    // 31969: the tens pasted, then the units typed.
    before.follow(before.session.edited({Family::Product, 2}, "6"));
    before.typeIntoProduct("9");
    const auto held = before.session.held();
    QVERIFY(held);
    SheetPupil after;
    QVERIFY(after.session.resume(*held));
    QCOMPARE(after.sheet.columns(), before.sheet.columns());
    const std::string product = "31969";
    while (after.praises == 0 && after.sheet.columnInHand() > 0)
        after.typeIntoProduct(std::string(1, product[product.size() - std::size_t(after.sheet.columnInHand())]));
    QCOMPARE(after.praises, 1);
    QCOMPARE(after.session.recorded(), 1);
}

// Exercises the pupil finishes while the record of earlier days is still
// being read are not lost from the figures of all days when it arrives.
void TestSheet::recordedBeforeTheRecordIsReadStays()
{
    SheetPupil pupil;
    pupil.session.setToday(20805);
    pupil.setExercise("34", "7");
    for (const char *digit : {"1", "8", "3", "2"})
        pupil.typeIntoProduct(digit);
    QCOMPARE(pupil.session.recorded(), 1);
    const engine::ExerciseResult here = pupil.session.progress().exercises().back();

    engine::Earlier earlier;
    engine::ExerciseResult before = here;
    before.time = "2026-12-01T10:00:00";
    earlier.add(before, 20800);
    pupil.session.restore(earlier);
    QCOMPARE(pupil.session.allDays().solved(), 2);
    QCOMPARE(pupil.session.allDays().byMultiplier(7), (engine::Tally{6, 4}));
    engine::Learner expected;
    expected.record(before, 20800);
    expected.record(here, 20805);
    QCOMPARE(pupil.session.learner().state({7, StepKind::FirstNumber}),
             expected.state({7, StepKind::FirstNumber}));
}

QTEST_APPLESS_MAIN(TestSheet)
#include "tst_sheet.moc"
