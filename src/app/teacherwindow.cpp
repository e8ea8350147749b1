// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacherwindow.h"

#include "practice.h"
#include "progressfile.h"
#include "progressview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column indices match the order of the header labels set in retranslate, and ColumnCount, kept
// last, gives the number of columns.
enum Column { ClassColumn, PupilColumn, WeekColumn, SeenColumn, MasteryColumn, ColumnCount };

// Monday of this week: the week a teacher plans by.
QDate weekStart()
{
    const QDate today = QDate::currentDate();
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. On a Thursday (4) this adds -3 days, and
    // on a Sunday (7) it adds -6, so the result is always the Monday on or before today.
    return today.addDays(1 - today.dayOfWeek());
}

// A choice of the work page's Practice menu, by its own words there.
QString menuText(const char *text)
{
    // The MainWindow context reuses the work page's own translations, and removing '&' drops the
    // mnemonic markers, so "&2 Digits" becomes "2 Digits".
    return QCoreApplication::translate("MainWindow", text).remove(QLatin1Char('&'));
}

// Days as the learner counts them: since 1 January 1970.
int today()
{
    // For example, 2 January 1970 gives 1. This number is passed as the current day both to
    // Earlier::add and to ProgressView.
    return int(QDate(1970, 1, 1).daysTo(QDate::currentDate()));
}

// A field of the CSV file: quoted where it holds the separator, a quote or
// a line break, and never taken for a formula by a spreadsheet.
QString field(QString text, QChar separator)
{
    // A leading =, +, - or @ gets an apostrophe, so "=SUM(A1)" is written as "'=SUM(A1)". Only
    // names and headers go through field; the numeric columns are written directly.
    if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.front()))
        text.prepend(QLatin1Char('\''));
    // Quoting happens after the apostrophe is added, so the apostrophe stays inside the quotes.
    // Embedded quotes are doubled: a"b becomes "a""b".
    if (text.contains(separator) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r')))
        text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return text;
}

} // namespace

TeacherWindow::TeacherWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_server(std::make_unique<store::Server>(QStringLiteral("teacher-%1").arg(quintptr(this), 0, 16)))
    , m_heading(new QLabel(this))
    , m_problem(new QLabel(this))
    , m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("TeacherWindow"));
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_heading);
    m_problem->setWordWrap(true);
    m_problem->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // The label stays hidden until fill finds a non-empty problem to show.
    m_problem->hide();
    layout->addWidget(m_problem);
    m_list->setColumnCount(ColumnCount);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    // The grid's size depends only on the square and the step-kind count, so an empty Learner
    // gives the same icon size as any pupil's. With square 6, the grid is 71 pixels wide.
    m_list->setIconSize(masteryGrid(engine::Learner(), 6).size());
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_heading->setBuddy(m_list);
    layout->addWidget(m_list);
    setCentralWidget(page);
    // Items are appended in m_rows order, so the top-level index of an item is also its index in
    // m_rows.
    connect(m_list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { showPupil(m_list->indexOfTopLevelItem(item)); });

    // Menu texts start empty; retranslate fills them in.
    m_classMenu = menuBar()->addMenu(QString());
    m_refresh = m_classMenu->addAction(QString(), this, &TeacherWindow::refresh);
    m_refresh->setShortcut(QKeySequence::Refresh);
    m_save = m_classMenu->addAction(QString(), this, &TeacherWindow::saveClassProgress);
    m_save->setShortcut(QKeySequence::Save);
    m_classSettings = m_classMenu->addAction(QString(), this, &TeacherWindow::editClassSettings);
    m_classMenu->addSeparator();
    m_quit = m_classMenu->addAction(QString(), this, &QWidget::close);
    m_quit->setShortcut(QKeySequence::Quit);
    // This must come after every action and widget exists, because retranslate calls fill, which
    // uses m_save and m_list.
    retranslate();
    resize(800, 500);
}

TeacherWindow::~TeacherWindow() = default;

void TeacherWindow::setLanguage(const QString &code)
{
    // The texts are rebuilt only when Languages::use reports success.
    if (m_languages.use(code))
        retranslate();
}

void TeacherWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void TeacherWindow::retranslate()
{
    setWindowTitle(tr("Class Progress"));
    m_classMenu->setTitle(tr("&Class"));
    m_refresh->setText(tr("&Refresh"));
    m_save->setText(tr("&Save Class Progress..."));
    m_classSettings->setText(tr("Class Se&ttings..."));
    m_quit->setText(tr("&Quit"));
    // The Monday is computed when the texts are set, so a window left open into a new week keeps
    // the old date until the language changes.
    m_heading->setText(tr("&Pupils who worked this week, since %1:")
                           .arg(QLocale().toString(weekStart(), QLocale::LongFormat)));
    m_list->setHeaderLabels({tr("Class"), tr("Pupil"), tr("Exercises This Week"), tr("Last Seen"), tr("Mastered")});
    // fill rebuilds the rows from m_rows so their translated texts follow the new language,
    // without asking the server again.
    fill();
}

QString TeacherWindow::problem() const
{
    return m_problem->text();
}

void TeacherWindow::refresh()
{
    // Old rows and the old problem are cleared first, so a failed read leaves an empty list with
    // only the new problem shown.
    m_rows.clear();
    m_readProblem.clear();
    // The week's Monday is sent as an ISO date (yyyy-MM-dd).
    const auto pupils = m_server->pupilsWorkingSince(weekStart().toString(Qt::ISODate));
    if (!pupils) {
        // If the server gives no text of its own, a generic message is shown.
        m_readProblem = m_server->problem().isEmpty()
            ? tr("The class's server cannot be reached just now; Refresh tries again.")
            : m_server->problem();
    }
    // When the read fails, value_or gives an empty vector, so the loop does nothing.
    for (const store::Server::ClassPupil &pupil : pupils.value_or(std::vector<store::Server::ClassPupil>{})) {
        Row row;
        row.pupil = pupil;
        // This makes one server query per pupil. If a query fails, the pupil stays listed but with
        // no exercises counted. Each exercise is added with today's day number.
        for (const store::Server::Exercise &each :
             m_server->exercises(pupil.className, pupil.name).value_or(std::vector<store::Server::Exercise>{}))
            row.earlier.add(each.result, today());
        // This counts how many of the SkillCount rules the learner reports as mastered.
        for (int skill = 0; skill < engine::SkillCount; ++skill)
            row.mastered += row.earlier.learner.mastered(engine::skillAt(skill)) ? 1 : 0;
        m_rows.push_back(std::move(row));
    }
    fill();
}

void TeacherWindow::fill()
{
    // fill only redraws from m_rows and m_readProblem; it never contacts the server.
    m_problem->setText(m_readProblem);
    m_problem->setVisible(!m_readProblem.isEmpty());
    m_list->clear();
    for (const Row &row : m_rows) {
        auto *item = new QTreeWidgetItem(m_list);
        // Names are shown as they were typed.
        item->setText(ClassColumn, row.pupil.className);
        item->setText(PupilColumn, row.pupil.name);
        item->setText(WeekColumn, QLocale().toString(row.pupil.exercisesSince));
        item->setTextAlignment(WeekColumn, Qt::AlignRight | Qt::AlignVCenter);
        // A pupil with no valid last-seen time shows "never"; otherwise the time is converted to
        // local time.
        item->setText(SeenColumn, row.pupil.lastSeen.isValid()
                                      ? QLocale().toString(row.pupil.lastSeen.toLocalTime(), QLocale::ShortFormat)
                                      : tr("never"));
        item->setIcon(MasteryColumn, masteryGrid(row.earlier.learner, 6));
        item->setText(MasteryColumn, tr("%1 of %2 rules").arg(row.mastered).arg(engine::SkillCount));
        item->setToolTip(MasteryColumn, tr("%1 has mastered %2 of the %3 rules (a multiplier at a kind of step).")
                                            .arg(row.pupil.name)
                                            .arg(row.mastered)
                                            .arg(engine::SkillCount));
    }
    // Saving is disabled when no pupils are listed.
    m_save->setEnabled(!m_rows.empty());
}

QPixmap TeacherWindow::masteryGrid(const engine::Learner &learner, int square)
{
    // Multipliers 0 to 9 across, the step kinds down.
    const int gap = 1;
    // With square 6 and gap 1, each cell takes 7 pixels plus one closing gap: 71 pixels wide and
    // StepKindCount×7+1 high.
    QPixmap grid(10 * (square + gap) + gap, engine::StepKindCount * (square + gap) + gap);
    grid.fill(Qt::transparent);
    QPainter painter(&grid);
    for (int multiplier = 0; multiplier < 10; ++multiplier) {
        for (int k = 0; k < engine::StepKindCount; ++k) {
            const engine::Skill skill{multiplier, engine::StepKinds[std::size_t(k)]};
            const engine::SkillState &state = learner.state(skill);
            // A rule counts as untried when its state equals a default-constructed SkillState.
            const bool tried = state != engine::SkillState{};
            // Red for a rule hardly learned, through yellow, to green when mastered.
            const QColor colour = !tried ? QColor(0xd0, 0xd0, 0xd0)
                : learner.mastered(skill) ? QColor(0x1b, 0x7a, 0x2e)
                                          : QColor::fromHsvF(0.3 * state.learned, 0.75, 0.95);
            // For example, multiplier 3 at step kind 2 with square 6 is drawn at x = 1+3×7 = 22
            // and y = 1+2×7 = 15.
            painter.fillRect(gap + multiplier * (square + gap), gap + k * (square + gap), square, square, colour);
        }
    }
    return grid;
}

QWidget *TeacherWindow::showPupil(int row)
{
    // A row outside the list, such as -1, opens nothing and returns nullptr.
    if (row < 0 || row >= int(m_rows.size()))
        return nullptr;
    const Row &shown = m_rows[std::size_t(row)];
    auto *dialog = new QDialog(this);
    // The dialog is a child of the window and deletes itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("%1, %2: Progress").arg(shown.pupil.name, shown.pupil.className));
    auto *layout = new QVBoxLayout(dialog);
    auto *view = new ProgressView(dialog);
    // No session of the teacher's own: all days of the pupil.
    view->showProgress(engine::Progress(), shown.earlier.history, shown.earlier.learner, today(), shown.pupil.name);
    layout->addWidget(view);
    dialog->resize(760, 600);
    dialog->show();
    return dialog;
}

QByteArray TeacherWindow::classProgressFile() const
{
    const QLocale locale = app::readerLocale(m_languages.current());
    // Where the language writes decimals with a comma, fields are separated by semicolons, so a
    // rate like 87,5 stays in one field.
    const QChar separator = locale.decimalPoint() == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
    QStringList lines;
    QStringList header{tr("class"), tr("pupil"), tr("exercises this week"), tr("exercises in all"),
                       tr("right the first time (%)"), tr("rules mastered"), tr("last seen")};
    for (QString &each : header)
        each = field(each, separator);
    lines << header.join(separator);
    for (const Row &row : m_rows) {
        // When there is no rate, the field is left empty. Otherwise a rate of 0.875 is written as
        // 87.5, or 87,5 in a comma locale.
        const auto rate = row.earlier.history.digits().rightRate();
        lines << QStringList{field(row.pupil.className, separator),
                             field(row.pupil.name, separator),
                             QString::number(row.pupil.exercisesSince),
                             QString::number(row.earlier.history.solved()),
                             rate ? locale.toString(*rate * 100, 'f', 1) : QString(),
                             QString::number(row.mastered),
                             row.pupil.lastSeen.isValid()
                                 ? row.pupil.lastSeen.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                 : QString()}
                     .join(separator);
    }
    // The byte order mark: a spreadsheet set to German reads the file as UTF-8.
    return QByteArrayLiteral("\xEF\xBB\xBF") + (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

void TeacherWindow::saveClassProgress()
{
    // The hook, when set, replaces the file dialog entirely.
    const QString path = m_saveHook ? m_saveHook()
                                    : QFileDialog::getSaveFileName(this, tr("Save Class Progress"),
                                                                   QDir::home().filePath(tr("class-progress.csv")),
                                                                   tr("CSV files (*.csv);;All files (*)"));
    // An empty path means the choice was cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    QFile file(path);
    // The conditions short-circuit: nothing is written if opening fails, and a failed flush counts
    // as a failure too. Truncate replaces any existing file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(classProgressFile()) < 0 || !file.flush()) {
        // When the hook is in use, a failure shows no message box.
        if (!m_saveHook)
            QMessageBox::warning(this, tr("Save Class Progress"), tr("The class's progress could not be saved in %1; please choose another place.")
                                                                      .arg(QDir::toNativeSeparators(path)));
    }
}

ClassSettingsDialog::ClassSettingsDialog(const QStringList &classes, Reader read, QWidget *parent)
    : QDialog(parent)
    , m_read(std::move(read))
    , m_class(new QComboBox(this))
    , m_answer(new QCheckBox(tr("Pupils may &show the answer"), this))
    , m_digits(new QComboBox(this))
    , m_multipliers(new QComboBox(this))
{
    setWindowTitle(tr("Class Settings"));
    m_class->addItems(classes);
    const QString free = tr("Free: each pupil chooses");
    // "free" sits at index 0, which setSettings falls back to for any value it does not know.
    m_digits->addItem(free, QStringLiteral("free"));
    // The digit counts are stored as the strings "1" to "4", the values settings() sends.
    for (const auto &[text, count] : {std::pair{QT_TRANSLATE_NOOP("MainWindow", "&1 Digit"), 1},
                                      {QT_TRANSLATE_NOOP("MainWindow", "&2 Digits"), 2},
                                      {QT_TRANSLATE_NOOP("MainWindow", "&3 Digits"), 3},
                                      {QT_TRANSLATE_NOOP("MainWindow", "&4 Digits"), 4}})
        m_digits->addItem(menuText(text), QString::number(count));
    m_multipliers->addItem(free, QStringLiteral("free"));
    using engine::MultiplierChoice;
    for (const auto &[text, choice] :
         {std::pair{QT_TRANSLATE_NOOP("MainWindow", "&All"), MultiplierChoice::All},
          {QT_TRANSLATE_NOOP("MainWindow", "&0, 1 and 2"), MultiplierChoice::ZeroOneTwo},
          {QT_TRANSLATE_NOOP("MainWindow", "&5, 6 and 7"), MultiplierChoice::FiveSixSeven},
          {QT_TRANSLATE_NOOP("MainWindow", "&3 and 4"), MultiplierChoice::ThreeFour},
          {QT_TRANSLATE_NOOP("MainWindow", "&8 and 9"), MultiplierChoice::EightNine},
          {QT_TRANSLATE_NOOP("MainWindow", "&What I Get Wrong"), MultiplierChoice::WhatIGetWrong}})
        m_multipliers->addItem(menuText(text), QString::number(int(choice)));

    auto *form = new QFormLayout(this);
    form->addRow(tr("&Class:"), m_class);
    form->addRow(m_answer);
    form->addRow(tr("&Digits:"), m_digits);
    form->addRow(tr("&Multipliers:"), m_multipliers);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // Nothing is read when there is no reader or no class is chosen.
    const auto readChosen = [this] {
        if (m_read && !className().isEmpty())
            setSettings(m_read(className()));
    };
    // Changing the class reloads that class's settings, discarding any edits not yet accepted.
    connect(m_class, &QComboBox::currentTextChanged, this, readChosen);
    // This loads the settings of the class selected first.
    readChosen();
}

QString ClassSettingsDialog::className() const
{
    return m_class->currentText();
}

std::map<QString, QString> ClassSettingsDialog::settings() const
{
    return {{QStringLiteral("show answer"), m_answer->isChecked() ? QStringLiteral("allowed") : QStringLiteral("forbidden")},
            {QStringLiteral("digits"), m_digits->currentData().toString()},
            {QStringLiteral("multipliers"), m_multipliers->currentData().toString()}};
}

void ClassSettingsDialog::setSettings(const std::map<QString, QString> &settings)
{
    const auto value = [&settings](const char *key) {
        const auto found = settings.find(QString::fromLatin1(key));
        return found == settings.end() ? QString() : found->second;
    };
    // Any value other than "forbidden", including a missing key, leaves the checkbox ticked.
    m_answer->setChecked(value("show answer") != QLatin1String("forbidden"));
    // findData returns -1 for an unknown or missing value, which std::max turns into index 0, the
    // free choice.
    m_digits->setCurrentIndex(std::max(0, m_digits->findData(value("digits"))));
    m_multipliers->setCurrentIndex(std::max(0, m_multipliers->findData(value("multipliers"))));
}

ClassSettingsDialog *TeacherWindow::editClassSettings()
{
    // A failed read and an empty class list are handled alike: no dialog opens, and a problem is
    // shown.
    const QStringList classes = m_server->classes().value_or(QStringList());
    if (classes.isEmpty()) {
        m_readProblem = m_server->problem().isEmpty()
            ? tr("The class's server cannot be reached just now; Refresh tries again.")
            : m_server->problem();
        fill();
        return nullptr;
    }
    auto *dialog = new ClassSettingsDialog(
        classes,
        [this](const QString &className) {
            // If the read fails, the dialog shows the values classSettingsUnset gives.
            return m_server->classSettings(className).value_or(store::Server::classSettingsUnset());
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // The settings are sent only on OK. If sending fails, the problem label reports it.
        if (!m_server->setClassSettings(dialog->className(), dialog->settings())) {
            m_readProblem = m_server->problem().isEmpty()
                ? tr("The class's server cannot be reached just now; Refresh tries again.")
                : m_server->problem();
            fill();
        }
    });
    // open() returns at once with the dialog window-modal, so the caller receives the live dialog.
    dialog->open();
    return dialog;
}
