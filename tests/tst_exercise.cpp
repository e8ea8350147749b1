// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the product: judging, carried tens, the ring, the step guide and
// the end of an exercise.

#include "convert.h"
#include "pupil.h"
#include "rules.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSplitter>
#include <QTimer>

namespace {

// Plays whole multiplication exercises on the work page through Pupil and checks what happens at
// each step. An exercise is set up, then the product is typed digit by digit from Ep1, the units,
// upward. The tests check how each digit is judged, how carried tens show in the lblTensEp labels,
// where the ring and the guide sentence stand, and what the praise box and the clearing afterwards
// leave on the sheet. Every test gets a fresh Pupil from init, which cleanup releases. Colours are
// read with background() and compared with the constants here and with ui::Form::windowColor().
// tensLabels packs the five tens labels into one string so that a whole row can be checked at
// once.
const QColor Yellow(255, 255, 0);
// Yellow marks the product cell in hand. Lime fills the ring and the multiplicand cells that the
// current column reads.
const QColor Lime(0, 255, 0);

// The tens labels from lblTensEp1 to lblTensEp5: their caption, "-" for a
// hidden label and "_" for a shown label with an empty caption.
QString tensLabels(const Pupil &pupil)
{
    QString labels;
    // Labels are read from lblTensEp1 upward, so the string runs from the units label leftmost.
    // For example, "_1---" means Ep1's label is shown but empty, Ep2's shows 1, and the other
    // three are hidden.
    for (int p = 1; p <= 5; ++p) {
        const QString name = QStringLiteral("lblTensEp%1").arg(p);
        const QString caption = pupil.text(name);
        // Visibility is checked before the caption. After the clearing, for example, all five
        // captions read "0", yet the result is "-----".
        if (!pupil.shown(name))
            labels += QLatin1Char('-');
        else
            labels += caption.isEmpty() ? QStringLiteral("_") : caption;
    }
    return labels;
}

} // namespace

class TestExercise : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void wholeExercise_data();
    void wholeExercise();
    void sheetAfterTheClearing();
    void shorterMultiplicandDoesNotLockOutLongerOnes();
    void ringFollowsTheColumns_data();
    void ringFollowsTheColumns();
    void guideSentenceFollowsTheColumns_data();
    void guideSentenceFollowsTheColumns();
    void wrongEntriesAreEmptied_data();
    void wrongEntriesAreEmptied();
    void secondDigitInAcceptedCellIsJudgedAgain();
    void emptyProductCellHoldsThePupil_data();
    void emptyProductCellHoldsThePupil();
    void productCellBeforeTheExerciseIsSetUp_data();
    void productCellBeforeTheExerciseIsSetUp();
    void guideMeSwitchesTheGuide();
    void everyExerciseIsPraised();
    void multiplierChangedUnderTheProductStartsItAgain();
    void cellEmptiedBetweenDigitsBecomesZero();
    void contextMenuPasteActsOnItsOwnCell_data();
    void contextMenuPasteActsOnItsOwnCell();
    void sheetThatCannotBeReadSendsThePupilBack_data();
    void sheetThatCannotBeReadSendsThePupilBack();
    void guideSwitchedOnAgainShowsTheColumnInHand();
    void praiseIsARealBoxWithOneButton();
    void clearSheetLeavesACleanSheetFromAnyCell_data();
    void clearSheetLeavesACleanSheetFromAnyCell();

private:
    // Replaced in init and reset in cleanup, so no exercise, count or colour passes from one test
    // to the next.
    std::unique_ptr<Pupil> m_pupil;
};

void TestExercise::init()
{
    m_pupil = std::make_unique<Pupil>();
    QVERIFY(m_pupil->ready());
    m_pupil->openWorkPage();
}

void TestExercise::cleanup()
{
    m_pupil.reset();
}

// tens holds one entry for every accepted digit except the last, so it has one entry fewer than
// the product has digits. The last digit ends the exercise and clears the sheet before anything
// could be read.
void TestExercise::wholeExercise_data()
{
    QTest::addColumn<QString>("multiplicand");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("product");
    // The tens labels after each accepted digit but the last.
    QTest::addColumn<QStringList>("tens");
    QTest::newRow("2222x5 never carries") << "2222" << "5" << "11110"
                                          << QStringList{"-----", "-----", "-----", "-----"};
    QTest::newRow("4567x7 a one in turn") << "4567" << "7" << "31969"
                                          << QStringList{"1----", "_1---", "__1--", "___1-"};
    QTest::newRow("4567x3 tens of the method") << "4567" << "3" << "13701"
                                               << QStringList{"1----", "_1---", "__1--", "___1-"};
    // 809 × 4 = 3236 carries only into the second column. Its label shows 1 after the 6 is
    // accepted and is shown empty after the 3.
    QTest::newRow("809x4 only the second column") << "809" << "4" << "3236"
                                                  << QStringList{"-----", "-1---", "-_---"};
    QTest::newRow("9999x9 never carries") << "9999" << "9" << "89991"
                                          << QStringList{"-----", "-----", "-----", "-----"};
    // 5 × 3 = 15 carries into Ep1's label even though the multiplicand has only one digit.
    QTest::newRow("5x3 past the number") << "5" << "3" << "15" << QStringList{"1----"};
    QTest::newRow("3x3 one digit") << "3" << "3" << "9" << QStringList{};
    QTest::newRow("2222x0 zero") << "2222" << "0" << "0" << QStringList{};
    // The leading zeros do not add product cells: 12 × 3 = 36 takes two digits, with one carried
    // ten after the 6.
    QTest::newRow("0012x3 leading zeros") << "0012" << "3" << "36" << QStringList{"1----"};
    QTest::newRow("2222x8 twos") << "2222" << "8" << "17776" << QStringList{"1----", "_1---", "__1--", "___1-"};
}

