// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "layout.h"
#include "mainlayout.h"
#include "rules.h"
#include "widgets.h"
#include "zoom.h"
#include "zoomsetting.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>

#include <cmath>
#include <exception>

namespace {

const QColor Yellow(255, 255, 0);
const QColor Lime(0, 255, 0);

// The panels' heights while the guide is shown, and of the rule alone.
constexpr int GuideHeight = 89;
constexpr int RuleHeightUnderGuide = 151;
constexpr int RuleHeightAlone = 240;
// The ring stands this far left of the digit it marks.
constexpr int RingOffset = 5;

QString shown(const std::string &text)
{
    return QString::fromStdString(text);
}

// What the pupil made of a cell: the new text an edit hands to the exercise.
std::string edited(const QLineEdit *cell)
{
    return cell->text().toStdString();
}

QStringList ruleLines(int multiplier)
{
    QStringList lines;
    for (const std::string_view line : guide::ruleLines(multiplier))
        lines << QString::fromLatin1(line.data(), qsizetype(line.size()));
    return lines;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : ui::Form(parent)
    , m_keptZoom(app::keptZoom())
{
    m_zoom = &ui::applyLayout(*this, app::mainWindowLayout(), app::mainComponents(), app::mainMenu(), m_keptZoom);
    bindComponents();
    connect(m_zoom, &ui::Zoom::rescaled, this, [this](QWidget *page) {
        if (page->isAncestorOf(m_guide))
            fitGuide();
    });
    if (auto *divider = qobject_cast<QSplitter *>(m_guide->parentWidget()))
        connect(divider, &QSplitter::splitterMoved, this, [this] { m_dividerMoved = true; });
    m_keepZoom.setSingleShot(true);
    m_keepZoom.setInterval(std::chrono::seconds(1));
    connect(&m_keepZoom, &QTimer::timeout, this, &MainWindow::keepZoom);
    // The zoom items as far as the kept zoom allows them.
    zoomTo(m_zoom->zoom());
    pageContainer()->setTabsVisible(false);
    selectPage(QStringLiteral("StoryPage"));
}

// Each component's role in the layout table says which handlers its events go to.
void MainWindow::bindComponents()
{
    for (const ui::Component &row : app::mainComponents()) {
        QWidget *widget = find<QWidget>(QString::fromLatin1(row.name));
        const int p = row.position;
        switch (row.role) {
        case app::Role::MultiplicandCell:
            m_multiplicand.at(p - 1) = qobject_cast<QLineEdit *>(widget);
            bind(widget, Event::Change, [this, p](QObject *) { onMultiplicandEdited(p); });
            if (p == 1)
                bind(widget, Event::Exit, [this](QObject *) { onUnitsLeft(); });
            break;
        case app::Role::MultiplierCell:
            m_multiplier = qobject_cast<QLineEdit *>(widget);
            bind(widget, Event::Enter, [this](QObject *) { onMultiplierEntered(); });
            bind(widget, Event::Change, [this](QObject *) { onMultiplierEdited(); });
            bind(widget, Event::Exit, [this](QObject *) { onMultiplierLeft(); });
            break;
        case app::Role::ProductCell:
            m_product.at(p - 1) = qobject_cast<QLineEdit *>(widget);
            bind(widget, Event::Enter, [this, p](QObject *) { onProductEntered(p); });
            bind(widget, Event::Change, [this, p](QObject *) { onProductEdited(p); });
            bind(widget, Event::Exit, [this, p](QObject *) { onProductLeft(p); });
            break;
        case app::Role::TensLabel:
            m_tens.at(p - 1) = qobject_cast<QLabel *>(widget);
            break;
        case app::Role::Answer:
            m_answer = qobject_cast<QLabel *>(widget);
            break;
        case app::Role::Ring:
            m_ring = qobject_cast<ui::Shape *>(widget);
            break;
        case app::Role::Guide:
            m_guide = qobject_cast<ui::Memo *>(widget);
            break;
        case app::Role::Rule:
            m_rule = qobject_cast<ui::Memo *>(widget);
            break;
        default:
            break;
        }
    }
    for (const ui::MenuItem &item : app::mainMenu()) {
        if (item.command == app::Command::None)
            continue;
        auto *action = find<QAction>(QString::fromLatin1(item.name));
        bind(action, Event::Click, [this, command = item.command](QObject *) { run(command); });
        if (item.command == app::Command::ToggleAnswer)
            m_showAnswer = action;
        else if (item.command == app::Command::ToggleGuide)
            m_guideMe = action;
        else if (item.command == app::Command::ZoomIn)
            m_zoomIn = action;
        else if (item.command == app::Command::ZoomOut)
            m_zoomOut = action;
    }
}

QLineEdit *MainWindow::cell(engine::Cell cell) const
{
    switch (cell.family) {
    case engine::Family::Multiplicand:
        return m_multiplicand.at(cell.position - 1);
    case engine::Family::Multiplier:
        return m_multiplier;
    case engine::Family::Product:
        return m_product.at(cell.position - 1);
    }
    return nullptr;
}

void MainWindow::run(int command)
{
    switch (command) {
    case app::Command::ShowStory:
    case app::Command::ShowWork:
    case app::Command::ShowAbout:
    case app::Command::ShowHelp:
        selectPage(QString::fromLatin1(app::pageShownBy(command)));
        break;
    case app::Command::ToggleAnswer:
        setChecked(m_showAnswer, !isChecked(m_showAnswer));
        render();
        break;
    case app::Command::ToggleGuide:
        setChecked(m_guideMe, !isChecked(m_guideMe));
        m_exercise.setGuideOn(isChecked(m_guideMe));
        render();
        break;
    case app::Command::ZoomIn:
        zoomTo(ui::zoomedIn(m_zoom->zoom()));
        break;
    case app::Command::ZoomOut:
        zoomTo(ui::zoomedOut(m_zoom->zoom()));
        break;
    case app::Command::ActualSize:
        zoomTo(ui::SmallestZoom);
        break;
    }
}

void MainWindow::zoomTo(int percent)
{
    m_zoom->setZoom(percent);
    m_zoomIn->setEnabled(m_zoom->zoom() < ui::LargestZoom);
    m_zoomOut->setEnabled(m_zoom->zoom() > ui::SmallestZoom);
    // Kept a moment after the last step rather than at each: writing the
    // settings waits for the disk, longer than the step itself.
    if (m_zoom->zoom() != m_keptZoom)
        m_keepZoom.start();
    else
        m_keepZoom.stop();
}

void MainWindow::keepZoom()
{
    m_keepZoom.stop();
    if (m_zoom->zoom() == m_keptZoom)
        return;
    m_keptZoom = m_zoom->zoom();
    app::keepZoom(m_keptZoom);
}

MainWindow::~MainWindow()
{
    keepZoom();
}

// ---- The pupil's events ------------------------------------------------------

void MainWindow::onMultiplicandEdited(int position)
{
    follow(m_exercise.multiplicandEdited(position, edited(m_multiplicand[position - 1])));
}

void MainWindow::onUnitsLeft()
{
    follow(m_exercise.unitsLeft());
}

void MainWindow::onMultiplierEntered()
{
    m_exercise.multiplierEntered();
    render();
}

void MainWindow::onMultiplierEdited()
{
    follow(m_exercise.multiplierEdited(edited(m_multiplier)));
}

void MainWindow::onMultiplierLeft()
{
    follow(m_exercise.multiplierLeft());
}

void MainWindow::onProductEntered(int position)
{
    follow(m_exercise.productEntered(position));
}

void MainWindow::onProductEdited(int position)
{
    follow(m_exercise.productEdited(position, edited(m_product[position - 1])));
}

void MainWindow::onProductLeft(int position)
{
    follow(m_exercise.productLeft(position, !focusMovedByProgram()));
}

void MainWindow::follow(const engine::Outcome &outcome)
{
    render();
    if (!outcome.error.empty())
        showError(shown(outcome.error));
    if (outcome.verdict == engine::Verdict::Completed) {
        praise();
        return;
    }
    if (outcome.focus)
        moveFocus(cell(*outcome.focus));
}

void MainWindow::praise()
{
    showMessage(QStringLiteral("Very Good!"));
    const engine::Outcome cleared = m_exercise.clear();
    render();
    moveFocus(cell(*cleared.focus));
}

// ---- The sheet on the screen ---------------------------------------------------

void MainWindow::render()
{
    for (int p = 1; p <= engine::MultiplicandCells; ++p) {
        QLineEdit *digit = m_multiplicand[p - 1];
        setText(digit, shown(m_exercise.multiplicandText(p)));
        setShown(digit, m_exercise.multiplicandShown(p));
        if (m_exercise.multiplicandMarked(p)) {
            setBorderNone(digit);
            setEditColor(digit, Lime);
        } else {
            restoreEditDefault(digit);
        }
    }
    setText(m_multiplier, shown(m_exercise.multiplierText()));
    for (int p = 1; p <= engine::ProductCells; ++p) {
        QLineEdit *digit = m_product[p - 1];
        setText(digit, shown(m_exercise.productText(p)));
        setShown(digit, m_exercise.productShown(p));
        setEditColor(digit, m_exercise.highlighted() == p ? Yellow : windowColor());
    }
    for (int p = 1; p <= engine::TensLabels; ++p) {
        setText(m_tens[p - 1], shown(m_exercise.tensText(p)));
        setShown(m_tens[p - 1], m_exercise.tensShown(p));
    }
    if (const auto &answer = m_exercise.answer())
        setText(m_answer, shown(*answer));
    setShown(m_answer, isChecked(m_showAnswer));

    if (const int column = m_exercise.ringColumn()) {
        m_ring->setFillColor(Lime);
        m_zoom->setDesignedLeft(m_ring, m_zoom->designedGeometry(m_multiplicand[column - 1]).x() - RingOffset);
    }
    setShown(m_ring, m_exercise.ringShown());
    renderPanels();
}

void MainWindow::renderPanels()
{
    const PanelTexts now{m_exercise.panelsWritten(), m_exercise.rule(), m_exercise.guide(),
                         m_exercise.panels()};
    if (now.written && (now.rule != m_panelTexts.rule || now.written != m_panelTexts.written))
    {
        m_rule->clearLines();
        if (now.rule)
            m_rule->appendLines(ruleLines(*now.rule));
    }
    if (now.written && (now.guide != m_panelTexts.guide || now.written != m_panelTexts.written)) {
        QStringList sentence;
        if (const auto &step = now.guide) {
            try {
                if (const auto line = guide::guideSentence(step->multiplier, step->kind, step->number))
                    sentence << shown(*line);
            } catch (const std::exception &) {
                // A number the rule cannot read leaves the guide empty.
            }
        }
        m_guide->clearLines();
        m_guide->appendLines(sentence);
        // Screen readers hear the new sentence without having to go to the panel.
        if (!sentence.isEmpty()) {
            m_guide->setAccessibleDescription(sentence.first());
            QAccessibleEvent changed(m_guide, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    // The heights change with the layout only: a divider the pupil dragged
    // stays where it was put while the layout stays the same.
    if (now.layout != m_panelTexts.layout) {
        m_dividerMoved = false;
        if (now.layout == engine::Panels::GuideAndRule) {
            m_zoom->setDesignedHeight(m_guide, GuideHeight);
            m_zoom->setDesignedHeight(m_rule, RuleHeightUnderGuide);
        } else if (now.layout == engine::Panels::RuleAlone) {
            m_zoom->setDesignedHeight(m_rule, RuleHeightAlone);
        }
    }
    setShown(m_guide, m_exercise.guideShown());
    const bool guideChanged = now.guide != m_panelTexts.guide || now.layout != m_panelTexts.layout;
    m_panelTexts = now;
    if (guideChanged)
        fitGuide();
}

// The guide shows its whole sentence: it grows to it, in a large font or a
// narrow window, unless the pupil has put the divider elsewhere. It never
// shrinks here, so the divider does not jump from step to step.
void MainWindow::fitGuide()
{
    if (m_dividerMoved || m_panelTexts.layout != engine::Panels::GuideAndRule || !isShown(m_guide))
        return;
    const int needed = m_guide->heightForLines();
    if (needed > m_guide->height())
        m_zoom->setDesignedHeight(m_guide, int(std::ceil(needed / m_zoom->heightScale(m_guide))));
}
