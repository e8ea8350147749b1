// SPDX-License-Identifier: GPL-3.0-or-later
#include "record.h"

#include "exerciserows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace store {

namespace {

// Each version's statements, separated by ";"; a record of version n runs
// those of the versions after n, in one transaction.
const char *const Migrations[] = {
    // 1: pupils, their exercises and the exercises' columns.
    R"(create table pupils (
           id integer primary key,
           name text not null unique,
           last_seen text
       );
       create table exercises (
           id text primary key,
           pupil integer not null references pupils(id) on delete cascade,
           ended text not null,
           multiplicand integer not null,
           multiplier integer not null,
           product integer not null,
           seconds real not null,
           solved integer not null,
           set_by_tutor integer not null,
           answer_shown integer not null
       );
       create index exercises_of_pupil on exercises(pupil, ended);
       create table settings (
           pupil integer not null references pupils(id) on delete cascade,
           key text not null,
           value text not null,
           primary key (pupil, key)
       );
       create table columns (
           exercise text not null references exercises(id) on delete cascade,
           position integer not null,
           kind integer not null,
           wrong_tries integer not null,
           answer_shown integer not null,
           primary key (exercise, position)
       );)",
    // 2: the exercises that wait to be sent to the class's server.
    R"(create table outbox (
           exercise text primary key references exercises(id) on delete cascade
       );)",
};
// Migrations[next - 1] holds version next's statements, so each schema version needs exactly one
// entry here; raising SchemaVersion without one fails to compile.
static_assert(std::size(Migrations) == Record::SchemaVersion);

QString translated(const char *text)
{
    return QCoreApplication::translate("Record", text);
}

// The text put in m_problem whenever the file cannot be opened, queried or written.
QString cannotKeep()
{
    return translated(QT_TRANSLATE_NOOP(
        "Record", "Your exercises cannot be kept on this computer just now; they are kept until the tutor closes."));
}

// A query that is run at once; false, with the error kept, when it fails.
bool run(QSqlDatabase &database, const QString &statement, QString *error = nullptr)
{
    QSqlQuery query(database);
    if (query.exec(statement))
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

} // namespace

// When opening works but the check or the migration fails, the file is moved aside as damaged and
// one fresh file is tried. The moved-aside message stays in m_problem unless that retry fails too.
// When open() itself fails, m_problem is already set, and ready() tries again on later calls.
Record::Record(const QString &path, const QString &connection)
    : m_path(path)
    , m_connection(connection)
{
    if (!open())
        return;
    if (!prepareSchema()) {
        moveAside(QStringLiteral("damaged"));
        if (open() && !prepareSchema())
            m_problem = cannotKeep();
    }
}

// Every QSqlDatabase handle to the connection is dropped before removeDatabase, since Qt removes a
// connection only when no handle still refers to it.
Record::~Record()
{
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

// Drops any earlier connection of the same name before adding it again, so open() can be called
// again after moveAside or from ready().
bool Record::open()
{
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    // A second tutor writing the same record makes this one wait its turn.
    m_database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    m_database.setDatabaseName(m_path);
    // The folder is created on first use; failing to create it or to open the file sets m_problem
    // and returns false.
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()) || !m_database.open()) {
        m_problem = cannotKeep();
        return false;
    }
    return true;
}

