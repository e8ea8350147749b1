// SPDX-License-Identifier: GPL-3.0-or-later
#include "progressview.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// How many of the last exercises the list shows.
constexpr int ListedExercises = 20;
// A bar's label may take two lines ("Pasos / intermedios").
constexpr int LabelLines = 2;
constexpr Qt::Alignment LabelAlignment = Qt::AlignHCenter | Qt::AlignTop;

QColor colourFor(const engine::Tally &tally)
{
    const auto rate = tally.rightRate();
    if (!rate)
        return QColor(0xD8, 0xD8, 0xD8);
    if (*rate >= 0.8)
        return QColor(0x2E, 0x9E, 0x4F); // green: learned
    if (*rate >= 0.5)
        return QColor(0xE3, 0x9A, 0x1B); // orange: on the way
    return QColor(0xC8, 0x38, 0x2E);     // red: worth practising
}

QString counts(const engine::Tally &tally)
{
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
    return {};
}

// A heading that wraps rather than lose its end in a narrow window or a
// long language.
QLabel *heading(QWidget *parent)
{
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
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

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
        if (bar.tally.firstTries == 0)
            parts << tr("%1: no digits yet").arg(bar.label);
        else
            parts << tr("%1: %2 of %3 right the first time")
                         .arg(bar.label)
                         .arg(bar.tally.rightFirstTime)
                         .arg(bar.tally.firstTries);
    }
    return parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QSize RateChart::sizeHint() const
{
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
    return {(widest + 4) * int(std::max<std::size_t>(m_bars.size(), 1)), (5 + LabelLines) * fontMetrics().height()};
}

QRectF RateChart::plotArea() const
{
    // A line of counts above the tallest bar and the labels below.
    const int line = fontMetrics().height();
    return QRectF(rect()).adjusted(2, line + 2, -2, -(LabelLines * line + 4));
}

QRectF RateChart::labelRect(std::size_t index) const
{
    const QRectF area = plotArea();
    const qreal slot = area.width() / qreal(std::max<std::size_t>(m_bars.size(), 1));
    return {area.left() + slot * qreal(index), area.bottom() + 3, slot, qreal(LabelLines * fontMetrics().height())};
}

int RateChart::labelFlags()
{
    return int(LabelAlignment) | Qt::TextWordWrap;
}

void RateChart::paintEvent(QPaintEvent *)
{
    if (m_bars.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int line = fontMetrics().height();
    const QRectF area = plotArea();
    const qreal slot = area.width() / qreal(m_bars.size());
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
        const QString above = bar.tally.firstTries ? counts(bar.tally) : QStringLiteral("-");
        painter.drawText(QRectF(centre - slot / 2, shape.top() - line - 1, slot, line), Qt::AlignCenter, above);
        painter.drawText(labelRect(i), labelFlags(), bar.label);
    }
}

ProgressView::ProgressView(QWidget *parent)
    : QWidget(parent)
    , m_title(heading(this))
    , m_byMultiplierTitle(heading(this))
    , m_byKindTitle(heading(this))
    , m_exercisesTitle(heading(this))
    , m_summary(new QLabel(this))
    , m_recordProblem(new QLabel(this))
    , m_byMultiplier(new RateChart(this))
    , m_byKind(new RateChart(this))
    , m_exercises(new QTreeWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_summary->setWordWrap(true);
    m_summary->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_summary);
    m_recordProblem->setWordWrap(true);
    m_recordProblem->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_recordProblem->setFocusPolicy(Qt::StrongFocus);
    m_recordProblem->hide();
    layout->addWidget(m_recordProblem);
    layout->addWidget(m_byMultiplierTitle);
    layout->addWidget(m_byMultiplier);
    layout->addWidget(m_byKindTitle);
    layout->addWidget(m_byKind);
    layout->addWidget(m_exercisesTitle);
    m_exercises->setRootIsDecorated(false);
    m_exercises->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column as wide as its text, not the rest of the list: the
    // list then fits the page as long as its texts do.
    m_exercises->header()->setStretchLastSection(false);
    layout->addWidget(m_exercises, 1);
    retranslate();
}

void ProgressView::retranslate()
{
    m_title->setText(tr("Progress in this session"));
    m_byMultiplierTitle->setText(tr("Right the first time, by multiplier"));
    m_byMultiplier->setAccessibleName(m_byMultiplierTitle->text());
    m_byKindTitle->setText(tr("Right the first time, by step"));
    m_byKind->setAccessibleName(m_byKindTitle->text());
    m_exercisesTitle->setText(tr("The last exercises"));
    m_exercises->setAccessibleName(m_exercisesTitle->text());
    // A header may take two lines, so that the list fits the page's width.
    m_exercises->setHeaderLabels({tr("Time"), tr("Exercise"), tr("Seconds"), tr("Wrong\ntries"), tr("In\ncolumns"),
                                  tr("Answer\nshown")});
}

void ProgressView::setRecordProblem(const QString &problem)
{
    m_recordProblem->setText(problem);
    m_recordProblem->setVisible(!problem.isEmpty());
}

void ProgressView::setScale(double scale)
{
    // Every part of the page, headings, charts and list, takes its size
    // from this font; the headings keep their weight.
    QFont font = QApplication::font();
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    setFont(font);
}

void ProgressView::showProgress(const engine::Progress &progress)
{
    const engine::Tally digits = progress.digits();
    const auto median = progress.medianSeconds();
    // The median, in words a child of ten reads.
    m_summary->setText(tr("Exercises solved: %1").arg(progress.solved()) + QLatin1Char('\n')
                       + tr("Product digits right the first time: %1 of %2")
                             .arg(digits.rightFirstTime)
                             .arg(digits.firstTries)
                       + QLatin1Char('\n')
                       + (median ? tr("Typical time per exercise: %n second(s)", nullptr, int(std::lround(*median)))
                                 : tr("Typical time per exercise: none yet")));

    std::vector<RateChart::Bar> byMultiplier;
    for (int m = 0; m <= 9; ++m)
        byMultiplier.push_back({QString::number(m), progress.byMultiplier(m)});
    m_byMultiplier->setBars(std::move(byMultiplier));

    std::vector<RateChart::Bar> byKind;
    for (const auto kind : {engine::StepKind::FirstNumber, engine::StepKind::MiddleNumber,
                            engine::StepKind::LastNumber, engine::StepKind::SingleDigitProduct})
        byKind.push_back({kindName(kind), progress.byKind(kind)});
    m_byKind->setBars(std::move(byKind));

    m_exercises->clear();
    const auto &solved = progress.exercises();
    const auto first = solved.size() > ListedExercises ? solved.end() - ListedExercises : solved.begin();
    for (auto it = solved.end(); it != first;) {
        const engine::ExerciseResult &result = *--it;
        QStringList columns;
        for (const int column : result.wrongColumns())
            columns << QString::number(column);
        new QTreeWidgetItem(m_exercises,
                            // Hours and minutes: the seconds are in the saved file.
                            {QString::fromStdString(result.time).section(QLatin1Char('T'), 1).left(5),
                             QStringLiteral("%1 \u00d7 %2 = %3")
                                 .arg(result.multiplicand)
                                 .arg(result.multiplier)
                                 .arg(result.product),
                             QString::number(std::lround(result.seconds)), QString::number(result.wrongTries()),
                             columns.join(QStringLiteral(", ")), result.answerShown ? tr("yes") : QString()});
    }
}
