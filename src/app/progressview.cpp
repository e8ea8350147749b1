// SPDX-License-Identifier: GPL-3.0-or-later
#include "progressview.h"

#include "practice.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A bar's label may take two lines ("Pasos / intermedios").
constexpr int LabelLines = 2;
// Top alignment keeps a one-line label level with the first line of a wrapped one in the next
// slot.
constexpr Qt::Alignment LabelAlignment = Qt::AlignHCenter | Qt::AlignTop;

QColor colourFor(const engine::Tally &tally)
{
    const auto rate = tally.rightRate();
    // An empty rate gives the same neutral colour the mastery grid uses for untried squares.
    if (!rate)
        return QColor(0xD8, 0xD8, 0xD8);
    if (*rate >= 0.8)
        return QColor(0x2E, 0x9E, 0x4F); // green: learned
    if (*rate >= 0.5)
        return QColor(0xE3, 0x9A, 0x1B); // orange: on the way
    return QColor(0xC8, 0x38, 0x2E);     // red: worth practising
}

// How far a rule is learned, from red through orange to green once mastered.
QColor colourForLearned(double learned)
{
    // At or above engine::MasteredFrom the result is green, from 0.6 up to that orange, and below
    // 0.6 red. For example, a learned value of 0.45 is red.
    if (learned >= engine::MasteredFrom)
        return QColor(0x2E, 0x9E, 0x4F);
    if (learned >= 0.6)
        return QColor(0xE3, 0x9A, 0x1B);
    return QColor(0xC8, 0x38, 0x2E);
}

// A chart takes the focus, so that Tab brings its words to a screen
// reader, and shows that it has it.
void takesFocus(QWidget *chart)
{
    // Strong focus lets both Tab and a click give the chart focus.
    chart->setFocusPolicy(Qt::StrongFocus);
}

void drawFocus(QWidget *chart, QPainter &painter)
{
    // With no focus nothing is drawn. The frame is painted first, with the same painter the chart
    // then draws its bars with.
    if (!chart->hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(chart);
    // The style draws its focus frame against the chart's window colour.
    option.backgroundColor = chart->palette().color(QPalette::Window);
    chart->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, chart);
}

// Each field of a list or grid as a screen reader says it: with its
// column's header, so that "13" is heard as "Seconds: 13".
QString withHeader(const QString &header, const QString &value)
{
    // Two-line headers such as "Wrong\ntries" are joined with a space. So that header and "2" are
    // read as "Wrong tries: 2".
    return ProgressView::tr("%1: %2").arg(QString(header).replace(QLatin1Char('\n'), QLatin1Char(' ')), value);
}

QString counts(const engine::Tally &tally)
{
    // For example, 3 right out of 5 first tries gives "3/5", the text drawn above a bar.
    return QStringLiteral("%1/%2").arg(tally.rightFirstTime).arg(tally.firstTries);
}

QString kindName(engine::StepKind kind)
{
    switch (kind) {
    case engine::StepKind::FirstNumber:
        return ProgressView::tr("First step");
    case engine::StepKind::MiddleNumber:
        return ProgressView::tr("Middle steps");
    case engine::StepKind::LastNumber:
        return ProgressView::tr("Last step");
    case engine::StepKind::SingleDigitProduct:
        return ProgressView::tr("One digit");
    }
    // Any value outside the four listed kinds gets an empty name.
    return {};
}

// A heading that wraps rather than lose its end in a narrow window or a
// long language.
QLabel *heading(QWidget *parent)
{
    // The label is parented to the page; the page's constructor places it in the layout.
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

} // namespace

RateChart::RateChart(QWidget *parent)
    : QWidget(parent)
{
    // Grows across the page but keeps the height of sizeHint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    takesFocus(this);
}

// Stores the bars, rebuilds the spoken description and sends DescriptionChanged so a screen reader
// picks up the new words, then schedules a repaint. Unlike DayChart::setDays, it sends the event
// even when the words are unchanged.
void RateChart::setBars(std::vector<Bar> bars)
{
    m_bars = std::move(bars);
    setAccessibleDescription(textAlternative());
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    update();
}

QString RateChart::textAlternative() const
{
    QStringList parts;
    for (const Bar &bar : m_bars) {
        // A bar with no first tries is said as having no digits yet rather than as "0 of 0".
        if (bar.tally.firstTries == 0)
            parts << tr("%1: no digits yet").arg(bar.label);
        else
            parts << tr("%1: %2 of %3 right the first time")
                         .arg(bar.label)
                         .arg(bar.tally.rightFirstTime)
                         .arg(bar.tally.firstTries);
    }
    // For example, two bars give "0: 3 of 4 right the first time; 1: no digits yet.".
    return parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QSize RateChart::sizeHint() const
{
    // The label lines plus seven more give nine font lines of height; the width is only a
    // preference, since the width policy is Expanding.
    return {400, (7 + LabelLines) * fontMetrics().height()};
}

QSize RateChart::minimumSizeHint() const
{
    // Each slot holds the counts and the longest word of its label.
    int widest = fontMetrics().horizontalAdvance(QStringLiteral("00/00"));
    for (const Bar &bar : m_bars) {
        for (const QString &word : bar.label.split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, fontMetrics().horizontalAdvance(word));
    }
    // Every slot gets the widest of "00/00" and every single word of any label, plus 4 pixels. The
    // max of the bar count and 1 keeps one slot when there are no bars. For example, ten bars with
    // a widest word of 30 px need 340 px.
    return {(widest + 4) * int(std::max<std::size_t>(m_bars.size(), 1)), (5 + LabelLines) * fontMetrics().height()};
}

QRectF RateChart::plotArea() const
{
    // A line of counts above the tallest bar and the labels below.
    const int line = fontMetrics().height();
    // For example, a 180 px tall chart with 20 px lines keeps y from 22 to 136: 22 px for the
    // counts above, and 44 px for two label lines plus a gap below.
    return QRectF(rect()).adjusted(2, line + 2, -2, -(LabelLines * line + 4));
}

QRectF RateChart::labelRect(std::size_t index) const
{
    const QRectF area = plotArea();
    // The area is split into equal slots. The max with 1 keeps the division defined with no bars,
    // as in minimumSizeHint.
    const qreal slot = area.width() / qreal(std::max<std::size_t>(m_bars.size(), 1));
    // The label box sits 3 px below the base line, one slot wide and LabelLines lines tall,
    // matching the room plotArea left below.
    return {area.left() + slot * qreal(index), area.bottom() + 3, slot, qreal(LabelLines * fontMetrics().height())};
}

int RateChart::labelFlags()
{
    // Word wrap lets a label such as "Middle steps" break at its space inside its slot.
    return int(LabelAlignment) | Qt::TextWordWrap;
}

void RateChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The focus frame is drawn even when there are no bars to show.
    drawFocus(this, painter);
    if (m_bars.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const int line = fontMetrics().height();
    const QRectF area = plotArea();
    const qreal slot = area.width() / qreal(m_bars.size());
    // Each bar takes 60% of its slot, so neighbouring bars keep a gap.
    const qreal barWidth = slot * 0.6;

    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(QPointF(area.left(), area.bottom()), QPointF(area.right(), area.bottom()));
    for (std::size_t i = 0; i < m_bars.size(); ++i) {
        const Bar &bar = m_bars[i];
        const qreal centre = area.left() + slot * (qreal(i) + 0.5);
        const double rate = bar.tally.rightRate().value_or(0.0);
        // A rule not yet met keeps a thin outline, so the bar's place shows.
        const qreal height = bar.tally.firstTries ? std::max(2.0, area.height() * rate) : 2.0;
        const QRectF shape(centre - barWidth / 2, area.bottom() - height, barWidth, height);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colourFor(bar.tally));
        painter.drawRect(shape);

        painter.setPen(palette().color(QPalette::WindowText));
        // An untried bar shows "-" above its outline instead of "0/0".
        const QString above = bar.tally.firstTries ? counts(bar.tally) : QStringLiteral("-");
        // The count sits in a one-line box just above the bar's top, centred over the whole slot
        // rather than the narrower bar.
        painter.drawText(QRectF(centre - slot / 2, shape.top() - line - 1, slot, line), Qt::AlignCenter, above);
        painter.drawText(labelRect(i), labelFlags(), bar.label);
    }
}

