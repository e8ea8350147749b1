// SPDX-License-Identifier: GPL-3.0-or-later
// A random pupil: long seeded runs of everything a pupil can do to the
// window, with stretches of a good pupil who types the right digits, and
// after every step a check of what the tutor promises whatever was typed.
// A failing run is replayed on fresh windows to find a short sequence that
// still fails, and that sequence is printed with the seed.
//
// RANDOM_PUPIL_SEED and RANDOM_PUPIL_EVENTS change the run; scripts/fuzz
// sets them for long runs. A run is a fixed number of events, so a seed
// plays the same run on any machine.

#include "convert.h"
#include "rules.h"
#include "mainwindow.h"
#include "shown.h"
#include "widgets.h"
#include "zoomsetting.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

const QColor Yellow(255, 255, 0);
const QString VeryGood = QStringLiteral("Very Good!");

// Everything a pupil can click: the cells and the text panels.
// The cells, which have a context menu.
const QStringList Cells = {
    QStringLiteral("Emd4"), QStringLiteral("Emd3"), QStringLiteral("Emd2"), QStringLiteral("Emd1"),
    QStringLiteral("Emr1"), QStringLiteral("Ep1"),  QStringLiteral("Ep2"),  QStringLiteral("Ep3"),
    QStringLiteral("Ep4"),  QStringLiteral("Ep5"),  QStringLiteral("Ep6"),  QStringLiteral("Ep7"),
    QStringLiteral("Ep8"),  QStringLiteral("Ep9"),
};

const QStringList ClickTargets = {
    QStringLiteral("Emd4"), QStringLiteral("Emd3"), QStringLiteral("Emd2"), QStringLiteral("Emd1"),
    QStringLiteral("Emr1"), QStringLiteral("Ep1"),  QStringLiteral("Ep2"),  QStringLiteral("Ep3"),
    QStringLiteral("Ep4"),  QStringLiteral("Ep5"),  QStringLiteral("Ep6"),  QStringLiteral("Ep7"),
    QStringLiteral("Ep8"),  QStringLiteral("Ep9"),  QStringLiteral("stepGuide"),
    QStringLiteral("rulePanel"), QStringLiteral("storyText"), QStringLiteral("helpText"),
};

// The menu items a pupil can choose.
const QStringList MenuItems = {
    QStringLiteral("StoryPageItem"),   QStringLiteral("WorkPageItem"),     QStringLiteral("AboutItem"),
    QStringLiteral("ContentsItem"),    QStringLiteral("ShowAnswerItem"),   QStringLiteral("GuideMeItem"),
    QStringLiteral("NewExerciseItem"), QStringLiteral("ClearSheetItem"),   QStringLiteral("OneDigitItem"),
    QStringLiteral("FourDigitsItem"),  QStringLiteral("EightNineItem"),    QStringLiteral("WhatIGetWrongItem"),
    QStringLiteral("ProgressItem"),    QStringLiteral("SaveProgressItem"),
};

// The zoom's items, chosen from a random stream of their own: a seed plays
// the same pupil as before they came, with zooms in between.
const QStringList ViewItems = {
    QStringLiteral("ZoomInItem"), QStringLiteral("ZoomOutItem"), QStringLiteral("ActualSizeItem"),
};

// A window that keeps its settings in Qt's test location and starts with
// none kept from an earlier run.
std::unique_ptr<MainWindow> freshWindow()
{
    QStandardPaths::setTestModeEnabled(true);
    app::keepZoom(100);
    return std::make_unique<MainWindow>(1);
}

// What a cell's context menu offers, as its captions read.
const char *const ContextItems[] = {"Paste", "Undo", "Redo", "Select All", "Delete", "Cut"};

const QString LongDigits = QString(100000, QLatin1Char('7'));
const QStringList OddPastes = {
    QStringLiteral("\u0663"),     // ARABIC-INDIC DIGIT THREE
    QStringLiteral("\uFF13"),     // FULLWIDTH DIGIT THREE
    QStringLiteral("\u0663\u0664"),
    QStringLiteral("-5"),
    QStringLiteral("+5"),
    QStringLiteral(" 5"),
    QStringLiteral("5 "),
    QStringLiteral("-0"),
    QStringLiteral("12"),
    QStringLiteral("34"),
    QStringLiteral("99999"),
    QStringLiteral("2147483648"),
    QStringLiteral("5\n"),
    QStringLiteral("\t5"),
    QStringLiteral("\u00017"),
    QStringLiteral("x"),
    QStringLiteral("\u00e9"),
};

