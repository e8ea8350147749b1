// SPDX-License-Identifier: GPL-3.0-or-later
// The Practice menu as the pupil meets it: exercises the tutor sets, the
// way out of an exercise, the Progress page and the saved record.

#include "progressview.h"
#include "pupil.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTableWidget>

namespace {

// The product of the exercise on the sheet, as the pupil types it.
QString productDigits(const MainWindow &window)
{
    QString digits = QString::number(window.exercise().product());
    std::reverse(digits.begin(), digits.end());
    return digits;
}

QString multiplicandOnTheSheet(Pupil &pupil)
{
    QString digits;
    for (int p = 4; p >= 1; --p)
        digits += pupil.text(QStringLiteral("Emd%1").arg(p));
    return digits;
}

} // namespace

// Each slot drives the tutor through a Pupil built afresh by init with seed 7, so the exercises
// the tutor sets repeat from run to run; Qt Test calls init before every slot and cleanup after
// it.
class TestPracticeWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void leavingTheHeldState_data();
    void leavingTheHeldState();
    void exercisesFollowTheMenu_data();
    void exercisesFollowTheMenu();
    void theSameSeedSetsTheSameExercises();
    void nextExerciseOnlyAfterOneTheTutorSet();
    void progressCountsWhatThePupilDid();
    void savedProgressReadsBack_data();
    void savedProgressReadsBack();
    void unwritablePlaceLeavesNoFile_data();
    void unwritablePlaceLeavesNoFile();
    void triesStayWhenThePupilComesBack();
    void triesOfAChangedSheetCountAsLeft();
    void answerShownIsNotRightTheFirstTime_data();
    void answerShownIsNotRightTheFirstTime();
    void onlyTimeOnTheWorkPageCounts();
    void exercisesAreKeptAcrossSessions();
    void exerciseInHandComesBackAfterClosing();
    void savedProgressHasEveryDay();
    void savedProgressNeedsTheRecord();
    void pupilsKeepRecordsOfTheirOwn();

private:
    // The window under test and its driver. Tests that must close the window part-way reset it,
    // and build a new ready one before they return.
    std::unique_ptr<Pupil> m_pupil;
};

// Every test starts on the work page of a window that reported itself ready; a test that finds it
// not ready stops here.
void TestPracticeWindow::init()
{
    m_pupil = std::make_unique<Pupil>(7);
    QVERIFY(m_pupil->ready());
    m_pupil->openWorkPage();
}

void TestPracticeWindow::cleanup()
{
    m_pupil.reset();
}

// Ctrl+N leaves the held cell for a tutor-set exercise with the cursor in the first product cell;
// Escape leaves it for an empty sheet with the cursor in the leftmost multiplicand cell.
void TestPracticeWindow::leavingTheHeldState_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("setByTutor");
    QTest::newRow("New Exercise, Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier) << "Ep1" << true;
    QTest::newRow("Clear Sheet, Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "Emd4" << false;
}

void TestPracticeWindow::leavingTheHeldState()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    QFETCH(bool, setByTutor);
    // 2222 x 4, one digit typed: the pupil is held in the empty Ep2.
    m_pupil->play(QStringLiteral("@Emd4 2222 4 Tab 8 @Emd4"));
    // 2222 x 4 = 8888, so the 8 in Ep1 is right. The closing @Emd4 is an attempt to leave, and the
    // focus stays in Ep2.
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep2"));
    m_pupil->press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_pupil->focused(), focus);
    const engine::Exercise &sheet = m_pupil->window->exercise();
    QCOMPARE(sheet.setByTutor(), setByTutor);
    // Either way out gives a sheet with no product typed yet.
    QCOMPARE(sheet.typedProduct(), std::string());
    if (setByTutor) {
        // With the menu settings of a fresh pupil, the tutor sets a two-digit multiplicand, so
        // Emd4 and Emd3 are hidden and only two cells carry digits.
        QCOMPARE(multiplicandOnTheSheet(*m_pupil).size(), 2);
        QCOMPARE(m_pupil->text(QStringLiteral("Emr1")), QString::number(sheet.multiplier()));
        QCOMPARE(multiplicandOnTheSheet(*m_pupil).toInt() * sheet.multiplier(), sheet.product());
        QCOMPARE(m_pupil->hidden(QStringLiteral("Emd"), 4), QStringLiteral("Emd4 Emd3"));
        QVERIFY(!m_pupil->memo(QStringLiteral("rulePanel"))->lines().isEmpty());
    } else {
        QCOMPARE(multiplicandOnTheSheet(*m_pupil), QString());
        QCOMPARE(m_pupil->text(QStringLiteral("Emr1")), QString());
    }
    // The exercise left counts as tried, not as solved.
    QCOMPARE(m_pupil->window->progress().solved(), 0);
    // The 8 typed in Ep1 is the one digit tried. It still counts as a first try, although its
    // exercise was left.
    QCOMPARE(m_pupil->window->progress().digits().firstTries, 1);
    // Leaving the held state must raise no error dialog.
    QCOMPARE(m_pupil->errors, QStringList());
}

