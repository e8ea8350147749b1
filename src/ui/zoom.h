// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's design shown larger, for a projector, a pupil with low
// vision or a large-font desktop. The layout table keeps the designed
// geometry and fonts. Each page's layout (designlayout.h) places it at its
// scale: the zoom, or larger on a page that fills a larger window. The zoom
// dresses the page in the fonts and pictures of that scale, keeps the
// window's size to it (windowfit.h), and lets handlers go on placing
// components in designed coordinates.

#include "layout.h"
#include "zoomsteps.h"

#include <QObject>
#include <QSize>

#include <memory>
#include <vector>

namespace ui {

class Form;
class PageContainer;
class WindowFit;

class Zoom : public QObject
{
    Q_OBJECT
public:
    Zoom(Form &form, int percent);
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
    // The texts were set again (another language): the page shown is laid
    // out again at once, so that labels fit them.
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
    struct Dressed;
    struct Page;

    Page *pageOf(const QWidget *widget) const;
    void show(Page &page);
    void dress(Page &page, double scale);
    void placed(Page &page);
    void tell(Page &page);

    Form &m_form;
    int m_percent;
    PageContainer *m_pages = nullptr;
    WindowFit *m_fit = nullptr;
    std::vector<Dressed> m_dressed;
    std::vector<std::unique_ptr<Page>> m_pageList;
    Page *m_selecting = nullptr;
    bool m_fontChangePending = false;
};

} // namespace ui