// Like RateChart, it takes focus and keeps a fixed height.
DayChart::DayChart(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    takesFocus(this);
}

// The description and its DescriptionChanged event change only when the words differ. The repaint
// always happens.
void DayChart::setDays(const std::vector<int> &solved, const QDate &last)
{
    m_solved = solved;
    m_last = last;
    if (const QString words = textAlternative(); words != accessibleDescription()) {
        setAccessibleDescription(words);
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    update();
}

QString DayChart::textAlternative() const
{
    // The days with exercises, the latest first; the others go without saying.
    QStringList days;
    int total = 0;
    // Walks from the last entry back, so the latest day comes first. Every day's count adds to the
    // total, even days that are not named.
    for (std::size_t i = m_solved.size(); i-- > 0;) {
        const int solved = m_solved[i];
        total += solved;
        if (solved == 0)
            continue;
        // Entry i lies size - 1 - i days before m_last. For example, with 30 entries, i = 29 is
        // m_last and i = 0 is 29 days earlier.
        const QDate day = m_last.addDays(qint64(i) - qint64(m_solved.size()) + 1);
        // The last day is called "today". That holds because showProgress passes today's date as
        // the last day.
        const QString name = day == m_last ? tr("today") : locale().toString(day, tr("d MMMM", "a day of the chart"));
        // %n picks the plural form of "exercise(s)" for that day's count.
        days << tr("%1: %n exercise(s)", nullptr, solved).arg(name);
    }
    // A month without exercises is one sentence with no list of days.
    if (total == 0)
        return tr("No exercises solved in the last %1 days.").arg(m_solved.size());
    return tr("%n exercise(s) solved in the last %1 days", nullptr, total).arg(m_solved.size()) + QStringLiteral(": ")
        + days.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QSize DayChart::sizeHint() const
{
    return {400, 7 * fontMetrics().height()};
}

QSize DayChart::minimumSizeHint() const
{
    // A narrow bar for each day; the counts over the bars need more room,
    // and are left out where it is missing.
    return {(fontMetrics().horizontalAdvance(QLatin1Char('0')) + 2) * Days, 5 * fontMetrics().height()};
}

void DayChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFocus(this, painter);
    if (m_solved.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const int line = fontMetrics().height();
    // One line is kept above the bars for their counts and one below for the day numbers.
    const QRectF area = QRectF(rect()).adjusted(2, line + 2, -2, -(line + 4));
    const qreal slot = area.width() / qreal(m_solved.size());
    // The busiest day sets the scale. The max with 1 keeps the division defined when every day is
    // zero.
    const int most = std::max(1, *std::max_element(m_solved.begin(), m_solved.end()));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(QPointF(area.left(), area.bottom()), QPointF(area.right(), area.bottom()));
    for (std::size_t i = 0; i < m_solved.size(); ++i) {
        const int solved = m_solved[i];
        const qreal left = area.left() + slot * qreal(i);
        const QDate day = m_last.addDays(qint64(i) - qint64(m_solved.size()) + 1);
        if (solved > 0) {
            // For example, 3 exercises when the busiest day has 10, in a 100 px area, give a 30 px
            // bar. The 2 px floor keeps a single exercise visible beside a busy day.
            const qreal height = std::max(2.0, area.height() * solved / most);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x2E, 0x6F, 0xB5));
            // The bar is 70% of its slot and centred, with 15% of the slot on each side.
            painter.drawRect(QRectF(left + slot * 0.15, area.bottom() - height, slot * 0.7, height));
            const QString count = QString::number(solved);
            painter.setPen(palette().color(QPalette::WindowText));
            // A count wider than its slot is left out, as minimumSizeHint's comment says.
            if (fontMetrics().horizontalAdvance(count) < slot)
                painter.drawText(QRectF(left, area.bottom() - height - line - 1, slot, line), Qt::AlignCenter, count);
        }
        // The day of the month under every Monday and under today.
        if (day.dayOfWeek() == Qt::Monday || day == m_last) {
            painter.setPen(palette().color(QPalette::WindowText));
            // The text box spans three slots centred on the day's own slot, so a two-digit day
            // number fits even when slots are narrow.
            painter.drawText(QRectF(left - slot, area.bottom() + 2, 3 * slot, line), Qt::AlignHCenter | Qt::AlignTop,
                             QString::number(day.day()));
        }
    }
}