// Each row pairs a digits item with a multipliers item and the multipliers that item allows.
void TestPracticeWindow::exercisesFollowTheMenu_data()
{
    QTest::addColumn<QString>("digitsItem");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("multipliersItem");
    QTest::addColumn<QList<int>>("multipliers");
    QTest::newRow("1 digit, 0 1 2") << "OneDigitItem" << 1 << "ZeroOneTwoItem" << QList<int>{0, 1, 2};
    QTest::newRow("2 digits, all") << "TwoDigitsItem" << 2 << "AllMultipliersItem"
                                   << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("3 digits, 5 6 7") << "ThreeDigitsItem" << 3 << "FiveSixSevenItem" << QList<int>{5, 6, 7};
    QTest::newRow("4 digits, 3 4") << "FourDigitsItem" << 4 << "ThreeFourItem" << QList<int>{3, 4};
    QTest::newRow("4 digits, 8 9") << "FourDigitsItem" << 4 << "EightNineItem" << QList<int>{8, 9};
}

void TestPracticeWindow::exercisesFollowTheMenu()
{
    QFETCH(QString, digitsItem);
    QFETCH(int, digits);
    QFETCH(QString, multipliersItem);
    QFETCH(QList<int>, multipliers);
    m_pupil->item(digitsItem)->trigger();
    m_pupil->item(multipliersItem)->trigger();
    // The digits items exclude one another. The item checked against is OneDigitItem for the
    // two-digit row and TwoDigitsItem for all the others.
    QVERIFY(m_pupil->item(digitsItem)->isChecked());
    QVERIFY(!m_pupil->item(digitsItem == QLatin1String("TwoDigitsItem") ? QStringLiteral("OneDigitItem")
                                                                         : QStringLiteral("TwoDigitsItem"))
                 ->isChecked());
    QString previous;
    // Thirty new exercises per row. Even the smallest set, one digit with 0, 1 or 2, has 10 x 3 =
    // 30 pairs to draw from.
    for (int n = 0; n < 30; ++n) {
        m_pupil->press(Qt::Key_N, Qt::ControlModifier);
        const QString multiplicand = multiplicandOnTheSheet(*m_pupil);
        const int multiplier = m_pupil->window->exercise().multiplier();
        QCOMPARE(multiplicand.size(), digits);
        // A leading zero is allowed only in a one-digit multiplicand, where 0 itself can be drawn.
        QVERIFY2(multiplicand.front() != u'0' || digits == 1, qPrintable(multiplicand));
        QVERIFY2(multipliers.contains(multiplier), qPrintable(QString::number(multiplier)));
        const QString exercise = multiplicand + QLatin1Char('x') + QString::number(multiplier);
        // Two exercises in a row are never the same. After 34x7, for example, the next one must
        // not be 34x7 again.
        QVERIFY2(exercise != previous, qPrintable(exercise));
        previous = exercise;
    }
}

void TestPracticeWindow::theSameSeedSetsTheSameExercises()
{
    // A Pupil that is not ready gives an empty list, so the size check below fails instead of
    // comparing two empty lists.
    const auto exercises = [](std::uint64_t seed) {
        Pupil pupil(seed);
        QStringList set;
        if (!pupil.ready())
            return set;
        for (int n = 0; n < 8; ++n) {
            pupil.item(QStringLiteral("NewExerciseItem"))->trigger();
            set << QStringLiteral("%1x%2").arg(pupil.window->exercise().multiplicand())
                       .arg(pupil.window->exercise().multiplier());
        }
        return set;
    };
    const QStringList first = exercises(42);
    QCOMPARE(first.size(), 8);
    // A second Pupil with the same seed 42 draws the same eight exercises, and seed 43 draws
    // different ones.
    QCOMPARE(exercises(42), first);
    QVERIFY(exercises(43) != first);
}

void TestPracticeWindow::nextExerciseOnlyAfterOneTheTutorSet()
{
    m_pupil->press(Qt::Key_N, Qt::ControlModifier);
    const auto exercise = [this] {
        return std::pair(m_pupil->window->exercise().multiplicand(), m_pupil->window->exercise().multiplier());
    };
    const auto first = exercise();
    // The digits are typed units first, which completes the tutor's exercise in one go.
    m_pupil->type(productDigits(*m_pupil->window));
    QCOMPARE(m_pupil->messages, QStringList{QStringLiteral("Very Good!")});
    // After a tutor-set exercise is solved, the next one is already on the sheet and the cursor
    // waits in Ep1 for its units digit.
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep1"));
    QVERIFY(m_pupil->window->exercise().setByTutor());
    QCOMPARE(multiplicandOnTheSheet(*m_pupil).toInt(), m_pupil->window->exercise().multiplicand());
    QVERIFY(exercise() != first);

    // The pupil's own exercise ends with an empty sheet, as always.
    m_pupil->press(Qt::Key_Escape);
    // 33 x 4 = 132 is typed in reverse as 2 3 1. It is the pupil's own exercise, so no new one
    // follows it.
    m_pupil->play(QStringLiteral("@Emd2 33 4 Tab 2 3 1"));
    QCOMPARE(m_pupil->messages.size(), 2);
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emd4"));
    QCOMPARE(multiplicandOnTheSheet(*m_pupil), QString());
}

