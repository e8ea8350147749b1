// SPDX-License-Identifier: GPL-3.0-or-later
// Typing the multiplicand and the multiplier.

#include "pupil.h"
#include "convert.h"
#include "rules.h"
#include "zoom.h"

#include <QElapsedTimer>
#include <QImage>

namespace {

// Drives the work page through a Pupil helper to check how the multiplicand cells Emd4 to Emd1 and
// the multiplier cell Emr1 take what is clicked, typed or pasted. init gives every row a fresh
// Pupil with the work page open, and cleanup drops it, so no state passes from one row to the
// next. Each data function fills a table of scripts for Pupil::play and of expected focus, cell
// texts, hidden cells, exercise values, panel lines and error lists. The matching test function
// replays the script and compares the results. ruleFor turns guide::ruleLines into the QStringList
// form that the rule panel's lines are compared with.
QStringList ruleFor(int multiplier)
{
    QStringList lines;
    // A string_view need not end in a zero, so its size is passed along with its data; fromLatin1
    // reads the bytes one character each.
    for (const std::string_view line : guide::ruleLines(multiplier))
        lines << QString::fromLatin1(line.data(), qsizetype(line.size()));
    return lines;
}

} // namespace

// Qt Test runs each foo_data slot to build a table and then runs foo once per row, with init
// before and cleanup after every row.
class TestEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void multiplicand_data();
    void multiplicand();
    void multiplier_data();
    void multiplier();
    void conversionErrorsKeepWhatWasShown_data();
    void conversionErrorsKeepWhatWasShown();
    void secondCharacterInMultiplicandCell_data();
    void secondCharacterInMultiplicandCell();
    void enteringMultiplierEmptiesAnswerAndPanels();
    void emptyMultiplierHoldsTheFocus();
    void leavingMultiplierStartsTheProduct();
    void oneGapFilledPerEntry();
    void secondMultiplierDigitIsRefused_data();
    void secondMultiplierDigitIsRefused();
    void longPasteIsHandledQuickly_data();
    void longPasteIsHandledQuickly();
    void refusedDigitFlashes_data();
    void refusedDigitFlashes();

private:
    // Created anew in init for every row and reset in cleanup, so each row starts on a freshly
    // opened work page.
    std::unique_ptr<Pupil> m_pupil;
};

void TestEntry::init()
{
    m_pupil = std::make_unique<Pupil>();
    // If the helper is not ready, the row fails here, before openWorkPage is ever called.
    QVERIFY(m_pupil->ready());
    m_pupil->openWorkPage();
}

void TestEntry::cleanup()
{
    m_pupil.reset();
}

// cells lists the texts of Emd4 down to Emd1 joined by '|', and hidden lists the hidden ones by
// name from Emd4 downward. In "_ 2 _ 5", for example, 2 goes into Emd3 and 5 into Emd1; the gap in
// Emd2 becomes 0, giving |2|0|5, and the empty leading Emd4 is hidden.
void TestEntry::multiplicand_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("hidden");
    // Each digit moves one cell to the right, and after the fourth digit the focus goes on to the
    // multiplier.
    QTest::newRow("2222 steps to the multiplier") << "@Emd4 2222" << "Emr1" << "2|2|2|2" << "";
    QTest::newRow("each digit steps right") << "@Emd4 12" << "Emd2" << "1|2||" << "";
    QTest::newRow("7 alone in the units cell") << "@Emd1 7" << "Emr1" << "|||7" << "Emd4 Emd3 Emd2";
    QTest::newRow("1 _ _ 3 gives 1003") << "@Emd4 1 @Emd1 3" << "Emr1" << "1|0|0|3" << "";
    QTest::newRow("_ 2 _ 5 gives 205") << "@Emd3 2 @Emd1 5" << "Emr1" << "|2|0|5" << "Emd4";
    // A letter or a blank is taken out of the cell again, and the focus stays where it was.
    QTest::newRow("a letter is removed") << "@Emd4 a" << "Emd4" << "|||" << "";
    QTest::newRow("a blank is removed") << "@Emd3 Home" << "Emd3" << "|||" << "";
    QTest::newRow("deleting a digit") << "@Emd4 3 @Emd4 End Backspace" << "Emd4" << "|||" << "";
}

void TestEntry::multiplicand()
{
    QFETCH(QString, script);
    QFETCH(QString, focus);
    QFETCH(QString, cells);
    QFETCH(QString, hidden);
    m_pupil->play(script);
    QCOMPARE(m_pupil->focused(), focus);
    QCOMPARE(m_pupil->texts(QStringLiteral("Emd"), 4), cells);
    QCOMPARE(m_pupil->hidden(QStringLiteral("Emd"), 4), hidden);
    // None of these rows may raise an error, so the list must still be empty.
    QCOMPARE(m_pupil->errors, QStringList());
}

// The expected product is not a column of its own: the test derives it as multiplicand times
// multiplier, for example 1003 × 3 = 3009.
void TestEntry::multiplier_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("multiplierText");
    QTest::newRow("2222 x 7") << "@Emd4 2222 7" << 2222 << 7 << "15554" << "7";
    QTest::newRow("2222 x 5") << "@Emd4 2222 5" << 2222 << 5 << "11110" << "5";
    QTest::newRow("7 alone") << "@Emd1 7 5" << 7 << 5 << "35" << "5";
    QTest::newRow("1 _ _ 3") << "@Emd4 1 @Emd1 3 3" << 1003 << 3 << "3009" << "3";
    QTest::newRow("_ 2 _ 5") << "@Emd3 2 @Emd1 5 4" << 205 << 4 << "820" << "4";
    // The cells keep their zeros, but the value that is read is 12, so the answer is 12 × 3 = 36.
    QTest::newRow("0012 keeps its zeros") << "@Emd4 0012 3" << 12 << 3 << "36" << "3";
    // After Backspace the multiplier cell shows 5 and the exercise takes 5 as the multiplier, so
    // the answer is 2222 × 5 = 11110.
    QTest::newRow("deleting the multiplier gives five") << "@Emd4 2222 7 Backspace" << 2222 << 5 << "11110"
                                                         << "5";
    // A plus sign in front of the digit stays in the cell's text, and the value is still 5.
    QTest::newRow("a plus sign") << "@Emd4 2222 5 Home +" << 2222 << 5 << "11110" << "+5";
}

void TestEntry::multiplier()
{
    QFETCH(QString, script);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QString, answer);
    QFETCH(QString, multiplierText);
    m_pupil->play(script);
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emr1"));
    QCOMPARE(m_pupil->text(QStringLiteral("Emr1")), multiplierText);
    // The exercise's own numbers must match the row's, and its product must equal their product.
    QCOMPARE(m_pupil->window->exercise().multiplicand(), multiplicand);
    QCOMPARE(m_pupil->window->exercise().multiplier(), multiplier);
    QCOMPARE(m_pupil->window->exercise().product(), multiplicand * multiplier);
    QCOMPARE(m_pupil->text(QStringLiteral("LblShowAnswer")), answer);
    // The rule panel shows the rule for the multiplier that was just entered. The step guide stays
    // empty because no product cell has been entered yet.
    QCOMPARE(m_pupil->memo(QStringLiteral("rulePanel"))->lines(), ruleFor(multiplier));
    QCOMPARE(m_pupil->memo(QStringLiteral("stepGuide"))->lines(), QStringList());
    QCOMPARE(m_pupil->errors, QStringList());
}

// before builds a readable sheet. script then spoils it, and every value that was taken from the
// sheet before must survive the spoiling.
void TestEntry::conversionErrorsKeepWhatWasShown_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<QString>("multiplierText");
    // With no multiplicand typed, the empty text fails to convert, and the multiplicand stays 0.
    QTest::newRow("no multiplicand yet") << "@Emr1" << "5" << "\"\" is an invalid integer" << 0 << "5";
    QTest::newRow("a letter as multiplier") << "@Emd4 2222 7" << "x" << "\"7x\" is an invalid integer" << 2222
                                            << "7x";
    QTest::newRow("a multiplier below zero") << "@Emd4 2222 5" << "Home -"
                                             << "The multiplier must be a digit from 0 to 9." << 2222 << "-5";
    QTest::newRow("a minus behind the digit") << "@Emd4 2222 7 Backspace" << "-" << "\"5-\" is an invalid integer"
                                              << 2222 << "5-";
}

void TestEntry::conversionErrorsKeepWhatWasShown()
{
    QFETCH(QString, before);
    QFETCH(QString, script);
    QFETCH(QString, error);
    QFETCH(int, multiplicand);
    QFETCH(QString, multiplierText);
    m_pupil->play(before);
    // These values are recorded after before has run. They are the values that the failed
    // conversion must leave in place.
    const int multiplier = m_pupil->window->exercise().multiplier();
    const int product = m_pupil->window->exercise().product();
    const QString answer = m_pupil->text(QStringLiteral("LblShowAnswer"));
    const QStringList rule = m_pupil->memo(QStringLiteral("rulePanel"))->lines();

    m_pupil->play(script);
    // Only the last error is checked, since before may already have added errors of its own.
    QCOMPARE(m_pupil->errors.last(), error);
    QCOMPARE(m_pupil->text(QStringLiteral("Emr1")), multiplierText);
    QCOMPARE(m_pupil->window->exercise().multiplicand(), multiplicand);
    QCOMPARE(m_pupil->window->exercise().multiplier(), multiplier);
    QCOMPARE(m_pupil->window->exercise().product(), product);
    QCOMPARE(m_pupil->text(QStringLiteral("LblShowAnswer")), answer);
    QCOMPARE(m_pupil->memo(QStringLiteral("rulePanel"))->lines(), rule);
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emr1"));
}

void TestEntry::secondCharacterInMultiplicandCell_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("productEmptied");
    // 3005 x 7, the units digit 5 written; a second character goes behind
    // the 3 from the context menu while the pupil is held in Ep2, or the
    // pupil types one into the cell itself.
    QTest::newRow("34: consecutive, moves on") << "paste 4" << "Emd3" << true;
    QTest::newRow("35: only emptied") << "paste 5" << "Ep2" << false;
    QTest::newRow("3a: only emptied") << "paste a" << "Ep2" << false;
    QTest::newRow("43 typed in front: only emptied") << "Home 4" << "Emd4" << false;
}

void TestEntry::secondCharacterInMultiplicandCell()
{
    QFETCH(QString, script);
    QFETCH(QString, focus);
    QFETCH(bool, productEmptied);
    // The paste rows first build 3005 × 7 and write the units digit 5, which leaves the pupil held
    // in Ep2. They then paste the character named after "paste " into Emd4 through its context
    // menu.
    if (script.startsWith(QLatin1String("paste "))) {
        m_pupil->play(QStringLiteral("@Emd4 3 @Emd1 5 7 Tab 5"));
        QCOMPARE(m_pupil->focused(), QStringLiteral("Ep2"));
        QApplication::clipboard()->setText(script.section(QLatin1Char(' '), 1));
        // The clipboard is read back. If it does not hold the text that was just set, the row
        // cannot be played here and is skipped.
        if (QApplication::clipboard()->text() != script.section(QLatin1Char(' '), 1))
            QSKIP("this platform has no clipboard");
        QVERIFY(m_pupil->contextMenu(QStringLiteral("Emd4"), {QStringLiteral("Paste")}));
    } else {
        // The typed row goes back into Emd4, which holds 3, and types a character in front of it.
        m_pupil->play(QStringLiteral("@Emd4 3 @Emd4"));
        m_pupil->play(script);
    }
    // In every row, Emd4 ends up empty.
    QCOMPARE(m_pupil->text(QStringLiteral("Emd4")), QString());
    QCOMPARE(m_pupil->focused(), focus);
    // Only the paste rows have written a product digit, so only they check whether Ep1 still holds
    // 5.
    if (script.startsWith(QLatin1String("paste ")))
        QCOMPARE(m_pupil->text(QStringLiteral("Ep1")), productEmptied ? QString() : QStringLiteral("5"));
}

