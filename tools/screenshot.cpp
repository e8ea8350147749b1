// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures of the window's pages, and of the work page in the middle
// of an exercise, for looking at the layout without a desktop.

#include "mainwindow.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

bool save(MainWindow &window, const QDir &dir, const QString &name)
{
    QApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Types as a pupil does: every key goes to the control that has the focus.
void type(const char *keys)
{
    for (const char *key = keys; *key; ++key)
        QTest::keyClick(QApplication::focusWidget(), *key);
}

// Chooses a menu item as the pupil does.
void choose(MainWindow &window, const char *item)
{
    window.find<QAction>(QString::fromLatin1(item))->trigger();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Brenvola Multiplication"));
    QApplication::setApplicationVersion(QString::fromLatin1(app::ProgramVersion));
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    MainWindow window(1);
    // The praise is not waited for: the session goes on as if it were read.
    window.setDialogHook([](ui::Form::Dialog, const QString &) {});
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the window did not become active; focus-driven steps may be missing\n");

    bool ok = save(window, dir, QStringLiteral("story"));
    choose(window, "WorkPageItem");
    ok = save(window, dir, QStringLiteral("work")) && ok;

    // 4567 x 7, two product digits written: the third column is being worked.
    window.find<QLineEdit>(QStringLiteral("Emd4"))->setFocus();
    type("45677");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    type("96");
    choose(window, "ShowAnswerItem");
    ok = save(window, dir, QStringLiteral("work-exercise")) && ok;
    choose(window, "ShowAnswerItem");

    choose(window, "AboutItem");
    ok = save(window, dir, QStringLiteral("about")) && ok;
    choose(window, "ContentsItem");
    ok = save(window, dir, QStringLiteral("help")) && ok;

    // A session of mixed results: 4567 x 7 finished with a slip in its
    // hundreds column, 26 x 5 with two in the last, 3 x 3 right at once,
    // then two exercises the tutor sets, one slip each.
    choose(window, "WorkPageItem");
    type("8913");
    window.find<QLineEdit>(QStringLiteral("Emd2"))->setFocus();
    type("265");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    type("03991");
    window.find<QLineEdit>(QStringLiteral("Emd1"))->setFocus();
    type("33");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    type("9");
    choose(window, "NewExerciseItem");
    for (int n = 0; n < 2; ++n) {
        QString digits = QString::number(window.exercise().product());
        std::reverse(digits.begin(), digits.end());
        const QChar wrong = digits.front() == u'9' ? u'0' : QChar(digits.front().unicode() + 1);
        type(qPrintable(wrong + digits));
    }
    choose(window, "ProgressItem");
    ok = save(window, dir, QStringLiteral("progress")) && ok;

    // The work page, an exercise the tutor set in hand, in each language.
    for (const char *language : {"de", "fr", "es"}) {
        window.setLanguage(QString::fromLatin1(language));
        choose(window, "WorkPageItem");
        ok = save(window, dir, QStringLiteral("work-%1").arg(QLatin1String(language))) && ok;
    }
    window.setLanguage(QStringLiteral("en"));
    return ok ? 0 : 1;
}
