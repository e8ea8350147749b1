// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include "widgets.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QSplitter>

#include <functional>
#include <map>
#include <set>
#include <vector>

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

// A label keeps its designed place but never cuts its text: it grows to
// the text in its font, to the left when its text is right-aligned and
// downwards when it wraps; a single line stays centred on its designed row.
void fitToText(QLabel *label, const QRect &designed)
{
    const QFontMetrics metrics(label->font());
    const int frame = 2 * label->margin();
    QRect fitted = designed;
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, designed.width() - frame, 10000),
                                                  Qt::TextWordWrap, label->text());
        fitted.setHeight(qMax(designed.height(), needed.height() + frame));
    } else {
        const int width = metrics.horizontalAdvance(label->text()) + frame;
        if (width > designed.width()) {
            if (label->alignment() & Qt::AlignRight)
                fitted.setLeft(designed.right() + 1 - width);
            else
                fitted.setWidth(width);
        }
        const int height = metrics.height() + frame;
        if (height > designed.height()) {
            fitted.setTop(designed.top() - (height - designed.height()) / 2);
            fitted.setHeight(height);
        }
    }
    label->setGeometry(fitted);
}

QString translate(const char *context, const char *text)
{
    if (!text)
        return {};
    return context ? QCoreApplication::translate(context, text) : QString::fromUtf8(text);
}

class Builder
{
public:
    Builder(Form &form, const char *context)
        : m_form(form)
        , m_context(context)
    {
    }

    void add(const Component &row);
    void addMenuItem(const MenuItem &item);
    void chainTabOrder();
    void linkCaptions();
    void applyWhenPagesAreSelected();

private:
    QWidget *create(const Component &row, QWidget *parent);
    void place(const Component &row, QWidget *widget, QWidget *parent);
    QWidget *widget(const char *name) const;
    QWidget *pageOf(QWidget *widget) const;
    void whenSeen(QWidget *widget, std::function<void()> apply);

    QString translated(const char *text) const { return translate(m_context, text); }

    Form &m_form;
    const char *m_context;
    std::map<QString, QWidget *> m_widgets;
    std::map<QString, QMenu *> m_menus;
    std::multimap<int, QWidget *> m_tabOrder;
    std::vector<std::pair<QLabel *, const char *>> m_captions;
    PageContainer *m_pages = nullptr;
    std::set<QWidget *> m_pageWidgets;
    // What waits for a page to be selected, by page.
    std::map<QWidget *, std::vector<std::function<void()>>> m_waiting;
};

QWidget *Builder::widget(const char *name) const
{
    const auto found = m_widgets.find(QString::fromLatin1(name));
    if (found == m_widgets.end())
        throw LayoutError(std::string("the layout names no component \"") + name + "\" before this row");
    return found->second;
}

// The page a widget stands on, or nullptr for one outside the pages.
QWidget *Builder::pageOf(QWidget *widget) const
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (m_pageWidgets.count(w))
            return w;
    }
    return nullptr;
}

// Fonts and pictures matter only once a page is seen. On the page shown
// first they are applied at once; on the others when their page is first
// selected. Start-up then does not wait for what the pupil cannot see yet:
// a font costs a font engine and the text of every edit laid out again, a
// picture its decoding.
void Builder::whenSeen(QWidget *widget, std::function<void()> apply)
{
    QWidget *page = pageOf(widget);
    if (!page || !m_pages || page == m_pages->currentPage())
        apply();
    else
        m_waiting[page].push_back(std::move(apply));
}

void Builder::applyWhenPagesAreSelected()
{
    if (!m_pages)
        return;
    for (auto &[page, waiting] : m_waiting) {
        QObject::connect(m_pages, &PageContainer::aboutToSelect, m_pages,
                         [page = page, waiting = std::move(waiting)](QWidget *selected) mutable {
                             if (selected != page)
                                 return;
                             for (const std::function<void()> &apply : waiting)
                                 apply();
                             waiting.clear();
                         });
    }
    m_waiting.clear();
}

