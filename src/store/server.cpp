// SPDX-License-Identifier: GPL-3.0-or-later
#include "server.h"

#include "exerciserows.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <QLibrary>

namespace store {

namespace {

// The "Server" context is the one that QT_TRANSLATE_NOOP marks the strings below with, so the
// texts those marks collect are the ones looked up here.
QString translated(const char *text)
{
    return QCoreApplication::translate("Server", text);
}

// The last line of what the server or libpq said, where the reason stands.
QString reason(const QSqlError &error)
{
    // Empty lines are dropped, so the last line is one with words; the driver's text stands in
    // only when the database gave no text at all.
    QStringList lines = error.databaseText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Qt adds the error's code on a line of its own: "(42501)".
    if (!lines.isEmpty() && lines.last().startsWith(QLatin1Char('(')))
        lines.removeLast();
    QString last = lines.isEmpty() ? error.driverText() : lines.last();
    // "connection to server on socket ... failed: FATAL:  database ..." says
    // where before why.
    const qsizetype failed = last.lastIndexOf(QLatin1String("failed: "));
    // Cuts after the last "failed: ", skipping its 8 characters: "connection to server on socket
    // "/s" failed: FATAL:  database "d" does not exist" becomes "FATAL:  database "d" does not
    // exist", and simplified() then folds the double space to one. A line without it is kept
    // whole.
    if (failed >= 0)
        last = last.mid(failed + 8);
    return last.simplified();
}

QString refused(const QSqlError &error)
{
    // The reason fills %1 after translation, so the server's own words reach the pupil as the
    // server wrote them.
    return translated(QT_TRANSLATE_NOOP("Server", "The class's server does not let this computer in (%1); "
                                                  "your exercises are kept on this computer."))
        .arg(reason(error));
}

// The connect_timeout libpq is given unless its environment sets one: a
// server out of reach holds the record's thread no longer than this.
QByteArray timeoutOption()
{
    // An empty option leaves libpq to read PGCONNECT_TIMEOUT itself; the same text serves as the
    // QPSQL connect options and as the whole conninfo of the ping, so both give up after the same
    // time.
    return qEnvironmentVariableIsEmpty("PGCONNECT_TIMEOUT") ? QByteArrayLiteral("connect_timeout=5") : QByteArray();
}

} // namespace

// Nothing is opened here; connect() adds and opens the connection on first need.
Server::Server(const QString &connection)
    : m_connection(connection)
{
}

Server::~Server()
{
    close();
    // The handle is let go before removeDatabase(), which expects no QSqlDatabase still to use the
    // connection name.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

void Server::close()
{
    m_database.close();
}

// libpq's own ping, from the libpq Qt's driver has loaded: the tutor does
// not load libpq itself, so a computer of its own never pays for it.
bool Server::serverAnswers()
{
    using Ping = int (*)(const char *conninfo);
    constexpr int PingOk = 0; // PQPING_OK
    // Resolved once for the whole program and kept in a static; a null pointer, when the pq
    // library or its PQping cannot be found, makes the server count as not answering.
    static const auto ping = reinterpret_cast<Ping>(QLibrary::resolve(QStringLiteral("pq"), 5, "PQping"));
    // The conninfo holds only the timeout, so libpq finds the server from the same environment and
    // files the real connection uses.
    return ping && ping(timeoutOption().constData()) == PingOk;
}

bool Server::connect()
{
    // An open connection is reused as it is; it is closed by close(), by failed() when the server
    // went away, or by the driver.
    if (m_database.isOpen())
        return true;
    // The named connection is added only once; later calls just open it again, so the options set
    // below stay with it.
    if (!m_database.isValid()) {
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
        if (!m_database.isValid()) {
            m_problem = translated(QT_TRANSLATE_NOOP(
                "Server", "This computer lacks Qt's PostgreSQL driver (the Debian package libqt6sql6-psql); "
                          "your exercises are kept on this computer."));
            return false;
        }
        // No host, database, user or password: QPSQL gives libpq an empty
        // connection string, and libpq takes them from its environment, its
        // service file and its password file.
        m_database.setConnectOptions(QString::fromLatin1(timeoutOption()));
    }
    if (m_database.open()) {
        // A successful open clears an earlier refusal, so problem() tells only of the present
        // state.
        m_problem.clear();
        return true;
    }
    // A server that answers and refuses is a problem to tell; one out of
    // reach is not: what waits is sent once it is back.
    if (serverAnswers())
        m_problem = refused(m_database.lastError());
    else
        m_problem.clear();
    return false;
}

// Always returns false, so a caller can end with return failed(...).
bool Server::failed(const QSqlError &error)
{
    // The driver closes a connection the server broke.
    if (!m_database.isOpen())
        return false;
    // Any open transaction is rolled back first, so a send cut short leaves none of its rows on
    // the server.
    m_database.rollback();
    // Still answering: the server refused the statement (a role that is no
    // class, say). Otherwise it went away, and the next call reaches it anew.
    QSqlQuery alive(m_database);
    // A trivial query tells a refusing server from a vanished one: it runs on the first, and on
    // the second its failure leads to close(), so the next connect() opens afresh.
    if (alive.exec(QStringLiteral("select 1")))
        m_problem = refused(error);
    else
        close();
    return false;
}

std::optional<qint64> Server::pupilId(const QString &name)
{
    // Two steps, because insert ... on conflict do nothing gives no row for a pupil already there;
    // the select finds the id whether the pupil was added now or before. Inside send()'s
    // transaction, the pupil is added only if the exercise is too.
    QSqlQuery add(m_database);
    // The server fills in the class: the role the computer connected as.
    add.prepare(QStringLiteral("insert into pupils (name) values (?) on conflict (class, name) do nothing"));
    add.addBindValue(name);
    if (!add.exec()) {
        failed(add.lastError());
        return std::nullopt;
    }
    QSqlQuery find(m_database);
    // session_user is the role this connection logged in as, the same class the server fills in on
    // insert.
    find.prepare(QStringLiteral("select id from pupils where class = session_user and name = ?"));
    find.addBindValue(name);
    if (!find.exec() || !find.next()) {
        failed(find.lastError());
        return std::nullopt;
    }
    return find.value(0).toLongLong();
}

bool Server::send(const QString &pupil, const QString &id, const engine::ExerciseResult &exercise)
{
    if (!connect())
        return false;
    // The pupil, the exercise and its columns go in one transaction: a failure anywhere ends in
    // failed(), which rolls back, and the caller keeps the exercise to try again.
    if (!m_database.transaction())
        return failed(m_database.lastError());
    const auto owner = pupilId(pupil);
    // pupilId() has already handled its failure, rollback included, so this only passes the false
    // on.
    if (!owner)
        return false;
    QSqlQuery row(m_database);
    row.prepare(QStringLiteral("insert into exercises (id, pupil, ended, multiplicand, multiplier, product, seconds, "
                               "solved, set_by_tutor, answer_shown) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                               "on conflict (id) do nothing"));
    // Values are bound in the order of the columns named above; the pupil is bound as the server's
    // id, not the name.
    row.addBindValue(id);
    row.addBindValue(*owner);
    row.addBindValue(QString::fromStdString(exercise.time));
    row.addBindValue(exercise.multiplicand);
    row.addBindValue(exercise.multiplier);
    row.addBindValue(exercise.product);
    row.addBindValue(exercise.seconds);
    row.addBindValue(exercise.solved);
    row.addBindValue(exercise.setByTutor);
    row.addBindValue(exercise.answerShown);
    if (!row.exec())
        return failed(row.lastError());
    // Sent before: its columns came with it.
    if (row.numRowsAffected() > 0) {
        // One prepared statement serves every column, bound anew for each; an exercise with no
        // columns commits with its row alone.
        QSqlQuery column(m_database);
        column.prepare(QStringLiteral("insert into columns (exercise, position, kind, wrong_tries, answer_shown) "
                                      "values (?, ?, ?, ?, ?)"));
        for (const engine::ColumnResult &c : exercise.columns) {
            column.addBindValue(id);
            column.addBindValue(c.position);
            // The column's kind is stored as its integer value.
            column.addBindValue(int(c.kind));
            column.addBindValue(c.wrongTries);
            column.addBindValue(c.answerShown);
            if (!column.exec())
                return failed(column.lastError());
        }
    }
    if (!m_database.commit())
        return failed(m_database.lastError());
    // Reaching the server clears any refusal told before.
    m_problem.clear();
    return true;
}

std::optional<std::vector<Server::Exercise>> Server::exercises(const QString &pupil)
{
    // No class is bound: the query reads the connecting role's own class.
    return read(nullptr, pupil);
}

std::optional<std::vector<Server::Exercise>> Server::exercises(const QString &className, const QString &pupil)
{
    // A teacher names the class, which is bound in place of session_user.
    return read(&className, pupil);
}

std::optional<std::vector<Server::Exercise>> Server::read(const QString *className, const QString &pupil)
{
    if (!connect())
        return std::nullopt;
    QSqlQuery rows(m_database);
    // Forward only: each row is read once, in order.
    rows.setForwardOnly(true);
    // %1 takes the field list of exerciseFields(), %2 either a placeholder or session_user. The
    // class placeholder stands before the pupil's, so the class is bound first, as below. The left
    // join keeps an exercise with no columns as a single row.
    rows.prepare(QStringLiteral("select e.id, %1 from exercises e join pupils p on p.id = e.pupil "
                                "left join columns c on c.exercise = e.id "
                                "where p.class = %2 and p.name = ? order by e.ended, e.id, c.worked")
                     .arg(exerciseFields(), className ? QStringLiteral("?") : QStringLiteral("session_user")));
    if (className)
        rows.addBindValue(*className);
    rows.addBindValue(pupil);
    if (!rows.exec()) {
        failed(rows.lastError());
        return std::nullopt;
    }
    std::vector<Exercise> found;
    // The ordering by e.ended, e.id keeps one exercise's rows together, so a new id starts a new
    // exercise and a repeated id adds one more column: rows for A, A, B make two exercises, the
    // second A row adding its column to A.
    while (rows.next()) {
        const QString id = rows.value(0).toString();
        if (found.empty() || found.back().id != id)
            found.push_back({id, exerciseAt(rows, 1)});
        else
            addColumnAt(found.back().result, rows, 1);
    }
    return found;
}

std::optional<std::vector<Server::ClassPupil>> Server::pupilsWorkingSince(const QString &since)
{
    if (!connect())
        return std::nullopt;
    QSqlQuery rows(m_database);
    rows.setForwardOnly(true);
    // The inner join leaves out pupils with no exercise ended at since or later; count(*) then
    // counts those exercises. Grouping by the pupil's id keeps two pupils of one name in different
    // classes apart.
    rows.prepare(QStringLiteral("select p.class, p.name, p.last_seen, count(*) from pupils p "
                                "join exercises e on e.pupil = p.id where e.ended >= ? "
                                "group by p.id order by p.class, p.name"));
    rows.addBindValue(since);
    if (!rows.exec()) {
        failed(rows.lastError());
        return std::nullopt;
    }
    std::vector<ClassPupil> found;
    while (rows.next()) {
        // A null last_seen becomes an invalid QDateTime, the never-seen case of ClassPupil.
        found.push_back({rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toDateTime(),
                         rows.value(3).toInt()});
    }
    return found;
}

const std::map<QString, QString> &Server::classSettingsUnset()
{
    // Built once, on the first call, and shared by every caller.
    static const std::map<QString, QString> unset{{QStringLiteral("show answer"), QStringLiteral("allowed")},
                                                  {QStringLiteral("digits"), QStringLiteral("free")},
                                                  {QStringLiteral("multipliers"), QStringLiteral("free")}};
    return unset;
}

std::optional<std::map<QString, QString>> Server::classSettings()
{
    return readClassSettings(nullptr);
}

std::optional<std::map<QString, QString>> Server::classSettings(const QString &className)
{
    return readClassSettings(&className);
}

std::optional<std::map<QString, QString>> Server::readClassSettings(const QString *className)
{
    if (!connect())
        return std::nullopt;
    QSqlQuery rows(m_database);
    rows.prepare(QStringLiteral("select key, value from class_settings where class = %1")
                     .arg(className ? QStringLiteral("?") : QStringLiteral("session_user")));
    if (className)
        rows.addBindValue(*className);
    if (!rows.exec()) {
        failed(rows.lastError());
        return std::nullopt;
    }
    // Starts from a copy of the defaults, so every known key is present; a key the server holds
    // that is not among them is passed over.
    std::map<QString, QString> found = classSettingsUnset();
    while (rows.next()) {
        const auto known = found.find(rows.value(0).toString());
        if (known != found.end())
            known->second = rows.value(1).toString();
    }
    return found;
}

bool Server::setClassSettings(const QString &className, const std::map<QString, QString> &settings)
{
    if (!connect())
        return false;
    if (!m_database.transaction())
        return failed(m_database.lastError());
    // The upsert replaces a value already set for that class and key; all keys go in one
    // transaction, and a refusal of any key ends in failed(), which rolls back what went in.
    QSqlQuery set(m_database);
    set.prepare(QStringLiteral("insert into class_settings (class, key, value) values (?, ?, ?) "
                               "on conflict (class, key) do update set value = excluded.value"));
    for (const auto &[key, value] : settings) {
        set.addBindValue(className);
        set.addBindValue(key);
        set.addBindValue(value);
        if (!set.exec())
            return failed(set.lastError());
    }
    if (!m_database.commit())
        return failed(m_database.lastError());
    return true;
}

std::optional<QStringList> Server::classes()
{
    if (!connect())
        return std::nullopt;
    QSqlQuery rows(m_database);
    // A class is a role that can log in and is a member of brenvola_tutor, directly or through
    // other roles; nothing is bound, so the query runs without prepare().
    if (!rows.exec(QStringLiteral("select rolname from pg_roles where rolcanlogin "
                                  "and pg_has_role(oid, 'brenvola_tutor', 'member') order by rolname"))) {
        failed(rows.lastError());
        return std::nullopt;
    }
    QStringList found;
    while (rows.next())
        found << rows.value(0).toString();
    return found;
}

std::optional<QStringList> Server::pupils()
{
    if (!connect())
        return std::nullopt;
    QSqlQuery rows(m_database);
    // Only the connecting role's class, as session_user names it.
    if (!rows.exec(QStringLiteral("select name from pupils where class = session_user order by name"))) {
        failed(rows.lastError());
        return std::nullopt;
    }
    QStringList found;
    while (rows.next())
        found << rows.value(0).toString();
    return found;
}

bool Server::see(const QString &pupil)
{
    if (!connect())
        return false;
    // pupilId() adds the pupil if new; the update that follows is a statement of its own, with no
    // transaction around the two.
    const auto id = pupilId(pupil);
    if (!id)
        return false;
    QSqlQuery seen(m_database);
    // now() is the server's clock, not this computer's.
    seen.prepare(QStringLiteral("update pupils set last_seen = now() where id = ?"));
    seen.addBindValue(*id);
    if (!seen.exec())
        return failed(seen.lastError());
    return true;
}

bool Server::rename(const QString &from, const QString &to)
{
    if (!connect())
        return false;
    QSqlQuery renamed(m_database);
    // Zero rows affected, when the class has no pupil `from`, also gives false.
    renamed.prepare(QStringLiteral("update pupils set name = ? where class = session_user and name = ?"));
    renamed.addBindValue(to);
    renamed.addBindValue(from);
    // A name another pupil of the class has is refused by the server.
    return renamed.exec() && renamed.numRowsAffected() == 1;
}

} // namespace store
