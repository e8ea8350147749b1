// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeper.h"

#include "record.h"

#include <QDate>
#include <QSaveFile>
#include <QUuid>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <deque>
#include <optional>
#include <utility>

namespace store {

// Lives on the record's thread: everything here runs there.
struct Keeper::Worker : QObject
{
    QString path;
    std::unique_ptr<Record> record;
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
            if (!owner || !record->write(owner->id, next.id, next.exercise))
                return;
            queue.pop_front();
        }
    }
};

Keeper::Keeper(const QString &path, const QString &pupil, const QString &newcomer, QObject *parent)
    : QObject(parent)
    , m_worker(std::make_unique<Worker>())
{
    m_worker->path = path;
    m_thread.setObjectName(QStringLiteral("record"));
    m_worker->moveToThread(&m_thread);
    m_thread.start(QThread::LowPriority);
    QMetaObject::invokeMethod(m_worker.get(), [worker = m_worker.get()] {
        worker->record = std::make_unique<Record>(worker->path, QStringLiteral("keeper"));
    });
    load(pupil, newcomer);
}

Keeper::~Keeper()
{
    // The queue is written as far as the record takes it, then the record closes.
    wait([](Worker &worker) {
        worker.writeQueued();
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
        const QString problem = worker->record->problem();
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
        const QString problem = worker->record->problem();
        QMetaObject::invokeMethod(this, [this, problem] { Q_EMIT problemChanged(problem); });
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
