// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tumbo {

Translations::Translations(const QLocale& locale)
{
    // Built into the program from resources/translations. A language without a file of its own
    // shows the sources' English, which still needs the English file for its singular forms.
    const bool inLocale = m_program.load(locale, QStringLiteral("tumbo"), QStringLiteral("_"),
                                         QStringLiteral(":/i18n"));
    if (inLocale || m_program.load(QStringLiteral(":/i18n/tumbo_en")))
        m_programInstalled = QCoreApplication::installTranslator(&m_program);
    m_programTranslated = inLocale && m_programInstalled;
    // Debian's qt6-translations-l10n: the buttons of message boxes, the file and colour dialogs.
    if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations()
{
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
}

} // namespace tumbo
