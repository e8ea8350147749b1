// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkitem.h"

#include <QAction>
#include <QMenu>

namespace ui {

namespace {

// The caption as it is read: the mnemonic marks gone, a doubled one kept as
// the ampersand it shows.
QString readCaption(const QString &caption)
{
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

QAccessibleInterface *checkItemFactory(const QString &key, QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    if (key != QLatin1String("QAction") || !action || !action->isCheckable())
        return nullptr;
    for (QObject *owner : action->associatedObjects()) {
        if (qobject_cast<QMenu *>(owner))
            return new CheckItem(action);
    }
    return nullptr;
}

} // namespace

CheckItem::CheckItem(QAction *action)
    : m_action(action)
{
}

QMenu *CheckItem::menu() const
{
    if (!m_action)
        return nullptr;
    for (QObject *owner : m_action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(owner))
            return menu;
    }
    return nullptr;
}

bool CheckItem::isValid() const
{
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
    return QAccessible::queryAccessibleInterface(menu());
}

QAccessibleInterface *CheckItem::child(int) const
{
    return nullptr;
}

int CheckItem::childCount() const
{
    return 0;
}

int CheckItem::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *CheckItem::childAt(int, int) const
{
    return nullptr;
}

QString CheckItem::text(QAccessible::Text t) const
{
    if (!m_action)
        return {};
    switch (t) {
    case QAccessible::Name:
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
    const QRect item = owner->actionGeometry(m_action);
    return {owner->mapToGlobal(item.topLeft()), item.size()};
}

QAccessible::Role CheckItem::role() const
{
    return QAccessible::CheckBox;
}

QAccessible::State CheckItem::state() const
{
    QAccessible::State state;
    QMenu *owner = menu();
    if (!m_action || !owner)
        return state;
    state.invisible = !owner->isVisible() || !m_action->isVisible();
    state.disabled = !m_action->isEnabled();
    state.focusable = true;
    state.focused = owner->activeAction() == m_action;
    state.checkable = true;
    state.checked = m_action->isChecked();
    return state;
}

void *CheckItem::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList CheckItem::actionNames() const
{
    return {toggleAction()};
}

void CheckItem::doAction(const QString &actionName)
{
    if (m_action && m_action->isEnabled() && (actionName == toggleAction() || actionName == pressAction()))
        m_action->trigger();
}

QStringList CheckItem::keyBindingsForAction(const QString &actionName) const
{
    if (!m_action || actionName != toggleAction() || m_action->shortcut().isEmpty())
        return {};
    return {m_action->shortcut().toString(QKeySequence::NativeText)};
}

void hearCheckItems()
{
    // Written against Qt 6.4; a Qt that tells a menu's check items itself
    // needs none of this (see whether it does before raising the bound).
    if (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
        return;
    static const bool installed = [] {
        QAccessible::installFactory(&checkItemFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui
