// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "hearing.h"
#include "keeper.h"
#include "layout.h"
#include "menubuilder.h"
#include "mainlayout.h"
#include "progressfile.h"
#include "progressview.h"
#include "rules.h"
#include "widgets.h"
#include "zoom.h"
#include "zoomsetting.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QSplitter>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>
#include <exception>
#include <utility>

namespace {

const QColor Yellow(255, 255, 0);
const QColor Lime(0, 255, 0);
// A refused digit: the cell flashes this colour for a moment.
const QColor Refused(255, 110, 110);
constexpr auto RefusalFlash = std::chrono::milliseconds(500);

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
        lines << (line.empty() ? QString() : QCoreApplication::translate("Rules", std::string(line).c_str()));
    return lines;
}

} // namespace

MainWindow::MainWindow(std::uint64_t seed, QWidget *parent)
    : ui::Form(parent)
    , m_seed(seed)
    , m_now([this] { return engine::Stopwatch::Time(m_sinceStart.elapsed()); })
    , m_session(seed, [this] { return m_now(); })
    , m_keptZoom(app::keptZoom())
{
    m_session.setToday(today());
    m_sinceStart.start();
    // The menu bar first: the window is at least as wide as it.
    createMenus();
    m_zoom = &ui::applyLayout(*this, app::mainWindowLayout(), app::mainComponents(), m_keptZoom);
    nameProgram();
    connect(m_zoom, &ui::Zoom::rescaled, this, [this](QWidget *page) {
        if (page->isAncestorOf(m_guide))
            fitGuide();
        else if (page == m_progressPage && m_progressView)
            m_progressView->setScale(m_zoom->scale(page));
    });
    bindComponents();
    if (auto *divider = qobject_cast<QSplitter *>(m_guide->parentWidget()))
        connect(divider, &QSplitter::splitterMoved, this, [this] { m_dividerMoved = true; });
    m_flash.setSingleShot(true);
    m_flash.setInterval(RefusalFlash);
    connect(&m_flash, &QTimer::timeout, this, [this] {
        m_flashed = nullptr;
        render();
    });
    m_keepZoom.setSingleShot(true);
    m_keepZoom.setInterval(std::chrono::seconds(1));
    connect(&m_keepZoom, &QTimer::timeout, this, &MainWindow::keepZoom);
    connect(pageContainer(), &ui::PageContainer::pageSelected, this, &MainWindow::updateStopwatch);
    for (QMenu *menu : menuBar()->findChildren<QMenu *>()) {
        connect(menu, &QMenu::aboutToShow, this, [this] {
            ++m_openMenus;
            updateStopwatch();
        });
        connect(menu, &QMenu::aboutToHide, this, [this] {
            m_openMenus = std::max(0, m_openMenus - 1);
            updateStopwatch();
        });
    }
    nameMenusOpened();
    // The zoom items as far as the kept zoom allows them.
    zoomTo(m_zoom->zoom());
    selectPage(QStringLiteral("StoryPage"));
    updateStopwatch();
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
    if (m_keeper)
        keepHeld();
}

void MainWindow::setLanguage(const QString &code)
{
    if (!m_languages.use(code))
        return;
    for (QAction *item : m_languageItems->actions())
        item->setChecked(item->data() == m_languages.current());
    // At once, not when Qt's language change comes round.
    retranslate();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_textsLanguage != m_languages.current())
        retranslate();
    ui::Form::changeEvent(event);
}

void MainWindow::retranslate()
{
    m_textsLanguage = m_languages.current();
    ui::retranslateLayout(*this, app::mainWindowLayout(), app::mainComponents());
    m_menus->retranslate();
    nameProgram();
    render();
    if (m_progressView) {
        m_progressView->setLocale(QLocale(m_languages.current()));
        m_progressView->retranslate();
        showProgress();
    }
}

// The desktop adds the program's name to the title of each of its windows
// (the boxes, the file dialog) unless the title ends with it, and the boxes
// are titled with it: the window's title in the pupil's language is that
// name, so that no English is added to a German title.
void MainWindow::nameProgram()
{
    QGuiApplication::setApplicationDisplayName(windowTitle());
}

QString MainWindow::problemText(const engine::Outcome &outcome) const
{
    switch (outcome.problem) {
    case engine::Problem::InvalidInteger:
        return tr("\"%1\" is an invalid integer").arg(QString::fromStdString(outcome.quoted));
    case engine::Problem::ProductTooLong:
        return tr("This product has more digits than the work sheet can hold; please use a one-digit multiplier.");
    case engine::Problem::MultiplierNotADigit:
        return tr("The multiplier must be a digit from 0 to 9.");
    case engine::Problem::None:
        break;
    }
    return {};
}

// Each component's role in the layout table says which handlers its events go to.
void MainWindow::bindComponents()
{
    for (const ui::Component &row : app::mainComponents()) {
        QWidget *widget = findChild<QWidget *>(QString::fromLatin1(row.name));
        const int p = row.position;
        switch (row.role) {
        case app::Role::MultiplicandCell: {
            const engine::Cell cell{engine::Family::Multiplicand, p};
            m_multiplicand.at(p - 1) = qobject_cast<QLineEdit *>(widget);
            bind(widget, Event::Change, [this, cell](QObject *) { onEdited(cell); });
            if (p == 1)
                bind(widget, Event::Exit, [this, cell](QObject *) { onLeft(cell); });
            break;
        }
        case app::Role::MultiplierCell:
        case app::Role::ProductCell: {
            const bool product = row.role == app::Role::ProductCell;
            const engine::Cell cell{product ? engine::Family::Product : engine::Family::Multiplier, product ? p : 1};
            (product ? m_product.at(p - 1) : m_multiplier) = qobject_cast<QLineEdit *>(widget);
            bind(widget, Event::Enter, [this, cell](QObject *) { onEntered(cell); });
            bind(widget, Event::Change, [this, cell](QObject *) { onEdited(cell); });
            bind(widget, Event::Exit, [this, cell](QObject *) { onLeft(cell); });
            break;
        }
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
        case app::Role::WorkPage:
            m_workPage = widget;
            break;
        case app::Role::ProgressPage:
            m_progressPage = widget;
            break;
        default:
            break;
        }
    }
    m_notice = new ui::Notice(m_workPage);
    // Escape leaves the exercise only where the pupil works on it.
    m_clearSheet->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_workPage->addAction(m_clearSheet);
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

void MainWindow::newExercise()
{
    selectPage(QStringLiteral("WorkPage"));
    const engine::Outcome outcome = m_session.newExercise();
    m_exerciseHeard = app::exerciseHeard(exercise());
    follow(outcome);
}

void MainWindow::clearSheet()
{
    m_exerciseHeard.clear();
    selectPage(QStringLiteral("WorkPage"));
    follow(m_session.clearSheet());
}

void MainWindow::showAnswer(bool shown)
{
    m_session.setAnswerShown(shown);
    render();
    // What is seen is heard: the answer, or that it is gone.
    const auto &answer = exercise().answer();
    if (!shown)
        m_notice->tell(tr("Show Answer is off."));
    else if (answer && !answer->empty())
        m_notice->tell(tr("Show Answer is on: %1.").arg(QString::fromStdString(*answer)));
    else
        m_notice->tell(tr("Show Answer is on."));
}

void MainWindow::guideMe(bool on)
{
    m_session.setGuideOn(on);
    render();
    tellColumnInHand();
}

// ---- The pupil's events ------------------------------------------------------

void MainWindow::onEdited(engine::Cell cell)
{
    m_exerciseHeard.clear();
    QLineEdit *edit = this->cell(cell);
    const engine::Outcome outcome = m_session.edited(cell, edited(edit));
    // Seen as well as heard: the cell that refused a digit flashes.
    if (cell.family == engine::Family::Product && outcome.verdict == engine::Verdict::Refused
        && !edit->text().trimmed().isEmpty()) {
        m_flashed = edit;
        m_flash.start();
    } else if (outcome.verdict != engine::Verdict::None) {
        m_flashed = nullptr;
        m_flash.stop();
    }
    // What became of a product digit is heard in the cell the pupil is in
    // once the move is over; the text is the one typed, before it is shown.
    follow(outcome, cell.family == engine::Family::Product ? app::verdictHeard(outcome.verdict, edit->text()) : QString());
}

void MainWindow::onEntered(engine::Cell cell)
{
    follow(m_session.entered(cell));
}

void MainWindow::onLeft(engine::Cell cell)
{
    follow(m_session.left(cell, !focusMovedByProgram()));
}

void MainWindow::follow(const engine::Outcome &outcome, const QString &verdictHeard)
{
    // Past midnight the exercises count on the new day.
    m_session.setToday(today());
    if (m_progressView && m_session.recorded() != m_recordsShown)
        showProgress();
    render();
    if (outcome.problem != engine::Problem::None)
        showError(problemText(outcome));
    if (outcome.verdict == engine::Verdict::Completed) {
        praise();
        return;
    }
    // The handlers of the move below follow steps of their own, which have
    // no verdict: the one pending here waits for the cell the move ends in,
    // whose enter handler tells it once.
    const bool judged = !verdictHeard.isEmpty();
    if (judged)
        m_verdictHeard = verdictHeard;
    if (outcome.focus)
        moveFocus(cell(*outcome.focus));
    if (!judged || !m_verdictHeard.isEmpty())
        tellColumnInHand();
    if (judged)
        m_verdictHeard.clear();
}

void MainWindow::praise()
{
    showMessage(tr("Very Good!"));
    forgetColumns(nullptr);
    const engine::Outcome outcome = m_session.next();
    if (exercise().setByTutor())
        m_exerciseHeard = app::exerciseHeard(exercise());
    follow(outcome);
}

// ---- Practice ------------------------------------------------------------------

void MainWindow::showProgressPage()
{
    // Built the first time it is shown: start-up does not pay for it.
    if (!m_progressView) {
        m_progressView = new ProgressView(m_progressPage);
        m_progressView->setLocale(QLocale(m_languages.current()));
        auto *layout = new QVBoxLayout(m_progressPage);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_progressView);
        // Taller than most windows: the page scrolls.
        pageContainer()->scroll(m_progressPage);
    }
    showProgress();
    m_progressView->setRecordProblem(m_recordProblem);
    selectPage(QStringLiteral("ProgressPage"));
}

int MainWindow::today()
{
    return int(QDate(1970, 1, 1).daysTo(QDate::currentDate()));
}

void MainWindow::showProgress()
{
    m_session.setToday(today());
    m_recordsShown = m_session.recorded();
    m_progressView->showProgress(m_session.progress(), m_session.allDays(), m_session.learner(), m_session.today(),
                                 pupil());
}

void MainWindow::saveProgress()
{
    QString path = m_savePathHook
        ? m_savePathHook()
        : QFileDialog::getSaveFileName(this, tr("Save Progress"), QDir::home().filePath(tr("progress.csv")),
                                       tr("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    // A name typed without a suffix is a CSV file all the same.
    if (const QFileInfo file(path); file.suffix().isEmpty() && !file.isDir())
        path += QStringLiteral(".csv");
    // Every day's exercises, from the record; written whole or not at all:
    // a failure leaves no partial file behind.
    const QLocale reader = app::readerLocale(m_languages.current());
    auto saved = store::Keeper::Saved::FileNotWritten;
    if (m_keeper) {
        saved = m_keeper->save(path, app::progressFileStart(), app::progressFormat(reader, pupil()));
    } else {
        QSaveFile file(path);
        const QByteArray csv = app::progressFile(m_session.progress(), reader, pupil());
        if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit())
            saved = store::Keeper::Saved::Whole;
    }
    if (saved == store::Keeper::Saved::RecordNotRead)
        showError(tr("Your exercises of earlier days cannot be read just now, so nothing was saved; please try "
                     "again later."));
    else if (saved == store::Keeper::Saved::FileNotWritten)
        showError(tr("The progress could not be saved in %1; please choose another place.")
                      .arg(QDir::toNativeSeparators(path)));
}

void MainWindow::updateStopwatch()
{
    const bool working = pageContainer()->currentPage() == m_workPage && m_openMenus == 0;
    m_session.setWorking(working);
}

// ---- The sheet on the screen ---------------------------------------------------

void MainWindow::render()
{
    for (int p = 1; p <= engine::MultiplicandCells; ++p) {
        QLineEdit *digit = m_multiplicand[p - 1];
        setText(digit, shown(exercise().multiplicandText(p)));
        setShown(digit, exercise().multiplicandShown(p));
        if (exercise().multiplicandMarked(p)) {
            setBorderNone(digit);
            setEditColor(digit, Lime);
        } else {
            restoreEditDefault(digit);
        }
    }
    setText(m_multiplier, shown(exercise().multiplierText()));
    for (int p = 1; p <= engine::ProductCells; ++p) {
        QLineEdit *digit = m_product[p - 1];
        setText(digit, shown(exercise().productText(p)));
        setShown(digit, exercise().productShown(p));
        setEditColor(digit, digit == m_flashed ? Refused : exercise().highlighted() == p ? Yellow : windowColor());
    }
    for (int p = 1; p <= engine::TensLabels; ++p) {
        setText(m_tens[p - 1], shown(exercise().tensText(p)));
        setShown(m_tens[p - 1], exercise().tensShown(p));
    }
    const auto &answer = exercise().answer();
    setText(m_answer, answer ? shown(*answer) : tr("showanswer"));
    setShown(m_answer, m_showAnswer->isChecked());

    if (const int column = exercise().ringColumn()) {
        m_ring->setFillColor(Lime);
        m_zoom->setDesignedLeft(m_ring, m_zoom->designedGeometry(m_multiplicand[column - 1]).x() - RingOffset);
        if (const QString name = app::ringName(column); name != m_ring->accessibleName())
            m_ring->setAccessibleName(name);
    }
    setShown(m_ring, exercise().ringShown());
    renderPanels();
}

void MainWindow::renderPanels()
{
    const PanelTexts now{exercise().panelsWritten(), exercise().rule(), exercise().guide(),
                         exercise().panels(), m_languages.current()};
    const bool newLanguage = now.language != m_panelTexts.language;
    if (!now.written && newLanguage) {
        // The panels' first texts, until the sheet writes them.
        m_guide->setLines({tr("MemoGuideMe")});
        m_rule->setLines({tr("MemoAlgorithm")});
    }
    if (now.written && (now.rule != m_panelTexts.rule || now.written != m_panelTexts.written || newLanguage))
    {
        m_rule->clearLines();
        if (now.rule)
            m_rule->appendLines(ruleLines(*now.rule));
    }
    if (now.written && (now.guide != m_panelTexts.guide || now.written != m_panelTexts.written || newLanguage)) {
        // A number the rule cannot read leaves the guide empty.
        const QString sentence = app::guideSentence(now.guide);
        m_guide->clearLines();
        m_guide->appendLines(sentence.isEmpty() ? QStringList() : QStringList{sentence});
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
    setShown(m_guide, exercise().guideShown());
    const bool guideChanged = now.guide != m_panelTexts.guide || now.layout != m_panelTexts.layout
        || now.language != m_panelTexts.language;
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


// The pupil's focus is in the product cell in hand, never on the guide panel:
// the cell's description tells a screen reader what the panels and the
// sheet around it show, a new exercise the tutor set, and the verdict on the
// digit just typed. A screen reader reads it on entering the cell. While the
// focus stays in the cell, what is new there is said by the notice: Orca 43
// cannot say the description changes of Qt 6.4, which carry the object
// instead of the text.
void MainWindow::tellColumnInHand()
{
    const int column = exercise().columnInHand();
    QLineEdit *inHand = column > 0 ? m_product[column - 1] : nullptr;
    // The window's focus stays in the cell while a menu is open over it.
    if (!inHand || focusWidget() != inHand)
        return;
    forgetColumns(inHand);
    const QString verdict = std::exchange(m_verdictHeard, QString());
    // The exercise set is told until the pupil's first key on it.
    QStringList told{verdict, m_exerciseHeard, app::columnInHand(exercise())};
    told.removeAll(QString());
    const QString description = told.join(QLatin1Char(' '));
    const bool changed = description != inHand->accessibleDescription();
    if (changed) {
        inHand->setAccessibleDescription(description);
    } else if (!verdict.isEmpty()) {
        // The same wrong digit again is news all the same.
        QAccessibleEvent described(inHand, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!verdict.isEmpty()) {
        QAccessibleAnnouncementEvent announcement(inHand, verdict);
        QAccessible::updateAccessibility(&announcement);
    }
#else
    // Entering the cell, a screen reader reads it whole.
    if (focusArriving() == inHand)
        return;
    if (!verdict.isEmpty())
        m_notice->tell(verdict);
    else if (changed)
        m_notice->tell(description);
#endif
}

// What a cell told of its column and of a digit typed there is of a step
// gone by once another cell is in hand, or the product is complete.
void MainWindow::forgetColumns(const QLineEdit *inHand)
{
    for (QLineEdit *digit : m_product) {
        if (digit != inHand && !digit->accessibleDescription().isEmpty())
            digit->setAccessibleDescription(QString());
    }
}