void TestExercise::wholeExercise()
{
    QFETCH(QString, multiplicand);
    QFETCH(QString, multiplier);
    QFETCH(QString, product);
    QFETCH(QStringList, tens);
    m_pupil->setExercise(multiplicand, multiplier);
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep1"));
    // The sheet's product must equal the row's product string read as a number.
    QCOMPARE(m_pupil->window->exercise().product(), product.toInt());

    // Step i types the digit at index size-1-i, so the units come first. For "31969" that means 9
    // into Ep1, then 6 into Ep2, and so on, each into the cell that is checked to hold the focus
    // and to be yellow.
    for (qsizetype i = 0; i < product.size(); ++i) {
        const QString cell = QStringLiteral("Ep%1").arg(i + 1);
        QCOMPARE(m_pupil->focused(), cell);
        QCOMPARE(background(m_pupil->edit(cell)), Yellow);
        m_pupil->type(product.at(product.size() - 1 - i));
        // The cell, its colour and the labels are checked after every digit but the last, because
        // the last one ends the exercise.
        if (i + 1 < product.size()) {
            QCOMPARE(m_pupil->text(cell), QString(product.at(product.size() - 1 - i)));
            QCOMPARE(background(m_pupil->edit(cell)), ui::Form::windowColor());
            QCOMPARE(tensLabels(*m_pupil), tens.at(i));
        }
    }
    // Finishing gives exactly one praise, raises the solved count to one, and sends the focus back
    // to Emd4 for the next exercise.
    QCOMPARE(m_pupil->messages, QStringList{QStringLiteral("Very Good!")});
    QCOMPARE(m_pupil->window->exercise().solvedCount(), 1);
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emd4"));
    QCOMPARE(m_pupil->errors, QStringList());
}

void TestExercise::sheetAfterTheClearing()
{
    m_pupil->setExercise(QStringLiteral("2222"), QStringLiteral("4"));
    // Show Answer is switched on so that the answer label's visibility can be checked after the
    // clearing.
    m_pupil->item(QStringLiteral("ShowAnswerItem"))->trigger();
    // What the box would show over: the finished product and the aids put away.
    bool checkedUnderTheBox = false;
    // The hook takes the place of the praise box. It records the text and, at the moment the box
    // would open, checks the finished product and the put-away aids before the sheet is cleared.
    m_pupil->window->setDialogHook([this, &checkedUnderTheBox](ui::Form::Dialog, const QString &text) {
        m_pupil->messages << text;
        QCOMPARE(m_pupil->texts(QStringLiteral("Ep"), 4), QStringLiteral("8|8|8|8"));
        QCOMPARE(tensLabels(*m_pupil), QStringLiteral("-----"));
        QVERIFY(!m_pupil->shown(QStringLiteral("ring")));
        QVERIFY(!m_pupil->shown(QStringLiteral("stepGuide")));
        QVERIFY(m_pupil->widget(QStringLiteral("rulePanel"))->minimumHeight() >= 240);
        checkedUnderTheBox = true;
    });
    m_pupil->type(QStringLiteral("8888"));
    // The flag shows that the hook actually ran during the typing.
    QVERIFY(checkedUnderTheBox);
    QCOMPARE(m_pupil->messages, QStringList{QStringLiteral("Very Good!")});

    // After the box every entry is emptied, the tens captions are reset to "0" and hidden, the
    // answer text is gone, and the focus is back in Emd4.
    QCOMPARE(m_pupil->texts(QStringLiteral("Emd"), 4), QStringLiteral("|||"));
    QCOMPARE(m_pupil->text(QStringLiteral("Emr1")), QString());
    QCOMPARE(m_pupil->texts(QStringLiteral("Ep"), 5), QStringLiteral("||||"));
    for (int p = 1; p <= 5; ++p)
        QCOMPARE(m_pupil->text(QStringLiteral("lblTensEp%1").arg(p)), QStringLiteral("0"));
    QCOMPARE(tensLabels(*m_pupil), QStringLiteral("-----"));
    QCOMPARE(m_pupil->text(QStringLiteral("LblShowAnswer")), QString());
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emd4"));

    // Kept: the count, the product, the rule, the finished product's cells
    // and the answer label's visibility.
    QCOMPARE(m_pupil->window->exercise().solvedCount(), 1);
    QCOMPARE(m_pupil->window->exercise().product(), 8888);
    QCOMPARE(m_pupil->memo(QStringLiteral("rulePanel"))->lines().first(), QStringLiteral("Rule for Four:"));
    QCOMPARE(m_pupil->hidden(QStringLiteral("Ep"), 9), QStringLiteral("Ep9 Ep8 Ep7 Ep6 Ep5"));
    QVERIFY(m_pupil->shown(QStringLiteral("LblShowAnswer")));
    for (int p = 1; p <= 4; ++p) {
        QLineEdit *cell = m_pupil->edit(QStringLiteral("Emd%1").arg(p));
        // The multiplicand cells get their frames back and lose the lime, so nothing of the ring's
        // column is left.
        QVERIFY(cell->hasFrame());
        QCOMPARE(background(cell), ui::Form::windowColor());
    }
}

void TestExercise::shorterMultiplicandDoesNotLockOutLongerOnes()
{
    // 25 × 4 = 100 uses only two multiplicand cells, so Emd4 and Emd3 are hidden. The product is
    // typed as 0, 0, 1.
    m_pupil->setExercise(QStringLiteral("25"), QStringLiteral("4"));
    QCOMPARE(m_pupil->hidden(QStringLiteral("Emd"), 4), QStringLiteral("Emd4 Emd3"));
    m_pupil->type(QStringLiteral("001"));
    QCOMPARE(m_pupil->messages.size(), 1);
    // Once the exercise is finished, all four multiplicand cells are shown again, so a longer
    // number can be entered.
    QCOMPARE(m_pupil->hidden(QStringLiteral("Emd"), 4), QString());
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emd4"));

    m_pupil->type(QStringLiteral("1234"));
    m_pupil->type(QStringLiteral("5"));
    m_pupil->press(Qt::Key_Tab);
    // The four digits 1234 and the multiplier 5 go in, and Tab starts the product for 1234 × 5.
    QCOMPARE(m_pupil->window->exercise().multiplicand(), 1234);
    // The guide, put away at the end of the first exercise, is back at its height.
    QVERIFY(m_pupil->shown(QStringLiteral("stepGuide")));
    QCOMPARE(m_pupil->widget(QStringLiteral("stepGuide"))->height(), 89);
    // 6170 typed from the units is 0, 7, 1, 6, and it gives the second praise.
    m_pupil->type(QStringLiteral("0716"));
    QCOMPARE(m_pupil->messages.size(), 2);
    QCOMPARE(m_pupil->window->exercise().product(), 6170);
}

// ringLeft is the ring's x position: 252 for the units column, and smaller for each column further
// left. numberText is the multiplicand digit of the column in hand. limeCells lists the lime cells
// from Emd4 downward.
void TestExercise::ringFollowsTheColumns_data()
{
    QTest::addColumn<QString>("multiplicand");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("digits"); // typed before looking
    QTest::addColumn<int>("ringLeft");
    QTest::addColumn<QString>("numberText");
    QTest::addColumn<QString>("limeCells");
    QTest::newRow("2222x4 units") << "2222" << "4" << "" << 252 << "2" << "Emd1";
    QTest::newRow("2222x4 tens") << "2222" << "4" << "8" << 225 << "2" << "Emd2 Emd1";
    QTest::newRow("2222x4 hundreds") << "2222" << "4" << "88" << 199 << "2" << "Emd3 Emd2 Emd1";
    QTest::newRow("2222x4 thousands") << "2222" << "4" << "888" << 173 << "2" << "Emd4 Emd3 Emd2 Emd1";
    QTest::newRow("25x4 tens") << "25" << "4" << "0" << 225 << "2" << "Emd2 Emd1";
    // Past the last digit of 25, the third column keeps the ring and the lime cells of the tens
    // column.
    QTest::newRow("25x4 past the number stays") << "25" << "4" << "00" << 225 << "2" << "Emd2 Emd1";
    QTest::newRow("3x3 one digit") << "3" << "3" << "" << 252 << "3" << "Emd1";
}

