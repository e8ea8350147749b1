// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "checkitem.h"
#include "widgets.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QSplitter>

#include <exception>
#include <stdexcept>
#include <utility>

namespace ui {

namespace {

// Focus changes that do not move the focus between the window's controls:
// the window losing or regaining activation, a menu or popup opening.
bool isWindowFocusChange(const QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return true;
    default:
        return false;
    }
}

class ProgramFocusMove
{
public:
    explicit ProgramFocusMove(int &depth) : m_depth(depth) { ++m_depth; }
    ~ProgramFocusMove() { --m_depth; }
    ProgramFocusMove(const ProgramFocusMove &) = delete;
    ProgramFocusMove &operator=(const ProgramFocusMove &) = delete;

private:
    int &m_depth;
};

QString boxTitle()
{
    return QApplication::applicationDisplayName();
}

} // namespace

Form::Form(QWidget *parent)
    : QMainWindow(parent)
{
    hearCheckItems();
    // F10 opens the menu bar, the desktop's way to reach the menu without a mouse.
    auto *openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenu, &QShortcut::activated, this, &Form::openMenuBar);
}

Form::~Form() = default;

void Form::openMenuBar()
{
    // The menu bar takes the keyboard when Alt is pressed and released on its
    // own; F10 does the same.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &override);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
    // In keyboard mode the bar marks the item in hand only to a style that
    // draws it so; the desktop's style shows nothing, and the pupil cannot
    // see where the arrow keys start. The item made active is drawn
    // highlighted, as after a click.
    auto *bar = qobject_cast<QMenuBar *>(menuWidget());
    if (bar && bar->hasFocus() && bar->activeAction() && !bar->activeAction()->menu())
        bar->setActiveAction(bar->activeAction());
}

void Form::nameMenusOpened()
{
    auto *bar = qobject_cast<QMenuBar *>(menuWidget());
    if (!bar)
        return;
    for (QAction *item : bar->actions()) {
        QMenu *menu = item->menu();
        if (!menu)
            continue;
        // Qt opens a menu of the bar from the keyboard with its first item
        // highlighted, and tells screen readers of that item only: moving
        // along the bar, Orca says "New Exercise" and never "Practice".
        // The menu opens with nothing highlighted, as the desktop's own
        // menus do, and the bar's item is told; Down goes to the first item.
        connect(menu, &QMenu::aboutToShow, this, [this, bar, menu, item] {
            QMetaObject::invokeMethod(this, [bar, menu, item] {
                if (!menu->isVisible() || !menu->activeAction() || menu->activeAction() != menu->actions().value(0)
                    || bar->activeAction() != item)
                    return;
                menu->setActiveAction(nullptr);
                QAccessibleEvent told(bar, QAccessible::Focus);
                told.setChild(int(bar->actions().indexOf(item)));
                QAccessible::updateAccessibility(&told);
            }, Qt::QueuedConnection);
        });
    }
}

void Form::bind(QObject *component, Event event, Handler handler)
{
    Q_ASSERT(component && handler);
    m_handlers[component].insert(int(event), std::move(handler));
    switch (event) {
    case Event::Change:
        if (auto *edit = qobject_cast<QLineEdit *>(component)) {
            // textEdited, not textChanged: the program's own setText must not run the handler.
            connect(edit, &QLineEdit::textEdited, this, [this, edit] { dispatch(edit, Event::Change, edit); });
        }
        break;
    case Event::Enter:
    case Event::Exit:
        component->removeEventFilter(this);
        component->installEventFilter(this);
        break;
    case Event::Click:
        if (auto *item = qobject_cast<QAction *>(component)) {
            connect(item, &QAction::triggered, this, [this, item] { dispatch(item, Event::Click, item); });
        }
        break;
    }
}

const Form::Handler *Form::handlerFor(QObject *component, Event event) const
{
    const auto handlers = m_handlers.constFind(component);
    if (handlers == m_handlers.cend())
        return nullptr;
    const auto handler = handlers->constFind(int(event));
    return handler == handlers->cend() ? nullptr : &*handler;
}