// The steps run in a fixed order: cache size, integrity check, version read, newer-version check,
// journal and foreign keys, then migrations. Any false return leaves the caller to decide between
// moving aside and giving up.
bool Record::prepareSchema()
{
    // A small page cache, from the check on: the record is read once from
    // start to end when it opens and when a pupil sits down, and written an
    // exercise at a time; years of it must not cost the tutor memory.
    if (!run(m_database, QStringLiteral("pragma cache_size = -256")))
        return false;
    // quick_check answers a single row reading "ok" for a healthy file; anything else counts as
    // damage.
    QSqlQuery check(m_database);
    // A file that is not a record, or whose pages are damaged, fails here.
    if (!check.exec(QStringLiteral("pragma quick_check")) || !check.next()
        || check.value(0).toString() != QLatin1String("ok"))
        return false;
    check.finish();
    QSqlQuery version(m_database);
    if (!version.exec(QStringLiteral("pragma user_version")) || !version.next())
        return false;
    // A new, empty file reads 0 here, so every migration runs; a file at version 1 runs only
    // version 2's statements.
    const int found = version.value(0).toInt();
    // No statement may stand open while the journal or the schema changes.
    version.finish();
    // The recursion ends because the file has just been moved away: the new file at the same path
    // reads version 0.
    if (found > SchemaVersion) {
        // Written by a newer tutor: kept whole for it, and a record of our own begun.
        moveAside(QStringLiteral("newer"));
        return open() && prepareSchema();
    }
    // foreign_keys is per connection and must be set on each open, because forget and the outbox
    // rely on its cascading deletes.
    if (!run(m_database, QStringLiteral("pragma journal_mode = wal"))
        || !run(m_database, QStringLiteral("pragma foreign_keys = on")))
        return false;
    if (found == SchemaVersion)
        return true;
    // All migrations and the version bump share one transaction, so a failure leaves the file at
    // its old version, to be migrated again on the next open.
    if (!m_database.transaction())
        return false;
    for (int next = found + 1; next <= SchemaVersion; ++next) {
        // Splitting on ';' needs statements without semicolons inside them. The whitespace after
        // the last ';' is not dropped by SkipEmptyParts, so the trimmed check skips it.
        for (const QString &statement : QString::fromLatin1(Migrations[next - 1]).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!statement.trimmed().isEmpty() && !run(m_database, statement)) {
                m_database.rollback();
                return false;
            }
        }
    }
    // The version is written inside the same transaction, so it only reads SchemaVersion once
    // every statement has run.
    if (!run(m_database, QStringLiteral("pragma user_version = %1").arg(SchemaVersion)) || !m_database.commit()) {
        m_database.rollback();
        return false;
    }
    return true;
}

// The file is renamed to its path plus ".", the reason, "-" and the local time as yyyyMMdd-HHmmss,
// keeping it beside the new record. The reason also picks the message for the pupil.
void Record::moveAside(const QString &why)
{
    m_database.close();
    const QString aside = QStringLiteral("%1.%2-%3").arg(m_path, why,
                                                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // The journal files go with the file they belong to.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        // Only the files that exist are moved; a rename that fails is not reported.
        if (QFile::exists(m_path + suffix))
            QFile::rename(m_path + suffix, aside + suffix);
    }
    m_movedAside = aside;
    m_problem = why == QLatin1String("newer")
        ? translated(QT_TRANSLATE_NOOP("Record", "Your record was written by a newer version of the tutor; it is "
                                                 "kept in %1, and a new record begins."))
              .arg(QDir::toNativeSeparators(aside))
        : translated(QT_TRANSLATE_NOOP("Record", "Your record was damaged; it is kept in %1, and a new record begins."))
              .arg(QDir::toNativeSeparators(aside));
}

// Every operation below goes through this: when isOpen() is false, the file is opened and checked
// again, so a record that failed earlier gets another chance on each call.
bool Record::ready()
{
    return isOpen() || (open() && prepareSchema());
}

// The insert does nothing when the name already exists, so a known name returns the existing id
// and a new name is added. Either way, the second query gives the id.
std::optional<Pupil> Record::pupil(const QString &name)
{
    if (!ready())
        return std::nullopt;
    QSqlQuery add(m_database);
    add.prepare(QStringLiteral("insert or ignore into pupils (name) values (?)"));
    add.addBindValue(name);
    QSqlQuery find(m_database);
    find.prepare(QStringLiteral("select id from pupils where name = ?"));
    find.addBindValue(name);
    if (!add.exec() || !find.exec() || !find.next()) {
        m_problem = cannotKeep();
        return std::nullopt;
    }
    return Pupil{find.value(0).toLongLong(), name};
}

// Sorted by name; a record that cannot be read gives an empty list, the same as one with no
// pupils.
std::vector<Pupil> Record::pupils()
{
    std::vector<Pupil> found;
    if (!ready())
        return found;
    QSqlQuery rows(m_database);
    if (!rows.exec(QStringLiteral("select id, name from pupils order by name")))
        return found;
    while (rows.next())
        found.push_back({rows.value(0).toLongLong(), rows.value(1).toString()});
    return found;
}

// In a descending order SQLite puts NULLs last, so a pupil who was never seen comes after every
// seen one. Ties go to the lowest id, and a record without pupils gives nullopt.
std::optional<Pupil> Record::lastSeen()
{
    if (!ready())
        return std::nullopt;
    QSqlQuery row(m_database);
    if (!row.exec(QStringLiteral("select id, name from pupils order by last_seen desc, id limit 1")) || !row.next())
        return std::nullopt;
    return Pupil{row.value(0).toLongLong(), row.value(1).toString()};
}

