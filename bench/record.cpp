// SPDX-License-Identifier: GPL-3.0-or-later
// The record's figures behind scripts/bench: a seeded record of years of
// practice, what writing one more exercise into it costs, how long the
// record's thread takes to read it at start-up, and how long the Progress
// page takes to be shown for it.
//
//   bench_record --make FILE [--exercises N] [--seed S]
// writes a record of N exercises (100,000 by default: about five years of a
// keen pupil, some fifty a day) for the pupil "Ana", made by the tutor's own
// session with a pupil who slips now and then, spread over the days before
// today.
//   bench_record --measure FILE
// measures on a copy of that record and prints the figures, one a line.
// The Progress page is shown on the display, so this runs under Xvfb.

#include "keeper.h"
#include "mainwindow.h"
#include "record.h"
#include "session.h"
#include "zoomsetting.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

const QString PupilName = QStringLiteral("Ana");

// Exercises as the tutor's session records them: set by the tutor at one to
// four digits, each product digit right, or first wrong one time in ten.
std::vector<engine::ExerciseResult> practise(int count, std::uint64_t seed)
{
    std::vector<engine::ExerciseResult> done;
    done.reserve(std::size_t(count));
    engine::Session session(seed, [] { return engine::Stopwatch::Time(0); });
    session.setKeeper([&done](const engine::ExerciseResult &result) { done.push_back(result); });
    std::mt19937_64 random(seed);
    const auto draw = [&random](int below) { return int(random() % std::uint64_t(below)); };
    while (int(done.size()) < count) {
        session.setDigits(1 + draw(4));
        engine::Outcome outcome = session.newExercise();
        if (outcome.focus)
            session.moveFocus(*outcome.focus, false);
        while (outcome.verdict != engine::Verdict::Completed && session.exercise().columnInHand() > 0) {
            const engine::Exercise &sheet = session.exercise();
            const std::string product = std::to_string(sheet.product());
            const char right = product[product.size() - std::size_t(sheet.columnInHand())];
            const engine::Cell cell{engine::Family::Product, sheet.columnInHand()};
            if (draw(10) == 0)
                session.edited(cell, std::string(1, right == '1' ? '2' : '1'));
            outcome = session.edited(cell, std::string(1, right));
            if (outcome.focus)
                session.moveFocus(*outcome.focus, false);
        }
        // After the praise, the tutor's next exercise.
        session.next();
    }
    // Spread over the days before today, oldest first, a few seconds each.
    const int days = std::max(1, count / 55);
    const QDateTime start = QDateTime(QDate::currentDate().addDays(-days), QTime(8, 0));
    for (std::size_t i = 0; i < done.size(); ++i) {
        const qint64 offset = qint64(i) * days * 86400 / qint64(done.size()) + draw(600);
        done[i].time = start.addSecs(offset).toString(Qt::ISODate).toStdString();
        done[i].seconds = 4 + draw(400) / 10.0;
    }
    return done;
}

