// SPDX-License-Identifier: GPL-3.0-or-later
#include "history.h"
#include "progress.h"

#include <QTest>

#include <string>
#include <vector>

using engine::ColumnResult;
using engine::ExerciseResult;
using engine::Progress;
using engine::StepKind;
using engine::Tally;

namespace {

// Builds one result the way the progress code receives it. The product is derived from the two
// factors rather than passed in, so 341 x 2 gives the 682 the CSV tests expect. Each column entry
// reads as column number, step kind and wrong tries; a set fourth value marks a digit copied from
// the answer shown.
ExerciseResult exercise(std::string time, int multiplicand, int multiplier, double seconds, bool solved,
                        std::vector<ColumnResult> columns)
{
    ExerciseResult result;
    result.time = std::move(time);
    result.multiplicand = multiplicand;
    result.multiplier = multiplier;
    result.product = multiplicand * multiplier;
    result.seconds = seconds;
    result.columns = std::move(columns);
    result.solved = solved;
    return result;
}

ExerciseResult solvedIn(double seconds)
{
    // A single column right the first time keeps the tallies plain, so results built here differ
    // only in their seconds and, once medianSeconds clears it, their solved flag.
    return exercise("2026-12-13T14:05:09", 12, 3, seconds, true, {{1, StepKind::FirstNumber, 0}});
}

// Five exercises: 2 x 341 and 7 x 58 with slips, 7 x 3 abandoned after a
// wrong units digit, 1 x 4 right the first time throughout, and 7 x 12
// whose tens digit was copied from the answer shown.
std::vector<ExerciseResult> recordedExercises()
{
    std::vector<ExerciseResult> exercises;
    exercises.push_back(exercise("2026-12-13T14:05:09", 341, 2, 12.04, true,
                          {{1, StepKind::FirstNumber, 0}, {2, StepKind::MiddleNumber, 1}, {3, StepKind::MiddleNumber, 0}}));
    exercises.push_back(exercise("13.12.2026, 14:06", 58, 7, 20.46, true,
                          {{1, StepKind::FirstNumber, 0}, {2, StepKind::MiddleNumber, 2}, {3, StepKind::LastNumber, 1}}));
    exercises.push_back(exercise("2026-12-13T14:07:00", 3, 7, 4.0, false, {{1, StepKind::FirstNumber, 1}}));
    exercises.push_back(exercise("2026-12-13T14:07:30", 4, 1, 3.0, true, {{1, StepKind::SingleDigitProduct, 0}}));
    // The copied column has zero wrong tries, yet it does not count as right the first time:
    // MiddleNumber tallies come to 4 tries with only 1 right.
    ExerciseResult copied = exercise("2026-12-13T14:08:00", 12, 7, 8.0, true,
                                     {{1, StepKind::FirstNumber, 0}, {2, StepKind::MiddleNumber, 0, true}});
    // exercise() takes no argument for this, so the flag is set afterwards; it turns the CSV's
    // last field to yes.
    copied.answerShown = true;
    exercises.push_back(copied);
    return exercises;
}

// All five results go in, the abandoned one too. Tallies count its wrong column, while solved()
// and the CSV leave it out.
Progress recordedSession()
{
    Progress progress;
    for (const ExerciseResult &result : recordedExercises())
        progress.add(result);
    return progress;
}

Tally tally(int firstTries, int rightFirstTime)
{
    return {firstTries, rightFirstTime};
}

} // namespace

// Qt Test runs each private slot as a test, and each _data slot feeds rows to the slot of the same
// name.
class TestProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsSolvedExercisesOnly();
    void wrongTriesOfAnExercise();
    void talliesFirstTries();
    void allDaysCountAsASessionDoes();
    void medianSeconds_data();
    void medianSeconds();
    void csvOfSolvedExercises();
    void csvForTheReader_data();
    void csvForTheReader();
    void quotesCsvFields_data();
    void quotesCsvFields();
};

void TestProgress::listsSolvedExercisesOnly()
{
    const Progress progress = recordedSession();
    // The abandoned 3 x 7 is the one dropped; the rest keep the order in which they were added.
    QCOMPARE(progress.solved(), 4);
    std::vector<int> multiplicands;
    for (const ExerciseResult &result : progress.exercises())
        multiplicands.push_back(result.multiplicand);
    QCOMPARE(multiplicands, (std::vector<int>{341, 58, 4, 12}));
}

