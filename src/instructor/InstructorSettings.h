#pragma once

#include <QHash>
#include <QString>

#include "core/config/ClassroomSettings.h"

// The instructor's own settings, in instructor.ini beside the station's
// quillet.ini: the classroom (this PC, the network or a classroom server
// with the station's [classroom] keys; the ports), the coast
// station the instructor plays, and the names given to the stations heard.
struct InstructorSettings
{
    ClassroomSettings network{1, 8090, 17000, {}}; // the classroom network unless told
    QString coastMmsi = QStringLiteral("002275300");
    QHash<QString, QString> names; // MMSI → name

    static InstructorSettings load(const QString &path);
    // False when the file cannot be written.
    bool save(const QString &path) const;
};
