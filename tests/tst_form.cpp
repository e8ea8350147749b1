// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer's event contract, on a small window of three cells and
// two pages.

#include "form.h"
#include "layout.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace {

// A two-page test window with three line edits: CellA and CellB on page First and CellC on page
// Second. Each Change, Enter and Exit event on a cell appends one log line, such as "change
// CellA", and then runs any reaction stored under that exact line.
class Cells : public ui::Form
{
public:
    Cells()
    {
        pages = new ui::PageContainer(this);
        setCentralWidget(pages);
        for (const char *name : {"First", "Second"}) {
            auto *page = new QWidget;
            page->setObjectName(QString::fromLatin1(name));
            new QVBoxLayout(page);
            pages->addPage(page);
        }
        // Pages are looked up by the object names set in the loop above, so every cell must be
        // added after its page exists.
        a = addCell(QStringLiteral("CellA"), pages->page(QStringLiteral("First")));
        b = addCell(QStringLiteral("CellB"), pages->page(QStringLiteral("First")));
        c = addCell(QStringLiteral("CellC"), pages->page(QStringLiteral("Second")));
        setPageContainer(pages);
        // Error and message dialogs become log lines, "error <text>" or "message <text>", so no
        // modal box blocks the test. realErrorBoxDoesNotRunFocusHandlers clears this hook to get a
        // real box.
        setDialogHook([this](Dialog kind, const QString &text) {
            log << (kind == Dialog::Error ? QStringLiteral("error ") : QStringLiteral("message ")) + text;
        });
    }

    QLineEdit *addCell(const QString &name, QWidget *page)
    {
        auto *cell = new QLineEdit(page);
        cell->setObjectName(name);
        page->layout()->addWidget(cell);
        for (const auto event : {Event::Change, Event::Enter, Event::Exit}) {
            bind(cell, event, [this, cell, event](QObject *sender) {
                // The array is indexed by the event's int value, so its entries must follow the
                // order of Event's values. Exit is logged as "leave".
                static const char *const names[] = {"change", "enter", "leave"};
                log << QStringLiteral("%1 %2").arg(QLatin1String(names[int(event)]), cell->objectName());
                // Logs "wrong sender" if the framework passes an object other than the bound cell.
                if (sender != cell)
                    log << QStringLiteral("wrong sender");
                // take removes the reaction, so it runs once, for the first matching event only. A
                // test that needs it again must insert it again. The key is read before the
                // reaction runs, so lines the reaction logs cannot trigger it.
                if (auto reaction = reactions.take(log.last()))
                    reaction();
            });
        }
        return cell;
    }

    ui::PageContainer *pages;
    QLineEdit *a;
    QLineEdit *b;
    QLineEdit *c;
    QAction *item;
    QStringList log;
    // What a handler does, by the log line of the event it handles.
    QHash<QString, std::function<void()>> reactions;
};

} // namespace

class TestForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void programTextRunsNoChangeHandler();
    void pupilEditsRunChangeHandler_data();
    void pupilEditsRunChangeHandler();
    void focusMoveInsideHandlerRunsLeaveThenEnter();
    void activeControlIsTargetWhileOldCellLeaves();
    void requestsForUnreachableControlsAreIgnored_data();
    void requestsForUnreachableControlsAreIgnored();
    void leaveHandlerTellsProgramMovesFromPupilMoves();
    void pageChangeRunsNoHandlers();
    void errorInHandlerIsShownAndWindowGoesOn();
    void realErrorBoxDoesNotRunFocusHandlers();
    void memoKeepsEmptyLines();
    void brokenLayoutTableFailsAtOnce_data();
    void brokenLayoutTableFailsAtOnce();

private:
    // Rebuilt for every test function by init and destroyed by cleanup, so no log, reaction or
    // focus state crosses tests.
    std::unique_ptr<Cells> m_form;
};

void TestForm::init()
{
    // The window must be active before setFocus can give CellA the focus. The log is cleared
    // afterwards, so the "enter CellA" from setup is not counted.
    m_form = std::make_unique<Cells>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->a->setFocus();
    m_form->log.clear();
}

void TestForm::cleanup()
{
    m_form.reset();
}

// Text set by the program never logs a change. This holds for a new value, the same value twice,
// and an empty value.
void TestForm::programTextRunsNoChangeHandler()
{
    ui::Form::setText(m_form->a, QStringLiteral("7"));
    ui::Form::setText(m_form->a, QStringLiteral("7"));
    ui::Form::setText(m_form->a, QString());
    QCOMPARE(m_form->log, QStringList());
    QCOMPARE(m_form->a->text(), QString());
}

