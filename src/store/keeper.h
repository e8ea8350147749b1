// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps a pupil's exercises in the record without ever making the pupil
// wait: the record is opened, read and written on a thread of its own, with
// its own connection. What cannot be written yet stays queued and is tried
// again with the next exercise.

#include "progress.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>
#include <vector>

namespace store {

class Record;

class Keeper : public QObject
{
    Q_OBJECT
public:
    // Opens the record in that file for the pupil of that name, who is
    // added if new; loaded() and problemChanged() follow from the thread.
    Keeper(const QString &path, const QString &pupil, QObject *parent = nullptr);
    // Waits for what is queued to be written, as far as it can be.
    ~Keeper() override;

    // Writes the exercise, on the record's thread.
    void keep(const engine::ExerciseResult &exercise);
    // Exercises kept but not yet written, as the record's thread last said.
    int waiting() const { return m_waiting; }

Q_SIGNALS:
    // The pupil's exercises of earlier sessions, oldest first.
    void loaded(const std::vector<engine::ExerciseResult> &exercises);
    // One sentence for the pupil, or an empty one when all is well again.
    void problemChanged(const QString &problem);

private:
    struct Worker;
    void report(const QString &problem, int waiting);

    QThread m_thread;
    std::unique_ptr<Worker> m_worker;
    int m_waiting = 0;
};

} // namespace store
