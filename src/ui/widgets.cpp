// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QtMath>

namespace ui {

Shape::Shape(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::setFillColor(const QColor &color)
{
    if (color == m_fill)
        return;
    m_fill = color;
    update();
}

void Shape::setScale(qreal scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = qMax<qreal>(1, qRound(m_scale));
    painter.setPen(QPen(palette().color(QPalette::WindowText), pen));
    painter.setBrush(m_fill);
    const QRectF box = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    if (m_kind == Kind::Ellipse)
        painter.drawEllipse(box);
    else
        painter.drawRoundedRect(box, 8 * m_scale, 8 * m_scale);
}

Memo::Memo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Read-only text takes the mouse only; the keyboard's caret is what
    // lets a pupil who cannot see it read it line by line.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setUndoRedoEnabled(false);
}

QStringList Memo::lines() const
{
    QStringList result;
    if (!m_hasLines)
        return result;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        result << block.text();
    return result;
}

void Memo::setLines(const QStringList &lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
    m_hasLines = !lines.isEmpty();
}

void Memo::clearLines()
{
    clear();
    m_hasLines = false;
}

void Memo::appendLine(const QString &line)
{
    appendLines({line});
}

void Memo::appendLines(const QStringList &lines)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // One edit: the document is laid out once, at its end, and the cursor,
    // thrown away at once, does not shape each line again to find its x
    // position after each insertion.
    cursor.beginEditBlock();
    for (const QString &line : lines) {
        if (m_hasLines)
            cursor.insertBlock();
        cursor.insertText(line);
        m_hasLines = true;
    }
    cursor.endEditBlock();
}

int Memo::heightForLines() const
{
    // As QPlainTextEdit decides whether it needs to scroll: the blocks, the
    // last of which carries the bottom margin, below the top margin, and a
    // pixel to spare.
    const QTextDocument *text = document();
    const QAbstractTextDocumentLayout *layout = text->documentLayout();
    qreal lines = 0;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
        lines += layout->blockBoundingRect(block).height();
    const QMargins margins = viewportMargins();
    return qCeil(lines + text->documentMargin()) + 1 + 2 * frameWidth() + margins.top() + margins.bottom();
}

PageContainer::PageContainer(QWidget *parent)
    : QWidget(parent)
    , m_stack(new QStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_stack, 1);
    // A page larger than the window scrolls to the control the pupil is in,
    // wherever the focus came from: the whole control, with some room around.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // An area that is taking its page's place holds none yet.
        auto *area = qobject_cast<QScrollArea *>(m_stack->currentWidget());
        if (!now || !area || !area->widget() || !area->widget()->isAncestorOf(now))
            return;
        const QRect shown(now->mapTo(area->widget(), QPoint(0, 0)), now->size());
        const int margin = shown.height() / 2;
        area->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + margin,
                            shown.height() / 2 + margin);
    });
}

void PageContainer::addPage(QWidget *page)
{
    m_stack->addWidget(page);
}

namespace {

// The page an entry of the stack shows: the entry, or the page in its scroll
// area; nullptr for an area that is taking its page's place and holds none yet.
QWidget *pageIn(QWidget *entry)
{
    if (auto *area = qobject_cast<QScrollArea *>(entry))
        return area->widget();
    return entry;
}

} // namespace

QWidget *PageContainer::page(const QString &name) const
{
    for (int i = 0; i < m_stack->count(); ++i) {
        QWidget *page = pageIn(m_stack->widget(i));
        if (page && page->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return page;
    }
    return nullptr;
}

QWidget *PageContainer::pageOf(const QWidget *widget) const
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (entryOf(w))
            return const_cast<QWidget *>(w);
    }
    return nullptr;
}

QWidget *PageContainer::entryOf(const QWidget *page) const
{
    for (int i = 0; i < m_stack->count(); ++i) {
        if (pageIn(m_stack->widget(i)) == page)
            return m_stack->widget(i);
    }
    return nullptr;
}

QWidget *PageContainer::currentPage() const
{
    return pageIn(m_stack->currentWidget());
}

QSize PageContainer::pageSize() const
{
    return m_stack->size();
}

QWidgetList PageContainer::pages() const
{
    QWidgetList pages;
    for (int i = 0; i < m_stack->count(); ++i) {
        if (QWidget *page = pageIn(m_stack->widget(i)))
            pages << page;
    }
    return pages;
}

bool PageContainer::scrolls(const QWidget *page) const
{
    const QWidget *entry = entryOf(page);
    return entry && entry != page;
}

void PageContainer::scroll(QWidget *page)
{
    QWidget *entry = entryOf(page);
    if (!entry)
        return;
    if (entry != page) {
        // The area hears of the page's new least size only when the event
        // loop comes to it; the pupil's next key finds it scrolling already.
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(entry, &request);
        return;
    }
    Q_EMIT aboutToMove(page);
    const int index = m_stack->indexOf(page);
    const bool current = m_stack->currentWidget() == page;
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("qt_scrollarea_") + page->objectName());
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The page's own controls keep the focus chain; the wheel and the
    // scroll bars scroll.
    area->setFocusPolicy(Qt::NoFocus);
    // The area takes the page's place before the page leaves the stack,
    // so that no other page is shown meanwhile.
    m_stack->insertWidget(index, area);
    if (current)
        m_stack->setCurrentWidget(area);
    m_stack->removeWidget(page);
    // The area shows the page it takes in; the page is laid out when the
    // pupil is to see it, not for the move.
    QLayout *layout = page->layout();
    const bool laysOut = layout && layout->isEnabled();
    if (laysOut)
        layout->setEnabled(false);
    area->setWidget(page);
    if (laysOut)
        layout->setEnabled(true);
    Q_EMIT moved(page);
}

bool PageContainer::selectPage(const QString &name)
{
    QWidget *next = page(name);
    if (!next)
        return false;
    if (next == currentPage())
        return true;
    // The page takes its room before anyone looks at it, so that what
    // stands on it is placed once.
    if (QWidget *entry = entryOf(next); entry == next)
        next->setGeometry(m_stack->contentsRect());
    Q_EMIT aboutToSelect(next);
    m_stack->setCurrentWidget(entryOf(next));
    Q_EMIT pageSelected(next);
    return true;
}

namespace {

QAccessibleInterface *noticeFactory(const QString &key, QObject *object)
{
    if (key != QLatin1String("ui::Notice"))
        return nullptr;
    auto *notice = qobject_cast<Notice *>(object);
    return notice ? new QAccessibleWidget(notice, QAccessible::Notification) : nullptr;
}

} // namespace

Notice::Notice(QWidget *parent)
    : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&noticeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Notice::tell(const QString &news)
{
    // Coming into sight is what Orca says; the name is what it says then.
    hide();
    setAccessibleName(news);
    show();
}

} // namespace ui