// Whole exercises typed with slips: the counts, the figures by multiplier
// and by step, and the Progress page that shows them.
void TestPracticeWindow::progressCountsWhatThePupilDid()
{
    // 34 x 7 = 238: one slip in the units column (first step).
    m_pupil->play(QStringLiteral("@Emd2 34 7 Tab 1 8 3 2"));
    // 26 x 5 = 130: two slips in the hundreds column (last step).
    m_pupil->play(QStringLiteral("@Emd2 26 5 Tab 0 3 9 9 1"));
    // 3 x 3 = 9: right at once (one digit).
    m_pupil->play(QStringLiteral("@Emd1 3 3 Tab 9"));
    // Each of the three solved exercises gives one message.
    QCOMPARE(m_pupil->messages.size(), 3);

    const engine::Progress &progress = m_pupil->window->progress();
    QCOMPARE(progress.solved(), 3);
    // Seven digits are tried: 3 for 238, 3 for 130 and 1 for 9. The units slip and the hundreds
    // slips leave 2 + 2 + 1 = 5 right the first time.
    QCOMPARE(progress.digits(), (engine::Tally{7, 5}));
    QCOMPARE(progress.byMultiplier(7), (engine::Tally{3, 2}));
    QCOMPARE(progress.byMultiplier(5), (engine::Tally{3, 2}));
    QCOMPARE(progress.byMultiplier(3), (engine::Tally{1, 1}));
    // The first step of 34x7 had the slip and that of 26x5 did not, which gives {2, 1}. At the
    // last step it is the other way round.
    QCOMPARE(progress.byKind(engine::StepKind::FirstNumber), (engine::Tally{2, 1}));
    QCOMPARE(progress.byKind(engine::StepKind::LastNumber), (engine::Tally{2, 1}));
    QCOMPARE(progress.byKind(engine::StepKind::SingleDigitProduct), (engine::Tally{1, 1}));
    QCOMPARE(progress.exercises().back().wrongTries(), 0);
    // 26 x 5 is the second exercise. Its two slips both fell in column 3, the hundreds counting
    // from the units as 1, and that column is listed once.
    QCOMPARE(progress.exercises().at(1).wrongColumns(), std::vector<int>{3});

    m_pupil->press(Qt::Key_P, Qt::ControlModifier);
    // Ctrl+P switches the page container to the Progress page.
    QCOMPARE(m_pupil->window->pageContainer()->currentPage()->objectName(), QStringLiteral("ProgressPage"));
    auto *view = m_pupil->window->findChild<ProgressView *>();
    QVERIFY(view);
    const QList<RateChart *> charts = view->findChildren<RateChart *>();
    QCOMPARE(charts.size(), 2);
    // The first chart has one bar per multiplier, 0 to 9. Bar 7 carries the tally of 34 x 7.
    QCOMPARE(charts[0]->bars().size(), std::size_t(10));
    QCOMPARE(charts[0]->bars()[7].tally, (engine::Tally{3, 2}));
    QVERIFY2(charts[0]->accessibleDescription().contains(QStringLiteral("7: 2 of 3 right the first time")),
             qPrintable(charts[0]->accessibleDescription()));
    // No exercise used 8 as multiplier, so its bar is described as having no digits yet.
    QVERIFY(charts[0]->accessibleDescription().contains(QStringLiteral("8: no digits yet")));
    auto *list = view->findChild<QTableWidget *>(QStringLiteral("latestExercises"));
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->item(1, 1)->text(), QStringLiteral("26 \u00d7 5 = 130"));
    // In the row of 26 x 5, column 3 holds the two wrong tries and column 4 the wrong column, 3.
    QCOMPARE(list->item(1, 3)->text(), QStringLiteral("2"));
    QCOMPARE(list->item(1, 4)->text(), QStringLiteral("3"));
    // A screen reader hears the seconds cell with its heading in front of the value.
    QCOMPARE(list->item(1, 2)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Seconds: ") + list->item(1, 2)->text());
    bool summarised = false;
    for (const QLabel *label : view->findChildren<QLabel *>())
        summarised = summarised || label->text().contains(QStringLiteral("right the first time: 5 of 7"));
    QVERIFY(summarised);
}

// The name from the save dialog gets ".csv" appended only when it has no suffix. A suffix the
// pupil typed is kept.
void TestPracticeWindow::savedProgressReadsBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("a CSV file") << "class 4b.csv" << "class 4b.csv";
    QTest::newRow("a name without a suffix") << "class 4b" << "class 4b.csv";
    QTest::newRow("a suffix of the pupil's own") << "class 4b.txt" << "class 4b.txt";
}

