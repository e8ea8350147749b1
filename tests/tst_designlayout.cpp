// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of a designed page on its own, away from the tutor's table:
// the scale of a page that fills the window, the least size Qt gets, labels
// that show their whole text, wrapping labels that push down what stands
// below, and panels that follow their page's scale.

#include "designlayout.h"
#include "widgets.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using ui::Align;
using ui::DesignLayout;
using ui::Kind;

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Edge by edge, as the layout rounds.
QRect times(const QRect &r, double scale)
{
    const auto at = [scale](int designed) { return int(std::lround(designed * scale)); };
    return QRect(QPoint(at(r.left()), at(r.top())), QPoint(at(r.x() + r.width()) - 1, at(r.y() + r.height()) - 1));
}

const QSize DesignedClient(400, 300);

// A page designed at 400 x 300: a band 100 high along the top holding a
// cell at its own place, and a panel filling the rest.
struct BandedPage
{
    explicit BandedPage(bool fillsWindow)
        : layout(new DesignLayout(&page, DesignedClient, fillsWindow))
        , band(new QWidget(&page))
        , rest(new QWidget(&page))
    {
        layout->addDesigned(band, Kind::Panel, Align::Top, {0, 0, 0, 100});
        layout->addDesigned(rest, Kind::Panel, Align::Client, {});
        auto *bandLayout = new DesignLayout(band, *layout);
        cell = new QWidget(band);
        bandLayout->addDesigned(cell, Kind::Edit, Align::None, Cell);
    }

    void show(QSize size, double zoom)
    {
        layout->setZoom(zoom);
        page.resize(size);
        page.show();
        layout->activate();
    }

    static constexpr QRect Cell{100, 20, 20, 30};
    QWidget page;
    DesignLayout *layout;
    QWidget *band;
    QWidget *rest;
    QWidget *cell = nullptr;
};

// A page of components at their own places only.
struct PlacedPage
{
    PlacedPage()
        : layout(new DesignLayout(&page, DesignedClient, false))
    {
    }

    template<class W>
    W *add(W *widget, Kind kind, const QRect &designed)
    {
        layout->addDesigned(widget, kind, Align::None, designed);
        return widget;
    }

    QWidget *panel(const QRect &designed) { return add(new QWidget(&page), Kind::Panel, designed); }

    QLabel *label(const QRect &designed, const QString &text)
    {
        return add(new QLabel(text, &page), Kind::Label, designed);
    }

    void show(double zoom = 1)
    {
        layout->setZoom(zoom);
        page.resize(DesignedClient);
        page.show();
        layout->activate();
    }

    QWidget page;
    DesignLayout *layout;
};

const QString Long = QStringLiteral("A sentence long enough to need three lines or more in a label this narrow");

} // namespace

class TestDesignLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageFillsTheWindow_data();
    void pageFillsTheWindow();
    void leastSize_data();
    void leastSize();
    void labelShowsItsWholeText_data();
    void labelShowsItsWholeText();
    void textSetLaterKeepsTheRoom();
    void wrappingLabelPushesWhatStandsBelow();
    void panelFollowsItsPageScale();
    void designedGeometryMovesAtOnce();
};

void TestDesignLayout::pageFillsTheWindow_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("offset");
    // The room below the band, 200 in the design.
    QTest::addColumn<double>("heightScale");
    QTest::newRow("its design") << 1.0 << QSize(400, 300) << 1.0 << 0 << 1.0;
    QTest::newRow("wider: centred") << 1.0 << QSize(800, 300) << 1.0 << 200 << 1.0;
    QTest::newRow("twice as large: twice the scale") << 1.0 << QSize(800, 600) << 2.0 << 0 << 2.0;
    QTest::newRow("taller: the room below grows") << 1.0 << QSize(400, 600) << 1.0 << 0 << 2.5;
    QTest::newRow("zoomed in its least size") << 1.5 << QSize(600, 350) << 1.5 << 0 << 1.0;
    QTest::newRow("zoomed, wider than the zoom needs") << 1.5 << QSize(1000, 350) << 1.5 << 200 << 1.0;
    QTest::newRow("zoomed, larger than the zoom needs") << 1.5 << QSize(1000, 750) << 2.5 << 0 << 2.5;
}

void TestDesignLayout::pageFillsTheWindow()
{
    QFETCH(double, zoom);
    QFETCH(QSize, size);
    QFETCH(double, scale);
    QFETCH(int, offset);
    QFETCH(double, heightScale);
    BandedPage design(true);
    design.show(size, zoom);
    const DesignLayout::Placement placement = design.layout->placement();
    QCOMPARE(placement.scale, scale);
    QCOMPARE(placement.offset, offset);
    QVERIFY2(std::abs(placement.heightScale - heightScale) < 1e-9, qPrintable(QString::number(placement.heightScale)));
    const int band = qRound(100 * scale);
    QCOMPARE(design.band->geometry(), QRect(0, 0, size.width(), band));
    QCOMPARE(design.rest->geometry(), QRect(0, band, size.width(), size.height() - band));
    QCOMPARE(design.cell->geometry(), times(BandedPage::Cell, scale).translated(offset, 0));
}

void TestDesignLayout::leastSize_data()
{
    QTest::addColumn<bool>("fillsWindow");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("least");
    // The band grows with the zoom, the room below it keeps its design.
    QTest::newRow("filling, actual size") << true << 1.0 << QSize(400, 300);
    QTest::newRow("filling, zoomed") << true << 2.0 << QSize(800, 400);
    // Components at their own places reach 60 across and 130 down from 10:
    // as much room below as above.
    QTest::newRow("placed, actual size") << false << 1.0 << QSize(60, 140);
    QTest::newRow("placed, zoomed") << false << 2.0 << QSize(120, 280);
}

