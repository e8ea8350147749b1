// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives the main window as a pupil does: keys go to the control that has
// the focus, clicks to the control under the mouse, and the boxes the
// window would show are recorded instead.

#include "mainwindow.h"
#include "shown.h"
#include "widgets.h"
#include "zoomsetting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// The settings a window reads and writes go to Qt's test location, never
// to the user's, and a new pupil starts with none kept from an earlier test.
inline std::unique_ptr<MainWindow> freshWindow(std::uint64_t seed = 1)
{
    QStandardPaths::setTestModeEnabled(true);
    app::keepZoom(100);
    return std::make_unique<MainWindow>(seed);
}

class Pupil
{
public:
    // The seed sets the exercises the tutor chooses; tests choose it.
    explicit Pupil(std::uint64_t seed = 1)
        : window(freshWindow(seed))
    {
        window->setDialogHook([this](ui::Form::Dialog kind, const QString &text) {
            (kind == ui::Form::Dialog::Message ? messages : errors) << text;
        });
        window->show();
    }

    // Call once after construction, inside the test function.
    bool ready() { return QTest::qWaitForWindowActive(window.get()); }

    void openWorkPage() { window->findChild<QAction *>(QStringLiteral("WorkPageItem"))->trigger(); }

    QLineEdit *edit(const QString &name) const { return window->findChild<QLineEdit *>(name); }
    QLabel *label(const QString &name) const { return window->findChild<QLabel *>(name); }
    ui::Memo *memo(const QString &name) const { return window->findChild<ui::Memo *>(name); }
    QAction *item(const QString &name) const { return window->findChild<QAction *>(name); }
    QWidget *widget(const QString &name) const { return window->findChild<QWidget *>(name); }

    QString focused() const
    {
        const QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    void type(const QString &keys)
    {
        for (const QChar key : keys)
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    void click(const QString &name) { QTest::mouseClick(widget(name), Qt::LeftButton); }

    // Pastes into the focused control with Ctrl+V. False where the platform
    // has no clipboard to paste from.
    bool paste(const QString &text)
    {
        QApplication::clipboard()->setText(text);
        if (QApplication::clipboard()->text() != text)
            return false;
        press(Qt::Key_V, Qt::ControlModifier);
        return true;
    }

    // Chooses items of a cell's context menu ("Undo", "Paste", "Select
    // All"), each from a menu opened afresh, as right clicks and clicks
    // on the items do: a right click hands the cell the focus, which the
    // tutor may send back, and the item then acts on the cell whoever has
    // the focus. False when an item is missing or disabled.
    bool contextMenu(const QString &cell, const QStringList &items)
    {
        QLineEdit *target = edit(cell);
        for (const QString &caption : items) {
            target->setFocus(Qt::MouseFocusReason);
            const std::unique_ptr<QMenu> menu(target->createStandardContextMenu());
            QAction *chosen = nullptr;
            for (QAction *action : menu->actions()) {
                if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == caption)
                    chosen = action;
            }
            if (!chosen || !chosen->isEnabled())
                return false;
            chosen->trigger();
        }
        return true;
    }

    // Plays what a pupil does, written as words: "@Emd1" clicks a cell,
    // "Tab", "BackTab", "Backspace", "Home" and "End" press keys, "SelectAll"
    // presses Ctrl+A, anything else is typed as it stands. "@Emd1 7 Tab"
    // clicks Emd1, types 7, presses TAB.
    void play(const QString &script)
    {
        for (const QString &word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (word.startsWith(QLatin1Char('@')))
                click(word.mid(1));
            else if (word == QLatin1String("Tab"))
                press(Qt::Key_Tab);
            else if (word == QLatin1String("BackTab"))
                press(Qt::Key_Backtab, Qt::ShiftModifier);
            else if (word == QLatin1String("Backspace"))
                press(Qt::Key_Backspace);
            else if (word == QLatin1String("Home"))
                press(Qt::Key_Home);
            else if (word == QLatin1String("End"))
                press(Qt::Key_End);
            else if (word == QLatin1String("SelectAll"))
                press(Qt::Key_A, Qt::ControlModifier);
            else
                type(word);
        }
    }

    // Types the multiplicand from the leftmost cell, then the multiplier,
    // and moves on to the product as the TAB key does.
    void setExercise(const QString &multiplicand, const QString &multiplier)
    {
        click(QStringLiteral("Emd%1").arg(multiplicand.size()));
        type(multiplicand);
        type(multiplier);
        press(Qt::Key_Tab);
    }

    bool shown(const QString &name) const { return ui::Form::isShown(widget(name)); }

    // The cells of a family that are hidden, as "Emd4 Emd3".
    QString hidden(const QString &prefix, int count) const
    {
        QStringList names;
        for (int p = count; p >= 1; --p) {
            const QString name = prefix + QString::number(p);
            if (!shown(name))
                names << name;
        }
        return names.join(QLatin1Char(' '));
    }

    // The texts of a family from the left, as "1|0|0|3".
    QString texts(const QString &prefix, int count) const
    {
        QStringList values;
        for (int p = count; p >= 1; --p)
            values << text(prefix + QString::number(p));
        return values.join(QLatin1Char('|'));
    }
    QString text(const QString &name) const { return shownText(window->findChild<QObject *>(name)); }

    std::unique_ptr<MainWindow> window;
    QStringList messages;
    QStringList errors;
};
