// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's design shown larger. The layout table keeps the designed
// geometry and fonts; the zoom shows every component times a scale, so that
// a projector, a pupil with low vision or a large-font desktop gets a larger
// sheet, and handlers go on placing components in designed coordinates.
//
// A page's scale is the zoom. A page that fills the window (the work page)
// grows further when the window is larger than its design at the zoom needs,
// keeping its proportions, centred. The window is never smaller than the
// design at the zoom: its bands of fixed height grow with the zoom, what
// fills the rest keeps its designed room.

#include "layout.h"
#include "zoomsteps.h"

#include <QObject>
#include <QSize>

#include <map>
#include <memory>
#include <vector>

class QSplitter;

namespace ui {

class Form;
class PageContainer;

// A window that reaches past its screen's free area moves back onto it, as
// far as it fits: one that grew with the zoom keeps its sheet in sight.
void keepOnScreen(QWidget &window);

class Zoom : public QObject
{
    Q_OBJECT
public:
    Zoom(Form &form, QSize designedClient, int percent);
    ~Zoom() override;

    // For the layout, which adds its components in the table's order and
    // calls finish() after the last.
    void add(QWidget *widget, const Component &row);
    void finish();

    int zoom() const { return m_percent; }
    void setZoom(int percent);
    // The scale the widget's page is shown at.
    double scale(const QWidget *widget) const;
    // How much larger than designed the widget's height is shown: its
    // page's scale, or for a pane of a splitter the room the panes have.
    double heightScale(const QWidget *widget) const;
    // The texts were set again (another language): the pages seen are
    // dressed again, the one shown at once, so that labels fit them.
    void textsChanged();
    // The least client area the window may have at the zoom: what the
    // pages need, as far as the screen has room for it. A page that needs
    // more than the window has scrolls.
    QSize minimumClientSize() const;

    // Designed coordinates, which the zoom scales. A component's designed
    // geometry is its row's until a handler changes it.
    QRect designedGeometry(const QWidget *widget) const;
    void setDesignedLeft(QWidget *widget, int left);
    // In a splitter: the height of a pane, or the least height of the last
    // pane, which fills what the others leave.
    void setDesignedHeight(QWidget *widget, int height);

Q_SIGNALS:
    // A page was shown at a new scale or in a new font: what depends on the
    // length of texts may want another look.
    void rescaled(QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Placed;
    struct Page;

    Page *pageOf(const QWidget *widget) const;
    // What the pages need at the zoom, whatever the screen.
    QSize neededClientSize() const;
    // The largest client area a window on its screen has, frame and menu bar aside.
    QSize roomOnScreen() const;
    // The window's least size and the pages' scrolling, at the zoom.
    void applyLeastSize();
    QSize roomFor(const Page &page) const;
    Placed *placed(const QWidget *widget) const;
    double scaleOf(const Page &page) const;
    double roomOf(const Page &page) const;
    int offsetOf(const Page &page, double scale) const;
    void show(Page &page);
    void dress(Page &page, double scale, int offset);
    void place(Placed &component, double scale, int offset);
    void flow(Page &page, double scale);
    void fitPanes(QSplitter *splitter, double scale);
    void paneMoved(QSplitter *splitter);
    void contain(Page &page);

    Form &m_form;
    QSize m_designedClient;
    int m_percent;
    // The height of the tallest stack of fixed bands on a page, which grows
    // with the zoom while the rest of the window keeps its designed room.
    int m_bands = 0;
    PageContainer *m_pages = nullptr;
    std::vector<std::unique_ptr<Placed>> m_placed;
    std::map<const QWidget *, Placed *> m_byWidget;
    std::vector<std::unique_ptr<Page>> m_pageList;
    // Designed heights of the panes of splitters above the last pane.
    std::map<const QWidget *, double> m_paneHeights;
    Page *m_selecting = nullptr;
    bool m_fontChangePending = false;
};

} // namespace ui
