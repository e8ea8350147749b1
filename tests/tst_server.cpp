// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a class on a real PostgreSQL server, made by
// data/postgresql/brenvola.sql in a database of the test's own: what a
// tutor sends is read back as it was, the server itself holds each class to
// its own rows and lets a teacher read them all, a server that refuses the
// tutor is told in one sentence, and a server that goes away mid-session
// loses nothing and duplicates nothing.
//
// The server is libpq's, from its environment (PGHOST, PGPORT, PGUSER as a
// superuser); scripts/test starts one of its own. Without one every test is
// skipped.

#include "history.h"
#include "keeper.h"
#include "mainwindow.h"
#include "record.h"
#include "server.h"
#include "teacherwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>
#include <QUuid>

#include <map>

namespace {

// Runs the app's store, its windows and the SQL script against a live PostgreSQL database made for
// this process, and checks the result as the database's owner. initTestCase makes the database,
// runs the script twice and makes the roles; each test then connects under a class, teacher or
// other role by changing libpq's environment through Environment, sends or keeps exercises, and
// compares what that role may see or change with what the owner sees. Tests share one database and
// build on each other's rows, so most checks compare counts with the owner's counts rather than
// with fixed totals. A named connection is removed only after every handle to it has left its
// scope.
const QString Hostile = QStringLiteral("Robert'); DROP TABLE pupils;--");

// Every exercise the tests send has this shape: solved, answer shown and two columns, so a count
// of columns is always twice the count of exercises; only the factors change. For example,
// exercise(4567, 7) has a product of 31969.
engine::ExerciseResult exercise(int multiplicand, int multiplier)
{
    engine::ExerciseResult e;
    e.time = "2026-12-13T08:10:00";
    e.multiplicand = multiplicand;
    e.multiplier = multiplier;
    e.product = multiplicand * multiplier;
    e.seconds = 12.5;
    e.solved = true;
    // Worked out of the order of their positions.
    e.columns = {{2, engine::StepKind::MiddleNumber, 0, true}, {1, engine::StepKind::FirstNumber, 2, false}};
    e.answerShown = true;
    return e;
}

// libpq's environment for a while: as another role, another database, a
// password; put back as it was at the end.
class Environment
{
public:
    // Each variable that set() touched goes back to its value from before the first set(), or is
    // unset again if it was unset then.
    ~Environment()
    {
        for (const auto &[name, value] : m_saved) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }
    // Only the first set() of a name saves the old value, so setting PGUSER twice in one scope
    // still restores the value from before either call.
    void set(const char *name, const QString &value)
    {
        if (!m_saved.count(name))
            m_saved[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        qputenv(name, value.toUtf8());
    }

private:
    // nullopt marks a variable that was unset, so that the destructor can tell it from one that
    // was set to an empty value.
    std::map<QByteArray, std::optional<QByteArray>> m_saved;
};

} // namespace

class TestServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void writtenIsReadBack();
    void classIsHeldToItsOwnRows_data();
    void classIsHeldToItsOwnRows();
    void eachReadsWhatIsTheirs();
    void refusalIsOneSentence_data();
    void refusalIsOneSentence();
    void twoComputersShareThePupil();
    void serverAwayMidSessionLosesNothing();
    void teacherSeesEveryClass();
    void classSettingsHoldOnEveryComputer();

private:
    // Cluster-wide roles for the tests; each is created only if missing, because roles outlive the
    // dropped test database.
    void makeRoles();
    // Runs the statement as the database's owner; its first value.
    QVariant asOwner(const QString &statement, const QVariantList &values = {});
    // The tables' rows, as the owner sees them.
    QString contents();
    // Sends one exercise (4567 × 7) as the given class role; PGUSER is restored when it returns,
    // and a failed send fails the running test with the store's problem text.
    void sendAs(const QString &role, const QString &pupil, const QString &id);

    // Empty until initTestCase has passed its skip check; cleanupTestCase drops nothing while it
    // is empty.
    QString m_database;
    // The schema script; initTestCase feeds it to psql.
    QString m_sql = QStringLiteral(BRENVOLA_SOURCE_DIR "/data/postgresql/brenvola.sql");
};

