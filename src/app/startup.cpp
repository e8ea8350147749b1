// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "languages.h"
#include "mainwindow.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <random>

int runTutor(int &argc, char **argv, const std::function<void(QWidget &window)> &beforeShow)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("brenvola"));
    QApplication::setApplicationName(QStringLiteral("brenvola"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brenvola Multiplication"));
    QApplication::setApplicationVersion(QString::fromLatin1(app::ProgramVersion));
    QApplication::setDesktopFileName(QStringLiteral("io.github.brenvola.Brenvola"));

    QCommandLineParser options;
    options.setApplicationDescription(
        QApplication::translate("main", "A tutor for the Brenvola method of speed multiplication."));
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption seedOption(
        QStringLiteral("seed"),
        QApplication::translate("main", "Sets the exercises of the Practice menu from <number>, so that a run can be repeated."),
        QApplication::translate("main", "number"));
    options.addOption(seedOption);
    options.process(application);
    bool seeded = false;
    const std::uint64_t seed = options.value(seedOption).toULongLong(&seeded);
    if (options.isSet(seedOption) && !seeded) {
        std::fputs(qPrintable(QApplication::translate("main", "The seed must be a whole number from 0 up.") + u'\n'),
                   stderr);
        return 2;
    }

    MainWindow window(seeded ? seed : std::random_device{}());
    window.setLanguage(Languages::fromSystem());
    if (beforeShow)
        beforeShow(window);
    window.show();
    return application.exec();
}
