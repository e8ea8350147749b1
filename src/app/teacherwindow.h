// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The teacher's view of the class's record on the school's PostgreSQL
// server (brenvola --teacher), connected as the teacher's role with
// libpq's own configuration: every pupil of every class the role reads who
// worked this week, with the exercises of the week, when the pupil was last
// seen and a small grid of what the pupil has mastered; a pupil's Progress
// page on a double click; and Class -> Save Class Progress... as a CSV file.

#include "history.h"
#include "languages.h"
#include "server.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QTreeWidget;

class TeacherWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit TeacherWindow(QWidget *parent = nullptr);
    ~TeacherWindow() override;

    // Reads the pupils from the server again.
    void refresh();
    void setLanguage(const QString &code);

    // One row a pupil: class, pupil, exercises this week, last seen, mastery.
    QTreeWidget *pupilList() const { return m_list; }
    // What the server did not let the teacher see, in one sentence; empty when all is well.
    QString problem() const;
    // Opens the Progress page of the pupil of that row, as a double click does.
    QWidget *showPupil(int row);
    // The listed pupils as a CSV file a spreadsheet of the teacher's language opens.
    QByteArray classProgressFile() const;
    // Asks where to save the file; a test answers instead of the dialog.
    void setSaveHook(std::function<QString()> hook) { m_saveHook = std::move(hook); }
    void saveClassProgress();

    // The grid of a pupil's rules, multiplier by step kind, coloured by
    // how far each is learned.
    static QPixmap masteryGrid(const engine::Learner &learner, int square);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Row
    {
        store::Server::ClassPupil pupil;
        // What the pupil's exercises add up to, of all days.
        engine::Earlier earlier;
        int mastered = 0;
    };
    void retranslate();
    void fill();

    Languages m_languages;
    std::unique_ptr<store::Server> m_server;
    std::vector<Row> m_rows;
    QString m_readProblem;
    QLabel *m_heading;
    QLabel *m_problem;
    QTreeWidget *m_list;
    QMenu *m_classMenu;
    QAction *m_refresh;
    QAction *m_save;
    QAction *m_quit;
    std::function<QString()> m_saveHook;
};
