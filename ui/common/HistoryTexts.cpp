// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryTexts.h"

#include <QDate>
#include <QLocale>

namespace tumbo {

namespace {

// The locale's short date format with the year in full: a history spans decades, and "7/13/14"
// could be in any of them. Quoted text in the format stays as it is.
QString shortFormatWithFullYear(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString widened;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        qsizetype run = 1;
        if (format[i] == u'\'')
            quoted = !quoted;
        else if (!quoted && format[i] == u'y')
            while (i + run < format.size() && format[i + run] == u'y')
                ++run;
        widened += run == 2 ? QStringLiteral("yyyy") : format.mid(i, run);
        i += run;
    }
    return widened;
}

} // namespace

QString HistoryTexts::noGames()
{
    return tr("There are no games on file for which to provide statistics. Check back after you "
              "complete a game.");
}

QString HistoryTexts::date(const std::optional<CalendarDate>& date)
{
    if (!date)
        return QString();
    const QLocale locale;
    return locale.toString(QDate(date->year, date->month, date->day),
                           shortFormatWithFullYear(locale));
}

QString HistoryTexts::average(Average average, bool padded)
{
    // The figure's own rounding, which Qt's would not reproduce; only the point is the locale's.
    QString text =
        QString::fromStdString(padded ? formatAverageIn9(average) : formatAverage(average));
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace tumbo
