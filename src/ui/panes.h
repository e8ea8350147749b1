// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The panes of a splitter in the design's measure. Each pane above the last
// has a designed height, shown times a scale; the last pane fills what the
// others leave. A divider the pupil drags sets the designed height of the
// panes above it, so that it stays where it was put through later zooms.

#include "layout.h"

#include <QObject>

#include <map>

class QSplitter;

namespace ui {

class Panes : public QObject
{
    Q_OBJECT
public:
    // Belongs to the splitter.
    explicit Panes(QSplitter &splitter);

    // The splitter's panes, or nullptr for a splitter the layout did not make.
    static Panes *of(const QSplitter *splitter);

    // The next pane: along the top `height` high in the design, or filling
    // what the others leave.
    void add(QWidget *pane, Align align, int height);

    double scale() const { return m_scale; }
    // Shows the panes at the scale, the last one filling the rest.
    void fit(double scale);
    // A pane's designed height; for the last pane, the least it keeps, which
    // does not grow with the scale, so that the panes fit the window's least
    // size, whose room for them does not grow with the zoom.
    void setHeight(QWidget *pane, int height);

private:
    void moved();
    void resize(int index, int height);

    QSplitter &m_splitter;
    std::map<const QWidget *, double> m_heights;
    double m_scale = 1;
};

} // namespace ui