void TestPracticeWindow::savedProgressReadsBack()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    // The hook stands in for the save dialog. It holds path by reference, and path outlives every
    // save made in this test.
    m_pupil->window->setSavePathHook([&path] { return path; });
    m_pupil->play(QStringLiteral("@Emd2 34 7 Tab 1 8 3 2"));
    m_pupil->play(QStringLiteral("@Emd1 3 3 Tab 9"));
    m_pupil->press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_pupil->errors, QStringList());
    // Exactly one file is written, under the expected name.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});

    QFile saved(folder.filePath(written));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // UTF-8, marked as such for the spreadsheet that opens it.
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // The three bytes of the UTF-8 mark are skipped before the text is decoded. Empty lines, such
    // as one after a final newline, are dropped.
    const QStringList rows = QString::fromUtf8(bytes.mid(3)).split(u'\n', Qt::SkipEmptyParts);
    // One header row and one row per solved exercise.
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], QStringLiteral(
                          "pupil,time,multiplicand,multiplier,product,seconds,wrong tries,wrong columns,answer shown"));
    const QStringList first = rows[1].split(u',');
    QCOMPARE(first.size(), 9);
    QCOMPARE(first.mid(2, 3), (QStringList{QStringLiteral("34"), QStringLiteral("7"), QStringLiteral("238")}));
    // 34 x 7 had one wrong try, in column 1, and the answer was not shown.
    QCOMPARE(first.mid(6), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("no")}));
    // The time field starts with today's date in ISO form.
    QVERIFY(first[1].startsWith(QDate::currentDate().toString(Qt::ISODate)));
    // The seconds field of the second row varies from run to run, so it is compared with itself. A
    // row without slips has 0 wrong tries and an empty wrong-columns field.
    QCOMPARE(rows[2].split(u',').mid(2), (QStringList{QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("9"),
                                                      rows[2].split(u',').at(5), QStringLiteral("0"), QString(),
                                                      QStringLiteral("no")}));
}

void TestPracticeWindow::unwritablePlaceLeavesNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder that does not exist") << "missing/progress.csv";
    // An empty name makes the save path the temporary folder itself, a directory where the file
    // would have to go.
    QTest::newRow("a folder where the file should be") << "";
}

void TestPracticeWindow::unwritablePlaceLeavesNoFile()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString path = name.isEmpty() ? folder.path() : folder.filePath(name);
    m_pupil->window->setSavePathHook([&path] { return path; });
    m_pupil->play(QStringLiteral("@Emd1 3 3 Tab 9"));
    m_pupil->item(QStringLiteral("SaveProgressItem"))->trigger();
    QCOMPARE(m_pupil->errors.size(), 1);
    QVERIFY2(m_pupil->errors.first().startsWith(QStringLiteral("The progress could not be saved")),
             qPrintable(m_pupil->errors.first()));
    // The folder stays empty, so a failed save creates neither the file nor the missing folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// A wrong units digit, then Shift+Tab: the cell holds the pupil, who is
