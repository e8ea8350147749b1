// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <span>

// The languages the tutor speaks, and the one it speaks now. Only the
// translation in use is loaded.
class Languages
{
public:
    struct Language
    {
        const char *code;     // "de"
        const char *itemName; // its item's object name in the Language menu
        const char *caption;  // its own name, as that menu shows it (UTF-8)
    };
    // The languages the tutor has translations for, English first
    // (translations/languages).
    static std::span<const Language> all();
    static QStringList codes();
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
