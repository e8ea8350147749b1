// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layout of a page or panel of the layout table: its design times a
// scale. Components at their own places stand at their designed geometry
// times the scale; a label grows to show its whole text, and one that wraps
// pushes down what stands below it. Bands stacked along the top or the
// right take their designed height or width times the scale, and what fills
// the parent takes the rest, as in a box layout.
//
// A page's scale is the zoom. A page that fills the window grows further
// when the window is larger than its design at the zoom needs, keeping its
// proportions, centred; the room below its bands is shown that much taller.
// A panel is placed at its page's scale. The least size is what Qt asks of
// the layout: for a page that fills the window, its design at the zoom,
// whose bands grow with it while the rest keeps its designed room; for any
// other, what its components at their own places reach.

#include "layout.h"

#include <QLayout>
#include <QPointer>

#include <optional>
#include <vector>

class QBoxLayout;

namespace ui {

class DesignLayout : public QLayout
{
    Q_OBJECT
public:
    // How a page is shown.
    struct Placement
    {
        double scale = 1;
        // How far right the design moves to stand centred.
        int offset = 0;
        // How much taller than designed the room below the bands is shown.
        double heightScale = 1;
        bool operator==(const Placement &) const = default;
    };

    // A page designed at the window's client size.
    DesignLayout(QWidget *page, QSize designedClient, bool fillsWindow);
    // A panel on the page that `page` lays out.
    DesignLayout(QWidget *panel, DesignLayout &page);
    ~DesignLayout() override;

    // The widget's own layout, if it is one.
    static DesignLayout *of(const QWidget *widget);

    // A label (Kind::Label) grows to its text; other kinds keep their geometry.
    void addDesigned(QWidget *widget, Kind kind, Align along, const QRect &designed);
    // The room kept free around the bands, in the design's measure.
    void setDesignedMargin(int margin);
    // Designed coordinates: a component's geometry is its row's until a
    // handler changes it, and the change is shown at once. Nothing for a
    // widget this layout does not place.
    std::optional<QRect> designedGeometry(const QWidget *widget) const;
    void setDesignedGeometry(QWidget *widget, const QRect &designed);

    bool isPage() const { return m_page == this; }
    bool fillsWindow() const { return m_fills; }
    void setZoom(double zoom);
    // The page's fonts or texts changed: its labels fit them anew, and what
    // stands below a label that wraps follows, at the next placement.
    void refit();
    // What the page's design needs at its zoom.
    QSize designedSize() const;
    // How the page was placed last.
    Placement placement() const;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;

Q_SIGNALS:
    // A page is about to be placed at that scale: its fonts can follow first.
    void aboutToPlace(double scale);
    // A page has been placed anew: at another scale, place or height, or
    // in new fonts or texts.
    void placed();

private:
    struct Item;
    struct Band;

    DesignLayout(QWidget *widget, DesignLayout *page, QSize designedClient, bool fillsWindow);
    Placement placementFor(QSize size) const;
    QBoxLayout *bands(Align along);
    void placeBands(const Placement &placement);
    // The components at their own places, labels fitted to their texts.
    void fit(const Placement &placement);
    void place(Item &item, const Placement &placement);
    void flow(const Placement &placement);
    int designedBands() const;

    QPointer<DesignLayout> m_page;
    // The panels of a page, in the table's order: each follows its page.
    std::vector<QPointer<DesignLayout>> m_panels;
    QSize m_designedClient;
    bool m_fills = false;
    double m_zoom = 1;

    std::vector<Item> m_items;
    QBoxLayout *m_bands = nullptr;
    std::vector<Band> m_bandDesigns;
    int m_margin = 0;

    // A page's: how often its fonts or texts changed.
    int m_looks = 0;
    // What the last placement was made for; invalid once anything changed.
    QRect m_placedRect;
    Placement m_placedAt;
    int m_fittedLooks = -1;
    bool m_valid = false;
    QSize m_reach;
};

} // namespace ui