// back in the same product row; the slip stays in the record.
void TestPracticeWindow::triesStayWhenThePupilComesBack()
{
    // 34 x 7 = 238 needs an 8 in Ep1. The wrong 1 keeps the cursor there, even when Shift+Tab
    // tries to leave.
    m_pupil->play(QStringLiteral("@Emd2 34 7 Tab 1 BackTab"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep1"));
    m_pupil->play(QStringLiteral("8 3 2"));
    QCOMPARE(m_pupil->messages.size(), 1);
    const engine::Progress &progress = m_pupil->window->progress();
    // Three digits tried and two right: the units slip made before Shift+Tab still counts.
    QCOMPARE(progress.digits(), (engine::Tally{3, 2}));
    QCOMPARE(progress.exercises().back().wrongColumns(), std::vector<int>{1});
}

// The multiplier changed under a product row with a slip in it: the row
// starts again for the new product, and the slip counts as that of an
// exercise left unfinished.
void TestPracticeWindow::triesOfAChangedSheetCountAsLeft()
{
    // 22 x 7 = 154, a slip in the units column; the multiplier's context
    // menu then undoes the 7, and an emptied multiplier is five.
    m_pupil->play(QStringLiteral("@Emd2 22 7 Tab 3 4"));
    // The context menu of the multiplier cell is opened and its Undo entry is chosen. The call
    // reports whether that entry was found.
    QVERIFY(m_pupil->contextMenu(QStringLiteral("Emr1"), {QStringLiteral("Undo")}));
    // 22 x 5 = 110: the first digit typed starts the row again; the 4 left
    // in the units cell is mended last.
    m_pupil->play(QStringLiteral("1 1 1 @Ep1 SelectAll 0"));
    QCOMPARE(m_pupil->messages.size(), 1);
    const engine::Progress &progress = m_pupil->window->progress();
    QCOMPARE(progress.solved(), 1);
    QCOMPARE(progress.exercises().back().multiplier, 5);
    // The solved exercise is 22 x 5 and carries no wrong try, because the units slip belongs to 22
    // x 7.
    QCOMPARE(progress.exercises().back().wrongTries(), 0);
    // Under 7, one digit was tried and it was not right the first time.
    QCOMPARE(progress.byMultiplier(7), (engine::Tally{1, 0}));
    // The three digits of 110 under 5 all count as right the first time.
    QCOMPARE(progress.byMultiplier(5), (engine::Tally{3, 3}));
}

void TestPracticeWindow::answerShownIsNotRightTheFirstTime_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("rightFirstTime");
    QTest::addColumn<bool>("shown");
    // 34 x 7 = 238, the answer shown from the start, or after the units digit.
    QTest::newRow("never shown") << "@Emd2 34 7 Tab 8 3 2" << 3 << false;
    // With the answer on the screen from the first digit on, none of the three digits counts as
    // right the first time.
    QTest::newRow("shown throughout") << "@Emd2 34 7 Tab ! 8 3 2" << 0 << true;
    // The units 8 was typed before the answer appeared, so it alone counts: 1 of 3.
    QTest::newRow("shown after the units digit") << "@Emd2 34 7 Tab 8 ! 3 2" << 1 << true;
    // Shown and hidden again before any digit: all three count, but the exercise still records
    // that the answer was shown.
    QTest::newRow("shown and hidden before the first digit") << "@Emd2 34 7 Tab ! ! 8 3 2" << 3 << true;
    // The answer was shown while the multiplicand was still being entered, and that alone is
    // enough to count no digit as right the first time.
    QTest::newRow("shown before the product") << "@Emd2 34 ! 7 Tab 8 3 2" << 0 << true;
}

// "!" chooses Help -> Show Answer.
void TestPracticeWindow::answerShownIsNotRightTheFirstTime()
{
    QFETCH(QString, script);
    QFETCH(int, rightFirstTime);
    QFETCH(bool, shown);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("progress.csv"));
    m_pupil->window->setSavePathHook([&path] { return path; });
    int shownTimes = 0;
    // A script with k marks splits into k + 1 parts, and Show Answer is chosen after each part but
    // the last. For "A ! B", the parts are "A " and " B", and the menu item is triggered once,
    // between them.
    for (const QString &part : script.split(QLatin1Char('!'))) {
        m_pupil->play(part);
        if (++shownTimes < script.count(QLatin1Char('!')) + 1)
            m_pupil->item(QStringLiteral("ShowAnswerItem"))->trigger();
    }
    QCOMPARE(m_pupil->messages.size(), 1);
    const engine::Progress &progress = m_pupil->window->progress();
    QCOMPARE(progress.digits(), (engine::Tally{3, rightFirstTime}));
    QCOMPARE(progress.exercises().back().answerShown, shown);

    m_pupil->item(QStringLiteral("ProgressItem"))->trigger();
    auto *list = m_pupil->window->findChild<ProgressView *>()->findChild<QTableWidget *>(
        QStringLiteral("latestExercises"));
    QCOMPARE(list->horizontalHeaderItem(5)->text(), QStringLiteral("Answer\nshown"));
    // The cell is empty when the answer was not shown, but its accessible text still says "no".
    QCOMPARE(list->item(0, 5)->text(), shown ? QStringLiteral("yes") : QString());
    QCOMPARE(list->item(0, 5)->data(Qt::AccessibleTextRole).toString(),
             shown ? QStringLiteral("Answer shown: yes") : QStringLiteral("Answer shown: no"));
    m_pupil->item(QStringLiteral("SaveProgressItem"))->trigger();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(saved.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The last field of the saved row says yes or no.
    QCOMPARE(rows.last().section(u',', -1), shown ? QStringLiteral("yes") : QStringLiteral("no"));
}

// The clock of an exercise stands still on other pages and while a menu is
// open; a count in a sentence takes its plural form.
void TestPracticeWindow::onlyTimeOnTheWorkPageCounts()
{
    // The window's clock reads now, which the test moves forward by hand, so the seconds are
    // exact.
    qint64 now = 0;
    m_pupil->window->setClock([&now] { return engine::Stopwatch::Time(now); });
    m_pupil->play(QStringLiteral("@Emd2 34 7 Tab 8"));
    // 600 units pass on the work page.
    now += 600;
    m_pupil->item(QStringLiteral("ContentsItem"))->trigger();
    // 20000 units pass while the Contents page is shown, and they must not count.
    now += 20000;
    m_pupil->openWorkPage();
    now += 400;
    // The first menu under the menu bar is opened and closed. The 30000 units it stays open must
    // not count either.
    QMenu *menu = m_pupil->window->menuBar()->findChild<QMenu *>();
    QVERIFY(menu);
    menu->popup(QPoint(0, 0));
    now += 30000;
    menu->hide();
    m_pupil->play(QStringLiteral("3 2"));
    QCOMPARE(m_pupil->messages.size(), 1);
    // Only 600 + 400 = 1000 units were spent on the work page, and they are worth the 1.0 second
    // asserted.
    QCOMPARE(m_pupil->window->progress().exercises().back().seconds, 1.0);

    m_pupil->press(Qt::Key_P, Qt::ControlModifier);
    bool told = false;
    for (const QLabel *label : m_pupil->window->findChild<ProgressView *>()->findChildren<QLabel *>())
        told = told || label->text().endsWith(QStringLiteral(": 1 second"));
    QVERIFY(told);
}

// Two sessions of the same pupil on one record: the second knows the first's
// exercises, slips and all, though its Progress page shows its own; another
// pupil's record is another's.
void TestPracticeWindow::exercisesAreKeptAcrossSessions()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.sqlite"));
    // The record keeps its figures under the name given as second argument.
    m_pupil->window->keepRecord(path, QStringLiteral("Ana"), QString());
    m_pupil->play(QStringLiteral("@Emd2 34 7 Tab 1 8 3 2"));
    m_pupil->play(QStringLiteral("@Emd1 3 3 Tab 9"));
    // Tries made on an exercise left unfinished count too.
    m_pupil->play(QStringLiteral("@Emd1 4 6 Tab 3"));
    m_pupil->press(Qt::Key_Escape);
    // Two exercises are solved. The 4 x 6 sheet, with its wrong 3, is left by Escape.
    QCOMPARE(m_pupil->messages.size(), 2);
    // Closing the window ends Ana's first session.
    m_pupil.reset();

    // Ana's record holds 3 + 1 + 1 = 5 digits tried, of which 2 + 1 + 0 = 3 were right first. Ben
    // has nothing.
    for (const auto &[name, tally] : {std::pair{QStringLiteral("Ana"), engine::Tally{5, 3}},
                                      std::pair{QStringLiteral("Ben"), engine::Tally{0, 0}}}) {
        Pupil next(7);
        QVERIFY(next.ready());
        next.window->keepRecord(path, name, QString());
        // QTRY_COMPARE lets the event loop run until the match, because the record's figures may
        // not be there at once.
        QTRY_COMPARE(next.window->allDays().digits(), tally);
        QCOMPARE(next.window->allDays().solved(), tally.firstTries ? 2 : 0);
        // The new session has solved nothing of its own.
        QCOMPARE(next.window->progress().solved(), 0);

        // The Progress page: all days beside this session, today's bar, the
        // mastery of 7 at the first step, said with its row and column.
        next.item(QStringLiteral("ProgressItem"))->trigger();
        auto *view = next.window->findChild<ProgressView *>();
        QStringList summaries;
        for (const QLabel *label : view->findChildren<QLabel *>()) {
            if (label->text().contains(QStringLiteral("Exercises solved:")))
                summaries << label->text();
        }
        // Two summaries: this session's, always 0 solved, and all days', holding the record's
        // count.
        QCOMPARE(summaries.size(), 2);
        QVERIFY2(summaries[0].contains(QStringLiteral("Exercises solved: 0")), qPrintable(summaries[0]));
        QVERIFY2(summaries[1].contains(QStringLiteral("Exercises solved: %1").arg(tally.firstTries ? 2 : 0)),
                 qPrintable(summaries[1]));
        // The last bar of the day chart is today's, and it holds the exercises solved earlier in
        // the same day.
        QCOMPARE(view->findChild<DayChart *>()->days().back(), tally.firstTries ? 2 : 0);
        // The table lists the two solved exercises from the record, not the left one.
        QCOMPARE(view->findChild<QTableWidget *>(QStringLiteral("latestExercises"))->rowCount(),
                 tally.firstTries ? 2 : 0);
        // Row 7 of the mastery table is multiplier 7, and column 0 is the first step.
        const QTableWidgetItem *seven = view->findChild<QTableWidget *>(QStringLiteral("mastery"))->item(7, 0);
        const QString said = seven->data(Qt::AccessibleTextRole).toString();
        QVERIFY2(said.startsWith(QStringLiteral("\u00d7 7, First step: ")), qPrintable(said));
        QCOMPARE(said.endsWith(QStringLiteral("not tried yet")), !tally.firstTries);
        // Only a tried cell shows a percentage.
        QCOMPARE(seven->text().endsWith(QLatin1Char('%')), bool(tally.firstTries));
    }
    // A fresh window replaces the one closed above.
    m_pupil = std::make_unique<Pupil>(7);
    QVERIFY(m_pupil->ready());
}

