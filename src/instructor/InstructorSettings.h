#pragma once

#include <QHash>
#include <QString>

#include "core/config/ClassroomServer.h"

// The instructor's own settings, in instructor.ini beside the station's
// quillet.ini: the classroom (this PC, the network or a classroom server
// with the station's [classroom] keys; the ports), the coast
// station the instructor plays, and the names given to the stations heard.
struct InstructorSettings
{
    int mode = 1; // 0: this PC, 1: the classroom network
    int dataPort = 8090;
    int basePort = 17000;
    QString coastMmsi = QStringLiteral("002275300");
    QHash<QString, QString> names; // MMSI → name
    ClassroomServer classroom;     // in use: in place of the mode

    static InstructorSettings load(const QString &path);
    // False when the file cannot be written.
    bool save(const QString &path) const;
};
