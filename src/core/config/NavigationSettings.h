#pragma once

#include <QList>
#include <QString>

#include "IniFile.h"

// Where the station takes its position from, and whether its DSC calls go
// out to a chart plotter: the [navigation] keys of quillet.ini, written only
// once chosen (a file without them runs as stations always have).
struct NavigationSettings
{
    enum class Source {
        Automatic, // the classroom sea's own vessel while a session publishes one, else the configured degrees
        Manual,    // the configured degrees always
        Gpsd,      // gpsd at host:port, through libgps
        UdpFeed,   // NMEA 0183 sentences arriving on a UDP port
        TcpFeed,   // NMEA 0183 sentences read from a TCP address
    };
    Source source = Source::Automatic;
    QString host = QStringLiteral("localhost");
    int port = 0; // 0: the source's usual port (gpsd 2947, NMEA 10110)

    // Every call the station logs or sends as $CDDSC/$CDDSE sentences.
    bool plotterOutput = false;
    QString plotterHost = QStringLiteral("127.0.0.1");
    int plotterPort = 10110;

    bool inFile = false;

    bool isFeed() const { return source == Source::Gpsd || source == Source::UdpFeed || source == Source::TcpFeed; }
    // The port in use: the one chosen, else the source's usual one.
    int feedPort() const;
    // "gpsd localhost:2947", "NMEA UDP 10110", "automatic"… as the status bar names the source.
    QString sourceName() const;

    static NavigationSettings read(const IniFile &ini);
    // The keys, once any differs from the defaults or the file has them.
    QList<IniFile::Entry> entries() const;

    friend bool operator==(const NavigationSettings &, const NavigationSettings &) = default;
};
