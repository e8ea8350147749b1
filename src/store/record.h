// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pupils' record: who the pupils are and every exercise each finished or
// left, with its columns, in one SQLite file on the computer, and which of
// them wait to be sent to the class's server, where there is one. One schema,
// migrated by its version (PRAGMA user_version); prepared statements with
// bound values only.
//
// The record never stops the pupil. A file that is not a record, is damaged
// or was written by a newer tutor is moved aside, never deleted, and a fresh
// record starts; a record that cannot be opened or written is closed, and
// the caller keeps what it could not write and tries again later. Two tutors
// on the same file wait for each other.

#include "progress.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace store {

struct Pupil
{
    qint64 id = 0;
    QString name;
};

class Record
{
public:
    // The schema this tutor writes.
    static constexpr int SchemaVersion = 2;

    // Opens the record in that file, creating the file and its folder where
    // they are missing. Each record has a connection of its own, named.
    Record(const QString &path, const QString &connection);
    ~Record();
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;

    bool isOpen() const { return m_database.isOpen(); }
    // What went wrong last, in one sentence for the pupil; empty when all went well.
    const QString &problem() const { return m_problem; }
    // Where a file that could not serve as a record was moved; empty when none was.
    const QString &movedAside() const { return m_movedAside; }

    // The pupil of that name, added if new; none while the record cannot be
    // opened.
    std::optional<Pupil> pupil(const QString &name);
    // Every pupil, by name; the one seen last (see()); none in an empty record.
    std::vector<Pupil> pupils();
    std::optional<Pupil> lastSeen();
    bool see(qint64 pupil);
    // A pupil's own choices (the practice, the language), by key; an empty
    // value takes the key away.
    std::map<QString, QString> settings(qint64 pupil);
    bool setSetting(qint64 pupil, const QString &key, const QString &value);
    // False for a name another pupil has; forgetting a pupil deletes the
    // pupil's whole record.
    bool rename(qint64 pupil, const QString &name);
    bool forget(qint64 pupil);
    // The exercise and its columns in one transaction; false when the record
    // could not take it, which the caller keeps to try again. One to send
    // waits for the class's server (waiting()) until sent() says it is there.
    bool write(qint64 pupil, const QString &id, const engine::ExerciseResult &exercise, bool toSend = false);
    // Every exercise of the pupil, oldest first, with its columns, handed
    // over one at a time: years of them never stand in memory at once.
    // False when the record could not be read.
    bool eachExercise(qint64 pupil, const std::function<void(const engine::ExerciseResult &)> &take);
    std::vector<engine::ExerciseResult> exercises(qint64 pupil);
    // Gives back the memory the record's cache holds.
    void releaseMemory();

    // The exercises that wait for the class's server, oldest first, at most
    // that many, with their pupils' names; how many wait; one the server has now.
    struct Waiting
    {
        QString id;
        QString pupil;
        engine::ExerciseResult exercise;
    };
    std::vector<Waiting> waiting(int most);
    int waitingCount();
    bool sent(const QString &id);

private:
    bool open();
    bool prepareSchema();
    // Open, or opened again now: a place that could not be written may be
    // writable by now.
    bool ready();
    void moveAside(const QString &why);

    QString m_path;
    QString m_connection;
    QSqlDatabase m_database;
    QString m_problem;
    QString m_movedAside;
};

} // namespace store