void TestProgress::wrongTriesOfAnExercise()
{
    // The columns are given out of order. wrongTries sums 1 + 0 + 2 = 3, and wrongColumns lists
    // only the columns with a wrong try, sorted, so {2, 3} whatever the input order.
    const ExerciseResult unordered = exercise("", 58, 7, 1.0, true,
                                              {{3, StepKind::LastNumber, 1}, {1, StepKind::FirstNumber, 0},
                                               {2, StepKind::MiddleNumber, 2}});
    QCOMPARE(unordered.wrongTries(), 3);
    QCOMPARE(unordered.wrongColumns(), (std::vector<int>{2, 3}));
    QCOMPARE(solvedIn(1.0).wrongTries(), 0);
    QVERIFY(solvedIn(1.0).wrongColumns().empty());
}

void TestProgress::talliesFirstTries()
{
    const Progress progress = recordedSession();
    // Ten columns in all: 3 + 3 + 1 + 1 + 2. Right the first time are 2 + 1 + 0 + 1 + 1 = 5, and
    // the copied tens column of 12 x 7 is not among them. rightRate is 5 / 10; with no tries it is
    // empty rather than a division by zero.
    QCOMPARE(progress.digits(), tally(10, 5));
    QCOMPARE(progress.digits().wrongFirstTime(), 5);
    QCOMPARE(progress.digits().rightRate(), std::optional<double>(0.5));
    QCOMPARE(Progress().digits().rightRate(), std::nullopt);

    // For multiplier 7, 58 x 7 gives 3 tries with 1 right, the abandoned 3 x 7 gives 1 with 0, and
    // 12 x 7 gives 2 with 1, so 6 and 2. A multiplier never played gives zeros.
    QCOMPARE(progress.byMultiplier(7), tally(6, 2));
    QCOMPARE(progress.byMultiplier(2), tally(3, 2));
    QCOMPARE(progress.byMultiplier(1), tally(1, 1));
    QCOMPARE(progress.byMultiplier(9), tally(0, 0));

    QCOMPARE(progress.byKind(StepKind::FirstNumber), tally(4, 3));
    QCOMPARE(progress.byKind(StepKind::MiddleNumber), tally(4, 1));
    QCOMPARE(progress.byKind(StepKind::LastNumber), tally(1, 0));
    QCOMPARE(progress.byKind(StepKind::SingleDigitProduct), tally(1, 1));

    // A rule is a multiplier with a step kind. For 7, the FirstNumber columns of all three
    // exercises give 3 tries with 2 right. The MiddleNumber ones are the wrong tens of 58 x 7 and
    // the copied one of 12 x 7, so 2 and 0.
    QCOMPARE(progress.byRule(7, StepKind::FirstNumber), tally(3, 2));
    QCOMPARE(progress.byRule(7, StepKind::MiddleNumber), tally(2, 0));
    QCOMPARE(progress.byRule(2, StepKind::MiddleNumber), tally(2, 1));
    QCOMPARE(progress.byRule(2, StepKind::LastNumber), tally(0, 0));

    // byColumn keys on the column number, not the kind. Column 3 of 7 is the LastNumber of 58 x 7,
    // while column 3 of 2 is a MiddleNumber of 341 x 2, right the first time.
    QCOMPARE(progress.byColumn(7, 1), tally(3, 2));
    QCOMPARE(progress.byColumn(7, 2), tally(2, 0));
    QCOMPARE(progress.byColumn(7, 3), tally(1, 0));
    QCOMPARE(progress.byColumn(2, 3), tally(1, 1));
}

// The figures of all days are counts, not the exercises themselves: they
// must come out as a session's would for the same exercises, whatever days
// they fell on.
void TestProgress::allDaysCountAsASessionDoes()
{
    const Progress session = recordedSession();
    engine::History history;
    // Halving a counter that starts even puts the exercises on days in pairs: 20800 / 2 and 20801
    // / 2 are both 10400. The days thus hold two, two and one exercises.
    int day = 20800;
    for (const ExerciseResult &result : recordedExercises())
        history.add(result, day++ / 2);
    QCOMPARE(history.solved(), session.solved());
    QCOMPARE(history.digits(), session.digits());
    for (int m = 0; m <= 9; ++m) {
        QCOMPARE(history.byMultiplier(m), session.byMultiplier(m));
        for (const StepKind kind : engine::StepKinds)
            QCOMPARE(history.byRule({m, kind}), session.byRule(m, kind));
    }
    for (const StepKind kind : engine::StepKinds)
        QCOMPARE(history.byKind(kind), session.byKind(kind));
    // Days 10400, 10400, 10401 (left unsolved), 10401, 10402.
    QCOMPARE(history.solvedOn(10400), 2);
    QCOMPARE(history.solvedOn(10401), 1);
    QCOMPARE(history.solvedOn(10402), 1);
    QCOMPARE(history.solvedOn(10403), 0);
    // Of the five, the four solved ones are kept as latest, with the last one added at the back.
    QCOMPARE(int(history.latest().size()), 4);
    QCOMPARE(history.latest().back().multiplicand, 12);

    // The latest are the last solved, oldest first, as many as the page lists.
    for (int i = 0; i < 30; ++i)
        history.add(exercise("2026-12-14T09:00:00", 100 + i, 3, 5.0, true, {}), 10403);
    // Thirty more solved ones push the oldest out. With 110 at the front and 129 at the back,
    // Latest is 20, and the four earlier ones and 100 to 109 are gone.
    QCOMPARE(history.latest().size(), engine::History::Latest);
    QCOMPARE(history.latest().front().multiplicand, 110);
    QCOMPARE(history.latest().back().multiplicand, 129);
    QCOMPARE(history.solvedOn(10403), 30);
}

