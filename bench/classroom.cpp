// SPDX-License-Identifier: GPL-3.0-or-later
// The class figure behind scripts/bench --class: many tutors of one class
// write their exercises at once to one PostgreSQL server, which is stopped
// for a while in the middle. Each tutor is what the window runs: an
// engine::Session worked by a scripted pupil, whose exercises a Keeper
// writes to a record of the tutor's own (a computer's own folder) and sends
// on to the server. Prints the exercises written per second, and the rows
// lost and duplicated on the server, which must both be 0. A figure, never
// a test.
//
// The server is libpq's, from its environment, as the tutor finds it:
// PGUSER a class (a role in brenvola_tutor) of a database that
// data/postgresql/brenvola.sql made, and BRENVOLA_OWNER a role that reads
// every row; BRENVOLA_PG_CTL stops and starts it.
//
//   bench_class [--tutors N] [--exercises N] [--outage SECONDS] [--seed S]

#include "keeper.h"
#include "record.h"
#include "session.h"
#include "worksheet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

using engine::Cell;
using engine::Family;
using engine::Outcome;

struct Options {
    int tutors = 30;
    int exercises = 200;
    int outage = 10; // seconds
    std::uint64_t seed = 20261213;
};

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "bench_class: %s\n", qPrintable(why));
    std::exit(1);
}

// A pupil who types the right digit of each column, after a wrong one now
// and then, through the calls the window makes.
void work(engine::Session &session, int exercises, std::mt19937_64 &draws)
{
    const auto follow = [&](Outcome outcome) {
        if (outcome.verdict == engine::Verdict::Completed)
            outcome = session.next();
        if (outcome.focus)
            session.moveFocus(*outcome.focus, false);
    };
    follow(session.newExercise());
    while (session.recorded() < exercises) {
        const engine::Exercise &sheet = session.exercise();
        const Cell cell = session.focus().value_or(Cell{Family::Multiplicand, 1});
        if (cell.family != Family::Product)
            fail(QStringLiteral("the focus left the product"));
        const std::string digit = engine::productDigitAt(sheet.product(), cell.position);
        if (draws() % 5 == 0)
            follow(session.edited(cell, digit == "9" ? "8" : "9"));
        follow(session.edited(cell, digit));
    }
}

// Counts as the owner sees them: exercises, distinct exercises, columns.
struct Counts {
    qint64 rows = -1;
    qint64 distinct = -1;
    qint64 columns = -1;
};

Counts serverCounts(const QString &pupilPrefix)
{
    QSqlDatabase owner = QSqlDatabase::database(QStringLiteral("owner"), false);
    if (!owner.isValid()) {
        owner = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("owner"));
        owner.setUserName(qEnvironmentVariable("BRENVOLA_OWNER"));
        owner.setConnectOptions(QStringLiteral("connect_timeout=2"));
    }
    if (!owner.isOpen() && !owner.open())
        return {};
    QSqlQuery count(owner);
    count.prepare(QStringLiteral("select count(*), count(distinct e.id), "
                                 "(select count(*) from columns c join exercises x on x.id = c.exercise "
                                 " join pupils q on q.id = x.pupil where q.name like ?) "
                                 "from exercises e join pupils p on p.id = e.pupil where p.name like ?"));
    count.addBindValue(pupilPrefix + QLatin1Char('%'));
    count.addBindValue(pupilPrefix + QLatin1Char('%'));
    if (!count.exec() || !count.next()) {
        owner.close();
        return {};
    }
    return {count.value(0).toLongLong(), count.value(1).toLongLong(), count.value(2).toLongLong()};
}

void pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool control(const QString &command)
{
    return QProcess::execute(qEnvironmentVariable("BRENVOLA_PG_CTL"), {command}) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Options options;
    const QStringList arguments = application.arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        const QString &name = arguments[i];
        const qlonglong value = arguments[i + 1].toLongLong();
        if (name == QLatin1String("--tutors"))
            options.tutors = int(value);
        else if (name == QLatin1String("--exercises"))
            options.exercises = int(value);
        else if (name == QLatin1String("--outage"))
            options.outage = int(value);
        else if (name == QLatin1String("--seed"))
            options.seed = std::uint64_t(value);
        else
            fail(QStringLiteral("unknown option %1").arg(name));
    }
    if (options.tutors < 1 || options.exercises < 1 || options.outage < 0)
        fail(QStringLiteral("--tutors and --exercises take a number from 1, --outage from 0"));
    if (qEnvironmentVariableIsEmpty("BRENVOLA_PG_CTL") || qEnvironmentVariableIsEmpty("BRENVOLA_OWNER"))
        fail(QStringLiteral("needs BRENVOLA_PG_CTL and BRENVOLA_OWNER (scripts/bench --class gives them)"));

    // The pupils of this run, by a name of their own.
    const QString prefix = QStringLiteral("Run %1 pupil ").arg(QCoreApplication::applicationPid());
    const qint64 expected = qint64(options.tutors) * options.exercises;
    QTemporaryDir computers;
    std::vector<std::unique_ptr<store::Keeper>> keepers;
    std::vector<std::unique_ptr<engine::Session>> sessions;
    std::vector<QString> paths;
    std::mt19937_64 draws(options.seed);
    for (int t = 0; t < options.tutors; ++t) {
        paths.push_back(computers.filePath(QStringLiteral("computer-%1/record.sqlite").arg(t + 1)));
        keepers.push_back(std::make_unique<store::Keeper>(paths.back(), prefix + QString::number(t + 1), QString(),
                                                          store::Keeper::Sending::ToClassServer));
        sessions.push_back(std::make_unique<engine::Session>(draws(), [] { return engine::Stopwatch::Time(0); }));
        store::Keeper *keeper = keepers.back().get();
        sessions.back()->setKeeper([keeper](const engine::ExerciseResult &result) { keeper->keep(result); });
    }

    // Every tutor's pupils work at once: the exercises go to the keepers'
    // threads as fast as the pupils finish them.
    QElapsedTimer clock;
    clock.start();
    for (auto &session : sessions)
        work(*session, options.exercises, draws);
    std::fprintf(stderr, "bench_class: %lld exercises worked in %.1f s; sending\n", expected, clock.elapsed() / 1000.0);

    // The server goes away once half of them have arrived.
    qint64 awayFor = 0;
    bool stopped = options.outage == 0;
    QElapsedTimer giveUp;
    giveUp.start();
    Counts now;
    for (;;) {
        now = serverCounts(prefix);
        if (!stopped && now.distinct >= expected / 2) {
            std::fprintf(stderr, "bench_class: %lld on the server; stopping it for %d s\n", now.distinct,
                         options.outage);
            QSqlDatabase::database(QStringLiteral("owner"), false).close();
            QElapsedTimer away;
            away.start();
            if (!control(QStringLiteral("stop")))
                fail(QStringLiteral("the server did not stop"));
            pause(options.outage * 1000);
            if (!control(QStringLiteral("start")))
                fail(QStringLiteral("the server did not start again"));
            awayFor = away.elapsed();
            stopped = true;
            continue;
        }
        if (stopped && now.distinct >= expected)
            break;
        if (giveUp.elapsed() > 600000) {
            std::fprintf(stderr, "bench_class: gave up waiting after 10 minutes\n");
            break;
        }
        pause(50);
    }
    const double seconds = clock.elapsed() / 1000.0;

    // Every exercise the tutors wrote, as their own records hold them.
    keepers.clear();
    QSet<QString> written;
    qint64 waiting = 0;
    qint64 columns = 0;
    for (int t = 0; t < options.tutors; ++t) {
        store::Record local(paths[t], QStringLiteral("local"));
        const auto pupil = local.pupil(prefix + QString::number(t + 1));
        if (!pupil)
            fail(QStringLiteral("the record of computer %1 cannot be read").arg(t + 1));
        waiting += local.waitingCount();
        for (const engine::ExerciseResult &e : local.exercises(pupil->id))
            columns += qint64(e.columns.size());
        QSqlQuery ids(QSqlDatabase::database(QStringLiteral("local")));
        if (ids.exec(QStringLiteral("select id from exercises"))) {
            while (ids.next())
                written.insert(ids.value(0).toString());
        }
    }
    now = serverCounts(prefix);
    const qint64 lost = expected - now.distinct;
    const qint64 duplicated = (now.rows - now.distinct) + (now.columns - columns);

    std::printf("Class on one PostgreSQL server: %d tutors x %d exercises, written at once\n", options.tutors,
                options.exercises);
    std::printf("  server stopped for             %8.1f s (in the middle)\n", awayFor / 1000.0);
    std::printf("  all on the server after        %8.1f s\n", seconds);
    std::printf("  exercises written per second   %8.0f (outage included)\n", expected / seconds);
    if (seconds > awayFor / 1000.0)
        std::printf("                                 %8.0f (outage left out)\n", expected / (seconds - awayFor / 1000.0));
    std::printf("  exercises the tutors wrote     %8lld (%lld in their records)\n", expected, qint64(written.size()));
    std::printf("  rows lost                      %8lld\n", lost);
    std::printf("  rows duplicated                %8lld\n", duplicated);
    std::printf("  still waiting on a computer    %8lld\n", waiting);
    return lost == 0 && duplicated == 0 && waiting == 0 && qint64(written.size()) == expected ? 0 : 1;
}
