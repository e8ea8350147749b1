// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' record on real SQLite files: what is written is read back,
// a damaged or newer file is moved aside and a fresh record begins, an
// unwritable place keeps nothing from the pupil, and two tutors writing the
// same file at once lose nothing.

#include "record.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Drives store::Record against real SQLite files in temporary folders under Qt Test, with helpers
// that build a fixed sample exercise, fill a record, count Ana's exercises and rewrite a file's
// user_version through a separate raw QSQLITE connection. The second argument of each Record is
// its connection name, and tests that inspect the file directly reach that same connection through
// QSqlDatabase::database. The tests for concurrent and killed writers start this same executable
// as a child process. main reads RECORD_WRITER and RECORD_WRITER_ENDLESS first and, when they are
// set, runs as that writer instead of running the tests.
engine::ExerciseResult exercise(int multiplicand, int multiplier)
{
    engine::ExerciseResult e;
    e.time = "2026-12-13T08:10:00";
    e.multiplicand = multiplicand;
    e.multiplier = multiplier;
    e.product = multiplicand * multiplier;
    e.seconds = 12.5;
    e.solved = true;
    // The tests read back the 2 of the first column as columns[0].wrongTries, and the true of the
    // second as columns[1].answerShown.
    e.columns = {{1, engine::StepKind::FirstNumber, 2, false}, {2, engine::StepKind::MiddleNumber, 0, true}};
    e.answerShown = true;
    return e;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // An unopenable or missing file yields an empty array, so comparing it with real contents
    // fails the check instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A record of that many exercises, closed, its journal folded into the file.
void makeRecord(const QString &path, int count)
{
    store::Record record(path, QStringLiteral("maker"));
    // Ids ex-0, ex-1 and so on are all distinct, so no write is dropped as a repeat. With a count
    // of 0 this still creates the file and the pupil Ana.
    const auto pupil = record.pupil(QStringLiteral("Ana"));
    for (int i = 0; i < count; ++i)
        record.write(pupil->id, QStringLiteral("ex-%1").arg(i), exercise(1000 + i, 7));
}

int exercisesIn(const QString &path)
{
    // Its own connection name lets it open a file while a Record on "main" is still alive, as in
    // newerRecordIsMovedAside.
    store::Record record(path, QStringLiteral("counter"));
    const auto pupil = record.pupil(QStringLiteral("Ana"));
    // -1 tells a record where Ana could not be found or made apart from one where she has no
    // exercises.
    return pupil ? int(record.exercises(pupil->id).size()) : -1;
}

void setUserVersion(const QString &path, int version)
{
    {
        // The block ends the QSqlDatabase handle before removeDatabase, which otherwise warns that
        // the connection is still in use.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QVERIFY(QSqlQuery(raw).exec(QStringLiteral("pragma user_version = %1").arg(version)));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

} // namespace

// Qt Test runs each private slot as a test. damagedFileIsMovedAside_data supplies the rows that
// damagedFileIsMovedAside runs once each.
class TestRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenIsReadBack();
    void damagedFileIsMovedAside_data();
    void damagedFileIsMovedAside();
    void newerRecordIsMovedAside();
    void unwritablePlaceKeepsNothingFromThePupil();
    void twoTutorsOnOneRecordLoseNothing();
    void waitingUntilSent();
    void recordOfTheFirstVersionIsCarriedOver();
    void killedTutorLosesNoExerciseWritten();
};

void TestRecord::writtenIsReadBack()
{
    QTemporaryDir folder;
    // The folders a/b do not exist yet, so opening must create the missing folders along the path.
    const QString path = folder.filePath(QStringLiteral("a/b/record.sqlite"));
    store::Record record(path, QStringLiteral("main"));
    QVERIFY(record.isOpen());
    QCOMPARE(record.problem(), QString());
    // Names are data, whatever they hold.
    const QString hostile = QStringLiteral("Robert'); DROP TABLE pupils;--");
    const auto robert = record.pupil(hostile);
    const auto ana = record.pupil(QStringLiteral("Ana \u00c9lodie \u5c0f\u660e"));
    QVERIFY(robert && ana);
    QVERIFY(robert->id != ana->id);
    // Asking again for the same name returns the same id, so pupil finds an existing pupil before
    // it makes a new one.
    QCOMPARE(record.pupil(hostile)->id, robert->id);

    const engine::ExerciseResult first = exercise(4567, 7);
    QVERIFY(record.write(robert->id, QStringLiteral("u-1"), first));
    // The repeated write still reports success, yet the count read below is 2, not 3.
    QVERIFY(record.write(robert->id, QStringLiteral("u-1"), first)); // sent twice, kept once
    QVERIFY(record.write(robert->id, QStringLiteral("u-2"), exercise(12, 3)));
    QVERIFY(record.write(ana->id, QStringLiteral("u-3"), exercise(5, 5)));

    const auto read = record.exercises(robert->id);
    QCOMPARE(read.size(), std::size_t(2));
    QCOMPARE(read[0].multiplicand, 4567);
    // 4567 times 7 is 31969, as stored by the exercise helper.
    QCOMPARE(read[0].product, 31969);
    QCOMPARE(read[0].seconds, 12.5);
    QCOMPARE(read[0].time, first.time);
    QVERIFY(read[0].solved && read[0].answerShown && !read[0].setByTutor);
    QCOMPARE(read[0].columns.size(), std::size_t(2));
    QCOMPARE(read[0].columns[0].wrongTries, 2);
    QCOMPARE(read[0].columns[1].kind, engine::StepKind::MiddleNumber);
    QVERIFY(read[0].columns[1].answerShown);
    // Ana's exercise does not appear among Robert's exercises, and his do not appear among hers.
    QCOMPARE(record.exercises(ana->id).size(), std::size_t(1));

    QSqlDatabase raw = QSqlDatabase::database(QStringLiteral("main"));
    QSqlQuery version(raw);
    QVERIFY(version.exec(QStringLiteral("pragma user_version")) && version.next());
    QCOMPARE(version.value(0).toInt(), store::Record::SchemaVersion);
    QSqlQuery journal(raw);
    QVERIFY(journal.exec(QStringLiteral("pragma journal_mode")) && journal.next());
    QCOMPARE(journal.value(0).toString(), QStringLiteral("wal"));
}

void TestRecord::damagedFileIsMovedAside_data()
{
    QTest::addColumn<QString>("damage");
    // The three kinds of damage are plain text, a file cut to half its size plus 100 bytes, and
    // 4096 bytes of 0xA5 written at its middle.
    QTest::newRow("not a record at all") << "text";
    QTest::newRow("truncated") << "truncate";
    QTest::newRow("pages overwritten") << "overwrite";
}

void TestRecord::damagedFileIsMovedAside()
{
    QFETCH(QString, damage);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.sqlite"));
    if (damage == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("my shopping list: eggs, milk\n");
    } else {
        // With 400 exercises the file passes the 8192 bytes checked below, so damage at its middle
        // lands well past the start of the file.
        makeRecord(path, 400);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 size = file.size();
        QVERIFY(size > 8192);
        if (damage == QLatin1String("truncate")) {
            // For example, a 20000-byte file is cut to 10100 bytes.
            QVERIFY(file.resize(size / 2 + 100));
        } else {
            QVERIFY(file.seek(size / 2));
            file.write(QByteArray(4096, char(0xA5)));
        }
    }
    // The bytes are taken before opening, so the check below proves that the moved-aside file is
    // the damaged one, unchanged.
    const QByteArray damaged = contents(path);

    store::Record record(path, QStringLiteral("main"));
    QVERIFY(record.isOpen());
    QVERIFY(!record.movedAside().isEmpty());
    QCOMPARE(contents(record.movedAside()), damaged);
    QVERIFY2(record.problem().contains(QStringLiteral("damaged")), qPrintable(record.problem()));
    // A fresh record, which works.
    const auto pupil = record.pupil(QStringLiteral("Ana"));
    QVERIFY(pupil);
    QVERIFY(record.write(pupil->id, QStringLiteral("u-1"), exercise(12, 3)));
    QCOMPARE(record.exercises(pupil->id).size(), std::size_t(1));
}

void TestRecord::newerRecordIsMovedAside()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.sqlite"));
    makeRecord(path, 3);
    setUserVersion(path, store::Record::SchemaVersion + 1);
    store::Record record(path, QStringLiteral("main"));
    QVERIFY(record.isOpen());
    QVERIFY(record.movedAside().contains(QStringLiteral("newer")));
    QVERIFY2(record.problem().contains(QStringLiteral("newer")), qPrintable(record.problem()));
    // Ana is made anew in the fresh file, so she has none of the three exercises.
    QCOMPARE(record.exercises(record.pupil(QStringLiteral("Ana"))->id).size(), std::size_t(0));
    // Kept whole for the newer tutor.
    setUserVersion(record.movedAside(), store::Record::SchemaVersion);
    QCOMPARE(exercisesIn(record.movedAside()), 3);
}