struct NamedKey
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const NamedKey Keys[] = {
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
    {"Delete", Qt::Key_Delete, Qt::NoModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"BackTab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},
    {"End", Qt::Key_End, Qt::NoModifier},
    {"Left", Qt::Key_Left, Qt::NoModifier},
    {"Right", Qt::Key_Right, Qt::NoModifier},
    {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"Escape", Qt::Key_Escape, Qt::NoModifier},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
};

int keyIndex(const char *name)
{
    for (int k = 0; k < int(std::size(Keys)); ++k) {
        if (qstrcmp(Keys[k].name, name) == 0)
            return k;
    }
    qFatal("no key named %s", name);
}

// One thing the pupil does, or a note for the checks.
struct Step
{
    enum class Kind {
        Type,         // text: one character typed
        Key,          // key: an index into Keys
        Paste,        // text: pasted with Ctrl+V, or with flag only put on the clipboard
        Click,        // text: the name of what is clicked
        RightClick,   // text: the cell, which takes the focus as a right click gives it
        ContextMenu,  // text: the cell; key: an index into ContextItems; Paste pastes the clipboard
        MiddleClick,  // text: the cell, which pastes the selection where the platform has one
        Wheel,        // text: what is under the mouse; key: the steps, up or down
        Resize,       // key: width * 10000 + height
        Menu,         // text: the name of the menu item chosen
        RealBoxes,    // flag: boxes shown for real and answered, or recorded
        GoodPupil,    // key: seed; a good pupil finishes an exercise from here, or
                      // with flag leaves it with Escape and does a new one
        Sabotage,     // breaks the sheet behind the window's back (self-test only)
    };
    Step(Kind what, QString argument = {}, int number = 0, bool set = false)
        : kind(what)
        , text(std::move(argument))
        , key(number)
        , flag(set)
    {
    }

    Kind kind;
    QString text;
    int key;
    bool flag;

    QString describe() const
    {
        switch (kind) {
        case Kind::Type:
            return QStringLiteral("type '%1'").arg(text);
        case Kind::Key:
            return QStringLiteral("key %1").arg(QLatin1String(Keys[key].name));
        case Kind::Paste:
            if (flag)
                return QStringLiteral("copy \"%1\" (%2)").arg(printable(text), codes(text));
            return text.size() > 20 ? QStringLiteral("paste %1 x '%2'").arg(text.size()).arg(text.at(0))
                                    : QStringLiteral("paste \"%1\" (%2)").arg(printable(text), codes(text));
        case Kind::Click:
            return QStringLiteral("click %1").arg(text);
        case Kind::RightClick:
            return QStringLiteral("right click %1").arg(text);
        case Kind::ContextMenu:
            return QStringLiteral("context menu of %1: %2").arg(text, QLatin1String(ContextItems[key]));
        case Kind::MiddleClick:
            return QStringLiteral("middle click %1").arg(text);
        case Kind::Wheel:
            return QStringLiteral("wheel %1 on %2").arg(key).arg(text);
        case Kind::Resize:
            return QStringLiteral("resize to %1 x %2").arg(key / 10000).arg(key % 10000);
        case Kind::Menu:
            return QStringLiteral("menu %1").arg(text);
        case Kind::RealBoxes:
            return flag ? QStringLiteral("boxes shown") : QStringLiteral("boxes recorded");
        case Kind::GoodPupil:
            return flag ? QStringLiteral("good pupil %1 starts afresh with Escape").arg(key)
                        : QStringLiteral("good pupil %1 finishes an exercise").arg(key);
        case Kind::Sabotage:
            return QStringLiteral("sabotage");
        }
        return {};
    }

    static QString printable(const QString &text)
    {
        QString shown;
        for (const QChar c : text)
            shown += c.isPrint() ? c : QChar(u'?');
        return shown;
    }

    static QString codes(const QString &text)
    {
        QStringList list;
        for (const QChar c : text)
            list << QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        return list.join(QLatin1Char(' '));
    }
};

using Steps = std::vector<Step>;

// One window and the checks of what it promises after each step. The first
// broken promise is kept as the fault, "what: details".
class Session
{
public:
    Session()
        : m_window(freshWindow())
    {
        // Saving writes where the run's own folder is, never where the dialog would ask.
        m_window->setSavePathHook([this] { return m_files.filePath(QStringLiteral("progress.csv")); });
        setRealBoxes(false);
        m_closer.setInterval(0);
        QObject::connect(&m_closer, &QTimer::timeout, &m_closer, [this] { answerBox(); });
        m_window->show();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            fail(QStringLiteral("window: it never became active"));
        m_firstAnswer = text(QStringLiteral("LblShowAnswer"));
        m_firstRule = memoLines(QStringLiteral("rulePanel"));
    }

    const QString &fault() const { return m_fault; }
    int praises() const { return m_praises; }

    void perform(const Step &step)
    {
        if (step.kind == Step::Kind::GoodPupil) {
            m_trace << step.describe();
            if (step.flag)
                startAfresh(step.key);
            else
                finishAnExercise(step.key);
        } else {
            performOne(step, QString());
        }
    }

    // The events played so far, a good pupil's counted one by one.
    int events() const { return m_events; }

    // What was played, the good pupils' own steps indented under them.
    const QStringList &trace() const { return m_trace; }

    QWidget *focus() const { return QApplication::focusWidget(); }
    QString focusName() const { return focus() ? focus()->objectName() : QString(); }
    QString text(const QString &name) const { return shownText(m_window->findChild<QObject *>(name)); }
    QWidget *widget(const QString &name) const { return m_window->findChild<QWidget *>(name); }
    bool visible(const QString &name) const
    {
        const QWidget *w = widget(name);
        return w && w->isVisible();
    }
    QStringList memoLines(const QString &name) const { return m_window->findChild<ui::Memo *>(name)->lines(); }
    QString page() const { return m_window->pageContainer()->currentPage()->objectName(); }

private:
    void performOne(const Step &step, const QString &indent)
    {
        ++m_events;
        m_boxesInStep = 0;
        m_praisesInStep = 0;
        const int solvedBefore = m_window->exercise().solvedCount();
        const QStringList productBefore = productTexts();
        act(step);
        // Once a box is answered, the desktop gives the window back its activation.
        if (!m_window->isActiveWindow() && !QApplication::activeModalWidget()) {
            m_window->activateWindow();
            if (!QTest::qWaitForWindowActive(m_window.get()))
                fail(QStringLiteral("window: not active again after a box"));
        }
        checkAfter(solvedBefore);
        if (m_window->exercise().solvedCount() == solvedBefore)
            checkJudging(productBefore);
        m_trace << QStringLiteral("%1").arg(indent + step.describe(), -36) + sheet();
    }

    // The sheet in one line: the focus, then the cells with '.' for an
    // empty one, '*' after a yellow one and nothing for a hidden one, and
    // the product: "[Ep2] 4 0 9 . x 5 = . .* 5 (2045)".
    QString sheet() const
    {
        QString line = QStringLiteral("[%1] ").arg(focusName(), -6);
        const auto cells = [&](const QString &prefix, int from, int to) {
            for (int p = from; p >= to; --p) {
                const QString name = prefix + QString::number(p);
                if (!visible(name))
                    continue;
                line += text(name).isEmpty() ? QStringLiteral(".") : text(name).left(8);
                const auto *edit = m_window->findChild<QLineEdit *>(name);
                line += QLatin1String(background(edit) == Yellow ? "* " : " ");
            }
        };
        cells(QStringLiteral("Emd"), engine::MultiplicandCells, 1);
        line += QStringLiteral("x ");
        cells(QStringLiteral("Emr"), 1, 1);
        line += QStringLiteral("= ");
        cells(QStringLiteral("Ep"), engine::ProductCells, 1);
        return line + QStringLiteral("(%1)").arg(m_window->exercise().product());
    }

    // A pupil who does everything right from wherever the sheet stands:
    // fills the multiplicand cells in use and the multiplier, goes on to the
    // product and types its right digits, until praised.
    void finishAnExercise(int seed)
    {
        constexpr int Budget = 60;
        std::mt19937 random(seed);
        const int praisedBefore = m_praises;
        for (int n = 0; n < Budget && m_praises == praisedBefore && m_fault.isEmpty(); ++n) {
            for (const Step &step : goodSteps(random))
                performOne(step, QStringLiteral("    "));
        }
        if (m_praises == praisedBefore)
            fail(QStringLiteral("good pupil: typed the right digits for %1 steps and was not praised").arg(Budget));
    }

    // A pupil who, wherever the sheet stands, uses only what a pupil uses
    // (a click on a cell, digits, Tab, Escape): Escape leaves a clean sheet,
    // and the exercise typed on it is praised without a box.
    void startAfresh(int seed)
    {
        std::mt19937 random(seed);
        const auto play = [this](const Step &step) { performOne(step, QStringLiteral("    ")); };
        if (page() != QLatin1String("WorkPage"))
            play({Step::Kind::Menu, QStringLiteral("WorkPageItem")});
        if (!Cells.contains(focusName())) {
            for (const QString &cell : Cells) {
                if (visible(cell)) {
                    play({Step::Kind::Click, cell});
                    break;
                }
            }
        }
        const int errorsBefore = m_errorBoxes;
        const int praisedBefore = m_praises;
        play({Step::Kind::Key, {}, keyIndex("Escape")});
        QStringList unclean;
        for (int p = engine::MultiplicandCells; p >= 1; --p) {
            const QString cell = QStringLiteral("Emd%1").arg(p);
            if (!visible(cell) || !text(cell).isEmpty())
                unclean << cell;
        }
        if (!text(QStringLiteral("Emr1")).isEmpty())
            unclean << QStringLiteral("Emr1");
        if (!unclean.isEmpty() || focusName() != QLatin1String("Emd4"))
            fail(QStringLiteral("fresh start: after Escape the focus is in \"%1\", %2 not empty and shown")
                     .arg(focusName(), unclean.join(QLatin1Char(' '))));

        const int digits = 1 + int(random() % 4);
        QString multiplicand;
        for (int d = 0; d < digits; ++d)
            multiplicand += QChar(u'0' + int(random() % 10));
        const int multiplier = int(random() % 10);
        if (digits < engine::MultiplicandCells)
            play({Step::Kind::Click, QStringLiteral("Emd%1").arg(digits)});
        for (const QChar digit : multiplicand)
            play({Step::Kind::Type, QString(digit)});
        play({Step::Kind::Type, QString::number(multiplier)});
        play({Step::Kind::Key, {}, keyIndex("Tab")});
        const QString product = QString::number(multiplicand.toInt() * multiplier);
        for (auto digit = product.rbegin(); digit != product.rend() && m_fault.isEmpty(); ++digit)
            play({Step::Kind::Type, QString(*digit)});
        if (m_errorBoxes != errorsBefore)
            fail(QStringLiteral("fresh start: %1 error boxes").arg(m_errorBoxes - errorsBefore));
        if (m_praises != praisedBefore + 1)
            fail(QStringLiteral("fresh start: %1 x %2 typed right and not praised").arg(multiplicand).arg(multiplier));
    }

    Steps goodSteps(std::mt19937 &random) const
    {
        const auto anyDigit = [&] { return QString(QChar(u'0' + int(random() % 10))); };
        const Step selectAll(Step::Kind::Key, {}, keyIndex("Ctrl+A"));
        if (page() != QLatin1String("WorkPage"))
            return {{Step::Kind::Menu, QStringLiteral("WorkPageItem")}};

        QString emptyCell;
        for (int p = engine::MultiplicandCells; p >= 1 && emptyCell.isEmpty(); --p) {
            const QString cell = QStringLiteral("Emd%1").arg(p);
            if (visible(cell) && text(cell).isEmpty())
                emptyCell = cell;
        }
        const QString multiplier = text(QStringLiteral("Emr1"));
        const bool multiplierSet = multiplier.size() == 1 && multiplier[0] >= u'0' && multiplier[0] <= u'9';

        // In a product cell the right digit is typed, unless the exercise
        // above is not set up, or a digit left from before is wrong, and the
        // cell lets the pupil go to mend it.
        const QString focused = focusName();
        if (focused.startsWith(QLatin1String("Ep"))) {
            const int p = focused.right(1).toInt();
            const QString digit = QString::fromStdString(engine::productDigitAt(m_window->exercise().product(), p));
            const bool mayLeave = !text(focused).isEmpty();
            const QString wrongCell = wrongProductCell();
            if (!mayLeave || (emptyCell.isEmpty() && multiplierSet && (wrongCell.isEmpty() || text(focused) != digit)))
                return {selectAll, {Step::Kind::Type, digit.isEmpty() ? QStringLiteral("0") : digit}};
            if (!wrongCell.isEmpty() && emptyCell.isEmpty() && multiplierSet)
                return {{Step::Kind::Click, wrongCell}};
        }
        if (!emptyCell.isEmpty())
            return {{Step::Kind::Click, emptyCell}, {Step::Kind::Type, anyDigit()}};
        if (!multiplierSet)
            return {{Step::Kind::Click, QStringLiteral("Emr1")}, selectAll, {Step::Kind::Type, anyDigit()}};
        if (focused == QLatin1String("Emr1"))
            return {{Step::Kind::Key, {}, keyIndex("Tab")}};
        return {{Step::Kind::Click, QStringLiteral("Emr1")}};
    }

    // The rightmost shown product cell holding a digit that is not the
    // product's, or empty with a digit to its left (a gap a paste left).
    QString wrongProductCell() const
    {
        for (int p = 1; p <= engine::ProductCells; ++p) {
            const QString cell = QStringLiteral("Ep%1").arg(p);
            const QString digit = QString::fromStdString(engine::productDigitAt(m_window->exercise().product(), p));
            if (!visible(cell) || text(cell) == digit)
                continue;
            if (!text(cell).isEmpty())
                return cell;
            for (int q = p + 1; q <= engine::ProductCells; ++q) {
                if (!text(QStringLiteral("Ep%1").arg(q)).isEmpty())
                    return cell;
            }
        }
        return {};
    }

    void act(const Step &step)
    {
        switch (step.kind) {
        case Step::Kind::Type:
            if (focus())
                QTest::keyClicks(focus(), step.text);
            break;
        case Step::Kind::Key:
            if (focus())
                QTest::keyClick(focus(), Keys[step.key].key, Keys[step.key].modifiers);
            break;
        case Step::Kind::Paste:
            QApplication::clipboard()->setText(step.text);
            if (focus() && !step.flag)
                QTest::keyClick(focus(), Qt::Key_V, Qt::ControlModifier);
            break;
        case Step::Kind::Click:
            if (visible(step.text))
                QTest::mouseClick(widget(step.text), Qt::LeftButton);
            break;
        case Step::Kind::RightClick:
            if (visible(step.text))
                widget(step.text)->setFocus(Qt::MouseFocusReason);
            break;
        case Step::Kind::ContextMenu:
            if (visible(step.text))
                chooseFromContextMenu(m_window->findChild<QLineEdit *>(step.text), step.key);
            break;
        case Step::Kind::MiddleClick:
            if (visible(step.text) && QApplication::clipboard()->supportsSelection()) {
                QApplication::clipboard()->setText(QStringLiteral("4x"), QClipboard::Selection);
                QTest::mouseClick(widget(step.text), Qt::MiddleButton);
            }
            break;
        case Step::Kind::Wheel:
            if (visible(step.text)) {
                QWidget *target = widget(step.text);
                const QPointF centre = QRectF(target->rect()).center();
                QWheelEvent wheel(centre, target->mapToGlobal(centre), {}, {0, 120 * step.key}, Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(target, &wheel);
            }
            break;
        case Step::Kind::Resize:
            m_window->resize(step.key / 10000, step.key % 10000);
            break;
        case Step::Kind::Menu:
            m_window->findChild<QAction *>(step.text)->trigger();
            break;
        case Step::Kind::RealBoxes:
            setRealBoxes(step.flag);
            break;
        case Step::Kind::GoodPupil:
            break;
        case Step::Kind::Sabotage:
            ui::Form::setText(widget(QStringLiteral("Emd4")), QStringLiteral("12"));
            break;
        }
    }

    // The chosen item acts on the cell whoever has the focus.
    void chooseFromContextMenu(QLineEdit *cell, int item)
    {
        const std::unique_ptr<QMenu> menu(cell->createStandardContextMenu());
        for (QAction *action : menu->actions()) {
            const QString caption = action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            if (caption == QLatin1String(ContextItems[item]) && action->isEnabled())
                action->trigger();
        }
    }

    void setRealBoxes(bool real)
    {
        if (real) {
            m_window->setDialogHook({});
            m_closer.start();
        } else {
            m_closer.stop();
            m_window->setDialogHook([this](ui::Form::Dialog kind, const QString &text) {
                record(kind == ui::Form::Dialog::Message, text);
            });
        }
    }

    // Answers a real box the ways a pupil does: Enter, Escape or a click on OK.
    void answerBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // A box is counted once, however many tries it takes to answer it:
        // a key may reach the box only once the desktop has given it the focus.
        if (box != m_answering) {
            m_answering = box;
            record(box->icon() == QMessageBox::Information, box->text());
        }
        switch (m_boxesAnswered++ % 3) {
        case 0:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        default:
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    }

    void record(bool message, const QString &text)
    {
        ++m_boxesInStep;
        if (!message) {
            ++m_errorBoxes;
            static const QRegularExpression invalid(QStringLiteral("^\".*\" is an invalid integer$"),
                                                    QRegularExpression::DotMatchesEverythingOption);
            if (!invalid.match(text).hasMatch() && text != QString::fromUtf8(engine::MultiplierBelowZero().what()))
                fail(QStringLiteral("error box: unexpected message \"%1\"").arg(text));
            if (text.size() > 200)
                fail(QStringLiteral("error box: a message of %1 characters").arg(text.size()));
            if (!text.isValidUtf16() || text.contains(QChar::ReplacementCharacter))
                fail(QStringLiteral("error box: a broken character in \"%1\"").arg(text));
            return;
        }
        if (text != VeryGood) {
            fail(QStringLiteral("message box: unexpected message \"%1\"").arg(text));
            return;
        }
        ++m_praisesInStep;
        ++m_praises;
        const auto typed = engine::tryStrToInt(m_window->exercise().typedProduct());
        if (typed != m_window->exercise().product())
            fail(QStringLiteral("praise: for %1 while the product is %2")
                     .arg(QString::fromStdString(m_window->exercise().typedProduct()))
                     .arg(m_window->exercise().product()));
    }

    void checkAfter(int solvedBefore)
    {
        if (QApplication::activeModalWidget())
            fail(QStringLiteral("box: still open after the step"));
        if (m_boxesInStep > 1)
            fail(QStringLiteral("boxes: %1 boxes for one step").arg(m_boxesInStep));
        const int solved = m_window->exercise().solvedCount() - solvedBefore;
        if (solved != m_praisesInStep || solved > 1)
            fail(QStringLiteral("solved count: grew by %1 with %2 praises").arg(solved).arg(m_praisesInStep));
        checkCells();
        checkPanels();
        if (solved > 0)
            checkClearedSheet();
    }

    void checkCells()
    {
        for (int p = 1; p <= engine::MultiplicandCells; ++p) {
            const QString name = QStringLiteral("Emd%1").arg(p);
            const QString t = text(name);
            if (t.size() > 1 || (t.size() == 1 && !(t[0] >= u'0' && t[0] <= u'9')))
                fail(QStringLiteral("multiplicand cell: %1 holds \"%2\"").arg(name, t));
        }
        for (int p = 1; p <= engine::TensLabels; ++p) {
            const QString name = QStringLiteral("lblTensEp%1").arg(p);
            const QString t = text(name);
            if (t.size() > 1 || (t.size() == 1 && !(t[0] >= u'0' && t[0] <= u'9')))
                fail(QStringLiteral("tens label: %1 shows \"%2\"").arg(name, t));
        }
        int yellow = 0;
        for (int p = 1; p <= engine::ProductCells; ++p) {
            if (background(m_window->findChild<QLineEdit *>(QStringLiteral("Ep%1").arg(p))) == Yellow)
                ++yellow;
        }
        if (yellow > 1)
            fail(QStringLiteral("product cells: %1 are yellow").arg(yellow));
    }

    QStringList productTexts() const
    {
        QStringList texts;
        for (int p = 1; p <= engine::ProductCells; ++p)
            texts << text(QStringLiteral("Ep%1").arg(p));
        return texts;
    }

    // A digit that a product cell took in this step is the digit of the
    // product of the sheet as it is shown: a multiplicand with no gap
    // between its digits times a multiplier the sheet takes.
    void checkJudging(const QStringList &before)
    {
        const QStringList after = productTexts();
        for (int p = 1; p <= engine::ProductCells; ++p) {
            const QString &taken = after[p - 1];
            if (taken.isEmpty() || taken == before[p - 1])
                continue;
            QString multiplicand;
            bool gap = false;
            for (int q = engine::MultiplicandCells; q >= 1; --q) {
                const QString digit = text(QStringLiteral("Emd%1").arg(q));
                if (digit.isEmpty() && !multiplicand.isEmpty())
                    gap = true;
                multiplicand += digit;
            }
            const auto digits = engine::tryStrToInt(multiplicand.toStdString());
            const auto multiplier = engine::tryStrToInt(text(QStringLiteral("Emr1")).toStdString());
            const auto product = digits && multiplier && *multiplier >= 0
                                     ? engine::sheetProduct(*digits, *multiplier)
                                     : std::nullopt;
            if (gap || !product
                || QString::fromStdString(engine::productDigitAt(*product, p)) != taken)
                fail(QStringLiteral("judging: Ep%1 took \"%2\" on a sheet that does not give it").arg(p).arg(taken));
        }
    }

    void checkPanels()
    {
        const QString answer = text(QStringLiteral("LblShowAnswer"));
        if (!answer.isEmpty() && answer != m_firstAnswer && answer != QString::number(m_window->exercise().product()))
            fail(QStringLiteral("answer label: shows %1 for a product of %2").arg(answer).arg(m_window->exercise().product()));

        const QStringList rule = memoLines(QStringLiteral("rulePanel"));
        QStringList expected;
        for (const std::string_view line : guide::ruleLines(m_window->exercise().multiplier()))
            expected << QString::fromLatin1(line.data(), qsizetype(line.size()));
        if (!rule.isEmpty() && rule != m_firstRule && rule != expected)
            fail(QStringLiteral("rule panel: not the rule of %1").arg(m_window->exercise().multiplier()));

        if (memoLines(QStringLiteral("stepGuide")).size() > 1)
            fail(QStringLiteral("step guide: more than one sentence"));
    }

    void checkClearedSheet()
    {
        if (m_window->exercise().setByTutor()) {
            // The tutor set the exercise, and sets the next one at once.
            if (focusName() != QLatin1String("Ep1") || !m_window->exercise().typedProduct().empty())
                fail(QStringLiteral("next exercise: the focus is in \"%1\" over \"%2\"")
                         .arg(focusName(), QString::fromStdString(m_window->exercise().typedProduct())));
            return;
        }
        QStringList left;
        for (const QString &name : ClickTargets.mid(0, 5 + engine::ProductCells)) {
            if (!text(name).isEmpty())
                left << name;
        }
        if (!left.isEmpty())
            fail(QStringLiteral("clearing: %1 still hold text").arg(left.join(QLatin1Char(' '))));
        if (focusName() != QLatin1String("Emd4"))
            fail(QStringLiteral("clearing: the focus is in \"%1\", not Emd4").arg(focusName()));
        if (!text(QStringLiteral("LblShowAnswer")).isEmpty())
            fail(QStringLiteral("clearing: the answer label still shows a number"));
    }

    void fail(const QString &fault)
    {
        if (m_fault.isEmpty())
            m_fault = fault;
    }

    std::unique_ptr<MainWindow> m_window;
    QTimer m_closer;
    QPointer<QMessageBox> m_answering;
    QTemporaryDir m_files;
    QString m_fault;
    // What the answer label and the rule panel show before any exercise
    QString m_firstAnswer;
    QStringList m_firstRule;
    int m_boxesInStep = 0;
    int m_praisesInStep = 0;
    int m_praises = 0;
    int m_errorBoxes = 0;
    QStringList m_trace;
    int m_events = 0;
    int m_boxesAnswered = 0;
};

// The kind of a fault, so that shrinking keeps to the fault that was found.
QString faultKind(const QString &fault)
{
    return fault.section(QLatin1Char(':'), 0, 0);
}

// Plays the steps on a fresh window until the first fault; that fault, if
// any, and what was played.
QString replay(const Steps &steps, QStringList *trace = nullptr)
{
    Session session;
    for (const Step &step : steps) {
        session.perform(step);
        if (!session.fault().isEmpty())
            break;
    }
    if (trace)
        *trace = session.trace();
    return session.fault();
}

// Removes ever smaller runs of steps while the same kind of fault remains,
// until nothing more can go or the time is up.
Steps shrink(Steps steps, const QString &kind, std::chrono::seconds budget)
{
    QElapsedTimer clock;
    clock.start();
    std::size_t parts = 2;
    while (steps.size() >= 2 && clock.elapsed() < std::chrono::milliseconds(budget).count()) {
        const std::size_t chunk = (steps.size() + parts - 1) / parts;
        bool removed = false;
        for (std::size_t start = 0; start < steps.size(); start += chunk) {
            Steps candidate(steps.begin(), steps.begin() + std::ptrdiff_t(start));
            candidate.insert(candidate.end(), steps.begin() + std::ptrdiff_t(std::min(start + chunk, steps.size())),
                             steps.end());
            if (faultKind(replay(candidate)) == kind) {
                steps = std::move(candidate);
                parts = std::max<std::size_t>(parts - 1, 2);
                removed = true;
                break;
            }
        }
        if (!removed) {
            if (parts >= steps.size())
                break;
            parts = std::min(steps.size(), parts * 2);
        }
    }
    return steps;
}

// Makes up the steps, playing each at once so that it can look at the window.
class RandomPupil
{
public:
    RandomPupil(Session &session, std::uint64_t seed)
        : m_session(session)
        , m_random(seed)
        , m_viewRandom(seed + 1)
    {
    }

    const Steps &steps() const { return m_steps; }

    // Plays until the count is reached or a fault is found.
    void run(int count)
    {
        while (m_session.events() < count && m_session.fault().isEmpty()) {
            if (chance(60)) {
                // Half the good pupils leave the sheet as it stands and start afresh.
                const int seed = pick(1 << 30);
                play({Step::Kind::GoodPupil, {}, seed, seed % 2 == 0});
            }
            else
                (m_steps.size() - m_viewSteps) % 2 ? junk() : junkOnTheSheet();
            if (m_viewRandom() % 40 == 0) {
                play({Step::Kind::Menu, ViewItems[int(m_viewRandom() % std::uint64_t(ViewItems.size()))]});
                ++m_viewSteps;
            }
        }
    }

private:
    bool chance(int oneIn) { return pick(oneIn) == 0; }
    // The engine's numbers are the same on every machine; a library's
    // distributions need not be.
    int pick(int count) { return int(m_random() % std::uint64_t(count)); }
    template<class List>
    auto any(const List &list) { return list[pick(int(std::size(list)))]; }

    void play(Step step)
    {
        m_steps.push_back(std::move(step));
        m_session.perform(m_steps.back());
    }

    void type(QChar c) { play({Step::Kind::Type, QString(c)}); }

    // Digits above all, with everything else a keyboard and a clipboard give.
    void junk()
    {
        const int roll = pick(100);
        if (roll < 40)
            type(QChar(u'0' + pick(10)));
        else if (roll < 50)
            type(any(QStringLiteral(" +-.xaZ")));
        else if (roll < 70)
            play({Step::Kind::Key, {}, pick(int(std::size(Keys)))});
        else if (roll < 75)
            play({Step::Kind::Paste, chance(20) ? LongDigits : any(OddPastes)});
        else if (roll < 78)
            pasteFromContextMenu();
        else if (roll < 79)
            play({Step::Kind::MiddleClick, any(Cells)});
        else if (roll < 91)
            play({Step::Kind::Click, any(ClickTargets)});
        else if (roll < 97)
            play({Step::Kind::Menu, any(MenuItems)});
        else if (roll < 98)
            play({Step::Kind::Wheel, any(ClickTargets), chance(2) ? 1 : -1});
        else if (roll < 99 && chance(4))
            play({Step::Kind::Resize, {}, (200 + pick(900)) * 10000 + 200 + pick(800)});
        else
            play({Step::Kind::RealBoxes, {}, 0, chance(3)});
    }

    // A right click into any cell and an item of its menu; a paste puts
    // something on the clipboard first.
    void pasteFromContextMenu()
    {
        const int item = pick(int(std::size(ContextItems)));
        if (item == 0) {
            const QString odd = chance(2) ? QString(QChar(u'0' + pick(10))) : any(OddPastes);
            play({Step::Kind::Paste, odd, 0, true});
        }
        // The right click hands the cell the focus, which the tutor may send back.
        const QString cell = any(Cells);
        play({Step::Kind::RightClick, cell});
        play({Step::Kind::ContextMenu, cell, item});
    }

    // Half the junk is aimed at the work page, where it matters.
    void junkOnTheSheet()
    {
        if (m_session.page() != QLatin1String("WorkPage") && chance(3))
            play({Step::Kind::Menu, QStringLiteral("WorkPageItem")});
        else
            junk();
    }

    Session &m_session;
    std::mt19937_64 m_random;
    std::mt19937_64 m_viewRandom;
    std::size_t m_viewSteps = 0;
    Steps m_steps;
};

std::uint64_t settingOr(const char *name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

class TestRandomPupil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checksCatchABrokenSheet();
    void shrinkingKeepsTheFaultyStep();
    void randomPupil();
};

// The checks are only worth the run if they see a broken promise.
void TestRandomPupil::checksCatchABrokenSheet()
{
    Session session;
    session.perform({Step::Kind::Menu, QStringLiteral("WorkPageItem")});
    QCOMPARE(session.fault(), QString());
    session.perform({Step::Kind::Sabotage});
    QCOMPARE(faultKind(session.fault()), QStringLiteral("multiplicand cell"));

    // A good pupil finishes an exercise from a fresh window, either way.
    for (const bool afresh : {false, true}) {
        Session good;
        good.perform({Step::Kind::GoodPupil, {}, 1, afresh});
        QCOMPARE(good.fault(), QString());
        QCOMPARE(good.praises(), 1);
    }
}

void TestRandomPupil::shrinkingKeepsTheFaultyStep()
{
    Steps steps;
    for (const char *digit : {"2", "2", "7"})
        steps.push_back({Step::Kind::Type, QString::fromLatin1(digit)});
    steps.insert(steps.begin(), {Step::Kind::Click, QStringLiteral("Emd4")});
    steps.insert(steps.begin(), {Step::Kind::Menu, QStringLiteral("WorkPageItem")});
    steps.push_back({Step::Kind::Sabotage});
    steps.push_back({Step::Kind::Key, {}, 2});
    const QString fault = replay(steps);
    QCOMPARE(faultKind(fault), QStringLiteral("multiplicand cell"));

    const Steps shortest = shrink(steps, faultKind(fault), std::chrono::seconds(60));
    QCOMPARE(int(shortest.size()), 1);
    QCOMPARE(int(shortest.front().kind), int(Step::Kind::Sabotage));
}

void TestRandomPupil::randomPupil()
{
    const std::uint64_t seed = settingOr("RANDOM_PUPIL_SEED", 20261213);
    const int count = int(settingOr("RANDOM_PUPIL_EVENTS", 20000));
    qInfo("random pupil: seed %llu, up to %d events", static_cast<unsigned long long>(seed), count);

    Steps steps;
    QString fault;
    int events = 0;
    int praises = 0;
    {
        Session session;
        RandomPupil pupil(session, seed);
        pupil.run(count);
        steps = pupil.steps();
        fault = session.fault();
        events = session.events();
        praises = session.praises();
    }
    qInfo("random pupil: %d events, %d exercises praised", events, praises);
    if (!fault.isEmpty()) {
        const Steps shortest = shrink(steps, faultKind(fault), std::chrono::seconds(120));
        QStringList played;
        const QString shortFault = replay(shortest, &played);
        QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\n"
                                        "shortest sequence found, failing with \"%4\":\n  %5")
                             .arg(seed)
                             .arg(events)
                             .arg(fault, shortFault, played.join(QStringLiteral("\n  ")))));
    }
    // A run that never finishes an exercise has not tried the end of one.
    QVERIFY2(praises >= 3, qPrintable(QStringLiteral("only %1 exercises praised").arg(praises)));
}

QTEST_MAIN(TestRandomPupil)
#include "tst_randompupil.moc"
