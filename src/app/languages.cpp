// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages.h"

#include "languagetable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

std::span<const Languages::Language> Languages::all()
{
    return LanguageTable;
}

QStringList Languages::codes()
{
    QStringList codes;
    for (const Language &language : all())
        codes << QString::fromLatin1(language.code);
    return codes;
}

QString Languages::fromSystem()
{
    // uiLanguages() follows LANGUAGE's list first, then LANG, as the desktop does.
    for (const QString &language : QLocale::system().uiLanguages()) {
        const QString code = language.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (codes().contains(code))
            return code;
    }
    return QStringLiteral("en");
}

Languages::Languages()
{
    install(m_current);
}

Languages::~Languages()
{
    removeTranslators();
}

bool Languages::use(const QString &code)
{
    if (!codes().contains(code))
        return false;
    if (code == m_current)
        return true;
    return install(code);
}

bool Languages::install(const QString &code)
{
    removeTranslators();
    m_current = code;
    if (!m_tutor.load(QStringLiteral(":/i18n/brenvola_%1.qm").arg(code))) {
        m_current = QStringLiteral("en");
        return false;
    }
    // Qt's own texts where the system has them; the tutor's come first.
    // English has the tutor's plural forms only, and Qt's texts as they are.
    if (code != QLatin1String("en")
        && m_qt.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    QCoreApplication::installTranslator(&m_tutor);
    m_installed = true;
    return true;
}

void Languages::removeTranslators()
{
    if (!m_installed)
        return;
    QCoreApplication::removeTranslator(&m_tutor);
    QCoreApplication::removeTranslator(&m_qt);
    m_installed = false;
}
