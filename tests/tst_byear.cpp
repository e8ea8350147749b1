// SPDX-License-Identifier: GPL-3.0-or-later
// A whole exercise by ear: what a screen reader is told, step by step, while
// a pupil who cannot see the window works 4567 x 7 with the keyboard alone.

#include "pupil.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// One accessibility event as a screen reader gets it.
struct Heard
{
    QAccessible::Event type;
    QPointer<QObject> object;
    QString name;
    QString description;
    bool visible;
};

// Records the accessibility events the window sends, in order, and hands
// them on to the handler that was there before.
class Recorder
{
public:
    Recorder()
    {
        s_recorder = this;
        m_previous = QAccessible::installUpdateHandler(&Recorder::record);
    }
    ~Recorder()
    {
        QAccessible::installUpdateHandler(m_previous);
        s_recorder = nullptr;
    }
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    QList<Heard> events;

private:
    static void record(QAccessibleEvent *event)
    {
        Recorder *self = s_recorder;
        QAccessibleInterface *node = event->accessibleInterface();
        auto *widget = qobject_cast<QWidget *>(event->object());
        self->events << Heard{event->type(), event->object(), node ? node->text(QAccessible::Name) : QString(),
                              node ? node->text(QAccessible::Description) : QString(),
                              !widget || widget->isVisible()};
        if (self->m_previous)
            self->m_previous(event);
    }

    static inline Recorder *s_recorder = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
};

// One step of the exercise: what the pupil does, and what a screen reader
// then has. "%guide" in a description stands for the guide panel's sentence.
struct Step
{
    const char *what;
    const char *keys;
    const char *focus;       // the control that has the focus after the step
    const char *name;        // its name
    const char *description; // its description
    const char *tens;        // the tens labels' names, units first; "-" for one not shown
    int descriptionChanges;  // description change events on the focused control
    const char *lastFocus;   // the control of the last focus event; empty for none
    const char *others = ""; // "Component=name" of other shown components, separated by ";"
    const char *box = "";    // the box the step opens
};

// 4567 x 7 = 31969, by the keyboard alone, then the other pages.
const Step Exercise[] = {
    {"F10 opens the work page", "F10 Right Return", "Emd4", "Multiplicand, thousands digit", "", "0|0|0|0|0", 0,
     "Emd4"},
    {"the multiplicand", "4567", "Emr1", "Multiplier digit", "", "-|-|-|-|-", 0, "Emr1"},
    {"the multiplier", "7", "Emr1", "Multiplier digit", "", "-|-|-|-|-", 0, ""},
    {"Show Answer from the Help menu", "F10 Right Right Right Right Right Down Down Return", "Emr1", "Multiplier digit", "",
     "-|-|-|-|-", 0, "Emr1", "LblShowAnswer=31969"},
    {"TAB into the units product cell", "Tab", "Ep1", "Product, units digit",
     "Units column: multiplicand digit 7. %guide", "-|-|-|-|-", 1, "Ep1",
     "ring=Ring around the multiplicand's units digit"},
    {"a wrong digit", "5", "Ep1", "Product, units digit",
     "5 is not right. Units column: multiplicand digit 7. %guide", "-|-|-|-|-", 1, ""},
    {"the same wrong digit again", "5", "Ep1", "Product, units digit",
     "5 is not right. Units column: multiplicand digit 7. %guide", "-|-|-|-|-", 1, ""},
    {"Shift+TAB from the empty units cell, which holds the pupil", "BackTab", "Ep1", "Product, units digit",
     "Units column: multiplicand digit 7. %guide", "-|-|-|-|-", 1, "Ep1"},
    {"the right units digit", "9", "Ep2", "Product, tens digit",
     "Right. Tens column: multiplicand digit 6, neighbor 7. Carried tens: 1. %guide", "1|-|-|-|-", 1, "Ep2",
     "ring=Ring around the multiplicand's tens digit"},
    {"TAB from the empty tens cell, which holds the pupil", "Tab", "Ep2", "Product, tens digit",
     "Tens column: multiplicand digit 6, neighbor 7. Carried tens: 1. %guide", "1|-|-|-|-", 1, "Ep2"},
    {"Shift+TAB from the empty tens cell", "BackTab", "Ep2", "Product, tens digit",
     "Tens column: multiplicand digit 6, neighbor 7. Carried tens: 1. %guide", "1|-|-|-|-", 0, "Ep2"},
    {"the right tens digit", "6", "Ep3", "Product, hundreds digit",
     "Right. Hundreds column: multiplicand digit 5, neighbor 6. Carried tens: 1. %guide", "|1|-|-|-", 1, "Ep3"},
    {"the right hundreds digit", "9", "Ep4", "Product, thousands digit",
     "Right. Thousands column: multiplicand digit 4, neighbor 5. Carried tens: 1. %guide", "||1|-|-", 1, "Ep4",
     "ring=Ring around the multiplicand's thousands digit"},
    {"the right thousands digit", "1", "Ep5", "Product, ten-thousands digit",
     "Right. Ten-thousands column, past the multiplicand: neighbor 4. Carried tens: 1. %guide", "|||1|-", 1, "Ep5"},
    {"the last digit completes the product", "3", "Emd4", "Multiplicand, thousands digit", "", "-|-|-|-|-", 0,
     "Emd4", "", "Very Good!"},
    {"the About page from the menu bar", "F10 Right Right Right Right Return", "aboutTitle", "Brenvola Multiplication", "",
     "-|-|-|-|-", 0, "aboutTitle"},
    {"TAB reads on through the About page", "Tab Tab", "aboutSlogan", "Multiply without the tables!", "", "-|-|-|-|-", 0,
     "aboutSlogan"},
    {"the Help page from the Help menu", "F10 Right Right Right Right Right Down Return", "helpText", "Help", "", "-|-|-|-|-", 0,
     "helpText"},
    {"the Story page from the menu bar", "F10 Return", "storyText", "The story of the Brenvola system", "",
     "-|-|-|-|-", 0, "storyText"},
};

