// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeper.h"

#include "record.h"

#include <QUuid>

#include <deque>
#include <optional>
#include <utility>

namespace store {

// Lives on the record's thread: everything here runs there.
struct Keeper::Worker : QObject
{
    QString path;
    QString pupilName;
    std::unique_ptr<Record> record;
    std::optional<Pupil> pupil;
    // Each exercise with the identifier it keeps however often it is sent.
    std::deque<std::pair<QString, engine::ExerciseResult>> queue;

    // The pupil, found or added now if the record could not be read before.
    bool ready()
    {
        if (!pupil && record)
            pupil = record->pupil(pupilName);
        return pupil.has_value();
    }

    void writeQueued()
    {
        while (!queue.empty() && ready() && record->write(pupil->id, queue.front().first, queue.front().second))
            queue.pop_front();
    }
};

Keeper::Keeper(const QString &path, const QString &pupil, QObject *parent)
    : QObject(parent)
    , m_worker(std::make_unique<Worker>())
{
    m_worker->path = path;
    m_worker->pupilName = pupil;
    m_thread.setObjectName(QStringLiteral("record"));
    m_worker->moveToThread(&m_thread);
    m_thread.start(QThread::LowPriority);
    QMetaObject::invokeMethod(m_worker.get(), [this, worker = m_worker.get()] {
        worker->record = std::make_unique<Record>(worker->path, QStringLiteral("keeper"));
        std::vector<engine::ExerciseResult> earlier;
        if (worker->ready())
            earlier = worker->record->exercises(worker->pupil->id);
        const QString problem = worker->record->problem();
        QMetaObject::invokeMethod(this, [this, earlier = std::move(earlier), problem] {
            Q_EMIT loaded(earlier);
            report(problem, 0);
        });
    });
}

Keeper::~Keeper()
{
    // The queue is written as far as the record takes it, then the record closes.
    QMetaObject::invokeMethod(m_worker.get(), [worker = m_worker.get()] {
        worker->writeQueued();
        worker->record.reset();
        worker->moveToThread(nullptr);
    }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void Keeper::keep(const engine::ExerciseResult &exercise)
{
    QMetaObject::invokeMethod(m_worker.get(), [this, worker = m_worker.get(), exercise] {
        worker->queue.emplace_back(QUuid::createUuid().toString(QUuid::WithoutBraces), exercise);
        worker->writeQueued();
        const QString problem = worker->record ? worker->record->problem() : QString();
        const int waiting = int(worker->queue.size());
        QMetaObject::invokeMethod(this, [this, problem, waiting] { report(problem, waiting); });
    });
}

void Keeper::report(const QString &problem, int waiting)
{
    m_waiting = waiting;
    Q_EMIT problemChanged(problem);
}

} // namespace store
