/*
 * Builds a table of channel rows numbered 1 to Rows and fills it from the first folder that holds
 * the resource file, reading its "channels" section by keys made from the row number plus fixed
 * steps of hundreds. Without a file, load keeps the defaults and appends notices for the user.
 * row() clamps any index into 1..Rows, so a caller always gets an entry.
 */
#include "ChannelTable.h"

#include <QCoreApplication>

#include "core/Logging.h"
#include "core/config/IniFile.h"

#include <QFileInfo>
#include <QtGlobal>
#include <cerrno>
#include <cstring>

ChannelTable::ChannelTable()
{
    // Rows are numbered from 1. Each port offset defaults to its row's own number, so row 5 gets 5
    // for both rx and tx.
    for (int i = 1; i <= Rows; ++i)
        m_rows[i].rxPortOffset = m_rows[i].txPortOffset = i;
}

ChannelTable ChannelTable::load(const QStringList &folders, QStringList *notices)
{
    ChannelTable table;
    QString path;
    // Folders are tried in the given order; the first that holds the file wins and later ones are
    // not looked at.
    for (const QString &folder : folders) {
        if (QFileInfo(folder + resourceName()).isFile()) {
            path = folder + resourceName();
            break;
        }
    }
    if (path.isEmpty()) {
        qCInfo(lcConfig) << "no channel table in" << folders;
        *notices << QCoreApplication::translate("ChannelTable", "Load %1 failed!\r\n").arg(resourceName())
                        + QString::fromLocal8Bit(std::strerror(ENOENT))
                 << QCoreApplication::translate("ChannelTable", "Please check installation path.");
        return table;
    }
    // A read problem becomes a notice, but reading goes on: each missing key then gives an empty
    // string and the row keeps its defaults.
    const IniFile resource(path);
    if (!resource.whyNotRead().isEmpty())
        *notices << resource.whyNotRead();
    const QString section = QStringLiteral("channels");
    // A string is read into a buffer of 255 characters, then cut to its field.
    auto text = [&](int id) { return resource.readString(section, QString::number(id), QString()).left(255); };
    // An empty or non-integer value keeps the row's default. For row 3, key "1003" = "7" gives 7,
    // and "abc" gives 3.
    auto offset = [&](int id, int row) {
        int value = row;
        const QString t = text(id);
        return t.isEmpty() || !IniFile::parseInteger(t, &value) ? row : value;
    };
    // For row 2 the keys are "2" channel, "102" frequency, "202" mode, "302" power, "402" use,
    // "1002" rx offset and "1102" tx offset.
    for (int i = 1; i <= Rows; ++i) {
        ChannelEntry &e = table.m_rows[i];
        e.channel = text(i);
        e.frequency = text(i + 100);
        e.mode = text(i + 200);
        e.power = text(i + 300);
        e.use = text(i + 400);
        e.rxPortOffset = offset(i + 1000, i);
        e.txPortOffset = offset(i + 1100, i);
    }
    return table;
}

const ChannelEntry &ChannelTable::row(int row) const
{
    // Out-of-range rows are clamped: row(0) or a negative row gives row 1, and a row above Rows
    // gives the last.
    return m_rows[qBound(1, row, Rows)];
}