void Form::dispatch(QObject *component, Event event, QObject *sender)
{
    const Handler *handler = handlerFor(component, event);
    if (!handler)
        return;
    // A shortcut can fire while a box is open (Escape meant for the box, for
    // one); the window's commands wait until the box is answered.
    if (event == Event::Click && QApplication::activeModalWidget())
        return;
    // Qt's event loop must never see an exception; an error ends the handler
    // and is shown to the pupil, and the window goes on.
    try {
        (*handler)(sender);
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        showError(tr("Something went wrong, but the program can go on."));
    }
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return QMainWindow::eventFilter(watched, event);
    auto *control = qobject_cast<QWidget *>(watched);
    const auto *focusEvent = static_cast<QFocusEvent *>(event);
    ++m_focusEvents;
    // Where Qt's move is going, and whose focus Qt will announce when the
    // handlers are done.
    QWidget *const aimedAt = QApplication::focusWidget();
    if (event->type() == QEvent::FocusIn) {
        if (isWindowFocusChange(focusEvent) && control == m_entered)
            return false;
        // An empty cell reached by Tab has nothing to select, but its
        // focus-in selects all the same and tells screen readers of a
        // selection and a caret before Qt tells them of the focus: Orca then
        // takes the cell in hand from the caret without a word. It comes in
        // as the program's moves do, with nothing selected.
        if (auto *edit = qobject_cast<QLineEdit *>(control); edit && edit->text().isEmpty()) {
            const Qt::FocusReason reason = focusEvent->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
                --m_focusEvents;
                QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
                QCoreApplication::sendEvent(control, &plain);
                return true;
            }
        }
        // Back on the page left: the control left there is in hand again,
        // as it was, without entering it anew.
        if (QWidget *page = pageOf(control); page && m_parked.contains(page)) {
            if (m_parked.take(page) == control && control == QApplication::focusWidget()) {
                m_entered = control;
                return false;
            }
        }
        // A focus-in that arrives after the handlers of the move that caused
        // it have sent the focus on, or hidden the control, is stale.
        if (control != QApplication::focusWidget() || control->isHidden())
            return false;
        m_entered = control;
        QWidget *const outer = std::exchange(m_arriving, control);
        dispatch(control, Event::Enter, control);
        m_arriving = outer;
        // A screen reader hears of the control before the caret and
        // selection events its own focus-in handling sends: told of those
        // first, Orca takes the control in hand without a word, and the
        // focus event after them tells it nothing new.
        if (QApplication::focusWidget() == control && control->isVisible()) {
            QAccessibleEvent told(control, QAccessible::Focus);
            QAccessible::updateAccessibility(&told);
        }
    } else {
        // A control that lost the focus before its enter handler ran (the
        // program moved the focus on at once) has nothing to leave.
        if (isWindowFocusChange(focusEvent) || control != m_entered)
            return false;
        m_entered = nullptr;
        // Choosing another page is no move between the cells: the control
        // is not left, and waits for the pupil to come back to its page.
        if (QWidget *page = pageOf(control); page && page != m_shownPage) {
            m_parked.insert(page, control);
            return false;
        }
        dispatch(control, Event::Exit, control);
    }
    if (QApplication::focusWidget() != aimedAt)
        announceFocusLater();
    return false;
}

void Form::announceFocusLater()
{
    // Qt still has a control to tell screen readers of once the event in
    // hand is over: the one a move was aimed at when a handler sent the
    // focus elsewhere (a pupil held in an empty cell, a cell that sends the
    // pupil back), or the menu bar's item after a command chosen there. The
    // control that really has the focus is told after that, last.
    if (m_focusAnnouncement)
        return;
    m_focusAnnouncement = true;
    QMetaObject::invokeMethod(this, [this] {
        m_focusAnnouncement = false;
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != this || !focus->isVisible())
            return;
        QAccessibleEvent told(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&told);
    }, Qt::QueuedConnection);
}

QWidget *Form::pageOf(const QWidget *control) const
{
    return m_pages ? m_pages->pageOf(control) : nullptr;
}

bool Form::canTakeFocus(const QWidget *control) const
{
    if (!control || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus)
        return false;
    if (!control->isVisibleTo(this))
        return false;
    const QWidget *page = pageOf(control);
    return !page || page == m_shownPage;
}

void Form::moveFocus(QWidget *control)
{
    if (!canTakeFocus(control))
        return;
    const ProgramFocusMove move(m_programFocusMoves);
    if (control == m_entered && control == focusWidget()) {
        // Qt sends no events for a move to where the focus is; the program
        // still wants the control entered afresh (a new exercise set while
        // the pupil is in the cell it starts from).
        m_entered = nullptr;
        dispatch(control, Event::Exit, control);
        if (focusWidget() == control && !m_entered) {
            m_entered = control;
            dispatch(control, Event::Enter, control);
        }
        return;
    }
    const int focusEventsBefore = m_focusEvents;
    control->setFocus(Qt::OtherFocusReason);
    // Qt delivered the move's events, though a box opened by a handler may
    // have taken the activation away meanwhile.
    if (isActiveWindow() || control == m_entered || m_focusEvents != focusEventsBefore)
        return;
    // In a window that is not active (a box was just closed and the desktop
    // has not handed the activation back yet) Qt only notes the focus for
    // later and sends no focus events. The handlers still run now, leave
    // then enter, as they would in an active window.
    if (QWidget *left = std::exchange(m_entered, nullptr))
        dispatch(left, Event::Exit, left);
    // The leave handler may have sent the focus elsewhere already.
    if (focusWidget() == control && !m_entered) {
        m_entered = control;
        dispatch(control, Event::Enter, control);
    }
}

