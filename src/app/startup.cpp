// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "unit1.h"
#include "version.h"

#include <QApplication>

int runTutor(int &argc, char **argv, const std::function<void(QWidget &window)> &beforeShow)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brenvola"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brenvola Multiplication"));
    QApplication::setApplicationVersion(QString::fromLatin1(ui::ProgramVersion));
    QApplication::setDesktopFileName(QStringLiteral("io.github.brenvola.Brenvola"));

    TfMain fMain;
    if (beforeShow)
        beforeShow(fMain);
    fMain.show();
    return application.exec();
}
