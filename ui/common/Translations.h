// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

namespace tumbo {

// The program's words, and Qt's own in its standard dialogs and buttons, in the locale's
// language while this object lives: German for a German locale, otherwise the English the
// program is written in, with English singular and plural forms for counted words ("1 game").
class Translations
{
public:
    explicit Translations(const QLocale& locale = QLocale());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether the program's own words come in the locale's language.
    bool programTranslated() const { return m_programTranslated; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_programTranslated = false;
    bool m_qtInstalled = false;
};

} // namespace tumbo