// Every child is parented to the page. The grid has ten rows, one for each multiplier from 0 to 9,
// and StepKindCount columns; showMastery relies on that shape. The list starts with no rows and
// six columns, one for each header retranslate sets.
ProgressView::ProgressView(QWidget *parent)
    : QWidget(parent)
    , m_title(heading(this))
    , m_sessionSummary(new QLabel(this))
    , m_allDaysSummary(new QLabel(this))
    , m_recordProblem(new QLabel(this))
    , m_masteryTitle(heading(this))
    , m_mastery(new QTableWidget(10, engine::StepKindCount, this))
    , m_daysTitle(heading(this))
    , m_days(new DayChart(this))
    , m_byMultiplierTitle(heading(this))
    , m_byMultiplier(new RateChart(this))
    , m_byKindTitle(heading(this))
    , m_byKind(new RateChart(this))
    , m_exercisesTitle(heading(this))
    , m_exercises(new QTableWidget(0, 6, this))
{
    auto *layout = new QVBoxLayout(this);
    // The page scrolls: its scroll bar takes some of the side margins' room.
    const QMargins margins = layout->contentsMargins();
    // For example, side margins of 10 px become 5 px each.
    layout->setContentsMargins(margins.left() / 2, margins.top(), margins.right() / 2, margins.bottom());
    layout->addWidget(m_title);
    // The session and all days side by side.
    auto *summaries = new QHBoxLayout;
    for (QLabel *summary : {m_sessionSummary, m_allDaysSummary}) {
        // Selectable by keyboard and given strong focus, the summaries can be reached with Tab and
        // read by a screen reader.
        summary->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        summary->setWordWrap(true);
        summary->setFocusPolicy(Qt::StrongFocus);
        summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        summaries->addWidget(summary, 1);
    }
    layout->addLayout(summaries);
    m_recordProblem->setWordWrap(true);
    m_recordProblem->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_recordProblem->setFocusPolicy(Qt::StrongFocus);
    // Stays hidden until setRecordProblem gives it text.
    m_recordProblem->hide();
    layout->addWidget(m_recordProblem);

    m_mastery->setObjectName(QStringLiteral("mastery"));
    m_exercises->setObjectName(QStringLiteral("latestExercises"));
    layout->addWidget(m_masteryTitle);
    m_mastery->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_mastery->setSelectionMode(QAbstractItemView::SingleSelection);
    // With Tab navigation off, Tab leaves the grid instead of stepping from cell to cell.
    m_mastery->setTabKeyNavigation(false);
    m_mastery->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_mastery->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_mastery->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_mastery->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int row = 0; row < m_mastery->rowCount(); ++row) {
        for (int column = 0; column < m_mastery->columnCount(); ++column) {
            // An item is made for every cell here. showMastery only fetches them with item(m, k)
            // and changes them, so none may be missing.
            auto *square = new QTableWidgetItem;
            square->setTextAlignment(Qt::AlignCenter);
            m_mastery->setItem(row, column, square);
        }
    }
    layout->addWidget(m_mastery);

    layout->addWidget(m_daysTitle);
    layout->addWidget(m_days);
    layout->addWidget(m_byMultiplierTitle);
    layout->addWidget(m_byMultiplier);
    layout->addWidget(m_byKindTitle);
    layout->addWidget(m_byKind);
    layout->addWidget(m_exercisesTitle);
    // A table, not a tree: a screen reader reads each field with its
    // column's header.
    m_exercises->verticalHeader()->hide();
    m_exercises->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_exercises->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_exercises->setSelectionMode(QAbstractItemView::SingleSelection);
    m_exercises->setTabKeyNavigation(false);
    m_exercises->setShowGrid(false);
    m_exercises->setWordWrap(false);
    m_exercises->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No frame: the page around it is its frame, and a narrow window needs the room.
    m_exercises->setFrameShape(QFrame::NoFrame);
    m_exercises->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_exercises->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column as wide as its text, not the rest of the list: the
    // list then fits the page as long as its texts do.
    m_exercises->horizontalHeader()->setStretchLastSection(false);
    // The page scrolls, not the list: it shows all its rows.
    m_exercises->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With its scroll bars off, the list is sized from its contents; fitList then fixes the
    // height.
    m_exercises->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    layout->addWidget(m_exercises);
    layout->addStretch(1);
    // This must come after the tables exist, because it sets their header labels. showMastery
    // later reads the row headers back.
    retranslate();
}