void TestServer::initTestCase()
{
    // Without any of these variables there is no server to test against, and every test is
    // skipped.
    if (qEnvironmentVariableIsEmpty("PGHOST") && qEnvironmentVariableIsEmpty("PGSERVICE")
        && qEnvironmentVariableIsEmpty("PGPORT"))
        QSKIP("No PostgreSQL server is given (PGHOST, PGPORT or PGSERVICE, as a superuser); scripts/test starts one.");
    QVERIFY2(QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")),
             "Qt's PostgreSQL driver is missing (Debian package libqt6sql6-psql)");
    // The windows keep their own settings where tests keep theirs.
    QStandardPaths::setTestModeEnabled(true);
    // The process id keeps two runs on one server from sharing or dropping each other's database.
    m_database = QStringLiteral("brenvola_test_%1").arg(QCoreApplication::applicationPid());
    {
        // A throwaway connection to libpq's default database, used only to create the test
        // database; it is removed after its scope so that no handle outlives removeDatabase.
        QSqlDatabase server = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("setup"));
        QVERIFY2(server.open(), qPrintable(server.lastError().text()));
        QSqlQuery make(server);
        // A database left over under the same name is dropped first, so the script always starts
        // on an empty one.
        QVERIFY(make.exec(QStringLiteral("drop database if exists %1").arg(m_database)));
        QVERIFY2(make.exec(QStringLiteral("create database %1").arg(m_database)), qPrintable(make.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    // From here on every connection, psql and the store's included, opens the test database unless
    // a test overrides PGDATABASE.
    qputenv("PGDATABASE", m_database.toUtf8());
    // Twice: the file may be run again on a record that has rows.
    for (int run = 0; run < 2; ++run) {
        // -X skips any psqlrc, ON_ERROR_STOP makes an error end psql with a nonzero exit code, and
        // -1 runs the file as one transaction, so a failed run leaves nothing half made.
        QProcess psql;
        psql.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                                            QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-1"),
                                            QStringLiteral("-f"), m_sql});
        QVERIFY(psql.waitForFinished(60000));
        QCOMPARE(psql.exitCode(), 0);
        // The roles join brenvola_tutor and brenvola_teacher, so they can be made only once the
        // first run has created those group roles.
        if (run == 0)
            makeRoles();
        // A failed QVERIFY inside makeRoles or sendAs returns only from that helper, so the
        // failure has to be checked again here.
        if (QTest::currentTestFailed())
            return;
        // A row sent between the two runs; the second run must keep it.
        if (run == 0)
            sendAs(QStringLiteral("4b"), QStringLiteral("Ana"), QStringLiteral("before-the-second-run"));
    }
    // Exactly one exercise, the one sent between the runs, shows that running the script again
    // neither removed nor duplicated it.
    QCOMPARE(asOwner(QStringLiteral("select count(*) from exercises")).toInt(), 1);
}

void TestServer::cleanupTestCase()
{
    if (m_database.isEmpty())
        return;
    // The owner connection goes first, then PGDATABASE, so the setup connection opens libpq's
    // default database and not the one being dropped.
    QSqlDatabase::removeDatabase(QStringLiteral("owner"));
    qunsetenv("PGDATABASE");
    {
        QSqlDatabase server = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("setup"));
        if (server.open())
            QSqlQuery(server).exec(QStringLiteral("drop database if exists %1 with (force)").arg(m_database));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
}

// The classes, a teacher, a role that is no class and one that must give
// its password; each made once for the whole server, as a teacher makes them.
void TestServer::makeRoles()
{
    for (const char *statement : {
             "create role \"4b\" login in role brenvola_tutor",
             "create role \"4c\" login in role brenvola_tutor",
             "create role brenvola_test_teacher login in role brenvola_teacher",
             "create role brenvola_test_nobody login",
             "create role brenvola_password_check login password 'right' in role brenvola_tutor",
             "create role \"5a\" login in role brenvola_tutor",
         }) {
        // The role name is the statement's third space-separated word without quotes: "create role
        // \"4b\" login …" gives 4b.
        const QString role = QString::fromLatin1(statement).section(QLatin1Char(' '), 2, 2).remove(QLatin1Char('"'));
        if (asOwner(QStringLiteral("select count(*) from pg_roles where rolname = ?"), {role}).toInt())
            continue;
        QSqlQuery make(QSqlDatabase::database(QStringLiteral("owner")));
        // This uses the owner connection that the asOwner call above has just opened.
        QVERIFY2(make.exec(QString::fromLatin1(statement)), qPrintable(make.lastError().text()));
    }
}

// The "owner" connection is added on first use as PGUSER (or postgres) and keeps that user name
// afterwards, even while a test changes PGUSER. If it is closed, it is reopened. Any failure ends
// the whole run with qFatal, so callers never check results. It returns an invalid QVariant when
// the statement yields no row, as with insert or grant.
QVariant TestServer::asOwner(const QString &statement, const QVariantList &values)
{
    QSqlDatabase owner = QSqlDatabase::database(QStringLiteral("owner"), false);
    if (!owner.isValid()) {
        owner = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("owner"));
        owner.setUserName(qEnvironmentVariable("PGUSER", QStringLiteral("postgres")));
    }
    if (!owner.isOpen() && !owner.open())
        qFatal("the owner cannot connect: %s", qPrintable(owner.lastError().text()));
    QSqlQuery query(owner);
    // Only a query with values is prepared: the server prepares no grant.
    bool ran = false;
    if (values.isEmpty()) {
        ran = query.exec(statement);
    } else {
        query.prepare(statement);
        for (const QVariant &value : values)
            query.addBindValue(value);
        ran = query.exec();
    }
    if (!ran)
        qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    return query.next() ? query.value(0) : QVariant();
}

