// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start-up, pages, menu and the work page's components.

#include "pupil.h"

#include "rules.h"

#include <QAbstractTextDocumentLayout>
#include <QMenuBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Everything the work page shows, one line a component: text, visibility,
// colour, frame and place; and where the focus is.
QStringList sheetAsShown(const Pupil &pupil)
{
    // The first line records which widget holds the focus, so two snapshots differ when a page
    // change moved the focus, even if no component changed.
    QStringList shown{QStringLiteral("focus ") + pupil.focused()};
    // findChildren searches recursively, so nested components are listed too. Two snapshots
    // compare line by line only while the set and order of children stay the same.
    for (const QWidget *widget : pupil.widget(QStringLiteral("WorkPage"))->findChildren<QWidget *>()) {
        // Unnamed widgets and Qt's own helpers, whose names start with "qt_", are left out. This
        // keeps the snapshot free of widgets the page does not name.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // isHidden reads the widget's own hidden flag, not whether its page is on screen. A
        // snapshot taken while another page is current can therefore still match one taken on the
        // work page.
        QString line = widget->objectName() + (widget->isHidden() ? QStringLiteral(" hidden ") : QStringLiteral(" shown "));
        line += shownText(widget);
        // Only line edits add their background colour name and frame flag, so a change in a cell's
        // colour or frame shows up in the comparison.
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            line += QStringLiteral(" %1 %2").arg(background(edit).name()).arg(edit->hasFrame());
        // geometry is relative to the parent widget, so a component moved within its parent
        // changes its line.
        const QRect at = widget->geometry();
        // For example, a cell placed at 178,42 with size 19 by 27 ends its line with " at 178,42
        // 19x27".
        shown << line + QStringLiteral(" at %1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
    }
    return shown;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, and the matching QFETCH calls read one row at a time.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before each test function, so every test starts from a fresh Pupil. No
    // typed cell or chosen page carries over from one test to the next.
    void init();
    void cleanup();

    void startsOnStoryPageWithoutTabs();
    void menuSelectsPages_data();
    void menuSelectsPages();
    void pagesAreDressedWhenSelected_data();
    void pagesAreDressedWhenSelected();
    void showAnswerTwice();
    void menuMatchesItsTable();
    void workPageComponentsByName_data();
    void workPageComponentsByName();
    void cellsOutsideTheFamiliesDoNotExist_data();
    void cellsOutsideTheFamiliesDoNotExist();
    void tabVisitsSheetInOrder();
    void pageChangeKeepsTheSheet_data();
    void pageChangeKeepsTheSheet();
    void contentPagesChangeNothing_data();
    void contentPagesChangeNothing();
    void storyLinesFitTheWindow();
    void singleLineLabelsFitTheirWidth_data();
    void singleLineLabelsFitTheirWidth();
    void ruleIsWrittenAfresh_data();
    void ruleIsWrittenAfresh();

private:
    // Holds the harness for the current test. cleanup destroys it, together with the window it
    // gives access to.
    std::unique_ptr<Pupil> m_pupil;
};

void TestMainWindow::init()
{
    m_pupil = std::make_unique<Pupil>();
    // If the harness is not ready, the QVERIFY fails the test before the test function runs.
    QVERIFY(m_pupil->ready());
}

void TestMainWindow::cleanup()
{
    // Releasing the harness here means the next init builds a new one rather than reusing this
    // state.
    m_pupil.reset();
}

void TestMainWindow::startsOnStoryPageWithoutTabs()
{
    MainWindow &window = *m_pupil->window;
    QCOMPARE(window.pageContainer()->currentPage()->objectName(), QStringLiteral("StoryPage"));
    // Pages are switched without a tab bar, so the window must contain no QTabBar at all.
    QVERIFY(window.findChildren<QTabBar *>().isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("Corvane Brenvola Multiplication"));
    // The central widget's size is fixed, and the work page geometries checked below are placed
    // within that area.
    QCOMPARE(window.centralWidget()->size(), QSize(440, 588));
    QVERIFY(!window.windowIcon().isNull());

    // Before anything is typed, the exercise's numbers and counters are all zero and its number
    // text is empty.
    QCOMPARE(window.exercise().multiplicand(), 0);
    QCOMPARE(window.exercise().multiplier(), 0);
    QCOMPARE(window.exercise().product(), 0);
    QCOMPARE(window.exercise().solvedCount(), 0);
    QCOMPARE(window.exercise().numberText(), std::string());

    QVERIFY(!m_pupil->shown(QStringLiteral("LblShowAnswer")));
    QVERIFY(!m_pupil->shown(QStringLiteral("ring")));
    // The five tens labels start shown with "0", and the nine product cells start shown.
    for (int p = 1; p <= 5; ++p) {
        QVERIFY(m_pupil->shown(QStringLiteral("lblTensEp%1").arg(p)));
        QCOMPARE(m_pupil->text(QStringLiteral("lblTensEp%1").arg(p)), QStringLiteral("0"));
    }
    for (int p = 1; p <= 9; ++p)
        QVERIFY(m_pupil->shown(QStringLiteral("Ep%1").arg(p)));
    // Each memo starts with a single line, given here as the name that identifies its text.
    QCOMPARE(m_pupil->memo(QStringLiteral("stepGuide"))->lines(), QStringList{QStringLiteral("MemoGuideMe")});
    QCOMPARE(m_pupil->memo(QStringLiteral("rulePanel"))->lines(), QStringList{QStringLiteral("MemoAlgorithm")});
}

void TestMainWindow::menuSelectsPages_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("page");
    QTest::newRow("Work Page") << "WorkPageItem" << "WorkPage";
    QTest::newRow("About") << "AboutItem" << "AboutPage";
    QTest::newRow("Help, Contents") << "ContentsItem" << "HelpPage";
    QTest::newRow("Story Page") << "StoryPageItem" << "StoryPage";
}

void TestMainWindow::menuSelectsPages()
{
    QFETCH(QString, item);
    QFETCH(QString, page);
    // Start from a page other than the one chosen.
    m_pupil->item(item == QLatin1String("WorkPageItem") ? QStringLiteral("AboutItem") : QStringLiteral("WorkPageItem"))
        ->trigger();
    m_pupil->item(item)->trigger();
    // isVisible is true only if the page and all its ancestors are shown, so this also checks that
    // the page is actually on screen.
    QWidget *current = m_pupil->window->pageContainer()->currentPage();
    QCOMPARE(current->objectName(), page);
    QVERIFY(current->isVisible());
    QVERIFY(m_pupil->window->findChildren<QTabBar *>().isEmpty());
}

void TestMainWindow::pagesAreDressedWhenSelected_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("styled"); // a label or cell with its own font
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("picture"); // a picture on the page, if any
    // A pixelSize of 0 skips the pixel check, leaving only the test that the font differs from the
    // application font. An empty picture skips the pixmap check.
    QTest::newRow("Story Page") << "StoryPageItem" << "storyTitle" << 0 << "storyPicture";
    QTest::newRow("Work Page") << "WorkPageItem" << "Emd4" << 16 << "";
    QTest::newRow("About") << "AboutItem" << "aboutTitle" << 20 << "aboutBanner";
}

// A page's fonts and pictures may wait until it is first selected; by the
// time the pupil sees it, they are there.
void TestMainWindow::pagesAreDressedWhenSelected()
{
    QFETCH(QString, item);
    QFETCH(QString, styled);
    QFETCH(int, pixelSize);
    QFETCH(QString, picture);
    // Each row starts from a fresh harness, so this trigger is the page's first selection.
    m_pupil->item(item)->trigger();
    const QFont font = m_pupil->widget(styled)->font();
    // A font equal to the application font means the page's own font was not applied. The message
    // prints the font's description to show what was found.
    QVERIFY2(font != QApplication::font(), qPrintable(font.toString()));
    if (pixelSize)
        QCOMPARE(font.pixelSize(), pixelSize);
    if (!picture.isEmpty())
        QVERIFY(!m_pupil->label(picture)->pixmap().isNull());
}

void TestMainWindow::showAnswerTwice()
{
    // The action is fetched before the work page opens, so it exists whichever page is current.
    QAction *showAnswer = m_pupil->item(QStringLiteral("ShowAnswerItem"));
    m_pupil->openWorkPage();
    // The item is checkable. The first trigger checks it and shows the answer label, and the
    // second unchecks it and hides the label again.
    showAnswer->trigger();
    QVERIFY(showAnswer->isChecked());
    QVERIFY(m_pupil->shown(QStringLiteral("LblShowAnswer")));
    QCOMPARE(m_pupil->text(QStringLiteral("LblShowAnswer")), QStringLiteral("showanswer"));
    showAnswer->trigger();
    QVERIFY(!showAnswer->isChecked());
    QVERIFY(!m_pupil->shown(QStringLiteral("LblShowAnswer")));
}

void TestMainWindow::menuMatchesItsTable()
{
    QMenuBar *bar = m_pupil->window->menuBar();
    QStringList barCaptions;
    for (const QAction *action : bar->actions())
        barCaptions << action->text();
    // Captions are compared with their "&" mnemonic markers, in menu bar order.
    QCOMPARE(barCaptions, (QStringList{QStringLiteral("&Story Page"), QStringLiteral("&Work Page"),
                                       QStringLiteral("&Practice"), QStringLiteral("&View"), QStringLiteral("&About"),
                                       QStringLiteral("&Help")}));
    QStringList helpCaptions;
    // The Help menu is the last top-level action. A hidden item would gain " (hidden)", so the
    // expected list requires all four items to be visible.
    for (const QAction *action : bar->actions().last()->menu()->actions())
        helpCaptions << action->text() + (action->isVisible() ? QString() : QStringLiteral(" (hidden)"));
    QCOMPARE(helpCaptions,
             (QStringList{QStringLiteral("&Contents"), QStringLiteral("Show &Answer"), QStringLiteral("&Guide Me"),
                          QStringLiteral("&Language")}));
    QVERIFY(!m_pupil->item(QStringLiteral("ShowAnswerItem"))->isChecked());
    // Guide Me starts checked and Show Answer starts unchecked.
    QVERIFY(m_pupil->item(QStringLiteral("GuideMeItem"))->isChecked());
    QStringList viewCaptions;
    // Index 3 is the View menu, following the caption order checked above.
    for (const QAction *action : bar->actions().at(3)->menu()->actions())
        viewCaptions << action->text();
    QCOMPARE(viewCaptions,
             (QStringList{QStringLiteral("Zoom &In"), QStringLiteral("Zoom &Out"), QStringLiteral("Actual &Size")}));
    // Only the practice and the zoom have keys of their own.
    const QHash<QString, QString> keys{
        {QStringLiteral("NewExerciseItem"), QStringLiteral("Ctrl+N")},
        {QStringLiteral("ClearSheetItem"), QStringLiteral("Esc")},
        {QStringLiteral("ProgressItem"), QStringLiteral("Ctrl+P")},
        {QStringLiteral("SaveProgressItem"), QStringLiteral("Ctrl+S")},
        {QStringLiteral("ZoomInItem"), QStringLiteral("Ctrl++; Ctrl+=")},
        {QStringLiteral("ZoomOutItem"), QStringLiteral("Ctrl+-")},
        {QStringLiteral("ActualSizeItem"), QStringLiteral("Ctrl+0")},
    };
    // Every action in the window is checked. An action missing from the table gets an empty string
    // from value(), so it must have no shortcut. Zoom In has two sequences, which listToString
    // joins with "; ".
    for (const QAction *action : m_pupil->window->findChildren<QAction *>()) {
        QCOMPARE(QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText),
                 keys.value(action->objectName()));
    }
}

