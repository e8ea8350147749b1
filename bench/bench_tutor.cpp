// SPDX-License-Identifier: GPL-3.0-or-later
// What one typed digit costs on the real window: the key events, the tutor's
// handlers, and the layout and repaint the key causes (each key is followed
// by handling the events it posted). scripts/bench runs this under Xvfb and
// puts the medians into its table; by hand:
//     build-bench/bench/bench_tutor -median 9
//
// Qt Test's wall-clock measurer counts whole milliseconds, so a single key
// cannot be timed on its own; each benchmark repeats a pass of one to three
// keys of one kind in a QBENCHMARK loop instead, and scripts/bench divides by
// the keys. Every pass must start from the same sheet: a wrong digit is
// emptied by the tutor itself, the other passes end with keys of the pupil's
// that put the sheet back (named at each benchmark), which are measured with
// them. After the loop the sheet is compared with the sheet before it, so a
// pass that did not return to its start fails the benchmark.
//
// Two more benchmarks measure the re-layout of the work page in the middle of
// an exercise: a zoom step by its keys, and a resize to a full-HD window.

#include "mainwindow.h"
#include "shown.h"
#include "widgets.h"
#include "zoom.h"
#include "zoomsetting.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace {

// 4567 x 7 = 31969. After the units digit 9 the pupil is in the second
// product column, whose right digit is 6; 5 is wrong there.
const QString Multiplicand = QStringLiteral("4567");
const char Multiplier = '7';
constexpr char WrongSecondDigit = '5';

// Hands the key to the control with the focus, as the keyboard does, then
// lets the window lay out and repaint what the key changed.
void press(char key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
}

void type(const QString &keys)
{
    for (const QChar key : keys)
        press(key.toLatin1());
}

QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

} // namespace

class BenchTutor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void multiplicandDigit();
    void multiplierDigit();
    void rightProductDigit();
    void wrongProductDigit();
    void wholeExercise();
    void zoomStep();
    void fullScreen();

private:
    QLineEdit *cell(const QString &name) const { return m_window->findChild<QLineEdit *>(name); }
    QWidget *component(const QString &name) const { return m_window->findChild<QWidget *>(name); }
    QStringList sheet() const;
    void toSecondProductColumn();
    void measure(const std::function<void()> &pass);

    std::unique_ptr<MainWindow> m_window;
};

void BenchTutor::init()
{
    // The zoom steps are kept in Qt's test location, not in the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    app::keepZoom(100);
    m_window = std::make_unique<MainWindow>(1);
    m_window->setDialogHook([](ui::Form::Dialog, const QString &) {});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Without a window manager (Xvfb) nobody activates the window, and an
    // inactive window gets no focus events, so the enter and leave handlers
    // would not run.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->findChild<QAction *>(QStringLiteral("WorkPageItem"))->trigger();
    QApplication::processEvents();
}

void BenchTutor::cleanup()
{
    m_window.reset();
}

// Everything a keystroke can change on the work page, a line each: each
// cell's and label's text, whether it is shown, the cells' colour and frame,
// the ring, both panels and the focus.
QStringList BenchTutor::sheet() const
{
    QStringList names = {
        QStringLiteral("Emd4"), QStringLiteral("Emd3"), QStringLiteral("Emd2"), QStringLiteral("Emd1"),
        QStringLiteral("Emr1"), QStringLiteral("LblShowAnswer"),
    };
    for (int p = 1; p <= 9; ++p)
        names << QStringLiteral("Ep%1").arg(p);
    for (int p = 1; p <= 5; ++p)
        names << QStringLiteral("lblTensEp%1").arg(p);

    QStringList parts;
    for (const QString &name : std::as_const(names)) {
        const QWidget *widget = component(name);
        QString part = name + QLatin1Char('=') + shownText(widget);
        part += ui::Form::isShown(widget) ? QStringLiteral(" shown") : QStringLiteral(" hidden");
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
            part += QLatin1Char(' ') + background(edit).name();
            part += edit->hasFrame() ? QStringLiteral(" framed") : QStringLiteral(" bare");
        }
        parts << part;
    }
    const QWidget *ring = component(QStringLiteral("ring"));
    parts << QStringLiteral("ring %1 %2").arg(ui::Form::isShown(ring)).arg(ring->x());
    parts << m_window->findChild<ui::Memo *>(QStringLiteral("stepGuide"))->lines().join(QLatin1Char('/'));
    parts << m_window->findChild<ui::Memo *>(QStringLiteral("rulePanel"))->lines().join(QLatin1Char('/'));
    parts << QStringLiteral("focus ") + focusName();
    return parts;
}

// The first pass brings the sheet into the state that every pass leaves
// (the first keystroke hides the tens labels, for one); the passes after it
// are measured and must each leave the sheet as they found it.
void BenchTutor::measure(const std::function<void()> &pass)
{
    pass();
    const QStringList before = sheet();
    QBENCHMARK {
        pass();
    }
    QCOMPARE(sheet(), before);
}

// 4567 x 7 set up as the pupil does, the units digit written: the focus is
// in Ep2.
void BenchTutor::toSecondProductColumn()
{
    cell(QStringLiteral("Emd4"))->setFocus();
    type(Multiplicand);
    press(Multiplier);
    press(Qt::Key_Tab);
    press('9');
}