void ProgressView::retranslate()
{
    // Before a pupil is known the title has no name. showProgress calls this again when the pupil
    // changes.
    m_title->setText(m_pupil.isEmpty() ? tr("Progress") : tr("Progress of %1").arg(m_pupil));
    m_masteryTitle->setText(tr("What you have mastered, by multiplier and step"));
    m_mastery->setAccessibleName(m_masteryTitle->text());
    // Each heading on two lines, so that the grid fits a narrow window in
    // every language.
    m_mastery->setHorizontalHeaderLabels({tr("First\nstep"), tr("Middle\nsteps"), tr("Last\nstep"), tr("One\ndigit")});
    QStringList multipliers;
    for (int m = 0; m <= 9; ++m)
        multipliers << tr("\u00d7 %1").arg(m);
    m_mastery->setVerticalHeaderLabels(multipliers);
    m_daysTitle->setText(tr("Exercises solved each day, the last %1 days").arg(DayChart::Days));
    m_days->setAccessibleName(m_daysTitle->text());
    m_byMultiplierTitle->setText(tr("This session: right the first time, by multiplier"));
    m_byMultiplier->setAccessibleName(m_byMultiplierTitle->text());
    m_byKindTitle->setText(tr("This session: right the first time, by step"));
    m_byKind->setAccessibleName(m_byKindTitle->text());
    m_exercisesTitle->setText(tr("The last exercises"));
    m_exercises->setAccessibleName(m_exercisesTitle->text());
    // A header may take two lines, so that the list fits the page's width.
    m_exercises->setHorizontalHeaderLabels({tr("Time"), tr("Exercise"), tr("Seconds"), tr("Wrong\ntries"), tr("In\ncolumns"),
                                  tr("Answer\nshown")});
}

void ProgressView::setRecordProblem(const QString &problem)
{
    m_recordProblem->setText(problem);
    // An empty problem hides the label entirely, rather than leaving an empty line.
    m_recordProblem->setVisible(!problem.isEmpty());
}

void ProgressView::setScale(double scale)
{
    // Every part of the page, headings, charts and list, takes its size
    // from this font; the headings keep their weight.
    QFont font = QApplication::font();
    // A font set in pixels is scaled in pixels and kept at 1 px at least; otherwise its point size
    // is scaled. For example, 12 px × 1.5 gives 18 px, and 10 pt × 1.25 gives 12.5 pt.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    setFont(font);
    // The grid and the list are refitted because their fixed sizes were measured with the old
    // font.
    fitMastery();
    fitList();
}

