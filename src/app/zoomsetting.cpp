// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoomsetting.h"

#include "zoomsteps.h"

#include <QSettings>

namespace app {

namespace {

const QString ZoomKey = QStringLiteral("View/Zoom");

// Named here rather than taken from the application object, so that the
// tests, which make their windows without the tutor's start, read and write
// the same settings (in Qt's test location).
QSettings settings()
{
    return QSettings(QStringLiteral("brenvola"), QStringLiteral("brenvola"));
}

} // namespace

int keptZoom()
{
    bool ok = false;
    const int percent = settings().value(ZoomKey).toInt(&ok);
    return ok ? ui::zoomStep(percent) : ui::SmallestZoom;
}

void keepZoom(int percent)
{
    QSettings kept = settings();
    if (ui::zoomStep(percent) == ui::SmallestZoom)
        kept.remove(ZoomKey);
    else
        kept.setValue(ZoomKey, ui::zoomStep(percent));
}

} // namespace app
