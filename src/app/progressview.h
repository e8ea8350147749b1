// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history.h"
#include "learner.h"
#include "progress.h"

#include <QDate>
#include <QWidget>

#include <vector>

class QLabel;
class QTableWidget;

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

// Bars of the exercises solved on each of the last days, today last.
class DayChart : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Days = 30;

    explicit DayChart(QWidget *parent = nullptr);

    // The exercises solved on each day, the oldest first, and the last day's date.
    void setDays(const std::vector<int> &solved, const QDate &last);
    const std::vector<int> &days() const { return m_solved; }
    QString textAlternative() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<int> m_solved;
    QDate m_last;
};

// The Progress page: the session and all days side by side, what the pupil
// has mastered of each rule, the days of practice and the last exercises.
class ProgressView : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressView(QWidget *parent = nullptr);

    // This session's record, the pupil's figures of all days, what the
    // pupil has mastered, on the day today, and whose progress it is.
    void showProgress(const engine::Progress &session, const engine::History &allDays,
                      const engine::Learner &learner, int today, const QString &pupil);
    // Sets the page's headings again in the language now installed.
    void retranslate();
    // Shows the page's text that much larger than the desktop's.
    void setScale(double scale);
    // What keeps the record from being written, in one sentence; none hides it.
    void setRecordProblem(const QString &problem);

private:
    void showMastery(const engine::History &allDays, const engine::Learner &learner);
    void showLatest(const engine::History &allDays, int today);
    // The grid and the list as large as their rows.
    void fitMastery();
    void fitList();

    QString m_pupil;
    QLabel *m_title;
    QLabel *m_sessionSummary;
    QLabel *m_allDaysSummary;
    QLabel *m_recordProblem;
    QLabel *m_masteryTitle;
    QTableWidget *m_mastery;
    QLabel *m_daysTitle;
    DayChart *m_days;
    QLabel *m_byMultiplierTitle;
    RateChart *m_byMultiplier;
    QLabel *m_byKindTitle;
    RateChart *m_byKind;
    QLabel *m_exercisesTitle;
    QTableWidget *m_exercises;
};
