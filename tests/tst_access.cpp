// SPDX-License-Identifier: GPL-3.0-or-later
// Reaching everything without a mouse, and what a screen reader is told.

#include "pupil.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>

namespace {

// Counts the mouse presses the application sees.
class MouseWatch : public QObject
{
public:
    // Stays zero only while no mouse button is pressed or double-clicked anywhere in the
    // application after the filter is installed.
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            ++presses;
        // Returning false lets every event go on to its receiver, so watching changes nothing the
        // window does.
        return false;
    }
};

// Walks the accessibility tree from node, mapping each object to its accessible name. An invisible
// node is skipped with all its children, so parts hidden at the moment are absent from names.
void collectNames(QAccessibleInterface *node, QHash<QObject *, QString> &names)
{
    if (!node || node->state().invisible)
        return;
    if (node->object())
        names.insert(node->object(), node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), names);
}

} // namespace

class TestAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void everyPartOfTheWorkPageHasItsOwnName();
    void captionsLabelTheirCells_data();
    void captionsLabelTheirCells();
    void keyboardAloneRunsPagesAndExercises();
    void menuItemsHaveNames();

private:
    // F10 gives the menu bar the focus, each Right moves one item along, and Return opens that
    // item. With the bar's order checked in menuItemsHaveNames, 1 is the Work Page and 4 is the
    // About page.
    void chooseFromMenuBar(int rightPresses);

    // Made afresh in init and dropped in cleanup, so every test starts from a new window and
    // freshly reset settings.
    std::unique_ptr<Pupil> m_pupil;
};

void TestAccess::init()
{
    m_pupil = std::make_unique<Pupil>();
    QVERIFY(m_pupil->ready());
}

void TestAccess::cleanup()
{
    m_pupil.reset();
}

void TestAccess::everyPartOfTheWorkPageHasItsOwnName()
{
    m_pupil->openWorkPage();
    // 45 x 7 = 315, so the 5 typed next is the right units digit and the focus moves on to Ep2.
    m_pupil->setExercise(QStringLiteral("45"), QStringLiteral("7"));
    m_pupil->type(QStringLiteral("5"));

    QHash<QObject *, QString> names;
    collectNames(QAccessible::queryAccessibleInterface(m_pupil->window.get()), names);

    QStringList parts;
    // The cells in the order the window shows them: multiplicand from the thousands digit, the
    // single multiplier cell, then product digits from units up to Ep9.
    for (int p = 4; p >= 1; --p)
        parts << QStringLiteral("Emd%1").arg(p);
    parts << QStringLiteral("Emr1");
    for (int p = 1; p <= 9; ++p)
        parts << QStringLiteral("Ep%1").arg(p);
    parts << QStringLiteral("multiplicandCaption") << QStringLiteral("multiplierCaption") << QStringLiteral("productCaption")
          << QStringLiteral("stepGuide") << QStringLiteral("rulePanel") << QStringLiteral("ring");

    // Keyed by name so that a second part with the same name reports both parts in the failure
    // text.
    QHash<QString, QString> seen;
    for (const QString &part : parts) {
        QObject *component = m_pupil->window->findChild<QObject *>(part);
        // What is hidden now is named all the same when it shows.
        const QString name = names.contains(component)
            ? names.value(component)
            : QAccessible::queryAccessibleInterface(component)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(part));
        QVERIFY2(!seen.contains(name), qPrintable(part + QStringLiteral(" and ") + seen.value(name) +
                                                  QStringLiteral(" are both called ") + name));
        seen.insert(name, part);
    }
    // Spot checks that each name matches its place, for example Ep2, the second product cell from
    // the right, is the tens digit.
    QCOMPARE(seen.value(QStringLiteral("Multiplicand, thousands digit")), QStringLiteral("Emd4"));
    QCOMPARE(seen.value(QStringLiteral("Product, tens digit")), QStringLiteral("Ep2"));
    QCOMPARE(seen.value(QStringLiteral("Product, hundred-millions digit")), QStringLiteral("Ep9"));
    QCOMPARE(seen.value(QStringLiteral("Step guide")), QStringLiteral("stepGuide"));
    QCOMPARE(seen.value(QStringLiteral("Rule for the multiplier")), QStringLiteral("rulePanel"));

    // The labels that show the sheet's numbers are named by what they show
    // and say what they are in their descriptions, each its own.
    QStringList showing;
    for (int p = 1; p <= 5; ++p)
        showing << QStringLiteral("lblTensEp%1").arg(p);
    showing << QStringLiteral("LblShowAnswer");
    QHash<QString, QString> described;
    for (const QString &part : showing) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(m_pupil->label(part));
        // Such a label's name is its shown text, so a screen reader reads the number itself.
        QCOMPARE(node->text(QAccessible::Name), m_pupil->text(part));
        const QString description = node->text(QAccessible::Description);
        QVERIFY2(!description.isEmpty(), qPrintable(part));
        // A description may match neither another label's description nor any cell's name
        // collected above.
        QVERIFY2(!described.contains(description) && !seen.contains(description),
                 qPrintable(part + QStringLiteral(" is described as another part: ") + description));
        described.insert(description, part);
    }
    QCOMPARE(described.value(QStringLiteral("Tens carried from the units column")), QStringLiteral("lblTensEp1"));
    // The answer label holds the whole product, 45 x 7.
    QCOMPARE(m_pupil->text(QStringLiteral("LblShowAnswer")), QStringLiteral("315"));

    // The guide panel says what it is for; the sentence of the column in
    // hand is heard in the cell the pupil is in.
    QAccessibleInterface *guide = QAccessible::queryAccessibleInterface(m_pupil->widget(QStringLiteral("stepGuide")));
    QCOMPARE(guide->text(QAccessible::Description),
             QStringLiteral("How to get the digit of the current product column"));
    // The focus is on the tens cell because the units digit 5 was accepted.
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep2"));
    // The focused cell's description ends with the first line of the guide memo, so the guide is
    // heard without leaving the cell.
    QVERIFY(QApplication::focusWidget()->accessibleDescription().endsWith(
        m_pupil->memo(QStringLiteral("stepGuide"))->lines().first()));
}