QAccessibleInterface *nodeOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject *object)
{
    return nodeOf(object)->text(QAccessible::Name);
}

// The object an event is about: its name, or its class for one without.
QString idOf(const QPointer<QObject> &object)
{
    if (!object)
        return QStringLiteral("(gone)");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// Every name and description a screen reader finds in a window, box or menu.
QStringList textsUnder(QAccessibleInterface *node)
{
    QStringList texts;
    if (!node || node->state().invisible)
        return texts;
    texts << node->text(QAccessible::Name) << node->text(QAccessible::Description);
    for (int i = 0; i < node->childCount(); ++i)
        texts << textsUnder(node->child(i));
    return texts;
}

} // namespace

class TestByEar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void wholeExerciseByEar_data();
    void wholeExerciseByEar();
    void pagesAreReadLineByLine_data();
    void pagesAreReadLineByLine();
    void checkItemsTellTheirState();
    void boxesAreHeardOnce_data();
    void boxesAreHeardOnce();
    void f10HighlightsTheFirstItem();

private:
    // Presses keys as the words say ("F10 Right Return", "Tab", "BackTab",
    // digits), each to the open menu or the control that has the focus, and
    // lets the window finish what each key began.
    void keys(const QString &script);
    QString tensHeard() const;

    std::unique_ptr<Pupil> m_pupil;
};

void TestByEar::initTestCase()
{
    // Qt tells screen readers nothing until one listens; the offscreen
    // platform has none, so the test stands in for one.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestByEar::init()
{
    m_pupil = std::make_unique<Pupil>();
    QVERIFY(m_pupil->ready());
}

void TestByEar::cleanup()
{
    m_pupil.reset();
}

void TestByEar::keys(const QString &script)
{
    static const QHash<QString, Qt::Key> named{
        {QStringLiteral("F10"), Qt::Key_F10},       {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Left"), Qt::Key_Left},     {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Up"), Qt::Key_Up},         {QStringLiteral("Return"), Qt::Key_Return},
        {QStringLiteral("Escape"), Qt::Key_Escape}, {QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("Home"), Qt::Key_Home},
    };
    for (const QString &word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // An open menu takes the keys, as it does on a desktop.
        QWidget *target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                           : QApplication::focusWidget();
        if (word == QLatin1String("BackTab"))
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (word == QLatin1String("ShiftEnd"))
            QTest::keyClick(target, Qt::Key_End, Qt::ShiftModifier);
        else if (named.contains(word))
            QTest::keyClick(target, named.value(word));
        else
            m_pupil->type(word);
        QCoreApplication::sendPostedEvents();
    }
}

// The tens labels' names, units first, "-" for a label a screen reader is
// told is not there.
QString TestByEar::tensHeard() const
{
    QStringList names;
    for (int p = 1; p <= 5; ++p) {
        QAccessibleInterface *node = nodeOf(m_pupil->label(QStringLiteral("lblTensEp%1").arg(p)));
        names << (node->state().invisible ? QStringLiteral("-") : node->text(QAccessible::Name));
    }
    return names.join(QLatin1Char('|'));
}

void TestByEar::wholeExerciseByEar_data()
{
    QTest::addColumn<int>("step");
    for (int i = 0; i < int(std::size(Exercise)); ++i)
        QTest::newRow(Exercise[i].what) << i;
}

