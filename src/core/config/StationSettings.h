#pragma once

#include <QString>
#include <QStringList>

#include "ClassroomServer.h"
#include "IniFile.h"
#include "core/text/ShortText.h"

// The station's keys of quillet.ini, as the station reads them at start and
// after the setup dialog.
struct StationSettings
{
    ShortText<9> stationMmsi{"274111001"};
    ShortText<9> groupMmsi{"027411101"};
    ShortText<9> distressedMmsi{"269070001"};
    int mode = 0; // 0 local, 1 network
    int basePort = 17000;
    int dataPort = 8090;
    int utcOffset = 0;
    bool restorePosition = false;
    bool showRadio = false;
    // Alarms sound as well as flash (a real unit sounds; off unless chosen).
    bool alarmSound = false;
    bool alarmSoundInFile = false; // Setup leaves a file without the key so while it is off
    // The language chosen ("it"; "en"); empty: the desktop's. From the next start.
    QString language;
    bool languageInFile = false;
    // The configured position: whole degrees and hemispheres as a call carries them.
    ShortText<2> latitudeDegrees{"41"};
    ShortText<3> longitudeDegrees{"009"};
    ShortText<1> northSouth{"N"};
    ShortText<1> eastWest{"E"};
    // Entry of the bind-address list the voice receiver binds to.
    int bindIndex = 0;
    // A classroom server in place of broadcast, when it names one.
    ClassroomServer classroom;

    // A ship station's MMSI for a first start, the same on every start of
    // one PC and different from PC to PC (from its machine id), so that a
    // classroom of new stations does not start as one.
    static QString suggestedMmsi(const QByteArray &machineId);

    // Reads the file; notices gets what the user must be told.
    static StationSettings load(const IniFile &ini, QStringList *notices);

    // The values Setup shows: the station's, but for the UTC offset, which
    // Setup reads under the key's older spelling (and writes under the new).
    static StationSettings loadForSetup(const IniFile &ini);
    // The keys Setup edits, with these values, as one write of the file.
    QList<IniFile::Entry> setupEntries() const;

    static QString missingFileText();
    // The status bar's texts: " MMSI = …", " GROUP = …", the mode
    // ("SERVER MODE" while a classroom server is in use).
    QString mmsiStatus() const;
    QString groupStatus() const;
    QString modeStatus() const;
};
