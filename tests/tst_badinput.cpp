// SPDX-License-Identifier: GPL-3.0-or-later
// Odd input pasted into each kind of cell: what becomes of it, that nothing
// already entered is lost, and that the pupil can still finish the exercise.

#include "pupil.h"

namespace {

const QString LongDigits(100000, QLatin1Char('7'));

// The box for a text that is not a whole number.
QString invalid(const QString &text)
{
    return QLatin1Char('"') + text + QStringLiteral("\" is an invalid integer");
}

// The texts of every cell of the sheet but one, as "Emd4=1 Emd3=2 ...".
QString otherCells(const Pupil &pupil, const QString &except)
{
    QStringList cells;
    const auto family = [&](const QString &prefix, int count) {
        for (int p = count; p >= 1; --p) {
            const QString name = prefix + QString::number(p);
            if (name != except)
                cells << name + QLatin1Char('=') + pupil.text(name);
        }
    };
    family(QStringLiteral("Emd"), 4);
    family(QStringLiteral("Emr"), 1);
    family(QStringLiteral("Ep"), 9);
    family(QStringLiteral("lblTensEp"), 5);
    return cells.join(QLatin1Char(' '));
}

} // namespace

class TestBadInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pastedIntoACell_data();
    void pastedIntoACell();

private:
    std::unique_ptr<Pupil> m_pupil;
};

void TestBadInput::init()
{
    m_pupil = std::make_unique<Pupil>();
    QVERIFY(m_pupil->ready());
    m_pupil->openWorkPage();
}

void TestBadInput::cleanup()
{
    m_pupil.reset();
}

