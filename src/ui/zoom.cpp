// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom.h"

#include "form.h"
#include "widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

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

int bottomOf(const QRect &rect)
{
    return rect.y() + rect.height();
}

bool sideBySide(const QRect &a, const QRect &b)
{
    return a.x() < b.x() + b.width() && b.x() < a.x() + a.width();
}

} // namespace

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

struct Zoom::Placed
{
    QWidget *widget;
    Component row;
    QRect designed;
    Page *page;
    int documentMargin = -1; // a memo's, designed
    bool scaledDefaultFont = false;
    int shift = 0; // pushed down by a label above it that grew
};

struct Zoom::Page
{
    QWidget *widget = nullptr;
    bool fills = false;
    double shownAt = 0; // 0: never dressed; -1: to be dressed again
    int offset = 0;
    int bands = 0;
    bool announce = false; // dressed while being selected: rescaled() once shown
    std::vector<QSplitter *> splitters;
    double room = 1; // how much larger than designed the splitters' panes are shown
};

Zoom::Zoom(Form &form, QSize designedClient, int percent)
    : QObject(&form)
    , m_form(form)
    , m_designedClient(designedClient)
    , m_percent(zoomStep(percent))
{
}

Zoom::~Zoom() = default;

Zoom::Page *Zoom::pageOf(const QWidget *widget) const
{
    const QWidget *shown = m_pages ? m_pages->pageOf(widget) : nullptr;
    for (const auto &page : m_pageList) {
        if (page->widget == shown)
            return page.get();
    }
    return nullptr;
}

Zoom::Placed *Zoom::placed(const QWidget *widget) const
{
    const auto found = m_byWidget.find(widget);
    return found == m_byWidget.end() ? nullptr : found->second;
}

void Zoom::add(QWidget *widget, const Component &row)
{
    if (row.kind == Kind::Pages)
        m_pages = qobject_cast<PageContainer *>(widget);
    if (row.kind == Kind::Page) {
        auto page = std::make_unique<Page>();
        page->widget = widget;
        page->fills = row.fillsWindow;
        m_pageList.push_back(std::move(page));
        if (row.fillsWindow)
            widget->installEventFilter(this);
    }
    if (auto *splitter = qobject_cast<QSplitter *>(widget)) {
        connect(splitter, &QSplitter::splitterMoved, this, [this, splitter] { paneMoved(splitter); });
    }

    auto component = std::make_unique<Placed>(Placed{widget, row, row.geometry, pageOf(widget)});
    if (auto *splitter = qobject_cast<QSplitter *>(widget); splitter && component->page)
        component->page->splitters.push_back(splitter);
    if (auto *memo = qobject_cast<Memo *>(widget))
        component->documentMargin = row.innerBorder >= 0 ? row.innerBorder : int(memo->document()->documentMargin());
    const bool inSplitter = qobject_cast<QSplitter *>(widget->parentWidget()) != nullptr;
    if (inSplitter && row.align == Align::Top)
        m_paneHeights[widget] = row.geometry.height();
    if (Page *page = component->page; page && row.align == Align::Top && !inSplitter) {
        page->bands += row.geometry.height();
        m_bands = std::max(m_bands, page->bands);
    }
    m_byWidget.emplace(widget, component.get());
    m_placed.push_back(std::move(component));
}

// Fonts and pictures matter only once a page is seen. The page shown first
// is dressed at once; the others when they are first selected, and again
// when selected after a zoom. Start-up then does not wait for what the pupil
// cannot see yet: a font costs a font engine and the text of every edit laid
// out again, a picture its decoding.
void Zoom::finish()
{
    if (!m_pages)
        return;
    applyLeastSize();
    // Dressed before it is shown, so that the pupil never sees it in its old
    // scale; announced once shown, when its components have their sizes.
    connect(m_pages, &PageContainer::aboutToSelect, this, [this](QWidget *selected) {
        if (Page *page = pageOf(selected)) {
            m_selecting = page;
            show(*page);
            m_selecting = nullptr;
        }
    });
    connect(m_pages, &PageContainer::pageSelected, this, [this](QWidget *selected) {
        if (Page *page = pageOf(selected); page && page->announce) {
            page->announce = false;
            Q_EMIT rescaled(page->widget);
        }
    });
    m_form.installEventFilter(this);
    if (Page *page = pageOf(m_pages->currentPage()))
        show(*page);
}

QSize Zoom::neededClientSize() const
{
    // Wide enough for the whole menu bar too, which a large desktop font or
    // a longer language can make wider than the design.
    const double zoom = m_percent / 100.0;
    return {std::max(scaled(m_designedClient.width(), zoom), m_form.menuBar()->sizeHint().width()),
            m_designedClient.height() - m_bands + scaled(m_bands, zoom)};
}

