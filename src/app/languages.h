// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The languages the tutor speaks, and the one it speaks now. Only the
// translation in use is loaded.
class Languages
{
public:
    // The codes the tutor has translations for, English first.
    static QStringList codes();
    // A language's name in that language, as the Language menu shows it.
    static QString nativeName(const QString &code);
    // The first of the desktop's languages (LANGUAGE, LANG) that the tutor
    // speaks; English when none is.
    static QString fromSystem();

    // Speaks English until told otherwise.
    Languages();
    Languages(const Languages &) = delete;
    Languages &operator=(const Languages &) = delete;
    ~Languages();

    // Installs the language's translations, the tutor's and Qt's own (the
    // buttons of a box, a cell's context menu); false for a code it does
    // not have. Every widget then hears a LanguageChange.
    bool use(const QString &code);
    const QString &current() const { return m_current; }

private:
    bool install(const QString &code);
    void removeTranslators();

    QTranslator m_tutor;
    QTranslator m_qt;
    bool m_installed = false;
    QString m_current = QStringLiteral("en");
};
