// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "languages.h"
#include "mainwindow.h"
#include "pupildialog.h"
#include "teacherwindow.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <random>
#include <utility>

namespace {

// The desktop user's full name, or the login where it has none: the pupil
// of a computer nobody has named pupils on.
QString desktopUser()
{
    if (const passwd *user = getpwuid(getuid())) {
        const QString full = QString::fromLocal8Bit(user->pw_gecos).section(QLatin1Char(','), 0, 0).trimmed();
        if (!full.isEmpty())
            return full;
        if (user->pw_name && *user->pw_name)
            return QString::fromLocal8Bit(user->pw_name);
    }
    const QString login = qEnvironmentVariable("USER");
    return login.isEmpty() ? QApplication::translate("main", "Pupil") : login;
}

// Runs a job once the window's first frame is on the screen (the window is
// painted, then handed to the display, all while one event is handled), or
// after two seconds for a window the desktop does not show at once.
class AfterFirstFrame : public QObject
{
public:
    AfterFirstFrame(QWidget &window, std::function<void()> job)
        : QObject(&window)
        , m_job(std::move(job))
    {
        window.installEventFilter(this);
        QTimer::singleShot(2000, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Behind whatever else waits for the frame.
            QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { run(); }); });
        }
        return false;
    }

private:
    void run()
    {
        if (const auto job = std::exchange(m_job, nullptr))
            job();
    }

    std::function<void()> m_job;
};

} // namespace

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
    const QCommandLineOption pupilOption(
        QStringLiteral("pupil"),
        QApplication::translate("main", "Keeps the exercises as those of the pupil <name>, who is added if new."),
        QApplication::translate("main", "name"));
    options.addOption(pupilOption);
    const QCommandLineOption databaseOption(
        QStringLiteral("database"),
        QApplication::translate("main", "Keeps the record on this computer (sqlite, the default) or sends it on to the "
                                        "class's PostgreSQL server, which libpq's settings name (postgresql)."),
        QApplication::translate("main", "kind"));
    options.addOption(databaseOption);
    const QCommandLineOption teacherOption(
        QStringLiteral("teacher"),
        QApplication::translate("main", "Opens the teacher's view of the class's record on the PostgreSQL server, "
                                        "connected as the teacher's role through libpq's settings."));
    options.addOption(teacherOption);
    options.process(application);
    bool seeded = false;
    const std::uint64_t seed = options.value(seedOption).toULongLong(&seeded);
    if (options.isSet(seedOption) && !seeded) {
        std::fputs(qPrintable(QApplication::translate("main", "The seed must be a whole number from 0 up.") + u'\n'),
                   stderr);
        return 2;
    }
    // A school sets the class's server for every computer in the system-wide
    // settings (/etc/xdg/brenvola/brenvola.conf); the command line comes first.
    const auto known = [](const QString &kind) {
        return kind == QLatin1String("sqlite") || kind == QLatin1String("postgresql");
    };
    QString database = options.isSet(databaseOption)
        ? options.value(databaseOption)
        : QSettings(QSettings::SystemScope, QApplication::organizationName(), QApplication::applicationName())
              .value(QStringLiteral("database"), QStringLiteral("sqlite"))
              .toString();
    database = database.trimmed().toLower();
    if (!known(database)) {
        std::fputs(qPrintable(QApplication::translate("main", "The database is sqlite or postgresql, not %1.").arg(database)
                              + u'\n'),
                   stderr);
        if (options.isSet(databaseOption))
            return 2;
        // A slip in the school's settings: the pupil works on, with the computer's own record.
        database = QStringLiteral("sqlite");
    }

    if (options.isSet(teacherOption)) {
        TeacherWindow classView;
        classView.setLanguage(Languages::fromSystem());
        classView.show();
        QTimer::singleShot(0, &classView, &TeacherWindow::refresh);
        return application.exec();
    }

    MainWindow window(seeded ? seed : std::random_device{}());
    window.setLanguage(Languages::fromSystem());
    if (beforeShow)
        beforeShow(window);
    // The record is opened once the window is on the screen, on a thread of its own.
    const QString pupil = options.value(pupilOption).trimmed().left(PupilDialog::LongestName);
    const bool classServer = database == QLatin1String("postgresql");
    new AfterFirstFrame(window, [&window, pupil, classServer] {
        window.keepRecord(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                              + QStringLiteral("/record.sqlite"),
                          pupil, desktopUser(), classServer);
    });
    window.show();
    return application.exec();
}