void TestMainWindow::workPageComponentsByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // Names in other letter cases than the layout's: the lookup ignores case.
    QTest::newRow("Emd4") << "Emd4" << QRect(178, 42, 19, 27) << "";
    QTest::newRow("Emd3") << "Emd3" << QRect(204, 42, 19, 27) << "";
    QTest::newRow("Emd2") << "Emd2" << QRect(230, 42, 19, 27) << "";
    QTest::newRow("Emd1") << "Emd1" << QRect(257, 42, 19, 27) << "";
    QTest::newRow("Emr1") << "Emr1" << QRect(256, 94, 19, 27) << "";
    QTest::newRow("Ep1") << "Ep1" << QRect(256, 150, 19, 27) << "";
    QTest::newRow("Ep2") << "Ep2" << QRect(230, 150, 19, 27) << "";
    QTest::newRow("Ep3") << "Ep3" << QRect(206, 150, 19, 27) << "";
    QTest::newRow("Ep4") << "Ep4" << QRect(180, 150, 19, 27) << "";
    QTest::newRow("Ep5") << "Ep5" << QRect(152, 150, 19, 27) << "";
    QTest::newRow("Ep6") << "Ep6" << QRect(124, 150, 19, 27) << "";
    QTest::newRow("Ep7") << "Ep7" << QRect(100, 150, 19, 27) << "";
    QTest::newRow("Ep8") << "Ep8" << QRect(76, 150, 19, 27) << "";
    QTest::newRow("Ep9") << "Ep9" << QRect(52, 150, 19, 27) << "";
    // The tens labels sit in a strip above the product cells, at y 137 and 10 pixels high.
    QTest::newRow("lblTensEp1") << "lblTensEp1" << QRect(257, 137, 6, 10) << "0";
    QTest::newRow("lblTensEp2") << "lblTensEp2" << QRect(230, 137, 6, 10) << "0";
    QTest::newRow("lblTensEp3") << "lblTensEp3" << QRect(204, 137, 6, 10) << "0";
    QTest::newRow("lblTensEp4") << "lblTensEp4" << QRect(180, 137, 6, 10) << "0";
    QTest::newRow("lblTensEp5") << "lblTensEp5" << QRect(152, 137, 6, 10) << "0";
    QTest::newRow("LblShowAnswer") << "LblShowAnswer" << QRect(290, 155, 90, 14) << "showanswer";
    QTest::newRow("ring") << "ring" << QRect(141, 35, 31, 43) << "";
    QTest::newRow("multiplicandCaption") << "multiplicandCaption" << QRect(159, 20, 117, 19) << "Multiplicand";
    QTest::newRow("multiplierCaption") << "multiplierCaption" << QRect(187, 74, 88, 19) << "Multiplier";
    QTest::newRow("productCaption") << "productCaption" << QRect(188, 120, 88, 19) << "Product";
}

void TestMainWindow::workPageComponentsByName()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    m_pupil->openWorkPage();
    // findChild searches the whole window recursively by object name.
    auto *component = m_pupil->window->findChild<QWidget *>(name);
    QVERIFY(component);
    // A label must contain its designed rectangle and exceed it by at most 8 pixels in each
    // direction. For example, 88x19 shown as 94x22 passes, while 97x19 fails.
    if (qobject_cast<QLabel *>(component)) {
        // A label may grow a little past its designed box to show all of its text.
        const QRect shown = component->geometry();
        QVERIFY2(shown.contains(geometry), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y())
                                                           .arg(shown.width()).arg(shown.height())));
        QVERIFY(shown.width() - geometry.width() <= 8 && shown.height() - geometry.height() <= 8);
    } else {
        // Any component that is not a label must sit exactly at its designed rectangle.
        QCOMPARE(component->geometry(), geometry);
    }
    QCOMPARE(shownText(component), text);
    // Every listed component must be a direct child of the widget named "sheet".
    QCOMPARE(component->parentWidget()->objectName(), QStringLiteral("sheet"));
}

void TestMainWindow::cellsOutsideTheFamiliesDoNotExist_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("position");
    // The families run from Emd1 to Emd4, Ep1 to Ep9 and lblTensEp1 to lblTensEp5. Each row names
    // one position just outside a family.
    QTest::newRow("Emd0") << "Emd" << 0;
    QTest::newRow("Emd5") << "Emd" << 5;
    QTest::newRow("Ep10") << "Ep" << 10;
    QTest::newRow("lblTensEp6") << "lblTensEp" << 6;
}

void TestMainWindow::cellsOutsideTheFamiliesDoNotExist()
{
    QFETCH(QString, prefix);
    QFETCH(int, position);
    // Searching for QObject catches an object of any type that carries the name, not only widgets.
    QCOMPARE(m_pupil->window->findChild<QObject *>(prefix + QString::number(position)), nullptr);
}