void TestProgress::medianSeconds_data()
{
    QTest::addColumn<QList<double>>("solved");
    QTest::addColumn<QList<double>>("abandoned");
    QTest::addColumn<double>("median"); // negative: none

    // Rows with nothing solved expect no median, since abandoned times never count.
    QTest::newRow("no exercise") << QList<double>{} << QList<double>{} << -1.0;
    QTest::newRow("only abandoned") << QList<double>{} << QList<double>{5.0} << -1.0;
    QTest::newRow("one") << QList<double>{7.5} << QList<double>{} << 7.5;
    QTest::newRow("odd count, unsorted") << QList<double>{20.5, 3.0, 12.0} << QList<double>{} << 12.0;
    // Sorted, the times are 3, 8, 12 and 20.5; the middle two are 8 and 12, whose mean is 10.
    QTest::newRow("even count, mean of the middle two") << QList<double>{20.5, 3.0, 12.0, 8.0} << QList<double>{} << 10.0;
    QTest::newRow("abandoned left out") << QList<double>{20.5, 3.0, 12.0} << QList<double>{1.0, 2.0} << 12.0;
}

void TestProgress::medianSeconds()
{
    QFETCH(QList<double>, solved);
    QFETCH(QList<double>, abandoned);
    QFETCH(double, median);
    // A session's list, and the counts of all days, to a tenth of a second.
    Progress progress;
    engine::History history;
    // The session and the history, all on one day, get the same results, so each must reach the
    // same median.
    for (const double seconds : solved) {
        progress.add(solvedIn(seconds));
        history.add(solvedIn(seconds), 1);
    }
    for (const double seconds : abandoned) {
        // An abandoned result is a solved one with the flag cleared, so only that flag keeps it
        // out of the median.
        ExerciseResult result = solvedIn(seconds);
        result.solved = false;
        progress.add(result);
        history.add(result, 1);
    }
    const auto expected = median < 0 ? std::nullopt : std::optional<double>(median);
    QCOMPARE(progress.medianSeconds(), expected);
    QCOMPARE(history.medianSeconds(), expected);
}

void TestProgress::csvOfSolvedExercises()
{
    // With no exercises the CSV is still the header line, ending in a newline.
    QCOMPARE(QString::fromStdString(Progress().toCsv()),
             QStringLiteral(
                 "pupil,time,multiplicand,multiplier,product,seconds,wrong tries,wrong columns,answer shown\n"));
    engine::CsvFormat format;
    format.pupil = "Ana";
    // Seconds are written with one decimal, so 12.04 becomes 12.0 and 20.46 becomes 20.5. The T
    // between date and time becomes a space, and wrong columns are joined with spaces. The
    // abandoned exercise has no row, and 12 x 7 shows 0 wrong tries but yes for the answer shown.
    QCOMPARE(QString::fromStdString(recordedSession().toCsv(format)),
             QStringLiteral("pupil,time,multiplicand,multiplier,product,seconds,wrong tries,wrong columns,answer shown\n"
                            "Ana,2026-12-13 14:05:09,341,2,682,12.0,1,2,no\n"
                            "Ana,\"13.12.2026, 14:06\",58,7,406,20.5,3,2 3,no\n"
                            "Ana,2026-12-13 14:07:30,4,1,4,3.0,0,,no\n"
                            "Ana,2026-12-13 14:08:00,12,7,84,8.0,0,,yes\n"));
    // A name a spreadsheet would take for a formula stays text.
    format.pupil = "=1+1";
    // The leading apostrophe is what keeps the name from being read as a formula.
    QVERIFY(QString::fromStdString(recordedSession().toCsv(format)).contains(QStringLiteral("\n'=1+1,2026")));
}