// Closing the tutor puts the exercise in hand away, as it stands, for the
// pupil who had it; the next start takes it up again, once.
void TestPracticeWindow::exerciseInHandComesBackAfterClosing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.sqlite"));
    m_pupil->window->keepRecord(path, QStringLiteral("Ana"), QString());
    // The pupil is set only once the record has been opened, so the test waits for it.
    QTRY_COMPARE(m_pupil->window->pupil(), QStringLiteral("Ana"));
    // 4567 x 7 = 31969: the units right, a slip in the tens, one in the hundreds.
    m_pupil->play(QStringLiteral("@Emd4 4567 7 Tab 9 1 6 2"));
    const std::vector<engine::ColumnResult> tried = m_pupil->window->exercise().columns();
    // One result per column reached: units, tens and hundreds.
    QCOMPARE(tried.size(), std::size_t(3));
    // Closing the window puts away Ana's exercise as it stands, slips included.
    m_pupil.reset();
    {
        // A tutor closed before it could read the record leaves it waiting.
        Pupil hasty(7);
        QVERIFY(hasty.ready());
        hasty.window->keepRecord(path, QStringLiteral("Ana"), QString());
    }

    {
        // Another pupil on the same computer finds an empty sheet.
        Pupil ben(7);
        QVERIFY(ben.ready());
        ben.window->keepRecord(path, QStringLiteral("Ben"), QString());
        QTRY_COMPARE(ben.window->pupil(), QStringLiteral("Ben"));
        // A multiplicand of 0 marks the empty sheet.
        QCOMPARE(ben.window->exercise().multiplicand(), 0);
    }
    // The first pass takes Ana's exercise up again. The second, after that window has been closed,
    // must find the sheet empty.
    for (const bool comesBack : {true, false}) {
        Pupil ana(7);
        QVERIFY(ana.ready());
        ana.window->keepRecord(path, QStringLiteral("Ana"), QString());
        QTRY_COMPARE(ana.window->pupil(), QStringLiteral("Ana"));
        if (!comesBack) {
            ana.openWorkPage();
            QCOMPARE(ana.window->exercise().multiplicand(), 0);
            QCOMPARE(ana.focused(), QStringLiteral("Emd4"));
            // The loop ends here, as no further pass is needed.
            break;
        }
        // The restored exercise arrives from the record after the window opens, hence the wait.
        QTRY_COMPARE(ana.window->exercise().multiplicand(), 4567);
        QCOMPARE(ana.window->exercise().columns(), tried);
        ana.openWorkPage();
        // The cursor returns to the hundreds cell, where the slip was left unmended.
        QCOMPARE(ana.focused(), QStringLiteral("Ep3"));
        QCOMPARE(ana.edit(QStringLiteral("Ep1"))->text(), QStringLiteral("9"));
        QCOMPARE(ana.edit(QStringLiteral("Ep2"))->text(), QStringLiteral("6"));
        // 9, 1 and 3 complete 31969: the hundreds, the thousands and the ten-thousands.
        ana.play(QStringLiteral("9 1 3"));
        QCOMPARE(ana.messages.size(), 1);
        // The slips in the tens and hundreds, made before closing, still belong to the solved
        // exercise.
        QCOMPARE(ana.window->progress().exercises().back().wrongColumns(), (std::vector<int>{2, 3}));
        QTRY_COMPARE(ana.window->allDays().solved(), 1);
        // Put away again, the new sheet empty.
    }
    m_pupil = std::make_unique<Pupil>(7);
    QVERIFY(m_pupil->ready());
}