// Fixed-width ISO timestamps sort as text in time order, which lastSeen relies on.
bool Record::see(qint64 pupil)
{
    if (!ready())
        return false;
    QSqlQuery seen(m_database);
    seen.prepare(QStringLiteral("update pupils set last_seen = ? where id = ?"));
    seen.addBindValue(QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    seen.addBindValue(pupil);
    return seen.exec();
}

// Empty both when the pupil has no settings and when the query fails.
std::map<QString, QString> Record::settings(qint64 pupil)
{
    std::map<QString, QString> found;
    if (!ready())
        return found;
    QSqlQuery rows(m_database);
    rows.prepare(QStringLiteral("select key, value from settings where pupil = ?"));
    rows.addBindValue(pupil);
    if (rows.exec()) {
        while (rows.next())
            found.emplace(rows.value(0).toString(), rows.value(1).toString());
    }
    return found;
}

// An empty value removes the key instead of storing it, so the delete binds two values and the
// insert three; setSetting(id, "language", "") leaves no row for that key.
bool Record::setSetting(qint64 pupil, const QString &key, const QString &value)
{
    if (!ready())
        return false;
    QSqlQuery set(m_database);
    if (value.isEmpty()) {
        set.prepare(QStringLiteral("delete from settings where pupil = ? and key = ?"));
    } else {
        set.prepare(QStringLiteral("insert or replace into settings (pupil, key, value) values (?, ?, ?)"));
    }
    set.addBindValue(pupil);
    set.addBindValue(key);
    if (!value.isEmpty())
        set.addBindValue(value);
    return set.exec();
}

// The unique constraint on names makes the update fail when another pupil has the name; an id that
// does not exist affects no row, so it also gives false.
bool Record::rename(qint64 pupil, const QString &name)
{
    if (!ready())
        return false;
    QSqlQuery renamed(m_database);
    renamed.prepare(QStringLiteral("update pupils set name = ? where id = ?"));
    renamed.addBindValue(name);
    renamed.addBindValue(pupil);
    return renamed.exec() && renamed.numRowsAffected() == 1;
}

// The cascade needs foreign_keys on, as prepareSchema sets it; settings and outbox entries go too,
// the outbox through the exercises.
bool Record::forget(qint64 pupil)
{
    // The pupil's exercises and their columns go with the pupil.
    if (!ready())
        return false;
    QSqlQuery forgotten(m_database);
    forgotten.prepare(QStringLiteral("delete from pupils where id = ?"));
    forgotten.addBindValue(pupil);
    return forgotten.exec() && forgotten.numRowsAffected() == 1;
}

// Writes the exercise, its columns and, when toSend is set, its outbox entry in one transaction.
// Any failure rolls back all of them and sets m_problem; a success clears m_problem, including a
// moved-aside notice.
bool Record::write(qint64 pupil, const QString &id, const engine::ExerciseResult &exercise, bool toSend)
{
    if (!ready())
        return false;
    const auto failed = [this] {
        m_database.rollback();
        m_problem = cannotKeep();
        return false;
    };
    if (!m_database.transaction())
        return failed();
    QSqlQuery row(m_database);
    // The same exercise written twice stays one.
    row.prepare(QStringLiteral("insert or ignore into exercises (id, pupil, ended, multiplicand, multiplier, product, "
                               "seconds, solved, set_by_tutor, answer_shown) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    row.addBindValue(id);
    row.addBindValue(pupil);
    row.addBindValue(QString::fromStdString(exercise.time));
    row.addBindValue(exercise.multiplicand);
    row.addBindValue(exercise.multiplier);
    row.addBindValue(exercise.product);
    row.addBindValue(exercise.seconds);
    row.addBindValue(exercise.solved);
    row.addBindValue(exercise.setByTutor);
    row.addBindValue(exercise.answerShown);
    if (!row.exec())
        return failed();
    // Only a newly inserted exercise gets columns and an outbox entry. An id already kept, such as
    // one fetched back from the server, affects no row, so it is not queued to be sent again.
    if (row.numRowsAffected() > 0) {
        QSqlQuery column(m_database);
        column.prepare(QStringLiteral("insert into columns (exercise, position, kind, wrong_tries, answer_shown) "
                                      "values (?, ?, ?, ?, ?)"));
        for (const engine::ColumnResult &c : exercise.columns) {
            column.addBindValue(id);
            column.addBindValue(c.position);
            column.addBindValue(int(c.kind));
            column.addBindValue(c.wrongTries);
            column.addBindValue(c.answerShown);
            if (!column.exec())
                return failed();
        }
        if (toSend) {
            QSqlQuery waiting(m_database);
            waiting.prepare(QStringLiteral("insert into outbox (exercise) values (?)"));
            waiting.addBindValue(id);
            if (!waiting.exec())
                return failed();
        }
    }
    if (!m_database.commit())
        return failed();
    m_problem.clear();
    return true;
}

// The subquery takes the `most` oldest outbox entries by insertion order, and the joins then give
// one row per column. Ordering by e.ended and e.rowid keeps each exercise's rows adjacent, so rows
// are grouped while the id stays the same. With most = 50 and three columns each, up to 150 rows
// give at most 50 entries. Exercise fields start at offset 2, after the id and the pupil's name.
std::vector<Record::Waiting> Record::waiting(int most)
{
    std::vector<Waiting> found;
    if (!ready())
        return found;
    QSqlQuery rows(m_database);
    rows.setForwardOnly(true);
    rows.prepare(QStringLiteral("select e.id, p.name, %1 from (select exercise from outbox order by rowid limit ?) o "
                                "join exercises e on e.id = o.exercise join pupils p on p.id = e.pupil "
                                "left join columns c on c.exercise = e.id order by e.ended, e.rowid, c.rowid")
                     .arg(exerciseFields()));
    rows.addBindValue(most);
    if (!rows.exec())
        return found;
    while (rows.next()) {
        const QString id = rows.value(0).toString();
        if (found.empty() || found.back().id != id)
            found.push_back({id, rows.value(1).toString(), exerciseAt(rows, 2)});
        else
            addColumnAt(found.back().exercise, rows, 2);
    }
    return found;
}

// A count that cannot be read gives 0, the same as an empty outbox.
int Record::waitingCount()
{
    if (!ready())
        return 0;
    QSqlQuery count(m_database);
    return count.exec(QStringLiteral("select count(*) from outbox")) && count.next() ? count.value(0).toInt() : 0;
}

// An id that is not in the outbox deletes nothing and still returns true.
bool Record::sent(const QString &id)
{
    if (!ready())
        return false;
    QSqlQuery gone(m_database);
    gone.prepare(QStringLiteral("delete from outbox where exercise = ?"));
    gone.addBindValue(id);
    return gone.exec();
}

// Streams rather than collects: it holds one exercise at a time and hands it to `take` when a new
// id begins or the rows end. Rows A(col 0), A(col 1), B(no column) give take(A with two columns),
// then take(B with none).
bool Record::eachExercise(qint64 pupil, const std::function<void(const engine::ExerciseResult &)> &take)
{
    if (!ready())
        return false;
    QSqlQuery rows(m_database);
    rows.setForwardOnly(true);
    rows.prepare(QStringLiteral("select e.id, %1 from exercises e left join columns c on c.exercise = e.id "
                                "where e.pupil = ? order by e.ended, e.rowid, c.position")
                     .arg(exerciseFields()));
    rows.addBindValue(pupil);
    if (!rows.exec())
        return false;
    QString last;
    std::optional<engine::ExerciseResult> exercise;
    while (rows.next()) {
        const QString id = rows.value(0).toString();
        if (id != last) {
            if (exercise)
                take(*exercise);
            last = id;
            exercise = exerciseAt(rows, 1);
        } else {
            addColumnAt(*exercise, rows, 1);
        }
    }
    if (exercise)
        take(*exercise);
    // A read error partway through shows only here, after `take` may already have run for earlier
    // exercises.
    return rows.lastError().type() == QSqlError::NoError;
}

// Frees this connection's SQLite caches only while it is open; unlike the others, it does not
// reopen through ready().
void Record::releaseMemory()
{
    if (isOpen())
        run(m_database, QStringLiteral("pragma shrink_memory"));
}

// Collects every exercise in memory; an empty result may also mean the record could not be read.
std::vector<engine::ExerciseResult> Record::exercises(qint64 pupil)
{
    std::vector<engine::ExerciseResult> found;
    eachExercise(pupil, [&found](const engine::ExerciseResult &exercise) { found.push_back(exercise); });
    return found;
}

} // namespace store