void TestDesignLayout::leastSize()
{
    QFETCH(bool, fillsWindow);
    QFETCH(double, zoom);
    QFETCH(QSize, least);
    if (fillsWindow) {
        BandedPage design(true);
        design.show(DesignedClient, zoom);
        QCOMPARE(design.page.minimumSizeHint(), least);
        QCOMPARE(design.layout->designedSize(), least);
    } else {
        PlacedPage design;
        design.panel({10, 10, 50, 20});
        design.panel({20, 100, 30, 30});
        design.show(zoom);
        QCOMPARE(design.page.minimumSizeHint(), least);
    }
}

void TestDesignLayout::labelShowsItsWholeText_data()
{
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::newRow("left-aligned grows to the right") << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("right-aligned grows to the left") << Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Far too small a box for its text: the label keeps its place and its
// row's middle, and grows.
void TestDesignLayout::labelShowsItsWholeText()
{
    QFETCH(Qt::Alignment, alignment);
    PlacedPage design;
    const QRect designed(50, 40, 10, 4);
    QLabel *label = design.label(designed, QStringLiteral("Multiplicand"));
    label->setAlignment(alignment);
    design.show();
    const QFontMetrics metrics(label->font());
    const QRect shown = label->geometry();
    QVERIFY2(shown.width() >= metrics.horizontalAdvance(label->text()), qPrintable(describe(shown)));
    QVERIFY2(shown.height() >= metrics.height(), qPrintable(describe(shown)));
    if (alignment & Qt::AlignRight)
        QCOMPARE(shown.right(), designed.right());
    else
        QCOMPARE(shown.left(), designed.left());
    QVERIFY2(std::abs(shown.center().y() - designed.center().y()) <= 1, qPrintable(describe(shown)));
}

// A handler writes digits into labels as the pupil works: the sheet stays
// where it is until the page is placed again, in new fonts or texts.
void TestDesignLayout::textSetLaterKeepsTheRoom()
{
    PlacedPage design;
    QLabel *label = design.label({50, 40, 10, 20}, QStringLiteral("0"));
    design.show();
    const QRect before = label->geometry();
    label->setText(QStringLiteral("31969 and a good deal more"));
    QApplication::processEvents();
    QCOMPARE(label->geometry(), before);
    design.layout->refit();
    design.layout->activate();
    QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), qPrintable(describe(label->geometry())));
}

// A box holds a label that wraps and a label below it; another label stands
// below the box, and one beside the wrapping label.
void TestDesignLayout::wrappingLabelPushesWhatStandsBelow()
{
    PlacedPage design;
    auto *box = design.add(new ui::Shape(ui::Shape::Kind::RoundRect, &design.page), Kind::RoundRect, {0, 0, 200, 100});
    QLabel *wrapping = design.label({10, 10, 100, 20}, Long);
    wrapping->setWordWrap(true);
    QLabel *inBox = design.label({10, 40, 100, 20}, QStringLiteral("in the box"));
    QLabel *belowBox = design.label({10, 120, 100, 20}, QStringLiteral("below the box"));
    QLabel *beside = design.label({120, 30, 70, 20}, QStringLiteral("beside"));
    design.show();

    QVERIFY2(wrapping->height() > 20, qPrintable(describe(wrapping->geometry())));
    // The designed gap of 10 kept up to 4 pixels.
    QCOMPARE(inBox->y(), wrapping->geometry().bottom() + 1 + 4);
    // The box keeps its designed room below all it holds.
    QCOMPARE(box->geometry().bottom(),
             std::max(wrapping->geometry().bottom() + 70, inBox->geometry().bottom() + 40));
    QCOMPARE(belowBox->y(), box->geometry().bottom() + 1 + 4);
    QCOMPARE(beside->y(), 30);
    // Qt hears of the room the page takes now.
    QCOMPARE(design.page.minimumSizeHint().height(), belowBox->geometry().bottom() + 1);
}

// The panel fills its page whatever the zoom, so its size never changes;
// what stands on it is placed at the page's new scale all the same.
void TestDesignLayout::panelFollowsItsPageScale()
{
    QWidget page;
    auto *layout = new DesignLayout(&page, DesignedClient, false);
    auto *panel = new QWidget(&page);
    layout->addDesigned(panel, Kind::Panel, Align::Client, {});
    auto *panelLayout = new DesignLayout(panel, *layout);
    auto *cell = new QWidget(panel);
    const QRect designed(30, 40, 20, 25);
    panelLayout->addDesigned(cell, Kind::Edit, Align::None, designed);
    page.resize(DesignedClient);
    page.show();
    layout->activate();
    QCOMPARE(cell->geometry(), designed);
    const QSize panelSize = panel->size();
    layout->setZoom(2);
    layout->activate();
    QCOMPARE(panel->size(), panelSize);
    QCOMPARE(cell->geometry(), times(designed, 2));
}

// The ring moves to the cell in hand as the pupil works.
void TestDesignLayout::designedGeometryMovesAtOnce()
{
    BandedPage design(true);
    design.show(QSize(1000, 750), 1.5);
    auto *bandLayout = DesignLayout::of(design.band);
    const QRect moved = BandedPage::Cell.translated(-60, 0);
    bandLayout->setDesignedGeometry(design.cell, moved);
    QCOMPARE(bandLayout->designedGeometry(design.cell), moved);
    QCOMPARE(design.cell->geometry(), times(moved, 2.5));
    QCOMPARE(bandLayout->designedGeometry(&design.page), std::nullopt);
}

QTEST_MAIN(TestDesignLayout)
#include "tst_designlayout.moc"