// A folder that cannot be made (a file stands where it should be): nothing
// is kept, the pupil is told once, and the next write tries again.
void TestRecord::unwritablePlaceKeepsNothingFromThePupil()
{
    QTemporaryDir folder;
    // A plain file named data makes the folder data/brenvola impossible to create.
    const QString blocker = folder.filePath(QStringLiteral("data"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = blocker + QStringLiteral("/brenvola/record.sqlite");
    store::Record record(path, QStringLiteral("main"));
    QVERIFY(!record.isOpen());
    QVERIFY(!record.problem().isEmpty());
    // Id 1 is written without any pupil, and the write is refused because no record is open.
    QVERIFY(!record.write(1, QStringLiteral("u-1"), exercise(12, 3)));

    QVERIFY(!record.pupil(QStringLiteral("Ana")));
    QVERIFY(QFile::remove(blocker));
    // Once the blocker is gone, the same Record opens on this call, without being built again.
    const auto ana = record.pupil(QStringLiteral("Ana"));
    QVERIFY(ana);
    QVERIFY(record.write(ana->id, QStringLiteral("u-1"), exercise(12, 3)));
    // A successful write clears the problem reported earlier.
    QCOMPARE(record.problem(), QString());
}

void TestRecord::twoTutorsOnOneRecordLoseNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.sqlite"));
    // The file and Ana exist before the child starts, so the two processes do not race to create
    // them.
    makeRecord(path, 0);
    constexpr int Each = 150;
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("RECORD_WRITER"), path);
    other.setProcessEnvironment(environment);
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    // The child is this executable. RECORD_WRITER makes its main write 150 exercises with ids
    // other-0 to other-149.
    other.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(other.waitForStarted());
    {
        store::Record record(path, QStringLiteral("main"));
        const auto pupil = record.pupil(QStringLiteral("Ana"));
        QVERIFY(pupil);
        for (int i = 0; i < Each; ++i)
            QVERIFY2(record.write(pupil->id, QStringLiteral("main-%1").arg(i), exercise(i + 1, 3)),
                     qPrintable(record.problem()));
    }
    QVERIFY(other.waitForFinished(60000));
    QCOMPARE(other.exitCode(), 0);
    // 150 main-* and 150 other-* ids, all distinct, give 300 exercises.
    QCOMPARE(exercisesIn(path), 2 * Each);
}

