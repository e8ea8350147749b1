// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "mainwindow.h"
#include "version.h"

#include <QApplication>

int runTutor(int &argc, char **argv, const std::function<void(QWidget &window)> &beforeShow)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("brenvola"));
    QApplication::setApplicationName(QStringLiteral("brenvola"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brenvola Multiplication"));
    QApplication::setApplicationVersion(QString::fromLatin1(app::ProgramVersion));
    QApplication::setDesktopFileName(QStringLiteral("io.github.brenvola.Brenvola"));

    MainWindow window;
    if (beforeShow)
        beforeShow(window);
    window.show();
    return application.exec();
}
