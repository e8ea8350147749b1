// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Builds menus and their actions the way the window wants them, and says
// their captions again in another language. Each command's action runs
// through the window's event contract: not while a box is open, and an
// error is shown in a box.

#include <QPointer>
#include <QVariant>

#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;

namespace ui {
class Form;
}

class MenuBuilder
{
public:
    // Captions and tips are marked with QT_TRANSLATE_NOOP in this context.
    MenuBuilder(ui::Form &window, const char *context);

    // A menu of the menu bar, or of another menu.
    QMenu *menu(QMenu *parent, const char *name, const char *caption);
    // A command, and one that is switched on and off.
    QAction *command(QMenu *menu, const char *name, const char *caption, const char *shortcuts,
                     std::function<void()> run, const char *tip = nullptr);
    QAction *toggle(QMenu *menu, const char *name, const char *caption, bool checked, std::function<void(bool)> run,
                    const char *tip = nullptr);

    // One of several, the choice in each item's data; `untranslated`
    // captions (each language's own name) stay as they are.
    struct Choice
    {
        const char *name;
        const char *caption;
        QVariant value;
        const char *tip = nullptr;
    };
    QActionGroup *choices(QMenu *menu, const std::vector<Choice> &items, const QVariant &checked,
                          std::function<void(const QVariant &)> run, bool untranslated = false);

    // Every caption and tip in the language now installed.
    void retranslate();

private:
    QAction *add(QMenu *menu, const char *name, const char *caption, const char *tip, bool untranslated);
    // Puts the action into the menu (nullptr: the menu bar) with its texts.
    void place(QMenu *menu, QAction *action, const char *name, const char *caption, const char *tip,
               bool untranslated);
    void bind(QAction *action, std::function<void()> run);

    struct Texts
    {
        QPointer<QAction> action;
        const char *caption;
        const char *tip;
        bool untranslated;
    };

    ui::Form &m_window;
    const char *m_context;
    std::vector<Texts> m_texts;
};