// The exercises for the class's server wait in the record until it has
// them, oldest first, each once, whole, with its pupil's name.
void TestRecord::waitingUntilSent()
{
    QTemporaryDir folder;
    store::Record record(folder.filePath(QStringLiteral("record.sqlite")), QStringLiteral("main"));
    const auto robert = record.pupil(QStringLiteral("Robert'); DROP TABLE pupils;--"));
    const auto ana = record.pupil(QStringLiteral("Ana"));
    engine::ExerciseResult early = exercise(12, 3);
    early.time = "2026-12-13T07:00:00";
    // The last argument true marks the exercise as waiting for the server. The repeat of u-1 on
    // the next line is not queued twice.
    QVERIFY(record.write(robert->id, QStringLiteral("u-1"), exercise(4567, 7), true));
    QVERIFY(record.write(robert->id, QStringLiteral("u-1"), exercise(4567, 7), true));
    QVERIFY(record.write(ana->id, QStringLiteral("u-2"), early, true));
    // Written with false, this exercise is kept but does not wait.
    QVERIFY(record.write(ana->id, QStringLiteral("from-the-server"), exercise(5, 5), false));
    QVERIFY(record.write(ana->id, QStringLiteral("u-3"), exercise(6, 6), true));
    // Three exercises wait: u-1, u-2 and u-3.
    QCOMPARE(record.waitingCount(), 3);

    // u-2, at 07:00, comes before the others at 08:10. u-1 and u-3 share a time, and u-1, written
    // first, is expected second.
    const auto first = record.waiting(2);
    QCOMPARE(first.size(), std::size_t(2));
    QCOMPARE(first[0].id, QStringLiteral("u-2"));
    QCOMPARE(first[0].pupil, QStringLiteral("Ana"));
    QCOMPARE(first[1].pupil, QStringLiteral("Robert'); DROP TABLE pupils;--"));
    QCOMPARE(first[1].exercise.product, 31969);
    QCOMPARE(first[1].exercise.columns.size(), std::size_t(2));
    QCOMPARE(first[1].exercise.columns[0].wrongTries, 2);
    QVERIFY(first[1].exercise.answerShown);

    // Once sent, u-2 stops waiting but stays among Ana's exercises, which still number 3 below.
    QVERIFY(record.sent(QStringLiteral("u-2")));
    QCOMPARE(record.waitingCount(), 2);
    // A pupil forgotten takes what waits along.
    QVERIFY(record.forget(robert->id));
    const auto left = record.waiting(10);
    QCOMPARE(left.size(), std::size_t(1));
    QCOMPARE(left[0].id, QStringLiteral("u-3"));
    QCOMPARE(record.exercises(ana->id).size(), std::size_t(3));
}

// A record of the first version, without the exercises waiting to be sent,
// is brought up to date with every exercise kept.
void TestRecord::recordOfTheFirstVersionIsCarriedOver()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.sqlite"));
    makeRecord(path, 3);
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        // Dropping the outbox table and setting user_version to 1 below reproduces a record of the
        // first version.
        QVERIFY(QSqlQuery(raw).exec(QStringLiteral("drop table outbox")));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    setUserVersion(path, 1);

    store::Record record(path, QStringLiteral("main"));
    // It is brought up to date in place, not moved aside.
    QVERIFY(record.movedAside().isEmpty());
    QCOMPARE(record.problem(), QString());
    const auto ana = record.pupil(QStringLiteral("Ana"));
    QCOMPARE(record.exercises(ana->id).size(), std::size_t(3));
    QVERIFY(record.write(ana->id, QStringLiteral("u-new"), exercise(12, 3), true));
    // The outbox exists again and takes the new waiting exercise.
    QCOMPARE(record.waitingCount(), 1);
    QSqlQuery version(QSqlDatabase::database(QStringLiteral("main")));
    QVERIFY(version.exec(QStringLiteral("pragma user_version")) && version.next());
    QCOMPARE(version.value(0).toInt(), store::Record::SchemaVersion);
}

// A tutor killed (kill -9) while it writes: every exercise it had written
// is in the record, which opens as it is, not moved aside as damaged.
void TestRecord::killedTutorLosesNoExerciseWritten()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.sqlite"));
    makeRecord(path, 0);
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("RECORD_WRITER"), path);
    // This variable selects the endless branch of main, which prints its running count after each
    // write.
    environment.insert(QStringLiteral("RECORD_WRITER_ENDLESS"), QStringLiteral("1"));
    writer.setProcessEnvironment(environment);
    writer.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(writer.waitForStarted());
    int written = 0;
    // Each line holds the count written so far, so the last line read is the number of writes
    // already reported as done.
    while (written < 40 && writer.waitForReadyRead(30000)) {
        while (writer.canReadLine())
            written = writer.readLine().trimmed().toInt();
    }
    QVERIFY(written >= 40);
    // kill gives the writer no chance to finish a write or close the file.
    writer.kill();
    QVERIFY(writer.waitForFinished(30000));

    store::Record record(path, QStringLiteral("after"));
    QCOMPARE(record.movedAside(), QString());
    const auto pupil = record.pupil(QStringLiteral("Ana"));
    QVERIFY(pupil);
    // The writer may have completed more writes after its last line was read, hence at least, not
    // exactly.
    QVERIFY(int(record.exercises(pupil->id).size()) >= written);
}

// As another tutor: writes its exercises to the record named, at once with
// the test's own; an endless one says how many it has written after each.
int main(int argc, char **argv)
{
    // With RECORD_WRITER set, the process acts as a writer and never runs the tests.
    const QByteArray writeTo = qgetenv("RECORD_WRITER");
    if (!writeTo.isEmpty() && qEnvironmentVariableIsSet("RECORD_WRITER_ENDLESS")) {
        QCoreApplication application(argc, argv);
        store::Record record(QString::fromLocal8Bit(writeTo), QStringLiteral("writer"));
        const auto pupil = record.pupil(QStringLiteral("Ana"));
        // The loop ends only when a write fails or the process is killed. Without a pupil it is
        // skipped and 1 is returned.
        for (int i = 1; pupil; ++i) {
            if (!record.write(pupil->id, QStringLiteral("endless-%1").arg(i), exercise(i, 4)))
                return 1;
            // The number is printed only after write returns true. The flush sends it through the
            // pipe at once, so the parent can read it while the writer keeps going.
            std::printf("%d\n", i);
            std::fflush(stdout);
        }
        return 1;
    }
    if (!writeTo.isEmpty()) {
        QCoreApplication application(argc, argv);
        store::Record record(QString::fromLocal8Bit(writeTo), QStringLiteral("writer"));
        const auto pupil = record.pupil(QStringLiteral("Ana"));
        // 150 matches Each in twoTutorsOnOneRecordLoseNothing, whose count of 300 depends on it.
        for (int i = 0; pupil && i < 150; ++i) {
            if (!record.write(pupil->id, QStringLiteral("other-%1").arg(i), exercise(i + 1, 4)))
                return 1;
        }
        // Exit code 0 means every one of the 150 writes succeeded, and the parent checks this
        // code.
        return pupil ? 0 : 1;
    }
    QCoreApplication application(argc, argv);
    TestRecord test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_record.moc"
