// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowfit.h"

#include "designlayout.h"
#include "widgets.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace ui {

void keepOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    QPoint at = frame.topLeft();
    if (frame.right() > available.right())
        at.setX(std::max(available.left(), available.right() + 1 - frame.width()));
    if (frame.bottom() > available.bottom())
        at.setY(std::max(available.top(), available.bottom() + 1 - frame.height()));
    if (at != frame.topLeft())
        window.move(at);
}

WindowFit::WindowFit(QMainWindow &window, PageContainer &pages)
    : QObject(&window)
    , m_window(window)
    , m_pages(pages)
{
    window.installEventFilter(this);
}

QSize WindowFit::neededClientSize() const
{
    QSize needed;
    for (QWidget *page : m_pages.pages()) {
        if (const DesignLayout *layout = DesignLayout::of(page))
            needed = needed.expandedTo(layout->designedSize());
    }
    // Wide enough for the whole menu bar too, which a large desktop font or
    // a longer language can make wider than the design.
    needed.setWidth(std::max(needed.width(), m_window.menuBar()->sizeHint().width()));
    return needed;
}

QSize WindowFit::roomOnScreen() const
{
    const QScreen *screen = m_window.screen();
    if (!screen)
        return neededClientSize();
    // The desktop's frame is known once the window is shown; until then a
    // title bar's height is kept free.
    QSize frame = m_window.frameGeometry().size() - m_window.size();
    if (frame.isEmpty() && frame.height() <= 0)
        frame = QSize(0, m_window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &m_window));
    const QSize room = screen->availableGeometry().size() - frame
        - QSize(0, m_window.menuBar()->sizeHint().height());
    return room.expandedTo(QSize(1, 1));
}

QSize WindowFit::minimumClientSize() const
{
    return neededClientSize().boundedTo(roomOnScreen());
}

bool WindowFit::hasLeastSize() const
{
    return m_pages.size() == minimumClientSize()
        && !(m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void WindowFit::apply()
{
    m_pages.setMinimumSize(minimumClientSize());
    for (QWidget *page : m_pages.pages()) {
        if (const DesignLayout *layout = DesignLayout::of(page); layout && layout->fillsWindow())
            fitPage(page);
    }
}

void WindowFit::fitPage(QWidget *page)
{
    const QSize least = m_pages.minimumSize();
    const QSize needed = page->minimumSizeHint();
    if (needed.width() > least.width() || needed.height() > least.height() || m_pages.scrolls(page))
        m_pages.scroll(page);
}

void WindowFit::follow(bool hadLeastSize)
{
    const QSize client = m_pages.size();
    apply();
    const QSize minimum = minimumClientSize();
    if (!m_window.isVisible()) {
        m_window.resize(minimum.width(), minimum.height() + m_window.menuBar()->sizeHint().height());
        return;
    }
    // The window's own least size follows now, not at the next layout, so
    // that the window may shrink to it.
    if (QLayout *layout = m_window.layout())
        layout->activate();
    const QSize wanted = hadLeastSize ? minimum : client.expandedTo(minimum);
    if (wanted != m_pages.size())
        m_window.resize(m_window.size() + (wanted - m_pages.size()));
    keepOnScreen(m_window);
}

bool WindowFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == &m_window) {
        // The desktop's frame is known now: a window with a zoom kept from a
        // larger screen shrinks to this one, its pages scrolling.
        QTimer::singleShot(0, this, [this] {
            apply();
            // The window's own least size follows now, so that it may shrink.
            if (QLayout *layout = m_window.layout())
                layout->activate();
            const QSize room = roomOnScreen();
            const QSize client = m_pages.size();
            if (client.width() > room.width() || client.height() > room.height())
                m_window.resize(m_window.size() - (client - client.boundedTo(room)));
            keepOnScreen(m_window);
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
