// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkitem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ui {

namespace {

// The caption as it is read: the mnemonic marks gone, a doubled one kept as
// the ampersand it shows.
QString readCaption(const QString &caption)
{
    // Walks the caption once; a lone & is dropped and a doubled one yields a single &: "Save &As"
    // reads "Save As", "Salt && Pepper" reads "Salt & Pepper", and a trailing & is dropped.
    QString read;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                read += caption[++i];
            continue;
        }
        read += caption[i];
    }
    return read;
}

// The widget, menu or menu bar, that holds the action among its own.
QWidget *holderOf(QAction *action)
{
    // Of the objects the action is attached to, only a menu or menu bar that lists it among its
    // own actions counts, and the first found wins; the cast to QWidget is never null there, as
    // both are widgets.
    for (QObject *owner : action->associatedObjects()) {
        auto *widget = qobject_cast<QWidget *>(owner);
        if ((qobject_cast<QMenu *>(owner) || qobject_cast<QMenuBar *>(owner)) && widget->actions().contains(action))
            return widget;
    }
    return nullptr;
}

// Qt calls the factory with the object's class name as key. Every menu gets a MenuNode; an action
// gets a CheckItem only while a menu holds it, so one in a menu bar, or held nowhere, is left to
// Qt's own interface.
QAccessibleInterface *menuFactory(const QString &key, QObject *object)
{
    if (key == QLatin1String("QMenu")) {
        if (auto *menu = qobject_cast<QMenu *>(object))
            return new MenuNode(menu);
        return nullptr;
    }
    auto *action = qobject_cast<QAction *>(object);
    if (key != QLatin1String("QAction") || !action)
        return nullptr;
    return qobject_cast<QMenu *>(holderOf(action)) ? new CheckItem(action) : nullptr;
}

} // namespace

CheckItem::CheckItem(QAction *action)
    : m_action(action)
{
}

QMenu *CheckItem::menu() const
{
    // The holding menu is looked up on every call rather than kept, so it follows the action to
    // wherever it stands now.
    return m_action ? qobject_cast<QMenu *>(holderOf(m_action)) : nullptr;
}

bool CheckItem::isValid() const
{
    // Invalid once the action is gone or no menu holds it.
    return m_action && menu();
}

QObject *CheckItem::object() const
{
    return m_action;
}

QWindow *CheckItem::window() const
{
    QMenu *owner = menu();
    return owner ? owner->windowHandle() : nullptr;
}

QAccessibleInterface *CheckItem::parent() const
{
    // The menu's interface comes from the factory above, so the item's parent is the MenuNode that
    // lists it.
    return QAccessible::queryAccessibleInterface(menu());
}

// An item that opens a submenu has that menu as its child.
QAccessibleInterface *CheckItem::child(int index) const
{
    // Only index 0 exists, and only when the action opens a submenu.
    if (index != 0 || !m_action || !m_action->menu())
        return nullptr;
    return QAccessible::queryAccessibleInterface(m_action->menu());
}

int CheckItem::childCount() const
{
    return m_action && m_action->menu() ? 1 : 0;
}

int CheckItem::indexOfChild(const QAccessibleInterface *child) const
{
    // Gives 0 only for the submenu's own interface; any other child, null included, gives -1.
    return child && m_action && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
}

QAccessibleInterface *CheckItem::childAt(int, int) const
{
    // Items are not found by point here; the menu's MenuNode::childAt() answers for them.
    return nullptr;
}

