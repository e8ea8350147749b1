// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress.h"

#include <QWidget>

#include <vector>

class QLabel;
class QTreeWidget;

// Bars of the share of product digits right the first time, one bar per
// group, coloured by that share and labelled with the counts. Drawn from
// the figures at paint time, so they stay sharp at any size.
class RateChart : public QWidget
{
    Q_OBJECT
public:
    struct Bar
    {
        QString label;
        engine::Tally tally;
    };

    explicit RateChart(QWidget *parent = nullptr);

    void setBars(std::vector<Bar> bars);
    const std::vector<Bar> &bars() const { return m_bars; }
    // What the chart shows, in words, for those who cannot see it.
    QString textAlternative() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where the label of a bar is drawn, and how: wrapped in its slot, on
    // two lines at most.
    QRectF labelRect(std::size_t index) const;
    static int labelFlags();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF plotArea() const;

    std::vector<Bar> m_bars;
};

// The Progress page: how the session went, and where the pupil stands with
// each rule.
class ProgressView : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressView(QWidget *parent = nullptr);

    void showProgress(const engine::Progress &progress);
    // Sets the page's headings again in the language now installed.
    void retranslate();
    // Shows the page's text that much larger than the desktop's.
    void setScale(double scale);
    // What keeps the record from being written, in one sentence; none hides it.
    void setRecordProblem(const QString &problem);

private:
    QLabel *m_title;
    QLabel *m_byMultiplierTitle;
    QLabel *m_byKindTitle;
    QLabel *m_exercisesTitle;
    QLabel *m_summary;
    QLabel *m_recordProblem;
    RateChart *m_byMultiplier;
    RateChart *m_byKind;
    QTreeWidget *m_exercises;
};
