// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A menu and its items as a screen reader should hear them, for Qt before
// 6.8. Qt 6.4 hands a checkable menu item to the desktop's accessibility bus
// as a plain menu item whose check is told only when it is set, so an item
// that is off says nothing of being a switch at all; and a menu finds among
// its children only what it made itself, so an item told as a check box is
// no child of its menu (index -1), which Orca drops unread as a zombie.
// Here a menu's items are its own: a check item is a check box, checked or
// not, at its place in its menu, and the other items are menu items.

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>

class QAction;
class QMenu;

namespace ui {

// One action of a menu: a check box when it can be checked, a separator, or
// a menu item, whose child is its submenu.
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

// A menu whose children are its actions, each a CheckItem, at their places.
class MenuNode : public QAccessibleWidget
{
public:
    explicit MenuNode(QMenu *menu);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text t) const override;

private:
    QMenu *menu() const;
};

// Has every menu and its items heard so; once for the application, before
// the first screen reader asks. Only for Qt before 6.8.
void hearCheckItems();

} // namespace ui
