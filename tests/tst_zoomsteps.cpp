// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom's steps: actual size among them, the step after and before any
// zoom, and the step a kept number stands for. The cases are walked from
// the steps themselves, so that they hold for any steps.

#include "zoomsteps.h"

#include <QTest>

#include <algorithm>
#include <iterator>

class TestZoomSteps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stepsGoUpFromActualSize();
    void zoomedIn_data();
    void zoomedIn();
    void zoomedOut_data();
    void zoomedOut();
    void zoomStep_data();
    void zoomStep();
};

// Actual Size and a fresh start zoom to the smallest step, and the menu's
// steps go up one by one.
void TestZoomSteps::stepsGoUpFromActualSize()
{
    QCOMPARE(ui::SmallestZoom, 100);
    QCOMPARE(std::adjacent_find(std::begin(ui::ZoomSteps), std::end(ui::ZoomSteps), std::greater_equal<>()),
             std::end(ui::ZoomSteps));
}

void TestZoomSteps::zoomedIn_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    for (std::size_t i = 0; i + 1 < std::size(ui::ZoomSteps); ++i) {
        const int step = ui::ZoomSteps[i];
        const int next = ui::ZoomSteps[i + 1];
        QTest::addRow("from %d", step) << step << next;
        if (next - step > 1)
            QTest::addRow("from between %d and %d", step, next) << step + 1 << next;
    }
    QTest::newRow("the largest stays") << ui::LargestZoom << ui::LargestZoom;
    QTest::newRow("from past the largest") << ui::LargestZoom + 50 << ui::LargestZoom;
    QTest::newRow("from below actual size") << 50 << ui::SmallestZoom;
}

void TestZoomSteps::zoomedIn()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QCOMPARE(ui::zoomedIn(from), to);
}

void TestZoomSteps::zoomedOut_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    for (std::size_t i = 0; i + 1 < std::size(ui::ZoomSteps); ++i) {
        const int step = ui::ZoomSteps[i];
        const int next = ui::ZoomSteps[i + 1];
        QTest::addRow("from %d", next) << next << step;
        if (next - step > 1)
            QTest::addRow("from between %d and %d", step, next) << next - 1 << step;
    }
    QTest::newRow("the smallest stays") << ui::SmallestZoom << ui::SmallestZoom;
    QTest::newRow("from below actual size") << 50 << ui::SmallestZoom;
    QTest::newRow("from past the largest") << ui::LargestZoom + 50 << ui::LargestZoom;
}

void TestZoomSteps::zoomedOut()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QCOMPARE(ui::zoomedOut(from), to);
}

void TestZoomSteps::zoomStep_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("step");
    for (std::size_t i = 0; i < std::size(ui::ZoomSteps); ++i) {
        const int step = ui::ZoomSteps[i];
        QTest::addRow("%d", step) << step << step;
        if (i + 1 < std::size(ui::ZoomSteps) && ui::ZoomSteps[i + 1] - step > 2) {
            const int next = ui::ZoomSteps[i + 1];
            QTest::addRow("just above %d", step) << step + 1 << step;
            QTest::addRow("just below %d", next) << next - 1 << next;
        }
    }
    QTest::newRow("below actual size") << ui::SmallestZoom - 1 << ui::SmallestZoom;
    QTest::newRow("past the largest") << ui::LargestZoom + 1 << ui::SmallestZoom;
    QTest::newRow("negative") << -200 << ui::SmallestZoom;
    QTest::newRow("nothing kept") << 0 << ui::SmallestZoom;
}

// A number kept from an older or edited settings file.
void TestZoomSteps::zoomStep()
{
    QFETCH(int, percent);
    QFETCH(int, step);
    QCOMPARE(ui::zoomStep(percent), step);
}

QTEST_GUILESS_MAIN(TestZoomSteps)
#include "tst_zoomsteps.moc"
