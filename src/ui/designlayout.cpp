// SPDX-License-Identifier: GPL-3.0-or-later
#include "designlayout.h"

#include "panes.h"
#include "widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

int scaled(double designed, double scale)
{
    return int(std::lround(designed * scale));
}

// Edge by edge, so that components that touch in the design still touch.
QRect scaled(const QRect &designed, double scale)
{
    const int left = scaled(designed.x(), scale);
    const int top = scaled(designed.y(), scale);
    return {left, top, scaled(designed.x() + designed.width(), scale) - left,
            scaled(designed.y() + designed.height(), scale) - top};
}

int bottomOf(const QRect &rect)
{
    return rect.y() + rect.height();
}

bool sideBySide(const QRect &a, const QRect &b)
{
    return a.x() < b.x() + b.width() && b.x() < a.x() + a.width();
}

// A label keeps its place but never cuts its text: it grows to the text in
// its font, to the left when its text is right-aligned and downwards when it
// wraps; a single line stays centred on its row.
void fitToText(QLabel *label, const QRect &designed)
{
    QRect fitted = designed;
    if (label->wordWrap()) {
        // What the label itself lays out at that width, frame and margins included.
        fitted.setHeight(qMax(designed.height(), label->heightForWidth(designed.width())));
    } else {
        const QFontMetrics metrics(label->font());
        const int frame = 2 * label->margin();
        const int width = metrics.horizontalAdvance(label->text()) + frame;
        if (width > designed.width()) {
            if (label->alignment() & Qt::AlignRight)
                fitted.setLeft(designed.right() + 1 - width);
            else
                fitted.setWidth(width);
        }
        const int height = metrics.height() + frame;
        if (height > designed.height()) {
            fitted.setTop(designed.top() - (height - designed.height()) / 2);
            fitted.setHeight(height);
        }
    }
    label->setGeometry(fitted);
}

bool isBox(const QWidget *widget)
{
    return qobject_cast<const Shape *>(widget) != nullptr;
}

bool wraps(const QWidget *widget, Kind kind)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return kind == Kind::Label && label && label->wordWrap();
}

} // namespace

struct DesignLayout::Item
{
    QLayoutItem *item;
    Kind kind;
    QRect designed;
    int shift = 0; // pushed down by a label above it that grew
};

struct DesignLayout::Band
{
    QPointer<QWidget> widget;
    Align align;
    QRect designed;
};

DesignLayout::DesignLayout(QWidget *page, QSize designedClient, bool fillsWindow)
    : DesignLayout(page, nullptr, designedClient, fillsWindow)
{
}

DesignLayout::DesignLayout(QWidget *panel, DesignLayout &page)
    : DesignLayout(panel, &page, QSize(), false)
{
}

DesignLayout::DesignLayout(QWidget *widget, DesignLayout *page, QSize designedClient, bool fillsWindow)
    : QLayout(widget)
    , m_page(page ? page : this)
    , m_designedClient(designedClient)
    , m_fills(fillsWindow)
{
    setContentsMargins(0, 0, 0, 0);
    if (page)
        page->m_panels.emplace_back(this);
}

DesignLayout::~DesignLayout()
{
    // The bands' layout leaves this one as it goes, which it must do while
    // this one is still whole.
    delete std::exchange(m_bands, nullptr);
    for (const Item &item : m_items)
        delete item.item;
}

DesignLayout *DesignLayout::of(const QWidget *widget)
{
    return widget ? qobject_cast<DesignLayout *>(widget->layout()) : nullptr;
}

QBoxLayout *DesignLayout::bands(Align along)
{
    const bool alongTop = along != Align::Right;
    if (!m_bands) {
        m_bands = alongTop ? static_cast<QBoxLayout *>(new QVBoxLayout) : new QHBoxLayout;
        m_bands->setSpacing(0);
        m_bands->setContentsMargins(m_margin, m_margin, m_margin, m_margin);
        if (!alongTop)
            m_bands->addStretch(1);
        addChildLayout(m_bands);
    } else if ((m_bands->direction() == QBoxLayout::TopToBottom) != alongTop) {
        throw LayoutError("components of one parent stand along both its top and its right");
    }
    return m_bands;
}

void DesignLayout::addDesigned(QWidget *widget, Kind kind, Align along, const QRect &designed)
{
    switch (along) {
    case Align::None:
        addChildWidget(widget);
        m_items.push_back({new QWidgetItem(widget), kind, designed});
        widget->setGeometry(designed);
        break;
    case Align::Top:
        widget->setFixedHeight(designed.height());
        bands(along)->addWidget(widget);
        break;
    case Align::Client:
        bands(along)->addWidget(widget, 1);
        break;
    case Align::Right:
        widget->setFixedWidth(designed.width());
        bands(along)->addWidget(widget);
        break;
    }
    if (along != Align::None)
        m_bandDesigns.push_back({widget, along, designed});
    invalidate();
}

void DesignLayout::setDesignedMargin(int margin)
{
    m_margin = margin;
    if (m_bands)
        m_bands->setContentsMargins(margin, margin, margin, margin);
}

