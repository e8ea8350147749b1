// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include "designlayout.h"
#include "panes.h"
#include "widgets.h"
#include "windowfit.h"
#include "zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSplitter>

#include <map>

namespace ui {

namespace {

// Faces the layout names that a Linux desktop rarely has, each with free
// stand-ins from the distribution, nearest first.
QStringList familiesFor(const QString &face)
{
    if (face == QLatin1String("Comic Sans MS"))
        return {face, QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")};
    if (face == QLatin1String("Benguiat Bk BT"))
        return {face, QStringLiteral("URW Bookman"), QStringLiteral("DejaVu Serif")};
    if (face == QLatin1String("Arial Black"))
        return {face, QStringLiteral("DejaVu Sans")};
    if (face == QLatin1String("gothic [alias]"))
        return {QStringLiteral("DejaVu Sans")};
    return {face};
}

// Rows leave texts null where they have none, and a null text gives an empty string; with no
// context the bytes are taken as UTF-8, untranslated.
QString translate(const char *context, const char *text)
{
    if (!text)
        return {};
    return context ? QCoreApplication::translate(context, text) : QString::fromUtf8(text);
}

// Builds the widgets row by row in table order, keeping each one by its name so that later rows
// can name it as their parent; tab order and captions are settled only after every row is in,
// because they may name rows further down the table.
class Builder
{
public:
    Builder(Form &form, Zoom &zoom, const WindowLayout &window)
        : m_form(form)
        , m_zoom(zoom)
        , m_context(window.context)
        , m_designedClient(window.clientSize)
    {
    }

    void add(const Component &row);
    void chainTabOrder();
    void linkCaptions();

private:
    QWidget *create(const Component &row, QWidget *parent);
    void place(const Component &row, QWidget *widget, QWidget *parent);
    DesignLayout &layoutOf(QWidget *parent, const Component &row);
    QWidget *widget(const char *name) const;

    QString translated(const char *text) const { return translate(m_context, text); }

    Form &m_form;
    // Fonts and pictures are the zoom's: it applies them, at its scale,
    // when a page is first seen.
    Zoom &m_zoom;
    const char *m_context;
    QSize m_designedClient;
    // The pages, and whether each fills the window.
    std::map<const QWidget *, bool> m_pages;
    std::vector<std::pair<QLabel *, const char *>> m_captions;
    std::map<QString, QWidget *> m_widgets;
    std::multimap<int, QWidget *> m_tabOrder;
};

// A parent must come earlier in the table: a name not yet built, whether misspelt or from a later
// row, throws.
QWidget *Builder::widget(const char *name) const
{
    const auto found = m_widgets.find(QString::fromLatin1(name));
    if (found == m_widgets.end())
        throw LayoutError(std::string("the layout names no component \"") + name + "\" before this row");
    return found->second;
}

QWidget *Builder::create(const Component &row, QWidget *parent)
{
    const QString text = row.text ? translated(row.text) : QString();
    // Every listed kind returns from the switch; the null after it is reached only by a value
    // outside the enumeration.
    switch (row.kind) {
    case Kind::Pages:
        return new PageContainer(parent);
    case Kind::Page:
        return new QWidget(parent);
    case Kind::Panel:
        return new QWidget(parent);
    case Kind::Label: {
        auto *label = new QLabel(text, parent);
        label->setWordWrap(row.wordWrap);
        if (row.textAlignment)
            label->setAlignment(row.textAlignment);
        // Built lines replace the literal text, joined one per line.
        if (row.lines)
            label->setText(row.lines().join(QLatin1Char('\n')));
        return label;
    }
    case Kind::Edit: {
        auto *edit = new QLineEdit(text, parent);
        edit->setAlignment(Qt::AlignCenter);
        edit->setTextMargins(0, 0, 0, 0);
        return edit;
    }
    case Kind::Memo: {
        auto *memo = new Memo(parent);
        // A memo takes its built lines when it has them, otherwise its literal text as a single
        // line.
        memo->setLines(row.lines ? row.lines() : QStringList{text});
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        if (row.alwaysShowScrollBar)
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The default of -1 keeps the document's own margin; 0 and up set it.
        if (row.innerBorder >= 0)
            memo->document()->setDocumentMargin(row.innerBorder);
        return memo;
    }
    case Kind::Splitter: {
        auto *splitter = new QSplitter(Qt::Vertical, parent);
        splitter->setChildrenCollapsible(false);
        // The Panes object becomes a child of the splitter, which is how Panes::of finds it when
        // the splitter's own children are placed.
        new Panes(*splitter);
        return splitter;
    }
    case Kind::Ellipse:
        return new Shape(Shape::Kind::Ellipse, parent);
    case Kind::RoundRect:
        return new Shape(Shape::Kind::RoundRect, parent);
    case Kind::Picture: {
        auto *label = new QLabel(parent);
        label->setAlignment(Qt::AlignCenter);
        return label; // the picture itself comes in add()
    }
    }
    return nullptr;
}

// Four ways in: the container of pages becomes the form's central widget, a page joins its
// container, a child of a splitter made here becomes a pane, and anything else joins its parent's
// DesignLayout.
void Builder::place(const Component &row, QWidget *widget, QWidget *parent)
{
    if (row.kind == Kind::Pages) {
        m_form.setCentralWidget(widget);
        return;
    }
    if (row.kind == Kind::Page) {
        auto *pages = qobject_cast<PageContainer *>(parent);
        // qobject_cast gives null whenever the parent row is not the page container, a panel for
        // example.
        if (!pages)
            throw LayoutError(std::string("the page \"") + row.name + "\" stands outside a page container");
        pages->addPage(widget);
        m_pages.emplace(widget, row.fillsWindow);
        return;
    }
    // qobject_cast gives null for anything but a splitter, and Panes::of gives null for null, so
    // only splitters made by create() take this branch.
    if (Panes *panes = Panes::of(qobject_cast<QSplitter *>(parent))) {
        panes->add(widget, row.align, row.geometry.height());
        return;
    }
    DesignLayout &layout = layoutOf(parent, row);
    // A margin of 0 leaves the layout's margin as it was.
    if (row.margin)
        layout.setDesignedMargin(row.margin);
    layout.addDesigned(widget, row.kind, row.align, row.geometry);
}

// A page's layout is made with its first component, a panel's the same way,
// following the page it stands on.
DesignLayout &Builder::layoutOf(QWidget *parent, const Component &row)
{
    if (DesignLayout *layout = DesignLayout::of(parent))
        return *layout;
    // Only a parent with no Qt layout at all gets a new one; a parent holding some other layout
    // falls through to the error.
    if (!parent->layout()) {
        // A page's layout takes the designed client size and the page's fills-window flag recorded
        // in place().
        if (const auto page = m_pages.find(parent); page != m_pages.end())
            return *new DesignLayout(parent, m_designedClient, page->second);
        // A panel walks up to the nearest recorded page; that page's layout already exists once
        // the panel, or the container above it, was placed on the page, and the new layout is made
        // from it.
        for (QWidget *above = parent->parentWidget(); above; above = above->parentWidget()) {
            if (m_pages.contains(above)) {
                if (DesignLayout *page = DesignLayout::of(above))
                    return *new DesignLayout(parent, *page);
            }
        }
    }
    throw LayoutError(std::string("the component \"") + row.name + "\" stands on no page of the layout");
}

void Builder::add(const Component &row)
{
    // A row with no parent hangs on the form itself.
    QWidget *parent = row.parent ? widget(row.parent) : &m_form;
    // Components are found by their names: each is used once.
    if (m_widgets.count(QString::fromLatin1(row.name)))
        throw LayoutError(std::string("the layout names two components \"") + row.name + "\"");
    // The duplicate check above runs before this, so nothing is created for a rejected row.
    QWidget *created = create(row, parent);
    created->setObjectName(QString::fromLatin1(row.name));
    // The object name is also how retranslateLayout later finds the widget with findChild.
    m_widgets.emplace(created->objectName(), created);

    // A shape takes its background as a fill colour; its foreground is not used.
    if (auto *shape = qobject_cast<Shape *>(created)) {
        // Shapes are drawn on their parent, beneath the controls that stand on them.
        if (row.background)
            shape->setFillColor(QColor(*row.background));
    } else if (row.background || row.foreground) {
        // Both Window and Base are set, so panels and the text areas of edits and memos take the
        // colour; a plain QWidget paints its Window colour only with autoFillBackground on.
        QPalette palette = created->palette();
        if (row.background) {
            palette.setColor(QPalette::Window, QColor(*row.background));
            palette.setColor(QPalette::Base, QColor(*row.background));
            created->setAutoFillBackground(true);
        }
        if (row.foreground) {
            palette.setColor(QPalette::WindowText, QColor(*row.foreground));
            palette.setColor(QPalette::Text, QColor(*row.foreground));
        }
        created->setPalette(palette);
    }
    // A memo kept out of the tab stops takes no focus at all, unless it also has a tab order,
    // which chainTabOrder turns back to StrongFocus.
    if (row.kind == Kind::Memo && !row.tabStop)
        created->setFocusPolicy(Qt::NoFocus);
    if (row.accessibleName)
        created->setAccessibleName(translated(row.accessibleName));
    if (row.accessibleDescription)
        created->setAccessibleDescription(translated(row.accessibleDescription));
    // A row that is not a label is stored here with a null label, which linkCaptions rejects.
    if (row.labelFor)
        m_captions.emplace_back(qobject_cast<QLabel *>(created), row.labelFor);

    place(row, created, parent);
    m_zoom.add(created, row);
    // Lowering puts the shape beneath the siblings made before it as well, not only those made
    // after.
    if (qobject_cast<Shape *>(created))
        created->lower();
    if (row.hidden)
        created->hide();
    // The multimap keeps rows of equal order, in the order they were added.
    if (row.tabOrder >= 0)
        m_tabOrder.emplace(row.tabOrder, created);
}

// Walks the rows by ascending order: rows given 2, 0 and 1 are chained 0 to 1 to 2, whatever their
// places in the table.
void Builder::chainTabOrder()
{
    QWidget *previous = nullptr;
    for (const auto &[order, widget] : m_tabOrder) {
        // A label the TAB key stops at has a caret, as read-only text has.
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        // StrongFocus overrides a memo's NoFocus and a label's default of taking no focus.
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// Captions are linked only after the whole table is built, so a label may name a control that
// comes after it.
void Builder::linkCaptions()
{
    for (const auto &[label, control] : m_captions) {
        const auto found = m_widgets.find(QString::fromLatin1(control));
        if (!label || found == m_widgets.end())
            throw LayoutError(std::string("a caption names no control \"") + control + "\" of the layout");
        label->setBuddy(found->second);
    }
}

} // namespace

// Widgets are found by their object names in the form; a row whose widget is not found is skipped.
void retranslateLayout(Form &form, const WindowLayout &window, std::span<const Component> components)
{
    form.setWindowTitle(translate(window.context, window.caption));
    for (const Component &row : components) {
        auto *widget = form.findChild<QWidget *>(QString::fromLatin1(row.name));
        if (!widget)
            continue;
        if (row.accessibleName)
            widget->setAccessibleName(translate(window.context, row.accessibleName));
        if (row.accessibleDescription)
            widget->setAccessibleDescription(translate(window.context, row.accessibleDescription));
        // Rows with a role are left alone, and so are rows with neither text nor built lines,
        // which have nothing to set.
        if (row.role != 0 || (!row.text && !row.lines))
            continue;
        // Built lines are built again here rather than kept from start-up.
        const QStringList lines = row.lines ? row.lines() : QStringList{translate(window.context, row.text)};
        // Only labels and memos are given their texts again; an edit keeps what it holds.
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            label->setText(lines.join(QLatin1Char('\n')));
        } else if (auto *memo = qobject_cast<Memo *>(widget)) {
            memo->setLines(lines);
        }
    }
    // Labels fit their new texts, at the zoom's scale.
    if (auto *zoom = form.findChild<Zoom *>())
        zoom->textsChanged();
}

QFont fontFor(const FontStyle &style)
{
    // Starting from the application's font keeps its settings for every field the style leaves
    // unset.
    QFont font = QApplication::font();
    if (style.face)
        font.setFamilies(familiesFor(QString::fromLatin1(style.face)));
    if (style.pixelSize > 0)
        font.setPixelSize(style.pixelSize);
    if (style.face && QLatin1String(style.face) == QLatin1String("Arial Black"))
        font.setWeight(QFont::Black);
    else if (style.bold)
        font.setBold(true);
    return font;
}

Zoom &applyLayout(Form &form, const WindowLayout &window, std::span<const Component> components,
                  int zoomPercent)
{
    form.setWindowTitle(translate(window.context, window.caption));
    form.setWindowIcon(QIcon(QString::fromLatin1(window.icon)));

    // The zoom exists before any row is built, because add() hands it every widget.
    auto *zoom = new Zoom(form, zoomPercent);
    Builder builder(form, *zoom, window);
    for (const Component &row : components)
        builder.add(row);
    builder.chainTabOrder();
    builder.linkCaptions();

    // findChild returns the first container of pages in the form; a table without one leaves the
    // form's container unset.
    if (auto *pages = form.findChild<PageContainer *>())
        form.setPageContainer(pages);
    // finish() runs once the page container is registered with the form.
    zoom->finish();

    const QSize client = zoom->minimumClientSize();
    const int menuHeight = form.menuBar()->sizeHint().height();
    // The client size leaves out the menu bar, so the bar's hinted height is added to it.
    form.resize(client.width(), client.height() + menuHeight);
    form.move(window.position);
    keepOnScreen(form);
    return *zoom;
}

} // namespace ui
