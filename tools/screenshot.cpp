// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures of the window's pages, and of the work page in the middle
// of an exercise, at actual size, zoomed, in a large window, in a large
// desktop font and in each language, for looking at the layout without a
// desktop. With --readme it writes only the README's few pictures, with a
// palette of 256 colours, small enough to keep in the repository.

#include "mainwindow.h"
#include "version.h"
#include "zoomsetting.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The pictures the README shows: an exercise in progress, the Progress page,
// a zoomed page and another language.
const QStringList ReadmePictures{QStringLiteral("work-exercise"), QStringLiteral("progress"),
                                 QStringLiteral("work-200"), QStringLiteral("work-fr")};
bool readmeOnly = false;

bool save(MainWindow &window, const QDir &dir, const QString &name)
{
    if (readmeOnly && !ReadmePictures.contains(name))
        return true;
    QApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    QImage picture = window.grab().toImage();
    // Few colours beyond the text's shades: a palette keeps the file small.
    if (readmeOnly)
        picture = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (!picture.save(path)) {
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
    window.findChild<QAction *>(QString::fromLatin1(item))->trigger();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Brenvola Multiplication"));
    QApplication::setApplicationVersion(QString::fromLatin1(app::ProgramVersion));
    readmeOnly = argc == 3 && std::strcmp(argv[1], "--readme") == 0;
    if (argc != 2 && !readmeOnly) {
        std::fprintf(stderr, "usage: %s [--readme] DIR\n", argv[0]);
        return 2;
    }
    const char *dirName = argv[argc - 1];
    const QDir dir(QString::fromLocal8Bit(dirName));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", dirName);
        return 1;
    }

    // The zoom chosen here is kept in Qt's test location, not in the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    app::keepZoom(100);
    MainWindow window(1);
    // The praise is not waited for: the session goes on as if it were read.
    window.setDialogHook([](ui::Form::Dialog, const QString &) {});
    window.show();
    // Without a window manager (Xvfb) nobody else activates the window.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the window did not become active; focus-driven steps may be missing\n");

    bool ok = save(window, dir, QStringLiteral("story"));
    choose(window, "WorkPageItem");
    ok = save(window, dir, QStringLiteral("work")) && ok;

    // 4567 x 7, two product digits written: the third column is being worked.
    window.findChild<QLineEdit *>(QStringLiteral("Emd4"))->setFocus();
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

    // Zoomed to 200 % with the keys, the exercise still in progress.
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    choose(window, "WorkPageItem");
    ok = save(window, dir, QStringLiteral("work-200")) && ok;
    choose(window, "StoryPageItem");
    ok = save(window, dir, QStringLiteral("story-200")) && ok;
    choose(window, "AboutItem");
    ok = save(window, dir, QStringLiteral("about-200")) && ok;

    // 300 % on a full-HD screen: the sheet is large, the panels scroll.
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    window.resize(1920, 1080 - 60);
    choose(window, "WorkPageItem");
    ok = save(window, dir, QStringLiteral("work-300-fullhd")) && ok;

    // Actual size in a window as large as a 1280 x 1024 screen: the sheet fills it.
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    window.resize(1280, 1024 - 60);
    ok = save(window, dir, QStringLiteral("work-large-window")) && ok;

    // Back to the designed size for the rest.
    window.resize(window.minimumSize());

    // A session of mixed results: 4567 x 7 finished with a slip in its
    // hundreds column, 26 x 5 with two in the last, 3 x 3 right at once,
    // then two exercises the tutor sets, one slip each.
    choose(window, "WorkPageItem");
    type("8913");
    window.findChild<QLineEdit *>(QStringLiteral("Emd2"))->setFocus();
    type("265");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    type("03991");
    window.findChild<QLineEdit *>(QStringLiteral("Emd1"))->setFocus();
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

    // Each page in each language, the work page in the middle of 4567 x 7
    // as in English.
    for (const char *language : {"de", "fr", "es"}) {
        window.setLanguage(QString::fromLatin1(language));
        const QLatin1String code(language);
        choose(window, "ProgressItem");
        ok = save(window, dir, QStringLiteral("progress-%1").arg(code)) && ok;
        choose(window, "StoryPageItem");
        ok = save(window, dir, QStringLiteral("story-%1").arg(code)) && ok;
        choose(window, "ContentsItem");
        ok = save(window, dir, QStringLiteral("help-%1").arg(code)) && ok;
        choose(window, "AboutItem");
        ok = save(window, dir, QStringLiteral("about-%1").arg(code)) && ok;
        choose(window, "ClearSheetItem");
        type("45677");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        type("96");
        ok = save(window, dir, QStringLiteral("work-%1").arg(code)) && ok;
    }
    window.setLanguage(QStringLiteral("en"));

    // A desktop font of 16 pt, at actual size, in the smallest window.
    QFont large = QApplication::font();
    large.setPointSize(16);
    QApplication::setFont(large);
    MainWindow largeFont;
    largeFont.show();
    largeFont.resize(200, 200);
    largeFont.activateWindow();
    if (!QTest::qWaitForWindowActive(&largeFont))
        std::fprintf(stderr, "the second window did not become active\n");
    choose(largeFont, "WorkPageItem");
    largeFont.findChild<QLineEdit *>(QStringLiteral("Emd4"))->setFocus();
    type("45677");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    type("96");
    ok = save(largeFont, dir, QStringLiteral("work-large-font")) && ok;
    choose(largeFont, "StoryPageItem");
    ok = save(largeFont, dir, QStringLiteral("story-large-font")) && ok;
    choose(largeFont, "AboutItem");
    ok = save(largeFont, dir, QStringLiteral("about-large-font")) && ok;

    return ok ? 0 : 1;
}
