// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeper.h"

#include "record.h"
#include "server.h"

#include <QCoreApplication>
#include <QDate>
#include <QSaveFile>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace store {

const QString Keeper::ClassSettingPrefix = QStringLiteral("class/");

// Lives on the record's thread: everything here runs there.
struct Keeper::Worker : QObject
{
    Keeper *keeper = nullptr;
    QString path;
    std::unique_ptr<Record> record;
    // The class's server, where the tutor sends the record; none on a
    // computer of its own.
    std::unique_ptr<Server> server;
    // Seconds until the server is tried again after it could not be
    // reached; 0 while it answers.
    int backoff = 0;
    bool retrying = false;
    QString pupilName;
    std::optional<Pupil> pupil;
    // Each exercise with its pupil and the identifier it keeps however often
    // it is sent.
    struct Kept
    {
        QString pupilName;
        QString id;
        engine::ExerciseResult exercise;
    };
    std::deque<Kept> queue;

    void writeQueued()
    {
        while (!queue.empty()) {
            const Kept &next = queue.front();
            const auto owner = record->pupil(next.pupilName);
            if (!owner || !record->write(owner->id, next.id, next.exercise, server != nullptr))
                return;
            queue.pop_front();
        }
    }

    // Sends what waits, while the server takes it; false when some waits still.
    bool sendWaiting()
    {
        if (!server || retrying)
            return !server;
        for (;;) {
            const std::vector<Record::Waiting> batch = record->waiting(50);
            if (batch.empty())
                break;
            for (const Record::Waiting &each : batch) {
                if (!server->send(each.pupil, each.id, each.exercise)) {
                    retryLater();
                    return false;
                }
                record->sent(each.id);
            }
        }
        backoff = 0;
        return true;
    }

    // Tries the server again a little later, and later still each time it
    // cannot be reached, never more than half a minute apart.
    void retryLater()
    {
        if (retrying)
            return;
        retrying = true;
        backoff = std::clamp(backoff * 2, 1, 30);
        QTimer::singleShot(backoff * 1000, this, [this] {
            retrying = false;
            if (sendWaiting() && pupil)
                fetch();
            tell();
        });
    }

    // The pupil's exercises that other computers of the class sent and the
    // class's settings, into this computer's record, and the pupil seen now.
    void fetch()
    {
        if (!server || retrying || !pupil)
            return;
        const auto theirs = server->exercises(pupil->name);
        // What the teacher set for the class is kept with the pupil's own
        // choices, and holds while the server is away.
        const auto forClass = server->classSettings();
        if (!theirs || !forClass || !server->see(pupil->name)) {
            retryLater();
            return;
        }
        for (const Server::Exercise &each : *theirs)
            record->write(pupil->id, each.id, each.result);
        for (const auto &[key, value] : *forClass)
            record->setSetting(pupil->id, ClassSettingPrefix + key, value);
    }

    // One line for the pupil: what went wrong with the record or the
    // server, and how many exercises wait to be sent.
    QString problem()
    {
        QStringList lines;
        if (!record->problem().isEmpty())
            lines << record->problem();
        if (server) {
            if (!server->problem().isEmpty())
                lines << server->problem();
            if (const int waiting = record->waitingCount()) {
                lines << QCoreApplication::translate("Keeper", "%n exercise(s) wait to be sent to the class's server.",
                                                     nullptr, waiting);
            }
        }
        return lines.join(QLatin1Char(' '));
    }

    void tell()
    {
        QMetaObject::invokeMethod(keeper, [keeper = keeper, problem = problem()] { Q_EMIT keeper->problemChanged(problem); });
    }
};

Keeper::Keeper(const QString &path, const QString &pupil, const QString &newcomer, Sending sending,
               QObject *parent)
    : QObject(parent)
    , m_worker(std::make_unique<Worker>())
{
    m_worker->keeper = this;
    m_worker->path = path;
    m_thread.setObjectName(QStringLiteral("record"));
    m_worker->moveToThread(&m_thread);
    m_thread.start(QThread::LowPriority);
    QMetaObject::invokeMethod(m_worker.get(), [worker = m_worker.get(), sending] {
        // Connections of its own: keepers of several records may work at once.
        const QString name = QStringLiteral("keeper-%1").arg(quintptr(worker), 0, 16);
        worker->record = std::make_unique<Record>(worker->path, name);
        if (sending == Sending::ToClassServer) {
            worker->server = std::make_unique<Server>(name + QStringLiteral("-server"));
            worker->sendWaiting();
        }
    });
    load(pupil, newcomer);
}

Keeper::~Keeper()
{
    // The queue is written as far as the record takes it, then the record closes.
    wait([](Worker &worker) {
        worker.writeQueued();
        // A last try, where the server answers now; what it does not take
        // is sent by the next session.
        if (worker.server && worker.server->isOpen())
            worker.sendWaiting();
        worker.server.reset();
        worker.record.reset();
        worker.moveToThread(nullptr);
    });
    m_thread.quit();
    m_thread.wait();
}

void Keeper::wait(const std::function<void(Worker &)> &job)
{
    QMetaObject::invokeMethod(m_worker.get(), [&job, worker = m_worker.get()] { job(*worker); },
                              Qt::BlockingQueuedConnection);
}