void TestProgress::csvForTheReader_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<char>("decimalPoint");
    QTest::addColumn<QString>("csv");

    // Where the decimal point is a comma, spreadsheets split at semicolons;
    // a comma in a field then needs no quotes, a semicolon does.
    QTest::newRow("decimal comma, semicolons")
        << ';' << ','
        << "Kind;Zeit;Multiplikand;Multiplikator;Produkt;Sekunden;Fehler;Spalten;L\u00f6sung gezeigt\n"
           "Ren\u00e9e, Jo;2026-12-13 14:05:09;341;2;682;12,0;1;2;nein\n"
           "Ren\u00e9e, Jo;13.12.2026, 14:06;58;7;406;20,5;3;2 3;nein\n"
           "Ren\u00e9e, Jo;2026-12-13 14:07:30;4;1;4;3,0;0;;nein\n"
           "Ren\u00e9e, Jo;2026-12-13 14:08:00;12;7;84;8,0;0;;ja\n";
    // With commas as separator, the pupil's name and the time holding a comma need quotes, and
    // seconds take a point.
    QTest::newRow("decimal point, commas")
        << ',' << '.'
        << "Kind,Zeit,Multiplikand,Multiplikator,Produkt,Sekunden,Fehler,Spalten,L\u00f6sung gezeigt\n"
           "\"Ren\u00e9e, Jo\",2026-12-13 14:05:09,341,2,682,12.0,1,2,nein\n"
           "\"Ren\u00e9e, Jo\",\"13.12.2026, 14:06\",58,7,406,20.5,3,2 3,nein\n"
           "\"Ren\u00e9e, Jo\",2026-12-13 14:07:30,4,1,4,3.0,0,,nein\n"
           "\"Ren\u00e9e, Jo\",2026-12-13 14:08:00,12,7,84,8.0,0,,ja\n";
}

void TestProgress::csvForTheReader()
{
    QFETCH(char, separator);
    QFETCH(char, decimalPoint);
    QFETCH(QString, csv);

    engine::CsvFormat format;
    format.separator = separator;
    format.decimalPoint = decimalPoint;
    // The name is UTF-8 bytes and holds a comma, so it is quoted only in the row where comma is
    // the separator.
    format.pupil = "Ren\xc3\xa9" "e, Jo";
    // Headers, yes and no are all replaced, so none of the default captions is left in either row.
    format.headers = {"Kind", "Zeit", "Multiplikand", "Multiplikator", "Produkt", "Sekunden", "Fehler", "Spalten",
                      "L\xc3\xb6sung gezeigt"};
    format.yes = "ja";
    format.no = "nein";
    QCOMPARE(QString::fromUtf8(recordedSession().toCsv(format)), csv);
}

void TestProgress::quotesCsvFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("field");
    // A field is quoted only when it holds the separator, a double quote, a line feed or a
    // carriage return. The other separator, spaces and empty text stay as they are.
    QTest::newRow("plain") << "2026-12-13T14:05:09" << ',' << "2026-12-13T14:05:09";
    QTest::newRow("empty") << "" << ',' << "";
    QTest::newRow("spaces stay plain") << "2 3" << ',' << "2 3";
    QTest::newRow("semicolon stays plain between commas") << "a;b" << ',' << "a;b";
    QTest::newRow("comma") << "13.12.2026, 14:06" << ',' << "\"13.12.2026, 14:06\"";
    QTest::newRow("comma stays plain between semicolons") << "13.12.2026, 14:06" << ';' << "13.12.2026, 14:06";
    QTest::newRow("semicolon between semicolons") << "a;b" << ';' << "\"a;b\"";
    // Inside quotes each double quote is doubled, so a lone quote becomes four: opening, two for
    // the quote, and closing.
    QTest::newRow("double quotes doubled") << "say \"7\"" << ',' << "\"say \"\"7\"\"\"";
    QTest::newRow("lone double quote") << "\"" << ';' << "\"\"\"\"";
    QTest::newRow("line feed") << "a\nb" << ',' << "\"a\nb\"";
    QTest::newRow("carriage return") << "a\rb" << ';' << "\"a\rb\"";
}

void TestProgress::quotesCsvFields()
{
    QFETCH(QString, text);
    QFETCH(char, separator);
    QFETCH(QString, field);
    QCOMPARE(QString::fromStdString(engine::csvField(text.toStdString(), separator)), field);
}

// QTEST_APPLESS_MAIN creates no QApplication; these tests build no widgets.
QTEST_APPLESS_MAIN(TestProgress)
#include "tst_progress.moc"
