// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives the main window as a pupil does: keys go to the control that has
// the focus, clicks to the control under the mouse, and the boxes the
// window would show are recorded instead.

#include "unit1.h"
#include "widgets.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

class Pupil
{
public:
    Pupil()
        : window(std::make_unique<TfMain>())
    {
        window->setDialogHook([this](ui::Form::Dialog kind, const QString &text) {
            (kind == ui::Form::Dialog::Message ? messages : errors) << text;
        });
        window->show();
    }

    // Call once after construction, inside the test function.
    bool ready() { return QTest::qWaitForWindowActive(window.get()); }

    void openWorkPage() { window->find<QAction>(QStringLiteral("MenuItem2"))->trigger(); }

    QLineEdit *edit(const QString &name) const { return window->find<QLineEdit>(name); }
    QLabel *label(const QString &name) const { return window->find<QLabel>(name); }
    ui::Memo *memo(const QString &name) const { return window->find<ui::Memo>(name); }
    QAction *item(const QString &name) const { return window->find<QAction>(name); }
    QWidget *widget(const QString &name) const { return window->find<QWidget>(name); }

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
    QString text(const QString &name) const { return ui::Form::text(window->findComponent(name)); }

    std::unique_ptr<TfMain> window;
    QStringList messages;
    QStringList errors;
};