void TestAccess::captionsLabelTheirCells_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("cell");
    // Each caption paired with the cell it labels: the leftmost multiplicand cell, the only
    // multiplier cell, the units product cell.
    QTest::newRow("Multiplicand") << "multiplicandCaption" << "Emd4";
    QTest::newRow("Multiplier") << "multiplierCaption" << "Emr1";
    QTest::newRow("Product") << "productCaption" << "Ep1";
}

// A screen reader finds the caption from its cell and the cell from its caption.
void TestAccess::captionsLabelTheirCells()
{
    QFETCH(QString, caption);
    QFETCH(QString, cell);
    QAccessibleInterface *captionNode = QAccessible::queryAccessibleInterface(m_pupil->widget(caption));
    QAccessibleInterface *cellNode = QAccessible::queryAccessibleInterface(m_pupil->widget(cell));
    // Reduces accessibility relations to the objects they point at, so both lists can be compared
    // with plain QObject lists.
    const auto objects = [](const QList<QPair<QAccessibleInterface *, QAccessible::Relation>> &relations) {
        QList<QObject *> found;
        for (const auto &relation : relations)
            found << relation.first->object();
        return found;
    };
    // Exactly one cell may be labelled by the caption, and exactly that caption may label the
    // cell, both ways round.
    QCOMPARE(objects(captionNode->relations(QAccessible::Labelled)), QList<QObject *>{m_pupil->widget(cell)});
    QCOMPARE(objects(cellNode->relations(QAccessible::Label)), QList<QObject *>{m_pupil->widget(caption)});
}

