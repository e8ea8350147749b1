// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"

#include <QPainter>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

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

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(m_fill);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_kind == Kind::Ellipse)
        painter.drawEllipse(box);
    else
        painter.drawRoundedRect(box, 8, 8);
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

PageContainer::PageContainer(QWidget *parent)
    : QWidget(parent)
    , m_stack(new QStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_stack, 1);
}

void PageContainer::addPage(QWidget *page)
{
    m_stack->addWidget(page);
}

QWidget *PageContainer::page(const QString &name) const
{
    for (int i = 0; i < m_stack->count(); ++i) {
        if (m_stack->widget(i)->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return m_stack->widget(i);
    }
    return nullptr;
}

QWidget *PageContainer::currentPage() const
{
    return m_stack->currentWidget();
}

bool PageContainer::selectPage(const QString &name)
{
    QWidget *next = page(name);
    if (!next)
        return false;
    if (next == m_stack->currentWidget())
        return true;
    Q_EMIT aboutToSelect(next);
    m_stack->setCurrentWidget(next);
    Q_EMIT pageSelected(next);
    return true;
}

} // namespace ui
