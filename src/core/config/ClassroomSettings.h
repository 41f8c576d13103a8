#pragma once

#include <QHostAddress>
#include <QString>

#include "ClassroomServer.h"

// How a program reaches its classroom: by UDP on this PC only (mode 0) or on
// the classroom's network (mode 1), or through a classroom server in place
// of both. The station's quillet.ini and the console's instructor.ini each
// hold one; the classroom link is built from it, and every route a call or
// a voice takes is decided from it there.
struct ClassroomSettings
{
    int mode = 0;        // 0: this PC only, 1: the classroom network
    int dataPort = 8090; // the station's data_port: calls go to it and the port after it
    int basePort = 17000;
    ClassroomServer server; // in use: in place of both modes

    bool viaServer() const { return server.inUse(); }
    // Where voice goes over UDP: the loopback's broadcast address on this
    // PC only, which every station here hears and nothing beyond; the
    // limited broadcast address on the classroom network.
    QHostAddress voiceDestination() const;

    // The mode in words, said here only.
    // Where the classroom is: "the classroom server <where>", "the
    // classroom network" or "this PC".
    QString whereText() const;
    // The station's status bar: "SERVER MODE", "NETWORK MODE" or "LOCAL MODE".
    QString modeStatus() const;
    // The console's status bar: " SERVER MODE, <where> ", " NETWORK MODE,
    // data port 8090 " or " THIS PC, data port 8090 ".
    QString consoleStatus() const;

    friend bool operator==(const ClassroomSettings &, const ClassroomSettings &) = default;
};