void TestExercise::ringFollowsTheColumns()
{
    QFETCH(QString, multiplicand);
    QFETCH(QString, multiplier);
    QFETCH(QString, digits);
    QFETCH(int, ringLeft);
    QFETCH(QString, numberText);
    QFETCH(QString, limeCells);
    m_pupil->setExercise(multiplicand, multiplier);
    m_pupil->type(digits);
    QWidget *ring = m_pupil->widget(QStringLiteral("ring"));
    QVERIFY(m_pupil->shown(QStringLiteral("ring")));
    QCOMPARE(ring->x(), ringLeft);
    QCOMPARE(ring->y(), 35);
    // The ring is taken to be a ui::Shape so that its fill colour can be read. Its y position is
    // the same for every column.
    QCOMPARE(static_cast<ui::Shape *>(ring)->fillColor(), Lime);
    QCOMPARE(QString::fromStdString(m_pupil->window->exercise().numberText()), numberText);
    QStringList lime;
    // Every lime cell must also have lost its frame. The names are collected from Emd4 down to
    // match the row's order.
    for (int p = 4; p >= 1; --p) {
        QLineEdit *cell = m_pupil->edit(QStringLiteral("Emd%1").arg(p));
        if (background(cell) == Lime) {
            QVERIFY(!cell->hasFrame());
            lime << cell->objectName();
        }
    }
    QCOMPARE(lime.join(QLatin1Char(' ')), limeCells);
    // While the guide is on, the step guide keeps its height of 89 and the rule panel is at least
    // 151 high.
    QCOMPARE(m_pupil->widget(QStringLiteral("stepGuide"))->height(), 89);
    QVERIFY(m_pupil->widget(QStringLiteral("rulePanel"))->height() >= 151);
    QVERIFY(m_pupil->shown(QStringLiteral("rulePanel")));
}

// digits are the product digits typed first, units first, so that the sentence for a later column
// can be checked. For example, "1999" brings 9999 × 9 to its fifth column.
void TestExercise::guideSentenceFollowsTheColumns_data()
{
    QTest::addColumn<QString>("multiplicand");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("2222x5 units") << "2222" << "5" << "" << "Since 2 is an even number, write down Zero.";
    QTest::newRow("2222x5 tens") << "2222" << "5" << "0"
                                 << "Since 2 is an even number, say Zero, then add half the preceding number of "
                                    "the multiplicand. Drop any fraction. Write down the result.";
    QTest::newRow("3x5 units") << "3" << "5" << "" << "Since 3 is an odd number, write down Five.";
    QTest::newRow("3x5 past the number") << "3" << "5" << "5"
                                         << "Now you have passed the last number. Just say half the last number. "
                                            "Drop any fraction. Write down the result.";
    QTest::newRow("7x3 the odd digit twice") << "7" << "3" << ""
                                             << "First Subtract 7 from Ten. Double the resulting number. Since the "
                                                "original number 7 is odd, add FIVE. Write down the result.";
    // With a multiplier of 6 and a digit of 4, the guide has only the plain sentence.
    QTest::newRow("4x6 no digit") << "4" << "6" << "" << "Say the number. Write down the result.";
    QTest::newRow("9999x9 fifth column") << "9999" << "9" << "1999"
                                         << "Now you have passed the last number. Say the last number. Reduce it "
                                            "by ONE. Carry Tens. Write down the result.";
    QTest::newRow("3x3 one digit takes the first step") << "3" << "3" << ""
                                                        << "First Subtract 3 from Ten. Double the resulting number. "
                                                           "Since the original number 3 is odd, add FIVE. Write "
                                                           "down the result.";
    QTest::newRow("2222x0 zero") << "2222" << "0" << "" << "Just write zero!";
}

void TestExercise::guideSentenceFollowsTheColumns()
{
    QFETCH(QString, multiplicand);
    QFETCH(QString, multiplier);
    QFETCH(QString, digits);
    QFETCH(QString, sentence);
    m_pupil->setExercise(multiplicand, multiplier);
    m_pupil->type(digits);
    QCOMPARE(m_pupil->memo(QStringLiteral("stepGuide"))->lines(), QStringList{sentence});
    QVERIFY(m_pupil->shown(QStringLiteral("stepGuide")));
    QVERIFY(m_pupil->shown(QStringLiteral("ring")));
    // A screen reader hears the sentence in the product cell the pupil is in.
    QVERIFY(m_pupil->focused().startsWith(QLatin1String("Ep")));
    const QString heard = QApplication::focusWidget()->accessibleDescription();
    QVERIFY2(heard.endsWith(QLatin1Char(' ') + sentence), qPrintable(heard));
}

void TestExercise::wrongEntriesAreEmptied_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a wrong digit") << "7";
    QTest::newRow("a letter") << "a";
    QTest::newRow("a sign") << "-";
    QTest::newRow("a blank") << " ";
}

void TestExercise::wrongEntriesAreEmptied()
{
    // Each row types one wrong character into Ep2 of 2222 × 4 once 8 has been accepted in Ep1.
    QFETCH(QString, typed);
    m_pupil->setExercise(QStringLiteral("2222"), QStringLiteral("4"));
    m_pupil->type(QStringLiteral("8"));
    const QStringList sentence = m_pupil->memo(QStringLiteral("stepGuide"))->lines();
    // The spy counts the user edits on Ep2. Exactly one must appear, for the typed character, and
    // the emptying done afterwards must not add a second.
    QSignalSpy edits(m_pupil->edit(QStringLiteral("Ep2")), &QLineEdit::textEdited);

    m_pupil->type(typed);
    QCOMPARE(m_pupil->text(QStringLiteral("Ep2")), QString());
    QCOMPARE(edits.size(), 1);
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep2"));
    // In hand again once a refused digit's flash is over.
    QTRY_COMPARE(background(m_pupil->edit(QStringLiteral("Ep2"))), Yellow);
    // The ring, the guide sentence and the accepted Ep1 stay as they were, and no box or error
    // appears.
    QCOMPARE(m_pupil->widget(QStringLiteral("ring"))->x(), 225);
    QCOMPARE(m_pupil->memo(QStringLiteral("stepGuide"))->lines(), sentence);
    QCOMPARE(m_pupil->text(QStringLiteral("Ep1")), QStringLiteral("8"));
    QCOMPARE(m_pupil->messages, QStringList());
    QCOMPARE(m_pupil->errors, QStringList());
}