// One line per table, with its rows as text sorted and joined by ';', and an empty string for an
// empty table; two snapshots are equal only if no row in these five tables was added, removed or
// changed.
QString TestServer::contents()
{
    QString all;
    for (const char *table : {"pupils", "exercises", "columns", "settings", "class_settings"}) {
        all += asOwner(QStringLiteral("select coalesce(string_agg(t::text, ';' order by t::text), '') from %1 t")
                           .arg(QLatin1String(table)))
                   .toString()
            + QLatin1Char('\n');
    }
    return all;
}

void TestServer::sendAs(const QString &role, const QString &pupil, const QString &id)
{
    Environment environment;
    environment.set("PGUSER", role);
    store::Server server(QStringLiteral("send"));
    QVERIFY2(server.send(pupil, id, exercise(4567, 7)), qPrintable(server.problem()));
}

void TestServer::writtenIsReadBack()
{
    Environment environment;
    environment.set("PGUSER", QStringLiteral("4b"));
    // The store registers its connection under this name, so the query below reads through the
    // tutor's own session.
    store::Server server(QStringLiteral("tutor"));
    // libpq's configuration alone: no host, database or user of the tutor's own.
    QVERIFY(server.connect());
    QSqlQuery who(QSqlDatabase::database(QStringLiteral("tutor")));
    QVERIFY(who.exec(QStringLiteral("select current_user, current_database()")) && who.next());
    QCOMPARE(who.value(0).toString(), QStringLiteral("4b"));
    QCOMPARE(who.value(1).toString(), m_database);

    const QString unicode = QStringLiteral("Ana \u00c9lodie \u5c0f\u660e");
    const engine::ExerciseResult first = exercise(4567, 7);
    QVERIFY(server.send(Hostile, QStringLiteral("r-1"), first));
    // The same id sent again must still report success; the count of two below shows it was kept
    // once.
    QVERIFY(server.send(Hostile, QStringLiteral("r-1"), first)); // sent twice, kept once
    QVERIFY(server.send(Hostile, QStringLiteral("r-2"), exercise(12, 3)));
    QVERIFY(server.send(unicode, QStringLiteral("r-3"), exercise(5, 5)));
    QCOMPARE(server.problem(), QString());

    const auto read = server.exercises(Hostile);
    QVERIFY(read);
    // Hostile has r-1 once and r-2; the unicode pupil's r-3 is counted apart.
    QCOMPARE(read->size(), std::size_t(2));
    const engine::ExerciseResult &back = read->at(0).result;
    QCOMPARE(read->at(0).id, QStringLiteral("r-1"));
    QCOMPARE(back.time, first.time);
    QCOMPARE(back.multiplicand, 4567);
    QCOMPARE(back.product, 31969);
    QCOMPARE(back.seconds, 12.5);
    QVERIFY(back.solved && back.answerShown && !back.setByTutor);
    QCOMPARE(back.columns.size(), std::size_t(2));
    // The columns come back in the order they were sent (position 2, then 1), not sorted by
    // position.
    QCOMPARE(back.columns[0].position, 2);
    QCOMPARE(back.columns[0].kind, engine::StepKind::MiddleNumber);
    QVERIFY(back.columns[0].answerShown);
    QCOMPARE(back.columns[1].wrongTries, 2);
    QCOMPARE(server.exercises(unicode)->size(), std::size_t(1));
    QVERIFY(server.pupils()->contains(Hostile));

    // Stored as typed, and the table is still there.
    QCOMPARE(asOwner(QStringLiteral("select count(*) from pupils where class = '4b' and name = ?"), {Hostile}).toInt(),
             1);
    QCOMPARE(asOwner(QStringLiteral("select count(*) from columns where exercise = 'r-1'")).toInt(), 2);
}