std::optional<QRect> DesignLayout::designedGeometry(const QWidget *widget) const
{
    for (const Item &item : m_items) {
        if (item.item->widget() == widget)
            return item.designed;
    }
    for (const Band &band : m_bandDesigns) {
        if (band.widget == widget)
            return band.designed;
    }
    return std::nullopt;
}

void DesignLayout::setDesignedGeometry(QWidget *widget, const QRect &designed)
{
    for (Item &item : m_items) {
        if (item.item->widget() == widget) {
            item.designed = designed;
            place(item, m_placedAt);
            return;
        }
    }
    for (Band &band : m_bandDesigns) {
        if (band.widget == widget) {
            band.designed = designed;
            if (band.align == Align::Top)
                widget->setFixedHeight(scaled(designed.height(), m_placedAt.scale));
            else if (band.align == Align::Right)
                widget->setFixedWidth(scaled(designed.width(), m_placedAt.scale));
            return;
        }
    }
}

void DesignLayout::setZoom(double zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    invalidate();
}

int DesignLayout::designedBands() const
{
    // Every band along a top on the page, its panels' too: what stacks
    // above the room that fills the rest.
    int bands = 0;
    const auto add = [&bands](const DesignLayout &layout) {
        for (const Band &band : layout.m_bandDesigns) {
            if (band.align == Align::Top)
                bands += band.designed.height();
        }
    };
    add(*this);
    for (const auto &panel : m_panels) {
        if (panel)
            add(*panel);
    }
    return bands;
}

QSize DesignLayout::designedSize() const
{
    const int bands = designedBands();
    return {scaled(m_designedClient.width(), m_zoom),
            m_designedClient.height() - bands + scaled(bands, m_zoom)};
}

DesignLayout::Placement DesignLayout::placement() const
{
    return m_page ? m_page->m_placedAt : Placement{};
}

DesignLayout::Placement DesignLayout::placementFor(QSize size) const
{
    if (!m_fills || m_designedClient.isEmpty())
        return {m_zoom, 0, m_zoom};
    const double fit = std::min(double(size.width()) / m_designedClient.width(),
                                double(size.height()) / m_designedClient.height());
    const double scale = std::max(m_zoom, fit);
    const int offset = std::max(0, int(std::lround((size.width() - m_designedClient.width() * scale) / 2)));
    // The room below the bands grows with the window, not with the scale:
    // the window's least size keeps its designed room at every zoom.
    const int bands = designedBands();
    const int room = m_designedClient.height() - bands;
    const double heightScale = room > 0 ? double(size.height() - scaled(bands, scale)) / room : scale;
    return {scale, offset, heightScale};
}

// What is added the way Qt adds to any layout keeps its place, taken as
// its design.
void DesignLayout::addItem(QLayoutItem *item)
{
    m_items.push_back({item, Kind::Panel, item->geometry()});
    invalidate();
}

int DesignLayout::count() const
{
    return int(m_items.size()) + (m_bands ? 1 : 0);
}

QLayoutItem *DesignLayout::itemAt(int index) const
{
    if (m_bands && index == 0)
        return m_bands;
    index -= m_bands ? 1 : 0;
    return index >= 0 && index < int(m_items.size()) ? m_items[std::size_t(index)].item : nullptr;
}

QLayoutItem *DesignLayout::takeAt(int index)
{
    if (m_bands && index == 0) {
        m_bandDesigns.clear();
        return std::exchange(m_bands, nullptr);
    }
    index -= m_bands ? 1 : 0;
    if (index < 0 || index >= int(m_items.size()))
        return nullptr;
    QLayoutItem *taken = m_items[std::size_t(index)].item;
    m_items.erase(m_items.begin() + index);
    invalidate();
    return taken;
}

QSize DesignLayout::sizeHint() const
{
    return minimumSize();
}

QSize DesignLayout::minimumSize() const
{
    if (isPage() && m_fills)
        return designedSize();
    return m_reach;
}

void DesignLayout::invalidate()
{
    m_valid = false;
    // The bands' heights change with the scale: their box lays out anew.
    if (m_bands)
        m_bands->invalidate();
    QLayout::invalidate();
}

void DesignLayout::refit()
{
    if (!m_page)
        return;
    ++m_page->m_looks;
    m_page->invalidate();
    for (const auto &panel : m_page->m_panels) {
        if (panel)
            panel->invalidate();
    }
}

void DesignLayout::setGeometry(const QRect &rect)
{
    Placement placement;
    if (isPage()) {
        placement = placementFor(rect.size());
        Q_EMIT aboutToPlace(placement.scale);
    } else if (m_page) {
        placement = m_page->m_placedAt;
    }
    QLayout::setGeometry(rect);
    const int looks = m_page ? m_page->m_looks : 0;
    // Labels fit their texts, and what stands below them follows, when the
    // page is shown at another scale or place, or its fonts or texts change.
    // A text a handler sets leaves the label its room: the sheet does not
    // move under the pupil's hands as its digits change.
    const bool refitting = placement.scale != m_placedAt.scale || placement.offset != m_placedAt.offset
        || looks != m_fittedLooks;
    if (m_valid && !refitting && rect == m_placedRect && placement == m_placedAt)
        return;
    const bool replaced = refitting || placement != m_placedAt;
    m_placedRect = rect;
    m_placedAt = placement;
    m_fittedLooks = looks;
    m_valid = true;

    placeBands(placement);
    if (refitting)
        fit(placement);
    if (!isPage() || !replaced)
        return;
    // A panel whose size did not change hears of the new scale from here.
    for (const auto &panel : m_panels) {
        if (panel && (panel->m_placedAt != placement || panel->m_fittedLooks != looks))
            panel->setGeometry(panel->parentWidget()->contentsRect());
    }
    Q_EMIT placed();
}

