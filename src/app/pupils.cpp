// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils of the computer: the record their exercises are kept in, the
// Practice -> Pupil menu, and a session of their own for each.

#include "keeper.h"
#include "mainwindow.h"
#include "pagetexts.h"
#include "progressview.h"
#include "pupildialog.h"

#include <QAction>
#include <QActionGroup>
#include <QDate>
#include <QLineEdit>
#include <QMenu>

namespace {

// The pupil's setting that keeps the exercise in hand from one start to the next.
const QString HeldKey = QStringLiteral("exercise in hand");

} // namespace

void MainWindow::keepRecord(const QString &path, const QString &pupil, const QString &newcomer, bool classServer)
{
    m_newcomer = newcomer;
    // The About page says where the pupil's work goes.
    if (classServer != app::recordGoesToClassServer()) {
        app::setRecordGoesToClassServer(classServer);
        retranslate();
    }
    m_keeper = std::make_unique<store::Keeper>(
        path, pupil, newcomer, classServer ? store::Keeper::Sending::ToClassServer : store::Keeper::Sending::LocalOnly);
    connect(m_keeper.get(), &store::Keeper::loaded, this,
            [this](const QString &name, const engine::Earlier &earlier, const std::map<QString, QString> &settings,
                   const QStringList &) {
                // Another pupil sits down: a session of their own.
                if (!m_pupilLoaded.isEmpty() && name != m_pupilLoaded)
                    startSession();
                m_pupilLoaded = name;
                m_session.setToday(today());
                m_session.restore(earlier);
                applySettings(settings);
                updatePupilMenu();
                resumeHeld(settings);
                if (m_progressView)
                    showProgress();
            });
    connect(m_keeper.get(), &store::Keeper::problemChanged, this, [this](const QString &problem) {
        m_recordProblem = problem;
        if (m_progressView)
            m_progressView->setRecordProblem(problem);
    });
    m_session.setKeeper([this](const engine::ExerciseResult &result) { m_keeper->keep(result); });
    m_pupilMenu->menuAction()->setEnabled(true);
}

QString MainWindow::pupil() const
{
    return m_keeper ? m_keeper->pupil() : QString();
}

void MainWindow::startSession()
{
    engine::Session next(m_seed, [this] { return m_now(); });
    next.setDigits(m_session.digits());
    next.setMultipliers(m_session.multipliers());
    next.setAnswerShown(m_showAnswer->isChecked());
    next.setGuideOn(m_guideMe->isChecked());
    next.setKeeper([this](const engine::ExerciseResult &result) { m_keeper->keep(result); });
    m_session = std::move(next);
    m_session.setToday(today());
    updateStopwatch();
    if (m_progressView)
        showProgress();
    forgetColumns(nullptr);
    follow(engine::Outcome{.focus = engine::Cell{engine::Family::Multiplicand, engine::MultiplicandCells}});
}

void MainWindow::keepSetting(const QString &key, const QString &value)
{
    if (m_keeper)
        m_keeper->setSetting(key, value);
}

// The exercise the pupil had in hand when the tutor last closed comes back
// as it was, unless the pupil has started on the sheet meanwhile.
void MainWindow::resumeHeld(const std::map<QString, QString> &settings)
{
    const auto kept = settings.find(HeldKey);
    if (kept == settings.end() || kept->second.isEmpty())
        return;
    // Taken up once: a tutor that ends without closing does not bring it back again.
    keepSetting(HeldKey, QString());
    const auto held = engine::heldFromText(kept->second.toStdString());
    const engine::Exercise &sheet = m_session.exercise();
    bool untouched = sheet.multiplierText().empty() && m_session.recorded() == 0;
    for (int p = 1; p <= engine::MultiplicandCells; ++p)
        untouched = untouched && sheet.multiplicandText(p).empty();
    if (!held || !untouched)
        return;
    const bool resumed = m_session.resume(*held);
    m_session.setAnswerShown(m_showAnswer->isChecked());
    updateStopwatch();
    if (resumed)
        m_exerciseHeard = tr("Your exercise from last time: %1 times %2.")
                              .arg(m_session.exercise().multiplicand())
                              .arg(m_session.exercise().multiplier());
    follow(engine::Outcome{.focus = resumed ? m_session.focus() : std::nullopt});
    // On another page, the cell in hand is where the work page's focus
    // waits for the pupil.
    if (const auto focus = m_session.focus(); focus && !cell(*focus)->isVisible())
        cell(*focus)->setFocus(Qt::OtherFocusReason);
}

