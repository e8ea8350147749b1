// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMainWindow>

#include <functional>

class QAction;
class QLineEdit;

namespace ui {

class PageContainer;

// The window's side of the event contract the handlers are written against:
// - a cell's change handler runs for the pupil's edits only, never for a text
//   the program assigns, and assigning the text a cell holds changes nothing;
// - enter and leave handlers run for every move of the focus between the
//   window's controls, the program's moves included, synchronously: a move
//   requested inside a handler runs the leave handler of the cell losing the
//   focus, then the enter handler of the cell gaining it; when the handlers
//   send the focus elsewhere than Qt's move was going, a screen reader is
//   told last of the control that has the focus, once the event loop runs;
// - an error that leaves a handler is shown in an error box and the window
//   goes on.
class Form : public QMainWindow
{
    Q_OBJECT
public:
    using Handler = std::function<void(QObject *sender)>;
    enum class Event { Change, Enter, Exit, Click };
    enum class Dialog { Message, Error };
    // Receives the boxes instead of the screen, for tests and tools.
    using DialogHook = std::function<void(Dialog kind, const QString &text)>;

    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // Events
    void bind(QObject *component, Event event, Handler handler);
    // Moves the focus unless the control cannot take it (hidden, disabled,
    // or on a page that is not shown); such a request is ignored. A move to
    // the control that has the focus leaves it and enters it again, as a
    // move of the program.
    void moveFocus(QWidget *control);
    // True while the program's own focus move is being carried out: a leave
    // handler can tell the pupil leaving a cell from the program moving on.
    bool focusMovedByProgram() const { return m_programFocusMoves > 0; }
    // The control whose focus-in is being handled, while its enter handler
    // runs: a screen reader reads that control whole once the handler is
    // done. Null for a move the program makes to the control that has the
    // focus already, of which a screen reader hears nothing by itself.
    QWidget *focusArriving() const { return m_arriving; }

    // Texts, visibility and colours; a missing component is skipped.
    static void setText(QObject *component, const QString &text);
    static void setShown(QWidget *control, bool shown);
    static bool isShown(const QWidget *control);
    static void setEditColor(QLineEdit *edit, const QColor &color);
    static void setBorderNone(QLineEdit *edit);
    // The edits' default look: framed, on the window background colour.
    static void restoreEditDefault(QLineEdit *edit);
    static QColor windowColor();

    // Pages
    void setPageContainer(PageContainer *pages);
    PageContainer *pageContainer() const { return m_pages; }
    bool selectPage(const QString &name);

    // Puts the menu bar in keyboard mode, as F10 does.
    void openMenuBar();
    // Has a screen reader say the name of each menu of the menu bar that
    // the keyboard opens; once, after the menus are made.
    void nameMenusOpened();

    // Boxes
    void showMessage(const QString &text);
    void showError(const QString &text);
    void setDialogHook(DialogHook hook) { m_dialogHook = std::move(hook); }
    // A question answered Yes or No; tests answer it through the hook.
    bool ask(const QString &question);
    void setQuestionHook(std::function<bool(const QString &question)> hook) { m_questionHook = std::move(hook); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const Handler *handlerFor(QObject *component, Event event) const;
    void dispatch(QObject *component, Event event, QObject *sender);
    bool canTakeFocus(const QWidget *control) const;
    QWidget *pageOf(const QWidget *control) const;
    void announceFocusLater();

    QHash<QObject *, QHash<int, Handler>> m_handlers;
    PageContainer *m_pages = nullptr;
    QWidget *m_shownPage = nullptr;
    // The control whose enter handler ran last and whose leave handler has not.
    QWidget *m_entered = nullptr;
    // The control in hand on each page that another page replaced; in hand
    // again, without its handlers, when its page comes back.
    QHash<QWidget *, QWidget *> m_parked;
    int m_programFocusMoves = 0;
    QWidget *m_arriving = nullptr;
    // Focus events seen, to tell whether Qt delivered a move's events.
    int m_focusEvents = 0;
    bool m_focusAnnouncement = false; // one is on its way
    DialogHook m_dialogHook;
    std::function<bool(const QString &question)> m_questionHook;
};

} // namespace ui