void TestBadInput::pastedIntoACell_data()
{
    QTest::addColumn<QString>("before");   // what the pupil has done
    QTest::addColumn<QString>("cell");     // the focused cell, which receives the paste
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("left");     // the cell's text afterwards
    QTest::addColumn<QString>("focus");    // where the focus is afterwards
    QTest::addColumn<QString>("box");      // the error box, if any
    QTest::addColumn<int>("multiplier");   // the exercise afterwards
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("finish");   // how the pupil then finishes it

    // A multiplicand cell takes one digit; anything else is removed without a word.
    const QString md = QStringLiteral("@Emd4 12");
    const QString mdFinish = QStringLiteral("3 4 5 Tab 0716");
    const auto removedFromMultiplicand = [&](const char *row, const QString &pasted) {
        QTest::newRow(row) << md << "Emd2" << pasted << "" << "Emd2" << "" << 0 << 0 << mdFinish;
    };
    removedFromMultiplicand("multiplicand: 100,000 digits", LongDigits);
    removedFromMultiplicand("multiplicand: Arabic-Indic digit", QStringLiteral("\u0663"));
    removedFromMultiplicand("multiplicand: full-width digit", QStringLiteral("\uFF13"));
    removedFromMultiplicand("multiplicand: +5", QStringLiteral("+5"));
    removedFromMultiplicand("multiplicand: blank and 5", QStringLiteral(" 5"));
    removedFromMultiplicand("multiplicand: -0", QStringLiteral("-0"));
    removedFromMultiplicand("multiplicand: 2147483648", QStringLiteral("2147483648"));
    removedFromMultiplicand("multiplicand: 99999", QStringLiteral("99999"));
    removedFromMultiplicand("multiplicand: control character", QStringLiteral("\u00017"));
    removedFromMultiplicand("multiplicand: tab and 5", QStringLiteral("\t5"));
    // Two ascending digits pass the first test, are emptied by the second,
    // and the focus moves on as after a digit.
    QTest::newRow("multiplicand: a digit, then a paste behind it")
        << "@Emd4 12 @Emd4 End" << "Emd4" << "2" << "" << "Emd3" << "" << 0 << 0
        << "@Emd4 1 @Emd2 3 4 5 Tab 0716";

    // The multiplier is read as a whole number; what is not one is reported
    // and left in the cell for the pupil to mend.
    const QString mr = QStringLiteral("@Emd4 2222");
    const QString mrFinish = QStringLiteral("SelectAll 4 Tab 8888");
    const auto refusedByMultiplier = [&](const char *row, const QString &pasted, const QString &box) {
        QTest::newRow(row) << mr << "Emr1" << pasted << pasted.left(32767) << "Emr1" << box << 0 << 0 << mrFinish;
    };
    refusedByMultiplier("multiplier: Arabic-Indic digit", QStringLiteral("\u0663"), invalid(QStringLiteral("\u0663")));
    refusedByMultiplier("multiplier: full-width digit", QStringLiteral("\uFF13"), invalid(QStringLiteral("\uFF13")));
    refusedByMultiplier("multiplier: blank and 5", QStringLiteral(" 5"), invalid(QStringLiteral(" 5")));
    refusedByMultiplier("multiplier: control character", QStringLiteral("\u00017"), invalid(QStringLiteral("\u00017")));
    // Signs are part of a whole number.
    QTest::newRow("multiplier: +5") << mr << "Emr1" << "+5" << "+5" << "Emr1" << "" << 5 << 11110 << "Tab 01111";
    QTest::newRow("multiplier: -0") << mr << "Emr1" << "-0" << "-0" << "Emr1" << "" << 0 << 0 << "Tab 0";
    // The method has a rule for each digit: more than one is refused, and
    // the cell keeps the digit it held, or stays empty.
    const QString notADigit = QStringLiteral("The multiplier must be a digit from 0 to 9.");
    QTest::newRow("multiplier: 100,000 digits") << mr << "Emr1" << LongDigits << "" << "Emr1" << notADigit << 0 << 0
                                                << mrFinish;
    QTest::newRow("multiplier: 2147483648") << mr << "Emr1" << "2147483648" << "" << "Emr1" << notADigit << 0 << 0
                                            << mrFinish;
    QTest::newRow("multiplier: 99 over a 9") << "@Emd4 9999 9" << "Emr1" << "99" << "9" << "Emr1" << notADigit << 9
                                             << 89991 << "Tab 19998";
    QTest::newRow("multiplier: a digit, then a paste behind it")
        << "@Emd4 2222 7" << "Emr1" << "5" << "7" << "Emr1" << notADigit << 7 << 15554 << "Tab 45551";

    // A product cell takes exactly the right digit; anything else is removed.
    const QString pr = QStringLiteral("@Emd4 2222 4 Tab");
    const auto removedFromProduct = [&](const char *row, const QString &pasted) {
        QTest::newRow(row) << pr << "Ep1" << pasted << "" << "Ep1" << "" << 4 << 8888 << "8888";
    };
    removedFromProduct("product: 100,000 digits", QString(100000, QLatin1Char('8')));
    removedFromProduct("product: Arabic-Indic digit", QStringLiteral("\u0668"));
    removedFromProduct("product: full-width digit", QStringLiteral("\uFF18"));
    removedFromProduct("product: +8", QStringLiteral("+8"));
    removedFromProduct("product: blank and 8", QStringLiteral(" 8"));
    removedFromProduct("product: -0", QStringLiteral("-0"));
    removedFromProduct("product: 2147483648", QStringLiteral("2147483648"));
    removedFromProduct("product: 99999", QStringLiteral("99999"));
    removedFromProduct("product: control character", QStringLiteral("\u00018"));
    QTest::newRow("product: a right digit, then a paste")
        << "@Emd4 2222 4 Tab 8" << "Ep2" << "5" << "" << "Ep2" << "" << 4 << 8888 << "888";
}

void TestBadInput::pastedIntoACell()
{
    QFETCH(QString, before);
    QFETCH(QString, cell);
    QFETCH(QString, pasted);
    QFETCH(QString, left);
    QFETCH(QString, focus);
    QFETCH(QString, box);
    QFETCH(int, multiplier);
    QFETCH(int, product);
    QFETCH(QString, finish);

    m_pupil->play(before);
    QCOMPARE(m_pupil->focused(), cell);
    m_pupil->errors.clear();
    const QString others = otherCells(*m_pupil, cell);
    const QStringList rule = m_pupil->memo(QStringLiteral("rulePanel"))->lines();

    if (!m_pupil->paste(pasted))
        QSKIP("this platform has no clipboard");

    QCOMPARE(m_pupil->text(cell), left);
    QCOMPARE(m_pupil->focused(), focus);
    QCOMPARE(m_pupil->errors, box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(otherCells(*m_pupil, cell), others);
    QCOMPARE(m_pupil->window->exercise().multiplier(), multiplier);
    QCOMPARE(m_pupil->window->exercise().product(), product);
    if (!box.isEmpty())
        QCOMPARE(m_pupil->memo(QStringLiteral("rulePanel"))->lines(), rule);

    // The window still answers: the exercise can be finished from here.
    m_pupil->errors.clear();
    m_pupil->play(finish);
    QCOMPARE(m_pupil->errors, QStringList());
    QCOMPARE(m_pupil->messages, QStringList{QStringLiteral("Very Good!")});
}

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
