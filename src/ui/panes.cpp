// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes.h"

#include <QSplitter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

int scaled(double designed, double scale)
{
    // Rounds to the nearest pixel: a designed 120 at scale 1.25 gives 150, and 7 at 1.5 gives
    // 10.5, rounded to 11.
    return int(std::lround(designed * scale));
}

} // namespace

Panes::Panes(QSplitter &splitter)
    : QObject(&splitter)
    , m_splitter(splitter)
{
    // setSizes does not emit splitterMoved, so moved() records the pupil's drags and not the sizes
    // set here.
    connect(&splitter, &QSplitter::splitterMoved, this, &Panes::moved);
}

Panes *Panes::of(const QSplitter *splitter)
{
    // Only direct children are searched, so the Panes of a nested splitter are not taken for this
    // one's.
    return splitter ? splitter->findChild<Panes *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void Panes::add(QWidget *pane, Align align, int height)
{
    m_splitter.addWidget(pane);
    const int index = m_splitter.indexOf(pane);
    // Only a client pane stretches when the splitter grows; top panes keep their size.
    m_splitter.setStretchFactor(index, align == Align::Client ? 1 : 0);
    if (align != Align::Top)
        return;
    m_heights[pane] = height;
    QList<int> sizes = m_splitter.sizes();
    // Only the new pane's size changes; the others keep their current sizes.
    sizes[index] = height;
    m_splitter.setSizes(sizes);
}

// The total is kept and the last pane takes the rest: with 400 pixels in all and a top pane
// designed 100 high at scale 1.5, that pane gets 150 and the last 250.
void Panes::fit(double scale)
{
    m_scale = scale;
    QList<int> sizes = m_splitter.sizes();
    if (sizes.isEmpty())
        return;
    int total = 0;
    for (const int size : std::as_const(sizes))
        total += size;
    int others = 0;
    for (int i = 0; i < m_splitter.count() - 1; ++i) {
        QWidget *pane = m_splitter.widget(i);
        if (const auto found = m_heights.find(pane); found != m_heights.end() && !pane->isHidden())
            sizes[i] = scaled(found->second, scale);
        others += sizes[i];
    }
    // When the others need more than the total, the last pane gets 0 rather than a negative size.
    sizes.last() = std::max(0, total - others);
    if (sizes != m_splitter.sizes())
        m_splitter.setSizes(sizes);
}

void Panes::setHeight(QWidget *pane, int height)
{
    const int index = m_splitter.indexOf(pane);
    if (index < 0)
        return;
    // The last pane's height is a minimum and is not scaled.
    if (index == m_splitter.count() - 1) {
        pane->setMinimumHeight(height);
        return;
    }
    m_heights[pane] = height;
    resize(index, scaled(height, m_scale));
}

void Panes::resize(int index, int height)
{
    QList<int> sizes = m_splitter.sizes();
    // Returning early avoids a setSizes that would change nothing.
    if (sizes[index] == height)
        return;
    int total = 0;
    for (const int size : std::as_const(sizes))
        total += size;
    sizes[index] = height;
    int others = 0;
    for (int i = 0; i < sizes.size() - 1; ++i)
        others += sizes[i];
    sizes.last() = std::max(0, total - others);
    m_splitter.setSizes(sizes);
}

void Panes::moved()
{
    const QList<int> sizes = m_splitter.sizes();
    for (int i = 0; i < m_splitter.count() - 1; ++i) {
        if (!m_splitter.widget(i)->isHidden())
            m_heights[m_splitter.widget(i)] = sizes[i] / m_scale;
    }
}

} // namespace ui
