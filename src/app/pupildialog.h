// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Asks for a pupil's name. A name that will not do (empty, or another
// pupil's) is said in one sentence in the dialog, which stays open.

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;

class PupilDialog : public QDialog
{
    Q_OBJECT
public:
    // The sentence why a name will not do; empty when it will.
    using ProblemOf = std::function<QString(const QString &name)>;

    PupilDialog(const QString &title, const QString &prompt, const QString &name, ProblemOf problemOf,
                QWidget *parent = nullptr);

    QString name() const;

    // Pupils' names are at most this long.
    static constexpr int LongestName = 60;

    void accept() override;

private:
    ProblemOf m_problemOf;
    QLineEdit *m_name;
    QLabel *m_problem;
};
