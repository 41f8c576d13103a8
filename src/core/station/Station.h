#pragma once

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/classroom/ClassroomLink.h"
#include "core/config/StationSettings.h"
#include "core/dsc/DatagramWriter.h"
#include "core/dsc/DscTransport.h"
#include "core/dsc/PositionFix.h"
#include "core/env/StationEnvironment.h"
#include "core/gps/PlotterOutput.h"
#include "core/gps/PositionSource.h"
#include "core/log/AckAvailability.h"
#include "core/log/AlarmState.h"
#include "core/log/MessageLog.h"
#include "core/radio/ChannelSelector.h"
#include "core/radio/ChannelTable.h"
#include "core/sea/SeaWorld.h"

// A DSC station without its window: settings, the channel table and the
// radio's tuning, a transport, the message log and the alarms. It sends
// calls, logs what it receives and acknowledges logged calls; a window, an
// exercise runner or a test drives it.
// A send refused because the settings name no mode a station knows.
class ModeError : public std::runtime_error
{
public:
    explicit ModeError(const QString &text) : std::runtime_error(text.toStdString()) {}
};

class MqttConnection;
class WorldChannel;

class Station : public QObject
{
    Q_OBJECT
public:
    // Without a transport the station takes the one its settings name: the
    // classroom server's, or UDP.
    explicit Station(StationEnvironment environment = StationEnvironment(),
                     std::unique_ptr<DscTransport> transport = nullptr, QObject *parent = nullptr);
    ~Station() override;

    // Reads the settings file, then the channel table (from the folder the
    // station started in, else beside the program, else from the installed
    // files). Returns what the user must be told, in order.
    QStringList configure();
    // Takes settings a program made (a simulated station's) instead of the
    // file, and reads the channel table as configure() does.
    QStringList configureWith(const StationSettings &settings);
    // Runs on settings a dialog chose and the window saved (the channel
    // table stays as read).
    QStringList apply(const StationSettings &settings);
    // Reads the settings file again (after Setup was aborted: what was
    // edited by hand meanwhile is taken in, as the station always has).
    QStringList reloadSettings();
    // The last configure() made this user's settings file: an installed
    // station's first start (the window asks for the MMSI).
    bool isFirstStart() const { return m_firstStart; }

    StationEnvironment &environment() { return m_environment; }
    const StationSettings &settings() const { return m_settings; }
    // The settings file: quillet.ini beside the program, or installed, in the user's folder.
    QString settingsPath() const;
    const ChannelTable &channels() const { return m_channels; }
    ChannelSelector &channelSelector() { return m_selector; }
    MessageLog &log() { return m_log; }
    const MessageLog &log() const { return m_log; }
    AlarmState &alarms() { return m_alarms; }
    DscTransport &transport() { return *m_transport; }
    // The station's own way to the classroom, which voice takes too; null
    // for a station given its transport by another's link.
    const ClassroomLink *link() const { return m_link.get(); }
    // The connection to the classroom server; null while none is in use.
    MqttConnection *classroomConnection() const { return m_link ? m_link->connection() : nullptr; }

    // Binds the DSC receive port; throws std::runtime_error with the reason.
    // A station with its own link listens to the classroom's sea too.
    void startReceiving();
    // Sends both datagrams of a call in the station's mode; a refused send
    // throws SocketError and the datagram after it is not sent. A mode other
    // than 0 and 1 sends nothing and throws ModeError.
    void send(const OutgoingCall &call);
    // As another station: a simulated one speaking for a vessel an exam varies.
    void sendAs(const OutgoingCall &call, const QString &stationMmsi);
    // The station's own vessel in distress: an alert under its own MMSI,
    // kept so that it can be cancelled. Throws as send().
    void sendOwnDistress(const QString &nature);
    // Cancels a false alert as a DSC unit does: a distress acknowledgement
    // of the station's own MMSI, with the alert's nature and position (the
    // last one sent; else undesignated, here and now). Throws as send().
    void cancelOwnDistress();
    // The own alert last sent, for the cancellation; none yet.
    const std::optional<DscCall> &ownDistress() const { return m_ownDistress; }
    // One datagram as received: logged as the log's new bottom row (with
    // where it came from and when the socket had it), its alarm raised.
    void receive(const QByteArray &datagram, const QString &sender = QString(), qint64 atMs = -1);