// Save Progress writes every day of the pupil, earlier sessions first, each
// row with the pupil's name, and nothing of another pupil.
void TestPracticeWindow::savedProgressHasEveryDay()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.sqlite"));
    const QString name = QStringLiteral("Ana, \"Mar\u00eda\"");
    // The window from init is closed before the sessions of this test run on the same record.
    m_pupil.reset();
    // Each pupil solves 34 x 7 in an earlier session of their own.
    for (const QString &pupil : {name, QStringLiteral("Ben")}) {
        Pupil earlier(7);
        QVERIFY(earlier.ready());
        earlier.window->keepRecord(path, pupil, QString());
        QTRY_COMPARE(earlier.window->pupil(), pupil);
        earlier.openWorkPage();
        earlier.play(QStringLiteral("@Emd2 34 7 Tab 1 8 3 2"));
        QCOMPARE(earlier.messages.size(), 1);
    }
    m_pupil = std::make_unique<Pupil>(7);
    QVERIFY(m_pupil->ready());
    // Ana's name holds a comma, quotes and an accented letter, which makes the CSV field quoting
    // below necessary.
    m_pupil->window->keepRecord(path, name, QString());
    QTRY_COMPARE(m_pupil->window->pupil(), name);
    m_pupil->openWorkPage();
    m_pupil->play(QStringLiteral("@Emd1 3 3 Tab 9"));
    const QString saved = folder.filePath(QStringLiteral("progress.csv"));
    m_pupil->window->setSavePathHook([&saved] { return saved; });
    m_pupil->press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_pupil->errors, QStringList());

    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(file.readAll().mid(3)).split(u'\n', Qt::SkipEmptyParts);
    // Ana's two exercises only. Ben's 34 x 7 is left out.
    QCOMPARE(rows.size(), 3);
    // The name is written as one CSV field: enclosed in quotes, with each inner quote doubled.
    const QString quoted = QStringLiteral("\"Ana, \"\"Mar\u00eda\"\"\",");
    QVERIFY2(rows[1].startsWith(quoted) && rows[1].contains(QStringLiteral(",34,7,238,")), qPrintable(rows[1]));
    // The earlier session's row comes first, before today's 3 x 3.
    QVERIFY2(rows[2].startsWith(quoted) && rows[2].contains(QStringLiteral(",3,3,9,")), qPrintable(rows[2]));
}