void Keeper::load(const QString &name, const QString &newcomer)
{
    QMetaObject::invokeMethod(m_worker.get(), [this, name, newcomer, worker = m_worker.get()] {
        std::optional<Pupil> chosen;
        if (!name.isEmpty())
            chosen = worker->record->pupil(name);
        else if (!(chosen = worker->record->lastSeen()))
            chosen = worker->record->pupil(newcomer);
        worker->pupil = chosen;
        worker->pupilName = chosen ? chosen->name : (name.isEmpty() ? newcomer : name);
        worker->fetch();
        // Read here, on the record's thread, one exercise at a time.
        auto earlier = std::make_shared<engine::Earlier>();
        std::map<QString, QString> settings;
        if (chosen) {
            worker->record->see(chosen->id);
            const int today = int(QDate(1970, 1, 1).daysTo(QDate::currentDate()));
            worker->record->eachExercise(chosen->id, [&earlier, today](const engine::ExerciseResult &exercise) {
                earlier->add(exercise, today);
            });
            // Years read one exercise at a time leave freed memory behind;
            // the tutor gives it back rather than keep it for the session.
            worker->record->releaseMemory();
#ifdef __GLIBC__
            malloc_trim(0);
#endif
            settings = worker->record->settings(chosen->id);
        }
        QStringList pupils;
        for (const Pupil &each : worker->record->pupils())
            pupils << each.name;
        // The class's pupils who worked on other computers, too.
        if (worker->server && !worker->retrying) {
            if (const auto theirs = worker->server->pupils()) {
                pupils += *theirs;
                pupils.removeDuplicates();
                pupils.sort();
            }
        }
        const QString problem = worker->problem();
        QMetaObject::invokeMethod(this, [this, pupil = worker->pupilName, earlier, settings = std::move(settings),
                                         pupils, problem] {
            m_pupil = pupil;
            m_pupils = pupils;
            Q_EMIT loaded(pupil, *earlier, settings, pupils);
            Q_EMIT problemChanged(problem);
        });
    });
}

void Keeper::keep(const engine::ExerciseResult &exercise)
{
    QMetaObject::invokeMethod(m_worker.get(), [this, worker = m_worker.get(), exercise] {
        worker->queue.push_back({worker->pupilName, QUuid::createUuid().toString(QUuid::WithoutBraces), exercise});
        worker->writeQueued();
        worker->sendWaiting();
        worker->tell();
    });
}

void Keeper::setSetting(const QString &key, const QString &value)
{
    QMetaObject::invokeMethod(m_worker.get(), [worker = m_worker.get(), key, value] {
        if (worker->pupil)
            worker->record->setSetting(worker->pupil->id, key, value);
    });
}

void Keeper::choose(const QString &name)
{
    load(name, name);
}

bool Keeper::rename(const QString &name)
{
    bool renamed = false;
    wait([&renamed, &name](Worker &worker) {
        // What waits to be written goes under the new name too.
        worker.writeQueued();
        renamed = worker.pupil && worker.record->rename(worker.pupil->id, name);
        // On the class's server too, where it answers now.
        if (renamed && worker.server && worker.server->isOpen())
            worker.server->rename(worker.pupil->name, name);
        if (renamed) {
            worker.pupil->name = name;
            worker.pupilName = name;
        }
    });
    if (renamed) {
        m_pupils.replace(m_pupils.indexOf(m_pupil), name);
        m_pupils.sort();
        m_pupil = name;
    }
    return renamed;
}

void Keeper::forget(const QString &newcomer)
{
    wait([](Worker &worker) {
        std::erase_if(worker.queue, [&worker](const Worker::Kept &kept) { return kept.pupilName == worker.pupilName; });
        if (worker.pupil)
            worker.record->forget(worker.pupil->id);
        worker.pupil.reset();
    });
    load(QString(), newcomer);
}

Keeper::Saved Keeper::save(const QString &path, const QByteArray &start, engine::CsvFormat format)
{
    Saved saved = Saved::FileNotWritten;
    wait([&](Worker &worker) {
        // The pupil whose exercises these are, as this thread knows them.
        format.pupil = worker.pupilName.toStdString();
        QSaveFile file(path);
        bool written = file.open(QIODevice::WriteOnly) && file.write(start) == start.size();
        const auto write = [&file, &written, &format](const engine::ExerciseResult &exercise) {
            if (!written || !exercise.solved)
                return;
            const std::string row = engine::csvRow(exercise, format);
            written = file.write(row.data(), qint64(row.size())) == qint64(row.size());
        };
        const std::string header = engine::csvHeader(format);
        written = written && file.write(header.data(), qint64(header.size())) == qint64(header.size());
        // What the record holds, then what still waits to go into it; a
        // record that cannot be read now gives no file at all.
        if (!worker.pupil || !worker.record->eachExercise(worker.pupil->id, write)) {
            saved = Saved::RecordNotRead;
            return;
        }
        for (const Worker::Kept &kept : worker.queue) {
            if (kept.pupilName == worker.pupilName)
                write(kept.exercise);
        }
        saved = written && file.commit() ? Saved::Whole : Saved::FileNotWritten;
    });
    return saved;
}

} // namespace store
