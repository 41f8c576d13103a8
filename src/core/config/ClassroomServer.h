#pragma once

#include <QString>

#include "core/Result.h"

class IniFile;

// The [classroom] keys: a broker that joins stations beyond one network
// segment. No server keeps the broadcast and local modes.
struct ClassroomServer
{
    QString server; // mqtt://host:port or mqtts://host:port; empty: none
    QString room = defaultRoom();
    QString user;
    QString password; // never written to any log
    QString caFile;   // mqtts with a private CA; empty: the system's store

    static QString defaultRoom() { return QStringLiteral("default"); }

    bool inUse() const { return !server.trimmed().isEmpty(); }
    // The server as it may be shown: without a password written into it.
    QString serverText() const;
    // "<server>, room <room>": where in the classroom a station is.
    QString whereText() const;
    // What keeps these keys from being used, in words; empty when they can be.
    QString problem() const;
    // A room is a part of every topic: letters, digits, '-', '_' and '.'
    // only, so that no room can name another's topics or all of them.
    static bool isRoom(const QString &room);

    static ClassroomServer load(const IniFile &ini);
    // Writes the keys in one replacement of the file; with a password the
    // file becomes readable by its owner only. Throws IniWriteError.
    void save(IniFile &ini) const;
    // The same into the file at path; a failure says why in the user's words.
    Result<> save(const QString &path) const;

    friend bool operator==(const ClassroomServer &, const ClassroomServer &) = default;
};
