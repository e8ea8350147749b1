// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window is described as data: one row per component, applied once when
// the window is created. Rows name their parent, which comes earlier in the
// table, and carry a role of the window's own, by which the window binds the
// component's events to its handlers. The table holds the designed geometry
// and fonts; each page and panel is laid out times its scale by a
// DesignLayout (designlayout.h), dressed in fonts of that scale (zoom.h).

#include "form.h"

#include <QRect>
#include <QRgb>
#include <QStringList>

#include <optional>
#include <span>
#include <stdexcept>

namespace ui {

class Zoom;

enum class Kind { Pages, Page, Panel, Label, Edit, Memo, Splitter, Ellipse, RoundRect, Picture };

// How a component takes its place in its parent: at its own geometry, or
// stacked along the top (height from the geometry), filling what is left,
// or along the right edge (width from the geometry).
enum class Align { None, Top, Client, Right };

struct FontStyle
{
    const char *face = nullptr; // nullptr: the default face
    int pixelSize = 0;          // 0: the default size
    bool bold = false;
};

struct Component
{
    Kind kind;
    const char *name;
    const char *parent = nullptr;
    Align align = Align::None;
    QRect geometry{};
    const char *text = nullptr;
    QStringList (*lines)() = nullptr; // texts that are built, not literal
    FontStyle font{};
    std::optional<QRgb> background{};
    std::optional<QRgb> foreground{};
    Qt::Alignment textAlignment = {};
    bool wordWrap = false;
    bool hidden = false;
    bool tabStop = true;
    bool alwaysShowScrollBar = false;
    int margin = 0;      // space kept free around a component that fills its parent
    int innerBorder = -1; // a memo's space between its frame and its text; -1: default
    const char *picture = nullptr;
    const char *largePicture = nullptr; // the picture drawn larger, for zoomed pages
    int tabOrder = -1; // a label in the tab order can be read with the keyboard's caret
    int role = 0;     // a value of the window's own enum of roles; 0 for none
    int position = 0; // the column of a cell of the work sheet, 1 for the units
    const char *accessibleName = nullptr;
    const char *accessibleDescription = nullptr;
    const char *labelFor = nullptr; // a label's: the control it is the caption of, anywhere in the table
    // A page whose design grows beyond the zoom to fill a larger window.
    bool fillsWindow = false;
};

struct WindowLayout
{
    // The translation context of the table's texts, which are marked with
    // QT_TRANSLATE_NOOP in it; nullptr leaves them as they are.
    const char *context = nullptr;
    const char *caption = nullptr;
    QPoint position{};
    QSize clientSize{};
    const char *icon = nullptr;
};

// A layout table that cannot be applied: a row names a parent that does
// not exist, or a name another row has. Raised at start-up, in every build.
class LayoutError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// Every component exists, named, placed and bound, when this returns, and the
// window has the size of its design at that zoom (in percent). Fonts and
// pictures of the pages other than the one shown first follow when their page
// is first selected, so that start-up does not wait for them. The zoom
// returned belongs to the form.
Zoom &applyLayout(Form &form, const WindowLayout &window, std::span<const Component> components,
                  int zoomPercent = 100);

// Sets the table's texts again in the language now installed: texts,
// accessible names and descriptions. The texts of components with a
// role are the window's own to set and are left alone.
void retranslateLayout(Form &form, const WindowLayout &window, std::span<const Component> components);

// A font of that face, or of the closest face this machine has.
QFont fontFor(const FontStyle &style);

} // namespace ui
