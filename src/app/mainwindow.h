// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form.h"
#include "languages.h"
#include "session.h"

#include <QElapsedTimer>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QLineEdit;

class MenuBuilder;
namespace store {
class Keeper;
}
class ProgressView;

namespace ui {
class Memo;
class Notice;
class Shape;
class Zoom;
}

// The main window: the pupil's events go to the exercise, and the window
// shows the sheet as the exercise then stands. Nothing the pupil sees is
// decided here.
class MainWindow : public ui::Form
{
    Q_OBJECT
public:
    // The seed makes the exercises the tutor sets repeatable.
    explicit MainWindow(std::uint64_t seed = std::random_device{}(), QWidget *parent = nullptr);
    ~MainWindow() override;

    const engine::Exercise &exercise() const { return m_session.exercise(); }
    const engine::Progress &progress() const { return m_session.progress(); }
    const engine::History &allDays() const { return m_session.allDays(); }
    const ui::Zoom &zoom() const { return *m_zoom; }
    QLineEdit *cell(engine::Cell cell) const;

    // Speaks the language of that code (en, de, fr, es) from now on, the
    // sheet and the exercise in hand untouched.
    void setLanguage(const QString &code);

    // Where "Save Progress..." writes instead of asking in a file dialog.
    void setSavePathHook(std::function<QString()> hook) { m_savePathHook = std::move(hook); }
    // Keeps the pupil's exercises in the record in that file, and sets the
    // next exercises knowing those of earlier sessions. Without it the
    // session is kept in memory only.
    // `pupil` empty: the pupil seen last, or `newcomer` in an empty record.
    // `classServer`: the record goes on to the class's PostgreSQL server too.
    void keepRecord(const QString &path, const QString &pupil, const QString &newcomer, bool classServer = false);
    // The pupil whose exercises are kept; empty without a record.
    QString pupil() const;

    // Asks for a pupil's name instead of a dialog: gives the name typed, or
    // none for Cancel; `problemOf` says why a name will not do.
    using NameHook = std::function<std::optional<QString>(const std::function<QString(const QString &)> &problemOf)>;
    void setNameHook(NameHook hook) { m_nameHook = std::move(hook); }

    // The monotonic clock the exercises are timed by, for tests.
    void setClock(std::function<engine::Stopwatch::Time()> clock) { m_now = std::move(clock); }

protected:
    void changeEvent(QEvent *event) override;

private:
    void createMenus();
    void bindComponents();
    void retranslate();
    void nameProgram();
    QString problemText(const engine::Outcome &outcome) const;

    // Pupils
    void startSession();
    void updatePupilMenu();
    void choosePupil(const QString &name);
    void newPupil();
    void renamePupil();
    void forgetPupil();
    // A choice of the pupil's own, kept in the record and chosen again when
    // the pupil comes back.
    void keepSetting(const QString &key, const QString &value);
    void applySettings(const std::map<QString, QString> &settings);
    void resumeHeld(const std::map<QString, QString> &settings);
    // Keeps the exercise in hand for the next start.
    void keepHeld();
    void showProgress();
    // The day as the learner counts days.
    static int today();
    std::optional<QString> askName(const QString &title, const QString &prompt, const QString &name);

    // Commands
    void newExercise();
    void clearSheet();
    void showAnswer(bool shown);
    void guideMe(bool on);
    void showProgressPage();
    void saveProgress();
    // The exercise is timed only while the pupil can work on the sheet.
    void updateStopwatch();

    // The pupil's events on the work sheet, handed to the session
    void onEdited(engine::Cell cell);
    void onEntered(engine::Cell cell);
    void onLeft(engine::Cell cell);

    // Shows the sheet, then what the step led to: a box, the praise, a
    // move of the focus. The verdict heard goes to the cell the pupil is in
    // when the move is over.
    void follow(const engine::Outcome &outcome, const QString &verdictHeard = QString());
    void praise();
    void render();
    void renderPanels();
    void fitGuide();
    void zoomTo(int percent);
    void keepZoom();
    void tellColumnInHand();
    void forgetColumns(const QLineEdit *inHand);

    std::uint64_t m_seed;
    // The clock the exercises are timed by, which tests may replace.
    QElapsedTimer m_sinceStart;
    std::function<engine::Stopwatch::Time()> m_now;
    engine::Session m_session;
    // The records the Progress page shows.
    int m_recordsShown = 0;
    std::unique_ptr<store::Keeper> m_keeper;
    QString m_recordProblem;
    QString m_newcomer;
    QString m_pupilLoaded;
    QMenu *m_pupilMenu = nullptr;
    QActionGroup *m_pupilItems = nullptr;
    QAction *m_pupilCommands = nullptr; // the first command below the pupils
    NameHook m_nameHook;
    ui::Zoom *m_zoom = nullptr;
    // The zoom in the user's settings, and the wait before a new one is kept.
    int m_keptZoom;
    QTimer m_keepZoom;
    int m_openMenus = 0;
    std::function<QString()> m_savePathHook;

    std::array<QLineEdit *, engine::MultiplicandCells> m_multiplicand{};
    QLineEdit *m_multiplier = nullptr;
    std::array<QLineEdit *, engine::ProductCells> m_product{};
    std::array<QLabel *, engine::TensLabels> m_tens{};
    QLabel *m_answer = nullptr;
    ui::Shape *m_ring = nullptr;
    ui::Memo *m_guide = nullptr;
    ui::Memo *m_rule = nullptr;
    std::unique_ptr<MenuBuilder> m_menus;
    QAction *m_showAnswer = nullptr;
    QAction *m_guideMe = nullptr;
    QAction *m_clearSheet = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    // The pupil has moved the divider since the panels were last laid out.
    bool m_dividerMoved = false;
    QActionGroup *m_languageItems = nullptr;
    QActionGroup *m_digitItems = nullptr;
    QActionGroup *m_multiplierItems = nullptr;
    Languages m_languages;
    // The language the window's texts were last set in.
    QString m_textsLanguage = QStringLiteral("en");
    QWidget *m_workPage = nullptr;
    QWidget *m_progressPage = nullptr;
    ProgressView *m_progressView = nullptr;

    // What the panels show, so that they are written only when it changes.
    struct PanelTexts
    {
        bool written = false;
        std::optional<int> rule;
        std::optional<engine::GuideStep> guide;
        engine::Panels layout = engine::Panels::AsDesigned;
        QString language;
        friend bool operator==(const PanelTexts &, const PanelTexts &) = default;
    };
    PanelTexts m_panelTexts;
    // A verdict on a digit that no cell has told yet.
    QString m_verdictHeard;
    // An exercise the tutor set that no cell has told yet.
    QString m_exerciseHeard;
    // Says at once what is new where the focus stays.
    ui::Notice *m_notice = nullptr;
    // A product cell that refused a digit shows it for a moment in its
    // colour; the refusal itself, and the pupil's next key, wait for nothing.
    QLineEdit *m_flashed = nullptr;
    QTimer m_flash;
};
