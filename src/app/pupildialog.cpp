// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupildialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Keeps the check it is given and starts the edit with the current name. For a new pupil that name
// is empty.
PupilDialog::PupilDialog(const QString &title, const QString &prompt, const QString &name, ProblemOf problemOf,
                         QWidget *parent)
    : QDialog(parent)
    , m_problemOf(std::move(problemOf))
    , m_name(new QLineEdit(name, this))
    , m_problem(new QLabel(this))
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    auto *caption = new QLabel(prompt, this);
    // The buddy link sends the caption's focus and accessible name to the edit.
    caption->setBuddy(m_name);
    caption->setWordWrap(true);
    layout->addWidget(caption);
    m_name->setMaxLength(LongestName);
    layout->addWidget(m_name);
    m_problem->setWordWrap(true);
    // Hidden until a typed name is refused.
    m_problem->hide();
    layout->addWidget(m_problem);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The OK button reaches the overridden accept, which may keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &PupilDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PupilDialog::reject);
    layout->addWidget(buttons);
}

QString PupilDialog::name() const
{
    // Leading and trailing spaces are dropped, so a name of spaces alone is empty.
    return m_name->text().trimmed();
}

void PupilDialog::accept()
{
    // Only a name the check finds no problem with closes the dialog. Otherwise it stays open with
    // the sentence shown and focus back in the edit.
    const QString problem = m_problemOf(name());
    if (problem.isEmpty()) {
        QDialog::accept();
        return;
    }
    // Said in the dialog, and to a screen reader through the edit.
    m_problem->setText(problem);
    m_problem->show();
    m_name->setAccessibleDescription(problem);
    m_name->setFocus();
}