void TestServer::classIsHeldToItsOwnRows_data()
{
    // Each row names a role that connects and a statement it tries; the test expects a refusal or
    // no effect.
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("statement");
    const QString tutor = QStringLiteral("4b");
    const QString other = QStringLiteral("4c");
    const QString teacher = QStringLiteral("brenvola_test_teacher");
    // ? is the pupil of 4b.
    QTest::newRow("a class changes its exercise") << tutor << "update exercises set product = 0";
    QTest::newRow("a class deletes its exercise") << tutor << "delete from exercises";
    QTest::newRow("a class changes a column") << tutor << "update columns set wrong_tries = 0";
    QTest::newRow("a class deletes a column") << tutor << "delete from columns";
    QTest::newRow("a class deletes its pupil") << tutor << "delete from pupils where id = ?";
    QTest::newRow("a class gives its pupil to another") << tutor << "update pupils set class = '4c' where id = ?";
    QTest::newRow("a class renames another's pupil") << other << "update pupils set name = 'Eve' where id = ?";
    QTest::newRow("a class adds a pupil to another") << other << "insert into pupils (class, name) values ('4b', 'Eve')";
    QTest::newRow("a class adds an exercise to another's pupil")
        << other
        << "insert into exercises (id, pupil, ended, multiplicand, multiplier, product, seconds, solved, "
           "set_by_tutor, answer_shown) values ('forged', ?, '2026-12-13T09:00:00', 1, 1, 1, 1, true, false, false)";
    QTest::newRow("a class adds a column to another's exercise")
        << other << "insert into columns (exercise, position, kind, wrong_tries, answer_shown) values ('b-1', 9, 0, 0, false)";
    QTest::newRow("a class sets another's pupil's choice")
        << other << "insert into settings (pupil, key, value) values (?, 'digits', '4')";
    // A class may take on its group's role, and stays the class it logged in as.
    QTest::newRow("a class as its group reads another's")
        << other << "set role brenvola_tutor; select * from exercises where class <> '4c'";
    QTest::newRow("a class as its group adds a pupil to the group")
        << other << "set role brenvola_tutor; insert into pupils (class, name) values ('brenvola_tutor', 'Eve')";
    QTest::newRow("a class allows itself the answer")
        << tutor << "insert into class_settings (class, key, value) values ('4b', 'show answer', 'allowed')";
    QTest::newRow("a class frees its digits") << tutor << "update class_settings set value = 'free'";
    QTest::newRow("a class reads another's settings") << other << "select * from class_settings where class = '4b'";
    QTest::newRow("a teacher changes an exercise") << teacher << "update exercises set product = 0";
    QTest::newRow("a teacher deletes a pupil") << teacher << "delete from pupils where id = ?";
    QTest::newRow("a teacher adds a pupil") << teacher << "insert into pupils (name) values ('Eve')";
    QTest::newRow("a role that is no class reads") << "brenvola_test_nobody" << "select * from exercises";
}

// The server refuses, or the statement finds nothing it may touch: every
// table is as it was.
void TestServer::classIsHeldToItsOwnRows()
{
    // Each row sends again with the same ids; a repeated id is kept once, and the class setting
    // below uses "on conflict do nothing", so repeated rows do not grow the record.
    QFETCH(QString, role);
    QFETCH(QString, statement);
    sendAs(QStringLiteral("4b"), QStringLiteral("Ana"), QStringLiteral("b-1"));
    sendAs(QStringLiteral("4c"), QStringLiteral("Eve"), QStringLiteral("c-1"));
    asOwner(QStringLiteral("insert into class_settings (class, key, value) values ('4b', 'digits', '3') "
                           "on conflict do nothing"));
    // The id of 4b's Ana, bound wherever a statement has a ?.
    const QVariant ana = asOwner(QStringLiteral("select id from pupils where class = '4b' and name = 'Ana'"));
    const QString before = contents();

    Environment environment;
    // PGUSER changes only for the "as" connection opened below; the owner connection keeps its own
    // user.
    environment.set("PGUSER", role);
    {
        QSqlDatabase as = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("as"));
        QVERIFY2(as.open(), qPrintable(as.lastError().text()));
        QSqlQuery query(as);
        // "set role X; stmt" runs "set role X" first on the same connection, and then only stmt is
        // prepared, since one prepared query takes one statement.
        const qsizetype first = statement.indexOf(QLatin1String("; "));
        if (statement.startsWith(QLatin1String("set role")) && first > 0) {
            QVERIFY(QSqlQuery(as).exec(statement.left(first)));
            statement = statement.mid(first + 2);
        }
        query.prepare(statement);
        if (statement.contains(QLatin1Char('?')))
            query.addBindValue(ana);
        const bool ran = query.exec();
        // The row passes if the server refused, or if the statement saw no row (select) or changed
        // none (anything else).
        QVERIFY2(!ran || (query.isSelect() ? !query.next() : query.numRowsAffected() == 0),
                 "the server let it through");
        if (!ran) {
            // databaseText is the server's own message; only a permission or row-level security
            // refusal counts, so a syntax error in a row would fail instead of passing.
            const QString why = query.lastError().databaseText();
            QVERIFY2(why.contains(QLatin1String("permission denied")) || why.contains(QLatin1String("row-level security")),
                     qPrintable(why));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("as"));
    // The strongest check: no table changed at all, whichever way the statement was stopped.
    QCOMPARE(contents(), before);
}

