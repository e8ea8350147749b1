// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's size at the zoom: never smaller than its pages' design
// needs, as far as its screen's free area has room for it, and never larger
// than that area; a page that needs more room than the window has scrolls.
// The desktop's frame is known only once the window is shown, so the window
// looks again then.

#include <QObject>
#include <QSize>

class QMainWindow;
class QWidget;

namespace ui {

class PageContainer;

// A window that reaches past its screen's free area moves back onto it, as
// far as it fits: one that grew with the zoom keeps its sheet in sight.
void keepOnScreen(QWidget &window);

class WindowFit : public QObject
{
    Q_OBJECT
public:
    // The pages are the window's central widget.
    WindowFit(QMainWindow &window, PageContainer &pages);

    // The least client area the window may have: what the pages' design
    // needs, as far as the screen has room for it.
    QSize minimumClientSize() const;
    // True while the window has its least size, as a window that grew with
    // the zoom has.
    bool hasLeastSize() const;
    // The pages' design needs another size: the window's least size follows,
    // and so does the window, shrinking back with it if it had that size.
    void follow(bool hadLeastSize);
    // The least size the pages' design needs now, and the pages that fill
    // the window scrolling if the screen is too small for it.
    void apply();
    // A page that needs more room than the window's least size scrolls.
    void fitPage(QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the pages need, whatever the screen.
    QSize neededClientSize() const;
    // The largest client area a window on its screen has, frame and menu bar aside.
    QSize roomOnScreen() const;

    QMainWindow &m_window;
    PageContainer &m_pages;
};

} // namespace ui