    // The position a call carries, taken now: the GPS's fix (from the
    // classroom's sea or a feed, to the thousandth, with its UTC time); the
    // configured degrees with minutes drawn anew where the station follows
    // no GPS; without a fix, the position the trainee entered by hand (with
    // the time it was entered), else the values that say "no position".
    PositionFix drawFix();
    // The station's GPS: its source, fix and state, and what was entered by hand.
    const PositionSource &position() const { return m_position; }
    // The trainee's position, entered by hand (the GPS has none).
    void enterPositionManually(const GeoPosition &position);
    // The trainee chose to send without a position: the one entered goes.
    void forgetManualPosition();

    // The sea of the running exercise (from the classroom, or given by the
    // session that plays the station); none: every station is heard.
    const std::optional<SeaWorld> &world() const { return m_world; }
    void setWorld(std::optional<SeaWorld> world);
    // Whether a call from senderMmsi reaches this station: DSC decodes up to
    // the range and is lost past it; a sender or a station the sea does not
    // know is heard, as without a sea.
    bool hears(const QString &senderMmsi) const;
    // The range's ratio (distance / range) from senderMmsi to this station;
    // none without a sea, or for a sender or station not on it.
    std::optional<double> rangeRatioFrom(const QString &senderMmsi) const;
    // The chart plotter's sentences (off unless chosen in Setup).
    const PlotterOutput &plotter() const { return m_plotter; }
    // Calls dropped since the start because their sender was out of range.
    quint64 callsOutOfRange() const { return m_outOfRange; }
    // A channel's voice ports: the base port plus the row's offsets.
    struct VoicePorts
    {
        qint64 receive = 0;
        qint64 transmit = 0;
        static bool isPort(qint64 port) { return port >= 1 && port <= 65535; }
        // 0 where the sum is no port: that stream stays closed.
        quint16 receivePort() const { return isPort(receive) ? quint16(receive) : 0; }
        quint16 transmitPort() const { return isPort(transmit) ? quint16(transmit) : 0; }
        bool valid() const { return isPort(receive) && isPort(transmit); }
    };
    VoicePorts voicePorts(int row) const;

    // Which acknowledgements fit a row of the log.
    std::array<bool, 6> acknowledgementsFor(int row) const;
    // Whatever became of sending it (call may be null when the trainee did
    // not send one), the row is marked handled and its alarm stops; then a
    // refused send throws SocketError.
    void acknowledge(int row, AckKind kind, const OutgoingCall *call);

signals:
    void callLogged(int row);
    // The call logged in row raised alarm (after callLogged).
    void alarmCall(AlarmClass alarm, int row);
    // The settings named another transport (a classroom server, or none).
    void transportChanged();
    // Network-mode calls leave another way (see DscTransport).
    void broadcastRouteChanged(const QString &route);
    // The sea came, changed or was forgotten.
    void worldChanged();
    // The GPS's state or what the status bar says of it changed.
    void positionChanged();

private:
    // Takes the transport the settings name, if it is not the one in use;
    // what the user must be told goes to notices.
    void chooseTransport(QStringList *notices);
    void setTransport(std::unique_ptr<DscTransport> transport);
    void listenToTheSea();
    void configurePosition(QStringList *notices);
    const Vessel *ownVessel() const;

    StationEnvironment m_environment;
    PositionSource m_position; // uses m_environment
    PlotterOutput m_plotter;
    StationSettings m_settings;
    bool m_firstStart = false;
    std::optional<DscCall> m_ownDistress;
    ChannelTable m_channels;
    ChannelSelector m_selector;
    MessageLog m_log;
    AlarmState m_alarms;
    // None when the station was given its transport. Declared before the
    // transport, which uses its connection: it goes after it.
    std::unique_ptr<ClassroomLink> m_link;
    std::unique_ptr<DscTransport> m_transport;
    std::unique_ptr<WorldChannel> m_worldChannel; // with its own link, once receiving
    std::optional<SeaWorld> m_world;
    quint64 m_outOfRange = 0;
};
