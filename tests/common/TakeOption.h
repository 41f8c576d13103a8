#pragma once

#include <QStringList>

// The value after option name in args, taken out of args with it; empty
// when args has none.
inline QString take_option(QStringList &args, const char *name)
{
    const qsizetype i = args.indexOf(QLatin1String(name));
    if (i < 0 || i + 1 >= args.size())
        return QString();
    const QString value = args[i + 1];
    args.remove(i, 2);
    return value;
}
