// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a component shows, as a pupil sees it.

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

// The text of an edit, a label, a memo or a menu item; none for anything else.
inline QString shownText(const QObject *component)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(component))
        return edit->text();
    if (const auto *label = qobject_cast<const QLabel *>(component))
        return label->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(component))
        return memo->toPlainText();
    if (const auto *item = qobject_cast<const QAction *>(component))
        return item->text();
    return {};
}

// The colour an edit is filled with.
inline QColor background(const QLineEdit *edit)
{
    return edit->palette().color(QPalette::Base);
}
