// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QWidget>

class QStackedWidget;

namespace ui {

// A filled ellipse or rounded rectangle drawn with the default pen. It never
// takes clicks or the focus, so a ring drawn over a cell leaves the cell usable.
class Shape : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Ellipse, RoundRect };

    Shape(Kind kind, QWidget *parent = nullptr);

    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &color);
    // The outline and the corners grow with the shape when it is zoomed.
    void setScale(qreal scale);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QColor m_fill = Qt::white;
    qreal m_scale = 1;
};

// A read-only multi-line text that the program only empties and appends to.
// The pupil can move a caret through it, so a screen reader can read it
// line by line.
// What a screen reader is to say at once of something that happened where
// the focus stays, as Orca 43 says it on Qt 6.4: a notification that comes
// into sight says its name ("notification, 5 is not right."). Qt 6.4 tells
// a new name or description of the control in hand without its text, which
// Orca cannot say. The notice takes no room and is never seen.
class Notice : public QWidget
{
    Q_OBJECT
public:
    explicit Notice(QWidget *parent = nullptr);
    // Says the news, however often the same.
    void tell(const QString &news);
};

class Memo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);

    QStringList lines() const;
    void setLines(const QStringList &lines);
    void clearLines();
    void appendLine(const QString &line);
    // The lines as one edit: the document is laid out once for all of them.
    void appendLines(const QStringList &lines);
    // The height at which every line shows without scrolling, at the
    // memo's present width and font.
    int heightForLines() const;

private:
    // An empty memo and a memo holding one empty line look alike to the document.
    bool m_hasLines = false;
};

// Pages selected by name. The pages have no tabs: the menu selects them, and
// a screen reader finds no tabs that cannot be seen.
class PageContainer : public QWidget
{
    Q_OBJECT
public:
    explicit PageContainer(QWidget *parent = nullptr);

    void addPage(QWidget *page);
    QWidget *page(const QString &name) const;
    // The page the widget stands on, or nullptr.
    QWidget *pageOf(const QWidget *widget) const;
    QWidget *currentPage() const;
    QWidgetList pages() const;
    // The room a page has, scroll bars aside.
    QSize pageSize() const;
    // The page scrolls from now on, as large as its layout needs at least.
    // The scroll area is made only for a page that needs it.
    void scroll(QWidget *page);
    bool scrolls(const QWidget *page) const;
    // Shows the page of that name and hides the one shown before; false for an unknown name.
    bool selectPage(const QString &name);

Q_SIGNALS:
    void aboutToSelect(QWidget *page);
    void pageSelected(QWidget *page);
    // The page moves into its scroll area, which takes the focus from it
    // for a moment.
    void aboutToMove(QWidget *page);
    void moved(QWidget *page);

private:
    QWidget *entryOf(const QWidget *page) const;

    QStackedWidget *m_stack;
};

} // namespace ui