void DesignLayout::fit(const Placement &placement)
{
    bool grew = false;
    for (Item &item : m_items) {
        item.shift = 0;
        place(item, placement);
        const QWidget *widget = item.item->widget();
        if (widget && wraps(widget, item.kind)
            && bottomOf(widget->geometry()) > bottomOf(scaled(item.designed, placement.scale)))
            grew = true;
    }
    if (grew)
        flow(placement);
    if (!isPage())
        return;
    // As much room below as the design leaves above; the right edge takes
    // no margin, which leaves the room of a vertical scroll bar.
    QRect reach;
    for (const Item &item : m_items)
        reach |= item.item->widget() ? item.item->widget()->geometry() : item.item->geometry();
    m_reach = reach.isValid() ? QSize(reach.x() + reach.width(), reach.y() + bottomOf(reach)) : QSize(0, 0);
}

void DesignLayout::placeBands(const Placement &placement)
{
    if (!m_bands)
        return;
    if (m_margin) {
        const int margin = scaled(m_margin, placement.scale);
        m_bands->setContentsMargins(margin, margin, margin, margin);
    }
    for (const Band &band : m_bandDesigns) {
        if (!band.widget)
            continue;
        if (band.align == Align::Top)
            band.widget->setFixedHeight(scaled(band.designed.height(), placement.scale));
        else if (band.align == Align::Right)
            band.widget->setFixedWidth(scaled(band.designed.width(), placement.scale));
    }
    m_bands->setGeometry(m_placedRect);
    for (const Band &band : m_bandDesigns) {
        if (Panes *panes = Panes::of(qobject_cast<QSplitter *>(band.widget.data())))
            panes->fit(placement.heightScale);
    }
}

void DesignLayout::place(Item &item, const Placement &placement)
{
    const QRect rect = scaled(item.designed, placement.scale).translated(placement.offset, item.shift);
    QWidget *widget = item.item->widget();
    if (auto *label = qobject_cast<QLabel *>(widget); label && item.kind == Kind::Label)
        fitToText(label, rect);
    else if (widget)
        widget->setGeometry(rect);
    else
        item.item->setGeometry(rect);
}

// A label that wraps grows downwards to show every line: what stands below
// it moves down as far as it must, keeping the designed gap up to a few
// pixels, and a rounded box that held it grows to hold it still. Only a
// large desktop font makes labels grow so much.
void DesignLayout::flow(const Placement &placement)
{
    std::vector<Item *> group;
    for (Item &item : m_items) {
        if (item.item->widget())
            group.push_back(&item);
    }
    std::stable_sort(group.begin(), group.end(),
                     [](const Item *a, const Item *b) { return a->designed.y() < b->designed.y(); });
    const int gapKept = scaled(4, placement.scale);
    const auto n = group.size();
    std::vector<QRect> design(n);
    std::vector<int> bottom(n);
    for (std::size_t i = 0; i < n; ++i)
        design[i] = scaled(group[i]->designed, placement.scale).translated(placement.offset, 0);
    const auto box = [&](std::size_t k) { return isBox(group[k]->item->widget()); };
    const auto holds = [&](std::size_t k, std::size_t i) { return box(k) && design[k].contains(design[i]); };

    for (std::size_t i = 0; i < n; ++i) {
        Item &item = *group[i];
        QWidget *widget = item.item->widget();
        int shift = 0;
        for (std::size_t j = 0; j < i; ++j) {
            if (holds(j, i)) {
                shift = std::max(shift, group[j]->shift);
                continue;
            }
            if (bottomOf(design[j]) > design[i].y() || !sideBySide(design[j], design[i]))
                continue;
            const int gap = std::min(design[i].y() - bottomOf(design[j]), gapKept);
            shift = std::max(shift, bottom[j] + gap - design[i].y());
        }
        item.shift = shift;
        if (shift)
            widget->move(widget->x(), widget->y() + shift);
        const bool grows = box(i) || wraps(widget, item.kind);
        bottom[i] = grows ? std::max(bottomOf(widget->geometry()), bottomOf(design[i]) + shift)
                          : bottomOf(design[i]) + shift;
        for (std::size_t k = 0; k < i; ++k) {
            if (holds(k, i))
                bottom[k] = std::max(bottom[k], bottom[i] + bottomOf(design[k]) - bottomOf(design[i]));
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (box(k)) {
            QWidget *shape = group[k]->item->widget();
            shape->resize(shape->width(), bottom[k] - shape->y());
        }
    }
}

} // namespace ui
