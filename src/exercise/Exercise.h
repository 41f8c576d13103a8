#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/sea/GeoPosition.h"
#include "core/sea/RadioRange.h"

// An exercise as its file describes it (see docs/exercises.md). Times are
// milliseconds of exercise time from its start; the runner's speed
// shortens them on the clock.

// Where in the file something was written: 1-based line and column.
struct FilePlace
{
    int line = 0;
    int column = 0;
};

// Where a station is on the sea of an exercise, and how it moves and
// transmits. No position: it is not on the sea, and hears and is heard as
// without one.
struct SeaPlace
{
    std::optional<GeoPosition> position;
    double course = 0;             // degrees true
    double speed = 0;              // knots
    std::optional<double> antenna; // metres; none: 10 for a ship, 60 for a coast station
    bool lowPower = false;         // "1W"
    bool coast = false;            // kind = "coast"
    double areaNm = 0;             // a coast station's A1 area; 0: its range to a 10 m ship

    double antennaM() const { return antenna.value_or(coast ? 60 : 10); }
};

// A change an inject makes to the sea: a station moved, its course or
// speed, its power, or its GPS lost or back.
struct SeaChange
{
    std::optional<GeoPosition> position;
    std::optional<double> course;
    std::optional<double> speed;
    std::optional<bool> lowPower;
    std::optional<bool> gps;
};

// A station the program plays: it answers calls addressed to it by the
// procedure, as a coast station does.
struct SimulatedStationProfile
{
    QString name;
    QString mmsi;
    // Whole degrees, as a station's settings hold them.
    QString latitudeDegrees = QStringLiteral("43");
    QString northSouth = QStringLiteral("N");
    QString longitudeDegrees = QStringLiteral("007");
    QString eastWest = QStringLiteral("E");
    // Kinds of calls it answers (call_kind names): routine, position_request,
    // polling, test, distress, position_report.
    QStringList answers;
    int answerDelayMs = 4000;
    int distressDelayMs = 15000;
    // Channels it accepts for working: empty means the channel table's
    // public correspondence and port operations channels.
    QStringList workingChannels;
    // Spoken on the working channel after an able acknowledgement, once the
    // other station had time to go there (its "Go to channel" question).
    QString spokenReply;
    int replyAfterMs = 6000;
    SeaPlace sea;
    FilePlace place;
};

// Something the program does at a time: a call or an acknowledgement from a
// simulated station, or a WAV file spoken on a channel.
struct Inject
{
    QString id;
    qint64 atMs = 0;
    QString from; // a simulated station's name
    QString kind; // a call_kind name, or "voice"
    QString to;   // MMSI (individual calls and acknowledgements, group calls), or "trainee" (see traineeStation)
    QString nature = QStringLiteral("01"); // undesignated
    QString channel;                       // proposed (routine, group, routine_ack) or spoken on (voice)
    bool able = true;                      // routine_ack
    QString wav;                           // voice
    // Set by a variant: the MMSI the call comes from (empty: its station's),
    // and the position it carries, in whole degrees ("44N 008E"; empty: drawn
    // near its station's).
    QString fromMmsi;
    QString position;
    // A distress alert sent again, as a DSC unit repeats it, at random
    // intervals of repeatMs ± an eighth, until one of acknowledgedBy (names
    // of stations or trainees; "coast": any coast station) acknowledges it,
    // or repeatMax times. 0: sent once.
    qint64 repeatMs = 0;
    int repeatMax = 10;
    QStringList acknowledgedBy;
    // What a "move", "power", "gps_loss" or "gps_back" inject changes.
    SeaChange sea;
    FilePlace place;

    // The kinds that change the sea rather than send a call.
    static QStringList seaKinds() { return {"move", "gps_loss", "gps_back", "power"}; }

    // "to" for the trainee's station, whatever its MMSI: the roster's one
    // trainee, or the station of this PC's user (a trainee alone).
    static QString traineeStation() { return QStringLiteral("trainee"); }
};

// One alternative set of values for an inject ([[variant]]): an exam
// draws one per inject, for the class or for each trainee. Empty fields
// keep the inject's own.
struct Variant
{
    QString inject; // its id
    QString mmsi;   // the station the call comes from (the distressed vessel)
    QString position;
    QString nature;
    QString channel;
    FilePlace place;

    // The fields a variant may give an inject of kind.
    static QStringList fieldsFor(const QString &kind);
};

// What the debrief looks for: a call of a kind from a trainee station
// within a time after an inject, optionally to an MMSI or on a channel (or,
// of kind "voice", a talk spurt of the trainee on a channel). A task of an
// exam ([[task]]) is one with points; an [[expect]] has none.
struct Expectation
{
    QString id;
    QString text;
    QString kind;
    QString after; // an inject id; empty: the start of the exercise
    qint64 withinMs = 0;
    QString to;
    QString channel;
    QString nature;   // a distress call's nature code ("03"); empty: any
    qint64 minMs = 0; // a voice task: talked at least this long in one spurt
    int points = 0;
    // A position_manual task: the position sent is within this many
    // nautical miles of where the trainee's vessel was.
    double toleranceNm = 0;
    // A voice task: the parts of the procedure the talk must be heard to
    // say ("mayday", "this_is", "name", "position", "nature", "assistance",
    // "persons", "over"), as its station recognised them; and, 0 or more,
    // the spoken position within this many minutes of arc of the one the
    // trainee's last distress alert before it sent (-1: not checked).
    QStringList says;
    double spokenPositionMinutes = -1;
    FilePlace place;
};

// A procedure fault of an exam ([[fault]]): points taken off each time a
// trainee station commits it.
struct Fault
{
    QString kind; // voice_on_channel, routine_channel_not_working, distress_ack_by_ship, long_on_16, call_without_voice
    QString text;
    QString channel;     // voice_on_channel
    qint64 limitMs = 0;  // long_on_16: the longest transmission allowed
    qint64 withinMs = 0; // call_without_voice: the time to start talking
    int points = 1;
    FilePlace place;

    static QStringList kinds();
};

// A trainee assessed by an exam.
struct RosterEntry
{
    QString name;
    QString mmsi;
    FilePlace place;
    SeaPlace sea = {};
};

struct Exercise
{
    QString path;
    QString title;
    QString description;
    qint64 durationMs = 0;
    QList<SimulatedStationProfile> stations;
    QList<Inject> injects;
    QList<Expectation> expectations;
    QList<Fault> faults;
    // Who is assessed; none: every station heard that the exercise does not play.
    QList<RosterEntry> trainees;
    int passMark = 70; // percent of the task points
    // Who signs the exam's report, and where it was held ([exam]; the
    // report's command line may give them instead).
    QString centre;
    QString examiner;
    QList<Variant> variants;
    // Each trainee draws their own variant (an individual call goes to each
    // trainee's station); else one is drawn for the whole class.
    bool variantsPerTrainee = false;
    // The sea: ranges between the stations that have a place on it. An
    // exercise has one when a station or trainee has a position with
    // minutes, a course, speed, antenna, power or kind, or the file has
    // [range]; whole degrees alone keep every station in reach of every other.
    bool hasSea = false;
    RadioRange range;
    // The place of a trainee not on the roster ([default_trainee]); none: not on the sea.
    SeaPlace defaultTrainee;

    const SimulatedStationProfile *station(const QString &name) const
    {
        for (const SimulatedStationProfile &s : stations)
            if (s.name == name)
                return &s;
        return nullptr;
    }
    const Inject *inject(const QString &id) const
    {
        for (const Inject &i : injects)
            if (i.id == id)
                return &i;
        return nullptr;
    }
};