void TestMainWindow::tabVisitsSheetInOrder()
{
    QStringList chain;
    // Once round the chain, which holds every widget of the window once.
    QWidget *first = m_pupil->edit(QStringLiteral("Emd4"));
    QWidget *w = first;
    do {
        // Only line edits that accept Tab focus are recorded, so labels and memos in the chain are
        // passed over.
        if (w->focusPolicy() & Qt::TabFocus && qobject_cast<QLineEdit *>(w))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && chain.size() < 100);
    QCOMPARE(chain, (QStringList{QStringLiteral("Emd4"), QStringLiteral("Emd3"), QStringLiteral("Emd2"),
                                 QStringLiteral("Emd1"), QStringLiteral("Emr1"), QStringLiteral("Ep1"),
                                 QStringLiteral("Ep2"), QStringLiteral("Ep3"), QStringLiteral("Ep4"),
                                 QStringLiteral("Ep5"), QStringLiteral("Ep6"), QStringLiteral("Ep7"),
                                 QStringLiteral("Ep8"), QStringLiteral("Ep9")}));
    // The memos take no focus, so Tab never stops in them.
    for (const char *memo : {"stepGuide", "rulePanel"})
        QCOMPARE(m_pupil->widget(QString::fromLatin1(memo))->focusPolicy(), Qt::NoFocus);
}

void TestMainWindow::pageChangeKeepsTheSheet_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("item");
    // Each of the four sheet states is paired with each of the three pages, giving twelve rows.
    for (const char *item : {"ContentsItem", "ProgressItem", "StoryPageItem"}) {
        // As their names say, the scripts stop at different points: in the multiplicand, in the
        // multiplier, in the product, and in an empty product cell.
        QTest::addRow("in the multiplicand, %s", item) << "@Emd4 12" << item;
        QTest::addRow("in the multiplier, %s", item) << "@Emd4 1234 7" << item;
        QTest::addRow("in the product, %s", item) << "@Emd4 1234 7 Tab 8" << item;
        QTest::addRow("held in an empty product cell, %s", item) << "@Emd4 1234 7 Tab 8 5" << item;
    }
}

// Choosing a page is no move between the cells: back on the work page the
// sheet is exactly as it was left.
void TestMainWindow::pageChangeKeepsTheSheet()
{
    QFETCH(QString, script);
    QFETCH(QString, item);
    m_pupil->openWorkPage();
    m_pupil->play(script);
    // The snapshot is taken after typing and before leaving the work page, and includes focus,
    // colours and places.
    const QStringList before = sheetAsShown(*m_pupil);
    m_pupil->item(item)->trigger();
    // This checks that the item really left the work page, so the return below is a real page
    // change.
    QVERIFY(m_pupil->window->pageContainer()->currentPage()->objectName() != QLatin1String("WorkPage"));
    m_pupil->openWorkPage();
    QCOMPARE(sheetAsShown(*m_pupil), before);
    // The harness's error list must stay empty through the whole round trip.
    QCOMPARE(m_pupil->errors, QStringList());
}

void TestMainWindow::contentPagesChangeNothing_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("target");
    QTest::newRow("story") << "StoryPageItem" << "storyText";
    QTest::newRow("help") << "ContentsItem" << "helpText";
    QTest::newRow("about") << "AboutItem" << "aboutDescription";
}

void TestMainWindow::contentPagesChangeNothing()
{
    QFETCH(QString, item);
    QFETCH(QString, target);
    m_pupil->openWorkPage();
    m_pupil->play(QStringLiteral("@Emd4 2222 7"));
    // The texts of the multiplicand and multiplier cells are saved so they can be compared after
    // the content page has been used.
    const QString cells = m_pupil->texts(QStringLiteral("Emd"), 4) + m_pupil->text(QStringLiteral("Emr1"));
    const QString content = shownText(m_pupil->widget(target));

    m_pupil->item(item)->trigger();
    // The click, the typing, Backspace, Tab and Ctrl+V are all aimed at the content page's widget.
    // Its shown text must not change, and none of the input may reach the cells.
    m_pupil->click(target);
    m_pupil->play(QStringLiteral("123 Backspace Tab x"));
    m_pupil->press(Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(shownText(m_pupil->widget(target)), content);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(m_pupil->widget(target)))
        QVERIFY(memo->isReadOnly());
    m_pupil->openWorkPage();
    QCOMPARE(m_pupil->texts(QStringLiteral("Emd"), 4) + m_pupil->text(QStringLiteral("Emr1")), cells);
    // 2222 times 7 is 15554. The exercise still holds the product of the numbers typed before the
    // page change.
    QCOMPARE(m_pupil->window->exercise().product(), 15554);
    QCOMPARE(m_pupil->errors, QStringList());
}

