/*
 * Runs one DSC station: its settings, transport, position source, plotter, call log, alarms and,
 * with a classroom link, the shared sea world that decides which calls are heard. Configuring goes
 * through chooseTransport and then configurePosition, from configure, reloadSettings,
 * configureWith or apply. The transport hands each datagram to receive, which drops calls from out
 * of range, logs the rest, raises alarms and passes calls to the plotter. Outgoing calls go
 * through sendAs, which checks the mode and data port before writing one datagram per destination.
 */
#include "Station.h"

#include <QCoreApplication>

#include "core/Logging.h"
#include "core/config/IniFile.h"
#include "core/config/SettingsKeys.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/DatagramParser.h"
#include "core/log/AckBuilder.h"
#include "core/log/LogRules.h"
#include "core/net/MqttConnection.h"
#include "core/net/SocketError.h"
#include "core/sea/WorldChannel.h"
#include "core/text/Ascii.h"

#include <QFileInfo>
#include <exception>

Station::Station(StationEnvironment environment, std::unique_ptr<DscTransport> transport, QObject *parent)
    : QObject(parent), m_environment(std::move(environment)), m_position(m_environment), m_selector(ChannelTable::Rows)
{
    connect(&m_position, &PositionSource::changed, this, &Station::positionChanged);
    // With no transport given, a classroom link is built and its transport used; chooseTransport
    // and listenToTheSea do nothing without that link.
    if (!transport) {
        m_link = std::make_unique<ClassroomLink>();
        transport = m_link->dscTransport();
    }
    setTransport(std::move(transport));
}

void Station::setTransport(std::unique_ptr<DscTransport> transport)
{
    // The previous transport is destroyed here, and its connections to this station with it.
    m_transport = std::move(transport);
    // Datagrams are handled here, one at a time, in arrival order.
    connect(m_transport.get(), &DscTransport::datagramReceived, this, &Station::receive);
    connect(m_transport.get(), &DscTransport::broadcastRouteChanged, this, &Station::broadcastRouteChanged);
}

void Station::chooseTransport(QStringList *notices)
{
    // A station given its own transport keeps it.
    if (!m_link)
        return;
    const ClassroomSettings &wanted = m_settings.network;
    // The same server: the link is reconfigured in place, keeping the transport and the sea world.
    if (wanted.server == m_link->settings().server) {
        m_link->reconfigure(wanted);
        return;
    }
    // Remembered so receiving can be restarted on the new transport.
    const bool receiving = m_transport->isReceiving();
    m_transport->stopReceiving();
    m_transport.reset(); // before the connection it uses
    // The world channel and world belong to the old connection; setWorld also makes the position
    // source forget the own vessel.
    m_worldChannel.reset();
    setWorld(std::nullopt);
    m_link->reconfigure(wanted);
    setTransport(m_link->dscTransport());
    // A server that cannot be used keeps the station off the air, so no
    // call meant for the classroom goes out by broadcast instead.
    if (const Result<> opened = m_link->open(); !opened)
        *notices << QCoreApplication::translate("Station", "Classroom server: %1").arg(opened.text());
    emit transportChanged();
    if (receiving) {
        // Errors from starting become notices, so configuring still finishes.
        try {
            m_transport->startReceiving();
            listenToTheSea();
        } catch (const std::exception &e) {
            *notices << QString::fromStdString(e.what());
        }
    }
}

Station::~Station()
{
    // The sea going with the station is nobody's news: whoever listens to
    // the station may be gone already (a window's members end before it).
    if (m_worldChannel)
        m_worldChannel->disconnect(this);
}

QString Station::settingsPath() const
{
    return m_environment.settingsFolder() + settings_keys::FileName;
}

QStringList Station::configure()
{
    // An installed station's first start for this user: the settings file
    // is made with the station's defaults, silently.
    const bool firstStart = m_environment.isInstalled() && !QFileInfo::exists(settingsPath());
    m_firstStart = firstStart;
    m_environment.prepareUserFolders();
    // Read-only home: the station runs on its defaults and says so below.
    if (firstStart)
        StationSettings().save(settingsPath(), StationSettings::Part::Setup);
    // Left by a write that a crash cut short.
    IniFile::removeStaleTemporaries(settingsPath());
    // reloadSettings already chooses the transport and position; only the channel table is loaded
    // after it.
    QStringList notices = reloadSettings();
    m_channels = ChannelTable::load(m_environment.channelTableFolders(), &notices);
    return notices;
}