void TestServer::eachReadsWhatIsTheirs()
{
    sendAs(QStringLiteral("4b"), QStringLiteral("Ana"), QStringLiteral("b-1"));
    sendAs(QStringLiteral("4b"), QStringLiteral("Ana"), QStringLiteral("b-2"));
    sendAs(QStringLiteral("4c"), QStringLiteral("Eve"), QStringLiteral("c-1"));
    const int all = asOwner(QStringLiteral("select count(*) from exercises")).toInt();
    const int ofB = asOwner(QStringLiteral("select count(*) from exercises where class = '4b'")).toInt();
    // At least two 4b exercises and some of another class, so that a class reading everything
    // would give a different count from the owner's.
    QVERIFY(ofB >= 2 && all > ofB);

    // -1 when the role cannot connect or query, so a failure never equals a real count.
    const auto countAs = [](const QString &role, const QString &table) {
        Environment environment;
        environment.set("PGUSER", role);
        int count = -1;
        {
            QSqlDatabase as = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("as"));
            QSqlQuery query(as);
            if (as.open() && query.exec(QStringLiteral("select count(*) from %1").arg(table)) && query.next())
                count = query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("as"));
        return count;
    };
    QCOMPARE(countAs(QStringLiteral("4b"), QStringLiteral("exercises")), ofB);
    // Every exercise sent in these tests has two columns, so 4b sees exactly twice as many columns
    // as exercises.
    QCOMPARE(countAs(QStringLiteral("4b"), QStringLiteral("columns")), 2 * ofB);
    QCOMPARE(countAs(QStringLiteral("4c"), QStringLiteral("pupils")),
             asOwner(QStringLiteral("select count(*) from pupils where class = '4c'")).toInt());
    QCOMPARE(countAs(QStringLiteral("brenvola_test_teacher"), QStringLiteral("exercises")), all);
    QCOMPARE(countAs(QStringLiteral("brenvola_test_teacher"), QStringLiteral("pupils")),
             asOwner(QStringLiteral("select count(*) from pupils")).toInt());

    // The tutor of 4c does not find 4b's Ana, and adds its own.
    Environment environment;
    environment.set("PGUSER", QStringLiteral("4c"));
    store::Server server(QStringLiteral("tutor"));
    // The Ana of 4c gets an empty list, not 4b's exercises under the same name.
    QCOMPARE(server.exercises(QStringLiteral("Ana"))->size(), std::size_t(0));
    QVERIFY(!server.pupils()->contains(QStringLiteral("Ana")));
}

void TestServer::refusalIsOneSentence_data()
{
    // variable is the one libpq setting that is made wrong, value is what it is set to, and named
    // is a text the problem must contain; an empty named means the problem must stay empty.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("named");
    QTest::newRow("wrong password") << "PGPASSWORD" << "wrong" << "brenvola_password_check";
    QTest::newRow("unknown database") << "PGDATABASE" << "no_such_class_record" << "no_such_class_record";
    QTest::newRow("unknown role") << "PGUSER" << "no_such_class" << "no_such_class";
    QTest::newRow("role that is no class") << "PGUSER" << "brenvola_test_nobody" << "permission denied";
    // Out of reach: nothing to tell, the exercises wait.
    QTest::newRow("no server there") << "PGHOST" << "/nonexistent" << "";
}

void TestServer::refusalIsOneSentence()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, named);
    const QByteArray name = variable.toLatin1();
    Environment environment;
    // The starting point is a login that works, so only the one variable of the row is wrong.
    environment.set("PGUSER", QStringLiteral("brenvola_password_check"));
    environment.set("PGPASSWORD", QStringLiteral("right"));
    // The working value is saved before it is broken, so it can be restored further down.
    const QString right = qEnvironmentVariable(name.constData());
    environment.set(name.constData(), value);
    // asOwner reuses the connection opened in initTestCase, whose user and database are fixed, so
    // the broken variable does not reach it.
    const int before = asOwner(QStringLiteral("select count(*) from exercises")).toInt();

    store::Server server(QStringLiteral("tutor"));
    // A fresh id each time, so a later success cannot be the duplicate of an earlier send.
    QVERIFY(!server.send(QStringLiteral("Ana"), QUuid::createUuid().toString(), exercise(12, 3)));
    if (named.isEmpty()) {
        QCOMPARE(server.problem(), QString());
    } else {
        QVERIFY2(server.problem().contains(named), qPrintable(server.problem()));
        // The problem is one sentence: it names the cause and has no line breaks.
        QVERIFY(!server.problem().contains(QLatin1Char('\n')));
    }
    // A refused send writes nothing.
    QCOMPARE(asOwner(QStringLiteral("select count(*) from exercises")).toInt(), before);
    // Put right, the same tutor is let in, and the sentence goes. A role
    // that is no class is made one by the teacher, while it is connected.
    const bool makeClass = value == QLatin1String("brenvola_test_nobody");
    if (makeClass)
        asOwner(QStringLiteral("grant brenvola_tutor to brenvola_test_nobody"));
    else
        environment.set(name.constData(), right);
    // The grant is revoked however the test ends, so other rows and tests still meet
    // brenvola_test_nobody as a role that is no class.
    const auto undo = qScopeGuard([this, makeClass] {
        if (makeClass)
            asOwner(QStringLiteral("revoke brenvola_tutor from brenvola_test_nobody"));
    });
    // The same Server object retries after its failure and now succeeds; the count then rises by
    // exactly one.
    QVERIFY2(server.send(QStringLiteral("Ana"), QUuid::createUuid().toString(), exercise(12, 3)),
             qPrintable(server.problem()));
    QCOMPARE(server.problem(), QString());
    QCOMPARE(asOwner(QStringLiteral("select count(*) from exercises")).toInt(), before + 1);
}

// What one computer of the class keeps, another finds when the same pupil
// sits down there.
void TestServer::twoComputersShareThePupil()
{
    Environment environment;
    environment.set("PGUSER", QStringLiteral("4c"));
    QTemporaryDir first;
    QTemporaryDir second;
    {
        // The first computer's keeper is destroyed at the end of this scope, before the second one
        // starts.
        store::Keeper keeper(first.filePath(QStringLiteral("record.sqlite")), Hostile, QString(),
                             store::Keeper::Sending::ToClassServer);
        engine::ExerciseResult later = exercise(34, 4);
        // A later time than the other exercise, so it has to come back as the latest one.
        later.time = "2026-12-13T08:11:00";
        keeper.keep(exercise(12, 3));
        keeper.keep(later);
    }
    store::Keeper keeper(second.filePath(QStringLiteral("record.sqlite")), QString(), QStringLiteral("Someone"),
                         store::Keeper::Sending::ToClassServer);
    // The argument indexes below are those of the loaded signal: 3 carries the class's pupil names
    // and 1 carries the chosen pupil's earlier work.
    QSignalSpy loaded(&keeper, &store::Keeper::loaded);
    QVERIFY(loaded.wait(20000));
    // Someone is new here; the class's pupils are offered.
    QVERIFY(loaded.last().at(3).toStringList().contains(Hostile));
    keeper.choose(Hostile);
    QVERIFY(loaded.wait(20000));
    const auto earlier = loaded.last().at(1).value<engine::Earlier>();
    // Both exercises kept on the first computer reach the second, with their columns.
    QCOMPARE(earlier.history.solved(), 2);
    QCOMPARE(earlier.history.latest().back().multiplicand, 34);
    QCOMPARE(earlier.history.latest().back().columns.size(), std::size_t(2));
}

