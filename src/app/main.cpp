// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit1.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The application object comes first: no widget, TfMain included, may be made before it.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brenvola"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brenvola Multiplication"));
    QApplication::setApplicationVersion(QString::fromLatin1(ui::ProgramVersion));
    // Lets the desktop match the program's windows to its desktop entry of this name.
    QApplication::setDesktopFileName(QStringLiteral("io.github.brenvola.Brenvola"));

    TfMain fMain;
    fMain.show();
    return application.exec();
}