QSize Zoom::roomOnScreen() const
{
    const QScreen *screen = m_form.screen();
    if (!screen)
        return neededClientSize();
    // The desktop's frame is known once the window is shown; until then a
    // title bar's height is kept free.
    QSize frame = m_form.frameGeometry().size() - m_form.size();
    if (frame.isEmpty() && frame.height() <= 0)
        frame = QSize(0, m_form.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &m_form));
    const QSize room = screen->availableGeometry().size() - frame
        - QSize(0, m_form.menuBar()->sizeHint().height());
    return room.expandedTo(QSize(1, 1));
}

QSize Zoom::minimumClientSize() const
{
    return neededClientSize().boundedTo(roomOnScreen());
}

void Zoom::applyLeastSize()
{
    if (!m_pages)
        return;
    m_pages->setMinimumSize(minimumClientSize());
    // A page that fills the window and needs more room than the screen has
    // scrolls; every component stays within reach.
    const QSize needed = neededClientSize();
    for (const auto &page : m_pageList) {
        if (page->fills)
            m_pages->setContentSize(page->widget, needed);
    }
}

QSize Zoom::roomFor(const Page &page) const
{
    return m_pages->pageSize().expandedTo(page.widget->minimumSize());
}

double Zoom::scaleOf(const Page &page) const
{
    const double zoom = m_percent / 100.0;
    if (!page.fills || !m_pages)
        return zoom;
    const QSize area = roomFor(page);
    const double fit = std::min(double(area.width()) / m_designedClient.width(),
                                double(area.height()) / m_designedClient.height());
    return std::max(zoom, fit);
}

int Zoom::offsetOf(const Page &page, double scale) const
{
    if (!page.fills || !m_pages)
        return 0;
    const double room = roomFor(page).width() - m_designedClient.width() * scale;
    return std::max(0, int(std::lround(room / 2)));
}

double Zoom::scale(const QWidget *widget) const
{
    const Page *page = pageOf(widget);
    return page && page->shownAt > 0 ? page->shownAt : 1.0;
}