void Form::setText(QObject *component, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(component)) {
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto *label = qobject_cast<QLabel *>(component)) {
        if (label->text() != text)
            label->setText(text);
    }
}

void Form::setShown(QWidget *control, bool shown)
{
    // Handlers set what they need at every step; a control already so costs
    // nothing, and above all no splitter layout.
    if (!control || isShown(control) == shown)
        return;
    // Qt would hand the focus of a control it hides to the next one in the
    // chain, running that one's enter handler behind the program's back;
    // the program moves the focus itself.
    if (!shown && control->hasFocus())
        control->clearFocus();
    control->setVisible(shown);
    // A splitter lays out its panes later by itself; the pupil and the next
    // step of a handler see the new heights at once.
    if (auto *splitter = qobject_cast<QSplitter *>(control->parentWidget()))
        splitter->refresh();
}

bool Form::isShown(const QWidget *control)
{
    return control && !control->isHidden();
}

void Form::setEditColor(QLineEdit *edit, const QColor &color)
{
    if (!edit || edit->palette().color(QPalette::Base) == color)
        return;
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, color);
    edit->setPalette(palette);
}

void Form::setBorderNone(QLineEdit *edit)
{
    if (edit && edit->hasFrame())
        edit->setFrame(false);
}

void Form::restoreEditDefault(QLineEdit *edit)
{
    if (!edit)
        return;
    if (!edit->hasFrame())
        edit->setFrame(true);
    setEditColor(edit, windowColor());
}

QColor Form::windowColor()
{
    return QApplication::palette().color(QPalette::Base);
}

void Form::setPageContainer(PageContainer *pages)
{
    m_pages = pages;
    m_shownPage = pages->currentPage();
    connect(pages, &PageContainer::aboutToSelect, this, [this](QWidget *page) { m_shownPage = page; });
    // A page moving into its scroll area takes the focus from its control
    // for a moment, as another page would: the control is not left, and is
    // in hand again once the page is back.
    connect(pages, &PageContainer::aboutToMove, this, [this](QWidget *page) {
        if (page == m_shownPage)
            m_shownPage = nullptr;
    });
    connect(pages, &PageContainer::moved, this, [this, pages](QWidget *page) {
        m_shownPage = pages->currentPage();
        if (QWidget *control = m_parked.value(page); control && page == m_shownPage)
            control->setFocus(Qt::OtherFocusReason);
    });
    connect(pages, &PageContainer::pageSelected, this, [](QWidget *page) {
        QAccessibleEvent shown(page, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    });
}

bool Form::selectPage(const QString &name)
{
    if (!m_pages || !m_pages->selectPage(name))
        return false;
    // Chosen from the menu bar by keyboard, the focus is still in the bar,
    // which would hand it back to a control on the page just left.
    QWidget *page = m_pages->currentPage();
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == this && !page->isAncestorOf(focus)) {
        QWidget *target = page->focusWidget();
        for (QWidget *next = page->nextInFocusChain(); !canTakeFocus(target) && next != page;
             next = next->nextInFocusChain()) {
            if (page->isAncestorOf(next) && next->focusPolicy() & Qt::TabFocus)
                target = next;
        }
        moveFocus(target);
        // The menu bar tells screen readers of its item once more as it
        // leaves keyboard mode, after this command.
        announceFocusLater();
    }
    return true;
}

void Form::showMessage(const QString &text)
{
    if (m_dialogHook) {
        m_dialogHook(Dialog::Message, text);
        return;
    }
    // The box's label says the text; a name or description saying it again
    // would have a screen reader read it twice.
    QMessageBox box(QMessageBox::Information, boxTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

bool Form::ask(const QString &question)
{
    if (m_questionHook)
        return m_questionHook(question);
    QMessageBox box(QMessageBox::Question, boxTitle(), question, QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void Form::showError(const QString &text)
{
    if (m_dialogHook) {
        m_dialogHook(Dialog::Error, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, boxTitle(), text, QMessageBox::Ok, this);
    box.setAccessibleName(tr("Error"));
    box.exec();
}

} // namespace ui