void TestByEar::wholeExerciseByEar()
{
    QFETCH(int, step);
    // The steps before this one, unheard.
    for (int i = 0; i < step; ++i)
        keys(QString::fromLatin1(Exercise[i].keys));
    QCOMPARE(m_pupil->errors, QStringList());
    m_pupil->messages.clear();
    const Step &now = Exercise[step];
    QHash<QString, QString> tensBefore;
    for (int p = 1; p <= 5; ++p) {
        QLabel *tens = m_pupil->label(QStringLiteral("lblTensEp%1").arg(p));
        tensBefore.insert(tens->objectName(), nameOf(tens));
    }

    Recorder heard;
    keys(QString::fromLatin1(now.keys));

    QCOMPARE(m_pupil->focused(), QString::fromLatin1(now.focus));
    QWidget *focus = QApplication::focusWidget();
    QCOMPARE(nameOf(focus), QString::fromUtf8(now.name));
    QString description = QString::fromUtf8(now.description);
    if (description.contains(QLatin1String("%guide"))) {
        const QString sentence = m_pupil->memo(QStringLiteral("stepGuide"))->lines().value(0);
        QVERIFY(!sentence.isEmpty());
        description.replace(QLatin1String("%guide"), sentence);
    }
    QCOMPARE(nodeOf(focus)->text(QAccessible::Description), description);
    QCOMPARE(tensHeard(), QString::fromLatin1(now.tens));

    int descriptionChanges = 0;
    QString lastFocus;
    QHash<QString, int> tensNameChanges;
    for (const Heard &event : std::as_const(heard.events)) {
        const QString object = idOf(event.object);
        switch (event.type) {
        case QAccessible::Focus:
            QVERIFY2(event.visible, qPrintable(object + QStringLiteral(" is told to have the focus, unseen")));
            lastFocus = object;
            break;
        case QAccessible::DescriptionChanged:
            // Elsewhere a description is only emptied, of a column gone by.
            if (event.object == focus)
                ++descriptionChanges;
            else
                QVERIFY2(event.description.isEmpty(), qPrintable(object + QStringLiteral(": ") + event.description));
            break;
        case QAccessible::NameChanged:
            if (object.startsWith(QLatin1String("lblTensEp")))
                ++tensNameChanges[object];
            break;
        default:
            break;
        }
    }
    QCOMPARE(descriptionChanges, now.descriptionChanges);
    QCOMPARE(lastFocus, QString::fromLatin1(now.lastFocus));
    // A tens label that shows another digit says so, once.
    for (auto before = tensBefore.cbegin(); before != tensBefore.cend(); ++before) {
        const bool changed = nameOf(m_pupil->label(before.key())) != before.value();
        QCOMPARE(tensNameChanges.value(before.key()), changed ? 1 : 0);
    }
    for (const QString &other : QString::fromUtf8(now.others).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString component = other.section(QLatin1Char('='), 0, 0);
        QAccessibleInterface *node = nodeOf(m_pupil->widget(component));
        QVERIFY2(!node->state().invisible, qPrintable(component));
        QCOMPARE(node->text(QAccessible::Name), other.section(QLatin1Char('='), 1));
    }
    const QStringList boxes = *now.box ? QStringList{QString::fromUtf8(now.box)} : QStringList();
    QCOMPARE(m_pupil->messages, boxes);
    QCOMPARE(m_pupil->errors, QStringList());
}

void TestByEar::pagesAreReadLineByLine_data()
{
    QTest::addColumn<QString>("page"); // the keys that choose the page
    QTest::addColumn<QString>("text"); // where the focus lands
    QTest::newRow("story") << "F10 Return" << "storyText";
    QTest::newRow("help") << "F10 Right Right Right Right Right Down Return" << "helpText";
    QTest::newRow("about") << "F10 Right Right Right Right Return" << "aboutTitle";
}

// The focus lands on the page's text, and the keyboard moves through it: a
// memo's caret goes down its lines, and tells a screen reader where it is;
// a label on the About page is selected from the keyboard.
void TestByEar::pagesAreReadLineByLine()
{
    QFETCH(QString, page);
    QFETCH(QString, text);
    keys(QStringLiteral("F10 Right Return")); // from the work page
    keys(page);
    QCOMPARE(m_pupil->focused(), text);
    QWidget *shown = m_pupil->widget(text);
    const QString content = shownText(shown);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(shown)) {
        QCOMPARE(memo->textCursor().position(), 0);
        keys(QStringLiteral("Down Down"));
        const int caret = memo->textCursor().position();
        QVERIFY(caret > 0);
        QCOMPARE(nodeOf(memo)->textInterface()->cursorPosition(), caret);
    } else {
        auto *label = qobject_cast<QLabel *>(shown);
        QVERIFY(label);
        keys(QStringLiteral("Home ShiftEnd"));
        QCOMPARE(label->selectedText(), content);
    }
    QCOMPARE(shownText(shown), content);
}

