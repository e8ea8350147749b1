// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom.h"

#include "designlayout.h"
#include "form.h"
#include "panes.h"
#include "widgets.h"
#include "windowfit.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QSplitter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

int scaled(double designed, double scale)
{
    return int(std::lround(designed * scale));
}

bool hasOwnFont(const FontStyle &style)
{
    return style.face || style.pixelSize > 0 || style.bold;
}

bool carriesText(Kind kind)
{
    return kind == Kind::Label || kind == Kind::Edit || kind == Kind::Memo;
}

QFont scaledFont(const FontStyle &style, double scale)
{
    QFont font = fontFor(style);
    if (scale == 1.0)
        return font;
    if (style.pixelSize > 0)
        font.setPixelSize(std::max(1, scaled(style.pixelSize, scale)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), scale)));
    return font;
}

// The picture at its designed size times the scale. A zoomed page takes the
// larger drawing where there is one and scales it down, which stays sharp;
// at actual size the designed picture is shown as it is.
QPixmap scaledPicture(const Component &row, double scale, qreal deviceRatio)
{
    const QPixmap original(QString::fromLatin1(row.picture));
    if (scale == 1.0 || original.isNull())
        return original;
    const QPixmap large = row.largePicture ? QPixmap(QString::fromLatin1(row.largePicture)) : QPixmap();
    const QPixmap &source = large.isNull() ? original : large;
    // Drawn for the screen's pixels, so that a scaled screen (QT_SCALE_FACTOR)
    // does not stretch it a second time.
    const QSize size(scaled(original.width(), scale * deviceRatio), scaled(original.height(), scale * deviceRatio));
    QPixmap picture = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(deviceRatio);
    return picture;
}

} // namespace

// A component as its page's scale dresses it.
struct Zoom::Dressed
{
    QWidget *widget;
    Component row;
    Page *page;
    int documentMargin = -1; // a memo's, designed
    bool scaledDefaultFont = false;
};

struct Zoom::Page
{
    QWidget *widget = nullptr;
    DesignLayout *layout = nullptr; // none for a page the window builds itself
    double shownAt = 0;             // the scale it is dressed at; 0: never dressed; -1: to be dressed again
    DesignLayout::Placement placedAt;
    bool changed = false;  // since rescaled() was last emitted for it
    bool announce = false; // changed while being selected: rescaled() once shown
};

Zoom::Zoom(Form &form, int percent)
    : QObject(&form)
    , m_form(form)
    , m_percent(zoomStep(percent))
{
}

Zoom::~Zoom() = default;

Zoom::Page *Zoom::pageOf(const QWidget *widget) const
{
    const QWidget *page = m_pages ? m_pages->pageOf(widget) : nullptr;
    for (const auto &entry : m_pageList) {
        if (entry->widget == page)
            return entry.get();
    }
    return nullptr;
}

void Zoom::add(QWidget *widget, const Component &row)
{
    if (row.kind == Kind::Pages)
        m_pages = qobject_cast<PageContainer *>(widget);
    if (row.kind == Kind::Page) {
        auto page = std::make_unique<Page>();
        page->widget = widget;
        m_pageList.push_back(std::move(page));
    }
    Dressed component{widget, row, pageOf(widget)};
    if (auto *memo = qobject_cast<Memo *>(widget))
        component.documentMargin = row.innerBorder >= 0 ? row.innerBorder : int(memo->document()->documentMargin());
    m_dressed.push_back(component);
}

// Fonts and pictures matter only once a page is seen: each page is dressed
// when its layout first places it, as it is shown, and again when placed at
// another scale. Start-up then does not wait for what the pupil cannot see
// yet: a font costs a font engine and the text of every edit laid out again,
// a picture its decoding.
void Zoom::finish()
{
    if (!m_pages)
        return;
    m_fit = new WindowFit(m_form, *m_pages);
    for (const auto &entry : m_pageList) {
        Page *page = entry.get();
        page->layout = DesignLayout::of(page->widget);
        if (!page->layout)
            continue;
        page->layout->setZoom(m_percent / 100.0);
        connect(page->layout, &DesignLayout::aboutToPlace, this, [this, page](double scale) {
            if (scale != page->shownAt)
                dress(*page, scale);
        });
        connect(page->layout, &DesignLayout::placed, this, [this, page] { placed(*page); });
    }
    m_fit->apply();
    // Dressed before it is shown, so that the pupil never sees it in its old
    // scale; announced once shown, when its components have their sizes.
    connect(m_pages, &PageContainer::aboutToSelect, this, [this](QWidget *selected) {
        if (Page *page = pageOf(selected)) {
            m_selecting = page;
            show(*page);
        }
    });
    connect(m_pages, &PageContainer::pageSelected, this, [this](QWidget *selected) {
        m_selecting = nullptr;
        if (Page *page = pageOf(selected); page && page->announce) {
            page->announce = false;
            Q_EMIT rescaled(page->widget);
        }
    });
    m_form.installEventFilter(this);
}

QSize Zoom::minimumClientSize() const
{
    return m_fit ? m_fit->minimumClientSize() : QSize();
}

double Zoom::scale(const QWidget *widget) const
{
    const Page *page = pageOf(widget);
    return page && page->shownAt > 0 ? page->shownAt : 1.0;
}

double Zoom::heightScale(const QWidget *widget) const
{
    const Panes *panes = widget ? Panes::of(qobject_cast<QSplitter *>(widget->parentWidget())) : nullptr;
    if (panes && pageOf(widget))
        return panes->scale();
    return scale(widget);
}