void TestForm::pupilEditsRunChangeHandler_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    QTest::newRow("typing") << "" << int(Qt::Key_5) << int(Qt::NoModifier) << "5";
    QTest::newRow("backspace") << "5" << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "";
    // For the undo row, "before" is unused. The test body types a 4 first so that Ctrl+Z has
    // something to undo.
    QTest::newRow("undo") << "" << int(Qt::Key_Z) << int(Qt::ControlModifier) << "";
}

void TestForm::pupilEditsRunChangeHandler()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    if (key == Qt::Key_Z) {
        // Something to undo: a digit the pupil typed.
        QTest::keyClick(m_form->a, Qt::Key_4);
        // Drops the change that typing the 4 logged, so exactly one change, the undo's, is
        // expected.
        m_form->log.clear();
    } else {
        ui::Form::setText(m_form->a, before);
    }
    QTest::keyClick(m_form->a, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_form->a->text(), after);
    QCOMPARE(m_form->log, QStringList{QStringLiteral("change CellA")});
}

// A change handler that moves the focus produces, in this order: its own change line, then leave
// on the old cell, then enter on the new one.
void TestForm::focusMoveInsideHandlerRunsLeaveThenEnter()
{
    m_form->reactions.insert(QStringLiteral("change CellA"), [this] { m_form->moveFocus(m_form->b); });
    QTest::keyClick(m_form->a, Qt::Key_1);
    const QStringList expected{QStringLiteral("change CellA"), QStringLiteral("leave CellA"),
                               QStringLiteral("enter CellB")};
    QCOMPARE(m_form->log, expected);
    QCOMPARE(m_form->focusWidget(), m_form->b);
}

// When CellA's leave handler runs, focusWidget already reports CellB, the target of the move.
void TestForm::activeControlIsTargetWhileOldCellLeaves()
{
    QWidget *activeWhileLeaving = nullptr;
    m_form->reactions.insert(QStringLiteral("leave CellA"),
                             [this, &activeWhileLeaving] { activeWhileLeaving = m_form->focusWidget(); });
    m_form->moveFocus(m_form->b);
    QCOMPARE(activeWhileLeaving, m_form->b);
}

void TestForm::requestsForUnreachableControlsAreIgnored_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("hideTarget");
    QTest::newRow("hidden cell") << "CellB" << true;
    QTest::newRow("cell on a page not shown") << "CellC" << false;
}

// In the "hidden cell" row, CellB is hidden with Form::setShown. In the other row, CellC sits on
// the page that is not shown. Either way moveFocus must leave the focus on CellA and log nothing.
void TestForm::requestsForUnreachableControlsAreIgnored()
{
    QFETCH(QString, target);
    QFETCH(bool, hideTarget);
    auto *cell = m_form->findChild<QLineEdit *>(target);
    if (hideTarget)
        ui::Form::setShown(cell, false);
    m_form->moveFocus(cell);
    QCOMPARE(m_form->focusWidget(), m_form->a);
    QCOMPARE(m_form->log.join(QLatin1Char(',')), QString());
}

// A Tab key press by the pupil must report false. The program's moveFocus must report true.
void TestForm::leaveHandlerTellsProgramMovesFromPupilMoves()
{
    QList<bool> byProgram;
    m_form->reactions.insert(QStringLiteral("leave CellA"),
                             [this, &byProgram] { byProgram << m_form->focusMovedByProgram(); });
    QTest::keyClick(m_form->a, Qt::Key_Tab);
    QCOMPARE(m_form->focusWidget(), m_form->b);
    m_form->a->setFocus(Qt::MouseFocusReason);
    // The first reaction was taken when it ran on the Tab, so it is inserted again for the second
    // leave.
    m_form->reactions.insert(QStringLiteral("leave CellA"),
                             [this, &byProgram] { byProgram << m_form->focusMovedByProgram(); });
    m_form->moveFocus(m_form->b);
    QCOMPARE(byProgram, (QList<bool>{false, true}));
}

void TestForm::pageChangeRunsNoHandlers()
{
    // Choosing a page is no move between the cells: the cell in hand is
    // neither left nor entered, and is in hand again when its page comes
    // back. The other page's cell, where the focus lands, is entered.
    QVERIFY(m_form->selectPage(QStringLiteral("second")));
    QCOMPARE(m_form->pages->currentPage()->objectName(), QStringLiteral("Second"));
    QCOMPARE(m_form->focusWidget(), m_form->c);
    QVERIFY(m_form->selectPage(QStringLiteral("First")));
    QCOMPARE(m_form->focusWidget(), m_form->a);
    QCOMPARE(m_form->log, QStringList{QStringLiteral("enter CellC")});
    m_form->log.clear();
    // An unknown page name returns false and logs nothing. The later check expects only the Tab's
    // two lines.
    QVERIFY(!m_form->selectPage(QStringLiteral("Third")));
    // The pupil's next move leaves it as any move does.
    QTest::keyClick(m_form->a, Qt::Key_Tab);
    QCOMPARE(m_form->log, (QStringList{QStringLiteral("leave CellA"), QStringLiteral("enter CellB")}));
}

