// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps a pupil's exercises in the record without ever making the pupil
// wait: the record is opened, read and written on a thread of its own, with
// its own connection. What cannot be written yet stays queued and is tried
// again with the next exercise. The pupils themselves (who they are, which
// one is working) are asked for and changed while the caller waits, as a
// dialog does.

#include "history.h"
#include "progress.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <map>
#include <memory>
#include <vector>

namespace store {

class Record;

class Keeper : public QObject
{
    Q_OBJECT
public:
    // The settings loaded() hands over with this before the key are those
    // the teacher set for the class on its server (Server::classSettings()).
    static const QString ClassSettingPrefix;
    // Where the record goes besides the computer's own file.
    enum class Sending { LocalOnly, ToClassServer };
    // Opens the record in that file for the pupil of that name, added if
    // new; with no name, for the pupil seen last, or `newcomer` in a record
    // that has none. loaded() and problemChanged() follow from the thread.
    // ToClassServer sends every exercise on to the class's server (Server),
    // once written here: what cannot be sent yet waits in the file and goes
    // as soon as the server answers, and the pupil's exercises from the
    // class's other computers come from it.
    Keeper(const QString &path, const QString &pupil, const QString &newcomer, Sending sending = Sending::LocalOnly,
           QObject *parent = nullptr);
    // Waits for what is queued to be written, as far as it can be.
    ~Keeper() override;

    // Writes the exercise as the pupil's, on the record's thread.
    void keep(const engine::ExerciseResult &exercise);

    // The pupil whose exercises are kept now (once loaded), and all pupils by
    // name as the record held them then (or after a rename).
    const QString &pupil() const { return m_pupil; }
    const QStringList &pupils() const { return m_pupils; }
    // Keeps the exercises of that pupil from now on, added if new; loaded() follows.
    void choose(const QString &name);
    // False when another pupil has the name.
    bool rename(const QString &name);
    // Keeps one of the pupil's own choices (the practice, the language).
    void setSetting(const QString &key, const QString &value);
    // Deletes the pupil's whole record, and goes on with the pupil seen
    // last, or `newcomer` when none is left.
    void forget(const QString &newcomer);
    // Writes every solved exercise of the pupil, of all days, to that file
    // as CSV in that format (the pupil's name its own), after `start`;
    // whole or not at all.
    enum class Saved { Whole, FileNotWritten, RecordNotRead };
    Saved save(const QString &path, const QByteArray &start, engine::CsvFormat format);

Q_SIGNALS:
    // What the pupil's earlier sessions left, the pupil's own choices, by
    // key, and every pupil of the record by name.
    void loaded(const QString &pupil, const engine::Earlier &earlier, const std::map<QString, QString> &settings,
                const QStringList &pupils);
    // One line for the pupil, or an empty one when all is well again: what
    // went wrong with the record or the class's server, and how many
    // exercises wait to be sent.
    void problemChanged(const QString &problem);

private:
    struct Worker;
    // Runs on the record's thread and waits for it.
    void wait(const std::function<void(Worker &)> &job);
    void load(const QString &name, const QString &newcomer);

    QThread m_thread;
    std::unique_ptr<Worker> m_worker;
    QString m_pupil;
    QStringList m_pupils;
};

} // namespace store
