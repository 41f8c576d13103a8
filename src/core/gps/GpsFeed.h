#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

#include "NmeaLineReader.h"
#include "NmeaSentence.h"
#include "core/Result.h"
#include "core/config/NavigationSettings.h"

class QTcpSocket;
class QUdpSocket;

// A GPS outside the station: gpsd (through libgps), or NMEA 0183 sentences
// on a UDP port or from a TCP address (a chart plotter's or a navigation
// simulator's output). Lives on the station's (GUI) thread and never blocks
// it for long: each turn of the event loop reads a bounded amount and
// leaves the rest for the next, so a flood costs sentences, not the window.
// Of a batch read in one turn only the newest fix is handed on.
class GpsFeed : public QObject
{
    Q_OBJECT
public:
    explicit GpsFeed(const NavigationSettings &settings, QObject *parent = nullptr);
    ~GpsFeed() override;

    // Binds the port, or connects (a TCP source or gpsd that does not answer
    // is tried again every few seconds; the failure says why meanwhile).
    Result<> start();

    // Lines that were not sentences (overlong, binary, truncated, a wrong
    // checksum, a fix that says nothing): dropped, counted.
    quint64 dropped() const { return m_dropped + m_lines.overlong(); }
    quint64 fixes() const { return m_fixes; }

    // Datagrams or bytes read in one turn of the event loop, at most.
    static constexpr int DatagramsPerTurn = 64;
    static constexpr int BytesPerTurn = 64 * 1024;
    static constexpr int RetryMs = 3000;

signals:
    void fixReceived(const nmea::GpsReading &reading);
    // A receiver that says it has no fix.
    void noFixReported();

private:
    void readUdp();
    void readTcp();
    void readGpsd();
    Result<> openGpsd();
    void closeGpsd();
    void connectTcp();
    void takeLines(const QList<QByteArray> &lines);
    void again(void (GpsFeed::*read)());

    NavigationSettings m_settings;
    NmeaLineReader m_lines;
    QUdpSocket *m_udp = nullptr;
    QTcpSocket *m_tcp = nullptr;
    QTimer m_retry;
    bool m_againQueued = false;
    quint64 m_dropped = 0;
    quint64 m_fixes = 0;
    struct Gpsd;
    std::unique_ptr<Gpsd> m_gpsd;
};
