#pragma once

#include <QString>

// One field of a CSV file that a spreadsheet opens: control characters (an
// ESC that would colour a terminal) never reach the file, text that a
// spreadsheet would run as a formula (a leading =, +, - or @, also after
// blanks) is kept as text with a leading ', a number ("-1") stays a number,
// and a field with a comma, quote or line end is quoted.
inline QString csv_field(const QString &text)
{
    QString t;
    t.reserve(text.size());
    for (const QChar c : text)
        if ((c.unicode() >= 0x20 || c == u'\t' || c == u'\r' || c == u'\n') && c.unicode() != 0x7f)
            t.append(c);
    qsizetype first = 0;
    while (first < t.size() && (t[first] == u' ' || t[first] == u'\t' || t[first] == u'\r' || t[first] == u'\n'))
        ++first;
    bool number = false;
    t.toDouble(&number);
    if (!number && first < t.size() && QStringLiteral("=+-@").contains(t[first]))
        t.prepend(u'\'');
    if (t.contains(u',') || t.contains(u'"') || t.contains(u'\n') || t.contains(u'\r'))
        return u'"' + t.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return t;
}