void Zoom::setZoom(int percent)
{
    percent = zoomStep(percent);
    if (percent == m_percent)
        return;
    if (!m_pages) {
        m_percent = percent;
        return;
    }
    const QSize client = m_pages->size();
    // A window that had to grow for a larger zoom shrinks back with it.
    const bool atMinimum = client == minimumClientSize()
        && !(m_form.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    m_percent = percent;
    const QSize minimum = minimumClientSize();
    applyLeastSize();
    if (!m_form.isVisible()) {
        m_form.resize(minimum.width(), minimum.height() + m_form.menuBar()->sizeHint().height());
    } else {
        // The window's own least size follows now, not at the next layout,
        // so that the window may shrink to it.
        if (QLayout *layout = m_form.layout())
            layout->activate();
        const QSize wanted = atMinimum ? minimum : client.expandedTo(minimum);
        if (wanted != m_pages->size())
            m_form.resize(m_form.size() + (wanted - m_pages->size()));
        keepOnScreen(m_form);
    }
    if (Page *page = pageOf(m_pages->currentPage()))
        show(*page);
    // The bands and panes take their new heights now; the pupil's next key
    // finds the page as it is shown.
    if (QLayout *layout = m_form.layout(); layout && m_form.isVisible())
        layout->activate();
}

void Zoom::textsChanged()
{
    for (const auto &page : m_pageList) {
        if (page->shownAt != 0)
            page->shownAt = -1;
    }
    if (Page *page = m_pages ? pageOf(m_pages->currentPage()) : nullptr)
        show(*page);
}

void Zoom::show(Page &page)
{
    const double scale = scaleOf(page);
    const int offset = offsetOf(page, scale);
    if (scale != page.shownAt || offset != page.offset) {
        dress(page, scale, offset);
        return;
    }
    if (page.splitters.empty() || roomOf(page) == page.room)
        return;
    page.room = roomOf(page);
    for (QSplitter *splitter : page.splitters)
        fitPanes(splitter, page.room);
    Q_EMIT rescaled(page.widget);
}

double Zoom::roomOf(const Page &page) const
{
    const double scale = page.shownAt > 0 ? page.shownAt : 1.0;
    const int designed = m_designedClient.height() - page.bands;
    if (!page.fills || !m_pages || designed <= 0)
        return scale;
    return double(roomFor(page).height() - scaled(page.bands, scale)) / designed;
}

double Zoom::heightScale(const QWidget *widget) const
{
    const Page *page = pageOf(widget);
    if (page && qobject_cast<QSplitter *>(widget->parentWidget()))
        return page->room;
    return scale(widget);
}

void Zoom::dress(Page &page, double scale, int offset)
{
    const bool first = page.shownAt == 0;
    const bool newLooks = scale != page.shownAt;
    // A page first shown at its design needs only its fonts and pictures
    // (and its labels fitted to them): the layout placed it.
    const bool geometry = !(first && scale == 1.0 && offset == 0);
    page.shownAt = scale;
    page.offset = offset;

    bool grew = false;
    for (const auto &component : m_placed) {
        if (component->page != &page)
            continue;
        Placed &c = *component;
        QWidget *widget = c.widget;
        if (newLooks) {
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
        c.shift = 0;
        if (geometry || (c.row.kind == Kind::Label && c.row.align == Align::None))
            place(c, scale, offset);
        if (c.row.kind == Kind::Label && c.row.wordWrap && c.row.align == Align::None
            && bottomOf(widget->geometry()) > bottomOf(scaled(c.designed, scale)))
            grew = true;
    }
    if (geometry) {
        // The bands, the margins and the pictures' widths are laid out now,
        // from the page down, rather than when the event loop comes to it:
        // the panes are sized within what the bands leave them, and the
        // pupil's next key finds the page as it is shown.
        for (const auto &component : m_placed) {
            if (component->page == &page && component->widget->layout())
                component->widget->layout()->activate();
        }
        page.room = roomOf(page);
        for (QSplitter *splitter : page.splitters)
            fitPanes(splitter, page.room);
    }
    if (grew)
        flow(page, scale);
    if (geometry || grew)
        contain(page);
    if (&page == m_selecting)
        page.announce = true;
    else
        Q_EMIT rescaled(page.widget);
}

void Zoom::place(Placed &c, double scale, int offset)
{
    if (c.row.kind == Kind::Page || c.row.kind == Kind::Pages)
        return; // placed by their container
    QWidget *widget = c.widget;
    QWidget *parent = widget->parentWidget();
    switch (c.row.align) {
    case Align::None: {
        const QRect rect = scaled(c.designed, scale).translated(offset, c.shift);
        if (auto *label = qobject_cast<QLabel *>(widget); label && c.row.kind == Kind::Label)
            fitToText(label, rect);
        else
            widget->setGeometry(rect);
        break;
    }
    case Align::Top:
        // A splitter's panes are sized together, in fitPanes().
        if (!qobject_cast<QSplitter *>(parent))
            widget->setFixedHeight(scaled(c.designed.height(), scale));
        break;
    case Align::Right:
        widget->setFixedWidth(scaled(c.designed.width(), scale));
        break;
    case Align::Client:
        break;
    }
    if (c.row.margin && parent && parent->layout()) {
        const int margin = scaled(c.row.margin, scale);
        parent->layout()->setContentsMargins(margin, margin, margin, margin);
    }
}

// A label that wraps grows downwards to show every line: what stands below
// it moves down as far as it must, keeping the designed gap up to a few
// pixels, and a rounded box that held it grows to hold it still. Only a
// large desktop font makes labels grow so much.
void Zoom::flow(Page &page, double scale)
{
    std::map<QWidget *, std::vector<Placed *>> byParent;
    for (const auto &component : m_placed) {
        if (component->page == &page && component->row.align == Align::None && component->row.kind != Kind::Page)
            byParent[component->widget->parentWidget()].push_back(component.get());
    }
    const int gapKept = scaled(4, scale);
    for (auto &[parent, group] : byParent) {
        std::stable_sort(group.begin(), group.end(),
                         [](const Placed *a, const Placed *b) { return a->designed.y() < b->designed.y(); });
        const auto n = group.size();
        std::vector<QRect> design(n);
        std::vector<int> bottom(n);
        for (std::size_t i = 0; i < n; ++i)
            design[i] = scaled(group[i]->designed, scale).translated(page.offset, 0);
        const auto isBox = [&](std::size_t k) { return qobject_cast<Shape *>(group[k]->widget) != nullptr; };
        const auto holds = [&](std::size_t k, std::size_t i) { return isBox(k) && design[k].contains(design[i]); };

        for (std::size_t i = 0; i < n; ++i) {
            Placed &c = *group[i];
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
            c.shift = shift;
            if (shift)
                c.widget->move(c.widget->x(), c.widget->y() + shift);
            const bool grows = isBox(i) || (c.row.kind == Kind::Label && c.row.wordWrap);
            bottom[i] = grows ? std::max(bottomOf(c.widget->geometry()), bottomOf(design[i]) + shift)
                              : bottomOf(design[i]) + shift;
            for (std::size_t k = 0; k < i; ++k) {
                if (holds(k, i))
                    bottom[k] = std::max(bottom[k], bottom[i] + bottomOf(design[k]) - bottomOf(design[i]));
            }
        }
        for (std::size_t k = 0; k < n; ++k) {
            if (isBox(k)) {
                QWidget *box = group[k]->widget;
                box->resize(box->width(), bottom[k] - box->y());
            }
        }
    }
}

// A page of components at their own places that reach past the window's
// least size scrolls.
void Zoom::contain(Page &page)
{
    QRect reach;
    for (const auto &component : m_placed) {
        if (component->page == &page && component->row.align == Align::None
            && component->widget->parentWidget() == page.widget)
            reach |= component->widget->geometry();
    }
    // As much room below as the design leaves above; the right edge takes
    // no margin, which leaves the room of a vertical scroll bar.
    if (reach.isValid() && m_pages)
        m_pages->setContentSize(page.widget, QSize(reach.x() + reach.width(), reach.y() + bottomOf(reach)));
}

// The panes of a splitter grow with the room the page leaves them, which on
// a page that fills the window is not its scale: the window's least size
// keeps their designed room at every zoom.
void Zoom::fitPanes(QSplitter *splitter, double scale)
{
    QList<int> sizes = splitter->sizes();
    if (sizes.isEmpty())
        return;
    int total = 0;
    for (const int size : std::as_const(sizes))
        total += size;
    int others = 0;
    for (int i = 0; i < splitter->count() - 1; ++i) {
        QWidget *pane = splitter->widget(i);
        if (const auto found = m_paneHeights.find(pane); found != m_paneHeights.end() && !pane->isHidden())
            sizes[i] = scaled(found->second, scale);
        others += sizes[i];
    }
    sizes.last() = std::max(0, total - others);
    if (sizes != splitter->sizes())
        splitter->setSizes(sizes);
}

// The pupil moved a divider: the panes keep that height, in the design's
// measure, through later zooms and resizes.
void Zoom::paneMoved(QSplitter *splitter)
{
    const double scale = heightScale(splitter->widget(0));
    const QList<int> sizes = splitter->sizes();
    for (int i = 0; i < splitter->count() - 1; ++i) {
        if (!splitter->widget(i)->isHidden())
            m_paneHeights[splitter->widget(i)] = sizes[i] / scale;
    }
}

QRect Zoom::designedGeometry(const QWidget *widget) const
{
    const Placed *c = placed(widget);
    return c ? c->designed : QRect();
}

void Zoom::setDesignedLeft(QWidget *widget, int left)
{
    Placed *c = placed(widget);
    if (!c) {
        Form::setLeft(widget, left);
        return;
    }
    c->designed.moveLeft(left);
    const Page *page = c->page;
    place(*c, scale(widget), page ? page->offset : 0);
}

void Zoom::setDesignedHeight(QWidget *widget, int height)
{
    if (!widget)
        return;
    const double scale = heightScale(widget);
    auto *splitter = qobject_cast<QSplitter *>(widget->parentWidget());
    if (splitter) {
        // The last pane fills what the others leave; its least height stays
        // the design's, so that the panes fit the window's least size,
        // whose room for them does not grow with the zoom.
        if (splitter->indexOf(widget) == splitter->count() - 1) {
            Form::setHeight(widget, height);
            return;
        }
        m_paneHeights[widget] = height;
        Form::setHeight(widget, scaled(height, scale));
        return;
    }
    if (Placed *c = placed(widget)) {
        c->designed.setHeight(height);
        const Page *page = c->page;
        place(*c, scale, page ? page->offset : 0);
    } else {
        Form::setHeight(widget, scaled(height, scale));
    }
}

bool Zoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == &m_form && m_pages) {
        // The desktop's frame is known now: a window with a zoom kept from a
        // larger screen shrinks to this one, its pages scrolling.
        QTimer::singleShot(0, this, [this] {
            applyLeastSize();
            // The window's own least size follows now, so that it may shrink.
            if (QLayout *layout = m_form.layout())
                layout->activate();
            const QSize room = roomOnScreen();
            const QSize client = m_pages->size();
            if (client.width() > room.width() || client.height() > room.height())
                m_form.resize(m_form.size() - (client - client.boundedTo(room)));
            keepOnScreen(m_form);
        });
    } else if (event->type() == QEvent::Resize && watched != &m_form && m_pages) {
        Page *page = pageOf(static_cast<QWidget *>(watched));
        if (page && page->shownAt != 0 && page->widget == m_pages->currentPage())
            show(*page);
    } else if (event->type() == QEvent::ApplicationFontChange && watched == &m_form && !m_fontChangePending) {
        // Every widget hears of the new font in turn; the pages are dressed
        // again once all have.
        m_fontChangePending = true;
        QTimer::singleShot(0, this, [this] {
            m_fontChangePending = false;
            for (const auto &page : m_pageList) {
                if (page->shownAt != 0)
                    page->shownAt = -1;
            }
            applyLeastSize();
            if (Page *page = m_pages ? pageOf(m_pages->currentPage()) : nullptr)
                show(*page);
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