void Zoom::setZoom(int percent)
{
    percent = zoomStep(percent);
    if (percent == m_percent)
        return;
    if (!m_fit) {
        m_percent = percent;
        return;
    }
    // A window that had to grow for a larger zoom shrinks back with it.
    const bool hadLeastSize = m_fit->hasLeastSize();
    m_percent = percent;
    for (const auto &page : m_pageList) {
        if (page->layout)
            page->layout->setZoom(m_percent / 100.0);
    }
    m_fit->follow(hadLeastSize);
    if (Page *page = pageOf(m_pages->currentPage()))
        show(*page);
    // The bands and panes take their new heights now; the pupil's next key
    // finds the page as it is shown.
    if (QLayout *layout = m_form.layout(); layout && m_form.isVisible())
        layout->activate();
}

void Zoom::textsChanged()
{
    Page *shown = m_pages ? pageOf(m_pages->currentPage()) : nullptr;
    for (const auto &page : m_pageList) {
        if (page->shownAt == 0)
            continue;
        page->changed = true;
        if (page->layout)
            page->layout->refit();
    }
    if (!shown)
        return;
    if (shown->layout) {
        shown->layout->activate();
        m_fit->fitPage(shown->widget);
    }
    tell(*shown);
}

// Placed anew, or dressed at a new scale, when it is selected, zoomed or
// laid out again: what depends on its scale hears of it.
void Zoom::show(Page &page)
{
    if (page.layout) {
        page.layout->activate();
        m_fit->fitPage(page.widget);
    } else if (page.shownAt != m_percent / 100.0) {
        dress(page, m_percent / 100.0);
    }
    tell(page);
}

void Zoom::placed(Page &page)
{
    if (page.layout->placement() != page.placedAt) {
        page.placedAt = page.layout->placement();
        page.changed = true;
    }
    tell(page);
}

void Zoom::tell(Page &page)
{
    if (!page.changed)
        return;
    page.changed = false;
    if (&page == m_selecting)
        page.announce = true;
    else
        Q_EMIT rescaled(page.widget);
}

void Zoom::dress(Page &page, double scale)
{
    page.shownAt = scale;
    page.changed = true;
    if (page.layout)
        page.layout->refit();
    for (Dressed &c : m_dressed) {
        if (c.page != &page)
            continue;
        QWidget *widget = c.widget;
        if (hasOwnFont(c.row.font)) {
            widget->setFont(scaledFont(c.row.font, scale));
        } else if (carriesText(c.row.kind) && (scale != 1.0 || c.scaledDefaultFont)) {
            widget->setFont(scale != 1.0 ? scaledFont({}, scale) : QFont());
            c.scaledDefaultFont = scale != 1.0;
        }
        if (c.row.picture) {
            auto *label = static_cast<QLabel *>(widget);
            label->setPixmap(scaledPicture(c.row, scale, label->devicePixelRatioF()));
        }
        if (auto *shape = qobject_cast<Shape *>(widget))
            shape->setScale(scale);
        if (c.documentMargin >= 0) {
            QTextDocument *document = static_cast<Memo *>(widget)->document();
            const int margin = scaled(c.documentMargin, scale);
            if (document->documentMargin() != margin)
                document->setDocumentMargin(margin);
        }
    }
}

namespace {

// The layout that places the widget at its designed geometry, if any.
DesignLayout *designerOf(const QWidget *widget)
{
    return widget ? DesignLayout::of(widget->parentWidget()) : nullptr;
}

// Changes the widget's designed geometry, shown at once; false for a widget
// no design places.
template<class Change>
bool redesign(QWidget *widget, Change change)
{
    DesignLayout *layout = designerOf(widget);
    std::optional<QRect> designed = layout ? layout->designedGeometry(widget) : std::nullopt;
    if (!designed)
        return false;
    change(*designed);
    layout->setDesignedGeometry(widget, *designed);
    return true;
}

} // namespace

QRect Zoom::designedGeometry(const QWidget *widget) const
{
    const DesignLayout *layout = designerOf(widget);
    return layout ? layout->designedGeometry(widget).value_or(QRect()) : QRect();
}

void Zoom::setDesignedLeft(QWidget *widget, int left)
{
    if (widget && !redesign(widget, [left](QRect &designed) { designed.moveLeft(left); }))
        widget->move(left, widget->y());
}

void Zoom::setDesignedHeight(QWidget *widget, int height)
{
    if (!widget)
        return;
    if (Panes *panes = Panes::of(qobject_cast<QSplitter *>(widget->parentWidget())))
        panes->setHeight(widget, height);
    else if (!redesign(widget, [height](QRect &designed) { designed.setHeight(height); }))
        widget->resize(widget->width(), scaled(height, scale(widget)));
}

bool Zoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ApplicationFontChange && watched == &m_form && m_fit && !m_fontChangePending) {
        // Every widget hears of the new font in turn; the pages are dressed
        // again once all have.
        m_fontChangePending = true;
        QTimer::singleShot(0, this, [this] {
            m_fontChangePending = false;
            for (const auto &page : m_pageList) {
                if (page->shownAt != 0)
                    page->shownAt = -1;
                if (page->layout)
                    page->layout->invalidate();
            }
            m_fit->apply();
            if (Page *page = pageOf(m_pages->currentPage()))
                show(*page);
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