void ProgressView::fitMastery()
{
    // The whole grid, never a part of it behind a scroll bar.
    m_mastery->resizeColumnsToContents();
    m_mastery->resizeRowsToContents();
    const int frame = 2 * m_mastery->frameWidth();
    m_mastery->setFixedSize(frame + m_mastery->verticalHeader()->sizeHint().width()
                                + m_mastery->horizontalHeader()->length(),
                            frame + m_mastery->horizontalHeader()->sizeHint().height()
                                + m_mastery->verticalHeader()->length());
}

void ProgressView::fitList()
{
    m_exercises->resizeColumnsToContents();
    m_exercises->resizeRowsToContents();
    const int rows = m_exercises->rowCount();
    // With no rows, one extra font line keeps the empty list from shrinking to its header alone.
    m_exercises->setFixedHeight(2 * m_exercises->frameWidth() + m_exercises->horizontalHeader()->sizeHint().height()
                                + m_exercises->verticalHeader()->length() + (rows ? 0 : fontMetrics().height()));
}

namespace {

// The figures of a summary, in words a child of ten reads.
template<typename Figures>
QString summary(const QString &heading, const Figures &figures)
{
    // Figures must offer digits(), medianSeconds() returning an optional-like value, and solved().
    // For example, a median of 12.6 s is said as 13 seconds; an empty median is said as "none
    // yet".
    const engine::Tally digits = figures.digits();
    const auto median = figures.medianSeconds();
    return heading + QLatin1Char('\n') + ProgressView::tr("Exercises solved: %1").arg(figures.solved())
        + QLatin1Char('\n')
        + ProgressView::tr("Product digits right the first time: %1 of %2")
              .arg(digits.rightFirstTime)
              .arg(digits.firstTries)
        + QLatin1Char('\n')
        + (median ? ProgressView::tr("Typical time per exercise: %n second(s)", nullptr, int(std::lround(*median)))
                  : ProgressView::tr("Typical time per exercise: none yet"));
}

} // namespace

void ProgressView::showProgress(const engine::Progress &session, const engine::History &allDays,
                                const engine::Learner &learner, int today, const QString &pupil)
{
    // The title carries the pupil's name, so it is set again only when the pupil changes.
    if (pupil != m_pupil) {
        m_pupil = pupil;
        retranslate();
    }
    m_sessionSummary->setText(summary(tr("This session"), session));
    m_allDaysSummary->setText(summary(tr("All days"), allDays));

    showMastery(allDays, learner);

    std::vector<int> days;
    // This collects Days counts, from Days - 1 days before today up to today, oldest first, as
    // setDays expects.
    for (int day = today - DayChart::Days + 1; day <= today; ++day)
        days.push_back(allDays.solvedOn(day));
    // today counts days from 1 January 1970. For example, today = 0 is that date itself.
    m_days->setDays(days, QDate(1970, 1, 1).addDays(today));

    std::vector<RateChart::Bar> byMultiplier;
    for (int m = 0; m <= 9; ++m)
        byMultiplier.push_back({QString::number(m), session.byMultiplier(m)});
    m_byMultiplier->setBars(std::move(byMultiplier));

    std::vector<RateChart::Bar> byKind;
    for (const auto kind : engine::StepKinds)
        byKind.push_back({kindName(kind), session.byKind(kind)});
    m_byKind->setBars(std::move(byKind));

    showLatest(allDays, today);
}