QWidget *Builder::create(const Component &row, QWidget *parent)
{
    const QString text = row.text ? translated(row.text) : QString();
    switch (row.kind) {
    case Kind::Pages:
        m_pages = new PageContainer(parent);
        return m_pages;
    case Kind::Page: {
        auto *page = new QWidget(parent);
        m_pageWidgets.insert(page);
        return page;
    }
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

    if (row.font.face || row.font.pixelSize || row.font.bold)
        whenSeen(created, [created, font = fontFor(row.font)] { created->setFont(font); });
    if (row.picture) {
        auto *label = qobject_cast<QLabel *>(created);
        const QString path = QString::fromLatin1(row.picture);
        whenSeen(created, [label, path] { label->setPixmap(QPixmap(path)); });
    }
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
        created->setAccessibleName(translated(row.accessibleName));
    if (row.accessibleDescription)
        created->setAccessibleDescription(translated(row.accessibleDescription));

    place(row, created, parent);
    if (auto *label = qobject_cast<QLabel *>(created); label && row.kind == Kind::Label && row.align == Align::None)
        whenSeen(label, [label, geometry = row.geometry] { fitToText(label, geometry); });
    if (qobject_cast<Shape *>(created))
        created->lower();
    if (row.hidden)
        created->hide();
    if (row.tabOrder >= 0)
        m_tabOrder.emplace(row.tabOrder, created);
    if (row.labelFor)
        m_captions.emplace_back(qobject_cast<QLabel *>(created), row.labelFor);
}

void Builder::addMenuItem(const MenuItem &item)
{
    const QString caption = translated(item.caption);
    const QString name = QString::fromLatin1(item.name);
    QAction *action = nullptr;
    QMenu *parent = nullptr;
    if (item.parent) {
        const auto found = m_menus.find(QString::fromLatin1(item.parent));
        if (found == m_menus.end())
            throw LayoutError(std::string("the menu names no menu \"") + item.parent + "\" before this item");
        parent = found->second;
    }
    if (item.opensMenu) {
        QMenu *menu = parent ? parent->addMenu(caption) : m_form.menuBar()->addMenu(caption);
        menu->setObjectName(name + QLatin1String("Menu"));
        m_menus.emplace(name, menu);
        action = menu->menuAction();
    } else {
        action = parent ? parent->addAction(caption) : m_form.menuBar()->addAction(caption);
    }
    if (item.shortcuts)
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(item.shortcuts)));
    action->setObjectName(name);
    action->setParent(&m_form);
    action->setCheckable(item.checkable);
    action->setChecked(item.checked);
    if (item.checkable)
        m_form.ownCheckMark(action);
    action->setVisible(item.visible);
    if (item.accessibleDescription)
        action->setStatusTip(translated(item.accessibleDescription));
}

void Builder::chainTabOrder()
{
    QWidget *previous = nullptr;
    for (const auto &[order, widget] : m_tabOrder) {
        // A label the TAB key stops at has a caret, as read-only text has.
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// A caption is its control's label for a screen reader: the label names the
// control, and the control is labelled by it.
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

void retranslateLayout(Form &form, const WindowLayout &window, std::span<const Component> components,
                       std::span<const MenuItem> menu)
{
    form.setWindowTitle(translate(window.context, window.caption));
    for (const Component &row : components) {
        auto *widget = form.find<QWidget>(QString::fromLatin1(row.name));
        if (!widget)
            continue;
        if (row.accessibleName)
            widget->setAccessibleName(translate(window.context, row.accessibleName));
        if (row.accessibleDescription)
            widget->setAccessibleDescription(translate(window.context, row.accessibleDescription));
        if (row.role != 0 || (!row.text && !row.lines))
            continue;
        const QStringList lines = row.lines ? row.lines() : QStringList{translate(window.context, row.text)};
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            label->setText(lines.join(QLatin1Char('\n')));
            if (row.kind == Kind::Label && row.align == Align::None)
                fitToText(label, row.geometry);
        } else if (auto *memo = qobject_cast<Memo *>(widget)) {
            memo->setLines(lines);
        }
    }
    for (const MenuItem &item : menu) {
        auto *action = form.find<QAction>(QString::fromLatin1(item.name));
        if (!action)
            continue;
        action->setText(translate(window.context, item.caption));
        if (item.accessibleDescription)
            action->setStatusTip(translate(window.context, item.accessibleDescription));
    }
}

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

void applyLayout(Form &form, const WindowLayout &window, std::span<const Component> components,
                 std::span<const MenuItem> menu)
{
    form.setWindowTitle(translate(window.context, window.caption));
    form.setWindowIcon(QIcon(QString::fromLatin1(window.icon)));

    Builder builder(form, window.context);
    for (const MenuItem &item : menu)
        builder.addMenuItem(item);
    for (const Component &row : components)
        builder.add(row);
    builder.chainTabOrder();
    builder.linkCaptions();
    builder.applyWhenPagesAreSelected();

    if (auto *pages = form.findChild<PageContainer *>())
        form.setPageContainer(pages);
    form.registerComponents();

    const int menuHeight = form.menuBar()->sizeHint().height();
    form.resize(window.clientSize.width(), window.clientSize.height() + menuHeight);
    form.move(window.position);
}

} // namespace ui
