#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <cmath>

// Numbers and dates for a reader, in their own language's way ("1,5" and
// "13.12.26 09:05" in German). Files, records and the wire never use these.

inline QString readable_decimal(double v, int decimals)
{
    return QLocale().toString(v, 'f', decimals);
}

// Whole numbers bare ("30"), others with one decimal ("1,5").
inline QString readable_decimal(double v)
{
    return readable_decimal(v, v == std::floor(v) ? 0 : 1);
}

// A duration as the reports and the console give it ("12,5 s").
inline QString readable_seconds(double seconds)
{
    return QCoreApplication::translate("ReadableText", "%1 s").arg(readable_decimal(seconds, 1));
}

// A date and time with the year in full ("13.12.2026 09:05"), as a
// document that is signed must carry it.
inline QString readable_date_time(qint64 ms)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms);
    // Without a language the reports keep the form they always had.
    if (QLocale().language() == QLocale::C)
        return at.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QString date = QLocale().dateFormat(QLocale::ShortFormat);
    if (!date.contains(QLatin1String("yyyy")))
        date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toString(at, date + u' ' + QLocale().timeFormat(QLocale::ShortFormat));
}