void TestEntry::enteringMultiplierEmptiesAnswerAndPanels()
{
    // After 3 x 3 the rule for three and the last guide sentence stay; the
    // answer, shown as it is typed, is taken back when the multiplier is
    // entered from the units cell.
    m_pupil->play(QStringLiteral("@Emd1 3 3 Tab 9 @Emd1 4"));
    // The first message is the praise for 3 × 3, and typing 4 into the units cell then moves the
    // focus to the multiplier.
    QCOMPARE(m_pupil->messages.size(), 1);
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emr1"));
    m_pupil->play(QStringLiteral("2"));
    // The answer for 4 × 2 is shown as soon as the multiplier digit is typed.
    QCOMPARE(m_pupil->text(QStringLiteral("LblShowAnswer")), QStringLiteral("8"));
    QCOMPARE(m_pupil->memo(QStringLiteral("rulePanel"))->lines().size(), 2);
    // Leaving for the product and coming back by a click, past the hold.
    m_pupil->play(QStringLiteral("Tab 8"));
    // 4 × 2 = 8 is written, which is the second praise, and both panels still hold their lines
    // afterwards.
    QCOMPARE(m_pupil->messages.size(), 2);
    QVERIFY(!m_pupil->memo(QStringLiteral("rulePanel"))->lines().isEmpty());
    QVERIFY(!m_pupil->memo(QStringLiteral("stepGuide"))->lines().isEmpty());
    m_pupil->click(QStringLiteral("Emr1"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emr1"));
    // Coming back into the multiplier by a click takes back the answer and empties both panels.
    QCOMPARE(m_pupil->text(QStringLiteral("LblShowAnswer")), QString());
    QCOMPARE(m_pupil->memo(QStringLiteral("stepGuide"))->lines(), QStringList());
    QCOMPARE(m_pupil->memo(QStringLiteral("rulePanel"))->lines(), QStringList());
}

void TestEntry::emptyMultiplierHoldsTheFocus()
{
    // After 2222 the focus is already in Emr1. Neither Tab nor BackTab can leave the empty
    // multiplier.
    m_pupil->play(QStringLiteral("@Emd4 2222 Tab"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emr1"));
    m_pupil->play(QStringLiteral("BackTab"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emr1"));
}

void TestEntry::leavingMultiplierStartsTheProduct()
{
    // 2222 × 4 = 8888 fills exactly four product cells, so Ep5 to Ep9 stay hidden once Ep1 is
    // entered.
    m_pupil->play(QStringLiteral("@Emd4 2222 4 Tab"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep1"));
    // Entering Ep1 shows the four cells of 8888 again.
    QCOMPARE(m_pupil->hidden(QStringLiteral("Ep"), 9), QStringLiteral("Ep9 Ep8 Ep7 Ep6 Ep5"));
    QCOMPARE(m_pupil->errors, QStringList());
}

void TestEntry::oneGapFilledPerEntry()
{
    m_pupil->play(QStringLiteral("@Emd4 1 @Emr1"));
    // Only the gap right behind the typed digit becomes 0, and nothing is hidden, so the value
    // read after 5 is typed is 10.
    QCOMPARE(m_pupil->texts(QStringLiteral("Emd"), 4), QStringLiteral("1|0||"));
    QCOMPARE(m_pupil->hidden(QStringLiteral("Emd"), 4), QString());
    m_pupil->play(QStringLiteral("5"));
    QCOMPARE(m_pupil->window->exercise().multiplicand(), 10);

    // Leaving the multiplier starts the product, which sends the pupil back
    // to the empty units cell; entering the multiplier again fills the next gap.
    m_pupil->play(QStringLiteral("Tab"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emd1"));
    m_pupil->play(QStringLiteral("@Emr1"));
    QCOMPARE(m_pupil->texts(QStringLiteral("Emd"), 4), QStringLiteral("1|0|0|"));
}

// kept is the text that the multiplier cell must still hold after the refused keys. It also gives
// the multiplier value that the later checks expect.
void TestEntry::secondMultiplierDigitIsRefused_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("kept");
    QTest::newRow("a second digit typed") << "@Emd4 2222 5" << "7" << "5";
    QTest::newRow("a digit typed before the first") << "@Emd4 2222 5" << "Home 1" << "5";
    // The 1 replaces the selected 5, and the following 2 is then refused.
    QTest::newRow("two digits typed over one") << "@Emd4 2222 5" << "SelectAll 12" << "1";
    QTest::newRow("after a refused letter and Backspace") << "@Emd4 2222 5 a" << "Backspace 7" << "5";
    // End 7 tries to add a second digit behind "+5", and it is refused like any other second
    // digit.
    QTest::newRow("behind a plus sign") << "@Emd4 2222 5 Home +" << "End 7" << "+5";
}

// The method has a rule for each digit and none for a number of two: the
// cell keeps its one digit, the panels their rule, and the product stays
// that of the digit.
void TestEntry::secondMultiplierDigitIsRefused()
{
    QFETCH(QString, before);
    QFETCH(QString, script);
    QFETCH(QString, kept);
    m_pupil->play(before);
    // Errors from before are dropped, such as the one the refused letter raises, so only those
    // caused by script are counted.
    m_pupil->errors.clear();
    m_pupil->play(script);
    QCOMPARE(m_pupil->errors.size(), 1);
    QCOMPARE(m_pupil->errors.last(), QStringLiteral("The multiplier must be a digit from 0 to 9."));
    QCOMPARE(m_pupil->text(QStringLiteral("Emr1")), kept);
    // The value is read from kept, so "+5" has to come out as 5 here. In the "+5" row, for
    // example, the answer must then read 2222 × 5 = 11110.
    const int multiplier = engine::strToInt(kept.toStdString());
    QCOMPARE(m_pupil->window->exercise().multiplier(), multiplier);
    QCOMPARE(m_pupil->text(QStringLiteral("LblShowAnswer")), QString::number(2222 * multiplier));
    QCOMPARE(m_pupil->memo(QStringLiteral("rulePanel"))->lines(), ruleFor(multiplier));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emr1"));
    // The pupil goes on with the digit kept.
    m_pupil->errors.clear();
    // Once the error list is cleared, Tab goes on to Ep1 without raising a new error.
    m_pupil->play(QStringLiteral("Tab"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep1"));
    QCOMPARE(m_pupil->errors, QStringList());
}

// Each row pastes 100000 copies of filler into cell. errors is the number of messages the paste
// must raise: one for letters in the multiplier, none for digits in a digit cell.
void TestEntry::longPasteIsHandledQuickly_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QChar>("filler");
    QTest::addColumn<int>("errors");
    QTest::newRow("letters into the multiplier") << "@Emd4 2222" << "Emr1" << QChar(u'x') << 1;
    QTest::newRow("digits into a multiplicand cell") << "@Emd4" << "Emd4" << QChar(u'7') << 0;
    QTest::newRow("digits into a product cell") << "@Emd4 2222 4 Tab" << "Ep1" << QChar(u'8') << 0;
}

void TestEntry::longPasteIsHandledQuickly()
{
    QFETCH(QString, before);
    QFETCH(QString, cell);
    QFETCH(QChar, filler);
    QFETCH(int, errors);
    m_pupil->play(before);
    QCOMPARE(m_pupil->focused(), cell);
    // paste returns false when the clipboard cannot be used, and the row is then skipped.
    if (!m_pupil->paste(QString(100000, filler)))
        QSKIP("this platform has no clipboard");
    QCOMPARE(m_pupil->errors.size(), errors);
    if (errors) {
        const QString &message = m_pupil->errors.first();
        // The message must stay under 80 characters even though the pasted text is 100000
        // characters long. It keeps the first ten characters, a mark where the middle is left out,
        // and the usual ending.
        QVERIFY2(message.size() < 80, qPrintable(message));
        QVERIFY(message.startsWith(QLatin1Char('"') + QString(10, filler)));
        QVERIFY(message.contains(QChar(0x2026)));
        QVERIFY(message.endsWith(QStringLiteral("\" is an invalid integer")));
    } else {
        // A pasted run of digits is not taken as one digit, so the cell is left empty.
        QCOMPARE(m_pupil->text(cell), QString());
    }
}

void TestEntry::refusedDigitFlashes_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("actual size") << 100;
    QTest::newRow("200 %") << 200;
    QTest::newRow("300 %") << 300;
}

// A refused digit is seen as well as heard: the cell flashes in another
// colour for a moment, while the digit is gone at once and the pupil's next
// key is taken at once.
void TestEntry::refusedDigitFlashes()
{
    QFETCH(int, zoom);
    // Zoom In is triggered until the zoom reaches the row's value. The comparison below then
    // requires the steps to land on it exactly.
    while (m_pupil->window->zoom().zoom() < zoom)
        m_pupil->item(QStringLiteral("ZoomInItem"))->trigger();
    QCOMPARE(m_pupil->window->zoom().zoom(), zoom);
    m_pupil->click(QStringLiteral("Emd4"));
    // 4567 fills the four multiplicand cells and the last 7 becomes the multiplier. Tab then
    // enters Ep1 of 31969.
    m_pupil->type(QStringLiteral("45677"));
    m_pupil->press(Qt::Key_Tab);
    QLineEdit *units = m_pupil->edit(QStringLiteral("Ep1"));
    QLineEdit *tens = m_pupil->edit(QStringLiteral("Ep2"));
    QCOMPARE(m_pupil->focused(), units->objectName());
    // What a cell shows in its middle, where no digit is.
    const auto seen = [](QLineEdit *cell) {
        const QImage image = cell->grab().toImage();
        // grab paints the cell into an image, so this checks the colour that is actually drawn at
        // each zoom and not only the palette. The pixel sits three rows above the bottom edge.
        return QColor(image.pixel(image.width() / 2, image.height() - 3));
    };
    // The Base colour of the cell while it is in hand, before anything is refused.
    const QColor inHand = units->palette().color(QPalette::Base);

    // 5 is wrong for the units of 31969 (9). The digit is gone at once, the focus stays, and the
    // cell's Base colour changes.
    m_pupil->type(QStringLiteral("5"));
    QCOMPARE(units->text(), QString());
    QCOMPARE(m_pupil->focused(), units->objectName());
    const QColor flashed = units->palette().color(QPalette::Base);
    QVERIFY(flashed != inHand);
    // The flash colour must differ both from the cell in hand and from the window colour that
    // accepted cells get.
    QVERIFY(flashed != ui::Form::windowColor());
    QCOMPARE(seen(units), flashed);

    // The right digit at once: taken, and the flash is over.
    m_pupil->type(QStringLiteral("9"));
    QCOMPARE(units->text(), QStringLiteral("9"));
    QCOMPARE(m_pupil->focused(), tens->objectName());
    QVERIFY(units->palette().color(QPalette::Base) != flashed);
    const QColor nextInHand = tens->palette().color(QPalette::Base);

    // Left alone, the flash ends by itself.
    m_pupil->type(QStringLiteral("5"));
    QCOMPARE(tens->text(), QString());
    QCOMPARE(tens->palette().color(QPalette::Base), flashed);
    QTRY_COMPARE(tens->palette().color(QPalette::Base), nextInHand);
    QCOMPARE(seen(tens), nextInHand);
}

// QTEST_MAIN supplies main for TestEntry. The .moc include below adds the meta-object code that
// Q_OBJECT in this .cpp file needs for its slots to be found.
QTEST_MAIN(TestEntry)
#include "tst_entry.moc"