// Where the record cannot be read, Save Progress saves nothing rather than
// a file that looks whole but lacks the earlier days, and says why.
void TestPracticeWindow::savedProgressNeedsTheRecord()
{
    QTemporaryDir folder;
    // An ordinary file takes the place where the record's folder should be, so the record cannot
    // be opened.
    QFile blocker(folder.filePath(QStringLiteral("not a folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_pupil->window->keepRecord(blocker.fileName() + QStringLiteral("/record.sqlite"), QStringLiteral("Ana"),
                                QString());
    // The pupil is still named, although the record cannot be read.
    QTRY_COMPARE(m_pupil->window->pupil(), QStringLiteral("Ana"));
    m_pupil->play(QStringLiteral("@Emd1 3 3 Tab 9"));
    const QString saved = folder.filePath(QStringLiteral("progress.csv"));
    m_pupil->window->setSavePathHook([&saved] { return saved; });
    m_pupil->press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_pupil->errors.size(), 1);
    QVERIFY2(m_pupil->errors[0].contains(QStringLiteral("earlier days")), qPrintable(m_pupil->errors[0]));
    // No partial file is left at the chosen place.
    QVERIFY(!QFile::exists(saved));
}

namespace {

// The pupils of the Practice -> Pupil menu, the one checked marked with *.
QStringList pupilMenu(const MainWindow &window)
{
    QStringList names;
    // Only the checkable actions of the menu are names; any other action is skipped. A list such
    // as "Ana", "Ben*" means Ben is current.
    for (const QAction *item : window.findChild<QMenu *>(QStringLiteral("PupilMenu"))->actions()) {
        if (item->isCheckable())
            names << item->text() + (item->isChecked() ? QStringLiteral("*") : QString());
    }
    return names;
}

} // namespace

void TestPracticeWindow::pupilsKeepRecordsOfTheirOwn()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.sqlite"));
    MainWindow &window = *m_pupil->window;
    // The record is empty and no name is given as second argument, so the third argument, Ana,
    // becomes the pupil.
    window.keepRecord(path, QString(), QStringLiteral("Ana"));
    QTRY_COMPARE(window.pupil(), QStringLiteral("Ana"));
    QCOMPARE(pupilMenu(window), QStringList{QStringLiteral("Ana*")});
    // Ana's one units slip: 3 digits tried, 2 right.
    m_pupil->play(QStringLiteral("@Emd2 34 7 Tab 1 8 3 2"));
    // Ana's own choices.
    m_pupil->item(QStringLiteral("FourDigitsItem"))->trigger();
    m_pupil->item(QStringLiteral("GermanItem"))->trigger();

    // A name that will not do is said in the dialog, and nothing is added.
    const QString hostile = QStringLiteral("Robert'); DROP TABLE pupils;--");
    QStringList said;
    // The hook plays the name dialog. problemOf gives the text the dialog would show for a name,
    // empty when the name will do. The names are offered in turn, and the first one without a
    // problem is returned.
    window.setNameHook([&](const auto &problemOf) -> std::optional<QString> {
        for (const QString &name : {QString(), QStringLiteral("Ana"), hostile}) {
            said << problemOf(name);
            if (said.last().isEmpty())
                return name;
        }
        return std::nullopt;
    });
    m_pupil->item(QStringLiteral("NewPupilItem"))->trigger();
    QCOMPARE(said.size(), 3);
    // The empty name is refused, "Ana" is refused with a message naming her, and the third name is
    // accepted.
    QVERIFY(!said[0].isEmpty() && said[1].contains(QStringLiteral("Ana")) && said[2].isEmpty());
    QTRY_COMPARE(window.pupil(), hostile);
    // The new pupil is listed after Ana and checked, and her name, quotes, semicolons and all, is
    // shown as typed.
    QCOMPARE(pupilMenu(window), (QStringList{QStringLiteral("Ana"), hostile + QLatin1Char('*')}));
    QCOMPARE(window.progress().solved(), 0);
    QCOMPARE(window.allDays().solved(), 0);
    m_pupil->play(QStringLiteral("@Emd1 3 3 Tab 9"));
    m_pupil->item(QStringLiteral("OneDigitItem"))->trigger();
    // The new pupil's own choices, which must not carry over to Ana.
    m_pupil->item(QStringLiteral("EnglishItem"))->trigger();

    // Back to Ana: her slip is known, this session's page starts empty.
    window.findChild<QMenu *>(QStringLiteral("PupilMenu"))->actions().first()->trigger();
    QTRY_COMPARE(window.pupil(), QStringLiteral("Ana"));
    // The record gives back Ana's 34 x 7: tally {3, 2}.
    QTRY_COMPARE(window.allDays().digits(), (engine::Tally{3, 2}));
    QCOMPARE(window.progress().solved(), 0);
    QVERIFY(m_pupil->item(QStringLiteral("FourDigitsItem"))->isChecked());
    QVERIFY(m_pupil->item(QStringLiteral("GermanItem"))->isChecked());
    m_pupil->play(QStringLiteral("@Emd4"));
    m_pupil->press(Qt::Key_N, Qt::ControlModifier);
    // The four-digit choice made for Ana sets a four-digit multiplicand again.
    QCOMPARE(QString::number(window.exercise().multiplicand()).size(), 4);
    m_pupil->item(QStringLiteral("EnglishItem"))->trigger();

    window.setNameHook([](const auto &problemOf) -> std::optional<QString> {
        const QString name = QStringLiteral("Ana Mar\u00eda");
        // The dialog gives its name only when problemOf finds nothing wrong with it.
        return problemOf(name).isEmpty() ? std::optional<QString>(name) : std::nullopt;
    });
    m_pupil->item(QStringLiteral("RenamePupilItem"))->trigger();
    // Renaming takes effect at once, with no wait.
    QCOMPARE(window.pupil(), QStringLiteral("Ana Mar\u00eda"));

    // Forgotten after one question; the pupil seen last goes on.
    QStringList asked;
    // The question hook answers yes to the one question asked.
    window.setQuestionHook([&asked](const QString &question) {
        asked << question;
        return true;
    });
    m_pupil->item(QStringLiteral("ForgetPupilItem"))->trigger();
    QCOMPARE(asked.size(), 1);
    // With Ana María forgotten, the remaining pupil becomes current. She is the only name left in
    // the menu.
    QTRY_COMPARE(window.pupil(), hostile);
    QTRY_COMPARE(pupilMenu(window), QStringList{hostile + QLatin1Char('*')});
    // Her 3 x 3 is the one solved exercise left in the record.
    QTRY_COMPARE(window.allDays().solved(), 1);

    m_pupil = std::make_unique<Pupil>(7);
    QVERIFY(m_pupil->ready());
    // The record has pupils, so the third argument, Someone, is not used, and the last pupil seen
    // goes on.
    m_pupil->window->keepRecord(path, QString(), QStringLiteral("Someone"));
    QTRY_COMPARE(m_pupil->window->pupil(), hostile);
    QTRY_COMPARE(pupilMenu(*m_pupil->window), QStringList{hostile + QLatin1Char('*')});
}

// Builds the application object and runs every private slot of the class, as Qt Test does.
QTEST_MAIN(TestPracticeWindow)
#include "tst_practicewindow.moc"