// Takes the settings as given, without reading or writing the file; unlike apply, it also reloads
// the channel table.
QStringList Station::configureWith(const StationSettings &settings)
{
    m_settings = settings;
    QStringList notices;
    chooseTransport(&notices);
    configurePosition(&notices);
    m_channels = ChannelTable::load(m_environment.channelTableFolders(), &notices);
    return notices;
}

QStringList Station::apply(const StationSettings &settings)
{
    m_settings = settings;
    QStringList notices;
    chooseTransport(&notices);
    configurePosition(&notices);
    return notices;
}

QStringList Station::reloadSettings()
{
    QStringList notices;
    const IniFile ini(settingsPath());
    m_settings = StationSettings::load(ini, &notices);
    // A password typed into the file by hand: others may not read it.
    if (!m_settings.network.server.password.isEmpty())
        ini.restrictToOwner();
    chooseTransport(&notices);
    configurePosition(&notices);
    return notices;
}

void Station::configurePosition(QStringList *notices)
{
    if (const Result<> started = m_position.configure(m_settings.navigation, m_settings.utcOffset); !started)
        *notices << started.text();
    // The own vessel is null until a world holding the station's MMSI is heard.
    m_position.takeWorldVessel(ownVessel());
    if (const Result<> plotter = m_plotter.configure(m_settings.navigation); !plotter)
        *notices << plotter.text();
}

const Vessel *Station::ownVessel() const
{
    return m_world ? m_world->find(m_settings.stationMmsi.str().trimmed()) : nullptr;
}

void Station::enterPositionManually(const GeoPosition &position)
{
    m_position.enterManually(position);
}

void Station::forgetManualPosition()
{
    m_position.forgetManual();
}

void Station::startReceiving()
{
    m_transport->startReceiving();
    listenToTheSea();
}

void Station::listenToTheSea()
{
    if (!m_link)
        return;
    m_worldChannel = std::make_unique<WorldChannel>(*m_link);
    // Each change of the world replaces m_world and refreshes the own vessel through setWorld.
    connect(m_worldChannel.get(), &WorldChannel::worldChanged, this, [this] { setWorld(m_worldChannel->world()); });
    // Without it the station hears every other, as without a session.
    if (const Result<> listening = m_worldChannel->listen(); !listening)
        qCInfo(lcSea) << "the sea is not heard:" << listening.text();
}

void Station::setWorld(std::optional<SeaWorld> world)
{
    m_world = std::move(world);
    m_position.takeWorldVessel(ownVessel());
    emit worldChanged();
}

std::optional<double> Station::rangeRatioFrom(const QString &senderMmsi) const
{
    if (!m_world)
        return std::nullopt;
    return m_world->rangeRatio(senderMmsi, m_settings.stationMmsi.str().trimmed());
}

bool Station::hears(const QString &senderMmsi) const
{
    const std::optional<double> ratio = rangeRatioFrom(senderMmsi);
    // Without a world every call is heard; with one, the range decides.
    return !ratio || m_world->range.dscHeard(*ratio);
}

void Station::send(const OutgoingCall &call)
{
    sendAs(call, m_settings.stationMmsi.str());
}

void Station::sendOwnDistress(const QString &nature)
{
    const OutgoingCall alert = call_builder::distress_alert(m_settings.stationMmsi.str(), nature, drawFix());
    send(alert);
    // Remembered so cancelOwnDistress acknowledges this very alert, and receive does not plot it a
    // second time.
    m_ownDistress = alert.call;
    // A plotter plots the own alert as a DSC controller reports it.
    m_plotter.send(alert.call);
}

void Station::cancelOwnDistress()
{
    // With no alert remembered, a fresh one with nature "01" and the current fix is built to be
    // acknowledged.
    const DscCall alert =
        m_ownDistress
            ? *m_ownDistress
            : call_builder::distress_alert(m_settings.stationMmsi.str(), QStringLiteral("01"), drawFix()).call;
    send(ack_builder::distress_ack(alert, m_settings.stationMmsi.str()));
    m_ownDistress.reset();
}