void TestMainWindow::storyLinesFitTheWindow()
{
    // A story line wider than the memo would be wrapped a second time and read raggedly.
    m_pupil->item(QStringLiteral("StoryPageItem"))->trigger();
    auto *memo = m_pupil->memo(QStringLiteral("storyText"));
    // One block per memo line means each story line is its own paragraph.
    QCOMPARE(memo->document()->blockCount(), memo->lines().size());
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.layout()->lineCount() <= 1, qPrintable(block.text()));
}

void TestMainWindow::singleLineLabelsFitTheirWidth_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("label");
    for (const char *label : {"storyTitle", "storyLine1", "storyLine2", "storyLine3", "storyLine4", "storyLine5"})
        QTest::newRow(label) << "StoryPageItem" << label;
    for (const char *label : {"aboutTitle", "aboutVersion", "aboutSlogan", "aboutFact1", "aboutFact2", "aboutFact4", "aboutFact6", "aboutFact7"})
        QTest::newRow(label) << "AboutItem" << label;
    for (const char *label : {"multiplicandCaption", "multiplierCaption", "productCaption"})
        QTest::newRow(label) << "WorkPageItem" << label;
}

void TestMainWindow::singleLineLabelsFitTheirWidth()
{
    QFETCH(QString, page);
    QFETCH(QString, label);
    m_pupil->item(page)->trigger();
    const QLabel *shown = m_pupil->label(label);
    QVERIFY(shown);
    const QFontMetrics metrics(shown->font());
    // A label that wraps its words may take two lines; the others one.
    const QRect needed = shown->wordWrap()
        ? metrics.boundingRect(shown->contentsRect(), Qt::TextWordWrap, shown->text())
        : QRect(0, 0, metrics.horizontalAdvance(shown->text()), metrics.height());
    // The message gives the needed width against the available width, in pixels.
    QVERIFY2(needed.width() <= shown->contentsRect().width(),
             qPrintable(QStringLiteral("%1 px wide in %2 px").arg(needed.width()).arg(shown->contentsRect().width())));
    // The message gives the needed height against the available height, in pixels.
    QVERIFY2(needed.height() <= shown->contentsRect().height(),
             qPrintable(QStringLiteral("%1 px high in %2 px").arg(needed.height()).arg(shown->contentsRect().height())));
}

void TestMainWindow::ruleIsWrittenAfresh_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("lines");
    // Each row pairs a multiplier with the number of rule lines the panel must hold afterwards.
    QTest::newRow("five") << 5 << 5;
    QTest::newRow("nine") << 9 << 10;
    QTest::newRow("zero") << 0 << 2;
}

void TestMainWindow::ruleIsWrittenAfresh()
{
    QFETCH(int, multiplier);
    QFETCH(int, lines);
    ui::Memo *rule = m_pupil->memo(QStringLiteral("rulePanel"));
    ui::Memo *guide = m_pupil->memo(QStringLiteral("stepGuide"));
    // The rule is written when the multiplier is typed, and again, the
    // same, when the product starts; a guide sentence stands in between.
    m_pupil->openWorkPage();
    // The first script types the multiplicand 2222 and the multiplier. The second selects all and
    // types the same multiplier again.
    m_pupil->play(QStringLiteral("@Emd4 2222 ") + QString::number(multiplier));
    m_pupil->play(QStringLiteral("SelectAll ") + QString::number(multiplier));
    // The count must equal the row's value, not twice it, so writing the rule again replaces it
    // rather than appending to it.
    QCOMPARE(rule->lines().size(), lines);
    // Every row has a nonzero count, so the heading check runs for each of them.
    if (lines) {
        // The heading is the first of the rule lines for this multiplier. It is converted with an
        // explicit size because a string_view need not end in a null.
        const std::string_view heading = guide::ruleLines(multiplier).front();
        QCOMPARE(rule->lines().first(), QString::fromLatin1(heading.data(), qsizetype(heading.size())));
    }
    // After both scripts, the guide memo must be empty.
    QCOMPARE(guide->lines(), QStringList());
}

// QTEST_MAIN supplies main, which creates the application and runs every test slot. The moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
