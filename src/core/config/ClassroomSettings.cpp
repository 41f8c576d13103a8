/*
 * Turns the settings into the voice destination and the status texts. In every text a server in
 * use comes before the mode. voiceDestination, whereText and consoleStatus treat any mode other
 * than 1 as this PC.
 */
#include "ClassroomSettings.h"

#include <QCoreApplication>

QHostAddress ClassroomSettings::voiceDestination() const
{
    return mode == 1 ? QHostAddress(QHostAddress::Broadcast) : QHostAddress(QStringLiteral("127.255.255.255"));
}

QString ClassroomSettings::whereText() const
{
    if (viaServer())
        return QCoreApplication::translate("ClassroomSettings", "the classroom server %1").arg(server.whereText());
    return mode == 1 ? QCoreApplication::translate("ClassroomSettings", "the classroom network")
                     : QCoreApplication::translate("ClassroomSettings", "this PC");
}

QString ClassroomSettings::modeStatus() const
{
    if (viaServer())
        return QCoreApplication::translate("ClassroomSettings", "SERVER MODE");
    return mode == 0 ? QCoreApplication::translate("ClassroomSettings", "LOCAL MODE")
                     : QCoreApplication::translate("ClassroomSettings", "NETWORK MODE");
}

QString ClassroomSettings::consoleStatus() const
{
    // Through a server the data port is not shown, only the server and its room.
    if (viaServer())
        return QCoreApplication::translate("ClassroomSettings", " SERVER MODE, %1 ").arg(server.whereText());
    return mode == 1 ? QCoreApplication::translate("ClassroomSettings", " NETWORK MODE, data port %1 ").arg(dataPort)
                     : QCoreApplication::translate("ClassroomSettings", " THIS PC, data port %1 ").arg(dataPort);
}