void Station::sendAs(const OutgoingCall &call, const QString &stationMmsi)
{
    // A classroom server makes the mode 1 whatever the settings say.
    const int mode = m_transport->isClassroomServer() ? 1 : m_settings.network.mode;
    if (mode != 0 && mode != 1)
        throw ModeError(QCoreApplication::translate(
                            "Station", "Mode %1 in %2 is neither 0 (stand-alone) nor 1 (network): nothing was sent.")
                            .arg(m_settings.network.mode)
                            .arg(settingsPath()));
    if (!VoicePorts::isPort(m_settings.network.dataPort))
        throw SocketError(
            QCoreApplication::translate("Station", "data_port %1 in %2 is outside 1 to 65535: nothing was sent.")
                .arg(m_settings.network.dataPort)
                .arg(settingsPath()));
    // One datagram for each destination, written with that destination's order.
    for (const DscDestination &d : dsc_destinations(call.writer, mode, m_settings.network.dataPort))
        m_transport->send(d, datagram_text(call.writer, call.call, stationMmsi, d.order), stationMmsi);
}

void Station::receive(const QByteArray &datagram, const QString &sender, qint64 atMs)
{
    const DscCall call = parse_datagram(ascii_decode(datagram));
    // Out of range: the receiver never decodes it.
    if (!hears(call.TXMMSI.str().trimmed())) {
        // Counted but not logged, with no alarm and nothing for the plotter.
        ++m_outOfRange;
        return;
    }
    const InterpretedCall interpreted = interpret_call(call, m_settings.stationMmsi, m_settings.groupMmsi);
    const int row =
        m_log.append(LogEntry(call, m_environment.now().time(), interpreted.marker, interpreted.alarm, sender, atMs));
    m_alarms.raise(interpreted.alarm);
    if (!m_ownDistress || !(call == *m_ownDistress)) // the own alert went out already
        m_plotter.send(call);
    emit callLogged(row);
    if (interpreted.alarm != AlarmClass::None)
        emit alarmCall(interpreted.alarm, row);
}

PositionFix Station::drawFix()
{
    // Configured draws a fix from the settings; Fix and Waiting use the current fix when there is
    // one; NoGps goes straight to the manual position.
    switch (m_position.state()) {
    case PositionSource::State::Configured:
        return PositionFix::draw(m_settings, m_environment);
    case PositionSource::State::Fix:
    case PositionSource::State::Waiting:
        if (const auto fix = m_position.fix())
            return PositionFix::at(fix->position, fix->utc);
        break;
    case PositionSource::State::NoGps:
        break;
    }
    // No fix: what the trainee entered by hand, with the time it was
    // entered; else the values that say there is no position.
    if (const auto &manual = m_position.manual())
        return PositionFix::at(manual->position, manual->utc);
    return PositionFix::none();
}

Station::VoicePorts Station::voicePorts(int row) const
{
    const ChannelEntry &entry = m_channels.row(row);
    // The base port plus the row's offsets, widened to qint64 so the sum cannot overflow an int.
    return {qint64(m_settings.network.basePort) + entry.rxPortOffset,
            qint64(m_settings.network.basePort) + entry.txPortOffset};
}

std::array<bool, 6> Station::acknowledgementsFor(int row) const
{
    const LogEntry &entry = m_log.entry(row);
    // An entry without a call offers none of the six acknowledgements.
    return entry.hasCall() ? ack_availability(entry.call(), m_settings.stationMmsi) : std::array<bool, 6>{};
}

void Station::acknowledge(int row, AckKind kind, const OutgoingCall *call)
{
    // The row is marked handled and its alarm cleared even when sending fails; the failure is
    // thrown again afterwards.
    std::exception_ptr failure;
    if (call) {
        try {
            send(*call);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    const ack_builder::Handled after = ack_builder::handled(kind);
    m_log.markHandled(row, after.marker);
    m_alarms.clear(after.alarm);
    if (failure)
        std::rethrow_exception(failure);
}