// Three digits, thousands to tens, each moving the focus one cell on (the
// units digit moves on to the multiplier, another step). Escape, the Clear
// Sheet key, empties the sheet and gives the focus back to the first cell.
// A pass is three digits and Escape.
void BenchTutor::multiplicandDigit()
{
    cell(QStringLiteral("Emd4"))->setFocus();
    type(QStringLiteral("456"));
    QCOMPARE(focusName(), QStringLiteral("Emd1"));
    press(Qt::Key_Escape);
    QCOMPARE(focusName(), QStringLiteral("Emd4"));

    measure([] {
        type(QStringLiteral("456"));
        press(Qt::Key_Escape);
    });
}

// The multiplier typed over itself, 7 then 8: the product and the answer
// worked out and the rule panel written anew each time. A pass is two
// digits, each after Ctrl+A.
void BenchTutor::multiplierDigit()
{
    cell(QStringLiteral("Emd4"))->setFocus();
    type(Multiplicand);
    QCOMPARE(focusName(), QStringLiteral("Emr1"));
    const auto over = [](char digit) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        press(digit);
    };
    measure([&] {
        over(Multiplier);
        over('8');
    });
    QCOMPARE(m_window->exercise().product(), 36536);
    QVERIFY(!m_window->findChild<ui::Memo *>(QStringLiteral("rulePanel"))->lines().isEmpty());
}

// The right digits of exercises the tutor sets, four-digit multiplicands by
// 8 and 9 (five-digit products but for a few): each digit judged, tens
// carried, the focus moved on with the ring and the guide sentence, and at
// the end the praise and the next exercise set at once. A pass is one
// exercise, five keys, from its units cell to the next one's.
void BenchTutor::rightProductDigit()
{
    m_window->findChild<QAction *>(QStringLiteral("FourDigitsItem"))->trigger();
    m_window->findChild<QAction *>(QStringLiteral("EightNineItem"))->trigger();
    // Until the practice sets an exercise of five product digits.
    for (int n = 0; n < 50 && QString::number(m_window->exercise().product()).size() != 5; ++n)
        m_window->findChild<QAction *>(QStringLiteral("NewExerciseItem"))->trigger();
    const auto solve = [this] {
        QString digits = QString::number(m_window->exercise().product());
        std::reverse(digits.begin(), digits.end());
        type(digits);
    };
    int solved = m_window->exercise().solvedCount();
    QBENCHMARK {
        // An exercise of another length would change the keys of a pass; the
        // few four-digit products are skipped, at the cost of a new exercise.
        while (QString::number(m_window->exercise().product()).size() != 5)
            m_window->findChild<QAction *>(QStringLiteral("NewExerciseItem"))->trigger();
        solve();
    }
    QVERIFY(m_window->exercise().solvedCount() > solved);
    QCOMPARE(focusName(), QStringLiteral("Ep1"));
}

// The tutor empties a wrong digit itself and keeps the focus: no undo.
void BenchTutor::wrongProductDigit()
{
    toSecondProductColumn();
    QCOMPARE(focusName(), QStringLiteral("Ep2"));
    measure([] { press(WrongSecondDigit); });
    QCOMPARE(focusName(), QStringLiteral("Ep2"));
}

// 9999 x 9 = 89991 from an empty sheet: eleven keys, the praise (recorded, not
// shown) and the sheet cleared for the next exercise, which is the undo.
void BenchTutor::wholeExercise()
{
    cell(QStringLiteral("Emd4"))->setFocus();
    const int solved = m_window->exercise().solvedCount();
    measure([] {
        type(QStringLiteral("99999"));
        press(Qt::Key_Tab);
        type(QStringLiteral("19998"));
    });
    QVERIFY(m_window->exercise().solvedCount() > solved + 1);
}

// Two steps in by Ctrl++ and two out by Ctrl+-, from 100 % to 150 % and
// back, in the third column of 4567 x 7: each step dresses the sheet and the
// panels in the new scale and grows or shrinks the window to its least size
// at that zoom. (The zoom is kept in the settings a second after the last
// step; the passes are quicker.) A pass is four steps.
void BenchTutor::zoomStep()
{
    toSecondProductColumn();
    press('6');
    measure([] {
        press(Qt::Key_Plus, Qt::ControlModifier);
        press(Qt::Key_Plus, Qt::ControlModifier);
        press(Qt::Key_Minus, Qt::ControlModifier);
        press(Qt::Key_Minus, Qt::ControlModifier);
    });
    QCOMPARE(m_window->zoom().zoom(), 100);
}

// The window at actual size resized to a full-HD screen's size, where the
// sheet fills it at 1.8 times its design, and back to its least size: two
// re-layouts a pass.
void BenchTutor::fullScreen()
{
    toSecondProductColumn();
    press('6');
    const QSize least = m_window->size();
    const QSize full(1920, 1080);
    measure([&] {
        m_window->resize(full);
        QApplication::processEvents();
        m_window->resize(least);
        QApplication::processEvents();
    });
    m_window->resize(full);
    QApplication::processEvents();
    QVERIFY(m_window->zoom().scale(component(QStringLiteral("Emd4"))) > 1.7);
}

QTEST_MAIN(BenchTutor)
#include "bench_tutor.moc"
