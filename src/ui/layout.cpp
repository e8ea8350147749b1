// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include "widgets.h"
#include "zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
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

class Builder
{
public:
    Builder(Form &form, Zoom &zoom)
        : m_form(form)
        , m_zoom(zoom)
    {
    }

    void add(const Component &row);
    void addMenuItem(const MenuItem &item);
    void chainTabOrder();

private:
    QWidget *create(const Component &row, QWidget *parent);
    void place(const Component &row, QWidget *widget, QWidget *parent);
    QWidget *widget(const char *name) const;

    Form &m_form;
    // Fonts, pictures and the fit of labels to their texts are the zoom's:
    // it applies them, at its scale, when a page is first seen.
    Zoom &m_zoom;
    std::map<QString, QWidget *> m_widgets;
    std::map<QString, QMenu *> m_menus;
    std::multimap<int, QWidget *> m_tabOrder;
};

QWidget *Builder::widget(const char *name) const
{
    const auto found = m_widgets.find(QString::fromLatin1(name));
    if (found == m_widgets.end())
        throw LayoutError(std::string("the layout names no component \"") + name + "\" before this row");
    return found->second;
}

QWidget *Builder::create(const Component &row, QWidget *parent)
{
    const QString text = row.text ? QString::fromUtf8(row.text) : QString();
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
        memo->setLines(row.lines ? row.lines() : QStringList{text});
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        if (row.alwaysShowScrollBar)
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        if (row.innerBorder >= 0)
            memo->document()->setDocumentMargin(row.innerBorder);
        return memo;
    }
    case Kind::Splitter: {
        auto *splitter = new QSplitter(Qt::Vertical, parent);
        splitter->setChildrenCollapsible(false);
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

void Builder::place(const Component &row, QWidget *widget, QWidget *parent)
{
    if (row.kind == Kind::Pages) {
        m_form.setCentralWidget(widget);
        return;
    }
    if (row.kind == Kind::Page) {
        auto *pages = qobject_cast<PageContainer *>(parent);
        if (!pages)
            throw LayoutError(std::string("the page \"") + row.name + "\" stands outside a page container");
        pages->addPage(widget);
        return;
    }
    if (auto *splitter = qobject_cast<QSplitter *>(parent)) {
        splitter->addWidget(widget);
        const int index = splitter->indexOf(widget);
        splitter->setStretchFactor(index, row.align == Align::Client ? 1 : 0);
        if (row.align == Align::Top) {
            QList<int> sizes = splitter->sizes();
            sizes[index] = row.geometry.height();
            splitter->setSizes(sizes);
        }
        return;
    }
    switch (row.align) {
    case Align::None:
        widget->setGeometry(row.geometry);
        return;
    case Align::Top:
    case Align::Client: {
        auto *layout = qobject_cast<QVBoxLayout *>(parent->layout());
        if (!layout) {
            layout = new QVBoxLayout(parent);
            layout->setSpacing(0);
            layout->setContentsMargins(row.margin, row.margin, row.margin, row.margin);
        }
        if (row.align == Align::Top) {
            widget->setFixedHeight(row.geometry.height());
            layout->addWidget(widget);
        } else {
            layout->addWidget(widget, 1);
        }
        return;
    }
    case Align::Right: {
        auto *layout = qobject_cast<QHBoxLayout *>(parent->layout());
        if (!layout) {
            layout = new QHBoxLayout(parent);
            layout->setSpacing(0);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addStretch(1);
        }
        widget->setFixedWidth(row.geometry.width());
        layout->addWidget(widget);
        return;
    }
    }
}

void Builder::add(const Component &row)
{
    QWidget *parent = row.parent ? widget(row.parent) : &m_form;
    QWidget *created = create(row, parent);
    created->setObjectName(QString::fromLatin1(row.name));
    m_widgets.emplace(created->objectName(), created);

    if (auto *shape = qobject_cast<Shape *>(created)) {
        // Shapes are drawn on their parent, beneath the controls that stand on them.
        if (row.background)
            shape->setFillColor(QColor(*row.background));
    } else if (row.background || row.foreground) {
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
    if (row.kind == Kind::Memo && !row.tabStop)
        created->setFocusPolicy(Qt::NoFocus);
    if (row.accessibleName)
        created->setAccessibleName(QString::fromUtf8(row.accessibleName));
    if (row.accessibleDescription)
        created->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));

    place(row, created, parent);
    m_zoom.add(created, row);
    if (qobject_cast<Shape *>(created))
        created->lower();
    if (row.hidden)
        created->hide();
    if (row.tabOrder >= 0)
        m_tabOrder.emplace(row.tabOrder, created);
}

void Builder::addMenuItem(const MenuItem &item)
{
    const QString caption = QString::fromUtf8(item.caption);
    const QString name = QString::fromLatin1(item.name);
    QAction *action = nullptr;
    if (!item.parent) {
        if (item.opensMenu) {
            QMenu *menu = m_form.menuBar()->addMenu(caption);
            menu->setObjectName(name + QLatin1String("Menu"));
            m_menus.emplace(name, menu);
            action = menu->menuAction();
        } else {
            action = m_form.menuBar()->addAction(caption);
        }
    } else {
        const auto found = m_menus.find(QString::fromLatin1(item.parent));
        if (found == m_menus.end())
            throw LayoutError(std::string("the menu names no menu \"") + item.parent + "\" before this item");
        QMenu *menu = found->second;
        action = menu->addAction(caption);
    }
    action->setObjectName(name);
    action->setParent(&m_form);
    action->setCheckable(item.checkable);
    action->setChecked(item.checked);
    if (item.checkable)
        m_form.ownCheckMark(action);
    action->setVisible(item.visible);
    if (item.shortcuts)
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(item.shortcuts), QKeySequence::PortableText));
    if (item.accessibleDescription)
        action->setStatusTip(QString::fromUtf8(item.accessibleDescription));
}

void Builder::chainTabOrder()
{
    QWidget *previous = nullptr;
    for (const auto &[order, widget] : m_tabOrder) {
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace

QFont fontFor(const FontStyle &style)
{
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
                  std::span<const MenuItem> menu, int zoomPercent)
{
    form.setWindowTitle(QString::fromUtf8(window.caption));
    form.setWindowIcon(QIcon(QString::fromLatin1(window.icon)));

    auto *zoom = new Zoom(form, window.clientSize, zoomPercent);
    Builder builder(form, *zoom);
    for (const MenuItem &item : menu)
        builder.addMenuItem(item);
    for (const Component &row : components)
        builder.add(row);
    builder.chainTabOrder();

    if (auto *pages = form.findChild<PageContainer *>())
        form.setPageContainer(pages);
    form.registerComponents();
    zoom->finish();

    const QSize client = zoom->minimumClientSize();
    const int menuHeight = form.menuBar()->sizeHint().height();
    form.resize(client.width(), client.height() + menuHeight);
    form.move(window.position);
    keepOnScreen(form);
    return *zoom;
}

} // namespace ui
