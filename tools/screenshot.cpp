// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures of the window's pages, and of the work page in the middle
// of an exercise, for looking at the layout without a desktop.

#include "unit1.h"
#include "version.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

namespace {

bool save(TfMain &window, const QDir &dir, const QString &name)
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

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Brenvola Multiplication"));
    QApplication::setApplicationVersion(QString::fromLatin1(ui::ProgramVersion));
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    TfMain window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the window did not become active; focus-driven steps may be missing\n");

    bool ok = save(window, dir, QStringLiteral("story"));
    window.MenuItem2Click(nullptr);
    ok = save(window, dir, QStringLiteral("work")) && ok;

    // 4567 x 7, two product digits written: the third column is being worked.
    window.find<QLineEdit>(QStringLiteral("Emd4"))->setFocus();
    type("45677");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    type("96");
    window.MnuShowAnswerClick(nullptr);
    ok = save(window, dir, QStringLiteral("work-exercise")) && ok;
    window.MnuShowAnswerClick(nullptr);

    window.MnuAboutClick(nullptr);
    ok = save(window, dir, QStringLiteral("about")) && ok;
    window.MenuItem4Click(nullptr);
    ok = save(window, dir, QStringLiteral("help")) && ok;
    return ok ? 0 : 1;
}