void ProgressView::showMastery(const engine::History &allDays, const engine::Learner &learner)
{
    for (int m = 0; m <= 9; ++m) {
        for (int k = 0; k < engine::StepKindCount; ++k) {
            const engine::Skill skill{m, engine::StepKinds[std::size_t(k)]};
            QTableWidgetItem *square = m_mastery->item(m, k);
            // Uses the row header, such as "× 7", with the kind's name, for example "× 7, Middle
            // steps".
            const QString rule = tr("%1, %2").arg(m_mastery->verticalHeaderItem(m)->text(),
                                                  kindName(engine::StepKinds[std::size_t(k)]));
            QString text;
            QString spoken;
            QColor colour = palette().color(QPalette::Base);
            bool inPlay = false;
            // A rule is in play if it can come up for any number of multiplicand digits from 1 to
            // MultiplicandCells.
            for (int digits = 1; digits <= engine::MultiplicandCells; ++digits)
                inPlay = inPlay || engine::skillInPlay(skill, digits);
            // A rule never in play keeps an empty square in the base colour and is only heard.
            if (!inPlay) {
                spoken = tr("%1: never in an exercise").arg(rule);
            } else if (allDays.byRule(skill).firstTries == 0) {
                // Tried never: an en dash on the neutral colour also used by untried chart bars.
                text = QStringLiteral("\u2013");
                spoken = tr("%1: not tried yet").arg(rule);
                colour = QColor(0xD8, 0xD8, 0xD8);
            } else {
                const double learned = learner.state(skill).learned;
                // For example, a learned value of 0.834 is shown as "83%", with a check mark added
                // when the learner calls the rule mastered.
                const int percent = int(std::lround(learned * 100));
                text = tr("%1%").arg(percent);
                spoken = learner.mastered(skill) ? tr("%1: %2% learned, mastered").arg(rule).arg(percent)
                                                 : tr("%1: %2% learned").arg(rule).arg(percent);
                if (learner.mastered(skill))
                    text += QStringLiteral(" \u2713");
                colour = colourForLearned(learned);
            }
            square->setText(text);
            square->setData(Qt::AccessibleTextRole, spoken);
            square->setToolTip(spoken);
            square->setBackground(colour);
            // Dark text on the light squares, white on the strong colours.
            square->setForeground(colour.lightnessF() > 0.6 ? QColor(Qt::black) : QColor(Qt::white));
        }
    }
    fitMastery();
}

void ProgressView::showLatest(const engine::History &allDays, int today)
{
    // The list is emptied and rebuilt on every call.
    m_exercises->setRowCount(0);
    const QLocale locale = this->locale();
    const auto &latest = allDays.latest();
    // Walked from its end, so the last entry of latest() is at the top of the list.
    for (auto it = latest.rbegin(); it != latest.rend(); ++it) {
        const engine::ExerciseResult &result = *it;
        QStringList columns;
        for (const int column : result.wrongColumns())
            columns << QString::number(column);
        // Hours and minutes today, the day before: the rest is in the saved file.
        const QDateTime ended = QDateTime::fromString(QString::fromStdString(result.time), Qt::ISODate);
        const QDate day = QDate(1970, 1, 1).addDays(today);
        // Today's exercises show only hours and minutes; other days this year show day and month;
        // older ones also show the year.
        const QString when = !ended.isValid()   ? QString::fromStdString(result.time)
            : ended.date() == day                 ? locale.toString(ended.time(), QStringLiteral("HH:mm"))
            : ended.date().year() == day.year() ? locale.toString(ended.date(), tr("d MMM", "a day in the list"))
                                                  : locale.toString(ended.date(), tr("d MMM yyyy", "a day of another year"));
        const QStringList fields{
            when, QStringLiteral("%1 \u00d7 %2 = %3").arg(result.multiplicand).arg(result.multiplier).arg(result.product),
            QString::number(std::lround(result.seconds)), QString::number(result.wrongTries()),
            columns.join(QStringLiteral(", ")), result.answerShown ? tr("yes") : QString()};
        const int row = m_exercises->rowCount();
        m_exercises->insertRow(row);
        for (int column = 0; column < fields.size(); ++column) {
            auto *field = new QTableWidgetItem(fields[column]);
            // A screen reader reads the whole row: each field with its header.
            field->setData(Qt::AccessibleTextRole,
                           withHeader(m_exercises->horizontalHeaderItem(column)->text(),
                                      fields[column].isEmpty() ? tr("no") : fields[column]));
            m_exercises->setItem(row, column, field);
        }
    }
    // The height is refitted to the new number of rows.
    fitList();
}