void TestExercise::secondDigitInAcceptedCellIsJudgedAgain()
{
    // 4567 x 7: the second column's value is 16 with the tens of the first.
    m_pupil->setExercise(QStringLiteral("4567"), QStringLiteral("7"));
    m_pupil->type(QStringLiteral("96"));
    // After 9 and 6, the one ten of the second column shows in Ep2's label.
    QCOMPARE(tensLabels(*m_pupil), QStringLiteral("_1---"));

    // Back in the accepted cell (put there by the program: the pupil is held
    // in the empty third cell), a second digit empties it.
    m_pupil->window->moveFocus(m_pupil->edit(QStringLiteral("Ep2")));
    m_pupil->play(QStringLiteral("End 6"));
    QCOMPARE(m_pupil->text(QStringLiteral("Ep2")), QString());
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep2"));

    // Accepted again, the value is worked out afresh without the tens of the
    // first column, which were taken up the first time: 15, still one ten.
    m_pupil->type(QStringLiteral("6"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep3"));
    // The label still shows one ten, so accepting the cell a second time does not add another.
    QCOMPARE(tensLabels(*m_pupil), QStringLiteral("_1---"));
}

void TestExercise::emptyProductCellHoldsThePupil_data()
{
    // Four ways of trying to leave an empty product cell. In every one, the focus must come back
    // to Ep2.
    QTest::addColumn<QString>("move");
    QTest::newRow("TAB") << "Tab";
    QTest::newRow("Shift+TAB") << "BackTab";
    QTest::newRow("click on the multiplicand") << "@Emd2";
    QTest::newRow("click on the multiplier") << "@Emr1";
}

void TestExercise::emptyProductCellHoldsThePupil()
{
    QFETCH(QString, move);
    m_pupil->setExercise(QStringLiteral("2222"), QStringLiteral("4"));
    m_pupil->type(QStringLiteral("8"));
    m_pupil->play(move);
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep2"));
    QCOMPARE(background(m_pupil->edit(QStringLiteral("Ep2"))), Yellow);
    // Clicking the multiplier changes neither its digit nor the product of 8888.
    QCOMPARE(m_pupil->text(QStringLiteral("Emr1")), QStringLiteral("4"));
    QCOMPARE(m_pupil->window->exercise().product(), 8888);
}

void TestExercise::productCellBeforeTheExerciseIsSetUp_data()
{
    // before is a script that leaves the sheet unready for a product. cell is the product cell
    // that is clicked, and focus is where the pupil must be sent instead.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("focus");
    QTest::newRow("both empty") << "" << "Ep3" << "Emr1";
    // The multiplicand has a gap in its units cell, so the click on Ep1 sends the pupil to Emd1
    // and not into the product.
    QTest::newRow("units empty, multiplier typed") << "@Emd4 1 @Emr1 5" << "Ep1" << "Emd1";
}

void TestExercise::productCellBeforeTheExerciseIsSetUp()
{
    QFETCH(QString, before);
    QFETCH(QString, cell);
    QFETCH(QString, focus);
    m_pupil->play(before);
    // The product recorded here must not change, no product cell is lit, and the ring stays
    // hidden.
    const int product = m_pupil->window->exercise().product();
    m_pupil->click(cell);
    QCOMPARE(m_pupil->focused(), focus);
    QCOMPARE(background(m_pupil->edit(cell)), ui::Form::windowColor());
    QCOMPARE(m_pupil->window->exercise().product(), product);
    QVERIFY(!m_pupil->shown(QStringLiteral("ring")));
    QCOMPARE(m_pupil->errors, QStringList());
}

void TestExercise::guideMeSwitchesTheGuide()
{
    QAction *guideMe = m_pupil->item(QStringLiteral("GuideMeItem"));
    m_pupil->setExercise(QStringLiteral("2222"), QStringLiteral("4"));
    guideMe->trigger();
    // Triggering Guide Me unchecks it and hides the step guide at once.
    QVERIFY(!guideMe->isChecked());
    QVERIFY(!m_pupil->shown(QStringLiteral("stepGuide")));

    // The next column is laid out without the guide, and no sentence is written.
    const QStringList sentence = m_pupil->memo(QStringLiteral("stepGuide"))->lines();
    m_pupil->type(QStringLiteral("8"));
    QVERIFY(!m_pupil->shown(QStringLiteral("stepGuide")));
    QCOMPARE(m_pupil->memo(QStringLiteral("stepGuide"))->lines(), sentence);
    // With the guide off, the rule panel takes the space and is at least 240 high.
    QVERIFY(m_pupil->widget(QStringLiteral("rulePanel"))->height() >= 240);

    guideMe->trigger();
    QVERIFY(guideMe->isChecked());
    QVERIFY(m_pupil->shown(QStringLiteral("stepGuide")));
    // Switched back on, the guide writes the sentence for the hundreds column after the tens digit
    // 8.
    m_pupil->type(QStringLiteral("8"));
    QCOMPARE(m_pupil->memo(QStringLiteral("stepGuide"))->lines().first(),
             QStringLiteral("Subtract 2 from Nine, then add half the preceding number of the multiplicand. Drop any "
                            "fraction. Carry Tens. Write down the result."));
}

void TestExercise::everyExerciseIsPraised()
{
    // Four exercises in a row, each product typed from the units: 9, 24 as "42", 89991 as "19998"
    // and 11110 as "01111". Each one must be praised, and the count must reach four.
    m_pupil->setExercise(QStringLiteral("3"), QStringLiteral("3"));
    m_pupil->type(QStringLiteral("9"));
    m_pupil->setExercise(QStringLiteral("12"), QStringLiteral("2"));
    m_pupil->type(QStringLiteral("42"));
    // A product written into the fifth cell leaves nothing behind there.
    m_pupil->setExercise(QStringLiteral("9999"), QStringLiteral("9"));
    m_pupil->type(QStringLiteral("19998"));
    m_pupil->setExercise(QStringLiteral("2222"), QStringLiteral("5"));
    m_pupil->type(QStringLiteral("01111"));
    QCOMPARE(m_pupil->messages, QStringList(4, QStringLiteral("Very Good!")));
    QCOMPARE(m_pupil->window->exercise().solvedCount(), 4);
}

void TestExercise::multiplierChangedUnderTheProductStartsItAgain()
{
    // 1999 x 6 = 11994; four digits typed, the pupil is held in the fifth.
    m_pupil->setExercise(QStringLiteral("1999"), QStringLiteral("6"));
    m_pupil->type(QStringLiteral("4991"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep5"));
    // The multiplier's context menu undoes the typing, and an emptied
    // multiplier is five: 1999 x 5 = 9995.
    QVERIFY(m_pupil->contextMenu(QStringLiteral("Emr1"), {QStringLiteral("Undo")}));
    QCOMPARE(m_pupil->text(QStringLiteral("Emr1")), QStringLiteral("5"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep5"));
    // The next digit is not judged against 11994: the product starts again
    // for 9995, in its four cells, from the units.
    m_pupil->type(QStringLiteral("1"));
    QCOMPARE(m_pupil->window->exercise().product(), 9995);
    QCOMPARE(m_pupil->hidden(QStringLiteral("Ep"), 9), QStringLiteral("Ep9 Ep8 Ep7 Ep6 Ep5"));
    // The digits typed for 11994 stay in Ep1 to Ep4, reading 4, 9, 9, 1 from the units up. Ep5 is
    // hidden and empty, and the focus goes back to the units.
    QCOMPARE(m_pupil->texts(QStringLiteral("Ep"), 5), QStringLiteral("|1|9|9|4"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep1"));
    QCOMPARE(m_pupil->messages, QStringList());
    // Each SelectAll overwrites one old digit from the units up. 5, 9, 9, 9 write 9995 and finish
    // the exercise.
    m_pupil->play(QStringLiteral("SelectAll 5 SelectAll 9 SelectAll 9 SelectAll 9"));
    QCOMPARE(m_pupil->messages, QStringList{QStringLiteral("Very Good!")});
    QCOMPARE(m_pupil->errors, QStringList());
}

void TestExercise::cellEmptiedBetweenDigitsBecomesZero()
{
    // 1234 x 3, the first digit typed; then the hundreds cell is emptied
    // by Undo from its context menu while the pupil is held in Ep2.
    m_pupil->setExercise(QStringLiteral("1234"), QStringLiteral("3"));
    m_pupil->type(QStringLiteral("2"));
    QVERIFY(m_pupil->contextMenu(QStringLiteral("Emd3"), {QStringLiteral("Undo")}));
    // The Undo empties Emd3, leaving a gap between 1 and 3.
    QCOMPARE(m_pupil->texts(QStringLiteral("Emd"), 4), QStringLiteral("1||3|4"));

    // The sheet and the product agree again: 1034 x 3 = 3102.
    m_pupil->click(QStringLiteral("Ep1"));
    // Clicking a product cell fills the gap with 0. The product is worked out afresh, and the
    // pupil is sent back to the held Ep2.
    QCOMPARE(m_pupil->texts(QStringLiteral("Emd"), 4), QStringLiteral("1|0|3|4"));
    QCOMPARE(m_pupil->window->exercise().product(), 3102);
    QCOMPARE(m_pupil->hidden(QStringLiteral("Ep"), 9), QStringLiteral("Ep9 Ep8 Ep7 Ep6 Ep5"));
    QCOMPARE(m_pupil->hidden(QStringLiteral("Emd"), 4), QString());
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep2"));
    // The 2 already in Ep1 is also the units digit of 3102, so only 0, 1 and 3 are left to type.
    m_pupil->type(QStringLiteral("013"));
    QCOMPARE(m_pupil->messages, QStringList{QStringLiteral("Very Good!")});
    QCOMPARE(m_pupil->errors, QStringList());
}

void TestExercise::contextMenuPasteActsOnItsOwnCell_data()
{
    // cell is where the context menu pastes, and pasted is the clipboard text. multiplicand and
    // product are the expected joined texts, the product one counted from Ep1 to the left.
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("multiplicand");
    QTest::addColumn<QString>("product");
    // 2222 x 4 = 8888, the first digit typed, the pupil held in the empty Ep2.
    QTest::newRow("letters behind a multiplicand digit") << "Emd3" << "hello" << "2||2|2" << "|8";
    QTest::newRow("a wrong digit in another product column") << "Ep3" << "5" << "2|2|2|2" << "|8";
    // A right digit pasted into Ep3 stays there, even though the focus stays in Ep2.
    QTest::newRow("a right digit in another product column") << "Ep3" << "8" << "2|2|2|2" << "8||8";
}

void TestExercise::contextMenuPasteActsOnItsOwnCell()
{
    QFETCH(QString, cell);
    QFETCH(QString, pasted);
    QFETCH(QString, multiplicand);
    QFETCH(QString, product);
    QApplication::clipboard()->setText(pasted);
    if (QApplication::clipboard()->text() != pasted)
        QSKIP("this platform has no clipboard");
    m_pupil->setExercise(QStringLiteral("2222"), QStringLiteral("4"));
    m_pupil->type(QStringLiteral("8"));
    QVERIFY(m_pupil->contextMenu(cell, {QStringLiteral("Paste")}));
    QCOMPARE(m_pupil->texts(QStringLiteral("Emd"), 4), multiplicand);
    // texts lists Ep3|Ep2|Ep1, and section keeps only as many fields as product has. So "|8"
    // compares Ep2|Ep1, while "8||8" compares all three.
    QCOMPARE(m_pupil->texts(QStringLiteral("Ep"), 3).section(QLatin1Char('|'), -product.count(u'|') - 1), product);
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep2"));
    QCOMPARE(background(m_pupil->edit(QStringLiteral("Ep2"))), Yellow);
    QCOMPARE(m_pupil->errors, QStringList());
}

void TestExercise::sheetThatCannotBeReadSendsThePupilBack_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("mend");
    QTest::addColumn<QString>("digits");
    // mend puts a good digit into the multiplier and tabs to the product. digits then writes that
    // product from the units: 7 × 3 = 21 as "12", and 7 × 5 = 35 as "53".
    QTest::newRow("a letter as multiplier") << "@Emd1 7 a" << "\"a\" is an invalid integer"
                                            << "SelectAll 3 Tab" << "12";
    QTest::newRow("a multiplier below zero") << "@Emd1 7 5 Home -" << "The multiplier must be a digit from 0 to 9."
                                             << "SelectAll 5 Tab" << "53";
}

void TestExercise::sheetThatCannotBeReadSendsThePupilBack()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    QFETCH(QString, mend);
    QFETCH(QString, digits);
    m_pupil->play(script);
    QCOMPARE(m_pupil->errors, QStringList{error});
    // This product, from before any attempt to move on, must still stand after both refused
    // attempts.
    const std::int32_t product = m_pupil->window->exercise().product();

    // Going on to the product: the box once, then back to the multiplier,
    // and nobody is held in the product row; first by a click on a product
    // cell that leaving the multiplier hides, then by TAB.
    m_pupil->errors.clear();
    m_pupil->play(QStringLiteral("@Ep2"));
    QCOMPARE(m_pupil->errors, QStringList{error});
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emr1"));
    m_pupil->errors.clear();
    m_pupil->play(QStringLiteral("Tab"));
    QCOMPARE(m_pupil->errors, QStringList{error});
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emr1"));
    QCOMPARE(m_pupil->window->exercise().product(), product);
    // No product cell may be left yellow, so the pupil is held in none of them.
    for (int p = 1; p <= 9; ++p)
        QVERIFY(background(m_pupil->edit(QStringLiteral("Ep%1").arg(p))) != Yellow);
    m_pupil->play(QStringLiteral("@Ep1"));
    // The click on Ep1 raises the same error again, which adds to the one from Tab, and the focus
    // stays in the multiplier.
    QCOMPARE(m_pupil->errors.size(), 2);
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emr1"));

    m_pupil->play(mend);
    m_pupil->type(digits);
    QCOMPARE(m_pupil->messages, QStringList{QStringLiteral("Very Good!")});
    // Mending the multiplier and writing the product adds no further error and gives one praise.
    QCOMPARE(m_pupil->errors.size(), 2);
}

void TestExercise::guideSwitchedOnAgainShowsTheColumnInHand()
{
    QAction *guideMe = m_pupil->item(QStringLiteral("GuideMeItem"));
    // 12 x 4 = 48: the guide is switched off in the units column and on
    // again in the tens column.
    m_pupil->setExercise(QStringLiteral("12"), QStringLiteral("4"));
    guideMe->trigger();
    m_pupil->type(QStringLiteral("8"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep2"));
    guideMe->trigger();
    QVERIFY(guideMe->isChecked());
    QVERIFY(m_pupil->shown(QStringLiteral("stepGuide")));
    // The expected line is built from the guide's own sentence for a middle column with the digit
    // 1, the tens of 12. Its number is put into its source text.
    const auto tens = guide::guideSentence(4, engine::StepKind::MiddleNumber, "1");
    QVERIFY(tens);
    QCOMPARE(m_pupil->memo(QStringLiteral("stepGuide"))->lines(), QStringList{QString::fromUtf8(tens->source.data(), qsizetype(tens->source.size())).arg(QString::fromStdString(tens->number))});
    // The guide returns at its usual height of 89.
    QCOMPARE(m_pupil->memo(QStringLiteral("stepGuide"))->height(), 89);
}

void TestExercise::praiseIsARealBoxWithOneButton()
{
    // An empty hook lets the real message box open instead of a recorded text.
    m_pupil->window->setDialogHook({});
    // The timer only records and answers: a check failing in it would leave
    // the box open and the test waiting for it.
    QString shown;
    int buttons = 0;
    // The zero-delay timer fires from the box's own event loop, once the box is the active modal
    // widget.
    QTimer::singleShot(0, m_pupil->window.get(), [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->text();
        buttons = int(box->buttons().size());
        // Clicking OK closes the box, so the typing returns and the test can go on.
        box->button(QMessageBox::Ok)->click();
    });
    m_pupil->setExercise(QStringLiteral("3"), QStringLiteral("3"));
    m_pupil->type(QStringLiteral("9"));
    QCOMPARE(shown, QStringLiteral("Very Good!"));
    QCOMPARE(buttons, 1);
    // The box took the activation away; the last cell is left all the same.
    QCOMPARE(background(m_pupil->edit(QStringLiteral("Ep1"))), ui::Form::windowColor());
    m_pupil->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pupil->window.get()));
    // Once the window is active again, the focus is in Emd4, ready for a new exercise.
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emd4"));
    QCOMPARE(background(m_pupil->edit(QStringLiteral("Ep1"))), ui::Form::windowColor());
}

void TestExercise::clearSheetLeavesACleanSheetFromAnyCell_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("focus");
    QTest::newRow("a multiplicand cell") << "@Emd4 12" << "Emd2";
    QTest::newRow("the multiplier, still empty") << "@Emd4 2222" << "Emr1";
    QTest::newRow("the multiplier, entered first") << "@Emr1" << "Emr1";
    QTest::newRow("the multiplier, with its digit") << "@Emd4 2222 7" << "Emr1";
    // 2222 × 7 = 15554, so 4 is accepted and moves the pupil to Ep2, while 9 is wrong and keeps
    // the pupil in Ep1.
    QTest::newRow("a product cell after a right digit") << "@Emd4 2222 7 Tab 4" << "Ep2";
    QTest::newRow("a product cell that holds the pupil") << "@Emd4 2222 7 Tab 9" << "Ep1";
}

// Escape, from wherever the pupil is: four empty multiplicand cells, the
// focus in the first, no box; and a new exercise goes through.
void TestExercise::clearSheetLeavesACleanSheetFromAnyCell()
{
    QFETCH(QString, script);
    QFETCH(QString, focus);
    m_pupil->play(script);
    QCOMPARE(m_pupil->focused(), focus);
    // Escape clears the sheet from any of these places without any error box. It also shows all
    // four multiplicand cells again.
    m_pupil->press(Qt::Key_Escape);
    QCOMPARE(m_pupil->errors, QStringList());
    QCOMPARE(m_pupil->texts(QStringLiteral("Emd"), 4), QStringLiteral("|||"));
    QCOMPARE(m_pupil->hidden(QStringLiteral("Emd"), 4), QString());
    QCOMPARE(m_pupil->text(QStringLiteral("Emr1")), QString());
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emd4"));

    // A whole new 2222 × 7 can be played straight after the clearing, with 15554 typed from the
    // units.
    m_pupil->play(QStringLiteral("2222 7 Tab 45551"));
    QCOMPARE(m_pupil->errors, QStringList());
    QCOMPARE(m_pupil->messages, QStringList{QStringLiteral("Very Good!")});
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
