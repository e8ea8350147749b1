// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus and commands. A new command is one line here and
// the slot it runs.

#include "languages.h"
#include "mainwindow.h"
#include "menubuilder.h"
#include "zoom.h"

#include <QActionGroup>
#include <QMenu>

// Builds the main window's menus through one MenuBuilder kept in m_menus, binding each item to a
// member slot by a small lambda. Plain commands only call their slot. The three choice groups
// (digits, multipliers, language) are given the value the session or language state holds now.
// When one of their entries is picked, the handler first applies the value and then stores it with
// keepSetting under a fixed key. A few of the returned actions and groups are kept in members so
// that the rest of the window can reach them after this function returns.
void MainWindow::createMenus()
{
    // The builder is held by the window rather than on the stack, so it outlives this function.
    // The name "MainWindow" is the same context that every QT_TRANSLATE_NOOP below marks its texts
    // with.
    m_menus = std::make_unique<MenuBuilder>(*this, "MainWindow");
    MenuBuilder &menus = *m_menus;
    // page("StoryPage") returns a closure that keeps the raw char pointer and turns it into a
    // QString only when triggered. Each name passed must therefore live as long as the menus, as
    // the string literals here do.
    const auto page = [this](const char *name) { return [this, name] { selectPage(QString::fromLatin1(name)); }; };

    // These two items have no parent menu and no shortcut; each only switches the visible page by
    // its name.
    menus.command(nullptr, "StoryPageItem", QT_TRANSLATE_NOOP("MainWindow", "&Story Page"), nullptr, page("StoryPage"));
    menus.command(nullptr, "WorkPageItem", QT_TRANSLATE_NOOP("MainWindow", "&Work Page"), nullptr, page("WorkPage"));

    QMenu *practice = menus.menu(nullptr, "Practice", QT_TRANSLATE_NOOP("MainWindow", "&Practice"));
    // The last text is a further description of the item, marked for translation in the same
    // context as the caption.
    menus.command(practice, "NewExerciseItem", QT_TRANSLATE_NOOP("MainWindow", "&New Exercise"), "Ctrl+N",
                  [this] { newExercise(); },
                  QT_TRANSLATE_NOOP("MainWindow", "Sets a new exercise on the work sheet"));
    // Unlike most commands, the Clear Sheet action is kept in m_clearSheet so other window code
    // can reach it; its shortcut is Esc.
    m_clearSheet = menus.command(practice, "ClearSheetItem", QT_TRANSLATE_NOOP("MainWindow", "&Clear Sheet"), "Esc",
                                 [this] { clearSheet(); },
                                 QT_TRANSLATE_NOOP("MainWindow", "Leaves the exercise in hand and empties the work sheet"));
    QMenu *digits = menus.menu(practice, "Digits", QT_TRANSLATE_NOOP("MainWindow", "&Digits"));
    // Each choice pairs an object name, a caption and the value that is handed to the handler, and
    // m_session.digits() is passed as the current value. Picking "&3 Digits" sends 3: the session
    // gets setDigits(3), then "digits" is kept as the text "3".
    m_digitItems = menus.choices(digits,
                  {{"OneDigitItem", QT_TRANSLATE_NOOP("MainWindow", "&1 Digit"), 1},
                   {"TwoDigitsItem", QT_TRANSLATE_NOOP("MainWindow", "&2 Digits"), 2},
                   {"ThreeDigitsItem", QT_TRANSLATE_NOOP("MainWindow", "&3 Digits"), 3},
                   {"FourDigitsItem", QT_TRANSLATE_NOOP("MainWindow", "&4 Digits"), 4}},
                  m_session.digits(), [this](const QVariant &count) {
                      m_session.setDigits(count.toInt());
                      keepSetting(QStringLiteral("digits"), count.toString());
                  });
    QMenu *multipliers = menus.menu(practice, "Multipliers", QT_TRANSLATE_NOOP("MainWindow", "&Multipliers"));
    using engine::MultiplierChoice;
    // The enum travels as an int inside the QVariant and is cast back in the handler. The kept
    // "multipliers" setting therefore holds the enum's numeric value as text, and renumbering the
    // enum would give saved settings a different meaning.
    m_multiplierItems = menus.choices(multipliers,
                  {{"AllMultipliersItem", QT_TRANSLATE_NOOP("MainWindow", "&All"), int(MultiplierChoice::All)},
                   {"ZeroOneTwoItem", QT_TRANSLATE_NOOP("MainWindow", "&0, 1 and 2"), int(MultiplierChoice::ZeroOneTwo)},
                   {"FiveSixSevenItem", QT_TRANSLATE_NOOP("MainWindow", "&5, 6 and 7"), int(MultiplierChoice::FiveSixSeven)},
                   {"ThreeFourItem", QT_TRANSLATE_NOOP("MainWindow", "&3 and 4"), int(MultiplierChoice::ThreeFour)},
                   {"EightNineItem", QT_TRANSLATE_NOOP("MainWindow", "&8 and 9"), int(MultiplierChoice::EightNine)},
                   {"WhatIGetWrongItem", QT_TRANSLATE_NOOP("MainWindow", "&What I Get Wrong"),
                    int(MultiplierChoice::WhatIGetWrong),
                    QT_TRANSLATE_NOOP("MainWindow", "Sets more exercises with the rules and columns you get wrong")}},
                  int(m_session.multipliers()),
                  [this](const QVariant &choice) {
                      m_session.setMultipliers(MultiplierChoice(choice.toInt()));
                      keepSetting(QStringLiteral("multipliers"), choice.toString());
                  });
    // The Pupil submenu is kept in m_pupilMenu. It starts with only the separator and the three
    // pupil commands below.
    m_pupilMenu = menus.menu(practice, "Pupil", QT_TRANSLATE_NOOP("MainWindow", "P&upil"));
    // The group is parented to the window, which owns it; it starts with no actions in it.
    m_pupilItems = new QActionGroup(this);
    m_pupilMenu->addSeparator();
    // New Pupil is the first command after the separator, and its action is kept in
    // m_pupilCommands.
    m_pupilCommands = menus.command(m_pupilMenu, "NewPupilItem", QT_TRANSLATE_NOOP("MainWindow", "&New Pupil..."),
                                    nullptr, [this] { newPupil(); });
    menus.command(m_pupilMenu, "RenamePupilItem", QT_TRANSLATE_NOOP("MainWindow", "&Rename Pupil..."), nullptr,
                  [this] { renamePupil(); });
    menus.command(m_pupilMenu, "ForgetPupilItem", QT_TRANSLATE_NOOP("MainWindow", "&Forget This Pupil..."), nullptr,
                  [this] { forgetPupil(); },
                  QT_TRANSLATE_NOOP("MainWindow", "Deletes every exercise of this pupil from this computer"));
    // Pupils are kept only where there is a record.
    m_pupilMenu->menuAction()->setEnabled(false);
    menus.command(practice, "ProgressItem", QT_TRANSLATE_NOOP("MainWindow", "P&rogress"), "Ctrl+P",
                  [this] { showProgressPage(); });
    menus.command(practice, "SaveProgressItem", QT_TRANSLATE_NOOP("MainWindow", "&Save Progress..."), "Ctrl+S",
                  [this] { saveProgress(); },
                  QT_TRANSLATE_NOOP("MainWindow", "Writes this session's exercises to a file you choose"));

    QMenu *view = menus.menu(nullptr, "View", QT_TRANSLATE_NOOP("MainWindow", "&View"));
    // Both zoom steps read the current zoom from m_zoom and hand the next step up or down to
    // zoomTo, so m_zoom must be set before either is triggered.
    m_zoomIn = menus.command(view, "ZoomInItem", QT_TRANSLATE_NOOP("MainWindow", "Zoom &In"), "Ctrl++; Ctrl+=",
                             [this] { zoomTo(ui::zoomedIn(m_zoom->zoom())); });
    m_zoomOut = menus.command(view, "ZoomOutItem", QT_TRANSLATE_NOOP("MainWindow", "Zoom &Out"), "Ctrl+-",
                              [this] { zoomTo(ui::zoomedOut(m_zoom->zoom())); });
    // Actual Size does not step; it jumps straight to ui::SmallestZoom.
    menus.command(view, "ActualSizeItem", QT_TRANSLATE_NOOP("MainWindow", "Actual &Size"), "Ctrl+0",
                  [this] { zoomTo(ui::SmallestZoom); });

    menus.command(nullptr, "AboutItem", QT_TRANSLATE_NOOP("MainWindow", "&About"), nullptr, page("AboutPage"));

    QMenu *help = menus.menu(nullptr, "Help", QT_TRANSLATE_NOOP("MainWindow", "&Help"));
    menus.command(help, "ContentsItem", QT_TRANSLATE_NOOP("MainWindow", "&Contents"), nullptr, page("HelpPage"));
    // Show Answer starts unchecked and Guide Me starts checked; each toggle hands its new checked
    // state to its slot.
    m_showAnswer = menus.toggle(help, "ShowAnswerItem", QT_TRANSLATE_NOOP("MainWindow", "Show &Answer"), false,
                                [this](bool shown) { showAnswer(shown); },
                                QT_TRANSLATE_NOOP("MainWindow", "Shows the whole product to the right of the product cells"));
    m_guideMe = menus.toggle(help, "GuideMeItem", QT_TRANSLATE_NOOP("MainWindow", "&Guide Me"), true, [this](bool on) { guideMe(on); },
                 QT_TRANSLATE_NOOP("MainWindow", "Shows a sentence on how to get the digit of the current column"));
    // Each language by its own name, in every language.
    QMenu *language = menus.menu(help, "Language", QT_TRANSLATE_NOOP("MainWindow", "&Language"));
    std::vector<MenuBuilder::Choice> languages;
    // One entry per language, in the order Languages::all() gives them. Each shows the language's
    // own caption and carries its code as a QString value.
    for (const Languages::Language &each : Languages::all())
        languages.push_back({each.itemName, each.caption, QString::fromLatin1(each.code)});
    // m_languages.current() is passed as the current value. Picking an entry applies its code with
    // setLanguage before keeping it as the "language" setting.
    m_languageItems = menus.choices(language, languages, m_languages.current(),
                                    [this](const QVariant &code) {
                                        setLanguage(code.toString());
                                        keepSetting(QStringLiteral("language"), code.toString());
                                    },
                                    true);
}