// The thrown error is caught, reported through the dialog hook as "error <text>", and the window
// goes on. The second key still logs a change, and both letters stay in the text, giving "xy". The
// throwing reaction was taken, so it runs only once.
void TestForm::errorInHandlerIsShownAndWindowGoesOn()
{
    m_form->reactions.insert(QStringLiteral("change CellA"),
                             [] { throw std::runtime_error("\"x\" is an invalid integer"); });
    QTest::keyClick(m_form->a, Qt::Key_X);
    QTest::keyClick(m_form->a, Qt::Key_Y);
    const QStringList expected{QStringLiteral("change CellA"), QStringLiteral("error \"x\" is an invalid integer"),
                               QStringLiteral("change CellA")};
    QCOMPARE(m_form->log, expected);
    QCOMPARE(m_form->a->text(), QStringLiteral("xy"));
}

void TestForm::realErrorBoxDoesNotRunFocusHandlers()
{
    m_form->setDialogHook({});
    // The timer only records and answers; the checks come after the box.
    QString shown;
    qsizetype buttons = 0;
    // The zero timer fires inside the box's own event loop, because showError blocks until the box
    // closes. If no message box is active, the timer returns, shown stays empty and the first
    // check fails.
    QTimer::singleShot(0, m_form.get(), [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->text();
        buttons = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
    });
    m_form->showError(QStringLiteral("\"\" is an invalid integer"));
    QCOMPARE(shown, QStringLiteral("\"\" is an invalid integer"));
    // The box offers one button, the OK the timer clicked.
    QCOMPARE(buttons, 1);
    // The window loses and regains activation around the box; the cell keeps the focus.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCOMPARE(QApplication::focusWidget(), m_form->a);
    QCOMPARE(m_form->log, QStringList());
}

// Empty lines are kept in order, not dropped. appendLines gives the same lines as calling
// appendLine once per item.
void TestForm::memoKeepsEmptyLines()
{
    ui::Memo memo;
    QCOMPARE(memo.lines(), QStringList());
    memo.appendLine(QString());
    memo.appendLine(QStringLiteral("second"));
    memo.appendLine(QString());
    QCOMPARE(memo.lines(), (QStringList{QString(), QStringLiteral("second"), QString()}));
    memo.clearLines();
    QCOMPARE(memo.lines(), QStringList());
    memo.appendLine(QStringLiteral("one"));
    QCOMPARE(memo.lines(), QStringList{QStringLiteral("one")});
    // Several lines at once read back as the same lines appended one by one.
    memo.appendLines({QString(), QStringLiteral("three"), QString()});
    QCOMPARE(memo.lines(), (QStringList{QStringLiteral("one"), QString(), QStringLiteral("three"), QString()}));
    memo.clearLines();
    // A single empty line reads back as one empty line, not as an empty list.
    memo.appendLines({QString()});
    QCOMPARE(memo.lines(), QStringList{QString()});
}

void TestForm::brokenLayoutTableFailsAtOnce_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption"); // the control the label is the caption of
    QTest::addColumn<QString>("name");    // the edit's
    // Rows in order: the edit's parent is a name absent from the table; the caption points to a
    // control named "Cel" that does not exist; the edit reuses the panel's name "Panel".
    QTest::newRow("a parent that is not in the table") << "Pannel" << "Cell" << "Cell";
    QTest::newRow("a caption of a control that is not there") << "Panel" << "Cel" << "Cell";
    QTest::newRow("a name used twice") << "Panel" << "Panel" << "Panel";
}

void TestForm::brokenLayoutTableFailsAtOnce()
{
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    // These byte arrays own the text that the components point to through constData. They must
    // outlive the components array and the applyLayout call.
    const QByteArray parentName = parent.toLatin1();
    const QByteArray editName = name.toLatin1();
    const QByteArray captionOf = caption.toLatin1();
    const ui::Component components[] = {
        {.kind = ui::Kind::Panel, .name = "Panel"},
        {.kind = ui::Kind::Label, .name = "Caption", .parent = "Panel", .text = "Cell",
         .labelFor = captionOf.constData()},
        {.kind = ui::Kind::Edit, .name = editName.constData(), .parent = parentName.constData(),
         .geometry = {0, 0, 20, 20}},
    };
    const ui::WindowLayout window{.caption = "Broken", .position = {0, 0}, .clientSize = {100, 100}, .icon = ""};
    ui::Form form;
    // Every row must make applyLayout throw LayoutError; it must never build a half-made window.
    QVERIFY_THROWS_EXCEPTION(ui::LayoutError, ui::applyLayout(form, window, components));
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