int make(const QString &path, int count, std::uint64_t seed)
{
    QFile::remove(path);
    qint64 pupil = 0;
    {
        // The schema as the tutor makes it.
        store::Record record(path, QStringLiteral("schema"));
        const auto made = record.pupil(PupilName);
        if (!made) {
            std::fprintf(stderr, "bench_record: cannot make a record in %s\n", qPrintable(path));
            return 1;
        }
        pupil = made->id;
    }
    const std::vector<engine::ExerciseResult> exercises = practise(count, seed);
    {
        // Written in one go, without waiting for the disk after each one.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
        database.setDatabaseName(path);
        database.open();
        QSqlQuery(database).exec(QStringLiteral("pragma synchronous = off"));
        database.transaction();
        QSqlQuery row(database);
        row.prepare(QStringLiteral("insert into exercises (id, pupil, ended, multiplicand, multiplier, product, seconds, "
                                   "solved, set_by_tutor, answer_shown) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery column(database);
        column.prepare(QStringLiteral("insert into columns (exercise, position, kind, wrong_tries, answer_shown) "
                                      "values (?, ?, ?, ?, ?)"));
        for (const engine::ExerciseResult &e : exercises) {
            const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            for (const QVariant &value :
                 {QVariant(id), QVariant(pupil), QVariant(QString::fromStdString(e.time)), QVariant(e.multiplicand),
                  QVariant(e.multiplier), QVariant(e.product), QVariant(e.seconds), QVariant(e.solved),
                  QVariant(e.setByTutor), QVariant(e.answerShown)})
                row.addBindValue(value);
            row.exec();
            for (const engine::ColumnResult &c : e.columns) {
                for (const QVariant &value : {QVariant(id), QVariant(c.position), QVariant(int(c.kind)),
                                              QVariant(c.wrongTries), QVariant(c.answerShown)})
                    column.addBindValue(value);
                column.exec();
            }
        }
        database.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
    std::printf("a record of %d exercises over %d days in %s\n", count, std::max(1, count / 55), qPrintable(path));
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

int measure(const QString &seeded)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.sqlite"));
    if (!QFile::copy(seeded, path)) {
        std::fprintf(stderr, "bench_record: cannot copy %s\n", qPrintable(seeded));
        return 1;
    }
    int exercises = 0;

    // Writing: each exercise in its own transaction, as the record's thread
    // writes them, to the disk.
    {
        store::Record record(path, QStringLiteral("writes"));
        const auto pupil = record.pupil(PupilName);
        if (!pupil)
            return 1;
        const std::vector<engine::ExerciseResult> more = practise(200, 7);
        std::vector<double> ms;
        for (const engine::ExerciseResult &exercise : more) {
            QElapsedTimer timer;
            timer.start();
            record.write(pupil->id, QUuid::createUuid().toString(QUuid::WithoutBraces), exercise);
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        record.eachExercise(pupil->id, [&exercises](const engine::ExerciseResult &) { ++exercises; });
        std::printf("record of %d exercises\n", exercises);
        std::printf("  writing an exercise, ms: median %.2f, 90th percentile %.2f (target median < 5 ms: %s)\n",
                    median(ms), percentile(ms, 0.9), median(ms) < 5 ? "met" : "MISSED");
    }

    // Reading at start-up, on the record's thread: the learner traced and
    // the figures of all days counted, exercise by exercise.
    {
        QElapsedTimer timer;
        timer.start();
        store::Keeper keeper(path, PupilName, QString());
        QSignalSpy loaded(&keeper, &store::Keeper::loaded);
        loaded.wait(60000);
        std::printf("  read at start-up on the record's thread, ms: %.0f (the window is shown meanwhile)\n",
                    double(timer.nsecsElapsed()) / 1e6);
    }

    // The Progress page, once the record is read: built and shown the first
    // time, then shown again from the work page.
    {
        app::keepZoom(100);
        MainWindow window(1);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        window.keepRecord(path, PupilName, QString());
        if (!QTest::qWaitFor([&window] { return window.allDays().solved() > 0; }, 60000))
            return 1;
        QAction *progress = window.findChild<QAction *>(QStringLiteral("ProgressItem"));
        QAction *work = window.findChild<QAction *>(QStringLiteral("WorkPageItem"));
        std::vector<double> ms;
        for (int i = 0; i < 11; ++i) {
            work->trigger();
            QApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            progress->trigger();
            // Laid out and painted.
            QApplication::processEvents();
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::printf("  Progress page shown, ms: first %.1f, then median %.1f (target < 100 ms: %s)\n", ms.front(),
                    median(std::vector<double>(ms.begin() + 1, ms.end())), ms.front() < 100 ? "met" : "MISSED");
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = QApplication::arguments();
    const auto value = [&arguments](const QString &name, const QString &otherwise) {
        const qsizetype at = arguments.indexOf(name);
        return at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : otherwise;
    };
    if (arguments.contains(QStringLiteral("--make"))) {
        return make(value(QStringLiteral("--make"), QString()), value(QStringLiteral("--exercises"), QStringLiteral("100000")).toInt(),
                    value(QStringLiteral("--seed"), QStringLiteral("20261213")).toULongLong());
    }
    if (arguments.contains(QStringLiteral("--measure")))
        return measure(value(QStringLiteral("--measure"), QString()));
    std::fprintf(stderr, "usage: bench_record --make FILE [--exercises N] [--seed S] | --measure FILE\n");
    return 2;
}