// The server stops while the pupil works, and starts again: every exercise
// arrives, once, and none waits on the computer.
void TestServer::serverAwayMidSessionLosesNothing()
{
    const QString pgCtl = qEnvironmentVariable("BRENVOLA_PG_CTL");
    if (pgCtl.isEmpty())
        QSKIP("Needs a server the test may stop and start (BRENVOLA_PG_CTL, which scripts/test gives).");
    // Runs the given server control program with "stop" or "start" and reports whether it exited
    // with 0.
    const auto control = [&pgCtl](const QString &command) {
        return QProcess::execute(pgCtl, {command}) == 0;
    };
    Environment environment;
    environment.set("PGUSER", QStringLiteral("4c"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.sqlite"));
    const QString pupil = QStringLiteral("Outage");
    // Counts the server's exercises for this 4c pupil only, so rows from other tests do not count.
    const auto onServer = [this, &pupil] {
        return asOwner(QStringLiteral("select count(*) from exercises e join pupils p on p.id = e.pupil "
                                      "where p.class = '4c' and p.name = ?"),
                       {pupil})
            .toInt();
    };
    // Every problem text the keeper reports, in order; the last entry is the one currently shown.
    QStringList problems;
    {
        store::Keeper keeper(path, pupil, QString(), store::Keeper::Sending::ToClassServer);
        connect(&keeper, &store::Keeper::problemChanged, this, [&problems](const QString &p) { problems << p; });
        for (int i = 0; i < 5; ++i)
            keeper.keep(exercise(100 + i, 7));
        QTRY_COMPARE_WITH_TIMEOUT(onServer(), 5, 20000);

        // From here the keeper's sends fail; the guard restarts the server if a check fails first,
        // so later tests still have one.
        QVERIFY(control(QStringLiteral("stop")));
        auto restart = qScopeGuard([&control] { control(QStringLiteral("start")); });
        // The owner connection died with the server; closing it lets asOwner reopen it once the
        // server is back.
        QSqlDatabase::database(QStringLiteral("owner"), false).close();
        // Seven exercises (i = 5 to 11) are kept while the server is down, which is why the
        // problem must start with "7 exercise".
        for (int i = 5; i < 12; ++i)
            keeper.keep(exercise(100 + i, 7));
        // Told on the Progress page, in one line.
        QTRY_VERIFY_WITH_TIMEOUT(!problems.isEmpty() && problems.last().startsWith(QStringLiteral("7 exercise")), 20000);
        QVERIFY(control(QStringLiteral("start")));
        restart.dismiss();
        // 5 sent before the outage plus 7 waiting gives 12: everything waiting arrives.
        QTRY_COMPARE_WITH_TIMEOUT(onServer(), 12, 60000);
        // The problem clears once the backlog is sent.
        QTRY_COMPARE_WITH_TIMEOUT(problems.last(), QString(), 20000);
        keeper.keep(exercise(200, 7));
        // A new exercise after recovery goes straight through: 13.
        QTRY_COMPARE_WITH_TIMEOUT(onServer(), 13, 20000);
    }
    // 13 exercises with two columns each gives 26; a duplicated send would give more.
    QCOMPARE(asOwner(QStringLiteral("select count(*) from columns c join exercises e on e.id = c.exercise "
                                    "join pupils p on p.id = e.pupil where p.name = ?"),
                     {pupil})
                 .toInt(),
             26);
    // The local record also holds all 13, with none still waiting to be sent.
    store::Record local(path, QStringLiteral("local"));
    QCOMPARE(local.waitingCount(), 0);
    const auto kept = local.exercises(local.pupil(pupil)->id);
    QCOMPARE(kept.size(), std::size_t(13));
}

// Two computers of one class and a pupil of another show in the teacher's
// view together; a pupil who worked only last month does not. A class
// opening the same view sees its own pupils only: the server decides.
void TestServer::teacherSeesEveryClass()
{
    // The shared exercise dated daysAgo days before now, in ISO form.
    const auto at = [](int daysAgo) {
        engine::ExerciseResult e = exercise(4567, 7);
        e.time = QDateTime::currentDateTime().addDays(-daysAgo).toString(Qt::ISODate).toStdString();
        return e;
    };
    {
        Environment environment;
        environment.set("PGUSER", QStringLiteral("5a"));
        QTemporaryDir first;
        QTemporaryDir second;
        {
            // The keepers connect on their own threads: done before the
            // environment changes.
            store::Keeper one(first.filePath(QStringLiteral("record.sqlite")), Hostile, QString(),
                              store::Keeper::Sending::ToClassServer);
            store::Keeper other(second.filePath(QStringLiteral("record.sqlite")), Hostile, QString(),
                                store::Keeper::Sending::ToClassServer);
            // Two from one computer and one from the other, all for Hostile in 5a: three in the
            // teacher's row.
            one.keep(at(0));
            one.keep(at(1));
            other.keep(at(0));
        }
        store::Server server(QStringLiteral("5a"));
        // An exercise 40 days old for a pupil who then has nothing recent; the teacher's view must
        // leave this pupil out.
        QVERIFY(server.send(QStringLiteral("Last month"), QStringLiteral("old-1"), at(40)));
        // The class changes within one Environment; its destructor still restores the PGUSER from
        // before the first set.
        environment.set("PGUSER", QStringLiteral("4c"));
        store::Server otherClass(QStringLiteral("4c"));
        QVERIFY(otherClass.send(QStringLiteral("Zo\u00e9"), QStringLiteral("z-1"), at(0)));
    }

    // Keys each row of the view by "class/name" and keeps its third column (the exercise count
    // here) and its row index for showPupil.
    const auto rowsOf = [](TeacherWindow &view) {
        std::map<QString, QStringList> rows;
        for (int i = 0; i < view.pupilList()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = view.pupilList()->topLevelItem(i);
            rows[item->text(0) + QLatin1Char('/') + item->text(1)] = {item->text(2), QString::number(i)};
        }
        return rows;
    };
    Environment environment;
    environment.set("PGUSER", QStringLiteral("brenvola_test_teacher"));
    TeacherWindow view;
    view.refresh();
    QCOMPARE(view.problem(), QString());
    auto rows = rowsOf(view);
    QCOMPARE(rows[QStringLiteral("5a/") + Hostile].value(0), QStringLiteral("3"));
    QCOMPARE(rows[QStringLiteral("4c/Zo\u00e9")].value(0), QStringLiteral("1"));
    QVERIFY(!rows.count(QStringLiteral("5a/Last month")));

    // A double click: the pupil's Progress page, every exercise of both computers.
    QWidget *progress = view.showPupil(rows[QStringLiteral("5a/") + Hostile].value(1).toInt());
    QVERIFY(progress);
    QVERIFY(progress->windowTitle().contains(Hostile));
    const auto *latest = progress->findChild<QTableWidget *>(QStringLiteral("latestExercises"));
    QVERIFY(latest);
    QCOMPARE(latest->rowCount(), 3);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("class.csv"));
    // The hook hands over the file path, so saving asks nobody for one.
    view.setSaveHook([&path] { return path; });
    view.saveClassProgress();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    // One CRLF-ended line per listed pupil plus one header line.
    QCOMPARE(csv.count(QStringLiteral("\r\n")), int(rows.size()) + 1);
    QVERIFY2(csv.contains(Hostile), qPrintable(csv));
    QVERIFY(!csv.contains(QStringLiteral("Last month")));

    // The same view opened by a class: its own pupils, nobody else's.
    environment.set("PGUSER", QStringLiteral("5a"));
    TeacherWindow asClass;
    asClass.refresh();
    const auto own = rowsOf(asClass);
    QVERIFY(own.count(QStringLiteral("5a/") + Hostile));
    QVERIFY(std::all_of(own.begin(), own.end(), [](const auto &row) { return row.first.startsWith(QLatin1String("5a/")); }));
}

// The teacher fixes the digits of 5a and forbids the answer; a tutor of 5a
// shows them so, checked and out of the pupil's reach, and still does when
// the server cannot be reached; freed, the pupil chooses again.
void TestServer::classSettingsHoldOnEveryComputer()
{
    // Opens the class settings dialog as the teacher, chooses 5a, sets the answer checkbox and
    // picks the digits entry whose data is digits, then accepts; the store's problem must stay
    // empty.
    const auto teacherSets = [](const QString &digits, bool answer) {
        Environment environment;
        environment.set("PGUSER", QStringLiteral("brenvola_test_teacher"));
        TeacherWindow view;
        ClassSettingsDialog *dialog = view.editClassSettings();
        QVERIFY(dialog);
        dialog->classBox()->setCurrentText(QStringLiteral("5a"));
        QCOMPARE(dialog->className(), QStringLiteral("5a"));
        dialog->answerBox()->setChecked(answer);
        dialog->digitsBox()->setCurrentIndex(dialog->digitsBox()->findData(digits));
        dialog->accept();
        QCOMPARE(view.problem(), QString());
    };
    struct Shown {
        bool fourChecked;
        bool digitsFree;
        bool multipliersFree;
        bool answerAllowed;
        bool aboutTellsOfTheServer;
    };
    // Opens a main window as 5a, with PGHOST overridden when host is given, and reads back how its
    // menu items stand once pupil Ana is loaded; nullopt if Ana is not loaded within 20 s.
    const auto tutorShows = [](const QString &path, const QString &host) -> std::optional<Shown> {
        Environment environment;
        environment.set("PGUSER", QStringLiteral("5a"));
        if (!host.isEmpty())
            environment.set("PGHOST", host);
        MainWindow window(7);
        window.show();
        const auto item = [&window](const char *name) { return window.findChild<QAction *>(QLatin1String(name)); };
        // Showing the answer is switched on before the record opens, so answerAllowed is false
        // only if the class setting turns it off again or disables it.
        item("ShowAnswerItem")->trigger();
        window.keepRecord(path, QStringLiteral("Ana"), QString(), true);
        if (!QTest::qWaitFor([&window] { return window.pupil() == QLatin1String("Ana"); }, 20000))
            return std::nullopt;
        return Shown{item("FourDigitsItem")->isChecked(), item("OneDigitItem")->isEnabled(),
                     item("EightNineItem")->isEnabled(),
                     item("ShowAnswerItem")->isEnabled() && item("ShowAnswerItem")->isChecked(),
                     window.findChild<QLabel *>(QStringLiteral("aboutFact5"))->text().contains(QLatin1String("server"))};
    };
    // One local record for every run, so the run with an unreachable host can only get the class
    // settings from what the earlier run stored on this computer.
    QTemporaryDir computer;
    const QString path = computer.filePath(QStringLiteral("record.sqlite"));

    teacherSets(QStringLiteral("4"), false);
    QCOMPARE(asOwner(QStringLiteral("select value from class_settings where class = '5a' and key = 'digits'")).toString(),
             QStringLiteral("4"));
    // The empty host uses the real server; /nonexistent makes the server unreachable, and the
    // settings must hold all the same.
    for (const QString &host : {QString(), QStringLiteral("/nonexistent")}) {
        const auto shown = tutorShows(path, host);
        QVERIFY(shown);
        QVERIFY2(shown->fourChecked && !shown->digitsFree && !shown->answerAllowed, qPrintable(host));
        QVERIFY(shown->multipliersFree);
        // The About page no longer says that nothing leaves the computer.
        QVERIFY(shown->aboutTellsOfTheServer);
    }
    // Freed again, the next window must let the pupil choose digits and the answer once more.
    teacherSets(QStringLiteral("free"), true);
    const auto shown = tutorShows(path, QString());
    QVERIFY(shown);
    QVERIFY(shown->digitsFree && shown->answerAllowed && shown->multipliersFree);
}

QTEST_MAIN(TestServer)
#include "tst_server.moc"
