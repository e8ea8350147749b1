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

#include <QDialog>
#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QTreeWidget;

// What the teacher sets for a class, applied by every tutor of the class:
// Show Answer allowed or not, the Digits and the Multipliers of practice
// fixed or left free. Shows the settings the server has for the class
// chosen.
class ClassSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    using Reader = std::function<std::map<QString, QString>(const QString &className)>;
    ClassSettingsDialog(const QStringList &classes, Reader read, QWidget *parent = nullptr);

    QString className() const;
    // As Server::setClassSettings takes them.
    std::map<QString, QString> settings() const;
    void setSettings(const std::map<QString, QString> &settings);

    QComboBox *classBox() const { return m_class; }
    QCheckBox *answerBox() const { return m_answer; }
    QComboBox *digitsBox() const { return m_digits; }
    QComboBox *multipliersBox() const { return m_multipliers; }

private:
    Reader m_read;
    QComboBox *m_class;
    QCheckBox *m_answer;
    QComboBox *m_digits;
    QComboBox *m_multipliers;
};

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
    // Class -> Class Settings...: the dialog, shown; its OK sends the
    // settings to the server.
    ClassSettingsDialog *editClassSettings();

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
    QAction *m_classSettings;
    QAction *m_quit;
    std::function<QString()> m_saveHook;
};
