#pragma once

#include <QString>

// Which program of this user holds a UDP port, read from /proc: for a
// message that says what to close instead of only that a bind failed.
struct PortHolder
{
    QString program; // its name ("quillet-instructor"); empty when unknown
    qint64 pid = 0;

    bool known() const { return !program.isEmpty(); }
    // "quillet-instructor (process 1234)"
    QString text() const;

    // The holder of a UDP port bound on this machine (IPv4 or IPv6); an
    // unknown holder when it is none of this user's processes.
    static PortHolder ofUdpPort(quint16 port);
};
