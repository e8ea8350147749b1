// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The record of a class on a PostgreSQL server (data/postgresql/brenvola.sql
// makes it), reached through Qt's QPSQL driver with libpq's own
// configuration: its environment (PGHOST, PGPORT, PGDATABASE, PGUSER,
// PGSERVICE, PGSSLMODE...), the service file and the password file. The
// tutor names no host, database, user or password of its own, and keeps no
// password anywhere.
//
// The class is the role the computer connects as; the server fills in the
// class of every row and holds each class to its own rows. Exercises are
// sent with the identifiers the computer made, and one sent twice is kept
// once. Every call answers at once when the server cannot be reached; the
// caller keeps what it could not send and tries again later.

#include "progress.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace store {

class Server
{
public:
    // Exercises with the identifiers they were sent with.
    struct Exercise
    {
        QString id;
        engine::ExerciseResult result;
    };

    // A connection of its own, named; opened on the first call that needs it.
    explicit Server(const QString &connection);
    ~Server();
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    // Opens the connection where it is not open. False when the server
    // cannot be reached or does not let the tutor in.
    bool connect();
    bool isOpen() const { return m_database.isOpen(); }
    void close();
    // The server answered but did not let the tutor in (a wrong password,
    // an unknown database or role), in one sentence for the pupil; empty
    // while it lets the tutor in or cannot be reached at all.
    const QString &problem() const { return m_problem; }

    // The exercise and its columns, as the pupil's of that name in the
    // class, who is added if new; true when the server has it, whether
    // now or before.
    bool send(const QString &pupil, const QString &id, const engine::ExerciseResult &exercise);
    // Every exercise of the class's pupil of that name, oldest first, with
    // its columns; none when the server cannot answer.
    std::optional<std::vector<Exercise>> exercises(const QString &pupil);
    // The same of a pupil of any class the role may read: a teacher's.
    std::optional<std::vector<Exercise>> exercises(const QString &className, const QString &pupil);

    // For a teacher: every pupil of every class the role may read who has
    // an exercise that ended at `since` (local ISO 8601 text) or later, by
    // class and name.
    struct ClassPupil
    {
        QString className;
        QString name;
        QDateTime lastSeen; // invalid when never seen
        int exercisesSince = 0;
    };
    std::optional<std::vector<ClassPupil>> pupilsWorkingSince(const QString &since);
    // The class's pupils, by name.
    std::optional<QStringList> pupils();
    // Adds the pupil where new and notes that the pupil is working now.
    bool see(const QString &pupil);
    // False when the class has another pupil of that name, or no pupil `from`.
    bool rename(const QString &from, const QString &to);

    // What the teacher set for a class, by key ('show answer', 'digits',
    // 'multipliers'), every key there with 'allowed' or 'free' where the
    // teacher set nothing: the class the tutor connects as, or any class
    // for a teacher.
    static const std::map<QString, QString> &classSettingsUnset();
    std::optional<std::map<QString, QString>> classSettings();
    std::optional<std::map<QString, QString>> classSettings(const QString &className);
    // For a teacher: sets them; false when the server refuses.
    bool setClassSettings(const QString &className, const std::map<QString, QString> &settings);
    // For a teacher: every class, by name (the login roles in brenvola_tutor).
    std::optional<QStringList> classes();

private:
    // The server answers, whatever it says to the tutor.
    static bool serverAnswers();
    std::optional<std::map<QString, QString>> readClassSettings(const QString *className);
    // The pupil's exercises; the class is the role's own where none is named.
    std::optional<std::vector<Exercise>> read(const QString *className, const QString &pupil);
    // Closes the connection after a failed statement: a server that went
    // away is reached again by the next call.
    bool failed(const QSqlError &error);
    // The class's pupil of that name, added if new; none, the failure
    // handled, when the server does not answer.
    std::optional<qint64> pupilId(const QString &name);

    QString m_connection;
    QSqlDatabase m_database;
    QString m_problem;
};

} // namespace store