QString CheckItem::text(QAccessible::Text t) const
{
    if (!m_action)
        return {};
    switch (t) {
    case QAccessible::Name:
        // The name drops the mnemonic marks, so it is the caption as it is read.
        return readCaption(m_action->text());
    case QAccessible::Description:
        return m_action->statusTip();
    case QAccessible::Help:
        return m_action->whatsThis();
    case QAccessible::Accelerator:
        return m_action->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

void CheckItem::setText(QAccessible::Text, const QString &)
{
    // The program owns the item's texts.
}

QRect CheckItem::rect() const
{
    QMenu *owner = menu();
    if (!owner)
        return {};
    // actionGeometry() is in the menu's coordinates, and the rect is reported in screen ones, so
    // the corner is mapped to global.
    const QRect item = owner->actionGeometry(m_action);
    return {owner->mapToGlobal(item.topLeft()), item.size()};
}

QAccessible::Role CheckItem::role() const
{
    // Checkable is tested first: a checkable action reports CheckBox whatever else it is.
    if (m_action && m_action->isCheckable())
        return QAccessible::CheckBox;
    if (m_action && m_action->isSeparator())
        return QAccessible::Separator;
    return QAccessible::MenuItem;
}

QAccessible::State CheckItem::state() const
{
    QAccessible::State state;
    QMenu *owner = menu();
    if (!m_action || !owner)
        return state;
    // Invisible when the menu is not shown or the action is hidden.
    state.invisible = !owner->isVisible() || !m_action->isVisible();
    state.disabled = !m_action->isEnabled();
    // A separator keeps only visibility and the enabled state: it never takes focus, is checked or
    // opens a popup.
    if (m_action->isSeparator())
        return state;
    state.focusable = true;
    // Focused means the action the menu holds as active.
    state.focused = owner->activeAction() == m_action;
    state.hasPopup = m_action->menu() != nullptr;
    state.checkable = m_action->isCheckable();
    state.checked = m_action->isChecked();
    return state;
}

void *CheckItem::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; every other type gives null.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList CheckItem::actionNames() const
{
    // One action name at most: show-menu for a submenu, toggle for a checkable item, press
    // otherwise; a separator has none.
    if (!m_action || m_action->isSeparator())
        return {};
    if (m_action->menu())
        return {showMenuAction()};
    return {m_action->isCheckable() ? toggleAction() : pressAction()};
}

void CheckItem::doAction(const QString &actionName)
{
    QMenu *owner = menu();
    // Does nothing for a disabled item or a name that actionNames() does not list.
    if (!m_action || !owner || !m_action->isEnabled() || !actionNames().contains(actionName))
        return;
    // A submenu opens by becoming the menu's active action; any other item triggers, which also
    // toggles a checkable one.
    if (m_action->menu())
        owner->setActiveAction(m_action);
    else
        m_action->trigger();
}

QStringList CheckItem::keyBindingsForAction(const QString &actionName) const
{
    // Only the item's own shortcut, and only for a name the item has.
    if (!m_action || !actionNames().contains(actionName) || m_action->shortcut().isEmpty())
        return {};
    return {m_action->shortcut().toString(QKeySequence::NativeText)};
}

// ---- The menu ------------------------------------------------------------

MenuNode::MenuNode(QMenu *menu)
    : QAccessibleWidget(menu, QAccessible::PopupMenu)
{
}

QMenu *MenuNode::menu() const
{
    return qobject_cast<QMenu *>(object());
}

int MenuNode::childCount() const
{
    // Counts every action, separators too, so the count matches the indices child() takes.
    return int(menu()->actions().size());
}

QAccessibleInterface *MenuNode::child(int index) const
{
    const QList<QAction *> actions = menu()->actions();
    if (index < 0 || index >= actions.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(actions.at(index));
}

int MenuNode::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // An interface that is not for an action of this menu gives -1, from indexOf().
    return int(menu()->actions().indexOf(qobject_cast<QAction *>(child->object())));
}

QAccessibleInterface *MenuNode::childAt(int x, int y) const
{
    // x and y are screen coordinates, mapped into the menu's before asking which action lies
    // there.
    QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

// The item that opens the menu, in the menu bar or the menu above.
QAccessibleInterface *MenuNode::parent() const
{
    // The parent is taken from the holder's interface at the opener's index, so it is the same
    // item the holder hands out as that child; with no holder, the widget's usual parent stands.
    QAction *opener = menu()->menuAction();
    if (QWidget *holder = opener ? holderOf(opener) : nullptr) {
        if (QAccessibleInterface *above = QAccessible::queryAccessibleInterface(holder))
            return above->child(int(holder->actions().indexOf(opener)));
    }
    return QAccessibleWidget::parent();
}

QString MenuNode::text(QAccessible::Text t) const
{
    const QString text = QAccessibleWidget::text(t);
    // A menu without a name of its own is named by its window title.
    if (text.isEmpty() && t == QAccessible::Name)
        return menu()->windowTitle();
    return text;
}

void hearCheckItems()
{
    // Written against Qt 6.4; a Qt that tells a menu's check items itself
    // needs none of this (see whether it does before raising the bound).
    if (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
        return;
    // The static's initializer runs only on the first call, so the factory is installed once
    // however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(&menuFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui
