// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A menu's check item as a screen reader should hear it: a check box, checked
// or not. Qt 6.4 hands a checkable menu item to the desktop's accessibility
// bus as a plain menu item whose check is told only when it is set, so an
// item that is off says nothing of being a switch at all.

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;

namespace ui {

class CheckItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit CheckItem(QAction *action);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QMenu *menu() const;

    QPointer<QAction> m_action;
};

// Has every checkable item of a menu heard as a check item; once for the
// application, before the first screen reader asks. Only for Qt before 6.8.
void hearCheckItems();

} // namespace ui