void TestAccess::menuItemsHaveNames()
{
    // What a screen reader finds in the menu bar and the Help menu: the
    // items by their captions.
    QMenuBar *bar = m_pupil->window->menuBar();
    QAccessibleInterface *barNode = QAccessible::queryAccessibleInterface(bar);
    QStringList barNames;
    for (int i = 0; i < barNode->childCount(); ++i)
        barNames << barNode->child(i)->text(QAccessible::Name);
    // The order matters: chooseFromMenuBar counts Right presses against it.
    QCOMPARE(barNames, (QStringList{QStringLiteral("Story Page"), QStringLiteral("Work Page"),
                                    QStringLiteral("Practice"), QStringLiteral("View"), QStringLiteral("About"),
                                    QStringLiteral("Help")}));

    QMenu *help = m_pupil->item(QStringLiteral("Help"))->menu();
    // The menu is shown below the bar and waited for, since its items are read with their
    // invisible state taken into account.
    help->popup(bar->mapToGlobal(QPoint(0, bar->height())));
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QAccessibleInterface *helpNode = QAccessible::queryAccessibleInterface(help);
    QStringList helpNames;
    for (int i = 0; i < helpNode->childCount(); ++i) {
        QAccessibleInterface *child = helpNode->child(i);
        // Items whose accessibility state is invisible are left out of the list.
        if (!child->state().invisible)
            helpNames << child->text(QAccessible::Name);
    }
    // Closed before the comparison, so a failing QCOMPARE, which returns at once, does not leave
    // the popup open for the next test.
    help->close();
    QCOMPARE(helpNames, (QStringList{QStringLiteral("Contents"), QStringLiteral("Show Answer"),
                                     QStringLiteral("Guide Me"), QStringLiteral("Language")}));
}

void TestAccess::chooseFromMenuBar(int rightPresses)
{
    m_pupil->press(Qt::Key_F10);
    QMenuBar *bar = m_pupil->window->menuBar();
    // The bar must hold the focus, or the arrow keys below would go to a cell instead.
    QVERIFY(bar->hasFocus());
    for (int i = 0; i < rightPresses; ++i)
        QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Return);
}

void TestAccess::keyboardAloneRunsPagesAndExercises()
{
    MouseWatch mouse;
    // Installed on the application rather than on the window, so presses on menus and popups are
    // counted too.
    qApp->installEventFilter(&mouse);
    // Activating the window first lets F10 reach its menu bar.
    m_pupil->window->activateWindow();
    ui::PageContainer *pages = m_pupil->window->pageContainer();

    chooseFromMenuBar(1);
    QCOMPARE(pages->currentPage()->objectName(), QStringLiteral("WorkPage"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emd4"));

    // Four digits fill Emd4 to Emd1, 5 is the multiplier, and the product 2222 x 5 = 11110 is
    // typed units first as 01111.
    m_pupil->type(QStringLiteral("2222"));
    m_pupil->type(QStringLiteral("5"));
    m_pupil->press(Qt::Key_Tab);
    m_pupil->type(QStringLiteral("01111"));
    QCOMPARE(m_pupil->messages, QStringList{QStringLiteral("Very Good!")});
    // After the praise, the focus goes back to the leftmost multiplicand cell for a new exercise.
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emd4"));

    m_pupil->type(QStringLiteral("3"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emd3"));
    // TAB to the units cell; the gaps between become zeros: 3003 x 3.
    m_pupil->press(Qt::Key_Tab);
    m_pupil->press(Qt::Key_Tab);
    m_pupil->type(QStringLiteral("3"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emr1"));
    m_pupil->type(QStringLiteral("3"));
    // 3003 x 3 = 9009; its digits typed units first read 9, 0, 0, 9.
    m_pupil->press(Qt::Key_Tab);
    QCOMPARE(m_pupil->window->exercise().product(), 9009);
    m_pupil->type(QStringLiteral("9009"));
    // Two praise boxes are expected, one for each exercise.
    QCOMPARE(m_pupil->messages.size(), 2);

    // The About page is the fifth item of the menu bar; Escape leaves the bar.
    chooseFromMenuBar(4);
    QCOMPARE(pages->currentPage()->objectName(), QStringLiteral("AboutPage"));
    m_pupil->press(Qt::Key_F10);
    m_pupil->press(Qt::Key_Escape);
    QVERIFY(!m_pupil->window->menuBar()->hasFocus());

    // Removed before counting, so nothing the test does afterwards can add a press.
    qApp->removeEventFilter(&mouse);
    // No presses at all means every step above was done from the keyboard alone.
    QCOMPARE(mouse.presses, 0);
    QCOMPARE(m_pupil->errors, QStringList());
}

// Provides main, which creates the application and runs every private slot as a test, with init
// before and cleanup after each one.
QTEST_MAIN(TestAccess)
#include "tst_access.moc"
