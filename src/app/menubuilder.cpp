// SPDX-License-Identifier: GPL-3.0-or-later
#include "menubuilder.h"

#include "form.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

MenuBuilder::MenuBuilder(ui::Form &window, const char *context)
    : m_window(window)
    , m_context(context)
{
}

QMenu *MenuBuilder::menu(QMenu *parent, const char *name, const char *caption)
{
    // The menu is parented to the window, which owns it from here on. Only the menu's own opening
    // action is placed in the parent menu or the menu bar.
    auto *menu = new QMenu(&m_window);
    // The name gets a suffix, so "file" gives a menu called "fileMenu" while its opening action is
    // called "file".
    menu->setObjectName(QString::fromLatin1(name) + QLatin1String("Menu"));
    QAction *opens = menu->menuAction();
    place(parent, opens, name, caption, nullptr, false);
    return menu;
}

QAction *MenuBuilder::add(QMenu *menu, const char *name, const char *caption, const char *tip, bool untranslated)
{
    auto *action = new QAction(&m_window);
    place(menu, action, name, caption, tip, untranslated);
    return action;
}

void MenuBuilder::place(QMenu *menu, QAction *action, const char *name, const char *caption, const char *tip,
                        bool untranslated)
{
    action->setObjectName(QString::fromLatin1(name));
    if (menu)
        menu->addAction(action);
    else
        m_window.menuBar()->addAction(action);
    // The texts are kept so that retranslate() can set them again later. The QPointer lets
    // retranslate() skip any entry whose action has since been deleted.
    m_texts.push_back({action, caption, tip, untranslated});
    // An untranslated caption is shown as its UTF-8 text stands, such as a language's own name,
    // and is never looked up in the translations.
    action->setText(untranslated ? QString::fromUtf8(caption) : QCoreApplication::translate(m_context, caption));
    if (tip)
        action->setStatusTip(QCoreApplication::translate(m_context, tip));
}

void MenuBuilder::bind(QAction *action, std::function<void()> run)
{
    // The command ignores the QObject the window passes in, so `run` needs nothing from the event.
    m_window.bind(action, ui::Form::Event::Click, [run = std::move(run)](QObject *) { run(); });
}

QAction *MenuBuilder::command(QMenu *menu, const char *name, const char *caption, const char *shortcuts,
                        std::function<void()> run, const char *tip)
{
    QAction *action = add(menu, name, caption, tip, false);
    if (shortcuts)
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(shortcuts), QKeySequence::PortableText));
    bind(action, std::move(run));
    return action;
}

QAction *MenuBuilder::toggle(QMenu *menu, const char *name, const char *caption, bool checked, std::function<void(bool)> run,
                       const char *tip)
{
    QAction *action = add(menu, name, caption, tip, false);
    action->setCheckable(true);
    action->setChecked(checked);
    // The command gets the state the action has when it runs, not the `checked` value it was built
    // with.
    bind(action, [action, run = std::move(run)] { run(action->isChecked()); });
    return action;
}

QActionGroup *MenuBuilder::choices(QMenu *menu, const std::vector<Choice> &items, const QVariant &checked,
                             std::function<void(const QVariant &)> run, bool untranslated)
{
    auto *group = new QActionGroup(&m_window);
    for (const Choice &item : items) {
        QAction *action = add(menu, item.name, item.caption, item.tip, untranslated);
        action->setCheckable(true);
        // The item whose value equals `checked` starts checked; if no value equals it, every item
        // starts unchecked.
        action->setChecked(item.value == checked);
        action->setData(item.value);
        group->addAction(action);
        // Each action's lambda holds its own copy of `run`, because every item shares the same
        // callback.
        bind(action, [action, run] { run(action->data()); });
    }
    return group;
}

void MenuBuilder::retranslate()
{
    for (const Texts &texts : m_texts) {
        if (!texts.action)
            continue;
        // Untranslated captions keep their text here too, but their tips are still translated
        // again.
        if (!texts.untranslated)
            texts.action->setText(QCoreApplication::translate(m_context, texts.caption));
        if (texts.tip)
            texts.action->setStatusTip(QCoreApplication::translate(m_context, texts.tip));
    }
}