void MainWindow::keepHeld()
{
    // Nothing in hand takes nothing away: an exercise held from before
    // waits for a record that was not read in time.
    if (const auto held = m_session.held())
        keepSetting(HeldKey, QString::fromStdString(engine::heldText(*held)));
}

void MainWindow::applySettings(const std::map<QString, QString> &settings)
{
    const auto choose = [&settings](QActionGroup *group, const char *key) -> QAction * {
        const auto kept = settings.find(QString::fromLatin1(key));
        if (kept == settings.end())
            return nullptr;
        for (QAction *item : group->actions()) {
            if (item->data().toString() == kept->second) {
                item->setChecked(true);
                return item;
            }
        }
        return nullptr;
    };
    if (const QAction *digits = choose(m_digitItems, "digits"))
        m_session.setDigits(digits->data().toInt());
    if (const QAction *multipliers = choose(m_multiplierItems, "multipliers"))
        m_session.setMultipliers(engine::MultiplierChoice(multipliers->data().toInt()));
    if (const QAction *language = choose(m_languageItems, "language"))
        setLanguage(language->data().toString());

    // What the teacher set for the class: a fixed choice shows checked and
    // cannot be changed, Show Answer can be forbidden.
    const auto forClass = [&settings](const char *key) {
        const auto set = settings.find(store::Keeper::ClassSettingPrefix + QString::fromLatin1(key));
        return set == settings.end() ? QString() : set->second;
    };
    const auto fix = [](QActionGroup *group, const QString &value) -> const QAction * {
        const QAction *fixed = nullptr;
        for (QAction *item : group->actions()) {
            if (item->data().toString() == value) {
                item->setChecked(true);
                fixed = item;
            }
        }
        for (QAction *item : group->actions())
            item->setEnabled(!fixed);
        return fixed;
    };
    if (const QAction *digits = fix(m_digitItems, forClass("digits")))
        m_session.setDigits(digits->data().toInt());
    if (const QAction *multipliers = fix(m_multiplierItems, forClass("multipliers")))
        m_session.setMultipliers(engine::MultiplierChoice(multipliers->data().toInt()));
    const bool answerForbidden = forClass("show answer") == QLatin1String("forbidden");
    if (answerForbidden && m_showAnswer->isChecked()) {
        m_showAnswer->setChecked(false);
        showAnswer(false);
    }
    m_showAnswer->setEnabled(!answerForbidden);
}

void MainWindow::updatePupilMenu()
{
    for (QAction *item : m_pupilItems->actions())
        delete item;
    const QString current = pupil();
    for (const QString &name : m_keeper->pupils()) {
        // A name is shown as typed: an ampersand marks no letter to press.
        auto *item = new QAction(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")), m_pupilItems);
        item->setCheckable(true);
        item->setChecked(name == current);
        m_pupilMenu->insertAction(m_pupilMenu->actions().value(m_pupilMenu->actions().indexOf(m_pupilCommands) - 1),
                                  item);
        bind(item, Event::Click, [this, name](QObject *) { choosePupil(name); });
    }
}

void MainWindow::choosePupil(const QString &name)
{
    if (!m_keeper || name == pupil()) {
        updatePupilMenu();
        return;
    }
    // What the pupil tried on the exercise in hand is the leaving pupil's.
    follow(m_session.clearSheet());
    m_keeper->choose(name);
}

std::optional<QString> MainWindow::askName(const QString &title, const QString &prompt, const QString &name)
{
    const QStringList pupils = m_keeper->pupils();
    const QString own = name;
    const auto problemOf = [this, pupils, own](const QString &typed) {
        if (typed.isEmpty())
            return tr("Please type a name.");
        if (typed != own && pupils.contains(typed))
            return tr("%1 is a pupil here already; please choose another name.").arg(typed);
        return QString();
    };
    if (m_nameHook)
        return m_nameHook(problemOf);
    PupilDialog dialog(title, prompt, name, problemOf, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.name();
}

void MainWindow::newPupil()
{
    if (!m_keeper)
        return;
    if (const auto name = askName(tr("New Pupil"), tr("The new pupil's name:"), QString()))
        choosePupil(*name);
}

void MainWindow::renamePupil()
{
    if (!m_keeper)
        return;
    const auto name = askName(tr("Rename Pupil"), tr("The pupil's new name:"), pupil());
    if (name && m_keeper->rename(*name)) {
        m_pupilLoaded = *name;
        updatePupilMenu();
    }
}

void MainWindow::forgetPupil()
{
    if (!m_keeper || !ask(tr("Forget %1? Every exercise of %1 is deleted from this computer.").arg(pupil())))
        return;
    m_keeper->forget(m_newcomer);
    // Nothing of the forgotten pupil stays on the pages either.
    startSession();
}
