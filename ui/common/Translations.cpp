// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tumbo {

Translations::Translations(const QLocale& locale)
{
    // Built into the program from resources/translations.
    if (m_program.load(locale, QStringLiteral("tumbo"), QStringLiteral("_"),
                       QStringLiteral(":/i18n")))
        m_programInstalled = QCoreApplication::installTranslator(&m_program);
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
