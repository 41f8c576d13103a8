#pragma once

#include <QString>
#include <QStringList>

#include "ClassroomSettings.h"
#include "IniFile.h"
#include "NavigationSettings.h"
#include "WindowPlace.h"
#include "core/Result.h"
#include "core/text/ShortText.h"

// The station's keys of quillet.ini: read here, written here, and nowhere
// else. The dialogs edit a value of it and hand it back; the window saves
// the part a dialog edits and the station applies the value. The file's
// quirks that files in use rely on are kept here as data: the spellings
// Setup reads and writes, the key order of its one write, the keys it
// writes only once they are in use.
struct StationSettings
{
    ShortText<9> stationMmsi{"274111001"};
    ShortText<9> groupMmsi{"027411101"};
    ShortText<9> distressedMmsi{"269070001"};
    // The classroom: mode and ports under [radio], a server under [classroom].
    ClassroomSettings network;
    int utcOffset = 0;
    // Setup shows the UTC difference read under the key's older spelling,
    // and writes what it sets as utcOffset under the one the station reads:
    // files in use hold both.
    int setupUtcOffset = 0;
    // Whether the file was there when read (Setup says so when it is not).
    bool fileFound = true;
    bool restorePosition = false;
    bool showRadio = false;
    // Alarms sound as well as flash (a real unit sounds; off unless chosen).
    bool alarmSound = false;
    // The station recognises its own talk spurts (where it can).
    bool recogniseSpeech = true;
    bool recogniseSpeechInFile = false; // written once chosen
    bool alarmSoundInFile = false;      // Setup leaves a file without the key so while it is off
    // The language chosen ("it"; "en"); empty: the desktop's. From the next start.
    QString language;
    bool languageInFile = false;
    // The configured position: whole degrees and hemispheres as a call carries them.
    ShortText<2> latitudeDegrees{"41"};
    ShortText<3> longitudeDegrees{"009"};
    ShortText<1> northSouth{"N"};
    ShortText<1> eastWest{"E"};
    // The position's source and the chart plotter output (Setup → Radio).
    NavigationSettings navigation;
    // Entry of the bind-address list the voice receiver binds to.
    int bindIndex = 0;
    // Where the window was when it last closed (used when restorePosition).
    WindowPlace window;

    // A ship station's MMSI for a first start, the same on every start of
    // one PC and different from PC to PC (from its machine id), so that a
    // classroom of new stations does not start as one.
    static QString suggestedMmsi(const QByteArray &machineId);

    // Reads the file; notices gets what the user must be told.
    static StationSettings load(const IniFile &ini, QStringList *notices);
    static StationSettings load(const QString &path, QStringList *notices = nullptr);

    // What one save writes: the keys Setup edits (one write of the file, in
    // Setup's order and spellings), the [classroom] keys, the station's
    // MMSI alone (the first start's), or the window's place (at its close).
    enum class Part { Setup, Classroom, StationMmsi, Window };
    // Writes part of this value into the file at path, every other key as
    // it was, and then holds what the file holds (the keys written once in
    // use are in it now); a failure says why in the user's words.
    Result<> save(const QString &path, Part part);

    static QString missingFileText();
    // The status bar's texts: " MMSI = …", " GROUP = …" (the mode's is the network's).
    QString mmsiStatus() const;
    QString groupStatus() const;
};