// The Help menu's check items tell a screen reader that they are check
// boxes, and whether they are checked, as the pupil switches them; each is
// found at its place in its menu.
void TestByEar::checkItemsTellTheirState()
{
    const auto states = [this] {
        keys(QStringLiteral("F10 Right Right Right Right Right"));
        QStringList told;
        if (auto *help = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            QAccessibleInterface *menu = nodeOf(help);
            for (int i = 0; i < menu->childCount(); ++i) {
                // An item is found where it stands in its menu, or a screen
                // reader drops it unread.
                if (menu->indexOfChild(menu->child(i)) != i || menu->child(i)->parent()->object() != help)
                    told << QStringLiteral("%1: not in its menu").arg(menu->child(i)->text(QAccessible::Name));
                const QAccessible::State state = menu->child(i)->state();
                const bool checkBox = menu->child(i)->role() == QAccessible::CheckBox;
                told << QStringLiteral("%1:%2%3").arg(menu->child(i)->text(QAccessible::Name),
                                                      checkBox && state.checkable ? QStringLiteral("checkable")
                                                                                  : QString(),
                                                      state.checked ? QStringLiteral(",checked") : QString());
            }
        }
        return told;
    };
    QCOMPARE(states(), (QStringList{QStringLiteral("Contents:"), QStringLiteral("Show Answer:checkable"),
                                    QStringLiteral("Guide Me:checkable,checked"), QStringLiteral("Language:")}));
    // A menu the keyboard opens has nothing highlighted: Down goes to its
    // first item.
    keys(QStringLiteral("Down Down Return"));
    QVERIFY(m_pupil->item(QStringLiteral("ShowAnswerItem"))->isChecked());
    QCOMPARE(states(), (QStringList{QStringLiteral("Contents:"), QStringLiteral("Show Answer:checkable,checked"),
                                    QStringLiteral("Guide Me:checkable,checked"), QStringLiteral("Language:")}));
    keys(QStringLiteral("Down Down Down Return"));
    QVERIFY(!m_pupil->item(QStringLiteral("GuideMeItem"))->isChecked());
    QCOMPARE(states(), (QStringList{QStringLiteral("Contents:"), QStringLiteral("Show Answer:checkable,checked"),
                                    QStringLiteral("Guide Me:checkable"), QStringLiteral("Language:")}));
    keys(QStringLiteral("Escape Escape"));
}

void TestByEar::boxesAreHeardOnce_data()
{
    QTest::addColumn<QString>("before"); // what the pupil does before the key that opens the box
    QTest::addColumn<QString>("key");
    QTest::newRow("the praise") << "@Emd1 2 3 Tab" << "6";
    QTest::newRow("an error") << "@Emd1 2" << "a";
}

// A box's text is read once: its label says it, and neither the box's name
// nor its description says it again.
void TestByEar::boxesAreHeardOnce()
{
    QFETCH(QString, before);
    QFETCH(QString, key);
    m_pupil->openWorkPage();
    m_pupil->play(before);
    m_pupil->window->setDialogHook({});
    // The timer only records and answers; the checks come after the box.
    QString shown;
    QStringList texts;
    QTimer::singleShot(0, m_pupil->window.get(), [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->text();
        texts = textsUnder(nodeOf(box));
        box->button(QMessageBox::Ok)->click();
    });
    m_pupil->type(key);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(texts.count(shown), 1);
}

// F10 puts the menu bar in keyboard mode with its first item highlighted,
// so that a pupil who sees the screen sees where the arrow keys start.
void TestByEar::f10HighlightsTheFirstItem()
{
    QMenuBar *bar = m_pupil->window->menuBar();
    QAction *first = bar->actions().constFirst();
    const QRect item = bar->actionGeometry(first);
    const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
    const auto highlighted = [&] {
        const QImage image = bar->grab(item).toImage();
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                pixels += image.pixel(x, y) == highlight;
        }
        return pixels > item.width() * item.height() / 2;
    };
    QVERIFY(!highlighted());
    keys(QStringLiteral("F10"));
    QVERIFY(bar->hasFocus());
    QCOMPARE(bar->activeAction(), first);
    QVERIFY(highlighted());
    keys(QStringLiteral("Escape"));
    QVERIFY(!bar->hasFocus());
}

QTEST_MAIN(TestByEar)
#include "tst_byear.moc"
